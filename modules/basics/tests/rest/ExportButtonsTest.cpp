/*
 * Clicks the Excel button of several windows, reads the workbook back and compares its first
 * column with the codes selected from the server. The Exports table drives the first test, where
 * one session serves all entries and each window is closed before the next opens. The second test
 * needs a new session per case, because the operator's rights are given when the session is made.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/RecordSet.h"
#include "kv/excel/SheetReader.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DataGrid.h"

#include "FormSession.h"

namespace {

using namespace kvtest::FormSteps;

// A window's list exported by its EXCEL button: the form, the page shown first, the workbook's
// title, and the server's rows the sheet holds (code column first).
struct Export {
    const char* className;
    int page; // of RzPageControl1; -1: the window has no such pages to choose
    const char* title;
    const char* rowsSql;
    const char* firstColumnTitle;
};

// TArea appears twice with different pages, which checks that its one button exports the list of
// the page shown.
const Export Exports[] = {
    {"TArea", 0, "区域类型列表", "select AreaTypeCode from AreaType order by AreaTypeCode", "类别代码"},
    {"TArea", 1, "区域列表", "select QYDM from Area order by QYDM", "区域代码"},
    {"TStorage", -1, "仓库", "select StorageID from StorageList", "仓库代码"},
};

TEST(ExportButtons, TheListOfTheWindowGoesToAWorkbookOfItsTitle)
{
    kvtest::ClientSession session(adminSession());
    session.loadModule(QStringLiteral("BasicsModule"));
    for (const Export& e : Exports) {
        SCOPED_TRACE(std::string(e.className) + " " + e.title);
        kv::Form* form = session.openForm(u8(e.className));
        if (e.page >= 0)
            kv::widgetByName<QTabWidget>(form, u"RzPageControl1")->setCurrentIndex(e.page);
        const QString path = kv::programFile(u8(e.title) + QStringLiteral(".xls"));
        QFile::remove(path);
        ASSERT_TRUE(enabled(form, u"btnExcel"));
        kv::clickButton(form, u"btnExcel");
        ASSERT_TRUE(QFile::exists(path));
        const kv::RecordSet sheet = kv::readSheetTable(path, u8(e.title));
        const QStringList rows = column(session.server(), u8(e.rowsSql));
        // With no rows on the server the comparison below would prove nothing.
        ASSERT_GT(rows.size(), 0);
        EXPECT_EQ(sheet.column(0).name, u8(e.title)); // the header line
        // The title line became the column name, so row 0 holds the headings and the data starts
        // at row 1; two storages would give three rows.
        ASSERT_EQ(sheet.rowCount(), rows.size() + 1);
        EXPECT_EQ(sheet.textAt(0, 0), u8(e.firstColumnTitle));
        QStringList written;
        for (int r = 1; r < sheet.rowCount(); ++r)
            written << sheet.textAt(r, 0).trimmed();
        // Both sides are sorted, so the order of the grid does not matter; the StorageList query
        // names no order either.
        written.sort();
        QStringList expected = rows;
        expected.sort();
        EXPECT_EQ(written, expected);
        QFile::remove(path);
        kv::clickButton(form, u"btnClose");
    }
}

// The export button follows the rights item -008 of the window.
TEST(ExportButtons, AnOperatorWithoutTheExcelItemDoesNotSeeTheButton)
{
    struct Case {
        const char* className;
        const char* prefix;
    };
    for (const Case& c : {Case{"TArea", "103-003"}, Case{"TStorage", "105-004"}}) {
        for (const bool held : {false, true}) {
            SCOPED_TRACE(std::string(c.className) + (held ? " held" : " not held"));
            // Item -006 is held in both runs, so btnLocate shows that rights were applied and only
            // -008 makes the difference. For TArea the second run holds 103-003-006 and
            // 103-003-008.
            QStringList items{u8(c.prefix) + QStringLiteral("-006")};
            if (held)
                items << u8(c.prefix) + QStringLiteral("-008");
            kvtest::ClientSession session(shopOperator(items));
            session.loadModule(QStringLiteral("BasicsModule"));
            kv::Form* form = session.openForm(u8(c.className));
            EXPECT_TRUE(visible(form, u"btnLocate"));
            EXPECT_EQ(visible(form, u"btnExcel"), held);
            kv::clickButton(form, u"btnClose");
        }
    }
}

} // namespace
