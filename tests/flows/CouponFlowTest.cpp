/*
 * Follows coupons through their documents and reads the state of each coupon back from the
 * database. One test makes its own coupons and takes them through printing, acceptance and
 * scrapping; the other issues an existing demo coupon to a shop and sells it there. Both start the
 * session themselves, after the fixture has redirected printing. Numbers read after each save link
 * the windows to the queries, and dialog answers are queued before the press that raises the
 * question.
 */
#include <QLineEdit>
#include <QTemporaryDir>

#include "kv/report/Report.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"

#include "FlowSteps.h"

namespace {

using namespace flows;

class CouponFlow : public Flow {
protected:
    // The amount print goes to a file.
    void SetUp() override { kv::report::setPrintRedirection(folder.filePath(QStringLiteral("faces.pdf"))); }
    // Runs before the members are destroyed, so the path into the folder is dropped while the
    // folder still exists.
    void TearDown() override { kv::report::setPrintRedirection({}); }
    // Created with the fixture, before SetUp() needs its path, and removed together with the
    // printed file when the fixture is destroyed.
    QTemporaryDir folder;
};

// Three coupons generated, saved, checked and re-checked; a print document of three sheets of 100
// saved, checked, re-checked and printed, its sheets scanned and accepted: the coupons carry the
// amount; one of them scrapped by a scrap document saved, checked, re-checked and executed.
TEST_F(CouponFlow, CreatedPrintedAcceptedAndScrapped)
{
    start();
    kv::Form* creation = window("CouponModule", "CouponsCreateFrm", "TCouponsCreateFrm");
    press(creation, "新增");
    // The values FL, 1, 3 and 3 yield the coupons FL001 to FL003, which the scans and queries
    // below name directly. Changing one of them means changing those too.
    typeKeys(creation, u"RZ41", QStringLiteral("FL"));
    typeKeys(creation, u"RZ43", QStringLiteral("1"));
    typeKeys(creation, u"RZ44", QStringLiteral("3"));
    typeKeys(creation, u"RZ45", QStringLiteral("3"));
    // The coupon numbers have to be generated before the save, as the count below expects three
    // stored lines.
    press(creation, "生成券号");
    press(creation, "保存");
    const QString created = shownNumber(creation);
    ASSERT_TRUE(created.startsWith(u"COC")) << created.toStdString();
    EXPECT_EQ(db(QStringLiteral("select count(*) from CouponsCreateListMX where CreateDH = '%1'").arg(created)), u"3");
    pressAndConfirm(creation, "审核", "审核");
    pressAndConfirm(creation, "复审", "复审");
    EXPECT_EQ(db(QStringLiteral("select ReChecked from CouponsCreateList where CreateDH = '%1'").arg(created)), u"1");

    kv::Form* print = window("CouponModule", "CouponsPrintListFrm", "TCouponsPrintListFrm");
    press(print, "新增");
    typeKeys(print, u"RZ3", QStringLiteral("100"));
    // The date dialog is opened by the edit button on the next step, so its confirmation is
    // registered first.
    session->dialogs().onModal(QStringLiteral("TSelectDateCon"), [](QWidget* dlg) { clickCaption(dlg, s("确定")); });
    clickEditButton(print, u"RB2");
    // Three sheets match the three coupons created above, one for each code scanned later.
    typeKeys(print, u"edtsl", QStringLiteral("3"));
    press(print, "确定");
    press(print, "保存");
    const QString printed = shownNumber(print);
    ASSERT_TRUE(printed.startsWith(u"CPF")) << printed.toStdString();
    pressAndConfirm(print, "审核", "审核");
    pressAndConfirm(print, "复审", "复审");
    pressAndConfirm(print, "打印", "打印");
    clickTab(print, s("条码验收"));
    // These answers are queued before the scans because the questions come up while codes are
    // being entered, with no separate press for them.
    session->dialogs().answer(kv::mrYes, s("扫描完成，是否进行验收操作？"));
    session->dialogs().answer(kv::mrYes, s("确定执行验收操作？"));
    session->dialogs().answer(kv::mrOk, s("恭喜，验收成功！"));
    for (const char* coupon : {"FL001", "FL002", "FL003"}) {
        typeKeys(print, u"edttm", s(coupon));
        pressKeyIn(print, u"edttm");
    }
    // Sorting by coupon number makes the list comparable. Each entry reads as number, state and
    // amount, so FL001:1:100 shows the typed amount of 100 on the accepted coupon.
    EXPECT_EQ(
        column(session->server(), QStringLiteral("select CouponsID, UseState, JE from CouponsCreateListMX "
                                                 "where CreateDH = '%1' order by CouponsID")
                                      .arg(created)),
        (QStringList{QStringLiteral("FL001:1:100"), QStringLiteral("FL002:1:100"), QStringLiteral("FL003:1:100")}));

    kv::Form* scrap = window("CouponModule", "CouponsScrapListFrm", "TCouponsScrapListFrm");
    press(scrap, "新增");
    // Only the middle coupon goes on the scrap document, which leaves its neighbours to show
    // whether scrapping reached too far.
    typeKeys(scrap, u"cxButtonEdit1", QStringLiteral("FL002"));
    pressKeyIn(scrap, u"cxButtonEdit1");
    press(scrap, "保存");
    const QString scrapped = shownNumber(scrap);
    ASSERT_TRUE(scrapped.startsWith(u"CSK")) << scrapped.toStdString();
    pressAndConfirm(scrap, "审核", "审核");
    pressAndConfirm(scrap, "复审", "复审");
    pressAndConfirm(scrap, "执行", "执行");
    // The scrapped coupon moves from state 1 to 3, while FL001 must keep the state that acceptance
    // gave it.
    EXPECT_EQ(db(QStringLiteral("select UseState from CouponsCreateListMX where CouponsID = 'FL002'")), u"3");
    EXPECT_EQ(db(QStringLiteral("select UseState from CouponsCreateListMX where CouponsID = 'FL001'")), u"1");
}

// A demo coupon issued to the shop S01 by an issue saved, checked, sent and accepted; the shop then
// sells it in a direct sale saved, checked and executed: the coupon carries the issue and is sold.
TEST_F(CouponFlow, IssuedToAShopAndSoldThere)
{
    start();
    kv::Form* issue = window("CouponModule", "CouponsOutListFrm", "TCouponsOutListFrm");
    press(issue, "新增");
    pick(issue, u"RZ42", "TCustomerSel", "CustomerID", QStringLiteral("S01"));
    // This coupon is not created here, so the test relies on the demo data holding it ready to be
    // issued.
    typeKeys(issue, u"cxButtonEdit1", QStringLiteral("XS0001"));
    pressKeyIn(issue, u"cxButtonEdit1");
    press(issue, "保存");
    const QString issued = shownNumber(issue);
    ASSERT_TRUE(issued.startsWith(u"COO")) << issued.toStdString();
    pressAndConfirm(issue, "审核", "审核");
    pressAndConfirm(issue, "发出", "发出");
    pressAndConfirm(issue, "验收", "验收");
    // The coupon must carry the number of the very document that issued it, not merely some
    // number.
    EXPECT_EQ(db(QStringLiteral("select OutDJBH from CouponsCreateListMX where CouponsID = 'XS0001'")), issued);

    kv::Form* sale = window("CouponModule", "CouponsSalesFrm", "TCouponsSalesFrm");
    press(sale, "新增");
    // The sale names the same shop the coupon was issued to.
    pick(sale, u"RZ12", "TCustomerSel", "CustomerID", QStringLiteral("S01"));
    typeKeys(sale, u"RzDBEdit2", QStringLiteral("13900000000"));
    clickTab(sale, s("条码录入"));
    typeKeys(sale, u"edttm", QStringLiteral("XS0001"));
    pressKeyIn(sale, u"edttm");
    press(sale, "保存");
    const QString sold = shownNumber(sale);
    ASSERT_TRUE(sold.startsWith(u"CSF")) << sold.toStdString();
    // Checking a sale raises a question and then a success message. pressAndConfirm() queues a
    // single answer, so both are queued by hand here, and again for the execution.
    session->dialogs().answer(kv::mrYes, s("审核"));
    session->dialogs().answer(kv::mrOk, s("恭喜，审核成功！"));
    press(sale, "审核");
    session->dialogs().answer(kv::mrYes, s("执行"));
    session->dialogs().answer(kv::mrOk, s("恭喜，执行成功！"));
    press(sale, "执行");
    // Comparing the whole list also proves that a single row matched, which db() would not show.
    // State 4 and the phone number typed on the sale arrive joined by a colon.
    EXPECT_EQ(column(session->server(), QStringLiteral("select UseState, GuestPhone from CouponsCreateListMX where "
                                                       "CouponsID = 'XS0001'")),
              QStringList{QStringLiteral("4:13900000000")});
}

} // namespace
