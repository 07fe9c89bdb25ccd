// The wholesale analyses through the module library on the demo company.
#include <gtest/gtest.h>

#include <QListWidget>

#include "kv/framework/PublicFunUnit.h"

#include "AnalyseSteps.h"

namespace {

using namespace kvtest::FormSteps;
using analyse::Analysis;
using analyse::s;

// The blanks at both ends belong to the statement. The same text serves to count what was sent and
// to find it.
const QString kHead = QStringLiteral(" st_WholeSaleDataAnalyse ");

std::unique_ptr<kvtest::ClientSession> startSession(const QString& user = {})
{
    return analyse::startSession("WholesaleModule", user);
}

// A wholesaler (nature 5) whose warehouse has wholesale sales bills with lines, and that warehouse.
QString wholesaler(kvtest::ClientSession& session)
{
    return analyse::serverColumn(
        session, QStringLiteral("SELECT TOP 1 c.CustomerID FROM WholeSalePeihuoList h JOIN CustomerList c ON "
                                "c.DefStock = h.DM1 WHERE c.SXDM = '5' AND h.DJBH IN (SELECT DJBH FROM "
                                "WholeSalePeihuoListMX) ORDER BY c.CustomerID"));
}

// The picker takes a customer, but the condition filters DM1 by that customer's warehouse, so the
// expected texts need DefStock rather than the customer's number.
QString storageOf(kvtest::ClientSession& session, const QString& customer)
{
    return analyse::serverColumn(
        session, QStringLiteral("SELECT DefStock FROM CustomerList WHERE CustomerID = '%1'").arg(customer));
}

} // namespace

// The sales analysis: a blank wholesaler refused with nothing sent; the text after one blank without
// EXEC, the view as padded, the date, stop and send pieces and the wholesaler; the area levels after
// Week and the rows of the view in the pivot.
TEST(WholeSaleDataAnalyse, TheStatementAndTheRequiredWholesaler)
{
    auto session = startSession();
    Analysis w(*session, "TWholeSaleDataAnalyse");
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(w.lastFields(4), (QStringList{"Week", "QYMC1", "QYMC2", "QYMC3"}));
    // The answer is prepared before the run, because the message box appears during it and waits.
    session->dialogs().answer(kv::mrOk, s("批发商不能为空，请选择！"));
    w.run();
    EXPECT_EQ(session->dialogs().lastText(), s("批发商不能为空，请选择！"));
    // The refusal must come before the server call, not merely be shown beside it.
    EXPECT_EQ(w.sentCount(kHead), 0);

    const QString party = wholesaler(*session);
    ASSERT_FALSE(party.isEmpty());
    const QString storage = storageOf(*session, party);
    w.pickCustomer(party.toUtf8().constData());
    chooseItem(w.form, u"cxComboBox2", s("批发销货单"));
    chooseItem(w.form, u"cxComboBox3", s("已发出"));
    w.run();
    // The expected period is counted from the server's date, one month back to today, so the test
    // does not depend on the client's clock.
    const QDate today = GetServerDate();
    const QString from = today.addMonths(-1).toString(QStringLiteral("yyyy-MM-dd"));
    const QString to = today.toString(QStringLiteral("yyyy-MM-dd"));
    // Quotes are doubled since the whole condition is itself a quoted argument. Stop<>1 appears
    // although the test chose nothing for it: the stop box starts on "未终止", as the title line
    // below confirms.
    EXPECT_EQ(w.sent(kHead), s(" st_WholeSaleDataAnalyse ' vw_WholeSalePeihuoList ',' djrq>=''%1'' and djrq<=''%2'' "
                               "and Stop<>1  and Send=1  and  DM1 in (''%3'')',''")
                                 .arg(from, to, storage));
    EXPECT_EQ(w.headerLines().value(2), s("发出：已发出   终止：未终止   单据选择：批发销货单"));
    EXPECT_TRUE(w.result()->isActive());

    // With send and stop on "全部" and no dates, each of those pieces must vanish, leaving the
    // wholesaler's alone and without a leading "and".
    chooseItem(w.form, u"cxComboBox3", s("全部"));
    chooseItem(w.form, u"cxComboBox4", s("全部"));
    w.clearDates();
    w.run();
    EXPECT_EQ(w.sent(kHead),
              s(" st_WholeSaleDataAnalyse ' vw_WholeSalePeihuoList ','  DM1 in (''%1'')',''").arg(storage));
    // The same restriction is put to the server directly, so the pivot's row count and sum are
    // checked against the data and not against fixed numbers.
    const QString where = QStringLiteral(" FROM vw_WholeSalePeihuoList WHERE DM1 = '%1'").arg(storage);
    // Guards the comparison below, which would also hold for two empty results.
    EXPECT_GT(w.cube()->recordCount(), 0);
    EXPECT_EQ(w.cube()->recordCount(),
              qsizetype(analyse::serverColumn(*session, QStringLiteral("SELECT COUNT(*)") + where).toInt()));
    EXPECT_EQ(w.total(QStringLiteral("SL")),
              analyse::serverColumn(*session, QStringLiteral("SELECT SUM(SL)") + where).toDouble());
    EXPECT_TRUE(w.result()->findField(u"QYMC3").isValid());
}

