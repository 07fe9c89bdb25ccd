#include <gtest/gtest.h>

#include "kv/remote/RemoteValue.h"

using kv::RemoteValue;

namespace {

struct BoolCase {
    const char* name;
    RemoteValue value;
    bool ok;
    bool result;
};

TEST(RemoteValue, BooleanConversionTable)
{
    const BoolCase cases[] = {
        {"true", RemoteValue::fromBool(true), true, true},
        {"false", RemoteValue::fromBool(false), true, false},
        {"int 1", RemoteValue::fromInt(1), true, true},
        {"int -7", RemoteValue::fromInt(-7), true, true},
        {"int 0", RemoteValue::fromInt(0), true, false},
        {"int 2^40", RemoteValue::fromInt(qint64(1) << 40), true, true},
        {"float 0.5", RemoteValue::fromFloat(0.5), true, true},
        {"float 0", RemoteValue::fromFloat(0), true, false},
        {"text True", RemoteValue::fromText("True"), true, true},
        {"text true", RemoteValue::fromText("true"), true, true},
        {"text 1", RemoteValue::fromText("1"), true, true},
        {"text False", RemoteValue::fromText("False"), true, false},
        {"text FALSE", RemoteValue::fromText("FALSE"), true, false},
        {"text 0", RemoteValue::fromText("0"), true, false},
        {"text empty", RemoteValue::fromText(""), false, false},
        {"text yes", RemoteValue::fromText("yes"), false, false},
        {"text 2", RemoteValue::fromText("2"), false, false},
        {"text padded", RemoteValue::fromText(" 1"), false, false},
        {"null", RemoteValue::null(), false, false},
        {"bytes", RemoteValue::fromBytes("1"), false, false},
        {"record set", RemoteValue::fromRecordSet("x"), false, false},
    };
    for (const auto& c : cases) {
        bool ok = !c.ok;
        const bool v = c.value.toBoolean(&ok);
        EXPECT_EQ(ok, c.ok) << c.name;
        EXPECT_EQ(v, c.result) << c.name;
    }
}

TEST(RemoteValue, TextConversion)
{
    struct Case {
        RemoteValue value;
        bool ok;
        QString text;
    } cases[] = {
        {RemoteValue::fromText(QStringLiteral("单据")), true, QStringLiteral("单据")},
        {RemoteValue::fromInt(-42), true, "-42"},
        {RemoteValue::fromFloat(2.5), true, "2.5"},
        {RemoteValue::fromBool(true), true, "True"},
        {RemoteValue::null(), true, ""},
        {RemoteValue::fromBytes("ab"), false, ""},
        {RemoteValue::fromRecordSet("ab"), false, ""},
    };
    for (const auto& c : cases) {
        bool ok = !c.ok;
        EXPECT_EQ(c.value.toText(&ok), c.text);
        EXPECT_EQ(ok, c.ok) << c.text.toStdString();
    }
}

TEST(RemoteValue, EqualityComparesKindAndValue)
{
    EXPECT_EQ(RemoteValue::fromInt(1), RemoteValue::fromInt(1));
    // The width is part of the kind: a 16-bit, a 32-bit and a 64-bit 1 differ, as do the floats.
    EXPECT_FALSE(RemoteValue::fromInt(qint16(1)) == RemoteValue::fromInt(qint32(1)));
    EXPECT_FALSE(RemoteValue::fromInt(qint32(1)) == RemoteValue::fromInt(qint64(1)));
    EXPECT_FALSE(RemoteValue::fromFloat(0.5f) == RemoteValue::fromFloat(0.5));
    EXPECT_EQ(RemoteValue::fromInt(qint16(1)).bits(), 16);
    EXPECT_EQ(RemoteValue::fromInt(1).bits(), 32);
    EXPECT_EQ(RemoteValue::fromInt(qint64(1)).bits(), 64);
    EXPECT_EQ(RemoteValue::fromFloat(0.5f).bits(), 32);
    EXPECT_EQ(RemoteValue::fromFloat(0.5).bits(), 64);
    EXPECT_FALSE(RemoteValue::fromInt(1) == RemoteValue::fromBool(true));
    EXPECT_FALSE(RemoteValue::fromBytes("a") == RemoteValue::fromRecordSet("a"));
    EXPECT_FALSE(RemoteValue::fromText("") == RemoteValue::null());
    EXPECT_EQ(RemoteValue::null(), RemoteValue());
}

} // namespace
