// Writing the in-memory sheets as an .xlsx workbook through libxlsxwriter.
#include <algorithm>
#include <map>

#include <xlsxwriter.h>

#include <QDateTime>

#include "kv/excel/BiffWriter.h"
#include "kv/excel/Workbook.h"
#include "kv/rtlcore/Exceptions.h"

namespace kv::excel {

namespace {

// Excel's automation colour 0xBBGGRR as the file's 0xRRGGBB.
lxw_color_t rgb(ExcelColor c)
{
    const auto v = static_cast<quint32>(c);
    // The outer bytes swap and green stays: 0x332211 becomes 0x110000 | 0x2200 | 0x33, which is
    // 0x112233.
    return ((v & 0xFFU) << 16) | (v & 0xFF00U) | ((v >> 16) & 0xFFU);
}

// Builds the key under which formatOf caches a format. Every property that formatOf applies must
// be part of it, or two different looks would share one format. A missing interior colour gives an
// empty field, which differs from the "0" of black.
QString formatKey(const CellFormat& f)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10")
        .arg(f.horizontalAlignment)
        .arg(f.verticalAlignment)
        .arg(f.wrapText)
        .arg(f.borderLineStyle)
        .arg(f.interiorColor ? QString::number(*f.interiorColor) : QString())
        .arg(f.font.name)
        .arg(f.font.size)
        .arg(f.font.bold)
        .arg(f.font.color)
        .arg(f.numberFormat);
}

// Makes a name that Excel accepts: the seven forbidden characters become underscores and the
// length is held to 31, so "a/b" turns into "a_b". The blank test comes last because the cut can
// leave nothing but spaces; the third sheet would then be called "Sheet3".
QByteArray sheetName(const QString& name, int index)
{
    QString n = name;
    for (QChar& ch : n)
        if (QStringView(u"[]:*?/\\").contains(ch))
            ch = u'_';
    n = n.left(31);
    if (n.trimmed().isEmpty())
        n = QStringLiteral("Sheet%1").arg(index);
    return n.toUtf8();
}

// Owns a libxlsxwriter workbook together with the formats made for it. The formats belong to the
// workbook and are freed with it, so m_formats holds plain pointers. Sheets are added first and
// close() comes last.
class XlsxFile {
public:
    explicit XlsxFile(const QString& path) : m_path(path)
    {
        m_book = workbook_new(path.toUtf8().constData());
        if (!m_book)
            throw kv::EInOutError(QStringLiteral("无法创建文件 %1").arg(path));
    }
    ~XlsxFile()
    {
        // Reached with a workbook when close() was not called, for instance after addSheet threw.
        // A destructor should not throw, so the result is not looked at here.
        if (m_book)
            workbook_close(m_book);
    }
    XlsxFile(const XlsxFile&) = delete;
    XlsxFile& operator=(const XlsxFile&) = delete;

    void close()
    {
        const lxw_error e = workbook_close(m_book);
        // workbook_close frees the workbook even when it reports an error. The pointer is cleared
        // before the throw so that the destructor does not close it again.
        m_book = nullptr;
        if (e != LXW_NO_ERROR)
            throw kv::EInOutError(
                QStringLiteral("无法写入文件 %1：%2").arg(m_path, QString::fromUtf8(lxw_strerror(e))));
    }

