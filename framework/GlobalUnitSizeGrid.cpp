// GlobalUnit: one document in size-matrix form and the stock-entry template, on the Excel stand-in.
#include <array>
#include <memory>

#include "kv/data/DataSet.h"
#include "kv/excel/CellReference.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtlcore/Exceptions.h"

#include "ControlsOff_p.h"

using kv::excel::xlCenter;

namespace {

const QString SizeMaximumSql =
    QStringLiteral("SELECT 'A' AS GGDM,'B' AS GGMC, MAX(GGWZ1) AS GGWZ1,MAX(GGWZ2) AS GGWZ2 FROM GUIGE2");
const QString SizeNamesSql = QStringLiteral("SELECT GGDM,GGMC, GGWZ1,GGWZ2 FROM GUIGE2 ORDER BY GGWZ1,GGWZ2");
const QString TextFormat = QStringLiteral("@");
constexpr int HeaderFields = 12;

struct SizeMatrix {
    int rows = 0;    // N1: the largest GGWZ1
    int columns = 0; // N2: the largest GGWZ2
};

SizeMatrix readSizeMatrix(kv::DataSet& sizeQuery)
{
    OpenServerQuery(SizeMaximumSql, QString(), sizeQuery);
    return {sizeQuery.fieldByName(u"GGWZ1").asInteger(), sizeQuery.fieldByName(u"GGWZ2").asInteger()};
}

// The size names of every row position into the cells from (firstRow + 1, firstColumn) on: row
// position i in row firstRow + i, column position c in column firstColumn + c; " " where the
// matrix has no size.
void writeSizeNames(kv::excel::Worksheet& sheet, kv::DataSet& sizeQuery, const SizeMatrix& m, int firstRow,
                    int firstColumn, bool textCells)
{
    OpenServerQuery(SizeNamesSql, QString(), sizeQuery);
    for (int i = 1; i <= m.rows; ++i) {
        sizeQuery.setFilter(QStringLiteral("GGWZ1=") + QString::number(i));
        sizeQuery.setFiltered(true);
        for (int c = 0; c <= m.columns; ++c) {
            kv::excel::Range cell = sheet.cells(firstRow + i, firstColumn + c);
            if (textCells)
                cell.setNumberFormat(TextFormat);
            QString name = QStringLiteral(" ");
            for (sizeQuery.first(); !sizeQuery.eof(); sizeQuery.next())
                if (sizeQuery.fieldByName(u"GGWZ2").asInteger() == c) {
                    name = sizeQuery.fieldByName(u"GGMC").asString();
                    if (textCells)
                        cell.setHorizontalAlignment(xlCenter);
                    break;
                }
            cell.setValue(name);
        }
    }
    sizeQuery.setFiltered(false);
}

QString headerText(kv::DataSet& set, const char* field) { return set.fieldByName(field).asString(); }

void exportSizeGrid(kv::DataSet& linesQuery, kv::DataSet& sizeQuery, const QString& lineTable,
                    const QString& documentNumber, const QString& title, const QString& firstPartyLabel,
                    const QString& secondPartyLabel, const QString& layout, bool amounts,
                    const SizeGridExportValues& values = {})
{
    ControlsOff linesOff(linesQuery);
    ControlsOff sizesOff(sizeQuery);
    const SizeMatrix m = readSizeMatrix(sizeQuery);
    if (values.printProcedure.isEmpty())
        OpenPrintTable(linesQuery, lineTable, documentNumber);
    else
        OpenServerQuery(QStringLiteral("exec ") + values.printProcedure + QStringLiteral(" '") + lineTable
                            + QStringLiteral("','") + documentNumber + QLatin1Char('\''),
                        QString(), linesQuery);
    const int n2 = m.columns;

    qint32 quantityTotal = 0;
    double amountTotal = 0;
    for (linesQuery.first(); !linesQuery.eof(); linesQuery.next()) {
        quantityTotal += linesQuery.fieldByName(u"SL").asInteger();
        if (amounts)
            amountTotal += linesQuery.fieldByName(values.amountTotalField).asFloat();
    }
    if (!linesQuery.isEmpty())
        linesQuery.last();

    std::unique_ptr<kv::excel::ExcelApplication> made;
    try {
        made = std::make_unique<kv::excel::ExcelApplication>();
    } catch (const std::exception&) {
        if (values.createFailure.isEmpty())
            throw;
        throw kv::Exception(values.createFailure);
    }
    kv::excel::ExcelApplication& excel = *made;
    try {
        excel.setVisible(true);
        kv::excel::Worksheet& sheet = excel.addWorkbook().worksheet(1);
        excel.setCaption(kv::application().title() + values.captionSuffix);
        auto L = [](int k) { return ExcelColumnName(k); };

        sheet.range(QStringLiteral("A1:") + L(n2 + 8) + QStringLiteral("1")).merge(true);
        sheet.cells(1, 1).setValue(title);
        kv::excel::Range top = sheet.range(QStringLiteral("A1:") + L(n2 + 8) + QString::number(m.rows));
        top.setHorizontalAlignment(xlCenter);
        top.setVerticalAlignment(xlCenter);
        sheet.range(QStringLiteral("D6:") + L(n2 + 3) + QStringLiteral("13")).merge(true);
        sheet.columns(1).setColumnWidth(3);
        sheet.columns(2).setColumnWidth(7);
        sheet.columns(3).setColumnWidth(7);
        for (int c = 4; c <= n2 + 3; ++c)
            sheet.range(L(c) + u':' + L(c)).setColumnWidth(3);
        for (int c = n2 + 4; c <= n2 + 8; ++c)
            sheet.range(L(c) + u':' + L(c)).setColumnWidth(6);
        for (int r = 2; r <= 5; ++r)
            sheet.range(QStringLiteral("A%1:E%1").arg(r)).merge(true);

        const kv::Field date = linesQuery.fieldByName(u"DJRQ");
        sheet.cells(2, 1).setValue(QStringLiteral("日期：")
                                   + (date.isNull() ? QString() : ShortDateText(date.asDateTime().date())));
        sheet.cells(3, 1).setValue(QStringLiteral("单据编号：") + headerText(linesQuery, "DJBH"));
        sheet.cells(4, 1).setValue(firstPartyLabel + headerText(linesQuery, "DM1MC"));
        if (layout == u"1")
            sheet.cells(5, 1).setValue(secondPartyLabel + headerText(linesQuery, "DM2MC"));
        sheet.cells(6, 1).setValue(QStringLiteral("验收人:") + headerText(linesQuery, "Accepter"));
        sheet.cells(7, 1).setValue(QStringLiteral("审核人：") + headerText(linesQuery, "Checker"));
        sheet.cells(8, 1).setValue(QStringLiteral("发出人:") + headerText(linesQuery, "Sender"));
        sheet.cells(9, 1).setValue(QStringLiteral("备注：") + headerText(linesQuery, "Remark"));
        for (int r = 10; r <= 12; ++r)
            sheet.cells(r, 1).setValue(QStringLiteral("未定义"));

        sheet.cells(13, 1).setValue(QStringLiteral("序号"));
        sheet.cells(13, 2).setValue(QStringLiteral("商品代码"));
        sheet.cells(13, 3).setValue(QStringLiteral("颜色"));
        sheet.cells(13, 4).setValue(QStringLiteral("尺码"));
        sheet.cells(13, n2 + 4).setValue(QStringLiteral("数量"));
        if (amounts)
            for (int t = 0; t < 4; ++t)
                sheet.cells(13, n2 + 5 + t).setValue(values.amountTitles.value(t));

        writeSizeNames(sheet, sizeQuery, m, 13, 3, false);

        const int fields = linesQuery.fieldCount();
        const int trailing = amounts ? 5 : 1;
        int k = 0;
        for (linesQuery.first(); !linesQuery.eof(); linesQuery.next()) {
            ++k;
            const int row = m.rows + 13 + k;
            sheet.cells(row, 1).setValue(k);
            auto put = [&](int column, int fieldIndex) {
                const kv::Field field = linesQuery.field(fieldIndex);
                kv::excel::Range cell = sheet.cells(row, column);
                if (field.type() != kv::FieldType::Decimal)
                    cell.setNumberFormat(TextFormat);
                QString text = field.asString();
                if (field.name().contains(u'W', Qt::CaseInsensitive) && text.trimmed() == u"0")
                    text.clear();
                cell.setValue(text);
            };
            for (int column = 2; column <= n2 + 3; ++column)
                put(column, HeaderFields + column - 2);
            for (int t = 0; t < trailing; ++t)
                put(n2 + 4 + t, fields - 1 - trailing + t);
        }

        const int r = m.rows + 14 + linesQuery.recordCount();
        sheet.range(r, 1, r + 1, 2).merge(true);
        sheet.cells(r, 1).setValue(QStringLiteral("合计："));
        sheet.cells(r + 1, 1).setValue(QStringLiteral("制单："));
        if (!linesQuery.isEmpty())
            linesQuery.last();
        sheet.cells(r + 1, 3).setValue(headerText(linesQuery, "ZDR"));
        sheet.cells(r, n2 + 4).setValue(QString::number(quantityTotal));
        if (amounts)
            sheet.cells(r, n2 + 8).setValue(QString::number(amountTotal, 'g', 15));
    } catch (const std::exception&) {
        throw kv::Exception(QStringLiteral("导出单据时出错！"));
    }
}

} // namespace

