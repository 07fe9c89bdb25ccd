// Printing the six channel documents on the demo company: the print data through st_PrintTable,
// the print counter spare8 on the server and in the form, the preview, the print setup, the report
// with and without its template.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/report/Report.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PdfText.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

namespace {

// Ties a form class to the tables behind it: cls is the name openForm takes, header is the table
// that carries spare8, and lines is the table st_PrintTable is asked to read.
struct Kind {
    const char* cls;
    const char* header;
    const char* lines;
    const char* title;
};

// The order matters, because tests outside the loop pick entries by position: 0 is the
// application, 1 the notice and 2 the delivery. Inserting a row before these would point those
// tests at another document.
const Kind kKinds[] = {
    {"TRoutePeihuoAppList", "RoutePeihuoAppList", "RoutePeihuoAppListMX", "渠道配货申请单"},
    {"TRoutePeihuoNotList", "RoutePeihuoNotList", "RoutePeihuoNotListMX", "渠道配货通知单"},
    {"TRouteConsignment", "RoutePeihuoList", "RoutePeihuoListMX", "渠道配货单"},
    {"TRoutePeihuoRetAppList", "RoutePeihuoRetAppList", "RoutePeihuoRetAppListMX", "渠道退货申请单"},
    {"TRoutePeihuoRetNotList", "RoutePeihuoRetNotList", "RoutePeihuoRetNotListMX", "渠道退货通知单"},
    {"TRouteRetList", "RoutePeihuoRetList", "RoutePeihuoRetListMX", "渠道退货单"},
};

QString s(const char* text) { return QString::fromUtf8(text); }

using kvtest::FormSteps::dataSet;

// The number is trimmed because it goes into quoted SQL literals and is compared with whole words
// of the printed text, where padding would make the match fail.
QString currentNumber(kv::Form* form) { return dataSet(form, "CDS_main")->fieldByName(u"DJBH").asString().trimmed(); }

// Runs statements on the server's database file beside the server (schema changes the protocol
// does not carry).
void onDatabase(kvtest::TestServer& server, const char* sql)
{
    // This is a second connection to the file the server is using. A failed ASSERT leaves only
    // this helper, not the calling test, because fatal assertions in gtest just return from the
    // current function.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(server.databasePath().toUtf8().constData(), &db), SQLITE_OK);
    // The server may hold a lock on the same file, so the statement waits up to 5000 ms for it
    // rather than failing at once with a busy error.
    sqlite3_busy_timeout(db, 5000);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // The message is allocated by SQLite and must be freed after the expectation has streamed it.
    // On success it is still null, which sqlite3_free accepts.
    sqlite3_free(error);
    sqlite3_close(db);
}

// Gives a test its own session and a temporary folder that receives the printed PDF. The folder is
// deleted with the fixture.
class ChannelPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        startSession();
        printed = out.filePath(QStringLiteral("printed.pdf"));
        // Printing now writes to this file instead of a printer, which is what lets printedWords
        // read the result back.
        kv::report::setPrintRedirection(printed);
    }
    // The redirection is set through a free function and would outlive the fixture, so it is reset
    // here, before the folder it points into is deleted.
    void TearDown() override { kv::report::setPrintRedirection(QString()); }

    void startSession()
    {
        // The old session is destroyed before the new one is built. Without this line make_unique
        // would construct the second session while the first was still alive.
        session.reset();
        kvtest::ClientSessionOptions options;
        // The expectations on what the client sent, such as lastUpdate and lastPrintData, read the
        // server's call log, so logging has to be on from the start.
        options.server.logCalls = true;
        // The channel operator of every warehouse, with every right of the six documents.
        options.operatorCode = QStringLiteral("Q002");
        options.password = QStringLiteral("1234");
        session = std::make_unique<kvtest::ClientSession>(options);
        session->loadModule(QStringLiteral("ChannelModule"));
    }

    kv::Form* open(const Kind& kind) { return session->openForm(s(kind.cls)); }

    // Moves the list to a document never printed; its number.
    QString selectUnprinted(kv::Form* form)
    {
        // Walks the grid and reads the header dataset after each move, so the form is left
        // standing on the row that was found. Without a match the result is an empty string, which
        // callers assert against before going on.
        auto* list = kv::widgetByName<kv::DataGrid>(form, u"cxGrid2");
        for (int r = 0; r < list->rowCount(); ++r) {
            list->setCurrentRow(r);
            // Not yet printed means NULL here, not 0. The first print therefore has to set the
            // counter rather than increase it.
            if (dataSet(form, "CDS_main")->fieldByName(u"spare8").isNull())
                return currentNumber(form);
        }
        return {};
    }

    QString counterOnServer(const Kind& kind, const QString& number)
    {
        // Asks over a connection of its own, so the answer does not depend on what the form holds.
        // A counter that is still NULL reads as an empty string, which the tests compare with
        // QString().
        return kvtest::queryRows(*session->server().connect(),
                                 QStringLiteral("SELECT spare8 FROM %1 WHERE DJBH='%2'").arg(s(kind.header), number))
            .value(0);
    }

    QString lastUpdate() { return kvtest::lastSentText(session->server(), QStringLiteral("UpDateTableSTR"), {}); }
    QString lastPrintData()
    {
        // Narrowed to the st_PrintTable request, so that another read sent through the same method
        // is not taken for the print data.
        return kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                                    QStringLiteral("exec st_PrintTable"));
    }
    // Whitespace runs are collapsed first so that a split at single spaces gives clean words.
    // Checks on the list compare whole words: looking for WZ1 does not match WZ10 or WZ25.
    QStringList printedWords() { return kvtest::pdfText(printed).simplified().split(u' '); }

    std::unique_ptr<kvtest::ClientSession> session;
    QTemporaryDir out;
    QString printed;
};

} // namespace

