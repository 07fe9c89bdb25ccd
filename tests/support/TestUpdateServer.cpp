/*
 * Runs the update server program as a child process with its files in a temporary folder, and
 * reads back the calls it logged. Starting stops any earlier server, writes the release file if
 * one is given, launches the program directly or through a launcher, and takes the address of its
 * file host from the start output. The switches file is the channel to the running host: its path
 * is passed at start and tests rewrite its content later. Stopping keeps the folder, so the logs
 * stay readable until the next start.
 */
#include "kv/testsupport/TestUpdateServer.h"

#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/TestServer.h"

#include "ServerProcess_p.h"

namespace kvtest {

namespace {

// A logged text argument ("..." with backslash escapes) as the client sent it.
QString unquoted(const QString& arg)
{
    // Numbers and byte counts are not quoted and pass unchanged. The length check covers a lone
    // quote, which would otherwise count as both the opening and the closing one.
    if (arg.size() < 2 || !arg.startsWith(u'"') || !arg.endsWith(u'"'))
        return arg;
    QString out;
    for (qsizetype i = 1; i + 1 < arg.size(); ++i) {
        QChar c = arg[i];
        // The bound keeps the closing quote from being taken as an escaped character, so a
        // backslash right before it stays a backslash. After a backslash, n, r and t become
        // control characters and anything else, such as a quote or a second backslash, stands for
        // itself.
        if (c == u'\\' && i + 2 < arg.size()) {
            c = arg[++i];
            if (c == u'n')
                c = u'\n';
            else if (c == u'r')
                c = u'\r';
            else if (c == u't')
                c = u'\t';
        }
        out += c;
    }
    return out;
}

} // namespace

struct TestUpdateServer::Private {
    std::unique_ptr<QTemporaryDir> dir;
    ServerProcess server;
    int port = 0;
    // Empty while stopped, and when the server's start output names no file host.
    QString filesUrl;

    // Gives an empty text before the first start, as there is no folder yet.
    QString path(const char* name) const { return dir ? dir->filePath(QString::fromLatin1(name)) : QString(); }
};

TestUpdateServer::TestUpdateServer() : d(std::make_unique<Private>()) {}

TestUpdateServer::~TestUpdateServer() { stop(); }

void TestUpdateServer::start(const TestUpdateServerOptions& options)
{
    // Has to come before the new folder is assigned, since that deletes the old one the server
    // writes to.
    stop();
    d->dir = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("kv-updateserver-XXXXXX")));
    if (!d->dir->isValid())
        throw std::runtime_error("cannot make a temporary folder");
    const QString exe = QDir(TestServer::binFolder()).filePath(QStringLiteral("updateserver"));
    if (!QFileInfo(exe).isExecutable())
        throw std::runtime_error(QStringLiteral("no server program %1").arg(exe).toStdString());
    QStringList args{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--log-calls"),
                     d->path("calls.log")};
    if (!options.release.isEmpty())
        args << QStringLiteral("--release") << options.release;
    if (!options.releases.isEmpty()) {
        QFile f(d->path("releases.txt"));
        if (!f.open(QIODevice::WriteOnly) || f.write(options.releases.toUtf8()) < 0)
            throw std::runtime_error("cannot write the release file");
        args << QStringLiteral("--releases") << f.fileName();
    }
    // Only the path of the switches file is passed here; the file itself appears with the first
    // setSwitches.
    if (!options.files.isEmpty())
        args << QStringLiteral("--files") << options.files << QStringLiteral("--http-switches")
             << d->path("switches.txt");
    args << options.arguments;
    if (options.launcher.isEmpty())
        d->port = d->server.start(exe, args, d->path("server.err"));
    else
        d->port = d->server.start(options.launcher.first(), options.launcher.mid(1) + QStringList{exe} + args,
                                  d->path("server.err"));
    // Matched after the launch, which is what fills the start output. The capture runs to the last
    // slash of the address, and without a match it is empty.
    static const QRegularExpression files(QStringLiteral(R"(files on (http://\S+/))"));
    d->filesUrl = files.match(d->server.startOutput()).captured(1);
}

void TestUpdateServer::stop()
{
    d->server.stop();
    d->port = 0;
    d->filesUrl.clear();
}

QString TestUpdateServer::filesUrl() const { return d->filesUrl; }

qint64 TestUpdateServer::processId() const { return d->server.process() ? d->server.process()->processId() : 0; }

// Replaces the whole file, so switches left out of lines are gone. Needs an earlier start with
// files set, as the path lies in that start's folder.
void TestUpdateServer::setSwitches(const QStringList& lines)
{
    QFile f(d->path("switches.txt"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write((lines.join(u'\n') + u'\n').toUtf8()) < 0)
        throw std::runtime_error("cannot write the host's switches");
}

QString TestUpdateServer::address() const { return QStringLiteral("127.0.0.1"); }

int TestUpdateServer::port() const { return d->port; }

QString TestUpdateServer::errorOutput() const { return ServerProcess::readText(d->path("server.err")); }

QList<LoggedCall> TestUpdateServer::loggedCalls() const
{
    return parseCallLog(ServerProcess::readText(d->path("calls.log")).split(u'\n', Qt::SkipEmptyParts));
}

// Writes each call as one text with its arguments unquoted: method M with the logged arguments "a"
// and 5 gives M(a,5). Commas inside an argument are not marked.
QStringList TestUpdateServer::calls() const
{
    const QString log = ServerProcess::readText(d->path("calls.log"));
    QStringList out;
    for (const LoggedCall& call : parseCallLog(log.split(u'\n', Qt::SkipEmptyParts))) {
        QStringList args;
        for (const QString& a : call.args)
            args << unquoted(a);
        out << QStringLiteral("%1(%2)").arg(call.method, args.join(u','));
    }
    return out;
}

} // namespace kvtest
