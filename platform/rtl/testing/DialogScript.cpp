/*
 * Answers message boxes, modals and file dialogs from queues a test fills beforehand. Constructing
 * a DialogScript installs it as the dialog handler and destroying it puts the previous handler
 * back, so nested scripts must end in reverse order. A dialog that arrives uses up an entry of its
 * queue, gets the blanket message answer, or is reported as unexpected; in each case it is logged
 * in the shown list. Entries left over are reported at destruction. The helpers at the end find
 * components by name to click, fill or read them, so a drive function can use them while its modal
 * runs.
 */
#include "kv/rtltest/DialogScript.h"

#include <deque>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include "kv/rtlcore/Components.h"

namespace kv {
namespace {

// An empty textContains accepts a box with any text.
struct MessageEntry {
    ModalResult answer;
    QString textContains;
};

// With a drive function the result comes from the modal loop and the result field is ignored.
struct ModalEntry {
    QString name;
    std::function<void(QWidget*)> drive; // empty: answer without showing
    ModalResult result = mrNone;
};

QString quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

QString describe(const MessageRequest& r)
{
    return QStringLiteral("message box [%1] caption %2 text %3")
        .arg(QLatin1String(messageKindName(r.kind)), quoted(r.caption), quoted(r.text));
}

QString describe(QWidget* dialog, DialogKind kind)
{
    return QStringLiteral("%1 of class %2 (name %3) caption %4")
        .arg(kind == DialogKind::PrintPreview ? QStringLiteral("print preview") : QStringLiteral("modal"),
             dialogClassName(dialog), quoted(dialog->objectName()), quoted(dialog->windowTitle()));
}

// An unnamed dialog matches by class alone. Without the isEmpty test, an entry with an empty name
// would match every unnamed dialog.
bool matches(const QString& name, QWidget* dialog)
{
    return name.compare(dialogClassName(dialog), Qt::CaseInsensitive) == 0
           || (!dialog->objectName().isEmpty() && name.compare(dialog->objectName(), Qt::CaseInsensitive) == 0);
}

// ADD_FAILURE is non-fatal: the test is marked failed but goes on, so the dialog still gets its
// answer.
void defaultReporter(const QString& text) { ADD_FAILURE() << text.toStdString(); }

} // namespace

struct DialogScript::Private {
    DialogHandler* previous = nullptr;
    std::deque<MessageEntry> messages;
    std::deque<ModalEntry> modals;
    std::deque<QString> files;
    bool allowMessages = false;
    // mrNone stands for the default button of whichever box comes.
    ModalResult allowedAnswer = mrNone;
    int modalTimeout = 10000;
    bool requireAllUsed = true;
    QList<ShownDialog> shown;
    std::function<void(const QString&)> reporter = defaultReporter;

