#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kv/tsql/Session.h"

// Any text either translates or is refused with TranslateError; nothing else may escape.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        tsql::translate(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const tsql::TranslateError&) {
    }
    return 0;
}
