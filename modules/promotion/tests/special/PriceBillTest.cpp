/*
 * Follows price schemes and their bills through the form: creating, checking, executing,
 * finishing, deleting and cancelling. The form starts on its scheme page, and billPage() must come
 * before any work on bills. Results are looked at in three places: the form's datasets through
 * set(), the server's tables through server(), and the text of the statements sent through sent().
 * Dialog answers are queued before the click that needs them and are used up in that order.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDate>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DataGrid.h"

#include "PromotionForm.h"

namespace {

using namespace kvtest::FormSteps;

// Taken once when the program starts, as an ISO date such as "2026-05-01", which is how the check
// and execute times appear in the statements.
const QString Today = QDate::currentDate().toString(Qt::ISODate);

// One signed-in client with the form open. Tests that change data build their own session, so
// numbers and states begin from the fixture.
struct PriceBillSession : PromotionForm {
    explicit PriceBillSession(const QStringList& fixtureSql = {})
        : PromotionForm(adminSession(fixtureSql), QStringLiteral("TSDTMSPList"))
    {
    }

    // Rows are joined with ";" and the columns of a row are separated by ":". An expected value
    // without ";" therefore also says that there is just one row.
    QString server(const QString& sql) { return column(client.server(), sql).join(u';'); }
    kv::DataSet* set(const char* name) const { return dataSet(form, name); }
    // A real click on the radio button, so the form's own page change runs.
    void billPage() { QTest::mouseClick(kv::widgetByName<QRadioButton>(form, u"rbBillPage"), Qt::LeftButton); }
    void click(QStringView button) { kv::clickButton(form, button); }
    // Clicks the tree's node of that text: a scheme's code before "_", or a bill's number.
    void selectNode(const QString& text)
    {
        // A bill matches by its whole text, a scheme by its code plus "_". With the underscore
        // "TM00001" finds "TM00001_name" but not "TM000010_name". The first match wins.
        auto* tree = kv::widgetByName<QTreeWidget>(form, u"cxtv1");
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0) == text || (*it)->text(0).startsWith(text + u'_')) {
                // An item out of view or under a collapsed parent has no usable rectangle, so it
                // is brought into view before its position is asked for.
                tree->scrollToItem(*it);
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(*it).center());
                return;
            }
        // Records the failure without ending the test; the caller goes on with whatever node was
        // selected before.
        ADD_FAILURE() << "no tree node " << text.toStdString();
    }
    void selectBill(const QString& number) { selectNode(number); }
    // The statement was sent through UpDateTableSTR.
    bool sent(const QString& sql)
    {
        // Compares whole statements, not parts of them. A statement may have been sent bare or
        // wrapped in double quotes, and both count.
        const QStringList texts = sentUpdates();
        return texts.contains(sql) || texts.contains(u'"' + sql + u'"');
    }
    // A new TM scheme of that period.
    void newScheme(const QDate& begin, const QDate& end)
    {
        // Leaves the scheme in edit, unsaved and without shops. The dates are typed as given, so a
        // reversed period can be tried.
        click(u"btnNew");
        type(form, u"edtSchemeName", QStringLiteral("May sale"));
        pickDate(u"edtBeginDatetime", begin);
        pickDate(u"edtEndDatetime", end);
    }
    // Also printed by failing checks, to show what was sent in place of the expected statement.
    QStringList sentUpdates() { return sentTexts(client.server(), QStringLiteral("UpDateTableSTR")); }
};

TEST(PriceBill, ASchemeIsCheckedForItsPeriodAndShopsAndOverlappingShopsAreNotOffered)
{
    PriceBillSession s;
    EXPECT_EQ(s.form->caption(), u8("专场商品调价单"));
    // 2026-04-25 to 2026-05-01 touches TM00001 (S01, S92) on its first day; TM00002 (S98) is in October.
    s.newScheme(QDate(2026, 5, 1), QDate(2026, 4, 25));
    // The fixture ends at TM00002, and the next number is drawn by btnNew and not by the save.
    EXPECT_EQ(s.set("ADO_Scheme")->fieldByName(u"SchemeID").asString(), QStringLiteral("TM00003"));
    // The scheme has no shops yet either, but the reversed period is reported first. The shop
    // message comes once the dates are in order.
    s.client.dialogs().answer(kv::mrOk, u8("结束日期不得早于开始日期！"));
    s.click(u"btnSave");
    s.pickDate(u"edtBeginDatetime", QDate(2026, 4, 25));
    s.pickDate(u"edtEndDatetime", QDate(2026, 5, 1));
    s.client.dialogs().answer(kv::mrOk, u8("请选择门店！"));
    s.click(u"btnSave");

    // Filled from inside the picker while the click on RzBitBtn1 is still running.
    QStringList offered;
    s.client.dialogs().onModal(QStringLiteral("TCustomerSel"), [&offered](QWidget* picker) {
        auto* grid = kv::widgetByName<kv::DataGrid>(picker, u"DBGridEh1");
        // The list may still be empty when the picker opens, so reading it waits for the first
        // row.
        whenReady(
            picker, [grid] { return grid->rowCount() > 0; },
            [&offered, grid, picker] {
                const int code = grid->columnOfField(QStringLiteral("CustomerID"));
                for (int r = 0; r < grid->rowCount(); ++r)
                    offered << grid->cellText(r, code).trimmed();
                // The whole list has been read by now; picking S98 is the last step in the picker.
                pickRow(picker, QStringLiteral("CustomerID"), QStringLiteral("S98"));
            });
    });
    s.click(u"RzBitBtn1");
    // One shared day, 1 May, is enough to keep the shops of TM00001 out. S98 belongs to a scheme
    // in October and stays on offer.
    EXPECT_FALSE(offered.contains(QStringLiteral("S01"))) << offered.join(u',').toStdString();
    EXPECT_FALSE(offered.contains(QStringLiteral("S92")));
    EXPECT_TRUE(offered.contains(QStringLiteral("S98")));
    EXPECT_FALSE(offered.contains(QStringLiteral("A01"))); // an agent, not an own shop
    s.click(u"btnSave");
    // ZDR receives the name of the signed-in user, which the test never types.
    EXPECT_EQ(s.server(QStringLiteral("select SchemeName, TJLX, ZDR from SDTMScheme where SchemeID='TM00003'")),
              u8("May sale:0:系统管理员"));
    EXPECT_EQ(s.server(QStringLiteral("select StorageID from SDTMSDList where SchemeID='TM00003'")),
              QStringLiteral("S98"));
}

// The same question comes first in both cases. Whether the scheme is in use shows only after the
// Yes, so a refusal needs two answers.
TEST(PriceBill, ASchemeInUseIsNotDeletedAndAnUnusedOneIsWithItsShops)
{
    PriceBillSession s;
    s.selectNode(QStringLiteral("TM00001"));
    s.client.dialogs().answer(kv::mrYes, u8("当前方案信息将被删除")).answer(kv::mrOk, u8("方案已被使用，不能删除！"));
    s.click(u"btnDelete");
    // The refused delete must not have taken the scheme's two shops with it.
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from SDTMSDList where SchemeID='TM00001'")),
              QStringLiteral("2"));
    s.selectNode(QStringLiteral("TS00001"));
    s.client.dialogs().answer(kv::mrYes, u8("当前方案信息将被删除")).answer(kv::mrOk, u8("方案信息删除成功！"));
    s.click(u"btnDelete");
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from SDTMScheme where SchemeID='TS00001'")),
              QStringLiteral("0"));
}

TEST(PriceBill, TheStateButtonsFollowTheBillsFlags)
{
    // A bill of the fixture and which of its four buttons must be enabled once it is selected.
    struct Case {
        const char* bill;
        bool edit, check, execute, stop;
    };
    // In these states edit goes with check, and execute goes with stop. Executed and stopped bills
    // allow none of the four.
    const Case cases[] = {
        {"SS00001", true, true, false, false},   // saved: no stop before the check
        {"SS00002", false, false, true, true},   // checked
        {"SS00003", false, false, false, false}, // executed
        {"SS00004", false, false, false, false}, // stopped
    };
    // One session visits all the bills, so the buttons must also change correctly when moving from
    // one state to another.
    PriceBillSession s;
    s.billPage();
    for (const Case& c : cases) {
        // Adds the bill's number to any failure below, since the checks themselves look alike for
        // each case.
        SCOPED_TRACE(c.bill);
        s.selectBill(QString::fromLatin1(c.bill));
        EXPECT_EQ(enabled(s.form, u"ToolButton3"), c.edit);
        EXPECT_EQ(enabled(s.form, u"btnCheck"), c.check);
        EXPECT_EQ(enabled(s.form, u"btnExecuted"), c.execute);
        EXPECT_EQ(enabled(s.form, u"btnStop"), c.stop);
    }
}

TEST(PriceBill, ANewBillTakesItsSchemeAndTypeAndKeepsItOnceItHasLines)
{
    PriceBillSession s;
    s.billPage();
    s.click(u"ToolButton2");
    EXPECT_EQ(s.set("ADO_Main")->fieldByName(u"TMBH").asString(), QStringLiteral("SS00005"));
    s.pickScheme(u"RzDBButtonEdit1", QStringLiteral("TM00002"));
    EXPECT_EQ(s.set("ADO_Main")->fieldByName(u"SchemeID").asString(), QStringLiteral("TM00002"));
    // A discount scheme: the price is read-only and follows the discount.
    EXPECT_TRUE(kv::widgetByName<QLineEdit>(s.form, u"cxTextEdit3")->isReadOnly());
    // Typing alone is not enough: the key press afterwards makes the form look the product up and
    // fill in its standard price, 139.
    typeKeys(s.form, u"cxButtonEdit1", QStringLiteral("A26001"));
    pressKeyIn(s.form, u"cxButtonEdit1");
    EXPECT_EQ(kv::editText(s.form, u"cxTextEdit5"), QStringLiteral("139"));
    // 139 * 0.8 = 111.2, shown with two decimals as "111.20".
    kv::setEditText(s.form, u"cxTextEdit4", QStringLiteral("0.8"));
    pressKeyIn(s.form, u"cxTextEdit4");
    EXPECT_EQ(kv::editText(s.form, u"cxTextEdit3"), QStringLiteral("111.20"));
    // Moves the values from the edit fields into the bill's lines.
    s.click(u"RzBitBtn4");
    EXPECT_EQ(s.set("cds_delta")->recordCount(), 1);

    // With a line on the bill, the scheme button answers with a message and the scheme stays as it
    // was.
    s.client.dialogs().answer(kv::mrOk, u8("请先清除商品明细！"));
    clickEditButton(s.form, u"RzDBButtonEdit1");
    EXPECT_EQ(s.set("ADO_Main")->fieldByName(u"SchemeID").asString(), QStringLiteral("TM00002"));
    s.click(u"ToolButton1");
    // The save stores a new bill with its three state flags at 0.
    EXPECT_EQ(s.server(QStringLiteral("select SchemeID, Checked, Executed, Stoped from SDTMSPList where "
                                      "TMBH='SS00005'")),
              QStringLiteral("TM00002:0:0:0"));
    // The price is stored as the number 111.2; the second decimal belongs to the edit field only.
    EXPECT_EQ(s.server(QStringLiteral("select ProductID, BZJ, DJ, ZK, ZSZ, IFPointExChange from SDTMSPListMX where "
                                      "TMBH='SS00005'")),
              QStringLiteral("A26001:139:111.2:0.8:0:0"));
}

// A search that leaves the bill's scheme out of the scheme list still gives the edited bill its type.
TEST(PriceBill, AnEditedBillTakesItsTypeFromItsOwnSchemeWhenTheListIsNarrowed)
{
    PriceBillSession s;
    // The search keeps only the discount scheme in the list. SS00001 belongs to a unit price
    // scheme that is now missing from ADO_Scheme, so its type cannot be read from there.
    kv::clickButton(s.form, u"btnLocate");
    chooseItem(s.form, u"cbFindType", u8("折扣调价"));
    s.click(u"RzBitBtn3");
    ASSERT_EQ(s.set("ADO_Scheme")->recordCount(), 1);
    s.billPage();
    s.selectBill(QStringLiteral("SS00001"));
    s.click(u"ToolButton3");
    // On a unit price scheme the price is open and the discount is locked, the reverse of a
    // discount scheme.
    EXPECT_TRUE(kv::widgetByName<QLineEdit>(s.form, u"cxTextEdit4")->isReadOnly());
    EXPECT_FALSE(kv::widgetByName<QLineEdit>(s.form, u"cxTextEdit3")->isReadOnly());
}

TEST(PriceBill, AUnitPriceLineComputesItsDiscountAndAnUnchangedOneIsAskedFor)
{
    PriceBillSession s;
    s.billPage();
    s.selectBill(QStringLiteral("SS00001"));
    s.click(u"ToolButton3");
    EXPECT_TRUE(kv::widgetByName<QLineEdit>(s.form, u"cxTextEdit4")->isReadOnly());
    // A26002 is already on this bill, so entering its code brings back the stored line with its
    // price of 149.
    typeKeys(s.form, u"cxButtonEdit1", QStringLiteral("A26002"));
    pressKeyIn(s.form, u"cxButtonEdit1");
    // The bill's own line is edited.
    EXPECT_EQ(kv::editText(s.form, u"cxTextEdit3"), QStringLiteral("149"));
    // 199 yields a discount of 1.00, so the line would change no price. That is what the question
    // below is about.
    kv::setEditText(s.form, u"cxTextEdit3", QStringLiteral("199"));
    pressKeyIn(s.form, u"cxTextEdit3");
    EXPECT_EQ(kv::editText(s.form, u"cxTextEdit4"), QStringLiteral("1.00"));
    // After a No the dataset must still hold the old 149, although the edit field shows 199.
    s.client.dialogs().answer(kv::mrNo, u8("未发现任何调价信息，确定执行？"));
    s.click(u"RzBitBtn4");
    EXPECT_EQ(s.set("cds_delta")
                  ->lookup(QStringLiteral("ProductID"), {QStringLiteral("A26002")}, QStringLiteral("DJ"))
                  .toDouble(),
              149);
    // The fields still hold 199, so the same button can be pressed again without retyping. This
    // time the line is taken and then saved.
    s.client.dialogs().answer(kv::mrYes, u8("未发现任何调价信息，确定执行？"));
    s.click(u"RzBitBtn4");
    s.click(u"ToolButton1");
    EXPECT_EQ(s.server(QStringLiteral("select DJ, ZK, IFPointExChange from SDTMSPListMX where TMBH='SS00001' and "
                                      "ProductID='A26002'")),
              QStringLiteral("199:1:0"));
}

// Takes SS00001 through its whole life in one session; each stage needs the state left by the one
// before.
TEST(PriceBill, CheckExecuteAndFinishPutPricesInForceAndTakeThemOut)
{
    PriceBillSession s;
    s.billPage();
    s.selectBill(QStringLiteral("SS00001"));
    // Checking a bill asks nothing here, so no answer is queued, unlike the execution below.
    s.click(u"btnCheck");
    EXPECT_TRUE(s.sent(QStringLiteral("Update SDTMSPList set Checked=1,Checker='系统管理员',"
                                      "CheckTime='%1' where rtrim(TMBH)='SS00001'")
                           .arg(Today)))
        << s.sentUpdates().join(u'\n').toStdString();
    EXPECT_EQ(s.server(QStringLiteral("select Checked from SDTMSPList where TMBH='SS00001'")), QStringLiteral("1"));
    EXPECT_FALSE(enabled(s.form, u"btnCheck"));
    ASSERT_TRUE(enabled(s.form, u"btnExecuted"));

    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行执行操作"));
    s.click(u"btnExecuted");
    // Execution sends two statements: the procedure that puts the prices in force and the update
    // that marks the bill as executed.
    EXPECT_TRUE(s.sent(QStringLiteral("EXEC ST_LocalSDTMSPList'SS00001','系统管理员'")));
    EXPECT_TRUE(s.sent(QStringLiteral("Update SDTMSPList set Executed='1',Executer='系统管理员',ExecuteTime='%1' "
                                      "where rtrim(TMBH)='SS00001'")
                           .arg(Today)))
        << s.sentUpdates().join(u'\n').toStdString();
    // These rows are the prices in force for the scheme. Finishing the scheme has to bring the
    // count back to 0.
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from LocalSDTMSPListHost where SchemeID='TM00001'")),
              QStringLiteral("2"));
    EXPECT_FALSE(enabled(s.form, u"btnExecuted"));
    EXPECT_FALSE(enabled(s.form, u"btnStop"));

    // The scheme page offers 完成 now.
    QTest::mouseClick(kv::widgetByName<QRadioButton>(s.form, u"rbSchemePage"), Qt::LeftButton);
    // The scheme is selected afresh after the page change, so the button is judged with the bill
    // already executed.
    s.selectNode(QStringLiteral("TM00001"));
    ASSERT_TRUE(enabled(s.form, u"ToolButton10"));
    s.client.dialogs()
        .answer(kv::mrYes, u8("此操作会删除所有此方案的商品调价信息"))
        .answer(kv::mrOk, u8("恭喜，操作成功！"));
    s.click(u"ToolButton10");
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from LocalSDTMSPListHost where SchemeID='TM00001'")),
              QStringLiteral("0"));
    // With no prices left in force, finishing cannot be run a second time.
    EXPECT_FALSE(enabled(s.form, u"ToolButton10"));
}

// The execution refused by the server (here: the bill was stopped meanwhile) is reported and the
// bill is not marked executed.
TEST(PriceBill, ARefusedExecutionIsReportedAndLeavesTheBillUnexecuted)
{
    PriceBillSession s;
    s.billPage();
    s.selectBill(QStringLiteral("SS00002"));
    // Looked at before the bill is stopped on the server: the form has to offer the execution for
    // the refusal to be reached.
    ASSERT_TRUE(enabled(s.form, u"btnExecuted"));
    // Sent past the form's own buttons, so the form still treats the bill as checked while the
    // server has it as stopped.
    ASSERT_TRUE(CallUpDateTableSTR(QStringLiteral("update SDTMSPList set Stoped='1' where TMBH='SS00002'"),
                                   QStringLiteral("0")));
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行执行操作")).answer(kv::mrOk, u8("执行失败"));
    s.click(u"btnExecuted");
    // Both the form's copy and the stored row must stay at 0; a flag set early in the form would
    // show here.
    EXPECT_EQ(s.set("ADO_Main")->fieldByName(u"Executed").asString(), QStringLiteral("0"));
    EXPECT_EQ(s.server(QStringLiteral("select Executed from SDTMSPList where TMBH='SS00002'")), QStringLiteral("0"));
}

// Cancelling a new scheme or a new bill gives its number back: the next new one draws it again.
TEST(PriceBill, CancellingANewSchemeOrBillGivesItsNumberBack)
{
    // Describes the same course for the two pages: the buttons to press, the dataset and field
    // that hold the number, the prefix of the number and the number expected.
    const struct {
        bool billPage;
        const char* newButton;
        const char* cancelButton;
        const char* set;
        const char* field;
        const char* prefix;
        const char* number;
    } cases[] = {{false, "btnNew", "BtnCancel", "ADO_Scheme", "SchemeID", "TM", "TM00003"},
                 {true, "ToolButton2", "ToolButton4", "ADO_Main", "TMBH", "SS", "SS00005"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        // A fresh session for each case, so the number drawn follows directly on the fixture's
        // last one.
        PriceBillSession s;
        if (c.billPage)
            s.billPage();
        const QString number = QString::fromLatin1(c.number);
        s.click(QString::fromLatin1(c.newButton));
        EXPECT_EQ(s.set(c.set)->fieldByName(QString::fromLatin1(c.field)).asString(), number);
        s.client.dialogs().answer(kv::mrYes, u8("当前更改将被取消，请确认是否继续？"));
        s.click(QString::fromLatin1(c.cancelButton));
        // Giving a number back is a GetInNumber call with the prefix and the number, for example
        // "TM" and "TM00003".
        EXPECT_EQ(kvtest::lastCallArgs(s.client.server(), QStringLiteral("GetInNumber")),
                  (QStringList{QString::fromLatin1(c.prefix), number}));
        // The cancelled record must be gone from editing, or the next click on the new button
        // would not start from a clean state.
        EXPECT_EQ(s.set(c.set)->state(), kv::DataSetState::Browse);
        // If the number had not gone back, this draw would bring a later one.
        s.click(QString::fromLatin1(c.newButton));
        EXPECT_EQ(s.set(c.set)->fieldByName(QString::fromLatin1(c.field)).asString(), number) << "drawn again";
        // Cancelled once more so that no record is left in edit when the session ends.
        s.client.dialogs().answer(kv::mrYes, u8("当前更改将被取消，请确认是否继续？"));
        s.click(QString::fromLatin1(c.cancelButton));
    }
}

} // namespace
