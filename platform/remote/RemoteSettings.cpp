#include "RemoteSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace kv {

RemoteTimeouts readRemoteTimeouts(const QString& path)
{
    RemoteTimeouts t;
    // TODO: read through the rtl-core ini file once it lands (GBK on disk, keys without regard to case).
    if (!QFileInfo::exists(path))
        return t;
    QSettings ini(path, QSettings::IniFormat);
    auto seconds = [&](const char* key, int fallbackMs) {
        bool ok = false;
        const int v = ini.value(QStringLiteral("Remote/%1").arg(QLatin1String(key))).toInt(&ok);
        if (!ok || v < 0)
            return fallbackMs;
        return v > 2'000'000 ? 2'000'000'000 : v * 1000;
    };
    t.connectMs = seconds("ConnectTimeout", t.connectMs);
    t.callMs = seconds("CallTimeout", t.callMs);
    return t;
}

RemoteTimeouts remoteTimeouts()
{
    static const RemoteTimeouts t = QCoreApplication::instance()
        ? readRemoteTimeouts(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Config.ini")))
        : RemoteTimeouts{};
    return t;
}

} // namespace kv
