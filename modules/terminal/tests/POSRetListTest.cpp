/*
 * Drives the return bill form through its life: listing, new bill, shop choice, save, edit,
 * acceptance, stop, delete and print. Return adds the shop picker and lookups in the test server's
 * call log to the shared Bill steps. The tests compare three things: the SQL texts the form sent,
 * the fields it shows afterwards and the rows in the database. Dialog answers and modal handlers
 * are set before the click that needs them. Stock is read from CKJXCMX, where only an accepted
 * return may have rows.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/report/Report.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PdfText.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/ToolBarSteps.h"
#include "kv/widgets/DataGrid.h"

#include "TillSteps.h"

namespace {

using namespace till;

// The result is compared as a whole with the text the form sent, so the doubled and leading blanks
// matter. Its NOT EXISTS part lets a user without any UserListMX row see the bills of all
// warehouses.
QString returnList(const QString& user, const QDate& from)
{
    return QStringLiteral(" select * from POSRetList where  djrq >='") + ShortDateText(from)
           + QStringLiteral("'  AND ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='") + user
           + QStringLiteral("' AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='") + user
           + QStringLiteral("' )) order by DJRQ DESC,DJBH DESC");
}

class Return : public Bill {
public:
    explicit Return(kvtest::ClientSession& s) : Bill(s, QStringLiteral("TPOSRetList")) {}

    // The shop picker on "商店": its terms and condition kept, the shops chosen one after the other
    // (each refused one answered with its text).
    void pickShops(const QStringList& shops, const QStringList& refusals = {})
    {
        for (const QString& text : refusals)
            session.dialogs().answer(kv::mrOk, text);
        // The handler runs during the click below. It takes shops by value, and writes terms
        // through this, so the Return object must still exist when the picker opens.
        session.dialogs().onModal(QStringLiteral("TCustomerSel"), [this, shops](QWidget* dlg) {
            auto* picker = dynamic_cast<TCustomerSel*>(dlg);
            // A dialog of another type gives "?", which matches no expected terms and fails the
            // comparison instead of crashing on a null pointer.
            terms = picker != nullptr ? picker->PriceCheck : QStringLiteral("?");
            auto* list = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
            // The choice waits until the grid has rows; choosing earlier would look for a shop in
            // an empty list.
            whenReady(
                dlg, [list] { return list->rowCount() > 0; },
                [dlg, shops] {
                    // A refused shop stays ticked in the open picker: ticked off again before the next.
                    for (const QString& shop : shops) {
                        kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), shop);
                        // The last shop is recognised by its code and not by its position, so a
                        // list should not name that shop twice.
                        if (shop != shops.last())
                            kvtest::doubleClickPickerRow(dlg, QStringLiteral("CustomerID"), shop);
                    }
                });
        });
        clickEditButton(form, u"RZ12");
    }
    QString lastStatement(const char* begins) const
    {
        // Gives an empty string when no sent statement begins this way, which the refusal test
        // uses to show that no acceptance went out.
        return kvtest::lastSentText(session.server(), QStringLiteral("UpDateTableSTR"), s(begins));
    }
    int linesLoads() const
    {
        // Counts over the whole log of the session, so a single value says little; callers compare
        // the counts before and after a step.
        int n = 0;
        for (const QString& sql : sentTexts(session.server(), QStringLiteral("GetDataFromSrvRdt")))
            n += sql.contains(QStringLiteral(" from  POSRetListMX  where djbh=")) ? 1 : 0;
        return n;
    }

    // PriceCheck of the picker opened last; each pickShops overwrites it.
    QString terms;
};

} // namespace

// The list: the return bills of the last BillCount days by the server's date, today's with BillCount
// 0, always of the operator's warehouses by DM2; the lines of the chosen bill.
TEST(POSRetList, ListByBillCountOnTheServersDate)
{
    // Moves one bill to the server's current date, written as yyyy-mm-dd. The second case then
    // lists just this bill, and the third, without the change, lists none.
    const QString today =
        QStringLiteral("UPDATE POSRetList SET DJRQ = CONVERT(VARCHAR(10),GETDATE(),120) WHERE DJBH = 'ZTTK0100002'");
    const struct {
        int days;
        QStringList changes;
        QStringList numbers;
    } cases[] = {
        {7, {}, {"ZTTK0100001", "ZTTK0100002", "ZTTK0100003"}},
        {0, {today}, {"ZTTK0100002"}},
        {0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        // The changes go in with the start of the session, so the setting is in place before the
        // form opens and builds its list. Each case has a session of its own.
        QStringList changes{QStringLiteral("UPDATE Information SET BillCount = %1").arg(c.days)};
        changes << c.changes;
        auto session = startSession(QStringLiteral("T002"), changes);
        Return bill(*session);
        EXPECT_EQ(bill.listed(), c.numbers);
        // The first day is included because the select uses >=: with 7 the list starts seven days
        // before the server's date, with 0 on that date itself.
        EXPECT_EQ(kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                                       QStringLiteral(" select * from POSRetList where")),
                  returnList(QStringLiteral("T002"), GetServerDate().addDays(-c.days)));
    }
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    Return bill(*session);
    bill.choose(QStringLiteral("ZTTK0100003"));
    EXPECT_EQ(kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                                   QStringLiteral("select DJBH,MXBH")),
              QStringLiteral("select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,BZJ,VIP,"
                             "BZJE,LQJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,Spare5,Spare6,"
                             "Spare7,Spare8,Spare9,Spare10 from  POSRetListMX  where djbh='ZTTK0100003'  ORDER BY "
                             "Spare3,MXBH "));
    EXPECT_EQ(bill.line(0, "ProductID;SpProperty1;SpProperty2;SL;JE"), QStringLiteral("ZS6601:01:M:1:180"));
    auto* lines = kv::widgetByName<kv::DataGrid>(bill.form, u"DBGridEh2");
    EXPECT_EQ(lines->columnTitle(11), s("标准金额"));
    EXPECT_EQ(lines->columnTitle(12), s("会员卡号"));
    // The two footers format differently: the amount shows two decimals, the quantity none.
    EXPECT_EQ(lines->footerText(lines->columnOfField(QStringLiteral("JE"))), QStringLiteral("180.00"));
    EXPECT_EQ(lines->footerText(lines->columnOfField(QStringLiteral("SL"))), QStringLiteral("1"));
    // This bill is accepted already, so edit, delete, acceptance and stop must not be among the
    // enabled buttons.
    EXPECT_EQ(kvtest::enabledCaptions(bill.form), kvtest::captions("新增 打印 预览 刷新"));
}

// A new return: the picker asks for return terms on the channel's shops; a shop without them stays
// refused in the picker, a shop with them but without delivery terms is refused afterwards; the
// number "ZT" + the shop's warehouse, given back on a second choice and on cancel; new lines take the
// shop's return price column.
TEST(POSRetList, NewReturnShopsAndNumbers)
{
    auto session = startSession(QStringLiteral("T002"),
                                {QStringLiteral("UPDATE Information SET BillCount = 7"),
                                 QStringLiteral("INSERT INTO UserListMX (ULDM, CKDM) VALUES ('T002', 'TK09')")});
    Return bill(*session);
    clickCaption(bill.form, s("新增"));
    // T07 is refused while the picker is open and T01 then closes it, so one call covers both the
    // refusal and the successful choice.
    bill.pickShops({QStringLiteral("T07"), QStringLiteral("T01")}, {s("退货价格为空，请在经销商维护中设置！")});
    EXPECT_EQ(bill.terms, QStringLiteral("2"));
    bool conditioned = false;
    // Other selects may follow the picker's own, so the whole log is searched for the condition
    // instead of its last entry.
    for (const QString& sql : sentTexts(session->server(), QStringLiteral("GetDataFromSrvRdt")))
        conditioned |=
            sql.contains(QStringLiteral(" AND QDDM='01' and SXDM in ('3','7','8')  and ISNULL(Stop,'1')<>'0'"));
    EXPECT_TRUE(conditioned);
    // The number is ZT, the warehouse TK01 and a running number; three returns of that warehouse
    // exist, so the next is 00004. Warehouse TK08 counts for itself and starts at 00001.
    EXPECT_EQ(bill.number(), QStringLiteral("ZTTK0100004"));
    EXPECT_EQ(bill.main->fieldByName(u"Price").asString(), QStringLiteral("OutPrice1"));
    EXPECT_EQ(bill.main->fieldByName(u"JGXZ").asString(), QStringLiteral("OutPrice1"));

    bill.pickShops({QStringLiteral("T08")});
    EXPECT_EQ(bill.number(), QStringLiteral("ZTTK0800001"));
    bill.pickShops({QStringLiteral("T09")}, {s("请重新登录系统，并加载本地内存表!")});
    // The refusal of T09 comes after the picker has closed and must leave the bill with the number
    // it got for T08.
    EXPECT_EQ(bill.number(), QStringLiteral("ZTTK0800001"));
    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    clickCaption(bill.form, s("取消"));
    // The first logged call is left out. The other two are the T01 number given back when T08 was
    // chosen and the T08 number given back on cancel; the refused T09 adds none.
    EXPECT_EQ(joinedCalls(session->server(), QStringLiteral("GetInNumber")).mid(1),
              (QStringList{QStringLiteral("ZTTK01|ZTTK0100004"), QStringLiteral("ZTTK08|ZTTK0800001")}));

    clickCaption(bill.form, s("新增"));
    bill.pickShops({QStringLiteral("T01")});
    bill.scan(QStringLiteral("ZS660101M"));
    clickCaption(bill.form, s("保存"));
    const QString n = bill.number();
    EXPECT_EQ(
        bill.db(
            QStringLiteral("select DM1, CAST(SL AS INT), CAST(JE AS INT) from POSRetList where DJBH = '%1'").arg(n)),
        QStringLiteral("TK01:1:200"));
    // Saving writes the header and lines but no stock rows; those come with the acceptance.
    EXPECT_EQ(bill.db(QStringLiteral("select count(*) from CKJXCMX where DJBH = '%1'").arg(n)), QStringLiteral("0"));
    session->dialogs().answer(kv::mrYes, s("当前终端退货单将被删除"));
    clickCaption(bill.form, s("删除"));
    // One arg call fills each %1 in the text. Lines and POSEachRetList rows go before the header,
    // all in a single statement text.
    EXPECT_EQ(bill.lastStatement("delete"),
              QStringLiteral("delete From POSRetListMX where DJBH='%1'  delete From POSEachRetList where djbh='%1' "
                             "Delete From POSRetList where DJBH='%1' ")
                  .arg(n));
    // Deleting a saved bill gives its number back too, as the cancel above did for an unsaved one.
    EXPECT_EQ(joinedCalls(session->server(), QStringLiteral("GetInNumber")).last(), QStringLiteral("ZTTK01|") + n);
}

// Edit puts the cursor on the first line; the acceptance sends its statement, leaves no pending
// change of the header and books the goods into the shop's warehouse once, on its date (the demo's
// accepted return on its own); a saved or stopped return books nothing.
TEST(POSRetList, EditAcceptAndTheStock)
{
    auto session = startSession(
        QStringLiteral("T002"),
        {QStringLiteral("UPDATE Information SET BillCount = 7"),
         QStringLiteral("INSERT INTO POSRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, "
                        "JE, BZJ, BZJE) VALUES ('ZTTK0100001', 2, 2, 'ZS6601', '02', 'L', 2, 200, 1, 400, 200, 400)")});
    Return bill(*session);
    bill.choose(QStringLiteral("ZTTK0100001"));
    clickCaption(bill.form, s("修改"));
    // recNo counts from 0, so this is the first of the two lines.
    EXPECT_EQ(bill.lines->recNo(), 0);
    EXPECT_EQ(bill.lines->recordCount(), 2);
    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    clickCaption(bill.form, s("取消"));

    // Gives warehouse, pieces, number of stock rows and earliest date. Because of the GROUP BY, a
    // bill without stock rows yields no row at all, hence an empty string and not a zero.
    const QString booked =
        QStringLiteral("select CKDM, CAST(SUM(SL) AS INT), count(*), MIN(CONVERT(VARCHAR(10),RQ,120)) "
                       "from CKJXCMX where DJBH = '%1' group by CKDM");
    EXPECT_EQ(bill.db(booked.arg(QStringLiteral("ZTTK0100001"))), QString());
    EXPECT_EQ(bill.db(booked.arg(QStringLiteral("ZTTK0100002"))), QString());
    // The third bill is the accepted one. Its booking is dated three days back, so it also shows
    // that the date is the acceptance's and not today's.
    EXPECT_EQ(bill.db(booked.arg(QStringLiteral("ZTTK0100003"))),
              QStringLiteral("TK01:1:1:") + ShortDateText(GetServerDate().addDays(-3)));
    // The date dialog is confirmed without entering anything, so its preset date is used; the
    // booking below must then carry the server's date.
    session->dialogs().onModal(QStringLiteral("TSelectDateForm"), [](QWidget* dlg) { kv::clickButton(dlg, u"btnOk"); });
    clickCaption(bill.form, s("验收"));
    EXPECT_EQ(bill.lastStatement("UPdate POSRetList"),
              QStringLiteral("UPdate POSRetList SET Acception='1',Accepter='终端主管', AccTime=CONVERT(VARCHAR(10),"
                             "GETDATE(),120) ,SL=ISNULL(A.SL,0),JE=ISNULL(A.JE,0),BZJE=ISNULL(A.BZJE,0)  FROM ( SELECT "
                             "DJBH,SUM(sl) AS sl ,SUM(je)AS je ,SUM(bzje) AS bzje FROM dbo.POSRetListMX  WHERE "
                             "djbh='ZTTK0100001' GROUP BY djbh  ) A WHERE POSRetList.DJBH=A.DJBH "));
    // The header shows the acceptance at once, but the statement has already stored it. A change
    // still pending here would mark the bill as unsaved.
    EXPECT_FALSE(bill.main->pendingChanges());
    EXPECT_EQ(bill.main->fieldByName(u"Acception").asString(), QStringLiteral("1"));
    EXPECT_EQ(kvtest::enabledCaptions(bill.form), kvtest::captions("新增 打印 预览 刷新"));
    // Three pieces in two stock rows, one for each line; a second booking of the same bill would
    // double both numbers.
    EXPECT_EQ(bill.db(booked.arg(QStringLiteral("ZTTK0100001"))),
              QStringLiteral("TK01:3:2:") + ShortDateText(GetServerDate()));
    EXPECT_EQ(bill.db(QStringLiteral("select CAST(SL AS INT), CAST(JE AS INT) from POSRetList where DJBH = "
                                     "'ZTTK0100001'")),
              QStringLiteral("3:600"));
}

// Stop sends its statement and leaves no pending change, and the stopped return books nothing; a
// bill stopped from another window is not accepted; a statement the server refuses still reloads the
// lines; delete with an empty list sends nothing.
TEST(POSRetList, StopRefusalsAndAnEmptyList)
{
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")},
                                {QStringLiteral("CREATE TRIGGER RefuseReturn BEFORE UPDATE ON POSRetList WHEN "
                                                "OLD.Remark = '拒绝' BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    Return bill(*session);
    bill.choose(QStringLiteral("ZTTK0100001"));
    session->dialogs().answer(kv::mrYes, s("单据终止"));
    clickCaption(bill.form, s("终止"));
    EXPECT_EQ(bill.lastStatement("UPDATE POSRetList"),
              QStringLiteral("UPDATE POSRetList SET Stop='1',Stoper='终端主管', "
                             "StopTime=CONVERT(VARCHAR(10),GETDATE(),120) WHERE DJBH='ZTTK0100001' "));
    EXPECT_FALSE(bill.main->pendingChanges());
    EXPECT_EQ(bill.main->fieldByName(u"Stop").asString(), QStringLiteral("1"));
    EXPECT_EQ(bill.db(QStringLiteral("select count(*) from CKJXCMX where DJBH = 'ZTTK0100001'")), QStringLiteral("0"));

    // ZTTK0100003 is accepted; the saved bill of a new return is stopped from another window.
    clickCaption(bill.form, s("新增"));
    bill.pickShops({QStringLiteral("T01")});
    bill.scan(QStringLiteral("ZS660101M"));
    clickCaption(bill.form, s("保存"));
    const QString n = bill.number();
    // The change goes through a second connection, so the open form still holds the bill as not
    // stopped. The refusal can therefore come only from asking the server again.
    auto connection = session->server().connect();
    kvtest::query(*connection, QStringLiteral("UPDATE POSRetList SET Stop = '1' WHERE DJBH = '%1'").arg(n));
    session->dialogs().onModal(QStringLiteral("TSelectDateForm"), [](QWidget* dlg) { kv::clickButton(dlg, u"btnOk"); });
    session->dialogs().answer(kv::mrOk, s("该单据已终止，操作取消！"));
    clickCaption(bill.form, s("验收"));
    // The acceptance begins with "UPdate" and the stop with "UPDATE". The letter case keeps the
    // stop sent earlier in this session from being taken for an acceptance.
    EXPECT_EQ(bill.lastStatement("UPdate POSRetList"), QString());
    EXPECT_EQ(bill.db(QStringLiteral("select count(*) from CKJXCMX where DJBH = '%1'").arg(n)), QStringLiteral("0"));

    // The server refuses both statements on the bill: the lines are read again each time.
    kvtest::query(*connection,
                  QStringLiteral("UPDATE POSRetList SET Stop = '0', Remark = '拒绝' WHERE DJBH = '%1'").arg(n));
    clickCaption(bill.form, s("刷新"));
    bill.choose(n);
    for (const char* button : {"验收", "终止"}) {
        SCOPED_TRACE(button);
        const int loads = bill.linesLoads();
        // The acceptance opens the date dialog while the stop asks a yes or no question, so each
        // button needs its own preparation.
        if (qstrcmp(button, "验收") == 0)
            session->dialogs().onModal(QStringLiteral("TSelectDateForm"),
                                       [](QWidget* dlg) { kv::clickButton(dlg, u"btnOk"); });
        else
            session->dialogs().answer(kv::mrYes, s("单据终止"));
        session->dialogs().allowMessages(kv::mrOk);
        clickCaption(bill.form, s(button));
        EXPECT_GT(bill.linesLoads(), loads);
        // Both fields must read 0 after the refusal. A 1 left in the header would show a state
        // that the server does not have.
        EXPECT_EQ(bill.main->fieldByName(u"Acception").asString(), QStringLiteral("0"));
        EXPECT_EQ(bill.main->fieldByName(u"Stop").asString(), QStringLiteral("0"));
        EXPECT_FALSE(bill.main->pendingChanges());
    }

    // A user needs at least one UserListMX row for the list to be limited at all. T001 is moved to
    // TK07, which has no returns, so the list is empty.
    auto elsewhere = startSession(QStringLiteral("T001"), {QStringLiteral("UPDATE UserListMX SET CKDM = 'TK07' WHERE "
                                                                          "ULDM = 'T001'")});
    Return empty(*elsewhere);
    EXPECT_EQ(empty.listed(), QStringList());
    auto* remove = kv::widgetByName<QToolButton>(empty.form, u"btnDelete");
    EXPECT_FALSE(remove->isEnabled());
    // The button is disabled on an empty list, so it is enabled by hand to reach the delete code
    // itself. Any question would be answered with yes, so only the form's own check can keep a
    // statement from being sent.
    remove->setEnabled(true);
    elsewhere->dialogs().allowMessages(kv::mrYes);
    const qsizetype sent = joinedCalls(elsewhere->server(), QStringLiteral("UpDateTableSTR")).size();
    remove->click();
    EXPECT_EQ(joinedCalls(elsewhere->server(), QStringLiteral("UpDateTableSTR")).size(), sent);
}

// Printing a return uses its own template and counts in its Spare8.
TEST(POSRetList, PrintsOnItsTemplate)
{
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    Return bill(*session);
    bill.choose(QStringLiteral("ZTTK0100001"));
    QTemporaryDir out;
    const QString printed = out.filePath(QStringLiteral("printed.pdf"));
    kv::report::setPrintRedirection(printed);
    // The redirection is a global setting. The guard clears it however the test ends, and does so
    // before the temporary folder is removed, so later printing does not go to a path that is
    // gone.
    const auto redirected = qScopeGuard([] { kv::report::setPrintRedirection(QString()); });
    clickCaption(bill.form, s("打印"));
    // One print takes the counter to 1.
    EXPECT_EQ(bill.db(QStringLiteral("select Spare8 from POSRetList where DJBH = 'ZTTK0100001'")), QStringLiteral("1"));
    const QString pdf = kvtest::pdfText(printed);
    for (const char* text : {"终端退货单", "ZTTK0100001", "ZS6601"})
        EXPECT_TRUE(pdf.contains(s(text))) << text;
}
