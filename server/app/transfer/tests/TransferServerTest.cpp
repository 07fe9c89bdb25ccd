// The batch distribution orders' server calls on the demo: WholeMixOrdExe's notices, its refusals and
// its repeat; ApplyUpdateMrpData by eight keys, all or nothing. The batch transfers' stock judge and
// their execution into booked warehouse moves.

#include <gtest/gtest.h>

#include "StockTestSupport.h"

using namespace stocktest;

namespace {

// Takes its list by value so that expected rows can be passed as a literal in any readable order.
// The plain string sort is the same one pickedLines applies to the actual rows, so the two lists
// compare cell by cell.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// The Chinese literals in this source are UTF-8 and need this helper. QLatin1String, used
// elsewhere here for plain ASCII texts, would turn each of their bytes into a character of its
// own.
QString s(const char* text) { return QString::fromUtf8(text); }

// Passes the order number and the operator's name in the positions wholeMixOrdExe reads as text 0
// and 1. False means the order was refused.
bool execute(kv::RemoteConnection& c, const QString& number)
{
    return boolean(c, QStringLiteral("WholeMixOrdExe"), {number, s("系统管理员")});
}

// The notices of both tables that carry the order's number in DJGL. The leading literal tells the
// tables apart, and sorting by it puts shop notices before channel notices, which lets a caller
// index the result.
QStringList notices(kv::RemoteConnection& c, const QString& order)
{
    return rows(c, QStringLiteral("select 'PT', DJBH, DM1, DM2, QDDM, cast(SL as int), Checked, ZDR from "
                                  "PeihuoStoNotList where DJGL = '%1' union all select 'QT', DJBH, DM1, DM2, QDDM, "
                                  "cast(SL as int), Checked, ZDR from RoutePeihuoNotList where DJGL = '%1' order by 1")
                       .arg(order));
}

// The lines do not hold the order's number themselves, so each is reached through its notice's
// DJGL. Sorting by column 4, the quantity, gives a stable order as long as the lines' quantities
// differ, as 2 and 4 do for WM90002.
QStringList noticeLines(kv::RemoteConnection& c, const QString& order)
{
    return rows(c, QStringLiteral("select l.ProductID, l.SpProperty1, l.SpProperty2, cast(l.SL as int), l.DJ, l.ZK, "
                                  "l.JE from PeihuoStoNotListMX l join PeihuoStoNotList h on h.DJBH = l.DJBH where "
                                  "h.DJGL = '%1' union all select l.ProductID, l.SpProperty1, l.SpProperty2, "
                                  "cast(l.SL as int), l.DJ, l.ZK, l.JE from RoutePeihuoNotListMX l join "
                                  "RoutePeihuoNotList h on h.DJBH = l.DJBH where h.DJGL = '%1' order by 4")
                       .arg(order));
}

// The mark wholeMixOrdExe leaves on the order, with the time cut to its yyyy-mm-dd day so that it
// compares with today(). An unknown number gives an empty list, an order with no execution yet
// "0||".
QStringList executed(kv::RemoteConnection& c, const QString& order)
{
    return rows(c, QStringLiteral("select Executed, Executer, convert(varchar(10), ExecuteTime, 23) from "
                                  "WholeMixNotList where DJBH = '%1'")
                       .arg(order));
}

// Builds the arguments in the order applyUpdateMrpData reads them: the encoded change log first,
// then the values, whose first text is the table and whose next eight are the key columns.
kv::RemoteArgs packet(const kv::RecordSet& rs, const QStringList& values)
{
    kv::RemoteArgs args{kv::RemoteValue::fromRecordSet(kv::encodeRecordSet(rs))};
    for (const QString& v : values)
        args.push_back(kv::RemoteValue::fromText(v));
    return args;
}

// Finds a column whatever the case of its name, because the tests write names such as djbh in a
// case that need not match the result set's. Gives -1 when the set has no such column.
int column(const kv::RecordSet& rs, const char* name)
{
    for (int c = 0; c < rs.columnCount(); ++c)
        if (rs.column(c).name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

} // namespace

// A checked order makes a shop notice for its shop warehouse and a channel notice for the agent's,
// each unchecked and linked to the order, then it is marked executed.
TEST(TransferServer, ExecutingACheckedOrderMakesOneNoticePerReceivingWarehouse)
{
    // Each test opens its own fixture. Several of them execute WM90002 and rely on finding it not
    // yet executed, so they must not share one server's data.
    DemoServer fixture;
    auto& c = *fixture.connection;
    ASSERT_TRUE(execute(c, QStringLiteral("WM90002")));
    const QStringList made = notices(c, QStringLiteral("WM90002"));
    // An assertion rather than an expectation, because the lines below index made[0] and made[1]
    // and would run past the end of a shorter list.
    ASSERT_EQ(made.size(), 2) << made.join(u'\n').toStdString();
    // The drawn number starts with the notice's prefix and its party, here PT and the shop
    // warehouse CK02. The rest of the number is left open, hence the separate checks of the row's
    // start and end.
    EXPECT_TRUE(made[0].startsWith(QStringLiteral("PT|PTCK02"))) << made[0].toStdString();
    EXPECT_TRUE(made[0].endsWith(s("|CK02|CK01|01|2|0|系统管理员"))) << made[0].toStdString();
    // The channel notice names the party D9902 and not the warehouse code: receiversOf looks up
    // the customer whose DefStock is the receiving warehouse, and makeNotice uses it for both DM1
    // and the number.
    EXPECT_TRUE(made[1].startsWith(QStringLiteral("QT|QTD9902"))) << made[1].toStdString();
    EXPECT_TRUE(made[1].endsWith(s("|D9902|CK01|01|4|0|系统管理员"))) << made[1].toStdString();
    // The price in DJ already includes the discount: the second line has 139 x 0.8 = 111.2, and 4
    // x 111.2 = 444.8. The notices copy these amounts from the order's lines and do not work them
    // out again.
    EXPECT_EQ(
        noticeLines(c, QStringLiteral("WM90002")),
        (QStringList{QStringLiteral("A26001|02|L|2|139|1|278"), QStringLiteral("A26001|02|L|4|111.2|0.8|444.8")}));
    EXPECT_EQ(executed(c, QStringLiteral("WM90002")), QStringList{s("1|系统管理员|") + today()});
}

// Two workstations executing the same order: the second makes nothing.
TEST(TransferServer, ASecondExecutionIsRefusedAndMakesNothing)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    ASSERT_TRUE(execute(c, QStringLiteral("WM90002")));
    // The first call has set Executed to 1, so the state check at the start of the method now
    // fails before a receiver is read.
    EXPECT_FALSE(execute(c, QStringLiteral("WM90002")));
    EXPECT_EQ(notices(c, QStringLiteral("WM90002")).size(), 2);
}

// These orders fail the state check, which comes before the first insert. An unknown or empty
// number finds no order to check, the others are found but not in a state to be executed.
TEST(TransferServer, AnUnknownUncheckedStoppedOrExecutedOrderIsRefusedUnchanged)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    const struct {
        const char* number;
        // What executed() must give after the refusal: an empty text where no order has the
        // number, "0||" where the order is there, not executed and without an operator or a time.
        const char* state;
    } cases[] = {
        {"WM99999", ""},
        {"WM90001", "0||"},
        {"WM90004", "0||"},
        {"", ""},
    };
    // Counts both notice tables over the whole database and not by order. A notice written with a
    // wrong or empty link would escape notices() but still changes this count.
    const auto allNotices = [&c] {
        return rows(c, QStringLiteral("select (select count(*) from PeihuoStoNotList) + (select count(*) from "
                                      "RoutePeihuoNotList)"));
    };
    const QStringList before = allNotices();
    for (const auto& k : cases) {
        // Names the failing case in the test's output, since the cases share the same
        // expectations.
        SCOPED_TRACE(k.number);
        const QString number = QLatin1String(k.number);
        EXPECT_FALSE(execute(c, number));
        EXPECT_EQ(allNotices(), before);
        // A number matches at most one order here, so joining the list gives either that order's
        // row or the empty text of an empty list.
        EXPECT_EQ(executed(c, number).join(u';'), QLatin1String(k.state));
    }
    // Executed already: its execution stays as it was.
    const QStringList state = executed(c, QStringLiteral("WM90003"));
    // Comparing the whole state matters here: a second execution would leave Executed at 1 but
    // overwrite the operator and the day, and only those cells would show it.
    EXPECT_FALSE(execute(c, QStringLiteral("WM90003")));
    EXPECT_EQ(allNotices(), before);
    EXPECT_EQ(executed(c, QStringLiteral("WM90003")), state);
}

