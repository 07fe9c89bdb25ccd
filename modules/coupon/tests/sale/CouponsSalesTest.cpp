#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "kv/rtl/MainWindow.h"

#include "../CouponSearchSteps.h"
#include "../SaleSteps.h"
#include "PickerSteps.h"

namespace {

using namespace coupontest;

class CouponsSales : public CouponForm {
protected:
    void start(const QStringList& fixture = {}) { CouponForm::start("TCouponsSalesFrm", fixture); }

    // Picks through "礼券选择": drive runs in the picker, then "确定".
    void pick(const std::function<void(QWidget*)>& drive)
    {
        session->dialogs().onModal(QStringLiteral("TSearchCoupons"), [drive](QWidget* dialog) {
            drive(dialog);
            clickCaption(dialog, s("确定"));
        });
        clickCaption(form, s("礼券选择"));
    }
    static QStringList candidates(QWidget* dialog)
    {
        return rowsOf(dataSet(dialog, "Ado_temp1"), QStringLiteral("CouponsID"));
    }
    // A new amount-printing sale of amount 100 valid from and until today.
    void newAmountPrinting()
    {
        clickCaption(form, s("新增"));
        kv::widgetByName<QAbstractButton>(form, u"RzDBCheckBox1")->click();
        typeKeys(form, u"RzDBEdit7", QStringLiteral("100"));
        pickToday(u"RB3");
        pickToday(u"RB2");
    }
    // The outlet picker of "经销商选择" finds the dealer by its code and takes it.
    void chooseDealerLimit(const QString& dealer)
    {
        session->dialogs().onModal(QStringLiteral("TCouSelCustomerfrm"), [dealer](QWidget* picker) {
            // The picker shows the wait window before its list is set up.
            whenReady(
                picker, [picker] { return !picker->findChild<QLabel*>(QStringLiteral("lblCount"))->text().isEmpty(); },
                [picker, dealer] {
                    kv::setEditText(picker, u"edtsp", dealer);
                    kv::clickButton(picker, u"RzBitBtn1");
                    EXPECT_EQ(rowsOf(dataSet(picker, "cds_main"), QStringLiteral("CustomerID")), QStringList{dealer});
                    kv::clickButton(picker, u"RzBitBtn4");
                    kv::clickButton(picker, u"RzBitBtn2");
                });
        });
        clickCaption(form, s("经销商选择"));
    }
    void addBlank(const QString& count)
    {
        type(form, u"edtsl2", count);
        clickCaption(form, s("确定"));
    }
};

// A direct sale: no lines, no save; no dealer, no line; the scan and the picker read the dealer's
// coupons of VIW_SELL_COUPONS, a coupon twice is one line; after the first line the coupon group and
// the dealer are fixed; a coupon on an open issue is not offered. A coupon scrapped meanwhile refuses the
// execution by its number and nothing is sold; executed again, the sold coupons carry the guest, the
// password flag and the name.
TEST_F(CouponsSales, DirectSaleIsCheckedAndExecuted)
{
    start();
    clickCaption(form, s("新增"));
    EXPECT_EQ(header()->fieldByName(u"CKDM").asString(), QStringLiteral("000"));
    session->dialogs().answer(kv::mrOk, s("请输入明细数据！"));
    clickCaption(form, s("保存"));
    EXPECT_TRUE(enabled(form, u"btnSave"));
    type(form, u"Rz13", s("节日礼券"));
    type(form, u"RzDBEdit1", s("李四"));
    typeKeys(form, u"RzDBEdit2", QStringLiteral("139-1234x"));
    EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"RzDBEdit2")->text(), QStringLiteral("139-1234"));
    type(form, u"RzDBEdit3", s("苏州"));
    kv::widgetByName<QAbstractButton>(form, u"RzDBCheckBox4")->click();

    clickTab(form, s("条码录入"));
    session->dialogs().answer(kv::mrOk, s("对不起，券号不存在或已使用！"));
    scan(u"edttm", QStringLiteral("XS0004")); // A01's coupon
    EXPECT_TRUE(kv::widgetByName<QLineEdit>(form, u"edttm")->text().isEmpty());
    EXPECT_TRUE(kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                                     QStringLiteral("select * from VIW_SELL_COUPONS where"))
                    .contains(QStringLiteral("INCKDM='000'")));
    scan(u"edttm", QStringLiteral("xs0001"));
    scan(u"edttm", QStringLiteral("XS0001"));
    EXPECT_EQ(rowsOf(lines(), QStringLiteral("MXBH|CouponsID|JE")), QStringList{QStringLiteral("1|XS0001|50")});
    EXPECT_FALSE(kv::widgetByName<QGroupBox>(form, u"RzGroupBox5")->isEnabled());
    session->dialogs().answer(kv::mrOk, s("明细表中已有数据，不能修改经销商!!"));
    clickEditButton(form, u"RZ12");

    clickTab(form, s("明细输入"));
    pick([this](QWidget* dialog) {
        clickCaption(dialog, s("查询"));
        EXPECT_TRUE(kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                                         QStringLiteral("Select * from VIW_SELL_COUPONS where InCKDM='000'"))
                        .size()
                    > 0);
        EXPECT_EQ(candidates(dialog),
                  (QStringList{QStringLiteral("TQ0005"), QStringLiteral("TQ0006"), QStringLiteral("XS0001")}));
        clickCaption(dialog, s("全部选入"));
    });
    EXPECT_EQ(rowsOf(lines(), QStringLiteral("MXBH|CouponsID")),
              (QStringList{QStringLiteral("1|XS0001"), QStringLiteral("2|TQ0005"), QStringLiteral("3|TQ0006")}));
    clickCaption(form, s("保存"));
    const QString number = header()->fieldByName(u"DJBH").asString();
    ASSERT_EQ(db(QStringLiteral("select count(*) from CouponsSalesListMX where DJBH='%1'").arg(number)),
              QStringLiteral("3"));

    press("审核", "当前正在进行单据审核操作，请确认是否继续！", "恭喜，审核成功！");
    EXPECT_EQ(db(QStringLiteral("select Checked from CouponsSalesList where DJBH='%1'").arg(number)),
              QStringLiteral("1"));
    EXPECT_TRUE(enabled(form, u"Execute"));
    exec(QStringLiteral("update CouponsCreateListMX set UseState='3', UseStateName='已报废' where CouponsID='TQ0006'"));
    press("执行", "当前正在进行单据执行操作，礼券将被售出，请确认是否继续！",
          "以下券号的状态不能执行，操作取消：TQ0006");
    EXPECT_EQ(column(session->server(), QStringLiteral("select CouponsID, UseState from CouponsCreateListMX where "
                                                       "CouponsID in ('XS0001','TQ0005','TQ0006') order by CouponsID")),
              (QStringList{s("TQ0005:1"), s("TQ0006:3"), s("XS0001:1")}));
    EXPECT_EQ(db(QStringLiteral("select IsNull(Executed,'0') from CouponsSalesList where DJBH='%1'").arg(number)),
              QStringLiteral("0"));
    EXPECT_TRUE(enabled(form, u"Execute"));
    exec(QStringLiteral(
        "update CouponsCreateListMX set UseState='1', UseStateName='已打印金额' where CouponsID='TQ0006'"));
    press("执行", "当前正在进行单据执行操作，礼券将被售出，请确认是否继续！", "恭喜，执行成功！");
    EXPECT_EQ(column(session->server(),
                     QStringLiteral("select CouponsID, UseState, UseStateName, GuestName, GuestPhone, GuestAddress, "
                                    "Ignored, DJMC from CouponsCreateListMX where CouponsID in "
                                    "('XS0001','TQ0005','TQ0006') order by CouponsID")),
              (QStringList{s("TQ0005:4:已销售:李四:139-1234:苏州:1:节日礼券"),
                           s("TQ0006:4:已销售:李四:139-1234:苏州:1:节日礼券"),
                           s("XS0001:4:已销售:李四:139-1234:苏州:1:节日礼券")}));
    EXPECT_EQ(db(QStringLiteral("select Executed from CouponsSalesList where DJBH='%1'").arg(number)),
              QStringLiteral("1"));
    EXPECT_FALSE(enabled(form, u"Execute"));
}

