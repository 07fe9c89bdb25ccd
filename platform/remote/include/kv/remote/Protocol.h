#pragma once

#include <array>
#include <string_view>

#include <QByteArray>
#include <QString>
#include <QStringView>

#include "kv/remote/RemoteValue.h"

namespace kv {

// How a client wrapper fails (the texts it raises are in framework GlobalUnit.h):
//  Guarded: tests the network and the connection first, a failure leaves the connection as it is;
//  Closing: the same, but a failure closes the connection;
//  Split: tests first, with a text of its own for each test that fails;
//  Reconnecting: no tests before the call, a failure reconnects.
enum class CallFailure { Guarded, Closing, Split, Reconnecting };

// One remote method of the client's protocol.
struct ProtocolMethod {
    std::string_view name; // spelled as the client sends it, misspellings included
    // one letter per argument: W text, D data, I 32-bit integer, S 16-bit integer, F 32-bit float,
    // V a variant passed by reference (sent, and answered back when the server sets it)
    std::string_view argKinds;
    char answerKind;     // B Boolean, T text, A record set, P data packet (a record set too)
    CallFailure failure; // the client wrapper's
};

// The protocol: the server checks its methods' kinds against it, the client's wrappers take their
// kinds and failure kinds from it.
inline constexpr std::array<ProtocolMethod, 35> protocolMethods = {{
    {"GetDataFromSrvRdt", "WWWW", 'A', CallFailure::Closing},
    {"SaveADOData", "DWWWWW", 'B', CallFailure::Closing},
    {"UpDateTableSTR", "WW", 'B', CallFailure::Guarded},
    {"GetDataFromServer", "WWW", 'P', CallFailure::Split},
    {"GetOutNumber", "W", 'T', CallFailure::Guarded},
    {"GetInNumber", "WW", 'B', CallFailure::Guarded},
    {"CheckOperationState", "WWW", 'B', CallFailure::Guarded},
    {"UpdateOrderNoticeAmount", "WWWWWWWW", 'B', CallFailure::Guarded},
    {"CheckMoveGoodsUNExcuted", "W", 'B', CallFailure::Guarded},
    {"MusterFreightCreate", "WWWWWWFF", 'B', CallFailure::Guarded},
    {"CheckStandard", "WWW", 'B', CallFailure::Guarded},
    {"GetQueryDataFromServer", "WWW", 'P', CallFailure::Guarded},
    {"ApplyUpdateMaster", "DWWWWW", 'B', CallFailure::Guarded},
    {"ApplyUpdateDelta", "DWWWWWWW", 'B', CallFailure::Guarded},
    {"ApplyUpdateMrpData", "DWWWWWWWWW", 'B', CallFailure::Reconnecting},
    {"CanDelbaseDoc", "IWWW", 'B', CallFailure::Reconnecting},
    {"CreateStorageList", "W", 'B', CallFailure::Guarded},
    {"UpdatetProductPrice", "W", 'B', CallFailure::Guarded},
    {"UpdatetProductCostPrice", "W", 'B', CallFailure::Guarded},
    {"UpdateOrderQuitAmount", "WWWWWWW", 'B', CallFailure::Guarded},
    {"StoreClosingProductSign", "WWWW", 'B', CallFailure::Guarded},
    {"MaintenanceBillID", "WSW", 'B', CallFailure::Guarded},
    {"StoragePLCreate", "WWWW", 'B', CallFailure::Guarded},
    {"CreateAdjustData", "WWWWWW", 'B', CallFailure::Guarded},
    {"CustAveryDayInOutStockSub", "WW", 'B', CallFailure::Guarded},
    {"ProductStockChangeCompList", "WWWWW", 'B', CallFailure::Guarded},
    {"UpdateUpBillToDownBillExeNumb", "WWWWWWWW", 'B', CallFailure::Reconnecting},
    {"WholeMusterFreightExe", "WWW", 'B', CallFailure::Guarded},
    {"WholeMusterFreightExeJudge", "WWW", 'P', CallFailure::Guarded},
    {"StorageDataAnalyse", "WWWWWW", 'P', CallFailure::Guarded},
    {"WholeMixOrdExe", "WW", 'B', CallFailure::Guarded},
    {"NonBusinessDays", "WW", 'B', CallFailure::Closing},
    {"GetLogin", "WWW", 'T', CallFailure::Guarded},
    {"BeginPosBusiness", "WWWW", 'T', CallFailure::Guarded},
    {"EndPosBusiness", "WWWW", 'B', CallFailure::Guarded},
}};

// The update server's protocol, apart from the application server's: the shell's check and the update
// client's two calls.
inline constexpr std::array<ProtocolMethod, 2> updateProtocolMethods = {{
    {"CheckUpdateStatus", "WWW", 'B', CallFailure::Reconnecting},
    {"GetVInfo", "WWWWVV", 'B', CallFailure::Reconnecting},
}};

// The update server's method of that exact spelling, or nullptr.
inline const ProtocolMethod* findUpdateProtocolMethod(QStringView name)
{
    for (const ProtocolMethod& m : updateProtocolMethods)
        if (name == QLatin1StringView(m.name.data(), qsizetype(m.name.size())))
            return &m;
    return nullptr;
}

// The update server's method of the table by name; a name that is not in it does not compile.
consteval const ProtocolMethod& updateProtocolMethod(std::string_view name)
{
    for (const ProtocolMethod& m : updateProtocolMethods)
        if (m.name == name)
            return m;
    throw "not a method of the update protocol table (kv/remote/Protocol.h)";
}

// The method of that exact spelling, or nullptr: an unimplemented method of the protocol is told
// apart from a name no client sends.
constexpr const ProtocolMethod* findProtocolMethod(std::string_view name)
{
    for (const ProtocolMethod& m : protocolMethods)
        if (m.name == name)
            return &m;
    return nullptr;
}

inline const ProtocolMethod* findProtocolMethod(QStringView name)
{
    for (const ProtocolMethod& m : protocolMethods)
        if (name == QLatin1StringView(m.name.data(), qsizetype(m.name.size())))
            return &m;
    return nullptr;
}

inline QString protocolMethodName(const ProtocolMethod& m)
{
    return QString::fromLatin1(m.name.data(), qsizetype(m.name.size()));
}

// The argument kind a C++ type is sent as (0: none). The by-reference numbers keep their width.
template <class T>
inline constexpr char protocolArgKind = 0;
template <>
inline constexpr char protocolArgKind<QString> = 'W';
template <>
inline constexpr char protocolArgKind<QByteArray> = 'D';
template <>
inline constexpr char protocolArgKind<qint32> = 'I';
template <>
inline constexpr char protocolArgKind<qint16> = 'S';
template <>
inline constexpr char protocolArgKind<float> = 'F';

// True when arguments of the types Args are exactly the kinds given.
template <class... Args>
constexpr bool protocolArgsFit(std::string_view kinds)
{
    constexpr char given[] = {protocolArgKind<Args>..., 0};
    return kinds == std::string_view(given, sizeof...(Args));
}

// Whether a value is of an argument kind, as the server checks what it is sent.
inline bool protocolArgFits(char kind, const RemoteValue& v)
{
    using K = RemoteValue::Kind;
    switch (kind) {
    case 'W': return v.kind() == K::Text;
    case 'D': return v.kind() == K::Bytes || v.kind() == K::RecordSet;
    // The by-reference numbers must come with their own width, as the client's wrappers send them.
    case 'I': return v.kind() == K::Int && v.bits() == 32;
    case 'S': return v.kind() == K::Int && v.bits() == 16;
    case 'F': return v.kind() == K::Float && v.bits() == 32;
    case 'V': return v.kind() != K::Bytes && v.kind() != K::RecordSet; // a variant of a simple value
    }
    return false;
}

// A method name of the table, checked when compiled: a name that is not in the table does not
// compile. Usable as a template argument: callProtocolMethod<"GetOutNumber">(key).
struct ProtocolMethodName {
    consteval ProtocolMethodName(const char* name) : index(indexOf(std::string_view(name))) {}
    constexpr const ProtocolMethod& method() const { return protocolMethods[index]; }

