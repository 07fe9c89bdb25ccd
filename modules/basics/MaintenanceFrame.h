#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QWidget;

namespace kv {
class DataSet;
class ToolBar;
} // namespace kv

// The toolbar and editor routines the maintenance windows of this library share.

// Enables the buttons by caption from the data set's state ("数据读取失败，数据集未打开！" for a
// closed set).
void SetToolButtonsByState(kv::DataSet& set, kv::ToolBar& bar);

// Shows the eight governed buttons (the toolbar's first eight, btnSave ... the Excel button, codes
// prefix-001 ... prefix-008) the operator holds; administrators keep every button. A failure is
// reported with "权限控制错误，原因是：".
void ApplyButtonRights(const QString& prefix, kv::ToolBar& bar);

// Data-aware edits editable exactly in edit or insert state, grids disabled while editing (or, with
// gridsReadOnly, read-only instead), and the code editor RZ1 editable only in insert state.
void SetEditorsReadOnly(QWidget& form, kv::DataSet& set, bool gridsReadOnly = false);

// Opens the set on CacheData/<name>.dat; a failure appends logText to error.log and answers false.
bool LoadCacheTable(kv::DataSet& set, const QString& name, const QString& logText);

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
kv::ToolBar* CreateFrameToolBar(QWidget* parent, const QList<QPair<QString, QString>>& extraBeforeRefresh = {},
                                const QString& excelButtonName = QStringLiteral("btnExcel"));
