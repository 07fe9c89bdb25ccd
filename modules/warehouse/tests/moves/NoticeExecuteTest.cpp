#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "CodeListSteps.h"
#include "MoveSteps.h"

namespace {

using namespace movesteps;

// The demo's checked notices: channel QT99400001 (Y9943 -> Y9944, 12 of Y99401 01/M with 5
// delivered, 4 of 02/L delivered in full) and QT99400002, shop PT99400001 (Y9943 -> Y9942, 4 of
// Y99402 01/M with 1 delivered). P020 manages no warehouse.
struct Opened {
    std::unique_ptr<kvtest::ClientSession> session;
    kv::Form* form = nullptr;
};

Opened openWindow(const QStringList& fixture = {})
{
    Opened o;
    o.session = startSession(QStringLiteral("P020"), {}, fixture);
    o.form = o.session->openForm(QStringLiteral("TPeihuoNoticeExecute"));
    return o;
}

void moveTo(kv::Form* form, const char* notice)
{
    ASSERT_TRUE(dataSet(form, "CDS_main")->locate(QStringLiteral("DJBH"), s(notice)));
    QTest::qWait(0);
}

// Chooses the notice's first line by a double click.
void chooseFirst(kv::Form* form)
{
    dataSet(form, "dx_main")->first();
    QMetaObject::invokeMethod(kv::widgetByName<kv::DataGrid>(form, u"DBGridEh2"), "dblClick");
}

void execute(kvtest::ClientSession& session, kv::Form* form, const char* message)
{
    session.dialogs().answer(kv::mrOk, s(message));
    kv::clickButton(form, u"BtnExecute");
    EXPECT_EQ(session.dialogs().lastText(), s(message));
}

bool listed(kv::Form* form, const char* notice)
{
    return dataSet(form, "CDS_main")->lookup(QStringLiteral("DJBH"), {s(notice)}, QStringLiteral("DJBH")).isValid();
}

const char* const kChannelNotice = "QT99400001";

} // namespace

// A channel line of 12 with 5 delivered shows 7 open; executing it saves the delivery header and a
// line of 0 with 7 noticed and asked for, recomputes the notice, removes it from the list and moves
// to the next notice with a new number.
TEST(NoticeExecute, AChannelNoticeBecomesADelivery)
{
    Opened o = openWindow();
    kv::Form* form = o.form;
    kvtest::TestServer& server = o.session->server();
    EXPECT_EQ(form->caption(), s("通知单执行"));
    moveTo(form, kChannelNotice);
    kv::DataSet* lines = dataSet(form, "dx_main");
    ASSERT_EQ(lines->recordCount(), 1);
    EXPECT_EQ(lines->fieldByName(u"SL4").asInteger(), 7);
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(form, u"DBGridEh2")->cellText(0, 10), QStringLiteral("7"));
    chooseFirst(form);
    execute(*o.session, form, "执行成功！");
    const QString delivery =
        value(server, QStringLiteral("select DJBH from RoutePeihuoList where NoticeID = '%1'").arg(s(kChannelNotice)));
    EXPECT_TRUE(delivery.startsWith(QStringLiteral("QSY9944"))) << delivery.toStdString();
    EXPECT_EQ(value(server, QStringLiteral("select FillSL + '|' + Send + '|' + Acception + '|' + Stop + '|' + DM1 + "
                                           "'|' + DM2 + '|' + OrderID from RoutePeihuoList where DJBH = '%1'")
                                .arg(delivery)),
              QStringLiteral("0|0|0|0|Y9944|Y9943|QD99400001"));
    EXPECT_EQ(value(server, QStringLiteral("select CAST(CAST(SL AS INT) AS varchar(5)) + '|' + CAST(CAST(SL1 AS INT) "
                                           "AS varchar(5)) + '|' + CAST(CAST(SL2 AS INT) AS varchar(5)) + '|' + "
                                           "CAST(CAST(SL3 AS INT) AS varchar(5)) + '|' + ProductID from "
                                           "RoutePeihuoListMX where DJBH = '%1'")
                                .arg(delivery)),
              QStringLiteral("0|7|7|0|Y99401"));
    const QStringList args = kvtest::lastCallArgs(server, QStringLiteral("UpdateOrderNoticeAmount"));
    ASSERT_EQ(args.size(), 8);
    EXPECT_EQ(kvtest::sentText(args.at(0)), QStringLiteral("vw_RoutePeihuoList/0"));
    EXPECT_EQ(kvtest::sentText(args.at(4)),
              QStringLiteral(" NoticeID='%1'  And Stop<>1  /%2").arg(s(kChannelNotice), s("移店主管")));
    EXPECT_FALSE(listed(form, kChannelNotice));
    // The next notice draws its own number.
    kv::DataSet* main = dataSet(form, "CDS_main");
    ASSERT_FALSE(main->isEmpty());
    EXPECT_NE(main->fieldByName(u"DJBH").asString().trimmed(), s(kChannelNotice));
}

