// The wholesale statistics through the module library on the demo company.
#include <algorithm>

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>

#include "kv/data/DataSet.h"
#include "kv/framework/StatLevelsUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/MdiHost.h"

#include "DocumentStatSteps.h"

namespace {

using namespace kvtest::FormSteps;
using docstat::s;
using docstat::StatWindow;

// Fixes the module name for the whole file, so the form classes passed to StatWindow below are
// those of this module.
std::unique_ptr<kvtest::ClientSession> startSession() { return docstat::startSession("WholesaleModule"); }

// The leading blank belongs to the statement. The same text picks it out of what was sent, so
// dropping the blank here would make the searches look for another beginning.
const QString kHead = QStringLiteral(" st_GetQueryDataFromServer ");

} // namespace

// A blank wholesaler stops the run; with one the statement begins with one blank and has no EXEC.
TEST(WholeSaleStat, TheWholesalerAndTheStatement)
{
    auto session = startSession();
    StatWindow w(*session, "TWholeSaleStat");
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(w.form->caption(), s("批发销货统计"));
    EXPECT_EQ(w.form->findChild<QComboBox*>(QStringLiteral("cxComboBox4"))->currentText(), s("未终止"));
    // The answer is laid down before run(), because the message comes up inside that call.
    session->dialogs().answer(kv::mrOk, s("批发商不能为空，请选择！"));
    w.run();
    EXPECT_EQ(session->dialogs().lastText(), s("批发商不能为空，请选择！"));
    // A count of zero shows that the run stopped before asking the server, which the message alone
    // would not prove.
    EXPECT_EQ(w.sentCount(kHead), 0);

    w.pickCustomer("WS01");
    w.setDates(QDate(2026, 11, 21), QDate(2026, 12, 21));
    w.run();
    const QString sent = w.sent(kHead);
    // The conditions travel inside a quoted argument, so each quote around a date is doubled.
    // "Stop<>1" comes from the preset "未终止" checked above. The text is compared only as far as
    // DM1, and its end is checked on its own.
    EXPECT_TRUE(sent.startsWith(s(" st_GetQueryDataFromServer 'vw_WholeSalePeihuo',' djrq>=''2026-11-21'' and "
                                  "djrq<=''2026-12-21'' and Stop<>1  and  DM1 ")))
        << sent.toStdString();
    // The last argument follows the window's shape: this run is the detail with neither colour nor
    // size, hence the ending "Null".
    EXPECT_TRUE(sent.endsWith(s("','WholeSaleListNull'"))) << sent.toStdString();

    // acceptance first, send after stop
    chooseItem(w.form, u"cxComboBox1", s("未验收"));
    chooseItem(w.form, u"cxComboBox3", s("已发出"));
    w.run();
    // The quote and blank before Acception pin that condition to the very start of the argument,
    // ahead of the dates, while Send has to follow Stop.
    EXPECT_TRUE(w.sent(kHead).contains(s("' Acception<>1  and djrq>=''2026-11-21'' and djrq<=''2026-12-21'' and "
                                         "Stop<>1  and Send=1  and  DM1 ")))
        << w.sent(kHead).toStdString();
}

