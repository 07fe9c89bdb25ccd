/*
 * Takes goods through two chains of channel documents, one towards the agent and one back. Each
 * document is saved before its number is read, and executing it brings up the next one, so a step
 * depends on the window the previous step left open. The lines are compared after each save to
 * show that quantities survive the hand-over. At the end the last document's bookings and the
 * difference between two stock readings must both match the same expected map.
 */
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"

#include "FlowSteps.h"

namespace {

using namespace flows;

class ChannelFlow : public Flow {
protected:
    void SetUp() override { start(); }
};

// A request of the agent A01 from CK01 entered through its size matrix, saved, checked and executed by the usable
// quantities into a notice; the notice saved, checked, re-checked and executed into a delivery; the delivery saved,
// sent and accepted: the stock window shows the goods gone from CK01 and arrived in the agent's CK03.
TEST_F(ChannelFlow, RequestNoticeAndDeliveryMoveTheStockToTheAgent)
{
    // Read before the first document is made, so stock already lying in either warehouse cancels
    // out in the comparison at the end.
    const Stock giverBefore = stockShown(QStringLiteral("CK01"));
    const Stock agentBefore = stockShown(QStringLiteral("CK03"));

    kv::Form* request = window("ChannelModule", "RoutePeihuoAppList", "TRoutePeihuoAppList");
    press(request, "新增");
    pick(request, u"RZ11", "TRouteSel", "QDDM", QStringLiteral("0102"));
    pick(request, u"RZ12", "TCustomerSel", "CustomerID", QStringLiteral("A01"));
    pick(request, u"RZ13", "TStorageSel", "storageID", QStringLiteral("CK01"));
    // These keys hold colour and size only, because the product is passed separately. The stock
    // maps at the end use product, colour and size instead.
    enterLines(request, QStringLiteral("A26001"), {{QStringLiteral("01|M"), 2}, {QStringLiteral("02|L"), 1}},
               "RouteInputProductDelta");
    press(request, "保存");
    const QString requestNumber = shownNumber(request);
    ASSERT_TRUE(requestNumber.startsWith(u"QDA01")) << requestNumber.toStdString();
    // linesOf() sorts by line number, so this compares the order of the lines as well as their
    // content.
    EXPECT_EQ(linesOf("RoutePeihuoAppListMX", requestNumber),
              (QStringList{QStringLiteral("A26001:01:M:2"), QStringLiteral("A26001:02:L:1")}));
    pressAndConfirm(request, "审核", "审核");
    EXPECT_EQ(db(QStringLiteral("select Checked from RoutePeihuoAppList where DJBH = '%1'").arg(requestNumber)), u"1");

    press(request, "执行");
    // openWindow() only looks for a visible window and returns null if there is none. The
    // assertion is needed because the steps that follow work on the pointer.
    kv::Form* requestExecute = openWindow("RouteOrderExecute");
    ASSERT_TRUE(requestExecute);
    press(requestExecute, "获取商品可用数");
    press(requestExecute, "全部");
    // The quantity basis has to be chosen before confirming. The notice lines checked below, 2 and
    // 1, show that the full request was carried over.
    chooseItem(requestExecute, u"cxComboBox1", s("可用数"));
    press(requestExecute, "确定");
    kv::Form* notice = openWindow("RoutePeihuoNotList");
    ASSERT_TRUE(notice);
    press(notice, "保存");
    const QString noticeNumber = shownNumber(notice);
    ASSERT_TRUE(noticeNumber.startsWith(u"QTCK03")) << noticeNumber.toStdString();
    // Ties the notice to the request it came from, which matching lines alone would not prove.
    EXPECT_EQ(db(QStringLiteral("select OrderID from RoutePeihuoNotList where DJBH = '%1'").arg(noticeNumber)),
              requestNumber);
    EXPECT_EQ(linesOf("RoutePeihuoNotListMX", noticeNumber),
              (QStringList{QStringLiteral("A26001:01:M:2"), QStringLiteral("A26001:02:L:1")}));
    pressAndConfirm(notice, "审核", "审核");
    pressAndConfirm(notice, "复审", "复审");
    // Two columns are read in one query and arrive joined, so 1:1 means that both the check and
    // the re-check were recorded.
    EXPECT_EQ(db(QStringLiteral("select Checked, Spare1 from RoutePeihuoNotList where DJBH = '%1'").arg(noticeNumber)),
              u"1:1");

    // Here the execute step is a modal dialog, unlike the request's execute window above. It must
    // be handled by a callback registered beforehand, because the press does not get past the
    // dialog until it is closed.
    session->dialogs().onModal(QStringLiteral("TRouteNoticeExecute"), [](QWidget* dialog) {
        press(dialog, "全部");
        chooseItem(dialog, u"cxComboBox1", s("未执行数"));
        press(dialog, "确定");
    });
    press(notice, "执行");
    kv::Form* delivery = openWindow("RouteConsignment");
    ASSERT_TRUE(delivery);
    press(delivery, "保存");
    const QString deliveryNumber = shownNumber(delivery);
    ASSERT_TRUE(deliveryNumber.startsWith(u"QS")) << deliveryNumber.toStdString();
    EXPECT_EQ(linesOf("RoutePeihuoListMX", deliveryNumber),
              (QStringList{QStringLiteral("A26001:01:M:2"), QStringLiteral("A26001:02:L:1")}));
    // Sending and accepting are confirmed one after the other, and each flag is read back right
    // after its own step so that a failure points to the step that caused it.
    pressAndConfirm(delivery, "发出", "发出");
    EXPECT_EQ(db(QStringLiteral("select Send from RoutePeihuoList where DJBH = '%1'").arg(deliveryNumber)), u"1");
    pressAndConfirm(delivery, "验收", "验收");
    EXPECT_EQ(db(QStringLiteral("select Acception from RoutePeihuoList where DJBH = '%1'").arg(deliveryNumber)), u"1");

    // The two maps mirror each other: 2 of 01/M and 1 of 02/L leave one warehouse and arrive in
    // the other.
    const Stock out{{QStringLiteral("A26001|01|M"), -2}, {QStringLiteral("A26001|02|L"), -1}};
    const Stock in{{QStringLiteral("A26001|01|M"), 2}, {QStringLiteral("A26001|02|L"), 1}};
    // Bookings are looked up under the delivery's number, the last document of the chain.
    EXPECT_EQ(booked(deliveryNumber, QStringLiteral("CK01")), out);
    EXPECT_EQ(booked(deliveryNumber, QStringLiteral("CK03")), in);
    // stockShown() runs the statistics again for the second reading, and change() leaves out
    // unchanged entries, so an unexpected movement elsewhere also breaks the equality.
    EXPECT_EQ(change(giverBefore, stockShown(QStringLiteral("CK01"))), out);
    EXPECT_EQ(change(agentBefore, stockShown(QStringLiteral("CK03"))), in);
}

// A return application of the agent A01 (whose CK03 holds four black S shirts) into CK01 scanned, saved, checked and
// executed into a return notice; the notice saved, checked and executed into a return; the return saved, sent and
// accepted: the stock window shows the goods gone from CK03 and back in CK01.
TEST_F(ChannelFlow, ReturnApplicationNoticeAndReturnBringTheStockBack)
{
    const Stock agentBefore = stockShown(QStringLiteral("CK03"));
    const Stock takerBefore = stockShown(QStringLiteral("CK01"));

    kv::Form* application = window("ChannelModule", "RoutePeihuoRetAppList", "TRoutePeihuoRetAppList");
    press(application, "新增");
    pick(application, u"RZ11", "TRouteSel", "QDDM", QStringLiteral("0102"));
    pick(application, u"RZ12", "TCustomerSel", "CustomerID", QStringLiteral("A01"));
    pick(application, u"RZ13", "TStorageSel", "storageID", QStringLiteral("CK01"));
    // Each scan adds one piece. The same code scanned twice gives one line with quantity 2, as the
    // check after saving expects, and not two lines.
    scan(application, {QStringLiteral("A2600101S"), QStringLiteral("A2600101S")});
    press(application, "保存");
    const QString applicationNumber = shownNumber(application);
    ASSERT_TRUE(applicationNumber.startsWith(u"QA")) << applicationNumber.toStdString();
    EXPECT_EQ(linesOf("RoutePeihuoRetAppListMX", applicationNumber), QStringList{QStringLiteral("A26001:01:S:2")});
    pressAndConfirm(application, "审核", "审核");

    press(application, "执行");
    kv::Form* applicationExecute = openWindow("RouteOrderExecute");
    ASSERT_TRUE(applicationExecute);
    press(applicationExecute, "全部");
    // The basis differs from the request flow: the application is executed by its quantity not yet
    // notified.
    chooseItem(applicationExecute, u"cxComboBox1", s("未通知数"));
    press(applicationExecute, "确定");
    kv::Form* notice = openWindow("RoutePeihuoRetNotList");
    ASSERT_TRUE(notice);
    press(notice, "保存");
    const QString noticeNumber = shownNumber(notice);
    ASSERT_TRUE(noticeNumber.startsWith(u"QN")) << noticeNumber.toStdString();
    EXPECT_EQ(linesOf("RoutePeihuoRetNotListMX", noticeNumber), QStringList{QStringLiteral("A26001:01:S:2")});
    pressAndConfirm(notice, "审核", "审核");

    press(notice, "执行");
    // In this direction the notice is executed in a window found by name, where the delivery flow
    // above handles a modal dialog. The steps therefore run after the press and not in a callback.
    kv::Form* noticeExecute = openWindow("RouteNoticeExecute");
    ASSERT_TRUE(noticeExecute);
    press(noticeExecute, "全部");
    chooseItem(noticeExecute, u"cxComboBox1", s("未执行数"));
    press(noticeExecute, "确定");
    // The return window is opened by confirming the execute window, so it can be looked up only
    // after that press.
    kv::Form* goodsReturn = openWindow("RouteRetList");
    ASSERT_TRUE(goodsReturn);
    press(goodsReturn, "保存");
    const QString returnNumber = shownNumber(goodsReturn);
    ASSERT_TRUE(returnNumber.startsWith(u"QR")) << returnNumber.toStdString();
    EXPECT_EQ(linesOf("RoutePeihuoRetListMX", returnNumber), QStringList{QStringLiteral("A26001:01:S:2")});
    pressAndConfirm(goodsReturn, "发出", "发出");
    pressAndConfirm(goodsReturn, "验收", "验收");
    // Both flags are read together once the two confirmations are done, so 1:1 stands for sent and
    // accepted.
    EXPECT_EQ(db(QStringLiteral("select Send, Acception from RoutePeihuoRetList where DJBH = '%1'").arg(returnNumber)),
              u"1:1");

    // The signs are the reverse of a delivery: the agent's warehouse loses the 2 pieces and CK01
    // gains them.
    const Stock out{{QStringLiteral("A26001|01|S"), -2}};
    const Stock in{{QStringLiteral("A26001|01|S"), 2}};
    EXPECT_EQ(booked(returnNumber, QStringLiteral("CK03")), out);
    EXPECT_EQ(booked(returnNumber, QStringLiteral("CK01")), in);
    EXPECT_EQ(change(agentBefore, stockShown(QStringLiteral("CK03"))), out);
    EXPECT_EQ(change(takerBefore, stockShown(QStringLiteral("CK01"))), in);
}

} // namespace
