// exec st_GetSaleCouponsPnt number: the print rows of a coupon sale, one per line, with the header's
// guest, dealer, amount and validity (the amount the print carries onto blank coupons).
#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/tsql/Session.h"

namespace {

void saleCouponsPrint(tsql::ProcedureCall& call)
{
    appbase::Statement st(
        call.session.db(),
        "SELECT h.DJBH, h.DJRQ, h.DJMC, h.CKDM, c.CustomerName AS CKMC, h.GuestName, h.GuestPhone, h.GuestAddress, "
        "h.BillNo, h.Amount, h.OpName, h.InitTime, h.Checker, h.CheckTime, h.JEPrintIF, h.JE AS HeadJE, "
        "h.BeginData, h.EndData, l.MXBH, l.CouponsID, IFNULL(l.JE, h.JE) AS JE, l.BeginDate, l.EndDate "
        "FROM CouponsSalesList h JOIN CouponsSalesListMX l ON l.DJBH = h.DJBH "
        "LEFT JOIN CustomerList c ON c.CustomerID = h.CKDM WHERE h.DJBH = ?1 ORDER BY l.MXBH");
    st.bindText(1, appbase::procedureArg(call, 0));
    appbase::answerRows(call, st);
}

const tsql::ProcedureRegistrar printRegistrar(QStringLiteral("st_GetSaleCouponsPnt"), tsql::ProcedureAccess::Reads,
                                              saleCouponsPrint);

} // namespace