// Levels 6 and 7 name colour and size Spsx1 and spsx2; an answer without them fails; "清除格式" on level
// 8 deletes only "批发销货统计_汇总" and leaves the view.
TEST(WholeSaleStat, TheSummaryLevelsAndTheActiveLayout)
{
    auto session = startSession();
    StatWindow w(*session, "TWholeSaleStat");
    w.pickCustomer("WS01");
    chooseItem(w.form, u"cxComboBox4", s("全部"));
    kv::clickButton(w.form, u"RzDateTimeEdit1Clear");
    // Each pass ties together the parts that must agree: the switch, the level's number, the data
    // set it fills and the field its view needs.
    for (const auto& [colour, level, set, field] :
         {std::tuple{true, 6, "StockListSumG1", "Spsx1"}, std::tuple{false, 7, "StockListSumG2", "spsx2"}}) {
        // The first argument is 1 for the summary and 0 for the detail, then come colour and size.
        // Just one of the two is on in each pass: true, false has to end in "WholeSaleListSumG1"
        // and false, true in "WholeSaleListSumG2".
        w.shape(1, colour, !colour);
        w.run();
        EXPECT_TRUE(w.sent(kHead).endsWith(QStringLiteral("','WholeSaleListSum%1'").arg(colour ? u"G1" : u"G2")));
        kv::DataSet* rows = w.rows(set);
        ASSERT_TRUE(rows->isActive()) << level;
        EXPECT_GE(w.view(level)->columnOfField(QLatin1String(field)), 0) << level;
        // the module's own copy of the frame
        auto* levels = static_cast<TStatLevels*>(w.form->findChild<QWidget*>(QStringLiteral("cxGrid1")));
        // The static_cast checks no type, so this catches only a missing widget. The object named
        // cxGrid1 has to be a TStatLevels for the call below.
        ASSERT_NE(levels, nullptr);
        // This answer names its columns SpProperty1 and SpProperty2 instead of Spsx1 and spsx2, so
        // open() has to throw. The set was active a moment ago, so finding it inactive afterwards
        // means that the failed open closed it.
        EXPECT_ANY_THROW(levels->open(QStringLiteral("select ProductID, SpProperty1, SpProperty2 from SpList")));
        EXPECT_FALSE(rows->isActive()) << level;
    }
    // Both layouts are saved so that the deletion below has one to remove and one to spare. Level
    // 8 comes last because "清除格式" works on the level that is showing, and the test wants that to
    // be the summary.
    for (int level : {4, 8}) {
        w.shape(level == 8 ? 1 : 0, false, false);
        w.run();
        session->dialogs().answer(kv::mrOk, s("格式成功保存！"));
        chooseMenuItem(w.form, s("操作"), s("保存格式"));
    }
    // The column is hidden after the layout was saved, as a mark on the view. If clearing the
    // layout also reset the view, the column would be visible again at the end.
    w.view(8)->setColumnVisible(0, false);
    session->dialogs().answer(kv::mrOk, s("删除格式成功！"));
    chooseMenuItem(w.form, s("操作"), s("清除格式"));
    EXPECT_EQ(session->dialogs().lastText(), s("删除格式成功！"));
    EXPECT_EQ(docstat::layoutRows(s("批发销货统计_汇总")), 0);
    // This relies on the pass for level 4 above, which saved the detail's layout.
    EXPECT_GT(docstat::layoutRows(s("批发销货统计_明细")), 0);
    EXPECT_FALSE(w.view(8)->column(0).visible);
}

// A detail row opens the sales bill on its document with its lines.
TEST(WholeSaleStat, ADetailRowOpensTheBill)
{
    auto session = startSession();
    StatWindow w(*session, "TWholeSaleStat");
    w.pickCustomer("WS01");
    chooseItem(w.form, u"cxComboBox4", s("全部"));
    // Limits the list to sales bills, since the first row is expected to open as a
    // TWholeSaleConsignment further down.
    chooseItem(w.form, u"cxComboBox2", s("批发销货单"));
    kv::clickButton(w.form, u"RzDateTimeEdit1Clear");
    w.run();
    kv::DataSet* rows = w.rows("StockListNull");
    ASSERT_FALSE(rows->isEmpty());
    rows->first();
    // The number is taken from the first record, while the next step opens the first row of view
    // 4. The two are the same document only as long as the view keeps the order of the set.
    const QString number = rows->fieldByName(u"DJBH").asString().trimmed();
    w.openFirstRow(4);
    kv::Form* opened = kv::application().mdiHost()->activeMdiChild();
    ASSERT_NE(opened, nullptr);
    // The class is compared by its name through the meta object, so the test needs no header of
    // the bill form.
    EXPECT_EQ(opened->metaObject()->className(), QByteArray("TWholeSaleConsignment"));
    EXPECT_EQ(dataSet(opened, "Cds_Main")->fieldByName(u"DJBH").asString().trimmed(), number);
    EXPECT_GT(dataSet(opened, "Cds_Delta")->recordCount(), 0);
    // The blank after the closing quote is part of the expected statement, which is compared
    // whole.
    EXPECT_EQ(w.sent(QStringLiteral("Select * From WholeSalePeihuoList")),
              QStringLiteral("Select * From WholeSalePeihuoList Where DJBH='%1' ").arg(number));
}

