#include "PurchaseHandOver.h"

#include "kv/data/DataSet.h"

QString SearchBaseSQL;
QPointer<kv::DataSet> SearchResultDataSet;
QString SearchOwner;
std::function<void(const QString& billKindName)> ShowDocumentSearch;
std::function<void()> CloseDocumentSearch;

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
