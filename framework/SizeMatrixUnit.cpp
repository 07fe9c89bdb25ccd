/*
 * Edits order lines as a matrix with a row for each product and colour and a column for each size.
 * open() copies the lines for a later restore, lays out the grid and fills it; after that an
 * accepted cell change runs through validate, writeCell and writeLine into the dataset, and the
 * totals are added up again. m_shadow remembers the last stored text of each cell, which tells
 * writeLine whether to append, change or delete a line. Grid positions count from 1 because row 0
 * and column 0 hold captions, while m_rows, m_columns and m_shadow count from 0.
 */
#include "kv/framework/SizeMatrixUnit.h"

#include <cmath>

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/StringGrid.h"

#include "CellPlace_p.h"

// Holds its own copy of the lines as they were when open() ran.
struct TSizeMatrix::Snapshot {
    kv::RecordSet rows;
};

namespace {

const QString Totals = QStringLiteral("合计");

QString trimmed(kv::DataSet& set, const char* field) { return set.fieldByName(field).asString().trimmed(); }

// A quantity as the cell shows it: whole numbers without decimals.
QString quantityText(kv::DataSet& lines)
{
    // A null quantity gives an empty cell, which is not the same as "0". Otherwise 12.0 shows as
    // "12" and 2.5 as "2.50"; the limit of 1e15 keeps the cast to qint64 within range.
    const kv::Field sl = lines.fieldByName("SL");
    if (sl.isNull())
        return QString();
    const double v = sl.asFloat();
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'f', 2);
}

} // namespace

TSizeMatrix::TSizeMatrix(kv::StringGrid& grid, kv::DataSet& lines) : m_grid(grid), m_lines(lines)
{
    m_grid.setFixedRows(1);
    m_grid.setFixedCols(1);
    m_grid.setCanEditCell([this](int col, int row) { return m_editing && !isTotals(col, row); });
    m_grid.setCellValidator([this](int col, int row, const QString& text) { return validate(col, row, text); });
    // Returning true lets the key through to the grid. Enter is handled here and then held back,
    // so that the grid does not act on it as well.
    m_grid.setKeyFilter([this](QKeyEvent& key) {
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            enterPressed();
            return false;
        }
        const QString t = key.text();
        if (t.isEmpty() || key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Escape || key.key() == Qt::Key_Tab
            || key.key() == Qt::Key_Backtab)
            return true; // navigation and editing keys; text keys are filtered below
        const QChar c = t.at(0);
        return t.size() == 1 && (c.isDigit() || c == u'.' || (m_allowNegative && c == u'-'));
    });
    // The lambda holds this, but the connection belongs to the grid, so the handle is kept for the
    // destructor to disconnect.
    m_changed = QObject::connect(&m_grid, &kv::StringGrid::cellsChanged, &m_grid, [this](int col, int row) {
        writeCell(col, row);
        recomputeTotals();
    });
}

TSizeMatrix::~TSizeMatrix()
{
    // The grid is only referenced and can outlive this object. Callbacks left in place would then
    // run on a destroyed matrix.
    QObject::disconnect(m_changed);
    m_grid.setCanEditCell({});
    m_grid.setCellValidator({});
    m_grid.setKeyFilter({});
}

void TSizeMatrix::setEditing(bool on)
{
    m_editing = on;
    m_grid.setEditable(on);
}

// The totals lie just past the body: with 3 rows and 4 sizes they are row 4 and column 5.
bool TSizeMatrix::isTotals(int col, int row) const { return row == rowCount() + 1 || col == colCount() + 1; }

// Works for any position: outside the body the product, colour, size or previous text is simply
// left empty. The text comes from the grid and previous from m_shadow, so the two differ exactly
// when a change is not stored yet.
TSizeMatrix::Cell TSizeMatrix::cellAt(int col, int row) const
{
    Cell cell;
    cell.row = row;
    cell.col = col;
    if (row >= 1 && row <= rowCount()) {
        cell.productId = m_rows.at(row - 1).productId;
        cell.colour = m_rows.at(row - 1).colour;
    }
    if (col >= 1 && col <= colCount())
        cell.size = m_columns.at(col - 1).size;
    cell.text = m_grid.cell(col, row).trimmed();
    if (row >= 1 && row <= rowCount() && col >= 1 && col <= colCount())
        cell.previous = m_shadow.at(row - 1).at(col - 1);
    return cell;
}

