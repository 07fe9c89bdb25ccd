/*
 * Tests the departments window: automatic codes, moving, deleting and typed codes. Each test
 * builds its own Departments, which starts a session, optionally runs SQL and then opens the
 * window. Its helpers work on the tree and the data set behind it, while results are mostly read
 * back from the Department table by SQL. A new department goes below the selected one, so tests
 * call select before add, except for the first department.
 */
#include <gtest/gtest.h>

#include <QTreeWidgetItem>

#include "kv/data/DataSet.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DBTreeView.h"

#include "OperatorsFixture.h"

namespace {

// The departments window on the demo company, after the fixture SQL given.
struct Departments {
    // The SQL runs before the window opens, so the window starts with the changed settings.
    explicit Departments(const QString& before = {})
    {
        if (!before.isEmpty())
            s.exec(before);
        form = s.client.openForm(QStringLiteral("TDepartment"));
        tree = kv::widgetByName<kv::DBTreeView>(form, u"dxDBTreeView1");
    }
    // Declared first, so the session exists before the constructor body uses it. The pointers
    // below are plain references into its window and are not deleted here.
    optest::Session s;
    kv::Form* form = nullptr;
    kv::DBTreeView* tree = nullptr;
    kv::DataSet& list() const { return *tree->dataSet(); }