    void fail(const QString& text) { reporter(QStringLiteral("DialogScript: ") + text); }
};

DialogScript::DialogScript() : d(std::make_unique<Private>()) { d->previous = setDialogHandler(this); }

DialogScript::~DialogScript()
{
    // Done ahead of the early return, so the previous handler is back whether or not leftovers are
    // checked.
    setDialogHandler(d->previous);
    if (!d->requireAllUsed)
        return;
    // These reports go through the reporter, so whatever a custom one refers to must outlive the
    // script.
    for (const MessageEntry& m : d->messages)
        d->fail(QStringLiteral("no message box came for the scripted answer %1%2")
                    .arg(QLatin1String(modalResultName(m.answer)),
                         m.textContains.isEmpty() ? QString()
                                                  : QStringLiteral(" (text with %1)").arg(quoted(m.textContains))));
    for (const ModalEntry& m : d->modals)
        d->fail(QStringLiteral("no modal of class %1 came for the script").arg(m.name));
    for (const QString& f : d->files)
        d->fail(QStringLiteral("no file dialog came for the scripted answer %1").arg(quoted(f)));
}

DialogScript& DialogScript::answer(ModalResult answer, const QString& textContains)
{
    d->messages.push_back({answer, textContains});
    return *this;
}

DialogScript& DialogScript::allowMessages(ModalResult answer)
{
    // Scripted answers are still used first; this one serves boxes that come once the queue is
    // empty, and it never counts as unused.
    d->allowMessages = true;
    d->allowedAnswer = answer;
    return *this;
}

DialogScript& DialogScript::onModal(const QString& name, std::function<void(QWidget*)> drive)
{
    // An entry without a drive function means "answer without showing", so a missing one is
    // replaced by one that does nothing and the modal really runs.
    if (!drive)
        drive = [](QWidget*) {};
    d->modals.push_back({name, std::move(drive), mrNone});
    return *this;
}

DialogScript& DialogScript::answerModal(const QString& name, ModalResult result)
{
    d->modals.push_back({name, {}, result});
    return *this;
}

DialogScript& DialogScript::answerFile(const QString& path)
{
    // An empty path scripts a cancelled dialog.
    d->files.push_back(path);
    return *this;
}

DialogScript& DialogScript::setModalTimeout(int milliseconds)
{
    d->modalTimeout = milliseconds;
    return *this;
}

DialogScript& DialogScript::setRequireAllUsed(bool on)
{
    d->requireAllUsed = on;
    return *this;
}

const QList<ShownDialog>& DialogScript::shown() const { return d->shown; }

QStringList DialogScript::texts() const
{
    QStringList result;
    for (const ShownDialog& s : std::as_const(d->shown))
        if (s.kind == DialogKind::Message)
            result.append(s.text);
    return result;
}

QString DialogScript::lastText() const
{
    const QStringList t = texts();
    return t.isEmpty() ? QString() : t.last();
}

qsizetype DialogScript::unusedCount() const
{
    return qsizetype(d->messages.size()) + qsizetype(d->modals.size()) + qsizetype(d->files.size());
}

void DialogScript::setFailureReporter(std::function<void(const QString&)> reporter)
{
    // An empty function restores the default, because calling an empty std::function would throw.
    d->reporter = reporter ? std::move(reporter) : std::function<void(const QString&)>(defaultReporter);
}

ModalResult DialogScript::message(const MessageRequest& request)
{
    ShownDialog record;
    record.kind = DialogKind::Message;
    record.messageKind = request.kind;
    record.className = QStringLiteral("Message");
    record.caption = request.caption;
    record.text = request.text;
    record.defaultButton = request.defaultButton;
    const QList<ModalResult> buttons = messageButtonList(request.buttons);
    // Boxes take the answers strictly in order. A box that does not fit its entry is reported, yet
    // uses the entry up and gets its answer, so later entries keep their places.
    if (!d->messages.empty()) {
        MessageEntry entry = d->messages.front();
        d->messages.pop_front();
        if (!entry.textContains.isEmpty() && !request.text.contains(entry.textContains))
            d->fail(QStringLiteral("%1 came where the script expected a text with %2")
                        .arg(describe(request), quoted(entry.textContains)));
        if (!buttons.contains(entry.answer))
            d->fail(QStringLiteral("%1 has no button %2")
                        .arg(describe(request), QLatin1String(modalResultName(entry.answer))));
        record.answer = entry.answer;
    } else if (d->allowMessages) {
        // After allowMessages(mrNone), a box whose default button is mrNo is answered mrNo.
        record.answer = d->allowedAnswer == mrNone ? request.defaultButton : d->allowedAnswer;
    } else {
        // Some answer must be returned even for an unexpected box, so it gets the one Escape would
        // give.
        record.answer = messageEscapeAnswer(request.buttons);
        record.expected = false;
        d->fail(QStringLiteral("unexpected %1").arg(describe(request)));
    }
    d->shown.append(record);
    return record.answer;
}

QString DialogScript::file(const FileRequest& request)
{
    ShownDialog record;
    record.kind = request.kind;
    record.className = QLatin1String(dialogKindName(request.kind));
    record.caption = request.caption;
    record.filter = request.filter;
    if (d->files.empty()) {
        record.expected = false;
        d->fail(
            QStringLiteral("unexpected file dialog [%1] caption %2 folder %3")
                .arg(QLatin1String(dialogKindName(request.kind)), quoted(request.caption), quoted(request.directory)));
    } else {
        record.text = d->files.front();
        d->files.pop_front();
        record.answer = record.text.isEmpty() ? mrCancel : mrOk;
    }
    d->shown.append(record);
    return record.text;
}

ModalResult DialogScript::modal(QWidget* dialog, DialogKind kind, const std::function<ModalResult()>& run)
{
    ShownDialog record;
    record.kind = kind;
    record.className = dialogClassName(dialog);
    record.caption = dialog->windowTitle();
    // Unlike message answers, modals are searched through the whole queue, so they may come in
    // another order than scripted. Entries matching the same dialog are used in the order added.
    auto it =
        std::find_if(d->modals.begin(), d->modals.end(), [&](const ModalEntry& e) { return matches(e.name, dialog); });
    // run() is not called here, so the unexpected dialog never shows and cannot block the test.
    if (it == d->modals.end()) {
        record.expected = false;
        record.answer = mrCancel;
        d->shown.append(record);
        d->fail(QStringLiteral("unexpected %1").arg(describe(dialog, kind)));
        return mrCancel;
    }
    // Taken out before the loop runs: a modal opened meanwhile searches the same queue and must
    // not find this entry again.
    ModalEntry entry = std::move(*it);
    d->modals.erase(it);
    // An index, not a reference, because dialogs opened during run() append to the list and may
    // move its elements. If this record is 2 and the drive function brings up a message box as 3,
    // the result still lands in 2.
    qsizetype index = d->shown.size();
    d->shown.append(record);
    if (!entry.drive) {
        d->shown[index].answer = entry.result;
        return entry.result;
    }

    // The dialog may be deleted while its loop runs. The QPointer then turns null, and the
    // description is built now so that later reports need not touch the dialog.
    QPointer<QWidget> target(dialog);
    QString description = describe(dialog, kind);
    Private* p = d.get();
    // The drive function runs once the modal loop is running.
    QTimer::singleShot(0, dialog, [p, target, drive = entry.drive, description] {
        if (!target)
            return;
        // An exception must not pass through Qt's event loop, so it becomes a reported failure.
        // The modal stays open until something else ends it or the watchdog does.
        try {
            drive(target);
        } catch (const std::exception& e) {
            p->fail(QStringLiteral("the drive function of %1 raised: %2")
                        .arg(description, QString::fromLocal8Bit(e.what())));
        } catch (...) {
            p->fail(QStringLiteral("the drive function of %1 raised").arg(description));
        }
    });
    // The slot captures locals by reference, so this timer must remain a local that dies with the
    // call.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        // A dialog that is gone or no longer running modally needs no ending and is no failure.
        if (!target || !runningModals().contains(target.data()))
            return;
        timedOut = true;
        p->fail(QStringLiteral("%1 still open after %2 s").arg(description, QString::number(p->modalTimeout / 1000.0)));
        // endModal skips the close query, so a form that refuses to close cannot hang the test.
        endModal(target, mrCancel);
    });
    // Started before run(), which returns only when the modal has ended. Time spent in dialogs
    // nested inside this one counts too.
    watchdog.start(d->modalTimeout);
    ModalResult result = run();
    watchdog.stop();
    d->shown[index].answer = result;
    (void)timedOut;
    return result;
}

