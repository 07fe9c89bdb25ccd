/*
 * Runs the program's life cycle on top of QApplication: it holds the shared objects (main form,
 * data module, components), decides when the program ends, and reports exceptions. The close or
 * destruction of the main form leads to terminate, which records the exit code, ends the running
 * modal dialogs and then stops the main loop, so that run can return the code. Errors pass through
 * handleException to a hook or, without one, to an error box; EAbort stays silent. The free
 * functions at the end reach the same state through Application::instance, and all but
 * application() cope with its absence.
 */
#include "kv/rtl/Application.h"

#include <QPointer>
#include <QStyleFactory>
#include <QTimer>

#include "kv/rtl/DataModule.h"
#include "kv/rtl/DialogSeam.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/EditPanelStyle.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Components.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/LocalZone.h"

namespace kv {

// The form and the components are held by QPointer and turn null when deleted elsewhere. The three
// plain pointers are not tracked or deleted here, so whoever sets them must clear them before the
// object goes.
struct Application::Private {
    QString title;
    QPointer<QWidget> mainForm;
    QMetaObject::Connection mainFormClosed;
    QMetaObject::Connection mainFormDestroyed;
    MdiHost* mdiHost = nullptr;
    DataModule* dataModule = nullptr;
    MainWindow* mainWindow = nullptr;
    QList<QPointer<QObject>> components;
    bool terminated = false;
    bool inMainLoop = false;
    int exitCode = 0;
    ExceptionHook exceptionHook;
};

namespace {

// Rethrows to learn the type, the only way to look inside an exception_ptr. The pointer must not
// be null; callers test that first.
bool isAbort(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The standard error box, also without a kv::Application (tests with a plain QApplication).
void showErrorBox(std::exception_ptr error)
{
    try {
        Application* app = Application::instance();
        messageBox(Application::exceptionText(error), app ? app->title() : QString(), MessageButtons::Ok,
                   MessageKind::Error);
    } catch (...) {
        qWarning("kv: an error box could not be shown");
    }
}

} // namespace

// The proxy needs a base style of its own, because setStyle deletes the style the application held
// before; hence a second instance made by name. If the factory knows no such name, the current
// style stays.
Application::Application(int& argc, char** argv) : QApplication(argc, argv), d(std::make_unique<Private>())
{
    readLocalZoneOnce();
    // The style chosen for the process (default, -style or QT_STYLE_OVERRIDE), with its edit panels cached.
    if (QStyle* base = QStyleFactory::create(style()->name()))
        setStyle(new EditPanelStyle(base));
}

Application::~Application()
{
    // Components go first, last added first, while the widgets machinery still stands.
    while (!d->components.isEmpty()) {
        // Taken off the list before the delete, so a component whose destructor calls
        // removeComponent finds a consistent list. One already deleted elsewhere is null here, and
        // deleting null does nothing.
        QPointer<QObject> c = d->components.takeLast();
        delete c.data();
    }
}

// Gives null when there is no application or only a plain QApplication.
Application* Application::instance() { return qobject_cast<Application*>(QCoreApplication::instance()); }

QString Application::title() const { return d->title; }

void Application::setTitle(const QString& title) { d->title = title; }

QWidget* Application::mainForm() const { return d->mainForm; }

bool Application::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && watched == d->mainForm) {
        QPointer<QWidget> form(d->mainForm);
        // The filter sees the Close event before the window does, so the outcome is not known yet.
        // The zero timer looks again from the event loop: a window that refused to close is still
        // visible and the program goes on. The form is also compared with the current main form,
        // which may have been replaced meanwhile.
        QTimer::singleShot(0, this, [this, form] {
            if (form && form == d->mainForm && !form->isVisible() && !d->terminated)
                terminate(d->exitCode);
        });
    }
    return QApplication::eventFilter(watched, event);
}

void Application::setMainForm(QWidget* form)
{
    // The old form is let go completely first; otherwise closing or deleting it later would still
    // end the program.
    if (d->mainForm)
        d->mainForm->removeEventFilter(this);
    QObject::disconnect(d->mainFormClosed);
    QObject::disconnect(d->mainFormDestroyed);
    d->mainForm = form;
    if (!form)
        return;
    if (auto* f = qobject_cast<Form*>(form))
        d->mainFormClosed = QObject::connect(f, &Form::closed, this, [this](CloseAction action) {
            // Other close actions leave the form in use, so the program keeps running.
            if (action == CloseAction::Hide || action == CloseAction::Free)
                terminate(d->exitCode);
        });
    else
        form->installEventFilter(this); // other windows: closed for good when hidden after a close
    // Covers a form deleted without being closed. After a normal close the flag is already set,
    // which keeps the recorded exit code.
    d->mainFormDestroyed = QObject::connect(form, &QObject::destroyed, this, [this] {
        if (!d->terminated)
            terminate(d->exitCode);
    });
}

MdiHost* Application::mdiHost() const { return d->mdiHost; }

void Application::setMdiHost(MdiHost* host) { d->mdiHost = host; }

DataModule* Application::dataModule() const { return d->dataModule; }

void Application::setDataModule(DataModule* module) { d->dataModule = module; }

MainWindow* Application::mainWindow() const { return d->mainWindow; }

void Application::setMainWindow(MainWindow* window) { d->mainWindow = window; }

void Application::addComponent(QObject* component)
{
    if (!component)
        return;
    // A component is listed once; a duplicate would be returned twice by components().
    for (const QPointer<QObject>& c : std::as_const(d->components))
        if (c == component)
            return;
    d->components.append(component);
}

