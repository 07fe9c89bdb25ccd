/*
 * Sets up the shared report form as the payables detail over a date range, for all suppliers,
 * picked ones or the one it was opened with. runStatement turns that choice into a condition on
 * dm1 and sends it with the two dates to a stored procedure.
 */
#include "JinhuoReportUnit.h"

#include "kv/framework/PublicUnit.h"
#include "kv/rtlcore/ClassRegistry.h"

namespace {

SettleReportValues JinhuoReportValues()
{
    SettleReportValues v;
    v.formName = QStringLiteral("JinhuoReport");
    v.caption = QStringLiteral("应付明细报表");
    v.exportRight = QStringLiteral("012-011-001");
    v.customers = false;
    v.dates = true;
    v.partyLabel = QStringLiteral("厂商代码");
    v.partyTyped = false;
    v.columns = {QStringLiteral("DM1 厂商代号"),       QStringLiteral("DM1MC 厂商名称"),
                 QStringLiteral("DJMC 单据名称"),      QStringLiteral("DJBH 单据编号"),
                 QStringLiteral("DJRQ 单据日期"),      QStringLiteral("PREAMT 预付金额"),
                 QStringLiteral("SHOULDAMT 应付金额"), QStringLiteral("HAVEAMT 已付金额"),
                 QStringLiteral("BALAMT 应付余额"),    QStringLiteral("ACTUALAMT 实际欠款")};
    v.footers = {QStringLiteral("PREAMT 0.00"), QStringLiteral("SHOULDAMT 0.00"), QStringLiteral("HAVEAMT 0.00")};
    v.maximized = false;
    return v;
}

} // namespace

TJinhuoReport::TJinhuoReport() : TSettleReport(JinhuoReportValues()) {}

TJinhuoReport::TJinhuoReport(const QString& party) : TSettleReport(JinhuoReportValues()) { OpeningParty = party; }

bool TJinhuoReport::pickParty(QString& caption) { return PickSuppliers(this, caption, PartyFilter); }

QString TJinhuoReport::runStatement()
{
    QString party;
    // The opening supplier goes before the picked filter and is used up here, so building the
    // statement changes the form's state. Opened for S01, the first call sends and dm1='S01'; the
    // second sends the picked filter, or an empty condition when nothing was picked.
    if (!OpeningParty.isEmpty()) {
        party = QStringLiteral("and dm1='") + doubledQuotes(OpeningParty) + QStringLiteral("' ");
        OpeningParty.clear();
    } else if (!PartyFilter.trimmed().isEmpty()) {
        party = QStringLiteral("and dm1 ") + PartyFilter;
    }
    return QStringLiteral("exec ST_GET_JIESUAN_MX_PURCHASE '") + fromText() + QStringLiteral("','") + toText()
           + QStringLiteral("',") + quotedSql(party);
}

KV_REGISTER_CLASS(TJinhuoReport)
