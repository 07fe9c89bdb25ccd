/*
 * Writes a release the way the update host serves it: the files in a folder named after the
 * release and, beside that folder, a list giving each path its address and SHA-256. A file or list
 * that cannot be written in full raises std::runtime_error.
 */
#include "UpdateRelease.h"

#include <stdexcept>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace updtest {

QString sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString writeRelease(const QString& hostFolder, const QString& name, int version, const QList<ReleaseFile>& files,
                     const QString& baseUrl, const QString& wrongDigest)
{
    QList<ReleaseFile> all{
        {QStringLiteral("RTKV_Update.inf"), QStringLiteral("[version]\r\nversion=%1\r\n").arg(version).toLatin1()}};
    all += files;
    // The two sections grow side by side in one loop and are joined at the end, [Files] before
    // [SHA256].
    QString list = QStringLiteral("[Version]\r\nPattern=1\r\nVersion=%1\r\n[Files]\r\n").arg(version);
    QString digests = QStringLiteral("[SHA256]\r\n");
    for (const ReleaseFile& f : all) {
        // The list keeps "\" in its paths while the address and the hosted file use "/":
        // "Image\new\banner.txt" of release "rel" is hosted as "rel/Image/new/banner.txt".
        const QString hosted = name + u'/' + QString(f.path).replace(u'\\', u'/');
        list += f.path + u'=' + baseUrl + hosted + QStringLiteral("\r\n");
        // wrongDigest has to be spelled as in the list. Its entry gets the digest of other bytes,
        // well formed but not matching.
        digests += f.path + u'=' + (f.path == wrongDigest ? sha256("other") : sha256(f.bytes)) + QStringLiteral("\r\n");
        const QString target = QDir(hostFolder).filePath(hosted);
        // A path that leaves the folder is listed, never written.
        if (!hosted.contains(QStringLiteral("..")) && !f.path.startsWith(u'/')) {
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile out(target);
            if (!out.open(QIODevice::WriteOnly) || out.write(f.bytes) != f.bytes.size())
                throw std::runtime_error("cannot write a release file");
        }
    }
    const QString listPath = name + QStringLiteral(".inf");
    QFile out(QDir(hostFolder).filePath(listPath));
    const QByteArray bytes = (list + digests).toUtf8();
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the list");
    return listPath;
}

} // namespace updtest
