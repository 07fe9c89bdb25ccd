/*
 * Drives the purchase windows of a client session against a test server and checks the outcome in
 * the windows' data sets and buttons, in the calls the server logged and in its database. A test
 * first calls start(), which logs in and loads the module, then gets its forms from window() and
 * puts them on a document with moveTo(). Answers to dialogs are queued before the click that
 * raises them. Quantities travel from a document back to its sources through the
 * UpdateOrderNoticeAmount call, whose joined arguments are compared character by character.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/DatabaseFile.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "PurchaseSteps.h"

namespace {

using namespace purchasesteps;

// The demo's order CD992001 into CK992, its checked notice CT992001 (black M 10 of which 4 received and
// accepted in CS992001, white L 4 of which 2 in the open CS992002), and a checked open order.
const QString kOrder = QStringLiteral("CD992001");
const QString kNotice = QStringLiteral("CT992001");
const QString kAccepted = QStringLiteral("CS992001");
const QString kOpen = QStringLiteral("CS992002");
const QString kOpenOrder = QStringLiteral("CDG0299002");

// The day as yyyy-MM-dd, the form in which the acceptance writes AccTime, so that the logged
// statement can be compared as text.
QString today() { return QDate::currentDate().toString(Qt::ISODate); }

// The rows of a data set, the fields joined by "|" (numbers as the shortest text).
QStringList rowsOf(kv::DataSet* set, const QString& fields)
{
    QStringList rows;
    // A null or closed set gives the same empty list as a set without rows, so callers that need
    // rows check for that themselves. Cells are read by row number, without a call that moves the
    // current row.
    for (int r = 0; set && set->isActive() && r < set->recordCount(); ++r) {
        QStringList cells;
        for (const QString& f : fields.split(u'|')) {
            const QVariant v = set->valueAt(r, set->fieldByName(f).index());
            // Doubles are written without trailing zeros, so 6.0 becomes "6" and 718.20 becomes
            // "718.2". Other values are trimmed, so that padding does not count in a comparison.
            cells << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble()) : v.toString().trimmed());
        }
        rows << cells.join(u'|');
    }
    return rows;
}

// One string for each logged call of the method, its arguments joined by "|". The calls stand in
// the order they arrived, on which lastCall() and the mid(before) slices of the tests rely.
QStringList calls(const kvtest::TestServer& server, const char* method)
{
    return kvtest::joinedCalls(server, QString::fromLatin1(method));
}

QString lastCall(const kvtest::TestServer& server, const char* method)
{
    const QStringList all = calls(server, method);
    // A method that was not called gives an empty string, so the comparison fails with a readable
    // message instead of last() running on an empty list.
    return all.isEmpty() ? QString() : all.last();
}

// The notice recompute of a receipt of kNotice, as its save, delete and stop send it.
QString receiptRecompute(const char* view)
{
    // The view comes with its suffix: "/1" for the first save of a receipt made from a notice,
    // "/0" for a later save, a delete or a stop. The doubled and uneven spaces belong to the
    // compared text and must not be tidied: the condition on the order reads "OrderID='CD992001'
    // and stop<>1".
    return s(view)
           + QStringLiteral("|PurchaseStoNotListMX/PurchaseStoNotList|PurchaseOrderMX/PurchaseOrder|OrderID='%1'"
                            "  and stop<>1| NoticeID='%2' and stop<>1 | and PurchaseOrderMX.djbh='%1' |and "
                            "PurchaseStoNotListMX.djbh='%2'|0")
                 .arg(kOrder, kNotice);
}

QList<kv::Form*> openDialogs(const char* name)
{
    QList<kv::Form*> open;
    for (kv::Form* form : kv::Form::forms())
        if (form->objectName() == QLatin1String(name) && form->isVisible())
            open << form;
    return open;
}

// The caption a form layout shows beside the widget.
QString captionOf(QWidget* widget)
{
    // Works only for a widget that sits in a parent. If the parent has no form layout, or the
    // layout no label for the widget, the caption is empty and the comparison in the test fails.
    auto* form = qobject_cast<QFormLayout*>(widget->parentWidget()->layout());
    auto* label = form ? qobject_cast<QLabel*>(form->labelForField(widget)) : nullptr;
    return label ? label->text() : QString();
}

// Holds the one session of a test and the helpers that work on it. Apart from the static moveTo()
// and doubleClickRow(), the helpers need the session and may be called only after start().
class Receipts : public ::testing::Test {
protected:
    // The receipt operator P011 (managing CK01 and CK992, every purchase item); fixture rows before the demo
    // company, changes once the server is up.
    void start(const QStringList& changes = {})
    {
        kvtest::ClientSessionOptions options = adminSession();
        options.operatorCode = QStringLiteral("P011");
        options.password = QStringLiteral("1234");
        session = std::make_unique<kvtest::ClientSession>(options);
        // The changes run before the module is loaded, so no purchase window has read the old rows
        // yet. A change made later in a test needs a refresh before an open window shows it.
        if (!changes.isEmpty()) {
            auto connection = session->server().connect();
            for (const QString& sql : changes)
                kvtest::query(*connection, sql);
        }
        session->loadModule(QStringLiteral("PurchaseModule"));
    }

    // The open window of that name, opened from its class when none is.
    kv::Form* window(const char* name, const char* className)
    {
        // An open window is reused together with its state. A test relies on this after an
        // execution: receiptForm() then returns the window that holds the new, still unsaved
        // document. The two names are not interchangeable: StockOrderForm is looked up among the
        // open windows, TStockOrderForm is what gets opened.
        for (kv::Form* child : session->mdiChildren())
            if (child->objectName() == QLatin1String(name))
                return child;
        return session->openForm(QString::fromLatin1(className));
    }
    kv::Form* orderForm() { return window("StockOrderForm", "TStockOrderForm"); }
    kv::Form* noticeForm() { return window("PurchaseStoNotList", "TPurchaseStoNotList"); }
    kv::Form* receiptForm() { return window("PurchaseOrder", "TPurchaseOrder"); }
    kv::Form* returnForm() { return window("PurchaseMove", "TPurchaseMove"); }

    static void moveTo(kv::Form* form, const QString& number)
    {
        // Needs the document in the loaded list. The assertion leaves only this helper, so after a
        // miss the calling test runs on with the failure recorded. The events are processed so
        // that whatever the change of row has queued is done before the caller reads lines or
        // buttons.
        ASSERT_TRUE(dataSet(form, "CDS_main")->locate(QStringLiteral("DJBH"), number)) << number.toStdString();
        QCoreApplication::processEvents();
    }

    static void doubleClickRow(kv::Form* dialog, int row)
    {
        auto* grid = kv::widgetByName<kv::DataGrid>(dialog, u"DBGridEh1");
        // The click goes to the viewport, because visualRect() gives viewport coordinates. Any
        // cell of the row would name it; column 1 is the one used here.
        const QModelIndex index = grid->model()->index(row, 1);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }

    // The notice execution dialog of the notice, from its form.
    kv::Form* executeNotice(const QString& number)
    {
        kv::Form* form = noticeForm();
        moveTo(form, number);
        // The checks here are expectations and do not stop the test. Without an open dialog
        // value(0) returns a null pointer, which is why the callers assert that the result is not
        // null.
        EXPECT_TRUE(enabled(form, u"Execute"));
        kv::clickButton(form, u"Execute");
        QCoreApplication::processEvents();
        const QList<kv::Form*> open = openDialogs("NoticeExecute");
        EXPECT_EQ(open.size(), 1);
        return open.value(0);
    }

    // The acceptance or send of the form's current document with that date in its dialog.
    void confirmWithDate(kv::Form* form, const QDate& date)
    {
        // The handler has to be registered before the click that brings up the dialog. It captures
        // the date by value, as it runs later. A date the dialog refuses would leave it open, as
        // the acceptance test shows for a day before the document's own.
        session->dialogs().onModal(QStringLiteral("TSelectDateForm"), [date](QWidget* dlg) {
            dlg->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(date);
            kv::clickButton(dlg, u"btnOk");
        });
        kv::clickButton(form, u"confirm");
    }

    // The first row of the result, several columns joined by ":", so NoticeEnd and Executed both
    // set read "1:1". A query without rows gives an empty string.
    QString db(const QString& sql) { return column(session->server(), sql).value(0); }

    // The booked stock of a variant in CK01 as the client reads it.
    QString stock(const char* product, const char* colour, const char* size, const char* warehouse = "CK992")
    {
        // The warehouse is CK992 unless the caller names another one; it is the first placeholder
        // in the text but the last argument. A variant without bookings gives "0" and not NULL, so
        // the tests can compute with the difference before and after a step.
        return db(QStringLiteral("select cast(coalesce(sum(sl), 0) as int) from vw_ckjxcmx where ckdm = '%4' and "
                                 "ProductID = '%1' and SpProperty1 = '%2' and SpProperty2 = '%3'")
                      .arg(s(product), s(colour), s(size), s(warehouse)));
    }
    QString journalRows(const QString& number)
    {
        // The number of stock journal rows a document has: "0" while it is not booked, "1" once a
        // document with a single line is.
        return db(QStringLiteral("select count(*) from CKJXCMX where DJBH = '%1'").arg(number));
    }

    // Created in start() and not in SetUp(), because the tests pass changes of their own to it.
    std::unique_ptr<kvtest::ClientSession> session;
};

// The order executed into a notice whose save recomputes the order; the notice's execution dialog:
// the number, the executed and open quantities, the two prepared line sets and the refusal without
// a choice; the receipt it makes, whose first save completes the notice and whose second does not.
TEST_F(Receipts, TheRoadFromTheOrderToTheReceipt)
{
    start();
    kv::Form* order = orderForm();
    moveTo(order, kOpenOrder);
    kv::clickButton(order, u"Execute");
    QCoreApplication::processEvents();
    const QList<kv::Form*> orderDialogs = openDialogs("OrderExecute");
    ASSERT_EQ(orderDialogs.size(), 1);
    // The click and the chosen quantity together take both order lines with what was still open on
    // them; the comparison of SL1 with SL further down confirms it.
    kv::widgetByName<QCheckBox>(orderDialogs.first(), u"cxCheckBox1")->click();
    kv::setEditText(orderDialogs.first(), u"cxComboBox1", s("未通知数"));
    kv::clickButton(orderDialogs.first(), u"RzBitBtn1");
    // The execution has put the new notice into the notice window, where it is still unsaved; its
    // number is read before the save.
    kv::Form* notice = noticeForm();
    const QString newNotice = field(notice, "CDS_main", u"DJBH");
    EXPECT_TRUE(newNotice.startsWith(u"CTG02")) << newNotice.toStdString();
    kv::clickButton(notice, u"btnSave");
    // A notice has an order above it but no other notice, so the arguments that name a notice in
    // the receipt's recompute are empty here.
    EXPECT_EQ(lastCall(session->server(), "UpdateOrderNoticeAmount"),
              QStringLiteral("vw_PurchaseStoNotList|PurchaseStoNotListMX/PurchaseStoNotList|PurchaseOrderMX/"
                             "PurchaseOrder|OrderID='%1' and Stop<>1| | and PurchaseOrderMX.djbh='%1' ||1")
                  .arg(kOpenOrder));
    // The comparison yields "1" for a line whose notified quantity SL1 has reached the ordered SL.
    // The expected list has two entries, so it also checks that the order has two lines.
    EXPECT_EQ(column(session->server(),
                     QStringLiteral("select cast(SL1 as int) = cast(SL as int) from PurchaseOrderMX where DJBH = '%1'")
                         .arg(kOpenOrder)),
              (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_EQ(db(QStringLiteral("select Executed from PurchaseOrder where DJBH = '%1'").arg(kOpenOrder)),
              QStringLiteral("1"));

    kv::Form* dialog = executeNotice(kNotice);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), s("通知单执行"));
    // Read while the dialog is open, because its number has to match the counter as it stands now.
    // The counter is padded to five digits: 12 would make CSG0200012.
    const QString drawn = db(QStringLiteral("select BillCount from BillList where BillID = 'CSG02'"));
    auto* grid = kv::widgetByName<kv::DataGrid>(dialog, u"DBGridEh1");
    ASSERT_EQ(grid->rowCount(), 2);
    // The first line is noticed with 10 and has 4 in CS992001, so sl2 shows 4 executed and sl3
    // shows 10 - 4 = 6 open.
    EXPECT_EQ(grid->cellText(0, grid->columnOfField(QStringLiteral("sl2"))).trimmed(), QStringLiteral("4"));
    EXPECT_EQ(grid->cellText(0, grid->columnOfField(QStringLiteral("sl3"))).trimmed(), QStringLiteral("6"));

    // No line is chosen yet, so OK must bring the message and leave the dialog open.
    session->dialogs().answer(kv::mrOk, s("请至少选择一个商品！"));
    kv::clickButton(dialog, u"RzBitBtn1");
    EXPECT_EQ(openDialogs("NoticeExecute").size(), 1);

    doubleClickRow(dialog, 0);
    const QString number = QStringLiteral("CSG02") + drawn.rightJustified(5, u'0');
    // One chosen line is prepared in two forms, both with the open 6 in SL1. TempCDS1 proposes
    // that quantity, SL 6 and JE 6 * 119.7 = 718.2; TempCDS2 starts from SL 0 and JE 0.
    const QString fields = QStringLiteral("DJBH|ProductID|SpProperty1|SpProperty2|SL|SL1|SL2|JE");
    EXPECT_EQ(rowsOf(dataSet(dialog, "TempCDS1"), fields),
              QStringList{number + QStringLiteral("|K26091|01|M|6|6|0|") + QString::number(6 * 119.7)});
    EXPECT_EQ(rowsOf(dataSet(dialog, "TempCDS2"), fields),
              QStringList{number + QStringLiteral("|K26091|01|M|0|6|0|0")});

    kv::setEditText(dialog, u"cxComboBox1", s("未执行数"));
    kv::widgetByName<QCheckBox>(dialog, u"cxCheckBox2")->setChecked(true);
    kv::clickButton(dialog, u"RzBitBtn1");
    QCoreApplication::processEvents();
    EXPECT_TRUE(openDialogs("NoticeExecute").isEmpty());
    kv::Form* receipt = receiptForm();
    // The execution only fills in the receipt. It waits in insert state under the number the
    // dialog had prepared, and nothing is recomputed until it is saved.
    EXPECT_EQ(dataSet(receipt, "CDS_main")->state(), kv::DataSetState::Insert);
    EXPECT_EQ(field(receipt, "CDS_main", u"DJBH"), number);
    EXPECT_EQ(field(receipt, "CDS_main", u"NoticeID"), kNotice);
    EXPECT_EQ(field(receipt, "CDS_main", u"OrderID"), kOrder);
    EXPECT_EQ(field(receipt, "CDS_main", u"Acception"), QStringLiteral("0"));

    // The notice window is put on the notice before the save, so that the checks below see whether
    // the save brings that row and its buttons up to date.
    moveTo(notice, kNotice);
    // The notice's own save has already logged a recompute. Cutting the list at this count leaves
    // the calls of the receipt's save, and comparing the whole rest proves that there is exactly
    // one.
    const qsizetype before = calls(session->server(), "UpdateOrderNoticeAmount").size();
    kv::clickButton(receipt, u"btnSave");
    EXPECT_FALSE(dataSet(receipt, "CDS_main")->isEditing());
    EXPECT_EQ(calls(session->server(), "UpdateOrderNoticeAmount").mid(before),
              QStringList{receiptRecompute("vw_PurchaseStoList/1")});
    EXPECT_EQ(db(QStringLiteral("select NoticeEnd, Executed from PurchaseStoNotList where DJBH = '%1'").arg(kNotice)),
              QStringLiteral("1:1"));
    // SL3 adds up the live receipts: 4 from CS992001 plus the new 6 make 10, and the open CS992002
    // gives 2. The second line stands at 2 of its 4, so the NoticeEnd seen above does not depend
    // on full lines.
    EXPECT_EQ(column(session->server(), QStringLiteral("select cast(SL3 as int) from PurchaseStoNotListMX where DJBH = "
                                                       "'%1' order by SPXH")
                                            .arg(kNotice)),
              (QStringList{QStringLiteral("10"), QStringLiteral("2")}));
    // The test has not refreshed the notice window: the receipt's save has to bring its row up to
    // date and switch off execution and completion.
    EXPECT_EQ(field(notice, "CDS_main", u"NoticeEnd"), QStringLiteral("1"));
    EXPECT_FALSE(enabled(notice, u"Execute"));
    EXPECT_FALSE(enabled(notice, u"ToolButton2"));

    kv::clickButton(receipt, u"btnEdit");
    kv::clickButton(receipt, u"btnSave");
    // The suffix is now "/0": a later save recomputes the quantities but does not complete the
    // notice again. NoticeEnd keeps the "1" it got from the first save.
    EXPECT_EQ(lastCall(session->server(), "UpdateOrderNoticeAmount"), receiptRecompute("vw_PurchaseStoList/0"));
    EXPECT_EQ(db(QStringLiteral("select NoticeEnd from PurchaseStoNotList where DJBH = '%1'").arg(kNotice)),
              QStringLiteral("1"));

    // A receipt without a notice changes no source.
    const qsizetype recomputes = calls(session->server(), "UpdateOrderNoticeAmount").size();
    auto connection = session->server().connect();
    // The link is cut directly in the database, so the window must be refreshed before it is
    // edited, or it would still work with the old NoticeID.
    kvtest::query(*connection,
                  QStringLiteral("update PurchaseStoList set NoticeID = NULL where DJBH = '%1'").arg(number));
    kv::clickButton(receipt, u"btnrefresh");
    moveTo(receipt, number);
    kv::clickButton(receipt, u"btnEdit");
    kv::clickButton(receipt, u"btnSave");
    EXPECT_EQ(calls(session->server(), "UpdateOrderNoticeAmount").size(), recomputes);
}

// The acceptance: a refused date keeps its dialog open; the update and the completion recompute;
// the notice's and the order's SL2; the stock booked once, a stale second acceptance refused.
TEST_F(Receipts, AcceptanceBooksTheStockOnceAndCompletesTheSources)
{
    start();
    kv::Form* receipt = receiptForm();
    moveTo(receipt, kOpen);
    EXPECT_EQ(journalRows(kOpen), QStringLiteral("0"));
    // The stock is compared by its difference, because the variant may have other bookings
    // already.
    const QString before = stock("K26094", "02", "L");
    const QDate djrq = dataSet(receipt, "CDS_main")->fieldByName(u"DJRQ").asDateTime().date();
    QStringList refusals;
    // The handler may capture by reference, as it runs during the click on confirm further down,
    // while these locals still live. It tries two dates: the day before DJRQ, which is refused,
    // then DJRQ itself, the earliest day that is accepted.
    session->dialogs().onModal(QStringLiteral("TSelectDateForm"), [&](QWidget* dlg) {
        EXPECT_EQ(static_cast<kv::Form*>(dlg)->caption(), s("选择日期..."));
        auto* picker = dlg->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"));
        picker->setDate(djrq.addDays(-1));
        session->dialogs().answer(kv::mrOk);
        kv::clickButton(dlg, u"btnOk");
        EXPECT_TRUE(dlg->isVisible());
        // The message is kept outside the handler. The size check after the click then proves that
        // the dialog really came up and refused once; without it, a dialog that was not shown
        // would go unnoticed.
        refusals << session->dialogs().lastText();
        picker->setDate(djrq);
        kv::clickButton(dlg, u"btnOk");
    });
    kv::clickButton(receipt, u"confirm");
    EXPECT_EQ(refusals.size(), 1);
    const QString name = kv::mainWindow()->UserName.trimmed();
    // Searched for among the logged calls and not taken as the last one, since only its presence
    // matters here.
    EXPECT_TRUE(calls(session->server(), "UpDateTableSTR")
                    .contains(QStringLiteral("Update PurchaseStoList Set Acception='1', Accepter='%1',AccTime='%2'"
                                             "Where DJBH='%3'|0")
                                  .arg(name, today(), kOpen)));
    // This recompute differs from that of a save: it counts accepted receipts only (Acception=1)
    // and names the line tables without their header tables. It is the one that brings SL2 up to
    // date.
    EXPECT_EQ(lastCall(session->server(), "UpdateOrderNoticeAmount"),
              QStringLiteral("vw_PurchaseStoList|PurchaseStoNotListMX|PurchaseOrderMX|OrderID='%1' and Acception=1 and "
                             "stop<>1| NoticeID='%2' and Acception=1 and stop<>1 | and PurchaseOrderMX.djbh='%1' |and "
                             "PurchaseStoNotListMX.djbh='%2'|6")
                  .arg(kOrder, kNotice));
    EXPECT_EQ(field(receipt, "CDS_main", u"Acception"), QStringLiteral("1"));
    // One query serves both tables, as each is asked for the order's and the notice's number and
    // holds lines under one of them. Accepted are 4 from CS992001 and now 2 from CS992002, in the
    // order of SPXH.
    for (const char* table : {"PurchaseStoNotListMX", "PurchaseOrderMX"})
        EXPECT_EQ(column(session->server(), QStringLiteral("select cast(SL2 as int) from %1 where DJBH in ('%2', '%3') "
                                                           "order by SPXH")
                                                .arg(s(table), kOrder, kNotice)),
                  (QStringList{QStringLiteral("4"), QStringLiteral("2")}))
            << table;
    EXPECT_EQ(stock("K26094", "02", "L").toInt(), before.toInt() + 2);
    EXPECT_EQ(journalRows(kOpen), QStringLiteral("1"));

    // A window that still shows it unaccepted is refused by the server's state.
    kv::DataSet* header = dataSet(receipt, "CDS_main");
    // Sets back the window's own copy only; the database keeps "1". acceptChanges() settles the
    // edit, so the row does not count as changed by the user and confirm can be clicked again.
    header->edit();
    header->fieldByName(u"Acception").setString(QStringLiteral("0"));
    header->post();
    header->acceptChanges();
    session->dialogs().answer(kv::mrOk, s("该单据已验收，操作取消！"));
    kv::clickButton(receipt, u"confirm");
    EXPECT_EQ(journalRows(kOpen), QStringLiteral("1"));
    EXPECT_EQ(stock("K26094", "02", "L").toInt(), before.toInt() + 2);

    // The server keeps a booked document's lines.
    auto connection = session->server().connect();
    // The statements go to the server directly, past the windows, so the refusal is the server's
    // own. It arrives as an exception, and the sum of 2 shows that neither the delete nor the new
    // quantity of 9 left a trace.
    for (const QString& sql : {QStringLiteral("delete from PurchaseStoListMX where DJBH = '%1'"),
                               QStringLiteral("update PurchaseStoListMX set SL = 9 where DJBH = '%1'")}) {
        SCOPED_TRACE(sql.toStdString());
        EXPECT_ANY_THROW(kvtest::query(*connection, sql.arg(kOpen)));
        EXPECT_EQ(db(QStringLiteral("select cast(sum(SL) as int) from PurchaseStoListMX where DJBH = '%1'").arg(kOpen)),
                  QStringLiteral("2"));
    }
}

// Stock as the client reads it: the demo's accepted receipt and sent return booked, the open receipt
// not; a receipt stopped from another window refuses its acceptance and never books.
TEST_F(Receipts, OnlyAcceptedReceiptsAndSentReturnsBook)
{
    start();
    // Kind tells which way a row goes and the sign of SL follows it: the receipt adds 4, the
    // return takes 1 away as -1.
    EXPECT_EQ(db(QStringLiteral("select Kind, cast(SL as int) from CKJXCMX where DJBH = '%1'").arg(kAccepted)),
              QStringLiteral("PurChaseStolist_IN:4"));
    EXPECT_EQ(db(QStringLiteral("select Kind, cast(SL as int), CKDM from CKJXCMX where DJBH = "
                                "'CR992001'")),
              QStringLiteral("PurchaseRetList_Out:-1:CK992"));
    EXPECT_EQ(journalRows(kOpen), QStringLiteral("0"));
    // A notice only announces goods, so it has no journal row even though it is checked.
    EXPECT_EQ(journalRows(kNotice), QStringLiteral("0"));

    kv::Form* receipt = receiptForm();
    moveTo(receipt, kOpen);
    auto connection = session->server().connect();
    // The receipt is stopped in the database after the window has read it, so the window still
    // offers the acceptance and the refusal must come from the state on the server.
    kvtest::query(*connection, QStringLiteral("update PurchaseStoList set Stop = '1' where DJBH = '%1'").arg(kOpen));
    session->dialogs().answer(kv::mrOk, s("该单据已终止，操作取消！"));
    kv::clickButton(receipt, u"confirm");
    EXPECT_EQ(db(QStringLiteral("select Acception from PurchaseStoList where DJBH = '%1'").arg(kOpen)),
              QStringLiteral("0"));
    EXPECT_EQ(journalRows(kOpen), QStringLiteral("0"));
}

// The notice's stop waits for its live receipts; once the open one is deleted it stops and the
// order is open again; completing a checked notice sets NoticeEnd and Executed.
TEST_F(Receipts, TheNoticeStopsOnceItsReceiptsAreGone)
{
    // Cutting CS992001 loose leaves the open CS992002 as the only receipt of the notice. The
    // accepted one could not be removed, as the server keeps the lines of a booked document.
    start({QStringLiteral("update PurchaseStoList set NoticeID = NULL, OrderID = NULL where DJBH = 'CS992001'")});
    kv::Form* notice = noticeForm();
    moveTo(notice, kNotice);
    // Two dialogs follow one click: the question, answered Yes, and then the refusal. The answers
    // are queued in that order before the click.
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据终止操作"));
    session->dialogs().answer(kv::mrOk, s("该单据已生成商品采购入库单，不能终止！"));
    kv::clickButton(notice, u"Stop");
    EXPECT_EQ(db(QStringLiteral("select Stop from PurchaseStoNotList where DJBH = '%1'").arg(kNotice)),
              QStringLiteral("0"));

    kv::Form* receipt = receiptForm();
    moveTo(receipt, kOpen);
    session->dialogs().answer(kv::mrYes, s("当前采购入库单将被删除"));
    kv::clickButton(receipt, u"btnDelete");
    EXPECT_EQ(db(QStringLiteral("select count(*) from PurchaseStoList where DJBH = '%1'").arg(kOpen)),
              QStringLiteral("0"));
    // A delete sends the same recompute as a repeated save, with "/0".
    EXPECT_EQ(lastCall(session->server(), "UpdateOrderNoticeAmount"), receiptRecompute("vw_PurchaseStoList/0"));

    moveTo(notice, kNotice);
    // This time only the question is answered for: with the receipt gone no refusal may follow.
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据终止操作"));
    kv::clickButton(notice, u"Stop");
    EXPECT_EQ(field(notice, "CDS_main", u"Stop"), QStringLiteral("1"));
    // The recompute leaves stopped notices out (stop<>1). This was the order's only counted
    // notice, so its notified quantities fall back to 0 and the order may be executed again.
    EXPECT_EQ(db(QStringLiteral("select Executed from PurchaseOrder where DJBH = '%1'").arg(kOrder)),
              QStringLiteral("0"));
    EXPECT_EQ(db(QStringLiteral("select cast(sum(SL1) as int) from PurchaseOrderMX where DJBH = '%1'").arg(kOrder)),
              QStringLiteral("0"));

    auto connection = session->server().connect();
    // The notice is checked directly in the database, because its completion is tested here and
    // not its check. The refresh lets the open window see the change.
    kvtest::query(*connection, QStringLiteral("update PurchaseStoNotList set Checked = '1' where DJBH = 'CTG0299001'"));
    kv::clickButton(notice, u"btnrefresh");
    moveTo(notice, QStringLiteral("CTG0299001"));
    session->dialogs().answer(kv::mrYes, s("你确定要完成单据么？"));
    kv::clickButton(notice, u"ToolButton2");
    EXPECT_EQ(db(QStringLiteral("select NoticeEnd, Executed from PurchaseStoNotList where DJBH = 'CTG0299001'")),
              QStringLiteral("1:1"));
    EXPECT_FALSE(enabled(notice, u"Execute"));
}

// The return: its save's and send's recomputes of the return notice and application, the send asked
// and dated, the two open windows reloaded, the stock out of the warehouse.
TEST_F(Receipts, TheReturnSendsAndRecomputesItsSources)
{
    start();
    // The windows of both sources are opened and placed before the return is sent, so that their
    // reload can be seen in the call log afterwards.
    kv::Form* retNotice = window("PurchaseRetNotList", "TPurchaseRetNotList");
    moveTo(retNotice, QStringLiteral("CNG019602"));
    kv::Form* application = window("PurchaseRetAppList", "TPurchaseRetAppList");
    moveTo(application, QStringLiteral("CAG019601"));
    kv::Form* ret = returnForm();
    moveTo(ret, QStringLiteral("CRG019601"));
    // The document is saved without a change: the save alone has to trigger the recompute of both
    // sources.
    kv::clickButton(ret, u"btnEdit");
    kv::clickButton(ret, u"btnSave");
    EXPECT_EQ(lastCall(session->server(), "UpdateOrderNoticeAmount"),
              QStringLiteral("vw_PurchaseRetList/0|PurchaseRetNotListMX/PurchaseRetNotList|PurchaseRetAppListMX/"
                             "PurchaseRetAppList|OrderID='CAG019601'  and stop<>1| NoticeID='CNG019602'  and stop<>1| "
                             "and PurchaseRetAppListMX.djbh='CAG019601' |and PurchaseRetNotListMX.djbh='CNG019602'|0"));

    // Counts the list reads sent to the server. Callers pass the table name followed by "where",
    // which keeps the line tables out: "from PurchaseRetNotList where" does not match a read from
    // PurchaseRetNotListMX.
    const auto listReads = [this](const char* table) {
        return calls(session->server(), "GetDataFromSrvRdt").filter(s(table), Qt::CaseInsensitive).size();
    };
    const qsizetype noticeReads = listReads("from PurchaseRetNotList where");
    const qsizetype appReads = listReads("from PurchaseRetAppList where");
    const QString before = stock("K26050", "01", "M", "CK01");
    // The question comes before the date dialog, so its answer is queued first and
    // confirmWithDate() then sees to the date.
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据发出操作，请确认是否继续！"));
    confirmWithDate(ret, QDate::currentDate());
    EXPECT_EQ(field(ret, "CDS_main", u"Send"), QStringLiteral("1"));
    EXPECT_EQ(lastCall(session->server(), "UpdateOrderNoticeAmount"),
              QStringLiteral("vw_PurchaseRetList|PurchaseRetNotListMX|PurchaseRetAppListMX|OrderID='CAG019601' and "
                             "send=1 and stop<>1| NoticeID='CNG019602' and send=1 and stop<>1| and "
                             "PurchaseRetAppListMX.djbh='CAG019601' |and PurchaseRetNotListMX.djbh='CNG019602'|6"));
    // Asks for at least one new read of each list and not for an exact number. The check below
    // shows that the notice window is still on its document after the reload.
    EXPECT_GT(listReads("from PurchaseRetNotList where"), noticeReads);
    EXPECT_GT(listReads("from PurchaseRetAppList where"), appReads);
    EXPECT_EQ(field(retNotice, "CDS_main", u"DJBH"), QStringLiteral("CNG019602"));
    EXPECT_EQ(stock("K26050", "01", "M", "CK01").toInt(), before.toInt() - 1);

    session->dialogs().answer(kv::mrYes, s("当前正在进行单据终止操作"));
    session->dialogs().answer(kv::mrOk, s("该单据已发出，操作取消！"));
    kv::Form* form = ret;
    // Makes the window stale as in the acceptance test: its copy says unsent while the server has
    // it as sent. Stop therefore passes its question and is refused from the server's state.
    dataSet(form, "CDS_main")->edit();
    dataSet(form, "CDS_main")->fieldByName(u"Send").setString(QStringLiteral("0"));
    dataSet(form, "CDS_main")->post();
    dataSet(form, "CDS_main")->acceptChanges();
    kv::clickButton(ret, u"Stop");
    EXPECT_EQ(db(QStringLiteral("select Stop from PurchaseRetList where DJBH = 'CRG019601'")), QStringLiteral("0"));
}

// The receipt's line quantities: the difference to the notice before a line is posted, and the
// calculated difference to the quantity actually received.
TEST_F(Receipts, LineQuantitiesFollowTheNoticeAndTheReceivedQuantity)
{
    start();
    kv::Form* receipt = receiptForm();
    moveTo(receipt, kOpen);
    kv::clickButton(receipt, u"btnEdit");
    kv::DataSet* lines = dataSet(receipt, "CDS_delta");
    // SL2 is SL1 - SL, and SL4 is SL - SL3. The rows give 8 - 5 = 3 with SL4 empty because nothing
    // was received, then 10 - 10 = 0 and 10 - 7 = 3, and last 4 - 2 = 2 and 2 - 2 = 0.
    const struct {
        const char* sl1;
        const char* sl;
        const char* sl3;
        const char* sl2;
        const char* sl4;
    } cases[] = {{"8", "5", "", "3", ""}, {"10", "10", "7", "0", "3"}, {"4", "2", "2", "2", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sl1);
        // post() ends the edit of the line, so the next round has to start it again.
        if (lines->state() == kv::DataSetState::Browse)
            lines->edit();
        lines->fieldByName(u"SL1").setString(s(c.sl1));
        lines->fieldByName(u"SL").setString(s(c.sl));
        // An empty text in the table stands for NULL, which is not the same as 0: with an SL3 of 0
        // the difference SL4 would be the whole quantity instead of empty.
        if (*c.sl3)
            lines->fieldByName(u"SL3").setString(s(c.sl3));
        else
            lines->fieldByName(u"SL3").setValue(QVariant());
        lines->post();
        EXPECT_EQ(QString::number(lines->fieldByName(u"SL2").asInteger()), s(c.sl2));
        // SL4 is checked for NULL first, so that "no difference known" (empty) and "no difference"
        // ("0") stay two results.
        EXPECT_EQ(lines->fieldByName(u"SL4").isNull() ? QString() : lines->fieldByName(u"SL4").asString(), s(c.sl4));
    }
    // The document is given up on purpose, so that no unsaved edit is left when the session ends.
    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    kv::clickButton(receipt, u"BtnCancel");
}

// The server took the delete and the stop but refused the recompute: the list follows the server
// and the message names the recompute. The execution refuses while the receipt window is edited.
TEST_F(Receipts, ARefusedRecomputeLeavesTheListAsTheServerHasIt)
{
    start();
    kv::Form* receipt = receiptForm();
    moveTo(receipt, kOpen);
    kv::clickButton(receipt, u"btnEdit");
    kv::Form* dialog = executeNotice(kNotice);
    ASSERT_NE(dialog, nullptr);
    // A line has to be chosen first, or the click would be refused for the missing choice and not
    // for the edited receipt window.
    doubleClickRow(dialog, 0);
    session->dialogs().answer(kv::mrOk, s("当前商品采购入库单正处于编辑状态，操作被取消！"));
    kv::clickButton(dialog, u"RzBitBtn1");
    EXPECT_EQ(openDialogs("NoticeExecute").size(), 1);
    kv::clickButton(dialog, u"RzBitBtn2");
    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    kv::clickButton(receipt, u"BtnCancel");

    // The trigger fires only on an update of SL3 in the notice lines. The delete and the stop of a
    // receipt touch other tables and succeed; just the recompute after them fails. An empty result
    // means that the trigger was created.
    EXPECT_EQ(kvtest::runOnDatabaseFile(session->server(),
                                        QStringLiteral("CREATE TRIGGER refused BEFORE UPDATE OF SL3 ON "
                                                       "PurchaseStoNotListMX BEGIN SELECT RAISE(ABORT, 'busy'); END;")),
              QString());
    auto connection = session->server().connect();
    // The delete uses up CS992002, so the stop needs a receipt of its own. The copy is made before
    // the delete, because its values are selected from that document.
    kvtest::query(*connection, QStringLiteral("insert into PurchaseStoList (DJBH, DJRQ, QDDM, DM1, DM2, Acception, "
                                              "Stop, NoticeID, OrderID) select 'CS992099', DJRQ, QDDM, DM1, DM2, "
                                              "'0', '0', NoticeID, OrderID from PurchaseStoList where DJBH = '%1'")
                                   .arg(kOpen));
    kv::clickButton(receipt, u"btnrefresh");

    moveTo(receipt, kOpen);
    session->dialogs().answer(kv::mrYes, s("当前采购入库单将被删除"));
    // The delete has gone through by the time this message appears, so the checks expect the
    // receipt to be missing in the database and in the window's list alike.
    session->dialogs().answer(kv::mrOk, s("来源单据的执行数量更新失败"));
    kv::clickButton(receipt, u"btnDelete");
    EXPECT_EQ(db(QStringLiteral("select count(*) from PurchaseStoList where DJBH = '%1'").arg(kOpen)),
              QStringLiteral("0"));
    EXPECT_FALSE(dataSet(receipt, "CDS_main")->locate(QStringLiteral("DJBH"), kOpen));

    moveTo(receipt, QStringLiteral("CS992099"));
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据终止操作"));
    session->dialogs().answer(kv::mrOk, s("来源单据的执行数量更新失败"));
    kv::clickButton(receipt, u"Stop");
    EXPECT_EQ(db(QStringLiteral("select Stop from PurchaseStoList where DJBH = 'CS992099'")), QStringLiteral("1"));
    // The stop has taken effect although its recompute failed, so the window has to show "1" and
    // no longer offer the acceptance.
    EXPECT_EQ(field(receipt, "CDS_main", u"Stop"), QStringLiteral("1"));
    EXPECT_FALSE(enabled(receipt, u"confirm"));
}

// A refresh reads lines once, those of the row it ends on, as the server has them now: the document
// shown, or the list's first row once the shown one has left the list's period.
TEST_F(Receipts, ARefreshReadsTheLinesOfTheRowItEndsOnOnce)
{
    start();
    const struct {
        const char* name;
        const char* className;
        const char* number;
        const char* lines;
        const char* header;
    } cases[] = {
        {"PurchaseStoNotList", "TPurchaseStoNotList", "CT992001", "PurchaseStoNotListMX", "PurchaseStoNotList"},
        {"PurchaseOrder", "TPurchaseOrder", "CS992002", "PurchaseStoListMX", "PurchaseStoList"},
        {"StockOrderForm", "TStockOrderForm", "CD992001", "PurchaseOrderMX", "PurchaseOrder"}};
    // Collects the statements that read one line table. The name is looked for with a space on
    // both sides and with one or two spaces before it, as the windows do not write their
    // statements alike.
    const auto lineReads = [this](const char* lines) {
        QStringList reads;
        for (const QString& sql : kvtest::sentFirstArgs(session->server(), QStringLiteral("GetDataFromSrvRdt")))
            if (sql.contains(QStringLiteral(" from %1 ").arg(s(lines)))
                || sql.contains(QStringLiteral(" from  %1 ").arg(s(lines))))
                reads << sql;
        return reads;
    };
    auto connection = session->server().connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kv::Form* form = window(c.name, c.className);
        moveTo(form, s(c.number));
        // Marks the lines on the server after the window has read them. Only lines fetched by the
        // refresh can show "fresh", so the remarks prove a new read.
        kvtest::query(*connection,
                      QStringLiteral("update %1 set REMARK = 'fresh' where DJBH = '%2'").arg(s(c.lines), s(c.number)));
        qsizetype before = lineReads(c.lines).size();
        kv::clickButton(form, u"btnrefresh");
        QStringList reads = lineReads(c.lines).mid(before);
        // Has to be an assertion: first() below needs an entry. More than one would mean that
        // lines were also read for rows the refresh only passed through.
        ASSERT_EQ(reads.size(), 1) << reads.join(u'\n').toStdString();
        EXPECT_TRUE(reads.first().endsWith(QStringLiteral("djbh='%1'").arg(s(c.number))));
        EXPECT_EQ(field(form, "CDS_main", u"DJBH"), s(c.number));
        const QStringList remarks = rowsOf(dataSet(form, "CDS_delta"), QStringLiteral("REMARK"));
        EXPECT_FALSE(remarks.isEmpty());
        // As many "fresh" remarks as lines means that no line is left from the earlier read.
        EXPECT_EQ(remarks.count(QStringLiteral("fresh")), remarks.size());

        // The early date takes the document out of the period the list covers. The refresh cannot
        // end on it again and has to fall back to the first row, which recNo() counts as 0.
        kvtest::query(*connection, QStringLiteral("update %1 set DJRQ = '2000-01-01 00:00:00' where DJBH = '%2'")
                                       .arg(s(c.header), s(c.number)));
        before = lineReads(c.lines).size();
        kv::clickButton(form, u"btnrefresh");
        reads = lineReads(c.lines).mid(before);
        const QString first = field(form, "CDS_main", u"DJBH");
        EXPECT_NE(first, s(c.number));
        ASSERT_EQ(reads.size(), 1) << reads.join(u'\n').toStdString();
        EXPECT_TRUE(reads.first().endsWith(QStringLiteral("djbh='%1'").arg(first)));
        EXPECT_EQ(dataSet(form, "CDS_main")->recNo(), 0);
    }
}

// After an acceptance, a send or a stop the window shows the document as a reload of it would:
// browsing, the same toolbar, page and list, the confirming operator and date in the header.
TEST_F(Receipts, AConfirmedOrStoppedDocumentShowsAsItsReload)
{
    // The receipt window is used twice, with two documents, because an accepted receipt could not
    // be stopped afterwards. In the second case no date is asked for, and in the first no
    // question.
    const struct {
        const char* name;
        const char* className;
        const char* number;
        const char16_t* button;
        const char* question; // answered Yes
        bool dated;           // the date dialog asks for the day
    } cases[] = {{"PurchaseOrder", "TPurchaseOrder", "CS992002", u"confirm", nullptr, true},
                 {"PurchaseOrder", "TPurchaseOrder", "CS992099", u"Stop", "当前正在进行单据终止操作", false},
                 {"PurchaseMove", "TPurchaseMove", "CRG019601", u"confirm", "当前正在进行单据发出操作", true}};
    const auto shown = [](kv::Form* form) {
        auto* pages = form->findChild<QTabWidget*>(QStringLiteral("RzPageControl2"));
        // A snapshot of what the user sees, as texts that compare in one step: the enabled
        // buttons, the current page, whether the list's tab is visible, whether the list is
        // enabled and whether the number can be edited. The confirmer and the date are added
        // below.
        QStringList out{enabledButtons(form->findChild<kv::ToolBar*>(QStringLiteral("ToolBar1"))),
                        pages->currentWidget()->objectName(),
                        QString::number(pages->isTabVisible(pages->indexOf(form->findChild<QWidget*>(s("TabSheet1"))))),
                        QString::number(grid(form, u"DBGridEh1")->isEnabled()),
                        QString::number(kv::widgetByName<kv::DBEdit>(form, u"DBEdit1")->isReadOnly())};
        for (const char16_t* edit : {u"RZ32", u"RZ22"})
            out << kv::widgetByName<kv::DBEdit>(form, edit)->text();
        return out;
    };
    // CS992099 is a copy of the open receipt for the stop case, inserted before the windows load
    // their lists.
    start({QStringLiteral("insert into PurchaseStoList (DJBH, DJRQ, QDDM, DM1, DM2, Acception, Stop, NoticeID, "
                          "OrderID) select 'CS992099', DJRQ, QDDM, DM1, DM2, '0', '0', NoticeID, OrderID from "
                          "PurchaseStoList where DJBH = 'CS992002'")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + std::string(" ") + QString::fromUtf16(c.button).toStdString());
        kv::Form* form = window(c.name, c.className);
        moveTo(form, s(c.number));
        const QStringList before = shown(form);
        // The document's own date is used, since the dialog refuses an earlier one.
        const QDate day = dataSet(form, "CDS_main")->fieldByName(u"DJRQ").asDateTime().date();
        // The handler is registered only where a date dialog comes up, so none is left waiting
        // from the stop.
        if (c.dated)
            session->dialogs().onModal(QStringLiteral("TSelectDateForm"), [day](QWidget* dlg) {
                dlg->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(day);
                kv::clickButton(dlg, u"btnOk");
            });
        if (c.question)
            session->dialogs().answer(kv::mrYes, s(c.question));
        kv::clickButton(form, c.button);
        EXPECT_EQ(dataSet(form, "CDS_main")->state(), kv::DataSetState::Browse);
        const QStringList after = shown(form);
        // Guards the comparison below: if the snapshot did not change with the action, equality
        // with the reload would prove nothing.
        EXPECT_NE(after, before);
        // The refresh reads the document from the server again, and moveTo() returns to it in case
        // the list has ended on another row.
        kv::clickButton(form, u"btnrefresh");
        moveTo(form, s(c.number));
        EXPECT_EQ(after, shown(form));
    }
}

// The return notice's 执行 opens the same dialog in its return mode: the number of the return, and
// the new return in the return window with the notice and its application as its sources.
TEST_F(Receipts, TheReturnNoticeExecutesIntoAReturn)
{
    start();
    kv::Form* retNotice = window("PurchaseRetNotList", "TPurchaseRetNotList");
    moveTo(retNotice, QStringLiteral("CNG019602"));
    ASSERT_TRUE(enabled(retNotice, u"Execute"));
    kv::clickButton(retNotice, u"Execute");
    QCoreApplication::processEvents();
    const QList<kv::Form*> open = openDialogs("NoticeExecute");
    ASSERT_EQ(open.size(), 1);
    kv::Form* dialog = open.first();
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(dialog, u"DBGridEh1")->rowCount(), 2);
    // Built like the receipt's number, here with the key of the returns: CRG01 and the counter
    // padded to five digits, read while the dialog is open.
    const QString number =
        QStringLiteral("CRG01")
        + db(QStringLiteral("select BillCount from BillList where BillID = 'CRG01'")).rightJustified(5, u'0');
    kv::widgetByName<QCheckBox>(dialog, u"cxCheckBox1")->click();
    kv::setEditText(dialog, u"cxComboBox1", s("未执行数"));
    kv::clickButton(dialog, u"RzBitBtn1");
    QCoreApplication::processEvents();
    kv::Form* ret = returnForm();
    EXPECT_EQ(dataSet(ret, "CDS_main")->state(), kv::DataSetState::Insert);
    EXPECT_EQ(field(ret, "CDS_main", u"DJBH"), number);
    EXPECT_EQ(field(ret, "CDS_main", u"NoticeID"), QStringLiteral("CNG019602"));
    EXPECT_EQ(field(ret, "CDS_main", u"OrderID"), QStringLiteral("CAG019601"));
    EXPECT_EQ(field(ret, "CDS_main", u"Send"), QStringLiteral("0"));
    // Both lines of the notice arrive with their open quantities, 2 and 1, and SL1 repeats them as
    // the quantity of the notice.
    EXPECT_EQ(rowsOf(dataSet(ret, "CDS_delta"), QStringLiteral("ProductID|SpProperty1|SpProperty2|SL|SL1")),
              (QStringList{QStringLiteral("K26050|01|M|2|2"), QStringLiteral("K26050|01|S|1|1")}));
    // The session ends with the program: the unsaved return asks first and is given up.
    session->dialogs().answer(kv::mrYes, DiscardEditsQuestion);
}

// The receipt notice's list filters on the loaded list: checked or not, executed by the execution
// count (not the Executed flag) or not, and back to all.
TEST_F(Receipts, TheNoticeListFiltersTheLoadedNotices)
{
    // Sets the flag Executed on a notice whose execution count Spare9 is still empty or 0. The two
    // disagree on this row, so a filter that went by the flag would be caught.
    start({QStringLiteral("update PurchaseStoNotList set Executed = '1' where DJBH = 'CTG0299001'")});
    kv::Form* notice = noticeForm();
    kv::DataSet* list = dataSet(notice, "CDS_main");
    // Sorted, because the order of the list and that of a query need not agree.
    const auto numbers = [list] {
        QStringList all = rowsOf(list, QStringLiteral("DJBH"));
        all.sort();
        return all;
    };
    // Taken before the first filter: this is the whole loaded list, against which the expected
    // results are cut down.
    const QStringList loaded = numbers();
    // The database may hold notices that the list has not loaded, so the query's result is reduced
    // to the loaded ones. A filter works on the list and cannot bring in others.
    const auto loadedWhere = [&](const QString& sql) {
        QStringList all = column(session->server(), sql);
        QStringList shown;
        for (const QString& n : all)
            if (loaded.contains(n))
                shown << n;
        shown.sort();
        return shown;
    };
    // The cases run one after another in the same window, and each expected list follows from its
    // own condition alone. A new filter therefore has to replace the one before it, and "1 = 1"
    // has to bring back the full list.
    const struct {
        const char* row;
        int choice;
        const char* button;
        const char* where;
    } cases[] = {
        {"RzRadioGroup1", 0, "RzBitBtn5", "Checked = '1'"},
        {"RzRadioGroup1", 1, "RzBitBtn5", "coalesce(Checked, '0') <> '1'"},
        {"RzRadioGroup2", 0, "RzBitBtn6", "Spare9 >= 1"},
        {"RzRadioGroup2", 1, "RzBitBtn6", "coalesce(Spare9, 0) = 0"},
        {"RzRadioGroup2", 2, "RzBitBtn6", "1 = 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.choice));
        auto* row = kv::widgetByName<QWidget>(notice, QString::fromLatin1(c.row));
        // The choice is the position of the radio button among the children of its group, so it
        // depends on the order in which the buttons were created.
        row->findChildren<QRadioButton*>().at(c.choice)->click();
        kv::clickButton(notice, QString::fromLatin1(c.button));
        const QStringList expected =
            loadedWhere(QStringLiteral("select DJBH from PurchaseStoNotList where %1").arg(s(c.where)));
        // An empty expectation would also match a filter that hides everything.
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(numbers(), expected);
    }
    // Checks the premise of the test: CTG0299001 is loaded, has the flag set and has no execution
    // counted.
    EXPECT_TRUE(loadedWhere(QStringLiteral("select DJBH from PurchaseStoNotList where Executed = '1' and "
                                           "coalesce(Spare9, 0) = 0"))
                    .contains(QStringLiteral("CTG0299001")));
}

// The receipt and the return name their final state where the base names the check: the header's
// confirmer and date, the search panel's state filter and its conditions; no execution filter.
TEST_F(Receipts, TheReceiptAndTheReturnNameTheirConfirmation)
{
    start();
    // The three state items are the open state, the final state and all. Their positions 0 and 1
    // pair with the conditions in unset and set, and the middle item also serves as the caption of
    // the filter.
    const struct {
        const char* name;
        const char* className;
        const char* user;
        const char* userColumn;
        const char* time;
        const char* timeColumn;
        const char* items;
        const char* unset;
        const char* set;
    } cases[] = {
        {"PurchaseOrder", "TPurchaseOrder", "验收人", "Accepter", "验收日期", "AccTime", "未验收,验收,全部",
         " and IsNull(A.Acception ,'0')='0'", " and A.Acception >= 1"},
        {"PurchaseMove", "TPurchaseMove", "发出人", "Sender", "发出日期", "SendTime", "未发出,发出,全部",
         " and IsNull(A.Send,'0')='0'", " and A.Send=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kv::Form* form = window(c.name, c.className);
        auto* user = kv::widgetByName<kv::DBEdit>(form, u"RZ32");
        auto* time = kv::widgetByName<kv::DBEdit>(form, u"RZ22");
        ASSERT_NE(user, nullptr);
        ASSERT_NE(time, nullptr);
        EXPECT_EQ(captionOf(user), s(c.user));
        EXPECT_EQ(user->dataField(), s(c.userColumn));
        EXPECT_EQ(captionOf(time), s(c.time));
        EXPECT_EQ(time->dataField(), s(c.timeColumn));

        auto* state = kv::widgetByName<QComboBox>(form, u"cxComboBox1");
        QStringList items;
        for (int i = 0; i < state->count(); ++i)
            items << state->itemText(i);
        EXPECT_EQ(items.join(u','), s(c.items));
        // section() takes the second item of the list: "未验收,验收,全部" gives "验收".
        EXPECT_EQ(captionOf(state), s(c.items).section(u',', 1, 1));
        EXPECT_FALSE(kv::widgetByName<QComboBox>(form, u"cxComboBox2")->isVisibleTo(form));

        // The flag column is not in the table of cases; it follows from the confirmer's column,
        // Acception for Accepter and Send for the return.
        const QString flag = s(c.userColumn) == u"Accepter" ? QStringLiteral("Acception") : QStringLiteral("Send");
        kv::clickButton(form, u"btnLocate");
        for (int choice : {0, 1}) {
            SCOPED_TRACE(choice);
            state->setCurrentIndex(choice);
            kv::clickButton(form, u"baseRzBitBtn8");
            // Looks for the last list query and not simply the last statement, as the list's new
            // row can cause further reads.
            const QString sent = lastSent(session->server(), QStringLiteral(" select Distinct"));
            EXPECT_TRUE(sent.contains(s(choice == 0 ? c.unset : c.set))) << sent.toStdString();
            const QStringList flags = rowsOf(dataSet(form, "CDS_main"), flag);
            // Without rows the loop below would check nothing, so both states must find at least
            // one document.
            EXPECT_FALSE(flags.isEmpty());
            for (const QString& f : flags)
                EXPECT_EQ(f == u"1", choice == 1) << f.toStdString();
        }
    }
}

// A new document starts with its own flags at "0"; cancelling a new receipt or return before its
// supplier is chosen still gives back the bare key.
TEST_F(Receipts, NewDocumentsStartTheirFlagsAndCancelGivesBackTheKey)
{
    start();
    // "CS|" is the key CS and an empty number joined by "|". The notice has no key in the table:
    // its cancel must not give anything back.
    const struct {
        const char* name;
        const char* className;
        const char* zero;  // the flags set to "0"
        const char* unset; // the flags left empty
        const char* key;   // given back on cancel, with an empty number
    } cases[] = {
        {"PurchaseStoNotList", "TPurchaseStoNotList", "Checked,Stop", "Executed,NoticeEnd", nullptr},
        {"PurchaseOrder", "TPurchaseOrder", "Acception,Stop", "Checked", "CS|"},
        {"PurchaseMove", "TPurchaseMove", "Send", "Stop,Checked", "CR|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kv::Form* form = window(c.name, c.className);
        kv::clickButton(form, u"btnNew");
        ASSERT_EQ(dataSet(form, "CDS_main")->state(), kv::DataSetState::Insert);
        // "0" and NULL are told apart: the flags in the first list must be written by the new
        // document, those in the second must be left untouched.
        for (const QString& flag : s(c.zero).split(u','))
            EXPECT_EQ(dataSet(form, "CDS_main")->fieldByName(flag).asString().trimmed(), QStringLiteral("0"))
                << flag.toStdString();
        for (const QString& flag : s(c.unset).split(u','))
            EXPECT_TRUE(dataSet(form, "CDS_main")->fieldByName(flag).isNull()) << flag.toStdString();
        // The count is taken just before the cancel, so that mid(given) keeps only the calls made
        // by it. Comparing the whole list also rules out a second one.
        const qsizetype given = calls(session->server(), "GetInNumber").size();
        session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
        kv::clickButton(form, u"BtnCancel");
        EXPECT_FALSE(dataSet(form, "CDS_main")->isEditing());
        const QStringList back = calls(session->server(), "GetInNumber").mid(given);
        EXPECT_EQ(back, c.key ? QStringList{QString::fromLatin1(c.key)} : QStringList{});
    }
}

// A refused line save on the receipt and the return is followed by the save's failure message.
TEST_F(Receipts, RefusedSavesEndInTheSavesFailureMessage)
{
    start();
    // The triggers refuse updates of the line tables only, so the failure arises at the lines. The
    // table is part of the trigger's name, because two of them exist side by side.
    for (const char* table : {"PurchaseStoListMX", "PurchaseRetListMX"})
        EXPECT_EQ(kvtest::runOnDatabaseFile(session->server(),
                                            QStringLiteral("CREATE TRIGGER refused%1 BEFORE UPDATE ON %1 BEGIN "
                                                           "SELECT RAISE(ABORT, 'busy'); END;")
                                                .arg(s(table))),
                  QString());
    const struct {
        const char* name;
        const char* className;
        const char* number;
        const char* lineTable;
    } cases[] = {{"PurchaseOrder", "TPurchaseOrder", "CS992002", "PurchaseStoListMX"},
                 {"PurchaseMove", "TPurchaseMove", "CRG019601", "PurchaseRetListMX"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kv::Form* form = window(c.name, c.className);
        moveTo(form, s(c.number));
        kv::clickButton(form, u"btnEdit");
        kv::DataSet* lines = dataSet(form, "CDS_delta");
        ASSERT_FALSE(lines->isEmpty());
        if (!lines->isEditing())
            lines->edit();
        // The changed remark gives the save a line to update; without a change the trigger might
        // not be reached.
        lines->fieldByName(u"Remark").setString(QStringLiteral("changed"));
        lines->post();
        // Lets messages pass without naming them beforehand. The texts added since shown are
        // compared instead, which checks their order too: first the lines' failure, then that of
        // the whole save.
        session->dialogs().allowMessages(kv::mrOk);
        const qsizetype shown = session->dialogs().texts().size();
        kv::clickButton(form, u"btnSave");
        EXPECT_EQ(session->dialogs().texts().mid(shown),
                  (QStringList{s("明细表保存失败！"), s("单据保存时出现异常！")}));
        // The refused change must not have reached the database.
        EXPECT_EQ(db(QStringLiteral("select count(*) from %1 where DJBH = '%2' and Remark = 'changed'")
                         .arg(s(c.lineTable), s(c.number))),
                  QStringLiteral("0"));
    }
}

// An action that cannot reach the server names its own failure: the receipt's delete, the return's
// edit; a list load failure is logged.
TEST_F(Receipts, UnreachedServerFailuresNameTheAction)
{
    start();
    const struct {
        const char* name;
        const char* className;
        const char* number;
        const char16_t* button;
        const char* message;
    } cases[] = {
        {"PurchaseOrder", "TPurchaseOrder", "CS992002", u"btnDelete", "远程数据连接错误！！"},
        {"PurchaseMove", "TPurchaseMove", "CRG019601", u"btnEdit", "单据保存时出现异常！"},
    };
    // The windows are opened and placed while the server still runs, since they could not load
    // their lists afterwards. The entries of forms and cases share their index, on which both
    // loops below rely.
    QList<kv::Form*> forms;
    for (const auto& c : cases) {
        forms << window(c.name, c.className);
        moveTo(forms.last(), s(c.number));
    }
    session->server().stop();
    for (qsizetype i = 0; i < forms.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        // Only the failure is answered for: the delete must notice the lost connection before it
        // comes to ask its question.
        session->dialogs().answer(kv::mrOk, s(c.message));
        kv::clickButton(forms.at(i), c.button);
        EXPECT_EQ(session->dialogs().lastText(), s(c.message));
        // The button stays enabled, so the user can try again, and the failed edit must not leave
        // the document in edit state.
        EXPECT_TRUE(enabled(forms.at(i), c.button));
        EXPECT_FALSE(dataSet(forms.at(i), "CDS_main")->isEditing());
    }

    // A list that cannot be read again is said so and its error logged.
    const QString log = kv::programFile(u"error.log");
    for (qsizetype i = 0; i < forms.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // The log is removed before each refresh, so a size above 0 comes from this window's
        // failure. QFileInfo gives 0 for a file that does not exist.
        QFile::remove(log);
        session->dialogs().answer(kv::mrOk, s("远程服务器连接错误！"));
        // Two messages follow one refresh. The first is the same for both windows, the second is
        // the window's own.
        session->dialogs().answer(kv::mrOk, i == 0 ? s("远程数据连接错误！") : s("系统数据加载失败！"));
        kv::clickButton(forms.at(i), u"btnrefresh");
        EXPECT_GT(QFileInfo(log).size(), 0);
    }
}

// Enter in a line cell while the document is edited sets the line's amounts from its whole quantity
// and its difference to the notice quantity, with or without a notice.
TEST_F(Receipts, EnterInALineCellRecalculatesTheLine)
{
    // Takes the notice and the notice quantity from the receipt, so that the case without a notice
    // is covered: SL1 is NULL there and counts as 0.
    start({QStringLiteral("update PurchaseStoList set NoticeID = NULL where DJBH = 'CS992002'"),
           QStringLiteral("update PurchaseStoListMX set SL1 = NULL where DJBH = 'CS992002'")});
    const struct {
        const char* name;
        const char* className;
        const char* number;
    } cases[] = {{"PurchaseOrder", "TPurchaseOrder", "CS992002"},
                 {"PurchaseMove", "TPurchaseMove", "CRG019601"},
                 {"PurchaseStoNotList", "TPurchaseStoNotList", "CTG0299001"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kv::Form* form = window(c.name, c.className);
        moveTo(form, s(c.number));
        kv::DataSet* lines = dataSet(form, "CDS_delta");
        ASSERT_FALSE(lines->isEmpty());
        auto* grid = kv::widgetByName<kv::DataGrid>(form, u"cxGrid1DBTableView1");
        // The value before the key press. Enter on a browsed document must leave it as it is.
        const QString browsed = lines->fieldByName(u"SL2").asString();
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        EXPECT_EQ(lines->fieldByName(u"SL2").asString(), browsed); // nothing while the document is browsed

        kv::clickButton(form, u"btnEdit");
        ASSERT_TRUE(dataSet(form, "CDS_main")->isEditing());
        if (!lines->isEditing())
            lines->edit();
        lines->fieldByName(u"SL").setFloat(5);
        // 99 is a wrong difference put in on purpose; whether it survives shows when the line is
        // recalculated.
        lines->fieldByName(u"SL2").setInteger(99);
        lines->post();
        const qint64 sl1 = lines->fieldByName(u"SL1").isNull() ? 0 : lines->fieldByName(u"SL1").asInteger();
        // In PurchaseMove the post alone already replaces the 99 with SL1 - 5; in the other two
        // windows it stays until Enter. The name is compared as a std::string, because comparing
        // two char pointers would compare addresses.
        EXPECT_EQ(lines->fieldByName(u"SL2").asInteger(), c.name == std::string("PurchaseMove") ? sl1 - 5 : 99);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        // After Enter all three windows agree. For the receipt without a notice quantity the
        // result is 0 - 5 = -5.
        EXPECT_EQ(lines->fieldByName(u"SL2").asInteger(), sl1 - 5);
        // The amount is the quantity times the price, rounded to two decimals; a price of 119.7
        // would give 598.50. The expected value is rounded through text in the same way, so the
        // two doubles can be compared.
        EXPECT_DOUBLE_EQ(lines->fieldByName(u"JE").asFloat(),
                         QString::number(5 * lines->fieldByName(u"DJ").asFloat(), 'f', 2).toDouble());
        EXPECT_DOUBLE_EQ(lines->fieldByName(u"BZJE").asFloat(),
                         QString::number(5 * lines->fieldByName(u"BZJ").asFloat(), 'f', 2).toDouble());
        session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
        kv::clickButton(form, u"BtnCancel");
    }
}

} // namespace
