#include <gtest/gtest.h>

#include <QBuffer>
#include <QStringList>

#include "kv/remote/RemoteWire.h"
#include "kv/rtlcore/Exceptions.h"

using kv::RemoteValue;
namespace wire = kv::wire;

namespace {

QByteArray bodyOf(const QByteArray& frame) { return frame.mid(wire::HeaderBytes + 2); }

TEST(RemoteWire, CallRoundTripKeepsEveryKind)
{
    const kv::RemoteArgs args = {
        RemoteValue::fromText(QStringLiteral("SELECT * FROM 商品 WHERE a='x'")),
        RemoteValue::fromText(QString()),
        RemoteValue::fromInt(-2147483648LL),
        RemoteValue::fromInt(32767),
        RemoteValue::fromFloat(0.125),
        RemoteValue::fromInt(qint16(-32768)),
        RemoteValue::fromInt(qint32(-2147483647 - 1)),
        RemoteValue::fromInt(qint64(1) << 40),
        RemoteValue::fromFloat(0.1f),
        RemoteValue::fromBytes(QByteArray("\0\1\2", 3)),
        RemoteValue::fromRecordSet("RS"),
        RemoteValue::fromBool(true),
        RemoteValue::null(),
    };
    wire::FrameDecoder dec;
    dec.append(wire::encodeCall("GetDataFromSrvRdt", args));
    auto f = dec.next();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->kind, wire::FrameKind::Call);
    const wire::Call c = wire::decodeCall(f->payload);
    EXPECT_EQ(c.method, "GetDataFromSrvRdt");
    ASSERT_EQ(c.args.size(), args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        EXPECT_EQ(c.args[i], args[i]) << i;
        EXPECT_EQ(c.args[i].bits(), args[i].bits()) << i;
    }
    // The by-reference kinds keep their width: S 16 bits, I 32, F a 32-bit float.
    EXPECT_EQ(c.args[3].bits(), 32);
    EXPECT_EQ(c.args[5].bits(), 16);
    EXPECT_EQ(c.args[6].bits(), 32);
    EXPECT_EQ(c.args[7].bits(), 64);
    EXPECT_EQ(c.args[8].bits(), 32);
    EXPECT_EQ(c.args[8].floatValue(), double(0.1f));
    EXPECT_FALSE(dec.next());
    EXPECT_EQ(dec.buffered(), 0);
}

TEST(RemoteWire, OtherFramesRoundTrip)
{
    wire::FrameDecoder dec;
    dec.append(wire::encodeHello({"{G}", "Srv.Name"}));
    dec.append(wire::encodeAccept("info"));
    dec.append(wire::encodeRefuse("no"));
    dec.append(wire::encodeResult(RemoteValue::fromText("ok")));
    dec.append(wire::encodeError({true, QStringLiteral("坏")}));
    auto f = dec.next();
    ASSERT_TRUE(f);
    const auto h = wire::decodeHello(f->payload);
    EXPECT_EQ(h.serverGuid, "{G}");
    EXPECT_EQ(h.serverName, "Srv.Name");
    EXPECT_EQ(wire::decodeAccept(dec.next()->payload), "info");
    EXPECT_EQ(wire::decodeRefuse(dec.next()->payload), "no");
    EXPECT_EQ(wire::decodeResult(dec.next()->payload), RemoteValue::fromText("ok"));
    const auto e = wire::decodeError(dec.next()->payload);
    EXPECT_TRUE(e.fatal);
    EXPECT_EQ(e.message, QStringLiteral("坏"));
}

TEST(RemoteWire, ResultInTwoPartsIsTheSameFrame)
{
    const RemoteValue values[] = {RemoteValue::fromRecordSet(QByteArray(1000, 'r')), RemoteValue::fromBytes(""),
                                  RemoteValue::fromBytes("xyz"), RemoteValue::fromText("t"), RemoteValue::null()};
    for (const auto& v : values) {
        const auto [head, body] = wire::encodeResultParts(v);
        EXPECT_EQ(head + body, wire::encodeResult(v));
        wire::FrameDecoder dec;
        dec.append(head);
        if (!body.isEmpty()) {
            EXPECT_FALSE(dec.next()); // the head alone is not a frame
        }
        dec.append(body);
        auto f = dec.next();
        ASSERT_TRUE(f);
        EXPECT_EQ(wire::decodeResult(std::move(f->payload)), v);
    }
}

