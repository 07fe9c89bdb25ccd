#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

namespace kv {
class DataGrid;
class Field;
} // namespace kv

// What the sales-target lists and dialogs share: the target fields, the list grid and the year
// picker.

// JanSaleIndex .. DecSaleIndex (September as SepSaleINdex).
const QStringList& SaleIndexMonthFields();
// "一月" .. "十二月".
const QStringList& SaleIndexMonthNames();
inline QString SaleIndexYearField() { return QStringLiteral("YearSaleIndex"); }

// The read-only, whole-row grid of both lists: code, name, the twelve months and the year.
void AddSaleIndexColumns(kv::DataGrid& grid);

// The year picker: the current year minus nine to plus five, the current year chosen; typing allowed.
void FillYearPicker(QComboBox& picker);

// A target value as SQL: NULL for a blank text, otherwise the trimmed text as a string literal.
QString SaleIndexValueSql(const kv::Field& field);
