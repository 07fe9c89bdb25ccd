#include "kv/appcore/AppSession.h"

#include <cstdio>

#include <sqlite3.h>

#include <QElapsedTimer>

#include "kv/appcore/CallLog.h"
#include "kv/appcore/DataMethods.h"
#include "kv/appcore/Database.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/remote/Protocol.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace appsrv {

namespace {

QString kindName(QChar k)
{
    switch (k.toLatin1()) {
    case 'W': return QStringLiteral("a text");
    case 'D': return QStringLiteral("data");
    case 'I': return QStringLiteral("an integer");
    case 'S': return QStringLiteral("a small integer");
    case 'F': return QStringLiteral("a float");
    }
    return QStringLiteral("kind %1").arg(k);
}

bool answerFits(char kind, const kv::RemoteValue& v)
{
    using K = kv::RemoteValue::Kind;
    switch (kind) {
    case 'B': return v.kind() == K::Bool;
    case 'T': return v.kind() == K::Text;
    case 'A':
    case 'P': return v.kind() == K::RecordSet;
    }
    return false;
}

QString outcomeOf(const kv::RemoteValue& v)
{
    using K = kv::RemoteValue::Kind;
    switch (v.kind()) {
    case K::Bool: return v.boolValue() ? QStringLiteral("true") : QStringLiteral("false");
    case K::Text: {
        QString text = v.text().left(200);
        text.replace(QLatin1Char('"'), QLatin1String("\\\""));
        return QStringLiteral("\"%1\"%2").arg(text, v.text().size() > 200 ? QStringLiteral("...") : QString());
    }
    case K::RecordSet: return QStringLiteral("record set of %1 bytes").arg(v.bytes().size());
    default: return QStringLiteral("answer");
    }
}

} // namespace

QList<kv::RemoteIdentity> acceptedIdentities()
{
    return {{QStringLiteral("{35DB2016-7704-470E-825A-A8AEA3CD759F}"), QStringLiteral("KVService.uAppCenter")}};
}

struct AppSession::Private {
    QString peer;
    std::shared_ptr<CallLog> log;
    sqlite3* db = nullptr;
    std::unique_ptr<tsql::Session> session;

    void logCall(const QString& method, const kv::RemoteArgs& args, const QString& outcome, const QElapsedTimer& t)
    {
        if (log)
            log->write(peer, method, args, outcome, t.elapsed());
    }
};

AppSession::AppSession(const QString& dbPath, QString peer, std::shared_ptr<CallLog> log)
    : d(std::make_unique<Private>())
{
    registerCoreMethods();
    d->peer = std::move(peer);
    d->log = std::move(log);
    d->db = openConnection(dbPath);
    d->session = std::make_unique<tsql::Session>(d->db);
}

AppSession::~AppSession()
{
    d->session.reset();
    rollbackOpen(d->db);
    closeConnection(d->db);
}

kv::RemoteValue AppSession::call(const QString& method, const kv::RemoteArgs& args)
{
    QElapsedTimer timer;
    timer.start();
    auto refuse = [&](const QString& message) -> kv::RemoteValue {
        d->logCall(method, args, QStringLiteral("error: %1").arg(message), timer);
        throw kv::Exception(message);
    };

    const kv::ProtocolMethod* proto = kv::findProtocolMethod(QStringView(method));
    const MethodInfo* info = findMethod(method);
    const bool implemented = info && info->method;
    if (!proto && !implemented)
        return refuse(QStringLiteral("Unknown method %1").arg(method));
    // For the client's methods the protocol's kinds hold, implemented or not.
    const QString kinds =
        proto ? QString::fromLatin1(proto->argKinds.data(), qsizetype(proto->argKinds.size())) : info->argKinds;
    if (args.size() != size_t(kinds.size()))
        return refuse(QStringLiteral("Method %1 takes %2 arguments, not %3")
                          .arg(method, QString::number(kinds.size()), QString::number(args.size())));
    for (size_t i = 0; i < args.size(); ++i) {
        const QChar k = kinds.at(qsizetype(i));
        if (!kv::protocolArgFits(k.toLatin1(), args[i]))
            return refuse(QStringLiteral("Argument %1 of method %2 must be %3").arg(i + 1).arg(method, kindName(k)));
    }
    if (!implemented)
        return refuse(QStringLiteral("Method %1 is not implemented on this server").arg(method));
    const char answerKind = proto ? proto->answerKind : info->answerKind;

    MethodCall mc{*d->session, d->db, args, d->peer};
    QString failure;
    kv::RemoteValue answer;
    try {
        answer = info->method(mc);
        if (!answerFits(answerKind, answer))
            failure = QStringLiteral("the method gave an answer of the wrong kind");
    } catch (const kv::Exception& e) {
        failure = e.message();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("unknown error");
    }
    if (failure.isEmpty()) {
        d->logCall(method, args, outcomeOf(answer), timer);
        return answer;
    }
    rollbackOpen(d->db);
    std::fprintf(stderr, "appserver: %s: %s failed: %s\n", qPrintable(d->peer), qPrintable(method),
                 qPrintable(CallLog::maskSecrets(method, args, failure)));
    if (answerKind == 'B') {
        d->logCall(method, args, QStringLiteral("false: %1").arg(failure), timer);
        return kv::RemoteValue::fromBool(false);
    }
    return refuse(QStringLiteral("%1: %2").arg(method, failure));
}

} // namespace appsrv