// Each form prints its current document without a dialog and counts it: 1 the first time, one more
// each time after; the preview shows it and counts nothing; "标准打印" counts like "打印".
TEST_F(ChannelPrint, PrintingCountsOnTheServerAndInTheFormAndThePreviewDoesNot)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.cls);
        kv::Form* form = open(kind);
        const QString number = selectUnprinted(form);
        ASSERT_FALSE(number.isEmpty());
        kv::DataSet* header = dataSet(form, "CDS_main");
        const QString quoted = QLatin1Char('\'') + number + QLatin1Char('\'');

        // The print count runs on across the loop, so the checks use the difference from this
        // value instead of a fixed number.
        const int before = kv::report::printCount();
        kv::clickButton(form, u"BtnPrint");
        EXPECT_EQ(kv::report::printCount(), before + 1);
        EXPECT_EQ(lastPrintData(), QStringLiteral("exec st_PrintTable '%1',%2").arg(s(kind.lines), quoted));
        // The first print writes a literal 1, because NULL + 1 stays NULL in SQL and an increment
        // would leave the counter empty. The second print below, which finds 1, sends spare8+1 and
        // gets 2.
        EXPECT_EQ(lastUpdate(), QStringLiteral("UPDATE %1 SET spare8=1 where djbh=%2").arg(s(kind.header), quoted));
        EXPECT_EQ(counterOnServer(kind, number), QStringLiteral("1"));
        // The form takes over the new counter without moving to another document and without
        // leaving the header in edit mode, which would look like an unsaved change.
        EXPECT_EQ(currentNumber(form), number);
        EXPECT_EQ(header->fieldByName(u"spare8").asInteger(), 1);
        EXPECT_FALSE(header->isEditing());
        // Without a template the built-in table: the number and the size columns.
        const QStringList words = printedWords();
        EXPECT_TRUE(words.contains(number));
        EXPECT_TRUE(words.contains(QStringLiteral("WZ1"))) << words.join(u' ').toStdString();
        EXPECT_TRUE(words.contains(QStringLiteral("WZ25")));

        kv::clickButton(form, u"BtnPrint");
        EXPECT_EQ(lastUpdate(),
                  QStringLiteral("UPDATE %1 SET spare8=spare8+1 where djbh=%2").arg(s(kind.header), quoted));
        EXPECT_EQ(counterOnServer(kind, number), QStringLiteral("2"));
        EXPECT_EQ(header->fieldByName(u"spare8").asInteger(), 2);

        // Remembers the length of the call log, so the loop after the preview looks at the calls
        // made since then and not at the two updates already sent by printing.
        const auto updates = kvtest::loggedCalls(session->server()).size();
        // The handler has to be registered before the click, because the preview is modal and has
        // to be closed from inside while the click is still running.
        session->dialogs().onModal(QStringLiteral("ReportPreview"),
                                   [](QWidget* preview) { kv::clickButton(preview, u"btnClose"); });
        kv::clickButton(form, u"ToolButton4");
        EXPECT_EQ(session->dialogs().shown().last().kind, kv::DialogKind::PrintPreview);
        // The two prints account for before + 2; the preview adds nothing to the print count, the
        // server counter or the form's counter.
        EXPECT_EQ(kv::report::printCount(), before + 2);
        EXPECT_EQ(counterOnServer(kind, number), QStringLiteral("2"));
        EXPECT_EQ(header->fieldByName(u"spare8").asInteger(), 2);
        for (const kvtest::LoggedCall& call : kvtest::loggedCalls(session->server()).mid(updates))
            EXPECT_NE(call.method, QStringLiteral("UpDateTableSTR"));

        // The menu action goes the full way of a print: the third one moves the counter from 2 to
        // 3 both on the server and in the form.
        form->findChild<QAction*>(QStringLiteral("N4"))->trigger();
        EXPECT_EQ(kv::report::printCount(), before + 3);
        EXPECT_EQ(counterOnServer(kind, number), QStringLiteral("3"));
        EXPECT_EQ(header->fieldByName(u"spare8").asInteger(), 3);
        form->close();
    }
    // Checked once after the loop, so it covers all six documents: no message was shown for any of
    // them.
    EXPECT_TRUE(session->dialogs().texts().isEmpty());
}

