#pragma once

#include <cstdint>
#include <vector>

#include <QString>

namespace kv::xlsread {

// A cell as the file holds it.
struct SheetCell {
    enum class Kind : std::uint8_t { Number, Text };
    int row = 0; // from 0
    int column = 0;
    Kind kind = Kind::Text;
    double number = 0;
    QString text;
};

// The cells of a sheet in any order; blank cells may be left out.
using SheetCells = std::vector<SheetCell>;

// Each throws EDatabaseError with a reason (without the file name) when the file is no such
// workbook or has no sheet of that name (letter case ignored).
SheetCells readXlsCells(const QString& path, const QString& sheetName);
SheetCells readXlsxCells(const QString& path, const QString& sheetName);
// The cells of the workbook's first sheet, its name into sheetName.
SheetCells readXlsFirstSheetCells(const QString& path, QString& sheetName);

QString noSheetText(const QString& sheetName);

} // namespace kv::xlsread
