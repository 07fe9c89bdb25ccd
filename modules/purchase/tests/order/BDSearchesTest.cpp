/*
 * Runs the search window end to end against a test server: a document form's button opens it,
 * RzBitBtn1 sends a select built from its inputs, and the action N2 hands the numbers found back
 * to the form, which reloads its list by them. Each step is checked twice where possible, by the
 * exact statement the server received and by the rows the grids then show. Inputs stay in the
 * window between searches, so later steps in a test build on the conditions set earlier.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QRadioButton>

#include "kv/rtl/MainWindow.h"
#include "kv/shell/kvMain.h"
#include "kv/testsupport/DatabaseFile.h"

#include "PurchaseSteps.h"

namespace {

using namespace purchasesteps;

// The base text of a purchase form's search: its header table in the operator's warehouses.
QString searchBase(const char* table, const QString& user)
{
    // Expected statements are this text plus their conditions, so its blanks, the leading one
    // included, have to match what is sent character for character.
    return QStringLiteral(" select * from %1 WHERE ").arg(s(table)) + scope(user);
}

kv::Form* searchWindow()
{
    // A minimized window is not hidden in Qt's sense, so it is still found after a hand-back; a
    // closed one awaiting deletion is passed over.
    for (kv::Form* form : kv::Form::forms())
        if (form->objectName() == u"BDSearches" && !form->isHidden())
            return form;
    return nullptr;
}

kv::Form* openSearch(kv::Form* form)
{
    // The result may be null when no window came up, hence the ASSERT_NE in callers that go on to
    // use it.
    kv::clickButton(form, u"ToolButton3");
    return searchWindow();
}

QString ownNumbers(kv::DataGrid* g, const char* prefix)
{
    // Rows of other documents are left out, so the tests depend only on numbers they know; the
    // grid's order is kept, so one joined text checks both the members and their order.
    QStringList own;
    for (const QString& n : gridColumn(g, QStringLiteral("DJBH")))
        if (n.startsWith(s(prefix)))
            own << n;
    return own.join(u',');
}

} // namespace

// The order's search window: the kind's inputs, a number with a quote arriving doubled, an empty
// start date finding every order up to the end date, "全部记录" reloading the form's list with the
// orders found; the amounts hidden by the ListLimit row "01301".
TEST(BDSearches, FindsOrdersAndHandsThemBack)
{
    // The window starts with a range of one month, at most 31 days, so an order 40 days old is
    // outside it: CDG0299004 is missing from the first list and appears once the start date is
    // cleared.
    const QString earlier = QDate::currentDate().addDays(-40).toString(Qt::ISODate);
    auto session =
        startSession(QStringLiteral("ADMIN"),
                     {QStringLiteral("UPDATE PurchaseOrder SET DJRQ = '%1' WHERE DJBH = 'CDG0299004'").arg(earlier)});
    session->loadModule(QStringLiteral("PurchaseModule"));
    kv::Form* orders = session->openForm(QStringLiteral("TStockOrderForm"));
    kv::Form* search = openSearch(orders);
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->caption(), s("单据查找"));
    EXPECT_TRUE(search->isMaximized());
    EXPECT_FALSE(kv::widgetByName<QLineEdit>(search, u"cxTextEdit3")->isEnabled());
    EXPECT_FALSE(kv::widgetByName<QLineEdit>(search, u"cxTextEdit4")->isEnabled());
    for (const char16_t* shown : {u"cxRadioGroup1", u"cxRadioGroup2"})
        EXPECT_FALSE(kv::widgetByName<QGroupBox>(search, shown)->isHidden());
    for (const char16_t* hidden : {u"cxRadioGroup3", u"cxRadioGroup4"})
        EXPECT_TRUE(kv::widgetByName<QGroupBox>(search, hidden)->isHidden());
    const QString from = kv::editText(search, u"cxDateEdit1");
    const QString to = kv::editText(search, u"cxDateEdit2");
    EXPECT_EQ(to, QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(from, QDate::currentDate().addMonths(-1).toString(Qt::ISODate));
    const QString base = searchBase("PurchaseOrder", QStringLiteral("ADMIN"));
    const QString order = QStringLiteral(" order by DJRQ DESC,DJBH DESC");
    kv::DataGrid* found = grid(search, u"DBGridEh1");

    kv::setEditText(search, u"cxTextEdit1", QStringLiteral("CD'X"));
    kv::clickButton(search, u"RzBitBtn1");
    EXPECT_EQ(lastSent(session->server(), base),
              base + QStringLiteral(" and  djbh='CD''X'  and djrq>='%1' and djrq<='%2' ").arg(from, to) + order);
    EXPECT_EQ(found->rowCount(), 0);

    // The number has to be emptied first, or it would go on narrowing the search to CD'X.
    kv::setEditText(search, u"cxTextEdit1", QString());
    kv::clickButton(search, u"RzBitBtn1");
    EXPECT_EQ(ownNumbers(found, "CDG0299"), QStringLiteral("CDG0299001,CDG0299002,CDG0299003"));
    // Without a start date only the djrq>= condition drops out. CDG0299004, the oldest, comes last
    // because the newest dates lead.
    kv::setEditText(search, u"cxDateEdit1", QString());
    kv::clickButton(search, u"RzBitBtn1");
    EXPECT_EQ(lastSent(session->server(), base), base + QStringLiteral(" and  djrq<='%1' ").arg(to) + order);
    EXPECT_EQ(ownNumbers(found, "CDG0299"), QStringLiteral("CDG0299001,CDG0299002,CDG0299003,CDG0299004"));
    // Compares the whole grid, not just the CDG0299 numbers. The reference query has no warehouse
    // scope, so equality also shows that ADMIN's scope leaves out no order up to that date.
    EXPECT_EQ(gridColumn(found, QStringLiteral("DJBH")),
              column(session->server(), QStringLiteral("select DJBH from PurchaseOrder where DJRQ <= '%1 23:59:59' "
                                                       "order by DJRQ desc, DJBH desc")
                                            .arg(to)));

    // 未审核 of the 审核 group.
    kv::widgetByName<QGroupBox>(search, u"cxRadioGroup1")->findChildren<QRadioButton*>().at(1)->click();
    kv::clickButton(search, u"RzBitBtn1");
    // A null Checked counts as unchecked. CDG0299002 and CDG0299003 drop out, and the old
    // CDG0299004 stays because the start date is still empty.
    EXPECT_EQ(lastSent(session->server(), base),
              base + QStringLiteral(" and  djrq<='%1'  and  (Checked=0 or Checked is null)").arg(to) + order);
    EXPECT_EQ(ownNumbers(found, "CDG0299"), QStringLiteral("CDG0299001,CDG0299004"));

    // This is the main form's own list, changed in place. An existing 01301 row is edited and only
    // a missing one appended, so the code does not get a second row.
    kv::DataSet* limits = &session->mainForm().listLimit();
    ASSERT_TRUE(limits->isActive());
    if (limits->locate(QStringLiteral("CDID"), QStringLiteral("01301")))
        limits->edit();
    else {
        limits->append();
        limits->fieldByName(u"CDID").setString(QStringLiteral("01301"));
    }
    limits->fieldByName(u"Show").setString(QStringLiteral("0"));
    limits->post();
    // The columns are looked at after a fresh search made with the changed row; SL, a quantity,
    // has to stay visible.
    kv::clickButton(search, u"RzBitBtn1");
    for (const char* amount : {"JE", "BZJE"})
        EXPECT_FALSE(found->column(found->columnOfField(s(amount))).visible) << amount;
    EXPECT_TRUE(found->column(found->columnOfField(QStringLiteral("SL"))).visible);

    // The hand-back lists every number in the grid, in grid order, while the form's list is sorted
    // by DJBH alone. The unchecked filter therefore carries over: only CDG0299001 and CDG0299004
    // of the known orders arrive.
    search->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    EXPECT_EQ(lastSent(session->server(), base),
              base + QStringLiteral(" and  djbh in (") + QStringLiteral("'")
                  + gridColumn(found, QStringLiteral("DJBH")).join(QStringLiteral("','"))
                  + QStringLiteral("') Order by DJBH"));
    EXPECT_EQ(ownNumbers(grid(orders, u"DBGridEh1"), "CDG0299"), QStringLiteral("CDG0299001,CDG0299004"));
    // The form's list opened from outside loads its current order's lines.
    kv::DataSet* header = dataSet(orders, "CDS_main");
    // The count comes straight from the server, so lines left from another order would show up as
    // a difference.
    EXPECT_EQ(column(session->server(), QStringLiteral("select count(*) from PurchaseOrderMX where DJBH = '%1'")
                                            .arg(header->fieldByName(u"DJBH").asString().trimmed())),
              QStringList{QString::number(dataSet(orders, "CDS_delta")->recordCount())});
    // Moving the header to another order has to bring that order's lines along.
    ASSERT_TRUE(header->locate(QStringLiteral("DJBH"), QStringLiteral("CDG0299004")));
    EXPECT_EQ(field(orders, "CDS_delta", u"DJBH"), QStringLiteral("CDG0299004"));
    EXPECT_TRUE(search->isMinimized());
    EXPECT_EQ(searchWindow(), search);
}

// Numbers with quotes, ASCII or not, hand back with each quote doubled and reach the form's list.
TEST(BDSearches, HandsBackNumbersWithQuotes)
{
    // The numbers are passed in already escaped for SQL: CDQ''1 is stored as CDQ'1, and CDQ''''2''
    // as CDQ''2'.
    const QString insert = QStringLiteral(
        "INSERT INTO PurchaseOrder (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, "
        "Stop, NoticeEnd) VALUES ('%1', '%2', '01', 'G99', 'CK01', 'InPrice1', 0, 0, 0, 'ADMIN', '%2', '0', '0', "
        "'0', '0')");
    const QString today = QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
    auto session = startSession(QStringLiteral("ADMIN"), {insert.arg(QStringLiteral("CDQ''1"), today),
                                                          insert.arg(QStringLiteral("CDQ''''2''"), today),
                                                          insert.arg(QStringLiteral("CDQ''中3"), today)});
    session->loadModule(QStringLiteral("PurchaseModule"));
    kv::Form* orders = session->openForm(QStringLiteral("TStockOrderForm"));
    kv::Form* search = openSearch(orders);
    ASSERT_NE(search, nullptr);
    kv::clickButton(search, u"RzBitBtn1");
    kv::DataGrid* found = grid(search, u"DBGridEh1");
    // All three share today's date, so DJBH descending decides the order; the form's list at the
    // end shows them ascending, the exact reverse.
    EXPECT_EQ(ownNumbers(found, "CDQ"), QStringLiteral("CDQ'中3,CDQ'1,CDQ''2'"));
    QStringList quoted;
    // The loop takes a copy because replace() changes the string in place.
    for (QString number : gridColumn(found, QStringLiteral("DJBH")))
        quoted << u'\'' + number.replace(u'\'', QStringLiteral("''")) + u'\'';

    search->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    const QString sent = lastSent(session->server(), searchBase("PurchaseOrder", QStringLiteral("ADMIN")));
    EXPECT_TRUE(
        sent.endsWith(QStringLiteral(" and  djbh in (") + quoted.join(u',') + QStringLiteral(") Order by DJBH")))
        << sent.toStdString();
    // Spelled out by hand, so the check does not rest on the doubling done above: CDQ''2' has
    // three quotes, which become six, plus the two enclosing ones.
    for (const char* number : {"'CDQ''1'", "'CDQ''''2'''", "'CDQ''中3'"})
        EXPECT_TRUE(sent.contains(s(number))) << number;
    EXPECT_EQ(ownNumbers(grid(orders, u"DBGridEh1"), "CDQ"), QStringLiteral("CDQ''2',CDQ'1,CDQ'中3"));
}

// Nothing chosen, a failed hand-back and a second form: "请选择需要检索的记录！" and a failure leave
// the window open; the return application's "查找" closes the order's window and opens its own kind.
TEST(BDSearches, RefusalsFailuresAndASecondFormKeepOrCloseTheWindow)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    session->loadModule(QStringLiteral("PurchaseModule"));
    kv::Form* orders = session->openForm(QStringLiteral("TStockOrderForm"));
    kv::Form* search = openSearch(orders);
    ASSERT_NE(search, nullptr);
    // No order has this number, so the grid is empty when N2 is triggered.
    kv::setEditText(search, u"cxTextEdit1", QStringLiteral("NONE"));
    kv::clickButton(search, u"RzBitBtn1");
    // The answer is set up before the trigger, which brings up the message.
    session->dialogs().answer(kv::mrOk, s("请选择需要检索的记录！"));
    search->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    EXPECT_EQ(session->dialogs().lastText(), s("请选择需要检索的记录！"));
    EXPECT_FALSE(search->isMinimized());

    // A QPointer turns null when its window is deleted, so the old window can be asked about
    // safely after the second form's search has replaced it.
    const QPointer<kv::Form> first = search;
    kv::Form* applications = session->openForm(QStringLiteral("TPurchaseRetAppList"));
    kv::Form* second = openSearch(applications);
    // deleteLater() only posts an event; sending it here lets a pending deletion happen without
    // returning to an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull() || first->isHidden());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.data());
    kv::clickButton(second, u"RzBitBtn1");
    EXPECT_TRUE(lastSent(session->server(), QStringLiteral(" select * from PurchaseRetAppList"))
                    .startsWith(searchBase("PurchaseRetAppList", QStringLiteral("ADMIN"))));

    // The owner's close closes its window.
    applications->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(searchWindow(), nullptr);
    // The server gone: the hand-back says so and the window stays; a search keeps the grid's rows.
    kv::Form* third = openSearch(orders);
    // The orders form is still open and can search again. One row is fetched while the server
    // runs, giving the hand-back a number to send and the later failed search a row to keep.
    ASSERT_NE(third, nullptr);
    kv::setEditText(third, u"cxTextEdit1", QStringLiteral("CDG0299002"));
    kv::clickButton(third, u"RzBitBtn1");
    ASSERT_EQ(grid(third, u"DBGridEh1")->rowCount(), 1);
    // Taken before the server stops, to show that the failed hand-back leaves the form's list as
    // it was.
    const QStringList listed = gridColumn(grid(orders, u"DBGridEh1"), QStringLiteral("DJBH"));
    session->server().stop();
    session->dialogs().allowMessages(kv::mrOk);
    third->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    EXPECT_TRUE(session->dialogs().texts().contains(s("远程数据连接错误！")))
        << session->dialogs().texts().join(u' ').toStdString();
    EXPECT_FALSE(third->isMinimized());
    EXPECT_EQ(gridColumn(grid(orders, u"DBGridEh1"), QStringLiteral("DJBH")), listed);
    // The count so far is the baseline, since the hand-back has already reported the error; the
    // failed search has to add exactly one more.
    const int failures = int(session->dialogs().texts().count(s("远程数据连接错误！")));
    kv::clickButton(third, u"RzBitBtn1");
    EXPECT_EQ(session->dialogs().texts().count(s("远程数据连接错误！")), failures + 1);
    EXPECT_EQ(grid(third, u"DBGridEh1")->rowCount(), 1);
}
