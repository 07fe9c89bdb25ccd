#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTime>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "kv/framework/PublicFunUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/widgets/StringGrid.h"

#include "SystemFixture.h"

namespace {

using systemtest::Session;

kv::StringGrid* grid(kv::Form* form) { return kv::widgetByName<kv::StringGrid>(form, u"AdvS"); }

// Selects the grid row of a month and presses a button.
void onMonth(kv::Form* form, int month, const char16_t* button)
{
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
    return QStringLiteral("<none>");
}

TEST(EndAccountMode, IsFrozenOnceAMonthIsClosedAndStoresTheChosenMode)
{
    Session s;
    kv::Form* form = s.client.openForm(QStringLiteral("TFrmEndAccountMode"));
    EXPECT_TRUE(kv::widgetByName<QRadioButton>(form, u"RadioButton1")->isChecked());
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("月结方式已启用，不能修改！！！"));
    kv::clickButton(form, u"BitBtn1");
    EXPECT_EQ(s.rows(QStringLiteral("select MonthEndMode, MonthEndToDay from AccountMonthEndMode")), "True|0");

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
        if (*st.message)
            s.client.dialogs().answer(kv::mrOk, QString::fromUtf8(st.message));
        kv::clickButton(form, u"BitBtn1");
        EXPECT_EQ(s.rows(QStringLiteral("select MonthEndMode, MonthEndToDay from AccountMonthEndMode")), st.stored);
    }
    EXPECT_EQ(s.client.dialogs().unusedCount(), 0);
}

TEST(AccountMonthEnd, ClosesInOrderOnlyWithoutOpenDocumentsAndThenRefusesTheMonthsDates)
{
    Session s({QStringLiteral("INSERT INTO PurchaseStoList (DJBH, DJRQ, SL, Acception) VALUES "
                              "('CS01', '2026-02-10', 5, '0'), ('CS02', '2026-02-11', 0, '0'),"
                              "('CS03', '2026-03-01', 5, '0'), ('CS04', '2026-02-12', 5, '0');"
                              "UPDATE PurchaseStoList SET Stop='1' WHERE DJBH='CS04';")});
    kv::Form* form = s.client.openForm(QStringLiteral("TFrmAccountMonthEnd"));
    EXPECT_EQ(kv::widgetByName<QComboBox>(form, u"ComboBox1")->currentText(), QStringLiteral("2026"));
    EXPECT_EQ(grid(form)->rowCount(), 13);
    EXPECT_EQ(state(form, 1), QStringLiteral("月结"));
    EXPECT_EQ(state(form, 2), QString());

    s.client.dialogs().answer(kv::mrOk, QStringLiteral("2月份还没月结，系统不允许跨月份月结！！！"));
    onMonth(form, 3, u"BitBtn1");

    // Blocked by the unaccepted receipt and the unchecked adjustment, not by the one of quantity 0,
    // the stopped one or the one dated after the month.
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("2026年2月内有流程未完成的单据，不能月结!!!"));
    onMonth(form, 2, u"BitBtn1");
    const QString blank(19, u' ');
    EXPECT_EQ(kv::widgetByName<QPlainTextEdit>(form, u"Memo1")->toPlainText().split(u'\n'),
              (QStringList{QStringLiteral("系统正在检查单据日期在月结期间的单据。。。"),
                           QStringLiteral("库存调整单未审核单据："), blank + QStringLiteral("SA0004"),
                           QStringLiteral("采购入库单未验收单据："), blank + QStringLiteral("CS01"),
                           QStringLiteral("检查结束。。。"), QStringLiteral("有流程不完整的单据，月结失败。。。")}));
    EXPECT_EQ(s.calls("StoreClosingProductSign"), "");

    s.exec(QStringLiteral("update PurchaseStoList set Acception='1' where DJBH='CS01'"));
    s.exec(QStringLiteral("update StorageAdjList set Checked='1' where DJBH='SA0004'"));
    onMonth(form, 2, u"BitBtn1");
    EXPECT_EQ(s.calls("StoreClosingProductSign"), "2026,2,,CLOSING");
    EXPECT_EQ(state(form, 2), QStringLiteral("月结"));
    EXPECT_EQ(s.rows(QStringLiteral("select IsAccountMonEnd from AccountMonthEnd where Year=2026 and Month=2")), "1");
    EXPECT_FALSE(IsDateAfterMonthEnd(QDateTime(QDate(2026, 2, 27), QTime(10, 0))));
    EXPECT_TRUE(IsDateAfterMonthEnd(QDateTime(QDate(2026, 3, 1), QTime(0, 0))));
    EXPECT_EQ(CheckBillDateClosed(QStringLiteral("CK01"), QDateTime(QDate(2026, 2, 27), QTime(0, 0))), 1);

    // Reopening takes back the newest month only.
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("2月份已月结，系统不允许跨月份反月结！！！"));
    onMonth(form, 1, u"BitBtn3");
    onMonth(form, 2, u"BitBtn3");
    EXPECT_EQ(s.calls("StoreClosingProductSign"), "2026,2,,CLOSING;2026,2,,RCLOSING");
    EXPECT_EQ(state(form, 2), QString());
    EXPECT_EQ(s.rows(QStringLiteral("select IsAccountMonEnd from AccountMonthEnd where Year=2026 and Month=2")), "0");
    EXPECT_EQ(s.client.dialogs().unusedCount(), 0);
}

// A month the server will not record stays open in stock as well.
TEST(AccountMonthEnd, ARefusedRecordTakesTheStockClosingBack)
{
    Session s({QStringLiteral("CREATE TRIGGER refuse_month BEFORE UPDATE ON AccountMonthEnd "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END;")});
    s.exec(QStringLiteral("update StorageAdjList set Checked='1' where DJBH='SA0004'"));
    kv::Form* form = s.client.openForm(QStringLiteral("TFrmAccountMonthEnd"));
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("代码重复，记录更新失败！"));
    onMonth(form, 2, u"BitBtn1");
    EXPECT_EQ(s.calls("StoreClosingProductSign"), "2026,2,,CLOSING;2026,2,,RCLOSING");
    EXPECT_EQ(s.rows(QStringLiteral("select Year from StockClosing where Year=2026 and Month=2")), "");
    EXPECT_EQ(state(form, 2), QString());
    EXPECT_TRUE(IsDateAfterMonthEnd(QDateTime(QDate(2026, 2, 27), QTime(0, 0))));
    EXPECT_EQ(s.client.dialogs().unusedCount(), 0);
}

} // namespace