QString ExcelColumnName(int column)
{
    static const std::array<QString, 35> names = [] {
        std::array<QString, 35> out;
        for (int k = 1; k <= 35; ++k)
            out[std::size_t(k - 1)] = kv::excel::columnLetters(k);
        return out;
    }();
    if (column < 1 || column > int(names.size()))
        throw kv::EConvertError(QStringLiteral("列号 %1 超出列名表").arg(column));
    return names[std::size_t(column - 1)];
}

void ExportSizeGridToExcel(kv::DataSet& linesQuery, kv::DataSet& sizeQuery, const QString& lineTable,
                           const QString& documentNumber, const QString& title, const QString& secondTitle,
                           const QString& firstPartyLabel, const QString& secondPartyLabel,
                           const QString& locationLabel, const QString& layout)
{
    Q_UNUSED(secondTitle);
    Q_UNUSED(locationLabel);
    exportSizeGrid(linesQuery, sizeQuery, lineTable, documentNumber, title, firstPartyLabel, secondPartyLabel, layout,
                   false);
}

void ExportSizeGridAmountToExcel(kv::DataSet& linesQuery, kv::DataSet& sizeQuery, const QString& lineTable,
                                 const QString& documentNumber, const QString& title, const QString& secondTitle,
                                 const QString& firstPartyLabel, const QString& secondPartyLabel,
                                 const QString& locationLabel, const QString& layout)
{
    Q_UNUSED(secondTitle);
    Q_UNUSED(locationLabel);
    exportSizeGrid(linesQuery, sizeQuery, lineTable, documentNumber, title, firstPartyLabel, secondPartyLabel, layout,
                   true);
}

