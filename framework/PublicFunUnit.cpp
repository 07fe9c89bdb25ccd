/*
 * Reads and compares business dates: it parses date texts, asks the server for today, and checks
 * bill dates against the last closed month and a warehouse's latest djrq. Date texts go through
 * dateTimeOfText, which the range checks and ConditionDateText share. Both closing checks start
 * from lastClosedMonth, but CheckBillDateClosed compares against a moment and IsDateAfterMonthEnd
 * against year, month and day. SelectDate opens its dialog on the server's date.
 */
#include "kv/framework/PublicFunUnit.h"

#include <algorithm>
#include <memory>
#include <optional>

#include <QDateTimeEdit>
#include <QLineEdit>

#include "kv/data/DataSet.h"
#include "kv/data/DateTimeText.h"
#include "kv/data/Field.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/frmSelectDate.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"

#include "PublicFunUnit_p.h"

namespace {

// The last closed accounting month and the month-end rule it closed under.
struct ClosedMonth {
    bool calendarEnd = true; // MonthEndMode: the calendar month's last day
    int endToDay = 0;        // MonthEndToDay of the day rule
    int year = 0;
    int month = 0;

    QDate endDate() const
    {
        // The first of the month is checked before its length is asked for, so a bad year or month
        // raises an error.
        const QDate first(year, month, 1);
        if (!first.isValid())
            throw kv::EConvertError(QStringLiteral("Invalid argument to date encode"));
        const int days = first.daysInMonth();
        // A day rule of 31 closes February 2023 on the 28th. A rule of 0 or less forms no valid
        // date and throws below.
        const int day = calendarEnd ? days : std::min(endToDay, days);
        const QDate end(year, month, day);
        if (!end.isValid())
            throw kv::EConvertError(QStringLiteral("Invalid argument to date encode"));
        return end;
    }
};

// Reads the month-end mode and the last closed month; none when no mode is set or no month closed.
std::optional<ClosedMonth> lastClosedMonth(kv::DataSet& temp)
{
    GetBasalData(temp, QStringLiteral("Select * from AccountMonthEndMode"));
    if (temp.isEmpty())
        return std::nullopt;
    ClosedMonth closed;
    // The mode must be read out now, because the second query reuses the same data set.
    closed.calendarEnd = temp.fieldByName(u"MonthEndMode").asBoolean();
    if (!closed.calendarEnd)
        closed.endToDay = temp.fieldByName(u"MonthEndToDay").asInteger();
    GetBasalData(
        temp,
        QStringLiteral("Select Top 1 * from AccountMonthEnd where IsAccountMonEnd=1 order by year DESC,month DESC"));
    if (temp.isEmpty())
        return std::nullopt;
    closed.year = temp.fieldByName(u"Year").asInteger();
    closed.month = temp.fieldByName(u"Month").asInteger();
    return closed;
}

// Exchanges the two texts when both are dates and the end is earlier than the start.
template <typename Edit, typename Read, typename Write>
void orderDateTexts(Edit* start, Edit* end, Read read, Write write)
{
    if (!start || !end)
        return;
    // Both texts are read before either is written, since the first write destroys one of them.
    // Equal dates stay as they are.
    const QString startText = read(start);
    const QString endText = read(end);
    if (startText.trimmed().isEmpty() || endText.trimmed().isEmpty())
        return;
    const std::optional<QDateTime> from = dateTimeOfText(startText);
    const std::optional<QDateTime> to = dateTimeOfText(endText);
    if (!from || !to || !(*to < *from))
        return;
    write(start, endText);
    write(end, startText);
}

} // namespace

std::optional<QDateTime> dateTimeOfText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const std::optional<qint64> ms = kv::parseDateTimeText(QStringView(trimmed));
    if (!ms)
        return std::nullopt;
    constexpr qint64 MsPerDay = 24LL * 60 * 60 * 1000;
    // Rounds down for times before 1970, so that the time of day is never negative. For -1 ms the
    // day is -1 and the remainder 86399999, which is 1969-12-31 23:59:59.999; plain division would
    // give day 0 and a negative time.
    const qint64 days = *ms >= 0 ? *ms / MsPerDay : -((-*ms + MsPerDay - 1) / MsPerDay);
    return QDateTime(QDate(1970, 1, 1).addDays(days), QTime::fromMSecsSinceStartOfDay(int(*ms - days * MsPerDay)));
}

