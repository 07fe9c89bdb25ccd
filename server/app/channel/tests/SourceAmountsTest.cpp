// UpdateOrderNoticeAmount on the demo's tables: the sources' quantities by the identity of their
// lines, and the notices' flags when their deliveries are saved, stopped or finished.

#include <gtest/gtest.h>

#include "kv/testsupport/Print.h"

#include "ChannelTestSupport.h"
#include "StockTestSupport.h"

using namespace stocktest;

namespace {

using channeltest::s;

// A source kind and the kind made from it; byWay when both keep a business way on their lines.
struct Chain {
    const char* source;
    const char* successor;
    bool byWay;
};

const Chain kRequestChains[] = {{"RoutePeihuoAppList", "RoutePeihuoNotList", true},
                                {"PeihuoAPPList", "PeihuoStoNotList", false},
                                {"PurchaseOrder", "PurchaseStoNotList", false}};

// A notice kind, its request kind and its delivery kind.
struct DeliveryChain {
    const char* notice;
    const char* request;
    const char* delivery;
    bool byWay;
};

const DeliveryChain kDeliveryChains[] = {{"RoutePeihuoNotList", "RoutePeihuoAppList", "RoutePeihuoList", true},
                                         {"PeihuoStoNotList", "PeihuoAPPList", "PeihuoStoList", false},
                                         {"PurchaseStoNotList", "PurchaseOrder", "PurchaseStoList", false}};

class SourceAmounts : public ::testing::Test {
protected:
    DemoServer demo;
    kv::RemoteConnection& c = *demo.connection;

    void sql(const QString& text) { ASSERT_TRUE(run(c, text)) << text.toStdString(); }

    // stop: the Stop column's value as SQL ("'0'", "NULL").
    void header(const QString& table, const QString& number, const QString& order = {}, const QString& notice = {},
                const QString& stop = QStringLiteral("'0'"))
    {
        sql(QStringLiteral("INSERT INTO %1 (DJBH, DJRQ, OrderID, NoticeID, Checked, Executed, NoticeEnd, Stop) "
                           "VALUES ('%2', '%3', '%4', '%5', '1', '0', '0', %6)")
                .arg(table, number, today(), order, notice, stop));
    }

    // A line of the product A26001 in colour 01, size M; made from the source line spxh (0: its own mxbh).
    void line(const QString& table, const QString& number, int mxbh, int quantity, const QString& way, bool byWay,
              int spxh = 0)
    {
        sql(QStringLiteral("INSERT INTO %1MX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL%2) VALUES "
                           "('%3', %4, %7, 'A26001', '01', 'M', %5%6)")
                .arg(table, byWay ? QStringLiteral(", BusinessWayID") : QString(), number, QString::number(mxbh),
                     QString::number(quantity), byWay ? QStringLiteral(", '") + way + QLatin1Char('\'') : QString(),
                     QString::number(spxh ? spxh : mxbh)));
    }

    QStringList column(const QString& table, const char* name, const QString& number)
    {
        return rows(c, QStringLiteral("select %1 from %2MX where DJBH = '%3' order by MXBH")
                           .arg(QLatin1String(name), table, number));
    }

    QString flags(const QString& table, const QString& number)
    {
        return rows(c, QStringLiteral("select NoticeEnd, Executed, isnull(Executer, '-') from %1 where DJBH = '%2'")
                           .arg(table, number))
            .value(0);
    }

    bool requestRecompute(const Chain& chain, const QString& request)
    {
        const QString source = s(chain.source);
        const QString successor = s(chain.successor);
        return boolean(c, QStringLiteral("UpdateOrderNoticeAmount"),
                       {QStringLiteral("vw_") + successor, successor + QStringLiteral("mx/") + successor,
                        source + QStringLiteral("MX/") + source,
                        QStringLiteral("OrderID='%1' and Stop<>1 ").arg(request), s("试用员"),
                        QStringLiteral(" and %1MX.djbh='%2' ").arg(source, request), QString(), QStringLiteral("1")});
    }

