// MusterFreightCreate on the demo's transfers: the goods documents it makes, what they book in the
// stock journal, its refusals and its repeated calls.

#include <functional>

#include <gtest/gtest.h>

#include "StockTestSupport.h"

using namespace stocktest;

namespace {

// The arguments of one MusterFreightCreate call, defaulted to an execution between the demo's two
// shops. Three texts carry two values around a slash: the sender with the operator, the receiver
// with the mode (INSERT executes, UPDATE accepts), and the transit warehouse with the date. A test
// overrides just the fields it is about.
struct Call {
    QString number;
    QString sender = QStringLiteral("CK9971/调货主管");
    QString receiver = QStringLiteral("CK9972/INSERT");
    QString transit = QStringLiteral("CK997/") + today();
    QString sendingColumn = QStringLiteral("OutPrice2");
    QString receivingColumn = QStringLiteral("OutPrice1");
    // The incoming discount prices the delivery by the receiving column, the outgoing one the
    // return bill by the sending column. For H997001 that is 200 * 0.8 = 160 and 180 * 0.9 = 162.
    float inDiscount = 0.8f;
    float outDiscount = 0.9f;
};

// True when the answer reads as a boolean and that boolean is true; an answer of another type
// counts as a refusal.
bool musterFreight(kv::RemoteConnection& c, const Call& call)
{
    kv::RemoteArgs args =
        texts({call.number, call.sender, call.receiver, call.transit, call.sendingColumn, call.receivingColumn});
    // Arguments go by position: the six texts first, then the incoming discount before the
    // outgoing one. Swapping the two floats would still run but exchange the prices of both
    // documents.
    args.push_back(kv::RemoteValue::fromFloat(call.inDiscount));
    args.push_back(kv::RemoteValue::fromFloat(call.outDiscount));
    bool ok = false;
    const bool v = c.invoke(QStringLiteral("MusterFreightCreate"), args).toBoolean(&ok);
    return ok && v;
}

// An acceptance of the same transfer: the mode turns to UPDATE and the date behind the slash
// becomes the acceptance date, while the other fields keep their defaults.
Call accepting(const QString& number, const QString& day = today())
{
    Call call{number};
    call.receiver = QStringLiteral("CK9972/UPDATE");
    call.transit = QStringLiteral("CK997/") + day;
    return call;
}

// A goods document of the transfer: header parties and flags, then its lines with their prices.
QStringList document(kv::RemoteConnection& c, const char* header, const QString& transfer)
{
    // The line table's name is the header's with MX appended. The inner join gives one text per
    // line, so the list is empty when there is no document, and a NULL date shows as nothing
    // between two bars.
    return rows(c,
                QStringLiteral("select h.DM1, h.DM2, h.JGXZ, h.Spare5, h.Send, convert(varchar(10), h.SendTime, 23), "
                               "h.Acception, convert(varchar(10), h.AccTime, 23), cast(h.SL as int), h.JE, "
                               "l.MXBH, l.SpProperty1, l.SpProperty2, cast(l.SL as int), l.DJ, l.ZK, l.JE, l.BZJ, "
                               "l.BZJE from %1 h join %1MX l on l.DJBH = h.DJBH where h.DJGL = '%2' order by "
                               "l.MXBH")
                    .arg(QLatin1String(header), transfer));
}

// The book of a warehouse in the demo's transfer product, as the journal holds it.
int book(kv::RemoteConnection& c, const char* warehouse)
{
    // Limited to one product, so lines of other products don't show here. ISNULL turns the sum
    // over no rows into 0.
    const QStringList got = rows(c, QStringLiteral("select cast(ISNULL(sum(SL), 0) as int) from CKJXCMX where CKDM = "
                                                   "'%1' and ProductID = 'H997001'")
                                        .arg(QLatin1String(warehouse)));
    return got.value(0).toInt();
}

// The three warehouses a transfer can touch, compared as a whole, so that an expected change in
// one also proves the other two stood still.
struct Books {
    int sender, transit, receiver;
    bool operator==(const Books&) const = default;
};
Books books(kv::RemoteConnection& c) { return {book(c, "CK9971"), book(c, "CK997"), book(c, "CK9972")}; }

// The documents of both tables that point to a transfer, in one list ordered by number. Comparing
// it before and after a call shows a document added, lost or renumbered.
QStringList linked(kv::RemoteConnection& c)
{
    return rows(c, QStringLiteral("select DJBH, DJGL from PeihuoRetList where DJGL like 'TH%' union all select DJBH, "
                                  "DJGL from PeihuoStoList where DJGL like 'TH%' order by 1"));
}

// The number series the two documents draw from: PRCK9971 with count 3 gives PRCK997100003. A
// refused call must leave the counts alone, or the numbering would get gaps.
QStringList counters(kv::RemoteConnection& c)
{
    return rows(c, QStringLiteral("select BillID, BillCount from BillList where BillID in ('PRCK9971', 'PSCK9972') "
                                  "order by BillID"));
}

} // namespace