// Without a dealer no line is added.
TEST_F(CouponsSales, ALineNeedsTheDealer)
{
    start();
    // An operator without a dealer of his own.
    kv::mainWindow()->DealerCode.clear();
    clickCaption(form, s("新增"));
    session->dialogs().answer(kv::mrOk, s("请输入经销商！"));
    clickCaption(form, s("礼券选择"));
    clickTab(form, s("条码录入"));
    session->dialogs().answer(kv::mrOk, s("请输入经销商！"));
    scan(u"edttm", QStringLiteral("XS0001"));
    EXPECT_EQ(lines()->recordCount(), 0);
}

// Execution sells only coupons in use state "0" or "1": one already sold, one used and one without
// a state keep theirs.
TEST_F(CouponsSales, ExecutionRefusesCouponsThatCannotBeSold)
{
    start({QStringLiteral("INSERT INTO CouponsSalesListMX (DJBH, MXBH, CouponsID, JE) VALUES ('CSF00001', 2, "
                          "'TQ0009', 100), ('CSF00001', 3, 'TQ0007', 100), ('CSF00001', 4, 'XS0008', 0)"),
           QStringLiteral("UPDATE CouponsCreateListMX SET UseState=NULL WHERE CouponsID='XS0008'")});
    moveTo(QStringLiteral("CSF00001"));
    press("审核", "当前正在进行单据审核操作，请确认是否继续！", "恭喜，审核成功！");
    press("执行", "当前正在进行单据执行操作，礼券将被售出，请确认是否继续！",
          "以下券号的状态不能执行，操作取消：TQ0007，TQ0009，XS0008");
    EXPECT_EQ(column(session->server(), QStringLiteral("select CouponsID, IsNull(UseState,'-'), GuestName from "
                                                       "CouponsCreateListMX where CouponsID in "
                                                       "('XS0002','TQ0009','TQ0007','XS0008') order by CouponsID")),
              (QStringList{s("TQ0007:2:-"), s("TQ0009:4:-"), s("XS0002:1:-"), s("XS0008:-:-")}));
    EXPECT_EQ(db(QStringLiteral("select IsNull(Executed,'0') from CouponsSalesList where DJBH='CSF00001'")),
              QStringLiteral("0"));
}