// A checked order without a line to send is refused: no notice, not executed.
TEST(TransferServer, AnOrderWithoutLinesIsRefused)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    // The header is checked, not stopped and not executed, so it passes the state check. The
    // refusal must then come from the lines alone.
    ASSERT_TRUE(
        run(c, QStringLiteral("insert into WholeMixNotList (DJBH, OutStoreCode, Checked, Stop, Executed) values "
                              "('WM90009', 'CK01', '1', '0', '0')")));
    // The line exists but its quantity is 0. receiversOf leaves out lines whose SL is null or 0,
    // so it finds no receiver and the method returns before making a notice or marking the order.
    ASSERT_TRUE(run(c, QStringLiteral("insert into WholeMixNotListMX (DJBH, InStoreCode, ProductID, SpProperty1, "
                                      "SpProperty2, SL) values ('WM90009', 'CK02', 'A26001', '02', 'L', 0)")));
    EXPECT_FALSE(execute(c, QStringLiteral("WM90009")));
    EXPECT_TRUE(notices(c, QStringLiteral("WM90009")).isEmpty());
    EXPECT_EQ(executed(c, QStringLiteral("WM90009")), QStringList{QStringLiteral("0||")});
}

// The picking list's rows are found by all four of their key columns.
TEST(TransferServer, ApplyUpdateMrpDataAppliesAPackageByItsKeyTexts)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    ASSERT_TRUE(run(c, QStringLiteral("insert into PH_PeihuoProductlist (djbh, ProductID, SpProperty1, SpProperty2, "
                                      "SL, ispick) values ('WM90001', 'A26001', '01', 'M', 5, '0'), ('WM90001', "
                                      "'A26001', '01', 'L', 3, '0')")));
    // The sort fixes the row numbers used below: L comes before M, so row 0 is the row to delete
    // and row 1 the row to change.
    kv::RecordSet rs = kvtest::query(c, QStringLiteral("select * from PH_PeihuoProductlist where djbh = 'WM90001' "
                                                       "order by SpProperty2"));
    ASSERT_EQ(rs.rowCount(), 2);
    rs.markModified(1); // M
    rs.setText(1, column(rs, "SL"), QStringLiteral("7"));
    rs.markDeleted(0); // L
    // With this row the packet holds an update, a delete and an insert at once, so one call covers
    // the three kinds of change.
    const int added = rs.appendRow(kv::RowStatus::Inserted);
    for (const auto& [name, value] :
         {std::pair{"djbh", "WM90001"}, std::pair{"ProductID", "A26001"}, std::pair{"SpProperty1", "02"},
          std::pair{"SpProperty2", "S"}, std::pair{"SL", "2"}, std::pair{"ispick", "0"}})
        rs.setText(added, column(rs, name), QLatin1String(value));
    // The table's name comes first, then the four key columns. The empty texts fill up the eight
    // key places and are dropped by the server, so they do not become conditions. The two starting
    // rows differ only in size, so leaving out SpProperty2 would make the keys match both.
    const QStringList keys{QStringLiteral("PH_PeihuoProductlist"),
                           QStringLiteral("djbh"),
                           QStringLiteral("ProductID"),
                           QStringLiteral("SpProperty1"),
                           QStringLiteral("SpProperty2"),
                           QString(),
                           QString(),
                           QString(),
                           QString()};
    bool ok = false;
    EXPECT_TRUE(c.invoke(QStringLiteral("ApplyUpdateMrpData"), packet(rs, keys)).toBoolean(&ok));
    // toBoolean reports through ok whether the answer was a boolean at all, which the value alone
    // does not show.
    EXPECT_TRUE(ok);
    // The deleted L row is gone, M went from 5 to 7 and the new 02/S row is there.
    EXPECT_EQ(rows(c, QStringLiteral("select SpProperty1, SpProperty2, cast(SL as int) from PH_PeihuoProductlist "
                                     "where djbh = 'WM90001' order by 1, 2")),
              (QStringList{QStringLiteral("01|M|7"), QStringLiteral("02|S|2")}));
}

