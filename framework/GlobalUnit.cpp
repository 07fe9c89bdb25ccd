#include "kv/framework/GlobalUnit.h"

#include <exception>
#include <string_view>

#include <QPointer>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetParts.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/ConnectionHealthUnit.h"
#include "kv/framework/DMServerUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RemoteCall.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/remote/RemoteValue.h"
#include "kv/rtl/Application.h"
#include "kv/rtlcore/Exceptions.h"

using kv::RemoteArgs;
using kv::RemoteValue;

namespace {

const QString kConnectionError = QStringLiteral("远程服务器连接错误！");
const QString kNetworkDownSplit = QStringLiteral("网络连接已断开,请检查网络配置！...");
const QString kNotConnectedSplit = QStringLiteral("远程服务器连接错误！...");

using Failure = CallFailure;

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
    if (kv::RemoteConnection* socket = dataModuleSocket())
        socket->close();
}

// Steps 4 to 6 of every wrapper: the call, the conversion and one pass of the event loop.
// parts: takes a record-set answer in parts as they arrive (none: the answer comes whole).
template <class Convert>
auto invokeAndConvert(kv::RemoteConnection& socket, const QString& method, const RemoteArgs& args, Convert convert,
                      const kv::RemoteConnection::AnswerPartReceiver& parts = {})
{
    auto result = convert(socket.invoke(method, args, parts));
    ProcessMessages();
    return result;
}

// The socket a call of this kind goes to, after the kind's checks: a split call raises its own
// texts, the others CallFailed.
kv::RemoteConnection& callSocket(Failure kind)
{
    switch (kind) {
    case Failure::Split: {
        if (!IsNetworkConnected())
            throw kv::ERemoteError(kNetworkDownSplit);
        kv::RemoteConnection* socket = dataModuleSocket();
        if (!socket || !socket->connected())
            throw kv::ERemoteError(kNotConnectedSplit);
        return *socket;
    }
    case Failure::Reconnecting:
        if (kv::RemoteConnection* socket = dataModuleSocket())
            return *socket;
        throw CallFailed{};
    case Failure::Guarded:
    case Failure::Closing: break;
    }
    if (!IsNetworkConnected())
        throw CallFailed{};
    kv::RemoteConnection* socket = dataModuleSocket();
    if (!socket || !socket->connected())
        throw CallFailed{};
    return *socket;
}

// What a failed call of this kind does and raises.
[[noreturn]] void callFailed(Failure kind)
{
    if (kind == Failure::Reconnecting)
        ReconnectServer(); // raises the same text when the server cannot be reached
    if (kind == Failure::Closing)
        closeDataModuleConnection();
    throw kv::ERemoteError(kConnectionError);
}

// call(socket) makes the call on the socket the kind's checks give and converts its answer.
template <class Call>
auto callServerWith(Failure kind, Call call)
{
    kv::RemoteConnection* socket = nullptr;
    try {
        socket = &callSocket(kind);
    } catch (...) {
        if (kind == Failure::Split)
            throw;
        callFailed(kind);
    }
    try {
        return call(*socket);
    } catch (...) {
        callFailed(kind);
    }
}

template <class Convert>
auto callServer(Failure kind, const QString& method, const RemoteArgs& args, Convert convert,
                const kv::RemoteConnection::AnswerPartReceiver& parts = {})
{
    return callServerWith(
        kind, [&](kv::RemoteConnection& socket) { return invokeAndConvert(socket, method, args, convert, parts); });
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

// A method of the protocol table reached by name must be called as the table says.
void checkAgainstTable(Failure kind, const QString& method, const RemoteArgs& args, std::string_view answerKinds)
{
    const kv::ProtocolMethod* m = kv::findProtocolMethod(QStringView(method));
    if (!m)
        return;
    bool fits = m->failure == kind && args.size() == m->argKinds.size()
                && answerKinds.find(m->answerKind) != std::string_view::npos;
    for (std::size_t i = 0; fits && i < args.size(); ++i)
        fits = kv::protocolArgFits(m->argKinds[i], args[i]);
    if (!fits)
        qFatal("%s is called otherwise than the protocol table says (kinds %.*s, answer %c)", qPrintable(method),
               int(m->argKinds.size()), m->argKinds.data(), m->answerKind);
}

} // namespace

bool callServerBoolean(CallFailure kind, const QString& method, const kv::RemoteArgs& args)
{
    checkAgainstTable(kind, method, args, "B");
    return callServer(kind, method, args, toBoolean);
}

QString callServerText(CallFailure kind, const QString& method, const kv::RemoteArgs& args)
{
    checkAgainstTable(kind, method, args, "T");
    return callServer(kind, method, args, toText);
}

