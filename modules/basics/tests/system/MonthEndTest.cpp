/*
 * Tests the window that sets the month-end mode and the one that closes and reopens months. A
 * session starts with seeded closing data and can run extra SQL first; tests then change tables
 * directly, select a month in the grid and press a button. Closing touches two places, the stock
 * closing made through StoreClosingProductSign and the flag in AccountMonthEnd, so the tests
 * compare the call log, the tables and the grid to see that they agree, also when one of them
 * fails. Dialog answers are queued before the click, and a final count of zero unused answers
 * shows that each expected box appeared.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTime>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>

#include "kv/framework/PublicFunUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/StringGrid.h"

#include "SystemFixture.h"

namespace {

using systemtest::Session;

kv::StringGrid* grid(kv::Form* form) { return kv::widgetByName<kv::StringGrid>(form, u"AdvS"); }

// Selects the grid row of a month and presses a button.
void onMonth(kv::Form* form, int month, const char16_t* button)
{
    // Row 0 is the heading; column 1 holds the month number and column 2 its state. The month has
    // to be in the grid, otherwise the button acts on whatever row was current before.
    kv::StringGrid* g = grid(form);
    for (int r = 1; r < g->rowCount(); ++r)
        if (g->cell(1, r) == QString::number(month))
            g->setCurrentCell(r, 1);
    kv::clickButton(form, QString::fromUtf16(button));
}

QString state(kv::Form* form, int month)
{
    kv::StringGrid* g = grid(form);
    for (int r = 1; r < g->rowCount(); ++r)
        if (g->cell(1, r) == QString::number(month))
            return g->cell(2, r);
    // Differs from an open month, whose state cell is empty, so a month that is not listed cannot
    // pass as an open one.
    return QStringLiteral("<none>");
}

TEST(EndAccountMode, IsFrozenOnceAMonthIsClosedAndStoresTheChosenMode)
{
    Session s;
    kv::Form* form = s.client.openForm(QStringLiteral("TFrmEndAccountMode"));
    EXPECT_TRUE(kv::widgetByName<QRadioButton>(form, u"RadioButton1")->isChecked());
    // The seeded data has a closed month, which freezes the mode: the save is refused and the
    // stored row stays the same.
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("月结方式已启用，不能修改！！！"));
    kv::clickButton(form, u"BitBtn1");
    EXPECT_EQ(s.rows(QStringLiteral("select MonthEndMode, MonthEndToDay from AccountMonthEndMode")), "True|0");

    // All months are reopened behind the form's back, and the same open window must now accept a
    // change.
    s.exec(QStringLiteral("update AccountMonthEnd set IsAccountMonEnd='0'"));
    auto* calendar = kv::widgetByName<QRadioButton>(form, u"RadioButton1");
    auto* custom = kv::widgetByName<QRadioButton>(form, u"RadioButton2");
    auto* day = kv::widgetByName<QComboBox>(form, u"ComboBox1");
    struct Step {
        QRadioButton* choice;
        int dayIndex;
        const char* message; // "" when saved
        const char* stored;
    };
    // The steps build on each other, and refused ones leave the row as it was. The day list starts
    // at 1, so index 30 stores 31; with the calendar mode the day is ignored and 0 is stored. A
    // null choice means that no mode is picked.
    const Step steps[] = {
        {nullptr, -1, "月结方式不能为空，请选择！！！", "True|0"},
        {custom, -1, "自定义月结结账日不能为空，请选择！！！", "True|0"},
        {custom, 30, "", "False|31"},
        {calendar, 30, "", "True|0"},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.stored);
        calendar->setChecked(false);
        custom->setChecked(false);
        if (st.choice)
            st.choice->setChecked(true);
        day->setCurrentIndex(st.dayIndex);
        // An answer is queued just for the steps that expect a box. One queued for a successful
        // save would remain unused and fail the count at the end.
        if (*st.message)
            s.client.dialogs().answer(kv::mrOk, QString::fromUtf8(st.message));
        kv::clickButton(form, u"BitBtn1");
        EXPECT_EQ(s.rows(QStringLiteral("select MonthEndMode, MonthEndToDay from AccountMonthEndMode")), st.stored);
    }
    EXPECT_EQ(s.client.dialogs().unusedCount(), 0);
}

TEST(AccountMonthEnd, ClosesInOrderOnlyWithoutOpenDocumentsAndThenRefusesTheMonthsDates)
{
    // Four receipts, of which only CS01 can block February: CS02 has quantity 0, CS03 is dated in
    // March, and CS04 is stopped by the update that follows the insert.
    Session s({QStringLiteral("INSERT INTO PurchaseStoList (DJBH, DJRQ, SL, Acception) VALUES "
                              "('CS01', '2026-02-10', 5, '0'), ('CS02', '2026-02-11', 0, '0'),"
                              "('CS03', '2026-03-01', 5, '0'), ('CS04', '2026-02-12', 5, '0');"
                              "UPDATE PurchaseStoList SET Stop='1' WHERE DJBH='CS04';")});
    kv::Form* form = s.client.openForm(QStringLiteral("TFrmAccountMonthEnd"));
    EXPECT_EQ(kv::widgetByName<QComboBox>(form, u"ComboBox1")->currentText(), QStringLiteral("2026"));
    // One heading row and twelve months.
    EXPECT_EQ(grid(form)->rowCount(), 13);
    EXPECT_EQ(state(form, 1), QStringLiteral("月结"));
    EXPECT_EQ(state(form, 2), QString());

    // January is closed and February open, so March may not be closed yet; the message names the
    // month that is in the way.
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("2月份还没月结，系统不允许跨月份月结！！！"));
    onMonth(form, 3, u"BitBtn1");

    // Blocked by the unaccepted receipt and the unchecked adjustment, not by the one of quantity 0,
    // the stopped one or the one dated after the month.
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("2026年2月内有流程未完成的单据，不能月结!!!"));
    onMonth(form, 2, u"BitBtn1");
    // Document numbers are indented by 19 spaces under the heading of their kind.
    const QString blank(19, u' ');
    EXPECT_EQ(kv::widgetByName<QPlainTextEdit>(form, u"Memo1")->toPlainText().split(u'\n'),
              (QStringList{QStringLiteral("系统正在检查单据日期在月结期间的单据。。。"),
                           QStringLiteral("库存调整单未审核单据："), blank + QStringLiteral("SA0004"),
                           QStringLiteral("采购入库单未验收单据："), blank + QStringLiteral("CS01"),
                           QStringLiteral("检查结束。。。"), QStringLiteral("有流程不完整的单据，月结失败。。。")}));
    // The document check comes first: as long as it blocks, no stock closing is sent.
    EXPECT_EQ(s.calls("StoreClosingProductSign"), "");

    // With the receipt accepted and the adjustment checked, nothing dated in February is open and
    // the same click succeeds.
    s.exec(QStringLiteral("update PurchaseStoList set Acception='1' where DJBH='CS01'"));
    s.exec(QStringLiteral("update StorageAdjList set Checked='1' where DJBH='SA0004'"));
    onMonth(form, 2, u"BitBtn1");
    EXPECT_EQ(s.calls("StoreClosingProductSign"), "2026,2,,CLOSING");
    EXPECT_EQ(state(form, 2), QStringLiteral("月结"));
    EXPECT_EQ(s.rows(QStringLiteral("select IsAccountMonEnd from AccountMonthEnd where Year=2026 and Month=2")), "1");
    // Closing February must show at once in the shared date checks: 27 February is refused and
    // midnight of 1 March is free.
    EXPECT_FALSE(IsDateAfterMonthEnd(QDateTime(QDate(2026, 2, 27), QTime(10, 0))));
    EXPECT_TRUE(IsDateAfterMonthEnd(QDateTime(QDate(2026, 3, 1), QTime(0, 0))));
    EXPECT_EQ(CheckBillDateClosed(QStringLiteral("CK01"), QDateTime(QDate(2026, 2, 27), QTime(0, 0))), 1);

    // Reopening takes back the newest month only.
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("2月份已月结，系统不允许跨月份反月结！！！"));
    // Months are reopened from the newest backwards, so January is refused while February is
    // closed and February itself goes through.
    onMonth(form, 1, u"BitBtn3");
    onMonth(form, 2, u"BitBtn3");
    // Just two calls in all: the refused attempts on March and January never reached the server's
    // stock closing.
    EXPECT_EQ(s.calls("StoreClosingProductSign"), "2026,2,,CLOSING;2026,2,,RCLOSING");
    EXPECT_EQ(state(form, 2), QString());
    EXPECT_EQ(s.rows(QStringLiteral("select IsAccountMonEnd from AccountMonthEnd where Year=2026 and Month=2")), "0");
    EXPECT_EQ(s.client.dialogs().unusedCount(), 0);
}

// A month the server will not record stays open in stock as well.
TEST(AccountMonthEnd, ARefusedRecordTakesTheStockClosingBack)
{
    // The trigger makes each update of AccountMonthEnd fail, so the stock closing succeeds and the
    // flag after it cannot be stored.
    Session s({QStringLiteral("CREATE TRIGGER refuse_month BEFORE UPDATE ON AccountMonthEnd "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END;")});
    // SA0004 would otherwise block February before the refused update is reached.
    s.exec(QStringLiteral("update StorageAdjList set Checked='1' where DJBH='SA0004'"));
    kv::Form* form = s.client.openForm(QStringLiteral("TFrmAccountMonthEnd"));
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("代码重复，记录更新失败！"));
    onMonth(form, 2, u"BitBtn1");
    // The stock is closed first; when the record fails, an opposite call undoes it, so the table
    // below holds no February row.
    EXPECT_EQ(s.calls("StoreClosingProductSign"), "2026,2,,CLOSING;2026,2,,RCLOSING");
    EXPECT_EQ(s.rows(QStringLiteral("select Year from StockClosing where Year=2026 and Month=2")), "");
    EXPECT_EQ(state(form, 2), QString());
    EXPECT_TRUE(IsDateAfterMonthEnd(QDateTime(QDate(2026, 2, 27), QTime(0, 0))));
    EXPECT_EQ(s.client.dialogs().unusedCount(), 0);
}

// The closing date every open-document query of the last close was sent with, "" when they differ.
QString checkedUpTo(Session& s)
{
    QSet<QString> dates;
    // The log covers the whole session, so after two closes with different dates the set has two
    // entries and the result is empty. It is also empty if no such query was sent.
    for (const QString& sql : kvtest::FormSteps::sentTexts(s.client.server(), QStringLiteral("GetDataFromSrvRdt")))
        if (sql.contains(QLatin1String("isnull(stop,'0')<>1"))) {
            // The searched text is 7 characters long, so the date starts at at + 7 and runs to the
            // next quote: djrq<='2026-2-25' gives 2026-2-25.
            const qsizetype at = sql.indexOf(QLatin1String("djrq<='"));
            dates.insert(sql.mid(at + 7, sql.indexOf(u'\'', at + 7) - at - 7));
        }
    return dates.size() == 1 ? *dates.begin() : QString();
}

QStringList memoLines(kv::Form* form)
{
    return kv::widgetByName<QPlainTextEdit>(form, u"Memo1")->toPlainText().split(u'\n');
}

// A custom month end closes on its day (documents after it do not block), and on the month's last
// day when the day lies beyond it.
TEST(AccountMonthEnd, ACustomDayClosesOnThatDayOrOnTheMonthsLastDay)
{
    Session s({QStringLiteral("INSERT INTO PurchaseStoList (DJBH, DJRQ, SL, Acception) VALUES "
                              "('CD26', '2026-02-26', 5, '0');")});
    s.exec(QStringLiteral("update StorageAdjList set Checked='1' where DJBH='SA0004'"));
    // Mode 0 is the custom one. With day 25 the receipt of the 26th lies after the closing date
    // and does not block.
    s.exec(QStringLiteral("update AccountMonthEndMode set MonthEndMode=0, MonthEndToDay=25"));
    kv::Form* form = s.client.openForm(QStringLiteral("TFrmAccountMonthEnd"));
    onMonth(form, 2, u"BitBtn1");
    EXPECT_EQ(s.calls("StoreClosingProductSign"), "2026,2,,CLOSING");
    EXPECT_EQ(state(form, 2), QStringLiteral("月结"));
    // Month and day are sent without leading zeros.
    EXPECT_EQ(checkedUpTo(s), QStringLiteral("2026-2-25"));
    EXPECT_FALSE(IsDateAfterMonthEnd(QDateTime(QDate(2026, 2, 25), QTime(12, 0))));
    EXPECT_TRUE(IsDateAfterMonthEnd(QDateTime(QDate(2026, 2, 26), QTime(0, 0)))) << "the 26th lies after the month";

    // February has to be open again before it can be closed with another day.
    onMonth(form, 2, u"BitBtn3");
    EXPECT_EQ(state(form, 2), QString());
    // Day 31 in February: the 28th, so the receipt of the 26th now blocks.
    s.exec(QStringLiteral("update AccountMonthEndMode set MonthEndToDay=31"));
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("2026年2月内有流程未完成的单据，不能月结!!!"));
    onMonth(form, 2, u"BitBtn1");
    // An empty result is expected here: the first close sent the 25th and this one another date.
    EXPECT_EQ(checkedUpTo(s), QString()) << "two closing dates were sent";
    EXPECT_TRUE(memoLines(form).contains(QString(19, u' ') + QStringLiteral("CD26")));
    const QStringList sent = kvtest::FormSteps::sentTexts(s.client.server(), QStringLiteral("GetDataFromSrvRdt"));
    // 2026 is not a leap year, so day 31 becomes 28 February; the last query sent carries that
    // date.
    EXPECT_TRUE(sent.last().contains(QLatin1String("djrq<='2026-2-28'"))) << sent.last().toStdString();
    // The blocked second attempt adds no call to the earlier closing and reopening.
    EXPECT_EQ(s.calls("StoreClosingProductSign"), "2026,2,,CLOSING;2026,2,,RCLOSING");
    EXPECT_EQ(s.client.dialogs().unusedCount(), 0);
}

// The first month of a year after the start year needs December of the year before closed; a
// reopened December (flag 0) blocks it as a missing one does.
TEST(AccountMonthEnd, JanuaryNeedsDecemberClosed)
{
    Session s;
    // Moves the start into November 2025, so the year list begins with 2025 and January 2026 has a
    // year before it to depend on.
    s.exec(QStringLiteral("update Information set QYRQ='2025-11-01'"));
    // The seeded closings are removed from all three tables, so no month counts as closed when the
    // form opens.
    s.exec(QStringLiteral("delete from AccountMonthEnd"));
    s.exec(QStringLiteral("delete from StockMonthEnd"));
    s.exec(QStringLiteral("delete from StockClosing"));
    s.exec(QStringLiteral("update StorageAdjList set Checked='1' where DJBH='SA0004'"));
    kv::Form* form = s.client.openForm(QStringLiteral("TFrmAccountMonthEnd"));
    auto* years = kv::widgetByName<QComboBox>(form, u"ComboBox1");
    EXPECT_EQ(years->currentText(), QStringLiteral("2025"));
    // The heading plus two months, because months before the start are not listed.
    EXPECT_EQ(grid(form)->rowCount(), 3) << "November and December";
    const int y2026 = years->findText(QStringLiteral("2026"));
    ASSERT_GE(y2026, 0);
    years->setCurrentIndex(y2026);
    // Setting the index in code does not emit activated; it is emitted by hand so that the form
    // loads the year as after an operator's choice.
    Q_EMIT years->activated(y2026);
    ASSERT_EQ(grid(form)->rowCount(), 13);
    // The null entry runs with no December row at all, the second adds one with flag 0. Both must
    // give the same refusal.
    const char* const december[] = {nullptr, "INSERT INTO AccountMonthEnd (Year, Month, IsAccountMonEnd) VALUES "
                                             "(2025, 12, 0)"};
    for (const char* sql : december) {
        SCOPED_TRACE(sql ? "reopened" : "missing");
        if (sql)
            s.exec(QString::fromUtf8(sql));
        // The message joins year and month, 2025 and 12, to 202512.
        s.client.dialogs().answer(kv::mrOk, QStringLiteral("202512月份还没月结，系统不允许跨月份月结！！！"));
        onMonth(form, 1, u"BitBtn1");
        EXPECT_EQ(state(form, 1), QString());
    }
    EXPECT_EQ(s.calls("StoreClosingProductSign"), "");
    // Nothing but the flag changes from 0 to 1, and January can then be closed.
    s.exec(QStringLiteral("update AccountMonthEnd set IsAccountMonEnd=1 where Year=2025 and Month=12"));
    onMonth(form, 1, u"BitBtn1");
    EXPECT_EQ(s.calls("StoreClosingProductSign"), "2026,1,,CLOSING");
    EXPECT_EQ(state(form, 1), QStringLiteral("月结"));
    EXPECT_EQ(s.client.dialogs().unusedCount(), 0);
}

// Reopening fails on the server: "反月结失败" and the month stays closed; a record the server will not
// take: the log says so without a box, and the month is closed again in stock as well.
TEST(AccountMonthEnd, AFailedReopenLeavesTheMonthClosed)
{
    // The condition limits the trigger to updates of February's record, so January's can still
    // change and inserts pass for either month.
    Session s({QStringLiteral("CREATE TRIGGER keep_month BEFORE UPDATE ON AccountMonthEnd WHEN new.Month = 2 "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END;")});
    s.exec(QStringLiteral("update StorageAdjList set Checked='1' where DJBH='SA0004'"));
    kv::Form* form = s.client.openForm(QStringLiteral("TFrmAccountMonthEnd"));
    // January's stock closing is gone on the server: it refuses to reopen a month it does not hold.
    s.exec(QStringLiteral("delete from StockClosing where Year=2026 and Month=1"));
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("反月结失败"));
    onMonth(form, 1, u"BitBtn3");
    EXPECT_EQ(state(form, 1), QStringLiteral("月结"));
    EXPECT_EQ(s.rows(QStringLiteral("select IsAccountMonEnd from AccountMonthEnd where Year=2026 and Month=1")), "1");
    // The reopening was sent and refused by the server, so January's record was left alone and
    // still says 1.
    EXPECT_EQ(s.calls("StoreClosingProductSign"), "2026,1,,RCLOSING");

    // February closes (its record is new), but its reopened record is refused.
    s.exec(QStringLiteral("delete from AccountMonthEnd where Year=2026 and Month=2"));
    // With its record deleted, closing February inserts a new one, which the update trigger does
    // not stop. Reopening has to update that record and fails.
    onMonth(form, 2, u"BitBtn1");
    ASSERT_EQ(state(form, 2), QStringLiteral("月结"));
    // Kept so that the closing restored after the failed reopening can be compared with the first
    // one, not just found to exist.
    const std::string february = s.rows(QStringLiteral("select ClosingDate from StockClosing where Month=2"));
    ASSERT_FALSE(february.empty());
    // The failure is reported in the log box alone, so the number of dialogs must stay the same.
    const qsizetype boxes = s.client.dialogs().shown().size();
    onMonth(form, 2, u"BitBtn3");
    EXPECT_EQ(s.client.dialogs().shown().size(), boxes) << "no box";
    EXPECT_EQ(memoLines(form).last(), QStringLiteral("系统发现异常，反月结失败。。。"));
    EXPECT_EQ(s.rows(QStringLiteral("select IsAccountMonEnd from AccountMonthEnd where Year=2026 and Month=2")), "1");
    EXPECT_EQ(s.rows(QStringLiteral("select ClosingDate from StockClosing where Month=2")), february)
        << "the stock is closed again";
    EXPECT_EQ(state(form, 2), QStringLiteral("月结"));
    EXPECT_FALSE(IsDateAfterMonthEnd(QDateTime(QDate(2026, 2, 27), QTime(0, 0))));
    EXPECT_EQ(s.client.dialogs().unusedCount(), 0);
}

// Without a month-end mode row: closing and reopening are refused with the same text; the mode
// window opens with nothing chosen and, once no month is closed, appends the row it is given.
TEST(EndAccountMode, WithoutAModeRowNothingClosesAndTheWindowAppendsOne)
{
    Session s;
    s.exec(QStringLiteral("delete from AccountMonthEndMode"));
    kv::Form* closing = s.client.openForm(QStringLiteral("TFrmAccountMonthEnd"));
    // Closing February and reopening January would both be allowed with a mode set, so the missing
    // row is what stops them.
    for (const auto& [month, button] : {std::pair{2, u"BitBtn1"}, std::pair{1, u"BitBtn3"}}) {
        s.client.dialogs().answer(kv::mrOk, QStringLiteral("月结方式还没有设置，请设置好月结方式再进行月结！！！"));
        onMonth(closing, month, button);
    }
    EXPECT_EQ(s.calls("StoreClosingProductSign"), "");
    EXPECT_EQ(state(closing, 1), QStringLiteral("月结"));
    EXPECT_EQ(state(closing, 2), QString());

    kv::Form* form = s.client.openForm(QStringLiteral("TFrmEndAccountMode"));
    auto* calendar = kv::widgetByName<QRadioButton>(form, u"RadioButton1");
    auto* custom = kv::widgetByName<QRadioButton>(form, u"RadioButton2");
    EXPECT_FALSE(calendar->isChecked());
    EXPECT_FALSE(custom->isChecked());
    // The seeded closed month would freeze the mode, so all months are reopened before anything is
    // saved.
    s.exec(QStringLiteral("update AccountMonthEnd set IsAccountMonEnd='0'"));
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("月结方式不能为空，请选择！！！"));
    kv::clickButton(form, u"BitBtn1");
    // The refused save must not append an empty row either.
    EXPECT_EQ(s.rows(QStringLiteral("select MonthEndMode, MonthEndToDay from AccountMonthEndMode")), "");
    custom->setChecked(true);
    // Index 4 is day 5, stored with the custom mode as "False|5".
    kv::widgetByName<QComboBox>(form, u"ComboBox1")->setCurrentIndex(4);
    kv::clickButton(form, u"BitBtn1");
    EXPECT_EQ(s.rows(QStringLiteral("select MonthEndMode, MonthEndToDay from AccountMonthEndMode")), "False|5");
    EXPECT_EQ(s.client.dialogs().unusedCount(), 0);
}

} // namespace
