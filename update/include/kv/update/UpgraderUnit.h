#pragma once

#include <functional>

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QStringList>

namespace kvupd {

enum TVersionPattern : quint8 { vpByDateTime = 0, vpByNumber = 1 };

// An update list: its [Files] lines ("path=address", in download order), the [SHA256] digests of
// those paths, and its version.
class TDownloadInfo {
public:
    TDownloadInfo() = default;
    // Fetched from an address that ends in "#sha256=" + the list's 64 hex digits (an http address or a
    // local file); a list without that digest or with another one stays empty and verified() false.
    static TDownloadInfo CreateFromURL(const QString& address);

    QStringList lines;               // "path=address"
    QHash<QString, QString> digests; // path as in [Files], lower case -> lower-case hex
    TVersionPattern Pattern = vpByDateTime;
    QDateTime VersionAsDateTime;
    qint32 VersionAsNumber = 0;
    bool fetched = false;  // the list came
    bool verified = false; // and matched its digest

    int count() const { return int(lines.size()); }
    QString path(int i) const;    // the part before "="
    QString address(int i) const; // the part after "="
};

// One update run of the update client: reads the list, compares versions, asks every size, downloads
// every file next to its destination as ".~Up" (each checked against the list's digest) and hands
// over to the upgrader, or rolls back.
class TUpgrader : public QObject {
    Q_OBJECT
public:
    explicit TUpgrader(QObject* owner = nullptr);
    ~TUpgrader() override;

    QString UpdateInfoURL;
    TVersionPattern VersionPattern = vpByNumber;
    QDateTime VersionAsDateTime = QDateTime::currentDateTime();
    qint32 VersionAsNumber = 1;
    QString ExeName;

    // (SingleProgress, MultiProgress, RemnantTime, Speed)
    std::function<void(int, int, quint32, quint32)> OnProgress2;
    // (url, localfile, Size)
    std::function<void(const QString&, const QString&, qint64)> OnFileBegin;
    std::function<void(const QString&, const QString&, qint64)> OnFileEnd;

    void Start(); // runs Execute unless a run is under way
    bool stopped() const { return Stopped; }
    bool CheckForUpdate(TDownloadInfo& list);

    QString appFolder() const { return AppFolder; }
    QString upgraderPath() const { return UpgraderPath; }

    // Test seams: what starts the upgrader (default: the program with its arguments, then the
    // application's exit with code 0), what deletes a file and the clock of the deletion retry.
    using StartUpgrader = std::function<bool(const QString& program, const QStringList& arguments)>;
    static void setStartUpgrader(StartUpgrader start);
    using RemoveFile = std::function<bool(const QString& file)>;
    static void setRemoveFile(RemoveFile remove);

protected:
    virtual void Execute();

private:
    void WriteLog(const QString& text) const;
    void WriteLog(const QStringList& texts) const;
    void DoProgress(qint64 fileDone, qint64 fileSize);
    bool writeUpgrader() const;

    bool Stopped = true;
    qint64 DoneBytes = 0;
    qint64 TotalDone = 0;
    qint64 TotalSize = 0;
    quint32 StartTick = 0;
    QString AppFolder;
    QString UpgraderPath;
};

// Whether a [Files] path may be placed: relative, no ".." part, inside the program folder ("\" and
// "/" both separate folders). The path with "/" separators, or empty when it may not.
QString placeablePath(const QString& path);

} // namespace kvupd
