// UpdateOrderNoticeAmount: the noticed quantities and the executed flag of a source document from the
// documents made from it, by the table names and conditions the client sends.

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <sqlite3.h>

#include <QScopeGuard>

#include "kv/appbase/SqlHelpers.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/data/TextCompare.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

#include "SourceAmounts_p.h"

// The supply differences' recount, in the settlement area.
namespace appsettlement {
void recountDifference(sqlite3* db, const QString& lines, const QString& header, const QString& text);
} // namespace appsettlement

namespace appchannel {

namespace {

using appbase::quoteName;
using appbase::sqlLiteral;

// "lines/header" as two names of the schema.
std::pair<QString, QString> tablePair(sqlite3* db, const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() == 2) {
        const QString lines = appbase::tableName(db, parts.at(0).trimmed());
        const QString header = appbase::tableName(db, parts.at(1).trimmed());
        if (!lines.isEmpty() && !header.isEmpty())
            return {lines, header};
    }
    throw kv::Exception(QStringLiteral("UpdateOrderNoticeAmount: no line and header tables %1").arg(text));
}

// A client's SELECT translated for the database, without its closing semicolon.
QString translatedQuery(const QString& tsqlText)
{
    const QByteArray text = tsqlText.toUtf8();
    QString sql = tsql::translate(std::string_view(text.constData(), size_t(text.size()))).trimmed();
    while (sql.endsWith(QLatin1Char(';')))
        sql.chop(1);
    return sql;
}

// The DJBH of a header table's rows that the client's T-SQL condition lets through, as a list of quoted
// numbers ("NULL" for none), a NULL state flag read as "0": a condition such as "Stop<>1" then counts a
// NULL state as not set. The rows with a NULL flag are read again from a copy of them with the flag set,
// which stands in for the table while the condition runs.
QString matchingDocuments(sqlite3* db, const QString& header, const QString& condition)
{
    const QString sql = translatedQuery(QStringLiteral("SELECT DJBH FROM %1 WHERE %2").arg(header, condition));
    QStringList numbers;
    const auto read = [&] {
        appbase::Statement st(db, sql.toUtf8().toStdString());
        while (st.step())
            if (!numbers.contains(sqlLiteral(st.textColumn(0))))
                numbers << sqlLiteral(st.textColumn(0));
    };
    read();
    static const QStringList flags = {QStringLiteral("Stop"),  QStringLiteral("Checked"),   QStringLiteral("Executed"),
                                      QStringLiteral("Send"),  QStringLiteral("Acception"), QStringLiteral("NoticeEnd"),
                                      QStringLiteral("Notice")};
    QStringList unset;
    for (const appbase::SchemaColumn& c : appbase::tableColumns(db, header))
        if (flags.contains(c.name, Qt::CaseInsensitive))
            unset << quoteName(c.name);
    if (!unset.isEmpty()) {
        const QString copy = QStringLiteral("temp.") + quoteName(header);
        const auto run = [db](const QString& text) { appbase::executeSql(db, text.toUtf8().toStdString()); };
        run(QStringLiteral("DROP TABLE IF EXISTS %1").arg(copy));
        const auto dropped = qScopeGuard([&] { run(QStringLiteral("DROP TABLE IF EXISTS %1").arg(copy)); });
        run(QStringLiteral("CREATE TABLE %1 AS SELECT * FROM main.%2 WHERE %3")
                .arg(copy, quoteName(header), unset.join(QStringLiteral(" IS NULL OR ")) + QStringLiteral(" IS NULL")));
        appbase::Statement any(db, QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(copy).toUtf8().toStdString());
        if (any.step()) {
            for (const QString& flag : unset)
                run(QStringLiteral("UPDATE %1 SET %2 = '0' WHERE %2 IS NULL").arg(copy, flag));
            read();
        }
    }
    return numbers.isEmpty() ? QStringLiteral("NULL") : numbers.join(QLatin1Char(','));
}

// UpdateOrderNoticeAmount(view, successor "lines/header", source "lines/header", condition over the
// successor headers, operator, condition over the source lines, unused, mode). Mode "1": a notice
// chain (requests from their notices).
kv::RemoteValue updateDeliverySources(appsrv::MethodCall& call);

// The documents whose Notice flag modes "4" and "5" keep: a source kind, the kind made from it and the
// successor's column naming the source.
struct NoticedKind {
    const char* source;
    const char* successor;
    const char* link;
};
constexpr NoticedKind kNoticedKinds[] = {
    {"PeihuoAPPList", "PeihuoStoNotList", "OrderID"},
    {"PeihuoStoNotList", "PeihuoStoList", "NoticeID"},
    {"PeihuoRetAppList", "PeihuoRetNotList", "OrderID"},
    {"PeihuoRetNotList", "PeihuoRetList", "NoticeID"},
};

// Mode "4": Notice "1" on the source rows of the condition (the fourth text) of the table (the first);
// mode "5": Notice cleared on those rows of them that no live successor names any more.
kv::RemoteValue updateNoticeFlag(appsrv::MethodCall& call, bool set)
{
    const QString table = appbase::tableName(call.db, call.text(0).trimmed());
    const NoticedKind* kind = nullptr;
    for (const NoticedKind& k : kNoticedKinds) {
        if (table.compare(QLatin1String(k.source), Qt::CaseInsensitive) == 0)
            kind = &k;
    }
    if (table.isEmpty() || !kind)
        throw kv::Exception(QStringLiteral("UpdateOrderNoticeAmount: no noticed table %1").arg(call.text(0)));
    const QString rows = translatedQuery(QStringLiteral("SELECT DJBH FROM %1 WHERE %2").arg(table, call.text(3)));
    QString sql = QStringLiteral("UPDATE %1 AS t SET Notice = '%2' WHERE t.DJBH IN (%3)")
                      .arg(quoteName(table), set ? QStringLiteral("1") : QStringLiteral("0"), rows);
    if (!set)
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 s WHERE s.%2 = t.DJBH AND IFNULL(s.Stop, '0') <> '1')")
                   .arg(QLatin1String(kind->successor), QLatin1String(kind->link));
    appbase::WriteTransaction transaction(call.db);
    appbase::executeSql(call.db, sql.toUtf8().toStdString());
    transaction.commit();
    return kv::RemoteValue::fromBool(true);
}

