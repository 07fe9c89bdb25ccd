// The shop allocation's server calls on the demo: NonBusinessDays by the shops' route, and
// St_MusterFreightEx's execution and acceptance with the delivery it makes and books, its refusals and
// its repeats.

#include <gtest/gtest.h>

#include "StockTestSupport.h"

using namespace stocktest;

namespace {

// Decodes the literal as UTF-8, which the Chinese names and texts need. QLatin1String would turn
// each byte into a character of its own.
QString s(const char* text) { return QString::fromUtf8(text); }

// The statement the window sends, its ten arguments quoted.
QString musterFreightEx(const QString& number, const QString& mode, const QString& day = today(),
                        const QString& receiving = QStringLiteral("S9982"))
{
    // Only an execution fills the four delivery fields. Any other mode, "Acception" as well as the
    // unknown "Delete", sends them empty.
    const bool executing = mode == u"Executed";
    // The order of the arguments matters. After an execution the fifth to the eighth come back
    // from state() as FHXX, DeliveryType, SGDH and Spare4.
    const QStringList args{number,
                           receiving,
                           QStringLiteral("S9981"),
                           s("系统管理员"),
                           executing ? s("★由调拨出货商店调入调拨收货商店★到货天数:2天") : QString(),
                           executing ? s("快递") : QString(),
                           executing ? QStringLiteral("00-0000021") : QString(),
                           executing ? QStringLiteral("SF0021") : QString(),
                           day,
                           mode};
    QStringList quoted;
    // An apostrophe is doubled so that it does not end the SQL text: O'K is sent as 'O''K'. The
    // copy is needed because replace changes its string in place. An empty argument is sent as '',
    // which keeps the later ones in their positions.
    for (const QString& a : args)
        quoted << QLatin1Char('\'') + QString(a).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    return QStringLiteral(" EXEC St_MusterFreightEx ") + quoted.join(QLatin1Char(','));
}

int book(kv::RemoteConnection& c, const char* warehouse)
{
    // Sums the movements of H99801 in one warehouse over its colours and sizes. The sum of no rows
    // is NULL, which ISNULL turns into 0.
    return rows(c, QStringLiteral("select cast(ISNULL(sum(SL), 0) as int) from vw_ckjxcmx where ckdm = '%1' and "
                                  "ProductID = 'H99801'")
                       .arg(QLatin1String(warehouse)))
        .value(0)
        .toInt();
}

// First the sending shop's warehouse, then the receiving shop's. The expected pairs below rely on
// this order.
std::pair<int, int> books(kv::RemoteConnection& c) { return {book(c, "CK9981"), book(c, "CK9982")}; }

QStringList documents(kv::RemoteConnection& c, const QString& number)
{
    // Looks for deliveries and returns made from the allocation, with a tag in front to tell them
    // apart. A single expected PS row thus also proves that there is no return bill.
    return rows(c, QStringLiteral("select 'PS', DJBH, DM1, DM2, JGXZ, Spare5, Send, Acception from PeihuoStoList "
                                  "where DJGL = '%1' union all select 'PR', DJBH, DM1, DM2, JGXZ, Spare5, Send, "
                                  "Acception from PeihuoRetList where DJGL = '%1' order by 1")
                       .arg(number));
}

QStringList state(kv::RemoteConnection& c, const QString& number)
{
    // The tests cut this row by position: field 2 is ExecuteTime, and fields 7 to 9 are Acception,
    // Accepter and AccTime. A column put in before them would shift those cuts. Style 23 writes a
    // date as yyyy-mm-dd.
    return rows(c, QStringLiteral("select Executed, Executer, convert(varchar(10), ExecuteTime, 23), FHXX, "
                                  "DeliveryType, SGDH, Spare4, Acception, Accepter, convert(varchar(10), AccTime, 23) "
                                  "from TransferManagement where DJBH = '%1'")
                       .arg(number));
}

} // namespace

TEST(AllocationServer, NonBusinessDaysAnswersWhetherARouteLeadsFromTheSendingShop)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    // The receiving shop stands before the slash and the sending one after it, so the first pair
    // asks for a route from S9981 to S9982.
    const struct {
        const char* shops;
        bool answer;
    } cases[] = {
        {"S9982/S9981", true},   // CK9981 -> CK9982
        {"S9981/S9982", false},  // the other way
        {"S9985/S9981", false},  // no route
        {"CK9982/CK9981", true}, // warehouse codes read as themselves
        {"S9982", false},        {"", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.shops);
        // The first argument can stay empty because the method reads only the second. A text
        // without a slash is answered false before any route is looked up.
        EXPECT_EQ(boolean(c, QStringLiteral("NonBusinessDays"), {QString(), s(k.shops)}), k.answer);
    }
}

