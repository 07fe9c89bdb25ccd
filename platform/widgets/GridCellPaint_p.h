#pragma once

class QPainter;
class QStyle;
class QStyleOptionViewItem;

namespace kv {

// Draws a plain text cell as the style draws an item view cell, measuring its text once: a cell
// that is not selected, focused or edited, shows no check box or icon and holds one line of text.
// False when the cell is not such a cell: the caller leaves it to the style.
bool paintPlainCell(QPainter* painter, const QStyleOptionViewItem& option, const QStyle* style);

} // namespace kv
