// The supply differences' executed quantities and the execution of their scrap and red-offset bills:
// UpdateOrderNoticeAmount modes "30" (recount) and "1030" (release one bill before it is deleted), and
// exec ST_MakeExe_For_R number, a, b.
#include <sqlite3.h>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appbase/StatementRefusal.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

#include "DifferenceAmounts.h"

namespace appsettlement {

namespace {

using appbase::procedureArg;
using appbase::Statement;
using appbase::utf8;

// The two families of difference bills, as the schema spells them.
constexpr std::pair<const char*, const char*> kDifferences[] = {
    {"RoutePeihuoDiffListMX", "RoutePeihuoDiffList"},
    {"PeihuoDiffListMX", "PeihuoDiffList"},
};

// The bills that execute a difference's lines, each line by its Spare3, SPXH and variant.
constexpr std::pair<const char*, const char*> kExecuting[] = {
    {"ScrapList", "ScrapListMX"},
    {"FinAdjustmentList", "FinAdjustmentListMX"},
};

// ST_MakeExe_For_R's bill kinds by its two numbers.
struct ExecutedKind {
    int first;
    int second;
    const char* table;
    const char* kind; // DJLX
};
constexpr ExecutedKind kExecutedKinds[] = {
    {0, 0, "FinAdjustmentList", "0"},
    {1, 0, "FinAdjustmentList", "1"},
    {0, 1, "ScrapList", "0"},
};

} // namespace

void recountDifference(sqlite3* db, const QString& lines, const QString& header, const QString& text)
{
    const std::pair<const char*, const char*>* family = nullptr;
    for (const auto& d : kDifferences)
        if (lines.trimmed().compare(QLatin1String(d.first), Qt::CaseInsensitive) == 0
            && header.trimmed().compare(QLatin1String(d.second), Qt::CaseInsensitive) == 0)
            family = &d;
    if (family == nullptr)
        throw kv::Exception(QStringLiteral("UpdateOrderNoticeAmount: no difference tables %1/%2").arg(lines, header));
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    const QString difference = (slash < 0 ? text : text.left(slash)).trimmed();
    const QString released = slash < 0 ? QString() : text.mid(slash + 1).trimmed();
    if (difference.isEmpty())
        return;
    QStringList executed;
    for (const auto& [billHeader, billLines] : kExecuting)
        executed << QStringLiteral("SELECT l.SPXH, l.ProductID, COALESCE(l.SpProperty1, '') AS C, "
                                   "COALESCE(l.SpProperty2, '') AS S, COALESCE(l.SL, 0) AS SL FROM %1 h JOIN %2 l ON "
                                   "l.DJBH = h.DJBH WHERE TRIM(h.Spare3) = ?1 AND COALESCE(h.Stop, '0') <> '1' AND "
                                   "h.DJBH <> ?2")
                        .arg(QLatin1String(billHeader), QLatin1String(billLines));
    const QString sum =
        QStringLiteral("SELECT COALESCE(SUM(e.SL), 0) FROM (%1) e WHERE e.SPXH IS d.SPXH AND e.ProductID = d.ProductID "
                       "AND e.C = COALESCE(d.SpProperty1, '') AND e.S = COALESCE(d.SpProperty2, '')")
            .arg(executed.join(QStringLiteral(" UNION ALL ")));
    appbase::WriteTransaction transaction(db);
    Statement recount(
        db,
        utf8(QStringLiteral("UPDATE %1 AS d SET SL3 = (%2) WHERE d.DJBH = ?1").arg(QLatin1String(family->first), sum)));
    recount.bindText(1, difference);
    recount.bindText(2, released);
    recount.execute();
    // A line stays open while nothing of it is executed, a positive one below its quantity, a
    // negative one until it reaches it.
    const QString open =
        QStringLiteral("EXISTS (SELECT 1 FROM %1 l WHERE l.DJBH = ?1 AND (CAST(COALESCE(l.SL3, 0) AS "
                       "INTEGER) = 0 OR CAST(COALESCE(l.SL, 0) AS INTEGER) > CAST(COALESCE(l.SL3, 0) "
                       "AS INTEGER) OR (CAST(COALESCE(l.SL, 0) AS INTEGER) < 0 AND CAST(COALESCE(l.SL, "
                       "0) AS INTEGER) <> CAST(COALESCE(l.SL3, 0) AS INTEGER))))")
            .arg(QLatin1String(family->first));
    Statement flag(db,
                   utf8(QStringLiteral("UPDATE %1 SET Executed = CASE WHEN %2 THEN '0' ELSE '1' END WHERE DJBH = ?1")
                            .arg(QLatin1String(family->second), open)));
    flag.bindText(1, difference);
    flag.execute();
    transaction.commit();
}

namespace {

// exec ST_MakeExe_For_R number, a, b: (0,0) a channel red-offset bill, (1,0) a shop one, (0,1) a channel
// scrap bill. Declines a bill that is unknown, not checked, stopped or executed already; else sets
// Executed, Executer (the checker) and ExecuteTime (the check's day) by an UPDATE, so that the stock
// rules book a red-offset bill.
void makeExecuted(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString number = procedureArg(call, 0).trimmed();
    bool firstOk = false;
    bool secondOk = false;
    const int first = procedureArg(call, 1).trimmed().toInt(&firstOk);
    const int second = procedureArg(call, 2).trimmed().toInt(&secondOk);
    const ExecutedKind* kind = nullptr;
    for (const ExecutedKind& k : kExecutedKinds)
        if (firstOk && secondOk && k.first == first && k.second == second)
            kind = &k;
    if (kind == nullptr)
        throw kv::Exception(
            QStringLiteral("ST_MakeExe_For_R: no bill kind %1,%2").arg(procedureArg(call, 1), procedureArg(call, 2)));
    appbase::WriteTransaction transaction(db);
    Statement state(db, utf8(QStringLiteral("SELECT COALESCE(Checked, '0'), COALESCE(Stop, '0'), "
                                            "COALESCE(Executed, '0'), CheckTime, Checker FROM %1 WHERE DJBH = ?1 AND "
                                            "TRIM(COALESCE(DJLX, '')) = ?2")
                                 .arg(QLatin1String(kind->table))));
    state.bindText(1, number);
    state.bindText(2, QLatin1String(kind->kind));
    if (!state.step())
        throw appbase::StatementRefused(QStringLiteral("ST_MakeExe_For_R: no bill %1").arg(number));
    if (state.textColumn(0).trimmed() != u"1" || state.textColumn(1).trimmed() == u"1"
        || state.textColumn(2).trimmed() == u"1")
        throw appbase::StatementRefused(
            QStringLiteral("ST_MakeExe_For_R: %1 is not checked, stopped or executed already").arg(number));
    const QString checkTime = state.textColumn(3);
    QString day;
    if (checkTime.trimmed().isEmpty()) {
        Statement today(db, "SELECT date('now', 'localtime')");
        today.step();
        day = today.textColumn(0);
    } else {
        day = appbase::dayOf(db, QStringLiteral("ST_MakeExe_For_R"), checkTime);
    }
    const QString checker = state.textColumn(4);
    Statement update(db, utf8(QStringLiteral("UPDATE %1 SET Executed = '1', Executer = ?2, ExecuteTime = ?3 "
                                             "WHERE DJBH = ?1")
                                  .arg(QLatin1String(kind->table))));
    update.bindText(1, number);
    update.bindText(2, checker);
    update.bindText(3, day + QStringLiteral(" 00:00:00"));
    update.execute();
    transaction.commit();
}

const tsql::ProcedureRegistrar makeExecutedRegistrar(QStringLiteral("ST_MakeExe_For_R"), tsql::ProcedureAccess::Writes,
                                                     makeExecuted);

} // namespace

} // namespace appsettlement
