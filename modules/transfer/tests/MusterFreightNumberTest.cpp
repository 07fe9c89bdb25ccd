#include <gtest/gtest.h>

#include <QList>

#include "kv/data/DataSet.h"

#include "MusterFreightLines.h"

namespace {

// A set of transfer-out numbers.
void fill(kv::DataSet& set, const QList<qint64>& numbers)
{
    set.addDataField(QStringLiteral("spxh"), kv::FieldType::Int64);
    set.createDataSet();
    for (const qint64 n : numbers) {
        set.append();
        set.fieldByName(u"spxh").setInteger(n);
        set.post();
    }
}

} // namespace

// The first transfer-out number of a receiving warehouse joins the line's div and mod 1000 and the
// warehouse's number; a number another row holds (line 1011 and line 11001 with warehouse 101 make
// one) gives way to the highest of the document and the dialog's lines plus 1.
TEST(MusterFreightNumber, TheFirstTransferOutNumber)
{
    const struct {
        int line;
        int store;
        QList<qint64> document;
        QList<qint64> own;
        qint64 expected;
    } cases[] = {
        {1001, 101, {}, {}, 11101001},
        {2003, 102, {}, {}, 23102001},
        {1001, 102, {11101001, 11101002}, {}, 11102001},
        {11001, 101, {111101001, 111101002}, {}, 111101003},
        {1011, 101, {11102001}, {111101001, 111101004}, 111101005},
        {1150, 101, {}, {}, 1150101001},
    };
    for (const auto& c : cases) {
        kv::DataSet document(QStringLiteral("document"));
        kv::DataSet own(QStringLiteral("own"));
        fill(document, c.document);
        fill(own, c.own);
        EXPECT_EQ(musterfreight::firstTransferOutNumber(c.line, c.store, document, &own), c.expected)
            << "line " << c.line << " warehouse " << c.store;
    }
}

// Receiving-warehouse numbers: 101 first, then the highest plus 1.
TEST(MusterFreightNumber, TheReceivingWarehouseNumber)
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
