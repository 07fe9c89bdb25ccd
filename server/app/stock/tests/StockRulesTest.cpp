// The rule table's generated triggers and the readers for a two-step move (an OUT when sent, an IN
// when accepted), on a document pair of the test's own.

#include <stdexcept>

#include <gtest/gtest.h>

#include "kv/appstock/StockBook.h"
#include "kv/appstock/StockRules.h"
#include "kv/testsupport/TestDatabase.h"

using appstock::StockEvent;
using appstock::VariantSums;

namespace {

// One header holds the flags of both steps, so a single UPDATE can send and accept at once. No
// foreign key ties the lines to it, which lets lines be saved before their header.
const char* const kMoveTables = R"(
CREATE TABLE TestMoveList (DJBH VARCHAR(20) COLLATE KV PRIMARY KEY, DJRQ DATETIME COLLATE KV, QDDM VARCHAR(6),
    DM1 VARCHAR(20) COLLATE KV, DM2 VARCHAR(20) COLLATE KV, Send CHAR(1), Sender VARCHAR(30),
    SendTime DATETIME COLLATE KV, Acception CHAR(1), Accepter VARCHAR(30), AccTime DATETIME COLLATE KV,
    Stop CHAR(1), Stoper VARCHAR(30), StopTime DATETIME COLLATE KV);
CREATE TABLE TestMoveListMX (DJBH VARCHAR(20) COLLATE KV, MXBH INT, ProductID VARCHAR(20) COLLATE KV,
    SpProperty1 VARCHAR(10) COLLATE KV, SpProperty2 VARCHAR(10) COLLATE KV, SL DECIMAL(18,2), DJ DECIMAL(18,2),
    ZK DECIMAL(10,4), JE DECIMAL(18,2), BZJ DECIMAL(18,2), BZJE DECIMAL(18,2), PRIMARY KEY (DJBH, MXBH));
)";

// Both rules read the same lines but swap the warehouse columns and the sign: a line of 5 from
// CK01 to CK02 becomes -5 at CK01 when sent and 5 at CK02 when accepted. The outKind ties the
// receipt to its send, so that an acceptance can book an OUT that is still missing.
const std::vector<appstock::StockRule> kMoveRules = {
    {.kind = "TestMove_Out",
     .name = "移出",
     .ledgerColumn = 15,
     .header = "TestMoveList",
     .lines = "TestMoveListMX",
     .flag = "Send",
     .user = "Sender",
     .date = "SendTime",
     .event = StockEvent::Out,
     .warehouse = "DM1",
     .otherParty = "DM2",
     .sign = -1},
    {.kind = "TestMove_In",
     .name = "移入",
     .ledgerColumn = 14,
     .header = "TestMoveList",
     .lines = "TestMoveListMX",
     .flag = "Acception",
     .user = "Accepter",
     .date = "AccTime",
     .event = StockEvent::In,
     .warehouse = "DM2",
     .otherParty = "DM1",
     .sign = 1,
     .outKind = "TestMove_Out"},
};

struct MoveDatabase : kvtest::TestDatabase {
    MoveDatabase() : kvtest::TestDatabase({{kvtest::sourceFolder() + QStringLiteral("/server/schema")}, kMoveTables})
    {
        // The triggers need their tables, so this runs in the body, after the base class has
        // loaded the schema and kMoveTables.
        appstock::createStockObjects(db(), kMoveRules);
    }
    // A move from CK01 to CK02 of 5 A26001 01/S and 3 B26001 02/M, saved unsent.
    void move(const std::string& number)
    {
        exec("INSERT INTO TestMoveList (DJBH, DJRQ, QDDM, DM1, DM2, Send, Acception, Stop) VALUES ('" + number
             + "', '2026-03-01', '01', 'CK01', 'CK02', '0', '0', '0');"
               "INSERT INTO TestMoveListMX (DJBH, MXBH, ProductID, SpProperty1, SpProperty2, SL) VALUES ('"
             + number + "', 1, 'A26001', '01', 'S', 5), ('" + number + "', 2, 'B26001', '02', 'M', 3)");
    }
    // Descending Event order puts the OUT rows before the IN rows, each by line number, so with
    // two lines index 0 is the first OUT and index 2 the first IN. Rev is not filtered.
    kvtest::Rows events(const std::string& number)
    {
        return query("SELECT Event, CKDM, CKDM1, ProductID, CAST(SL AS INT), date(RQ) FROM CKJXCMX WHERE DJBH = '"
                     + number + "' ORDER BY Event DESC, MXBH");
    }
};

