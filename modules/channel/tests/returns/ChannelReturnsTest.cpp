/*
 * Drives the channel return forms against a test server and compares three views of each step: the
 * fields and buttons of the open forms, the calls the client sent, and the rows and stock sums on
 * the server. Documents run from application to notice to return, and saving or deleting a later
 * one has to update the earlier one, including its open form. The helpers at the top find dialogs
 * and child forms, run the execute dialogs and read stock. Each test starts its own session.
 * Answers to dialogs are queued before the click that raises them, and stock is measured before a
 * step so that only differences are checked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/kvMain.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/DatabaseFile.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "RouteFormSteps.h"

namespace {

using namespace kvtest::FormSteps;
using namespace routesteps;

// Signs in as operator Q014. The caller owns the session and has to keep it while it uses forms
// taken from it.
std::unique_ptr<kvtest::ClientSession> startSession() { return channelSession(QStringLiteral("Q014")); }

kv::Form* openDialog(const char* name)
{
    // Searches all forms, not just the main window's children, and skips hidden ones, so a dialog
    // that was closed but still exists is not returned. The result is null when none is visible.
    for (kv::Form* form : kv::Form::forms())
        if (form->objectName() == QString::fromUtf8(name) && form->isVisible())
            return form;
    return nullptr;
}

kv::Form* child(kvtest::ClientSession& session, const char* name)
{
    // Looks among the MDI children of the main window, which is where an execute dialog opens the
    // document it generates. Null means that no such document was opened.
    for (kv::Form* form : session.mdiChildren())
        if (form->objectName() == QString::fromUtf8(name))
            return form;
    return nullptr;
}

QStringList items(kv::Form* dialog)
{
    // Returns the entries in the order shown, so a comparison also fixes their sequence.
    QStringList texts;
    auto* box = kv::widgetByName<QComboBox>(dialog, u"cxComboBox1");
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// All rows marked, the method chosen, OK.
void executeAll(kv::Form* dialog, const char* method, bool noticeComplete = false)
{
    // The method and the row marks have to be set before RzBitBtn1, which starts the execution
    // with whatever is chosen at that moment.
    kv::setEditText(dialog, u"cxComboBox1", s(method));
    kv::clickButton(dialog, u"cxCheckBox1");
    // Left alone unless asked for; only the run that turns a notice into a return passes true.
    if (noticeComplete)
        kv::clickButton(dialog, u"cxCheckBox2");
    kv::clickButton(dialog, u"RzBitBtn1");
    // Lets queued events run, so that the caller can look for the generated form right afterwards.
    QApplication::processEvents();
}

QStringList lineQuantities(kv::Form* form)
{
    QStringList rows;
    // Reads by row index and so leaves the current line of the form where it was. A line of size M
    // with quantity 7.0 becomes "M:7".
    kv::DataSet* l = lines(form);
    for (int r = 0; r < l->recordCount(); ++r)
        rows << l->valueAt(r, l->fieldByName(u"SpProperty2").index()).toString().trimmed() + u':'
                    + QString::number(qRound(l->valueAt(r, l->fieldByName(u"SL").index()).toDouble()));
    return rows;
}

// R97001 of a colour and size at a warehouse: book stock and usable, as the client reads them.
int book(kvtest::ClientSession& session, const char* warehouse, const char* size)
{
    // The sum runs over all colours of the size, as the query filters by warehouse, product and
    // size alone. ISNULL turns a missing stock row into 0, and the cast keeps decimals out of the
    // text, since toInt would give 0 for something like "7.0".
    return one(session, QStringLiteral("select CAST(ISNULL(SUM(sl), 0) AS INT) from vw_ckjxcmx where ckdm = '%1' and "
                                       "ProductID = 'R97001' and SpProperty2 = '%2'")
                            .arg(s(warehouse), s(size)))
        .toInt();
}

int usable(kvtest::ClientSession& session, const char* size)
{
    // The warehouse is fixed to the agent's R97A, the one where notices reserve. Like book, it
    // adds up the colours of a size.
    return one(session, QStringLiteral("select CAST(ISNULL(SUM(sl), 0) AS INT) from VW_RouteUsableCount where "
                                       "StorageID = 'R97A' and ProductID = 'R97001' and SpProperty2 = '%1'")
                            .arg(s(size)))
        .toInt();
}

// Runs the step once the box-up dialog has loaded its lists (they load after it shows).
void whenBoxUpLoaded(QWidget* dialog, const std::function<void(QWidget*)>& step)
{
    // Loaded means that no wait form is up, the dialog is visible and both of its datasets are
    // active. Both datasets must exist under these names, because they are used without a null
    // check.
    const bool loaded = !currentWaitForm() && dialog->isVisible()
                        && dialog->findChild<kv::DataSet*>(QStringLiteral("CDS_main"))->isActive()
                        && dialog->findChild<kv::DataSet*>(QStringLiteral("CDS_delta"))->isActive();
    if (loaded) {
        step(dialog);
        return;
    }
    // Tries again every 10 ms without blocking, so the dialog's own event loop can go on loading.
    // The step is copied into the lambda because the caller's reference may be gone by then, and
    // the dialog as context together with the QPointer ends the polling when the dialog is
    // destroyed.
    QTimer::singleShot(10, dialog, [target = QPointer<QWidget>(dialog), step] {
        if (target)
            whenBoxUpLoaded(target, step);
    });
}

QString lastUpdate(kvtest::ClientSession& session)
{
    // Gives an empty string when nothing was sent yet, instead of reading the last element of an
    // empty list.
    const QStringList sent = kvtest::sentFirstArgs(session.server(), QStringLiteral("UpDateTableSTR"));
    return sent.isEmpty() ? QString() : sent.last();
}

// Holds no state: the session lives in a local of each test and ends with it.
class ChannelReturns : public ::testing::Test {};

// The whole road: the checked application executed by its open quantity into a notice, whose save
// recomputes the application and brings its open form in line; the notice's check reserves its
// open quantity at the agent's warehouse; the notice executed into a return, which is saved, sent
// and accepted, booking out of DM1 and into DM2, and whose "通知完成" finishes the notice.
TEST_F(ChannelReturns, TheReturnRoadFromApplicationToAcceptance)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    // The trimmed name is what the client puts into the procedure calls, so the expected texts
    // below are built with it.
    const QString user = session.mainForm().UserName.trimmed();
    const QString application = QStringLiteral("QAA019701");

    kv::Form* app = session.openForm(QStringLiteral("TRoutePeihuoRetAppList"));
    ASSERT_TRUE(moveTo(app, application));
    ASSERT_TRUE(button(app, u"ToolButton3")->isEnabled());
    button(app, u"ToolButton3")->click();
    // The dialog is looked up among the visible forms, so pending events are processed first to
    // have it on screen.
    QApplication::processEvents();
    kv::Form* dialog = openDialog("RouteOrderExecute");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(items(dialog), (QStringList{s("空白单"), s("数量零"), s("未通知数")}));
    EXPECT_FALSE(kv::widgetByName<QPushButton>(dialog, u"RzBitBtn4")->isVisibleTo(dialog));
    // Spare9 is read on the server while the execute dialog is still open, so this check has to
    // stay before executeAll.
    EXPECT_EQ(
        one(session, QStringLiteral("select Spare9 from RoutePeihuoRetAppList where DJBH = '%1'").arg(application)),
        "1");
    executeAll(dialog, "未通知数");

    // Executing opens the new notice as a child window. It is not saved yet; its number already
    // exists and it points back to the application through OrderID.
    kv::Form* notice = child(session, "RoutePeihuoRetNotList");
    ASSERT_NE(notice, nullptr);
    const QString noticeNumber = field(notice, "DJBH");
    EXPECT_TRUE(noticeNumber.startsWith(u"QNR97A")) << noticeNumber.toStdString();
    EXPECT_EQ(field(notice, "OrderID"), application);
    // SL − SL1 of each line: 10 − 3 and 6.
    EXPECT_EQ(lineQuantities(notice), (QStringList{QStringLiteral("M:7"), QStringLiteral("L:6")}));
    // The notice takes the whole application, so the server finds it executed.
    lines(notice)->first();
    lines(notice)->edit();
    lines(notice)->fieldByName(u"SL").setFloat(10);
    lines(notice)->post();
    button(notice, u"btnSave")->click();
    // The list has one element, so the save must have asked for the recomputation exactly once.
    // The arguments are joined with bars, and the null string in the middle shows up as an empty
    // place between two of them.
    EXPECT_EQ(kvtest::joinedCalls(session.server(), QStringLiteral("UpdateOrderNoticeAmount")),
              QStringList{(QStringList{QStringLiteral("vw_RoutePeihuoRetNotList"),
                                       QStringLiteral("RoutePeihuoRetNotListmx/RoutePeihuoRetNotList"),
                                       QStringLiteral("RoutePeihuoRetAppListMX/RoutePeihuoRetAppList"),
                                       QStringLiteral("OrderID='%1'  and Stop <>1").arg(application), user,
                                       QStringLiteral(" and RoutePeihuoRetAppListMX.djbh='%1' ").arg(application),
                                       QString(), QStringLiteral("1")})
                              .join(u'|')});
    EXPECT_EQ(one(session,
                  QStringLiteral("select count(*) from RoutePeihuoRetNotListMX where DJBH = '%1'").arg(noticeNumber)),
              "2");
    // The application's form was not touched since the execution. Still on the same document, it
    // must show the new state and must no longer offer the execute button.
    EXPECT_EQ(field(app, "DJBH"), application);
    EXPECT_EQ(field(app, "Executed"), "1");
    EXPECT_FALSE(button(app, u"ToolButton3")->isEnabled());

    // The check reserves the open quantities at R97A.
    const int usableM = usable(session, "M");
    const int usableL = usable(session, "L");
    session.dialogs().answer(kv::mrYes, s("当前正在进行单据审核操作，请确认是否继续！"));
    button(notice, u"ToolButton1")->click();
    // The same procedure serves the check, the sending and the acceptance; the document code and
    // the field name tell them apart, here QN and Checked.
    EXPECT_EQ(lastUpdate(session),
              QStringLiteral("EXEC dbo.st_RoutePeihuo_ToSDPeiHuo '%1','QN','Checked','%2'").arg(noticeNumber, user));
    EXPECT_EQ(field(notice, "Checked"), "1");
    // The reserve is the notice's edited quantity: M falls by 10, not by the 7 first proposed, and
    // L falls by 6.
    EXPECT_EQ(usable(session, "M"), usableM - 10);
    EXPECT_EQ(usable(session, "L"), usableL - 6);

    // Executed into a return by its open quantity, with "通知完成".
    button(notice, u"ToolButton3")->click();
    QApplication::processEvents();
    kv::Form* noticeDialog = openDialog("RouteNoticeExecute");
    ASSERT_NE(noticeDialog, nullptr);
    // The last argument ticks cxCheckBox2, so saving the generated return also has to finish the
    // notice.
    executeAll(noticeDialog, "未执行数", true);
    kv::Form* ret = child(session, "RouteRetList");
    ASSERT_NE(ret, nullptr);
    const QString returnNumber = field(ret, "DJBH");
    EXPECT_TRUE(returnNumber.startsWith(u"QRR97A")) << returnNumber.toStdString();
    // The return carries both numbers, that of its notice and that of the application behind it.
    // The save needs both to recompute the two documents.
    EXPECT_EQ(field(ret, "NoticeID"), noticeNumber);
    EXPECT_EQ(field(ret, "OrderID"), application);
    EXPECT_EQ(lineQuantities(ret), (QStringList{QStringLiteral("M:10"), QStringLiteral("L:6")}));
    button(ret, u"btnSave")->click();
    const QStringList recomputations = kvtest::joinedCalls(session.server(), QStringLiteral("UpdateOrderNoticeAmount"));
    // One call comes from saving the notice and one from saving this return. The size is asserted
    // before last() is used.
    ASSERT_EQ(recomputations.size(), 2);
    // Here the view name ends in /1, because this save completes the notice. Unlike the notice's
    // call, this one names the notice's tables as well, and a filter for each of the two documents
    // that are recomputed.
    EXPECT_EQ(
        recomputations.last(),
        (QStringList{QStringLiteral("vw_RoutePeihuoRetList/1"),
                     QStringLiteral("RoutePeihuoRetNotListMX/RoutePeihuoRetNotList"),
                     QStringLiteral("RoutePeihuoRetAppListMX/RoutePeihuoRetAppList"),
                     QStringLiteral("OrderID='%1' And Stop<>1").arg(application),
                     QStringLiteral(" NoticeID='%1'  And Stop<>1  /%2").arg(noticeNumber, user),
                     QStringLiteral(" and RoutePeihuoRetAppListMX.djbh='%1' ").arg(application),
                     QStringLiteral("and RoutePeihuoRetNotListMX.djbh='%1'").arg(noticeNumber), QStringLiteral("0")}
             .join(u'|')));
    EXPECT_EQ(
        one(session, QStringLiteral("select NoticeEnd from RoutePeihuoRetNotList where DJBH = '%1'").arg(noticeNumber)),
        "1");
    // The open notice form follows the server without being refreshed by the test, and neither
    // executing nor finishing is offered there any more.
    EXPECT_EQ(field(notice, "NoticeEnd"), "1");
    EXPECT_FALSE(button(notice, u"ToolButton3")->isEnabled());
    EXPECT_FALSE(button(notice, u"ToolButton6")->isEnabled());
    // The finished notice reserves nothing any more: only the saved return's pending OUT is taken off.
    EXPECT_EQ(usable(session, "M"), usableM - 10);
    EXPECT_EQ(usable(session, "L"), usableL - 6);

    // A second save: "/0".
    button(ret, u"btnEdit")->click();
    button(ret, u"btnSave")->click();
    EXPECT_TRUE(kvtest::joinedCalls(session.server(), QStringLiteral("UpdateOrderNoticeAmount"))
                    .last()
                    .startsWith(u"vw_RoutePeihuoRetList/0|"));

    // Sent: out of R97A; accepted: into R97W.
    const int agentM = book(session, "R97A", "M");
    const int warehouseM = book(session, "R97W", "M");
    session.dialogs().answer(kv::mrYes, s("当前正在进行单据发出操作，请确认是否继续！"));
    button(ret, u"ToolButton1")->click();
    EXPECT_EQ(lastUpdate(session),
              QStringLiteral("EXEC dbo.st_RoutePeihuo_ToSDPeiHuo '%1','QR','Send','%2'").arg(returnNumber, user));
    EXPECT_EQ(field(ret, "Send"), "1");
    EXPECT_EQ(book(session, "R97A", "M"), agentM - 10);
    // Between sending and acceptance the 10 pieces are in neither warehouse: they have left R97A
    // and have not been added to R97W.
    EXPECT_EQ(book(session, "R97W", "M"), warehouseM);
    session.dialogs().answer(kv::mrYes, s("当前正在进行单据验收操作，请确认是否继续！"));
    button(ret, u"ToolButton3")->click();
    EXPECT_EQ(lastUpdate(session),
              QStringLiteral("EXEC dbo.st_RoutePeihuo_ToSDPeiHuo '%1','QR','Acception','%2'").arg(returnNumber, user));
    EXPECT_EQ(field(ret, "Acception"), "1");
    // The acceptance brings in what the sending took out, so R97A minus 10 is now matched by R97W
    // plus 10.
    EXPECT_EQ(book(session, "R97W", "M"), warehouseM + 10);
}

// The scanning agent's return: the scan dialog with AcceptKind "2", then the difference bill; with
// nothing scanned, the warehouse gains the received quantity only. A transfer's return is refused.
TEST_F(ChannelReturns, AcceptanceByScanAndTheTransfersReturn)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    const QString user = session.mainForm().UserName.trimmed();
    kv::Form* form = session.openForm(QStringLiteral("TRouteRetList"));

    ASSERT_TRUE(moveTo(form, QStringLiteral("QRA019707")));
    session.dialogs().answer(kv::mrOk,
                             s("此单据为调拨产生的退货单，如果要进行验收操作\r请到商品调货管理界面进行操作！！！"));
    // Counting the messages before and after shows that the refusal was one message and that no
    // confirmation came before it.
    const qsizetype seen = session.dialogs().texts().size();
    button(form, u"ToolButton3")->click();
    EXPECT_EQ(session.dialogs().texts().size(), seen + 1);
    EXPECT_EQ(field(form, "Acception"), "0");

    ASSERT_TRUE(moveTo(form, QStringLiteral("QRA019708")));
    // This flag is a precondition: the return must be one that is accepted through the scan
    // dialog, or the handler below would not be reached.
    ASSERT_EQ(field(form, "ifdiff"), "1");
    const int received = book(session, "R97W", "M");
    QString kind;
    // Registered before the click, because the scan dialog is modal. It accepts at once without a
    // scan, which leaves received and sent quantities different and leads to the question answered
    // below.
    session.dialogs().onModal(QStringLiteral("TPeihuoAcceptionList"), [&](QWidget* dialog) {
        kind = dialog->property("AcceptKind").toString();
        kv::clickButton(dialog, u"BtnAccept");
    });
    session.dialogs().answer(kv::mrYes, s("有收货数与发货数不相等的地方，请确实是否一定要验收？"));
    button(form, u"ToolButton3")->click();
    QApplication::processEvents();
    // This way uses the procedure for the difference bill, not the one that accepts a return
    // directly.
    EXPECT_EQ(lastUpdate(session), QStringLiteral("EXEC ST_ExecuteTodiffListExp 'QRA019708','QR','%1','' ").arg(user));
    EXPECT_EQ(field(form, "Acception"), "1");
    EXPECT_EQ(one(session, QStringLiteral("select Acception from RoutePeihuoRetList where DJBH = 'QRA019708'")), "1");
    // Nothing scanned: SL in, the difference SL − SL3 out again.
    EXPECT_EQ(book(session, "R97W", "M"), received);
}

// The refusals: a refused application header and its second save; stops blocked by live
// successors; the finish of a stopped notice by its local flag alone.
TEST_F(ChannelReturns, RefusalsOfTheReturnForms)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;

    kv::Form* app = session.openForm(QStringLiteral("TRoutePeihuoRetAppList"));
    // The trigger makes the server refuse the insert of the header although the form's data is
    // complete. The helper returns the error text, so an empty result means the trigger is in
    // place.
    ASSERT_TRUE(kvtest::runOnDatabaseFile(session.server(),
                                          QStringLiteral("CREATE TRIGGER RefuseReturn BEFORE INSERT ON "
                                                         "RoutePeihuoRetAppList BEGIN SELECT RAISE(ABORT, 'refused'); "
                                                         "END"))
                    .isEmpty());
    button(app, u"btnNew")->click();
    header(app)->fieldByName(u"DJBH").setString(QStringLiteral("QAA019791"));
    header(app)->fieldByName(u"QDDM").setString(QStringLiteral("0102"));
    header(app)->fieldByName(u"DM1").setString(QStringLiteral("R97A"));
    header(app)->fieldByName(u"DM2").setString(QStringLiteral("R97W"));
    // Two answers in the order the messages appear: first the failed save, then the general notice
    // that saving went wrong.
    session.dialogs().answer(kv::mrOk, s("单据数据保存失败！")).answer(kv::mrOk, s("单据保存时出现异常！"));
    // Marks the position in the message list, so that only messages of this save are compared.
    const qsizetype seen = session.dialogs().texts().size();
    button(app, u"btnSave")->click();
    EXPECT_EQ(session.dialogs().texts().mid(seen), (QStringList{s("单据数据保存失败！"), s("单据保存时出现异常！")}));
    EXPECT_EQ(one(session, QStringLiteral("select count(*) from RoutePeihuoRetAppList where DJBH = 'QAA019791'")), "0");
    // A save button that is still enabled means the form kept its unsaved document. Once the
    // trigger is dropped, the second click stores it without anything being entered again.
    EXPECT_TRUE(button(app, u"btnSave")->isEnabled());
    ASSERT_TRUE(kvtest::runOnDatabaseFile(session.server(), QStringLiteral("DROP TRIGGER RefuseReturn")).isEmpty());
    button(app, u"btnSave")->click();
    EXPECT_EQ(one(session, QStringLiteral("select count(*) from RoutePeihuoRetAppList where DJBH = 'QAA019791'")), "1");

    ASSERT_TRUE(moveTo(app, QStringLiteral("QAA019702")));
    session.dialogs()
        .answer(kv::mrYes, s("当前正在进行单据终止操作，请确认是否继续！"))
        .answer(kv::mrOk, s("该单据已生成渠道退货通知单，不能终止！"));
    // A click on a disabled button does nothing in Qt. Enabling it by force makes sure that the
    // check behind the button is reached whatever state the form has given it.
    button(app, u"ToolButton2")->setEnabled(true);
    button(app, u"ToolButton2")->click();
    EXPECT_EQ(session.dialogs().texts().last(), s("该单据已生成渠道退货通知单，不能终止！"));
    // The refusal came after the user had confirmed, so the server's flag is read to show that
    // nothing was written.
    EXPECT_EQ(one(session, QStringLiteral("select Stop from RoutePeihuoRetAppList where DJBH = 'QAA019702'")), "0");

    kv::Form* notice = session.openForm(QStringLiteral("TRoutePeihuoRetNotList"));
    ASSERT_TRUE(moveTo(notice, QStringLiteral("QNA019702")));
    session.dialogs()
        .answer(kv::mrYes, s("当前正在进行单据终止操作，请确认是否继续！"))
        .answer(kv::mrOk, s("该单据已生成渠道退货单，不能终止！"));
    // The same rule one step further on: a notice from which a return was made cannot be stopped,
    // and its flag stays 0.
    button(notice, u"ToolButton2")->click();
    EXPECT_EQ(session.dialogs().texts().last(), s("该单据已生成渠道退货单，不能终止！"));
    EXPECT_EQ(one(session, QStringLiteral("select Stop from RoutePeihuoRetNotList where DJBH = 'QNA019702'")), "0");

    ASSERT_TRUE(moveTo(notice, QStringLiteral("QNA019703")));
    // Counts the calls that could ask for or change a state on the server. An unchanged sum after
    // the click shows that the form refused from its own data.
    const auto questions = [&] {
        return kvtest::sentFirstArgs(session.server(), QStringLiteral("CheckOperationState")).size()
               + kvtest::sentFirstArgs(session.server(), QStringLiteral("UpDateTableSTR")).size();
    };
    const qsizetype calls = questions();
    session.dialogs().answer(kv::mrYes, s("此单据已经停止，不能完成！"));
    // Forced on for the same reason as above, so that the click reaches the check of the stop
    // flag.
    button(notice, u"ToolButton6")->setEnabled(true);
    button(notice, u"ToolButton6")->click();
    EXPECT_EQ(session.dialogs().texts().last(), s("此单据已经停止，不能完成！"));
    EXPECT_EQ(questions(), calls);
    EXPECT_EQ(field(notice, "NoticeEnd"), "0");
}

// A return of the notice that carries on a shop return notice: the shop notice is finished only
// once the channel return notice is.
TEST_F(ChannelReturns, TheShopReturnNoticeFollowsItsChannelNotice)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kv::Form* form = session.openForm(QStringLiteral("TRouteRetList"));
    const QString number = QStringLiteral("QRA019709");
    button(form, u"btnNew")->click();
    kv::DataSet* main = header(form);
    main->fieldByName(u"DJBH").setString(number);
    main->fieldByName(u"QDDM").setString(QStringLiteral("0102"));
    main->fieldByName(u"DM1").setString(QStringLiteral("R97A"));
    main->fieldByName(u"DM2").setString(QStringLiteral("R97W"));
    // Links the return to the channel notice, which in turn carries on the shop notice PR097001
    // queried below.
    main->fieldByName(u"NoticeID").setString(QStringLiteral("QNA019706"));
    kv::DataSet* l = lines(form);
    l->append();
    l->fieldByName(u"DJBH").setString(number);
    l->fieldByName(u"SPXH").setInteger(1001);
    l->fieldByName(u"ProductID").setString(QStringLiteral("R97001"));
    l->fieldByName(u"SpProperty1").setString(QStringLiteral("02"));
    l->fieldByName(u"SpProperty2").setString(QStringLiteral("L"));
    // The line returns 1 with SL1 at 2. Saving it must not finish the notice by itself, as the
    // first check of the shop notice shows.
    l->fieldByName(u"SL1").setFloat(2);
    l->fieldByName(u"SL").setFloat(1);
    l->post();
    button(form, u"btnSave")->click();
    // The two flags are text and the plus joins them, so the result is "00" while both are open
    // and "11" once both are set.
    const QString shop = QStringLiteral("select NoticeEnd + Executed from PeihuoRetNotList where DJBH = 'PR097001'");
    EXPECT_EQ(one(session, QStringLiteral("select count(*) from RoutePeihuoRetList where DJBH = '%1'").arg(number)),
              "1");
    EXPECT_EQ(one(session, shop), "00");

    // Gives the form the number of the return whose next save is to complete the notice. The
    // property has to be set before that save and is empty afterwards, so it works for one save.
    form->setProperty("noticeComplete", number);
    button(form, u"btnEdit")->click();
    button(form, u"btnSave")->click();
    EXPECT_TRUE(form->property("noticeComplete").toString().isEmpty());
    // Both ends are checked after the same save: the channel notice is finished and the shop
    // notice behind it has followed.
    EXPECT_EQ(one(session, QStringLiteral("select NoticeEnd from RoutePeihuoRetNotList where DJBH = 'QNA019706'")),
              "1");
    EXPECT_EQ(one(session, shop), "11");
}

// A new return notice reserves nothing until checked; the check takes its open quantity off the
// agent's usable stock and the stop gives it back.
TEST_F(ChannelReturns, TheCheckedNoticesReserveEndsWithItsStop)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kv::Form* notice = session.openForm(QStringLiteral("TRoutePeihuoRetNotList"));
    const QString number = QStringLiteral("QNA019710");
    // Usable stock before the notice exists. The three later stages, saved, checked and stopped,
    // are all compared with these two values.
    const int usableM = usable(session, "M");
    const int usableL = usable(session, "L");
    button(notice, u"btnNew")->click();
    kv::DataSet* main = header(notice);
    main->fieldByName(u"DJBH").setString(number);
    main->fieldByName(u"QDDM").setString(QStringLiteral("0102"));
    main->fieldByName(u"DM1").setString(QStringLiteral("R97A"));
    main->fieldByName(u"DM2").setString(QStringLiteral("R97W"));
    kv::DataSet* l = lines(notice);
    // The two lines differ in size, and usable sums by size, so each difference can be traced to
    // one line: M to the 5 and L to the 3.
    const struct {
        int spxh;
        const char* colour;
        const char* size;
        int quantity;
    } rows[] = {{1001, "01", "M", 5}, {1002, "02", "L", 3}};
    for (const auto& row : rows) {
        l->append();
        l->fieldByName(u"DJBH").setString(number);
        l->fieldByName(u"SPXH").setInteger(row.spxh);
        l->fieldByName(u"ProductID").setString(QStringLiteral("R97001"));
        l->fieldByName(u"SpProperty1").setString(QString::fromLatin1(row.colour));
        l->fieldByName(u"SpProperty2").setString(QString::fromLatin1(row.size));
        l->fieldByName(u"SL").setFloat(row.quantity);
        l->post();
    }
    button(notice, u"btnSave")->click();
    ASSERT_EQ(
        one(session, QStringLiteral("select count(*) from RoutePeihuoRetNotListMX where DJBH = '%1'").arg(number)),
        "2");
    // Both lines are stored on the server by now, so unchanged values show that saving alone does
    // not reserve.
    EXPECT_EQ(usable(session, "M"), usableM);
    EXPECT_EQ(usable(session, "L"), usableL);

    session.dialogs().answer(kv::mrYes, s("当前正在进行单据审核操作，请确认是否继续！"));
    button(notice, u"ToolButton1")->click();
    ASSERT_EQ(field(notice, "Checked"), "1");
    // No return has been drawn from this notice, so its open quantity is the full one and usable
    // stock falls by 5 and 3.
    EXPECT_EQ(usable(session, "M"), usableM - 5);
    EXPECT_EQ(usable(session, "L"), usableL - 3);

    session.dialogs().answer(kv::mrYes, s("当前正在进行单据终止操作，请确认是否继续！"));
    button(notice, u"ToolButton2")->click();
    EXPECT_EQ(one(session, QStringLiteral("select Stop from RoutePeihuoRetNotList where DJBH = '%1'").arg(number)),
              "1");
    EXPECT_EQ(field(notice, "Stop"), "1");
    // Back to the first values exactly: the stop releases the whole reserve and leaves no
    // remainder.
    EXPECT_EQ(usable(session, "M"), usableM);
    EXPECT_EQ(usable(session, "L"), usableL);
}

// The return's box-up goes through the box-up library on the return's own tables: a scanned box
// saved there settles the return's boxed quantities.
TEST_F(ChannelReturns, TheBoxUpOfAReturnSettlesTheReturnsLines)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    kv::Form* form = session.openForm(QStringLiteral("TRouteRetList"));
    const QString number = QStringLiteral("QRA019702");
    ASSERT_TRUE(moveTo(form, number));
    // Read before the box-up, because the expected call below must carry the FillSL the return had
    // when the dialog was opened.
    const QString fill = field(form, "FillSL");
    // Set from inside the dialog. Without this flag the test could not tell a step that did
    // nothing from one that was never reached.
    bool boxedUp = false;
    session.dialogs().onModal(QStringLiteral("TWholeSaleBoxUpList"), [&](QWidget* dialog) {
        // The lists load after the dialog shows, so the work is put off until then. The helper may
        // return first and run the step from a timer, which is why the captured variables have to
        // live until the click on ToolButton5 is over.
        whenBoxUpLoaded(dialog, [&](QWidget* loaded) {
            boxedUp = true;
            kv::clickButton(loaded, u"ToolButton4");
            kv::setEditText(loaded, u"edttm", QStringLiteral("R9700101M"));
            // Return completes the entry the way a scanner does; the text alone is not yet a scan.
            // The code is made up of product R97001, colour 01 and size M.
            QTest::keyClick(kv::widgetByName<QLineEdit>(loaded, u"edttm"), Qt::Key_Return);
            // The box number is set after the scan and before the save, and it is the key by which
            // the stored box is found below.
            loaded->findChild<kv::DataSet*>(QStringLiteral("CDS_main"))
                ->fieldByName(u"BoxID")
                .setString(QStringLiteral("R97B1"));
            kv::clickButton(loaded, u"btnSave");
            kv::clickButton(loaded, u"ToolButton2");
        });
    });
    ASSERT_TRUE(button(form, u"ToolButton5")->isEnabled());
    button(form, u"ToolButton5")->click();
    QApplication::processEvents();
    ASSERT_TRUE(boxedUp);
    // Filtered by the procedure name, so another statement sent through the same method does not
    // get in the way. The last argument names the return's own tables.
    EXPECT_EQ(kvtest::lastSentText(session.server(), QStringLiteral("UpDateTableSTR"),
                                   QStringLiteral("Exec st_UpdateBoxUpAmount")),
              QStringLiteral("Exec st_UpdateBoxUpAmount 'SAVE/%1','%2','','RoutePeihuoRetList/RoutePeihuoRetListMX'")
                  .arg(fill, number));
    // The box is stored under the number of the return, which is how it is tied to the document.
    EXPECT_EQ(one(session, QStringLiteral("select count(*) from WholeSaleBoxUpList where DJGL = '%1' and BoxID = "
                                          "'R97B1'")
                               .arg(number)),
              "1");
    // One scan was made, so the boxed quantity of the M line is 1.
    EXPECT_EQ(one(session, QStringLiteral("select CAST(Spare7 AS INT) from RoutePeihuoRetListMX where DJBH = '%1' and "
                                          "SpProperty2 = 'M'")
                               .arg(number)),
              "1");
}

// Deleting a return made from a notice that the server held finished re-opens the notice in its
// open form, which is current there: the execute and finish buttons come back.
TEST_F(ChannelReturns, DeletingAReturnReopensItsNotice)
{
    auto started = startSession();
    kvtest::ClientSession& session = *started;
    // The finished state is written directly on the server and before the notice form opens, so
    // the form loads it as such. The disabled execute button confirms this.
    kvtest::query(*session.server().connect(),
                  QStringLiteral("UPDATE RoutePeihuoRetNotList SET NoticeEnd = '1', Executed = '1' WHERE DJBH = "
                                 "'QNA019702'"));
    kv::Form* notice = session.openForm(QStringLiteral("TRoutePeihuoRetNotList"));
    ASSERT_TRUE(moveTo(notice, QStringLiteral("QNA019702")));
    EXPECT_FALSE(button(notice, u"ToolButton3")->isEnabled());

    // The notice form stays open on its document while the return is deleted in a second form.
    // That is the situation in which its fields and buttons have to be updated from outside.
    kv::Form* form = session.openForm(QStringLiteral("TRouteRetList"));
    ASSERT_TRUE(moveTo(form, QStringLiteral("QRA019702")));
    session.dialogs().answer(kv::mrYes, s("当前终端配货单将被删除"));
    button(form, u"btnDelete")->click();
    EXPECT_EQ(one(session, QStringLiteral("select count(*) from RoutePeihuoRetList where DJBH = 'QRA019702'")), "0");
    // The first recomputation comes from the delete. It uses the return's view with /0, as nothing
    // is to be completed, and names the notice's tables.
    EXPECT_TRUE(kvtest::joinedCalls(session.server(), QStringLiteral("UpdateOrderNoticeAmount"))
                    .value(0)
                    .startsWith(u"vw_RoutePeihuoRetList/0|RoutePeihuoRetNotListMX/RoutePeihuoRetNotList|"));
    EXPECT_EQ(one(session, QStringLiteral("select NoticeEnd from RoutePeihuoRetNotList where DJBH = 'QNA019702'")),
              "0");
    // The test does not refresh or move the notice form, so the flags and buttons checked here
    // were brought up to date by the delete in the other form.
    EXPECT_EQ(field(notice, "DJBH"), "QNA019702");
    EXPECT_EQ(field(notice, "NoticeEnd"), "0");
    EXPECT_EQ(field(notice, "Executed"), "0");
    EXPECT_TRUE(button(notice, u"ToolButton3")->isEnabled());
    EXPECT_TRUE(button(notice, u"ToolButton6")->isEnabled());
}

} // namespace
