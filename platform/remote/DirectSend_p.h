#pragma once

// Writing a frame into a connected socket without its buffer. Not for other users.

#include <QByteArray>

class QAbstractSocket;

namespace kv::detail {

// Sends a small frame, head and then body, in one system call without waiting, when nothing waits in
// the socket's own write buffer (else nothing, to keep the order). Returns the bytes the kernel took (0 on any
// failure: the caller's buffered write then meets and reports it).
qint64 sendDirect(QAbstractSocket& socket, const QByteArray& head, const QByteArray& body);

} // namespace kv::detail