    void addSheet(const Worksheet& sheet, int index)
    {
        const QByteArray name = sheetName(sheet.name(), index);
        lxw_worksheet* ws = workbook_add_worksheet(m_book, name.constData());
        // With a null name the library picks a default sheet name of its own.
        if (!ws)
            ws = workbook_add_worksheet(m_book, nullptr); // a name used twice
        // One call sets both width and format of a column. Formatted columns are done here with
        // their width, and the next loop skips them, as a second call with a null format would
        // wipe the format.
        for (const auto& [column, format] : sheet.columnFormats())
            worksheet_set_column(ws, static_cast<lxw_col_t>(column - 1), static_cast<lxw_col_t>(column - 1),
                                 sheet.columnWidth(column), formatOf(format));
        for (const auto& [column, width] : sheet.columnWidths())
            if (!sheet.columnFormats().count(column))
                worksheet_set_column(ws, static_cast<lxw_col_t>(column - 1), static_cast<lxw_col_t>(column - 1), width,
                                     nullptr);
        for (const auto& [row, level] : sheet.rowOutlineLevels()) {
            // The fields are hidden, level and collapsed: the row joins its outline group but
            // stays visible.
            lxw_row_col_options outline{0, static_cast<uint8_t>(level), 0};
            worksheet_set_row_opt(ws, static_cast<lxw_row_t>(row - 1), LXW_DEF_ROW_HEIGHT, nullptr, &outline);
        }
        for (const auto& [place, cell] : sheet.cellMap()) {
            // With A1:B2 merged, B1, A2 and B2 are dropped here, and A1 is left to the merge loop
            // below. Cells outside a merge are written at once.
            const auto merge = sheet.mergeAreaOf(place.first, place.second);
            if (merge && (merge->top != place.first || merge->left != place.second))
                continue; // only the first cell of a merge shows
            if (!merge)
                writeCell(ws, place.first, place.second, cell);
        }
        for (const CellArea& m : sheet.merges()) {
            lxw_format* f = formatOf(sheet.format(m.top, m.left));
            // The merge call fills the whole range with the top left cell's format and puts an
            // empty string in its first cell. The real value must be written afterwards, or the
            // empty string would replace it.
            worksheet_merge_range(ws, static_cast<lxw_row_t>(m.top - 1), static_cast<lxw_col_t>(m.left - 1),
                                  static_cast<lxw_row_t>(m.bottom - 1), static_cast<lxw_col_t>(m.right - 1), "", f);
            const auto it = sheet.cellMap().find({m.top, m.left});
            // A null value is not written, since the merged range already shows as an empty
            // formatted cell.
            if (it != sheet.cellMap().end() && !it->second.value.isNull())
                writeCell(ws, m.top, m.left, it->second);
        }
    }

private:
    void writeCell(lxw_worksheet* ws, int row, int column, const Cell& cell)
    {
        const auto r = static_cast<lxw_row_t>(row - 1);
        const auto c = static_cast<lxw_col_t>(column - 1);
        lxw_format* f = formatOf(cell.format);
        lxw_error e = LXW_NO_ERROR;
        if (cell.value.isNull()) {
            e = worksheet_write_blank(ws, r, c, f);
        } else if (cell.value.typeId() == QMetaType::Double) {
            e = worksheet_write_number(ws, r, c, cell.value.toDouble(), f);
        } else if (cell.value.typeId() == QMetaType::QDateTime) {
            // A date cell in a date format unless the cell has a number format of its own.
            const QDateTime t = cell.value.toDateTime();
            // The change is made on a copy, so the sheet's own cell keeps its format. A time of
            // exactly midnight counts as a plain day: 2024-03-05 00:00 shows as 2024-03-05, while
            // 14:30 on that day shows with its time. Without a date format Excel would show the
            // bare serial number.
            CellFormat dated = cell.format;
            if (dated.numberFormat == u"General")
                dated.numberFormat = t.time().msecsSinceStartOfDay() == 0 ? QStringLiteral("yyyy-mm-dd")
                                                                          : QStringLiteral("yyyy-mm-dd hh:mm:ss");
            // Milliseconds go into the fraction of the seconds, so 5 s and 250 ms become 5.25.
            lxw_datetime d{t.date().year(), t.date().month(),  t.date().day(),
                           t.time().hour(), t.time().minute(), t.time().second() + t.time().msec() / 1000.0};
            e = worksheet_write_datetime(ws, r, c, &d, formatOf(dated));
        } else {
            e = worksheet_write_string(ws, r, c, cell.value.toString().toUtf8().constData(), f);
        }
        // One cell that the library refuses, such as a text over its length limit, ends the whole
        // save.
        if (e != LXW_NO_ERROR)
            throw kv::EInOutError(
                QStringLiteral("无法写入文件 %1：%2").arg(m_path, QString::fromUtf8(lxw_strerror(e))));
    }

