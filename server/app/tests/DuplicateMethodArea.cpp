// A test area that registers a method the base area has: a server linking it must refuse to start.
#include "kv/appcore/MethodRegistry.h"

namespace {

const appsrv::MethodRegistrar loginAgain("GetLogin", [](appsrv::MethodCall&) { return kv::RemoteValue::fromText(""); });

} // namespace
