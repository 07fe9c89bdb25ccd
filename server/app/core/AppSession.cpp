#include "kv/appcore/AppSession.h"

#include <cstdio>
#include <mutex>
#include <set>

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QUuid>

#include "kv/appcore/CallLog.h"
#include "kv/appcore/DataMethods.h"
#include "kv/appcore/Database.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/data/RecordSetStream.h"
#include "kv/remote/Protocol.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"
#include "kv/tsql/Translator.h"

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

const QLatin1String LoginProcedure("st_CheckUserLoginNew");

// The one call a connection may make before it has logged in: GetDataFromSrvRdt of a text that is
// nothing but an EXEC of the login procedure (whose arguments are literals), and no text after.
bool isLoginCall(const QString& method, const kv::RemoteArgs& args)
{
    if (method != QLatin1String("GetDataFromSrvRdt") || args.size() != 4)
        return false;
    for (const kv::RemoteValue& a : args) {
        if (a.kind() != kv::RemoteValue::Kind::Text)
            return false;
    }
    if (!args[3].text().trimmed().isEmpty() || !args[0].text().contains(LoginProcedure, Qt::CaseInsensitive))
        return false;
    try {
        const tsql::Script script = tsql::translateScript(args[0].text().toStdString());
        return script.steps.size() == 1 && script.steps[0].kind == tsql::Step::Kind::Exec
               && script.steps[0].procedure.compare(LoginProcedure, Qt::CaseInsensitive) == 0;
    } catch (const std::exception&) {
        return false;
    }
}

// The operator code a login answer grants: its ULDM when its GroupID is not empty.
QString loggedInOperator(const kv::RemoteValue& answer)
{
    if (answer.kind() != kv::RemoteValue::Kind::RecordSet)
        return {};
    try {
        const kv::RecordSet rs = kv::decodeRecordSet(answer.bytes(), LoginProcedure);
        const int group = rs.indexOf(u"GroupID");
        const int code = rs.indexOf(u"ULDM");
        if (rs.rowCount() < 1 || group < 0 || code < 0 || rs.textAt(0, group).trimmed().isEmpty())
            return {};
        return rs.textAt(0, code).trimmed();
    } catch (const std::exception&) {
        return {};
    }
}

// The sessions open now, by id, for the give-back of document numbers.
struct OpenSessions {
    std::mutex mutex;
    std::set<QString> ids;
};

OpenSessions& openSessions()
{
    static OpenSessions s;
    return s;
}

} // namespace

bool sessionConnected(const QString& sessionId)
{
    OpenSessions& s = openSessions();
    std::lock_guard lock(s.mutex);
    return s.ids.count(sessionId) > 0;
}

QString workstationOf(const QString& peer)
{
    const qsizetype colon = peer.lastIndexOf(QLatin1Char(':'));
    QString host = colon > 0 ? peer.left(colon) : peer;
    if (host.startsWith(QLatin1String("::ffff:")) && host.contains(QLatin1Char('.')))
        host = host.mid(7);
    return host;
}

QList<kv::RemoteIdentity> acceptedIdentities()
{
    return {{QStringLiteral("{35DB2016-7704-470E-825A-A8AEA3CD759F}"), QStringLiteral("KVService.uAppCenter")}};
}

struct AppSession::Private {
    QString peer;
    QString sessionId;    // unique across server runs
    QString operatorCode; // empty until the login procedure has granted an operator
    std::shared_ptr<CallLog> log;
    sqlite3* db = nullptr;
    std::unique_ptr<tsql::Session> session;

    void logCall(const QString& method, const kv::RemoteArgs& args, const QString& outcome, const QElapsedTimer& t)
    {
        if (log)
            log->write(operatorCode.isEmpty() ? peer : peer + QLatin1Char('/') + operatorCode, method, args, outcome,
                       t.elapsed());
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
    d->sessionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    OpenSessions& open = openSessions();
    std::lock_guard lock(open.mutex);
    open.ids.insert(d->sessionId);
}

AppSession::~AppSession()
{
    {
        OpenSessions& open = openSessions();
        std::lock_guard lock(open.mutex);
        open.ids.erase(d->sessionId);
    }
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
    // A checked call runs only once the connection has logged in, the login itself excepted; the
    // connection stays open either way.
    const bool loginCall = isLoginCall(method, args);
    if (d->operatorCode.isEmpty() && !loginCall) {
        std::fprintf(stderr, "appserver: %s: %s refused: not logged in\n", qPrintable(d->peer), qPrintable(method));
        return refuse(QStringLiteral("not logged in"));
    }

    MethodCall mc{*d->session, d->db, args, d->peer, d->operatorCode, workstationOf(d->peer), d->sessionId};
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
        if (loginCall) {
            // A refused login leaves an earlier one in place.
            if (const QString code = loggedInOperator(answer); !code.isEmpty())
                d->operatorCode = code;
        }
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
