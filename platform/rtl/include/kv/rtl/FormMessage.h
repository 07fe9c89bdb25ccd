#pragma once

#include <QEvent>
#include <QString>

namespace kv {

class Form;

// The first message number of a program's own (the system's WM_USER).
constexpr int UserMessage = 0x0400;

// A window message posted to a form: its number and two parameters. The form receives it in
// Form::messageReceived when the event loop delivers it.
class FormMessageEvent : public QEvent {
public:
    FormMessageEvent(int message, qintptr wParam, qintptr lParam);

    static QEvent::Type eventType();

    int message() const { return m_message; }
    qintptr wParam() const { return m_wParam; }
    qintptr lParam() const { return m_lParam; }

private:
    int m_message;
    qintptr m_wParam;
    qintptr m_lParam;
};

// Posts the message to the form (delivered later, on the main thread).
void postFormMessage(Form* form, int message, qintptr wParam, qintptr lParam);

// Posts the message to every open MDI child of the application's host whose class name is
// className; answers how many it was posted to.
int postMdiChildrenMessage(const QString& className, int message, qintptr wParam, qintptr lParam);

} // namespace kv