    // Gives the library format for a cell format, or null for the default one. Equal formats share
    // one object through m_formats, so a sheet with thousands of like cells adds a single format
    // to the workbook.
    lxw_format* formatOf(const CellFormat& f)
    {
        if (f == CellFormat())
            return nullptr;
        const QString key = formatKey(f);
        const auto found = m_formats.find(key);
        if (found != m_formats.end())
            return found->second;
        lxw_format* x = workbook_add_format(m_book);
        if (f.horizontalAlignment == xlCenter)
            format_set_align(x, LXW_ALIGN_CENTER);
        else if (f.horizontalAlignment == xlLeft)
            format_set_align(x, LXW_ALIGN_LEFT);
        else if (f.horizontalAlignment == xlRight)
            format_set_align(x, LXW_ALIGN_RIGHT);
        // Horizontal and vertical alignment are separate properties behind the same call, so this
        // does not undo the one above. Values not listed leave the library's default.
        if (f.verticalAlignment == xlCenter)
            format_set_align(x, LXW_ALIGN_VERTICAL_CENTER);
        else if (f.verticalAlignment == xlTop)
            format_set_align(x, LXW_ALIGN_VERTICAL_TOP);
        if (f.wrapText)
            format_set_text_wrap(x);
        if (f.borderLineStyle == xlContinuous)
            format_set_border(x, LXW_BORDER_THIN);
        // The colour is optional, so a black fill (0) is told apart from no fill. The solid
        // pattern is what makes the colour show.
        if (f.interiorColor) {
            format_set_pattern(x, LXW_PATTERN_SOLID);
            format_set_bg_color(x, rgb(*f.interiorColor));
        }
        if (!f.font.name.isEmpty())
            format_set_font_name(x, f.font.name.toUtf8().constData());
        if (f.font.size > 0)
            format_set_font_size(x, f.font.size);
        if (f.font.bold)
            format_set_bold(x);
        // 0 is black, which is the default font colour anyway.
        if (f.font.color != 0)
            format_set_font_color(x, rgb(f.font.color));
        if (f.numberFormat != u"General")
            format_set_num_format(x, f.numberFormat.toUtf8().constData());
        m_formats.emplace(key, x);
        return x;
    }

    QString m_path;
    lxw_workbook* m_book = nullptr;
    std::map<QString, lxw_format*> m_formats;
};

} // namespace

// Gives the last row and column that saving would touch, not just the last ones with a value. With
// values down to row 10 and a merge down to row 12, rows is 12.
SheetExtent usedExtent(const Worksheet& s)
{
    SheetExtent e{s.lastRow(), s.lastColumn()};
    for (const auto& [place, cell] : s.cellMap()) { // formatted blanks too
        e.rows = std::max(e.rows, place.first);
        e.columns = std::max(e.columns, place.second);
    }
    for (const CellArea& m : s.merges()) {
        e.rows = std::max(e.rows, m.bottom);
        e.columns = std::max(e.columns, m.right);
    }
    // A width or format counts even on a column without cells, because addSheet passes it to the
    // library too.
    for (const auto& [column, width] : s.columnWidths())
        e.columns = std::max(e.columns, column);
    for (const auto& [column, format] : s.columnFormats())
        e.columns = std::max(e.columns, column);
    return e;
}

void saveXlsx(const QString& path, const std::vector<const Worksheet*>& sheets)
{
    // A sheet larger than the format's is refused before the file is made.
    for (const Worksheet* s : sheets) {
        const SheetExtent e = usedExtent(*s);
        if (e.rows > SheetRows)
            throw kv::EInOutError(xlsTooManyRowsText());
        if (e.columns > SheetColumns)
            throw kv::EInOutError(xlsTooManyColumnsText());
    }
    XlsxFile file(path);
    // The number is used when a sheet's name is blank, and counts from 1 as Excel's own names do.
    int index = 1;
    for (const Worksheet* s : sheets)
        file.addSheet(*s, index++);
    // Closing here, and not in the destructor, lets a failed write reach the caller as an
    // exception.
    file.close();
}

} // namespace kv::excel
