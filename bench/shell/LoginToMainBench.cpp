// What an operator waits for after pressing the login button: from the press on the login window
// to the main window shown, driven through RunClientShell against a reference server with 100,000
// products, against the server's own time for the calls of the login (the operator check and the 54
// cache texts), made again in-process on its database file, plus one render of the main window.
// Prints both, their ratio and where the time goes.

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/remote/RemoteValue.h"
#include "kv/rtl/Application.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/ClientShell.h"
#include "kv/shell/LoginDDUnit.h"
#include "kv/shell/LoginUnit.h"
#include "kv/shell/ResourceStrUnit.h"
#include "kv/shell/kvMain.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/ProductFixture.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/TestUpdateServer.h"

#include "BenchSteps.h"

namespace {

constexpr int kProducts = 100000;
constexpr int kRuns = 5;
const QString kOperator = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("ADMIN");

using kvbench::median;
using kvbench::msSince;

double sum(const std::vector<double>& v)
{
    double s = 0;
    for (double x : v)
        s += x;
    return s;
}

// A message box or modal the run did not expect, as the script reports it.
struct Failures {
    QStringList texts;
    void attach(kv::DialogScript& script)
    {
        script.setFailureReporter([this](const QString& text) { texts << text; });
    }
};

// Takes the time and closes the main window once its first show is done and the program's message
// loop runs (the show pumps messages itself, outside any loop).
class MainShownWatcher : public QObject {
public:
    explicit MainShownWatcher(const QElapsedTimer& clock) : m_clock(clock) {}
    double shownMs = -1;
    double renderMs = 0; // one render of the main window, once shown

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !m_main) {
            if (auto* main = qobject_cast<Tmain*>(watched)) {
                m_main = main;
                QTimer::singleShot(0, this, [this] { check(); });
            }
        }
        return false;
    }

private:
    void check()
    {
        if (thread()->loopLevel() < 1) {
            QTimer::singleShot(0, this, [this] { check(); });
            return;
        }
        shownMs = msSince(m_clock);
        if (m_main) {
            QElapsedTimer t;
            t.start();
            benchmark::DoNotOptimize(m_main->grab());
            renderMs = msSince(t);
            m_main->close();
        }
    }

    const QElapsedTimer& m_clock;
    QPointer<Tmain> m_main;
};

// One run of the client program in a fresh program folder: data.ini naming an update server that
// has no release, Data.dat selecting the application server.
struct ShellRun {
    bool ok = false;
    QString failure;
    double totalMs = 0;              // press to the main window shown
    double loginMs = 0;              // press to the login window done (operator check and download)
    double renderMs = 0;             // one render of the main window
    QList<kvtest::LoggedCall> calls; // what the server logged during the run
    QStringList sqls;                // the cache texts as the login left them
};

