/*
 * Drives the TEmployee window through a client session and checks the outcome both in the form's
 * list and in the database. Employees seeds a small company, opens the form and selects
 * departments in its tree. The tests then cover listing by department, the checks on saving a new
 * row, and deletion. Expected message boxes are scripted before the click that raises them.
 */
#include <gtest/gtest.h>

#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/widgets/DBTreeView.h"

#include "OperatorsFixture.h"

namespace {

// Department 000 is the parent of 01 and 02, and UpCode spells the path from the top, so 01
// carries 000;01;. E1 works in 01 and looks after customer A01; E2 works in 02.
const char* const kCompany =
    "INSERT INTO Department (ID, UpID, DeptCode, DeptName, UP, UpCode, IsTop) VALUES "
    "(1, 0, '000', '总部', '', '000;', '1'), (2, 1, '01', '销售部', '000', '000;01;', ''), "
    "(3, 1, '02', '财务部', '000', '000;02;', '');"
    "INSERT INTO Employee (EmpCode, EmpName, DeptCode) VALUES ('E1', '张三', '01'), ('E2', '李四', '02');"
    "UPDATE CustomerList SET EmpCode='E1' WHERE CustomerID='A01'";

struct Employees {
    Employees()
    {
        // The rows go in before the form opens, so whatever it loads while opening already
        // includes them.
        s.exec(QString::fromUtf8(kCompany));
        form = s.client.openForm(QStringLiteral("TEmployee"));
        tree = kv::widgetByName<kv::DBTreeView>(form, u"dxDBTreeView1");
    }
    optest::Session s;
    kv::Form* form = nullptr;
    kv::DBTreeView* tree = nullptr;
    kv::DataSet& list() const { return optest::dataSetOf(form, "DBGridEh1"); }

    // Selects the department in the tree, then walks the list to its end. The cursor is left at
    // eof, so a test that needs one of several rows must locate it afterwards.
    QStringList listed(const char* dept)
    {
        tree->setCurrentItem(tree->nodeOfKey(QString::fromLatin1(dept)));
        QStringList codes;
        for (list().first(); !list().eof(); list().next())
            codes << list().fieldByName(u"EmpCode").asString();
        return codes;
    }
    bool tabShown(const char* control, int index) const
    {
        return kv::widgetByName<QTabWidget>(form, QString::fromLatin1(control))->isTabVisible(index);
    }
};

TEST(Employee, ADepartmentListsItsEmployeesAndThoseBelowIt)
{
    Employees e;
    EXPECT_EQ(e.listed("01"), QStringList{QStringLiteral("E1")});
    EXPECT_EQ(e.listed("000"), (QStringList{QStringLiteral("E1"), QStringLiteral("E2")}));
    // E1 looks after a customer, E2 after none.
    ASSERT_TRUE(e.list().locate(QStringLiteral("EmpCode"), QStringLiteral("E1")));
    EXPECT_TRUE(e.tabShown("RzPageControl2", 0));
    EXPECT_FALSE(e.tabShown("RzPageControl2", 1));
    EXPECT_EQ(optest::dataSetOf(e.form, "DBGridEh2").fieldByName(u"CustomerID").asString(), QStringLiteral("A01"));
    ASSERT_TRUE(e.list().locate(QStringLiteral("EmpCode"), QStringLiteral("E2")));
    EXPECT_FALSE(e.tabShown("RzPageControl2", 0));
    EXPECT_TRUE(e.tabShown("RzPageControl2", 1));
}

// Each step types into the new row and saves; a code once in the row can no longer be typed.
TEST(Employee, SaveChecksThenStoresTheNewEmployee)
{
    struct Step {
        const char* code; // nullptr: not typed
        const char* name;
        const char* dept;
        const char* message;
        bool cancelAfter = false;
    };
    // A refused save leaves the row open, so the steps build on each other: E3 from the third step
    // is still in the row for the fourth and fifth, which skip the code.
    const Step steps[] = {
        {"", "王五", "01", "请输入员工代号！"},
        {"e1", "王五", "01", "员工代号重复,请重新输入！", true}, // the server's comparison ignores case
        {"E3", " ", "01", "请输入员工名称！"},
        {nullptr, "王五", "", "请选择所属部门"},
        {nullptr, "王五", "01", "员工信息成功保存"},
    };
    Employees e;
    e.listed("01");
    for (const Step& st : steps) {
        SCOPED_TRACE(st.message);
        // Browse is met on the first step and again after the cancelled duplicate; the other steps
        // go on with the open row.
        if (e.list().state() == kv::DataSetState::Browse) {
            optest::click(e.form, "btnNew");
            EXPECT_TRUE(kv::widgetByName<QToolButton>(e.form, u"btnReturn")->isVisibleTo(e.form));
            EXPECT_FALSE(kv::widgetByName<QToolButton>(e.form, u"btnClose")->isVisibleTo(e.form));
            EXPECT_EQ(e.list().fieldByName(u"DeptCode").asString(), QStringLiteral("01"));
        }
        if (st.code)
            optest::type(e.form, "edtEmpCode", QString::fromUtf8(st.code));
        optest::type(e.form, "edtEmpName", QString::fromUtf8(st.name));
        e.list().fieldByName(u"DeptCode").setString(QString::fromUtf8(st.dept));
        e.s.client.dialogs().answer(kv::mrOk, QString::fromUtf8(st.message));
        optest::click(e.form, "btnSave");
        if (st.cancelAfter) {
            // The row already holds e1 and its edit is locked, so another code can be tried only
            // after abandoning the row.
            EXPECT_FALSE(kv::widgetByName<QWidget>(e.form, u"edtEmpCode")->isEnabled());
            e.s.client.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
            optest::click(e.form, "BtnCancel");
        }
    }
    EXPECT_EQ(e.s.value(QStringLiteral("SELECT EmpName + '/' + DeptCode FROM Employee WHERE EmpCode='E3'")),
              QStringLiteral("王五/01"));
    EXPECT_FALSE(e.list().pendingChanges());
}

TEST(Employee, DeleteRemovesTheEmployee)
{
    Employees e;
    // Department 02 holds E2 alone, which makes E2 the row that btnDelete removes.
    e.listed("02");
    e.s.client.dialogs().answer(kv::mrYes, QStringLiteral("当前员工信息将被删除，请确认是否继续"));
    optest::click(e.form, "btnDelete");
    EXPECT_EQ(e.s.column(QStringLiteral("SELECT EmpCode FROM Employee")), QStringList{QStringLiteral("E1")});
    EXPECT_TRUE(e.list().isEmpty());
    EXPECT_FALSE(e.list().pendingChanges());
}

} // namespace
