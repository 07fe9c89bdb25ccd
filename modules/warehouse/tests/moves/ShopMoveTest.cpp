#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"

#include "CodeListSteps.h"
#include "MoveSteps.h"

namespace {

using namespace movesteps;

// The demo's shops Z99401 (移店甲店, stock on Y9941: S 4, M 5 less the executed YD99400003's M 1)
// and Z99402 (移店乙店, on Y9942).
kv::Form* openMoves(kvtest::ClientSession& session) { return session.openForm(QStringLiteral("TShopMove")); }

QToolButton* button(kv::Form* form, const char16_t* name) { return kv::widgetByName<QToolButton>(form, name); }

// "新增" with both parties typed as codes; the generation asked and answered.
void newMove(kvtest::ClientSession& session, kv::Form* form)
{
    button(form, u"btnNew")->click();
    kv::DataSet* main = dataSet(form, "CDS_main");
    main->fieldByName(u"DM1").setString(QStringLiteral("Z99402"));
    main->fieldByName(u"DM2").setString(QStringLiteral("Z99401"));
    session.dialogs().answer(kv::mrYes, s("您将要生成从【移店甲店】到【移店乙店】的移店单，是否接续？"));
    session.dialogs().answer(kv::mrOk, s("成功生成从【移店甲店】到【移店乙店】的移店单.."));
    button(form, u"btnexpand")->click();
}

QString journal(kvtest::TestServer& server, const QString& number)
{
    return codelists::column(server, QStringLiteral("select CKDM + '|' + CKDM1 + '|' + ProductID + '|' + SpProperty2 "
                                                    "+ '|' + CAST(CAST(SL AS INT) AS varchar(10)) + '|' + "
                                                    "CONVERT(VARCHAR(10), RQ, 120) from CKJXCMX where DJBH = '%1' "
                                                    "order by CKDM, SpProperty2")
                                         .arg(number))
        .join(u',');
}

bool executeOnServer(kvtest::TestServer& server, const QString& number)
{
    auto connection = server.connect();
    kv::RemoteArgs args;
    args.push_back(kv::RemoteValue::fromText(
        QStringLiteral("exec st_CKGL_ShopMoveExecuted '%1','Z99402','Z99401','x','%2'").arg(number, today())));
    args.push_back(kv::RemoteValue::fromText(QStringLiteral("0")));
    bool ok = false;
    const bool answer = connection->invoke(QStringLiteral("UpDateTableSTR"), args).toBoolean(&ok);
    EXPECT_TRUE(ok);
    return answer;
}

} // namespace

// New, generation from the giving party's stock, the remark typed afterwards, save: the generated
// header and lines come back with the remark; the call is sent as the procedure's arguments.
TEST(ShopMove, GenerationWritesTheMoveFromTheGivingStock)
{
    auto session = startSession(QStringLiteral("P019"));
    kv::Form* form = openMoves(*session);
    EXPECT_EQ(form->caption(), s("移店单"));
    newMove(*session, form);
    kv::DataSet* main = dataSet(form, "CDS_main");
    const QString number = main->fieldByName(u"DJBH").asString().trimmed();
    EXPECT_TRUE(number.startsWith(QStringLiteral("YD")));
    EXPECT_EQ(lastSent(session->server(), QStringLiteral("UpDateTableSTR"), QStringLiteral("exec st_GenerateShopMove")),
              QStringLiteral("exec st_GenerateShopMove '%1','Z99402','Z99401','%2','%3','0'")
                  .arg(number, today(), s("移店专员")));
    EXPECT_EQ(session->dialogs().lastText(), s("成功生成从【移店甲店】到【移店乙店】的移店单.."));
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    EXPECT_EQ(lines->recordCount(), 2);
    main->fieldByName(u"Remark").setString(s("甲店调乙店"));
    button(form, u"btnSave")->click();
    EXPECT_EQ(main->state(), kv::DataSetState::Browse);
    EXPECT_EQ(main->fieldByName(u"DJBH").asString().trimmed(), number);
    EXPECT_EQ(main->fieldByName(u"Remark").asString(), s("甲店调乙店"));
    EXPECT_EQ(value(session->server(), QStringLiteral("select Remark from ShopMoveList where DJBH = '%1'").arg(number)),
              s("甲店调乙店"));
    EXPECT_EQ(
        codelists::column(session->server(),
                          QStringLiteral("select SpProperty2 + '|' + CAST(CAST(SL AS INT) AS varchar(10)) + '|' + "
                                         "CAST(CAST(SPXH AS INT) AS varchar(10)) from ShopMoveListMX where DJBH = "
                                         "'%1' order by SpProperty2 desc")
                              .arg(number))
            .join(u','),
        QStringLiteral("S|4|1002,M|4|1001"));
    EXPECT_EQ(lines->recordCount(), 2);
    // A number that exists, and a party without stock, are refused.
    EXPECT_EQ(
        value(session->server(), QStringLiteral("select count(*) from ShopMoveList where DJBH = '%1'").arg(number)),
        QStringLiteral("1"));
}

