// The shop supply statistics through the module library on the demo company.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>

#include "kv/data/DataSet.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/MdiHost.h"

#include "DocumentStatSteps.h"

namespace {

using namespace kvtest::FormSteps;
using docstat::s;
using docstat::StatWindow;

std::unique_ptr<kvtest::ClientSession> startSession(const QString& user = QString())
{
    return docstat::startSession("ShopSupplyModule", user);
}

// A shop (nature 3 or 8) whose warehouse received the demo's latest delivery with lines.
QString deliveredShop(kvtest::ClientSession& session)
{
    const QStringList shops =
        column(session.server(),
               QStringLiteral("SELECT TOP 1 c.CustomerID FROM PeihuoStoList h JOIN CustomerList c ON c.DefStock = "
                              "h.DM1 WHERE c.SXDM IN ('3','8') AND h.DJBH IN (SELECT DJBH FROM "
                              "PeihuoStoListMX) ORDER BY h.DJRQ DESC, h.DJBH"));
    return shops.value(0);
}

const QString kHead = QStringLiteral("exec st_getQueryDataFromServer ");

} // namespace

// On show: the dates a calendar month back to the server date, "未终止", level 4; a blank shop stops
// the run with its message and sends nothing; with a shop the statement as the form sends it.
TEST(PeiHuoStat, TheDefaultsAndTheRequiredShop)
{
    auto session = startSession();
    StatWindow w(*session, "TPeiHuoStat");
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(w.form->caption(), s("终端配货统计"));
    const QDate today = GetServerDate();
    EXPECT_EQ(kv::widgetByName<QDateEdit>(w.form, u"RzDateTimeEdit1")->date(), today.addMonths(-1));
    EXPECT_EQ(kv::widgetByName<QDateEdit>(w.form, u"RzDateTimeEdit2")->date(), today);
    EXPECT_EQ(w.form->findChild<QComboBox*>(QStringLiteral("cxComboBox4"))->currentText(), s("未终止"));
    EXPECT_EQ(w.form->findChild<QComboBox*>(QStringLiteral("cxComboBox5"))->currentText(), s("单据日期"));
    EXPECT_EQ(kv::editText(w.form, u"cxButtonEdit2"), s("全部"));
    EXPECT_TRUE(w.view(4)->isVisible());
    // the amounts with two decimals but in the summary by colour and size and the class
    for (int level = 1; level <= 9; ++level)
        EXPECT_EQ(w.view(level)->column(w.view(level)->columnOfField(QStringLiteral("JE"))).displayFormat,
                  level == 5 || level == 9 ? QString() : QStringLiteral("0.00"))
            << level;

    session->dialogs().answer(kv::mrOk, s("商店不能为空，请选择！"));
    w.run();
    EXPECT_EQ(session->dialogs().lastText(), s("商店不能为空，请选择！"));
    EXPECT_EQ(w.sentCount(kHead), 0);

    const QString shop = deliveredShop(*session);
    ASSERT_FALSE(shop.isEmpty());
    w.pickCustomer(shop.toUtf8().constData());
    w.setDates(QDate(2026, 11, 21), QDate(2026, 12, 21));
    w.run();
    const QString sent = w.sent(kHead);
    EXPECT_TRUE(sent.startsWith(s("exec st_getQueryDataFromServer 'vw_peihuo',' djrq>=''2026-11-21'' and "
                                  "djrq<=''2026-12-21'' and Stop<>1  and  DM1 ")))
        << sent.toStdString();
    EXPECT_TRUE(sent.endsWith(s("','PeiHuoNull'"))) << sent.toStdString();
}