// The order form: the union view, the summary kind and level 8.
TEST(WholeSaleStat, TheOrderForm)
{
    auto session = startSession();
    StatWindow w(*session, "TWholeSaleOrderStat");
    ASSERT_NE(w.form, nullptr);
    w.pickCustomer("WS01");
    w.shape(1, false, false);
    w.run();
    EXPECT_TRUE(w.sent(kHead).startsWith(s(" st_GetQueryDataFromServer 'vw_WholeSaleOrder',")))
        << w.sent(kHead).toStdString();
    // A summary with neither colour nor size shows in three places that must agree: this ending
    // "SumNull", view 8 and the set StockListSumNull.
    EXPECT_TRUE(w.sent(kHead).endsWith(s("','WholeSaleOrderSumNull'")));
    EXPECT_TRUE(w.view(8)->isVisible());
    EXPECT_TRUE(w.rows("StockListSumNull")->isActive());
}

namespace {

// A right-click on the title or the footer of the view over the field's column: the form's menu
// for it when one opened.
QMenu* rightClick(kv::Form* form, kv::DataGrid* view, const char* field, bool footer)
{
    // Goes from the field to its column and on to that column's place in the view, as the header
    // counts sections by the latter. The 5 pixels move the point off the section's left edge into
    // the title.
    const int at = view->viewColumnOf(view->columnOfField(QLatin1String(field)));
    const QPoint pos(view->horizontalHeader()->sectionViewportPosition(at) + 5, 3);
    // The footer gets the same horizontal position as the title. Only a direct child counts, so a
    // widget called "footer" deeper inside the grid is not taken for it.
    QWidget* target = footer ? view->findChild<QWidget*>(QStringLiteral("footer"), Qt::FindDirectChildrenOnly)
                             : view->horizontalHeader()->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
    // sendEvent returns once the event has been handled, so the menu can be looked up right away.
    QApplication::sendEvent(target, &event);
    auto* menu = form->findChild<QMenu*>(footer ? QStringLiteral("FooterMenu") : QStringLiteral("HeaderMenu"));
    // A menu left over from an earlier click may still exist, so only a visible one counts as
    // opened. Callers therefore have to hide the menu before the next click, or the old one would
    // pass for a new one.
    return menu && menu->isVisible() ? menu : nullptr;
}

// Triggers the entry by its caption. When no entry has it, nothing is triggered and the menu just
// closes, so callers check the effect. Triggering an action from code does not close the menu,
// hence the explicit hide().
void choose(QMenu* menu, const QString& caption)
{
    for (QAction* action : menu->actions())
        if (action->text() == caption)
            action->trigger();
    menu->hide();
}

} // namespace

