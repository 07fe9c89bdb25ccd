// The progress window as an Excel export drives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

#include "kv/framework/bar.h"
#include "kv/rtl/Application.h"
#include "kv/widgets/ProgressBar.h"

namespace {

TEST(BarForm, VisibleOnCreationAdvancedByTheCallerAndFreedByClosing)
{
    // QPointer turns null by itself once the form is destroyed, so the last check can test for
    // deletion without touching freed memory.
    QPointer<Tbarform> bar = new Tbarform;
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->caption(), "正在整理数据请稍候 . . . . . .");
    EXPECT_EQ(bar->size(), QSize(420, 48));
    EXPECT_EQ(bar->ProgressBar1->size(), QSize(404, 20));
    EXPECT_EQ(bar->ProgressBar1->barColor(), QColor(0, 0, 166));
    EXPECT_EQ(bar->ProgressBar1->position(), 0);
    EXPECT_FALSE(bar->windowFlags().testFlag(Qt::WindowCloseButtonHint));

    bar->setCaption(QStringLiteral("正在写入界面数据..."));
    bar->show();
    bar->ProgressBar1->setMaximum(3);
    bar->ProgressBar1->setPosition(0);
    for (int row = 0; row < 3; ++row)
        bar->ProgressBar1->stepBy(1);
    EXPECT_EQ(bar->ProgressBar1->position(), 3);
    EXPECT_EQ(bar->windowTitle(), "正在写入界面数据...");

    bar->close();
    // The form's deletion is deferred and no event loop runs here, so the pending delete has to be
    // delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bar.isNull());
}

TEST(BarForm, CentredOnTheMainWindow)
{
    QWidget main;
    main.setGeometry(100, 80, 800, 600);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    kv::application().setMainForm(&main);
    Tbarform bar;
    // Clearing the main form before the position is read shows that the window was placed during
    // construction.
    kv::application().setMainForm(nullptr);
    const QRect area = main.frameGeometry();
    // With a frameless main window the expected corner is x = 100 + (800 - 420) / 2 = 290 and y =
    // 80 + (600 - 48) / 2 = 356.
    EXPECT_EQ(bar.pos(),
              QPoint(area.x() + (area.width() - bar.width()) / 2, area.y() + (area.height() - bar.height()) / 2));
}

} // namespace
