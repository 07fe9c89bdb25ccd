#include "kv/framework/GlobalUnit.h"

#include "kv/rtl/Application.h"
#include "kv/framework/ConnectionHealthUnit.h"
#include "kv/framework/DMServerUnit.h"
#include "kv/data/DataSet.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/framework/PublicUnit.h"
#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/RemoteCall.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/remote/RemoteValue.h"

using kv::RemoteArgs;
using kv::RemoteValue;

namespace {

const QString kConnectionError = QStringLiteral("远程服务器连接错误！");
const QString kNetworkDownSplit = QStringLiteral("网络连接已断开,请检查网络配置！...");
const QString kNotConnectedSplit = QStringLiteral("远程服务器连接错误！...");

using Failure = CallFailure;

RemoteValue W(const QString& text) { return RemoteValue::fromText(text); }
RemoteValue D(const QByteArray& bytes) { return RemoteValue::fromRecordSet(bytes); }

struct CallFailed {};

// One pass of the event loop, so the user interface catches up between calls.
void ProcessMessages()
{
    if (kv::Application* app = kv::Application::instance())
        app->processMessages();
}

// Answer conversions; an answer that does not convert is a failed call.
bool toBoolean(const RemoteValue& answer)
{
    bool ok = false;
    const bool value = answer.toBoolean(&ok);
    if (!ok)
        throw CallFailed{};
    return value;
}

QString toText(const RemoteValue& answer)
{
    bool ok = false;
    QString value = answer.toText(&ok);
    if (!ok)
        throw CallFailed{};
    return value;
}

QByteArray toBytes(const RemoteValue& answer)
{
    if (answer.kind() != RemoteValue::Kind::Bytes && answer.kind() != RemoteValue::Kind::RecordSet)
        throw CallFailed{};
    return answer.bytes();
}

kv::RecordSet toRecordSet(const RemoteValue& answer) { return kv::decodeRecordSet(toBytes(answer)); }

void closeDataModuleConnection()
{
    if (kv::RemoteConnection* socket = DMServerSocket())
        socket->close();
}

// Steps 4 to 6 of every wrapper: the call, the conversion and one pass of the event loop.
template <class Convert>
auto invokeAndConvert(kv::RemoteConnection& socket, const QString& method, const RemoteArgs& args,
                      Convert convert)
{
    auto result = convert(socket.invoke(method, args));
    ProcessMessages();
    return result;
}

template <class Convert>
auto callServer(Failure kind, const QString& method, const RemoteArgs& args, Convert convert)
{
    switch (kind) {
    case Failure::Split: {
        if (!IsNetworkConnected())
            throw kv::ERemoteError(kNetworkDownSplit);
        kv::RemoteConnection* socket = DMServerSocket();
        if (!socket || !socket->connected())
            throw kv::ERemoteError(kNotConnectedSplit);
        try {
            return invokeAndConvert(*socket, method, args, convert);
        } catch (...) {
            throw kv::ERemoteError(kConnectionError);
        }
    }
    case Failure::Reconnecting:
        try {
            kv::RemoteConnection* socket = DMServerSocket();
            if (!socket)
                throw CallFailed{};
            return invokeAndConvert(*socket, method, args, convert);
        } catch (...) {
        }
        ReconnectServer(); // raises the same text when the server cannot be reached
        throw kv::ERemoteError(kConnectionError);
    case Failure::Guarded:
    case Failure::Closing:
        break;
    }
    try {
        if (!IsNetworkConnected())
            throw CallFailed{};
        kv::RemoteConnection* socket = DMServerSocket();
        if (!socket || !socket->connected())
            throw CallFailed{};
        return invokeAndConvert(*socket, method, args, convert);
    } catch (...) {
    }
    if (kind == Failure::Closing)
        closeDataModuleConnection();
    throw kv::ERemoteError(kConnectionError);
}

bool guardedBoolean(const QString& method, const RemoteArgs& args)
{
    return callServer(Failure::Guarded, method, args, toBoolean);
}

QString guardedText(const QString& method, const RemoteArgs& args)
{
    return callServer(Failure::Guarded, method, args, toText);
}

// The data-packet answer becomes the set's whole data. Filling the set is part of converting the
// answer, so a set that cannot take it (a declared field the answer lacks) is a failed call too.
// The set is untouched when the call itself fails.
void fillDataSet(Failure kind, kv::DataSet& set, const QString& method, const RemoteArgs& args)
{
    callServer(kind, method, args, [&set](const RemoteValue& answer) {
        kv::RecordSet rows = toRecordSet(answer);
        set.close();
        set.open(std::move(rows));
        return true;
    });
}

} // namespace

