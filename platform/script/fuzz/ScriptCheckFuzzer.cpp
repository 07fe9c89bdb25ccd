#include <cstddef>
#include <cstdint>

#include <QString>

#include "kv/script/ScriptCheck.h"

// Any text as a rule script: pass or fail, never a fault.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString script = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)kv::checkRuleScript(script);
    return 0;
}