// Every wholesale form has a title's menu and the switch; a title's menu orders the rows by its
// column, a footer's menu chooses the column's total; the switch "扩展" is there and never shown.
TEST(WholeSaleStat, TheTitleAndFooterMenusAndTheHiddenSwitch)
{
    auto session = startSession();
    for (const char* formClass : {"TWholeSaleStat", "TWholeSaleOrderStat", "TWholeSaleNoticeStat"}) {
        StatWindow w(*session, formClass);
        ASSERT_NE(w.form, nullptr) << formClass;
        auto* extended = w.form->findChild<QRadioButton*>(QStringLiteral("RzRadioButton4"));
        ASSERT_NE(extended, nullptr) << formClass;
        EXPECT_EQ(extended->text(), s("扩展"));
        EXPECT_FALSE(extended->isVisible()) << formClass;
        EXPECT_TRUE(w.form->findChild<QRadioButton*>(QStringLiteral("RzRadioButton3"))->isVisible());
        w.pickCustomer("WS01");
        chooseItem(w.form, u"cxComboBox3", s("全部"));
        // Only this form is asked for cxComboBox4, where its stop state is chosen.
        if (QByteArray(formClass) == "TWholeSaleStat")
            chooseItem(w.form, u"cxComboBox4", s("全部"));
        kv::clickButton(w.form, u"RzDateTimeEdit1Clear");
        w.run();
        EXPECT_TRUE(w.sent(kHead).endsWith(QStringLiteral("Null'"))) << formClass; // the fourth switch changes nothing
        EXPECT_TRUE(w.view(4)->isVisible());
        // The click goes to view 9 although the run shows view 4. The event is sent straight to
        // the header widget, so no mouse has to reach it on the screen.
        EXPECT_NE(rightClick(w.form, w.view(9), "SL", false), nullptr) << formClass;
        w.form->findChild<QMenu*>(QStringLiteral("HeaderMenu"))->hide();
        w.form->close();
    }

    StatWindow w(*session, "TWholeSaleOrderStat");
    w.pickCustomer("WS01");
    chooseItem(w.form, u"cxComboBox3", s("全部"));
    kv::clickButton(w.form, u"RzDateTimeEdit1Clear");
    // The detail with both colour and size fills StockListAll and is shown in view 1.
    w.shape(0, true, true);
    w.run();
    kv::DataSet* rows = w.rows("StockListAll");
    kv::DataGrid* view = w.view(1);
    // With a single row the first and last quantities would be the same record and both orders
    // would pass.
    ASSERT_GE(rows->recordCount(), 2);
    // Moves the set's cursor and leaves it on the last record, so the loop that adds up the
    // quantities starts with first() again.
    const auto firstAndLast = [rows] {
        rows->first();
        const double first = rows->fieldByName(u"SL").asFloat();
        rows->last();
        return std::pair{first, rows->fieldByName(u"SL").asFloat()};
    };
    for (const auto& [caption, sort] :
         {std::pair{"降序排序", "SL DESC"}, std::pair{"升序排序", "SL"}, std::pair{"清除排序", ""}}) {
        QMenu* menu = rightClick(w.form, view, "SL", false);
        ASSERT_NE(menu, nullptr) << caption;
        choose(menu, s(caption));
        EXPECT_EQ(rows->sort(), QLatin1String(sort)) << caption;
        // An empty sort text is the cleared order, which promises no sequence to compare.
        // Otherwise quantities 3 and 1 at the two ends fit "SL DESC" and fail "SL", while equal
        // ones fit both.
        if (*sort) {
            const auto [first, last] = firstAndLast();
            EXPECT_TRUE(QByteArray(sort).endsWith("DESC") ? first >= last : first <= last) << caption;
        }
    }
    // the grid's grouping stays on the title's menu
    for (const auto& [caption, group] : {std::pair{"按此列分组", "ProductID"}, std::pair{"取消分组", ""}}) {
        QMenu* menu = rightClick(w.form, view, "ProductID", false);
        ASSERT_NE(menu, nullptr) << caption;
        choose(menu, s(caption));
        EXPECT_EQ(view->groupField(), QLatin1String(group)) << caption;
    }

    double sum = 0;
    // Starting from 0 gives the true maximum only while at least one quantity is not negative.
    // Returns count negative, so a list of returns alone would need another start.
    double most = 0;
    for (rows->first(); !rows->eof(); rows->next()) {
        sum += rows->fieldByName(u"SL").asFloat();
        most = std::max(most, rows->fieldByName(u"SL").asFloat());
    }
    const int sl = view->columnOfField(QStringLiteral("SL"));
    // The total is the sum before any choice is made. Texts are compared, so the footer has to
    // write numbers as QString::number does, 12 as "12" and 2.5 as "2.5".
    EXPECT_EQ(view->footerText(sl), QString::number(sum));
    // "求和" stands last on purpose of the check after the loop: it has to bring the sum back after
    // "无" emptied the footer, and it leaves the column in the state that check expects.
    for (const auto& [caption, text] :
         {std::pair{"计数", QString::number(rows->recordCount())}, std::pair{"最大值", QString::number(most)},
          std::pair{"无", QString()}, std::pair{"求和", QString::number(sum)}}) {
        QMenu* menu = rightClick(w.form, view, "SL", true);
        ASSERT_NE(menu, nullptr) << caption;
        choose(menu, s(caption));
        EXPECT_EQ(view->footerText(sl), text) << caption;
    }
    // the check follows the column's total
    QMenu* menu = rightClick(w.form, view, "SL", true);
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions())
        EXPECT_EQ(action->isChecked(), action->text() == s("求和")) << action->text().toStdString();
    menu->hide();
}