// A packet the table refuses (a second row of a variant) changes nothing, its good rows neither.
TEST(TransferServer, ARefusedMrpPackageChangesNothing)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    ASSERT_TRUE(run(c, QStringLiteral("insert into PH_PeihuoProductlist (djbh, ProductID, SpProperty1, SpProperty2, "
                                      "SL, ispick) values ('WM90001', 'A26001', '01', 'M', 5, '0')")));
    kv::RecordSet rs = kvtest::query(c, QStringLiteral("select * from PH_PeihuoProductlist where djbh = 'WM90001'"));
    ASSERT_EQ(rs.rowCount(), 1);
    rs.markModified(0);
    // A valid change that stands before the bad rows in the packet. If rows were kept as they were
    // applied, the 9 would remain after the refusal.
    rs.setText(0, column(rs, "SL"), QStringLiteral("9"));
    // Both passes add the same order, product, colour and size. The first row could stand on its
    // own; the second repeats its variant and makes the table refuse the packet.
    for (int i = 0; i < 2; ++i) {
        const int added = rs.appendRow(kv::RowStatus::Inserted);
        for (const auto& [name, value] : {std::pair{"djbh", "WM90001"}, std::pair{"ProductID", "A26001"},
                                          std::pair{"SpProperty1", "02"}, std::pair{"SpProperty2", "S"}})
            rs.setText(added, column(rs, name), QLatin1String(value));
    }
    const QStringList keys{QStringLiteral("PH_PeihuoProductlist"),
                           QStringLiteral("djbh"),
                           QStringLiteral("ProductID"),
                           QStringLiteral("SpProperty1"),
                           QStringLiteral("SpProperty2"),
                           QString(),
                           QString(),
                           QString(),
                           QString()};
    bool ok = false;
    bool accepted = false;
    // A refusal may reach the client as a false answer or as an exception from the call. Both
    // count here, because the test is about what the table holds afterwards.
    try {
        accepted = c.invoke(QStringLiteral("ApplyUpdateMrpData"), packet(rs, keys)).toBoolean(&ok) && ok;
    } catch (const std::exception&) {
        accepted = false;
    }
    EXPECT_FALSE(accepted);
    // The quantity is still 5 and there is no 02/S row, so neither the good update nor the first
    // of the two inserts was kept.
    EXPECT_EQ(rows(c, QStringLiteral("select SpProperty1, SpProperty2, cast(SL as int) from PH_PeihuoProductlist "
                                     "where djbh = 'WM90001'")),
              QStringList{QStringLiteral("01|M|5")});
}

namespace {

// The text is placed inside a quoted argument of an exec statement, so its own quotes are doubled
// and become single ones when the statement is read. It starts with "and" because it continues an
// existing WHERE.
const QString kFair = QStringLiteral(" and OrderGMBilltype=''OG990100001''");

// Builds the call with its arguments in the procedure's order, where the mode follows the two
// days. Mode 1 allots by the orders, mode 2 by the sales of the period.
QString batchPick(const QString& mode, const QString& from, const QString& to, const QString& condition,
                  const QString& number = QStringLiteral("WM90005"))
{
    // One arg call with several texts fills the markers in a single pass, so a percent sign and
    // digit inside the condition would not be taken for a marker and replaced in turn.
    return QStringLiteral("exec ST_FrmBatchPick '','%1','%2','%3','%4','%5'").arg(from, to, mode, condition, number);
}

// The document's lines as warehouse:colour:size:SL:SL1:GLDH, sorted.
QStringList pickedLines(kv::RemoteConnection& c, const QString& number = QStringLiteral("WM90005"))
{
    // SL is the quantity allotted and SL1 the quantity the order in GLDH asked for, so a line with
    // 1 and 3 was served in part.
    QStringList out = rows(c, QStringLiteral("select InStoreCode, SpProperty1, SpProperty2, cast(SL as int), "
                                             "cast(SL1 as int), GLDH from WholeMixNotListMX where DJBH = '%1'")
                                  .arg(number));
    out.sort();
    return out;
}

} // namespace