QByteArray callServerBytes(CallFailure kind, const QString& method, const kv::RemoteArgs& args)
{
    checkAgainstTable(kind, method, args, "AP");
    return callServer(kind, method, args, toBytes);
}

void callServerDataSet(CallFailure kind, kv::DataSet& set, const QString& method, const kv::RemoteArgs& args)
{
    checkAgainstTable(kind, method, args, "P");
    fillDataSet(kind, set, method, args);
}

kv::RecordSet callServerRecordSet(CallFailure kind, const QString& method, const kv::RemoteArgs& args)
{
    ServerRecordSetCall call(kind, method, args);
    return call.take();
}

struct ServerRecordSetCall::State {
    CallFailure kind;
    kv::RecordSetParts rows;
    QPointer<kv::RemoteConnection> socket;
    kv::RemoteConnection::Ticket ticket = 0;
    std::exception_ptr checks; // what the kind's checks raised, raised again by take()
    bool taken = false;
};

ServerRecordSetCall::ServerRecordSetCall(CallFailure kind, const QString& method, const kv::RemoteArgs& args)
    : d(std::make_unique<State>())
{
    checkAgainstTable(kind, method, args, "AP");
    d->kind = kind;
    // What fails here is raised by take(), as the call would have raised it.
    kv::RemoteConnection* socket = nullptr;
    try {
        socket = &callSocket(kind);
    } catch (...) {
        if (kind == Failure::Split)
            d->checks = std::current_exception();
        return;
    }
    try {
        d->ticket = socket->send(method, args, [rows = &d->rows](const QByteArray& part) { rows->add(part); });
        d->socket = socket;
    } catch (...) {
    }
}

ServerRecordSetCall::~ServerRecordSetCall()
{
    if (!d->taken && d->socket && d->ticket != 0)
        d->socket->discard(d->ticket);
}

kv::RecordSet ServerRecordSetCall::take()
{
    d->taken = true;
    if (d->checks)
        std::rethrow_exception(d->checks);
    if (!d->socket)
        callFailed(d->kind);
    kv::RemoteConnection& socket = *d->socket;
    try {
        d->rows.add(toBytes(socket.wait(d->ticket)));
        kv::RecordSet rows = d->rows.take();
        ProcessMessages();
        return rows;
    } catch (...) {
        callFailed(d->kind);
    }
}

QByteArray CallGetDataFromSrvRdt(const QString& sql, const QString& spare1, const QString& spare2, const QString& extra)
{
    return callProtocolMethod<"GetDataFromSrvRdt">(sql, spare1, spare2, extra);
}

bool CallSaveADOData(const QByteArray& recordSet, const QString& spare1, const QString& spare2, const QString& spare3,
                     const QString& spare4, const QString& spare5)
{
    return callProtocolMethod<"SaveADOData">(recordSet, spare1, spare2, spare3, spare4, spare5);
}

bool CallUpDateTableSTR(const QString& sql, const QString& flag)
{
    return callProtocolMethod<"UpDateTableSTR">(sql, flag);
}

void GetDataFromServer(kv::DataSet& set, const QString& sql, const QString& spare1, const QString& spare2)
{
    fillFromProtocolMethod<"GetDataFromServer">(set, sql, spare1, spare2);
}

QString CallGetOutNumber(const QString& key) { return callProtocolMethod<"GetOutNumber">(key); }

bool CallGetInNumber(const QString& key, const QString& number)
{
    return callProtocolMethod<"GetInNumber">(key, number);
}

bool CallCheckOperationState(const QString& number, const QString& stateField, const QString& table)
{
    return callProtocolMethod<"CheckOperationState">(number, stateField, table);
}

bool CallUpdateOrderNoticeAmount(const QString& view, const QString& noticeTables, const QString& orderTables,
                                 const QString& orderSuccessors, const QString& noticeSuccessors,
                                 const QString& orderLines, const QString& noticeLines, const QString& mode)
{
    return callProtocolMethod<"UpdateOrderNoticeAmount">(view, noticeTables, orderTables, orderSuccessors,
                                                         noticeSuccessors, orderLines, noticeLines, mode);
}

bool CallCheckMoveGoodsUNExcuted(const QString& number)
{
    return callProtocolMethod<"CheckMoveGoodsUNExcuted">(number);
}

bool CallMusterFreightCreate(const QString& number, const QString& senderAndOperator, const QString& receiverAndMode,
                             const QString& transitAndDate, const QString& sendingPriceColumn,
                             const QString& receivingPriceColumn, float inDiscount, float outDiscount)
{
    return callProtocolMethod<"MusterFreightCreate">(number, senderAndOperator, receiverAndMode, transitAndDate,
                                                     sendingPriceColumn, receivingPriceColumn, inDiscount, outDiscount);
}