// ---- helpers ----

QWidget* widgetByName(QWidget* root, QStringView name)
{
    // A miss is recorded as a failure here, so callers just stop on null without reporting it
    // again.
    QWidget* w = findChildByName<QWidget>(root, name);
    if (!w)
        ADD_FAILURE() << "no component " << name.toString().toStdString() << " in "
                      << (root ? dialogClassName(root).toStdString() : std::string("(null)"));
    return w;
}

void clickButton(QWidget* root, QStringView name)
{
    QWidget* w = widgetByName(root, name);
    if (!w)
        return;
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (!button) {
        ADD_FAILURE() << "component " << name.toString().toStdString() << " is a " << dialogClassName(w).toStdString()
                      << ", not a button";
        return;
    }
    // click() does nothing on a disabled button, so without this check the test would go on as if
    // it had been pressed.
    if (!button->isEnabled()) {
        ADD_FAILURE() << "button " << name.toString().toStdString() << " is disabled";
        return;
    }
    // The clicked handlers run inside this call; if one opens a modal, click() returns only after
    // that modal has ended.
    button->click();
}

void setEditText(QWidget* root, QStringView name, const QString& text)
{
    QWidget* w = widgetByName(root, name);
    if (!w)
        return;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        e->setPlainText(text);
    } else if (auto* e = qobject_cast<QTextEdit*>(w)) {
        e->setPlainText(text);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable()) {
            c->setEditText(text);
        } else {
            // A fixed list can only select an existing item; findText answers -1 when there is
            // none, and the selection then stays as it was.
            int i = c->findText(text);
            if (i < 0)
                ADD_FAILURE() << "combo box " << name.toString().toStdString() << " has no item " << text.toStdString();
            else
                c->setCurrentIndex(i);
        }
    } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
        // The text goes into the spin box's inner line edit, and interpretText() then makes the
        // box parse it into its value.
        if (QLineEdit* e = s->findChild<QLineEdit*>())
            e->setText(text);
        s->interpretText();
    } else {
        ADD_FAILURE() << "component " << name.toString().toStdString() << " is a " << dialogClassName(w).toStdString()
                      << ", not an edit";
    }
}

QString editText(QWidget* root, QStringView name)
{
    QWidget* w = widgetByName(root, name);
    // qobject_cast of null gives null, so a missing component falls through every branch to the
    // empty result.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        return e->toPlainText();
    if (auto* e = qobject_cast<QTextEdit*>(w))
        return e->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    // This is the displayed text, including any prefix or suffix.
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        return s->text();
    if (w)
        ADD_FAILURE() << "component " << name.toString().toStdString() << " is not an edit";
    return {};
}

} // namespace kv
