/*
 * Sets up the shared report form as the payables summary, choosing its parties through the
 * supplier picker instead of the base form's own. The picker's result is turned into a condition
 * on dm1 for the stored procedure, and a row's supplier opens in a new detail window.
 */
#include "JinHuoHZ_ReportUnit.h"

#include "kv/framework/PublicUnit.h"
#include "kv/rtlcore/ClassRegistry.h"

#include "JinhuoReportUnit.h"

namespace {

SettleReportValues JinHuoHZ_ReportValues()
{
    SettleReportValues v;
    v.formName = QStringLiteral("JinHuoHZ_Report");
    v.caption = QStringLiteral("应付汇总报表");
    v.exportRight = QStringLiteral("012-009-001");
    v.customers = false;
    v.dates = false;
    v.partyLabel = QStringLiteral("厂商代码");
    v.partyTyped = true;
    v.columns = {QStringLiteral("DM1 厂商编号"),   QStringLiteral("DM1MC 厂商名称"),
                 QStringLiteral("PREAMT 预付款"),  QStringLiteral("SHOULDAMT 应付款"),
                 QStringLiteral("HAVEAMT 已付款"), QStringLiteral("ACTUALAMT 实际欠款")};
    v.footers = {QStringLiteral("PREAMT 0"), QStringLiteral("SHOULDAMT 0.00"), QStringLiteral("HAVEAMT 0.00"),
                 QStringLiteral("ACTUALAMT 0.00")};
    v.maximized = true;
    return v;
}

} // namespace

TJinHuoHZ_Report::TJinHuoHZ_Report() : TSettleReport(JinHuoHZ_ReportValues()) {}

bool TJinHuoHZ_Report::pickParty(QString& caption) { return PickSuppliers(this, caption, PartyFilter); }

QString TJinHuoHZ_Report::runStatement()
{
    // The picker's filter lacks the column, so dm1 is put before it: in ('S01') would become and
    // dm1 in ('S01'). A blank filter must not reach that step, as it would leave a condition with
    // nothing to compare.
    return QStringLiteral("exec ST_GET_JIESUAN_HZ_PURCHASE ")
           + (PartyFilter.trimmed().isEmpty() ? QStringLiteral("''")
                                              : quotedSql(QStringLiteral(" and dm1 ") + PartyFilter));
}

void TJinHuoHZ_Report::openDetail(const QString& party)
{
    auto* detail = new TJinhuoReport(party);
    detail->show();
}

KV_REGISTER_CLASS(TJinHuoHZ_Report)
