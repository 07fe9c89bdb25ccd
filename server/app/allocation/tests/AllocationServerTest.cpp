// The shop allocation's server calls on the demo: NonBusinessDays by the shops' route, and
// St_MusterFreightEx's execution and acceptance with the delivery it makes and books, its refusals and
// its repeats.

#include <gtest/gtest.h>

#include "StockTestSupport.h"

using namespace stocktest;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// The statement the window sends, its ten arguments quoted.
QString musterFreightEx(const QString& number, const QString& mode, const QString& day = today(),
                        const QString& receiving = QStringLiteral("S9982"))
{
    const bool executing = mode == u"Executed";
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
    for (const QString& a : args)
        quoted << QLatin1Char('\'') + QString(a).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    return QStringLiteral(" EXEC St_MusterFreightEx ") + quoted.join(QLatin1Char(','));
}

int book(kv::RemoteConnection& c, const char* warehouse)
{
    return rows(c, QStringLiteral("select cast(ISNULL(sum(SL), 0) as int) from vw_ckjxcmx where ckdm = '%1' and "
                                  "ProductID = 'H99801'")
                       .arg(QLatin1String(warehouse)))
        .value(0)
        .toInt();
}

std::pair<int, int> books(kv::RemoteConnection& c) { return {book(c, "CK9981"), book(c, "CK9982")}; }

QStringList documents(kv::RemoteConnection& c, const QString& number)
{
    return rows(c, QStringLiteral("select 'PS', DJBH, DM1, DM2, JGXZ, Spare5, Send, Acception from PeihuoStoList "
                                  "where DJGL = '%1' union all select 'PR', DJBH, DM1, DM2, JGXZ, Spare5, Send, "
                                  "Acception from PeihuoRetList where DJGL = '%1' order by 1")
                       .arg(number));
}

QStringList state(kv::RemoteConnection& c, const QString& number)
{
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
        EXPECT_EQ(boolean(c, QStringLiteral("NonBusinessDays"), {QString(), s(k.shops)}), k.answer);
    }
}

TEST(AllocationServer, AnExecutionSendsOneDeliveryAndTheAcceptanceBooksTheReceivingShop)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    const QString number = QStringLiteral("THS998100002");
    const auto before = books(c);
    ASSERT_TRUE(run(c, musterFreightEx(number, QStringLiteral("Executed"))));
    // One delivery from the sending shop's DefStock to the receiving one's, by the receiving shop's
    // transfer price column and the header's DRZK, sent; no return bill.
    EXPECT_EQ(documents(c, number), QStringList{QStringLiteral("PS|PSCK998200003|CK9982|CK9981|OutPrice2|0.8|1|0")});
    EXPECT_EQ(rows(c, QStringLiteral("select cast(SL as int), DJ, ZK, JE, BZJ, BZJE from PeihuoStoListMX where DJBH "
                                     "= 'PSCK998200003'")),
              QStringList{QStringLiteral("4|200|0.8|800|250|1000")});
    EXPECT_EQ(
        state(c, number),
        QStringList{
            s("1|系统管理员|%1|★由调拨出货商店调入调拨收货商店★到货天数:2天|快递|00-0000021|SF0021|0||").arg(today())});
    EXPECT_EQ(books(c), std::make_pair(before.first - 4, before.second));
    EXPECT_EQ(journal(c, QStringLiteral("PSCK998200003")),
              QStringList{QStringLiteral("1|OUT|0|CK9981|H99801|01|M|-4|%1").arg(today())});

    // A repeat moves and writes nothing again.
    ASSERT_TRUE(run(c, musterFreightEx(number, QStringLiteral("Executed"), QStringLiteral("2026-01-01"))));
    EXPECT_EQ(documents(c, number).size(), 1);
    EXPECT_EQ(state(c, number).value(0).section(QLatin1Char('|'), 2, 2), today());

    ASSERT_TRUE(run(c, musterFreightEx(number, QStringLiteral("Acception"))));
    EXPECT_EQ(documents(c, number), QStringList{QStringLiteral("PS|PSCK998200003|CK9982|CK9981|OutPrice2|0.8|1|1")});
    EXPECT_EQ(state(c, number).value(0).section(QLatin1Char('|'), 7), s("1|系统管理员|%1").arg(today()));
    EXPECT_EQ(books(c), std::make_pair(before.first - 4, before.second + 4));
    ASSERT_TRUE(run(c, musterFreightEx(number, QStringLiteral("Acception"))));
    EXPECT_EQ(books(c), std::make_pair(before.first - 4, before.second + 4));
}

TEST(AllocationServer, RefusedCallsChangeNothing)
{
    DemoServer fixture;
    auto& c = *fixture.connection;
    const auto before = books(c);
    const QStringList deliveries = rows(c, QStringLiteral("select DJBH from PeihuoStoList order by 1"));
    const QString executedSql = QStringLiteral("select DJBH, Executed, Acception from TransferManagement order by 1");
    const QStringList executed = rows(c, executedSql);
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
    const auto usable = [&c](const char* party) {
        return variantRows(
            kvtest::query(c, QStringLiteral("EXEC St_GetOrdExeUsableCount '%1','','','%2','4','H99801','' ")
                                 .arg(today(), QLatin1String(party))));
    };
    EXPECT_EQ(usable("S9981"), (QStringList{QStringLiteral("01|M|19"), QStringLiteral("02|L|18")}));
    EXPECT_EQ(usable("S9981"), usable("CK9981"));
}
