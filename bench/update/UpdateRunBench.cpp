// What an operator waits for once the client shell is closed and "继续" is pressed: the check, the list's
// address, the list, the 200 sizes, the 200 downloads (100 MB in all, each hashed as its bytes arrive) and
// the roll list, up to the upgrader's start; against the servers' own time for the two calls, for
// answering the same HEAD and GET requests to a client that only reads them, and one render of the
// update window. The window's fixed two-second wait after the press is left out of both.

#include <algorithm>
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "kv/os/Download.h"
#include "kv/rtl/Application.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ProgramFolder.h"
#include "kv/testsupport/TestUpdateServer.h"
#include "kv/update/DMServerUnit.h"
#include "kv/update/KVUpdateClientUnit.h"
#include "kv/update/UpgraderUnit.h"
#include "kv/updatecommon/CommonUnit.h"
#include "kv/updatecommon/Sha256.h"

#include "Callgrind.h"
#include "UpdateRelease.h"

namespace {

constexpr int kFiles = 200;
constexpr int kFileBytes = 512 * 1024; // 100 MB in all
constexpr int kRuns = 5;

double msSince(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// One HTTP request answered to a client that reads the whole answer and keeps nothing.
qint64 fetch(const QUrl& url, const QByteArray& method)
{
    QTcpSocket s;
    s.connectToHost(url.host(), quint16(url.port()));
    if (!s.waitForConnected(10'000))
        return -1;
    s.write(method + ' ' + url.path(QUrl::FullyEncoded).toLatin1() + " HTTP/1.1\r\nHost: h\r\n\r\n");
    qint64 bytes = 0;
    while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(10'000))
        bytes += s.readAll().size();
    return bytes + s.readAll().size();
}

// The host's own time for the requests of one run: the list, every HEAD, every GET.
double hostMs(const QString& listUrl, const QStringList& fileUrls)
{
    QElapsedTimer t;
    t.start();
    fetch(QUrl(listUrl), "GET");
    for (const QString& u : fileUrls)
        fetch(QUrl(u), "HEAD");
    for (const QString& u : fileUrls)
        fetch(QUrl(u), "GET");
    return msSince(t);
}

void clearRun(const QString& folder)
{
    QDirIterator it(folder, {"*.~Up", "~finished.file", "~upgrader", "UpdateList.Log"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::remove(it.next());
}

void BM_UpdateRun200Files(benchmark::State& state)
{
    for (auto _ : state) {
        kvtest::ProgramFolder folder;
        kv::setProgramDirOverride(folder.path());
        QTemporaryDir host;
        kvtest::TestUpdateServer server;
        server.start({QString(), QStringLiteral("0 0 2 rel.inf\n"), host.path()});
        QList<updtest::ReleaseFile> files;
        QByteArray bytes(kFileBytes, '\0');
        for (int i = 0; i < kFiles; ++i) {
            for (int k = 0; k < kFileBytes; k += 4096)
                bytes[k] = char(i + k);
            files.append({QStringLiteral("data\\f%1.bin").arg(i, 3, 10, QLatin1Char('0')), bytes});
        }
        updtest::writeRelease(host.path(), "rel", 2, files, server.filesUrl());
        QStringList fileUrls{server.filesUrl() + "rel/RTKV_Update.inf"};
        for (const auto& f : files)
            fileUrls << server.filesUrl() + "rel/" + QString(f.path).replace(u'\\', u'/');
        folder.writeDataIni(server.address(), server.port());
        folder.writeFile("RTKV_Update.inf", "[version]\r\nversion=1\r\n");
        folder.writeFile("KVUpdate.ini", "[connect]\r\nexe=KVClient\r\nexeName=BRISVEL DRP\r\n");

        kv::DialogScript script;
        auto* dm = new kvupd::TDMServer();
        kv::application().addComponent(dm);
        QElapsedTimer clock;
        double startedAt = -1;
        kvupd::TUpgrader::setStartUpgrader([&](const QString&, const QStringList&) {
            startedAt = msSince(clock);
            return true;
        });
        std::vector<double> client, calls, sending, render;
        for (int run = 0; run <= kRuns; ++run) {
            clearRun(folder.path());
            const qsizetype callsBefore = server.loggedCalls().size();
            kvupd::TKVUpdateClient w;
            w.FirstArgument.clear();
            w.show();
            kv::application().processMessages();
            w.Timer2->stop();
            startedAt = -1;
            clock.start();
            kvbench::toggleCollect();
            w.Timer2Timer();
            kvbench::toggleCollect();
            if (startedAt < 0) {
                state.SkipWithError("the upgrader was not started");
                return;
            }
            double callMs = 0;
            const QList<kvtest::LoggedCall> logged = server.loggedCalls();
            for (qsizetype i = callsBefore; i < logged.size(); ++i)
                callMs += logged[i].ms;
            const double sendMs = hostMs(w.UpdateListURL.text().section(u'#', 0, 0), fileUrls);
            QElapsedTimer g;
            g.start();
            benchmark::DoNotOptimize(w.grab());
            const double renderMs = msSince(g);
            if (run == 0)
                continue; // warm-up
            client.push_back(startedAt);
            calls.push_back(callMs);
            sending.push_back(sendMs);
            render.push_back(renderMs);
        }
        // Where the client's time goes: the sizes, the downloads to disk alone, the hashing alone.
        QElapsedTimer part;
        part.start();
        for (const QString& u : fileUrls)
            benchmark::DoNotOptimize(kv::remoteFileSize(QUrl(u)));
        const double sizesMs = msSince(part);
        QTemporaryDir scratch;
        part.start();
        for (const QString& u : fileUrls)
            kv::downloadToFile(QUrl(u), scratch.filePath("f"));
        const double downloadMs = msSince(part);
        part.start();
        for (int i = 0; i < kFiles; ++i)
            benchmark::DoNotOptimize(kvupd::Sha256::hexOf(bytes));
        const double hashMs = msSince(part);
        std::printf("  client parts: %d sizes %.1f ms; %d downloads to disk without hashing %.1f ms; SHA-256 of %d MB "
                    "%.1f ms\n",
                    kFiles + 1, sizesMs, kFiles + 1, downloadMs, kFiles * kFileBytes / (1024 * 1024), hashMs);
        kvupd::TUpgrader::setStartUpgrader({});
        kv::application().removeComponent(dm);
        delete dm;
        kv::setProgramDirOverride(QString());

        const double e2e = median(client);
        const double base = median(calls) + median(sending) + median(render);
        const double ratio = base > 0 ? e2e / base : 0;
        std::printf("update of %d files, %d MB: %.1f ms from the check to the upgrader's start; servers' own %.1f ms "
                    "(calls %.1f, sending the files %.1f, one render %.1f); ratio %.2f (target 2)\n",
                    kFiles + 1, kFiles * kFileBytes / (1024 * 1024), e2e, base, median(calls), median(sending),
                    median(render), ratio);
        state.counters["e2e_ms"] = e2e;
        state.counters["servers_ms"] = base;
        state.counters["ratio"] = ratio;
    }
}

} // namespace

BENCHMARK(BM_UpdateRun200Files)->Iterations(1)->Unit(benchmark::kMillisecond);
