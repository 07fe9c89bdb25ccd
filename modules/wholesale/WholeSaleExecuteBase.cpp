/*
 * Captures the header of a source document in a TWholeSaleSource for an execution dialog, and
 * completes an ExecuteKind with the candidate line settings for wholesale.
 */
#include "WholeSaleExecuteBase.h"

TWholeSaleSource TWholeSaleSource::of(kv::DataSet& header, const QString& view, const QString& linesTable,
                                      const QString& targetLinesTable)
{
    TWholeSaleSource s;
    s.SourceView = view;
    // The notice dialog compares this number in its SQL, so surrounding blanks are cut; the other
    // header values are kept as read.
    s.SourceBillNumber = header.fieldByName(u"DJBH").asString().trimmed();
    s.SourceOrderID = header.fieldByName(u"OrderID").asString();
    s.SourceLinesTable = linesTable;
    s.TargetLinesTable = targetLinesTable;
    s.SourceChannelCode = header.fieldByName(u"QDDM").asString();
    s.SourcePartyCode = header.fieldByName(u"DM1").asString();
    s.SourceStorageCode = header.fieldByName(u"DM2").asString();
    s.SourceMaker = header.fieldByName(u"ZDR").asString();
    s.SourceRemark = header.fieldByName(u"Remark").asString();
    s.SourceDeliveryDiscount = header.fieldByName(u"Spare5").asFloat();
    return s;
}

// Works on its own copy of kind: the caller's other settings come through, while listHint,
// lineFields and lineAmounts are replaced whatever they held.
kv::ExecuteKind WholeSaleExecuteKind(kv::ExecuteKind kind)
{
    kind.listHint = QStringLiteral("鼠标双击选择");
    kind.lineFields = {QStringLiteral("SPXH"),        QStringLiteral("ProductID"), QStringLiteral("SpProperty1"),
                       QStringLiteral("SpProperty2"), QStringLiteral("Remark"),    QStringLiteral("DJ"),
                       QStringLiteral("ZK"),          QStringLiteral("BZJ")};
    kind.lineAmounts = {{QStringLiteral("JE"), QStringLiteral("DJ")}, {QStringLiteral("BZJE"), QStringLiteral("BZJ")}};
    return kind;
}
