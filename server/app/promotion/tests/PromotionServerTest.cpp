/*
 * Checks the promotion side of the server through a client connection to a test server loaded with
 * the demo data. Tests read with SQL text, and write through UpDateTableSTR or by sending an
 * edited record set to ApplyUpdateMaster or ApplyUpdateDelta. They then query the tables again, so
 * what was stored is checked as well as the returned boolean. The expected values are rows of the
 * demo data, so a change to that data can break them.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/TestServer.h"

namespace {

using kvtest::query;

// Cells follow the order of the names asked for, not the order of the set, and a null shows as
// "-". A name that the set lacks adds no cell, so the joined row comes out shorter and the
// comparison fails.
QStringList rows(const kv::RecordSet& rs, const QStringList& columns)
{
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList cells;
        for (const QString& name : columns)
            for (int c = 0; c < rs.columnCount(); ++c)
                if (rs.column(c).name.compare(name, Qt::CaseInsensitive) == 0)
                    cells << (rs.isNull(r, c) ? QStringLiteral("-") : rs.textAt(r, c));
        out << cells.join(u':');
    }
    return out;
}

// The ok flag is checked apart from the result, so that an answer which is not a boolean cannot
// pass for a plain false in a test that expects a refusal.
bool answer(kv::RemoteConnection& c, const QString& method, const kv::RemoteArgs& args)
{
    bool ok = false;
    const bool result = c.invoke(method, args).toBoolean(&ok);
    EXPECT_TRUE(ok);
    return result;
}

// The packet must come first and the texts after it in the given order, since the methods read
// their arguments by position. ApplyUpdateDelta takes the table from argument 1 and the key texts
// from 2 to 7.
kv::RemoteArgs texts(const kv::RecordSet& packet, const QStringList& values)
{
    kv::RemoteArgs args{kv::RemoteValue::fromRecordSet(kv::encodeRecordSet(packet))};
    for (const QString& v : values)
        args.push_back(kv::RemoteValue::fromText(v));
    return args;
}

// The server is started anew for each test, so tests may change the demo rows freely. The
// connection is declared after the server and is therefore destroyed before it.
class PromotionServer : public ::testing::Test {
protected:
    // Joins the rows with ";", while the columns within a row are parted by "|": two shops with
    // their status read "CK02|9;CK92|0".
    QString cells(const QString& sql) { return kvtest::queryRows(*connection, sql).join(u';'); }
    bool update(const QString& sql)
    {
        // A statement the server refuses is expected to come back as false, which lets the price
        // bill test check refusals without catching exceptions.
        return answer(*connection, QStringLiteral("UpDateTableSTR"),
                      {kv::RemoteValue::fromText(sql), kv::RemoteValue::fromText(QStringLiteral("0"))});
    }

    void SetUp() override
    {
        kvtest::TestServerOptions options;
        options.demo = true;
        server.start(options);
        connection = server.connect();
    }
    kvtest::TestServer server;
    std::unique_ptr<kv::RemoteConnection> connection;
};

// The print joins the bill's lines with its outlets, so two schemes and two outlets make 2 x 2 = 4
// rows, sorted by SPXH and then by outlet.
TEST_F(PromotionServer, ADistributionBillPrintsOneRowPerSchemeAndOutlet)
{
    const kv::RecordSet rs = query(*connection, QStringLiteral("exec st_PrintTable 'FA_PeiListMX','FS00001'"));
    const QStringList names = {QStringLiteral("DJBH"),     QStringLiteral("CKDM"),        QStringLiteral("Checker"),
                               QStringLiteral("SendR"),    QStringLiteral("Stoper"),      QStringLiteral("CheckTime"),
                               QStringLiteral("sendTime"), QStringLiteral("StopTime"),    QStringLiteral("BeginDate"),
                               QStringLiteral("EndDate"),  QStringLiteral("ProListDJBH"), QStringLiteral("SPXH"),
                               QStringLiteral("ProDescr"), QStringLiteral("Remark")};
    // The count is asserted first because the loop below looks up names by the column index of the
    // answer.
    ASSERT_EQ(rs.columnCount(), names.size());
    for (int c = 0; c < rs.columnCount(); ++c)
        EXPECT_EQ(rs.column(c).name, names.at(c));
    EXPECT_EQ(rows(rs, {QStringLiteral("DJBH"), QStringLiteral("SPXH"), QStringLiteral("ProListDJBH"),
                        QStringLiteral("CKDM")}),
              (QStringList{QStringLiteral("FS00001:1:FA00002:E01"), QStringLiteral("FS00001:1:FA00002:S01"),
                           QStringLiteral("FS00001:2:FA00003:E01"), QStringLiteral("FS00001:2:FA00003:S01")}));
    // The sent bill carries its sender; another bill's rows stay out.
    const kv::RecordSet sent = query(*connection, QStringLiteral("exec st_PrintTable 'fa_peilistmx','FS00003'"));
    // The table name is sent in lower case here, so this also checks that the print registered as
    // FA_PeiListMX is found whatever the case.
    EXPECT_EQ(rows(sent, {QStringLiteral("CKDM"), QStringLiteral("SendR"), QStringLiteral("ProDescr")}),
              QStringList{QStringLiteral("E02:系统管理员:买三送T恤")});
}

TEST_F(PromotionServer, OtherLineTablesStillPrintTheirLines)
{
    const kv::RecordSet rs = query(*connection, QStringLiteral("exec st_PrintTable 'FA_ProListMX','FA00001'"));
    EXPECT_EQ(rows(rs, {QStringLiteral("MXXH"), QStringLiteral("ExpressionID")}),
              (QStringList{QStringLiteral("1:FA000011"), QStringLiteral("2:FA000012"), QStringLiteral("3:FA000013")}));
}

TEST_F(PromotionServer, DistributionsOfferTheCheckedSchemesStillInForce)
{
    const kv::RecordSet rs = query(*connection, QStringLiteral("SELECT * from VW_FAProlist "));
    // The view's whole answer is compared, so a scheme wrongly let in fails the test just as a
    // missing one does.
    EXPECT_EQ(rows(rs, {QStringLiteral("DJBH"), QStringLiteral("ProDescr")}),
              (QStringList{QStringLiteral("FA00002:会员九折"), QStringLiteral("FA00003:买三送T恤")}));
}

TEST_F(PromotionServer, TheDemoRewardsAreKeyedByBillAndLine)
{
    EXPECT_EQ(rows(query(*connection, QStringLiteral("select ExpressionID, Points from FA_ExpressionPoint order by 1")),
                   {QStringLiteral("ExpressionID"), QStringLiteral("Points")}),
              (QStringList{QStringLiteral("FA000011:12.5"), QStringLiteral("FA000041:5")}));
    // No reward row without its line.
    for (const char* table :
         {"FA_ExpressionPoint", "FA_ExpressionGifts", "FA_ExpressionCash", "FA_ExpressionSP", "FA_ExpressionZK"}) {
        SCOPED_TRACE(table);
        const kv::RecordSet orphans =
            query(*connection, QStringLiteral("select ExpressionID from %1 where ExpressionID not in "
                                              "(select ExpressionID from FA_ProListMX)")
                                   .arg(QLatin1String(table)));
        EXPECT_EQ(orphans.rowCount(), 0);
    }
}

} // namespace

// A spend-and-get packet names BuyandGetBH alone; each shop's row is found by the whole key.
TEST_F(PromotionServer, ApplyUpdateMasterFindsARowByTheWholePrimaryKeyThatHoldsTheNamedFields)
{
    kv::RecordSet rs = query(*connection, QStringLiteral("select * from PromotionsBuyAndGetrmb where "
                                                         "BuyandGetBH='CJ00001' order by StorageID"));
    ASSERT_EQ(rs.rowCount(), 2);
    // The query selects all columns, so the position of JE1 is looked up by name, ignoring case,
    // before setText needs it.
    int je1 = -1;
    for (int c = 0; c < rs.columnCount(); ++c)
        if (rs.column(c).name.compare(QStringLiteral("JE1"), Qt::CaseInsensitive) == 0)
            je1 = c;
    // Both rows have the same BuyandGetBH and differ by StorageID. If they were matched by the
    // named field alone, the deletion of the second row would take the first with it; CK02
    // remaining with 60 shows that each change reached one row.
    rs.markModified(0);
    rs.setText(0, je1, QStringLiteral("60"));
    rs.markDeleted(1);
    const QString key = QStringLiteral("BuyandGetBH");
    EXPECT_TRUE(answer(*connection, QStringLiteral("ApplyUpdateMaster"),
                       texts(rs, {QStringLiteral("PromotionsBuyAndGetRMB"), key, key, QString(), QString()})));
    EXPECT_EQ(cells(QStringLiteral("select StorageID, JE1 from PromotionsBuyAndGetrmb where BuyandGetBH='CJ00001'")),
              QStringLiteral("CK02|60"));
}

TEST_F(PromotionServer, ApplyUpdateDeltaAppliesAShopListByItsSixKeyTexts)
{
    kv::RecordSet rs = query(*connection, QStringLiteral("SELECT SchemeID,SDDM,Status FROM PointsForCashCardSchemeMX "
                                                         "where SchemeID='PGC26030100001' order by SDDM"));
    ASSERT_EQ(rs.rowCount(), 2);
    // CK02 is deleted and CK93 added, while CK92 has no pending change and must survive untouched.
    rs.markDeleted(0);
    const int added = rs.appendRow(kv::RowStatus::Inserted);
    rs.setText(added, 0, QStringLiteral("PGC26030100001"));
    rs.setText(added, 1, QStringLiteral("CK93"));
    rs.setText(added, 2, QStringLiteral("0"));
    const QString id = QStringLiteral("SchemeID");
    const QString shop = QStringLiteral("SDDM");
    // The six key texts repeat SchemeID and SDDM and end with an empty one; once repeats and
    // empties are dropped, those two names remain as the key.
    EXPECT_TRUE(answer(*connection, QStringLiteral("ApplyUpdateDelta"),
                       texts(rs, {QStringLiteral("PointsForCashCardSchemeMX"), id, shop, id, shop, shop, QString()})));
    EXPECT_EQ(cells(QStringLiteral("select SDDM from PointsForCashCardSchemeMX where SchemeID='PGC26030100001' "
                                   "order by SDDM")),
              QStringLiteral("CK92;CK93"));
}

TEST_F(PromotionServer, TheStateCheckFindsASpendAndGetSchemeByTheFirstColumnOfItsKey)
{
    // Only the scheme number is passed, without a shop, although the spend-and-get table holds a
    // row per shop. One scheme is expected to be unchecked and one checked, so a fixed answer
    // could not satisfy both.
    auto checked = [&](const char* number, const char* table) {
        return answer(*connection, QStringLiteral("CheckOperationState"),
                      {kv::RemoteValue::fromText(QString::fromLatin1(number)),
                       kv::RemoteValue::fromText(QStringLiteral("Checked")),
                       kv::RemoteValue::fromText(QString::fromLatin1(table))});
    };
    EXPECT_FALSE(checked("CJ00001", "PromotionsBuyAndGetRmb"));
    EXPECT_TRUE(checked("CZ00001", "PromotionsBuyAndGetZK"));
}

// The execution writes the bill's lines under its scheme; run again it replaces them, and an
// unchecked, executed or stopped bill is refused.
TEST_F(PromotionServer, ThePriceBillsExecutionPutsItsLinesInForceOnceAndOnlyForACheckedBill)
{
    // ExecuteTime is left out because it is the clock time of the run and would differ between
    // runs.
    const QString host = QStringLiteral("select SchemeID, TMBH, ProductID, DJ, Executer from LocalSDTMSPListHost "
                                        "where TMBH='SS00002'");
    EXPECT_TRUE(update(QStringLiteral("EXEC ST_LocalSDTMSPList'SS00002','系统管理员'")));
    EXPECT_EQ(cells(host), QStringLiteral("TM00001|SS00002|A26002|159|系统管理员"));
    // The procedure does not mark the bill executed, so a second run is accepted. It deletes the
    // bill's rows before copying them, which is why one row remains and not two.
    EXPECT_TRUE(update(QStringLiteral("EXEC ST_LocalSDTMSPList'SS00002','系统管理员'")));
    EXPECT_EQ(cells(host), QStringLiteral("TM00001|SS00002|A26002|159|系统管理员"));
    // SS09999 is refused because no such bill is found, the other three because of their state.
    for (const char* bill : {"SS00001", "SS00003", "SS00004", "SS09999"}) {
        SCOPED_TRACE(bill);
        EXPECT_FALSE(update(QStringLiteral("EXEC ST_LocalSDTMSPList'%1','系统管理员'").arg(QLatin1String(bill))));
    }
    // The refusal comes before the procedure opens its transaction, so no line may have been
    // written for these bills.
    EXPECT_EQ(cells(QStringLiteral("select count(*) from LocalSDTMSPListHost where TMBH in ('SS00001','SS00004')")),
              QStringLiteral("0"));
}

TEST_F(PromotionServer, ThePointsCardCheckMarksConflictsOrStoresTheCheck)
{
    // Though read through cells, this text acts: each use runs the check again and may change the
    // shops and the scheme.
    const QString check = QStringLiteral(" Exec st_PointForCashCardChecked'PGC26030100001','2026-03-01','管理员'");
    const QString shops = QStringLiteral(
        "select SDDM, STATUS from PointsForCashCardSchemeMX where SchemeID='PGC26030100001' order by SDDM");
    // The checked April scheme is moved to touch March's last day: CK02 is in both.
    ASSERT_TRUE(update(QStringLiteral("update PointsForCashCardScheme set BeginDate='2026-03-31' where "
                                      "SchemeID='PGC26030100002'")));
    // Both ends of the period count. The other scheme's begin, 2026-03-31, is not later than this
    // scheme's end on the same day, so they overlap.
    EXPECT_EQ(cells(check), QStringLiteral("1"));
    // Only the shared shop is marked; CK92 keeps its 0, and the scheme stays unchecked so that the
    // check can be run again.
    EXPECT_EQ(cells(shops), QStringLiteral("CK02|9;CK92|0"));
    EXPECT_EQ(cells(QStringLiteral("select Checked from PointsForCashCardScheme where SchemeID='PGC26030100001'")),
              QStringLiteral("0"));

    ASSERT_TRUE(update(QStringLiteral("update PointsForCashCardScheme set BeginDate='2026-04-01' where "
                                      "SchemeID='PGC26030100002'")));
    // One day later there is no overlap, as 2026-04-01 is after the scheme's end. Storing the
    // check sets both shops to 1, which also clears the 9 left on CK02.
    EXPECT_EQ(cells(check), QStringLiteral("2"));
    EXPECT_EQ(cells(shops), QStringLiteral("CK02|1;CK92|1"));
    EXPECT_EQ(cells(QStringLiteral("select Checked, Checker from PointsForCashCardScheme where "
                                   "SchemeID='PGC26030100001'")),
              QStringLiteral("1|管理员"));
    // Checked now: the check is not stored again.
    EXPECT_EQ(cells(check), QStringLiteral("0"));
}
