#pragma once

#include <memory>

#include <QByteArray>
#include <QString>

#include "kv/remote/Protocol.h"
#include "kv/remote/RemoteValue.h"

namespace kv {
class DataSet;
class RecordSet;
} // namespace kv

// The call behind every wrapper of GlobalUnit, by failure kind: the network and connection tests,
// the call by name on the data module's connection, the conversion of the answer and one pass of
// the event loop. A conversion that fails counts as a failed call. See GlobalUnit.h for what
// each kind raises.
using kv::CallFailure;

// By name, for methods outside the protocol table (the test servers' own). A method of the table
// called through these with another failure kind, other argument kinds or another answer kind
// than the table's stops the program: use callProtocolMethod.
bool callServerBoolean(CallFailure kind, const QString& method, const kv::RemoteArgs& args);
QString callServerText(CallFailure kind, const QString& method, const kv::RemoteArgs& args);
QByteArray callServerBytes(CallFailure kind, const QString& method, const kv::RemoteArgs& args);
// A record-set answer taken in parts and decoded as each arrives; a part that does not decode is a
// failed call.
kv::RecordSet callServerRecordSet(CallFailure kind, const QString& method, const kv::RemoteArgs& args);

// callServerRecordSet in two steps, so the caller can work while the server answers: the constructor
// makes the kind's checks and sends the call, take() waits for the answer and raises what the call
// would have raised (also what failed in the constructor). Taken at most once; a call not taken has
// its answer dropped.
class ServerRecordSetCall {
public:
    ServerRecordSetCall(CallFailure kind, const QString& method, const kv::RemoteArgs& args);
    ~ServerRecordSetCall();
    ServerRecordSetCall(const ServerRecordSetCall&) = delete;
    ServerRecordSetCall& operator=(const ServerRecordSetCall&) = delete;

    kv::RecordSet take();

private:
    struct State;
    std::unique_ptr<State> d;
};
// The data-packet answer becomes the set's whole data; filling the set is part of the call, so a set
// that cannot take the answer is a failed call too. The set is untouched when the call fails.
void callServerDataSet(CallFailure kind, kv::DataSet& set, const QString& method, const kv::RemoteArgs& args);

// A method of the protocol table: name, argument kinds, answer kind and failure kind all come from
// the table. A name that is not in the table, or arguments of other kinds (QString W, QByteArray D,
// qint32 I, qint16 S, float F), do not compile. Answers bool (B), QString (T) or the record-set
// stream (A); a data packet (P) goes into a data set through fillFromProtocolMethod.
template <kv::ProtocolMethodName Name, class... Args>
requires(kv::protocolCallFits<Name, Args...>("BTA")) auto callProtocolMethod(const Args&... args)
{
    const kv::ProtocolCall call = kv::protocolCall<Name>(args...);
    if constexpr (Name.method().answerKind == 'B')
        return callServerBoolean(call.method.failure, call.name, call.args);
    else if constexpr (Name.method().answerKind == 'T')
        return callServerText(call.method.failure, call.name, call.args);
    else
        return callServerBytes(call.method.failure, call.name, call.args);
}

template <kv::ProtocolMethodName Name, class... Args>
requires(kv::protocolCallFits<Name, Args...>("P")) void fillFromProtocolMethod(kv::DataSet& set, const Args&... args)
{
    const kv::ProtocolCall call = kv::protocolCall<Name>(args...);
    callServerDataSet(call.method.failure, set, call.name, call.args);
}
