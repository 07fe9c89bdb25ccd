/*
 * Takes an order fair through two windows of one module, fair settings and order management, and
 * checks each stage in the database. Dialogs are scripted before the step that raises them, so the
 * order of those calls matters. The fair created first is deliberately not made the current one;
 * the order and the completion at the end belong to the fair the demo company already has.
 */
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"

#include "FlowSteps.h"

namespace {

using namespace flows;

class OrderFairFlow : public Flow {
protected:
    // A second call while the window is open returns that same window, so the test can come back
    // to it after working in the orders.
    kv::Form* settings() { return window("OrderFairModule", "OrderBaseInfoSet", "TOrderBaseInfoSet"); }
    kv::Form* orders() { return window("OrderFairModule", "frmMeetOrderManage", "TfrmMeetOrderManage"); }
};

// A fair made and checked; an order of the current fair made by clicks and typing: its business way
// and party picked, its lines typed into the size matrix, saved, checked and executed into the
// channel's request; then the current fair completed, which hands its other checked order over.
TEST_F(OrderFairFlow, AFairIsMadeAndAnOrderIsEnteredCheckedExecutedAndTheFairCompleted)
{
    start();
    kv::Form* fairs = settings();
    session->dialogs().onModal(QStringLiteral("InputQuery"), [](QWidget* box) {
        typeKeys(box, u"Edit1", QStringLiteral("Fair 2027"));
        press(box, "确定");
    });
    // No keeps the existing fair current; the later steps on OG260100001 depend on that.
    session->dialogs().answer(kv::mrNo, s("是否设为当前订货会"));
    press(fairs, "新增");
    press(fairs, "保存");
    pressAndConfirm(fairs, "审核", "当前正在进行单据审核操作");
    EXPECT_EQ(db(QStringLiteral("select Checked from OrderClass where LBMC='%1'").arg(QStringLiteral("Fair 2027"))),
              QStringLiteral("1"));

    kv::Form* form = orders();
    press(form, "新建");
    chooseItem(form, u"cbBusinessWay", s("正常配货"));
    // Pressing ">>>" raises both a confirmation and the party picker, so both are scripted before
    // it.
    session->dialogs().answer(kv::mrYes, s("是否继续?"));
    session->dialogs().onModal(QStringLiteral("frmSelectGLJXS"), [](QWidget* picker) {
        pickRow(picker, QStringLiteral("CustomerID"), QStringLiteral("A01"));
    });
    press(form, ">>>");
    session->dialogs().onModal(QStringLiteral("frmOrdersMeetSPCInput"), [](QWidget* matrix) {
        typeInCell(matrix, u"StringGrid1", QStringLiteral("01"), QStringLiteral("M"), QStringLiteral("6"));
        typeInCell(matrix, u"StringGrid1", QStringLiteral("02"), QStringLiteral("L"), QStringLiteral("4"));
        press(matrix, "确定");
    });
    typeKeys(form, u"edtProduct", QStringLiteral("A26001"));
    press(form, "新增");
    press(form, "保存");
    // Each filled matrix cell becomes one line: 6 in 01/M is saved as A26001:01:M:6. The fixed
    // number relies on start() giving a fresh demo company.
    EXPECT_EQ(linesOf("OrdersGoodListMX", QStringLiteral("DHA0100003")),
              (QStringList{QStringLiteral("A26001:01:M:6"), QStringLiteral("A26001:02:L:4")}));
    // The order's 审核 asks about sending the document out, unlike the fair's, so the expected text
    // differs.
    pressAndConfirm(form, "审核", "当前正在进行单据发出操作");
    pressAndConfirm(form, "执行", "是否继续以执行此单据?");
    EXPECT_EQ(linesOf("RoutePeihuoAppListMX", QStringLiteral("QDA0100003")),
              (QStringList{QStringLiteral("A26001:01:M:6"), QStringLiteral("A26001:02:L:4")}));
    // Execution creates the request unchecked.
    EXPECT_EQ(db(QStringLiteral("select Checked from RoutePeihuoAppList where DJBH='QDA0100003'")),
              QStringLiteral("0"));

    fairs = settings();
    // Selects the existing fair by its code, as the list now also holds Fair 2027.
    clickRow(fairs, u"DBGridEh1", QStringLiteral("LBDM"), QStringLiteral("OG260100001"));
    pressAndConfirm(fairs, "完成", "当前正在进行订货完成操作");
    // DHF0200001 is not the order entered above: completing the fair itself must have created the
    // document that refers to it.
    EXPECT_EQ(db(QStringLiteral("select DJGL from PeihuoAPPList where DJBH='PDF0200001'")),
              QStringLiteral("DHF0200001"));
    EXPECT_EQ(db(QStringLiteral("select NoticeEnd from OrderClass where LBDM='OG260100001'")), QStringLiteral("1"));
}

} // namespace
