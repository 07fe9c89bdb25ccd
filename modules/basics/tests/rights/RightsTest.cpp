// The two rights windows against the demo company: rows written by ticking, what a new login of
// the group's operator then gets, and the copy, paste and rights-list operations.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/excel/SheetReader.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/kvMain.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DBTreeView.h"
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

// Types into an edit as the operator does (the edit's length limit holds).
void type(kv::Form* form, const char16_t* name, const QString& text)
{
    auto* edit = kv::widgetByName<QLineEdit>(form, name);
    edit->setFocus();
    edit->setText(text);
    emit edit->textEdited(edit->text());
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

TEST_F(RightsTest, TheTreeNodeFiltersTheMatrixAndSelectAllPassesCellsWithoutItems)
{
    kv::Form* form = editShopGroup();
    kv::DataSet* matrix = dataSet(form, "dx_Data");
    auto* tree = kv::widgetByName<kv::DBTreeView>(form, u"dxDBTreeView1");
    // Every function of the edition, then those under the chosen node.
    const auto countOf = [this](const QString& sql) { return rows(session, sql).value(0).toInt(); };
    EXPECT_EQ(matrix->recordCount(), countOf(QStringLiteral("select count(*) from ModuleFunctions where MKLB='1'")));
    // The cash register has no items: its cells take no tick.
    auto* buttons = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh3");
    toggle(buttons, QStringLiteral("300-001"), QStringLiteral("001"));
    EXPECT_EQ(matrix->fieldByName("001").asString(), QStringLiteral("*"));

    tree->setCurrentItem(tree->nodeOfKey(QStringLiteral("200-201")));
    const QString productFunctions =
        QStringLiteral("select FunctionsID from ModuleFunctions where MKLB='1' and ModuleID='201'");
    EXPECT_EQ(matrix->recordCount(), rows(session, productFunctions).size());
    tree->setCurrentItem(tree->nodeOfKey(QStringLiteral("200")));
    EXPECT_EQ(matrix->recordCount(), 0); // nothing hangs directly under it
    tree->setCurrentItem(tree->nodeOfKey(QStringLiteral("200-201")));
    kv::clickButton(form, u"RzBitBtn6"); // 全部全选
    ASSERT_TRUE(matrix->locate(QStringLiteral("FunctionsID"), QStringLiteral("101-006")));
    EXPECT_EQ(matrix->fieldByName("009").asString(), QStringLiteral("*"));
    kv::clickButton(form, u"btnSave");
    EXPECT_EQ(rows(session, QStringLiteral("select FunctionsID from ModuleRights where GroupID='01' order by 1")),
              rows(session, productFunctions + QStringLiteral(" union select '300-001' order by 1")));
    // Every button item of the node's functions; the data items (cost and purchase prices) stay off.
    EXPECT_EQ(rows(session, QStringLiteral("select count(*) from ModuleRightsMx m join ModuleFunctionsItems i on "
                                           "i.FunctionsItemID = m.FunctionsItemsID and i.MKLB = m.MKLB "
                                           "where m.GroupID='01' and i.FunctionsID in (")
                                + productFunctions + QStringLiteral(")")),
              rows(session, QStringLiteral("select count(*) from ModuleFunctionsItems i join "
                                           "ModuleFunctionsItemsPosition p on p.ItemPositionCode = i.ItemPositionCode "
                                           "where i.MKLB='1' and p.Attribute='0' and i.FunctionsID in (")
                                + productFunctions + QStringLiteral(")")));
}

TEST_F(RightsTest, ANewUserGroupIsCheckedBeforeItIsSent)
{
    const QStringList before = rows(session, QStringLiteral("select GroupID from UserGroup order by GroupID"));
    kv::Form* form = session.openForm(QStringLiteral("TUserGroupSet"));
    kv::DataSet* groups = dataSet(form, "CDS_Main");
    struct Case {
        const char* code;
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"000", "管理员", "超级管理员组无需维护！"},
        {"01", "新组", "用户组代码重复,不可用，请重新输入"},
        {"05", "门店营业员", "用户组名称重复,不可用，请重新输入"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        kv::clickButton(form, u"btnNew");
        type(form, u"RZ1", QString::fromUtf8(c.code));
        type(form, u"RZ2", QString::fromUtf8(c.name));
        session.dialogs().answer(kv::mrOk, QString::fromUtf8(c.message));
        kv::clickButton(form, u"btnSave");
        if (groups->state() == kv::DataSetState::Insert) {
            session.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
            kv::clickButton(form, u"BtnCancel");
        }
        EXPECT_EQ(groups->state(), kv::DataSetState::Browse);
    }
    EXPECT_EQ(rows(session, QStringLiteral("select GroupID from UserGroup order by GroupID")), before);
}

TEST_F(RightsTest, UserGroupRightsPasteIntoANewGroupOnceAndOnlyInTheirEdition)
{
    kv::Form* form = session.openForm(QStringLiteral("TUserGroupSet"));
    ASSERT_TRUE(dataSet(form, "CDS_Main")->locate(QStringLiteral("GroupID"), QStringLiteral("01")));
    session.dialogs().answer(kv::mrOk, QStringLiteral("权限复制成功！"));
    kv::clickButton(form, u"btnCopyRt");

    kv::clickButton(form, u"btnNew");
    type(form, u"RZ1", QStringLiteral("02"));
    type(form, u"RZ2", QStringLiteral("店长"));
    session.dialogs().answer(kv::mrOk, QStringLiteral("权限黏贴成功！"));
    kv::clickButton(form, u"btnPasteRt");
    session.dialogs().answer(kv::mrOk, QStringLiteral("权限黏贴成功！"));
    kv::clickButton(form, u"btnPasteRt"); // adds nothing more
    kv::clickButton(form, u"btnSave");
    EXPECT_EQ(rows(session, QStringLiteral("select FunctionsID from ModuleRights where GroupID='02' order by 1")),
              (QStringList{QStringLiteral("102-001"), QStringLiteral("300-001")}));
    EXPECT_EQ(rows(session, QStringLiteral("select count(*) from ModuleRightsMx where GroupID='02' and MKLB='1'")),
              QStringList{QStringLiteral("3")});

    // The shop edition takes no head-office rights.
    form->findChild<QTabBar*>(QStringLiteral("RzPageControl2"))->setCurrentIndex(2);
    kv::clickButton(form, u"btnNew");
    type(form, u"RZ1", QStringLiteral("31"));
    type(form, u"RZ2", QStringLiteral("收银"));
    session.dialogs().answer(kv::mrOk, QStringLiteral("此权限所属总部ERP模块权限设置，不能再商店模块下使用"));
    kv::clickButton(form, u"btnPasteRt");
    EXPECT_EQ(dataSet(form, "ModuleRights")->recordCount(), 0);
}

TEST_F(RightsTest, UserGroupCopyAndPasteReportTheirFailures)
{
    kv::Form* form = editShopGroup();
    // A copy file that cannot be written or read.
    const QString copy = kv::programFile(u"CacheData\\Right.Dat");
    QFile::remove(copy);
    ASSERT_TRUE(QDir().mkpath(copy));
    session.dialogs().answer(kv::mrOk, QStringLiteral("权限复制失败,请重试！"));
    kv::clickButton(form, u"btnCopyRt");
    ASSERT_TRUE(QDir(copy).removeRecursively());

    QFile garbage(copy);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a record set");
    garbage.close();
    session.dialogs().answer(kv::mrOk, QStringLiteral("权限粘贴失败,请重试！"));
    kv::clickButton(form, u"btnPasteRt");
    EXPECT_EQ(session.dialogs().texts(),
              (QStringList{QStringLiteral("权限复制失败,请重试！"), QStringLiteral("权限粘贴失败,请重试！")}));
}

TEST_F(RightsTest, DeletingAUserGroupRemovesItsRightsOfEveryEdition)
{
    auto connection = session.server().connect();
    kvtest::query(*connection, QStringLiteral("insert into ModuleRights (GroupID, FunctionsID, Rights, MKLB) values "
                                              "('01', '900-001', '1', '3')"));
    ASSERT_EQ(rows(session, QStringLiteral("select count(*) from ModuleRights where GroupID='01'")),
              QStringList{QStringLiteral("3")});
    kv::Form* form = session.openForm(QStringLiteral("TUserGroupSet"));
    ASSERT_TRUE(dataSet(form, "CDS_Main")->locate(QStringLiteral("GroupID"), QStringLiteral("01")));
    session.dialogs().answer(kv::mrYes, QStringLiteral("当前组权限信息将被删除"));
    kv::clickButton(form, u"btnDelete");
    for (const char* table : {"ModuleRights", "ModuleRightsMx", "UserGroup"})
        EXPECT_EQ(rows(session, QStringLiteral("select count(*) from %1 where GroupID='01'").arg(QLatin1String(table))),
                  QStringList{QStringLiteral("0")})
            << table;
    EXPECT_FALSE(dataSet(form, "CDS_Main")->locate(QStringLiteral("GroupID"), QStringLiteral("01")));
}

// A new menu-item group: its code holds 6 characters, and creating its rights list twice adds
// each menu item once.
TEST_F(RightsTest, ANewRightsGroupGetsEachMenuItemOnce)
{
    kv::Form* form = session.openForm(QStringLiteral("TUserUopedomSet"));
    kv::DataSet* limits = dataSet(form, "cds_Popedom");
    kv::clickButton(form, u"btnNew");
    type(form, u"RZ1", QStringLiteral("G0123456"));
    type(form, u"RZ2", QStringLiteral("仓库组"));
    EXPECT_EQ(kv::editText(form, u"RZ1"), QStringLiteral("G01234"));
    kv::clickButton(form, u"RzBitBtn2");
    kv::clickButton(form, u"RzBitBtn2");
    // Page "系统管理" shows the module 001 rows.
    EXPECT_EQ(limits->recordCount(), 3);
    kv::clickButton(form, u"btnSave");
    const QStringList items = rows(session, QStringLiteral("select CDID from BasisList order by CDID"));
    EXPECT_EQ(rows(session, QStringLiteral("select CDID from LimitList where GroupID='G01234' order by CDID")), items);
    EXPECT_EQ(rows(session, QStringLiteral("select count(*) from LimitList where GroupID='G01234' and (Saved<>'0' "
                                           "or Show<>'0' or ZK<>'0' or PD<>'0')")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(rows(session, QStringLiteral("select GroupName from UserPopedom where GroupID='G01234'")),
              QStringList{QStringLiteral("仓库组")});
}

// A new rights group may take neither another group's code nor its name; an edited group keeping its
// own code and name passes, one taking another's name does not.
TEST_F(RightsTest, ARightsGroupsCodeAndNameAreItsOwn)
{
    const QStringList groups =
        rows(session, QStringLiteral("select GroupID, GroupName from UserPopedom order by GroupID"));
    ASSERT_GE(groups.size(), 2);
    const QString firstCode = groups[0].section(u'|', 0, 0);
    const QString secondCode = groups[1].section(u'|', 0, 0);
    const QString secondName = groups[1].section(u'|', 1);
    kv::Form* form = session.openForm(QStringLiteral("TUserUopedomSet"));
    kv::DataSet* list = dataSet(form, "cds_main");
    const auto cancel = [&] {
        session.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
        kv::clickButton(form, u"BtnCancel");
    };
    struct Case {
        QString code;
        QString name;
        const char* message;
    };
    const Case cases[] = {
        {secondCode, QStringLiteral("新权限组"), "属性代号重复,请重新输入！"},
        {QStringLiteral("N9"), secondName, "属性名称重复,请重新输入！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        kv::clickButton(form, u"btnNew");
        type(form, u"RZ1", c.code);
        type(form, u"RZ2", c.name);
        session.dialogs().answer(kv::mrOk, QString::fromUtf8(c.message));
        kv::clickButton(form, u"btnSave");
        EXPECT_EQ(session.dialogs().lastText(), QString::fromUtf8(c.message));
        EXPECT_EQ(list->state(), kv::DataSetState::Insert) << "the row stays to be mended";
        cancel();
    }
    ASSERT_TRUE(list->locate(QStringLiteral("GroupID"), firstCode));
    kv::clickButton(form, u"btnEdit");
    type(form, u"RZ2", secondName);
    session.dialogs().answer(kv::mrOk, QStringLiteral("属性名称重复,请重新输入！"));
    kv::clickButton(form, u"btnSave");
    EXPECT_EQ(list->state(), kv::DataSetState::Edit);
    type(form, u"RZ2", groups[0].section(u'|', 1));
    const qsizetype shown = session.dialogs().shown().size();
    kv::clickButton(form, u"btnSave");
    EXPECT_EQ(session.dialogs().shown().size(), shown) << "its own name passes";
    EXPECT_EQ(list->state(), kv::DataSetState::Browse);
    EXPECT_EQ(rows(session, QStringLiteral("select GroupID, GroupName from UserPopedom order by GroupID")), groups);
}

TEST_F(RightsTest, RightsGroupColumnOperationsAndPasteTouchTheirRowsOnly)
{
    kv::Form* form = session.openForm(QStringLiteral("TUserUopedomSet"));
    kv::DataSet* list = dataSet(form, "cds_main");
    kv::DataSet* limits = dataSet(form, "cds_Popedom");
    auto* pages = form->findChild<QTabWidget*>(QStringLiteral("RzPageControl1"));
    // The administrators' group: "列反选" on "保存" of page "系统管理" clears it in module 001 only.
    ASSERT_TRUE(list->locate(QStringLiteral("GroupID"), QStringLiteral("01")));
    // Derived from the demo rows, which other windows' menu items extend.
    const QStringList cleared =
        rows(session, QStringLiteral("select ModelID, case when ModelID='001' then '0' else "
                                     "Saved end from LimitList where GroupID='01' order by CDID"));
    kv::clickButton(form, u"btnEdit");
    auto* system = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh2");
    system->setCurrentIndex(system->model()->index(0, system->viewColumnOf(system->columnOfField(u"Saved"_qs))));
    form->findChild<QAction*>(QStringLiteral("N1"))->trigger();
    kv::clickButton(form, u"btnSave");
    EXPECT_EQ(rows(session, QStringLiteral("select ModelID, Saved from LimitList where GroupID='01' order by CDID")),
              cleared);
    EXPECT_EQ(rows(session, QStringLiteral("select count(*) from LimitList where GroupID='01' and ModelID='001' and "
                                           "Saved='0'")),
              QStringList{QStringLiteral("3")});
    const QStringList administrators =
        rows(session, QStringLiteral("select CDID, Saved, New from LimitList where GroupID='01' order by CDID"));

    // Its rows copied into the shop group: the shop's one row is updated, the others appended.
    session.dialogs().answer(kv::mrOk, QStringLiteral("明细复制成功！"));
    kv::clickButton(form, u"RzBitBtn4");
    ASSERT_TRUE(list->locate(QStringLiteral("GroupID"), QStringLiteral("02")));
    kv::clickButton(form, u"btnEdit");
    pages->setCurrentIndex(1);
    session.dialogs().answer(kv::mrOk, QStringLiteral("数据处理完成！"));
    kv::clickButton(form, u"RzBitBtn3");
    EXPECT_EQ(limits->filter(), QStringLiteral("ModelID=002"));
    kv::clickButton(form, u"btnSave");
    EXPECT_EQ(rows(session, QStringLiteral("select CDID, Saved, New from LimitList where GroupID='02' order by CDID")),
              administrators);
}

TEST(RightsGroupButtons, AnOperatorWithoutTheItemsSeesOnlyRefreshAndClose)
{
    kvtest::ClientSessionOptions options;
    options.operatorCode = QStringLiteral("U001");
    options.password = QStringLiteral("1234");
    kvtest::ClientSession session(options);
    session.loadModule(QStringLiteral("BasicsModule"));
    kv::Form* form = session.openForm(QStringLiteral("TUserUopedomSet"));
    QStringList shown;
    for (QToolButton* b : kv::widgetByName<kv::ToolBar>(form, u"ToolBar1")->buttons())
        if (b->isVisibleTo(form))
            shown << b->text();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("刷新"), QStringLiteral("关闭")}));
}

TEST_F(RightsTest, TheGroupListExportsToItsSheet)
{
    kv::Form* groups = session.openForm(QStringLiteral("TUserUopedomSet"));
    kv::clickButton(groups, u"ToolButton1");
    const QString path = kv::programFile(QStringLiteral("组权限.xls"));
    const kv::RecordSet sheet = kv::readSheetTable(path, QStringLiteral("组权限"));
    ASSERT_GE(sheet.columnCount(), 2);
    EXPECT_EQ(sheet.column(0).name, QStringLiteral("组权限")); // the header line
    ASSERT_GE(sheet.rowCount(), 1);
    EXPECT_EQ(sheet.textAt(0, 0), QStringLiteral("组代码"));
    EXPECT_EQ(sheet.textAt(0, 1), QStringLiteral("组名称"));
    QStringList codes;
    for (int row = 1; row < sheet.rowCount(); ++row)
        codes << sheet.textAt(row, 0);
    EXPECT_EQ(codes, rows(session, QStringLiteral("select GroupID from UserPopedom order by GroupID")));
    QFile::remove(path);
}

} // namespace
