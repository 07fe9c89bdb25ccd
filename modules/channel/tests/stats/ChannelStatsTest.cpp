// The channel statistics through the module library on the demo company.
#include <utility>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QTest>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MdiHost.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "ChannelStatSteps.h"

namespace {

using namespace kvtest::FormSteps;

using channelstats::kFrom;
using channelstats::kTo;
using channelstats::s;
using channelstats::startSession;

// Adds to StatForm the level choice of the plain statistics: a radio for the shape and ticks for
// colour and size select one of nine views, each with its own data set. As with the other setters,
// a changed shape shows after the next run(). Windows without these controls can still be opened
// through the class, as long as shape() and view() are not called on them.
class StatWindow : public channelstats::StatForm {
public:
    using StatForm::StatForm;
    void shape(int option, bool colour, bool size)
    {
        // Options count from 0 and the buttons from 1, so option 0 is RadioGroup11 and option 2 is
        // RadioGroup13.
        kv::widgetByName<QRadioButton>(form, QStringLiteral("RadioGroup1%1").arg(option + 1))->click();
        kv::widgetByName<QCheckBox>(form, u"cxCheckBox1")->setChecked(colour);
        kv::widgetByName<QCheckBox>(form, u"cxCheckBox2")->setChecked(size);
    }
    kv::DataGrid* view(int level) const
    {
        // Levels count from 1 as in the view names. The views exist side by side, so asking for
        // one does not mean that it is the one on screen.
        return kv::widgetByName<kv::DataGrid>(form, QStringLiteral("cxGrid1DBTableView%1").arg(level));
    }
};

// Opens the document of the first row as a user would. The view has to be visible and filled,
// because the click goes to the place where row 0 is drawn.
void doubleClickFirstRow(kv::DataGrid* grid)
{
    const QModelIndex index = grid->model()->index(0, 0);
    // The single click makes the row current before the double click acts on it.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    // Two passes, so that work queued while handling the first batch of events is also done before
    // the caller asks for the active window.
    QApplication::processEvents();
    QApplication::processEvents();
}

} // namespace

// A blank dealer, also one erased with Backspace, stops the run with its message and sends nothing.
TEST(RouteStat, TheDealerIsRequired)
{
    auto session = startSession();
    StatWindow w(*session, "TRouteStat");
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(w.form->caption(), s("渠道配货统计"));
    // The first round leaves the dealer box untouched, the second fills and then erases it. Both
    // must end in the same message.
    for (bool picked : {false, true}) {
        if (picked) {
            w.pickCustomer("cxButtonEdit2", "A01");
            // Without a dealer really in the box, the erasing below would prove nothing.
            ASSERT_FALSE(kv::editText(w.form, u"cxButtonEdit2").trimmed().isEmpty());
            // More presses than the text has characters; the check after the loop confirms that
            // the box ended up blank.
            for (int i = 0; i < 40; ++i)
                pressKeyIn(w.form, u"cxButtonEdit2", Qt::Key_Backspace);
            EXPECT_TRUE(kv::editText(w.form, u"cxButtonEdit2").trimmed().isEmpty());
        }
        session->dialogs().answer(kv::mrOk, s("经销商不能为空，请选择！"));
        w.run();
        EXPECT_EQ(session->dialogs().lastText(), s("经销商不能为空，请选择！")) << picked;
        // Counts over the whole session, so the second round would also notice a statement sent
        // late by the first.
        EXPECT_EQ(w.sentCount(QStringLiteral("exec st_RouteStat")), 0) << picked;
    }
}

