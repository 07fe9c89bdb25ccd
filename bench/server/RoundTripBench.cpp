// The cost of one small remote call over loopback, as the forms make them through the client's
// connection: GetDataFromSrvRdt of a shape query ("select Top 0 * from SpList", whole and in parts)
// and the document number draw GetOutNumber; against the same calls dispatched in-process by the
// server's own session (no transport) and the shape query prepared and stepped by SQLite opened as
// the server opens it. A warm-up first, then the median of several runs of a batch of calls; prints
// the cost of one call of each. The server logs its calls, as it does under the form benchmarks, and
// so does the session in-process.
// The transport of one "SELECT 1" call (the call over loopback with the session's own time for it
// taken off) is set against its floor: a 62-byte message echoed between two threads over a loopback
// TCP socket with plain blocking send and recv.

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "kv/appcore/AppSession.h"
#include "kv/appcore/OpenFlags.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/server/CallLog.h"
#include "kv/testsupport/TestServer.h"
#include "kv/tsql/Session.h"

namespace {

constexpr int kCalls = 200; // per run
constexpr int kRuns = 7;

const QString kShapeQuery = QStringLiteral("select Top 0 * from SpList");
const QByteArray kShapeSqlite = "select * from SpList limit 0";
const QString kSelectOne = QStringLiteral("SELECT 1");
constexpr int kEchoBytes = 62;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

kv::RemoteValue text(const QString& s) { return kv::RemoteValue::fromText(s); }

struct Server {
    QTemporaryDir logDir;
    kvtest::TestServer server;
    std::unique_ptr<kv::RemoteConnection> connection;
    std::unique_ptr<appsrv::AppSession> inProcess;
    sqlite3* local = nullptr;

    Server()
    {
        kvtest::TestServerOptions options;
        options.demo = true;
        options.logCalls = true;
        server.start(options);
        connection = server.connect();
        // The session in-process logs its calls as the server's does: the line is the session's own work.
        inProcess = std::make_unique<appsrv::AppSession>(
            server.databasePath(), QStringLiteral("127.0.0.1:1"),
            std::make_shared<kvserver::CallLog>(logDir.filePath(QStringLiteral("in-process-calls.log"))));
        inProcess->call(QStringLiteral("GetDataFromSrvRdt"),
                        {text(kvtest::loginText(QString::fromUtf16(kvtest::DemoOperator),
                                                QString::fromUtf16(kvtest::DemoPassword))),
                         text({}), text({}), text({})});
        sqlite3_open_v2(server.databasePath().toUtf8().constData(), &local,
                        appsrv::connectionOpenFlags(SQLITE_OPEN_READONLY), nullptr);
        tsql::registerFunctions(local);
    }
    ~Server() { sqlite3_close(local); }
};

Server& server()
{
    static Server s;
    return s;
}

// A loopback TCP connection whose far end, on a thread of its own, sends back every message it gets.
class Echo {
public:
    Echo()
    {
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(listener, 1) != 0
            || ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            throw std::runtime_error("echo: cannot listen");
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_fd < 0 || ::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), len) != 0)
            throw std::runtime_error("echo: cannot connect");
        const int far = ::accept(listener, nullptr, nullptr);
        ::close(listener);
        if (far < 0)
            throw std::runtime_error("echo: cannot accept");
        noDelay(m_fd);
        noDelay(far);
        m_thread = std::thread([far] {
            char buf[kEchoBytes];
            while (receive(far, buf))
                ::send(far, buf, kEchoBytes, MSG_NOSIGNAL);
            ::close(far);
        });
    }
    ~Echo()
    {
        ::shutdown(m_fd, SHUT_WR);
        m_thread.join();
        ::close(m_fd);
    }
    Echo(const Echo&) = delete;
    Echo& operator=(const Echo&) = delete;

    void roundTrip()
    {
        char buf[kEchoBytes] = {};
        if (::send(m_fd, buf, kEchoBytes, MSG_NOSIGNAL) != kEchoBytes || !receive(m_fd, buf))
            throw std::runtime_error("echo: lost");
    }

