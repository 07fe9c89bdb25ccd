/*
 * Checks over a real client connection that a server builds archive rows from applications and
 * applies a packet of row changes to a named table. Each test starts its own demo server, calls a
 * method through the helpers, and then reads the tables back with SQL, so both the boolean answer
 * and the stored rows are compared.
 */
#include <memory>

#include <gtest/gtest.h>

#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/TestServer.h"

namespace {

// An answer that is no boolean is reported as a failure here, so a false result cannot pass for a
// refusal when the method returned something else.
bool answer(kv::RemoteConnection& c, const QString& method, const kv::RemoteArgs& args)
{
    bool ok = false;
    const bool result = c.invoke(method, args).toBoolean(&ok);
    EXPECT_TRUE(ok);
    return result;
}

bool create(kv::RemoteConnection& c, const QString& key)
{
    return answer(c, QStringLiteral("CreateStorageList"), {kv::RemoteValue::fromText(key)});
}

bool applyMaster(kv::RemoteConnection& c, const kv::RecordSet& packet, const QString& table, const QString& key1,
                 const QString& key2)
{
    return answer(c, QStringLiteral("ApplyUpdateMaster"),
                  {kv::RemoteValue::fromRecordSet(kv::encodeRecordSet(packet)), kv::RemoteValue::fromText(table),
                   kv::RemoteValue::fromText(key1), kv::RemoteValue::fromText(key2),
                   kv::RemoteValue::fromText(QString()), kv::RemoteValue::fromText(QString())});
}

// Rows are joined by ';' and the columns within a row are separated by '|', so 'CK01|5;CK03|3' is
// two rows of two columns.
QString cells(kv::RemoteConnection& c, const QString& sql) { return kvtest::queryRows(c, sql).join(u';'); }

class ArchiveApplications : public ::testing::Test {
protected:
    void SetUp() override
    {
        kvtest::TestServerOptions options;
        options.demo = true;
        server.start(options);
        c = server.connect();
    }
    // Declared before the connection so that it is destroyed after it: the client goes away while
    // its server still exists.
    kvtest::TestServer server;
    std::unique_ptr<kv::RemoteConnection> c;
};

} // namespace

TEST_F(ArchiveApplications, CreateStorageListBuildsTheArchiveRowOnceFromTheApplication)
{
    struct Case {
        const char* key;
        bool created;
    };
    // The order matters, as the cases share one server: a repeated key is expected to fail only
    // because the case before it created the row.
    const Case cases[] = {
        {"A02_CustomerList", true},  {"A02_CustomerList", false}, // the dealer is in the archive now
        {"ZZ9_CustomerList", false},                              // no such application
        {"CK21_StorageList", true},  {"CK21_StorageList", false}, {"_StorageList", false}, {"CK21_Nowhere", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(create(*c, QString::fromUtf8(k.key)), k.created);
    }
    EXPECT_EQ(cells(*c, QStringLiteral("select CustomerName, SXDM, QDDM, SJJXS, JGXZ from CustomerList where "
                                       "CustomerID='A02'")),
              QStringLiteral("苏州代理|4|0101|000|OutPrice1"));
    EXPECT_EQ(
        cells(*c, QStringLiteral("select StorageName, XZDM, JXSDM, Stop from StorageList where StorageID='CK21'")),
        QStringLiteral("杭州店仓|3|S01|1"));
    // The refused key must also have left no row behind.
    EXPECT_EQ(cells(*c, QStringLiteral("select count(*) from CustomerList where CustomerID='ZZ9'")),
              QStringLiteral("0"));
}

TEST_F(ArchiveApplications, ApplyUpdateMasterAppliesAPacketToTheNamedTableOrNothing)
{
    kv::RecordSet rs = kvtest::query(*c, QStringLiteral("select StorageID, MoveCKDM, Arrivaldays from StorageListMX "
                                                        "where StorageID='CK02'"));
    ASSERT_EQ(rs.rowCount(), 1);
    rs.markModified(0);
    rs.setText(0, 2, QStringLiteral("5"));
    // The packet now holds one update and one insert, so a single call covers both kinds of
    // change.
    const int added = rs.appendRow(kv::RowStatus::Inserted);
    rs.setText(added, 0, QStringLiteral("CK02"));
    rs.setText(added, 1, QStringLiteral("CK03"));
    rs.setText(added, 2, QStringLiteral("3"));
    // The key is spelled 'storageID' while the query reads StorageID, so this also covers matching
    // key names without regard to letter case.
    EXPECT_TRUE(
        applyMaster(*c, rs, QStringLiteral("StorageListMX"), QStringLiteral("storageID"), QStringLiteral("MoveCKDM")));
    EXPECT_EQ(cells(*c, QStringLiteral("select MoveCKDM, Arrivaldays from StorageListMX where StorageID='CK02' order "
                                       "by MoveCKDM")),
              QStringLiteral("CK01|5;CK03|3"));

    // The same insert again hits the key: refused, and the update beside it is not applied either.
    rs.setText(0, 2, QStringLiteral("7"));
    // applyMaster encodes a copy of the set, so rs still carries the CK03 row as an insert when it
    // is sent again.
    EXPECT_FALSE(
        applyMaster(*c, rs, QStringLiteral("StorageListMX"), QStringLiteral("storageID"), QStringLiteral("MoveCKDM")));
    // CK01 still showing 5 and not 7 proves that the packet is applied whole or not at all.
    EXPECT_EQ(cells(*c, QStringLiteral("select MoveCKDM, Arrivaldays from StorageListMX where StorageID='CK02' order "
                                       "by MoveCKDM")),
              QStringLiteral("CK01|5;CK03|3"));
}
