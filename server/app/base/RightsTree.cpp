// The rights matrix of a function-tree group: one row per function of an edition, with the
// function's own grant and one column per item position.

#include <QStringList>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/tsql/Session.h"

namespace appbase {

namespace {

QStringList positionCodes(sqlite3* db)
{
    Statement st(db, "SELECT DISTINCT TRIM(ItemPositionCode) FROM ModuleFunctionsItemsPosition"
                     " WHERE IFNULL(TRIM(ItemPositionCode), '') <> '' ORDER BY 1");
    QStringList codes;
    while (st.step())
        codes << st.textColumn(0);
    return codes;
}

// exec ST_GetLimitTreeList_new group, edition, '0': FunctionsID, FunctionsName, MOP (the node the
// function hangs under), Show ("1" granted) and per item position "1" granted, "0" not, "*" no item
// there. Every column comes also when no function matches (an empty group and edition).
void limitTreeList(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QStringList positions = positionCodes(db);
    QString sql =
        QStringLiteral("SELECT f.FunctionsID AS FunctionsID, f.FunctionsName AS FunctionsName, f.Mop AS MOP,"
                       " CASE WHEN EXISTS (SELECT 1 FROM ModuleRights r WHERE r.GroupID = ?1 AND r.MKLB = ?2"
                       " AND r.FunctionsID = f.FunctionsID AND r.Rights = '1') THEN '1' ELSE '0' END AS Show");
    for (int i = 0; i < positions.size(); ++i) {
        const QString p = QStringLiteral("?%1").arg(i + 3);
        sql += QStringLiteral(
                   ", CASE WHEN NOT EXISTS (SELECT 1 FROM ModuleFunctionsItems i WHERE i.FunctionsID = f.FunctionsID"
                   " AND i.MKLB = ?2 AND i.ItemPositionCode = %1) THEN '*'"
                   " WHEN EXISTS (SELECT 1 FROM ModuleFunctionsItems i JOIN ModuleRightsMx m"
                   " ON m.FunctionsItemsID = i.FunctionsItemID AND m.MKLB = i.MKLB"
                   " WHERE i.FunctionsID = f.FunctionsID AND i.MKLB = ?2 AND i.ItemPositionCode = %1"
                   " AND m.GroupID = ?1 AND m.Rights = '1') THEN '1' ELSE '0' END AS %2")
                   .arg(p, quoteName(positions[i]));
    }
    sql += QStringLiteral(" FROM VW_LimitList f WHERE f.MKLB = ?2 ORDER BY f.ModuleID, f.OrderNo, f.FunctionsID");
    Statement st(db, sql.toUtf8().toStdString());
    st.bindText(1, procedureArg(call, 0));
    st.bindText(2, procedureArg(call, 1));
    for (int i = 0; i < positions.size(); ++i)
        st.bindText(i + 3, positions[i]);
    if (!call.sink)
        return;
    const std::vector<std::optional<kv::FieldType>> hints(size_t(4 + positions.size()), kv::FieldType::String);
    call.sink->statementRows(st.get(), hints);
}

const tsql::ProcedureRegistrar limitTreeRegistrar(QStringLiteral("ST_GetLimitTreeList_new"),
                                                  tsql::ProcedureAccess::Reads, limitTreeList);

} // namespace

} // namespace appbase
