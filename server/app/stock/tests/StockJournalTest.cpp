// Booking, unbooking, reversals, guards, repair and month-end closing of the stock journal, driven
// through the client's texts and record-set saves on a demo server.

#include <gtest/gtest.h>

#include "StockTestSupport.h"

using namespace stocktest;

namespace {

// One line of an adjustment as a test spells it out, in the order product, colour, size, quantity.
// It has no line number of its own: saveAdjustment derives MXBH from the position in the list. sl
// may be zero or negative, and the tests use both.
struct Line {
    const char* product;
    const char* colour;
    const char* size;
    int sl;
};

// Finds the column by name, so the tests do not depend on the order a "select *" yields. A missing
// column fails the test, but ASSERT_GE returns from this helper alone: the caller goes on with the
// cell unset, so later failures may only be consequences of the first.
void setCell(kv::RecordSet& rs, int row, const char* column, const QString& value)
{
    const int col = rs.indexOf(QString::fromLatin1(column));
    ASSERT_GE(col, 0) << column;
    rs.setText(row, col, value);
}

// A hand-made adjustment of CK01 saved as the form saves it: the header, then the lines.
void saveAdjustment(kv::RemoteConnection& c, const QString& number, const QString& checked,
                    const std::vector<Line>& lines)
{
    // The query is there for the table's columns; the row that is saved is the one appended below,
    // addressed by the index appendRow returns.
    kv::RecordSet header = kvtest::query(c, QStringLiteral("select * from StorageAdjList where DJBH = ''"));
    const int h = header.appendRow(kv::RowStatus::Inserted);
    setCell(header, h, "DJBH", number);
    setCell(header, h, "DJRQ", QStringLiteral("2026-03-01"));
    setCell(header, h, "QDDM", QStringLiteral("01"));
    setCell(header, h, "DM2", QStringLiteral("CK01"));
    setCell(header, h, "Checked", checked);
    // Set even when Checked is '0'. For a document saved already checked this becomes the booking
    // date, one day after DJRQ, so a journal row shows which of the two dates it was booked by.
    setCell(header, h, "CheckTime", QStringLiteral("2026-03-02"));
    setCell(header, h, "Stop", QStringLiteral("0"));
    // The header goes first because the lines' booking depends on its Checked flag, warehouse and
    // CheckTime. With Checked '1' there are no lines to book yet at this point; they book as the
    // second save brings them in.
    ASSERT_TRUE(save(c, header));
    kv::RecordSet mx = kvtest::query(c, QStringLiteral("select * from StorageAdjListMX where DJBH = ''"));
    int n = 0;
    for (const Line& l : lines) {
        const int r = mx.appendRow(kv::RowStatus::Inserted);
        setCell(mx, r, "DJBH", number);
        // Numbers from 1 and counts lines of quantity 0 too, so a line that books nothing leaves a
        // gap in the journal's MXBH.
        setCell(mx, r, "MXBH", QString::number(++n));
        setCell(mx, r, "ProductID", QString::fromLatin1(l.product));
        setCell(mx, r, "SpProperty1", QString::fromLatin1(l.colour));
        setCell(mx, r, "SpProperty2", QString::fromLatin1(l.size));
        setCell(mx, r, "SL", QString::number(l.sl));
    }
    ASSERT_TRUE(save(c, mx));
}

// %1 is the document number and %2 the check date. Both can be filled in one arg call, or the
// number first and the date later, since arg with one value replaces the lowest marker left.
const QString kCheck = QStringLiteral("update StorageAdjList set Checked='1',Checker='系统管理员',CheckTime='%2' "
                                      "where DJBH='%1'");
// Clears CheckTime along with the flag, so a later check that names no date finds it blank and
// books on the server date.
const QString kUncheck =
    QStringLiteral("update StorageAdjList set Checked='0',Checker='',CheckTime=NULL where DJBH='%1'");

// The journal rows of SA0001 as journal() prints them: line number, event, reversal mark (0 for a
// booking, 1 for a reversal), warehouse, product, colour, size, quantity and booking date. Several
// tests compare against this list to show that the document's booking is untouched.
const QStringList kSa1Booked = {
    QStringLiteral("1|ONE|0|CK01|A26001|01|S|50|2026-02-01"), QStringLiteral("2|ONE|0|CK01|A26001|01|M|80|2026-02-01"),
    QStringLiteral("3|ONE|0|CK01|A26001|02|L|30|2026-02-01"), QStringLiteral("4|ONE|0|CK01|B26001|02|M|40|2026-02-01"),
    QStringLiteral("5|ONE|0|CK01|C26001|03|40|20|2026-02-01")};

} // namespace