// The shop box takes no text but a pick and a shortening: an input method's committed text and a paste
// are refused, so the run still asks for a shop and sends nothing; Backspace shortens a picked text,
// committed text after it is refused again.
TEST(PeiHuoStat, ThePickerBoxTakesNoTypedText)
{
    auto session = startSession();
    StatWindow w(*session, "TPeiHuoStat");
    auto* box = kv::widgetByName<QLineEdit>(w.form, u"cxButtonEdit3");
    ASSERT_NE(box, nullptr);
    const auto commit = [box](const QString& text) {
        box->setFocus();
        QInputMethodEvent typed;
        typed.setCommitString(text);
        QApplication::sendEvent(box, &typed);
    };
    const QString before = box->text();
    commit(s("华北"));
    EXPECT_EQ(box->text(), before);
    QGuiApplication::clipboard()->setText(s("随手粘贴"));
    box->paste();
    EXPECT_EQ(box->text(), before);
    box->insert(s("插入"));
    EXPECT_EQ(box->text(), before);
    session->dialogs().answer(kv::mrOk, s("商店不能为空，请选择！"));
    w.run();
    EXPECT_EQ(session->dialogs().lastText(), s("商店不能为空，请选择！"));
    EXPECT_EQ(w.sentCount(kHead), 0);

    const QString shop = deliveredShop(*session);
    ASSERT_FALSE(shop.isEmpty());
    w.pickCustomer(shop.toUtf8().constData());
    const QString picked = box->text();
    ASSERT_FALSE(picked.isEmpty());
    box->setFocus();
    box->end(false);
    QTest::keyClick(box, Qt::Key_Backspace);
    const QString shortened = box->text();
    EXPECT_LT(shortened.size(), picked.size());
    EXPECT_TRUE(picked.startsWith(shortened));
    commit(s("华北"));
    EXPECT_EQ(box->text(), shortened);
}

// The switches to level, kind and layout name; each filter's piece in its place; every filter "全部"
// with the dates cleared sends an empty condition; a second press during a run sends nothing more.
TEST(PeiHuoStat, TheSwitchesAndThePieces)
{
    auto session = startSession();
    StatWindow w(*session, "TPeiHuoStat");
    w.pickCustomer(deliveredShop(*session).toUtf8().constData());
    const struct {
        int shape;
        bool colour;
        bool size;
        int level;
        const char* layout;
    } kinds[] = {
        {0, true, true, 1, "_明细_颜色_尺码"}, {0, true, false, 2, "_明细_颜色"},     {0, false, true, 3, "_明细_尺码"},
        {0, false, false, 4, "_明细"},         {1, true, true, 5, "_汇总_颜色_尺码"}, {1, true, false, 6, "_汇总_颜色"},
        {1, false, true, 7, "_汇总_尺码"},     {1, false, false, 8, "_汇总"},         {2, true, true, 9, "_分类"},
        {2, false, false, 9, "_分类"},
    };
    const char* const endings[] = {"All", "G1", "G2", "Null", "SumAll", "SumG1", "SumG2", "SumNull", "FLNull"};
    for (const auto& k : kinds) {
        w.shape(k.shape, k.colour, k.size);
        w.run();
        const QString ending = QLatin1String(endings[k.level - 1]);
        EXPECT_TRUE(w.sent(kHead).endsWith(QStringLiteral(",'PeiHuo%1'").arg(ending))) << k.level;
        EXPECT_TRUE(w.view(k.level)->isVisible()) << k.level;
        EXPECT_TRUE(w.rows(QStringLiteral("StockList%1").arg(ending).toLatin1().constData())->isActive()) << k.level;
        for (int other = 1; other <= 9; ++other) {
            if (other != k.level) {
                EXPECT_FALSE(
                    w.rows(QStringLiteral("StockList%1").arg(QLatin1String(endings[other - 1])).toLatin1().constData())
                        ->isActive())
                    << k.level << other;
            }
        }
        // the level's layout name
        session->dialogs().answer(kv::mrOk, s("格式成功保存！"));
        chooseMenuItem(w.form, s("操作"), s("保存格式"));
        EXPECT_EQ(docstat::layoutRows(s("商店配货统计") + s(k.layout)), w.view(k.level)->columnCount()) << k.level;
    }
    w.shape(0, false, false);

    w.setDates(QDate(2026, 11, 21), QDate(2026, 12, 21));
    chooseItem(w.form, u"cxComboBox1", s("已验收"));
    chooseItem(w.form, u"cxComboBox3", s("未发出"));
    w.run();
    EXPECT_TRUE(w.sent(kHead).startsWith(s("exec st_getQueryDataFromServer 'vw_peihuo',' Acception=1  and "
                                           "djrq>=''2026-11-21'' and djrq<=''2026-12-21'' and Stop<>1  and Send<>1  "
                                           "and  DM1 ")))
        << w.sent(kHead).toStdString();
    chooseItem(w.form, u"cxComboBox1", s("全部"));
    chooseItem(w.form, u"cxComboBox3", s("全部"));
    for (const auto& [kind, column] : {std::pair{"发出日期", "SendTime"}, std::pair{"验收日期", "ACCTime"}}) {
        chooseItem(w.form, u"cxComboBox5", s(kind));
        chooseItem(w.form, u"cxComboBox2", s("终端配货单"));
        w.run();
        EXPECT_TRUE(w.sent(kHead).startsWith(QStringLiteral("%1' vw_PeihuoStoList ',' %2>=''2026-11-21'' and "
                                                            "%2<=''2026-12-21'' and Stop<>1  and  DM1 ")
                                                 .arg(kHead, QLatin1String(column))))
            << w.sent(kHead).toStdString();
    }
    chooseItem(w.form, u"cxComboBox5", s("单据日期"));
    chooseItem(w.form, u"cxComboBox2", s("全部"));

    // every filter on "全部", the dates cleared by their buttons: the shop's piece alone
    chooseItem(w.form, u"cxComboBox4", s("全部"));
    kv::clickButton(w.form, u"RzDateTimeEdit1Clear");
    kv::clickButton(w.form, u"RzDateTimeEdit2Clear");
    w.run();
    EXPECT_TRUE(w.sent(kHead).startsWith(s("exec st_getQueryDataFromServer 'vw_peihuo','  DM1 ")))
        << w.sent(kHead).toStdString();
    kv::clickButton(w.form, u"RzDateTimeEdit1Today");
    EXPECT_EQ(kv::widgetByName<QDateEdit>(w.form, u"RzDateTimeEdit1")->date(), QDate::currentDate());

    // a second press while the call runs
    const int before = w.sentCount(kHead);
    kv::DataSet* rows = w.rows("StockListNull");
    bool clickedAgain = false;
    rows->setAfterOpen([&](kv::DataSet&) {
        if (!clickedAgain) {
            clickedAgain = true;
            w.run();
        }
    });
    w.run();
    rows->setAfterOpen({});
    EXPECT_TRUE(clickedAgain);
    EXPECT_EQ(w.sentCount(kHead), before + 1);
}

