#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>

namespace kv {

// One tagged value of a remote call: an argument or an answer.
// Argument kinds of the protocol: W text, D bytes (a record-set stream or change packet),
// I 32-bit integer, S 16-bit integer, F 32-bit float. A RecordSet value carries the bytes of the
// record-set stream (RecordSetStream.h); Bytes is any other byte array.
class RemoteValue {
public:
    enum class Kind : std::uint8_t { Null, Bool, Int, Float, Text, Bytes, RecordSet };

    RemoteValue() = default;
    static RemoteValue null() { return {}; }
    static RemoteValue fromBool(bool v);
    // The width follows the argument's type, as the by-reference kinds need it on the wire:
    // qint16 (S) and qint32 (I) keep 16 and 32 bits, float (F) keeps 32; wider types give 64.
    static RemoteValue fromInt(qint64 v);
    template <class T>
    requires std::same_as<T, qint16> || std::same_as<T, qint32>
    static RemoteValue fromInt(T v)
    {
        RemoteValue r = fromInt(qint64(v));
        r.m_bits = std::uint8_t(sizeof(T) * 8);
        return r;
    }
    static RemoteValue fromFloat(double v);
    template <class T>
    requires std::same_as<T, float>
    static RemoteValue fromFloat(T v)
    {
        RemoteValue r = fromFloat(double(v));
        r.m_bits = 32;
        return r;
    }
    static RemoteValue fromText(QString v);
    static RemoteValue fromBytes(QByteArray v);
    static RemoteValue fromRecordSet(QByteArray streamBytes);

    Kind kind() const { return m_kind; }
    int bits() const { return m_bits; } // width of an Int or Float: 16, 32 or 64
    bool isNull() const { return m_kind == Kind::Null; }
    bool boolValue() const { return m_int != 0; }
    qint64 intValue() const { return m_int; }
    double floatValue() const { return m_float; }
    const QString& text() const { return m_text; }
    const QByteArray& bytes() const { return m_bytes; } // Bytes and RecordSet

    // The answer converted as the original converts a Boolean: a non-zero integer is true;
    // "True"/"1" and "False"/"0" texts convert. Anything else sets ok to false.
    bool toBoolean(bool* ok) const;
    // The answer converted to text (integers and floats as digits); ok false for bytes and record sets.
    QString toText(bool* ok) const;

    bool operator==(const RemoteValue& o) const;

private:
    Kind m_kind = Kind::Null;
    qint64 m_int = 0;
    double m_float = 0;
    std::uint8_t m_bits = 64;
    QString m_text;
    QByteArray m_bytes;
};

using RemoteArgs = std::vector<RemoteValue>;

// An argument passed by reference that the server answers back: its position among the call's
// arguments and its new value.
struct RemoteRefArg {
    int index = 0;
    RemoteValue value;

    bool operator==(const RemoteRefArg& o) const = default;
};
using RemoteRefArgs = std::vector<RemoteRefArg>;

} // namespace kv
