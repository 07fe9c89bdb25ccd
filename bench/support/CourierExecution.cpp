/*
 * Times the courier step of an execution by scripting both dialogs ahead of the button press that
 * opens them. The clock starts inside the second dialog's handler, so the date dialog and the
 * filling of the fields stay outside the span, and the log index taken there separates the OK's
 * calls from earlier ones.
 */
#include "CourierExecution.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QToolButton>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"

#include "BenchSteps.h"

namespace kvbench {

int CourierExecution::serverMs(const QStringList& methods) const
{
    int ms = 0;
    for (const kvtest::LoggedCall& call : calls)
        if (methods.contains(call.method))
            ms += call.ms;
    return ms;
}

CourierExecution executeWithCourier(kvtest::ClientSession& session, kv::Form* form, const std::function<void()>& drawn)
{
    QElapsedTimer clock;
    qsizetype before = 0;
    session.dialogs().onModal(QStringLiteral("TSelectDateForm"), [](QWidget* dlg) { kv::clickButton(dlg, u"btnOk"); });
    session.dialogs().onModal(QStringLiteral("TMailInfo"), [&](QWidget* dlg) {
        kv::widgetByName<QComboBox>(dlg, u"cxComboBox1")->setCurrentText(QStringLiteral("自取"));
        kv::widgetByName<QLineEdit>(dlg, u"cxTextEdit11")->setText(QStringLiteral("00-0000001"));
        session.dialogs().answer(kv::mrYes, QStringLiteral("请确认所填信息是否准确无误"));
        before = kvtest::loggedCalls(session.server()).size();
        clock.start();
        kv::clickButton(dlg, u"btnOK");
    });
    // The dialogs open during this click, so both handlers have to be registered before it.
    kv::widgetByName<QToolButton>(form, u"ToolButton3")->click();
    QApplication::processEvents();
    if (drawn)
        drawn();
    CourierExecution run;
    // Read before the log is fetched, so that the fetch adds nothing to the span.
    run.spanMs = msSince(clock);
    run.calls = kvtest::loggedCalls(session.server()).mid(before);
    return run;
}

} // namespace kvbench
