// The batch transfers' remote methods: WholeMusterFreightExeJudge (the sending warehouses whose
// usable stock does not cover what the document sends) and WholeMusterFreightExe (the document made
// into one warehouse move per sending and receiving pair, sent and accepted, so the stock journal
// books it out and in).

#include <vector>

#include <QStringList>

#include "kv/appbase/DocumentNumbers.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/appcore/RecordSetAnswer.h"
#include "kv/appstock/StockBook.h"

#include "TransferSql_p.h"

namespace apptransfer {

namespace {

using appbase::Statement;
using appbase::utf8;

struct Shortage {
    QString outStore;
    appstock::Variant variant;
    double sl = 0;
    double usable = 0;
};

// Per sending warehouse and variant of the document, the summed quantity sent against the
// warehouse's usable stock (channel rule); the rows it does not cover.
std::vector<Shortage> shortages(sqlite3* db, const QString& number)
{
    std::vector<Shortage> sent;
    {
        Statement st(db, "SELECT TRIM(OutStoreCode), TRIM(ProductID), TRIM(SpProperty1), TRIM(SpProperty2), "
                         "SUM(IFNULL(SL, 0)) FROM WholeTransferManagent_Out WHERE DJBH = ?1 GROUP BY 1, 2, 3, 4 "
                         "HAVING SUM(IFNULL(SL, 0)) > 0 ORDER BY 1, 2, 3, 4");
        st.bindText(1, number);
        while (st.step())
            sent.push_back({st.textColumn(0),
                            {st.textColumn(1), st.textColumn(2), st.textColumn(3)},
                            st.textColumn(4).toDouble(),
                            0});
    }
    std::vector<Shortage> short_;
    for (Shortage& s : sent) {
        const appstock::VariantSums usable = appstock::usable(
            db, appstock::StockScope{s.outStore, s.variant.productId, s.variant}, appstock::UsableRule::Channel);
        const auto it = usable.find(s.variant);
        s.usable = it == usable.end() ? 0 : it->second;
        if (s.sl > s.usable)
            short_.push_back(s);
    }
    return short_;
}

// WholeMusterFreightExeJudge(number, operator, spare): OutStoreCode, ProductID, SpProperty1,
// SpProperty2, SL, s_kys and cys = SL - s_kys for each shortage; no row when every sender has enough.
kv::RemoteValue exeJudge(appsrv::MethodCall& call)
{
    sqlite3* db = call.db;
    const std::vector<Shortage> rows = shortages(db, call.text(0).trimmed());
    appbase::executeSql(db, "CREATE TEMP TABLE IF NOT EXISTS MusterFreightJudge (OutStoreCode VARCHAR(20), "
                            "ProductID VARCHAR(20), SpProperty1 VARCHAR(6), SpProperty2 VARCHAR(6), SL DECIMAL(10,2), "
                            "s_kys DECIMAL(10,2), cys DECIMAL(10,2))");
    appbase::executeSql(db, "DELETE FROM temp.MusterFreightJudge");
    for (const Shortage& s : rows) {
        Statement insert(db, "INSERT INTO temp.MusterFreightJudge VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        insert.bindText(1, s.outStore);
        insert.bindText(2, s.variant.productId);
        insert.bindText(3, s.variant.spProperty1);
        insert.bindText(4, s.variant.spProperty2);
        insert.bindText(5, QString::number(s.sl));
        insert.bindText(6, QString::number(s.usable));
        insert.bindText(7, QString::number(s.sl - s.usable));
        insert.execute();
    }
    appsrv::RecordSetAnswer answer;
    call.session.run("SELECT * FROM MusterFreightJudge ORDER BY OutStoreCode, ProductID, SpProperty1, "
                     "SpProperty2",
                     &answer);
    return kv::RemoteValue::fromRecordSet(answer.stream());
}

// One unbooked warehouse move of the pair with the document's lines, then sent and accepted on the
// server date, which books it.
void makeMove(sqlite3* db, const QString& number, const QString& from, const QString& to, const QString& person)
{
    const QString move = appbase::drawNumber(db, QStringLiteral("YC"), appbase::NumberDrawer{person, {}, {}});
    Statement head(
        db, utf8(QStringLiteral("INSERT INTO MoveStorageList (DJBH, DJRQ, DJGL, JGXZ, QDDM, DM1, DM2, SL, JE, BZJE, "
                                "Checked, Send, Acception, Stop, ZDR, ZDRQ, Remark) SELECT ?1, %1, ?2, "
                                "IFNULL((SELECT JGXZ FROM StorageList WHERE StorageID = ?3), 'OutPrice1'), "
                                "IFNULL((SELECT QDDM FROM StorageList WHERE StorageID = ?3), ''), ?3, ?4, SUM(SL), "
                                "SUM(JE), SUM(BZJE), '1', '0', '0', '0', ?5, %1, '批量调货' FROM "
                                "WholeTransferManagent_Out WHERE DJBH = ?2 AND TRIM(OutStoreCode) = ?3 AND "
                                "TRIM(InStoreCode) = ?4 AND IFNULL(SL, 0) <> 0")
                     .arg(QLatin1String(kToday))));
    head.bindText(1, move);
    head.bindText(2, number);
    head.bindText(3, from);
    head.bindText(4, to);
    head.bindText(5, person);
    head.execute();
    Statement lines(db, "INSERT INTO MoveStorageListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, "
                        "SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) SELECT ?1, ROW_NUMBER() OVER (ORDER BY spxh, "
                        "ProductID, SpProperty1, SpProperty2), 1000 + ROW_NUMBER() OVER (ORDER BY spxh, ProductID, "
                        "SpProperty1, SpProperty2), ProductID, SpProperty1, SpProperty2, SL, 0, 0, 0, DJ, ZK, JE, "
                        "BZJ, BZJE FROM WholeTransferManagent_Out WHERE DJBH = ?2 AND TRIM(OutStoreCode) = ?3 AND "
                        "TRIM(InStoreCode) = ?4 AND IFNULL(SL, 0) <> 0 ORDER BY spxh, ProductID, SpProperty1, "
                        "SpProperty2");
    lines.bindText(1, move);
    lines.bindText(2, number);
    lines.bindText(3, from);
    lines.bindText(4, to);
    lines.execute();
    for (const char* step :
         {"UPDATE MoveStorageList SET Send = '1', Sender = ?1, SendTime = %1 WHERE DJBH = ?2",
          "UPDATE MoveStorageList SET Acception = '1', Accepter = ?1, AccTime = %1 WHERE DJBH = ?2"}) {
        Statement st(db, utf8(QString::fromLatin1(step).arg(QLatin1String(kToday))));
        st.bindText(1, person);
        st.bindText(2, move);
        st.execute();
    }
}

void markExecuted(sqlite3* db, const QString& number, const QString& person)
{
    Statement mark(db, utf8(QStringLiteral("UPDATE WholeTransferManagent SET Executed = '1', Executer = ?1, "
                                           "ExecuteTime = %1 WHERE DJBH = ?2 AND TRIM(IFNULL(Executed, '0')) <> '1'")
                                .arg(QLatin1String(kToday))));
    mark.bindText(1, person);
    mark.bindText(2, number);
    mark.execute();
}

// WholeMusterFreightExe(number, operator, mode "1" manual or "2" automatic), one transaction: false
// for another mode, an unknown, unchecked or stopped document, a shortage or a row that sends a warehouse
// to itself; else one warehouse move
// per sending and receiving pair (DJGL the document), booked, then the document marked executed. A
// document whose moves exist answers true and moves nothing again.
kv::RemoteValue exe(appsrv::MethodCall& call)
{
    sqlite3* db = call.db;
    const QString number = call.text(0).trimmed();
    const QString person = call.text(1).trimmed();
    const QString mode = call.text(2).trimmed();
    if (number.isEmpty() || (mode != QLatin1String("1") && mode != QLatin1String("2")))
        return kv::RemoteValue::fromBool(false);
    appbase::WriteTransaction transaction(db);
    {
        Statement st(db, "SELECT TRIM(IFNULL(Checked, '0')) = '1' AND TRIM(IFNULL(Stop, '0')) <> '1' FROM "
                         "WholeTransferManagent WHERE DJBH = ?1");
        st.bindText(1, number);
        if (!st.step() || st.intColumn(0) == 0)
            return kv::RemoteValue::fromBool(false);
    }
    bool moved = false;
    {
        Statement st(db, "SELECT 1 FROM MoveStorageList WHERE DJGL = ?1 LIMIT 1");
        st.bindText(1, number);
        moved = st.step();
    }
    if (!moved) {
        if (!shortages(db, number).empty())
            return kv::RemoteValue::fromBool(false);
        std::vector<std::pair<QString, QString>> pairs;
        {
            Statement st(db, "SELECT TRIM(OutStoreCode), TRIM(InStoreCode) FROM WholeTransferManagent_Out WHERE "
                             "DJBH = ?1 AND IFNULL(SL, 0) <> 0 GROUP BY 1, 2 ORDER BY 1, 2");
            st.bindText(1, number);
            while (st.step())
                pairs.emplace_back(st.textColumn(0), st.textColumn(1));
        }
        for (const auto& [from, to] : pairs)
            if (from.compare(to, Qt::CaseInsensitive) == 0)
                return kv::RemoteValue::fromBool(false);
        for (const auto& [from, to] : pairs)
            makeMove(db, number, from, to, person);
    }
    markExecuted(db, number, person);
    transaction.commit();
    return kv::RemoteValue::fromBool(true);
}

const appsrv::MethodRegistrar judgeRegistrar("WholeMusterFreightExeJudge", exeJudge);
const appsrv::MethodRegistrar exeRegistrar("WholeMusterFreightExe", exe);

} // namespace

} // namespace apptransfer