// The dealer and the dates alone: the statement as sent; the radio and ticks to kind and level; each
// filter's piece; cleared dates send none.
TEST(RouteStat, TheRunSendsTheConditionAndTheKind)
{
    auto session = startSession();
    StatWindow w(*session, "TRouteStat");
    // The picker takes the dealer's code A01, but the condition carries CK03, the warehouse code
    // that stands in DM1. Expected statements therefore never show the code that was picked.
    w.pickCustomer("cxButtonEdit2", "A01");
    w.setDates(kFrom, kTo);
    w.run();
    const QString head = QStringLiteral("exec st_RouteStat");
    EXPECT_EQ(w.sent(head), s("exec st_RouteStat 'vw_routePeihuo',' djrq>=''2024-01-01'' and djrq<=''2024-01-31'' "
                              "and Stop<>1  and  DM1 in (''CK03'')','RouteListNull'"));
    EXPECT_TRUE(w.view(4)->isVisible());

    // Within a shape the levels run from both ticks, colour alone and size alone to neither; the
    // second shape adds four, so the summary by colour is 2 + 4 = 6. The third shape ignores the
    // ticks and stays at level 9.
    const struct {
        int shape;
        bool colour;
        bool size;
        const char* kind;
        int level;
    } kinds[] = {
        {0, true, true, "RouteListAll", 1},     {0, true, false, "RouteListG1", 2},
        {0, false, true, "RouteListG2", 3},     {0, false, false, "RouteListNull", 4},
        {1, true, true, "RouteListSumAll", 5},  {1, true, false, "RouteListSumG1", 6},
        {1, false, true, "RouteListSumG2", 7},  {1, false, false, "RouteListSumNull", 8},
        {2, true, true, "RouteListFLNull", 9},  {2, false, false, "RouteListFLNull", 9},
        {2, true, false, "RouteListFLNull", 9},
    };
    for (const auto& k : kinds) {
        w.shape(k.shape, k.colour, k.size);
        w.run();
        EXPECT_TRUE(w.sent(head).endsWith(QStringLiteral(",'%1'").arg(s(k.kind)))) << k.kind;
        EXPECT_TRUE(w.view(k.level)->isVisible()) << k.kind;
        // The data set shares the end of the kind's name: mid(9) cuts "RouteList", so
        // RouteListSumG1 leads to StockListSumG1.
        EXPECT_TRUE(kvtest::FormSteps::dataSet(w.form, QStringLiteral("StockList%1").arg(s(k.kind).mid(9)).toLatin1())
                        ->isActive())
            << k.kind;
    }
    // Back to the detail without ticks, since the statements below all end in RouteListNull.
    w.shape(0, false, false);

    const QString base = s(" djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and Stop<>1 ");
    // A null condition stands for the base condition, used where the document list changes the
    // view alone. The acceptance piece comes before the dates, while the sent piece comes after
    // the stop.
    const struct {
        const char* list;
        const char* item;
        const char* document;
        const char* condition;
    } pieces[] = {
        {"cxComboBox2", "发出日期", "vw_routePeihuo",
         " SendTime>=''2024-01-01'' and SendTime<=''2024-01-31'' and Stop<>1 "},
        {"cxComboBox2", "验收日期", "vw_routePeihuo",
         " AccTime>=''2024-01-01'' and AccTime<=''2024-01-31'' and Stop<>1 "},
        {"cxComboBox3", "未验收", "vw_routePeihuo",
         " Acception<>1  and djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and Stop<>1 "},
        {"cxComboBox3", "已验收", "vw_routePeihuo",
         " Acception=1  and djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and Stop<>1 "},
        {"cxComboBox4", "已发出", "vw_routePeihuo",
         " djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and Stop<>1  and Send=1 "},
        {"cxComboBox5", "已终止", "vw_routePeihuo", " djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and Stop=1 "},
        {"cxComboBox5", "全部", "vw_routePeihuo", " djrq>=''2024-01-01'' and djrq<=''2024-01-31''"},
        {"cxComboBox1", "渠道配货单", " vw_RoutePeihuoList ", nullptr},
        {"cxComboBox1", "渠道退货单", " vw_RoutePeihuoRetList ", nullptr},
    };
    for (const auto& p : pieces) {
        chooseItem(w.form, s(p.list), s(p.item));
        w.run();
        const QString condition = p.condition ? s(p.condition) : base;
        EXPECT_EQ(w.sent(head).toStdString(),
                  QStringLiteral("exec st_RouteStat '%1','%2 and  DM1 in (''CK03'')','RouteListNull'")
                      .arg(s(p.document), condition)
                      .toStdString())
            << p.item;
        // Puts the list back so that the next entry is tested alone. The stop list is set by name
        // as well, whatever its first item is.
        chooseItem(w.form, s(p.list), w.form->findChild<QComboBox*>(s(p.list))->itemText(0));
        chooseItem(w.form, u"cxComboBox5", s("未终止"));
    }

    // transfer, business way and shop pieces, in that order after the stop
    kv::widgetByName<QCheckBox>(w.form, u"cxCheckBox3")->setChecked(true);
    w.run();
    EXPECT_TRUE(w.sent(head).contains(s("Stop<>1  and DJGL LIKE ''TH%'' and  DM1 in"))) << w.sent(head).toStdString();
    // Each of these filters is undone before the next is set, so the text between the stop and the
    // dealer belongs to one filter.
    kv::widgetByName<QCheckBox>(w.form, u"cxCheckBox3")->setChecked(false);
    auto* ways = w.form->findChild<QComboBox*>(QStringLiteral("cxLookupComboBox1"));
    ASSERT_NE(ways, nullptr);
    ASSERT_GT(ways->count(), 0);
    // Nothing is chosen at first, which is why the earlier statements had no business way. Index
    // -1 restores that state below.
    EXPECT_EQ(ways->currentIndex(), -1);
    ways->setCurrentIndex(0);
    w.run();
    EXPECT_TRUE(w.sent(head).contains(s("Stop<>1  and BusinessWayID=''01'' and  DM1 in")))
        << w.sent(head).toStdString();
    ways->setCurrentIndex(-1);
    // The shop is picked by its code S01 and sent as warehouse CK02 in DM3, after the dealer's
    // piece.
    w.pickCustomer("cxButtonEdit3", "S01");
    w.run();
    EXPECT_TRUE(w.sent(head).endsWith(s(" and  DM1 in (''CK03'') and  DM3 in (''CK02'')','RouteListNull'")))
        << w.sent(head).toStdString();
    // The shop is erased again because the last check compares the whole statement, which may hold
    // nothing but the stop and the dealer.
    for (int i = 0; i < 40; ++i)
        pressKeyIn(w.form, u"cxButtonEdit3", Qt::Key_Backspace);

    // both dates cleared: no date piece
    pressKeyIn(w.form, u"cxDateEdit1", Qt::Key_Backspace);
    pressKeyIn(w.form, u"cxDateEdit2", Qt::Key_Delete);
    w.run();
    EXPECT_EQ(w.sent(head), s("exec st_RouteStat 'vw_routePeihuo',' Stop<>1  and  DM1 in (''CK03'')','RouteListNull'"));
}