// One coupon on two direct sales: picked here, then saved on another sale at another workstation, the
// save is refused by the server naming the coupon and that sale; the window stays in edit with its line.
TEST_F(CouponsSales, ACouponStandsOnOneOpenSale)
{
    start();
    clickCaption(form, s("新增"));
    type(form, u"Rz13", s("节日礼券"));
    clickTab(form, s("条码录入"));
    scan(u"edttm", QStringLiteral("XS0001"));
    ASSERT_EQ(rowsOf(lines(), QStringLiteral("CouponsID")), QStringList{QStringLiteral("XS0001")});
    exec(QStringLiteral("INSERT INTO CouponsSalesList (DJBH, CKDM, JEPrintIF, Checked, Executed) VALUES "
                        "('CSF09001', '000', '0', '0', '0')"));
    exec(QStringLiteral("INSERT INTO CouponsSalesListMX (DJBH, MXBH, CouponsID, JE) VALUES ('CSF09001', 1, 'XS0001', "
                        "50)"));
    session->dialogs().answer(kv::mrOk, s("以下券号已在其他未完成的单据中，保存失败：XS0001(CSF09001)"));
    clickCaption(form, s("保存"));
    EXPECT_EQ(column(session->server(), QStringLiteral("select DJBH from CouponsSalesListMX where CouponsID='XS0001'")),
              QStringList{QStringLiteral("CSF09001")});
    EXPECT_TRUE(header()->isEditing());
    EXPECT_EQ(rowsOf(lines(), QStringLiteral("CouponsID")), QStringList{QStringLiteral("XS0001")});
}

