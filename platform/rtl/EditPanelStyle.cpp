#include "kv/rtl/EditPanelStyle.h"

#include <algorithm>
#include <cmath>

#include <QCache>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QHashFunctions>
#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QStyleOption>
#include <QWidget>

namespace kv {

namespace {

// A piece as the base style draws it on a clear ground: its opaque pixels blit from the pixmap as
// they are; those it blends with what lies beneath (rounded corners, soft edges) are drawn in place;
// those it leaves clear it does not touch on any ground (its drawing only composes over), so
// neither is done there.
struct Panel {
    QPixmap pixmap;
    QRegion opaque;       // panel coordinates
    QList<QRect> inPlace; // panel coordinates, one base drawing each
};

constexpr qsizetype kCacheBytes = 8 * 1024 * 1024;
constexpr qint64 kLargestFrame = 1024 * 1024; // pixels
constexpr int kBlitRows = 64;                 // device rows of one blit; the raster engine threads from 96 under a clip

bool isWhole(qreal v) { return v == std::floor(v); }

// Whether a blit of the cached panel puts down the very pixels the base style would: a raster
// painter at whole-pixel offsets, whole device pixel ratio, plain source-over at full opacity.
bool blitIsExact(const QPainter* painter)
{
    const QPaintEngine* engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return false;
    if (painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform& t = painter->worldTransform();
    if (t.type() > QTransform::TxTranslate || !isWhole(t.dx()) || !isWhole(t.dy()))
        return false;
    const qreal dpr = painter->device()->devicePixelRatio();
    return dpr >= 1 && isWhole(dpr);
}

// Window frames and title bars put pixels outside their rect when scaled: cached unscaled only.
bool blitIsExactUnscaled(const QPainter* painter)
{
    return painter->device()->devicePixelRatio() == 1 && blitIsExact(painter);
}

// Whether the palette's roles a frame's lines are drawn with are plain colours (a pattern would
// be laid from the pixmap's origin instead of the widget's).
bool framePaletteIsSolid(const QPalette& palette)
{
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Mid,
          QPalette::Dark, QPalette::Shadow, QPalette::WindowText})
        if (palette.brush(role).style() != Qt::SolidPattern)
            return false;
    return true;
}

enum class Cover : quint8 { Clear, Blended, Opaque };

// How the base style covered the device pixels of one logical pixel, given the device rows under it.
Cover coverAt(const QRgb* const* lines, int x, int dpr)
{
    bool clear = true;
    bool opaque = true;
    for (int dy = 0; dy < dpr; ++dy) {
        for (int dx = 0; dx < dpr; ++dx) {
            const int a = qAlpha(lines[dy][x * dpr + dx]);
            clear = clear && a == 0;
            opaque = opaque && a == 255;
        }
    }
    return opaque ? Cover::Opaque : clear ? Cover::Clear : Cover::Blended;
}

// Splits the drawn panel into what blits and what is drawn in place: the blended pixels, bounded
// per quarter of the panel. A panel mostly blended is drawn in place whole.
Panel splitPanel(const QImage& image, QSize size, int dpr)
{
    const int midX = size.width() / 2;
    const int midY = size.height() / 2;
    QRect corners[4];
    // The opaque pixels as bands of rows with the same runs.
    QList<QRect> opaque;
    QList<QPair<int, int>> bandRuns;
    QList<QPair<int, int>> rowRuns;
    int bandTop = 0;
    const auto closeBand = [&](int bottom) {
        for (const auto& run : std::as_const(bandRuns))
            opaque.append(QRect(run.first, bandTop, run.second - run.first, bottom - bandTop));
    };
    QList<const QRgb*> lines(dpr);
    for (int y = 0; y < size.height(); ++y) {
        rowRuns.clear();
        int runStart = -1;
        QRgb all = 0xffffffff;
        for (int dy = 0; dy < dpr; ++dy) {
            lines[dy] = reinterpret_cast<const QRgb*>(image.constScanLine(y * dpr + dy));
            for (int x = 0; x < size.width() * dpr; ++x)
                all &= lines[dy][x];
        }
        // A row opaque from end to end (the common case) is one run.
        for (int x = qAlpha(all) == 255 ? size.width() : 0; x < size.width(); ++x) {
            const Cover cover = coverAt(lines.constData(), x, dpr);
            if (cover == Cover::Blended)
                corners[(y >= midY ? 2 : 0) + (x >= midX ? 1 : 0)] |= QRect(x, y, 1, 1);
            if (cover == Cover::Opaque && runStart < 0)
                runStart = x;
            if (cover != Cover::Opaque && runStart >= 0) {
                rowRuns.append({runStart, x});
                runStart = -1;
            }
        }
        if (qAlpha(all) == 255)
            rowRuns.append({0, size.width()});
        else if (runStart >= 0)
            rowRuns.append({runStart, size.width()});
        if (rowRuns != bandRuns) {
            closeBand(y);
            bandRuns = rowRuns;
            bandTop = y;
        }
    }
    closeBand(size.height());
    Panel panel;
    const QRect whole(QPoint(0, 0), size);
    QRegion inPlace;
    qint64 area = 0;
    for (const QRect& r : corners) {
        if (r.isEmpty())
            continue;
        panel.inPlace.append(r);
        inPlace += r;
        area += qint64(r.width()) * r.height();
    }
    if (area * 4 > qint64(size.width()) * size.height()) {
        panel.inPlace = {whole};
        return panel;
    }
    panel.pixmap = QPixmap::fromImage(image);
    panel.opaque.setRects(opaque.constData(), int(opaque.size()));
    panel.opaque -= inPlace;
    return panel;
}

// What a line edit panel's drawing reads: its frame option's fields and the painter's hints.
struct PanelKey {
    qint64 palette;
    unsigned state;
    unsigned features;
    unsigned hints;
    QSize size;
    int dpr;
    int lineWidth;
    int midLineWidth;
    qint8 direction;
    int shape = 0;                     // a shaped frame's shape and shadow
    const QMetaObject* kind = nullptr; // a shaped frame's widget class, which the base style may ask

