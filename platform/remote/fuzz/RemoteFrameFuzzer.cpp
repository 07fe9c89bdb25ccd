// Feeds arbitrary bytes through the server's frame decoder and payload decoders, split at every
// chunk size the input's first byte picks, as a socket might deliver them.
#include <cstddef>
#include <cstdint>

#include <QBuffer>
#include <QByteArray>

#include "kv/remote/RemoteWire.h"
#include "kv/rtlcore/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t chunk = 1 + data[0] % 64;
    kv::wire::FrameDecoder decoder(1 << 16);
    try {
        for (std::size_t pos = 1; pos < size; pos += chunk) {
            const std::size_t n = std::min(chunk, size - pos);
            QByteArray piece(reinterpret_cast<const char*>(data + pos), qsizetype(n));
            if ((pos / chunk) % 2 == 0) {
                decoder.append(piece);
            } else {
                // The path the server takes: straight from its socket.
                QBuffer device(&piece);
                device.open(QIODevice::ReadOnly);
                decoder.readFrom(device);
            }
            while (auto f = decoder.next()) {
                try {
                    switch (f->kind) {
                    case kv::wire::FrameKind::Hello: kv::wire::decodeHello(f->payload); break;
                    case kv::wire::FrameKind::Call: kv::wire::decodeCall(f->payload); break;
                    case kv::wire::FrameKind::Result: kv::wire::decodeResult(std::move(f->payload)); break;
                    case kv::wire::FrameKind::Error: kv::wire::decodeError(f->payload); break;
                    case kv::wire::FrameKind::Accept: kv::wire::decodeAccept(f->payload); break;
                    case kv::wire::FrameKind::Refuse: kv::wire::decodeRefuse(f->payload); break;
                    case kv::wire::FrameKind::ResultRefs: kv::wire::decodeResultRefs(f->payload); break;
                    case kv::wire::FrameKind::ResultPart: break; // a record-set stream, the stream fuzzer's
                    }
                } catch (const kv::ERemoteError&) {
                }
            }
        }
    } catch (const kv::ERemoteError&) {
    }
    return 0;
}
