#pragma once

#include <stdexcept>

#include <QString>

namespace kvtest::detail {

// Raises std::runtime_error with text.
[[noreturn]] inline void fail(const QString& text) { throw std::runtime_error(text.toStdString()); }

} // namespace kvtest::detail