QString ShortDateText(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

QString ConditionDateText(const QString& text)
{
    // Blank text throws just like text that is no date. A time of day is accepted and dropped.
    const std::optional<QDateTime> at = dateTimeOfText(text);
    if (!at)
        throw kv::EConvertError(QStringLiteral("'%1' is not a valid date").arg(text.trimmed()));
    return ShortDateText(at->date());
}

QDate GetServerDate()
{
    try {
        kv::DataSet temp;
        GetBasalData(temp, QStringLiteral("SELECT GETDATE() AS Data"));
        const kv::Field data = temp.fieldByName(u"DATA");
        const QDateTime now = data.asDateTime();
        // An unreadable server date is thrown into the handler below, so it takes the same path as
        // a failed query: a message, then this computer's date.
        if (!now.isValid())
            throw kv::EConvertError(QStringLiteral("'%1' is not a valid date").arg(data.asString()));
        return now.date();
    } catch (const kv::Exception& e) {
        kv::messageDlg(e.message(), kv::MessageKind::Error, kv::MessageButtons::Ok);
    }
    return QDate::currentDate();
}

// Answers 1 when the closed month covers the bill, 2 when the warehouse's latest djrq does, and 0
// when neither does. The month is tested first, so 1 wins when both apply.
int CheckBillDateClosed(const QString& WarehouseCode, const QDateTime& BillDate)
{
    kv::DataSet temp;
    // With an end date of 31 March, a bill at 00:00 that day gives 1, while one at 09:00 goes on
    // to the warehouse test.
    if (const std::optional<ClosedMonth> closed = lastClosedMonth(temp)) {
        // The whole end day counts as closed only up to its midnight.
        if (BillDate <= QDateTime(closed->endDate(), QTime(0, 0)))
            return 1;
    }
    GetBasalData(temp, QStringLiteral("Select Max(djrq) as djrq from StoragePALList where isnull(stop,'')<>1 and dm2=")
                           + quotedSql(WarehouseCode.trimmed()));
    if (temp.isEmpty())
        return 0;
    // Max over no matching rows still yields one row, holding null, so validity has to be tested
    // as well as emptiness.
    const QDateTime latest = temp.fieldByName(u"djrq").asDateTime();
    return latest.isValid() && BillDate <= latest ? 2 : 0;
}

// With no closed month every date passes. If March 2024 was closed with day rule 25, 26 March is
// after it and 25 March is not; under the calendar rule no day in March is.
bool IsDateAfterMonthEnd(const QDateTime& BillDate)
{
    kv::DataSet temp;
    const std::optional<ClosedMonth> closed = lastClosedMonth(temp);
    if (!closed)
        return true;
    const QDate day = BillDate.date();
    if (closed->year != day.year())
        return closed->year < day.year();
    if (closed->month != day.month())
        return closed->month < day.month();
    return !closed->calendarEnd && closed->endToDay < day.day();
}

void SelectDate(const QString& Caption, const QString& WarehouseCode, QString& DateText, const QDateTime& MinDate)
{
    const QDate today = GetServerDate();
    // DateText is purely an output: its old value is overwritten here, and it ends up empty if the
    // dialog is not confirmed.
    DateText = ShortDateText(today);
    const std::unique_ptr<TSelectDateForm> form = std::make_unique<TSelectDateForm>();
    form->DateTimePicker1->setDate(today);
    form->CheckStorageCode = WarehouseCode.trimmed();
    form->setCaption(Caption.trimmed());
    form->MinDate = MinDate;
    if (form->showModal() == kv::mrOk)
        DateText = ShortDateText(form->DateTimePicker1->date());
    else
        DateText.clear();
}

void CheckDateRange(QDateTimeEdit* StartEdit, QDateTimeEdit* EndEdit)
{
    orderDateTexts(
        StartEdit, EndEdit, [](QDateTimeEdit* e) { return e->text(); },
        [](QDateTimeEdit* e, const QString& text) {
            // The picker takes a date value, so the other edit's text is parsed again before it is
            // set.
            if (const std::optional<QDateTime> at = dateTimeOfText(text))
                e->setDateTime(*at);
        });
}

void CheckDateRangeText(kv::ButtonEdit* StartEdit, kv::ButtonEdit* EndEdit)
{
    // Here the raw texts change places, so each keeps the format in which it was typed.
    orderDateTexts(
        StartEdit, EndEdit, [](kv::ButtonEdit* e) { return e->text(); },
        [](kv::ButtonEdit* e, const QString& text) { e->setText(text); });
}

void CheckDateRangeMask(QLineEdit* StartEdit, QLineEdit* EndEdit)
{
    orderDateTexts(
        StartEdit, EndEdit, [](QLineEdit* e) { return e->text(); },
        [](QLineEdit* e, const QString& text) { e->setText(text); });
}
