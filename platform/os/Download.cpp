#include "kv/os/Download.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace kv {

namespace {

QNetworkRequest uncachedRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return request;
}

// One manager a thread, kept: a new one per request would start its own connection threads each time.
// The main thread's goes with the application, another thread's when that thread finishes.
QNetworkAccessManager& manager()
{
    thread_local QPointer<QNetworkAccessManager> m;
    if (!m) {
        m = new QNetworkAccessManager;
        m->setProxy(QNetworkProxy::NoProxy);
        m->setCache(nullptr);
        QCoreApplication* app = QCoreApplication::instance();
        if (app && app->thread() == QThread::currentThread())
            m->setParent(app);
        else
            QObject::connect(QThread::currentThread(), &QThread::finished, m.data(), &QObject::deleteLater);
    }
    return *m;
}

bool httpUrl(const QUrl& url)
{
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

} // namespace

qint64 remoteFileSize(const QUrl& url, int timeoutMs)
{
    if (!httpUrl(url))
        return -1;
    QNetworkReply* reply = manager().head(uncachedRequest(url));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A timer that goes with the call: a single shot would stay registered for the whole timeout.
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(timeoutMs);
    loop.exec();
    qint64 size = -1;
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError
        && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200
        && reply->hasRawHeader("Content-Length")) {
        bool ok = false;
        const qint64 told = reply->rawHeader("Content-Length").trimmed().toLongLong(&ok);
        if (ok && told >= 0)
            size = told;
    }
    reply->abort();
    delete reply;
    return size;
}

QString downloadToFile(const QUrl& url, const QString& file, const DownloadReceiver& receiver, int stallMs)
{
    if (!httpUrl(url))
        return QStringLiteral("not an http address: %1").arg(url.toString());
    // The file is opened while the request goes out.
    QNetworkReply* reply = manager().get(uncachedRequest(url));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        reply->abort();
        delete reply;
        return QStringLiteral("cannot write %1: %2").arg(file, out.errorString());
    }
    QEventLoop loop;
    QTimer stall;
    stall.setSingleShot(true);
    stall.setInterval(stallMs);
    QString error;
    qint64 done = 0;
    qint64 total = 0;
    const auto fail = [&](const QString& why) {
        if (error.isEmpty())
            error = why;
        reply->abort();
        loop.quit();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200)
            fail(QStringLiteral("HTTP status %1 for %2").arg(status).arg(url.toString()));
        bool ok = false;
        const qint64 told = reply->rawHeader("Content-Length").trimmed().toLongLong(&ok);
        total = ok && told > 0 ? told : 0;
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        stall.start();
        const QByteArray bytes = reply->readAll();
        if (out.write(bytes) != bytes.size())
            return fail(QStringLiteral("cannot write %1: %2").arg(file, out.errorString()));
        done += bytes.size();
        if (receiver && !receiver(bytes, done, total))
            fail(QStringLiteral("the download of %1 was stopped").arg(url.toString()));
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&stall, &QTimer::timeout, &loop,
                     [&] { fail(QStringLiteral("no bytes from %1 for %2 ms").arg(url.toString()).arg(stallMs)); });
    stall.start();
    if (!reply->isFinished())
        loop.exec();
    if (error.isEmpty() && reply->error() != QNetworkReply::NoError)
        error = reply->errorString();
    if (error.isEmpty()) {
        const QByteArray rest = reply->readAll();
        if (!rest.isEmpty()) {
            out.write(rest);
            done += rest.size();
            if (receiver && !receiver(rest, done, total))
                error = QStringLiteral("the download of %1 was stopped").arg(url.toString());
        }
    }
    if (error.isEmpty() && total > 0 && done != total)
        error = QStringLiteral("%1 ended after %2 of %3 bytes").arg(url.toString()).arg(done).arg(total);
    delete reply;
    if (error.isEmpty() && !out.flush())
        error = QStringLiteral("cannot write %1: %2").arg(file, out.errorString());
    out.close();
    if (!error.isEmpty())
        QFile::remove(file);
    return error;
}

} // namespace kv
