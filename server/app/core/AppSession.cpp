#include "kv/appcore/AppSession.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <set>
#include <thread>

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QUuid>

#include "kv/appcore/DataMethods.h"
#include "kv/appcore/Database.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/data/RecordSetStream.h"
#include "kv/remote/Protocol.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/server/CallLog.h"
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

} // namespace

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

namespace {

// Why a running call is stopped.
enum class Stop { None, TimeLimit, PeerLeft, ServerStopping };

using Clock = std::chrono::steady_clock;
// SQLite asks whether to go on every this many instructions of a statement.
constexpr int ProgressInstructions = 1000;
// The peer's socket is looked at no more often than this during a call.
constexpr auto PeerCheckInterval = std::chrono::milliseconds(100);

// What other threads reach of a session: the shutdown its SQL, the give-back of numbers its id.
struct CallState {
    sqlite3* db = nullptr;
    QString id; // unique across server runs
    std::atomic<bool> inCall{false};
    std::atomic<Stop> stop{Stop::None};
};

// The open sessions.
struct Sessions {
    std::mutex mutex;
    std::set<CallState*> open;
    bool stopping = false;
};

Sessions& sessions()
{
    static Sessions s;
    return s;
}

} // namespace

bool sessionConnected(const QString& sessionId)
{
    Sessions& s = sessions();
    std::lock_guard lock(s.mutex);
    return std::any_of(s.open.begin(), s.open.end(), [&](const CallState* c) { return c->id == sessionId; });
}

struct AppSession::Private {
    AppSession* owner = nullptr;
    QString peer;
    QString sessionId;    // unique across server runs
    QString operatorCode; // empty until the login procedure has granted an operator
    std::shared_ptr<kvserver::CallLog> log;
    sqlite3* db = nullptr;
    std::unique_ptr<tsql::Session> session;
    int callLimitMs = 0;
    CallState state; // inCall and stop; the rest is the call thread's own
    std::atomic<bool>& inCall = state.inCall;
    std::atomic<Stop>& stop = state.stop;
    Clock::time_point deadline = Clock::time_point::max();
    Clock::time_point nextPeerCheck;

    Clock::time_point lockWaitStart;

    // The busy handler: waits for another connection's lock as the busy timeout would, but gives up
    // as soon as the call is to stop.
    static int waitForLock(void* self, int tries)
    {
        auto* d = static_cast<Private*>(self);
        const Clock::time_point now = Clock::now();
        if (tries == 0)
            d->lockWaitStart = now;
        if (d->stopNow() || now - d->lockWaitStart >= std::chrono::milliseconds(LockWaitMs))
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(tries < 10 ? 1 : 10));
        return 1;
    }

    // The progress handler: a non-zero answer interrupts the statement.
    static int goOn(void* self) { return static_cast<Private*>(self)->stopNow() ? 1 : 0; }

    bool stopNow()
    {
        if (!inCall)
            return false;
        if (stop != Stop::None)
            return true;
        const Clock::time_point now = Clock::now();
        if (now >= deadline)
            stop = Stop::TimeLimit;
        else if (now >= nextPeerCheck) {
            nextPeerCheck = now + PeerCheckInterval;
            if (owner->peerLeft())
                stop = Stop::PeerLeft;
        }
        return stop != Stop::None;
    }

    QString stopReason() const
    {
        switch (stop.load()) {
        case Stop::TimeLimit:
            return QStringLiteral("the call ran past the server's limit of %1 s and was stopped")
                .arg(QString::number(callLimitMs / 1000.0, 'g', 6));
        case Stop::PeerLeft: return QStringLiteral("the client left; the call was stopped");
        case Stop::ServerStopping: return QStringLiteral("the server is stopping; the call was stopped");
        case Stop::None: break;
        }
        return QString();
    }

    void logCall(const QString& method, const kv::RemoteArgs& args, const QString& outcome, const QElapsedTimer& t)
    {
        if (log)
            log->write(operatorCode.isEmpty() ? peer : peer + QLatin1Char('/') + operatorCode, method, args, outcome,
                       t.elapsed());
    }
};

