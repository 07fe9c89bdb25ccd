/*
 * Defines the base exception, which keeps its message both as QString and as UTF-8, and the types
 * derived from it.
 */
#include "kv/rtlcore/Exceptions.h"

namespace kv {

// The UTF-8 copy is made from m_message because the parameter has already been moved from;
// m_message must therefore be declared first.
Exception::Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
Exception::~Exception() = default;

EAbort::EAbort() : Exception(QStringLiteral("Operation aborted")) {}
EAbort::~EAbort() = default;

EConvertError::~EConvertError() = default;
EStreamError::~EStreamError() = default;
EDatabaseError::~EDatabaseError() = default;
ERemoteError::~ERemoteError() = default;
EInOutError::~EInOutError() = default;
EClassNotFound::~EClassNotFound() = default;
EInvalidOperation::~EInvalidOperation() = default;

} // namespace kv
