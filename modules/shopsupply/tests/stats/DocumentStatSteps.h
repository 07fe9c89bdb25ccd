#pragma once
// The steps of a document statistics window as the operator takes them: its pickers, dates, switches,
// "统计", the statements sent and a double-click on a level's first row.

#include <algorithm>
#include <cstring>
#include <memory>

#include <sqlite3.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QTest>

#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

namespace docstat {

inline QString s(const char* text) { return QString::fromUtf8(text); }

// The demo company's session, logged in again as user when one is named, with the module loaded.
inline std::unique_ptr<kvtest::ClientSession> startSession(const char* module, const QString& user = QString())
{
    auto session = std::make_unique<kvtest::ClientSession>(kvtest::FormSteps::adminSession());
    if (!user.isEmpty())
        session->logInAgain(user, QStringLiteral("1234"));
    session->loadModule(QLatin1String(module));
    return session;
}

// The count the statement answers on the workstation's local database.
inline int localCount(const QString& sql)
{
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    sqlite3_prepare_v2(kv::mainWindow()->localConnection(), text.constData(), -1, &st, nullptr);
    const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    return n;
}

inline int layoutRows(const QString& name)
{
    return localCount(QStringLiteral("select count(*) from List_view where cListName = '%1'").arg(name));
}

// A statement straight on the server's database file; answers the first column of the first row.
inline QString serverSql(kvtest::ClientSession& session, const QString& sql)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(session.server().databasePath().toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 10000); // the server may hold the file a moment
    sqlite3_create_collation(db, "KV", SQLITE_UTF8, nullptr, [](void*, int n1, const void* a, int n2, const void* b) {
        const int c = std::memcmp(a, b, size_t(std::min(n1, n2)));
        return c != 0 ? c : n1 - n2;
    });
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    EXPECT_EQ(sqlite3_prepare_v2(db, text.constData(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    QString answer;
    if (sqlite3_step(st) == SQLITE_ROW)
        answer = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return answer;
}

class StatWindow {
public:
    StatWindow(kvtest::ClientSession& client, const char* formClass) : session(client)
    {
        form = session.openForm(s(formClass));
    }
    // The picker of the box, its row of code chosen.
    void pick(const char* box, const char* picker, const char* field, const char* code)
    {
        const QString c = s(code);
        const QString f = s(field);
        session.dialogs().onModal(s(picker), [c, f](QWidget* dlg) { kvtest::choosePickerRow(dlg, f, c); });
        kvtest::FormSteps::clickEditButton(form, s(box));
    }
    void pickCustomer(const char* code) { pick("cxButtonEdit3", "TCustomerSel", "CustomerID", code); }
    void setDates(const QDate& from, const QDate& to)
    {
        kv::widgetByName<QDateEdit>(form, u"RzDateTimeEdit1")->setDate(from);
        kv::widgetByName<QDateEdit>(form, u"RzDateTimeEdit2")->setDate(to);
    }
    void shape(int option, bool colour, bool size)
    {
        kv::widgetByName<QRadioButton>(form, QStringLiteral("RzRadioButton%1").arg(option + 1))->click();
        kv::widgetByName<QCheckBox>(form, u"RzCheckBox1")->setChecked(colour);
        kv::widgetByName<QCheckBox>(form, u"RzCheckBox2")->setChecked(size);
    }
    void run() { kv::clickButton(form, u"RzBitBtn1"); }
    QStringList sentTexts() const
    {
        return kvtest::sentFirstArgs(session.server(), QStringLiteral("GetDataFromSrvRdt"));
    }
    int sentCount(const QString& head) const
    {
        int n = 0;
        for (const QString& t : sentTexts())
            n += t.startsWith(head) ? 1 : 0;
        return n;
    }
    QString sent(const QString& head) const
    {
        return kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"), head);
    }
    kv::DataGrid* view(int level) const
    {
        return kv::widgetByName<kv::DataGrid>(form, QStringLiteral("cxGrid1DBTableView%1").arg(level));
    }
    kv::DataSet* rows(const char* set) const { return kvtest::FormSteps::dataSet(form, set); }
    // A double-click on the level's first row, then the queued drill-down.
    void openFirstRow(int level)
    {
        form->activateWindow();
        kv::DataGrid* grid = view(level);
        const QModelIndex index = grid->model()->index(0, 0);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
        QApplication::processEvents();
        QApplication::processEvents();
    }

    kvtest::ClientSession& session;
    kv::Form* form = nullptr;
};

} // namespace docstat
