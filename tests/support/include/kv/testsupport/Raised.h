#pragma once

#include <functional>

#include <QString>

#include "kv/rtlcore/Exceptions.h"

namespace kvtest {

// The message of the kv::Exception that f raises; an empty text when it raises nothing;
// "<other>" for any other exception.
inline QString raisedText(const std::function<void()>& f)
{
    try {
        f();
    } catch (const kv::Exception& e) {
        return e.message();
    } catch (...) {
        return QStringLiteral("<other>");
    }
    return QString();
}

} // namespace kvtest
