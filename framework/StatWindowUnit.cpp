/*
 * Provides the frame of a statistics window: a condition panel, run and exit buttons, a menu and a
 * body layout that starts empty. Work passed to runWaiting() executes under a wait message with
 * m_running set, which blocks a second start from the run button and, if so configured, the exit
 * button. An ordinary failure of that work ends in a message box, while a failed reconnection
 * travels as ReconnectFailed and leaves as its original exception.
 */
#include "kv/framework/StatWindowUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/ConnectionHealthUnit.h"
#include "kv/framework/ProductPicturesUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"

namespace {

// A failed reconnection after a failed run: it carries the reconnection's own exception.
class ReconnectFailed : public kv::Exception {
public:
    explicit ReconnectFailed(std::exception_ptr error) : kv::Exception(QString()), error(std::move(error)) {}
    std::exception_ptr error;
};

} // namespace

// The wrapper has an empty message and is unwrapped in runWaiting(), so this call belongs inside
// the work passed there.
void ReconnectAfterRun()
{
    try {
        ReconnectServer();
    } catch (...) {
        throw ReconnectFailed(std::current_exception());
    }
}

TStatWindow::TStatWindow(const StatWindowValues& values) : m_values(values)
{
    setObjectName(values.formName);
    setCaption(values.caption);
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);
    DX_SPImage = new kv::DataSet(QStringLiteral("DX_SPImage"), this);

    auto* layout = new QVBoxLayout(this);
    options = new QHBoxLayout;
    layout->addLayout(options);
    Condition = new TStatCondition(values.condition, this);
    options->addWidget(Condition, 1);

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    const auto button = [this, buttons](const char* name, const QString& caption) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(caption);
        buttons->addWidget(b);
        return b;
    };
    RzBitBtn1 = button("RzBitBtn1", QStringLiteral("统计"));
    RzBitBtn2 = button("RzBitBtn2", QStringLiteral("退出"));
    RzMenuButton1 = button("RzMenuButton1", values.menuCaption);
    RzMenuButton1->setPopupMode(QToolButton::InstantPopup);
    m_menu = new QMenu(RzMenuButton1);
    RzMenuButton1->setMenu(m_menu);
    buttons->addStretch(1);
    body = new QVBoxLayout;
    layout->addLayout(body, 1);

    // The empty handler leaves the action unconnected, so triggering it does nothing until
    // something is connected to EXCEL1.
    EXCEL1 = addMenuItem("EXCEL1", "导出EXCEL", {});
    if (values.rightsAtCreation)
        EXCEL1->setVisible(HasRightsItem(values.exportRight)); // a failure is the caller's
    // A run and the menu's steps pump messages: the window is not closed under them.
    kv::connect(RzBitBtn1, &QToolButton::clicked, this, [this] {
        const Call call(this);
        // A click that arrives during a run is dropped, not queued.
        if (!m_running)
            RzBitBtn1Click();
    });
    kv::connect(RzBitBtn2, &QToolButton::clicked, this, [this] {
        // During a run the exit button is ignored only when busyKeepsOpen is set.
        if (!m_running || !m_values.busyKeepsOpen)
            RzBitBtn2Click();
    });
}

void TStatWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc anywhere in the window: the keys its controls leave reach the window
    if (m_values.escapeCloses && event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    kv::Form::keyPressEvent(event);
}

TStatWindow::~TStatWindow() = default;

QAction* TStatWindow::addMenuItem(const char* name, const char* caption, std::function<void()> handler)
{
    QAction* action = m_menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    // The connection takes over the handler, so it does not depend on the caller's object living
    // on.
    if (handler)
        kv::connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] {
            const Call call(this);
            handler();
        });
    return action;
}

void TStatWindow::doShow()
{
    // Counterpart of the check in the constructor: here a failure is shown to the user, EXCEL1
    // keeps its visibility, and the conditions are still prepared.
    if (!m_values.rightsAtCreation) {
        try {
            EXCEL1->setVisible(HasRightsItem(m_values.exportRight));
        } catch (...) {
            kv::messageBox(QStringLiteral("权限控制错误，原因是：")
                               + kv::Application::exceptionText(std::current_exception()),
                           QStringLiteral("错误"), kv::MessageButtons::Ok, kv::MessageKind::Error);
        }
    }
    Condition->prepare();
}

void TStatWindow::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

void TStatWindow::RzBitBtn2Click() { close(); }

// Returns normally after an ordinary failure, so the caller cannot tell from the return that the
// work failed. m_running is a flag, not a count: a nested call would clear it while the outer work
// is still going on.
void TStatWindow::runWaiting(const std::function<void()>& run)
{
    const Call call(this);
    m_running = true;
    try {
        ShowWaitMessage(m_values.waitText);
        run();
        ShowWaitMessage(QString());
    } catch (const ReconnectFailed& failed) {
        // the reconnection's exception ends the run in place of the run's message
        ShowWaitMessage(QString());
        // The rethrow skips the reset at the end, and a flag left set would keep the run button
        // dead. This handler must stand before catch (...), which would take ReconnectFailed as
        // well.
        m_running = false;
        std::rethrow_exception(failed.error);
    } catch (...) {
        // The wait message is cleared before the dialog opens. m_running is still set while the
        // dialog is up, so the run button starts nothing behind it.
        ShowWaitMessage(QString());
        QString message = QStringLiteral("远程数据连接错误！");
        if (m_values.failureText)
            message += kv::Application::exceptionText(std::current_exception());
        kv::messageDlg(message, kv::MessageKind::Error);
    }
    m_running = false;
}

void TStatWindow::showPictures(kv::DataSet& set, bool colour) { ShowProductPictures(set, colour, *DX_SPImage, this); }
