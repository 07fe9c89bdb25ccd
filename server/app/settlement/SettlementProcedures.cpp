// exec ST_BILLJIESUAN number, table, 1|0, operator, '0': settles (1) or reverses (0) a settlement bill
// in one transaction and answers one row with Rvalue: "1" the bill is missing or not checked, "2" it
// is settled already (settle) or not settled (reverse), "3" a line takes more than its document has
// open, "4" the update changed nothing, "0" done: JiZhang, JiZhangR and JiZhangRQ set or cleared.
#include <sqlite3.h>

#include <QHash>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace {

using appbase::procedureArg;
using appbase::Statement;

struct SettlementTable {
    const char* argument; // as the client names it, in capitals
    const char* header;
    const char* lines;
    // The documents the bill's lines settle, with what each has open.
    const char* sources;
};

constexpr SettlementTable kTables[] = {
    {"YEWUJIESUANLIST", "YewuJiesuanList", "YewuJiesuanListMX",
     "SELECT DJBH, WEXEJE FROM vw_routePeihuo_nofinish UNION ALL SELECT DJBH, WEXEJE FROM vw_peihuo_nofinish "
     "UNION ALL SELECT DJBH, WEXEJE FROM vw_WholeSalePeihuo_nofinish"},
    {"JINHUOJIESUANLIST", "JinhuoJiesuanList", "JinhuoJiesuanListMX", "SELECT DJBH, WEXEJE FROM vw_purchase_nofinish"},
};

using appbase::utf8;

// Amounts are compared in cents, as the columns keep them.
qint64 cents(double amount) { return qRound64(amount * 100.0); }

// Whether every document the bill's lines name has at least what they take of it still open, taken
// with the document's sign.
bool linesFit(sqlite3* db, const SettlementTable& t, const QString& number)
{
    Statement lines(db, utf8(QStringLiteral("SELECT TRIM(IFNULL(YWDH, '')), SUM(IFNULL(EXEJE, 0)) FROM %1 "
                                            "WHERE DJBH = ?1 GROUP BY TRIM(IFNULL(YWDH, ''))")
                                 .arg(QLatin1String(t.lines))));
    lines.bindText(1, number);
    Statement open(
        db,
        utf8(QStringLiteral("SELECT IFNULL(SUM(WEXEJE), 0) FROM (%1) WHERE DJBH = ?1").arg(QLatin1String(t.sources))));
    while (lines.step()) {
        const double taken = sqlite3_column_double(lines.get(), 1);
        open.reset();
        open.bindText(1, lines.textColumn(0));
        const double left = open.step() ? sqlite3_column_double(open.get(), 0) : 0.0;
        // A line takes with its source's sign (a return's amounts are negative) and no more than it has open.
        const qint64 t = cents(taken);
        const qint64 l = cents(left);
        if (std::llabs(t) > std::llabs(l) || (t < 0) != (l < 0))
            return false;
    }
    return true;
}

QString settle(sqlite3* db, const SettlementTable& t, const QString& number, bool posting, const QString& person)
{
    Statement bill(db, utf8(QStringLiteral("SELECT IFNULL(Checked, ''), IFNULL(JiZhang, '') FROM %1 WHERE DJBH = ?1")
                                .arg(QLatin1String(t.header))));
    bill.bindText(1, number);
    if (!bill.step() || bill.textColumn(0).trimmed() != QLatin1String("1"))
        return QStringLiteral("1");
    const bool settled = bill.textColumn(1).trimmed() == QLatin1String("1");
    if (settled == posting)
        return QStringLiteral("2");
    if (posting && !linesFit(db, t, number))
        return QStringLiteral("3");
    const QString update =
        posting ? QStringLiteral("UPDATE %1 SET JiZhang = '1', JiZhangR = ?2, JiZhangRQ = date('now', 'localtime') "
                                 "|| ' 00:00:00' WHERE DJBH = ?1")
                : QStringLiteral("UPDATE %1 SET JiZhang = '0', JiZhangR = NULL, JiZhangRQ = NULL WHERE DJBH = ?1");
    Statement st(db, utf8(update.arg(QLatin1String(t.header))));
    st.bindText(1, number);
    if (posting)
        st.bindText(2, person);
    st.execute();
    return sqlite3_changes(db) == 1 ? QStringLiteral("0") : QStringLiteral("4");
}

void billJiesuan(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString table = procedureArg(call, 1);
    const SettlementTable* found = nullptr;
    for (const SettlementTable& t : kTables)
        if (table.compare(QLatin1String(t.argument), Qt::CaseInsensitive) == 0)
            found = &t;
    if (found == nullptr)
        throw kv::Exception(QStringLiteral("ST_BILLJIESUAN: unknown settlement table '%1'").arg(table));
    const QString mode = procedureArg(call, 2);
    if (mode != QLatin1String("1") && mode != QLatin1String("0"))
        throw kv::Exception(
            QStringLiteral("ST_BILLJIESUAN: the mode is 1 (settle) or 0 (reverse), not '%1'").arg(mode));
    appbase::WriteTransaction transaction(db);
    const QString answer = settle(db, *found, procedureArg(call, 0), mode == QLatin1String("1"), procedureArg(call, 3));
    if (answer == QLatin1String("0"))
        transaction.commit();
    Statement st(db, "SELECT ?1 AS Rvalue");
    st.bindText(1, answer);
    appbase::answerRows(call, st);
}

const tsql::ProcedureRegistrar billJiesuanRegistrar(QStringLiteral("ST_BILLJIESUAN"), tsql::ProcedureAccess::Writes,
                                                    billJiesuan);

} // namespace
