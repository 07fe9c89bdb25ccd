#pragma once

#include <memory>
#include <utility>

#include <QString>
#include <QStringList>

namespace kvtest {

struct LoggedCall;

struct TestUpdateServerOptions {
    TestUpdateServerOptions(QString release = {}, QString releases = {}, QString files = {})
        : release(std::move(release)), releases(std::move(releases)), files(std::move(files))
    {
    }
    QString release;       // the released version (--release); empty: no update is ever due
    QString releases;      // the release file's text (--releases); empty: none
    QString files;         // the folder the HTTP host serves (--files); empty: no host
    QStringList arguments; // more server options ("--max-connections", "4")
    QStringList launcher;  // a command the server runs under ("prlimit", "--nofile=128", "--")
};

// A reference update server (updateserver in the build's bin/) for one test, started on a free
// loopback port with its call log, and stopped with the object. Failures raise std::runtime_error
// with the server's error output.
class TestUpdateServer {
public:
    TestUpdateServer();
    ~TestUpdateServer(); // stops
    TestUpdateServer(const TestUpdateServer&) = delete;
    TestUpdateServer& operator=(const TestUpdateServer&) = delete;

    void start(const TestUpdateServerOptions& options = {});
    void stop(); // waits for the process to end; does nothing when it is not running

    QString address() const;  // "127.0.0.1"
    int port() const;         // 0 when not running
    qint64 processId() const; // 0 when not running
    QString errorOutput() const;
    QString filesUrl() const; // "http://127.0.0.1:PORT/" of the HTTP host; empty without one
    // The HTTP host's switches ("<path> <switch>[,<switch>]" a line), read by the host on each request.
    void setSwitches(const QStringList& lines);
    // The calls the server has logged, in order, each as "Method(arg,arg,...)": text arguments
    // unquoted and unescaped, other values as the log shows them, joined by "," without blanks;
    // e.g. "CheckUpdateStatus(1.0.0.1,0,0)".
    QStringList calls() const;
    QList<LoggedCall> loggedCalls() const; // the same with the server's own time of each

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kvtest