// Takes one adjustment through its whole cycle: saved unchecked, checked, checked again,
// unchecked, then checked without a date. The journal is read after each change, because each step
// relies on the state the one before it left.
TEST(StockBooking, ACheckBooksItsLinesOnceAndAnUncheckRemovesThem)
{
    DemoServer fixture;
    auto& c = fixture.connection;
    // The demo's checked adjustments booked as they were loaded; the unchecked one did not.
    EXPECT_EQ(journal(*c, QStringLiteral("SA0001")), kSa1Booked);
    EXPECT_TRUE(journal(*c, QStringLiteral("SA0004")).isEmpty());

    saveAdjustment(*c, QStringLiteral("SA9001"), QStringLiteral("0"),
                   {{"A26001", "01", "S", 4}, {"A26002", "02", "M", 0}, {"B26001", "01", "L", -3}});
    EXPECT_TRUE(journal(*c, QStringLiteral("SA9001")).isEmpty());
    const QStringList booked = {QStringLiteral("1|ONE|0|CK01|A26001|01|S|4|2026-03-09"),
                                QStringLiteral("3|ONE|0|CK01|B26001|01|L|-3|2026-03-09")};
    ASSERT_TRUE(run(*c, kCheck.arg(QStringLiteral("SA9001"), QStringLiteral("2026-03-09"))));
    EXPECT_EQ(journal(*c, QStringLiteral("SA9001")), booked);
    // Row ids are compared rather than values: a second check that removed the rows and booked
    // equal ones again could pass a comparison of values.
    const QStringList ids = rows(*c, QStringLiteral("select JID from CKJXCMX where DJBH='SA9001' order by JID"));
    // Checked a second time, or with the flag in a batch twice: nothing more is booked.
    ASSERT_TRUE(run(*c, kCheck.arg(QStringLiteral("SA9001"), QStringLiteral("2026-03-09")) + QLatin1Char(' ')
                            + kCheck.arg(QStringLiteral("SA9001"), QStringLiteral("2026-03-09"))));
    EXPECT_EQ(rows(*c, QStringLiteral("select JID from CKJXCMX where DJBH='SA9001' order by JID")), ids);

    ASSERT_TRUE(run(*c, kUncheck.arg(QStringLiteral("SA9001"))));
    EXPECT_TRUE(journal(*c, QStringLiteral("SA9001")).isEmpty());
    // Booked again on the server date when the check leaves the date blank.
    ASSERT_TRUE(run(*c, QStringLiteral("update StorageAdjList set Checked='1' where DJBH='SA9001'")));
    // Two rows, not three, for the same reason as above: the line with quantity 0 is skipped. The
    // uncheck before had set CheckTime to NULL, so the date can come only from the server.
    EXPECT_EQ(rows(*c, QStringLiteral("select count(*) from CKJXCMX where DJBH='SA9001' and RQ='%1'").arg(today())),
              QStringList{QStringLiteral("2")});
}

