// St_StorageDataAnalyse kind "3" (date, product condition, '', '', warehouse condition, '3'): per
// warehouse in use holding the variant the conditions name, its usable stock (channel rule) as a
// batch transfer's candidate sender: ckdm, ckmc, ZK, s_kys, ydcs 0, xz "0", jgxz, spare2 (its area
// type), xzdm, bcdcs 0. Both conditions are the client's own texts, run inside the WHERE of a select
// over the candidates; one that would leave it is refused.

#include "TransferSenders.h"

#include <sqlite3.h>

#include "kv/appbase/ClientCondition.h"
#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appbase/StatementRefusal.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/appcore/RecordSetAnswer.h"
#include "kv/appstock/StockBook.h"
#include "kv/tsql/Session.h"

namespace appwarehouse {

namespace {

using appbase::procedureArg;
using appbase::Statement;

bool fits(const QString& condition) { return condition.trimmed().isEmpty() || appbase::staysInWhere(condition); }

using appbase::utf8;

} // namespace

void transferSenders(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString products = procedureArg(call, 1);
    const QString warehouses = procedureArg(call, 4);
    if (!fits(products) || !fits(warehouses))
        throw appbase::StatementRefused(QStringLiteral("St_StorageDataAnalyse: the condition is refused"));
    // The warehouses in use with a booked variant, as the conditions' columns.
    appbase::executeSql(db, "CREATE TEMP TABLE IF NOT EXISTS TransferSenderRows (ckdm VARCHAR(20), ProductID "
                            "VARCHAR(20), SpProperty1 VARCHAR(6), SpProperty2 VARCHAR(6))");
    appbase::executeSql(db, "DELETE FROM temp.TransferSenderRows");
    appbase::executeSql(db, "INSERT INTO temp.TransferSenderRows SELECT j.CKDM, j.ProductID, j.SpProperty1, "
                            "j.SpProperty2 FROM CKJXCMX j JOIN StorageList s ON s.StorageID = j.CKDM WHERE "
                            "IFNULL(s.Stop, '1') <> '0' GROUP BY j.CKDM, j.ProductID, j.SpProperty1, j.SpProperty2");
    struct Row {
        QString ckdm;
        appstock::Variant variant;
    };
    std::vector<Row> rows;
    {
        appbase::TextRows found;
        call.session.run(utf8(QStringLiteral("select ckdm, productid, spproperty1, spproperty2 from "
                                             "TransferSenderRows where 1=1 ")
                              + products + QLatin1Char(' ') + warehouses),
                         &found);
        for (const QStringList& r : found.rows)
            rows.push_back({r.value(0).trimmed(), {r.value(1).trimmed(), r.value(2).trimmed(), r.value(3).trimmed()}});
    }
    appbase::executeSql(db, "CREATE TEMP TABLE IF NOT EXISTS TransferSenders (ckdm VARCHAR(20), s_kys FLOAT)");
    appbase::executeSql(db, "DELETE FROM temp.TransferSenders");
    Statement insert(db, "INSERT INTO temp.TransferSenders VALUES (?1, ?2)");
    for (const Row& r : rows) {
        const appstock::VariantSums usable = appstock::usable(
            db, appstock::StockScope{r.ckdm, r.variant.productId, r.variant}, appstock::UsableRule::Channel);
        const auto it = usable.find(r.variant);
        insert.bindText(1, r.ckdm);
        sqlite3_bind_double(insert.get(), 2, it == usable.end() ? 0.0 : it->second);
        insert.execute();
        insert.reset();
    }
    Statement answer(
        db, "SELECT t.ckdm AS ckdm, s.StorageName AS ckmc, CAST(IFNULL(s.ZK, 1) AS FLOAT) AS ZK, t.s_kys AS s_kys, "
            "0 AS ydcs, '0' AS xz, IFNULL(s.JGXZ, '') AS jgxz, IFNULL(s.Spare2, '') AS spare2, "
            "IFNULL(s.XZDM, '') AS xzdm, 0 AS bcdcs FROM temp.TransferSenders t JOIN StorageList s ON "
            "s.StorageID = t.ckdm GROUP BY t.ckdm ORDER BY t.s_kys DESC, UPPER(t.ckdm)");
    appbase::answerRows(call, answer);
}

namespace {

// StorageDataAnalyse(six texts): St_StorageDataAnalyse's answer for them, each passed as a quoted text.
kv::RemoteValue storageDataAnalyseMethod(appsrv::MethodCall& call)
{
    QStringList args;
    for (int i = 0; i < 6; ++i) {
        QString value = call.text(i);
        args << QLatin1Char('\'') + value.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    }
    const QByteArray sql = (QStringLiteral("exec St_StorageDataAnalyse ") + args.join(QLatin1Char(','))).toUtf8();
    appsrv::RecordSetAnswer answer;
    call.session.run(std::string_view(sql.constData(), size_t(sql.size())), &answer);
    return kv::RemoteValue::fromRecordSet(answer.stream());
}

const appsrv::MethodRegistrar methodRegistrar("StorageDataAnalyse", storageDataAnalyseMethod);

} // namespace

} // namespace appwarehouse
