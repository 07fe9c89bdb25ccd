#include "kv/rtl/EditPanelStyle.h"

#include <cmath>
#include <functional>

#include <QCache>
#include <QFont>
#include <QHashFunctions>
#include <QImage>
#include <QList>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QStyleOption>

namespace kv {

namespace {

// A panel as the base style draws it on a clear ground: its opaque pixels blit from the pixmap as
// they are; the rest (the rounded corners, which blend with the ground) are drawn in place.
struct Panel {
    QPixmap pixmap;
    QRegion opaque;       // panel coordinates
    QList<QRect> inPlace; // panel coordinates, one base drawing each
};

constexpr qsizetype kCacheBytes = 8 * 1024 * 1024;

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

bool isOpaque(const QImage& image, int x, int y, int dpr)
{
    for (int dy = 0; dy < dpr; ++dy) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y * dpr + dy));
        for (int dx = 0; dx < dpr; ++dx)
            if (qAlpha(line[x * dpr + dx]) != 255)
                return false;
    }
    return true;
}

// Whether every pixel is opaque, as a scroll bar's are: then there is nothing to draw in place.
bool isAllOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

// Splits the drawn panel into what blits and what is drawn in place: the pixels that are not
// opaque, bounded per quarter of the panel. A panel mostly see-through is drawn in place whole.
Panel splitPanel(const QImage& image, QSize size, int dpr)
{
    const QRect whole(QPoint(0, 0), size);
    if (isAllOpaque(image)) {
        Panel panel;
        panel.pixmap = QPixmap::fromImage(image);
        panel.opaque = QRegion(whole);
        return panel;
    }
    const int midX = size.width() / 2;
    const int midY = size.height() / 2;
    QRect corners[4];
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (!isOpaque(image, x, y, dpr))
                corners[(y >= midY ? 2 : 0) + (x >= midX ? 1 : 0)] |= QRect(x, y, 1, 1);
    Panel panel;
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
    panel.opaque = QRegion(whole) - inPlace;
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

    bool operator==(const PanelKey& o) const
    {
        return palette == o.palette && state == o.state && features == o.features && hints == o.hints && size == o.size
               && dpr == o.dpr && lineWidth == o.lineWidth && midLineWidth == o.midLineWidth
               && direction == o.direction;
    }
};

size_t qHash(const PanelKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.palette, k.state, k.size.width(), k.size.height(), k.features);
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
    QFont font;
    QString text;

    bool operator==(const HeaderKey& o) const
    {
        return palette == o.palette && state == o.state && alignment == o.alignment && hints == o.hints
               && size == o.size && dpr == o.dpr && section == o.section && direction == o.direction
               && orientation == o.orientation && position == o.position && selectedPosition == o.selectedPosition
               && sortIndicator == o.sortIndicator && text == o.text && font == o.font;
    }
};

size_t qHash(const HeaderKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.palette, k.state, k.size.width(), k.size.height(), k.sortIndicator, k.text);
}

// What a scroll bar's drawing reads: its option's fields and the painter's hints.
struct ScrollBarKey {
    qint64 palette;
    unsigned state;
    unsigned subControls;
    unsigned activeSubControls;
    unsigned hints;
    QSize size;
    int dpr;
    int minimum;
    int maximum;
    int sliderPosition;
    int sliderValue;
    int singleStep;
    int pageStep;
    qint8 direction;
    qint8 orientation;
    bool upsideDown;

    bool operator==(const ScrollBarKey& o) const
    {
        return palette == o.palette && state == o.state && subControls == o.subControls
               && activeSubControls == o.activeSubControls && hints == o.hints && size == o.size && dpr == o.dpr
               && minimum == o.minimum && maximum == o.maximum && sliderPosition == o.sliderPosition
               && sliderValue == o.sliderValue && singleStep == o.singleStep && pageStep == o.pageStep
               && direction == o.direction && orientation == o.orientation && upsideDown == o.upsideDown;
    }
};

size_t qHash(const ScrollBarKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.palette, k.state, k.size.width(), k.size.height(), k.minimum, k.maximum, k.sliderPosition,
                      k.pageStep);
}

} // namespace

struct EditPanelStyle::Private {
    QCache<PanelKey, Panel> panels{kCacheBytes};
    QCache<HeaderKey, Panel> headers{kCacheBytes};
    QCache<ScrollBarKey, Panel> scrollBars{kCacheBytes};