void TSizeMatrix::open(const QList<Row>& rows, const QList<Column>& columns, const QString& snapshotPath)
{
    m_rows = rows;
    m_columns = columns;
    m_snapshot.reset();
    m_highestSpxh = 0;
    if (m_lines.isActive()) {
        m_lines.checkBrowseMode();
        // The filter goes off so that the loops below meet every line; a hidden line would be
        // missing from the matrix and from the highest SPXH.
        m_lines.setFiltered(false);
        m_snapshot = std::make_unique<Snapshot>(Snapshot{*m_lines.recordSet()});
        if (!snapshotPath.isEmpty()) {
            // For whoever reads the file; the restore uses the copy in memory.
            const QString path = kv::programFile(snapshotPath);
            QDir().mkpath(QFileInfo(path).absolutePath());
            // A failed save is ignored on purpose: the file plays no part in the restore, so it
            // must not stop the matrix from opening.
            try {
                kv::saveRecordSet(m_snapshot->rows, path);
            } catch (const kv::Exception&) {
            }
        }
        for (m_lines.first(); !m_lines.eof(); m_lines.next())
            m_highestSpxh = std::max(m_highestSpxh, m_lines.fieldByName("SPXH").asInteger());
    }

    layOut(m_grid, true);

    // Rebuilt with one empty text for each cell. An empty entry means that the cell has no line
    // yet, so the fill below must record the text it puts into the grid.
    m_shadow.clear();
    for (int r = 0; r < rowCount(); ++r)
        m_shadow.append(QStringList(colCount()));
    if (m_lines.isActive()) {
        for (m_lines.first(); !m_lines.eof(); m_lines.next()) {
            const int row = rowOf(trimmed(m_lines, "ProductID"), trimmed(m_lines, "SpProperty1"), false);
            const int col = colOf(trimmed(m_lines, "SpProperty2"));
            if (row < 0 || col < 0)
                continue; // a variant outside the matrix has no cell
            const QString text = quantityText(m_lines);
            m_grid.setCell(col + 1, row + 1, text);
            m_shadow[row][col] = text;
        }
        m_lines.first();
    }
    recomputeTotals();
}

void TSizeMatrix::enterPressed()
{
    // The edit is submitted before the position is read and the totals are added up, so both see
    // the accepted value.
    if (!m_grid.submitEdit())
        return; // refused: the editor stays
    const int row = m_grid.currentRow();
    const int col = m_grid.currentColumn();
    recomputeTotals();
    // Enter on the last size first moves to the totals column. With 3 rows and 4 sizes, a further
    // Enter at row 3, column 5 runs the callback, while in rows 1 and 2 it goes on to column 1 of
    // the next row.
    if (row == rowCount() && col == colCount() + 1) {
        if (m_onLastEnter)
            m_onLastEnter();
        return;
    }
    if (row < 1 || col < 0)
        return;
    if (col <= colCount())
        m_grid.setCurrentCell(row, col + 1);
    else if (row < rowCount())
        m_grid.setCurrentCell(row + 1, 1);
}

void TSizeMatrix::layOut(kv::StringGrid& grid, bool totals) const
{
    grid.clearCells();
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    // One extra row and column hold the captions, and a second one the totals when they are
    // wanted.
    grid.setRowCount(rowCount() + (totals ? 2 : 1));
    grid.setColCount(colCount() + (totals ? 2 : 1));
    grid.setColWidth(0, 40);
    for (int r = 0; r < rowCount(); ++r)
        grid.setCell(0, r + 1, m_rows.at(r).caption);
    for (int c = 0; c < colCount(); ++c)
        grid.setCell(c + 1, 0, m_columns.at(c).caption);
    if (totals) {
        grid.setCell(0, rowCount() + 1, Totals);
        grid.setCell(colCount() + 1, 0, Totals);
    }
}

// Gives a row index from 0, or -1 when nothing matches; callers add 1 for the grid. With
// anyProduct the colour alone decides and the first row of that colour wins.
int TSizeMatrix::rowOf(const QString& productId, const QString& colour, bool anyProduct) const
{
    for (int r = 0; r < rowCount(); ++r)
        if (m_rows.at(r).colour == colour && (anyProduct || m_rows.at(r).productId == productId))
            return r;
    return -1;
}

int TSizeMatrix::colOf(const QString& size) const
{
    for (int c = 0; c < colCount(); ++c)
        if (m_columns.at(c).size == size)
            return c;
    return -1;
}

