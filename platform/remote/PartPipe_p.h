#pragma once

// Sends the parts of an answer from a thread of its own while the call goes on, so the statement
// steps while the kernel and the peer take the parts before. Not for other users.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <QByteArray>

namespace kv::detail {

class PartPipe {
public:
    enum class Outcome { Sent, PeerClosed, Stalled };

    // fd: the connection's socket (non-blocking); stallMs: how long the peer may take nothing (0 = no limit).
    // Throws std::system_error when no thread can be started.
    PartPipe(int fd, int stallMs);
    ~PartPipe();
    PartPipe(const PartPipe&) = delete;
    PartPipe& operator=(const PartPipe&) = delete;

    // Queues a frame (head and payload); waits while two are queued. False once sending has failed:
    // nothing more goes out.
    bool push(QByteArray head, QByteArray payload);
    // Waits until every queued frame is sent or sending has failed, and ends the thread.
    Outcome finish();

private:
    struct Frame {
        QByteArray head, payload;
    };
    static constexpr std::size_t MaxQueued = 2;

    void run();
    Outcome sendAll(const QByteArray& bytes);

    const int m_fd;
    const int m_stallMs;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Frame> m_queue;
    bool m_closing = false;
    Outcome m_outcome = Outcome::Sent;
    std::thread m_thread; // last: starts when the rest is ready
};

} // namespace kv::detail
