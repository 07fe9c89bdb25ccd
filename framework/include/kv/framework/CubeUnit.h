#pragma once

#include <QString>
#include <QStringList>

class QListWidget;
class QWidget;

namespace kv {
class Cube;
class DataSet;
} // namespace kv

// The analysis forms' cube routines: field layouts saved in List_view (see ListViewUnit.h) or built
// from a data set's fields, the data feed, the field chooser, sorting and the cell-by-cell export
// to the Excel stand-in.

// Rebuilds the cube's fields from the layout ListName (trimmed) read through LayoutQuery on the
// local database; true when a saved layout was found. Without one, Mode "0" builds the default
// layout from DataQuery's fields (decimal fields as data fields, the others as page fields); any
// other Mode leaves the cube without fields. Errors are swallowed: the cube keeps the fields added
// so far.
bool LoadCubeLayout(kv::Cube* Cube, kv::DataSet* DataQuery, kv::DataSet* LayoutQuery, const QString& ListName,
                    const QString& Mode);
// The analyses' rules for those layouts: the money and count formats, the format of other decimal
// fields of the default layout, and the decimal fields it puts in the page area as they come
// (upper-case names) instead of computing them.
struct CubeLayoutRules {
    QString moneyFormat = QStringLiteral("#####.##");
    QString countFormat = QStringLiteral("##");
    QString otherFormat = QStringLiteral("#####.##");
    QStringList pageDecimals;
};
// The same with the analyses' number formats, calculated price, discount and amount fields and
// subtotals.
bool LoadCubeLayoutWithDefaults(kv::Cube* Cube, kv::DataSet* DataQuery, kv::DataSet* LayoutQuery,
                                const QString& ListName, const QString& Mode,
                                const CubeLayoutRules& Rules = CubeLayoutRules());
// Writes the cube's fields as the layout ListName (see the CubeLayout overload).
void SaveCubeLayout(kv::Cube* Cube, kv::DataSet* Query, const QString& ListName);

// Feeds every record of DataQuery into the cube, one row per record with the sources of the row,
// column, page and (not calculated) data fields in that order, under the progress window. Any error
// shows "数据加载出错!"; the rows added so far stay. With MissingEmpty a source DataQuery lacks feeds
// an empty text (0 to a data field) instead of failing.
void LoadCubeData(kv::Cube* Cube, kv::DataSet* DataQuery, bool MissingEmpty = false);
// The same, taking each value as the text of DataQuery's field named like the cube field.
void LoadCubeDataByName(kv::Cube* Cube, kv::DataSet* DataQuery);

// The dialog "显示格式": the data fields to show, and the row, column, page and hidden fields that
// carry subtotals; applied on OK only. With Mode "1" and AllowMoney false the money fields (JE, BZJ,
// DJ, BZJE, ZK) cannot be changed.
void SetupCubeFields(kv::Cube* Cube, const QString& Mode, bool AllowMoney);
// At least two data fields and at least one of them visible.
bool HasMultipleDataFields(kv::Cube* Cube);
// Fills List with the captions of all the cube's fields, selects the first and shows Panel.
void ListCubeFields(kv::Cube* Cube, QListWidget* List, QWidget* Panel);
// Sorts the field selected in List (filled by ListCubeFields) when it is a row or column field and
// the view has rows: Direction 1 ascending, any other descending.
void SortCubeField(kv::Cube* Cube, QListWidget* List, int Direction);
// Copies the cube's view into a new workbook of the Excel stand-in cell by cell and shows it; false
// when the view has more than 256 columns. Errors reach the caller.
bool ExportCubeViewToExcel(kv::Cube* Cube);
