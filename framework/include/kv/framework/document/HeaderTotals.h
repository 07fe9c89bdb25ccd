#pragma once

#include <QString>
#include <QStringList>

class QObject;

namespace kv {

class DataSet;
class DBSumList;

// The header totals of a document: DBSumList1 over the lines with the quantity, amount and standard
// amount first (sl, je, bzje), then the family's own sums.
DBSumList* CreateHeaderTotals(QObject* form, DataSet* lines, const QStringList& moreFields = {});

// Writes sums 0, 1 and 2 into the header's SL, JE and BZJE while the header is being edited.
void WriteHeaderTotals(const DBSumList& totals, DataSet& header);

} // namespace kv
