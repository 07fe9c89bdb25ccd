// TRouteBase: the lines' double-click and the opening of the size/colour matrix, for the six forms.
#include <QCoreApplication>
#include <QTabWidget>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Guard.h"

#include "RouteBaseUnit.h"
#include "RouteInputProductDeltaUnit.h"

namespace {

// Both queries take only the first row, so this tail decides which document that is: the newest
// djrq and, within one date, the highest djbh. Both columns must stay in each Group by, as SQL
// Server lets a grouped statement order only by grouped columns or aggregates.
const QString Ordering = QStringLiteral(" order by B.djrq desc,B.djbh desc");

// The last delivery of the product to the dealer; the entry panel's text sums the amounts, the
// double-click's averages them over the quantity.
QString lastDeliverySql(const QString& product, const QString& date, const QString& dm1, bool fromEntryPanel)
{
    // One group is one document, so the figures cover the product's lines in it. Lines with BZJE
    // 200 and 100 and sl 2 and 1 give 300.00 to the entry panel and 300/3 = 100.00 to the
    // double-click. Only the second form divides, so only it needs the HAVING that drops documents
    // whose quantities add up to 0.
    return QStringLiteral("select top 1 B.djbh,B.djrq,DATEDIFF(day, B.djrq,GetDate()) as TimeInterval,"
                          "CONVERT(NUMERIC(18,2),avg(A.dj)) as dj,CONVERT(NUMERIC(18,2),avg(A.BZJ)) as BZJ,")
           + (fromEntryPanel ? QStringLiteral("CONVERT(NUMERIC(18,2),Sum(A.BZJE)) as BZJE")
                             : QStringLiteral("CONVERT(NUMERIC(18,2),Sum(A.BZJE)/Sum(A.sl)) as BZJE"))
           + QStringLiteral(" from RoutePeihuoListMX A,RoutePeihuoList B where A.djbh=B.djbh and A.ProductID='")
           + doubledQuotes(product) + QStringLiteral("' and isnull(B.stop,0)<>1 and B.djrq<='") + doubledQuotes(date)
           + QStringLiteral("' and B.DM1='") + doubledQuotes(dm1)
           + QStringLiteral("' Group by A.ProductID,B.djbh,B.djrq")
           + (fromEntryPanel ? QString() : QStringLiteral(" HAVING SUM(A.SL) <>0")) + Ordering;
}

// The open document's own number is left out, so a saved return does not come back as its own
// predecessor.
QString lastReturnSql(const QString& product, const QString& date, const QString& dm1, const QString& number)
{
    return QStringLiteral("select Top 1  B.djrq,CONVERT(NUMERIC(18,2),Sum(A.SL)) as SL,CONVERT(NUMERIC(18,2),"
                          "avg(A.BZJ)) as BZJ  from RoutePeihuoRetListMX A,RoutePeihuoRetList B where A.djbh=B.djbh "
                          "and A.ProductID='")
           + doubledQuotes(product) + QStringLiteral("' and isnull(B.stop,0)<>1 and B.djrq<='") + doubledQuotes(date)
           + QStringLiteral("' and B.DM1='") + doubledQuotes(dm1) + QStringLiteral("' and B.djbh<>'")
           + doubledQuotes(number) + QStringLiteral("' Group by A.ProductID,B.djrq,B.djbh") + Ordering;
}

} // namespace

// Answers true only when the dialog was closed with OK. Inactive data sets end it before a dialog
// exists; a failure in the queries, in Prepare or in the dialog leaves ok false and still reaches
// the clean-up below the guard.
bool TRouteBase::OpenProductDelta(const QString& productId, const TProductDeltaPrices& prices,
                                  const QString& businessWay, QWidget* focusOnOk, bool fromEntryPanel)
{
    const TRouteFormKind::ProductDelta& k = m_kind.productDelta;
    if (!CDS_delta->isActive() || !CDS_main->isActive())
        return false;
    auto* dialog = new TRouteInputProductDelta(this);
    dialog->ProductID = productId.trimmed();
    dialog->CDS_delta = CDS_delta;
    dialog->CDS_main = CDS_main;
    dialog->Prices = prices;
    dialog->BusinessWayID = businessWay;
    dialog->ThirdCaption = k.thirdCaption;
    dialog->ViewName = k.viewName;
    dialog->CallerClass = k.callerClass;
    dialog->FocusOnOk = focusOnOk;
    bool ok = false;
    kv::guard([&] {
        if (k.lastInfo) {
            const QString date = CDS_main->fieldByName("DJRQ").asString();
            const QString dm1 = CDS_main->fieldByName("DM1").asString().trimmed();
            // Handlers of pending events can run here, so date and dm1 are read beforehand and
            // both queries work with the same pair.
            if (k.settlesBeforeLastInfo)
                QCoreApplication::processEvents();
            OpenServerQuery(lastDeliverySql(dialog->ProductID, date, dm1, fromEntryPanel), QString(),
                            *dialog->ADOQ_Peihuo);
            OpenServerQuery(
                lastReturnSql(dialog->ProductID, date, dm1, CDS_main->fieldByName("DJBH").asString().trimmed()),
                QString(), *dialog->ADOQ_Ret);
            dialog->Panel4->show();
            dialog->Panel3->hide();
            // With the last documents loaded, a double-click opens on their tab; the entry panel
            // does so only on forms with lastInfoTabAlways.
            if (k.lastInfoTabAlways || !fromEntryPanel)
                dialog->PageControl1->setCurrentWidget(dialog->TabSheet3);
        }
        dialog->Prepare();
        ok = dialog->showModal() == kv::mrOk;
    });
    // Also after a failure: the lines follow their controls again under the tab's filter.
    if (CDS_delta->controlsDisabled())
        CDS_delta->enableControls();
    // The filter is switched off first and comes back only with a text: an empty LinesFilterText
    // leaves the lines unfiltered.
    CDS_delta->setFiltered(false);
    if (!LinesFilterText.isEmpty()) {
        CDS_delta->setFilter(LinesFilterText);
        CDS_delta->setFiltered(true);
    }
    // The dialog goes before the focus moves. The focus stays where it is when focusOnOk is null,
    // hidden or disabled.
    delete dialog;
    if (ok && focusOnOk && focusOnOk->isVisible() && focusOnOk->isEnabled())
        focusOnOk->setFocus();
    return ok;
}

void TRouteBase::cxGrid1DBTableView1DblClick()
{
    // Comes before the check, so the panel opens even for a document without lines.
    Panel7->setVisible(true);
    if (!CDS_delta->isActive() || CDS_delta->isEmpty())
        return;
    TProductDeltaPrices prices;
    prices.BZJ = CDS_delta->fieldByName("BZJ").asFloat();
    prices.ZK = CDS_delta->fieldByName("ZK").asFloat();
    prices.DJ = CDS_delta->fieldByName("DJ").asFloat();
    prices.DFZK = CDS_delta->fieldByName("DFZK").asFloat();
    prices.DFBZJ = CDS_delta->fieldByName("DFBZJ").asFloat();
    prices.DFJ = CDS_delta->fieldByName("DFJ").asFloat();
    OpenProductDelta(CDS_delta->fieldByName("ProductID").asString(), prices, businessWayCode());
}
