/*
 * Fits the shared size and colour matrix to the channel documents by filling the base class's
 * options and context and overriding its pricing, query and first-tab steps. The calling form sets
 * the public members first; Prepare then reads the header through them and starts the matrix. From
 * there priceLine puts prices and amounts on the lines, while pageSql gives the query text for the
 * information tabs. The third tab has two panels, and whether Panel3 is hidden decides if pageSql
 * gives a query for it.
 */
#include "RouteInputProductDeltaUnit.h"

#include <QLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/StringGrid.h"

namespace {

const QString LastInfoCaption = QStringLiteral("最近一次渠道配、退信息");

kv::DataGrid* infoGrid(QWidget* parent, const char* name, kv::DataSet* set,
                       const QList<std::pair<const char*, const char*>>& columns)
{
    auto* grid = new kv::DataGrid(QString::fromLatin1(name), parent);
    grid->setReadOnly(true);
    for (const auto& [field, title] : columns)
        grid->addColumn(QString::fromLatin1(field), QString::fromUtf8(title));
    grid->setDataSet(set);
    return grid;
}

TInputProductDeltaBase::Options channelOptions()
{
    TInputProductDeltaBase::Options o;
    o.objectName = QStringLiteral("RouteInputProductDelta");
    o.mainQueryName = QStringLiteral("ADOQ_Main");
    o.snapshotFile = QStringLiteral("CacheData/qryTmpExit.dat");
    o.waitText = QStringLiteral("正在查询");
    return o;
}

} // namespace

TRouteInputProductDelta::TRouteInputProductDelta(QWidget* owner) : TInputProductDeltaBase(owner, channelOptions())
{
    // The main query is the base class's own and is merely kept under a second name here; the two
    // others are created with this dialog as parent, which deletes them.
    ADOQ_Main = mainQuery();
    ADOQ_Peihuo = new kv::DataSet(QStringLiteral("ADOQ_Peihuo"), this);
    ADOQ_Ret = new kv::DataSet(QStringLiteral("ADOQ_Ret"), this);

    // The third tab holds the earlier quantities (Panel3) or the last delivery and return (Panel4).
    TabSheet3->layout()->removeWidget(StringGrid4);
    Panel3 = new QWidget(TabSheet3);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    StringGrid4->setParent(Panel3);
    auto* figures = new QVBoxLayout(Panel3);
    figures->setContentsMargins(0, 0, 0, 0);
    figures->addWidget(StringGrid4);
    Panel4 = new QWidget(TabSheet3);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    cxGrid1 = infoGrid(Panel4, "cxGrid1", ADOQ_Peihuo,
                       {{"djrq", "配货日期"},
                        {"TimeInterval", "时间间隔"},
                        {"BZJ", "吊牌单价"},
                        {"dj", "配货价（平均价）"},
                        {"BZJE", "配货金额"}});
    cxGrid2 =
        infoGrid(Panel4, "cxGrid2", ADOQ_Ret, {{"djrq", "退货日期"}, {"SL", "退货数量"}, {"BZJ", "退货价（平均价）"}});
    auto* last = new QVBoxLayout(Panel4);
    last->addWidget(cxGrid1);
    last->addWidget(cxGrid2);
    TabSheet3->layout()->addWidget(Panel3);
    TabSheet3->layout()->addWidget(Panel4);
    // Panel3 is the default view. pageSql tests isHidden(), which reports an explicit hide, so a
    // tab that is simply not in front still counts as shown.
    Panel4->hide();
}

TRouteInputProductDelta::~TRouteInputProductDelta() = default;

void TRouteInputProductDelta::Prepare()
{
    // CDS_main is read at once, so it must be set and hold the party fields by now. For any other
    // CallerClass, an empty one included, the rule keeps the default of Context.
    Context c;
    c.product = ProductID;
    c.header = CDS_main;
    c.lines = CDS_delta;
    c.party1 = CDS_main->fieldByName("DM1").asString().trimmed();
    c.party1Name = CDS_main->fieldByName("DM1MC").asString().trimmed();
    c.party2 = CDS_main->fieldByName("DM2").asString().trimmed();
    c.party2Name = CDS_main->fieldByName("DM2MC").asString().trimmed();
    c.historyCaption = ThirdCaption;
    if (CallerClass == u"TRoutePeihuoNotList")
        c.rule = CallerRule::Notice;
    else if (CallerClass == u"TRouteConsignment")
        c.rule = CallerRule::Delivery;
    else if (CallerClass == u"TRouteRetList")
        c.rule = CallerRule::Return;
    prepareMatrix(c);
}

