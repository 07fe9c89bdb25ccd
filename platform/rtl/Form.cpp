#include "kv/rtl/Form.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMdiSubWindow>
#include <QPointer>

#include "kv/rtl/Application.h"
#include "kv/rtl/DialogSeam.h"
#include "kv/rtl/FormMessage.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MdiHost.h"
#include "kv/rtlcore/Exceptions.h"

#include "Rtl_p.h"

namespace kv {

struct Form::Private {
    FormStyle style = FormStyle::Normal;
    ModalResult modalResult = mrNone;
    bool inModal = false;
    bool forcedEnd = false;
    QEventLoop* loop = nullptr;
    bool embedded = false;
    bool showRun = false; // the show hook ran and the form has not hidden itself since
    int calls = 0;
    bool closeWaits = false;
    bool freeWaits = false;
};

namespace {

QList<Form*>& liveForms()
{
    static QList<Form*> forms;
    return forms;
}

} // namespace

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window), d(std::make_unique<Private>()) { liveForms().append(this); }

Form::~Form()
{
    liveForms().removeOne(this);
    // A form freed while modal ends its loop; showModal notices through its guard pointer.
    if (d->loop)
        d->loop->exit();
}

QString Form::caption() const { return windowTitle(); }

void Form::setCaption(const QString& caption) { setWindowTitle(caption); }

FormStyle Form::formStyle() const { return d->style; }

void Form::setFormStyle(FormStyle style)
{
    d->style = style;
    setWindowFlag(Qt::WindowStaysOnTopHint, style == FormStyle::StayOnTop);
}

bool Form::isShownModal() const { return d->inModal; }

ModalResult Form::modalResult() const { return d->modalResult; }

void Form::setModalResult(ModalResult result)
{
    d->modalResult = result;
    if (d->inModal && result != mrNone && d->loop)
        d->loop->exit();
}

void Form::setButtonModalResult(QAbstractButton* button, ModalResult result)
{
    if (!button)
        return;
    QObject::connect(button, &QAbstractButton::clicked, this, [this, result] { setModalResult(result); });
}

bool Form::isEmbedded() const { return d->embedded; }

void Form::release() { deleteLater(); }

QList<Form*> Form::forms() { return liveForms(); }

Form::Call::Call(Form* form) : m_form(form)
{
    if (form)
        ++form->d->calls;
}

Form::Call::~Call()
{
    if (m_form) {
        --m_form->d->calls;
        m_form->callEnded();
    }
}

bool Form::isCalling() const { return d->calls > 0; }

void Form::callEnded()
{
    if (isCalling() || (!d->closeWaits && !d->freeWaits))
        return;
    // Once the handler that held the call has returned: a deferred delete is delivered only when the
    // loop it was posted from has returned, never in a pump of that handler or a box it shows.
    auto* later = new QObject;
    QObject::connect(later, &QObject::destroyed, this, [this] {
        if (isCalling() || (!d->closeWaits && !d->freeWaits))
            return;
        const bool frees = d->freeWaits;
        d->freeWaits = false;
        d->closeWaits = false;
        if (frees)
            deleteLater();
        else
            close();
    });
    later->deleteLater();
}

ModalResult Form::showModal()
{
    if (d->inModal || isVisible() || d->style == FormStyle::MdiChild)
        throw EInvalidOperation(QStringLiteral("Cannot make a visible window modal"));
    // A program that is ending shows no more forms (an update found while the login is created).
    if (Application* app = Application::instance(); app && app->isTerminated()) {
        d->modalResult = mrCancel;
        return mrCancel;
    }

    QPointer<Form> self(this);
    auto run = [this, self]() -> ModalResult {
        Application* app = Application::instance();
        d->modalResult = mrNone;
        d->forcedEnd = false;
        d->inModal = true;
        rtl::ModalScope scope(this);
        setWindowModality(Qt::ApplicationModal);
        show();
        CloseAction action = CloseAction::Hide;
        ModalResult result = mrNone;
        QEventLoop loop;
        d->loop = &loop;
        while (self) {
            if (app && app->isTerminated()) {
                d->modalResult = mrCancel;
                break;
            }
            if (d->modalResult == mrNone && !d->forcedEnd) {
                loop.exec(QEventLoop::DialogExec);
                if (!self)
                    break;
                // Nothing ended the loop from here: the application was told to quit.
                if (d->modalResult == mrNone && !d->forcedEnd)
                    d->forcedEnd = true;
            }
            if (d->forcedEnd || (app && app->isTerminated())) {
                if (d->modalResult == mrNone)
                    d->modalResult = mrCancel;
                break;
            }
            if (d->modalResult == mrNone)
                continue;
            // The system's CloseModal: the close query and the close hook may keep the form open.
            if (!runCloseQuery()) {
                d->modalResult = mrNone;
                continue;
            }
            action = runClose(CloseAction::Hide);
            if (action == CloseAction::None) {
                d->modalResult = mrNone;
                continue;
            }
            break;
        }
        if (!self)
            return mrCancel;
        result = d->modalResult;
        d->loop = nullptr;
        d->inModal = false;
        hide();
        setWindowModality(Qt::NonModal);
        emit closed(action);
        if (action == CloseAction::Free)
            deleteLater();
        return result;
    };
    if (DialogHandler* handler = dialogHandler())
        return handler->modal(this, DialogKind::Modal, run);
    return run();
}

