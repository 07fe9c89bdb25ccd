// A window closed while its call runs, one of each kind: a statistics level form, a size-column form,
// a pivot, a band grid, a document window saving and a picker loading. The close (the exit button, the
// close box, a plain close) comes in the call's message pump; the client lives, the close waits for
// the call's end, and nothing is sent after it.
#include <functional>

#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QPointer>

#include "kv/rtl/Controls.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/MoveWhileWaiting.h"

#include "FlowSteps.h"

namespace {

using namespace flows;

// Counts the calls the server has logged and lets a closed window finish its work, so that a test
// can tell calls made before a close from calls made after it.
class CloseDuringCall : public Flow {
protected:
    static void settle()
    {
        // Keeps the event loop turning for 300 ms so that late calls have time to show up in the
        // log. Deferred deletions are sent explicitly because processEvents() alone does not carry
        // them out.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 300) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // Logins are left out of the count. The number is useful only in comparison with an earlier
    // one, since the log covers the whole session.
    int calls() const { return int(kvtest::withoutLogins(kvtest::loggedCalls(session->server())).size()); }
    // The shop of the demo company that shop supply documents went to.
    void pickShop(kv::Form* form)
    {
        // The join goes through the shop's default warehouse. With several matches, the one with
        // the lowest document number is taken, so the choice is the same on each run over the same
        // data.
        const QString shop = db(QStringLiteral("SELECT TOP 1 c.CustomerID FROM PeihuoStoList h JOIN CustomerList c "
                                               "ON c.DefStock = h.DM1 WHERE c.SXDM IN ('3','8') ORDER BY h.DJBH"));
        // A failed assertion leaves this helper only. The calling case goes on without a shop
        // picked.
        ASSERT_FALSE(shop.isEmpty());
        pick(form, u"cxButtonEdit3", "TCustomerSel", "CustomerID", shop);
    }
};

enum class Closing { ExitButton, CloseBox, Close };

// The close box belongs to the MDI frame around the form, so that way closes the parent
// sub-window. A form without such a parent falls through to a plain close.
void closeBy(kv::Form* form, Closing how)
{
    if (how == Closing::ExitButton) {
        kv::clickButton(form, u"RzBitBtn2");
    } else if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()); how == Closing::CloseBox && sub) {
        sub->close();
    } else {
        form->close();
    }
}

// Accepts either the object name or the class name, and skips hidden forms so that a picker left
// over from earlier is not mistaken for the open one.
kv::Form* shownPicker(const char* name)
{
    for (kv::Form* form : kv::Form::forms())
        if ((form->objectName() == QLatin1String(name) || qstrcmp(form->metaObject()->className(), name) == 0)
            && form->isVisible())
            return form;
    return nullptr;
}