// The rows of the dealer's warehouse in the last month and their footers equal a direct sum over the
// view; a detail row opens its document in the delivery form.
TEST(RouteStat, TheRowsEqualTheViewAndADetailRowOpensItsDocument)
{
    auto session = startSession();
    StatWindow w(*session, "TRouteStat");
    // No dates are set here on purpose: the direct query below uses the last month up to today, so
    // the match also pins the dates the window opens with.
    w.pickCustomer("cxButtonEdit2", "A01");
    w.run();
    kv::DataSet* rows = kvtest::FormSteps::dataSet(w.form, "StockListNull");
    ASSERT_TRUE(rows->isActive());
    ASSERT_GT(rows->recordCount(), 0);
    double sl = 0;
    double je = 0;
    // The loop leaves the cursor behind the last row, so first() is called again before a row is
    // read further down.
    for (rows->first(); !rows->eof(); rows->next()) {
        sl += rows->fieldByName(u"SL").asFloat();
        je += rows->fieldByName(u"JE").asFloat();
    }
    const QString where =
        QStringLiteral(" WHERE DM1 = 'CK03' AND Stop <> 1 AND djrq >= '%1' AND djrq <= '%2'")
            .arg(QDate::currentDate().addMonths(-1).toString(Qt::ISODate), QDate::currentDate().toString(Qt::ISODate));
    for (const auto& [field, shown] : {std::pair{"SL", sl}, std::pair{"JE", je}}) {
        const QStringList direct = column(
            session->server(), QStringLiteral("SELECT SUM(%1) FROM vw_routePeihuo").arg(QLatin1String(field)) + where);
        ASSERT_EQ(direct.size(), 1);
        // Half a cent of tolerance, because adding up floating-point amounts row by row need not
        // give exactly the server's sum.
        EXPECT_NEAR(shown, direct.first().toDouble(), 0.005) << field;
    }
    // The quantity footer is shown without decimals, so the sum is formatted the same way before
    // comparing.
    EXPECT_EQ(w.view(4)->footerText(w.view(4)->columnOfField(QStringLiteral("SL"))), QString::number(sl, 'f', 0));

    // a delivery opens in the delivery form, a return in the return form
    for (const bool delivery : {true, false}) {
        chooseItem(w.form, u"cxComboBox1", delivery ? s("渠道配货单") : s("渠道退货单"));
        w.run();
        rows->first();
        if (delivery) {
            // A delivery must exist in the last month for the test to mean anything. Returns may
            // be absent, and then that round is skipped.
            ASSERT_FALSE(rows->isEmpty());
        } else if (rows->isEmpty()) {
            continue;
        }
        const QString number = rows->fieldByName(u"DJBH").asString().trimmed();
        // After the first round the opened document is the active window, so the statistics are
        // brought back to the front before the click.
        w.form->activateWindow();
        doubleClickFirstRow(w.view(4));
        kv::Form* opened = kv::application().mdiHost()->activeMdiChild();
        ASSERT_NE(opened, nullptr);
        // The class of the active child tells which form was opened, and the header's number tells
        // that it stands on the right document. Numbers are trimmed on both sides so that padding
        // does not matter.
        EXPECT_EQ(opened->metaObject()->className(), QByteArray(delivery ? "TRouteConsignment" : "TRouteRetList"));
        auto* header = kvtest::FormSteps::dataSet(opened, "CDS_main");
        EXPECT_EQ(header->fieldByName(u"DJBH").asString().trimmed(), number);
    }
}

