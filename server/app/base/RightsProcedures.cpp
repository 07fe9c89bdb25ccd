// The login check and the rights lists of the operator, as stored procedures.

#include <QStringList>

#include "kv/appbase/Operators.h"
#include "kv/appbase/PrintPivot.h"
#include "kv/appbase/PrintTables.h"
#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace appbase {

namespace {

// exec st_CheckUserLoginNew code, digest, '/1', '0': one row, GroupID and C_Dept, both empty
// when the operator is refused.
void checkUserLogin(tsql::ProcedureCall& call)
{
    const auto op = checkOperator(call.session.db(), procedureArg(call, 0), procedureArg(call, 1));
    Statement st(call.session.db(), "SELECT ?1 AS GroupID, ?2 AS C_Dept, ?3 AS ULDM, ?4 AS ULMC");
    st.bindText(1, op ? op->groupList : QString());
    st.bindText(2, op ? op->dept : QString());
    st.bindText(3, op ? op->code : QString());
    st.bindText(4, op ? op->name : QString());
    answerRows(call, st);
}

// exec st_RightList dept, '0': the LimitList rows of the operator's menu-item rights group.
void rightList(tsql::ProcedureCall& call)
{
    Statement st(call.session.db(), "SELECT * FROM LimitList WHERE GroupID = ?1 ORDER BY ModelID, CDID");
    st.bindText(1, procedureArg(call, 0));
    answerRows(call, st);
}

struct OperatorGroups {
    bool administrator = false;
    QStringList codes;
};

OperatorGroups operatorGroups(sqlite3* db, const QString& code)
{
    Statement st(db, "SELECT GroupID FROM UserList WHERE ULDM = ?1 AND SYZT <> '0'");
    st.bindText(1, code);
    OperatorGroups g;
    if (st.step()) {
        const QString list = st.textColumn(0);
        g.administrator = isAdministrator(list);
        g.codes = groupCodes(list);
    }
    return g;
}

// The rows of a view for an edition, restricted unless the operator is an administrator to
// what the operator's groups were granted (grantColumn IN the granted codes of grantTable).
void grantedRows(tsql::ProcedureCall& call, const char* select, const char* grantColumn, const char* grantTable,
                 const char* grantedColumn, const char* order)
{
    const QString code = procedureArg(call, 0);
    QString edition = procedureArg(call, 1);
    if (edition.isEmpty())
        edition = QStringLiteral("1");
    const OperatorGroups groups = operatorGroups(call.session.db(), code);

    QString sql = QString::fromLatin1(select) + QStringLiteral(" WHERE MKLB = ?1");
    if (!groups.administrator) {
        QStringList marks;
        for (int i = 0; i < groups.codes.size(); ++i)
            marks << QStringLiteral("?%1").arg(i + 2);
        if (marks.isEmpty())
            marks << QStringLiteral("NULL");
        sql += QStringLiteral(" AND %1 IN (SELECT %2 FROM %3 WHERE MKLB = ?1 AND Rights = '1' AND GroupID IN (%4))")
                   .arg(QLatin1String(grantColumn), QLatin1String(grantedColumn), QLatin1String(grantTable),
                        marks.join(QLatin1Char(',')));
    }
    sql += QLatin1String(" ORDER BY ") + QLatin1String(order);
    Statement st(call.session.db(), sql.toUtf8().toStdString());
    st.bindText(1, edition);
    if (!groups.administrator) {
        for (int i = 0; i < groups.codes.size(); ++i)
            st.bindText(i + 2, groups.codes[i]);
    }
    answerRows(call, st);
}

// exec ST_GetLimitList code, edition, '0': the functions the operator may open.
void limitList(tsql::ProcedureCall& call)
{
    grantedRows(call,
                "SELECT FunctionsID, FunctionsName, ModuleID, Mop, DllName, FormName, FormClassName FROM VW_LimitList",
                "FunctionsID", "ModuleRights", "FunctionsID", "ModuleID, OrderNo, FunctionsID");
}

// exec ST_GetLimitListMX code, edition, '0': the rights item codes the operator holds.
void limitListMx(tsql::ProcedureCall& call)
{
    grantedRows(call, "SELECT FunctionsID, FunctionsItemID, FunctionsItemsName FROM VW_LimitListMX", "FunctionsItemID",
                "ModuleRightsMx", "FunctionsItemsID", "FunctionsItemID");
}

// Size positions a print row carries (WZ1..WZ25).
constexpr int PrintSizePositions = SizePositions;

// The size pivot of a line table with products, colours (SpProperty1), sizes (SpProperty2) and
// quantities (SL): one row per product and colour in the order of their first line, the quantity
// of each size position GGWZ2 of Guige2 in WZ1..WZ25 and the whole quantity in SL.
QString sizePivotSql(const QString& table, const std::vector<SchemaColumn>& columns, const QStringList& amounts)
{
    const QString number = quoteName(findColumn(columns, QStringLiteral("DJBH")));
    const QString product = quoteName(findColumn(columns, QStringLiteral("ProductID")));
    const QString colour = quoteName(findColumn(columns, QStringLiteral("SpProperty1")));
    const QString size = quoteName(findColumn(columns, QStringLiteral("SpProperty2")));
    const QString quantity =
        QStringLiteral("IFNULL(l.%1, 0)").arg(quoteName(findColumn(columns, QStringLiteral("SL"))));
    QString sql =
        QStringLiteral("SELECT l.%1 AS DJBH, l.%2 AS ProductID, l.%3 AS SpProperty1").arg(number, product, colour);
    for (int p = 1; p <= PrintSizePositions; ++p)
        sql += QStringLiteral(", %1 AS WZ%2").arg(sizePositionSum(QStringLiteral("g.GGWZ2"), quantity, p)).arg(p);
    sql += QStringLiteral(", SUM(%1) AS SL").arg(quantity);
    // A price is the lowest of the product and colour's lines, an amount their sum.
    for (const QString& a : amounts) {
        const QString c = quoteName(findColumn(columns, a));
        sql += a.endsWith(QLatin1String("JE"), Qt::CaseInsensitive)
                   ? QStringLiteral(", SUM(IFNULL(l.%1, 0)) AS %2").arg(c, a)
                   : QStringLiteral(", MIN(IFNULL(l.%1, 0)) AS %2").arg(c, a);
    }
    sql += QStringLiteral(" FROM %1 l LEFT JOIN Guige2 g ON g.GGDM = l.%2 WHERE l.%3 = ?1 GROUP BY l.%4, l.%5")
               .arg(quoteName(table), size, number, product, colour);
    const QString line = findColumn(columns, QStringLiteral("MXBH"));
    sql += line.isEmpty() ? QStringLiteral(" ORDER BY l.%1, l.%2").arg(product, colour)
                          : QStringLiteral(" ORDER BY MIN(l.%1), l.%2, l.%3").arg(quoteName(line), product, colour);
    return sql;
}

bool sizedLines(const std::vector<SchemaColumn>& columns)
{
    bool sized = true;
    for (const char* name : {"ProductID", "SpProperty1", "SpProperty2", "SL"})
        sized = sized && !findColumn(columns, QString::fromLatin1(name)).isEmpty();
    return sized;
}

// exec st_PrintTable lineTable, number: the print rows of one document. A table an area registered
// answers its statement; a line table with products, colours and sizes its size pivot, and so does a
// header table through its line table (<header>MX); any other its lines.
void printTable(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString table = tableName(db, procedureArg(call, 0), true);
    if (table.isEmpty())
        throw kv::Exception(QStringLiteral("st_PrintTable: no table %1").arg(procedureArg(call, 0)));
    if (const QString registered = registeredPrintStatement(table); !registered.isEmpty()) {
        Statement st(db, registered.toUtf8().toStdString());
        st.bindText(1, procedureArg(call, 1));
        answerRows(call, st);
        return;
    }
    const auto columns = tableColumns(db, table);
    const QString number = findColumn(columns, QStringLiteral("DJBH"));
    if (number.isEmpty())
        throw kv::Exception(QStringLiteral("st_PrintTable: %1 has no DJBH").arg(table));
    if (sizedLines(columns)) {
        answerPrintPivot(call, table, {});
        return;
    }
    const QString lines = tableName(db, table + QStringLiteral("MX"));
    if (!lines.isEmpty() && sizedLines(tableColumns(db, lines))) {
        answerPrintPivot(call, lines, {});
        return;
    }
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?1").arg(quoteName(table), quoteName(number));
    const QString line = findColumn(columns, QStringLiteral("MXBH"));
    if (!line.isEmpty())
        sql += QStringLiteral(" ORDER BY %1").arg(quoteName(line));
    Statement st(db, sql.toUtf8().toStdString());
    st.bindText(1, procedureArg(call, 1));
    answerRows(call, st);
}

const tsql::ProcedureRegistrar loginRegistrar(QStringLiteral("st_CheckUserLoginNew"), tsql::ProcedureAccess::Reads,
                                              checkUserLogin);
const tsql::ProcedureRegistrar rightListRegistrar(QStringLiteral("st_RightList"), tsql::ProcedureAccess::Reads,
                                                  rightList);
const tsql::ProcedureRegistrar limitListRegistrar(QStringLiteral("ST_GetLimitList"), tsql::ProcedureAccess::Reads,
                                                  limitList);
const tsql::ProcedureRegistrar limitListMxRegistrar(QStringLiteral("ST_GetLimitListMX"), tsql::ProcedureAccess::Reads,
                                                    limitListMx);
const tsql::ProcedureRegistrar printTableRegistrar(QStringLiteral("st_PrintTable"), tsql::ProcedureAccess::Reads,
                                                   printTable);

} // namespace

void answerPrintPivot(tsql::ProcedureCall& call, const QString& lineTable, const QStringList& amounts)
{
    sqlite3* db = call.session.db();
    const auto columns = tableColumns(db, lineTable);
    for (const QString& a : amounts)
        if (findColumn(columns, a).isEmpty())
            throw kv::Exception(QStringLiteral("print pivot: %1 has no %2").arg(lineTable, a));
    Statement st(db, sizePivotSql(lineTable, columns, amounts).toUtf8().toStdString());
    st.bindText(1, procedureArg(call, 1));
    if (!call.sink)
        return;
    std::vector<std::optional<kv::FieldType>> hints(3, kv::FieldType::String);
    hints.resize(3 + PrintSizePositions + 1, kv::FieldType::Int32);
    hints.resize(hints.size() + amounts.size(), kv::FieldType::Float);
    call.sink->statementRows(st.get(), hints);
}

} // namespace appbase