void TSizeMatrix::showFigures(kv::StringGrid& grid, kv::DataSet& figures) const
{
    // Without figures the grid shows just its captions, with no totals row or column.
    const bool any = figures.isActive() && !figures.isEmpty();
    layOut(grid, any);
    if (!any)
        return;
    // Figures without a ProductID field are placed by colour alone.
    const bool byProduct = figures.findField(u"ProductID").isValid();
    // The additional last element collects the grand total, which the final loop writes into the
    // bottom right corner by running up to and including colCount().
    QList<qint64> sums(colCount() + 1, 0);
    QList<qint64> rowSums(rowCount(), 0);
    for (figures.first(); !figures.eof(); figures.next()) {
        const int r =
            rowOf(byProduct ? trimmed(figures, "ProductID") : QString(), trimmed(figures, "SpProperty1"), !byProduct);
        const int c = colOf(trimmed(figures, "SpProperty2"));
        if (r < 0 || c < 0)
            continue;
        const QString text = quantityText(figures);
        grid.setCell(c + 1, r + 1, text);
        // The totals add whole numbers: a cell shown as "2.50" counts as 3.
        const auto v = static_cast<qint64>(std::llround(figures.fieldByName("SL").asFloat()));
        rowSums[r] += v;
        sums[c] += v;
        sums[colCount()] += v;
    }
    for (int r = 0; r < rowCount(); ++r)
        grid.setCell(colCount() + 1, r + 1, QString::number(rowSums.at(r)));
    for (int c = 0; c <= colCount(); ++c)
        grid.setCell(c + 1, rowCount() + 1, QString::number(sums.at(c)));
    figures.first();
}

bool TSizeMatrix::hasSnapshot() const { return m_snapshot != nullptr; }

// Puts the copied rows back, dropping a record that is still being edited first. The copy is kept,
// so this can be repeated. The grid and m_shadow are not touched; open() is what rebuilds them
// from the lines.
void TSizeMatrix::restoreSnapshot()
{
    if (!m_snapshot || !m_lines.isActive())
        return;
    if (m_lines.isEditing())
        m_lines.cancel();
    *m_lines.recordSet() = m_snapshot->rows;
    m_lines.refresh();
    m_lines.first();
}

// Leaves the cursor on the matching line, and writeLine relies on that to edit or delete the right
// record. Without a match the cursor has run to the end.
bool TSizeMatrix::locateLine(const QString& productId, const QString& colour, const QString& size)
{
    if (!m_lines.isActive())
        return false;
    for (m_lines.first(); !m_lines.eof(); m_lines.next())
        if (trimmed(m_lines, "ProductID") == productId && trimmed(m_lines, "SpProperty1") == colour
            && trimmed(m_lines, "SpProperty2") == size)
            return true;
    return false;
}

// An empty result can mean an empty cell as well as an unknown colour or caption.
QString TSizeMatrix::cellOf(kv::StringGrid& grid, const QString& colour, const QString& columnCaption)
{
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (grid.cell(0, r).trimmed() != colour)
            continue;
        for (int c = 1; c < grid.colCount(); ++c)
            if (grid.cell(c, 0).trimmed() == columnCaption)
                return grid.cell(c, r).trimmed();
    }
    return QString();
}

bool TSizeMatrix::validate(int col, int row, const QString& text)
{
    // Captions, totals and a matrix that is not being edited are accepted without a check, since
    // writeCell stores nothing for them.
    if (!m_editing || row < 1 || col < 1 || row > rowCount() || col > colCount())
        return true;
    Cell cell = cellAt(col, row);
    // The proposed text replaces the one from the grid, so the checks judge the new value.
    cell.text = text.trimmed();
    QString refusal;
    static const QRegularExpression whole(QStringLiteral("^\\d+$"));
    static const QRegularExpression signedWhole(QStringLiteral("^-?\\d+$"));
    // Empty text passes, because clearing a cell deletes its line. "12" passes, "1.5" is refused,
    // and "-3" passes only when negative quantities are allowed.
    if (!cell.text.isEmpty() && !(m_allowNegative ? signedWhole : whole).match(cell.text).hasMatch())
        refusal = cellPlace(row, col) + QStringLiteral("数量必须为整数！");
    // The first refusal ends the loop, so the user sees one message, and the added checks run only
    // on text that is empty or a whole number.
    for (auto it = m_checks.begin(); refusal.isEmpty() && it != m_checks.end(); ++it)
        refusal = (*it)(*this, cell);
    if (refusal.isEmpty())
        return true;
    kv::messageDlg(refusal, kv::MessageKind::Error);
    return false;
}