// A refused state statement changes no coupon: the password flag and the sale go in one text.
TEST_F(CouponsSales, ARefusedExecutionChangesNoCoupon)
{
    start({QStringLiteral("CREATE TRIGGER refuse_execution BEFORE UPDATE OF Executed ON CouponsSalesList BEGIN "
                          "SELECT RAISE(ABORT, 'refused'); END")});
    moveTo(QStringLiteral("CSF00001"));
    press("审核", "当前正在进行单据审核操作，请确认是否继续！", "恭喜，审核成功！");
    press("执行", "当前正在进行单据执行操作，礼券将被售出，请确认是否继续！", "执行失败！");
    EXPECT_EQ(db(QStringLiteral("select UseState, Ignored, DJMC from "
                                "CouponsCreateListMX where CouponsID='XS0002'")),
              QStringLiteral("1:-:-"));
    EXPECT_NE(header()->fieldByName(u"Executed").asString(), QStringLiteral("1"));
    EXPECT_TRUE(enabled(form, u"Execute"));
}

// A delete or a check after another client's check is refused by the server's state.
TEST_F(CouponsSales, CheckedElsewhereRefusesDeleteAndCheck)
{
    start();
    moveTo(QStringLiteral("CSF00001"));
    exec(QStringLiteral("update CouponsSalesList set Checked='1' where DJBH='CSF00001'"));
    session->dialogs().answer(kv::mrOk, s("该单据已审核，操作取消！"));
    clickCaption(form, s("删除"));
    press("审核", "当前正在进行单据审核操作，请确认是否继续！", "该单据已审核，操作取消！");
    EXPECT_EQ(db(QStringLiteral("select count(*) from CouponsSalesListMX where DJBH='CSF00001'")), QStringLiteral("1"));
    EXPECT_EQ(statements(), 0);
}