// Covers the save path instead of SQL texts. A record-set save can write Checked with the value it
// already had, so booking must follow the flag's change to '1' and not the mere fact that the
// column was written.
TEST(StockBooking, WholeRecordSavesBookOnceAlsoForANewCheckedDocument)
{
    DemoServer fixture;
    auto& c = fixture.connection;
    kv::RecordSet header = kvtest::query(*c, QStringLiteral("select * from StorageAdjList where DJBH='SA0004'"));
    ASSERT_EQ(header.rowCount(), 1);
    header.markModified(0);
    setCell(header, 0, "Checked", QStringLiteral("1"));
    setCell(header, 0, "CheckTime", QStringLiteral("2026-02-20"));
    ASSERT_TRUE(save(*c, header));
    EXPECT_EQ(journal(*c, QStringLiteral("SA0004")),
              QStringList{QStringLiteral("1|ONE|0|CK01|A26001|01|S|7|2026-02-20")});
    // Saved again whole with Checked still '1'.
    header.markModified(0);
    setCell(header, 0, "Remark", QStringLiteral("再次保存"));
    setCell(header, 0, "Checked", QStringLiteral("1"));
    ASSERT_TRUE(save(*c, header));
    EXPECT_EQ(journal(*c, QStringLiteral("SA0004")).size(), 1);

    // A document saved already checked books each line as it arrives.
    saveAdjustment(*c, QStringLiteral("SA9002"), QStringLiteral("1"), {{"A26001", "02", "M", 6}});
    // The date is the CheckTime that saveAdjustment puts into the header, which was stored before
    // this line arrived.
    EXPECT_EQ(journal(*c, QStringLiteral("SA9002")),
              QStringList{QStringLiteral("1|ONE|0|CK01|A26001|02|M|6|2026-03-02")});
}

// A stop leaves the booking rows in place and adds opposite ones under the stop date, so the stock
// of earlier days stays as it was. Revoking the stop removes the added rows again.
TEST(StockBooking, AStopWritesReversalsOnTheStopDateAndItsRevocationTakesThemBack)
{
    DemoServer fixture;
    auto& c = fixture.connection;
    // Stock of one variant in CK01 up to and including the day given as %1, read through the view
    // the client uses.
    const QString stock = QStringLiteral("select cast(sum(sl) as int) from vw_ckjxcmx where ckdm='CK01' and "
                                         "ProductID='A26001' and SpProperty1='01' and SpProperty2='S' and djrq<='%1'");
    ASSERT_TRUE(run(*c, QStringLiteral("update StorageAdjList set Stop='1',Stoper='系统管理员',StopTime='2026-03-05' "
                                       "where DJBH='SA0001'")));
    const QStringList all = journal(*c, QStringLiteral("SA0001"));
    // Five booked lines and five reversals; the rows are listed with the bookings first.
    ASSERT_EQ(all.size(), 10);
    EXPECT_EQ(all.mid(0, 5), kSa1Booked);
    EXPECT_EQ(all.at(5), QStringLiteral("1|ONE|1|CK01|A26001|01|S|-50|2026-03-05"));
    EXPECT_EQ(all.at(9), QStringLiteral("5|ONE|1|CK01|C26001|03|40|-20|2026-03-05"));
    // The day before the stop still shows 50; on the stop day itself the sum is 50 - 50 = 0, so
    // the reversal counts from that day on.
    EXPECT_EQ(rows(*c, stock.arg(QStringLiteral("2026-03-04"))), QStringList{QStringLiteral("50")});
    EXPECT_EQ(rows(*c, stock.arg(QStringLiteral("2026-03-05"))), QStringList{QStringLiteral("0")});

    ASSERT_TRUE(run(*c, QStringLiteral("update StorageAdjList set Stop='0',Stoper='',StopTime=NULL where "
                                       "DJBH='SA0001'")));
    EXPECT_EQ(journal(*c, QStringLiteral("SA0001")), kSa1Booked);
    // A stop of an unchecked adjustment has nothing to reverse.
    ASSERT_TRUE(run(*c, QStringLiteral("update StorageAdjList set Stop='1',StopTime='2026-03-05' where "
                                       "DJBH='SA0004'")));
    EXPECT_TRUE(journal(*c, QStringLiteral("SA0004")).isEmpty());
}

