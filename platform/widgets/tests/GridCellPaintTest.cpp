#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionViewItem>
#include <QTableView>

#include "GridCellPaint_p.h"

namespace {

struct CellCase {
    const char* name;
    QString text;
    Qt::Alignment alignment;
    QSize size;
    QBrush background;
    QColor textColor; // invalid: the palette's
    QStyle::State state = QStyle::State_Enabled | QStyle::State_Active;
};

QStyleOptionViewItem optionFor(const CellCase& c, const QWidget& view)
{
    QStyleOptionViewItem opt;
    opt.initFrom(&view);
    opt.widget = &view;
    opt.rect = QRect(QPoint(3, 2), c.size);
    opt.state = c.state;
    opt.features = QStyleOptionViewItem::HasDisplay;
    opt.text = c.text;
    opt.font = view.font();
    opt.displayAlignment = c.alignment;
    opt.textElideMode = Qt::ElideRight;
    opt.backgroundBrush = c.background;
    if (c.textColor.isValid()) {
        opt.palette.setColor(QPalette::Text, c.textColor);
        opt.palette.setColor(QPalette::HighlightedText, c.textColor);
    }
    return opt;
}

QImage canvas(const QSize& size)
{
    QImage image(size + QSize(6, 4), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The quick paint of a cell leaves the very pixels the style's paint leaves.
void expectStyleLook(const QStyleOptionViewItem& opt, const QSize& size, const QWidget& view)
{
    const QStyle* style = view.style();
    QImage expected = canvas(size);
    {
        QPainter p(&expected);
        style->drawControl(QStyle::CE_ItemViewItem, &opt, &p, &view);
    }
    QImage quick = canvas(size);
    {
        QPainter p(&quick);
        ASSERT_TRUE(kv::paintPlainCell(&p, opt, style));
    }
    EXPECT_TRUE(quick == expected);
}

} // namespace

// The quick cell paint must leave the very pixels the style leaves: texts in every alignment, cut
// texts with their ellipsis, backgrounds and text colours of a form's cell handler, odd row heights.
TEST(GridCellPaint, PlainCellsLookAsTheStyleDrawsThem)
{
    QTableView view;
    view.resize(300, 200);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const QList<CellCase> cases = {
        {"left", QStringLiteral("A26001"), left, {80, 22}, {}, {}},
        {"right number", QStringLiteral("1,112.80"), right, {70, 21}, {}, {}},
        {"centred", QStringLiteral("*"), Qt::AlignCenter, {40, 23}, {}, {}},
        {"top right", QStringLiteral("12.5"), Qt::AlignRight | Qt::AlignTop, {50, 30}, {}, {}},
        {"bottom left", QStringLiteral("底部"), Qt::AlignLeft | Qt::AlignBottom, {50, 31}, {}, {}},
        {"Chinese", QStringLiteral("系统管理员"), left, {90, 22}, {}, {}},
        {"cut", QStringLiteral("一个放不下的很长的商品名称 Long product name"), left, {60, 22}, {}, {}},
        {"cut number", QStringLiteral("123,456,789.00"), right, {35, 22}, {}, {}},
        {"narrower than its margins", QStringLiteral("XY"), left, {4, 22}, {}, {}},
        {"lower than its line", QStringLiteral("Ag系统"), left, {60, 8}, {}, {}},
        {"lower than its line, at the bottom",
         QStringLiteral("Ag系统"),
         Qt::AlignLeft | Qt::AlignBottom,
         {60, 9},
         {},
         {}},
        {"just wide enough", QStringLiteral("WWW"), right, {40, 22}, {}, {}},
        {"empty", QString(), left, {50, 22}, QBrush(QColor(0xD6, 0xE7, 0xFF)), {}},
        {"row colours", QStringLiteral("CK03"), left, {60, 22}, QBrush(QColor(0xD6, 0xE7, 0xFF)), QColor(Qt::red)},
        {"disabled", QStringLiteral("0102"), left, {60, 22}, {}, {}, QStyle::State_None},
        {"inactive window", QStringLiteral("0102"), right, {60, 22}, {}, {}, QStyle::State_Enabled},
        {"selected",
         QStringLiteral("A26001"),
         left,
         {80, 22},
         {},
         {},
         QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected},
        {"selected, cut",
         QStringLiteral("一个放不下的很长的商品名称"),
         right,
         {60, 21},
         {},
         {},
         QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected},
        {"selected over row colours",
         QStringLiteral("CK03"),
         left,
         {60, 22},
         QBrush(QColor(0xD6, 0xE7, 0xFF)),
         QColor(Qt::red),
         QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected},
        {"selected, inactive window",
         QStringLiteral("0102"),
         left,
         {60, 22},
         {},
         {},
         QStyle::State_Enabled | QStyle::State_Selected},
        {"selected, disabled", QStringLiteral("0102"), left, {60, 22}, {}, {}, QStyle::State_Selected},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectStyleLook(optionFor(c, view), c.size, view);
    }
}

// A text drawn again comes from its first layout: drawn again in any order, in another box width
// (cut or not) or alignment, or in another font, each cell still leaves the style's pixels.
TEST(GridCellPaint, TextsDrawnAgainLookAsTheStyleDrawsThem)
{
    QTableView view;
    view.resize(300, 200);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const QString text = QStringLiteral("商品 A26001");
    const QList<CellCase> cases = {
        {"wide left", text, left, {120, 22}, {}, {}},
        {"wide right", text, right, {120, 22}, {}, {}},
        {"cut", text, left, {40, 22}, {}, {}},
        {"cut right", text, right, {40, 22}, {}, {}},
        {"other text", QStringLiteral("1,112.80"), right, {120, 22}, {}, {}},
    };
    QFont bold = view.font();
    bold.setBold(true);
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i < cases.size(); ++i) {
            const CellCase& c = cases.at(pass == 1 ? cases.size() - 1 - i : i);
            SCOPED_TRACE(QStringLiteral("%1, pass %2").arg(QLatin1String(c.name)).arg(pass).toStdString());
            QStyleOptionViewItem opt = optionFor(c, view);
            if (pass == 2)
                opt.font = bold;
            expectStyleLook(opt, c.size, view);
        }
    }
}

