#pragma once

#include <QString>

// The terminal windows' object names written as Latin-1 literals.
namespace {

inline QString name(const char* n) { return QString::fromLatin1(n); }

} // namespace
