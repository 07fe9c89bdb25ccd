// One client's long save against the others: logins answer meanwhile, SIGTERM ends it.
#include <atomic>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QElapsedTimer>

#include "kv/appbase/Operators.h"
#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/Wait.h"

#ifndef KV_LOAD_SAVE_ROWS
#define KV_LOAD_SAVE_ROWS 2'000'000
#endif

namespace {

qint64 countRows(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    qint64 n = -1;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return n;
}

// A save of many rows holds the write lock for seconds. The login (a procedure that only reads) does
// not wait for it; SIGTERM stops the save, the server ends within 5 s and keeps what was committed.
TEST(ServerLoad, LoginAnswersDuringALongSaveAndSigtermEndsTheServer)
{
    kvtest::TestServer server;
    kvtest::TestServerOptions options;
    options.demo = true;
    server.start(options);
    const QString path = server.databasePath();

    auto login = server.connect();
    kv::RecordSet rs = kvtest::query(*login, QStringLiteral("select SPDM, GGDM from SpGuige1 where SPDM = 'none'"));
    rs.reserveRows(KV_LOAD_SAVE_ROWS);
    for (int r = 0; r < KV_LOAD_SAVE_ROWS; ++r) {
        const int row = rs.appendRow(kv::RowStatus::Inserted);
        rs.setText(row, 0, QStringLiteral("L%1").arg(r / 1000));
        rs.setText(row, 1, QString::number(r % 1000));
    }
    kv::RemoteArgs args{kv::RemoteValue::fromRecordSet(kv::encodeRecordSet(rs))};
    for (int i = 0; i < 5; ++i)
        args.push_back(kv::RemoteValue::fromText(QString()));
    const qint64 before = countRows(path, "SELECT COUNT(*) FROM SpGuige1");
    ASSERT_GT(before, 0);

    std::atomic<bool> saveEnded{false};
    QString saveAnswer;
    // The saving client's connection lives on its own thread, as a socket must.
    std::thread save([&] {
        try {
            auto saver = server.connect();
            saveAnswer = saver->invoke(QStringLiteral("SaveADOData"), args).boolValue() ? QStringLiteral("true")
                                                                                        : QStringLiteral("false");
        } catch (const std::exception& e) {
            saveAnswer = QString::fromUtf8(e.what());
        }
        saveEnded = true;
    });
    // A failed assertion returns early: the stopped server ends the save before the join.
    const kvtest::StopAndJoin ending(server, save);
    const bool locked = kvtest::waitUntil([&] { return saveEnded || server.writeLocked(); }, 120'000);
    ASSERT_TRUE(locked && !saveEnded) << "the save ended before a login could meet it: " << saveAnswer.toStdString();

    const QString sql = QStringLiteral("Exec st_CheckUserLoginNew 'ADMIN','%1','/1','0'")
                            .arg(appbase::passwordDigest(QStringLiteral("ADMIN")));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QElapsedTimer timer;
        timer.start();
        const kv::RecordSet answer = kvtest::query(*login, sql);
        EXPECT_LT(timer.elapsed(), 1000);
        ASSERT_EQ(answer.rowCount(), 1);
        EXPECT_EQ(answer.textAt(0, answer.indexOf(QStringLiteral("GroupID"))).trimmed(), QStringLiteral("'000'"));
    }
    EXPECT_FALSE(saveEnded) << "the logins did not all meet the save";

    qint64 stopMs = 0;
    ASSERT_TRUE(server.terminate(5'000, &stopMs)) << "SIGTERM did not end the server within 5 s";
    EXPECT_LT(stopMs, 5'000);
    EXPECT_EQ(server.exitCode(), 0) << server.errorOutput().toStdString();
    save.join();
    EXPECT_NE(saveAnswer, "true");
    // The stopped save left nothing; the demo company's rows stay.
    EXPECT_EQ(countRows(path, "SELECT COUNT(*) FROM SpGuige1"), before);
}

} // namespace
