/*
 * Drives the operators window TUserManage in a client session and compares the form's lists, the
 * dialogs shown and the rows on the server. The tests cover creating an operator with groups,
 * password changes, refused saves, warehouses, search, deletion, printing and the buttons hidden
 * by rights. They share a pattern: pick a page and row, press a button, edit, then save or cancel.
 * Answers are scripted before the action that raises the dialog, since the dialog is handled
 * inside that action.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/LoginUnit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

#include "OperatorsFixture.h"

namespace {

using optest::click;
using optest::type;

// A new operator typed into the window and saved, his groups picked in the chooser.
kv::Form* addOperator(optest::Session& s, const QString& code, const QString& password, const QStringList& groups)
{
    // Has to happen before the group button is pressed, because that button opens TChoiseArea.
    optest::ensureTwoListChooser();
    kv::Form* form = s.client.openForm(QStringLiteral("TUserManage"));
    click(form, "btnNew");
    type(form, "RZ1", code);
    type(form, "RZ2", QStringLiteral("新操作员") + code);
    type(form, "RZ3", password);
    type(form, "RZB2", QStringLiteral("000"));
    // The lambda refers to this call's groups, so the chooser must open and finish before the
    // function returns; the buttonClicked call below sees to that.
    s.client.dialogs().onModal(QStringLiteral("TChoiseArea"),
                               [&](QWidget* dialog) { optest::chooseInTwoLists(dialog, groups); });
    kv::widgetByName<kv::DBButtonEdit>(form, u"RzDBButtonEdit1")->buttonClicked();
    click(form, "btnSave");
    return form;
}

TEST(UserManage, AnOperatorSavedWithPasswordAbcLogsInThroughTheShellsLogin)
{
    optest::Session s;
    addOperator(s, QStringLiteral("NEW1"), QStringLiteral("abc"), {QStringLiteral("01")});
    EXPECT_EQ(s.value(QStringLiteral("SELECT PWD FROM UserList WHERE ULDM='NEW1'")),
              optest::md5(QStringLiteral("ABC")));
    // The single quotes are part of the stored text: group 01 is kept as '01' with its quotes, and
    // the group name in GroupIDMC likewise.
    EXPECT_EQ(s.value(QStringLiteral("SELECT GroupID FROM UserList WHERE ULDM='NEW1'")), QStringLiteral("'01'"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT GroupIDMC FROM UserList WHERE ULDM='NEW1'")),
              QStringLiteral("'门店营业员'"));
    // Four one-character values joined in this order: URLB 1, SYZT 1, scope 0 and Operation 0.
    EXPECT_EQ(s.value(QStringLiteral("SELECT URLB + SYZT + scope + Operation FROM UserList WHERE ULDM='NEW1'")),
              QStringLiteral("1100"));

    TLogin login;
    login.show();
    // Code and password are typed in lower case although NEW1 and the digest of ABC are stored, so
    // the login must accept either case.
    QTest::keyClicks(login.edtUser, QStringLiteral("new1"));
    QTest::keyClicks(login.edtPwd, QStringLiteral("abc"));
    click(&login, "LoginButton");
    EXPECT_EQ(login.modalResult(), kv::mrOk);
    // No message may have come up, neither while saving the operator nor while logging in.
    EXPECT_EQ(s.client.dialogs().texts(), QStringList());
}

TEST(UserManage, PasswordDigestOnlyWhenThePasswordIsTyped)
{
    struct Case {
        const char* what;
        const char* typed; // nullptr: the password editor is left alone
        QString stored;
    };
    // The cases run on one operator, each starting from the digest the case before left. In "  pw
    // 1 " the outer blanks go, the inner one stays and the letters become capitals, which gives PW
    // 1.
    const Case cases[] = {
        {"untouched keeps the digest", nullptr, QStringLiteral("81dc9bdb52d04dc20036dbd8313ed055")},
        {"blanks and case as the login sends them", "  pw 1 ", optest::md5(QStringLiteral("PW 1"))},
        {"emptied: the digest of the empty text", "", optest::md5(QString())},
    };
    optest::Session s;
    kv::Form* form = s.client.openForm(QStringLiteral("TUserManage"));
    // The list holds the operators of the current page, so the page must be chosen before U001 can
    // be located.
    kv::widgetByName<QTabBar>(form, u"RzPageControl2")->setCurrentIndex(2); // 商店
    kv::DataSet& list = optest::dataSetOf(form, "DBGridEh1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(list.locate(QStringLiteral("ULDM"), QStringLiteral("U001")));
        click(form, "btnEdit");
        // The name is typed in every case, so the untouched case also has an edit before its save
        // and RZ3 alone makes the difference.
        type(form, "RZ2", QStringLiteral("门店营业员"));
        if (c.typed)
            type(form, "RZ3", QString::fromUtf8(c.typed));
        click(form, "btnSave");
        EXPECT_EQ(s.value(QStringLiteral("SELECT PWD FROM UserList WHERE ULDM='U001'")), c.stored);
    }
}

TEST(UserManage, SaveChecksInOrderAndKeepsTheRowInEdit)
{
    struct Case {
        const char* code;
        const char* name;
        const char* dealer;
        const char* message;
    };
    // Each case has one wrong value: blank code, blank name, code taken, name taken, blank dealer.
    // A single space counts as blank.
    const Case cases[] = {
        {" ", "甲", "000", "请输入用户代码！"},
        {"N2", " ", "000", "请输入用户名称！"},
        {"U001", "甲", "000", "用户代号重复,请重新输入！"},
        {"N2", "门店营业员", "000", "用户名称重复,请重新输入！"},
        {"N2", "甲", " ", "请选择经销商！"},
    };
    optest::Session s;
    // Taken from the server before the first attempt; the same number at the end shows that no
    // refused row was stored.
    const QString operators = s.value(QStringLiteral("SELECT COUNT(*) FROM UserList"));
    kv::Form* form = s.client.openForm(QStringLiteral("TUserManage"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        click(form, "btnNew");
        type(form, "RZ1", QString::fromUtf8(c.code));
        type(form, "RZ2", QString::fromUtf8(c.name));
        type(form, "RZB2", QString::fromUtf8(c.dealer));
        s.client.dialogs().answer(kv::mrOk, QString::fromUtf8(c.message));
        click(form, "btnSave");
        EXPECT_EQ(s.client.dialogs().lastText(), QString::fromUtf8(c.message));
        // An enabled save button shows that the refused row is still in edit, so it has to be
        // cancelled before the next case presses btnNew.
        EXPECT_TRUE(kv::widgetByName<QToolButton>(form, u"btnSave")->isEnabled());
        s.client.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
        click(form, "BtnCancel");
    }
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM UserList")), operators);
}

TEST(UserManage, NewOperatorTakesTheTypeOfItsPageAndCancelReturnsToThePreviousOne)
{
    optest::Session s;
    kv::Form* form = s.client.openForm(QStringLiteral("TUserManage"));
    auto* pages = kv::widgetByName<QTabBar>(form, u"RzPageControl2");
    kv::DataSet& list = optest::dataSetOf(form, "DBGridEh1");
    // The page decides the type of a new row, but its index is not the stored value: page 4 gives
    // URLB 7 and page 0 gives URLB 1.
    pages->setCurrentIndex(4); // 代理商店
    click(form, "btnNew");
    EXPECT_EQ(list.fieldByName(u"URLB").asString(), QStringLiteral("7"));
    // The pages are locked during an edit, so the test cancels before it changes to page 0.
    EXPECT_FALSE(pages->isEnabled());
    s.client.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
    click(form, "BtnCancel");
    pages->setCurrentIndex(0);
    ASSERT_EQ(list.fieldByName(u"ULDM").asString(), QStringLiteral("ADMIN"));
    click(form, "btnNew");
    EXPECT_EQ(list.fieldByName(u"URLB").asString(), QStringLiteral("1"));
    s.client.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
    click(form, "BtnCancel");
    // Cancelling must drop the new row and bring the cursor back to ADMIN, the row it stood on
    // before btnNew; the count of 1 shows that nothing was left behind.
    EXPECT_EQ(list.fieldByName(u"ULDM").asString(), QStringLiteral("ADMIN"));
    EXPECT_EQ(list.recordCount(), 1);
}

TEST(UserManage, ADealerChooserWithoutAChannelOpensNothing)
{
    optest::Session s;
    kv::Form* form = s.client.openForm(QStringLiteral("TUserManage"));
    click(form, "btnNew");
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("请输入渠道代码！！！"));
    // The new row has no channel code yet, so the button gives only the message, and the list of
    // texts checked next holds that single entry.
    kv::widgetByName<kv::DBButtonEdit>(form, u"RZB2")->buttonClicked();
    EXPECT_EQ(s.client.dialogs().texts(), QStringList{QStringLiteral("请输入渠道代码！！！")});
    s.client.dialogs().answer(kv::mrYes);
    click(form, "BtnCancel");
}

// The page "管理仓库" shows the operator's warehouses by code and name.
TEST(UserManage, TheManagedWarehousesShowCodeAndName)
{
    optest::Session s;
    kv::Form* form = s.client.openForm(QStringLiteral("TUserManage"));
    kv::widgetByName<QTabBar>(form, u"RzPageControl2")->setCurrentIndex(2); // 商店
    ASSERT_TRUE(optest::dataSetOf(form, "DBGridEh1").locate(QStringLiteral("ULDM"), QStringLiteral("U001")));
    // This grid follows the operator selected in DBGridEh1, so U001 has to be located before its
    // rows are read.
    auto* grid = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh2");
    QStringList titles;
    for (int c = 0; c < grid->columnCount(); ++c)
        titles << grid->columnTitle(c);
    EXPECT_EQ(titles, (QStringList{QStringLiteral("仓库代码"), QStringLiteral("仓库名称")}));
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->cellText(0, 0).trimmed(), QStringLiteral("CK02"));
    EXPECT_EQ(grid->cellText(0, 1).trimmed(), QStringLiteral("上海旗舰店仓"));
}

// A salesman holds the customers whose default warehouse he manages, tested on the warehouses as
// edited: a warehouse added in the edit whose customer another operator holds refuses the save.
TEST(UserManage, SalesmanReassignmentTestsTheWarehousesAsEdited)
{
    optest::Session s;
    // The doubled quotes inside the SQL literal leave GroupID as '01' including its quotes, the
    // same form the window stores.
    s.exec(QStringLiteral("INSERT INTO UserList (ULDM, ULMC, PWD, URLB, JXSDM, scope, SYZT, GroupID, Operation) "
                          "VALUES ('S1', '业务员', '', '1', '000', '0', '1', '''01''', '0')"));
    s.exec(QStringLiteral("INSERT INTO UserListMX (ULDM, CKDM) VALUES ('S1', 'CK03')"));
    // A01's default warehouse is CK03; S01's is CK02, and U001 holds S01.
    s.exec(QStringLiteral("UPDATE CustomerList SET ULDM=''"));
    // With all other customers free, S01 is the only possible clash, and it arises as soon as S1
    // manages CK02.
    s.exec(QStringLiteral("UPDATE CustomerList SET ULDM='U001' WHERE CustomerID='S01'"));
    kv::Form* form = s.client.openForm(QStringLiteral("TUserManage"));
    kv::DataSet& list = optest::dataSetOf(form, "DBGridEh1");
    ASSERT_TRUE(list.locate(QStringLiteral("ULDM"), QStringLiteral("S1")));

    // Warehouse CK02 added in the edit: its customers are another operator's.
    click(form, "btnEdit");
    // The click changes Operation in the edited row only; the database keeps 0 until a save
    // succeeds.
    kv::widgetByName<kv::DBCheckBox>(form, u"ChkOP")->click();
    EXPECT_EQ(list.fieldByName(u"Operation").asString(), QStringLiteral("1"));
    s.client.dialogs().onModal(QStringLiteral("TStorageSel"), [](QWidget* picker) {
        // The picker may still be loading when it is shown, and locate would fail on an empty
        // list, so the choice waits until rows have arrived.
        optest::whenReady(
            picker, [picker] { return !optest::dataSetOf(picker, "DBGridEh1").isEmpty(); },
            [picker] {
                kv::DataSet& temp = optest::dataSetOf(picker, "DBGridEh1");
                ASSERT_TRUE(temp.locate(QStringLiteral("storageID"), QStringLiteral("CK02")));
                // Setting sel to 1 ticks the warehouse, and post completes that edit before
                // RzBitBtn2 confirms the choice.
                temp.edit();
                temp.fieldByName(u"sel").setString(QStringLiteral("1"));
                temp.post();
                kv::clickButton(picker, u"RzBitBtn2");
            });
    });
    click(form, "btnAddCk");
    // CK03 from the setup plus CK02 just picked, which so far exists only in the edit.
    EXPECT_EQ(optest::dataSetOf(form, "DBGridEh2").recordCount(), 2);
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("当前用户的管理仓和其他用户中的重复！"));
    click(form, "btnSave");
    // The refusal stores nothing at all: the form shows Operation 1 while the server still has 0.
    EXPECT_EQ(s.value(QStringLiteral("SELECT Operation FROM UserList WHERE ULDM='S1'")), QStringLiteral("0"));

    // Without it the save goes through and S1 holds the customer of CK03.
    kv::DataSet& warehouses = optest::dataSetOf(form, "DBGridEh2");
    // The form is still in edit after the refusal, so removing CK02 continues the same change and
    // needs no further btnEdit.
    ASSERT_TRUE(warehouses.locate(QStringLiteral("CKDM"), QStringLiteral("CK02")));
    s.client.dialogs().answer(kv::mrYes, QStringLiteral("当前管理仓库信息将被删除"));
    kv::widgetByName<QWidget>(form, u"DBGridEh2"); // the context menu's item
    // Triggering the action runs the menu item without opening the menu.
    form->findChild<QAction*>(QStringLiteral("N1"))->trigger();
    click(form, "btnSave");
    EXPECT_EQ(s.value(QStringLiteral("SELECT Operation FROM UserList WHERE ULDM='S1'")), QStringLiteral("1"));
    // A01 was free and has CK03 as its default warehouse, so the save assigns it to S1; S01 stays
    // out because CK02 was removed.
    EXPECT_EQ(s.column(QStringLiteral("SELECT CustomerID FROM CustomerList WHERE ULDM='S1'")),
              QStringList{QStringLiteral("A01")});
    EXPECT_EQ(s.column(QStringLiteral("SELECT CKDM FROM UserListMX WHERE ULDM='S1'")),
              QStringList{QStringLiteral("CK03")});

    // A shop operator cannot be a salesman; "all warehouses" clears the flag.
    click(form, "btnEdit");
    list.fieldByName(u"scope").setString(QStringLiteral("1"));
    optest::type(form, "RZ2", QStringLiteral("业务员"));
    // The field was set directly, so the scope list never had the focus to lose. The flag is
    // cleared when that list is left, hence the event sent by hand; sendEvent delivers it at once,
    // so it may live on the stack.
    QFocusEvent leave(QEvent::FocusOut); // leaving the scope list
    QCoreApplication::sendEvent(kv::widgetByName<QWidget>(form, u"RzDBC2"), &leave);
    EXPECT_EQ(list.fieldByName(u"Operation").asString(), QStringLiteral("0"));
    EXPECT_TRUE(kv::widgetByName<kv::DBCheckBox>(form, u"ChkOP")->isReadOnly());
    s.client.dialogs().answer(kv::mrYes);
    click(form, "BtnCancel");
}

TEST(UserManage, DeleteReleasesCustomersAndWarehousesInOneCall)
{
    optest::Session s;
    // Gives U001 every customer, so that the delete has references to release.
    s.exec(QStringLiteral("UPDATE CustomerList SET ULDM='U001'"));
    kv::Form* form = s.client.openForm(QStringLiteral("TUserManage"));
    kv::widgetByName<QTabBar>(form, u"RzPageControl2")->setCurrentIndex(2);
    ASSERT_EQ(optest::dataSetOf(form, "DBGridEh1").fieldByName(u"ULDM").asString(), QStringLiteral("U001"));
    s.client.dialogs().answer(kv::mrYes, QStringLiteral("当前用户信息将被删除，请确认是否继续"));
    click(form, "btnDelete");
    // No row in the three tables may still name the deleted operator.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM UserList WHERE ULDM='U001'")), QStringLiteral("0"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM UserListMX WHERE ULDM='U001'")), QStringLiteral("0"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM CustomerList WHERE ULDM='U001'")), QStringLiteral("0"));
    // U001 was the only operator on this page, so the list is empty, and no deletion is left
    // waiting to be sent.
    EXPECT_EQ(optest::dataSetOf(form, "DBGridEh1").recordCount(), 0);
    EXPECT_FALSE(optest::dataSetOf(form, "DBGridEh1").pendingChanges());
}

TEST(UserManage, FindMatchesCodeOrNameInAnyCase)
{
    struct Case {
        int choice; // 0 用户代码, 1 用户名称
        const char* text;
        QStringList found;
    };
    // " u0" finds U001 despite the leading blank and the small letter, and 营业 matches in the
    // middle of a name. The quote in "x'" must be taken as plain text, so that search ends with an
    // empty list and no error.
    const Case cases[] = {
        {0, " u0", {QStringLiteral("U001")}},
        {1, "营业", {QStringLiteral("U001")}},
        {0, "x'", {}},
    };
    optest::Session s;
    kv::Form* form = s.client.openForm(QStringLiteral("TUserManage"));
    kv::widgetByName<QTabBar>(form, u"RzPageControl2")->setCurrentIndex(2); // 商店
    kv::DataSet& list = optest::dataSetOf(form, "DBGridEh1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        kv::widgetByName<QComboBox>(form, u"cxComboBox1")->setCurrentIndex(c.choice);
        kv::setEditText(form, u"cxTextEdit1", QString::fromUtf8(c.text));
        click(form, "RzBitBtn1");
        QStringList codes;
        for (list.first(); !list.eof(); list.next())
            codes << list.fieldByName(u"ULDM").asString();
        EXPECT_EQ(codes, c.found);
    }
}

TEST(UserManage, PrintShowsTheListGridAndRightsHideButtons)
{
    {
        // The inner block ends this session before the one for the shop operator begins.
        optest::Session s;
        kv::Form* form = s.client.openForm(QStringLiteral("TUserManage"));
        s.client.dialogs().answerModal(QStringLiteral("PrintPreview"), kv::mrCancel);
        click(form, "BtnPrint");
        // The preview is the one dialog shown, which proves that BtnPrint opened it.
        ASSERT_EQ(s.client.dialogs().shown().size(), 1);
    }
    kvtest::ClientSessionOptions shop;
    shop.operatorCode = QStringLiteral("U001");
    shop.password = QStringLiteral("1234");
    optest::Session s(shop);
    kv::Form* form = s.client.openForm(QStringLiteral("TUserManage"));
    // isVisibleTo asks whether a button would show along with the form, so the answer depends on
    // its own hiding and not on whether the window is on screen.
    for (const char* name :
         {"btnSave", "btnNew", "btnEdit", "BtnCancel", "btnDelete", "btnLocate", "BtnPrint", "btnExcel"})
        EXPECT_FALSE(kv::widgetByName<QWidget>(form, QString::fromLatin1(name))->isVisibleTo(form)) << name;
    // Refreshing stays available to U001 although the buttons above are hidden.
    EXPECT_TRUE(kv::widgetByName<QWidget>(form, u"btnrefresh")->isVisibleTo(form));
}

} // namespace
