#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/widgets/DataGrid.h"

#include "FlowSteps.h"
#include "SettlementForm.h"

namespace {

using namespace flows;

class SettlementFlow : public Flow {
protected:
    kv::Form* sales() { return window("SettlementModule", "OperationBalance", "TOperationBalance"); }
    // The picker of the party's open documents: searched, the document ticked by a double click, OK;
    // what it listed as open for that document.
    QString pickDocument(kv::Form* form, const QString& document)
    {
        auto open = std::make_shared<QString>();
        session->dialogs().onModal(QStringLiteral("TfrmSelDetail"), [document, open](QWidget* picker) {
            press(picker, "检索");
            kv::DataGrid* grid = kv::widgetByName<kv::DataGrid>(picker, u"grd1");
            const int row = rowOf(grid, QStringLiteral("DJBH"), document);
            ASSERT_GE(row, 0);
            *open = grid->cellText(row, grid->columnOfField(QStringLiteral("WEXEJE"))).trimmed();
            doubleClickRow(picker, u"grd1", QStringLiteral("DJBH"), document);
            press(picker, "确定");
        });
        press(form, "选择单据明细");
        return *open;
    }
};

// A sales settlement bill made by clicks and typing: the agent picked, a delivery picked with its
// open amount, the amount settled typed with the receivable, saved, checked and settled; a new bill
// for the agent then finds the delivery's open amount reduced.
TEST_F(SettlementFlow, ADeliveryIsSettledInPartAndItsOpenAmountShrinks)
{
    start();
    kv::Form* form = sales();
    press(form, "新增");
    pick(form, u"RZ12", "TCustomerSel", "CustomerID", QStringLiteral("A01"));
    EXPECT_EQ(pickDocument(form, QStringLiteral("QSJS00001")), QStringLiteral("1000"));
    typeInGrid(kv::widgetByName<kv::DataGrid>(form, u"DBGridEh2"), 0, QStringLiteral("EXEJE"), QStringLiteral("250"));
    typeKeys(form, u"edtSHOULDAMT", QStringLiteral("250"));
    pressKeyIn(form, u"edtSHOULDAMT", Qt::Key_Tab);
    press(form, "保存");
    const QString bill = shownNumber(form);
    EXPECT_EQ(bill, QStringLiteral("JS00005"));
    pressAndConfirm(form, "审核", "当前正在进行单据审核操作");
    session->dialogs().answer(kv::mrOk, s("恭喜，操作成功！"));
    press(form, "结算");
    EXPECT_EQ(db(QStringLiteral("select JiZhang from YewuJiesuanList where DJBH='JS00005'")), QStringLiteral("1"));

    press(form, "新增");
    pick(form, u"RZ12", "TCustomerSel", "CustomerID", QStringLiteral("A01"));
    EXPECT_EQ(pickDocument(form, QStringLiteral("QSJS00001")), QStringLiteral("750"));
}

// A channel delivery's difference settled by clicks: the difference picked in its list, its open
// lines all chosen in the execution window by "调整发出方", the red-offset bill saved and checked; the
// sending warehouse's stock takes the difference back and the difference reads executed.
TEST_F(SettlementFlow, ADeliveryDifferenceIsBookedBackToTheSender)
{
    start();
    const Stock before = stockShown(QStringLiteral("CK01"));
    kv::Form* differences = window("SettlementModule", "RoutePeihuoDiffFrm", "TRoutePeihuoDiffFrm");
    clickRow(differences, u"DBGridEh1", QStringLiteral("DJBH"), QStringLiteral("CYQSCY00001"));
    press(differences, "执行");
    kv::Form* execute = openWindow("RouteDiffExecute");
    ASSERT_NE(execute, nullptr);
    QTest::mouseClick(kv::widgetByName<QCheckBox>(execute, u"cxCheckBox1"), Qt::LeftButton);
    press(execute, "确定");
    kv::Form* bill = openWindow("RoutepeihuoAdjustmentFrm");
    ASSERT_NE(bill, nullptr);
    press(bill, "保存");
    const QString number = shownNumber(bill);
    EXPECT_TRUE(number.startsWith(QStringLiteral("QCCK03"))) << number.toStdString();
    pressAndConfirm(bill, "审核", "当前正在进行单据审核操作");
    EXPECT_EQ(db(QStringLiteral("select Checked from FinAdjustmentList where DJBH='%1'").arg(number)),
              QStringLiteral("1"));
    EXPECT_EQ(db(QStringLiteral("select Executed from RoutePeihuoDiffList where DJBH='CYQSCY00001'")),
              QStringLiteral("1"));
    EXPECT_EQ(change(before, stockShown(QStringLiteral("CK01"))),
              (Stock{{QStringLiteral("CY2601|01|M"), 2}, {QStringLiteral("CY2601|02|L"), -1}}));
}

} // namespace
