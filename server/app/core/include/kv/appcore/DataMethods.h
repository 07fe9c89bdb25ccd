#pragma once

namespace appsrv {

// Registers the core's methods (GetDataFromSrvRdt); runs once, however often it is called.
void registerCoreMethods();

} // namespace appsrv