// The other two forms: their captions, heads, views and kinds, and the return form for a number in
// neither table.
TEST(RouteStat, TheRequestAndNoticeStatistics)
{
    auto session = startSession();
    // Both forms send through one general procedure, so the view and the kind in the statement are
    // what tells them apart.
    const struct {
        const char* form;
        const char* caption;
        const char* head;
        const char* view;
        const char* kind;
        const char* state;
        const char* stateCondition;
    } forms[] = {
        {"TRouteOrderStat", "渠道配货订单统计", "exec st_getQueryDataFromServer ", "vw_RouteOrder", "RouteOrderNull",
         "未审核", " Checked<>1 "},
        {"TRouteNoticeStat", "渠道配货通知单统计", "exec st_getQueryDataFromServer ", "vw_RouteNotice",
         "RouteNoticeNull", "已审核", " Checked=1 "},
    };
    for (const auto& f : forms) {
        StatWindow w(*session, f.form);
        ASSERT_NE(w.form, nullptr) << f.form;
        EXPECT_EQ(w.form->caption(), s(f.caption));
        // The sent filter and the business way belong to the delivery statistics alone; their
        // boxes must not exist here.
        EXPECT_EQ(w.form->findChild<QComboBox*>(QStringLiteral("cxComboBox4")), nullptr);
        EXPECT_EQ(w.form->findChild<QComboBox*>(QStringLiteral("cxLookupComboBox1")), nullptr);
        w.pickCustomer("cxButtonEdit2", "A01");
        w.setDates(kFrom, kTo);
        chooseItem(w.form, u"cxComboBox3", s(f.state));
        w.run();
        EXPECT_EQ(w.sent(s(f.head)),
                  QStringLiteral("%1'%2','%3 and djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and Stop<>1  and  DM1 "
                                 "in (''CK03'')','%4'")
                      .arg(s(f.head), s(f.view), s(f.stateCondition), s(f.kind)));
        // The data sets carry the same names as in the delivery statistics, although the kinds
        // sent are called differently.
        kv::DataSet* rows = kvtest::FormSteps::dataSet(w.form, "StockListNull");
        EXPECT_TRUE(rows->isActive()) << f.form;
        // Option 2 is the class level, whose own data set has to open after the run.
        w.shape(2, false, false);
        w.run();
        EXPECT_TRUE(kvtest::FormSteps::dataSet(w.form, "StockListFLNull")->isActive()) << f.form;
        w.form->close();
    }
}

