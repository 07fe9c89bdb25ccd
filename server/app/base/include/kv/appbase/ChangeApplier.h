#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

namespace kv {
class RecordSet;
}

namespace appbase {

// Where a record set's pending changes go. Empty table: the base table of the record set's key
// columns (or its one base table). Empty keys: the key columns the record set marks, else the
// table's primary key. Caller-named tables also take columns that carry no base information when
// the table has a column of that name.
struct ApplyTarget {
    QString table;
    QStringList keys;
    // Named keys that lie inside the table's primary key give way to the whole primary key, when
    // the record set carries all of it: a row found by a part of its key would hit its neighbours.
    bool wholePrimaryKey = false;
};

struct ApplyCounts {
    int deleted = 0;
    int updated = 0;
    int inserted = 0;
};

// Applies the pending rows of rs to their table in one write transaction: deletes, then updates
// (the changed columns, where the key equals the original values), then inserts. An update or a
// delete finds its row only while the row still holds the original values of the changed columns
// (or already their new ones; a NULL original is not compared) and the state flags the set carries
// (Checked, Executed, Stop, Send, Acception, JiZhang, NoticeEnd and the like) still set or not set
// as read: a row another workstation changed since it was read is refused. A row that does not hit exactly one row, or
// any constraint failure, throws kv::Exception naming the document and changes nothing.
ApplyCounts applyChanges(sqlite3* db, const kv::RecordSet& rs, const ApplyTarget& target = {});

} // namespace appbase