TEST(AllocationServer, AnExecutionSendsOneDeliveryAndTheAcceptanceBooksTheReceivingShop)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    const QString number = QStringLiteral("THS998100002");
    // The stock is compared with this starting point, so the test does not depend on how much the
    // demo holds.
    const auto before = books(c);
    ASSERT_TRUE(run(c, musterFreightEx(number, QStringLiteral("Executed"))));
    // One delivery from the sending shop's DefStock to the receiving one's, by the receiving shop's
    // transfer price column and the header's DRZK, sent; no return bill.
    EXPECT_EQ(documents(c, number), QStringList{QStringLiteral("PS|PSCK998200003|CK9982|CK9981|OutPrice2|0.8|1|0")});
    // The figures belong together: the standard price 250 times 0.8 gives the price 200, and 4
    // pieces give 800 at that price and 1000 at the standard one.
    EXPECT_EQ(rows(c, QStringLiteral("select cast(SL as int), DJ, ZK, JE, BZJ, BZJE from PeihuoStoListMX where DJBH "
                                     "= 'PSCK998200003'")),
              QStringList{QStringLiteral("4|200|0.8|800|250|1000")});
    // The row ends in 0 and two empty fields: executed, but not yet accepted, with no accepter and
    // no time.
    EXPECT_EQ(
        state(c, number),
        QStringList{
            s("1|系统管理员|%1|★由调拨出货商店调入调拨收货商店★到货天数:2天|快递|00-0000021|SF0021|0||").arg(today())});
    // The execution takes the 4 pieces from the sending warehouse only. The receiving one stays as
    // it was until the acceptance.
    EXPECT_EQ(books(c), std::make_pair(before.first - 4, before.second));
    // One OUT line of -4 and no line for CK9982 shows the same in the journal.
    EXPECT_EQ(journal(c, QStringLiteral("PSCK998200003")),
              QStringList{QStringLiteral("1|OUT|0|CK9981|H99801|01|M|-4|%1").arg(today())});

    // A repeat moves and writes nothing again.
    ASSERT_TRUE(run(c, musterFreightEx(number, QStringLiteral("Executed"), QStringLiteral("2026-01-01"))));
    EXPECT_EQ(documents(c, number).size(), 1);
    // The repeat passed another day, so a date that is still today's shows that the first
    // execution's data was not overwritten.
    EXPECT_EQ(state(c, number).value(0).section(QLatin1Char('|'), 2, 2), today());

    ASSERT_TRUE(run(c, musterFreightEx(number, QStringLiteral("Acception"))));
    // Only the last field, Acception, has changed since the execution. It is the same delivery,
    // not a second one.
    EXPECT_EQ(documents(c, number), QStringList{QStringLiteral("PS|PSCK998200003|CK9982|CK9981|OutPrice2|0.8|1|1")});
    EXPECT_EQ(state(c, number).value(0).section(QLatin1Char('|'), 7), s("1|系统管理员|%1").arg(today()));
    EXPECT_EQ(books(c), std::make_pair(before.first - 4, before.second + 4));
    // The second acceptance answers success as well, and the receiving stock must stay at 4 more,
    // not 8.
    ASSERT_TRUE(run(c, musterFreightEx(number, QStringLiteral("Acception"))));
    EXPECT_EQ(books(c), std::make_pair(before.first - 4, before.second + 4));
}

// The cases share one server. That works because each must leave the stock, the deliveries and the
// flags as they were, so the next case starts from the same state.
TEST(AllocationServer, RefusedCallsChangeNothing)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    const auto before = books(c);
    const QStringList deliveries = rows(c, QStringLiteral("select DJBH from PeihuoStoList order by 1"));
    // Sorted by number so that the lists before and after a call can be compared row by row.
    const QString executedSql = QStringLiteral("select DJBH, Executed, Acception from TransferManagement order by 1");
    const QStringList executed = rows(c, executedSql);
    // THS998100002 is the allocation that the test above executes with success, so here it is the
    // mode, the missing date or the missing execution that refuses it. The missing date is sent as
    // an empty text, not left out.
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"an unknown allocation", musterFreightEx(QStringLiteral("THS998199999"), QStringLiteral("Executed"))},
        {"an unchecked one", musterFreightEx(QStringLiteral("THS998100001"), QStringLiteral("Executed"))},
        {"a stopped one",
         musterFreightEx(QStringLiteral("THS998100005"), QStringLiteral("Executed"), today(), QStringLiteral("S9985"))},
        {"an acceptance before the execution",
         musterFreightEx(QStringLiteral("THS998100002"), QStringLiteral("Acception"))},
        {"an unknown mode", musterFreightEx(QStringLiteral("THS998100002"), QStringLiteral("Delete"))},
        {"no date", musterFreightEx(QStringLiteral("THS998100002"), QStringLiteral("Executed"), QString())},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_FALSE(run(c, k.text));
        EXPECT_EQ(books(c), before);
        EXPECT_EQ(rows(c, QStringLiteral("select DJBH from PeihuoStoList order by 1")), deliveries);
        EXPECT_EQ(rows(c, executedSql), executed);
    }
}

