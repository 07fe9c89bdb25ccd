/*
 * Takes one batch distribution order through to a delivery accepted by the shop, across windows of
 * two modules. Executing the order writes the shop's notice without opening it, so the test finds
 * the notice's number in the database and then selects it in the notice window. From there the
 * notice is executed into a delivery through a window of its own. Stock of both warehouses is read
 * before the order and after acceptance, and must differ by exactly the delivered lines.
 */
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"

#include "FlowSteps.h"

namespace {

using namespace flows;

class TransferFlow : public Flow {
protected:
    void SetUp() override { start(); }
    // An order's lines as "warehouse:product:colour:size:quantity", in their order.
    QStringList orderLines(const QString& number)
    {
        // Unlike the lines of the other documents, these start with the receiving warehouse, as it
        // is kept on each line of the order. Sorting by id keeps the list comparable item by item,
        // and the cast makes a quantity read as 2 with no decimals.
        return column(session->server(), QStringLiteral("select InStoreCode, ProductID, SpProperty1, SpProperty2, "
                                                        "cast(SL as int) from WholeMixNotListMX where DJBH = '%1' "
                                                        "order by id")
                                             .arg(number));
    }
};

// A batch distribution order of channel 01 from CK01 to the shop warehouse CK02 entered through its size matrix,
// saved, checked and executed into the shop's notice; the notice checked and executed into a delivery; the delivery
// saved, sent and accepted: the stock window shows the goods gone from CK01 and arrived in CK02.
TEST_F(TransferFlow, BatchOrderNoticeAndDeliveryMoveTheStockToTheShop)
{
    const Stock giverBefore = stockShown(QStringLiteral("CK01"));
    const Stock shopBefore = stockShown(QStringLiteral("CK02"));

    kv::Form* order = window("TransferModule", "FrmWholeMixNot", "TFrmWholeMixNot");
    press(order, "新增");
    pick(order, u"edtChannel", "TRouteSel", "QDDM", QStringLiteral("01"));
    pick(order, u"edtOutStore", "TStorageSel", "storageID", QStringLiteral("CK01"));
    // The handler is registered before 增加仓库 is pressed, because the press opens the picker and the
    // picker has to be answered while it is open.
    session->dialogs().onModal(QStringLiteral("TStorageSel"),
                               [](QWidget* dlg) { pickRow(dlg, QStringLiteral("storageID"), QStringLiteral("CK02")); });
    press(order, "增加仓库");
    typeKeys(order, u"edtProduct", QStringLiteral("A26001"));
    pressKeyIn(order, u"edtProduct");
    // Records that the matrix really opened. Without it, a dialog that never came would show only
    // later, as an order with missing lines.
    bool shown = false;
    session->dialogs().onModal(QStringLiteral("WM_RouteInputProductDelta"), [&shown](QWidget* dialog) {
        shown = true;
        // A cell is found by its colour and size, so this puts 2 at 01 and M, giving the line
        // CK02:A26001:01:M:2.
        typeInCell(dialog, u"StringGrid1", QStringLiteral("01"), QStringLiteral("M"), QStringLiteral("2"));
        typeInCell(dialog, u"StringGrid1", QStringLiteral("02"), QStringLiteral("L"), QStringLiteral("1"));
        clickCaption(dialog, QStringLiteral("确定"));
    });
    // The matrix opens on the key press in the quantity field, after the product has been entered,
    // so the handler above must be in place by now.
    pressKeyIn(order, u"edtSL");
    ASSERT_TRUE(shown);
    press(order, "保存F2");
    // This window shows its number in edtDJBH, so the field is named here instead of left to the
    // default.
    const QString orderNumber = shownNumber(order, u"edtDJBH");
    ASSERT_TRUE(orderNumber.startsWith(u"WM")) << orderNumber.toStdString();
    EXPECT_EQ(orderLines(orderNumber),
              (QStringList{QStringLiteral("CK02:A26001:01:M:2"), QStringLiteral("CK02:A26001:02:L:1")}));
    pressAndConfirm(order, "审核", "发出");
    EXPECT_EQ(db(QStringLiteral("select Checked from WholeMixNotList where DJBH = '%1'").arg(orderNumber)), u"1");
    press(order, "执行");
    EXPECT_EQ(db(QStringLiteral("select Executed from WholeMixNotList where DJBH = '%1'").arg(orderNumber)), u"1");
    // DJGL holds the number of the order the notice came from, and DM1 narrows the search to the
    // notice for CK02.
    const QString noticeNumber =
        db(QStringLiteral("select DJBH from PeihuoStoNotList where DJGL = '%1' and DM1 = 'CK02'").arg(orderNumber));
    ASSERT_TRUE(noticeNumber.startsWith(u"PTCK02")) << noticeNumber.toStdString();
    EXPECT_EQ(linesOf("PeihuoStoNotListMX", noticeNumber),
              (QStringList{QStringLiteral("A26001:01:M:2"), QStringLiteral("A26001:02:L:1")}));

    kv::Form* notice = window("ShopSupplyModule", "PeihuoStoNotList", "TPeihuoStoNotList");
    // Refreshed and clicked so that 审核 and 执行 act on this notice and not on another row of the
    // list.
    press(notice, "刷新");
    clickRow(notice, u"cxGrid2", QStringLiteral("DJBH"), noticeNumber);
    pressAndConfirm(notice, "审核", "审核");
    EXPECT_EQ(db(QStringLiteral("select Checked from PeihuoStoNotList where DJBH = '%1'").arg(noticeNumber)), u"1");
    press(notice, "执行");
    kv::Form* noticeExecute = openWindow("PeiHuoNoticeExecute");
    ASSERT_TRUE(noticeExecute);
    press(noticeExecute, "全部");
    chooseItem(noticeExecute, u"cxComboBox1", s("未配货执行数"));
    press(noticeExecute, "确定");
    kv::Form* delivery = openWindow("TerminalConsignment");
    ASSERT_TRUE(delivery);
    press(delivery, "保存");
    const QString deliveryNumber = shownNumber(delivery);
    ASSERT_TRUE(deliveryNumber.startsWith(u"PS")) << deliveryNumber.toStdString();
    pressAndConfirm(delivery, "发出", "发出");
    pressAndConfirm(delivery, "验收", "验收");
    EXPECT_EQ(db(QStringLiteral("select Send, Acception from PeihuoStoList where DJBH = '%1'").arg(deliveryNumber)),
              u"1:1");

    const Stock out{{QStringLiteral("A26001|01|M"), -2}, {QStringLiteral("A26001|02|L"), -1}};
    const Stock in{{QStringLiteral("A26001|01|M"), 2}, {QStringLiteral("A26001|02|L"), 1}};
    // The delivery must book both sides under its own number: -2 and -1 in CK01, 2 and 1 in CK02.
    EXPECT_EQ(booked(deliveryNumber, QStringLiteral("CK01")), out);
    EXPECT_EQ(booked(deliveryNumber, QStringLiteral("CK02")), in);
    EXPECT_EQ(change(giverBefore, stockShown(QStringLiteral("CK01"))), out);
    EXPECT_EQ(change(shopBefore, stockShown(QStringLiteral("CK02"))), in);
}

} // namespace