// Order allocation: each unpicked plan goes to the fair's checked, live orders by number, up to what
// each ordered (an order holding the variant on two lines counts both).
TEST(TransferServer, OrderAllocationAllotsThePlanToTheOrdersByNumber)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    ASSERT_TRUE(run(c, batchPick(QStringLiteral("1"), {}, {}, kFair)));
    // Size M has a plan of 8. By order number DH9900001 takes 4 and DH9900002 takes 3, which
    // leaves 1 of the 3 that DH9900003 asked for. Size L has a plan of 5 but its orders ask for 2
    // + 2, so 1 stays unallotted.
    EXPECT_EQ(pickedLines(c),
              sorted({QStringLiteral("CK9984|01|M|1|3|DH9900003"), QStringLiteral("CK03|01|L|2|2|DH9900001"),
                      QStringLiteral("CK03|01|M|4|4|DH9900001"), QStringLiteral("CK9902|01|M|3|3|DH9900002"),
                      QStringLiteral("CK9982|01|L|2|2|DH9900004")}));
    // L counts as picked too, although only 4 of its 5 could be allotted: the mark says that the
    // plan has been run, not that it was used up.
    EXPECT_EQ(rows(c, QStringLiteral("select SpProperty2, ispick from PH_PeihuoProductlist where djbh = 'WM90005' "
                                     "order by 1")),
              (QStringList{QStringLiteral("L|1"), QStringLiteral("M|1")}));
    // The variants with their picked quantities, and the lines per warehouse.
    EXPECT_EQ(rows(c, QStringLiteral("exec st_GetDeltaSub 'WM90005','','','3'")),
              (QStringList{s("A26001|男式圆领T恤|01|黑色|L|L|5|4|1"), s("A26001|男式圆领T恤|01|黑色|M|M|8|8|1")}));
    EXPECT_EQ(rows(c, QStringLiteral("exec st_GetDeltaSub 'WM90005','','','1'")).size(), 5);
    // Picked already: a second run changes nothing.
    ASSERT_TRUE(run(c, batchPick(QStringLiteral("1"), {}, {}, kFair)));
    // A second allotment would show here as more than five lines. The run itself succeeds, since
    // having nothing left to pick is not an error.
    EXPECT_EQ(pickedLines(c).size(), 5);
}

// The client's warehouse condition limits the orders; a condition that would leave the WHERE is
// refused and changes nothing.
TEST(TransferServer, TheOrderConditionLimitsTheOrdersAndMustStayInTheWhere)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    // The conditions close the surrounding bracket early, begin a second statement, comment out
    // what follows, or do not begin with "and". Each must fail the call as a whole and not be
    // shortened to its harmless part.
    for (const QString& bad : {kFair + QStringLiteral(") or (1=1"), kFair + QStringLiteral("; delete from SpList"),
                               kFair + QStringLiteral(" --"), QStringLiteral("1=1")}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_FALSE(run(c, batchPick(QStringLiteral("1"), {}, {}, bad)));
    }
    // Checked once after the loop, since a line written by one of the refused calls would still be
    // there.
    EXPECT_TRUE(pickedLines(c).isEmpty());
    // Brackets are allowed as long as they are balanced within the condition: this one holds a
    // complete subselect. Its quotes are doubled for the same reason as those of kFair.
    ASSERT_TRUE(run(c, batchPick(QStringLiteral("1"), {}, {},
                                 kFair
                                     + QStringLiteral(" and dm1 in(select defstock from CustomerList where "
                                                      "sxdm=''8'')"))));
    // With DH9900001 and DH9900002 filtered out, the M plan of 8 reaches DH9900003 untouched,
    // which now gets its full 3 and not the 1 left over in the unfiltered run.
    EXPECT_EQ(pickedLines(c),
              sorted({QStringLiteral("CK9982|01|L|2|2|DH9900004"), QStringLiteral("CK9984|01|M|3|3|DH9900003")}));
    // An order without a picking list gets nothing; one without a number is refused.
    EXPECT_TRUE(run(c, batchPick(QStringLiteral("1"), {}, {}, kFair, QStringLiteral("WM99999"))));
    EXPECT_TRUE(pickedLines(c, QStringLiteral("WM99999")).isEmpty());
    EXPECT_FALSE(run(c, batchPick(QStringLiteral("1"), {}, {}, kFair, QString())));
    EXPECT_FALSE(run(c, batchPick(QStringLiteral("3"), {}, {}, kFair)));
}

