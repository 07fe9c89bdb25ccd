#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QVariantList>

class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kv {
class DataSet;
class Form;
class RecordSet;
struct GridColumn;
} // namespace kv

// What the execution dialogs share: a list of lines marked in its "zt" field, and the candidate line
// sets that each mark fills from the list's current row, matched by product and its two variant codes.
namespace ExecuteCandidates {

// "ProductID;SpProperty1;SpProperty2", and the current row's values of them.
QString variantKeys();
QVariantList variantOf(kv::DataSet& row);

// Each set opened empty with the layout of the lines table, read from the server once.
void openEmpty(const QList<kv::DataSet*>& sets, const QString& linesTable);
// Each set without a line of the row's variant takes the row's line from add, in order.
void pick(const QList<kv::DataSet*>& sets, kv::DataSet& row, const std::function<void(kv::DataSet&)>& add);
// The line of the row's variant deleted from each set that holds one.
void drop(const QList<kv::DataSet*>& sets, kv::DataSet& row);
void emptyAll(const QList<kv::DataSet*>& sets);
// Whether two record sets store their columns alike (names, types, sizes and scales), so that the
// rows of one can be copied whole into the other.
bool storedAlike(const kv::RecordSet& a, const kv::RecordSet& b);
// The rows of from, copied whole into to (stored alike); to keeps its own column labels and base
// information.
void copyRows(kv::RecordSet& to, const kv::RecordSet& from);

// The list made again from rows: their fields but skipped (none when empty), then those addFields
// adds; every row unchanged, ordered by SPXH, on the first.
void fillList(kv::DataSet& list, kv::DataSet& rows, const QString& skipped, const std::function<void()>& addFields);
// As fillList without a skipped field, for an answer set of no further use: the list takes its rows
// themselves, not a copy, and rows is closed. Rows changed, filtered or ordered are copied as fillList
// copies them, and rows stays open.
void takeList(kv::DataSet& list, kv::DataSet& rows, const std::function<void()>& addFields);
// The list filtered to its marked rows. With none, noneMarked runs, the filter goes off again and
// the answer is false.
bool showMarked(kv::DataSet& list, const std::function<void()>& noneMarked);
// The list's row of the product in edit, when the list is open and the edit not blank.
void locateProduct(kv::DataSet& list, const QLineEdit& edit);

// The usable quantity kys of the list's rows from the rows the usable stock procedure answered
// (ProductID, SpProperty1, SpProperty2, kys), by variant; every row it writes is unmarked, and a
// marked row of no answered variant is unmarked too. The list is unfiltered and on its first row.
void writeUsable(kv::DataSet& list, kv::DataSet& answered);

// The list grid's mark column: "zt" as a read-only check box.
kv::GridColumn markColumn();
// "商品代码：", the code edit cxTextEdit1 and RzBitBtn3 "定位", then a stretch.
void addCodeSearch(QHBoxLayout& bar, QWidget* parent, QLineEdit*& edit, QPushButton*& locate);
// cxCheckBox1 "全部", then a stretch.
QCheckBox* addAllBox(QHBoxLayout& bar, QWidget* parent);
// RzBitBtn1 "确定" and RzBitBtn2 "退出".
void addOkExit(QHBoxLayout& bar, QWidget* parent, QPushButton*& ok, QPushButton*& exit);
// The dialog's top bar, its list taking the room, and its bottom bar, one above the other.
void stack(QWidget& dialog, QWidget* top, QWidget* list, QWidget* bottom);
// The execution's target window of the registered class: shown or made, the last open one of the class
// when the showing made none (EInvalidOperation when there is none); nullptr, with the busy text shown,
// while any open window of the class holds an unsaved edit (editing tells).
kv::Form* openTarget(const QString& className, const QString& busy, const std::function<bool(kv::Form*)>& editing);

} // namespace ExecuteCandidates
