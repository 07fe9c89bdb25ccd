/*
 * Drives the delivery form through its own buttons against a test server, then checks the calls
 * the server received, the rows left in the database and what other open forms show. Each test
 * starts its own session, fills a delivery with newDelivery or moves to a stored one, registers
 * the dialog answers and then clicks. That order matters, because a dialog opens while the click
 * is being handled. Expected calls are compared as whole joined texts, and posted messages are
 * counted only after the event loop has run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/FormMessage.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/kvMain.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/DatabaseFile.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "RouteFormSteps.h"

// The shop supply notice form as the delivery meets it: an MDI child that refreshes on WM_USER + 1.
class TPeihuoStoNotList : public kv::Form {
    Q_OBJECT
public:
    // The class stands outside the namespaces and carries Q_OBJECT, so its meta-object reports the
    // bare name TPeihuoStoNotList; inside a named namespace that name would be qualified.
    TPeihuoStoNotList() { setFormStyle(kv::FormStyle::MdiChild); }
    // Numbers of the accepted messages in order of arrival, duplicates kept, so the size tells how
    // often the form was told to refresh.
    QList<int> messages;

protected:
    void messageReceived(int message, qintptr wParam, qintptr lParam) override
    {
        // A message with other parameters is dropped, so the tests' checks on the list also check
        // that both parameters were 1.
        if (wParam == 1 && lParam == 1)
            messages << message;
    }
};

namespace {

using namespace kvtest::FormSteps;
using namespace routesteps;

// The caller owns the session and must keep the pointer for the whole test, since the tests work
// through a reference into it.
std::unique_ptr<kvtest::ClientSession> startSession() { return channelSession(QStringLiteral("Q011")); }

// Runs the statement on a connection taken from the server, past the forms, so an open form keeps
// showing its old values. A statement the server refuses comes out as an exception, which the send
// test relies on.
void change(kvtest::ClientSession& session, const QString& sql) { kvtest::query(*session.server().connect(), sql); }

// Builds the expected text of one UpdateOrderNoticeAmount call: eight arguments joined by "|". The
// finish value ends the first one, so "1" gives "vw_RoutePeihuoList/1".
QString recomputation(const char* finish, const QString& notice, const QString& order, const QString& user)
{
    // The comparison is exact, so the spaces inside the pieces count too, such as the two before
    // "And Stop" and the one before "/" in the notice condition.
    return QStringList{QStringLiteral("vw_RoutePeihuoList/") + s(finish),
                       QStringLiteral("RoutePeihuoNotListMX/RoutePeihuoNotList"),
                       QStringLiteral("RoutePeihuoAppListMX/RoutePeihuoAppList"),
                       QStringLiteral("OrderID='%1' And Stop<>1 ").arg(order),
                       QStringLiteral(" NoticeID='%1'  And Stop<>1  /%2").arg(notice, user),
                       QStringLiteral(" and RoutePeihuoAppListMX.djbh='%1' ").arg(order),
                       QStringLiteral("and RoutePeihuoNotListMX.djbh='%1'").arg(notice),
                       QStringLiteral("0")}
        .join(u'|');
}

// A new delivery as the notice execution dialog leaves it: the header from the notice, the lines.
void newDelivery(kv::Form* form, const QString& number, const QString& notice, const QString& order,
                 const QList<std::tuple<const char*, const char*, int>>& rows)
{
    // New comes first so that the fields below land in a fresh header. The delivery is left
    // unsaved; the caller clicks save or cancel.
    button(form, u"btnNew")->click();
    kv::DataSet* main = header(form);
    main->fieldByName(u"DJBH").setString(number);
    main->fieldByName(u"QDDM").setString(QStringLiteral("0102"));
    // DM1 is the receiving warehouse and DM2 the sending one: the send test sees CK01 fall and
    // CK03 rise.
    main->fieldByName(u"DM1").setString(QStringLiteral("CK03"));
    main->fieldByName(u"DM2").setString(QStringLiteral("CK01"));
    main->fieldByName(u"NoticeID").setString(notice);
    main->fieldByName(u"OrderID").setString(order);
    // Incremented before use, so the lines get 1001, 1002 and so on, unique within the delivery.
    int spxh = 1000;
    // An empty list gives a header without lines, which the cancel case uses.
    for (const auto& [colour, size, sl] : rows) {
        kv::DataSet* l = lines(form);
        l->append();
        l->fieldByName(u"DJBH").setString(number);
        l->fieldByName(u"SPXH").setInteger(++spxh);
        l->fieldByName(u"ProductID").setString(QStringLiteral("A26001"));
        l->fieldByName(u"SpProperty1").setString(s(colour));
        l->fieldByName(u"SpProperty2").setString(s(size));
        l->fieldByName(u"SL1").setFloat(sl);
        l->fieldByName(u"SL").setFloat(sl);
        // The amounts follow from the quantity: three pieces give JE 333.6 and BZJE 417.
        l->fieldByName(u"DJ").setFloat(111.2);
        l->fieldByName(u"JE").setFloat(111.2 * sl);
        l->fieldByName(u"BZJ").setFloat(139);
        l->fieldByName(u"BZJE").setFloat(139 * sl);
        // Only the line is posted here, not the header.
        l->post();
    }
}

// Reads SL3 as text for one colour of a document. The filter names neither product nor size, so it
// suits documents with a single line per colour; text that is no number becomes 0 in the callers'
// toInt.
QString noticeSl3(kvtest::ClientSession& session, const char* table, const QString& number, const char* colour)
{
    return one(session, QStringLiteral("select CAST(SL3 AS INT) from %1 where DJBH = '%2' and SpProperty1 = '%3'")
                            .arg(s(table), number, s(colour)));
}

// The book stock of the warehouse's variant as the client reads it.
int book(kvtest::ClientSession& session, const char* warehouse)
{
    // ISNULL turns the NULL sum of no matching rows into 0. Only product A26001 in 01/M is
    // counted, so a delivery checked with this has to use that variant.
    return one(session, QStringLiteral("select CAST(ISNULL(SUM(sl), 0) AS INT) from vw_ckjxcmx where ckdm = '%1' and "
                                       "ProductID = 'A26001' and SpProperty1 = '01' and SpProperty2 = 'M'")
                            .arg(s(warehouse)))
        .toInt();
}

int usable(kvtest::ClientSession& session)
{
    // Fixed to CK01, the DM2 that newDelivery writes, and to the same variant as book, so the two
    // figures can be compared around a save or send.
    return one(session, QStringLiteral("select CAST(ISNULL(SUM(sl), 0) AS INT) from VW_RouteUsableCount where "
                                       "StorageID = 'CK01' and ProductID = 'A26001' and SpProperty1 = '01' and "
                                       "SpProperty2 = 'M'"))
        .toInt();
}

// Empty on purpose of grouping alone: the tests share no state through it.
class ChannelDelivery : public ::testing::Test {};

// The delivery the dialog made with "通知完成" sends "/1" and clears the flag; the server's SL3 and
// NoticeEnd follow, the open notice form shows the notice finished with execute and finish off,
// the linked shop supply notice is finished and its open form told to refresh. A second save sends
// "/0".
TEST_F(ChannelDelivery, SaveFromANoticeKeepsTheSourcesBooks)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    const QString user = session.mainForm().UserName.trimmed();
    // Opened and placed on the notice before the delivery is saved, because the later checks read
    // this same form without moving or reopening it.
    kv::Form* notice = session.openForm(QStringLiteral("TRoutePeihuoNotList"));
    ASSERT_TRUE(moveTo(notice, QStringLiteral("QTA093001")));
    auto* shop = new TPeihuoStoNotList;
    shop->show();
    // Read before the save, so the checks below compare differences and don't depend on the stored
    // starting amounts.
    const int sl3Before = noticeSl3(session, "RoutePeihuoNotListMX", QStringLiteral("QTA093001"), "01").toInt();
    const int requestBefore = noticeSl3(session, "RoutePeihuoAppListMX", QStringLiteral("QDA093001"), "01").toInt();

    kv::Form* form = session.openForm(QStringLiteral("TRouteConsignment"));
    const QString number = QStringLiteral("QSA093011");
    newDelivery(form, number, QStringLiteral("QTA093001"), QStringLiteral("QDA093001"), {{"01", "M", 1}});
    // The flag holds a delivery number, not a yes or no. It equals the number being saved, which
    // is what makes the save send "/1".
    form->setProperty("noticeComplete", number);
    button(form, u"btnSave")->click();

    // Comparing with a list of one entry also proves that the save sent the call just once.
    EXPECT_EQ(kvtest::joinedCalls(session.server(), QStringLiteral("UpdateOrderNoticeAmount")),
              QStringList{recomputation("1", QStringLiteral("QTA093001"), QStringLiteral("QDA093001"), user)});
    // The save uses the flag up, which is why the second save below sends "/0".
    EXPECT_TRUE(form->property("noticeComplete").toString().isEmpty());
    EXPECT_EQ(noticeSl3(session, "RoutePeihuoNotListMX", QStringLiteral("QTA093001"), "01").toInt(), sl3Before + 1);
    EXPECT_EQ(noticeSl3(session, "RoutePeihuoAppListMX", QStringLiteral("QDA093001"), "01").toInt(), requestBefore + 1);
    // Both columns hold text, so + joins them: "1" and "1" give "11", not 2.
    EXPECT_EQ(one(session, QStringLiteral("select NoticeEnd + Executed from RoutePeihuoNotList where DJBH = "
                                          "'QTA093001'")),
              "11");
    EXPECT_EQ(field(notice, "NoticeEnd"), "1");
    // The form still stands on the same notice after showing the new state.
    EXPECT_EQ(field(notice, "DJBH"), "QTA093001");
    EXPECT_FALSE(button(notice, u"ToolButton3")->isEnabled());
    EXPECT_FALSE(button(notice, u"ToolButton6")->isEnabled());
    EXPECT_EQ(one(session, QStringLiteral("select NoticeEnd + Executed from PeihuoStoNotList where DJBH = "
                                          "'PT093001'")),
              "11");
    // The refresh is posted, not sent, so it arrives only when the event loop runs.
    QApplication::processEvents();
    EXPECT_EQ(shop->messages, QList<int>{kv::UserMessage + 1});

    // Saved again: "/0"; the shop form is told again.
    button(form, u"btnEdit")->click();
    button(form, u"btnSave")->click();
    // The calls add up over the session, so index 1 is the second save. value() gives an empty
    // string if that call is missing, and the comparison fails without an index error.
    EXPECT_EQ(kvtest::joinedCalls(session.server(), QStringLiteral("UpdateOrderNoticeAmount")).value(1),
              recomputation("0", QStringLiteral("QTA093001"), QStringLiteral("QDA093001"), user));
    QApplication::processEvents();
    // Counts both saves, as the list isn't cleared in between.
    EXPECT_EQ(shop->messages.size(), 2);
}

// The flag names another delivery: this one sends "/0" and leaves it; a notice without a shop link
// posts no refresh. The flagged delivery's cancel clears it.
TEST_F(ChannelDelivery, OnlyTheFlaggedDeliveryFinishesTheNotice)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    const QString user = session.mainForm().UserName.trimmed();
    auto* shop = new TPeihuoStoNotList;
    shop->show();
    kv::Form* form = session.openForm(QStringLiteral("TRouteConsignment"));
    // Set before New is clicked and naming a different number, so it has to survive both the new
    // record and the save.
    form->setProperty("noticeComplete", QStringLiteral("QSA093099"));
    newDelivery(form, QStringLiteral("QSA093012"), QStringLiteral("QTA093002"), QStringLiteral("QDA093001"),
                {{"02", "L", 2}});
    button(form, u"btnSave")->click();
    EXPECT_EQ(kvtest::joinedCalls(session.server(), QStringLiteral("UpdateOrderNoticeAmount")),
              QStringList{recomputation("0", QStringLiteral("QTA093002"), QStringLiteral("QDA093001"), user)});
    EXPECT_EQ(form->property("noticeComplete").toString(), "QSA093099");
    // ISNULL lets a notice whose flag was never set pass as "0" as well.
    EXPECT_EQ(one(session, QStringLiteral("select ISNULL(NoticeEnd, '0') from RoutePeihuoNotList where DJBH = "
                                          "'QTA093002'")),
              "0");
    QApplication::processEvents();
    // Checked after the event loop has run, so a refresh that had been posted would be in the list
    // by now.
    EXPECT_TRUE(shop->messages.isEmpty());

    // Now the number matches the flag. The delivery has no lines and is never saved; only its
    // cancel matters.
    newDelivery(form, QStringLiteral("QSA093099"), QStringLiteral("QTA093002"), QStringLiteral("QDA093001"), {});
    session.dialogs().answer(kv::mrYes, s("未保存信息都将被取消"));
    button(form, u"BtnCancel")->click();
    EXPECT_TRUE(form->property("noticeComplete").toString().isEmpty());
}

// Delete: lines and header in one text (both or neither); the notice's SL3 goes back and the open notice
// form shows it unfinished.
TEST_F(ChannelDelivery, DeleteTakesLinesAndHeaderAndReopensTheNotice)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    const QString user = session.mainForm().UserName.trimmed();
    // Done before the notice form opens, so the form loads the notice as finished and the later
    // "00" shows a real change.
    change(session, QStringLiteral("UPDATE RoutePeihuoNotList SET NoticeEnd = '1', Executed = '1' WHERE DJBH = "
                                   "'QTA093001'"));
    kv::Form* notice = session.openForm(QStringLiteral("TRoutePeihuoNotList"));
    ASSERT_TRUE(moveTo(notice, QStringLiteral("QTA093001")));
    const int sl3Before = noticeSl3(session, "RoutePeihuoNotListMX", QStringLiteral("QTA093001"), "01").toInt();
    kv::Form* form = session.openForm(QStringLiteral("TRouteConsignment"));
    ASSERT_TRUE(moveTo(form, QStringLiteral("QSA093001")));
    // Must be read before the delete. The SL3 check below takes this line's quantity as all the
    // delivery holds in colour 01.
    const int deleted = lines(form)->fieldByName(u"SL").asInteger();
    session.dialogs().answer(kv::mrYes, s("将被删除"));
    button(form, u"btnDelete")->click();
    const QStringList texts = kvtest::joinedCalls(session.server(), QStringLiteral("UpDateTableSTR"));
    // last() on an empty list is invalid, so the test stops here if no text was sent.
    ASSERT_FALSE(texts.isEmpty());
    // Lines go before the header, both in a single text; "|0" is the call's next argument after
    // joining.
    EXPECT_EQ(texts.last(), QStringLiteral("Delete RoutePeihuoListMX Where DJBH='QSA093001' Delete RoutePeihuoList "
                                           "Where DJBH='QSA093001'|0"));
    EXPECT_TRUE(one(session, QStringLiteral("select DJBH from RoutePeihuoList where DJBH = 'QSA093001'")).isEmpty());
    EXPECT_EQ(kvtest::joinedCalls(session.server(), QStringLiteral("UpdateOrderNoticeAmount")),
              QStringList{recomputation("0", QStringLiteral("QTA093001"), QStringLiteral("QDA093001"), user)});
    EXPECT_EQ(noticeSl3(session, "RoutePeihuoNotListMX", QStringLiteral("QTA093001"), "01").toInt(),
              sl3Before - deleted);
    // The text of the two fields is joined, so "00" means neither is set. The form was not moved
    // or reopened since the delete.
    EXPECT_EQ(field(notice, "NoticeEnd") + field(notice, "Executed"), "00");
    EXPECT_TRUE(button(notice, u"ToolButton3")->isEnabled());
}

// Send books SL out of DM2 once; the usable stock of DM2 stays from the notice's check through the
// save to the send; plain acceptance books into DM1; the server keeps a sent delivery's lines and
// their SL, not their SL3.
TEST_F(ChannelDelivery, SendAndAcceptanceBookTheStockOnce)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    // The three baselines are taken before the delivery exists. With three pieces, CK01's book
    // stock stays at save, drops by 3 at send and stays at acceptance, while CK03 rises by 3 only
    // at acceptance.
    const int usableAtCheck = usable(session);
    const int ck01 = book(session, "CK01");
    const int ck03 = book(session, "CK03");
    kv::Form* form = session.openForm(QStringLiteral("TRouteConsignment"));
    newDelivery(form, QStringLiteral("QSA093013"), QStringLiteral("QTA093001"), QStringLiteral("QDA093001"),
                {{"01", "M", 3}});
    button(form, u"btnSave")->click();
    EXPECT_EQ(usable(session), usableAtCheck);
    // Saving alone books nothing; the stock leaves CK01 with the send.
    EXPECT_EQ(book(session, "CK01"), ck01);

    session.dialogs().answer(kv::mrYes, s("单据发出操作"));
    button(form, u"ToolButton1")->click();
    EXPECT_EQ(field(form, "Send"), "1");
    EXPECT_EQ(book(session, "CK01"), ck01 - 3);
    EXPECT_EQ(usable(session), usableAtCheck);
    // Booked once: one journal row of the line.
    EXPECT_EQ(one(session, QStringLiteral("select COUNT(*) from CKJXCMX where DJBH = 'QSA093013' and Event = 'OUT'")),
              "1");

    // The statement goes straight to the server, so the refusal comes from there and not from the
    // form.
    EXPECT_THROW(change(session, QStringLiteral("DELETE FROM RoutePeihuoListMX WHERE DJBH = 'QSA093013'")),
                 std::exception);
    EXPECT_THROW(change(session, QStringLiteral("UPDATE RoutePeihuoListMX SET SL = 2 WHERE DJBH = 'QSA093013'")),
                 std::exception);
    // The counterpart of the refusals above: SL3 has to stay writable after the send, because
    // recomputation keeps changing it.
    EXPECT_NO_THROW(change(session, QStringLiteral("UPDATE RoutePeihuoListMX SET SL3 = 3 WHERE DJBH = 'QSA093013'")));

    session.dialogs().answer(kv::mrYes, s("单据验收操作"));
    button(form, u"ToolButton3")->click();
    EXPECT_EQ(field(form, "Acception"), "1");
    EXPECT_EQ(book(session, "CK03"), ck03 + 3);
    // Checked again to show that acceptance doesn't take the pieces out of CK01 a second time.
    EXPECT_EQ(book(session, "CK01"), ck01 - 3);
}

// Stop of a sent delivery is refused before any confirmation; an unsent one with a link reports it
// to the server; acceptance of a transfer's delivery is refused whatever the letters' case; a
// delivery to an agent that accepts by scanning asks the server's acceptance first.
TEST_F(ChannelDelivery, StopAndAcceptanceRefusals)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kv::Form* form = session.openForm(QStringLiteral("TRouteConsignment"));

    // Sent elsewhere while the form shows it unsent.
    ASSERT_TRUE(moveTo(form, QStringLiteral("QSA093001")));
    // The form was moved to the record first and still holds the old Send value, so the refusal
    // can only come from a fresh look at the server.
    change(session, QStringLiteral("UPDATE RoutePeihuoList SET Send = '1' WHERE DJBH = 'QSA093001'"));
    session.dialogs().answer(kv::mrOk, s("该单据已发出，操作取消！"));
    button(form, u"ToolButton2")->click();
    // The list holds the refusal alone, which proves that no confirmation was asked before it.
    EXPECT_EQ(session.dialogs().texts(), QStringList{s("该单据已发出，操作取消！")});
    EXPECT_EQ(field(form, "Stop"), "0");

    ASSERT_TRUE(moveTo(form, QStringLiteral("QSA093006")));
    session.dialogs().answer(kv::mrYes, s("单据终止操作"));
    button(form, u"ToolButton2")->click();
    EXPECT_EQ(field(form, "Stop"), "1");
    // The argument is the linked document's number, not the delivery's own, and it is sent once.
    EXPECT_EQ(kvtest::joinedCalls(session.server(), QStringLiteral("CheckMoveGoodsUNExcuted")),
              QStringList{QStringLiteral("th093003")});

    // The carriage return between the two sentences is part of the message text.
    const QString transfer = s("此单据为调拨产生的配货单，如果要进行验收操作\r请到商品调货管理界面进行操作！！！");
    for (const char* number : {"QSA093003", "QSA093004"}) {
        ASSERT_TRUE(moveTo(form, s(number)));
        // Registered inside the loop because each delivery raises its own refusal.
        session.dialogs().answer(kv::mrOk, transfer);
        button(form, u"ToolButton3")->click();
        EXPECT_EQ(field(form, "Acception"), "0") << number;
    }

    ASSERT_TRUE(moveTo(form, QStringLiteral("QSA093005")));
    // A precondition: this value puts the delivery on the scanning route, unlike the ones above.
    EXPECT_EQ(field(form, "ifdiff"), "1");
    change(session, QStringLiteral("UPDATE RoutePeihuoList SET Acception = '1' WHERE DJBH = 'QSA093005'"));
    session.dialogs().answer(kv::mrOk, s("该单据已验收，操作取消！"));
    button(form, u"ToolButton3")->click();
    // value() gives an empty string when no dialog was shown, so the check fails cleanly where
    // last() would be invalid.
    EXPECT_EQ(session.dialogs().texts().value(session.dialogs().texts().size() - 1), s("该单据已验收，操作取消！"));
}

// The scan acceptance of an agent that accepts with differences runs on the delivery's own lines; a
// refused difference bill says so and leaves the delivery unaccepted; Yes then accepts it with its
// bill. Box-up and acceptance by box open their dialogs on the current delivery.
TEST_F(ChannelDelivery, TheAcceptancesAndTheBoxUpOpenTheirDialogsOnTheDelivery)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kv::Form* form = session.openForm(QStringLiteral("TRouteConsignment"));
    ASSERT_TRUE(moveTo(form, QStringLiteral("QSA093005")));
    ASSERT_EQ(field(form, "ifdiff"), "1");
    // The refusal's messages, when given, come after the question.
    const auto acceptUnscanned = [&](const QStringList& afterwards) {
        // The dialog handler writes to this local by reference, so the dialog has to open and
        // finish before the lambda returns; the click and processEvents below see to that.
        bool shown = false;
        session.dialogs().onModal(QStringLiteral("TPeihuoAcceptionList"), [&](QWidget* dialog) {
            shown = true;
            EXPECT_EQ(dialog->findChild<kv::DataGrid*>()->rowCount(), lines(form)->recordCount());
            kv::clickButton(dialog, u"BtnAccept");
        });
        // Nothing is scanned before accepting, so received and sent quantities differ and the
        // question appears.
        session.dialogs().answer(kv::mrYes, s("有收货数与发货数不相等的地方，请确实是否一定要验收？"));
        for (const QString& text : afterwards)
            session.dialogs().answer(kv::mrOk, text);
        button(form, u"ToolButton3")->click();
        QApplication::processEvents();
        return shown;
    };
    // Makes the database abort each insert of a difference bill, which forces the failure path. An
    // empty result means the statement ran.
    ASSERT_TRUE(kvtest::runOnDatabaseFile(session.server(),
                                          QStringLiteral("CREATE TRIGGER RefuseBill BEFORE INSERT ON "
                                                         "RoutePeihuoDiffList BEGIN SELECT RAISE(ABORT, 'refused'); "
                                                         "END"))
                    .isEmpty());
    EXPECT_TRUE(acceptUnscanned({s("验收失败！"), s("远程数据连接错误！")}));
    // The server and the form are checked separately, since either could show the delivery as
    // accepted without the other.
    EXPECT_EQ(one(session, QStringLiteral("select Acception from RoutePeihuoList where DJBH = 'QSA093005'")), "0");
    EXPECT_EQ(field(form, "Acception"), "0");

    // Without this the second attempt would be refused as well.
    ASSERT_TRUE(kvtest::runOnDatabaseFile(session.server(), QStringLiteral("DROP TRIGGER RefuseBill")).isEmpty());
    EXPECT_TRUE(acceptUnscanned({}));
    EXPECT_EQ(kvtest::lastSentText(session.server(), QStringLiteral("UpDateTableSTR"),
                                   QStringLiteral("EXEC ST_ExecuteTodiffListExp")),
              QStringLiteral("EXEC ST_ExecuteTodiffListExp 'QSA093005','QS','%1','' ")
                  .arg(session.mainForm().UserName.trimmed()));
    EXPECT_EQ(one(session, QStringLiteral("select Acception from RoutePeihuoList where DJBH = 'QSA093005'")), "1");
    EXPECT_EQ(field(form, "Acception"), "1");
    // One bill and not two: the refused attempt left nothing behind.
    EXPECT_EQ(one(session, QStringLiteral("select count(*) from RoutePeihuoDiffList where SingleID = 'QSA093005'")),
              "1");

    // Box-up: only outside editing, on the current delivery.
    ASSERT_TRUE(moveTo(form, QStringLiteral("QSA093001")));
    // Set only inside the handler, so it stays false if the click opens no dialog.
    bool boxedUp = false;
    session.dialogs().onModal(QStringLiteral("TWholeSaleBoxUpList"), [&](QWidget* dialog) {
        boxedUp = true;
        kv::clickButton(dialog, u"ToolButton2");
    });
    ASSERT_TRUE(button(form, u"ToolButton5")->isEnabled());
    button(form, u"ToolButton5")->click();
    QApplication::processEvents();
    EXPECT_TRUE(boxedUp);
    button(form, u"btnEdit")->click();
    EXPECT_FALSE(button(form, u"ToolButton5")->isEnabled());
    session.dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    // Leaves editing before the form moves on to the next delivery; the answer to its question is
    // registered just above.
    button(form, u"BtnCancel")->click();

    // Acceptance by box: the box-up lists of that delivery alone.
    ASSERT_TRUE(moveTo(form, QStringLiteral("QSA019403")));
    // No count can be -1, so a dialog that never opens fails the comparison at the end.
    int boxes = -1;
    session.dialogs().onModal(QStringLiteral("TAcceptByBox"), [&](QWidget* dialog) {
        // Read while the dialog is open, as its data set is reached through the dialog.
        boxes = dialog->findChild<kv::DataSet*>(QStringLiteral("ADO_BoxUpList"))->recordCount();
        kv::clickButton(dialog, u"RzBitBtn2");
    });
    button(form, u"ToolButton6")->click();
    QApplication::processEvents();
    EXPECT_EQ(QString::number(boxes),
              one(session, QStringLiteral("select count(*) from WholeSaleBoxUpList where DJGL = 'QSA019403'")));
}

} // namespace

#include "ChannelDeliveryTest.moc"
