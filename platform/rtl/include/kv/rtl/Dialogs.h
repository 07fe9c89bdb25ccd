#pragma once

#include <QList>
#include <QString>

#include "kv/rtl/ModalResult.h"

class QDialog;

namespace kv {

// Message boxes, file dialogs and other modal dialogs. Every one goes through the dialog seam
// (DialogSeam.h), so tests answer them instead of a person.

enum class MessageKind { Plain, Information, Warning, Error, Confirmation };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore, Yes };

// The system's ShowMessage: the application title as caption, no icon, an OK button.
void showMessage(const QString& text);

// The system's MessageBox(text, caption, flags): answers the button pressed (mrOk, mrYes, ...);
// closing the box answers the Cancel or No button when it has one, else OK. An empty caption
// takes the application title. The default button (Enter) is defaultButton when the box has it,
// else the first.
ModalResult messageBox(const QString& text, const QString& caption, MessageButtons buttons = MessageButtons::Ok,
                       MessageKind kind = MessageKind::Plain, ModalResult defaultButton = mrNone);

// The system's MessageDlg: the caption follows the kind ("警告", "错误", "信息", "确认").
ModalResult messageDlg(const QString& text, MessageKind kind, MessageButtons buttons = MessageButtons::Ok,
                       ModalResult defaultButton = mrNone);

// Shorthands with an OK button and the application title as caption.
void showInformation(const QString& text);
void showWarning(const QString& text);
void showError(const QString& text);
// A confirmation with Yes and No; true for Yes.
bool confirm(const QString& text, const QString& caption = {});

// The caption of a kind as messageDlg gives it; the button captions ("确定", "取消", "是", "否", ...).
QString messageKindCaption(MessageKind kind);
QString buttonCaption(ModalResult button);
const char* messageKindName(MessageKind kind); // "Plain", "Information", ...
// The buttons of a box in their order, and the one Escape (or an unscripted test) answers.
QList<ModalResult> messageButtonList(MessageButtons buttons);
ModalResult messageEscapeAnswer(MessageButtons buttons);
// The button Enter answers: wanted when the box has it, else the first.
ModalResult messageDefaultAnswer(MessageButtons buttons, ModalResult wanted = mrNone);

// File dialogs: the chosen path, or an empty text when cancelled. Filter as Qt's
// ("Excel (*.xls);;All files (*)").
QString openFileDialog(const QString& caption, const QString& directory = {}, const QString& filter = {});
QString saveFileDialog(const QString& caption, const QString& directory = {}, const QString& filter = {});
QString directoryDialog(const QString& caption, const QString& directory = {});

// Any other modal dialog (a print preview, a QDialog of a library): runs it modally through the
// seam. Answers mrOk when accepted, mrCancel when rejected, or the number passed to done(); mrCancel
// without showing it once the application has terminated.
enum class DialogKind { Message, Modal, OpenFile, SaveFile, Directory, PrintPreview };
const char* dialogKindName(DialogKind kind);
ModalResult execDialog(QDialog& dialog, DialogKind kind = DialogKind::Modal);

} // namespace kv
