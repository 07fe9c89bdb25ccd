// The two rights windows against the demo company: rows written by ticking, what a new login of
// the group's operator then gets, and the copy, paste and rights-list operations.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/kvMain.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

namespace {

kv::DataSet* dataSet(kv::Form* form, const char* name)
{
    auto* set = form->findChild<kv::DataSet*>(QLatin1String(name));
    EXPECT_NE(set, nullptr) << name;
    return set;
}

QStringList rows(kvtest::ClientSession& session, const QString& sql)
{
    auto connection = session.server().connect();
    const kv::RecordSet rs = kvtest::query(*connection, sql);
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < rs.columnCount(); ++c)
            cells << rs.valueAt(r, c).toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// Ticks (or unticks) the cell of a function's row in a matrix grid as the operator does: the
// cell made current, then Space.
void toggle(kv::DataGrid* grid, const QString& key, const QString& field, const char* keyField = "FunctionsID")
{
    kv::DataSet* set = grid->dataSet();
    ASSERT_TRUE(set->locate(QLatin1String(keyField), key));
    const int column = grid->columnOfField(field);
    ASSERT_GE(column, 0) << field.toStdString();
    grid->setCurrentIndex(grid->model()->index(set->recNo(), grid->viewColumnOf(column)));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Space);
}

QStringList menuTexts(const QList<QAction*>& actions)
{
    QStringList out;
    for (QAction* a : actions) {
        out << a->text();
        if (a->menu())
            out << menuTexts(a->menu()->actions());
    }
    return out;
}

QToolButton* button(kv::Form* form, const char* name)
{
    return kv::widgetByName<kv::ToolBar>(form, u"ToolBar1")->buttonByName(QLatin1String(name));
}

class RightsTest : public ::testing::Test {
protected:
    kvtest::ClientSession session;
    void SetUp() override { session.loadModule(QStringLiteral("BasicsModule")); }

    // The user-group window on the shop group "01" of the head-office edition, in edit.
    kv::Form* editShopGroup()
    {
        kv::Form* form = session.openForm(QStringLiteral("TUserGroupSet"));
        kv::DataSet* groups = dataSet(form, "CDS_Main");
        EXPECT_TRUE(groups->locate(QStringLiteral("GroupID"), QStringLiteral("01")));
        kv::clickButton(form, u"btnEdit");
        return form;
    }
};

TEST_F(RightsTest, TickingAnItemGrantsItsFunctionAndUntickingTheFunctionWithdrawsAll)
{
    kv::Form* form = editShopGroup();
    auto* buttons = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh3");
    kv::DataSet* matrix = dataSet(form, "dx_Data");
    // The shop group may not yet open the group window; "新增" (position 002) ticks it too.
    ASSERT_TRUE(matrix->locate(QStringLiteral("FunctionsID"), QStringLiteral("001-003")));
    EXPECT_EQ(matrix->fieldByName("Show").asString(), QStringLiteral("0"));
    toggle(buttons, QStringLiteral("001-003"), QStringLiteral("002"));
    EXPECT_EQ(matrix->fieldByName("Show").asString(), QStringLiteral("1"));
    EXPECT_EQ(matrix->fieldByName("002").asString(), QStringLiteral("1"));
    kv::clickButton(form, u"btnSave");
    const QString functionRows =
        QStringLiteral("select GroupID, FunctionsID, Rights, MKLB from ModuleRights where FunctionsID='001-003'");
    const QString itemRows = QStringLiteral(
        "select GroupID, FunctionsItemsID, Rights, MKLB from ModuleRightsMx where FunctionsItemsID like '001-003-%'");
    EXPECT_EQ(rows(session, functionRows), QStringList{QStringLiteral("01|001-003|1|1")});
    EXPECT_EQ(rows(session, itemRows), QStringList{QStringLiteral("01|001-003-002|1|1")});

    // A cell of a position the function has no item at stays "*".
    ASSERT_TRUE(matrix->locate(QStringLiteral("FunctionsID"), QStringLiteral("001-003")));
    EXPECT_EQ(matrix->fieldByName("009").asString(), QStringLiteral("*"));

    kv::clickButton(form, u"btnEdit");
    toggle(buttons, QStringLiteral("001-003"), QStringLiteral("005"));
    toggle(buttons, QStringLiteral("001-003"), QStringLiteral("Show"));
    EXPECT_EQ(matrix->fieldByName("002").asString(), QStringLiteral("0"));
    EXPECT_EQ(matrix->fieldByName("005").asString(), QStringLiteral("0"));
    kv::clickButton(form, u"btnSave");
    EXPECT_TRUE(rows(session, functionRows).isEmpty());
    EXPECT_TRUE(rows(session, itemRows).isEmpty());
    // The group's other rights stay.
    EXPECT_EQ(rows(session, QStringLiteral("select count(*) from ModuleRightsMx where GroupID='01'")),
              QStringList{QStringLiteral("3")});
}

TEST_F(RightsTest, ANewLoginOfTheGroupsOperatorShowsTheChangedMenuAndButtons)
{
    kv::Form* form = editShopGroup();
    auto* buttons = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh3");
    toggle(buttons, QStringLiteral("001-003"), QStringLiteral("002"));
    kv::clickButton(form, u"btnSave");

    // The shop operator's menu-item group "02": the product archive may now be edited.
    kv::Form* groups = session.openForm(QStringLiteral("TUserUopedomSet"));
    kv::DataSet* list = dataSet(groups, "cds_main");
    ASSERT_TRUE(list->locate(QStringLiteral("GroupID"), QStringLiteral("02")));
    kv::clickButton(groups, u"btnEdit");
    kv::DataSet* limits = dataSet(groups, "cds_Popedom");
    groups->findChild<QTabWidget*>(QStringLiteral("RzPageControl1"))->setCurrentIndex(1);
    ASSERT_NE(limits, nullptr);
    toggle(kv::widgetByName<kv::DataGrid>(groups, u"DBGridEh3"), QStringLiteral("00201"), QStringLiteral("Edit"),
           "CDID");
    kv::clickButton(groups, u"btnSave");
    EXPECT_EQ(rows(session, QStringLiteral("select Edit from LimitList where GroupID='02' and CDID='00201'")),
              QStringList{QStringLiteral("1")});

    session.logInAgain(QStringLiteral("U001"), QStringLiteral("1234"));
    EXPECT_TRUE(menuTexts(session.mainForm().MainMenu1->actions()).contains(QStringLiteral("用户权限组设置")));
    kv::Form* shown = session.openForm(QStringLiteral("TUserGroupSet"));
    EXPECT_TRUE(button(shown, "btnNew")->isVisibleTo(shown));
    EXPECT_FALSE(button(shown, "btnSave")->isVisibleTo(shown));
    EXPECT_FALSE(button(shown, "btnDelete")->isVisibleTo(shown));
    kv::DataSet& own = kv::mainWindow()->listLimit();
    ASSERT_TRUE(own.locate(QStringLiteral("CDID"), QStringLiteral("00201")));
    EXPECT_EQ(own.fieldByName("Edit").asString(), QStringLiteral("1"));
}

} // namespace
