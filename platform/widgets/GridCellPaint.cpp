/*
 * Paints simple grid cells and tick boxes quickly by keeping the costly results. paintPlainCell
 * turns away cells that isPlain rejects, takes the laid out text from a cache kept by font and
 * then by text and box, and draws it over the style's panel. paintTickBox keeps finished pixmaps
 * in QPixmapCache instead. The text cache is one static object without locking, so the painting
 * must stay in one thread.
 */
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionViewItem>
#include <QTextLayout>

#include "GridCellPaint_p.h"

namespace kv {

namespace {

QTextLine layOut(QTextLayout& layout, int width)
{
    // Only one line is made. Text with line breaks was rejected by isPlain and wrapping is off, so
    // that line holds the whole text, even when it is wider than width.
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    return line;
}

bool isPlain(const QStyleOptionViewItem& option)
{
    // Selection is not among the busy states: a selected cell is still plain, and paintPlainCell
    // picks its text colour.
    constexpr QStyle::State busy = QStyle::State_HasFocus | QStyle::State_Editing;
    constexpr QStyleOptionViewItem::ViewItemFeatures extras =
        QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
    if ((option.state & busy) || (option.features & extras) || option.direction != Qt::LeftToRight)
        return false;
    for (const QChar c : option.text)
        if (c == u'\n' || c == QChar::LineSeparator || c == u'\r')
            return false;
    return true;
}

} // namespace

namespace {

// A cell's text laid out in its box, kept so that a text drawn again in the same box is not shaped
// again: grids show the same codes, names and amounts row after row and paint after paint.
struct LaidText {
    QTextLayout layout;
    int lineHeight = 0;
    QRectF ink; // where the glyphs' pixels lie, from the layout's origin, with a pixel to spare
    LaidText(const QString& text, const QFont& font) : layout(text, font) {}
};

// Holds whatever changes the layout apart from the font, which picks the map the key is looked up
// in. A new option that affects layOutCell must be added here, to the comparison and to qHash, or
// cells would get a layout made for other settings.
struct LayoutKey {
    QString text;
    int width;
    int alignment;
    int elide;
    bool operator==(const LayoutKey& o) const
    {
        return width == o.width && alignment == o.alignment && elide == o.elide && text == o.text;
    }
};

size_t qHash(const LayoutKey& k, size_t seed = 0) { return qHashMulti(seed, k.text, k.width, k.alignment, k.elide); }

class LayoutCache {
public:
    const LaidText& get(const QStyleOptionViewItem& option, int width)
    {
        Texts& texts = textsOf(option.font);
        // Only left-to-right cells are drawn quickly (isPlain), so the direction needs no place in the key.
        const LayoutKey key{option.text, width, int(option.displayAlignment), int(option.textElideMode)};
        if (const auto it = texts.find(key); it != texts.end())
            return *it->second;
        // A full map is emptied before the new entry goes in, so the reference returned stays good
        // until a later call to get. Do not keep it longer than one cell's painting.
        if (texts.size() >= MaxTexts)
            texts.clear();
        auto laid = std::make_unique<LaidText>(option.text, option.font);
        layOutCell(*laid, option, width);
        return *texts.emplace(key, std::move(laid)).first->second;
    }

private:
    struct KeyHash {
        size_t operator()(const LayoutKey& k) const { return qHash(k); }
    };
    using Texts = std::unordered_map<LayoutKey, std::unique_ptr<LaidText>, KeyHash>;
    static constexpr std::size_t MaxTexts = 2048;
    static constexpr std::size_t MaxFonts = 8;

    Texts& textsOf(const QFont& font)
    {
        // A linear search is enough, as the list never holds more than MaxFonts entries.
        for (auto& [f, texts] : m_fonts)
            if (f == font)
                return *texts;
        // Drops the texts of all fonts at once, which bounds the cache at 8 x 2048 = 16384
        // layouts.
        if (m_fonts.size() >= MaxFonts)
            m_fonts.clear();
        m_fonts.emplace_back(font, std::make_unique<Texts>());
        return *m_fonts.back().second;
    }

