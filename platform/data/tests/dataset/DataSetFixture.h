#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>
#include <QVariant>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"

namespace kvtest {

// A record set from column declarations and rows of values (null QVariant = NULL).
inline std::shared_ptr<kv::RecordSet> makeRows(const std::vector<kv::ColumnInfo>& cols, const std::vector<QVariantList>& rows)
{
    auto rs = std::make_shared<kv::RecordSet>(cols);
    for (const QVariantList& values : rows) {
        const int r = rs->appendRow();
        for (int c = 0; c < int(values.size()); ++c)
            rs->setValue(r, c, values[c]);
    }
    return rs;
}

inline kv::ColumnInfo col(const QString& name, kv::FieldType type, int size = 0)
{
    kv::ColumnInfo c;
    c.name = name;
    c.type = type;
    c.size = size;
    if (type == kv::FieldType::Decimal) {
        c.precision = 18;
        c.scale = 2;
    }
    return c;
}

// The values of one field over the visible rows, in order, joined by ",".
inline QString column(kv::DataSet& ds, const QString& field)
{
    QStringList out;
    const int f = ds.fieldByName(field).index();
    for (int i = 0; i < ds.recordCount(); ++i)
        out << ds.displayTextAt(i, f);
    return out.join(u',');
}

// Document lines: DJBH, ProductID, SL, Price, Checked, ModelID, Name.
inline std::shared_ptr<kv::RecordSet> lines()
{
    using kv::FieldType;
    return makeRows(
        {col("DJBH", FieldType::String, 20), col("ProductID", FieldType::String, 20), col("SL", FieldType::Int32),
            col("Price", FieldType::Float), col("Checked", FieldType::String, 1), col("ModelID", FieldType::String, 3),
            col("Name", FieldType::String, 30)},
        {
            {"A1", "P100", 5, 10.5, "1", "001", "北京"},
            {"A2", "p200", 3, 2.25, "0", "002", "上海"},
            {"A3", "P300 ", 12, QVariant(), QVariant(), "001", "广州"},
            {"A4", "Q400", 0, 7.0, "0", "010", "abc"},
            {"A5", "P100", 8, 1.0, "1", "1", QVariant()},
        });
}

} // namespace kvtest
