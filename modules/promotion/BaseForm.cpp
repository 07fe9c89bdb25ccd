/*
 * Closes the form on Esc, whether the key press reaches the form itself or a child filtered
 * through previewKeys.
 */
#include "BaseForm.h"

#include <QKeyEvent>

TfrmBaseForm::TfrmBaseForm(QWidget* parent) : kv::Form(parent)
{
    setObjectName(QStringLiteral("frmBaseForm"));
    setCaption(QStringLiteral("基类"));
}

void TfrmBaseForm::previewKeys()
{
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool TfrmBaseForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        // Returning true ends the event here, so the child never acts on Esc itself.
        return true;
    }
    return kv::Form::eventFilter(watched, event);
}

void TfrmBaseForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    kv::Form::keyPressEvent(event);
}
