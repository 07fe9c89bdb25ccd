// The wholesale notice (PG): tells the warehouse to deliver to a wholesaler, made from a checked order
// or by hand; checked, executed into sales bills, finished, stopped while no live sales bill refers
// to it. Its save, delete and stop have the server recompute its order.
#include "kv/rtlcore/ClassRegistry.h"

#include "WholeSaleDocumentUnit.h"
#include "WholeSaleNoticeExecuteUnit.h"

namespace {

TWholeSaleKind wholeSalePeihuoNotListFormKind()
{
    TWholeSaleKind kind;
    kind.formName = QStringLiteral("WholeSalePeihuoNotList");
    kind.caption = QStringLiteral("批发销货通知单");
    kind.headerTable = QStringLiteral("WholeSalePeihuoNotList");
    kind.linesTable = QStringLiteral("WholeSalePeihuoNotListMX");
    kind.numberPrefix = QStringLiteral("PG");
    kind.numberField = QStringLiteral("DM1");
    kind.rightsPrefix = QStringLiteral("006-002-");
    SetWholeSaleNoticeFamily(kind, QStringLiteral("WholeSalePeihuoAppListMX"),
                             QStringLiteral("WholeSalePeihuoAppList"));
    kind.successorTable = QStringLiteral("WholeSalePeihuoList");
    kind.successorRefusal = QStringLiteral("该单据已生成批发销货单，不能终止！");
    kind.deleteQuestion = QStringLiteral("当前批发销货通知单将被删除，请确认是否继续");
    kind.blankDiscountOnEnterIsOne = false;
    kind.orderLabel = QStringLiteral("订单号码");
    kind.finishTable = QStringLiteral("WholeSalePeiHuoNotList");
    return kind;
}

} // namespace

class TWholeSalePeihuoNotList : public TWholeSaleDocument {
    Q_OBJECT
public:
    TWholeSalePeihuoNotList() : TWholeSaleDocument(wholeSalePeihuoNotListFormKind()) {}

protected:
    void openExecution() override { OpenWholeSaleNoticeExecute(*this); }
};

KV_REGISTER_CLASS(TWholeSalePeihuoNotList)

#include "WholeSalePeihuoNotListUnit.moc"
