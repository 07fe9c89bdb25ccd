/*
 * Opens the warehouse picker in a test session and compares the SQL it sends, the rows its grid
 * lists and the condition, caption or rows it hands back. Expected rows come from queries the test
 * runs itself on the server's connection, so the picker's filtering is checked against the
 * database and not against its own text. Expected statements are built by appending to shared base
 * strings and compared as exact text, blanks and letter case included. Picker settings are
 * assigned before run, the callback works the open dialog, and results are read once run has
 * returned.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"

#include "PickerFixture.h"

namespace {

using pickertest::column;
using pickertest::doubleClickRow;
using pickertest::pressCheckMark;

// A NULL Stop becomes '1' and so counts as in use; only '0' means stopped. The trailing blank and
// the doubled one after FROM belong to the text compared.
const QString kStorageBase = QStringLiteral(
    "select storageID,storageName,QDDM,QYDM,LBDM,XZDM,zk FROM  storageList where IsNull(Stop,'1')<>'0' and xz='1' ");
const QString kU001Scope = QStringLiteral(" and storageID in (Select CKDM From UserListMX Where ULDM='U001')  ");

// A stopped warehouse, one of another kind and one without a stop flag, besides the demo's three.
const QStringList kFixture = {QStringLiteral(
    "INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, QYDM, LBDM, Xz, Stop) VALUES "
    "('CK07', '无标记仓', '1', '01', '01', '01', '1', NULL), ('CK08', '停用仓', '1', '01', '01', '01', '1', '0'), "
    "('CK09', '虚拟仓', '1', '01', '01', '01', '0', '1');")};

TEST(StorageSel, ListsTheWarehousesInUseWithinTheOperatorsScope)
{
    struct Case {
        QString op;
        QString scope;
        QString listed; // the warehouses the operator may see, as the database holds them
    };
    // XZDM <> '5' repeats the ExtraCondition given to the picker below, so the two must change
    // together.
    const QString inUse = QStringLiteral("select StorageID from StorageList where coalesce(Stop, '1') <> '0' and Xz = "
                                         "'1' and XZDM <> '5'");
    // The second case narrows both sides by UserListMX: the scope is what the picker should send,
    // the longer query is what the database should return.
    for (const Case& c :
         {Case{"ADMIN", QString(), inUse},
          Case{"U001", kU001Scope,
               inUse + QStringLiteral(" and StorageID in (select CKDM from UserListMX where ULDM = 'U001')")}}) {
        SCOPED_TRACE(c.op.toStdString());
        auto session = pickertest::session(c.op, kFixture);
        // The grid is compared in order, so the query needs its order by.
        const QStringList listed =
            kvtest::queryRows(*session->server().connect(), c.listed + QStringLiteral(" order by StorageID"));
        // With an empty list here, the later comparison would also accept a grid that shows
        // nothing.
        ASSERT_FALSE(listed.isEmpty());
        // The fixture's warehouse without a stop flag is in use; the stopped and the virtual one are not.
        EXPECT_EQ(listed.contains(u"CK07"), c.op == u"ADMIN");
        // Each of these rows fails one half of the filter: CK08 has Stop '0', CK09 has Xz '0'.
        EXPECT_FALSE(listed.contains(u"CK08") || listed.contains(u"CK09"));
        TStorageSel picker;
        picker.ExtraCondition = QStringLiteral(" and xzdm<>5");
        pickertest::run<TStorageSel>(*session, picker, [&](TStorageSel& p) {
            // The operator's own scope comes first and the caller's extra condition follows it.
            EXPECT_EQ(p.ScopeCondition, c.scope + QStringLiteral(" and xzdm<>5"));
            EXPECT_EQ(pickertest::sentSql(*session).last(), kStorageBase + p.ScopeCondition);
            EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("storageID")), listed);

            // A code search drops the apostrophe, so CK0'2 is sent as like 'CK02%'. The name
            // search further down keeps it and doubles it.
            pickertest::typeSearch(p, QStringLiteral("CK0'2"));
            p.RzBitBtn1->click();
            EXPECT_EQ(pickertest::sentSql(*session).last(),
                      kStorageBase + p.ScopeCondition + QStringLiteral("  and  StorageID  like 'CK02%'"));
            EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("storageID")), QStringList{"CK02"});
            // The statement selects only the codes QDDM and XZDM, so these names show that the
            // picker resolves codes to names for the grid.
            EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("QDMC")), QStringList{"华东直营"});
            EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("XZMC")), QStringList{"专卖店"});

            // This switches the search from StorageID to StorageName and has to come before the
            // search is made.
            p.RadioButton2->click();
            pickertest::searchFor(p, QStringLiteral("上海'"));
            EXPECT_EQ(pickertest::sentSql(*session).last(),
                      kStorageBase + p.ScopeCondition + QStringLiteral("  and  StorageName like '上海''%'"));
            p.RzBitBtn3->click();
        });
        // The extra condition lasts for one run, even a cancelled one; a caller that reuses the
        // picker must set it again.
        EXPECT_TRUE(picker.ExtraCondition.isEmpty());
    }
}

// The condition after OK covers exactly the warehouses the list could show: a stopped one (CK08) and
// one of another kind (CK09) that a search or a tree node reaches stay out.
TEST(StorageSel, MultipleChoiceConditionsOnTheWarehouseCode)
{
    struct Case {
        const char* name;
        QString op;
        // Works the open picker. No drive presses OK, so ticking and searching are all it has to
        // do.
        std::function<void(TStorageSel&)> drive;
        QString condition;
        QString caption;
        QStringList chosen; // the warehouses the condition selects; empty: every row the list showed
    };
    // Head of the conditions that a search or tree value narrows. The cases without narrowing
    // spell "where" in lower case and so write their text out in full.
    const QString inList = QStringLiteral("IN (SELECT storageID FROM StorageList WHERE IsNull(Stop,'1')<>'0' and "
                                          "xz='1' ");
    // These two lists live outside the loop because the drives capture them by reference; each
    // pass refills the first and clears the second before the picker opens.
    QStringList ofTheChannel; // the warehouses in use of the channel 华东直营, as the database holds them
    QStringList listed;       // the rows the list showed before OK
    // Records the rows before ticking them all, so that the condition can later be checked against
    // what the operator saw.
    const auto tickAll = [&listed](TStorageSel& p) {
        listed = column(p.DBGridEh1, QStringLiteral("storageID"));
        p.RzShapeButton1->click();
    };
    const Case cases[] = {
        {"some rows ticked",
         "ADMIN",
         [](TStorageSel& p) {
             // Rows count from 0, so 0 and 2 are CK01 and CK03, and CK02 between them must stay
             // out of the condition.
             doubleClickRow(p, 0);
             doubleClickRow(p, 2);
         },
         QStringLiteral("in ('CK01','CK03') "),
         QStringLiteral("'总部成品仓','杭州代理仓'"),
         {QStringLiteral("CK01"), QStringLiteral("CK03")}},
        {"every row, nothing narrows",
         "ADMIN",
         tickAll,
         QStringLiteral("IN (SELECT storageID FROM StorageList where IsNull(Stop,'1')<>'0' and xz='1' )"),
         QStringLiteral("全部"),
         {}},
        {"every row of the shop operator",
         "U001",
         tickAll,
         QStringLiteral("IN (SELECT storageID FROM StorageList where IsNull(Stop,'1')<>'0' and xz='1' ") + kU001Scope
             + QLatin1Char(')'),
         QStringLiteral("全部"),
         {}},
        {"every row of a channel",
         "ADMIN",
         [&ofTheChannel, &tickAll](TStorageSel& p) {
             pressCheckMark(p, QStringLiteral("华东直营"));
             EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("storageID")), ofTheChannel);
             tickAll(p);
         },
         inList + QStringLiteral("  and  QDDM in ('0101'))"),
         QStringLiteral("属性_渠道['华东直营']"),
         {}},
        {"every row of a code search",
         "ADMIN",
         [&tickAll](TStorageSel& p) {
             // CK08 and CK09 match 'CK0%' too; only the Stop and xz tests at the head of the
             // condition keep them out.
             pickertest::searchFor(p, QStringLiteral("CK0"));
             tickAll(p);
         },
         inList + QStringLiteral("  and  StorageID  like 'CK0%')"),
         QStringLiteral("属性_代码[CK0]"),
         {}},
        {"every row of a code search of the shop operator",
         "U001",
         [&tickAll](TStorageSel& p) {
             // In the condition the operator's scope follows the search, while in the statement
             // that fills the list it comes before it.
             pickertest::searchFor(p, QStringLiteral("CK"));
             tickAll(p);
         },
         inList + QStringLiteral("  and  StorageID  like 'CK%'") + kU001Scope + QLatin1Char(')'),
         QStringLiteral("属性_代码[CK]"),
         {}},
        {"property mode",
         "ADMIN",
         [](TStorageSel& p) {
             // Property mode leaves a single row that is already ticked, so nothing is ticked by
             // hand and the condition comes from the tree value alone.
             pressCheckMark(p, QStringLiteral("专卖店"));
             p.RadioButton4->click();
             EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("sel")), QStringList{"1"});
         },
         inList + QStringLiteral("  and  XZDM in ('3'))"),
         QStringLiteral("属性_性质['专卖店']"),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto session = pickertest::session(c.op, kFixture);
        auto connection = session->server().connect();
        ofTheChannel = kvtest::queryRows(*connection,
                                         QStringLiteral("select StorageID from StorageList where QDDM = '0101' and "
                                                        "coalesce(Stop, '1') <> '0' and Xz = '1' order by StorageID"));
        ASSERT_TRUE(ofTheChannel.contains(u"CK02"));
        QStringList chosen = c.chosen;
        // This drive does not fill listed, so the expected warehouses are queried here. The case
        // is recognised by its name, which must stay the same in both places.
        if (chosen.isEmpty() && QString::fromUtf8(c.name) == u"property mode")
            chosen = kvtest::queryRows(*connection, QStringLiteral("select StorageID from StorageList where XZDM = '3' "
                                                                   "and coalesce(Stop, '1') <> '0' and Xz = '1' "
                                                                   "order by StorageID"));
        listed.clear();
        TStorageSel picker;
        pickertest::expectMultipleChoice<TStorageSel>(*session, picker, QStringLiteral("仓库多选"), c.drive,
                                                      c.condition, c.caption);
        // Must follow the run, because tickAll fills listed while the picker is open.
        if (chosen.isEmpty())
            chosen = listed;
        // The caller's statement runs on the server with the condition after its warehouse column.
        EXPECT_EQ(kvtest::queryRows(*connection, QStringLiteral("select StorageID from StorageList where StorageID ")
                                                     + picker.ResultCondition + QStringLiteral(" order by StorageID")),
                  chosen);
    }
}

TEST(StorageSel, OkWithoutATickAndTheRowsStyle)
{
    auto session = pickertest::session();
    TStorageSel picker;
    picker.SelectMode = QStringLiteral("仓库多选");
    session->dialogs().answer(kv::mrOk, QStringLiteral("请选择仓库!!!"));
    EXPECT_EQ(pickertest::run<TStorageSel>(*session, picker,
                                           [&](TStorageSel& p) {
                                               // OK without a tick shows the message and keeps the
                                               // picker open, so the cancel button has to end the
                                               // run.
                                               p.RzBitBtn2->click();
                                               EXPECT_TRUE(p.isVisible());
                                               p.RzBitBtn3->click();
                                           }),
              kv::mrCancel);
    EXPECT_EQ(session->dialogs().texts(), QStringList{QStringLiteral("请选择仓库!!!")});
    EXPECT_TRUE(picker.ResultCondition.isEmpty());
    EXPECT_TRUE(picker.ResultCaption.isEmpty());

    // Another style returns every ticked row in Temp.
    picker.SelectMode = QStringLiteral("批量配货单");
    ASSERT_EQ(pickertest::run<TStorageSel>(*session, picker,
                                           [&](TStorageSel& p) {
                                               for (int row = 0; row < 3; ++row)
                                                   doubleClickRow(p, row);
                                               p.RzBitBtn2->click();
                                           }),
              kv::mrOk);
    // After OK the grid still holds the result and can be read with the dialog closed.
    EXPECT_EQ(column(picker.DBGridEh1, QStringLiteral("storageID")), (QStringList{"CK01", "CK02", "CK03"}));

    // Single choice: one row at a time.
    ASSERT_EQ(pickertest::run<TStorageSel>(*session, picker,
                                           [&](TStorageSel& p) {
                                               // No SelectMode is assigned for this run, yet single
                                               // choice is expected, so the style set for the run
                                               // before does not carry over.
                                               EXPECT_FALSE(p.RzShapeButton1->isVisible());
                                               doubleClickRow(p, 0);
                                               // The second double click does not replace the first
                                               // choice: CK01 stays the result.
                                               doubleClickRow(p, 1);
                                               p.RzBitBtn2->click();
                                           }),
              kv::mrOk);
    EXPECT_EQ(column(picker.DBGridEh1, QStringLiteral("storageID")), QStringList{"CK01"});
    EXPECT_EQ(picker.Temp->fieldByName(u"storageName").asString(), QStringLiteral("总部成品仓"));
}

} // namespace
