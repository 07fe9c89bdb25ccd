/*
 * Builds a record set of document lines in memory, without a server, for benchmarks that need rows
 * of a chosen count. The values derive from the row index alone, so two calls with the same count
 * give the same data.
 */
#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "kv/data/RecordSet.h"

namespace kvbench {

// Document lines as a grid shows them: number, line, product, name, colour, size, quantity, price,
// amount and a remark (NULL), `count` rows of them.
inline std::shared_ptr<kv::RecordSet> gridRows(int count)
{
    std::vector<kv::ColumnInfo> cols;
    auto add = [&](const char* name, kv::FieldType type, int size) {
        kv::ColumnInfo c;
        c.name = QString::fromLatin1(name);
        c.type = type;
        c.size = size;
        cols.push_back(c);
    };
    add("DJBH", kv::FieldType::String, 20);
    add("SPXH", kv::FieldType::Int32, 0);
    add("ProductID", kv::FieldType::String, 20);
    add("ProductName", kv::FieldType::String, 30);
    add("SpProperty1", kv::FieldType::String, 6);
    add("SpProperty2", kv::FieldType::String, 6);
    add("SL", kv::FieldType::Float, 0);
    add("DJ", kv::FieldType::Float, 0);
    add("JE", kv::FieldType::Float, 0);
    add("Remark", kv::FieldType::String, 200);
    // The order of the add calls above fixes the column indexes 0 to 9 used below.
    auto rs = std::make_shared<kv::RecordSet>(cols);
    rs->reserveRows(count);
    for (int i = 0; i < count; ++i) {
        const int r = rs->appendRow();
        rs->setText(r, 0, QStringLiteral("PH%1").arg(i / 50, 8, 10, QLatin1Char('0')));
        rs->setInt64(r, 1, i % 50 + 1);
        rs->setText(r, 2, QStringLiteral("SP%1").arg(i % 5000, 6, 10, QLatin1Char('0')));
        rs->setText(r, 3, QStringLiteral("商品名称%1").arg(i % 5000));
        rs->setText(r, 4, QStringLiteral("C%1").arg(i % 12));
        rs->setText(r, 5, QStringLiteral("S%1").arg(i % 8));
        rs->setDouble(r, 6, i % 7 + 1);
        rs->setDouble(r, 7, 99.5);
        rs->setDouble(r, 8, (i % 7 + 1) * 99.5);
    }
    return rs;
}

} // namespace kvbench
