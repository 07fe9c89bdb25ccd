/*
 * Checks the life of a form: modal runs, close queries and close actions, and embedding as an MDI
 * child in a host. A form that counts its hooks lets each test compare how often it was shown,
 * hidden, queried and closed with the state of the window around it. MDI tests register a host
 * before showing a child and unregister it at the end, because the registration is shared by the
 * whole application. Deletions are deferred, so tests flush DeferredDelete events by hand before
 * they look at guarded pointers.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include "kv/rtl/Application.h"
#include "kv/rtl/MdiAreaHost.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtltest/DialogScript.h"

#include "TestForms.h"

namespace {

// A form that counts its hooks and may refuse to close.
class TRtlHookForm : public TRtlPassDialog {
    Q_OBJECT
public:
    // Each counter goes up once per hook call, so a test can tell a query that was refused
    // (queries without closes) from a close that went through.
    int shows = 0, hides = 0, queries = 0, closes = 0;
    bool allowClose = true;
    kv::CloseAction action = kv::CloseAction::Hide;
    // While false, doClose leaves the action it was handed, so the form's default applies and the
    // action field is not read.
    bool overrideAction = false;

protected:
    void doShow() override { ++shows; }
    void doHide() override { ++hides; }
    bool closeQuery() override
    {
        ++queries;
        return allowClose;
    }
    void doClose(kv::CloseAction& a) override
    {
        ++closes;
        if (overrideAction)
            a = action;
    }
};

TEST(RtlForm, ShowModalAnswersTheButtonsModalResult)
{
    kv::DialogScript script;
    // Registered before showModal, which does not return until the dialog ends, so the handler has
    // to act from inside that call.
    script.onModal(QStringLiteral("TRtlPassDialog"), [](QWidget* dlg) {
        kv::setEditText(dlg, u"Edit1", QStringLiteral("RKW708142"));
        kv::clickButton(dlg, u"btnOk");
    });
    TRtlPassDialog dlg;
    EXPECT_EQ(dlg.showModal(), kv::mrOk);
    EXPECT_EQ(dlg.modalResult(), kv::mrOk);
    // The dialog lives on the stack, so its controls can still be read after the modal run has
    // ended.
    EXPECT_EQ(dlg.Edit1->text(), QStringLiteral("RKW708142"));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.isShownModal());
}

TEST(RtlForm, CloseQueryKeepsAModalFormOpen)
{
    kv::DialogScript script;
    TRtlHookForm* seen = nullptr;
    script.onModal(QStringLiteral("TRtlHookForm"), [&](QWidget* w) {
        auto* form = static_cast<TRtlHookForm*>(w);
        seen = form;
        form->allowClose = false;
        kv::clickButton(form, u"btnOk"); // the loop asks the close query, which refuses
        // Deferred to a later turn of the modal loop, so that the loop has dealt with the refused
        // OK before the checks run.
        QTimer::singleShot(0, form, [form] {
            EXPECT_TRUE(form->isVisible());
            // The refusal puts the result back to mrNone; a leftover mrOk would count as an answer
            // still pending.
            EXPECT_EQ(form->modalResult(), kv::mrNone);
            form->allowClose = true;
            form->close(); // a close is a Cancel
        });
    });
    TRtlHookForm form;
    EXPECT_EQ(form.showModal(), kv::mrCancel);
    EXPECT_EQ(seen, &form);
    EXPECT_EQ(form.shows, 1);
    EXPECT_EQ(form.hides, 1);
    // Two queries, one for the refused OK and one for the accepted close, but a single doClose,
    // since a refused query stops before it.
    EXPECT_EQ(form.queries, 2);
    EXPECT_EQ(form.closes, 1);
}

TEST(RtlForm, CloseActionFreeFreesTheForm)
{
    auto* form = new TRtlHookForm;
    // Becomes null when the form is destroyed, which makes the deletion observable without
    // touching the freed object.
    QPointer<TRtlHookForm> guard(form);
    form->overrideAction = true;
    form->action = kv::CloseAction::Free;
    form->show();
    EXPECT_TRUE(form->close());
    // No event loop is running here, so the deferred deletion has to be delivered explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

TEST(RtlForm, CloseActionNoneKeepsItOpen)
{
    TRtlHookForm form;
    form.overrideAction = true;
    form.action = kv::CloseAction::None;
    form.show();
    // With None the close query agrees, yet close() still answers false because the form stays
    // open.
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    form.action = kv::CloseAction::Hide;
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
}

TEST(RtlForm, ShowModalRefusesAVisibleOrMdiChildForm)
{
    TRtlPassDialog visible;
    visible.show();
    EXPECT_THROW(visible.showModal(), kv::EInvalidOperation);
    TRtlPassDialog child;
    // This form has not been shown, so the style alone is what makes showModal throw.
    child.setFormStyle(kv::FormStyle::MdiChild);
    EXPECT_THROW(child.showModal(), kv::EInvalidOperation);
}

TEST(RtlForm, MdiChildOpensInTheRegisteredHost)
{
    QMdiArea area;
    kv::MdiAreaHost host(&area);
    kv::application().setMdiHost(&host);
    area.show();

    auto* form = new TRtlHookForm;
    QPointer<TRtlHookForm> guard(form);
    form->setObjectName(QStringLiteral("UpdateOpPassFrm"));
    form->setFormStyle(kv::FormStyle::MdiChild);
    form->show();
    EXPECT_TRUE(form->isEmbedded());
    ASSERT_EQ(host.mdiChildren().size(), 1);
    EXPECT_EQ(host.mdiChildren()[0], form);
    EXPECT_EQ(host.activeMdiChild(), form);
    // An embedded form's parent widget is its sub-window, which is how these tests reach the frame
    // around the form.
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_NE(sub, nullptr);
    // The test sets no title itself, so the sub-window has to take it from the form.
    EXPECT_EQ(sub->windowTitle(), QStringLiteral(u"月结密钥"));
    EXPECT_TRUE(sub->isVisible());

    // Default for an MDI child: closing minimises it.
    form->close();
    EXPECT_TRUE(sub->isMinimized());
    // Activation also undoes a minimise, and further down a hide, so the same form can be closed
    // several times in one test.
    host.activateMdiChild(form);
    EXPECT_FALSE(sub->isMinimized());

    // Hide hides its window; Free takes the window with it.
    form->overrideAction = true;
    form->action = kv::CloseAction::Hide;
    form->close();
    EXPECT_FALSE(sub->isVisible());
    host.activateMdiChild(form);
    EXPECT_TRUE(sub->isVisible());
    form->action = kv::CloseAction::Free;
    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A second pass for deletions that are still pending after the first, since both the form and
    // its window have to go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(host.mdiChildren().isEmpty());
    EXPECT_TRUE(area.subWindowList().isEmpty());

    kv::application().setMdiHost(nullptr);
}

TEST(RtlForm, TheSubWindowsCloseButtonFollowsTheFormsCloseAction)
{
    QMdiArea area;
    kv::MdiAreaHost host(&area);
    kv::application().setMdiHost(&host);
    area.show();

    // Each row pairs a close action with the expected outcome. In the default row the action is
    // ignored because overrideAction is false: the child stays alive and minimised, and a
    // minimised sub-window still counts as visible.
    const struct {
        const char* name;
        bool overrideAction;
        kv::CloseAction action;
        bool alive, visible, minimized;
    } cases[] = {
        {"default", false, kv::CloseAction::Hide, true, true, true},
        {"None", true, kv::CloseAction::None, true, true, false},
        {"Hide", true, kv::CloseAction::Hide, true, false, false},
        {"Free", true, kv::CloseAction::Free, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* form = new TRtlHookForm;
        QPointer<TRtlHookForm> guard(form);
        form->setFormStyle(kv::FormStyle::MdiChild);
        form->overrideAction = c.overrideAction;
        form->action = c.action;
        form->show();
        // Guarded as well, because in the Free row the window disappears together with the form.
        QPointer<QMdiSubWindow> sub(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
        ASSERT_FALSE(sub.isNull());
        sub->close(); // as its title bar's close button and "close every child window" do
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // After a Free the guard is null, so the whole expression is false; the raw pointer is
        // only compared, not followed.
        EXPECT_EQ(form == guard.data() && !guard.isNull(), c.alive);
        EXPECT_EQ(!sub.isNull(), c.alive);
        EXPECT_EQ(host.mdiChildren().contains(guard.data()), c.alive);
        // Skipped for the Free row, where both pointers are null by now.
        if (guard && sub) {
            // Closing through the sub-window asks the form once; a second query would mean the
            // close went round twice.
            EXPECT_EQ(guard->queries, 1);
            EXPECT_EQ(sub->isVisible(), c.visible);
            EXPECT_EQ(sub->isMinimized(), c.minimized);
            // A hidden or minimised child comes back when activated.
            host.activateMdiChild(guard);
            EXPECT_TRUE(sub->isVisible());
            EXPECT_FALSE(sub->isMinimized());
            // The survivors are deleted by the test, and the flush after it lets their windows go,
            // so the area is empty after the last row.
            delete guard.data();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    EXPECT_TRUE(area.subWindowList().isEmpty());
    kv::application().setMdiHost(nullptr);
}

// A form that maximises itself before it is shown opens maximised in its window; another opens at its
// own size.
TEST(RtlForm, AnMdiChildThatMaximisesItselfOpensMaximised)
{
    QMdiArea area;
    kv::MdiAreaHost host(&area);
    kv::application().setMdiHost(&host);
    area.resize(800, 600);
    area.show();

    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        // Owned by the loop body, so each form is gone before the next one opens and before the
        // host is destroyed.
        auto form = std::make_unique<TRtlHookForm>();
        form->setFormStyle(kv::FormStyle::MdiChild);
        if (maximised)
            form->setWindowState(Qt::WindowMaximized);
        form->show();
        auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->isMaximized(), maximised);
        // Opening maximised must not cost an extra show or hide; both passes expect exactly one
        // show.
        EXPECT_EQ(form->shows, 1);
        EXPECT_EQ(form->hides, 0);
        if (maximised) {
            // Compares with the viewport, not the area, because sub-windows are laid out inside
            // the viewport.
            EXPECT_EQ(sub->geometry(), area.viewport()->rect());
        } else {
            EXPECT_GE(form->width(), form->minimumSizeHint().width()) << "at the form's own size";
            EXPECT_GE(form->height(), form->minimumSizeHint().height());
        }
    }
    kv::application().setMdiHost(nullptr);
}

// A maximised child that opened another child and is then minimised stays minimised behind it: the
// other one is in front, as "全部记录" leaves a statistics window and the documents it opened.
TEST(RtlForm, AMinimisedChildLeavesTheFrontToTheOther)
{
    QMdiArea area;
    kv::MdiAreaHost host(&area);
    kv::application().setMdiHost(&host);
    area.resize(800, 600);
    area.show();
    for (const bool maximised : {true, false}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        // Opened first and therefore behind the document, which is activated explicitly before
        // this one is minimised.
        auto statistics = std::make_unique<TRtlHookForm>();
        statistics->setFormStyle(kv::FormStyle::MdiChild);
        if (maximised)
            statistics->setWindowState(Qt::WindowMaximized);
        statistics->show();
        auto document = std::make_unique<TRtlHookForm>();
        document->setFormStyle(kv::FormStyle::MdiChild);
        document->show();
        host.activateMdiChild(document.get());
        host.minimizeMdiChild(statistics.get());
        // Lets queued window and activation changes settle, so the checks see the final order and
        // not a passing one.
        QCoreApplication::processEvents();
        auto* sub = qobject_cast<QMdiSubWindow*>(statistics->parentWidget());
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(sub->isMinimized());
        // Minimising the back window must neither activate it nor drag the document down with it.
        EXPECT_EQ(host.activeMdiChild(), document.get());
        EXPECT_FALSE(qobject_cast<QMdiSubWindow*>(document->parentWidget())->isMinimized());
    }
    kv::application().setMdiHost(nullptr);
}

// Three children opened maximised (the area shows one maximised at a time): closing the front one,
// whatever its close action, brings the one activated before it to the front maximised, and the
// third comes maximised when activated.
TEST(RtlForm, ClosingAMaximisedChildKeepsTheOthersMaximised)
{
    QMdiArea area;
    kv::MdiAreaHost host(&area);
    kv::application().setMdiHost(&host);
    area.resize(800, 600);
    area.show();
    // The first three rows close the form itself, the last closes its sub-window. The minimise row
    // does so by leaving the default action alone.
    const struct {
        const char* name;
        bool overrideAction;
        kv::CloseAction action;
        bool byTitleBar;
    } cases[] = {
        {"minimise", false, kv::CloseAction::Hide, false},
        {"hide", true, kv::CloseAction::Hide, false},
        {"free", true, kv::CloseAction::Free, false},
        {"free by the title bar", true, kv::CloseAction::Free, true},
    };
    const auto subOf = [](TRtlHookForm* form) { return qobject_cast<QMdiSubWindow*>(form->parentWidget()); };
    // The maximised flag alone is not enough: the window must also be visible and really fill the
    // viewport.
    const auto shownMaximised = [&area](QMdiSubWindow* sub) {
        return sub->isMaximized() && sub->isVisible() && sub->geometry() == area.viewport()->rect();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Guarded pointers, because in the free rows the third entry turns null while the vector
        // still holds it.
        std::vector<QPointer<TRtlHookForm>> forms;
        for (int i = 0; i < 3; ++i) {
            auto* form = new TRtlHookForm;
            form->setFormStyle(kv::FormStyle::MdiChild);
            form->setWindowState(Qt::WindowMaximized);
            form->show();
            forms.emplace_back(form);
        }
        // The form opened last is in front, so index 2 is closed and index 1 is the one activated
        // before it.
        ASSERT_EQ(host.activeMdiChild(), forms.at(2));
        ASSERT_TRUE(shownMaximised(subOf(forms.at(2))));
        forms.at(2)->overrideAction = c.overrideAction;
        forms.at(2)->action = c.action;
        if (c.byTitleBar)
            subOf(forms.at(2))->close();
        else
            forms.at(2)->close();
        // Queued work runs first, then the deferred deletions, which processEvents does not
        // deliver outside an event loop.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(host.activeMdiChild(), forms.at(1));
        EXPECT_TRUE(shownMaximised(subOf(forms.at(1))));
        // Index 0 was not brought forward by the close, so activating it tests that it too comes
        // back maximised.
        host.activateMdiChild(forms.at(0));
        EXPECT_TRUE(shownMaximised(subOf(forms.at(0))));
        for (const auto& form : forms)
            delete form.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    kv::application().setMdiHost(nullptr);
}

// Minimising, restoring and maximising an MDI child's window, or opening another maximised child
// over it, leaves the form shown: its show and hide hooks run only when the form itself shows and
// hides.
TEST(RtlForm, AnMdiChildsWindowStatesRunNoShowOrHideHooks)
{
    QMdiArea area;
    kv::MdiAreaHost host(&area);
    kv::application().setMdiHost(&host);
    area.resize(800, 600);
    area.show();

    auto form = std::make_unique<TRtlHookForm>();
    form->setFormStyle(kv::FormStyle::MdiChild);
    form->show();
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_NE(sub, nullptr);
    // Covers the direct jumps between minimised and maximised as well as the way through normal,
    // since each transition could hide and show the inner form.
    sub->showMinimized();
    sub->showNormal();
    sub->showMaximized();
    sub->showMinimized();
    sub->showMaximized();
    // A second maximised child takes the place of the first, and activating the first swaps them
    // back; neither swap may run a hook on either form.
    auto other = std::make_unique<TRtlHookForm>();
    other->setFormStyle(kv::FormStyle::MdiChild);
    other->setWindowState(Qt::WindowMaximized);
    other->show();
    host.activateMdiChild(form.get());
    sub->showNormal();
    EXPECT_EQ(form->shows, 1);
    EXPECT_EQ(form->hides, 0);
    EXPECT_EQ(other->shows, 1);
    EXPECT_EQ(other->hides, 0);

    // The contrast to the above: hiding the form itself does count, and activating it afterwards
    // shows it again, which brings shows to 2.
    form->hide();
    EXPECT_EQ(form->hides, 1);
    host.activateMdiChild(form.get());
    EXPECT_EQ(form->shows, 2);
    kv::application().setMdiHost(nullptr);
}

// The frame may close when every child agrees: the children's close queries run in creation order
// up to the first that refuses, and none of them closes.
TEST(RtlForm, ChildrenMayCloseAsksTheChildrenInTurn)
{
    QMdiArea area;
    kv::MdiAreaHost host(&area);
    kv::application().setMdiHost(&host);
    area.show();
    // Created together before any is shown, so the array order is the creation order the queries
    // follow.
    TRtlHookForm* children[3] = {new TRtlHookForm, new TRtlHookForm, new TRtlHookForm};
    for (TRtlHookForm* child : children) {
        child->setFormStyle(kv::FormStyle::MdiChild);
        child->show();
    }
    EXPECT_TRUE(host.childrenMayClose());
    children[1]->allowClose = false;
    EXPECT_FALSE(host.childrenMayClose());
    // The first round asks all three. The second asks child 0, stops at the refusal of child 1 and
    // does not reach child 2, giving 2, 2 and 1.
    EXPECT_EQ(children[0]->queries, 2);
    EXPECT_EQ(children[1]->queries, 2);
    EXPECT_EQ(children[2]->queries, 1);
    for (TRtlHookForm* child : children) {
        // Asking is separate from closing: even after the round in which all agreed, no doClose
        // has run.
        EXPECT_EQ(child->closes, 0);
        EXPECT_TRUE(child->isVisible());
        delete child;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    kv::application().setMdiHost(nullptr);
}

// Needs no host to be registered, which is why the MDI tests set it back to nullptr at their end.
TEST(RtlForm, MdiChildWithoutHostIsAWindowOfItsOwn)
{
    TRtlPassDialog form;
    form.setFormStyle(kv::FormStyle::MdiChild);
    form.show();
    EXPECT_FALSE(form.isEmbedded());
    EXPECT_TRUE(form.isWindow());
}

TEST(RtlForm, FormsListsEveryFormInCreationOrder)
{
    // Taken as a baseline, so forms already alive elsewhere in the test program do not disturb the
    // comparison.
    const QList<kv::Form*> before = kv::Form::forms();
    auto first = std::make_unique<TRtlPassDialog>();
    auto second = std::make_unique<kv::Form>();
    QMdiArea area;
    kv::MdiAreaHost host(&area);
    kv::application().setMdiHost(&host);
    auto third = std::make_unique<kv::Form>();
    third->setFormStyle(kv::FormStyle::MdiChild);
    third->show();
    second->show();
    second->hide(); // hidden forms count too
    // The list holds plain, modal-capable and embedded forms alike, ordered by construction and
    // not by when they were shown.
    EXPECT_EQ(kv::Form::forms(), before + QList<kv::Form*>({first.get(), second.get(), third.get()}));
    // Removing the oldest form closes the gap and keeps the order of the others.
    first.reset();
    EXPECT_EQ(kv::Form::forms(), before + QList<kv::Form*>({second.get(), third.get()}));
    // The embedded form goes while its host is still registered.
    third.reset();
    kv::application().setMdiHost(nullptr);
    EXPECT_EQ(kv::Form::forms(), before + QList<kv::Form*>({second.get()}));
}

// A form freed during its own call is the crash of a statistics run: the close waits for the call's
// end, then runs as it would have, whichever way it was asked.
TEST(RtlForm, ACloseDuringACallWaitsForTheCallsEnd)
{
    QMdiArea area;
    kv::MdiAreaHost host(&area);
    kv::application().setMdiHost(&host);
    area.show();
    // The three ways a close can be requested: through the sub-window, through the form's close(),
    // and through release().
    enum class Ask { CloseBox, Close, Release };
    const struct {
        const char* name;
        Ask ask;
    } cases[] = {
        {"close box", Ask::CloseBox},
        {"close()", Ask::Close},
        {"release()", Ask::Release},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* form = new TRtlHookForm;
        QPointer<TRtlHookForm> guard(form);
        form->setFormStyle(kv::FormStyle::MdiChild);
        form->overrideAction = true;
        form->action = kv::CloseAction::Free;
        form->show();
        QPointer<QMdiSubWindow> sub(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
        ASSERT_FALSE(sub.isNull());
        // Filled inside the call's scope but checked outside it, because the guard object must
        // still exist when it is read.
        bool aliveAtEnd = false;
        {
            // Marks the form as busy for as long as this object lives; the end of the block is the
            // end of the call.
            const kv::Form::Call call(form);
            EXPECT_TRUE(form->isCalling());
            // the user's request arrives in the call's message pump
            QTimer::singleShot(0, form, [&] {
                if (c.ask == Ask::CloseBox)
                    sub->close();
                else if (c.ask == Ask::Close)
                    form->close();
                else
                    form->release();
            });
            // Runs the timer and then gives a close that did not wait the chance to destroy the
            // form, deferred deletion included, while the call is still on.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            aliveAtEnd = !guard.isNull() && guard->isVisible();
        }
        EXPECT_TRUE(aliveAtEnd);
        // Zero queries means the close has not even begun, so it is not run straight from the end
        // of the call. A form already freed would give -1 and fail.
        EXPECT_EQ(guard ? guard->queries : -1, 0);
        // The waiting close needs turns of the event loop: first to run, then to have its deletion
        // delivered. Three rounds are the limit, and the loop ends early once the form is gone.
        for (int i = 0; i < 3 && guard; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_TRUE(guard.isNull());
        // Accepts a window that outlives the form for a moment, as long as the host no longer
        // lists the child.
        EXPECT_TRUE(sub.isNull() || !host.mdiChildren().contains(guard.data()));
        // Does nothing when the form was freed as expected; otherwise it keeps a failed case from
        // leaking into the next one.
        delete guard.data();
    }
    kv::application().setMdiHost(nullptr);
}

} // namespace

#include "FormTest.moc"
