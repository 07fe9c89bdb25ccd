#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidgetItem>

#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/widgets/DBTreeView.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "StorageFixture.h"

namespace {

using storagetest::gridColumn;
using storagetest::serverColumn;
using storagetest::serverRun;
using storagetest::type;

// Chooses the entry of a lookup combo as the operator does.
void choose(kv::Form* form, QStringView combo, const QString& text)
{
    auto* c = kv::widgetByName<QComboBox>(form, combo);
    ASSERT_NE(c, nullptr);
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

void showPage(kv::Form* form, int page)
{
    kv::widgetByName<QTabWidget>(form, u"RzPageControl1")->setCurrentIndex(page);
}

void selectNode(kv::Form* form, QStringView tree, const QString& key)
{
    auto* t = kv::widgetByName<kv::DBTreeView>(form, tree);
    ASSERT_NE(t, nullptr);
    QTreeWidgetItem* node = t->nodeOfKey(key);
    ASSERT_NE(node, nullptr) << key.toStdString();
    t->setCurrentItem(node);
}

class AreaTest : public ::testing::Test {
protected:
    void SetUp() override { session.loadModule(QStringLiteral("BasicsModule")); }
    kv::Form* open() { return session.openForm(QStringLiteral("TArea")); }
    kvtest::ClientSession session;
};

TEST_F(AreaTest, TheFirstTypeIsTheTopAndEveryLaterTypeTakesItsParentsPath)
{
    serverRun(QStringLiteral("DELETE FROM AreaType"));
    kv::Form* form = open();
    EXPECT_EQ(form->caption(), QStringLiteral("区域维护"));

    kv::clickButton(form, u"btnNew");
    type(form, u"RZ11", QStringLiteral("A"));
    type(form, u"RZ12", QStringLiteral("全国"));
    kv::clickButton(form, u"btnSave");
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT IsTop + '|' + UpCode + '|' + ISNULL(UP, '') FROM AreaType "
                                          "WHERE AreaTypeCode = 'A'")),
              QStringLiteral("1|A;|"));

    // A later type needs its parent.
    kv::clickButton(form, u"btnNew");
    type(form, u"RZ11", QStringLiteral("B"));
    type(form, u"RZ12", QStringLiteral("华东"));
    session.dialogs().answer(kv::mrOk, QStringLiteral("请输入上级类型！"));
    kv::clickButton(form, u"btnSave");
    choose(form, u"RZ13", QStringLiteral("全国"));
    kv::clickButton(form, u"btnSave");
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT ISNULL(IsTop, '') + '|' + UpCode + '|' + UP FROM AreaType "
                                          "WHERE AreaTypeCode = 'B'")),
              QStringLiteral("|A;B;|A"));
    EXPECT_EQ(session.dialogs().texts(), QStringList{QStringLiteral("请输入上级类型！")});

    // Editing the top type leaves its parent alone; the next new type may choose one again.
    selectNode(form, u"dxDBTreeView1", QStringLiteral("A"));
    kv::clickButton(form, u"btnEdit");
    EXPECT_FALSE(kv::widgetByName(form, u"RZ13")->isEnabled());
    session.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
    kv::clickButton(form, u"BtnCancel");
    kv::clickButton(form, u"btnNew");
    EXPECT_TRUE(kv::widgetByName(form, u"RZ13")->isEnabled());
}

TEST_F(AreaTest, TypeAndAreaCodesStayApart)
{
    struct Case {
        int page;
        const char* code;
        const char* message;
    };
    // Demo: area types T0, T1, T2, T12; areas 01, 02.
    const Case cases[] = {
        {0, "01", "类型代号和区域代号重复,请重新输入！"},
        {0, "T1", "类型代号重复,请重新输入！"},
        {1, "T1", "区域代号和类型代号重复,请重新输入！"},
        {1, "02", "区域代号重复,请重新输入！"},
    };
    kv::Form* form = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        showPage(form, c.page);
        kv::clickButton(form, u"btnNew");
        type(form, c.page == 0 ? u"RZ11" : u"RZ1", QString::fromUtf8(c.code));
        type(form, c.page == 0 ? u"RZ12" : u"RZ2", QStringLiteral("新名称"));
        session.dialogs().answer(kv::mrOk, QString::fromUtf8(c.message));
        kv::clickButton(form, u"btnSave");
        EXPECT_EQ(session.dialogs().lastText(), QString::fromUtf8(c.message));
        // The row stays in edit and the page cannot change meanwhile.
        auto* bar = kv::widgetByName<kv::ToolBar>(form, u"ToolBar1");
        EXPECT_TRUE(bar->buttonByName(QStringLiteral("btnSave"))->isEnabled());
        showPage(form, 1 - c.page);
        EXPECT_EQ(kv::widgetByName<QTabWidget>(form, u"RzPageControl1")->currentIndex(), c.page);
        session.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
        kv::clickButton(form, u"BtnCancel");
    }
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT COUNT(*) FROM AreaType")), QStringLiteral("4"));
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT COUNT(*) FROM Area")), QStringLiteral("5")); // 01, 02, M1-M3
}

