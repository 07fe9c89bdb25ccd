/*
 * Exercises the customer sales target dialog: entering twelve monthly targets, walking through the
 * customers, and correcting the baseline kept in the history table. The tests open the list,
 * double-click a customer's row and run their steps inside the modal dialog through openDialogFor,
 * which returns after the dialog has closed. They then compare CustomerSaleIndex, the current
 * targets, and CustomerSaleIndexHistore, the saved versions with their baseline flags, with what
 * was typed. Yearly figures are derived from the months, so a test that types twelve consecutive
 * values knows the sum in advance.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/widgets/DataGrid.h"

#include "../system/SystemFixture.h"
#include "TargetTesting.h"

namespace {

using systemtest::Session;
using targettest::text;
using targettest::thisYear;
using targettest::type;

// January to December, in the order of the month editors: index m belongs to RZ(m+1) and to
// RzDBEdit(m+2).
const char* const kMonthFields[12] = {"JanSaleIndex", "FebSaleIndex", "MarSaleIndex", "AprSaleIndex",
                                      "MaySaleIndex", "JunSaleIndex", "JulSaleIndex", "AugSaleIndex",
                                      "SepSaleINdex", "OctSaleIndex", "NovSaleIndex", "DecSaleIndex"};

QString editorName(const char* prefix, int number) { return QLatin1String(prefix) + QString::number(number); }

// The months in order with the yearly figure last, so a row compares directly with the twelve
// typed values followed by their sum.
QString targetColumns()
{
    QStringList columns;
    for (const char* f : kMonthFields)
        columns << QLatin1String(f);
    return columns.join(u',') + QStringLiteral(",YearSaleIndex");
}

// Starts with a space so it can be appended to a statement. The code goes in unescaped, so it must
// not contain an apostrophe.
QString yearCondition(const QString& code)
{
    return QStringLiteral(" where CustomerID='%1' and YearId='%2'").arg(code, thisYear());
}

// The SQL texts sent through UpDateTableSTR so far.
QStringList statements(Session& s)
{
    // Unlike Session::calls, this keeps each statement as its own entry with its quotes, so commas
    // and semicolons inside the SQL do no harm and the statements can be counted.
    QStringList sql;
    for (const kvtest::LoggedCall& c : kvtest::loggedCalls(s.client.server()))
        if (c.method == QLatin1String("UpDateTableSTR") && !c.args.isEmpty())
            sql << c.args.first();
    return sql;
}

bool buttonEnabled(QWidget* dlg, QStringView name) { return kv::widgetByName<QPushButton>(dlg, name)->isEnabled(); }

// Opens the second-generation list and drives the dialog the double-click on code's row opens.
kv::Form* openDialogFor(Session& s, const QString& code, std::function<void(QWidget*)> drive)
{
    // The steps in drive run while the double-click is still in progress, so they must close the
    // dialog themselves, which the tests do with btn2. This is also why their lambdas may capture
    // locals by reference.
    kv::Form* list = s.client.openForm(QStringLiteral("TFrmCustomerSaleIndex"));
    auto* grid = kv::widgetByName<kv::DataGrid>(list, u"DBGridEh1");
    const int row = targettest::rowOf(grid, QStringLiteral("CustomerID"), code);
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value. For a missing customer the double-click is skipped, and the unused handler is
    // reported below as well.
    EXPECT_GE(row, 0) << code.toStdString();
    s.client.dialogs().onModal(QStringLiteral("TFrmCustSaleIndexEdit"), std::move(drive));
    if (row >= 0)
        targettest::doubleClickRow(grid, row);
    EXPECT_EQ(s.client.dialogs().unusedCount(), 0);
    return list;
}

// Types twelve consecutive values starting at base into the editors numbered from first. Their sum
// is 12 * base + 66, for example 78 for base 1.
void typeMonths(QWidget* dlg, const char* prefix, int first, double base)
{
    for (int m = 0; m < 12; ++m)
        type(dlg, editorName(prefix, first + m), QString::number(base + m));
}

TEST(CustSaleIndexEdit, TheYearlyTargetIsTheSumOfTheMonthsAndABlankMonthStopsTheSave)
{
    Session s;
    openDialogFor(s, QStringLiteral("000"), [&](QWidget* dlg) {
        EXPECT_TRUE(kv::widgetByName<QLineEdit>(dlg, u"RZ0")->isReadOnly());
        struct Step {
            int month; // RZ1..RZ12
            const char* typed;
            const char* year; // RZ0 afterwards
        };
        for (int m = 1; m <= 12; ++m)
            type(dlg, editorName("RZ", m), QStringLiteral("100"));
        EXPECT_EQ(text(dlg, u"RZ0"), QStringLiteral("1200"));
        // Each step replaces one 100: 1200 - 100 + 12.5 = 1112.5, then the blank May counts as 0
        // and gives 1012.5, then 0.25 in December gives 912.75, and -50 in January gives 762.75.
        const Step steps[] = {{3, "12.5", "1112.5"}, {5, "", "1012.5"}, {12, "0.25", "912.75"}, {1, "-50", "762.75"}};
        for (const Step& step : steps) {
            SCOPED_TRACE(step.month);
            type(dlg, editorName("RZ", step.month), QString::fromUtf8(step.typed));
            EXPECT_EQ(text(dlg, u"RZ0"), QString::fromUtf8(step.year));
        }
        // The message names May, the month left blank above, and the focus must land on its
        // editor, RZ5.
        s.client.dialogs().answer(kv::mrOk, QStringLiteral("五月指标不能为空，请输入！"));
        kv::clickButton(dlg, u"btn1");
        EXPECT_EQ(dlg->focusWidget(), kv::widgetByName<QLineEdit>(dlg, u"RZ5"));
        // Enter walks the editors down to the save button.
        for (const auto& [from, to] : {std::pair{u"RZ0", u"RZ1"}, {u"RZ5", u"RZ6"}, {u"RZ12", u"btn1"}}) {
            // The key goes straight to the named editor, so each pair is checked on its own: the
            // start, the middle and the end of the chain.
            QTest::keyClick(kv::widgetByName(dlg, from), Qt::Key_Return);
            EXPECT_EQ(dlg->focusWidget(), kv::widgetByName(dlg, to));
        }
        // The stopped save leaves the customer and the typed values in place.
        EXPECT_EQ(text(dlg, u"Edit2"), QStringLiteral("000"));
        EXPECT_EQ(text(dlg, u"RZ3"), QStringLiteral("12.5"));
        kv::clickButton(dlg, u"btn2");
    });
    EXPECT_EQ(s.rows(QStringLiteral("select count(*) from CustomerSaleIndex where CustomerID='000'")), "0");
    EXPECT_EQ(s.calls("UpDateTableSTR"), "");
}

// Customer after customer down the whole list: a customer without a target row gets an insert, one
// with a row an update; every save adds one history row, marked first while no baseline exists.
// On the last customer the save opens the same customer again, now updating.
TEST(CustSaleIndexEdit, EachSaveWritesTheTargetAndAHistoryRowAndOpensTheNextCustomer)
{
    Session s;
    QStringList codes =
        QString::fromStdString(s.rows(QStringLiteral("select CustomerID from CustomerList order by CustomerID")))
            .split(u';');
    ASSERT_GE(codes.size(), 2);
    // The last code is repeated because saving the last customer opens it again; that extra pass
    // must find the target row just written and update it.
    codes << codes.last();
    kv::Form* list = openDialogFor(s, codes.first(), [&](QWidget* dlg) {
        double base = 10;
        for (const QString& code : codes) {
            SCOPED_TRACE(code.toStdString());
            // The state is read before the save, since it decides what to expect: an insert or an
            // update, and a first row or an ordinary one.
            const bool hadTarget =
                s.rows(QStringLiteral("select count(*) from CustomerSaleIndex") + yearCondition(code)) == "1";
            // Either flag makes a baseline: the row marked by a first save or one entered as a
            // correction.
            const bool hadBaseline =
                s.rows(QStringLiteral("select count(*) from CustomerSaleIndexHistore") + yearCondition(code)
                       + QStringLiteral(" and (IsFirstIndex='1' or IsEditFirstIndex='1')"))
                != "0";
            const std::string historyBefore =
                s.rows(QStringLiteral("select count(*) from CustomerSaleIndexHistore") + yearCondition(code));
            EXPECT_EQ(text(dlg, u"Edit2"), code);
            EXPECT_EQ(text(dlg, u"Edit4"), thisYear());
            // The label shows only while the customer has no baseline for the year. isVisibleTo
            // asks for its own state within the dialog, whether or not the dialog itself is on
            // screen.
            EXPECT_EQ(kv::widgetByName<QLabel>(dlg, u"lbl1")->isVisibleTo(dlg), !hadBaseline);
            typeMonths(dlg, "RZ", 1, base);
            // Remembering the count lets the check below look only at the statements this one
            // click sends.
            const qsizetype before = statements(s).size();
            kv::clickButton(dlg, u"btn1");

            QStringList months;
            for (int m = 0; m < 12; ++m)
                months << QString::number(base + m);
            // The sum of base to base + 11; the first customer, with base 10, gets 186.
            const std::string saved = (months.join(u'|') + u'|' + QString::number(12 * base + 66)).toStdString();
            EXPECT_EQ(s.rows(QStringLiteral("select ") + targetColumns() + QStringLiteral(" from CustomerSaleIndex")
                             + yearCondition(code)),
                      saved);
            // The highest rowid of the whole table must belong to this customer; if the newest row
            // were another's, the query would return nothing.
            EXPECT_EQ(
                s.rows(QStringLiteral("select ") + targetColumns()
                       + QStringLiteral(", IsFirstIndex, isnull(IsEditFirstIndex,'-') from CustomerSaleIndexHistore")
                       + yearCondition(code)
                       + QStringLiteral(" and rowid = (select max(rowid) from CustomerSaleIndexHistore)")),
                saved + (hadBaseline ? "|0|-" : "|1|-"));
            EXPECT_EQ(std::stoi(s.rows(QStringLiteral("select count(*) from CustomerSaleIndexHistore")
                                       + yearCondition(code))),
                      std::stoi(historyBefore) + 1);
            // Exactly two statements in a fixed order, the target and then its history. The
            // comparisons skip the first character of each statement.
            const QStringList sent = statements(s).mid(before);
            ASSERT_EQ(sent.size(), 2);
            EXPECT_TRUE(sent[0].mid(1).startsWith(hadTarget ? u"update CustomerSaleIndex set"
                                                            : u"insert into CustomerSaleIndex ("))
                << sent[0].toStdString();
            EXPECT_TRUE(sent[1].mid(1).startsWith(u"insert into CustomerSaleIndexHistore")) << sent[1].toStdString();
            // Different figures for each customer, so values left over from the one before would
            // show up.
            base += 10;
        }
        EXPECT_EQ(text(dlg, u"Edit2"), codes.last());
        kv::clickButton(dlg, u"btn2");
    });
    // The list shows what was saved and stays on its last row.
    auto* grid = kv::widgetByName<kv::DataGrid>(list, u"DBGridEh1");
    EXPECT_EQ(grid->currentRow(), grid->rowCount() - 1);
    // The first row belongs to the first customer saved, whose months 10 to 21 add up to 186.
    EXPECT_EQ(grid->cellText(0, grid->columnOfField(QStringLiteral("YearSaleIndex"))).trimmed(), QStringLiteral("186"));
}

// The header's code and year as typed name the row written; quotes in them stay literal.
TEST(CustSaleIndexEdit, TheTypedHeaderNamesTheRowWritten)
{
    Session s;
    openDialogFor(s, QStringLiteral("000"), [&](QWidget* dlg) {
        // The dialog was opened for 000, but the header is overtyped, so the row must be written
        // under the typed code and year.
        type(dlg, u"Edit2", QStringLiteral("O'K"));
        type(dlg, u"Edit4", QStringLiteral("20'6"));
        typeMonths(dlg, "RZ", 1, 1);
        kv::clickButton(dlg, u"btn1");
        kv::clickButton(dlg, u"btn2");
    });
    // Months 1 to 12 add up to 78. The year is doubled-quoted here only as an SQL literal; the
    // stored value holds a single apostrophe.
    EXPECT_EQ(
        s.rows(QStringLiteral("select CustomerID, YearId, YearSaleIndex from CustomerSaleIndex where YearId='20''6'")),
        "O'K|20'6|78");
    EXPECT_EQ(
        s.rows(QStringLiteral("select CustomerID, IsFirstIndex from CustomerSaleIndexHistore where YearId='20''6'")),
        "O'K|1");
    // Both values must reach the server with their apostrophes doubled, or the literal would end
    // early.
    EXPECT_NE(s.calls("UpDateTableSTR").find("'O''K', '20''6'"), std::string::npos);
}

// The baseline tab: a correction clears the flags of the earlier rows and becomes the only baseline;
// the history shows every row but the correction in force; the tab cannot be left while correcting.
TEST(CustSaleIndexEdit, CorrectingTheBaselineTargets)
{
    Session s;
    // The demo data supplies a baseline for A01, which the corrections below replace.
    const std::string demoBaseline =
        s.rows(QStringLiteral("select YearSaleIndex from CustomerSaleIndexHistore")
               + yearCondition(QStringLiteral("A01")) + QStringLiteral(" and IsFirstIndex='1'"));
    ASSERT_FALSE(demoBaseline.empty());
    // A snapshot of the current targets, compared at the end because corrections may touch the
    // history only.
    const std::string current =
        s.rows(QStringLiteral("select ") + targetColumns() + QStringLiteral(" from CustomerSaleIndex")
               + yearCondition(QStringLiteral("A01")));
    // Declared outside the lambda because the database check after the dialog closes needs it too.
    double first = 0; // the yearly figure of the first correction
    openDialogFor(s, QStringLiteral("A01"), [&](QWidget* dlg) {
        auto* pages = kv::widgetByName<QTabWidget>(dlg, u"RzPageControl1");
        EXPECT_EQ(pages->currentIndex(), 0);
        pages->setCurrentIndex(1);
        EXPECT_EQ(text(dlg, u"RzDBEdit1").toStdString(), demoBaseline);
        EXPECT_TRUE(buttonEnabled(dlg, u"BtnEdt"));
        for (const char16_t* name : {u"BtnSave", u"BtnDef", u"BtnQX"})
            EXPECT_FALSE(buttonEnabled(dlg, name));
        EXPECT_TRUE(kv::widgetByName<QLineEdit>(dlg, u"RzDBEdit2")->isReadOnly());

        // First correction: the current targets taken over, then one month changed.
        kv::clickButton(dlg, u"BtnEdt");
        EXPECT_FALSE(kv::widgetByName<QLineEdit>(dlg, u"RzDBEdit2")->isReadOnly());
        EXPECT_TRUE(kv::widgetByName<QLineEdit>(dlg, u"RzDBEdit1")->isReadOnly());
        // Switching to the history tab while correcting raises this message, and the tab control
        // must fall back to index 1.
        s.client.dialogs().answer(kv::mrOk, QStringLiteral("当前处于原指标的编辑状态，请保存处理！！！"));
        pages->setCurrentIndex(2);
        EXPECT_EQ(pages->currentIndex(), 1);
        // BtnDef copies the targets from the first tab into the baseline editors, so both yearly
        // figures agree.
        kv::clickButton(dlg, u"BtnDef");
        EXPECT_EQ(text(dlg, u"RzDBEdit1"), text(dlg, u"RZ0"));
        type(dlg, u"RzDBEdit2", QStringLiteral("1"));
        // RzDBEdit1 holds the year, so RzDBEdit2 is January and matches RZ1. Changing it to 1
        // takes the old January out of the sum and adds 1.
        first = text(dlg, u"RZ0").toDouble() - text(dlg, u"RZ1").toDouble() + 1;
        EXPECT_EQ(text(dlg, u"RzDBEdit1").toDouble(), first);
        kv::clickButton(dlg, u"BtnSave");
        EXPECT_FALSE(buttonEnabled(dlg, u"BtnSave"));
        EXPECT_TRUE(kv::widgetByName<QLineEdit>(dlg, u"RzDBEdit2")->isReadOnly());

        // Second correction: every month typed.
        kv::clickButton(dlg, u"BtnEdt");
        // The months start at editor 2 here, and the values 1 to 12 make 78.
        typeMonths(dlg, "RzDBEdit", 2, 1);
        EXPECT_EQ(text(dlg, u"RzDBEdit1"), QStringLiteral("78"));
        kv::clickButton(dlg, u"BtnSave");

        pages->setCurrentIndex(2);
        EXPECT_EQ(pages->currentIndex(), 2);
        auto* history = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
        // The original baseline and the first correction are listed. The second correction is the
        // one in force, so it is left out.
        ASSERT_EQ(history->rowCount(), 2);
        const int year = history->columnOfField(QStringLiteral("YearSaleIndex"));
        EXPECT_EQ(history->cellText(0, year).trimmed().toStdString(), demoBaseline);
        EXPECT_EQ(history->cellText(1, year).trimmed().toDouble(), first);
        kv::clickButton(dlg, u"btn2");
    });
    // By rowid the rows are the demo baseline, the first correction and the second one; only the
    // last keeps a flag. Fifteen digits stop the computed figure from being rounded to the default
    // six.
    EXPECT_EQ(
        s.rows(QStringLiteral("select YearSaleIndex, IsFirstIndex, IsEditFirstIndex from CustomerSaleIndexHistore")
               + yearCondition(QStringLiteral("A01")) + QStringLiteral(" order by rowid")),
        demoBaseline + "|0|0;" + QString::number(first, 'g', 15).toStdString() + "|0|0;78|0|1");
    // The current targets are not touched.
    EXPECT_EQ(s.rows(QStringLiteral("select ") + targetColumns() + QStringLiteral(" from CustomerSaleIndex")
                     + yearCondition(QStringLiteral("A01"))),
              current);
}

// Without any baseline the correction appends a row and inserts it as the baseline in force.
TEST(CustSaleIndexEdit, ACorrectionWithoutBaselineInsertsIt)
{
    Session s;
    openDialogFor(s, QStringLiteral("000"), [&](QWidget* dlg) {
        kv::widgetByName<QTabWidget>(dlg, u"RzPageControl1")->setCurrentIndex(1);
        // Customer 000 has no baseline, so the yearly editor starts out empty.
        EXPECT_EQ(text(dlg, u"RzDBEdit1"), QString());
        kv::clickButton(dlg, u"BtnEdt");
        typeMonths(dlg, "RzDBEdit", 2, 2);
        kv::clickButton(dlg, u"BtnSave");
        kv::clickButton(dlg, u"btn2");
    });
    // Months 2 to 13 add up to 12 * 2 + 66 = 90. The row carries only the correction flag, because
    // no first save marked it.
    EXPECT_EQ(
        s.rows(QStringLiteral("select YearSaleIndex, IsFirstIndex, IsEditFirstIndex from CustomerSaleIndexHistore")
               + yearCondition(QStringLiteral("000"))),
        "90|0|1");
    // Correcting a baseline does not create a current target.
    EXPECT_EQ(s.rows(QStringLiteral("select count(*) from CustomerSaleIndex") + yearCondition(QStringLiteral("000"))),
              "0");
}

// A write the server refuses is reported; the dialog stays on the customer with the typed targets
// and the list does not move on; a second try is refused the same way.
TEST(CustSaleIndexEdit, ARefusedSaveIsReportedAndStaysOnTheTypedTargets)
{
    struct Case {
        const char* refusedTable;
        const char* message;
        const char* targetRows; // of customer 000 afterwards
    };
    // The target is written before its history. Refusing the first write leaves no row, while
    // refusing the second leaves the target in place, still a single row after both attempts.
    const Case cases[] = {{"CustomerSaleIndex", "经销商指标保存失败！", "0"},
                          {"CustomerSaleIndexHistore", "经销商指标历史记录保存失败！", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusedTable);
        // The condition on the customer limits the refusal to 000, so rows for other customers can
        // still be inserted.
        Session s({QStringLiteral("CREATE TRIGGER refuse_it BEFORE INSERT ON %1 WHEN NEW.CustomerID = '000' "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                       .arg(QLatin1String(c.refusedTable))});
        kv::Form* list = openDialogFor(s, QStringLiteral("000"), [&](QWidget* dlg) {
            typeMonths(dlg, "RZ", 1, 5);
            // The second attempt shows that the first failure left the dialog usable, with 5 to 16
            // still adding up to 126.
            for (int attempt = 0; attempt < 2; ++attempt) {
                s.client.dialogs().answer(kv::mrOk, QString::fromUtf8(c.message));
                kv::clickButton(dlg, u"btn1");
                EXPECT_EQ(text(dlg, u"Edit2"), QStringLiteral("000"));
                EXPECT_EQ(text(dlg, u"RZ1"), QStringLiteral("5"));
                EXPECT_EQ(text(dlg, u"RZ0"), QStringLiteral("126"));
            }
            kv::clickButton(dlg, u"btn2");
        });
        auto* grid = kv::widgetByName<kv::DataGrid>(list, u"DBGridEh1");
        EXPECT_EQ(grid->cellText(grid->currentRow(), grid->columnOfField(QStringLiteral("CustomerID"))).trimmed(),
                  QStringLiteral("000"));
        EXPECT_EQ(
            s.rows(QStringLiteral("select count(*) from CustomerSaleIndex") + yearCondition(QStringLiteral("000"))),
            c.targetRows);
        EXPECT_EQ(s.rows(QStringLiteral("select count(*) from CustomerSaleIndexHistore")
                         + yearCondition(QStringLiteral("000"))),
                  "0");
    }
}

// A refused correction keeps the tab correcting on the typed baseline, and the flags as they were.
TEST(CustSaleIndexEdit, ARefusedCorrectionStaysCorrecting)
{
    // Only rows carrying the correction flag are refused, so ordinary history rows can still be
    // inserted.
    Session s({QStringLiteral(
        "CREATE TRIGGER refuse_it BEFORE INSERT ON CustomerSaleIndexHistore WHEN NEW.IsEditFirstIndex = '1' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;")});
    // A successful correction would clear these flags, so finding them unchanged at the end shows
    // that the failed one left the old baseline in force.
    const QString flags =
        QStringLiteral("select IsFirstIndex from CustomerSaleIndexHistore") + yearCondition(QStringLiteral("A01"));
    const std::string before = s.rows(flags);
    openDialogFor(s, QStringLiteral("A01"), [&](QWidget* dlg) {
        auto* pages = kv::widgetByName<QTabWidget>(dlg, u"RzPageControl1");
        pages->setCurrentIndex(1);
        kv::clickButton(dlg, u"BtnEdt");
        // Months 3 to 14 add up to 102, the figure that must survive the refused save.
        typeMonths(dlg, "RzDBEdit", 2, 3);
        s.client.dialogs().answer(kv::mrOk, QStringLiteral("原指标保存失败！"));
        kv::clickButton(dlg, u"BtnSave");
        EXPECT_TRUE(buttonEnabled(dlg, u"BtnSave"));
        EXPECT_FALSE(kv::widgetByName<QLineEdit>(dlg, u"RzDBEdit2")->isReadOnly());
        EXPECT_EQ(text(dlg, u"RzDBEdit1"), QStringLiteral("102"));
        // The form is still correcting after the failure, so leaving the tab is barred just as
        // before the save.
        s.client.dialogs().answer(kv::mrOk, QStringLiteral("当前处于原指标的编辑状态，请保存处理！！！"));
        pages->setCurrentIndex(0);
        EXPECT_EQ(pages->currentIndex(), 1);
        // BtnQX gives up the correction: the stored figure replaces the typed 102, and the tab can
        // be left again.
        kv::clickButton(dlg, u"BtnQX");
        // The query has no filter on the flags, so it matches the editor only if the refused save
        // added no row for A01.
        EXPECT_EQ(text(dlg, u"RzDBEdit1"),
                  QString::fromStdString(s.rows(QStringLiteral("select YearSaleIndex from CustomerSaleIndexHistore")
                                                + yearCondition(QStringLiteral("A01")))));
        pages->setCurrentIndex(0);
        EXPECT_EQ(pages->currentIndex(), 0);
        kv::clickButton(dlg, u"btn2");
    });
    EXPECT_EQ(s.rows(flags), before);
}

} // namespace
