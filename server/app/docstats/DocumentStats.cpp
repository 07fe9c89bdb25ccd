// The statistics of the shop supply, wholesale and purchase documents: the kinds PeiHuo*, WholeSaleList*,
// WholeSaleOrder*, WholeSaleNotice*, StockList*, StockAPPList* and StockNoticeList* of
// st_GetQueryDataFromServer sum the lines of a flow's line view by document, product or product class,
// split by colour and size. The kind gives the grouping, the view's family the header columns of a
// detail row. Each kind is answered over its family's views only (names trimmed); the condition is
// T-SQL over the view's columns, without its leading "and".

#include <optional>
#include <string_view>
#include <vector>

#include <sqlite3.h>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appstock/QueryKinds.h"
#include "kv/data/RecordSet.h"
#include "kv/tsql/Session.h"

namespace appdocstats {

namespace {

using appbase::procedureArg;
using appbase::Statement;

// The header is chosen per view and not per family, because the PeiHuo family covers delivery,
// request and notice views whose detail rows carry different columns.
enum class Header { Delivery, Request, Notice, Receipt, PurchaseOrder, PurchaseNotice };

// The header columns of a detail row between DJRQ and DM1.
QStringList headerColumns(Header header)
{
    // The order of the names is the order of the answer's columns. The tests compare the sequence
    // after DJRQ position by position, so moving a name changes what a client reading by position
    // gets.
    switch (header) {
    case Header::Delivery:
        return {QStringLiteral("SendTime"), QStringLiteral("Sender"),  QStringLiteral("AccTime"),
                QStringLiteral("Accepter"), QStringLiteral("OrderID"), QStringLiteral("NoticeID"),
                QStringLiteral("DJGL"),     QStringLiteral("ZDR"),     QStringLiteral("ZDRQ")};
    case Header::Request:
        return {QStringLiteral("CheckTime"), QStringLiteral("Checker"), QStringLiteral("DJGL"), QStringLiteral("ZDR"),
                QStringLiteral("ZDRQ")};
    case Header::Notice:
        return {QStringLiteral("CheckTime"), QStringLiteral("Checker"), QStringLiteral("OrderID"),
                QStringLiteral("DJGL"),      QStringLiteral("ZDR"),     QStringLiteral("ZDRQ")};
    case Header::Receipt:
        return {QStringLiteral("AccTime"), QStringLiteral("Accepter"), QStringLiteral("YJWG"),
                QStringLiteral("OrderID"), QStringLiteral("NoticeID"), QStringLiteral("DJGL"),
                QStringLiteral("ZDR"),     QStringLiteral("ZDRQ")};
    case Header::PurchaseOrder:
        return {QStringLiteral("CheckTime"), QStringLiteral("Checker"), QStringLiteral("YJWG"),
                QStringLiteral("DJGL"),      QStringLiteral("ZDR"),     QStringLiteral("ZDRQ")};
    case Header::PurchaseNotice:
        return {QStringLiteral("CheckTime"), QStringLiteral("Checker"), QStringLiteral("YJWG"),
                QStringLiteral("OrderID"),   QStringLiteral("DJGL"),    QStringLiteral("ZDR"),
                QStringLiteral("ZDRQ")};
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return {};
}

struct View {
    const char* name;
    Header header;
};

// The kinds' families: the prefix, whether levels 6 and 7 name colour and size Spsx1 and spsx2, and
// the views each family is answered over.
struct Family {
    // The prefix is joined with a Kind's suffix to give the name clients send: "PeiHuo" and
    // "SumG1" make PeiHuoSumG1.
    const char* prefix;
    bool namedSplit;
    std::vector<View> views;
};

const std::vector<Family>& families()
{
    // A function-local static is ready whenever a static initializer first asks for it. The
    // registered handlers keep references to its elements, so the list must stay unchanged once it
    // is built.
    static const std::vector<Family> list = {
        {"PeiHuo",
         false,
         {{"vw_peihuo", Header::Delivery},
          {"vw_PeihuoStoList", Header::Delivery},
          {"vw_PeihuoRetList", Header::Delivery},
          {"vw_PeiHuoOrder", Header::Request},
          {"vw_PeihuoAPPList", Header::Request},
          {"vw_PeihuoRetAppList", Header::Request},
          {"vw_PeiHuoNotice", Header::Notice},
          {"vw_PeihuoStoNotList", Header::Notice},
          {"vw_PeihuoRetNotList", Header::Notice}}},
        {"WholeSaleList",
         true,
         {{"vw_WholeSalePeihuo", Header::Delivery},
          {"vw_WholeSalePeihuoList", Header::Delivery},
          {"vw_WholeSalePeihuoRetList", Header::Delivery}}},
        {"WholeSaleOrder",
         true,
         {{"vw_WholeSaleOrder", Header::Request},
          {"vw_WholeSalePeihuoAppList", Header::Request},
          {"vw_WholeSalePeihuoRetAppList", Header::Request}}},
        {"WholeSaleNotice",
         true,
         {{"vw_WholeSaleNotice", Header::Notice},
          {"vw_WholeSalePeihuoNotList", Header::Notice},
          {"vw_WholeSalePeihuoRetNotList", Header::Notice}}},
        {"StockList",
         false,
         {{"vw_purchase", Header::Receipt},
          {"vw_PurchaseStoList", Header::Receipt},
          {"vw_PurchaseRetList", Header::Receipt}}},
        {"StockAPPList",
         false,
         {{"vw_PurchaseAppList", Header::PurchaseOrder},
          {"vw_PurchaseOrder", Header::PurchaseOrder},
          {"vw_PurchaseRetAppList", Header::PurchaseOrder}}},
        {"StockNoticeList",
         false,
         {{"vw_PurchaseNotice", Header::PurchaseNotice},
          {"vw_PurchaseStoNotList", Header::PurchaseNotice},
          {"vw_PurchaseRetNotList", Header::PurchaseNotice}}},
    };
    return list;
}

struct Kind {
    // The suffix decides the shape of a row. For 'C' the colour and size flags are not read, since
    // a class row has no product columns to split.
    const char* suffix;
    char shape; // 'D' detail, 'S' summary, 'C' class
    bool colour;
    bool size;
};

// The handlers hold references into this array as well; it has static storage, so they stay valid
// while the program serves calls.
const Kind kKinds[] = {{"All", 'D', true, true},    {"G1", 'D', true, false},       {"G2", 'D', false, true},
                       {"Null", 'D', false, false}, {"SumAll", 'S', true, true},    {"SumG1", 'S', true, false},
                       {"SumG2", 'S', false, true}, {"SumNull", 'S', false, false}, {"FLNull", 'C', false, false}};

// The rows of the view the condition lets through, as a sub-select of the database's SQL.
QString filteredRows(const QString& view, const QString& condition)
{
    // The constant condition lets the caller's text be appended with "and" whether or not there is
    // one. For vw_purchase and " and SL>0 " the text becomes SELECT * FROM vw_purchase WHERE 1=1
    // and (SL>0); an empty condition leaves the view unfiltered.
    QString text = QStringLiteral("SELECT * FROM ") + view + QStringLiteral(" WHERE 1=1");
    QString c = condition.trimmed();
    if (c.startsWith(QLatin1String("and "), Qt::CaseInsensitive))
        c = c.mid(4);
    if (!c.isEmpty())
        text += QStringLiteral(" and (") + c + QLatin1Char(')');
    // The bytes need a named variable, because the string_view handed to translate only points
    // into them.
    const QByteArray utf8 = text.toUtf8();
    QString sql = tsql::translate(std::string_view(utf8.constData(), size_t(utf8.size()))).trimmed();
    // A semicolon left at the end would close the statement inside the parentheses of the
    // sub-select, so trailing ones are cut off.
    while (sql.endsWith(QLatin1Char(';')))
        sql.chop(1);
    // The alias v is relied on by the column expressions in documentStat, which are written as
    // v.NAME.
    return QLatin1Char('(') + sql + QStringLiteral(") v");
}

struct Column {
    // An expression of the select list with the name it is answered under. The number flag later
    // picks the Float or String type hint.
    QString expression;
    QString name;
    bool number = false;
};

void documentStat(tsql::ProcedureCall& call, const Family& family, const Kind& kind)
{
    // The forms pad view names with blanks, and the comparison ignores case. The SQL is then built
    // from the table's own spelling of the name, not from the text that was sent.
    const QString sent = procedureArg(call, 0).trimmed();
    const View* view = nullptr;
    for (const View& v : family.views)
        if (sent.compare(QLatin1String(v.name), Qt::CaseInsensitive) == 0)
            view = &v;
    if (!view) // registered by view: not reached
        return;
    const QString from = filteredRows(QLatin1String(view->name), procedureArg(call, 1));
    std::vector<Column> columns;
    QStringList group;
    // Adds a column to the select list and to the grouping at once. The same list serves as ORDER
    // BY, so the order of these calls decides both the column order and the sort order of the
    // rows.
    const auto byColumn = [&](const QString& name) {
        columns.push_back({QStringLiteral("v.") + name, name});
        group << QStringLiteral("v.") + name;
    };
    // Shows a column that is not a group key. MAX reduces it to one value per group, which is the
    // value itself where it goes with the key, as a header column does with DJBH.
    const auto shown = [&](const QString& name, const QString& as = QString()) {
        columns.push_back({QStringLiteral("MAX(v.") + name + QLatin1Char(')'), as.isEmpty() ? name : as});
    };
    if (kind.shape == 'C') {
        byColumn(QStringLiteral("SPLB"));
        shown(QStringLiteral("LBMC"));
    } else {
        if (kind.shape == 'D') {
            // Grouping by DJBH first gives a detail kind one row per document and product, split
            // further by colour or size where the kind asks for it. The summary kinds leave it out
            // and so add up across documents.
            byColumn(QStringLiteral("DJBH"));
            shown(QStringLiteral("DJRQ"));
            for (const QString& name : headerColumns(view->header))
                shown(name);
            for (const char* name : {"DM1", "DM1MC", "DM2", "DM2MC"})
                shown(QLatin1String(name));
        }
        byColumn(QStringLiteral("ProductID"));
        shown(QStringLiteral("ProductName"));
        // True just for the SumG1 and SumG2 kinds of a family with namedSplit. SumAll has both
        // flags set and SumNull neither, so colour equals size there and the names SX1MC and SX2MC
        // stay.
        const bool named = family.namedSplit && kind.shape == 'S' && kind.colour != kind.size;
        if (kind.colour) {
            byColumn(QStringLiteral("SpProperty1"));
            shown(QStringLiteral("SX1MC"), named ? QStringLiteral("Spsx1") : QString());
        }
        if (kind.size) {
            byColumn(QStringLiteral("SpProperty2"));
            shown(QStringLiteral("SX2MC"), named ? QStringLiteral("spsx2") : QString());
        }
    }
    // COALESCE counts a null as 0, so a group whose values are all null answers 0 and not null.
    for (const char* name : {"SL", "SL1", "SL2", "SL3"})
        columns.push_back(
            {QStringLiteral("round(SUM(COALESCE(v.%1, 0)), 2)").arg(QLatin1String(name)), QLatin1String(name), true});
    // A price cannot be summed over lines, so each is worked out from a summed amount and a summed
    // quantity. The tests expect 6 pieces for 1,794 and 4 for 400 to give DJ 2,194 / 10 = 219.40.
    for (const auto& [name, amount, quantity] : appbase::summedPrices())
        columns.push_back({appbase::summedPrice(amount, quantity, QStringLiteral("v.") + name), name, true});
    for (const char* name : {"JE", "BZJE"})
        columns.push_back(
            {QStringLiteral("round(SUM(COALESCE(v.%1, 0)), 2)").arg(QLatin1String(name)), QLatin1String(name), true});
    if (kind.shape == 'D')
        shown(QStringLiteral("Expr5"));

    // The two lists grow together, so hints[i] belongs to column i of the answer. The columns are
    // expressions, for which SQLite reports no declared type, so the type is passed along
    // explicitly.
    QStringList select;
    std::vector<std::optional<kv::FieldType>> hints;
    for (const Column& c : columns) {
        select << c.expression + QStringLiteral(" AS ") + c.name;
        hints.emplace_back(c.number ? kv::FieldType::Float : kv::FieldType::String);
    }
    const QString groups = group.join(QStringLiteral(", "));
    // The three texts are filled in by one arg call, which replaces in a single pass. Chained
    // calls would also replace a %1 or %2 inside the caller's condition, such as LIKE '%1%'. The
    // grouping is not empty, because each shape calls byColumn at least once.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 GROUP BY %3 ORDER BY %3")
                            .arg(select.join(QStringLiteral(", ")), from, groups);
    Statement st(call.session.db(), sql.toUtf8().toStdString());
    // Without a sink there is nobody to take the rows, and the statement is prepared but not
    // stepped here.
    if (call.sink)
        call.sink->statementRows(st.get(), hints);
}

// Each family's nine kinds over its views join the kind list of st_GetQueryDataFromServer.
struct Registrars {
    // Holds the registrars for as long as the constant below lives, which is until the program
    // ends.
    std::vector<appstock::QueryKindRegistrar> kinds;
    Registrars()
    {
        for (const Family& family : families()) {
            QStringList views;
            for (const View& v : family.views)
                views << QLatin1String(v.name);
            // The view list limits a kind name to its family's views, so the same name can be
            // registered over other views elsewhere. The captured references point to the static
            // family list and kind array, not to locals of this constructor.
            for (const Kind& k : kKinds)
                kinds.emplace_back(QLatin1String(family.prefix) + QLatin1String(k.suffix), views,
                                   [&family, &k](tsql::ProcedureCall& call) { documentStat(call, family, k); });
        }
    }
};

const Registrars registrars;

} // namespace

} // namespace appdocstats