    // Draws through the cache under key: the element drawn once on a clear ground at the origin,
    // then its opaque pixels blitted and the rest drawn in place by draw (given the painter and the
    // rect to draw at).
    template <typename Key>
    void drawCached(QCache<Key, Panel>& cache, const Key& key, const QRect& rect, QPainter* painter,
                    const std::function<void(QPainter*, const QRect&)>& draw) const;
};

template <typename Key>
void EditPanelStyle::Private::drawCached(QCache<Key, Panel>& cache, const Key& key, const QRect& rect,
                                         QPainter* painter,
                                         const std::function<void(QPainter*, const QRect&)>& draw) const
{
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
    if (!panel->opaque.isEmpty()) {
        painter->save();
        painter->setClipRegion(panel->opaque.translated(at), Qt::IntersectClip);
        painter->drawPixmap(at, panel->pixmap);
        painter->restore();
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

int EditPanelStyle::cachedScrollBars() const { return int(d->scrollBars.count()); }

bool EditPanelStyle::isFusion() const
{
    return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

void EditPanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    const auto* frame = element == PE_PanelLineEdit ? qstyleoption_cast<const QStyleOptionFrame*>(option) : nullptr;
    // Only the default style's drawing is known to read no more than the key below; a frameless
    // panel is a plain fill and gains nothing.
    if (!frame || frame->lineWidth <= 0 || frame->rect.isEmpty() || !isFusion()
        || frame->palette.brush(QPalette::Base).style() != Qt::SolidPattern || !blitIsExact(painter)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const PanelKey key{frame->palette.cacheKey(), unsigned(frame->state),
                       unsigned(frame->features), unsigned(painter->renderHints()),
                       frame->rect.size(),        int(painter->device()->devicePixelRatio()),
                       frame->lineWidth,          frame->midLineWidth,
                       qint8(frame->direction)};
    d->drawCached(d->panels, key, frame->rect, painter, [&](QPainter* p, const QRect& r) {
        QStyleOptionFrame at = *frame;
        at.rect = r;
        QProxyStyle::drawPrimitive(element, &at, p, widget);
    });
}

void EditPanelStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    // A grid's column title: its section, text and sort arrow, shaped and drawn once per look.
    const auto* header = element == CE_Header ? qstyleoption_cast<const QStyleOptionHeader*>(option) : nullptr;
    if (!header || header->version != QStyleOptionHeader::Version || header->rect.isEmpty() || !header->icon.isNull()
        || !isFusion() || header->palette.brush(QPalette::Button).style() != Qt::SolidPattern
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
                  painter->font(),
                  header->text};
    d->drawCached(d->headers, key, header->rect, painter, [&](QPainter* p, const QRect& r) {
        QStyleOptionHeader at = *header;
        at.rect = r;
        QProxyStyle::drawControl(element, &at, p, widget);
    });
}

void EditPanelStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const
{
    // A scroll bar: its groove, arrows and slider drawn once per position, range, state and size.
    const auto* bar = control == CC_ScrollBar ? qstyleoption_cast<const QStyleOptionSlider*>(option) : nullptr;
    if (!bar || bar->version != QStyleOptionSlider::Version || bar->rect.isEmpty() || !isFusion()
        || styleHint(SH_ScrollBar_Transient, option, widget) || !blitIsExact(painter)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const ScrollBarKey key{bar->palette.cacheKey(),
                           unsigned(bar->state),
                           unsigned(bar->subControls),
                           unsigned(bar->activeSubControls),
                           unsigned(painter->renderHints()),
                           bar->rect.size(),
                           int(painter->device()->devicePixelRatio()),
                           bar->minimum,
                           bar->maximum,
                           bar->sliderPosition,
                           bar->sliderValue,
                           bar->singleStep,
                           bar->pageStep,
                           qint8(bar->direction),
                           qint8(bar->orientation),
                           bar->upsideDown};
    d->drawCached(d->scrollBars, key, bar->rect, painter, [&](QPainter* p, const QRect& r) {
        QStyleOptionSlider at = *bar;
        at.rect = r;
        QProxyStyle::drawComplexControl(control, &at, p, widget);
    });
}

} // namespace kv
