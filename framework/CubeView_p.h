#pragma once

#include <functional>

#include <QString>

namespace kv {
class Cube;
}

// The walk over a cube's view that both Excel exports make.

// The largest heading depth over the view's rows; 0 without rows.
int cubeRowHeadingDepth(kv::Cube& cube);
// The largest heading depth over the view's columns but the last one; at least 1.
int cubeColumnHeadingDepth(kv::Cube& cube);
int visibleDataFieldCount(kv::Cube& cube);

// One cell of the column headings: heading level (from 1), the 0-based sheet column after the row
// headings, its text, and whether the text is written (false: the cell of a skipped level that the
// two-level headings still pass on).
struct CubeHeadingCell {
    int level;
    int column;
    QString text;
    bool written;
};
// Walks the column headings of levels 1 to `levels` as the exports lay them out. Raises
// kv::EInvalidOperation when the view has more data columns than data fields.
void walkCubeColumnHeadings(kv::Cube& cube, int levels, const std::function<void(const CubeHeadingCell&)>& cell);
