#include "kv/update/KVSourceUnit.h"

#include "kv/os/Idle.h"
#include "kv/os/Network.h"
#include "kv/remote/Protocol.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/update/DMServerUnit.h"

namespace kvupd {

namespace {

const QString ConnectionError = QStringLiteral("远程服务器连接错误！");

// Calls a method of the update protocol's table, its arguments checked against the table's kinds.
kv::RemoteValue callUpdateServer(const kv::ProtocolMethod& method, kv::RemoteArgs& args)
{
    try {
        TDMServer* dm = dmServer();
        if (!dm)
            throw kv::ERemoteError(QStringLiteral("No DMServer"));
        for (size_t i = 0; i < args.size(); ++i)
            if (!kv::protocolArgFits(method.argKinds[i], args[i]))
                throw kv::ERemoteError(QStringLiteral("Argument %1 of %2 has the wrong kind").arg(i + 1));
        kv::RemoteValue answer = dm->Socket->invokeByRef(kv::protocolMethodName(method), args);
        kv::application().processMessages();
        return answer;
    } catch (...) {
        ReconnectUpdateServer();
        throw kv::ERemoteError(ConnectionError);
    }
}

} // namespace

quint32 IdleMilliseconds() { return kv::idleMilliseconds(); }

bool NetworkConnected() { return kv::networkInterfaceUp(); }

void ReconnectUpdateServer()
{
    TDMServer* dm = dmServer();
    if (!dm)
        return;
    if (!NetworkConnected()) {
        kv::messageBox(QStringLiteral("网络连接已断开,请检查网络配置！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    try {
        dm->connectSocket();
    } catch (...) {
        dm->Socket->close();
        throw kv::ERemoteError(ConnectionError);
    }
}

QString FormatDuration(quint32 s)
{
    const auto two = [](quint32 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char(' ')); };
    if (s >= 3600)
        return QString::number(s / 3600) + QStringLiteral("小时") + two(s % 3600 / 60) + QStringLiteral("分钟")
               + two(s % 60) + QStringLiteral("秒钟");
    if (s < 60)
        return QString::number(s) + QStringLiteral("秒钟");
    return two(s / 60) + QStringLiteral("分钟") + two(s % 60) + QStringLiteral("秒钟");
}

QString GetMACAddress(int index)
{
    Q_UNUSED(index); // one adapter is asked: the first
    return QString::fromLatin1(kv::firstAdapterAddress().toHex());
}

bool CallCheckUpdateStatus(const QString& Version, const QString& CustomerID, const QString& SoftTypeCode)
{
    static constexpr const kv::ProtocolMethod& method = kv::updateProtocolMethod("CheckUpdateStatus");
    kv::RemoteArgs args{kv::RemoteValue::fromText(Version), kv::RemoteValue::fromText(CustomerID),
                        kv::RemoteValue::fromText(SoftTypeCode)};
    const kv::RemoteValue answer = callUpdateServer(method, args);
    bool ok = false;
    const bool due = answer.toBoolean(&ok);
    if (!ok)
        throw kv::EConvertError(QStringLiteral("The answer of CheckUpdateStatus is no Boolean"));
    return due;
}

void CallGetVInfo(const QString& Version, const QString& CustomerID, const QString& SoftTypeCode, const QString& MAC,
                  kv::RemoteValue& UpdateListURL, kv::RemoteValue& InfoNumber)
{
    static constexpr const kv::ProtocolMethod& method = kv::updateProtocolMethod("GetVInfo");
    kv::RemoteArgs args{kv::RemoteValue::fromText(Version),
                        kv::RemoteValue::fromText(CustomerID),
                        kv::RemoteValue::fromText(SoftTypeCode),
                        kv::RemoteValue::fromText(MAC),
                        UpdateListURL,
                        InfoNumber};
    callUpdateServer(method, args);
    UpdateListURL = args[4];
    InfoNumber = args[5];
}

} // namespace kvupd