// The delivery kinds whose notice is executed, not ended, by covering every line: the successor's header.
constexpr const char* kCoverExecutesOnly[] = {"PurchaseStoList", "PurchaseRetList", "WholeSalePeihuoList",
                                              "WholeSalePeihuoRetList"};

// Mode "6" over kinds whose conditions name no state: the flag that makes a successor count (a
// wholesale bill sent, a wholesale return accepted).
struct CompletedFlag {
    const char* successor;
    const char* flag;
};
constexpr CompletedFlag kCompletedFlags[] = {
    {"WholeSalePeihuoList", "Send"},
    {"WholeSalePeihuoRetList", "Acception"},
};

QString completedCondition(const QString& successor)
{
    for (const CompletedFlag& f : kCompletedFlags) {
        if (successor.compare(QLatin1String(f.successor), Qt::CaseInsensitive) == 0)
            return QStringLiteral(" and %1='1'").arg(QLatin1String(f.flag));
    }
    return {};
}

// Mode "6": the completed quantities (view "vw_<successor header>", notice lines, source lines, the
// source's successors, the notice's successors, the source lines, the notice lines).
kv::RemoteValue updateCompletedAmounts(appsrv::MethodCall& call);

kv::RemoteValue updateOrderNoticeAmount(appsrv::MethodCall& call)
{
    if (call.text(7).trimmed() == QLatin1String("0"))
        return updateDeliverySources(call);
    if (call.text(7).trimmed() == QLatin1String("6"))
        return updateCompletedAmounts(call);
    if (call.text(7).trimmed() == QLatin1String("30") || call.text(7).trimmed() == QLatin1String("1030")) {
        appsettlement::recountDifference(call.db, call.text(0), call.text(1), call.text(6));
        return kv::RemoteValue::fromBool(true);
    }
    if (call.text(7).trimmed() == QLatin1String("4") || call.text(7).trimmed() == QLatin1String("5"))
        return updateNoticeFlag(call, call.text(7).trimmed() == QLatin1String("4"));
    if (call.text(7).trimmed() != QLatin1String("1"))
        throw kv::Exception(QStringLiteral("UpdateOrderNoticeAmount: no mode %1").arg(call.text(7)));
    const auto [successorLines, successorHeader] = tablePair(call.db, call.text(1));
    const auto [sourceLines, sourceHeader] = tablePair(call.db, call.text(2));
    SourceChain chain{successorLines, successorHeader, sourceLines, sourceHeader, {}, {}};
    chain.successors = matchingDocuments(call.db, successorHeader, call.text(3));
    chain.sources = translatedQuery(QStringLiteral("SELECT DJBH FROM %1 WHERE 1=1 %2").arg(sourceLines, call.text(5)));
    appbase::WriteTransaction transaction(call.db);
    recomputeSource(call.db, chain, call.text(4).trimmed());
    transaction.commit();
    return kv::RemoteValue::fromBool(true);
}

