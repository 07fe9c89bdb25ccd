#pragma once

#include <memory>

#include <QString>

namespace appsrv {

// Empties and truncates the database's WAL file when the server is quiet: no call running for a
// moment and commits made since the last time. It never waits for a lock: a call that comes first
// goes on, and the checkpoint is tried at the next quiet moment. At a quiet moment it also gives the
// memory of the page caches idle sessions released back to the system.
class QuietCheckpoint {
public:
    static constexpr int DefaultQuietMs = 500;
    explicit QuietCheckpoint(const QString& dbPath, int quietMs = DefaultQuietMs);
    ~QuietCheckpoint(); // stops its thread
    QuietCheckpoint(const QuietCheckpoint&) = delete;
    QuietCheckpoint& operator=(const QuietCheckpoint&) = delete;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace appsrv