TEST_F(AreaTest, TheAreaTreeListsTheAreasAtAndBelowANodeByItsPathPrefix)
{
    // Type X1 carries a path that holds T1's path in its middle (left by an earlier move); its
    // area 03 is not below T1.
    serverRun(QStringLiteral("INSERT INTO AreaType (AreaTypeCode, AreaTypeName, UP, UpCode, IsTop) VALUES "
                             "('X1', '海外', 'T2', 'T2;T0;T1;X1;', '0'), ('T11', '上海片区', 'T1', 'T0;T1;T11;', '0');"
                             "INSERT INTO Area (QYDM, QYMC, Spare2) VALUES ('03', '海外区', 'X1'), "
                             "('04', '浦东区', 'T11')"));
    struct Case {
        const char* node;
        const char* areas;
    };
    const Case cases[] = {
        {"T0", "01,02,03,04,M1,M2,M3"}, // the first node: every area
        {"T1", "01,04"},                // a type: its areas and those of the types below it
        {"T2", "02"},
        {"02", "02"}, // an area node: that area
    };
    kv::Form* form = open();
    showPage(form, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        selectNode(form, u"dxDBTreeView2", QString::fromUtf8(c.node));
        EXPECT_EQ(gridColumn(form, u"DBGridEh2", QStringLiteral("QYDM")), QString::fromUtf8(c.areas));
    }

    // A new area takes the selected node as its type.
    selectNode(form, u"dxDBTreeView2", QStringLiteral("T2"));
    kv::clickButton(form, u"btnNew");
    type(form, u"RZ1", QStringLiteral("05"));
    type(form, u"RZ2", QStringLiteral("广州区"));
    kv::clickButton(form, u"btnSave");
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT QYMC + '|' + Spare2 FROM Area WHERE QYDM = '05'")),
              QStringLiteral("广州区|T2"));
}

TEST_F(AreaTest, DeleteSendsTheCodeQuotedAndCancelReturnsToTheEarlierRow)
{
    serverRun(QStringLiteral("INSERT INTO Area (QYDM, QYMC, Spare2) VALUES ('O''1', '奥区', 'T1')"));
    kv::Form* form = open();
    showPage(form, 1);
    selectNode(form, u"dxDBTreeView2", QStringLiteral("O'1"));
    ASSERT_EQ(gridColumn(form, u"DBGridEh2", QStringLiteral("QYDM")), QStringLiteral("O'1"));
    session.dialogs().answer(kv::mrYes, QStringLiteral("当前区域信息将被删除，请确认是否继续"));
    kv::clickButton(form, u"btnDelete");
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT COUNT(*) FROM Area WHERE QYDM = 'O''1'")), QStringLiteral("0"));
    EXPECT_EQ(gridColumn(form, u"DBGridEh2", QStringLiteral("QYDM")), QString());

    selectNode(form, u"dxDBTreeView2", QStringLiteral("T0"));
    auto* grid = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh2");
    grid->setCurrentRow(1);
    kv::clickButton(form, u"btnNew");
    session.dialogs().answer(kv::mrNo, QStringLiteral("当前更改将被取消"));
    kv::clickButton(form, u"BtnCancel");
    auto* bar = kv::widgetByName<kv::ToolBar>(form, u"ToolBar1");
    EXPECT_TRUE(bar->buttonByName(QStringLiteral("BtnCancel"))->isEnabled());
    session.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
    kv::clickButton(form, u"BtnCancel");
    EXPECT_EQ(grid->rowCount(), 5); // 01, 02 and the malls' M1 to M3
    EXPECT_EQ(grid->currentRow(), 1);
}

TEST(AreaRights, AnOperatorSeesOnlyTheButtonsOfHisRightsItems)
{
    // U001's group holds none of the area window's codes.
    kvtest::ClientSessionOptions options;
    options.operatorCode = QStringLiteral("U001");
    options.password = QStringLiteral("1234");
    kvtest::ClientSession session(options);
    session.loadModule(QStringLiteral("BasicsModule"));
    kv::Form* form = session.openForm(QStringLiteral("TArea"));
    QStringList visible;
    for (QToolButton* b : kv::widgetByName<kv::ToolBar>(form, u"ToolBar1")->buttons())
        if (b->isVisibleTo(form))
            visible << b->text();
    EXPECT_EQ(visible, (QStringList{QStringLiteral("刷新"), QStringLiteral("关闭")}));
}

} // namespace
