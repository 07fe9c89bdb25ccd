#include "RemoteFixture.h"

#include <QRegularExpression>

#include "kv/framework/ConnectionHealthUnit.h"
#include "kv/framework/DMServerUnit.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/remote/RemoteConnection.h"

namespace {

// The arguments of a log line: quoted texts (with backslash escapes), <...> byte counts and plain
// numbers, separated by ", ".
QStringList splitArgs(const QString& text)
{
    QStringList args;
    QString current;
    bool inQuotes = false;
    int angle = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            current += c;
            if (c == u'\\' && i + 1 < text.size())
                current += text[++i];
            else if (c == u'"')
                inQuotes = false;
        } else if (c == u'"') {
            inQuotes = true;
            current += c;
        } else if (c == u'<') {
            ++angle;
            current += c;
        } else if (c == u'>') {
            --angle;
            current += c;
        } else if (c == u',' && angle == 0) {
            args << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.trimmed().isEmpty() || !args.isEmpty())
        args << current.trimmed();
    return args;
}

} // namespace

void RemoteFixture::SetUp()
{
    kvtest::TestServerOptions options;
    options.executable = QStringLiteral("appserver_test");
    options.logCalls = true;
    server.start(options);
    folder = std::make_unique<kvtest::ClientFolder>(server.address(), server.port());
}

void RemoteFixture::TearDown()
{
    kvtest::freeDMServer();
    setNetworkConnectedOverride(std::nullopt);
    folder.reset();
}

void RemoteFixture::startClient()
{
    kvtest::createDMServer();
    ASSERT_NE(socket(), nullptr);
    ASSERT_TRUE(socket()->connected());
}

kv::RemoteConnection* RemoteFixture::socket() { return dataModuleSocket(); }

QList<RemoteFixture::LoggedCall> RemoteFixture::loggedCalls() const
{
    // "<time> <peer> Method(args) -> outcome [n ms]"
    static const QRegularExpression line(QStringLiteral(R"(^\S+ (\S+) (\w+)\((.*)\) -> (.*) \[\d+ ms\]$)"));
    QList<LoggedCall> calls;
    const QStringList lines = server.callLog();
    for (const QString& text : lines) {
        const QRegularExpressionMatch m = line.match(text.trimmed());
        if (!m.hasMatch())
            continue;
        calls.append({m.captured(2), splitArgs(m.captured(3)), m.captured(4), m.captured(1)});
    }
    return calls;
}

QString raisedText(const std::function<void()>& f)
{
    try {
        f();
    } catch (const kv::Exception& e) {
        return e.message();
    } catch (...) {
        return QStringLiteral("<other>");
    }
    return QString();
}
