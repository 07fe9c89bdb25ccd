#include "kv/widgets/DockPanel.h"

#include <functional>
#include <utility>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

namespace {

// Runs its action once the mouse button held now is released and the release delivered.
class ReleaseWatch : public QObject {
public:
    ReleaseWatch(QObject* owner, std::function<void()> action) : QObject(owner), m_action(std::move(action))
    {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && !m_done) {
            m_done = true;
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_action();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_action;
    bool m_done = false;
};

} // namespace

struct DockPanel::Private {
    QLabel* caption = nullptr;
    QToolButton* close = nullptr;
    QWidget* content = nullptr;
    Qt::DockWidgetArea side = Qt::LeftDockWidgetArea;
    bool autoHide = false;
    QMetaObject::Connection focusWatch;
    QPointer<ReleaseWatch> release; // a hide that waits for the button's release
};

DockPanel::DockPanel(QWidget* parent) : QFrame(parent), d(std::make_unique<Private>())
{
    setFrameShape(QFrame::StyledPanel);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);

    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("captionBar"));
    bar->setAutoFillBackground(true);
    bar->setBackgroundRole(QPalette::Mid);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 1, 1, 1);
    d->caption = new QLabel(bar);
    d->close = new QToolButton(bar);
    d->close->setObjectName(QStringLiteral("closeButton"));
    d->close->setText(QStringLiteral("×"));
    d->close->setAutoRaise(true);
    barLayout->addWidget(d->caption, 1);
    barLayout->addWidget(d->close);
    outer->addWidget(bar);

    d->content = new QWidget(this);
    outer->addWidget(d->content, 1);

    connect(d->close, &QToolButton::clicked, this, [this] {
        hide();
        emit panelClosed();
    });
    d->focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Only a control of the same window takes the panel's place; a message box does not.
        if (!d->autoHide || !isVisible() || !now || now == this || isAncestorOf(now) || now->window() != window())
            return;
        // The focus that a press brought (one that activated the window) takes the panel away only
        // after the release: the controls beside it would move under the pointer, and the press
        // would end outside its button.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            if (!d->release)
                d->release = new ReleaseWatch(this, [this] {
                    const QWidget* focus = QApplication::focusWidget();
                    if (!d->autoHide || !isVisible() || !focus || focus == this || isAncestorOf(focus)
                        || focus->window() != window())
                        return;
                    hide();
                    emit panelClosed();
                });
            return;
        }
        hide();
        emit panelClosed();
    });
}

DockPanel::DockPanel(const QString& name, const QString& caption, QWidget* parent) : DockPanel(parent)
{
    setObjectName(name);
    setCaption(caption);
}

// The children go after this body, and a focused one that goes moves the focus: the watch must not
// see a panel that is half gone.
DockPanel::~DockPanel() { disconnect(d->focusWatch); }

QString DockPanel::caption() const { return d->caption->text(); }
void DockPanel::setCaption(const QString& caption) { d->caption->setText(caption); }

Qt::DockWidgetArea DockPanel::dockSide() const { return d->side; }
void DockPanel::setDockSide(Qt::DockWidgetArea side) { d->side = side; }

bool DockPanel::autoHide() const { return d->autoHide; }
void DockPanel::setAutoHide(bool on) { d->autoHide = on; }

bool DockPanel::closeButtonVisible() const { return !d->close->isHidden(); }
void DockPanel::setCloseButtonVisible(bool on) { d->close->setVisible(on); }

QWidget* DockPanel::content() const { return d->content; }

void DockPanel::showPanel()
{
    show();
    raise();
}

void DockPanel::hidePanel() { hide(); }

} // namespace kv