    // As a delivery's save, stop or deletion sends it; finish for "通知完成".
    bool deliveryRecompute(const DeliveryChain& chain, const QString& request, const QString& notice,
                           bool finish = false)
    {
        const QString n = s(chain.notice);
        const QString r = s(chain.request);
        return boolean(
            c, QStringLiteral("UpdateOrderNoticeAmount"),
            {QStringLiteral("vw_%1/%2").arg(s(chain.delivery), finish ? QStringLiteral("1") : QStringLiteral("0")),
             n + QStringLiteral("MX/") + n, r + QStringLiteral("MX/") + r,
             QStringLiteral("OrderID='%1' and stop<>1").arg(request),
             QStringLiteral(" NoticeID='%1'  and stop<>1   /").arg(notice) + s("试用员"),
             QStringLiteral(" and %1MX.djbh='%2' ").arg(r, request),
             QStringLiteral(" and %1MX.djbh='%2'").arg(n, notice), QStringLiteral("0")});
    }
};

} // namespace

// One variant on two lines of a request (two business ways where the kind keeps them, else two line
// numbers SPXH that the lines made from them carry) is two lines: a notice of one of them covers that
// line alone and the request stays open until the other is noticed too.
TEST_F(SourceAmounts, OneVariantOnTwoLinesOfARequestIsTwoLines)
{
    for (const Chain& chain : kRequestChains) {
        SCOPED_TRACE(chain.source);
        const QString source = s(chain.source);
        const QString successor = s(chain.successor);
        header(source, QStringLiteral("SRC1"));
        line(source, QStringLiteral("SRC1"), 1, 5, QStringLiteral("01"), chain.byWay);
        line(source, QStringLiteral("SRC1"), 2, 5, QStringLiteral("02"), chain.byWay);
        header(successor, QStringLiteral("SUC1"), QStringLiteral("SRC1"));
        line(successor, QStringLiteral("SUC1"), 1, 5, QStringLiteral("02"), chain.byWay, 2);
        ASSERT_TRUE(requestRecompute(chain, QStringLiteral("SRC1")));
        EXPECT_EQ(column(source, "SL1", QStringLiteral("SRC1")),
                  (QStringList{QStringLiteral("0"), QStringLiteral("5")}));
        EXPECT_EQ(flags(source, QStringLiteral("SRC1")), QStringLiteral("0|0|-"));

        header(successor, QStringLiteral("SUC2"), QStringLiteral("SRC1"));
        line(successor, QStringLiteral("SUC2"), 1, 5, QStringLiteral("01"), chain.byWay, 1);
        ASSERT_TRUE(requestRecompute(chain, QStringLiteral("SRC1")));
        EXPECT_EQ(column(source, "SL1", QStringLiteral("SRC1")),
                  (QStringList{QStringLiteral("5"), QStringLiteral("5")}));
        EXPECT_EQ(flags(source, QStringLiteral("SRC1")), s("0|1|试用员"));
    }
}

// The same on a notice and its deliveries: a delivery of one of the two lines leaves the notice
// open (neither finished nor executed), and the request's lines follow the same way.
TEST_F(SourceAmounts, OneVariantOnTwoLinesOfANoticeIsTwoLines)
{
    for (const DeliveryChain& chain : kDeliveryChains) {
        SCOPED_TRACE(chain.notice);
        const QString notice = s(chain.notice);
        const QString request = s(chain.request);
        const QString delivery = s(chain.delivery);
        header(request, QStringLiteral("REQ1"));
        header(notice, QStringLiteral("NOT1"), QStringLiteral("REQ1"));
        header(delivery, QStringLiteral("DEL1"), QStringLiteral("REQ1"), QStringLiteral("NOT1"));
        for (const QString& table : {request, notice}) {
            line(table, table == request ? QStringLiteral("REQ1") : QStringLiteral("NOT1"), 1, 5, QStringLiteral("01"),
                 chain.byWay);
            line(table, table == request ? QStringLiteral("REQ1") : QStringLiteral("NOT1"), 2, 5, QStringLiteral("02"),
                 chain.byWay);
        }
        line(delivery, QStringLiteral("DEL1"), 1, 5, QStringLiteral("02"), chain.byWay, 2);
        ASSERT_TRUE(deliveryRecompute(chain, QStringLiteral("REQ1"), QStringLiteral("NOT1")));
        const QStringList partly{QStringLiteral("0"), QStringLiteral("5")};
        EXPECT_EQ(column(notice, "SL3", QStringLiteral("NOT1")), partly);
        EXPECT_EQ(column(request, "SL3", QStringLiteral("REQ1")), partly);
        EXPECT_EQ(flags(notice, QStringLiteral("NOT1")), QStringLiteral("0|0|-"));

        line(delivery, QStringLiteral("DEL1"), 2, 5, QStringLiteral("01"), chain.byWay, 1);
        ASSERT_TRUE(deliveryRecompute(chain, QStringLiteral("REQ1"), QStringLiteral("NOT1")));
        EXPECT_EQ(column(notice, "SL3", QStringLiteral("NOT1")),
                  (QStringList{QStringLiteral("5"), QStringLiteral("5")}));
        // A purchase receipt notice is executed, not ended, by its receipts.
        EXPECT_EQ(flags(notice, QStringLiteral("NOT1")),
                  notice == u"PurchaseStoNotList" ? s("0|1|试用员") : s("1|1|试用员"));
    }
}