// The successor kind the view argument names: "vw_<header>" with an optional "/<finish>".
QString successorOfView(const QString& view)
{
    const qsizetype slash = view.lastIndexOf(QLatin1Char('/'));
    QString successor = (slash < 0 ? view : view.left(slash)).trimmed();
    if (successor.startsWith(QLatin1String("vw_"), Qt::CaseInsensitive))
        successor = successor.mid(3);
    return successor;
}

QString sourcesOf(const QString& lines, const QString& where)
{
    return translatedQuery(QStringLiteral("SELECT DJBH FROM %1 WHERE 1=1 %2").arg(lines, where));
}

kv::RemoteValue updateCompletedAmounts(appsrv::MethodCall& call)
{
    const QString successor = successorOfView(call.text(0));
    const auto [successorLines, successorHeader] = tablePair(call.db, successor + QStringLiteral("MX/") + successor);
    const auto lineTable = [&call](int slot) {
        const QString table = appbase::tableName(call.db, call.text(slot).trimmed());
        if (table.isEmpty())
            throw kv::Exception(QStringLiteral("UpdateOrderNoticeAmount: no line table %1").arg(call.text(slot)));
        return table;
    };
    const QString header = successorHeader; // a lambda takes no structured binding
    const QString completed = completedCondition(header);
    const auto successors = [&call, &header, &completed](const QString& where) {
        return matchingDocuments(call.db, header, where + completed);
    };
    const QString noticeLines = lineTable(1);
    const QString sourceLines = lineTable(2);
    const DeliverySource notice{noticeLines, QString(), successors(call.text(4)), sourcesOf(noticeLines, call.text(6))};
    const DeliverySource source{sourceLines, QString(), successors(call.text(3)), sourcesOf(sourceLines, call.text(5))};
    appbase::WriteTransaction transaction(call.db);
    for (const DeliverySource* s : {&notice, &source})
        sumIntoLines(call.db, QStringLiteral("SL2"), *s, successorLines);
    transaction.commit();
    return kv::RemoteValue::fromBool(true);
}

// Mode "0": a delivery chain (view "vw_<delivery header>/<finish>", notice "lines/header", request
// "lines/header", the request's deliveries, the notice's deliveries "/" operator, the request lines,
// the notice lines). "/1" finishes the notice whatever its lines.
kv::RemoteValue updateDeliverySources(appsrv::MethodCall& call)
{
    const QString view = call.text(0).trimmed();
    const qsizetype slash = view.lastIndexOf(QLatin1Char('/'));
    const QString successor = successorOfView(view);
    const auto [successorLines, successorHeader] = tablePair(call.db, successor + QStringLiteral("MX/") + successor);
    const auto [noticeLines, noticeHeader] = tablePair(call.db, call.text(1));
    const auto [requestLines, requestHeader] = tablePair(call.db, call.text(2));
    const QString noticeText = call.text(4);
    const qsizetype personAt = noticeText.lastIndexOf(QLatin1Char('/'));
    const QString person = personAt < 0 ? QString() : noticeText.mid(personAt + 1).trimmed();
    const QString deliveryHeader = successorHeader; // a lambda takes no structured binding
    const auto deliveries = [&call, &deliveryHeader](const QString& where) {
        return matchingDocuments(call.db, deliveryHeader, where);
    };
    const auto sources = [](const QString& lines, const QString& where) { return sourcesOf(lines, where); };
    DeliveryChain chain;
    chain.deliveryLines = successorLines;
    chain.notice = {noticeLines, noticeHeader, deliveries(personAt < 0 ? noticeText : noticeText.left(personAt)),
                    sources(noticeLines, call.text(6))};
    chain.request = {requestLines, requestHeader, deliveries(call.text(3)), sources(requestLines, call.text(5))};
    chain.finish = slash >= 0 && view.mid(slash + 1).trimmed() == QLatin1String("1");
    for (const char* kind : kCoverExecutesOnly)
        chain.coverExecutesOnly =
            chain.coverExecutesOnly || deliveryHeader.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0;
    appbase::WriteTransaction transaction(call.db);
    recomputeDeliverySources(call.db, chain, person);
    transaction.commit();
    return kv::RemoteValue::fromBool(true);
}

