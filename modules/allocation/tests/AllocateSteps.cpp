/*
 * Drives the allocation windows for the tests: it prepares the database, logs in, opens a window
 * on a document, presses its controls and reads back its sets, its sent statements and the stock.
 * startSession comes first, because it loads the module before a window is opened, and the form
 * that openAllocate or openAllocateApp returns is then handed to the other helpers. A helper that
 * answers a dialog only registers the answer, so it must run before the click that opens the
 * dialog. Widgets and sets are looked up by object name on each call and nothing is kept between
 * calls.
 */
#include "AllocateSteps.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/DatabaseFile.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

namespace allocsteps {

QString s(const char* text) { return QString::fromUtf8(text); }

QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

std::unique_ptr<kvtest::ClientSession> startSession(const QStringList& changes)
{
    auto session = std::make_unique<kvtest::ClientSession>(kvtest::FormSteps::adminSession());
    {
        auto c = session->server().connect();
        // Written before the caller's changes, so one of them may still override it. The search
        // panel test counts back these 30 days.
        kvtest::query(*c, QStringLiteral("UPDATE Information SET BillCount = 30"));
        // Triggers go to the database file, which the server's SQL adapter does not take them for.
        for (const QString& sql : changes)
            if (sql.startsWith(QStringLiteral("CREATE TRIGGER")))
                EXPECT_EQ(kvtest::runOnDatabaseFile(session->server(), sql), QString());
            else
                kvtest::query(*c, sql);
    }
    session->logInAgain(QStringLiteral("ADMIN"), QStringLiteral("ADMIN"));
    session->loadModule(QStringLiteral("AllocationModule"));
    return session;
}

// Selecting a grid row moves the header set, so the number is read from the set and not from a
// cell. When no row matches, the last row stays current; an empty list gives false at once.
bool moveTo(kv::Form* form, const QString& number)
{
    auto* list = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1");
    for (int r = 0; r < list->rowCount(); ++r) {
        list->setCurrentRow(r);
        if (field(form, "DJBH") == number)
            return true;
    }
    return false;
}

namespace {

// A number that is not in the list is recorded as a failure, but the form is still returned and
// the test goes on with the last row.
kv::Form* openWindow(kvtest::ClientSession& session, const QString& className, const QString& number)
{
    kv::Form* form = session.openForm(className);
    if (!number.isEmpty()) {
        EXPECT_TRUE(moveTo(form, number)) << number.toStdString();
    }
    // Runs the queued events once, so that updates the window has put off are done before the
    // caller reads it.
    QTest::qWait(0);
    return form;
}

} // namespace

kv::Form* openAllocate(kvtest::ClientSession& session, const QString& number)
{
    return openWindow(session, QStringLiteral("TAllocate"), number);
}

kv::Form* openAllocateApp(kvtest::ClientSession& session, const QString& number)
{
    return openWindow(session, QStringLiteral("TAllocateApp"), number);
}

kv::DataSet* header(kv::Form* form) { return form->findChild<kv::DataSet*>(QStringLiteral("CDS_main")); }
kv::DataSet* lines(kv::Form* form) { return form->findChild<kv::DataSet*>(QStringLiteral("CDS_Delta")); }
// Trimmed, so a padded column compares equal to a plain literal.
QString field(kv::Form* form, const char* name) { return header(form)->fieldByName(name).asString().trimmed(); }
QToolButton* button(kv::Form* form, const char16_t* name) { return kv::widgetByName<QToolButton>(form, name); }

QLabel* stateLabel(kv::Form* form) { return kv::widgetByName<QLabel>(form, u"cxLabel6"); }
// An answer without rows gives an empty string.
QString db(kvtest::TestServer& server, const QString& sql) { return kvtest::FormSteps::column(server, sql).value(0); }

void answerChoice(kv::DialogScript& dialogs, const QString& caption) { kvtest::answerChoiceType(dialogs, caption); }

void pickCustomer(kv::DialogScript& dialogs, const QString& code) { kvtest::pickCustomerRow(dialogs, code); }

void clickPicker(kv::Form* form, const char16_t* edit)
{
    kv::widgetByName<kv::ButtonEdit>(form, edit)->button()->click();
}

// The receiving shop is picked first because the window refuses the sending picker without one. A
// failed ASSERT leaves this helper only; the calling test continues.
void newAllocation(kvtest::ClientSession& session, kv::Form* form, const char* receiving, const char* sending)
{
    answerChoice(session.dialogs(), s("店间调货"));
    button(form, u"btnNew")->click();
    ASSERT_EQ(header(form)->state(), kv::DataSetState::Insert);
    pickCustomer(session.dialogs(), QString::fromLatin1(receiving));
    clickPicker(form, u"RZ13");
    pickCustomer(session.dialogs(), QString::fromLatin1(sending));
    clickPicker(form, u"RZ12");
    ASSERT_EQ(field(form, "DM1"), QString::fromLatin1(sending));
}

QLineEdit* edit(kv::Form* form, const char16_t* name) { return kv::widgetByName<QLineEdit>(form, name); }

void enterIn(kv::Form* form, const char16_t* name) { QTest::keyClick(edit(form, name), Qt::Key_Return); }

void enterProduct(kv::Form* form, const QString& product)
{
    edit(form, u"cxButtonEdit1")->setFocus();
    edit(form, u"cxButtonEdit1")->setText(product);
    enterIn(form, u"cxButtonEdit1");
}

// A line reads like "H99802-01-M:1 200 1 200 200 #2001". Whole amounts lose their decimals. The
// map is keyed by SPXH, so two lines with the same SPXH would show as one, the later.
QStringList lineTexts(kv::DataSet* lines)
{
    QMap<int, QString> sorted;
    const kv::Bookmark at = lines->bookmark();
    for (lines->first(); !lines->eof(); lines->next()) {
        const auto f = [lines](const char* name) { return lines->fieldByName(name).asString().trimmed(); };
        const auto n = [lines](const char* name) { return QString::number(lines->fieldByName(name).asFloat()); };
        sorted.insert(lines->fieldByName("SPXH").asInteger(),
                      QStringLiteral("%1-%2-%3:%4 %5 %6 %7 %8 #%9")
                          .arg(f("ProductID"), f("SpProperty1"), f("SpProperty2"), n("SL"), n("DJ"), n("ZK"), n("JE"),
                               n("BZJE"), f("SPXH")));
    }
    // The walk moved the cursor to the end; it goes back only if the bookmark still points to a
    // row.
    if (lines->bookmarkValid(at))
        lines->gotoBookmark(at);
    return sorted.values();
}

// The result covers the whole session and not just the last click, so a test reads its second step
// at index 1.
QStringList statements(kvtest::TestServer& server)
{
    QStringList sent;
    for (const QString& logged : kvtest::FormSteps::sentTexts(server, QStringLiteral("UpDateTableSTR")))
        sent << kvtest::sentText(logged);
    return sent;
}

// The coalesce turns a product without bookings into 0, so differences can be taken from the first
// reading.
int stock(kvtest::TestServer& server, const char* warehouse, const char* product)
{
    return db(server, QStringLiteral("select cast(coalesce(sum(sl), 0) as int) from vw_ckjxcmx where ckdm = '%1' and "
                                     "ProductID = '%2'")
                          .arg(QLatin1String(warehouse), QLatin1String(product)))
        .toInt();
}

} // namespace allocsteps
