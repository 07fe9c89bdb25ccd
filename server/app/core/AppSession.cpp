#include "kv/appcore/AppSession.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QUuid>

#include "kv/appcore/DataMethods.h"
#include "kv/appcore/Database.h"
#include "kv/appcore/LoginThrottle.h"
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

// Skips blanks from i on.
qsizetype skipBlanks(QStringView text, qsizetype i)
{
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i;
}

// Whether text continues at i with word (without regard to case), the word ending there.
bool wordAt(QStringView text, qsizetype i, QLatin1String word)
{
    if (text.size() - i < word.size() || text.mid(i, word.size()).compare(word, Qt::CaseInsensitive) != 0)
        return false;
    const qsizetype end = i + word.size();
    return end == text.size() || !(text.at(end).isLetterOrNumber() || text.at(end) == u'_');
}

// The arguments of a text that is nothing but an EXEC of the login procedure with literal arguments
// (texts, numbers, NULL) and at most a semicolon after them; nullopt for any other text. One pass
// over the text, however long it is.
std::optional<QStringList> loginArguments(QStringView text)
{
    qsizetype i = skipBlanks(text, 0);
    if (wordAt(text, i, QLatin1String("execute")))
        i += 7;
    else if (wordAt(text, i, QLatin1String("exec")))
        i += 4;
    else
        return std::nullopt;
    i = skipBlanks(text, i);
    if (text.size() - i >= 4 && text.mid(i, 4).compare(QLatin1String("dbo."), Qt::CaseInsensitive) == 0)
        i += 4;
    if (!wordAt(text, i, LoginProcedure))
        return std::nullopt;
    i = skipBlanks(text, i + LoginProcedure.size());
    QStringList args;
    while (i < text.size() && text.at(i) != u';') {
        if (!args.isEmpty()) {
            if (text.at(i) != u',')
                return std::nullopt;
            i = skipBlanks(text, i + 1);
        }
        if (i < text.size() && (text.at(i) == u'N' || text.at(i) == u'n') && i + 1 < text.size()
            && text.at(i + 1) == u'\'')
            ++i;
        if (i < text.size() && text.at(i) == u'\'') {
            QString arg;
            for (++i;; ++i) {
                if (i >= text.size())
                    return std::nullopt;
                if (text.at(i) == u'\'') {
                    if (i + 1 < text.size() && text.at(i + 1) == u'\'') {
                        arg += u'\'';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                arg += text.at(i);
            }
            args << arg;
        } else if (wordAt(text, i, QLatin1String("null"))) {
            args << QString();
            i += 4;
        } else {
            const qsizetype start = i;
            if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
                ++i;
            while (i < text.size() && (text.at(i).isDigit() || text.at(i) == u'.'))
                ++i;
            if (i == start || !(text.at(i - 1).isDigit() || text.at(i - 1) == u'.'))
                return std::nullopt;
            args << text.mid(start, i - start).toString();
        }
        i = skipBlanks(text, i);
    }
    if (i < text.size())
        i = skipBlanks(text, i + 1);
    if (i != text.size())
        return std::nullopt;
    return args;
}

// The login of a call: GetDataFromSrvRdt of a text that is nothing but an EXEC of the login
// procedure, and no text after; its arguments, or nullopt for any other call.
std::optional<QStringList> loginOf(const QString& method, const kv::RemoteArgs& args)
{
    if (method != QLatin1String("GetDataFromSrvRdt") || args.size() != 4)
        return std::nullopt;
    for (const kv::RemoteValue& a : args) {
        if (a.kind() != kv::RemoteValue::Kind::Text)
            return std::nullopt;
    }
    if (!args[3].text().trimmed().isEmpty())
        return std::nullopt;
    return loginArguments(args[0].text());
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
    // The second is the early data module's.
    return {{QStringLiteral("{35DB2016-7704-470E-825A-A8AEA3CD759F}"), QStringLiteral("KVService.uAppCenter")},
            {QStringLiteral("{40705CB4-6B46-4DF8-B847-2A9ACF6389B8}"), QStringLiteral("KVService.RDMKVServer")}};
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
    // A commit of the running call went through: from then on the call is not stopped, so its answer
    // tells what it left in the database.
    bool committed = false; // under Sessions::mutex
};

// The open sessions.
struct Sessions {
    std::mutex mutex;
    std::set<CallState*> open;
    bool stopping = false;
    int inFlight = 0;            // calls running
    quint64 commits = 0;         // commits of calls so far
    Clock::time_point lastEnd{}; // when the last call ended
};

Sessions& sessions()
{
    static Sessions s;
    return s;
}

// The one connection per database file on which the logins of connections that have not logged in
// run, one at a time: such a connection holds no database connection of its own. Closed with the
// last session of the file.
struct LoginConnection {
    std::mutex mutex;
    sqlite3* db = nullptr;
    std::unique_ptr<tsql::Session> session;
    ~LoginConnection()
    {
        session.reset();
        closeConnection(db);
    }
};

std::shared_ptr<LoginConnection> loginConnectionOf(const QString& path)
{
    static std::mutex mutex;
    static std::map<QString, std::weak_ptr<LoginConnection>> connections;
    std::lock_guard lock(mutex);
    for (auto it = connections.begin(); it != connections.end();)
        it = it->second.expired() ? connections.erase(it) : std::next(it);
    std::weak_ptr<LoginConnection>& slot = connections[path];
    std::shared_ptr<LoginConnection> c = slot.lock();
    if (!c) {
        c = std::make_shared<LoginConnection>();
        slot = c;
    }
    return c;
}

bool hasTemporaryObjects(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM temp.sqlite_schema LIMIT 1", -1, &st, nullptr) != SQLITE_OK)
        return true;
    const bool any = sqlite3_step(st) != SQLITE_DONE;
    sqlite3_finalize(st);
    return any;
}

// Waits up to ms, in short steps, while goOn holds.
void waitWhile(qint64 ms, const std::function<bool()>& goOn)
{
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(ms);
    while (goOn() && Clock::now() < until)
        std::this_thread::sleep_for(std::min<Clock::duration>(std::chrono::milliseconds(50), until - Clock::now()));
}

std::function<void(qint64)>& loginWaitSeam()
{
    static std::function<void(qint64)> wait;
    return wait;
}

} // namespace

void setLoginWait(std::function<void(qint64)> wait) { loginWaitSeam() = std::move(wait); }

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
    QString dbPath;
    std::shared_ptr<LoginConnection> login; // where the logins run before the first has granted one
    sqlite3* db = nullptr;                  // the connection's own, from its login on
    std::unique_ptr<tsql::Session> session;
    int wrongLogins = 0;
    qint64 nextLoginMs = 0; // of the login throttle's clock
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

    // The commit hook: a call to stop rolls its write back; one that commits is no longer stopped.
    static int beforeCommit(void* self)
    {
        auto* d = static_cast<Private*>(self);
        if (!d->inCall)
            return 0;
        Sessions& s = sessions();
        std::lock_guard lock(s.mutex);
        if (d->stopNow())
            return 1;
        d->state.committed = true;
        ++s.commits;
        return 0;
    }

    bool committed()
    {
        Sessions& s = sessions();
        std::lock_guard lock(s.mutex);
        return state.committed;
    }

    bool stopNow()
    {
        if (!inCall || state.committed)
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

    // The call's stop, time limit and lock wait on a connection.
    void hook(sqlite3* c)
    {
        sqlite3_progress_handler(c, ProgressInstructions, &Private::goOn, this);
        sqlite3_busy_handler(c, &Private::waitForLock, this);
        sqlite3_commit_hook(c, &Private::beforeCommit, this);
    }

    // Opens the connection's own database connection once a login has granted an operator.
    void openOwn()
    {
        if (db)
            return;
        sqlite3* c = openConnection(dbPath);
        hook(c);
        session = std::make_unique<tsql::Session>(c);
        Sessions& s = sessions();
        std::lock_guard lock(s.mutex);
        db = c;
        state.db = c;
    }

    void closeOwn()
    {
        session.reset();
        sqlite3* c = db;
        {
            Sessions& s = sessions();
            std::lock_guard lock(s.mutex);
            db = nullptr;
            state.db = nullptr;
        }
        closeConnection(c);
    }

    void logCall(const QString& method, const kv::RemoteArgs& args, const QString& outcome, const QElapsedTimer& t)
    {
        if (log)
            log->write(operatorCode.isEmpty() ? peer : peer + QLatin1Char('/') + operatorCode, method, args, outcome,
                       t.elapsed());
    }
};

bool callsQuiet(int quietMs, quint64* commits)
{
    Sessions& s = sessions();
    std::lock_guard lock(s.mutex);
    *commits = s.commits;
    return s.inFlight == 0 && Clock::now() - s.lastEnd >= std::chrono::milliseconds(quietMs);
}

bool serverStopping()
{
    Sessions& s = sessions();
    std::lock_guard lock(s.mutex);
    return s.stopping;
}

void interruptAllSessions()
{
    Sessions& s = sessions();
    std::lock_guard lock(s.mutex);
    s.stopping = true;
    for (CallState* p : s.open) {
        p->stop = Stop::ServerStopping;
        // A statement between two progress checks stops at once; the handler catches the next ones.
        // A call that has committed runs to its answer.
        if (p->inCall && !p->committed)
            sqlite3_interrupt(p->db);
    }
}

AppSession::AppSession(const QString& dbPath, QString peer, std::shared_ptr<kvserver::CallLog> log, int callLimitMs)
    : d(std::make_unique<Private>())
{
    registerCoreMethods();
    if (!QFileInfo(dbPath).isFile())
        throw kv::Exception(QStringLiteral("Cannot open database %1: no such file").arg(dbPath));
    d->owner = this;
    d->peer = std::move(peer);
    d->log = std::move(log);
    d->callLimitMs = callLimitMs;
    d->dbPath = dbPath;
    d->login = loginConnectionOf(dbPath);
    d->sessionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    d->state.id = d->sessionId;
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

bool AppSession::loggedIn() const { return !d->operatorCode.isEmpty(); }

namespace {

std::atomic<quint64> givenBack{0};

} // namespace

quint64 cacheGivenBack() { return givenBack; }

void AppSession::quiet()
{
    if (!d->db)
        return;
    sqlite3_db_release_memory(d->db);
    // The connection itself (its copy of the schema is most of what it holds) goes too when nothing of
    // its own would go with it: no open transaction, no temporary table. The next call opens it again.
    if (sqlite3_get_autocommit(d->db) != 0 && !hasTemporaryObjects(d->db))
        d->closeOwn();
    ++givenBack;
}

kv::RemoteValue AppSession::call(const QString& method, const kv::RemoteArgs& args)
{
    QElapsedTimer timer;
    timer.start();
    auto refuse = [&](const QString& message) -> kv::RemoteValue {
        d->logCall(method, args, QStringLiteral("error: %1").arg(message), timer);
        throw kv::Exception(message);
    };

    // Before the login has granted an operator the only call taken is the login, known by one pass
    // over its text; any other answers the same, whatever its method; the connection stays open.
    const std::optional<QStringList> login = loginOf(method, args);
    if (d->operatorCode.isEmpty() && !login) {
        std::fprintf(stderr, "appserver: %s: %s refused: not logged in\n", qPrintable(d->peer),
                     qPrintable(method.left(100)));
        return refuse(QStringLiteral("not logged in"));
    }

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
    const bool loginCall = login.has_value();

    if (d->stop == Stop::ServerStopping)
        return refuse(QStringLiteral("%1: the server is stopping").arg(method));

    if (loginCall) {
        // Wrong logins before this one, of the connection, of its address or of the code, delay it.
        LoginThrottle& throttle = LoginThrottle::instance();
        const QString address = workstationOf(d->peer);
        const QString code = login->value(0);
        for (qint64 wait = throttle.waitBefore(address, code, d->nextLoginMs); wait > 0;
             wait = throttle.waitBefore(address, code, d->nextLoginMs)) {
            if (loginWaitSeam())
                loginWaitSeam()(wait);
            else
                waitWhile(wait, [this] { return d->stop != Stop::ServerStopping && !peerLeft(); });
            if (d->stop == Stop::ServerStopping)
                return refuse(QStringLiteral("%1: the server is stopping").arg(method));
            if (peerLeft())
                return refuse(QStringLiteral("%1: the client left").arg(method));
        }
        if (d->stop == Stop::ServerStopping)
            return refuse(QStringLiteral("%1: the server is stopping").arg(method));
    }

    // A session that gave back its connection while quiet opens it again.
    if (!d->db && !d->operatorCode.isEmpty()) {
        try {
            d->openOwn();
        } catch (const kv::Exception& e) {
            return refuse(QStringLiteral("%1: %2").arg(method, e.message()));
        }
    }
    // Until the connection has its own database connection, its login runs on the shared one.
    std::unique_lock<std::mutex> shared;
    sqlite3* db = d->db;
    tsql::Session* session = d->session.get();
    if (!db) {
        shared = std::unique_lock(d->login->mutex);
        if (!d->login->db) {
            try {
                d->login->db = openConnection(d->dbPath);
                d->login->session = std::make_unique<tsql::Session>(d->login->db);
            } catch (const kv::Exception& e) {
                closeConnection(d->login->db);
                d->login->db = nullptr;
                return refuse(QStringLiteral("%1: %2").arg(method, e.message()));
            }
        }
        db = d->login->db;
        session = d->login->session.get();
        d->hook(db);
    }

    MethodCall mc{*session, db, args, d->peer, d->operatorCode, workstationOf(d->peer), d->sessionId, {}};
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
    {
        Sessions& s = sessions();
        std::lock_guard lock(s.mutex);
        d->state.committed = false;
        d->state.db = db;
        ++s.inFlight;
    }
    d->inCall = true;
    try {
        // The call's limit and stop cover the translation of its texts and its wait for the write turn,
        // not only their statements.
        const tsql::CallStopScope stopping([this] { return d->stopNow(); });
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
        d->state.db = d->db;
        --s.inFlight;
        s.lastEnd = Clock::now();
    }
    // A stopped call fails whatever its method made of the interruption; a stop after its commit
    // leaves the answer as the method gave it.
    if (const QString reason = d->stopReason(); !reason.isEmpty()) {
        if (!d->committed())
            failure = reason;
        if (d->stop != Stop::ServerStopping)
            d->stop = Stop::None;
    }
    if (!failure.isEmpty())
        rollbackOpen(db);
    // A commit is answered once it is on disk, with the commits of the writers that came meanwhile.
    if (d->committed()) {
        try {
            flushCommits(db);
        } catch (const kv::Exception& e) {
            failure = e.message();
        }
    }
    if (shared) {
        sqlite3_progress_handler(db, 0, nullptr, nullptr);
        sqlite3_busy_handler(db, nullptr, nullptr);
        sqlite3_busy_timeout(db, LockWaitMs);
        sqlite3_commit_hook(db, nullptr, nullptr);
        shared.unlock();
    }
    QString outcome;
    if (failure.isEmpty() && loginCall) {
        // A refused login leaves an earlier one in place.
        if (const QString code = loggedInOperator(answer); !code.isEmpty()) {
            try {
                d->openOwn();
                d->operatorCode = code;
                d->wrongLogins = 0;
                d->nextLoginMs = 0;
            } catch (const kv::Exception& e) {
                failure = e.message();
            }
        } else {
            LoginThrottle& throttle = LoginThrottle::instance();
            const QString address = workstationOf(d->peer);
            const QString tried = login->value(0).left(40);
            const int fromAddress = throttle.wrongLogin(address, tried);
            d->nextLoginMs = throttle.now() + LoginThrottle::delayAfter(++d->wrongLogins);
            outcome = QStringLiteral("wrong login for operator \"%1\" (%2 on this connection, %3 from %4)")
                          .arg(tried)
                          .arg(d->wrongLogins)
                          .arg(fromAddress)
                          .arg(address);
            std::fprintf(stderr, "appserver: %s: %s\n", qPrintable(d->peer), qPrintable(outcome));
        }
    }
    if (failure.isEmpty()) {
        if (outcome.isEmpty())
            outcome = partBytes > 0
                          ? QStringLiteral("record set of %1 bytes in parts").arg(partBytes + answer.bytes().size())
                          : outcomeOf(answer);
        d->logCall(method, args, outcome, timer);
        return answer;
    }
    std::fprintf(stderr, "appserver: %s: %s failed: %s\n", qPrintable(d->peer), qPrintable(method),
                 qPrintable(kvserver::CallLog::maskSecrets(method, args, failure)));
    if (answerKind == 'B') {
        d->logCall(method, args, QStringLiteral("false: %1").arg(failure), timer);
        return kv::RemoteValue::fromBool(false);
    }
    return refuse(QStringLiteral("%1: %2").arg(method, failure));
}

} // namespace appsrv