const appsrv::MethodRegistrar amountsRegistrar("UpdateOrderNoticeAmount", updateOrderNoticeAmount);

// A line's identity: product, colour, size and business way (empty where the kinds keep none),
// compared as the collation KV compares them.
struct LineKey {
    QString product;
    QString colour;
    QString size;
    QString way;
    LineKey variant() const { return {product, colour, size, QString()}; }
};
struct KeyLess {
    bool operator()(const LineKey& a, const LineKey& b) const
    {
        for (const auto& [x, y] : {std::pair{&a.product, &b.product}, std::pair{&a.colour, &b.colour},
                                   std::pair{&a.size, &b.size}, std::pair{&a.way, &b.way}}) {
            if (const int c = kv::compareText(*x, *y))
                return c < 0;
        }
        return false;
    }
};
using KeyTotals = std::map<LineKey, double, KeyLess>;

// One source line and what its successors give it.
struct LineShare {
    qint64 row = 0;
    QString document;
    LineKey key;
    double quantity = 0; // SL
    double before = 0;   // the column as it stood
    double share = 0;
};

bool hasBusinessWay(sqlite3* db, const QString& table)
{
    return !appbase::findColumn(appbase::tableColumns(db, table), QStringLiteral("BusinessWayID")).isEmpty();
}

// The wholesale, shop supply and purchase documents: their execution dialogs copy each source line's
// SPXH into the lines made from it, so that a source's lines of one variant keep their own quantities.
bool keepsSourceLineNumber(const QString& table)
{
    for (const char* family : {"WholeSale", "Peihuo", "Purchase"})
        if (table.startsWith(QLatin1String(family), Qt::CaseInsensitive))
            return true;
    return false;
}

// What tells a source's lines of one variant apart: the business way, the line number, or nothing.
enum class LineWay { None, BusinessWay, LineNumber };

// The key columns of the lines a: product, colour, size and the way.
QString keyColumns(LineWay way, const char* a)
{
    QString third = QStringLiteral("''");
    if (way == LineWay::BusinessWay)
        third = QStringLiteral("IFNULL(%1.BusinessWayID, '')").arg(QLatin1String(a));
    else if (way == LineWay::LineNumber)
        third = QStringLiteral("IFNULL(CAST(%1.SPXH AS TEXT), '')").arg(QLatin1String(a));
    return QStringLiteral("%1.ProductID, IFNULL(%1.SpProperty1, ''), IFNULL(%1.SpProperty2, ''), %2")
        .arg(QLatin1String(a), third);
}

LineKey keyAt(const appbase::Statement& st, int first)
{
    return {st.textColumn(first), st.textColumn(first + 1), st.textColumn(first + 2), st.textColumn(first + 3)};
}

// Fills the lines in their order up to their quantities; the last one takes what is left.
void fill(std::vector<LineShare>& lines, const std::vector<size_t>& group, double amount)
{
    for (const size_t i : group) {
        const double open = std::max(lines[i].quantity - lines[i].share, 0.0);
        const double take = i == group.back() ? amount : std::min(open, amount);
        lines[i].share += take;
        amount -= take;
    }
}

// One document's lines (indexes into lines) take the successors' totals.
void shareDocument(std::vector<LineShare>& lines, const std::vector<size_t>& document, const KeyTotals& totals)
{
    std::map<LineKey, std::vector<size_t>, KeyLess> byKey;
    std::map<LineKey, std::vector<size_t>, KeyLess> byVariant;
    for (const size_t i : document) {
        byKey[lines[i].key].push_back(i);
        byVariant[lines[i].key.variant()].push_back(i);
    }
    KeyTotals stray;
    for (const auto& [key, total] : totals) {
        const auto own = byKey.find(key);
        if (own != byKey.end())
            fill(lines, own->second, total);
        else
            stray[key.variant()] += total;
    }
    for (const auto& [variant, total] : stray) {
        const auto group = byVariant.find(variant);
        if (group != byVariant.end())
            fill(lines, group->second, total);
    }
}

