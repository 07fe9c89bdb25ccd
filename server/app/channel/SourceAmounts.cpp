// UpdateOrderNoticeAmount: the noticed quantities and the executed flag of a source document from the
// documents made from it, by the table names and conditions the client sends.

#include "kv/appbase/SqlHelpers.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

#include "SourceAmounts_p.h"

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
constexpr const char* kCoverExecutesOnly[] = {"PurchaseStoList", "PurchaseRetList"};

// Mode "6": the completed quantities (view "vw_<successor header>", notice lines, source lines, the
// source's successors, the notice's successors, the source lines, the notice lines).
kv::RemoteValue updateCompletedAmounts(appsrv::MethodCall& call);

kv::RemoteValue updateOrderNoticeAmount(appsrv::MethodCall& call)
{
    if (call.text(7).trimmed() == QLatin1String("0"))
        return updateDeliverySources(call);
    if (call.text(7).trimmed() == QLatin1String("6"))
        return updateCompletedAmounts(call);
    if (call.text(7).trimmed() == QLatin1String("4") || call.text(7).trimmed() == QLatin1String("5"))
        return updateNoticeFlag(call, call.text(7).trimmed() == QLatin1String("4"));
    if (call.text(7).trimmed() != QLatin1String("1"))
        throw kv::Exception(QStringLiteral("UpdateOrderNoticeAmount: no mode %1").arg(call.text(7)));
    const auto [successorLines, successorHeader] = tablePair(call.db, call.text(1));
    const auto [sourceLines, sourceHeader] = tablePair(call.db, call.text(2));
    SourceChain chain{successorLines, successorHeader, sourceLines, sourceHeader, {}, {}};
    chain.successors =
        translatedQuery(QStringLiteral("SELECT DJBH FROM %1 WHERE %2").arg(successorHeader, call.text(3)));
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
    const auto successors = [&header](const QString& where) {
        return translatedQuery(QStringLiteral("SELECT DJBH FROM %1 WHERE %2").arg(header, where));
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
    const auto deliveries = [&deliveryHeader](const QString& where) {
        return translatedQuery(QStringLiteral("SELECT DJBH FROM %1 WHERE %2").arg(deliveryHeader, where));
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

} // namespace

void recomputeSource(sqlite3* db, const SourceChain& chain, const QString& person)
{
    const QString lines = quoteName(chain.sourceLines);
    const QString header = quoteName(chain.sourceHeader);
    const QString sameVariant =
        QStringLiteral("s.ProductID = t.ProductID AND IFNULL(s.SpProperty1, '') = IFNULL(t.SpProperty1, '') "
                       "COLLATE KV AND IFNULL(s.SpProperty2, '') = IFNULL(t.SpProperty2, '') COLLATE KV");
    appbase::executeSql(
        db, QStringLiteral("UPDATE %1 AS t SET SL1 = IFNULL((SELECT SUM(s.SL) FROM %2 s WHERE s.DJBH IN (%3) AND %4), "
                           "0) WHERE t.DJBH IN (%5)")
                .arg(lines, quoteName(chain.successorLines), chain.successors, sameVariant, chain.sources)
                .toUtf8()
                .toStdString());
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

// The successors' summed SL by variant (p, c, z, total), and its row of line t's variant.
QString successorTotals(const DeliverySource& source, const QString& successorLines)
{
    return QStringLiteral("(SELECT s.ProductID AS p, IFNULL(s.SpProperty1, '') COLLATE KV AS c, IFNULL(s.SpProperty2, "
                          "'') COLLATE KV AS z, SUM(s.SL) AS total FROM %1 s WHERE s.DJBH IN (%2) GROUP BY 1, 2, 3)")
        .arg(quoteName(successorLines), source.deliveries);
}
const char* const kSameVariant = "a.p = t.ProductID COLLATE KV AND a.c = IFNULL(t.SpProperty1, '') COLLATE KV AND "
                                 "a.z = IFNULL(t.SpProperty2, '') COLLATE KV";

// The notices of which a line's delivered quantity is about to fall, as a list of quoted numbers.
QString reopenedNotices(sqlite3* db, const DeliveryChain& chain)
{
    appbase::Statement select(
        db, QStringLiteral("SELECT DISTINCT t.DJBH FROM %1 t LEFT JOIN %2 AS a ON %3 WHERE t.DJBH IN (%4) AND "
                           "IFNULL(a.total, 0) < IFNULL(t.SL3, 0)")
                .arg(quoteName(chain.notice.lines), successorTotals(chain.notice, chain.deliveryLines),
                     QLatin1String(kSameVariant), chain.notice.sources)
                .toUtf8()
                .toStdString());
    QStringList numbers;
    while (select.step())
        numbers << sqlLiteral(select.textColumn(0));
    return numbers.isEmpty() ? QStringLiteral("NULL") : numbers.join(QLatin1Char(','));
}

// The notice's flags when covering executes only: finish ends it, covering executes it, a line
// whose delivered quantity fell while it stays uncovered reopens it; otherwise they stay.
void updateExecutedNotice(sqlite3* db, const DeliveryChain& chain, const QString& person, const QString& reopened)
{
    const QString covered = QStringLiteral("(EXISTS (SELECT 1 FROM %1 l WHERE l.DJBH = h.DJBH) AND NOT EXISTS (SELECT "
                                           "1 FROM %1 l WHERE l.DJBH = h.DJBH AND IFNULL(l.SL3, 0) < IFNULL(l.SL, 0)))")
                                .arg(quoteName(chain.notice.lines));
    const QString reopens = QStringLiteral("(NOT %1 AND h.DJBH IN (%2))").arg(covered, reopened);
    const QString executed =
        QStringLiteral("(%1 OR %2)").arg(chain.finish ? QStringLiteral("1") : QStringLiteral("0"), covered);
    const QString already = QStringLiteral("IFNULL(h.Executed, '0') = '1'");
    appbase::Statement update(
        db,
        QStringLiteral("UPDATE %1 AS h SET NoticeEnd = CASE WHEN %2 THEN '1' WHEN %3 THEN '0' ELSE h.NoticeEnd END, "
                       "Executed = CASE WHEN %4 THEN '1' WHEN %3 THEN '0' ELSE h.Executed END, "
                       "Executer = CASE WHEN %4 AND NOT %5 THEN ?1 WHEN %3 THEN NULL ELSE h.Executer END, "
                       "ExecuteTime = CASE WHEN %4 AND NOT %5 THEN date('now', 'localtime') || ' 00:00:00' "
                       "WHEN %3 THEN NULL ELSE h.ExecuteTime END WHERE h.DJBH IN (%6)")
            .arg(quoteName(chain.notice.header), chain.finish ? QStringLiteral("1") : QStringLiteral("0"), reopens,
                 executed, already, chain.notice.sources)
            .toUtf8()
            .toStdString());
    update.bindText(1, person);
    update.execute();
}

} // namespace

void sumIntoLines(sqlite3* db, const QString& column, const DeliverySource& source, const QString& successorLines)
{
    // The successors' sums by variant once, then each line takes its variant's sum (0 without one).
    const QString lines = quoteName(source.lines);
    appbase::executeSql(db, QStringLiteral("UPDATE %1 AS t SET %2 = 0 WHERE t.DJBH IN (%3)")
                                .arg(lines, column, source.sources)
                                .toUtf8()
                                .toStdString());
    appbase::executeSql(db, QStringLiteral("UPDATE %1 AS t SET %2 = a.total FROM %3 AS a WHERE t.DJBH IN (%4) AND %5")
                                .arg(lines, column, successorTotals(source, successorLines), source.sources,
                                     QLatin1String(kSameVariant))
                                .toUtf8()
                                .toStdString());
}

void recomputeDeliverySources(sqlite3* db, const DeliveryChain& chain, const QString& person)
{
    // Which notices reopen compares the new quantities with the old ones, so it goes first.
    const QString reopened = chain.coverExecutesOnly ? reopenedNotices(db, chain) : QString();
    for (const DeliverySource* source : {&chain.notice, &chain.request}) {
        if (!source->lines.isEmpty())
            sumIntoLines(db, QStringLiteral("SL3"), *source, chain.deliveryLines);
    }
    if (chain.coverExecutesOnly) {
        updateExecutedNotice(db, chain, person, reopened);
        return;
    }
    // The notice is finished when every line is delivered, or when the client says so.
    const QString finished =
        QStringLiteral("(%1 OR (EXISTS (SELECT 1 FROM %2 l WHERE l.DJBH = h.DJBH) AND NOT EXISTS (SELECT 1 FROM %2 "
                       "l WHERE l.DJBH = h.DJBH AND IFNULL(l.SL3, 0) < IFNULL(l.SL, 0))))")
            .arg(chain.finish ? QStringLiteral("1") : QStringLiteral("0"), quoteName(chain.notice.lines));
    const QString already = QStringLiteral("IFNULL(h.NoticeEnd, '0') = '1'");
    appbase::Statement update(
        db, QStringLiteral("UPDATE %1 AS h SET NoticeEnd = CASE WHEN %2 THEN '1' ELSE '0' END, "
                           "Executed = CASE WHEN %2 THEN '1' ELSE '0' END, "
                           "Executer = CASE WHEN NOT %2 THEN NULL WHEN %3 THEN h.Executer ELSE ?1 END, "
                           "ExecuteTime = CASE WHEN NOT %2 THEN NULL WHEN %3 THEN h.ExecuteTime "
                           "ELSE date('now', 'localtime') || ' 00:00:00' END WHERE h.DJBH IN (%4)")
                .arg(quoteName(chain.notice.header), finished, already, chain.notice.sources)
                .toUtf8()
                .toStdString());
    update.bindText(1, person);
    update.execute();
}

} // namespace appchannel
