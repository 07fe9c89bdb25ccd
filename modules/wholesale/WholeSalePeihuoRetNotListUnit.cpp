// The wholesale return notice (PJ): announces goods a wholesaler sends back, made from a checked
// return application or by hand, priced by the wholesaler's return terms; its save, delete and stop
// have the server recompute its application.
#include "kv/rtlcore/ClassRegistry.h"

#include "WholeSaleDocumentUnit.h"
#include "WholeSaleNoticeExecuteUnit.h"

namespace {

TWholeSaleKind wholeSalePeihuoRetNotListFormKind()
{
    TWholeSaleKind kind;
    kind.formName = QStringLiteral("WholeSalePeihuoRetNotList");
    kind.caption = QStringLiteral("批发退货通知单");
    kind.headerTable = QStringLiteral("WholeSalePeihuoRetNotList");
    kind.linesTable = QStringLiteral("WholeSalePeihuoRetNotListMX");
    kind.numberPrefix = QStringLiteral("PJ");
    kind.numberField = QStringLiteral("DM1");
    kind.rightsPrefix = QStringLiteral("006-005-");
    SetWholeSaleNoticeFamily(kind, QStringLiteral("WholeSalePeihuoRetAppListMX"),
                             QStringLiteral("WholeSalePeihuoRetAppList"));
    kind.priceCheck = QStringLiteral("2");
    kind.priceColumn = QStringLiteral("REJGXZ");
    kind.discountColumn = QStringLiteral("REZK");
    kind.partyConditionTail = QStringLiteral("' and SXDM=5 ");
    kind.successorTable = QStringLiteral("WholeSalePeihuoRetList");
    kind.successorRefusal = QStringLiteral("该单据已生成批发退货单，不能终止！");
    kind.showsManager = true;
    kind.deleteQuestion = QStringLiteral("当前批发退货通知单将被删除，请确认是否继续");
    kind.sl3Title = QStringLiteral("退货数");
    kind.summaryCaption = QStringLiteral("批发退货数量");
    kind.summaryView = QStringLiteral(" vw_WholeSalePeihuoRetList ");
    kind.orderLabel = QStringLiteral("订单单号");
    kind.finishTable = QStringLiteral("WholeSalePeihuoRetNotList");
    kind.saveFailure = QStringLiteral("单据保存时出现异常！");
    return kind;
}

} // namespace

class TWholeSalePeihuoRetNotList : public TWholeSaleDocument {
    Q_OBJECT
public:
    TWholeSalePeihuoRetNotList() : TWholeSaleDocument(wholeSalePeihuoRetNotListFormKind()) {}

protected:
    void openExecution() override { OpenWholeSaleNoticeExecute(*this); }
};

KV_REGISTER_CLASS(TWholeSalePeihuoRetNotList)

#include "WholeSalePeihuoRetNotListUnit.moc"
