#pragma once

#include <optional>

#include <QDateTime>
#include <QString>

// The error log (error.log in the program folder): appends one entry, the local time
// "yyyy-mm-dd hh:nn:ss", two blanks and the text, then a line of 55 "-"; GBK, CR LF. The file is
// opened, written and closed for every entry; a failure raises kv::EInOutError to the caller.
// Callers pass the program folder followed by "error.log" (kv::programFile(u"error.log")).
void WriteErrorLog(const QString& fileName, const QString& text);
// The same with the program folder's error.log.
void WriteErrorLog(const QString& text);

// The program folder's error.log.
QString errorLogFileName();

// Test seam: the time the next entries carry (nullopt: the clock again).
void setErrorLogTimeOverride(std::optional<QDateTime> time);
