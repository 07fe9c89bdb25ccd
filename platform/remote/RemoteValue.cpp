/*
 * Builds tagged values and converts or compares them by tag. Each factory starts from a default
 * value, sets the kind and fills the member that kind uses: Bool and Int share m_int, Bytes and
 * RecordSet share m_bytes. The conversions switch on the kind first, so a member is read only
 * where its kind says it is filled.
 */
#include "kv/remote/RemoteValue.h"

namespace kv {

RemoteValue RemoteValue::fromBool(bool v)
{
    RemoteValue r;
    r.m_kind = Kind::Bool;
    r.m_int = v ? 1 : 0;
    return r;
}

RemoteValue RemoteValue::fromInt(qint64 v)
{
    RemoteValue r;
    r.m_kind = Kind::Int;
    r.m_int = v;
    return r;
}

RemoteValue RemoteValue::fromFloat(double v)
{
    RemoteValue r;
    r.m_kind = Kind::Float;
    r.m_float = v;
    return r;
}

RemoteValue RemoteValue::fromText(QString v)
{
    RemoteValue r;
    r.m_kind = Kind::Text;
    r.m_text = std::move(v);
    return r;
}

RemoteValue RemoteValue::fromBytes(QByteArray v)
{
    RemoteValue r;
    r.m_kind = Kind::Bytes;
    r.m_bytes = std::move(v);
    return r;
}

RemoteValue RemoteValue::fromRecordSet(QByteArray streamBytes)
{
    RemoteValue r;
    r.m_kind = Kind::RecordSet;
    r.m_bytes = std::move(streamBytes);
    return r;
}

// Text must be True or False in any letter case, or 1 or 0; "yes" fails. A failure also returns
// false, so a caller that must tell it from a real False has to pass ok.
bool RemoteValue::toBoolean(bool* ok) const
{
    bool good = true;
    bool result = false;
    switch (m_kind) {
    case Kind::Bool:
    case Kind::Int: result = m_int != 0; break;
    case Kind::Float: result = m_float != 0; break;
    case Kind::Text:
        if (m_text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || m_text == QLatin1String("1"))
            result = true;
        else if (m_text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || m_text == QLatin1String("0"))
            result = false;
        else
            good = false;
        break;
    case Kind::Null:
    case Kind::Bytes:
    case Kind::RecordSet: good = false; break;
    }
    if (ok)
        *ok = good;
    return good && result;
}

QString RemoteValue::toText(bool* ok) const
{
    bool good = true;
    QString result;
    switch (m_kind) {
    // Null converts successfully, to empty text, whereas toBoolean refuses it.
    case Kind::Null: break;
    case Kind::Bool: result = m_int ? QStringLiteral("True") : QStringLiteral("False"); break;
    case Kind::Int: result = QString::number(m_int); break;
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 comes out as 0.3.
    case Kind::Float: result = QString::number(m_float, 'g', 15); break;
    case Kind::Text: result = m_text; break;
    case Kind::Bytes:
    case Kind::RecordSet: good = false; break;
    }
    if (ok)
        *ok = good;
    return result;
}

bool RemoteValue::operator==(const RemoteValue& o) const
{
    if (m_kind != o.m_kind)
        return false;
    if ((m_kind == Kind::Int || m_kind == Kind::Float) && m_bits != o.m_bits)
        return false;
    switch (m_kind) {
    case Kind::Null: return true;
    case Kind::Bool:
    case Kind::Int: return m_int == o.m_int;
    // Two NaNs count as equal here, although == on doubles says otherwise.
    case Kind::Float: return m_float == o.m_float || (m_float != m_float && o.m_float != o.m_float);
    case Kind::Text: return m_text == o.m_text;
    case Kind::Bytes:
    case Kind::RecordSet: return m_bytes == o.m_bytes;
    }
    return false;
}

} // namespace kv