void interruptAllSessions()
{
    Sessions& s = sessions();
    std::lock_guard lock(s.mutex);
    s.stopping = true;
    for (CallState* p : s.open) {
        p->stop = Stop::ServerStopping;
        // A statement between two progress checks stops at once; the handler catches the next ones.
        if (p->inCall)
            sqlite3_interrupt(p->db);
    }
}

AppSession::AppSession(const QString& dbPath, QString peer, std::shared_ptr<kvserver::CallLog> log, int callLimitMs)
    : d(std::make_unique<Private>())
{
    registerCoreMethods();
    d->owner = this;
    d->peer = std::move(peer);
    d->log = std::move(log);
    d->callLimitMs = callLimitMs;
    d->db = openConnection(dbPath);
    d->state.db = d->db;
    d->session = std::make_unique<tsql::Session>(d->db);
    d->sessionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    d->state.id = d->sessionId;
    sqlite3_progress_handler(d->db, ProgressInstructions, &Private::goOn, d.get());
    sqlite3_busy_handler(d->db, &Private::waitForLock, d.get());
    Sessions& s = sessions();
    std::lock_guard lock(s.mutex);
    if (s.stopping)
        d->stop = Stop::ServerStopping;
    s.open.insert(&d->state);
}

AppSession::~AppSession()
{
    {
        Sessions& s = sessions();
        std::lock_guard lock(s.mutex);
        s.open.erase(&d->state);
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

    if (d->stop == Stop::ServerStopping)
        return refuse(QStringLiteral("%1: the server is stopping").arg(method));

    MethodCall mc{*d->session, d->db, args, d->peer, d->operatorCode, workstationOf(d->peer), d->sessionId, {}};
    qint64 partBytes = 0; // sent ahead of the answer
    // The login's answer is read here whole, so it never goes in parts.
    if (answerInParts() && !loginCall)
        mc.sendPart = [this, &partBytes](const QByteArray& part) {
            if (!sendAnswerPart(part)) {
                d->stop = Stop::PeerLeft;
                throw kv::Exception(d->stopReason());
            }
            partBytes += part.size();
        };
    QString failure;
    kv::RemoteValue answer;
    d->deadline =
        d->callLimitMs > 0 ? Clock::now() + std::chrono::milliseconds(d->callLimitMs) : Clock::time_point::max();
    d->nextPeerCheck = Clock::now() + PeerCheckInterval;
    d->inCall = true;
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
    {
        // The shutdown interrupts only while inCall holds, under the same lock.
        Sessions& s = sessions();
        std::lock_guard lock(s.mutex);
        d->inCall = false;
    }
    // A stopped call fails whatever its method made of the interruption.
    if (const QString reason = d->stopReason(); !reason.isEmpty()) {
        failure = reason;
        if (d->stop != Stop::ServerStopping)
            d->stop = Stop::None;
    }
    if (failure.isEmpty()) {
        if (loginCall) {
            // A refused login leaves an earlier one in place.
            if (const QString code = loggedInOperator(answer); !code.isEmpty())
                d->operatorCode = code;
        }
        d->logCall(method, args,
                   partBytes > 0
                       ? QStringLiteral("record set of %1 bytes in parts").arg(partBytes + answer.bytes().size())
                       : outcomeOf(answer),
                   timer);
        return answer;
    }
    rollbackOpen(d->db);
    std::fprintf(stderr, "appserver: %s: %s failed: %s\n", qPrintable(d->peer), qPrintable(method),
                 qPrintable(kvserver::CallLog::maskSecrets(method, args, failure)));
    if (answerKind == 'B') {
        d->logCall(method, args, QStringLiteral("false: %1").arg(failure), timer);
        return kv::RemoteValue::fromBool(false);
    }
    return refuse(QStringLiteral("%1: %2").arg(method, failure));
}

} // namespace appsrv
