#pragma once

#include <functional>

#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What the update client and the upgrader share: the roll list and its undoing, the swap, the log
// and the progress arithmetic.
namespace kvupd {

// Bytes per millisecond; 0 when no time has passed.
quint32 CalcSpeed(quint32 elapsedMs, qint64 bytes);
// Seconds left: (total div speed - elapsed) div 1000 in 64-bit arithmetic, truncated to 32 bits;
// all ones while no speed is known.
quint32 CalcRemnantTime(quint32 elapsedMs, quint32 speed, qint64 totalBytes);

// done as a whole percentage of total; 0 while no total is known.
int percentOf(qint64 done, qint64 total);

// The roll list: "0=" + a destination whose new version waits as destination + ".~Up", "1=" + a
// folder (with a trailing "/") created for the downloads, in the order of the events.
QStringList loadRollList(const QString& file);                    // empty when the file is missing
bool saveRollList(const QString& file, const QStringList& lines); // CR LF after each line

// Undoes downloads: deletes every destination + ".~Up" and removes the created folders that are empty.
// A destination + ".~bf" is put back over its destination only when restoreBackups holds it (the
// backups this run made); a backup found lying about is never restored.
void RollbackUpdate(const QStringList& lines, const QSet<QString>& restoreBackups = {});
// RollbackUpdate of the lines of a list file, which stays.
void RollbackFromListFile(const QString& file);
// Deletes destination + ".~bf" of every "0=" line.
void DeleteBackupFiles(const QStringList& lines);

// Swaps the downloads of a roll list file into place: the file is read and deleted; each "0=" line
// whose ".~Up" waits keeps the old destination as ".~bf" and takes the new one. A swap that fails
// undoes the whole update: the backups made are restored, files new with the update removed, the
// ".~Up" files left and the created folders removed. False when a swap failed.
bool ApplyUpdate(const QString& file);

// Test seam: the rename the swap uses (empty: QFile::rename).
using RenameFile = std::function<bool(const QString& from, const QString& to)>;
void setRenameFile(RenameFile rename);

// Appends text and a line of 55 "-" to a log file (created when missing); raises kv::EInOutError
// when it cannot be written.
void WriteLog(const QString& file, const QString& text);
// The same for each of several texts, in one write.
void WriteLog(const QString& file, const QStringList& texts);

QString separatorLine(); // the 55 "-"

} // namespace kvupd
