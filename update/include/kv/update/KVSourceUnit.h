#pragma once

#include <QString>
#include <QtGlobal>

#include "kv/remote/RemoteValue.h"

namespace kvupd {

quint32 IdleMilliseconds(); // since the operator's last input
bool NetworkConnected();

// Reconnects DMServer's socket while the network is up (else says so and returns); a failure closes it
// and raises "远程服务器连接错误！".
void ReconnectUpdateServer();

// " 1分钟 0秒钟", "1小时 1分钟 1秒钟", "59秒钟".
QString FormatDuration(quint32 seconds);

// The first adapter's address as 12 lower-case hex digits; empty when there is none.
QString GetMACAddress(int index);

// The update server's two calls through DMServer's socket. A failure reconnects and raises
// "远程服务器连接错误！".
bool CallCheckUpdateStatus(const QString& Version, const QString& CustomerID, const QString& SoftTypeCode);
// Sets UpdateListURL and InfoNumber from the server's by-reference answers.
void CallGetVInfo(const QString& Version, const QString& CustomerID, const QString& SoftTypeCode, const QString& MAC,
                  kv::RemoteValue& UpdateListURL, kv::RemoteValue& InfoNumber);

} // namespace kvupd
