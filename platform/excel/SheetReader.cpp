/*
 * Turns one sheet of an .xls or .xlsx workbook into a typed record set. readSheetTable picks the
 * format from the file's leading bytes and has the matching reader return loose cells, which
 * tableOf arranges: row 0 names the columns, the rows below become records. Failures it detects,
 * and those the readers report, come out as EDatabaseError naming the sheet and the path.
 */
#include "kv/excel/SheetReader.h"

#include <algorithm>
#include <cmath>

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "kv/rtlcore/Exceptions.h"

#include "SheetCells_p.h"

namespace kv {

namespace {

using xlsread::SheetCell;
using xlsread::SheetCells;

// The least declared size of a text column; a longer cell raises it, so 300 characters give size
// 300.
constexpr int MinTextSize = 255;

enum class Format { Xls, Xlsx, Unknown };

// Goes by content, so the file's extension has no say. A file shorter than a signature doesn't
// match it and ends as Unknown.
Format formatOf(QFile& file)
{
    const QByteArray head = file.read(8);
    if (head.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)))
        return Format::Xls;
    if (head.startsWith("PK\x03\x04"))
        return Format::Xlsx;
    return Format::Unknown;
}

bool isBlank(const SheetCell& cell) { return cell.kind == SheetCell::Kind::Text && cell.text.isEmpty(); }

QString numberText(double v)
{
    // Whole values below 1e15 fit qint64 exactly, so 3.0 gives "3"; from 1e15 on the general form
    // applies and gives "1e+15".
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'g', 15);
}

QString cellText(const SheetCell& cell)
{
    return cell.kind == SheetCell::Kind::Number ? numberText(cell.number) : cell.text;
}

// The header's names; blank and repeated ones (letter case ignored) become F<n>.
std::vector<QString> columnNames(const std::vector<const SheetCell*>& header)
{
    std::vector<QString> names;
    QSet<QString> taken;
    for (std::size_t i = 0; i < header.size(); ++i) {
        QString name = header[i] ? cellText(*header[i]) : QString();
        if (name.isEmpty() || taken.contains(name.toCaseFolded()))
            name = QStringLiteral("F%1").arg(i + 1);
        // A made-up name can itself be taken: the headers F2 and blank give F2, then F2_.
        while (taken.contains(name.toCaseFolded()))
            name += QLatin1Char('_');
        taken.insert(name.toCaseFolded());
        names.push_back(name);
    }
    return names;
}

RecordSet tableOf(SheetCells cells)
{
    // Blank cells go first, so they neither widen the table nor turn a number column into text.
    std::erase_if(cells, isBlank);
    std::stable_sort(cells.begin(), cells.end(), [](const SheetCell& a, const SheetCell& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    int columns = 0;
    for (const SheetCell& cell : cells)
        columns = std::max(columns, cell.column + 1);

    // These point into cells, which must not be reordered or resized until the names are taken.
    std::vector<const SheetCell*> header(static_cast<std::size_t>(columns), nullptr);
    // A column counts as numeric until a text cell turns up below the header, so one with a header
    // alone becomes Float.
    std::vector<bool> numeric(static_cast<std::size_t>(columns), true);
    std::vector<int> longest(static_cast<std::size_t>(columns), 0);
    for (const SheetCell& cell : cells) {
        const auto c = static_cast<std::size_t>(cell.column);
        if (cell.row == 0) {
            header[c] = &cell;
            continue;
        }
        if (cell.kind != SheetCell::Kind::Number)
            numeric[c] = false;
        // Numbers are measured too, as a text column stores them as text.
        longest[c] = std::max(longest[c], static_cast<int>(cellText(cell).size()));
    }

    const std::vector<QString> names = columnNames(header);
    std::vector<ColumnInfo> infos;
    for (int c = 0; c < columns; ++c) {
        ColumnInfo info;
        info.name = names[static_cast<std::size_t>(c)];
        if (numeric[static_cast<std::size_t>(c)]) {
            info.type = FieldType::Float;
        } else {
            info.type = FieldType::WideString;
            info.size = std::max(MinTextSize, longest[static_cast<std::size_t>(c)]);
        }
        infos.push_back(info);
    }
    RecordSet table(infos);
    int lastRow = 0; // the header
    int row = -1;
    for (const SheetCell& cell : cells) {
        if (cell.row == 0)
            continue;
        // Rows without cells still get a record: with lastRow 1 and a cell in row 4, three are
        // appended and the last takes the cell. Blank rows after the last cell get none.
        while (lastRow < cell.row) {
            row = table.appendRow();
            ++lastRow;
        }
        if (numeric[static_cast<std::size_t>(cell.column)])
            table.setDouble(row, cell.column, cell.number);
        else
            table.setText(row, cell.column, cellText(cell));
    }
    return table;
}

} // namespace

QString xlsread::noSheetText(const QString& sheetName)
{
    return QStringLiteral("the workbook has no sheet named %1").arg(sheetName);
}

RecordSet readSheetTable(const QString& path, const QString& sheetName)
{
    // One arg call fills in all three places, so a %2 inside the sheet name stays as it is.
    const auto fail = [&](const QString& why) -> EDatabaseError {
        return EDatabaseError(QStringLiteral("Cannot read the sheet %1 of %2: %3").arg(sheetName, path, why));
    };
    QFile file(path);
    if (!QFileInfo(path).isFile())
        throw fail(QStringLiteral("no such file"));
    if (!file.open(QIODevice::ReadOnly))
        throw fail(file.errorString());
    const Format format = formatOf(file);
    file.close();
    try {
        switch (format) {
        case Format::Xls: return tableOf(xlsread::readXlsCells(path, sheetName));
        case Format::Xlsx: return tableOf(xlsread::readXlsxCells(path, sheetName));
        case Format::Unknown: break;
        }
    } catch (const EDatabaseError& e) {
        throw fail(e.message());
    }
    throw fail(QStringLiteral("not an Excel workbook (.xls or .xlsx)"));
}

} // namespace kv
