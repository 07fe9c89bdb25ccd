/*
 * Draws bevelled buttons, boxes, arrows, tabs, aligned text and bitmap frames on a QPainter, does
 * the rectangle arithmetic around them, and stores frames on disk. TRect and TColor values become
 * Qt types through toQRect and ToQColor; bevels go through Pen, filled shapes through polygon and
 * frame pieces through copy. A frame's images are shared by DrawFrameWithBMP, which ties an
 * image's index to its place on the border, and by SaveDWF and LoadDWF, which must agree on the
 * layout of a size file and its companion bitmap.
 */
#include "kv/jytools/jyDrawTools.h"

#include <cstdio>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QPolygon>
#include <QScreen>
#include <QWidget>

#include "kv/jytools/JYTypes.h"
#include "kv/rtlcore/Encoding.h"

namespace jyDrawTools {

namespace {

// Right and Bottom are exclusive here: {2, 3, 10, 8} becomes a rectangle 8 wide and 5 high that
// covers columns 2 to 9.
QRect toQRect(const TRect& r) { return {r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top}; }

QString fromGbk(const std::string& text) { return kv::fromGbk(QByteArrayView(text.data(), text.size())); }

// The canvas's pen: moves and lines that do not paint their end point.
class Pen {
public:
    explicit Pen(QPainter& canvas) : m_canvas(canvas) {}
    // Width 0 is Qt's cosmetic pen, one pixel wide whatever the painter's scale. The pen stays set
    // on the canvas after this object is gone.
    void colour(TColor color) { m_canvas.setPen(QPen(ToQColor(color), 0)); }
    void moveTo(int x, int y) { m_at = {x, y}; }
    void lineTo(int x, int y)
    {
        const QPoint to(x, y);
        // With equal points steps would be 0 and the division below would fail.
        if (to != m_at) {
            // One step short of the end point on the line's longer axis.
            const int dx = to.x() - m_at.x();
            const int dy = to.y() - m_at.y();
            const int steps = std::max(std::abs(dx), std::abs(dy));
            // From (0, 0) to (10, 4) steps is 10, so the line ends at (9, 3), with 4 * 9 / 10 cut
            // to 3.
            const QPoint last(m_at.x() + dx * (steps - 1) / steps, m_at.y() + dy * (steps - 1) / steps);
            m_canvas.drawLine(m_at, last);
        }
        m_at = to;
    }

private:
    QPainter& m_canvas;
    QPoint m_at;
};

void fill(QPainter& canvas, const TRect& rect, TColor color) { canvas.fillRect(toQRect(rect), ToQColor(color)); }

void polygon(QPainter& canvas, const QPolygon& points, TColor brush, TColor pen)
{
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setBrush(ToQColor(brush));
    canvas.setPen(QPen(ToQColor(pen), 0));
    canvas.drawPolygon(points);
    canvas.restore();
}

void copy(QPainter& canvas, const TRect& target, const QImage& image)
{
    canvas.drawImage(toQRect(target), image, image.rect());
}

std::string companion(const std::string& fileName)
{
    const QFileInfo info(QString::fromLocal8Bit(fileName.c_str()));
    const QString name = info.suffix().isEmpty() ? info.filePath() + QStringLiteral(".bmp")
                                                 : info.filePath().left(info.filePath().size() - info.suffix().size())
                                                       + QStringLiteral("bmp");
    return name.toLocal8Bit().toStdString();
}

} // namespace

// With the top bit set, the low byte selects a role of the application's current palette, and
// values without a case fall back to the window colour. Otherwise red sits in the lowest byte:
// 0x00FF8000 gives red 0, green 128 and blue 255.
QColor ToQColor(TColor color)
{
    if (color & 0x80000000u) {
        const QPalette palette = QGuiApplication::palette();
        switch (color & 0xFF) {
        case 0x0F: return palette.color(QPalette::Button);
        case 0x14: return palette.color(QPalette::Light);
        case 0x10: return palette.color(QPalette::Dark);
        default: return palette.color(QPalette::Window);
        }
    }
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

bool PosInRect(const TSmallPoint& point, const TRect& rect) { return PosInRect(TPoint{point.x, point.y}, rect); }

// All four edges count as inside, so a point on Right or Bottom is a hit although fill does not
// paint that column or row.
bool PosInRect(const TPoint& point, const TRect& rect)
{
    return rect.Left <= point.X && point.X <= rect.Right && rect.Top <= point.Y && point.Y <= rect.Bottom;
}

bool BetWeen(int32_t value, int32_t a, int32_t b)
{
    return a <= b ? (a <= value && value <= b) : (b <= value && value <= a);
}

// Cuts a to a multiple of b, towards zero: 17 and 5 give 15, -17 and 5 give -15. A zero b answers
// 0 and does not reach the modulo.
int32_t CutMod(int32_t a, int32_t b) { return a == 0 || b == 0 ? 0 : a - a % b; }

int32_t InPage(int32_t a, int32_t b) { return a == 0 || b == 0 ? 0 : a / b + (a % b > 0 ? 1 : 0); }

TRect ResizeRect(const TRect& rect, int32_t delta, TResizeRectOption option)
{
    const int32_t d = option == roOut ? delta : -delta;
    return {rect.Left - d, rect.Top - d, rect.Right + d, rect.Bottom + d};
}

TRect OffsetRect(const TRect& rect, int32_t dx, int32_t dy)
{
    return {rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy};
}

TRect RectAdd(const TRect& a, const TRect& b)
{
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

// An edge named by the alignment moves inwards, while on a centred axis both edges shift together
// and the size stays. With {0, 0, 100, 50}, dx 10 and dy 5, aeLeftTop gives {10, 5, 100, 50} and
// aeAllCenter gives {10, 5, 110, 55}.
TRect CropRect(const TRect& rect, int alignment, int32_t dx, int32_t dy)
{
    TRect r = rect;
    switch (alignment) {
    case aeLeftTop: r.Left += dx, r.Top += dy; break;
    case aeLeftCenter: r.Left += dx, r.Top += dy, r.Bottom += dy; break;
    case aeLeftBottom: r.Left += dx, r.Bottom -= dy; break;
    case aeTopCenter: r.Left += dx, r.Top += dy, r.Right += dx; break;
    case aeAllCenter: r.Left += dx, r.Top += dy, r.Right += dx, r.Bottom += dy; break;
    case aeBottomCenter: r.Left += dx, r.Right += dx, r.Bottom -= dy; break;
    case aeRightTop: r.Top += dy, r.Right -= dx; break;
    case aeRightCenter: r.Top += dy, r.Right -= dx, r.Bottom += dy; break;
    case aeRightBottom: r.Right -= dx, r.Bottom -= dy; break;
    default: break;
    }
    return r;
}

std::string RectToStr(const TRect& rect)
{
    char text[96];
    std::snprintf(text, sizeof text, "Left:%d, Top:%d, Right:%d, Bottom:%d", rect.Left, rect.Top, rect.Right,
                  rect.Bottom);
    return text;
}

TPoint AdjustPos(const TPoint& point, int32_t width, int32_t height)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize();
    TPoint p = point;
    if (p.X < 0)
        p.X = 0;
    // Runs after the check for a negative X, so it wins for a width beyond the screen: 2000 on a
    // 1920 screen puts X at -80.
    if (p.X + width > size.width())
        p.X = size.width() - width;
    if (p.Y < 0)
        p.Y = 0;
    if (p.Y + height > size.height())
        p.Y = size.height() - height;
    return p;
}

// Answers the widget's lower left corner in screen coordinates, not its origin. A handle that
// matches no widget gives a default TPoint.
TPoint GetControlPos(uintptr_t window)
{
    const QWidget* widget = QWidget::find(static_cast<WId>(window));
    if (!widget)
        return {};
    const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
    return {topLeft.x(), topLeft.y() + widget->height()};
}

// Pixels whose x and y are both even or both odd turn white, so (0, 0) is white and (1, 0) keeps
// the colour. The even size lets the pattern repeat without a seam.
void CreateBrushPattern(TColor color, QImage& bitmap)
{
    bitmap = QImage(8, 8, QImage::Format_RGB32);
    bitmap.fill(ToQColor(color));
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (x % 2 == y % 2)
                bitmap.setPixel(x, y, white);
}

void DrawButton(QPainter& canvas, const TRect& rect, bool twice)
{
    const auto [L, T, R, B] = rect;
    fill(canvas, rect, clBtnFace);
    Pen pen(canvas);
    if (twice) {
        pen.colour(clBtnFace);
        pen.moveTo(L, B), pen.lineTo(L, T), pen.lineTo(R, T);
        pen.colour(clDarkGrey);
        pen.lineTo(R, B), pen.lineTo(L, B);
        pen.colour(clBtnHighlight);
        pen.moveTo(L + 1, B - 1), pen.lineTo(L + 1, T + 1), pen.lineTo(R - 1, T + 1);
        pen.colour(clBtnShadow);
        pen.lineTo(R - 1, B - 1), pen.lineTo(L + 1, B - 1);
    } else {
        pen.colour(clBtnHighlight);
        // One closed loop: the highlight runs from (L, B) up to (L, T) and on to the pixel before
        // (R, T), then the shadow paints from (R, T) down and back to the pixel before (L, B).
        // Changing the colour does not move the pen, and no pixel is painted twice.
        pen.moveTo(L, B), pen.lineTo(L, T), pen.lineTo(R, T);
        pen.colour(clBtnShadow);
        pen.lineTo(R, B), pen.lineTo(L, B);
    }
}

void DrawBox(QPainter& canvas, const TRect& rect, bool twice)
{
    const auto [L, T, R, B] = rect;
    Pen pen(canvas);
    pen.colour(clBtnShadow);
    pen.moveTo(L, B), pen.lineTo(L, T), pen.lineTo(R, T);
    pen.colour(clBtnHighlight);
    pen.lineTo(R, B), pen.lineTo(L, B);
    if (twice) {
        pen.colour(clDarkGrey);
        pen.moveTo(L + 1, B - 1), pen.lineTo(L + 1, T + 1), pen.lineTo(R - 1, T + 1);
        pen.colour(clBtnFace);
        pen.lineTo(R - 1, B - 1), pen.lineTo(L + 1, B - 1);
    }
}

void DrawFrame(QPainter& canvas, const TRect& rect, bool twice, TColor color)
{
    // The fill comes first because it would cover the box's top and left lines.
    fill(canvas, rect, color);
    DrawBox(canvas, rect, twice);
}

void Draw3Angle(QPainter& canvas, const TRect& rect, TDrawAngleType direction, TColor color)
{
    const auto [L, T, R, B] = rect;
    const int midX = L + (R - L) / 2;
    const int midY = T + (B - T) / 2;
    QPolygon points;
    switch (direction) {
    case daLeft: points << QPoint(L, midY) << QPoint(R, T) << QPoint(R, B); break;
    case daTop: points << QPoint(midX, T) << QPoint(R, B) << QPoint(L, B); break;
    case daRight: points << QPoint(R, midY) << QPoint(L, B) << QPoint(L, T); break;
    case daBottom: points << QPoint(midX, B) << QPoint(L, T) << QPoint(R, T); break;
    }
    polygon(canvas, points, color, color);
}

void DrawTabset(QPainter& canvas, const TRect& rect, TColor fillColor, TColor textColor, const std::string& caption,
                bool sloped)
{
    const auto [L, T, R, B] = rect;
    const int midY = T + (B - T) / 2;
    QPolygon points;
    // The sloped form tapers by 6 pixels on both sides; the other tapers on the left and has a
    // jagged right edge. At height 30 its notches lie 10 and 20 below T, with a point at 15
    // between them.
    if (sloped)
        points << QPoint(L, T) << QPoint(R, T) << QPoint(R - 6, B) << QPoint(L + 6, B);
    else
        points << QPoint(L, T) << QPoint(R, T) << QPoint(R - 6, T + (B - T) / 3) << QPoint(R, midY)
               << QPoint(R - 6, B - (B - T) / 3) << QPoint(R, B) << QPoint(L + 6, B);
    polygon(canvas, points, fillColor, clBlack);
    canvas.save();
    canvas.setPen(ToQColor(textColor));
    canvas.setClipRect(toQRect({L + 7, T + 1, R - 7, B - 1}));
    canvas.drawText(QPoint(L + 7, T + 2 + canvas.fontMetrics().ascent()), fromGbk(caption));
    canvas.restore();
}

// Measures with the canvas's current font, so set the font first. Text wider than the rectangle
// keeps its alignment and is clipped: 140 in 100, centred, starts 20 left of L and loses both
// ends.
void DrawText(QPainter& canvas, const TRect& rect, const std::string& text, int alignment)
{
    const auto [L, T, R, B] = rect;
    const QString shown = fromGbk(text);
    const QFontMetrics metrics = canvas.fontMetrics();
    const int tw = metrics.horizontalAdvance(shown);
    const int th = metrics.height();
    const int centreX = L + ((R - L) - tw) / 2;
    const int centreY = T + ((B - T) - th) / 2;
    int x = L;
    int y = T;
    switch (alignment) {
    case aeLeftCenter: y = centreY; break;
    case aeLeftBottom: y = B - th; break;
    case aeTopCenter: x = centreX; break;
    case aeAllCenter: x = centreX, y = centreY; break;
    case aeBottomCenter: x = centreX, y = B - th; break;
    case aeRightTop: x = R - tw; break;
    case aeRightCenter: x = R - tw, y = centreY; break;
    case aeRightBottom: x = R - tw, y = B - th; break;
    default: break;
    }
    canvas.save();
    canvas.setBrush(Qt::NoBrush);
    canvas.setClipRect(toQRect(rect));
    canvas.drawText(QPoint(x, y + metrics.ascent()), shown);
    canvas.restore();
}

// Images 0, 1 and 2 form the left side from top to bottom, 3 and 5 the top and bottom edges, and
// 6, 7 and 8 the right side; 4 is not drawn. Edges are tiled first, with one tile more than fits
// whole, and the corners are then painted over the overhang.
void DrawFrameWithBMP(QPainter& canvas, const TRect& rect, const TFrameBitmaps& bitmaps)
{
    const auto [L, T, R, B] = rect;
    const auto w = [&](int i) { return bitmaps[static_cast<size_t>(i)].width(); };
    const auto h = [&](int i) { return bitmaps[static_cast<size_t>(i)].height(); };
    const auto& image = [&](int i) -> const QImage& { return bitmaps[static_cast<size_t>(i)]; };
    // A null image has width 0, so this skips it and also guards the division. At 100 wide with
    // corners of 10 and tiles of 30, 80 / 30 + 1 gives 3 tiles.
    if (w(3) != 0)
        for (int k = 1, n = (R - L - w(0) - w(6)) / w(3) + 1; k <= n; ++k)
            copy(canvas, {L + w(0) + (k - 1) * w(3), T, L + w(0) + k * w(3), T + h(3)}, image(3));
    if (w(5) != 0)
        for (int k = 1, n = (R - L - w(2) - w(8)) / w(5) + 1; k <= n; ++k)
            copy(canvas, {L + w(2) + (k - 1) * w(5), B - h(5), L + w(2) + k * w(5), B}, image(5));
    if (h(1) != 0)
        for (int k = 1, n = (B - T - h(0) - h(2)) / h(1) + 1; k <= n; ++k)
            copy(canvas, {L, T + h(0) + (k - 1) * h(1), L + w(1), T + h(0) + k * h(1)}, image(1));
    if (h(7) != 0)
        for (int k = 1, n = (B - T - h(6) - h(8)) / h(7) + 1; k <= n; ++k)
            copy(canvas, {R - w(7), T + h(6) + (k - 1) * h(7), R, T + h(6) + k * h(7)}, image(7));
    if (!image(0).isNull())
        copy(canvas, {L, T, L + w(0), T + h(0)}, image(0));
    if (!image(6).isNull())
        copy(canvas, {R - w(6), T, R, T + h(6)}, image(6));
    if (!image(2).isNull())
        copy(canvas, {L, B - h(2), L + w(2), B}, image(2));
    if (!image(8).isNull())
        copy(canvas, {R - w(8), B - h(8), R, B}, image(8));
}

void SaveDWF(const std::string& fileName, const TFrameBitmaps& bitmaps)
{
    QFile file(QString::fromLocal8Bit(fileName.c_str()));
    if (!file.open(QIODevice::WriteOnly))
        jyTools::raise("Cannot create file \"" + fileName + "\"");
    QByteArray frame;
    const auto put = [&frame](int32_t value) {
        for (int i = 0; i < 4; ++i)
            frame += static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF);
    };
    put(8001);
    int width = 0;
    int height = 0;
    for (const QImage& image : bitmaps) {
        put(image.isNull() ? 0 : image.width());
        put(image.isNull() ? 0 : image.height());
        if (!image.isNull()) {
            width += image.width();
            height = std::max(height, image.height());
        }
    }
    // Over an existing file from its start.
    file.seek(0);
    if (file.write(frame) != frame.size())
        jyTools::raise("Cannot write file \"" + fileName + "\"");
    file.close();
    // A QImage with a zero side is null and cannot be saved, so with no images at all a 1 x 1
    // strip is written.
    QImage strip(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    strip.fill(Qt::white);
    {
        QPainter painter(&strip);
        int x = 0;
        for (const QImage& image : bitmaps)
            if (!image.isNull()) {
                painter.drawImage(QPoint(x, 0), image);
                x += image.width();
            }
    }
    const std::string bitmapName = companion(fileName);
    if (!strip.save(QString::fromLocal8Bit(bitmapName.c_str()), "BMP"))
        jyTools::raise("Cannot create file \"" + bitmapName + "\"");
}

// The checks that raise come before the first change to bitmaps, so a failed load leaves the
// caller's images as they were.
void LoadDWF(const std::string& fileName, TFrameBitmaps& bitmaps)
{
    const QString framePath = QString::fromLocal8Bit(fileName.c_str());
    if (!QFile::exists(framePath))
        jyTools::raise(fileName + " File not found!");
    const std::string bitmapName = companion(fileName);
    if (!QFile::exists(QString::fromLocal8Bit(bitmapName.c_str())))
        jyTools::raise(bitmapName + " File not found!");
    QFile file(framePath);
    if (!file.open(QIODevice::ReadOnly))
        jyTools::raise("Cannot open file \"" + fileName + "\"");
    const QByteArray frame = file.readAll();
    const auto get = [&frame](int offset) -> int32_t {
        // A file cut short reads as zeros, and the images beyond its end come out null.
        if (offset + 4 > frame.size())
            return 0;
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= static_cast<uint32_t>(static_cast<unsigned char>(frame[offset + i])) << (8 * i);
        return static_cast<int32_t>(value);
    };
    if (frame.size() < 4 || get(0) != 8001)
        jyTools::raise(fileName + " is not a frame file.");
    QImage strip;
    if (!strip.load(QString::fromLocal8Bit(bitmapName.c_str()), "BMP"))
        jyTools::raise("Cannot load bitmap \"" + bitmapName + "\"");
    int x = 0;
    for (int i = 0; i < 9; ++i) {
        QImage& target = bitmaps[static_cast<size_t>(i)];
        target = QImage();
        // Sizes follow the 4-byte marker in pairs of 8 bytes, so image 2 has its width at 20 and
        // its height at 24.
        const int width = get(4 + 8 * i);
        const int height = get(8 + 8 * i);
        if (width != 0 && height != 0) {
            target = strip.copy(x, 0, width, height);
            // Must advance exactly as SaveDWF laid the strip out, and a null image takes no
            // columns there.
            x += width;
        }
    }
}

} // namespace jyDrawTools