    bool operator==(const PanelKey& o) const
    {
        return palette == o.palette && state == o.state && features == o.features && hints == o.hints && size == o.size
               && dpr == o.dpr && lineWidth == o.lineWidth && midLineWidth == o.midLineWidth && direction == o.direction
               && shape == o.shape && kind == o.kind;
    }
};

size_t qHash(const PanelKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.palette, k.state, k.size.width(), k.size.height(), k.features);
}

// The key of a frame's drawing through painter.
PanelKey frameKey(const QStyleOptionFrame& frame, const QPainter* painter)
{
    return {frame.palette.cacheKey(), unsigned(frame.state),
            unsigned(frame.features), unsigned(painter->renderHints()),
            frame.rect.size(),        int(painter->device()->devicePixelRatio()),
            frame.lineWidth,          frame.midLineWidth,
            qint8(frame.direction)};
}

// What a column title's drawing reads: its option's fields, the painter's font and hints.
struct HeaderKey {
    qint64 palette;
    unsigned state;
    unsigned alignment;
    unsigned hints;
    QSize size;
    int dpr;
    int section;
    qint8 direction;
    qint8 orientation;
    qint8 position;
    qint8 selectedPosition;
    qint8 sortIndicator;
    qint8 elideMode;  // -1 for an option without the field, as a column title has it
    qint8 dragTarget; // likewise
    QFont font;
    QString text;

    bool operator==(const HeaderKey& o) const
    {
        return palette == o.palette && state == o.state && alignment == o.alignment && hints == o.hints
               && size == o.size && dpr == o.dpr && section == o.section && direction == o.direction
               && orientation == o.orientation && position == o.position && selectedPosition == o.selectedPosition
               && sortIndicator == o.sortIndicator && elideMode == o.elideMode && dragTarget == o.dragTarget
               && text == o.text && font == o.font;
    }
};

size_t qHash(const HeaderKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.palette, k.state, k.size.width(), k.size.height(), k.sortIndicator, k.text);
}

