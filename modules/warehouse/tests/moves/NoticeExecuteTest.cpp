/*
 * Drives the notice execution window against a test server and checks the outcome from several
 * sides: what the form shows, which calls the server logged and what the database holds
 * afterwards. A typical test opens the window, moves the list cursor to a notice, chooses its line
 * by a double click and executes it. That order matters, because the move loads the lines from
 * which the choice is made. Expected dialogs are prepared before the click that raises them.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/report/Report.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/DatabaseFile.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/MoveWhileWaiting.h"
#include "kv/testsupport/PdfText.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "MoveSteps.h"

namespace {

using namespace movesteps;

// The demo's checked notices: channel QT99400001 (Y9943 -> Y9944, 12 of Y99401 01/M with 5
// delivered, 4 of 02/L delivered in full) and QT99400002, shop PT99400001 (Y9943 -> Y9942, 4 of
// Y99402 01/M with 1 delivered). P020 manages no warehouse.
struct Opened {
    // The form is obtained from this session and held as a plain pointer, so keep the session for
    // as long as the form is used.
    std::unique_ptr<kvtest::ClientSession> session;
    kv::Form* form = nullptr;
};

Opened openWindow(const QStringList& fixture = {})
{
    Opened o;
    o.session = startSession(QStringLiteral("P020"), {}, fixture);
    o.form = o.session->openForm(QStringLiteral("TPeihuoNoticeExecute"));
    return o;
}

// A failed ASSERT_TRUE leaves just this helper, not the calling test, which then goes on with the
// cursor wherever it was.
void moveTo(kv::Form* form, const char* notice)
{
    ASSERT_TRUE(dataSet(form, "CDS_main")->locate(QStringLiteral("DJBH"), s(notice)));
    // Lets pending events run, so that work queued by the move can finish before the caller reads
    // the lines.
    QTest::qWait(0);
}

// Chooses the notice's first line by a double click.
void chooseFirst(kv::Form* form)
{
    // The double click is invoked without arguments, so the data set's cursor is what tells which
    // line is meant.
    dataSet(form, "dx_main")->first();
    QMetaObject::invokeMethod(kv::widgetByName<kv::DataGrid>(form, u"DBGridEh2"), "dblClick");
}

// Queues the OK before the click, because the message comes up while the click is being handled.
// The expected text decides what counts as right, so the helper serves refusals as well as
// successes.
void execute(kvtest::ClientSession& session, kv::Form* form, const char* message)
{
    session.dialogs().answer(kv::mrOk, s(message));
    kv::clickButton(form, u"BtnExecute");
    EXPECT_EQ(session.dialogs().lastText(), s(message));
}

// Searches for the number and asks for the same field back, so a valid result means that a row was
// found.
bool listed(kv::Form* form, const char* notice)
{
    return dataSet(form, "CDS_main")->lookup(QStringLiteral("DJBH"), {s(notice)}, QStringLiteral("DJBH")).isValid();
}

const char* const kChannelNotice = "QT99400001";

} // namespace

// A channel line of 12 with 5 delivered shows 7 open; executing it saves the delivery header and a
// line of 0 with 7 noticed and asked for, recomputes the notice, removes it from the list and moves
// to the next notice with a new number.
TEST(NoticeExecute, AChannelNoticeBecomesADelivery)
{
    Opened o = openWindow();
    kv::Form* form = o.form;
    kvtest::TestServer& server = o.session->server();
    EXPECT_EQ(form->caption(), s("通知单执行"));
    moveTo(form, kChannelNotice);
    kv::DataSet* lines = dataSet(form, "dx_main");
    ASSERT_EQ(lines->recordCount(), 1);
    EXPECT_EQ(lines->fieldByName(u"SL4").asInteger(), 7);
    // The same 7 is checked in the grid, since the field could be right while the column shows
    // something else.
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(form, u"DBGridEh2")->cellText(0, 10), QStringLiteral("7"));
    chooseFirst(form);
    execute(*o.session, form, "执行成功！");
    const QString delivery =
        value(server, QStringLiteral("select DJBH from RoutePeihuoList where NoticeID = '%1'").arg(s(kChannelNotice)));
    EXPECT_TRUE(delivery.startsWith(QStringLiteral("QSY9944"))) << delivery.toStdString();
    // Joining the columns lets one string check them all, and a NULL in one of them would spoil
    // the whole text. DM1 holds the receiving Y9944 and DM2 the sending Y9943.
    EXPECT_EQ(value(server, QStringLiteral("select FillSL + '|' + Send + '|' + Acception + '|' + Stop + '|' + DM1 + "
                                           "'|' + DM2 + '|' + OrderID from RoutePeihuoList where DJBH = '%1'")
                                .arg(delivery)),
              QStringLiteral("0|0|0|0|Y9944|Y9943|QD99400001"));
    // The amounts are cast to INT first to keep decimals out of the text. The 7 open pieces (12
    // less 5) stand in SL1 and SL2, while SL and SL3 are 0.
    EXPECT_EQ(value(server, QStringLiteral("select CAST(CAST(SL AS INT) AS varchar(5)) + '|' + CAST(CAST(SL1 AS INT) "
                                           "AS varchar(5)) + '|' + CAST(CAST(SL2 AS INT) AS varchar(5)) + '|' + "
                                           "CAST(CAST(SL3 AS INT) AS varchar(5)) + '|' + ProductID from "
                                           "RoutePeihuoListMX where DJBH = '%1'")
                                .arg(delivery)),
              QStringLiteral("0|7|7|0|Y99401"));
    const QStringList args = kvtest::lastCallArgs(server, QStringLiteral("UpdateOrderNoticeAmount"));
    // Arguments are read by position below, and at() demands a valid index, so a wrong count has
    // to end the test here.
    ASSERT_EQ(args.size(), 8);
    EXPECT_EQ(kvtest::sentText(args.at(0)), QStringLiteral("vw_RoutePeihuoList/0"));
    // The condition covers this notice's deliveries whose Stop is not 1; the one just saved, with
    // Stop 0, is among them.
    EXPECT_EQ(kvtest::sentText(args.at(4)),
              QStringLiteral(" NoticeID='%1'  And Stop<>1  /%2").arg(s(kChannelNotice), s("移店主管")));
    EXPECT_FALSE(listed(form, kChannelNotice));
    // The next notice draws its own number.
    kv::DataSet* main = dataSet(form, "CDS_main");
    // On an empty list the current number would be blank and the inequality below would pass
    // without proving anything.
    ASSERT_FALSE(main->isEmpty());
    EXPECT_NE(main->fieldByName(u"DJBH").asString().trimmed(), s(kChannelNotice));
}

// A second move of the list while the first move's notice loads (in the wait window's own pass, the
// line call's or the number draw's): the lines on screen are those of the notice the cursor stopped
// on, and its execution saves under the number drawn for it.
TEST(NoticeExecute, TheLastMoveWins)
{
    // The pass selects which of the three waits the second move falls into. Each pass needs a
    // fresh window, because the execution at its end takes the channel notice off the list.
    for (const int pass : {1, 2, 3}) {
        SCOPED_TRACE(pass);
        Opened o = openWindow();
        kv::Form* form = o.form;
        kv::DataSet* main = dataSet(form, "CDS_main");
        // The moves below ignore what locate returns, so a missing notice would go unnoticed
        // there; both are checked beforehand.
        ASSERT_TRUE(listed(form, "PT99400001"));
        ASSERT_TRUE(listed(form, kChannelNotice));
        // The first move starts loading the shop notice, and the second asks for the channel
        // notice in the chosen pass.
        ASSERT_TRUE(kvtest::moveWhileWaiting(
            pass, [&] { main->locate(QStringLiteral("DJBH"), s("PT99400001")); },
            [&] { main->locate(QStringLiteral("DJBH"), s(kChannelNotice)); }));
        ASSERT_EQ(main->fieldByName(u"DJBH").asString().trimmed(), s(kChannelNotice));
        // The channel notice has one line, so the list must hold its number exactly once; a line
        // left over from PT99400001 would add an entry or replace it.
        EXPECT_EQ(kvtest::fieldTexts(*dataSet(form, "dx_main"), u"DJBH"), QStringList{s(kChannelNotice)});
        chooseFirst(form);
        execute(*o.session, form, "执行成功！");
        const QString delivery = value(o.session->server(), QStringLiteral("select DJBH from RoutePeihuoList where "
                                                                           "NoticeID = '%1'")
                                                                .arg(s(kChannelNotice)));
        // The prefix carries the channel notice's receiver, Y9944, whereas the abandoned
        // PT99400001 goes to Y9942.
        EXPECT_TRUE(delivery.startsWith(QStringLiteral("QSY9944"))) << delivery.toStdString();
    }
}

// A shop notice marks the notice ("4") before its lines are saved, then recomputes it ("/0").
TEST(NoticeExecute, AShopNoticeIsMarkedBeforeItsLines)
{
    Opened o = openWindow();
    kv::Form* form = o.form;
    kvtest::TestServer& server = o.session->server();
    moveTo(form, "PT99400001");
    chooseFirst(form);
    execute(*o.session, form, "执行成功！");
    // Reduces the log to the two methods whose order matters. An update carries its argument at
    // index 7, as in "UpdateOrderNoticeAmount:4", while a save appears by its name alone.
    QStringList order;
    for (const kvtest::LoggedCall& call : kvtest::withoutLogins(kvtest::loggedCalls(server)))
        if (call.method == QLatin1String("UpdateOrderNoticeAmount") || call.method == QLatin1String("SaveADOData"))
            order << call.method
                         + (call.method == QLatin1String("SaveADOData")
                                ? QString()
                                : QLatin1Char(':') + kvtest::sentText(call.args.value(7)));
    // Comparing the last four entries keeps earlier calls of these methods out of the check. The
    // first save is the header's and the second the lines', with the mark between them.
    EXPECT_EQ(order.mid(order.size() - 4).join(u','),
              QStringLiteral("SaveADOData,UpdateOrderNoticeAmount:4,SaveADOData,UpdateOrderNoticeAmount:0"))
        << order.join(u',').toStdString();
    EXPECT_EQ(value(server, QStringLiteral("select Notice from PeihuoStoNotList where DJBH = 'PT99400001'")),
              QStringLiteral("1"));
    // The shop notice had 4 pieces with 1 delivered, so the new delivery's line carries the
    // remaining 3. The line is found through the NoticeID of its header.
    EXPECT_EQ(value(server, QStringLiteral("select CAST(CAST(l.SL1 AS INT) AS varchar(5)) from PeihuoStoListMX l join "
                                           "PeihuoStoList h on h.DJBH = l.DJBH where h.NoticeID = 'PT99400001'")),
              QStringLiteral("3"));
}

// Lines refused by the server: the notice stays listed with its delivery header saved; the next
// "执行" saves the lines of that delivery and makes no second one.
TEST(NoticeExecute, ARefusedLineSaveIsCompletedByTheNextExecution)
{
    // The fixture runs before the demo rows: only the drawn deliveries of Y9944 are refused.
    Opened o = openWindow({QStringLiteral("CREATE TABLE refuse_lines (x INT)"),
                           QStringLiteral("INSERT INTO refuse_lines VALUES (1)"),
                           QStringLiteral("CREATE TRIGGER refuse_lines BEFORE INSERT ON RoutePeihuoListMX WHEN "
                                          "length(NEW.DJBH) = 12 AND NEW.DJBH LIKE 'QSY9944%' AND EXISTS (SELECT 1 "
                                          "FROM refuse_lines) BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    kv::Form* form = o.form;
    kvtest::TestServer& server = o.session->server();
    moveTo(form, kChannelNotice);
    chooseFirst(form);
    // The number of messages a failed save raises is left open here: they are answered with OK,
    // and the wanted text is looked for among them all.
    o.session->dialogs().allowMessages(kv::mrOk);
    kv::clickButton(form, u"BtnExecute");
    EXPECT_TRUE(o.session->dialogs().texts().contains(s("明细表保存失败！")));
    EXPECT_TRUE(listed(form, kChannelNotice));
    // Runs the query anew at each call, so the counts before and after the second execution can be
    // compared.
    const auto deliveries = [&] {
        return value(
            server,
            QStringLiteral("select count(*) from RoutePeihuoList where NoticeID = '%1'").arg(s(kChannelNotice)));
    };
    EXPECT_EQ(deliveries(), QStringLiteral("1"));
    auto connection = server.connect();
    // The trigger refuses lines while refuse_lines holds a row. Emptying the table therefore lifts
    // the refusal, though the trigger itself stays in place.
    kvtest::query(*connection, QStringLiteral("DELETE FROM refuse_lines"));
    // Nothing is chosen again: this click works with the notice and line chosen before the
    // failure.
    execute(*o.session, form, "执行成功！");
    EXPECT_EQ(deliveries(), QStringLiteral("1"));
    // The delivery count was already 1 without any line, so this join is what shows that the line
    // has now been saved.
    EXPECT_EQ(value(server, QStringLiteral("select count(*) from RoutePeihuoListMX l join RoutePeihuoList h on h.DJBH "
                                           "= l.DJBH where h.NoticeID = '%1'")
                                .arg(s(kChannelNotice))),
              QStringLiteral("1"));
    EXPECT_FALSE(listed(form, kChannelNotice));
}

// Nothing chosen is refused; the search sends a tab after "Distinct" and lists the notices.
TEST(NoticeExecute, NothingChosenAndTheSearch)
{
    Opened o = openWindow();
    kv::Form* form = o.form;
    moveTo(form, kChannelNotice);
    // No line was double-clicked, so the message expected here is the refusal.
    execute(*o.session, form, "请至少选择一个商品！");
    // With the list closed, the rows counted at the end can come from nothing but the search.
    dataSet(form, "CDS_main")->close();
    kv::setEditText(form, u"cxTextEdit1", QStringLiteral("QT994"));
    kv::clickButton(form, u"RzBitBtn3");
    const QString sent = kvtest::lastSentText(o.session->server(), QStringLiteral("GetDataFromSrvRdt"),
                                              QStringLiteral(" select Distinct"));
    EXPECT_TRUE(sent.startsWith(QStringLiteral(" select Distinct\tA.* from VW_PeihuoNoticeExecute A")))
        << sent.toStdString();
    EXPECT_TRUE(sent.contains(QStringLiteral(" and A.djbh like '%QT994%'")));
    // "QT994" matches QT99400001 and QT99400002 but not PT99400001, which gives 2.
    EXPECT_EQ(dataSet(form, "CDS_main")->recordCount(), 2);
}

// A typed search date enters the query as "yyyy-mm-dd"; a text that is no date is refused and sends
// nothing.
TEST(NoticeExecute, TypedSearchDatesAreReadOrRefused)
{
    Opened o = openWindow();
    kv::Form* form = o.form;
    const struct {
        const char* start;
        const char* end;
        const char* sent; // empty: refused with that text
        const char* refusal;
    } cases[] = {
        {"2026-3-5", "2026/3/9", " and A.djrq>='2026-03-05' and A.djrq<='2026-03-09'", ""},
        {"abc", "", "", "'abc' is not a valid date"},
        {"", "2026-13-40", "", "'2026-13-40' is not a valid date"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.end);
        // Both edits are written in each case, even with an empty text; otherwise the "abc" of the
        // second case would still be there in the third.
        kv::setEditText(form, u"cxButtonEdit3", s(c.start));
        kv::setEditText(form, u"cxButtonEdit4", s(c.end));
        // Opening the window and earlier cases may have sent queries already, so a refused search
        // is recognised by an unchanged count.
        const int before = int(kvtest::sentFirstArgs(o.session->server(), QStringLiteral("GetDataFromSrvRdt")).size());
        // An answer is queued just for the refused cases, since a successful search is expected to
        // raise no dialog.
        if (*c.sent == 0)
            o.session->dialogs().answer(kv::mrOk, s(c.refusal));
        kv::clickButton(form, u"RzBitBtn3");
        const QStringList sent = kvtest::sentFirstArgs(o.session->server(), QStringLiteral("GetDataFromSrvRdt"));
        if (*c.sent == 0) {
            EXPECT_EQ(sent.size(), before);
            EXPECT_TRUE(o.session->dialogs().lastText().contains(s(c.refusal)));
        } else {
            EXPECT_TRUE(sent.last().contains(s(c.sent))) << sent.last().toStdString();
        }
    }
}

// "打印" by its type, for a notice of each kind: the standard print reads its kind's template and
// counts on its header table from NULL; a refused count says so and leaves the row; the preview
// counts nothing; the standard format writes the lines under the kind's captions; the extended
// format hands the size grid of the lines over under the kind's title.
TEST(NoticeExecute, PrintingByTypeForEachKindOfNotice)
{
    const struct {
        const char* notice;
        const char* header;
        const char* title;
        const char* firstParty;
        const char* secondParty;
    } kinds[] = {{kChannelNotice, "RoutePeihuoNotList", "渠道配货通知单", "代理：账页渠道仓", "仓库：账页配货仓"},
                 {"PT99400001", "PeihuoStoNotList", "商店配货通知单", "商店：移店乙店仓", "配货方：账页配货仓"}};
    QTemporaryDir out;
    const QString printed = out.filePath(QStringLiteral("printed.pdf"));
    kv::report::setPrintRedirection(printed);
    // The redirection is set globally, so the guard clears it even when a failed ASSERT leaves the
    // test early.
    const auto unredirect = qScopeGuard([] { kv::report::setPrintRedirection(QString()); });
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.notice);
        Opened o = openWindow();
        // The templates go into the current session's report folder, so they are copied again for
        // each kind's new session.
        ASSERT_TRUE(shipTemplate("通知单执行_渠道"));
        ASSERT_TRUE(shipTemplate("通知单执行_商店"));
        kv::Form* form = o.form;
        kvtest::TestServer& server = o.session->server();
        const QString notice = s(kind.notice);
        const QString header = s(kind.header);
        moveTo(form, kind.notice);
        const QList<QRadioButton*> types =
            kv::widgetByName<QGroupBox>(form, u"RadioGroup1")->findChildren<QRadioButton*>();
        // The buttons are used by index below, so their number must be right: 0 is the standard
        // print, 1 the preview, 2 the standard format and 3 the extended format.
        ASSERT_EQ(types.size(), 4);
        EXPECT_TRUE(types.at(0)->isChecked());
        // Reads the counter from the database, not from the form. ISNULL turns a missing value
        // into the text "NULL", which keeps a notice not yet counted apart from a count of 0.
        const auto counter = [&] {
            return value(server, QStringLiteral("select ISNULL(CONVERT(varchar(10), Spare8), 'NULL') from %1 where "
                                                "DJBH = '%2'")
                                     .arg(header, notice));
        };
        kv::DataSet* list = dataSet(form, "CDS_main");
        EXPECT_EQ(counter(), QStringLiteral("NULL"));
        // The print count runs on from one kind to the next, so the checks compare against its
        // value at this point.
        const int before = kv::report::printCount();
        // The first print finds NULL and has to set 1, because NULL + 1 would stay NULL; the
        // second print can add to that and reaches 2.
        for (const char* update : {"UPDATE %1 SET spare8=1 where djbh='%2'", "UPDATE %1 SET spare8=spare8+1 where "
                                                                             "djbh='%2'"}) {
            kv::clickButton(form, u"BtnPrint");
            EXPECT_EQ(lastSent(server, QStringLiteral("UpDateTableSTR"), QStringLiteral("UPDATE ")),
                      s(update).arg(header, notice));
        }
        EXPECT_EQ(kv::report::printCount(), before + 2);
        EXPECT_EQ(counter(), QStringLiteral("2"));
        // The row in the form has to follow the database, or the next print would start from a
        // stale counter.
        EXPECT_EQ(list->fieldByName(u"Spare8").asInteger(), 2);
        EXPECT_EQ(lastSent(server, QStringLiteral("GetDataFromSrvRdt"), QStringLiteral("exec st_PrintTable")),
                  QStringLiteral("exec st_PrintTable 'VW_PeihuoNoticeExecuteMX','%1'").arg(notice));
        // The PDF's white space is collapsed and the text cut at blanks, so the checks look for
        // whole words and do not depend on the page layout.
        const QStringList words = kvtest::pdfText(printed).simplified().split(u' ');
        EXPECT_TRUE(words.contains(notice)) << words.join(u' ').toStdString();
        // Looks for the label alone: section cuts "仓库：账页配货仓" at the full-width colon to "仓库", and
        // the colon is then put back.
        EXPECT_TRUE(words.contains(s(kind.secondParty).section(QStringLiteral("："), 0, 0) + s("：")))
            << words.join(u' ').toStdString();

        // Makes the next update of Spare8 on this kind's header table fail, which is how the
        // refused count is brought about.
        kvtest::runOnDatabaseFile(server, QStringLiteral("CREATE TRIGGER NoCount BEFORE UPDATE OF Spare8 ON %1 BEGIN "
                                                         "SELECT RAISE(ABORT, 'no count'); END")
                                              .arg(header));
        o.session->dialogs().answer(kv::mrOk, s("打印出错！"));
        kv::clickButton(form, u"BtnPrint");
        EXPECT_EQ(o.session->dialogs().lastText(), s("打印出错！"));
        EXPECT_EQ(list->fieldByName(u"Spare8").asInteger(), 2);

        types.at(1)->setChecked(true);
        // The preview is modal and holds up the click until it is closed, so the handler that
        // closes it must be in place first.
        o.session->dialogs().onModal(QStringLiteral("ReportPreview"),
                                     [](QWidget* preview) { kv::clickButton(preview, u"btnClose"); });
        kv::clickButton(form, u"BtnPrint");
        EXPECT_EQ(o.session->dialogs().shown().last().kind, kv::DialogKind::PrintPreview);
        // Two clicks lie between the count of 2 checked earlier and this one, the refused print
        // and the preview; together they add one.
        EXPECT_EQ(kv::report::printCount(), before + 3);
        EXPECT_EQ(counter(), QStringLiteral("2"));

        types.at(2)->setChecked(true);
        const QString path = QDir(o.session->folder().path()).filePath(QStringLiteral("notice.xls"));
        // The file dialog's answer is queued before the click, and the same path is then read back
        // as a sheet named after the kind's title.
        o.session->dialogs().answerFile(path);
        kv::clickButton(form, u"BtnPrint");
        const QStringList cells = sheetCells(path, s(kind.title));
        // The number and the two names are written here with an ASCII colon, but in the extended
        // format below with a full-width one. The party lines have the full-width colon in both,
        // so the texts cannot be shared freely.
        for (const QString& cell : {s(kind.title), s("单据编号:") + notice, s(kind.firstParty), s(kind.secondParty),
                                    s("审核人:系统管理员"), s("制单人:系统管理员")})
            EXPECT_TRUE(cells.contains(cell)) << cell.toStdString() << ": " << cells.join(u' ').toStdString();

        types.at(3)->setChecked(true);
        QList<kv::excel::Worksheet> sheets;
        const auto old = kv::excel::ExcelApplication::setHandOverHook(
            [&sheets](kv::excel::ExcelApplication& app) { sheets.append(app.workbook(1).worksheet(1)); });
        kv::clickButton(form, u"BtnPrint");
        // The hook refers to the local list of sheets, so the old one is restored before the first
        // ASSERT that could leave the test.
        kv::excel::ExcelApplication::setHandOverHook(old);
        ASSERT_EQ(sheets.size(), 1);
        const kv::excel::Worksheet& sheet = sheets.first();
        // Rows and columns of the sheet count from 1, so this is its top left cell.
        EXPECT_EQ(sheet.text(1, 1), s(kind.title));
        EXPECT_EQ(sheet.text(3, 1), s("单据编号：") + notice);
        EXPECT_EQ(sheet.text(4, 1), s(kind.firstParty));
        EXPECT_EQ(sheet.text(5, 1), s(kind.secondParty));
        EXPECT_EQ(sheet.text(7, 1), s("审核人：系统管理员"));
        EXPECT_EQ(lastSent(server, QStringLiteral("GetDataFromSrvRdt"), QStringLiteral("exec st_PrintTable")),
                  QStringLiteral("exec st_PrintTable 'VW_PeihuoNoticeExecuteMX','%1'").arg(notice));
        EXPECT_EQ(counter(), QStringLiteral("2"));
    }
}

// A click on a list title sorts the notices by it, a second click on it the other way round; each
// sort shows the lines of the notice then current.
TEST(NoticeExecute, ATitleClickSortsTheListBothWays)
{
    Opened o = openWindow();
    kv::Form* form = o.form;
    kv::DataSet* list = dataSet(form, "CDS_main");
    auto* grid = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1");
    // Walks the list to its end and so moves its cursor; whoever needs a current notice afterwards
    // has to place the cursor again.
    const auto numbers = [list] {
        QStringList all;
        for (list->first(); !list->eof(); list->next())
            all << list->fieldByName(u"DJBH").asString().trimmed();
        return all;
    };
    const auto showsCurrent = [&] {
        kv::DataSet* lines = dataSet(form, "dx_main");
        const QString current = list->fieldByName(u"DJBH").asString().trimmed();
        // Without any lines the loop below would check nothing and pass, hence the test for at
        // least one.
        EXPECT_GT(lines->recordCount(), 0) << current.toStdString();
        for (lines->first(); !lines->eof(); lines->next())
            EXPECT_EQ(lines->fieldByName(u"DJBH").asString().trimmed(), current);
    };
    ASSERT_GE(list->recordCount(), 3);
    emit grid->titleClick(1, QStringLiteral("DJBH"));
    const QStringList ascending = numbers();
    // The expected order is made by sorting the numbers themselves, so the check holds for
    // whatever notices are listed; PT99400001, for one, comes before QT99400001.
    QStringList sorted = ascending;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(ascending, sorted);
    // Puts the cursor back on a notice after numbers() ran it off the end, so the second sort
    // starts from a current row.
    ASSERT_TRUE(list->locate(QStringLiteral("DJBH"), QStringLiteral("QT99400002")));
    emit grid->titleClick(1, QStringLiteral("DJBH"));
    // Comes before numbers() moves the cursor, and without a wait, so the lines must already match
    // when the title click returns.
    showsCurrent();
    QStringList descending = numbers();
    // Turned round, the second order must equal the first, which would also reveal a notice lost
    // or added by the sort.
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(descending, ascending);
    list->first();
    // Unlike the sort above, this plain move is given a turn of the event loop before its lines
    // are checked.
    QTest::qWait(0);
    showsCurrent();
}
