/*
 * Builds record sets by hand, passes them to applyChanges against a SQLite test database and reads
 * the tables back with SQL. Rows go in as if read from the database, are then marked modified,
 * deleted or inserted, and that change log is what gets applied. The target table and keys come
 * either from the marks on the columns or from an ApplyTarget given by the caller. A log is
 * applied whole or refused whole with kv::Exception, so the refusal tests look at the untouched
 * rows and at the transaction state as well as at the exception. Each test opens a database of its
 * own.
 */
#include <functional>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "kv/appbase/ChangeApplier.h"
#include "kv/data/RecordSet.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/testsupport/TestDatabase.h"

using appbase::applyChanges;
using appbase::ApplyTarget;
using kvtest::TestDatabase;

namespace {

// A record set as a query of one table answers it: text columns with base table and key marks.
kv::RecordSet tableSet(const QString& table, const QStringList& columns, const QStringList& keys)
{
    // The base table and key marks are what let applyChanges find its target when the caller
    // passes no ApplyTarget, so a wrong name in keys leaves the set without that key column.
    std::vector<kv::ColumnInfo> infos;
    for (const QString& c : columns) {
        kv::ColumnInfo info;
        info.name = c;
        info.type = kv::FieldType::String;
        info.size = 50;
        info.baseTable = table;
        info.baseColumn = c;
        info.key = keys.contains(c);
        infos.push_back(info);
    }
    return kv::RecordSet(infos);
}

// Appends a row and fills its cells from the left; columns beyond the end of values are not set.
// The default status stands for a row as it was read, which a test then edits or deletes; Inserted
// stands for a row the client added.
int addRow(kv::RecordSet& rs, const QStringList& values, kv::RowStatus status = kv::RowStatus::Unchanged)
{
    const int row = rs.appendRow(status);
    for (int c = 0; c < values.size(); ++c)
        rs.setText(row, c, values[c]);
    return row;
}

// Changes one cell the way a client does. The row is marked modified before the new text goes in,
// so that the values it held until then still count as the ones read. This matters most for a key
// column: changing 02 to 01 must still look for row 02.
void edit(kv::RecordSet& rs, int row, int col, const QString& value)
{
    rs.markModified(row);
    rs.setText(row, col, value);
}

QString colourName(TestDatabase& t, const char* code)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(t.db(), "SELECT GGMC FROM Guige1 WHERE GGDM = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, code, -1, SQLITE_TRANSIENT);
    QString v = QStringLiteral("<none>");
    if (sqlite3_step(st) == SQLITE_ROW)
        v = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    // The text has been copied into v by now; SQLite's pointer to it ends with the statement.
    sqlite3_finalize(st);
    return v;
}

} // namespace

// One log with four rows, one of each status. Row 01 stays as read and must appear in none of the
// counts.
TEST(Server3ChangeApplier, AppliesInsertsUpdatesAndDeletes)
{
    TestDatabase t(kvtest::DatabaseContent::demoCompany());
    kv::RecordSet rs =
        tableSet(QStringLiteral("Guige1"), {QStringLiteral("GGDM"), QStringLiteral("GGMC")}, {QStringLiteral("GGDM")});
    addRow(rs, {QStringLiteral("01"), QStringLiteral("黑色")});
    const int white = addRow(rs, {QStringLiteral("02"), QStringLiteral("白色")});
    const int red = addRow(rs, {QStringLiteral("03"), QStringLiteral("红色")});
    // The key stays 02 and only the name changes, so this counts as one update and not as a delete
    // with an insert.
    edit(rs, white, 1, QStringLiteral("米白"));
    rs.markDeleted(red);
    addRow(rs, {QStringLiteral("04"), QStringLiteral("蓝色")}, kv::RowStatus::Inserted);

    // Four rows go in, but the counts add up to three: 03 deleted, 02 updated, 04 inserted.
    const auto counts = applyChanges(t.db(), rs);
    EXPECT_EQ(counts.deleted, 1);
    EXPECT_EQ(counts.updated, 1);
    EXPECT_EQ(counts.inserted, 1);
    EXPECT_EQ(colourName(t, "01"), QStringLiteral("黑色"));
    EXPECT_EQ(colourName(t, "02"), QStringLiteral("米白"));
    EXPECT_EQ(colourName(t, "03"), QStringLiteral("<none>"));
    EXPECT_EQ(colourName(t, "04"), QStringLiteral("蓝色"));
}

