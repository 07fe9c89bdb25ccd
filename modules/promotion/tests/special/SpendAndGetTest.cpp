/*
 * Tests the two spend-and-get forms, cash (TSalPrtSet) and discount (TSalesPromList), where one
 * scheme is stored as one row per shop. The shop picker sets a condition, cxButton1 expands it
 * into rows in the form's set, and btnSave writes them to the server. The tests therefore count
 * rows per scheme number, in the set and on the server. Refusals come from triggers planted in the
 * fixture, from a scheme already checked, or from a second connection that changes the scheme
 * first.
 */
#include <gtest/gtest.h>

#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/remote/RemoteValue.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DataGrid.h"

#include "PickerSteps.h"
#include "PromotionForm.h"

namespace {

using namespace kvtest::FormSteps;

// Shared by edit, delete and check, which all refuse a checked scheme with this text.
const QString AlreadyChecked = QStringLiteral("该单据已审核，操作取消！");

// The class name chooses the cash or the discount form. Both keep their list in Cds_Main, so the
// helpers below serve either one.
struct SchemeSession : PromotionForm {
    SchemeSession(const char* className, const QStringList& fixtureSql = {})
        : PromotionForm(adminSession(fixtureSql), QString::fromLatin1(className))
    {
    }
    kv::DataSet* list() const { return dataSet(form, "Cds_Main"); }
    // Rows are joined by ";" and columns by ":", so two shops read as "CK02:1:系统管理员;CK92:1:系统管理员".
    // Queries for several rows need an "order by" to give a stable text.
    QString server(const QString& sql) { return column(client.server(), sql).join(u';'); }
    // The shop picker opened from the shop box, driven once it lists its shops, then "确定".
    void pickShops(const char* picker, const std::function<void(QWidget*)>& drive)
    {
        // Registered before the edit button is clicked, because the picker opens modally inside
        // that click. The steps passed in run only once the grid has rows; before that there would
        // be no shop to mark.
        client.dialogs().onModal(QString::fromLatin1(picker), [drive](QWidget* dialog) {
            auto* grid = kv::widgetByName<kv::DataGrid>(dialog, u"DBGridEh1");
            whenReady(
                dialog, [grid] { return grid->rowCount() > 0; },
                [dialog, drive] {
                    drive(dialog);
                    kv::clickButton(dialog, u"RzBitBtn2");
                });
        });
        clickEditButton(form, u"storageID");
    }
    // Counts the rows of one scheme in the form's set, which equals its number of shops: CJ00001
    // of the fixture gives 2. The comparison adds 1 for a match and 0 otherwise.
    int rowsOf(const QString& number)
    {
        int n = 0;
        kv::DataSet* set = list();
        for (int r = 0; r < set->recordCount(); ++r)
            n += set->valueAt(r, set->fieldByName(u"BuyandGetBH").index()).toString().trimmed() == number;
        return n;
    }
};

// Expands the same new scheme twice, first for a whole channel and then for two shops. The second
// expansion has to replace the first one's rows, not add to them.
TEST(SpendAndGet, ACashSchemeIsExpandedPerShopAndAgainReplacesItsRows)
{
    SchemeSession s("TSalPrtSet");
    EXPECT_EQ(s.form->caption(), u8("促销方案->消费满X元送Y元"));
    kv::clickButton(s.form, u"btnNew");
    EXPECT_EQ(kv::editText(s.form, u"BuyandGetBH"), QStringLiteral("CJ00002"));
    EXPECT_TRUE(kv::widgetByName<QLineEdit>(s.form, u"BuyandGetBH")->isReadOnly());
    EXPECT_TRUE(kv::widgetByName<QLineEdit>(s.form, u"storageID")->isReadOnly());

    // One channel ticked, every shop of it marked.
    s.pickShops("TSalesPromStorageTerm", [](QWidget* picker) {
        tick(picker, u8("0101-华东直营"));
        kv::clickButton(picker, u"RzShapeButton1");
    });
    EXPECT_EQ(kv::editText(s.form, u"storageID"), u8("属性_渠道['0101']"));
    // "5x0" is not a number: cxButton1 must answer with a message and create no rows, which the
    // check for pending changes confirms.
    type(s.form, u"JE", QStringLiteral("5x0"));
    type(s.form, u"JE1", QStringLiteral("50"));
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("5x0"));
    kv::clickButton(s.form, u"cxButton1");
    EXPECT_FALSE(s.list()->pendingChanges());