// One transfer goes through execution, repeated execution, acceptance and repeated acceptance on
// the same server, so the order of the steps matters: each expectation builds on the state the
// previous call left.
TEST(MusterFreight, AnExecutionMakesBothDocumentsAndAnAcceptanceCompletesTheDelivery)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    const QString day = today();
    // Taken before the first call; the later book figures are differences from it and don't depend
    // on the demo's opening stock.
    const Books before = books(c);
    ASSERT_TRUE(musterFreight(c, Call{QStringLiteral("THCK997100002")}));

    // The return bill by the sending column and discount, sent and accepted on the execution date;
    // the delivery by the receiving column and discount, sent only.
    EXPECT_EQ(document(c, "PeihuoRetList", QStringLiteral("THCK997100002")),
              QStringList{
                  QStringLiteral("CK9971|CK997|OutPrice2|0.9|1|%1|1|%1|4|648|1|01|M|4|162|0.9|648|180|720").arg(day)});
    // Priced from 200 * 0.8 = 160, so 4 pieces make 640 against a standard amount of 800.
    // Acception is 0 and its date empty, because the execution sends the delivery without
    // accepting it.
    EXPECT_EQ(
        document(c, "PeihuoStoList", QStringLiteral("THCK997100002")),
        QStringList{QStringLiteral("CK9972|CK997|OutPrice1|0.8|1|%1|0||4|640|1|01|M|4|160|0.8|640|200|800").arg(day)});
    EXPECT_EQ(rows(c, QStringLiteral("select DJBH from PeihuoRetList where DJGL = 'THCK997100002' union all select "
                                     "DJBH from PeihuoStoList where DJGL = 'THCK997100002'")),
              (QStringList{QStringLiteral("PRCK997100003"), QStringLiteral("PSCK997200003")}));
    // The sending shop is down by SL, the transit warehouse in and out at once, the receiving shop
    // waits for the acceptance.
    EXPECT_EQ(books(c), (Books{before.sender - 4, before.transit, before.receiver}));
    // The bill is sent and accepted at once, so it books both sides: 4 out of the sending shop and
    // 4 into the transit warehouse.
    EXPECT_EQ(journal(c, QStringLiteral("PRCK997100003")),
              (QStringList{QStringLiteral("1|OUT|0|CK9971|H997001|01|M|-4|%1").arg(day),
                           QStringLiteral("1|IN|0|CK997|H997001|01|M|4|%1").arg(day)}));
    // The delivery has no IN yet. Its 4 out of CK997 cancel the 4 the bill brought in, which is
    // why the transit book doesn't change.
    EXPECT_EQ(journal(c, QStringLiteral("PSCK997200003")),
              QStringList{QStringLiteral("1|OUT|0|CK997|H997001|01|M|-4|%1").arg(day)});

    // A repeated execution answers true and moves nothing again.
    const QStringList documents = linked(c);
    // The same call once more, on a transfer already executed: the answer stays true, but no
    // document may be added and the sending shop must not go down by 4 again.
    ASSERT_TRUE(musterFreight(c, Call{QStringLiteral("THCK997100002")}));
    EXPECT_EQ(linked(c), documents);
    EXPECT_EQ(books(c), (Books{before.sender - 4, before.transit, before.receiver}));

    // The acceptance books the receiving shop on its date, once however often it is sent.
    const QString accepted = QDate::currentDate().addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    // The first acceptance is dated tomorrow and the second today, so the check of AccTime below
    // can tell which of them was kept.
    ASSERT_TRUE(musterFreight(c, accepting(QStringLiteral("THCK997100002"), accepted)));
    ASSERT_TRUE(musterFreight(c, accepting(QStringLiteral("THCK997100002"))));
    // The first date stands, and Accepter is the name behind the slash of the sender argument, not
    // anything from the receiver argument.
    EXPECT_EQ(rows(c, QStringLiteral("select Acception, Accepter, convert(varchar(10), AccTime, 23) from "
                                     "PeihuoStoList where DJGL = 'THCK997100002'")),
              QStringList{QStringLiteral("1|调货主管|%1").arg(accepted)});
    // Two acceptances were sent, yet the receiving shop gains 4 and not 8.
    EXPECT_EQ(books(c), (Books{before.sender - 4, before.transit, before.receiver + 4}));
    EXPECT_EQ(linked(c), documents);
}

