#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "kv/testsupport/Wait.h"
#include "kv/tsql/WriteQueue.h"

namespace {

// Writers that wait get their turn in the order they asked; one that gives up (its call stopped or
// its time out) leaves the others' order as it was.
TEST(WriteQueue, WaitingWritersGetTheirTurnInTheOrderTheyAsked)
{
    tsql::WriteQueue queue;
    ASSERT_TRUE(queue.enter(1000, nullptr));
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread> writers;
    std::atomic<bool> gaveUp{false};
    for (int i = 0; i < 8; ++i) {
        writers.emplace_back([&, i] {
            if (i == 3) {
                // Stops while it waits.
                gaveUp = !queue.enter(10'000, [&] { return queue.waiting() == 8; });
                return;
            }
            if (!queue.enter(10'000, nullptr))
                return;
            {
                std::lock_guard lock(mutex);
                order.push_back(i);
            }
            queue.leave();
        });
        ASSERT_TRUE(kvtest::waitUntil([&] { return queue.waiting() == i + 1 || (i == 7 && gaveUp); }, 5'000)) << i;
    }
    ASSERT_TRUE(kvtest::waitUntil([&] { return queue.waiting() == 7; }, 5'000));
    queue.leave();
    for (std::thread& t : writers)
        t.join();
    EXPECT_TRUE(gaveUp);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 4, 5, 6, 7}));
    // The turn is free again.
    EXPECT_TRUE(queue.enter(0, nullptr));
    queue.leave();
    // Nobody waits long for a turn held too long.
    ASSERT_TRUE(queue.enter(0, nullptr));
    EXPECT_FALSE(queue.enter(50, nullptr));
    queue.leave();
}

} // namespace