    type(s.form, u"JE", QStringLiteral("500"));
    kv::clickButton(s.form, u"cxButton1");
    // The expected number is taken from the shop table with the same condition the picker stores,
    // so the test does not depend on how many shops the fixture holds.
    const QString channelShops = s.server(QStringLiteral("select count(*) from StorageList where xzdm not in "
                                                         "('1','2') and QDDM='0101'"));
    EXPECT_EQ(QString::number(s.rowsOf(QStringLiteral("CJ00002"))), channelShops);
    EXPECT_EQ(s.list()->fieldByName(u"StorageStr1").asString(),
              QStringLiteral("  xzdm not in('1','2')  and  QDDM in ('0101')"));

    // Two of the listed shops marked: only they stay.
    QStringList marked;
    s.pickShops("TSalesPromStorageTerm", [&marked](QWidget* picker) {
        auto* grid = kv::widgetByName<kv::DataGrid>(picker, u"DBGridEh1");
        // Three listed shops are needed so that marking two really leaves one out. A failed ASSERT
        // ends this lambda only; the picker is still confirmed afterwards.
        ASSERT_GE(grid->rowCount(), 3);
        const int code = grid->columnOfField(QStringLiteral("storageID"));
        for (int r : {0, 1}) {
            // The codes are noted in the order of marking, and the stored condition below must
            // list them in that same order.
            marked << grid->cellText(r, code).trimmed();
            doubleClickRow(picker, r);
        }
    });
    kv::clickButton(s.form, u"cxButton1");
    // Exactly two rows: those of the channel expansion are gone.
    EXPECT_EQ(s.rowsOf(QStringLiteral("CJ00002")), 2);
    EXPECT_EQ(s.list()->fieldByName(u"StorageStr1").asString(),
              QStringLiteral("  StorageID in ('%1','%2') ").arg(marked.value(0), marked.value(1)));
    ASSERT_TRUE(enabled(s.form, u"btnSave"));
    kv::clickButton(s.form, u"btnSave");
    // The server rows come sorted by shop code while the expected text follows the order of
    // marking, so the picker's first two rows must be in ascending code order.
    EXPECT_EQ(s.server(QStringLiteral("select StorageID, PromotionsCode, JE, JE1 from PromotionsBuyAndGetrmb where "
                                      "BuyandGetBH='CJ00002' order by StorageID")),
              QStringList(
                  {marked.value(0) + QStringLiteral(":0001:500:50"), marked.value(1) + QStringLiteral(":0001:500:50")})
                  .join(u';'));
}

// An empty OK of the discount twin clears the shop condition, which then means every shop the
// picker offers: the shop text says so and the saved rows are every shop's.
TEST(SpendAndGet, TheDiscountSchemesEmptyChoiceMeansEveryOfferedShop)
{
    SchemeSession s("TSalesPromList");
    kv::clickButton(s.form, u"btnNew");
    EXPECT_EQ(kv::editText(s.form, u"BuyandGetBH"), QStringLiteral("CZ00002"));
    // Sets a channel condition first, so that the empty choice after it has something to clear.
    s.pickShops("TZKSalesPromStorageTerm", [](QWidget* picker) {
        tick(picker, u8("0101-华东直营"));
        kv::clickButton(picker, u"RzShapeButton1");
    });
    // Does nothing in the picker and lets pickShops press its OK button, which is the empty
    // choice.
    s.pickShops("TZKSalesPromStorageTerm", [](QWidget*) {});
    EXPECT_EQ(kv::editText(s.form, u"storageID"), u8("全部"));
    type(s.form, u"JE", QStringLiteral("300"));
    type(s.form, u"ZK", QStringLiteral("0.9"));
    kv::clickButton(s.form, u"cxButton1");
    EXPECT_EQ(QString::number(s.rowsOf(QStringLiteral("CZ00002"))),
              s.server(QStringLiteral("select count(*) from StorageList where xzdm not in ('1','2')")));
    // The two fields part here: the condition in StorageStr1 is empty, while StorageStr holds the
    // text shown for every shop.
    EXPECT_TRUE(s.list()->fieldByName(u"StorageStr1").asString().isEmpty());
    EXPECT_EQ(s.list()->fieldByName(u"StorageStr").asString(), u8("全部"));
}

