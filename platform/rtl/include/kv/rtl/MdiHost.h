#pragma once

#include <QList>

namespace kv {

class Form;

// The MDI frame that MDI-child forms open in: the shell's main window implements it and registers
// itself with Application::setMdiHost. MdiAreaHost is a ready implementation over a QMdiArea.
class MdiHost {
public:
    virtual ~MdiHost();
    // Embeds the form as a child window and shows it (maximised when the form's window state says
    // so); the form stays the host's until freed.
    virtual void addMdiChild(Form* form) = 0;
    virtual QList<Form*> mdiChildren() const = 0;  // in creation order
    virtual Form* activeMdiChild() const = 0;      // nullptr when none
    virtual void activateMdiChild(Form* form) = 0; // brings it to the front (shown, restored)
    virtual void minimizeMdiChild(Form* form) = 0;
};

} // namespace kv
