/*
 * Runs two quantity dialogs through tables of cases and compares the modal result and the box
 * texts with what each case expects. For each case a test queues the answer to an expected
 * message, then runDialog registers the operator's steps, creates the dialog by class name, fills
 * it and shows it. The steps run inside showModal, so whatever they need has to be registered
 * before that call. One session serves the whole table, and the closing unusedCount check catches
 * a refusal whose message did not come up.
 */
#include <functional>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "kv/rtl/Form.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"

#include "FreightSteps.h"

namespace {

using namespace kvtest::FormSteps;
using freightsteps::u8;

struct DialogRun {
    kv::ModalResult result = kv::mrNone;
    QStringList boxes; // after the steps, as the caller reads them
};

// The dialog of that class with its boxes filled as the caller fills them, the operator's steps, then the
// boxes read; a dialog the steps left open is cancelled.
DialogRun runDialog(freightsteps::Session& s, const QString& className,
                    const QList<std::pair<QString, QString>>& filled, const QStringList& read,
                    const std::function<void(QWidget*)>& steps)
{
    DialogRun run;
    // Registered by class name before the dialog exists; it runs while showModal blocks below, so
    // the references it captures are still alive.
    s.client.dialogs().onModal(className, [&](QWidget* dlg) {
        steps(dlg);
        // The boxes are read while the dialog is still open, so a refused entry is seen just as
        // the operator sees it.
        for (const QString& box : read)
            run.boxes << kv::editText(dlg, box);
        // A result still at mrNone means the steps did not end the dialog, as after a refused 确定.
        // Clicking 取消 lets showModal return, which is why the refused cases expect mrCancel.
        if (auto* form = qobject_cast<kv::Form*>(dlg); form != nullptr && form->modalResult() == kv::mrNone)
            clickCaption(dlg, u8("取消"));
    });
    auto* dialog = qobject_cast<kv::Form*>(kv::getClass(className).create());
    for (const auto& [box, value] : filled)
        kv::setEditText(dialog, box, value);
    run.result = dialog->showModal();
    dialog->close();
    // Carries out pending deferred deletions now, as no event loop runs between two cases to do
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return run;
}

// Types into a box (empty: clears it) and leaves it with Enter.
void typeAndLeave(QWidget* dlg, const QString& box, const QString& value)
{
    typeKeys(dlg, box, value);
    // An empty value gives no keys to type, so Backspace has to remove the filled text.
    if (value.isEmpty())
        pressKeyIn(dlg, box, Qt::Key_Backspace);
    pressKeyIn(dlg, box);
}

} // namespace

