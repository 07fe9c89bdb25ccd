#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "kv/framework/CacheTableUnit.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QObject;
class QToolButton;
class QWidget;

namespace kv {
class DataGrid;
class DataSet;
class ToolBar;
} // namespace kv

// The toolbar and editor routines the maintenance windows of this library share.

// The captions a maintenance toolbar enables beyond the common ones.
struct ButtonStateCaptions {
    QStringList browseWithRows; // browse state and at least one row ("复制")
    QStringList insertOnly;     // insert state ("粘贴")
};

// Enables the toolbar's buttons by caption: "保存F2" and "取消" while editing or inserting; "新增",
// "刷新" and "关闭" in browse state; "修改", "删除", "查找", "打印" and "EXCEL" in browse state with
// rows; any other caption unchanged. A set that is not open shows "数据读取失败，数据集未打开！"
// and changes nothing.
void SetToolButtonsByState(kv::DataSet& set, kv::ToolBar& bar, const ButtonStateCaptions& extra = {});

// Shows the eight governed buttons (the toolbar's first eight, btnSave ... the Excel button, codes
// prefix-001 ... prefix-008) the operator holds; administrators keep every button. A failure is
// reported with "权限控制错误，原因是：".
void ApplyButtonRights(const QString& prefix, kv::ToolBar& bar);

// What SetEditorsReadOnly does with the grids under the form while the set is edited.
enum class GridsWhileEditing { Disabled, ReadOnly, Unchanged };

// Data-aware edits under root editable exactly in edit or insert state (the controls in
// alwaysReadOnly stay read-only), the grids as asked, and codeEdit editable only in insert state;
// in any other state of the set nothing changes.
void SetEditorsReadOnly(QWidget& root, kv::DataSet& set, QWidget* codeEdit,
                        GridsWhileEditing grids = GridsWhileEditing::Disabled,
                        const QList<QWidget*>& alwaysReadOnly = {});

// The frame's export: under the wait window and with the list's controls detached, the grid's rows
// go to the workbook at path under the header line and sheet title `title`.
void ExportListToXls(kv::DataGrid& grid, const QString& path, const QString& title);

// Appends a line to error.log; a failure to write it is left out.
void logQuietly(const QString& text);

// A memory table of codes (DM) and names (MC) for a fixed drop-down, owned by owner.
kv::DataSet* CodeNameTable(QObject* owner, const QString& name, const QList<QPair<QString, QString>>& entries);

// A find panel's drop-down over a cached table: each entry the code (upper case) and the name, the
// code as its data; none chosen at first.
QComboBox* CachedCodeChoice(kv::DataSet& table, const char* codeField, const char* nameField, QWidget* parent);

// A find panel's row: the tick box named name with its caption, and beside it the value's editor.
QCheckBox* AddFindRow(QGridLayout& grid, int row, const char* name, const char* caption, QWidget* value);

// The values of a field over the rows ticked (sel "1") in a picker's memory table.
QStringList TickedValues(kv::DataSet& temp, const QString& field);

// The busy flag of a window's toolbar handlers: taken when free (then busy() is false), given back
// at the end of the scope.
class BusyScope {
public:
    explicit BusyScope(bool& flag) : m_flag(flag), m_taken(!flag) { m_flag = true; }
    ~BusyScope()
    {
        if (m_taken)
            m_flag = false;
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    bool busy() const { return !m_taken; }

private:
    bool& m_flag;
    bool m_taken;
};

// The frame's toolbar ToolBar1: btnSave "保存F2" ... btnClose "关闭", with extra buttons inserted
// before "刷新" (name, caption pairs); the Excel button's component name varies between forms.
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
MaintenanceButtons addMaintenanceButtons(kv::ToolBar& bar, const QList<QPair<QString, QString>>& extra = {});

kv::ToolBar* CreateFrameToolBar(QWidget* parent, const QList<QPair<QString, QString>>& extraBeforeRefresh = {},
                                const QString& excelButtonName = QStringLiteral("btnExcel"));