// Blank lines: 3 twice give lines 1 to 6 in use state "0"; a count that is no number is refused and
// set back to 1. The limits go with the document and set their flags; an amount of 0 is refused.
TEST_F(CouponsSales, AmountPrintingSaleKeepsItsLimits)
{
    start();
    newAmountPrinting();
    EXPECT_FALSE(kv::widgetByName<QWidget>(form, u"Panel3")->isHidden());
    addBlank(QStringLiteral("3"));
    addBlank(QStringLiteral("3"));
    EXPECT_EQ(rowsOf(lines(), QStringLiteral("MXBH|UseState|CouponsID|JE")),
              (QStringList{QStringLiteral("1|0||100"), QStringLiteral("2|0||100"), QStringLiteral("3|0||100"),
                           QStringLiteral("4|0||100"), QStringLiteral("5|0||100"), QStringLiteral("6|0||100")}));
    session->dialogs().answer(kv::mrOk, s("不是一个有效的数字！"));
    addBlank(QStringLiteral("x"));
    EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"edtsl2")->text(), QStringLiteral("1"));
    EXPECT_EQ(lines()->recordCount(), 6);
    EXPECT_FALSE(kv::widgetByName<QGroupBox>(form, u"RzGroupBox5")->isEnabled());

    chooseDealerLimit(QStringLiteral("A01"));
    const QString product = db(QStringLiteral("select ProductID from SpList where Stop<>'1' order by ProductID"));
    session->dialogs().onModal(QStringLiteral("TTMProductTerm"), [product](QWidget* picker) {
        kv::setEditText(picker, u"edtsp", product);
        clickCaption(picker, s("查询"));
        clickCaption(picker, QStringLiteral("Move Right"));
        clickCaption(picker, s("确定"));
    });
    clickCaption(form, s("商品选择"));
    EXPECT_EQ(rowsOf(dataSet(form, "ado_wdlimit"), QStringLiteral("UseCKDM|UseCKMC")),
              QStringList{s("A01|杭州代理商")});

    // An amount cleared behind the fixed group, as the wizard can leave it, is refused at the save.
    header()->fieldByName(u"JE").setFloat(0);
    session->dialogs().answer(kv::mrOk, s("请输入金额！"));
    clickCaption(form, s("保存"));
    header()->fieldByName(u"JE").setFloat(100);
    clickCaption(form, s("保存"));
    const QString number = header()->fieldByName(u"DJBH").asString();
    EXPECT_EQ(
        db(QStringLiteral("select WDLimitIF, SPLimitIF, JEPrintIF from CouponsSalesList where DJBH='%1'").arg(number)),
        QStringLiteral("1:1:1"));
    EXPECT_EQ(column(session->server(),
                     QStringLiteral("select UseCKDM from CouponsWDLimitList where DJBH='%1' union all select ProductID "
                                    "from CouponsSpLimitList where DJBH='%1'")
                         .arg(number)),
              (QStringList{QStringLiteral("A01"), product}));
    EXPECT_EQ(
        db(QStringLiteral("select count(*) from CouponsSalesListMX where DJBH='%1' and UseState='0'").arg(number)),
        QStringLiteral("6"));

    // Its delete takes the limits with it; a refused delete deletes nothing.
    exec(QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON CouponsSalesList BEGIN SELECT RAISE(ABORT, "
                        "'refused'); END"));
    session->dialogs().answer(kv::mrYes, s("当前单据将被删除，请确认是否继续"));
    session->dialogs().answer(kv::mrOk, s("删除失败！操作终止！可能链接服务器失败！"));
    clickCaption(form, s("删除"));
    const QString remaining =
        QStringLiteral("select (select count(*) from CouponsWDLimitList where DJBH='%1') + (select count(*) from "
                       "CouponsSpLimitList where DJBH='%1') + (select count(*) from CouponsSalesListMX where "
                       "DJBH='%1') + (select count(*) from CouponsSalesList where DJBH='%1')")
            .arg(number);
    EXPECT_EQ(db(remaining), QStringLiteral("9"));
    exec(QStringLiteral("DROP TRIGGER refuse_delete"));
    session->dialogs().answer(kv::mrYes, s("当前单据将被删除，请确认是否继续"));
    clickCaption(form, s("删除"));
    EXPECT_EQ(db(remaining), QStringLiteral("0"));
}

// The limit flags follow the limits at every save: with the dealer limits deleted again the flag is
// cleared, so the accepted coupons are not limited to dealers the document no longer names.
TEST_F(CouponsSales, TheLimitFlagsFollowTheLimits)
{
    start();
    newAmountPrinting();
    addBlank(QStringLiteral("1"));
    chooseDealerLimit(QStringLiteral("A01"));
    clickCaption(form, s("保存"));
    const QString number = header()->fieldByName(u"DJBH").asString();
    ASSERT_EQ(db(QStringLiteral("select WDLimitIF from CouponsSalesList where DJBH='%1'").arg(number)),
              QStringLiteral("1"));
    clickCaption(form, s("修改"));
    session->dialogs().answer(kv::mrYes, s("当前记录明细将全部被删除，请确认是否继续"));
    kv::clickButton(form, u"RzBitBtn14");
    clickCaption(form, s("保存"));
    EXPECT_EQ(db(QStringLiteral("select WDLimitIF, SPLimitIF from CouponsSalesList where DJBH='%1'").arg(number)),
              QStringLiteral("0:0"));
    EXPECT_EQ(db(QStringLiteral("select count(*) from CouponsWDLimitList where DJBH='%1'").arg(number)),
              QStringLiteral("0"));
}