// The successors' quantities shared out over the source lines. A line is known by its variant and,
// where both kinds keep one, its business way (the wholesale, shop and purchase kinds: its SPXH): it takes the
// successors' lines of the same, so that one variant on two business ways stays two lines. Lines of one variant and
// business way fill up in line order, and so does a successor's variant under a business way that no line of the
// document has.
std::vector<LineShare> shareOut(sqlite3* db, const QString& column, const DeliverySource& source,
                                const QString& successorLines)
{
    LineWay byWay = LineWay::None;
    if (hasBusinessWay(db, source.lines) && hasBusinessWay(db, successorLines))
        byWay = LineWay::BusinessWay;
    else if (keepsSourceLineNumber(source.lines) && keepsSourceLineNumber(successorLines))
        byWay = LineWay::LineNumber;
    KeyTotals totals;
    appbase::Statement sums(db,
                            QStringLiteral("SELECT %1, SUM(s.SL) FROM %2 s WHERE s.DJBH IN (%3) GROUP BY 1, 2, 3, 4")
                                .arg(keyColumns(byWay, "s"), quoteName(successorLines), source.deliveries)
                                .toUtf8()
                                .toStdString());
    while (sums.step())
        totals[keyAt(sums, 0)] += sqlite3_column_double(sums.get(), 4);
    appbase::Statement select(
        db,
        QStringLiteral("SELECT t.rowid, t.DJBH, %1, IFNULL(t.SL, 0), IFNULL(t.%2, 0) FROM %3 t WHERE t.DJBH IN (%4) "
                       "ORDER BY t.DJBH, t.MXBH, t.rowid")
            .arg(keyColumns(byWay, "t"), column, quoteName(source.lines), source.sources)
            .toUtf8()
            .toStdString());
    std::vector<LineShare> lines;
    std::vector<size_t> document;
    while (select.step()) {
        LineShare line;
        line.row = select.intColumn(0);
        line.document = select.textColumn(1);
        line.key = keyAt(select, 2);
        line.quantity = sqlite3_column_double(select.get(), 6);
        line.before = sqlite3_column_double(select.get(), 7);
        if (!document.empty() && !kv::sameText(lines[document.front()].document, line.document)) {
            shareDocument(lines, document, totals);
            document.clear();
        }
        document.push_back(lines.size());
        lines.push_back(line);
    }
    if (!document.empty())
        shareDocument(lines, document, totals);
    return lines;
}

void writeShares(sqlite3* db, const QString& lines, const QString& column, const std::vector<LineShare>& shares)
{
    appbase::Statement update(
        db,
        QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE rowid = ?2").arg(quoteName(lines), column).toUtf8().toStdString());
    for (const LineShare& line : shares) {
        update.reset();
        // Whole quantities stay integers, as a sum of integers is.
        if (line.share == std::trunc(line.share) && std::abs(line.share) < 1e15)
            update.bindInt64(1, qint64(line.share));
        else
            sqlite3_bind_double(update.get(), 1, line.share);
        update.bindInt64(2, line.row);
        update.execute();
    }
}

// The documents of which a line's quantity falls, as a list of quoted numbers.
QString fallenDocuments(const std::vector<LineShare>& shares)
{
    QStringList numbers;
    for (const LineShare& line : shares) {
        if (line.share < line.before && !numbers.contains(sqlLiteral(line.document)))
            numbers << sqlLiteral(line.document);
    }
    return numbers.isEmpty() ? QStringLiteral("NULL") : numbers.join(QLatin1Char(','));
}

} // namespace

