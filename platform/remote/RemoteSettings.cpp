/*
 * Reads the two transport timeouts from the ini file as seconds and returns them in milliseconds.
 */
#include "kv/remote/RemoteSettings.h"

#include "kv/rtlcore/IniFile.h"
#include "kv/rtlcore/ProgramDir.h"

namespace kv {

RemoteTimeouts readRemoteTimeouts(const QString& path)
{
    RemoteTimeouts t;
    const IniFile ini(path);
    auto seconds = [&](const char* key, int fallbackMs) {
        const int v = ini.readInteger(QStringLiteral("Remote"), QLatin1String(key), -1);
        if (v < 0)
            return fallbackMs;
        // Past 2,000,000 seconds the result is held at 2,000,000,000 ms, which still fits an int;
        // 30 gives 30,000.
        return v > 2'000'000 ? 2'000'000'000 : v * 1000;
    };
    t.connectMs = seconds("ConnectTimeout", t.connectMs);
    t.callMs = seconds("CallTimeout", t.callMs);
    return t;
}

RemoteTimeouts remoteTimeouts() { return readRemoteTimeouts(programFile(u"Config.ini")); }

} // namespace kv