// Printing needs the re-check and marks JEPrinted; the acceptance scan fills the current line; with
// blank lines left it asks, then sells the scanned coupons only with the limit flags, the validity
// and the amount, and says so.
TEST_F(CouponsSales, AmountPrintingSaleIsPrintedScannedAndAccepted)
{
    start();
    newAmountPrinting();
    addBlank(QStringLiteral("3"));
    chooseDealerLimit(QStringLiteral("S01"));
    clickCaption(form, s("保存"));
    const QString number = header()->fieldByName(u"DJBH").asString();
    press("审核", "当前正在进行单据审核操作，请确认是否继续！", "恭喜，审核成功！");
    const int printed = kv::report::printCount();
    session->dialogs().answer(kv::mrOk, s("该单据未复审，请先复审，操作取消！"));
    clickCaption(form, s("打印"));
    EXPECT_EQ(kv::report::printCount(), printed);
    press("复审", "当前正在进行单据复审操作，请确认是否继续！");
    press("打印", "当前正在进行单据打印操作，请确认是否继续！");
    EXPECT_EQ(kv::report::printCount(), printed + 1);
    EXPECT_EQ(db(QStringLiteral("select JEPrinted from CouponsSalesList where DJBH='%1'").arg(number)),
              QStringLiteral("1"));
    EXPECT_TRUE(kvtest::sentFirstArgs(session->server(), QStringLiteral("GetDataFromSrvRdt"))
                    .contains(QStringLiteral("exec st_GetSaleCouponsPnt '%1'").arg(number)));

    session->dialogs().answer(kv::mrYes, s("验收动作，需要将打印的礼券一条条的扫描至系统中，请确认是否一定继续？"));
    clickCaption(form, s("验收"));
    session->dialogs().answer(kv::mrOk, s("对不起，券号不存在或已使用！"));
    scan(u"edttm1", QStringLiteral("XS0001")); // printed already
    scan(u"edttm1", QStringLiteral("XS0005"));
    scan(u"edttm1", QStringLiteral("XS0006"));
    EXPECT_EQ(rowsOf(lines(), QStringLiteral("MXBH|CouponsID|UseState")),
              (QStringList{QStringLiteral("1|XS0005|1"), QStringLiteral("2|XS0006|1"), QStringLiteral("3||0")}));
    session->dialogs().answer(kv::mrNo, s("验收动作，需要将打印的礼券一条条的扫描至系统中，请确认是否一定继续？"));
    session->dialogs().answer(kv::mrYes, s("明细中存在没有券号的明细，确认执行验收操作？"));
    session->dialogs().answer(kv::mrOk, s("恭喜，验收成功！"));
    clickCaption(form, s("验收"));
    const QString end = header()->fieldByName(u"EndData").asDateTime().date().toString(Qt::ISODate);
    EXPECT_EQ(
        column(session->server(),
               QStringLiteral("select CouponsID, UseState, OutDJBH, WDLimitIF, SPLimitIF, JE, "
                              "SUBSTRING(BeginDate, 1, 10), SUBSTRING(EndDate, 1, 10) from CouponsCreateListMX where "
                              "CouponsID in ('XS0005','XS0006','XS0007') order by CouponsID")),
        (QStringList{s("XS0005:4:%1:1:0:100:%2:%3").arg(number, today(), end),
                     s("XS0006:4:%1:1:0:100:%2:%3").arg(number, today(), end), s("XS0007:0:-:0:0:-:-:-")}));
    EXPECT_EQ(db(QStringLiteral("select Executed from CouponsSalesList where DJBH='%1'").arg(number)),
              QStringLiteral("1"));
}

