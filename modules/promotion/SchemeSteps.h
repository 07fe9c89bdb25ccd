#pragma once

#include <functional>

#include <QString>

class QToolButton;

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

// A button's action that a second press while its calls run leaves alone: the button is disabled
// while it runs, the wait window closed and after run when it ends; a failing call shows
// "远程数据连接错误！".
void RunOnce(bool& busy, QToolButton* button, const std::function<void()>& body, const std::function<void()>& after);
