/*
 * Saves and restores column layouts of grids and cube views as rows of the local SQLite table
 * List_view, keyed by list name. Both saves turn their columns into ListViewRow values and hand
 * them to replaceListLayout(), which deletes the old rows and inserts the new ones under a
 * savepoint. Both grid loads read the rows back through readGridLayout() but match them
 * differently: one by position, the other by field name. Writing uses the main window's connection
 * directly, while reading goes through the caller's Query.
 */
#include "kv/framework/ListViewUnit.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include <sqlite3.h>

#include <QVariant>

#include "kv/data/DataSet.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DataGrid.h"

namespace {

// One row of List_view; a null value is written as NULL.
struct ListViewRow {
    QVariant iNo;
    QVariant cFieldName;
    QVariant cShowName;
    QVariant iWidth;
    QVariant bShow;
    QVariant cFieldType;
    QVariant cFieldFormula;
    QVariant cFieldGroupPro;
    QVariant cFieldFormat;
    QVariant iDefWidth;
};

sqlite3* localDatabase()
{
    kv::MainWindow* main = kv::mainWindow();
    sqlite3* db = main ? main->localConnection() : nullptr;
    if (!db)
        throw kv::EDatabaseError(QStringLiteral("本地数据库未连接"));
    return db;
}

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// One statement, never several: a text with more after its first statement is refused.
Statement prepare(sqlite3* db, const QString& sql)
{
    // tail will point into this buffer, so it has to live until the check for further text is
    // done.
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &st, &tail) != SQLITE_OK)
        throw kv::EDatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
    // The guard takes the statement before the check below, so a refused text is still finalized
    // when the exception leaves.
    Statement guard(st, sqlite3_finalize);
    if (!st || (tail && !QByteArray(tail).trimmed().isEmpty()))
        throw kv::EDatabaseError(QStringLiteral("本地数据库只执行一条语句"));
    return guard;
}

void step(sqlite3* db, sqlite3_stmt* st)
{
    int rc = sqlite3_step(st);
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(st);
    if (rc != SQLITE_DONE)
        throw kv::EDatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
}

void execute(sqlite3* db, const QString& sql)
{
    const Statement st = prepare(db, sql);
    step(db, st.get());
}

QString deleteSql(const QString& ListName)
{
    return QStringLiteral("delete from List_view where clistname=") + quotedSql(ListName);
}

