#include "RouteConsignmentUnit.h"

#include <QScopeGuard>
#include <QToolButton>

#include "kv/boxup/BoxUpOpen.h"
#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/FormMessage.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"

#include "RouteHandOver.h"
#include "RouteOpenNotices.h"

namespace {

TRouteFormKind routeConsignmentFormKind()
{
    const QStringList standardPrices = StandardPriceColumns();
    TRouteFormKind kind;
    kind.formName = QStringLiteral("RouteConsignment");
    kind.caption = QStringLiteral("渠道配货单");
    kind.headerTable = QStringLiteral("RoutePeihuoList");
    kind.linesTable = QStringLiteral("RoutePeihuoListMX");
    kind.menuItem = QStringLiteral("00403");
    kind.numberPrefix = QStringLiteral("QS");
    kind.numberField = QStringLiteral("DM1");
    kind.changeRefusals = {{QStringLiteral("Send"), QStringLiteral("该单据已发出，操作取消！")},
                           {QStringLiteral("Stop"), QStringLiteral("该单据已终止，操作取消！")}};
    kind.rightsPrefix = QStringLiteral("005-003-");
    AddStandardRights(kind);
    kind.listFailure = QStringLiteral("远程数据连接错误！");
    kind.delivery = true;
    kind.caption1 = QStringLiteral("发出");
    kind.caption5 = QStringLiteral("装箱");
    kind.caption3 = QStringLiteral("验收");
    kind.caption6 = QStringLiteral("待验收");
    kind.listColumns = {{QStringLiteral("Acception"), QStringLiteral("验收"), true},
                        {QStringLiteral("DJGL"), QStringLiteral("关联单号")},
                        {QStringLiteral("Spare8"), QStringLiteral("打印次数")}};
    kind.quantityColumns = {{QStringLiteral("Spare7"), QStringLiteral("已装箱数"), false, true},
                            {QStringLiteral("SL1"), QStringLiteral("通知数")},
                            {QStringLiteral("SL2"), QStringLiteral("差异数")},
                            {QStringLiteral("SL3"), QStringLiteral("实际收货数"), false, true}};
    kind.editableColumns = QStringList{QStringLiteral("SL"), QStringLiteral("SL3")} + standardPrices;
    kind.sl2Group = QStringLiteral("差异数：0");
    kind.stateItems = QStringLiteral("未发出,发出,全部");
    kind.searchPieces1 = AcceptedSearchPieces();
    kind.searchPieces2 = SentSearchPieces();
    kind.searchWideWhere = true;
    kind.productDelta = {QStringLiteral("TRouteConsignment"),
                         QStringLiteral("最近一次渠道配、退信息"),
                         QStringLiteral(" vw_RoutePeihuoList "),
                         true,
                         true,
                         false};
    kind.entry = TRouteFormKind::Entry::Delivery;
    kind.saveFocusesLinesFirst = true;
    kind.agentRequired = QStringLiteral("请选择代理");
    kind.agentConditionTail = QString();
    kind.shopOnNewOnly = true;
    return kind;
}

QString text(kv::DataSet& header, const char* field)
{
    const kv::Field f = header.findField(field);
    return f.isValid() ? f.asString() : QString();
}

TDeliveryRoad deliveryRoad()
{
    TDeliveryRoad road;
    road.view = QStringLiteral("vw_RoutePeihuoList");
    road.noticeForm = SupplyNoticeForm;
    road.noticeTables = QStringLiteral("RoutePeihuoNotListMX/RoutePeihuoNotList");
    road.requestTables = QStringLiteral("RoutePeihuoAppListMX/RoutePeihuoAppList");
    road.requestLines = QStringLiteral("RoutePeihuoAppListMX");
    road.noticeLines = QStringLiteral("RoutePeihuoNotListMX");
    road.orderTail = QStringLiteral("' And Stop<>1 ");
    road.shopNotices = QStringLiteral("peihuoStoNotList");
    road.shopUpdate = QStringLiteral("peihuoStoNotList");
    road.tellsShopForms = true;
    road.transferRefusal = QStringLiteral("此单据为调拨产生的配货单，如果要进行验收操作\r"
                                          "请到商品调货管理界面进行操作！！！");
    road.acceptKind = QStringLiteral("1");
    road.sendWord = QStringLiteral("send");
    road.stopWord = QStringLiteral("stop");
    road.acceptWord = QStringLiteral("acception");
    road.noticeComplete = &RouteNoticeComplete;
    return road;
}

} // namespace

