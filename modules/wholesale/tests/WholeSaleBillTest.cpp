// The wholesale sales bill and return bill and the two execution dialogs on the demo company: the
// notice executed into a bill by each method, the bill saved, sent, stopped and deleted with the
// server's recompute of the notice and its order, the line rules, the return bill's month check and
// acceptance, the stock as the client reads it.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kv/rtl/Controls.h"
#include "kv/testsupport/Print.h"
#include "kv/widgets/StringGrid.h"

#include "MatrixSteps.h"
#include "WholesaleSteps.h"

namespace {

using namespace wholesalesteps;

const QString kNotice = QStringLiteral("PGWS0100021");
const QString kReturnNotice = QStringLiteral("PJWS0100021");

QString yesterday()
{
    return QLatin1Char('\'') + QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyy-MM-dd 00:00:00"))
           + QLatin1Char('\'');
}

// A checked notice of the partly noticed order with a line of 10 of which 4 are billed, a checked
// return notice of the same shape on the checked return application.
QStringList billFixture()
{
    const QString day = yesterday();
    const QString header =
        QStringLiteral("INSERT INTO %1 (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, ZDR, ZDRQ, Checked, Executed, "
                       "Stop, NoticeEnd, OrderID, Remark) VALUES ('%2', ")
        + day + QStringLiteral(", '01', 'WS01', 'CK01', 'OutPrice2', 0.9, '制单员', ") + day
        + QStringLiteral(", '1', '0', '0', '0', '%3', '执行源')");
    const QString line = QStringLiteral("INSERT INTO %1MX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, "
                                        "SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES ('%2', 1, 1001, 'A26001', "
                                        "'01', 'M', 10, 10, 0, 4, 12.5, 0.9, 125, 99, 990)");
    return {header.arg(QStringLiteral("WholeSalePeihuoNotList"), kNotice, QStringLiteral("PFWS0100004")),
            line.arg(QStringLiteral("WholeSalePeihuoNotList"), kNotice),
            header.arg(QStringLiteral("WholeSalePeihuoRetNotList"), kReturnNotice, QStringLiteral("PIWS0100002")),
            line.arg(QStringLiteral("WholeSalePeihuoRetNotList"), kReturnNotice)};
}

kv::Form* notices(kvtest::ClientSession& s) { return formOf(s, "TWholeSalePeihuoNotList", "WholeSalePeihuoNotList"); }
kv::Form* returnNotices(kvtest::ClientSession& s)
{
    return formOf(s, "TWholeSalePeihuoRetNotList", "WholeSalePeihuoRetNotList");
}
kv::Form* bills(kvtest::ClientSession& s) { return formOf(s, "TWholeSaleConsignment", "WholeSaleConsignment"); }

QString onServer(kvtest::ClientSession& session, const QString& sql)
{
    return column(session.server(), sql).join(u',');
}

// The usable stock of the notice's variant at CK01 as the stock tabs read it.
QString usable(kvtest::ClientSession& session)
{
    return onServer(session, QStringLiteral("select CAST(sl AS INT) from VW_RouteUsableCount where StorageID='CK01' "
                                            "and ProductID='A26001' and SpProperty1='01' and SpProperty2='M'"));
}

QString booked(kvtest::ClientSession& session, const QString& number)
{
    return onServer(session,
                    QStringLiteral("select ckdm, CAST(sl AS INT) from vw_ckjxcmx where djbh='%1'").arg(number));
}

// Whether the server takes the statement.
bool runs(kv::RemoteConnection& connection, const QString& sql)
{
    try {
        kvtest::query(connection, sql);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QStringList recomputes(kvtest::ClientSession& session)
{
    return kvtest::joinedCalls(session.server(), QStringLiteral("UpdateOrderNoticeAmount"));
}

QString followUp(const QString& view, bool kindSix, const QString& notice, const QString& order)
{
    const auto tables = [kindSix](const char* h) {
        const QString t = QString::fromLatin1(h);
        return kindSix ? t + QStringLiteral("MX") : t + QStringLiteral("MX/") + t;
    };
    return QStringList{view,
                       tables("WholeSalePeihuoNotList"),
                       tables("WholeSalePeihuoAppList"),
                       QStringLiteral("OrderID='%1' and stop<>1").arg(order),
                       QStringLiteral(" NoticeID='%1' and stop<>1 ").arg(notice),
                       QStringLiteral(" and WholeSalePeihuoAppListMX.djbh='%1' ").arg(order),
                       QStringLiteral("and WholeSalePeihuoNotListMX.djbh='%1'").arg(notice),
                       kindSix ? QStringLiteral("6") : QStringLiteral("0")}
        .join(u'|');
}

// The notice executed by the method into a new sales bill, "通知完成" as given; the bill form.
kv::Form* executeNotice(kvtest::ClientSession& session, const char* method, bool finish = false)
{
    kv::Form* dialog = executeOn(notices(session), kNotice, "WholeSaleNoticeExecute");
    if (!dialog) {
        ADD_FAILURE() << "no dialog";
        return nullptr;
    }
    doubleClickRow(dialog, 0);
    chooseMethod(dialog, method);
    if (finish)
        kv::widgetByName<QCheckBox>(dialog, u"cxCheckBox2")->setChecked(true);
    kv::clickButton(dialog, u"RzBitBtn1");
    QCoreApplication::processEvents();
    return bills(session);
}

QStringList sentBoxUpAmounts(kvtest::ClientSession& session)
{
    return kvtest::sentFirstArgs(session.server(), QStringLiteral("UpDateTableSTR"))
        .filter(QStringLiteral("st_UpdateBoxUpAmount"));
}

class WholeSaleBill : public ::testing::Test {
protected:
    void SetUp() override { session = startSession(QStringLiteral("ADMIN"), billFixture()); }
    void save(kv::Form* form) { clickCaption(form, s("保存F2")); }
    std::unique_ptr<kvtest::ClientSession> session;
};

} // namespace

// The notice's open line is listed with 6; each method hands its lines over and FillSL, the header
// names the notice, its order and the notice's maker; the bill's lines wait for its save.
TEST_F(WholeSaleBill, NoticeExecutionMethodsMakeTheSalesBill)
{
    kv::Form* dialog = executeOn(notices(*session), kNotice, "WholeSaleNoticeExecute");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), s("通知单执行"));
    EXPECT_EQ(rowsOf(dataSet(dialog, "dx_main"), QStringLiteral("ProductID|sl|sl2|sl3|zt")),
              QStringList{QStringLiteral("A26001:10:4:6:0")});
    kv::clickButton(dialog, u"RzBitBtn2");

