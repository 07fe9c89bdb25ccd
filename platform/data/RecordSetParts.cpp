#include "kv/data/RecordSetParts.h"

#include "kv/data/RecordSetStream.h"
#include "kv/rtlcore/Exceptions.h"

#include "RecordSetStream_p.h"

namespace kv {

void RecordSetParts::add(const QByteArray& part)
{
    const QString source = QStringLiteral("part %1 of the answer").arg(m_parts + 1);
    if (m_parts > 0) {
        detail::appendRecordSetPart(m_rows, part, source);
        ++m_parts;
        return;
    }
    RecordSet first = decodeRecordSet(part, source);
    if (RecordSetAccess::d(first).orig.rows > 0)
        throw EStreamError(QStringLiteral("%1: it carries original values").arg(source));
    m_rows = std::move(first);
    m_parts = 1;
}

RecordSet RecordSetParts::take()
{
    // Growing left room at the end of each column; the set is kept as long as the form is open.
    auto& d = RecordSetAccess::d(m_rows);
    d.cur.shrink();
    d.status.shrink_to_fit();
    RecordSet rows = std::move(m_rows);
    m_rows = RecordSet();
    m_parts = 0;
    return rows;
}

} // namespace kv
