#pragma once

#include <QString>

namespace kv {
class DataSet;
}

// Steps the promotion windows share.

// While the set is edited: the date picker preset to today; on OK its date goes into the field.
void PickDateInto(kv::DataSet& set, const char* field);

// Posts a pending edit and sends the set's change log with CallApplyUpdateMaster(table, key1, key2);
// merged only when the server takes it. False when the call failed or was refused: the changes stay
// pending.
bool ApplyChangeLog(kv::DataSet& set, const QString& table, const QString& key1, const QString& key2);