// Each export entry of the nine-level and the size-column forms follows its right; the administrator
// sees every one.
TEST(RouteStat, TheExportFollowsItsRight)
{
    for (const char* user : {"", "Q001"}) {
        // An empty user keeps the administrator's session; another name logs in again before the
        // module is loaded. Each user gets a new session, so the forms are opened under that
        // user's rights.
        auto session = startSession(s(user));
        // the channel operators hold the delivery statistics' item, which the size-column form shares
        for (const char* form : {"TRouteStat", "TRouteOrderStat", "TRouteNoticeStat", "TRouteStatExp",
                                 "TRouteOrderStatExp", "TRouteNoticeStatExp"}) {
            // The window class serves here just to open the form. The size-column forms lack the
            // nine views, so neither shape() nor view() may be used on them.
            StatWindow w(*session, form);
            ASSERT_NE(w.form, nullptr);
            const bool shown = w.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->isVisible();
            const bool delivery = qstrcmp(form, "TRouteStat") == 0 || qstrcmp(form, "TRouteStatExp") == 0;
            // The administrator sees the export everywhere, Q001 in the two delivery forms and not
            // in the other four.
            EXPECT_EQ(shown, qstrcmp(user, "") == 0 || delivery) << user << form;
            w.form->close();
        }
    }
}

// A layout saved on a level is applied on that level's first run at the next opening; a later run
// keeps the changes made since; "清除格式" shows every column again.
TEST(RouteStat, TheLayoutsOfALevel)
{
    auto session = startSession();
    {
        StatWindow w(*session, "TRouteStat");
        w.pickCustomer("cxButtonEdit2", "A01");
        w.shape(0, true, true);
        w.run();
        // Column 1 of level 1 is hidden and saved under that level, the one that detail with both
        // ticks selects.
        w.view(1)->setColumnVisible(1, false);
        session->dialogs().answer(kv::mrOk, s("格式成功保存！"));
        chooseMenuItem(w.form, s("操作"), s("保存格式"));
        EXPECT_EQ(session->dialogs().lastText(), s("格式成功保存！"));
        // Closed before the next window opens, so the hidden column found there must come from the
        // saved layout.
        w.form->close();
    }
    StatWindow w(*session, "TRouteStat");
    w.pickCustomer("cxButtonEdit2", "A01");
    w.shape(0, true, true);
    w.run();
    EXPECT_FALSE(w.view(1)->column(1).visible);
    // Level 4 had nothing saved, so the layout of level 1 must not show up in it.
    EXPECT_TRUE(w.view(4)->column(1).visible);
    // Shown again by hand but not saved. If the next run applied the saved layout once more, the
    // column would be hidden again.
    w.view(1)->setColumnVisible(1, true);
    w.run();
    EXPECT_TRUE(w.view(1)->column(1).visible);
    session->dialogs().answer(kv::mrOk, s("删除格式成功！"));
    chooseMenuItem(w.form, s("操作"), s("清除格式"));
    EXPECT_EQ(session->dialogs().lastText(), s("删除格式成功！"));
    for (int i = 0; i < w.view(1)->columnCount(); ++i)
        EXPECT_TRUE(w.view(1)->column(i).visible) << i;
}