// A refused acceptance sells nothing and sets no limit flag: all goes in one text.
TEST_F(CouponsSales, ARefusedAcceptanceChangesNoCoupon)
{
    start({QStringLiteral("CREATE TRIGGER refuse_acceptance BEFORE UPDATE OF Executed ON CouponsSalesList BEGIN "
                          "SELECT RAISE(ABORT, 'refused'); END")});
    moveTo(QStringLiteral("CSF00002"));
    press("打印", "当前正在进行单据打印操作，请确认是否继续！");
    clickTab(form, s("条码验收"));
    scan(u"edttm1", QStringLiteral("XS0005"));
    session->dialogs().answer(kv::mrYes, s("扫描完成，是否进行验收操作？"));
    session->dialogs().answer(kv::mrYes, s("确定执行验收操作？"));
    session->dialogs().answer(kv::mrOk, s("执行失败！"));
    scan(u"edttm1", QStringLiteral("XS0006"));
    EXPECT_EQ(column(session->server(), QStringLiteral("select CouponsID, UseState, SPLimitIF, IsNull(Ignored, '-') "
                                                       "from CouponsCreateListMX where CouponsID in "
                                                       "('XS0005','XS0006') order by CouponsID")),
              (QStringList{QStringLiteral("XS0005:0:0:-"), QStringLiteral("XS0006:0:0:-")}));
}

// A second press of "保存F2" or "执行" while its call runs does nothing.
TEST_F(CouponsSales, ASecondPressWhileTheCallRunsDoesNothing)
{
    start();
    moveTo(QStringLiteral("CSF00001"));
    press("审核", "当前正在进行单据审核操作，请确认是否继续！", "恭喜，审核成功！");
    auto* execute = form->findChild<QWidget*>(QStringLiteral("Execute"));
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据执行操作，礼券将被售出，请确认是否继续！"));
    session->dialogs().answer(kv::mrOk, s("恭喜，执行成功！"));
    const qsizetype before = statements();
    QTimer::singleShot(0, execute, [execute] { QTest::mouseClick(execute, Qt::LeftButton); });
    QTest::mouseClick(execute, Qt::LeftButton);
    EXPECT_EQ(statements(), before + 1);

    clickCaption(form, s("新增"));
    clickTab(form, s("条码录入"));
    scan(u"edttm", QStringLiteral("XS0001"));
    auto* save = form->findChild<QWidget*>(QStringLiteral("btnSave"));
    const qsizetype saves = kvtest::sentFirstArgs(session->server(), QStringLiteral("SaveADOData")).size();
    QTimer::singleShot(0, save, [save] { QTest::mouseClick(save, Qt::LeftButton); });
    QTest::mouseClick(save, Qt::LeftButton);
    // The header, the lines and the two limit sets at most, once.
    EXPECT_LE(kvtest::sentFirstArgs(session->server(), QStringLiteral("SaveADOData")).size(), saves + 4);
    EXPECT_EQ(db(QStringLiteral("select count(*) from CouponsSalesListMX where CouponsID='XS0001'")),
              QStringLiteral("1"));
}

// Each condition of the search panel alone; a period holding no date sends nothing.
TEST_F(CouponsSales, SearchConditions)
{
    start();
    const QString head = QStringLiteral(" select * from CouponsSalesList WHERE 1=1 ");
    coupontest::checkSearchCases(*session, form, head, QStringLiteral("CouponsSalesList"),
                                 {{"cxComboBox1", "未审核", " and IsNull(Checked,'0')='0'"},
                                  {"cxComboBox2", "复审", " and ReChecked = 1"},
                                  {"cxComboBox3", "未打印", " and IsNull(JEPrinted,'0')='0'"},
                                  {"RzEdit1", "CSF00002", " and DJBH='CSF00002'"},
                                  {"RzEdit3", "13800000001", " and GuestPhone='13800000001'"}});
    coupontest::checkSearchPeriod(*session, form, head);
}

