#pragma once

class QPainter;
class QRect;
class QStyle;
class QStyleOptionViewItem;
class QWidget;

namespace kv {

// Draws a plain text cell as the style draws an item view cell, measuring its text once: a cell
// that is not selected, focused or edited, shows no check box or icon and holds one line of text.
// False when the cell is not such a cell: the caller leaves it to the style.
bool paintPlainCell(QPainter* painter, const QStyleOptionViewItem& option, const QStyle* style);

// Draws an enabled tick box in rect, ticked or not, as the style draws it: drawn by the style once
// per look (style, size, pixel ratio, palette) and copied after.
void paintTickBox(QPainter* painter, const QRect& rect, bool ticked, const QStyle* style, const QWidget* widget);

} // namespace kv
