/*
 * Supplies the steps the price and cost tests share: opening a session, reading and changing the
 * server's database, slicing the call log and working edits and grids. Reads go through a server
 * connection, while changes open the SQLite file directly. Helpers that find something missing
 * report it to GoogleTest, but a failed ASSERT leaves just the helper, and the calling test runs
 * on.
 */
#include "PriceFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/tsql/Session.h"

namespace pricetest {

std::unique_ptr<kvtest::ClientSession> session()
{
    auto s = std::make_unique<kvtest::ClientSession>(kvtest::FormSteps::adminSession());
    s->loadModule(QStringLiteral("BasicsModule"));
    return s;
}

QString dbValue(kvtest::ClientSession& session, const QString& sql)
{
    // Reads the first field of the first row and ignores the rest. The two markers keep a missing
    // row (<no row>) apart from a null value (NULL).
    const auto connection = session.server().connect();
    kv::DataSet set;
    set.open(kvtest::query(*connection, sql));
    if (set.isEmpty())
        return QStringLiteral("<no row>");
    const kv::Field f = set.field(0);
    return f.isNull() ? QStringLiteral("NULL") : f.asString().trimmed();
}

void dbExec(kvtest::ClientSession& session, const QString& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(session.server().databasePath().toUtf8().constData(), &db), SQLITE_OK);
    // SQLite functions belong to one connection, so they are registered on this one before the SQL
    // runs.
    tsql::registerFunctions(db);
    char* error = nullptr;
    // Runs several statements separated by semicolons and stops at the first that fails. On
    // success error stays null, which sqlite3_free accepts.
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

void refuseWrites(kvtest::ClientSession& session, const QString& table)
{
    // For SpList this creates refuse_SpList_INSERT and refuse_SpList_UPDATE; deletes still go
    // through. The triggers stay in the database, and a second call for the same table would fail
    // because the names are taken.
    for (const char* when : {"INSERT", "UPDATE"})
        dbExec(session, QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, "
                                       "'refused'); END")
                            .arg(table, QLatin1String(when)));
}

// The mark is the current length of the log. With a mark of 5 and 8 logged calls, callsSince looks
// at the calls with index 5 to 7.
qsizetype callMark(kvtest::ClientSession& session) { return kvtest::loggedCalls(session.server()).size(); }

QStringList callsSince(kvtest::ClientSession& session, qsizetype mark, const QStringList& methods)
{
    QStringList texts;
    const QList<kvtest::LoggedCall> calls = kvtest::loggedCalls(session.server()).mid(mark);
    for (const kvtest::LoggedCall& c : calls) {
        if (methods.contains(c.method))
            texts << c.method + QLatin1Char('(') + c.args.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return texts;
}

QString fieldText(kv::Form* form, const QString& dataSet, const QString& field)
{
    auto* set = form->findChild<kv::DataSet*>(dataSet);
    if (!set) {
        // Records a failure and returns an empty text, so a wrong name is not mistaken for an
        // empty field.
        ADD_FAILURE() << "no data set " << dataSet.toStdString();
        return {};
    }
    return set->fieldByName(field).asString().trimmed();
}

bool enabled(kv::Form* form, const QString& name)
{
    QWidget* w = kv::widgetByName(form, name);
    // A widget that is not found counts as disabled.
    return w && w->isEnabled();
}

void typeEnter(kv::Form* form, const QString& edit, const QString& text)
{
    auto* line = kv::widgetByName<QLineEdit>(form, edit);
    ASSERT_NE(line, nullptr);
    // setText alone sends no key, so the Return key press is what makes the form react to the
    // entry.
    line->setText(text);
    QTest::keyClick(line, Qt::Key_Return);
}

} // namespace pricetest

#include "kv/widgets/DataGrid.h"

namespace pricetest {

int rowOf(const kv::DataGrid* grid, const QString& field, const QString& text)
{
    const int column = grid->columnOfField(field);
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (grid->cellText(row, column).trimmed() == text)
            return row;
    }
    return -1;
}

QStringList columnTexts(const kv::DataGrid* grid, const QString& field)
{
    QStringList texts;
    const int column = grid->columnOfField(field);
    for (int row = 0; row < grid->rowCount(); ++row)
        texts << grid->cellText(row, column).trimmed();
    return texts;
}

void doubleClickRow(kv::DataGrid* grid, int row)
{
    // The row may come straight from rowOf: its -1 for a missing text is caught here.
    ASSERT_GE(row, 0);
    ASSERT_LT(row, grid->rowCount());
    const QModelIndex index = grid->model()->index(row, grid->viewColumnOf(1));
    // The row must be inside the viewport first, because the double click goes to its visible
    // rectangle.
    grid->scrollTo(index);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

namespace {

// The picker lists its rows once its show has ended.
void chooseWhenListed(QWidget* dlg, const QString& code)
{
    auto* grid = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
    const int row = rowOf(grid, QStringLiteral("CustomerID"), code);
    if (row < 0) {
        // Tries again every 10 ms until the customer is listed. With dlg as the context object the
        // timer is dropped when the dialog is destroyed.
        QTimer::singleShot(10, dlg, [dlg, code] { chooseWhenListed(dlg, code); });
        return;
    }
    doubleClickRow(grid, row);
    kv::clickButton(dlg, u"RzBitBtn2");
}

} // namespace

void pickCustomer(kvtest::ClientSession& session, const QString& code)
{
    // The handler runs after this function has returned, so it holds its own copy of code. It has
    // to be registered before the step that opens the picker.
    session.dialogs().onModal(QStringLiteral("TCustomerSel"), [code](QWidget* dlg) { chooseWhenListed(dlg, code); });
}

} // namespace pricetest
