/*
 * Turns calls, results and errors into length-prefixed frames and back. A frame is a four-byte
 * big-endian length, a version byte, a kind byte and the payload; the length counts all that
 * follows it. The encode functions fill a Writer and return its finished frame, while the decode
 * functions run a Reader over a payload and refuse leftover bytes. FrameDecoder sits between the
 * transport and the decode functions: bytes go in through append, readFrom or receiveFrom, and
 * next hands out one checked frame at a time. Malformed input ends in an ERemoteError.
 */
#include "kv/remote/RemoteWire.h"

#include <bit>
#include <cerrno>
#include <cstring>

#include <sys/socket.h>

#include <QStringDecoder>

#include "kv/rtlcore/Exceptions.h"

namespace kv::wire {

namespace {

// Int and Float are 64 bits; the narrower tags keep the by-reference kinds apart (I, S, F).
enum class Tag : std::uint8_t {
    // These numbers travel as the first byte of each value, so renumbering one breaks peers that
    // still use the old number.
    Null = 0,
    Bool = 1,
    Int = 2,
    Float = 3,
    Text = 4,
    Bytes = 5,
    RecordSet = 6,
    Int32 = 7,
    Int16 = 8,
    Float32 = 9
};

[[noreturn]] void malformed(const QString& what)
{
    throw ERemoteError(QStringLiteral("Malformed frame: %1").arg(what));
}

// Builds one frame in a single buffer. The length is unknown until the payload is written, so its
// place is kept free at the front and finish fills it in. A Writer serves one frame: finish moves
// the buffer out.
class Writer {
public:
    // expectedBytes: the payload's likely size, taken at once instead of growing the frame piece by piece.
    explicit Writer(FrameKind kind, std::uint8_t version = Version, qsizetype expectedBytes = 0)
    {
        m_out.reserve(HeaderBytes + 2 + expectedBytes);
        m_out.resize(HeaderBytes);
        m_out.append(char(version));
        m_out.append(char(kind));
    }
    void u8(std::uint8_t v) { m_out.append(char(v)); }
    void u16(std::uint16_t v) { bigEndian<2>(v); }
    void u32(std::uint32_t v) { bigEndian<4>(v); }
    void u64(std::uint64_t v) { bigEndian<8>(v); }
    void blob(QByteArrayView bytes)
    {
        u32(std::uint32_t(bytes.size()));
        m_out.append(bytes);
    }
    void str(const QString& s) { blob(s.toUtf8()); }
    void value(const RemoteValue& v)
    {
        switch (v.kind()) {
        case RemoteValue::Kind::Null: u8(std::uint8_t(Tag::Null)); break;
        case RemoteValue::Kind::Bool:
            u8(std::uint8_t(Tag::Bool));
            u8(v.boolValue() ? 1 : 0);
            break;
        case RemoteValue::Kind::Int:
            if (v.bits() == 16) {
                u8(std::uint8_t(Tag::Int16));
                // The cast keeps the low 16 bits in two's complement, so -2 goes out as FF FE and
                // Reader turns it back into -2.
                u16(std::uint16_t(qint16(v.intValue())));
            } else if (v.bits() == 32) {
                u8(std::uint8_t(Tag::Int32));
                u32(std::uint32_t(qint32(v.intValue())));
            } else {
                u8(std::uint8_t(Tag::Int));
                u64(std::uint64_t(v.intValue()));
            }
            break;
        case RemoteValue::Kind::Float:
            if (v.bits() == 32) {
                u8(std::uint8_t(Tag::Float32));
                // The double is narrowed to float first; its bit pattern is then sent as an
                // integer, which gives floats the same byte order as the other numbers.
                u32(std::bit_cast<std::uint32_t>(float(v.floatValue())));
            } else {
                u8(std::uint8_t(Tag::Float));
                u64(std::bit_cast<std::uint64_t>(v.floatValue()));
            }
            break;
        case RemoteValue::Kind::Text:
            u8(std::uint8_t(Tag::Text));
            str(v.text());
            break;
        case RemoteValue::Kind::Bytes:
            u8(std::uint8_t(Tag::Bytes));
            blob(v.bytes());
            break;
        case RemoteValue::Kind::RecordSet:
            u8(std::uint8_t(Tag::RecordSet));
            blob(v.bytes());
            break;
        }
    }
    QByteArray finish()
    {
        // The length leaves out its own four bytes. An accept frame with the text "OK" has 2 + 4 +
        // 2 = 8 here and is 12 bytes long in all.
        const auto len = std::uint32_t(m_out.size() - HeaderBytes);
        for (int i = 0; i < 4; ++i)
            m_out[i] = char(std::uint8_t(len >> (24 - 8 * i)));
        return std::move(m_out);
    }

private:
    template <int N>
    void bigEndian(std::uint64_t v)
    {
        char bytes[N];
        // Fills from the last byte backwards, taking the lowest eight bits each time: 0x0102 with
        // N = 2 stores 02, then 01 before it.
        for (int i = N - 1; i >= 0; --i, v >>= 8)
            bytes[i] = char(std::uint8_t(v));
        m_out.append(bytes, N);
    }