    static void layOutCell(LaidText& laid, const QStyleOptionViewItem& option, int width)
    {
        // One layout gives the width, the line's height and the glyphs drawn; a cut text is laid out again.
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::ManualWrap);
        textOption.setTextDirection(option.direction);
        textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
        QTextLayout& layout = laid.layout;
        layout.setTextOption(textOption);
        // Must be set before the text is laid out: otherwise QTextLayout throws away most of its
        // work at endLayout(), and each draw would shape the text again.
        layout.setCacheEnabled(true);
        QTextLine line = layOut(layout, width);
        // The cut text replaces the one in the layout, while the cache key keeps the full text, so
        // the next lookup with the same full text finds it.
        if (line.naturalTextWidth() > width && option.textElideMode != Qt::ElideNone) {
            layout.setText(QFontMetrics(option.font).elidedText(option.text, option.textElideMode, width));
            line = layOut(layout, width);
        }
        laid.lineHeight = qRound(line.height());
        const QRectF glyphs = QFontMetricsF(option.font).boundingRect(layout.text());
        // The font's bounding rectangle is measured from the baseline. It is moved right by the
        // line's aligned start and down by the ascent to count from the layout's origin, which the
        // clip test in paintPlainCell expects.
        laid.ink = glyphs.translated(line.naturalTextRect().x(), line.ascent()).adjusted(-1, -1, 1, 1);
    }

    std::vector<std::pair<QFont, std::unique_ptr<Texts>>> m_fonts;
};

} // namespace

bool paintPlainCell(QPainter* painter, const QStyleOptionViewItem& option, const QStyle* style)
{
    if (!isPlain(option))
        return false;
    const QWidget* widget = option.widget;
    if (option.text.isEmpty()) {
        // The panel fills the cell's rectangle alone and leaves the painter as it was.
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);
        return true;
    }
    // The text colour follows the cell's state: disabled goes before inactive, and inactive
    // applies only to an enabled cell.
    QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect box = option.rect.adjusted(margin, 0, -margin, 0);
    static LayoutCache cache; // painting happens in the GUI thread only
    const LaidText& laid = cache.get(option, box.width());
    // Only the vertical place is settled here, since the size has the box's full width; the layout
    // aligns the text sideways itself. A 14 pixel line centred in a box 20 high starts 3 below its
    // top.
    const QRect lineBox = QStyle::alignedRect(option.direction, option.displayAlignment & Qt::AlignVertical_Mask,
                                              QSize(box.width(), laid.lineHeight), box);
    const QPointF origin(box.x(), lineBox.top());
    // The style clips to the cell; a text whose glyphs lie inside it needs no clip.
    const bool inside = QRectF(option.rect).contains(laid.ink.translated(origin));
    // Without a clip the pen is the only painter state changed here, so putting it back by hand
    // saves a save() and restore() for each cell.
    const QPen pen = painter->pen();
    if (!inside) {
        painter->save();
        painter->setClipRect(option.rect);
    }
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    laid.layout.draw(painter, origin);
    if (inside)
        painter->setPen(pen);
    else
        painter->restore();
    return true;
}

void paintTickBox(QPainter* painter, const QRect& rect, bool ticked, const QStyle* style, const QWidget* widget)
{
    QStyleOptionButton box;
    box.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // The key must name whatever alters the picture. The position is left out, so boxes of one
    // size share a pixmap wherever they stand.
    const QString key = QStringLiteral("kv-tick-%1-%2-%3x%4-%5-%6")
                            .arg(quintptr(style))
                            .arg(ticked ? 1 : 0)
                            .arg(rect.width())
                            .arg(rect.height())
                            .arg(ratio)
                            .arg(box.palette.cacheKey());
    QPixmap tick;
    if (!QPixmapCache::find(key, &tick)) {
        // Sized in device pixels: a 16 x 16 box at ratio 2 gets 32 x 32. With the ratio set on the
        // pixmap, the style still draws in the box's logical size.
        tick = QPixmap(rect.size() * ratio);
        tick.setDevicePixelRatio(ratio);
        // A new pixmap's content is undefined, and the cell's background must show around the box.
        tick.fill(Qt::transparent);
        QPainter p(&tick);
        box.rect = QRect(QPoint(0, 0), rect.size());
        style->drawControl(QStyle::CE_CheckBox, &box, &p, widget);
        // The painter must let go of the pixmap before it is shared with the cache.
        p.end();
        QPixmapCache::insert(key, tick);
    }
    painter->drawPixmap(rect.topLeft(), tick);
}

} // namespace kv
