/*
 * Builds the small table of document lines that the data set tests open, with NULLs, mixed letter
 * case, a trailing blank and a repeated key among its values.
 */
#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>
#include <QVariant>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/testsupport/Columns.h"

namespace kvtest {

// Document lines: DJBH, ProductID, SL, Price, Checked, ModelID, Name.
inline std::shared_ptr<kv::RecordSet> lines()
{
    using kv::FieldType;
    // Expected orders elsewhere rest on these values: sorting by SL gives A4,A2,A1,A5,A3 because
    // SL runs 0,3,5,8,12 in that order.
    return makeRows({col("DJBH", FieldType::String, 20), col("ProductID", FieldType::String, 20),
                     col("SL", FieldType::Int32), col("Price", FieldType::Float), col("Checked", FieldType::String, 1),
                     col("ModelID", FieldType::String, 3), col("Name", FieldType::String, 30)},
                    {
                        {"A1", "P100", 5, 10.5, "1", "001", "北京"},
                        {"A2", "p200", 3, 2.25, "0", "002", "上海"},
                        {"A3", "P300 ", 12, QVariant(), QVariant(), "001", "广州"},
                        {"A4", "Q400", 0, 7.0, "0", "010", "abc"},
                        {"A5", "P100", 8, 1.0, "1", "1", QVariant()},
                    });
}

} // namespace kvtest
