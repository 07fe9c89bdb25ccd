#pragma once

#include <QString>

#include "kv/rtl/Dialogs.h"

// The message boxes the allocation forms share.
namespace {

inline void error(const QString& text)
{
    kv::messageBox(text, QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
}

inline bool confirmed(const QString& text)
{
    return kv::messageBox(text, QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation) == kv::mrYes;
}

} // namespace
