#include "kv/data/RecordSetParts.h"

#include <limits>

#include "kv/data/RecordSetStream.h"
#include "kv/rtlcore/Exceptions.h"

#include "RecordSet_p.h"

namespace kv {

void RecordSetParts::add(const QByteArray& part)
{
    const QString source = QStringLiteral("part %1 of the answer").arg(m_parts + 1);
    RecordSet next = decodeRecordSet(part, source);
    auto& s = RecordSetAccess::d(next);
    if (s.orig.rows > 0)
        throw EStreamError(QStringLiteral("%1: it carries original values").arg(source));
    if (m_parts == 0) {
        m_rows = std::move(next);
        m_parts = 1;
        return;
    }
    auto& d = RecordSetAccess::d(m_rows);
    bool fits = s.columns.size() == d.columns.size();
    for (std::size_t i = 0; fits && i < s.columns.size(); ++i)
        fits = s.cur.cols[i].type == d.cur.cols[i].type && s.columns[i].name == d.columns[i].name;
    if (!fits)
        throw EStreamError(QStringLiteral("%1: its columns are not those of the first part").arg(source));
    const std::size_t added = s.cur.rows;
    if (d.cur.rows + added > std::size_t(std::numeric_limits<int>::max()))
        throw EStreamError(QStringLiteral("%1: too many rows in a record set").arg(source));
    d.cur.appendMoved(std::move(s.cur)); // first: it refuses before it changes anything
    d.status.append(s.status.data(), added);
    d.origIndex.appendNone(added);
    d.ids.appendRange(d.nextId, added);
    d.nextId += std::uint32_t(added);
    ++m_parts;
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