// "保存格式" replaces the level's rows and is applied when the level is next shown; "清除格式" deletes
// the nine names and leaves the view; the order form then shows every column.
TEST(PeiHuoStat, TheLayouts)
{
    auto session = startSession();
    const QString shop = deliveredShop(*session);
    {
        StatWindow w(*session, "TPeiHuoStat");
        w.pickCustomer(shop.toUtf8().constData());
        w.run();
        w.view(4)->setColumnVisible(1, false);
        session->dialogs().answer(kv::mrOk, s("格式成功保存！"));
        chooseMenuItem(w.form, s("操作"), s("保存格式"));
        EXPECT_EQ(session->dialogs().lastText(), s("格式成功保存！"));
        session->dialogs().answer(kv::mrOk, s("格式成功保存！"));
        chooseMenuItem(w.form, s("操作"), s("保存格式"));
        EXPECT_EQ(docstat::layoutRows(s("商店配货统计_明细")), w.view(4)->columnCount());
        w.form->close();
    }
    StatWindow w(*session, "TPeiHuoStat");
    EXPECT_FALSE(w.view(4)->column(1).visible);
    w.shape(1, false, false);
    w.pickCustomer(shop.toUtf8().constData());
    w.run();
    session->dialogs().answer(kv::mrOk, s("格式成功保存！"));
    chooseMenuItem(w.form, s("操作"), s("保存格式"));
    session->dialogs().answer(kv::mrOk, s("格式清除成功！！！"));
    chooseMenuItem(w.form, s("操作"), s("清除格式"));
    EXPECT_EQ(session->dialogs().lastText(), s("格式清除成功！！！"));
    EXPECT_EQ(docstat::localCount(s("select count(*) from List_view where cListName like '商店配货统计%'")), 0);
    w.form->close();

    StatWindow order(*session, "TPeiHuoOrderStat");
    order.view(4)->setColumnVisible(1, false);
    session->dialogs().answer(kv::mrOk, s("格式清除成功！！！"));
    chooseMenuItem(order.form, s("操作"), s("清除格式"));
    EXPECT_TRUE(order.view(4)->column(1).visible);
}

