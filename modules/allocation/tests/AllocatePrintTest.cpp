// The allocation documents' printing with the print counter, the preview and the designer, the
// standard Excel format, and the search panels' queries of both windows.
#include <algorithm>

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/excel/SheetReader.h"
#include "kv/framework/DMServerUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/report/Report.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/MoveWhileWaiting.h"
#include "kv/testsupport/PdfText.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"

#include "AllocateSteps.h"

namespace {

using namespace allocsteps;

// What tells the two windows apart here.
struct Window {
    // Handed to `openForm` as it stands, and also used as the trace label, so a failure inside a
    // loop over both windows names the window it came from.
    const char* className;
    // The header table. The matching line table has the same name with "MX" appended, which is how
    // the `st_PrintTable` expectation builds it.
    const char* table;
    // One text with three uses: the report template to ship, a word expected in the printed PDF,
    // and both the sheet name and the title in the Excel file. The trailing underscore avoids the
    // C++ keyword.
    const char* template_;
    const char* nullCounted; // Spare8 NULL
    const char* zeroCounted; // Spare8 0
};

// The order matters: some tests take `kWindows[0]` as the application and `kWindows[1]` as the
// shop allocation without looking at the class name.
const Window kWindows[] = {
    {"TAllocateApp", "TransferManagementApp", "商店调拨申请单", "TAS998200001", "TAS998200002"},
    {"TAllocate", "TransferManagement", "商店调拨单", "THS998100001", "THS998100002"},
};

// Opens the window and puts it on the given document. A number that isn't found is reported but
// doesn't stop the test, and the form is still returned, on whatever row it holds.
kv::Form* openPrintWindow(kvtest::ClientSession& session, const Window& w, const char* number)
{
    kv::Form* form = session.openForm(QString::fromLatin1(w.className));
    EXPECT_TRUE(moveTo(form, QString::fromLatin1(number))) << number;
    // Runs the events already queued by the move before the caller starts clicking.
    QTest::qWait(0);
    return form;
}

// Reads the counter from the server's table rather than from the form, so a test can compare the
// two. An unset counter comes back as the text "NULL", which keeps it distinct from "0"; the cast
// makes both possible results text.
QString printCounter(kvtest::TestServer& server, const Window& w, const char* number)
{
    return db(server, QStringLiteral("select coalesce(cast(Spare8 as varchar(10)), 'NULL') from %1 where DJBH = '%2'")
                          .arg(QLatin1String(w.table), QLatin1String(number)));
}

// Flattens a sheet into one list of trimmed texts for exact lookups. The reader gives column names
// apart from the rows, so both are collected: a title is found whether it was read as a column
// name or as a cell. Two columns and three rows give 2 + 6 = 8 entries.
QStringList sheetCells(const QString& path, const QString& sheet)
{
    const kv::RecordSet table = kv::readSheetTable(path, sheet);
    QStringList cells;
    for (int c = 0; c < table.columnCount(); ++c)
        cells << table.column(c).name.trimmed();
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            cells << table.textAt(r, c).trimmed();
    return cells;
}

// Gives null when the form has no combo box of that name; callers use the result directly, so the
// name must exist.
QComboBox* combo(kv::Form* form, const char16_t* name) { return form->findChild<QComboBox*>(QString::fromUtf16(name)); }

// The prefix picks out the panel's own query, since other requests go through the same call, for
// example the print rows' "exec st_PrintTable".
QString panelQuery(kvtest::TestServer& server, const QString& begins)
{
    return kvtest::lastSentText(server, QStringLiteral("GetDataFromSrvRdt"), begins);
}

} // namespace

