/*
 * Sets up the shared report form as the receivables detail over a date range, for parties picked
 * in the form or for one given at opening. The two dates and the party condition become the three
 * arguments of one stored procedure call. The second constructor fills the party filter itself,
 * and a later pick takes over from it.
 */
#include "JieSuanReportUnit.h"

#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatConditionUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"

namespace {

SettleReportValues JieSuanReportValues()
{
    SettleReportValues v;
    v.formName = QStringLiteral("JieSuanReport");
    v.caption = QStringLiteral("应收明细报表");
    v.exportRight = QStringLiteral("012-012-001");
    v.customers = true;
    v.dates = true;
    v.partyLabel = QStringLiteral("结算对象");
    v.partyTyped = true;
    v.columns = {QStringLiteral("DM1 结算对象代码"),   QStringLiteral("DM1MC 结算对象名称"),
                 QStringLiteral("DJMC 单据名称"),      QStringLiteral("DJBH 单据编号"),
                 QStringLiteral("DJRQ 单据日期"),      QStringLiteral("PREAMT 预付金额"),
                 QStringLiteral("SHOULDAMT 应付金额"), QStringLiteral("HAVEAMT 已付金额"),
                 QStringLiteral("BALAMT 应付余额"),    QStringLiteral("ACTUALAMT 实际欠款")};
    v.footers = {QStringLiteral("PREAMT 0.00"), QStringLiteral("SHOULDAMT 0.00"), QStringLiteral("HAVEAMT 0.00")};
    v.maximized = true;
    return v;
}

} // namespace

TJieSuanReport::TJieSuanReport() : TSettleReport(JieSuanReportValues()) {}

TJieSuanReport::TJieSuanReport(const QString& party) : TSettleReport(JieSuanReportValues())
{
    // The filter is a whole condition, column included: party A1 gives AND DM1='A1' after a blank.
    // Doubling the quotes in the party keeps its text inside that literal, and runStatement quotes
    // the result once more as an argument.
    PartyFilter = QStringLiteral(" AND DM1='") + doubledQuotes(party) + u'\'';
    OpeningParty = party;
}

bool TJieSuanReport::maySearch()
{
    // With a party the search goes ahead unasked; without one only a Yes lets it run, and any
    // other answer moves the focus to cxButtonEdit1.
    if (!partyText().isEmpty())
        return true;
    if (kv::messageBox(
            QStringLiteral(
                "不设置仓库进行查询可能会导致查询数据量非常大，等待时间较长，建议先选择仓库，确定不选仓库？"),
            QStringLiteral("提示"), kv::MessageButtons::YesNo, kv::MessageKind::Warning, kv::mrNo)
        == kv::mrYes)
        return true;
    Condition->box(QStringLiteral("cxButtonEdit1"))->setFocus();
    return false;
}

bool TJieSuanReport::pickParty(QString& caption)
{
    // A pick that returns false clears nothing here, so the opening party stays set.
    if (!TSettleReport::pickParty(caption))
        return false;
    OpeningParty.clear();
    return true;
}

QString TJieSuanReport::runStatement()
{
    return QStringLiteral("exec ST_GET_JIESUAN_MX_SALE '") + fromText() + QStringLiteral("','") + toText()
           + QStringLiteral("',") + quotedSql(PartyFilter);
}

KV_REGISTER_CLASS(TJieSuanReport)
