/*
 * Gives a test a main window without the shell: an empty DataSet for each table asked of it, and
 * an SQLite file in the program folder as the local connection. SetUp() builds the window, which
 * registers itself with kv::application() while it is constructed. exec() then runs statements on
 * that connection, newTexts() hands out the dialog texts in portions, and TearDown() destroys the
 * window and whatever waits for deferred deletion.
 */
#include "kv/testsupport/LocalDatabaseTest.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "kv/data/DataSet.h"
#include "kv/rtl/Application.h"
#include "kv/rtlcore/ProgramDir.h"

namespace kvtest {

namespace {

// The local table of the saved grid and cube layouts, as the shell's main window creates it.
constexpr const char* ListViewTableSql = "create table if not exists List_view ("
                                         " cListName varchar(100), iNo integer, cFieldName varchar(100),"
                                         " cShowName varchar(100), iWidth float, bShow bit, cFieldType integer,"
                                         " cFieldFormula varchar(255), cFieldGroupPro varchar(50),"
                                         " cFieldFormat varchar(50), iDefWidth integer)";

// The main window with empty memory tables and the program folder's local database.
class LocalDatabaseWindow : public kv::MainWindow {
public:
    LocalDatabaseWindow()
    {
        const QString path = kv::programFile(u"LocalBase\\LocalData.mdb");
        // SQLite creates the file but not its folder, so mkpath() comes first. The table is
        // created only after a successful open. When any step fails m_db ends up null, which
        // SetUp() checks.
        if (QDir().mkpath(QFileInfo(path).absolutePath())
            && (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                    != SQLITE_OK
                || sqlite3_exec(m_db, ListViewTableSql, nullptr, nullptr, nullptr) != SQLITE_OK)) {
            // sqlite3_open_v2() can hand back a handle even when it fails, so it is closed in that
            // case too.
            sqlite3_close(m_db);
            m_db = nullptr;
        }
        kv::application().setMainWindow(this);
    }
    ~LocalDatabaseWindow() override
    {
        // Takes back only its own registration; a window registered later stays in place.
        if (kv::mainWindow() == this)
            kv::application().setMainWindow(nullptr);
        sqlite3_close(m_db);
    }
    LocalDatabaseWindow(const LocalDatabaseWindow&) = delete;
    LocalDatabaseWindow& operator=(const LocalDatabaseWindow&) = delete;

    kv::DataSet& userList() override { return m_userList; }
    kv::DataSet& listLimit() override { return m_listLimit; }
    kv::DataSet& information() override { return m_information; }
    kv::DataSet& spList() override { return m_spList; }
    kv::DataSet& vwLimitListMX() override { return m_vwLimitListMX; }
    kv::DataSet& storageList() override { return m_storageList; }
    sqlite3* localConnection() const override { return m_db; }

private:
    sqlite3* m_db = nullptr;
    kv::DataSet m_userList{QStringLiteral("UserList")};
    kv::DataSet m_listLimit{QStringLiteral("ListLimit")};
    kv::DataSet m_information{QStringLiteral("Information")};
    kv::DataSet m_spList{QStringLiteral("SpList")};
    kv::DataSet m_vwLimitListMX{QStringLiteral("VW_LimitListMX")};
    kv::DataSet m_storageList{QStringLiteral("StorageList")};
};

} // namespace

void LocalDatabaseTest::SetUp()
{
    dialogs.allowMessages();
    main = std::make_unique<LocalDatabaseWindow>();
    ASSERT_NE(main->localConnection(), nullptr);
}

void LocalDatabaseTest::TearDown()
{
    main.reset();
    // Deferred deletes wait for an event loop, so they are delivered by hand, after the window's
    // destruction has had its chance to queue more.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void LocalDatabaseTest::exec(const QString& sql)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(main->localConnection(), sql.toUtf8().constData(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "") << " in " << sql.toStdString();
    // SQLite allocates the error text. On success it stays null, which sqlite3_free() accepts.
    sqlite3_free(error);
}

QStringList LocalDatabaseTest::newTexts()
{
    const QStringList all = dialogs.texts();
    // m_seen counts the texts already handed out: with 2 seen and 5 recorded, this yields the last
    // 3 and m_seen becomes 5.
    const QStringList fresh = all.mid(m_seen);
    m_seen = int(all.size());
    return fresh;
}

} // namespace kvtest
