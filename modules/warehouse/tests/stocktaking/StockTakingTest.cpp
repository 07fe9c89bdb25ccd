/*
 * Drives the stocktaking sheet, stock adjustment and warehouse move windows through their own
 * buttons and menus, then checks the outcome in the server's tables by SQL. Each test starts its
 * own session, so changes made to the demo data in one test do not reach the next. Dialogs are
 * scripted: an answer or a modal handler has to be queued before the click or trigger that raises
 * the box, in the order the boxes appear. The helpers read two different states: the form's data
 * set, which is the window's loaded copy, and the server, reached by direct queries. A change made
 * by direct SQL therefore needs a refresh before an open window shows it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/excel/DesktopOpen.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/excel/SheetReader.h"
#include "kv/excel/Workbook.h"
#include "kv/excel/Worksheet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/FormMessage.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/DatabaseFile.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/ToolBarSteps.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"

#include "SelectDateFormStorU.h"

namespace {

using kvtest::FormSteps::column;
using kvtest::FormSteps::dataSet;

// Decodes UTF-8, so that the Chinese captions and messages held as plain char pointers in the case
// tables compare exactly with the text of widgets and dialogs.
QString s(const char* text) { return QString::fromUtf8(text); }

// An ISO date counted from the workstation's current day: day(-3) called on the tenth of a month
// gives the seventh. The clock is read at each call.
QString day(int offset = 0) { return QDate::currentDate().addDays(offset).toString(Qt::ISODate); }

// The demo company logged in as a warehouse operator (P015 manages K9931, P016 none, P017 K9932).
std::unique_ptr<kvtest::ClientSession> startSession(const QString& user = QStringLiteral("P015"))
{
    // The session begins as the administrator's and logs in again as the requested user. The
    // module is loaded only after that, so it comes up under the operator whom the test is about.
    auto session = std::make_unique<kvtest::ClientSession>(kvtest::FormSteps::adminSession());
    session->logInAgain(user, QStringLiteral("1234"));
    session->loadModule(QStringLiteral("WarehouseModule"));
    return session;
}

// Changes the database without passing through a form, as another workstation would. An open
// window keeps its old copy of the row. A statement the server refuses surfaces as an exception,
// which the test of the checked adjustment's lines relies on.
void exec(kvtest::ClientSession& session, const QString& sql) { kvtest::query(*session.server().connect(), sql); }

// The first row of the result. A query that finds no row gives an empty string, not a failure, so
// callers that need a row have to test for that.
QString one(kvtest::ClientSession& session, const QString& sql) { return column(session.server(), sql).value(0); }

// Makes the numbered document the form's current record, which is the one its buttons and field()
// then work on. The result is false when the loaded list does not hold the number, even if the
// server does.
bool moveTo(kv::Form* form, const QString& number)
{
    return dataSet(form, "CDS_main")->locate(QStringLiteral("DJBH"), number);
}

// Reads the current record of the window's own data set, not the server. Comparing it with one()
// shows whether both sides agree after a refused operation.
QString field(kv::Form* form, const char16_t* name) { return dataSet(form, "CDS_main")->fieldByName(name).asString(); }

void pickWarehouse(kvtest::ClientSession& session, kv::Form* form, const char16_t* edit, const QString& code)
{
    // The handler is registered before the click, because the click opens the picker modally and
    // comes back only once the picker has been closed.
    session.dialogs().onModal(QStringLiteral("TStorageSel"), [code](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("storageID"), code);
    });
    kv::widgetByName<kv::ButtonEdit>(form, edit)->button()->click();
}

// "新增" of a sheet of the warehouse.
QString newSheet(kvtest::ClientSession& session, kv::Form* sheet, const QString& warehouse)
{
    // The warehouse picker needs the record opened by the new button. The number is read last,
    // from the record that is then current.
    kv::clickButton(sheet, u"btnNew");
    pickWarehouse(session, sheet, u"RZ13", warehouse);
    return field(sheet, u"DJBH");
}

// "生成全部货品盈亏表" confirmed, the judge's memo read and answered with its button.
QString createAll(kvtest::ClientSession& session, kv::Form* sheet, const char16_t* judgeButton)
{
    // Filled by reference from inside the judge's handler. That is sound because trigger() runs
    // both dialogs to their end before this function returns. In these tests RzBitBtn1 continues
    // the creation and RzBitBtn2 abandons it.
    QString memo;
    session.dialogs().answer(kv::mrYes, s("当前正在进行盈亏表创建，请确认是否继续"));
    session.dialogs().onModal(QStringLiteral("ProfitLossABillJudge"), [&memo, judgeButton](QWidget* dlg) {
        memo = dlg->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
        kv::clickButton(dlg, judgeButton);
    });
    sheet->findChild<QAction*>(QStringLiteral("N5"))->trigger();
    return memo;
}

// The lines of a sheet on the server: product colour size SL SL1 SL2 SL3 JE BZJ BZJE.
QStringList sheetLines(kvtest::ClientSession& session, const QString& number)
{
    // The casts turn the decimals into whole numbers, so that a line compares as plain text.
    // Several selected columns come back as one string joined by colons, and the ordering makes
    // the list comparable with kChainLines.
    return column(session.server(),
                  QStringLiteral("select ProductID, SpProperty1, SpProperty2, CAST(SL AS INT), CAST(SL1 AS INT), "
                                 "CAST(SL2 AS INT), CAST(SL3 AS INT), CAST(JE AS INT), CAST(BZJ AS INT), "
                                 "CAST(BZJE AS INT) from StoragePALListMX where DJBH = '%1' order by ProductID, "
                                 "SpProperty1, SpProperty2")
                      .arg(number));
}

// Book(W, D) of one variant as the client reads it.
int book(kvtest::ClientSession& session, const char* warehouse, const char* product, const char* colour,
         const char* size, const QString& at = day())
{
    // Sums the signed quantities of the journal up to and including the given day. A variant
    // without any entry yields 0 through IsNull. The default day is evaluated anew for each call,
    // so it is the current one.
    return one(session, QStringLiteral("select CAST(IsNull(SUM(sl),0) AS INT) from vw_ckjxcmx where ckdm = '%1' and "
                                       "ProductID = '%2' and SpProperty1 = '%3' and SpProperty2 = '%4' and djrq <= "
                                       "'%5'")
                            .arg(s(warehouse), s(product), s(colour), s(size), at))
        .toInt();
}

// The expected lines, in the order sheetLines returns them. In the second one 6 were counted
// against a book of 5, so the difference is 1, the amount 6 x 300 = 1800 and the difference's
// amount 300. In W99302:01:S nothing was counted or booked, and the 2 in transit give 2 x 200 =
// 400. The loops below split a line at its colons: parts 0 to 2 name the variant, part 3 is the
// count and part 4 the book.
const QStringList kChainLines = {
    // counted, book, difference, in transit; amounts at OutPrice1 (300 and 200)
    QStringLiteral("W99301:01:M:8:8:0:0:2400:0:0"),    QStringLiteral("W99301:01:S:6:5:1:0:1800:300:0"),
    QStringLiteral("W99301:02:S:2:0:2:0:600:600:0"),   QStringLiteral("W99302:01:S:0:0:0:2:0:0:400"),
    QStringLiteral("W99302:02:L:1:3:-2:0:200:-400:0"),
};

// A sheet of K9931 for today with its lines, saved.
QString chainSheet(kvtest::ClientSession& session, kv::Form* sheet)
{
    // No save button is pressed here, since the creation itself saves the sheet. The number is
    // returned even when that save is refused, which the cancellation test uses.
    const QString number = newSheet(session, sheet, QStringLiteral("K9931"));
    createAll(session, sheet, u"RzBitBtn1");
    return number;
}

} // namespace

// The chain: the open-bill check lists the unaccepted receipt (not the stopped, empty or later
// ones); cancelling it collects nothing; continuing writes the lines from the checks, the journal
// and the goods in transit, and collects the checks; a second sheet finds none to collect.
TEST(StoragePL, TheSheetCollectsTheChecksAndTheServerWritesItsLines)
{
    // Runs one sheet twice through the creation, first abandoned and then continued, so that the
    // two outcomes can be compared on the same data.
    auto session = startSession();
    kv::Form* sheet = session->openForm(QStringLiteral("TStoragePL"));
    const QString number = newSheet(*session, sheet, QStringLiteral("K9931"));
    EXPECT_TRUE(number.startsWith(u"SP")) << number.toStdString();
    // One entry per logged call, its arguments joined by a bar. The single entry shows that the
    // new sheet asked for exactly one number, with the prefix the number starts with.
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("GetOutNumber")),
              QStringList{QStringLiteral("SP")});

    // The abandoned run comes first, because a continued one would collect the checks and leave
    // nothing to show that abandoning collects none.
    const QString memo = createAll(*session, sheet, u"RzBitBtn2");
    EXPECT_TRUE(memo.startsWith(s("系统正字检查单据流程完整性。。。"))) << memo.toStdString();
    EXPECT_TRUE(memo.contains(s("采购入库单未验收单据：\n") + QString(19, u' ') + QStringLiteral("CS993001\n")))
        << memo.toStdString();
    // Checked on the same memo that was just seen to list CS993001, so these absences cannot come
    // from an empty text.
    for (const char* notOpen : {"CS993002", "CS993003", "CS993004"})
        EXPECT_FALSE(memo.contains(s(notOpen))) << notOpen;
    EXPECT_TRUE(memo.endsWith(s("系统检查单据流程完整性结束。。。")));
    // IsNull folds an unset link and an empty one together: either means that the check belongs to
    // no sheet. Both rows are expected to be equal, so their order does not matter.
    EXPECT_EQ(column(session->server(), QStringLiteral("select IsNull(DJGL,'') from StorageInvList where DJBH in "
                                                       "('SIK993199301','SIK993199302')")),
              (QStringList{QString(), QString()}));
    EXPECT_TRUE(kvtest::joinedCalls(session->server(), QStringLiteral("StoragePLCreate")).isEmpty());

    createAll(*session, sheet, u"RzBitBtn1");
    // The whole call log again: one call, made by the continued run. The abandoned run before it
    // would show up here as a second entry.
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("StoragePLCreate")),
              QStringList{number + QLatin1Char('|') + day() + QStringLiteral("|K9931|4/ALL")});
    // Collecting a check means writing the sheet's number into its DJGL. That link is what keeps
    // the second sheet below from using the same checks.
    EXPECT_EQ(column(session->server(), QStringLiteral("select DJGL from StorageInvList where DJBH in "
                                                       "('SIK993199301','SIK993199302')")),
              (QStringList{number, number}));
    EXPECT_EQ(sheetLines(*session, number), kChainLines);
    // The book column is the journal's.
    for (const QString& line : kChainLines) {
        const QStringList f = line.split(u':');
        // Compared with the book part, not the count, since no adjustment has been booked yet:
        // W99302:02:L still has 3 in the journal although 1 was counted.
        EXPECT_EQ(
            book(*session, "K9931", f[0].toUtf8().constData(), f[1].toUtf8().constData(), f[2].toUtf8().constData()),
            f[4].toInt())
            << line.toStdString();
    }
    EXPECT_FALSE(dataSet(sheet, "CDS_main")->isEditing()) << "saved";
    // The header's total is the sum of the counted quantities: 8 + 6 + 2 + 0 + 1 = 17.
    EXPECT_EQ(
        one(*session, QStringLiteral("select CAST(SL AS INT) + 0 from StoragePALList where DJBH = '%1'").arg(number)),
        QStringLiteral("17"));
    EXPECT_EQ(dataSet(sheet, "CDS_delta")->recordCount(), 5);

    // A second sheet for the same warehouse and day. Both checks now carry the first sheet's
    // number, so the creation ends with a message and no judge dialog is scripted.
    newSheet(*session, sheet, QStringLiteral("K9931"));
    session->dialogs().answer(kv::mrYes, s("当前正在进行盈亏表创建")).answer(kv::mrOk, s("没有可用盘点单！"));
    sheet->findChild<QAction*>(QStringLiteral("N5"))->trigger();
    // Dated back by one day, the sheet meets a different refusal, that of a check not yet audited,
    // this time through the counted-products item.
    dataSet(sheet, "CDS_main")->fieldByName(u"DJRQ").setDateTime(QDateTime(QDate::currentDate().addDays(-1), {}));
    session->dialogs().answer(kv::mrYes, s("当前正在进行盈亏表创建")).answer(kv::mrOk, s("盘点单未审核！"));
    sheet->findChild<QAction*>(QStringLiteral("N6"))->trigger();
    // Still only the first sheet's call, so both refusals came before anything was asked of the
    // server's creation.
    EXPECT_EQ(kvtest::joinedCalls(session->server(), QStringLiteral("StoragePLCreate")).size(), 1);
}

// The check makes the adjustment of the differences, unless the month is closed or the server refuses
// it (the sheet stays unchecked); the adjustment's check books the count; deleting it unchecks the
// sheet and the open sheet window shows it.
TEST(StoragePL, TheCheckMakesTheAdjustmentWhoseCheckBooksTheCount)
{
    // Takes one sheet through a closed month, a refusing server and a successful check in turn.
    // Each obstacle is removed before the next step, because it would otherwise stop that step
    // too.
    auto session = startSession();
    kv::Form* sheet = session->openForm(QStringLiteral("TStoragePL"));
    const QString number = chainSheet(*session, sheet);

    // The sheet carries today's date, so closing the current year and month is enough to put it in
    // a closed period.
    const QDate today = QDate::currentDate();
    exec(*session, QStringLiteral("INSERT INTO AccountMonthEnd (Year, Month, IsAccountMonEnd) VALUES (%1, %2, '1')")
                       .arg(today.year())
                       .arg(today.month()));
    // Only the refusal is queued: the month is tested before the operator is asked to confirm.
    session->dialogs().answer(kv::mrOk, s("单据日期不在当前会计月历之内,不能进行审核（库存调整）！！"));
    kv::clickButton(sheet, u"confirm");
    exec(*session, QStringLiteral("DELETE FROM AccountMonthEnd WHERE Year = %1 AND Month = %2")
                       .arg(today.year())
                       .arg(today.month()));

    // The trigger aborts the insertion of an adjustment's header. The check thus passes the
    // client's own tests and fails on the server, the case in which a half-done check could be
    // left behind.
    kvtest::runOnDatabaseFile(session->server(), QStringLiteral("CREATE TRIGGER refuseAdjust BEFORE INSERT ON "
                                                                "StorageAdjList BEGIN SELECT RAISE(ABORT, 'no'); END"));
    // Three boxes in a fixed order: the question, the failure of the check, then the connection
    // error.
    session->dialogs()
        .answer(kv::mrYes, s("当前正在进行单据审核操作"))
        .answer(kv::mrOk, s("可能由于系统繁忙，审核失败，请重新审核"))
        .answer(kv::mrOk, s("远程数据连接错误！"));
    kv::clickButton(sheet, u"confirm");
    // Both sides are looked at: the server's row here and the window's copy below. A window that
    // kept its mark after the refusal would show a checked sheet without an adjustment.
    EXPECT_EQ(
        one(*session, QStringLiteral("select IsNull(Checked,'0') from StoragePALList where DJBH = '%1'").arg(number)),
        QStringLiteral("0"));
    EXPECT_EQ(field(sheet, u"Checked").trimmed(), QStringLiteral("0"));
    kvtest::runOnDatabaseFile(session->server(), QStringLiteral("DROP TRIGGER refuseAdjust"));

    session->dialogs().answer(kv::mrYes, s("当前正在进行单据审核操作"));
    kv::clickButton(sheet, u"confirm");
    // The newest call is taken, whatever the refused attempt left in the log. Its arguments
    // include the sheet's number, the date, the operator's name and the warehouse.
    EXPECT_EQ(
        kvtest::joinedCalls(session->server(), QStringLiteral("CreateAdjustData")).last(),
        QStringList({number, day(), QStringLiteral("01"), s("盈亏专员"), QStringLiteral("K9931"), QStringLiteral("4")})
            .join(u'|'));
    EXPECT_EQ(field(sheet, u"Checked"), QStringLiteral("1"));
    const QString adjustment =
        one(*session, QStringLiteral("select DJBH from StorageAdjList where DJGL = '%1'").arg(number));
    // The steps that follow address the adjustment by this number, so an empty result ends the
    // test here.
    ASSERT_FALSE(adjustment.isEmpty());
    // The adjustment arrives unchecked. Checking the sheet by itself does not move the stock,
    // which is done by the adjustment's own check further down.
    EXPECT_EQ(one(*session, QStringLiteral("select IsNull(Checked,'0') + ':' + DM2 from StorageAdjList where DJBH = "
                                           "'%1'")
                                .arg(adjustment)),
              QStringLiteral("0:K9931"));
    // Lines without a difference are left out: of the differences 0, 1, 2, 0 and -2, three remain.
    // The sign is kept, so the surplus adds to the stock and the shortage takes from it.
    EXPECT_EQ(column(session->server(), QStringLiteral("select ProductID, SpProperty1, SpProperty2, CAST(SL AS INT) "
                                                       "from StorageAdjListMX where DJBH = '%1' order by MXBH")
                                            .arg(adjustment)),
              (QStringList{QStringLiteral("W99301:01:S:1"), QStringLiteral("W99301:02:S:2"),
                           QStringLiteral("W99302:02:L:-2")}));

    // The sheet-made adjustment: checked at its own date without a dialog, saved with the document.
    kv::Form* adjust = session->openForm(QStringLiteral("TStockAdjust"));
    ASSERT_TRUE(moveTo(adjust, adjustment));
    // Only the question is scripted. The date dialog that the move windows raise gets no handler
    // here, since this adjustment takes its own date.
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据验收操作"));
    kv::clickButton(adjust, u"confirm");
    EXPECT_EQ(one(*session, QStringLiteral("select Checked + ' ' + CONVERT(varchar(10), CheckTime, 120) from "
                                           "StorageAdjList where DJBH = '%1'")
                                .arg(adjustment)),
              QStringLiteral("1 ") + day());
    // The same lines as in the first test, but now the book has to equal the count: 5 + 1 = 6 for
    // W99301:01:S and 3 - 2 = 1 for W99302:02:L.
    for (const QString& line : kChainLines) {
        const QStringList f = line.split(u':');
        EXPECT_EQ(
            book(*session, "K9931", f[0].toUtf8().constData(), f[1].toUtf8().constData(), f[2].toUtf8().constData()),
            f[3].toInt())
            << line.toStdString();
    }
    // Sent straight to the server, so it is the database that protects the lines and not a
    // disabled button.
    EXPECT_ANY_THROW(exec(*session, QStringLiteral("DELETE FROM StorageAdjListMX WHERE DJBH = '%1'").arg(adjustment)))
        << "a checked adjustment keeps its lines";

    // A second, unchecked adjustment of the sheet: deleting it unchecks the sheet.
    exec(*session, QStringLiteral("UPDATE StoragePALList SET Checked = '1' WHERE DJBH = '%1'").arg(number));
    // Tied to the sheet through DJGL, the same link the created adjustment has. That link is how
    // the deletion below finds the sheet to uncheck.
    exec(*session, QStringLiteral("INSERT INTO StorageAdjList (DJBH, DJRQ, DJGL, QDDM, DM2, Checked, Stop, ZDR) VALUES "
                                  "('SA993777', '%1', '%2', '01', 'K9931', '0', '0', 'x')")
                       .arg(day(), number));
    // The row was inserted behind the window's back, so the list has to be loaded again before the
    // document can be found in it.
    kv::clickButton(adjust, u"btnrefresh");
    ASSERT_TRUE(moveTo(adjust, QStringLiteral("SA993777")));
    session->dialogs().answer(kv::mrYes, s("当前单据将被删除"));
    kv::clickButton(adjust, u"btnDelete");
    // The substitutes tell an empty value from an unset one: the checker is expected as an empty
    // string, while the check time is expected to be NULL.
    EXPECT_EQ(one(*session, QStringLiteral("select IsNull(Checked,'-') + '|' + IsNull(Checker,'-') + '|' + "
                                           "IsNull(CONVERT(varchar(10), CheckTime, 120),'NULL') from StoragePALList "
                                           "where DJBH = '%1'")
                                .arg(number)),
              QStringLiteral("0||NULL"));
    // The sheet window learns of the change through a message in the event queue. Without
    // delivering it here, the window would still show the sheet as checked.
    QCoreApplication::sendPostedEvents(); // the posted window message
    QCoreApplication::processEvents();
    ASSERT_TRUE(moveTo(sheet, number));
    EXPECT_EQ(field(sheet, u"Checked").trimmed(), QStringLiteral("0")) << "the open sheet was refreshed";
}

// Stopping the sheet gives the checks back and stops its adjustments, whose booking is then reversed
// at the stop date; a refused release leaves the sheet unstopped.
TEST(StoragePL, TheStopReleasesTheChecksAndReversesTheAdjustment)
{
    // The stop is tried twice, first with a server that refuses to release the checks and then
    // without the obstacle, so that the first attempt must leave the sheet fit for the second.
    auto session = startSession();
    kv::Form* sheet = session->openForm(QStringLiteral("TStoragePL"));
    const QString number = chainSheet(*session, sheet);
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据审核操作"));
    kv::clickButton(sheet, u"confirm");
    const QString adjustment =
        one(*session, QStringLiteral("select DJBH from StorageAdjList where DJGL = '%1'").arg(number));
    // Marks the adjustment as checked by SQL in place of the adjustment window. Setting the mark
    // is enough to have it booked, as the next assertion shows.
    exec(*session,
         QStringLiteral("UPDATE StorageAdjList SET Checked = '1', CheckTime = DJRQ WHERE DJBH = '%1'").arg(adjustment));
    // 5 in the book plus the surplus of 1. Without this booking the reversal at the end would have
    // nothing to reverse and would prove nothing, so the test stops here if it is absent.
    ASSERT_EQ(book(*session, "K9931", "W99301", "01", "S"), 6);

    // Fires only when an update writes DJGL, the column through which a check is released. The
    // refusal therefore hits that step and not the other updates of the table.
    kvtest::runOnDatabaseFile(session->server(),
                              QStringLiteral("CREATE TRIGGER refuseRelease BEFORE UPDATE OF DJGL ON StorageInvList "
                                             "BEGIN SELECT RAISE(ABORT, 'no'); END"));
    session->dialogs()
        .answer(kv::mrYes, s("当前正在进行单据终止操作"))
        .answer(kv::mrOk, s("可能由于系统繁忙"))
        .answer(kv::mrOk, s("远程数据连接错误！"));
    kv::clickButton(sheet, u"Stop");
    // The sheet has to remain unstopped on the server and, in the next assertion, in the window as
    // well: a stopped sheet that still held its checks would keep them from any other sheet.
    EXPECT_EQ(
        one(*session, QStringLiteral("select IsNull(Stop,'0') from StoragePALList where DJBH = '%1'").arg(number)),
        QStringLiteral("0"));
    EXPECT_NE(field(sheet, u"Stop").trimmed(), QStringLiteral("1"));
    kvtest::runOnDatabaseFile(session->server(), QStringLiteral("DROP TRIGGER refuseRelease"));

    session->dialogs().answer(kv::mrYes, s("当前正在进行单据终止操作"));
    kv::clickButton(sheet, u"Stop");
    EXPECT_EQ(field(sheet, u"Stop"), QStringLiteral("1"));
    // Only the link is cleared. The checks remain checked and unstopped, so another sheet can
    // collect them.
    EXPECT_EQ(column(session->server(), QStringLiteral("select IsNull(DJGL,'') + '|' + checked + '|' + stop + '|' + "
                                                       "Notice from StorageInvList where DJBH in "
                                                       "('SIK993199301','SIK993199302')")),
              (QStringList{QStringLiteral("|1|0|0"), QStringLiteral("|1|0|0")}));
    EXPECT_EQ(one(*session, QStringLiteral("select stop from StorageAdjList where DJBH = '%1'").arg(adjustment)),
              QStringLiteral("1"));
    // The reversal takes the surplus out again: 6 - 1 = 5, the book before the adjustment.
    EXPECT_EQ(book(*session, "K9931", "W99301", "01", "S"), 5) << "reversed at the stop date";
}

// The three creations differ in their products: every one held or counted, the counted ones, or
// those of the counted ones' classes (no class being a class of its own). Deleting the sheet gives
// the checks back for the next one.
TEST(StoragePL, EachCreationCoversItsProducts)
{
    // Prepares products that tell the three creations apart: held but not counted, and inside or
    // outside the class of a counted one.
    auto session = startSession();
    // W99301 is counted, so its class 91 brings in W99002, which is not. W99001 goes to class 92,
    // which no counted product has.
    exec(*session, QStringLiteral("UPDATE SpList SET SpProperty1 = '91' WHERE ProductID IN ('W99301', 'W99002')"));
    exec(*session, QStringLiteral("UPDATE SpList SET SpProperty1 = '92' WHERE ProductID = 'W99001'"));
    // Puts stock of the two uncounted products into the warehouse three days ago, so that they
    // count as held on the sheet's date.
    exec(*session, QStringLiteral("INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, Checked, Stop, ZDR) VALUES "
                                  "('SA993779', '%1', '01', 'K9931', '0', '0', 'x')")
                       .arg(day(-3)));
    exec(*session,
         QStringLiteral("INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, "
                        "SL) VALUES ('SA993779', 1, 1001, 'W99002', '01', 'M', 3), ('SA993779', 2, 2001, "
                        "'W99001', '01', 'S', 4)"));
    // The header and its lines are in place before the mark is set, because setting it is what
    // books them. CheckTime takes the document's date, which puts the booking three days back.
    exec(*session, QStringLiteral("UPDATE StorageAdjList SET Checked = '1', CheckTime = DJRQ WHERE DJBH = 'SA993779'"));
    kv::Form* sheet = session->openForm(QStringLiteral("TStoragePL"));
    // N5 takes all four products, N6 the two counted ones. N7 adds W99002 through class 91 and
    // leaves out W99001.
    const struct {
        const char* item;
        const char* products;
    } modes[] = {
        {"N5", "W99001 W99002 W99301 W99302"},
        {"N6", "W99301 W99302"},
        {"N7", "W99002 W99301 W99302"},
    };
    // All turns use the same window and the same two checks, so each turn has to delete its sheet
    // for the next one to find the checks free.
    for (const auto& m : modes) {
        SCOPED_TRACE(m.item);
        const QString number = newSheet(*session, sheet, QStringLiteral("K9931"));
        session->dialogs().answer(kv::mrYes, s("当前正在进行盈亏表创建"));
        // The open-bill judge is scripted for the full creation only; the other two go on after
        // the question.
        if (qstrcmp(m.item, "N5") == 0)
            session->dialogs().answerModal(QStringLiteral("ProfitLossABillJudge"), kv::mrOk);
        sheet->findChild<QAction*>(s(m.item))->trigger();
        // Distinct products in a fixed order, since a product has a line for each of its variants.
        EXPECT_EQ(column(session->server(), QStringLiteral("select distinct ProductID from StoragePALListMX where DJBH "
                                                           "= '%1' order by ProductID")
                                                .arg(number))
                      .join(u' '),
                  s(m.products));
        session->dialogs().answer(kv::mrYes, s("当前单据将被删除"));
        kv::clickButton(sheet, u"btnDelete");
        EXPECT_EQ(one(*session, QStringLiteral("select count(*) from StoragePALList where DJBH = '%1'").arg(number)),
                  QStringLiteral("0"));
        // The deletion has to clear both links. A check that kept the deleted number would be
        // missing from the next turn's sheet.
        EXPECT_EQ(column(session->server(), QStringLiteral("select IsNull(DJGL,'') from StorageInvList where DJBH in "
                                                           "('SIK993199301','SIK993199302')")),
                  (QStringList{QString(), QString()}));
    }
}

// A new sheet whose save is refused stays new with its lines; cancelling it deletes the server's
// lines and releases the checks before the number goes back.
TEST(StoragePL, ACancelledNewSheetLeavesNothingOnTheServer)
{
    // Brings about the state in which the server already holds the lines but not the sheet they
    // belong to, then cancels from there.
    auto session = startSession();
    kv::Form* sheet = session->openForm(QStringLiteral("TStoragePL"));
    // Refuses only the sheet's header. The server's creation writes the lines into another table
    // and is not touched by it.
    kvtest::runOnDatabaseFile(session->server(), QStringLiteral("CREATE TRIGGER refuseSheet BEFORE INSERT ON "
                                                                "StoragePALList BEGIN SELECT RAISE(ABORT, 'no'); END"));
    // Lets any message box be answered with OK, because the failed save raises boxes beyond the
    // ones createAll queues. The expected text is looked up among all the shown ones afterwards.
    session->dialogs().allowMessages(kv::mrOk);
    const QString number = chainSheet(*session, sheet);
    EXPECT_TRUE(session->dialogs().texts().contains(s("单据数据保存失败！")));
    EXPECT_EQ(dataSet(sheet, "CDS_delta")->recordCount(), 5) << "the lines stay";
    // The lines are on the server under a number that has no header, which is why the cancellation
    // has to delete them explicitly.
    EXPECT_EQ(one(*session, QStringLiteral("select count(*) from StoragePALListMX where DJBH = '%1'").arg(number)),
              QStringLiteral("5"));
    // The refusal is lifted before cancelling, so that what follows tests the clean-up alone.
    kvtest::runOnDatabaseFile(session->server(), QStringLiteral("DROP TRIGGER refuseSheet"));

    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    kv::clickButton(sheet, u"BtnCancel");
    EXPECT_EQ(one(*session, QStringLiteral("select count(*) from StoragePALListMX where DJBH = '%1'").arg(number)),
              QStringLiteral("0"));
    EXPECT_EQ(column(session->server(), QStringLiteral("select IsNull(DJGL,'') from StorageInvList where DJBH in "
                                                       "('SIK993199301','SIK993199302')")),
              (QStringList{QString(), QString()}));
    // The order of calls is read from the log, since the tables show only the end state. A number
    // given back too early could be drawn by another operator while lines and checks still carried
    // it.
    const QList<kvtest::LoggedCall> calls = kvtest::withoutLogins(kvtest::loggedCalls(session->server()));
    int release = -1;
    int giveBack = -1;
    for (int i = 0; i < calls.size(); ++i) {
        if (calls[i].method == u"UpDateTableSTR" && calls[i].args.value(0).contains(u"Delete StoragePALListMX"))
            release = i;
        if (calls[i].method == u"GetInNumber")
            giveBack = i;
    }
    // Needed beside the comparison that follows: with no release logged, release would stay -1 and
    // any logged return of the number would satisfy that comparison.
    EXPECT_GE(release, 0);
    EXPECT_GT(giveBack, release) << "the number goes back after the release";

    // The number drawn again inherits nothing.
    const QString again = newSheet(*session, sheet, QStringLiteral("K9931"));
    // The number that went back is the next one drawn, so lines or links left under it would turn
    // up in this new sheet.
    EXPECT_EQ(again, number);
    EXPECT_TRUE(dataSet(sheet, "CDS_delta")->isEmpty());
}

// The check-date dialog as one table: each refusal keeps it open with its text, the next day passes.
TEST(SelectDateFormStor, RefusesEarlyClosedAndProfitAndLossDates)
{
    auto session = startSession();
    const QDate plDate = QDate::currentDate().addDays(-20); // SP993001 of K9932
    // The cases step around two borders: one day before the limit is refused, the profit-and-loss
    // date itself is refused although it lies after the limit, and the day after it passes. The
    // last case has its limit before the chosen day and is refused for its month.
    const struct {
        QDate limit;
        QDate chosen;
        const char* refusal; // empty: accepted
        kv::ModalResult button;
    } cases[] = {
        {plDate.addDays(-5), plDate.addDays(-6), "审核日期不能小于单据日期,操作终止！", kv::mrYes},
        {plDate.addDays(-5), plDate, "当前单据在盈亏日期之内，不能继续操作！！", kv::mrOk},
        {plDate.addDays(-5), plDate.addDays(1), "", kv::mrOk},
        {QDate(2026, 1, 1), QDate(2026, 1, 20), "当前日期不在当前会计月历之内,不能继续操作！！", kv::mrOk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toString(Qt::ISODate).toStdString());
        // A new dialog for each case, so that no date or limit carries over from the one before.
        warehouse::TSelectDateFormStor dialog;
        dialog.LimitStorage = QStringLiteral("K9932");
        dialog.LimitDate = QDateTime(c.limit, {});
        // Goes into the wording of the first refusal, which names the date that was undercut. The
        // move's acceptance gets the same sentence with its send date in that place.
        dialog.LimitDateName = s("单据日期");
        dialog.DateTimePicker1->setDate(c.chosen);
        // Set by the handler while the dialog is open and read after showModal() returns. Both
        // variables live outside the handler for that reason.
        bool openAfterRefusal = false;
        QString shown;
        session->dialogs().onModal(QStringLiteral("SelectDateFormStor"), [&](QWidget* dlg) {
            if (*c.refusal) {
                // The refusal is a box on top of the open dialog, so its answer has to be queued
                // before the OK button is pressed.
                session->dialogs().answer(c.button, s(c.refusal));
                kv::clickButton(dlg, u"btnOk");
                // Pending events are run first, so that a dialog that was about to close would no
                // longer count as visible.
                QCoreApplication::processEvents();
                openAfterRefusal = dlg->isVisible();
                shown = session->dialogs().lastText();
                // A refused dialog stays open, and showModal() would not return without this. It
                // is also why a refused case ends with mrCancel.
                kv::clickButton(dlg, u"btnCancel");
            } else {
                kv::clickButton(dlg, u"btnOk");
            }
        });
        const kv::ModalResult result = dialog.showModal();
        if (*c.refusal) {
            EXPECT_EQ(shown, s(c.refusal));
            EXPECT_TRUE(openAfterRefusal);
            EXPECT_EQ(result, kv::mrCancel);
        } else {
            // An accepted date closes the dialog by its OK button alone, without any message
            // queued.
            EXPECT_EQ(result, kv::mrOk);
        }
    }
}

// Hand-made adjustments and moves stopped meanwhile book nothing; a move's stop whose save is refused
// sets its state fields back.
TEST(StockAdjust, DocumentsStoppedMeanwhileAreNotBooked)
{
    // In each of the first three steps the document is stopped after the window has loaded it, so
    // the window offers an action that only the server's current state can rule out.
    auto session = startSession(QStringLiteral("P016"));
    exec(*session, QStringLiteral("INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, Checked, Stop, ZDR) VALUES "
                                  "('SA993778', '%1', '01', 'K9932', '0', '0', 'x')")
                       .arg(day()));
    kv::Form* adjust = session->openForm(QStringLiteral("TStockAdjust"));
    ASSERT_TRUE(moveTo(adjust, QStringLiteral("SA993778")));
    exec(*session, QStringLiteral("UPDATE StorageAdjList SET Stop = '1' WHERE DJBH = 'SA993778'"));
    // The question still appears, since the loaded copy looks unstopped. The refusal follows once
    // the operator has agreed.
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据验收操作")).answer(kv::mrOk, s("该单据已终止，操作取消！"));
    kv::clickButton(adjust, u"confirm");
    EXPECT_EQ(one(*session, QStringLiteral("select IsNull(Checked,'0') from StorageAdjList where DJBH = 'SA993778'")),
              QStringLiteral("0"));

    kv::Form* move = session->openForm(QStringLiteral("TProductMove"));
    ASSERT_TRUE(moveTo(move, QStringLiteral("YC993001")));
    exec(*session, QStringLiteral("UPDATE MoveStorageList SET Stop = '1' WHERE DJBH = 'YC993001'"));
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据发出操作")).answer(kv::mrOk, s("该单据已终止，操作取消！"));
    kv::clickButton(move, u"confirm");
    ASSERT_TRUE(moveTo(move, QStringLiteral("YC993002")));
    exec(*session, QStringLiteral("UPDATE MoveStorageList SET Stop = '1' WHERE DJBH = 'YC993002'"));
    // The acceptance raises just the refusal: neither a question nor the date dialog comes before
    // it.
    session->dialogs().answer(kv::mrOk, s("该单据已终止，操作取消！"));
    kv::clickButton(move, u"Execute");
    // Two flags side by side, sent and accepted. The first move stays unsent, and the second, sent
    // beforehand, stays unaccepted.
    EXPECT_EQ(column(session->server(), QStringLiteral("select IsNull(Send,'0') + IsNull(Acception,'0') from "
                                                       "MoveStorageList where DJBH in ('YC993001','YC993002') order by "
                                                       "DJBH")),
              (QStringList{QStringLiteral("00"), QStringLiteral("10")}));

    // The stop of a move travels with its save: refused in a closed month, the fields go back.
    exec(*session, QStringLiteral("UPDATE MoveStorageList SET Stop = '0' WHERE DJBH = 'YC993002'"));
    // Loads the lifted stop, so that the window again treats the move as a running one and the
    // stop button gets as far as saving.
    kv::clickButton(move, u"btnrefresh");
    ASSERT_TRUE(moveTo(move, QStringLiteral("YC993002")));
    const QDate today = QDate::currentDate();
    exec(*session, QStringLiteral("INSERT INTO AccountMonthEnd (Year, Month, IsAccountMonEnd) VALUES (%1, %2, '1')")
                       .arg(today.year())
                       .arg(today.month()));
    // The question and the month's refusal are expected by their text; whatever message follows
    // the failed save is simply answered with OK.
    session->dialogs()
        .answer(kv::mrYes, s("当前正在进行单据终止操作"))
        .answer(kv::mrOk, s("单据日期不在当前会计月历之内,不能保存！！"))
        .allowMessages(kv::mrOk);
    kv::clickButton(move, u"Stop");
    // Compared against 1 only, since the field may go back to an empty value as well as to 0. The
    // name of the one who stopped it has to go back too.
    EXPECT_NE(field(move, u"Stop").trimmed(), QStringLiteral("1"));
    EXPECT_TRUE(field(move, u"Stoper").trimmed().isEmpty());
    EXPECT_EQ(one(*session, QStringLiteral("select IsNull(Stop,'0') from MoveStorageList where DJBH = 'YC993002'")),
              QStringLiteral("0"));
}

// A move: its warehouses are required; the send sends its text on the chosen date and takes the
// goods out of DM1, in transit to DM2 until accepted (not before the send date); stopping the
// accepted move reverses both; an operator of DM1 alone finds it in the list, not the query panel.
TEST(ProductMove, SendAcceptAndStopMoveTheStock)
{
    // Follows one piece of W99301 from K9932 to K9933 and back, reading the journal of both
    // warehouses after each step.
    auto session = startSession(QStringLiteral("P016"));
    kv::Form* move = session->openForm(QStringLiteral("TProductMove"));
    kv::clickButton(move, u"btnNew");
    // The giving warehouse is asked for first. Filling it in then brings the question for the
    // receiving one, so each save shows exactly one refusal.
    session->dialogs().answer(kv::mrOk, s("请选择移出仓！"));
    kv::clickButton(move, u"btnSave");
    dataSet(move, "CDS_main")->fieldByName(u"DM1").setString(QStringLiteral("K9932"));
    session->dialogs().answer(kv::mrOk, s("请选择移入仓！"));
    kv::clickButton(move, u"btnSave");
    // The unfinished move is dropped, which leaves the window in browse state for the existing
    // document.
    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    kv::clickButton(move, u"BtnCancel");

    ASSERT_TRUE(moveTo(move, QStringLiteral("YC993001")));
    // Yesterday, so that there is an earlier day to be refused and a later one to be accepted when
    // the goods are taken in.
    const QDate sent = QDate::currentDate().addDays(-1);
    session->dialogs().answer(kv::mrYes, s("当前正在进行单据发出操作"));
    session->dialogs().onModal(QStringLiteral("SelectDateFormStor"), [sent](QWidget* dlg) {
        dlg->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(sent);
        kv::clickButton(dlg, u"btnOk");
    });
    kv::clickButton(move, u"confirm");
    // The exact text matters: it carries the date picked in the dialog, not today's, and the
    // operator's name.
    EXPECT_EQ(kvtest::lastSentText(session->server(), QStringLiteral("UpDateTableSTR"),
                                   QStringLiteral("Update MoveStorageList")),
              s("Update MoveStorageList Set send='1', sender='盈亏主管',sendTime='%1' Where DJBH='YC993001'")
                  .arg(sent.toString(Qt::ISODate)));
    // 10 - 1 - 2 - 1 = 6 are left, the last 1 being the move just sent.
    EXPECT_EQ(book(*session, "K9932", "W99301", "01", "M"), 10 - 1 - 2 - 1)
        << "out of DM1 (SA993001, YC993002, YC993003 before)";
    // The journal holds the departure as a negative quantity, so the sign is turned to give the 1
    // piece that left.
    EXPECT_EQ(one(*session, QStringLiteral("select CAST(-SUM(sl) AS INT) from vw_ckjxcmx where ckdm = 'K9932' and djbh "
                                           "= 'YC993001'")),
              QStringLiteral("1"));

    // Accepting asks nothing, and not before the send date.
    QString refusal;
    // Both attempts happen in one opening of the dialog: a date before the sending is refused and
    // leaves it open, then today's date closes it. The text of the refusal is kept for the check
    // outside.
    session->dialogs().onModal(QStringLiteral("SelectDateFormStor"), [&](QWidget* dlg) {
        auto* picker = dlg->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"));
        picker->setDate(sent.addDays(-1));
        session->dialogs().answer(kv::mrYes, s("审核日期不能小于发出日期,操作终止！"));
        kv::clickButton(dlg, u"btnOk");
        refusal = session->dialogs().lastText();
        picker->setDate(QDate::currentDate());
        kv::clickButton(dlg, u"btnOk");
    });
    kv::clickButton(move, u"Execute");
    EXPECT_EQ(refusal, s("审核日期不能小于发出日期,操作终止！"));
    EXPECT_EQ(book(*session, "K9933", "W99301", "01", "M"), 2) << "YC993003 and now YC993001";

    session->dialogs().answer(kv::mrYes, s("当前正在进行单据终止操作"));
    kv::clickButton(move, u"Stop");
    EXPECT_EQ(one(*session, QStringLiteral("select Stop from MoveStorageList where DJBH = 'YC993001'")),
              QStringLiteral("1"));
    // Both warehouses return to their state before the send: the receiving one from 2 to 1, the
    // giving one from 6 to 7.
    EXPECT_EQ(book(*session, "K9933", "W99301", "01", "M"), 1);
    EXPECT_EQ(book(*session, "K9932", "W99301", "01", "M"), 10 - 1 - 2);

    // The first session is ended before the next one starts, so the two are not open side by side.
    session.reset();
    auto giving = startSession(QStringLiteral("P017"));
    kv::Form* listed = giving->openForm(QStringLiteral("TProductMove"));
    EXPECT_TRUE(moveTo(listed, QStringLiteral("YC993002"))) << "in the list of the giving warehouse's operator";
    // The find button of the query panel replaces the list by the panel's own result. The same
    // document that was just located is therefore no longer in it.
    kv::clickButton(listed, u"baseRzBitBtn8");
    EXPECT_FALSE(moveTo(listed, QStringLiteral("YC993002"))) << "the query panel tests the receiving warehouse";
}

// The rights hide what the operator lacks on each of the three forms; the move's list filters narrow
// the loaded list by its flags.
TEST(ProductMove, RightsAndListFilters)
{
    // Opens the three windows for an operator with fewer rights, then goes on with the move window
    // to test its filters.
    auto session = startSession(QStringLiteral("P018"));
    // The names of the hidden buttons are separated by blanks and split in the loop.
    const struct {
        const char* form;
        const char* hidden;
    } forms[] = {{"TStoragePL", "confirm Stop RzBitBtn6"}, {"TStockAdjust", "confirm Stop"}, {"TProductMove", "Stop"}};
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form);
        kv::Form* form = session->openForm(s(f.form));
        for (const QString& name : s(f.hidden).split(u' '))
            EXPECT_FALSE(kvtest::FormSteps::visible(form, QStringView(name))) << name.toStdString();
        // The counterpart of the hidden ones: a form with all its buttons missing would satisfy
        // the checks above but not these.
        EXPECT_TRUE(kvtest::FormSteps::visible(form, u"btnSave"));
        EXPECT_TRUE(kvtest::FormSteps::visible(form, u"btnNew"));
    }
    kv::Form* move = nullptr;
    // The window is already open from the loop, so it is looked up among the open ones. Its object
    // name lacks the leading T of the name it is opened by.
    for (kv::Form* child : session->mdiChildren())
        if (child->objectName() == u"ProductMove")
            move = child;
    ASSERT_NE(move, nullptr);
    kv::DataSet* list = dataSet(move, "CDS_main");
    // Reads the rows by index and leaves the current record alone. Other documents are skipped by
    // their prefix, and sorting frees the comparison from the order of the list.
    const auto numbers = [list] {
        QStringList found;
        for (int r = 0; r < list->recordCount(); ++r) {
            const QString n = list->valueAt(r, list->fieldByName(u"DJBH").index()).toString().trimmed();
            if (n.startsWith(u"YC993"))
                found << n;
        }
        found.sort();
        return found.join(u' ');
    };
    auto* sendFilter = move->findChild<QToolButton*>(QStringLiteral("RzBitBtn6"));
    const QList<QRadioButton*> sends = sendFilter->parentWidget()->findChildren<QRadioButton*>();
    // The buttons are addressed by position below, so a panel with another number of them ends the
    // test here.
    ASSERT_EQ(sends.size(), 3);
    sends[1]->setChecked(true); // "未发出"
    sendFilter->click();
    // Two unsent here and three sent in the next step make up the five of the last one.
    EXPECT_EQ(numbers(), QStringLiteral("YC993001 YC993004"));
    sends[0]->setChecked(true); // "发出"
    sendFilter->click();
    EXPECT_EQ(numbers(), QStringLiteral("YC993002 YC993003 YC993005"));
    // The third choice has to bring back what the filter before it took away, so a filter may hide
    // records but not drop them from the loaded list.
    sends[2]->setChecked(true);
    sendFilter->click();
    EXPECT_EQ(numbers(), QStringLiteral("YC993001 YC993002 YC993003 YC993004 YC993005"));
}

// The move's three list filters ("发出", "验收", "打印") stand one under the other above the document
// list, which keeps the whole width of its column.
TEST(ProductMove, TheListFiltersStandAboveTheList)
{
    // Compares the places on the form of widgets that have different parents.
    auto session = startSession(QStringLiteral("P016"));
    kv::Form* move = session->openForm(QStringLiteral("TProductMove"));
    // The layout has to be carried out first, or the sizes and positions read below would not be
    // the ones the operator sees.
    QCoreApplication::processEvents();
    // Positions are relative to a widget's parent, so they are mapped to the form to be
    // comparable.
    const auto area = [move](QWidget* w) { return QRect(w->mapTo(move, QPoint(0, 0)), w->size()); };
    const QRect list = area(kv::widgetByName<QWidget>(move, u"DBGridEh1"));
    // Starts at -1, so that a first panel right at the top edge passes.
    int above = -1;
    for (const char16_t* name : {u"RzBitBtn6", u"RzBitBtn5", u"RzBitBtn7"}) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        const QRect panel = area(kv::widgetByName<QWidget>(move, name)->parentWidget());
        // QRect::bottom() is the last row inside the rectangle: a panel at 0 with height 30 ends
        // at 29, and one starting at 30 directly below it still passes.
        EXPECT_GT(panel.top(), above);
        EXPECT_LT(panel.bottom(), list.top());
        EXPECT_GE(list.width(), panel.width());
        above = panel.bottom();
    }
}

// The query panel of the sheet and of the adjustment also finds documents by their linked number;
// the move's has no such box.
TEST(WarehouseQueryPanel, FindsByTheLinkedNumber)
{
    // One sheet gets a linked number by SQL first, so that the search has something to find.
    auto session = startSession(QStringLiteral("P016"));
    exec(*session, QStringLiteral("UPDATE StoragePALList SET DJGL = 'SI993LINK' WHERE DJBH = 'SP993002'"));
    // Blanks around the number are ignored, an unknown number lists nothing, and an empty box does
    // not narrow the list. The expected numbers stand in the order of the list, which is compared
    // too.
    const struct {
        const char* form;
        const char* linked;
        const char* found; // the numbers of the demo's documents listed, in order
    } cases[] = {
        {"TStockAdjust", "SP993001", "SA993001"}, {"TStockAdjust", " SP993001 ", "SA993001"},
        {"TStockAdjust", "SP993999", ""},         {"TStockAdjust", "", "SA993002 SA993001 SA993902 SA993901"},
        {"TStoragePL", "SI993LINK", "SP993002"},  {"TStoragePL", "", "SP993001 SP993002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.linked);
        // Opened and closed within each turn, so that a search does not start from the text or
        // result of the one before.
        kv::Form* form = session->openForm(s(c.form));
        auto* linked = form->findChild<QLineEdit*>(QStringLiteral("RzEdit1"));
        ASSERT_NE(linked, nullptr);
        linked->setText(s(c.linked));
        kv::clickButton(form, u"baseRzBitBtn8");
        kv::DataSet* list = dataSet(form, "CDS_main");
        QStringList found;
        for (int r = 0; r < list->recordCount(); ++r) {
            const QString n = list->valueAt(r, list->fieldByName(u"DJBH").index()).toString().trimmed();
            // Only the documents with the demo's prefixes are compared; anything else in the list
            // is passed over.
            if (n.startsWith(u"SA993") || n.startsWith(u"SP993"))
                found << n;
        }
        EXPECT_EQ(found.join(u' '), s(c.found));
        form->close();
    }
    kv::Form* move = session->openForm(QStringLiteral("TProductMove"));
    EXPECT_EQ(move->findChild<QLineEdit*>(QStringLiteral("RzEdit1")), nullptr);
}

// The panel's dates are read as the workstation reads them; a text that is no date fails the find
// with the connection error box and leaves the list as it was.
TEST(WarehouseQueryPanel, TypedDatesAreReadOrFailTheFind)
{
    auto session = startSession(QStringLiteral("P016"));
    kv::Form* form = session->openForm(QStringLiteral("TStockAdjust"));
    // Hyphen, slash and dot are all read as separators, with or without leading zeros. An empty
    // box sets no limit on its side. The month 13 is refused like a word, with the typed text
    // quoted.
    const struct {
        const char* start;
        const char* end;
        const char* found; // the demo's documents listed; empty with error: the find fails
        const char* error;
    } cases[] = {
        {"", "", "SA993002 SA993001 SA993902 SA993901", ""},
        {"2999-1-1", "", "", ""},
        {"1990/1/1", "2999.12.31", "SA993002 SA993001 SA993902 SA993901", ""},
        {"", "1990-1-1", "", ""},
        {"abc", "", "", "'abc' is not a valid date"},
        {"", "2026-13-40", "", "'2026-13-40' is not a valid date"},
    };
    kv::DataSet* list = dataSet(form, "CDS_main");
    const auto listed = [list] {
        QStringList found;
        for (int r = 0; r < list->recordCount(); ++r) {
            const QString n = list->valueAt(r, list->fieldByName(u"DJBH").index()).toString().trimmed();
            if (n.startsWith(u"SA993"))
                found << n;
        }
        return found.join(u' ');
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start + std::string(" ") + c.end);
        // The start and the end date are typed into two boxes, handled alike by going over pairs
        // of name and text.
        for (const auto& [name, text] :
             {std::pair{u"BasecxButtonEdit3", c.start}, std::pair{u"BasecxButtonEdit4", c.end}}) {
            auto* edit = kv::widgetByName<QLineEdit>(form, name);
            // The window stays open across the cases, so the last text is removed before typing.
            // An empty text types nothing and leaves the box empty.
            edit->clear();
            QTest::keyClicks(edit, s(text));
        }
        // Taken after typing and before the find, for the failing cases, which must leave the list
        // unchanged.
        const QString before = listed();
        // The expected box is the connection error's caption followed directly by the message for
        // the bad text.
        if (*c.error != 0)
            session->dialogs().answer(kv::mrOk, s("远程数据连接错误！") + s(c.error));
        kv::clickButton(form, u"baseRzBitBtn8");
        EXPECT_EQ(listed(), *c.error != 0 ? before : s(c.found));
    }
}

// "扩展格式" labels the two warehouses before their names, DM1's first; the adjustment, whose header
// has no sender, exports as well.
TEST(WarehouseDocuments, TheExtendedFormatLabelsBothWarehouses)
{
    // Looks at the workbook as it is handed over, without a spreadsheet program being opened.
    auto session = startSession(QStringLiteral("P016"));
    // The labels are compared to the character: the first ends in an ASCII colon, the second in a
    // full-width one.
    const struct {
        const char* form;
        const char* number;
        const char* first;
        const char* second;
    } cases[] = {
        {"TProductMove", "YC993001", "移出仓:", "移入仓："},
        {"TStockAdjust", "SA993001", "仓库:", "仓库："},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        kv::Form* form = session->openForm(s(c.form));
        ASSERT_TRUE(moveTo(form, s(c.number)));
        QList<kv::excel::Worksheet> sheets;
        // The hook receives the finished workbook in place of the usual hand-over and keeps its
        // first sheet.
        const auto old = kv::excel::ExcelApplication::setHandOverHook(
            [&sheets](kv::excel::ExcelApplication& app) { sheets.append(app.workbook(1).worksheet(1)); });
        form->findChild<QAction*>(QStringLiteral("N2"))->trigger();
        // Put back before the assertions, since the hook refers to a local list and a failing
        // assertion leaves the test at once.
        kv::excel::ExcelApplication::setHandOverHook(old);
        ASSERT_EQ(sheets.size(), 1);
        EXPECT_EQ(sheets.first().text(4, 1), s(c.first) + field(form, u"DM1MC").trimmed());
        EXPECT_EQ(sheets.first().text(5, 1), s(c.second) + field(form, u"DM2MC").trimmed());
        form->close();
    }
}

// The move's line entry prices from the giving warehouse: its price column and its discount.
TEST(ProductMove, TheGivingWarehousePricesTheEntry)
{
    // Enters the same product in two moves of opposite direction, so that only the giving
    // warehouse can explain the difference.
    auto session = startSession(QStringLiteral("P016"));
    kv::Form* move = session->openForm(QStringLiteral("TProductMove"));
    const struct {
        const char* giving;
        const char* receiving;
        const char* price; // W99301 at the giving warehouse's column
        double discount;
    } cases[] = {
        {"K9932", "K9933", "300", 1},   // OutPrice1
        {"K9933", "K9932", "280", 0.9}, // OutPrice2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.giving);
        kv::clickButton(move, u"btnNew");
        kv::DataSet* header = dataSet(move, "CDS_main");
        // The warehouses are set before the product is entered, because the entry takes its price
        // from the giving one at that moment.
        header->fieldByName(u"DM1").setString(s(c.giving));
        header->fieldByName(u"DM2").setString(s(c.receiving));
        auto* product = move->findChild<QLineEdit*>(QStringLiteral("cxButtonEdit1"));
        product->setText(QStringLiteral("W99301"));
        // The Return key makes the entry look up the typed product; setting the text alone is not
        // an operator's entry.
        QTest::keyClick(product, Qt::Key_Return);
        // Compared as numbers, so the count of decimals shown does not matter. Both price boxes
        // hold the undiscounted price: 280 for K9933, not 280 x 0.9 = 252.
        EXPECT_EQ(move->findChild<QLineEdit*>(QStringLiteral("cxTextEdit2"))->text().toDouble(), s(c.price).toDouble());
        EXPECT_EQ(move->findChild<QLineEdit*>(QStringLiteral("cxTextEdit4"))->text().toDouble(), s(c.price).toDouble());
        EXPECT_DOUBLE_EQ(move->findChild<QLineEdit*>(QStringLiteral("cxTextEdit3"))->text().toDouble(), c.discount);
        session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
        // Back to browse state, so that the next turn begins with a fresh document.
        kv::clickButton(move, u"BtnCancel");
    }
}

// "导出" writes every line of the sheet under its heading lines and above its footer; "差异导出" only
// the lines with a difference; each opens the file it wrote, a cancelled one writes and opens nothing.
TEST(StoragePL, ExportsTheLinesAndTheDifferences)
{
    // Exports the same sheet by both buttons and reads the written files back.
    auto session = startSession();
    kv::Form* sheet = session->openForm(QStringLiteral("TStoragePL"));
    const QString number = chainSheet(*session, sheet);
    ASSERT_TRUE(moveTo(sheet, number));
    QStringList opened;
    // Records the paths instead of starting a program and reports success to the caller.
    const kv::excel::DesktopOpener before = kv::excel::setDesktopOpener([&opened](const QString& path) {
        opened << path;
        return true;
    });
    // Restores the previous opener however the test ends, also when an assertion leaves it early.
    // Otherwise the recorder would go on writing into a list that no longer exists.
    const auto restore = qScopeGuard([&before] { kv::excel::setDesktopOpener(before); });
    for (const char16_t* button : {u"RzBitBtn6", u"btnexpand"}) {
        // An empty file name stands for a cancelled dialog.
        session->dialogs().answerFile(QString());
        kv::clickButton(sheet, button);
    }
    EXPECT_EQ(opened, QStringList());
    const struct {
        const char16_t* button;
        const char* file;
        QStringList lines; // product:colour:size:difference
    } cases[] = {
        {u"RzBitBtn6",
         "all.xls",
         {QStringLiteral("W99301:01:M:0"), QStringLiteral("W99301:01:S:1"), QStringLiteral("W99301:02:S:2"),
          QStringLiteral("W99302:01:S:0"), QStringLiteral("W99302:02:L:-2")}},
        {u"btnexpand",
         "differences.xls",
         {QStringLiteral("W99301:01:S:1"), QStringLiteral("W99301:02:S:2"), QStringLiteral("W99302:02:L:-2")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = QDir(session->folder().path()).filePath(s(c.file));
        session->dialogs().answerFile(path);
        kv::clickButton(sheet, c.button);
        const kv::RecordSet table = kv::readSheetTable(path, s("仓库盈亏单"));
        // The reader takes the file's first row as column names, so the title is fetched from
        // there and put back as row 0. The numbering below thus follows the rows of the file.
        QStringList rows{table.column(0).name.trimmed()};
        for (int r = 0; r < table.rowCount(); ++r) {
            QStringList cells;
            for (int col = 0; col < table.columnCount(); ++col)
                cells << table.textAt(r, col).trimmed();
            // Empty cells at the end are dropped, so a heading or footer with one filled cell
            // becomes just its text, without trailing bars.
            while (!cells.isEmpty() && cells.last().isEmpty())
                cells.removeLast();
            rows << cells.join(u'|');
        }
        // Five rows of heading, the lines and four of footer: 14 rows for the full export and 12
        // for the differences. The assertion also covers the row numbers used below.
        ASSERT_EQ(rows.size(), 5 + c.lines.size() + 4);
        EXPECT_EQ(rows.mid(0, 4), (QStringList{s("仓库盈亏单"), s("单据编号:") + number,
                                               s("单据日期：") + field(sheet, u"DJRQ").left(10), s("仓库：盈亏一仓")}));
        EXPECT_EQ(rows.at(4).count(u'|'), 8) << "nine columns";
        QStringList lines;
        // Cells 1 to 3 hold the product, colour and size and cell 6 the difference, which is
        // rounded to compare as a whole number.
        for (int r = 5; r < 5 + c.lines.size(); ++r) {
            const QStringList cells = rows.at(r).split(u'|');
            lines << QStringList{cells.value(1), cells.value(2), cells.value(3),
                                 QString::number(qRound(cells.value(6).toDouble()))}
                         .join(u':');
        }
        // Sorted first, so the order of the lines in the file is not part of the check.
        lines.sort();
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(rows.at(5 + c.lines.size()), s("制单人:") + field(sheet, u"ZDR").trimmed());
        EXPECT_TRUE(rows.at(5 + c.lines.size() + 2).startsWith(s("审核人:")));
        EXPECT_EQ(opened.value(0), path);
        // Emptied so that the first entry of the next turn is that turn's own file.
        opened.clear();
    }
    EXPECT_EQ(dataSet(sheet, "CDS_delta")->recordCount(), 5) << "the lines on the form stay whole";
}

// WM_USER + 1 refreshes an open sheet window and keeps its current sheet; WM_USER readies the
// adjustment's entry boxes for the next product.
TEST(StoragePL, WindowMessagesRefreshTheSheetAndClearTheAdjustmentsEntry)
{
    auto session = startSession(QStringLiteral("P016"));
    kv::Form* sheet = session->openForm(QStringLiteral("TStoragePL"));
    ASSERT_TRUE(moveTo(sheet, QStringLiteral("SP993002")));
    // Changed after the window has loaded the sheet, so the new remark can reach the form only
    // through a refresh.
    exec(*session, QStringLiteral("UPDATE StoragePALList SET Remark = 'changed' WHERE DJBH = 'SP993002'"));
    // The message is queued, not handled at once, hence the delivery on the next line. A refresh
    // that went to the first row would fail on the number checked afterwards.
    kv::postFormMessage(sheet, kv::UserMessage + 1, 0, 0);
    QCoreApplication::sendPostedEvents(); // the posted window message
    EXPECT_EQ(field(sheet, u"DJBH").trimmed(), QStringLiteral("SP993002"));
    EXPECT_EQ(field(sheet, u"Remark"), QStringLiteral("changed"));

    kv::Form* adjust = session->openForm(QStringLiteral("TStockAdjust"));
    kv::clickButton(adjust, u"btnNew");
    const auto edit = [adjust](const char* name) { return adjust->findChild<QLineEdit*>(s(name)); };
    // Four boxes are filled, three of which belong to the product being entered. The fourth has to
    // survive, so that a handler that simply emptied everything would be noticed.
    edit("cxButtonEdit1")->setText(QStringLiteral("W99301"));
    edit("cxTextEdit1")->setText(s("盈亏夹克"));
    edit("cxButtonEdit2")->setText(QStringLiteral("3"));
    edit("cxTextEdit6")->setText(QStringLiteral("kept"));
    kv::postFormMessage(adjust, kv::UserMessage, 0, 0);
    QCoreApplication::sendPostedEvents(); // the posted window message
    for (const char* cleared : {"cxButtonEdit1", "cxTextEdit1", "cxButtonEdit2"})
        EXPECT_EQ(edit(cleared)->text(), QString()) << cleared;
    EXPECT_EQ(edit("cxTextEdit6")->text(), QStringLiteral("kept"));
    EXPECT_EQ(dataSet(adjust, "CDS_main")->state(), kv::DataSetState::Insert) << "the new adjustment stays";
}

// While a sheet is edited only its date, linked number and remark take typing; in browse state none.
TEST(StoragePL, OnlyDateLinkedNumberAndRemarkAreTyped)
{
    auto session = startSession(QStringLiteral("P016"));
    kv::Form* sheet = session->openForm(QStringLiteral("TStoragePL"));
    // Lists the boxes that really accept typing: bound to data, enabled and not read-only. Other
    // edits of the form, such as those of the query panel, are kept out by the first condition.
    const auto typed = [sheet] {
        QStringList names;
        for (QLineEdit* e : sheet->findChildren<QLineEdit*>())
            if (kv::isDataAwareEdit(e) && !e->isReadOnly() && e->isEnabled())
                names << e->objectName();
        names.sort();
        return names.join(u' ');
    };
    EXPECT_EQ(typed(), QString());
    kv::clickButton(sheet, u"btnNew");
    // The sort is case-sensitive and puts capitals before small letters, which is why RZ3 comes
    // before Rz2.
    EXPECT_EQ(typed(), QStringLiteral("CX4 RZ3 Rz2"));
    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    kv::clickButton(sheet, u"BtnCancel");
    // Cancelling has to lock the three boxes again, not only leave the record.
    EXPECT_EQ(typed(), QString());
}
