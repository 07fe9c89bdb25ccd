/*
 * Walks the purchase windows by clicks, once from an order to a receipt and once from a return
 * application to a return, and checks the documents in the database along the way. Each document
 * is made from the one before it: once checked, 执行 opens a window where all lines and one quantity
 * column are chosen, and confirming that opens the next document ready to be saved. The number
 * read after each save ties the steps together, as the queries and the booking lookup take it.
 * Both tests end by comparing the stock window with a reading taken at the start.
 */
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"

#include "FlowSteps.h"

namespace {

using namespace flows;

// Adds nothing to Flow, not even a SetUp, so each test has to call start() itself before it reads
// stock or opens a window.
class PurchaseFlow : public Flow {};

// An order of G01 into CK01 entered through its size matrix, saved, checked and executed into a receipt notice; the
// notice saved, checked and executed into a receipt; the receipt saved and accepted: the stock window shows what the
// receipt booked into CK01.
TEST_F(PurchaseFlow, OrderNoticeReceiptAndTheStockReceived)
{
    start();
    // Read before any document is entered, so the comparison at the end measures only this test's
    // goods, whatever CK01 held to begin with.
    const Stock before = stockShown(QStringLiteral("CK01"));

    kv::Form* order = window("PurchaseModule", "StockOrderForm", "TStockOrderForm");
    press(order, "新增");
    pick(order, u"RZ12", "TSupplierSel", "SupplierID", QStringLiteral("G01"));
    pick(order, u"RZ13", "TStorageSel", "storageID", QStringLiteral("CK01"));
    // The matrix keys are colour|size: 2 typed at 01|M becomes the order line A26001:01:M:2, and
    // later the stock entry A26001|01|M with 2.
    enterLines(order, QStringLiteral("A26001"), {{QStringLiteral("01|M"), 2}, {QStringLiteral("02|L"), 1}});
    press(order, "保存");
    const QString orderNumber = shownNumber(order);
    // An assertion rather than an expectation, because the number goes into the queries below and
    // a wrong one would make them all fail without telling why.
    ASSERT_TRUE(orderNumber.startsWith(u"CDG01")) << orderNumber.toStdString();
    EXPECT_EQ(linesOf("PurchaseOrderMX", orderNumber),
              (QStringList{QStringLiteral("A26001:01:M:2"), QStringLiteral("A26001:02:L:1")}));
    pressAndConfirm(order, "审核", "审核");
    EXPECT_EQ(db(QStringLiteral("select Checked from PurchaseOrder where DJBH = '%1'").arg(orderNumber)), u"1");

    press(order, "执行");
    kv::Form* orderExecute = openWindow("OrderExecute");
    ASSERT_TRUE(orderExecute);
    press(orderExecute, "全部");
    // Nothing of a fresh order has been notified yet, so this column stands for the full 2 and 1.
    chooseItem(orderExecute, u"cxComboBox1", s("未通知数"));
    press(orderExecute, "确定");
    kv::Form* notice = openWindow("PurchaseStoNotList");
    ASSERT_TRUE(notice);
    press(notice, "保存");
    const QString noticeNumber = shownNumber(notice);
    ASSERT_TRUE(noticeNumber.startsWith(u"CTG01")) << noticeNumber.toStdString();
    EXPECT_EQ(db(QStringLiteral("select OrderID from PurchaseStoNotList where DJBH = '%1'").arg(noticeNumber)),
              orderNumber);
    pressAndConfirm(notice, "审核", "审核");
    EXPECT_EQ(db(QStringLiteral("select Checked from PurchaseStoNotList where DJBH = '%1'").arg(noticeNumber)), u"1");

    press(notice, "执行");
    kv::Form* noticeExecute = openWindow("NoticeExecute");
    ASSERT_TRUE(noticeExecute);
    press(noticeExecute, "全部");
    chooseItem(noticeExecute, u"cxComboBox1", s("未执行数"));
    press(noticeExecute, "确定");
    kv::Form* receipt = openWindow("PurchaseOrder");
    ASSERT_TRUE(receipt);
    press(receipt, "保存");
    const QString receiptNumber = shownNumber(receipt);
    ASSERT_TRUE(receiptNumber.startsWith(u"CSG01")) << receiptNumber.toStdString();
    // The answer is set up before the press, since the question comes up while 验收 is being
    // handled.
    answerDate();
    press(receipt, "验收");
    EXPECT_EQ(db(QStringLiteral("select Acception from PurchaseStoList where DJBH = '%1'").arg(receiptNumber)), u"1");

    const Stock received{{QStringLiteral("A26001|01|M"), 2}, {QStringLiteral("A26001|02|L"), 1}};
    // Two views of the same movement: what this receipt's number booked into CK01, and what the
    // stock window gained since the start.
    EXPECT_EQ(booked(receiptNumber, QStringLiteral("CK01")), received);
    EXPECT_EQ(change(before, stockShown(QStringLiteral("CK01"))), received);
}

// A return application to G01 out of CK01 scanned, saved, checked and executed into a return notice;
// the notice saved, checked and executed into a return; the return saved and sent: the stock window
// shows what the return took out of CK01.
TEST_F(PurchaseFlow, ReturnApplicationNoticeAndReturnTakeTheStockBackToTheSupplier)
{
    start();
    const Stock before = stockShown(QStringLiteral("CK01"));

    kv::Form* application = window("PurchaseModule", "PurchaseRetAppList", "TPurchaseRetAppList");
    press(application, "新增");
    pick(application, u"RZ12", "TSupplierSel", "SupplierID", QStringLiteral("G01"));
    pick(application, u"RZ13", "TStorageSel", "storageID", QStringLiteral("CK01"));
    // The code reads as product A26001, colour 02, size L. Scanned twice, it must end as one line
    // of 2, not two lines of 1.
    scan(application, {QStringLiteral("A2600102L"), QStringLiteral("A2600102L")});
    press(application, "保存");
    const QString applicationNumber = shownNumber(application);
    ASSERT_TRUE(applicationNumber.startsWith(u"CA")) << applicationNumber.toStdString();
    EXPECT_EQ(linesOf("PurchaseRetAppListMX", applicationNumber), QStringList{QStringLiteral("A26001:02:L:2")});
    pressAndConfirm(application, "审核", "审核");

    press(application, "执行");
    kv::Form* applicationExecute = openWindow("OrderExecute");
    ASSERT_TRUE(applicationExecute);
    press(applicationExecute, "全部");
    chooseItem(applicationExecute, u"cxComboBox1", s("未通知数"));
    press(applicationExecute, "确定");
    kv::Form* notice = openWindow("PurchaseRetNotList");
    ASSERT_TRUE(notice);
    press(notice, "保存");
    const QString noticeNumber = shownNumber(notice);
    ASSERT_TRUE(noticeNumber.startsWith(u"CN")) << noticeNumber.toStdString();
    EXPECT_EQ(linesOf("PurchaseRetNotListMX", noticeNumber), QStringList{QStringLiteral("A26001:02:L:2")});
    pressAndConfirm(notice, "审核", "审核");

    press(notice, "执行");
    kv::Form* noticeExecute = openWindow("NoticeExecute");
    ASSERT_TRUE(noticeExecute);
    press(noticeExecute, "全部");
    chooseItem(noticeExecute, u"cxComboBox1", s("未执行数"));
    press(noticeExecute, "确定");
    kv::Form* goodsReturn = openWindow("PurchaseMove");
    ASSERT_TRUE(goodsReturn);
    press(goodsReturn, "保存");
    const QString returnNumber = shownNumber(goodsReturn);
    ASSERT_TRUE(returnNumber.startsWith(u"CR")) << returnNumber.toStdString();
    answerDate();
    // Sending alone completes the return: no 验收 follows, and the goods must already have left
    // CK01.
    pressAndConfirm(goodsReturn, "发出", "发出操作");
    EXPECT_EQ(db(QStringLiteral("select Send from PurchaseRetList where DJBH = '%1'").arg(returnNumber)), u"1");

    // Quantities are signed from the warehouse's side, so two pieces sent back count as -2.
    const Stock returned{{QStringLiteral("A26001|02|L"), -2}};
    EXPECT_EQ(booked(returnNumber, QStringLiteral("CK01")), returned);
    EXPECT_EQ(change(before, stockShown(QStringLiteral("CK01"))), returned);
}

} // namespace
