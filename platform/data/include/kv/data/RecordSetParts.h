#pragma once

#include <QByteArray>

#include "kv/data/RecordSet.h"

namespace kv {

// Puts together a record set that arrives in parts (an answer read as the server sends it): each part
// is a record-set stream of the next rows, with the columns of the first. A part is decoded as it is
// added; a part that does not decode or does not fit raises EStreamError and leaves the rows added so
// far as they were.
class RecordSetParts {
public:
    void add(const QByteArray& part);
    int partCount() const { return m_parts; }
    int rowCount() const { return m_rows.rowCount(); }
    // The rows of every part added, in order; the parts start again empty.
    RecordSet take();

private:
    RecordSet m_rows;
    int m_parts = 0;
};

} // namespace kv
