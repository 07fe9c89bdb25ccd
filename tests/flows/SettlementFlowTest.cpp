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

} // namespace
