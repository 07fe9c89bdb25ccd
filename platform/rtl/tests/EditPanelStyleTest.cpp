#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>

#include "kv/rtl/EditPanelStyle.h"

namespace {

// A line edit whose panel option the test can build as its paint event does.
class TOptionEdit : public QLineEdit {
public:
    using QLineEdit::initStyleOption;
};

QPalette otherPalette()
{
    QPalette p;
    p.setColor(QPalette::Base, QColor(255, 250, 205));
    p.setColor(QPalette::Window, QColor(60, 70, 90));
    p.setColor(QPalette::Highlight, QColor(200, 30, 40));
    p.setColor(QPalette::Text, QColor(20, 20, 120));
    return p;
}

// A background of many colours, so any difference in how the panel's edges blend shows.
QImage backdrop(QSize size, qreal dpr, QImage::Format format)
{
    QImage image(size * dpr, format);
    image.setDevicePixelRatio(dpr);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, ((x + y) * 29) % 256));
    return image;
}

QImage drawPanel(const QStyle& style, const QStyleOptionFrame& option, const QWidget& widget, qreal dpr,
                 QImage::Format format)
{
    QImage image = backdrop(option.rect.size() + QSize(14, 10), dpr, format);
    QPainter p(&image);
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, &widget);
    return image;
}

struct PanelCase {
    const char* name;
    QSize size;
    std::function<void(TOptionEdit&)> setUp;
    QStyle::State addState = QStyle::State_None;
    qreal dpr = 1;
};

TEST(RtlEditPanelStyle, CachedPanelsHaveThePixelsOfTheBaseStyle)
{
    const PanelCase cases[] = {
        {"plain 650 wide", {650, 24}, [](TOptionEdit&) {}},
        {"small", {40, 20}, [](TOptionEdit&) {}},
        {"tall", {120, 60}, [](TOptionEdit&) {}},
        {"focused", {650, 24}, [](TOptionEdit&) {}, QStyle::State_HasFocus},
        {"disabled", {200, 24}, [](TOptionEdit& e) { e.setEnabled(false); }},
        {"read-only", {650, 24}, [](TOptionEdit& e) { e.setReadOnly(true); }},
        {"hover", {200, 24}, [](TOptionEdit&) {}, QStyle::State_MouseOver},
        {"frameless", {200, 24}, [](TOptionEdit& e) { e.setFrame(false); }},
        {"other palette", {300, 24}, [](TOptionEdit& e) { e.setPalette(otherPalette()); }},
        {"other palette focused",
         {300, 24},
         [](TOptionEdit& e) { e.setPalette(otherPalette()); },
         QStyle::State_HasFocus},
        {"right to left", {300, 24}, [](TOptionEdit& e) { e.setLayoutDirection(Qt::RightToLeft); }},
        {"translucent base",
         {300, 24},
         [](TOptionEdit& e) {
             QPalette p = e.palette();
             p.setColor(QPalette::Base, QColor(255, 255, 255, 128));
             e.setPalette(p);
         }},
        {"focused at ratio 2", {650, 24}, [](TOptionEdit&) {}, QStyle::State_HasFocus, 2},
        {"read-only at ratio 2", {100, 22}, [](TOptionEdit& e) { e.setReadOnly(true); }, QStyle::State_None, 2},
    };
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    const kv::EditPanelStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const PanelCase& c : cases) {
        TOptionEdit edit;
        edit.resize(c.size);
        c.setUp(edit);
        QStyleOptionFrame option;
        edit.initStyleOption(&option);
        option.state |= c.addState;
        option.rect.translate(7, 5); // away from the image's corner, as inside a form
        // A framed panel is drawn once, then every drawing (on any ground) comes from the one held.
        const int held = cached.cachedPanels() + (edit.hasFrame() ? 1 : 0);
        for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
            SCOPED_TRACE(testing::Message() << c.name << ", image format " << int(format));
            const QImage expected = drawPanel(*plain, option, edit, c.dpr, format);
            EXPECT_EQ(drawPanel(cached, option, edit, c.dpr, format), expected);
            EXPECT_EQ(drawPanel(cached, option, edit, c.dpr, format), expected);
            EXPECT_EQ(cached.cachedPanels(), held);
        }
    }
}

QImage drawHeader(const QStyle& style, const QStyleOptionHeader& option, const QWidget& widget, const QFont& font,
                  qreal dpr, QImage::Format format)
{
    QImage image = backdrop(option.rect.size() + QSize(14, 10), dpr, format);
    QPainter p(&image);
    p.setFont(font);
    style.drawControl(QStyle::CE_Header, &option, &p, &widget);
    return image;
}

struct HeaderCase {
    const char* name;
    QSize size;
    QString text;
    std::function<void(QStyleOptionHeader&, QFont&)> setUp;
    qreal dpr = 1;
};

