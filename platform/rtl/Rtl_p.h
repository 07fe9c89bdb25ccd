#pragma once

// Inside kvrtl only.

#include <QWidget>

namespace kv::rtl {

// The running modal forms and dialogs, so terminate() and the seam's watchdog can end them.
void pushModal(QWidget* dialog);
void popModal(QWidget* dialog);

// RAII for the two above.
class ModalScope {
public:
    explicit ModalScope(QWidget* dialog) : m_dialog(dialog) { pushModal(dialog); }
    ~ModalScope() { popModal(m_dialog); }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    QWidget* m_dialog;
};

// The parent for a dialog: the active window, else the main form.
QWidget* dialogParent();

} // namespace kv::rtl