// Reference to sales: each order's share is capped by its warehouse's terminal sales less returns in
// the period, as the journal holds them.
TEST(TransferServer, TheReferenceRunFollowsTheJournalsSales)
{
    // The journal rows must be in the options before the server starts, so this test sets up its
    // own server and not a DemoServer.
    kvtest::TestServerOptions options = demo();
    const QString day = QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
    // Sales stand in the journal as negative quantities and returns as positive ones. CK03 nets 3
    // - 1 = 2, CK9902 sells 5, and the 9 sold by CK9984 are dated long before the period and must
    // not count.
    const QString journal =
        QStringLiteral("INSERT INTO CKJXCMX (Kind, SCol, BillTable, DJBH, MXBH, Event, CKDM, RQ, ProductID, "
                       "SpProperty1, SpProperty2, SL) VALUES ('ZX', 12, 'PosSellList', 'ZXT1', 1, 'OUT', 'CK03', "
                       "'%1 00:00:00', 'A26001', '01', 'M', -3), ('ZT', 11, 'PosRetList', 'ZTT1', 1, 'IN', 'CK03', "
                       "'%1 00:00:00', 'A26001', '01', 'M', 1), ('ZX', 12, 'PosSellList', 'ZXT2', 1, 'OUT', 'CK9902', "
                       "'%1 00:00:00', 'A26001', '01', 'M', -5), ('ZX', 12, 'PosSellList', 'ZXT3', 1, 'OUT', 'CK9984', "
                       "'2020-01-01 00:00:00', 'A26001', '01', 'M', -9)")
            .arg(day);
    // The days are worked out from the current date, so the sale of yesterday stays within the
    // period whenever the test runs.
    options.fixtureSql = {journal};
    kvtest::TestServer server;
    server.start(options);
    auto connection = server.connect();
    auto& c = *connection;
    const QString from = QDate::currentDate().addDays(-3).toString(QStringLiteral("yyyy-MM-dd"));
    // The two days are swapped on purpose: a period that starts after it ends is refused. The
    // refusal must leave the plan unpicked, or the next call would find nothing to allot.
    EXPECT_FALSE(run(c, batchPick(QStringLiteral("2"), today(), from, kFair)));
    ASSERT_TRUE(run(c, batchPick(QStringLiteral("2"), from, today(), kFair)));
    // Each share is the smaller of order and sales: CK03 gets 2 of 4, CK9902 its full 3 although
    // it sold 5. Warehouses without sales in the period keep a line with 0, so all five lines
    // remain. The M plan of 8 is no limit here, as only 2 + 3 are given.
    EXPECT_EQ(pickedLines(c),
              sorted({QStringLiteral("CK9984|01|M|0|3|DH9900003"), QStringLiteral("CK03|01|L|0|2|DH9900001"),
                      QStringLiteral("CK03|01|M|2|4|DH9900001"), QStringLiteral("CK9902|01|M|3|3|DH9900002"),
                      QStringLiteral("CK9982|01|L|0|2|DH9900004")}));
}

namespace {

// The judge's rows as warehouse, product, colour, size, quantity to send, usable stock and
// shortage. An empty list means that no sender is short.
QStringList judged(kv::RemoteConnection& c, const QString& number)
{
    const kv::RecordSet rs = kv::decodeRecordSet(
        c.invoke(QStringLiteral("WholeMusterFreightExeJudge"), texts({number, s("系统管理员"), QString()})).bytes());
    QStringList out;
    for (const QString& row : rowTexts(rs)) {
        // The cells from index 4 on are quantities. Passing them through a double drops trailing
        // zeros, so 12.00 and 12 compare as the same text.
        QStringList cells = row.split(u'|');
        for (int i = 4; i < cells.size(); ++i)
            cells[i] = QString::number(cells[i].toDouble());
        out << cells.join(u'|');
    }
    return out;
}

// The mode defaults to 1; the tests also use 2 for a repeated execution and 3 as a mode that is
// refused.
bool transfer(kv::RemoteConnection& c, const QString& number, const QString& mode = QStringLiteral("1"))
{
    return boolean(c, QStringLiteral("WholeMusterFreightExe"), {number, s("系统管理员"), mode});
}

// The moves made from a document, found by its number in DJGL. Sorting by the receiver makes the
// order of the pairs predictable.
QStringList moves(kv::RemoteConnection& c, const QString& number)
{
    return rows(c, QStringLiteral("select DM1, DM2, cast(SL as int), Send, Acception from MoveStorageList where DJGL "
                                  "= '%1' order by DM2")
                       .arg(number));
}

// Sums the signed journal entries of the product in colour 01, so goods sent out lower the figure
// and goods received raise it. A move that was made but not booked would leave it as it was.
QStringList booked(kv::RemoteConnection& c, const QString& warehouse)
{
    return rows(c, QStringLiteral("select SpProperty2, cast(sum(SL) as int) from CKJXCMX where CKDM = '%1' and "
                                  "ProductID = 'A26001' and SpProperty1 = '01' group by SpProperty2 order by 1")
                       .arg(warehouse));
}

} // namespace

// The judge compares each sending warehouse's summed transfer-out quantity of a variant with its
// usable stock: two receivers taking 6 + 6 of 9 give one row short by 3; enough gives none.
TEST(TransferServer, TheJudgeListsTheSendersShortOfUsableStock)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    EXPECT_EQ(judged(c, QStringLiteral("WT90005")), QStringList{QStringLiteral("CK0101|A26001|01|L|12|9|3")});
    // The empty result shows that a sender with enough stock is left out and not listed with a
    // shortage of 0.
    EXPECT_TRUE(judged(c, QStringLiteral("WT90002")).isEmpty());
}