// What a sub-window's title bar's drawing reads: its option's fields, the painter's font and hints.
struct TitleBarKey {
    qint64 palette;
    qint64 icon;
    unsigned state;
    unsigned subControls;
    unsigned activeSubControls;
    unsigned flags;
    unsigned hints;
    int titleBarState;
    QSize size;
    int dpr;
    qint8 direction;
    QFont font;
    QFontMetrics metrics;
    QString text;

    bool operator==(const TitleBarKey& o) const
    {
        return palette == o.palette && icon == o.icon && state == o.state && subControls == o.subControls
               && activeSubControls == o.activeSubControls && flags == o.flags && hints == o.hints
               && titleBarState == o.titleBarState && size == o.size && dpr == o.dpr && direction == o.direction
               && text == o.text && font == o.font && metrics == o.metrics;
    }
};

size_t qHash(const TitleBarKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.palette, k.state, k.size.width(), k.size.height(), k.activeSubControls, k.text);
}

// What a scroll bar's drawing reads: its option's fields and the painter's hints.
struct ScrollBarKey {
    qint64 palette;
    unsigned state;
    unsigned subControls;
    unsigned activeSubControls;
    unsigned hints;
    QSize size;
    int minimum;
    int maximum;
    int sliderPosition;
    int sliderValue;
    int singleStep;
    int pageStep;
    qint8 orientation;
    qint8 direction;
    bool upsideDown;

    bool operator==(const ScrollBarKey& o) const
    {
        return palette == o.palette && state == o.state && subControls == o.subControls
               && activeSubControls == o.activeSubControls && hints == o.hints && size == o.size && minimum == o.minimum
               && maximum == o.maximum && sliderPosition == o.sliderPosition && sliderValue == o.sliderValue
               && singleStep == o.singleStep && pageStep == o.pageStep && orientation == o.orientation
               && direction == o.direction && upsideDown == o.upsideDown;
    }
};

size_t qHash(const ScrollBarKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.palette, k.state, k.size.width(), k.size.height(), k.maximum, k.sliderPosition,
                      k.pageStep, k.activeSubControls);
}

} // namespace

struct EditPanelStyle::Private {
    QCache<PanelKey, Panel> panels{kCacheBytes};
    QCache<HeaderKey, Panel> headers{kCacheBytes};
    QCache<PanelKey, Panel> frames{kCacheBytes};
    QCache<PanelKey, Panel> shapedFrames{kCacheBytes};
    QCache<TitleBarKey, Panel> titleBars{kCacheBytes};
    QCache<ScrollBarKey, Panel> scrollBars{kCacheBytes};

    // Draws the option's piece through the cache under key: drawn once on a clear ground at the
    // origin, then its opaque pixels blitted and the rest drawn in place. base(at, painter) is the
    // base style's drawing, given a copy of the option moved to where it is drawn.
    template <typename Key, typename Option, typename Base>
    void drawCached(QCache<Key, Panel>& cache, const Key& key, const Option& option, QPainter* painter,
                    const Base& base) const;
};

template <typename Key, typename Option, typename Base>
void EditPanelStyle::Private::drawCached(QCache<Key, Panel>& cache, const Key& key, const Option& option,
                                         QPainter* painter, const Base& base) const
{
    const auto draw = [&](QPainter* p, const QRect& r) {
        Option at = option;
        at.rect = r;
        base(&at, p);
    };
    const QRect& rect = option.rect;
    const int dpr = int(painter->device()->devicePixelRatio());
    const QSize size = rect.size();
    Panel* panel = cache.object(key);
    if (!panel) {
        QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHints(painter->renderHints());
        p.setFont(painter->font());
        draw(&p, QRect(QPoint(0, 0), size));
        p.end();
        panel = new Panel(splitPanel(image, size, dpr));
        const qsizetype bytes = qsizetype(image.sizeInBytes());
        if (!cache.insert(key, panel, bytes))
            panel = nullptr; // larger than the whole cache: drawn in place
    }
    const QPoint at = rect.topLeft();
    if (!panel) {
        draw(painter, rect);
        return;
    }
    // Each opaque band is blitted from its own source rect, in strips of at most kBlitRows rows: under
    // a clip region the raster engine hands a taller blit to the thread pool, whose wake-ups cost
    // more than such a small blit and which the thread checker cannot follow into Qt.
    const int rows = std::max(1, kBlitRows / dpr);
    for (const QRect& r : panel->opaque)
        for (int top = r.top(); top <= r.bottom(); top += rows) {
            const QRect strip(r.left(), top, r.width(), std::min(rows, r.bottom() + 1 - top));
            painter->drawPixmap(strip.translated(at), panel->pixmap, QRect(strip.topLeft() * dpr, strip.size() * dpr));
        }
    for (const QRect& r : std::as_const(panel->inPlace)) {
        painter->save();
        painter->setClipRect(r.translated(at), Qt::IntersectClip);
        draw(painter, rect);
        painter->restore();
    }
}

