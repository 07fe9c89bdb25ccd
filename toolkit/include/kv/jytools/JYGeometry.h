#pragma once

#include <cstdint>

namespace jyTools {

// The platform's point and rectangle: right and bottom are the first column and row outside.
struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const TPoint& other) const { return X == other.X && Y == other.Y; }
};

struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    bool operator==(const TRect& other) const
    {
        return Left == other.Left && Top == other.Top && Right == other.Right && Bottom == other.Bottom;
    }
};

// Two 16-bit coordinates, x in the low half and y in the high half.
struct TSmallPoint {
    int16_t x = 0;
    int16_t y = 0;
};

} // namespace jyTools