// A booked or settled document's header keeps its quantities, amounts and parties whoever updates
// it; its other columns and the headers of documents not booked still change.
TEST(StockBooking, ABookedOrSettledHeaderKeepsItsAmountsAndParties)
{
    DemoServer fixture;
    auto& c = fixture.connection;
    const struct {
        const char* update;
        bool taken;
        const char* check; // what the header holds afterwards
    } cases[] = {
        {"update POSSellList set SL=5, JE=900 where DJBH='ZXTK0100003'", false,
         "select count(*) from POSSellList where DJBH='ZXTK0100003' and SL<>5"},
        {"update POSSellList set DM1='TK07' where DJBH='ZXTK0100003'", false,
         "select count(*) from POSSellList where DJBH='ZXTK0100003' and DM1='TK01'"},
        {"update POSSellList set Remark='备注' where DJBH='ZXTK0100003'", true,
         "select count(*) from POSSellList where DJBH='ZXTK0100003' and Remark='备注'"},
        {"update POSSellList set SL=5, JE=900 where DJBH='ZXTK0100001'", true,
         "select count(*) from POSSellList where DJBH='ZXTK0100001' and SL=5"},
    };
    // Each check counts the headers that hold the expected value, so 1 means the update was kept
    // where it is taken, and left no trace where it is refused. SL<>5 serves the refused case
    // without naming the old quantity.
    for (const auto& k : cases) {
        EXPECT_EQ(run(*c, QString::fromUtf8(k.update)), k.taken) << k.update;
        EXPECT_EQ(rows(*c, QString::fromUtf8(k.check)), QStringList{QStringLiteral("1")}) << k.update;
    }
    // Settled: the bill's amounts and its lines' settled amounts stay.
    ASSERT_EQ(rows(*c, QStringLiteral("Exec ST_BILLJIESUAN 'JS00004','YEWUJIESUANLIST',1,'other','0'")),
              QStringList{QStringLiteral("0")});
    // Three ways to alter a settled bill: its header amount, a line's settled amount, and removing
    // the lines. The remark update after the loop shows that the header as such is not locked.
    for (const char* text : {"update YewuJiesuanList set SHOULDAMT=100 where DJBH='JS00004'",
                             "update YewuJiesuanListMX set EXEJE=100 where DJBH='JS00004'",
                             "delete from YewuJiesuanListMX where DJBH='JS00004'"})
        EXPECT_FALSE(run(*c, QString::fromUtf8(text))) << text;
    EXPECT_TRUE(run(*c, QStringLiteral("update YewuJiesuanList set Remark='已结算' where DJBH='JS00004'")));
}