// The product term picker: a value lists its products, a second value of that property widens the
// list, a value of another property narrows it; the search compares exactly and leaves out the
// products already chosen; OK with nothing chosen is refused.
TEST_F(CouponsSales, ProductTermPicker)
{
    start();
    newAmountPrinting();
    const auto count = [this](const QString& where) {
        return db(QStringLiteral("select count(*) from SpList where Stop<>1 and ") + where).toInt();
    };
    const QStringList firstValues = column(session->server(), QStringLiteral("select SpProperty1 from SpList where "
                                                                             "Stop<>1 and IsNull(SpProperty1,'')<>'' "
                                                                             "group by SpProperty1 order by "
                                                                             "count(*) desc"));
    ASSERT_GE(firstValues.size(), 2);
    const QString second = db(QStringLiteral("select SpProperty2 from SpList where Stop<>1 and SpProperty1='%1' and "
                                             "IsNull(SpProperty2,'')<>'' group by SpProperty2 order by count(*) desc")
                                  .arg(firstValues[0]));
    const QString product = db(QStringLiteral("select ProductID from SpList where Stop<>1 order by ProductID"));
    session->dialogs().onModal(QStringLiteral("TTMProductTerm"), [&](QWidget* picker) {
        auto* tree = kv::widgetByName<QTreeWidget>(picker, u"tv1");
        const auto node = [tree](int root, const QString& code) -> QTreeWidgetItem* {
            QTreeWidgetItem* r = tree->topLevelItem(root);
            for (int i = 0; i < r->childCount(); ++i)
                if (r->child(i)->text(0).section(u'-', 0, 0) == code)
                    return r->child(i);
            return nullptr;
        };
        kv::DataSet* list = dataSet(picker, "cds_main");
        EXPECT_FALSE(list->isActive() && !list->isEmpty());
        QTreeWidgetItem* a = node(0, firstValues[0]);
        QTreeWidgetItem* b = node(0, firstValues[1]);
        ASSERT_TRUE(a && b);
        tickNode(tree, a);
        EXPECT_EQ(list->recordCount(), count(QStringLiteral("SpProperty1='%1'").arg(firstValues[0])));
        tickNode(tree, b);
        EXPECT_EQ(list->recordCount(),
                  count(QStringLiteral("SpProperty1 in ('%1','%2')").arg(firstValues[0], firstValues[1])));
        if (QTreeWidgetItem* c = node(1, second)) {
            tickNode(tree, c);
            EXPECT_EQ(list->recordCount(), count(QStringLiteral("SpProperty1 in ('%1','%2') and SpProperty2='%3'")
                                                     .arg(firstValues[0], firstValues[1], second)));
            tickNode(tree, c);
        }
        tickNode(tree, a);
        tickNode(tree, b);
        EXPECT_EQ(list->isActive() ? list->recordCount() : 0, 0);
        // The search compares exactly: a prefix finds nothing.
        tickNode(tree, tree->topLevelItem(0));
        kv::setEditText(picker, u"edtsp", product.left(product.size() - 1));
        clickCaption(picker, s("查询"));
        EXPECT_EQ(list->recordCount(), 0);
        session->dialogs().answer(kv::mrOk, s("至少选择一个商品！"));
        clickCaption(picker, s("确定"));
        kv::setEditText(picker, u"edtsp", product);
        clickCaption(picker, s("查询"));
        ASSERT_EQ(list->recordCount(), 1);
        clickCaption(picker, QStringLiteral("Move Right"));
        clickCaption(picker, s("确定"));
    });
    clickCaption(form, s("商品选择"));
    ASSERT_EQ(rowsOf(dataSet(form, "ADO_splimit"), QStringLiteral("ProductID")), QStringList{product});
    // Chosen once, the product is not offered again.
    session->dialogs().onModal(QStringLiteral("TTMProductTerm"), [&](QWidget* picker) {
        tickNode(kv::widgetByName<QTreeWidget>(picker, u"tv1"),
                 kv::widgetByName<QTreeWidget>(picker, u"tv1")->topLevelItem(0));
        kv::setEditText(picker, u"edtsp", product);
        clickCaption(picker, s("查询"));
        EXPECT_EQ(dataSet(picker, "cds_main")->recordCount(), 0);
        clickCaption(picker, s("取消"));
    });
    clickCaption(form, s("商品选择"));
}

} // namespace
