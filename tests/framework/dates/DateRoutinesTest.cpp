/*
 * Checks the routines that decide whether a bill date is closed, fetch the server's date and put
 * the two ends of a date range in order. The closing rules run from a table of cases: setMonthEnd
 * writes each case's rows into the server's tables, and the routines then read them through the
 * client session. Other tests use the demo company's own data and look into the call log for the
 * statements sent, or close the connection to make a read fail. The range tests work on edits
 * alone and need no session.
 */
#include <vector>

#include <gtest/gtest.h>

#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QLineEdit>
#include <QStringList>

#include "kv/data/RecordSet.h"
#include "kv/framework/DMServerUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/widgets/ButtonEdit.h"

namespace {

// Profit-and-loss documents of every case: CK01's latest counting one is 2008-04-12; its later
// document of 2008-05-20 is stopped; CK02 counted on 2008-06-30.
const QStringList kPalRows = {
    QStringLiteral("('YK1', '2008-04-10 00:00:00', 'CK01', '0')"),
    QStringLiteral("('YK2', '2008-05-20 00:00:00', 'CK01', '1')"),
    QStringLiteral("('YK3', '2008-06-30 00:00:00', 'CK02', '0')"),
    QStringLiteral("('YK4', '2008-04-12 00:00:00', 'CK01', NULL)"),
};

// The closed codes are 0 for open, 1 for closed by the month end and 2 for closed by a
// profit-and-loss date. afterMonth looks at the month end alone, so it can be true where closed is
// 2. mode and months are put into INSERT statements as they stand and must be valid value lists.
struct MonthCase {
    const char* name;
    const char* mode;   // values of the AccountMonthEndMode row; empty: no row
    const char* months; // rows of AccountMonthEnd; empty: none
    const char* warehouse;
    const char* billDate;
    int closed;      // CheckBillDateClosed
    bool afterMonth; // IsDateAfterMonthEnd
};

// Mode 1 makes a closed month end on its last calendar day; with mode 0 the second value is the
// day of the month on which it ends.
const char* const kCalendar = "1, 0";
// March is listed but not closed, so February is the last closed month and its end is 2008-02-29.
const char* const kFebClosed = "(2008, 1, '1'), (2008, 2, '1'), (2008, 3, '0')";

// The month end is judged first: 2008-02-03 at CK01 gives 1 although it also lies before the count
// of 2008-04-12. With "0, 25" and March closed, 2008-03-25 is closed and 2008-03-26 open; day 31
// in April is cut to the 30th. At 10:00 on 2008-02-29 the two routines differ: CheckBillDateClosed
// compares the time and finds it open, IsDateAfterMonthEnd goes by the day and says not after.
const MonthCase kMonthCases[] = {
    {"no mode: the profit-and-loss date still closes", "", kFebClosed, "CK01", "2008-03-01", 2, true},
    {"no mode: after the profit-and-loss date", "", kFebClosed, "CK01", "2008-04-13", 0, true},
    {"no closed month: equal to the profit-and-loss date", kCalendar, "(2008, 3, '0')", "CK01", "2008-04-12", 2, true},
    {"calendar: the closed month's last day", kCalendar, kFebClosed, "CK09", "2008-02-29", 1, false},
    {"calendar: a day inside the closed month", kCalendar, kFebClosed, "CK01", "2008-02-03", 1, false},
    {"calendar: a time of day on the end day is after the end", kCalendar, kFebClosed, "CK09", "2008-02-29 10:00:00", 0,
     false},
    {"calendar: the next month is open", kCalendar, kFebClosed, "CK09", "2008-03-01", 0, true},
    {"calendar: the last closed month is the latest by year, then month", kCalendar,
     "(2007, 12, '1'), (2008, 1, '1'), (2007, 11, '1')", "CK09", "2008-01-31", 1, false},
    {"calendar: a later year is open", kCalendar, kFebClosed, "CK09", "2009-01-01", 0, true},
    {"a stopped profit-and-loss document does not close its date", kCalendar, kFebClosed, "CK01", "2008-05-20", 0,
     true},
    {"another warehouse's document does not close", kCalendar, kFebClosed, "CK01", "2008-06-30", 0, true},
    {"the warehouse's own document closes", kCalendar, kFebClosed, "CK02", "2008-06-30", 2, true},
    {"the warehouse code is trimmed", kCalendar, kFebClosed, " CK01 ", "2008-04-11", 2, true},
    {"a quote in the warehouse code is only text", kCalendar, kFebClosed, "CK0'1", "2008-04-11", 0, true},
    {"day 25: the end day is closed", "0, 25", "(2008, 3, '1')", "CK09", "2008-03-25", 1, false},
    {"day 25: the day after is open", "0, 25", "(2008, 3, '1')", "CK09", "2008-03-26", 0, true},
    {"day 31 in April ends on the 30th", "0, 31", "(2008, 4, '1')", "CK09", "2008-04-30", 1, false},
    {"day 31 in April: May opens", "0, 31", "(2008, 4, '1')", "CK09", "2008-05-01", 0, true},
    {"day rule: an earlier year is closed", "0, 25", "(2008, 3, '1')", "CK09", "2007-12-31", 1, false},
};

// A plain date is ten characters long, so longer text is read with its time and shorter text
// becomes midnight. Text that does not fit gives an invalid value, which the table test asserts
// against.
QDateTime dateTime(const char* text)
{
    const QString s = QString::fromLatin1(text);
    return s.size() > 10 ? QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                         : QDateTime(QDate::fromString(s, Qt::ISODate), QTime(0, 0));
}

// Clears the three tables before filling them, so that a case sees only its own rows. It writes
// over a connection of its own, apart from the one the routines use.
void setMonthEnd(kvtest::ClientSession& session, const MonthCase& c)
{
    const auto admin = session.server().connect();
    kvtest::query(*admin, QStringLiteral("DELETE FROM AccountMonthEndMode"));
    kvtest::query(*admin, QStringLiteral("DELETE FROM AccountMonthEnd"));
    kvtest::query(*admin, QStringLiteral("DELETE FROM StoragePALList"));
    // An empty text leaves the table without a row, which is the situation the cases without a
    // mode or without months need.
    if (*c.mode)
        kvtest::query(*admin,
                      QStringLiteral("INSERT INTO AccountMonthEndMode (MonthEndMode, MonthEndToDay) VALUES (%1)")
                          .arg(QLatin1String(c.mode)));
    if (*c.months)
        kvtest::query(*admin, QStringLiteral("INSERT INTO AccountMonthEnd (Year, Month, IsAccountMonEnd) VALUES %1")
                                  .arg(QLatin1String(c.months)));
    kvtest::query(*admin,
                  QStringLiteral("INSERT INTO StoragePALList (DJBH, DJRQ, DM2, Stop) VALUES ") + kPalRows.join(u','));
}

TEST(AccountMonth, ClosedDatesByModeMonthAndProfitAndLoss)
{
    // One session serves all cases while the tables change beneath it, so the routines must read
    // them anew on each call; a remembered month end would fail the later cases.
    kvtest::ClientSession session;
    for (const MonthCase& c : kMonthCases) {
        SCOPED_TRACE(c.name);
        setMonthEnd(session, c);
        const QDateTime billDate = dateTime(c.billDate);
        ASSERT_TRUE(billDate.isValid());
        EXPECT_EQ(CheckBillDateClosed(QString::fromUtf8(c.warehouse), billDate), c.closed);
        EXPECT_EQ(IsDateAfterMonthEnd(billDate), c.afterMonth);
    }
}

TEST(AccountMonth, TheDemoCompanyClosedJanuaryAndCountedCK01InFebruary)
{
    kvtest::ClientSessionOptions options;
    // Logging has to be switched on before the session is built, since the server starts with
    // these options.
    options.server.logCalls = true;
    kvtest::ClientSession session(options);
    // January's last day is closed by the month and gives 1, the day of the count gives 2, and the
    // end of March gives 0 because the later count is stopped.
    EXPECT_EQ(CheckBillDateClosed(QStringLiteral("CK01"), dateTime("2026-01-31")), 1);
    EXPECT_EQ(CheckBillDateClosed(QStringLiteral("CK01"), dateTime("2026-02-10")), 2);
    EXPECT_EQ(CheckBillDateClosed(QStringLiteral("CK01"), dateTime("2026-03-31")), 0); // stopped count
    // Late on the closing day is still not after the month end; the next day is.
    EXPECT_FALSE(IsDateAfterMonthEnd(dateTime("2026-01-31 23:00:00")));
    EXPECT_TRUE(IsDateAfterMonthEnd(dateTime("2026-02-01")));

    QStringList sent;
    for (const kvtest::LoggedCall& call : kvtest::withoutLogins(kvtest::loggedCalls(session.server())))
        sent << call.args.join(u' ');
    // All arguments are joined into one text, so the checks need not know which call or argument
    // carries a statement. They do compare the wording exactly, including case and spacing.
    const QString texts = sent.join(u'\n');
    EXPECT_TRUE(texts.contains(QStringLiteral("Select * from AccountMonthEndMode"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(
        QStringLiteral("Select Top 1 * from AccountMonthEnd where IsAccountMonEnd=1 order by year DESC,month DESC")));
    EXPECT_TRUE(texts.contains(
        QStringLiteral("Select Max(djrq) as djrq from StoragePALList where isnull(stop,'')<>1 and dm2='CK01'")));
}

TEST(AccountMonth, AFailedReadStopsTheCheck)
{
    kvtest::ClientSession session;
    // Closed after the session has started, so that the failure comes from the read and not from
    // logging in.
    dataModuleSocket()->close();
    session.dialogs().allowMessages(kv::mrOk);
    // The failure must reach the caller as an exception; an answer of 0 would let a bill through
    // as open.
    EXPECT_ANY_THROW(CheckBillDateClosed(QStringLiteral("CK01"), dateTime("2026-03-01")));
    EXPECT_ANY_THROW(IsDateAfterMonthEnd(dateTime("2026-03-01")));
}

TEST(ServerDate, IsTheServersDateWithoutTimeOfDay)
{
    kvtest::ClientSessionOptions options;
    options.server.logCalls = true;
    kvtest::ClientSession session(options);
    // The local date is taken before and after the call, so the test also holds if midnight passes
    // between them.
    const QDate before = QDate::currentDate();
    const QDate answered = GetServerDate();
    EXPECT_TRUE(answered == before || answered == QDate::currentDate()) << answered.toString().toStdString();
    // Shows that the date was asked from the server and not taken from the local clock, which
    // would give the same day here.
    bool sent = false;
    for (const kvtest::LoggedCall& call : kvtest::withoutLogins(kvtest::loggedCalls(session.server())))
        sent = sent || call.args.join(u' ').contains(QStringLiteral("SELECT GETDATE() AS Data"));
    EXPECT_TRUE(sent);
    EXPECT_TRUE(session.dialogs().shown().isEmpty());
}

TEST(ServerDate, AFailedReadShowsItsErrorInAnErrorBox)
{
    kvtest::ClientSession session;
    dataModuleSocket()->close();
    session.dialogs().allowMessages(kv::mrOk);
    const QDate answered = GetServerDate();
    // Unlike the month-end checks, a failed read does not throw here: the caller still gets a
    // valid date, and the error is only shown.
    EXPECT_TRUE(answered.isValid());
    // Stops the test before last() is called on an empty list.
    ASSERT_FALSE(session.dialogs().shown().isEmpty());
    const kv::ShownDialog& box = session.dialogs().shown().last();
    EXPECT_EQ(box.messageKind, kv::MessageKind::Error);
    EXPECT_FALSE(box.text.isEmpty());
}

// Holds the texts of both edits before and after the call; the same rows serve for button edits
// and line edits.
struct RangeCase {
    const char* name;
    const char* start;
    const char* end;
    const char* startAfter;
    const char* endAfter;
};

// The exchange needs two readable dates. If either text is blank or no date, both stay exactly as
// typed, even the single blank. On the same day the time decides: 10:00 and 09:00 change places.
const RangeCase kRangeCases[] = {
    {"an end before the start is exchanged", "2008-03-10", "2008-03-01", "2008-03-01", "2008-03-10"},
    {"ordered dates stay", "2008-03-01", "2008-03-10", "2008-03-01", "2008-03-10"},
    {"equal dates stay", "2008-03-01", "2008-03-01", "2008-03-01", "2008-03-01"},
    {"an empty edit changes nothing", "2008-03-10", " ", "2008-03-10", " "},
    {"a text that is no date changes nothing", "2008-03-10", "abc", "2008-03-10", "abc"},
    {"times of day count", "2008-03-01 10:00:00", "2008-03-01 09:00:00", "2008-03-01 09:00:00", "2008-03-01 10:00:00"},
};

TEST(DateRange, TextEditsArePutInOrder)
{
    for (const RangeCase& c : kRangeCases) {
        SCOPED_TRACE(c.name);
        kv::ButtonEdit start, end;
        start.setText(QString::fromLatin1(c.start));
        end.setText(QString::fromLatin1(c.end));
        CheckDateRangeText(&start, &end);
        EXPECT_EQ(start.text(), QString::fromLatin1(c.startAfter));
        EXPECT_EQ(end.text(), QString::fromLatin1(c.endAfter));

        // Fresh edits with the original texts, because the call above may already have exchanged
        // the first pair.
        QLineEdit maskedStart, maskedEnd;
        maskedStart.setText(QString::fromLatin1(c.start));
        maskedEnd.setText(QString::fromLatin1(c.end));
        CheckDateRangeMask(&maskedStart, &maskedEnd);
        EXPECT_EQ(maskedStart.text(), QString::fromLatin1(c.startAfter));
        EXPECT_EQ(maskedEnd.text(), QString::fromLatin1(c.endAfter));
    }
}

TEST(DateRange, DateEditsArePutInOrder)
{
    QDateEdit start(QDate(2008, 3, 10)), end(QDate(2008, 3, 1));
    start.setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    end.setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    CheckDateRange(&start, &end);
    EXPECT_EQ(start.date(), QDate(2008, 3, 1));
    EXPECT_EQ(end.date(), QDate(2008, 3, 10));
    // A second call on dates already in order must leave them alone; a routine that exchanged them
    // blindly would bring back 2008-03-10 as the start.
    CheckDateRange(&start, &end);
    EXPECT_EQ(start.date(), QDate(2008, 3, 1));
}

} // namespace