appstock::StockScope at(const char* warehouse) { return {QString::fromLatin1(warehouse), {}, {}}; }

// These are the variants of the two lines that move() saves, 5 of kA and 3 of kB.
const appstock::Variant kA{QStringLiteral("A26001"), QStringLiteral("01"), QStringLiteral("S")};
const appstock::Variant kB{QStringLiteral("B26001"), QStringLiteral("02"), QStringLiteral("M")};

} // namespace

TEST(StockRules, ASentMoveIsOutAndInTransitUntilAcceptedAndASentOneStaysWhileReceived)
{
    MoveDatabase d;
    d.move("YC1");
    // The unsent quantities count as uncertain at the sending warehouse, and as positive numbers
    // although they are to go out.
    EXPECT_EQ(appstock::uncertain(d.db(), at("CK01")), (VariantSums{{kA, 5}, {kB, 3}}));
    EXPECT_TRUE(appstock::inTransit(d.db(), at("CK02"), QStringLiteral("2026-12-31")).empty());

    d.exec("UPDATE TestMoveList SET Send = '1', Sender = 'x', SendTime = '2026-03-02' WHERE DJBH = 'YC1'");
    EXPECT_EQ(d.events("YC1"), (kvtest::Rows{{"OUT", "CK01", "CK02", "A26001", "-5", "2026-03-02"},
                                             {"OUT", "CK01", "CK02", "B26001", "-3", "2026-03-02"}}));
    EXPECT_TRUE(appstock::uncertain(d.db(), at("CK01")).empty());
    // Nothing was ever booked into CK01, so its book goes below zero instead of stopping there.
    // The date bound is inclusive: the send of 2 March counts on that day and not on the day
    // before.
    EXPECT_EQ(appstock::book(d.db(), at("CK01"), QStringLiteral("2026-03-02")), (VariantSums{{kA, -5}, {kB, -3}}));
    EXPECT_TRUE(appstock::book(d.db(), at("CK01"), QStringLiteral("2026-03-01")).empty());
    EXPECT_TRUE(appstock::inTransit(d.db(), at("CK02"), QStringLiteral("2026-03-01")).empty());
    // Goods in transit are asked for at the receiver and come back positive, though the OUT rows
    // stand under CK01 with a minus.
    EXPECT_EQ(appstock::inTransit(d.db(), at("CK02"), QStringLiteral("2026-03-02")), (VariantSums{{kA, 5}, {kB, 3}}));

    d.exec("UPDATE TestMoveList SET Acception = '1', AccTime = '2026-03-04' WHERE DJBH = 'YC1'");
    EXPECT_EQ(d.events("YC1").size(), 4u);
    // The receipt is already in the journal here, but it is dated 4 March, so a question about 3
    // March still finds the goods on the way.
    EXPECT_EQ(appstock::inTransit(d.db(), at("CK02"), QStringLiteral("2026-03-03")), (VariantSums{{kA, 5}, {kB, 3}}));
    EXPECT_TRUE(appstock::inTransit(d.db(), at("CK02"), QStringLiteral("2026-03-04")).empty());
    EXPECT_EQ(appstock::book(d.db(), at("CK02"), QStringLiteral("2026-03-04")), (VariantSums{{kA, 5}, {kB, 3}}));

    // The send of received goods is not revoked; once the receipt is, it is.
    EXPECT_THROW(d.exec("UPDATE TestMoveList SET Send = '0' WHERE DJBH = 'YC1'"), std::runtime_error);
    // The refused update must leave the journal as it was, with two OUT and two IN rows.
    EXPECT_EQ(d.events("YC1").size(), 4u);
    // Taking back the receipt removes only the IN rows, since this OUT came from the send itself.
    // After that the send can be revoked too.
    d.exec("UPDATE TestMoveList SET Acception = '0' WHERE DJBH = 'YC1'");
    EXPECT_EQ(d.events("YC1").size(), 2u);
    d.exec("UPDATE TestMoveList SET Send = '0' WHERE DJBH = 'YC1'");
    EXPECT_TRUE(d.events("YC1").empty());
}

