/*
 * Supplies the shared pieces of a maintenance window: its toolbar, the rules that enable buttons
 * and editors from the data set's state, and helpers for cached tables and tick lists. The toolbar
 * is built in a fixed order with fixed captions, and two other routines depend on that: rights are
 * matched by button position, enabling by caption. The functions keep no state of their own; what
 * they decide comes from the data set and widgets passed in.
 */
#include "MaintenanceFrame.h"

#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

namespace {

// The buttons governed by rights items, in the order of their codes' suffixes -001 ... -008.
constexpr int GovernedButtons = 8;

} // namespace

// A button whose caption is not named here keeps its state, which leaves extra buttons to their
// window. In an empty set that is browsing, 新增, 刷新 and 关闭 work, while 修改, 删除 and the others that
// need a row are off.
void SetToolButtonsByState(kv::DataSet& set, kv::ToolBar& bar)
{
    if (!set.isActive()) {
        kv::messageBox(QStringLiteral("数据读取失败，数据集未打开！"), QStringLiteral("错误"), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    const bool editing = set.state() == kv::DataSetState::Edit || set.state() == kv::DataSetState::Insert;
    const bool browsing = set.state() == kv::DataSetState::Browse;
    for (QToolButton* b : bar.buttons()) {
        const QString c = b->text();
        if (c == u"保存F2" || c == u"取消")
            b->setEnabled(editing);
        else if (c == u"新增" || c == u"刷新" || c == u"关闭")
            b->setEnabled(browsing);
        else if (c == u"修改" || c == u"删除" || c == u"查找" || c == u"打印" || c == u"EXCEL")
            b->setEnabled(browsing && !set.isEmpty());
    }
}

// Goes by position: index 0 is btnSave and index 7 the Excel button of CreateFrameToolBar.
// Reordering those buttons would tie rights to the wrong ones. A shorter toolbar simply yields
// fewer entries.
void ApplyButtonRights(const QString& prefix, kv::ToolBar& bar)
{
    QList<QWidget*> governed;
    for (int i = 0; i < GovernedButtons && i < bar.buttonCount(); ++i)
        governed.append(bar.button(i));
    ApplyRightsItems(NumberedRightsItems(prefix, governed));
}

void SetEditorsReadOnly(QWidget& form, kv::DataSet& set, bool gridsReadOnly)
{
    const auto state = set.state();
    const bool editing = state == kv::DataSetState::Edit || state == kv::DataSetState::Insert;
    // In any other state, such as a closed set, the editors stay as they are.
    if (!editing && state != kv::DataSetState::Browse)
        return;
    for (QObject* o : form.findChildren<QObject*>()) {
        if (kv::setDataAwareReadOnly(o, !editing))
            continue;
        if (auto* grid = qobject_cast<kv::DataGrid*>(o)) {
            if (gridsReadOnly)
                grid->setReadOnly(!editing);
            else
                grid->setEnabled(!editing);
        }
    }
    // Has to come after the loop, which in edit state has just made RZ1 editable along with the
    // rest; this locks the code again unless the row is new.
    if (QObject* code = form.findChild<QObject*>(QStringLiteral("RZ1")))
        kv::setDataAwareReadOnly(code, state != kv::DataSetState::Insert);
}

// Reading the file and opening the set share one try block, so a failure of either is logged and
// answered with false instead of reaching the caller.
bool LoadCacheTable(kv::DataSet& set, const QString& name, const QString& logText)
{
    try {
        set.open(kv::loadRecordSet(kv::programFile(QStringLiteral("CacheData\\") + name + QStringLiteral(".dat"))));
        return true;
    } catch (...) {
        WriteErrorLog(logText);
        return false;
    }
}

kv::ToolBar* CreateFrameToolBar(QWidget* parent, const QList<QPair<QString, QString>>& extraBeforeRefresh,
                                const QString& excelButtonName)
{
    auto* bar = new kv::ToolBar(parent);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    static const char* const buttons[][2] = {{"btnSave", "保存F2"}, {"btnNew", "新增"},    {"btnEdit", "修改"},
                                             {"BtnCancel", "取消"}, {"btnDelete", "删除"}, {"btnLocate", "查找"},
                                             {"BtnPrint", "打印"}};
    for (const auto& b : buttons)
        bar->addButton(QString::fromUtf8(b[0]), QString::fromUtf8(b[1]));
    bar->addButton(excelButtonName, QStringLiteral("EXCEL"));
    // Extras start at index 8, behind the governed buttons, so they do not shift the rights. With
    // two extras, 刷新 is at index 10 and 关闭 at 11.
    for (const auto& extra : extraBeforeRefresh)
        bar->addButton(extra.first, extra.second);
    bar->addButton(QStringLiteral("btnrefresh"), QStringLiteral("刷新"));
    bar->addButton(QStringLiteral("btnClose"), QStringLiteral("关闭"));
    return bar;
}

// Walks the record set by index in row order and keeps duplicates. Deleted rows can still be
// present there, hence the status test. Without a record set the list is empty.
QStringList TickedValues(kv::DataSet& temp, const QString& field)
{
    QStringList values;
    const std::shared_ptr<kv::RecordSet> rows = temp.recordSet();
    if (!rows)
        return values;
    const int sel = rows->indexOf(u"sel");
    const int col = rows->indexOf(field);
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (rows->status(row) != kv::RowStatus::Deleted && rows->textAt(row, sel) == u"1")
            values << rows->textAt(row, col);
    }
    return values;
}
