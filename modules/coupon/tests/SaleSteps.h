/*
 * Opens one coupon form in an administrator's client session and supplies the steps its tests
 * share: reading data sets and database values, changing data beside the form, moving between
 * documents and pressing buttons. start() has to run first, because it sets the session and the
 * form that the other steps use. Dialog answers are scripted before the click that raises the
 * dialogs. Results are then read from the form's data sets, from the database or from the server's
 * log of calls.
 */
#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/report/Report.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"

// Steps of the coupon sale and issue tests: the coupon operator's session on one form.
namespace coupontest {

using namespace kvtest::FormSteps;

inline QString s(const char* text) { return QString::fromUtf8(text); }

// A null or inactive set gives an empty list, not a failure. Cells hold the trimmed display text,
// so "MXBH|CouponsID|JE" yields a row such as "1|XS0001|50".
inline QStringList rowsOf(kv::DataSet* set, const QString& fields)
{
    QStringList rows;
    if (!set || !set->isActive())
        return rows;
    for (int r = 0; r < set->recordCount(); ++r) {
        QStringList cells;
        for (const QString& f : fields.split(u'|'))
            cells << set->displayTextAt(r, set->fieldByName(f).index()).trimmed();
        rows << cells.join(u'|');
    }
    return rows;
}

class CouponForm : public ::testing::Test {
protected:
    // The administrator's session with the demo company, the statements run straight on its database
    // file, the form open.
    void start(const char* formClass, const QStringList& setup = {})
    {
        session = std::make_unique<kvtest::ClientSession>(adminSession());
        // Runs before the form opens, so the form loads data the setup has already changed.
        for (const QString& sql : setup)
            exec(sql);
        session->loadModule(QStringLiteral("CouponModule"));
        form = session->openForm(QString::fromLatin1(formClass));
        kv::report::setPrintRedirection(folder.filePath(QStringLiteral("print.pdf")));
    }
    // The redirection is set outside the fixture, so without this it would outlast the test and
    // its temporary folder.
    void TearDown() override { kv::report::setPrintRedirection({}); }

    kv::DataSet* header() const { return dataSet(form, "CDS_main"); }
    kv::DataSet* lines() const { return dataSet(form, "CDS_delta"); }
    // Takes the first row only, its columns joined by ":"; no row gives an empty string.
    QString db(const QString& sql) { return column(session->server(), sql).value(0); }
    // A change made elsewhere, through the server; a trigger straight into the database file.
    void exec(const QString& sql)
    {
        if (!sql.contains(QStringLiteral(" TRIGGER "))) {
            auto connection = session->server().connect();
            kvtest::query(*connection, sql);
            return;
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(session->server().databasePath().toUtf8().constData(), &db), SQLITE_OK);
        // The server works on the same file, so a lock is waited out for up to 5000 ms before the
        // statement fails.
        sqlite3_busy_timeout(db, 5000);
        EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    QString lastStatement() const
    {
        const QStringList sent = kvtest::sentFirstArgs(session->server(), QStringLiteral("UpDateTableSTR"));
        return sent.isEmpty() ? QString() : sent.last();
    }
    qsizetype statements() const
    {
        return kvtest::sentFirstArgs(session->server(), QStringLiteral("UpDateTableSTR")).size();
    }

    void moveTo(const QString& number)
    {
        ASSERT_TRUE(header()->locate(QStringLiteral("DJBH"), number)) << number.toStdString();
        // Lets events queued by the move run before the next step looks at the form.
        QCoreApplication::processEvents();
    }
    // A state button after its question: the answer to the question and the message that follows.
    void press(const char* caption, const char* question, const char* outcome = nullptr)
    {
        // Answers are queued in the order the dialogs appear, and before the click, because the
        // dialogs open while the click is still being handled.
        if (question)
            session->dialogs().answer(kv::mrYes, s(question));
        if (outcome)
            session->dialogs().answer(kv::mrOk, s(outcome));
        clickCaption(form, s(caption));
    }
    // Picks today in the date picker of the edit's button.
    void pickToday(QStringView edit)
    {
        // The handler only presses OK, so the date taken is the one the dialog opens with.
        session->dialogs().onModal(QStringLiteral("TSelectDateCon"),
                                   [](QWidget* dlg) { kv::clickButton(dlg, u"btnOK"); });
        clickEditButton(form, edit);
    }
    void scan(QStringView edit, const QString& coupon)
    {
        typeKeys(form, edit, coupon);
        pressKeyIn(form, edit);
    }

    // Declared before the session, so it is destroyed after it.
    QTemporaryDir folder;
    std::unique_ptr<kvtest::ClientSession> session;
    kv::Form* form = nullptr;
};

inline QString today() { return QDate::currentDate().toString(Qt::ISODate); }

} // namespace coupontest