int TSizeMatrix::nextSpxh(const QString& productId)
{
    int highest = -1;
    for (m_lines.first(); !m_lines.eof(); m_lines.next())
        if (trimmed(m_lines, "ProductID") == productId)
            highest = std::max(highest, m_lines.fieldByName("SPXH").asInteger());
    // A product that has lines continues its own numbers, but never below 1001: highest 1004 gives
    // 1005, highest 12 gives 1001. A new product starts from the highest number found by open(),
    // cut to hundreds, plus 1000: 1234 gives 1200, then 2200, then 2201.
    const int base = highest >= 0 ? std::max(highest, 1000) : (m_highestSpxh / 100) * 100 + 1000;
    return base + 1;
}

void TSizeMatrix::writeLine(const Cell& cell)
{
    // A previous text means that the cell already has a line, which is changed, or deleted when
    // the cell was cleared. Without one a new line is appended.
    if (!cell.previous.isEmpty()) {
        if (!locateLine(cell.productId, cell.colour, cell.size))
            return;
        if (cell.text.isEmpty()) {
            m_lines.deleteRecord();
            return;
        }
        m_lines.edit();
        m_lines.fieldByName("SL").setInteger(cell.quantity());
        // The pricer runs before post(), so what it sets is stored together with the quantity. Its
        // last argument is false for an existing line and true for a new one.
        if (m_pricer)
            m_pricer(m_lines, cell, false);
        m_lines.post();
        return;
    }
    // Taken before append(), because nextSpxh moves the cursor through all the lines.
    const int spxh = nextSpxh(cell.productId);
    m_lines.append();
    m_lines.fieldByName("ProductID").setString(cell.productId);
    m_lines.fieldByName("SPXH").setInteger(spxh);
    m_lines.fieldByName("SpProperty1").setString(cell.colour);
    m_lines.fieldByName("SpProperty2").setString(cell.size);
    m_lines.fieldByName("SL").setInteger(cell.quantity());
    if (m_pricer)
        m_pricer(m_lines, cell, true);
    m_lines.post();
}

bool TSizeMatrix::writeCell(int col, int row)
{
    if (!m_editing || !m_lines.isActive() || row < 1 || col < 1 || row > rowCount() || col > colCount())
        return false;
    const Cell cell = cellAt(col, row);
    // An unchanged cell counts as success and leaves the dataset alone.
    if (cell.text == cell.previous)
        return true;
    try {
        writeLine(cell);
    } catch (const kv::Exception& e) {
        // The unfinished record is dropped before the message appears. m_shadow keeps the old text
        // after a failure, so the cell still counts as not stored.
        if (m_lines.isEditing())
            m_lines.cancel();
        kv::messageDlg(m_writeErrorText + e.message(), kv::MessageKind::Error);
        return false;
    }
    m_shadow[row - 1][col - 1] = cell.text;
    return true;
}

// Adds up the texts in the grid, not the lines, so it also works with the dataset closed. Rows
// "3", "4" and "5", empty give row sums 7 and 5, column sums 8 and 4, and 12 in the corner.
void TSizeMatrix::recomputeTotals()
{
    QList<qint64> columnSums(colCount(), 0);
    qint64 all = 0;
    for (int r = 1; r <= rowCount(); ++r) {
        qint64 sum = 0;
        for (int c = 1; c <= colCount(); ++c) {
            bool ok = false;
            const qint64 v = m_grid.cell(c, r).trimmed().toLongLong(&ok);
            if (!ok)
                continue; // empty
            sum += v;
            columnSums[c - 1] += v;
        }
        m_grid.setCell(colCount() + 1, r, QString::number(sum));
        all += sum;
    }
    for (int c = 1; c <= colCount(); ++c)
        m_grid.setCell(c, rowCount() + 1, QString::number(columnSums.at(c - 1)));
    m_grid.setCell(colCount() + 1, rowCount() + 1, QString::number(all));
}

double TSizeMatrix::round2(double value)
{
    qint64 cents = 0;
    // The plain rounding is used only when scaleDecimal reports failure: 2.346 becomes 234.6, then
    // 235, then 2.35. Otherwise cents holds whole hundredths, so 1235 gives 12.35.
    if (!kv::scaleDecimal(value, 2, &cents))
        return std::round(value * 100.0) / 100.0;
    return static_cast<double>(cents) / 100.0;
}
