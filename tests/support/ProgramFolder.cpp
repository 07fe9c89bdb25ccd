/*
 * Makes a temporary program folder and writes the files a client reads from it: data.ini for the
 * update server and Data.dat for the account sets. Paths are relative to the folder, which
 * QTemporaryDir removes together with the object.
 */
#include "kv/testsupport/ProgramFolder.h"

#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace kvtest {

struct ProgramFolder::Private {
    QTemporaryDir dir{QDir::temp().filePath(QStringLiteral("kv-program-XXXXXX"))};
};

ProgramFolder::ProgramFolder() : d(std::make_unique<Private>())
{
    if (!d->dir.isValid())
        throw std::runtime_error("cannot make a temporary program folder");
}

// Defaulted here, where Private is complete, because unique_ptr needs the full type to delete it.
ProgramFolder::~ProgramFolder() = default;

QString ProgramFolder::path() const { return d->dir.path(); }

QString ProgramFolder::filePath(const QString& name) const { return d->dir.filePath(name); }

void ProgramFolder::writeFile(const QString& name, const QByteArray& bytes)
{
    const QString target = filePath(name);
    // The name may contain subfolders; they are created on the way.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile f(target);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error(("cannot write " + target).toStdString());
}

void ProgramFolder::writeDataIni(const QString& updateServer, int updatePort, const QString& serverGuid,
                                 const QString& serverName)
{
    // The arg() call with two strings fills both places at once, so a percent sign in the server
    // name is not taken for a placeholder.
    QString ini =
        QStringLiteral("[connect]\r\nserver=%1\r\nport=%2\r\n").arg(updateServer, QString::number(updatePort));
    // The optional lines must come before [SoftType], or they would belong to that section.
    if (!serverGuid.isEmpty())
        ini += QStringLiteral("ServerGUID=%1\r\n").arg(serverGuid);
    if (!serverName.isEmpty())
        ini += QStringLiteral("ServerName=%1\r\n").arg(serverName);
    ini += QStringLiteral("[SoftType]\r\nCustomerID=0\r\nSoftTypeCode=0\r\n");
    // The file is written as Latin-1, so characters outside it do not survive.
    writeFile(QStringLiteral("data.ini"), ini.toLatin1());
}

} // namespace kvtest

namespace kvtest {

kv::AccountSet ProgramFolder::selectedAccountSet(const QString& serverAddress, int serverPort)
{
    kv::AccountSet a;
    a.servername = serverAddress;
    a.database = QStringLiteral("KV");
    a.ztName = QStringLiteral("测试帐套");
    a.ztState = QStringLiteral("选定");
    a.port = serverPort;
    return a;
}

void ProgramFolder::writeDataDat(const std::vector<kv::AccountSet>& sets)
{
    kv::saveDataDat(filePath(QStringLiteral("Data.dat")), sets);
}

void ProgramFolder::writeDataDat(const QString& serverAddress, int serverPort)
{
    writeDataDat({selectedAccountSet(serverAddress, serverPort)});
}

} // namespace kvtest
