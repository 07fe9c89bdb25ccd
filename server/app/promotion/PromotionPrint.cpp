// The print rows of a distribution bill: one per scheme line and outlet, with the header's people,
// dates and period.
#include "kv/appbase/PrintTables.h"

namespace {

const appbase::PrintTableRegistrar distributionPrint(
    QStringLiteral("FA_PeiListMX"),
    QStringLiteral("SELECT h.DJBH, c.CKDM, h.Checker, h.SendR, h.Stoper, h.CheckTime, h.sendTime, h.StopTime, "
                   "h.BeginDate, h.EndDate, l.ProListDJBH, l.SPXH, l.ProDescr, l.Remark "
                   "FROM FA_PeiList h JOIN FA_PeiListMX l ON l.DJBH = h.DJBH "
                   "JOIN FA_PeiCustomerList c ON c.DJBH = h.DJBH "
                   "WHERE h.DJBH = ?1 ORDER BY l.SPXH, l.ProListDJBH, c.CKDM"));

} // namespace
