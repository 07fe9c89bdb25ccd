#include "ProtocolMethods.h"

#include <algorithm>
#include <array>

namespace appsrv {

bool isProtocolMethod(QStringView name)
{
    // Spelled as the client sends them, misspellings included.
    static constexpr std::array<const char16_t*, 35> names = {
        u"GetDataFromSrvRdt", u"SaveADOData", u"UpDateTableSTR", u"GetDataFromServer", u"GetOutNumber",
        u"GetInNumber", u"CheckOperationState", u"UpdateOrderNoticeAmount", u"CheckMoveGoodsUNExcuted",
        u"MusterFreightCreate", u"CheckStandard", u"GetQueryDataFromServer", u"ApplyUpdateMaster",
        u"ApplyUpdateDelta", u"ApplyUpdateMrpData", u"CanDelbaseDoc", u"CreateStorageList",
        u"UpdatetProductPrice", u"UpdatetProductCostPrice", u"UpdateOrderQuitAmount",
        u"StoreClosingProductSign", u"MaintenanceBillID", u"StoragePLCreate", u"CreateAdjustData",
        u"CustAveryDayInOutStockSub", u"ProductStockChangeCompList", u"UpdateUpBillToDownBillExeNumb",
        u"WholeMusterFreightExe", u"WholeMusterFreightExeJudge", u"StorageDataAnalyse", u"WholeMixOrdExe",
        u"NonBusinessDays", u"GetLogin", u"BeginPosBusiness", u"EndPosBusiness",
    };
    return std::any_of(names.begin(), names.end(), [&](const char16_t* n) { return name == QStringView(n); });
}

} // namespace appsrv