bool CallCheckStandard(const QString& product, const QString& colour, const QString& size)
{
    return callProtocolMethod<"CheckStandard">(product, colour, size);
}

void CallGetQueryDataFromServer(kv::DataSet& set, const QString& view, const QString& condition, const QString& kind)
{
    fillFromProtocolMethod<"GetQueryDataFromServer">(set, view, condition, kind);
}

bool CallApplyUpdateMaster(const QByteArray& delta, const QString& table, const QString& key1, const QString& key2,
                           const QString& spare1, const QString& spare2)
{
    return callProtocolMethod<"ApplyUpdateMaster">(delta, table, key1, key2, spare1, spare2);
}

bool CallApplyUpdateDelta(const QByteArray& delta, const QString& table, const QString& key1, const QString& key2,
                          const QString& key3, const QString& key4, const QString& key5, const QString& key6)
{
    return callProtocolMethod<"ApplyUpdateDelta">(delta, table, key1, key2, key3, key4, key5, key6);
}

bool CallApplyUpdateMrpData(const QByteArray& delta, const QString& table, const QString& key1, const QString& key2,
                            const QString& key3, const QString& key4, const QString& key5, const QString& key6,
                            const QString& key7, const QString& key8)
{
    return callProtocolMethod<"ApplyUpdateMrpData">(delta, table, key1, key2, key3, key4, key5, key6, key7, key8);
}

bool CallCanDelbaseDoc(qint32 kind, const QString& code, const QString& spare1, const QString& spare2)
{
    return callProtocolMethod<"CanDelbaseDoc">(kind, code, spare1, spare2);
}

bool CallCreateStorageList(const QString& key) { return callProtocolMethod<"CreateStorageList">(key); }

bool CallUpdatetProductPrice(const QString& number) { return callProtocolMethod<"UpdatetProductPrice">(number); }

bool CallUpdatetProductCostPrice(const QString& number)
{
    return callProtocolMethod<"UpdatetProductCostPrice">(number);
}

bool CallUpdateOrderQuitAmount(const QString& code, const QString& spare1, const QString& spare2, const QString& spare3,
                               const QString& table, const QString& number, const QString& spare4)
{
    return callProtocolMethod<"UpdateOrderQuitAmount">(code, spare1, spare2, spare3, table, number, spare4);
}

bool CallStoreClosingProductSign(const QString& year, const QString& month, const QString& spare, const QString& action)
{
    return callProtocolMethod<"StoreClosingProductSign">(year, month, spare, action);
}

bool CallMaintenanceBillID(const QString& key, qint16 counter, const QString& spare)
{
    return callProtocolMethod<"MaintenanceBillID">(key, counter, spare);
}

bool CallStoragePLCreate(const QString& number, const QString& date, const QString& warehouse, const QString& scope)
{
    return callProtocolMethod<"StoragePLCreate">(number, date, warehouse, scope);
}

bool CallCreateAdjustData(const QString& number, const QString& date, const QString& channel, const QString& maker,
                          const QString& warehouse, const QString& mode)
{
    return callProtocolMethod<"CreateAdjustData">(number, date, channel, maker, warehouse, mode);
}

bool CallCustAveryDayInOutStockSub(const QString& step, const QString& date)
{
    return callProtocolMethod<"CustAveryDayInOutStockSub">(step, date);
}

bool CallProductStockChangeCompList(const QString& step, const QString& periodEnd, const QString& periodStart,
                                    const QString& filter1, const QString& filter2)
{
    return callProtocolMethod<"ProductStockChangeCompList">(step, periodEnd, periodStart, filter1, filter2);
}

bool CallUpdateUpBillToDownBillExeNumb(const QString& view, const QString& noticeTables, const QString& orderTables,
                                       const QString& orderSuccessors, const QString& noticeSuccessors,
                                       const QString& orderLines, const QString& noticeLines, const QString& mode)
{
    return callProtocolMethod<"UpdateUpBillToDownBillExeNumb">(view, noticeTables, orderTables, orderSuccessors,
                                                               noticeSuccessors, orderLines, noticeLines, mode);
}

bool CallWholeMusterFreightExe(const QString& number, const QString& operatorName, const QString& mode)
{
    return callProtocolMethod<"WholeMusterFreightExe">(number, operatorName, mode);
}

void CallWholeMusterFreightExeJudge(kv::DataSet& set, const QString& number, const QString& operatorName,
                                    const QString& spare)
{
    fillFromProtocolMethod<"WholeMusterFreightExeJudge">(set, number, operatorName, spare);
}