// CZ00001 is already checked in the fixture. Its row must still be on the server after all three
// attempts.
TEST(SpendAndGet, ACheckedSchemeRefusesEditDeleteAndCheck)
{
    SchemeSession s("TSalesPromList");
    clickRow(s.form, u"DBGridEh1", QStringLiteral("BuyandGetBH"), QStringLiteral("CZ00001"));
    s.client.dialogs().answer(kv::mrOk, AlreadyChecked);
    kv::clickButton(s.form, u"btnEdit");
    s.client.dialogs().answer(kv::mrOk, AlreadyChecked);
    kv::clickButton(s.form, u"btnDelete");
    // Edit and delete refuse at once, but the check asks its question first and refuses only after
    // "yes", so it needs two answers in this order.
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据审核操作")).answer(kv::mrOk, AlreadyChecked);
    kv::clickButton(s.form, u"confirm");
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from PromotionsBuyAndGetZK where BuyandGetBH='CZ00001'")),
              QStringLiteral("1"));
}

// The cash delete removes every shop's row on the server and in the list, nothing left pending.
TEST(SpendAndGet, TheCashDeleteTakesEveryRowOfTheSchemeOut)
{
    SchemeSession s("TSalPrtSet");
    clickRow(s.form, u"DBGridEh1", QStringLiteral("BuyandGetBH"), QStringLiteral("CJ00001"));
    s.client.dialogs().answer(kv::mrYes, u8("当前促销方案将被删除"));
    kv::clickButton(s.form, u"btnDelete");
    // Server and list are checked separately, since the delete has to take out both of the
    // scheme's shop rows in each place.
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from PromotionsBuyAndGetrmb where BuyandGetBH='CJ00001'")),
              QStringLiteral("0"));
    EXPECT_EQ(s.rowsOf(QStringLiteral("CJ00001")), 0);
    EXPECT_FALSE(s.list()->pendingChanges());
}

