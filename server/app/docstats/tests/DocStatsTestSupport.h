#pragma once
// The kinds' name endings, the answers' column names and a column's sum, for the statistics kinds' tests.

#include <QStringList>

#include "kv/data/RecordSet.h"

namespace docstatstest {

// The endings of the statistics kinds' names.
inline const char* const kEndings[] = {"All", "G1", "G2", "Null", "SumAll", "SumG1", "SumG2", "SumNull", "FLNull"};

inline QStringList columnNames(const kv::RecordSet& rs)
{
    QStringList names;
    for (int i = 0; i < rs.columnCount(); ++i)
        names << rs.column(i).name;
    return names;
}

inline double columnSum(const kv::RecordSet& rs, const QString& field)
{
    const int at = int(columnNames(rs).indexOf(field));
    double sum = 0;
    for (int r = 0; r < rs.rowCount(); ++r)
        sum += rs.doubleAt(r, at);
    return sum;
}

} // namespace docstatstest
