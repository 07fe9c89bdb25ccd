/*
 * Binds the shared size and colour matrix to one product of a shop document. The caller sets the
 * public members first; SaveMatrixToCache then hands them to the base as a context and builds the
 * matrix. priceLine and pageSql supply what differs for these documents: the amounts of a line and
 * the queries of the information pages. The history settings are static, so they are set before
 * the dialog is constructed and emptied again by either button. doClose gives the lines back
 * unfiltered, positioned on the product.
 */
#include "TerminalInputProductDeltaUnit.h"

#include <QDate>

#include "kv/data/DataSet.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/widgets/StringGrid.h"

QString TTerminalInputProductDelta::HistoryCaption;
QString TTerminalInputProductDelta::HistoryView;
QString TTerminalInputProductDelta::HistoryKind;

namespace {

TInputProductDeltaBase::Options shopOptions()
{
    TInputProductDeltaBase::Options o;
    o.objectName = QStringLiteral("TerminalInputProductDelta");
    o.mainQueryName = QStringLiteral("ADO_Main");
    o.snapshotFile = QStringLiteral("CacheData/qryTmpExitSD.dat");
    o.waitText = QStringLiteral("dd");
    return o;
}

// Static values outlive the dialog, so a later caller that sets none would otherwise inherit the
// last caller's history tab.
void clearHistory()
{
    TTerminalInputProductDelta::HistoryCaption.clear();
    TTerminalInputProductDelta::HistoryView.clear();
    TTerminalInputProductDelta::HistoryKind.clear();
}

} // namespace

TTerminalInputProductDelta::TTerminalInputProductDelta(QWidget* owner) : TInputProductDeltaBase(owner, shopOptions()) {}

TTerminalInputProductDelta::~TTerminalInputProductDelta() = default;

// HeaderSet is read at once, so it must be set and hold DM1, DM1MC, DM2 and DM2MC before this
// call.
void TTerminalInputProductDelta::SaveMatrixToCache()
{
    Context c;
    c.product = ProductCode;
    c.header = HeaderSet;
    c.lines = Lines;
    c.party1 = HeaderSet->fieldByName("DM1").asString().trimmed();
    c.party1Name = HeaderSet->fieldByName("DM1MC").asString().trimmed();
    c.party2 = HeaderSet->fieldByName("DM2").asString().trimmed();
    c.party2Name = HeaderSet->fieldByName("DM2MC").asString().trimmed();
    c.historyCaption = HistoryCaption;
    // The names are compared exactly; an empty or different one leaves the rule at the context's
    // default.
    if (CallerClassName == u"TPeihuoStoNotList")
        c.rule = CallerRule::Notice;
    else if (CallerClassName == u"TTerminalConsignment")
        c.rule = CallerRule::Delivery;
    else if (CallerClassName == u"TPeihuoRetList")
        c.rule = CallerRule::Return;
    // Only a separate source set is silenced here. doClose tests the same condition, so disabling
    // and enabling stay paired.
    if (SourceLines && SourceLines != Lines)
        SourceLines->disableControls();
    prepareMatrix(c);
    HighestLineNo = matrix().highestSpxh();
}

// A new line takes its number and prices from the dialog, while an existing one keeps its BZJ, zk
// and dj. zk is only stored and does not enter the amounts: 3 pieces at a UnitPrice of 19.9 give a
// je of 59.7.
void TTerminalInputProductDelta::priceLine(kv::DataSet& lines, const TSizeMatrix::Cell& cell, bool isNew)
{
    const int quantity = cell.quantity();
    if (isNew) {
        lines.fieldByName("djbh").setString(headerText("DJBH"));
        lines.fieldByName("BZJ").setFloat(StandardPrice);
        lines.fieldByName("zk").setFloat(Discount);
        lines.fieldByName("dj").setFloat(UnitPrice);
    }
    lines.fieldByName("je").setFloat(TSizeMatrix::round2(UnitPrice * quantity));
    // BZJ is read back from the line, so on a new line it has to be set before this point.
    lines.fieldByName("BZje").setFloat(TSizeMatrix::round2(lines.fieldByName("BZJ").asFloat() * quantity));
}

// Page 0 asks about party DM1, page 1 about DM2, and any other page gives the history. The first
// two letters of the bill number choose the query, in either case: "ps01" counts as "PS". PR reads
// the stock view for page 0 and PS for page 1; the other combinations use the usable count.
QString TTerminalInputProductDelta::pageSql(int page)
{
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString product = ProductCode.trimmed();
    const QString prefix = headerText("DJBH").left(2).toUpper();
    const QString stock = QStringLiteral("vw_ckjxcmx");
    const QString kind = QStringLiteral("KCTJALL");
    const QString dm1 = headerText("DM1");
    if (page == 0) {
        if (prefix == u"PR")
            return nestedQuery(stock, stockCondition(dm1, product, today), kind);
        return QStringLiteral("EXEC St_GetOrdExeUsableCount '") + GetServerDate().toString(QStringLiteral("yyyy-MM-dd"))
               + QStringLiteral("','','','") + doubledQuotes(dm1) + QStringLiteral("','4','") + doubledQuotes(product)
               + QStringLiteral("','' ");
    }
    if (page == 1) {
        const QString dm2 = headerText("DM2");
        if (prefix == u"PS")
            return nestedQuery(stock, stockCondition(dm2, product, today), kind);
        return QStringLiteral("Select ProductID,SpProperty1,SpProperty2,sl from VW_PeihuoUsableCount where StorageID='")
               + doubledQuotes(dm2) + QStringLiteral("' and ProductID='") + doubledQuotes(product) + QLatin1Char('\'');
    }
    return nestedQuery(HistoryView, historyCondition(dm1, product, today), HistoryKind);
}

// The open cell is submitted first so that its quantity counts. A refusal returns before the
// history is cleared, and the dialog goes on with its settings intact.
void TTerminalInputProductDelta::RzBitBtn1Click()
{
    if (!StringGrid1->submitEdit())
        return; // a refused entry stays in its cell
    clearHistory();
    TInputProductDeltaBase::RzBitBtn1Click();
}

void TTerminalInputProductDelta::RzBitBtn2Click()
{
    clearHistory();
    TInputProductDeltaBase::RzBitBtn2Click();
}

void TTerminalInputProductDelta::doClose(kv::CloseAction& action)
{
    // Back on the product's first line, the lines unfiltered and following their controls again.
    if (Lines && Lines->isActive()) {
        Lines->setFiltered(false);
        for (Lines->first(); !Lines->eof(); Lines->next())
            if (Lines->fieldByName("ProductID").asString().trimmed().compare(ProductCode.trimmed(), Qt::CaseInsensitive)
                == 0)
                break;
        // The search ran off the end because the product has no line, so the cursor goes to the
        // first line instead.
        if (Lines->eof())
            Lines->first();
    }
    // controlsDisabled is asked first, so a dialog closed without a prepared matrix does not
    // enable what was never disabled.
    if (SourceLines && SourceLines != Lines && SourceLines->controlsDisabled())
        SourceLines->enableControls();
    TInputProductDeltaBase::doClose(action);
}
