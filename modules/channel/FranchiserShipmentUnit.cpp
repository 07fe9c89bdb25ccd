/*
 * Supplies a shipment window with its columns, its condition boxes and its source of rows. The two
 * value functions feed the base constructor, and the constructor here then adds a box and the menu
 * items. Rows come through fill, which sends conditionText to the server as the filter on
 * vw_routePeihuo and puts the answer into the set it is given.
 */
#include "FranchiserShipmentUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "kv/framework/ConnectionHealthUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtlcore/ClassRegistry.h"

#include "RouteStatBase.h"

namespace {

// Used both to declare the two choices and to read them back in conditionText; the names have to
// agree on both sides.
const QString kShipmentAccept = QStringLiteral("cxComboBox1");
const QString kShipmentSend = QStringLiteral("cxComboBox2");

// The form name, caption and export right are repeated in franchiserShipmentWindowValues, so a
// change to one of them belongs in both functions. The export title is a separate text and differs
// from the caption.
RouteShipmentValues franchiserShipmentValues()
{
    RouteShipmentValues v;
    v.formName = "FranchiserShipment";
    v.caption = "渠道出货明细表";
    v.exportRight = "207-002-001";
    v.costRight = "207-002-002";
    v.exportTitle = "经销商出货明细表";
    v.warehouseHeading = "渠道仓库:";
    // These two are built apart from the list only because they set a width of their own.
    StatLevelColumn dealer = StatColumn("DM1", "经销商代码");
    dealer.width = 63;
    StatLevelColumn name = StatColumn("DM1MC", "经销商名称");
    name.width = 134;
    // SUMSL, SUMJE and CBJE are fields like the others, not worked out here from the delivered and
    // returned columns, so the query has to return them.
    v.columns = {dealer,
                 name,
                 StatColumn("SL1", "出货件数", StatTotal::Sum, "0"),
                 StatColumn("JE1", "出货金额", StatTotal::Sum, "0.00"),
                 StatColumn("SL2", "退货件数", StatTotal::Sum, "0"),
                 StatColumn("JE2", "退货金额", StatTotal::Sum, "0.00"),
                 StatColumn("SUMSL", "合计件数", StatTotal::Sum, "0"),
                 StatColumn("SUMJE", "合计金额", StatTotal::Sum, "0.00"),
                 StatColumn("CBJE", "成本额", StatTotal::Sum, "0.00")};
    return v;
}

StatWindowValues franchiserShipmentWindowValues()
{
    StatWindowValues values =
        RouteWindowValues("FranchiserShipment", "渠道出货明细表", "207-002-001", QStringLiteral("日期"));
    values.failureText = false;
    StatConditionValues& c = values.condition;
    c.boxes = {RoutePickerBox(QStringLiteral("cxButtonEdit3"), QStringLiteral("代理商"), StatPicker::Customer,
                              QStringLiteral(" and  DM1 "), {}, QStringLiteral(" AND SXDM in ('4','2')")),
               RoutePickerBox(QStringLiteral("cxButtonEdit2"), QStringLiteral("商品"), StatPicker::Product,
                              QStringLiteral(" and  ProductID "), {}, {}, QStringLiteral("全部"))};
    const QString all = QStringLiteral("全部");
    c.choices = {
        {kShipmentAccept,
         QStringLiteral("验       收"),
         {all, QStringLiteral("未验收"), QStringLiteral("已验收")},
         all},
        {kShipmentSend, QStringLiteral("发       出"), {all, QStringLiteral("未发出"), QStringLiteral("已发出")}, all}};
    return values;
}

} // namespace

TFranchiserShipment::TFranchiserShipment()
    : TRouteShipmentWindow(franchiserShipmentValues(), franchiserShipmentWindowValues())
{
    options->addWidget(new QLabel(QStringLiteral("品牌"), this));
    cxButtonEdit1 = new QLineEdit(QStringLiteral("全部"), this);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    cxButtonEdit1->setReadOnly(true);
    options->addWidget(cxButtonEdit1);
    // N1 to N4 are inherited members that are filled here, while N5 belongs to this class.
    N1 = addMenuItem("N1", "过滤", [this] { cxGrid1->filterRows(); });
    N2 = addMenuItem("N2", "取消过滤", [this] { cxGrid1->cancelFilter(); });
    N3 = addMenuItem("N3", "显示格式", [this] { showColumns(); });
    N4 = addMenuItem("N4", "保存格式", [this] { cxGrid1->saveLayout(); });
    N5 = addMenuItem("N5", "排序", [this] { SortGridRowsByIndex(cxGrid1->view(1), QStringLiteral("xx")); });
}

QString TFranchiserShipment::conditionText() const
{
    QString text = RouteFlagPiece(*Condition, kShipmentAccept, QStringLiteral("Acception"));
    text += RouteDatePieces(*Condition, QStringLiteral("cxDateEdit1"), QStringLiteral("cxDateEdit2"),
                            QStringLiteral("djrq"));
    text += RouteFlagPiece(*Condition, kShipmentSend, QStringLiteral("Send"));
    text += Condition->condition(QStringLiteral("cxButtonEdit2"));
    text += Condition->condition(QStringLiteral("cxButtonEdit3"));
    // Each piece brings its own leading " and", so whichever piece comes first, four characters
    // have to go: " and djrq..." becomes " djrq...". An empty text stays empty. A new piece must
    // start with exactly " and", or the cut would take part of its condition.
    return text.mid(4);
}

void TFranchiserShipment::fill(kv::DataSet& set)
{
    try {
        // A failed call is not repeated. The connection is renewed for the next run, and the
        // caller still gets the exception of this one.
        CallGetQueryDataFromServer(set, QStringLiteral("vw_routePeihuo"), conditionText(),
                                   QStringLiteral("FranchiserShipment"));
    } catch (...) {
        try {
            ReconnectServer();
        } catch (...) {
            // the call's own failure is the one reported
        }
        // The inner handler has ended by now, so this rethrows the exception of the query and not
        // one from ReconnectServer.
        throw;
    }
}

KV_REGISTER_CLASS(TFranchiserShipment)