    std::size_t index; // in protocolMethods (public, so the type may be a template argument)

private:
    static consteval std::size_t indexOf(std::string_view name)
    {
        for (std::size_t i = 0; i < protocolMethods.size(); ++i)
            if (protocolMethods[i].name == name)
                return i;
        throw "not a method of the protocol table (kv/remote/Protocol.h)";
    }
};

// True when the method takes arguments of the types Args and answers one of answerKinds.
template <ProtocolMethodName Name, class... Args>
constexpr bool protocolCallFits(std::string_view answerKinds)
{
    return protocolArgsFit<Args...>(Name.method().argKinds)
           && answerKinds.find(Name.method().answerKind) != std::string_view::npos;
}

// The arguments as sent, one per kind.
inline RemoteValue protocolArg(const QString& v) { return RemoteValue::fromText(v); }
inline RemoteValue protocolArg(const QByteArray& v) { return RemoteValue::fromRecordSet(v); }
inline RemoteValue protocolArg(qint32 v) { return RemoteValue::fromInt(v); }
inline RemoteValue protocolArg(qint16 v) { return RemoteValue::fromInt(v); }
inline RemoteValue protocolArg(float v) { return RemoteValue::fromFloat(v); }

// A call of a method of the table: its name and its arguments, their kinds checked when compiled.
struct ProtocolCall {
    const ProtocolMethod& method;
    QString name;
    RemoteArgs args;
};

template <ProtocolMethodName Name, class... Args>
requires(protocolCallFits<Name, Args...>("BTAP")) ProtocolCall protocolCall(const Args&... args)
{
    return {Name.method(), protocolMethodName(Name.method()), RemoteArgs{protocolArg(args)...}};
}

} // namespace kv
