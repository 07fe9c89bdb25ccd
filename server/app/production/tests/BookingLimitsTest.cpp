// The limits of the production receipts' and returns' booking steps on the demo: whole quantities
// above zero, a receipt at most its notice's open quantity over the receipts accepted before it, a
// return at most its return notice's open quantity and the warehouse's stock. A refused step books
// nothing.

#include <gtest/gtest.h>

#include "StockTestSupport.h"

using namespace stocktest;

namespace {

class BookingLimits : public ::testing::Test {
protected:
    DemoServer demo;
    kv::RemoteConnection& c = *demo.connection;

    void sql(const QString& text) { ASSERT_TRUE(run(c, text)) << text.toStdString(); }

    // A saved document of the table with one line per "<product> <colour> <size> <quantity>".
    void document(const char* table, const QString& number, const QString& notice, const QString& warehouse,
                  const QStringList& lines)
    {
        sql(QStringLiteral("insert into %1 (DJBH, NoticeID, DM1, DM2, Stop) values ('%2', '%3', 'JG02', '%4', '0')")
                .arg(QLatin1String(table), number, notice, warehouse));
        int mxbh = 0;
        for (const QString& line : lines) {
            const QStringList v = line.split(u' ');
            sql(QStringLiteral("insert into %1MX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL) values "
                               "('%2', %3, %3, '%4', '%5', '%6', %7)")
                    .arg(QLatin1String(table), number)
                    .arg(++mxbh)
                    .arg(v[0], v[1], v[2], v[3]));
        }
    }
    bool accept(const QString& receipt)
    {
        return run(
            c,
            QStringLiteral("update P_ProduceInStorage set Acception='1', Accepter='x' where DJBH='%1'").arg(receipt));
    }
    bool send(const QString& ret)
    {
        return run(c, QStringLiteral("update P_ProduceRetList set Send='1', Sender='x' where DJBH='%1'").arg(ret));
    }
    QString stock(const QString& warehouse, const QString& variant)
    {
        const QStringList v = variant.split(u' ');
        return rows(c, QStringLiteral("select cast(ISNULL(sum(SL), 0) as int) from CKJXCMX where CKDM='%1' and "
                                      "ProductID='%2' and SpProperty1='%3' and SpProperty2='%4'")
                           .arg(warehouse, v[0], v[1], v[2]))
            .value(0);
    }
};

} // namespace

// Two receipts of PM90002 (16 noticed), each with the 16 open: the first books, the second is refused.
TEST_F(BookingLimits, TwoReceiptsOfOneNoticeBookOnce)
{
    const QString variant = QStringLiteral("C26001 03 40");
    const QString before = stock(QStringLiteral("CK01"), variant);
    document("P_ProduceInStorage", QStringLiteral("PE1"), QStringLiteral("PM90002"), QStringLiteral("CK01"),
             {QStringLiteral("C26001 03 40 16")});
    document("P_ProduceInStorage", QStringLiteral("PE2"), QStringLiteral("PM90002"), QStringLiteral("CK01"),
             {QStringLiteral("C26001 03 40 16")});
    auto other = demo.server.connect();
    EXPECT_TRUE(accept(QStringLiteral("PE1")));
    EXPECT_FALSE(run(*other, QStringLiteral("update P_ProduceInStorage set Acception='1' where DJBH='PE2'")));
    EXPECT_EQ(stock(QStringLiteral("CK01"), variant).toInt(), before.toInt() + 16);
    EXPECT_EQ(rows(c, QStringLiteral("select ISNULL(Acception,'0') from P_ProduceInStorage where DJBH='PE2'")),
              QStringList{QStringLiteral("0")});
}

// A line of -3, of 1.5 or of 0 refuses the receipt; nothing is booked.
TEST_F(BookingLimits, AReceiptTakesWholeQuantitiesAboveZero)
{
    const QString variant = QStringLiteral("C26001 03 40");
    const QString before = stock(QStringLiteral("CK01"), variant);
    int n = 0;
    for (const char* quantity : {"-3", "1.5", "0"}) {
        SCOPED_TRACE(quantity);
        const QString number = QStringLiteral("PE%1").arg(++n);
        document("P_ProduceInStorage", number, QString(), QStringLiteral("CK01"),
                 {QStringLiteral("C26001 03 40 ") + QLatin1String(quantity)});
        EXPECT_FALSE(accept(number));
        EXPECT_EQ(stock(QStringLiteral("CK01"), variant), before);
    }
}

// PB90001 notices 5 of A26002 black S, 2 of them returned by PO90001; CK993 holds 8. A return of 4 against
// it and one of 50 without a notice are refused; 3 is sent and booked out.
TEST_F(BookingLimits, AReturnTakesAtMostItsNoticesOpenAndTheStock)
{
    const QString variant = QStringLiteral("A26002 01 S");
    const QString before = stock(QStringLiteral("CK993"), variant);
    ASSERT_EQ(before, QStringLiteral("8"));
    document("P_ProduceRetList", QStringLiteral("PO1"), QStringLiteral("PB90001"), QStringLiteral("CK993"),
             {QStringLiteral("A26002 01 S 4")});
    EXPECT_FALSE(send(QStringLiteral("PO1")));
    document("P_ProduceRetList", QStringLiteral("PO2"), QString(), QStringLiteral("CK993"),
             {QStringLiteral("A26002 01 S 50")});
    EXPECT_FALSE(send(QStringLiteral("PO2")));
    EXPECT_EQ(stock(QStringLiteral("CK993"), variant), before);
    sql(QStringLiteral("update P_ProduceRetListMX set SL = 3 where DJBH = 'PO1'"));
    EXPECT_TRUE(send(QStringLiteral("PO1")));
    EXPECT_EQ(stock(QStringLiteral("CK993"), variant), QStringLiteral("5"));
}
