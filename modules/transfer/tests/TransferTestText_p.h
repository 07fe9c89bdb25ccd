#pragma once

#include <QDate>
#include <QString>

// The texts the transfer order tests build.
namespace {

inline QString u8(const char* text) { return QString::fromUtf8(text); }

inline QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

} // namespace
