/*
 * Writes in-memory worksheets as an .xls workbook. saveXls pairs each sheet's name with a callback
 * and hands the list to saveXlsWorkbook; a callback sends column widths, then cells, then merges
 * to the writer. The callbacks hold plain pointers, so the worksheets must stay alive until the
 * save is done. Rows and columns count from 1 in memory and from 0 in the file.
 */
#include <algorithm>

#include <QDate>
#include <QDateTime>

#include "kv/excel/BiffWriter.h"
#include "kv/excel/Workbook.h"
#include "kv/excel/XlsFile.h"

#include "LittleEndian_p.h"

namespace kv::excel {

namespace {

constexpr quint16 BiffMergedCells = 0x00E5;
constexpr int MergesPerRecord = 1027; // what one record of 8224 bytes holds

void writeMerges(BiffWriter& writer, const QList<CellArea>& merges)
{
    // The count takes 2 bytes and 1027 areas take 8 each, 8218 in all; one more area would pass
    // 8224. So 2000 merges become records of 1027 and 973, and an empty list writes no record.
    for (qsizetype at = 0; at < merges.size(); at += MergesPerRecord) {
        const qsizetype count = std::min<qsizetype>(MergesPerRecord, merges.size() - at);
        QByteArray data;
        put16(data, static_cast<quint32>(count));
        for (qsizetype i = at; i < at + count; ++i) {
            const CellArea& a = merges[i];
            put16(data, static_cast<quint32>(a.top - 1));
            put16(data, static_cast<quint32>(a.bottom - 1));
            put16(data, static_cast<quint32>(a.left - 1));
            put16(data, static_cast<quint32>(a.right - 1));
        }
        writer.writeRecord(BiffMergedCells, data);
    }
}

void writeSheet(BiffWriter& writer, const Worksheet& sheet)
{
    for (const auto& [column, width] : sheet.columnWidths())
        writeColumnWidth(writer, column - 1, qRound(width));
    for (const auto& [place, cell] : sheet.cellMap()) {
        const int row = place.first - 1;
        const int column = place.second - 1;
        if (row < 0 || column < 0)
            continue; // a cell before the sheet's first row or column, which no sheet shows
        writer.setCellFormat(cell.format.font.bold ? XlsBoldFormat : XlsNormalFormat);
        const QVariant& v = cell.value;
        // A null value still writes a blank, so a bold empty cell keeps its format. Types not
        // tested for here are written as text.
        if (v.isNull())
            writer.writeBlankAt(row, column);
        else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
            writer.writeNumberAt(row, column, v.toDouble());
        else if (v.typeId() == QMetaType::QDateTime)
            writeDateAt(writer, row, column, v.toDateTime());
        else if (v.typeId() == QMetaType::QDate)
            writeDateAt(writer, row, column, v.toDate().startOfDay());
        else
            writer.writeLabelAt(row, column, v.toString());
    }
    writer.setCellFormat(XlsNormalFormat);
    writeMerges(writer, sheet.merges());
}

} // namespace

void saveXls(const QString& path, const std::vector<const Worksheet*>& sheets)
{
    QList<XlsSheetCells> cells;
    // The pointer is captured by value, since the loop variable is gone by the time the callbacks
    // run.
    for (const Worksheet* sheet : sheets)
        cells.append({sheet->name(), [sheet](BiffWriter& writer) { writeSheet(writer, *sheet); }});
    saveXlsWorkbook(path, cells);
}

} // namespace kv::excel
