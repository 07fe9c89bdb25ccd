/*
 * Supplies what the channel's execution dialogs have in common when they turn the open lines of a
 * source document into a new target document. The constructor completes the kind with the line
 * fields and amounts, loadList fetches the open lines, and writeHeader fills the new header from
 * the hand-over values. targetShown then fits the target window to its state, and closing clears
 * the shared RouteHandOver.
 */
#include "RouteExecuteBaseUnit.h"

#include "kv/data/DataSet.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/widgets/ToolBar.h"

#include "RouteBaseUnit.h"
#include "RouteHandOver.h"

namespace {

kv::ExecuteKind withLines(kv::ExecuteKind kind)
{
    // Both lists are assigned, not extended, so fields or amounts that a derived kind brought
    // along are replaced.
    kind.lineFields = {QStringLiteral("SPXH"),        QStringLiteral("BusinessWayID"),
                       QStringLiteral("ProductID"),   QStringLiteral("SpProperty1"),
                       QStringLiteral("SpProperty2"), QStringLiteral("BZJ"),
                       QStringLiteral("DJ"),          QStringLiteral("ZK"),
                       QStringLiteral("DFBZJ"),       QStringLiteral("DFZK"),
                       QStringLiteral("DFJ"),         QStringLiteral("Remark")};
    // Each pair names an amount and the price it is worked out from, so JE goes with DJ and DFJE
    // with DFJ.
    kind.lineAmounts = {{QStringLiteral("JE"), QStringLiteral("DJ")},
                        {QStringLiteral("BZJE"), QStringLiteral("BZJ")},
                        {QStringLiteral("DFJE"), QStringLiteral("DFJ")},
                        {QStringLiteral("DFBZJE"), QStringLiteral("DFBZJ")}};
    return kind;
}

} // namespace

TRouteExecuteBase::TRouteExecuteBase(kv::ExecuteKind kind) : kv::TExecuteBase<TRouteBase>(withLines(std::move(kind))) {}

TRouteExecuteBase::~TRouteExecuteBase() = default;

// The quantities text is set in the middle of the select list and must end with a comma. Only
// lines with SL above the done column are listed, null counting as 0: SL 10 with 4 done is shown,
// SL 10 with 10 done is not.
void TRouteExecuteBase::loadList(const QString& quantities, const std::function<void()>& addFields)
{
    kv::ExecuteBaseForm::loadList(
        QStringLiteral(" select '0' zt,A.ProductID,B.ProductName,A.BusinessWayID,") + quantities
            + QStringLiteral("  A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,D.GGMC GG2MC,  "
                             "A.ZK,A.SPXH,A.DJ,A.BZJ,A.Remark,A.DFJ,A.DFJE,A.DFBZJE,A.DFBZJ,A.DFZK  from ")
            + SourceLinesTable + QStringLiteral(" A")
            + QStringLiteral(" left join splist B on A.ProductID=B.ProductID ")
            + QStringLiteral(" left join Guige1 C on A.SpProperty1=C.GGDM ")
            + QStringLiteral(" left join Guige2 D on A.SpProperty2=D.GGDM ") + QStringLiteral(" where A.djbh='")
            + doubledQuotes(SourceNumber) + QStringLiteral("' and IsNull(A.SL,0)>IsNull(A.") + kind().doneColumn
            + QStringLiteral(",0)"),
        addFields);
}

void TRouteExecuteBase::writeHeader(kv::DataSet& header, const QString& today)
{
    header.fieldByName(u"djbh").setString(NewNumber);
    header.fieldByName(u"DJRQ").setString(today);
    header.fieldByName(u"ZDRQ").setString(today);
    header.fieldByName(u"QDDM").setString(HandOver.QDDM);
    header.fieldByName(u"DM1").setString(HandOver.DM1);
    header.fieldByName(u"DM2").setString(HandOver.DM2);
    header.fieldByName(u"DM3").setString(HandOver.DM3);
    header.fieldByName(u"Remark").setString(HandOver.Remark);
    header.fieldByName(u"zdr").setString(HandOver.ZDR);
    header.fieldByName(u"spare5").setFloat(double(HandOver.Spare5));
}

void TRouteExecuteBase::targetShown(TRouteBase& window)
{
    // The window needs the key NewNumber was drawn with, because cancelling an unsaved document
    // gives the number back under DrawnKey.
    window.DrawnKey = drawnKey;
    SetToolBarByBillState(window.CDS_main, window.ToolBar1);
    window.SetEditControlsState();
}

void TRouteExecuteBase::doClose(kv::CloseAction& action)
{
    // RouteHandOver is shared beyond this dialog, so the source's number, order and view are
    // emptied to keep them from reaching a later document.
    RouteHandOver.sourceNumber.clear();
    RouteHandOver.orderId.clear();
    RouteHandOver.sourceView.clear();
    action = kv::CloseAction::Free;
}
