#pragma once

#include <QString>

#include "kv/rtl/Dialogs.h"

// The messages several promotion windows share.
inline const QString ConnectionError = QStringLiteral("远程数据连接错误！");

inline void errorBox(const QString& text) { kv::messageDlg(text, kv::MessageKind::Error); }

// A question answered Yes.
inline bool askYes(const QString& text)
{
    return kv::messageDlg(text, kv::MessageKind::Confirmation, kv::MessageButtons::YesNo) == kv::mrYes;
}
