#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QWidget;

namespace kv {
class DataGrid;
class DataSet;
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

// A target list's components: the year box "年月" with its picker (GroupBox1, ComboBox1) in the top
// row, over the grid DBGridEh1 on CDS_Main.
struct SaleIndexListParts {
    QGroupBox* yearBox;
    QComboBox* picker;
    QHBoxLayout* top; // further controls go after the year box
    kv::DataSet* rows;
    kv::DataGrid* grid;
};
SaleIndexListParts BuildSaleIndexList(QWidget* form);

// The year picker: the current year minus nine to plus five, the current year chosen; typing allowed.
void FillYearPicker(QComboBox& picker);

// A target value as SQL: NULL for a blank text, otherwise the trimmed text as a string literal.
QString SaleIndexValueSql(const kv::Field& field);
