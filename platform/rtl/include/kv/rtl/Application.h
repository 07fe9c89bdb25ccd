#pragma once

#include <exception>
#include <functional>
#include <memory>

#include <QApplication>
#include <QList>
#include <QString>
#include <QStringView>

namespace kv {

class DataModule;
class MainWindow;
class MdiHost;

// The application object: one per process, created in main() in place of a QApplication (tests
// too). Module libraries reach it through Application::instance() or the free functions below.
//
// Components are objects the application owns, found by component name (objectName, letter case
// ignored): the data module "DMServer", connections, forms "owned by the application object".
// They are freed when the application object is, last added first, while Qt is still up.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    // nullptr when the process's application object is not a kv::Application (or none exists).
    static Application* instance();

    QString title() const;
    void setTitle(const QString& title);

    // Closing the main form (for good: hidden or freed) terminates the application.
    QWidget* mainForm() const;
    void setMainForm(QWidget* form);

    // The main window registers itself as the host of MDI-child forms; nullptr when none.
    MdiHost* mdiHost() const;
    void setMdiHost(MdiHost* host);

    // The shell's data module registers itself here while it lives; nullptr when none.
    DataModule* dataModule() const;
    void setDataModule(DataModule* module);

    // The shell's main window registers itself here while it lives; nullptr when none.
    MainWindow* mainWindow() const;
    void setMainWindow(MainWindow* window);

    void addComponent(QObject* component);    // takes ownership
    void removeComponent(QObject* component); // gives ownership back to the caller
    QObject* findComponent(QStringView name) const;
    QList<QObject*> components() const; // in the order added

    // Lets pending events be handled (repaint, input, timers), then returns.
    void processMessages();

    // Ends the program: every running modal form, dialog and message box ends (modal result
    // mrCancel), the message loop ends, run() answers the exit code. Tests read it back.
    void terminate(int exitCode = 0);
    bool isTerminated() const;
    int exitCode() const;
    void resetTerminated(); // tests: back to running

    // The message loop; returns at once when terminated already. Answers the exit code.
    int run();

    // The standard error handling: EAbort is swallowed; anything else goes to the exception hook
    // when one is set, else to the standard error box (error kind, the title as caption, the
    // error's text). Never raises.
    void handleException(std::exception_ptr error) noexcept;
    void handleException(const std::exception& error) noexcept;
    using ExceptionHook = std::function<void(std::exception_ptr)>;
    void setExceptionHook(ExceptionHook hook);

    // The text of an error as the error box shows it.
    static QString exceptionText(std::exception_ptr error);

signals:
    void terminating(int exitCode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The application object; Q_ASSERTs that it exists.
Application& application();

// Component lookup from any library; nullptr when there is no such component or no application.
QObject* findComponent(QStringView name);

template <typename T>
T* findComponent(QStringView name)
{
    return qobject_cast<T*>(findComponent(name));
}

} // namespace kv