void CallStorageDataAnalyse(kv::DataSet& set, const QString& date, const QString& productCondition,
                            const QString& spare1, const QString& spare2, const QString& warehouseCondition,
                            const QString& kind)
{
    fillFromProtocolMethod<"StorageDataAnalyse">(set, date, productCondition, spare1, spare2, warehouseCondition, kind);
}

bool CallWholeMixOrdExe(const QString& number, const QString& operatorName)
{
    return callProtocolMethod<"WholeMixOrdExe">(number, operatorName);
}

bool CallNonBusinessDays(const QString& spare, const QString& shops)
{
    return callProtocolMethod<"NonBusinessDays">(spare, shops);
}

QString CallGetLogin(const QString& clerk, const QString& passwordDigest, const QString& terminal)
{
    return callProtocolMethod<"GetLogin">(clerk, passwordDigest, terminal);
}

QString CallBeginPosBusiness(const QString& terminal, const QString& terminalAgain, const QString& clerk,
                             const QString& password)
{
    return callProtocolMethod<"BeginPosBusiness">(terminal, terminalAgain, clerk, password);
}

bool CallEndPosBusiness(const QString& terminal, const QString& terminalAgain, const QString& clerk,
                        const QString& password)
{
    return callProtocolMethod<"EndPosBusiness">(terminal, terminalAgain, clerk, password);
}

void GetDataFromServer(kv::RemoteConnection& connection, kv::DataSet& set, const QString& sql, const QString& spare1,
                       const QString& spare2, QString& error)
{
    error.clear();
    try {
        // A worker thread: no event-loop pass here, it belongs to the main thread.
        const kv::ProtocolCall call = kv::protocolCall<"GetDataFromServer">(sql, spare1, spare2);
        kv::RecordSet answer = toRecordSet(connection.invoke(call.name, call.args));
        set.close();
        set.open(std::move(answer));
    } catch (...) {
        error = kConnectionError;
    }
}

bool CallApplyUpdateMaster(kv::RemoteConnection& connection, const QByteArray& delta, const QString& table,
                           const QString& key1, const QString& key2, const QString& spare1, const QString& spare2)
{
    try {
        if (!IsNetworkConnected())
            throw CallFailed{};
        kv::RemoteConnection* socket = dataModuleSocket();
        if (!socket || !socket->connected())
            throw CallFailed{};
        const kv::ProtocolCall call = kv::protocolCall<"ApplyUpdateMaster">(delta, table, key1, key2, spare1, spare2);
        return invokeAndConvert(connection, call.name, call.args, toBoolean);
    } catch (...) {
    }
    throw kv::ERemoteError(kConnectionError);
}

// Record-set routines

namespace {

// The answer decoded part by part as the server sends it; a part that does not decode fails the
// call, and the caller's set is untouched until the whole answer is in.
kv::RecordSet readServerQuery(const QString& sql, const QString& extra)
{
    const kv::ProtocolCall call = kv::protocolCall<"GetDataFromSrvRdt">(sql, QString(), QString(), extra);
    return callServerRecordSet(call.method.failure, call.name, call.args);
}

} // namespace

void OpenServerQuery(const QString& sql, const QString& extra, kv::DataSet& set, QByteArray& answer)
{
    kv::RecordSet rows = readServerQuery(sql, extra);
    QByteArray stream = kv::encodeRecordSet(rows);
    set.close();
    set.open(std::move(rows));
    answer = std::move(stream);
}

void OpenServerQuery(const QString& sql, const QString& extra, kv::DataSet& set)
{
    kv::RecordSet rows = readServerQuery(sql, extra);
    set.close();
    set.open(std::move(rows));
}

bool SaveADODataSet(kv::DataSet& set, const QString& t1, const QString& t2, const QString& t3, const QString& t4,
                    const QString& t5)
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
    const QString sql =
        QStringLiteral("exec st_PrintTable ") + quotedSql(lineTable) + QLatin1Char(',') + quotedSql(number);
    try {
        OpenServerQuery(sql, QString(), set);
    } catch (...) {
        throw kv::ERemoteError(kConnectionError);
    }
}

void OpenQueryDataFromServer(kv::DataSet& set, const QString& view, const QString& condition, const QString& kind)
{
    try {
        kv::RemoteConnection* socket = dataModuleSocket();
        if (!IsNetworkConnected() || !socket || !socket->connected())
            throw CallFailed{};
        const QString sql = QStringLiteral("exec st_GetQueryDataFromServer ") + quotedSql(view) + QLatin1Char(',')
                            + quotedSql(condition) + QLatin1Char(',') + quotedSql(kind);
        OpenServerQuery(sql, QString(), set);
        ProcessMessages();
        return;
    } catch (...) {
    }
    closeDataModuleConnection();
    ReconnectServer();
    throw kv::ERemoteError(kConnectionError);
}
