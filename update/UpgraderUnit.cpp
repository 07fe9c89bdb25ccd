#include "kv/update/UpgraderUnit.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QThread>
#include <QUrl>

#include "kv/os/Download.h"
#include "kv/os/Idle.h"
#include "kv/os/Process.h"
#include "kv/os/Program.h"
#include "kv/rtl/Application.h"
#include "kv/rtlcore/IniFile.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/updatecommon/CommonUnit.h"
#include "kv/updatecommon/Sha256.h"

// The upgrader program is a resource of this library.
static void initUpgraderResource() { Q_INIT_RESOURCE(upgrader); }

namespace kvupd {

namespace {

TUpgrader::StartUpgrader g_start;
TUpgrader::RemoveFile g_remove;

bool removeFile(const QString& file) { return g_remove ? g_remove(file) : QFile::remove(file); }

const QString DigestMark = QStringLiteral("#sha256=");
// An update list is a short ini file: a download that grows past this is no list.
constexpr qint64 MaxListBytes = qint64(1) * 1024 * 1024;

// The address without its digest fragment, and the digest (empty when it has none of 64 hex digits).
std::pair<QString, QString> splitDigest(const QString& address)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{64}$"));
    const qsizetype at = address.lastIndexOf(DigestMark);
    if (at < 0)
        return {address, QString()};
    const QString digest = address.mid(at + DigestMark.size());
    return {address.left(at), hex.match(digest).hasMatch() ? digest.toLower() : QString()};
}

QByteArray readAddress(const QString& address)
{
    if (QFileInfo(address).isFile()) {
        QFile f(address);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryFile tmp;
    if (!tmp.open())
        return {};
    tmp.close();
    // Stopped past the size the host told, or past any list's.
    if (!kv::downloadToFile(QUrl(address), tmp.fileName(), [](QByteArrayView, qint64 done, qint64 total) {
             return done <= MaxListBytes && (total <= 0 || done <= total);
         }).isEmpty())
        return {};
    QFile f(tmp.fileName());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

QString placeablePath(const QString& path)
{
    QString p = path.trimmed();
    p.replace(u'\\', u'/');
    if (p.isEmpty() || p.startsWith(u'/') || p.contains(QChar(0))
        || QRegularExpression(QStringLiteral("^[A-Za-z]:")).match(p).hasMatch())
        return {};
    for (const QString& part : p.split(u'/'))
        if (part == u".." || part == u".")
            return {};
    if (p.endsWith(u'/'))
        return {};
    return p;
}

QString TDownloadInfo::path(int i) const { return lines[i].section(u'=', 0, 0); }

QString TDownloadInfo::address(int i) const { return lines[i].section(u'=', 1); }

TDownloadInfo TDownloadInfo::CreateFromURL(const QString& address)
{
    TDownloadInfo info;
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return info;
    const auto [where, digest] = splitDigest(trimmed);
    const QByteArray bytes = readAddress(where);
    info.fetched = !bytes.isEmpty();
    if (!info.fetched || digest.isEmpty() || Sha256::hexOf(bytes) != digest)
        return info;
    info.verified = true;
    QTemporaryFile copy;
    if (!copy.open())
        return info;
    copy.write(bytes);
    copy.close();
    const kv::IniFile ini(copy.fileName());
    const QString section = QStringLiteral("Version");
    bool ok = false;
    const int pattern = ini.readString(section, QStringLiteral("Pattern"), QStringLiteral("1")).trimmed().toInt(&ok);
    info.Pattern = !ok || pattern != 0 ? vpByNumber : vpByDateTime;
    if (ok && pattern == 0)
        info.VersionAsDateTime = QDateTime::fromString(ini.readString(section, QStringLiteral("Version")).trimmed(),
                                                       QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    else if (!ok || pattern == 1)
        info.VersionAsNumber = ini.readInteger(section, QStringLiteral("Version"), 1);
    for (const auto& [key, value] : ini.sectionValues(QStringLiteral("Files")))
        info.lines << key + u'=' + value;
    for (const auto& [key, value] : ini.sectionValues(QStringLiteral("SHA256")))
        info.digests.insert(key.toLower(), value.trimmed().toLower());
    return info;
}

TUpgrader::TUpgrader(QObject* owner) : QObject(owner)
{
    initUpgraderResource();
    AppFolder = kv::programDir();
    if (!AppFolder.endsWith(u'/'))
        AppFolder += u'/';
    UpgraderPath = AppFolder + QStringLiteral("~upgrader");
    // A left-over upgrader goes; a locked one is retried for five seconds and then used as it is.
    if (QFileInfo::exists(UpgraderPath)) {
        QElapsedTimer since;
        since.start();
        while (!removeFile(UpgraderPath) && since.elapsed() <= 5000) {
            QThread::msleep(10);
            QCoreApplication::processEvents();
        }
    }
}

TUpgrader::~TUpgrader() = default;

void TUpgrader::setStartUpgrader(StartUpgrader start) { g_start = std::move(start); }

void TUpgrader::setRemoveFile(RemoveFile remove) { g_remove = std::move(remove); }

void TUpgrader::Start()
{
    if (Stopped)
        Execute();
}

void TUpgrader::WriteLog(const QString& text) const { WriteLog(QStringList{text}); }

void TUpgrader::WriteLog(const QStringList& texts) const
{
    kvupd::WriteLog(AppFolder + QStringLiteral("UpdateList.Log"), texts);
}

bool TUpgrader::CheckForUpdate(TDownloadInfo& list)
{
    list = TDownloadInfo();
    TDownloadInfo fresh = TDownloadInfo::CreateFromURL(UpdateInfoURL);
    if (fresh.fetched && !fresh.verified) {
        WriteLog(QStringLiteral("更新列表校验失败：") + splitDigest(UpdateInfoURL.trimmed()).first);
        return false;
    }
    if (fresh.count() == 0)
        return false;
    const bool due = VersionPattern == vpByDateTime ? fresh.VersionAsDateTime > VersionAsDateTime
                                                    : fresh.VersionAsNumber > VersionAsNumber;
    if (!due)
        return false;
    // Every path must stay inside the program folder before anything is fetched.
    for (int i = 0; i < fresh.count(); ++i) {
        if (placeablePath(fresh.path(i)).isEmpty()) {
            WriteLog(QStringLiteral("更新文件路径非法：") + fresh.path(i));
            return false;
        }
    }
    list = std::move(fresh);
    return true;
}

void TUpgrader::DoProgress(qint64 fileDone, qint64 fileSize)
{
    TotalDone = DoneBytes + fileDone;
    if (!OnProgress2)
        return;
    const int single = percentOf(fileDone, fileSize);
    const int multi = percentOf(TotalDone, TotalSize);
    const quint32 elapsed = kv::idleTick() - StartTick;
    const quint32 speed = CalcSpeed(elapsed, TotalDone);
    OnProgress2(single, multi, CalcRemnantTime(elapsed, speed, TotalSize), speed);
}

bool TUpgrader::writeUpgrader() const
{
    if (QFileInfo::exists(UpgraderPath))
        return true;
    QFile::remove(UpgraderPath);
    if (!QFile::copy(QStringLiteral(":/upgrader"), UpgraderPath))
        return false;
    return QFile::setPermissions(UpgraderPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                   | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                   | QFileDevice::ReadOther | QFileDevice::ExeOther);
}

void TUpgrader::Execute()
{
    Stopped = false;
    struct Restop {
        bool& stopped;
        ~Restop() { stopped = true; }
    } restop{Stopped};

    TDownloadInfo list;
    if (!CheckForUpdate(list))
        return;
    WriteLog(QStringLiteral("开始更新"));
    const int n = list.count();
    TotalSize = 0;
    // The sizes' lines go to the log in one write, once every size is known or one is missing.
    QStringList sizeLog{QStringLiteral("取所有文件的大小总和：") + QString::number(n)};
    QList<qint64> sizes;
    for (int i = 0; i < n; ++i) {
        const qint64 size = kv::remoteFileSize(QUrl(list.address(i)));
        sizeLog << QStringLiteral("每个文件的大小：") + QString::number(size);
        if (size < 0)
            break;
        sizes << size;
        TotalSize += size;
    }
    WriteLog(sizeLog);
    if (sizes.size() < n)
        return;
    StartTick = kv::idleTick();
    TotalDone = 0;
    DoneBytes = 0;
    QStringList roll;
    bool complete = true;
    for (int i = 0; i < n && complete; ++i) {
        const QString url = list.address(i);
        const QString dest = AppFolder + placeablePath(list.path(i));
        const QString tmp = dest + QStringLiteral(".~Up");
        const QString folder = QFileInfo(tmp).absolutePath() + u'/';
        if (!QFileInfo(folder).isDir()) {
            QDir().mkpath(folder);
            roll << QStringLiteral("1=") + folder;
        }
        const qint64 size = sizes[i];
        if (OnFileBegin)
            OnFileBegin(url, dest, size);
        Sha256 hash;
        // A host that sends more than the size it announced is stopped there, and the file refused.
        bool oversized = false;
        const QString error = kv::downloadToFile(QUrl(url), tmp, [&](QByteArrayView bytes, qint64 done, qint64 total) {
            if (done > size || (total > 0 && total != size)) {
                oversized = true;
                return false;
            }
            hash.addData(bytes);
            DoProgress(done, total);
            return true;
        });
        if (oversized) {
            WriteLog(QStringLiteral("文件大小与声明不符：") + list.path(i));
            QFile::remove(tmp);
            complete = false;
        } else if (!error.isEmpty()) {
            QFile::remove(tmp);
            complete = false;
        } else if (hash.hex() != list.digests.value(list.path(i).toLower())) {
            WriteLog(QStringLiteral("文件校验失败：") + list.path(i));
            QFile::remove(tmp);
            complete = false;
        } else {
            roll << QStringLiteral("0=") + dest;
            DoneBytes += size;
            TotalDone = DoneBytes;
        }
        if (OnFileEnd)
            OnFileEnd(url, dest, size);
    }
    if (!complete) {
        WriteLog(QStringLiteral("下载被人为中止或下载不完全则回滚文件操作"));
        RollbackUpdate(roll);
        return;
    }
    WriteLog(QStringLiteral("所有下载成功"));
    if (!writeUpgrader()) {
        RollbackUpdate(roll);
        return;
    }
    if (!roll.isEmpty() && !saveRollList(AppFolder + QStringLiteral("~finished.file"), roll)) {
        RollbackUpdate(roll);
        return;
    }
    const QString pid = QString::number(kv::currentProcessId());
    WriteLog(QStringLiteral("重启应用程序：") + u'"' + UpgraderPath + QStringLiteral("\" ") + ExeName + u' ' + pid);
    const QStringList arguments{ExeName, pid};
    if (g_start) {
        g_start(UpgraderPath, arguments);
        return;
    }
    if (!kv::startProgram(UpgraderPath, arguments)) {
        QFile::remove(AppFolder + QStringLiteral("~finished.file"));
        RollbackUpdate(roll);
        return;
    }
    if (kv::Application* app = kv::Application::instance())
        app->terminate(0);
    else
        QCoreApplication::exit(0);
}

} // namespace kvupd