// A delivery row opens the delivery form on its document with its lines, once; a second row reuses
// the open form; a form holding an unsaved document refuses; a summary row opens nothing; a return
// opens the return form.
TEST(PeiHuoStat, ADetailRowOpensItsDocument)
{
    auto session = startSession();
    StatWindow w(*session, "TPeiHuoStat");
    w.pickCustomer(deliveredShop(*session).toUtf8().constData());
    chooseItem(w.form, u"cxComboBox4", s("全部"));
    chooseItem(w.form, u"cxComboBox2", s("终端配货单"));
    w.run();
    kv::DataSet* rows = w.rows("StockListNull");
    ASSERT_FALSE(rows->isEmpty());
    rows->first();
    const QString number = rows->fieldByName(u"DJBH").asString().trimmed();
    // the line loads since the header was last handed in (the form's own list loads before)
    const auto lineLoads = [&] {
        int n = 0;
        for (const QString& t : w.sentTexts()) {
            if (t.startsWith(QStringLiteral("select * from PeihuoStoList where DJBH=")))
                n = 0;
            n += t.contains(QStringLiteral("PeihuoStoListMX")) && t.contains(QStringLiteral("djbh='%1'").arg(number));
        }
        return n;
    };
    w.openFirstRow(4);
    kv::Form* opened = kv::application().mdiHost()->activeMdiChild();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->metaObject()->className(), QByteArray("TTerminalConsignment"));
    kv::DataSet* header = dataSet(opened, "CDS_main");
    EXPECT_EQ(header->fieldByName(u"DJBH").asString().trimmed(), number);
    EXPECT_GT(dataSet(opened, "CDS_delta")->recordCount(), 0);
    EXPECT_EQ(lineLoads(), 1);

    // again: the same form, no second one
    w.openFirstRow(4);
    int open = 0;
    for (kv::Form* f : kv::Form::forms())
        open += f->metaObject()->className() == QByteArray("TTerminalConsignment");
    EXPECT_EQ(open, 1);

    // an unsaved change refuses, loading nothing
    const auto allLoads = [&] {
        int n = 0;
        for (const QString& t : w.sentTexts())
            n += t.contains(QStringLiteral("PeihuoStoListMX"));
        return n;
    };
    header->edit();
    const int loads = allLoads();
    const QString busy = s("当前商店配货单正处于编辑状态，操作被取消！");
    session->dialogs().answer(kv::mrOk, busy);
    w.openFirstRow(4);
    EXPECT_EQ(session->dialogs().lastText(), busy);
    EXPECT_EQ(allLoads(), loads);
    EXPECT_TRUE(header->isEditing());
    header->cancel();

    // a summary row: nothing
    w.shape(1, false, false);
    w.run();
    const int texts = int(w.sentTexts().size());
    w.openFirstRow(8);
    EXPECT_EQ(int(w.sentTexts().size()), texts);

    // a return: the return form
    w.shape(0, false, false);
    chooseItem(w.form, u"cxComboBox2", s("终端退货单"));
    chooseItem(w.form, u"cxButtonEdit3", QString());
    const QStringList returned = column(
        session->server(), QStringLiteral("SELECT TOP 1 c.CustomerID FROM PeihuoRetList h JOIN CustomerList c ON "
                                          "c.DefStock = h.DM1 WHERE c.SXDM IN ('3','8')"));
    if (returned.isEmpty())
        GTEST_SKIP() << "no shop return in the demo";
    w.pickCustomer(returned.first().toUtf8().constData());
    w.run();
    if (w.rows("StockListNull")->isEmpty())
        GTEST_SKIP() << "no return in the dates";
    w.openFirstRow(4);
    opened = kv::application().mdiHost()->activeMdiChild();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->metaObject()->className(), QByteArray("TPeihuoRetList"));
}

