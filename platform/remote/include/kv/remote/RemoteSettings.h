#pragma once

#include <QString>

namespace kv {

// Transport settings of Config.ini [Remote] in the program folder, in seconds:
//   ConnectTimeout (default 10), CallTimeout (default 1800: analyses run long).
// 0 means no limit; a missing, negative or non-numeric value gives the default.
struct RemoteTimeouts {
    int connectMs = 10'000;
    int callMs = 1'800'000;
};

RemoteTimeouts remoteTimeouts(); // from the program folder's Config.ini, read at each call
RemoteTimeouts readRemoteTimeouts(const QString& iniPath);

} // namespace kv
