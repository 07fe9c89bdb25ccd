#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QString>
#include <QStringList>

#include "kv/rtl/DialogSeam.h"

class QWidget;

namespace kv {

// What the seam was asked to show, in order.
struct ShownDialog {
    DialogKind kind = DialogKind::Message;
    MessageKind messageKind = MessageKind::Plain; // message boxes
    QString className;                            // modal forms and dialogs
    QString caption;
    QString text;   // message boxes: the text; file dialogs: the path answered
    QString filter; // file dialogs: the filter offered
    ModalResult answer = mrNone;
    ModalResult defaultButton = mrNone; // message boxes: the button Enter answers
    bool expected = true;               // false: nothing in the script was waiting for it
};

// A test's script for the dialog seam (GoogleTest). While it lives it answers every message box,
// modal form, file dialog and print preview of the process; the script it replaced comes back
// when it is destroyed. Anything that no script entry expects fails the test with its kind,
// class, caption and text (and is answered with Cancel, No or OK, or an empty file name); so does
// a modal still open 10 seconds after it started; and so does, when the script is destroyed, an
// entry nothing used.
//
//   kv::DialogScript script;
//   script.answer(kv::mrYes, u"是否继续");                      // the next box, checked by text
//   script.onModal("TFrmMonthEndPass", [](QWidget* dlg) {     // drive the next modal of that class
//       kv::setEditText(dlg, u"Edit1", "RKW708142");
//       kv::clickButton(dlg, u"btnOk");
//   });
//   ... run the code under test ...
//   EXPECT_EQ(script.texts(), QStringList{...});
class DialogScript : public DialogHandler {
public:
    DialogScript();
    ~DialogScript() override;
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    // The next message box is answered with answer; with textContains its text must contain that.
    DialogScript& answer(ModalResult answer, const QString& textContains = {});
    // Message boxes that no answer() is left for are allowed from now on and answered with answer
    // (mrNone: the box's first button) instead of failing the test.
    DialogScript& allowMessages(ModalResult answer = mrNone);

    // The next modal form or dialog whose class name (or objectName) is name, letter case ignored,
    // runs; drive is called once it shows and sets fields and clicks its buttons (by component
    // name) so that it ends.
    DialogScript& onModal(const QString& name, std::function<void(QWidget*)> drive);
    // The next modal of that class is not shown; it answers result.
    DialogScript& answerModal(const QString& name, ModalResult result);

    // The next file dialog answers path (empty: cancelled).
    DialogScript& answerFile(const QString& path);

    // How long a scripted modal may stay open (10 s unless set).
    DialogScript& setModalTimeout(int milliseconds);
    // Entries left unused when the script is destroyed fail the test unless this is off.
    DialogScript& setRequireAllUsed(bool on);

    const QList<ShownDialog>& shown() const;
    QStringList texts() const; // the texts of the message boxes, in order
    QString lastText() const;
    qsizetype unusedCount() const;

    // Where failures go: ADD_FAILURE unless replaced.
    void setFailureReporter(std::function<void(const QString&)> reporter);

    ModalResult message(const MessageRequest& request) override;
    QString file(const FileRequest& request) override;
    ModalResult modal(QWidget* dialog, DialogKind kind, const std::function<ModalResult()>& run) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Helpers for drive functions and form tests. A component that is missing (or of another kind)
// fails the test and the helper does nothing.
QWidget* widgetByName(QWidget* root, QStringView name);
template <typename T>
T* widgetByName(QWidget* root, QStringView name)
{
    return qobject_cast<T*>(widgetByName(root, name));
}
void clickButton(QWidget* root, QStringView name);
// Line edits, text edits, combo boxes (editable: the text; else the item with that text) and spin boxes.
void setEditText(QWidget* root, QStringView name, const QString& text);
QString editText(QWidget* root, QStringView name);

} // namespace kv