// Execution makes one sent and accepted move per sending and receiving pair, linked to the document,
// so the sender's book goes down and the receivers' up, once; a repeat moves nothing again.
TEST(TransferServer, ExecutingABatchTransferBooksOneMovePerPairOnce)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    const QStringList senderBefore = booked(c, QStringLiteral("CK0101"));
    // Fixes the starting stock, on which the figures after the execution rest.
    EXPECT_EQ(senderBefore, (QStringList{QStringLiteral("L|9"), QStringLiteral("M|16")}));
    ASSERT_TRUE(transfer(c, QStringLiteral("WT90002")));
    // Both moves come from CK0101 and take 3 pieces each. Send and Acception are 1 at once, as the
    // booking on both sides follows from the execution itself with no further step by a user.
    EXPECT_EQ(moves(c, QStringLiteral("WT90002")),
              (QStringList{QStringLiteral("CK0101|CK02|3|1|1"), QStringLiteral("CK0101|CK9902|3|1|1")}));
    // The 6 pieces sent split into 1 of L and 5 of M: 9 - 1 = 8 and 16 - 5 = 11.
    EXPECT_EQ(booked(c, QStringLiteral("CK0101")), (QStringList{QStringLiteral("L|8"), QStringLiteral("M|11")}));
    EXPECT_EQ(rows(c, QStringLiteral("select Executed, Executer from WholeTransferManagent where DJBH = 'WT90002'")),
              QStringList{s("1|系统管理员")});
    // Unlike a repeated WholeMixOrdExe, this repeat with mode 2 answers true. The count of moves
    // and the sender's stock, not the answer, show that nothing was done twice.
    EXPECT_TRUE(transfer(c, QStringLiteral("WT90002"), QStringLiteral("2")));
    EXPECT_EQ(moves(c, QStringLiteral("WT90002")).size(), 2);
    EXPECT_EQ(booked(c, QStringLiteral("CK0101")), (QStringList{QStringLiteral("L|8"), QStringLiteral("M|11")}));
}

// Refused, with nothing moved: another mode, an unknown, unchecked or stopped document, a shortage.
TEST(TransferServer, ARefusedBatchTransferMovesNothing)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    // The first case is a document that can be executed and fails by its mode alone. WT90005 is
    // the one the judge finds 3 short, so the execution must check the stock itself and not count
    // on the judge having been called.
    const struct {
        const char* number;
        const char* mode;
    } cases[] = {
        {"WT90002", "3"}, {"WT99999", "1"}, {"WT90001", "1"}, {"WT90004", "1"}, {"WT90005", "1"}, {"", "1"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.number);
        EXPECT_FALSE(transfer(c, QLatin1String(k.number), QLatin1String(k.mode)));
        EXPECT_TRUE(moves(c, QLatin1String(k.number)).isEmpty());
    }
    // Looks at the moves of the whole WT9 range at the end, so one linked to a document other than
    // the one called would be found too.
    EXPECT_EQ(rows(c, QStringLiteral("select count(*) from MoveStorageList where DJGL like 'WT9%'")),
              QStringList{QStringLiteral("0")});
    // isnull makes a mark that was never set count as 0, so both forms of "not executed" pass.
    EXPECT_EQ(rows(c, QStringLiteral("select isnull(Executed, '0') from WholeTransferManagent where DJBH = 'WT90005'")),
              QStringList{QStringLiteral("0")});
}

// A row that sends a warehouse to itself refuses the whole document: no move, nothing booked.
TEST(TransferServer, ABatchTransferSendingAWarehouseToItselfIsRefused)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    // Turns one of the document's two receivers into the sender itself. The other pair, CK0101 to
    // CK9902, stays valid, which shows that it is not executed on its own.
    ASSERT_TRUE(run(c, QStringLiteral("update WholeTransferManagent_Out set InStoreCode = OutStoreCode where DJBH = "
                                      "'WT90002' and InStoreCode = 'CK02'")));
    const QStringList before = booked(c, QStringLiteral("CK0101"));
    EXPECT_FALSE(transfer(c, QStringLiteral("WT90002")));
    EXPECT_TRUE(moves(c, QStringLiteral("WT90002")).isEmpty());
    EXPECT_EQ(booked(c, QStringLiteral("CK0101")), before);
    EXPECT_EQ(rows(c, QStringLiteral("select isnull(Executed, '0') from WholeTransferManagent where DJBH = 'WT90002'")),
              QStringList{QStringLiteral("0")});
}

namespace {

// Asks for the stock of the variants and warehouses that the two conditions select. An empty
// warehouse condition sets no limit.
QStringList senders(kv::RemoteConnection& c, const QString& products, const QString& warehouses)
{
    const kv::RecordSet rs =
        kv::decodeRecordSet(c.invoke(QStringLiteral("StorageDataAnalyse"),
                                     texts({today(), products, QString(), QString(), warehouses, QStringLiteral("3")}))
                                .bytes());
    QStringList out;
    for (const QString& row : rowTexts(rs)) {
        QStringList cells = row.split(u'|');
        // These cells are numbers whose text may carry trailing zeros, so they are brought to one
        // form. The bounds check keeps a shorter row from being indexed past its end.
        for (int i : {2, 3, 4, 9})
            if (i < cells.size())
                cells[i] = QString::number(cells[i].toDouble());
        out << cells.join(u'|');
    }
    return out;
}

} // namespace

// The candidate senders of a variant: each warehouse in use holding it with its usable stock, the
// largest first; the warehouse condition limits them; a condition leaving its WHERE is refused.
TEST(TransferServer, TheCandidateSendersOfAVariantCarryTheirUsableStock)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    // This condition travels as an argument of its own and not inside a quoted SQL text, so its
    // quotes are single, unlike those of kFair.
    const QString black = QStringLiteral(" and productid='A26001' and spproperty1='01' and spproperty2='L'");
    const QStringList all = senders(c, black, QString());
    ASSERT_FALSE(all.isEmpty());
    // The 9 is the usable stock of size L, the same figure the judge gives for CK0101.
    EXPECT_TRUE(all.contains(s("CK0101|总仓|1|9|0|0|OutPrice1||2|0"))) << all.join(u'\n').toStdString();
    EXPECT_EQ(senders(c, black, QStringLiteral(" and ckdm in ('CK0101')")),
              QStringList{s("CK0101|总仓|1|9|0|0|OutPrice1||2|0")});
    // The method answers with rows and not with a boolean, so the refusal shows as an exception.
    // The flag tells it from a call that returns, even with an empty list.
    bool refused = false;
    try {
        senders(c, black, QStringLiteral(" and 1=1) union select * from UserList --"));
    } catch (const std::exception&) {
        refused = true;
    }
    EXPECT_TRUE(refused);
}

