/*
 * Drives the shop notice window against a test server and checks three things after each step: the
 * dialogs raised, the remote calls logged and the values stored. Each test opens its own session
 * as a demo operator, puts the dataset cursor on a document and clicks a tool button, which acts
 * on that current row. Two tests skip the window and work on the database directly, through the
 * state procedure or plain updates, to pin down bookings and usable stock. Dialog answers have to
 * be queued before the click that raises the question, and outside changes reach an open window
 * only after a refresh.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/FormMessage.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/ToolBarSteps.h"
#include "kv/widgets/DataGrid.h"

namespace {

using namespace kvtest::FormSteps;

QString s(const char* text) { return QString::fromUtf8(text); }

// The demo's shop S98: S006 manages its warehouse CK981, S007 none; both hold the notice window
// with every rights item. The chain's documents: requests PDCK9810001 (open) and PDCK9810002
// (executed into the checked notice PTCK9810001), the batch order WM980001's notices PTCK9810002
// and PTCK9810003.
std::unique_ptr<kvtest::ClientSession> startSession(const QString& user, const QStringList& changes = {})
{
    // The session starts as the administrator and switches user below. The statements in `changes`
    // run in between over a separate connection, so the operator logs in to data that already
    // contains them.
    auto session = std::make_unique<kvtest::ClientSession>(adminSession());
    auto connection = session->server().connect();
    for (const QString& sql : changes)
        kvtest::query(*connection, sql);
    session->logInAgain(user, QStringLiteral("1234"));
    // Loaded after the user switch, so the module comes up under the operator being tested.
    session->loadModule(QStringLiteral("ShopSupplyModule"));
    return session;
}

QToolButton* button(kv::Form* form, const char16_t* name) { return kv::widgetByName<QToolButton>(form, name); }

// First row of the query's column. `QStringList::value(0)` gives an empty string when there is no
// row, so a missing document shows up as a mismatch in the caller's comparison, not as an index
// error.
QString value(kvtest::TestServer& server, const QString& sql) { return column(server, sql).value(0); }

bool moveTo(kv::Form* form, const QString& number)
{
    // Moves the window's own cursor, which decides the row the tool buttons act on. The result is
    // false when the number is not listed, so callers assert it before they click.
    return dataSet(form, "CDS_main")->locate(QStringLiteral("DJBH"), number);
}

QStringList listed(kv::Form* form)
{
    // Walks the live dataset and leaves its cursor at the end; call `moveTo` again before using a
    // button. Numbers are trimmed so they compare equal to plain literals.
    QStringList numbers;
    kv::DataSet* main = dataSet(form, "CDS_main");
    for (main->first(); !main->eof(); main->next())
        numbers << main->fieldByName(u"DJBH").asString().trimmed();
    return numbers;
}

double usable(kvtest::TestServer& server, const char* view, const char* size)
{
    // Sums one article and colour at CK98, with only the view and the size left open. `coalesce`
    // turns "no rows" into 0, so the differences taken by the tests stay meaningful for an empty
    // result.
    return value(server, QStringLiteral("select coalesce(sum(sl), 0) from %1 where StorageID = 'CK98' and "
                                        "ProductID = 'A26001' and SpProperty1 = '01' and SpProperty2 = '%2'")
                             .arg(QLatin1String(view), QLatin1String(size)))
        .toDouble();
}

// UpDateTableSTR's answer for a statement.
bool updateTable(kv::RemoteConnection& connection, const QString& statement)
{
    kv::RemoteArgs args;
    args.push_back(kv::RemoteValue::fromText(statement));
    // The second argument is what appears as the trailing `|0` in the call log entry that
    // CheckStopAndFinish looks for.
    args.push_back(kv::RemoteValue::fromText(QStringLiteral("0")));
    bool ok = false;
    const bool answer = connection.invoke(QStringLiteral("UpDateTableSTR"), args).toBoolean(&ok);
    // Separates a refusal from a broken reply: a declined statement is a valid false with `ok`
    // set, while an answer that is no boolean fails here instead of passing as a refusal.
    EXPECT_TRUE(ok);
    return answer;
}

// Holds no state of its own; whatever a test needs is set up by its `startSession` call.
class ShopNotice : public ::testing::Test {};

// The list: the operator's shops only, the notice window's own buttons by state.
TEST_F(ShopNotice, ListsTheOperatorsNoticesWithTheirButtons)
{
    auto started = startSession(QStringLiteral("S006"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = session.openForm(QStringLiteral("TPeihuoStoNotList"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->caption(), s("商店配货通知单"));
    const QStringList numbers = listed(form);
    EXPECT_TRUE(numbers.contains(QStringLiteral("PTCK9810001")));
    // Asks the server for the warehouse of each listed number instead of trusting the window. An
    // empty list would pass this loop unnoticed, which is why the presence of PTCK9810001 is
    // checked first.
    for (const QString& n : numbers)
        EXPECT_EQ(value(session.server(), QStringLiteral("select DM1 from PeihuoStoNotList where DJBH = '%1'").arg(n)),
                  QStringLiteral("CK981"));
    ASSERT_TRUE(moveTo(form, QStringLiteral("PTCK9810001")));
    // Lets pending events run before the button states are read, since moving the cursor may
    // update them through the event loop.
    QTest::qWait(0);
    const QSet<QString> on = kvtest::enabledCaptions(form);
    for (const char* caption : {"执行", "完成", "终止", "新增"})
        EXPECT_TRUE(on.contains(s(caption))) << caption;
    // The row is a checked notice, so it can no longer be checked, edited or deleted, and with no
    // edit under way there is nothing to save.
    for (const char* caption : {"审核", "修改", "删除", "保存F2"})
        EXPECT_FALSE(on.contains(s(caption))) << caption;
}

// A notice made from a request: its first save marks the request ("4") before the header goes, then
// recomputes it ("1"); a later save sends only the recomputation; an open request window that shows
// the request has "执行" disabled once the server reports it executed.
TEST_F(ShopNotice, SavingMarksAndRecomputesTheRequest)
{
    auto started = startSession(QStringLiteral("S007"));
    kvtest::ClientSession& session = *started;
    // Opened and placed on the request before the notice is saved, because the last checks are
    // about a window that was already showing it.
    kv::Form* request = session.openForm(QStringLiteral("TPeihuoAPPList"));
    ASSERT_TRUE(moveTo(request, QStringLiteral("PDCK9810001")));
    kv::Form* form = session.openForm(QStringLiteral("TPeihuoStoNotList"));
    kv::DataSet* main = dataSet(form, "CDS_main");
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    button(form, u"btnNew")->click();
    ASSERT_EQ(main->state(), kv::DataSetState::Insert);
    // `OrderID` is the link to the request; it supplies the document number in both calls expected
    // below.
    for (const auto& [field, text] :
         {std::pair{u"DJBH", "PTCK9810009"}, std::pair{u"QDDM", "0101"}, std::pair{u"DM1", "CK981"},
          std::pair{u"DM2", "CK98"}, std::pair{u"OrderID", "PDCK9810001"}, std::pair{u"Checked", "0"},
          std::pair{u"Stop", "0"}})
        main->fieldByName(field).setString(s(text));
    // The quantities 8 and 4 are written back as the request lines' `SL1`, in `MXBH` order, once
    // the save has recomputed it.
    for (const auto& [spxh, color, size, sl] : {std::tuple{1001, "01", "M", 8}, std::tuple{1002, "02", "L", 4}}) {
        lines->append();
        lines->fieldByName(u"DJBH").setString(QStringLiteral("PTCK9810009"));
        lines->fieldByName(u"SPXH").setInteger(spxh);
        lines->fieldByName(u"ProductID").setString(QStringLiteral("A26001"));
        lines->fieldByName(u"SpProperty1").setString(s(color));
        lines->fieldByName(u"SpProperty2").setString(s(size));
        lines->fieldByName(u"SL").setFloat(sl);
        lines->post();
    }
    button(form, u"btnSave")->click();
    EXPECT_TRUE(session.dialogs().texts().isEmpty()) << session.dialogs().texts().join(QLatin1Char('/')).toStdString();
    const QString mark = QStringLiteral("PeihuoAPPList|||DJBH='PDCK9810001'||||4");
    // `%1` is the operator's name, the same text that CheckStopAndFinish finds stored in
    // `Executer` and `Stoper`.
    const QString recompute =
        QStringLiteral("vw_PeihuoStoNotList|PeihuoStoNotListmx/PeihuoStoNotList|PeihuoAPPListMX/PeihuoAPPList|"
                       "OrderID='PDCK9810001' and Stop<>1 |%1| and PeihuoAPPListMX.djbh='PDCK9810001' ||1")
            .arg(s("通知主管"));
    // Compares the whole log, so an extra call, a missing one or the reverse order fails.
    EXPECT_EQ(kvtest::joinedCalls(session.server(), QStringLiteral("UpdateOrderNoticeAmount")),
              (QStringList{mark, recompute}));
    // The flags are text, so `+` joins them: Notice '1' and Executed '1' read "11", not 2.
    EXPECT_EQ(value(session.server(), QStringLiteral("select Notice + Executed from PeihuoAPPList where DJBH = "
                                                     "'PDCK9810001'")),
              QStringLiteral("11"));
    EXPECT_EQ(column(session.server(), QStringLiteral("select SL1 from PeihuoAPPListMX where DJBH = 'PDCK9810001' "
                                                      "order by MXBH")),
              (QStringList{QStringLiteral("8"), QStringLiteral("4")}));
    // The request window mirrors the flag without sending it.
    EXPECT_EQ(dataSet(request, "CDS_main")->fieldByName(u"Executed").asString(), QStringLiteral("1"));
    // The flag was put into the request row without turning it into an unsent edit; otherwise that
    // window would hold a change the user never made.
    EXPECT_FALSE(dataSet(request, "CDS_main")->pendingChanges());
    EXPECT_FALSE(button(request, u"ToolButton3")->isEnabled());

    button(form, u"btnEdit")->click();
    button(form, u"btnSave")->click();
    const QStringList later = kvtest::joinedCalls(session.server(), QStringLiteral("UpdateOrderNoticeAmount"));
    // The log keeps growing over the session: two calls from the first save plus one from this
    // save make 3. A repeated mark would make it 4.
    ASSERT_EQ(later.size(), 3);
    EXPECT_EQ(later.last(), recompute);
}

// Delete of a notice from a batch order: another live notice keeps the order executed; the last one
// re-opens it. A request's notice deleted gives the request's Notice and Executed back.
TEST_F(ShopNotice, DeletingReopensTheBatchOrderAndTheRequest)
{
    auto started = startSession(QStringLiteral("S007"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = session.openForm(QStringLiteral("TPeihuoStoNotList"));
    // Queries again on each call, so it gives the order's state after the latest deletion.
    const auto executed = [&] {
        return value(session.server(), QStringLiteral("select Executed from WholeMixNotList where DJBH = 'WM980001'"));
    };
    // The order matters for the expected flag: with PTCK9810002 gone, PTCK9810003 still names
    // WM980001 and Executed stays 1; with both gone it drops to 0.
    for (const char* number : {"PTCK9810002", "PTCK9810003"}) {
        ASSERT_TRUE(moveTo(form, s(number)));
        session.dialogs().answer(kv::mrYes, s("当前终端配货通知单将被删除"));
        button(form, u"btnDelete")->click();
        EXPECT_EQ(value(session.server(),
                        QStringLiteral("select count(*) from PeihuoStoNotList where DJBH = '%1'").arg(s(number))),
                  QStringLiteral("0"));
        EXPECT_EQ(executed(), QString::fromLatin1(qstrcmp(number, "PTCK9810002") == 0 ? "1" : "0")) << number;
    }

    // The request's own notice: unchecked first, then deleted.
    auto c = session.server().connect();
    // Deletion is disabled for a checked notice, so the flag is cleared straight in the table.
    kvtest::query(*c, QStringLiteral("UPDATE PeihuoStoNotList SET Checked = '0' WHERE DJBH = 'PTCK9810001'"));
    // Deliveries made from the notice are stopped as well, leaving no live one against it; a live
    // delivery is what makes the form refuse a stop in CheckStopAndFinish.
    kvtest::query(*c, QStringLiteral("UPDATE PeihuoStoList SET Stop = '1' WHERE NoticeID = 'PTCK9810001'"));
    // Both updates went over another connection, so the window has to reload before its buttons
    // can follow the new state.
    button(form, u"btnrefresh")->click();
    ASSERT_TRUE(moveTo(form, QStringLiteral("PTCK9810001")));
    session.dialogs().answer(kv::mrYes, s("当前终端配货通知单将被删除"));
    button(form, u"btnDelete")->click();
    // Entry 0 is the first such call of the whole session, so this also shows that deleting the
    // two batch notices sent none.
    EXPECT_EQ(kvtest::joinedCalls(session.server(), QStringLiteral("UpdateOrderNoticeAmount")).value(0),
              QStringLiteral("PeihuoAPPList|||DJBH='PDCK9810002'||||5"));
    EXPECT_EQ(value(session.server(), QStringLiteral("select Notice + Executed from PeihuoAPPList where DJBH = "
                                                     "'PDCK9810002'")),
              QStringLiteral("00"));
}

// Check, stop and finish through their statements, with the refusals the server and the form give.
TEST_F(ShopNotice, CheckStopAndFinish)
{
    auto started = startSession(QStringLiteral("S007"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = session.openForm(QStringLiteral("TPeihuoStoNotList"));
    kv::DataSet* main = dataSet(form, "CDS_main");

    // A live delivery blocks the stop.
    ASSERT_TRUE(moveTo(form, QStringLiteral("PTCK9810001")));
    // Two dialogs follow one click, first the confirmation and then the refusal, and the answers
    // are queued in that order.
    session.dialogs().answer(kv::mrYes, s("单据终止操作")).answer(kv::mrOk, s("该单据已生成商店配货单，不能终止！"));
    button(form, u"ToolButton2")->click();
    EXPECT_EQ(session.dialogs().lastText(), s("该单据已生成商店配货单，不能终止！"));
    // The refusal must leave the stored row untouched; `ISNULL` lets an unset flag count as not
    // stopped.
    EXPECT_EQ(value(session.server(), QStringLiteral("select ISNULL(Stop, '0') from PeihuoStoNotList where DJBH = "
                                                     "'PTCK9810001'")),
              QStringLiteral("0"));

    // Finish, then a second finish refused.
    session.dialogs().answer(kv::mrYes, s("通知完成操作"));
    button(form, u"ToolButton4")->click();
    // Joined text again: NoticeEnd '1', Executed '1' and the operator's name.
    EXPECT_EQ(value(session.server(), QStringLiteral("select NoticeEnd + Executed + Executer from PeihuoStoNotList "
                                                     "where DJBH = 'PTCK9810001'")),
              s("11通知主管"));
    EXPECT_EQ(main->fieldByName(u"NoticeEnd").asString(), QStringLiteral("1"));
    EXPECT_FALSE(button(form, u"ToolButton4")->isEnabled());
    session.dialogs().answer(kv::mrYes, s("通知完成操作")).answer(kv::mrOk, s("该单据已完成，操作取消！"));
    // Finishing has disabled the button, and `click()` does nothing on a disabled button. Enabling
    // it by hand is the only way here to reach the refusal behind it.
    form->findChild<QToolButton*>(QStringLiteral("ToolButton4"))->setEnabled(true);
    button(form, u"ToolButton4")->click();
    EXPECT_EQ(session.dialogs().lastText(), s("该单据已完成，操作取消！"));

    // Check of a new notice, then its stop: the statements and the local row.
    ASSERT_TRUE(moveTo(form, QStringLiteral("PTCK9810002")));
    session.dialogs().answer(kv::mrYes, s("单据审核操作"));
    button(form, u"ToolButton1")->click();
    EXPECT_TRUE(kvtest::joinedCalls(session.server(), QStringLiteral("UpDateTableSTR"))
                    .contains(s("EXEC dbo.ST_SDPeihuo_ToRoutePeihuo 'PTCK9810002','PT','Checked','通知主管'|0")));
    // Read from the window's dataset without a refresh, so the form itself must have updated the
    // row after the server accepted the statement.
    EXPECT_EQ(main->fieldByName(u"Checked").asString(), QStringLiteral("1"));
    session.dialogs().answer(kv::mrYes, s("单据终止操作"));
    button(form, u"ToolButton2")->click();
    EXPECT_EQ(value(session.server(), QStringLiteral("select Stop + Stoper from PeihuoStoNotList where DJBH = "
                                                     "'PTCK9810002'")),
              s("1通知主管"));
    // The other batch notice still names the order: it stays executed.
    EXPECT_EQ(value(session.server(), QStringLiteral("select Executed from WholeMixNotList where DJBH = 'WM980001'")),
              QStringLiteral("1"));
}

// WM_USER + 1 makes an open notice window reload its list; one being edited keeps its input.
TEST_F(ShopNotice, RefreshesOnTheDeliveryMessage)
{
    auto started = startSession(QStringLiteral("S007"));
    kvtest::ClientSession& session = *started;
    kv::Form* form = session.openForm(QStringLiteral("TPeihuoStoNotList"));
    auto c = session.server().connect();
    // Written behind the window's back; the open list still holds the old remark until it reloads.
    kvtest::query(*c, QStringLiteral("UPDATE PeihuoStoNotList SET Remark = 'changed' WHERE DJBH = 'PTCK9810001'"));
    EXPECT_EQ(kv::postMdiChildrenMessage(QStringLiteral("TPeihuoStoNotList"), kv::UserMessage + 1, 1, 1), 1);
    // Posting only queues the message. Without this delivery the list would not have reloaded when
    // the remark is read.
    QCoreApplication::sendPostedEvents(); // the posted window message
    // The cursor is placed again because a reload need not keep the current row.
    ASSERT_TRUE(moveTo(form, QStringLiteral("PTCK9810001")));
    EXPECT_EQ(dataSet(form, "CDS_main")->fieldByName(u"Remark").asString(), QStringLiteral("changed"));

    button(form, u"btnNew")->click();
    kv::postFormMessage(form, kv::UserMessage + 1, 1, 1);
    QCoreApplication::sendPostedEvents(); // the posted window message
    // A reload would have dropped the new record, so still being in Insert proves the message was
    // ignored during the edit.
    EXPECT_EQ(dataSet(form, "CDS_main")->state(), kv::DataSetState::Insert);
}

// The server: the state procedure's PT and PS kinds decline a flag already set, a stopped document,
// an acceptance before the send and a stop after it; the stock rules book the delivery's send and
// acceptance; a checked shop notice reserves its open quantity at DM2 until finished or stopped.
TEST_F(ShopNotice, TheServersStatesBookingsAndReserve)
{
    auto started = startSession(QStringLiteral("S007"));
    kvtest::ClientSession& session = *started;
    kvtest::TestServer& server = session.server();
    auto c = server.connect();
    // Sends the state procedure the way the window does, with 'X' as the operator; true means the
    // step was accepted, false that it was declined.
    const auto run = [&](const char* number, const char* kind, const char* action) {
        return updateTable(
            *c,
            QStringLiteral("EXEC dbo.ST_SDPeihuo_ToRoutePeihuo '%1','%2','%3','X'").arg(s(number), s(kind), s(action)));
    };
    EXPECT_FALSE(run("PTCK9810001", "PT", "Checked"));
    // Also prepares the reserve checks at the end, where this notice's 2 pieces must already be
    // held.
    EXPECT_TRUE(run("PTCK9810002", "PT", "Checked"));
    // The delivery: sent already, so no stop and no second send; the accepted one takes no more.
    EXPECT_FALSE(run("PSCK9810001", "PS", "stop"));
    EXPECT_FALSE(run("PSCK9810001", "PS", "send"));
    EXPECT_FALSE(run("PSCK9810002", "PS", "Acception"));
    // A fresh delivery with no flag set, 3 pieces of 02/L from CK98 to CK981. Being 02/L, it stays
    // out of the 01/M figures measured later.
    kvtest::query(*c, QStringLiteral("INSERT INTO PeihuoStoList (DJBH, DJRQ, QDDM, DM1, DM2, Send, Acception, Stop) "
                                     "VALUES ('PSCK9810009', GETDATE(), '0101', 'CK981', 'CK98', '0', '0', '0')"));
    kvtest::query(*c, QStringLiteral("INSERT INTO PeihuoStoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, "
                                     "SpProperty2, SL) VALUES ('PSCK9810009', 1, 1001, 'A26001', '02', 'L', 3)"));
    EXPECT_FALSE(run("PSCK9810009", "PS", "Acception"));
    // Sums the booked movements of 02/L in one warehouse; the checks compare differences, so the
    // demo's opening quantity does not matter.
    const auto stock = [&](const char* warehouse) {
        return value(server, QStringLiteral("select coalesce(sum(SL), 0) from CKJXCMX where CKDM = '%1' and "
                                            "ProductID = 'A26001' and SpProperty1 = '02' and SpProperty2 = 'L'")
                                 .arg(s(warehouse)))
            .toDouble();
    };
    const double out = stock("CK98");
    const double in = stock("CK981");
    EXPECT_TRUE(run("PSCK9810009", "PS", "send"));
    // Sending books only the outgoing side. The receiving side follows with the acceptance, which
    // must not take the 3 from CK98 a second time.
    EXPECT_EQ(stock("CK98"), out - 3);
    EXPECT_TRUE(run("PSCK9810009", "PS", "Acception"));
    EXPECT_EQ(stock("CK981"), in + 3);
    EXPECT_EQ(stock("CK98"), out - 3);

    // The reserve: the checked notice PTCK9810001 holds 8 - 2 of 01/M at CK98; PTCK9810002, now
    // checked, 2 more; finishing or stopping gives them back.
    const double before = usable(server, "VW_RouteUsableCount", "M");
    kvtest::query(*c, QStringLiteral("UPDATE PeihuoStoNotList SET NoticeEnd = '1' WHERE DJBH = 'PTCK9810001'"));
    EXPECT_EQ(usable(server, "VW_RouteUsableCount", "M"), before + 6);
    EXPECT_TRUE(run("PTCK9810002", "PT", "stop"));
    EXPECT_EQ(usable(server, "VW_RouteUsableCount", "M"), before + 8);
}

// The shop rule's usable stock: by Information.SDUsableCountMethod, the open checked channel
// requests or notices from the warehouse lower it, each under its own method only.
TEST_F(ShopNotice, TheShopRuleFollowsTheUsableMethod)
{
    auto started = startSession(QStringLiteral("S007"));
    kvtest::TestServer& server = started->server();
    auto c = server.connect();
    // The request leaves 5 - 1 = 4 open and the notice below 7 - 0 = 7. As the amounts differ, the
    // drop in usable stock tells which document was counted.
    kvtest::query(*c,
                  QStringLiteral("INSERT INTO RoutePeihuoAppList (DJBH, DJRQ, QDDM, DM1, DM2, Checked, Stop, Executed) "
                                 "VALUES ('QDA098001', GETDATE(), '01', 'CK03', 'CK98', '1', '0', '0')"));
    kvtest::query(*c, QStringLiteral("INSERT INTO RoutePeihuoAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, "
                                     "SpProperty2, SL, SL1) VALUES ('QDA098001', 1, 1001, 'A26001', '01', 'M', 5, 1)"));
    kvtest::query(*c,
                  QStringLiteral("INSERT INTO RoutePeihuoNotList (DJBH, DJRQ, QDDM, DM1, DM2, Checked, Stop, Executed) "
                                 "VALUES ('QTA098001', GETDATE(), '01', 'CK03', 'CK98', '1', '0', '0')"));
    kvtest::query(*c, QStringLiteral("INSERT INTO RoutePeihuoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, "
                                     "SpProperty2, SL, SL3) VALUES ('QTA098001', 1, 1001, 'A26001', '01', 'M', 7, 0)"));
    kvtest::query(*c, QStringLiteral("UPDATE Information SET SDUsableCountMethod = NULL"));
    // Both documents exist already, but with no method set neither counts, so this is the base for
    // both later comparisons.
    const double plain = usable(server, "VW_PeihuoUsableCount", "M");
    const QString usableCall =
        QStringLiteral("EXEC St_GetOrdExeUsableCount '2026-01-01','PeihuoAPPListMX','PDCK9810001','CK98','1','','' ");
    const auto kys = [&] {
        // Takes the first row only, so the comparison relies on that row being the request's 01/M
        // line. An empty result gives -1 and cannot be mistaken for zero stock.
        const kv::RecordSet rows = kvtest::query(*c, usableCall);
        return rows.rowCount() > 0 ? rows.doubleAt(0, rows.indexOf(u"kys")) : -1.0;
    };
    EXPECT_EQ(kys(), plain);
    kvtest::query(*c, QStringLiteral("UPDATE Information SET SDUsableCountMethod = 'CurrentStockAndRountOrder'"));
    EXPECT_EQ(usable(server, "VW_PeihuoUsableCount", "M"), plain - 4);
    EXPECT_EQ(kys(), plain - 4);
    kvtest::query(*c, QStringLiteral("UPDATE Information SET SDUsableCountMethod = 'CurrentStockAndRountNotice'"));
    // Measured from `plain`, not from the previous step: changing the method drops the request's 4
    // and counts the notice's 7 instead.
    EXPECT_EQ(usable(server, "VW_PeihuoUsableCount", "M"), plain - 7);
    EXPECT_EQ(kys(), plain - 7);
}

// DM2's channel usable: the check of a notice of 2 lowers it by 2; the delivery made from the
// notice and saved, then sent, leaves it where the check put it.
TEST_F(ShopNotice, TheUsableStaysFromTheCheckToTheDeliverysSaveAndSend)
{
    auto started = startSession(QStringLiteral("S007"));
    kvtest::ClientSession& session = *started;
    kvtest::TestServer& server = session.server();
    kv::Form* form = session.openForm(QStringLiteral("TPeihuoStoNotList"));
    const double unchecked = usable(server, "VW_RouteUsableCount", "M");
    ASSERT_TRUE(moveTo(form, QStringLiteral("PTCK9810002")));
    session.dialogs().answer(kv::mrYes, s("单据审核操作"));
    button(form, u"ToolButton1")->click();
    ASSERT_EQ(dataSet(form, "CDS_main")->fieldByName(u"Checked").asString(), QStringLiteral("1"));
    // Reference for the rest of the test; saving and sending the delivery must both come back to
    // exactly this number.
    const double checked = usable(server, "VW_RouteUsableCount", "M");
    EXPECT_EQ(checked, unchecked - 2);

    QTest::qWait(0);
    button(form, u"ToolButton3")->click();
    kv::Form* dialog = nullptr;
    // The click returns no window, so the dialog is looked up among the open forms; hidden ones
    // are skipped because a closed form may still be listed.
    for (kv::Form* f : kv::Form::forms())
        if (f->objectName() == u"PeiHuoNoticeExecute" && !f->isHidden())
            dialog = f;
    ASSERT_NE(dialog, nullptr);
    kv::widgetByName<QComboBox>(dialog, u"cxComboBox1")->setCurrentText(s("未配货执行数"));
    auto* all = kv::widgetByName<QCheckBox>(dialog, u"cxCheckBox1");
    all->setChecked(true);
    // `setChecked` does not emit `clicked`, so the signal is sent by hand for code that listens to
    // a user's click.
    emit all->clicked(true);
    kv::clickButton(dialog, u"RzBitBtn1");
    kv::Form* delivery = nullptr;
    for (kv::Form* f : kv::Form::forms())
        if (f->objectName() == u"TerminalConsignment" && !f->isHidden())
            delivery = f;
    ASSERT_NE(delivery, nullptr);
    ASSERT_EQ(dataSet(delivery, "CDS_delta")->recordCount(), 1);
    button(delivery, u"btnSave")->click();
    const QString number = dataSet(delivery, "CDS_main")->fieldByName(u"DJBH").asString().trimmed();
    EXPECT_EQ(value(server, QStringLiteral("select SL from PeihuoStoListMX where DJBH = '%1'").arg(number)),
              QStringLiteral("2"));
    // The notice line now counts its 2 pieces as delivered, leaving 2 - 2 = 0 open.
    EXPECT_EQ(value(server, QStringLiteral("select SL3 from PeihuoStoNotListMX where DJBH = 'PTCK9810002'")),
              QStringLiteral("2"));
    // With nothing left open on the notice, the unsent delivery has to hold the 2 pieces;
    // otherwise usable stock would jump back up by 2 here.
    EXPECT_EQ(usable(server, "VW_RouteUsableCount", "M"), checked);
    session.dialogs().answer(kv::mrYes, s("单据发出操作"));
    button(delivery, u"ToolButton1")->click();
    ASSERT_EQ(dataSet(delivery, "CDS_main")->fieldByName(u"Send").asString(), QStringLiteral("1"));
    // Sending takes the 2 pieces out of stock, so the delivery's hold must end at the same moment.
    // Counting both would show 2 too few.
    EXPECT_EQ(usable(server, "VW_RouteUsableCount", "M"), checked);
}

} // namespace