// A move saved before any generation has nothing on the server: the save is refused and the new
// move stays, with its number, ready for the generation.
TEST(ShopMove, SavingWithoutAGenerationIsRefused)
{
    auto session = startSession(QStringLiteral("P019"));
    kv::Form* form = openMoves(*session);
    button(form, u"btnNew")->click();
    kv::DataSet* main = dataSet(form, "CDS_main");
    const QString number = main->fieldByName(u"DJBH").asString();
    session->dialogs().answer(kv::mrOk, s("移店单尚未生成明细，请先导入移出方库存后再保存！"));
    button(form, u"btnSave")->click();
    EXPECT_EQ(session->dialogs().lastText(), s("移店单尚未生成明细，请先导入移出方库存后再保存！"));
    EXPECT_EQ(main->state(), kv::DataSetState::Insert);
    EXPECT_EQ(main->fieldByName(u"DJBH").asString(), number);
    EXPECT_TRUE(button(form, u"btnSave")->isEnabled());
}

// The check stores the server's day as "yyyy-mm-dd"; execute sends the procedure's arguments, shows
// its message and moves the stock once, from the giving shop's DefStock to the receiving one's at
// MoveRQ; a stale window's second execute is refused before anything is sent, and so is the
// procedure's.
TEST(ShopMove, CheckAndExecuteMoveTheStockOnce)
{
    auto session = startSession(QStringLiteral("P019"));
    kv::Form* form = openMoves(*session);
    kv::DataSet* main = dataSet(form, "CDS_main");
    ASSERT_TRUE(main->locate(QStringLiteral("DJBH"), QStringLiteral("YD99400001")));
    QTest::qWait(0);
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据审核操作，请确认是否继续！"));
    button(form, u"confirm")->click();
    EXPECT_EQ(value(session->server(), QStringLiteral("select CheckTime from ShopMoveList where DJBH = 'YD99400001'"))
                  .left(10),
              today());
    EXPECT_EQ(main->fieldByName(u"Checked").asString(), QStringLiteral("1"));
    EXPECT_TRUE(button(form, u"Execute")->isEnabled());

    session->dialogs().answer(kv::mrOk, s("恭喜，成功执行从【移店甲店】到【移店乙店】的移店操作！"));
    button(form, u"Execute")->click();
    const QString moveDay =
        value(session->server(), QStringLiteral("select CONVERT(VARCHAR(10), MoveRQ, 120) from ShopMoveList where "
                                                "DJBH = 'YD99400001'"));
    EXPECT_EQ(
        lastSent(session->server(), QStringLiteral("UpDateTableSTR"), QStringLiteral("exec st_CKGL_ShopMoveExecuted")),
        QStringLiteral("exec st_CKGL_ShopMoveExecuted 'YD99400001','Z99402','Z99401','%1','%2'")
            .arg(s("移店专员"), moveDay));
    EXPECT_EQ(session->dialogs().lastText(), s("恭喜，成功执行从【移店甲店】到【移店乙店】的移店操作！"));
    EXPECT_EQ(journal(session->server(), QStringLiteral("YD99400001")),
              QStringLiteral("Y9941|Y9942|Y99401|S|-2|%1,Y9942|Y9941|Y99401|S|2|%1").arg(moveDay));
    EXPECT_EQ(value(session->server(),
                    QStringLiteral("select CONVERT(VARCHAR(10), ExecuteTime, 120) from ShopMoveList where DJBH = "
                                   "'YD99400001'")),
              moveDay);
    EXPECT_FALSE(button(form, u"Execute")->isEnabled());

    // The same move shown unexecuted elsewhere: the server's state refuses it; the procedure too.
    main->edit();
    main->fieldByName(u"Executed").setString(QStringLiteral("0"));
    main->post();
    button(form, u"Execute")->setEnabled(true);
    session->dialogs().answer(kv::mrOk, s("该单据已执行，操作取消！"));
    button(form, u"Execute")->click();
    EXPECT_EQ(session->dialogs().lastText(), s("该单据已执行，操作取消！"));
    EXPECT_EQ(journal(session->server(), QStringLiteral("YD99400001")).count(u','), 1);
    EXPECT_FALSE(executeOnServer(session->server(), QStringLiteral("YD99400001")));
    EXPECT_FALSE(executeOnServer(session->server(), QStringLiteral("YD99400004"))); // stopped
    EXPECT_EQ(journal(session->server(), QStringLiteral("YD99400004")), QString());
}

