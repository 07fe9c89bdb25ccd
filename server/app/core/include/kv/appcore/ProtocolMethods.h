#pragma once

#include <QStringView>

namespace appsrv {

// One of the client's remote methods: its argument kinds, one letter per argument (W text, D data,
// I 32-bit integer, S 16-bit integer, F 32-bit float), and its answer kind (B, T, A or P).
struct ProtocolMethod {
    const char16_t* name;
    const char* argKinds;
    char answerKind;
};

// The client's method of that exact name (implemented here or not), or nullptr, so an unimplemented
// method of the protocol is told apart from a name no client sends.
const ProtocolMethod* protocolMethod(QStringView name);
bool isProtocolMethod(QStringView name);

} // namespace appsrv
