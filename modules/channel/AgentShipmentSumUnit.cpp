/*
 * Configures the shared route shipment window for the channel shipment summary and turns its
 * condition controls into one server query. Two value builders describe the columns and the
 * condition panel, and the constructor passes them to the base class. On a fill, conditionText
 * assembles the filter from the panel, runStatement wraps it with the chosen view into an exec
 * statement, and the result is loaded into the data set. The order of the choices and options is
 * part of the contract, since the query code reads them by index.
 */
#include "AgentShipmentSumUnit.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>

#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtlcore/ClassRegistry.h"

#include "RouteStatBase.h"

namespace {

// These names tie the controls declared in agentShipmentSumWindowValues to the lookups in the
// constructor, conditionText and runStatement.
const QString kAccept = QStringLiteral("cxComboBox1");
const QString kSend = QStringLiteral("cxComboBox2");
const QString kDocument = QStringLiteral("cxComboBox3");
const QString kBasis = QStringLiteral("RadioGroup1");

RouteShipmentValues agentShipmentSumShipmentValues()
{
    RouteShipmentValues v;
    v.formName = "AgentShipmentSum";
    v.caption = "渠道出货汇总统计";
    v.exportRight = "207-001-001";
    v.costRight = "207-001-002";
    v.exportTitle = "渠道出货汇总统计";
    v.warehouseHeading = "终端仓库:";
    // The widths are set on local copies first, because the column list below takes the values as
    // they are at that point.
    StatLevelColumn name = StatColumn("DM1MC", "经销商名称");
    name.width = 107;
    StatLevelColumn amount = StatColumn("JE", "销售金额");
    amount.width = 61;
    v.columns = {StatColumn("DM1", "经销商代码"), name, StatColumn("SL", "数量", StatTotal::Sum, "数量：0"), amount,
                 StatColumn("CBJE", "成本金额")};
    return v;
}

StatWindowValues agentShipmentSumWindowValues()
{
    // Form name, caption and export right repeat those in agentShipmentSumShipmentValues; keep
    // both in step.
    StatWindowValues values =
        RouteWindowValues("AgentShipmentSum", "渠道出货汇总统计", "207-001-001", QStringLiteral("日      期"));
    values.failureText = false;
    values.waitText = QStringLiteral("请稍等系统正在提交数据！");
    StatConditionValues& c = values.condition;
    c.boxes = {RoutePickerBox(QStringLiteral("cxButtonEdit3"), QStringLiteral("代理商"), StatPicker::Customer,
                              QStringLiteral(" and  DM1 "), {}, QStringLiteral(" AND SXDM in ('4','2')"))};
    const QString all = QStringLiteral("全部");
    // Positions matter for kDocument: runStatement maps entry 1 to the delivery view and entry 2
    // to the return view.
    c.choices = {{kAccept, QStringLiteral("验收"), {all, QStringLiteral("未验收"), QStringLiteral("已验收")}, all},
                 {kSend, QStringLiteral("发出"), {all, QStringLiteral("未发出"), QStringLiteral("已发出")}, all},
                 {kDocument,
                  QStringLiteral("单据选择"),
                  {all, QStringLiteral("渠道配货单"), QStringLiteral("渠道退货单")},
                  all}};
    // conditionText maps these by position to SendTime, AccTime and djrq, so reordering them
    // changes the date column being filtered.
    c.options = {{kBasis,
                  {QStringLiteral("出货日以实际发出日为准"), QStringLiteral("出货日以实际验收日为准"),
                   QStringLiteral("出货日以制单日期为准")}}};
    return values;
}

} // namespace

TAgentShipmentSum::TAgentShipmentSum()
    : TRouteShipmentWindow(agentShipmentSumShipmentValues(), agentShipmentSumWindowValues())
{
    // Button 2 is the third option, the document date, so a new window filters on djrq until the
    // user picks another basis.
    if (QAbstractButton* byDate = Condition->optionGroup(kBasis)->button(2))
        byDate->setChecked(true);
    N1 = addMenuItem("N2", "过滤", [this] { cxGrid1->filterRows(); });
    N5 = addMenuItem("N5", "取消过滤", [this] { cxGrid1->cancelFilter(); });
    N3 = addMenuItem("N3", "显示格式", [this] { showColumns(); });
    N4 = addMenuItem("N4", "保存格式", [this] { cxGrid1->saveLayout(); });
    N6 = addMenuItem("N6", "清除格式", [this] {
        cxGrid1->clearLayout();
        // Runs after clearLayout, so that clearing the layout cannot undo what the rights set on
        // the grid.
        applyRights();
    });
}

QString TAgentShipmentSum::conditionText() const
{
    QString text = RouteFlagPiece(*Condition, kAccept, QStringLiteral("Acception"));
    const int basis = Condition->option(kBasis);
    // Any value other than 0 and 1, including no selection, falls back to the document date.
    const QString column = basis == 0   ? QStringLiteral("SendTime")
                           : basis == 1 ? QStringLiteral("AccTime")
                                        : QStringLiteral("djrq");
    text += QStringLiteral(" and %1>='%2' and %1<='%3'")
                .arg(column, Condition->dateText(QStringLiteral("cxDateEdit1")),
                     Condition->dateText(QStringLiteral("cxDateEdit2")));
    text += RouteFlagPiece(*Condition, kSend, QStringLiteral("Send"));
    text += Condition->condition(QStringLiteral("cxButtonEdit3"));
    // Cuts the leading " and", so " and djrq>='...'" becomes " djrq>='...'". Whatever piece comes
    // first must begin with those four characters.
    return text.mid(4);
}

QString TAgentShipmentSum::runStatement() const
{
    // Index 0, like no selection, takes the view for all documents.
    const int at = Condition->choice(kDocument)->currentIndex();
    const QString view = at == 1   ? QStringLiteral(" vw_RoutePeihuoList ")
                         : at == 2 ? QStringLiteral(" vw_RoutePeihuoRetList ")
                                   : QStringLiteral("vw_routePeihuo");
    // The condition contains quoted dates itself, so it passes through quotedSql to stay a single
    // argument of the procedure.
    return QStringLiteral("exec st_getQueryDataFromServer ") + quotedSql(view) + QLatin1Char(',')
           + quotedSql(conditionText()) + QStringLiteral(",'AgentShipmentSum'");
}

// The statement is built anew on each call, so it reflects the panel as it stands at that moment.
void TAgentShipmentSum::fill(kv::DataSet& set) { OpenServerQuery(runStatement(), QString(), set); }

KV_REGISTER_CLASS(TAgentShipmentSum)
