#pragma once

#include <cstdint>
#include <string>

#include "kv/jytools/JYGeometry.h"

// Colours between the RGB, HSV and HLS models on packed colours (red in the lowest byte).
namespace JYColorMode {

using TColor = uint32_t;
using Extended = long double;

struct THSVMode {
    Extended H, S, V;
};
struct THLSMode {
    Extended H, L, S;
};
struct TRGBMode {
    Extended R, G, B;
    int32_t iR, iG, iB;
};

void RGBtoHLS(Extended r, Extended g, Extended b, Extended& h, Extended& l, Extended& s);
void HLStoRGB(Extended h, Extended l, Extended s, Extended& r, Extended& g, Extended& b);
void RGBtoHSV(Extended r, Extended g, Extended b, Extended& h, Extended& s, Extended& v);
void HSVtoRGB(Extended h, Extended s, Extended v, Extended& r, Extended& g, Extended& b);
TColor RGB(int32_t red, int32_t green, int32_t blue);
TRGBMode RGB(TColor color);
THSVMode HSV(TColor color);
TColor HSV(Extended h, Extended s, Extended v);
TColor HSV(const THSVMode& mode);
THLSMode HLS(TColor color);
TColor HLS(Extended h, Extended l, Extended s);
TColor HLS(const THLSMode& mode);
THSVMode HSVAdd(const THSVMode& first, const THSVMode& second);
TColor RGBAdd(TColor first, TColor second);
// Edges included.
bool PointinRect(const jyTools::TPoint& point, const jyTools::TRect& rect);
Extended AdToRd(Extended degrees);
std::string HTMLRGB(int32_t red, int32_t green, int32_t blue);

} // namespace JYColorMode

namespace JYHTML {
using JYColorMode::HTMLRGB;
std::string HTMLColor(const std::string& color, const std::string& text);
} // namespace JYHTML
