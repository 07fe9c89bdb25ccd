/*
 * Checks colour packing, colour model conversions, HTML colour texts, rectangle arithmetic and
 * drawing. The drawing tests paint into small QImage canvases with a QPainter and then probe
 * single pixels, choosing points on both sides of an edge to fix exactly where a shape ends. The
 * frame file test writes to a directory under the system's temporary path, reads the result back
 * and removes the directory at the end. Helpers at the top of each group supply tolerant number
 * comparison, filled images and pixel comparison.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include "kv/jytools/JYColorMode.h"
#include "kv/jytools/jyDrawTools.h"
#include "kv/testsupport/Raised.h"

using namespace JYColorMode;
using jyTools::TRect;

namespace {

// Red occupies the lowest byte of a TColor, green the next and blue the third, the reverse of Qt's
// QRgb.
constexpr TColor kRed = 255;
constexpr TColor kGreen = 65280;
constexpr TColor kBlue = 0xFF0000;

void expectNear(Extended actual, Extended expected, const char* what)
{
    // Extended is narrowed to double for the macro; the tolerance absorbs rounding in the
    // conversions.
    EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected), 1e-9) << what;
}

TEST(JYColorMode, PackedColours)
{
    // 255 + 128 * 256 + 0 * 65536 = 33023.
    EXPECT_EQ(RGB(255, 128, 0), 33023u);
    // Components beyond a byte keep their low eight bits: 511 becomes 255, 384 becomes 128 and
    // -256 becomes 0.
    EXPECT_EQ(RGB(511, 128 + 256, -256), 33023u);
    const TRGBMode split = RGB(33023u);
    expectNear(split.R, 255, "R");
    expectNear(split.G, 128, "G");
    expectNear(split.B, 0, "B");
    EXPECT_EQ(split.iR, 255);
    EXPECT_EQ(split.iG, 128);
    EXPECT_EQ(split.iB, 0);
}

TEST(JYColorMode, ModelConversions)
{
    const THSVMode red = HSV(kRed);
    expectNear(red.H, 0, "H");
    expectNear(red.S, 1, "S");
    expectNear(red.V, 255, "V");
    EXPECT_EQ(HSV(0, 1, 255), kRed);
    EXPECT_EQ(HSV(120, 1, 255), kGreen);
    // The struct overload is given V = 1 for full brightness, while the three-argument one takes
    // 255. That is why the round trip at the end of this test passes the three components
    // separately.
    EXPECT_EQ(HSV(THSVMode{0, 1, 1}), kRed);
    const TColor grey = RGB(128, 128, 128);
    const THSVMode greyHsv = HSV(grey);
    expectNear(greyHsv.H, 0, "grey H");
    expectNear(greyHsv.S, 0, "grey S");
    expectNear(greyHsv.V, 128, "grey V");
    const THLSMode greyHls = HLS(grey);
    // A grey has no hue: HLS marks this with -1000, while HSV reports 0. The marker has to be
    // accepted on the way back too.
    expectNear(greyHls.H, -1000, "grey H");
    expectNear(greyHls.L, 128, "grey L");
    expectNear(greyHls.S, 0, "grey S");
    EXPECT_EQ(HLS(-1000, 128, 0), grey);
    const THLSMode redHls = HLS(kRed);
    expectNear(redHls.H, 0, "red H");
    // Lightness is the middle of the largest and smallest component, (255 + 0) / 2.
    expectNear(redHls.L, 127.5L, "red L");
    // Saturation is negative for full red on this scale, and the reverse conversion must still
    // restore the colour from it.
    EXPECT_LT(redHls.S, 0);
    EXPECT_EQ(HLS(redHls), kRed);
    for (const TColor colour : {kRed, kGreen, kBlue, RGB(10, 200, 77), RGB(250, 250, 3)})
        EXPECT_EQ(HSV(HSV(colour).H, HSV(colour).S, HSV(colour).V), colour) << colour;
}

TEST(JYColorMode, HueEdges)
{
    Extended r = 0, g = 0, b = 0;
    // A hue of 360 closes the circle and must equal hue 0.
    HSVtoRGB(360, 1, 200, r, g, b);
    Extended r0 = 0, g0 = 0, b0 = 0;
    HSVtoRGB(0, 1, 200, r0, g0, b0);
    expectNear(r, r0, "R");
    expectNear(g, g0, "G");
    expectNear(b, b0, "B");
    // The value -7 cannot come from a conversion, so finding it afterwards proves that a hue above
    // 360 writes none of the outputs.
    r = g = b = -7;
    HSVtoRGB(400, 1, 200, r, g, b);
    expectNear(r, -7, "untouched R");
    expectNear(g, -7, "untouched G");
    expectNear(b, -7, "untouched B");
}

TEST(JYColorMode, AddingAndGeometry)
{
    // Not a sum: components 0 and 64 give 0, and 255 and 64 give 64. A colour combined with itself
    // stays the same.
    EXPECT_EQ(RGBAdd(kBlue, RGB(64, 64, 64)), RGB(0, 0, 64));
    for (const TColor colour : {RGB(10, 200, 77), kRed, RGB(90, 90, 91)})
        EXPECT_EQ(RGBAdd(colour, colour), colour) << colour;
    // A plain sum would give 30, 0.6 and 8; instead each result equals one of the two inputs.
    const THSVMode added = HSVAdd({10, 0.5L, 1}, {20, 0.1L, 7});
    expectNear(added.H, 10, "H");
    expectNear(added.S, 0.5L, "S");
    expectNear(added.V, 7, "V");
    const TRect rect{0, 0, 10, 10};
    // The right and bottom edges belong to the rectangle, so 10 is inside and 11 is outside.
    EXPECT_TRUE(PointinRect({10, 10}, rect));
    EXPECT_TRUE(PointinRect({0, 0}, rect));
    EXPECT_FALSE(PointinRect({11, 5}, rect));
    EXPECT_FALSE(PointinRect({5, 11}, rect));
    const long double pi = 3.14159265358979323846L;
    // The three angles fit (90 - angle) * pi / 180: zero degrees points up and the angle grows
    // clockwise.
    expectNear(AdToRd(0), pi / 2, "0");
    expectNear(AdToRd(90), 0, "90");
    expectNear(AdToRd(180), -pi / 2, "180");
}

TEST(JYColorMode, HtmlTexts)
{
    // Each component becomes two hexadecimal digits in the order red, green, blue, with a leading
    // zero where needed, as in 010203.
    EXPECT_EQ(HTMLRGB(255, 128, 0), "#FF8000");
    EXPECT_EQ(JYHTML::HTMLRGB(1, 2, 3), "#010203");
    EXPECT_EQ(JYHTML::HTMLColor("red", "Hi"), "<Font Color=red>Hi</Font>");
}

TEST(jyDrawTools, RectangleArithmetic)
{
    using namespace jyDrawTools;
    EXPECT_TRUE(PosInRect(TPoint{10, 10}, TRect{0, 0, 10, 10}));
    EXPECT_TRUE(PosInRect(TSmallPoint{10, 0}, TRect{0, 0, 10, 10}));
    EXPECT_FALSE(PosInRect(TSmallPoint{-1, 0}, TRect{0, 0, 10, 10}));
    // The bounds may come in either order: 5 lies between 10 and 1.
    EXPECT_TRUE(BetWeen(5, 10, 1));
    EXPECT_FALSE(BetWeen(0, 1, 10));
    // Cuts a down to a multiple of b, towards zero: 7 - 1 = 6 and -7 + 1 = -6. A zero divisor
    // gives 0 instead of a division error.
    const std::tuple<int, int, int> cutMods[] = {{7, 3, 6}, {-7, 3, -6}, {7, 0, 0}, {0, 5, 0}};
    for (const auto& [a, b, expected] : cutMods)
        EXPECT_EQ(CutMod(a, b), expected) << a << "," << b;
    // Counts the pages needed for a items, rounding up: 7 items at 3 per page need 3. For -7
    // rounding up gives -2, and a page size of 0 gives 0.
    const std::tuple<int, int, int> pages[] = {{7, 3, 3}, {6, 3, 2}, {-7, 3, -2}, {0, 5, 0}, {5, 0, 0}};
    for (const auto& [a, b, expected] : pages)
        EXPECT_EQ(InPage(a, b), expected) << a << "," << b;
    EXPECT_EQ(ResizeRect({10, 10, 50, 50}, 5, roIn), (TRect{15, 15, 45, 45}));
    EXPECT_EQ(ResizeRect({10, 10, 50, 50}, 5, roOut), (TRect{5, 5, 55, 55}));
    EXPECT_EQ(OffsetRect({1, 2, 3, 4}, 10, 20), (TRect{11, 22, 13, 24}));
    // The smallest rectangle around both: left min(0, 5), top min(0, -5), right max(10, 20),
    // bottom max(10, 8).
    EXPECT_EQ(RectAdd({0, 0, 10, 10}, {5, -5, 20, 8}), (TRect{0, -5, 20, 10}));
    EXPECT_EQ(RectToStr({1, 2, 3, 4}), "Left:1, Top:2, Right:3, Bottom:4");
    const TRect base{0, 0, 100, 50};
    // With offsets 10 and 5, left and top alignment move only the near edge inwards, right and
    // bottom alignment only the far edge, and centring shifts both edges. So aeLeftCenter gives
    // left 10 with right still 100, but top 5 and bottom 55. An unknown alignment such as 42
    // returns the rectangle unchanged.
    const std::pair<int, TRect> crops[] = {
        {aeLeftTop, {10, 5, 100, 50}},   {aeLeftCenter, {10, 5, 100, 55}}, {aeLeftBottom, {10, 0, 100, 45}},
        {aeTopCenter, {10, 5, 110, 50}}, {aeAllCenter, {10, 5, 110, 55}},  {aeBottomCenter, {10, 0, 110, 45}},
        {aeRightTop, {0, 5, 90, 50}},    {aeRightCenter, {0, 5, 90, 55}},  {aeRightBottom, {0, 0, 90, 45}},
        {42, {0, 0, 100, 50}},
    };
    for (const auto& [alignment, expected] : crops)
        EXPECT_EQ(CropRect(base, alignment, 10, 5), expected) << alignment;
    EXPECT_EQ(AdjustPos({-5, -5}, 10, 10).X, 0);
    EXPECT_EQ(AdjustPos({-5, -5}, 10, 10).Y, 0);
}

QImage canvasImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

bool isColour(const QImage& image, int x, int y, QRgb colour)
{
    // The alpha byte is masked out so that only the colour decides.
    return (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
}

TEST(jyDrawTools, TriangleByPixels)
{
    QImage image = canvasImage(20, 20);
    {
        // The inner block destroys the painter, which ends painting before the pixels are read.
        QPainter painter(&image);
        jyDrawTools::Draw3Angle(painter, {0, 0, 11, 10}, jyDrawTools::daTop, RGB(255, 0, 0));
    }
    const QRgb red = qRgb(255, 0, 0);
    // The apex is at (5, 0) and the base covers x 0 to 10 in row 10. The points in the second list
    // lie just beyond the slopes, the base's end or the row below it.
    for (const QPoint p : {QPoint(5, 0), QPoint(5, 5), QPoint(0, 10), QPoint(10, 10), QPoint(2, 9)})
        EXPECT_TRUE(isColour(image, p.x(), p.y(), red)) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(0, 0), QPoint(10, 1), QPoint(0, 5), QPoint(12, 10), QPoint(5, 11)})
        EXPECT_FALSE(isColour(image, p.x(), p.y(), red)) << p.x() << "," << p.y();
}

TEST(jyDrawTools, BordersAndPattern)
{
    QImage image = canvasImage(20, 20);
    {
        QPainter painter(&image);
        jyDrawTools::DrawFrame(painter, {2, 2, 12, 12}, false, RGB(0, 0, 255));
    }
    const QRgb shadow = jyDrawTools::ToQColor(jyDrawTools::clBtnShadow).rgb();
    const QRgb light = jyDrawTools::ToQColor(jyDrawTools::clBtnHighlight).rgb();
    // The frame covers columns and rows 2 to 12 inclusive, so pixel 12 is painted while 13 keeps
    // the white background.
    EXPECT_TRUE(isColour(image, 2, 5, shadow)); // left edge
    EXPECT_TRUE(isColour(image, 5, 2, shadow)); // top edge
    EXPECT_TRUE(isColour(image, 12, 5, light)); // right edge
    EXPECT_TRUE(isColour(image, 5, 12, light)); // bottom edge
    EXPECT_TRUE(isColour(image, 6, 6, qRgb(0, 0, 255)));
    EXPECT_TRUE(isColour(image, 13, 13, qRgb(255, 255, 255)));

    QImage pattern;
    jyDrawTools::CreateBrushPattern(RGB(0, 128, 0), pattern);
    EXPECT_EQ(pattern.size(), QSize(8, 8));
    // A checkerboard: pixels whose x + y is odd take the given colour and the others are white, so
    // (0, 7) is coloured.
    EXPECT_TRUE(isColour(pattern, 0, 0, qRgb(255, 255, 255)));
    EXPECT_TRUE(isColour(pattern, 1, 0, qRgb(0, 128, 0)));
    EXPECT_TRUE(isColour(pattern, 1, 1, qRgb(255, 255, 255)));
    EXPECT_TRUE(isColour(pattern, 0, 7, qRgb(0, 128, 0)));
}

QImage solid(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(jyDrawTools, FrameWithTenTopTiles)
{
    jyDrawTools::TFrameBitmaps bitmaps;
    // Slots 0, 2, 6 and 8 are the corners and slot 3 is the top edge; the remaining slots stay
    // null.
    for (const int corner : {0, 2, 6, 8})
        bitmaps[static_cast<size_t>(corner)] = solid(4, 4, qRgb(0, 0, 255));
    QImage top = solid(10, 2, qRgb(0, 255, 0));
    // One red pixel at the start of the tile makes each repetition countable along row 0.
    top.setPixel(0, 0, qRgb(255, 0, 0));
    bitmaps[3] = top;
    QImage image = canvasImage(100, 40);
    {
        QPainter painter(&image);
        jyDrawTools::DrawFrameWithBMP(painter, {0, 0, 100, 40}, bitmaps);
    }
    int tiles = 0;
    for (int x = 0; x < 100; ++x)
        if (isColour(image, x, 0, qRgb(255, 0, 0)))
            ++tiles;
    // Tiles start after the 4-pixel corner at x = 4, 14 and so on up to 94. The last one would
    // reach 103, so it runs under the right corner at 96 to 99, which is painted later.
    EXPECT_EQ(tiles, 10);
    EXPECT_TRUE(isColour(image, 4, 0, qRgb(255, 0, 0)));
    EXPECT_TRUE(isColour(image, 94, 0, qRgb(255, 0, 0)));
    EXPECT_TRUE(isColour(image, 97, 0, qRgb(0, 0, 255))); // the corner over the last tile
    EXPECT_TRUE(isColour(image, 0, 39, qRgb(0, 0, 255)));
    EXPECT_TRUE(isColour(image, 50, 20, qRgb(255, 255, 255)));
}

TEST(jyDrawTools, FrameFilesRoundTrip)
{
    const QString dir = QDir::tempPath() + QStringLiteral("/jydwf-test");
    QDir().mkpath(dir);
    const std::string frame = (dir + QStringLiteral("/frame.dwf")).toStdString();
    jyDrawTools::TFrameBitmaps bitmaps;
    bitmaps[0] = solid(3, 5, qRgb(10, 20, 30));
    bitmaps[5] = solid(7, 2, qRgb(200, 100, 50));
    // A single odd pixel in the far corner shows up shifted or mirrored rows that a solid image
    // would hide.
    bitmaps[5].setPixel(6, 1, qRgb(1, 2, 3));
    bitmaps[8] = solid(2, 2, qRgb(0, 255, 0));
    jyDrawTools::SaveDWF(frame, bitmaps);
    QFile file(QString::fromStdString(frame));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // Four leading bytes plus 8 for each of the 9 slots, 4 + 72 = 76. Null images take their 8
    // bytes as well, as the empty frame below shows.
    ASSERT_EQ(bytes.size(), 76);
    EXPECT_EQ(bytes.left(4), QByteArray("\x41\x1F\0\0", 4));
    QImage strip(dir + QStringLiteral("/frame.bmp"));
    // The images stand side by side in one strip: width 3 + 7 + 2 = 12, height that of the
    // tallest, 5.
    EXPECT_EQ(strip.size(), QSize(12, 5));

    jyDrawTools::TFrameBitmaps loaded;
    // Slot 4 is null in the saved set, so this image must be gone after loading.
    loaded[4] = solid(9, 9, qRgb(0, 0, 0));
    jyDrawTools::LoadDWF(frame, loaded);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(loaded[i].size(), bitmaps[i].size()) << i;
        if (!bitmaps[i].isNull()) {
            EXPECT_EQ(loaded[i].convertToFormat(QImage::Format_RGB32), bitmaps[i]) << i;
        }
    }

    jyDrawTools::TFrameBitmaps empty;
    const std::string emptyFrame = (dir + QStringLiteral("/empty.dwf")).toStdString();
    jyDrawTools::SaveDWF(emptyFrame, empty);
    QFile emptyFile(QString::fromStdString(emptyFrame));
    emptyFile.open(QIODevice::ReadOnly);
    EXPECT_EQ(emptyFile.readAll(), QByteArray("\x41\x1F\0\0", 4) + QByteArray(72, '\0'));
    // The array still holds images from the previous load, and loading an empty frame must reset
    // them all to null.
    jyDrawTools::LoadDWF(emptyFrame, loaded);
    for (const QImage& image : loaded)
        EXPECT_TRUE(image.isNull());

    QFile::remove(dir + QStringLiteral("/frame.bmp"));
    jyDrawTools::TFrameBitmaps untouched;
    // A marker image: both failing loads below must leave the caller's array as it was. The first
    // fails on the missing strip, the second on the frame file itself.
    untouched[1] = solid(1, 1, qRgb(1, 1, 1));
    EXPECT_EQ(kvtest::raisedText([&] { jyDrawTools::LoadDWF(frame, untouched); }),
              dir + QStringLiteral("/frame.bmp File not found!"));
    EXPECT_EQ(kvtest::raisedText([&] { jyDrawTools::LoadDWF(frame + "x", untouched); }),
              QString::fromStdString(frame) + QStringLiteral("x File not found!"));
    EXPECT_EQ(untouched[1].size(), QSize(1, 1));
    QDir(dir).removeRecursively();
}

} // namespace