// The order and notice forms: their views, audit and stop pieces on djrq and kinds; the export follows
// each form's right.
TEST(PeiHuoStat, TheOrderAndNoticeFormsAndTheRights)
{
    auto session = startSession();
    const QString shop = deliveredShop(*session);
    for (const auto& [form, view] :
         {std::pair{"TPeiHuoOrderStat", "vw_PeiHuoOrder"}, std::pair{"TPeiHuoNoticeStat", "vw_PeiHuoNotice"}}) {
        StatWindow w(*session, form);
        ASSERT_NE(w.form, nullptr) << form;
        EXPECT_EQ(w.form->findChild<QComboBox*>(QStringLiteral("cxComboBox5")), nullptr);
        EXPECT_EQ(w.form->findChild<QComboBox*>(QStringLiteral("cxComboBox3"))->currentText(), s("未终止"));
        w.pickCustomer(shop.toUtf8().constData());
        w.setDates(QDate(2026, 11, 21), QDate(2026, 12, 21));
        chooseItem(w.form, u"cxComboBox1", s("未审核"));
        w.run();
        EXPECT_TRUE(w.sent(kHead).startsWith(QStringLiteral("%1'%2',' Checked<>1  and djrq>=''2026-11-21'' and "
                                                            "djrq<=''2026-12-21'' and Stop<>1  and  DM1 ")
                                                 .arg(kHead, QLatin1String(view))))
            << w.sent(kHead).toStdString();
        EXPECT_TRUE(w.sent(kHead).endsWith(s("','PeiHuoNull'")));
        EXPECT_TRUE(w.rows("StockListNull")->isActive()) << form;
        w.form->close();
    }
    for (const char* user : {"", "S003"}) {
        auto other = startSession(s(user));
        for (const char* form : {"TPeiHuoStat", "TPeiHuoOrderStat", "TPeiHuoNoticeStat"}) {
            StatWindow w(*other, form);
            ASSERT_NE(w.form, nullptr);
            const bool shown = w.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->isVisible();
            EXPECT_EQ(shown, qstrcmp(user, "") == 0 || qstrcmp(form, "TPeiHuoStat") == 0) << user << form;
            w.form->close();
        }
    }
}

// The demo's shop TD01 over two months: each form shows its documents and their returns, a return
// counting negative, the stopped ones only with "全部", and those of a state.
TEST(PeiHuoStat, EachFormShowsTheDemoDocuments)
{
    auto session = startSession();
    const docstat::DemoDocuments cases[] = {
        {"TPeiHuoStat",
         QStringList{QStringLiteral("PRTSK10001"), QStringLiteral("PRTSK10002"), QStringLiteral("PSTSK10001"),
                     QStringLiteral("PSTSK10002"), QStringLiteral("PSTSK10004")},
         QStringList{QStringLiteral("PSTSK10003")}, "已验收",
         QStringList{QStringLiteral("PRTSK10001"), QStringLiteral("PSTSK10001")}, "PRTSK10001", -2},
        {"TPeiHuoOrderStat",
         QStringList{QStringLiteral("PATSK10001"), QStringLiteral("PATSK10002"), QStringLiteral("PDTSK10001"),
                     QStringLiteral("PDTSK10002"), QStringLiteral("PDTSK10004")},
         QStringList{QStringLiteral("PDTSK10003")}, "已审核",
         QStringList{QStringLiteral("PATSK10001"), QStringLiteral("PDTSK10001"), QStringLiteral("PDTSK10002")},
         "PATSK10001", -2},
        {"TPeiHuoNoticeStat",
         QStringList{QStringLiteral("PNTSK10001"), QStringLiteral("PNTSK10002"), QStringLiteral("PNTSK10004"),
                     QStringLiteral("PUTSK10001"), QStringLiteral("PUTSK10002")},
         QStringList{QStringLiteral("PNTSK10003")}, "已审核",
         QStringList{QStringLiteral("PNTSK10001"), QStringLiteral("PNTSK10002"), QStringLiteral("PUTSK10001")},
         "PUTSK10001", -2},
    };
    for (const auto& c : cases)
        docstat::expectDemoDocuments(*session, c, [](StatWindow& w) { w.pickCustomer("TD01"); });
}
