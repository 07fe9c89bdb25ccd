/*
 * Splits packed colours into channels, converts them to hue-based triples and packs the results
 * again. Both forward conversions measure the channels with range and share hue for the angle; the
 * way back ends in pack, which rounds and hands over to RGB. No state is kept between calls. Scale
 * matters when combining them: HSV(TColor) yields V on the 0 to 255 scale and the three-number HSV
 * packs it unscaled, while the THSVMode overload expects fractions and multiplies by 255.
 */
#include "kv/jytools/JYColorMode.h"

#include <cmath>
#include <cstdio>

namespace JYColorMode {

namespace {

struct Range {
    Extended max, min;
};

Range range(Extended r, Extended g, Extended b)
{
    Range x{r, r};
    if (x.max < g)
        x.max = g;
    if (x.max < b)
        x.max = b;
    if (g < x.min)
        x.min = g;
    if (b < x.min)
        x.min = b;
    return x;
}

// Divides by the spread between the largest and smallest channel, so callers must deal with greys
// first, as both do. For 1, 0, 0.5 red is largest: (0 - 0.5) / 1 * 60 = -30, which is lifted to
// 330.
Extended hue(Extended r, Extended g, Extended b, const Range& x)
{
    const Extended delta = x.max - x.min;
    Extended h = 0;
    if (x.max == r)
        h = (g - b) / delta;
    else if (x.max == g)
        h = (b - r) / delta + 2;
    else
        h = (r - g) / delta + 4;
    h *= 60;
    return h < 0 ? h + 360 : h;
}

// Gives one channel at angle h: it climbs from low to high over 0 to 60, stays high to 180, falls
// until 240 and then stays low. HLStoRGB shifts the hue by at most 120, so a single wrap is enough
// for hues from 0 to 360. With low 0 and high 1, an angle of 210 gives 30 / 60 = 0.5.
Extended value(Extended low, Extended high, Extended h)
{
    if (h > 360)
        h -= 360;
    else if (h < 0)
        h += 360;
    if (h < 60)
        return low + (high - low) * h / 60;
    if (h < 180)
        return high;
    if (h < 240)
        return low + (high - low) * (240 - h) / 60;
    return low;
}

int32_t nearest(Extended x) { return static_cast<int32_t>(std::nearbyint(static_cast<double>(x))); }

TColor pack(Extended r, Extended g, Extended b) { return RGB(nearest(r), nearest(g), nearest(b)); }

} // namespace

void RGBtoHLS(Extended r, Extended g, Extended b, Extended& h, Extended& l, Extended& s)
{
    const Range x = range(r, g, b);
    l = (x.max + x.min) / 2;
    if (x.max == x.min) {
        s = 0;
        // A grey has no hue, so an impossible angle marks it. HLStoRGB returns before it reads h
        // when s is 0, so the marker does no harm there.
        h = -1000;
        return;
    }
    const Extended delta = x.max - x.min;
    s = l > 0.5L ? delta / (2 - x.max - x.min) : delta / (x.max + x.min);
    h = hue(r, g, b, x);
}

void HLStoRGB(Extended h, Extended l, Extended s, Extended& r, Extended& g, Extended& b)
{
    // m2 is the upper and m1 the lower channel level, with l halfway between. For l = 0.25 and s =
    // 0.5 they are 0.375 and 0.125.
    const Extended m2 = l >= 0.5L ? l + s - l * s : l * (1 + s);
    const Extended m1 = 2 * l - m2;
    if (s == 0) {
        r = g = b = l;
        return;
    }
    r = value(m1, m2, h + 120);
    g = value(m1, m2, h);
    b = value(m1, m2, h - 120);
}

void RGBtoHSV(Extended r, Extended g, Extended b, Extended& h, Extended& s, Extended& v)
{
    const Range x = range(r, g, b);
    v = x.max;
    // Black has a maximum of 0 and gets saturation 0 without dividing.
    s = x.max != 0 ? (x.max - x.min) / x.max : 0;
    h = s == 0 ? 0 : hue(r, g, b, x);
}

void HSVtoRGB(Extended h, Extended s, Extended v, Extended& r, Extended& g, Extended& b)
{
    if (s == 0) {
        r = g = b = v;
        return;
    }
    // 360 would give sector 6, which no case handles, and r, g and b would keep their old values.
    if (h == 360)
        h = 0;
    const Extended sector = h / 60;
    const auto i = static_cast<long long>(std::floor(static_cast<double>(sector)));
    // f is the position inside the sector: hue 90 gives sector 1 and f = 0.5, so with s = v = 1
    // the result is 0.5, 1, 0.
    const Extended f = sector - static_cast<Extended>(i);
    const Extended p = v * (1 - s);
    const Extended q = v * (1 - s * f);
    const Extended t = v * (1 - s * (1 - f));
    switch (i) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    case 5: r = v, g = p, b = q; break;
    default: break;
    }
}

