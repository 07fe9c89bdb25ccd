// Feeds arbitrary bytes to the record-set decoder. An odd first byte has the rest resealed (length and
// checksum made right) so the fuzzer reaches the schema and column parsing behind the checksum.
// Whatever decodes must encode again to a stream that decodes to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>

#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/rtlcore/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (data[0] & 1)
        kv::resealRecordSet(bytes);
    try {
        kv::RecordSet rs = kv::decodeRecordSet(bytes, QStringLiteral("fuzz.dat"));
        for (int r = 0; r < rs.rowCount() && r < 64; ++r) {
            for (int c = 0; c < rs.columnCount(); ++c) {
                (void)rs.textAt(r, c);
                (void)rs.valueAt(r, c);
                (void)rs.originalValue(r, c);
                (void)rs.cellChanged(r, c);
            }
        }
        const QByteArray again = kv::encodeRecordSet(rs);
        if (kv::encodeRecordSet(kv::decodeRecordSet(again)) != again)
            std::abort();
        (void)kv::encodeRecordSet(rs, {.pendingOnly = true});
        kv::RecordSet copy = rs;
        copy.cancelChanges();
        rs.acceptChanges();
    } catch (const kv::EStreamError&) {
    } catch (const kv::EConvertError&) {
    }
    return 0;
}
