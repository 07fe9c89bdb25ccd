/*
 * Prepares the size and colour matrix of one product over a document's lines. The caller fills the
 * public fields and then calls Prepare(), which gathers them in a Context for prepareMatrix. The
 * overrides supply what is special to wholesale: priceLine works out a line's amounts from its
 * quantity, pageSql gives the query of a stock or history tab, and firstPage picks the tab to
 * start on. They read the same public fields, so these must stay filled while the dialog is in
 * use.
 */
#include "WholeSaleInputProductDeltaUnit.h"

#include "kv/data/DataSet.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"

namespace {

TInputProductDeltaBase::Options wholesaleOptions()
{
    TInputProductDeltaBase::Options o;
    o.objectName = QStringLiteral("WholeSaleInputProductDelta");
    o.mainQueryName = QStringLiteral("ADO_Main");
    o.snapshotFile = QStringLiteral("CacheData/WholeSaleDelta.dat");
    o.waitText = QStringLiteral("请稍等");
    o.clearAllPages = true;
    return o;
}

// Quotes in storage and product are doubled so that a code holding one does not end its SQL
// literal. The date and the mode go in unchanged: pageSql passes a formatted date and fixed
// digits.
QString usableCountSql(const QString& date, const QString& storage, const char* mode, const QString& product)
{
    return QStringLiteral("EXEC St_GetOrdExeUsableCount '") + date + QStringLiteral("','','','")
           + doubledQuotes(storage) + QStringLiteral("','") + QString::fromLatin1(mode) + QStringLiteral("','")
           + doubledQuotes(product) + QStringLiteral("','' ");
}

} // namespace

TWholeSaleInputProductDelta::TWholeSaleInputProductDelta(QWidget* owner)
    : TInputProductDeltaBase(owner, wholesaleOptions())
{
}

TWholeSaleInputProductDelta::~TWholeSaleInputProductDelta() = default;

void TWholeSaleInputProductDelta::Prepare()
{
    Context c;
    c.product = ProductID;
    c.header = Header;
    c.lines = Lines;
    c.party1 = PartyCode.trimmed();
    c.party1Name = PartyName.trimmed();
    c.party2 = StorageCode.trimmed();
    c.party2Name = StorageName.trimmed();
    c.historyCaption = SummaryCaption;
    // The rule hangs on the exact class name handed over; with any other name it keeps the Context
    // default.
    if (CallerClassName == u"TWholeSaleConsignment")
        c.rule = CallerRule::Delivery;
    else if (CallerClassName == u"TWholeSaleRetList")
        c.rule = CallerRule::Return;
    c.writeErrorText = QStringLiteral("单据保存出错，请退出后重新输入！");
    prepareMatrix(c);
}

QWidget* TWholeSaleInputProductDelta::firstPage() const
{
    // "附加信息" opens on the warehouse's stock; the party's tab is one click away.
    return StorageCode.trimmed().isEmpty() ? TInputProductDeltaBase::firstPage() : TabSheet2;
}

// Prices are written before the amounts because BZJE, and JE when no unit price is given, are
// computed from what the line then holds. A new line with BZJ 20, DJ 17 and quantity 3 gets JE 51
// and BZJE 60. A price left empty does not touch its field.
void TWholeSaleInputProductDelta::priceLine(kv::DataSet& lines, const TSizeMatrix::Cell& cell, bool isNew)
{
    const auto r2 = [](double v) { return TSizeMatrix::round2(v); };
    const int quantity = cell.quantity();
    if (isNew) {
        lines.fieldByName(u"DJBH").setString(BillNumber);
        if (StandardPrice)
            lines.fieldByName(u"BZJ").setFloat(r2(*StandardPrice));
        if (Discount)
            lines.fieldByName(u"ZK").setFloat(r2(*Discount));
        if (UnitPrice)
            lines.fieldByName(u"DJ").setFloat(r2(*UnitPrice));
    }
    // A changed line keeps its own unit price unless one was given.
    const double unit = UnitPrice && !isNew ? r2(*UnitPrice) : lines.fieldByName(u"DJ").asFloat();
    lines.fieldByName(u"JE").setFloat(r2(unit * quantity));
    lines.fieldByName(u"BZJE").setFloat(r2(lines.fieldByName(u"BZJ").asFloat() * quantity));
}

QString TWholeSaleInputProductDelta::pageSql(int page)
{
    const QString date = GetServerDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString product = ProductID.trimmed();
    // The first two letters of the bill number choose the query: PK takes the party's stock from a
    // view instead of the procedure, and PH changes the mode for the warehouse.
    const QString prefix = BillNumber.trimmed().left(2).toUpper();
    if (page == 0)
        return prefix != u"PK"
                   ? usableCountSql(date, PartyCode.trimmed(), "4", product)
                   : nestedQuery(QStringLiteral("vw_ckjxcmx"), stockCondition(PartyCode.trimmed(), product, date),
                                 QStringLiteral("KCTJALL"));
    if (page == 1)
        return usableCountSql(date, StorageCode.trimmed(), prefix == u"PH" ? "5" : "4", product);
    // Pages other than 0 and 1 sum the billed quantities in SummaryView, for this party and
    // product up to today's server date, without stopped or zero lines.
    const QString condition = QStringLiteral(" dm1='") + doubledQuotes(PartyCode.trimmed())
                              + QStringLiteral("' and ProductID='") + doubledQuotes(product)
                              + QStringLiteral("' and djrq<='") + date + QStringLiteral("' and stop<>1 and sl<>0 ");
    return nestedQuery(SummaryView, condition, QStringLiteral("RouteListSumAll"));
}
