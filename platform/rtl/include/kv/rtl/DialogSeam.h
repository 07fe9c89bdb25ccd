#pragma once

#include <functional>

#include <QString>

#include "kv/rtl/Dialogs.h"

class QWidget;

namespace kv {

// The one seam every message box, modal form, file dialog and print preview passes. Without a
// handler the real dialog runs; with one (tests: DialogScript in the kvrtltest library), the
// handler answers instead of a person.

struct MessageRequest {
    MessageKind kind = MessageKind::Plain;
    QString caption;
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
    ModalResult defaultButton = mrOk; // the button Enter answers (messageDefaultAnswer)
};

struct FileRequest {
    DialogKind kind = DialogKind::OpenFile; // OpenFile, SaveFile or Directory
    QString caption;
    QString directory;
    QString filter;
};

class DialogHandler {
public:
    virtual ~DialogHandler();
    // The button that answers the box.
    virtual ModalResult message(const MessageRequest& request) = 0;
    // The chosen path; empty for a cancelled dialog.
    virtual QString file(const FileRequest& request) = 0;
    // A modal form or dialog is about to run. run() shows it and runs its loop until it ends,
    // answering its modal result; the handler drives it meanwhile (timers it started before
    // calling run()), or does not call run() and answers a result itself.
    virtual ModalResult modal(QWidget* dialog, DialogKind kind, const std::function<ModalResult()>& run) = 0;
};

// Installs a handler (nullptr: real dialogs) and answers the one it replaces.
DialogHandler* setDialogHandler(DialogHandler* handler);
DialogHandler* dialogHandler();

// Ends a running modal form or dialog at once with a result, without its close query: used by
// the seam's watchdog and by Application::terminate. Does nothing for a widget not running modally.
void endModal(QWidget* dialog, ModalResult result);
// The modal forms and dialogs running now, innermost last.
QList<QWidget*> runningModals();

// The class a seam names a dialog by: its meta-object's class name (Q_OBJECT classes), e.g.
// "TFrmMonthEndPass" or "QPrintPreviewDialog".
QString dialogClassName(const QWidget* dialog);

} // namespace kv