// The usable stock of a shop named by its CustomerID is that of its DefStock.
TEST(AllocationServer, AShopsUsableStockIsItsDefStocks)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    // Asks for the usable stock of H99801 as of today. The party may be a shop or a warehouse
    // code, and the second check below demands the same answer for S9981 and CK9981.
    const auto usable = [&c](const char* party) {
        return variantRows(
            kvtest::query(c, QStringLiteral("EXEC St_GetOrdExeUsableCount '%1','','','%2','4','H99801','' ")
                                 .arg(today(), QLatin1String(party))));
    };
    EXPECT_EQ(usable("S9981"), (QStringList{QStringLiteral("01|M|19"), QStringLiteral("02|L|18")}));
    EXPECT_EQ(usable("S9981"), usable("CK9981"));
}

namespace {

QString execute(const QString& number, const QString& list)
{
    // Both values go in with one arg call, so a percent sign within the number or the list is not
    // taken for a place marker.
    return s("EXEC ST_AllocateAppExecute'%1','%2','系统管理员'").arg(number, list);
}

QStringList stockRows(kv::RemoteConnection& c, const char* number)
{
    // Names 000 as the coordinator and S9982 as the applicant, which is why S9982 shows up among
    // the supplying shops.
    return rows(c, QStringLiteral("exec St_TransferProductFenbuList'%1','000','S9982'").arg(QLatin1String(number)));
}

} // namespace

// The supplying shops of each applied variant: the coordinator's shops and the applicant, each with
// its usable stock above 0; a variant nobody holds gets one row without a shop.
TEST(AllocationServer, TheStockRowsListTheSupplyingShopsUsableStock)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    // Adds a variant that no supplying shop holds, to bring out the row without a shop.
    ASSERT_TRUE(run(c, QStringLiteral("INSERT INTO TransferManagementAppMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, "
                                      "SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES ('TAS998200002', 2, 1002, "
                                      "'H99801', '02', 'M', 1, 300, 1, 300, 300, 300)")));
    const QStringList usable = variantRows(kvtest::query(
        c, QStringLiteral("EXEC St_GetOrdExeUsableCount '%1','','','S9981','4','H99801','' ").arg(today())));
    // Ties the list to the other usable stock query: the 19 found here for S9981 must return in
    // its row below.
    ASSERT_TRUE(usable.contains(QStringLiteral("01|M|19")));
    // The shops come in CustomerID order, each repeating the applied 4 beside its own stock. The
    // added variant comes last, with area, code, name and stock empty. The names of colours, sizes
    // and the area are read from the tables, so the test does not fix them.
    EXPECT_EQ(
        stockRows(c, "TAS998200002"),
        (QStringList{s("H99801|调拨夹克|01|%1|M|%2|4|%3|S9981|调拨出货商店|19"),
                     s("H99801|调拨夹克|01|%1|M|%2|4|%3|S9982|调拨收货商店|1"),
                     s("H99801|调拨夹克|01|%1|M|%2|4|%3|S9983|无调价商店|6"), s("H99801|调拨夹克|02|%4|M|%2|1||||")}
             .replaceInStrings(QStringLiteral("%1"), rows(c, QStringLiteral("select ISNULL(GGMC, '') from "
                                                                            "Guige1 where GGDM = '01'"))
                                                         .value(0))
             .replaceInStrings(QStringLiteral("%2"), rows(c, QStringLiteral("select ISNULL(GGMC, '') from "
                                                                            "Guige2 where GGDM = 'M'"))
                                                         .value(0))
             .replaceInStrings(QStringLiteral("%3"), rows(c, QStringLiteral("select ISNULL(QYMC, '') from "
                                                                            "Area where QYDM = '01'"))
                                                         .value(0))
             .replaceInStrings(QStringLiteral("%4"), rows(c, QStringLiteral("select ISNULL(GGMC, '') from "
                                                                            "Guige1 where GGDM = '02'"))
                                                         .value(0))));
}

