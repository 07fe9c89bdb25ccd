#pragma once

#include <memory>

#include <QString>

#include "kv/remote/RemoteValue.h"

namespace kvserver {

// The --log-calls file: one line per call with the time, the peer (followed by "/" and the operator's
// code once the connection has logged in), the method, its arguments, the outcome and the
// milliseconds it took. Password digests and clerk passwords are masked. Lines
// from all connections go through one lock, each written and flushed whole.
class CallLog {
public:
    explicit CallLog(const QString& path); // raises kv::Exception when the file cannot be opened
    ~CallLog();

    void write(const QString& peer, const QString& method, const kv::RemoteArgs& args, const QString& outcome,
               qint64 elapsedMs);

    // The arguments as they appear in the log: masked where they carry secrets.
    static QString formatArgs(const QString& method, const kv::RemoteArgs& args);
    // Another text about the call (its outcome, an error that may quote its SQL) with the secrets of
    // its arguments masked wherever they appear.
    static QString maskSecrets(const QString& method, const kv::RemoteArgs& args, const QString& text);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kvserver