TColor RGB(int32_t red, int32_t green, int32_t blue)
{
    // Red sits in the lowest byte and blue in the third. The masks keep a channel from spilling
    // into its neighbour, so 256 counts as 0.
    return (static_cast<TColor>(blue) & 255) * 65536 + (static_cast<TColor>(green) & 255) * 256
           + (static_cast<TColor>(red) & 255);
}

TRGBMode RGB(TColor color)
{
    const int32_t r = static_cast<int32_t>(color & 255);
    const int32_t g = static_cast<int32_t>((color >> 8) & 255);
    const int32_t b = static_cast<int32_t>((color >> 16) & 255);
    return {static_cast<Extended>(r), static_cast<Extended>(g), static_cast<Extended>(b), r, g, b};
}

THSVMode HSV(TColor color)
{
    const TRGBMode c = RGB(color);
    THSVMode mode{};
    RGBtoHSV(c.R, c.G, c.B, mode.H, mode.S, mode.V);
    return mode;
}

TColor HSV(Extended h, Extended s, Extended v)
{
    Extended r = 0, g = 0, b = 0;
    HSVtoRGB(h, s, v, r, g, b);
    return pack(r, g, b);
}

TColor HSV(const THSVMode& mode)
{
    Extended r = 0, g = 0, b = 0;
    HSVtoRGB(mode.H, mode.S, mode.V, r, g, b);
    return pack(r * 255, g * 255, b * 255);
}

THLSMode HLS(TColor color)
{
    const TRGBMode c = RGB(color);
    THLSMode mode{};
    RGBtoHLS(c.R, c.G, c.B, mode.H, mode.L, mode.S);
    return mode;
}

TColor HLS(Extended h, Extended l, Extended s)
{
    Extended r = 0, g = 0, b = 0;
    HLStoRGB(h, l, s, r, g, b);
    return pack(r, g, b);
}

TColor HLS(const THLSMode& mode) { return HLS(mode.H, mode.L, mode.S); }

THSVMode HSVAdd(const THSVMode& first, const THSVMode& second) { return {first.H, first.S, second.V}; }

// Takes the tint of first and the brightness of second. Pure red with a grey of 128 gives red 128,
// green 0, blue 0.
TColor RGBAdd(TColor first, TColor second)
{
    const TRGBMode a = RGB(first);
    const TRGBMode b = RGB(second);
    THSVMode one{};
    THSVMode two{};
    RGBtoHSV(a.R / 255, a.G / 255, a.B / 255, one.H, one.S, one.V);
    RGBtoHSV(b.R / 255, b.G / 255, b.B / 255, two.H, two.S, two.V);
    return HSV(HSVAdd(one, two));
}

// All four borders count as inside, including right and bottom.
bool PointinRect(const jyTools::TPoint& point, const jyTools::TRect& rect)
{
    return rect.Left <= point.X && point.X <= rect.Right && rect.Top <= point.Y && point.Y <= rect.Bottom;
}

Extended AdToRd(Extended degrees) { return (90 - degrees) * 3.14159265358979323846264338327950288L / 180; }

std::string HTMLRGB(int32_t red, int32_t green, int32_t blue)
{
    // %02X sets a minimum width, so a negative channel prints eight digits; even three of those
    // fit here.
    char text[40];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<unsigned>(red), static_cast<unsigned>(green),
                  static_cast<unsigned>(blue));
    return text;
}

} // namespace JYColorMode

namespace JYHTML {
std::string HTMLColor(const std::string& color, const std::string& text)
{
    return "<Font Color=" + color + ">" + text + "</Font>";
}
} // namespace JYHTML