TRouteConsignment::TRouteConsignment() : TRouteConsignment(routeConsignmentFormKind(), deliveryRoad()) {}

TRouteConsignment::TRouteConsignment(TRouteFormKind kind, TDeliveryRoad road)
    : TRouteFamily(std::move(kind)), m_road(std::move(road))
{
    CDS_delta->addCalcField(QStringLiteral("CYSL"), kv::FieldType::Int32);
    CDS_delta->setOnCalcFields([this](kv::DataSet&) { CDS_deltaCalcFields(); });
    // "1": the agent accepts by scanning, with differences.
    CDS_main->addLookupField(QStringLiteral("ifdiff"), kv::FieldType::String, 10, CustomerList, QStringLiteral("DM1"),
                             QStringLiteral("CustomerID"), QStringLiteral("Spare8"));
}

TRouteConsignment::~TRouteConsignment() { CDS_delta->setOnCalcFields(nullptr); }

QString TRouteConsignment::noticeComplete() const { return *m_road.noticeComplete; }

void TRouteConsignment::setNoticeComplete(const QString& number) { *m_road.noticeComplete = number; }

QStringList TRouteConsignment::newHeaderFlags() const
{
    return {QStringLiteral("Send"), QStringLiteral("Acception"), QStringLiteral("stop")};
}

void TRouteConsignment::CDS_deltaCalcFields()
{
    TRouteFamily::CDS_deltaCalcFields();
    const auto whole = [this](const char* field) {
        return static_cast<qint64>(CDS_delta->fieldByName(field).asFloat());
    };
    CDS_delta->fieldByName(u"CYSL").setInteger(whole("SL") - whole("SL3"));
}

QString TRouteConsignment::noticeView(const QString& number)
{
    // The flag belongs to the delivery the notice execution dialog made with "通知完成" ticked.
    QString& flag = *m_road.noticeComplete;
    if (!number.isEmpty() && flag.trimmed() == number) {
        flag.clear();
        return m_road.view + QStringLiteral("/1");
    }
    return m_road.view + QStringLiteral("/0");
}

void TRouteConsignment::updateSource(const QString& noticeId, const QString& orderId, const QString& view,
                                     SourceChange change)
{
    if (noticeId.isEmpty())
        return;
    const QString order = doubledQuotes(orderId);
    const QString notice = doubledQuotes(noticeId);
    CallUpdateOrderNoticeAmount(
        view, m_road.noticeTables, m_road.requestTables, QStringLiteral("OrderID='") + order + m_road.orderTail,
        QStringLiteral(" NoticeID='") + notice + QStringLiteral("'  And Stop<>1  /") + ModuleUserName,
        QStringLiteral(" and ") + m_road.requestLines + QStringLiteral(".djbh='") + order + QStringLiteral("' "),
        QStringLiteral("and ") + m_road.noticeLines + QStringLiteral(".djbh='") + notice + QStringLiteral("'"),
        QStringLiteral("0"));
    UpdateOpenNotices(*cds, noticeId, change, m_road.noticeForm);
}