namespace {

// Three warehouses with the product A26001 in colour 97, size M: AW1 holds 20 and sells nothing, AW2 holds 1 and sold
// 6 in the period, AW3 holds 2 and sold 12.
QStringList autoFixture()
{
    // AW1 alone has a ZK of 0.9. It is the sender, so the proposal's prices show whose discount is
    // used.
    QStringList sql{QStringLiteral(
        "INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, "
        "JGXZ, ZK, KL) VALUES ('AW1', '自动调出仓', '2', '01', '000', '01', '01', '', '1', '1', '1', 'OutPrice1', 0.9, "
        "1), ('AW2', '自动调入仓一', '3', '01', '000', '01', '01', '', '1', '1', '1', 'OutPrice1', 1, 1), ('AW3', "
        "'自动调入仓二', '3', '01', '000', '01', '01', '', '1', '1', '1', 'OutPrice1', 1, 1);")};
    // The stock is the quantity adjusted in before the sales: 7 - 6 leaves AW2 with 1, and 14 - 12
    // leaves AW3 with 2.
    const struct {
        const char* store;
        int stock;
        int sold;
    } stores[] = {{"AW1", 20, 0}, {"AW2", 7, 6}, {"AW3", 14, 12}};
    int n = 0;
    for (const auto& st : stores) {
        ++n;
        // arg replaces numbered markers only, so the %Y, %m and %d of the date formats below stay
        // as they are. Each call fills the lowest marker left, so the calls must follow the order
        // of the numbers.
        sql << QStringLiteral(
                   "INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, Checked, Checker, CheckTime, "
                   "Acception, Stop, ZDR, ZDRQ) VALUES ('SAAT%1', '2026-01-01 00:00:00', '01', '%2', %3, '1', "
                   "'x', '2026-01-01 00:00:00', '0', '0', 'x', '2026-01-01 00:00:00');")
                   .arg(n)
                   .arg(QLatin1String(st.store))
                   .arg(st.stock);
        sql << QStringLiteral(
                   "INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, "
                   "DJ, ZK, JE, BZJ, BZJE) VALUES ('SAAT%1', 1, 1, 'A26001', '97', 'M', %2, 139, 1, 0, 139, 0);")
                   .arg(n)
                   .arg(st.stock);
        // AW1 gets no sales document at all, which makes it the sender without sales.
        if (st.sold == 0)
            continue;
        // Dated five days before the current day, so the sale falls within the 30 days the test
        // asks for whenever it runs.
        sql << QStringLiteral(
                   "INSERT INTO POSSellList (DJBH, DJRQ, SupplementTime, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, "
                   "ZDR, ZDRQ, Acception, Stop) VALUES ('ZXAT%1', strftime('%Y-%m-%d 00:00:00', 'now', "
                   "'localtime', '-5 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), "
                   "'01', '%2', '%2', 'OutPrice1', %3, 0, 0, 'x', strftime('%Y-%m-%d 00:00:00', 'now', "
                   "'localtime', '-5 days'), '0', '0');")
                   .arg(n)
                   .arg(QLatin1String(st.store))
                   .arg(st.sold);
        sql << QStringLiteral(
                   "INSERT INTO POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, "
                   "ZK, JE, BZJ, BZJE) VALUES ('ZXAT%1', 1, 1, 'A26001', '97', 'M', %2, 139, 1, 0, 139, 0);")
                   .arg(n)
                   .arg(st.sold);
        // The sale is inserted as not accepted, given its line and only then accepted, so its line
        // is in place when the acceptance takes effect.
        sql << QStringLiteral("UPDATE POSSellList SET Acception = '1', Accepter = 'x', AccTime = DJRQ WHERE DJBH = "
                              "'ZXAT%1';")
                   .arg(n);
    }
    return sql;
}

// Runs the proposal for WT90001 and gives the first row of its answer: "1" when rows were
// proposed, "0" when none were, an empty text when no row came back. The proposed lines themselves
// are read from the document's tables.
QString proposal(kv::RemoteConnection& c, const QString& minDays, const QString& minQuantity, const QString& from)
{
    const QString sql =
        QStringLiteral("exec St_WholeMusFrAutoShowInOutStor 'WT90001','%1','%2','60','%3','%1','%4','',"
                       "' and (rtrim(ltrim(productid))+rtrim(ltrim(Spproperty1))+rtrim(ltrim(SpproPerty2)) "
                       "in (''A2600197M''))','0'")
            .arg(today(), minDays, from, minQuantity);
    return rows(c, sql).value(0);
}

} // namespace

