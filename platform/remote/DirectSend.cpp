#include <sys/socket.h>
#include <sys/uio.h>

#include <QAbstractSocket>

#include "DirectSend_p.h"

namespace kv::detail {

namespace {
// Larger frames go through the buffer, which takes them over without a copy of what is left.
constexpr qint64 MaxDirectBytes = 64 * 1024;
} // namespace

qint64 sendDirect(QAbstractSocket& socket, const QByteArray& head, const QByteArray& body)
{
    const qintptr fd = socket.socketDescriptor();
    if (head.size() + body.size() > MaxDirectBytes || fd < 0 || socket.bytesToWrite() > 0
        || socket.state() != QAbstractSocket::ConnectedState)
        return 0;
    iovec parts[2] = {{const_cast<char*>(head.constData()), std::size_t(head.size())},
                      {const_cast<char*>(body.constData()), std::size_t(body.size())}};
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = body.isEmpty() ? 1 : 2;
    const ssize_t sent = ::sendmsg(int(fd), &message, MSG_NOSIGNAL | MSG_DONTWAIT);
    return sent > 0 ? qint64(sent) : 0;
}

} // namespace kv::detail
