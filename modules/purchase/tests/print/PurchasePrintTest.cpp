// Printing the purchase return application: the counter Spare8 (NULL counting 0) on the server and in
// the form, the preview that counts nothing, the setup refused while editing, the report of the
// shipped template, and the extended Excel format with and without prices.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "kv/data/DataSet.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/report/Report.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PdfText.h"
#include "kv/testsupport/TestServer.h"

namespace {

// The Chinese captions, messages and file names stand in the source as UTF-8, so they have to be
// decoded as UTF-8 to compare equal with what the program shows.
QString s(const char* text) { return QString::fromUtf8(text); }

using kvtest::FormSteps::dataSet;

class PurchasePrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The redirection stands before the session exists, so whatever a test prints lands in the
        // temporary PDF.
        kv::report::setPrintRedirection(printed);
        session = std::make_unique<kvtest::ClientSession>(kvtest::ClientSessionOptions{});
    }
    // The redirection is set through a free function and would outlive the fixture, whose
    // temporary folder goes away with it.
    void TearDown() override { kv::report::setPrintRedirection(QString()); }

    kv::Form* open(const QString& user = QStringLiteral("ADMIN"))
    {
        // The session starts as ADMIN. Another user logs in again before the module is loaded, so
        // the form is opened under that user's rights.
        if (user != u"ADMIN")
            session->logInAgain(user, QStringLiteral("1234"));
        session->loadModule(QStringLiteral("PurchaseModule"));
        return session->openForm(QStringLiteral("TPurchaseRetAppList"));
    }
    QString counter(const QString& number)
    {
        // Reads the database over a connection of its own, not the form's data set. An unset
        // counter comes back as the text "NULL", which keeps it apart from 0 and from a missing
        // document, which gives an empty string.
        return kvtest::queryRows(*session->server().connect(),
                                 QStringLiteral("SELECT ISNULL(CONVERT(varchar(10), Spare8), 'NULL') FROM "
                                                "PurchaseRetAppList WHERE DJBH='%1'")
                                     .arg(number))
            .value(0);
    }

    QTemporaryDir out;
    // Members are initialised in the order of their declaration, so out has to stay above printed.
    QString printed = out.filePath(QStringLiteral("printed.pdf"));
    std::unique_ptr<kvtest::ClientSession> session;
};

} // namespace

// Printing twice: NULL, 1, 2 on the server and in the form; the preview and the refused setup count
// nothing; the shipped template prints the number.
TEST_F(PurchasePrint, PrintingCountsFromNullAndThePreviewDoesNot)
{
    // Clears the counter of all applications, so the row the list happens to open on starts from
    // NULL.
    kvtest::query(*session->server().connect(), QStringLiteral("UPDATE PurchaseRetAppList SET Spare8 = NULL"));
    // QFile::copy neither creates folders nor overwrites a file, hence the mkpath before it and
    // the assertion on its result.
    QDir().mkpath(kv::programFile(u"report"));
    ASSERT_TRUE(QFile::copy(QDir(kvtest::TestServer::binFolder()).filePath(s("report/商品退货申请单.rtm")),
                            kv::programFile(s("report/商品退货申请单.rtm"))));
    kv::Form* form = open();
    kv::DataSet* header = dataSet(form, "CDS_main");
    ASSERT_FALSE(header->isEmpty());
    const QString number = header->fieldByName(u"DJBH").asString().trimmed();
    EXPECT_EQ(counter(number), QStringLiteral("NULL"));
    const int before = kv::report::printCount();
    // The first click takes NULL to 1, the second takes 1 to 2. The form has to show the new
    // number without being left in edit state.
    for (const char* expected : {"1", "2"}) {
        kv::clickButton(form, u"BtnPrint");
        EXPECT_EQ(counter(number), s(expected));
        EXPECT_EQ(header->fieldByName(u"Spare8").asString(), s(expected));
        EXPECT_FALSE(header->isEditing());
    }
    EXPECT_EQ(kv::report::printCount(), before + 2);
    // Collapsing the white space first lets the split yield whole words, so the number must be
    // printed as a word of its own.
    const QStringList words = kvtest::pdfText(printed).simplified().split(u' ');
    EXPECT_TRUE(words.contains(number));
    EXPECT_TRUE(words.contains(s("单据编号:")));

    session->dialogs().onModal(QStringLiteral("ReportPreview"),
                               [](QWidget* preview) { kv::clickButton(preview, u"btnClose"); });
    kv::clickButton(form, u"ToolButton1");
    EXPECT_EQ(session->dialogs().shown().last().kind, kv::DialogKind::PrintPreview);
    EXPECT_EQ(kv::report::printCount(), before + 2);
    EXPECT_EQ(counter(number), QStringLiteral("2"));

    // The edit state is what makes the setup refuse; cancel() ends it again without a change.
    header->edit();
    session->dialogs().answer(kv::mrOk, s("新增、修改单据时，不能进行打印设置！"));
    form->findChild<QAction*>(QStringLiteral("N3"))->trigger();
    EXPECT_EQ(session->dialogs().lastText(), s("新增、修改单据时，不能进行打印设置！"));
    header->cancel();
    EXPECT_EQ(counter(number), QStringLiteral("2"));
}

// The extended format: with prices the amounts' columns, without the price item none.
TEST_F(PurchasePrint, TheExtendedFormatShowsAmountsOnlyWithThePriceRight)
{
    for (const char* user : {"ADMIN", "P002"}) {
        SCOPED_TRACE(user);
        kv::Form* form = open(s(user));
        const QString number = dataSet(form, "CDS_main")->fieldByName(u"DJBH").asString().trimmed();
        QList<kv::excel::Worksheet> sheets;
        // The hook receives the finished workbook and keeps its first sheet for the checks. It
        // refers to a local list, so the former hook is put back right after the trigger.
        const auto old = kv::excel::ExcelApplication::setHandOverHook(
            [&sheets](kv::excel::ExcelApplication& app) { sheets.append(app.workbook(1).worksheet(1)); });
        form->findChild<QAction*>(QStringLiteral("N2"))->trigger();
        kv::excel::ExcelApplication::setHandOverHook(old);
        ASSERT_EQ(sheets.size(), 1);
        const kv::excel::Worksheet& sheet = sheets.first();
        EXPECT_EQ(sheet.text(1, 1), s("商品采购退货申请单"));
        EXPECT_EQ(sheet.text(3, 1), s("单据编号：") + number);
        QStringList headings;
        // The headings are searched by name over 40 columns, because the set of columns depends on
        // the user's rights.
        for (int c = 1; c <= 40; ++c)
            headings << sheet.text(13, c);
        // Expected for both users: it proves that row 13 is the heading row, without which the
        // missing amounts of P002 would prove nothing.
        EXPECT_TRUE(headings.contains(s("数量")));
        EXPECT_EQ(headings.contains(s("实际金额")), s(user) == u"ADMIN");
        EXPECT_EQ(headings.contains(s("标准价")), s(user) == u"ADMIN");
        form->close();
    }
}