bool CallServerBoolean(CallFailure kind, const QString& method, const kv::RemoteArgs& args)
{
    return callServer(kind, method, args, toBoolean);
}

QString CallServerText(CallFailure kind, const QString& method, const kv::RemoteArgs& args)
{
    return callServer(kind, method, args, toText);
}

QByteArray CallServerBytes(CallFailure kind, const QString& method, const kv::RemoteArgs& args)
{
    return callServer(kind, method, args, toBytes);
}

QByteArray CallGetDataFromSrvRdt(const QString& sql, const QString& w2, const QString& w3, const QString& extra)
{
    return CallServerBytes(Failure::Closing, QStringLiteral("GetDataFromSrvRdt"), {W(sql), W(w2), W(w3), W(extra)});
}

bool CallSaveADOData(const QByteArray& recordSet, const QString& w1, const QString& w2, const QString& w3,
                     const QString& w4, const QString& w5)
{
    return CallServerBoolean(Failure::Closing, QStringLiteral("SaveADOData"),
                       {D(recordSet), W(w1), W(w2), W(w3), W(w4), W(w5)});
}

bool CallUpDateTableSTR(const QString& sql, const QString& flag)
{
    return guardedBoolean(QStringLiteral("UpDateTableSTR"), {W(sql), W(flag)});
}

void GetDataFromServer(kv::DataSet& set, const QString& sql, const QString& w2, const QString& w3)
{
    fillDataSet(Failure::Split, set, QStringLiteral("GetDataFromServer"), {W(sql), W(w2), W(w3)});
}

QString CallGetOutNumber(const QString& key)
{
    return guardedText(QStringLiteral("GetOutNumber"), {W(key)});
}

bool CallGetInNumber(const QString& key, const QString& number)
{
    return guardedBoolean(QStringLiteral("GetInNumber"), {W(key), W(number)});
}

bool CallCheckOperationState(const QString& number, const QString& stateField, const QString& table)
{
    return guardedBoolean(QStringLiteral("CheckOperationState"), {W(number), W(stateField), W(table)});
}

bool CallUpdateOrderNoticeAmount(const QString& w1, const QString& w2, const QString& w3, const QString& w4,
                                 const QString& w5, const QString& w6, const QString& w7, const QString& mode)
{
    return guardedBoolean(QStringLiteral("UpdateOrderNoticeAmount"),
                          {W(w1), W(w2), W(w3), W(w4), W(w5), W(w6), W(w7), W(mode)});
}

bool CallCheckMoveGoodsUNExcuted(const QString& number)
{
    return guardedBoolean(QStringLiteral("CheckMoveGoodsUNExcuted"), {W(number)});
}

bool CallMusterFreightCreate(const QString& w1, const QString& w2, const QString& w3, const QString& w4,
                             const QString& w5, const QString& w6, float f1, float f2)
{
    return guardedBoolean(QStringLiteral("MusterFreightCreate"),
                          {W(w1), W(w2), W(w3), W(w4), W(w5), W(w6), RemoteValue::fromFloat(f1),
                           RemoteValue::fromFloat(f2)});
}

bool CallCheckStandard(const QString& product, const QString& colour, const QString& size)
{
    return guardedBoolean(QStringLiteral("CheckStandard"), {W(product), W(colour), W(size)});
}

void CallGetQueryDataFromServer(kv::DataSet& set, const QString& view, const QString& condition,
                                const QString& kind)
{
    fillDataSet(Failure::Guarded, set, QStringLiteral("GetQueryDataFromServer"),
                {W(view), W(condition), W(kind)});
}

bool CallApplyUpdateMaster(const QByteArray& delta, const QString& table, const QString& key1,
                           const QString& key2, const QString& w5, const QString& w6)
{
    return guardedBoolean(QStringLiteral("ApplyUpdateMaster"),
                          {D(delta), W(table), W(key1), W(key2), W(w5), W(w6)});
}

bool CallApplyUpdateDelta(const QByteArray& delta, const QString& table, const QString& key1,
                          const QString& key2, const QString& key3, const QString& key4, const QString& key5,
                          const QString& key6)
{
    return guardedBoolean(QStringLiteral("ApplyUpdateDelta"),
                          {D(delta), W(table), W(key1), W(key2), W(key3), W(key4), W(key5), W(key6)});
}

