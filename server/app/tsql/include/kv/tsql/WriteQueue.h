#pragma once

#include <functional>
#include <memory>

namespace tsql {

// The process's writers in the order they asked: a write transaction of the server's takes its turn
// here before BEGIN IMMEDIATE and gives it back when it ends, so waiting writers get the database's
// write lock first come, first served instead of by polling.
class WriteQueue {
public:
    WriteQueue();
    ~WriteQueue();
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    static WriteQueue& instance(); // the process's

    // Waits for the turn up to waitMs or until stop answers true (asked every few milliseconds);
    // false when it gave up (then it holds no turn).
    bool enter(int waitMs, const std::function<bool()>& stop);
    void leave();
    int waiting() const; // writers waiting for their turn, for tests

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// A write turn held for a scope (nothing when told not to take one); raises kv::Exception when it
// cannot be had in time or the thread's call is to stop (tsql::callStopped).
class WriteTurn {
public:
    explicit WriteTurn(bool take = true);
    ~WriteTurn();
    WriteTurn(const WriteTurn&) = delete;
    WriteTurn& operator=(const WriteTurn&) = delete;
    void release(); // gives the turn back early

private:
    bool m_held = false;
};

} // namespace tsql
