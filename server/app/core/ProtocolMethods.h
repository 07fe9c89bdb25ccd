#pragma once

#include <QStringView>

namespace appsrv {

// Whether the name is one of the client's remote methods (implemented here or not), so an
// unimplemented method of the protocol is told apart from a name no client sends.
bool isProtocolMethod(QStringView name);

} // namespace appsrv