// A notice finished by hand, or by a delivery saved with "通知完成", stays finished when a later
// delivery is saved without it; a delivery stopped while the notice is not covered reopens it.
TEST_F(SourceAmounts, AFinishedNoticeStaysFinishedWhenADeliveryIsSaved)
{
    for (const DeliveryChain& chain : {kDeliveryChains[0], kDeliveryChains[1]}) {
        SCOPED_TRACE(chain.notice);
        const QString notice = s(chain.notice);
        const QString request = s(chain.request);
        const QString delivery = s(chain.delivery);
        header(request, QStringLiteral("REQ2"));
        line(request, QStringLiteral("REQ2"), 1, 10, QStringLiteral("01"), chain.byWay);
        for (const char* number : {"NOT2", "NOT3"}) {
            header(notice, s(number), QStringLiteral("REQ2"));
            line(notice, s(number), 1, 10, QStringLiteral("01"), chain.byWay);
        }
        // "完成" on NOT2 before any delivery, "通知完成" with the first delivery of NOT3.
        sql(QStringLiteral("UPDATE %1 SET NoticeEnd = 1, Executed = 1, Executer = '%2' WHERE DJBH = 'NOT2'")
                .arg(notice, s("经理")));
        header(delivery, QStringLiteral("DEL3"), QStringLiteral("REQ2"), QStringLiteral("NOT3"));
        line(delivery, QStringLiteral("DEL3"), 1, 3, QStringLiteral("01"), chain.byWay);
        ASSERT_TRUE(deliveryRecompute(chain, QStringLiteral("REQ2"), QStringLiteral("NOT3"), true));
        EXPECT_EQ(flags(notice, QStringLiteral("NOT3")), s("1|1|试用员"));

        for (const char* number : {"NOT2", "NOT3"}) {
            const QString n = s(number);
            const QString d = QStringLiteral("DEL") + n.right(1) + QStringLiteral("B");
            header(delivery, d, QStringLiteral("REQ2"), n);
            line(delivery, d, 1, 2, QStringLiteral("01"), chain.byWay);
            ASSERT_TRUE(deliveryRecompute(chain, QStringLiteral("REQ2"), n));
            EXPECT_EQ(flags(notice, n), n == u"NOT2" ? s("1|1|经理") : s("1|1|试用员")) << number;
            EXPECT_EQ(column(notice, "SL3", n), QStringList{n == u"NOT2" ? QStringLiteral("2") : QStringLiteral("5")});
        }

        sql(QStringLiteral("UPDATE %1 SET Stop = '1' WHERE DJBH = 'DEL3B'").arg(delivery));
        ASSERT_TRUE(deliveryRecompute(chain, QStringLiteral("REQ2"), QStringLiteral("NOT3")));
        EXPECT_EQ(column(notice, "SL3", QStringLiteral("NOT3")), QStringList{QStringLiteral("3")});
        EXPECT_EQ(flags(notice, QStringLiteral("NOT3")), QStringLiteral("0|0|-"));
    }
}

