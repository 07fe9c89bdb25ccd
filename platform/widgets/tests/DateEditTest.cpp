#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDate>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DateEdit.h"

namespace {

// A blank box shown and focused, as the operator meets it.
void focus(QDateEdit& box)
{
    box.show();
    box.activateWindow();
    box.setFocus();
}

// Clicks the box's drop-down arrow, which opens its calendar.
void clickArrow(QDateEdit& box)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &box);
    QTest::mouseClick(&box, Qt::LeftButton, {},
                      arrow.isValid() ? arrow.center() : QPoint(box.width() - 4, box.height() / 2));
}

} // namespace

TEST(WidgetsDateEdit, DigitsTypedIntoABlankBoxGiveTheTypedDate)
{
    struct Case {
        const char* keys;
        const char* text;
        QDate date;
    };
    const Case cases[] = {{"20250305", "2025-03-05", QDate(2025, 3, 5)},
                          {"20240229", "2024-02-29", QDate(2024, 2, 29)},
                          {"19991231", "1999-12-31", QDate(1999, 12, 31)},
                          {"20260101", "2026-01-01", QDate(2026, 1, 1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        kv::DateEdit box;
        focus(box);
        EXPECT_TRUE(box.isBlank());
        EXPECT_EQ(box.text(), QStringLiteral(" "));
        QTest::keyClicks(&box, QString::fromLatin1(c.keys));
        EXPECT_EQ(box.text(), QString::fromLatin1(c.text));
        EXPECT_EQ(box.date(), c.date);
        EXPECT_FALSE(box.isBlank());
        box.setBlank();
        EXPECT_TRUE(box.isBlank());
        EXPECT_EQ(box.text(), QStringLiteral(" "));
    }
}

TEST(WidgetsDateEdit, ABoxWithADateAndAReadOnlyBoxTypeAsBefore)
{
    kv::DateEdit dated;
    dated.setDate(QDate(2026, 12, 31));
    focus(dated);
    dated.setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(&dated, QStringLiteral("20250305"));
    EXPECT_EQ(dated.text(), QStringLiteral("2025-03-05"));

    // a read-only data box takes no typed date, blank or not
    QWidget form;
    auto* bound = new kv::DBDateEdit("RZDP1", &form);
    bound->setReadOnly(true);
    form.show();
    bound->setFocus();
    QTest::keyClicks(bound, QStringLiteral("20250305"));
    EXPECT_TRUE(bound->isNullDate());
    EXPECT_EQ(bound->text(), QStringLiteral(" "));
}

TEST(WidgetsDateEdit, TheCalendarOfABlankBoxOpensAtTodaysMonth)
{
    const QDate today = QDate::currentDate();
    kv::DateEdit blank;
    focus(blank);
    clickArrow(blank);
    QCalendarWidget* calendar = blank.calendarWidget();
    ASSERT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->yearShown(), today.year());
    EXPECT_EQ(calendar->monthShown(), today.month());
    EXPECT_TRUE(blank.isBlank()); // opening chooses nothing
    calendar->window()->hide();

    kv::DateEdit dated;
    dated.setDate(QDate(2024, 3, 9));
    focus(dated);
    clickArrow(dated);
    ASSERT_TRUE(dated.calendarWidget()->isVisible());
    EXPECT_EQ(dated.calendarWidget()->yearShown(), 2024);
    EXPECT_EQ(dated.calendarWidget()->monthShown(), 3);
    dated.calendarWidget()->window()->hide();
}