EditPanelStyle::EditPanelStyle(QStyle* base) : QProxyStyle(base), d(std::make_unique<Private>()) {}

EditPanelStyle::~EditPanelStyle() = default;

int EditPanelStyle::cachedPanels() const { return int(d->panels.count()); }

int EditPanelStyle::cachedHeaders() const { return int(d->headers.count()); }

int EditPanelStyle::cachedWindowFrames() const { return int(d->frames.count()); }

int EditPanelStyle::cachedShapedFrames() const { return int(d->shapedFrames.count()); }

int EditPanelStyle::cachedTitleBars() const { return int(d->titleBars.count()); }

int EditPanelStyle::cachedScrollBars() const { return int(d->scrollBars.count()); }

bool EditPanelStyle::isFusion() const
{
    return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

void EditPanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    const bool cachable = element == PE_PanelLineEdit || element == PE_FrameWindow;
    const auto* frame = cachable ? qstyleoption_cast<const QStyleOptionFrame*>(option) : nullptr;
    // Only the default style's drawing is known to read no more than the key below; a frameless
    // panel is a plain fill and gains nothing.
    if (!frame || frame->lineWidth <= 0 || frame->rect.isEmpty() || !isFusion()
        || frame->palette.brush(QPalette::Base).style() != Qt::SolidPattern
        || !(element == PE_FrameWindow ? blitIsExactUnscaled(painter) : blitIsExact(painter))) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const PanelKey key = frameKey(*frame, painter);
    d->drawCached(
        element == PE_FrameWindow ? d->frames : d->panels, key, *frame, painter,
        [&](const QStyleOptionFrame* at, QPainter* p) { QProxyStyle::drawPrimitive(element, at, p, widget); });
}

void EditPanelStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    if (element == CE_ShapedFrame) {
        drawShapedFrame(option, painter, widget);
        return;
    }
    // A grid's column title or row number: its section, text and sort arrow, shaped and drawn once
    // per look. The header view's own sections come with the eliding and drag-target fields.
    const auto* header = element == CE_Header ? qstyleoption_cast<const QStyleOptionHeader*>(option) : nullptr;
    const auto* header2 = header && header->version == QStyleOptionHeaderV2::Version
                              ? static_cast<const QStyleOptionHeaderV2*>(header)
                              : nullptr;
    if (!header || (header->version != QStyleOptionHeader::Version && !header2) || header->rect.isEmpty()
        || !header->icon.isNull() || !isFusion() || header->palette.brush(QPalette::Button).style() != Qt::SolidPattern
        || !blitIsExact(painter)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    HeaderKey key{header->palette.cacheKey(),
                  unsigned(header->state),
                  unsigned(header->textAlignment),
                  unsigned(painter->renderHints()),
                  header->rect.size(),
                  int(painter->device()->devicePixelRatio()),
                  header->section,
                  qint8(header->direction),
                  qint8(header->orientation),
                  qint8(header->position),
                  qint8(header->selectedPosition),
                  qint8(header->sortIndicator),
                  qint8(header2 ? int(header2->textElideMode) : -1),
                  qint8(header2 ? int(header2->isSectionDragTarget) : -1),
                  painter->font(),
                  header->text};
    const auto base = [&](const QStyleOption* at, QPainter* p) { QProxyStyle::drawControl(element, at, p, widget); };
    if (header2)
        d->drawCached(d->headers, key, *header2, painter, base);
    else
        d->drawCached(d->headers, key, *header, painter, base);
}

