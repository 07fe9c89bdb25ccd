/*
 * Builds and drives a toolbar from one table of buttons, which gives the order, captions and
 * rights items. Callers create the bar first, then apply the rights and attach handlers by button
 * name, and set the enabled state again whenever the state of their list changes.
 */
#include <utility>

#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/ToolBar.h"

#include "OrganisationFrame_p.h"

namespace organisation {

namespace {

struct Button {
    const char* name;
    const char* caption;
    const char* rightsItem; // nullptr: always shown
};

// The order here is the order on the toolbar. The names are the keys for the other functions, so a
// renamed button has to be renamed in setToolButtonsByState as well.
const Button kButtons[] = {
    {"btnSave", "  保存  ", "002-008-001"},   {"BtnCancel", "  取消  ", "002-008-004"},
    {"btnNew", "  新增  ", "002-008-002"},    {"btnEdit", "  修改  ", "002-008-003"},
    {"btnDelete", "  删除  ", "002-008-005"}, {"BtnPrint", "  打印  ", "002-008-007"},
    {"BtnExcel", "  Excel  ", "002-008-008"}, {"btnLocate", "  查找  ", "002-008-006"},
    {"btnrefresh", "  刷新  ", nullptr},      {"btnClose", "  关闭  ", nullptr},
};

} // namespace

kv::ToolBar* createToolBar(QWidget* form, bool withReturn)
{
    auto* bar = new kv::ToolBar(form);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    for (const Button& b : kButtons) {
        // The captions hold Chinese text and need fromUtf8; the names are plain ASCII, for which
        // fromLatin1 is enough.
        bar->addButton(QString::fromLatin1(b.name), QString::fromUtf8(b.caption));
        bar->addSeparator();
    }
    if (withReturn)
        bar->addButton(QStringLiteral("btnReturn"), QStringLiteral("返回"));
    return bar;
}

// Buttons without a rights item are left out, and so is btnReturn, which has no entry in the
// table.
void applyButtonRights(kv::ToolBar& toolBar)
{
    QList<RightsItemWidget> items;
    for (const Button& b : kButtons)
        if (b.rightsItem)
            items.append({QString::fromLatin1(b.rightsItem), toolBar.buttonByName(QString::fromLatin1(b.name))});
    ApplyRightsItems(items);
}

// The name must belong to a button already on the bar. The handler is moved into the connection,
// which ends with the toolbar.
void onClick(kv::ToolBar& toolBar, const char* name, std::function<void()> handler)
{
    QToolButton* button = toolBar.buttonByName(QString::fromLatin1(name));
    Q_ASSERT(button);
    QObject::connect(button, &QToolButton::clicked, &toolBar, [handler = std::move(handler)] { kv::guard(handler); });
}

void confirmClose(QWidget& form)
{
    if (kv::messageDlg(QStringLiteral("请确认是否关闭当前窗体？"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
        == kv::mrYes)
        form.close();
}

void setToolButtonsByState(kv::ToolBar& toolBar, kv::DataSet& list)
{
    if (!list.isActive()) {
        kv::messageBox(QStringLiteral("数据读取失败，数据集未打开！"), QStringLiteral("错误"), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    // Editing enables save and cancel only; browsing enables the rest, though the last group also
    // needs a row. An empty list in browse state thus offers new, refresh, close and return, but
    // not edit or delete.
    const bool edit = list.isEditing();
    const bool browse = list.state() == kv::DataSetState::Browse;
    const bool rows = browse && !list.isEmpty();
    const auto set = [&](const char* name, bool on) {
        // btnReturn is missing on bars made without it, so a name that is not found is skipped.
        if (QToolButton* b = toolBar.buttonByName(QString::fromLatin1(name)))
            b->setEnabled(on);
    };
    for (const char* n : {"btnSave", "BtnCancel"})
        set(n, edit);
    for (const char* n : {"btnNew", "btnrefresh", "btnClose", "btnReturn"})
        set(n, browse);
    for (const char* n : {"btnEdit", "btnDelete", "btnLocate", "BtnPrint", "BtnExcel"})
        set(n, rows);
}

} // namespace organisation