ShellRun runClientShell(const kvtest::TestServer& server, const kvtest::TestUpdateServer& update)
{
    ShellRun run;
    kvtest::ClientFolder folder;
    folder.writeDataIni(update.address(), update.port());
    folder.writeDataDat(server.address(), server.port());
    kv::Application& app = kv::application();
    app.resetTerminated();

    Failures failures; // outlives the script, which reports entries left unused when it ends
    kv::DialogScript script;
    failures.attach(script);
    script.setModalTimeout(600'000);
    QElapsedTimer clock;
    script.onModal(QStringLiteral("TLogin"), [&](QWidget* dialog) {
        auto* login = qobject_cast<TLogin*>(dialog);
        if (!login)
            return;
        QTest::keyClicks(login->edtUser, kOperator);
        QTest::keyClicks(login->edtPwd, kPassword);
        clock.start();
        kv::clickButton(login, u"LoginButton");
        run.loginMs = msSince(clock);
        for (const QString& table : cacheTableNames())
            run.sqls << cacheTableSql(table);
    });
    MainShownWatcher watcher(clock);
    app.installEventFilter(&watcher);
    const qsizetype loggedBefore = kvtest::loggedCalls(server).size();
    const int exitCode = RunClientShell(app);
    app.removeEventFilter(&watcher);
    run.calls = kvtest::loggedCalls(server).mid(loggedBefore);
    run.totalMs = watcher.shownMs;
    run.renderMs = watcher.renderMs;
    run.ok = exitCode == 0 && watcher.shownMs >= 0 && failures.texts.isEmpty();
    if (!run.ok)
        run.failure = failures.texts.isEmpty()
                          ? QStringLiteral("the main window was not shown (exit code %1)").arg(exitCode)
                          : failures.texts.join(QStringLiteral("; "));
    app.resetTerminated();
    return run;
}

// The server's own session on its database file, logged in as the demo administrator.
class InProcessServer : public kvbench::InProcessServer {
public:
    explicit InProcessServer(const QString& dbPath) : kvbench::InProcessServer(dbPath, kOperator, kPassword) {}
};

// The download's steps one at a time, each table in turn: the server's own time for its text, the
// text through OpenServerQuery on a logged-in data module, the answer saved to the cache; then
// SpList loaded from its file as the main window loads it.
struct Steps {
    std::vector<double> serverMs; // in-process, per table
    std::vector<double> queryMs;  // OpenServerQuery per table
    std::vector<double> fileMs;   // saveRecordSet per table
    std::vector<int> rows;
    double spListDecodeMs = 0; // decodeRecordSet of SpList's answer, as OpenServerQuery decodes it
    qint64 spListBytes = 0;    // SpList's answer as saved
    double spListLoadMs = 0;   // loadRecordSet of SpList.dat
    double spListCopyMs = 0;   // the memory table opened on the file's rows
    double spListIndexMs = 0;  // indexed on ProductID
};

Steps stepByStep(const kvtest::TestServer& server, const QStringList& sqls, QString* failure)
{
    Steps steps;
    kvtest::ClientFolder folder;
    folder.writeDataDat(server.address(), server.port());
    Failures failures; // outlives the script, which reports entries left unused when it ends
    kv::DialogScript script;
    failures.attach(script);
    kvtest::createDMServer(kvtest::DMServerLogin::Bare);
    const kvtest::OperatorCheck check = kvtest::logInDataModule(kOperator, kPassword);
    if (check.groupId.isEmpty()) {
        *failure = QStringLiteral("the operator check refused ADMIN");
        kvtest::freeDMServer();
        return steps;
    }
    InProcessServer inProcess(server.databasePath());
    QDir().mkpath(kv::programFile(u"CacheData"));
    const QStringList tables = cacheTableNames();
    kv::DataSet qry(QStringLiteral("Qry"));
    for (qsizetype i = 0; i < tables.size(); ++i) {
        steps.serverMs.push_back(inProcess.call(sqls[i]));
        QElapsedTimer t;
        t.start();
        QByteArray answer;
        OpenServerQuery(sqls[i], QString(), qry, answer);
        steps.queryMs.push_back(msSince(t));
        t.restart();
        SaveCacheTable(answer, tables[i]);
        steps.fileMs.push_back(msSince(t));
        steps.rows.push_back(qry.recordSet()->rowCount());
        if (tables[i] == u"SpList") {
            const QByteArray bytes = kv::encodeRecordSet(*qry.recordSet());
            steps.spListBytes = bytes.size();
            t.restart();
            benchmark::DoNotOptimize(kv::decodeRecordSet(bytes).rowCount());
            steps.spListDecodeMs = msSince(t);
        }
    }
    // SpList's part of the main window's start, step by step as it loads the table.
    {
        const QString path = kv::programFile(u"CacheData\\SpList.dat");
        QElapsedTimer t;
        t.start();
        kv::RecordSet file = kv::loadRecordSet(path);
        steps.spListLoadMs = msSince(t);
        t.restart();
        kv::DataSet spList(QStringLiteral("SpList"));
        spList.open(std::move(file));
        steps.spListCopyMs = msSince(t);
        t.restart();
        spList.setIndexFieldNames(QStringLiteral("ProductID"));
        steps.spListIndexMs = msSince(t);
    }
    kvtest::freeDMServer();
    kv::application().resetTerminated();
    if (!failures.texts.isEmpty())
        *failure = failures.texts.join(QStringLiteral("; "));
    return steps;
}

void measure(benchmark::State& state, const kvtest::TestServer& server, const kvtest::TestUpdateServer& update)
{
    // The first run is cold and warms up; the median of the next ones counts.
    const ShellRun cold = runClientShell(server, update);
    if (!cold.ok) {
        state.SkipWithError(qPrintable(cold.failure));
        return;
    }
    std::vector<double> totals, logins, renders;
    QList<kvtest::LoggedCall> runCalls;
    for (int i = 0; i < kRuns; ++i) {
        const ShellRun run = runClientShell(server, update);
        if (!run.ok) {
            state.SkipWithError(qPrintable(run.failure));
            return;
        }
        totals.push_back(run.totalMs);
        logins.push_back(run.loginMs);
        renders.push_back(run.renderMs);
        runCalls = run.calls;
    }
    // The server's own time for the calls of a run, made again in-process. The log hides the
    // operator checks' digests: each check is a new session's login, as the server makes it for a
    // new connection.
    std::vector<double> replays;
    {
        const QList<kvtest::LoggedCall> rest = kvtest::withoutLogins(runCalls);
        const qsizetype checks = runCalls.size() - rest.size();
        InProcessServer inProcess(server.databasePath());
        for (int i = 0; i < kRuns + 1; ++i) {
            double ms = inProcess.replay(rest);
            for (qsizetype k = 0; k < checks; ++k) {
                QElapsedTimer t;
                t.start();
                std::optional<InProcessServer> fresh(std::in_place, server.databasePath());
                ms += msSince(t);
            }
            if (i > 0)
                replays.push_back(ms);
        }
    }

    const QStringList tables = cacheTableNames();
    const auto n = size_t(tables.size());
    std::vector<std::vector<double>> serverMs(n), clientMs(n), fileMs(n);
    std::vector<double> serverSums, clientSums, fileSums, spDecode, spLoad, spCopy, spIndex;
    qint64 spBytes = 0;
    std::vector<int> rows;
    for (int i = 0; i < kRuns + 1; ++i) {
        QString failure;
        const Steps steps = stepByStep(server, cold.sqls, &failure);
        if (!failure.isEmpty()) {
            state.SkipWithError(qPrintable(failure));
            return;
        }
        if (i == 0)
            continue; // warm-up
        for (size_t t = 0; t < n; ++t) {
            serverMs[t].push_back(steps.serverMs[t]);
            clientMs[t].push_back(steps.queryMs[t]);
            fileMs[t].push_back(steps.fileMs[t]);
        }
        serverSums.push_back(sum(steps.serverMs));
        clientSums.push_back(sum(steps.queryMs));
        fileSums.push_back(sum(steps.fileMs));
        spDecode.push_back(steps.spListDecodeMs);
        spBytes = steps.spListBytes;
        spLoad.push_back(steps.spListLoadMs);
        spCopy.push_back(steps.spListCopyMs);
        spIndex.push_back(steps.spListIndexMs);
        rows = steps.rows;
    }

    const double e2e = median(totals);
    const double queries = median(serverSums);
    const double transfer = median(clientSums) - queries;
    const double files = median(fileSums);
    const double loginWindow = median(logins);
    const double memory = e2e - loginWindow;
    const double calls = median(replays);
    const double render = median(renders);
    const double ratio = e2e / (calls + render);
    std::printf("login to main window with %d products: %.1f ms (cold %.1f ms); server's own calls (%lld): %.1f ms, "
                "one render of the main window %.1f ms; ratio %.2f (target at most 2)\n",
                kProducts, e2e, cold.totalMs, static_cast<long long>(runCalls.size()), calls, render, ratio);
    std::printf("  queries (the server's GetDataFromSrvRdt in-process, %zu texts): %.1f ms\n", n, queries);
    std::printf("  transfer (the client's OpenServerQuery minus the server's time): %.1f ms\n", transfer);
    std::printf("  files (the %zu answers saved as they arrived): %.1f ms\n", n, files);
    std::printf("  memory tables (Tmain creation and first show, from the login window's end): %.1f ms; SpList "
                "alone: file read %.1f ms, opening the table on its rows %.1f ms, index %.1f ms\n",
                memory, median(spLoad), median(spCopy), median(spIndex));
    std::printf("  rest of the login window (operator check, progress): %.1f ms\n",
                loginWindow - queries - transfer - files);
    // The tables that take most of the time, with their steps.
    std::vector<size_t> order(n);
    for (size_t t = 0; t < n; ++t)
        order[t] = t;
    const auto tableMs = [&](size_t t) { return median(clientMs[t]) + median(fileMs[t]); };
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return tableMs(a) > tableMs(b); });
    double restQuery = 0, restTransfer = 0, restFile = 0;
    for (size_t k = 0; k < n; ++k) {
        const size_t t = order[k];
        const double q = median(serverMs[t]);
        if (k < 5) {
            std::printf("  %s: %d rows; query %.2f ms, transfer %.2f ms, file %.2f ms\n",
                        qPrintable(tables[qsizetype(t)]), rows[t], q, median(clientMs[t]) - q, median(fileMs[t]));
        } else {
            restQuery += q;
            restTransfer += median(clientMs[t]) - q;
            restFile += median(fileMs[t]);
        }
    }
    std::printf("  the other %zu tables: query %.2f ms, transfer %.2f ms, file %.2f ms in all\n", n - 5, restQuery,
                restTransfer, restFile);
    std::printf("  SpList's answer: %lld bytes; decoding it on the client (part of its transfer): %.1f ms\n",
                static_cast<long long>(spBytes), median(spDecode));

    state.counters["products"] = kProducts;
    state.counters["e2e_ms"] = e2e;
    state.counters["cold_ms"] = cold.totalMs;
    state.counters["queries_ms"] = queries;
    state.counters["calls_ms"] = calls;
    state.counters["render_ms"] = render;
    state.counters["transfer_ms"] = transfer;
    state.counters["files_ms"] = files;
    state.counters["memory_ms"] = memory;
    state.counters["ratio"] = ratio;
}

void BM_LoginToMainWindow100k(benchmark::State& state)
{
    try {
        kvtest::TestServerOptions options;
        options.demo = true;
        options.logCalls = true; // the calls of a run, made again for the server's own time
        options.fixtureSql << kvtest::productFixtureSql(kProducts);
        kvtest::TestServer server;
        server.start(options);
        kvtest::TestUpdateServer update;
        update.start();
        for (auto _ : state)
            measure(state, server, update);
    } catch (...) {
        state.SkipWithError(qPrintable(kv::Application::exceptionText(std::current_exception())));
    }
}

BENCHMARK(BM_LoginToMainWindow100k)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