bool CallApplyUpdateMrpData(const QByteArray& delta, const QString& table, const QString& key1,
                            const QString& key2, const QString& key3, const QString& key4, const QString& key5,
                            const QString& key6, const QString& key7, const QString& key8)
{
    return CallServerBoolean(Failure::Reconnecting, QStringLiteral("ApplyUpdateMrpData"),
                       {D(delta), W(table), W(key1), W(key2), W(key3), W(key4), W(key5), W(key6), W(key7),
                        W(key8)});
}

bool CallCanDelbaseDoc(qint32 kind, const QString& code, const QString& w3, const QString& w4)
{
    return CallServerBoolean(Failure::Reconnecting, QStringLiteral("CanDelbaseDoc"),
                       {RemoteValue::fromInt(kind), W(code), W(w3), W(w4)});
}

bool CallCreateStorageList(const QString& key)
{
    return guardedBoolean(QStringLiteral("CreateStorageList"), {W(key)});
}

bool CallUpdatetProductPrice(const QString& number)
{
    return guardedBoolean(QStringLiteral("UpdatetProductPrice"), {W(number)});
}

bool CallUpdatetProductCostPrice(const QString& number)
{
    return guardedBoolean(QStringLiteral("UpdatetProductCostPrice"), {W(number)});
}

bool CallUpdateOrderQuitAmount(const QString& code, const QString& w2, const QString& w3, const QString& w4,
                               const QString& table, const QString& number, const QString& w7)
{
    return guardedBoolean(QStringLiteral("UpdateOrderQuitAmount"),
                          {W(code), W(w2), W(w3), W(w4), W(table), W(number), W(w7)});
}

bool CallStoreClosingProductSign(const QString& year, const QString& month, const QString& w3,
                                 const QString& action)
{
    return guardedBoolean(QStringLiteral("StoreClosingProductSign"), {W(year), W(month), W(w3), W(action)});
}

bool CallMaintenanceBillID(const QString& key, qint16 counter, const QString& w3)
{
    return guardedBoolean(QStringLiteral("MaintenanceBillID"), {W(key), RemoteValue::fromInt(counter), W(w3)});
}

bool CallStoragePLCreate(const QString& number, const QString& date, const QString& warehouse,
                         const QString& scope)
{
    return guardedBoolean(QStringLiteral("StoragePLCreate"), {W(number), W(date), W(warehouse), W(scope)});
}

bool CallCreateAdjustData(const QString& number, const QString& date, const QString& channel,
                          const QString& maker, const QString& warehouse, const QString& mode)
{
    return guardedBoolean(QStringLiteral("CreateAdjustData"),
                          {W(number), W(date), W(channel), W(maker), W(warehouse), W(mode)});
}

bool CallCustAveryDayInOutStockSub(const QString& step, const QString& date)
{
    return guardedBoolean(QStringLiteral("CustAveryDayInOutStockSub"), {W(step), W(date)});
}

bool CallProductStockChangeCompList(const QString& step, const QString& w2, const QString& w3,
                                    const QString& w4, const QString& w5)
{
    return guardedBoolean(QStringLiteral("ProductStockChangeCompList"), {W(step), W(w2), W(w3), W(w4), W(w5)});
}

bool CallUpdateUpBillToDownBillExeNumb(const QString& w1, const QString& w2, const QString& w3,
                                       const QString& w4, const QString& w5, const QString& w6,
                                       const QString& w7, const QString& mode)
{
    return CallServerBoolean(Failure::Reconnecting, QStringLiteral("UpdateUpBillToDownBillExeNumb"),
                       {W(w1), W(w2), W(w3), W(w4), W(w5), W(w6), W(w7), W(mode)});
}

bool CallWholeMusterFreightExe(const QString& number, const QString& operatorName, const QString& mode)
{
    return guardedBoolean(QStringLiteral("WholeMusterFreightExe"), {W(number), W(operatorName), W(mode)});
}

void CallWholeMusterFreightExeJudge(kv::DataSet& set, const QString& number, const QString& operatorName,
                                    const QString& w3)
{
    fillDataSet(Failure::Guarded, set, QStringLiteral("WholeMusterFreightExeJudge"),
                {W(number), W(operatorName), W(w3)});
}

void CallStorageDataAnalyse(kv::DataSet& set, const QString& w1, const QString& w2, const QString& w3,
                            const QString& w4, const QString& w5, const QString& w6)
{
    fillDataSet(Failure::Guarded, set, QStringLiteral("StorageDataAnalyse"),
                {W(w1), W(w2), W(w3), W(w4), W(w5), W(w6)});
}

