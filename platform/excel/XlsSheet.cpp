// .xls workbooks through freexl.
#include <freexl.h>

#include <QFile>

#include "kv/rtlcore/Exceptions.h"

#include "SheetCells_p.h"

namespace kv::xlsread {

namespace {

// Owns one freexl handle from construction to destruction. Copying is deleted because two owners
// would close the same handle twice.
class Workbook {
public:
    explicit Workbook(const QString& path)
    {
        const int rc = freexl_open(QFile::encodeName(path).constData(), &m_handle);
        if (rc != FREEXL_OK) {
            // The destructor does not run when a constructor throws, so a handle that was already
            // set is released here.
            close();
            throw EDatabaseError(QStringLiteral("not a readable .xls workbook (freexl error %1)").arg(rc));
        }
    }
    ~Workbook() { close(); }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    const void* handle() const { return m_handle; }

private:
    void close()
    {
        if (m_handle)
            freexl_close(m_handle);
        // Clearing the pointer makes a second call do nothing.
        m_handle = nullptr;
    }
    const void* m_handle = nullptr;
};

// Turns a freexl failure into an exception; what names the step that failed, such as "sheet
// count", and ends up in the message.
void check(int rc, const char* what)
{
    if (rc != FREEXL_OK)
        throw EDatabaseError(
            QStringLiteral("a damaged .xls workbook (%1: freexl error %2)").arg(QLatin1String(what)).arg(rc));
}

QString firstSheetName(const Workbook& book)
{
    unsigned int count = 0;
    check(freexl_get_info(book.handle(), FREEXL_BIFF_SHEET_COUNT, &count), "sheet count");
    if (count == 0)
        throw EDatabaseError(QStringLiteral("the workbook has no sheet"));
    const char* name = nullptr;
    check(freexl_get_worksheet_name(book.handle(), 0, &name), "sheet name");
    return name ? QString::fromUtf8(name) : QString();
}

void selectSheet(const Workbook& book, const QString& sheetName)
{
    unsigned int count = 0;
    check(freexl_get_info(book.handle(), FREEXL_BIFF_SHEET_COUNT, &count), "sheet count");
    // The index is passed on as an unsigned short. Without the 0xFFFF bound, index 65536 would
    // wrap round to sheet 0.
    for (unsigned int i = 0; i < count && i <= 0xFFFF; ++i) {
        const char* name = nullptr;
        check(freexl_get_worksheet_name(book.handle(), static_cast<unsigned short>(i), &name), "sheet name");
        // Case is ignored and the first match wins. The selection is kept in the handle, which is
        // why this must run before sheetCells.
        if (name && QString::fromUtf8(name).compare(sheetName, Qt::CaseInsensitive) == 0) {
            check(freexl_select_active_worksheet(book.handle(), static_cast<unsigned short>(i)), "sheet");
            return;
        }
    }
    throw EDatabaseError(noSheetText(sheetName));
}

// Reads the active worksheet row by row, so the result is ordered by row and then by column, both
// counted from 0.
SheetCells sheetCells(const Workbook& book)
{
    unsigned int rows = 0;
    unsigned short columns = 0;
    check(freexl_worksheet_dimensions(book.handle(), &rows, &columns), "sheet size");
    SheetCells cells;
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue value{};
            check(freexl_get_cell_value(book.handle(), r, c, &value), "cell");
            SheetCell cell;
            cell.row = static_cast<int>(r);
            cell.column = c;
            // The type tells which member of the value union is valid. Dates and times share the
            // text branch because freexl delivers them as formatted strings.
            switch (value.type) {
            case FREEXL_CELL_INT:
                cell.kind = SheetCell::Kind::Number;
                cell.number = value.value.int_value;
                break;
            case FREEXL_CELL_DOUBLE:
                cell.kind = SheetCell::Kind::Number;
                cell.number = value.value.double_value;
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME: cell.text = QString::fromUtf8(value.value.text_value); break;
            // This continues the column loop, not the switch, so empty cells never reach
            // push_back.
            default: continue;
            }
            cells.push_back(std::move(cell));
        }
    }
    return cells;
}

} // namespace

SheetCells readXlsCells(const QString& path, const QString& sheetName)
{
    const Workbook book(path);
    selectSheet(book, sheetName);
    return sheetCells(book);
}

// Returns the cells of the first sheet and its name through sheetName, which is already set if a
// later step throws.
SheetCells readXlsFirstSheetCells(const QString& path, QString& sheetName)
{
    const Workbook book(path);
    sheetName = firstSheetName(book);
    check(freexl_select_active_worksheet(book.handle(), 0), "sheet");
    return sheetCells(book);
}

} // namespace kv::xlsread
