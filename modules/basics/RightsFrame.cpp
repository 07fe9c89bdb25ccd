/*
 * Creates the common toolbar and controls it in two independent ways: the list's state enables
 * buttons by their caption, while the operator's rights apply to them by position. Captions and
 * button order are therefore both part of the contract between these functions.
 */
#include <exception>
#include <stdexcept>

#include <QToolButton>

#include "kv/framework/RightsItemUnit.h"
#include "kv/data/DataSet.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/MainWindow.h"
#include "kv/widgets/ToolBar.h"

#include "RightsFrame_p.h"

namespace {

// The eight governed buttons in the order of their item suffixes -001 ... -008.
constexpr int GovernedButtons = 8;

} // namespace

// The first eight buttons must stay in this order, since ApplyButtonRights pairs them with the
// rights by index: btnSave with -001, the Excel button with -008. Refresh and close come last and
// so stay ungoverned.
kv::ToolBar* CreateFrameToolBar(QWidget* form, const QString& excelButtonName)
{
    auto* bar = new kv::ToolBar(form);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->addButton(QStringLiteral("btnSave"), QStringLiteral("保存F2"));
    bar->addButton(QStringLiteral("btnNew"), QStringLiteral("新增"));
    bar->addButton(QStringLiteral("btnEdit"), QStringLiteral("修改"));
    bar->addButton(QStringLiteral("BtnCancel"), QStringLiteral("取消"));
    bar->addButton(QStringLiteral("btnDelete"), QStringLiteral("删除"));
    bar->addButton(QStringLiteral("btnLocate"), QStringLiteral("查找"));
    bar->addButton(QStringLiteral("BtnPrint"), QStringLiteral("打印"));
    bar->addButton(excelButtonName, QStringLiteral("EXCEL"));
    bar->addButton(QStringLiteral("btnrefresh"), QStringLiteral("刷新"));
    bar->addButton(QStringLiteral("btnClose"), QStringLiteral("关闭"));
    return bar;
}

void SetToolButtonsByState(kv::DataSet& list, kv::ToolBar& bar)
{
    if (!list.isActive()) {
        kv::messageBox(QStringLiteral("数据读取失败，数据集未打开！"), QStringLiteral("错误"), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    // Edit and Insert enable save and cancel, Browse enables the others. In a different state all
    // ten are disabled, refresh and close too.
    const kv::DataSetState state = list.state();
    const bool editing = state == kv::DataSetState::Edit || state == kv::DataSetState::Insert;
    const bool browse = state == kv::DataSetState::Browse;
    for (QToolButton* b : bar.buttons()) {
        // The comparison is with the exact caption, so a text changed in CreateFrameToolBar must
        // be changed here as well; a button with an unlisted caption keeps its setting.
        const QString c = b->text();
        if (c == u"保存F2" || c == u"取消")
            b->setEnabled(editing);
        else if (c == u"新增" || c == u"刷新" || c == u"关闭")
            b->setEnabled(browse);
        else if (c == u"修改" || c == u"删除" || c == u"查找" || c == u"打印" || c == u"EXCEL")
            b->setEnabled(browse && !list.isEmpty());
    }
}

void ApplyButtonRights(kv::ToolBar& bar, const QString& prefix)
{
    QList<QWidget*> buttons;
    // The second bound covers a bar with fewer than eight buttons.
    for (int i = 0; i < GovernedButtons && i < bar.buttonCount(); ++i)
        buttons.append(bar.button(i));
    ApplyRightsItems(NumberedRightsItems(prefix, buttons));
}