// Focused and edited cells, tick and icon cells and texts of several lines stay the style's; a selected
// cell is drawn quickly (its look is checked above).
TEST(GridCellPaint, OtherCellsAreLeftToTheStyle)
{
    QTableView view;
    const CellCase plain{"plain", QStringLiteral("A"), Qt::AlignLeft | Qt::AlignVCenter, {40, 22}, {}, {}};
    QImage image = canvas(plain.size);
    QPainter p(&image);
    const auto quick = [&](auto change) {
        QStyleOptionViewItem opt = optionFor(plain, view);
        change(opt);
        return kv::paintPlainCell(&p, opt, view.style());
    };
    EXPECT_TRUE(quick([](QStyleOptionViewItem&) {}));
    // The painter is left as it was given.
    const QPen pen(QColor(Qt::blue), 2);
    p.setPen(pen);
    EXPECT_TRUE(quick([](QStyleOptionViewItem&) {}));
    EXPECT_TRUE(quick([](QStyleOptionViewItem& o) { o.rect.setHeight(6); }));
    EXPECT_TRUE(quick([](QStyleOptionViewItem& o) { o.text.clear(); }));
    EXPECT_EQ(p.pen(), pen);
    EXPECT_FALSE(p.hasClipping());
    EXPECT_TRUE(quick([](QStyleOptionViewItem& o) { o.state |= QStyle::State_Selected; }));
    EXPECT_FALSE(quick([](QStyleOptionViewItem& o) { o.state |= QStyle::State_HasFocus; }));
    EXPECT_FALSE(quick([](QStyleOptionViewItem& o) { o.state |= QStyle::State_Editing; }));
    EXPECT_FALSE(quick([](QStyleOptionViewItem& o) { o.features |= QStyleOptionViewItem::HasCheckIndicator; }));
    EXPECT_FALSE(quick([](QStyleOptionViewItem& o) { o.features |= QStyleOptionViewItem::HasDecoration; }));
    EXPECT_FALSE(quick([](QStyleOptionViewItem& o) { o.features |= QStyleOptionViewItem::WrapText; }));
    EXPECT_FALSE(quick([](QStyleOptionViewItem& o) { o.text = QStringLiteral("两\n行"); }));
    EXPECT_FALSE(quick([](QStyleOptionViewItem& o) { o.direction = Qt::RightToLeft; }));
}

// A tick box copied from its first drawing leaves the pixels the style leaves, ticked or not, over
// a white or a coloured cell, and each look is drawn apart.
TEST(GridCellPaint, TickBoxesLookAsTheStyleDrawsThem)
{
    QTableView view;
    const QStyle* style = view.style();
    const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth), style->pixelMetric(QStyle::PM_IndicatorHeight));
    for (const QColor background : {QColor(Qt::white), QColor(255, 200, 200)}) {
        QImage last[2];
        for (const bool ticked : {true, false, true}) {
            SCOPED_TRACE(ticked);
            QImage styles(size + QSize(6, 4), QImage::Format_ARGB32_Premultiplied);
            styles.fill(background);
            QImage copied = styles;
            {
                QPainter p(&styles);
                QStyleOptionButton box;
                box.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
                box.rect = QRect(QPoint(3, 2), size);
                style->drawControl(QStyle::CE_CheckBox, &box, &p, &view);
            }
            {
                QPainter p(&copied);
                kv::paintTickBox(&p, QRect(QPoint(3, 2), size), ticked, style, &view);
            }
            int worst = 0;
            for (int y = 0; y < styles.height(); ++y)
                for (int x = 0; x < styles.width(); ++x) {
                    const QRgb a = styles.pixel(x, y), b = copied.pixel(x, y);
                    worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                      std::abs(qBlue(a) - qBlue(b))});
                }
            EXPECT_LE(worst, 2); // rounding of the copy's blend
            last[ticked ? 1 : 0] = copied;
        }
        EXPECT_NE(last[0], last[1]); // a tick shows
    }
}