void recomputeSource(sqlite3* db, const SourceChain& chain, const QString& person)
{
    const QString lines = quoteName(chain.sourceLines);
    const QString header = quoteName(chain.sourceHeader);
    sumIntoLines(db, QStringLiteral("SL1"), {chain.sourceLines, chain.sourceHeader, chain.successors, chain.sources},
                 chain.successorLines);
    const QString covered = QStringLiteral("(EXISTS (SELECT 1 FROM %1 l WHERE l.DJBH = h.DJBH) AND NOT EXISTS "
                                           "(SELECT 1 FROM %1 l WHERE l.DJBH = h.DJBH AND IFNULL(l.SL1, 0) < "
                                           "IFNULL(l.SL, 0)))")
                                .arg(lines);
    const QString already = QStringLiteral("IFNULL(h.Executed, '0') = '1'");
    appbase::Statement update(
        db, QStringLiteral("UPDATE %1 AS h SET Executed = CASE WHEN %2 THEN '1' ELSE '0' END, "
                           "Executer = CASE WHEN NOT %2 THEN NULL WHEN %3 THEN h.Executer ELSE ?1 END, "
                           "ExecuteTime = CASE WHEN NOT %2 THEN NULL WHEN %3 THEN h.ExecuteTime "
                           "ELSE date('now', 'localtime') || ' 00:00:00' END WHERE h.DJBH IN (%4)")
                .arg(header, covered, already, chain.sources)
                .toUtf8()
                .toStdString());
    update.bindText(1, person);
    update.execute();
}

namespace {

// The notice's flags: finish ends it and so does covering every line (unless covering executes only);
// covering executes it; a line whose delivered quantity fell while it stays uncovered reopens it (a
// delivery deleted, stopped or lowered). Otherwise they stay, a finish by hand included.
void updateNotice(sqlite3* db, const DeliveryChain& chain, const QString& person, const QString& reopened)
{
    const QString covered = QStringLiteral("(EXISTS (SELECT 1 FROM %1 l WHERE l.DJBH = h.DJBH) AND NOT EXISTS (SELECT "
                                           "1 FROM %1 l WHERE l.DJBH = h.DJBH AND IFNULL(l.SL3, 0) < IFNULL(l.SL, 0)))")
                                .arg(quoteName(chain.notice.lines));
    const QString finish = chain.finish ? QStringLiteral("1") : QStringLiteral("0");
    const QString reopens = QStringLiteral("(NOT %1 AND h.DJBH IN (%2))").arg(covered, reopened);
    const QString executed = QStringLiteral("(%1 OR %2)").arg(finish, covered);
    const QString ends = chain.coverExecutesOnly ? finish : executed;
    const QString already = QStringLiteral("IFNULL(h.Executed, '0') = '1'");
    appbase::Statement update(
        db,
        QStringLiteral("UPDATE %1 AS h SET NoticeEnd = CASE WHEN %2 THEN '1' WHEN %3 THEN '0' ELSE h.NoticeEnd END, "
                       "Executed = CASE WHEN %4 THEN '1' WHEN %3 THEN '0' ELSE h.Executed END, "
                       "Executer = CASE WHEN %4 AND NOT %5 THEN ?1 WHEN %3 THEN NULL ELSE h.Executer END, "
                       "ExecuteTime = CASE WHEN %4 AND NOT %5 THEN date('now', 'localtime') || ' 00:00:00' "
                       "WHEN %3 THEN NULL ELSE h.ExecuteTime END WHERE h.DJBH IN (%6)")
            .arg(quoteName(chain.notice.header), ends, reopens, executed, already, chain.notice.sources)
            .toUtf8()
            .toStdString());
    update.bindText(1, person);
    update.execute();
}

} // namespace

void sumIntoLines(sqlite3* db, const QString& column, const DeliverySource& source, const QString& successorLines)
{
    writeShares(db, source.lines, column, shareOut(db, column, source, successorLines));
}

void recomputeDeliverySources(sqlite3* db, const DeliveryChain& chain, const QString& person)
{
    // Which notices reopen compares the new quantities with the old ones.
    const std::vector<LineShare> notice = shareOut(db, QStringLiteral("SL3"), chain.notice, chain.deliveryLines);
    writeShares(db, chain.notice.lines, QStringLiteral("SL3"), notice);
    if (!chain.request.lines.isEmpty())
        sumIntoLines(db, QStringLiteral("SL3"), chain.request, chain.deliveryLines);
    updateNotice(db, chain, person, fallenDocuments(notice));
}

} // namespace appchannel