// Checks that the demo's own transfers are in the state the routine would have left them in, so
// that it can carry on from them: one executed and awaiting acceptance, one accepted already.
TEST(MusterFreight, TheDemoTransfersCarryWhatTheRoutineMakes)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    // The executed transfer: its bill booked out of the sending shop, its delivery in transit.
    EXPECT_EQ(journal(c, QStringLiteral("PSCK997200001")).size(), 1);
    // Two rows, OUT and IN, mark a bill both sent and accepted; the single row of the delivery
    // above is its OUT.
    EXPECT_EQ(journal(c, QStringLiteral("PRCK997100001")).size(), 2);
    const Books before = books(c);
    const QStringList documents = linked(c);
    // Its execution again changes nothing; its acceptance completes it.
    ASSERT_TRUE(musterFreight(c, Call{QStringLiteral("THCK997100003")}));
    EXPECT_EQ(linked(c), documents);
    EXPECT_EQ(books(c), before);
    // This transfer is for 2 pieces, so its acceptance adds 2 to the receiving shop and leaves the
    // other books alone.
    ASSERT_TRUE(musterFreight(c, accepting(QStringLiteral("THCK997100003"))));
    EXPECT_EQ(books(c), (Books{before.sender, before.transit, before.receiver + 2}));
    // The accepted one stays as it is.
    ASSERT_TRUE(musterFreight(c, accepting(QStringLiteral("THCK997100004"))));
    // Still plus 2: accepting the transfer that was already accepted answers true without booking.
    EXPECT_EQ(books(c), (Books{before.sender, before.transit, before.receiver + 2}));
}

