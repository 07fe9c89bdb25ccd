#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "kv/excel/Worksheet.h"

namespace kv::excel {

// A workbook in memory: its sheets (from 1) and the file it was opened from or saved as. Saving
// writes the file of that name: an .xls workbook (BIFF8) for a name ending in ".xls", else an .xlsx
// workbook, the name given the extension ".xlsx" when it has none (xlsxPath).
class Workbook {
public:
    Workbook();
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    int worksheetCount() const { return static_cast<int>(m_sheets.size()); }
    Worksheet& worksheet(int index); // from 1; raises kv::EInvalidOperation outside
    Worksheet& addWorksheet(const QString& name);
    Worksheet& activeSheet() { return worksheet(m_active); }
    void activate(int index);

    QString fileName() const { return m_fileName; } // the name it was opened from or saved as
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    QString savedPath() const { return m_savedPath; } // the file last written; empty before
    bool saved() const { return !m_savedPath.isEmpty(); }

    // Save writes to the file name (raises kv::EInvalidOperation without one); SaveAs to another.
    // Both raise kv::EInOutError when the file cannot be written.
    void save();
    void saveAs(const QString& fileName);

private:
    std::vector<std::unique_ptr<Worksheet>> m_sheets;
    int m_active = 1;
    QString m_fileName;
    QString m_savedPath;
};

// The file a workbook saved under that name is written to: "a.xls" and "a.xlsx" stay, "a" -> "a.xlsx".
QString savedFilePath(const QString& fileName);
// "a.xls" -> "a.xlsx", "a" -> "a.xlsx", "a.xlsx" stays.
QString xlsxPath(const QString& fileName);
// The rows and columns a sheet uses: its cells (formatted blanks too), merges, column widths and column
// formats.
struct SheetExtent {
    int rows = 0;
    int columns = 0;
};
SheetExtent usedExtent(const Worksheet& sheet);
// Writes the sheets with their values, formats, merges and column widths as an .xlsx file.
// Raises kv::EInOutError when it cannot be written.
void saveXlsx(const QString& path, const std::vector<const Worksheet*>& sheets);
// The same as an .xls workbook (BIFF8): values, dates, bold fonts, merges and column widths; the other
// formats are not carried. Raises kv::EInOutError when it cannot be written.
void saveXls(const QString& path, const std::vector<const Worksheet*>& sheets);

} // namespace kv::excel
