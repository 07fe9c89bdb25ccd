#include <QFontMetrics>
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
    constexpr QStyle::State busy = QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing;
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

bool paintPlainCell(QPainter* painter, const QStyleOptionViewItem& option, const QStyle* style)
{
    if (!isPlain(option))
        return false;
    const QWidget* widget = option.widget;
    painter->save();
    painter->setClipRect(option.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);
    if (!option.text.isEmpty()) {
        QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
            group = QPalette::Inactive;
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect box = option.rect.adjusted(margin, 0, -margin, 0);
        // One layout gives the width, the line's height and the glyphs drawn; a cut text is laid out again.
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::ManualWrap);
        textOption.setTextDirection(option.direction);
        textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
        QTextLayout layout(option.text, option.font);
        layout.setTextOption(textOption);
        layout.setCacheEnabled(true);
        QTextLine line = layOut(layout, box.width());
        if (line.naturalTextWidth() > box.width() && option.textElideMode != Qt::ElideNone) {
            layout.setText(QFontMetrics(option.font).elidedText(option.text, option.textElideMode, box.width()));
            line = layOut(layout, box.width());
        }
        const QRect lineBox = QStyle::alignedRect(option.direction, option.displayAlignment & Qt::AlignVertical_Mask,
                                                  QSize(box.width(), qRound(line.height())), box);
        painter->setPen(option.palette.color(group, QPalette::Text));
        layout.draw(painter, QPointF(box.x(), lineBox.top()));
    }
    painter->restore();
    return true;
}

void paintTickBox(QPainter* painter, const QRect& rect, bool ticked, const QStyle* style, const QWidget* widget)
{
    QStyleOptionButton box;
    box.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QString key = QStringLiteral("kv-tick-%1-%2-%3x%4-%5-%6")
                            .arg(quintptr(style))
                            .arg(ticked ? 1 : 0)
                            .arg(rect.width())
                            .arg(rect.height())
                            .arg(ratio)
                            .arg(box.palette.cacheKey());
    QPixmap tick;
    if (!QPixmapCache::find(key, &tick)) {
        tick = QPixmap(rect.size() * ratio);
        tick.setDevicePixelRatio(ratio);
        tick.fill(Qt::transparent);
        QPainter p(&tick);
        box.rect = QRect(QPoint(0, 0), rect.size());
        style->drawControl(QStyle::CE_CheckBox, &box, &p, widget);
        p.end();
        QPixmapCache::insert(key, tick);
    }
    painter->drawPixmap(rect.topLeft(), tick);
}

} // namespace kv
