/*
 * Drives the coupon issue form from a new document through check, send and acceptance, and
 * compares the form's state with the database after the steps that matter. Acceptance is the step
 * that writes the issue's number and its two limit flags onto the coupons' rows in
 * CouponsCreateListMX, so many checks read that table. Refusals are provoked by triggers, or by
 * rows inserted or changed beside the form. Each test starts its own session and seeds the
 * documents it needs on top of the demo data.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "../CouponSearchSteps.h"
#include "../SaleSteps.h"

namespace {

using namespace coupontest;

// A re-checked creation document of the dealer A01 with one coupon.
const QStringList OtherDealersCoupon{
    QStringLiteral("INSERT INTO CouponsCreateList (CreateDH, DJRQ, WDDM, Checked, ReChecked, Stop) VALUES "
                   "('COC09001', '2026-01-01 00:00:00', 'A01', '1', '1', '0')"),
    QStringLiteral("INSERT INTO CouponsCreateListMX (CreateDH, CreateNo, CouponsID, JE, UseState, UseStateName) "
                   "VALUES ('COC09001', 1, 'AA0001', 20, '1', '已打印金额')")};

class CouponsOut : public CouponForm {
protected:
    // Hides the base start(), so a test passes only its setup statements and the form class stays
    // fixed.
    void start(const QStringList& fixture = {}) { CouponForm::start("TCouponsOutListFrm", fixture); }

    void enter(const QString& coupon)
    {
        typeKeys(form, u"cxButtonEdit1", coupon);
        pressKeyIn(form, u"cxButtonEdit1");
    }
    void receiver(const QString& dealer)
    {
        // The handler is registered before the click that opens the picker. It captures the dealer
        // by value because it runs later, while the picker is open.
        session->dialogs().onModal(QStringLiteral("TCustomerSel"), [dealer](QWidget* picker) {
            pickRow(picker, QStringLiteral("CustomerID"), dealer);
        });
        clickEditButton(form, u"RZ42");
    }
    // One group box stands for all the dealer and limit controls that are locked once a line
    // exists.
    bool partiesEnabled() const { return kv::widgetByName<QGroupBox>(form, u"RzGroupBox2")->isEnabled(); }
    QCheckBox* box(QStringView name) const { return kv::widgetByName<QCheckBox>(form, name); }
};

// A new issue takes the operator's dealer; without a receiving dealer it is not saved. A typed coupon
// of another dealer is refused; the picker never offers the lines' coupons nor one on another open
// document; once a line exists the dealers and the limit boxes are fixed, free again when the last line
// goes.
TEST_F(CouponsOut, LinesOfTheIssuingDealer)
{
    start(OtherDealersCoupon);
    clickCaption(form, s("新增"));
    EXPECT_TRUE(header()->fieldByName(u"DJBH").asString().startsWith(QStringLiteral("COO")));
    EXPECT_EQ(header()->fieldByName(u"OutCKDM").asString(), QStringLiteral("000"));
    // Joins the two flags to check them at once: "00" means that both start as "0".
    EXPECT_EQ(header()->fieldByName(u"WDLimitIF").asString() + header()->fieldByName(u"SPLimitIF").asString(),
              QStringLiteral("00"));
    session->dialogs().answer(kv::mrOk, s("请选择收券仓库！！！"));
    clickCaption(form, s("保存"));
    // Save staying enabled shows that the refused document is still being edited; the count below
    // shows that no header row was written.
    EXPECT_TRUE(enabled(form, u"btnSave"));
    EXPECT_EQ(db(QStringLiteral("select count(*) from CouponsOutList where DJBH='%1'")
                     .arg(header()->fieldByName(u"DJBH").asString())),
              QStringLiteral("0"));
    receiver(QStringLiteral("S01"));
    EXPECT_EQ(header()->fieldByName(u"InCKDM").asString(), QStringLiteral("S01"));

    // AA0001 comes from a creation document of dealer A01, while this issue goes out from 000.
    session->dialogs().answer(kv::mrOk, s("此券投放失败,请重新输入！！！"));
    enter(QStringLiteral("AA0001"));
    EXPECT_EQ(lines()->recordCount(), 0);
    // A refused coupon adds no line, so the dealers can still be changed.
    EXPECT_TRUE(partiesEnabled());
    enter(QStringLiteral("XS0001"));
    session->dialogs().answer(kv::mrOk, s("此券号不可重复,请重新输入！！！"));
    enter(QStringLiteral("XS0001"));
    // The second entry of XS0001 left the first line as it was: number 1, amount 50.
    EXPECT_EQ(rowsOf(lines(), QStringLiteral("MXBH|CouponsID|JE")), QStringList{QStringLiteral("1|XS0001|50")});
    EXPECT_FALSE(partiesEnabled());

    session->dialogs().onModal(QStringLiteral("TSearchCoupons"), [](QWidget* dialog) {
        clickCaption(dialog, s("查询"));
        // Reads the picker's own result set. Of the four coupons checked, XS0001 is already a
        // line, AA0001 belongs to another dealer and XS0002 is on an open sale, which leaves
        // XS0005 on offer.
        const QStringList offered = rowsOf(dataSet(dialog, "Ado_temp1"), QStringLiteral("CouponsID"));
        EXPECT_FALSE(offered.contains(QStringLiteral("XS0001")));
        EXPECT_FALSE(offered.contains(QStringLiteral("AA0001")));
        EXPECT_FALSE(offered.contains(QStringLiteral("XS0002"))) << "on the open sale CSF00001";
        EXPECT_TRUE(offered.contains(QStringLiteral("XS0005")));
        clickCaption(dialog, s("选入"));
        clickCaption(dialog, s("确定"));
    });
    clickEditButton(form, u"cxButtonEdit1");
    // XS0001 plus the one coupon taken in the picker make two lines.
    EXPECT_EQ(lines()->recordCount(), 2);

    session->dialogs().answer(kv::mrYes, s("当前记录明细将全部被删除，请确认是否继续"));
    kv::clickButton(form, u"RzBitBtn4");
    EXPECT_EQ(lines()->recordCount(), 0);
    EXPECT_TRUE(partiesEnabled());
}

// With "是否控制经销商" unticked its buttons are disabled. Check, send and accept come in that order; a
// checked issue offers no stop; a coupon without its amount refuses the acceptance by its number; with
// its amount, the acceptance stamps the number and the ticked flags on exactly its coupons.
TEST_F(CouponsOut, AcceptanceStampsItsCoupons)
{
    start();
    clickCaption(form, s("新增"));
    receiver(QStringLiteral("A01"));
    EXPECT_FALSE(enabled(form, u"RzBitBtn15"));
    // The two limit boxes work independently: ticking CB_SP enables RzBitBtn9 but leaves
    // RzBitBtn15 disabled until CB_WD is ticked.
    box(u"CB_SP")->click();
    EXPECT_FALSE(enabled(form, u"RzBitBtn15"));
    EXPECT_TRUE(enabled(form, u"RzBitBtn9"));
    box(u"CB_WD")->click();
    EXPECT_TRUE(enabled(form, u"RzBitBtn15"));
    // Unticked again, so the issue is saved with WDLimitIF 0 and SPLimitIF 1. The different values
    // would reveal swapped flags in the later checks.
    box(u"CB_WD")->click();
    enter(QStringLiteral("XS0001"));
    // XS0005 has no amount yet. It is accepted as a line and only stops the acceptance further
    // down.
    enter(QStringLiteral("XS0005"));
    clickCaption(form, s("保存"));
    const QString number = header()->fieldByName(u"DJBH").asString();
    EXPECT_EQ(db(QStringLiteral("select WDLimitIF, SPLimitIF from CouponsOutList where DJBH='%1'").arg(number)),
              QStringLiteral("0:1"));
    // Saving alone opens neither of these buttons; Execute, the acceptance, also stays disabled
    // after the check below.
    EXPECT_FALSE(enabled(form, u"ToolButton2"));
    EXPECT_FALSE(enabled(form, u"Execute"));
    press("审核", "当前正在进行单据审核操作，请确认是否继续！");
    EXPECT_FALSE(enabled(form, u"Stop"));
    EXPECT_FALSE(enabled(form, u"Execute"));
    press("发出", "当前正在进行单据发出操作，请确认是否继续！");
    press("验收", "当前正在进行单据验收操作，请确认是否继续！", "以下券号的状态不能验收，操作取消：XS0005");
    // IsNull reads an Acception that was never set as "0", so both forms of "not accepted" pass.
    EXPECT_EQ(db(QStringLiteral("select IsNull(Acception,'0') from CouponsOutList where DJBH='%1'").arg(number)),
              QStringLiteral("0"));
    // The refusal covers the whole issue: XS0001 has its amount, yet it is not stamped either.
    EXPECT_EQ(db(QStringLiteral("select count(*) from CouponsCreateListMX where OutDJBH='%1'").arg(number)),
              QStringLiteral("0"));
    // Changes the coupon's own row while the form stays open and is not reloaded, so the next
    // acceptance has to go by the amount in the database.
    exec(QStringLiteral("update CouponsCreateListMX set JE=50 where CouponsID='XS0005'"));
    press("验收", "当前正在进行单据验收操作，请确认是否继续！");
    EXPECT_EQ(db(QStringLiteral("select Acception, Send, Checked from CouponsOutList where DJBH='%1'").arg(number)),
              QStringLiteral("1:1:1"));
    // XS0006 is not on the issue and serves as the control: it keeps "-" for no issue number and 0
    // for both flags. The two issued coupons get the number with flags 0 and 1, while their
    // UseState values still differ, 1 and 0.
    EXPECT_EQ(column(session->server(), QStringLiteral("select CouponsID, IsNull(OutDJBH, '-'), WDLimitIF, SPLimitIF, "
                                                       "UseState from CouponsCreateListMX where CouponsID in "
                                                       "('XS0001','XS0005','XS0006') order by CouponsID")),
              (QStringList{QStringLiteral("XS0001:%1:0:1:1").arg(number), QStringLiteral("XS0005:%1:0:1:0").arg(number),
                           QStringLiteral("XS0006:-:0:0:0")}));
}

// A stopped issue offers no check; a refused acceptance stamps no coupon.
TEST_F(CouponsOut, StopAndARefusedAcceptance)
{
    // The trigger fires only on updates of Acception, so the stop pressed first goes through.
    // COO09001 is inserted already checked and sent, which makes it ready for acceptance without
    // further presses.
    start({QStringLiteral("CREATE TRIGGER refuse_acceptance BEFORE UPDATE OF Acception ON CouponsOutList BEGIN SELECT "
                          "RAISE(ABORT, 'refused'); END"),
           QStringLiteral("INSERT INTO CouponsOutList (DJBH, DJRQ, OutCKDM, InCKDM, WDLimitIF, SPLimitIF, Checked, "
                          "Send, Acception, Stop) VALUES ('COO09001', '%1 00:00:00', '000', 'S01', '1', "
                          "'1', '1', '1', '0', '0')")
               .arg(today()),
           QStringLiteral("INSERT INTO CouponsOutListMX (DJBH, MXBH, CouponsID, JE) VALUES ('COO09001', 1, 'TQ0005', "
                          "100)")});
    moveTo(QStringLiteral("COO00001"));
    EXPECT_TRUE(enabled(form, u"confirm"));
    press("终止", "当前正在进行单据终止操作，请确认是否继续！");
    EXPECT_FALSE(enabled(form, u"confirm"));
    EXPECT_FALSE(enabled(form, u"btnEdit"));
    moveTo(QStringLiteral("COO09001"));
    press("验收", "当前正在进行单据验收操作，请确认是否继续！", "验收失败！");
    // The issue carries 1 for both limits, so 0:0 on the coupon shows that none of its values were
    // written.
    EXPECT_EQ(db(QStringLiteral("select OutDJBH, WDLimitIF, SPLimitIF from CouponsCreateListMX where "
                                "CouponsID='TQ0005'")),
              QStringLiteral("-:0:0"));
}

// A coupon on an open issue is offered to no second issue; an issue whose coupon another issue stamped
// meanwhile refuses its acceptance by the number: the coupon keeps the other issue's dealer.
TEST_F(CouponsOut, ACouponStandsOnOneOpenIssue)
{
    start({QStringLiteral("INSERT INTO CouponsOutList (DJBH, DJRQ, OutCKDM, InCKDM, WDLimitIF, SPLimitIF, Checked, "
                          "Send, Acception, Stop) VALUES ('COO09002', '%1 00:00:00', '000', 'S01', '0', '0', '1', "
                          "'1', '0', '0')")
               .arg(today()),
           QStringLiteral("INSERT INTO CouponsOutListMX (DJBH, MXBH, CouponsID, JE) VALUES ('COO09002', 1, 'XS0001', "
                          "50)")});
    // Runs after the form has opened, so the other issue's stamp appears behind the form's back.
    exec(QStringLiteral("update CouponsCreateListMX set OutDJBH='COO00002', WDLimitIF='1' where CouponsID='XS0001'"));
    moveTo(QStringLiteral("COO09002"));
    press("验收", "当前正在进行单据验收操作，请确认是否继续！", "以下券号的状态不能验收，操作取消：XS0001");
    // COO09002 has WDLimitIF 0, so a wrong stamp would show in the flag as well as in the number.
    EXPECT_EQ(db(QStringLiteral("select OutDJBH, WDLimitIF from CouponsCreateListMX where CouponsID='XS0001'")),
              QStringLiteral("COO00002:1"));
    EXPECT_EQ(db(QStringLiteral("select IsNull(Acception,'0') from CouponsOutList where DJBH='COO09002'")),
              QStringLiteral("0"));

    clickCaption(form, s("新增"));
    receiver(QStringLiteral("A01"));
    session->dialogs().answer(kv::mrOk, s("此券投放失败,请重新输入！！！"));
    // Nothing in this test sets up XS0003; its refusal rests on the demo data. The message is the
    // same one a coupon of another dealer gets.
    enter(QStringLiteral("XS0003"));
    EXPECT_EQ(lines()->recordCount(), 0);
}

// Deleting an issue deletes its limits in the same text; a refused delete deletes nothing.
TEST_F(CouponsOut, DeleteTakesTheLimits)
{
    // Seeds one limit row of each kind. The trigger blocks deleting COO00001 only while no issue
    // numbered 'refuse' exists, so inserting that row later lifts the block without dropping the
    // trigger.
    start({QStringLiteral("INSERT INTO CouponsSpLimitList (DJBH, ProductID) VALUES ('COO00001', 'P1')"),
           QStringLiteral("INSERT INTO CouponsWDLimitList (DJBH, UseCKDM) VALUES ('COO00001', 'S01')"),
           QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON CouponsOutList WHEN OLD.DJBH='COO00001' "
                          "AND (SELECT count(*) FROM CouponsOutList WHERE DJBH='refuse') = 0 BEGIN SELECT "
                          "RAISE(ABORT, 'refused'); END")});
    // Adds the row counts of four tables. COO00001 starts with one product limit, one dealer
    // limit, one line and one header, which makes 4; 0 is reached only when all of them are gone.
    const QString remaining = QStringLiteral(
        "select (select count(*) from CouponsWDLimitList where DJBH='COO00001') + (select count(*) from "
        "CouponsSpLimitList where DJBH='COO00001') + (select count(*) from CouponsOutListMX where DJBH='COO00001') + "
        "(select count(*) from CouponsOutList where DJBH='COO00001')");
    moveTo(QStringLiteral("COO00001"));
    session->dialogs().answer(kv::mrYes, s("当前提货券投放单将被删除，请确认是否继续"));
    session->dialogs().answer(kv::mrOk, s("删除失败！操作终止！可能链接服务器失败！"));
    clickCaption(form, s("删除"));
    // The text deletes the limits before the header is refused, so a full count of 4 shows that
    // those earlier deletes were undone too.
    EXPECT_EQ(db(remaining), QStringLiteral("4"));
    exec(QStringLiteral("INSERT INTO CouponsOutList (DJBH) VALUES ('refuse')"));
    // Only the question is scripted this time, since a delete that succeeds shows no message.
    session->dialogs().answer(kv::mrYes, s("当前提货券投放单将被删除，请确认是否继续"));
    clickCaption(form, s("删除"));
    EXPECT_EQ(db(remaining), QStringLiteral("0"));
    EXPECT_TRUE(lastStatement().startsWith(QStringLiteral("Delete CouponsWDLimitList Where DJBH='COO00001'")))
        << lastStatement().toStdString();
}

// A second press of "验收" while its call runs does nothing.
TEST_F(CouponsOut, ASecondPressOfTheAcceptanceDoesNothing)
{
    // Checked and sent beforehand, so the acceptance is the only statement the test sends through
    // the form and statements() can be compared with 1.
    start({QStringLiteral("UPDATE CouponsOutList SET Checked='1', Send='1' WHERE DJBH='COO00001'")});
    moveTo(QStringLiteral("COO00001"));
    auto* accept = form->findChild<QWidget*>(QStringLiteral("Execute"));
    // A disabled button would ignore both clicks and the test would prove nothing.
    ASSERT_TRUE(accept->isEnabled());
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据验收操作，请确认是否继续！"));
    // The timer has to be set before the first click, which returns only when its handling is
    // over. It fires in the first event loop that runs inside that handling, so the second click
    // lands in the middle of the first.
    QTimer::singleShot(0, accept, [accept] { QTest::mouseClick(accept, Qt::LeftButton); });
    QTest::mouseClick(accept, Qt::LeftButton);
    EXPECT_EQ(statements(), 1);
    // One text means that the confirmation was asked once, so the second click did not even reach
    // the question.
    EXPECT_EQ(session->dialogs().texts().size(), 1);
}

// "未发出" lists the issues whose Send is empty or "0"; the other conditions alone; a period holding no
// date sends nothing.
TEST_F(CouponsOut, SearchConditions)
{
    // Makes Send NULL on one issue, so the search for "未发出" has to find an empty value as well as
    // "0".
    start({QStringLiteral("UPDATE CouponsOutList SET Send=NULL WHERE DJBH='COO00001'")});
    const QString head = QStringLiteral(
        " select DISTINCT A.* from CouponsOutList A left join  CouponsOutListMX B ON A.DJBH=B.DJBH  WHERE 1=1 ");
    // Each case names a control, the entry given to it and the condition expected in the SQL text.
    coupontest::checkSearchCases(*session, form, head, QStringLiteral("CouponsOutList A"),
                                 {{"cxComboBox2", "未发出", " and IsNull(A.send,'0')='0'"},
                                  {"cxComboBox2", "发出", " and A.send=1"},
                                  {"cxComboBox1", "审核", " and A.Checked=1"},
                                  {"cxComboBox3", "未终止", " and IsNull(A.stop,'0')='0'"},
                                  {"RzEdit1", "COO00002", " and A.DJBH='COO00002'"}});
    clickCaption(form, s("检索"));
    chooseItem(form, u"cxComboBox2", s("未发出"));
    clickCaption(form, s("查找"));
    // Checks the rows as well as the text: the issue whose Send is NULL is listed, and it is the
    // only one.
    EXPECT_EQ(rowsOf(header(), QStringLiteral("DJBH")), QStringList{QStringLiteral("COO00001")});
    clickCaption(form, s("退出"));

    clickCaption(form, s("检索"));
    // Counted after the panel is open, so queries sent by opening it do not blur the comparison.
    const qsizetype sent = kvtest::sentFirstArgs(session->server(), QStringLiteral("GetDataFromSrvRdt")).size();
    typeKeys(form, u"cxButtonEdit4", QStringLiteral("no date"));
    session->dialogs().answer(kv::mrOk, QStringLiteral("远程数据连接错误！"));
    clickCaption(form, s("查找"));
    EXPECT_EQ(kvtest::sentFirstArgs(session->server(), QStringLiteral("GetDataFromSrvRdt")).size(), sent);
}

} // namespace
