// The area trees of the customer and warehouse archives, and the transfer warehouses a new
// warehouse brings to the existing ones.

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/tsql/Session.h"

namespace appstorage {

namespace {

using appbase::procedureArg;
using appbase::Statement;

// exec st_Area kind, what: one tree per nature (what "0" warehouses, "1" customers): a root that
// stands for every area of the nature, the area types and areas of VW_Area1 below it.
void areaTree(tsql::ProcedureCall& call)
{
    const QString root = QStringLiteral("#") + procedureArg(call, 0);
    Statement st(call.session.db(),
                 "SELECT ?1 AS qydm, '全部区域' AS qymc, NULL AS UP, 0 AS Place"
                 " UNION ALL"
                 " SELECT QYDM, '[' || TRIM(QYDM) || ']' || TRIM(IFNULL(QYMC, '')), IFNULL(UP, ?1), 1"
                 " FROM VW_Area1"
                 " ORDER BY Place, qydm");
    st.bindText(1, root);
    appbase::answerRows(call, st);
}

// exec st_InsertMoveCkByNew id: the warehouse becomes a transfer warehouse of the other shop
// warehouses of its channel and dealer that do not list it yet.
void insertMoveCkByNew(tsql::ProcedureCall& call)
{
    Statement st(call.session.db(),
                 "INSERT INTO StorageListMX (StorageID, MoveCKDM, Arrivaldays)"
                 " SELECT s.StorageID, n.StorageID, 0 FROM StorageList s JOIN StorageList n ON n.StorageID = ?1"
                 " WHERE s.StorageID <> n.StorageID AND s.XZDM IN ('3', '7', '8') AND s.QDDM = n.QDDM"
                 " AND s.JXSDM = n.JXSDM AND NOT EXISTS (SELECT 1 FROM StorageListMX m"
                 " WHERE m.StorageID = s.StorageID AND m.MoveCKDM = n.StorageID)");
    st.bindText(1, procedureArg(call, 0));
    st.execute();
}

const tsql::ProcedureRegistrar areaRegistrar(QStringLiteral("st_Area"), tsql::ProcedureAccess::Reads, areaTree);
const tsql::ProcedureRegistrar moveCkRegistrar(QStringLiteral("st_InsertMoveCkByNew"), tsql::ProcedureAccess::Writes,
                                               insertMoveCkByNew);

} // namespace

} // namespace appstorage
