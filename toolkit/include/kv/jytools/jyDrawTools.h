#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QImage>
#include <QPainter>

#include "kv/jytools/JYGeometry.h"

// Owner-drawing routines on a painter: 3D borders, frames, triangles, tabs, aligned text,
// rectangle arithmetic, a checkered brush and frames drawn from nine bitmaps, which are saved to and
// loaded from a frame file with a companion bitmap.
namespace jyDrawTools {

using jyTools::TPoint;
using jyTools::TRect;
using jyTools::TSmallPoint;
using TColor = uint32_t;

enum TAlignmentEx {
    aeLeftTop,
    aeLeftCenter,
    aeLeftBottom,
    aeTopCenter,
    aeAllCenter,
    aeBottomCenter,
    aeRightTop,
    aeRightCenter,
    aeRightBottom
};
enum TDrawAngleType { daLeft, daTop, daRight, daBottom };
enum TResizeRectOption { roIn, roOut };

constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clBtnHighlight = 0x80000014;
constexpr TColor clBtnShadow = 0x80000010;
constexpr TColor clDarkGrey = 0x3F3F3F;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBlack = 0;

// 0: top-left, 1: left, 2: bottom-left, 3: top, 4: centre, 5: bottom, 6: top-right, 7: right,
// 8: bottom-right.
using TFrameBitmaps = std::array<QImage, 9>;

// A packed colour (red lowest) or a system colour (0x80000000 + index) from the palette.
QColor ToQColor(TColor color);

bool PosInRect(const TSmallPoint& point, const TRect& rect);
bool PosInRect(const TPoint& point, const TRect& rect);
bool BetWeen(int32_t value, int32_t a, int32_t b);
int32_t CutMod(int32_t a, int32_t b);
int32_t InPage(int32_t a, int32_t b);
TRect ResizeRect(const TRect& rect, int32_t delta, TResizeRectOption option);
TRect OffsetRect(const TRect& rect, int32_t dx, int32_t dy);
TRect RectAdd(const TRect& a, const TRect& b);
TRect CropRect(const TRect& rect, int alignment, int32_t dx, int32_t dy);
std::string RectToStr(const TRect& rect);
TPoint AdjustPos(const TPoint& point, int32_t width, int32_t height);
// The (left, bottom) corner of the window in screen coordinates; (0, 0) for an unknown window.
TPoint GetControlPos(uintptr_t window);
void CreateBrushPattern(TColor color, QImage& bitmap);

void DrawButton(QPainter& canvas, const TRect& rect, bool twice);
void DrawBox(QPainter& canvas, const TRect& rect, bool twice);
void DrawFrame(QPainter& canvas, const TRect& rect, bool twice, TColor color);
void Draw3Angle(QPainter& canvas, const TRect& rect, TDrawAngleType direction, TColor color);
void DrawTabset(QPainter& canvas, const TRect& rect, TColor fillColor, TColor textColor, const std::string& caption,
                bool sloped);
void DrawText(QPainter& canvas, const TRect& rect, const std::string& text, int alignment);
void DrawFrameWithBMP(QPainter& canvas, const TRect& rect, const TFrameBitmaps& bitmaps);
void SaveDWF(const std::string& fileName, const TFrameBitmaps& bitmaps);
void LoadDWF(const std::string& fileName, TFrameBitmaps& bitmaps);

} // namespace jyDrawTools
