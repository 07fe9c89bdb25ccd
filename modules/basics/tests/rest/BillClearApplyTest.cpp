/*
 * Tests the form that takes back states of a document, such as checked, sent or stopped. A test
 * enters a source number, ticks state boxes and saves, which stores an unchecked revocation;
 * checking it then revokes the ticked states on the server one call at a time. Results are read
 * from the call log, the source document's flags and the revocation's own CHECKED flag. The
 * fixture adds a document table of its own, with rows for each outcome and a trigger that can make
 * the server refuse one state.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DBEdits.h"

#include "FormSession.h"

namespace {

using namespace kvtest::FormSteps;

// A source document kind RS of every revocable state, and a switch that makes the server refuse to
// take back a state: while RefuseRevocation holds a flag's name, revoking that flag is refused.
QStringList sourceDocuments()
{
    // RS0001 and RS0004 can be revoked, RS0002 lies outside the accounting month and RS0003 is
    // older than the stock count of CK01. RS0001 has Executed '0' and NoticeEnd NULL, while RS0004
    // has all seven flags at '1'. The trigger fires only when Send goes from '1' to '0' while
    // RefuseRevocation holds the row 'Send'.
    return {QStringLiteral(
        "CREATE TABLE RevocationSource (DJBH VARCHAR(20) PRIMARY KEY, DJRQ DATETIME, DM1 VARCHAR(20), "
        "DM2 VARCHAR(20), Checked CHAR(1), Checker VARCHAR(30), CheckTime DATETIME, Spare1 CHAR(1), Send CHAR(1), "
        "Sender VARCHAR(30), SendTime DATETIME, Acception CHAR(1), Stop CHAR(1), Executed CHAR(1), NoticeEnd CHAR(1));"
        "CREATE TABLE RefuseRevocation (Flag VARCHAR(20));"
        "CREATE TRIGGER refuse_send BEFORE UPDATE OF Send ON RevocationSource "
        "WHEN old.Send = '1' AND new.Send = '0' AND EXISTS (SELECT 1 FROM RefuseRevocation WHERE Flag = 'Send') "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
        "INSERT INTO BillList (BillID, ListID, BillName, BillCount) VALUES ('RS', 'RevocationSource', '测试通知单', 0);"
        "INSERT INTO RevocationSource VALUES "
        "('RS0001', '2026-03-02 00:00:00', '', 'CK02', '1', '系统管理员', '2026-03-02 00:00:00', '1', '1', "
        "'系统管理员', '2026-03-02 00:00:00', '1', '1', '0', NULL),"
        "('RS0002', '2026-01-15 00:00:00', '', 'CK02', '1', '', NULL, '0', '1', '', NULL, '0', '0', '0', '0'),"
        "('RS0003', '2026-02-05 00:00:00', '', 'CK01', '1', '', NULL, '0', '1', '', NULL, '0', '0', '0', '0'),"
        "('RS0004', '2026-03-02 00:00:00', '', 'CK02', '1', '', NULL, '1', '1', '', NULL, '1', '1', '1', '1');")};
}

// Opens the form on a server prepared with these documents and bundles the steps the tests share:
// enter, then a save, then check.
struct BillClearSession : FormSession {
    BillClearSession() : FormSession(adminSession(sourceDocuments()), QStringLiteral("TBillClearApply")) {}
    QStringList rows(const QString& sql) { return column(client.server(), sql); }
    // The state codes of the revocation calls so far, each with its table and number.
    QStringList revocations()
    {
        QStringList out;
        // Arguments 0, 4 and 5 of a logged call are the state code, the table and the number.
        // Joined and without their quotes they read "5/RevocationSource/RS0001". A call the server
        // refused is listed as well.
        for (const kvtest::LoggedCall& call : kvtest::loggedCalls(client.server()))
            if (call.method == u"UpdateOrderQuitAmount")
                out << QStringList{call.args.value(0), call.args.value(4), call.args.value(5)}.join(u'/').remove(u'"');
        return out;
    }
    // A new revocation of the source number with the state boxes ticked (1 审核 ... 7 通知完成).
    void enter(const char* source, std::initializer_list<int> boxes)
    {
        kv::clickButton(form, u"btnNew");
        type(form, u"edYWDH", u8(source));
        // Return confirms the typed number, and it is sent before the boxes are clicked.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(kv::widgetByName<QLineEdit>(form, u"edYWDH"), &enter);
        // click() toggles a box, so each number may be given once only; a second click would take
        // the tick off again.
        for (const int box : boxes)
            kv::widgetByName<kv::DBCheckBox>(form, QStringLiteral("RzDBCheckBox%1").arg(box))->click();
    }
    // Checking asks for confirmation first and reports its outcome afterwards, so both answers are
    // queued in that order. answerText is the closing message, of success or of failure.
    void check(const char* answerText)
    {
        client.dialogs().answer(kv::mrYes, QStringLiteral("当前正在进行单据审核操作，请确认是否继续！"));
        client.dialogs().answer(kv::mrOk, u8(answerText));
        kv::clickButton(form, u"confirm");
    }
};

const QString RevocationChecked = QStringLiteral("select DJBH, CHECKED from BillClearApply order by DJBH");
// The seven flags stand in the order in which they are revoked, so after a stopped run the zeros
// come first and the ones follow. NULL is shown as "-".
const QString SourceFlags = QStringLiteral(
    "select NoticeEnd, Stop, Acception, Send, Executed, Spare1, Checked, Checker from RevocationSource where DJBH=");

TEST(BillClearApply, CheckingRevokesTheMarkedStatesStillSetInTheirOrderAndClearsThemOnTheServer)
{
    BillClearSession s;
    EXPECT_EQ(s.form->caption(), QStringLiteral("单据状态撤销"));
    s.enter("RS0001", {1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(kv::editText(s.form, u"edYWMC"), QStringLiteral("测试通知单"));
    kv::clickButton(s.form, u"btnSave");
    const QStringList saved = s.rows(RevocationChecked);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved.first().startsWith(QStringLiteral("CL"))) << saved.first().toStdString();
    EXPECT_TRUE(saved.first().endsWith(QStringLiteral(":0")));
    EXPECT_TRUE(enabled(s.form, u"confirm"));

    s.check("单据标志位执行完毕！");
    // RS0001 is executed "0" and its notice completion is not set: both are left out.
    EXPECT_EQ(s.revocations(), (QStringList{u8("5/RevocationSource/RS0001"), u8("4/RevocationSource/RS0001"),
                                            u8("3/RevocationSource/RS0001"), u8("2/RevocationSource/RS0001"),
                                            u8("1/RevocationSource/RS0001")}));
    // NoticeEnd was NULL and stays "-"; the last "-" is the checker, which is emptied together
    // with the checked flag.
    EXPECT_EQ(s.rows(SourceFlags + QStringLiteral("'RS0001'")), QStringList{u8("-:0:0:0:0:0:0:-")});
    EXPECT_TRUE(s.rows(RevocationChecked).first().endsWith(QStringLiteral(":1")));
    EXPECT_FALSE(enabled(s.form, u"confirm"));

    // A checked revocation is neither checked nor deleted again.
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("该单据已审核，操作取消！"));
    kv::clickButton(s.form, u"btnDelete");
    EXPECT_EQ(s.rows(RevocationChecked).size(), 1);
}

// A stopped stock adjustment has reversal rows in the stock journal; revoking its stop deletes
// them and leaves its booking.
TEST(BillClearApply, RevokingTheStopOfABookedDocumentDeletesItsReversalRows)
{
    BillClearSession s;
    // Sets the stop directly on the server, so that the journal holds two groups of rows before
    // the revocation: the booking, and the reversal with Rev 1.
    CallUpDateTableSTR(QStringLiteral("UPDATE StorageAdjList SET Stop='1', Stoper='系统管理员', "
                                      "StopTime='2026-02-20 00:00:00' WHERE DJBH='SA0002'"),
                       QStringLiteral("0"));
    const QString journal =
        QStringLiteral("select Rev, count(*), sum(SL) from CKJXCMX where DJBH='SA0002' group by Rev");
    const QStringList booked = s.rows(journal);
    ASSERT_EQ(booked.size(), 2);
    EXPECT_TRUE(booked.at(1).startsWith(QStringLiteral("1:"))) << booked.join(u' ').toStdString();

    s.enter("SA0002", {6});
    kv::clickButton(s.form, u"btnSave");
    s.check("单据标志位执行完毕！");
    // Box 6 is sent as state code 5, so box numbers and state codes are not the same.
    EXPECT_EQ(s.revocations(), QStringList{u8("5/StorageAdjList/SA0002")});
    // The booking line must keep its row count and its sum; only the Rev 1 line may be gone.
    EXPECT_EQ(s.rows(journal), QStringList{booked.first()});
    EXPECT_EQ(s.rows(QStringLiteral("select Stop, Checked from StorageAdjList where DJBH='SA0002'")),
              QStringList{u8("0:1")});
}

// A state the server refuses to revoke stops the run with its name; the revocation stays unchecked
// and a second check revokes the rest.
TEST(BillClearApply, ARefusedStateStopsTheRunAndTheRevocationCanBeCheckedAgain)
{
    BillClearSession s;
    CallUpDateTableSTR(QStringLiteral("INSERT INTO RefuseRevocation (Flag) VALUES ('Send')"), QStringLiteral("0"));
    s.enter("RS0004", {1, 2, 3, 4, 5, 6, 7});
    kv::clickButton(s.form, u"btnSave");
    s.check("单据状态“发出”撤销失败");
    // NoticeEnd, Stop and Acception were revoked before Send was refused. The run ends there, so
    // Send and the three flags after it are still '1', and what was already revoked is not
    // restored.
    EXPECT_EQ(s.rows(SourceFlags + QStringLiteral("'RS0004'")), QStringList{u8("0:0:0:1:1:1:1:")});
    EXPECT_TRUE(s.rows(RevocationChecked).first().endsWith(QStringLiteral(":0")));
    // The button must stay enabled, since the second check below is started with it.
    EXPECT_TRUE(enabled(s.form, u"confirm"));

    CallUpDateTableSTR(QStringLiteral("DELETE FROM RefuseRevocation"), QStringLiteral("0"));
    s.check("单据标志位执行完毕！");
    EXPECT_EQ(s.rows(SourceFlags + QStringLiteral("'RS0004'")), QStringList{u8("0:0:0:0:0:0:0:-")});
    EXPECT_TRUE(s.rows(RevocationChecked).first().endsWith(QStringLiteral(":1")));
    QStringList codes;
    for (const QString& call : s.revocations())
        codes << call.section(u'/', 0, 0);
    // The first run sends 6, 5, 4 and the refused 3. The second skips the three states already
    // cleared and sends 3, 7, 2, 1, which is why 3 appears twice.
    EXPECT_EQ(codes, (QStringList{u8("6"), u8("5"), u8("4"), u8("3"), u8("3"), u8("7"), u8("2"), u8("1")}));
}

TEST(BillClearApply, TheSaveRefusesAnUnknownKindNoStateAMissingSourceAClosedMonthAndAnEarlierStockCount)
{
    // An initializer_list does not own its elements. They live as long as the cases array because
    // it is initialised in place, so a Case must not be copied to outlive it.
    struct Case {
        const char* source;
        std::initializer_list<int> boxes;
        std::initializer_list<const char*> messages;
    };
    // RS9999 has a known kind but no document, and its save shows two messages, one after the
    // other. In the last case the source is dated 2026-02-05, before the count of 2026-03-31 in
    // its warehouse CK01.
    const Case cases[] = {
        {"XX0001", {1}, {"请选择单据名称！"}},
        {"RS0001", {}, {"请选择撤销状态！"}},
        {"RS9999", {1}, {"没有找到撤销单据，请确认！", "数据提交错误！"}},
        {"RS0002", {1}, {"撤销单据单据日期不在当前会计月历之内,不能保存！！"}},
        {"RS0003", {1}, {"撤销单据单据日期2026-02-05必须大于仓库CK01的盈亏日期2026-03-31！"}},
    };
    BillClearSession s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        s.enter(c.source, c.boxes);
        for (const char* message : c.messages)
            s.client.dialogs().answer(kv::mrOk, u8(message));
        kv::clickButton(s.form, u"btnSave");
        // A refused save leaves the entry open. Cancelling it, with its own confirmation, makes
        // the new button available for the next case.
        s.client.dialogs().answer(kv::mrYes, QStringLiteral("当前所有单据的未保存信息都将被取消"));
        kv::clickButton(s.form, u"BtnCancel");
        EXPECT_TRUE(enabled(s.form, u"btnNew"));
    }
    EXPECT_TRUE(s.rows(RevocationChecked).isEmpty());
    // Every number drawn went back, so the next one is the first again.
    EXPECT_EQ(sentTexts(s.client.server(), QStringLiteral("GetInNumber")).size(), std::size(cases));
}

TEST(BillClearApply, DeletingAnUncheckedRevocationRemovesItsLineAndHeaderWithOneText)
{
    BillClearSession s;
    s.enter("RS0001", {1});
    kv::clickButton(s.form, u"btnSave");
    // The line must exist before the delete, or the count of 0 at the end would prove nothing.
    ASSERT_EQ(s.rows(QStringLiteral("select count(*) from BillClearApplyMX")), QStringList{u8("1")});
    s.client.dialogs().answer(kv::mrYes, QStringLiteral("当前单据状态撤消将被删除，请确认是否继续"));
    kv::clickButton(s.form, u"btnDelete");
    // The log holds all texts sent in the session, so the delete is looked for in the last one.
    const QStringList sent = sentTexts(s.client.server(), QStringLiteral("UpDateTableSTR"));
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_TRUE(sent.last().contains(QStringLiteral("delete from BillClearApplyMX")));
    // The word "where" right after the name keeps this from matching the delete on
    // BillClearApplyMX, so header and line must both be in the same text.
    EXPECT_TRUE(sent.last().contains(QStringLiteral("delete from BillClearApply where")));
    EXPECT_TRUE(s.rows(RevocationChecked).isEmpty());
    EXPECT_EQ(s.rows(QStringLiteral("select count(*) from BillClearApplyMX")), QStringList{u8("0")});
}

} // namespace
