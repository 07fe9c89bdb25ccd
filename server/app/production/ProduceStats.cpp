// The production statistics and analyses: Stm_GetQueryDataFromServer view, condition, kind, '', ''
// sums the lines of a production view by document, product, colour and size (Delta_InNotice*,
// Sum_InNotice*), spreads the sizes into WZ1..WZ25 by their position (the ...Exp kinds) or answers
// every line with the product's names and the calendar (ProduceDataAnalyse); st_GetQueryDataFromServer's
// kind StockNoticeListFLNull sums by product class. The views arrive padded and are trimmed; a view or
// a kind not listed here is refused. The condition is T-SQL over the view's columns.

#include <optional>
#include <vector>

#include <sqlite3.h>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appstock/QueryKinds.h"
#include "kv/data/RecordSet.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace appproduction {

namespace {

using appbase::procedureArg;
using appbase::Statement;

// The views by name: the notice views answer the notice window's columns, the others the receipt's.
struct View {
    const char* name;
    bool notices;
};

// Names are compared whole and without regard to case, and the matched entry's own spelling goes
// into the SQL, never the text the caller sent. The flag only picks which header and trailer
// columns a statistic shows; it filters no rows.
const View kViews[] = {
    {"VWP_ProduceNotice", true},        {"VWP_ProduceStorNotList", true},    {"VWP_ProduceRetNotList", true},
    {"VWP_ProduceNoticeListExp", true}, {"VWP_ProduceStorNotListExp", true}, {"VWP_ProduceRetNotListExp", true},
    {"VWP_ProduceInOutStor", false},    {"VWP_ProduceInStorage", false},     {"VWP_ProduceRetList", false},
    {"VWP_ProduceInOutStorExp", false}, {"VWP_ProduceInStorageExp", false},  {"VWP_ProduceRetListExp", false},
};

// The kinds of lines of a view: the document views read the statistics' lines of their own kind.
QString linesOf(const QString& view)
{
    // Only these four views are read through VWP_ProduceStatLines: VWP_ProduceRetList, for
    // example, becomes (SELECT * FROM VWP_ProduceStatLines WHERE Kind = 'PO'). The whole name must
    // match, so VWP_ProduceRetListExp is not caught by VWP_ProduceRetList and is read under its
    // own name.
    static const char* const kinds[][2] = {{"VWP_ProduceStorNotList", "PM"},
                                           {"VWP_ProduceRetNotList", "PB"},
                                           {"VWP_ProduceInStorage", "PE"},
                                           {"VWP_ProduceRetList", "PO"}};
    for (const auto& k : kinds)
        if (view.compare(QLatin1String(k[0]), Qt::CaseInsensitive) == 0)
            return QStringLiteral("(SELECT * FROM VWP_ProduceStatLines WHERE Kind = '%1')").arg(QLatin1String(k[1]));
    return view;
}

// The reference points into the static kViews, so it stays valid for the whole program. An unknown
// name throws before any SQL is built; the message carries the text as sent, padding included.
const View& findView(const QString& procedure, const QString& sent)
{
    const QString name = sent.trimmed();
    for (const View& v : kViews)
        if (name.compare(QLatin1String(v.name), Qt::CaseInsensitive) == 0)
            return v;
    throw kv::Exception(QStringLiteral("%1: no view %2").arg(procedure, sent));
}

// One output column: the SQL expression, the alias it is answered under, and whether its type hint
// is Float (number) or String.
struct Column {
    QString expression;
    QString name;
    bool number = false;
};

// Collects columns and group keys, then runs them as one grouped query. The order of the calls is
// the order of the columns answered, and the order of the by() calls is also the sort order. At
// least one by() must come before answer(), or GROUP BY has nothing to group on. Expressions
// address the rows as v, so the FROM text has to supply that alias.
class Select {
public:
    void by(const QString& name)
    {
        m_columns.push_back({QStringLiteral("v.") + name, name});
        m_group << QStringLiteral("v.") + name;
    }
    // MAX lets a column appear without being a group key. It suits fields that are the same on all
    // lines of a group, such as a product's name beside its ProductID; where the lines differ, the
    // greatest value is shown.
    void shown(const QString& name, const QString& as = QString())
    {
        m_columns.push_back({QStringLiteral("MAX(v.") + name + QLatin1Char(')'), as.isEmpty() ? name : as});
    }
    // COALESCE makes a group whose values are all NULL answer 0 instead of NULL. The WZ columns of
    // sizeStat depend on this, since their CASE has no ELSE.
    void sum(const QString& expression, const QString& as)
    {
        m_columns.push_back({QStringLiteral("round(SUM(COALESCE(%1, 0)), 2)").arg(expression), as, true});
    }
    // BZJ, DJ or ZK of the summed lines
    void price(const QString& name, const QString& as = QString())
    {
        // The amount and quantity that belong to the price come from summedPrices(). The name is
        // matched with case, and a name not in that list adds no column.
        for (const auto& p : appbase::summedPrices())
            if (p.name == name)
                m_columns.push_back({appbase::summedPrice(p.amount, p.quantity, QStringLiteral("v.") + name),
                                     as.isEmpty() ? name : as, true});
    }
    void answer(tsql::ProcedureCall& call, const QString& from) const
    {
        QStringList select;
        std::vector<std::optional<kv::FieldType>> hints;
        for (const Column& c : m_columns) {
            select << c.expression + QStringLiteral(" AS ") + c.name;
            // One hint is added per column in the same pass, so hints and columns stay aligned by
            // position.
            hints.emplace_back(c.number ? kv::FieldType::Float : kv::FieldType::String);
        }
        const QString groups = m_group.join(QStringLiteral(", "));
        // All three texts go in through a single arg call, which does not look at inserted text
        // again. With chained calls, a condition such as LIKE '%1%' inside from would have its %1
        // replaced by the next argument.
        const QString sql = QStringLiteral("SELECT %1 FROM %2 GROUP BY %3 ORDER BY %3")
                                .arg(select.join(QStringLiteral(", ")), from, groups);
        Statement st(call.session.db(), sql.toUtf8().toStdString());
        if (call.sink)
            call.sink->statementRows(st.get(), hints);
    }

private:
    std::vector<Column> m_columns;
    QStringList m_group;
};

// The header columns of a detail row between DJRQ and DM1, by window.
QStringList headerColumns(bool notices)
{
    // Both lists have seven names and differ only in the first, second and fourth, so later
    // columns keep their position whichever window asks.
    if (notices)
        return {QStringLiteral("CheckTime"), QStringLiteral("Checker"), QStringLiteral("YJWG"),
                QStringLiteral("OrderID"),   QStringLiteral("DJGL"),    QStringLiteral("ZDR"),
                QStringLiteral("ZDRQ")};
    return {QStringLiteral("AccTime"), QStringLiteral("Accepter"), QStringLiteral("YJWG"), QStringLiteral("NoticeID"),
            QStringLiteral("DJGL"),    QStringLiteral("ZDR"),      QStringLiteral("ZDRQ")};
}

// Quantities and amounts add up over lines, but unit prices and ZK do not, so those go through
// price() instead of sum().
void figures(Select& s)
{
    s.sum(QStringLiteral("v.SL"), QStringLiteral("SL"));
    s.price(QStringLiteral("BZJ"));
    s.sum(QStringLiteral("v.BZJE"), QStringLiteral("BZJE"));
    s.price(QStringLiteral("DJ"));
    s.price(QStringLiteral("ZK"));
    s.sum(QStringLiteral("v.JE"), QStringLiteral("JE"));
}

// Delta_InNotice* and Sum_InNotice*: by document (detail) or product, split by colour and size.
void levelStat(tsql::ProcedureCall& call, const View& view, bool detail, bool colour, bool size)
{
    // Each level switched off merges its lines. With Delta_InNoticeGG2, 3 pieces in one colour and
    // 4 in another of the same document, product and size give one row with SL 7, and no colour
    // column is answered.
    Select s;
    if (detail) {
        s.by(QStringLiteral("DJBH"));
        s.shown(QStringLiteral("DJRQ"));
        for (const QString& name : headerColumns(view.notices))
            s.shown(name);
        for (const char* name : {"DM1", "DM1MC", "DM2", "DM2MC"})
            s.shown(QLatin1String(name));
    }
    s.by(QStringLiteral("ProductID"));
    s.shown(QStringLiteral("ProductName"));
    // Code and name are added together or not at all: without the key, MAX would show one colour's
    // name for a row that sums several.
    if (colour) {
        s.by(QStringLiteral("SpProperty1"));
        s.shown(QStringLiteral("SX1MC"));
    }
    if (size) {
        s.by(QStringLiteral("SpProperty2"));
        s.shown(QStringLiteral("SX2MC"));
    }
    figures(s);
    // The condition narrows the lines before they are grouped, so it cannot test the sums.
    s.answer(call, appbase::filteredRows(linesOf(QLatin1String(view.name)), procedureArg(call, 1)));
}

// The ...Exp kinds: the fixed fields of the shape, WZ1..WZ25, the five figures and the detail's trailer.
void sizeStat(tsql::ProcedureCall& call, const View& view, bool detail, bool colour)
{
    Select s;
    if (detail) {
        // DJRQ stands before DJBH in the answer, but the rows still sort by DJBH first because
        // shown() adds no key.
        s.shown(QStringLiteral("DJRQ"));
        s.by(QStringLiteral("DJBH"));
        for (const char* name : {"DM1", "DM1MC", "DM2", "DM2MC"})
            s.shown(QLatin1String(name));
        // Only one pair of time and person stands here; the other pair follows in the trailer.
        // Notices start with CheckTime and Checker and end with AccTime and Accepter, and the
        // other views do the reverse.
        const QStringList header =
            view.notices
                ? QStringList{QStringLiteral("CheckTime"), QStringLiteral("Checker"), QStringLiteral("OrderID")}
                : QStringList{QStringLiteral("AccTime"), QStringLiteral("Accepter"), QStringLiteral("NoticeID")};
        for (const QString& name : header)
            s.shown(name);
        s.shown(QStringLiteral("DJGL"));
    }
    // The class columns stand before the product here and after it in the block below. The two
    // conditions are opposites, so exactly one block runs.
    if (detail || colour) {
        s.shown(QStringLiteral("SPLB"));
        s.shown(QStringLiteral("LBMC"));
    }
    s.by(QStringLiteral("ProductID"));
    s.shown(QStringLiteral("Spmc"));
    if (!detail && !colour) {
        s.shown(QStringLiteral("SPLB"));
        s.shown(QStringLiteral("LBMC"));
    }
    if (colour) {
        s.by(QStringLiteral("SpProperty1"));
        s.shown(QStringLiteral("SX1MC"));
    }
    // Lines at position 2 with 3 and 5 pieces give WZ2 = 8, and a position without lines gives 0.
    // A line whose GGWZ2 is NULL or outside 1 to 25 falls into no WZ column but still counts in
    // SUMSL.
    for (int h = 1; h <= 25; ++h)
        s.sum(QStringLiteral("CASE WHEN v.GGWZ2 = %1 THEN v.SL END").arg(h), QStringLiteral("WZ%1").arg(h));
    s.sum(QStringLiteral("v.SL"), QStringLiteral("SUMSL"));
    // The aliases become the field names of the answer as written, so bzj and dj differ in case
    // from the other statistics on purpose of position here: detail answers bzj, the sums BZJ, and
    // both dj.
    s.price(QStringLiteral("BZJ"), detail ? QStringLiteral("bzj") : QStringLiteral("BZJ"));
    s.sum(QStringLiteral("v.BZJE"), QStringLiteral("BZJE"));
    s.price(QStringLiteral("DJ"), QStringLiteral("dj"));
    s.sum(QStringLiteral("v.JE"), QStringLiteral("JE"));
    if (detail) {
        for (const char* name : {"ZDRQ", "ZDR", "Expr5"})
            s.shown(QLatin1String(name));
        const QStringList trailer = view.notices ? QStringList{QStringLiteral("AccTime"), QStringLiteral("Accepter")}
                                                 : QStringList{QStringLiteral("CheckTime"), QStringLiteral("Checker")};
        for (const QString& name : trailer)
            s.shown(name);
    }
    s.answer(call, appbase::filteredRows(linesOf(QLatin1String(view.name)), procedureArg(call, 1)));
}

// ProduceDataAnalyse: every line with its header, names and calendar.
void analyse(tsql::ProcedureCall& call, const View& view)
{
    // Nothing is grouped here, so prices and amounts come straight from the view's lines, without
    // the rounding that Select applies.
    const QString from = appbase::filteredRows(linesOf(QLatin1String(view.name)), procedureArg(call, 1));
    // DJGL stands before OrderID for notices but after NoticeID for the others, so
    // headerColumns(), which puts it last of the two in both cases, cannot be reused.
    QStringList header = view.notices ? QStringList{QStringLiteral("CheckTime"), QStringLiteral("Checker"),
                                                    QStringLiteral("DJGL"), QStringLiteral("OrderID")}
                                      : QStringList{QStringLiteral("AccTime"), QStringLiteral("Accepter"),
                                                    QStringLiteral("NoticeID"), QStringLiteral("DJGL")};
    QStringList columns = {QStringLiteral("v.DJBH"), QStringLiteral("v.DJRQ")};
    for (const QString& h : header)
        columns << QStringLiteral("v.") + h;
    // strftime answers text, and the casts turn '05' into 5. %W counts from 00 with weeks starting
    // on Monday, so + 1 makes the first days of a year week 1: if 1 January is a Sunday, it is
    // week 1 and the next day week 2. If 1 January is a Monday, %W is already 01 and the year
    // starts with week 2.
    columns << QStringLiteral(
        "v.ZDR, v.ZDRQ, v.DM1, v.DM1MC AS dm1mc, v.DM2, v.DM2MC AS dm2mc, v.ProductID, v.ProductName AS productname, "
        "v.SpProperty1, v.SX1MC AS sx1mc, v.SpProperty2, v.SX2MC AS sx2mc, v.SL, v.BZJ, v.BZJE, v.DJ, v.JE, v.dldm, "
        "v.dlmc, v.SX8DM, v.JGMC, v.SX7DM, v.SX7MC, v.SX6DM, v.SX6MC, v.SX5MC, v.SX5DM, v.nfdm, v.nfmc, v.jjdm, "
        "v.jjmc, v.ppdm, v.ppmc, CAST(strftime('%Y', v.DJRQ) AS INTEGER) AS Year, "
        "CAST(strftime('%m', v.DJRQ) AS INTEGER) AS Month, CAST(strftime('%W', v.DJRQ) AS INTEGER) + 1 AS Week");
    // Only DJBH is sorted on, so the order of the lines within a document is not fixed. arg
    // replaces only % followed by a digit, which leaves %Y, %m and %W intact.
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2 ORDER BY v.DJBH").arg(columns.join(QStringLiteral(", ")), from);
    Statement st(call.session.db(), sql.toUtf8().toStdString());
    std::vector<std::optional<kv::FieldType>> hints;
    // The hints are derived from the prepared statement's own column names, before any row is
    // read, so they follow the select list when it changes. Upper-casing lets the alias Year match
    // YEAR; a new numeric column has to be named here or it is hinted as String.
    for (int i = 0; i < sqlite3_column_count(st.get()); ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(st.get(), i)).toUpper();
        if (QStringList{QStringLiteral("SL"), QStringLiteral("BZJ"), QStringLiteral("BZJE"), QStringLiteral("DJ"),
                        QStringLiteral("JE")}
                .contains(name))
            hints.emplace_back(kv::FieldType::Float);
        else if (name == u"YEAR" || name == u"MONTH" || name == u"WEEK")
            hints.emplace_back(kv::FieldType::Int32);
        else
            hints.emplace_back(kv::FieldType::String);
    }
    if (call.sink)
        call.sink->statementRows(st.get(), hints);
}

