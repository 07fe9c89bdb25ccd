#pragma once

#include <functional>

#include <QString>
#include <QUrl>

namespace kv {

// The size a HEAD request of an http(s) address answers: its Content-Length when the status is 200, else
// -1 (another status, no or no numeric Content-Length, a failure, no answer within timeoutMs). Nothing
// is cached. Runs a local event loop while it waits.
qint64 remoteFileSize(const QUrl& url, int timeoutMs = 30'000);

// Called as the bytes of a download arrive: the new bytes, bytes done and the total the host told (0
// when it told none). Answers false to stop the download.
using DownloadReceiver = std::function<bool(QByteArrayView bytes, qint64 done, qint64 total)>;

// Fetches an http(s) address into a file (replaced; deleted again on failure), nothing cached, handing
// each piece to the receiver as it arrives. Answers an empty text on success, else what failed: an
// error status, a transfer cut short of its Content-Length, a stop by the receiver, no bytes for
// stallMs. Runs a local event loop while it waits.
QString downloadToFile(const QUrl& url, const QString& file, const DownloadReceiver& receiver = {},
                       int stallMs = 60'000);

} // namespace kv
