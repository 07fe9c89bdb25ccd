// The batch distribution orders' remote methods: ApplyUpdateMrpData (a change log keyed by up to eight
// columns) and WholeMixOrdExe (an order made into the notices of its receiving warehouses).

#include <vector>

#include <QStringList>

#include "kv/appbase/ChangeApplier.h"
#include "kv/appbase/DocumentNumbers.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/data/RecordSetStream.h"

#include "TransferSql_p.h"

namespace apptransfer {

namespace {

using appbase::Statement;
using appbase::utf8;

// ApplyUpdateMrpData(change packet, table, eight key texts): the packet's pending rows applied to
// the table by the named keys (empty texts dropped), all or nothing.
kv::RemoteValue applyUpdateMrpData(appsrv::MethodCall& call)
{
    const kv::RecordSet rs = kv::decodeRecordSet(call.args.at(0).bytes(), QStringLiteral("ApplyUpdateMrpData"));
    QStringList keys;
    for (int i = 2; i < 10 && i < static_cast<int>(call.args.size()); ++i)
        keys << call.text(i);
    appbase::applyChanges(call.db, rs, appbase::ApplyTarget{call.text(1), keys, true});
    return kv::RemoteValue::fromBool(true);
}

struct Receiver {
    QString warehouse;
    bool shop = false;
    QString customer; // the party whose DefStock the warehouse is (channel notices)
    QString priceColumn;
};

std::vector<Receiver> receiversOf(sqlite3* db, const QString& order)
{
    std::vector<Receiver> receivers;
    Statement st(db, "SELECT TRIM(l.InStoreCode), TRIM(IFNULL(s.XZDM, '')), "
                     "IFNULL((SELECT TRIM(c.CustomerID) FROM CustomerList c WHERE c.DefStock = l.InStoreCode "
                     "ORDER BY c.CustomerID LIMIT 1), ''), TRIM(IFNULL(s.JGXZ, '')) "
                     "FROM WholeMixNotListMX l LEFT JOIN StorageList s ON s.StorageID = l.InStoreCode "
                     "WHERE l.DJBH = ?1 AND IFNULL(l.SL, 0) <> 0 GROUP BY TRIM(l.InStoreCode) ORDER BY 1");
    st.bindText(1, order);
    while (st.step()) {
        const QString kind = st.textColumn(1);
        receivers.push_back({st.textColumn(0),
                             kind == QLatin1String("3") || kind == QLatin1String("7") || kind == QLatin1String("8"),
                             st.textColumn(2), st.textColumn(3)});
    }
    return receivers;
}

// One unchecked notice of a receiving warehouse with the order's lines of that warehouse.
void makeNotice(sqlite3* db, const QString& order, const Receiver& r, const QString& person)
{
    const QString party = r.shop ? r.warehouse : (r.customer.isEmpty() ? r.warehouse : r.customer);
    const QString header = r.shop ? QStringLiteral("PeihuoStoNotList") : QStringLiteral("RoutePeihuoNotList");
    const QString number = appbase::drawNumber(db, (r.shop ? QStringLiteral("PT") : QStringLiteral("QT")) + party,
                                               appbase::NumberDrawer{person, {}, {}});
    Statement head(
        db, utf8(QStringLiteral(
                     "INSERT INTO %1 (DJBH, DJRQ, DJGL, JGXZ, QDDM, DM1, DM2, SL, SL1, SL2, SL3, JE, BZJE, ZDR, ZDRQ, "
                     "Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice, Spare1, Remark) "
                     "SELECT ?1, %2, h.DJBH, ?2, h.QDDM, ?3, h.OutStoreCode, SUM(l.SL), 0, 0, 0, SUM(l.JE), "
                     "SUM(l.BZJE), ?4, %2, '0', '0', '0', '0', '0', '0', '0', '0', h.Remark "
                     "FROM WholeMixNotList h JOIN WholeMixNotListMX l ON l.DJBH = h.DJBH "
                     "WHERE h.DJBH = ?5 AND TRIM(l.InStoreCode) = ?6 AND IFNULL(l.SL, 0) <> 0 GROUP BY h.DJBH")
                     .arg(header, QLatin1String(kToday))));
    head.bindText(1, number);
    head.bindText(2, r.priceColumn.isEmpty() ? QStringLiteral("OutPrice1") : r.priceColumn);
    head.bindText(3, party);
    head.bindText(4, person);
    head.bindText(5, order);
    head.bindText(6, r.warehouse);
    head.execute();
    Statement lines(db, utf8(QStringLiteral("INSERT INTO %1MX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, "
                                            "SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Spare1) "
                                            "SELECT ?1, ROW_NUMBER() OVER (ORDER BY id), 1000 + ROW_NUMBER() OVER "
                                            "(ORDER BY id), ProductID, SpProperty1, SpProperty2, SL, 0, 0, 0, DJ, "
                                            "ZK, JE, BZJ, BZJE, '0' FROM WholeMixNotListMX WHERE DJBH = ?2 AND "
                                            "TRIM(InStoreCode) = ?3 AND IFNULL(SL, 0) <> 0 ORDER BY id")
                                 .arg(header)));
    lines.bindText(1, number);
    lines.bindText(2, order);
    lines.bindText(3, r.warehouse);
    lines.execute();
}

// WholeMixOrdExe(number, operator): in one transaction, each receiving warehouse of a checked, live
// order not executed yet gets one unchecked notice linked to the order (a shop warehouse a shop
// supply notice, any other the channel notice of the party it belongs to), then the order is marked
// executed. False, and nothing changed, for any other order and for one without a line to send.
kv::RemoteValue wholeMixOrdExe(appsrv::MethodCall& call)
{
    sqlite3* db = call.db;
    const QString order = call.text(0).trimmed();
    const QString person = call.text(1).trimmed();
    appbase::WriteTransaction transaction(db);
    {
        Statement st(db, "SELECT TRIM(IFNULL(Checked, '0')) = '1' AND TRIM(IFNULL(Stop, '0')) <> '1' AND "
                         "TRIM(IFNULL(Executed, '0')) <> '1' FROM WholeMixNotList WHERE DJBH = ?1");
        st.bindText(1, order);
        if (order.isEmpty() || !st.step() || st.intColumn(0) == 0)
            return kv::RemoteValue::fromBool(false);
    }
    const std::vector<Receiver> receivers = receiversOf(db, order);
    if (receivers.empty())
        return kv::RemoteValue::fromBool(false);
    for (const Receiver& r : receivers)
        makeNotice(db, order, r, person);
    Statement mark(db, utf8(QStringLiteral("UPDATE WholeMixNotList SET Executed = '1', Executer = ?1, ExecuteTime = %1 "
                                           "WHERE DJBH = ?2")
                                .arg(QLatin1String(kToday))));
    mark.bindText(1, person);
    mark.bindText(2, order);
    mark.execute();
    transaction.commit();
    return kv::RemoteValue::fromBool(true);
}

const appsrv::MethodRegistrar mrpRegistrar("ApplyUpdateMrpData", applyUpdateMrpData);
const appsrv::MethodRegistrar executeRegistrar("WholeMixOrdExe", wholeMixOrdExe);

} // namespace

} // namespace apptransfer
