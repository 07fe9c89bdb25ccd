#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QUuid>

#include "kv/os/WindowTitle.h"

namespace {

// A title no other test run announces.
QString uniqueTitle(const char* base)
{
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(base), QUuid::createUuid().toString(QUuid::WithoutBraces));
}

// Where the local socket of a title lives.
QString socketPath(const QString& title) { return QDir(QDir::tempPath()).filePath(kv::windowTitleSocketName(title)); }

// What a program killed while announcing leaves behind: a bound socket file nobody listens on.
bool leaveStaleSocket(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::copy(bytes.begin(), bytes.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound && QFile::exists(path);
}

} // namespace

TEST(WindowTitle, AnAnnouncedTitleIsOpenForExactlyThatTitleWhileItLives)
{
    const QString title = uniqueTitle("BRISVEL DRP");
    EXPECT_FALSE(kv::isWindowTitleOpen(title));
    {
        kv::WindowTitleAnnouncement announcement(title);
        EXPECT_TRUE(announcement.isAnnounced());
        EXPECT_EQ(announcement.title(), title);
        EXPECT_TRUE(kv::isWindowTitleOpen(title));
        EXPECT_FALSE(kv::isWindowTitleOpen(title + QLatin1Char(' ')));
        EXPECT_FALSE(kv::isWindowTitleOpen(title.toLower()));
        EXPECT_FALSE(kv::isWindowTitleOpen(uniqueTitle("BRISVEL DRP")));
    }
    EXPECT_FALSE(kv::isWindowTitleOpen(title));
    EXPECT_FALSE(QFile::exists(socketPath(title)));
}

TEST(WindowTitle, ASecondAnnouncementOfAnOpenTitleLeavesTheFirstInPlace)
{
    const QString title = uniqueTitle("BRISVEL DRP");
    kv::WindowTitleAnnouncement first(title);
    ASSERT_TRUE(first.isAnnounced());
    {
        kv::WindowTitleAnnouncement second(title);
        EXPECT_FALSE(second.isAnnounced());
        EXPECT_TRUE(kv::isWindowTitleOpen(title));
    }
    EXPECT_TRUE(first.isAnnounced());
    EXPECT_TRUE(kv::isWindowTitleOpen(title));
}

TEST(WindowTitle, WhatADeadProgramLeftBehindDoesNotStopANewAnnouncement)
{
    struct Case {
        const char* what;
        bool socket; // a stale socket, else a plain file of that name
    };
    for (const Case& c : {Case{"stale socket", true}, Case{"plain file", false}}) {
        const QString title = uniqueTitle("BRISVEL DRP");
        const QString path = socketPath(title);
        if (c.socket) {
            ASSERT_TRUE(leaveStaleSocket(path)) << path.toStdString();
        } else {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        EXPECT_FALSE(kv::isWindowTitleOpen(title)) << c.what;
        {
            kv::WindowTitleAnnouncement announcement(title);
            EXPECT_TRUE(announcement.isAnnounced()) << c.what;
            EXPECT_TRUE(kv::isWindowTitleOpen(title)) << c.what;
        }
        EXPECT_FALSE(kv::isWindowTitleOpen(title)) << c.what;
        QFile::remove(path);
    }
}