// The transfer-out row's entry: a whole quantity up to the maximum, a discount from 0 to 1, the unit price
// and amounts derived; each refusal keeps the dialog open; 取消 over an invalid box closes without a word.
TEST(FreightEdits, TheDetailEntry)
{
    freightsteps::Session s;
    // Edit9 is the maximum of 5. Edit3 is the price before the discount and Edit5 the one after
    // it; Edit4 and Edit6 are the quantity times each, here 3 × 139 = 417 for both because the
    // discount is 1.
    const QList<std::pair<QString, QString>> filled = {
        {QStringLiteral("Edit9"), QStringLiteral("5")},   {QStringLiteral("Edit1"), QStringLiteral("3")},
        {QStringLiteral("Edit2"), QStringLiteral("1")},   {QStringLiteral("Edit3"), QStringLiteral("139")},
        {QStringLiteral("Edit4"), QStringLiteral("417")}, {QStringLiteral("Edit5"), QStringLiteral("139")},
        {QStringLiteral("Edit6"), QStringLiteral("417")}};
    const QStringList read = {QStringLiteral("Edit1"), QStringLiteral("Edit2"), QStringLiteral("Edit4"),
                              QStringLiteral("Edit5"), QStringLiteral("Edit6")};
    // A null quantity or discount leaves the box untouched, while an empty one clears it. With
    // quantity 3 and discount 0.8, Edit5 becomes 139 × 0.8 = 111.2 and Edit6 3 × 111.2 = 333.6,
    // while Edit4 stays at 3 × 139 = 417.
    const struct Case {
        const char* name;
        const char* quantity; // nullptr: left as filled
        const char* discount;
        const char* button;
        const char* message; // nullptr: none
        kv::ModalResult result;
        const char* boxes; // Edit1|Edit2|Edit4|Edit5|Edit6
    } cases[] = {
        {"the maximum passes", "5", nullptr, "确定", nullptr, kv::mrOk, "5|1|695|139|695"},
        {"one above is refused", "6", nullptr, "确定",
         "调货数已超出它相应的最大调货数，系统不允许该业务继续操作，请调整调货数！！！", kv::mrCancel,
         "6|1|834|139|834"},
        {"a discount of 1 passes", nullptr, "1", "确定", nullptr, kv::mrOk, "3|1|417|139|417"},
        {"a discount derives the price and amount", "3", "0.8", "确定", nullptr, kv::mrOk, "3|0.8|417|111.2|333.6"},
        {"1.01 is refused", nullptr, "1.01", "确定", "折扣应该在0~1之间，请重新输入！！！", kv::mrCancel,
         "3|1.01|417|139|417"},
        {"a discount that is no number", nullptr, "0..8", "确定", "非法数据，请重新输入！", kv::mrCancel,
         "3|0..8|417|139|417"},
        {"a quantity of 0", "0", nullptr, "确定", "调货数量不能为零，请重新输入！", kv::mrCancel, "0|1|417|139|417"},
        {"a cleared quantity clears the amounts", "", nullptr, "确定", "调货数量不能为空，请输入！", kv::mrCancel,
         "|1||139|"},
        {"a cleared discount clears the price and amount", nullptr, "", "确定", "折扣不能为空，请输入！", kv::mrCancel,
         "3||417||"},
        {"取消 over an invalid box closes silently", nullptr, "1.5", "取消", nullptr, kv::mrCancel,
         "3|1.5|417|139|417"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Queued before the dialog runs, because the message comes up in the middle of the steps.
        if (c.message != nullptr)
            s.client.dialogs().answer(kv::mrOk, u8(c.message));
        const DialogRun run =
            runDialog(s, QStringLiteral("TFrmWholeMusterFreightEdit"), filled, read, [&](QWidget* dlg) {
                if (c.quantity != nullptr)
                    typeAndLeave(dlg, QStringLiteral("Edit1"), u8(c.quantity));
                // The discount is typed without Enter, so the button is clicked straight from the
                // box being edited. This lets the 1.5 case show that 取消 does not raise the range
                // message.
                if (c.discount != nullptr) {
                    typeKeys(dlg, u"Edit2", u8(c.discount));
                    if (*c.discount == 0)
                        pressKeyIn(dlg, u"Edit2", Qt::Key_Backspace);
                }
                clickCaption(dlg, u8(c.button));
            });
        EXPECT_EQ(run.result, c.result);
        // Joining with bars keeps empty boxes visible: "|1||139|" means that Edit1, Edit4 and
        // Edit6 are empty.
        EXPECT_EQ(run.boxes.join(u'|'), u8(c.boxes));
    }
    EXPECT_EQ(s.client.dialogs().unusedCount(), 0);
}

// The proposal's quantity: a number up to the maximum, equal passes.
TEST(FreightEdits, TheQuantityChange)
{
    freightsteps::Session s;
    // With a maximum of 13, 13 passes and 13.5 is refused; 2.5 passes too, so this dialog takes
    // fractions.
    const struct Case {
        const char* name;
        const char* quantity;
        const char* message;
        kv::ModalResult result;
    } cases[] = {
        {"equal to the maximum", "13", nullptr, kv::mrOk},
        {"a part of a piece", "2.5", nullptr, kv::mrOk},
        {"above the maximum", "13.5", "数量已超出它相应的最大调整数，系统不允许该业务继续操作，请调整数量！！！",
         kv::mrCancel},
        {"blank", "", "数量不能为空，请输入！", kv::mrCancel},
        {"zero", "0", "数量不能为零，请重新输入！", kv::mrCancel},
        {"no number", "1..2", "非法数据，请重新输入！", kv::mrCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.message != nullptr)
            s.client.dialogs().answer(kv::mrOk, u8(c.message));
        const DialogRun run =
            runDialog(s, QStringLiteral("TWholeMusterFreightEdit"),
                      {{QStringLiteral("Edit9"), QStringLiteral("13")}, {QStringLiteral("Edit1"), QStringLiteral("5")}},
                      {QStringLiteral("Edit1")}, [&](QWidget* dlg) {
                          typeKeys(dlg, u"Edit1", u8(c.quantity));
                          if (*c.quantity == 0)
                              pressKeyIn(dlg, u"Edit1", Qt::Key_Backspace);
                          clickCaption(dlg, u8("确定"));
                      });
        EXPECT_EQ(run.result, c.result);
        // The box keeps the typed text even after a refusal, so "1..2" is still there to be
        // corrected.
        EXPECT_EQ(run.boxes, QStringList{u8(c.quantity)});
    }
    EXPECT_EQ(s.client.dialogs().unusedCount(), 0);
}