// "打印" counts from a NULL counter to 1 and on by one, from 0 to 1, with the window's own table;
// the PDF holds the print rows; the preview counts nothing and shows after a print; the setup is
// refused while the document is edited and opens the designer otherwise.
TEST(AllocatePrint, PrintingCountsAndPreviewAndSetupDoNot)
{
    // Declared before the guard below, so it is destroyed after it: the redirection is cleared
    // while the folder still exists.
    QTemporaryDir out;
    const QString printed = out.filePath(QStringLiteral("printed.pdf"));
    kv::report::setPrintRedirection(printed);
    // The redirection outlives a session, so it must be reset even when a failed ASSERT leaves the
    // test early; otherwise later tests would print into a deleted folder.
    const auto unredirect = qScopeGuard([] { kv::report::setPrintRedirection(QString()); });
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.className);
        auto session =
            startSession({QStringLiteral("UPDATE TransferManagement SET Spare8 = NULL WHERE DJBH = 'THS998100001'")});
        kvtest::TestServer& server = session->server();
        ASSERT_TRUE(kvtest::shipReportTemplate(s(w.template_)));
        kv::Form* form = openPrintWindow(*session, w, w.nullCounted);
        const QString number = s(w.nullCounted);
        const QString table = QString::fromLatin1(w.table);
        // The print count is not reset between the two windows of the loop, so the checks below
        // are relative to this value.
        const int before = kv::report::printCount();

        // Two clicks cover both statements. On a NULL counter the first must set 1 outright,
        // because NULL + 1 stays NULL in SQL; the second can add to the 1 now stored.
        button(form, u"BtnPrint")->click();
        button(form, u"BtnPrint")->click();
        EXPECT_EQ(statements(server),
                  (QStringList{QStringLiteral("UPDATE %1 SET spare8=1 where djbh='%2'").arg(table, number),
                               QStringLiteral("UPDATE %1 SET spare8=spare8+1 where djbh='%2'").arg(table, number)}));
        EXPECT_EQ(printCounter(server, w, w.nullCounted), QStringLiteral("2"));
        // The form shows the new count without a reload by the test, and the next check makes sure
        // this left no pending change that a later save would send.
        EXPECT_EQ(field(form, "Spare8"), QStringLiteral("2"));
        EXPECT_EQ(header(form)->pendingCount(), 0);
        EXPECT_EQ(kv::report::printCount(), before + 2);
        EXPECT_EQ(
            kvtest::lastSentText(server, QStringLiteral("GetDataFromSrvRdt"), QStringLiteral("exec st_PrintTable")),
            QStringLiteral("exec st_PrintTable '%1MX','%2'").arg(table, number));
        // Both prints went to the same path, so this reads what the file holds after the second.
        // Splitting at blanks means each expected text must stand as a word of its own, not as
        // part of a longer one.
        const QStringList words = kvtest::pdfText(printed).simplified().split(u' ');
        for (const QString& word : {s(w.template_), number, QStringLiteral("H99801"), s("调拨夹克")})
            EXPECT_TRUE(words.contains(word)) << word.toStdString() << ": " << words.join(u' ').toStdString();

        // The handler is registered before the click, because the modal preview holds the click
        // until something closes it.
        session->dialogs().onModal(QStringLiteral("ReportPreview"),
                                   [](QWidget* preview) { kv::clickButton(preview, u"btnClose"); });
        button(form, u"btnPre")->click();
        EXPECT_EQ(session->dialogs().shown().last().kind, kv::DialogKind::PrintPreview);
        EXPECT_EQ(printCounter(server, w, w.nullCounted), QStringLiteral("2"));
        // Still the two updates from printing: the preview sent no third one.
        EXPECT_EQ(statements(server).size(), 2);

        QAction* setup = form->findChild<QAction*>(QStringLiteral("N3"));
        // Puts the header in edit state directly; the setup action must refuse on that state
        // alone. The `cancel` further down ends it, so that the second trigger gets through to the
        // designer.
        header(form)->edit();
        session->dialogs().answer(kv::mrOk, s("新增、修改单据时，不能进行打印设置！"));
        setup->trigger();
        EXPECT_EQ(session->dialogs().lastText(), s("新增、修改单据时，不能进行打印设置！"));
        header(form)->cancel();
        // Without this flag the test would also pass if the designer never opened, as the handler
        // would simply not run.
        bool designed = false;
        session->dialogs().onModal(QStringLiteral("ReportDesigner"), [&designed](QWidget* designer) {
            designed = true;
            kv::clickButton(designer, u"btnCancel");
        });
        setup->trigger();
        EXPECT_TRUE(designed);

        // A counter of 0 takes the adding statement, not the one that sets 1: 0 + 1 = 1. Only NULL
        // needs the other.
        ASSERT_TRUE(moveTo(form, s(w.zeroCounted)));
        button(form, u"BtnPrint")->click();
        EXPECT_EQ(statements(server).last(),
                  QStringLiteral("UPDATE %1 SET spare8=spare8+1 where djbh='%2'").arg(table, s(w.zeroCounted)));
        EXPECT_EQ(printCounter(server, w, w.zeroCounted), QStringLiteral("1"));
        // Two prints of the first document and one of this; the preview and the designer in
        // between added nothing.
        EXPECT_EQ(kv::report::printCount(), before + 3);
    }
}

