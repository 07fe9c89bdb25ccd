#pragma once

#include "kv/data/RecordSet.h"

// A column description for the tests' record sets.
inline kv::ColumnInfo col(const char* name, kv::FieldType type, int size = 0, int precision = 0, int scale = 0)
{
    kv::ColumnInfo c;
    c.name = QString::fromUtf8(name);
    c.type = type;
    c.size = size;
    c.precision = precision;
    c.scale = scale;
    return c;
}