// With the shipped template the delivery prints its header and its quantities by size position;
// with a discount of 0 the report's JE is 0.
TEST_F(ChannelPrint, TheTemplatePrintsTheDocumentBySizeAndAZeroDiscountGivesNoAmount)
{
    const QString shipped = QDir(kvtest::TestServer::binFolder()).filePath(QStringLiteral("report/渠道配货单.rtm"));
    // QFile::copy neither creates folders nor overwrites a file, so the report folder must exist
    // first and the template must not be there yet.
    QDir().mkpath(kv::programFile(u"report"));
    ASSERT_TRUE(QFile::copy(shipped, kv::programFile(u"report/渠道配货单.rtm")));
    const Kind& delivery = kKinds[2];
    kv::Form* form = open(delivery);
    const QString number = selectUnprinted(form);
    ASSERT_FALSE(number.isEmpty());
    auto c = session->server().connect();
    // The discount is changed directly on the server, behind the open form. The refresh that
    // follows makes the form read it, and the next assertion makes sure the refresh did not move
    // the list to another document.
    kvtest::query(*c, QStringLiteral("UPDATE RoutePeihuoListMX SET ZK=0 WHERE DJBH='%1'").arg(number));
    kv::clickButton(form, u"btnrefresh");
    ASSERT_EQ(currentNumber(form), number);

    kv::clickButton(form, u"BtnPrint");
    const QStringList words = printedWords();
    EXPECT_TRUE(words.contains(QStringLiteral("单据编号:")));
    EXPECT_TRUE(words.contains(number));
    // WZ1 is a caption of the built-in table, as the test above shows, so its absence tells that
    // the template was used.
    EXPECT_FALSE(words.contains(QStringLiteral("WZ1"))); // the template's own captions
    // Each product and colour prints its quantities; the total is the document's.
    kv::DataSet* print = dataSet(form, "Print");
    // Without this the loop below could pass on an empty dataset without checking anything.
    ASSERT_GT(print->recordCount(), 0);
    const QString total =
        kvtest::queryRows(*c, QStringLiteral("SELECT SUM(SL) FROM RoutePeihuoListMX WHERE DJBH='%1'").arg(number))
            .value(0);
    // Going through a double drops trailing zeros: a sum delivered as 12.0 is looked for as 12,
    // the way it is printed.
    EXPECT_TRUE(words.contains(QString::number(total.toDouble()))) << total.toStdString();
    for (print->first(); !print->eof(); print->next()) {
        EXPECT_TRUE(words.contains(print->fieldByName(u"ProductID").asString().trimmed()));
        EXPECT_TRUE(words.contains(print->fieldByName(u"SL").asString()));
        EXPECT_EQ(print->fieldByName(u"ZK").asFloat(), 0);
        EXPECT_EQ(print->fieldByName(u"JE").asFloat(), 0);
        EXPECT_NE(print->fieldByName(u"ZKJE").asFloat(), 0);
        // ZKJE is quantity times DJ and ignores the discount, while JE becomes 0 with it. For SL 3
        // and DJ 100, ZKJE is 300 and JE is 0.
        EXPECT_DOUBLE_EQ(print->fieldByName(u"ZKJE").asFloat(),
                         print->fieldByName(u"SL").asFloat() * print->fieldByName(u"DJ").asFloat());
    }
}