// A delete the server refuses says so and leaves the scheme in the list, nothing pending.
TEST(SpendAndGet, ARefusedCashDeleteKeepsTheScheme)
{
    // The trigger aborts the delete inside the database, after the user has confirmed it. Both
    // shop rows must then remain on the server and in the list.
    SchemeSession s("TSalPrtSet",
                    {QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON PromotionsBuyAndGetrmb "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    clickRow(s.form, u"DBGridEh1", QStringLiteral("BuyandGetBH"), QStringLiteral("CJ00001"));
    s.client.dialogs().answer(kv::mrYes, u8("当前促销方案将被删除")).answer(kv::mrOk, u8("删除失败！"));
    kv::clickButton(s.form, u"btnDelete");
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from PromotionsBuyAndGetrmb where BuyandGetBH='CJ00001'")),
              QStringLiteral("2"));
    EXPECT_EQ(s.rowsOf(QStringLiteral("CJ00001")), 2);
    EXPECT_FALSE(s.list()->pendingChanges());
}

TEST(SpendAndGet, TheCheckMarksEveryShopsRowAndARefusalUndoesTheMarks)
{
    {
        SchemeSession s("TSalPrtSet");
        clickRow(s.form, u"DBGridEh1", QStringLiteral("BuyandGetBH"), QStringLiteral("CJ00001"));
        s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据审核操作"));
        kv::clickButton(s.form, u"confirm");
        // One press marks both shops' rows with the state and the checker's name; a scheme must
        // not end up checked in one shop only.
        EXPECT_EQ(s.server(QStringLiteral("select StorageID, Checked, Checker from PromotionsBuyAndGetrmb where "
                                          "BuyandGetBH='CJ00001' order by StorageID")),
                  u8("CK02:1:系统管理员;CK92:1:系统管理员"));
        EXPECT_FALSE(s.list()->pendingChanges());
    }
    SchemeSession s("TSalPrtSet", {QStringLiteral("CREATE TRIGGER refuse_check BEFORE UPDATE ON PromotionsBuyAndGetrmb "
                                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    clickRow(s.form, u"DBGridEh1", QStringLiteral("BuyandGetBH"), QStringLiteral("CJ00001"));
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据审核操作")).answer(kv::mrOk, u8("审核失败！"));
    kv::clickButton(s.form, u"confirm");
    EXPECT_FALSE(s.list()->pendingChanges());
    // The mark had to be taken back in the set as well, otherwise the window would show a check
    // the server never stored.
    EXPECT_EQ(s.list()->fieldByName(u"Checked").asString(), QStringLiteral("0"));
}

// Edited here ("确定" replaces the scheme's rows) while another workstation checks the scheme: the save
// is refused whole, the scheme stays checked with its amounts, and the window shows it so.
TEST(SpendAndGet, ASaveAfterAnotherWorkstationCheckedTheSchemeIsRefused)
{
    SchemeSession s("TSalPrtSet");
    clickRow(s.form, u"DBGridEh1", QStringLiteral("BuyandGetBH"), QStringLiteral("CJ00001"));
    // Notes shops and amounts before the edit. The same query after the refused save must give the
    // same text, which proves that the amount 900 reached no row.
    const QString before = s.server(QStringLiteral("select StorageID, JE from PromotionsBuyAndGetrmb where "
                                                   "BuyandGetBH='CJ00001' order by StorageID"));
    kv::clickButton(s.form, u"btnEdit");
    type(s.form, u"JE", QStringLiteral("900"));
    kv::clickButton(s.form, u"cxButton1");
    // Without pending rows the save would have nothing to send, and the refusal could not be
    // tested.
    ASSERT_TRUE(s.list()->pendingChanges());
    bool ok = false;
    // The check is stored over a separate connection while the form still holds its edited rows,
    // so the form's copy of the scheme is out of date when it saves.
    const bool checked =
        s.client.server()
            .connect()
            ->invoke(QStringLiteral("UpDateTableSTR"),
                     {kv::RemoteValue::fromText(QStringLiteral("update PromotionsBuyAndGetrmb set Checked='1', "
                                                               "Checker='other' where BuyandGetBH='CJ00001'")),
                      kv::RemoteValue::fromText(QStringLiteral("0"))})
            .toBoolean(&ok);
    ASSERT_TRUE(ok && checked);
    const QString changed = u8("单据CJ00001已被其他用户修改，本次保存被取消，已重新读取该单据！");
    s.client.dialogs().answer(kv::mrOk, changed);
    kv::clickButton(s.form, u"btnSave");
    EXPECT_EQ(s.client.dialogs().lastText(), changed);
    EXPECT_EQ(s.server(QStringLiteral("select StorageID, JE from PromotionsBuyAndGetrmb where BuyandGetBH='CJ00001' "
                                      "order by StorageID")),
              before);
    // Both rows keep the other workstation's mark, so the refused save neither replaced nor
    // removed one of them.
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from PromotionsBuyAndGetrmb where BuyandGetBH='CJ00001' and "
                                      "Checked='1'")),
              QStringLiteral("2"));
    // The list shows the scheme as the server holds it, nothing pending, out of edit.
    EXPECT_FALSE(s.list()->pendingChanges());
    EXPECT_EQ(s.rowsOf(QStringLiteral("CJ00001")), 2);
    EXPECT_EQ(s.list()->fieldByName(u"BuyandGetBH").asString().trimmed(), QStringLiteral("CJ00001"));
    EXPECT_EQ(s.list()->fieldByName(u"Checked").asString().trimmed(), QStringLiteral("1"));
    EXPECT_FALSE(enabled(s.form, u"btnSave"));
}

} // namespace
