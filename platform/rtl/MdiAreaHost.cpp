#include "kv/rtl/MdiAreaHost.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "kv/rtl/Form.h"

namespace kv {

MdiHost::~MdiHost() = default;

struct MdiAreaHost::Private {
    QPointer<QMdiArea> area;
};

namespace {

QMdiSubWindow* subWindowOf(const Form* form)
{
    return form ? qobject_cast<QMdiSubWindow*>(form->parentWidget()) : nullptr;
}

// After a maximised window went (hidden or freed), the window activated last of those still shown
// comes to the front maximised, as the area showed its windows before.
void frontMaximised(QMdiArea* area, const QMdiSubWindow* gone)
{
    QMdiSubWindow* next = nullptr;
    for (QMdiSubWindow* other : area->subWindowList(QMdiArea::ActivationHistoryOrder))
        if (other != gone && other->isVisible() && !other->isMinimized())
            next = other;
    if (!next)
        return;
    if (!next->isMaximized())
        next->showMaximized();
    area->setActiveSubWindow(next);
}

} // namespace

MdiAreaHost::MdiAreaHost(QMdiArea* area, QObject* parent) : QObject(parent), d(std::make_unique<Private>())
{
    d->area = area;
}

MdiAreaHost::~MdiAreaHost() = default;

QMdiArea* MdiAreaHost::area() const { return d->area; }

void MdiAreaHost::addMdiChild(Form* form)
{
    if (!form || !d->area || subWindowOf(form))
        return;
    // A form that maximises itself opens maximised in its window.
    const bool maximised = form->windowState().testFlag(Qt::WindowMaximized);
    QMdiSubWindow* sub = d->area->addSubWindow(form);
    // The form's close action decides what its window's close button does: a sub-window that
    // deleted itself on close would take a hidden form with it.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->setWindowTitle(form->windowTitle());
    sub->setWindowIcon(form->windowIcon());
    sub->setObjectName(form->objectName() + QStringLiteral("_MdiWindow"));
    form->installEventFilter(this);
    // The sub-window goes with its form. Held as a QObject: when the sub-window itself is being
    // destroyed (taking the form along), it is no longer a QMdiSubWindow.
    QPointer<QObject> guard(sub);
    QObject::connect(form, &QObject::destroyed, sub, [guard] {
        if (guard)
            guard->deleteLater();
    });
    if (maximised)
        sub->showMaximized();
    else
        sub->show();
    form->show();
    d->area->setActiveSubWindow(sub);
}

bool MdiAreaHost::childrenMayClose() const
{
    const QList<Form*> children = mdiChildren();
    for (const QPointer<Form> child : children)
        if (child && !child->runCloseQuery())
            return false;
    return true;
}

QList<Form*> MdiAreaHost::mdiChildren() const
{
    QList<Form*> result;
    if (!d->area)
        return result;
    const QList<QMdiSubWindow*> subs = d->area->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow* sub : subs)
        if (auto* form = qobject_cast<Form*>(sub->widget()))
            result.append(form);
    return result;
}

Form* MdiAreaHost::activeMdiChild() const
{
    if (!d->area)
        return nullptr;
    QMdiSubWindow* sub = d->area->activeSubWindow();
    return sub ? qobject_cast<Form*>(sub->widget()) : nullptr;
}

void MdiAreaHost::activateMdiChild(Form* form)
{
    QMdiSubWindow* sub = subWindowOf(form);
    if (!sub || !d->area)
        return;
    form->show();
    sub->show();
    if (sub->isMinimized())
        sub->showNormal();
    d->area->setActiveSubWindow(sub);
}

void MdiAreaHost::minimizeMdiChild(Form* form)
{
    QMdiSubWindow* sub = subWindowOf(form);
    if (!sub || !d->area)
        return;
    // A minimised window becomes the active one, and the area maximises the active one when a
    // maximised window was active before: the window minimised stays so, and the window activated
    // last before it comes to the front.
    QMdiSubWindow* next = nullptr;
    for (QMdiSubWindow* other : d->area->subWindowList(QMdiArea::ActivationHistoryOrder))
        if (other != sub && other->isVisible() && !other->isMinimized())
            next = other;
    const bool maximised = sub->isMaximized();
    const bool maximises = !d->area->testOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    d->area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
    sub->showMinimized();
    if (next) {
        d->area->setActiveSubWindow(next);
        // The one in front now shows maximised as the minimised one did.
        if (maximised)
            next->showMaximized();
    }
    d->area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, !maximises);
}

bool MdiAreaHost::eventFilter(QObject* watched, QEvent* event)
{
    auto* form = qobject_cast<Form*>(watched);
    QMdiSubWindow* sub = subWindowOf(form);
    if (sub) {
        switch (event->type()) {
        case QEvent::Hide:
            if (!sub->isHidden() && !form->isVisibleTo(sub)) {
                const bool maximised = sub->isMaximized();
                sub->hide();
                if (maximised && d->area)
                    frontMaximised(d->area, sub);
            }
            break;
        case QEvent::Show:
            if (sub->isHidden())
                sub->show();
            break;
        case QEvent::WindowTitleChange: sub->setWindowTitle(form->windowTitle()); break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kv
