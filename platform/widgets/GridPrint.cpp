/*
 * Prints a grid model as bordered table pages on any paged paint device, repeating the title and
 * column headings on each page and putting footer lines after the last row. One layout calculation
 * fixes scale, line height and page count before anything is drawn; the page count query and the
 * printing both use it. Printing then walks the pages with a single running row counter, so each
 * page continues where the one before stopped. Cell text comes from a helper that handles tick
 * boxes and number formats.
 */
#include "kv/widgets/GridPrint.h"

#include <algorithm>

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include "kv/data/DisplayFormat.h"

namespace kv {

namespace {

struct Layout {
    double scale = 1.0; // screen pixels to device pixels
    int lineHeight = 0;
    int levels = 1;
    int footerLines = 0;
    QRect page; // printable area in device pixels
    int titleHeight = 0;
    int rowsPerPage = 1;
    int rows = 0;
    int pages = 1;
};

int levelsOf(const GridPrintJob& job)
{
    int levels = 1;
    for (const GridPrintColumn& c : job.columns)
        levels = std::max(levels, int(c.title.count(QLatin1Char('|'))) + 1);
    return levels;
}

Layout layoutOf(const GridPrintJob& job, QPagedPaintDevice* device, const QFont& font)
{
    Layout l;
    const double dpiScale = device->logicalDpiX() / 96.0;
    int totalWidth = 0;
    for (const GridPrintColumn& c : job.columns)
        totalWidth += c.width;
    l.page = QRect(0, 0, device->width(), device->height());
    l.scale = dpiScale;
    // Wide tables are shrunk to the page, narrow ones are not stretched. At 1200 dpi the scale is
    // 12.5; columns totalling 800 would need 10000 units, so on a page 9000 wide it drops to 9000
    // / 800 = 11.25. Only column widths use it, not the font.
    if (totalWidth * dpiScale > l.page.width() && totalWidth > 0)
        l.scale = double(l.page.width()) / totalWidth;
    QFontMetrics fm(font, device);
    l.lineHeight = fm.height() + fm.height() / 3;
    l.levels = levelsOf(job);
    for (const GridPrintColumn& c : job.columns)
        l.footerLines = std::max(l.footerLines, int(c.footers.size()));
    l.titleHeight = job.title.isEmpty() ? 0 : l.lineHeight * 2;
    const int modelRows = job.model ? job.model->rowCount() : 0;
    // A negative rowCount means all rows from firstRow on; any other value is cut to what the
    // model has left.
    l.rows = job.rowCount < 0 ? std::max(0, modelRows - job.firstRow)
                              : std::clamp(job.rowCount, 0, std::max(0, modelRows - job.firstRow));
    const int body = l.page.height() - l.titleHeight - l.levels * l.lineHeight;
    // At least one row per page, however little height the headings leave; the divisions below
    // need a value above zero.
    l.rowsPerPage = std::max(1, body / l.lineHeight);
    // The footers go after the last row, on a page of their own when the last one is full.
    const int lastRows = l.rows % l.rowsPerPage;
    l.pages = std::max(1, (l.rows + l.rowsPerPage - 1) / l.rowsPerPage);
    // With 20 rows per page, 45 rows leave 5 on page 3, so 16 footer lines no longer fit and a
    // fourth page is added. 40 rows fill page 2 exactly, so footers need a third. With no rows
    // they go under the headings of the single page.
    if (l.footerLines > 0 && l.rows > 0 && (lastRows == 0 || lastRows + l.footerLines > l.rowsPerPage))
        ++l.pages;
    return l;
}

void drawCell(QPainter& p, const QRect& r, const QString& text, Qt::Alignment align)
{
    p.drawRect(r);
    p.drawText(r.adjusted(3, 0, -3, 0), int(align), text);
}

} // namespace

// A boolean decides by itself. Other values are compared as trimmed text, case included, with
// checkedValue, which is not trimmed.
bool isTickedCell(const QModelIndex& index, const QString& checkedValue)
{
    const QVariant v = index.data(Qt::EditRole);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    return v.toString().trimmed() == checkedValue;
}

QString printedCellText(const GridPrintColumn& column, const QModelIndex& index)
{
    if (column.checkBox)
        return isTickedCell(index, column.checkedValue) ? QStringLiteral("√") : QString();
    // Only double and integer values are formatted again from the edit value. Text, dates and
    // nulls keep the model's own display text even when the column has a format.
    const QVariant value = index.data(Qt::EditRole);
    if (!column.displayFormat.isEmpty() && !value.isNull()
        && (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong
            || value.typeId() == QMetaType::Int))
        return formatNumber(value.toDouble(), column.displayFormat);
    return index.data(Qt::DisplayRole).toString();
}

int gridPageCount(const GridPrintJob& job, QPagedPaintDevice* device)
{
    QFont font;
    return layoutOf(job, device, font).pages;
}

int printGrid(const GridPrintJob& job, QPagedPaintDevice* device)
{
    QPainter p;
    if (!p.begin(device))
        return 0;
    // Measured after begin(), with the font the painter really uses on this device.
    const Layout l = layoutOf(job, device, p.font());
    QVector<int> lefts, widths;
    int x = 0;
    for (const GridPrintColumn& c : job.columns) {
        // Rounded down, but never below 1, so that a very narrow column still has a cell. Each
        // left edge adds up the rounded widths, which keeps neighbours touching.
        const int w = std::max(1, int(c.width * l.scale));
        lefts.append(x);
        widths.append(w);
        x += w;
    }

    int row = 0;
    for (int page = 0; page < l.pages; ++page) {
        if (page > 0)
            device->newPage();
        int y = 0;
        if (!job.title.isEmpty()) {
            QFont big = p.font();
            big.setBold(true);
            // The bold font applies to the title only; restore() brings back the font the line
            // height was measured with.
            p.save();
            p.setFont(big);
            p.drawText(QRect(0, 0, l.page.width(), l.titleHeight), Qt::AlignCenter, job.title);
            p.restore();
            y = l.titleHeight;
        }
        // Titles: shared upper parts across their neighbours, the last part down to the rows.
        for (int level = 0; level < l.levels; ++level) {
            for (int i = 0; i < job.columns.size(); ++i) {
                const QStringList parts = job.columns.at(i).title.split(QLatin1Char('|'));
                if (level >= parts.size())
                    continue;
                const bool last = level == parts.size() - 1;
                // Only adjacent columns merge, and a title's last part never does. "Q1|Jan",
                // "Q1|Feb", "Total" give one Q1 cell over two columns.
                auto samePrefix = [&](int j) {
                    const QStringList q = job.columns.at(j).title.split(QLatin1Char('|'));
                    if (last || level >= q.size() - 1)
                        return false;
                    for (int k = 0; k <= level; ++k)
                        if (q.at(k) != parts.at(k))
                            return false;
                    return true;
                };
                if (i > 0 && samePrefix(i - 1))
                    continue; // painted by the first of the run
                int end = i;
                while (end + 1 < job.columns.size() && samePrefix(end + 1))
                    ++end;
                // A title with fewer levels fills the rest of the heading: with 3 levels, a last
                // part at level 1 is (3 - 1) = 2 lines high.
                const int h = last ? (l.levels - level) * l.lineHeight : l.lineHeight;
                const QRect r(lefts.at(i), y + level * l.lineHeight, lefts.at(end) + widths.at(end) - lefts.at(i), h);
                drawCell(p, r, parts.at(level), Qt::AlignCenter);
            }
        }
        y += l.levels * l.lineHeight;
        const int end = std::min(l.rows, row + l.rowsPerPage);
        // row runs on across pages. On an extra footer page it already equals l.rows, so nothing
        // is drawn here and the footers follow the headings directly.
        for (; row < end; ++row, y += l.lineHeight) {
            for (int i = 0; i < job.columns.size(); ++i) {
                const GridPrintColumn& c = job.columns.at(i);
                const QModelIndex index = job.model->index(job.firstRow + row, c.modelColumn);
                const QString text = printedCellText(c, index);
                drawCell(p, QRect(lefts.at(i), y, widths.at(i), l.lineHeight), text,
                         c.checkBox ? Qt::AlignCenter : c.alignment);
            }
        }
        // The page test matters when the rows end on the page before the last: row has reached
        // l.rows there, but the footers must wait for the page reserved for them.
        const bool footersHere = row == l.rows && page == l.pages - 1;
        if (footersHere) {
            for (int line = 0; line < l.footerLines; ++line, y += l.lineHeight)
                for (int i = 0; i < job.columns.size(); ++i) {
                    const GridPrintColumn& c = job.columns.at(i);
                    // Columns with fewer footers get empty bordered cells, which keeps the block
                    // rectangular.
                    drawCell(p, QRect(lefts.at(i), y, widths.at(i), l.lineHeight),
                             line < c.footers.size() ? c.footers.at(line) : QString(), c.alignment);
                }
        }
    }
    p.end();
    return l.pages;
}

} // namespace kv
