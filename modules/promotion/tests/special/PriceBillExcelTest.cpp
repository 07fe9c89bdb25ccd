/*
 * Exercises the price bill form's Excel export and import and its bill search, using real .xls
 * files in the test server's folder. An ExcelSession opens the form on its bill page. For the
 * export the form writes the file and the test reads it back; for the import writeSheet makes the
 * file and the form reads it. File names and message answers are queued before the menu item is
 * chosen, because the dialogs come up during that call.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTest>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/excel/BiffWriter.h"
#include "kv/excel/SheetReader.h"
#include "kv/excel/XlsFile.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "PromotionForm.h"

namespace {

using namespace kvtest::FormSteps;

struct ExcelSession : PromotionForm {
    explicit ExcelSession(const QStringList& fixtureSql = {})
        : PromotionForm(adminSession(fixtureSql), QStringLiteral("TSDTMSPList"))
    {
        // The bills' buttons and the menu used by these tests belong to the bill page, so the
        // session switches to it once.
        QTest::mouseClick(kv::widgetByName<QRadioButton>(form, u"rbBillPage"), Qt::LeftButton);
    }
    QString file(const char* name) { return QDir(client.server().folder()).filePath(QString::fromUtf8(name)); }
    kv::DataSet* lines() const { return dataSet(form, "cds_delta"); }
    QString line(const char* product, const char* field) const
    {
        return lines()
            ->lookup(QStringLiteral("ProductID"), {QString::fromLatin1(product)}, QString::fromLatin1(field))
            .toString();
    }
    // Export and import both sit under this one menu.
    void menu(const char* item) { chooseMenuItem(form, u8("单据导出"), u8(item)); }
    // A new bill on the discount scheme TM00002.
    void newBill()
    {
        kv::clickButton(form, u"ToolButton2");
        pickScheme(u"RzDBButtonEdit1", QStringLiteral("TM00002"));
    }
    // Writes the same three headings as the exported template. The zk column gets a heading but no
    // values, so a discount on an imported line must have been computed by the form.
    void writeSheet(const QString& path, const QString& sheet, const QList<std::pair<QString, double>>& rows)
    {
        kv::excel::saveXlsWorkbook(path, sheet, [&rows](kv::excel::BiffWriter& w) {
            w.writeLabelAt(0, 0, QStringLiteral("ProductID"));
            w.writeLabelAt(0, 1, QStringLiteral("dj"));
            w.writeLabelAt(0, 2, QStringLiteral("zk"));
            for (int r = 0; r < rows.size(); ++r) {
                // Row 0 holds the headings, so product r goes to row r + 1.
                w.writeLabelAt(r + 1, 0, rows.at(r).first);
                w.writeNumberAt(r + 1, 1, rows.at(r).second);
            }
        });
    }
};

TEST(PriceBillExcel, TheTemplateGetsItsEndingAndReadsBackWithItsHeaderRow)
{
    ExcelSession s;
    const QString path = s.file("template");
    // The file dialog returns a name without an ending, and the form has to add ".xls" itself.
    s.client.dialogs().answerFile(path).answer(kv::mrOk, u8("数据导出完毕！"));
    s.menu("Excel格式导出");
    ASSERT_TRUE(QFile::exists(path + QStringLiteral(".xls")));
    const kv::RecordSet sheet = kv::readSheetTable(path + QStringLiteral(".xls"), QStringLiteral("Sheet1"));
    // Lower-cased before comparing, so the test pins the headings' names and order but not their
    // case.
    QStringList names;
    for (int c = 0; c < sheet.columnCount(); ++c)
        names << sheet.column(c).name.toLower();
    EXPECT_EQ(names, (QStringList{QStringLiteral("productid"), QStringLiteral("dj"), QStringLiteral("zk")}));
    // The first sheet row became the column names. No rows left means the template holds its
    // headings and nothing else.
    EXPECT_EQ(sheet.rowCount(), 0);

    // A name that ends in ".xls" stays; the file there is overwritten only after a Yes.
    s.client.dialogs().answerFile(path + QStringLiteral(".xls")).answer(kv::mrNo, u8("该文件已经存在，要覆盖吗？"));
    s.menu("Excel格式导出");
    // Had the ending been added again, the form would have written "template.xls.xls" and asked
    // nothing.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".xls.xls")));
}

// The trigger fires as the fixture's product row goes in and sets its price to 0, so A26002 is
// without a standard price from the start.
TEST(PriceBillExcel, TheImportAddsNewProductsWithTheirDiscountOnceAndReportsUnknownOnes)
{
    // A26002 comes without a standard price.
    ExcelSession s({QStringLiteral("CREATE TRIGGER no_price AFTER INSERT ON SpList WHEN new.ProductID = 'A26002' "
                                   "BEGIN UPDATE SpList SET OutPrice1 = 0 WHERE ProductID = 'A26002'; END")});
    const QString path = s.file("lines.xls");
    // One ordinary product, one unknown code and one product without a standard price. The unknown
    // code stands in the middle to show that the import carries on after it.
    s.writeSheet(path, QStringLiteral("Sheet1"),
                 {{QStringLiteral("A26001"), 111.2}, {QStringLiteral("NOPE01"), 10}, {QStringLiteral("A26002"), 150}});
    // Not while browsing.
    s.menu("Excel数据导入");
    // Not even the file dialog may appear while no bill is being edited.
    EXPECT_TRUE(s.client.dialogs().shown().isEmpty());

    s.newBill();
    // One message for the single unknown code, then the closing message.
    s.client.dialogs()
        .answerFile(path)
        .answer(kv::mrOk, u8("此商品不存在，请检查。。。"))
        .answer(kv::mrOk, u8("数据加载完成！！！"));
    s.menu("Excel数据导入");
    ASSERT_EQ(s.lines()->recordCount(), 2);
    // The sheet carries no standard price, so 139 was looked up for the product.
    EXPECT_EQ(s.line("A26001", "BZJ").toDouble(), 139);
    EXPECT_EQ(s.line("A26001", "DJ").toDouble(), 111.2);
    // Price over standard price: 111.2 / 139 = 0.8.
    EXPECT_EQ(s.line("A26001", "ZK").toDouble(), 0.8);
    // 150 cannot be divided by a price of 0, so the discount stands at 1.
    EXPECT_EQ(s.line("A26002", "ZK").toDouble(), 1); // no standard price
    EXPECT_EQ(s.line("A26002", "ZSZ"), QStringLiteral("0"));

    // The same file again: both known products are already on the bill and add no line, yet the
    // unknown code is reported again.
    s.client.dialogs()
        .answerFile(path)
        .answer(kv::mrOk, u8("此商品不存在，请检查。。。"))
        .answer(kv::mrOk, u8("数据加载完成！！！"));
    s.menu("Excel数据导入");
    EXPECT_EQ(s.lines()->recordCount(), 2);

    // The import wants a sheet named "Sheet1". This workbook has only "Prices", so the form names
    // the missing sheet and E85001 is not added.
    const QString other = s.file("other.xls");
    s.writeSheet(other, QStringLiteral("Prices"), {{QStringLiteral("E85001"), 40}});
    s.client.dialogs().answerFile(other).answer(kv::mrOk, u8("Sheet1"));
    s.menu("Excel数据导入");
    EXPECT_EQ(s.lines()->recordCount(), 2);
}

TEST(PriceBillExcel, TheSearchFindsACheckedBillAndTheWindowMovesToIt)
{
    ExcelSession s;
    s.client.dialogs().onModal(QStringLiteral("TfrmSearchBill"), [](QWidget* search) {
        // The two conditions together leave two bills of scheme TM00002.
        kv::setEditText(search, u"cbChecked", u8("审核"));
        kv::setEditText(search, u"edtSchemeID", QStringLiteral("TM00002"));
        kv::clickButton(search, u"RzBitBtn1");
        auto* grid = kv::widgetByName<kv::DataGrid>(search, u"DBGridEh1");
        EXPECT_EQ(grid->rowCount(), 2);
        // The second row is taken, so a window that merely stayed with the first hit would not do.
        const QModelIndex cell = grid->model()->index(1, 0);
        // The double click both chooses the bill and ends the search; no button is pressed
        // afterwards.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    });
    kv::clickButton(s.form, u"ToolButton6");
    EXPECT_EQ(dataSet(s.form, "ADO_Main")->fieldByName(u"TMBH").asString().left(2), QStringLiteral("SS"));
    const QString found = dataSet(s.form, "ADO_Main")->fieldByName(u"TMBH").asString();
    // The order of the two hits is not fixed by the test, so either number is accepted.
    EXPECT_TRUE(found == u"SS00003" || found == u"SS00004") << found.toStdString();
}

} // namespace