void TRouteInputProductDelta::priceLine(kv::DataSet& lines, const TSizeMatrix::Cell& cell, bool isNew)
{
    const auto r2 = [](double v) { return TSizeMatrix::round2(v); };
    const int quantity = cell.quantity();
    // Just a new line takes its document number, line number, business way and BZJ, ZK and DJ from
    // here; an existing line keeps those it has.
    if (isNew) {
        lines.fieldByName("DJBH").setString(headerText("DJBH"));
        if (kv::Field mxbh = lines.findField(u"MXBH"); mxbh.isValid()) {
            // The next line number is the highest so far plus 1: 7 gives 8, and a document without
            // numbered lines starts at 1. Lines that have no MXBH field skip this.
            const QVariant highest = lines.max(u"MXBH");
            mxbh.setInteger(highest.isNull() ? 1 : highest.toLongLong() + 1);
        }
        lines.fieldByName("BusinessWayID").setString(BusinessWayID);
        lines.fieldByName("BZJ").setFloat(Prices.BZJ);
        lines.fieldByName("ZK").setFloat(Prices.ZK);
        lines.fieldByName("DJ").setFloat(Prices.DJ);
    }
    lines.fieldByName("JE").setFloat(r2(Prices.DJ * quantity));
    lines.fieldByName("BZJE").setFloat(r2(lines.fieldByName("BZJ").asFloat() * quantity));
    lines.fieldByName("DFJ").setFloat(Prices.DFJ);
    lines.fieldByName("DFBZJ").setFloat(Prices.DFBZJ);
    lines.fieldByName("DFZK").setFloat(Prices.DFZK);
    // Amounts are rounded per line, the unit price is not: DFJ 84.996 and a quantity of 2 give
    // 169.992, stored as 169.99.
    lines.fieldByName("DFJE").setFloat(r2(Prices.DFJ * quantity));
    lines.fieldByName("DFBZJE").setFloat(r2(Prices.DFBZJ * quantity));
}

QWidget* TRouteInputProductDelta::firstPage() const
{
    // The delivery's and the return's last information first, else the first tab that shows.
    if (ThirdCaption == LastInfoCaption)
        return TabSheet3;
    return TInputProductDeltaBase::firstPage();
}

QString TRouteInputProductDelta::pageSql(int page)
{
    const QString date = GetServerDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString product = ProductID.trimmed();
    // The first two letters of the document number choose the source: qr0001 gives QR, which reads
    // page 0 from the stock view, and QS does the same for page 1.
    const QString prefix = headerText("DJBH").left(2).toUpper();
    const QString stock = QStringLiteral("vw_ckjxcmx");
    const QString kind = QStringLiteral("KCTJALL");
    if (page == 0) {
        const QString dm1 = headerText("DM1");
        return prefix != u"QR" ? QStringLiteral("EXEC St_GetOrdExeUsableCount '") + date + QStringLiteral("','','','")
                                     + doubledQuotes(dm1) + QStringLiteral("','4','") + doubledQuotes(product)
                                     + QStringLiteral("','' ")
                               : nestedQuery(stock, stockCondition(dm1, product, date), kind);
    }
    if (page == 1) {
        const QString dm2 = headerText("DM2");
        return prefix != u"QS" ? QStringLiteral("Select ProductID,SpProperty1,SpProperty2,sl from VW_RouteUsableCount "
                                                "where StorageID='")
                                     + doubledQuotes(dm2) + QStringLiteral("' and ProductID='") + doubledQuotes(product)
                                     + QLatin1Char('\'')
                               : nestedQuery(stock, stockCondition(dm2, product, date), kind);
    }
    if (Panel3->isHidden())
        return QString();
    // The figures run up to today and leave out stopped and zero rows. In SQL a NULL in stop fails
    // stop<>1 too, so such rows also drop out.
    const QString condition = QStringLiteral(" dm1='") + doubledQuotes(headerText("DM1"))
                              + QStringLiteral("' and ProductID='") + doubledQuotes(product)
                              + QStringLiteral("' and djrq<='") + date + QStringLiteral("' and stop<>1 and sl<>0 ");
    return nestedQuery(ViewName, condition, QStringLiteral("RouteListSumAll"));
}