void TRouteConsignment::updateShopNotice(const QString& number, const QString& noticeId)
{
    OpenServerQuery(QStringLiteral("select a.djbh from ") + m_road.shopNotices + QStringLiteral(" a, ")
                        + m_road.noticeForm + QStringLiteral(" b, ") + kind().headerTable
                        + QStringLiteral(" c where c.NoticeID=b.djbh and a.djbh=b.djgl and c.djbh=")
                        + quotedSql(number),
                    QString(), *cds);
    const QString shopNotice = cds->isEmpty() ? QString() : cds->fieldByName(u"DJbh").asString().trimmed();
    if (shopNotice.isEmpty())
        return;
    OpenServerQuery(QStringLiteral("Select NoticeEnd from ") + m_road.noticeForm + QStringLiteral(" where djbh='")
                        + doubledQuotes(noticeId) + QStringLiteral("'"),
                    QString(), *cds);
    if (!cds->isEmpty() && cds->fieldByName(u"NoticeEnd").asString().trimmed() == u"1")
        CallUpDateTableSTR(QStringLiteral("UPDATE ") + m_road.shopUpdate
                               + QStringLiteral(" SET noticeEnd=1, executed=1, executer=") + quotedSql(ModuleUserName)
                               + QStringLiteral(",") + QStringLiteral("executeTime=")
                               + quotedSql(GetServerDate().toString(Qt::ISODate)) + QStringLiteral(" where djbh=")
                               + quotedSql(shopNotice),
                           QStringLiteral("0"));
    if (m_road.tellsShopForms)
        kv::postMdiChildrenMessage(QStringLiteral("TPeihuoStoNotList"), kv::UserMessage + 1, 1, 1);
}

void TRouteConsignment::afterSave(const QString& number)
{
    const QString view = noticeView(number);
    const QString noticeId = text(*CDS_main, "NoticeID").trimmed();
    updateSource(noticeId, text(*CDS_main, "OrderID").trimmed(), view, SourceChange::Saved);
    updateShopNotice(number, noticeId);
}

bool TRouteConsignment::deleteOnServer(const QString& number)
{
    m_deletedNotice = text(*CDS_main, "NoticeID").trimmed();
    return TRouteFamily::deleteOnServer(number);
}

void TRouteConsignment::afterDelete(const QString& number, const QString& orderId)
{
    updateSource(m_deletedNotice, orderId, noticeView(number), SourceChange::Deleted);
}

void TRouteConsignment::BtnCancelClick()
{
    const QString number = currentNumber();
    const auto clearFlag = qScopeGuard([this, number] {
        if (!CDS_main->isEditing() && !number.isEmpty() && m_road.noticeComplete->trimmed() == number)
            m_road.noticeComplete->clear();
    });
    TRouteFamily::BtnCancelClick();
}

void TRouteConsignment::doClose(kv::CloseAction& action)
{
    TRouteFamily::doClose(action);
    const QString number = CDS_main->isActive() && !CDS_main->isEmpty() ? currentNumber() : QString();
    if (!number.isEmpty() && m_road.noticeComplete->trimmed() == number)
        m_road.noticeComplete->clear();
}

void TRouteConsignment::ToolButton1Click()
{
    runAction(ToolButton1, true, [this] {
        if (!confirmed(QStringLiteral("当前正在进行单据发出操作，请确认是否继续！")))
            return;
        if (serverFlagSet(QStringLiteral("Send"))) {
            refuse(ToolButton1, QStringLiteral("该单据已发出，操作取消！"));
            return;
        }
        applyState(m_road.sendWord, QStringLiteral("发出失败！"), QStringLiteral("Send"), QStringLiteral("Sender"),
                   QStringLiteral("SendTime"));
        CDS_mainAfterScroll();
        const QString noticeId = text(*CDS_main, "NoticeID").trimmed();
        if (!noticeId.isEmpty())
            ReloadOpenNotices(noticeId, m_road.noticeForm);
    });
}

void TRouteConsignment::markAccepted()
{
    markState(QStringLiteral("Acception"), QStringLiteral("Accepter"), QStringLiteral("AccTime"));
    CDS_mainAfterScroll();
}