// The agents' check list: the statement of the defaults, all agents without one, the groups by agent
// and type with their sums; a delivery row opens the delivery form.
TEST(FranchiserCheckList, TheRunTheGroupsAndTheDocuments)
{
    auto session = startSession();
    StatWindow w(*session, "TFranchiserCheckList");
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(w.form->caption(), s("渠道代理商对账单"));
    w.setDates(kFrom, kTo);
    w.run();
    // The statement itself starts with a blank. The head is compared from the first character, so
    // the blank must stay.
    const QString head = QStringLiteral(" EXEC ST_FranchiserCheckList");
    // No agent is chosen, so the condition holds the dates alone. Here each piece brings its own
    // leading "and", the first one too. Of the three quotes at the end, two close the date and the
    // last closes the argument.
    EXPECT_EQ(w.sent(head), s(" EXEC ST_FranchiserCheckList ' and djrq>=''2024-01-01'' and djrq<=''2024-01-31'''"));
    pressKeyIn(w.form, u"cxDateEdit1", Qt::Key_Backspace);
    w.run();
    EXPECT_EQ(w.sent(head), s(" EXEC ST_FranchiserCheckList ' and djrq<=''2024-01-31'''"));

    // From here on rows are needed, so the dates move from the fixed month to the last one up to
    // today.
    w.setDates(QDate::currentDate().addMonths(-1), QDate::currentDate());
    w.run();
    kv::DataSet* rows = kvtest::FormSteps::dataSet(w.form, "CDS_Main");
    ASSERT_TRUE(rows->isActive());
    ASSERT_GT(rows->recordCount(), 0);
    QStringList codes;
    double returns = 0;
    for (rows->first(); !rows->eof(); rows->next()) {
        const QString code = rows->fieldByName(u"DJLXDM").asString().trimmed();
        codes << code;
        if (code == u"THDJ")
            returns += rows->fieldByName(u"SL").asFloat();
    }
    EXPECT_TRUE(codes.contains(QStringLiteral("PHDJ")));
    // Returned quantities come with a minus sign. Zero is allowed as well, for a month without
    // returns.
    EXPECT_LE(returns, 0) << "returns count against";

    // the first view row names the first agent, the second its first document type
    kv::DataGrid* view = w.view(1);
    // Groups are nested, agent outside and document type inside, so with rows present the first
    // two view rows are headings. Data rows therefore do not have the same index in the view as in
    // the data set.
    ASSERT_TRUE(view->isGroupRow(0));
    ASSERT_TRUE(view->isGroupRow(1));
    // A group row shows its caption in the column of the document number and its sum in that of
    // the quantity.
    EXPECT_TRUE(view->viewCellText(0, view->columnOfField(QStringLiteral("DJBH"))).startsWith(s("经销商名称 : ")))
        << view->viewCellText(0, view->columnOfField(QStringLiteral("DJBH"))).toStdString();
    EXPECT_TRUE(view->viewCellText(1, view->columnOfField(QStringLiteral("DJBH"))).startsWith(s("单据类型 : ")));
    EXPECT_TRUE(view->viewCellText(0, view->columnOfField(QStringLiteral("SL"))).startsWith(s("数量:")));

    // a delivery row: the delivery form on its number
    rows->locate(QStringLiteral("DJLXDM"), QStringLiteral("PHDJ"));
    const QString number = rows->fieldByName(u"DJBH").asString().trimmed();
    const int row = view->model()->index(0, 0).isValid() ? view->currentIndex().row() : 0;
    // The column number of the grid is translated into its place in the view before an index is
    // made from it.
    const QModelIndex index =
        view->model()->index(row, view->viewColumnOf(view->columnOfField(QStringLiteral("DJBH"))));
    // The row may lie below the visible part, and a click outside the viewport would miss it.
    view->scrollTo(index);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QApplication::processEvents();
    QApplication::processEvents();
    kv::Form* opened = kv::application().mdiHost()->activeMdiChild();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->metaObject()->className(), QByteArray("TRouteConsignment"));
    EXPECT_EQ(kvtest::FormSteps::dataSet(opened, "CDS_main")->fieldByName(u"DJBH").asString().trimmed(), number);
}

