#pragma once

#include <QString>

// The texts the settlement tests build.
namespace {

inline QString u8(const char* text) { return QString::fromUtf8(text); }

} // namespace