void TRouteConsignment::ToolButton3Click()
{
    runAction(ToolButton3, true, [this] {
        const QString link = text(*CDS_main, "DJGL").trimmed();
        if (!link.isEmpty() && link.left(2).toUpper() == u"TH") {
            refuse(ToolButton3, m_road.transferRefusal);
            return;
        }
        if (text(*CDS_main, "ifdiff").trimmed() == u"1") {
            if (serverFlagSet(QStringLiteral("Acception"))) {
                refuse(ToolButton3, QStringLiteral("该单据已验收，操作取消！"));
                return;
            }
            if (!OpenPeihuoAcceptionList(this, *CDS_main, *CDS_delta, *BarCode, kind().linesTable, m_road.acceptKind,
                                         {VoiceErrorText, VoiceCorrectText}))
                return;
            const QString sql = QStringLiteral("EXEC ST_ExecuteTodiffListExp '") + doubledQuotes(currentNumber())
                                + QStringLiteral("',") + QStringLiteral("'") + kind().numberPrefix
                                + QStringLiteral("','") + doubledQuotes(ModuleUserName) + QStringLiteral("','' ");
            if (!CallUpDateTableSTR(sql, QStringLiteral("0")))
                fail(QStringLiteral("验收失败！"));
            markAccepted();
            return;
        }
        if (!confirmed(QStringLiteral("当前正在进行单据验收操作，请确认是否继续！")))
            return;
        if (serverFlagSet(QStringLiteral("Acception"))) {
            refuse(ToolButton3, QStringLiteral("该单据已验收，操作取消！"));
            return;
        }
        applyState(m_road.acceptWord, QStringLiteral("验收失败！"), QStringLiteral("Acception"),
                   QStringLiteral("Accepter"), QStringLiteral("AccTime"));
        CDS_mainAfterScroll();
    });
}

void TRouteConsignment::ToolButton2Click()
{
    runAction(ToolButton2, true, [this] {
        const QString noticeId = text(*CDS_main, "NoticeID").trimmed();
        if (serverFlagSet(QStringLiteral("Send"))) {
            refuse(ToolButton2, QStringLiteral("该单据已发出，操作取消！"));
            return;
        }
        if (!confirmed(QStringLiteral("当前正在进行单据终止操作，请确认是否继续！")))
            return;
        if (serverFlagSet(QStringLiteral("Acception"))) {
            refuse(ToolButton2, QStringLiteral("该单据已验收，操作取消！"));
            return;
        }
        applyState(m_road.stopWord, QStringLiteral("终止失败！"), QStringLiteral("stop"), QStringLiteral("stoper"),
                   QStringLiteral("stopTime"));
        CDS_mainAfterScroll();
        const QString link = text(*CDS_main, "DJGL").trimmed();
        if (!link.isEmpty())
            CallCheckMoveGoodsUNExcuted(link);
        // The stop procedure recomputed the notice on the server.
        if (!noticeId.isEmpty())
            UpdateOpenNotices(*cds, noticeId, SourceChange::Stopped, m_road.noticeForm);
    });
}

void TRouteConsignment::ToolButton5Click()
{
    if (CDS_main->isEditing() || !CDS_main->isActive() || CDS_main->isEmpty())
        return;
    runAction(ToolButton5, true, [this] {
        TBoxUpSource source;
        source.DJBH = currentNumber();
        source.DM1 = text(*CDS_main, "DM1");
        source.DM3 = text(*CDS_main, "DM3");
        source.Send = text(*CDS_main, "Send");
        source.FillSL = text(*CDS_main, "FillSL");
        source.headerTable = kind().headerTable;
        source.linesTable = kind().linesTable;
        source.lines = CDS_delta;
        source.voiceTexts = {VoiceErrorText, VoiceCorrectText};
        OpenWholeSaleBoxUpList(source);
        CDS_mainAfterScroll();
    });
}

void TRouteConsignment::ToolButton6Click()
{
    if (!CDS_main->isActive() || CDS_main->isEmpty())
        return;
    OpenAcceptByBox(this, currentNumber());
}

KV_REGISTER_CLASS(TRouteConsignment)