// Parameter indices start at 1 in SQLite. Types without a case here end as NULL, a bool included,
// so bShow has to arrive as the integer 1 or 0. An empty QString is bound as empty text, not as
// NULL.
void bind(sqlite3_stmt* st, int index, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong: sqlite3_bind_int64(st, index, value.toLongLong()); break;
    case QMetaType::Double: sqlite3_bind_double(st, index, value.toDouble()); break;
    case QMetaType::QString: {
        const QByteArray text = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once; text is destroyed at the end of
        // this case, before the statement is stepped.
        sqlite3_bind_text(st, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    default: sqlite3_bind_null(st, index); break;
    }
}

// Replaces the rows of ListName by rows in one transaction; on any error nothing has changed.
void replaceListLayout(const QString& ListName, const std::vector<ListViewRow>& rows)
{
    sqlite3* db = localDatabase();
    // A savepoint nests inside a transaction that is already open on this connection, where a
    // plain BEGIN would fail.
    execute(db, QStringLiteral("savepoint ListViewSave"));
    try {
        execute(db, deleteSql(ListName));
        const Statement insert =
            prepare(db, QStringLiteral("insert into List_view (cListName, iNo, cFieldName, cShowName, iWidth, bShow,"
                                       " cFieldType, cFieldFormula, cFieldGroupPro, cFieldFormat, iDefWidth)"
                                       " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const ListViewRow& row : rows) {
            // A statement that has been stepped must be reset before it accepts new bindings; on
            // the first pass this does nothing.
            sqlite3_reset(insert.get());
            const QVariant values[] = {ListName,           row.iNo,          row.cFieldName, row.cShowName,
                                       row.iWidth,         row.bShow,        row.cFieldType, row.cFieldFormula,
                                       row.cFieldGroupPro, row.cFieldFormat, row.iDefWidth};
            for (int i = 0; i < int(std::size(values)); ++i)
                bind(insert.get(), i + 1, values[i]);
            step(db, insert.get());
        }
        execute(db, QStringLiteral("release ListViewSave"));
    } catch (...) {
        // A trigger's RAISE(ROLLBACK) may have ended the transaction already.
        sqlite3_exec(db, "rollback to ListViewSave", nullptr, nullptr, nullptr);
        // Rolling back to a savepoint leaves it open, so it is released too. Both results are
        // ignored, and the first error goes on to the caller.
        sqlite3_exec(db, "release ListViewSave", nullptr, nullptr, nullptr);
        throw;
    }
}

// A saved grid column: the row's values as the loads read them.
struct SavedColumn {
    QString fieldName;
    QString caption;
    std::optional<int> width; // NULL keeps the column's own
    bool visible = false;
};

// Query must not be null here, while the saves and deletes accept null.
std::vector<SavedColumn> readGridLayout(kv::DataSet* Query, const QString& ListName)
{
    ReopenQuery(Query, QStringLiteral("select * from List_view where cListName=\r\n") + quotedSql(ListName)
                           + QStringLiteral("\r\n order by ino"));
    std::vector<SavedColumn> saved;
    for (Query->first(); !Query->eof(); Query->next()) {
        SavedColumn c;
        c.fieldName = Query->fieldByName(u"cFieldName").asString().trimmed();
        c.caption = Query->fieldByName(u"cShowName").asString().trimmed();
        const kv::Field width = Query->fieldByName(u"iWidth");
        if (!width.isNull())
            c.width = int(std::lround(width.asFloat()));
        c.visible = Query->fieldByName(u"bShow").asBoolean();
        saved.push_back(c);
    }
    return saved;
}

void applySaved(const SavedColumn& saved, kv::GridColumn& column)
{
    if (saved.width)
        column.width = *saved.width;
    column.visible = saved.visible;
}

[[noreturn]] void raiseIndexError(int index)
{
    throw kv::EInvalidOperation(QStringLiteral("列表索引越界 (%1)").arg(index));
}

// Columns already taken are passed over, so two saved rows with the same field name get the first
// and then the second matching column. -1 means that none is left.
int indexOfField(const QVector<kv::GridColumn>& columns, const std::vector<bool>& used, const QString& fieldName)
{
    for (int i = 0; i < columns.size(); ++i)
        if (!used[std::size_t(i)] && columns.at(i).fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// area is the number from 1 to 5 that SaveCubeLayout() counts: row, column, page, data, hidden.
// Data fields (4) store format and visibility; the others leave those NULL and keep their
// summaryKind in iDefWidth when it is 0 or 1.
ListViewRow cubeRow(const CubeLayoutField& f, int area, int iNo)
{
    ListViewRow row;
    row.iNo = iNo;
    row.cFieldType = area;
    row.iWidth = f.width;
    row.cShowName = f.caption;
    if (area == 4) {
        row.cFieldName = f.name;
        row.cFieldFormula = f.source;
        if (f.summaryKind == 4)
            row.cFieldGroupPro = QStringLiteral("DCFCALCULATED");
        row.cFieldFormat = f.numberFormat;
        row.bShow = f.visible ? 1 : 0;
        return row;
    }
    if (area == 5) {
        row.cFieldName = f.source;
    } else {
        row.cFieldName = f.name;
        row.cFieldFormula = f.source;
    }
    if (f.summaryKind == 0 || f.summaryKind == 1)
        row.iDefWidth = f.summaryKind;
    return row;
}

} // namespace

void SaveGridLayout(kv::DataSet* Query, const QString& ListName, kv::DataGrid* Grid, bool trimmed)
{
    if (Query)
        Query->close();
    std::vector<ListViewRow> rows;
    for (int i = 0; i < Grid->columnCount(); ++i) {
        const kv::GridColumn c = Grid->column(i);
        ListViewRow row;
        row.iNo = i;
        row.cFieldName = c.fieldName;
        row.iWidth = c.width;
        row.cShowName = trimmed ? Grid->columnTitle(i).trimmed() : Grid->columnTitle(i);
        row.bShow = c.visible ? 1 : 0;
        rows.push_back(row);
    }
    replaceListLayout(ListName, rows);
    kv::showMessage(QStringLiteral("格式成功保存！"));
}

// Matches by position and ignores the field names. With 5 saved rows and 3 columns, columns 0 to 2
// are changed and then index 3 raises. With fewer saved rows than columns, the remaining columns
// stay as they are.
void LoadGridEhLayout(kv::DataSet* Query, const QString& ListName, kv::DataGrid* Grid)
{
    const std::vector<SavedColumn> saved = readGridLayout(Query, ListName);
    for (int k = 0; k < int(saved.size()); ++k) {
        if (k >= Grid->columnCount())
            raiseIndexError(k);
        kv::GridColumn c = Grid->column(k);
        applySaved(saved[std::size_t(k)], c);
        Grid->setColumn(k, c);
    }
}

// The number of columns never changes. With designed columns A, B, C and saved rows C, A the grid
// shows C, A, B. If the saved rows are X, A and X exists only in the data set, the result is X, A,
// B and C drops out.
void LoadCxGridLayout(kv::DataSet* Query, const QString& ListName, kv::DataGrid* Grid)
{
    const std::vector<SavedColumn> saved = readGridLayout(Query, ListName);
    if (saved.empty())
        return;
    QVector<kv::GridColumn> designed;
    for (int i = 0; i < Grid->columnCount(); ++i)
        designed.append(Grid->column(i));
    std::vector<bool> used(std::size_t(designed.size()), false);
    kv::DataSet* data = Grid->dataSet();
    const bool knowsFields = data && data->fieldCount() > 0;

    // The saved columns in their order, each with its field's column settings.
    QVector<kv::GridColumn> arranged;
    int overflow = -1;
    for (const SavedColumn& s : saved) {
        const int own = indexOfField(designed, used, s.fieldName);
        if (knowsFields ? !data->findField(s.fieldName).isValid() : own < 0)
            continue; // the field is gone; the others keep their places
        if (arranged.size() >= designed.size()) {
            overflow = int(arranged.size());
            break;
        }
        kv::GridColumn c;
        if (own >= 0) {
            c = designed.at(own);
            used[std::size_t(own)] = true;
        }
        c.fieldName = s.fieldName;
        c.title = s.caption;
        applySaved(s, c);
        arranged.append(c);
    }
    // Unused designed columns fill the rest in their original order, so arranged always ends with
    // as many entries as designed.
    for (int i = 0; i < designed.size() && arranged.size() < designed.size(); ++i)
        if (!used[std::size_t(i)])
            arranged.append(designed.at(i));
    for (int i = 0; i < arranged.size(); ++i)
        Grid->setColumn(i, arranged.at(i));
    if (overflow >= 0)
        raiseIndexError(overflow);
}

void DeleteListLayout(kv::DataSet* Query, const QString& ListName)
{
    try {
        if (Query)
            Query->close();
        execute(localDatabase(), deleteSql(ListName));
        kv::showMessage(QStringLiteral("删除格式成功！"));
    } catch (const std::exception&) {
        kv::showMessage(QStringLiteral("删除格式失败！"));
    }
}

// A blank clause does nothing, since the bare delete would empty the table for every list. The
// clause is appended as it stands and must bring its own "where".
void ClearAllListLayouts(kv::DataSet* Query, const QString& WhereClause)
{
    if (WhereClause.trimmed().isEmpty())
        return;
    if (Query)
        Query->close();
    execute(localDatabase(), QStringLiteral("delete from List_view ") + WhereClause);
    kv::showMessage(QStringLiteral("格式清除成功！！！"));
}

bool CubeLayout::isEmpty() const
{
    return rowFields.isEmpty() && columnFields.isEmpty() && pageFields.isEmpty() && dataFields.isEmpty()
           && hiddenFields.isEmpty();
}

// An empty cube keeps the saved layout: the method returns before the delete and without a
// message. A std::exception ends in the failure message, whereas SaveGridLayout() lets it reach
// the caller.
void SaveCubeLayout(const CubeLayout& Cube, kv::DataSet* Query, const QString& ListName)
{
    if (Cube.isEmpty())
        return;
    try {
        if (Query)
            Query->close();
        const QVector<CubeLayoutField>* areas[] = {&Cube.rowFields, &Cube.columnFields, &Cube.pageFields,
                                                   &Cube.dataFields, &Cube.hiddenFields};
        // iNo is the number of rows collected so far and runs on across the areas: two row fields
        // get 0 and 1, the first column field then gets 2.
        std::vector<ListViewRow> rows;
        for (int a = 0; a < int(std::size(areas)); ++a)
            for (const CubeLayoutField& f : *areas[a])
                rows.push_back(cubeRow(f, a + 1, int(rows.size())));
        replaceListLayout(ListName, rows);
        kv::showMessage(QStringLiteral("格式保存成功"));
    } catch (const std::exception&) {
        kv::showMessage(QStringLiteral("格式保存失败"));
    }
}
