// The terminal bills' statistics: GetPosSellList1 (the bill lines of a view summed by bill, product,
// class, colour and size), st_MonthSaleCount (per shop and day, with running totals) and
// ST_ZDXS_PosEachSellReport (per ticket with its payments by mode), and the size-column kinds of
// st_GetQueryDataFromServer over the terminal, shop supply, channel, wholesale and purchase Exp views. The view
// names arrive padded and are trimmed; a view or a key not listed here is refused. The client's
// condition texts are T-SQL over the view's columns.

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include <sqlite3.h>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appstock/QueryKinds.h"
#include "kv/appstock/StockBook.h"
#include "kv/data/RecordSet.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

#include "TerminalSql_p.h"

namespace appterminal {

// Turns a client's T-SQL text into the database's SQL in a form that can stand inside brackets.
// filteredRows wraps the result as a sub-select, where a closing semicolon would be a syntax
// error.
QString translatedSelect(const QString& tsqlText)
{
    const QByteArray utf8 = tsqlText.toUtf8();
    QString sql = tsql::translate(std::string_view(utf8.constData(), size_t(utf8.size()))).trimmed();
    // A loop rather than a single test, so a text ending in ";;" loses both.
    while (sql.endsWith(QLatin1Char(';')))
        sql.chop(1);
    return sql;
}

namespace {

using appbase::procedureArg;
using appbase::Statement;

// The bill line views a statistics call may name.
QString lineView(const QString& procedure, const QString& sent)
{
    // The match returns the list's own spelling and not the client's text, so what reaches the SQL
    // is one of these three names. "vw_posall" comes back as "VW_POSALL".
    for (const char* view : {"VW_POSSell", "VW_POSRetSell", "VW_POSALL"})
        if (sent.compare(QLatin1String(view), Qt::CaseInsensitive) == 0)
            return QLatin1String(view);
    throw kv::Exception(QStringLiteral("%1: no view %2").arg(procedure, sent));
}

// The rows of the view the conditions let through, as a sub-select of the database's SQL.
QString filteredRows(const QString& view, const QStringList& conditions, const QString& alias = QStringLiteral("v"))
{
    // The "1=1" gives every condition something to follow, so each can be appended with " and "
    // whatever its place. With no condition left the sub-select yields the whole view.
    QString text = QStringLiteral("SELECT * FROM ") + view + QStringLiteral(" WHERE 1=1");
    // Blank entries are skipped, which lets callers pass an empty string for an argument that was
    // not sent. The others are joined as they stand, so a condition must not bring its own leading
    // "and".
    for (const QString& c : conditions)
        if (!c.trimmed().isEmpty())
            text += QStringLiteral(" and ") + c;
    // View name and conditions are translated together as one statement. The default alias v is
    // the one the column expressions of this file use.
    return QLatin1Char('(') + translatedSelect(text) + QStringLiteral(") ") + alias;
}

// A condition text sent without its leading " and": the condition as it is; with it: without it.
QString withoutLeadingAnd(const QString& condition)
{
    // Trimming comes first, or the blank in front would hide the "and". " and DM1 = '01'" becomes
    // "DM1 = '01'", and filteredRows puts its own " and " before it again. One "and" is taken off,
    // not several.
    const QString t = condition.trimmed();
    return t.startsWith(QLatin1String("and "), Qt::CaseInsensitive) ? t.mid(4) : t;
}

// One output column of a statistics answer: the SQL that computes it and the name the client sees.
// The name goes into the statement unquoted, so it has to be a plain identifier.
struct Column {
    QString expression;
    QString name;
    // Picks the type hint answer() hands to the sink: Float when set, String otherwise. A summed
    // or rounded column has to set it.
    bool number = false;
};

// Builds and sends one grouped select. An empty group leaves out GROUP BY, for rows already summed
// further in; the order is appended without a test and must not be empty.
void answer(tsql::ProcedureCall& call, const std::vector<Column>& columns, const QString& from, const QString& group,
            const QString& order)
{
    QStringList select;
    std::vector<std::optional<kv::FieldType>> hints;
    for (const Column& c : columns) {
        select << c.expression + QStringLiteral(" AS ") + c.name;
        // The hints run parallel to the select list, so they are filled in the same pass and keep
        // its order.
        hints.emplace_back(c.number ? kv::FieldType::Float : kv::FieldType::String);
    }
    // Both texts go in through one arg call. With two calls in a row, a "%1" or "%2" inside a
    // client's condition, as in LIKE '%2%', could be taken for a marker and replaced.
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(select.join(QStringLiteral(", ")), from);
    if (!group.isEmpty())
        sql += QStringLiteral(" GROUP BY ") + group;
    sql += QStringLiteral(" ORDER BY ") + order;
    Statement st(call.session.db(), sql.toUtf8().toStdString());
    // A call may come without a sink; then no rows are sent.
    if (call.sink)
        call.sink->statementRows(st.get(), hints);
}

// The amount columns shared by all shapes of posSellList, in the order the answer shows them:
// quantity, prices, then the sums. They are aggregates over the alias v, so they need a from text
// that uses it.
std::vector<Column> amounts()
{
    std::vector<Column> columns = {{QStringLiteral("round(SUM(v.SL), 2)"), QStringLiteral("SL"), true}};
    // A price cannot be summed over lines like an amount. Each one is therefore built by
    // summedPrice from its amount and quantity columns and the line's own price column.
    for (const auto& [name, amount, quantity] : appbase::summedPrices())
        columns.push_back({appbase::summedPrice(amount, quantity, QStringLiteral("v.") + name), name, true});
    for (const char* name : {"JE", "BZJE"})
        columns.push_back({QStringLiteral("round(SUM(v.%1), 2)").arg(QLatin1String(name)), QLatin1String(name), true});
    // SUM skips nulls by itself, so the COALESCE matters for a group in which each value is null:
    // these two then show 0, where JE and BZJE above would stay null.
    for (const char* name : {"BCJE", "LQJE"})
        columns.push_back(
            {QStringLiteral("round(SUM(COALESCE(v.%1, 0)), 2)").arg(QLatin1String(name)), QLatin1String(name), true});
    return columns;
}

// EXEC GetPosSellList1 view, condition, shop condition ("in (...)" over DM1), product condition
// (over ProductID), key: POSList<split> the lines by bill, POSListSum<split> by product,
// POSListFLNull by product class; the split All by colour and size, G1 by colour, G2 by size, Null none.
void posSellList(tsql::ProcedureCall& call)
{
    const QString procedure = QStringLiteral("GetPosSellList1");
    const QString view = lineView(procedure, procedureArg(call, 0));
    const QString shop = procedureArg(call, 2);
    const QString product = procedureArg(call, 3);
    const QString key = procedureArg(call, 4);
    // One row per accepted key: the shape decides the leading group columns, the two flags add
    // colour and size to the detail and summary shapes. The class shape does not look at the
    // flags.
    struct Kind {
        const char* key;
        char shape; // 'D' detail, 'S' summary, 'C' class
        bool colour;
        bool size;
    };
    static const Kind kinds[] = {{"POSListAll", 'D', true, true},     {"POSListG1", 'D', true, false},
                                 {"POSListG2", 'D', false, true},     {"POSListNull", 'D', false, false},
                                 {"POSListSumAll", 'S', true, true},  {"POSListSumG1", 'S', true, false},
                                 {"POSListSumG2", 'S', false, true},  {"POSListSumNull", 'S', false, false},
                                 {"POSListFLNull", 'C', false, false}};
    // Stays null when no entry matches; the test after the loop relies on that to refuse the key
    // before any SQL is built.
    const Kind* kind = nullptr;
    for (const Kind& k : kinds)
        if (key.compare(QLatin1String(k.key), Qt::CaseInsensitive) == 0)
            kind = &k;
    if (!kind)
        throw kv::Exception(QStringLiteral("%1: no key %2").arg(procedure, key));
    // The shop and product arguments hold just the right-hand side of a condition, so the column
    // is put in front: "in ('01','02')" becomes "DM1 in ('01','02')". An empty argument must stay
    // empty, or a bare column name would end up as a condition. The general condition is used as
    // sent and so must come without a leading "and", unlike in monthSaleCount.
    const QString from =
        filteredRows(view, {procedureArg(call, 1), shop.isEmpty() ? QString() : QStringLiteral("DM1 ") + shop,
                            product.isEmpty() ? QString() : QStringLiteral("ProductID ") + product});

    // Columns and group are filled side by side. POSListSumG1, for example, gives ProductID,
    // ProductName, SpProperty1, SX1MC and then the amounts, grouped by v.ProductID, v.SpProperty1.
    std::vector<Column> columns;
    QStringList group;
    // Adds a key column to the select list and to the grouping at once, so the two cannot drift
    // apart.
    const auto byColumn = [&](const char* name) {
        columns.push_back({QStringLiteral("v.") + QLatin1String(name), QLatin1String(name)});
        group << QStringLiteral("v.") + QLatin1String(name);
    };
    // Adds a column that is not a key. MAX picks one value per group, which is the right one as
    // long as the value is the same on all lines of the group, as a name is for its code.
    const auto shown = [&](const char* name) {
        columns.push_back({QStringLiteral("MAX(v.") + QLatin1String(name) + QLatin1Char(')'), QLatin1String(name)});
    };
    if (kind->shape == 'C') {
        byColumn("SPLB");
        shown("LBMC");
    } else {
        // Bill and ticket number come before the product, and the group list is also the sort
        // order, so the lines of one bill stay together. The bill's head fields are the same on
        // its lines and need no grouping.
        if (kind->shape == 'D') {
            byColumn("DJBH");
            byColumn("Spare3");
            for (const char* name :
                 {"DJRQ", "AccTime", "Accepter", "DJGL", "ZDR", "ZDRQ", "DM1", "DM1MC", "DM2", "DM2MC"})
                shown(name);
        }
        byColumn("ProductID");
        shown("ProductName");
        if (kind->colour) {
            byColumn("SpProperty1");
            shown("SX1MC");
        }
        if (kind->size) {
            byColumn("SpProperty2");
            shown("SX2MC");
        }
    }
    for (const Column& c : amounts())
        columns.push_back(c);
    // Expr5 belongs to the bill, so it is shown in the detail shape alone, and it follows the
    // amounts in the column order.
    if (kind->shape == 'D')
        shown("Expr5");
    // The group list doubles as the sort order. It is never empty, because each shape adds at
    // least SPLB or ProductID.
    answer(call, columns, from, group.join(QStringLiteral(", ")), group.join(QStringLiteral(", ")));
}

// EXEC st_MonthSaleCount view, condition (with its leading " and"): per shop and day the quantity
// and the amount, and their running totals per shop.
void monthSaleCount(tsql::ProcedureCall& call)
{
    const QString procedure = QStringLiteral("st_MonthSaleCount");
    const QString view = lineView(procedure, procedureArg(call, 0));
    // The inner query brings each shop and day down to one row. The running totals are then taken
    // over days and not over bill lines.
    const QString days =
        QStringLiteral("(SELECT v.DM1, MAX(v.DM1MC) AS DM1MC, v.DJRQ, SUM(v.SL) AS SL, SUM(v.JE) AS JE "
                       "FROM %1 GROUP BY v.DM1, v.DJRQ) d")
            .arg(filteredRows(view, {withoutLeadingAnd(procedureArg(call, 1))}));
    // The running totals add the unrounded day sums and round last. Days of 3, 5 and -1 give SumSL
    // 3, 8 and 7; two days of 0.004 each show 0, but the second total shows 0.01. A total starts
    // with the first day the condition lets through, per shop.
    const std::vector<Column> columns = {
        {QStringLiteral("d.DM1"), QStringLiteral("DM1")},
        {QStringLiteral("d.DM1MC"), QStringLiteral("DM1MC")},
        {QStringLiteral("d.DJRQ"), QStringLiteral("DJRQ")},
        {QStringLiteral("round(d.SL, 2)"), QStringLiteral("SL"), true},
        {QStringLiteral("round(d.JE, 2)"), QStringLiteral("JE"), true},
        {QStringLiteral("round(SUM(d.SL) OVER (PARTITION BY d.DM1 ORDER BY d.DJRQ), 2)"), QStringLiteral("SumSL"),
         true},
        {QStringLiteral("round(SUM(d.JE) OVER (PARTITION BY d.DM1 ORDER BY d.DJRQ), 2)"), QStringLiteral("SumAMT"),
         true}};
    // No GROUP BY here, since the inner query has grouped already. The order matches the windows,
    // so the totals read downwards within a shop.
    answer(call, columns, days, QString(), QStringLiteral("d.DM1, d.DJRQ"));
}

// The size-column views st_GetQueryDataFromServer answers: each view's detail fields in order (the
// colour's SpProperty1 and SX1MC among them) and the fields after the detail's JE, with and without
// the colour. The view gives the fields, the kind the grouping.
enum class SizeFamily { Terminal, Shop, Channel, Wholesale, Purchase };

// Describes one view for sizeColumnList. The field lists are split at the commas and some names
// are compared exactly, so they must hold no blanks and keep their case.
struct SizeView {
    // Matched without regard to case, then written into the SQL in this spelling.
    const char* name;
    // Decides which kinds accept the view and, for Purchase, how the product name column is spelt
    // in the summaries.
    SizeFamily family;
    const char* detail;
    const char* after;
    const char* afterPlain; // empty: as after
};

// The order of the names is the column order of the answer, and their spelling is the column name
// the client gets. Views with the same detail fields share one list, so a change here reaches all
// of them.
constexpr const char* kDeliveryDetail = "DJRQ,DJBH,DM1,DM1MC,DM2,DM2MC,SendTime,Sender,AccTime,Accepter,OrderID,"
                                        "NoticeID,DJGL,SPLB,LBMC,ProductID,SPMC,SpProperty1,SX1MC";
constexpr const char* kRouteDeliveryDetail =
    "DJRQ,DJBH,DM1,DM1MC,DM2,DM2MC,DM3,DM3MC,SendTime,Sender,AccTime,"
    "Accepter,OrderID,NoticeID,DJGL,SPLB,LBMC,ProductID,SPMC,SpProperty1,SX1MC";
constexpr const char* kRequestDetail =
    "DJRQ,DJBH,DM1,DM1MC,DM2,DM2MC,CheckTime,Checker,DJGL,SPLB,LBMC,ProductID,SPMC,SpProperty1,SX1MC";
constexpr const char* kNoticeDetail =
    "DJRQ,DJBH,DM1,DM1MC,DM2,DM2MC,CheckTime,Checker,OrderID,DJGL,SPLB,LBMC,ProductID,SPMC,SpProperty1,SX1MC";
constexpr const char* kSaleDetail = "DJRQ,DJBH,DM1,DM1MC,DM2,DM2MC,AccTime,Accepter,OrderID,NoticeID,DJGL,SPLB,LBMC,"
                                    "ProductID,SPMC,SpProperty1,SX1MC";
// SX1MC stands before DJGL here, away from SpProperty1, and the product name is spelt Spmc. Both
// show in the answer.
constexpr const char* kReceiptDetail = "DJRQ,DJBH,DM1,DM1MC,DM2,DM2MC,AccTime,Accepter,OrderID,NoticeID,SX1MC,DJGL,"
                                       "SPLB,LBMC,ProductID,Spmc,SpProperty1";
constexpr const char* kOrderDetail =
    "DJRQ,DJBH,DM1,DM1MC,DM2,DM2MC,CheckTime,Checker,DJGL,SPLB,LBMC,ProductID,Spmc,SpProperty1,SX1MC";
constexpr const char* kPurchaseNoticeDetail =
    "DJRQ,DJBH,DM1,DM1MC,DM2,DM2MC,CheckTime,Checker,OrderID,DJGL,SPLB,LBMC,ProductID,Spmc,SpProperty1,SX1MC";
constexpr const char* kMaker = "ZDRQ,ZDR,Expr5";
constexpr const char* kMakerChecked = "ZDRQ,ZDR,Expr5,CheckTime,Checker";
constexpr const char* kMakerAccepted = "ZDRQ,ZDR,Expr5,AccTime,Accepter";

// Each view stands here once. A new view needs a family that some entry of kSizeKinds lists, or it
// will be refused.
const SizeView kSizeViews[] = {
    {"VW_POSSellExp", SizeFamily::Terminal, kDeliveryDetail, kMaker, ""},
    {"VW_POSRetSellExp", SizeFamily::Terminal, kDeliveryDetail, kMaker, ""},
    {"VW_POSALLExp", SizeFamily::Terminal, kDeliveryDetail, kMaker, ""},
    {"VW_PeihuoStoListExp", SizeFamily::Shop, kDeliveryDetail, kMaker, ""},
    {"VW_PeihuoRetListExp", SizeFamily::Shop, kDeliveryDetail, kMaker, ""},
    {"VW_PeihuoALLExp", SizeFamily::Shop, kDeliveryDetail, kMaker, ""},
    {"VW_PeihuoAPPListExp", SizeFamily::Shop, kRequestDetail, kMaker, ""},
    {"VW_PeihuoRetAppListExp", SizeFamily::Shop, kRequestDetail, kMaker, ""},
    {"VW_PeihuoOrderExp", SizeFamily::Shop, kRequestDetail, kMaker, ""},
    {"VW_PeihuoStoNotListExp", SizeFamily::Shop, kNoticeDetail, kMaker, ""},
    {"VW_PeihuoRetNotListExp", SizeFamily::Shop, kNoticeDetail, kMaker, ""},
    {"VW_PeihuoNoticeExp", SizeFamily::Shop, kNoticeDetail, kMaker, ""},
    {"VW_RoutePeihuoExp", SizeFamily::Channel, kRouteDeliveryDetail, kMakerChecked, ""},
    {"VW_RoutePeihuoListExp", SizeFamily::Channel, kRouteDeliveryDetail, kMakerChecked, ""},
    {"VW_RoutePeihuoRetListExp", SizeFamily::Channel, kRouteDeliveryDetail, kMakerChecked, ""},
    {"VW_RoutePeihuoOrderExp", SizeFamily::Channel, kRequestDetail, kMakerAccepted, ""},
    {"VW_RoutePeihuoAppListExp", SizeFamily::Channel, kRequestDetail, kMakerAccepted, ""},
    {"VW_RoutePeihuoRetAppListExp", SizeFamily::Channel, kRequestDetail, kMakerAccepted, ""},
    {"VW_RoutePeihuoNoticeExp", SizeFamily::Channel, kNoticeDetail, kMakerAccepted, ""},
    {"VW_RoutePeihuoNotListExp", SizeFamily::Channel, kNoticeDetail, kMakerAccepted, ""},
    {"VW_RoutePeihuoRetNotListExp", SizeFamily::Channel, kNoticeDetail, kMakerAccepted, ""},
    {"VW_WholeSalePeihuoListExp", SizeFamily::Wholesale, kSaleDetail, kMakerChecked, ""},
    {"VW_WholeSalePeihuoRetListExp", SizeFamily::Wholesale, kSaleDetail, kMakerChecked, ""},
    {"VW_WholeSalePeihuoExp", SizeFamily::Wholesale, kSaleDetail, kMakerChecked, ""},
    {"VW_WholeSalePeihuoAppListExp", SizeFamily::Wholesale, kRequestDetail, kMakerAccepted, ""},
    {"VW_WholeSalePeihuoRetAppListExp", SizeFamily::Wholesale, kRequestDetail, kMakerAccepted, ""},
    {"VW_WholeSalePeihuoOrderExp", SizeFamily::Wholesale, kRequestDetail, kMakerAccepted, ""},
    {"VW_WholeSalePeihuoNotListExp", SizeFamily::Wholesale, kNoticeDetail, kMakerAccepted, ""},
    {"VW_WholeSalePeihuoRetNotListExp", SizeFamily::Wholesale, kNoticeDetail, kMakerAccepted, ""},
    {"VW_WholeSalePeihuoNoticeExp", SizeFamily::Wholesale, kNoticeDetail, kMakerAccepted, ""},
    {"VW_PurchaseStoListExp", SizeFamily::Purchase, kReceiptDetail, kMakerChecked, ""},
    {"VW_PurchaseRetListExp", SizeFamily::Purchase, kReceiptDetail, kMakerChecked, ""},
    {"VW_PurchaseExp", SizeFamily::Purchase, kReceiptDetail, kMakerChecked, ""},
    // with the colour the order's pair stands the other way round
    {"VW_PurchaseOrderExp", SizeFamily::Purchase, kOrderDetail, "ZDRQ,ZDR,Expr5,Accepter,AccTime", kMakerAccepted},
    {"VW_PurchaseRetAppListExp", SizeFamily::Purchase, kOrderDetail, "ZDRQ,ZDR,Expr5,Accepter,AccTime", kMakerAccepted},
    {"vw_PurchaseAppListExp", SizeFamily::Purchase, kOrderDetail, "ZDRQ,ZDR,Expr5,Accepter,AccTime", kMakerAccepted},
    {"VW_PurchaseStoNotListExp", SizeFamily::Purchase, kPurchaseNoticeDetail, kMakerAccepted, ""},
    {"VW_PurchaseRetNotListExp", SizeFamily::Purchase, kPurchaseNoticeDetail, kMakerAccepted, ""},
    {"vw_PurchaseNoticeListExp", SizeFamily::Purchase, kPurchaseNoticeDetail, kMakerAccepted, ""},
};

// The size kinds: detail by document, product (and colour), summary by product (and colour), each
// over the families it is listed for.
struct SizeKind {
    const char* name;
    // True groups by document as well and adds the view's after fields; false gives the summary
    // with its own short field list.
    bool detail;
    bool colour;
    // The same view name can be accepted under one kind and refused under another. VW_PurchaseExp
    // is refused for PurchaseAppMXKZ but answered for PurchaseAppMXKZNG_1.
    std::vector<SizeFamily> families;
};

// The purchase views share the PurchaseAppSUMKZ summaries with the other families but have detail
// kinds of their own, ending in "_1". The registrars keep references to these entries, so the
// array must have static lifetime and be defined before sizeKindRegistrars.
const SizeKind kSizeKinds[] = {
    {"PurchaseAppMXKZ", true, true, {SizeFamily::Terminal, SizeFamily::Shop, SizeFamily::Channel}},
    {"PurchaseAppMXKZNG", true, false, {SizeFamily::Terminal, SizeFamily::Shop, SizeFamily::Channel}},
    {"PurchaseAppSUMKZ",
     false,
     true,
     {SizeFamily::Terminal, SizeFamily::Shop, SizeFamily::Channel, SizeFamily::Purchase}},
    {"PurchaseAppSUMKZNG",
     false,
     false,
     {SizeFamily::Terminal, SizeFamily::Shop, SizeFamily::Channel, SizeFamily::Purchase}},
    {"PurchaseAppMXKZ_1", true, true, {SizeFamily::Purchase}},
    {"PurchaseAppMXKZNG_1", true, false, {SizeFamily::Purchase}},
    {"WholeSaleOrderMXKZ", true, true, {SizeFamily::Wholesale}},
    {"WholeSaleOrderMXKZNG", true, false, {SizeFamily::Wholesale}},
    {"WholeSaleOrderSUMKZ", false, true, {SizeFamily::Wholesale}},
    {"WholeSaleOrderSUMKZNG", false, false, {SizeFamily::Wholesale}},
};

// exec st_GetQueryDataFromServer view, condition, kind over a size-column view: the fixed fields,
// the quantity of the sizes at each position (GGWZ2) in WZ1..WZ25, SUMSL, the standard price and the
// standard amount (JE), then a detail row's further fields. A view or kind not listed is refused.
void sizeColumnList(tsql::ProcedureCall& call, const SizeKind& kind)
{
    const QString sent = procedureArg(call, 0).trimmed();
    const SizeView* view = nullptr;
    // Name and family must both fit, so a known view under the wrong kind ends in the same refusal
    // as an unknown one.
    for (const SizeView& v : kSizeViews)
        if (sent.compare(QLatin1String(v.name), Qt::CaseInsensitive) == 0
            && std::find(kind.families.begin(), kind.families.end(), v.family) != kind.families.end())
            view = &v;
    if (!view)
        throw kv::Exception(QStringLiteral("%1: no view %2").arg(QLatin1String(kind.name), procedureArg(call, 0)));
    const QString condition = withoutLeadingAnd(procedureArg(call, 1));
    // The empty test has to come before the brackets are added: "()" is not blank, so filteredRows
    // would keep it and the SQL would not parse.
    const QString from = filteredRows(
        QLatin1String(view->name), {condition.isEmpty() ? condition : QLatin1Char('(') + condition + QLatin1Char(')')});
    const bool purchase = view->family == SizeFamily::Purchase;
    QStringList fields;
    if (kind.detail)
        fields = QString::fromLatin1(view->detail).split(QLatin1Char(','));
    else if (kind.colour)
        fields = {QStringLiteral("SPLB"),        QStringLiteral("LBMC"),
                  QStringLiteral("ProductID"),   purchase ? QStringLiteral("Spmc") : QStringLiteral("SPMC"),
                  QStringLiteral("SpProperty1"), QStringLiteral("SX1MC")};
    else
        fields = {QStringLiteral("ProductID"), purchase ? QStringLiteral("Spmc") : QStringLiteral("SPMC"),
                  QStringLiteral("SPLB"), QStringLiteral("LBMC")};
    // Without colour both fields have to go. SpProperty1 would split the rows by colour again, and
    // SX1MC would show the name of just one of the colours summed in the row.
    if (!kind.colour) {
        fields.removeAll(QStringLiteral("SpProperty1"));
        fields.removeAll(QStringLiteral("SX1MC"));
    }
    std::vector<Column> columns;
    QStringList group;
    // Sorts each field into key or shown value: document, product and colour are grouped, anything
    // else is taken with MAX. A detail kind with colour thus groups by v.DJBH, v.ProductID,
    // v.SpProperty1, and a plain summary by v.ProductID.
    const auto add = [&](const QString& name) {
        if (name == u"DJBH" || name == u"ProductID" || name == u"SpProperty1") {
            columns.push_back({QStringLiteral("v.") + name, name});
            group << QStringLiteral("v.") + name;
            return;
        }
        // The product name is read from the view's ProductName, while the answer keeps the
        // spelling of the field list, SPMC or Spmc.
        const QString source = name.compare(u"SPMC", Qt::CaseInsensitive) == 0 ? QStringLiteral("ProductName") : name;
        columns.push_back({QStringLiteral("MAX(v.") + source + QLatin1Char(')'), name});
    };
    for (const QString& name : fields)
        add(name);
    // One column per size position. Each is an aggregate over the whole group, so the sizes of a
    // product stand side by side in one row and not in rows of their own.
    for (int h = 1; h <= appbase::SizePositions; ++h)
        columns.push_back(
            {QStringLiteral("round(%1, 2)")
                 .arg(appbase::sizePositionSum(QStringLiteral("v.GGWZ2"), QStringLiteral("COALESCE(v.SL, 0)"), h)),
             QStringLiteral("WZ%1").arg(h), true});
    // Summed from the lines themselves and not by adding up the WZ columns, so it does not depend
    // on GGWZ2.
    columns.push_back({QStringLiteral("round(SUM(COALESCE(v.SL, 0)), 2)"), QStringLiteral("SUMSL"), true});
    // The price column is named in lower case in the detail and in upper case in the summary.
    columns.push_back({appbase::summedPrice(QStringLiteral("v.BZJE"), QStringLiteral("v.SL"), QStringLiteral("v.BZJ")),
                       kind.detail ? QStringLiteral("bzj") : QStringLiteral("BZJ"), true});
    columns.push_back({QStringLiteral("round(SUM(COALESCE(v.BZJE, 0)), 2)"), QStringLiteral("JE"), true});
    if (kind.detail) {
        // The plain order applies to a kind without colour, over a view that gives one.
        // VW_PurchaseOrderExp ends in Accepter, AccTime under PurchaseAppMXKZ_1 and in AccTime,
        // Accepter under PurchaseAppMXKZNG_1.
        const char* after = !kind.colour && *view->afterPlain ? view->afterPlain : view->after;
        for (const QString& name : QString::fromLatin1(after).split(QLatin1Char(',')))
            add(name);
    }
    answer(call, columns, from, group.join(QStringLiteral(", ")), group.join(QStringLiteral(", ")));
}

// The size kinds join the one kind list of st_GetQueryDataFromServer; st_RouteStatExp answers through
// it over the channel's delivery views.
struct SizeKindRegistrars {
    // Holds the registrars for as long as the program runs.
    std::vector<appstock::QueryKindRegistrar> kinds;
    SizeKindRegistrars()
    {
        // The handler keeps a reference to its table entry. That works because k refers to an
        // element of the static array and not to a copy local to the loop.
        for (const SizeKind& k : kSizeKinds)
            kinds.emplace_back(QLatin1String(k.name), [&k](tsql::ProcedureCall& call) { sizeColumnList(call, k); });
    }
};

// Its constructor registers the kinds during static initialisation. Objects of one source file are
// built from top to bottom, so this line must stay below kSizeKinds.
const SizeKindRegistrars sizeKindRegistrars;

// exec st_SellStoreComp kind, end day, condition + "/" + run key, restriction: per shop warehouse and
// variant the quantity sold in the condition's period (xssl; kind 1 with the returns against it) and
// the book of the warehouse at the end day (kcsl). The restriction (" and CKDM in (...) and  ProductID
// ...") keeps the rows it names; the run key is not needed here.
void sellStoreComp(tsql::ProcedureCall& call)
{
    const QString procedure = QStringLiteral("st_SellStoreComp");
    sqlite3* db = call.session.db();
    const QString kind = procedureArg(call, 0);
    // Compared exactly, without trimming: "0" takes the sales alone, "1" the sales and returns
    // together.
    if (kind != u"0" && kind != u"1")
        throw kv::Exception(QStringLiteral("%1: no kind %2").arg(procedure, kind));
    const QString day = appbase::dayOf(db, procedure, procedureArg(call, 1));
    QString condition = procedureArg(call, 2);
    // The last slash is the one before the run key, so a slash within the condition survives:
    // "ProductName = 'A/B'/77" is cut to "ProductName = 'A/B'". This needs a run key without a
    // slash. If no slash is found, the whole text is the condition.
    const qsizetype slash = condition.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        condition.truncate(slash);
    const QString restriction = withoutLeadingAnd(procedureArg(call, 3));

    // A temp table lives as long as the connection, so a second call in the same session would
    // fail on CREATE without this drop.
    run(db, QStringLiteral("DROP TABLE IF EXISTS temp.sell_comp"));
    run(db, QStringLiteral("CREATE TEMP TABLE sell_comp (RowNo INTEGER PRIMARY KEY, CKDM TEXT COLLATE KV, ProductID "
                           "TEXT COLLATE KV, SpProperty1 TEXT COLLATE KV, SpProperty2 TEXT COLLATE KV, xssl FLOAT, "
                           "kcsl FLOAT)"));
    // Sold quantities go in with a stock of 0, and the stock rows below with a sale of 0. The
    // final sum brings them together: (5, 0) and (0, 12) for one variant become xssl 5, kcsl 12. A
    // variant that was only sold, or is only in stock, still gets its row.
    run(db, QStringLiteral("INSERT INTO temp.sell_comp (CKDM, ProductID, SpProperty1, SpProperty2, xssl, kcsl) "
                           "SELECT v.DM1, v.ProductID, v.SpProperty1, v.SpProperty2, SUM(v.SL), 0 FROM %1 "
                           "GROUP BY v.DM1, v.ProductID, v.SpProperty1, v.SpProperty2")
                .arg(filteredRows(kind == u"1" ? QStringLiteral("VW_POSALL") : QStringLiteral("VW_POSSell"),
                                  {withoutLeadingAnd(condition)})));
    // The list is read to its end and the statement closed before the books are computed and
    // inserted.
    QStringList warehouses;
    {
        Statement st(db, "SELECT StorageID FROM StorageList WHERE XZDM = '8' ORDER BY StorageID");
        while (st.step())
            warehouses << st.textColumn(0).trimmed();
    }
    // Prepared once and used again for every variant. The reset in the loop is needed before new
    // values can be bound.
    Statement insert(db, "INSERT INTO temp.sell_comp (CKDM, ProductID, SpProperty1, SpProperty2, xssl, kcsl) "
                         "VALUES (?1, ?2, ?3, ?4, 0, ?5)");
    for (const QString& warehouse : warehouses)
        for (const auto& [v, q] : appstock::book(db, appstock::StockScope{warehouse, {}, {}}, day)) {
            insert.reset();
            insert.bindText(1, warehouse);
            insert.bindText(2, v.productId);
            insert.bindText(3, v.spProperty1);
            insert.bindText(4, v.spProperty2);
            sqlite3_bind_double(insert.get(), 5, q);
            insert.execute();
        }
    // The restriction is applied to the collected rows and not to the views, so it limits sales
    // and stock alike. It can name the columns of sell_comp, such as CKDM and ProductID.
    const QString kept = filteredRows(QStringLiteral("sell_comp"), {restriction});
    // SpProperty1 and SpProperty2 mean two things here: from p they are properties of the product,
    // named through the tables SpProperty1 and SpProperty2; from v they are the variant's, named
    // through Guige1 and Guige2.
    const std::vector<Column> columns = {
        {QStringLiteral("MAX(p.SpProperty1)"), QStringLiteral("dldm")},
        {QStringLiteral("MAX(d.GGMC)"), QStringLiteral("dlmc")},
        {QStringLiteral("MAX(p.SpProperty2)"), QStringLiteral("ABCCode")},
        {QStringLiteral("MAX(a.GGMC)"), QStringLiteral("ABCName")},
        {QStringLiteral("v.ProductID"), QStringLiteral("productid")},
        {QStringLiteral("MAX(p.ProductName)"), QStringLiteral("ProductName")},
        {QStringLiteral("v.SpProperty1"), QStringLiteral("SPproperty1")},
        {QStringLiteral("MAX(g1.GGMC)"), QStringLiteral("GG1MC")},
        {QStringLiteral("MAX(g2.GGMC)"), QStringLiteral("GG2MC")},
        {QStringLiteral("round(MAX(p.OutPrice1), 2)"), QStringLiteral("outprice1"), true},
        {QStringLiteral("v.CKDM"), QStringLiteral("ckdm")},
        {QStringLiteral("MAX(s.StorageName)"), QStringLiteral("ckmc")},
        {QStringLiteral("round(SUM(v.xssl), 2)"), QStringLiteral("xssl"), true},
        {QStringLiteral("round(SUM(v.kcsl), 2)"), QStringLiteral("kcsl"), true}};
    // Left joins keep a variant whose product, size or warehouse has no master row; its names are
    // then null. Each joined table must hold one row per key, because a second match would double
    // xssl and kcsl.
    const QString from = kept
                         + QStringLiteral(" LEFT JOIN SpList p ON p.ProductID = v.ProductID LEFT JOIN SpProperty1 d "
                                          "ON d.GGDM = p.SpProperty1 LEFT JOIN SpProperty2 a ON a.GGDM = "
                                          "p.SpProperty2 LEFT JOIN Guige1 g1 ON g1.GGDM = v.SpProperty1 LEFT JOIN "
                                          "Guige2 g2 ON g2.GGDM = v.SpProperty2 LEFT JOIN StorageList s ON "
                                          "s.StorageID = v.CKDM");
    const QString group = QStringLiteral("v.CKDM, v.ProductID, v.SpProperty1, v.SpProperty2");
    answer(call, columns, from, group, group);
}

// exec ST_ZDXS_PosEachSellReport condition (over the line views, with its leading " and"), kind
// ("Sell ", "RetSell " or "ALL"): one row per ticket (a bill's line ticket number Spare3, or a
// payment row's XPH) of the bills the condition lets through, with its lines' quantity and amounts,
// the member card and the amount paid in each payment mode of AccountCloseMode, a column named by
// its CloseID. In ALL the returns count against the sales.
void posEachSellReport(tsql::ProcedureCall& call)
{
    const QString procedure = QStringLiteral("ST_ZDXS_PosEachSellReport");
    sqlite3* db = call.session.db();
    const QString condition = withoutLeadingAnd(procedureArg(call, 0));
    const QString kind = procedureArg(call, 1).trimmed();
    // What differs between sales and returns: the line view, the tables with the member card and
    // the payments, the caption, whether the kind asks for it, and the sign of its figures.
    struct Family {
        const char* view;
        const char* lines;
        const char* payments;
        const char* caption;
        bool taken;
        int sign;
    };
    const bool all = kind.compare(QLatin1String("ALL"), Qt::CaseInsensitive) == 0;
    const bool sales = kind.compare(QLatin1String("Sell"), Qt::CaseInsensitive) == 0;
    const bool returns = kind.compare(QLatin1String("RetSell"), Qt::CaseInsensitive) == 0;
    if (!all && !sales && !returns)
        throw kv::Exception(QStringLiteral("%1: no kind %2").arg(procedure, kind));
    // Returns are negative only when they stand beside the sales. A return of 30 shows as -30
    // under ALL and as 30 under RetSell. Each accepted kind takes at least one entry, so the union
    // below is never empty.
    const Family families[] = {
        {"VW_POSSell", "POSSellListMX", "POSEachSellList", "销售", all || sales, 1},
        {"VW_POSRetSell", "POSRetListMX", "POSEachRetList", "退货", all || returns, all ? -1 : 1},
    };
    // Fixes the number and order of the payment columns. The select list, the bound values and the
    // hints all follow this one list.
    QStringList modes;
    {
        Statement st(db, "SELECT CloseID FROM AccountCloseMode ORDER BY rowid");
        while (st.step())
            modes << st.textColumn(0);
    }
    QStringList parts;
    for (const Family& f : families) {
        if (!f.taken)
            continue;
        // Used twice below: for the bills and for the tickets found on their lines. Tickets known
        // only from a payment are added by a UNION, which also drops duplicates. The join to the
        // bills discards payments of bills outside the condition, and the left join to the lines
        // keeps a ticket without lines, with sums of 0.
        const QString rows = filteredRows(QLatin1String(f.view), {condition});
        const QString payments = QLatin1String(f.payments);
        const QString lines = QLatin1String(f.lines);
        const QString sign = QString::number(f.sign);
        // The figures come from the lines joined as l. The member card is fetched by a sub-select
        // from the lines' table, as a further join would repeat the lines and inflate the sums.
        QString select =
            QStringLiteral("SELECT t.DJBH AS DJBH, b.DJRQ AS DJRQ, '%1' AS DJLX, t.Xulh AS Xulh, b.CKDM AS CKDM, "
                           "(SELECT MAX(m.VIP) FROM %2 m WHERE m.DJBH = t.DJBH AND m.Spare3 = t.Xulh) AS VipCardID, "
                           "%3 * round(COALESCE(SUM(l.SL), 0), 2) AS SL, %3 * round(COALESCE(SUM(l.JE), 0), 2) AS JE, "
                           "%3 * round(COALESCE(SUM(l.BZJE), 0), 2) AS BZJE")
                .arg(QString::fromUtf8(f.caption), lines, sign);
        // Payments are summed in a sub-select per mode for the same reason: two lines joined to
        // two payments would give four rows. The CloseID is bound as a numbered parameter for the
        // comparison; as a column name it can't be bound, so it is quoted with its own quotes
        // doubled.
        for (int i = 0; i < modes.size(); ++i)
            select += QStringLiteral(", %1 * round(COALESCE((SELECT SUM(p.JE) FROM %2 p WHERE p.DJBH = t.DJBH AND "
                                     "p.XPH = t.Xulh AND p.CloseID = ?%3), 0), 2) AS \"%4\"")
                          .arg(sign, payments)
                          .arg(i + 1)
                          .arg(QString(modes.at(i)).replace(QLatin1Char('"'), QStringLiteral("\"\"")));
        // the bills the condition lets through, their tickets from the lines and the payments
        select +=
            QStringLiteral(" FROM (SELECT v.DJBH, MAX(v.DJRQ) AS DJRQ, MAX(v.DM1) AS CKDM FROM %1 GROUP BY v.DJBH) b "
                           "JOIN (SELECT DISTINCT v.DJBH, v.Spare3 AS Xulh FROM %1 WHERE COALESCE(v.Spare3, '') <> '' "
                           "UNION SELECT p.DJBH, p.XPH FROM %2 p) t ON t.DJBH = b.DJBH "
                           "LEFT JOIN %3 ON l.DJBH = t.DJBH AND l.Spare3 = t.Xulh GROUP BY t.DJBH, t.Xulh")
                .arg(rows, payments, filteredRows(QLatin1String(f.view), {condition}, QStringLiteral("l")));
        // The parts are joined by UNION ALL, so both must have the same columns in the same order.
        // Both loop over the same modes, which ensures this.
        parts << select;
    }
    // The union is wrapped so that the order holds over both parts, mixing sale and return tickets
    // by day and bill.
    const QString sql =
        QStringLiteral("SELECT * FROM (%1) ORDER BY DJRQ, DJBH, Xulh").arg(parts.join(QStringLiteral(" UNION ALL ")));
    Statement st(db, sql.toUtf8().toStdString());
    // One round of binding is enough even when both parts are present, because equal numbers such
    // as ?1 are the same parameter throughout a statement.
    for (int i = 0; i < modes.size(); ++i)
        st.bindText(i + 1, modes.at(i));
    // The nine fixed columns: DJBH to VipCardID at 0 to 5 are text, and SL, JE and BZJE at 6 to 8
    // are numbers.
    std::vector<std::optional<kv::FieldType>> hints(9, kv::FieldType::String);
    for (int i = 6; i < 9; ++i)
        hints[std::size_t(i)] = kv::FieldType::Float;
    // Adds one Float per payment mode; with four modes the list grows from 9 to 13 entries. It has
    // to match the select list built above.
    hints.resize(std::size_t(9 + modes.size()), kv::FieldType::Float);
    if (call.sink)
        call.sink->statementRows(st.get(), hints);
}

// Like the registrars after it, a static object whose constructor ties the procedure's name to its
// handler before any call arrives.
const tsql::ProcedureRegistrar eachSellRegistrar(QStringLiteral("ST_ZDXS_PosEachSellReport"),
                                                 tsql::ProcedureAccess::Reads, posEachSellReport);

// Registered as Reads although the handler runs inserts: what it writes is the connection's temp
// table sell_comp, not stored data.
const tsql::ProcedureRegistrar sellStoreRegistrar(QStringLiteral("st_SellStoreComp"), tsql::ProcedureAccess::Reads,
                                                  sellStoreComp);

const tsql::ProcedureRegistrar listRegistrar(QStringLiteral("GetPosSellList1"), tsql::ProcedureAccess::Reads,
                                             posSellList);
const tsql::ProcedureRegistrar monthRegistrar(QStringLiteral("st_MonthSaleCount"), tsql::ProcedureAccess::Reads,
                                              monthSaleCount);

} // namespace

} // namespace appterminal
