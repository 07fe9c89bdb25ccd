/*
 * Runs TDBGridEhToExcel on a small shipment list and reads the written .xls back cell by cell.
 * ShipmentList supplies the data set and grid; places() reduces the file to a list of record kind,
 * row, column and text, which is compared with the expected cells. DialogScript answers the
 * overwrite question, and HandOverRecorder holds the names of the files opened after an export.
 * Rows and columns count from 0 here.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "kv/data/DataSet.h"
#include "kv/excel/BiffReader.h"
#include "kv/excel/BiffWriter.h"
#include "kv/framework/u_DBGridEhToExcel.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/widgets/DataGrid.h"

#include "BiffRecords.h"
#include "HandOverRecorder.h"

using namespace kv::excel;

namespace {

// A shipment list: the grid shows code, quantity and price; the note is a hidden column last.
struct ShipmentList {
    ShipmentList()
    {
        // The fields are created in another order than the grid's columns, so a sheet written in
        // field order would not match.
        set.addDataField("Price", kv::FieldType::Float);
        set.addDataField("Code", kv::FieldType::String, 20);
        set.addDataField("Qty", kv::FieldType::Int32);
        set.addDataField("Note", kv::FieldType::Memo);
        set.createDataSet();
        add("A26001", 0, 99.5);
        add("B26001", 4, 0);
        // Only the code is set, which leaves quantity, price and note null, in contrast to the
        // zeros of the records before.
        set.append();
        set.fieldByName("Code").setString("C26001");
        set.post();
        grid.setDataSet(&set);
        grid.clearColumns();
        grid.addColumn("Code", QStringLiteral("商品|代码"));
        grid.addColumn("Qty", QStringLiteral("数量"));
        grid.addColumn("Price", QStringLiteral("单价"));
        grid.addColumn("Note", QStringLiteral("备注"));
        grid.setColumnVisible(3, false);
        // Sums 0, 4 and a null to 4.
        grid.setFooter(1, kv::FooterKind::Sum);
        set.first();
    }
    void add(const char* code, int qty, double price)
    {
        set.append();
        set.fieldByName("Code").setString(QString::fromLatin1(code));
        set.fieldByName("Qty").setInteger(qty);
        set.fieldByName("Price").setFloat(price);
        set.fieldByName("Note").setString("n");
        set.post();
    }
    // Declared before the grid, so that the grid bound to it is destroyed first.
    kv::DataSet set;
    kv::DataGrid grid;
};

struct Place {
    quint16 kind;
    int row;
    int column;
    QString text;
    bool operator==(const Place&) const = default;
};

// GoogleTest finds this by its name and uses it to show a Place in a failed comparison.
void PrintTo(const Place& p, std::ostream* os)
{
    *os << std::hex << p.kind << std::dec << "@" << p.row << "," << p.column << " " << p.text.toStdString();
}

// The cells of a sheet file with their record kind and value text.
QList<Place> places(const QString& path)
{
    QList<Place> out;
    // The file is read twice because the kind comes from the raw records and the value from the
    // reader. The two are paired by order, so the filter below must let through exactly the
    // records for which the reader returns a cell; one kind more or less would shift the pairs
    // that follow.
    const QList<BiffCell> cells = readBiffSheetData(fileBytes(path));
    const QList<RawRecord> records = rawRecords(fileBytes(path));
    int i = 0;
    for (const RawRecord& r : records) {
        if (r.number != BiffLabel && r.number != BiffRk && r.number != BiffNumber && r.number != BiffBlank)
            continue;
        const BiffCell& c = cells[i++];
        // Numbers become text, so 99.5 compares as "99.5"; a blank compares as an empty text.
        out.append({r.number, c.row, c.column,
                    c.value.typeId() == QMetaType::Double ? QString::number(c.value.toDouble()) : c.value.toString()});
    }
    return out;
}

} // namespace

TEST(TDBGridEhToExcel, WritesTitleBlockHeadingsRowsAndFootersThenOpensTheFile)
{
    QTemporaryDir dir;
    ShipmentList list;
    HandOverRecorder handOver;
    TDBGridEhToExcel exporter;
    exporter.DBGridEh = &list.grid;
    exporter.TitleName = QStringLiteral("经销商出货明细表");
    exporter.UserName = QStringLiteral("系统管理员");
    exporter.FileName = dir.filePath(QStringLiteral("出货.xls"));
    exporter.ExportToFile();

    QList<Place> got = places(exporter.FileName);
    ASSERT_GE(got.size(), 3);
    EXPECT_TRUE(got[2].text.startsWith(QStringLiteral("制表时间："))) << got[2].text.toStdString();
    // The time differs from run to run. With its prefix checked, it is emptied so that the whole
    // list can be compared.
    got[2].text.clear();
    // The record kind of a number follows the field's type: Qty 0 and 4 are both BiffRk, while the
    // float price is BiffNumber even for 0.
    const QList<Place> want{
        {BiffLabel, 0, 3, QStringLiteral("经销商出货明细表")},
        {BiffLabel, 1, 0, QStringLiteral("制表人：系统管理员")},
        {BiffLabel, 1, 5, QString()},
        // Two heading levels; the hidden column has none.
        {BiffLabel, 2, 0, QStringLiteral("商品")},
        {BiffLabel, 2, 1, QStringLiteral("数量")},
        {BiffLabel, 2, 2, QStringLiteral("单价")},
        {BiffLabel, 3, 0, QStringLiteral("代码")},
        {BiffLabel, 3, 1, QString()},
        {BiffLabel, 3, 2, QString()},
        // The fields follow the grid's columns; zeros are numbers, nulls and hidden fields blanks.
        {BiffLabel, 4, 0, QStringLiteral("A26001")},
        {BiffRk, 4, 1, QStringLiteral("0")},
        {BiffNumber, 4, 2, QStringLiteral("99.5")},
        {BiffBlank, 4, 3, QString()},
        {BiffLabel, 5, 0, QStringLiteral("B26001")},
        {BiffRk, 5, 1, QStringLiteral("4")},
        {BiffNumber, 5, 2, QStringLiteral("0")},
        {BiffBlank, 5, 3, QString()},
        {BiffLabel, 6, 0, QStringLiteral("C26001")},
        {BiffBlank, 6, 1, QString()},
        {BiffBlank, 6, 2, QString()},
        {BiffBlank, 6, 3, QString()},
        // The footer line.
        {BiffLabel, 7, 0, list.grid.footerText(0)},
        {BiffLabel, 7, 1, list.grid.footerText(1)},
        {BiffLabel, 7, 2, list.grid.footerText(2)},
    };
    EXPECT_EQ(got, want);
    EXPECT_EQ(list.grid.footerText(1), QStringLiteral("4"));
    EXPECT_EQ(list.set.fieldByName("Code").displayLabel(), QStringLiteral("商品|代码"));
    EXPECT_EQ(handOver.opened, QStringList{exporter.FileName});
}

TEST(TDBGridEhToExcel, DatesGoBesideTheTitleAndAnExistingFileIsOverwrittenOnlyOnYes)
{
    QTemporaryDir dir;
    ShipmentList list;
    HandOverRecorder handOver;
    TDBGridEhToExcel exporter;
    exporter.DBGridEh = &list.grid;
    exporter.ShowProgress = true;
    exporter.TitleName = QStringLiteral("渠道出货汇总统计");
    exporter.BeginDate = QStringLiteral("渠道仓库:总仓");
    exporter.EndDate = QStringLiteral("统计日期:2026-01-01至2026-01-31");
    exporter.FileName = dir.filePath(QStringLiteral("汇总.xls"));
    {
        // The block closes the file before the exporter meets it.
        QFile old(exporter.FileName);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    {
        // No keeps the old bytes and opens nothing. The question has to name the full path, and No
        // is its default button.
        kv::DialogScript script;
        script.answer(kv::mrNo, QStringLiteral("已存在文件（") + exporter.FileName + QStringLiteral("），是否覆盖？"));
        exporter.ExportToFile();
        EXPECT_EQ(script.shown().value(0).caption, QStringLiteral("提示"));
        EXPECT_EQ(script.shown().value(0).defaultButton, kv::mrNo);
    }
    EXPECT_EQ(fileBytes(exporter.FileName), QByteArray("old"));
    EXPECT_TRUE(handOver.opened.isEmpty());
    {
        kv::DialogScript script;
        script.answer(kv::mrYes);
        exporter.ExportToFile();
    }
    const QList<Place> got = places(exporter.FileName);
    ASSERT_GE(got.size(), 5);
    // The title is got[0]. The two dates take row 1, which moves maker and time down to row 2 and
    // the headings to row 3, one lower than without dates.
    EXPECT_EQ(got[1], (Place{BiffLabel, 1, 0, QStringLiteral("渠道仓库:总仓")}));
    EXPECT_EQ(got[2], (Place{BiffLabel, 1, 5, QStringLiteral("统计日期:2026-01-01至2026-01-31")}));
    EXPECT_EQ(got[3].row, 2) << "maker and time in the row after the dates";
    EXPECT_EQ(got[5].row, 3) << "headings from row 3";
    EXPECT_EQ(handOver.opened, QStringList{exporter.FileName});

    // Nothing for a blank file name or a closed data set.
    handOver.opened.clear();
    // A name of blanks counts as none.
    exporter.FileName = QStringLiteral("  ");
    exporter.ExportToFile();
    // The name is usable again, so it is the closed set that stops this export.
    list.set.close();
    exporter.FileName = dir.filePath(QStringLiteral("closed.xls"));
    exporter.ExportToFile();
    EXPECT_FALSE(QFile::exists(exporter.FileName));
    EXPECT_TRUE(handOver.opened.isEmpty());
}
