#pragma once

// Column descriptions and record sets for tests.

#include <initializer_list>
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>
#include <QVariant>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"

namespace kvtest {

// A column of any type; a decimal column without precision and scale is DECIMAL(18, 2).
inline kv::ColumnInfo col(const QString& name, kv::FieldType type, int size = 0, int precision = -1, int scale = -1)
{
    const bool decimal = type == kv::FieldType::Decimal;
    kv::ColumnInfo c;
    c.name = name;
    c.type = type;
    c.size = size;
    c.precision = precision >= 0 ? precision : decimal ? 18 : 0;
    c.scale = scale >= 0 ? scale : decimal ? 2 : 0;
    return c;
}

inline kv::ColumnInfo text(const QString& name, int size = 20, const QString& label = QString())
{
    kv::ColumnInfo c = col(name, kv::FieldType::String, size);
    c.displayLabel = label;
    return c;
}

inline kv::ColumnInfo number(const QString& name, const QString& label = QString())
{
    kv::ColumnInfo c = col(name, kv::FieldType::Float);
    c.displayLabel = label;
    return c;
}

inline kv::ColumnInfo date(const QString& name) { return col(name, kv::FieldType::DateTime); }

// A record set from column definitions and rows of texts (an empty text is NULL).
inline kv::RecordSet rows(const std::vector<kv::ColumnInfo>& columns, std::initializer_list<QStringList> data)
{
    kv::RecordSet rs(columns);
    for (const QStringList& values : data) {
        const int r = rs.appendRow();
        for (int c = 0; c < values.size() && c < rs.columnCount(); ++c)
            if (!values.at(c).isEmpty())
                rs.setText(r, c, values.at(c));
    }
    return rs;
}

// A shared record set from column definitions and rows of values (a null QVariant is NULL).
inline std::shared_ptr<kv::RecordSet> makeRows(const std::vector<kv::ColumnInfo>& columns,
                                               const std::vector<QVariantList>& data)
{
    auto rs = std::make_shared<kv::RecordSet>(columns);
    for (const QVariantList& values : data) {
        const int r = rs->appendRow();
        for (int c = 0; c < int(values.size()); ++c)
            rs->setValue(r, c, values[c]);
    }
    return rs;
}

// The shown values of one field over the visible rows, in order, joined by ",".
inline QString column(kv::DataSet& ds, const QString& field)
{
    QStringList out;
    const int f = ds.fieldByName(field).index();
    for (int i = 0; i < ds.recordCount(); ++i)
        out << ds.displayTextAt(i, f);
    return out.join(u',');
}

} // namespace kvtest
