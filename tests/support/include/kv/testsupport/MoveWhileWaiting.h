#pragma once

#include <functional>

namespace kvtest {

// Calls start(), which begins a load behind the wait window, and runs move() in the load's pass-th
// event pass while the wait window shows (1: the wait window's own pass, 2: the call's), then lets
// the events through. Answers whether move() ran.
bool moveWhileWaiting(int pass, const std::function<void()>& start, const std::function<void()>& move);

} // namespace kvtest