    const struct {
        const char* method;
        const char* fillSL;
        const char* line; // SL:SL1:SL2:SL3:JE
    } cases[] = {
        {"未执行数", "1", "6:6:0:0:75"},
        {"数量零", "0", "0:6:6:6:0"},
        {"空白单", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        kv::Form* bill = executeNotice(*session, c.method);
        ASSERT_TRUE(bill);
        kv::DataSet* main = dataSet(bill, "Cds_Main");
        EXPECT_EQ(main->state(), kv::DataSetState::Insert);
        EXPECT_TRUE(field(bill, "Cds_Main", u"DJBH").startsWith(QStringLiteral("PHWS01")));
        EXPECT_EQ(field(bill, "Cds_Main", u"NoticeID"), kNotice);
        EXPECT_EQ(field(bill, "Cds_Main", u"OrderID"), QStringLiteral("PFWS0100004"));
        EXPECT_EQ(field(bill, "Cds_Main", u"ZDR"), s("制单员"));
        EXPECT_EQ(field(bill, "Cds_Main", u"FillSL"), s(c.fillSL));
        const QStringList lines = rowsOf(dataSet(bill, "Cds_Delta"), QStringLiteral("SL|SL1|SL2|SL3|JE"));
        EXPECT_EQ(lines, c.line ? QStringList{s(c.line)} : QStringList{});
        EXPECT_TRUE(enabled(bill, u"btnSave"));
        EXPECT_FALSE(enabled(bill, u"btnNew"));
        session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
        clickCaption(bill, s("取消"));
    }
}

// A bill form holding a new bill refuses the notice's execution; a return bill form being edited
// does not refuse it; a double click on an empty list does nothing; no mark: "请至少选择一个商品！".
TEST_F(WholeSaleBill, NoticeExecutionRefusals)
{
    kv::Form* bill = executeNotice(*session, "未执行数");
    ASSERT_TRUE(bill);
    kv::Form* dialog = executeOn(notices(*session), kNotice, "WholeSaleNoticeExecute");
    ASSERT_TRUE(dialog);
    doubleClickRow(dialog, 0);
    session->dialogs().answer(kv::mrOk, s("当前批发销货单正处于编辑状态，操作被取消！"));
    kv::clickButton(dialog, u"RzBitBtn1");
    EXPECT_EQ(session->dialogs().lastText(), s("当前批发销货单正处于编辑状态，操作被取消！"));
    EXPECT_TRUE(dialog->isVisible());
    kv::clickButton(dialog, u"RzBitBtn2");
    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    clickCaption(bill, s("取消"));

    // The return bill form edited: a sales notice still goes through.
    kv::Form* returns = formOf(*session, "TWholeSaleRetList", "WholeSaleRetList");
    kv::Form* returnDialog = executeOn(returnNotices(*session), kReturnNotice, "WholeSaleNoticeExecute");
    ASSERT_TRUE(returnDialog);
    doubleClickRow(returnDialog, 0);
    chooseMethod(returnDialog, "未执行数");
    kv::clickButton(returnDialog, u"RzBitBtn1");
    EXPECT_EQ(dataSet(returns, "Cds_Main")->state(), kv::DataSetState::Insert);
    EXPECT_FALSE(dataSet(returns, "Cds_Main")->findField(u"FillSL").isValid());
    EXPECT_TRUE(field(returns, "Cds_Main", u"DJBH").startsWith(QStringLiteral("PKWS01")));
    kv::Form* sales = executeNotice(*session, "未执行数");
    ASSERT_TRUE(sales);
    EXPECT_EQ(dataSet(sales, "Cds_Main")->state(), kv::DataSetState::Insert);
    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    clickCaption(sales, s("取消"));

    // Nothing marked, in every method; an empty list takes no mark.
    kv::Form* none = executeOn(notices(*session), kNotice, "WholeSaleNoticeExecute");
    ASSERT_TRUE(none);
    session->dialogs().answer(kv::mrOk, s("请至少选择一个商品！"));
    kv::clickButton(none, u"RzBitBtn1");
    EXPECT_EQ(session->dialogs().lastText(), s("请至少选择一个商品！"));
    dataSet(none, "dx_main")->emptyDataSet();
    doubleClickRow(none, 0);
    EXPECT_TRUE(dataSet(none, "dx_main")->isEmpty());
    kv::clickButton(none, u"RzBitBtn2");
}

// "通知完成": the first save passes the view with "/1", the open notice window shows NoticeEnd "1"
// with "执行" and "完成" off; a later save passes "/0". The saved bill books nothing and leaves the
// usable stock as the checked notice left it.
TEST_F(WholeSaleBill, FinishedNoticeOnTheFirstSaveOnly)
{
    kvtest::query(*session->server().connect(),
                  QStringLiteral("update WholeSalePeihuoNotListMX set SL3=0 where DJBH='%1'").arg(kNotice));
    const QString before = usable(*session);
    kv::Form* bill = executeNotice(*session, "未执行数", true);
    ASSERT_TRUE(bill);
    const QString number = field(bill, "Cds_Main", u"DJBH");
    save(bill);
    EXPECT_EQ(onServer(*session,
                       QStringLiteral("select CAST(SL AS INT) from WholeSalePeihuoListMX where DJBH='%1'").arg(number)),
              QStringLiteral("10"));
    EXPECT_EQ(recomputes(*session).last(),
              followUp(QStringLiteral("vw_WholeSalePeihuoList/1"), false, kNotice, QStringLiteral("PFWS0100004")));
    EXPECT_EQ(onServer(*session, QStringLiteral("select NoticeEnd, Executed from WholeSalePeihuoNotList where "
                                                "DJBH='%1'")
                                     .arg(kNotice)),
              QStringLiteral("1:1"));
    kv::Form* notice = notices(*session);
    EXPECT_EQ(field(notice, "Cds_Main", u"DJBH"), kNotice);
    EXPECT_EQ(field(notice, "Cds_Main", u"NoticeEnd"), QStringLiteral("1"));
    EXPECT_FALSE(kv::widgetByName<QToolButton>(notice, u"ToolButton3")->isEnabled());
    EXPECT_FALSE(kv::widgetByName<QToolButton>(notice, u"ToolButton5")->isEnabled());
    EXPECT_EQ(booked(*session, number), QString());
    EXPECT_EQ(usable(*session), before);

    ASSERT_TRUE(moveToNumber(bill, number));
    clickCaption(bill, s("修改"));
    save(bill);
    EXPECT_EQ(recomputes(*session).last(),
              followUp(QStringLiteral("vw_WholeSalePeihuoList/0"), false, kNotice, QStringLiteral("PFWS0100004")));
}

// Send: the one UPDATE, kind "6" with the line tables alone, SL2 of notice and order from the sent
// bill, the goods booked out of DM2 once; the sent bill's buttons are off and its lines are kept by
// the server. The order, notice and bill quantities follow the whole way.
TEST_F(WholeSaleBill, SendBooksTheBillOnceAndTheChainFollows)
{
    // No bill yet: nothing billed, the whole line reserved.
    kvtest::query(*session->server().connect(),
                  QStringLiteral("update WholeSalePeihuoNotListMX set SL3=0 where DJBH='%1'").arg(kNotice));
    const QString before = usable(*session);
    kv::Form* bill = executeNotice(*session, "未执行数");
    ASSERT_TRUE(bill);
    const QString number = field(bill, "Cds_Main", u"DJBH");
    save(bill);
    EXPECT_EQ(usable(*session), before);
    EXPECT_EQ(onServer(*session, QStringLiteral("select CAST(SL3 AS INT) from WholeSalePeihuoNotListMX where "
                                                "DJBH='%1'")
                                     .arg(kNotice)),
              QStringLiteral("10"));
    EXPECT_EQ(onServer(*session, QStringLiteral("select CAST(SL3 AS INT) from WholeSalePeihuoAppListMX where "
                                                "DJBH='PFWS0100004' and SPXH=1001")),
              QStringLiteral("10"));

    session->dialogs().answer(kv::mrYes, s("当前正在进行单据发出操作，请确认是否继续！"));
    clickCaption(bill, s("发出"));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(lastUpdate(session->server()),
              QStringLiteral("Update WholeSalePeihuoList set Send=1,Sender='%1',SendTime='%2' where rtrim(djbh)='%3'")
                  .arg(field(bill, "Cds_Main", u"Sender"), today, number));
    EXPECT_EQ(field(bill, "Cds_Main", u"Send"), QStringLiteral("1"));
    EXPECT_EQ(kv::editText(bill, u"RZ22"), today);
    EXPECT_EQ(kv::editText(bill, u"RZ32"), field(bill, "Cds_Main", u"Sender"));
    EXPECT_EQ(recomputes(*session).last(),
              followUp(QStringLiteral("vw_WholeSalePeihuoList"), true, kNotice, QStringLiteral("PFWS0100004")));
    EXPECT_EQ(onServer(*session, QStringLiteral("select CAST(SL2 AS INT) from WholeSalePeihuoNotListMX where "
                                                "DJBH='%1'")
                                     .arg(kNotice)),
              QStringLiteral("10"));
    EXPECT_EQ(onServer(*session, QStringLiteral("select CAST(SL2 AS INT) from WholeSalePeihuoAppListMX where "
                                                "DJBH='PFWS0100004' and SPXH=1001")),
              QStringLiteral("10"));
    EXPECT_EQ(booked(*session, number), QStringLiteral("CK01:-10"));
    EXPECT_EQ(usable(*session), before);
    EXPECT_FALSE(enabled(bill, u"ToolButton1"));
    EXPECT_FALSE(enabled(bill, u"ToolButton2"));

    EXPECT_FALSE(enabled(bill, u"btnEdit"));

    auto connection = session->server().connect();
    EXPECT_FALSE(runs(*connection, QStringLiteral("delete from WholeSalePeihuoListMX where DJBH='%1'").arg(number)));
    EXPECT_FALSE(
        runs(*connection, QStringLiteral("update WholeSalePeihuoListMX set SL=1 where DJBH='%1'").arg(number)));
}

// Stop: the one text (both box-up deletes, then the UPDATE, no separator); a stopped bill never books;
// the notice reopens. Send asks Stop first: a bill stopped from another window is refused.
TEST_F(WholeSaleBill, StopAndTheSendOfAStoppedBill)
{
    kv::Form* bill = executeNotice(*session, "未执行数");
    ASSERT_TRUE(bill);
    const QString number = field(bill, "Cds_Main", u"DJBH");
    save(bill);
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据终止操作，请确认是否继续！"));
    clickCaption(bill, s("终止"));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(lastUpdate(session->server()),
              QStringLiteral("delete from WholeSaleBoxUpListMX where djbh in(Select distinct djbh from "
                             "WholeSaleBoxUpList where djgl='%1') delete from WholeSaleBoxUpList where djgl='%1'"
                             "Update WholeSalePeihuoList set Stop=1,Stoper='%2',StopTime='%3' where "
                             "rtrim(djbh)='%1'")
                  .arg(number, field(bill, "Cds_Main", u"Stoper"), today));
    EXPECT_EQ(recomputes(*session).last(),
              followUp(QStringLiteral("vw_WholeSalePeihuoList/0"), false, kNotice, QStringLiteral("PFWS0100004")));
    EXPECT_EQ(onServer(*session, QStringLiteral("select CAST(SL3 AS INT) from WholeSalePeihuoNotListMX where "
                                                "DJBH='%1'")
                                     .arg(kNotice)),
              QStringLiteral("0"));
    EXPECT_EQ(booked(*session, number), QString());

    // Stopped elsewhere after this window loaded the bill.
    kv::Form* other = executeNotice(*session, "未执行数");
    const QString second = field(other, "Cds_Main", u"DJBH");
    save(other);
    kvtest::query(*session->server().connect(),
                  QStringLiteral("update WholeSalePeihuoList set Stop='1' where DJBH='%1'").arg(second));
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据发出操作，请确认是否继续！"));
    session->dialogs().answer(kv::mrOk, s("该单据已终止，操作取消！"));
    clickCaption(other, s("发出"));
    EXPECT_EQ(session->dialogs().lastText(), s("该单据已终止，操作取消！"));
    EXPECT_EQ(booked(*session, second), QString());

    // Sent elsewhere: the stop and the send are refused.
    kv::Form* third = bills(*session);
    const QString sentElsewhere = QStringLiteral("PHWS0100001");
    clickCaption(third, s("刷新"));
    ASSERT_TRUE(moveToNumber(third, sentElsewhere));
    kvtest::query(*session->server().connect(),
                  QStringLiteral("update WholeSalePeihuoList set Send='1' where DJBH='%1'").arg(sentElsewhere));
    for (const char* button : {"终止", "发出"}) {
        SCOPED_TRACE(button);
        if (qstrcmp(button, "发出") == 0)
            session->dialogs().answer(kv::mrYes, s("当前正在进行单据发出操作，请确认是否继续！"));
        session->dialogs().answer(kv::mrOk, s("该单据已发出，操作取消！"));
        clickCaption(third, s(button));
        EXPECT_EQ(session->dialogs().lastText(), s("该单据已发出，操作取消！"));
    }
    EXPECT_EQ(onServer(*session, QStringLiteral("select ISNULL(Stop, '0') from WholeSalePeihuoList where DJBH='%1'")
                                     .arg(sentElsewhere)),
              QStringLiteral("0"));
}

// The line rules: SL below the boxed quantity and above the notice quantity come back; a discount of 1
// is taken, 1.01 refused; a boxed line is not deleted.
TEST_F(WholeSaleBill, LineRulesHoldBoxedAndNoticedQuantities)
{
    kv::Form* bill = executeNotice(*session, "未执行数");
    ASSERT_TRUE(bill);
    const QString number = field(bill, "Cds_Main", u"DJBH");
    save(bill);
    kvtest::query(*session->server().connect(),
                  QStringLiteral("update WholeSalePeihuoListMX set Spare7=2 where DJBH='%1'").arg(number));
    clickCaption(bill, s("刷新"));
    ASSERT_TRUE(moveToNumber(bill, number));
    clickCaption(bill, s("修改"));
    kv::DataSet* lines = dataSet(bill, "Cds_Delta");
    const struct {
        const char* field;
        double typed;
        const char* refusal; // nullptr: taken
        double after;
    } cases[] = {
        {"SL", 1, "数量不得小于已装箱数！", 6},
        {"SL", 7, "数量不能大于通知数！", 6},
        {"SL", 5, nullptr, 5},
        {"ZK", 1.01, "折扣大于1！", 0.9},
        {"ZK", 1, nullptr, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.typed));
        const QString last = session->dialogs().lastText();
        if (c.refusal)
            session->dialogs().answer(kv::mrOk, s(c.refusal));
        lines->edit();
        lines->fieldByName(c.field).setFloat(c.typed);
        EXPECT_EQ(session->dialogs().lastText(), c.refusal ? s(c.refusal) : last);
        EXPECT_DOUBLE_EQ(lines->fieldByName(c.field).asFloat(), c.after);
    }
    lines->post();
    EXPECT_EQ(lines->fieldByName(u"SL2").asInteger(), 1);
    EXPECT_DOUBLE_EQ(lines->fieldByName(u"JE").asFloat(), 5 * 99 * 1.0);

