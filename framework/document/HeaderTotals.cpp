/*
 * Sums the quantity and amount columns of a document's lines and copies the sums into its header,
 * which is left untouched unless it is being edited.
 */
#include "kv/framework/document/HeaderTotals.h"

#include "kv/data/DBSumList.h"
#include "kv/data/DataSet.h"

namespace kv {

DBSumList* CreateHeaderTotals(QObject* form, DataSet* lines, const QStringList& moreFields)
{
    auto* totals = new DBSumList(QStringLiteral("DBSumList1"), form);
    // WriteHeaderTotals reads sums 0, 1 and 2 by position, so these three stay first and further
    // fields follow them.
    totals->setFields(QStringList{QStringLiteral("sl"), QStringLiteral("je"), QStringLiteral("bzje")} + moreFields);
    totals->setDataSet(lines);
    return totals;
}

void WriteHeaderTotals(const DBSumList& totals, DataSet& header)
{
    if (!header.isEditing())
        return;
    header.fieldByName(u"SL").setFloat(totals.sum(0));
    header.fieldByName(u"JE").setFloat(totals.sum(1));
    header.fieldByName(u"BZJE").setFloat(totals.sum(2));
}

} // namespace kv