void Application::removeComponent(QObject* component)
{
    // Also drops entries whose object has been deleted, which nothing else removes before
    // shutdown.
    d->components.removeIf([component](const QPointer<QObject>& c) { return c.isNull() || c == component; });
}

// Ignores letter case; when names repeat, the component added first wins.
QObject* Application::findComponent(QStringView name) const
{
    for (const QPointer<QObject>& c : std::as_const(d->components))
        if (c && c->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

QList<QObject*> Application::components() const
{
    QList<QObject*> result;
    for (const QPointer<QObject>& c : std::as_const(d->components))
        if (c)
            result.append(c);
    return result;
}

void Application::processMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// May be called again: a later call replaces the exit code and ends modals once more, but
// terminating is emitted for the first call only.
void Application::terminate(int exitCode)
{
    bool first = !d->terminated;
    d->terminated = true;
    d->exitCode = exitCode;
    // Ended from the newest to the oldest, because nested modal loops can only return from the
    // inside out. The list is a copy, so dialogs leaving the modal stack do not disturb the walk.
    const QList<QWidget*> modals = runningModals();
    for (auto it = modals.rbegin(); it != modals.rend(); ++it)
        endModal(*it, mrCancel);
    // Only a running message loop is told to end: QCoreApplication::exit outside exec() would make
    // every later event loop return at once.
    if (d->inMainLoop)
        QCoreApplication::exit(exitCode);
    if (first)
        emit terminating(exitCode);
}

bool Application::isTerminated() const { return d->terminated; }

int Application::exitCode() const { return d->exitCode; }

// Lets run and execDialog work again after a terminate, since both return at once while the flag
// is set.
void Application::resetTerminated()
{
    d->terminated = false;
    d->exitCode = 0;
}

int Application::run()
{
    // Ended before the loop began: after terminate(3) during startup, run returns 3 without
    // entering exec.
    if (d->terminated)
        return d->exitCode;
    d->inMainLoop = true;
    int code = exec();
    d->inMainLoop = false;
    // The loop stopped without terminate, for example through QCoreApplication::quit, so its own
    // code becomes the exit code.
    if (!d->terminated) {
        d->terminated = true;
        d->exitCode = code;
    }
    return d->exitCode;
}

void Application::handleException(std::exception_ptr error) noexcept
{
    if (!error || isAbort(error))
        return;
    // A hook replaces the error box altogether. If it throws, the error is only logged, as nothing
    // may leave this noexcept function.
    if (d->exceptionHook) {
        try {
            d->exceptionHook(error);
        } catch (...) {
            qWarning("kv: the exception hook raised");
        }
        return;
    }
    showErrorBox(error);
}

void Application::handleException(const std::exception& error) noexcept
{
    if (dynamic_cast<const EAbort*>(&error))
        return;
    // Inside the handler of this error the original (with its type) is at hand; otherwise its text.
    std::exception_ptr current = std::current_exception();
    // Only when the error handled now is this one: a handler may report another error it made.
    if (current) {
        // Rethrown only to get at the object's address; the same address means that the handled
        // error is the one passed in.
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& handled) {
            if (&handled != &error)
                current = nullptr;
        } catch (...) {
            current = nullptr;
        }
    }
    if (!current) {
        auto* e = dynamic_cast<const Exception*>(&error);
        try {
            // The new Exception carries the text alone, so a hook sees type Exception here, not
            // the original class.
            current = std::make_exception_ptr(Exception(e ? e->message() : QString::fromLocal8Bit(error.what())));
        } catch (...) {
            return;
        }
    }
    handleException(current);
}

void Application::setExceptionHook(ExceptionHook hook) { d->exceptionHook = std::move(hook); }

// The error must not be null. Exception is caught before std::exception so that its QString
// message is used without a detour through the local 8-bit encoding.
QString Application::exceptionText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Unknown exception");
    }
}

Application& application()
{
    Application* app = Application::instance();
    // A precondition, checked in debug builds only; callers that may run without a kv::Application
    // use instance() and test it.
    Q_ASSERT_X(app, "kv::application", "create a kv::Application in main() first");
    return *app;
}

DataModule::~DataModule() = default;

MainWindow::~MainWindow() = default;

MainWindow* mainWindow()
{
    Application* app = Application::instance();
    return app ? app->mainWindow() : nullptr;
}

void DataModule::setOperatorLogin(const QString& code, const QString& passwordDigest)
{
    // Code and digest change under one lock, so no reader sees a string half written by another
    // thread.
    std::lock_guard lock(m_loginMutex);
    m_operatorCode = code;
    m_operatorDigest = passwordDigest;
}

void DataModule::clearOperatorLogin() { setOperatorLogin(QString(), QString()); }

QString DataModule::operatorCode() const
{
    std::lock_guard lock(m_loginMutex);
    return m_operatorCode;
}

QString DataModule::operatorDigest() const
{
    std::lock_guard lock(m_loginMutex);
    return m_operatorDigest;
}

DataModule* dataModule()
{
    Application* app = Application::instance();
    return app ? app->dataModule() : nullptr;
}

QObject* findComponent(QStringView name)
{
    Application* app = Application::instance();
    return app ? app->findComponent(name) : nullptr;
}

// For use inside a catch block; elsewhere there is no current exception and nothing happens.
void handleCurrentException() noexcept
{
    std::exception_ptr error = std::current_exception();
    if (!error || isAbort(error))
        return;
    if (Application* app = Application::instance())
        app->handleException(error);
    else
        showErrorBox(error);
}

} // namespace kv
