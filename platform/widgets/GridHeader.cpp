/*
 * Draws a horizontal table header with several title lines, where a "|" in a title separates its
 * levels and neighbouring sections with the same upper parts share one merged cell. Titles set
 * here take precedence over the model's header text. The deepest visible title sets the number of
 * levels, which drives both the height hint and the cell geometry. Painting walks the sections in
 * visual order, asks for each level's merged rectangle and draws that cell once. A cache of split
 * titles lives for a single paint or query and must hold one entry per section.
 */
#include "kv/widgets/GridHeader.h"

#include <algorithm>

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionHeader>

namespace kv {

GridHeader::GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignCenter);
}

GridHeader::~GridHeader() = default;

void GridHeader::setTitle(int logical, const QString& title)
{
    if (logical < 0)
        return;
    // Growing the list fills the gap with null strings, which title() takes as not set and answers
    // from the model.
    if (logical >= m_titles.size())
        m_titles.resize(logical + 1);
    m_titles[logical] = title;
    // A new title can add or remove a level and so change the height from sizeHint().
    updateGeometry();
    viewport()->update();
}

void GridHeader::setTitles(const QVector<QString>& titles)
{
    // QString's == treats null and empty as equal, but here they differ: null falls back to the
    // model's text, empty shows a blank title. An unchanged list returns early and costs no layout
    // or repaint.
    const auto same = [](const QString& a, const QString& b) { return a.isNull() == b.isNull() && a == b; };
    if (titles.size() == m_titles.size() && std::equal(titles.begin(), titles.end(), m_titles.begin(), same))
        return;
    m_titles = titles;
    updateGeometry();
    viewport()->update();
}

QString GridHeader::title(int logical) const
{
    if (logical >= 0 && logical < m_titles.size() && !m_titles.at(logical).isNull())
        return m_titles.at(logical);
    return model() ? model()->headerData(logical, Qt::Horizontal).toString() : QString();
}

void GridHeader::clearTitles()
{
    m_titles.clear();
    updateGeometry();
    viewport()->update();
}

// The list is never empty: even an empty title splits into one empty part. partsIn() relies on
// this to recognise entries not yet filled.
QStringList GridHeader::partsOf(int logical) const { return title(logical).split(QLatin1Char('|')); }

int GridHeader::levelCount() const
{
    // Counted by the separators: no title is split for it.
    int levels = 1;
    const int n = count();
    for (int i = 0; i < n; ++i)
        if (!isSectionHidden(i))
            levels = qMax(levels, int(title(i).count(QLatin1Char('|'))) + 1);
    return levels;
}

QString GridHeader::textAt(int logical, int level) const
{
    const QStringList parts = partsOf(logical);
    return level < parts.size() ? parts.at(level) : QString();
}

namespace {

// Only upper levels merge: a title's last part is its own.
bool sharePrefix(const QStringList& pa, const QStringList& pb, int level)
{
    if (level >= pa.size() - 1 || level >= pb.size() - 1)
        return false;
    for (int k = 0; k <= level; ++k)
        if (pa.at(k) != pb.at(k))
            return false;
    return true;
}

} // namespace

int GridHeader::lineHeight() const { return fontMetrics().height() + 6; }

QRect GridHeader::cellRect(int logical, int level) const
{
    QVector<QStringList> parts(count());
    return cellRectOf(logical, level, levelCount(), parts);
}

// Fills the cache on first use. The returned reference points into parts, so the vector must not
// be resized while it is held.
const QStringList& GridHeader::partsIn(QVector<QStringList>& parts, int logical) const
{
    QStringList& p = parts[logical];
    if (p.isEmpty())
        p = partsOf(logical);
    return p;
}

