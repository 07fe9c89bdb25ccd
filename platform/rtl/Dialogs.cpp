/*
 * Shows message boxes, file dialogs and other modal dialogs, and keeps the list of those now
 * running. Each request goes first to the installed DialogHandler, if there is one, which answers
 * in place of the real dialog; otherwise a Qt dialog runs under a ModalScope. Answers are
 * ModalResult values throughout, with Qt's Rejected translated to mrCancel. Application::terminate
 * uses runningModals and endModal to close what is open, and execDialog refuses to start a dialog
 * after that. The handler and the list are plain globals without a lock, so they belong to the GUI
 * thread.
 */
#include "kv/rtl/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "kv/rtl/Application.h"
#include "kv/rtl/DialogSeam.h"
#include "kv/rtl/Form.h"

#include "Rtl_p.h"

namespace kv {

// ---- the seam ----

namespace {

// Not owned: nothing here deletes it, so it must stay alive until another handler or null is set.
DialogHandler* g_handler = nullptr;
// In order of opening, the innermost dialog last.
QList<QPointer<QWidget>> g_modals;

QString titleOr(const QString& caption)
{
    if (!caption.isEmpty())
        return caption;
    Application* app = Application::instance();
    return app ? app->title() : QString();
}

} // namespace

// The order matters: it is the order in which buttons are added, and the first entry is the
// fallback for the default and escape answers.
QList<ModalResult> messageButtonList(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return {mrOk};
    case MessageButtons::OkCancel: return {mrOk, mrCancel};
    case MessageButtons::YesNo: return {mrYes, mrNo};
    case MessageButtons::YesNoCancel: return {mrYes, mrNo, mrCancel};
    case MessageButtons::RetryCancel: return {mrRetry, mrCancel};
    case MessageButtons::AbortRetryIgnore: return {mrAbort, mrRetry, mrIgnore};
    case MessageButtons::Yes: return {mrYes};
    }
    return {mrOk};
}

// The answer for a box closed without a button: mrCancel if offered, else mrNo, else the first
// button. YesNo gives mrNo, Ok gives mrOk and AbortRetryIgnore gives mrAbort.
ModalResult messageEscapeAnswer(MessageButtons buttons)
{
    const QList<ModalResult> all = messageButtonList(buttons);
    for (ModalResult r : {mrCancel, mrNo})
        if (all.contains(r))
            return r;
    return all.first();
}

ModalResult messageDefaultAnswer(MessageButtons buttons, ModalResult wanted)
{
    const QList<ModalResult> all = messageButtonList(buttons);
    // A wanted button that the box does not have is replaced by the first: mrCancel with YesNo
    // becomes mrYes.
    return all.contains(wanted) ? wanted : all.first();
}

DialogHandler::~DialogHandler() = default;

// Returns the handler it replaces, so a caller can put that one back afterwards.
DialogHandler* setDialogHandler(DialogHandler* handler)
{
    DialogHandler* previous = g_handler;
    g_handler = handler;
    return previous;
}

DialogHandler* dialogHandler() { return g_handler; }

namespace rtl {

void pushModal(QWidget* dialog) { g_modals.append(dialog); }

void popModal(QWidget* dialog)
{
    // Searched from the end, so if a dialog is listed twice its innermost run goes first.
    for (qsizetype i = g_modals.size() - 1; i >= 0; --i)
        if (g_modals[i] == dialog) {
            g_modals.removeAt(i);
            break;
        }
    // A dialog deleted while running no longer matches by pointer, as its entry is null; this
    // clears such entries.
    g_modals.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
}

// The innermost modal widget comes first, since a new dialog parented to a window blocked beneath
// it could open behind it.
QWidget* dialogParent()
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (QWidget* w = QApplication::activeWindow())
        return w;
    Application* app = Application::instance();
    return app ? app->mainForm() : nullptr;
}

} // namespace rtl

