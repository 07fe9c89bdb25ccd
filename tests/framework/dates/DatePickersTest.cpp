/*
 * Drives two date dialogs, the calendar picker and the form with a date edit, through their
 * widgets within a client session. Opening a dialog blocks until it closes, so each test that
 * opens one registers an onModal handler first and checks the result after the call returns.
 * Inside the handlers, timers put off steps that must wait for the dialog: whenShown until the
 * server date has arrived, runSteps until a refused OK has been dealt with. The expected dates
 * come from GetServerDate or from the demo company's closed periods.
 */
#include <functional>

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/frmSelectDate.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"

namespace {

// Runs the steps one after the other from the event loop, so that the modal loop has handled a
// refused OK (close query, modal result reset) before the next step looks at the dialog.
void runSteps(QWidget* dialog, QList<std::function<void()>> steps)
{
    // Each round takes one step off its own copy of the list and hands the rest to the next round,
    // so an empty list ends the chain.
    if (steps.isEmpty())
        return;
    const std::function<void()> step = steps.takeFirst();
    step();
    // With the dialog as the timer's context, steps still pending are dropped if the dialog is
    // destroyed.
    QTimer::singleShot(20, dialog, [dialog, steps] { runSteps(dialog, steps); });
}

// Calls then once the picker's show has read the server date for "今天": until then the show's
// server call is still running under the drive function.
void whenShown(QWidget* dialog, const std::function<void()>& then)
{
    // The bare word stands on the label until the date is appended to it, so a different text
    // means the read is over.
    if (kv::widgetByName<QLabel>(dialog, u"btnToday")->text() != QStringLiteral("今天")) {
        then();
        return;
    }
    QTimer::singleShot(20, dialog, [dialog, then] { whenShown(dialog, then); });
}

// Key presses must reach the table inside the calendar, which Qt names qt_calendar_calendarview.
// The result is null if there is no child of that name, so the caller that sends keys asserts it
// first.
QWidget* calendarView(QWidget* dialog)
{
    return kv::widgetByName<QCalendarWidget>(dialog, u"CldDate")
        ->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview"));
}

TEST(SelectDateCon, SetDateTakesADateTextOrTheServerDate)
{
    kvtest::ClientSession session;
    const QString today = ShortDateText(GetServerDate());
    TSelectDateCon picker;
    EXPECT_EQ(picker.objectName(), QStringLiteral("SelectDateCon"));
    // A time of day is cut off, and blanks around the date and a one-digit month are accepted: "
    // 2008-2-29 " becomes 2008-02-29. Empty, blank or unreadable text falls back to the server's
    // date.
    const struct {
        const char* text;
        QString shown;
    } cases[] = {
        {"2008-03-05 10:20:30", QStringLiteral("2008-03-05")}, {"", today},    {"abc", today},
        {" 2008-2-29 ", QStringLiteral("2008-02-29")},         {"   ", today},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        picker.SetDate(QString::fromLatin1(c.text));
        EXPECT_EQ(picker.GetDate(), c.shown);
        EXPECT_EQ(picker.btnCurDate->text(), c.shown);
    }
    // Unreadable text is replaced silently, without a message.
    EXPECT_TRUE(session.dialogs().shown().isEmpty());
}

TEST(SelectDateCon, TheKeysAndButtonsMoveTheCalendarAndTodayConfirmsTheServerDate)
{
    kvtest::ClientSession session;
    const QDate today = GetServerDate();
    TSelectDateCon picker;
    picker.SetDate(QStringLiteral("2008-03-15"));
    session.dialogs().onModal(QStringLiteral("TSelectDateCon"), [&](QWidget* shown) {
        // The pointer is copied into the lambda because the parameter is gone when a timer runs it
        // later; picker and today can be held by reference, as they live until showModal() has
        // returned.
        whenShown(shown, [&, dialog = shown] {
            EXPECT_EQ(dialog->pos(), QPoint(445, 230));
            EXPECT_EQ(kv::widgetByName<QLabel>(dialog, u"btnToday")->text(),
                      QStringLiteral("今天") + ShortDateText(today));
            QWidget* view = calendarView(dialog);
            ASSERT_NE(view, nullptr);
            QTest::keyClick(view, Qt::Key_Left, Qt::ControlModifier);
            EXPECT_EQ(picker.GetDate(), QStringLiteral("2008-02-15"));
            // With Shift added the key must not turn the month, so February stays. Only the month
            // is compared, which leaves the day free to move.
            QTest::keyClick(view, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(picker.CldDate->selectedDate().month(), 2);
            QTest::keyClick(view, Qt::Key_Right, Qt::ControlModifier);
            QTest::keyClick(view, Qt::Key_Right, Qt::ControlModifier);
            EXPECT_EQ(picker.CldDate->selectedDate().month(), 4);
            // From April 2008 a year back and a month back give 2007-03; a year and a month
            // forward then return to 2008-04. The first seven characters hold just the year and
            // month.
            kv::clickButton(dialog, u"btnPreYear");
            kv::clickButton(dialog, u"btnPreMonth");
            EXPECT_EQ(picker.btnCurDate->text().left(7), QStringLiteral("2007-03"));
            kv::clickButton(dialog, u"btnNextYear");
            kv::clickButton(dialog, u"btnNextMonth");
            EXPECT_EQ(picker.btnCurDate->text().left(7), QStringLiteral("2008-04"));
            // The calendar stands in April 2008 at this point, so the server date found after
            // closing can only come from this click.
            QTest::mouseClick(kv::widgetByName<QLabel>(dialog, u"btnToday"), Qt::LeftButton);
        });
    });
    EXPECT_EQ(picker.showModal(), kv::mrOk);
    EXPECT_EQ(picker.GetDate(), ShortDateText(today));
}

TEST(SelectDateCon, EachWayOfConfirmingAndCancel)
{
    kvtest::ClientSession session;
    // The way is the name of the button to click; the empty one stands for a double-click in the
    // calendar.
    const struct {
        const char* way;
        kv::ModalResult result;
    } cases[] = {{"btnCurDate", kv::mrOk}, {"SpeedButton5", kv::mrOk}, {"SpeedButton1", kv::mrCancel}, {"", kv::mrOk}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // A new picker for each case, so that no date or modal result is carried over from the one
        // before.
        TSelectDateCon picker;
        picker.SetDate(QStringLiteral("2008-03-15"));
        session.dialogs().onModal(QStringLiteral("TSelectDateCon"), [&](QWidget* shown) {
            whenShown(shown, [&, dialog = shown] {
                if (*c.way) {
                    kv::clickButton(dialog, QString::fromLatin1(c.way));
                    return;
                }
                // A double-click on a day.
                QWidget* viewport = calendarView(dialog)->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"));
                // Item views receive their mouse events on the viewport, so the double-click goes
                // there and not to the view.
                ASSERT_NE(viewport, nullptr);
                const QPoint centre = viewport->rect().center();
                QTest::mouseDClick(viewport, Qt::LeftButton, {}, centre);
            });
        });
        EXPECT_EQ(picker.showModal(), c.result);
        // The day under the centre depends on how the calendar is laid out, so only the year is
        // compared. Cancelling leaves a date of 2008 as well.
        EXPECT_EQ(picker.GetDate().left(4), QStringLiteral("2008"));
    }
}

TEST(SelectDateForm, SelectDatePresetsTheServerDateAndCancelAnswersNothing)
{
    kvtest::ClientSession session;
    const QDate today = GetServerDate();
    session.dialogs().onModal(QStringLiteral("TSelectDateForm"), [&](QWidget* dialog) {
        // The cast is unchecked and relies on the handler being registered for this class name.
        auto* form = static_cast<TSelectDateForm*>(dialog);
        EXPECT_EQ(form->caption(), QStringLiteral("选择验收日期。。。"));
        // The date edit starts at the server's date, not at the minimum date of 2026-01-01 passed
        // below.
        EXPECT_EQ(form->DateTimePicker1->date(), today);
        EXPECT_EQ(form->CheckStorageCode, QStringLiteral("CK01"));
        EXPECT_EQ(kv::widgetByName<QLabel>(dialog, u"Label1")->text(), QStringLiteral("请选择日期："));
        EXPECT_EQ(form->btnOk->text(), QStringLiteral("确定(&O)"));
        EXPECT_TRUE(form->btnOk->isEnabled());
        kv::clickButton(dialog, u"btnCancel");
    });
    // A text that is not empty beforehand, so that the empty one afterwards shows that cancelling
    // clears it.
    QString dateText = QStringLiteral("x");
    // The blanks around caption and warehouse code are deliberate: the form must hold both
    // trimmed.
    SelectDate(QStringLiteral(" 选择验收日期。。。 "), QStringLiteral(" CK01 "), dateText,
               QDateTime(QDate(2026, 1, 1), QTime()));
    EXPECT_TRUE(dateText.isEmpty());
    EXPECT_TRUE(session.dialogs().texts().isEmpty());
}

TEST(SelectDateForm, AClosedDateIsRefusedAndTheDialogStaysOpen)
{
    // The demo company: January 2026 closed, CK01 counted on 2026-02-10.
    kvtest::ClientSession session;
    // The answers stand in the order of the refusals below, the month end first and then the
    // count.
    session.dialogs()
        .answer(kv::mrOk, QStringLiteral("操作日期在月结日期之内,操作终止！！"))
        .answer(kv::mrOk, QStringLiteral("操作日期在盈亏日期之内,操作终止！！"));
    session.dialogs().onModal(QStringLiteral("TSelectDateForm"), [&](QWidget* dialog) {
        auto* form = static_cast<TSelectDateForm*>(dialog);
        // Sets a date and presses OK. The date is captured by value because the step runs later,
        // from a timer, when the arguments are gone.
        auto refused = [form](const QDate& date) {
            return std::function<void()>([form, date] {
                form->DateTimePicker1->setDate(date);
                kv::clickButton(form, u"btnOk");
            });
        };
        // After a refusal the form is still shown modally, its result is back to none and the
        // rejected date is left in the edit for correction.
        auto stillOpen = [form](const QDate& date) {
            return std::function<void()>([form, date] {
                EXPECT_TRUE(form->isVisible());
                EXPECT_TRUE(form->isShownModal());
                EXPECT_EQ(form->modalResult(), kv::mrNone);
                EXPECT_EQ(form->DateTimePicker1->date(), date);
            });
        };
        // 2026-01-20 lies in the closed January and 2026-02-10 is the day of the count itself, so
        // both are refused; 2026-02-11 is the first day after the count and closes the form.
        runSteps(dialog, {refused(QDate(2026, 1, 20)), stillOpen(QDate(2026, 1, 20)), refused(QDate(2026, 2, 10)),
                          stillOpen(QDate(2026, 2, 10)), refused(QDate(2026, 2, 11))});
    });
    QString dateText;
    SelectDate(QStringLiteral("选择验收日期。。。"), QStringLiteral("CK01"), dateText,
               QDateTime(QDate(2026, 1, 1), QTime()));
    EXPECT_EQ(dateText, QStringLiteral("2026-02-11"));
    // Just two messages, so the accepted date raised none.
    EXPECT_EQ(session.dialogs().texts(), (QStringList{QStringLiteral("操作日期在月结日期之内,操作终止！！"),
                                                      QStringLiteral("操作日期在盈亏日期之内,操作终止！！")}));
}

TEST(SelectDateForm, ADateBeforeTheMinimumIsRefusedTheMinimumItselfAccepted)
{
    kvtest::ClientSession session;
    session.dialogs().answer(kv::mrOk, QStringLiteral("操作日期不能小于2026-03-10,操作终止！"));
    TSelectDateForm form;
    EXPECT_EQ(form.caption(), QStringLiteral("选择日期..."));
    // The minimum is the first day allowed: 2026-03-09 is refused and 2026-03-10 is accepted by
    // the same form.
    form.MinDate = QDateTime(QDate(2026, 3, 10), QTime());
    form.CheckStorageCode = QStringLiteral("CK01");
    form.DateTimePicker1->setDate(QDate(2026, 3, 9));
    session.dialogs().onModal(QStringLiteral("TSelectDateForm"), [&](QWidget* dialog) {
        runSteps(dialog, {[&form] { kv::clickButton(&form, u"btnOk"); },
                          [&form] {
                              EXPECT_TRUE(form.isShownModal());
                              // The refusal is also visible in this flag outside the form, which
                              // must be false while the form stays open.
                              EXPECT_FALSE(SelectDateCanClose);
                              form.DateTimePicker1->setDate(QDate(2026, 3, 10));
                              kv::clickButton(&form, u"btnOk");
                          }});
    });
    EXPECT_EQ(form.showModal(), kv::mrOk);
    EXPECT_EQ(form.DateTimePicker1->date(), QDate(2026, 3, 10));
    ASSERT_EQ(session.dialogs().texts().size(), 1);
    // Entries of other kinds are passed over, since only messages are expected to be warnings.
    for (const kv::ShownDialog& shown : session.dialogs().shown())
        if (shown.kind == kv::DialogKind::Message) {
            EXPECT_EQ(shown.messageKind, kv::MessageKind::Warning);
        }
}

} // namespace