// Tries changes to the lines of the booked SA0001 through SQL texts and through a record-set save,
// then shows what remains possible. The lines hold what the journal was booked from, so product,
// colour, size and quantity must keep agreeing with it.
TEST(StockBooking, ABookedDocumentKeepsItsLinesAndQuantities)
{
    DemoServer fixture;
    auto& c = fixture.connection;
    const QString lines = QStringLiteral("select MXBH, ProductID, SpProperty1, SpProperty2, cast(SL as int), Remark "
                                         "from StorageAdjListMX where DJBH='SA0001' order by MXBH");
    const QStringList before = rows(*c, lines);
    const char* const refused[] = {
        "delete from StorageAdjListMX where DJBH='SA0001' and MXBH=1",
        "delete from StorageAdjListMX where DJBH='SA0001' delete from StorageAdjList where DJBH='SA0001'",
        "update StorageAdjListMX set SL=51 where DJBH='SA0001' and MXBH=1",
        "update StorageAdjListMX set ProductID='A26002' where DJBH='SA0001' and MXBH=1",
        "update StorageAdjListMX set SpProperty1='03' where DJBH='SA0001' and MXBH=1",
        "update StorageAdjListMX set SpProperty2='XL' where DJBH='SA0001' and MXBH=1",
        // The batch fails whole: the remark before the refused change is not kept either.
        ("update StorageAdjListMX set Remark='改' where DJBH='SA0001' update StorageAdjListMX set SL=0 where "
         "DJBH='SA0001' and MXBH=2"),
    };
    // Lines and journal are compared after every text, so a refusal that left half its work behind
    // is caught at the text that caused it.
    for (const char* text : refused) {
        EXPECT_FALSE(run(*c, QString::fromUtf8(text))) << text;
        EXPECT_EQ(rows(*c, lines), before) << text;
        EXPECT_EQ(journal(*c, QStringLiteral("SA0001")), kSa1Booked) << text;
    }
    // The record-set save of the form is refused the same way.
    kv::RecordSet mx = kvtest::query(*c, QStringLiteral("select * from StorageAdjListMX where DJBH='SA0001'"));
    // Deletes the first line as the form would, by marking the row and saving the set.
    mx.markDeleted(0);
    EXPECT_FALSE(save(*c, mx));
    EXPECT_EQ(rows(*c, lines), before);

    // Other columns still change, and an unchecked document's lines are free.
    EXPECT_TRUE(run(*c, QStringLiteral("update StorageAdjListMX set Remark='备注', SL=SL where DJBH='SA0001'")));
    // SA0004 is unchecked and has no journal rows, so one batch may change its line, delete it and
    // then delete the header.
    EXPECT_TRUE(run(*c, QStringLiteral("update StorageAdjListMX set SL=9 where DJBH='SA0004' delete from "
                                       "StorageAdjListMX where DJBH='SA0004' delete from StorageAdjList where "
                                       "DJBH='SA0004'")));
    EXPECT_EQ(journal(*c, QStringLiteral("SA0001")), kSa1Booked);
}

// Runs the rebuild twice over: first on a correct journal, where not even row ids may change, then
// on one damaged by hand, where the values must come back.
TEST(StockRepair, TheRebuildOfAKindChangesACorrectJournalInNothingAndMendsADamagedOne)
{
    DemoServer fixture;
    auto& c = fixture.connection;
    const QString all = QStringLiteral("select * from CKJXCMX order by JID");
    // Leaves out JID and sorts by document, line and reversal mark, since a row that the rebuild
    // puts back need not get its old id or place.
    const QString values = QStringLiteral("select Kind, LXMC, SCol, BillTable, DJBH, MXBH, Event, Rev, CKDM, CKDM1, "
                                          "QDDM, DJRQ, RQ, Operator, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, "
                                          "BZJ, JE, BZJE, Stop from CKJXCMX order by DJBH, MXBH, Rev");
    // Gives the journal reversals as well, so the rebuild has to derive both sorts of row.
    ASSERT_TRUE(
        run(*c, QStringLiteral("update StorageAdjList set Stop='1',StopTime='2026-02-15' where DJBH='SA0003'")));
    const QStringList journalBefore = rows(*c, all);
    const QStringList valuesBefore = rows(*c, values);
    // One row per booked line of the checked adjustments, and a reversal per line of a stopped one.
    const QString lines = QStringLiteral("select count(*) from StorageAdjListMX l join StorageAdjList h on h.DJBH = "
                                         "l.DJBH where h.Checked = '1' and l.SL <> 0");
    const int adjustmentRows =
        rows(*c, QStringLiteral("select count(*) from CKJXCMX where BillTable = 'StorageAdjList'")).value(0).toInt();
    // Guards the comparison that follows: if the journal did not match the documents to begin
    // with, "changes nothing" would prove little. The second count extends the first one's where
    // clause, so a stopped document's lines count twice.
    ASSERT_EQ(adjustmentRows, rows(*c, lines).value(0).toInt()
                                  + rows(*c, lines + QStringLiteral(" and h.Stop = '1'")).value(0).toInt());
    // %1 and %2 are the first and last day of the range, %3 is the kind to rebuild.
    const QString repair = QStringLiteral("exec ST_CKJXCMXTOTABLE '%1','%2','%3','1'");
    // Every kind of the repair window runs; the ones without documents yet rebuild nothing.
    for (const char* kind : {"PurChaseStolist_IN", "StorageAdjList_IN", "RoutePeiHuoList_Out", "RoutePeiHuoList_IN",
                             "VA_PeihuoRetFinAdj_In"})
        ASSERT_TRUE(
            run(*c, repair.arg(QStringLiteral("2026-01-01"), QStringLiteral("2026-12-31"), QString::fromLatin1(kind))))
            << kind;
    // Compared with JID included, so correct rows must have stayed in place rather than been
    // replaced by equal ones.
    EXPECT_EQ(rows(*c, all), journalBefore);
    EXPECT_FALSE(
        run(*c, repair.arg(QStringLiteral("2026-01-01"), QStringLiteral("2026-12-31"), QStringLiteral("NoSuchKind"))));

    ASSERT_TRUE(run(*c, QStringLiteral("delete from CKJXCMX where DJBH='SA0002' and MXBH=1 "
                                       "update CKJXCMX set SL=999 where DJBH='SA0001' and MXBH=1 "
                                       "insert into CKJXCMX (Kind, BillTable, DJBH, MXBH, Event, Rev, CKDM, RQ, SL) "
                                       "values ('StorageAdjList_IN', 'StorageAdjList', 'SA0004', 1, 'ONE', 0, "
                                       "'CK01', '2026-02-12', 7)")));
    // Outside the range nothing is mended.
    ASSERT_TRUE(run(*c, repair.arg(QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31"),
                                   QStringLiteral("StorageAdjList_IN"))));
    EXPECT_NE(rows(*c, values), valuesBefore);
    // February covers the damaged rows' dates, such as 2026-02-01 for SA0001 and 2026-02-12 for
    // the surplus row, so now the journal equals its former values.
    ASSERT_TRUE(run(*c, repair.arg(QStringLiteral("2026-02-01"), QStringLiteral("2026-02-28"),
                                   QStringLiteral("StorageAdjList_IN"))));
    EXPECT_EQ(rows(*c, values), valuesBefore);
}

