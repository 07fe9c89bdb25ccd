/*
 * Runs the colour and size quantity entry for one product of an allocation document, on top of the
 * shared base form. The caller fills the public fields and then calls PrepareEntry, which hands
 * the header's two parties and the lines to the matrix. The base form calls back through priceLine
 * for amounts and pageSql for stock queries, and closing restores the caller's line cursor.
 */
#include "AllocateInputProductDelteUnit.h"

#include "kv/data/DataSet.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/widgets/StringGrid.h"

namespace {

TInputProductDeltaBase::Options allocateOptions()
{
    TInputProductDeltaBase::Options o;
    o.objectName = QStringLiteral("AllocateInputProductDelte");
    o.mainQueryName = QStringLiteral("ADO_Main");
    o.snapshotFile = QStringLiteral("CacheData/qryTmpExitSD.dat");
    o.waitText = QStringLiteral("请稍等");
    o.allowNegative = true;
    return o;
}

} // namespace

TAllocateInputProductDelte::TAllocateInputProductDelte() : TInputProductDeltaBase(nullptr, allocateOptions()) {}

TAllocateInputProductDelte::~TAllocateInputProductDelte() = default;

// ProductCode, HeaderDataSet and LineDataSet must be set before this call, since the header is
// read without a null check. HighestLineNo comes last because it is read from the matrix that
// prepareMatrix sets up.
void TAllocateInputProductDelte::PrepareEntry()
{
    Context c;
    c.product = ProductCode.trimmed();
    c.header = HeaderDataSet;
    c.lines = LineDataSet;
    c.party1 = HeaderDataSet->fieldByName(u"DM1").asString().trimmed();
    c.party1Name = HeaderDataSet->fieldByName(u"DM1MC").asString().trimmed();
    c.party2 = HeaderDataSet->fieldByName(u"DM2").asString().trimmed();
    c.party2Name = HeaderDataSet->fieldByName(u"DM2MC").asString().trimmed();
    prepareMatrix(c);
    HighestLineNo = matrix().highestSpxh();
}

void TAllocateInputProductDelte::priceLine(kv::DataSet& lines, const TSizeMatrix::Cell& cell, bool isNew)
{
    const int quantity = cell.quantity();
    if (isNew) {
        lines.fieldByName(u"DJBH").setString(headerText("DJBH"));
        lines.fieldByName(u"BZJ").setFloat(StandardPrice);
        lines.fieldByName(u"ZK").setFloat(Discount);
        lines.fieldByName(u"DJ").setFloat(UnitPrice);
    }
    lines.fieldByName(u"JE").setFloat(TSizeMatrix::round2(UnitPrice * quantity));
    // BZJ is read back from the line, so a new line must have received StandardPrice first, while
    // an existing line keeps its own standard price. With BZJ 20 and quantity -3 the result is
    // -60.
    lines.fieldByName(u"BZJE").setFloat(TSizeMatrix::round2(lines.fieldByName(u"BZJ").asFloat() * quantity));
}

QString TAllocateInputProductDelte::pageSql(int page)
{
    // Page 0 asks for DM1 and page 1 for DM2; later pages, or a party left blank, give no
    // statement.
    if (page > 1)
        return {};
    const QString party = headerText(page == 0 ? "DM1" : "DM2");
    if (party.isEmpty())
        return {};
    return QStringLiteral("EXEC St_GetOrdExeUsableCount '") + GetServerDate().toString(QStringLiteral("yyyy-MM-dd"))
           + QStringLiteral("','','','") + doubledQuotes(party) + QStringLiteral("','4','")
           + doubledQuotes(ProductCode.trimmed()) + QStringLiteral("','' ");
}

void TAllocateInputProductDelte::RzBitBtn1Click()
{
    if (!StringGrid1->submitEdit())
        return; // a refused entry stays in its cell
    TInputProductDeltaBase::RzBitBtn1Click();
}

void TAllocateInputProductDelte::doClose(kv::CloseAction& action)
{
    // Back on the product's first line, the lines unfiltered.
    if (LineDataSet && LineDataSet->isActive()) {
        // The filter goes first, so that locate can also reach lines it was hiding.
        LineDataSet->setFiltered(false);
        if (!LineDataSet->locate(QStringLiteral("ProductID"), ProductCode.trimmed(), kv::LocateOption::CaseInsensitive))
            LineDataSet->first();
    }
    TInputProductDeltaBase::doClose(action);
}