// A successor whose Stop is NULL is not stopped: it counts for its request and for its notice.
TEST_F(SourceAmounts, ANullStopCountsAsNotStopped)
{
    for (const Chain& chain : kRequestChains) {
        SCOPED_TRACE(chain.source);
        const QString source = s(chain.source);
        const QString successor = s(chain.successor);
        header(source, QStringLiteral("SRC4"));
        line(source, QStringLiteral("SRC4"), 1, 4, QStringLiteral("01"), chain.byWay);
        header(successor, QStringLiteral("SUC4"), QStringLiteral("SRC4"), {}, QStringLiteral("NULL"));
        line(successor, QStringLiteral("SUC4"), 1, 4, QStringLiteral("01"), chain.byWay);
        ASSERT_TRUE(requestRecompute(chain, QStringLiteral("SRC4")));
        EXPECT_EQ(column(source, "SL1", QStringLiteral("SRC4")), QStringList{QStringLiteral("4")});
        EXPECT_EQ(flags(source, QStringLiteral("SRC4")), s("0|1|试用员"));
    }
    for (const DeliveryChain& chain : kDeliveryChains) {
        SCOPED_TRACE(chain.notice);
        const QString notice = s(chain.notice);
        const QString request = s(chain.request);
        const QString delivery = s(chain.delivery);
        header(request, QStringLiteral("REQ5"));
        header(notice, QStringLiteral("NOT5"), QStringLiteral("REQ5"));
        line(request, QStringLiteral("REQ5"), 1, 4, QStringLiteral("01"), chain.byWay);
        line(notice, QStringLiteral("NOT5"), 1, 4, QStringLiteral("01"), chain.byWay);
        header(delivery, QStringLiteral("DEL5"), QStringLiteral("REQ5"), QStringLiteral("NOT5"),
               QStringLiteral("NULL"));
        line(delivery, QStringLiteral("DEL5"), 1, 4, QStringLiteral("01"), chain.byWay);
        ASSERT_TRUE(deliveryRecompute(chain, QStringLiteral("REQ5"), QStringLiteral("NOT5")));
        EXPECT_EQ(column(notice, "SL3", QStringLiteral("NOT5")), QStringList{QStringLiteral("4")});
        EXPECT_EQ(column(request, "SL3", QStringLiteral("REQ5")), QStringList{QStringLiteral("4")});
    }
}

// The wholesale completed quantities count a sent bill whose Stop is NULL for its notice and its order.
TEST_F(SourceAmounts, ANullStopCountsForTheCompletedQuantities)
{
    header(s("WholeSalePeihuoAppList"), QStringLiteral("WSO6"));
    header(s("WholeSalePeihuoNotList"), QStringLiteral("WSN6"), QStringLiteral("WSO6"));
    line(s("WholeSalePeihuoAppList"), QStringLiteral("WSO6"), 1, 4, QString(), false);
    line(s("WholeSalePeihuoNotList"), QStringLiteral("WSN6"), 1, 4, QString(), false);
    header(s("WholeSalePeihuoList"), QStringLiteral("WSB6"), QStringLiteral("WSO6"), QStringLiteral("WSN6"),
           QStringLiteral("NULL"));
    line(s("WholeSalePeihuoList"), QStringLiteral("WSB6"), 1, 3, QString(), false);
    sql(QStringLiteral("UPDATE WholeSalePeihuoList SET Send = '1' WHERE DJBH = 'WSB6'"));
    ASSERT_TRUE(boolean(c, QStringLiteral("UpdateOrderNoticeAmount"),
                        {QStringLiteral("vw_WholeSalePeihuoList"), QStringLiteral("WholeSalePeihuoNotListMX"),
                         QStringLiteral("WholeSalePeihuoAppListMX"), QStringLiteral("OrderID='WSO6' and stop<>1"),
                         QStringLiteral(" NoticeID='WSN6' and stop<>1 "),
                         QStringLiteral(" and WholeSalePeihuoAppListMX.djbh='WSO6' "),
                         QStringLiteral("and WholeSalePeihuoNotListMX.djbh='WSN6'"), QStringLiteral("6")}));
    EXPECT_EQ(column(s("WholeSalePeihuoNotList"), "SL2", QStringLiteral("WSN6")), QStringList{QStringLiteral("3")});
    EXPECT_EQ(column(s("WholeSalePeihuoAppList"), "SL2", QStringLiteral("WSO6")), QStringList{QStringLiteral("3")});
}
