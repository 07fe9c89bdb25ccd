/*
 * Holds the module's one hand-over record and fills its party fields from the current row of a
 * source header. Texts are trimmed except Remark; the numbers and views are left to the caller.
 */
#include "PurchaseHandOver.h"

#include "kv/data/DataSet.h"

TPurchaseExecHandOver ExecHandOver;

void WriteExecHandOverParties(kv::DataSet& header)
{
    ExecHandOver.QDDM = header.fieldByName(u"QDDM").asString().trimmed();
    ExecHandOver.DM1 = header.fieldByName(u"DM1").asString().trimmed();
    ExecHandOver.DM2 = header.fieldByName(u"DM2").asString().trimmed();
    ExecHandOver.ZDR = header.fieldByName(u"ZDR").asString().trimmed();
    ExecHandOver.Spare5 = float(header.fieldByName(u"Spare5").asFloat());
    ExecHandOver.Remark = header.fieldByName(u"Remark").asString();
}
