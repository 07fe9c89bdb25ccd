#include <set>

#include <gtest/gtest.h>

#include "kv/jytools/CVCode.h"

using namespace CVCode;

namespace {

std::string code(unsigned value) { return {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)}; }

struct Row {
    const char* what;
    unsigned from;
    unsigned to;
};

TEST(CVCode, GBToBig5Rows)
{
    const Row rows[] = {
        {"国", 0xB9FA, 0xB0EA}, {"发", 0xB7A2, 0xB56F}, {"后", 0xBAF3, 0xABE1}, {"里", 0xC0EF, 0xB8CC},
        {"台", 0xCCA8, 0xBB4F}, {"只", 0xD6BB, 0xB0A6}, {"复", 0xB8B4, 0xB45F}, {"干", 0xB8C9, 0xA47A},
        {"面", 0xC3E6, 0xADB1}, {"，", 0xA3AC, 0xA141}, {"「", 0xA1B8, 0xA175}, {"Ａ", 0xA3C1, 0xA2CF},
        {"　", 0xA1A1, 0x2020},
    };
    for (const Row& row : rows)
        EXPECT_EQ(GBtoBIG5(code(row.from)), code(row.to)) << row.what;
}

// The box-drawing symbols GB2312 and the code page share no code for: each group of heavy lines goes
// to the double-line drawings of 0xF9DD to 0xF9F9; all 29 take their own code there, none comes back.
TEST(CVCode, HeavyBoxDrawingsToTheDoubleLineExtension)
{
    const Row rows[] = {
        {"━", 0xA9A5, 0xF9F9}, {"┃", 0xA9A7, 0xF9F8}, {"┏", 0xA9B3, 0xF9DD}, // heavy both ways
        {"┍", 0xA9B1, 0xF9E6}, {"┿", 0xA9E3, 0xF9EA}, {"┙", 0xA9BD, 0xF9EE}, // light down, heavy across
        {"┎", 0xA9B2, 0xF9EF}, {"╂", 0xA9E6, 0xF9F3}, {"┚", 0xA9BE, 0xF9F7}, // heavy down, light across
    };
    for (const Row& row : rows)
        EXPECT_EQ(GBtoBIG5(code(row.from)), code(row.to)) << row.what;
    std::set<std::string> extension;
    for (unsigned gb = 0xA9A4; gb <= 0xA9EF; ++gb) {
        const std::string big5 = GBtoBIG5(code(gb));
        if (big5 >= code(0xF9DD) && big5 <= code(0xF9F9)) {
            extension.insert(big5);
            EXPECT_EQ(BIG5toGB(big5), code(0x2020));
        }
    }
    EXPECT_EQ(extension.size(), 29U);
}

TEST(CVCode, Big5ToGBRows)
{
    const Row rows[] = {
        {"國", 0xB0EA, 0xB9FA}, {"髮", 0xBE76, 0xB7A2}, {"幹", 0xB746, 0xB8C9},  {"乾", 0xB0AE, 0xC7AC},
        {"後", 0xABE1, 0xE1E1}, {"裏", 0xF9D8, 0x2020}, {"麵", 0xC4D1, 0xC3E6},  {"颱", 0xBBE4, 0xCCA8},
        {"臺", 0xBB4F, 0xCCA8}, {"係", 0xAB59, 0xCFB5}, {"繫", 0xC3B4, 0xCFB5},  {"，", 0xA141, 0xA3AC},
        {"﹐", 0xA14D, 0xA3AC}, {"　", 0xA140, 0x2020}, {"box", 0xF9F9, 0x2020}, {"box", 0xF9FE, 0x2020},
    };
    for (const Row& row : rows)
        EXPECT_EQ(BIG5toGB(code(row.from)), code(row.to)) << row.what;
}

TEST(CVCode, BytesOutsidePairsPassUnchanged)
{
    for (auto convert : {&GBtoBIG5, &BIG5toGB}) {
        EXPECT_EQ(convert("Hello, world 123!"), "Hello, world 123!");
        EXPECT_EQ(convert(""), "");
    }
    // A lead byte at the very end.
    EXPECT_EQ(GBtoBIG5("a\xB9"), "a\xB9");
    EXPECT_EQ(BIG5toGB("a\xB0"), "a\xB0");
    // A GB2312 lead byte before an ASCII letter: both copied.
    EXPECT_EQ(GBtoBIG5("\xB9X"), "\xB9X");
    // 0xFF then a trail byte: 0xFF copied, the next byte examined on its own (here a lead byte).
    EXPECT_EQ(BIG5toGB("\xFF\xB0\xEA"), "\xFF" + code(0xB9FA));
    // Mixed text keeps its length in bytes.
    const std::string gb = "A" + code(0xB9FA) + code(0xA1A1) + "z";
    const std::string big5 = GBtoBIG5(gb);
    EXPECT_EQ(big5, "A" + code(0xB0EA) + "  z");
    EXPECT_EQ(BIG5toGB(big5), "A" + code(0xB9FA) + "  z");
}

} // namespace