// Ends the loop of a modal window from outside. A Form ends its own loop; a plain QDialog is
// closed only if it is listed as running, and anything else is ignored.
void endModal(QWidget* dialog, ModalResult result)
{
    if (!dialog)
        return;
    if (auto* form = qobject_cast<Form*>(dialog)) {
        form->endModalLoop(result, true);
    } else if (auto* dlg = qobject_cast<QDialog*>(dialog)) {
        bool running = false;
        for (const QPointer<QWidget>& w : std::as_const(g_modals))
            running = running || w == dialog;
        if (running)
            dlg->done(result == mrCancel ? QDialog::Rejected : result);
    }
}

// Returns a copy without deleted dialogs, oldest first, which stays unchanged while dialogs close.
QList<QWidget*> runningModals()
{
    QList<QWidget*> result;
    for (const QPointer<QWidget>& w : std::as_const(g_modals))
        if (w)
            result.append(w);
    return result;
}

QString dialogClassName(const QWidget* dialog)
{
    return dialog ? QString::fromLatin1(dialog->metaObject()->className()) : QString();
}

// ---- message boxes ----

const char* messageKindName(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Plain: return "Plain";
    case MessageKind::Information: return "Information";
    case MessageKind::Warning: return "Warning";
    case MessageKind::Error: return "Error";
    case MessageKind::Confirmation: return "Confirmation";
    }
    return "";
}

const char* dialogKindName(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Message: return "Message";
    case DialogKind::Modal: return "Modal";
    case DialogKind::OpenFile: return "OpenFile";
    case DialogKind::SaveFile: return "SaveFile";
    case DialogKind::Directory: return "Directory";
    case DialogKind::PrintPreview: return "PrintPreview";
    }
    return "";
}

QString messageKindCaption(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return QStringLiteral(u"警告");
    case MessageKind::Error: return QStringLiteral(u"错误");
    case MessageKind::Information: return QStringLiteral(u"信息");
    case MessageKind::Confirmation: return QStringLiteral(u"确认");
    case MessageKind::Plain: break;
    }
    // Plain has no caption of its own and takes the application's title, or an empty one without a
    // kv::Application.
    return titleOr({});
}

QString buttonCaption(ModalResult button)
{
    switch (button) {
    case mrOk: return QStringLiteral(u"确定");
    case mrCancel: return QStringLiteral(u"取消");
    case mrYes: return QStringLiteral(u"是");
    case mrNo: return QStringLiteral(u"否");
    case mrAbort: return QStringLiteral(u"中止");
    case mrRetry: return QStringLiteral(u"重试");
    case mrIgnore: return QStringLiteral(u"忽略");
    case mrClose: return QStringLiteral(u"关闭");
    case mrHelp: return QStringLiteral(u"帮助");
    // A result without a caption shows its number, so the button is never blank.
    default: return QString::number(button);
    }
}

ModalResult messageBox(const QString& text, const QString& caption, MessageButtons buttons, MessageKind kind,
                       ModalResult defaultButton)
{
    // Caption and default button are settled before the handler is asked, so it sees the values a
    // real box would use.
    MessageRequest request{kind, titleOr(caption), text, buttons, messageDefaultAnswer(buttons, defaultButton)};
    if (g_handler)
        return g_handler->message(request);

    QMessageBox box(rtl::dialogParent());
    box.setWindowTitle(request.caption);
    box.setText(text);
    switch (kind) {
    case MessageKind::Plain: box.setIcon(QMessageBox::NoIcon); break;
    case MessageKind::Information: box.setIcon(QMessageBox::Information); break;
    case MessageKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageKind::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageKind::Confirmation: box.setIcon(QMessageBox::Question); break;
    }
    QMap<QAbstractButton*, ModalResult> answers;
    const QList<ModalResult> all = messageButtonList(buttons);
    ModalResult escape = messageEscapeAnswer(buttons);
    for (ModalResult r : all) {
        // All buttons share one role, so Qt cannot work out by itself which one Escape means; the
        // default and escape buttons are therefore set by hand below.
        QPushButton* b = box.addButton(buttonCaption(r), QMessageBox::ActionRole);
        answers.insert(b, r);
        if (r == request.defaultButton)
            box.setDefaultButton(b);
        if (r == escape)
            box.setEscapeButton(b);
    }
    {
        rtl::ModalScope scope(&box);
        box.exec();
    }
    // A box ended by endModal has no clicked button, and the lookup then falls back to the escape
    // answer.
    return answers.value(box.clickedButton(), escape);
}

