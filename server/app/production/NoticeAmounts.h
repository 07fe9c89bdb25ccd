#pragma once

#include "kv/appcore/MethodRegistry.h"

namespace appproduction {

// UpdateUpBillToDownBillExeNumb mode "1": the received quantities of a notice's lines recomputed from
// the documents made from it.
kv::RemoteValue updateNoticeAmounts(appsrv::MethodCall& call);

// UpdateUpBillToDownBillExeNumb mode "PI1": the quantities of a receipt's lines on its return notices
// recomputed from them.
kv::RemoteValue updateReceiptReturnAmounts(appsrv::MethodCall& call);

} // namespace appproduction