    session->dialogs().answer(kv::mrOk, s("已装箱，不能删除！"));
    kv::clickButton(bill, u"btnDeldelta");
    EXPECT_EQ(session->dialogs().lastText(), s("已装箱，不能删除！"));
    EXPECT_EQ(lines->recordCount(), 1);
    // The bill is still being edited: closing it asks first.
    session->dialogs().answer(kv::mrYes, s("当前有未保存的数据"));
    bill->close();
}

// Delete: refused once sent; a bill without a notice recomputes nothing.
TEST_F(WholeSaleBill, DeleteAndABillWithoutNotice)
{
    kv::Form* bill = executeNotice(*session, "未执行数");
    ASSERT_TRUE(bill);
    const QString number = field(bill, "Cds_Main", u"DJBH");
    save(bill);
    session->dialogs().answer(kv::mrYes, s("当前批发销货单将被删除，请确认是否继续"));
    clickCaption(bill, s("删除"));
    EXPECT_EQ(
        onServer(*session, QStringLiteral("select count(*) from WholeSalePeihuoList where DJBH='%1'").arg(number)),
        QStringLiteral("0"));
    EXPECT_EQ(recomputes(*session).last(),
              followUp(QStringLiteral("vw_WholeSalePeihuoList/0"), false, kNotice, QStringLiteral("PFWS0100004")));

    kvtest::query(*session->server().connect(),
                  QStringLiteral("update WholeSalePeihuoList set NoticeID=NULL where DJBH='PHWS0100001'"));
    clickCaption(bill, s("刷新"));
    ASSERT_TRUE(moveToNumber(bill, QStringLiteral("PHWS0100001")));
    const qsizetype calls = recomputes(*session).size();
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据发出操作，请确认是否继续！"));
    clickCaption(bill, s("发出"));
    EXPECT_EQ(field(bill, "Cds_Main", u"Send"), QStringLiteral("1"));
    EXPECT_EQ(recomputes(*session).size(), calls);
    EXPECT_FALSE(enabled(bill, u"btnDelete"));
    EXPECT_FALSE(enabled(bill, u"btnEdit"));
}