// exec Stm_GetQueryDataFromServer view, condition, kind, '', ''.
void queryData(tsql::ProcedureCall& call)
{
    const QString procedure = QStringLiteral("Stm_GetQueryDataFromServer");
    // The view is checked before the kind, so a call with both wrong reports the view.
    const View& view = findView(procedure, procedureArg(call, 0));
    const QString kind = procedureArg(call, 2).trimmed();
    const auto is = [&kind](const char* name) { return kind.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    struct Level {
        const char* kind;
        bool detail, colour, size;
    };
    // The flags are detail, colour, size in that order. View and kind are looked up independently,
    // and the view's own flag then decides the header columns of the Delta kinds.
    static const Level levels[] = {
        {"Delta_InNoticeAll", true, true, true},    {"Delta_InNoticeGG1", true, true, false},
        {"Delta_InNoticeGG2", true, false, true},   {"Delta_InNoticeNull", true, false, false},
        {"Sum_InNoticeAll", false, true, true},     {"Sum_InNoticeAllGG1", false, true, false},
        {"Sum_InNoticeAllGG2", false, false, true}, {"Sum_InNoticeAllNull", false, false, false}};
    for (const Level& l : levels)
        if (is(l.kind)) {
            levelStat(call, view, l.detail, l.colour, l.size);
            return;
        }
    // The size flag is false throughout and is not passed on, because sizeStat spreads sizes over
    // columns instead of grouping by them.
    static const Level sizes[] = {{"Delta_InNoticeExpGG1", true, true, false},
                                  {"Delta_InNoticeExpNull", true, false, false},
                                  {"Sum_InNoticeExpGG1", false, true, false},
                                  {"Sum_InNoticeExpNull", false, false, false}};
    for (const Level& l : sizes)
        if (is(l.kind)) {
            sizeStat(call, view, l.detail, l.colour);
            return;
        }
    if (is("ProduceDataAnalyse")) {
        analyse(call, view);
        return;
    }
    // An empty kind matches none of the names above and ends here as well.
    throw kv::Exception(QStringLiteral("%1: no kind %2").arg(procedure, kind));
}

// exec st_GetQueryDataFromServer view, condition, 'StockNoticeListFLNull': the class sums.
void classStat(tsql::ProcedureCall& call)
{
    // The kind is not checked again, since this function is registered for that one kind only. The
    // views are the same list that queryData accepts.
    const View& view = findView(QStringLiteral("st_GetQueryDataFromServer"), procedureArg(call, 0));
    Select s;
    s.by(QStringLiteral("SPLB"));
    s.shown(QStringLiteral("LBMC"));
    figures(s);
    s.answer(call, appbase::filteredRows(linesOf(QLatin1String(view.name)), procedureArg(call, 1)));
}

// Registration happens in the constructors of these namespace-scope objects, so nothing in this
// code calls queryData or classStat directly.
const tsql::ProcedureRegistrar queryRegistrar(QStringLiteral("Stm_GetQueryDataFromServer"),
                                              tsql::ProcedureAccess::Reads, queryData);
// Unlike the line above, this adds a single kind and not a whole procedure.
const appstock::QueryKindRegistrar classRegistrar(QStringLiteral("StockNoticeListFLNull"), classStat);

} // namespace

} // namespace appproduction
