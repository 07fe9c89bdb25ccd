// St_WholeMusFrAutoShowInOutStor: the automatic batch transfer's proposal.
//
// EXEC St_WholeMusFrAutoShowInOutStor number, today, minimum days, maximum days, period start, period
// end, minimum quantity, '', product condition, '0'. For each variant the product condition names
// (the client's own text over ProductID, SpProperty1 and SpProperty2, run inside a WHERE; one that
// would leave it is refused) and each warehouse in use, U is its usable stock (channel rule) and S its
// terminal sales less returns over the n days of the period (the journal). Its stock lasts U·n/S
// days: below the minimum days it needs ceil(min·S/n) − U, above the maximum it gives
// U − floor(max·S/n) (all of U without sales). Each need is met from the largest surplus left, no move
// smaller than the minimum quantity. The proposal replaces the document's transfer-in rows (InstoreXh
// from 101 per product line, the receiver's U and S) and transfer-out rows (a number unique in the
// document, the sender's U and S, priced by the sender's price column, else OutPrice1, and its
// discount). One row answers: Type "1" when rows were written, else "0" (the document then holds none).

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include <QDate>

#include "kv/appbase/ClientCondition.h"
#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appbase/StatementRefusal.h"
#include "kv/appstock/StockBook.h"
#include "kv/tsql/Session.h"

#include "TransferSales.h"

namespace apptransfer {

namespace {

using appbase::procedureArg;
using appbase::Statement;
using appbase::StatementRefused;

const QString kProcedure = QStringLiteral("St_WholeMusFrAutoShowInOutStor");

using appbase::utf8;

double numberArg(const QString& text, const char* what)
{
    if (text.trimmed().isEmpty())
        return 0;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || value < 0)
        throw StatementRefused(QStringLiteral("%1: %2 is no number: %3").arg(kProcedure, QLatin1String(what), text));
    return value;
}

struct Store {
    QString code;
    double zk = 1;
    QString priceColumn;
    double usable = 0;
    double sales = 0;
    double left = 0; // need (receiver) or surplus (sender) still open
};

struct Move {
    QString from;
    QString to;
    double sl = 0;
};

double priceOf(sqlite3* db, const QString& product, const QString& column)
{
    const QString name = appbase::findColumn(appbase::tableColumns(db, QStringLiteral("SpList")),
                                             column.isEmpty() ? QStringLiteral("OutPrice1") : column);
    Statement st(db, utf8(QStringLiteral("SELECT IFNULL(%1, 0) FROM SpList WHERE ProductID = ?1")
                              .arg(appbase::quoteName(name.isEmpty() ? QStringLiteral("OutPrice1") : name))));
    st.bindText(1, product);
    return st.step() ? st.textColumn(0).toDouble() : 0;
}

double round2(double v) { return std::round(v * 100) / 100; }

} // namespace

