// The core's own remote methods: reading SQL answers as record sets.
#include "kv/appcore/DataMethods.h"

#include <mutex>

#include <QtGlobal>

#include "kv/appcore/MethodRegistry.h"
#include "kv/appcore/RecordSetAnswer.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace appsrv {

namespace {

// SQL text, two unused texts, and a text run after the answer is built (at one call site it drops a
// work table); its failure does not spoil the answer already made. A caller that takes the answer in
// parts gets them as the statement steps; the answer is the last part.
kv::RemoteValue getDataFromSrvRdt(MethodCall& call)
{
    RecordSetAnswer answer(call.sendPart);
    call.session.run(call.text(0).toStdString(), &answer);
    const QString extra = call.text(3);
    if (!extra.trimmed().isEmpty()) {
        try {
            call.session.run(extra.toStdString());
        } catch (const std::exception& e) {
            qWarning("%s: GetDataFromSrvRdt: the text after the answer failed: %s", qPrintable(call.peer), e.what());
        }
    }
    return kv::RemoteValue::fromRecordSet(answer.stream());
}

} // namespace

// Static objects in a static library are dropped by the linker unless something refers to them,
// so the core registers its methods when the first session starts.
void registerCoreMethods()
{
    static std::once_flag once;
    std::call_once(once, [] { registerMethod("GetDataFromSrvRdt", getDataFromSrvRdt); });
}

} // namespace appsrv
