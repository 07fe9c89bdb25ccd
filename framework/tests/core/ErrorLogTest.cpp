/*
 * Compares what WriteErrorLog leaves on disk byte for byte and checks which file name
 * errorLogFileName picks. The fixture points the program folder at a temporary directory and fixes
 * the clock, so the whole expected content, time stamp included, can be written out in each test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "kv/framework/ErrorLogUnit.h"
#include "kv/rtlcore/Encoding.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"

namespace {

// Closes every entry, so a log of two entries holds it twice.
const QByteArray kSeparator = QByteArray(55, '-') + "\r\n";

class ErrorLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        kv::setProgramDirOverride(tmp.path());
        setErrorLogTimeOverride(QDateTime(QDate(2012, 5, 3), QTime(9, 5, 3)));
    }
    void TearDown() override
    {
        // Both overrides would otherwise carry over into later tests, with a program folder that
        // is deleted together with tmp.
        setErrorLogTimeOverride(std::nullopt);
        kv::setProgramDirOverride({});
    }
    QByteArray logBytes() const
    {
        // Opened without text mode, so line ends are compared as stored. A missing file gives a
        // marker text and cannot pass for an empty log.
        QFile f(kv::programDir() + QStringLiteral("/error.log"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    QTemporaryDir tmp;
};

TEST_F(ErrorLog, NewFileHoldsExactlyTheTwoLinesOfTheEntry)
{
    WriteErrorLog(kv::programDir() + QStringLiteral("/error.log"), QStringLiteral(u"SpList内存表加载"));
    // The entry's time in hours, minutes and seconds (hh:mm:ss).
    EXPECT_EQ(logBytes(), QByteArray("2012-05-03 09:05:03  ") + kv::toGbk(u"SpList内存表加载") + "\r\n" + kSeparator);
}

TEST_F(ErrorLog, EntriesAreAppended)
{
    // This overload takes no path; logBytes finds the entry only if it went to the program
    // folder's error.log.
    WriteErrorLog(QStringLiteral(u"主窗口ListLimit内存表加载"));
    // Moving the clock between the calls shows that each entry gets its own stamp.
    setErrorLogTimeOverride(QDateTime(QDate(2012, 12, 31), QTime(23, 59, 58)));
    WriteErrorLog(QStringLiteral("second"));
    EXPECT_EQ(logBytes(), QByteArray("2012-05-03 09:05:03  ") + kv::toGbk(u"主窗口ListLimit内存表加载") + "\r\n"
                              + kSeparator + "2012-12-31 23:59:58  second\r\n" + kSeparator);
}

TEST_F(ErrorLog, EmptyTextStillWritesTheStampAndTheSeparator)
{
    WriteErrorLog(QString());
    EXPECT_EQ(logBytes(), QByteArray("2012-05-03 09:05:03  \r\n") + kSeparator);
}

TEST_F(ErrorLog, LineBreaksInTheTextAreKept)
{
    // The inner break stays a lone "\n"; only the end of the entry is "\r\n".
    WriteErrorLog(QStringLiteral("first\nsecond"));
    EXPECT_EQ(logBytes(), QByteArray("2012-05-03 09:05:03  first\nsecond\r\n") + kSeparator);
}

TEST_F(ErrorLog, FileNameIsTheProgramFoldersErrorLog)
{
    EXPECT_EQ(errorLogFileName(), kv::programDir() + QStringLiteral("/error.log"));
    // An existing file in another letter case is the one written to.
    QFile upper(kv::programDir() + QStringLiteral("/Error.Log"));
    // Opening for writing creates the empty file. The check above had to come first, while the
    // folder held no log and the default spelling applied.
    ASSERT_TRUE(upper.open(QIODevice::WriteOnly));
    upper.close();
    EXPECT_EQ(errorLogFileName(), kv::programDir() + QStringLiteral("/Error.Log"));
}

TEST_F(ErrorLog, UnwritableFileRaisesInOutError)
{
    // A missing folder, and a folder where the file should be (the tests may run as root, for whom
    // a read-only file is writable).
    ASSERT_TRUE(QDir(kv::programDir()).mkpath(QStringLiteral("taken/error.log")));
    for (const char* name : {"/no-such-folder/error.log", "/taken/error.log"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(WriteErrorLog(kv::programDir() + QLatin1String(name), QStringLiteral("x")), kv::EInOutError);
    }
}

} // namespace