// A counter the server refuses: "打印出错！", and the form's counter stays.
TEST_F(ChannelPrint, ARefusedCounterSaysSoAndCountsNothing)
{
    // The trigger aborts any update of spare8 on the application's table, so the data can still be
    // read and only the counting statement fails.
    onDatabase(session->server(), "CREATE TRIGGER no_counter BEFORE UPDATE OF spare8 ON RoutePeihuoAppList "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    kv::Form* form = open(kKinds[0]);
    const QString number = selectUnprinted(form);
    ASSERT_FALSE(number.isEmpty());
    // The answer is queued before the click, since the message appears while the click is being
    // handled.
    session->dialogs().answer(kv::mrOk, QStringLiteral("打印出错！"));
    kv::clickButton(form, u"BtnPrint");
    EXPECT_EQ(session->dialogs().texts(), QStringList{QStringLiteral("打印出错！")});
    EXPECT_EQ(session->dialogs().shown().last().messageKind, kv::MessageKind::Error);
    // Both sides must still hold NULL. A form that counted ahead of the server would show 1 here
    // and would then send an increment next time.
    EXPECT_TRUE(dataSet(form, "CDS_main")->fieldByName(u"spare8").isNull());
    EXPECT_EQ(counterOnServer(kKinds[0], number), QString());
}

// The print setup: refused while the document is edited, else the designer even without a template.
TEST_F(ChannelPrint, ThePrintSetupIsRefusedWhileEditingAndOpensTheDesignerOtherwise)
{
    kv::Form* form = open(kKinds[1]);
    kv::DataSet* header = dataSet(form, "CDS_main");
    ASSERT_FALSE(header->isEmpty());
    auto* setup = form->findChild<QAction*>(QStringLiteral("N3"));
    header->edit();
    session->dialogs().answer(kv::mrOk, QStringLiteral("新增、修改单据时，不能进行打印设置！"));
    setup->trigger();
    EXPECT_EQ(session->dialogs().texts(), QStringList{QStringLiteral("新增、修改单据时，不能进行打印设置！")});
    // The edit has to be given up before the action is triggered again, or the second call would
    // be refused like the first.
    header->cancel();

    // Establishes the case under test: the designer has to open although no template file exists
    // for this document.
    ASSERT_FALSE(QFile::exists(kv::programFile(u"report/渠道配货通知单.rtm")));
    QStringList elements;
    // The handler writes to a local list by reference. That works because the modal designer runs,
    // and is cancelled, inside the trigger call below.
    session->dialogs().onModal(QStringLiteral("ReportDesigner"), [&](QWidget* designer) {
        elements << kv::editText(designer, u"cbBand");
        kv::clickButton(designer, u"btnCancel");
    });
    setup->trigger();
    // Exactly one entry also shows that the designer opened once, and that the refused attempt did
    // not open it.
    EXPECT_EQ(elements, QStringList{QStringLiteral("明细")});
    EXPECT_EQ(lastPrintData(),
              QStringLiteral("exec st_PrintTable 'RoutePeihuoNotListMX','%1'").arg(currentNumber(form)));
}

// Print data that cannot be read (the server gone): nothing prints and nothing counts; the request
// reports the error, the delivery ends silently.
TEST_F(ChannelPrint, UnreadablePrintDataPrintNothingAndCountNothing)
{
    // The loop goes over pointers into kKinds so that the address can tell the two cases apart
    // further down.
    for (const Kind* kind : {&kKinds[0], &kKinds[2]}) {
        SCOPED_TRACE(kind->cls);
        // SetUp has already provided the first session. The second document needs a fresh one, so
        // that messages and logged calls of the first pass do not count against it.
        if (kind != &kKinds[0])
            startSession();
        kv::Form* form = open(*kind);
        const QString number = selectUnprinted(form);
        ASSERT_FALSE(number.isEmpty());
        // The server stops only after the form is open and a document is selected, so what fails
        // is the reading done by the print itself.
        session->server().stop();
        // Messages are allowed in general rather than scripted one by one, because the two
        // documents differ in whether they report the failure.
        session->dialogs().allowMessages(kv::mrOk);
        const int before = kv::report::printCount();
        kv::clickButton(form, u"BtnPrint");
        EXPECT_EQ(kv::report::printCount(), before);
        const QStringList texts = session->dialogs().texts();
        // The comparison checks both directions: the connection error must appear for the
        // application and must not appear for the delivery.
        EXPECT_EQ(texts.contains(QStringLiteral("远程服务器连接错误！")), kind == &kKinds[0])
            << texts.join(u'|').toStdString();
        EXPECT_FALSE(texts.contains(QStringLiteral("打印出错！")));
        // The server has to be back before the counter can be read from it.
        session->server().restart();
        EXPECT_EQ(counterOnServer(*kind, number), QString());
        EXPECT_TRUE(lastUpdate().isEmpty());
    }
}
