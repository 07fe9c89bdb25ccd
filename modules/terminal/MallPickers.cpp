/*
 * Runs the multi-select mall and product dialogs, and describes the same two choices as boxes for
 * a condition panel. A confirmed dialog yields two strings: a caption for the box and an SQL
 * fragment that the caller keeps for its query. A separate guard takes the caller's busy flag and
 * keeps a run from being started again while it is still going on.
 */
#include "MallPickers.h"

#include <QScopeGuard>

#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/rtl/Application.h"
#include "kv/widgets/ButtonEdit.h"

namespace {

const QString kMallKinds = QStringLiteral(" and SXDM IN ('3','7','8')");

template <class Picker>
bool pick(Picker& picker, kv::ButtonEdit* box, QString& filter, const QString& prefix)
{
    if (picker.showModal() != kv::mrOk)
        return false;
    box->setText(picker.ResultCaption.trimmed());
    const QString clause = picker.ResultCondition.trimmed();
    // Without a clause the prefix is dropped too, since a bare " and CustomerID " would leave the
    // SQL unfinished.
    filter = clause.isEmpty() ? QString() : prefix + clause;
    return true;
}

} // namespace

bool PickMalls(kv::ButtonEdit* box, QString& filter, const QString& prefix)
{
    TCustomerSel picker;
    picker.ExtraCondition = kMallKinds;
    picker.SelectMode = QStringLiteral("经销商多选");
    return pick(picker, box, filter, prefix);
}

bool PickProducts(kv::ButtonEdit* box, QString& filter, const QString& prefix)
{
    TProductSel picker;
    picker.SelectMode = QStringLiteral("商品多选");
    return pick(picker, box, filter, prefix);
}

StatPickerBox MallBox(const QString& name, const QString& caption, const QString& prefix)
{
    StatPickerBox box;
    box.name = name;
    box.caption = caption;
    box.picker = StatPicker::Customer;
    box.mode = QStringLiteral("经销商多选");
    box.prefix = prefix;
    box.extra = kMallKinds;
    return box;
}

StatPickerBox ProductBox(const QString& name, const QString& caption)
{
    StatPickerBox box;
    box.name = name;
    box.caption = caption;
    box.picker = StatPicker::Product;
    box.mode = QStringLiteral("商品多选");
    box.prefix = QStringLiteral(" and  ProductID ");
    return box;
}

void RunOnce(bool& busy, const std::function<void()>& run)
{
    if (busy)
        return;
    // The flag goes up before messages are processed, so a click delivered by processMessages
    // finds it set and returns. The scope guard lowers it even when run throws.
    busy = true;
    const auto done = qScopeGuard([&busy] { busy = false; });
    if (kv::Application* app = kv::Application::instance())
        app->processMessages();
    run();
}
