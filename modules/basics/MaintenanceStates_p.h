#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace kv {
class DataSet;
class ToolBar;
} // namespace kv

// The toolbar and editor states shared by the maintenance forms of this library.

// The captions a maintenance toolbar enables beyond the common ones.
struct ButtonStateCaptions {
    QStringList browseWithRows; // browse state and at least one row ("复制")
    QStringList insertOnly;     // insert state ("粘贴")
};

// Enables the toolbar's buttons by caption: "保存F2" and "取消" while editing or inserting; "新增",
// "刷新" and "关闭" in browse state; "修改", "删除", "查找", "打印" and "EXCEL" in browse state with
// rows; any other caption unchanged. A set that is not open shows "数据读取失败，数据集未打开！"
// and changes nothing.
void EnableButtonsByState(kv::DataSet& set, kv::ToolBar& bar, const ButtonStateCaptions& extra = {});

// Data-aware edits under root editable while editing or inserting and read-only in browse state;
// grids disabled while editing or inserting (unless grids is false); codeEdit editable only in
// insert state; the controls in alwaysReadOnly read-only whatever the state.
void SetEditorsReadOnly(QWidget* root, kv::DataSet& set, QWidget* codeEdit, bool grids = true,
                        const QList<QWidget*>& alwaysReadOnly = {});

// Whether the set is being edited or a row inserted.
bool isEditing(const kv::DataSet& set);

// The product archive's picture of a colour: folder (a relative one from the program folder), then
// product code, colour code and ".JPG", the suffix matched without regard to letter case. Empty when
// no such file exists.
QString productPictureFile(const QString& folder, const QString& productCode, const QString& colourCode);
