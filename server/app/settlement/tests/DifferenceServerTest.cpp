/*
 * Runs the difference recount and the bill execution through a real server and checks what they
 * leave in the tables. Each test starts its own server with the demo data, saves bills through SQL
 * sent over the remote connection, calls the procedure and reads the rows back as text with the
 * columns joined by "|". The expected numbers build on the demo's differences, so a change to
 * their lines changes the results here. Steps within a test depend on each other, because bills
 * saved early still count in later recounts.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>

#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/TestServer.h"

namespace {

using kvtest::queryRows;

// True only when the answer converts to a boolean and is true. Refusal tests rely on a declined
// statement coming back as false.
bool update(kv::RemoteConnection& c, const QString& sql)
{
    bool ok = false;
    const bool done = c.invoke(QStringLiteral("UpDateTableSTR"),
                               {kv::RemoteValue::fromText(sql), kv::RemoteValue::fromText(QStringLiteral("0"))})
                          .toBoolean(&ok);
    return ok && done;
}

// The call takes eight texts by position: the tables first, the difference number (with "/bill"
// for a release) seventh and the mode eighth. The four between them are sent empty.
bool recount(kv::RemoteConnection& c, const char* lines, const char* header, const QString& text, const char* mode)
{
    kv::RemoteArgs args;
    for (const QString& t : {QString::fromLatin1(lines), QString::fromLatin1(header), QString(), QString(), QString(),
                             QString(), text, QString::fromLatin1(mode)})
        args.push_back(kv::RemoteValue::fromText(t));
    bool ok = false;
    const bool done = c.invoke(QStringLiteral("UpdateOrderNoticeAmount"), args).toBoolean(&ok);
    return ok && done;
}

// GoogleTest builds a new fixture object for each test, so bill numbers and changed demo rows do
// not carry over from one test to the next.
class DifferenceServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        kvtest::TestServerOptions options;
        // The tests name demo differences such as CYQSCY00001 without creating them, so the demo
        // data has to be loaded.
        options.demo = true;
        server.start(options);
        c = server.connect();
    }
    QStringList rows(const QString& sql) { return queryRows(*c, sql); }
    // The first row, or an empty string when there is none; a missing row therefore fails a
    // comparison with "0" or "1".
    QString one(const QString& sql) { return rows(sql).value(0); }
    // A saved bill on the difference with one line per (SPXH, product, colour, size, SL).
    void bill(const char* table, const char* number, const char* kind, const char* difference, const char* single,
              const char* dm1, const QList<std::tuple<int, const char*, const char*, const char*, int>>& lines,
              const char* checked = "0")
    {
        // The Checker and CheckTime are filled in even for an unchecked bill, so Checked alone
        // decides whether it counts as checked. ASSERT_TRUE needs a void function and leaves only
        // this helper when it fails.
        ASSERT_TRUE(
            update(*c, QStringLiteral("insert into %1 (DJBH, DJRQ, DJLX, QDDM, DM1, DM2, SingleID, Spare3, "
                                      "SPARE4, Checked, Checker, CheckTime, Stop, Executed, Spare1) values "
                                      "('%2', '2026-12-01', '%3', '0102', '%4', 'CK03', '%5', '%6', '1', '%7', "
                                      "'审核员', '2026-12-20', '0', '0', '0')")
                           .arg(QLatin1String(table), QLatin1String(number), QLatin1String(kind), QLatin1String(dm1),
                                QLatin1String(single), QLatin1String(difference), QLatin1String(checked))));
        // Each arg call fills the lowest place markers still open, so the chain has to follow the
        // order %1 to %7. The quantity goes into SL, SL1 and JE: a line of -1 gets SL1 -1 and JE
        // -100.
        for (const auto& [spxh, product, colour, size, sl] : lines)
            ASSERT_TRUE(update(*c, QStringLiteral("insert into %1MX (DJBH, SPXH, ProductID, SpProperty1, SpProperty2, "
                                                  "SL, SL1, DJ, JE) values ('%2', %3, '%4', '%5', '%6', %7, %7, 100, "
                                                  "%7 * 100)")
                                       .arg(QLatin1String(table), QLatin1String(number))
                                       .arg(spxh)
                                       .arg(QLatin1String(product), QLatin1String(colour), QLatin1String(size))
                                       .arg(sl)));
    }
    // Rows read SPXH|SL|SL3, so "1001|2|1" is a line of 2 with 1 executed.
    QStringList executed(const char* lines, const char* difference)
    {
        return rows(QStringLiteral("select SPXH, SL, SL3 from %1 where DJBH = '%2' order by SPXH")
                        .arg(QLatin1String(lines), QLatin1String(difference)));
    }
    QString flag(const char* header, const char* difference)
    {
        return one(QStringLiteral("select Executed from %1 where DJBH = '%2'")
                       .arg(QLatin1String(header), QLatin1String(difference)));
    }
    // Declared before the connection so that it is destroyed after it: the client goes away while
    // its server still exists.
    kvtest::TestServer server;
    std::unique_ptr<kv::RemoteConnection> c;
};

// Each line counts the saved, live bills on its SPXH and variant; the difference is executed when no
// line stays open; a release leaves its bill out; the counts are recomputed, never added up.
TEST_F(DifferenceServer, TheRecountSumsTheBillsOfEachLineAndFlagsTheDifference)
{
    const char* lines = "RoutePeihuoDiffListMX";
    const char* header = "RoutePeihuoDiffList";
    bill("FinAdjustmentList", "QCT1", "0", "CYQSCY00001", "QSCY00001", "CK01", {{1001, "CY2601", "01", "M", 1}});
    // Another variant on the same SPXH and another difference count nothing.
    bill("ScrapList", "QCT2", "0", "CYQSCY00001", "QSCY00001", "CK01", {{1001, "CY2601", "02", "M", 5}});
    bill("ScrapList", "QCT3", "0", "CYQRCY00001", "QRCY00001", "CK01", {{1001, "CY2601", "01", "M", 5}});
    ASSERT_TRUE(recount(*c, lines, header, QStringLiteral("CYQSCY00001"), "30"));
    EXPECT_EQ(executed(lines, "CYQSCY00001"), (QStringList{QStringLiteral("1001|2|1"), QStringLiteral("1002|-1|0")}));
    EXPECT_EQ(flag(header, "CYQSCY00001"), QStringLiteral("0"));
    bill("ScrapList", "QCT4", "0", "CYQSCY00001", "QSCY00001", "CK01",
         {{1001, "CY2601", "01", "M", 1}, {1002, "CY2601", "02", "L", -1}});
    ASSERT_TRUE(recount(*c, lines, header, QStringLiteral("CYQSCY00001"), "30"));
    // The repeat is deliberate: SL3 is assigned from the bills, so a second run must leave 2 and
    // -1 as they are.
    ASSERT_TRUE(recount(*c, lines, header, QStringLiteral("CYQSCY00001"), "30"));
    EXPECT_EQ(executed(lines, "CYQSCY00001"), (QStringList{QStringLiteral("1001|2|2"), QStringLiteral("1002|-1|-1")}));
    EXPECT_EQ(flag(header, "CYQSCY00001"), QStringLiteral("1"));
    // The release before a delete leaves that bill out, and the difference opens again.
    ASSERT_TRUE(recount(*c, lines, header, QStringLiteral("CYQSCY00001/QCT4"), "1030"));
    // QCT4 is still in the tables here; only the number after the slash keeps it out, which leaves
    // QCT1's 1.
    EXPECT_EQ(executed(lines, "CYQSCY00001"), (QStringList{QStringLiteral("1001|2|1"), QStringLiteral("1002|-1|0")}));
    EXPECT_EQ(flag(header, "CYQSCY00001"), QStringLiteral("0"));
    // A stopped bill counts nothing.
    ASSERT_TRUE(update(*c, QStringLiteral("update FinAdjustmentList set Stop = '1' where DJBH = 'QCT1'")));
    ASSERT_TRUE(recount(*c, lines, header, QStringLiteral("CYQSCY00001"), "30"));
    EXPECT_EQ(executed(lines, "CYQSCY00001"), (QStringList{QStringLiteral("1001|2|1"), QStringLiteral("1002|-1|-1")}));
    // The shop family; an empty number changes nothing; other tables are an error.
    bill("FinAdjustmentList", "QCT5", "1", "CYPSCY00001", "PSCY00001", "CK01", {{1001, "CY2601", "01", "M", 2}});
    // The shop tables go through the same recount, here with a single bill that covers the whole
    // quantity of 2.
    ASSERT_TRUE(recount(*c, "PeihuoDiffListMX", "PeihuoDiffList", QStringLiteral("CYPSCY00001"), "30"));
    EXPECT_EQ(executed("PeihuoDiffListMX", "CYPSCY00001"), QStringList{QStringLiteral("1001|2|2")});
    EXPECT_EQ(flag("PeihuoDiffList", "CYPSCY00001"), QStringLiteral("1"));
    // An empty number still answers true, since the recount returns early without an error.
    EXPECT_TRUE(recount(*c, "PeihuoDiffListMX", "PeihuoDiffList", QString(), "30"));
    // The table pair is looked up before the number is read, and a pair outside the two families
    // throws, which arrives here as false.
    EXPECT_FALSE(recount(*c, "ScrapListMX", "ScrapList", QStringLiteral("QCT2"), "30"));
}

// The open-line rule on the server's side, a table of SL and SL3.
TEST_F(DifferenceServer, ALineStaysOpenByTheOpenLineRule)
{
    // More than the quantity closes a positive line (5, 7). A negative line needs the exact
    // number: -3 > -1 is false, so only the rule for negative lines keeps (-3, -1) open. An SL3 of
    // 0 leaves a line open whatever its sign.
    const struct {
        int sl;
        int sl3;
        bool open;
    } cases[] = {{5, 5, false}, {5, 7, false}, {-3, -1, true}, {-3, -3, false},
                 {5, 0, true},  {-3, 0, true}, {5, 2, true}};
    // An unaccepted difference of one line, so its quantity may change.
    ASSERT_TRUE(update(*c, QStringLiteral("insert into RoutePeihuoDiffList (DJBH, DJRQ, DJLX, SingleID, DM1, DM2, "
                                          "Acception, Stop, Executed) values ('CYT1', '2026-12-01', 'QS', 'QST1', "
                                          "'CK03', 'CK01', '0', '0', '0')")));
    // With a single line, the header's flag shows the state of exactly that line.
    ASSERT_TRUE(
        update(*c, QStringLiteral("insert into RoutePeihuoDiffListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, "
                                  "SpProperty2, SL) values ('CYT1', 1, 1001, 'CY2601', '01', 'M', 0)")));
    for (const auto& k : cases) {
        ASSERT_TRUE(
            update(*c, QStringLiteral("update RoutePeihuoDiffListMX set SL = %1 where DJBH = 'CYT1'").arg(k.sl)));
        // The bill is saved again under the same number in each round, so the old one has to go
        // first or its quantity would be added to the new one. In the first round both deletes
        // find nothing and must still succeed.
        ASSERT_TRUE(update(*c, QStringLiteral("delete from ScrapListMX where DJBH = 'QCK'")));
        ASSERT_TRUE(update(*c, QStringLiteral("delete from ScrapList where DJBH = 'QCK'")));
        // SL3 is not written directly: the bill carries the wanted value and the recount copies
        // its sum. For (5, 2) a bill of 2 yields SL3 2, and 5 > 2 leaves the line open.
        bill("ScrapList", "QCK", "0", "CYT1", "QST1", "CK01", {{1001, "CY2601", "01", "M", k.sl3}});
        ASSERT_TRUE(recount(*c, "RoutePeihuoDiffListMX", "RoutePeihuoDiffList", QStringLiteral("CYT1"), "30"));
        EXPECT_EQ(flag("RoutePeihuoDiffList", "CYT1"), QLatin1String(k.open ? "0" : "1")) << k.sl << "/" << k.sl3;
    }
}

// A red-offset bill books its signed lines into DM1 at the check date by its source's kind when
// executed; a scrap bill books nothing; what is refused books nothing.
TEST_F(DifferenceServer, ExecutionBooksTheRedOffsetBillsByTheirSourceKind)
{
    // The number in SingleID decides the Kind of the stock rows, while args picks the bill kind in
    // the procedure: "0,0" looks for DJLX 0 and "1,0" for DJLX 1. So kind and args have to agree
    // in each case.
    const struct {
        const char* single;
        const char* kind;
        const char* args;
        const char* code;
    } cases[] = {{"QSCY00001", "0", "0,0", "VA_RoutePeihuoFinAdj_In"},
                 {"QRCY00001", "0", "0,0", "VA_RoutePeihuoRetFinAdj_In"},
                 {"PSCY00001", "1", "1,0", "VA_PeihuoFinAdj_In"},
                 {"PRCY00001", "1", "1,0", "VA_PeihuoRetFinAdj_In"}};
    int n = 0;
    for (const auto& k : cases) {
        const QString number = QStringLiteral("QCR%1").arg(++n);
        // Keeps the bytes alive while bill() reads the pointer; a temporary's constData() would
        // dangle after this statement.
        const QByteArray bytes = number.toLatin1();
        // Lines of both signs show that the sign is booked as it stands. The bill is saved as
        // checked, because an unchecked one is refused.
        bill("FinAdjustmentList", bytes.constData(), k.kind, "CYX", k.single, "CK01",
             {{1001, "CY2601", "01", "M", 2}, {1002, "CY2601", "02", "L", -1}}, "1");
        const QString exec = QStringLiteral("exec ST_MakeExe_For_R '%1',%2").arg(number, QLatin1String(k.args));
        ASSERT_TRUE(update(*c, exec)) << k.single;
        // Executer and ExecuteTime repeat the Checker and the day of CheckTime that bill() wrote,
        // not the caller or today.
        EXPECT_EQ(rows(QStringLiteral("select Executed, Executer, ExecuteTime from FinAdjustmentList where DJBH = '%1'")
                           .arg(number)),
                  QStringList{QStringLiteral("1|审核员|2026-12-20")});
        const QString journal =
            QStringLiteral("select Kind, CKDM, ProductID, SpProperty1, SpProperty2, SL, substring(RQ, 1, 10) from "
                           "CKJXCMX where DJBH = '%1' order by MXBH")
                .arg(number);
        const QStringList booked = rows(journal);
        // The stock rows carry the check day 2026-12-20, not the bill's own date 2026-12-01, and
        // follow the order of the bill's lines.
        EXPECT_EQ(booked,
                  (QStringList{QStringLiteral("%1|CK01|CY2601|01|M|2|2026-12-20").arg(QLatin1String(k.code)),
                               QStringLiteral("%1|CK01|CY2601|02|L|-1|2026-12-20").arg(QLatin1String(k.code))}));
        // A second execution is refused and books nothing more; the booked lines stay.
        EXPECT_FALSE(update(*c, exec));
        // Once a bill is booked its lines can no longer be deleted, so the stock rows keep their
        // source.
        EXPECT_FALSE(update(*c, QStringLiteral("delete from FinAdjustmentListMX where DJBH = '%1'").arg(number)));
        EXPECT_EQ(rows(journal), booked);
        // The stock repair of the kind changes nothing.
        const QString all = QStringLiteral("select DJBH, MXBH, CKDM, SL, RQ from CKJXCMX where Kind = '%1' order by "
                                           "DJBH, MXBH")
                                .arg(QLatin1String(k.code));
        // The snapshot takes in all stock rows of the kind, not just this bill's, so the repair
        // may not alter its neighbours either. Its range covers the whole of 2026 and with it the
        // bookings made above.
        const QStringList before = rows(all);
        ASSERT_TRUE(update(
            *c,
            QStringLiteral("exec ST_CKJXCMXTOTABLE '2026-01-01','2026-12-31','%1','1'").arg(QLatin1String(k.code))));
        EXPECT_EQ(rows(all), before);
    }
    // Refusals: unknown, unchecked, stopped, the wrong kind; a scrap bill executes without booking.
    bill("FinAdjustmentList", "QCU1", "0", "CYX", "QSCY00001", "CK01", {{1001, "CY2601", "01", "M", 2}});
    // Saved as checked, so that the Stop set next is the only reason to refuse it.
    bill("FinAdjustmentList", "QCU2", "0", "CYX", "QSCY00001", "CK01", {{1001, "CY2601", "01", "M", 2}}, "1");
    ASSERT_TRUE(update(*c, QStringLiteral("update FinAdjustmentList set Stop = '1' where DJBH = 'QCU2'")));
    // Checked and live, but of DJLX 1: asked for as 0,0 it is not found at all, though its number
    // exists.
    bill("FinAdjustmentList", "QCU3", "1", "CYX", "PSCY00001", "CK01", {{1001, "CY2601", "01", "M", 2}}, "1");
    for (const char* refused : {"'QCNONE',0,0", "'QCU1',0,0", "'QCU2',0,0", "'QCU3',0,0"})
        EXPECT_FALSE(update(*c, QStringLiteral("exec ST_MakeExe_For_R %1").arg(QLatin1String(refused)))) << refused;
    // The pattern covers all three QCU bills at once, so a refusal that had still booked something
    // would show.
    EXPECT_EQ(one(QStringLiteral("select count(*) from CKJXCMX where DJBH like 'QCU%'")), QStringLiteral("0"));
    bill("ScrapList", "QCS1", "0", "CYX", "QSCY00001", "CK01", {{1001, "CY2601", "01", "M", 2}}, "1");
    // The pair 0,1 selects the scrap table. The bill takes the same path as a red-offset bill and
    // ends with Executed 1, but no stock row follows.
    EXPECT_TRUE(update(*c, QStringLiteral("exec ST_MakeExe_For_R 'QCS1',0,1")));
    EXPECT_EQ(one(QStringLiteral("select Executed from ScrapList where DJBH = 'QCS1'")), QStringLiteral("1"));
    EXPECT_EQ(one(QStringLiteral("select count(*) from CKJXCMX where DJBH = 'QCS1'")), QStringLiteral("0"));
}

// The demo's differences came from acceptances: they booked the difference of each line into the
// receiving warehouse, and the scrapped return lines count as executed.
TEST_F(DifferenceServer, TheDemoDifferencesBookedOnAcceptance)
{
    // The booking has the opposite sign of the difference: the lines of 2 and -1 appear in the
    // warehouse as -2 and 1.
    EXPECT_EQ(rows(QStringLiteral("select Kind, CKDM, SL from CKJXCMX where DJBH = 'CYQSCY00001' order by MXBH")),
              (QStringList{QStringLiteral("VA_RoutePeihuoDiffList_In|CK03|-2"),
                           QStringLiteral("VA_RoutePeihuoDiffList_In|CK03|1")}));
    // For the other three it is enough that stock rows exist; count(*) returns a row in any case,
    // so "0" can only mean that nothing was booked.
    for (const char* d : {"CYQRCY00001", "CYPSCY00001", "CYPRCY00001"})
        EXPECT_NE(one(QStringLiteral("select count(*) from CKJXCMX where DJBH = '%1'").arg(QLatin1String(d))),
                  QStringLiteral("0"))
            << d;
    ASSERT_TRUE(recount(*c, "RoutePeihuoDiffListMX", "RoutePeihuoDiffList", QStringLiteral("CYQRCY00001"), "30"));
    EXPECT_EQ(executed("RoutePeihuoDiffListMX", "CYQRCY00001"),
              (QStringList{QStringLiteral("1001|1|1"), QStringLiteral("1002|2|0")}));
    // DJGL on the channel difference holds the number of the shop difference, which lives in
    // PeihuoDiffList.
    EXPECT_EQ(one(QStringLiteral("select DJGL from RoutePeihuoDiffList where DJBH = 'CYQSCY00001'")),
              QStringLiteral("CYPSCY00001"));
}

} // namespace