bool CallWholeMixOrdExe(const QString& number, const QString& operatorName)
{
    return guardedBoolean(QStringLiteral("WholeMixOrdExe"), {W(number), W(operatorName)});
}

bool CallNonBusinessDays(const QString& w1, const QString& shops)
{
    return CallServerBoolean(Failure::Closing, QStringLiteral("NonBusinessDays"), {W(w1), W(shops)});
}

QString CallGetLogin(const QString& clerk, const QString& passwordDigest, const QString& terminal)
{
    return guardedText(QStringLiteral("GetLogin"), {W(clerk), W(passwordDigest), W(terminal)});
}

QString CallBeginPosBusiness(const QString& w1, const QString& w2, const QString& w3, const QString& w4)
{
    return guardedText(QStringLiteral("BeginPosBusiness"), {W(w1), W(w2), W(w3), W(w4)});
}

bool CallEndPosBusiness(const QString& w1, const QString& w2, const QString& w3, const QString& w4)
{
    return guardedBoolean(QStringLiteral("EndPosBusiness"), {W(w1), W(w2), W(w3), W(w4)});
}

void GetDataFromServer(kv::RemoteConnection& connection, kv::DataSet& set, const QString& sql,
                       const QString& w2, const QString& w3, QString& error)
{
    error.clear();
    try {
        // A worker thread: no event-loop pass here, it belongs to the main thread.
        kv::RecordSet answer = toRecordSet(connection.invoke(QStringLiteral("GetDataFromServer"),
                                                            {W(sql), W(w2), W(w3)}));
        set.close();
        set.open(std::move(answer));
    } catch (...) {
        error = kConnectionError;
    }
}

bool CallApplyUpdateMaster(kv::RemoteConnection& connection, const QByteArray& delta, const QString& table,
                           const QString& key1, const QString& key2, const QString& w5, const QString& w6)
{
    try {
        if (!IsNetworkConnected())
            throw CallFailed{};
        kv::RemoteConnection* socket = DMServerSocket();
        if (!socket || !socket->connected())
            throw CallFailed{};
        return invokeAndConvert(connection, QStringLiteral("ApplyUpdateMaster"),
                                {D(delta), W(table), W(key1), W(key2), W(w5), W(w6)}, toBoolean);
    } catch (...) {
    }
    throw kv::ERemoteError(kConnectionError);
}

// Record-set routines

void OpenServerQuery(const QString& sql, const QString& extra, kv::DataSet& set)
{
    const QByteArray answer = CallGetDataFromSrvRdt(sql, QString(), QString(), extra);
    // A stream that does not decode raises its own error; the set is untouched until then.
    kv::RecordSet rows = kv::decodeRecordSet(answer);
    set.close();
    set.open(std::move(rows));
}

bool SaveADODataSet(kv::DataSet& set, const QString& t1, const QString& t2, const QString& t3,
                    const QString& t4, const QString& t5)
{
    set.checkBrowseMode();
    const std::shared_ptr<kv::RecordSet> rows = set.recordSet();
    if (!rows)
        throw kv::EDatabaseError(QStringLiteral("SaveADODataSet: the data set is not open"));
    if (!CallSaveADOData(kv::encodeRecordSet(*rows), t1, t2, t3, t4, t5))
        return false;
    set.acceptChanges();
    return true;
}

void OpenPrintTable(kv::DataSet& set, const QString& lineTable, const QString& number)
{
    const QString sql = QStringLiteral("exec st_PrintTable ") + quotedSql(lineTable) + QLatin1Char(',')
                        + quotedSql(number);
    try {
        OpenServerQuery(sql, QString(), set);
    } catch (...) {
        throw kv::ERemoteError(kConnectionError);
    }
}

void OpenQueryDataFromServer(kv::DataSet& set, const QString& view, const QString& condition,
                             const QString& kind)
{
    try {
        kv::RemoteConnection* socket = DMServerSocket();
        if (!IsNetworkConnected() || !socket || !socket->connected())
            throw CallFailed{};
        const QString sql = QStringLiteral("exec st_GetQueryDataFromServer ") + quotedSql(view)
                            + QLatin1Char(',') + quotedSql(condition) + QLatin1Char(',')
                            + quotedSql(kind);
        OpenServerQuery(sql, QString(), set);
        ProcessMessages();
        return;
    } catch (...) {
    }
    closeDataModuleConnection();
    ReconnectServer();
    throw kv::ERemoteError(kConnectionError);
}
