/*
 * Drives the purchase settlement form as a user would, by captions, typed keys and scripted
 * dialogs, and then reads the results from the form and from the server's tables. Each test opens
 * its own PurchaseSession and draws JJ00002 as its first new number, so the sessions start from
 * the same data. An answer or a modal handler has to be registered before the click that opens the
 * dialog.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/widgets/DataGrid.h"

#include "../SettlementTestText_p.h"
#include "SettlementForm.h"

namespace {

using namespace kvtest::FormSteps;

struct PurchaseSession : SettlementForm {
    PurchaseSession() : SettlementForm(adminSession(), QStringLiteral("TStockBalance")) {}
    // The handler is registered first because the click on RZ12 opens the picker, which is then
    // served by choosing the row with the given code.
    void chooseSupplier(const QString& code)
    {
        client.dialogs().onModal(QStringLiteral("TSupplierSel"),
                                 [code](QWidget* picker) { pickRow(picker, QStringLiteral("SupplierID"), code); });
        clickEditButton(form, u"RZ12");
    }
    // Needs a supplier in the header, or the form answers with a message and no picker opens. In
    // the picker the search fills the grid, a double click marks the document and the confirm
    // button takes it over.
    void pick(const QString& document)
    {
        client.dialogs().onModal(QStringLiteral("TfrmSelDetail"), [document](QWidget* picker) {
            clickCaption(picker, u8("检索"));
            doubleClickRow(picker, u"grd1", QStringLiteral("DJBH"), document);
            clickCaption(picker, u8("确定"));
        });
        clickCaption(form, u8("选择单据明细"));
    }
    int lineCount() const { return dataSet(form, "CDS_Delta")->recordCount(); }
};

TEST(PurchaseSettlement, TheSupplierIsNeededAndAnotherOneTakesTheLinesAway)
{
    PurchaseSession s;
    EXPECT_EQ(s.form->caption(), u8("进货结算单"));
    EXPECT_EQ(kv::widgetByName<QLabel>(s.form, u"lblParty")->text(), u8("厂    商"));
    EXPECT_EQ(s.form->findChild<QWidget*>(QStringLiteral("cbJSLX")), nullptr);
    clickCaption(s.form, u8("新增"));
    EXPECT_EQ(s.header("DJBH"), QStringLiteral("JJ00002"));
    EXPECT_TRUE(s.header("DM1").isEmpty());
    // Both the picking of lines and the save are refused without a supplier, each with its own
    // text. lastText shows that the expected message really appeared.
    s.client.dialogs().answer(kv::mrOk, u8("请选择结算厂商！"));
    clickCaption(s.form, u8("选择单据明细"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("请选择结算厂商！"));
    s.client.dialogs().answer(kv::mrOk, u8("厂商不允许为空，请选择厂商！"));
    clickCaption(s.form, u8("保存"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("厂商不允许为空，请选择厂商！"));

    s.chooseSupplier(QStringLiteral("G01"));
    s.pick(QStringLiteral("CSJS00001"));
    ASSERT_EQ(s.lineCount(), 1);
    // The same supplier keeps the lines, another one deletes them.
    s.chooseSupplier(QStringLiteral("G01"));
    EXPECT_EQ(s.lineCount(), 1);
    s.chooseSupplier(QStringLiteral("G02"));
    EXPECT_EQ(s.header("DM1"), QStringLiteral("G02"));
    EXPECT_EQ(s.lineCount(), 0);
}

// Follows one bill from entry through check and settlement to a refused reversal. The steps build
// on each other, as settlement comes after the check and the reversal after the settlement.
TEST(PurchaseSettlement, ABillIsSavedCheckedAndSettledAgainstThePurchaseTable)
{
    PurchaseSession s;
    clickCaption(s.form, u8("新增"));
    s.chooseSupplier(QStringLiteral("G01"));
    s.pick(QStringLiteral("CSJS00001"));
    kv::DataGrid* lines = s.grid(u"DBGridEh2");
    // Just 800 of the document is settled. The header amount does not match this yet, so the first
    // save is refused; once edtSHOULDAMT holds 800 too, the second goes through.
    typeInGrid(lines, 0, QStringLiteral("EXEJE"), QStringLiteral("800"));
    s.client.dialogs().answer(kv::mrOk, u8("主表应付金额和明细结算金额汇总不等，请检查！"));
    clickCaption(s.form, u8("保存"));
    typeKeys(s.form, u"edtSHOULDAMT", QStringLiteral("800"));
    // Tab leaves the field, so that the typed amount is in the header before the save.
    pressKeyIn(s.form, u"edtSHOULDAMT", Qt::Key_Tab);
    clickCaption(s.form, u8("保存"));
    // The server helper joins the columns with colons. ACTUALAMT is 800 as well, although the test
    // typed just the line amount and SHOULDAMT.
    EXPECT_EQ(s.server(QStringLiteral("select DM1, SHOULDAMT, ACTUALAMT from JinhuoJiesuanList where DJBH='JJ00002'")),
              QStringLiteral("G01:800:800"));
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据审核操作，请确认是否继续！"));
    clickCaption(s.form, u8("审核"));
    EXPECT_EQ(s.header("Checked"), QStringLiteral("1"));
    s.client.dialogs().answer(kv::mrOk, u8("恭喜，操作成功！"));
    clickCaption(s.form, u8("结算"));
    // The texts sent to the server are searched for the procedure call with the bill number, the
    // table and 1 as the third argument. The reversal further down passes 0 in that place.
    const QStringList sent = sentTexts(s.client.server(), QStringLiteral("GetDataFromSrvRdt"));
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const QString& text) {
        return unquoted(text) == u8("Exec  ST_BILLJIESUAN  'JJ00002','JINHUOJIESUANLIST',1,'系统管理员','0'");
    }));
    // The settlement has to reach the purchase document too: after 800 was settled, WEXEJE reads
    // 1200.
    EXPECT_EQ(s.server(QStringLiteral("select WEXEJE from vw_purchase_nofinish where DJBH='CSJS00001'")),
              QStringLiteral("1200"));
    // Checked bills are neither edited nor deleted.
    s.client.dialogs().answer(kv::mrOk, u8("该单据已审核，操作取消！"));
    clickCaption(s.form, u8("修改"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("该单据已审核，操作取消！"));
    // Reversing an unsettled bill names its own text.
    ASSERT_EQ(s.server(QStringLiteral("Exec ST_BILLJIESUAN 'JJ00002','JINHUOJIESUANLIST',0,'other','0'")),
              QStringLiteral("0"));
    s.client.dialogs().answer(kv::mrOk, u8("此单据未结算，亲刷新后重试！"));
    clickCaption(s.form, u8("反结算"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("此单据未结算，亲刷新后重试！"));
}

// The search window can end in two ways: its N2 action leaves the list as it was, while a double
// click on a result reduces the list to that bill.
TEST(PurchaseSettlement, FindReplacesTheListByOneBillAndAllRecordsKeepsIt)
{
    PurchaseSession s;
    const int listed = s.grid(u"DBGridEh1")->rowCount();
    ASSERT_GE(listed, 1);
    s.client.dialogs().onModal(QStringLiteral("TBDSearches"), [](QWidget* search) {
        clickCaption(search, u8("检索"));
        kv::DataGrid* grid = kv::widgetByName<kv::DataGrid>(search, u"DBGridEh1");
        ASSERT_GE(grid->rowCount(), 1);
        search->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    });
    clickCaption(s.form, u8("查找"));
    EXPECT_EQ(s.grid(u"DBGridEh1")->rowCount(), listed);
    // A new bill saved, then found alone.
    clickCaption(s.form, u8("新增"));
    s.chooseSupplier(QStringLiteral("G02"));
    // This bill has an amount paid in advance and no lines, and it is saved all the same.
    typeKeys(s.form, u"edtPREAMT", QStringLiteral("100"));
    pressKeyIn(s.form, u"edtPREAMT", Qt::Key_Tab);
    clickCaption(s.form, u8("保存"));
    s.client.dialogs().onModal(QStringLiteral("TBDSearches"), [](QWidget* search) {
        // The number is typed in lower case and still finds JJ00001.
        typeKeys(search, u"edtDJBH", QStringLiteral("jj00001"));
        clickCaption(search, u8("检索"));
        kv::DataGrid* grid = kv::widgetByName<kv::DataGrid>(search, u"DBGridEh1");
        ASSERT_EQ(grid->rowCount(), 1);
        doubleClickRow(search, u"DBGridEh1", QStringLiteral("DJBH"), QStringLiteral("JJ00001"));
    });
    clickCaption(s.form, u8("查找"));
    EXPECT_EQ(s.grid(u"DBGridEh1")->rowCount(), 1);
    EXPECT_EQ(s.header("DJBH"), QStringLiteral("JJ00001"));
    // JJ00002 is no longer in the list, so the server is asked whether it was saved with its
    // supplier and advance.
    EXPECT_EQ(s.server(QStringLiteral("select DM1, PREAMT from JinhuoJiesuanList where DJBH='JJ00002'")),
              QStringLiteral("G02:100"));
}

} // namespace
