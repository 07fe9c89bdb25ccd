#pragma once

#include <QDate>
#include <QString>

#include "kv/data/DataSet.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/rtl/Dialogs.h"

// The message boxes, the server's day and the field readers the transfer forms share.
namespace {

inline void errorBox(const QString& text) { kv::messageDlg(text, kv::MessageKind::Error, kv::MessageButtons::Ok); }

inline bool confirmed(const QString& text)
{
    return kv::messageDlg(text, kv::MessageKind::Confirmation, kv::MessageButtons::YesNo) == kv::mrYes;
}

inline QString today() { return ShortDateText(GetServerDate()); }

// The field's trimmed text; the field must exist.
inline QString text(kv::DataSet& set, const char* field) { return set.fieldByName(field).asString().trimmed(); }

// The field's trimmed text, empty when the set has no such field.
inline QString presentText(kv::DataSet& set, const char* field)
{
    const kv::Field f = set.findField(field);
    return f.isValid() ? f.asString().trimmed() : QString();
}

// Whether the field's text equals the value, letter case ignored.
inline bool same(kv::DataSet& set, const char* field, const QString& value)
{
    return presentText(set, field).compare(value, Qt::CaseInsensitive) == 0;
}

} // namespace