// An execution makes one unchecked shop allocation per supplying shop but the applicant's own, at the
// application's prices, and marks the application executed; a second run is refused.
TEST(AllocationServer, AnExecutionMakesTheShopAllocationsAndMarksTheApplication)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    const QString number = QStringLiteral("TAS998200002");
    // 3 from S9981 and 1 of the applicant's own make up exactly the 4 applied, so the list passes
    // the limit.
    ASSERT_TRUE(run(c, execute(number, QStringLiteral("H99801_01_M_3_S9981_0/H99801_01_M_1_S9982_1"))));
    // Only the 3 pieces of S9981 become an allocation: 3 at 300 give 900. The item of S9982 has
    // flag 1 and leaves no document.
    EXPECT_EQ(rows(c, QStringLiteral("select DJBH, DM1, DM2, DJGL, TransferType, QDDM, cast(SL as int), JE, Checked, "
                                     "Executed from TransferManagement where DJGL = 'TAS998200002'")),
              QStringList{QStringLiteral("THS998100006|S9981|S9982|TAS998200002|01|0101|3|900|0|0")});
    EXPECT_EQ(rows(c, QStringLiteral("select ProductID, SpProperty1, SpProperty2, cast(SL as int), DJ, ZK, JE, BZJ, "
                                     "BZJE from TransferManagementMX where DJBH = 'THS998100006'")),
              QStringList{QStringLiteral("H99801|01|M|3|300|1|900|300|900")});
    EXPECT_EQ(rows(c, QStringLiteral("select Executed, Executer, convert(varchar(10), ExecuteTime, 23) from "
                                     "TransferManagementApp where DJBH = 'TAS998200002'")),
              QStringList{s("1|系统管理员|%1").arg(today())});
    // The list would pass on its own, as 3 is within the 4 applied and the shop's stock. The
    // second run fails because the application is already executed.
    EXPECT_FALSE(run(c, execute(number, QStringLiteral("H99801_01_M_3_S9981_0"))));
    EXPECT_EQ(rows(c, QStringLiteral("select count(*) from TransferManagement where DJGL = 'TAS998200002'")),
              QStringList{QStringLiteral("1")});
}

// Refused, changing nothing: an unchecked, stopped or executed application, an item that does not
// split into six parts, a quantity that is no whole number above 0 or above the shop's usable stock,
// a variant not applied.
TEST(AllocationServer, ARefusedExecutionChangesNothing)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    // Besides documents and marks, the BillCount of THS9981 is compared, so a refused call must
    // not use up a document number either.
    const QString documentsSql = QStringLiteral(
        "select (select count(*) from TransferManagement), (select count(*) from "
        "TransferManagementMX), (select count(*) from TransferManagementApp where Executed = '1'), (select "
        "BillCount from BillList where BillID = 'THS9981')");
    const QStringList before = rows(c, documentsSql);
    // The list with a good item before a bad one shows that nothing is made from the first item
    // when a later one cannot be read. The empty list is refused too and does not mark the
    // application executed.
    const struct {
        const char* what;
        const char* number;
        const char* list;
    } cases[] = {
        {"unchecked", "TAS998200001", "H99801_01_M_1_S9981_0"},
        {"executed", "TAS998200003", "H99801_02_L_1_S9981_0"},
        {"stopped", "TAS998200004", "H99801_02_L_1_S9981_0"},
        {"five parts", "TAS998200002", "H99801_01_M_1_S9981"},
        {"zero", "TAS998200002", "H99801_01_M_0_S9981_0"},
        {"negative", "TAS998200002", "H99801_01_M_-1_S9981_0"},
        {"a fraction", "TAS998200002", "H99801_01_M_1.5_S9981_0"},
        {"above the usable", "TAS998200002", "H99801_01_M_20_S9981_0"},
        {"above with two items", "TAS998200002", "H99801_01_M_10_S9981_0/H99801_01_M_10_S9981_0"},
        {"not applied", "TAS998200002", "H99801_02_L_1_S9981_0"},
        {"a good item then a bad one", "TAS998200002", "H99801_01_M_1_S9981_0/H99801_01_M_x_S9981_0"},
        {"empty", "TAS998200002", ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Each case is compared with the one snapshot taken before the loop, so a change left by
        // an earlier case would show up in the later ones too.
        EXPECT_FALSE(run(c, execute(QLatin1String(k.number), QLatin1String(k.list))));
        EXPECT_EQ(rows(c, documentsSql), before);
    }
}

