/*
 * Shared steps for the warehouse move tests: they prepare a session on a test server, drive
 * pickers through their widget names, and read results back from the database, the sent calls or
 * an exported sheet. tickCode hands its work to whenListed, which returns to the event loop
 * between looks at the grid, so the ticking can happen after tickCode itself has returned.
 */
#include "MoveSteps.h"

#include <QDate>
#include <QTimer>

#include "kv/data/DataSet.h"
#include "kv/excel/SheetReader.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

namespace movesteps {

QString s(const char* text) { return QString::fromUtf8(text); }

QString value(kvtest::TestServer& server, const QString& sql)
{
    return kvtest::FormSteps::column(server, sql).value(0);
}

QString today() { return QDate::currentDate().toString(Qt::ISODate); }

std::unique_ptr<kvtest::ClientSession> startSession(const QString& user, const QStringList& changes,
                                                    const QStringList& fixture)
{
    auto session = std::make_unique<kvtest::ClientSession>(kvtest::FormSteps::adminSession(fixture));
    auto connection = session->server().connect();
    for (const QString& sql : changes)
        kvtest::query(*connection, sql);
    // The changes above run before this login and before the module loads, so both already see the
    // changed data.
    if (user != QLatin1String("ADMIN"))
        session->logInAgain(user, QStringLiteral("1234"));
    session->loadModule(QStringLiteral("WarehouseModule"));
    return session;
}

void whenListed(QWidget* dlg, const std::function<void()>& step, int turns)
{
    auto* list = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
    if (list->rowCount() == 0 && turns > 0) {
        // Each retry waits 10 ms, so the default of 500 turns allows about 5 seconds; once they
        // are used up, the step runs even on an empty grid. With dlg as the timer's context,
        // destroying the picker cancels the pending retry.
        QTimer::singleShot(10, dlg, [dlg, step, turns] { whenListed(dlg, step, turns - 1); });
        return;
    }
    step();
}

void tickCode(QWidget* dlg, const QString& codeField, const QString& code, const QString& search)
{
    auto* temp = dlg->findChild<kv::DataSet*>(QStringLiteral("Temp"));
    if (!temp->isActive() || !search.isEmpty()) {
        kv::setEditText(dlg, u"edtsp", search.isEmpty() ? code : search);
        kv::clickButton(dlg, u"RzBitBtn1");
    }
    whenListed(dlg, [dlg, temp, codeField, code] {
        if (!temp->locate(codeField, code))
            return;
        temp->edit();
        temp->fieldByName(u"sel").setString(QStringLiteral("1"));
        temp->post();
        kv::clickButton(dlg, u"RzBitBtn2");
    });
}

QString lastSent(kvtest::TestServer& server, const QString& method, const QString& begins)
{
    return kvtest::lastSentText(server, method, begins);
}

bool shipTemplate(const char* name) { return kvtest::shipReportTemplate(s(name)); }

QStringList sheetCells(const QString& path, const QString& sheet)
{
    const kv::RecordSet table = kv::readSheetTable(path, sheet);
    QStringList cells;
    // The table holds the sheet's first row as column names, not as a record, so it is added
    // separately.
    for (int c = 0; c < table.columnCount(); ++c)
        cells << table.column(c).name.trimmed();
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            cells << table.textAt(r, c).trimmed();
    return cells;
}

} // namespace movesteps
