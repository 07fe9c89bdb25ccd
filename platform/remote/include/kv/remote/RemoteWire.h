#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include "kv/remote/RemoteValue.h"

// The wire format of remote calls. A frame is a 32-bit big-endian length followed by that many bytes:
// a version byte, a kind byte and the kind's payload. Frames are version 1 but for two of version 2: a
// call that takes a record-set answer in parts, and each such part (a result-part frame, whose payload
// is a record-set stream of the next rows); the call's result frame then holds the last part. A call whose
// by-reference arguments the server sets is answered by a result-with-references frame: the value, then
// the arguments set, each with its position, in argument order. Payload strings are a
// 32-bit length and UTF-8; values are a tag byte and the tag's data. Every decode checks every length against what is
// left and raises kv::ERemoteError on anything malformed; trailing bytes are malformed too.
namespace kv::wire {

constexpr std::uint8_t Version = 1;
constexpr std::uint8_t PartsVersion = 2; // the highest version read
constexpr int HeaderBytes = 4;
// The first read of a frame whose length is not in yet, from a socket: a small frame comes whole.
constexpr qint64 FirstReadBytes = 4096;
constexpr qint64 DefaultMaxFrameBytes = qint64(512) * 1024 * 1024;
constexpr qint64 HelloMaxFrameBytes = 64 * 1024; // before the peer has presented an accepted identity

enum class FrameKind : std::uint8_t {
    Hello = 1,
    Accept = 2,
    Refuse = 3,
    Call = 4,
    Result = 5,
    Error = 6,
    ResultPart = 7,
    ResultRefs = 8
};

struct Frame {
    FrameKind kind = FrameKind::Hello;
    std::uint8_t version = Version;
    QByteArray payload;
};

struct Hello {
    QString serverGuid;
    QString serverName;
};

struct Call {
    QString method;
    RemoteArgs args;
};

struct RefResult {
    RemoteValue value;
    RemoteRefArgs refs; // positions strictly ascending
};

struct Error {
    bool fatal = false; // the sender closes the connection after it
    QString message;
};

QByteArray encodeHello(const Hello& hello);
QByteArray encodeAccept(const QString& serverInfo);
QByteArray encodeRefuse(const QString& reason);
// answerInParts: the caller takes a record-set answer in parts (a version-2 call).
QByteArray encodeCall(const QString& method, const RemoteArgs& args, bool answerInParts = false);
QByteArray encodeResult(const RemoteValue& value);
// The same frame as a head and the value's bytes to send after it, so a large answer is not copied.
std::pair<QByteArray, QByteArray> encodeResultParts(const RemoteValue& value);
// The head of a result-part frame; the part's bytes follow it.
QByteArray encodeResultPartHead(qint64 partBytes);
// Raises ERemoteError for positions that are not strictly ascending or beyond 65535.
QByteArray encodeResultRefs(const RemoteValue& value, const RemoteRefArgs& refs);
QByteArray encodeError(const Error& error);

Hello decodeHello(const QByteArray& payload);
QString decodeAccept(const QByteArray& payload);
QString decodeRefuse(const QByteArray& payload);
Call decodeCall(const QByteArray& payload);
RemoteValue decodeResult(QByteArray payload); // takes a large byte value over without a copy
RefResult decodeResultRefs(const QByteArray& payload);
Error decodeError(const QByteArray& payload);

QString frameKindName(FrameKind kind);

// Splits a byte stream into frames. An oversized length is refused as soon as the header is in, so
// its body is never buffered.
class FrameDecoder {
public:
    explicit FrameDecoder(qint64 maxFrameBytes = DefaultMaxFrameBytes);

    void setMaxFrameBytes(qint64 bytes);
    qint64 maxFrameBytes() const { return m_max; }

    void append(QByteArrayView bytes);
    // Appends what the device has ready, at most maxBytes when not negative, read straight into the
    // buffer (room for a frame whose length is known is made at once).
    void readFrom(QIODevice& device, qint64 maxBytes = -1);
    // Appends at most maxBytes (more than 0) of what the socket descriptor holds, without waiting:
    // what recv() gave, 0 when the peer has closed, -1 with errno set when nothing is ready or the
    // connection failed.
    qint64 receiveFrom(int fd, qint64 maxBytes);
    // The next complete frame, or nullopt when more bytes are needed. Raises ERemoteError for an
    // oversized frame, a wrong version or an unknown kind; the stream is then unusable.
    std::optional<Frame> next();
    qint64 buffered() const { return m_buffer.size() - m_pos; }
    // The whole size of the frame at the head (its header included) once its length is in and
    // within the limit, else 0.
    qint64 headFrameBytes() const;

private:
    void compact();
    void reserveHeadFrame();

    QByteArray m_buffer;
    qint64 m_pos = 0;
    qint64 m_max;
};

} // namespace kv::wire
