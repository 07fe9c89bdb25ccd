#include <set>

#include <gtest/gtest.h>

#include "kv/jytools/JYStrTools.h"
#include "kv/testsupport/Raised.h"

using namespace JYStrTools;

namespace {

struct AtCase {
    const char* sub;
    const char* text;
    int n;
    int expected;
};

TEST(JYStrTools, TrimAndSubstr)
{
    EXPECT_EQ(Trim("  a b  ", 0), "a b");
    EXPECT_EQ(Trim("  a b  ", 1), "a b  ");
    EXPECT_EQ(Trim("  a b  ", 2), "  a b");
    EXPECT_EQ(Trim("  a b  ", -1), "  a b  ");
    for (int mode : {0, 1, 2})
        EXPECT_EQ(Trim("   ", mode), "") << mode;
    EXPECT_EQ(Trim("\ta\t", 0), "\ta\t"); // only the byte 32 is a space
    EXPECT_EQ(TrimOrign[tsTrimLeft], 1);
    EXPECT_TRUE(Empty("   "));
    EXPECT_FALSE(Empty(" x "));
    EXPECT_EQ(GetRightStr("Key = a b = c "), "a b = c");
    EXPECT_EQ(GetRightStr("no sign"), "");
    EXPECT_EQ(substr("abc", 3, 5), "c");
    EXPECT_EQ(substr("abc", 0, 2), "a");
    EXPECT_EQ(substr("abc", 2, 0), "");
    EXPECT_TRUE(Atc("", "abc"));
    EXPECT_TRUE(Atc("ab", "abc"));
    EXPECT_FALSE(Atc("abcd", "abc"));
    EXPECT_TRUE(InList("abc", {"x", "ABC"}, false));
    EXPECT_FALSE(InList("abc", {"x", "ABC"}, true));
    EXPECT_FALSE(InList("abc", {}, false));
}

TEST(JYStrTools, BuffersCopyEveryByte)
{
    char* buffer = nullptr;
    EXPECT_EQ(PCopyEx(buffer, std::string("ab")), 2);
    EXPECT_STREQ(buffer, "ab");
    StrDispose(buffer);
    EXPECT_EQ(PCopyEx(buffer, "xyz"), 3);
    EXPECT_EQ(SCopy(buffer), "xyz");
    std::string out;
    SCopyEx(out, buffer);
    EXPECT_EQ(out, "xyz");
    StrDispose(buffer);
    SCopyEx(out, std::string("a\0b", 3));
    EXPECT_EQ(out, std::string("a\0b", 3));
}

TEST(JYStrTools, SearchingAndFields)
{
    const AtCase cases[] = {
        {"b", "abcb", 2, 4}, {"bc", "abcb", 2, -1}, {"x", "abc", 1, 0}, {"a", "abc", 0, 0},
        {"a", "abc", -1, 0}, {"bc", "abcb", 1, 2},  {"", "abc", 1, 0},
    };
    for (const AtCase& c : cases)
        EXPECT_EQ(At(c.sub, c.text, c.n), c.expected) << c.sub << " in " << c.text << " #" << c.n;
    EXPECT_EQ(Occurs("aa", "aaa"), 2);
    EXPECT_EQ(Occurs("", "aaa"), 0);
    EXPECT_EQ(GetAt(",", "a,b,c", 2), "b");
    EXPECT_EQ(GetAt(",", "a,b,c", 5), "c");
    EXPECT_EQ(GetAt(",", "a,b,c", 0), "");
    EXPECT_EQ(GetAt(",", "abc", 3), "abc");
    EXPECT_EQ(GetAt(",", "a,,c", 2), "");
    EXPECT_EQ(GetAtLeft(",", "a,b,c", 2), "a,b");
    EXPECT_EQ(GetAtLeft(",", "a,b,c", 3), "a,b,c");
    EXPECT_EQ(GetAtRight(",", "a,b,c", 1), "b,c");
    EXPECT_EQ(GetAtRight(";", "a,b,c", 1), "a,b,c");
}

TEST(JYStrTools, Replacing)
{
    EXPECT_EQ(ReplaceAllStr("aa", "a", "ab", false), "abba");
    EXPECT_EQ(ReplaceAllStr("xAx", "a", "-", true), "x-x");
    EXPECT_EQ(ReplaceAllStr("xAx", "a", "-", false), "xAx");
    EXPECT_EQ(ReplaceAllStr("a.b.c", ".", "", false), "abc");
    EXPECT_EQ(ReplaceStr("a.b.c", ".", "+", false), "a+b.c");
    EXPECT_EQ(ReplaceStr("aBc", "b", "X", true), "aXc");
    EXPECT_EQ(ReplaceStr("abc", "z", "X", true), "abc");
}

TEST(JYStrTools, NumbersAndSerials)
{
    EXPECT_EQ(StrEx(7, 3), "007");
    EXPECT_EQ(StrEx(4567, 2), "4567");
    EXPECT_EQ(StrEx(-5, 3), "000");
    EXPECT_EQ(StrEx(0, 0), "0");
    EXPECT_EQ(StrEx(-5, 0), "");
    const std::pair<const char*, int> ints[] = {{"12ab", 12}, {"--5", -5}, {"0-5", -5}, {"5-3", 53},
                                                {"abc", 0},   {"", 0},     {"+7", 7},   {"4294967297", 1}};
    for (const auto& [text, value] : ints)
        EXPECT_EQ(IntEx(text), value) << text;
    EXPECT_EQ(HexToInt('f'), 15);
    EXPECT_EQ(HexToInt('G'), 0);
    EXPECT_EQ(HexsToInt("0x1F"), 31);
    EXPECT_EQ(HexsToInt(""), 0);
    EXPECT_EQ(HexsToInt("FFFFFFFF"), -1);
    std::string run;
    for (int a = 1; a <= 6; ++a)
        run += std::to_string(ModEx(a, 5));
    EXPECT_EQ(run, "123451");
    EXPECT_EQ(kvtest::raisedText([] { ModEx(1, 0); }), QStringLiteral("Division by zero"));
    const std::tuple<const char*, int, const char*> serials[] = {
        {"D2005-0099", 1, "D2005-0100"},
        {"AB0099", 1, "AB0100"},
        {"AB99", 1, "AB100"},
        {"ABC", 5, "ABC5"},
        {"X", 1, "X1"},
        {"000", 146, "146"},
    };
    for (const auto& [text, step, expected] : serials)
        EXPECT_EQ(SerialNO(text, step), expected) << text;
}

TEST(JYStrTools, BuildingTexts)
{
    EXPECT_EQ(JYStrTools::Space(3), "   ");
    EXPECT_EQ(JYStrTools::Space(-1), "");
    EXPECT_EQ(Replicate("ab", 3), "ababab");
    EXPECT_EQ(Replicate("ab", 0), "");
    EXPECT_EQ(IIF(true, std::string("a"), std::string("b")), "a");
    EXPECT_EQ(IIF(false, 1, 2), 2);
    EXPECT_EQ(IIF(true, 1.5, 2.5), 1.5);
    EXPECT_EQ(CommaAdd("", "a", ","), "a");
    EXPECT_EQ(CommaAdd("a", "b", ", "), "a, b");
    EXPECT_EQ(FormatEx("No. #S, #s, ##S", "7"), "No. 7, 7, ##S");
    EXPECT_EQ(FormatEx("#", "7"), "#");
}

TEST(JYStrTools, KeyNames)
{
    const std::pair<uint16_t, const char*> keys[] = {
        {112, "F1"},     {123, "F12"},        {99, "Num Pad 3"},  {19, ""},    {8, "BackSpace"}, {13, "Enter"},
        {65, "A"},       {57, "9"},           {106, "Num Pad *"}, {220, "\\"}, {222, "'"},       {192, "`"},
        {33, "Page Up"}, {145, "ScrollLock"},
    };
    for (const auto& [code, name] : keys)
        EXPECT_EQ(KeyToStr(code), name) << code;
}

TEST(JYStrTools, ScrambledTextsComeBack)
{
    const std::string scrambled = EDS("hello");
    ASSERT_EQ(scrambled.size(), 128u);
    for (char c : scrambled)
        EXPECT_TRUE(c >= '0' && c <= '9');
    for (size_t i = 123; i < 128; ++i)
        EXPECT_TRUE(scrambled[i] >= '1' && scrambled[i] <= '5');
    EXPECT_EQ(DDS(scrambled), "hello");
    EXPECT_EQ(DDS(EDS("abcdefghijklmnopqrstu")), "abcdefghijklmnopqrst");
    EXPECT_EQ(DDS(EDS("a  ")), "a  ");
    EXPECT_EQ(DDS(EDS("")), "");
    const std::string gbk = "\xB9\xFA\xBC\xD2"; // 国家
    EXPECT_EQ(DDS(EDS(gbk)), gbk);
    // The filler is drawn anew each time.
    std::set<std::string> seen;
    for (int i = 0; i < 5; ++i)
        seen.insert(EDS("hello"));
    EXPECT_GT(seen.size(), 1u);
    EXPECT_EQ(kvtest::raisedText([] { DDS(std::string(127, '1')); }), QStringLiteral("EnCode Length <> 128"));
    EXPECT_EQ(kvtest::raisedText([] { DDS(std::string(128, '0')); }), QStringLiteral("Division by zero"));
}

} // namespace
