#include <gtest/gtest.h>
#include <unistd.h>

#include <QString>

#include "kv/framework/PublicUnit.h"

TEST(PublicRoutinesText, ReplaceAllText)
{
    struct Case {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* result;
    };
    const Case cases[] = {
        {"9,876.50", ",", "", "9876.50"},
        {"1,234,567", ",", "", "1234567"},
        {",", ",", "", "0"}, // nothing left: "0"
        {",,,", ",", "", "0"},
        {"", ",", "", "0"},
        {"12.5", ",", "", "12.5"}, // no pattern: unchanged
        {"aXbxc", "x", "", "abc"}, // the first match is replaced without regard to case
        {"AB", "x", "", "AB"},
        {"XX", "x", "", "XX"},      // only upper case: the case-sensitive test finds nothing
        {"a-b", "-", "--", "a--b"}, // a replacement holding the pattern is applied once
        {"a-b-", "-", "--", "a--b--"},
        {"abb", "ab", "xa", "xab"}, // one that brings the pattern back: one pass per match
        {"XX", "x", "xx", "XX"},    // no match with letter case: nothing replaced
        {"xX", "x", "yy", "yyX"},   // the loop ends once no match with letter case is left
        {"X-x", "x", "y", "y-y"},
        {"a,b", "", "", "a,b"}, // an empty pattern changes nothing
    };
    for (const Case& c : cases) {
        QString result = "untouched";
        ReplaceAllText(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern), QString::fromUtf8(c.replacement),
                       result);
        EXPECT_EQ(result, QString::fromUtf8(c.result)) << c.text << " / " << c.pattern;
    }
}

TEST(PublicRoutinesText, ReplaceSubstring)
{
    struct Case {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* result;
    };
    const Case cases[] = {
        {"ab'c'd", "'", "''", "ab''c''d"}, {"abcd", "'", "''", "abcd"}, {"'", "'", "''", "''"},
        {"''", "'", "''", "''''"},         {"", "'", "''", ""},         {"李'四", "'", "''", "李''四"},
        {"aaaa", "aa", "b", "bb"},                                   // no overlaps, left to right
        {"aaa", "aa", "b", "ba"},          {"xAx", "a", "-", "xAx"}, // letter case counts
        {"a.b.c", ".", "", "abc"},         {"abc", "", "x", "abc"},
    };
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.text);
        ReplaceSubstring(text, QString::fromUtf8(c.pattern), QString::fromUtf8(c.replacement));
        EXPECT_EQ(text, QString::fromUtf8(c.result)) << c.text;
    }
}

TEST(PublicRoutinesText, QuotedSqlDoublesQuotesAndWraps)
{
    struct Case {
        const char* value;
        const char* literal;
    };
    const Case cases[] = {
        {"abc", "'abc'"},
        {"", "''"},
        {"'", "''''"},
        {"ab'", "'ab'''"},
        {"O'Neil", "'O''Neil'"},
        {"''", "''''''"},
        {"李'四%1", "'李''四%1'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quotedSql(QString::fromUtf8(c.value)), QString::fromUtf8(c.literal)) << c.value;
}

TEST(PublicRoutinesText, LocalComputerNameIsTheHostName)
{
    const QString name = GetLocalComputerName();
    EXPECT_FALSE(name.isEmpty());
    char host[256] = {};
    ASSERT_EQ(gethostname(host, 255), 0);
    EXPECT_EQ(name, QString::fromLocal8Bit(host));
}
