#pragma once

#include <optional>

#include <QDateTime>
#include <QString>

// A date text as the workstation reads it (a time of day may follow); none for a blank text or one
// that is not a date.
std::optional<QDateTime> dateTimeOfText(const QString& text);
