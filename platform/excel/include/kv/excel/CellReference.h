#pragma once

#include <QString>

namespace kv::excel {

inline constexpr int SheetRows = 1048576;
inline constexpr int SheetColumns = 16384;

// A block of cells, rows and columns counting from 1 (A1 is row 1, column 1), corners included.
struct CellArea {
    int top = 1;
    int left = 1;
    int bottom = 1;
    int right = 1;

    int rows() const { return bottom - top + 1; }
    int columns() const { return right - left + 1; }
    bool contains(int row, int column) const
    {
        return row >= top && row <= bottom && column >= left && column <= right;
    }
    bool intersects(const CellArea& o) const
    {
        return top <= o.bottom && o.top <= bottom && left <= o.right && o.left <= right;
    }
    bool wholeColumns() const { return top == 1 && bottom == SheetRows; }
    bool operator==(const CellArea& o) const = default;
};

// The area between two cells in any order.
CellArea cellArea(int row1, int column1, int row2, int column2);
// "A1", "B2:E3", "$A$1", "A:C" (whole columns); raises kv::EConvertError for anything else.
CellArea parseCellArea(const QString& reference);
// "A" for 1, "Z" for 26, "AA" for 27.
QString columnLetters(int column);
// "A1" or "A1:B2".
QString cellAreaText(const CellArea& area);

} // namespace kv::excel