// The return bill: a date in the closed month is refused; acceptance passes kind "6" and books SL
// into DM2 once; the stop saves the header.
TEST_F(WholeSaleBill, ReturnBillMonthCheckAcceptanceAndStop)
{
    kv::Form* dialog = executeOn(returnNotices(*session), kReturnNotice, "WholeSaleNoticeExecute");
    ASSERT_TRUE(dialog);
    doubleClickRow(dialog, 0);
    chooseMethod(dialog, "未执行数");
    kv::clickButton(dialog, u"RzBitBtn1");
    kv::Form* bill = formOf(*session, "TWholeSaleRetList", "WholeSaleRetList");
    const QString number = field(bill, "Cds_Main", u"DJBH");
    kv::DataSet* main = dataSet(bill, "Cds_Main");
    const QString day = field(bill, "Cds_Main", u"DJRQ");
    main->fieldByName(u"DJRQ").setString(QStringLiteral("2001-01-05"));
    kvtest::query(*session->server().connect(),
                  QStringLiteral("INSERT INTO StockClosing (Year, Month, ClosingDate) VALUES (2001, 1, '2001-01-31')"));
    session->dialogs().answer(kv::mrOk, s("单据日期不在当前会计月历之内,不能保存！！"));
    save(bill);
    EXPECT_EQ(session->dialogs().lastText(), s("单据日期不在当前会计月历之内,不能保存！！"));
    EXPECT_EQ(
        onServer(*session, QStringLiteral("select count(*) from WholeSalePeihuoRetList where DJBH='%1'").arg(number)),
        QStringLiteral("0"));
    main->fieldByName(u"DJRQ").setString(day);
    save(bill);
    ASSERT_EQ(
        onServer(*session, QStringLiteral("select count(*) from WholeSalePeihuoRetList where DJBH='%1'").arg(number)),
        QStringLiteral("1"));

    session->dialogs().answer(kv::mrYes, s("当前正在进行单据验收操作，请确认是否继续！"));
    clickCaption(bill, s("验收"));
    const QStringList calls = recomputes(*session);
    EXPECT_TRUE(calls.last().startsWith(QStringLiteral("vw_WholeSalePeihuoRetList|WholeSalePeihuoRetNotListMX|"
                                                       "WholeSalePeihuoRetAppListMX|")))
        << calls.last().toStdString();
    EXPECT_TRUE(calls.last().endsWith(QStringLiteral("|6")));
    EXPECT_EQ(booked(*session, number), QStringLiteral("CK01:6"));
    EXPECT_EQ(onServer(*session, QStringLiteral("select CAST(SL2 AS INT) from WholeSalePeihuoRetNotListMX where "
                                                "DJBH='%1'")
                                     .arg(kReturnNotice)),
              QStringLiteral("6"));
    EXPECT_FALSE(enabled(bill, u"ToolButton2"));
    EXPECT_FALSE(enabled(bill, u"ToolButton3"));

    // A stop whose save the server refuses (the bill deleted elsewhere) keeps the bill live, says so
    // and recomputes nothing.
    kv::Form* again = executeOn(returnNotices(*session), kReturnNotice, "WholeSaleNoticeExecute");
    ASSERT_TRUE(again);
    chooseMethod(again, "空白单");
    doubleClickRow(again, 0);
    kv::clickButton(again, u"RzBitBtn1");
    const QString second = field(bill, "Cds_Main", u"DJBH");
    save(bill);
    kvtest::query(*session->server().connect(),
                  QStringLiteral("delete from WholeSalePeihuoRetList where DJBH='%1'").arg(second));
    const qsizetype recomputed = recomputes(*session).size();
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据终止操作，请确认是否继续！"));
    session->dialogs().answer(kv::mrOk, s("单据终止保存失败"));
    clickCaption(bill, s("终止"));
    EXPECT_TRUE(session->dialogs().lastText().startsWith(s("单据终止保存失败")))
        << session->dialogs().lastText().toStdString();
    EXPECT_EQ(field(bill, "Cds_Main", u"Stop"), QStringLiteral("0"));
    EXPECT_EQ(recomputes(*session).size(), recomputed);
}