void wholeMusFrAutoShowInOutStor(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString number = procedureArg(call, 0).trimmed();
    const double minDays = numberArg(procedureArg(call, 2), "the minimum days");
    const double maxDays = numberArg(procedureArg(call, 3), "the maximum days");
    const QString from = appbase::dayOf(db, kProcedure, procedureArg(call, 4));
    const QString to = appbase::dayOf(db, kProcedure, procedureArg(call, 5));
    const double minQuantity = numberArg(procedureArg(call, 6), "the minimum quantity");
    const QString products = call.args.size() > 8 && call.args[8] ? *call.args[8] : QString();
    if (number.isEmpty())
        throw StatementRefused(QStringLiteral("%1: no document number").arg(kProcedure));
    if (to < from)
        throw StatementRefused(QStringLiteral("%1: the period ends before it starts").arg(kProcedure));
    if (!products.trimmed().isEmpty() && !appbase::staysInWhere(products))
        throw StatementRefused(QStringLiteral("%1: the product condition is refused").arg(kProcedure));
    const double days = QDate::fromString(from, Qt::ISODate).daysTo(QDate::fromString(to, Qt::ISODate)) + 1;

    appbase::WriteTransaction transaction(db);
    // The variants the condition names, among those the journal or the products' colours and sizes know.
    appbase::executeSql(db, "CREATE TEMP TABLE IF NOT EXISTS AutoTransferVariants (productid VARCHAR(20), "
                            "Spproperty1 VARCHAR(6), SpproPerty2 VARCHAR(6))");
    appbase::executeSql(db, "DELETE FROM temp.AutoTransferVariants");
    appbase::executeSql(db, "INSERT INTO temp.AutoTransferVariants SELECT DISTINCT TRIM(ProductID), TRIM(SpProperty1), "
                            "TRIM(SpProperty2) FROM CKJXCMX UNION SELECT TRIM(a.spdm), TRIM(a.ggdm), TRIM(b.ggdm) FROM "
                            "SPGuige1 a JOIN SPGuige2 b ON b.spdm = a.spdm");
    appbase::TextRows variants;
    call.session.run(
        utf8(QStringLiteral("select productid, Spproperty1, SpproPerty2 from AutoTransferVariants where 1=1 ")
             + products + QStringLiteral(" order by 1, 2, 3")),
        &variants);
    std::vector<Store> stores;
    {
        Statement st(db, "SELECT TRIM(StorageID), IFNULL(ZK, 1), TRIM(IFNULL(JGXZ, '')) FROM StorageList WHERE "
                         "IFNULL(Stop, '1') <> '0' ORDER BY StorageID");
        while (st.step())
            stores.push_back(
                {st.textColumn(0), st.nullColumn(1) ? 1.0 : st.textColumn(1).toDouble(), st.textColumn(2), 0, 0, 0});
    }
    for (const char* table : {"DELETE FROM WholeTransferManagent_In WHERE djbh = ?1",
                              "DELETE FROM WholeTransferManagent_Out WHERE DJBH = ?1"}) {
        Statement clear(db, table);
        clear.bindText(1, number);
        clear.execute();
    }
    int line = 1000;
    std::set<long long> outNumbers;
    bool written = false;
    for (const QStringList& v : variants.rows) {
        const appstock::Variant variant{v.value(0), v.value(1), v.value(2)};
        std::vector<Store> receivers, senders;
        for (Store s : stores) {
            const appstock::VariantSums usable = appstock::usable(
                db, appstock::StockScope{s.code, variant.productId, variant}, appstock::UsableRule::Channel);
            const auto it = usable.find(variant);
            s.usable = it == usable.end() ? 0 : std::max(0.0, it->second);
            s.sales = std::max(
                0.0, netSales(db, s.code, variant.productId, variant.spProperty1, variant.spProperty2, from, to));
            if (s.sales > 0 && s.usable * days / s.sales < minDays) {
                s.left = std::ceil(minDays * s.sales / days) - s.usable;
                if (s.left > 0)
                    receivers.push_back(s);
            } else if (s.sales <= 0 || s.usable * days / s.sales > maxDays) {
                s.left = s.sales <= 0 ? s.usable : s.usable - std::floor(maxDays * s.sales / days);
                if (s.left > 0)
                    senders.push_back(s);
            }
        }
        std::vector<Move> moves;
        for (Store& r : receivers)
            while (r.left > 0) {
                auto best = std::max_element(senders.begin(), senders.end(), [](const Store& a, const Store& b) {
                    return a.left < b.left || (a.left == b.left && a.code > b.code);
                });
                if (best == senders.end() || best->left <= 0)
                    break;
                const double sl = std::min(r.left, best->left);
                if (sl < minQuantity || sl <= 0)
                    break;
                moves.push_back({best->code, r.code, sl});
                best->left -= sl;
                r.left -= sl;
            }
        if (moves.empty())
            continue;
        ++line;
        std::map<QString, int> inNumbers;
        for (const Move& m : moves) {
            if (inNumbers.count(m.to) == 0) {
                const int xh = 101 + static_cast<int>(inNumbers.size());
                inNumbers[m.to] = xh;
                const auto r =
                    std::find_if(receivers.begin(), receivers.end(), [&](const Store& s) { return s.code == m.to; });
                Statement in(db,
                             "INSERT INTO WholeTransferManagent_In (djbh, spxh, ProductID, SpProperty1, SpProperty2, "
                             "productsave, InStoreCode, zk, InstoreSave, InstoreXh, InStore_CKKC, InStore_Sale) "
                             "VALUES (?1, ?2, ?3, ?4, ?5, '1', ?6, ?7, '1', ?8, ?9, ?10)");
                in.bindText(1, number);
                in.bindText(2, QString::number(line));
                in.bindText(3, variant.productId);
                in.bindText(4, variant.spProperty1);
                in.bindText(5, variant.spProperty2);
                in.bindText(6, m.to);
                in.bindText(7, QString::number(r->zk));
                in.bindText(8, QString::number(xh));
                in.bindText(9, QString::number(r->usable));
                in.bindText(10, QString::number(r->sales));
                in.execute();
            }
            const auto s =
                std::find_if(senders.begin(), senders.end(), [&](const Store& x) { return x.code == m.from; });
            // The line's number, then the receiver's, then a running count, the first free one.
            long long spxh =
                (QString::number(line / 1000) + QString::number(line % 1000) + QString::number(inNumbers[m.to]))
                        .toLongLong()
                    * 1000
                + 1;
            while (outNumbers.count(spxh) != 0)
                ++spxh;
            outNumbers.insert(spxh);
            const double bzj = priceOf(db, variant.productId, s->priceColumn);
            const double dj = round2(bzj * s->zk);
            Statement out(db,
                          "INSERT INTO WholeTransferManagent_Out (DJBH, spxh, InStoreCode, OutStoreCode, ProductID, "
                          "SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, OutStore_CKKC, OutStore_Sale) VALUES "
                          "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)");
            out.bindText(1, number);
            out.bindText(2, QString::number(spxh));
            out.bindText(3, m.to);
            out.bindText(4, m.from);
            out.bindText(5, variant.productId);
            out.bindText(6, variant.spProperty1);
            out.bindText(7, variant.spProperty2);
            out.bindText(8, QString::number(m.sl));
            out.bindText(9, QString::number(dj));
            out.bindText(10, QString::number(s->zk));
            out.bindText(11, QString::number(round2(dj * m.sl)));
            out.bindText(12, QString::number(bzj));
            out.bindText(13, QString::number(round2(bzj * m.sl)));
            out.bindText(14, QString::number(s->usable));
            out.bindText(15, QString::number(s->sales));
            out.execute();
            written = true;
        }
    }
    transaction.commit();
    Statement answer(db, written ? "SELECT '1' AS Type" : "SELECT '0' AS Type");
    appbase::answerRows(call, answer);
}

namespace {

const tsql::ProcedureRegistrar autoRegistrar(kProcedure, tsql::ProcedureAccess::Writes, wholeMusFrAutoShowInOutStor);

} // namespace

} // namespace apptransfer
