/*
 * Nets a variant's quantities in one warehouse from the stock journal over an inclusive range of
 * days; outgoing goods are negative there, so a sale of -3 and a return of 1 sum to -2 and come
 * back as 2.
 */
#include "TransferSales.h"

#include "kv/appbase/SqlHelpers.h"

namespace apptransfer {

using appbase::Statement;

double netSales(sqlite3* db, const QString& store, const QString& product, const QString& colour, const QString& size,
                const QString& from, const QString& to)
{
    Statement st(db,
                 "SELECT -IFNULL(SUM(SL), 0) FROM CKJXCMX WHERE SCol IN (11, 12) AND CKDM = ?1 AND ProductID = ?2 "
                 "AND SpProperty1 = ?3 AND SpProperty2 = ?4 AND substr(RQ, 1, 10) >= ?5 AND substr(RQ, 1, 10) <= ?6");
    st.bindText(1, store);
    st.bindText(2, product);
    st.bindText(3, colour);
    st.bindText(4, size);
    st.bindText(5, from);
    st.bindText(6, to);
    // The aggregate yields one row even when nothing matches, and IFNULL makes that row 0.
    st.step();
    return st.textColumn(0).toDouble();
}

} // namespace apptransfer