// The demo's wholesaler TW01 over two months: each form shows its documents and their returns, a
// return counting negative, the stopped ones only with "全部", and those of a state.
TEST(WholeSaleStat, EachFormShowsTheDemoDocuments)
{
    auto session = startSession();
    // Each case gives the form, the documents it lists, the stopped one, a state with the
    // documents in it, and a return with its quantity. In the first case "已验收" narrows five
    // documents to PHTW0100001 and PKTW0100001, and the return PKTW0100001 has to count -2.
    const docstat::DemoDocuments cases[] = {
        {"TWholeSaleStat",
         QStringList{QStringLiteral("PHTW0100001"), QStringLiteral("PHTW0100002"), QStringLiteral("PHTW0100004"),
                     QStringLiteral("PKTW0100001"), QStringLiteral("PKTW0100002")},
         QStringList{QStringLiteral("PHTW0100003")}, "已验收",
         QStringList{QStringLiteral("PHTW0100001"), QStringLiteral("PKTW0100001")}, "PKTW0100001", -2},
        {"TWholeSaleOrderStat",
         QStringList{QStringLiteral("PFTW0100001"), QStringLiteral("PFTW0100002"), QStringLiteral("PFTW0100004"),
                     QStringLiteral("PGTW0100001"), QStringLiteral("PGTW0100002")},
         QStringList{QStringLiteral("PFTW0100003")}, "已审核",
         QStringList{QStringLiteral("PFTW0100001"), QStringLiteral("PFTW0100002"), QStringLiteral("PGTW0100001")},
         "PGTW0100001", -2},
        {"TWholeSaleNoticeStat",
         QStringList{QStringLiteral("PNTW0100001"), QStringLiteral("PNTW0100002"), QStringLiteral("PNTW0100003"),
                     QStringLiteral("PUTW0100001")},
         QStringList{QStringLiteral("PNTW0100004")}, "已审核",
         QStringList{QStringLiteral("PNTW0100001"), QStringLiteral("PNTW0100002"), QStringLiteral("PUTW0100001")},
         "PUTW0100001", -2},
    };
    for (const auto& c : cases)
        docstat::expectDemoDocuments(*session, c, [](StatWindow& w) { w.pickCustomer("TW01"); });
}

// "批发商名称" of every detail row, documents and returns of each form, is the wholesaler's own name
// from the customer table (the header's DM1 names a customer, not a warehouse).
TEST(WholeSaleStat, TheWholesalerNameOfEveryRow)
{
    auto session = startSession();
    // The expected name is read from the server directly, so it does not depend on the form under
    // test.
    const QString name = docstat::serverSql(*session, QStringLiteral("select CustomerName from CustomerList where "
                                                                     "CustomerID = 'TW01'"));
    // A blank name would let rows without any name pass the comparison below.
    ASSERT_FALSE(name.trimmed().isEmpty());
    for (const char* form : {"TWholeSaleStat", "TWholeSaleOrderStat", "TWholeSaleNoticeStat"}) {
        SCOPED_TRACE(form);
        StatWindow w(*session, form);
        ASSERT_NE(w.form, nullptr);
        w.pickCustomer("TW01");
        // The range moves with today's date. Two months have at most 62 days, so 70 days back
        // cover them with some to spare.
        w.setDates(QDate::currentDate().addDays(-70), QDate::currentDate());
        w.run();
        kv::DataSet* set = w.rows("StockListNull");
        ASSERT_GT(set->recordCount(), 0);
        QStringList returns;
        for (set->first(); !set->eof(); set->next()) {
            EXPECT_EQ(set->fieldByName(u"DM1MC").asString().trimmed(), name.trimmed())
                << set->fieldByName(u"DJBH").asString().toStdString();
            // A negative quantity marks a return. Collecting their numbers proves after the loop
            // that returns were among the rows whose name was compared.
            if (set->fieldByName(u"SL").asFloat() < 0)
                returns << set->fieldByName(u"DJBH").asString();
        }
        EXPECT_FALSE(returns.isEmpty()) << "the returns' view is covered too";
        w.form->close();
    }
}
