/*
 * Asks for a period, product, agent and two document states, joins them into one SQL condition and
 * hands that to the procedure ST_FranchiserCheckList, whose rows fill level 1 of cxGrid1. The
 * constructor builds the grid and its handlers, RzBitBtn1Click runs the query, and a double-click
 * passes a document number to ShowRecordMX, which finds the row again to choose the document
 * window. The box names below link the declared conditions with the places that read them, so both
 * sides have to use the same constants.
 */
#include "FranchiserCheckListUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QMetaObject>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatLevelsUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

#include "RouteStatBase.h"

namespace {

const char* const kFromDate = "cxDateEdit1";
const char* const kToDate = "cxDateEdit2";
const char* const kAccept = "cxComboBox1";
const char* const kSend = "cxComboBox2";
const char* const kProduct = "cxButtonEdit1";
const char* const kAgent = "cxButtonEdit2";

StatWindowValues franchiserCheckListWindowValues()
{
    StatWindowValues values;
    values.formName = QStringLiteral("FranchiserCheckList");
    values.caption = QStringLiteral("渠道代理商对账单");
    values.exportRight = QStringLiteral("207-003-001");
    values.menuCaption = QStringLiteral("操作");
    StatConditionValues& c = values.condition;
    c.dates = {{RouteBoxName(kFromDate), QStringLiteral("日期"), QString(), true, true},
               {RouteBoxName(kToDate), QStringLiteral("至"), QString(), false, true}};
    // The SQL prefixes start with " and" because conditionText joins its pieces end to end and
    // adds no connector of its own.
    c.boxes = {{RouteBoxName(kProduct), QStringLiteral("商品"), StatPicker::Product, QStringLiteral("商品多选"),
                QStringLiteral(" and  ProductID "), false, QString(), QString(), false, QStringLiteral("全部")},
               {RouteBoxName(kAgent), QStringLiteral("代理商"), StatPicker::Customer, QStringLiteral("经销商多选"),
                QStringLiteral(" and  DM1 "), false, QString(), QStringLiteral(" AND SXDM in ('4','2')"), false,
                QString()}};
    const QString all = QStringLiteral("全部");
    c.choices = {
        {RouteBoxName(kAccept), QStringLiteral("验收"), {all, QStringLiteral("未验收"), QStringLiteral("已验收")}, all},
        {RouteBoxName(kSend), QStringLiteral("发出"), {all, QStringLiteral("未发出"), QStringLiteral("已发出")}, all}};
    return values;
}

// The order of the first two columns matters: the constructor hides columns 0 and 1 by position,
// and these are the grouping fields CustomerName and DJLX. ShowRecordMX also reads DJLXDM, which
// has no column here, so the procedure must return it as well.
StatLevel level()
{
    return {QStringLiteral("CDS_Main"),
            QStringLiteral("渠道代理商对账单"),
            {StatColumn("CustomerName", "经销商名称"), StatColumn("DJLX", "单据类型"), StatColumn("DJBH", "单据编号"),
             StatColumn("DJRQ", "单据日期"), StatColumn("SL", "数量", StatTotal::Sum, "0", "数量:0;数量:-,0"),
             StatColumn("BZJE", "标准金额", StatTotal::Sum, "￥0.00", "标准金额:￥0.00;标准金额:￥-,0.00"),
             StatColumn("SJJE", "应收金额", StatTotal::Sum, "￥0.00", "应收金额:￥0.00;应收金额:￥-,0.00"),
             StatColumn("ZK", "平均折扣", StatTotal::Average, "0.00", "")}};
}

} // namespace

