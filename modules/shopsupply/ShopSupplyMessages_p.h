/*
 * Wraps kv::messageBox in one helper per kind of message and gives the server's day as ISO text.
 * The unnamed namespace gives each source that includes it its own copies.
 */
#pragma once

#include <QDate>
#include <QString>

#include "kv/framework/PublicFunUnit.h"
#include "kv/rtl/Dialogs.h"

// The message boxes and the server's day the shop supply forms share.
namespace {

inline void error(const QString& text)
{
    kv::messageBox(text, QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
}

// Takes UTF-8 bytes, so a Chinese literal can be passed directly.
inline void error(const char* text)
{
    kv::messageBox(QString::fromUtf8(text), QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
}

inline void plain(const QString& text)
{
    kv::messageBox(text, QString(), kv::MessageButtons::Ok, kv::MessageKind::Plain);
}

inline bool confirmed(const QString& text)
{
    return kv::messageBox(text, QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation) == kv::mrYes;
}

inline QString serverDay() { return GetServerDate().toString(Qt::ISODate); }

} // namespace
