// The main window's function tree and menu from the operator's rights, and the forms they open.
#include <memory>

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "kv/data/RecordSetStream.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/md5.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/MdiHost.h"
#include "kv/rtlcore/Encoding.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/LoginUnit.h"
#include "kv/shell/MonthEndPass.h"
#include "kv/shell/kvMain.h"
#include "kv/shelltest/CacheFixture.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/Columns.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DockPanel.h"

namespace {

using kvtest::text;

// A group's place comes from Mop, the dash-joined path of ids down to it: "200-201-202" is the
// group 202 inside 201 inside 200. Values are given in column order.
kv::RecordSet groupRows(std::initializer_list<QStringList> rows)
{
    return kvtest::rows({text("ModuleID"), text("name"), text("Mop")}, rows);
}

// The leading Mop ties a function to the group whose Mop is the same text, so "200-201" lands in
// 商品资料 and a path that no group has leaves the function without a node.
kv::RecordSet functionRows(std::initializer_list<QStringList> rows)
{
    return kvtest::rows({text("Mop"), text("FunctionsID"), text("FunctionsName"), text("DllName"), text("FormName"),
                         text("FormClassName")},
                        rows);
}

// "caption[image](children)" of every node, in tree order.
QString treeText(const QTreeWidgetItem* node)
{
    // The image number carries the node's state: 0 for a closed group, 1 for an expanded one, 2
    // for a function. A closed group with one function therefore reads "系统管理[0](用户备注[2])".
    QString s = node->text(0) + QStringLiteral("[%1]").arg(Tmain::nodeImage(node));
    if (node->childCount() > 0) {
        QStringList children;
        for (int i = 0; i < node->childCount(); ++i)
            children << treeText(node->child(i));
        s += u'(' + children.join(u',') + u')';
    }
    return s;
}

// Joins the top-level nodes with commas, as the recursive overload does for children, so one
// string comparison covers captions, images, nesting and order.
QString treeText(QTreeWidget* tree)
{
    QStringList top;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        top << treeText(tree->topLevelItem(i));
    return top.join(u',');
}

// "caption(sub-items)" of the menu's items; separators are "-".
QString menuText(const QList<QAction*>& actions)
{
    QStringList items;
    // The separator test comes before the text, because a separator's own caption is empty and
    // would otherwise vanish from the comparison. An item with a submenu recurses even when that
    // submenu is empty, which gives "caption()".
    for (QAction* a : actions) {
        QString s = a->isSeparator() ? QStringLiteral("-") : a->text();
        if (a->menu())
            s += u'(' + menuText(a->menu()->actions()) + u')';
        items << s;
    }
    return items.join(u',');
}

// Gives null for a form whose parent is no MDI subwindow. Callers use the result unchecked, so
// pass only forms already shown as MDI children.
QMdiSubWindow* subWindowOf(const kv::Form* form) { return qobject_cast<QMdiSubWindow*>(form->parentWidget()); }

// A plain kv::Form is minimised when closed. This one asks to be freed instead, which lets the
// close-all test tell the two outcomes apart.
class FreedOnClose : public kv::Form {
protected:
    void doClose(kv::CloseAction& action) override { action = kv::CloseAction::Free; }
};

// An MDI child of the main window standing in for a module form that is open already.
kv::Form* openChild(const QString& name, bool freedOnClose = false)
{
    // Call it after start(), since the form needs the main window to live in. The object name is
    // what the opening code compares with a function's form name, so it decides which menu item
    // finds this form.
    kv::Form* form = freedOnClose ? new FreedOnClose : new kv::Form;
    form->setObjectName(name);
    form->setCaption(name);
    form->setFormStyle(kv::FormStyle::MdiChild);
    form->resize(120, 80);
    form->show();
    return form;
}

// An operator's cache with groups and functions of its own; the test module library in the program
// folder (linked, so it is the library the process loaded already).
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SetUp can run twice on one folder, as in WithoutGroupsOrFunctionsOnlyTheFixedEntries.
        // QFile::link fails when the name exists, so a link left by the first run is accepted as
        // it stands.
        const QString module = folder.filePath(QStringLiteral("TestModule.so"));
        ASSERT_TRUE(QFileInfo(module).isSymLink()
                    || QFile::link(kvtest::TestServer::binFolder() + QStringLiteral("/TestModule.so"), module));
        // These sets stay in memory until start() writes them, so a test may replace or erase
        // entries first. 900 and 901 have no functions, not even through a subgroup, and must not
        // be shown; 202 gives a third level.
        cache.files["ModuleGroup.dat"] = groupRows({
            {"100", "系统管理", "100"},
            {"200", "基础资料", "200"},
            {"201", "商品资料", "200-201"},
            {"202", "颜色", "200-201-202"},
            {"900", "空组", "900"},
            {"901", "空组下级", "900-901"},
            {"300", "终端销售", "300"},
        });
        // The rows differ on purpose: 002 spells the library in other letter case and has a
        // property caption to be relabelled, 003 names a library that does not exist, and 004 has
        // a Mop without a group. 001 and 002 share one form name.
        cache.files["VW_LimitList.dat"] = functionRows({
            {"100", "001", "用户备注", "TestModule.dll", "TestModuleNotes", "TTestModuleNotes"},
            {"100", "006", "月结方式", "BasicsModule.dll", "FrmEndAccountMode", "TFrmEndAccountMode"},
            {"100", "007", "账务月结", "BasicsModule.dll", "FrmAccountMonthEnd", "TFrmAccountMonthEnd"},
            {"200-201", "002", "属性一", "testmodule.DLL", "TestModuleNotes", "TTestModuleNotes"},
            {"200-201-202", "003", "颜色维护", "NoSuchModule.dll", "ColourList", "TColourList"},
            {"999", "004", "无处", "TestModule.dll", "TestModuleNotes", "TTestModuleNotes"},
            {"300", "005", "前台收银", "TillSales.dll", "POSStageToSale", "TPOSStageToSale"},
        });
    }

    void TearDown() override
    {
        // The main window goes first, while what it uses still exists. No event loop runs between
        // tests, so objects given to deleteLater are destroyed only by the explicit DeferredDelete
        // pass. The application object outlives the test, hence the reset of its terminated state.
        main.reset();
        kvtest::freeDMServer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kv::application().resetTerminated();
    }

    // The cache must be on disk before Tmain is built, as the tree and menu come from it. Changes
    // to cache.files after this call have no effect on the window. The reference is valid until
    // TearDown.
    Tmain& start()
    {
        cache.write(folder);
        main = std::make_unique<Tmain>();
        main->resize(1000, 700);
        main->show();
        kv::application().processMessages();
        return *main;
    }

    // "which" counts from 0 among items of equal caption. It is decremented only on a caption
    // match: with which = 1 the first match compares 1 with 0 and goes on, the second compares 0
    // with 0 and is returned. Without a match the test is marked failed and null returned.
    QAction* item(const QString& caption, int which = 0) const
    {
        for (QAction* a : main->menuItems()) {
            if (a->text() == caption && which-- == 0)
                return a;
        }
        ADD_FAILURE() << "no menu item " << caption.toStdString();
        return nullptr;
    }

    // For fixed entries, which have object names that do not depend on the caption shown. Like
    // item(), it records a failure and returns null when nothing matches.
    QAction* itemNamed(const QString& name) const
    {
        for (QAction* a : main->menuItems()) {
            if (a->objectName() == name)
                return a;
        }
        ADD_FAILURE() << "no menu item named " << name.toStdString();
        return nullptr;
    }

    // Null is let through because item() and itemNamed() have already recorded the failure; the
    // test then goes on to its own checks instead of crashing.
    static void click(QAction* a)
    {
        if (a)
            a->trigger();
    }

    // The forms come in the order they were opened. Activating an older one does not move it,
    // which the list comparisons in the tests depend on.
    QList<kv::Form*> children() const { return kv::application().mdiHost()->mdiChildren(); }

    // Declared ahead of main so that it is destroyed after it: the window's program folder stays
    // on disk as long as the window does.
    kvtest::ClientFolder folder;
    kvshelltest::OperatorCache cache;
    std::unique_ptr<Tmain> main;
};

