#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"

#include "FlowSteps.h"

namespace {

using namespace flows;

class ProductionFlow : public Flow {};

// A receipt notice made from the plan SC001 in the plan window (all its open lines), its warehouse
// picked, saved, checked and finished; the plan's lines are noticed in full; a notice books nothing,
// so the stock window shows CK01 as before.
TEST_F(ProductionFlow, NoticeFromThePlanCheckedAndFinishedBooksNothing)
{
    start();
    const Stock before = stockShown(QStringLiteral("CK01"));

    kv::Form* notice = window("ProductionInModule", "ProductInNotList", "TProductInNotList");
    session->dialogs().onModal(QStringLiteral("FrmExe"), [](QWidget* plans) {
        press(plans, "全部");
        press(plans, "确定");
    });
    press(notice, "新增");
    pick(notice, u"RZ13", "TStorageSel", "storageID", QStringLiteral("CK01"));
    press(notice, "保存");
    const QString number = shownNumber(notice);
    ASSERT_TRUE(number.startsWith(u"PM")) << number.toStdString();
    EXPECT_EQ(linesOf("P_ProduceStorNotListMX", number),
              (QStringList{QStringLiteral("A26001:01:M:7"), QStringLiteral("A26001:01:L:15"),
                           QStringLiteral("A26001:02:M:10"), QStringLiteral("A26001:01:M:2"),
                           QStringLiteral("B26001:02:L:12")}));
    EXPECT_EQ(db(QStringLiteral("select DJGL, DM1, DM2 from P_ProduceStorNotList where DJBH = '%1'").arg(number)),
              QStringLiteral("SC001:JG01:CK01"));
    EXPECT_EQ(db(QStringLiteral("select sum(SL1 - SL3) from M_producePlanMX where DJBH = 'SC001'")), u"0");

    pressAndConfirm(notice, "审核", "审核");
    EXPECT_EQ(db(QStringLiteral("select Checked from P_ProduceStorNotList where DJBH = '%1'").arg(number)), u"1");
    pressAndConfirm(notice, "完成", "完成");
    EXPECT_EQ(db(QStringLiteral("select NoticeEnd from P_ProduceStorNotList where DJBH = '%1'").arg(number)), u"1");

    EXPECT_TRUE(booked(number, QStringLiteral("CK01")).isEmpty());
    EXPECT_EQ(change(before, stockShown(QStringLiteral("CK01"))), Stock{});
}

// A receipt notice made from the plan SC002, saved, checked and executed into a production receipt
// (all its open lines); the receipt saved and accepted: the notice is received in full and the stock
// window shows what the receipt brought into CK01.
TEST_F(ProductionFlow, NoticeExecutedIntoAnAcceptedReceiptBooksIntoTheWarehouse)
{
    start();
    const Stock before = stockShown(QStringLiteral("CK01"));

    kv::Form* notice = window("ProductionInModule", "ProductInNotList", "TProductInNotList");
    session->dialogs().onModal(QStringLiteral("FrmExe"), [](QWidget* plans) {
        kv::DataSet* bills = dataSet(plans, "cds_Bill");
        bills->locate(QStringLiteral("djbh"), QStringLiteral("SC002"));
        QCoreApplication::processEvents();
        press(plans, "全部");
        press(plans, "确定");
    });
    press(notice, "新增");
    pick(notice, u"RZ13", "TStorageSel", "storageID", QStringLiteral("CK01"));
    press(notice, "保存");
    const QString number = shownNumber(notice);
    ASSERT_TRUE(number.startsWith(u"PM")) << number.toStdString();
    pressAndConfirm(notice, "审核", "审核");

    press(notice, "执行");
    kv::Form* noticeExecute = openWindow("NoticeExecute");
    ASSERT_TRUE(noticeExecute);
    press(noticeExecute, "全部");
    chooseItem(noticeExecute, u"cxComboBox1", s("未执行数"));
    press(noticeExecute, "确定");
    kv::Form* receipt = openWindow("P_ProduceInStorage");
    ASSERT_TRUE(receipt);
    press(receipt, "保存");
    const QString receiptNumber = shownNumber(receipt);
    ASSERT_TRUE(receiptNumber.startsWith(u"PE")) << receiptNumber.toStdString();
    EXPECT_EQ(db(QStringLiteral("select NoticeID from P_ProduceInStorage where DJBH = '%1'").arg(receiptNumber)),
              number);
    EXPECT_EQ(db(QStringLiteral("select Executed from P_ProduceStorNotList where DJBH = '%1'").arg(number)), u"1");
    answerDate();
    press(receipt, "验收");
    EXPECT_EQ(db(QStringLiteral("select Acception from P_ProduceInStorage where DJBH = '%1'").arg(receiptNumber)),
              u"1");

    const Stock received{{QStringLiteral("C26001|03|41"), 8}};
    EXPECT_EQ(booked(receiptNumber, QStringLiteral("CK01")), received);
    EXPECT_EQ(change(before, stockShown(QStringLiteral("CK01"))), received);
}

// A return notice made from the accepted receipt PE90091 (all its open lines), saved, checked and
// executed into a production return (its open line); the return saved and sent: the notice is
// returned in full and the stock window shows what the return took out of CK993.
TEST_F(ProductionFlow, ReturnNoticeExecutedIntoASentReturnBooksOutOfTheWarehouse)
{
    start();
    const Stock before = stockShown(QStringLiteral("CK993"));

    kv::Form* notice = window("ProductionInModule", "ProduceRetNotList", "TProduceRetNotList");
    session->dialogs().onModal(QStringLiteral("FrmExeIn"), [](QWidget* receipts) {
        kv::DataSet* bills = dataSet(receipts, "cds_Bill");
        bills->locate(QStringLiteral("djbh"), QStringLiteral("PE90091"));
        QCoreApplication::processEvents();
        press(receipts, "全部");
        press(receipts, "确定");
    });
    press(notice, "新增");
    press(notice, "保存");
    const QString number = shownNumber(notice);
    ASSERT_TRUE(number.startsWith(u"PB")) << number.toStdString();
    EXPECT_EQ(linesOf("P_ProduceRetNotListMX", number),
              (QStringList{QStringLiteral("A26002:01:S:5"), QStringLiteral("B26001:02:M:6")}));
    EXPECT_EQ(db(QStringLiteral("select sum(SL - SL3) from P_ProduceInStorageMX where DJBH = 'PE90091'")), u"0");
    pressAndConfirm(notice, "审核", "审核");

    press(notice, "执行");
    kv::Form* noticeExecute = openWindow("NoticeExecute");
    ASSERT_TRUE(noticeExecute);
    press(noticeExecute, "全部");
    chooseItem(noticeExecute, u"cxComboBox1", s("未执行数"));
    press(noticeExecute, "确定");
    kv::Form* returns = openWindow("ProduceRetList");
    ASSERT_TRUE(returns);
    press(returns, "保存");
    const QString returnNumber = shownNumber(returns);
    ASSERT_TRUE(returnNumber.startsWith(u"PO")) << returnNumber.toStdString();
    EXPECT_EQ(db(QStringLiteral("select NoticeID from P_ProduceRetList where DJBH = '%1'").arg(returnNumber)), number);
    EXPECT_EQ(db(QStringLiteral("select Executed from P_ProduceRetNotList where DJBH = '%1'").arg(number)), u"1");
    answerDate();
    press(returns, "发出");
    EXPECT_EQ(db(QStringLiteral("select Send from P_ProduceRetList where DJBH = '%1'").arg(returnNumber)), u"1");

    const Stock sent{{QStringLiteral("A26002|01|S"), -5}, {QStringLiteral("B26001|02|M"), -6}};
    EXPECT_EQ(booked(returnNumber, QStringLiteral("CK993")), sent);
    EXPECT_EQ(change(before, stockShown(QStringLiteral("CK993"))), sent);
}

// A receipt saved while the notice window holds typed work: a new notice drawn from the plan SC001 and
// not yet saved keeps its drawn number and its lines, and saves; a notice in "修改" keeps its typed
// remark and saves it. Once the notice window has left edit it shows the received notice as executed.
TEST_F(ProductionFlow, AReceiptSavedWhileTheNoticeWindowEditsKeepsWhatWasTyped)
{
    start();
    kv::Form* notice = window("ProductionInModule", "ProductInNotList", "TProductInNotList");
    kv::DataSet* header = dataSet(notice, "CDS_main");
    const auto settle = [] {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };
    const auto fromPlan = [this](const char* plan) {
        const QString number = QString::fromLatin1(plan);
        session->dialogs().onModal(QStringLiteral("FrmExe"), [number](QWidget* plans) {
            dataSet(plans, "cds_Bill")->locate(QStringLiteral("djbh"), number);
            QCoreApplication::processEvents();
            press(plans, "全部");
            press(plans, "确定");
        });
    };
    fromPlan("SC002");
    press(notice, "新增");
    pick(notice, u"RZ13", "TStorageSel", "storageID", QStringLiteral("CK01"));
    press(notice, "保存");
    const QString received = shownNumber(notice);
    pressAndConfirm(notice, "审核", "审核");
    press(notice, "执行");
    kv::Form* noticeExecute = openWindow("NoticeExecute");
    ASSERT_TRUE(noticeExecute);
    press(noticeExecute, "全部");
    chooseItem(noticeExecute, u"cxComboBox1", s("未执行数"));
    press(noticeExecute, "确定");
    kv::Form* receipt = openWindow("P_ProduceInStorage");
    ASSERT_TRUE(receipt);
    const auto executedShown = [&] {
        const QString shown = shownNumber(notice);
        const bool found = header->locate(QStringLiteral("DJBH"), received);
        const QString flag = found ? header->fieldByName(u"Executed").asString().trimmed() : QString();
        header->locate(QStringLiteral("DJBH"), shown);
        return flag;
    };

    // a new notice, unsaved, while the receipt is saved
    fromPlan("SC001");
    press(notice, "新增");
    pick(notice, u"RZ13", "TStorageSel", "storageID", QStringLiteral("CK01"));
    const QString drawn = shownNumber(notice);
    ASSERT_TRUE(drawn.startsWith(u"PM")) << drawn.toStdString();
    const int typedLines = dataSet(notice, "CDS_delta")->recordCount();
    ASSERT_GT(typedLines, 0);
    press(receipt, "保存");
    settle();
    ASSERT_TRUE(shownNumber(receipt).startsWith(u"PE"));
    EXPECT_EQ(header->state(), kv::DataSetState::Insert);
    EXPECT_EQ(shownNumber(notice), drawn);
    EXPECT_EQ(dataSet(notice, "CDS_delta")->recordCount(), typedLines);
    press(notice, "保存");
    settle();
    EXPECT_EQ(db(QStringLiteral("select count(*) from P_ProduceStorNotListMX where DJBH = '%1'").arg(drawn)),
              QString::number(typedLines));
    EXPECT_EQ(executedShown(), u"1");

    // the new notice in "修改" with a typed remark while the receipt is saved again
    ASSERT_TRUE(header->locate(QStringLiteral("DJBH"), drawn));
    press(notice, "修改");
    ASSERT_TRUE(header->isEditing());
    header->fieldByName(u"Remark").setString(s("手输备注"));
    press(receipt, "修改");
    press(receipt, "保存");
    settle();
    EXPECT_TRUE(header->isEditing());
    EXPECT_EQ(shownNumber(notice), drawn);
    EXPECT_EQ(header->fieldByName(u"Remark").asString(), s("手输备注"));
    press(notice, "保存");
    settle();
    EXPECT_EQ(db(QStringLiteral("select Remark from P_ProduceStorNotList where DJBH = '%1'").arg(drawn)),
              s("手输备注"));
    EXPECT_EQ(executedShown(), u"1");
}

} // namespace
