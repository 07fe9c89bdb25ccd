#pragma once

#include <memory>

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "kv/rtl/ModalResult.h"

class QAbstractButton;

namespace kv {

enum class FormStyle { Normal, MdiChild, StayOnTop };

// What closing a form does (the close hook may change it): nothing, hide it, free it (deleteLater),
// or minimise it.
enum class CloseAction { None, Hide, Free, Minimize };

// The base of every window of the system. Components are created in code with the system's
// component names as objectName; the derived class's constructor is its creation handler (run
// what may raise there through kv::guard). Every hook below runs inside the handler wrapper.
//
// Closing (the close button, close(), a modal result): the close query decides whether the form
// may close; then the close hook may change the close action; the default is Hide, or Minimize
// for an MDI child, as in the system's original run-time library.
//
// A form is not closed or freed under a running call: while a Call of the form lasts, a close or a
// deferred delete waits and runs once the last call has ended and its handler has returned.
//
// An MDI-child form opens in the application's MDI host when shown (a top-level window when no
// host is registered).
//
// The show hook runs when the form shows itself and the hide hook when it hides itself: an MDI
// child whose window is minimised, restored or maximised stays shown, its hooks do not run.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    QString caption() const;
    void setCaption(const QString& caption);

    FormStyle formStyle() const;
    void setFormStyle(FormStyle style);

    // Shows the form as a modal window through the dialog seam and returns when it ends: when the
    // modal result becomes non-zero and the close query agrees, or the form is closed (mrCancel),
    // or the application terminates (mrCancel). Once the application has terminated it answers
    // mrCancel at once and shows nothing. Raises EInvalidOperation for a visible form or an MDI child.
    ModalResult showModal();
    bool isShownModal() const;

    ModalResult modalResult() const;
    void setModalResult(ModalResult result); // in a modal form a non-zero result ends it

    // A button that sets the form's modal result when clicked (the button's ModalResult).
    void setButtonModalResult(QAbstractButton* button, ModalResult result);

    // The host of an MDI child: nullptr for other forms or before the form was shown.
    bool isEmbedded() const;

    void release(); // frees the form once the current event is handled

    // Marks a call of the form for its lifetime: a handler that pumps messages.
    class Call {
    public:
        explicit Call(Form* form);
        ~Call();
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        QPointer<Form> m_form;
    };
    bool isCalling() const; // a call of the form runs

    // Every form that exists (hidden and MDI children too), in creation order: the screen's form
    // list. Main thread only.
    static QList<Form*> forms();

    void setVisible(bool visible) override;

signals:
    void shown();
    void closed(kv::CloseAction action);
    void activated();
    void deactivated();

protected:
    // Hooks (the system's OnShow, OnHide, OnCloseQuery, OnClose, OnActivate, OnDeactivate).
    virtual void doShow();
    virtual void doHide();
    virtual bool closeQuery(); // false keeps the form open
    virtual void doClose(CloseAction& action);
    virtual void doActivate();
    virtual void doDeactivate();
    // A posted window message (kv::postFormMessage); nothing by default.
    virtual void messageReceived(int message, qintptr wParam, qintptr lParam);

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend void endModal(QWidget*, ModalResult);
    friend class MdiAreaHost;
    bool runCloseQuery();
    CloseAction runClose(CloseAction action);
    void endModalLoop(ModalResult result, bool forced);
    void callEnded(); // a close or free that waited runs once no call is left
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kv
