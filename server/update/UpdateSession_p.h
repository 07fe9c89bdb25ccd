#pragma once

#include <atomic>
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

// One release a customer's software type gets: its version and its update list (a path under the
// file host's folder; empty: none).
struct Release {
    QString customerId;
    QString softTypeCode;
    QString version;
    QString list;
};

// The release file: one release a line, "CustomerID SoftTypeCode Version [list]" separated by blanks
// or tabs; empty lines and lines starting with "#" are skipped. Raises kv::Exception naming the line
// that does not parse (a version that is no dotted numbers, a list path that leaves the folder).
QList<Release> readReleaseFile(const QString& path);

// What the sessions share: the releases, where the file host serves, the run number GetVInfo counts.
struct UpdateSite {
    QList<Release> releases;
    QString filesFolder; // the file host's folder; empty: no host
    QString filesUrl;    // "http://ADDR:PORT/"
    std::atomic<int> runNumber{0};

    const Release* find(const QString& customerId, const QString& softTypeCode) const;
};

// One connection to the update server, its calls checked against the update protocol's table:
// CheckUpdateStatus(version, CustomerID, SoftTypeCode) answers whether the customer's release is newer
// than version; GetVInfo(version, CustomerID, SoftTypeCode, MAC, var list, var number) sets the list's
// address (its SHA-256 in the fragment "#sha256=") and a run number. Any other method is an error.
class UpdateSession : public kv::RemoteSession {
public:
    UpdateSession(std::shared_ptr<UpdateSite> site, QString peer, std::shared_ptr<kvserver::CallLog> log);
    ~UpdateSession() override;

    kv::RemoteValue call(const QString& method, const kv::RemoteArgs& args) override;

private:
    std::shared_ptr<UpdateSite> m_site;
    QString m_peer;
    std::shared_ptr<kvserver::CallLog> m_log;
};

} // namespace updsrv