void EditPanelStyle::drawShapedFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    // A frame's lines around its widget (panels, boxes, rules), drawn once per shape and size; its
    // inside is left untouched by the base style and so by the blit.
    // A frameless widget draws nothing; a large frame, whose size changes with its window's, would
    // cost more to hold than its few lines cost to draw.
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (!frame || frame->version != QStyleOptionFrame::Version || frame->frameShape == QFrame::NoFrame
        || frame->rect.isEmpty() || qint64(frame->rect.width()) * frame->rect.height() > kLargestFrame || !isFusion()
        || !framePaletteIsSolid(frame->palette) || !blitIsExactUnscaled(painter)) {
        QProxyStyle::drawControl(CE_ShapedFrame, option, painter, widget);
        return;
    }
    PanelKey key = frameKey(*frame, painter); // unscaled, so at ratio 1
    key.shape = int(frame->frameShape);
    key.kind = widget ? widget->metaObject() : nullptr;
    d->drawCached(d->shapedFrames, key, *frame, painter, [&](const QStyleOptionFrame* at, QPainter* p) {
        QProxyStyle::drawControl(CE_ShapedFrame, at, p, widget);
    });
}

void EditPanelStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const
{
    if (control == CC_ScrollBar) {
        drawScrollBar(option, painter, widget);
        return;
    }
    // A sub-window's title bar: its frame, caption, icon and buttons, drawn once per look.
    const auto* bar = control == CC_TitleBar ? qstyleoption_cast<const QStyleOptionTitleBar*>(option) : nullptr;
    if (!bar || bar->version != QStyleOptionTitleBar::Version || bar->rect.isEmpty() || !isFusion()
        || bar->palette.brush(QPalette::Window).style() != Qt::SolidPattern || !blitIsExactUnscaled(painter)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const TitleBarKey key{bar->palette.cacheKey(),
                          bar->icon.cacheKey(),
                          unsigned(bar->state),
                          unsigned(bar->subControls),
                          unsigned(bar->activeSubControls),
                          unsigned(bar->titleBarFlags),
                          unsigned(painter->renderHints()),
                          bar->titleBarState,
                          bar->rect.size(),
                          int(painter->device()->devicePixelRatio()),
                          qint8(bar->direction),
                          painter->font(),
                          bar->fontMetrics,
                          bar->text};
    d->drawCached(d->titleBars, key, *bar, painter, [&](const QStyleOptionTitleBar* at, QPainter* p) {
        QProxyStyle::drawComplexControl(control, at, p, widget);
    });
}

void EditPanelStyle::drawScrollBar(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    // The whole bar, grooves, arrows and slider, drawn once per range, position and state. A bar
    // that fades in and out (a transient one) is left to the base style.
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!bar || bar->version != QStyleOptionSlider::Version || bar->rect.isEmpty() || !isFusion()
        || bar->palette.brush(QPalette::Window).style() != Qt::SolidPattern
        || bar->palette.brush(QPalette::Button).style() != Qt::SolidPattern
        || styleHint(SH_ScrollBar_Transient, option, widget) || !blitIsExactUnscaled(painter)) {
        QProxyStyle::drawComplexControl(CC_ScrollBar, option, painter, widget);
        return;
    }
    const ScrollBarKey key{bar->palette.cacheKey(),
                           unsigned(bar->state),
                           unsigned(bar->subControls),
                           unsigned(bar->activeSubControls),
                           unsigned(painter->renderHints()),
                           bar->rect.size(),
                           bar->minimum,
                           bar->maximum,
                           bar->sliderPosition,
                           bar->sliderValue,
                           bar->singleStep,
                           bar->pageStep,
                           qint8(bar->orientation),
                           qint8(bar->direction),
                           bar->upsideDown};
    d->drawCached(d->scrollBars, key, *bar, painter, [&](const QStyleOptionSlider* at, QPainter* p) {
        QProxyStyle::drawComplexControl(CC_ScrollBar, at, p, widget);
    });
}

} // namespace kv
