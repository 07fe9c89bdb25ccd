#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/excel/DesktopOpen.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/excel/Workbook.h"
#include "kv/excel/Worksheet.h"
#include "kv/framework/ExcelDataImportUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

namespace {

QString fixture(const char* name)
{
    return QDir(kvtest::TestServer::sourceFolder())
        .filePath(QStringLiteral("platform/excel/tests/fixtures/") + QString::fromUtf8(name));
}

QStringList titles(const kv::DataGrid& grid)
{
    QStringList list;
    for (int i = 0; i < grid.columnCount(); ++i)
        list.append(grid.columnTitle(i));
    return list;
}

QString row(const kv::DataGrid& grid, int r)
{
    QStringList cells;
    for (int i = 0; i < grid.columnCount(); ++i)
        cells.append(grid.cellText(r, i));
    return cells.join(u'|');
}

QByteArray scratchBytes()
{
    QFile file(TExcelDataImport::scratchFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Chooses the workbook in the file dialog and presses "导入Excel数据".
void import(kvtest::ClientSession& session, TExcelDataImport& dialog, const QString& path)
{
    session.dialogs().answerFile(path);
    kv::clickButton(&dialog, u"RzBitBtn1");
}

// Shows the dialog modally and presses "加载当前数据": the modal result the caller gets.
kv::ModalResult loadCurrent(kvtest::ClientSession& session, TExcelDataImport& dialog)
{
    dialog.hide();
    session.dialogs().onModal(QStringLiteral("TExcelDataImport"),
                              [](QWidget* dlg) { kv::clickButton(dlg, u"RzBitBtn2"); });
    return dialog.showModal();
}

const QStringList LinesTitles{QStringLiteral("仓库"),      QStringLiteral("类别"),      QStringLiteral("商品代码"),
                              QStringLiteral("颜色"),      QStringLiteral("单价"),      QStringLiteral("尺码|S|39"),
                              QStringLiteral("尺码|M|40"), QStringLiteral("尺码|L|41"), QStringLiteral("尺码|XL|_"),
                              QStringLiteral("数量"),      QStringLiteral("金额")};

// Both kinds of workbook import into the scratch file and the grid: the rows with a product code,
// the size names of the demo company in the quantity columns' titles; the caller then reads the
// rows by field position.
TEST(ExcelDataImport, ImportsTheRowsWithAProductCode)
{
    kvtest::ClientSession session;
    QWidget owner;
    TExcelDataImport dialog(&owner);
    EXPECT_EQ(dialog.caption(), QStringLiteral("Excel数据导入界面"));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Excel数据导入界面"));
    EXPECT_TRUE(dialog.isWindow());
    EXPECT_EQ(dialog.size(), QSize(940, 500));
    for (const char* name : {"lines.xls", "lines.xlsx"}) {
        SCOPED_TRACE(name);
        dialog.show();
        import(session, dialog, fixture(name));
        EXPECT_TRUE(session.dialogs().texts().isEmpty()) << session.dialogs().lastText().toStdString();
        const kv::DataGrid& grid = *dialog.DBGridEh1;
        EXPECT_EQ(titles(grid), LinesTitles);
        EXPECT_EQ(grid.column(4).width, 80);
        EXPECT_EQ(grid.column(5).width, 25);
        EXPECT_EQ(grid.column(10).width, 80);
        EXPECT_TRUE(grid.titleButtons());
        EXPECT_EQ(grid.footerRowCount(), 0);
        ASSERT_EQ(grid.rowCount(), 3);
        EXPECT_EQ(row(grid, 0), QStringLiteral("总仓|上衣|1001|01|199.5|2||3|1|6|1197"));
        EXPECT_EQ(row(grid, 1), QStringLiteral("总仓|上衣|A002|02|88||5|||5|440"));
        EXPECT_EQ(row(grid, 2), QStringLiteral("门店一|裤子|1003|01|0.25|10|0|2||12|3"));

        // The scratch file, as the cache tables are read back.
        const kv::RecordSet saved = kv::loadRecordSet(TExcelDataImport::scratchFile());
        ASSERT_EQ(saved.rowCount(), 3);
        EXPECT_EQ(saved.column(2).name, QStringLiteral("商品代码"));
        EXPECT_TRUE(kv::isTextType(saved.column(2).type));
        EXPECT_EQ(saved.column(4).type, kv::FieldType::Float);
        EXPECT_EQ(saved.textAt(1, 2), QStringLiteral("A002"));

        ASSERT_EQ(loadCurrent(session, dialog), kv::mrOk);
        kv::DataSet& data = *dialog.ADO_ExcelData;
        data.first();
        EXPECT_EQ(data.field(2).asString(), QStringLiteral("1001"));
        EXPECT_EQ(data.field(3).asString(), QStringLiteral("01"));
        EXPECT_EQ(data.field(5).asFloat(), 2); // size position 1
        EXPECT_TRUE(data.field(6).isNull());   // position 2 left blank
        EXPECT_EQ(data.field(8).asFloat(), 1); // position 4
        data.last();
        EXPECT_EQ(data.field(4).asFloat(), 0.25);
    }
}

// A workbook that cannot be read reports why; the last import stays in the scratch file and the grid.
TEST(ExcelDataImport, AFailedImportKeepsTheLastOne)
{
    kvtest::ClientSession session;
    TExcelDataImport dialog;
    dialog.show();
    import(session, dialog, fixture("lines.xlsx"));
    const QByteArray before = scratchBytes();
    ASSERT_FALSE(before.isEmpty());
    const QString text = QDir(session.folder().path()).filePath(QStringLiteral("text.xls"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("商品代码,颜色\n");
    }
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {fixture("nosheet1.xls"), QStringLiteral("the workbook has no sheet named Sheet1")},
        {fixture("nosheet1.xlsx"), QStringLiteral("the workbook has no sheet named Sheet1")},
        {fixture("empty.xls"),
         QStringLiteral("The sheet Sheet1 of %1 has fewer than three columns").arg(fixture("empty.xls"))},
        {fixture("narrow.xlsx"), QString()}, // four columns: imported, then the size columns stop the rebuild
        {text, QStringLiteral("not an Excel workbook")},
        {fixture("missing.xls"), QStringLiteral("no such file")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        if (c.message.isEmpty()) {
            session.dialogs().answer(kv::mrOk, QStringLiteral("Field index 4 out of range"));
            import(session, dialog, c.path);
            // Columns made so far stay; the grid follows the data set again.
            EXPECT_EQ(titles(*dialog.DBGridEh1), LinesTitles.mid(0, 4));
            EXPECT_FALSE(dialog.ADO_ExcelData->controlsDisabled());
            EXPECT_EQ(dialog.DBGridEh1->rowCount(), 3);
            EXPECT_EQ(dialog.DBGridEh1->cellText(1, 2), QStringLiteral("A002"));
            // Back to the full sheet for the next cases.
            import(session, dialog, fixture("lines.xlsx"));
            continue;
        }
        session.dialogs().answer(kv::mrOk, c.message);
        import(session, dialog, c.path);
        EXPECT_TRUE(session.dialogs().lastText().contains(c.path)) << session.dialogs().lastText().toStdString();
        EXPECT_EQ(scratchBytes(), before);
        EXPECT_EQ(titles(*dialog.DBGridEh1), LinesTitles);
        EXPECT_EQ(dialog.DBGridEh1->rowCount(), 3);
        EXPECT_EQ(dialog.DBGridEh1->cellText(2, 0), QStringLiteral("门店一"));
    }
    EXPECT_EQ(session.dialogs().unusedCount(), 0);
}

// Before any import: nothing to load, a cancelled choice does nothing, and a first import that fails
// reports that there is no scratch file to load.
TEST(ExcelDataImport, BeforeAnyImport)
{
    kvtest::ClientSession session;
    ASSERT_FALSE(QFile::exists(TExcelDataImport::scratchFile()));
    TExcelDataImport dialog;
    kv::DialogScript& script = session.dialogs();
    script.answerFile(QString()).answerFile(fixture("nosheet1.xlsx"));
    script.answer(kv::mrOk, QStringLiteral("当前无数据导入，不可加载"))
        .answer(kv::mrOk, QStringLiteral("ExcelData.dat"))
        .answer(kv::mrOk, QStringLiteral("当前无数据导入，不可加载"));
    script.onModal(QStringLiteral("TExcelDataImport"), [](QWidget* dlg) {
        kv::clickButton(dlg, u"RzBitBtn2"); // nothing loaded yet
        kv::clickButton(dlg, u"RzBitBtn1"); // cancelled
        kv::clickButton(dlg, u"RzBitBtn1"); // no Sheet1, and no scratch file to load
        kv::clickButton(dlg, u"RzBitBtn2");
        kv::clickButton(dlg, u"RzBitBtn3");
    });
    EXPECT_EQ(dialog.showModal(), kv::mrCancel);
    QList<kv::MessageKind> kinds;
    for (const kv::ShownDialog& shown : script.shown())
        if (shown.kind == kv::DialogKind::Message)
            kinds.append(shown.messageKind);
    ASSERT_EQ(kinds.size(), 3);
    EXPECT_EQ(kinds.first(), kv::MessageKind::Warning);
    EXPECT_FALSE(QFile::exists(TExcelDataImport::scratchFile()));
}

// Without sizes only the leading and the last two columns show; a sheet of exactly five plus the
// size columns shows its last two size columns again at the end.
TEST(ExcelDataImport, ColumnsFollowTheSizeTable)
{
    kvtest::ClientSession session;
    TExcelDataImport dialog;
    dialog.show();
    import(session, dialog, fixture("short.xlsx"));
    const QStringList again{QStringLiteral("L"), QStringLiteral("XL")};
    EXPECT_EQ(titles(*dialog.DBGridEh1), LinesTitles.mid(0, 9) + again);
    ASSERT_TRUE(CallUpDateTableSTR(QStringLiteral("DELETE FROM GUIGE2"), QStringLiteral("0")));
    import(session, dialog, fixture("lines.xls"));
    EXPECT_EQ(titles(*dialog.DBGridEh1), LinesTitles.mid(0, 5) + LinesTitles.mid(9));
    EXPECT_EQ(dialog.DBGridEh1->cellText(0, 6), QStringLiteral("1197"));
    EXPECT_TRUE(session.dialogs().texts().isEmpty());
}

} // namespace

namespace {

// The stock template as the operator fills it in a spreadsheet program: lines under the three
// heading rows, sizes by position, a line without a product code.
TEST(ExcelDataImport, TheFilledStockTemplateImportsIntoItsLines)
{
    kvtest::ClientSession session;
    QList<kv::excel::Worksheet> handedOver;
    const kv::excel::DesktopOpener oldOpener = kv::excel::setDesktopOpener([](const QString&) { return true; });
    const kv::excel::ExcelApplication::HandOverHook oldHook = kv::excel::ExcelApplication::setHandOverHook(
        [&](kv::excel::ExcelApplication& app) { handedOver.append(app.workbook(1).worksheet(1)); });
    ExportStockSizeGridToExcel();
    kv::excel::setDesktopOpener(oldOpener);
    kv::excel::ExcelApplication::setHandOverHook(oldHook);
    ASSERT_EQ(handedOver.size(), 1);

    kv::excel::Worksheet sheet = handedOver[0];
    const QList<QVariantList> lines{
        {"总仓", "上衣", "A26001", "01", 139, 3, QVariant(), 2, QVariant(), 5, 695},
        {"总仓", "上衣", QVariant(), "02", 88, 1, QVariant(), QVariant(), QVariant(), 1, 88},
        {"门店一", "裤子", "C26001", "02", 199.99, QVariant(), 4, QVariant(), 1, 5, 999.95},
    };
    for (int r = 0; r < lines.size(); ++r)
        for (int c = 0; c < lines[r].size(); ++c)
            sheet.cells(4 + r, c + 1).setValue(lines[r][c]);
    const QString path = QDir(session.folder().path()).filePath(QStringLiteral("filled.xlsx"));
    kv::excel::saveXlsx(path, {&sheet});

    TExcelDataImport dialog;
    dialog.show();
    import(session, dialog, path);
    EXPECT_TRUE(session.dialogs().texts().isEmpty()) << session.dialogs().lastText().toStdString();
    const kv::DataGrid& grid = *dialog.DBGridEh1;
    ASSERT_EQ(grid.rowCount(), 2) << "the heading rows and the line without a product code stay out";
    EXPECT_EQ(row(grid, 0), QStringLiteral("总仓|上衣|A26001|01|139|3||2||5|695"));
    EXPECT_EQ(row(grid, 1), QStringLiteral("门店一|裤子|C26001|02|199.99||4||1|5|999.95"));

    // The caller reads the lines by position; the size names under the heading make the size
    // columns text, which still read as quantities.
    ASSERT_EQ(loadCurrent(session, dialog), kv::mrOk);
    kv::DataSet& data = *dialog.ADO_ExcelData;
    data.first();
    EXPECT_EQ(data.field(2).asString(), QStringLiteral("A26001"));
    EXPECT_EQ(data.field(5).asFloat(), 3);
    EXPECT_EQ(data.field(7).asFloat(), 2);
    EXPECT_EQ(data.field(4).asFloat(), 139);
    data.last();
    EXPECT_EQ(data.field(6).asFloat(), 4);
    EXPECT_EQ(data.field(8).asFloat(), 1);
    EXPECT_EQ(data.field(9).asFloat(), 5);
}

} // namespace
