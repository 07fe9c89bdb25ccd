#pragma once

#include <functional>
#include <utility>

#include <QList>
#include <QString>
#include <QStringList>

class QToolButton;
class QWidget;

namespace kv {
class DataGrid;
class DataSet;
class ToolBar;
} // namespace kv

// What the maintenance forms of this library share: their toolbar, its states, the editors' states,
// the export of the list and small guards.

// Runs f when the block ends, however it ends.
template <typename F>
struct AtEnd {
    F f;
    ~AtEnd() { f(); }
};
template <typename F>
AtEnd(F) -> AtEnd<F>;

// Shows the wait window for the time of a block.
struct WaitWindow {
    WaitWindow();
    ~WaitWindow();
    WaitWindow(const WaitWindow&) = delete;
    WaitWindow& operator=(const WaitWindow&) = delete;
};

// Appends a line to error.log; a failure to write it is left out.
void logQuietly(const QString& text);

// The buttons of a maintenance toolbar, in order: 保存F2, 新增, 修改, 取消, 删除, 查找, 打印, EXCEL,
// 刷新, the extra ones (component name, caption), 关闭.
struct MaintenanceButtons {
    QToolButton* btnSave = nullptr;
    QToolButton* btnNew = nullptr;
    QToolButton* btnEdit = nullptr;
    QToolButton* BtnCancel = nullptr;
    QToolButton* btnDelete = nullptr;
    QToolButton* btnLocate = nullptr;
    QToolButton* BtnPrint = nullptr;
    QToolButton* btnExcel = nullptr;
    QToolButton* btnrefresh = nullptr;
    QList<QToolButton*> extra;
    QToolButton* btnClose = nullptr;
    // The buttons of the rights items -001 to -008.
    QList<QWidget*> rightsButtons() const;
};
MaintenanceButtons addMaintenanceButtons(kv::ToolBar& bar, const QList<std::pair<QString, QString>>& extra = {});

// Writes the list as the sheet file "<title>.xls" in the program folder with title as its heading;
// the set's controls and its scroll handler are held back meanwhile and restoreScroll puts the
// handler back.
void exportListToSheet(kv::DataSet& set, kv::DataGrid& grid, const QString& title,
                       const std::function<void()>& restoreScroll);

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