TEST(RtlEditPanelStyle, CachedColumnTitlesHaveThePixelsOfTheBaseStyle)
{
    using H = QStyleOptionHeader;
    const auto none = [](H&, QFont&) {};
    const HeaderCase cases[] = {
        {"plain", {90, 22}, QStringLiteral(u"数量"), none},
        {"latin", {120, 22}, QStringLiteral("SpProperty1"), none},
        {"longer than its cell", {30, 22}, QStringLiteral(u"单据编号单据编号"), none},
        {"sorted up", {90, 22}, QStringLiteral(u"金额"), [](H& o, QFont&) { o.sortIndicator = H::SortUp; }},
        {"sorted down", {90, 22}, QStringLiteral(u"金额"), [](H& o, QFont&) { o.sortIndicator = H::SortDown; }},
        {"pressed (bold)", {90, 22}, QStringLiteral(u"金额"), [](H& o, QFont&) { o.state |= QStyle::State_On; }},
        {"inactive window", {90, 22}, QStringLiteral(u"金额"), [](H& o, QFont&) { o.state &= ~QStyle::State_Active; }},
        {"disabled", {90, 22}, QStringLiteral(u"金额"), [](H& o, QFont&) { o.state &= ~QStyle::State_Enabled; }},
        {"other palette", {90, 22}, QStringLiteral(u"金额"), [](H& o, QFont&) { o.palette = otherPalette(); }},
        {"left aligned", {90, 22}, QStringLiteral("DJ"), [](H& o, QFont&) { o.textAlignment = Qt::AlignLeft; }},
        {"right to left",
         {90, 22},
         QStringLiteral("ZK"),
         [](H& o, QFont&) {
             o.direction = Qt::RightToLeft;
             o.sortIndicator = H::SortUp;
         }},
        {"other font", {90, 22}, QStringLiteral(u"金额"), [](H&, QFont& f) { f.setPointSize(f.pointSize() + 3); }},
        {"two lines tall", {90, 44}, QStringLiteral(u"对方"), none},
        {"sorted at ratio 2", {90, 22}, QStringLiteral(u"金额"), [](H& o, QFont&) { o.sortIndicator = H::SortUp; }, 2},
    };
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    const kv::EditPanelStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    QHeaderView view(Qt::Horizontal);
    for (const HeaderCase& c : cases) {
        H option;
        option.initFrom(&view);
        option.state |= QStyle::State_Active | QStyle::State_Enabled | QStyle::State_Horizontal;
        option.orientation = Qt::Horizontal;
        option.textAlignment = Qt::AlignCenter;
        option.position = H::Middle;
        option.text = c.text;
        option.rect = QRect(QPoint(7, 5), c.size);
        QFont font = view.font();
        c.setUp(option, font);
        const int held = cached.cachedHeaders() + 1;
        for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
            SCOPED_TRACE(testing::Message() << c.name << ", image format " << int(format));
            const QImage expected = drawHeader(*plain, option, view, font, c.dpr, format);
            EXPECT_EQ(drawHeader(cached, option, view, font, c.dpr, format), expected);
            EXPECT_EQ(drawHeader(cached, option, view, font, c.dpr, format), expected);
            EXPECT_EQ(cached.cachedHeaders(), held);
        }
    }
}

// A scroll bar whose option the test can build as its paint event does.
class TOptionScrollBar : public QScrollBar {
public:
    using QScrollBar::initStyleOption;
    using QScrollBar::QScrollBar;
};

QImage drawScrollBar(const QStyle& style, const QStyleOptionSlider& option, const QWidget& widget, qreal dpr,
                     QImage::Format format)
{
    QImage image = backdrop(option.rect.size() + QSize(14, 10), dpr, format);
    QPainter p(&image);
    style.drawComplexControl(QStyle::CC_ScrollBar, &option, &p, &widget);
    return image;
}

struct ScrollBarCase {
    const char* name;
    Qt::Orientation orientation;
    QSize size;
    std::function<void(TOptionScrollBar&)> setUp;
    std::function<void(QStyleOptionSlider&)> adjust = [](QStyleOptionSlider&) {};
    qreal dpr = 1;
};

