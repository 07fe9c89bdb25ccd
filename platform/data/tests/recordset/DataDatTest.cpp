/*
 * Checks the Data.dat file, which holds a list of account sets as a record set of twenty fixed
 * columns. The tests write account sets, load them back and look for the selected one, then try
 * values and files that must be refused. Refusal happens at several points: when a single field is
 * set from text, when the record set is built, and when a file is loaded. The last two tests run
 * the command line tool as a separate process and judge it by its exit code, its error output and
 * the file it leaves.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "kv/data/DataDat.h"
#include "kv/data/RecordSetStream.h"
#include "kv/rtlcore/Exceptions.h"

using kv::AccountSet;

namespace {

// Fills only the four members these tests vary; the others keep the defaults of AccountSet.
AccountSet account(const char* server, int port, const char* name, const QString& state)
{
    AccountSet s;
    s.servername = QString::fromUtf8(server);
    s.port = port;
    s.ztName = QString::fromUtf8(name);
    s.ztState = state;
    return s;
}

} // namespace

TEST(DataDat, TwentyFieldsInOrder)
{
    const auto& cols = kv::dataDatColumns();
    // Asserted, because the loop below indexes twenty columns and would run past the end of a
    // shorter list.
    ASSERT_EQ(cols.size(), 20u);
    const char* names[] = {"servername",     "database",   "LinkSource",   "DM_Create",   "UpdateState",
                           "B_Servername",   "B_database", "B_LinkSource", "B_DM_Create", "Local_Servername",
                           "Local_Database", "UserName",   "Password",     "Local_UP",    "zt_name",
                           "zt_state",       "guid",       "B_guid",       "port",        "b_port"};
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(cols[i].name, QLatin1String(names[i]));
        // The last two columns, 18 and 19, are the integer ports, with size 0. The two guid
        // columns, 16 and 17, are 50 wide and the other texts 20.
        const bool port = i >= 18;
        EXPECT_EQ(cols[i].type, port ? kv::FieldType::Int32 : kv::FieldType::String) << i;
        EXPECT_EQ(cols[i].size, port ? 0 : (i == 16 || i == 17) ? 50 : 20) << i;
    }
}

TEST(DataDat, SecondAccountSetSelected)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Data.dat"));
    std::vector<AccountSet> sets = {account("10.0.0.1", 211, "总部", QString()),
                                    account("127.0.0.1", 212, "演示帐套", QStringLiteral("选定"))};
    // With its braces this text has 38 characters, so it fits the 50 of the guid column but would
    // not fit 20.
    sets[1].guid = QStringLiteral("{35DB2016-7704-470E-825A-A8AEA3CD759F}");
    sets[1].bPort = 9;
    kv::saveDataDat(path, sets);
    const kv::RecordSet table = kv::loadDataDat(path);
    EXPECT_EQ(table.columnCount(), 20);
    const auto back = kv::accountSetsOf(table);
    ASSERT_EQ(back.size(), 2u);
    const int sel = kv::selectedAccountSet(back);
    // The set whose state is 选定 is the selected one. It stands second here, so an answer that
    // merely took the first set would fail.
    ASSERT_EQ(sel, 1);
    EXPECT_EQ(back[1].servername, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(back[1].port, 212);
    EXPECT_EQ(back[1].ztName, QStringLiteral("演示帐套"));
    EXPECT_EQ(back[1].guid, sets[1].guid);
    EXPECT_EQ(back[1].bPort, 9);
    // Column 12 is Password, found here by a lower-case name. It may come back as NULL or as empty
    // text.
    EXPECT_TRUE(table.isNull(1, table.indexOf(u"password")) || table.textAt(1, 12).isEmpty());
    // Another state text does not select a set, and -1 says that none is selected.
    EXPECT_EQ(kv::selectedAccountSet({account("a", 1, "x", QStringLiteral("未选"))}), -1);
}

TEST(DataDat, RefusesWhatItCannotHold)
{
    AccountSet s;
    // One character more than the 20 that zt_name holds: the text is refused with an exception,
    // not cut short.
    s.ztName = QString(21, QLatin1Char('x'));
    EXPECT_THROW(kv::dataDatRecordSet({s}), kv::EConvertError);
    // The setter answers false for the password column, for text that is no number in a port and
    // for an unknown name. Names match in any letter case, as LOCAL_UP shows.
    EXPECT_FALSE(kv::setAccountSetField(s, u"Password", QStringLiteral("secret")));
    EXPECT_FALSE(kv::setAccountSetField(s, u"port", QStringLiteral("abc")));
    EXPECT_FALSE(kv::setAccountSetField(s, u"nosuch", QStringLiteral("1")));
    EXPECT_TRUE(kv::setAccountSetField(s, u"LOCAL_UP", QStringLiteral("u")));
    EXPECT_EQ(s.localUp, QStringLiteral("u"));
}

// A port is read as written or the file is refused: never as another number (a 64-bit value cut
// to 32 bits is 211 again), never out of range.
TEST(DataDat, PortsOfAnotherKindOrOutOfRangeAreRefused)
{
    // Each case changes one port column, in its type, its value or both, and says whether the file
    // may load.
    struct Case {
        const char* what;
        int field; // 18 port, 19 b_port
        kv::FieldType type;
        qint64 value; // -1000: NULL
        bool loads;
    };
    // The ports differ in their lower limit: port must be 1 to 65535, while b_port may also be 0
    // or NULL. A column of another integer type is refused even when its value would fit, as with
    // 211 stored in 64 bits.
    const Case cases[] = {
        {"port 211", 18, kv::FieldType::Int32, 211, true},
        {"port 65535", 18, kv::FieldType::Int32, 65535, true},
        {"b_port 0: no backup server", 19, kv::FieldType::Int32, 0, true},
        {"b_port NULL", 19, kv::FieldType::Int32, -1000, true},
        {"port 0", 18, kv::FieldType::Int32, 0, false},
        {"port NULL", 18, kv::FieldType::Int32, -1000, false},
        {"port -211", 18, kv::FieldType::Int32, -211, false},
        {"port 65536", 18, kv::FieldType::Int32, 65536, false},
        {"b_port 70000", 19, kv::FieldType::Int32, 70000, false},
        {"port as a 64-bit integer", 18, kv::FieldType::Int64, (qint64(1) << 32) + 211, false},
        {"port as a small 64-bit integer", 18, kv::FieldType::Int64, 211, false},
        {"b_port as a 16-bit integer", 19, kv::FieldType::Int16, 9, false},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<kv::ColumnInfo> columns = kv::dataDatColumns();
        // Only the column under test gets another type, so a refusal can come from nothing else.
        columns[std::size_t(c.field)].type = c.type;
        kv::RecordSet rs(columns);
        const int row = rs.appendRow();
        rs.setText(row, 0, QStringLiteral("127.0.0.1"));
        // Both ports get valid values first; the case then overwrites its own, and the other
        // cannot cause the refusal.
        rs.setInt64(row, 18, 211);
        rs.setInt64(row, 19, 0);
        if (c.value == -1000)
            rs.setNull(row, c.field);
        else
            rs.setInt64(row, c.field, c.value);
        const QString path = dir.filePath(QStringLiteral("Data.dat"));
        // Saved as a plain record set, since dataDatRecordSet would refuse some of these values
        // before they reached the file.
        kv::saveRecordSet(rs, path);
        if (c.loads) {
            const auto sets = kv::accountSetsOf(kv::loadDataDat(path));
            ASSERT_EQ(sets.size(), 1u);
            // A NULL b_port is read as 0, the same as no backup server.
            EXPECT_EQ(c.field == 18 ? sets[0].port : sets[0].bPort, c.value == -1000 ? 0 : int(c.value));
        } else {
            // The failure recorded after loadDataDat is reached only when nothing was thrown. An
            // exception of another type is not caught here and fails the test as well.
            try {
                kv::loadDataDat(path);
                ADD_FAILURE() << "loaded";
            } catch (const kv::EStreamError& e) {
                EXPECT_TRUE(e.message().contains(QLatin1String(c.field == 18 ? "port" : "b_port"))) << e.what();
            }
        }
    }

    AccountSet s = account("127.0.0.1", 211, "x", QString());
    // 4294967507 is 2^32 + 211, which would pass as 211 if it were cut to 32 bits before the range
    // check.
    for (const char* bad : {"0", "-1", "65536", "4294967507"})
        EXPECT_FALSE(kv::setAccountSetField(s, u"port", QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(kv::setAccountSetField(s, u"b_port", QStringLiteral("65536")));
    EXPECT_TRUE(kv::setAccountSetField(s, u"b_port", QStringLiteral("0")));
    // The refused texts must have left the earlier port in place.
    EXPECT_EQ(s.port, 211);
    // Assigning the member goes past the setter's check, so building the record set has to test
    // the range again.
    s.port = 0;
    EXPECT_THROW(kv::dataDatRecordSet({s}), kv::EConvertError);
}

TEST(DataDat, OtherRecordSetFilesAreRefusedByName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Data.dat"));
    // A readable record set file with a single column, so it is the column check that has to
    // refuse it.
    kv::ColumnInfo c;
    c.name = QStringLiteral("servername");
    kv::saveRecordSet(kv::RecordSet({c}), path);
    try {
        kv::loadDataDat(path);
        FAIL() << "accepted";
    } catch (const kv::EStreamError& e) {
        // The message must open with the path and mention database, the second expected column,
        // which this file lacks.
        EXPECT_TRUE(e.message().startsWith(path)) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("database"))) << e.what();
    }
}

TEST(DataDatTool, WritesAccountSetsFromArguments)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Data.dat"));
    QProcess p;
    // The options fill one account set until --next starts another. --field takes NAME=value,
    // which reaches columns such as B_guid.
    p.start(QStringLiteral(DATADAT_PATH),
            {path, QStringLiteral("--server"), QStringLiteral("10.1.1.1"), QStringLiteral("--port"),
             QStringLiteral("300"), QStringLiteral("--name"), QStringLiteral("旧帐套"), QStringLiteral("--next"),
             QStringLiteral("--server"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QStringLiteral("211"),
             QStringLiteral("--name"), QStringLiteral("演示帐套"), QStringLiteral("--state"), QStringLiteral("选定"),
             QStringLiteral("--field"), QStringLiteral("B_guid={X}")});
    // False if the program did not start or ran longer than 30 seconds; the exit code means
    // something only after this.
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const auto sets = kv::accountSetsOf(kv::loadDataDat(path));
    ASSERT_EQ(sets.size(), 2u);
    ASSERT_EQ(kv::selectedAccountSet(sets), 1);
    EXPECT_EQ(sets[1].servername, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(sets[1].port, 211);
    EXPECT_EQ(sets[1].bGuid, QStringLiteral("{X}"));
    // The first set must keep its own port and name, untouched by the options after --next.
    EXPECT_EQ(sets[0].port, 300);
    EXPECT_EQ(sets[0].ztName, QStringLiteral("旧帐套"));
}

TEST(DataDatTool, BadArgumentsWriteNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Data.dat"));
    // In turn: a port that is no number, an unknown option, an option without its value, the
    // refused Password field, a name of 30 characters where 20 fit, and no arguments at all.
    const QStringList bad[] = {{path, QStringLiteral("--port"), QStringLiteral("x")},
                               {path, QStringLiteral("--bogus"), QStringLiteral("1")},
                               {path, QStringLiteral("--server")},
                               {path, QStringLiteral("--field"), QStringLiteral("Password=secret")},
                               {path, QStringLiteral("--name"), QString(30, QLatin1Char('n'))},
                               {}};
    for (const QStringList& args : bad) {
        QProcess p;
        p.start(QStringLiteral(DATADAT_PATH), args);
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_NE(p.exitCode(), 0) << args.join(' ').toStdString();
        EXPECT_FALSE(p.readAllStandardError().isEmpty());
        // The path is shared by all the runs, so a file left by one of them would also fail those
        // after it.
        EXPECT_FALSE(QFile::exists(path)) << args.join(' ').toStdString();
    }
}
