/*
 * Tests the sales search window, opened from the settlement window or directly by its class name.
 * SearchSession runs a function inside the modal search and reads the last search statement from
 * the server's call log, so a test can compare the exact SQL, the rows found and what the
 * settlement window does with the bill handed back.
 */
#include <gtest/gtest.h>

#include <QAction>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DataGrid.h"

#include "../SettlementTestText_p.h"
#include "SettlementForm.h"

namespace {

using namespace kvtest::FormSteps;

// Shares the settlement window's session, so a search and its effect on the bill list can be seen
// in one test.
struct SearchSession : SettlementForm {
    SearchSession() : SettlementForm(adminSession(), QStringLiteral("TOperationBalance")) {}
    // The search window driven by drive, then closed as drive leaves it.
    void search(std::function<void(QWidget*)> drive)
    {
        // The function given must itself end the search, by its exit button, a double click on a
        // row or the action N2; otherwise the click below does not return.
        client.dialogs().onModal(QStringLiteral("TBDSearches1"), std::move(drive));
        clickCaption(form, u8("查找"));
    }
    QString lastSearch()
    {
        const QStringList sent = sentTexts(client.server(), QStringLiteral("GetDataFromSrvRdt"));
        // Walks from the newest call to the oldest. The match is case-sensitive, and the search's
        // spelling of the table name sets it apart from the window's own reads. The result is
        // empty when no search was sent.
        for (auto it = sent.crbegin(); it != sent.crend(); ++it)
            if (it->contains(QLatin1String("YeWuJieSuanList")))
                return unquoted(*it);
        return {};
    }
};

// The sales search is one of the module's registered classes, as the shell asks GetForm for it.
TEST(SettlementSearch, TheSalesSearchIsRegistered)
{
    SettlementForm search(adminSession(), QStringLiteral("TBDSearches1"));
    EXPECT_EQ(search.form->caption(), u8("销售结算单据检索"));
    EXPECT_EQ(search.form->objectName(), QStringLiteral("BDSearches1"));
}

TEST(SettlementSearch, AStateAloneMakesTheWhereClauseOfOneEqualsOne)
{
    SearchSession s;
    s.search([&s](QWidget* search) {
        EXPECT_EQ(static_cast<kv::Form*>(search)->caption(), u8("销售结算单据检索"));
        clickCaption(search, u8("审核"));
        clickCaption(search, u8("检索"));
        // "where 1=1" gives the conditions something to attach to with "and"; the search without a
        // state below has no where clause at all.
        EXPECT_EQ(s.lastSearch(),
                  QStringLiteral("select *  from YeWuJieSuanList where 1=1 and  Checked=1  ORDER BY djrq DESC"));
        // Newest first: the checked bills JS00004, JS00002 and JS00001.
        kv::DataGrid* grid = kv::widgetByName<kv::DataGrid>(search, u"DBGridEh1");
        // Three of the four bills, as JS00003 is not checked.
        EXPECT_EQ(grid->rowCount(), 3);
        clickCaption(search, u8("退出"));
    });
    s.search([&s](QWidget* search) {
        clickCaption(search, u8("检索"));
        EXPECT_EQ(s.lastSearch(), QStringLiteral("select *  from YeWuJieSuanList ORDER BY djrq DESC"));
        EXPECT_EQ(kv::widgetByName<kv::DataGrid>(search, u"DBGridEh1")->rowCount(), 4);
        // The kind shows by name.
        kv::DataGrid* grid = kv::widgetByName<kv::DataGrid>(search, u"DBGridEh1");
        // The displayed text is compared, since the field itself holds a code and the grid turns
        // it into the name.
        EXPECT_EQ(grid->cellParams(rowOf(grid, QStringLiteral("DJBH"), QStringLiteral("JS00001")),
                                   grid->columnOfField(QStringLiteral("JSLX")))
                      .text,
                  u8("终端客户"));
        clickCaption(search, u8("退出"));
    });
}

TEST(SettlementSearch, TheNumberIsUpperCasedAndMatchedExactly)
{
    SearchSession s;
    s.search([&s](QWidget* search) {
        typeKeys(search, u"edtDJBH", QStringLiteral("js0000"));
        // The letters are already in upper case in the edit, before the search is pressed.
        EXPECT_EQ(kv::widgetByName<QLineEdit>(search, u"edtDJBH")->text(), QStringLiteral("JS0000"));
        clickCaption(search, u8("检索"));
        EXPECT_EQ(s.lastSearch(),
                  QStringLiteral("select *  from YeWuJieSuanList where 1=1 and  djbh='JS0000'  ORDER BY djrq DESC"));
        // JS0000 is the beginning of all four bill numbers, so 0 rows proves that the number is
        // not matched as a prefix.
        EXPECT_EQ(kv::widgetByName<kv::DataGrid>(search, u"DBGridEh1")->rowCount(), 0);
        // A double-click on an empty result does nothing: the window stays.
        auto* grid = kv::widgetByName<kv::DataGrid>(search, u"DBGridEh1");
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->viewport()->rect().center());
        EXPECT_TRUE(search->isVisible());
        typeKeys(search, u"edtDJBH", QStringLiteral("js00002"));
        clickCaption(search, u8("检索"));
        EXPECT_EQ(kv::widgetByName<kv::DataGrid>(search, u"DBGridEh1")->rowCount(), 1);
        // The double click hands the bill back and closes the search, so no exit click follows.
        doubleClickRow(search, u"DBGridEh1", QStringLiteral("DJBH"), QStringLiteral("JS00002"));
    });
    // The settlement window now lists the found bill alone, until a refresh brings back all four.
    EXPECT_EQ(s.grid(u"DBGridEh1")->rowCount(), 1);
    EXPECT_EQ(s.header("DJBH"), QStringLiteral("JS00002"));
    // 全部记录 hands back no number: the list stays.
    s.search([](QWidget* search) {
        clickCaption(search, u8("检索"));
        search->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    });
    EXPECT_EQ(s.grid(u"DBGridEh1")->rowCount(), 1);
    // Refresh returns to the normal list and keeps the bill.
    clickCaption(s.form, u8("刷新"));
    EXPECT_EQ(s.grid(u"DBGridEh1")->rowCount(), 4);
    EXPECT_EQ(s.header("DJBH"), QStringLiteral("JS00002"));
}

TEST(SettlementSearch, ADateThatIsNoneIsRefusedAndSendsNothing)
{
    SearchSession s;
    s.search([&s](QWidget* search) {
        // Neither month 13 nor day 45 exists, so the text cannot become a date.
        typeKeys(search, u"dtFrom", QStringLiteral("2026-13-45"));
        s.client.dialogs().answer(kv::mrOk, u8("远程数据连接错误！"));
        clickCaption(search, u8("检索"));
        // An empty result means that the refused date stopped the search before any statement was
        // sent.
        EXPECT_TRUE(s.lastSearch().isEmpty());
        clickCaption(search, u8("退出"));
    });
}

} // namespace