// A refused count: "打印出错！", the counter and the row unchanged.
TEST(AllocatePrint, ARefusedCountSaysSo)
{
    // The trigger fires only for updates that name `Spare8`, so the window opens and reads as
    // usual and just the count fails. ABORT undoes the statement, leaving the stored 0.
    auto session = startSession({QStringLiteral("CREATE TRIGGER refuse_count BEFORE UPDATE OF Spare8 ON "
                                                "TransferManagementApp BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    QTemporaryDir out;
    kv::report::setPrintRedirection(out.filePath(QStringLiteral("printed.pdf")));
    const auto unredirect = qScopeGuard([] { kv::report::setPrintRedirection(QString()); });
    kv::Form* form = openPrintWindow(*session, kWindows[0], "TAS998200002");
    session->dialogs().answer(kv::mrOk, s("打印出错！"));
    button(form, u"BtnPrint")->click();
    EXPECT_EQ(session->dialogs().lastText(), s("打印出错！"));
    EXPECT_EQ(printCounter(session->server(), kWindows[0], "TAS998200002"), QStringLiteral("0"));
    // The form's own copy must not run ahead of the server: raising it before the answer would
    // show 1 here.
    EXPECT_EQ(field(form, "Spare8"), QStringLiteral("0"));
}

// "标准格式" writes the lines under the window's title, the number, date and parties, with the maker
// and the acceptance below them; cancelling the file dialog writes nothing.
TEST(AllocatePrint, TheStandardFormatReadsBack)
{
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.className);
        auto session = startSession();
        kv::Form* form = openPrintWindow(*session, w, w.nullCounted);
        const QString path = QDir(session->folder().path()).filePath(QStringLiteral("lines.xls"));
        // An empty name stands for the cancelled dialog. This run comes first, since after a
        // successful one the file would exist anyway and the check would prove nothing.
        session->dialogs().answerFile(QString());
        form->findChild<QAction*>(QStringLiteral("N1"))->trigger();
        EXPECT_FALSE(QFile::exists(path));
        session->dialogs().answerFile(path);
        form->findChild<QAction*>(QStringLiteral("N1"))->trigger();
        const QStringList cells = sheetCells(path, s(w.template_));
        // These cells are compared whole, labels with a fixed value included.
        for (const QString& cell :
             {s(w.template_), s("单据编号:") + s(w.nullCounted), s("制单人:系统管理员"), s("验收人:"), s("验收日期:"),
              QStringLiteral("H99802"), s("调拨长裤"), s("序号"), s("标准价"), s("备注")})
            EXPECT_TRUE(cells.contains(cell)) << cell.toStdString() << ": " << cells.join(u' ').toStdString();
        // Only the start is compared here, because a date, party or similar value may follow the
        // label in the same cell.
        for (const char* begins : {"单据日期：", "终端：", "仓库：", "制单日期:"})
            EXPECT_TRUE(std::any_of(cells.begin(), cells.end(), [begins](const QString& c) {
                return c.startsWith(s(begins));
            })) << begins;
    }
}

// The shop allocation's panel: each field's condition in the query, the number's quote doubled; the
// shop pickers limit to the chosen shops; all at "全部" lists every document with a line; typing into
// the product field does nothing; afterwards the toolbar follows the rights row of "00701".
TEST(AllocatePrint, TheShopAllocationsPanelQuery)
{
    // A document dated today but without lines. It lies within the panel's date range, so only the
    // join to the line table can keep it out of the result.
    auto session = startSession({QStringLiteral("INSERT INTO TransferManagement (DJBH, DJRQ, QDDM, DM1, DM2, Checked, "
                                                "Executed, Acception, Stop) VALUES ('THS998100009', '%1', '0101', "
                                                "'S9981', 'S9982', '0', '0', '0', '0')")
                                     .arg(QDate::currentDate().toString(Qt::ISODate))});
    kvtest::TestServer& server = session->server();
    kv::Form* form = openAllocate(*session);
    button(form, u"btnLocate")->click();
    auto* find = kv::widgetByName<QToolButton>(form, u"btnFindDJ");
    // The text is compared exactly, double blanks included. The join yields one row per line, so a
    // document with two lines would be listed twice without `distinct`.
    const QString base = QStringLiteral("select distinct A.* from TransferManagement A INNER JOIN  "
                                        "TransferManagementMX B ON a.djbh=b.djbh  where 1=1 ");
    // The panel's dates as it opens: from 30 days ago to today, both ends included.
    const QString dates =
        QStringLiteral(" and A.djrq>='%1' and A.djrq<='%2'")
            .arg(QDate::currentDate().addDays(-30).toString(Qt::ISODate), QDate::currentDate().toString(Qt::ISODate));

    // Counts what the join should list, straight from the server. EXISTS counts a document once
    // however many lines it has, which matches the `distinct` of the panel.
    const int withLines =
        db(server, QStringLiteral("select count(*) from TransferManagement A where A.djrq >= '%1' and EXISTS (select 1 "
                                  "from TransferManagementMX B where B.DJBH = A.DJBH)")
                       .arg(QDate::currentDate().addDays(-30).toString(Qt::ISODate)))
            .toInt();
    // Makes sure there is enough data for the comparison to mean something; two empty results
    // would agree as well.
    ASSERT_GE(withLines, 5);
    find->click();
    EXPECT_EQ(panelQuery(server, QStringLiteral("select distinct")), base + dates);
    EXPECT_EQ(header(form)->recordCount(), withLines);
    EXPECT_FALSE(header(form)->locate(QStringLiteral("DJBH"), QStringLiteral("THS998100009"))); // no line

    // Each condition starts with a blank because it is appended directly to the date condition.
    // "TH'S" shows the quoting: it must arrive as '%TH''S%', or the quote would end the SQL text
    // early.
    const struct {
        const char16_t* widget;
        const char* value;
        const char* condition;
    } cases[] = {
        {u"cbPrint", "打印", " and A.spare8 >='1'"},
        {u"cbPrint", "未打印", " and A.spare8 ='0'"},
        {u"cbExecute", "未执行", " and IsNull(A.Executed,'0')<>'1'"},
        {u"cbCheck", "审核", " and A.Checked ='1'"},
        {u"cbStop", "终止", " and A.Stop ='1'"},
        {u"cxComboBox1", "未验收", " and A.Acception <> '1'"},
        {u"teDjbh", "TH'S", " and A.djbh like '%TH''S%'"},
        {u"cxTextEdit8", "TA", " and A.DJGL like '%TA%'"},
        {u"cxTextEdit9", "01-", " and A.SGDH like '%01-%'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        // The table mixes combo boxes and text fields. The lookup decides which it is: null means
        // there is no combo box of that name, so the widget is taken as a line edit.
        if (QComboBox* box = form->findChild<QComboBox*>(QString::fromUtf16(c.widget)))
            box->setCurrentText(s(c.value));
        else
            kv::widgetByName<QLineEdit>(form, c.widget)->setText(s(c.value));
        find->click();
        EXPECT_EQ(panelQuery(server, QStringLiteral("select distinct")), base + dates + s(c.condition));
        // Each field is put back before the next case; a value left behind would add its condition
        // to every later query.
        if (QComboBox* box = form->findChild<QComboBox*>(QString::fromUtf16(c.widget)))
            box->setCurrentText(s("全部"));
        else
            kv::widgetByName<QLineEdit>(form, c.widget)->clear();
    }
    // With all fields reset the full list returns, so no case left a filter behind.
    find->click();
    EXPECT_EQ(header(form)->recordCount(), withLines);

    // The receiving shop's picker: the documents to S9985 only.
    pickCustomer(session->dialogs(), QStringLiteral("S9985"));
    clickPicker(form, u"beShop");
    EXPECT_TRUE(kv::editText(form, u"beShop").contains(s("无线路商店")));
    find->click();
    // Only the start is compared, up to the column; the record count and number below check what
    // the shop condition selects.
    EXPECT_TRUE(panelQuery(server, QStringLiteral("select distinct"))
                    .startsWith(base + dates + QStringLiteral(" and  A.DM2 ")));
    EXPECT_EQ(header(form)->recordCount(), 1);
    EXPECT_EQ(field(form, "DJBH"), QStringLiteral("THS998100005"));
    // Cleared so that the search at the end of the test is not limited to this shop.
    kv::widgetByName<QLineEdit>(form, u"beShop")->clear();

    auto* product = kv::widgetByName<QLineEdit>(form, u"cxButtonEdit7");
    product->setFocus();
    // Sent as key presses, because `setText` would bypass the key handling that is being tested.
    QTest::keyClicks(product, QStringLiteral("H99801"));
    EXPECT_EQ(product->text(), QString());

    // The rights row of the menu item: no new, deleting allowed.
    kv::DataSet& rights = kv::mainWindow()->listLimit();
    // The row may or may not exist already. Either branch leaves the data set in a state that
    // accepts the field values below, and `post` then stores them.
    if (!rights.locate(QStringLiteral("CDID"), QStringLiteral("00701"))) {
        rights.append();
        rights.fieldByName(u"CDID").setString(QStringLiteral("00701"));
    } else {
        rights.edit();
    }
    rights.fieldByName(u"New").setString(QStringLiteral("0"));
    rights.fieldByName(u"Deleted").setString(QStringLiteral("1"));
    rights.post();
    // The refresh alone leaves "new" enabled although the rights row already forbids it. This
    // shows that the change seen afterwards comes from the panel's search.
    button(form, u"btnrefresh")->click();
    ASSERT_TRUE(button(form, u"btnNew")->isEnabled());
    find->click();
    EXPECT_FALSE(button(form, u"btnNew")->isEnabled());
    EXPECT_TRUE(button(form, u"btnDelete")->isEnabled());
}

// The application's panel: its conditions and the shop filter on DM3.
TEST(AllocatePrint, TheApplicationsPanelQuery)
{
    // Gives one application a shop in DM3, so that the shop filter further down has exactly one
    // document to find.
    auto session = startSession({QStringLiteral("UPDATE TransferManagementApp SET DM3 = 'S9981' WHERE DJBH = "
                                                "'TAS998200004'")});
    kvtest::TestServer& server = session->server();
    kv::Form* form = openAllocateApp(*session);
    button(form, u"btnLocate")->click();
    auto* find = kv::widgetByName<QToolButton>(form, u"btnFindDJ");
    // Unlike the shop allocation's query this one doesn't join the lines, so it needs no
    // `distinct` and a document without lines isn't left out.
    const QString base = QStringLiteral("select A.* from TransferManagementApp A  where 1=1 ");
    const QString dates =
        QStringLiteral(" and A.djrq>='%1' and A.djrq<='%2'")
            .arg(QDate::currentDate().addDays(-30).toString(Qt::ISODate), QDate::currentDate().toString(Qt::ISODate));
    find->click();
    EXPECT_EQ(panelQuery(server, QStringLiteral("select A.*")), base + dates);
    EXPECT_EQ(header(form)->recordCount(), 4);

    // The choices and SQL differ in detail from the other window: "已打印" here against "打印" there,
    // and blanks around `<>` in the execution condition. The two tables can't be shared.
    const struct {
        const char16_t* widget;
        const char* value;
        const char* condition;
    } cases[] = {
        {u"cbCheck", "未审核", " and A.Checked ='0'"},
        {u"cbExecute", "未执行", " and IsNull(A.Executed,'0') <> '1'"},
        {u"cbPrint", "已打印", " and A.spare8 >='1'"},
        {u"cbStop", "已终止", " and A.Stop ='1'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        combo(form, c.widget)->setCurrentText(s(c.value));
        find->click();
        EXPECT_EQ(panelQuery(server, QStringLiteral("select A.*")), base + dates + s(c.condition));
        combo(form, c.widget)->setCurrentText(s("全部"));
    }
    // The quote must be doubled to '%O''0%'. The empty list also shows that the server accepted
    // the query, since a refused one would leave the old rows in place.
    kv::widgetByName<QLineEdit>(form, u"teDjbh")->setText(QStringLiteral("O'0"));
    find->click();
    EXPECT_EQ(panelQuery(server, QStringLiteral("select A.*")),
              base + dates + QStringLiteral(" and A.djbh like '%O''0%'"));
    EXPECT_EQ(header(form)->recordCount(), 0);
    kv::widgetByName<QLineEdit>(form, u"teDjbh")->clear();

    pickCustomer(session->dialogs(), QStringLiteral("S9981"));
    clickPicker(form, u"beShop");
    find->click();
    EXPECT_TRUE(
        panelQuery(server, QStringLiteral("select A.*")).startsWith(base + dates + QStringLiteral(" and  A.DM3 ")));
    // One hit out of the four listed before, namely the document changed at the start of the test.
    EXPECT_EQ(header(form)->recordCount(), 1);
    EXPECT_EQ(field(form, "DJBH"), QStringLiteral("TAS998200004"));
    // The status label must follow the row the search landed on.
    EXPECT_EQ(kv::widgetByName<QLabel>(form, u"cxLabel6")->text(), s("已终止"));
}

// A panel query the server refuses: "远程数据连接错误！", the list keeps what it held.
TEST(AllocatePrint, ARefusedPanelQueryKeepsTheList)
{
    auto session = startSession();
    // Opened on a named document so that the end of the test can check the current row as well as
    // the number of rows.
    kv::Form* form = openAllocate(*session, QStringLiteral("THS998100002"));
    const int listed = header(form)->recordCount();
    button(form, u"btnLocate")->click();
    // The connection drops while the wait window shows, before the query goes out.
    session->dialogs().answer(kv::mrOk, s("远程数据连接错误！"));
    ASSERT_TRUE(kvtest::moveWhileWaiting(
        1, [form] { kv::widgetByName<QToolButton>(form, u"btnFindDJ")->click(); },
        [] { dataModuleSocket()->close(); }));
    EXPECT_EQ(session->dialogs().lastText(), s("远程数据连接错误！"));
    // The old rows may be replaced only once an answer has arrived; clearing them before sending
    // would leave the operator with an empty list here.
    EXPECT_EQ(header(form)->recordCount(), listed);
    EXPECT_EQ(field(form, "DJBH"), QStringLiteral("THS998100002"));
}

// The application's "标准打印" prints and counts as "打印" does; the shop allocation hides it.
TEST(AllocatePrint, TheApplicationsStandardPrintCounts)
{
    QTemporaryDir out;
    kv::report::setPrintRedirection(out.filePath(QStringLiteral("printed.pdf")));
    const auto unredirect = qScopeGuard([] { kv::report::setPrintRedirection(QString()); });
    auto session = startSession();
    kv::Form* form = openPrintWindow(*session, kWindows[0], "TAS998200002");
    const int before = kv::report::printCount();
    form->findChild<QAction*>(QStringLiteral("N4"))->trigger();
    EXPECT_EQ(kv::report::printCount(), before + 1);
    // The whole list is compared, so a second count for the same print would fail too. The
    // document starts at 0, hence the adding statement and the 1 below.
    EXPECT_EQ(
        statements(session->server()),
        QStringList{QStringLiteral("UPDATE TransferManagementApp SET spare8=spare8+1 where djbh='TAS998200002'")});
    EXPECT_EQ(printCounter(session->server(), kWindows[0], "TAS998200002"), QStringLiteral("1"));
    kv::Form* allocation = openPrintWindow(*session, kWindows[1], "THS998100001");
    // The action is hidden, not removed: the lookup must still find it in this window, as the
    // result is used without a null check.
    EXPECT_FALSE(allocation->findChild<QAction*>(QStringLiteral("N4"))->isVisible());
}
