// The load run: logged-in connections from several client processes against one reference server,
// for a while, with a mix of reads of a product view and of the stock view, two-row writes in one
// transaction and document numbers. Prints calls per second, the times per kind against the same
// kinds on one idle connection, the errors, the server's memory and WAL size, and checks that every
// acknowledged write is in the database, no pair is half there and no number was handed out twice.
//
//   appserver_load [--connections N] [--seconds S] [--processes P] [--synchronous full|normal]
//                  [--idle-calls N] [--check]
//
// --check: exits 1 unless nothing was lost. Each client process is this program run as a worker.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <sqlite3.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/TestServer.h"

namespace {

using Clock = std::chrono::steady_clock;
using kv::RemoteValue;

// The kinds of call, in the order each connection takes them.
enum Kind { ProductRead, StockRead, PairWrite, Number, KindCount };
// Indexed by Kind, so the order here must follow the enum. A new kind needs a name here and a case
// in callOnce: a missing name would leave a null pointer that the report then prints.
const char* const KindNames[KindCount] = {"product read", "stock read", "two-row write", "number"};

RemoteValue text(const QString& s) { return RemoteValue::fromText(s); }

// One call of a kind; the pair or number it was acknowledged with goes to *ack.
void callOnce(kv::RemoteConnection& c, Kind kind, const QString& pairId, QString* ack)
{
    // Only the two writing kinds set *ack; the reads leave it as it was. If invoke throws, the
    // assignment is not reached, so a call that failed never counts as acknowledged.
    switch (kind) {
    case ProductRead:
        c.invoke("GetDataFromSrvRdt",
                 {text("SELECT TOP 20 * FROM VW_SplistView ORDER BY ProductID"), text(""), text(""), text("")});
        break;
    case StockRead:
        c.invoke("GetDataFromSrvRdt",
                 {text("SELECT ckdm, ProductID, SUM(sl) AS sl FROM vw_ckjxcmx GROUP BY ckdm, ProductID"), text(""),
                  text(""), text("")});
        break;
    case PairWrite:
        // Both rows carry the same PairID, with Side 1 and Side 2, and go out in a single call.
        // runLoad later counts the rows per PairID and takes any count other than 2 for a half
        // pair.
        c.invoke("GetDataFromSrvRdt", {text(QStringLiteral("INSERT INTO LoadPairs (PairID, Side) VALUES ('%1', 1); "
                                                           "INSERT INTO LoadPairs (PairID, Side) VALUES ('%1', 2)")
                                                .arg(pairId)),
                                       text(""), text(""), text("")});
        *ack = pairId;
        break;
    // The answer is itself the acknowledgement: the number the server handed out, compared with
    // all the others at the end of the run.
    case Number: *ack = c.invoke("GetOutNumber", {text("LD")}).text(); break;
    case KindCount: break;
    }
}

std::unique_ptr<kv::RemoteConnection> openConnection(int port)
{
    // Used by the workers and by the idle measurement alike, so both sides of the comparison run
    // with the same settings and login.
    auto c = std::make_unique<kv::RemoteConnection>();
    c->setAddress(QStringLiteral("127.0.0.1"));
    c->setPort(port);
    c->setServerGuid(QStringLiteral("{35DB2016-7704-470E-825A-A8AEA3CD759F}"));
    c->setServerName(QStringLiteral("KVService.uAppCenter"));
    c->setConnectTimeoutMs(30'000);
    c->setCallTimeoutMs(60'000);
    c->open();
    kvtest::logIn(*c);
    return c;
}

// What a worker's connections did.
struct Tally {
    // Four empty lists, one per Kind. The braces pick the size constructor, because an enum value
    // does not convert implicitly to an inner vector.
    std::vector<std::vector<qint64>> micros{KindCount};
    QStringList pairs;
    QStringList numbers;
    // Counts every failed call, while errorTexts keeps only the first few messages of each
    // connection.
    qint64 errors = 0;
    QStringList errorTexts;
};

// A worker: its connections call until the time is up, then it prints what they did.
int runWorker(int port, int connections, int seconds, int id)
{
    // The worker talks to runLoad in lines. It prints "ready" once its connections are open, waits
    // for a line, makes its calls, prints the results and "idle", and waits for a second line
    // before it exits. The connections live in this vector, so they close only when the function
    // returns.
    std::vector<std::unique_ptr<kv::RemoteConnection>> open;
    try {
        for (int i = 0; i < connections; ++i)
            open.push_back(openConnection(port));
    } catch (const std::exception& e) {
        // Takes the place of "ready": runLoad reads this as the worker's first line and gives the
        // run up with its text.
        std::printf("failed %s\n", e.what());
        return 1;
    }
    std::printf("ready\n");
    // Standard output is a pipe here and therefore buffered. Without the flush runLoad would wait
    // for "ready" while the worker waits for its answer.
    std::fflush(stdout);
    char go[16];
    // End of input means that the parent is gone or has closed the pipe, so the worker leaves
    // without making a call.
    if (!std::fgets(go, sizeof go, stdin))
        return 1;
    // The clock starts after the go line, so connecting and logging in take nothing from the
    // window. A call begun before this moment may still end after it, and it counts.
    const Clock::time_point until = Clock::now() + std::chrono::seconds(seconds);
    std::mutex mutex;
    Tally all;
    std::vector<std::thread> threads;
    for (int t = 0; t < connections; ++t)
        threads.emplace_back([&, t] {
            // Each thread fills a tally of its own and takes the mutex once, at the end, so that
            // the measured calls never wait for each other in this process.
            Tally mine;
            // One connection per thread. The vector is not changed while the threads run, so the
            // reference stays valid.
            kv::RemoteConnection& c = *open[std::size_t(t)];
            for (qint64 n = 0; Clock::now() < until; ++n) {
                // Threads start at different kinds, which keeps the mix even from the first call.
                // Thread 0 begins with a product read; thread 3 begins with a number (3 % 4 = 3)
                // and goes on to a product read (4 % 4 = 0).
                const Kind kind = Kind((n + t) % KindCount);
                QString ack;
                const Clock::time_point start = Clock::now();
                try {
                    // Worker, thread and call number make the pair id unique in the run: worker 1,
                    // thread 3, call 7 writes w1-3-7. A repeated id would break the table's
                    // primary key and show up as an error.
                    callOnce(c, kind, QStringLiteral("w%1-%2-%3").arg(id).arg(t).arg(n), &ack);
                } catch (const std::exception& e) {
                    // A failed call leaves neither a time nor an acknowledgement. Its message is
                    // reduced to a single line, since the results are sent line by line, and cut
                    // to 200 characters.
                    ++mine.errors;
                    if (mine.errorTexts.size() < 3)
                        mine.errorTexts << QString::fromUtf8(e.what()).simplified().left(200);
                    // There is no reconnecting: a thread that lost its connection stops, and the
                    // load is one connection lighter from then on. After any other error it goes
                    // on with the next kind.
                    if (!c.connected())
                        break;
                    continue;
                }
                mine.micros[kind].push_back(
                    std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
                if (kind == PairWrite)
                    mine.pairs << ack;
                else if (kind == Number)
                    mine.numbers << ack;
            }
            // Reached also after a lost connection, so what the thread did until then is still
            // reported.
            std::lock_guard lock(mutex);
            for (int k = 0; k < KindCount; ++k)
                all.micros[k].insert(all.micros[k].end(), mine.micros[k].begin(), mine.micros[k].end());
            all.pairs += mine.pairs;
            all.numbers += mine.numbers;
            all.errors += mine.errors;
            all.errorTexts += mine.errorTexts;
        });
    for (std::thread& t : threads)
        t.join();
    QTextStream out(stdout);
    for (int k = 0; k < KindCount; ++k) {
        out << "micros " << k;
        for (qint64 us : all.micros[k])
            out << ' ' << us;
        out << '\n';
    }
    for (const QString& p : all.pairs)
        out << "pair " << p << '\n';
    for (const QString& n : all.numbers)
        out << "number " << n << '\n';
    out << "errors " << all.errors << '\n';
    for (const QString& e : all.errorTexts)
        out << "error " << e << '\n';
    // The connections stay open, idle, until the server's memory is measured.
    out << "idle\n";
    // runLoad waits for the line "idle" at the end of the output, so it must leave the buffer
    // before the worker blocks on the next read.
    out.flush();
    if (!std::fgets(go, sizeof go, stdin))
        return 1;
    return 0;
}

struct Figures {
    double p50 = 0, p99 = 0, max = 0; // ms
};

// Takes a copy because it sorts. Without samples all figures stay 0, which a kind with no
// successful call then shows.
Figures figuresOf(std::vector<qint64> us)
{
    Figures f;
    if (us.empty())
        return f;
    std::sort(us.begin(), us.end());
    // Takes the value at index q * size in the sorted times and turns microseconds into
    // milliseconds. With 10 samples p50 is index 5, the sixth smallest, and p99 is index 9 (9.9
    // cut off), the same value as max. The clamp keeps the index inside the list.
    const auto at = [&](double q) {
        return double(us[std::min(us.size() - 1, std::size_t(q * double(us.size())))]) / 1000;
    };
    f.p50 = at(0.50);
    f.p99 = at(0.99);
    f.max = double(us.back()) / 1000;
    return f;
}

QString describe(const Figures& f)
{
    return QStringLiteral("p50 %1 ms, p99 %2 ms, max %3 ms")
        .arg(f.p50, 0, 'f', 2)
        .arg(f.p99, 0, 'f', 2)
        .arg(f.max, 0, 'f', 1);
}

// Resident memory of a process, from the VmRSS line of its status file under /proc. "VmRSS:
// 5120 kB" loses its six-character label, is trimmed and gives 5120. The answer is 0 when the file
// cannot be opened or has no such line, for instance after the process has ended.
qint64 rssKiB(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Measures the kinds on one idle connection, runs the workers, measures memory while their
// connections are idle, then compares what they reported with the database. A failure on the way
// is thrown and becomes exit code 2 in main; the return value speaks only of the check.
int runLoad(int connections, int seconds, int processes, const QString& synchronous, int idleCalls, bool check)
{
    kvtest::TestServer server;
    kvtest::TestServerOptions o;
    o.demo = true;
    // The key allows each side of a pair once, so two rows for a PairID mean that both halves are
    // there, not one half twice.
    o.fixtureSql = {QStringLiteral("CREATE TABLE LoadPairs (PairID VARCHAR(40) NOT NULL, Side INT NOT NULL, "
                                   "PRIMARY KEY (PairID, Side))")};
    o.arguments = {QStringLiteral("--synchronous"), synchronous, QStringLiteral("--release-after"),
                   QStringLiteral("1")};
    server.start(o);

    // The same kinds on one connection alone.
    std::vector<std::vector<qint64>> idle(KindCount);
    {
        auto c = openConnection(server.port());
        // The first round is only a warm-up and is not recorded. With 100 idle calls a round makes
        // 400 calls, 100 of each kind. The round is part of the pair id because n starts again at
        // 0.
        for (int round = 0; round < 2; ++round)
            for (int n = 0; n < idleCalls * KindCount; ++n) {
                const Kind kind = Kind(n % KindCount);
                QString ack;
                const Clock::time_point start = Clock::now();
                callOnce(*c, kind, QStringLiteral("idle-%1-%2").arg(round).arg(n), &ack);
                if (round == 1)
                    idle[kind].push_back(
                        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
            }
    }

    // Taken after the idle connection is closed, so that what the server has already loaded for
    // these calls is not charged to the workers' sessions.
    const qint64 baseRss = rssKiB(server.processId());
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int w = 0; w < processes; ++w) {
        // The first workers take the remainder: 10 connections in 4 processes become 3, 3, 2 and
        // 2. With fewer connections than processes some workers get 0; they still report ready and
        // send empty results.
        const int mine = connections / processes + (w < connections % processes ? 1 : 0);
        auto p = std::make_unique<QProcess>();
        // Error output passes straight through, which leaves the worker's standard output to the
        // line protocol alone.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--worker"), QStringLiteral("--port"), QString::number(server.port()),
                  QStringLiteral("--connections"), QString::number(mine), QStringLiteral("--seconds"),
                  QString::number(seconds), QStringLiteral("--id"), QString::number(w)});
        workers.push_back(std::move(p));
    }
    for (auto& p : workers) {
        // Ends with a full line or with the end of the process. A worker that died without
        // printing gives an empty line, which is not "ready" and ends the run.
        while (!p->canReadLine() && p->state() != QProcess::NotRunning)
            p->waitForReadyRead(1000);
        const QByteArray line = p->readLine().trimmed();
        if (line != "ready")
            throw std::runtime_error("a worker did not start: " + line.toStdString());
    }
    for (auto& p : workers)
        p->write("go\n");
    const Clock::time_point start = Clock::now();
    qint64 peakRss = 0;
    qint64 peakWal = 0;
    const QString wal = server.databasePath() + QStringLiteral("-wal");
    // Peaks are the highest values seen at these samples, so a shorter peak in between can be
    // missed. Each sample makes a new QFileInfo, because an existing one may answer with a cached
    // size.
    const auto sample = [&] {
        peakRss = std::max(peakRss, rssKiB(server.processId()));
        peakWal = std::max(peakWal, QFileInfo(wal).size());
    };
    std::vector<QByteArray> outputs(workers.size());
    // One deadline for all workers together. Past it the loops end, and the report is made from
    // the output read so far and what the workers still deliver on quitting.
    const Clock::time_point giveUp = start + std::chrono::seconds(seconds + 120);
    for (std::size_t i = 0; i < workers.size(); ++i) {
        // Waiting for the process to end would not do, since a worker stays alive until it is told
        // to quit. The newline before "idle" makes sure that a whole line was matched, not the
        // tail of another.
        while (workers[i]->state() != QProcess::NotRunning && Clock::now() < giveUp
               && !outputs[i].endsWith("\nidle\n")) {
            workers[i]->waitForReadyRead(100);
            outputs[i] += workers[i]->readAllStandardOutput();
            sample();
        }
    }
    // Every connection open and without a call for a while: what an idle session costs.
    std::this_thread::sleep_for(std::chrono::milliseconds(2'000));
    // Must come before "quit", while the sessions are still open. The last report line divides the
    // growth by the connections: from 102400 to 307200 KiB with 200 connections is 1.00 MiB each.
    // A shrinking server counts as 0.
    const qint64 idleRss = rssKiB(server.processId());
    for (std::size_t i = 0; i < workers.size(); ++i) {
        workers[i]->write("quit\n");
        workers[i]->waitForFinished(10'000);
        outputs[i] += workers[i]->readAllStandardOutput();
        // A worker that has not ended within 10 s is killed, and the second wait collects it, so
        // no client is still writing when the database is read.
        if (workers[i]->state() != QProcess::NotRunning) {
            workers[i]->kill();
            workers[i]->waitForFinished(5000);
        }
    }

    std::vector<std::vector<qint64>> loaded(KindCount);
    QStringList pairs;
    QStringList numbers;
    qint64 errors = 0;
    QStringList errorTexts;
    for (const QByteArray& output : outputs)
        for (const QByteArray& raw : output.split('\n')) {
            // Every line is recognised by its first word and the space after it, so "errors 4" is
            // not taken for an "error" text. Lines such as "ready" and "idle" match nothing and
            // are passed over.
            const QString line = QString::fromUtf8(raw);
            if (line.startsWith(QLatin1String("micros "))) {
                // "micros 2 1500 1720" adds two times to kind 2, the two-row write. The numbers
                // are positions in Kind, which match because the worker is this same program. A
                // kind without times has two parts only and adds nothing.
                const QStringList parts = line.split(u' ');
                const int kind = parts.value(1).toInt();
                for (qsizetype i = 2; i < parts.size(); ++i)
                    loaded[std::size_t(kind)].push_back(parts[i].toLongLong());
            } else if (line.startsWith(QLatin1String("pair "))) {
                pairs << line.mid(5);
            } else if (line.startsWith(QLatin1String("number "))) {
                numbers << line.mid(7);
            } else if (line.startsWith(QLatin1String("errors "))) {
                errors += line.mid(7).toLongLong();
            } else if (line.startsWith(QLatin1String("error ")) || line.startsWith(QLatin1String("failed "))) {
                errorTexts << line;
                if (line.startsWith(QLatin1String("failed ")))
                    ++errors;
            }
        }

    // What reached the database.
    std::map<QString, int> sides;
    {
        // Reads the file directly and read-only, beside the running server, so the check does not
        // depend on the server's own answers.
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(server.databasePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr)
            != SQLITE_OK)
            throw std::runtime_error("cannot read the database");
        // The server's quiet checkpoint may hold the file for a moment: wait for it, and take a read
        // that did not finish for a failure, never for writes that are missing.
        sqlite3_busy_timeout(db, 10000);
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, "SELECT PairID, COUNT(*) FROM LoadPairs GROUP BY PairID", -1, &st, nullptr);
        if (rc == SQLITE_OK)
            while ((rc = sqlite3_step(st)) == SQLITE_ROW)
                sides[QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))] =
                    sqlite3_column_int(st, 1);
        // SQLITE_DONE is the only good end; a failed prepare and a read broken off both leave
        // another code. The message is copied here because it belongs to the connection, which is
        // closed just below.
        const std::string failure = rc == SQLITE_DONE ? std::string() : std::string(sqlite3_errmsg(db));
        sqlite3_finalize(st);
        sqlite3_close(db);
        if (!failure.empty())
            throw std::runtime_error("cannot read the pairs: " + failure);
    }
    // Acknowledged pairs of which no row is there. A pair with one row is counted below instead,
    // so none is counted twice. Writes that failed are not in the list, and their absence is no
    // loss.
    qint64 missing = 0;
    for (const QString& p : pairs)
        if (sides.find(p) == sides.end())
            ++missing;
    // Goes over the whole table, including the idle run's pairs and writes that reached the client
    // as errors: such a write may be there or not, but never by half.
    qint64 halves = 0;
    for (const auto& entry : sides)
        if (entry.second != 2)
            ++halves;
    // All numbers less the distinct ones: 7, 7, 7, 8 gives 4 - 2 = 2. Only the workers' numbers
    // are compared; those of the idle run are not kept.
    const qint64 twice = numbers.size() - qint64(std::set<QString>(numbers.begin(), numbers.end()).size());
    const qint64 lost = missing + halves + twice;
    sample();

    // Successful calls only, since failed ones leave no time behind.
    qint64 calls = 0;
    for (const auto& us : loaded)
        calls += qint64(us.size());
    say(QStringLiteral("load: %1 connections in %2 processes for %3 s, synchronous=%4")
            .arg(connections)
            .arg(processes)
            .arg(seconds)
            .arg(synchronous));
    // The width of -13 pads the names on the right to the length of the longest, "two-row write",
    // so the columns line up.
    for (int k = 0; k < KindCount; ++k)
        say(QStringLiteral("load: %1: %2 calls, %3; idle %4")
                .arg(QLatin1String(KindNames[k]), -13)
                .arg(loaded[std::size_t(k)].size())
                .arg(describe(figuresOf(loaded[std::size_t(k)])), describe(figuresOf(idle[std::size_t(k)]))));
    say(QStringLiteral("load: server RSS before %1 MiB, peak %2 MiB, with every session idle %3 MiB; WAL peak %4 MiB, "
                       "at the end %5 MiB")
            .arg(double(baseRss) / 1024, 0, 'f', 1)
            .arg(double(peakRss) / 1024, 0, 'f', 1)
            .arg(double(idleRss) / 1024, 0, 'f', 1)
            .arg(double(peakWal) / 1048576, 0, 'f', 1)
            .arg(double(QFileInfo(wal).size()) / 1048576, 0, 'f', 1));
    say(QStringLiteral("load: writes acknowledged %1, missing %2, half pairs %3; numbers %4, handed out twice %5")
            .arg(pairs.size())
            .arg(missing)
            .arg(halves)
            .arg(numbers.size())
            .arg(twice));
    for (const QString& e : errorTexts.mid(0, 5))
        say(QStringLiteral("load: %1").arg(e));
    // The two read kinds are pooled before the percentile is taken, and the idle ones in the same
    // way, so the ratio compares like with like.
    std::vector<qint64> reads = loaded[ProductRead];
    reads.insert(reads.end(), loaded[StockRead].begin(), loaded[StockRead].end());
    std::vector<qint64> idleReads = idle[ProductRead];
    idleReads.insert(idleReads.end(), idle[StockRead].begin(), idle[StockRead].end());
    const Figures read = figuresOf(reads);
    const Figures write = figuresOf(loaded[PairWrite]);
    // The floor of 0.001 ms, one microsecond, keeps the ratio finite when there are no idle times
    // or they round to 0.
    const double idleP99 = std::max(figuresOf(idleReads).p99, 0.001);
    // The calls begun in the window, over the window.
    say(QStringLiteral("load %1 connections: %2 calls/s, %3 errors, %4 lost, read p99 %5x idle, write p99 %6x its "
                       "p50, idle session %7 MiB")
            .arg(connections)
            .arg(qint64(double(calls) / std::max(seconds, 1)))
            .arg(errors)
            .arg(lost)
            .arg(read.p99 / idleP99, 0, 'f', 1)
            .arg(write.p99 / std::max(write.p50, 0.001), 0, 'f', 1)
            .arg(double(std::max<qint64>(idleRss - baseRss, 0)) / 1024 / std::max(connections, 1), 0, 'f', 2));
    // A run without one acknowledged write fails the check too, because its zero losses would
    // prove nothing. Failed calls alone do not fail it; they are only reported.
    return check && (lost > 0 || pairs.isEmpty()) ? 1 : 0;
}

} // namespace

// Exit codes: 0 for a finished run, 1 for a failed check or a worker that could not do its part, 2
// for an exception, so a broken run can be told from lost data.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    // This option, the port and the id are meant for the processes that runLoad starts, which pass
    // them on the command line.
    const QCommandLineOption worker(QStringLiteral("worker"));
    const QCommandLineOption port(QStringLiteral("port"), QString(), QStringLiteral("N"));
    const QCommandLineOption id(QStringLiteral("id"), QString(), QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption connections(QStringLiteral("connections"), QString(), QStringLiteral("N"),
                                         QStringLiteral("200"));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QString(), QStringLiteral("S"), QStringLiteral("20"));
    const QCommandLineOption processes(QStringLiteral("processes"), QString(), QStringLiteral("P"),
                                       QStringLiteral("4"));
    const QCommandLineOption synchronous(QStringLiteral("synchronous"), QString(), QStringLiteral("MODE"),
                                         QStringLiteral("full"));
    const QCommandLineOption idleCalls(QStringLiteral("idle-calls"), QString(), QStringLiteral("N"),
                                       QStringLiteral("100"));
    const QCommandLineOption check(QStringLiteral("check"));
    // The benchmark runner's options are not ours.
    const QCommandLineOption tabular(QStringLiteral("benchmark_counters_tabular"), QString(), QStringLiteral("B"));
    // The parser ends the program on an option it does not know, so the tabular one has to be
    // registered although its value is never read.
    p.addOptions({worker, port, id, connections, seconds, processes, synchronous, idleCalls, check, tabular});
    p.process(app);
    try {
        if (p.isSet(worker))
            return runWorker(p.value(port).toInt(), p.value(connections).toInt(), p.value(seconds).toInt(),
                             p.value(id).toInt());
        // Text that is not a number converts to 0 and is raised to 1 here, which also keeps
        // runLoad from dividing by zero processes. The worker's values are not raised, since 0
        // connections is a valid share.
        return runLoad(std::max(1, p.value(connections).toInt()), std::max(1, p.value(seconds).toInt()),
                       std::max(1, p.value(processes).toInt()), p.value(synchronous),
                       std::max(1, p.value(idleCalls).toInt()), p.isSet(check));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "appserver_load: %s\n", e.what());
        return 2;
    }
}