void ExportSizeGridWith(kv::DataSet& linesQuery, kv::DataSet& sizeQuery, const QString& lineTable,
                        const QString& documentNumber, const QString& title, const QString& firstPartyLabel,
                        const QString& secondPartyLabel, bool amounts, const SizeGridExportValues& values)
{
    exportSizeGrid(linesQuery, sizeQuery, lineTable, documentNumber, title, firstPartyLabel, secondPartyLabel,
                   QStringLiteral("1"), amounts, values);
}

void ExportStockSizeGridToExcel()
{
    kv::DataSet sizeQuery;
    const SizeMatrix m = readSizeMatrix(sizeQuery);
    const int n2 = m.columns;
    kv::excel::ExcelApplication excel;
    excel.setVisible(true);
    kv::excel::Worksheet& sheet = excel.addWorkbook().worksheet(1);
    auto L = [](int k) { return ExcelColumnName(k); };
    auto heading = [&](int column, const QString& text, bool textColumn) {
        if (textColumn)
            sheet.columns(column).setNumberFormat(TextFormat);
        kv::excel::Range range =
            sheet.range(L(column) + QStringLiteral("1:") + L(column) + QString::number(m.rows + 1));
        range.merge();
        range.setHorizontalAlignment(xlCenter);
        sheet.cells(1, column).setValue(text);
    };
    heading(1, QStringLiteral("仓库名称"), true);
    heading(2, QStringLiteral("大类名称"), true);
    heading(3, QStringLiteral("商品代码"), true);
    heading(4, QStringLiteral("颜色"), true);
    heading(5, QStringLiteral("单价"), false);
    kv::excel::Range sizes = sheet.range(QStringLiteral("F1:") + L(n2 + 5) + QStringLiteral("1"));
    sizes.merge();
    sizes.setNumberFormat(TextFormat);
    sizes.setHorizontalAlignment(xlCenter);
    sheet.cells(1, 6).setValue(QStringLiteral("尺码"));
    heading(n2 + 6, QStringLiteral("合计数量"), false);
    heading(n2 + 7, QStringLiteral("标准金额"), false);
    writeSizeNames(sheet, sizeQuery, m, 1, 5, true);
}
