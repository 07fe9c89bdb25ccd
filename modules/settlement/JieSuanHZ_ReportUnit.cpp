/*
 * Sets up the shared report form as the receivables summary and runs it through a stored
 * procedure. The party condition kept by the base form goes into the call as one text argument,
 * and a row's party is handed on to a new detail window.
 */
#include "JieSuanHZ_ReportUnit.h"

#include "kv/framework/PublicUnit.h"
#include "kv/rtlcore/ClassRegistry.h"

#include "JieSuanReportUnit.h"

namespace {

SettleReportValues JieSuanHZ_ReportValues()
{
    SettleReportValues v;
    v.formName = QStringLiteral("JieSuanHZ_Report");
    v.caption = QStringLiteral("应收汇总报表");
    v.exportRight = QStringLiteral("012-010-001");
    v.customers = true;
    v.dates = false;
    v.partyLabel = QStringLiteral("结算对象");
    v.partyTyped = true;
    // Each entry is a field name, a space and the title shown for it; the footers pair a field
    // with a number format the same way.
    v.columns = {QStringLiteral("DM1 结算对象代码"), QStringLiteral("DM1MC 结算对象名称"),
                 QStringLiteral("PREAMT 预收款"),    QStringLiteral("SHOULDAMT 应收款"),
                 QStringLiteral("HAVEAMT 已收款"),   QStringLiteral("ACTUALAMT 实际欠款")};
    v.footers = {QStringLiteral("PREAMT 0.00"), QStringLiteral("SHOULDAMT 0.00"), QStringLiteral("HAVEAMT 0.00"),
                 QStringLiteral("ACTUALAMT 0.00")};
    v.maximized = true;
    return v;
}

} // namespace

TJieSuanHZ_Report::TJieSuanHZ_Report() : TSettleReport(JieSuanHZ_ReportValues()) {}

QString TJieSuanHZ_Report::runStatement()
{
    // A blank filter still sends an argument, so the call keeps the same shape.
    return QStringLiteral("exec ST_GET_JIESUAN_HZ_SALE ")
           + (PartyFilter.trimmed().isEmpty() ? QStringLiteral("''") : quotedSql(PartyFilter));
}

void TJieSuanHZ_Report::openDetail(const QString& party)
{
    auto* detail = new TJieSuanReport(party);
    detail->show();
}

KV_REGISTER_CLASS(TJieSuanHZ_Report)