void Form::endModalLoop(ModalResult result, bool forced)
{
    if (!d->inModal)
        return;
    d->modalResult = result;
    d->forcedEnd = forced;
    if (d->loop)
        d->loop->exit();
}

bool Form::runCloseQuery()
{
    bool canClose = true;
    guard([&] { canClose = closeQuery(); });
    return canClose;
}

CloseAction Form::runClose(CloseAction action)
{
    guard([&] { doClose(action); });
    return action;
}

void Form::doShow() {}
void Form::doHide() {}
bool Form::closeQuery() { return true; }
void Form::doClose(CloseAction&) {}
void Form::doActivate() {}
void Form::doDeactivate() {}

void Form::messageReceived(int, qintptr, qintptr) {}

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::DeferredDelete && isCalling()) {
        d->freeWaits = true;
        return true;
    }
    if (event->type() == FormMessageEvent::eventType()) {
        const auto* message = static_cast<FormMessageEvent*>(event);
        guard([&] { messageReceived(message->message(), message->wParam(), message->lParam()); });
        return true;
    }
    switch (event->type()) {
    case QEvent::WindowActivate:
        guard([&] { doActivate(); });
        emit activated();
        break;
    case QEvent::WindowDeactivate:
        guard([&] { doDeactivate(); });
        emit deactivated();
        break;
    default: break;
    }
    return QWidget::event(event);
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous() || d->showRun)
        return;
    d->showRun = true;
    guard([&] { doShow(); });
    emit shown();
}

void Form::setVisible(bool visible)
{
    // An MDI child goes into the host when first shown; the host shows it there.
    if (visible && d->style == FormStyle::MdiChild && !d->embedded && !d->inModal) {
        Application* app = Application::instance();
        if (MdiHost* host = app ? app->mdiHost() : nullptr) {
            d->embedded = true;
            host->addMdiChild(this);
            if (isVisible())
                return;
        }
    }
    QWidget::setVisible(visible);
}

void Form::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous() || !d->showRun)
        return;
    // Only the form's own hiding counts: its MDI window hides what it holds while it is being
    // minimised, restored or maximised, and the form is still shown when it comes back.
    const bool minimised = d->embedded && parentWidget() && parentWidget()->isMinimized();
    if (!isHidden() || minimised)
        return;
    d->showRun = false;
    guard([&] { doHide(); });
}

void Form::closeEvent(QCloseEvent* event)
{
    // A modal form's close only ends its loop once the running handler has returned.
    if (isCalling() && !d->inModal) {
        event->ignore();
        d->closeWaits = true;
        return;
    }
    if (d->inModal) {
        // Closing a modal form is a Cancel; the modal loop runs the close query and the hook.
        event->ignore();
        if (d->modalResult == mrNone)
            setModalResult(mrCancel);
        return;
    }
    if (!runCloseQuery()) {
        event->ignore();
        return;
    }
    CloseAction action = runClose(d->style == FormStyle::MdiChild ? CloseAction::Minimize : CloseAction::Hide);
    switch (action) {
    case CloseAction::None: event->ignore(); break;
    case CloseAction::Hide: event->accept(); break;
    case CloseAction::Minimize: {
        event->ignore();
        Application* app = Application::instance();
        if (d->embedded && app && app->mdiHost())
            app->mdiHost()->minimizeMdiChild(this);
        else
            showMinimized();
        break;
    }
    case CloseAction::Free:
        event->accept();
        deleteLater();
        break;
    }
    emit closed(action);
}

} // namespace kv