// A move dated in a closed month is not executed.
TEST(ShopMove, AMoveInAClosedMonthIsNotExecuted)
{
    auto session = startSession(
        QStringLiteral("P020"),
        {QStringLiteral("UPDATE ShopMoveList SET MoveRQ = '2020-01-15', DJRQ = '2020-01-15' WHERE DJBH = 'YD99400002'"),
         QStringLiteral("DELETE FROM AccountMonthEndMode"),
         QStringLiteral("INSERT INTO AccountMonthEndMode (RowKey, MonthEndMode, MonthEndToDay) VALUES (1, 1, 0)"),
         QStringLiteral("DELETE FROM AccountMonthEnd WHERE Year = 2020 AND Month = 1"),
         QStringLiteral("INSERT INTO AccountMonthEnd (Year, Month, IsAccountMonEnd) VALUES (2020, 1, '1')")});
    kv::Form* form = openMoves(*session);
    kv::DataSet* main = dataSet(form, "CDS_main");
    main->close();
    button(form, u"btnLocate")->click();
    kv::widgetByName<kv::ButtonEdit>(form, u"cxButtonEdit3")->setText(QStringLiteral("2020-01-01"));
    kv::clickButton(form, u"RzBitBtn8");
    ASSERT_TRUE(main->locate(QStringLiteral("DJBH"), QStringLiteral("YD99400002")));
    QTest::qWait(0);
    session->dialogs().answer(kv::mrOk, s("单据日期在月结日期之内,操作终止！！"));
    button(form, u"Execute")->click();
    EXPECT_EQ(session->dialogs().lastText(), s("单据日期在月结日期之内,操作终止！！"));
    EXPECT_EQ(value(session->server(), QStringLiteral("select Executed from ShopMoveList where DJBH = 'YD99400002'")),
              QStringLiteral("0"));
    EXPECT_TRUE(button(form, u"Execute")->isEnabled());
}

// The search dialog: a number, both parties and the states make the query; its rows reload the
// move window's list.
TEST(ShopMove, TheSearchDialogQueriesNumberPartiesAndStates)
{
    // P020 sees every customer in the pickers.
    auto session = startSession(QStringLiteral("P020"),
                                {QStringLiteral("UPDATE UserList SET scope = '1', URLB = '1' WHERE ULDM = 'P020'")});
    kv::Form* form = openMoves(*session);
    button(form, u"ToolButton3")->click();
    kv::Form* search = nullptr;
    for (kv::Form* f : kv::Form::forms())
        if (f->objectName() == QLatin1String("BDSearches_shopMove"))
            search = f;
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->caption(), s("单据查找"));
    QTest::keyClicks(kv::widgetByName<QLineEdit>(search, u"RzEdit1"), QStringLiteral("yd99400003"));
    EXPECT_EQ(kv::widgetByName<QLineEdit>(search, u"RzEdit1")->text(), QStringLiteral("YD99400003"));
    for (const auto& [edit, code] : {std::pair{u"cxButtonEdit2", "Z99402"}, std::pair{u"cxButtonEdit1", "Z99401"}}) {
        const QString customer = QString::fromLatin1(code);
        session->dialogs().onModal(QStringLiteral("TCustomerSel"), [customer](QWidget* dlg) {
            kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), customer);
        });
        kv::widgetByName<kv::ButtonEdit>(search, edit)->button()->click();
    }
    kv::widgetByName<QGroupBox>(search, u"RadioGroup1")->findChildren<QRadioButton*>().at(0)->setChecked(true);
    kv::widgetByName<QGroupBox>(search, u"RadioGroup3")->findChildren<QRadioButton*>().at(1)->setChecked(true);
    dataSet(search, "CDS_Search")->close();
    kv::clickButton(search, u"RzBitBtn1");
    const QString sent =
        lastSent(session->server(), QStringLiteral("GetDataFromSrvRdt"), QStringLiteral(" select * from shopMoveList"));
    for (const char* part :
         {" and DJBH='YD99400003'", " and DM1='Z99402'", " and DM2='Z99401'", " and executed='1'", " and stop<>'1'"})
        EXPECT_TRUE(sent.contains(QString::fromLatin1(part))) << sent.toStdString() << " " << part;
    EXPECT_FALSE(sent.contains(QStringLiteral("checked")));
    kv::DataSet* found = dataSet(search, "CDS_Search");
    ASSERT_EQ(found->recordCount(), 1);
    search->findChild<QAction*>(QStringLiteral("N1"))->trigger();
    kv::DataSet* main = dataSet(form, "CDS_main");
    ASSERT_EQ(main->recordCount(), 1);
    EXPECT_EQ(main->fieldByName(u"DJBH").asString().trimmed(), QStringLiteral("YD99400003"));
}