// The cases share one server and one set of figures taken beforehand, so a case that changed
// anything would also fail the checks of the cases after it.
TEST(MusterFreight, RefusedCallsChangeNothing)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    const Books before = books(c);
    const QStringList documents = linked(c);
    const QStringList drawn = counters(c);
    // Starts from a default execution of the given transfer and lets the case alter it, so that
    // the altered argument is the one reason for the refusal.
    const auto with = [](const char* number, const std::function<void(Call&)>& change) {
        Call call{QString::fromLatin1(number)};
        change(call);
        return call;
    };
    // THCK997100001 is not executed yet and THCK997100005 is stopped. The cases that spoil an
    // argument use the former, as a repeated execution would answer true. The last text begins
    // with a real column name, so a check of its beginning alone would not refuse it.
    const struct {
        const char* what;
        Call call;
    } cases[] = {
        {"an unknown transfer", with("THCK997199999", [](Call&) {})},
        {"a stopped transfer", with("THCK997100005", [](Call& k) { k.receiver = QStringLiteral("CK9973/INSERT"); })},
        {"an acceptance before the execution", accepting(QStringLiteral("THCK997100001"))},
        {"an acceptance of a stopped transfer", accepting(QStringLiteral("THCK997100005"))},
        {"no mode", with("THCK997100001", [](Call& k) { k.receiver = QStringLiteral("CK9972"); })},
        {"an unknown mode", with("THCK997100001", [](Call& k) { k.receiver = QStringLiteral("CK9972/DELETE"); })},
        {"no date", with("THCK997100001", [](Call& k) { k.transit = QStringLiteral("CK997/"); })},
        {"no price column", with("THCK997100001", [](Call& k) { k.sendingColumn.clear(); })},
        {"a text for a price column",
         with("THCK997100001", [](Call& k) { k.receivingColumn = QStringLiteral("OutPrice1 FROM SpList; --"); })},
    };
    for (const auto& k : cases) {
        // Puts the case's description into the message of a failed check, which would otherwise
        // name just the line in the loop.
        SCOPED_TRACE(k.what);
        EXPECT_FALSE(musterFreight(c, k.call));
        EXPECT_EQ(linked(c), documents);
        EXPECT_EQ(books(c), before);
        EXPECT_EQ(counters(c), drawn);
    }
}

// One transfer of four lines covers the pricing cases: a plain product, a rounded price with a
// missing counterpart, an unknown product and a zero quantity. The same figures are then followed
// into the journal and the header totals.
TEST(MusterFreight, EachLineIsPricedByItsOwnProductAndTheJournalCarriesThePrices)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    // H997002 has a sending price that rounds once discounted and no receiving price; H997009 is no
    // product of the catalogue; a line without a quantity makes no line.
    ASSERT_TRUE(run(
        c, QStringLiteral("INSERT INTO SpList (ProductID, ProductName, ProductDW, OutPrice1, OutPrice2, Stop) VALUES "
                          "('H997002', '调货衬衫', '件', NULL, 33.33, '0') "
                          "INSERT INTO TransferManagement (DJBH, DJRQ, QDDM, TransferType, DM1, DM2, DM3, DCZK, DRZK, "
                          "SL, Checked, Executed, Acception, Stop) VALUES ('THCK997199990', '%1', '0101', '01', "
                          "'CK9971', 'CK9972', 'CK997', 0.9, 0.8, 8, '1', '0', '0', '0') "
                          "INSERT INTO TransferManagementMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, "
                          "SL) VALUES ('THCK997199990', 1, 1, 'H997001', '01', 'M', 3) "
                          "INSERT INTO TransferManagementMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, "
                          "SL) VALUES ('THCK997199990', 2, 2, 'H997002', '01', 'M', 3) "
                          "INSERT INTO TransferManagementMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, "
                          "SL) VALUES ('THCK997199990', 3, 3, 'H997009', '01', 'M', 2) "
                          "INSERT INTO TransferManagementMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, "
                          "SL) VALUES ('THCK997199990', 4, 4, 'H997002', '01', 'M', 0)")
               .arg(today())));
    ASSERT_TRUE(musterFreight(c, Call{QStringLiteral("THCK997199990")}));
    const auto lines = [&](const char* header) {
        return rows(c, QStringLiteral("select l.MXBH, l.ProductID, cast(l.SL as int), l.DJ, l.ZK, l.JE, l.BZJ, l.BZJE "
                                      "from %1MX l join %1 h on h.DJBH = l.DJBH where h.DJGL = 'THCK997199990' order "
                                      "by l.MXBH")
                           .arg(QLatin1String(header)));
    };
    // 33.33 * 0.9 = 29.997 rounds to 30 before it is multiplied, so 3 pieces make 90 and not
    // 89.99; the standard amount keeps the full 99.99. The unknown product keeps its line and
    // quantity at price 0, and the fourth line is gone.
    EXPECT_EQ(lines("PeihuoRetList"), (QStringList{QStringLiteral("1|H997001|3|162|0.9|486|180|540"),
                                                   QStringLiteral("2|H997002|3|30|0.9|90|33.33|99.99"),
                                                   QStringLiteral("3|H997009|2|0|0.9|0|0|0")}));
    // A NULL receiving price counts as 0, for the standard price too, while the discount is still
    // written on the line.
    EXPECT_EQ(lines("PeihuoStoList"),
              (QStringList{QStringLiteral("1|H997001|3|160|0.8|480|200|600"), QStringLiteral("2|H997002|3|0|0.8|0|0|0"),
                           QStringLiteral("3|H997009|2|0|0.8|0|0|0")}));
    // An OUT row negates the price and the discount as well as the quantity and the amounts; a
    // price of 0 stays 0.
    EXPECT_EQ(
        rows(c, QStringLiteral("select j.MXBH, j.Event, cast(j.SL as int), j.DJ, j.ZK, j.JE, j.BZJ, j.BZJE from "
                               "CKJXCMX j join PeihuoRetList h on h.DJBH = j.DJBH where h.DJGL = "
                               "'THCK997199990' and j.Event = 'OUT' order by j.MXBH")),
        (QStringList{QStringLiteral("1|OUT|-3|-162|-0.9|-486|-180|-540"),
                     QStringLiteral("2|OUT|-3|-30|-0.9|-90|-33.33|-99.99"), QStringLiteral("3|OUT|-2|0|-0.9|0|0|0")}));
    // The header totals are the sums of the lines: 3 + 3 + 2 = 8 pieces, 486 + 90 + 0 = 576 and
    // 540 + 99.99 + 0 = 639.99 on the bill, 480 and 600 on the delivery.
    EXPECT_EQ(rows(c, QStringLiteral("select cast(SL as int), JE, BZJE from PeihuoRetList where DJGL = "
                                     "'THCK997199990' union all select cast(SL as int), JE, BZJE from PeihuoStoList "
                                     "where DJGL = 'THCK997199990'")),
              (QStringList{QStringLiteral("8|576|639.99"), QStringLiteral("8|480|600")}));
}