TEST(StockRules, AnAcceptedMoveBooksItsMissingOutAndPendingOutsLowerTheUsableStock)
{
    MoveDatabase d;
    d.move("YC2");
    // Send stays '0' here, so the acceptance alone has to produce all four rows.
    d.exec("UPDATE TestMoveList SET Acception = '1', AccTime = '2026-03-04' WHERE DJBH = 'YC2'");
    const kvtest::Rows events = d.events("YC2");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0][0], QStringLiteral("OUT"));
    EXPECT_EQ(events[0][4], QStringLiteral("-5"));
    EXPECT_EQ(events[2],
              (std::vector<QString>{QStringLiteral("IN"), QStringLiteral("CK02"), QStringLiteral("CK01"),
                                    QStringLiteral("A26001"), QStringLiteral("5"), QStringLiteral("2026-03-04")}));

    // CK02 holds 5 and 3; a saved, unsent move of the same out of CK02 leaves nothing usable, and a
    // sent one towards CK02 counts in the virtual usable stock.
    d.exec("INSERT INTO TestMoveList (DJBH, DJRQ, DM1, DM2, Send, Acception, Stop) VALUES "
           "('YC3', '2026-03-05', 'CK02', 'CK03', '0', '0', '0'), "
           "('YC4', '2026-03-05', 'CK03', 'CK02', '1', '0', '0');"
           "INSERT INTO TestMoveListMX (DJBH, MXBH, ProductID, SpProperty1, SpProperty2, SL) VALUES "
           "('YC3', 1, 'A26001', '01', 'S', 5), ('YC3', 2, 'B26001', '02', 'M', 1), "
           "('YC4', 1, 'B26001', '02', 'M', 4)");
    // For kA, 5 held less 5 pending in YC3 is 0, and a zero sum is left out of the answer. For kB,
    // 3 less 1 gives 2, and the 4 on their way in YC4 raise the virtual figure to 6. Both rules
    // must agree on this data.
    for (const auto rule : {appstock::UsableRule::Channel, appstock::UsableRule::Shop}) {
        EXPECT_EQ(appstock::usable(d.db(), at("CK02"), rule), (VariantSums{{kB, 2}}));
        EXPECT_EQ(appstock::usable(d.db(), at("CK02"), rule, true), (VariantSums{{kB, 6}}));
    }
    // A stop of the received move reverses both events.
    d.exec("UPDATE TestMoveList SET Stop = '1', StopTime = '2026-03-06' WHERE DJBH = 'YC2'");
    // Two lines times two events make four reversal rows.
    EXPECT_EQ(d.count("SELECT COUNT(*) FROM CKJXCMX WHERE DJBH = 'YC2' AND Rev = 1"), 4);
    EXPECT_TRUE(appstock::book(d.db(), at("CK02"), QStringLiteral("2026-03-06")).empty());

    // Revoking a receipt takes back the OUT it booked, not one its own send booked.
    d.move("YC5");
    d.move("YC6");
    // Both receipts book an OUT and an IN. YC6 is then sent as well, so its OUT has a send behind
    // it and must survive the revoked receipt, while YC5 loses everything.
    d.exec("UPDATE TestMoveList SET Acception = '1' WHERE DJBH IN ('YC5', 'YC6');"
           "UPDATE TestMoveList SET Send = '1' WHERE DJBH = 'YC6';"
           "UPDATE TestMoveList SET Acception = '0' WHERE DJBH IN ('YC5', 'YC6')");
    EXPECT_TRUE(d.events("YC5").empty());
    EXPECT_EQ(d.count("SELECT COUNT(*) FROM CKJXCMX WHERE DJBH = 'YC6' AND Event = 'OUT'"), 2);
    // With the count above, a total of 2 proves that the IN rows are gone and the OUT rows were
    // not doubled by the late send.
    EXPECT_EQ(d.count("SELECT COUNT(*) FROM CKJXCMX WHERE DJBH = 'YC6'"), 2);
}

