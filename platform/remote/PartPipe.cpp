#include <cerrno>
#include <chrono>

#include <poll.h>
#include <sys/socket.h>

#include "PartPipe_p.h"

namespace kv::detail {

namespace {

constexpr int PollMs = 100;

} // namespace

PartPipe::PartPipe(int fd, int stallMs) : m_fd(fd), m_stallMs(stallMs), m_thread([this] { run(); }) {}

PartPipe::~PartPipe() { finish(); }

bool PartPipe::push(QByteArray head, QByteArray payload)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.size() < MaxQueued || m_outcome != Outcome::Sent; });
    if (m_outcome != Outcome::Sent)
        return false;
    m_queue.push_back({std::move(head), std::move(payload)});
    m_changed.notify_all();
    return true;
}

PartPipe::Outcome PartPipe::finish()
{
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard lock(m_mutex);
    return m_outcome;
}

void PartPipe::run()
{
    for (;;) {
        Frame f;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return !m_queue.empty() || m_closing; });
            if (m_queue.empty())
                return;
            f = std::move(m_queue.front());
        }
        Outcome out = sendAll(f.head);
        if (out == Outcome::Sent)
            out = sendAll(f.payload);
        std::lock_guard lock(m_mutex);
        m_queue.pop_front();
        if (out != Outcome::Sent) {
            m_outcome = out;
            m_queue.clear();
        }
        m_changed.notify_all();
        if (out != Outcome::Sent)
            return;
    }
}

PartPipe::Outcome PartPipe::sendAll(const QByteArray& bytes)
{
    using Clock = std::chrono::steady_clock;
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    auto lastProgress = Clock::now();
    while (left > 0) {
        const ssize_t n = ::send(m_fd, p, std::size_t(left), MSG_NOSIGNAL);
        if (n > 0) {
            p += n;
            left -= n;
            lastProgress = Clock::now();
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return Outcome::PeerClosed;
        pollfd w{m_fd, POLLOUT, 0};
        if (::poll(&w, 1, PollMs) > 0 && (w.revents & (POLLERR | POLLHUP | POLLNVAL)))
            return Outcome::PeerClosed;
        if (m_stallMs > 0 && Clock::now() - lastProgress >= std::chrono::milliseconds(m_stallMs))
            return Outcome::Stalled;
    }
    return Outcome::Sent;
}

} // namespace kv::detail