// Without a transit warehouse the execution sends one delivery from the sending shop to the receiving
// one and makes no return bill; the acceptance books the receiving shop.
TEST(MusterFreight, WithoutATransitWarehouseOneDeliveryGoesFromShopToShop)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    // The stored transfer loses its transit warehouse too, so that it agrees with the call below.
    ASSERT_TRUE(run(c, QStringLiteral("UPDATE TransferManagement SET DM3 = '' WHERE DJBH = 'THCK997100002'")));
    const Books before = books(c);
    Call call{QStringLiteral("THCK997100002")};
    // Nothing before the slash means no transit warehouse; the slash must stay, since the date is
    // read behind it.
    call.transit = QStringLiteral("/") + today();
    ASSERT_TRUE(musterFreight(c, call));
    EXPECT_EQ(document(c, "PeihuoRetList", QStringLiteral("THCK997100002")), QStringList{});
    // DM2 now names the sending shop, where the transit warehouse stood before; prices and flags
    // are those of a delivery through transit.
    EXPECT_EQ(
        document(c, "PeihuoStoList", QStringLiteral("THCK997100002")),
        QStringList{
            QStringLiteral("CK9972|CK9971|OutPrice1|0.8|1|%1|0||4|640|1|01|M|4|160|0.8|640|200|800").arg(today())});
    // With no return bill, the 4 pieces leave the sending shop through the delivery's own OUT.
    EXPECT_EQ(books(c), (Books{before.sender - 4, before.transit, before.receiver}));
    ASSERT_TRUE(musterFreight(c, call));
    EXPECT_EQ(books(c), (Books{before.sender - 4, before.transit, before.receiver}));
    // Copied from the execution to keep the empty transit warehouse; the helper of the same name,
    // hidden here by this variable, would put CK997 back.
    Call accepting = call;
    accepting.receiver = QStringLiteral("CK9972/UPDATE");
    ASSERT_TRUE(musterFreight(c, accepting));
    EXPECT_EQ(books(c), (Books{before.sender - 4, before.transit, before.receiver + 4}));
}
