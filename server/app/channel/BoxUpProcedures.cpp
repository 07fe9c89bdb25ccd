// The box-up lists' boxed quantities on their source documents, and the acceptance with differences
// of a channel delivery or return.

#include <sqlite3.h>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appbase/StatementRefusal.h"
#include "kv/tsql/Session.h"

namespace appchannel {

namespace {

using appbase::procedureArg;
using appbase::Statement;
using appbase::StatementRefused;

// The documents a box-up list packs: header and line tables, as the client names them.
constexpr std::pair<const char*, const char*> kBoxedDocuments[] = {
    {"RoutePeihuoList", "RoutePeihuoListMX"},
    {"RoutePeihuoRetList", "RoutePeihuoRetListMX"},
    {"PeihuoStoList", "PeihuoStoListMX"},
    {"PeihuoRetList", "PeihuoRetListMX"},
    {"WholeSalePeihuoList", "WholeSalePeihuoListMX"},
};

using appbase::utf8;

// The line table of "<header>/<lines>" as the schema spells it; refuses a pair it does not know.
QString boxedLines(sqlite3* db, const QString& pair)
{
    const QStringList parts = pair.split(QLatin1Char('/'));
    if (parts.size() == 2) {
        for (const auto& [header, lines] : kBoxedDocuments) {
            if (parts[0].trimmed().compare(QLatin1String(header), Qt::CaseInsensitive) == 0
                && parts[1].trimmed().compare(QLatin1String(lines), Qt::CaseInsensitive) == 0) {
                const QString table = appbase::tableName(db, QLatin1String(lines));
                if (!table.isEmpty())
                    return table;
            }
        }
    }
    throw StatementRefused(QStringLiteral("st_UpdateBoxUpAmount: no document table pair %1").arg(pair));
}

// Spare7 of every line of the document: what all its box-up lists hold of the line's variant; with
// fill "0" the line's quantity follows it.
void settleBoxedQuantities(sqlite3* db, const QString& lines, const QString& document, bool fill)
{
    const QString boxed =
        QStringLiteral("COALESCE((SELECT SUM(m.SL) FROM WholeSaleBoxUpListMX m JOIN WholeSaleBoxUpList "
                       "b ON b.DJBH = m.DJBH WHERE b.DJGL = ?1 AND m.ProductID = %1.ProductID AND "
                       "COALESCE(m.SpProperty1, '') = COALESCE(%1.SpProperty1, '') AND "
                       "COALESCE(m.SpProperty2, '') = COALESCE(%1.SpProperty2, '')), 0)")
            .arg(lines);
    QString set = QStringLiteral("Spare7 = %1").arg(boxed);
    if (fill)
        set += QStringLiteral(", SL = %1, SL2 = COALESCE(SL1, 0) - %1, JE = ROUND(%1 * COALESCE(DJ, 0), 2), "
                              "BZJE = ROUND(%1 * COALESCE(BZJ, 0), 2)")
                   .arg(boxed);
    Statement update(db, utf8(QStringLiteral("UPDATE %1 SET %2 WHERE DJBH = ?1").arg(lines, set)));
    update.bindText(1, document);
    update.execute();
}

// Exec st_UpdateBoxUpAmount 'SAVE/<fill>' or 'DELETE/<fill>', document, list, '<header>/<lines>':
// DELETE removes the list of that document with its lines; both then settle the boxed quantities of
// the document's lines from all its lists.
void updateBoxUpAmount(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString mode = procedureArg(call, 0);
    const QString document = procedureArg(call, 1);
    const QString list = procedureArg(call, 2);
    const QString action = mode.section(QLatin1Char('/'), 0, 0).trimmed().toUpper();
    const bool fill = mode.section(QLatin1Char('/'), 1).trimmed() == u"0";
    if (action != u"SAVE" && action != u"DELETE")
        throw StatementRefused(QStringLiteral("st_UpdateBoxUpAmount: no action %1").arg(mode));
    const QString lines = boxedLines(db, procedureArg(call, 3));
    appbase::WriteTransaction transaction(db);
    if (action == u"DELETE") {
        Statement found(db, "SELECT 1 FROM WholeSaleBoxUpList WHERE DJBH = ?1 AND DJGL = ?2");
        found.bindText(1, list);
        found.bindText(2, document);
        if (!found.step())
            throw StatementRefused(QStringLiteral("st_UpdateBoxUpAmount: no box-up list %1 of %2").arg(list, document));
        for (const char* sql :
             {"DELETE FROM WholeSaleBoxUpListMX WHERE DJBH = ?1", "DELETE FROM WholeSaleBoxUpList WHERE DJBH = ?1"}) {
            Statement remove(db, sql);
            remove.bindText(1, list);
            remove.execute();
        }
    }
    settleBoxedQuantities(db, lines, document, fill);
    transaction.commit();
}

// An accepting kind: its documents, the receiving warehouse and the difference bill's kind.
struct AcceptKind {
    const char* code;
    const char* header;
    const char* lines;
    const char* receiver;
    const char* billHeader = "RoutePeihuoDiffList";
    const char* billLines = "RoutePeihuoDiffListMX";
};
constexpr AcceptKind kAcceptKinds[] = {
    {"QS", "RoutePeihuoList", "RoutePeihuoListMX", "DM1"},
    {"QR", "RoutePeihuoRetList", "RoutePeihuoRetListMX", "DM2"},
    {"PS", "PeihuoStoList", "PeihuoStoListMX", "DM1", "PeihuoDiffList", "PeihuoDiffListMX"},
    {"PR", "PeihuoRetList", "PeihuoRetListMX", "DM2", "PeihuoDiffList", "PeihuoDiffListMX"},
};

const AcceptKind& acceptKind(const QString& code)
{
    for (const AcceptKind& k : kAcceptKinds) {
        if (code.compare(QLatin1String(k.code), Qt::CaseInsensitive) == 0)
            return k;
    }
    throw kv::Exception(QStringLiteral("ST_ExecuteTodiffListExp: no kind %1").arg(code));
}

// EXEC ST_ExecuteTodiffListExp number, kind, operator, '': accepts a sent, live channel delivery (QS)
// or return (QR), or shop delivery (PS) or return (PR), with its received quantities SL3. The variants whose SL
// differs from SL3 (null as 0) go into a difference bill (RoutePeihuoDiffList, PeihuoDiffList for PS and PR) "CY" +
// number (SL the difference, SL1 received, SL2 delivered), inserted unbooked; then the bill's and the document's
// acceptance are set, so that the stock rules book both. Declines an unknown, unsent, stopped or accepted document.
void executeToDiffList(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString number = procedureArg(call, 0);
    const AcceptKind& kind = acceptKind(procedureArg(call, 1));
    const QString person = procedureArg(call, 2);
    const QString header = QLatin1String(kind.header);
    const QString lines = QLatin1String(kind.lines);
    appbase::WriteTransaction transaction(db);

    Statement state(db, utf8(QStringLiteral("SELECT IFNULL(Send, '0'), IFNULL(Stop, '0'), IFNULL(Acception, '0') "
                                            "FROM %1 WHERE DJBH = ?1")
                                 .arg(header)));
    state.bindText(1, number);
    if (!state.step())
        throw StatementRefused(QStringLiteral("ST_ExecuteTodiffListExp: no document %1").arg(number));
    if (state.textColumn(0).trimmed() != u"1" || state.textColumn(1).trimmed() == u"1"
        || state.textColumn(2).trimmed() == u"1")
        throw StatementRefused(
            QStringLiteral("ST_ExecuteTodiffListExp: %1 is not sent, stopped or accepted already").arg(number));

    const QString bill = QStringLiteral("CY") + number;
    const QString billHeader = QLatin1String(kind.billHeader);
    Statement lineInsert(
        db, utf8(QStringLiteral(
                     "INSERT INTO %4 (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, "
                     "SL1, SL2, DJ, ZK, JE, BZJ, BZJE) "
                     "SELECT ?2, ROW_NUMBER() OVER (ORDER BY MIN(SPXH), ProductID), MIN(SPXH), ProductID, "
                     "COALESCE(SpProperty1, ''), COALESCE(SpProperty2, ''), %2 - %3, %3, %2, MAX(DJ), MAX(ZK), "
                     "ROUND((%2 - %3) * COALESCE(MAX(DJ), 0), 2), MAX(BZJ), ROUND((%2 - %3) * COALESCE(MAX(BZJ), 0), "
                     "2) FROM %1 WHERE DJBH = ?1 GROUP BY ProductID, COALESCE(SpProperty1, ''), "
                     "COALESCE(SpProperty2, '') HAVING %2 <> %3")
                     .arg(lines, QStringLiteral("SUM(COALESCE(SL, 0))"), QStringLiteral("SUM(COALESCE(SL3, 0))"),
                          QLatin1String(kind.billLines))));
    lineInsert.bindText(1, number);
    lineInsert.bindText(2, bill);
    lineInsert.execute();

    if (sqlite3_changes(db) > 0) {
        Statement headerInsert(
            db, utf8(QStringLiteral("INSERT INTO %4 (DJBH, DJRQ, DJLX, SingleID, QDDM, DM1, DM2, SL, "
                                    "ZDR, ZDRQ, Acception, Stop, Remark) "
                                    "SELECT ?2, date('now', 'localtime') || ' 00:00:00', ?3, h.DJBH, h.QDDM, h.%2, "
                                    "h.%3, (SELECT SUM(SL) FROM %5 WHERE DJBH = ?2), ?4, "
                                    "datetime('now', 'localtime'), '0', '0', '' FROM %1 h WHERE h.DJBH = ?1")
                         .arg(header, QLatin1String(kind.receiver),
                              QLatin1String(qstrcmp(kind.receiver, "DM1") == 0 ? "DM2" : "DM1"), billHeader,
                              QLatin1String(kind.billLines))));
        headerInsert.bindText(1, number);
        headerInsert.bindText(2, bill);
        headerInsert.bindText(3, QLatin1String(kind.code));
        headerInsert.bindText(4, person);
        headerInsert.execute();
    }
    for (const QString& table : {billHeader, header}) {
        Statement accept(db, utf8(QStringLiteral("UPDATE %1 SET Acception = '1', Accepter = ?2, AccTime = "
                                                 "date('now', 'localtime') || ' 00:00:00' WHERE DJBH = ?1")
                                      .arg(table)));
        accept.bindText(1, table == header ? number : bill);
        accept.bindText(2, person);
        accept.execute();
    }
    transaction.commit();
}

const tsql::ProcedureRegistrar boxUpRegistrar(QStringLiteral("st_UpdateBoxUpAmount"), tsql::ProcedureAccess::Writes,
                                              updateBoxUpAmount);
const tsql::ProcedureRegistrar diffRegistrar(QStringLiteral("ST_ExecuteTodiffListExp"), tsql::ProcedureAccess::Writes,
                                             executeToDiffList);

} // namespace

} // namespace appchannel