QRect GridHeader::cellRectOf(int logical, int level, int levels, QVector<QStringList>& parts) const
{
    if (logical < 0 || logical >= parts.size())
        return {};
    const QStringList& own = partsIn(parts, logical);
    if (level >= own.size() || isSectionHidden(logical))
        return {};
    const int line = height() / levels;
    // The last part reaches down to the bottom edge, which also takes up the remainder of the
    // division. At height 60 with 3 levels, "A|B" gives A from 0 to 20 and B from 20 to 60.
    const int top = level * line;
    const int bottom = level == own.size() - 1 ? height() : top + line;

    // Widen across the neighbours that share this level.
    int first = visualIndex(logical), last = first;
    // Steps in visual order, so merging follows moved sections as they stand on screen, and a
    // hidden section does not break a run. Returns -1 at either end.
    auto visibleNeighbour = [this](int v, int step) {
        for (v += step; v >= 0 && v < count(); v += step)
            if (!isSectionHidden(logicalIndex(v)))
                return v;
        return -1;
    };
    const auto shares = [&](int v) { return sharePrefix(partsIn(parts, logicalIndex(v)), own, level); };
    for (int v = visibleNeighbour(first, -1); v >= 0 && shares(v); v = visibleNeighbour(v, -1))
        first = v;
    for (int v = visibleNeighbour(last, 1); v >= 0 && shares(v); v = visibleNeighbour(v, 1))
        last = v;
    const int left = sectionViewportPosition(logicalIndex(first));
    const int right = sectionViewportPosition(logicalIndex(last)) + sectionSize(logicalIndex(last));
    // QRect built from two points includes the second one, hence the - 1 on both coordinates.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void GridHeader::setSortMarker(int logical, Qt::SortOrder order)
{
    // Kept in the header's own fields; paintEvent() turns them into the arrow and draws it only in
    // the column's last part, not in a merged cell.
    m_sortColumn = logical;
    m_sortOrder = order;
    viewport()->update();
}

QSize GridHeader::sizeHint() const
{
    // The height is the title lines'; the base's hint would measure every section's contents for
    // a size nobody uses, on each reset of the model.
    return {length(), lineHeight() * levelCount()};
}

bool GridHeader::viewportEvent(QEvent* event)
{
    // The view draws every title again when its window is activated or deactivated; titles drawn in
    // inactive colours equal to the active ones look the same. The scroll area passes the event on.
    const QEvent::Type type = event->type();
    if ((type == QEvent::WindowActivate || type == QEvent::WindowDeactivate)
        && palette().isEqual(QPalette::Active, QPalette::Inactive))
        return QAbstractScrollArea::viewportEvent(event); // NOLINT(bugprone-parent-virtual-call)
    return QHeaderView::viewportEvent(event);
}

void GridHeader::paintEvent(QPaintEvent* event)
{
    QPainter p(viewport());
    const int n = count();
    if (n == 0)
        return;
    const int levels = levelCount();
    // visualIndexAt() gives -1 where there is no section, as right of the last one; the range then
    // falls back to the first or last section.
    const int firstVisual = qMax(0, visualIndexAt(event->rect().left()));
    int lastVisual = visualIndexAt(event->rect().right());
    if (lastVisual < 0)
        lastVisual = n - 1;

    // Each title is split once for the whole paint.
    QVector<QStringList> titleParts(n);
    for (int v = firstVisual; v <= lastVisual; ++v) {
        const int logical = logicalIndex(v);
        if (isSectionHidden(logical))
            continue;
        const QStringList parts = partsIn(titleParts, logical);
        for (int level = 0; level < qMin(levels, int(parts.size())); ++level) {
            const QRect r = cellRectOf(logical, level, levels, titleParts);
            // A merged cell is painted once, by its leftmost column on screen.
            const bool leftmost = r.left() >= sectionViewportPosition(logical) || v == firstVisual;
            if (!leftmost)
                continue;
            QStyleOptionHeader opt;
            initStyleOption(&opt);
            opt.rect = r;
            opt.section = logical;
            opt.text = parts.at(level);
            opt.textAlignment = Qt::AlignCenter;
            opt.position = QStyleOptionHeader::Middle;
            opt.sortIndicator = QStyleOptionHeader::None;
            if (logical == m_sortColumn && level == parts.size() - 1)
                opt.sortIndicator =
                    m_sortOrder == Qt::AscendingOrder ? QStyleOptionHeader::SortUp : QStyleOptionHeader::SortDown;
            style()->drawControl(QStyle::CE_Header, &opt, &p, this);
        }
    }
}

} // namespace kv
