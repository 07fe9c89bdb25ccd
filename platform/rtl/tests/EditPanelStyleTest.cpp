/*
 * Compares, pixel by pixel, what EditPanelStyle draws from its cache with what the plain Fusion
 * style draws. The table-driven tests build a style option as the widget's paint event would, draw
 * it over a many-coloured ground with both styles, and check through the cache counters that a
 * piece is held after its first drawing and reused later. One cached style serves a whole table,
 * so a case that was wrongly given an earlier case's piece shows up as a wrong picture or a wrong
 * count. The last three tests grab real widgets under the application's own style.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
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

// Base, window, highlight and text colours unlike those of a usual palette. A cache that ignored
// the palette would answer these cases with the pixels of another case of the same size, and the
// comparison would fail.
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
    // The size is given in logical units and multiplied here: a ground of 664 by 34 becomes 1328
    // by 68 pixels at ratio 2. Setting the ratio on the image lets the painter go on working in
    // logical coordinates.
    QImage image(size * dpr, format);
    image.setDevicePixelRatio(dpr);
    // Runs over device pixels, so neighbours differ at any ratio. Pixel (7, 5), for example, gets
    // red 259 % 256 = 3, green 265 % 256 = 9 and blue 348 % 256 = 92.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, ((x + y) * 29) % 256));
    return image;
}

// Draws one line edit panel with the given style on a fresh ground. Equal arguments give equal
// grounds, so any difference between two results comes from the style.
QImage drawPanel(const QStyle& style, const QStyleOptionFrame& option, const QWidget& widget, qreal dpr,
                 QImage::Format format)
{
    // The callers move the rectangle by (7, 5), and twice that is added to the size here. This
    // leaves a margin of 7 units at the sides and 5 above and below, so painting outside the
    // rectangle is compared as well.
    QImage image = backdrop(option.rect.size() + QSize(14, 10), dpr, format);
    QPainter p(&image);
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, &widget);
    return image;
}

// Draws with the base style and twice through the cache, on both image formats: the same pixels each
// time, and held pieces in the cache after (each drawn once, then blitted).
void expectDrawnAsTheBase(const char* name, const QStyle& plain, const QStyle& cached,
                          const std::function<QImage(const QStyle&, QImage::Format)>& draw,
                          const std::function<int()>& count, int held)
{
    // The cache is filled by the first drawing on the first format. The other three cached
    // drawings must come from the same piece, including the two on the opaque format, so the count
    // is the same after both rounds.
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        SCOPED_TRACE(testing::Message() << name << ", image format " << int(format));
        const QImage expected = draw(plain, format);
        EXPECT_EQ(draw(cached, format), expected);
        EXPECT_EQ(draw(cached, format), expected);
        EXPECT_EQ(count(), held);
    }
}

// One row of the panel table. setUp changes the widget before its option is taken; addState is put
// into the option afterwards.
struct PanelCase {
    const char* name;
    QSize size;
    std::function<void(TOptionEdit&)> setUp;
    // For states that an edit which is never shown does not get by itself, such as focus and
    // hover.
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
             // Starts from the edit's own palette and changes only the base colour, to white at
             // alpha 128 of 255. About half of the ground shows through, so a piece that had kept
             // the colours of one ground would give itself away.
             QPalette p = e.palette();
             p.setColor(QPalette::Base, QColor(255, 255, 255, 128));
             e.setPalette(p);
         }},
        {"focused at ratio 2", {650, 24}, [](TOptionEdit&) {}, QStyle::State_HasFocus, 2},
        {"read-only at ratio 2", {100, 22}, [](TOptionEdit& e) { e.setReadOnly(true); }, QStyle::State_None, 2},
    };
    // Two separate Fusion instances: one draws the expected pictures, the other is wrapped by the
    // style under test.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    const kv::EditPanelStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const PanelCase& c : cases) {
        TOptionEdit edit;
        edit.resize(c.size);
        // Must come before initStyleOption, which copies size, palette, direction, frame width and
        // state from the widget. Later changes to the widget would not reach the option.
        c.setUp(edit);
        QStyleOptionFrame option;
        edit.initStyleOption(&option);
        // Added after initStyleOption, because that call sets the state itself and would overwrite
        // it.
        option.state |= c.addState;
        option.rect.translate(7, 5); // away from the image's corner, as inside a form
        // A framed panel is drawn once, then every drawing (on any ground) comes from the one held.
        const int held = cached.cachedPanels() + (edit.hasFrame() ? 1 : 0);
        // Every framed case must add exactly one panel, so no two may share. The plain, focused
        // and read-only cases are all 650 by 24 and still need an entry each. The frameless case
        // adds none, and its two cached drawings must match the base style all the same.
        expectDrawnAsTheBase(
            c.name, *plain, cached,
            [&](const QStyle& style, QImage::Format format) { return drawPanel(style, option, edit, c.dpr, format); },
            [&] { return cached.cachedPanels(); }, held);
    }
}

// Draws one header section with title and sort arrow on a fresh ground, with the same margins as
// drawPanel.
QImage drawHeader(const QStyle& style, const QStyleOptionHeader& option, const QWidget& widget, const QFont& font,
                  qreal dpr, QImage::Format format)
{
    QImage image = backdrop(option.rect.size() + QSize(14, 10), dpr, format);
    QPainter p(&image);
    // A header option has no font of its own; the title is drawn in the painter's font, so this is
    // how the bold and larger fonts reach the style.
    p.setFont(font);
    style.drawControl(QStyle::CE_Header, &option, &p, &widget);
    return image;
}

// One row of the column title table. setUp runs after the common defaults are in place, so it can
// add to the state, clear parts of it, or change the font that goes to the painter.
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
             // Direction and sort arrow are set together, so that a mirrored section is compared
             // with an arrow in it.
             o.direction = Qt::RightToLeft;
             o.sortIndicator = H::SortUp;
         }},
        {"other font", {90, 22}, QStringLiteral(u"金额"), [](H&, QFont& f) { f.setPointSize(f.pointSize() + 3); }},
        {"two lines tall", {90, 44}, QStringLiteral(u"对方"), none},
        {"sorted at ratio 2", {90, 22}, QStringLiteral(u"金额"), [](H& o, QFont&) { o.sortIndicator = H::SortUp; }, 2},
    };
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    const kv::EditPanelStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    // Never shown. It lends the option its palette, font and direction, and is passed to the style
    // as the widget being painted.
    QHeaderView view(Qt::Horizontal);
    for (const HeaderCase& c : cases) {
        H option;
        option.initFrom(&view);
        // A view that was never shown is not in an active window, so initFrom leaves State_Active
        // out. It is added here, before setUp, so that the inactive case can take it away again
        // and really differ from the others.
        option.state |= QStyle::State_Active | QStyle::State_Enabled | QStyle::State_Horizontal;
        option.orientation = Qt::Horizontal;
        option.textAlignment = Qt::AlignCenter;
        option.position = H::Middle;
        option.text = c.text;
        option.rect = QRect(QPoint(7, 5), c.size);
        QFont font = view.font();
        c.setUp(option, font);
        // Each case must add one entry. Many of them share the text 金额 and the size 90 by 22 and
        // differ only in arrow, state, palette, font or ratio, so each of these has to tell
        // entries apart. The case at ratio 2 is held as well, unlike scaled title bars, shaped
        // frames and scroll bars.
        const int held = cached.cachedHeaders() + 1;
        expectDrawnAsTheBase(
            c.name, *plain, cached,
            [&](const QStyle& style, QImage::Format format) {
                return drawHeader(style, option, view, font, c.dpr, format);
            },
            [&] { return cached.cachedHeaders(); }, held);
    }
}

// A header view's own sections come with the eliding and drag-target fields: row numbers among them.
TEST(RtlEditPanelStyle, CachedRowNumbersHaveThePixelsOfTheBaseStyle)
{
    using H = QStyleOptionHeaderV2;
    const auto none = [](H&) {};
    // The row type is local because only this test uses it. Its setUp takes the V2 option, which
    // is needed to reach the elide mode and the drag target flag.
    const struct {
        const char* name;
        QSize size;
        QString text;
        std::function<void(H&)> setUp;
    } cases[] = {
        {"row number", {30, 25}, QStringLiteral("1"), none},
        {"current row (bold)", {30, 25}, QStringLiteral("1"), [](H& o) { o.state |= QStyle::State_On; }},
        {"wider than its cell, elided", {30, 25}, QStringLiteral("123456789"), none},
        {"wider than its cell, not elided",
         {30, 25},
         QStringLiteral("123456789"),
         [](H& o) { o.textElideMode = Qt::ElideNone; }},
        {"drag target", {30, 25}, QStringLiteral("7"), [](H& o) { o.isSectionDragTarget = true; }},
        {"inactive window", {30, 25}, QStringLiteral("2000"), [](H& o) { o.state &= ~QStyle::State_Active; }},
    };
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    const kv::EditPanelStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    QHeaderView view(Qt::Vertical);
    for (const auto& c : cases) {
        H option;
        option.initFrom(&view);
        // State_Horizontal is left out here, unlike in the column title test, because these
        // sections belong to a vertical header.
        option.state |= QStyle::State_Active | QStyle::State_Enabled;
        option.orientation = Qt::Vertical;
        option.textAlignment = Qt::AlignRight | Qt::AlignVCenter;
        option.position = H::Middle;
        // The default for this table. The text "123456789" does not fit a cell 30 wide and comes
        // twice, once elided on the right and once with eliding off. Text, size and state are the
        // same in both, so the elide mode alone must lead to a second entry.
        option.textElideMode = Qt::ElideRight;
        option.isSectionDragTarget = false;
        option.text = c.text;
        option.rect = QRect(QPoint(7, 5), c.size);
        c.setUp(option);
        QFont font = view.font();
        // The bold of a current row travels in the painter's font and not in the option, so it has
        // to be set by hand. This reads the state and therefore must follow setUp.
        if (option.state & QStyle::State_On)
            font.setBold(true);
        const int held = cached.cachedHeaders() + 1;
        expectDrawnAsTheBase(
            c.name, *plain, cached,
            [&](const QStyle& style, QImage::Format format) {
                // drawHeader takes the option by its base type. The object behind the reference is
                // still a V2 option, and the style can recognise it by its version.
                return drawHeader(style, option, view, font, 1, format);
            },
            [&] { return cached.cachedHeaders(); }, held);
    }
}

// Draws one element as a widget's paint event would, on a many-coloured ground.
QImage drawOn(const QRect& rect, qreal dpr, QImage::Format format, const QFont& font,
              const std::function<void(QPainter*)>& draw)
{
    // The same ground and margins as in drawPanel, but the drawing itself is passed in, so title
    // bars, frames and scroll bars can share it.
    QImage image = backdrop(rect.size() + QSize(14, 10), dpr, format);
    QPainter p(&image);
    p.setFont(font);
    draw(&p);
    return image;
}

// A 16 by 16 icon with a filled circle on a transparent ground. Its antialiased rim has partly
// transparent pixels, which would show a difference in blending between a cached bar and one drawn
// directly.
QIcon windowIcon()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it must be cleared before anything is painted on it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(30, 120, 200));
    p.drawEllipse(QRect(1, 1, 14, 14));
    // Painting must be finished before the image is turned into a pixmap; the painter would
    // otherwise stay active on it until the function returns.
    p.end();
    return QIcon(QPixmap::fromImage(image));
}

// One row of the title bar table. setUp works on the option and on the painter's font; a ratio
// other than 1 also means that no title bar is expected to be held.
struct TitleBarCase {
    const char* name;
    QSize size;
    std::function<void(QStyleOptionTitleBar&, QFont&)> setUp;
    qreal dpr = 1;
};

TEST(RtlEditPanelStyle, CachedSubWindowTitleBarsAndFramesHaveThePixelsOfTheBaseStyle)
{
    using T = QStyleOptionTitleBar;
    const auto none = [](T&, QFont&) {};
    // Takes a button and returns a setUp function for it, so the two hover rows differ only in the
    // button they name.
    const auto hover = [](QStyle::SubControl button) {
        return [button](T& o, QFont&) {
            o.activeSubControls = button;
            o.state |= QStyle::State_MouseOver;
        };
    };
    const TitleBarCase cases[] = {
        {"active", {500, 24}, none},
        {"inactive", {500, 24}, [](T& o, QFont&) { o.state &= ~QStyle::State_Active; }},
        {"disabled", {500, 24}, [](T& o, QFont&) { o.state &= ~QStyle::State_Enabled; }},
        {"hover on close", {500, 24}, hover(QStyle::SC_TitleBarCloseButton)},
        {"hover on minimise", {500, 24}, hover(QStyle::SC_TitleBarMinButton)},
        {"close pressed",
         {500, 24},
         [](T& o, QFont&) {
             // Pressed is the same pair of fields as hover, the active button and a state flag,
             // with State_Sunken in place of State_MouseOver.
             o.activeSubControls = QStyle::SC_TitleBarCloseButton;
             o.state |= QStyle::State_Sunken;
         }},
        {"maximised", {500, 24}, [](T& o, QFont&) { o.titleBarState = Qt::WindowMaximized; }},
        {"minimised", {160, 24}, [](T& o, QFont&) { o.titleBarState = Qt::WindowMinimized; }},
        {"with icon", {500, 24}, [](T& o, QFont&) { o.icon = windowIcon(); }},
        {"title longer than the bar", {90, 24}, [](T& o, QFont&) { o.text = o.text.repeated(12); }},
        {"other palette", {500, 24}, [](T& o, QFont&) { o.palette = otherPalette(); }},
        {"other font", {500, 24}, [](T&, QFont& f) { f.setPointSize(f.pointSize() + 3); }},
        {"right to left", {500, 24}, [](T& o, QFont&) { o.direction = Qt::RightToLeft; }},
        {"with icon at ratio 2", {500, 24}, [](T& o, QFont&) { o.icon = windowIcon(); }, 2},
        {"maximised at ratio 3", {500, 24}, [](T& o, QFont&) { o.titleBarState = Qt::WindowMaximized; }, 3},
    };
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    const kv::EditPanelStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    QMdiArea area;
    // The area owns the sub-window, and the sub-window owns the empty widget, so both go when the
    // area is destroyed.
    QMdiSubWindow* window = area.addSubWindow(new QWidget);
    for (const TitleBarCase& c : cases) {
        T option;
        option.initFrom(window);
        // The sub-window is never shown and so is not active by itself. As in the header tests,
        // the flags are set before setUp so that single cases can clear them.
        option.state |= QStyle::State_Active | QStyle::State_Enabled;
        // Set before setUp, because the long-title case repeats whatever text is there: 7
        // characters times 12 make 84, far too many for a bar 90 wide.
        option.text = QStringLiteral(u"采购退货通知单");
        // Asks for a caption, a system menu and the minimise, maximise and close buttons, so the
        // cases for single buttons have something to draw.
        option.titleBarFlags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
        option.titleBarState = Qt::WindowNoState;
        // Every part of the bar is to be drawn, and none is under the mouse or pressed until a
        // case says so.
        option.subControls = QStyle::SC_All;
        option.activeSubControls = QStyle::SC_None;
        option.rect = QRect(QPoint(7, 5), c.size);
        QFont font = window->font();
        c.setUp(option, font);
        // The frame drawn around the same window, in the same state and palette.
        QStyleOptionFrame frame;
        // Copies only the part common to all options, among it the state, palette and direction
        // that setUp may have changed. This is why it comes after setUp; the rectangle is replaced
        // right below.
        frame.QStyleOption::operator=(option);
        // The frame is 300 taller than the bar, as around a window with contents: 500 by 324 for a
        // bar of 500 by 24.
        frame.rect = QRect(QPoint(7, 5), c.size + QSize(0, 300));
        frame.lineWidth = plain->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
        // Scaled, both are drawn by the base style each time.
        const int bars = cached.cachedTitleBars() + (c.dpr == 1 ? 1 : 0);
        // An upper limit and not an exact count, since a case may find its frame already held.
        const int frames = cached.cachedWindowFrames() + 1;
        // Written out here instead of using expectDrawnAsTheBase, because frames may be shared
        // between cases and the helper demands an exact count known beforehand.
        for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
            SCOPED_TRACE(testing::Message() << c.name << ", image format " << int(format));
            // Takes only the style, so the expected and the cached picture come from the same
            // option, font, ratio and ground.
            const auto bar = [&](const QStyle& style) {
                return drawOn(option.rect, c.dpr, format, font,
                              [&](QPainter* p) { style.drawComplexControl(QStyle::CC_TitleBar, &option, p, window); });
            };
            const auto border = [&](const QStyle& style) {
                return drawOn(frame.rect, c.dpr, format, font,
                              [&](QPainter* p) { style.drawPrimitive(QStyle::PE_FrameWindow, &frame, p, window); });
            };
            const QImage expectedBar = bar(*plain);
            EXPECT_EQ(bar(cached), expectedBar);
            EXPECT_EQ(bar(cached), expectedBar);
            // At ratio 1 the count has gone up by one, however often the bar was drawn. At ratios
            // 2 and 3 it must not have moved.
            EXPECT_EQ(cached.cachedTitleBars(), bars);
            const QImage expectedBorder = border(*plain);
            // A frame reads only the state and palette: several cases share one.
            EXPECT_EQ(border(cached), expectedBorder);
            // Read after the first cached drawing, so the check below shows that the second one
            // added nothing, whether or not the first one did.
            const int held = cached.cachedWindowFrames();
            EXPECT_EQ(border(cached), expectedBorder);
            EXPECT_EQ(cached.cachedWindowFrames(), held);
            // The case with an icon, for example, has the same state, palette and size as the
            // active case, so its frame may be there already and the count may stay one below the
            // limit.
            EXPECT_LE(held, frames);
        }
    }
}

// Framed widgets whose frame option the test can build as their paint event does.
class TOptionFrame : public QFrame {
public:
    using QFrame::initStyleOption;
};

// A separate class for labels, so that the style is handed a real QLabel as the widget and not
// just a frame with the same settings.
class TOptionLabel : public QLabel {
public:
    using QLabel::initStyleOption;
};

// One row of the shaped frame table. Most rows stop after the size and take the defaults for the
// rest.
struct ShapedFrameCase {
    const char* name;
    int style; // shape | shadow
    QSize size;
    // The default is a function that does nothing. An empty std::function would throw when the
    // loop calls it.
    std::function<void(QFrame&)> setUp = [](QFrame&) {};
    qreal dpr = 1;
    bool label = false;
};

TEST(RtlEditPanelStyle, CachedShapedFramesHaveThePixelsOfTheBaseStyle)
{
    // Line width 3 and middle line width 2 make a sunken box 2 * 3 + 2 = 8 wide on each side,
    // while a sunken panel uses only the line width, 3. Lines of one pixel would hide mistakes in
    // how the thicker edges are joined.
    const auto wide = [](QFrame& f) {
        f.setLineWidth(3);
        f.setMidLineWidth(2);
    };
    const ShapedFrameCase cases[] = {
        {"box", QFrame::Box | QFrame::Plain, {200, 80}},
        {"raised box", QFrame::Box | QFrame::Raised, {200, 80}},
        {"sunken box, wide lines", QFrame::Box | QFrame::Sunken, {200, 80}, wide},
        {"raised panel", QFrame::Panel | QFrame::Raised, {300, 40}},
        {"sunken panel", QFrame::Panel | QFrame::Sunken, {300, 40}},
        {"sunken panel, wide lines", QFrame::Panel | QFrame::Sunken, {300, 40}, wide},
        {"window panel", QFrame::WinPanel | QFrame::Sunken, {120, 60}},
        {"styled panel", QFrame::StyledPanel | QFrame::Sunken, {400, 200}},
        {"raised styled panel", QFrame::StyledPanel | QFrame::Raised, {400, 200}},
        {"horizontal rule", QFrame::HLine | QFrame::Sunken, {300, 6}},
        {"vertical rule", QFrame::VLine | QFrame::Raised, {6, 120}},
        {"disabled panel", QFrame::Panel | QFrame::Sunken, {300, 40}, [](QFrame& f) { f.setEnabled(false); }},
        {"other palette", QFrame::Panel | QFrame::Raised, {300, 40}, [](QFrame& f) { f.setPalette(otherPalette()); }},
        {"styled panel of a label", QFrame::StyledPanel | QFrame::Sunken, {400, 200}, [](QFrame&) {}, 1, true},
        {"panel of a label", QFrame::Panel | QFrame::Sunken, {300, 40}, [](QFrame&) {}, 1, true},
        {"panel at ratio 2", QFrame::Panel | QFrame::Sunken, {300, 40}, [](QFrame&) {}, 2},
        {"frameless label", QFrame::NoFrame, {300, 40}, [](QFrame&) {}, 1, true},
    };
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    const kv::EditPanelStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const ShapedFrameCase& c : cases) {
        TOptionFrame frame;
        TOptionLabel label;
        // The cast gives both branches the common type QFrame&; the rest of the loop then sets up
        // either widget in the same way.
        QFrame& widget = c.label ? static_cast<QFrame&>(label) : frame;
        widget.setFrameStyle(c.style);
        widget.resize(c.size);
        // Style, size and setUp all have to come before the option is taken, since the option is a
        // copy of the widget's settings at that moment.
        c.setUp(widget);
        QStyleOptionFrame option;
        // Asked of the concrete object, because initStyleOption is protected in QFrame and only
        // the two test classes make it public.
        if (c.label)
            label.initStyleOption(&option);
        else
            frame.initStyleOption(&option);
        option.rect.translate(7, 5);
        // Scaled, the base style draws each time; a frameless widget has nothing to hold.
        const bool holds = c.dpr == 1 && (c.style & QFrame::Shape_Mask) != QFrame::NoFrame;
        // The mask strips the shadow bits: Panel | Sunken leaves Panel, which is held, while
        // NoFrame leaves nothing to hold. The label rows with a frame repeat a style and size
        // already drawn for a plain frame and must still add an entry of their own.
        const int held = cached.cachedShapedFrames() + (holds ? 1 : 0);
        expectDrawnAsTheBase(
            c.name, *plain, cached,
            [&](const QStyle& style, QImage::Format format) {
                return drawOn(option.rect, c.dpr, format, widget.font(),
                              [&](QPainter* p) { style.drawControl(QStyle::CE_ShapedFrame, &option, p, &widget); });
            },
            [&] { return cached.cachedShapedFrames(); }, held);
    }
}

// A scroll bar whose option the test can build as its paint event does.
class TOptionScrollBar : public QScrollBar {
public:
    using QScrollBar::initStyleOption;
    using QScrollBar::QScrollBar;
};

// One row of the scroll bar table. The bar is changed first, then its option is taken, then adjust
// changes the option; states that need a mouse or an active window can only be given in that last
// step.
struct ScrollBarCase {
    const char* name;
    Qt::Orientation orientation;
    QSize size;
    std::function<void(TOptionScrollBar&)> setUp;                   // the bar, before its option is taken
    std::function<void(QStyleOptionSlider&)> adjust = [](auto&) {}; // then its option
    qreal dpr = 1;
};

TEST(RtlEditPanelStyle, CachedScrollBarsHaveThePixelsOfTheBaseStyle)
{
    using B = TOptionScrollBar;
    using O = QStyleOptionSlider;
    // Returns a setUp function that moves the bar to the given value.
    const auto at = [](int value) { return [value](B& b) { b.setValue(value); }; };
    // Returns an adjust function that names one part of the bar as active and adds a state, which
    // covers hover and pressed for the slider, the arrows and the page area.
    const auto on = [](QStyle::SubControl part, QStyle::State state) {
        return [part, state](O& o) {
            o.activeSubControls = part;
            o.state |= state;
        };
    };
    const QSize across(480, 16);
    const QSize down(16, 320);
    const ScrollBarCase cases[] = {
        {"horizontal at the start", Qt::Horizontal, across, at(0)},
        {"horizontal in the middle", Qt::Horizontal, across, at(40)},
        {"horizontal at the end", Qt::Horizontal, across, at(100)},
        {"vertical at the start", Qt::Vertical, down, at(0)},
        {"vertical in the middle", Qt::Vertical, down, at(40)},
        {"vertical at the end", Qt::Vertical, down, at(100)},
        {"disabled", Qt::Vertical, down, [](B& b) { b.setEnabled(false); }},
        {"inactive window", Qt::Horizontal, across, at(40), [](O& o) { o.state &= ~QStyle::State_Active; }},
        {"hover on the slider", Qt::Vertical, down, at(40), on(QStyle::SC_ScrollBarSlider, QStyle::State_MouseOver)},
        {"slider pressed", Qt::Horizontal, across, at(40), on(QStyle::SC_ScrollBarSlider, QStyle::State_Sunken)},
        {"hover on the down arrow", Qt::Vertical, down, at(40),
         on(QStyle::SC_ScrollBarAddLine, QStyle::State_MouseOver)},
        {"up arrow pressed", Qt::Vertical, down, at(40), on(QStyle::SC_ScrollBarSubLine, QStyle::State_Sunken)},
        {"page pressed", Qt::Horizontal, across, at(40), on(QStyle::SC_ScrollBarAddPage, QStyle::State_Sunken)},
        {"focused", Qt::Horizontal, across, at(40), [](O& o) { o.state |= QStyle::State_HasFocus; }},
        {"long range", Qt::Vertical, down,
         [](B& b) {
             // A page of 20 in a range of 2000 would make the slider about 1 percent of a bar 320
             // long, some 3 pixels, so the style's minimum slider length applies. The range is set
             // first, because a value of 1234 would be cut back to the old maximum of 100.
             b.setRange(0, 2000);
             b.setPageStep(20);
             b.setValue(1234);
         }},
        {"upside down", Qt::Vertical, down,
         [](B& b) {
             // With inverted appearance the value 30 is drawn where 70 would otherwise be, so the
             // picture has to depend on the direction as well as on the value.
             b.setInvertedAppearance(true);
             b.setValue(30);
         }},
        {"right to left", Qt::Horizontal, across,
         [](B& b) {
             // The layout direction mirrors a horizontal bar in a similar way: 30 is counted from
             // the right.
             b.setLayoutDirection(Qt::RightToLeft);
             b.setValue(30);
         }},
        {"other palette", Qt::Horizontal, across, [](B& b) { b.setPalette(otherPalette()); }},
        {"short", Qt::Vertical, {16, 40}, at(50)},
        {"a long list in the middle",
         Qt::Vertical,
         {14, 632},
         [](B& b) {
             // A slider of minimum length near the start of a long groove: value 1000 of 19977 is
             // about 5 percent of the way.
             b.setRange(0, 19977);
             b.setPageStep(30);
             b.setValue(1000);
         }},
        {"no range", Qt::Vertical, down, [](B& b) { b.setRange(0, 0); }},
        {"dragged ahead of its value", Qt::Vertical, down,
         [](B& b) {
             // The order matters. With tracking switched off after the value is set, moving the
             // slider to 70 leaves the value at 40, so the option carries two different numbers.
             // With tracking on, the value would follow to 70 and the case would show nothing new.
             b.setValue(40);
             b.setTracking(false);
             b.setSliderPosition(70);
         }},
        {"at ratio 2", Qt::Vertical, down, at(40), [](O&) {}, 2},
    };
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    const kv::EditPanelStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const ScrollBarCase& c : cases) {
        B bar(c.orientation);
        bar.resize(c.size);
        // Set before setUp, because setValue keeps to the range: the rows at 100 would stop at 99,
        // the default maximum. Rows that need another range or page replace these.
        bar.setRange(0, 100);
        bar.setPageStep(25);
        c.setUp(bar);
        O option;
        bar.initStyleOption(&option);
        // The bar is never shown, so the option does not come out active. The flag is added before
        // adjust, which clears it again for the inactive case.
        option.state |= QStyle::State_Active;
        c.adjust(option);
        option.rect.translate(7, 5);
        // Scaled, the base style draws each time.
        const int held = cached.cachedScrollBars() + (c.dpr == 1 ? 1 : 0);
        // At ratio 1 each case must add exactly one entry, so bars that differ only in value,
        // active part or state must not share a picture. At ratio 2 the count stays as it was and
        // only the pixels are compared.
        expectDrawnAsTheBase(
            c.name, *plain, cached,
            [&](const QStyle& style, QImage::Format format) {
                return drawOn(option.rect, c.dpr, format, bar.font(),
                              [&](QPainter* p) { style.drawComplexControl(QStyle::CC_ScrollBar, &option, p, &bar); });
            },
            [&] { return cached.cachedScrollBars(); }, held);
    }
}

TEST(RtlEditPanelStyle, ShownSubWindowsLookAsUnderTheBaseStyle)
{
    // A sub-window in its area, painted by the application's style and by the plain base style,
    // active and not, gives the same picture, frame, caption and buttons.
    const auto* style = qobject_cast<kv::EditPanelStyle*>(QApplication::style());
    // Stops the test when the application runs another style, since the pointer is used below to
    // read the counter.
    ASSERT_NE(style, nullptr);
    // Declared before the areas and therefore destroyed after them. setStyle does not take
    // ownership, so the style has to outlive the sub-window that uses it.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    // Two areas, because an area has only one active sub-window at a time, and both windows must
    // be active in the same round.
    QMdiArea shownArea;
    QMdiArea baseArea;
    QMdiSubWindow* shown = shownArea.addSubWindow(new QWidget);
    QMdiSubWindow* base = baseArea.addSubWindow(new QWidget);
    // Set on this sub-window alone; the other one keeps the application's style.
    base->setStyle(plain.get());
    for (QMdiArea* a : {&shownArea, &baseArea})
        a->resize(700, 500);
    for (QMdiSubWindow* w : {shown, base}) {
        w->setWindowTitle(QStringLiteral(u"采购退货通知单"));
        w->setGeometry(10, 10, 520, 360);
        w->show();
    }
    const int bars = style->cachedTitleBars();
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "inactive");
        // Passing nullptr leaves the area without an active sub-window, which gives the inactive
        // look.
        shownArea.setActiveSubWindow(active ? shown : nullptr);
        baseArea.setActiveSubWindow(active ? base : nullptr);
        // Grabbed twice in each round: a bar that the first grab had to draw anew can come from
        // the cache in the second.
        EXPECT_EQ(shown->grab().toImage(), base->grab().toImage());
        EXPECT_EQ(shown->grab().toImage(), base->grab().toImage());
    }
    // Proves that the cache took part. If the style passed everything on to its base, the pictures
    // would match as well and the comparisons would say nothing about cached bars.
    EXPECT_GT(style->cachedTitleBars(), bars);
}

TEST(RtlEditPanelStyle, ShownEditsLookAsUnderTheBaseStyle)
{
    // The application object installs the style; an edit painted by it and by the plain base
    // style gives the same picture, text and all, also when the text changes.
    ASSERT_NE(qobject_cast<kv::EditPanelStyle*>(QApplication::style()), nullptr);
    // Created outside the loop so that it outlives each edit it is set on, as setStyle leaves
    // ownership with the caller.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    // One text in Latin digits only and one mixed with Chinese characters.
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
        // The panel stays the same while the text grows by one character, "12,345.00" to
        // "12,345.000". Old text held along with the panel would show here.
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
        // Both bars get the same size, range and page step, so the style is the only difference
        // between them.
        for (QScrollBar* b : {&shown, &base}) {
            b->resize(orientation == Qt::Vertical ? QSize(14, 400) : QSize(400, 14));
            b->setRange(0, 1999);
            b->setPageStep(20);
        }
        EXPECT_EQ(shown.grab().toImage(), base.grab().toImage());
        // The range grows tenfold and the value moves from 0 to 1000 while the size stays the
        // same. A picture held from the first grab must not be used for the second.
        for (QScrollBar* b : {&shown, &base}) {
            b->setRange(0, 19977);
            b->setValue(1000);
        }
        EXPECT_EQ(shown.grab().toImage(), base.grab().toImage());
    }
}

} // namespace
