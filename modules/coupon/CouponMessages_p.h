#pragma once

#include <QString>

#include "kv/rtl/Dialogs.h"

// The message boxes the coupon forms share.
namespace {

inline void hint(const QString& text)
{
    kv::messageBox(text, QStringLiteral("提示"), kv::MessageButtons::Ok, kv::MessageKind::Warning);
}

} // namespace
