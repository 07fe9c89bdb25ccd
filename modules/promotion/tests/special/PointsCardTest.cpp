/*
 * Drives the points-for-cash-card form through its own buttons and fields, then compares what the
 * form shows with what the test server's tables hold. A PointsSession signs in, opens the form and
 * stays alive for one test. Answers to message boxes and handlers for modal windows are queued
 * before the click that brings them up. Expected numbers and names rest on the fixture, which has
 * two schemes, PGC26030100001 and PGC26030100002.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QTest>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DataGrid.h"

#include "PromotionForm.h"

namespace {

using namespace kvtest::FormSteps;

// The confirmation btnCheck raises, needed for both the refused and the accepted check.
const QString Checking = QStringLiteral("当前正在进行单据审核操作，请确认是否继续！");

// The fixture statements go in through an argument of the base constructor, so the server already
// has them when the form opens.
struct PointsSession : PromotionForm {
    explicit PointsSession(const QStringList& fixtureSql = {})
        : PromotionForm(adminSession(fixtureSql), QStringLiteral("TPointsForCashCardScheme"))
    {
    }
    // schemes() and shops() read the form's own datasets, unsaved edits included, while server()
    // reads the stored tables. server() joins rows with ";", and the columns of a row come
    // separated by ":", as in "Winter:100:10:0".
    kv::DataSet* schemes() const { return dataSet(form, "CDS_Main"); }
    kv::DataSet* shops() const { return dataSet(form, "CDS_Delta"); }
    QString server(const QString& sql) { return column(client.server(), sql).join(u';'); }
    void select(const char* name) { clickRow(form, u"DBGridEh1", QStringLiteral("SchemeName"), u8(name)); }
    // The shop picker opened by "新增商店": what it lists, with the given shops ticked and taken.
    QStringList addShops(const QStringList& ticked)
    {
        // Filled by reference while the picker is open. The click below returns after the picker
        // has closed, so the list is complete when it is returned.
        QStringList offered;
        client.dialogs().onModal(QStringLiteral("TSalesPromStorageTerm"), [&offered, ticked](QWidget* picker) {
            auto* grid = kv::widgetByName<kv::DataGrid>(picker, u"DBGridEh1");
            // The rows may not be there yet when the picker comes up, so reading and ticking wait
            // for the first of them.
            whenReady(
                picker, [grid] { return grid->rowCount() > 0; },
                [&offered, ticked, grid, picker] {
                    const int code = grid->columnOfField(QStringLiteral("storageID"));
                    const int kind = grid->columnOfField(QStringLiteral("XZDM"));
                    // An entry reads "code:kind", for example "CK02:3", which lets a test check
                    // the kind by the ending alone.
                    for (int r = 0; r < grid->rowCount(); ++r)
                        offered << grid->cellText(r, code).trimmed() + u':' + grid->cellText(r, kind).trimmed();
                    // A shop the picker does not list is passed over silently, so the caller has
                    // to check the outcome.
                    for (const QString& shop : ticked) {
                        for (int r = 0; r < grid->rowCount(); ++r)
                            if (grid->cellText(r, code).trimmed() == shop) {
                                // visualRect gives viewport coordinates, so the double click goes
                                // to the viewport and not to the grid itself.
                                const QModelIndex index = grid->model()->index(r, 1);
                                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                                                   grid->visualRect(index).center());
                            }
                    }
                    kv::clickButton(picker, u"RzBitBtn2");
                });
        });
        kv::clickButton(form, u"RzBitBtn1");
        return offered;
    }
};

TEST(PointsCard, ANewSchemeDrawsItsDatedNumberAndWantsPositiveUnitsAndAShopOnce)
{
    PointsSession s;
    EXPECT_EQ(s.form->caption(), u8("积分兑换现金卡方案"));
    kv::clickButton(s.form, u"btnNew");
    // The number is drawn by btnNew, before any save. On 1 November 2026 it would be
    // PGC26110100001.
    const QString id = s.schemes()->fieldByName(u"SchemeID").asString();
    EXPECT_EQ(id, QStringLiteral("PGC") + QDate::currentDate().toString(QStringLiteral("yyMMdd"))
                      + QStringLiteral("00001"));
    type(s.form, u"edtSchemeName", QStringLiteral("Winter"));
    // The refused save leaves the scheme in edit, so the missing values can be typed straight
    // afterwards.
    s.client.dialogs().answer(kv::mrOk, u8("积分单元必须大于0！"));
    kv::clickButton(s.form, u"btnSave");
    type(s.form, u"edtPointsUnit", QStringLiteral("100"));
    type(s.form, u"edtCashCardJE", QStringLiteral("10"));

    const QStringList offered = s.addShops({QStringLiteral("CK02")});
    ASSERT_FALSE(offered.isEmpty());
    for (const QString& shop : offered)
        EXPECT_TRUE(shop.endsWith(u":3") || shop.endsWith(u":7")) << shop.toStdString();
    // Taking CK02 a second time must not add a second row.
    s.addShops({QStringLiteral("CK02")});
    EXPECT_EQ(s.shops()->recordCount(), 1);
    // Without its start the scheme is refused before anything goes to the server.
    const qsizetype sent = kvtest::sentFirstArgs(s.client.server(), QStringLiteral("ApplyUpdateMaster")).size();
    s.client.dialogs().answer(kv::mrOk, u8("请选择开始日期！"));
    kv::clickButton(s.form, u"btnSave");
    // Compared with the count taken before the click, so calls made earlier in the session do not
    // matter.
    EXPECT_EQ(kvtest::sentFirstArgs(s.client.server(), QStringLiteral("ApplyUpdateMaster")).size(), sent);
    EXPECT_TRUE(s.schemes()->isEditing());
    // Only the start is picked. The save then goes through without an end date.
    s.pickDate(u"edtBeginDate", QDate(2026, 11, 1));
    kv::clickButton(s.form, u"btnSave");
    EXPECT_EQ(s.server(QStringLiteral("select SchemeName, PointsUnit, CashCardJE, Checked from PointsForCashCardScheme "
                                      "where SchemeID='%1'")
                           .arg(id)),
              QStringLiteral("Winter:100:10:0"));
    // A single "CK02:0" also shows that the shop picked twice was stored once. Two rows would read
    // "CK02:0;CK02:0".
    EXPECT_EQ(
        s.server(QStringLiteral("select SDDM, STATUS from PointsForCashCardSchemeMX where SchemeID='%1'").arg(id)),
        QStringLiteral("CK02:0"));
}

// The April scheme moved to touch March's last day shares CK02 with it: the check answers the
// conflict, the shop shows red; moved back, the check is stored.
TEST(PointsCard, TheCheckShowsConflictingShopsOrStoresTheCheck)
{
    PointsSession s;
    // The date is changed by a statement sent to the server and not by an edit in the form. With a
    // start on 2026-03-31 both schemes cover that one day, which is enough for a conflict.
    ASSERT_TRUE(CallUpDateTableSTR(QStringLiteral("update PointsForCashCardScheme set BeginDate='2026-03-31' where "
                                                  "SchemeID='PGC26030100002'"),
                                   QStringLiteral("0")));
    s.select("三月积分换卡");
    // The answers are used in this order: first the confirmation, then the report of the conflict.
    s.client.dialogs().answer(kv::mrYes, Checking).answer(kv::mrOk, u8("存在方案冲突的商店。。。"));
    kv::clickButton(s.form, u"btnCheck");
    auto* grid = kv::widgetByName<kv::DataGrid>(s.form, u"DBGridEh2");
    ASSERT_EQ(grid->rowCount(), 2);
    const int status = grid->columnOfField(QStringLiteral("StatusMC"));
    EXPECT_EQ(grid->cellText(0, status), u8("方案冲突"));
    EXPECT_EQ(grid->cellParams(0, status).background.color(), QColor(255, 0, 0));
    // The shop that the April scheme does not share keeps its waiting state, so the conflict is
    // marked per shop.
    EXPECT_EQ(grid->cellText(1, status), u8("等待审核"));
    // A check that found a conflict leaves the scheme unchecked: still open to editing and not
    // ready to execute.
    EXPECT_TRUE(enabled(s.form, u"btnEdit"));
    EXPECT_FALSE(enabled(s.form, u"btnExecuted"));

    ASSERT_TRUE(CallUpDateTableSTR(QStringLiteral("update PointsForCashCardScheme set BeginDate='2026-04-01' where "
                                                  "SchemeID='PGC26030100002'"),
                                   QStringLiteral("0")));
    // With the start on 2026-04-01 no day is shared, so the confirmation is the one dialog
    // expected.
    s.client.dialogs().answer(kv::mrYes, Checking);
    kv::clickButton(s.form, u"btnCheck");
    EXPECT_EQ(s.schemes()->fieldByName(u"Checked").asString(), QStringLiteral("1"));
    EXPECT_EQ(grid->cellText(0, status), u8("等待执行"));
    EXPECT_TRUE(enabled(s.form, u"btnExecuted"));
    EXPECT_FALSE(enabled(s.form, u"btnCheck"));
}

TEST(PointsCard, ExecuteSetsTheShopsRunningWithTheServersDate)
{
    PointsSession s;
    s.select("四月积分换卡");
    // The April scheme is already checked in the fixture. Without that the click below would have
    // nothing to run.
    ASSERT_TRUE(enabled(s.form, u"btnExecuted"));
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行执行审核操作"));
    kv::clickButton(s.form, u"btnExecuted");
    // ExecutedTime is compared as a plain ISO date with no time of day, next to the flag and the
    // name of the signed-in user.
    EXPECT_EQ(s.server(QStringLiteral("select Executed, Executer, ExecutedTime from PointsForCashCardScheme where "
                                      "SchemeID='PGC26030100002'")),
              u8("1:系统管理员:") + QDate::currentDate().toString(Qt::ISODate));
    // One shop row, moved to state 2. A new scheme's shop starts at 0.
    EXPECT_EQ(s.server(QStringLiteral("select STATUS from PointsForCashCardSchemeMX where SchemeID='PGC26030100002'")),
              QStringLiteral("2"));
    EXPECT_FALSE(enabled(s.form, u"btnExecuted"));
    EXPECT_TRUE(enabled(s.form, u"btnStop"));
}

// The delete is taken locally only after the server removed the scheme.
TEST(PointsCard, ARefusedDeleteKeepsTheScheme)
{
    // The trigger aborts the delete of a scheme row, so the server answers with an error while the
    // rest of its data works as usual.
    PointsSession s({QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON PointsForCashCardScheme BEGIN "
                                    "SELECT RAISE(ABORT, 'refused'); END")});
    s.select("三月积分换卡");
    s.client.dialogs().answer(kv::mrYes, u8("您将对此方案进行删除操作")).answer(kv::mrOk, u8("删除失败！"));
    kv::clickButton(s.form, u"btnDelete");
    EXPECT_EQ(s.schemes()->recordCount(), 2);
    // A delete left pending here would go out with the next save.
    EXPECT_FALSE(s.schemes()->pendingChanges());
    // The shop rows must survive too. Had they been deleted ahead of the refused scheme, the count
    // would drop from 2.
    EXPECT_EQ(
        s.server(QStringLiteral("select count(*) from PointsForCashCardSchemeMX where SchemeID='PGC26030100001'")),
        QStringLiteral("2"));
}

} // namespace