private:
    static void noDelay(int fd)
    {
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    static bool receive(int fd, char* buf)
    {
        for (int got = 0; got < kEchoBytes;) {
            const ssize_t n = ::recv(fd, buf + got, std::size_t(kEchoBytes - got), 0);
            if (n <= 0)
                return false;
            got += int(n);
        }
        return true;
    }

    int m_fd = -1;
    std::thread m_thread;
};

// The microseconds of one call: the median over the runs of a batch's time over its calls.
template <class Call>
double perCallUs(Call&& call)
{
    for (int i = 0; i < kCalls; ++i)
        call();
    std::vector<double> runs;
    for (int r = 0; r < kRuns; ++r) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kCalls; ++i)
            call();
        runs.push_back(double(t.nsecsElapsed()) / 1e3 / kCalls);
    }
    return median(runs);
}

void stepShape(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, kShapeSqlite.constData(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    int columns = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW)
        ++columns;
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(columns);
}

void BM_RoundTrip(benchmark::State& state)
{
    Server& s = server();
    kv::RemoteConnection& c = *s.connection;
    const kv::RemoteArgs shape{text(kShapeQuery), text({}), text({}), text({})};
    const kv::RemoteArgs number{text(QStringLiteral("CNBENCH"))};
    const kv::RemoteArgs one{text(kSelectOne), text({}), text({}), text({})};
    const QString getData = QStringLiteral("GetDataFromSrvRdt");
    const QString getNumber = QStringLiteral("GetOutNumber");
    for (auto _ : state) {
        const double whole = perCallUs([&] { benchmark::DoNotOptimize(c.invoke(getData, shape)); });
        const double inParts = perCallUs([&] {
            qint64 bytes = 0;
            const kv::RemoteValue last =
                c.invoke(getData, shape, [&](const QByteArray& part) { bytes += part.size(); });
            benchmark::DoNotOptimize(bytes + last.bytes().size());
        });
        const double drawn = perCallUs([&] { benchmark::DoNotOptimize(c.invoke(getNumber, number)); });
        const double serverShape = perCallUs([&] { benchmark::DoNotOptimize(s.inProcess->call(getData, shape)); });
        const double serverNumber = perCallUs([&] { benchmark::DoNotOptimize(s.inProcess->call(getNumber, number)); });
        const double sqlite = perCallUs([&] { stepShape(s.local); });
        const double selectOne = perCallUs([&] { benchmark::DoNotOptimize(c.invoke(getData, one)); });
        const double serverOne = perCallUs([&] { benchmark::DoNotOptimize(s.inProcess->call(getData, one)); });
        Echo echo;
        const double echoed = perCallUs([&] { echo.roundTrip(); });
        const double transport = selectOne - serverOne;
        state.counters["shape_us"] = whole;
        state.counters["shape_parts_us"] = inParts;
        state.counters["number_us"] = drawn;
        state.counters["server_shape_us"] = serverShape;
        state.counters["server_number_us"] = serverNumber;
        state.counters["sqlite_shape_us"] = sqlite;
        state.counters["select1_us"] = selectOne;
        state.counters["server_select1_us"] = serverOne;
        state.counters["echo_us"] = echoed;
        state.counters["transport_over_echo"] = transport / echoed;
        std::printf("one call over loopback (median of %d runs of %d calls after a warm-up): "
                    "GetDataFromSrvRdt \"%s\" %.1f us, in parts %.1f us; GetOutNumber %.1f us\n",
                    kRuns, kCalls, qPrintable(kShapeQuery), whole, inParts, drawn);
        std::printf("the same in the server's session, no transport: GetDataFromSrvRdt %.1f us; GetOutNumber "
                    "%.1f us; sqlite3 prepare and step of \"%s\" %.1f us\n",
                    serverShape, serverNumber, kShapeSqlite.constData(), sqlite);
        std::printf("transport and wake-ups per call: GetDataFromSrvRdt %.1f us, GetOutNumber %.1f us\n",
                    whole - serverShape, drawn - serverNumber);
        std::printf("GetDataFromSrvRdt \"%s\" %.1f us over loopback, %.1f us in the server's session: transport "
                    "%.1f us against a %d-byte echo between two threads over loopback TCP %.1f us: %.2fx, target 1.5\n",
                    qPrintable(kSelectOne), selectOne, serverOne, transport, kEchoBytes, echoed, transport / echoed);
    }
}

BENCHMARK(BM_RoundTrip)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