// "统计" pressed again while its call runs sends nothing more; a number found in neither table opens
// the return form, which then shows no document.
TEST(RouteStat, ASecondPressAndANumberInNeitherTable)
{
    auto session = startSession();
    StatWindow w(*session, "TRouteStat");
    w.pickCustomer("cxButtonEdit2", "A01");
    // Deliveries alone, because the row deleted further down is taken from the delivery table.
    chooseItem(w.form, u"cxComboBox1", s("渠道配货单"));
    const QString head = QStringLiteral("exec st_RouteStat");
    kv::DataSet* rows = kvtest::FormSteps::dataSet(w.form, "StockListNull");
    bool clickedAgain = false;
    rows->setAfterOpen([&](kv::DataSet&) {
        if (!clickedAgain) {
            // Set before the inner press, which keeps the hook from pressing endlessly if the
            // inner run got as far as opening the data set.
            clickedAgain = true;
            w.run();
        }
    });
    w.run();
    rows->setAfterOpen({});
    // Confirms that the inner press happened while the first run was still busy, so the single
    // statement counted next has a meaning.
    EXPECT_TRUE(clickedAgain);
    EXPECT_EQ(w.sentCount(head), 1);
    ASSERT_FALSE(rows->isEmpty());

    rows->first();
    const QString number = rows->fieldByName(u"DJBH").asString().trimmed();
    auto connection = session->server().connect();
    // Deletes the document behind the window's back. The rows already loaded still show its
    // number, and the double click below meets a document that no longer exists.
    kvtest::query(*connection, QStringLiteral("DELETE FROM RoutePeihuoList WHERE DJBH = '%1'").arg(number));
    // Makes sure that the number is really gone, as otherwise the delivery form would rightly
    // open.
    ASSERT_TRUE(
        column(session->server(), QStringLiteral("SELECT DJBH FROM RoutePeihuoList WHERE DJBH = '%1'").arg(number))
            .isEmpty());
    w.form->activateWindow();
    doubleClickFirstRow(w.view(4));
    kv::Form* opened = kv::application().mdiHost()->activeMdiChild();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->metaObject()->className(), QByteArray("TRouteRetList"));
    EXPECT_EQ(kvtest::FormSteps::dataSet(opened, "CDS_main")->recordCount(), 0);
}

// The pictures of a row's product: a product without a picture folder says so.
TEST(RouteStat, APictureFolderNotSetIsSaid)
{
    auto session = startSession();
    StatWindow w(*session, "TRouteStat");
    w.pickCustomer("cxButtonEdit2", "A01");
    // Detail by colour without size is level 2, whose data set is StockListG1.
    w.shape(0, true, false);
    w.run();
    kv::DataSet* rows = kvtest::FormSteps::dataSet(w.form, "StockListG1");
    ASSERT_FALSE(rows->isEmpty());
    // The product is read from the row that is current when the menu entry is triggered, so the
    // folder is cleared for the very product asked for.
    rows->first();
    const QString product = rows->fieldByName(u"ProductID").asString().trimmed();
    auto connection = session->server().connect();
    kvtest::query(*connection, QStringLiteral("UPDATE SpList SET Spare4 = '' WHERE ProductID = '%1'").arg(product));
    const QString message = s("此商品的图片路径未设置，无法访问此商品图片");
    session->dialogs().answer(kv::mrOk, message);
    w.form->findChild<QAction*>(QStringLiteral("N5"))->trigger();
    EXPECT_EQ(session->dialogs().lastText(), message);
}

