/*
 * Drives the two yearly target lists through a test client and compares what the windows show with
 * rows read by SQL from the same session. Every test builds its own Session, opens a list by class
 * name or from the menu, and reads the grid through column and joined, whose output has the same
 * shape as s.rows. The dialog tests go through editA01, which picks a year, double-clicks customer
 * A01 and hands the modal dialog to a callback. Dialog answers and callbacks must be registered
 * before the click that needs them, because that click blocks while the dialog is open.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/kvMain.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "../system/SystemFixture.h"
#include "TargetTesting.h"

namespace {

using systemtest::Session;
using targettest::text;
using targettest::thisYear;
using targettest::type;

QStringList pickerItems(QComboBox* picker)
{
    QStringList items;
    for (int i = 0; i < picker->count(); ++i)
        items << picker->itemText(i);
    return items;
}

// Reads the column by field name, so moving a column does not disturb the tests. The grid's row
// order is kept, which lets callers check sorting as well as content.
QStringList column(const kv::DataGrid* grid, const QString& field)
{
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row)
        texts << grid->cellText(row, grid->columnOfField(field)).trimmed();
    return texts;
}

// Matches the text of s.rows, which separates rows with a semicolon; an empty list gives an empty
// string, the same as a query without rows.
std::string joined(const QStringList& texts) { return texts.join(u';').toStdString(); }

// Searches depth first: an action is compared before its submenu is entered, and the first match
// wins. The text must match exactly, so an ampersand marking a mnemonic would count as a
// difference. Returns null when no level holds the text.
QAction* menuAction(const QList<QAction*>& actions, const QString& text)
{
    for (QAction* a : actions) {
        if (a->text() == text)
            return a;
        if (a->menu())
            if (QAction* found = menuAction(a->menu()->actions(), text))
                return found;
    }
    return nullptr;
}

// The administrator's menu offers both lists; each item opens its list from the module.
TEST(SaleIndexLists, OpenFromTheMenu)
{
    struct Case {
        const char* item;
        const char* formName;
    };
    const Case cases[] = {{"经销商指标管理", "FrmCustomerSaleIndex"}, {"经销商销售指标管理", "CustomerSaleIndex"}};
    Session s;
    // The program folder holds the module as the shell finds it there (linked: the library loaded).
    ASSERT_TRUE(QFile::link(kvtest::TestServer::binFolder() + QStringLiteral("/BasicsModule.so"),
                            s.client.folder().filePath(QStringLiteral("BasicsModule.so"))));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        QAction* item = menuAction(s.client.mainForm().MainMenu1->actions(), QString::fromUtf8(c.item));
        ASSERT_NE(item, nullptr);
        item->trigger();
        QStringList open;
        // Name and caption are joined into one string, so a window with the right name but the
        // other list's caption does not pass. The windows of earlier cases are not closed here,
        // hence the test for membership instead of equality.
        for (const kv::Form* form : s.client.mdiChildren())
            open << form->objectName() + u'/' + form->caption();
        EXPECT_TRUE(open.contains(QString::fromUtf8(c.formName) + u'/' + QString::fromUtf8(c.item))) << joined(open);
    }
}

// Both lists: the caption, the grid's columns, the year picker from nine years back to five ahead
// on the current year, and the rows of that year.
TEST(SaleIndexLists, ShowTheTargetsOfTheCurrentYear)
{
    struct Case {
        const char* className;
        const char* caption;
        const char* codes; // the customers listed, in order
    };
    const QString year = thisYear();
    // The two lists differ in which customers they show: the first expects everyone in
    // CustomerList, the second just those with a CustomerSaleIndex row for the year. The first
    // query has no %1, so the later replacement leaves it unchanged.
    const Case cases[] = {
        {"TFrmCustomerSaleIndex", "经销商指标管理", "select CustomerID from CustomerList order by CustomerID"},
        {"TCustomerSaleIndex", "经销商销售指标管理",
         "select CustomerID from CustomerSaleIndex where YearId = '%1' order by CustomerID"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        Session s;
        kv::Form* list = s.client.openForm(QString::fromUtf8(c.className));
        EXPECT_EQ(list->caption(), QString::fromUtf8(c.caption));
        auto* picker = kv::widgetByName<QComboBox>(list, u"ComboBox1");
        QStringList years;
        // With 2025 as the current year this builds 2016 to 2030, fifteen entries in ascending
        // order; the picker must hold exactly these.
        for (int y = year.toInt() - 9; y <= year.toInt() + 5; ++y)
            years << QString::number(y);
        EXPECT_EQ(pickerItems(picker), years);
        EXPECT_EQ(picker->currentText(), year);
        auto* grid = kv::widgetByName<kv::DataGrid>(list, u"DBGridEh1");
        QStringList titles;
        // Fifteen titles are two for the customer, twelve for the months and one for the year.
        for (int i = 0; i < 15; ++i)
            titles << grid->columnTitle(i).trimmed();
        EXPECT_EQ(titles.join(u','),
                  QStringLiteral("经销商代码,经销商名称,一月指标,二月指标,三月指标,四月指标,五月指标,"
                                 "六月指标,七月指标,八月指标,九月指标,十月指标,十一月指标,十二月指标,年指标"));
        EXPECT_EQ(joined(column(grid, QStringLiteral("CustomerID"))),
                  s.rows(QString::fromUtf8(c.codes).replace(QStringLiteral("%1"), year)));
        // The cell checks below need a row index, and rowOf gives -1 when A01 is not listed. The
        // test data must therefore hold A01 with a row for the current year.
        const int a01 = targettest::rowOf(grid, QStringLiteral("CustomerID"), QStringLiteral("A01"));
        ASSERT_GE(a01, 0);
        EXPECT_EQ(
            grid->cellText(a01, grid->columnOfField(QStringLiteral("SepSaleINdex"))).trimmed().toStdString(),
            s.rows(QStringLiteral("select SepSaleINdex from CustomerSaleIndex where CustomerID='A01' and YearId='%1'")
                       .arg(year)));
        EXPECT_EQ(grid->cellText(a01, grid->columnOfField(QStringLiteral("CustomerName"))).trimmed().toStdString(),
                  s.rows(QStringLiteral("select CustomerName from CustomerList where CustomerID='A01'")));
    }
}

// The second generation reloads on every text of the picker: another year, or no year at all,
// lists every customer with empty targets.
TEST(FrmCustomerSaleIndex, ThePickerReloadsTheList)
{
    Session s;
    kv::Form* list = s.client.openForm(QStringLiteral("TFrmCustomerSaleIndex"));
    auto* grid = kv::widgetByName<kv::DataGrid>(list, u"DBGridEh1");
    const std::string customers = s.rows(QStringLiteral("select CustomerID from CustomerList order by CustomerID"));
    const QString year = thisYear();
    // The current year comes last, so the test also shows that the targets return after two empty
    // reloads. With 2025 as the current year, "2026" and "no year" must leave every total empty,
    // while "2025" must show at least one.
    for (const QString& picked : {QString::number(year.toInt() + 1), QStringLiteral("no year"), year}) {
        SCOPED_TRACE(picked.toStdString());
        kv::setEditText(list, u"ComboBox1", picked);
        EXPECT_EQ(joined(column(grid, QStringLiteral("CustomerID"))), customers);
        const QStringList totals = column(grid, QStringLiteral("YearSaleIndex"));
        // Joining all totals without a separator gives an empty string just when every cell is
        // empty, so a single comparison covers both outcomes.
        EXPECT_EQ(totals.join(QString()).isEmpty(), picked != year) << joined(totals);
    }
}

// The export writes the list with the year heading into the chosen file.
TEST(FrmCustomerSaleIndex, ExportsTheListToExcel)
{
    Session s;
    QTemporaryDir dir;
    kv::Form* list = s.client.openForm(QStringLiteral("TFrmCustomerSaleIndex"));
    // The file name and the message answer are set up before the click, since the export asks for
    // them while the click is still being handled.
    s.client.dialogs().answerFile(dir.filePath(QStringLiteral("targets.xls")));
    s.client.dialogs().allowMessages(kv::mrOk);
    kv::clickButton(list, u"RzBitBtn1");
    // The temporary directory starts out empty, so a file found in it comes from the export.
    EXPECT_FALSE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// Opens the first-generation list, double-clicks A01 with the picker on the given year and drives
// the dialog.
void editA01(Session& s, const QString& year, std::function<void(QWidget*)> drive)
{
    kv::Form* list = s.client.openForm(QStringLiteral("TCustomerSaleIndex"));
    auto* grid = kv::widgetByName<kv::DataGrid>(list, u"DBGridEh1");
    // Taken before the picker changes, so the comparison after setEditText shows that this list
    // does not reload with the year.
    const std::string rowsOfThisYear = joined(column(grid, QStringLiteral("CustomerID")));
    kv::setEditText(list, u"ComboBox1", year);
    EXPECT_EQ(joined(column(grid, QStringLiteral("CustomerID"))), rowsOfThisYear);
    const int a01 = targettest::rowOf(grid, QStringLiteral("CustomerID"), QStringLiteral("A01"));
    // A failed ASSERT leaves this helper only; the calling test goes on with its next statement.
    ASSERT_GE(a01, 0);
    // The callback has to be in place before the double-click opens the dialog. It must also end
    // the dialog, by button or by a successful save, or the modal call does not return.
    s.client.dialogs().onModal(QStringLiteral("TCustSaleIndexEdit"), std::move(drive));
    targettest::doubleClickRow(grid, a01);
    // A callback that never ran would skip its expectations silently; an unused script entry makes
    // that visible.
    EXPECT_EQ(s.client.dialogs().unusedCount(), 0);
}

// The fields come back in the order year, March, January. The isnull turns a missing January
// target into the word NULL, which keeps it apart from an empty text. Without a row for the year
// the result is empty.
QString targetsOf(const QString& year)
{
    return QStringLiteral("select YearSaleIndex, MarSaleIndex, isnull(JanSaleIndex, 'NULL') from CustomerSaleIndex "
                          "where CustomerID='A01' and YearId='%1'")
        .arg(year);
}

// The first generation keeps the grid on the current year; the picker names the year a double-click
// edits: the dialog shows the stored row, or a new one.
TEST(CustomerSaleIndex, EditsThePickedYearOfTheCurrentCustomer)
{
    Session s;
    const QString year = thisYear();
    editA01(s, year, [&](QWidget* dlg) {
        EXPECT_EQ(text(dlg, u"Edit2"), QStringLiteral("A01"));
        EXPECT_EQ(text(dlg, u"Edit3").toStdString(),
                  s.rows(QStringLiteral("select CustomerName from CustomerList where CustomerID='A01'")));
        EXPECT_EQ(text(dlg, u"Edit4"), year);
        EXPECT_EQ(
            text(dlg, u"YearSaleIndex").toStdString(),
            s.rows(QStringLiteral("select YearSaleIndex from CustomerSaleIndex where CustomerID='A01' and YearId='%1'")
                       .arg(year)));
        kv::clickButton(dlg, u"BitBtn2");
    });
    // Assumes the test data has no A01 row for next year, so the dialog has to offer a new one
    // with empty targets.
    const QString next = QString::number(year.toInt() + 1);
    editA01(s, next, [&](QWidget* dlg) {
        EXPECT_EQ(text(dlg, u"Edit4"), next);
        EXPECT_EQ(text(dlg, u"JanSaleIndex"), QString());
        EXPECT_EQ(text(dlg, u"YearSaleIndex"), QString());
        kv::clickButton(dlg, u"BitBtn2");
    });
    // Cancelling the new row must leave nothing behind in the table.
    EXPECT_EQ(s.rows(targetsOf(next)), "");
}

// A save that does not get through keeps the dialog open on what was typed.
TEST(CustomerSaleIndex, ARefusedSaveStaysOpenOnTheTypedTargets)
{
    const QString next = QString::number(thisYear().toInt() + 1);
    // The trigger aborts inserts for next year alone, so the rest of the session's data is
    // unaffected and the failure hits exactly the row typed below.
    Session s({QStringLiteral("CREATE TRIGGER refuse_it BEFORE INSERT ON CustomerSaleIndex WHEN NEW.YearId = '%1' "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                   .arg(next)});
    editA01(s, next, [&](QWidget* dlg) {
        type(dlg, u"YearSaleIndex", QStringLiteral("999"));
        type(dlg, u"MarSaleIndex", QStringLiteral("7"));
        // The answer is queued before BitBtn1 is clicked, because the refusal message appears
        // during that click.
        s.client.dialogs().answer(kv::mrOk);
        kv::clickButton(dlg, u"BitBtn1");
        // A refused change packet, or a server without the packet method.
        EXPECT_TRUE(QStringList({QStringLiteral("代码重复，记录更新失败！"), QStringLiteral("远程服务器连接错误！")})
                        .contains(s.client.dialogs().lastText()))
            << s.client.dialogs().lastText().toStdString();
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(text(dlg, u"YearSaleIndex"), QStringLiteral("999"));
        EXPECT_EQ(text(dlg, u"MarSaleIndex"), QStringLiteral("7"));
        // The dialog is still open after the refusal, so it has to be cancelled for editA01 to
        // return.
        kv::clickButton(dlg, u"BitBtn2");
    });
    EXPECT_EQ(s.rows(targetsOf(next)), "");
}

// The typed row reaches the server as a change packet; the dialog closes once it is stored.
TEST(CustomerSaleIndex, StoresTheTypedRow)
{
    Session s;
    const QString next = QString::number(thisYear().toInt() + 1);
    // Set to false from inside the callback and read after editA01, because the skip has to be
    // issued from the test body to end the test.
    bool served = true;
    editA01(s, next, [&](QWidget* dlg) {
        type(dlg, u"YearSaleIndex", QStringLiteral("999"));
        type(dlg, u"MarSaleIndex", QStringLiteral("7"));
        // Messages are allowed so that an unexpected one does not block the run; the check on
        // texts() after the dialog shows whether there were any.
        s.client.dialogs().allowMessages(kv::mrOk);
        kv::clickButton(dlg, u"BitBtn1");
        for (const kvtest::LoggedCall& c : kvtest::loggedCalls(s.client.server()))
            if (c.method == QLatin1String("ApplyUpdateMaster")
                && c.outcome.contains(QLatin1String("is not implemented")))
                served = false;
        // Without the packet method the save fails and the dialog stays open, so it is cancelled
        // here.
        if (!served)
            kv::clickButton(dlg, u"BitBtn2");
    });
    if (!served)
        GTEST_SKIP() << "the reference server does not serve ApplyUpdateMaster";
    EXPECT_EQ(s.client.dialogs().texts(), QStringList());
    // 999 and 7 are the typed year and March targets; January was never typed and must be stored
    // as null, not as zero or empty text.
    EXPECT_EQ(s.rows(targetsOf(next)), "999|7|NULL");
    // The logged call must name the table together with its two key fields, customer and year.
    EXPECT_NE(s.calls("ApplyUpdateMaster").find("CustomerSaleIndex,CustomerID,yearID"), std::string::npos)
        << s.calls("ApplyUpdateMaster");
}

} // namespace