// Most cases pair a change that would succeed alone with one that cannot, so a batch applied in
// part would show in the table. The last two hold a single impossible update of row 02.
TEST(Server3ChangeApplier, RefusedBatchChangesNothing)
{
    struct Case {
        const char* name;
        std::function<void(kv::RecordSet&)> build;
    };
    const std::vector<Case> cases = {
        {"duplicate key insert",
         [](kv::RecordSet& rs) {
             // Code 09 is free and could be inserted; 01 exists already. The check for 09 further
             // down proves that the good insert did not stay.
             addRow(rs, {QStringLiteral("09"), QStringLiteral("新色")}, kv::RowStatus::Inserted);
             addRow(rs, {QStringLiteral("01"), QStringLiteral("重复")}, kv::RowStatus::Inserted);
         }},
        {"duplicate key differing only in case and blanks",
         [](kv::RecordSet& rs) {
             addRow(rs, {QStringLiteral("09"), QStringLiteral("新色")}, kv::RowStatus::Inserted);
             // Neither key is in the table beforehand: the two new rows collide with each other,
             // because codes compare without regard to case or trailing blanks.
             addRow(rs, {QStringLiteral("x1"), QStringLiteral("a")}, kv::RowStatus::Inserted);
             addRow(rs, {QStringLiteral("X1  "), QStringLiteral("b")}, kv::RowStatus::Inserted);
         }},
        {"update of a row that is gone",
         [](kv::RecordSet& rs) {
             // Deleting 02 would succeed, while the update of 77 finds no row. An update that
             // touches nothing is an error here, not a silent success, and 02 must still be there
             // afterwards.
             const int r = addRow(rs, {QStringLiteral("02"), QStringLiteral("白色")});
             rs.markDeleted(r);
             const int gone = addRow(rs, {QStringLiteral("77"), QStringLiteral("无")});
             edit(rs, gone, 1, QStringLiteral("改"));
         }},
        {"delete of a row that is gone",
         [](kv::RecordSet& rs) {
             // The mirror of the case before: a valid update of 02 beside a delete that finds no
             // row.
             const int r = addRow(rs, {QStringLiteral("02"), QStringLiteral("白色")});
             edit(rs, r, 1, QStringLiteral("改"));
             rs.markDeleted(addRow(rs, {QStringLiteral("77"), QStringLiteral("无")}));
         }},
        {"key changed onto another row",
         [](kv::RecordSet& rs) {
             // Row 02 would become a second 01. The refusal must leave it under its old key, which
             // the lookup of 02 below confirms.
             const int r = addRow(rs, {QStringLiteral("02"), QStringLiteral("白色")});
             edit(rs, r, 0, QStringLiteral("01"));
         }},
        {"NULL into a NOT NULL key",
         [](kv::RecordSet& rs) {
             const int r = addRow(rs, {QStringLiteral("02"), QStringLiteral("白色")});
             // Marked modified first, so the row is still known as 02 when its key cell turns
             // NULL.
             rs.markModified(r);
             rs.setNull(r, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new database for each case, so that one case cannot hide or cause the failure of the
        // next.
        TestDatabase t(kvtest::DatabaseContent::demoCompany());
        const qint64 before = t.count("SELECT count(*) FROM Guige1");
        kv::RecordSet rs = tableSet(QStringLiteral("Guige1"), {QStringLiteral("GGDM"), QStringLiteral("GGMC")},
                                    {QStringLiteral("GGDM")});
        c.build(rs);
        // The checks after the throw are the real point: same row count, 02 under its old name,
        // neither new code present.
        EXPECT_THROW(applyChanges(t.db(), rs), kv::Exception);
        EXPECT_EQ(t.count("SELECT count(*) FROM Guige1"), before);
        EXPECT_EQ(colourName(t, "02"), QStringLiteral("白色"));
        EXPECT_EQ(t.count("SELECT count(*) FROM Guige1 WHERE GGDM IN ('09','x1')"), 0);
        // SQLite reports autocommit as on only when no transaction is open. One left open after a
        // refusal would disturb the next work on this connection.
        EXPECT_TRUE(sqlite3_get_autocommit(t.db())) << "transaction left open";
    }
}

// The way a detail grid is saved when it is emptied and filled again. The deletes have to reach
// the database before the inserts: otherwise the new 03 and 01 would meet the old rows, or be
// deleted along with them.
TEST(Server3ChangeApplier, DeleteAllAndReappendUnderTheSameKeys)
{
    TestDatabase t(kvtest::DatabaseContent::demoCompany());
    kv::RecordSet rs = tableSet(QStringLiteral("SpGuige1"), {QStringLiteral("SPDM"), QStringLiteral("GGDM")},
                                {QStringLiteral("SPDM"), QStringLiteral("GGDM")});
    // The key is the pair of both columns. Three pairs are deleted and two come back in another
    // order, so 02 is the one that must be missing at the end.
    for (const char* c : {"01", "02", "03"})
        rs.markDeleted(addRow(rs, {QStringLiteral("A26001"), QString::fromLatin1(c)}));
    for (const char* c : {"03", "01"})
        addRow(rs, {QStringLiteral("A26001"), QString::fromLatin1(c)}, kv::RowStatus::Inserted);
    const auto counts = applyChanges(t.db(), rs);
    EXPECT_EQ(counts.deleted, 3);
    EXPECT_EQ(counts.inserted, 2);
    EXPECT_EQ(t.count("SELECT count(*) FROM SpGuige1 WHERE SPDM = 'A26001'"), 2);
    EXPECT_EQ(t.count("SELECT count(*) FROM SpGuige1 WHERE SPDM = 'A26001' AND GGDM = '02'"), 0);
}

TEST(Server3ChangeApplier, WritesOnlyTheBaseTablesColumns)
{
    TestDatabase t(kvtest::DatabaseContent::demoCompany());
    // A join of UserList with Route: only UserList's columns are written; a computed column is not.
    kv::RecordSet rs = tableSet(QStringLiteral("UserList"), {QStringLiteral("ULDM"), QStringLiteral("ULMC")},
                                {QStringLiteral("ULDM")});
    // This column names another base table and carries no key mark. Its new value must neither
    // reach Route nor stop the update of UserList.
    kv::ColumnInfo sjqd;
    sjqd.name = QStringLiteral("SJQD");
    sjqd.baseTable = QStringLiteral("Route");
    sjqd.baseColumn = QStringLiteral("SJQD");
    rs.addColumn(sjqd);
    // No base table is set, which marks the column as computed. Its name is deliberately that of a
    // real UserList column, so matching by name alone would write "changed" into Remark.
    kv::ColumnInfo calc;
    calc.name = QStringLiteral("Remark");
    rs.addColumn(calc);
    const int r =
        addRow(rs, {QStringLiteral("U001"), QStringLiteral("门店营业员"), QStringLiteral("01"), QStringLiteral("x")});
    rs.markModified(r);
    rs.setText(r, 1, QStringLiteral("新名字"));
    rs.setText(r, 2, QStringLiteral("99"));
    rs.setText(r, 3, QStringLiteral("changed"));
    applyChanges(t.db(), rs);
    // A single count covers both halves: the new name was written and the real Remark stayed
    // empty.
    EXPECT_EQ(
        t.count("SELECT count(*) FROM UserList WHERE ULDM = 'U001' AND ULMC = '新名字' AND IFNULL(Remark,'') = ''"), 1);
    EXPECT_EQ(t.count("SELECT count(*) FROM Route WHERE SJQD = '99'"), 0);
}

TEST(Server3ChangeApplier, CallerNamedTableAndKeys)
{
    TestDatabase t(kvtest::DatabaseContent::demoCompany());
    // A change packet without base information, as the ApplyUpdate methods receive it.
    std::vector<kv::ColumnInfo> infos(3);
    // Only names and one type are set. Without base table or key marks, the record set alone
    // cannot say where its rows belong.
    infos[0].name = QStringLiteral("StorageID");
    infos[1].name = QStringLiteral("MoveCKDM");
    infos[2].name = QStringLiteral("Arrivaldays");
    infos[2].type = kv::FieldType::Int32;
    kv::RecordSet rs(infos);
    const int r = rs.appendRow();
    rs.setText(r, 0, QStringLiteral("CK02"));
    rs.setText(r, 1, QStringLiteral("CK01"));
    // The row is filled with 2 as the value read, then marked modified and set to 5, so the log
    // carries both the old and the new number.
    rs.setInt64(r, 2, 2);
    rs.markModified(r);
    rs.setInt64(r, 2, 5);
    const int n = rs.appendRow(kv::RowStatus::Inserted);
    rs.setText(n, 0, QStringLiteral("CK02"));
    rs.setText(n, 1, QStringLiteral("CK03"));
    rs.setInt64(n, 2, 1);

    EXPECT_THROW(applyChanges(t.db(), rs), kv::Exception); // no table named, none known
    applyChanges(
        t.db(), rs,
        ApplyTarget{QStringLiteral("storagelistmx"), {QStringLiteral("StorageID"), QStringLiteral("MoveCKDM")}});
    // The target was named in lower case, yet the row in StorageListMX changed: table names match
    // without regard to case.
    EXPECT_EQ(t.count("SELECT Arrivaldays FROM StorageListMX WHERE StorageID = 'CK02' AND MoveCKDM = 'CK01'"), 5);
    // CK02 now has the updated row for CK01 and the inserted one for CK03. The refused call before
    // has added nothing and left the record set usable.
    EXPECT_EQ(t.count("SELECT count(*) FROM StorageListMX WHERE StorageID = 'CK02'"), 2);

    kv::RecordSet bad = rs;
    // A table or key column the database does not have is refused by an exception; the caller's
    // names are not taken on faith.
    EXPECT_THROW(applyChanges(t.db(), bad, ApplyTarget{QStringLiteral("NoSuchTable"), {}}), kv::Exception);
    EXPECT_THROW(applyChanges(t.db(), bad, ApplyTarget{QStringLiteral("StorageListMX"), {QStringLiteral("Nope")}}),
                 kv::Exception);
}

TEST(Server3ChangeApplier, TypedValuesAndRowKeys)
{
    TestDatabase t(kvtest::DatabaseContent::demoCompany());
    std::vector<kv::ColumnInfo> infos(4);
    const char* names[] = {"RowKey", "GSMC", "BillCount", "QYRQ"};
    // Runs parallel to names: the entry at an index describes the same column in both arrays, so
    // they must be changed together.
    const kv::FieldType types[] = {kv::FieldType::Int32, kv::FieldType::WideString, kv::FieldType::Int32,
                                   kv::FieldType::DateTime};
    for (int i = 0; i < 4; ++i) {
        infos[i].name = QString::fromLatin1(names[i]);
        infos[i].type = types[i];
        // baseColumn stays unset here, unlike in tableSet, and the values still arrive: the
        // column's own name then serves as the name in the table.
        infos[i].baseTable = QStringLiteral("Information");
        infos[i].key = i == 0;
    }
    kv::RecordSet rs(infos);
    const int r = rs.appendRow(kv::RowStatus::Inserted); // the row key left NULL: the table assigns it
    rs.setText(r, 1, QStringLiteral("第二公司"));
    rs.setInt64(r, 2, 15);
    rs.setDateTime(r, 3, QDateTime(QDate(2026, 5, 13), QTime(8, 30, 0)));
    applyChanges(t.db(), rs);
    // The date and time must be stored as text in exactly this form, with a blank between them and
    // seconds included, for the comparison to find the row.
    EXPECT_EQ(
        t.count(
            "SELECT count(*) FROM Information WHERE GSMC = '第二公司' AND BillCount = 15 AND QYRQ = '2026-05-13 08:30:00' AND RowKey IS NOT NULL"),
        1);
}

TEST(Server3ChangeApplier, ColumnSelectedTwiceIsWrittenOnce)
{
    TestDatabase t(kvtest::DatabaseContent::demoCompany());
    kv::RecordSet rs =
        tableSet(QStringLiteral("Guige1"), {QStringLiteral("GGDM"), QStringLiteral("GGMC")}, {QStringLiteral("GGDM")});
    // A copy of the GGMC column under another name. It keeps base table and base column, so two
    // columns of the set now point at one column of the table.
    kv::ColumnInfo again = rs.column(1);
    again.name = QStringLiteral("NameAgain");
    rs.addColumn(again);
    // The two columns disagree on purpose: the first one wins, and "ignored" is not written.
    // Naming the column twice in an insert would leave the value in doubt.
    addRow(rs, {QStringLiteral("07"), QStringLiteral("灰色"), QStringLiteral("ignored")}, kv::RowStatus::Inserted);
    const int r = addRow(rs, {QStringLiteral("01"), QStringLiteral("黑色"), QStringLiteral("黑色")});
    rs.markModified(r);
    // Only the first of the pair is changed. The second still holds the old name, which must not
    // overwrite the new one.
    rs.setText(r, 1, QStringLiteral("纯黑"));
    applyChanges(t.db(), rs);
    EXPECT_EQ(colourName(t, "07"), QStringLiteral("灰色"));
    EXPECT_EQ(colourName(t, "01"), QStringLiteral("纯黑"));
}

// A window reads a document's row, another workstation changes it, the window's change log comes:
// refused (whole, naming the document) when the row no longer holds what the change was made from.
TEST(Server3ChangeApplier, RowChangedSinceItWasReadIsRefused)
{
    struct Case {
        const char* name;
        const char* elsewhere; // what the other workstation did first
        std::function<void(kv::RecordSet&, int)> change;
        bool saved;
        const char* check; // counts 1 afterwards
    };
    // Column indexes of the record set. The order must match names and types below, since the
    // cells are filled and the key is marked by these numbers.
    enum { DJBH, Remark, Checked, SL, DJRQ, Manager };
    // Makes the edit most cases share: SL goes from the 3 that was read to v.
    const auto setSl = [](double v) {
        return [v](kv::RecordSet& rs, int r) {
            rs.markModified(r);
            rs.setDouble(r, SL, v);
        };
    };
    // T1 was read with SL 3, Checked 0 and Manager M1, and the usual edit sets SL to 5. If SL is
    // now 4, the save is refused, being neither the value read nor the new one; if it is already
    // 5, it passes. A changed Manager does not matter and survives, but a changed Checked refuses
    // even an edit of Remark, as it holds the document's state.
    const std::vector<Case> cases = {
        {"untouched row saved", "", setSl(5), true, "SELECT count(*) FROM POSSellList WHERE DJBH = 'T1' AND SL = 5"},
        {"another column changed elsewhere", "UPDATE POSSellList SET Manager = 'M2' WHERE DJBH = 'T1'", setSl(5), true,
         "SELECT count(*) FROM POSSellList WHERE DJBH = 'T1' AND SL = 5 AND Manager = 'M2'"},
        {"the same change made elsewhere", "UPDATE POSSellList SET SL = 5 WHERE DJBH = 'T1'", setSl(5), true,
         "SELECT count(*) FROM POSSellList WHERE DJBH = 'T1' AND SL = 5"},
        {"date changed on a date stored without time", "",
         [](kv::RecordSet& rs, int r) {
             // The table holds the bare date while the record set holds midnight of that day. Both
             // must count as the same value, or an untouched row would be refused.
             rs.markModified(r);
             rs.setDateTime(r, DJRQ, QDateTime(QDate(2026, 5, 14), QTime(0, 0)));
         },
         true, "SELECT count(*) FROM POSSellList WHERE DJBH = 'T1' AND date(DJRQ) = '2026-05-14'"},
        {"a flag not set either way (NULL, '0')", "UPDATE POSSellList SET Checked = NULL WHERE DJBH = 'T1'", setSl(5),
         true, "SELECT count(*) FROM POSSellList WHERE DJBH = 'T1' AND SL = 5"},
        {"changed column", "UPDATE POSSellList SET SL = 4 WHERE DJBH = 'T1'", setSl(5), false,
         "SELECT count(*) FROM POSSellList WHERE DJBH = 'T1' AND SL = 4"},
        {"changed state flag", "UPDATE POSSellList SET Checked = '1' WHERE DJBH = 'T1'",
         [](kv::RecordSet& rs, int r) {
             rs.markModified(r);
             rs.setText(r, Remark, QStringLiteral("edited"));
         },
         false, "SELECT count(*) FROM POSSellList WHERE DJBH = 'T1' AND Remark = 'read' AND Checked = '1'"},
        {"deleted row", "DELETE FROM POSSellList WHERE DJBH = 'T1'", setSl(5), false,
         "SELECT count(*) = 0 FROM POSSellList WHERE DJBH = 'T1'"},
        {"delete after a state change", "UPDATE POSSellList SET Checked = '1' WHERE DJBH = 'T1'",
         [](kv::RecordSet& rs, int r) { rs.markDeleted(r); }, false,
         "SELECT count(*) FROM POSSellList WHERE DJBH = 'T1' AND Checked = '1'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase t(kvtest::DatabaseContent::schema());
        // The same values are put into the record set below, so that it looks like a read of these
        // rows made before the other workstation's change.
        t.exec("INSERT INTO POSSellList (DJBH, Remark, Checked, SL, DJRQ, Manager) VALUES "
               "('T1', 'read', '0', 3, '2026-05-13', 'M1'), ('T2', 'read', '0', 1, '2026-05-13', 'M1')");
        std::vector<kv::ColumnInfo> infos(6);
        const char* names[] = {"DJBH", "Remark", "Checked", "SL", "DJRQ", "Manager"};
        const kv::FieldType types[] = {kv::FieldType::String,  kv::FieldType::String,   kv::FieldType::String,
                                       kv::FieldType::Decimal, kv::FieldType::DateTime, kv::FieldType::String};
        for (int i = 0; i < 6; ++i) {
            infos[i].name = QString::fromLatin1(names[i]);
            infos[i].type = types[i];
            infos[i].size = 30;
            infos[i].baseTable = QStringLiteral("POSSellList");
            infos[i].baseColumn = infos[i].name;
            infos[i].key = i == DJBH;
        }
        kv::RecordSet rs(infos);
        int rows[2] = {};
        for (int i = 0; i < 2; ++i) {
            const int r = rs.appendRow();
            rs.setText(r, DJBH, i == 0 ? QStringLiteral("T1") : QStringLiteral("T2"));
            rs.setText(r, Remark, QStringLiteral("read"));
            rs.setText(r, Checked, QStringLiteral("0"));
            rs.setDouble(r, SL, i == 0 ? 3 : 1);
            rs.setDateTime(r, DJRQ, QDateTime(QDate(2026, 5, 13), QTime(0, 0)));
            rs.setText(r, Manager, QStringLiteral("M1"));
            rows[i] = r;
        }
        // Runs after the record set is filled and before the edit is applied, which is the order
        // of a real conflict. A case without such a step skips it.
        if (*c.elsewhere)
            t.exec(c.elsewhere);
        // The other row of the same log is saved with it or not at all.
        rs.markModified(rows[1]);
        rs.setText(rows[1], Remark, QStringLiteral("second"));
        c.change(rs, rows[0]);
        if (c.saved) {
            EXPECT_NO_THROW(applyChanges(t.db(), rs));
        } else {
            // Caught by hand because the message is checked too: it must name the document and say
            // that another workstation is the cause.
            try {
                applyChanges(t.db(), rs);
                ADD_FAILURE() << "not refused";
            } catch (const kv::Exception& e) {
                EXPECT_TRUE(e.message().contains(QStringLiteral("T1"))) << e.message().toStdString();
                EXPECT_TRUE(e.message().contains(QStringLiteral("another workstation"))) << e.message().toStdString();
            }
        }
        // Each check yields 1 on success, also for the deleted row, where the query returns the
        // truth of count(*) = 0.
        EXPECT_EQ(t.count(c.check), 1);
        EXPECT_EQ(t.count("SELECT count(*) FROM POSSellList WHERE DJBH = 'T2' AND Remark = 'second'"), c.saved ? 1 : 0);
        EXPECT_TRUE(sqlite3_get_autocommit(t.db())) << "transaction left open";
    }
}