    QByteArray m_out;
};

// The bytes a value likely takes in a frame: its tag, a length and its text or bytes.
qsizetype expectedBytes(const RemoteValue& v)
{
    switch (v.kind()) {
    // Counts UTF-16 units, so text outside ASCII can need more bytes than this. The figure only
    // sizes the reservation; the buffer still grows when it is too low.
    case RemoteValue::Kind::Text: return 5 + v.text().size();
    case RemoteValue::Kind::Bytes:
    case RemoteValue::Kind::RecordSet: return 5 + v.bytes().size();
    default: return 9;
    }
}

// Walks a payload from front to back. It holds a bare pointer into the array it was given, so that
// array must outlive it and stay unchanged while it reads. The what arguments name the field in
// the error message.
class Reader {
public:
    explicit Reader(const QByteArray& payload) : m_p(payload.constData()), m_left(payload.size()) {}

    const char* take(qint64 n, const char* what)
    {
        // The reads all pass through this check before touching a byte. n is 64 bits wide, so a
        // length field of up to 4 GB arrives here as a positive number and is compared correctly.
        if (n > m_left)
            malformed(QStringLiteral("%1 runs past the end of the frame").arg(QLatin1String(what)));
        const char* p = m_p;
        m_p += n;
        m_left -= n;
        return p;
    }
    std::uint8_t u8(const char* what) { return std::uint8_t(*take(1, what)); }
    std::uint16_t u16(const char* what)
    {
        const auto* p = reinterpret_cast<const std::uint8_t*>(take(2, what));
        return std::uint16_t((p[0] << 8) | p[1]);
    }
    std::uint32_t u32(const char* what)
    {
        const auto* p = reinterpret_cast<const std::uint8_t*>(take(4, what));
        return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
    }
    std::uint64_t u64(const char* what)
    {
        const auto* p = reinterpret_cast<const std::uint8_t*>(take(8, what));
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v = (v << 8) | p[i];
        return v;
    }
    QByteArray blob(const char* what)
    {
        const std::uint32_t n = u32(what);
        const char* p = take(n, what);
        // Copies the bytes, so the result does not depend on the payload staying alive. The length
        // was checked by take first, so a huge false length fails before anything is allocated for
        // it.
        return QByteArray(p, n);
    }
    QString str(const char* what)
    {
        const std::uint32_t n = u32(what);
        const char* p = take(n, what);
        // Stateless makes a character cut off at the end count as an error; otherwise the decoder
        // would hold it back for a next piece.
        QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The conversion runs when the result is assigned to a QString, so hasError below is
        // meaningful only after this line.
        QString s = dec(QByteArrayView(p, n));
        if (dec.hasError())
            malformed(QStringLiteral("%1 is not UTF-8").arg(QLatin1String(what)));
        return s;
    }
    RemoteValue value()
    {
        // The tag byte may hold any number. One that matches no case drops out of the switch to
        // the error below it.
        switch (Tag(u8("value tag"))) {
        case Tag::Null: return RemoteValue::null();
        case Tag::Bool: {
            const auto b = u8("Boolean value");
            if (b > 1)
                malformed(QStringLiteral("Boolean value %1").arg(b));
            return RemoteValue::fromBool(b != 0);
        }
        case Tag::Int: return RemoteValue::fromInt(qint64(u64("integer value")));
        case Tag::Float: return RemoteValue::fromFloat(std::bit_cast<double>(u64("float value")));
        // Going through qint32 restores the sign before widening: FF FF FF FF becomes -1, not
        // 4294967295.
        case Tag::Int32: return RemoteValue::fromInt(qint32(u32("32-bit integer value")));
        case Tag::Int16: return RemoteValue::fromInt(qint16(u16("16-bit integer value")));
        case Tag::Float32: return RemoteValue::fromFloat(std::bit_cast<float>(u32("32-bit float value")));
        case Tag::Text: return RemoteValue::fromText(str("text value"));
        case Tag::Bytes: return RemoteValue::fromBytes(blob("byte value"));
        case Tag::RecordSet: return RemoteValue::fromRecordSet(blob("record-set value"));
        }
        malformed(QStringLiteral("unknown value tag"));
    }
    // Called last by a decoder: leftover bytes mean that the two ends disagree about the layout.
    void end()
    {
        if (m_left != 0)
            malformed(QStringLiteral("%1 bytes after the end of the payload").arg(m_left));
    }

private:
    const char* m_p;
    qint64 m_left;
};

} // namespace

QByteArray encodeHello(const Hello& hello)
{
    Writer w(FrameKind::Hello);
    w.str(hello.serverGuid);
    w.str(hello.serverName);
    return w.finish();
}

QByteArray encodeAccept(const QString& serverInfo)
{
    Writer w(FrameKind::Accept);
    w.str(serverInfo);
    return w.finish();
}

QByteArray encodeRefuse(const QString& reason)
{
    Writer w(FrameKind::Refuse);
    w.str(reason);
    return w.finish();
}

QByteArray encodeCall(const QString& method, const RemoteArgs& args, bool answerInParts)
{
    // The count is sent in 16 bits, so 65,535 arguments is the most a call can carry.
    if (args.size() > 0xFFFF)
        throw ERemoteError(QStringLiteral("Too many arguments for %1").arg(method));
    // Four bytes of text length, the name and two bytes of count. A five-letter method with one
    // integer argument gives 4 + 5 + 2 + 9 = 20.
    qsizetype expected = 4 + method.size() + 2;
    for (const auto& a : args)
        expected += expectedBytes(a);
    // The version byte carries the wish for an answer in parts; the payload is laid out the same
    // either way.
    Writer w(FrameKind::Call, answerInParts ? PartsVersion : Version, expected);
    w.str(method);
    w.u16(std::uint16_t(args.size()));
    for (const auto& a : args)
        w.value(a);
    return w.finish();
}

QByteArray encodeResult(const RemoteValue& value)
{
    Writer w(FrameKind::Result, Version, expectedBytes(value));
    w.value(value);
    return w.finish();
}

// Splits a byte or record-set result into a short head and the body, so that a large body need not
// be copied into a frame. Sent one after the other, the two give the same bytes as encodeResult.
// Other kinds come back as a whole frame with an empty second part.
std::pair<QByteArray, QByteArray> encodeResultParts(const RemoteValue& value)
{
    if (value.kind() != RemoteValue::Kind::Bytes && value.kind() != RemoteValue::Kind::RecordSet)
        return {encodeResult(value), QByteArray()};
    const QByteArray& body = value.bytes();
    Writer w(FrameKind::Result);
    w.u8(std::uint8_t(value.kind() == RemoteValue::Kind::Bytes ? Tag::Bytes : Tag::RecordSet));
    w.u32(std::uint32_t(body.size()));
    QByteArray head = w.finish();
    // The length in the head counts the body that follows it.
    const auto len = std::uint32_t(head.size() - HeaderBytes + body.size());
    // Overwrites the length set by finish, which knew only the head. With a body of 100 bytes it
    // goes from 7 (version, kind, tag and four length bytes) to 107.
    for (int i = 0; i < 4; ++i)
        head[i] = char(std::uint8_t(len >> (24 - 8 * i)));
    return {head, body};
}

// Makes just the six bytes in front of a part; the caller must send exactly partBytes raw bytes
// after them, or the receiver loses the frame boundary. For 65,536 bytes the length is 65,538.
QByteArray encodeResultPartHead(qint64 partBytes)
{
    QByteArray head = Writer(FrameKind::ResultPart, PartsVersion).finish();
    const auto len = std::uint32_t(head.size() - HeaderBytes + partBytes);
    for (int i = 0; i < 4; ++i)
        head[i] = char(std::uint8_t(len >> (24 - 8 * i)));
    return head;
}

QByteArray encodeResultRefs(const RemoteValue& value, const RemoteRefArgs& refs)
{
    if (refs.size() > 0xFFFF)
        throw ERemoteError(QStringLiteral("Too many by-reference arguments: %1").arg(refs.size()));
    Writer w(FrameKind::ResultRefs);
    w.value(value);
    w.u16(std::uint16_t(refs.size()));
    // Starting at -1 lets position 0 pass. Positions must rise strictly, so duplicates and
    // negative ones are refused here, matching the check in decodeResultRefs.
    int last = -1;
    for (const RemoteRefArg& r : refs) {
        if (r.index <= last || r.index > 0xFFFF)
            throw ERemoteError(QStringLiteral("By-reference argument %1 out of order").arg(r.index));
        last = r.index;
        w.u16(std::uint16_t(r.index));
        w.value(r.value);
    }
    return w.finish();
}

QByteArray encodeError(const Error& error)
{
    Writer w(FrameKind::Error);
    w.u8(error.fatal ? 1 : 0);
    w.str(error.message);
    return w.finish();
}

Hello decodeHello(const QByteArray& payload)
{
    Reader r(payload);
    Hello h;
    h.serverGuid = r.str("server GUID");
    h.serverName = r.str("server name");
    r.end();
    return h;
}

QString decodeAccept(const QByteArray& payload)
{
    Reader r(payload);
    QString s = r.str("server information");
    r.end();
    return s;
}

QString decodeRefuse(const QByteArray& payload)
{
    Reader r(payload);
    QString s = r.str("refusal reason");
    r.end();
    return s;
}

Call decodeCall(const QByteArray& payload)
{
    Reader r(payload);
    Call c;
    c.method = r.str("method name");
    const int n = r.u16("argument count");
    // The count is only a claim until the values have been read, so at most 64 places are reserved
    // ahead; a longer list grows as it is read.
    c.args.reserve(std::min(n, 64));
    for (int i = 0; i < n; ++i)
        c.args.push_back(r.value());
    r.end();
    return c;
}

// Takes the payload by value: a caller that moves it in lets a large body pass through without a
// copy.
RemoteValue decodeResult(QByteArray payload)
{
    // A byte value filling the payload is taken over: dropping the front of an unshared array only
    // moves its start.
    constexpr int ValueHead = 5;
    // One tag byte and four length bytes come before the body; anything shorter goes to the
    // ordinary path, which reports what is missing.
    if (payload.size() >= ValueHead) {
        const auto tag = Tag(std::uint8_t(payload[0]));
        if (tag == Tag::Bytes || tag == Tag::RecordSet) {
            Reader r(payload);
            r.u8("value tag");
            // Only an exact fit is taken over: 1,005 payload bytes need a length of 1,000. On a
            // mismatch a new Reader starts again from the front and raises the error.
            if (r.u32("byte value") == std::uint32_t(payload.size() - ValueHead)) {
                payload.remove(0, ValueHead);
                return tag == Tag::Bytes ? RemoteValue::fromBytes(std::move(payload))
                                         : RemoteValue::fromRecordSet(std::move(payload));
            }
        }
    }
    Reader r(payload);
    RemoteValue v = r.value();
    r.end();
    return v;
}

RefResult decodeResultRefs(const QByteArray& payload)
{
    Reader r(payload);
    RefResult out;
    out.value = r.value();
    const int n = r.u16("by-reference count");
    out.refs.reserve(std::min(n, 64));
    int last = -1;
    for (int i = 0; i < n; ++i) {
        const int index = r.u16("by-reference position");
        if (index <= last)
            malformed(QStringLiteral("by-reference position %1 after %2").arg(index).arg(last));
        last = index;
        out.refs.push_back({index, r.value()});
    }
    r.end();
    return out;
}

Error decodeError(const QByteArray& payload)
{
    Reader r(payload);
    Error e;
    const auto fatal = r.u8("error flag");
    if (fatal > 1)
        malformed(QStringLiteral("error flag %1").arg(fatal));
    e.fatal = fatal != 0;
    e.message = r.str("error message");
    r.end();
    return e;
}

QString frameKindName(FrameKind kind)
{
    switch (kind) {
    case FrameKind::Hello: return QStringLiteral("hello");
    case FrameKind::Accept: return QStringLiteral("accept");
    case FrameKind::Refuse: return QStringLiteral("refuse");
    case FrameKind::Call: return QStringLiteral("call");
    case FrameKind::Result: return QStringLiteral("result");
    case FrameKind::Error: return QStringLiteral("error");
    case FrameKind::ResultPart: return QStringLiteral("result part");
    case FrameKind::ResultRefs: return QStringLiteral("result with references");
    }
    return QStringLiteral("kind %1").arg(int(kind));
}

FrameDecoder::FrameDecoder(qint64 maxFrameBytes) : m_max(maxFrameBytes) {}

// The limit is looked up whenever a head is examined, so a new value also applies to a frame
// already partly buffered.
void FrameDecoder::setMaxFrameBytes(qint64 bytes) { m_max = bytes; }

// Drops bytes before m_pos, which next has already handed out. A partly used buffer is shifted
// only when over 1 MiB is used and that is more than half, so less is moved than is freed: 2 MiB
// used of 3 moves 1 MiB, while 2 of 5 waits.
void FrameDecoder::compact()
{
    if (m_pos > 0 && m_pos == m_buffer.size()) {
        m_buffer.clear();
        m_pos = 0;
    } else if (m_pos > (1 << 20) && m_pos * 2 > m_buffer.size()) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
}

void FrameDecoder::append(QByteArrayView bytes)
{
    compact();
    m_buffer.append(bytes);
}

// Gives the full size of the frame at the head, length field included, even when only its start is
// in. Zero means that the length is not in yet or is over the limit; next reports the latter.
qint64 FrameDecoder::headFrameBytes() const
{
    if (buffered() < HeaderBytes)
        return 0;
    const auto* h = reinterpret_cast<const std::uint8_t*>(m_buffer.constData() + m_pos);
    const qint64 len = (qint64(h[0]) << 24) | (qint64(h[1]) << 16) | (qint64(h[2]) << 8) | h[3];
    return len <= m_max ? HeaderBytes + len : 0;
}

void FrameDecoder::readFrom(QIODevice& device, qint64 maxBytes)
{
    compact();
    // A negative maxBytes means no cap: whatever the device has ready is taken.
    const qint64 ready = maxBytes < 0 ? device.bytesAvailable() : std::min(device.bytesAvailable(), maxBytes);
    if (ready <= 0)
        return;
    reserveHeadFrame();
    const qint64 old = m_buffer.size();
    m_buffer.resize(old + ready);
    const qint64 got = device.read(m_buffer.data() + old, ready);
    // Cuts off the room that was not filled; a failed read returns -1 and leaves the buffer as it
    // was.
    m_buffer.resize(old + std::max<qint64>(got, 0));
}

// Reads once without blocking, even on a blocking socket, and returns what recv returned: a byte
// count, 0 when the peer has closed, or -1 with errno set.
qint64 FrameDecoder::receiveFrom(int fd, qint64 maxBytes)
{
    compact();
    reserveHeadFrame();
    const qint64 old = m_buffer.size();
    m_buffer.resize(old + maxBytes);
    const ssize_t got = ::recv(fd, m_buffer.data() + old, std::size_t(maxBytes), MSG_DONTWAIT);
    // Saved because resizing the buffer may change errno, which the caller needs to tell "nothing
    // there yet" from a real failure.
    const int error = errno;
    m_buffer.resize(old + std::max<qint64>(got, 0));
    errno = error;
    return got;
}

// Room for the frame at the head at once, when its length is in.
void FrameDecoder::reserveHeadFrame()
{
    if (buffered() < HeaderBytes)
        return;
    const auto* h = reinterpret_cast<const std::uint8_t*>(m_buffer.constData() + m_pos);
    const qint64 len = (qint64(h[0]) << 24) | (qint64(h[1]) << 16) | (qint64(h[2]) << 8) | h[3];
    const qint64 end = m_pos + HeaderBytes + len;
    // An over-limit length reserves nothing, so a few header bytes cannot claim a huge block. end
    // counts from the start of the buffer, so it includes used bytes not yet dropped.
    if (len <= m_max && end > m_buffer.capacity())
        m_buffer.reserve(end);
}

// Returns the next complete frame, or nothing while bytes are still missing; call it repeatedly,
// since one read may bring several frames. A throw leaves the position unchanged, so the same bad
// head would be met again.
std::optional<Frame> FrameDecoder::next()
{
    if (buffered() < HeaderBytes)
        return std::nullopt;
    const auto* h = reinterpret_cast<const std::uint8_t*>(m_buffer.constData() + m_pos);
    const std::uint32_t len =
        (std::uint32_t(h[0]) << 24) | (std::uint32_t(h[1]) << 16) | (std::uint32_t(h[2]) << 8) | h[3];
    // Checked before waiting for the body, so an oversized frame is refused as soon as its length
    // is in.
    if (qint64(len) > m_max)
        throw ERemoteError(QStringLiteral("Oversized frame: %1 bytes, the limit is %2").arg(len).arg(m_max));
    if (len < 2)
        malformed(QStringLiteral("a frame of %1 bytes has no version and kind").arg(len));
    // Version and kind are checked as soon as they are in, so junk is refused without waiting for it.
    if (buffered() >= HeaderBytes + 2) {
        const std::uint8_t version = h[4];
        if (version < Version || version > PartsVersion)
            throw ERemoteError(
                QStringLiteral("Unsupported protocol version %1 (expected %2)").arg(version).arg(Version));
        const std::uint8_t kind = h[5];
        if (kind < std::uint8_t(FrameKind::Hello) || kind > std::uint8_t(FrameKind::ResultRefs))
            malformed(QStringLiteral("unknown frame kind %1").arg(kind));
        // Version 2 has only a call taking its answer in parts, and the parts.
        const bool part = kind == std::uint8_t(FrameKind::ResultPart);
        // A version 2 hello and a version 1 part are both refused, while a call passes with either
        // version.
        if (version == PartsVersion ? !part && kind != std::uint8_t(FrameKind::Call) : part)
            malformed(QStringLiteral("a %1 frame of version %2").arg(frameKindName(FrameKind(kind))).arg(version));
    }
    if (buffered() < HeaderBytes + qint64(len))
        return std::nullopt;
    Frame f;
    // Kind and version are read before the buffer is moved away below, because h points into it.
    f.kind = FrameKind(h[5]);
    f.version = h[4];
    if (m_pos == 0 && m_buffer.size() == HeaderBytes + qint64(len)) {
        // The frame is the whole buffer: hand it over instead of copying it.
        f.payload = std::move(m_buffer);
        f.payload.remove(0, HeaderBytes + 2);
        m_buffer = QByteArray();
        m_pos = 0;
        return f;
    }
    // More bytes follow or used ones precede, so the payload is copied out and the rest stays. For
    // a length of 8, six bytes are copied and m_pos advances by 12.
    f.payload = m_buffer.mid(m_pos + HeaderBytes + 2, len - 2);
    m_pos += HeaderBytes + len;
    return f;
}

} // namespace kv::wire
