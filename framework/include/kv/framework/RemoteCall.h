#pragma once

#include <QString>

#include "kv/remote/Protocol.h"
#include "kv/remote/RemoteValue.h"

// The call behind every wrapper of GlobalUnit, by failure kind: the network and connection tests,
// the call by name on the data module's connection, the conversion of the answer and one pass of
// the event loop. A conversion that fails counts as a failed call. See GlobalUnit.h for what
// each kind raises.
using kv::CallFailure;

bool CallServerBoolean(CallFailure kind, const QString& method, const kv::RemoteArgs& args);
QString CallServerText(CallFailure kind, const QString& method, const kv::RemoteArgs& args);
QByteArray CallServerBytes(CallFailure kind, const QString& method, const kv::RemoteArgs& args);
