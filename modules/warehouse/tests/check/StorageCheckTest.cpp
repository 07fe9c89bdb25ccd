/*
 * Drives the stock check window against a demo server and, at the end, the toolbar rule shared by
 * the warehouse documents. A test starts a session, goes to a known check or enters a new one, and
 * compares the form's data sets with the texts sent and the rows in the database. Answers to
 * dialogs are queued before the click or key that raises them, because modal boxes run inside it.
 * Lines are compared as sorted text, so cursor and order of entry do not matter. Hooks and
 * redirections are global and have to be put back.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/excel/BiffWriter.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/excel/Workbook.h"
#include "kv/excel/Worksheet.h"
#include "kv/excel/XlsFile.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/report/Report.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/speech/SpeechVoice.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/DatabaseFile.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/MoveWhileWaiting.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/RecordedVoices.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/ToolBarSteps.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/StringGrid.h"
#include "kv/widgets/ToolBar.h"

#include "MatrixSteps.h"
#include "PurchaseBaseUnit.h"

namespace {

using kvtest::FormSteps::column;
using kvtest::FormSteps::dataSet;
using matrixsteps::cells;
using matrixsteps::gridRows;
using matrixsteps::typeCell;

// The literals hold Chinese captions as UTF-8 bytes; fromLatin1 would turn them into other
// characters and no comparison would match.
QString s(const char* text) { return QString::fromUtf8(text); }

QString today() { return QDate::currentDate().toString(Qt::ISODate); }

// The demo company changed by the statements, logged in as the warehouse operator (P008 manages
// K9901, P009 none, P010 lacks the check and the exports).
std::unique_ptr<kvtest::ClientSession> startSession(const QString& user, const QStringList& changes = {})
{
    // The changes are made on a connection of their own while the administrator is logged in. The
    // wanted user logs in after them, so that rights and caches read at login already contain
    // them.
    auto session = std::make_unique<kvtest::ClientSession>(kvtest::FormSteps::adminSession());
    auto connection = session->server().connect();
    for (const QString& sql : changes)
        kvtest::query(*connection, sql);
    session->logInAgain(user, QStringLiteral("1234"));
    return session;
}

// The module is loaded before its form is asked for by name.
kv::Form* openCheck(kvtest::ClientSession& session)
{
    session.loadModule(QStringLiteral("WarehouseModule"));
    return session.openForm(QStringLiteral("TStorageCheck"));
}

// Moves the list's cursor, which also makes the form load the lines of that check. False means
// that the number is not in the list, for instance because it belongs to a warehouse of another
// operator.
bool moveTo(kv::Form* form, const QString& number)
{
    return dataSet(form, "CDS_main")->locate(QStringLiteral("DJBH"), number);
}

// "新增" with the warehouse chosen in its picker (by code).
void chooseWarehouse(kvtest::ClientSession& session, kv::Form* form, const QString& code)
{
    // The code is copied into the handler, which runs when the picker opens inside the click
    // below.
    session.dialogs().onModal(QStringLiteral("TStorageSel"), [code](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("storageID"), code);
    });
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ13")->button()->click();
}

// With an empty warehouse the new check stays without a number, the state that the refusals of
// scanning, pasting and importing need.
void newCheck(kvtest::ClientSession& session, kv::Form* form, const QString& warehouse)
{
    kv::clickButton(form, u"btnNew");
    if (!warehouse.isEmpty())
        chooseWarehouse(session, form, warehouse);
}

// Types the code key by key and ends it with Return, as a hand scanner does. The code is handled
// within the last key, so its effect can be checked right after the call.
void scan(kv::Form* form, const QString& code)
{
    auto* box = kv::widgetByName<QLineEdit>(form, u"edttm");
    QTest::keyClicks(box, code);
    QTest::keyClick(box, Qt::Key_Return);
}

void switchScanOn(kv::Form* form)
{
    auto* pages = kv::widgetByName<QTabWidget>(form, u"RzPageControl2");
    pages->setCurrentWidget(kv::widgetByName(form, u"TabSheet3"));
    // A click runs the handlers that a plain setChecked may not reach. It toggles, so a second
    // call would switch scanning off again.
    kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
}

// The lines as "SPXH|product|colour|size|SL", sorted.
QString lineRows(kv::Form* form)
{
    // Reads by record number through valueAt, so the cursor of the line set stays where it is, and
    // the blanks around the values do not count. A line looks like 1001|W99001|01|S|2.
    QStringList rows;
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    for (int r = 0; r < lines->recordCount(); ++r) {
        const auto v = [&](const char16_t* f) {
            return lines->valueAt(r, lines->fieldByName(f).index()).toString().trimmed();
        };
        rows << QStringList{v(u"SPXH"), v(u"ProductID"), v(u"SpProperty1"), v(u"SpProperty2"), v(u"SL")}.join(u'|');
    }
    // Sorting is by text. As the line numbers here have four digits, that equals their numeric
    // order.
    rows.sort();
    return rows.join(u',');
}

// Builds the same text as lineRows, but from the stored rows, so that form and database can be
// held against one expectation. The cast to INT drops decimals: 1.00 reads as 1.
QString dbLines(kvtest::TestServer& server, const QString& number)
{
    return column(server, QStringLiteral("select CAST(SPXH AS varchar(10)) + '|' + ProductID + '|' + SpProperty1 + '|' "
                                         "+ SpProperty2 + '|' + CAST(CAST(SL AS INT) AS varchar(10)) from "
                                         "StorageInvListMX where DJBH = '%1' order by SPXH")
                              .arg(number))
        .join(u',');
}

using kvtest::RecordedVoices;

// The scanning message box's text, answered with its OK.
QString scanBox(kvtest::ClientSession& session, kv::Form* form, const QString& code)
{
    // Stays empty when no box appears, so a missing refusal fails the comparison of the text.
    QString shown;
    // The handler writes to the local string by reference, which works because the box opens and
    // closes inside the scan below.
    session.dialogs().onModal(QStringLiteral("TDialog"), [&shown](QWidget* dlg) {
        shown = kv::widgetByName<QLabel>(dlg, u"Label1")->text();
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    scan(form, code);
    return shown;
}

} // namespace

// The list holds the checks of the operator's warehouses; the toolbar follows each check's state
// and the edit state; a closed list says so; the rights hide what the operator lacks.
TEST(StorageCheck, TheToolbarFollowsTheStateAndTheRights)
{
    auto session = startSession(QStringLiteral("P008"));
    kv::Form* form = openCheck(*session);
    kv::DataSet* main = dataSet(form, "CDS_main");
    // The expected count is asked of the database with the list's own limits: the operator's
    // warehouse, and checks no older than the BillCount days of the company's settings.
    EXPECT_EQ(main->recordCount(),
              column(session->server(), QStringLiteral("select count(*) from StorageInvList where DM2 = 'K9901' and "
                                                       "DATEDIFF(day, DJRQ, GETDATE()) <= (select BillCount from "
                                                       "Information)"))
                  .value(0)
                  .toInt());
    // The four checks stand for four states: an open one allows the full set, the second can still
    // be stopped but not changed, and the last two leave just adding, printing and refreshing.
    const struct {
        const char* number;
        const char* enabled;
    } states[] = {
        {"SIK990199001", "新增 修改 删除 审核 终止 打印 预览 刷新"},
        {"SIK990199002", "新增 终止 打印 预览 刷新"},
        {"SIK990199003", "新增 打印 预览 刷新"},
        {"SIK990199004", "新增 打印 预览 刷新"}, // taken by a profit and loss sheet
    };
    for (const auto& st : states) {
        SCOPED_TRACE(st.number);
        ASSERT_TRUE(moveTo(form, s(st.number)));
        // Compares the whole list of enabled captions, so a button enabled too many fails as well
        // as one missing.
        EXPECT_EQ(kvtest::enabledCaptions(form), kvtest::captions(st.enabled));
    }
    kv::clickButton(form, u"btnNew");
    // While a check is being entered, save and cancel take the place of new, edit, delete, check
    // and stop.
    EXPECT_EQ(kvtest::enabledCaptions(form), kvtest::captions("保存F2 取消 打印 预览 刷新"));
    EXPECT_TRUE(main->fieldByName(u"DJBH").asString().isEmpty()) << "no number before the warehouse";
    // One expectation for both outcomes: btnexpand must be visible, because the comparison on the
    // right is true for it, and the other two must be hidden.
    for (const char* hidden : {"btnexpand", "Execute", "ToolButton2"})
        EXPECT_EQ(kvtest::FormSteps::visible(form, s(hidden)), s(hidden) == u"btnexpand") << hidden;

    // Cancelling an unsaved check asks first, and without this answer the question would stand
    // open.
    session->dialogs().answer(kv::mrYes, s("当前所有单据"));
    kv::clickButton(form, u"BtnCancel");

    // Ends the first session before the second is built. The form and its data sets go with it, so
    // form and main must not be used below.
    session.reset();
    auto assistant = startSession(QStringLiteral("P010"));
    kv::Form* limited = openCheck(*assistant);
    // The operator without the rights sees no check button and no N1 entry, while saving and N3
    // remain.
    EXPECT_FALSE(kvtest::FormSteps::visible(limited, u"confirm"));
    EXPECT_TRUE(kvtest::FormSteps::visible(limited, u"btnSave"));
    EXPECT_FALSE(limited->findChild<QAction*>(QStringLiteral("N1"))->isVisible());
    EXPECT_TRUE(limited->findChild<QAction*>(QStringLiteral("N3"))->isVisible());
}

// A second move of the list while the first move's lines load (in the wait window's own pass or in
// the call's): the lines on screen are those of the check the cursor stopped on.
TEST(StorageCheck, TheLastMoveWins)
{
    // The two passes place the second move at different moments of the wait, since events can
    // reach the list at either one.
    for (const int pass : {1, 2}) {
        SCOPED_TRACE(pass);
        auto session = startSession(QStringLiteral("P008"));
        kv::Form* form = openCheck(*session);
        // Returns the number of the check on which the list came to rest; an empty one means that
        // no second move took place and the test would prove nothing.
        const QString number = kvtest::moveOnWhileWaiting(pass, *dataSet(form, "CDS_main"));
        ASSERT_FALSE(number.isEmpty());
        const int count = column(session->server(),
                                 QStringLiteral("select count(*) from StorageInvListMX where DJBH = '%1'").arg(number))
                              .value(0)
                              .toInt();
        // Without lines the comparison below would hold for an empty grid too, so the chosen check
        // must have some.
        ASSERT_GT(count, 0);
        // The expected list is the number repeated once per stored line. With three lines a
        // leftover of the first check, a missing line or a doubled one would break it.
        EXPECT_EQ(kvtest::fieldTexts(*dataSet(form, "CDS_delta"), u"DJBH"), QStringList(count, number));
    }
}

// Choosing the warehouse draws "SI" + its code while the check is inserted, never for a saved
// check; saving writes header and lines; the edit keeps the number.
TEST(StorageCheck, TheWarehouseDrawsTheNumberAndTheSaveWritesTheCheck)
{
    auto session = startSession(QStringLiteral("P008"));
    kv::Form* form = openCheck(*session);
    kv::DataSet* main = dataSet(form, "CDS_main");
    // The picker alone is enough to draw the number; nothing has been saved yet.
    newCheck(*session, form, QStringLiteral("K9901"));
    // The number begins with SI followed by the warehouse code, so K9901 gives SIK9901 and a
    // running part drawn by the server.
    const QString number = main->fieldByName(u"DJBH").asString();
    EXPECT_TRUE(number.startsWith(u"SIK9901")) << number.toStdString();
    // The chosen warehouse goes into both warehouse fields of the header, although the check
    // concerns a single one.
    EXPECT_EQ(main->fieldByName(u"DM1").asString(), QStringLiteral("K9901"));
    EXPECT_EQ(main->fieldByName(u"DM2MC").asString(), s("盘点一仓"));
    // Exactly one draw, with the prefix as its argument. A second would use up a number for
    // nothing.
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("GetOutNumber")),
              QStringList{QStringLiteral("SIK9901")});
    switchScanOn(form);
    scan(form, QStringLiteral("W9900101S"));
    kv::clickButton(form, u"btnSave");
    EXPECT_FALSE(main->isEditing());
    // The one scanned piece is the first line of the first product block, hence number 1001 and
    // quantity 1.
    EXPECT_EQ(dbLines(session->server(), number), QStringLiteral("1001|W99001|01|S|1"));
    // The header row as one text: warehouse, maker, the total of the lines and the state, 0 for
    // not yet checked.
    EXPECT_EQ(column(session->server(),
                     QStringLiteral("select DM2 + ' ' + ZDR + ' ' + CAST(CAST(SL AS INT) AS varchar(10)) + ' ' + "
                                    "Checked from StorageInvList where DJBH = '%1'")
                         .arg(number)),
              QStringList{s("K9901 盘点专员 1 0")});

    kv::clickButton(form, u"btnEdit");
    ASSERT_TRUE(main->isEditing());
    // The same warehouse is picked again while a saved check is being edited. The number must stay
    // and no further one may be drawn, or the stored lines would lose their header.
    chooseWarehouse(*session, form, QStringLiteral("K9901"));
    EXPECT_EQ(main->fieldByName(u"DJBH").asString(), number);
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("GetOutNumber")).size(), 1);
}

// Scans on a new check of K9901 (OutPrice2, discount 0.9): the refusals with their texts and voices,
// lines numbered by product blocks, quantities raised, codes matched exactly.
TEST(StorageCheck, ScansAddAndRaiseLinesOfTheWarehousesPrices)
{
    auto session = startSession(QStringLiteral("P008"));
    // Takes the place of the real speech output and has to live through the scans, as the spoken
    // texts are read from it.
    const RecordedVoices voices;
    kv::Form* form = openCheck(*session);
    // No warehouse yet, so the first scan has to be refused before any price is looked up.
    newCheck(*session, form, QString());
    switchScanOn(form);
    EXPECT_EQ(scanBox(*session, form, QStringLiteral("W9900101S")), s("请先选择仓库代号！"));
    chooseWarehouse(*session, form, QStringLiteral("K9901"));

    kv::DataSet* layout = dataSet(form, "BarCode");
    // Copies the records before the set is emptied. The rules come back from this copy below, and
    // the later scans could not be split without them.
    const kv::RecordSet kept = *layout->recordSet();
    layout->emptyDataSet();
    EXPECT_EQ(scanBox(*session, form, QStringLiteral("W9900101S")),
              s("条码解析规则尚未设置，请在软件供应商的指导下进行！"));
    layout->close();
    layout->open(kept);

    // From here on a refusal is spoken as well. The two earlier ones were silent, which is why the
    // recorded text holds a single entry.
    kv::widgetByName<QCheckBox>(form, u"CheckBox2")->setChecked(true);
    EXPECT_EQ(scanBox(*session, form, QStringLiteral("W9900104S")), s("当前条码规格不存在！"));
    EXPECT_EQ(voices.spoken(), s("voice-4:错误"));
    // Empties the record, so that the next comparison sees just the next refusal.
    voices.last->clearSpoken();

    scan(form, QStringLiteral("W9900101S"));
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    // The expected list price is read from the product's OutPrice2, the price kind of this
    // warehouse, so the test does not depend on a fixed amount.
    const double bzj = column(session->server(), QStringLiteral("select OutPrice2 from SpList where ProductID = "
                                                                "'W99001'"))
                           .value(0)
                           .toDouble();
    EXPECT_EQ(lineRows(form), QStringLiteral("1001|W99001|01|S|1"));
    EXPECT_DOUBLE_EQ(lines->fieldByName(u"BZJ").asFloat(), bzj);
    EXPECT_DOUBLE_EQ(lines->fieldByName(u"ZK").asFloat(), 0.9);
    // The line price is the list price times the discount: a list price of 100 would give 90.
    EXPECT_DOUBLE_EQ(lines->fieldByName(u"DJ").asFloat(), bzj * 0.9);
    scan(form, QStringLiteral("W9900101S"));
    scan(form, QStringLiteral("W9900101M"));
    scan(form, QStringLiteral("W9900201M"));
    // A code cut short is a product of its own: it neither raises nor becomes W99001's line.
    scan(form, QStringLiteral("W9900 01M"));
    // A product opens its own block of a thousand in the order of arrival: W99001 has 1001 and
    // 1002, W99002 starts at 2001 and the short code W9900 at 3001.
    EXPECT_EQ(lineRows(form), QStringLiteral("1001|W99001|01|S|2,1002|W99001|01|M|1,2001|W99002|01|M|1,"
                                             "3001|W9900|01|M|1"));
    EXPECT_EQ(scanBox(*session, form, QStringLiteral("W9900901M")), s("当前商品已停用！"));
    EXPECT_EQ(voices.spoken(), s("voice-4:错误"));
    // The stopped product was refused before a line was made, so there are still four.
    EXPECT_EQ(lines->recordCount(), 4);
    // The total on screen follows the scans: 2 + 1 + 1 + 1 = 5.
    EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"DBEdit1")->text(), QStringLiteral("5"));
}

// Checking asks the date in the one-date dialog: a date before DJRQ keeps it open; the server gets
// the check's text; stopping follows; each reached the database and the toolbar.
TEST(StorageCheck, CheckAndStopSendTheirTextsAndReachTheDatabase)
{
    auto session = startSession(QStringLiteral("P008"));
    kv::Form* form = openCheck(*session);
    const QString number = QStringLiteral("SIK990199001");
    ASSERT_TRUE(moveTo(form, number));
    // The check's own date is the lower limit for the checking date, so the dates below are taken
    // from it.
    const QDate djrq = dataSet(form, "CDS_main")->fieldByName(u"DJRQ").asDateTime().date();
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据审核操作"));
    QStringList refusals;
    session->dialogs().onModal(QStringLiteral("TSelectDateForm"), [&](QWidget* dlg) {
        auto* picker = dlg->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"));
        // One day early has to be refused, while the same day is accepted further down: the limit
        // itself is allowed.
        picker->setDate(djrq.addDays(-1));
        // Queued inside the handler, because this box opens on top of the date dialog that is
        // still running.
        session->dialogs().answer(kv::mrOk, s("操作日期不能小于"));
        kv::clickButton(dlg, u"btnOk");
        EXPECT_TRUE(dlg->isVisible()) << "still open";
        refusals << session->dialogs().lastText();
        picker->setDate(djrq);
        kv::clickButton(dlg, u"btnOk");
    });
    kv::clickButton(form, u"confirm");
    // One entry shows that the date dialog appeared once and that its refusal was really reached.
    EXPECT_EQ(refusals.size(), 1);
    const QString name = s("盘点专员");
    // The time written is the date chosen in the dialog and not today's; the name is that of the
    // logged-in operator.
    EXPECT_EQ(kvtest::sentFirstArgs(session->server(), QStringLiteral("UpDateTableSTR")).last(),
              QStringLiteral("Update StorageInvList Set Checked='1', Checker='%1',CheckTime='%2' Where DJBH='%3'")
                  .arg(name, djrq.toString(Qt::ISODate), number));
    EXPECT_EQ(column(session->server(), QStringLiteral("select Checked + Checker from StorageInvList where DJBH = "
                                                       "'SIK990199001'")),
              QStringList{QStringLiteral("1") + name});
    // After checking, the toolbar matches that of a checked check: edit, delete and check are
    // gone, stop remains.
    EXPECT_EQ(kvtest::enabledCaptions(form), kvtest::captions("新增 终止 打印 预览 刷新"));

    session->dialogs().answer(kv::mrYes, s("当前正在进行单据终止操作"));
    kv::clickButton(form, u"Stop");
    // Stopping asks for no date, so its text carries today's.
    EXPECT_EQ(kvtest::sentFirstArgs(session->server(), QStringLiteral("UpDateTableSTR")).last(),
              QStringLiteral("Update StorageInvList Set Stop='1', Stoper='%1',StopTime='%2' Where DJBH='%3'")
                  .arg(name, today(), number));
    EXPECT_EQ(column(session->server(), QStringLiteral("select Stop from StorageInvList where DJBH = 'SIK990199001'")),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(kvtest::enabledCaptions(form), kvtest::captions("新增 打印 预览 刷新"));
    EXPECT_EQ(column(session->server(), QStringLiteral("select count(*) from CKJXCMX where BillTable like "
                                                       "'StorageInv%'")),
              QStringList{QStringLiteral("0")})
        << "a check books nothing";
}

// Printing counts from NULL on the server and in the form; a refused count says so.
TEST(StorageCheck, PrintingCountsAndARefusedCountSaysSo)
{
    QTemporaryDir out;
    // Sends the print to a PDF file in the temporary folder, which has to exist as long as
    // printing goes on.
    kv::report::setPrintRedirection(out.filePath(QStringLiteral("printed.pdf")));
    auto session = startSession(QStringLiteral("P008"));
    kv::Form* form = openCheck(*session);
    const QString number = QStringLiteral("SIK990199002");
    ASSERT_TRUE(moveTo(form, number));
    // Printed twice, because the first and the second print take different paths.
    kv::clickButton(form, u"BtnPrint");
    kv::clickButton(form, u"BtnPrint");
    const QStringList sent = kvtest::sentFirstArgs(session->server(), QStringLiteral("UpDateTableSTR"));
    ASSERT_GE(sent.size(), 2);
    // Adding to NULL gives NULL in SQL, so the first print has to set the count to 1. From the
    // second on spare8+1 works.
    EXPECT_EQ(sent.at(sent.size() - 2),
              QStringLiteral("UPDATE StorageInvList SET spare8=1 where djbh='%1'").arg(number));
    EXPECT_EQ(sent.last(), QStringLiteral("UPDATE StorageInvList SET spare8=spare8+1 where djbh='%1'").arg(number));
    EXPECT_EQ(
        column(session->server(), QStringLiteral("select Spare8 from StorageInvList where DJBH = '%1'").arg(number)),
        QStringList{QStringLiteral("2")});
    // The form's own record is raised along with the stored one. Were it still NULL, the second
    // print would have set 1 again.
    EXPECT_EQ(dataSet(form, "CDS_main")->fieldByName(u"Spare8").asInteger(), 2);

    // Makes the database refuse a change of the print count while other updates go through, so the
    // failure hits just this step.
    kvtest::runOnDatabaseFile(session->server(),
                              QStringLiteral("CREATE TRIGGER NoCount BEFORE UPDATE OF Spare8 ON StorageInvList BEGIN "
                                             "SELECT RAISE(ABORT, 'no count'); END"));
    session->dialogs().answer(kv::mrOk, s("打印出错！"));
    kv::clickButton(form, u"BtnPrint");
    EXPECT_EQ(session->dialogs().lastText(), s("打印出错！"));
    // The count in the form stays at 2, in step with the stored one that the server refused to
    // raise.
    EXPECT_EQ(dataSet(form, "CDS_main")->fieldByName(u"Spare8").asInteger(), 2);
    // The redirection is global and would otherwise catch the prints of later tests, whose folder
    // would be gone.
    kv::report::setPrintRedirection(QString());
}

// The matrix of a product of three colours and four sizes: new cells of a product without lines
// numbered after the largest line, an emptied cell deletes its line, "退出" puts the lines back; the
// stock page as the server answers it, a variant without stock empty.
TEST(StorageCheck, TheMatrixWritesCellsAndItsExitRestoresTheLines)
{
    auto session = startSession(QStringLiteral("P008"));
    kv::Form* form = openCheck(*session);
    ASSERT_TRUE(moveTo(form, QStringLiteral("SIK990199001")));
    kv::clickButton(form, u"btnEdit");
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    ASSERT_TRUE(lines->locate(QStringLiteral("SpProperty2"), QStringLiteral("M")));
    lines->edit();
    // With 2017 as the largest number the next product must open the block after it, 3001.
    // Counting products would give 2001 and land inside the block in use.
    lines->fieldByName(u"SPXH").setInteger(2017);
    lines->post();
    const QString before = lineRows(form);
    // The expectations inside the handler count for nothing if the dialog never opens; this flag
    // is checked afterwards for that.
    bool driven = false;
    session->dialogs().onModal(QStringLiteral("InputProductDelta"), [&](QWidget* dlg) {
        driven = true;
        kv::StringGrid* g = cells(dlg, u"StringGrid1");
        // Three colours make five rows with the heading and the total, and four sizes make six
        // columns with the colour and the total.
        EXPECT_EQ(g->rowCount(), 5);
        EXPECT_EQ(g->columnCount(), 6);
        EXPECT_EQ(gridRows(g).first(), s("|S|M|L|XL|合计")) << "the sizes in their size-group places";
        EXPECT_EQ(g->cell(0, 1), s("01 黑色"));
        EXPECT_EQ(g->cell(0, 3), s("03 红色"));
        // Compared in screen coordinates; a few pixels are allowed for rounding and the window's
        // frame.
        const QPoint centre = form->mapToGlobal(form->rect().center());
        EXPECT_LE((dlg->frameGeometry().center() - centre).manhattanLength(), 4)
            << "the dialog opens centred on its form";
        typeCell(g, "L", 2, QStringLiteral("4"));
        // A negative quantity is accepted and becomes a line of its own, the second of the new
        // block.
        typeCell(g, "XL", 3, QStringLiteral("-2"));
        EXPECT_EQ(lineRows(form), before + QStringLiteral(",3001|W99002|02|L|4,3002|W99002|03|XL|-2"));
        // Emptying the cell removes its line at once. The remaining one keeps number 3002; nothing
        // is renumbered.
        typeCell(g, "L", 2, QString());
        EXPECT_EQ(lineRows(form), before + QStringLiteral(",3002|W99002|03|XL|-2"));
        // Row 1 and size M, the second size, are the places that the message names. A refused
        // entry leaves the lines as they were.
        matrixsteps::refused(*session, g, "M", 1, QStringLiteral("2.5"), s("第1行,第2列,数量必须为整数！"));
        EXPECT_EQ(lineRows(form), before + QStringLiteral(",3002|W99002|03|XL|-2"));
        // Leaves by the exit button after lines were written, so the lines have to return to their
        // state before the dialog opened.
        kv::clickButton(dlg, u"RzBitBtn2");
    });
    // Product in the first box and Return in the second opens the matrix for a product that has no
    // line yet.
    kv::widgetByName<QLineEdit>(form, u"cxButtonEdit1")->setText(QStringLiteral("W99002"));
    matrixsteps::pressEnter(kv::widgetByName<QLineEdit>(form, u"cxButtonEdit2"));
    EXPECT_TRUE(driven);
    EXPECT_EQ(lineRows(form), before);

    // Reset for the second dialog, or the first one's success would hide that the second never
    // opened.
    driven = false;
    session->dialogs().onModal(QStringLiteral("InputProductDelta"), [&](QWidget* dlg) {
        driven = true;
        kv::StringGrid* g = cells(dlg, u"StringGrid1");
        typeCell(g, "S", 1, QString()); // emptied
        // Clearing size S takes away the first line of the check and leaves the one numbered 2017.
        EXPECT_EQ(lineRows(form), QStringLiteral("2017|W99001|01|M|1"));
        kv::clickButton(dlg, u"RzBitBtn3");
        auto* pages = kv::widgetByName<QTabWidget>(dlg, u"PageControl1");
        pages->setCurrentIndex(0);
        // The first 30 characters serve to find the query among the sent ones; then the whole text
        // is compared.
        const QString sql = matrixsteps::stockQuery(QStringLiteral("K9901"), QStringLiteral("W99001"));
        EXPECT_EQ(matrixsteps::lastSent(session->server(), sql.left(30)), sql);
        // The same query is put to the server directly, so the page is measured against the
        // present stock and not against figures written down here. The next line keeps two empty
        // answers from passing as equal.
        const QStringList answer = matrixsteps::answerCells(session->server(), sql);
        EXPECT_FALSE(answer.isEmpty());
        EXPECT_EQ(matrixsteps::figureCells(cells(dlg, u"StringGrid2")), answer);
        EXPECT_EQ(cells(dlg, u"StringGrid2")->cell(4, 1), QString()) << "black XL has no stock";
        kv::clickButton(dlg, u"RzBitBtn2");
    });
    // The second way into the matrix: a double-click on a line opens it for that line's product.
    matrixsteps::doubleClickLine(form, u"cxGrid1DBTableView1", QStringLiteral("W99001"));
    EXPECT_TRUE(driven);
    EXPECT_EQ(lineRows(form), before);
    // The matrix must not leave the lines narrowed to one product, or the grid would hide the
    // others.
    EXPECT_FALSE(lines->filtered());
}

// "扩展格式" writes the warehouse labels as the other warehouse documents do, the ASCII colon first.
TEST(StorageCheck, TheExtendedFormatLabelsTheWarehouses)
{
    auto session = startSession(QStringLiteral("P008"));
    kv::Form* form = openCheck(*session);
    ASSERT_TRUE(moveTo(form, QStringLiteral("SIK990199001")));
    kv::DataSet* header = dataSet(form, "CDS_main");
    QList<kv::excel::Worksheet> sheets;
    // Catches the finished workbook instead of handing it to a spreadsheet program. The former
    // hook is kept and put back right after the trigger, since the hook is shared by the whole
    // process.
    const auto old = kv::excel::ExcelApplication::setHandOverHook(
        [&sheets](kv::excel::ExcelApplication& app) { sheets.append(app.workbook(1).worksheet(1)); });
    form->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    kv::excel::ExcelApplication::setHandOverHook(old);
    ASSERT_EQ(sheets.size(), 1);
    // The two labels differ in their colon, plain in row 4 and full-width in row 5, and take their
    // names from DM1MC and DM2MC.
    EXPECT_EQ(sheets.first().text(4, 1), s("仓库:") + header->fieldByName(u"DM1MC").asString().trimmed());
    EXPECT_EQ(sheets.first().text(5, 1), s("仓库：") + header->fieldByName(u"DM2MC").asString().trimmed());
}

// Without its colour or its size cache the matrix logs the table and is not shown; the lines stay.
TEST(StorageCheck, WithoutItsColourOrSizeCacheTheMatrixIsNotShown)
{
    auto session = startSession(QStringLiteral("P008"));
    kv::Form* form = openCheck(*session);
    ASSERT_TRUE(moveTo(form, QStringLiteral("SIK990199001")));
    kv::clickButton(form, u"btnEdit");
    const QString before = lineRows(form);
    // One cache is missing at a time, and the log must name that one and not the other.
    const struct {
        const char* missing;
        const char* logged;
        const char* notLogged;
    } cases[] = {
        {"guige1", "guige1内存表加载", "guige2内存表加载"},
        {"guige2", "guige2内存表加载", "guige1内存表加载"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        const QString file = kv::programFile(QStringLiteral("CacheData\\%1.dat").arg(s(c.missing)));
        ASSERT_TRUE(QFile::rename(file, file + QStringLiteral(".kept")));
        // Gives the file back at the end of the round, also when a check ends the test early; the
        // next round needs this cache again.
        const auto restore = qScopeGuard([&file] { QFile::rename(file + QStringLiteral(".kept"), file); });
        // The log is started anew, so that an entry of the former round cannot satisfy this one or
        // spoil its negative check.
        QFile::remove(kv::programFile(u"error.log"));
        // No handler is registered for the matrix. The number of dialogs shown before and after
        // tells whether one appeared.
        const qsizetype shown = session->dialogs().shown().size();
        kv::widgetByName<QLineEdit>(form, u"cxButtonEdit1")->setText(QStringLiteral("W99002"));
        matrixsteps::pressEnter(kv::widgetByName<QLineEdit>(form, u"cxButtonEdit2"));
        EXPECT_TRUE(kvtest::FormSteps::errorLog().contains(s(c.logged)));
        EXPECT_FALSE(kvtest::FormSteps::errorLog().contains(s(c.notLogged)));
        EXPECT_EQ(lineRows(form), before);
        EXPECT_EQ(session->dialogs().shown().size(), shown) << "no matrix, no message";
    }
}

// Copy and paste, and the counted-lines file: the paste needs the warehouse, merges by variant and
// numbers new products in new blocks; the same file twice doubles the quantities.
TEST(StorageCheck, PasteAndTheCountedLinesFileMergeByVariant)
{
    auto session = startSession(QStringLiteral("P008"));
    kv::Form* form = openCheck(*session);
    ASSERT_TRUE(moveTo(form, QStringLiteral("SIK990199001")));
    // Removes a copy left by an earlier run, so that the file found below was made by this click.
    QFile::remove(kv::programFile(u"CacheData/KuCunDeltaCopy.Dat"));
    session->dialogs().answer(kv::mrOk, s("明细复制成功！"));
    kv::clickButton(form, u"btnCopy");
    EXPECT_TRUE(QFile::exists(kv::programFile(u"CacheData/KuCunDeltaCopy.Dat")));

    // A new check without a warehouse: the paste needs its price kind and number and refuses until
    // there is one.
    newCheck(*session, form, QString());
    session->dialogs().answer(kv::mrOk, s("请先录入仓库信息！"));
    kv::clickButton(form, u"btnplaster");
    EXPECT_EQ(session->dialogs().lastText(), s("请先录入仓库信息！"));
    chooseWarehouse(*session, form, QStringLiteral("K9901"));
    // The copy holds S with 2 and M with 1. The first paste adds both lines, the second finds the
    // same variants and raises them to 4 and 2 instead of adding two more.
    for (int i = 0; i < 2; ++i) {
        session->dialogs().answer(kv::mrOk, s("数据处理完成！"));
        kv::clickButton(form, u"btnplaster");
    }
    EXPECT_EQ(lineRows(form), QStringLiteral("1001|W99001|01|S|4,1002|W99001|01|M|2"));

    // A copy file that cannot be read says so instead of the success text.
    {
        // The braces close the file before the paste reads it; until then the text might still sit
        // in the buffer.
        QFile broken(kv::programFile(u"CacheData/KuCunDeltaCopy.Dat"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("not a record set");
    }
    session->dialogs().answer(kv::mrOk, s("明细粘贴失败"));
    kv::clickButton(form, u"btnplaster");
    EXPECT_TRUE(session->dialogs().lastText().startsWith(s("明细粘贴失败：")))
        << session->dialogs().lastText().toStdString();
    // The failed paste has changed nothing, neither lines nor quantities.
    EXPECT_EQ(lineRows(form), QStringLiteral("1001|W99001|01|S|4,1002|W99001|01|M|2"));

    // A counted-lines file of two products.
    kv::DataSet counted;
    for (const char* f : {"ProductID", "SpProperty1", "SpProperty2", "Remark"})
        counted.addDataField(s(f), kv::FieldType::String, 20);
    counted.addDataField(QStringLiteral("SL"), kv::FieldType::Float);
    counted.createDataSet();
    // Two variants of a product without lines yet, then one new variant of a product that has
    // some. They cover a new block and the growth of an existing one.
    for (const auto& [p, c, z, q] :
         {std::tuple{"W99002", "01", "S", 3}, std::tuple{"W99002", "02", "M", 1}, std::tuple{"W99001", "03", "L", 2}}) {
        counted.append();
        counted.fieldByName(u"ProductID").setString(s(p));
        counted.fieldByName(u"SpProperty1").setString(s(c));
        counted.fieldByName(u"SpProperty2").setString(s(z));
        counted.fieldByName(u"SL").setFloat(q);
        counted.post();
    }
    const QString file = QDir(session->server().folder()).filePath(QStringLiteral("counted.dat"));
    kv::saveRecordSet(*counted.recordSet(), file);
    // The check already has lines, so the question about them comes before the success text; the
    // file name is asked for in between.
    session->dialogs().answer(kv::mrYes, s("明细表中存在数据"));
    session->dialogs().answer(kv::mrOk, s("数据处理完成！"));
    session->dialogs().answerFile(file);
    kv::clickButton(form, u"btnexpand");
    session->dialogs().answer(kv::mrYes, s("明细表中存在数据"));
    session->dialogs().answer(kv::mrOk, s("数据处理完成！"));
    session->dialogs().answerFile(file);
    kv::clickButton(form, u"btnexpand");
    // W99001 continues its block with 1003 though it came last in the file, and W99002 opens the
    // second block. Two loads double the counts: 3 to 6, 1 to 2 and 2 to 4.
    EXPECT_EQ(lineRows(form), QStringLiteral("1001|W99001|01|S|4,1002|W99001|01|M|2,1003|W99001|03|L|4,"
                                             "2001|W99002|01|S|6,2002|W99002|02|M|2"));
}

// The empty count sheet's headings; the count-sheet import: one line per filled size quantity, a
// row without colour skipped, a quantity under a size the product lacks named in one warning; the
// three refusals.
TEST(StorageCheck, TheCountSheetIsWrittenEmptyAndReadBack)
{
    auto session = startSession(QStringLiteral("P008"));
    kv::Form* form = openCheck(*session);
    QList<kv::excel::Worksheet> handed;
    // Copies the sheet from the hook, as the application object belongs to the export and may be
    // gone when the cells are read.
    const auto oldHook = kv::excel::ExcelApplication::setHandOverHook(
        [&handed](kv::excel::ExcelApplication& app) { handed.append(app.workbook(1).worksheet(1)); });
    form->findChild<QAction*>(QStringLiteral("Excel1"))->trigger();
    kv::excel::ExcelApplication::setHandOverHook(oldHook);
    ASSERT_EQ(handed.size(), 1);
    // The sheet has one column per size position, so its width follows the highest position in the
    // size table.
    const int positions = column(session->server(), QStringLiteral("select max(GGWZ2) from Guige2")).value(0).toInt();
    const QStringList heads = {s("仓库名称"), s("大类名称"), s("商品代码"), s("颜色"), s("单价"), s("尺码")};
    for (int c = 0; c < heads.size(); ++c)
        EXPECT_EQ(handed.at(0).text(1, c + 1), heads.at(c));
    // The sizes begin in column 6. With four positions they fill columns 6 to 9, the total stands
    // in 10 and the amount in 11.
    EXPECT_EQ(handed.at(0).text(1, 6 + positions), s("合计数量"));
    EXPECT_EQ(handed.at(0).text(1, 7 + positions), s("标准金额"));

    QAction* import = form->findChild<QAction*>(QStringLiteral("Excel2"));
    // Triggers the import and expects one message box. The three calls meet the conditions in
    // turn: not editing, lines present, no number.
    const auto refused = [&](const char* text) {
        session->dialogs().answer(kv::mrOk, s(text));
        import->trigger();
        EXPECT_EQ(session->dialogs().lastText(), s(text));
    };
    ASSERT_TRUE(moveTo(form, QStringLiteral("SIK990199001")));
    refused("当前单据不在可编辑状况下，不可用");
    kv::clickButton(form, u"btnEdit");
    refused("当前单据明细存在数据，不能进行数据的加载");
    // Leaves the edit without saving; after that a new check can be begun.
    session->dialogs().answer(kv::mrYes, s("当前所有单据"));
    kv::clickButton(form, u"BtnCancel");
    newCheck(*session, form, QString());
    refused("当前单据的单据编号不存在，不能进行数据的加载");
    chooseWarehouse(*session, form, QStringLiteral("K9901"));

    const QString path = QDir(session->server().folder()).filePath(QStringLiteral("count.xls"));
    // Covers a gap between sizes, a row without colour, a size that the product lacks and a plain
    // row.
    const struct {
        const char* product;
        const char* colour;
        std::vector<int> quantities; // by size position from 1; 0 leaves the cell empty
    } rows[] = {{"W99001", "01", {1, 2, 0, 3}}, {"W99001", "", {9}}, {"W9900", "01", {5, 6}}, {"W99002", "02", {4}}};
    // The writer counts rows and columns from 0, so the product is column 2 and the first size
    // column 5, one less than in the headings checked above.
    kv::excel::saveXlsWorkbook(path, QStringLiteral("Sheet1"), [&rows](kv::excel::BiffWriter& w) {
        const QStringList titles = {s("仓库名称"),       s("大类名称"),       s("商品代码"),       s("颜色"),
                                    s("单价"),           QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                    QStringLiteral("4"), s("合计数量"),       s("标准金额")};
        for (int c = 0; c < titles.size(); ++c)
            w.writeLabelAt(0, c, titles.at(c));
        int r = 1;
        for (const auto& row : rows) {
            w.writeLabelAt(r, 2, s(row.product));
            w.writeLabelAt(r, 3, s(row.colour));
            for (int p = 0; p < int(row.quantities.size()); ++p)
                if (row.quantities.at(p) != 0)
                    w.writeNumberAt(r, 5 + p, row.quantities.at(p));
            // The two figures match no sum of their row. Were the total or the amount read as a
            // quantity, it would show in the lines.
            w.writeNumberAt(r, 9, 99);
            w.writeNumberAt(r, 10, 9999);
            ++r;
        }
    });
    session->dialogs().answerFile(path);
    // The first button reads the file and the second closes the dialog; both are pressed in one
    // visit.
    session->dialogs().onModal(QStringLiteral("TExcelDataImport"), [](QWidget* dlg) {
        kv::clickButton(dlg, u"RzBitBtn1");
        kv::clickButton(dlg, u"RzBitBtn2");
    });
    session->dialogs().answer(kv::mrOk, QStringLiteral("W9900 01 1"));
    const int boxes = int(session->dialogs().texts().size());
    import->trigger();
    // The zero under L makes no line, so XL follows as 1003. The row without colour is skipped. Of
    // W9900 the 5 has no size to go to and just the 6 becomes 2001; W99002 opens block three.
    EXPECT_EQ(lineRows(form), QStringLiteral("1001|W99001|01|S|1,1002|W99001|01|M|2,1003|W99001|01|XL|3,"
                                             "2001|W9900|01|M|6,3001|W99002|02|S|4"));
    // The dialog count rises by one: the import reports its misses together, not one box per cell.
    ASSERT_EQ(session->dialogs().texts().size(), boxes + 1) << "one warning";
    EXPECT_TRUE(session->dialogs().lastText().contains(QStringLiteral("W9900 01 1")));
}

// The base's toolbar rule by caption, on a bare base of each form key: the flags that lock edit and
// delete, check and execute, the stop rule of each key (an unknown key leaves "终止"), send and

// "查找" opens the module's registered search window with the warehouse documents' variant: the
// 审核 group alone, the checks of the operator's warehouses, and the ones chosen handed back.
TEST(StorageCheck, TheSearchWindowFindsTheChecksOfTheOperatorsWarehouses)
{
    auto session = startSession(QStringLiteral("P008"));
    kv::Form* form = openCheck(*session);
    kv::clickButton(form, u"ToolButton3");
    kv::Form* search = nullptr;
    // The search window is not a child of the check form, so it is looked for among the open forms
    // by name, leaving out hidden ones.
    for (kv::Form* f : kv::Form::forms())
        if (f->objectName() == u"BDSearches" && !f->isHidden())
            search = f;
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->findChild<QLineEdit*>(QStringLiteral("cxTextEdit3")), nullptr);
    EXPECT_FALSE(kv::widgetByName<QGroupBox>(search, u"cxRadioGroup1")->isHidden());
    for (const char16_t* hidden : {u"cxRadioGroup3", u"cxRadioGroup4"})
        EXPECT_TRUE(kv::widgetByName<QGroupBox>(search, hidden)->isHidden());

    // Keeps the numbers of K9901 alone, so the comparison holds whatever else the result contains,
    // and reads by record number without moving a cursor.
    const auto numbers = [](kv::DataSet* set) {
        QStringList own;
        for (int r = 0; r < set->recordCount(); ++r) {
            const QString n = set->valueAt(r, set->fieldByName(u"DJBH").index()).toString().trimmed();
            if (n.startsWith(u"SIK9901"))
                own << n;
        }
        return own.join(u',');
    };
    // 未审核 of the 审核 group.
    kv::widgetByName<QGroupBox>(search, u"cxRadioGroup1")->findChildren<QRadioButton*>().at(1)->click();
    kv::clickButton(search, u"RzBitBtn1");
    const QString base = QStringLiteral(" select * from StorageInvList WHERE ( EXISTS(SELECT CKDM FROM UserListMX "
                                        "WHERE ULDM ='P008' AND CKDM=DM2)");
    // The right on the warehouse is part of the query text itself, at its very beginning, so
    // whatever conditions follow cannot reach checks of other warehouses by the way they are
    // ordered.
    EXPECT_TRUE(matrixsteps::lastSent(session->server(), base.left(30)).startsWith(base));
    EXPECT_EQ(numbers(dataSet(search, "CDS_main")), QStringLiteral("SIK990199001,SIK990199003"));

    // Hands the found checks back: the list of the check form now holds this result in place of
    // its own.
    search->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    EXPECT_EQ(numbers(dataSet(form, "CDS_main")), QStringLiteral("SIK990199001,SIK990199003"));
    // The search window is put aside, not closed, and so keeps its result for another look.
    EXPECT_TRUE(search->isMinimized());
}

// The base named as a warehouse form with that form's stop rule.
static kv::DocumentKind warehouseKind(const QString& key)
{
    // Builds the description of a document from its key alone, so the base can be tried without
    // any of the real windows. The caption is the same for the keys.
    kv::DocumentKind kind;
    kind.formName = key;
    kind.caption = QStringLiteral("库存管理业务基类");
    // These three keys allow stopping while no other document has taken them, which DJGL tells.
    // StockAdjust allows it regardless, and other keys leave the button alone.
    const bool unlinked = key == u"StorageCheck" || key == u"StoragePL" || key == u"ProductMove";
    kind.toolbar = warehouse::WarehouseToolbar(unlinked                ? warehouse::WarehouseStop::Unlinked
                                               : key == u"StockAdjust" ? warehouse::WarehouseStop::Always
                                                                       : warehouse::WarehouseStop::None);
    return kind;
}

// acceptance; captions the rule does not know keep their state.
TEST(WarehouseBase, TheToolbarFollowsTheStateFlagsAndTheFormKey)
{
    auto session = startSession(QStringLiteral("P008"));
    const RecordedVoices voices;
    // The order here is the order in which the enabled captions are gathered below, so the
    // expected texts have to keep it.
    const char* const all = "保存F2 新增 修改 取消 删除 验收 执行 终止 完成 检索 查找 打印 预览 刷新 关闭";
    // The flags show one rule at a time: a blank-padded 1 counts as set, DJGL takes away stop for
    // StorageCheck but not for StockAdjust, acceptance needs Send without Acception, and the
    // unknown key keeps stop even with Stop=1.
    const struct {
        const char* key;
        const char* flags; // "Field=1 ...", "_" a blank
        bool editing;
        const char* enabled;
    } cases[] = {
        {"StorageCheck", "", false, "新增 修改 删除 执行 终止 完成 检索 查找 打印 预览 刷新 关闭"},
        {"StorageCheck", "Checked=1", false, "新增 执行 终止 完成 检索 查找 打印 预览 刷新 关闭"},
        {"StorageCheck", "Checked=_1_ DJGL=PL1", false, "新增 执行 完成 检索 查找 打印 预览 刷新 关闭"},
        {"StoragePL", "DJGL=PL1", false, "新增 修改 删除 执行 完成 检索 查找 打印 预览 刷新 关闭"},
        {"ProductMove", "Stop=1", false, "新增 完成 检索 查找 打印 预览 刷新 关闭"},
        {"StockAdjust", "DJGL=PL1 Executed=1", false, "新增 修改 删除 终止 完成 检索 查找 打印 预览 刷新 关闭"},
        {"ProductMove", "Send=1", false, "新增 验收 执行 终止 完成 检索 查找 打印 预览 刷新 关闭"},
        {"ProductMove", "Send=1 Acception=1", false, "新增 执行 终止 完成 检索 查找 打印 预览 刷新 关闭"},
        {"Other", "Stop=1", false, "新增 终止 完成 检索 查找 打印 预览 刷新 关闭"},
        {"StorageCheck", "", true, "保存F2 取消 完成 检索 查找 打印 预览 刷新 关闭"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.flags + (c.editing ? " editing" : ""));
        // A fresh form for each row, because captions the rule does not know keep their state and
        // would carry it over from the row before.
        warehouse::TPurchaseBase form(warehouseKind(s(c.key)), warehouse::TPurchaseBase::Parties::Warehouses);
        kv::DataSet header;
        for (const char* f : {"DJBH", "DJGL", "Checked", "Stop", "Executed", "Acception", "Send"})
            header.addDataField(QString::fromLatin1(f), kv::FieldType::String, 10);
        header.createDataSet();
        header.append();
        header.fieldByName(u"DJBH").setString(QStringLiteral("X1"));
        // Flags are split at blanks, so a blank inside a value is written as an underscore:
        // Checked=_1_ sets Checked to 1 with a blank on either side. An empty text leaves the
        // flags empty.
        for (const QString& pair : s(c.flags).split(u' ', Qt::SkipEmptyParts)) {
            const QStringList kv = pair.split(u'=');
            header.fieldByName(kv[0]).setString(kv.value(1).replace(u'_', u' '));
        }
        header.post();
        // The record is posted first and then reopened, so that this row tests an edit and not the
        // first entry.
        if (c.editing)
            header.edit();
        // The "验收" button and the one "终止" keeps start enabled.
        form.UpdateToolbarState(header, *form.ToolBar1);
        // Gathers captions in the order given above and not in that of the toolbar, which makes
        // the joined text comparable.
        QStringList enabled;
        for (const QString& caption : s(all).split(u' '))
            for (QToolButton* b : form.ToolBar1->findChildren<QToolButton*>())
                if (b->text() == caption && b->isEnabled())
                    enabled << caption;
        EXPECT_EQ(enabled.join(u' '), s(c.enabled));
    }
    {
        warehouse::TPurchaseBase form(warehouseKind(QStringLiteral("StorageCheck")),
                                      warehouse::TPurchaseBase::Parties::Warehouses);
        // A set that was never created is closed, so the rule has no record to read and must
        // report that.
        kv::DataSet closed;
        session->dialogs().answer(kv::mrOk, s("数据读取失败，数据集未打开！"));
        form.UpdateToolbarState(closed, *form.ToolBar1);
        EXPECT_EQ(session->dialogs().lastText(), s("数据读取失败，数据集未打开！"));
        // The save button still has its first state, which shows that the rule stopped before it
        // touched the toolbar.
        EXPECT_TRUE(form.btnSave->isEnabled()) << "unchanged";
    }
}