// Both constants are in menuText's notation and hold for a main window without open child windows.
const QString WindowMenu = QStringLiteral("窗口(水平平铺,垂直平铺,-,层叠,排列图标,-,关闭所有窗体)");
const QString ExitMenu = QStringLiteral("退出系统(退出)");

TEST_F(MenuTest, TreeAndMenuHoldTheShownGroupsAndTheirFunctions)
{
    // Created before start(), so that a message raised while the main window is being built is
    // recorded too and fails the check for no dialogs at the end.
    kv::DialogScript dialogs;
    Tmain& m = start();
    auto* panel = m.findChild<kv::DockPanel*>(QStringLiteral("dxDockPanel1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->caption(), "我的地盘");
    EXPECT_EQ(panel->dockSide(), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(panel->autoHide());
    EXPECT_TRUE(panel->isAncestorOf(m.RzTreeView1));
    EXPECT_TRUE(panel->isAncestorOf(m.SpeedButton41));
    EXPECT_TRUE(panel->isAncestorOf(m.SpeedButton42));
    EXPECT_EQ(m.RzTreeView1->objectName(), "RzTreeView1");
    EXPECT_EQ(m.RzTreeView1->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(m.RzTreeView1->selectionBehavior(), QAbstractItemView::SelectRows);

    // The empty group and its subgroup are absent; the third-level group stands under its parent
    // in the tree and at top level in the menu; "无处" has no node; "属性一" is relabelled.
    EXPECT_EQ(treeText(m.RzTreeView1), "系统管理[0](用户备注[2],月结方式[2],账务月结[2]),"
                                       "基础资料[0](商品资料[0](颜色[0](颜色维护[2]),品牌[2])),"
                                       "终端销售[0](前台收银[2])");
    // Two groups gain fixed entries behind their own functions: 基础信息更新 under 系统管理, 开始营业 and 结束营业
    // under 终端销售. The relabelled 品牌 stays in 商品资料, while 颜色 leaves it for the menu bar.
    EXPECT_EQ(menuText(m.MainMenu1->actions()), "系统管理(用户备注,月结方式,账务月结,基础信息更新),"
                                                "基础资料(商品资料(品牌)),颜色(颜色维护),"
                                                "终端销售(前台收银,开始营业,结束营业),修改密码,"
                                                    + WindowMenu + u',' + ExitMenu);
    // The path is 基础资料, 商品资料, 颜色. A group's node has the ModuleID as its ID, a function's node the
    // FunctionsID, and a function's menu item carries the Mop of its group.
    const QTreeWidgetItem* colour = m.RzTreeView1->topLevelItem(1)->child(0)->child(0);
    EXPECT_EQ(Tmain::nodeRecord(colour).ID, "202");
    EXPECT_EQ(Tmain::nodeRecord(colour).name, "颜色");
    EXPECT_EQ(Tmain::nodeRecord(colour).Mop, "200-201-202");
    EXPECT_EQ(Tmain::nodeRecord(colour->child(0)).ID, "003");
    EXPECT_EQ(Tmain::itemRecord(item(QStringLiteral("颜色维护"))).Mop, "200-201-202");

    // The fixed entries after the data-driven ones, in the table's order, with their names.
    QStringList fixed;
    const QList<QAction*> items = m.menuItems();
    // menuItems() follows the order of creation, not the position on screen: 基础信息更新 comes last
    // here although it is shown in the first menu. If ModCode is not found, indexOf gives -1, the
    // loop is skipped and the comparison fails.
    for (qsizetype i = items.indexOf(itemNamed(QStringLiteral("ModCode"))); i >= 0 && i < items.size(); ++i)
        fixed << (items[i]->isSeparator() ? QStringLiteral("-") : items[i]->text()) + u'/' + items[i]->objectName();
    EXPECT_EQ(fixed,
              QStringList({"修改密码/ModCode", "窗口/", "水平平铺/shuipingpingpu", "垂直平铺/chuizhipingpu", "-/",
                           "层叠/cengdie", "排列图标/pailietubiao", "-/", "关闭所有窗体/guanbisuoyouchuangti",
                           "退出系统/", "退出/tuicu", "开始营业/", "结束营业/", "基础信息更新/"}));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(MenuTest, WithoutGroupsOrFunctionsOnlyTheFixedEntries)
{
    for (const char* file : {"ModuleGroup.dat", "VW_LimitList.dat"}) {
        SCOPED_TRACE(file);
        // Each round needs a fresh start, so the fixture's SetUp and TearDown are called by hand.
        // SetUp puts both record sets back, so the second round lacks only the functions and not
        // the groups as well.
        SetUp();
        cache.files.erase(QString::fromLatin1(file));
        // The first round has written VW_LimitList.dat to this folder. Erasing the entry from
        // cache.files does not remove that file, so the second round would still find its
        // functions.
        QDir(folder.filePath(QStringLiteral("CacheData"))).removeRecursively();
        kv::DialogScript dialogs;
        Tmain& m = start();
        EXPECT_EQ(m.RzTreeView1->topLevelItemCount(), 0);
        // The refresh and business-day entries are gone too, since they are placed only in their
        // groups' menus.
        EXPECT_EQ(menuText(m.MainMenu1->actions()), "修改密码," + WindowMenu + u',' + ExitMenu);
        TearDown();
    }
}

TEST_F(MenuTest, AFunctionOpensItsFormOnceAndIsShownAgainWithItsData)
{
    kv::DialogScript dialogs;
    start();
    click(item(QStringLiteral("用户备注")));
    ASSERT_EQ(children().size(), 1);
    kv::Form* form = children().first();
    EXPECT_EQ(form->objectName(), "TestModuleNotes");
    EXPECT_EQ(QString::fromLatin1(form->metaObject()->className()), "TTestModuleNotes");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->caption(), "测试备注");
    // The wait form shown during loading must be gone once the form is open.
    EXPECT_EQ(currentWaitForm(), nullptr);
    kv::setEditText(form, u"Edit1", QStringLiteral("记下的"));

    // Minimised by its close button, it comes back restored, with what was typed.
    form->close();
    // Closing only minimises the form, so the same object, with its edit text, is there for the
    // next click.
    ASSERT_TRUE(subWindowOf(form)->isMinimized());
    click(item(QStringLiteral("用户备注")));
    EXPECT_EQ(children(), QList<kv::Form*>{form});
    EXPECT_FALSE(subWindowOf(form)->isMinimized());
    EXPECT_EQ(kv::editText(form, u"Edit1"), "记下的");

    // Another function with the same form name (and a library name in other letter case) shows it too.
    kv::Form* other = openChild(QStringLiteral("Other"));
    // Opening a second child takes the activation away from the first; otherwise the later check
    // that the first is active again would prove nothing.
    EXPECT_EQ(kv::application().mdiHost()->activeMdiChild(), other);
    // This is function 002, relabelled from 属性一. Its form name is also TestModuleNotes, so the
    // open form is activated and no second one is created.
    click(item(QStringLiteral("品牌")));
    EXPECT_EQ(children(), (QList<kv::Form*>{form, other}));
    EXPECT_EQ(kv::application().mdiHost()->activeMdiChild(), form);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(MenuTest, AFormThatCannotBeOpenedOpensNothingAndSaysNothing)
{
    // A file that exists but cannot be loaded. The link made next is a library that loads but
    // lacks the entry point, so the two fail at different steps.
    folder.writeFile(QStringLiteral("Broken.so"), "not a library");
    ASSERT_TRUE(QFile::link(kvtest::TestServer::binFolder() + QStringLiteral("/libkvrtlcore.so"),
                            folder.filePath(QStringLiteral("NoEntries.so"))));
    kv::DialogScript dialogs;
    start();
    click(item(QStringLiteral("颜色维护"))); // a library that is not there
    struct Case {
        const char* library;
        const char* className;
    };
    const Case cases[] = {
        {"NoSuchModule.dll", "TTestModuleNotes"}, {"Broken.dll", "TTestModuleNotes"},
        {"NoEntries.dll", "TTestModuleNotes"}, // no GetForm
        {"TestModule.dll", "TNoSuchForm"},        {"TestModule.dll", "ttestmodulenotes "},
    };
    // Calling OpenModuleForm directly allows combinations that no menu row has. Each failure must
    // leave no child window and no wait form behind. The last class name differs from the real one
    // in letter case and by a trailing blank, and is not found.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        OpenModuleForm(QString::fromLatin1(c.library), QStringLiteral("TestModuleNotes"),
                       QString::fromLatin1(c.className));
        EXPECT_TRUE(children().isEmpty());
        EXPECT_EQ(currentWaitForm(), nullptr);
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // The form name alone decides whether an open form is shown again.
    kv::Form* open = openChild(QStringLiteral("TestModuleNotes"));
    // Neither the library nor the class exists, yet nothing fails: the open form is found by name
    // before either is needed.
    OpenModuleForm(QStringLiteral("NoSuchModule.dll"), QStringLiteral("TestModuleNotes"), QStringLiteral("TX"));
    EXPECT_EQ(children(), QList<kv::Form*>{open});
    // The open form's name differs in letter case, so a second form is loaded. It goes by the name
    // it has itself and not by the one asked for, so both children end up named TestModuleNotes.
    OpenModuleForm(QStringLiteral("TestModule.dll"), QStringLiteral("testmodulenotes"),
                   QStringLiteral("TTestModuleNotes"));
    ASSERT_EQ(children().size(), 2); // letter case counts in the form name
    EXPECT_EQ(children()[1]->objectName(), "TestModuleNotes");
}

TEST(ModuleLibraryFile, ADllNameIsTheSharedObjectOfTheProgramFolder)
{
    // One ".dll" ending in either letter case is dropped and ".so" added. A name without the
    // ending just gets ".so", and "my.dll.dll" loses only the last of its two.
    EXPECT_EQ(moduleLibraryFile(QStringLiteral("ChannelModule.dll")), "ChannelModule.so");
    EXPECT_EQ(moduleLibraryFile(QStringLiteral("TillSales.DLL")), "TillSales.so");
    EXPECT_EQ(moduleLibraryFile(QStringLiteral("Basics")), "Basics.so");
    EXPECT_EQ(moduleLibraryFile(QStringLiteral("my.dll.dll")), "my.dll.so");
}

TEST_F(MenuTest, SameCaptionTwiceOpensTheFirstRowsFormAndTheTreeClicksBoth)
{
    cache.files["VW_LimitList.dat"] = functionRows({
        {"100", "001", "备注", "TestModule.dll", "TestModuleNotes", "TTestModuleNotes"},
        {"100", "002", "备注", "TestModule.dll", "TestModuleForm", "TTestModuleForm"},
    });
    kv::DialogScript dialogs;
    Tmain& m = start();
    QAction* first = item(QStringLiteral("备注"), 0);
    QAction* second = item(QStringLiteral("备注"), 1);
    ASSERT_TRUE(first && second);
    // A click looks the function up by caption and takes the first row that has it, so the second
    // item opens the first row's form and not TestModuleForm.
    click(second);
    ASSERT_EQ(children().size(), 1);
    EXPECT_EQ(children().first()->objectName(), "TestModuleNotes");
    // release() leaves the deletion to a deferred event. Without the explicit pass the form would
    // still be among the children and the next opening would merely show it again.
    children().first()->release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(children().isEmpty());

    QSignalSpy firstClicks(first, &QAction::triggered);
    QSignalSpy secondClicks(second, &QAction::triggered);
    // No node selected: nothing.
    m.RzTreeView1->clearSelection();
    m.RzTreeView1DblClick();
    EXPECT_EQ(firstClicks.count() + secondClicks.count(), 0);

    QTreeWidgetItem* node = m.RzTreeView1->topLevelItem(0)->child(1);
    // The node must be visible, otherwise visualItemRect is empty and the double click would miss
    // it.
    m.RzTreeView1->expandAll();
    m.RzTreeView1->setCurrentItem(node);
    QTest::mouseDClick(m.RzTreeView1->viewport(), Qt::LeftButton, {}, m.RzTreeView1->visualItemRect(node).center());
    // The tree finds menu items by the node's caption, so one double click triggers both. Each
    // resolves to the first row's form: the first trigger opens it and the second finds it open,
    // which leaves one child.
    EXPECT_EQ(firstClicks.count(), 1);
    EXPECT_EQ(secondClicks.count(), 1);
    ASSERT_EQ(children().size(), 1);
    EXPECT_EQ(children().first()->objectName(), "TestModuleNotes");

    // A group's node clicks the group's item, which does nothing.
    m.RzTreeView1->setCurrentItem(m.RzTreeView1->topLevelItem(0));
    m.RzTreeView1DblClick();
    EXPECT_EQ(children().size(), 1);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(MenuTest, PropertyCaptionsFromTheSystemParameters)
{
    QStringList names;
    std::vector<kv::ColumnInfo> columns;
    // Builds nine columns, SpProperty1 to SpProperty9, and the names to go with them. The single
    // row then holds 名称1 in the first column up to 名称9 in the last.
    for (int i = 1; i <= 9; ++i) {
        columns.push_back(text(QStringLiteral("SpProperty%1").arg(i)));
        names << QStringLiteral("名称%1").arg(i);
    }
    kv::RecordSet info = kvtest::rows(columns, {});
    info.appendRow();
    for (int i = 0; i < 9; ++i)
        info.setText(0, i, names[i]);
    cache.files["information.dat"] = info;
    cache.files["ModuleGroup.dat"] = groupRows({{"100", "属性九", "100"}, {"200", "其他", "200"}});
    // The former captions run from 属性一 to 属性九, and groups are relabelled as well as functions. 属性十
    // lies past the nine and must keep its caption.
    cache.files["VW_LimitList.dat"] = functionRows({
        {"100", "001", "属性一", "TestModule.dll", "TestModuleNotes", "TTestModuleNotes"},
        {"100", "002", "属性五", "TestModule.dll", "TestModuleNotes", "TTestModuleNotes"},
        {"200", "003", "属性十", "TestModule.dll", "TestModuleNotes", "TTestModuleNotes"},
    });
    kv::DialogScript dialogs;
    Tmain& m = start();
    EXPECT_EQ(treeText(m.RzTreeView1), "名称9[0](名称1[2],名称5[2]),其他[0](属性十[2])");
    // The group with id 100 has no refresh entry here, although it has in the fixture's data: the
    // caption 系统管理 decides that, not the id.
    EXPECT_EQ(menuText(m.MainMenu1->actions()),
              "名称9(名称1,名称5),其他(属性十),修改密码," + WindowMenu + u',' + ExitMenu);
    // A relabelled item remembers its former caption, because the function rows still hold that
    // one. An item never relabelled has an empty key.
    EXPECT_EQ(Tmain::lookupKey(item(QStringLiteral("名称5"))), "属性五");
    EXPECT_EQ(Tmain::lookupKey(item(QStringLiteral("属性十"))), QString());

    // The group item's former caption has no function: nothing opens.
    m.DispatchMenuCommand(item(QStringLiteral("名称9")));
    EXPECT_TRUE(children().isEmpty());
    // A function item opens by its former caption.
    click(item(QStringLiteral("名称5")));
    ASSERT_EQ(children().size(), 1);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(MenuTest, TreeImagesAndTheExpandAndCollapseButtons)
{
    kv::DialogScript dialogs;
    Tmain& m = start();
    QTreeWidgetItem* basics = m.RzTreeView1->topLevelItem(1);
    // The image follows the expanded state in both directions, without a click on either button.
    basics->setExpanded(true);
    EXPECT_EQ(Tmain::nodeImage(basics), 1);
    basics->setExpanded(false);
    EXPECT_EQ(Tmain::nodeImage(basics), 0);

    m.SpeedButton41->click();
    EXPECT_EQ(treeText(m.RzTreeView1), "系统管理[1](用户备注[2],月结方式[2],账务月结[2]),"
                                       "基础资料[1](商品资料[1](颜色[1](颜色维护[2]),品牌[2])),"
                                       "终端销售[1](前台收银[2])");
    EXPECT_TRUE(m.RzTreeView1->topLevelItem(1)->child(0)->child(0)->isExpanded());
    // A busy cursor set while expanding must have been taken off again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Collapsing is not complete: the first top-level group stays expanded with image 1, while the
    // others close together with their subgroups.
    m.SpeedButton42->click();
    EXPECT_EQ(treeText(m.RzTreeView1), "系统管理[1](用户备注[2],月结方式[2],账务月结[2]),"
                                       "基础资料[0](商品资料[0](颜色[0](颜色维护[2]),品牌[2])),"
                                       "终端销售[0](前台收银[2])");
    EXPECT_TRUE(m.RzTreeView1->topLevelItem(0)->isExpanded());
    EXPECT_FALSE(m.RzTreeView1->topLevelItem(1)->child(0)->isExpanded());
}

TEST_F(MenuTest, TheWindowMenuListsArrangesAndClosesTheChildWindows)
{
    kv::DialogScript dialogs;
    Tmain& m = start();
    // A QPointer turns null when its form is deleted, so the pointers can be examined after the
    // close-all command. A and B are freed by closing, C is not.
    QPointer<kv::Form> a = openChild(QStringLiteral("A"), true);
    QPointer<kv::Form> b = openChild(QStringLiteral("B"), true);
    QPointer<kv::Form> c = openChild(QStringLiteral("C"));
    QStringList listed;
    // A "*" marks the checked entry, which is the active child. C was opened last, so it is the
    // one marked.
    for (QAction* entry : m.windowListItems())
        listed << entry->text() + (entry->isChecked() ? QStringLiteral("*") : QString());
    EXPECT_EQ(listed, QStringList({"A", "B", "C*"}));
    m.windowListItems().first()->trigger();
    EXPECT_EQ(kv::application().mdiHost()->activeMdiChild(), a);

    QMdiSubWindow* subs[] = {subWindowOf(a), subWindowOf(b), subWindowOf(c)};
    // Tiling one above the other: equal widths from the left edge, with y growing in the order of
    // opening.
    click(itemNamed(QStringLiteral("shuipingpingpu")));
    EXPECT_EQ(subs[0]->x(), 0);
    EXPECT_EQ(subs[1]->x(), 0);
    EXPECT_EQ(subs[0]->width(), subs[1]->width());
    EXPECT_LT(subs[0]->y(), subs[1]->y());
    EXPECT_LT(subs[1]->y(), subs[2]->y());
    // Tiling side by side: the same checks with the axes exchanged.
    click(itemNamed(QStringLiteral("chuizhipingpu")));
    EXPECT_EQ(subs[0]->y(), 0);
    EXPECT_EQ(subs[2]->y(), 0);
    EXPECT_EQ(subs[0]->height(), subs[2]->height());
    EXPECT_LT(subs[0]->x(), subs[1]->x());
    EXPECT_LT(subs[1]->x(), subs[2]->x());
    // Cascading shifts each window both right and down from the one before.
    click(itemNamed(QStringLiteral("cengdie")));
    EXPECT_LT(subs[0]->x(), subs[1]->x());
    EXPECT_LT(subs[0]->y(), subs[1]->y());

    subs[0]->showMinimized();
    subs[1]->showMinimized();
    click(itemNamed(QStringLiteral("pailietubiao")));
    // Subwindow positions are relative to the MDI area's viewport, so that rectangle is the one to
    // compare with. The minimised windows stand in a row on its lower edge, the second starting
    // where the width of the first ends.
    const QRect area = m.findChild<QMdiArea*>(QStringLiteral("MdiArea"))->viewport()->rect();
    EXPECT_EQ(subs[0]->geometry().bottom(), area.bottom());
    EXPECT_EQ(subs[1]->geometry().bottom(), area.bottom());
    EXPECT_EQ(subs[0]->x(), 0);
    EXPECT_EQ(subs[1]->x(), subs[0]->width());

    // Closing every child: the freed ones go, the other is minimised.
    click(itemNamed(QStringLiteral("guanbisuoyouchuangti")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
    ASSERT_FALSE(c.isNull());
    EXPECT_TRUE(subWindowOf(c)->isMinimized());
    EXPECT_EQ(m.windowListItems().size(), 1);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// The window menu as it opens: its two "-" entries are drawn as separator lines, lower than an
// item, with no caption.
TEST_F(MenuTest, TheWindowMenusDashesAreSeparatorLines)
{
    kv::DialogScript dialogs;
    Tmain& m = start();
    QMenu* window = nullptr;
    for (QAction* top : m.MainMenu1->actions())
        if (top->text() == QStringLiteral("窗口"))
            window = top->menu();
    ASSERT_NE(window, nullptr);
    // popup() returns at once where exec() would block the test. The menu has to be laid out
    // before actionGeometry gives usable heights.
    window->popup(QPoint(0, 0));
    kv::application().processMessages();
    const int itemHeight = window->actionGeometry(itemNamed(QStringLiteral("cengdie"))).height();
    int separators = 0;
    for (QAction* entry : window->actions()) {
        SCOPED_TRACE(entry->text().toStdString());
        // menuText prints "-" for a real separator and for an item captioned "-" alike, so the
        // difference has to be checked here.
        EXPECT_NE(entry->text(), QStringLiteral("-"));
        if (!entry->isSeparator())
            continue;
        ++separators;
        EXPECT_TRUE(entry->text().isEmpty());
        EXPECT_LT(window->actionGeometry(entry).height(), itemHeight);
    }
    EXPECT_EQ(separators, 2);
    window->hide();
}

TEST_F(MenuTest, MonthEndFormsBehindTheAccessCode)
{
    // The same text is expected for both functions, so a refusal at 账务月结 also speaks of 月结方式.
    const QString wrong = QStringLiteral("密钥错误，打开月结方式窗口失败！！！");
    struct Case {
        const char* caption;
        const char* formName;
        const char* entry;
        bool cancel;
        bool opens;
    };
    // Blanks around the entry and its letter case do not matter; a missing character or an empty
    // entry is refused. The last row types the right code and cancels, which must open nothing and
    // give no message.
    const Case cases[] = {
        {"月结方式", "FrmEndAccountMode", "RKW708142", false, true},
        {"月结方式", "FrmEndAccountMode", "  rkw708142 ", false, true},
        {"账务月结", "FrmAccountMonthEnd", "Rkw708142", false, true},
        {"月结方式", "FrmEndAccountMode", "RKW70814", false, false},
        {"账务月结", "FrmAccountMonthEnd", "", false, false},
        {"账务月结", "FrmAccountMonthEnd", "RKW708142", true, false},
    };
    kv::DialogScript dialogs;
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 '%2'").arg(c.caption, c.entry).toStdString());
        // An open form of that name shows whether the opening was asked for.
        kv::Form* open = openChild(QString::fromUtf8(c.formName));
        // Being asked for restores a minimised form, so "still minimised" means that the opening
        // was refused.
        subWindowOf(open)->showMinimized();
        bool dialogOk = false;
        // The handler has to be registered before the click, because the click does not return
        // until the modal dialog is closed. For the same reason its references to this iteration's
        // locals remain valid while it runs.
        dialogs.onModal(QStringLiteral("TFrmMonthEndPass"), [&](QWidget* dlg) {
            auto* pass = qobject_cast<TFrmMonthEndPass*>(dlg);
            dialogOk = pass && pass->caption() == QStringLiteral("月结密钥") && pass->Label1->text() == "密钥"
                       && pass->Edit1->echoMode() == QLineEdit::Password && pass->btnOk->text() == "确定"
                       && pass->btnCancel->text() == "取消" && pass->Edit1->text().isEmpty();
            kv::setEditText(dlg, u"Edit1", QString::fromUtf8(c.entry));
            kv::clickButton(dlg, c.cancel ? u"btnCancel" : u"btnOk");
        });
        if (!c.opens && !c.cancel)
            dialogs.answer(kv::mrOk, wrong);
        // texts() grows over the whole loop, so only what this click adds is compared. It holds
        // message texts; the access dialog itself is counted in shown() alone.
        const qsizetype before = dialogs.texts().size();
        click(item(QString::fromUtf8(c.caption)));
        EXPECT_TRUE(dialogOk);
        EXPECT_EQ(subWindowOf(open)->isMinimized(), !c.opens);
        EXPECT_EQ(dialogs.texts().mid(before), !c.opens && !c.cancel ? QStringList{wrong} : QStringList{});
        if (!c.opens && !c.cancel) {
            EXPECT_EQ(dialogs.shown().last().messageKind, kv::MessageKind::Plain);
        }
        delete open;
    }

    // Without an open form the right code opens nothing, silently: BasicsModule is not there.
    dialogs.onModal(QStringLiteral("TFrmMonthEndPass"), [](QWidget* dlg) {
        kv::setEditText(dlg, u"Edit1", QStringLiteral("RKW708142"));
        kv::clickButton(dlg, u"btnOk");
    });
    const qsizetype shown = dialogs.shown().size();
    click(item(QStringLiteral("月结方式")));
    EXPECT_TRUE(children().isEmpty());
    EXPECT_EQ(dialogs.shown().size(), shown + 1); // the access dialog alone
}

TEST_F(MenuTest, TheAccessCodeIsTheDigestKeptInConfigIni)
{
    EXPECT_TRUE(MonthEndAccessCodeMatches(QStringLiteral(" rkw708142")));
    // The file holds the digest of the upper-case code. An entry is trimmed and upper-cased before
    // it is digested, so "new-code " gives the same digest as "NEW-CODE".
    folder.writeFile(QStringLiteral("Config.ini"),
                     kv::toGbk(QStringLiteral("[MonthEnd]\r\nAccessCodeDigest=%1\r\n")
                                   .arg(DigestToHex(DigestText(QStringLiteral("NEW-CODE"))).toUpper())));
    EXPECT_TRUE(MonthEndAccessCodeMatches(QStringLiteral("new-code ")));
    // The digest in the file replaces the former code instead of adding a second valid one, and
    // typing the digest itself is no way in either.
    EXPECT_FALSE(MonthEndAccessCodeMatches(QStringLiteral("RKW708142")));
    EXPECT_FALSE(MonthEndAccessCodeMatches(DigestToHex(DigestText(QStringLiteral("NEW-CODE")))));
}

TEST_F(MenuTest, CashRegisterPasswordChangeAndExit)
{
    kv::DialogScript dialogs;
    Tmain& m = start();
    // Before the business day: the warning, nothing asked for.
    kv::Form* till = openChild(QStringLiteral("POSStageToSale"));
    // Minimised so that the first click can be seen to leave it alone and the second, after the
    // business day has begun, to restore it.
    subWindowOf(till)->showMinimized();
    dialogs.answer(kv::mrOk, QStringLiteral("尚未开始营业！"));
    click(item(QStringLiteral("前台收银")));
    EXPECT_EQ(dialogs.shown().last().messageKind, kv::MessageKind::Warning);
    EXPECT_TRUE(subWindowOf(till)->isMinimized());

    m.PosBusinessResult = QStringLiteral("1");
    click(item(QStringLiteral("前台收银")));
    EXPECT_FALSE(subWindowOf(till)->isMinimized());
    // With no open form of that name left, the next click has to go to the library.
    delete till;
    click(item(QStringLiteral("前台收银"))); // TillSales is not there: nothing, no message
    EXPECT_TRUE(children().isEmpty());

    kv::Form* password = openChild(QStringLiteral("UpdateOpPassFrm"));
    subWindowOf(password)->showMinimized();
    click(itemNamed(QStringLiteral("ModCode")));
    EXPECT_FALSE(subWindowOf(password)->isMinimized());
    // Still only the warning from the first click: neither the absent library nor the password
    // form has added a message.
    EXPECT_EQ(dialogs.texts().size(), 1);

    const QString ask = QStringLiteral("正在退出系统，请确认是否继续？");
    // Both answers are tried: No must leave the window open, Yes must close it. The question is
    // asked anew each time, hence its two entries in the final list.
    dialogs.answer(kv::mrNo, ask);
    click(itemNamed(QStringLiteral("tuicu")));
    EXPECT_EQ(dialogs.shown().last().messageKind, kv::MessageKind::Confirmation);
    EXPECT_TRUE(m.isVisible());
    dialogs.answer(kv::mrYes, ask);
    click(itemNamed(QStringLiteral("tuicu")));
    EXPECT_FALSE(m.isVisible());
    EXPECT_EQ(dialogs.texts(), QStringList({"尚未开始营业！", ask, ask}));
}

// The refresh needs the login form of a logged-in operator: the demo company's ADMIN.
TEST(MenuRefresh, TheCacheRefreshRewritesTheCacheFiles)
{
    kvtest::TestServer server;
    kvtest::TestServerOptions options;
    options.demo = true;
    server.start(options);
    kvtest::ClientFolder folder;
    folder.writeDataDat(server.address(), server.port());
    kv::DialogScript dialogs;
    dialogs.answer(kv::mrOk, QStringLiteral("更新配置错误，请重新配置！")); // no data.ini here
    // The login form has to outlive the main window, since the refresh works through it.
    auto login = std::make_unique<TLogin>();
    login->show();
    QTest::keyClicks(login->edtUser, QStringLiteral("ADMIN"));
    QTest::keyClicks(login->edtPwd, QStringLiteral("ADMIN"));
    kv::clickButton(login.get(), u"LoginButton");
    ASSERT_EQ(login->modalResult(), kv::mrOk);

    {
        // The inner block destroys the main window before the login form and the server connection
        // are released below.
        Tmain m;
        m.show();
        // The demo company's rights: the refresh stands under "系统管理".
        EXPECT_TRUE(menuText(m.MainMenu1->actions()).startsWith(QStringLiteral("系统管理(")));
        const QString spList = folder.filePath(QStringLiteral("CacheData/SpList.dat"));
        const QString users = folder.filePath(QStringLiteral("CacheData/UserList.dat"));
        // One cache file is deleted and another overwritten with an empty set, so the refresh must
        // both create a file and replace one.
        ASSERT_TRUE(QFile::remove(spList));
        kv::saveRecordSet(kvtest::rows({text("ULDM")}, {}), users);
        QAction* refresh = nullptr;
        for (QAction* a : m.menuItems()) {
            if (a->text() == QStringLiteral("基础信息更新"))
                refresh = a;
        }
        ASSERT_NE(refresh, nullptr);
        refresh->trigger();
        EXPECT_TRUE(QFileInfo::exists(spList));
        const kv::RecordSet user = kv::loadRecordSet(users);
        ASSERT_EQ(user.rowCount(), 1);
        EXPECT_EQ(user.textAt(0, user.indexOf(u"ULDM")), "ADMIN");
        // The one dialog is the message answered during login; the refresh itself must show none.
        EXPECT_TRUE(dialogs.shown().size() == 1);
    }
    // There is no fixture here, so the clean-up is done by hand, with the login form released
    // ahead of the connection.
    login.reset();
    kvtest::freeDMServer();
    kv::application().resetTerminated();
}

} // namespace