// A shop notice marks the notice ("4") before its lines are saved, then recomputes it ("/0").
TEST(NoticeExecute, AShopNoticeIsMarkedBeforeItsLines)
{
    Opened o = openWindow();
    kv::Form* form = o.form;
    kvtest::TestServer& server = o.session->server();
    moveTo(form, "PT99400001");
    chooseFirst(form);
    execute(*o.session, form, "执行成功！");
    QStringList order;
    for (const kvtest::LoggedCall& call : kvtest::withoutLogins(kvtest::loggedCalls(server)))
        if (call.method == QLatin1String("UpdateOrderNoticeAmount") || call.method == QLatin1String("SaveADOData"))
            order << call.method
                         + (call.method == QLatin1String("SaveADOData")
                                ? QString()
                                : QLatin1Char(':') + kvtest::sentText(call.args.value(7)));
    EXPECT_EQ(order.mid(order.size() - 4).join(u','),
              QStringLiteral("SaveADOData,UpdateOrderNoticeAmount:4,SaveADOData,UpdateOrderNoticeAmount:0"))
        << order.join(u',').toStdString();
    EXPECT_EQ(value(server, QStringLiteral("select Notice from PeihuoStoNotList where DJBH = 'PT99400001'")),
              QStringLiteral("1"));
    EXPECT_EQ(value(server, QStringLiteral("select CAST(CAST(l.SL1 AS INT) AS varchar(5)) from PeihuoStoListMX l join "
                                           "PeihuoStoList h on h.DJBH = l.DJBH where h.NoticeID = 'PT99400001'")),
              QStringLiteral("3"));
}

// Lines refused by the server: the notice stays listed with its delivery header saved; the next
// "执行" saves the lines of that delivery and makes no second one.
TEST(NoticeExecute, ARefusedLineSaveIsCompletedByTheNextExecution)
{
    // The fixture runs before the demo rows: only the drawn deliveries of Y9944 are refused.
    Opened o = openWindow({QStringLiteral("CREATE TABLE refuse_lines (x INT)"),
                           QStringLiteral("INSERT INTO refuse_lines VALUES (1)"),
                           QStringLiteral("CREATE TRIGGER refuse_lines BEFORE INSERT ON RoutePeihuoListMX WHEN "
                                          "length(NEW.DJBH) = 12 AND NEW.DJBH LIKE 'QSY9944%' AND EXISTS (SELECT 1 "
                                          "FROM refuse_lines) BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    kv::Form* form = o.form;
    kvtest::TestServer& server = o.session->server();
    moveTo(form, kChannelNotice);
    chooseFirst(form);
    o.session->dialogs().allowMessages(kv::mrOk);
    kv::clickButton(form, u"BtnExecute");
    EXPECT_TRUE(o.session->dialogs().texts().contains(s("明细表保存失败！")));
    EXPECT_TRUE(listed(form, kChannelNotice));
    const auto deliveries = [&] {
        return value(
            server,
            QStringLiteral("select count(*) from RoutePeihuoList where NoticeID = '%1'").arg(s(kChannelNotice)));
    };
    EXPECT_EQ(deliveries(), QStringLiteral("1"));
    auto connection = server.connect();
    kvtest::query(*connection, QStringLiteral("DELETE FROM refuse_lines"));
    execute(*o.session, form, "执行成功！");
    EXPECT_EQ(deliveries(), QStringLiteral("1"));
    EXPECT_EQ(value(server, QStringLiteral("select count(*) from RoutePeihuoListMX l join RoutePeihuoList h on h.DJBH "
                                           "= l.DJBH where h.NoticeID = '%1'")
                                .arg(s(kChannelNotice))),
              QStringLiteral("1"));
    EXPECT_FALSE(listed(form, kChannelNotice));
}

// Nothing chosen is refused; the search sends a tab after "Distinct" and lists the notices.
TEST(NoticeExecute, NothingChosenAndTheSearch)
{
    Opened o = openWindow();
    kv::Form* form = o.form;
    moveTo(form, kChannelNotice);
    execute(*o.session, form, "请至少选择一个商品！");
    dataSet(form, "CDS_main")->close();
    kv::setEditText(form, u"cxTextEdit1", QStringLiteral("QT994"));
    kv::clickButton(form, u"RzBitBtn3");
    const QString sent = kvtest::lastSentText(o.session->server(), QStringLiteral("GetDataFromSrvRdt"),
                                              QStringLiteral(" select Distinct"));
    EXPECT_TRUE(sent.startsWith(QStringLiteral(" select Distinct\tA.* from VW_PeihuoNoticeExecute A")))
        << sent.toStdString();
    EXPECT_TRUE(sent.contains(QStringLiteral(" and A.djbh like '%QT994%'")));
    EXPECT_EQ(dataSet(form, "CDS_main")->recordCount(), 2);
}