TEST(RemoteWire, DecoderReadsFromADevice)
{
    QByteArray stream = wire::encodeResult(RemoteValue::fromRecordSet(QByteArray(100000, 'z')));
    stream += wire::encodeResult(RemoteValue::fromInt(5));
    QBuffer buffer(&stream);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    wire::FrameDecoder dec;
    dec.readFrom(buffer);
    auto a = dec.next();
    auto b = dec.next();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(wire::decodeResult(a->payload).bytes().size(), 100000);
    EXPECT_EQ(wire::decodeResult(b->payload), RemoteValue::fromInt(5));
    EXPECT_FALSE(dec.next());
    // A frame alone in the buffer is handed over whole.
    QByteArray one = wire::encodeResult(RemoteValue::fromBytes(QByteArray(5000, 'q')));
    QBuffer single(&one);
    ASSERT_TRUE(single.open(QIODevice::ReadOnly));
    dec.readFrom(single);
    auto c = dec.next();
    ASSERT_TRUE(c);
    EXPECT_EQ(wire::decodeResult(std::move(c->payload)), RemoteValue::fromBytes(QByteArray(5000, 'q')));
    EXPECT_EQ(dec.buffered(), 0);
}

TEST(RemoteWire, DecoderReassemblesBytesArrivingOneByOne)
{
    const QByteArray frames = wire::encodeCall("A", {RemoteValue::fromText("x")}) + wire::encodeCall("B", {});
    wire::FrameDecoder dec;
    QStringList methods;
    for (char ch : frames) {
        dec.append(QByteArrayView(&ch, 1));
        while (auto f = dec.next())
            methods << wire::decodeCall(f->payload).method;
    }
    EXPECT_EQ(methods, QStringList({"A", "B"}));
}

TEST(RemoteWire, DecoderRefusesBadHeaders)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"oversized", QByteArray("\x7f\0\0\0", 4), "Oversized frame"},
        {"too short", QByteArray("\0\0\0\1\1", 5), "no version and kind"},
        {"bad version", QByteArray("\0\0\0\2\x09\4", 6), "Unsupported protocol version 9"},
        {"bad kind", QByteArray("\0\0\0\2\1\x63", 6), "unknown frame kind 99"},
        // Version 2 is only a call taking its answer in parts, and the parts.
        {"hello of version 2", QByteArray("\0\0\0\2\2\1", 6), "a hello frame of version 2"},
        {"result part of version 1", QByteArray("\0\0\0\2\1\7", 6), "a result part frame of version 1"},
        {"random text", QByteArray("GET / HTTP/1.1\r\n"), "Oversized frame"},
    };
    for (const auto& c : cases) {
        wire::FrameDecoder dec(1 << 20);
        dec.append(c.bytes);
        try {
            dec.next();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const kv::ERemoteError& e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.message))) << c.name << ": " << e.what();
        }
    }
}

TEST(RemoteWire, AnAnswerInPartsIsAskedForAndSentInVersionTwo)
{
    wire::FrameDecoder dec;
    const QByteArray part("KVRS rows");
    dec.append(wire::encodeCall("M", {}) + wire::encodeCall("M", {}, true) + wire::encodeResultPartHead(part.size())
               + part);
    const auto plain = dec.next();
    const auto inParts = dec.next();
    const auto sent = dec.next();
    ASSERT_TRUE(plain && inParts && sent);
    EXPECT_EQ(plain->version, wire::Version);
    EXPECT_EQ(inParts->version, wire::PartsVersion);
    EXPECT_EQ(wire::decodeCall(inParts->payload).method, "M");
    EXPECT_EQ(sent->kind, wire::FrameKind::ResultPart);
    EXPECT_EQ(sent->payload, part);
    EXPECT_EQ(dec.buffered(), 0);
}