// A detail row of the request and notice statistics opens its document, a return's number the return
// form.
TEST(RouteStat, TheRequestAndNoticeRowsOpenTheirDocuments)
{
    auto session = startSession();
    // Each statistics form is tried with its ordinary document and its return. The document list
    // narrows the rows so that the expected number comes first.
    const struct {
        const char* form;
        const char* document;
        const char* number;
        const char* opened;
    } cases[] = {
        {"TRouteOrderStat", "渠道配货订单", "QDRS80001", "TRoutePeihuoAppList"},
        {"TRouteOrderStat", "渠道退货订单", "QARS80001", "TRoutePeihuoRetAppList"},
        {"TRouteNoticeStat", "渠道配货通知单", "QTRS80001", "TRoutePeihuoNotList"},
        {"TRouteNoticeStat", "渠道退货通知单", "QNRS80001", "TRoutePeihuoRetNotList"},
    };
    for (const auto& c : cases) {
        StatWindow w(*session, c.form);
        w.pickCustomer("cxButtonEdit2", "RS8A");
        w.setDates(kFrom, kTo);
        chooseItem(w.form, u"cxComboBox1", s(c.document));
        w.run();
        kv::DataSet* rows = kvtest::FormSteps::dataSet(w.form, "StockListNull");
        ASSERT_FALSE(rows->isEmpty()) << c.number;
        rows->first();
        EXPECT_EQ(rows->fieldByName(u"DJBH").asString().trimmed(), s(c.number));
        w.form->activateWindow();
        doubleClickFirstRow(w.view(4));
        kv::Form* opened = kv::application().mdiHost()->activeMdiChild();
        ASSERT_NE(opened, nullptr) << c.number;
        EXPECT_EQ(opened->metaObject()->className(), QByteArray(c.opened));
        EXPECT_EQ(kvtest::FormSteps::dataSet(opened, "CDS_main")->fieldByName(u"DJBH").asString().trimmed(),
                  s(c.number));
        // The document is closed before the statistics window, so that the next round does not
        // take a leftover document for the one it opened.
        opened->close();
        w.form->close();
    }
}

// Every level's footers equal a direct sum over the view: the quantity and, on every level the class
// level included, the standard amount.
TEST(RouteStat, TheFootersOfEveryLevel)
{
    auto session = startSession();
    StatWindow w(*session, "TRouteStat");
    w.pickCustomer("cxButtonEdit2", "RS8A");
    w.setDates(kFrom, kTo);
    // No date bound, so the window's January and this sum agree as long as the dealer's documents
    // all lie in that month.
    const QString where = QStringLiteral(" FROM vw_routePeihuo WHERE DM1 = 'RS8A' AND Stop <> 1");
    const double sl = column(session->server(), QStringLiteral("SELECT SUM(SL)") + where).value(0).toDouble();
    const double bzje = column(session->server(), QStringLiteral("SELECT SUM(BZJE)") + where).value(0).toDouble();
    // Returns count with a minus sign: 6 - 1 = 5. A changed demo company stops the test here,
    // before the footers are compared.
    ASSERT_EQ(sl, 5); // six delivered, one returned
    const struct {
        int shape;
        bool colour;
        bool size;
        int level;
    } levels[] = {{0, true, true, 1},  {0, true, false, 2}, {0, false, true, 3},  {1, true, true, 5},
                  {1, true, false, 6}, {1, false, true, 7}, {1, false, false, 8}, {2, false, false, 9}};
    // However the rows are grouped, the sums must stay the same. A level that lost or doubled rows
    // in grouping would show another total than the 5 of the direct query.
    for (const auto& l : levels) {
        w.shape(l.shape, l.colour, l.size);
        w.run();
        kv::DataGrid* view = w.view(l.level);
        // Footers are text, so the numbers are formatted alike: the quantity without decimals, as
        // "5", and the amount with two.
        EXPECT_EQ(view->footerText(view->columnOfField(QStringLiteral("SL"))), QString::number(sl, 'f', 0)) << l.level;
        EXPECT_EQ(view->footerText(view->columnOfField(QStringLiteral("BZJE"))), QString::number(bzje, 'f', 2))
            << l.level;
    }
}
