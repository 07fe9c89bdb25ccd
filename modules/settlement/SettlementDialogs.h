#pragma once

#include <functional>

#include <QString>
#include <QVariant>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace kv {
class ButtonEdit;
class DataSet;
} // namespace kv

// What the settlement module's dialogs share.
namespace settlement {

// A date edit with its label in the row; its button opens the calendar on the date it holds.
kv::ButtonEdit* addDateEdit(QWidget* owner, QBoxLayout* row, const char* name, const char* label);
// A push button of that component name and caption in the row.
QPushButton* addButton(QWidget* owner, QBoxLayout* row, const char* name, const char* caption);
// The row under a picker's list: 全选 and 全清, then 确定 and 取消 at the right, by these component names.
struct PickButtons {
    QPushButton* all;
    QPushButton* none;
    QPushButton* ok;
    QPushButton* cancel;
};
PickButtons addPickButtons(QWidget* owner, QBoxLayout* layout, const char* all, const char* none, const char* ok,
                           const char* cancel);
// Every row's field set to value (全选, 全清), the display held meanwhile; the first row current.
void setEveryRow(kv::DataSet& set, const char* field, const QVariant& value);

// A search's statement (which raises for a date that is none) opened into the result under the wait
// window "请稍等"; a bad date or a failed call says "远程数据连接错误！" (with the conversion error).
void runSearch(kv::DataSet& result, const std::function<QString()>& statement);

} // namespace settlement
