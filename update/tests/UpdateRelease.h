#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace updtest {

struct ReleaseFile {
    QString path; // in the list, "\" between folders
    QByteArray bytes;
};

// A release on the update host's folder: its files under <hostFolder>/<name>/ and the list
// <name>.inf, which names them at baseUrl, with [SHA256] of each (RTKV_Update.inf with the version
// comes first). wrongDigest: a path whose digest is listed wrong. Answers the list's path on the host.
QString writeRelease(const QString& hostFolder, const QString& name, int version, const QList<ReleaseFile>& files,
                     const QString& baseUrl, const QString& wrongDigest = {});

QString sha256(const QByteArray& bytes);

} // namespace updtest
