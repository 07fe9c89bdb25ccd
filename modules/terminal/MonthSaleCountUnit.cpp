/*
 * Lists sales per dealer and document date with running totals, in a single-level grid. The search
 * button checks the required conditions, puts the dates in order and opens the stored procedure's
 * result in the grid. The panel's conditions reach the procedure as one string beside the view
 * name.
 */
#include "MonthSaleCountUnit.h"

#include <QAction>
#include <QBoxLayout>

#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatLevelsUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"

#include "PosStatConditions.h"

namespace till {

namespace {

StatWindowValues monthCountWindowValues()
{
    StatWindowValues values = PosStatWindowValues(
        "MonthSaleCount", "终端销售月销量报表", "205-015-001",
        {QStringLiteral("全部"), false, QStringLiteral(" and DM1 "), QStringLiteral(" and ProductID "), QString()});
    values.escapeCloses = true;
    return values;
}

StatLevel level()
{
    return {QStringLiteral("CDS_Main"),
            QStringLiteral("终端销售月销量报表"),
            {StatColumn("DM1", "经销商代码"), StatColumn("DM1MC", "经销商名称"), StatColumn("DJRQ", "单据日期"),
             StatColumn("SL", "数量", StatTotal::Sum, "0", "数量：0"),
             StatColumn("JE", "金额", StatTotal::Sum, "0.00", "结算金额：0.00"), StatColumn("SumSL", "累计数量"),
             StatColumn("SumAMT", "累计金额")}};
}

} // namespace

TMonthSaleCount::TMonthSaleCount() : TStatWindow(monthCountWindowValues())
{
    cxButtonEdit2 = AddBrandBox(this, options);
    cxGrid1 = new TStatLevels({level()}, this);
    body->addWidget(cxGrid1);
    kv::connect(EXCEL1, &QAction::triggered, this, [this] { cxGrid1->exportExcel(caption()); });
    cxGrid1->setActiveLevel(1);
}

TMonthSaleCount::~TMonthSaleCount() = default;

QString TMonthSaleCount::runStatement() const
{
    const QString condition = PosStateFragments(*Condition) + Condition->condition(QString::fromLatin1(kShopBox))
                              + Condition->condition(QString::fromLatin1(kProductBox));
    // The condition is SQL text passed as a string argument, so quotedSql has to quote it as a
    // whole.
    return QStringLiteral("EXEC st_MonthSaleCount ") + quotedSql(PosViewName(*Condition)) + QLatin1Char(',')
           + quotedSql(condition);
}

void TMonthSaleCount::RzBitBtn1Click()
{
    if (!Condition->checkRequired())
        return;
    Condition->orderDates(QString::fromLatin1(kFromDate), QString::fromLatin1(kToDate));
    // The statement is built inside the callback, after orderDates, so it reads the conditions as
    // that call left them.
    runWaiting([this] { cxGrid1->open(runStatement()); });
}

KV_REGISTER_CLASS(TMonthSaleCount)

} // namespace till
