#pragma once

// Numbers through display formats: one table for every place that shows them (a field's display
// text, the grid's cells and column formats, a value from a server answer), which must all agree.

struct NumberTextCase {
    double value;
    const char* format;
    const char* text;
};

inline constexpr NumberTextCase NumberTextCases[] = {
    {2.675, "0.00", "2.68"}, // 2.67499999... as a double; rounded as its decimal text reads
    {1.005, "0.00", "1.01"},
    {0.105, "0.00", "0.11"},
    {-2.675, "0.00", "-2.68"},
    {12.5, "0", "13"},
    {-12.5, "0", "-13"},
    {-1, "0;(0)", "(1)"},
    {1, "0;(0)", "1"},
    {-1234567.456, "#,##0.00", "-1,234,567.46"},
    {999.995, "#,##0.00", "1,000.00"},
    {1.5, "0.##", "1.5"},
    {2, "0.##", "2"},
    {0, "0.00", "0.00"},
    {-0.001, "0.00", "0.00"},
    {1280.5, "金额：0.00", "金额：1280.50"},
};
