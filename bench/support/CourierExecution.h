#pragma once

// The execution of a shop transfer with its courier details as the sender does it: "执行" pressed,
// the date dialog answered with today, the courier details with a pick-up and a manual number. Shared
// by the transfer and allocation execution benchmarks.

#include <functional>

#include <QList>
#include <QString>

#include "kv/testsupport/CallLog.h"

namespace kv {
class Form;
}
namespace kvtest {
class ClientSession;
}

namespace kvbench {

struct CourierExecution {
    double spanMs = 0;                              // from the courier OK to the window drawn again
    QList<kvtest::LoggedCall> calls;                // the calls the OK made, as the server logged them
    int serverMs(const QStringList& methods) const; // their server's own time, those methods only
};

// Presses the window's ToolButton3 and answers its dialogs; drawn runs after the event pass, before
// the clock stops (the window's own repaint).
CourierExecution executeWithCourier(kvtest::ClientSession& session, kv::Form* form,
                                    const std::function<void()>& drawn = {});

} // namespace kvbench
