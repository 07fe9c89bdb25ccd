#pragma once
// Small helpers of the channel tests.

#include <QString>

namespace channeltest {

// A UTF-8 literal as a QString.
inline QString s(const char* text) { return QString::fromUtf8(text); }

} // namespace channeltest