// The documented proposal: the receivers below the minimum days get what they lack from the largest
// surplus, the sender without sales gives what it holds; the rows replace the document's.
TEST(TransferServer, TheAutomaticProposalMovesFromSurplusToNeed)
{
    kvtest::TestServer server;
    kvtest::TestServerOptions options = demo();
    options.fixtureSql = autoFixture();
    server.start(options);
    auto c = server.connect();
    // Counting both ends, 29 days back to today makes the 30 days that the figures below divide
    // by.
    const QString from = QDate::currentDate().addDays(-29).toString(QStringLiteral("yyyy-MM-dd"));
    // AW2 lasts 1·30/6 = 5 days, needs ceil(10·6/30) − 1 = 1; AW3 lasts 5, needs ceil(10·12/30) − 2 = 2.
    EXPECT_EQ(proposal(*c, QStringLiteral("10"), QStringLiteral("0"), from), QStringLiteral("1"));
    EXPECT_EQ(rows(*c, QStringLiteral("select InStoreCode, spxh, InstoreXh, cast(InStore_CKKC as int), "
                                      "cast(InStore_Sale as int) from WholeTransferManagent_In where djbh = 'WT90001' "
                                      "order by InStoreCode")),
              (QStringList{QStringLiteral("AW2|1001|101|1|6"), QStringLiteral("AW3|1001|102|2|12")}));
    // The price is the sender's: 139 x 0.9 = 125.1. The last cell is AW1's stock of 20 before
    // either move is taken off, so it is the same on both rows.
    EXPECT_EQ(
        rows(*c, QStringLiteral("select OutStoreCode, InStoreCode, spxh, cast(SL as int), DJ, ZK, BZJ, "
                                "cast(OutStore_CKKC as int) from WholeTransferManagent_Out where DJBH = 'WT90001' "
                                "order by InStoreCode")),
        (QStringList{QStringLiteral("AW1|AW2|11101001|1|125.1|0.9|139|20"),
                     QStringLiteral("AW1|AW3|11102001|2|125.1|0.9|139|20")}));
    // No move under the minimum quantity: AW3's 2 would be, AW2's 1 is not; AW2 gets nothing.
    EXPECT_EQ(proposal(*c, QStringLiteral("10"), QStringLiteral("2"), from), QStringLiteral("1"));
    // The one remaining row also shows that the run replaced the two rows of the first one and did
    // not add to them.
    EXPECT_EQ(rows(*c, QStringLiteral("select InStoreCode from WholeTransferManagent_Out where DJBH = 'WT90001'")),
              QStringList{QStringLiteral("AW3")});
    // Nobody below a minimum of 1 day: Type "0" and the document without rows.
    EXPECT_EQ(proposal(*c, QStringLiteral("1"), QStringLiteral("0"), from), QStringLiteral("0"));
    // Both receivers last 5 days and so are above the minimum of 1. The rows of the run before are
    // removed even though no new ones take their place.
    EXPECT_EQ(rows(*c, QStringLiteral("select count(*) from WholeTransferManagent_Out where DJBH = 'WT90001'")),
              QStringList{QStringLiteral("0")});
}

// The demo fair OG990200001 gives CK03 one line of black M per order: the five keys of a variant's
// warehouse match both lines and the packet is refused; with the order (GLDH) each line is its own.
TEST(TransferServer, APickedLineIsFoundByItsOrderBesideTheVariantsKeys)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    const QString number = QStringLiteral("WM90006");
    ASSERT_TRUE(
        run(c, batchPick(QStringLiteral("1"), {}, {}, QStringLiteral(" and OrderGMBilltype=''OG990200001''"), number)));
    ASSERT_EQ(pickedLines(c, number),
              sorted({QStringLiteral("CK03|01|M|2|2|DH9900007"), QStringLiteral("CK03|01|M|3|3|DH9900008")}));
    // both lines at one quantity, so the change's original values do not tell them apart either
    ASSERT_TRUE(
        run(c, QStringLiteral("update WholeMixNotListMX set SL = 2 where DJBH = 'WM90006' and GLDH = 'DH9900008'")));
    // Sends one change of the line of DH9900008, with or without GLDH among the keys. It reads the
    // lines afresh on each call, so the second packet starts from what the refused first one left
    // behind.
    const auto change = [&c, &number](bool byOrder) {
        kv::RecordSet rs = kvtest::query(
            c, QStringLiteral("select * from WholeMixNotListMX where DJBH = '%1' order by GLDH").arg(number));
        // Sorting by GLDH puts DH9900007 in row 0 and DH9900008 in row 1.
        rs.markModified(1); // DH9900008
        rs.setText(1, column(rs, "SL"), QStringLiteral("1"));
        QStringList keys{QStringLiteral("WholeMixNotListMX"), QStringLiteral("djbh")};
        if (byOrder)
            keys << QStringLiteral("GLDH");
        keys << QStringLiteral("ProductID") << QStringLiteral("InStoreCode") << QStringLiteral("SpProperty1")
             << QStringLiteral("SpProperty2");
        // Fills the list up to the table's name and eight key places, so the call has the same
        // number of arguments with five keys as with six.
        while (keys.size() < 9)
            keys << QString();
        bool ok = false;
        try {
            return c.invoke(QStringLiteral("ApplyUpdateMrpData"), packet(rs, keys)).toBoolean(&ok) && ok;
        } catch (const std::exception&) {
            return false;
        }
    };
    // Without GLDH the keys fit both lines of CK03, and the server refuses the change rather than
    // pick one line or write both.
    EXPECT_FALSE(change(false));
    EXPECT_EQ(pickedLines(c, number),
              sorted({QStringLiteral("CK03|01|M|2|2|DH9900007"), QStringLiteral("CK03|01|M|2|3|DH9900008")}));
    EXPECT_TRUE(change(true));
    // Only the line of DH9900008 went from 2 to 1; the other order's line, equal in the five
    // shared keys, kept its 2.
    EXPECT_EQ(pickedLines(c, number),
              sorted({QStringLiteral("CK03|01|M|2|2|DH9900007"), QStringLiteral("CK03|01|M|1|3|DH9900008")}));
}
