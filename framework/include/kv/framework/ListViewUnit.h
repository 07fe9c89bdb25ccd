#pragma once

#include <QString>
#include <QVector>

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// Saved layouts of grids and cubes: rows of the table List_view in the workstation's local
// database (the main window's ADOCon), keyed by a list name each form chooses per grid, grid level
// or cube. Layouts never reach the application server. Every routine uses the caller's Query for
// its statements and leaves it to the caller. A save replaces the rows of its list name in one
// transaction: when it fails midway the old layout stays whole.

// Writes the grid's columns in column order as the layout ListName (iNo, cFieldName, iWidth,
// cShowName as shown, or without its outer blanks when trimmed, bShow) and shows "格式成功保存！".
// Errors reach the caller.
void SaveGridLayout(kv::DataSet* Query, const QString& ListName, kv::DataGrid* Grid, bool trimmed = false);

// Applies the layout ListName to a grid whose columns are matched by position: the k-th saved row
// (by iNo) sets column k's width and visibility; captions and fields stay as designed. No saved
// rows: nothing changes. More saved rows than columns: the columns that exist are set, then the
// grid's index error is raised. Errors reach the caller; Query is left open on the saved rows.
void LoadGridEhLayout(kv::DataSet* Query, const QString& ListName, kv::DataGrid* Grid);

// Applies the layout ListName to a grid whose columns are re-bound: the saved rows become the first
// columns in their order (field, caption, width and visibility from the row; the column's other
// settings, such as footers, follow its field), the grid's other columns follow in their designed
// order. A saved row whose field neither the data set nor a column has any more is skipped. More
// saved rows than columns raise the grid's index error after the columns that exist are set.
void LoadCxGridLayout(kv::DataSet* Query, const QString& ListName, kv::DataGrid* Grid);

// Deletes the rows of ListName and shows "删除格式成功！"; any error shows "删除格式失败！" instead.
void DeleteListLayout(kv::DataSet* Query, const QString& ListName);

// Deletes the rows WhereClause selects ("where (clistname='A') or (clistname='B')") and shows
// "格式清除成功！！！". A blank clause does nothing. Errors reach the caller.
void ClearAllListLayouts(kv::DataSet* Query, const QString& WhereClause);

// One field of a cube as its layout keeps it.
struct CubeLayoutField {
    QString name;
    QString source; // the record-set column, or an expression for a calculated field
    QString caption;
    double width = 0;
    bool visible = true;  // data fields
    QString numberFormat; // data fields
    int summaryKind = 0;  // data fields: 4 marks a calculated one; other areas: 1 subtotals, 0 none
};

// The cube's fields per area, each in collection order.
struct CubeLayout {
    QVector<CubeLayoutField> rowFields;
    QVector<CubeLayoutField> columnFields;
    QVector<CubeLayoutField> pageFields;
    QVector<CubeLayoutField> dataFields;
    QVector<CubeLayoutField> hiddenFields;

    bool isEmpty() const;
};

// Writes the cube's fields as the layout ListName, area by area (row, column, page, data, hidden:
// cFieldType "1" to "5", iNo counting on across the areas) and shows "格式保存成功". A cube without
// fields writes nothing and shows nothing. Any error shows "格式保存失败" and keeps the old layout.
void SaveCubeLayout(const CubeLayout& Cube, kv::DataSet* Query, const QString& ListName);