// Closes February, tries to alter its journal by several paths, works in March, then closes and
// reopens months in order. The steps build on one another: the refusals need February closed, and
// the final uncheck needs it open again.
TEST(StockClosing, AClosedMonthFreezesItsJournalAndMonthsCloseInOrder)
{
    DemoServer fixture;
    auto& c = fixture.connection;
    // Calls the client's closing function; the action is "CLOSING" or "RCLOSING", the latter
    // reopening the month. The third argument is left empty.
    const auto closing = [&](const char* year, const char* month, const char* action) {
        return boolean(*c, QStringLiteral("StoreClosingProductSign"),
                       {QString::fromLatin1(year), QString::fromLatin1(month), QString(), QString::fromLatin1(action)});
    };
    // With no month closed there is nothing to reopen. For the same reason the next call may start
    // with February, as the rule that a month must follow the closed one does not apply yet.
    EXPECT_FALSE(closing("2026", "2", "RCLOSING"));
    ASSERT_TRUE(closing("2026", "2", "CLOSING"));
    EXPECT_EQ(rows(*c, QStringLiteral("select Year, Month, convert(varchar(10), ClosingDate, 23) from StockClosing")),
              QStringList{QStringLiteral("2026|2|2026-02-28")});
    // The snapshot holds one balance per variant, not per document: size M is 75, the 80 of SA0001
    // plus a net -5 from other rows, while S and L equal SA0001's 50 and 30.
    EXPECT_EQ(rows(*c, QStringLiteral("select CKDM, ProductID, SpProperty1, SpProperty2, cast(SL as int) from "
                                      "StockMonthEnd where CKDM='CK01' and ProductID='A26001' order by SpProperty1, "
                                      "SpProperty2")),
              (QStringList{QStringLiteral("CK01|A26001|01|M|75"), QStringLiteral("CK01|A26001|01|S|50"),
                           QStringLiteral("CK01|A26001|02|L|30")}));
    EXPECT_FALSE(closing("2026", "4", "CLOSING")); // March is open
    EXPECT_FALSE(closing("2026", "2", "CLOSING")); // closed already

    // No journal row on or before the closing day comes or goes, by any path.
    const QStringList frozen = rows(*c, QStringLiteral("select * from CKJXCMX order by JID"));
    // Fills in the document number only; the date marker stays open, so the same text serves for a
    // day inside and a day after the closed month.
    const QString late = kCheck.arg(QStringLiteral("SA0004"));
    for (const QString& text :
         {kUncheck.arg(QStringLiteral("SA0001")), late.arg(QStringLiteral("2026-02-28")),
          QStringLiteral("update StorageAdjList set Stop='1',StopTime='2026-02-27' where DJBH='SA0002'"),
          QStringLiteral("delete from CKJXCMX where DJBH='SA0002'"),
          QStringLiteral("update CKJXCMX set SL=SL+1 where DJBH='SA0002'"),
          QStringLiteral("insert into CKJXCMX (Kind, BillTable, DJBH, MXBH, Event, CKDM, RQ, ProductID, SL) values "
                         "('StorageAdjList_IN', 'StorageAdjList', 'SA9999', 1, 'ONE', 'CK01', '2026-02-10 00:00:00', "
                         "'A26001', 5)"),
          QStringLiteral("exec ST_CKJXCMXTOTABLE '2026-02-01','2026-02-28','StorageAdjList_IN','1'")
              + QStringLiteral(" delete from CKJXCMX where DJBH='SA0003'")}) {
        // The texts reach the closed month through document flags (uncheck, check, stop), through
        // direct delete, update and insert, and through a repair followed by a delete in one
        // batch. The check dated 2026-02-28 tests the limit: the closing day itself is frozen.
        EXPECT_FALSE(run(*c, text)) << qPrintable(text);
        EXPECT_EQ(rows(*c, QStringLiteral("select * from CKJXCMX order by JID")), frozen) << qPrintable(text);
    }
    // After the closing day the journal moves; the repair leaves the closed part alone.
    ASSERT_TRUE(run(*c, late.arg(QStringLiteral("2026-03-01"))));
    // The range spans closed and open months. The repair must succeed rather than fail on the
    // closed part, and SA0004's March row must come through it unchanged.
    ASSERT_TRUE(run(*c, QStringLiteral("exec ST_CKJXCMXTOTABLE '2026-01-01','2026-12-31','StorageAdjList_IN','1'")));
    EXPECT_EQ(journal(*c, QStringLiteral("SA0004")),
              QStringList{QStringLiteral("1|ONE|0|CK01|A26001|01|S|7|2026-03-01")});
    // The row itself lies in open March, so the new date has to be tested as well as the old one;
    // otherwise a row could be moved into a month whose snapshot is already written.
    EXPECT_FALSE(run(*c, QStringLiteral("update CKJXCMX set RQ='2026-02-20 00:00:00' where DJBH='SA0004'")));
    EXPECT_EQ(journal(*c, QStringLiteral("SA0004")),
              QStringList{QStringLiteral("1|ONE|0|CK01|A26001|01|S|7|2026-03-01")}); // not moved into the closed month

    ASSERT_TRUE(closing("2026", "3", "CLOSING"));
    EXPECT_FALSE(closing("2026", "2", "RCLOSING")); // only the newest month reopens
    // Reopening runs backwards, March before February, so that a closed month is never left behind
    // an open one.
    ASSERT_TRUE(closing("2026", "3", "RCLOSING"));
    ASSERT_TRUE(closing("2026", "2", "RCLOSING"));
    // Reopening takes the month's snapshot away, so after both months no balance remains that
    // later bookings could contradict.
    EXPECT_TRUE(rows(*c, QStringLiteral("select * from StockMonthEnd")).isEmpty());
    // The same uncheck was refused while February was closed; it passes now, which shows the
    // freeze went with the closing.
    EXPECT_TRUE(run(*c, kUncheck.arg(QStringLiteral("SA0001"))));
}
