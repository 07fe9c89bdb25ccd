/*
 * Names and stores ready-made SQLite databases under a digest of what they were made from.
 * templateDigest hashes the program, its libraries, the input files and the texts; templateFile
 * turns the digest into a path, and saveTemplate copies an open database there. A changed input
 * leads to another name rather than to an update of a stored file, so outdated files are cleared
 * out by age after a save.
 */
#include "kv/testsupport/DatabaseTemplates.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include <sqlite3.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace kvtest {

namespace {

// Templates made before the newest library of the build's bin/ name a program that is gone: no
// digest of this build can name them again.
void removeStaleTemplates(const QDir& folder)
{
    // Stays 0 when bin/ holds no library, and then no template counts as stale.
    qint64 newest = 0;
    const QDir bin(folder.filePath(QStringLiteral("../bin")));
    for (const QFileInfo& library : bin.entryInfoList({QStringLiteral("*.so")}, QDir::Files))
        newest = std::max(newest, library.lastModified().toMSecsSinceEpoch());
    for (const QFileInfo& stale : folder.entryInfoList({QStringLiteral("*.db")}, QDir::Files))
        if (stale.lastModified().toMSecsSinceEpoch() < newest)
            QFile::remove(stale.filePath());
}

} // namespace

QString templateDigest(const QString& program, const QStringList& folders, const QStringList& texts)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // Programs and libraries count by name, size and time, without reading their contents, so a
    // rebuild changes the digest even if the bytes come out the same.
    const auto stamp = [&](const QFileInfo& file) {
        hash.addData(QStringLiteral("%1 %2 %3\n")
                         .arg(file.fileName())
                         .arg(file.size())
                         .arg(file.lastModified().toMSecsSinceEpoch())
                         .toUtf8());
    };
    const QFileInfo programFile(program);
    stamp(programFile);
    for (const QFileInfo& library : programFile.dir().entryInfoList({QStringLiteral("*.so")}, QDir::Files, QDir::Name))
        stamp(library);
    for (const QString& folder : folders) {
        // The zero byte marks where a text ends; without it "ab", "c" and "a", "bc" would hash
        // alike.
        hash.addData(QFileInfo(folder).absoluteFilePath().toUtf8() + '\0');
        QStringList files;
        for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            files << it.next();
        // The iterator promises no order, and the digest depends on it.
        files.sort();
        for (const QString& path : files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("cannot read " + path.toStdString());
            hash.addData(path.toUtf8() + '\0');
            // Input files count by path and content, so a new time stamp alone keeps the digest.
            hash.addData(&file);
        }
    }
    for (const QString& text : texts)
        hash.addData(text.toUtf8() + '\0');
    return QString::fromLatin1(hash.result().toHex());
}

QString templateFile(const QString& binFolder, const QString& digest)
{
    return QDir(binFolder).filePath(QStringLiteral("../test-templates/%1.db").arg(digest));
}

void saveTemplate(sqlite3* db, const QString& file)
{
    if (!QDir().mkpath(QFileInfo(file).path()))
        throw std::runtime_error("cannot make the folder of " + file.toStdString());
    // The process id gives parallel test programs a part file each. The rename then puts the
    // finished file in place in one step, so a reader does not meet a half-written template.
    const QString part = QStringLiteral("%1.%2.part").arg(file).arg(QCoreApplication::applicationPid());
    sqlite3* to = nullptr;
    int rc = sqlite3_open(part.toUtf8().constData(), &to);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(to, "main", db, "main");
        // -1 copies all pages in one step. A complete copy ends with SQLITE_DONE, not SQLITE_OK,
        // which is why DONE is tested below.
        rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(to);
        sqlite3_backup_finish(backup);
    }
    // Closed even after a failed open, which can still leave a handle, and before the rename.
    sqlite3_close(to);
    if (rc != SQLITE_DONE || std::rename(part.toUtf8().constData(), file.toUtf8().constData()) != 0) {
        QFile::remove(part);
        throw std::runtime_error("cannot write the database template " + file.toStdString() + ": "
                                 + sqlite3_errstr(rc));
    }
    removeStaleTemplates(QFileInfo(file).dir());
}

} // namespace kvtest
