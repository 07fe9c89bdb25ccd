#pragma once

#include <memory>

#include <QList>
#include <QString>

#include "kv/remote/RemoteServer.h"

namespace kvserver {
class CallLog;
}

namespace updsrv {

// The identities a client of the update server presents: the update server's own, and the
// application server's GUID with the update server's name (the client's default in data.ini).
QList<kv::RemoteIdentity> acceptedIdentities();

// Whether a text is dotted numbers ("1", "1.0.2").
bool isDottedVersion(const QString& text);

// Whether release is newer than installed: dotted parts compared as numbers, missing parts 0; an
// installed text that is not dotted numbers counts as 0, an empty release is never newer.
bool isNewer(const QString& release, const QString& installed);

// One connection to the update server: CheckUpdateStatus(version, CustomerID, SoftTypeCode) answers
// whether the configured release is newer than version; any other method is an error naming it.
class UpdateSession : public kv::RemoteSession {
public:
    UpdateSession(QString release, QString peer, std::shared_ptr<kvserver::CallLog> log);
    ~UpdateSession() override;

    kv::RemoteValue call(const QString& method, const kv::RemoteArgs& args) override;

private:
    QString m_release;
    QString m_peer;
    std::shared_ptr<kvserver::CallLog> m_log;
};

} // namespace updsrv
