/*
 * Checks how the next receiving-warehouse number follows from a data set's InstoreXh column, first
 * while the set holds no rows and then after two rows with a gap between them.
 */
#include <gtest/gtest.h>

#include "kv/data/DataSet.h"

#include "MusterFreightLines.h"

// Receiving-warehouse numbers: 101 first, then the highest plus 1.
TEST(MusterFreightLines, TheReceivingWarehouseNumber)
{
    kv::DataSet stores(QStringLiteral("stores"));
    stores.addDataField(QStringLiteral("InstoreXh"), kv::FieldType::Int32);
    stores.createDataSet();
    EXPECT_EQ(musterfreight::nextInStoreNo(stores), 101);
    for (const int n : {101, 104}) {
        stores.append();
        stores.fieldByName(u"InstoreXh").setInteger(n);
        stores.post();
    }
    EXPECT_EQ(musterfreight::nextInStoreNo(stores), 105);
}