TEST_F(CloseDuringCall, TheClientLivesAndNothingIsSentAfterTheClose)
{
    start();
    const auto today = QDate::currentDate();
    // Each case has two steps. The first brings the window to the point where it can call and runs
    // before the calls are counted; the second starts the call during which the close arrives.
    const struct {
        const char* name;
        const char* module;
        const char* formName;
        const char* className;
        std::function<void(kv::Form*)> prepare;
        std::function<void(kv::Form*)> startCall;
        Closing how;
        bool picker = false; // the picker the call opens is closed, not the window
    } cases[] = {
        {"statistics levels, exit button", "ShopSupplyModule", "PeiHuoStat", "TPeiHuoStat",
         [this](kv::Form* f) { pickShop(f); }, [](kv::Form* f) { kv::clickButton(f, u"RzBitBtn1"); },
         Closing::ExitButton},
        {"size columns, close box", "ShopSupplyModule", "PeiHuoStatExp", "TPeiHuoStatExp",
         [this](kv::Form* f) { pickShop(f); }, [](kv::Form* f) { kv::clickButton(f, u"RzBitBtn1"); },
         Closing::CloseBox},
        {"pivot, exit button", "ShopSupplyModule", "PeihuoDataAnalyse", "TPeihuoDataAnalyse",
         [this](kv::Form* f) { pickShop(f); }, [](kv::Form* f) { kv::clickButton(f, u"RzBitBtn1"); },
         Closing::ExitButton},
        {"band grid, exit button", "TillSales", "FrmSaleRoteComp", "TFrmSaleRoteComp",
         [today](kv::Form* f) {
             type(f, u"cxButtonEdit2", s("华北"));
             type(f, u"cxButtonEdit4", QStringLiteral("SKZ1"));
             kv::widgetByName<QDateEdit>(f, u"RzDateTimeEdit1")->setDate(today.addDays(-70));
             kv::widgetByName<QDateEdit>(f, u"RzDateTimeEdit2")->setDate(today);
         },
         [](kv::Form* f) { kv::clickButton(f, u"RzBitBtn1"); }, Closing::ExitButton},
        {"document saving, close box", "ProductionInModule", "ProductInNotList", "TProductInNotList",
         [this](kv::Form* f) {
             // Registered before the press on the new button, which brings up the plan dialog. The
             // document must have its lines and warehouse before the save can be the call under
             // test.
             session->dialogs().onModal(QStringLiteral("FrmExe"), [](QWidget* plans) {
                 press(plans, "全部");
                 press(plans, "确定");
             });
             press(f, "新增");
             pick(f, u"RZ13", "TStorageSel", "storageID", QStringLiteral("CK01"));
         },
         [](kv::Form* f) { press(f, "保存"); }, Closing::CloseBox},
        {"picker loading, close", "ShopSupplyModule", "PeiHuoStat", "TPeiHuoStat", [](kv::Form*) {},
         [this](kv::Form* f) {
             // The handler does nothing on purpose: the picker has to stay open so that the
             // closing step can find it and close it while it loads.
             session->dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget*) {});
             kvtest::FormSteps::clickEditButton(f, u"cxButtonEdit3");
         },
         Closing::Close, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kv::Form* form = window(c.module, c.formName, c.className);
        ASSERT_TRUE(form);
        c.prepare(form);
        // A QPointer turns null when its object is destroyed, which is how the checks below tell a
        // deleted window from a living one without touching freed memory.
        QPointer<kv::Form> guard(form);
        QPointer<kv::Form> closing;
        // Stays at -1 if the closed signal never comes. The comparison with the earlier count then
        // fails, since a count cannot be negative.
        int atClose = -1;
        bool aliveAtClose = false;
        const int before = calls();
        const bool moved = kvtest::moveWhileWaiting(
            2, [&] { c.startCall(form); },
            [&] {
                closing = c.picker ? shownPicker("TCustomerSel") : form;
                // Inside the lambda a failed assertion returns from the lambda only. The close is
                // then skipped and the checks after the wait report it.
                ASSERT_TRUE(closing);
                QObject::connect(closing, &kv::Form::closed, closing, [&] { atClose = calls(); });
                closeBy(closing, c.how);
                // Taken straight after the close request, while the call is still running: the
                // window must not be destroyed under its own call.
                aliveAtClose = !guard.isNull();
            });
        EXPECT_TRUE(moved);
        EXPECT_TRUE(aliveAtClose);
        settle();
        // the call went out before the close, and the close came once it had ended
        EXPECT_GT(atClose, before);
        // Compared after settling, so a call sent late by the closed window would raise the count
        // and fail here.
        EXPECT_EQ(calls(), atClose);
        // When only the picker was closed, the window that opened it must have survived. It is
        // then closed by itself so that the check below holds for both kinds of case.
        if (c.picker) {
            EXPECT_FALSE(closing && closing->isVisible());
            ASSERT_TRUE(guard);
            closeBy(guard, Closing::Close);
            settle();
        }
        // Closed may mean destroyed, hidden or minimized, and the minimized state may sit on the
        // form or on its frame. The null test comes first because the others use the pointer.
        EXPECT_TRUE(guard.isNull() || !guard->isVisible() || guard->isMinimized()
                    || (guard->parentWidget() && guard->parentWidget()->isMinimized()));
        // Removes a window that was merely hidden or minimized, so that the next case starts from
        // a new one; two cases use the same window. Deleting null does nothing.
        delete guard.data();
        settle();
    }
}

} // namespace