// Box-up of a bill made with zero quantities has the server recompute its notice after the box-up
// list closes; a bill made with the open quantities is not recomputed.
TEST_F(WholeSaleBill, BoxUpOfAZeroBillRecomputesItsNotice)
{
    const struct {
        const char* method;
        int recomputes;
    } cases[] = {{"数量零", 1}, {"未执行数", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        kv::Form* bill = executeNotice(*session, c.method);
        ASSERT_TRUE(bill);
        save(bill);
        bool opened = false;
        session->dialogs().onModal(QStringLiteral("TWholeSaleBoxUpList"), [&](QWidget* form) {
            opened = true;
            EXPECT_EQ(dataSet(form, "Cds_InputDelta")->recordSet(), dataSet(bill, "Cds_Delta")->recordSet());
            kv::clickButton(form, u"ToolButton2");
        });
        const qsizetype before = recomputes(*session).size();
        clickCaption(bill, s("装箱"));
        EXPECT_TRUE(opened);
        ASSERT_EQ(recomputes(*session).size(), before + c.recomputes);
        if (c.recomputes > 0) {
            EXPECT_EQ(recomputes(*session).last(), followUp(QStringLiteral("vw_WholeSalePeihuoList/0"), false, kNotice,
                                                            QStringLiteral("PFWS0100004")));
        }
    }
}

// The return bill's wholesaler needs return terms: one whose return price column is blank in the
// cached list is refused and draws no number.
TEST_F(WholeSaleBill, AReturnBillsWholesalerNeedsReturnTerms)
{
    kv::Form* bill = formOf(*session, "TWholeSaleRetList", "WholeSaleRetList");
    clickCaption(bill, s("新增"));
    kv::DataSet* customers = dataSet(bill, "CustomerList");
    ASSERT_TRUE(customers->locate(QStringLiteral("CustomerID"), QStringLiteral("WS01")));
    customers->edit();
    customers->fieldByName(u"REJGXZ").setString(QString());
    customers->post();
    const qsizetype drawn = kvtest::joinedCalls(session->server(), QStringLiteral("GetOutNumber")).size();
    session->dialogs().answer(kv::mrOk, s("请重新登录系统，并加载本地内存表!"));
    session->dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
        pickRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("WS01"));
    });
    clickEditButton(bill, u"RZ12");
    EXPECT_EQ(session->dialogs().lastText(), s("请重新登录系统，并加载本地内存表!"));
    EXPECT_EQ(field(bill, "Cds_Main", u"DM1"), QString());
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("GetOutNumber")).size(), drawn);
    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    clickCaption(bill, s("取消"));
}