// "排序设置" lists the cube's fields; the two buttons sort the chosen row field descending and ascending;
// "关闭" hides the panel; "清除格式" deletes the layout and keeps the pivot; a second run keeps the
// arrangement; a failed run says why and keeps the last good rows.
TEST(WholeSaleDataAnalyse, TheSortPanelClearingAndAFailedRun)
{
    auto session = startSession();
    Analysis w(*session, "TWholeSaleOrderDataAnalyse");
    // This analysis reads order documents, so the wholesaler is chosen by having orders with
    // lines; one found through the sales bills might have none.
    const QString party = analyse::serverColumn(
        *session, QStringLiteral("SELECT TOP 1 c.CustomerID FROM WholeSalePeihuoAppList h JOIN CustomerList c ON "
                                 "c.DefStock = h.DM1 WHERE c.SXDM = '5' AND h.DJBH IN (SELECT DJBH FROM "
                                 "WholeSalePeihuoAppListMX) ORDER BY c.CustomerID"));
    ASSERT_FALSE(party.isEmpty());
    w.pickCustomer(party.toUtf8().constData());
    w.clearDates();
    chooseItem(w.form, u"cxComboBox3", s("全部"));
    w.run();
    // Remembered for the end of the test, where a failed run must leave exactly this many rows.
    const qsizetype rows = w.cube()->recordCount();
    ASSERT_GT(rows, 0);
    kv::CubeField* number = w.cube()->fieldByName(QStringLiteral("DJBH"));
    // The sort buttons work on a row field, so the number is made one first. The same setting
    // later shows that the arrangement survives clearing and a second run.
    number->setOrientation(kv::CubeOrientation::Row);

    chooseMenuItem(w.form, s("操作"), s("排序设置"));
    auto* panel = kv::widgetByName<QWidget>(w.form, u"Panel4");
    EXPECT_TRUE(panel->isVisible());
    auto* list = kv::widgetByName<QListWidget>(w.form, u"cxListBox1");
    EXPECT_EQ(list->count(), w.cube()->fields().count());
    const QList<QListWidgetItem*> found = list->findItems(s("单据编号"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // The buttons act on the chosen entry, so the choice has to precede the clicks. Order 1 is
    // descending and 0 ascending.
    list->setCurrentItem(found.first());
    kv::clickButton(w.form, u"RzBitBtn4");
    EXPECT_EQ(number->sortOrder(), 1);
    kv::clickButton(w.form, u"RzBitBtn3");
    EXPECT_EQ(number->sortOrder(), 0);
    kv::clickButton(w.form, u"RzButton1");
    EXPECT_FALSE(panel->isVisible());

    session->dialogs().answer(kv::mrOk, s("格式保存成功"));
    chooseMenuItem(w.form, s("操作"), s("保存格式"));
    // Shows that a layout really was stored; without this the later check for zero rows would
    // prove nothing.
    EXPECT_GT(docstat::layoutRows(s("批发销货订单数据分析")), 0);
    session->dialogs().answer(kv::mrOk, s("删除格式成功！"));
    chooseMenuItem(w.form, s("操作"), s("清除格式"));
    EXPECT_EQ(session->dialogs().lastText(), s("删除格式成功！"));
    EXPECT_EQ(docstat::layoutRows(s("批发销货订单数据分析")), 0);
    // Clearing removes the stored layout only: the field stays a row field in the open pivot.
    EXPECT_EQ(number->orientation(), kv::CubeOrientation::Row);
    w.run();
    EXPECT_EQ(w.cube()->fieldByName(QStringLiteral("DJBH"))->orientation(), kv::CubeOrientation::Row);

    // The view's own CREATE text is read before the view is dropped, so that exactly the same view
    // can be made again after the failed run.
    const QString made =
        docstat::serverSql(*session, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'vw_WholeSaleOrder'"));
    docstat::serverSql(*session, QStringLiteral("DROP VIEW vw_WholeSaleOrder"));
    // Dropping the view makes the next query fail at the server, which the form must report
    // through this message.
    session->dialogs().answer(kv::mrOk, s("远程数据连接错误！远程服务器连接错误！"));
    w.run();
    // The view is restored before the results are checked, so the database is whole again whatever
    // they show.
    docstat::serverSql(*session, made);
    EXPECT_EQ(session->dialogs().lastText(), s("远程数据连接错误！远程服务器连接错误！"));
    EXPECT_EQ(w.cube()->recordCount(), rows);
}

// Each member shows "导出EXCEL" by its own rights item: the wholesale operator holds the sales
// analysis' only; the administrator sees it in all three.
TEST(WholeSaleDataAnalyse, EachMembersExportRight)
{
    // The empty name stands for the administrator and W001 for the wholesale operator. Each gets a
    // session of its own, as the rights belong to the login.
    for (const char* user : {"", "W001"}) {
        auto session = startSession(s(user));
        for (const char* form :
             {"TWholeSaleDataAnalyse", "TWholeSaleOrderDataAnalyse", "TWholeSaleNoticeDataAnalyse"}) {
            Analysis w(*session, form);
            ASSERT_NE(w.form, nullptr) << form;
            // Expected visible in four of the six cases: all three forms for the administrator,
            // and for W001 only the sales analysis.
            EXPECT_EQ(w.exportShown(), qstrcmp(user, "") == 0 || qstrcmp(form, "TWholeSaleDataAnalyse") == 0)
                << user << form;
            w.form->close();
        }
    }
}

// Each member's document choice reads its view, as padded; the order and notice members' state pieces
// and title line 3.
TEST(WholeSaleDataAnalyse, EachMembersDocumentChoiceAndStates)
{
    // The expected sources include quotes and blanks: views of a single document are padded, the
    // combined views under "全部" are not.
    const struct {
        const char* form;
        const char* item;
        const char* source;
    } rows[] = {
        {"TWholeSaleDataAnalyse", "全部", "'vw_WholeSalePeihuo'"},
        {"TWholeSaleDataAnalyse", "批发退货单", "' vw_WholeSalePeihuoRetList '"},
        {"TWholeSaleOrderDataAnalyse", "全部", "'vw_WholeSaleOrder'"},
        {"TWholeSaleOrderDataAnalyse", "批发销货订单", "' vw_WholeSalePeihuoAppList '"},
        {"TWholeSaleOrderDataAnalyse", "批发退货订单", "' vw_WholeSalePeihuoRetAppList '"},
        {"TWholeSaleNoticeDataAnalyse", "全部", "'vw_WholeSaleNotice'"},
        {"TWholeSaleNoticeDataAnalyse", "批发销货通知单", "' vw_WholeSalePeihuoNotList '"},
        {"TWholeSaleNoticeDataAnalyse", "批发退货通知单", "' vw_WholeSalePeihuoRetNotList '"},
    };
    auto session = startSession();
    // One wholesaler serves all rows, because only the start of the statement is checked; whether
    // it has documents of each kind does not matter.
    const QString party = wholesaler(*session);
    for (const auto& r : rows) {
        Analysis w(*session, r.form);
        w.pickCustomer(party.toUtf8().constData());
        chooseItem(w.form, u"cxComboBox2", s(r.item));
        w.run();
        // Compares the beginning only, which leaves the period and the other conditions out of
        // this check.
        EXPECT_TRUE(w.sent(kHead).startsWith(kHead + s(r.source))) << r.form << " " << w.sent(kHead).toStdString();
        w.form->close();
    }
    Analysis order(*session, "TWholeSaleNoticeDataAnalyse");
    order.pickCustomer(party.toUtf8().constData());
    // Without dates the state piece comes first, which shows that its own "and" is cut as well:
    // the text starts with " Checked=1".
    order.clearDates();
    chooseItem(order.form, u"cxComboBox1", s("已审核"));
    order.run();
    EXPECT_EQ(order.sent(kHead),
              s(" st_WholeSaleDataAnalyse 'vw_WholeSaleNotice',' Checked=1  and Stop<>1  and  DM1 in (''%1'')',''")
                  .arg(storageOf(*session, party)));
    // The state chosen in cxComboBox1 appears here as "审核", where the sales analysis has "发出" in
    // its title line.
    EXPECT_EQ(order.headerLines().value(2), s("审核：已审核   终止：未终止   单据选择：全部"));
    EXPECT_EQ(order.headerLines().value(3), s("品牌：全部"));
}
