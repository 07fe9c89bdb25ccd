#pragma once

#include <string>
#include <string_view>

namespace jyTools {

// Texts of the package are byte strings in the GBK code page; positions count bytes from 1.

// Raises the package's one exception type (kv::Exception) with the text as its message.
[[noreturn]] void raise(std::string_view text);
// The list's index error.
[[noreturn]] void raiseIndexError(long long index);

// True for a GBK lead byte: a double-byte character's first byte.
inline bool isLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

} // namespace jyTools
