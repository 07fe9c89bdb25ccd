#pragma once

#include <QString>

namespace kv {

// Transport settings of Config.ini [Remote] in the program folder, in seconds:
//   ConnectTimeout (default 10), CallTimeout (default 1800: analyses run long).
// 0 means no limit. Read once per process.
struct RemoteTimeouts {
    int connectMs = 10'000;
    int callMs = 1'800'000;
};

RemoteTimeouts remoteTimeouts();
RemoteTimeouts readRemoteTimeouts(const QString& iniPath); // defaults where the file or a key is missing

} // namespace kv
