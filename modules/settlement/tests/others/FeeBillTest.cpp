/*
 * Works the fee bill form through its own buttons and dialogs on a test server, then checks the
 * form's data sets and the stored rows. FeeSession opens the form and wraps the customer and item
 * pickers. Dialog handlers and answers are registered before the click that raises the dialog,
 * because a modal dialog does not hand control back until it is closed. A customer has to be
 * chosen before items can be picked, and a bill needs lines before it can be saved.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DataGrid.h"

#include "../SettlementTestText_p.h"
#include "SettlementForm.h"

namespace {

using namespace kvtest::FormSteps;

struct FeeSession : SettlementForm {
    FeeSession() : SettlementForm(adminSession(), QStringLiteral("TOtherSubjectsFeeList")) {}
    void chooseCustomer(const QString& code)
    {
        // The handler takes the code by value, so it does not depend on the caller's string when
        // the picker opens.
        client.dialogs().onModal(QStringLiteral("TCustomerSel"),
                                 [code](QWidget* picker) { pickRow(picker, QStringLiteral("CustomerID"), code); });
        clickEditButton(form, u"RZ12");
    }
    // The cost item picker (the demo's items 01 运输费 and 02 广告费): the item ticked, its amount typed, OK.
    void pickItem(const QString& item, const QString& amount)
    {
        client.dialogs().onModal(QStringLiteral("TfrmSelCI"), [item, amount](QWidget* picker) {
            kv::DataGrid* grid = kv::widgetByName<kv::DataGrid>(picker, u"DBGridEh1");
            // The grid may still be empty when the picker appears, so the steps wait for a first
            // row. The captures are copies because the steps can outlive this handler.
            whenReady(
                picker, [grid] { return grid->rowCount() > 0; },
                [picker, grid, item, amount] {
                    const int row = rowOf(grid, QStringLiteral("CIDM"), item);
                    // ASSERT leaves only this lambda when the item is missing, not the test that
                    // called pickItem.
                    ASSERT_GE(row, 0);
                    // The field gives a column number which is mapped to its view position,
                    // because the model index used for the click needs that position.
                    const QModelIndex tick =
                        grid->model()->index(row, grid->viewColumnOf(grid->columnOfField(QStringLiteral("SEL"))));
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(tick).center());
                    typeInGrid(grid, row, QStringLiteral("AMT"), amount);
                    clickCaption(picker, u8("确定"));
                });
        });
        clickCaption(form, u8("选择费用科目"));
    }
    // Counts the lines the form holds, so it also works before a save.
    int lineCount() const { return kvtest::FormSteps::dataSet(form, "CDS_Delta")->recordCount(); }
};

TEST(FeeBill, AnAmountTypedBecomesANegativeLineAndHeaderAndTheSameItemReplacesIt)
{
    FeeSession s;
    EXPECT_EQ(s.form->caption(), u8("财务其他科目费用单"));
    clickCaption(s.form, u8("新增"));
    EXPECT_EQ(s.header("DJBH"), QStringLiteral("OS00001"));
    // No customer is chosen yet, so the button answers with this message in place of the item
    // picker.
    s.client.dialogs().answer(kv::mrOk, u8("请先录入客户！"));
    clickCaption(s.form, u8("选择费用科目"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("请先录入客户！"));
    s.chooseCustomer(QStringLiteral("A01"));
    EXPECT_EQ(s.header("DM1MC"), u8("杭州代理商"));
    s.pickItem(QStringLiteral("02"), QStringLiteral("100"));
    ASSERT_EQ(s.lineCount(), 1);
    // The typed 100 is held as -100, and the header carries the sum of its single line.
    EXPECT_EQ(dataSet(s.form, "CDS_Delta")->fieldByName("JE").asFloat(), -100.0);
    EXPECT_EQ(dataSet(s.form, "CDS_main")->fieldByName("JE").asFloat(), -100.0);
    // The same item with 80 replaces the first amount: the header goes from -100 to -80, where
    // adding would give -180.
    s.pickItem(QStringLiteral("02"), QStringLiteral("80"));
    EXPECT_EQ(s.lineCount(), 1);
    EXPECT_EQ(dataSet(s.form, "CDS_main")->fieldByName("JE").asFloat(), -80.0);
    // The customer is fixed while lines exist.
    s.client.dialogs().answer(kv::mrOk, u8("请先删除明细数据！"));
    clickEditButton(s.form, u"RZ12");
    EXPECT_EQ(s.client.dialogs().lastText(), u8("请先删除明细数据！"));
    clickCaption(s.form, u8("保存"));
    // The columns come back joined by colons; the last 0 is the bill not yet checked.
    EXPECT_EQ(s.server(QStringLiteral("select DM1, DM1MC, JE, Checked from OtherSubjectsFeeList where DJBH='OS00001'")),
              u8("A01:杭州代理商:-80:0"));
    EXPECT_EQ(s.server(QStringLiteral("select CIDM, CIMC, JE from OtherSubjectsFeeListMX where DJBH='OS00001'")),
              u8("02:广告费:-80"));
    // One click raises both dialogs in this order, so both answers are queued beforehand.
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据审核操作"));
    s.client.dialogs().answer(kv::mrOk, u8("恭喜，审核成功！"));
    clickCaption(s.form, u8("审核"));
    EXPECT_EQ(s.server(QStringLiteral("select Checked from OtherSubjectsFeeList where DJBH='OS00001'")),
              QStringLiteral("1"));
}

TEST(FeeBill, ABillNeedsLinesAndACustomerAndOnlyAgentsAndOwnShopsAreOffered)
{
    FeeSession s;
    clickCaption(s.form, u8("新增"));
    // The bill lacks a customer as well, so this message also shows that the lines are asked for
    // first.
    s.client.dialogs().answer(kv::mrOk, u8("明细不允许为空！"));
    clickCaption(s.form, u8("保存"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("明细不允许为空！"));
    s.client.dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* picker) {
        whenReady(
            picker, [picker] { return kv::widgetByName<kv::DataGrid>(picker, u"DBGridEh1")->rowCount() > 0; },
            [picker] {
                kv::DataGrid* grid = kv::widgetByName<kv::DataGrid>(picker, u"DBGridEh1");
                EXPECT_GE(rowOf(grid, QStringLiteral("CustomerID"), QStringLiteral("A01")), 0);
                // A negative row means the code is not in the list.
                EXPECT_LT(rowOf(grid, QStringLiteral("CustomerID"), QStringLiteral("WS01")), 0);
                picker->close();
            });
    });
    clickEditButton(s.form, u"RZ12");
    // Nothing ticked in the item picker.
    s.chooseCustomer(QStringLiteral("S01"));
    // The refused OK leaves the picker open, so it is cancelled here to let the click that opened
    // it return.
    s.client.dialogs().onModal(QStringLiteral("TfrmSelCI"), [&s](QWidget* picker) {
        s.client.dialogs().answer(kv::mrOk, u8("请选择科目！"));
        clickCaption(picker, u8("确定"));
        EXPECT_EQ(s.client.dialogs().lastText(), u8("请选择科目！"));
        clickCaption(picker, u8("取消"));
    });
    clickCaption(s.form, u8("选择费用科目"));
    EXPECT_EQ(s.lineCount(), 0);
}

TEST(FeeBill, ADeleteRightAfterTheDrawGivesTheNumberBack)
{
    FeeSession s;
    clickCaption(s.form, u8("新增"));
    s.chooseCustomer(QStringLiteral("A01"));
    s.pickItem(QStringLiteral("01"), QStringLiteral("50"));
    // Saving first puts rows in both tables, so the checks after the delete have something to
    // prove.
    clickCaption(s.form, u8("保存"));
    ASSERT_EQ(s.header("DJBH"), QStringLiteral("OS00001"));
    s.client.dialogs().answer(kv::mrYes, u8("当前单据将被删除"));
    clickCaption(s.form, u8("删除"));
    EXPECT_TRUE(s.server(QStringLiteral("select DJBH from OtherSubjectsFeeList where DJBH='OS00001'")).isEmpty());
    EXPECT_TRUE(s.server(QStringLiteral("select DJBH from OtherSubjectsFeeListMX where DJBH='OS00001'")).isEmpty());
    // The number is handed back in exactly one call, and the next new bill draws OS00001 again.
    EXPECT_EQ(sentTexts(s.client.server(), QStringLiteral("GetInNumber")).size(), 1);
    clickCaption(s.form, u8("新增"));
    EXPECT_EQ(s.header("DJBH"), QStringLiteral("OS00001"));
}

} // namespace