TEST(RemoteWire, OversizedFrameIsRefusedBeforeItsBodyArrives)
{
    wire::FrameDecoder dec(100);
    const QByteArray frame = wire::encodeResult(RemoteValue::fromBytes(QByteArray(200, 'x')));
    dec.append(frame.left(wire::HeaderBytes));
    EXPECT_THROW(dec.next(), kv::ERemoteError);
}

TEST(RemoteWire, AResultWithReferencesCarriesTheSetArgumentsByPosition)
{
    const kv::RemoteRefArgs refs{{4, RemoteValue::fromText("http://h/l.inf#sha256=00")},
                                 {5, RemoteValue::fromInt(qint32(3))}};
    wire::FrameDecoder dec;
    dec.append(wire::encodeResultRefs(RemoteValue::fromBool(true), refs));
    auto f = dec.next();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->kind, wire::FrameKind::ResultRefs);
    EXPECT_EQ(f->version, wire::Version);
    const wire::RefResult r = wire::decodeResultRefs(f->payload);
    EXPECT_EQ(r.value, RemoteValue::fromBool(true));
    EXPECT_EQ(r.refs, refs);
    EXPECT_EQ(r.refs[1].value.bits(), 32);
    // Other answers keep their plain result frame.
    dec.append(wire::encodeResult(RemoteValue::fromBool(true)));
    EXPECT_EQ(dec.next()->kind, wire::FrameKind::Result);

    // Positions must ascend, on both sides.
    EXPECT_THROW(wire::encodeResultRefs(RemoteValue(), {{2, RemoteValue()}, {2, RemoteValue()}}), kv::ERemoteError);
    EXPECT_THROW(wire::encodeResultRefs(RemoteValue(), {{-1, RemoteValue()}}), kv::ERemoteError);
    const QByteArray good = bodyOf(wire::encodeResultRefs(RemoteValue(), {{1, RemoteValue()}, {3, RemoteValue()}}));
    QByteArray descending = good;
    descending[4] = 4; // the first position (after the null value and the count) becomes 4
    struct Case {
        const char* name;
        QByteArray payload;
    } cases[] = {
        {"descending", descending},
        {"truncated", good.left(good.size() - 1)},
        {"trailing bytes", good + "z"},
        {"count beyond the payload", good.left(1) + QByteArray("\0\5", 2) + good.mid(3)},
    };
    for (const auto& c : cases)
        EXPECT_THROW(wire::decodeResultRefs(c.payload), kv::ERemoteError) << c.name;
    // A version-2 frame of that kind is refused.
    QByteArray v2 = wire::encodeResultRefs(RemoteValue(), {});
    v2[4] = char(wire::PartsVersion);
    wire::FrameDecoder strict;
    strict.append(v2);
    EXPECT_THROW(strict.next(), kv::ERemoteError);
}

TEST(RemoteWire, PayloadDecodersRefuseDamage)
{
    const QByteArray call = bodyOf(wire::encodeCall("M", {RemoteValue::fromText("abc"), RemoteValue::fromInt(1)}));
    struct Case {
        const char* name;
        QByteArray payload;
    } cases[] = {
        {"truncated", call.left(call.size() - 3)},
        {"trailing bytes", call + "z"},
        {"empty", QByteArray()},
        {"huge string length", QByteArray("\xff\xff\xff\xff", 4)},
        {"unknown tag", bodyOf(wire::encodeCall("M", {})).left(5) + QByteArray("\0\1\x77", 3)},
        {"bad Boolean", bodyOf(wire::encodeCall("M", {})).left(5) + QByteArray("\0\1\1\2", 4)},
        {"invalid UTF-8", QByteArray("\0\0\0\2\xc3\x28\0\0", 8)},
    };
    for (const auto& c : cases)
        EXPECT_THROW(wire::decodeCall(c.payload), kv::ERemoteError) << c.name;
    EXPECT_THROW(wire::decodeResult(QByteArray()), kv::ERemoteError);
    EXPECT_THROW(wire::decodeError(QByteArray("\2\0\0\0\0", 5)), kv::ERemoteError);
    EXPECT_THROW(wire::decodeHello(bodyOf(wire::encodeHello({"a", "b"})) + "x"), kv::ERemoteError);
}

} // namespace
