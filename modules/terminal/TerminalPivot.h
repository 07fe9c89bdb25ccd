#pragma once

#include <QString>
#include <QVector>

#include "kv/olap/Cube.h"

class QDateEdit;

namespace kv {
class DataSet;
} // namespace kv

namespace till {

// What the terminal sales pivots share: their result columns declared from a table and their fixed
// field sets.

// A result column: a text (of size, 0 for none) or a decimal of precision and scale, shown "0.00"
// when money is set.
struct PivotColumn {
    const char* name;
    const char* caption;
    int size = 0;
    int precision = 0; // a decimal when scale or precision is set
    int scale = 0;
    bool shownMoney = false;
};
void DeclarePivotColumns(kv::DataSet& set, const QVector<PivotColumn>& columns);

// A field of a fixed field set: source (the name when empty), name, area, caption, number format and
// whether it is calculated from its source.
struct PivotField {
    const char* source;
    const char* name;
    kv::CubeOrientation area;
    const char* caption;
    const char* format = "";
    bool calculated = false;
};
// Adds the fields in their order to the cube.
void AddPivotFields(kv::Cube* cube, const QVector<PivotField>& fields);

// Reads the statement's rows into the set through the server with its controls disabled meanwhile;
// a failure reaches the caller with the controls enabled again.
void OpenPivotRows(kv::DataSet& set, const QString& sql);

// "yyyy-mm-dd" of the date edit, empty when it shows no date.
QString PivotDay(const QDateEdit* edit);

} // namespace till