// The matrix on a bill made from a notice: a cell below the boxed quantity (an emptied one too) or
// above the notice quantity is refused, a cell without a line of the notice too; a change within
// both is taken.
TEST_F(WholeSaleBill, TheMatrixKeepsToTheBoxesAndTheNotice)
{
    kv::Form* bill = executeNotice(*session, "未执行数");
    ASSERT_TRUE(bill);
    const QString number = field(bill, "Cds_Main", u"DJBH");
    save(bill);
    kvtest::query(*session->server().connect(),
                  QStringLiteral("update WholeSalePeihuoListMX set Spare7=2 where DJBH='%1'").arg(number));
    clickCaption(bill, s("刷新"));
    ASSERT_TRUE(moveToNumber(bill, number));
    clickCaption(bill, s("修改"));
    bool shown = false;
    session->dialogs().onModal(QStringLiteral("TWholeSaleInputProductDelta"), [&](QWidget* dlg) {
        shown = true;
        kv::StringGrid* g = matrixsteps::cells(dlg, u"StringGrid1");
        EXPECT_EQ(g->cell(matrixsteps::sizeColumn(g, "M"), 1), QStringLiteral("6"));
        matrixsteps::refused(*session, g, "M", 1, QStringLiteral("1"), s("第1行,第2列,数量小于装箱数！"));
        matrixsteps::refused(*session, g, "M", 1, QString(), s("第1行,第2列,数量小于装箱数！"));
        matrixsteps::refused(*session, g, "M", 1, QStringLiteral("7"), s("第1行,第2列,数量不能大于通知数！"));
        matrixsteps::refused(*session, g, "S", 1, QStringLiteral("1"), s("第1行,第1列,不能新增本次通知以外的商品！"));
        matrixsteps::typeCell(g, "M", 1, QStringLiteral("4"));
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    matrixsteps::doubleClickLine(bill, u"cxGrid1DBTableView1", QStringLiteral("A26001"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(rowsOf(dataSet(bill, "Cds_Delta"), QStringLiteral("SL|Spare7")), QStringList{QStringLiteral("4:2")});
    // The bill is still being edited: closing it asks first.
    session->dialogs().answer(kv::mrYes, s("当前有未保存的数据"));
    bill->close();
}

// The bills' search panel: the send (acceptance) state, the stop state and the print count, over the
// bill's own tables; the bills found hold those states.
TEST_F(WholeSaleBill, TheSearchPanelFindsByTheBillsStates)
{
    kvtest::query(*session->server().connect(),
                  QStringLiteral("update WholeSalePeihuoList set Spare8=NULL, Send='1' where DJBH='PHWS0100001'"));
    const struct {
        const char* formClass;
        const char* name;
        const char* table;
        const char* flag;
        const char* state;
        const char* condition;
        bool set;
    } cases[] = {
        {"TWholeSaleConsignment", "WholeSaleConsignment", "WholeSalePeihuoList", "Send", "未发出",
         " and IsNull(A.Send,'0')='0'", false},
        {"TWholeSaleConsignment", "WholeSaleConsignment", "WholeSalePeihuoList", "Send", "发出", " and A.Send=1", true},
        {"TWholeSaleRetList", "WholeSaleRetList", "WholeSalePeihuoRetList", "Acception", "未验收",
         " and IsNull(A.Acception,'0')='0'", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        kv::Form* form = formOf(*session, c.formClass, c.name);
        clickCaption(form, s("检索"));
        chooseItem(form, u"cxComboBox1", s(c.state));
        chooseItem(form, u"cxComboBox2", s("未终止"));
        chooseItem(form, u"cxComboBox3", s("未打印"));
        clickCaption(kv::widgetByName(form, u"dxDockPanel2"), s("查找"));
        const QString table = QString::fromLatin1(c.table);
        EXPECT_EQ(lastSent(session->server(), QStringLiteral(" select Distinct")),
                  QStringLiteral(" select Distinct A.* from %1 A  left join  %1MX B ON A.DJBH=B.DJBH WHERE 1=1  and "
                                 "A.djrq>='%2'  and A.djrq<='%3' ")
                          .arg(table, kv::editText(form, u"cxButtonEdit3"), kv::editText(form, u"cxButtonEdit4"))
                      + s(c.condition)
                      + QStringLiteral(" and IsNull(A.Stop,'0')='0' and (A.spare8=0 or A.spare8 is null) order by "
                                       "A.DJRQ DESC,A.DJBH DESC"));
        const QStringList found =
            rowsOf(dataSet(form, "Cds_Main"), QString::fromLatin1(c.flag) + QStringLiteral("|Stop"));
        EXPECT_EQ(found.contains(QStringLiteral("1:0")) || found.contains(QStringLiteral("1:")), c.set)
            << found.join(u' ').toStdString();
        EXPECT_FALSE(found.filter(QRegularExpression(QStringLiteral(":1$"))).size() > 0);
        if (qstrcmp(c.state, "发出") == 0) {
            EXPECT_FALSE(found.isEmpty());
        }
    }
}
// A box filled by scan fills the zero bill's line; the list's save sends the one statement over the
// bill's tables.
TEST_F(WholeSaleBill, ABoxFillsTheZeroBillsLine)
{
    kv::Form* bill = executeNotice(*session, "数量零");
    ASSERT_TRUE(bill);
    const QString number = field(bill, "Cds_Main", u"DJBH");
    save(bill);
    session->dialogs().onModal(QStringLiteral("TWholeSaleBoxUpList"), [&](QWidget* form) {
        whenReady(
            form, [form] { return dataSet(form, "CDS_main")->isActive(); },
            [form] {
                kv::clickButton(form, u"ToolButton4");
                kv::widgetByName<QCheckBox>(form, u"chksl")->setChecked(true);
                kv::widgetByName<QSpinBox>(form, u"edtsl")->setValue(6);
                kv::setEditText(form, u"edttm", QStringLiteral("A2600101M"));
                QTest::keyClick(kv::widgetByName<QLineEdit>(form, u"edttm"), Qt::Key_Return);
                dataSet(form, "CDS_main")->fieldByName(u"BoxID").setString(QStringLiteral("A1"));
                kv::clickButton(form, u"btnSave");
                kv::clickButton(form, u"ToolButton2");
            });
    });
    clickCaption(bill, s("装箱"));
    EXPECT_EQ(sentBoxUpAmounts(*session),
              QStringList{QStringLiteral("Exec st_UpdateBoxUpAmount 'SAVE/0','%1','','WholeSalePeihuoList/"
                                         "WholeSalePeihuoListMX'")
                              .arg(number)});
    EXPECT_EQ(onServer(*session, QStringLiteral("select CAST(SL AS INT), CAST(Spare7 AS INT) from "
                                                "WholeSalePeihuoListMX where DJBH='%1'")
                                     .arg(number)),
              QStringLiteral("6:6"));
    EXPECT_EQ(recomputes(*session).last(),
              followUp(QStringLiteral("vw_WholeSalePeihuoList/0"), false, kNotice, QStringLiteral("PFWS0100004")));
}

// The demo's bills on goods of their own at CK994: the sent bill made with its notice's quantities
// booked out once, the zero bill its box filled still open, the return bills unaccepted and accepted,
// the accepted one booked in once; the notices show what was billed and sent.
TEST(WholeSaleDemoBills, TheFormsListThemInTheirStatesBookedOnce)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* sales = bills(*session);
    const struct {
        const char* number;
        const char* header; // Send|Acception|FillSL|NoticeID
        const char* lines;  // ProductID:colour:size:SL:SL1:Spare7
        const char* booked;
        bool sendable;
    } salesCases[] = {
        {"PHWS0300001", "1|0|1|PGWS0300001", "WP2601:01:M:5:5:0", "CK994:-5", false},
        {"PHWS0300002", "0|0|0|PGWS0300002", "WP2601:01:L:3:4:3", "", true},
    };
    for (const auto& c : salesCases) {
        SCOPED_TRACE(c.number);
        ASSERT_TRUE(moveToNumber(sales, QString::fromLatin1(c.number)));
        EXPECT_EQ(QStringList({field(sales, "Cds_Main", u"Send"), field(sales, "Cds_Main", u"Acception"),
                               field(sales, "Cds_Main", u"FillSL"), field(sales, "Cds_Main", u"NoticeID")})
                      .join(u'|'),
                  QString::fromLatin1(c.header));
        EXPECT_EQ(
            rowsOf(dataSet(sales, "Cds_Delta"), QStringLiteral("ProductID|SpProperty1|SpProperty2|SL|SL1|Spare7")),
            QStringList{QString::fromLatin1(c.lines)});
        EXPECT_EQ(booked(*session, QString::fromLatin1(c.number)), QString::fromLatin1(c.booked));
        EXPECT_EQ(enabled(sales, u"ToolButton1"), c.sendable);
    }
    EXPECT_EQ(onServer(*session, QStringLiteral("select DJBH, CAST(SL AS INT) from WholeSaleBoxUpList where "
                                                "DJGL='PHWS0300002'")),
              QStringLiteral("BUWS0300001:3"));
    EXPECT_EQ(onServer(*session, QStringLiteral("select DJBH, CAST(SL3 AS INT), CAST(SL2 AS INT) from "
                                                "WholeSalePeihuoNotListMX where DJBH like 'PGWS03%' order by DJBH")),
              QStringLiteral("PGWS0300001:5:5,PGWS0300002:3:0"));

    kv::Form* returns = formOf(*session, "TWholeSaleRetList", "WholeSaleRetList");
    for (const auto& [number, accepted, bookedIn] :
         {std::tuple{"PKWS0300001", "0", ""}, std::tuple{"PKWS0300002", "1", "CK994:1"}}) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(moveToNumber(returns, QString::fromLatin1(number)));
        EXPECT_EQ(field(returns, "Cds_Main", u"Acception"), QString::fromLatin1(accepted));
        EXPECT_EQ(booked(*session, QString::fromLatin1(number)), QString::fromLatin1(bookedIn));
    }
    // The opening 10 of 01-M less the 5 sent plus the 1 returned; no other warehouse moved.
    EXPECT_EQ(onServer(*session, QStringLiteral("select ckdm, CAST(SUM(sl) AS INT) from vw_ckjxcmx where "
                                                "ProductID='WP2601' and SpProperty2='M' group by ckdm")),
              QStringLiteral("CK994:6"));
}

// Edited here while another workstation sends the bill: the save is refused whole (header, lines and
// journal as the send left them) and the window shows the sent bill.
TEST(WholeSaleDemoBills, ASaveAfterAnotherWorkstationSentTheBillIsRefused)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* sales = bills(*session);
    const QString number = QStringLiteral("PHWS0100001");
    ASSERT_TRUE(moveToNumber(sales, number));
    clickCaption(sales, s("修改"));
    kv::DataSet* lines = dataSet(sales, "Cds_Delta");
    ASSERT_EQ(lines->recordCount(), 1);
    lines->first();
    lines->edit();
    lines->fieldByName(u"SL").setFloat(1);
    lines->fieldByName(u"JE").setFloat(89.1);
    lines->fieldByName(u"BZJE").setFloat(99);
    lines->post();
    auto other = session->server().connect();
    ASSERT_TRUE(runs(*other, QStringLiteral("Update WholeSalePeihuoList set Send=1,Sender='other',SendTime='%1' where "
                                            "rtrim(djbh)='%2'")
                                 .arg(QDate::currentDate().toString(Qt::ISODate), number)));
    const QString changed = s("单据PHWS0100001已被其他用户修改，本次保存被取消，已重新读取该单据！");
    session->dialogs().answer(kv::mrOk, changed);
    clickCaption(sales, s("保存F2"));
    EXPECT_EQ(session->dialogs().lastText(), changed);
    EXPECT_EQ(onServer(*session, QStringLiteral("select CAST(SL AS INT), JE, Send from WholeSalePeihuoList where "
                                                "DJBH='%1'")
                                     .arg(number)),
              QStringLiteral("2:178.2:1"));
    EXPECT_EQ(onServer(*session,
                       QStringLiteral("select CAST(SL AS INT) from WholeSalePeihuoListMX where DJBH='%1'").arg(number)),
              QStringLiteral("2"));
    EXPECT_EQ(booked(*session, number), QStringLiteral("CK01:-2"));
    // The window shows the bill as the server holds it, nothing pending.
    EXPECT_EQ(field(sales, "Cds_Main", u"DJBH"), number);
    EXPECT_EQ(field(sales, "Cds_Main", u"Send"), QStringLiteral("1"));
    EXPECT_EQ(rowsOf(lines, QStringLiteral("SL")), QStringList{QStringLiteral("2")});
    EXPECT_FALSE(dataSet(sales, "Cds_Main")->pendingChanges());
    EXPECT_FALSE(lines->pendingChanges());
}

// "刷新" of the bills: the refresh and close buttons are off while the list reloads, on again after.
TEST(WholeSaleDemoBills, RefreshLocksRefreshAndCloseWhileItReloads)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    for (const auto& [className, name] : {std::pair{"TWholeSaleConsignment", "WholeSaleConsignment"},
                                          std::pair{"TWholeSaleRetList", "WholeSaleRetList"}}) {
        SCOPED_TRACE(name);
        kv::Form* form = formOf(*session, className, name);
        ASSERT_TRUE(form);
        QStringList seen;
        QTimer each;
        QObject::connect(&each, &QTimer::timeout, [&] {
            seen << QStringLiteral("%1,%2").arg(int(enabled(form, u"btnrefresh"))).arg(int(enabled(form, u"btnClose")));
        });
        each.start(0);
        clickCaption(form, s("刷新"));
        each.stop();
        EXPECT_TRUE(seen.contains(QStringLiteral("0,0"))) << seen.join(u' ').toStdString();
        EXPECT_TRUE(enabled(form, u"btnrefresh"));
        EXPECT_TRUE(enabled(form, u"btnClose"));
    }
}
