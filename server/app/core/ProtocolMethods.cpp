/*
 * Holds the fixed table of the client's remote methods with their argument and answer kinds, and
 * looks names up in it. A name being listed says nothing about whether a method is registered for
 * it.
 */
#include "kv/appcore/ProtocolMethods.h"

#include <algorithm>
#include <array>

namespace appsrv {

// The second field has one letter per argument: GetDataFromSrvRdt, with "WWWW", takes four, of
// which its implementation reads the first and the last. The array's size is written out, so it
// must grow with a new entry.
const ProtocolMethod* protocolMethod(QStringView name)
{
    // Spelled as the client sends them, misspellings included.
    static constexpr std::array<ProtocolMethod, 35> methods = {{
        {u"GetDataFromSrvRdt", "WWWW", 'A'},
        {u"SaveADOData", "DWWWWW", 'B'},
        {u"UpDateTableSTR", "WW", 'B'},
        {u"GetDataFromServer", "WWW", 'P'},
        {u"GetOutNumber", "W", 'T'},
        {u"GetInNumber", "WW", 'B'},
        {u"CheckOperationState", "WWW", 'B'},
        {u"UpdateOrderNoticeAmount", "WWWWWWWW", 'B'},
        {u"CheckMoveGoodsUNExcuted", "W", 'B'},
        {u"MusterFreightCreate", "WWWWWWFF", 'B'},
        {u"CheckStandard", "WWW", 'B'},
        {u"GetQueryDataFromServer", "WWW", 'P'},
        {u"ApplyUpdateMaster", "DWWWWW", 'B'},
        {u"ApplyUpdateDelta", "DWWWWWWW", 'B'},
        {u"ApplyUpdateMrpData", "DWWWWWWWWW", 'B'},
        {u"CanDelbaseDoc", "IWWW", 'B'},
        {u"CreateStorageList", "W", 'B'},
        {u"UpdatetProductPrice", "W", 'B'},
        {u"UpdatetProductCostPrice", "W", 'B'},
        {u"UpdateOrderQuitAmount", "WWWWWWW", 'B'},
        {u"StoreClosingProductSign", "WWWW", 'B'},
        {u"MaintenanceBillID", "WSW", 'B'},
        {u"StoragePLCreate", "WWWW", 'B'},
        {u"CreateAdjustData", "WWWWWW", 'B'},
        {u"CustAveryDayInOutStockSub", "WW", 'B'},
        {u"ProductStockChangeCompList", "WWWWW", 'B'},
        {u"UpdateUpBillToDownBillExeNumb", "WWWWWWWW", 'B'},
        {u"WholeMusterFreightExe", "WWW", 'B'},
        {u"WholeMusterFreightExeJudge", "WWW", 'P'},
        {u"StorageDataAnalyse", "WWWWWW", 'P'},
        {u"WholeMixOrdExe", "WW", 'B'},
        {u"NonBusinessDays", "WW", 'B'},
        {u"GetLogin", "WWW", 'T'},
        {u"BeginPosBusiness", "WWWW", 'T'},
        {u"EndPosBusiness", "WWWW", 'B'},
    }};
    // The comparison regards case, so a corrected spelling would not be found. The pointer refers
    // to the static table and stays valid for the life of the program; an unknown name gives
    // nullptr.
    const auto it = std::find_if(methods.begin(), methods.end(), [&](const ProtocolMethod& m) { return name == QStringView(m.name); });
    return it == methods.end() ? nullptr : &*it;
}

bool isProtocolMethod(QStringView name)
{
    return protocolMethod(name) != nullptr;
}

} // namespace appsrv