TEST(StockRules, EachEventBooksOnceHoweverTheFlagsArriveAndTheOutKeepsItsOwnDate)
{
    // The two dates differ on purpose: an OUT that took the date of the receipt would show 4 March
    // and fail.
    const kvtest::Rows both{{"OUT", "CK01", "CK02", "A26001", "-5", "2026-03-02"},
                            {"OUT", "CK01", "CK02", "B26001", "-3", "2026-03-02"},
                            {"IN", "CK02", "CK01", "A26001", "5", "2026-03-04"},
                            {"IN", "CK02", "CK01", "B26001", "3", "2026-03-04"}};
    struct Case {
        const char* name;
        std::string sql;
    };
    // In the last case SendTime is filled while Send is still '0'. The OUT must end up dated 2
    // March, and the send that follows must not add a second one.
    const std::vector<Case> cases = {
        {"sent, then accepted", "UPDATE TestMoveList SET Send = '1', SendTime = '2026-03-02' WHERE DJBH = 'YC9';"
                                "UPDATE TestMoveList SET Acception = '1', AccTime = '2026-03-04' WHERE DJBH = 'YC9'"},
        {"sent and accepted in one statement",
         "UPDATE TestMoveList SET Send = '1', SendTime = '2026-03-02', Acception = '1', AccTime = '2026-03-04' "
         "WHERE DJBH = 'YC9'"},
        {"accepted, then sent",
         "UPDATE TestMoveList SET SendTime = '2026-03-02', Acception = '1', AccTime = '2026-03-04' WHERE DJBH = "
         "'YC9';"
         "UPDATE TestMoveList SET Send = '1' WHERE DJBH = 'YC9'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new database per case lets each one use YC9 again, as DJBH is the primary key of the
        // header.
        MoveDatabase d;
        d.move("YC9");
        d.exec(c.sql);
        EXPECT_EQ(d.events("YC9"), both);
    }

    // A new header with both flags books its lines as they arrive; a stop of a sent and accepted move
    // reverses each event once.
    MoveDatabase d;
    // The header goes in first and has no lines to book yet, so the rows must come from the line
    // inserts, for both events at once.
    d.exec("INSERT INTO TestMoveList (DJBH, DJRQ, DM1, DM2, Send, SendTime, Acception, AccTime, Stop) VALUES "
           "('YC9', '2026-03-01', 'CK01', 'CK02', '1', '2026-03-02', '1', '2026-03-04', '0');"
           "INSERT INTO TestMoveListMX (DJBH, MXBH, ProductID, SpProperty1, SpProperty2, SL) VALUES "
           "('YC9', 1, 'A26001', '01', 'S', 5), ('YC9', 2, 'B26001', '02', 'M', 3)");
    EXPECT_EQ(d.events("YC9"), both);
    d.exec("UPDATE TestMoveList SET Stop = '1', StopTime = '2026-03-06' WHERE DJBH = 'YC9'");
    EXPECT_EQ(d.count("SELECT COUNT(*) FROM CKJXCMX WHERE DJBH = 'YC9' AND Rev = 1 AND Event = 'OUT'"), 2);
    EXPECT_EQ(d.count("SELECT COUNT(*) FROM CKJXCMX WHERE DJBH = 'YC9' AND Rev = 1 AND Event = 'IN'"), 2);
    // At CK01 the reversal dated 6 March cancels the -5 and -3, and variants that sum to zero are
    // not listed.
    EXPECT_TRUE(appstock::book(d.db(), at("CK01"), QStringLiteral("2026-03-06")).empty());

    // Lines saved before their sent header book with it, on the server date when the send has none.
    d.exec("INSERT INTO TestMoveListMX (DJBH, MXBH, ProductID, SpProperty1, SpProperty2, SL) VALUES "
           "('YC8', 1, 'A26001', '01', 'S', 5);"
           "INSERT INTO TestMoveList (DJBH, DJRQ, DM1, DM2, Send, SendTime, Acception, Stop) VALUES "
           "('YC8', '2026-03-01 00:00:00', 'CK01', 'CK02', '1', '', '0', '0')");
    // An empty SendTime counts as no date. The expected day is taken from SQLite in local time
    // rather than written as a fixed date.
    const QString today = d.query("SELECT date('now', 'localtime')").at(0).at(0);
    // Only RQ falls back to the server date; DJRQ keeps the document's own. The single row also
    // shows that the line was not booked twice, once on its own and once with the header.
    EXPECT_EQ(d.query("SELECT Event, CAST(SL AS INT), DJRQ, date(RQ) FROM CKJXCMX WHERE DJBH = 'YC8'"),
              (kvtest::Rows{{"OUT", "-5", "2026-03-01 00:00:00", today}}));
}
