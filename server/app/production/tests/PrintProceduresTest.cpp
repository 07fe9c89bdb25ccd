// The production notices' print data on the demo: stp_PrintTable's size pivot with the prices and
// amounts, and st_PrintTable given the header table.

#include <gtest/gtest.h>

#include "kv/testsupport/Print.h"

#include "StockTestSupport.h"

using namespace stocktest;

namespace {

// A pivot row without its empty size places: DJBH|ProductID|SpProperty1|WZ2|SL and what follows WZ25.
QString pivotRow(const QString& row)
{
    const QStringList cells = row.split(u'|');
    QStringList kept = cells.mid(0, 3);
    kept << cells.value(4) << cells.mid(28);
    return kept.join(u'|');
}

} // namespace

TEST(PrintProcedures, ThePivotWithPricesAndAmountsAndTheHeaderTablesLines)
{
    DemoServer demo;
    kv::RemoteConnection& c = *demo.connection;
    const QStringList pivot = rows(c, QStringLiteral("exec stp_PrintTable 'P_ProduceStorNotlistMX','PM90001'"));
    ASSERT_EQ(pivot.size(), 1);
    EXPECT_EQ(pivotRow(pivot.first()), QStringLiteral("PM90001|A26001|01|8|8|45|360|0|0"));
    const QStringList lines = rows(c, QStringLiteral("exec st_PrintTable 'P_ProduceStorNotlist','PM90001'"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(pivotRow(lines.first()), QStringLiteral("PM90001|A26001|01|8|8"));
}
