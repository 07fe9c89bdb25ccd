#pragma once

#include <functional>

#include <QStringList>
#include <QStringView>

namespace kv {
class DataSet;
} // namespace kv

namespace kvtest {

// Calls start(), which begins a load behind the wait window, and runs move() in the load's pass-th
// event pass while the wait window shows (1: the wait window's own pass, 2: the call's), then lets
// the events through. Answers whether move() ran.
bool moveWhileWaiting(int pass, const std::function<void()>& start, const std::function<void()>& move);

// Moves the list to its second row and, in the load's pass-th event pass, to its third (see above);
// the number (DJBH) of the row the cursor stopped on, empty when the pass never came.
QString moveOnWhileWaiting(int pass, kv::DataSet& list);

// The field's trimmed texts over the set's rows, in their order (the set's cursor ends on its last row).
QStringList fieldTexts(kv::DataSet& set, QStringView field);

} // namespace kvtest