    // Moves both the data set and the tree, whose nodes are keyed by ID and not by DeptCode. A
    // failed ASSERT leaves only this method; the calling test carries on with the old selection.
    void select(const QString& code)
    {
        ASSERT_TRUE(list().locate(QStringLiteral("DeptCode"), code));
        tree->setCurrentItem(tree->nodeOfKey(list().fieldByName(u"ID").asString()));
    }
    // New under the selected department, saved with a name.
    QString add(const QString& name)
    {
        optest::click(form, "btnNew");
        // btnNew has already filled in the automatic code, so it can be read before saving.
        const QString code = list().fieldByName(u"DeptCode").asString();
        // The first department arrives with a name of its own, which is why add can be called with
        // an empty one; typing here would replace it.
        if (list().fieldByName(u"DeptName").asString().isEmpty())
            optest::type(form, "edtDeptName", name);
        s.client.dialogs().answer(kv::mrOk, QStringLiteral("部门信息成功保存"));
        optest::click(form, "btnSave");
        return code;
    }
    QString path(const QString& code)
    {
        return s.value(QStringLiteral("SELECT UpCode FROM Department WHERE DeptCode='%1'").arg(code));
    }
};

TEST(Department, AutomaticCodesByLevelUpToTheLevelLimit)
{
    Departments d;
    EXPECT_EQ(d.add(QString()), QStringLiteral("000"));
    EXPECT_EQ(d.s.value(QStringLiteral("SELECT DeptName + '/' + IsTop FROM Department")), QStringLiteral("总部/1"));
    EXPECT_EQ(d.s.value(QStringLiteral("SELECT UpID FROM Department")), QStringLiteral("0"));
    d.select(QStringLiteral("000"));
    EXPECT_EQ(d.add(QStringLiteral("销售部")), QStringLiteral("01"));
    // Selecting 000 again makes the second department a sibling of 01 and not its child.
    d.select(QStringLiteral("000"));
    EXPECT_EQ(d.add(QStringLiteral("财务部")), QStringLiteral("02"));
    d.select(QStringLiteral("01"));
    // The third level extends its parent's code, 01 plus 001, whereas the second level does not
    // repeat the 000 of the top.
    EXPECT_EQ(d.add(QStringLiteral("华东组")), QStringLiteral("01001"));
    EXPECT_EQ(d.path(QStringLiteral("01001")), QStringLiteral("000;01;01001;"));
    EXPECT_EQ(d.s.value(QStringLiteral("SELECT COUNT(*) FROM Department WHERE IsTop='1'")), QStringLiteral("1"));

    // 000, 01 and 01001 already fill the three levels. The refusal comes at btnNew, so the data
    // set stays in Browse and the count remains at four.
    d.select(QStringLiteral("01001"));
    d.s.client.dialogs().answer(kv::mrOk, QStringLiteral("系统设置允许最大级别为3级，不能添加下级！！"));
    optest::click(d.form, "btnNew");
    EXPECT_EQ(d.list().state(), kv::DataSetState::Browse);
    EXPECT_EQ(d.s.value(QStringLiteral("SELECT COUNT(*) FROM Department")), QStringLiteral("4"));
}

TEST(Department, MovingADepartmentMovesItsPathAndItsChildren)
{
    Departments d;
    d.add(QString());
    for (const char* name : {"销售部", "财务部"}) {
        d.select(QStringLiteral("000"));
        d.add(QString::fromUtf8(name));
    }
    d.select(QStringLiteral("01"));
    d.add(QStringLiteral("华东组"));
    d.select(QStringLiteral("01"));
    optest::click(d.form, "btnEdit");
    // UP takes the code of the new parent, not its ID.
    d.list().fieldByName(u"UP").setString(QStringLiteral("02"));
    d.s.client.dialogs().answer(kv::mrOk, QStringLiteral("部门信息成功保存"));
    optest::click(d.form, "btnSave");
    // Only the paths change: 02 is inserted before 01 in both, while the child keeps the code
    // 01001.
    EXPECT_EQ(d.path(QStringLiteral("01")), QStringLiteral("000;02;01;"));
    EXPECT_EQ(d.path(QStringLiteral("01001")), QStringLiteral("000;02;01;01001;"));
    // UpID must follow the move as well as the path. The join reads the parent's code, so the test
    // does not depend on generated IDs.
    EXPECT_EQ(d.s.value(QStringLiteral("SELECT p.DeptCode FROM Department c JOIN Department p ON p.ID=c.UpID "
                                       "WHERE c.DeptCode='01'")),
              QStringLiteral("02"));
}

TEST(Department, DeleteRefusesADepartmentWithChildrenOrInUse)
{
    Departments d;
    d.add(QString());
    d.select(QStringLiteral("000"));
    d.add(QStringLiteral("销售部"));
    // The employee refers to the department by code, which is enough to count as use.
    d.s.exec(QStringLiteral("INSERT INTO Employee (EmpCode, EmpName, DeptCode) VALUES ('E1', '张三', '01')"));
    struct Case {
        const char* code;
        const char* message;
    };
    // 000 is held by its child and 01 by the employee, so each message proves a different check.
    for (const Case c :
         {Case{"000", "选择的类型存在下级分类，请先删除它的子级分类"}, Case{"01", "当前部门存在使用信息，不能删除"}}) {
        d.select(QString::fromLatin1(c.code));
        d.s.client.dialogs().answer(kv::mrOk, QString::fromUtf8(c.message));
        optest::click(d.form, "btnDelete");
    }
    EXPECT_EQ(d.s.value(QStringLiteral("SELECT COUNT(*) FROM Department")), QStringLiteral("2"));

    d.s.exec(QStringLiteral("DELETE FROM Employee"));
    d.select(QStringLiteral("01"));
    d.s.client.dialogs().answer(kv::mrYes, QStringLiteral("当前部门信息将被删除，请确认是否继续"));
    optest::click(d.form, "btnDelete");
    EXPECT_EQ(d.s.column(QStringLiteral("SELECT DeptCode FROM Department")), QStringList{QStringLiteral("000")});
    // The confirmed delete has already been applied, with no change left waiting for a save.
    EXPECT_FALSE(d.list().pendingChanges());
}

TEST(Department, WithoutAutomaticCodesTheCodeIsTypedAndRequired)
{
    Departments d(QStringLiteral("UPDATE M_codeType SET IsAuto='0'"));
    kv::DataSet& list = d.list();
    optest::click(d.form, "btnNew");
    // With IsAuto at 0, btnNew leaves the code empty and its editor open. Once the record is saved
    // the editor is locked again.
    EXPECT_TRUE(list.fieldByName(u"DeptCode").asString().isEmpty());
    EXPECT_TRUE(kv::widgetByName<QWidget>(d.form, u"edtDeptCode")->isEnabled());
    d.s.client.dialogs().answer(kv::mrOk, QStringLiteral("请输入部门代号！"));
    optest::click(d.form, "btnSave");
    optest::type(d.form, "edtDeptCode", QStringLiteral("A"));
    optest::type(d.form, "edtDeptName", QStringLiteral("甲"));
    d.s.client.dialogs().answer(kv::mrOk, QStringLiteral("部门信息成功保存"));
    optest::click(d.form, "btnSave");
    EXPECT_EQ(d.path(QStringLiteral("A")), QStringLiteral("A;")); // the path completed with the typed code
    EXPECT_FALSE(kv::widgetByName<QWidget>(d.form, u"edtDeptCode")->isEnabled());
}

} // namespace