TEST(RtlEditPanelStyle, CachedScrollBarsHaveThePixelsOfTheBaseStyle)
{
    using S = QStyleOptionSlider;
    const auto range = [](int max, int value, int page) {
        return [=](TOptionScrollBar& b) {
            b.setRange(0, max);
            b.setPageStep(page);
            b.setValue(value);
        };
    };
    // The mouse over or pressing a part of the bar.
    const auto under = [](QStyle::State state, QStyle::SubControl part) {
        return [=](S& o) {
            o.state |= state;
            o.activeSubControls = part;
        };
    };
    const ScrollBarCase cases[] = {
        {"lines, at the top", Qt::Vertical, {14, 60}, range(1999, 0, 1)},
        {"list, in the middle", Qt::Vertical, {14, 632}, range(19977, 1000, 30)},
        {"list, at the end", Qt::Vertical, {14, 632}, range(19977, 19977, 30)},
        {"columns", Qt::Horizontal, {737, 14}, range(3200, 0, 700)},
        {"columns, scrolled", Qt::Horizontal, {737, 14}, range(3200, 1700, 700)},
        {"no range", Qt::Vertical, {14, 200}, range(0, 0, 10)},
        {"disabled",
         Qt::Horizontal,
         {300, 14},
         [&](TOptionScrollBar& b) {
             range(100, 40, 10)(b);
             b.setEnabled(false);
         }},
        {"slider hovered",
         Qt::Vertical,
         {14, 300},
         range(100, 40, 10),
         under(QStyle::State_MouseOver, QStyle::SC_ScrollBarSlider)},
        {"slider pressed",
         Qt::Vertical,
         {14, 300},
         range(100, 40, 10),
         under(QStyle::State_Sunken, QStyle::SC_ScrollBarSlider)},
        {"dragged ahead of its value",
         Qt::Vertical,
         {14, 300},
         [&](TOptionScrollBar& b) {
             range(100, 40, 10)(b);
             b.setTracking(false);
             b.setSliderPosition(70);
         }},
        {"arrow pressed",
         Qt::Horizontal,
         {300, 14},
         range(100, 40, 10),
         under(QStyle::State_Sunken, QStyle::SC_ScrollBarAddLine)},
        {"inactive window",
         Qt::Vertical,
         {14, 300},
         range(100, 40, 10),
         [](S& o) { o.state &= ~QStyle::State_Active; }},
        {"other palette",
         Qt::Vertical,
         {14, 300},
         [&](TOptionScrollBar& b) {
             range(100, 60, 10)(b);
             b.setPalette(otherPalette());
         }},
        {"right to left",
         Qt::Horizontal,
         {300, 14},
         [&](TOptionScrollBar& b) {
             range(100, 20, 10)(b);
             b.setLayoutDirection(Qt::RightToLeft);
         }},
        {"upside down",
         Qt::Vertical,
         {14, 300},
         [&](TOptionScrollBar& b) {
             range(100, 20, 10)(b);
             b.setInvertedAppearance(true);
         }},
        {"at ratio 2", Qt::Vertical, {14, 300}, range(100, 40, 10), [](S&) {}, 2},
    };
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    const kv::EditPanelStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const ScrollBarCase& c : cases) {
        TOptionScrollBar bar(c.orientation);
        bar.resize(c.size);
        c.setUp(bar);
        S option;
        bar.initStyleOption(&option);
        c.adjust(option);
        option.rect.translate(7, 5); // away from the image's corner, as inside a form
        const int held = cached.cachedScrollBars() + 1;
        for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
            SCOPED_TRACE(testing::Message() << c.name << ", image format " << int(format));
            const QImage expected = drawScrollBar(*plain, option, bar, c.dpr, format);
            EXPECT_EQ(drawScrollBar(cached, option, bar, c.dpr, format), expected);
            EXPECT_EQ(drawScrollBar(cached, option, bar, c.dpr, format), expected);
            EXPECT_EQ(cached.cachedScrollBars(), held);
        }
    }
}

TEST(RtlEditPanelStyle, ShownEditsLookAsUnderTheBaseStyle)
{
    // The application object installs the style; an edit painted by it and by the plain base
    // style gives the same picture, text and all, also when the text changes.
    ASSERT_NE(qobject_cast<kv::EditPanelStyle*>(QApplication::style()), nullptr);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const QString& text : {QStringLiteral("12,345.00"), QStringLiteral(u"合计 98.5")}) {
        SCOPED_TRACE(text.toStdString());
        QLineEdit shown(text);
        QLineEdit base(text);
        base.setStyle(plain.get());
        for (QLineEdit* e : {&shown, &base}) {
            e->setReadOnly(true);
            e->resize(650, 24);
        }
        EXPECT_EQ(shown.grab().toImage(), base.grab().toImage());
        shown.setText(text + QLatin1Char('0'));
        base.setText(text + QLatin1Char('0'));
        EXPECT_EQ(shown.grab().toImage(), base.grab().toImage());
    }
}

TEST(RtlEditPanelStyle, ShownScrollBarsLookAsUnderTheBaseStyle)
{
    // A scroll bar painted by the application's style and by the plain base style gives the same
    // picture, also after its range and value change.
    ASSERT_NE(qobject_cast<kv::EditPanelStyle*>(QApplication::style()), nullptr);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        SCOPED_TRACE(int(orientation));
        QScrollBar shown(orientation);
        QScrollBar base(orientation);
        base.setStyle(plain.get());
        for (QScrollBar* b : {&shown, &base}) {
            b->resize(orientation == Qt::Vertical ? QSize(14, 400) : QSize(400, 14));
            b->setRange(0, 1999);
            b->setPageStep(20);
        }
        EXPECT_EQ(shown.grab().toImage(), base.grab().toImage());
        for (QScrollBar* b : {&shown, &base}) {
            b->setRange(0, 19977);
            b->setValue(1000);
        }
        EXPECT_EQ(shown.grab().toImage(), base.grab().toImage());
    }
}

} // namespace
