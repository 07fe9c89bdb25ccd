/*
 * Exercises the single wait window through ShowWaitMessage and currentWaitForm. A text creates the
 * window or reuses the one that exists, and a blank text removes it. The window outlives the call
 * that made it, so the fixture blanks it after each test. The fixture also gives each test a
 * program folder of its own, from which the picture is taken.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMovie>

#include "kv/framework/WaitFormUnit.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/testsupport/ProgramFolder.h"

namespace {

// A 1 by 1 GIF picture.
const QByteArray OnePixelGif =
    QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c000000000100"
                        "0100000202440100003b");

class WaitForm : public ::testing::Test {
protected:
    void SetUp() override { kv::setProgramDirOverride(folder.path()); }
    // Runs before the folder member is destroyed. A window left standing would still be counted by
    // waitWindows() in the next test.
    void TearDown() override
    {
        ShowWaitMessage(QString());
        kv::setProgramDirOverride(QString());
    }
    // Goes by type over the top-level widgets, hidden ones included, so a second window is found
    // even though currentWaitForm() names just one.
    static int waitWindows()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<TWaitForm*>(w) != nullptr;
        return n;
    }
    kvtest::ProgramFolder folder;
};

TEST_F(WaitForm, TwoShowsMakeOneWindowAndOneBlankFreesIt)
{
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    TWaitForm* first = currentWaitForm();
    ASSERT_NE(first, nullptr);
    ShowWaitMessage(QStringLiteral("xdd"));
    EXPECT_EQ(currentWaitForm(), first);
    EXPECT_EQ(waitWindows(), 1);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->size(), QSize(289, 42));
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(first->Image1->text().isEmpty());

    // Spaces alone count as blank: this text has three characters, and still the window goes.
    ShowWaitMessage(QStringLiteral("   "));
    EXPECT_EQ(currentWaitForm(), nullptr);
    EXPECT_EQ(waitWindows(), 0);
}

// Counts the paints of wait windows.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    // The filter sits on the application and so sees the events of other objects too; the cast
    // leaves out the paints of the label inside the window. Returning false passes the event on,
    // whereas true would swallow the paint.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<TWaitForm*>(watched) != nullptr)
            ++paints;
        return false;
    }
};

// Each show has painted the window when it returns, and does not idle: ten shows take far less
// than ten fixed pauses of 30 ms would.
TEST_F(WaitForm, EachShowPaintsTheWindowAtOnceWithoutIdling)
{
    PaintCounter counter;
    QApplication::instance()->installEventFilter(&counter);
    // The show that creates the window stays outside the timed loop. The limit of 150 ms thus
    // covers ten reuses, 15 ms each on average.
    ShowWaitMessage(QStringLiteral("xdd"));
    EXPECT_GE(counter.paints, 1);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 10; ++i) {
        const int before = counter.paints;
        ShowWaitMessage(QStringLiteral("等待"));
        EXPECT_GT(counter.paints, before) << i;
    }
    const qint64 elapsed = clock.elapsed();
    QApplication::instance()->removeEventFilter(&counter);
    EXPECT_LT(elapsed, 150) << "ten shows took " << elapsed << " ms";
}

TEST_F(WaitForm, ABlankWithoutAWindowDoesNothing)
{
    ShowWaitMessage(QString());
    EXPECT_EQ(currentWaitForm(), nullptr);
    EXPECT_EQ(waitWindows(), 0);
}

TEST_F(WaitForm, WithoutThePictureTheWindowShowsPlain)
{
    ShowWaitMessage(QStringLiteral("xdd"));
    ASSERT_NE(currentWaitForm(), nullptr);
    EXPECT_TRUE(currentWaitForm()->isVisible());
    EXPECT_EQ(currentWaitForm()->Image1->movie(), nullptr);
}

TEST_F(WaitForm, ThePictureOfTheProgramFolderFillsTheWindow)
{
    folder.writeFile(QStringLiteral("Image/Wait.gif"), OnePixelGif);
    ShowWaitMessage(QStringLiteral("xdd"));
    ASSERT_NE(currentWaitForm(), nullptr);
    QMovie* movie = currentWaitForm()->Image1->movie();
    ASSERT_NE(movie, nullptr);
    EXPECT_TRUE(movie->isValid());
    // The picture is 1 by 1 and the label 289 by 42, so the label takes its size from the window
    // and not from the picture.
    EXPECT_EQ(currentWaitForm()->Image1->geometry(), QRect(0, 0, 289, 42));
}

} // namespace
