/*
 * Runs the execution window for plans that feed a production receipt notice. planKind describes
 * the queries and columns to TFrmExeBase, openPlans fills the list of plans, and writeHeader
 * copies the selected plan into the notice's header. The constructor does not set TargetKind, so
 * it must be set before writeHeader runs. Ticking and handing over the lines stay with the base
 * class.
 */
#include "FrmExeU.h"

#include <QDate>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/MainWindow.h"

namespace {

TFrmExeKind planKind()
{
    TFrmExeKind k;
    k.formName = QStringLiteral("FrmExe");
    k.billColumns = {{"DJBH", "单据编号"}, {"DJRQ", "单据日期"}};
    k.billPartyField = QStringLiteral("processorcode");
    // The aliases shift the meaning of the names: the result's sl1 is the view's SL3, and sl3 is
    // what remains of the view's SL1. With SL1 100, SL3 null and price 2.5, sl3 is 100 and bzje
    // 250.
    k.linesHead = QStringLiteral(" select '0' zt,ProductID,ProductName,SL,(SL1-isnull(SL3,0)) sl3,SL3 sl1,  Pcolorcode "
                                 "SpProperty1,pcolorname GG1MC,psizecode SpProperty2,psizename GG2MC,  SPXH,price "
                                 "bzj,(SL1-isnull(SL3,0))*price bzje");
    // The same comparison as in openPlans, so a listed plan and its open lines are judged by one
    // rule.
    k.linesCondition = QStringLiteral(" and IsNull(SL1,0)>IsNull(SL3,0)");
    k.lineColumns = {{"ProductID", "商品代码"}, {"ProductName", "商品名称"}, {"SpProperty1", "颜色"},
                     {"SpProperty2", "尺码"},   {"GG2MC", "尺码名"},         {"sl", "数量"},
                     {"sl1", "通知数"},         {"sl3", "未通知数"},         {"bzj", "参考成本"},
                     {"bzje", "参考金额"}};
    k.hiddenColumns = {QStringLiteral("bzj"), QStringLiteral("bzje")};
    k.noticedColumn = QStringLiteral("sl1");
    return k;
}

} // namespace

TFrmExe::TFrmExe() : TFrmExeBase(planKind())
{
    // The base class builds the lines' query from linesHead and this view, so the columns named in
    // planKind must exist in it.
    TargetTable = QStringLiteral("P_ProduceStorNotlistmx");
    SourceView = QStringLiteral("VWM_ProducePlanCost");
}

TFrmExe::~TFrmExe() = default;

bool TFrmExe::openPlans()
{
    Loading = true;
    // Grouping folds the lines of a plan into one row per number, date and processor. The null
    // tests are needed because in SQL a null compared with <> 1 is not true, and plans with an
    // unset flag would drop out.
    OpenServerQuery(QStringLiteral("select djbh,djrq,ProcessorCode  from vwM_ProducePlan where sl1>isnull(sl3,0) and "
                                   "(void is null or void<>1) and (checked=1) and (Plancomplete<>1 or Plancomplete is "
                                   "null) group by djbh,djrq,ProcessorCode"),
                    QString(), *cds_Bill);
    Loading = false;
    return !cds_Bill->isEmpty();
}

void TFrmExe::writeHeader(kv::DataSet& header)
{
    // For another target kind the header stays untouched. Otherwise the values go into its current
    // row; no row is appended or posted here.
    if (TargetKind != u"生产入库通知单")
        return;
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    header.fieldByName(u"DJBH").setString(NewNumber);
    header.fieldByName(u"DJGL").setString(cds_Bill->fieldByName(u"djbh").asString().trimmed());
    header.fieldByName(u"DJRQ").setDateTime(today);
    header.fieldByName(u"ZDR").setString(kv::mainWindow()->UserName.trimmed());
    header.fieldByName(u"ZDRQ").setDateTime(today);
    header.fieldByName(u"DM1").setString(cds_Bill->fieldByName(u"ProcessorCode").asString().trimmed());
    for (const char* flag : {"Checked", "Executed", "Stop"})
        header.fieldByName(QString::fromLatin1(flag)).setString(QStringLiteral("0"));
}
