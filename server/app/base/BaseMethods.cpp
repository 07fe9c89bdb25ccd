// Saving record sets, running statement texts, document numbers and state checks.

#include "kv/appbase/ChangeApplier.h"
#include "kv/appbase/DocumentNumbers.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appbase/StatementRefusal.h"
#include "kv/appcore/AppSession.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/appcore/RecordSetAnswer.h"
#include "kv/data/RecordSetStream.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

namespace appbase {

StatementRefused::~StatementRefused() = default;

namespace {

// SaveADOData(record set, five empty texts): the record set's pending changes, all or nothing.
kv::RemoteValue saveADOData(appsrv::MethodCall& call)
{
    const kv::RecordSet rs = kv::decodeRecordSet(call.args.at(0).bytes(), QStringLiteral("SaveADOData"));
    applyChanges(call.db, rs);
    return kv::RemoteValue::fromBool(true);
}

// UpDateTableSTR(statements, flag): the whole text in one transaction; false when a procedure of it
// declined (nothing of the text stays).
kv::RemoteValue upDateTableSTR(appsrv::MethodCall& call)
{
    const QByteArray sql = call.text(0).toUtf8();
    try {
        call.session.run(std::string_view(sql.constData(), size_t(sql.size())));
    } catch (const StatementRefused&) {
        return kv::RemoteValue::fromBool(false);
    }
    return kv::RemoteValue::fromBool(true);
}

// GetDataFromServer(SQL, two empty texts): the answer as a data packet for a client data set.
kv::RemoteValue getDataFromServer(appsrv::MethodCall& call)
{
    appsrv::RecordSetAnswer answer;
    const QByteArray sql = call.text(0).toUtf8();
    call.session.run(std::string_view(sql.constData(), size_t(sql.size())), &answer);
    return kv::RemoteValue::fromRecordSet(answer.stream());
}

NumberDrawer drawerOf(const appsrv::MethodCall& call)
{
    return NumberDrawer{call.operatorCode, call.workstation, call.sessionId};
}

kv::RemoteValue getOutNumber(appsrv::MethodCall& call)
{
    return kv::RemoteValue::fromText(drawNumber(call.db, call.text(0), drawerOf(call)));
}

kv::RemoteValue getInNumber(appsrv::MethodCall& call)
{
    return kv::RemoteValue::fromBool(
        takeBackNumber(call.db, call.text(0), call.text(1), drawerOf(call), appsrv::sessionConnected));
}

// The column a state check finds its row by: DJBH, the one-column key of a table numbered
// otherwise (the order fairs of OrderClass by LBDM), or a number ("...BH") that begins a key of
// several columns (a spend-and-get scheme's rows by BuyandGetBH, then StorageID).
QString numberColumn(const std::vector<SchemaColumn>& columns)
{
    const QString number = findColumn(columns, QStringLiteral("DJBH"));
    if (!number.isEmpty())
        return number;
    QString key;
    bool several = false;
    for (const auto& c : columns) {
        if (c.keyPosition == 1)
            key = c.name;
        else if (c.keyPosition > 1)
            several = true;
    }
    if (several && !key.endsWith(QLatin1String("BH"), Qt::CaseInsensitive))
        return {};
    return key;
}

// CheckOperationState(number, state field, header table): true when the document's flag is "1".
// Field and table are names the schema must know; the number is bound as a value.
kv::RemoteValue checkOperationState(appsrv::MethodCall& call)
{
    const QString table = tableName(call.db, call.text(2), true);
    if (table.isEmpty())
        throw kv::Exception(QStringLiteral("CheckOperationState: no table %1").arg(call.text(2)));
    const auto columns = tableColumns(call.db, table);
    const QString field = findColumn(columns, call.text(1));
    const QString number = numberColumn(columns);
    if (field.isEmpty() || number.isEmpty())
        throw kv::Exception(
            QStringLiteral("CheckOperationState: no column %1 or no number column in %2").arg(call.text(1), table));
    const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?1 AND (%3 = '1' OR %3 = 1) LIMIT 1")
                            .arg(quoteName(table), quoteName(number), quoteName(field));
    Statement st(call.db, sql.toUtf8().toStdString());
    st.bindText(1, call.text(0).trimmed());
    return kv::RemoteValue::fromBool(st.step());
}

// MaintenanceBillID(key, count, ''): sets the counter of the key (a new key gets a row), so the next
// number drawn under it is count + 1. An empty key or a negative count answers false.
kv::RemoteValue maintenanceBillID(appsrv::MethodCall& call)
{
    const QString key = call.text(0).trimmed();
    const qint64 count = call.args.at(1).intValue();
    if (key.isEmpty() || count < 0)
        return kv::RemoteValue::fromBool(false);
    WriteTransaction tx(call.db);
    Statement st(call.db, "INSERT INTO BillList (BillID, BillName, BillCount) VALUES (?1, '', ?2) "
                          "ON CONFLICT (BillID) DO UPDATE SET BillCount = ?2");
    st.bindText(1, key);
    st.bindInt64(2, count);
    st.execute();
    tx.commit();
    return kv::RemoteValue::fromBool(true);
}

const appsrv::MethodRegistrar saveRegistrar("SaveADOData", saveADOData);
const appsrv::MethodRegistrar updateRegistrar("UpDateTableSTR", upDateTableSTR);
const appsrv::MethodRegistrar packetRegistrar("GetDataFromServer", getDataFromServer);
const appsrv::MethodRegistrar outNumberRegistrar("GetOutNumber", getOutNumber);
const appsrv::MethodRegistrar inNumberRegistrar("GetInNumber", getInNumber);
const appsrv::MethodRegistrar stateRegistrar("CheckOperationState", checkOperationState);
const appsrv::MethodRegistrar counterRegistrar("MaintenanceBillID", maintenanceBillID);

} // namespace

} // namespace appbase