// The shops' total of a variant is bounded by its applied quantity, the applicant's own stock included:
// 19 + 6 of the 4 applied are refused and make nothing.
TEST(AllocationServer, TheShopsGiveNoMoreThanWasApplied)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    const QString count = QStringLiteral("select count(*) from TransferManagement where DJGL = 'TAS998200002'");
    // Each quantity is within its shop's stock (19 of 19, 6 of 6, 4 of 19, 1 of 1), so only the
    // applied 4 can refuse these lists. The second makes 5 because the applicant's own piece
    // counts, although it would make no allocation.
    for (const char* list :
         {"H99801_01_M_19_S9981_0/H99801_01_M_6_S9983_0", "H99801_01_M_4_S9981_0/H99801_01_M_1_S9982_1"}) {
        SCOPED_TRACE(list);
        EXPECT_FALSE(run(c, execute(QStringLiteral("TAS998200002"), QLatin1String(list))));
        EXPECT_EQ(rows(c, count), QStringList{QStringLiteral("0")});
    }
    // 3 and 1 reach the limit of 4 exactly and pass. Two shops supply, so two allocations are
    // made.
    EXPECT_TRUE(
        run(c, execute(QStringLiteral("TAS998200002"), QStringLiteral("H99801_01_M_3_S9981_0/H99801_01_M_1_S9983_0"))));
    EXPECT_EQ(rows(c, count), QStringList{QStringLiteral("2")});
}

// An allocation made from an application carries the shops' transfer discounts, so that its execution
// delivers at the receiving shop's transfer price as a hand-made one does; an applicant without a
// transfer price column or discount is refused, as its allocations could never be executed.
TEST(AllocationServer, AnAllocationFromAnApplicationIsPricedAsAHandMadeOne)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    ASSERT_TRUE(run(c, execute(QStringLiteral("TAS998200002"), QStringLiteral("H99801_01_M_3_S9981_0"))));
    // 0.9 is the discount of the supplying shop S9981 and 0.8 that of the applicant S9982.
    EXPECT_EQ(rows(c, QStringLiteral("select DJBH, DCZK, DRZK from TransferManagement where DJGL = 'TAS998200002'")),
              QStringList{QStringLiteral("THS998100006|0.9|0.8")});
    // An execution makes unchecked allocations and St_MusterFreightEx refuses those, so the check
    // is set directly here.
    ASSERT_TRUE(run(c, QStringLiteral("update TransferManagement set Checked = '1' where DJBH = 'THS998100006'")));
    ASSERT_TRUE(run(c, musterFreightEx(QStringLiteral("THS998100006"), QStringLiteral("Executed"))));
    // The allocation has the application's price 300, but the delivery is priced anew at the
    // receiving shop's 200: 3 pieces give 600.
    EXPECT_EQ(rows(c, QStringLiteral("select m.DJ, m.ZK, m.JE from PeihuoStoListMX m join PeihuoStoList h on h.DJBH = "
                                     "m.DJBH where h.DJGL = 'THS998100006'")),
              QStringList{QStringLiteral("200|0.8|600")});

    // An empty and a NULL column are read alike as no column, and a discount of 0 counts as none,
    // so each setting alone must refuse.
    for (const char* setting : {"PREJGXZ = ''", "PREJGXZ = NULL", "PREZK = 0"}) {
        SCOPED_TRACE(setting);
        // Each setting gets a server of its own, so that one update does not affect the next case.
        DemoServer other;
        auto& o = *other.connection;
        ASSERT_TRUE(run(
            o, QStringLiteral("update CustomerList set %1 where CustomerID = 'S9982'").arg(QLatin1String(setting))));
        EXPECT_FALSE(run(o, execute(QStringLiteral("TAS998200002"), QStringLiteral("H99801_01_M_3_S9981_0"))));
        // Both zeros matter: no allocation was made, and the application is still open for an
        // execution once the applicant's pricing is set.
        EXPECT_EQ(rows(o, QStringLiteral("select count(*), (select Executed from TransferManagementApp where DJBH = "
                                         "'TAS998200002') from TransferManagement where DJGL = 'TAS998200002'")),
                  QStringList{QStringLiteral("0|0")});
    }
}
