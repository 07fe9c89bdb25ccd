#pragma once

#include <QCommandLineOption>
#include <QString>

class QCommandLineParser;

namespace kv {
class RemoteServer;
}

namespace kvserver {

// The limits every reference server takes, so one peer cannot stop the others:
// --max-connections N (default 512; 0: as many as the descriptors allow), --idle-timeout SECONDS
// (default 1800: a session without a call is closed) and --frame-timeout SECONDS (default 60: a
// request begun must have arrived whole).
struct LimitOptions {
    QCommandLineOption maxConnections;
    QCommandLineOption idleTimeout;
    QCommandLineOption frameTimeout;
    LimitOptions();
};

struct Limits {
    int maxConnections = 512;
    qint64 idleMs = qint64(1800) * 1000;
    int frameMs = 60'000;
};

// The limits of parsed options; an empty text, or what is wrong with them.
QString parseLimits(const QCommandLineParser& parser, const LimitOptions& options, Limits* limits);

// Raises the soft descriptor limit to the hard one and fits a connection count to it (each
// connection taking descriptorsPerConnection), saying so on stderr when it lowers the count, so a
// connection past the count is refused with the reason rather than left without a descriptor. 0
// asks for no limit: as many as the descriptors allow.
int fitConnections(const QString& program, int requested, int descriptorsPerConnection);

// Sets the connection count, idle time and frame time on a server.
void applyLimits(kv::RemoteServer& server, const Limits& limits);

} // namespace kvserver
