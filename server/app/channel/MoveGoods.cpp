// CheckMoveGoodsUNExcuted: the client's notice that a delivery made from a linked document was
// stopped; the reference server keeps no transfer state to reopen and answers true.

#include "kv/appcore/MethodRegistry.h"

namespace appchannel {

namespace {

const appsrv::MethodRegistrar moveGoodsRegistrar("CheckMoveGoodsUNExcuted",
                                                 [](appsrv::MethodCall&) { return kv::RemoteValue::fromBool(true); });

} // namespace

} // namespace appchannel
