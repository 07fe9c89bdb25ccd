/*
 * Checks the order that compareText gives to texts, and that hashText agrees with it. Letter case
 * and trailing blanks do not count, ASCII comes before Chinese, and Chinese follows the GBK codes.
 * Each case runs through both the UTF-8 and the QString overloads, so the two forms cannot drift
 * apart.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QString>

#include "kv/data/TextCompare.h"

#include "TextKey_p.h"

namespace {

// Reduces a result to -1, 0 or 1, so the cases depend on its sign and not on its size.
int sign(int v) { return (v > 0) - (v < 0); }

struct CompareCase {
    const char* a;
    const char* b;
    int expected;
};

// gtest finds this by its name and uses it to show the two texts when a case fails.
void PrintTo(const CompareCase& c, std::ostream* os) { *os << '[' << c.a << "] vs [" << c.b << ']'; }

class TextCompareCases : public ::testing::TestWithParam<CompareCase> {};

TEST_P(TextCompareCases, Utf8AndQStringAgree)
{
    const CompareCase& c = GetParam();
    EXPECT_EQ(sign(kv::compareText(std::string_view(c.a), std::string_view(c.b))), c.expected) << c.a << " / " << c.b;
    // Swapping the texts must turn the sign round, or a sort using the comparison would have no
    // consistent order.
    EXPECT_EQ(sign(kv::compareText(std::string_view(c.b), std::string_view(c.a))), -c.expected);
    const QString qa = QString::fromUtf8(c.a), qb = QString::fromUtf8(c.b);
    EXPECT_EQ(sign(kv::compareText(QStringView(qa), QStringView(qb))), c.expected) << c.a << " / " << c.b;
    // Texts that compare equal must hash equal, in either form, or a hash lookup would miss a key
    // that differs only in case or trailing blanks. Unequal texts may share a hash, so nothing is
    // asked of them.
    if (c.expected == 0) {
        EXPECT_EQ(kv::hashText(std::string_view(c.a)), kv::hashText(std::string_view(c.b)));
        EXPECT_EQ(kv::hashText(QStringView(qa)), kv::hashText(std::string_view(c.a)));
    }
}

// Folding to lower case decides where "_" (5F) stands: "a" is 61 and "Z" counts as "z", 7A, so
// both come after it.
INSTANTIATE_TEST_SUITE_P(
    TextCompare, TextCompareCases,
    ::testing::Values(CompareCase{"", "", 0}, CompareCase{"abc", "ABC", 0}, CompareCase{"DJBH001", "djbh001", 0},
                      CompareCase{"abc", "abc   ", 0}, CompareCase{"", "   ", 0},
                      CompareCase{" abc", "abc", -1}, // leading blanks count
                      CompareCase{"abc", "abd", -1}, CompareCase{"ab", "abc", -1}, CompareCase{"ab ", "abc", -1},
                      CompareCase{"a b", "ab", -1}, CompareCase{"_", "a", -1}, // letters fold to lower case
                      CompareCase{"Z", "_", 1}, CompareCase{"001", "01", -1},
                      CompareCase{"z", "啊", -1},      // ASCII before Chinese
                      CompareCase{"啊", "阿", -1},     // GBK B0A1 < B0A2
                      CompareCase{"北京", "上海", -1}, // B1B1 < C9CF, though U+5317 > U+4E0A
                      CompareCase{"中", "一", 1},      // D6D0 > D2BB
                      CompareCase{"上海A", "上海a  ", 0}, CompareCase{"上海", "上海A", -1},
                      CompareCase{"丂", "啊", -1},                 // GBK extension 8140 before GB2312 area
                      CompareCase{"啊", "😀", -1},                  // outside GBK sorts last
                      CompareCase{"\xE2\x82\xAC", "\xC2\x81", -1}, // euro 0x80 before a character GBK lacks
                      // Long ASCII prefixes, then case, Chinese or a last differing byte.
                      CompareCase{"PeihuoStoListMX", "PEIHUOSTOLISTMX  ", 0},
                      CompareCase{"PeihuoStoList上海", "peihuostolist北京", 1},
                      CompareCase{"CK0000000001", "CK0000000002", -1},
                      CompareCase{"2026-05-01 00:00:00", "2026-05-01 00:00:00.000", -1}));

TEST(TextCompare, MalformedUtf8IsOrderedNotCrashed)
{
    // FF can never occur in UTF-8, and C3 opens a two-byte character whose second byte is absent
    // here.
    const std::string bad = "ab\xFF\xC3";
    EXPECT_EQ(kv::compareText(std::string_view(bad), std::string_view(bad)), 0);
    EXPECT_LT(kv::compareText(std::string_view("ab"), std::string_view(bad)), 0);
    // The malformed bytes sort after a Chinese character too, not just after the end of "ab".
    EXPECT_GT(kv::compareText(std::string_view(bad), std::string_view("ab中")), 0);
}

TEST(TextCompare, GbkCodesOfKnownCharacters)
{
    EXPECT_EQ(kv::gbkCode(u'啊'), 0xB0A1);
    EXPECT_EQ(kv::gbkCode(u'一'), 0xD2BB);
    EXPECT_EQ(kv::gbkCode(u'丂'), 0x8140);
    // 0 means that GBK has no code for the character.
    EXPECT_EQ(kv::gbkCode(u'\u0100'), 0);
}

} // namespace
