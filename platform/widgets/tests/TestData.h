/*
 * Builds record sets in memory for tests. The functions text, number and date describe columns,
 * and rows takes such columns with one list of texts per row and returns the filled set.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"

namespace kvtest {

// A record set from column definitions and rows of texts (an empty text is NULL).
inline kv::RecordSet rows(const std::vector<kv::ColumnInfo>& columns, std::initializer_list<QStringList> data)
{
    kv::RecordSet rs(columns);
    for (const QStringList& values : data) {
        const int r = rs.appendRow();
        // Texts meet columns by position. A short list leaves its last cells unset, and texts
        // beyond the last column are dropped: with two columns, "A", "", "C" sets column 0 alone.
        for (int c = 0; c < values.size() && c < rs.columnCount(); ++c)
            if (!values.at(c).isEmpty())
                rs.setText(r, c, values.at(c));
    }
    return rs;
}

inline kv::ColumnInfo text(const QString& name, int size = 20, const QString& label = QString())
{
    kv::ColumnInfo c;
    c.name = name;
    c.type = kv::FieldType::String;
    c.size = size;
    c.displayLabel = label;
    return c;
}

inline kv::ColumnInfo number(const QString& name, const QString& label = QString())
{
    kv::ColumnInfo c;
    c.name = name;
    c.type = kv::FieldType::Float;
    c.displayLabel = label;
    return c;
}

inline kv::ColumnInfo date(const QString& name)
{
    kv::ColumnInfo c;
    c.name = name;
    c.type = kv::FieldType::DateTime;
    return c;
}

} // namespace kvtest
