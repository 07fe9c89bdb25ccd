/*
 * Implements a layout that fills lines from left to right and wraps them. Measuring and placing
 * share arrange(), so the height reported by heightForWidth() matches what setGeometry() then lays
 * out for the same width.
 */
#include <algorithm>

#include <QWidget>

#include "CubeFlowLayout_p.h"

namespace kv {

CubeFlowLayout::CubeFlowLayout(QWidget* parent, int spacing) : QLayout(parent), m_spacing(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

CubeFlowLayout::~CubeFlowLayout()
{
    // The layout owns its items. takeAt(0) returns null once the list is empty, which ends the
    // loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void CubeFlowLayout::addItem(QLayoutItem* item) { m_items.append(item); }

int CubeFlowLayout::count() const { return int(m_items.size()); }

QLayoutItem* CubeFlowLayout::itemAt(int index) const
{
    // Null for an index out of range is how callers that step through a QLayout find the end.
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* CubeFlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations CubeFlowLayout::expandingDirections() const { return {}; }

bool CubeFlowLayout::hasHeightForWidth() const { return true; }

int CubeFlowLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize CubeFlowLayout::sizeHint() const
{
    // One line of every item; the height of the lines comes through heightForWidth.
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        // Spacing goes only between items, so none is added before the first.
        width += item->sizeHint().width() + (width > 0 ? m_spacing : 0);
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

QSize CubeFlowLayout::minimumSize() const
{
    // The widest item, so that no item is cut.
    QSize size;
    for (const QLayoutItem* item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->sizeHint());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void CubeFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int CubeFlowLayout::arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // QRect::right() is x + width - 1, hence the + 1. In a width of 100 with spacing 4, items
        // 40, 40 and 30 wide start at 0, 44 and 88; the third would end at 118, so it wraps. An
        // item wider than the area stays at the start of its line instead of wrapping again.
        if (x > area.x() && x + hint.width() > area.right() + 1) {
            x = area.x();
            y += lineHeight + m_spacing;
            lineHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + m_spacing;
        lineHeight = std::max(lineHeight, hint.height());
    }
    const QMargins m = contentsMargins();
    // y already includes the top margin, so only the bottom one is added.
    return y + lineHeight - rect.y() + m.bottom();
}

} // namespace kv
