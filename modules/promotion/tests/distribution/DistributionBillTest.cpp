/*
 * Drives the distribution bill form through its own buttons, grids and dialogs, then checks the
 * rows that reach the test server, the request texts sent and what the widgets show. A session
 * object seeds the data, opens the form and carries the shared steps, so a test reads as a list of
 * operator actions. A modal dialog's answer or driver is queued before the click that opens it,
 * since the click runs the dialog. Expected numbers rest on the seeded rows, so a change to the
 * fixture moves them too.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QListWidget>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "kv/data/DataSet.h"
#include "kv/report/Report.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PdfText.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ProgressBar.h"

#include "PromotionForm.h"

namespace {

using namespace kvtest::FormSteps;

// Three more checked schemes, and a distribution bill FS09001 of the schemes A, B and C with a
// namesake of B in another bill.
const QString Schemes = QStringLiteral(
    "INSERT INTO FA_ProList (DJBH, DJRQ, Checked, Spare1, Stop, ProDescr, RulesCode) VALUES "
    "('FA10001', '2026-03-20', '1', '0', '0', 'A', '001'), ('FA10002', '2026-03-20', '1', '0', '0', 'B', '001'), "
    "('FA10003', '2026-03-20', '1', '0', '0', 'C', '001');"
    "INSERT INTO FA_PeiList (DJBH, DJRQ, Checked, Send, Stop, RulesCode, BeginDate) VALUES "
    "('FS09001', '2026-03-20', '0', '0', '0', '001', '2026-04-01'), ('FS09002', '2026-03-20', '0', '0', '0', '001', "
    "'2026-04-01');"
    "INSERT INTO FA_PeiListMX (DJBH, SPXH, ProListDJBH, ProDescr, Remark) VALUES "
    "('FS09001', 1, 'FA10001', 'A', ''), ('FS09001', 2, 'FA10002', 'B', ''), ('FS09001', 3, 'FA10003', 'C', ''), "
    "('FS09002', 7, 'FA10002', 'B', '');"
    "INSERT INTO FA_PeiCustomerList (DJBH, CKDM) VALUES ('FS09001', 'S01');");

// Opens the form in an admin session seeded with the given SQL texts. A caller passing its own
// list must put Schemes in it again, as the default is replaced and not extended; the tests with a
// refusing trigger do this.
struct DistributionSession : PromotionForm {
    explicit DistributionSession(const QStringList& fixtureSql = {Schemes})
        : PromotionForm(adminSession(fixtureSql), QStringLiteral("TFA_StockOutListFrm"))
    {
    }

    void select(const QString& number) { clickRow(form, u"DBGridEh1", QStringLiteral("DJBH"), number); }
    // Reads the form's own dataset at its current record, so it sees values that have not been
    // saved yet, which server() cannot.
    QString header(const char* field) const { return dataSet(form, "CDS_main")->fieldByName(field).asString(); }
    // Queries the server's data directly and not through the form, so the result shows what has
    // really been written.
    QStringList server(const QString& sql) { return column(client.server(), sql); }
    QStringList order(const QString& bill)
    {
        // Each line comes back as scheme and number joined, such as FA10001:1. Sorting by scheme
        // and not by SPXH keeps every scheme at a fixed place in the list, so a move changes only
        // the numbers after the colons.
        return server(QStringLiteral("select ProListDJBH, SPXH from FA_PeiListMX where DJBH='%1' order by ProListDJBH")
                          .arg(bill));
    }
    // The outlet picker: the outlet found by its code, moved to the chosen list, OK.
    void pickOutlet(const QString& code)
    {
        // The driver runs later, inside the click at the end of this method, so it holds the code
        // by value. It waits until the tree has a top-level item before it searches.
        client.dialogs().onModal(QStringLiteral("TCouSelCustomerfrm"), [code](QWidget* picker) {
            auto* tree = picker->findChild<QTreeWidget*>(QStringLiteral("tv1"));
            whenReady(
                picker, [tree] { return tree != nullptr && tree->topLevelItemCount() > 0; },
                [picker, code] {
                    kv::setEditText(picker, u"edtsp", code);
                    kv::clickButton(picker, u"RzBitBtn1");
                    clickRow(picker, u"DBGridEh1", QStringLiteral("CustomerID"), code);
                    kv::clickButton(picker, u"RzBitBtn5");
                    kv::clickButton(picker, u"RzBitBtn2");
                });
        });
        clickEditButton(form, u"edtOutlets");
    }
    // The scheme chooser: the first count candidates moved over one by one, OK.
    void chooseSchemes(int count, int offered)
    {
        // The candidates are counted before the first one is moved, so offered is the number of
        // schemes the bill does not hold yet: 5 on a new bill, 2 once three are taken.
        client.dialogs().onModal(QStringLiteral("TSearchDJBHFrm"), [count, offered](QWidget* chooser) {
            EXPECT_EQ(kv::widgetByName<kv::DataGrid>(chooser, u"DBGridEh1")->rowCount(), offered);
            // No row is selected between clicks, so each click relies on the chooser having a
            // current candidate after the previous one has moved over.
            for (int i = 0; i < count; ++i)
                kv::clickButton(chooser, u"btnRight");
            clickCaption(chooser, u8("确定"));
        });
        clickCaption(form, u8("新增明细"));
    }
    // The drive function has to close the window itself; otherwise the modal dialog would stay
    // open and the click below would not return.
    void rank(std::function<void(QWidget*)> drive)
    {
        client.dialogs().onModal(QStringLiteral("TFARankFrm"), std::move(drive));
        clickCaption(form, u8("优先级处理"));
    }
};

// The progress window as the operator sees it: its owner, whether it stays on top and its gauge's
// maximum when it shows, the gauge's position when it closes.
struct ProgressWatch : QObject {
    // A filter on the application sees the events of every object, so it catches a window that the
    // form creates and closes within a single call.
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        // Events of child widgets and of other windows are passed over; only a top-level window
        // named barform is recorded.
        if (window == nullptr || !window->isWindow() || window->objectName() != QLatin1String("barform"))
            return false;
        auto* gauge = window->findChild<kv::ProgressBar*>(QStringLiteral("ProgressBar1"));
        // The maximum is read at Show, so it must be set by then. The position is read at Close,
        // the last moment at which the finished gauge can be relied on to exist.
        if (event->type() == QEvent::Show) {
            owner = window->parentWidget();
            onTop = window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            maximum = gauge->maximum();
        } else if (event->type() == QEvent::Close) {
            position = gauge->position();
        }
        // False lets the event travel on to the window; true would swallow its Show and Close.
        return false;
    }
    QWidget* owner = nullptr;
    bool onTop = false;
    // The value -1 means no window was seen, which keeps that case apart from a gauge standing at
    // 0.
    int maximum = -1;
    int position = -1;
};

// The row counts from 0, so row 2 is the third scheme. It is made current first because the button
// acts on the current row.
void move(QWidget* rank, int row, const char* button)
{
    kv::widgetByName<QListWidget>(rank, u"ListBox1")->setCurrentRow(row);
    kv::clickButton(rank, QString::fromLatin1(button));
}

TEST(DistributionBill, ANewBillNeedsOutletsBeforeSchemesAndAStartDateBeforeTheSave)
{
    DistributionSession s;
    clickCaption(s.form, u8("新增"));
    // The new number is FS00005 although the fixture holds FS09002, so numbering does not simply
    // go on from the highest bill.
    EXPECT_EQ(s.header("DJBH"), QStringLiteral("FS00005"));
    EXPECT_EQ(s.header("RulesCode"), QStringLiteral("001"));
    for (const char* flag : {"Checked", "Send", "Stop"})
        EXPECT_EQ(s.header(flag), QStringLiteral("0")) << flag;
    // Without an outlet the form shows this message in place of the chooser, so no chooser driver
    // is queued for the click.
    s.client.dialogs().answer(kv::mrOk, u8("网点不允许为空，请选择网点！"));
    clickCaption(s.form, u8("新增明细"));
    s.pickOutlet(QStringLiteral("S01"));
    // An outlet on the bill is not offered again.
    s.client.dialogs().onModal(QStringLiteral("TCouSelCustomerfrm"), [](QWidget* picker) {
        auto* tree = picker->findChild<QTreeWidget*>(QStringLiteral("tv1"));
        whenReady(
            picker, [tree] { return tree != nullptr && tree->topLevelItemCount() > 0; },
            [picker] {
                kv::setEditText(picker, u"edtsp", QStringLiteral("S01"));
                kv::clickButton(picker, u"RzBitBtn1");
                EXPECT_EQ(kv::widgetByName<kv::DataGrid>(picker, u"DBGridEh1")->rowCount(), 0);
                picker->close();
            });
    });
    clickEditButton(s.form, u"edtOutlets");
    s.pickOutlet(QStringLiteral("E01"));
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(s.form, u"grdOutlets")->rowCount(), 2);

    // Five checked schemes: three, then the two left, numbered on.
    s.chooseSchemes(3, 5);
    // Three of the five are already on the bill, so two are offered. Their numbers must run on as
    // 4 and 5, which the query after the save checks.
    s.chooseSchemes(2, 2);
    s.client.dialogs().answer(kv::mrOk, u8("请选择开始日期"));
    clickCaption(s.form, u8("保存"));
    // The refusal must come before anything is sent: no save request has left the form at this
    // point.
    EXPECT_TRUE(sentTexts(s.client.server(), QStringLiteral("SaveADOData")).isEmpty());
    // Choosing a date here removes the one obstacle that stopped the first save, so the same click
    // now goes through.
    s.client.dialogs().onModal(QStringLiteral("TSelectDateCon"),
                               [](QWidget* dates) { kv::clickButton(dates, u"SpeedButton5"); });
    clickEditButton(s.form, u"edtBeginDate");
    clickCaption(s.form, u8("保存"));
    EXPECT_EQ(s.server(QStringLiteral("select SPXH from FA_PeiListMX where DJBH='FS00005' order by SPXH")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                           QStringLiteral("5")}));
    EXPECT_EQ(s.server(QStringLiteral("select CKDM from FA_PeiCustomerList where DJBH='FS00005' order by CKDM")),
              (QStringList{QStringLiteral("E01"), QStringLiteral("S01")}));
}

TEST(DistributionBill, ARemovedLineIsDeletedWithTheSaveAndLeavesNoOrphan)
{
    DistributionSession s;
    s.select(QStringLiteral("FS00001"));
    clickCaption(s.form, u8("修改"));
    clickRow(s.form, u"cxGrid1", QStringLiteral("ProListDJBH"), QStringLiteral("FA00003"));
    s.client.dialogs().answer(kv::mrYes, u8("当前记录选中的明细将被删除"));
    clickCaption(s.form, u8("删明细"));
    clickCaption(s.form, u8("保存"));
    EXPECT_EQ(s.order(QStringLiteral("FS00001")), QStringList{QStringLiteral("FA00002:1")});
    // A removed line written back with its key emptied would show up here as a row with a blank
    // bill number or number 0.
    EXPECT_TRUE(s.server(QStringLiteral("select DJBH from FA_PeiListMX where DJBH='' or SPXH=0")).isEmpty());
}

TEST(DistributionBill, DeletingABillTakesItsOutletsAlongOrNothingAtAll)
{
    {
        // The inner block ends this session before the second one is built with its different
        // fixture.
        DistributionSession s;
        s.select(QStringLiteral("FS00001"));
        s.client.dialogs().answer(kv::mrYes);
        clickCaption(s.form, u8("删除"));
        // All three tables are cleared by one request, so the server can carry it out or refuse it
        // as a whole.
        EXPECT_EQ(sentTexts(s.client.server(), QStringLiteral("UpDateTableSTR")).size(), 1);
        for (const char* table : {"FA_PeiList", "FA_PeiListMX", "FA_PeiCustomerList"})
            EXPECT_TRUE(s.server(QStringLiteral("select DJBH from %1 where DJBH='FS00001'").arg(QLatin1String(table)))
                            .isEmpty())
                << table;
    }
    // The trigger refuses only the bill's own row. The scheme lines and outlets, which it does not
    // guard, must still survive, two of each.
    DistributionSession s({Schemes, QStringLiteral("CREATE TRIGGER keep_bill BEFORE DELETE ON FA_PeiList "
                                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END;")});
    s.select(QStringLiteral("FS00001"));
    s.client.dialogs().answer(kv::mrYes);
    // The answers are used in the order queued: first the confirmation, then the failure message.
    s.client.dialogs().answer(kv::mrOk, u8("删除失败！操作终止！可能链接服务器失败！"));
    clickCaption(s.form, u8("删除"));
    EXPECT_EQ(s.order(QStringLiteral("FS00001")).size(), 2);
    EXPECT_EQ(s.server(QStringLiteral("select CKDM from FA_PeiCustomerList where DJBH='FS00001'")).size(), 2);
}

TEST(DistributionPriorities, EachMoveSwapsTwoSchemesOnTheServerAtOnce)
{
    struct Case {
        int row;
        const char* button;
        QStringList order;
    };
    // With A, B, C at 1, 2, 3, moving row 2 up swaps C and B, giving B 3 and C 2; moving row 0
    // down swaps A and B. The last two cases push against an end and leave the order as it was.
    const Case cases[] = {
        {2, "btnUp", {QStringLiteral("FA10001:1"), QStringLiteral("FA10002:3"), QStringLiteral("FA10003:2")}},
        {0, "btnDown", {QStringLiteral("FA10001:2"), QStringLiteral("FA10002:1"), QStringLiteral("FA10003:3")}},
        {0, "btnUp", {QStringLiteral("FA10001:1"), QStringLiteral("FA10002:2"), QStringLiteral("FA10003:3")}},
        {2, "btnDown", {QStringLiteral("FA10001:1"), QStringLiteral("FA10002:2"), QStringLiteral("FA10003:3")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + c.button);
        // A fresh session for each case puts the numbers back to 1, 2, 3, which the expected
        // orders assume.
        DistributionSession s;
        s.select(QStringLiteral("FS09001"));
        clickCaption(s.form, u8("修改"));
        s.rank([&c](QWidget* rank) {
            move(rank, c.row, c.button);
            rank->close();
        });
        // The server is read before any save, so the new order must already have been written by
        // the move itself.
        EXPECT_EQ(s.order(QStringLiteral("FS09001")), c.order);
        // Nothing written at the ends; the namesake in the other bill keeps its number.
        const bool moved =
            c.order.first() != QStringLiteral("FA10001:1") || c.order.at(2) != QStringLiteral("FA10003:3");
        // A real swap touches A or C in these cases, so moved is true when A is not 1 or C is not
        // 3. A swap sends one request, a move past an end sends none.
        EXPECT_EQ(sentTexts(s.client.server(), QStringLiteral("UpDateTableSTR")).size(), moved ? 1 : 0);
        EXPECT_EQ(s.order(QStringLiteral("FS09002")), QStringList{QStringLiteral("FA10002:7")});
        // The bill is still being edited, and cancelling asks for confirmation first.
        s.client.dialogs().answer(kv::mrYes);
        clickCaption(s.form, u8("取消"));
    }
}

TEST(DistributionPriorities, ANewLineMovedThenSavedKeepsItsNewPlace)
{
    DistributionSession s;
    s.select(QStringLiteral("FS09001"));
    clickCaption(s.form, u8("修改"));
    s.chooseSchemes(1, 2);
    // This has to run before the save: the chosen scheme is not yet among the bill's lines on the
    // server, so the query still returns it. Its first row matches the chooser's first candidate.
    const QString added = s.server(QStringLiteral("select DJBH from VW_FAProlist where DJBH not in "
                                                  "(select ProListDJBH from FA_PeiListMX where DJBH='FS09001') "
                                                  "order by DJBH"))
                              .value(0);
    s.rank([](QWidget* rank) {
        // The new line stands fourth, at row 3. Moving it up swaps it with FA10003, giving 3 and
        // 4, and the save must not put the old numbers back.
        move(rank, 3, "btnUp");
        rank->close();
    });
    clickCaption(s.form, u8("保存"));
    EXPECT_EQ(s.order(QStringLiteral("FS09001")),
              (QStringList{added + QStringLiteral(":3"), QStringLiteral("FA10001:1"), QStringLiteral("FA10002:2"),
                           QStringLiteral("FA10003:4")}));
}

TEST(DistributionPriorities, ARefusedMoveIsReportedAndTheOrderStays)
{
    DistributionSession s({Schemes, QStringLiteral("CREATE TRIGGER keep_order BEFORE UPDATE ON FA_PeiListMX "
                                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END;")});
    s.select(QStringLiteral("FS09001"));
    clickCaption(s.form, u8("修改"));
    s.rank([&s](QWidget* rank) {
        // The message appears while the priority window is still open, so its answer is queued
        // inside the driver, just before the move.
        s.client.dialogs().answer(kv::mrOk, u8("优先级保存失败，顺序未改变！"));
        move(rank, 2, "btnUp");
        auto* list = kv::widgetByName<QListWidget>(rank, u"ListBox1");
        // The visible list must agree with the server after a refusal: C is still third, not moved
        // ahead of B.
        EXPECT_EQ(list->item(2)->text(), QStringLiteral("C"));
        rank->close();
    });
    EXPECT_EQ(s.order(QStringLiteral("FS09001")),
              (QStringList{QStringLiteral("FA10001:1"), QStringLiteral("FA10002:2"), QStringLiteral("FA10003:3")}));
}

TEST(DistributionBill, TheSearchReachesBackBillCountDaysAndRefusesAnUnreadableDate)
{
    DistributionSession s;
    clickCaption(s.form, u8("检索"));
    // The length of the default period comes from the server's settings, so the test reads it and
    // does not assume a number of days.
    const int days = column(s.client.server(), QStringLiteral("select BillCount from Information")).value(0).toInt();
    EXPECT_EQ(kv::editText(s.form, u"cxDateFrom"), QDate::currentDate().addDays(-days).toString(Qt::ISODate));
    EXPECT_EQ(kv::editText(s.form, u"cxDateTo"), QDate::currentDate().toString(Qt::ISODate));

    // Month 13 cannot be read as a date. The request count is taken first so that the comparison
    // proves the search stopped before asking the server.
    const qsizetype before = sentTexts(s.client.server(), QStringLiteral("GetDataFromSrvRdt")).size();
    kv::setEditText(s.form, u"cxDateFrom", QStringLiteral("2026-13-45"));
    s.client.dialogs().answer(kv::mrOk, u8("远程数据连接错误！"));
    kv::clickButton(s.form, u"btnSearch");
    EXPECT_EQ(sentTexts(s.client.server(), QStringLiteral("GetDataFromSrvRdt")).size(), before);

    // The checked bills of March, the newest first.
    kv::setEditText(s.form, u"cxDateFrom", QStringLiteral("2026-03-01"));
    kv::setEditText(s.form, u"cxDateTo", QStringLiteral("2026-03-31"));
    kv::setEditText(s.form, u"cbChecked", u8("审核"));
    kv::clickButton(s.form, u"btnSearch");
    auto* list = kv::widgetByName<kv::DataGrid>(s.form, u"DBGridEh1");
    // FS09001 and FS09002 also fall in March but are unchecked, so the filter leaves just the two
    // checked bills.
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->cellText(0, list->columnOfField(QStringLiteral("DJBH"))), QStringLiteral("FS00003"));
    EXPECT_EQ(list->cellText(1, list->columnOfField(QStringLiteral("DJBH"))), QStringLiteral("FS00002"));
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(s.form, u"cxGrid1")->rowCount(), 1);
    kv::clickButton(s.form, u"btnSearchExit");
    // Leaving the search panel sets the filter back to all, so the earlier choice does not linger.
    EXPECT_EQ(kv::editText(s.form, u"cbChecked"), u8("全部"));
}

TEST(DistributionBill, ChosenSchemesComeInUnderTheProgressWindow)
{
    DistributionSession s;
    clickCaption(s.form, u8("新增"));
    s.pickOutlet(QStringLiteral("S01"));
    // The watch must exist before the schemes are chosen, since the window shows and closes within
    // that call.
    ProgressWatch progress;
    s.chooseSchemes(3, 5);
    EXPECT_EQ(progress.owner, s.form);
    EXPECT_TRUE(progress.onTop);
    // The gauge counts schemes: three chosen give a maximum of 3, and it must reach 3 by the time
    // the window closes.
    EXPECT_EQ(progress.maximum, 3);
    EXPECT_EQ(progress.position, 3);
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(s.form, u"cxGrid1")->rowCount(), 3);
    // Objects released with deleteLater wait for the event loop, which the test does not enter
    // here. Sending these events by hand carries out the deletion, so a window still found below
    // has really been left behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_NE(window->objectName(), QStringLiteral("barform"));
}

// The panel's dates come from the date picker, opened at today, and Enter in a field searches.
TEST(DistributionBill, TheSearchPanelsDatesArePickedAndEnterInAFieldSearches)
{
    DistributionSession s;
    clickCaption(s.form, u8("检索"));
    auto* panel = kv::widgetByName<kv::DockPanel>(s.form, u"dxDockPanel1");
    for (const auto& [edit, picked] :
         {std::pair{u"cxDateFrom", QDate(2026, 3, 1)}, std::pair{u"cxDateTo", QDate(2026, 3, 31)}}) {
        // A plain copy is captured because a lambda cannot capture a structured binding before
        // C++20.
        const QDate date = picked;
        s.client.dialogs().onModal(QStringLiteral("TSelectDateCon"), [date](QWidget* dates) {
            auto* calendar = dates->findChild<QCalendarWidget*>(QStringLiteral("CldDate"));
            EXPECT_EQ(calendar->selectedDate(), QDate::currentDate());
            calendar->setSelectedDate(date);
            kv::clickButton(dates, u"btnOk");
        });
        clickEditButton(s.form, edit);
        EXPECT_EQ(kv::editText(s.form, edit), date.toString(Qt::ISODate));
        // The modal picker takes the focus away for a while; the panel must still be open
        // afterwards.
        EXPECT_TRUE(panel->isVisible());
    }
    kv::setEditText(s.form, u"cbChecked", u8("审核"));
    auto* list = kv::widgetByName<kv::DataGrid>(s.form, u"DBGridEh1");
    for (const char16_t* field : {u"RzEdit1", u"cxDateFrom", u"cxDateTo", u"cbChecked", u"cbSend"}) {
        // Refreshing brings back the unfiltered list of more than two bills. Without it, the two
        // rows left by the previous field would let the next one pass even if Enter did nothing.
        clickCaption(s.form, u8("刷新"));
        ASSERT_GT(list->rowCount(), 2) << QString::fromUtf16(field).toStdString();
        pressKeyIn(s.form, field);
        EXPECT_EQ(list->rowCount(), 2) << QString::fromUtf16(field).toStdString();
    }
}

TEST(DistributionBill, ThePrintShowsEachSchemeAtEachOutlet)
{
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("print.pdf"));
    kv::report::setPrintRedirection(pdf);
    // The redirection is a process-wide setting, so the guard clears it however the test ends, and
    // later prints are not sent to this temporary file.
    const auto reset = qScopeGuard([] { kv::report::setPrintRedirection(QString()); });
    DistributionSession s;
    s.select(QStringLiteral("FS00001"));
    clickCaption(s.form, u8("打印"));
    const QStringList sent = sentTexts(s.client.server(), QStringLiteral("GetDataFromSrvRdt"));
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const QString& text) {
        return text.contains(QStringLiteral("exec st_PrintTable 'FA_PeiListMX','FS00001'"));
    })) << sent.join(u'|').toStdString();
    // Line breaks and runs of spaces become single spaces, so each printed value can be compared
    // as a whole word.
    const QStringList words = kvtest::pdfText(pdf).simplified().split(u' ');
    for (const char* value : {"促销方案投放单", "FS00001", "FA00002", "FA00003", "S01", "E01", "会员九折"})
        EXPECT_TRUE(words.contains(u8(value))) << value;
    // The bill has two outlets, S01 and E01, and a scheme is printed once for each, so FA00002
    // appears 1 x 2 = 2 times.
    EXPECT_EQ(words.count(QStringLiteral("FA00002")), 2);
}

} // namespace
