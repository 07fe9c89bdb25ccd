/*
 * Moves goods between warehouses through the shop windows and checks that what one side loses the
 * other gains. Two tests follow a chain of request or application, notice and final bill, each
 * document executed into the next; the third makes a single shop move out of everything the shop
 * has in stock. Stock is read for both warehouses before the first entry and again after the last
 * step. The same movement is also looked up by document number, so a booking under the wrong
 * document shows up even if the totals agree.
 */
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"

#include "FlowSteps.h"

namespace {

using namespace flows;

class ShopSupplyFlow : public Flow {
protected:
    // Starts the session ahead of each test body, so the tests can read stock as their first step.
    void SetUp() override { start(); }
};

// A request of the shop S01 entered through its size matrix, saved, checked and executed by the usable quantities into
// a notice; the notice saved, checked and executed into a delivery; the delivery saved, sent and accepted: the stock
// window shows the goods gone from CK01 and arrived in the shop's CK02.
TEST_F(ShopSupplyFlow, RequestNoticeAndDeliveryMoveTheStockToTheShop)
{
    const Stock giverBefore = stockShown(QStringLiteral("CK01"));
    const Stock shopBefore = stockShown(QStringLiteral("CK02"));

    kv::Form* request = window("ShopSupplyModule", "PeihuoAPPList", "TPeihuoAPPList");
    press(request, "新增");
    pick(request, u"RZ12", "TCustomerSel", "CustomerID", QStringLiteral("S01"));
    // The purchase order leaves the last argument to its default; here the call has to name
    // TerminalInputProductDelta itself.
    enterLines(request, QStringLiteral("A26001"), {{QStringLiteral("01|M"), 2}, {QStringLiteral("02|L"), 1}},
               "TerminalInputProductDelta");
    press(request, "保存");
    const QString requestNumber = shownNumber(request);
    // The shop was picked as S01, but the number carries its warehouse CK02; the notice's number
    // does the same.
    ASSERT_TRUE(requestNumber.startsWith(u"PDCK02")) << requestNumber.toStdString();
    EXPECT_EQ(linesOf("PeihuoAPPListMX", requestNumber),
              (QStringList{QStringLiteral("A26001:01:M:2"), QStringLiteral("A26001:02:L:1")}));
    pressAndConfirm(request, "审核", "审核");
    EXPECT_EQ(db(QStringLiteral("select Checked from PeihuoAPPList where DJBH = '%1'").arg(requestNumber)), u"1");

    press(request, "执行");
    kv::Form* requestExecute = openWindow("PeiHuoOrderExecute");
    ASSERT_TRUE(requestExecute);
    // The usable quantities are fetched first, because 可用数 is the column chosen below to fill the
    // notice.
    press(requestExecute, "获取商品可用数");
    press(requestExecute, "全部");
    chooseItem(requestExecute, u"cxComboBox1", s("可用数"));
    press(requestExecute, "确定");
    kv::Form* notice = openWindow("PeihuoStoNotList");
    ASSERT_TRUE(notice);
    press(notice, "保存");
    const QString noticeNumber = shownNumber(notice);
    ASSERT_TRUE(noticeNumber.startsWith(u"PTCK02")) << noticeNumber.toStdString();
    EXPECT_EQ(db(QStringLiteral("select OrderID from PeihuoStoNotList where DJBH = '%1'").arg(noticeNumber)),
              requestNumber);
    // Although filled by usable quantity, the notice must carry the 2 and 1 that were requested,
    // not whatever else CK01 could supply.
    EXPECT_EQ(linesOf("PeihuoStoNotListMX", noticeNumber),
              (QStringList{QStringLiteral("A26001:01:M:2"), QStringLiteral("A26001:02:L:1")}));
    pressAndConfirm(notice, "审核", "审核");
    EXPECT_EQ(db(QStringLiteral("select Checked from PeihuoStoNotList where DJBH = '%1'").arg(noticeNumber)), u"1");

    press(notice, "执行");
    kv::Form* noticeExecute = openWindow("PeiHuoNoticeExecute");
    ASSERT_TRUE(noticeExecute);
    press(noticeExecute, "全部");
    chooseItem(noticeExecute, u"cxComboBox1", s("未配货执行数"));
    press(noticeExecute, "确定");
    // The window is called TerminalConsignment, while its bill is stored in PeihuoStoList and
    // PeihuoStoListMX, which the queries below read.
    kv::Form* delivery = openWindow("TerminalConsignment");
    ASSERT_TRUE(delivery);
    press(delivery, "保存");
    const QString deliveryNumber = shownNumber(delivery);
    ASSERT_TRUE(deliveryNumber.startsWith(u"PS")) << deliveryNumber.toStdString();
    EXPECT_EQ(linesOf("PeihuoStoListMX", deliveryNumber),
              (QStringList{QStringLiteral("A26001:01:M:2"), QStringLiteral("A26001:02:L:1")}));
    // Sending and accepting are separate steps with a flag each, Send and Acception, and the stock
    // is compared only after both.
    pressAndConfirm(delivery, "发出", "发出");
    EXPECT_EQ(db(QStringLiteral("select Send from PeihuoStoList where DJBH = '%1'").arg(deliveryNumber)), u"1");
    pressAndConfirm(delivery, "验收", "验收");
    EXPECT_EQ(db(QStringLiteral("select Acception from PeihuoStoList where DJBH = '%1'").arg(deliveryNumber)), u"1");

    // The two sides mirror each other: 2 of 01|M and 1 of 02|L leave CK01 as -2 and -1 and reach
    // CK02 as 2 and 1. One delivery number accounts for both.
    const Stock out{{QStringLiteral("A26001|01|M"), -2}, {QStringLiteral("A26001|02|L"), -1}};
    const Stock in{{QStringLiteral("A26001|01|M"), 2}, {QStringLiteral("A26001|02|L"), 1}};
    EXPECT_EQ(booked(deliveryNumber, QStringLiteral("CK01")), out);
    EXPECT_EQ(booked(deliveryNumber, QStringLiteral("CK02")), in);
    EXPECT_EQ(change(giverBefore, stockShown(QStringLiteral("CK01"))), out);
    EXPECT_EQ(change(shopBefore, stockShown(QStringLiteral("CK02"))), in);
}

// A return application of the shop S01 (whose CK02 holds five black S shirts) scanned, saved, checked
// and executed into a return notice; the notice saved, checked and executed into a return bill; the
// bill saved, sent and accepted: the stock window shows the goods gone from CK02 and back in CK01.
TEST_F(ShopSupplyFlow, ReturnApplicationNoticeAndReturnBillBringTheStockBack)
{
    const Stock shopBefore = stockShown(QStringLiteral("CK02"));
    const Stock takerBefore = stockShown(QStringLiteral("CK01"));

    kv::Form* application = window("ShopSupplyModule", "PeihuoRetAppList", "TPeihuoRetAppList");
    press(application, "新增");
    pick(application, u"RZ12", "TCustomerSel", "CustomerID", QStringLiteral("S01"));
    // Two scans of colour 01, size S, within the five that CK02 holds, must be gathered into one
    // line of 2.
    scan(application, {QStringLiteral("A2600101S"), QStringLiteral("A2600101S")});
    press(application, "保存");
    const QString applicationNumber = shownNumber(application);
    ASSERT_TRUE(applicationNumber.startsWith(u"PACK02")) << applicationNumber.toStdString();
    EXPECT_EQ(linesOf("PeihuoRetAppListMX", applicationNumber), QStringList{QStringLiteral("A26001:01:S:2")});
    pressAndConfirm(application, "审核", "审核");

    press(application, "执行");
    kv::Form* applicationExecute = openWindow("PeiHuoOrderExecute");
    ASSERT_TRUE(applicationExecute);
    press(applicationExecute, "全部");
    // The return side is executed by the quantity not yet notified, so no usable quantities need
    // fetching first as they do for a request.
    chooseItem(applicationExecute, u"cxComboBox1", s("未通知数"));
    press(applicationExecute, "确定");
    kv::Form* notice = openWindow("PeihuoRetNotList");
    ASSERT_TRUE(notice);
    press(notice, "保存");
    const QString noticeNumber = shownNumber(notice);
    ASSERT_TRUE(noticeNumber.startsWith(u"PNCK02")) << noticeNumber.toStdString();
    EXPECT_EQ(linesOf("PeihuoRetNotListMX", noticeNumber), QStringList{QStringLiteral("A26001:01:S:2")});
    pressAndConfirm(notice, "审核", "审核");

    press(notice, "执行");
    kv::Form* noticeExecute = openWindow("PeiHuoNoticeExecute");
    ASSERT_TRUE(noticeExecute);
    press(noticeExecute, "全部");
    chooseItem(noticeExecute, u"cxComboBox1", s("未配货执行数"));
    press(noticeExecute, "确定");
    kv::Form* bill = openWindow("PeihuoRetList");
    ASSERT_TRUE(bill);
    press(bill, "保存");
    const QString billNumber = shownNumber(bill);
    ASSERT_TRUE(billNumber.startsWith(u"PR")) << billNumber.toStdString();
    EXPECT_EQ(linesOf("PeihuoRetListMX", billNumber), QStringList{QStringLiteral("A26001:01:S:2")});
    pressAndConfirm(bill, "发出", "发出");
    pressAndConfirm(bill, "验收", "验收");
    // Both flags are read in one row, which db gives joined by a colon, so 1:1 means sent and
    // accepted.
    EXPECT_EQ(db(QStringLiteral("select Send, Acception from PeihuoRetList where DJBH = '%1'").arg(billNumber)),
              u"1:1");

    // The directions are the reverse of a delivery: the shop's CK02 gives and CK01 takes.
    const Stock out{{QStringLiteral("A26001|01|S"), -2}};
    const Stock in{{QStringLiteral("A26001|01|S"), 2}};
    EXPECT_EQ(booked(billNumber, QStringLiteral("CK02")), out);
    EXPECT_EQ(booked(billNumber, QStringLiteral("CK01")), in);
    EXPECT_EQ(change(shopBefore, stockShown(QStringLiteral("CK02"))), out);
    EXPECT_EQ(change(takerBefore, stockShown(QStringLiteral("CK01"))), in);
}

// A shop move from the shop S01 to the agent A01 generated from the shop's stock, saved, checked and
// executed: the stock window shows the shop's goods gone from its CK02 and arrived in the agent's CK03.
TEST_F(ShopSupplyFlow, AShopMoveTakesTheGivingShopsStockToTheReceivingParty)
{
    const Stock shopBefore = stockShown(QStringLiteral("CK02"));
    const Stock agentBefore = stockShown(QStringLiteral("CK03"));
    Stock held;
    // Keeps only the variants with stock above zero, as only those are expected as lines of the
    // move. A variant at 5 is kept; one at 0 or -1 is left out.
    for (auto it = shopBefore.begin(); it != shopBefore.end(); ++it)
        if (it.value() > 0)
            held[it.key()] = it.value();
    // With nothing held, an empty move would equal an empty expectation and the test would pass
    // without moving anything.
    ASSERT_FALSE(held.isEmpty());

    kv::Form* move = window("WarehouseModule", "ShopMove", "TShopMove");
    press(move, "新增");
    // RZ2 takes the receiving party and RZ3 the giving one; swapping them would turn the move
    // round.
    pick(move, u"RZ2", "TCustomerSel", "CustomerID", QStringLiteral("A01"));
    pick(move, u"RZ3", "TCustomerSel", "CustomerID", QStringLiteral("S01"));
    // Both answers are set up before the import is pressed: yes to the question whether to
    // continue with a move bill, then OK to the message that the lines were generated.
    session->dialogs().answer(kv::mrYes, s("的移店单，是否接续"));
    session->dialogs().answer(kv::mrOk, s("成功生成"));
    press(move, "导入移出方库存");
    press(move, "保存");
    const QString number = shownNumber(move);
    ASSERT_TRUE(number.startsWith(u"YD")) << number.toStdString();
    Stock lines;
    // Turns the saved lines into the form of a stock reading: A26001:01:S:5 becomes the key
    // A26001|01|S with 5. Adding rather than assigning sums a variant that is spread over several
    // lines.
    for (const QString& line : linesOf("ShopMoveListMX", number)) {
        const QStringList cells = line.split(u':');
        lines[cells.mid(0, 3).join(u'|')] += cells.value(3).toInt();
    }
    EXPECT_EQ(lines, held);
    pressAndConfirm(move, "审核", "审核");
    session->dialogs().answer(kv::mrOk, s("成功执行"));
    press(move, "执行");
    EXPECT_EQ(db(QStringLiteral("select Checked, Executed from ShopMoveList where DJBH = '%1'").arg(number)), u"1:1");

    // The shop gives up all it held, so each quantity is expected with its sign turned: 5 held
    // becomes -5 booked, and CK03 gains the same 5.
    Stock gone;
    for (auto it = held.begin(); it != held.end(); ++it)
        gone[it.key()] = -it.value();
    EXPECT_EQ(booked(number, QStringLiteral("CK02")), gone);
    EXPECT_EQ(booked(number, QStringLiteral("CK03")), held);
    EXPECT_EQ(change(shopBefore, stockShown(QStringLiteral("CK02"))), gone);
    EXPECT_EQ(change(agentBefore, stockShown(QStringLiteral("CK03"))), held);
}

} // namespace
