#pragma once

#include <QString>

#include "kv/rtl/Dialogs.h"

// An information box with an OK button and no caption, as the wholesale bills show it.
inline void inform(const QString& message)
{
    kv::messageBox(message, QString(), kv::MessageButtons::Ok, kv::MessageKind::Information);
}
