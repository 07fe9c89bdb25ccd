#include <gtest/gtest.h>

#include "kv/widgets/DisplayFormat.h"

TEST(WidgetsDisplayFormat, FormatsAsTheFormsWriteThem)
{
    struct Case { double value; const char* format; const char* text; };
    const Case cases[] = {
        {12, "0", "12"},
        {12.5, "0", "13"},
        {-12.5, "0", "-13"},
        {3.14159, "0.00", "3.14"},
        {2.675, "0.00", "2.68"},
        {0.105, "0.00", "0.11"},
        {0, "0.00", "0.00"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {999.5, "#,##0", "1,000"},
        {42, "数量：0", "数量：42"},
        {1280.5, "金额：0.00", "金额：1280.50"},
        {0.5, "#.##", ".5"},
        {1.5, "0.##", "1.5"},
        {1, "0.##", "1"},
        {-4, "0;(0)", "(4)"},
        {0, "0;-0;'零'", "零"},
        {7, "'No.'0", "No.7"},
        {-0.001, "0.00", "0.00"},
        {1.25, "", "1.25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kv::formatNumber(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.text))
            << c.value << " with " << c.format;
}