ModalResult messageDlg(const QString& text, MessageKind kind, MessageButtons buttons, ModalResult defaultButton)
{
    return messageBox(text, messageKindCaption(kind), buttons, kind, defaultButton);
}

void showMessage(const QString& text) { messageBox(text, QString(), MessageButtons::Ok, MessageKind::Plain); }

void showInformation(const QString& text) { messageBox(text, QString(), MessageButtons::Ok, MessageKind::Information); }

void showWarning(const QString& text) { messageBox(text, QString(), MessageButtons::Ok, MessageKind::Warning); }

void showError(const QString& text) { messageBox(text, QString(), MessageButtons::Ok, MessageKind::Error); }

bool confirm(const QString& text, const QString& caption)
{
    // Closing the box counts as mrNo, so only an explicit yes returns true.
    return messageBox(text, caption, MessageButtons::YesNo, MessageKind::Confirmation) == mrYes;
}

// ---- file dialogs and other modal dialogs ----

namespace {

// A filter written as "description|pattern|description|pattern" shows its descriptions, each of
// which names its patterns ("Excel (*.xls)"); any other filter is Qt's own.
QString dialogFilter(const QString& filter)
{
    if (!filter.contains(u'|'))
        return filter;
    const QStringList parts = filter.split(u'|');
    QStringList shown;
    // Every second part is a description: "Text (*.txt)|*.txt|All (*)|*" becomes "Text
    // (*.txt);;All (*)".
    for (qsizetype i = 0; i < parts.size(); i += 2)
        shown << parts[i];
    return shown.join(QStringLiteral(";;"));
}

// Returns the chosen path, or an empty string when the user cancels.
QString runFileDialog(const FileRequest& request)
{
    if (g_handler)
        return g_handler->file(request);
    QFileDialog dialog(rtl::dialogParent(), request.caption, request.directory, dialogFilter(request.filter));
    switch (request.kind) {
    case DialogKind::SaveFile:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        break;
    case DialogKind::Directory:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    default: dialog.setFileMode(QFileDialog::ExistingFile); break;
    }
    int r;
    {
        rtl::ModalScope scope(&dialog);
        r = dialog.exec();
    }
    if (r != QDialog::Accepted)
        return {};
    // value(0) gives an empty string for an empty list, where first() would be out of bounds.
    return dialog.selectedFiles().value(0);
}

} // namespace

QString openFileDialog(const QString& caption, const QString& directory, const QString& filter)
{
    return runFileDialog({DialogKind::OpenFile, caption, directory, filter});
}

QString saveFileDialog(const QString& caption, const QString& directory, const QString& filter)
{
    return runFileDialog({DialogKind::SaveFile, caption, directory, filter});
}

QString directoryDialog(const QString& caption, const QString& directory)
{
    return runFileDialog({DialogKind::Directory, caption, directory, QString()});
}

ModalResult execDialog(QDialog& dialog, DialogKind kind)
{
    // A program that is ending shows no more dialogs.
    if (Application* app = Application::instance(); app && app->isTerminated())
        return mrCancel;
    // Handed to the handler, which may run the real dialog through it. It tests the ending state
    // again because the handler may have ended the program meanwhile. It refers to the dialog and
    // must not be kept beyond its life.
    auto run = [&dialog]() -> ModalResult {
        Application* app = Application::instance();
        if (app && app->isTerminated())
            return mrCancel;
        rtl::ModalScope scope(&dialog);
        int r = dialog.exec();
        return r == QDialog::Rejected ? mrCancel : r;
    };
    if (g_handler)
        return g_handler->modal(&dialog, kind, run);
    return run();
}

} // namespace kv
