/*
 * Drives the forms TProduceRetNotList and TProduceRetList through a client session and checks what
 * the windows show, which calls reach the test server and what the database holds afterwards.
 * Quantities are followed along a chain: a notice's lines raise SL3 on the receipt, a return's
 * lines raise SL1 on the notice, and sending a return books negative rows into CKJXCMX. Every test
 * calls open() before it touches a form, since the helpers work on the shared session and on the
 * form it left current. Dialog answers and handlers are registered before the click that raises
 * the dialog, because the click does not come back until the dialog is closed.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/report/Report.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PdfText.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "ProduceSteps.h"

namespace {

using namespace kvtest::FormSteps;
using namespace producesteps;

// The demo's return road: the accepted receipt PE90091 (A26002 black S 10, B26001 white M 6) into
// CK993, its checked return notice PB90001 (A26002 black S 5, 2 returned by the sent return
// PO90001), so 5 and 6 are left to return.
const QString kReceipt = QStringLiteral("PE90091");
const QString kNotice = QStringLiteral("PB90001");
const QString kSent = QStringLiteral("PO90001");

// Builds the joined arguments expected of the UpdateUpBillToDownBillExeNumb call after a notice
// was saved, stopped or deleted. The single arg() fills both places of %1, so the filter on
// OrderID and the one on djbh name the same receipt. The spaces between the bars are compared too,
// so they must stay as they are.
QString receiptRecompute(const QString& receipt)
{
    return QStringLiteral("VWP_ProduceRetNotList|P_ProduceRetNotListmx/P_ProduceRetNotList|P_ProduceInStorageMX/"
                          "P_ProduceInStorage|OrderID='%1' and Stop<>1| | and P_ProduceInStorageMX.djbh='%1' ||PI1")
        .arg(receipt);
}

// The same call one step further down the chain: returns are summed by NoticeID into the notice's
// lines. It differs from the receipt's text in the tables, the key field and the last part, "1" in
// place of "PI1".
QString noticeRecompute(const QString& notice)
{
    return QStringLiteral("VWP_ProduceRetList|P_ProduceRetListMX/P_ProduceRetList|P_ProduceRetNotlistMX/"
                          "P_ProduceRetNotlist|NoticeID='%1' and Stop<>1| | and P_ProduceRetNotlistMX.djbh='%1' ||1")
        .arg(notice);
}

// Holds one client session and the form under test. Helpers without a form argument read `form`,
// so a test that works with two windows keeps the other in a local variable and switches `form`
// between them.
class Returns : public ::testing::Test {
protected:
    // A session of the operator on the demo changed by the statements; the form of that class open.
    // The fixtures run before the demo company.
    kv::Form* open(const char* className, const QString& user = QStringLiteral("P041"), const QStringList& changes = {},
                   const QStringList& fixtures = {})
    {
        // The pointer refers to a window of the old session, so it is cleared before that session
        // goes. The reset comes first because a plain assignment would start the new session while
        // the old one still lived.
        form = nullptr;
        session.reset();
        session = startSession(user, changes, fixtures);
        form = session->openForm(QString::fromLatin1(className));
        return form;
    }

    // Looks for an already open child window by object name and opens the class only if there is
    // none. This is how a test gets hold of a window the program opened itself, with the record it
    // is editing.
    kv::Form* window(const char* name, const char* className)
    {
        for (kv::Form* child : session->mdiChildren())
            if (child->objectName() == QLatin1String(name))
                return child;
        return session->openForm(QString::fromLatin1(className));
    }
    kv::Form* noticeForm() { return window("ProduceRetNotList", "TProduceRetNotList"); }
    kv::Form* returnForm() { return window("ProduceRetList", "TProduceRetList"); }

    // Header data set of the given form, or of the current one when no form is passed; lines()
    // does the same for the detail rows.
    kv::DataSet* main(kv::Form* f = nullptr) { return dataSet(f ? f : form, "CDS_main"); }
    kv::DataSet* lines(kv::Form* f = nullptr) { return dataSet(f ? f : form, "CDS_delta"); }

    // Returns void because ASSERT_TRUE needs it. A number that is not in the list fails the test
    // but leaves only this helper, so the caller's next lines still run on the old record.
    void moveTo(kv::Form* f, const QString& number)
    {
        ASSERT_TRUE(main(f)->locate(QStringLiteral("DJBH"), number)) << number.toStdString();
        // Lets work queued by the change of record run, so that the detail rows and buttons are
        // looked at after it.
        QCoreApplication::processEvents();
    }

    // First value of the result, or an empty string if there is no row; a comparison with "0"
    // therefore fails when the document is missing.
    QString db(const QString& sql) { return column(session->server(), sql).value(0); }
    QString dbRows(const QString& sql) { return column(session->server(), sql).join(u' '); }
    // Runs SQL on a connection of its own, past the forms. The open windows do not learn of it,
    // which is how the tests play a second user and leave a window stale.
    void change(const QString& sql) { kvtest::query(*session->server().connect(), sql); }
    // SL3 of the receipt's lines, SL1 of the notice's.
    QString onNotices(const QString& receipt = kReceipt)
    {
        // Joins the values in line order, so "5 0" means 5 of the first line and 0 of the second
        // are on notices. The demo starts there: PB90001 takes 5 of the 10 A26002 and none of the
        // 6 B26001.
        return dbRows(QStringLiteral("select cast(SL3 as int) from P_ProduceInStorageMX where DJBH = '%1' order by "
                                     "MXBH")
                          .arg(receipt));
    }
    // Quantity of the notice's lines already taken by returns, in line order; PB90001 starts at
    // "2" through PO90001.
    QString returned(const QString& notice)
    {
        return dbRows(QStringLiteral("select cast(SL1 as int) from P_ProduceRetNotListMX where DJBH = '%1' order by "
                                     "MXBH")
                          .arg(notice));
    }
    // One string for each call, its arguments joined with bars, in the order sent; last() is the
    // latest one.
    QStringList recomputes()
    {
        return kvtest::joinedCalls(session->server(), QStringLiteral("UpdateUpBillToDownBillExeNumb"));
    }
    // Statement texts the client sent through UpDateTableSTR. What change() runs goes past this
    // call, so a test can alter the database and still expect the list to stay empty.
    QStringList updates() { return kvtest::sentFirstArgs(session->server(), QStringLiteral("UpDateTableSTR")); }
    // Stock rows booked for a document, each as Kind:CKDM:SL, for example
    // "P_ProduceRetList_Out:CK993:-3". An empty string means that nothing was booked.
    QString journal(const QString& number)
    {
        return dbRows(QStringLiteral("select Kind, CKDM, cast(SL as int) from CKJXCMX where DJBH = '%1' order by MXBH")
                          .arg(number));
    }
    // DM2's usable count of the variant as the client reads it (St_GetOrdExeUsableCount mode '4').
    int usable(const char* product, const char* colour, const char* size, const char* warehouse = "CK993")
    {
        const kv::RecordSet rs =
            kvtest::query(*session->server().connect(),
                          QStringLiteral("EXEC St_GetOrdExeUsableCount '%1','','','%2','4','%3',''")
                              .arg(today(), QString::fromLatin1(warehouse), QString::fromLatin1(product)));
        for (int r = 0; r < rs.rowCount(); ++r)
            if (rs.textAt(r, rs.indexOf(QStringLiteral("SpProperty1"))).trimmed() == QLatin1String(colour)
                && rs.textAt(r, rs.indexOf(QStringLiteral("SpProperty2"))).trimmed() == QLatin1String(size))
                return int(rs.textAt(r, rs.indexOf(QStringLiteral("SL"))).toDouble());
        // A variant without a row counts as 0, so a result of 0 does not prove that the row
        // exists.
        return 0;
    }

    // A new document through the execution window: the source chosen, every line ticked, their open
    // quantities taken.
    void newFrom(const QString& source, const std::function<void(QWidget*)>& more = {})
    {
        // The handler captures by reference, `more` and `source` included. That holds because the
        // dialog opens and closes inside the click below, before this method returns.
        session->dialogs().onModal(QStringLiteral("FrmExeIn"), [&](QWidget* dlg) {
            kv::DataSet* bills = dataSet(dlg, "cds_Bill");
            EXPECT_TRUE(bills->locate(QStringLiteral("djbh"), source));
            QCoreApplication::processEvents();
            // Runs after the source is chosen and before anything is ticked, so a test sees the
            // dialog in the state it offers for that source.
            if (more)
                more(dlg);
            kv::widgetByName<QCheckBox>(dlg, u"cxCheckBox1")->click();
            auto* mode = kv::widgetByName<QComboBox>(dlg, u"cxComboBox1");
            // setCurrentIndex() works on a disabled box as well, so without this test the helper
            // would change a mode that the form has fixed. For a return from PB90001 the chosen
            // entry takes the open 5 - 2 = 3.
            if (mode->isEnabled())
                mode->setCurrentIndex(2);
            kv::clickButton(dlg, u"RzBitBtn1");
        });
        clickCaption(form, s("新增"));
    }

    // "发出" with the dialog's date.
    void send(kv::Form* f, const QDate& date)
    {
        // The date is captured by value and set before OK is pressed.
        session->dialogs().onModal(QStringLiteral("TSelectDateForm"), [date](QWidget* dlg) {
            dlg->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(date);
            kv::clickButton(dlg, u"btnOk");
        });
        clickCaption(f, s("发出"));
    }

    // Owns the server access, the windows and the scripted dialogs; `form` is a plain pointer into
    // it and is valid only until the next open().
    std::unique_ptr<kvtest::ClientSession> session;
    kv::Form* form = nullptr;
};

} // namespace

// Both forms open from the module by name with their captions, menu items, lists and hidden buttons.
TEST_F(Returns, TheFormsOpen)
{
    // The two rows mirror each other: the notice holds 5 with SL1 2, the return made from it holds
    // 2 with SL1 5.
    const struct {
        const char* cls;
        const char* name;
        const char* caption;
        const char* number;
        const char* lines; // SPXH|ProductID|SL|SL1
        const char* hidden;
    } cases[] = {
        {"TProduceRetNotList", "ProduceRetNotList", "生产退货通知单", "PB90001", "1|A26002|5|2", ""},
        {"TProduceRetList", "ProduceRetList", "生产退货单", "PO90001", "1|A26002|2|5", "Execute ToolButton2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        open(c.cls, QStringLiteral("ADMIN"));
        EXPECT_EQ(form->objectName(), s(c.name));
        EXPECT_EQ(form->windowTitle(), s(c.caption));
        moveTo(form, s(c.number));
        EXPECT_EQ(rowsOf(lines(), "SPXH|ProductID|SL|SL1"), QStringList{s(c.lines)});
        // SkipEmptyParts makes the empty text of the first case yield no names at all, where a
        // plain split would give one empty name to look up. isHidden() tells a button hidden on
        // purpose from one whose window is merely not shown.
        for (const QString& hidden : s(c.hidden).split(u' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(kv::widgetByName<QToolButton>(form, hidden)->isHidden()) << hidden.toStdString();
    }
    // Read after the loop, so it checks the value left by the form opened last, TProduceRetList.
    EXPECT_EQ(kv::mainWindow()->CurrentCDID, QStringLiteral("00303"));
}

// The one-warehouse operator (P040, CK01) sees none of CK993's documents; the others see them.
TEST_F(Returns, TheListsFollowTheOperatorsWarehouses)
{
    for (const auto& [user, seen] : {std::pair{"P040", false}, std::pair{"P041", true}}) {
        for (const auto& [cls, number] :
             {std::pair{"TProduceRetNotList", "PB90001"}, std::pair{"TProduceRetList", "PO90001"}}) {
            SCOPED_TRACE(std::string(user) + cls);
            open(cls, QString::fromLatin1(user));
            // The same lookup is made on the list as opened and again after the panel's query,
            // since both must keep the operator's warehouse limit.
            EXPECT_EQ(main()->locate(QStringLiteral("DJBH"), QString::fromLatin1(number)), seen);
            kv::clickButton(form, u"baseRzBitBtn8");
            EXPECT_EQ(main()->locate(QStringLiteral("DJBH"), QString::fromLatin1(number)), seen) << "the panel";
        }
    }
}

// New return notice: the receipts' text, the mode fixed at "未执行数", the header from the receipt; the
// save sends the receipt's recompute and its SL3 follows, so a second notice offers only the rest;
// with nothing left: the message and no header.
TEST_F(Returns, TheReturnNoticeFromAReceipt)
{
    open("TProduceRetNotList");
    QString mode;
    // Starts as true so that the check below fails if the handler never ran.
    bool modeEnabled = true;
    // The box is read inside the dialog because it can be gone once the click returns.
    newFrom(kReceipt, [&](QWidget* dlg) {
        auto* box = kv::widgetByName<QComboBox>(dlg, u"cxComboBox1");
        mode = box->currentText();
        modeEnabled = box->isEnabled();
    });
    EXPECT_EQ(mode, s("未执行数"));
    EXPECT_FALSE(modeEnabled);
    // The text asks for receipts with sl above sl3. PE90091 qualifies with 10 against 5 and 6
    // against 0, which gives the open quantities 5 and 6 expected in the lines.
    EXPECT_EQ(
        lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"), QStringLiteral("select djbh,djrq,DM1")),
        QStringLiteral("select djbh,djrq,DM1 processorcode,dm2,djgl,qddm from vwP_ProduceInStorage where "
                       "sl>isnull(sl3,0) and isnull(stop,0)<>1 and (Acception=1) and isnull(Plancomplete,0)<>1  "
                       "group by djbh,djrq,dm1,DM2,djgl,qddm"));
    // Stops here if no new record was opened; the reads below would otherwise describe whatever
    // document the list stands on.
    ASSERT_EQ(main()->state(), kv::DataSetState::Insert);
    const QString number = main()->fieldByName(u"DJBH").asString().trimmed();
    EXPECT_TRUE(number.startsWith(u"PB"));
    EXPECT_EQ(current(main(), "OrderID|DJGL|DM1|DM2|QDDM|Checked"), "PE90091|SC005|JG03|CK993|01|0");
    EXPECT_EQ(kv::editText(form, u"RZ4"), kReceipt);
    EXPECT_EQ(rowsOf(lines(), "ProductID|SL|SL1").join(u' '), QStringLiteral("A26002|5|0 B26001|6|0"));
    lines()->first();
    lines()->edit();
    // Takes 3 of the 5 offered and leaves the second line whole, so SL3 becomes 5 + 3 = 8 and 0 +
    // 6 = 6.
    lines()->fieldByName(u"SL").setFloat(3);
    lines()->post();
    clickCaption(form, s("保存"));
    ASSERT_EQ(main()->state(), kv::DataSetState::Browse);
    // Compares the whole list, so a second recompute during the same save would fail too.
    EXPECT_EQ(recomputes(), QStringList{receiptRecompute(kReceipt)});
    EXPECT_EQ(onNotices(), QStringLiteral("8 6"));

    newFrom(kReceipt);
    // A26002 has 10 - 8 = 2 left. B26001 has 6 - 6 = 0 left and must give no line at all, not a
    // line of zero.
    EXPECT_EQ(rowsOf(lines(), "ProductID|SL").join(u' '), QStringLiteral("A26002|2"));
    clickCaption(form, s("保存"));
    EXPECT_EQ(onNotices(), QStringLiteral("10 6"));

    // With SL3 equal to SL on the lines, the condition sl>sl3 of the query above finds no receipt
    // to offer.
    change(QStringLiteral("update P_ProduceInStorageMX set SL3 = SL"));
    // Counted before the click, so that an empty header left in the list would show as one record
    // more.
    const int before = main()->recordCount();
    session->dialogs().answer(kv::mrOk, s("没有可用的生产入库单数据！！！"));
    clickCaption(form, s("新增"));
    EXPECT_EQ(main()->state(), kv::DataSetState::Browse);
    EXPECT_EQ(main()->recordCount(), before);
}

// Cancel of a new notice gives "PB" back, of a new return "PO".
TEST_F(Returns, CancelGivesTheNumberBack)
{
    for (const auto& [cls, source, prefix] :
         {std::tuple{"TProduceRetNotList", "PE90091", "PB"}, std::tuple{"TProduceRetList", "PB90001", "PO"}}) {
        SCOPED_TRACE(cls);
        open(cls);
        newFrom(QString::fromLatin1(source));
        // Taken before the cancel, since the new record and its number are gone from the data set
        // afterwards.
        const QString number = main()->fieldByName(u"DJBH").asString().trimmed();
        session->dialogs().answer(kv::mrYes, s("未保存信息都将被取消"));
        clickCaption(form, s("取消"));
        // One call is expected, with the prefix and the number in it, for instance "PB|" followed
        // by the number just read.
        EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("GetInNumber")),
                  QStringList{QString::fromLatin1(prefix) + u'|' + number});
    }
}

// The save's first missing of channel, processor and warehouse is refused; nothing is sent.
TEST_F(Returns, TheSaveNeedsItsParties)
{
    const struct {
        const char* empty;
        const char* refusal;
    } cases[] = {{"QDDM DM1 DM2", "请选择渠道！"}, {"DM1 DM2", "请选择加工商！"}, {"DM2", "请选择仓库！"}};
    // The cases of one form share a single unsaved document: a refused save leaves it in Insert,
    // and the next case goes on with it.
    for (const char* cls : {"TProduceRetNotList", "TProduceRetList"}) {
        open(cls);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(cls) + c.refusal);
            // Starts a document only for the form's first case, as long as the refusals keep the
            // state. A save let through by mistake would bring Browse, and the next case then
            // starts afresh.
            if (main()->state() != kv::DataSetState::Insert)
                newFrom(
                    QString::fromLatin1(*cls == 'T' && QByteArray(cls) == "TProduceRetList" ? "PB90001" : "PE90091"));
            // The first case empties all three fields and expects the message about the channel,
            // the second expects the processor's with the warehouse empty too. This pins the order
            // of the checks, not just their presence.
            for (const QString& field : s(c.empty).split(u' '))
                main()->fieldByName(field).setString(QString());
            // The count is taken just before the click because the log also holds the earlier
            // calls of the session.
            const qsizetype saves = kvtest::joinedCalls(session->server(), QStringLiteral("SaveADOData")).size();
            session->dialogs().answer(kv::mrOk, s(c.refusal));
            clickCaption(form, s("保存"));
            EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("SaveADOData")).size(), saves);
            EXPECT_EQ(main()->state(), kv::DataSetState::Insert);
            // Puts the parties back so that the next case lacks only the fields it empties itself.
            main()->fieldByName(u"QDDM").setString(QStringLiteral("01"));
            main()->fieldByName(u"DM1").setString(QStringLiteral("JG03"));
            main()->fieldByName(u"DM2").setString(QStringLiteral("CK993"));
        }
    }
}

// "执行" of the checked notice: Spare9 rises, the dialog lists the open line and opens a "PO" return;
// its save sends the notice's recompute, SL1 and Executed follow, also in the open notice form that
// shows another notice, which stays there; stop and delete of the return give the quantity back.
TEST_F(Returns, TheReturnFromTheNotice)
{
    open("TProduceRetNotList");
    // Kept aside because `form` becomes the return's window further down, while this one must stay
    // open and be looked at again.
    kv::Form* notices = form;
    moveTo(notices, kNotice);
    kv::clickButton(notices, u"Execute");
    QCoreApplication::processEvents();
    // value(0) gives a null pointer when no dialog opened, which the next line turns into a stop
    // instead of a crash.
    kv::Form* dialog = openDialogs("NoticeExecute").value(0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(db("select Spare9 from P_ProduceRetNotList where DJBH = 'PB90001'"), QStringLiteral("2"));
    // sl3 is the open quantity here: 5 on the notice less the 2 returned by PO90001.
    EXPECT_EQ(rowsOf(dataSet(dialog, "dx_main"), "ProductID|SL|sl3"), QStringList{"A26002|5|3"});
    kv::widgetByName<QCheckBox>(dialog, u"cxCheckBox1")->click();
    kv::widgetByName<QComboBox>(dialog, u"cxComboBox1")->setCurrentIndex(2);
    kv::clickButton(dialog, u"RzBitBtn1");
    QCoreApplication::processEvents();
    // Finds the window opened by the dialog. Were there none, a fresh one would be opened, and the
    // Insert state checked next tells the two apart.
    form = returnForm();
    ASSERT_EQ(main()->state(), kv::DataSetState::Insert);
    EXPECT_TRUE(main()->fieldByName(u"DJBH").asString().startsWith(u"PO"));
    EXPECT_EQ(current(main(), "NoticeID|DJGL|DM1|DM2|QDDM|Send|Stop"), "PB90001|SC005|JG03|CK993|01|0|0");
    EXPECT_EQ(rowsOf(lines(), "SL|SL1|SL2").join(u' '), QStringLiteral("3|3|0"));

    // The notice form now shows another notice.
    change(QStringLiteral("insert into P_ProduceRetNotList (DJBH, DJRQ, OrderID, QDDM, DM1, DM2, Checked) values "
                          "('PB1', '%1', 'PE90091', '01', 'JG03', 'CK993', '1')")
               .arg(today()));
    // The row was inserted past the form, so the list is read again before PB1 can be found.
    kv::clickButton(notices, u"btnrefresh");
    moveTo(notices, QStringLiteral("PB1"));
    clickCaption(form, s("保存"));
    ASSERT_EQ(main()->state(), kv::DataSetState::Browse);
    // last() is used because only the latest call matters here; it must name the notice, not the
    // receipt.
    EXPECT_EQ(recomputes().last(), noticeRecompute(kNotice));
    // 2 returned before plus the 3 of this return make the full 5, which is also why Executed
    // turns to 1.
    EXPECT_EQ(returned(kNotice), QStringLiteral("5"));
    EXPECT_EQ(db("select Executed from P_ProduceRetNotList where DJBH = 'PB90001'"), QStringLiteral("1"));
    EXPECT_EQ(main(notices)->fieldByName(u"DJBH").asString().trimmed(), QStringLiteral("PB1"));
    // There is no refresh between the return's save and this read, so the "1" must have reached
    // the notice window's own data through the save.
    moveTo(notices, kNotice);
    EXPECT_EQ(main(notices)->fieldByName(u"Executed").asString().trimmed(), QStringLiteral("1"));

    session->dialogs().answer(kv::mrYes, s("单据终止操作"));
    clickCaption(form, s("终止"));
    // The stopped return no longer counts: 5 - 3 = 2. The notice is open again and Executed falls
    // back to 0.
    EXPECT_EQ(returned(kNotice), QStringLiteral("2"));
    EXPECT_EQ(db("select Executed from P_ProduceRetNotList where DJBH = 'PB90001'"), QStringLiteral("0"));
}

// The return's delete goes in one text and frees its quantity; the notice's delete too, the receipt
// gets it back.
TEST_F(Returns, DeletesFreeTheSource)
{
    open("TProduceRetList");
    newFrom(kNotice);
    clickCaption(form, s("保存"));
    // Read after the save, while the document is still current; after the delete it could no
    // longer be read from the form.
    const QString number = main()->fieldByName(u"DJBH").asString().trimmed();
    EXPECT_EQ(returned(kNotice), QStringLiteral("5"));
    session->dialogs().answer(kv::mrYes, s("当前生产退货单将被删除，请确认是否继续"));
    clickCaption(form, s("删除"));
    // Lines and header go in one text, the lines first. The same number fills both places of %1.
    EXPECT_EQ(updates().last(),
              QStringLiteral("Delete P_ProduceRetListMX Where DJBH='%1' Delete P_ProduceRetList Where DJBH='%1'")
                  .arg(number));
    // The 3 taken by the deleted return are open again, which leaves the 2 of PO90001.
    EXPECT_EQ(returned(kNotice), QStringLiteral("2"));

    open("TProduceRetNotList");
    newFrom(kReceipt);
    clickCaption(form, s("保存"));
    const QString notice = main()->fieldByName(u"DJBH").asString().trimmed();
    EXPECT_EQ(onNotices(), QStringLiteral("10 6"));
    session->dialogs().answer(kv::mrYes, s("当前生产退货通知单将被删除，请确认是否继续"));
    clickCaption(form, s("删除"));
    EXPECT_EQ(updates().last(), QStringLiteral("Delete P_ProduceRetNotListMX Where DJBH='%1' Delete "
                                               "P_ProduceRetNotList Where DJBH='%1'")
                                    .arg(notice));
    EXPECT_EQ(recomputes().last(), receiptRecompute(kReceipt));
    // Back to the demo's state: 10 - 5 = 5 for the first line and 6 - 6 = 0 for the second.
    EXPECT_EQ(onNotices(), QStringLiteral("5 0"));
    EXPECT_FALSE(main()->locate(QStringLiteral("DJBH"), notice));
}

// A refused notice delete deletes nothing: the header keeps its lines.
TEST_F(Returns, ARefusedNoticeDeleteKeepsTheLines)
{
    // The trigger lets the notice's header refuse its delete. As the text deletes the lines before
    // the header, they would be lost if the two statements did not fail together.
    open("TProduceRetNotList", QStringLiteral("P041"), {},
         {QStringLiteral("create trigger keep_notice before delete on P_ProduceRetNotList begin select "
                         "raise(abort, 'kept'); end;")});
    newFrom(kReceipt);
    clickCaption(form, s("保存"));
    const QString notice = main()->fieldByName(u"DJBH").asString().trimmed();
    // Two dialogs come from one click, the question and then the failure message, so both answers
    // are registered in that order.
    session->dialogs().answer(kv::mrYes, s("当前生产退货通知单将被删除，请确认是否继续"));
    session->dialogs().answer(kv::mrOk, s("删除失败！操作终止！可能链接服务器失败！"));
    clickCaption(form, s("删除"));
    // Both lines taken from the receipt must still be there, A26002 with 5 and B26001 with 6, and
    // they keep counting on the receipt as "10 6".
    EXPECT_EQ(db(QStringLiteral("select count(*) from P_ProduceRetNotListMX where DJBH = '%1'").arg(notice)),
              QStringLiteral("2"));
    EXPECT_TRUE(main()->locate(QStringLiteral("DJBH"), notice));
    EXPECT_EQ(onNotices(), QStringLiteral("10 6"));
}

// Stopping a notice frees its quantity on the receipt; "完成" on a notice stopped from another window
// is refused.
TEST_F(Returns, StopAndCompleteOfTheNotice)
{
    open("TProduceRetNotList");
    newFrom(kReceipt);
    clickCaption(form, s("保存"));
    EXPECT_EQ(onNotices(), QStringLiteral("10 6"));
    session->dialogs().answer(kv::mrYes, s("单据终止操作"));
    clickCaption(form, s("终止"));
    // Only the start of the statement is compared: the flag and the operator's name.
    EXPECT_TRUE(updates().last().startsWith(s("Update P_ProduceRetNotList Set Stop='1', Stoper='生产主管',")));
    EXPECT_EQ(recomputes().last(), receiptRecompute(kReceipt));
    EXPECT_EQ(onNotices(), QStringLiteral("5 0"));
    EXPECT_EQ(main()->fieldByName(u"Stop").asString(), QStringLiteral("1"));

    change(QStringLiteral("update P_ProduceRetNotList set Stop = '1' where DJBH = 'PB90001'"));
    // Here the window does know of the stop, unlike in the test of the refused states, where the
    // flag is set behind the window's back.
    clickCaption(form, s("刷新"));
    moveTo(form, kNotice);
    // The stop above already sent updates, so the refusal is shown by an unchanged count, not by
    // an empty list.
    const qsizetype sent = updates().size();
    session->dialogs().answer(kv::mrOk, s("此单据已经停止，不能完成！"));
    clickCaption(form, s("完成"));
    EXPECT_EQ(updates().size(), sent);
}

// The states refuse as the server has them; a stale window is refused by the server's flag.
TEST_F(Returns, TheStatesRefuse)
{
    const struct {
        const char* cls;
        const char* number;
        const char* flag;
        const char* button;
        // Empty where the refusal comes at once. The notice form asks its question for "confirm"
        // and "Stop" first, and the refusal follows the yes; the return form refuses these without
        // asking.
        const char* question;
        const char* refusal;
    } cases[] = {
        {"TProduceRetNotList", "PB90001", "Checked", "btnEdit", "", "该单据已审核，操作取消！"},
        {"TProduceRetNotList", "PB90001", "Checked", "btnDelete", "", "该单据已审核，操作取消！"},
        {"TProduceRetNotList", "PB90001", "Checked", "confirm", "单据审核操作", "该单据已审核，操作取消！"},
        {"TProduceRetNotList", "PB90001", "Stop", "btnEdit", "", "该单据已终止，操作取消！"},
        {"TProduceRetNotList", "PB90001", "Stop", "Stop", "单据终止操作", "该单据已终止，操作取消！"},
        {"TProduceRetList", "PO90001", "Send", "btnEdit", "", "该单据已发出，操作取消！"},
        {"TProduceRetList", "PO90001", "Send", "btnDelete", "", "该单据已发出，操作取消！"},
        {"TProduceRetList", "PO90001", "Send", "Stop", "", "该单据已发出，操作取消！"},
        {"TProduceRetList", "PO90001", "Send", "confirm", "", "该单据已发出，操作取消！"},
        {"TProduceRetList", "PO90001", "Stop", "btnEdit", "", "该单据已终止，操作取消！"},
        {"TProduceRetList", "PO90001", "Stop", "confirm", "", "该单据已终止，操作取消！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + c.flag + c.button);
        const QString header = QByteArray(c.cls) == "TProduceRetList" ? QStringLiteral("P_ProduceRetList")
                                                                      : QStringLiteral("P_ProduceRetNotList");
        // The window shows the document open; another window set the flag.
        open(c.cls, QStringLiteral("P041"),
             {QStringLiteral("update %1 set Checked = '0', Send = '0' where DJBH = '%2'").arg(header, s(c.number))});
        moveTo(form, s(c.number));
        // Set after the record is shown and without a refresh, so the window still holds the old
        // flag and only a look at the server can bring the refusal.
        change(QStringLiteral("update %1 set %2 = '1' where DJBH = '%3'").arg(header, s(c.flag), s(c.number)));
        auto* button = kv::widgetByName<QToolButton>(form, s(c.button));
        // A disabled button would swallow the click, and the empty list of updates below would
        // then prove nothing.
        ASSERT_TRUE(button->isEnabled());
        // The question's answer has to be registered ahead of the refusal's, in the order in which
        // the dialogs appear.
        if (*c.question)
            session->dialogs().answer(kv::mrYes, s(c.question));
        session->dialogs().answer(kv::mrOk, s(c.refusal));
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(updates().isEmpty());
        EXPECT_EQ(main()->state(), kv::DataSetState::Browse);
    }
}

// "执行" of a notice already executed on the server is refused, and Spare9 stays.
TEST_F(Returns, AnExecutedNoticeIsNotExecutedAgain)
{
    open("TProduceRetNotList");
    moveTo(form, kNotice);
    // The window was positioned before this change and still shows the notice as not executed,
    // which is why its button can be pressed.
    change(QStringLiteral("update P_ProduceRetNotList set Executed = '1' where DJBH = 'PB90001'"));
    session->dialogs().answer(kv::mrOk, s("该单据已执行，操作取消！"));
    kv::clickButton(form, u"Execute");
    // Stays at the demo's 1; an execution that is let through raises it to 2.
    EXPECT_EQ(db("select Spare9 from P_ProduceRetNotList where DJBH = 'PB90001'"), QStringLiteral("1"));
    EXPECT_TRUE(openDialogs("NoticeExecute").isEmpty());
}

// The return: a date in a closed month is refused, saved after a change of date; the processor stays
// while lines exist; a scan without a processor is refused.
TEST_F(Returns, TheReturnsSaveAndEntryRefusals)
{
    open("TProduceRetList");
    newFrom(kNotice);
    session->dialogs().answer(kv::mrOk, s("明细表中已有数据，不能修改加工商!!"));
    // The edit button asks for another processor. With lines present the message comes instead,
    // and JG03 must still stand in the header.
    clickEditButton(form, u"RZ12");
    EXPECT_EQ(main()->fieldByName(u"DM1").asString(), QStringLiteral("JG03"));

    main()->fieldByName(u"DJRQ").setDateTime(QDateTime(QDate(2026, 1, 15), QTime(0, 0)));
    // The first save attempt must add nothing to this count, and the record stays in Insert so
    // that the date can be corrected and the same document saved.
    const qsizetype saves = kvtest::joinedCalls(session->server(), QStringLiteral("SaveADOData")).size();
    session->dialogs().answer(kv::mrOk, s("单据日期不在当前会计月历之内,不能保存！！"));
    clickCaption(form, s("保存"));
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("SaveADOData")).size(), saves);
    EXPECT_EQ(main()->state(), kv::DataSetState::Insert);
    main()->fieldByName(u"DJRQ").setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    clickCaption(form, s("保存"));
    EXPECT_EQ(main()->state(), kv::DataSetState::Browse);

    clickCaption(form, s("修改"));
    // Written straight into the data set, since the edit button refuses to change the processor
    // while there are lines.
    main()->fieldByName(u"DM1").setString(QString());
    QStringList shown;
    // Uses a handler in place of a plain answer so that the message text is collected. Comparing
    // the whole list afterwards also proves that the dialog came exactly once.
    session->dialogs().onModal(QStringLiteral("TDialog"), [&shown](QWidget* dlg) {
        shown << kv::widgetByName<QLabel>(dlg, u"Label1")->text();
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    auto* box = kv::widgetByName<QLineEdit>(form, u"edttm");
    QTest::keyClicks(box, QStringLiteral("A2600201S"));
    // The return key submits the typed code; typing alone raises no message here.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(shown, QStringList{s("请先选择加工商商代号！")});
}

// "发出": a cancelled dialog sends nothing; a date before DJRQ is refused by the dialog; the server's
// date is stored and the lines book out of DM2 once; the server keeps a sent return's lines.
TEST_F(Returns, TheSendBooksOnce)
{
    open("TProduceRetList");
    newFrom(kNotice);
    // Puts the document's date on tomorrow, so that the dialog's default of today lies before it
    // and must be refused.
    main()->fieldByName(u"DJRQ").setDateTime(QDateTime(QDate::currentDate().addDays(1), QTime(0, 0)));
    clickCaption(form, s("保存"));
    const QString number = main()->fieldByName(u"DJBH").asString().trimmed();
    // Saving alone books no stock; the rows come with the send.
    EXPECT_EQ(journal(number), QString());

    session->dialogs().onModal(QStringLiteral("TSelectDateForm"),
                               [](QWidget* dlg) { kv::clickButton(dlg, u"btnCancel"); });
    clickCaption(form, s("发出"));
    EXPECT_TRUE(updates().isEmpty());

    QStringList refusals;
    // One opening of the dialog covers both attempts: today is refused and the dialog stays open,
    // then the day after tomorrow, later than the document's date, is accepted.
    session->dialogs().onModal(QStringLiteral("TSelectDateForm"), [&](QWidget* dlg) {
        auto* picker = dlg->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"));
        EXPECT_EQ(picker->date(), QDate::currentDate());
        // Given without a text, so any message is accepted here; lastText() then collects what was
        // said.
        session->dialogs().answer(kv::mrOk);
        kv::clickButton(dlg, u"btnOk");
        refusals << session->dialogs().lastText();
        picker->setDate(QDate::currentDate().addDays(2));
        kv::clickButton(dlg, u"btnOk");
    });
    clickCaption(form, s("发出"));
    EXPECT_EQ(refusals.size(), 1);
    // SendTime holds today although the dialog was closed with a date two days ahead: the picked
    // date decides whether the send may go, not what is stored.
    EXPECT_EQ(updates().last(), s("Update P_ProduceRetList Set Send='1', Sender='生产主管',SendTime='") + today()
                                    + QStringLiteral("'Where DJBH='%1'").arg(number));
    EXPECT_EQ(current(main(), "Send|Sender"), std::string("1|生产主管"));
    // The 3 taken from the notice leave CK993 as -3, in a single row.
    EXPECT_EQ(journal(number), QStringLiteral("P_ProduceRetList_Out:CK993:-3"));
    // Tries the delete past the form, so the exception has to come from the server and not from a
    // check in the window.
    EXPECT_ANY_THROW(kvtest::query(*session->server().connect(),
                                   QStringLiteral("delete from P_ProduceRetListMX where DJBH = '%1'").arg(number)));
}

// Stock and reserve as the client reads them: a checked notice of 6 lowers DM2's usable by 6, a saved
// return of 4 leaves it, its send books 4 once, completing the notice gives the rest back; the repair
// of code 2 re-derives the returns' rows and changes nothing.
TEST_F(Returns, StockAndReserve)
{
    open("TProduceRetNotList");
    // Later values are compared with this one, so the test does not depend on the demo's actual
    // stock.
    const int start = usable("B26001", "02", "M");
    newFrom(kReceipt);
    // The line not to return goes: a notice's line holds a whole quantity above zero.
    lines()->first();
    // Removes A26002, the first line, which leaves B26001 with 6 as the notice's sole line.
    lines()->deleteRecord();
    clickCaption(form, s("保存"));
    const QString notice = main()->fieldByName(u"DJBH").asString().trimmed();
    EXPECT_EQ(usable("B26001", "02", "M"), start) << "an unchecked notice reserves nothing";
    session->dialogs().answer(kv::mrYes, s("单据审核操作"));
    clickCaption(form, s("审核"));
    EXPECT_EQ(usable("B26001", "02", "M"), start - 6);

    // The helpers follow `form`, so the notice's window is put aside while the return is made and
    // taken back for the completion.
    kv::Form* notices = form;
    form = returnForm();
    newFrom(notice);
    lines()->last();
    lines()->edit();
    // Takes 4 of the 6, so 2 stay reserved by the notice and the two effects can be told apart.
    lines()->fieldByName(u"SL").setFloat(4);
    lines()->post();
    clickCaption(form, s("保存"));
    const QString number = main()->fieldByName(u"DJBH").asString().trimmed();
    // The saved return moves 4 from the notice's reserve to goods waiting to go out: 2 + 4 is
    // still 6.
    EXPECT_EQ(usable("B26001", "02", "M"), start - 6) << "reserve down, pending out up";
    send(form, QDate::currentDate());
    EXPECT_EQ(journal(number), QStringLiteral("P_ProduceRetList_Out:CK993:-4"));
    // After the send the 4 are booked out and no longer pending; together with the 2 in reserve
    // the difference remains 6.
    EXPECT_EQ(usable("B26001", "02", "M"), start - 6);

    form = notices;
    moveTo(form, notice);
    session->dialogs().answer(kv::mrYes, s("你确定要完成单据么？"));
    clickCaption(form, s("完成"));
    // Completing the notice drops the 2 it still reserved, and only the 4 actually sent remain
    // missing.
    EXPECT_EQ(usable("B26001", "02", "M"), start - 4);

    auto connection = session->server().connect();
    const QString rows = QStringLiteral("select Kind, CKDM, SL, RQ, DJBH, MXBH from CKJXCMX where "
                                        "BillTable = 'P_ProduceRetList' order by DJBH, MXBH");
    // Taken after the new return was sent, so it covers that row as well as the one of PO90001.
    const QString booked = dbRows(rows);
    // Removes the rows of PO90001 only, so the repair has one document to restore and one that it
    // must not book a second time.
    kvtest::query(*connection, QStringLiteral("delete from CKJXCMX where DJBH = '%1'").arg(kSent));
    kvtest::query(*connection, QStringLiteral("exec ST_CKJXCMXTOTABLE '%1','%2','PurchaseRetList_Out','1'")
                                   .arg(QDate::currentDate().addDays(-30).toString(Qt::ISODate), today()));
    // The restored row carries the 2 of PO90001, again as a negative quantity.
    EXPECT_EQ(journal(kSent), QStringLiteral("P_ProduceRetList_Out:CK993:-2"));
    // Date, warehouse and line number are part of the comparison, so a row restored with other
    // details or booked twice would fail.
    EXPECT_EQ(dbRows(rows), booked) << "the repair re-derives the same rows";
}

// A send the server refuses says so and leaves the return unsent.
TEST_F(Returns, ARefusedSendSaysSo)
{
    // The trigger refuses the change of Send to '1' for numbers starting with PO. PO90001 is left
    // out so that the demo's own sent return is not refused.
    open("TProduceRetList", QStringLiteral("P041"), {},
         {QStringLiteral("create trigger refuse_send before update of Send on P_ProduceRetList when NEW.Send = '1' "
                         "and NEW.DJBH like 'PO%' and OLD.DJBH <> 'PO90001' begin select raise(abort, 'refused'); "
                         "end;")});
    newFrom(kNotice);
    clickCaption(form, s("保存"));
    const QString number = main()->fieldByName(u"DJBH").asString().trimmed();
    session->dialogs().onModal(QStringLiteral("TSelectDateForm"), [](QWidget* dlg) { kv::clickButton(dlg, u"btnOk"); });
    session->dialogs().answer(kv::mrOk, s("可能由于系统繁忙，发出失败，请重新发出"));
    clickCaption(form, s("发出"));
    // The form and the database are checked separately: the window must not show a send that the
    // server turned down.
    EXPECT_EQ(main()->fieldByName(u"Send").asString().trimmed(), QStringLiteral("0"));
    EXPECT_EQ(db(QStringLiteral("select Send from P_ProduceRetList where DJBH = '%1'").arg(number)),
              QStringLiteral("0"));
    EXPECT_EQ(journal(number), QString());
}

// A second press of "发出" while its call runs does nothing.
TEST_F(Returns, ASecondSendWhileTheCallRunsDoesNothing)
{
    // Turns PO90001 back into an unsent return: its stock rows go and its flag is cleared, so the
    // single send below can be counted by its booking.
    open("TProduceRetList", QStringLiteral("P041"),
         {QStringLiteral("delete from CKJXCMX where DJBH = 'PO90001'"),
          QStringLiteral("update P_ProduceRetList set Send = '0' where DJBH = 'PO90001'")});
    moveTo(form, kSent);
    QWidget* button = buttonByCaption(form, s("发出"));
    ASSERT_NE(button, nullptr);
    session->dialogs().onModal(QStringLiteral("TSelectDateForm"), [](QWidget* dlg) { kv::clickButton(dlg, u"btnOk"); });
    // A timer of 0 fires as soon as an event loop runs again, and that happens inside the first
    // click. The second press thus arrives while the first is still at work; two clicks in a row
    // would merely run one after the other.
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    QTest::mouseClick(button, Qt::LeftButton);
    // Lets anything still queued run before the counts, so that a late second send would be seen.
    QCoreApplication::processEvents();
    EXPECT_EQ(updates().size(), 1);
    EXPECT_EQ(journal(kSent), QStringLiteral("P_ProduceRetList_Out:CK993:-2"));
}

// The panel's "完成" adds " and A.NoticeEnd >= 1"; the list filter "执行" reads Spare9; a typed panel
// date that is no date or a print count that is no number sends nothing, in both forms.
TEST_F(Returns, ThePanelsAndFilters)
{
    open("TProduceRetNotList");
    kv::widgetByName<QComboBox>(form, u"cxComboBox4")->setCurrentText(s("完成"));
    kv::clickButton(form, u"baseRzBitBtn8");
    // The leading space and the double space belong to the text as sent and are needed to find it.
    EXPECT_TRUE(lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                             QStringLiteral(" select  Distinct A.* from P_ProduceRetNotList A"))
                    .contains(QStringLiteral(" and A.NoticeEnd >= 1")));
    EXPECT_TRUE(main()->isEmpty());

    // Sets the filter back first, otherwise the condition on NoticeEnd would also keep the new row
    // out.
    kv::widgetByName<QComboBox>(form, u"cxComboBox4")->setCurrentText(s("全部"));
    kv::clickButton(form, u"baseRzBitBtn8");
    // The new notice is given no Spare9, so it can be told from PB90001, whose count is 1.
    change(QStringLiteral("insert into P_ProduceRetNotList (DJBH, DJRQ, OrderID, DM2) values ('PB1', '%1', "
                          "'PE90091', 'CK993')")
               .arg(today()));
    kv::clickButton(form, u"baseRzBitBtn8");
    EXPECT_EQ(rowsOf(main(), "DJBH").join(u' '), QStringLiteral("PB1 PB90001"));
    form->findChild<QGroupBox*>(QStringLiteral("RzRadioGroup2"))
        ->findChildren<QRadioButton*>()
        .first()
        ->setChecked(true);
    // Applies the chosen list filter: PB1 drops out and only the notice that has been executed
    // remains.
    kv::clickButton(form, u"RzBitBtn6");
    EXPECT_EQ(rowsOf(main(), "DJBH").join(u' '), kNotice);

    for (const char* cls : {"TProduceRetNotList", "TProduceRetList"}) {
        SCOPED_TRACE(cls);
        open(cls);
        // Opening the form has already sent queries, so the refused ones are shown by a count that
        // does not move.
        const qsizetype queries = kvtest::sentFirstArgs(session->server(), QStringLiteral("GetDataFromSrvRdt")).size();
        // Month 13 and day 45 make this a text of the right shape that is still no date.
        kv::setEditText(form, u"cxButtonEdit3", QStringLiteral("2026-13-45"));
        session->dialogs().answer(kv::mrOk, s("远程数据连接错误！"));
        kv::clickButton(form, u"baseRzBitBtn8");
        // Cleared so that the second refusal can come only from the print count.
        kv::setEditText(form, u"cxButtonEdit3", QString());
        kv::setEditText(form, u"cxComboBox3", s("打印"));
        session->dialogs().onModal(QStringLiteral("InputQuery"), [](QWidget* box) {
            kv::setEditText(box, u"Edit1", QStringLiteral("x"));
            kv::clickButton(box, u"btnOk");
        });
        session->dialogs().answer(kv::mrOk, s("远程数据连接错误！"));
        kv::clickButton(form, u"baseRzBitBtn8");
        EXPECT_EQ(kvtest::sentFirstArgs(session->server(), QStringLiteral("GetDataFromSrvRdt")).size(), queries);
    }
}

// The print on the shipped template counts in both forms; its data come from stp_PrintTable.
TEST_F(Returns, ThePrintCounts)
{
    const struct {
        const char* cls;
        const char* title;
        const char* number;
        const char* table;
    } cases[] = {
        {"TProduceRetNotList", "生产退货通知单", "PB90001", "P_ProduceRetNotList"},
        {"TProduceRetList", "生产退货单", "PO90001", "P_ProduceRetList"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        QTemporaryDir out;
        const QString printed = out.filePath(QStringLiteral("printed.pdf"));
        // Set before the print is started, so the output goes to a file in this case's temporary
        // folder, where it can be read back; the folder is removed at the end of the loop's turn.
        kv::report::setPrintRedirection(printed);
        open(c.cls);
        const QString title = s(c.title);
        QDir().mkpath(kv::programFile(u"report"));
        // QFile::copy() does not overwrite, so a template left from an earlier run would make the
        // copy fail.
        QFile::remove(kv::programFile(QStringLiteral("report/%1.rtm").arg(title)));
        ASSERT_TRUE(
            QFile::copy(QDir(kvtest::TestServer::binFolder()).filePath(QStringLiteral("report/%1.rtm").arg(title)),
                        kv::programFile(QStringLiteral("report/%1.rtm").arg(title))));
        moveTo(form, s(c.number));
        clickCaption(form, s("打印"));
        // Ends the redirection as soon as the print is done, as the setting is not tied to this
        // session.
        kv::report::setPrintRedirection(QString());
        // The print asks for the detail table, the header's name with MX added, together with the
        // document's number.
        EXPECT_EQ(lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"), QStringLiteral("exec stp_")),
                  QStringLiteral("exec stp_PrintTable '%1MX','%2'").arg(QLatin1String(c.table), s(c.number)));
        // A single print leaves the count at 1, which shows that it was raised once and on the
        // right header.
        EXPECT_EQ(
            db(QStringLiteral("select Spare8 from %1 where DJBH = '%2'").arg(QLatin1String(c.table), s(c.number))),
            QStringLiteral("1"));
        // simplified() turns line breaks and runs of blanks into single spaces, so the searches
        // below do not depend on how the page breaks its text.
        const QString words = kvtest::pdfText(printed).simplified();
        EXPECT_TRUE(words.contains(title)) << words.toStdString();
        EXPECT_TRUE(words.contains(s("演示梭织厂"))) << words.toStdString();
    }
}