TFranchiserCheckList::TFranchiserCheckList() : TStatWindow(franchiserCheckListWindowValues())
{
    cxGrid1 = new TStatLevels({level()}, this);
    body->addWidget(cxGrid1);
    cxGrid1->setActiveLevel(1);
    kv::DataGrid* view = cxGrid1->view(1);
    view->setColumnVisible(0, false);
    view->setColumnVisible(1, false);
    // Looked up by field name, so this one stays right when columns are added or moved.
    view->setGroupAverage(view->columnOfField(QStringLiteral("ZK")), QStringLiteral("折扣:0.00"));
    view->setSubGroupField(QStringLiteral("DJLX"));
    kv::connect(EXCEL1, &QAction::triggered, this, [this] { cxGrid1->exportExcel(caption()); });
    kv::connect(view, &kv::DataGrid::dblClick, this, [this] {
        kv::DataSet* set = cxGrid1->dataSet(1);
        // Before the first run, or after a run without rows, there is no document to open.
        if (!set->isActive() || set->isEmpty())
            return;
        // The number is copied now because the queued call runs later, when the grid's current row
        // may be another one.
        const QString number = set->fieldByName(u"DJBH").asString().trimmed();
        // once the double-click is handled: the document window's show runs outside the grid's event
        QMetaObject::invokeMethod(
            this, [this, number] { kv::guard([this, number] { ShowRecordMX(number); }); }, Qt::QueuedConnection);
    });
}

TFranchiserCheckList::~TFranchiserCheckList() = default;

// The leading " and" stays on the text, since the procedure receives it that way; the windows that
// query by a plain condition cut it off.
QString TFranchiserCheckList::conditionText() const
{
    // a cleared date edit gives no bound
    return RouteFlagPiece(*Condition, RouteBoxName(kAccept), QStringLiteral("Acception"))
           + RouteDatePieces(*Condition, RouteBoxName(kFromDate), RouteBoxName(kToDate), QStringLiteral("djrq"))
           + RouteFlagPiece(*Condition, RouteBoxName(kSend), QStringLiteral("Send"))
           + Condition->condition(RouteBoxName(kProduct)) + Condition->condition(RouteBoxName(kAgent));
}

void TFranchiserCheckList::RzBitBtn1Click()
{
    QCoreApplication::processEvents();
    // Has to come before runWaiting, because conditionText reads the two dates inside it.
    Condition->orderDates(RouteBoxName(kFromDate), RouteBoxName(kToDate));
    runWaiting([this] {
        // The whole condition is a single string argument of the procedure, so it is quoted as one
        // value even though its pieces can contain quoted values themselves.
        cxGrid1->open(QStringLiteral(" EXEC ST_FranchiserCheckList ") + quotedSql(conditionText()));
        // grouped by agent, then type, once the rows' fields exist
        cxGrid1->view(1)->setGroupField(QStringLiteral("CustomerName"));
    });
}

// Chooses the window by the row's type code: DRDJ and PHDJ open TRouteConsignment on
// RoutePeihuoList, every other code opens TRouteRetList on RoutePeihuoRetList. A new delivery type
// therefore has to be added to the test for delivery.
void TFranchiserCheckList::ShowRecordMX(const QString& number)
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    // The closing call runs on every way out, including the early return for an empty number and
    // an exception while the document opens.
    const auto ends = qScopeGuard([] { ShowWaitMessage(QString()); });
    if (number.isEmpty())
        return;
    QString code;
    kv::DataSet* rows = cxGrid1->dataSet(1);
    // The rows may have been closed or replaced since the double-click was queued, so the set is
    // tested and searched again.
    if (rows->isActive() && rows->locate(QStringLiteral("DJBH"), number))
        code = rows->fieldByName(u"DJLXDM").asString().trimmed();
    const bool delivery = code == u"DRDJ" || code == u"PHDJ";
    OpenRouteDocument(delivery ? QStringLiteral("TRouteConsignment") : QStringLiteral("TRouteRetList"),
                      delivery ? QStringLiteral("RoutePeihuoList") : QStringLiteral("RoutePeihuoRetList"), number);
}

KV_REGISTER_CLASS(TFranchiserCheckList)
