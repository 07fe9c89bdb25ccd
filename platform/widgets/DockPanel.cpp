#include "kv/widgets/DockPanel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

struct DockPanel::Private {
    QLabel* caption = nullptr;
    QToolButton* close = nullptr;
    QWidget* content = nullptr;
    Qt::DockWidgetArea side = Qt::LeftDockWidgetArea;
    bool autoHide = false;
    QMetaObject::Connection focusWatch;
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
