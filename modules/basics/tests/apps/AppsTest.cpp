/*
 * Works the two application windows, TFranchiserApp for dealers and TStorageApp for warehouses,
 * through their editors, trees and buttons, and checks the outcome in the window, in the server's
 * tables and in the log of remote calls. The fixture opens one administrator session per test, and
 * its helpers stand in for the user's typing, choosing and clicking. Answers and handlers for
 * modal dialogs have to be registered before the click that opens the dialog, because that click
 * returns only when the dialog is closed. Rows a window should show are inserted before it is
 * opened.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/excel/SheetReader.h"
#include "kv/excel/XlsLayout.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/CheckListBox.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "ListStyle.h"

namespace {

// ADMIN with BasicsModule, the call log and a connection of its own to the server's database.
class AppsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session.loadModule(QStringLiteral("BasicsModule"));
        // The second connection reads what the server has stored, so a change that is still only
        // in the window's dataset does not show up in rows().
        db = session.server().connect();
    }

    // One string for the whole result: columns are parted by a bar and rows by a semicolon. An
    // empty column leaves nothing between the bars, so "False|" is a False followed by an empty
    // second column.
    std::string rows(const QString& sql) { return kvtest::queryRows(*db, sql).join(u';').toStdString(); }
    void exec(const QString& sql) { kvtest::query(*db, sql); }

    // The first argument of each logged call of a method, and for ApplyUpdateMaster its table.
    std::string calls(const char* method, int arg)
    {
        // arg counts from 0, and an argument that a call does not have gives an empty text. The
        // calls stay in the order of the log, which lets a test check the sequence of steps as one
        // string.
        QStringList out;
        for (const kvtest::LoggedCall& c : kvtest::loggedCalls(session.server()))
            if (c.method == QLatin1String(method))
                out << c.args.value(arg).remove(u'"');
        return out.join(u',').toStdString();
    }

    kv::Form* open(const char* cls) { return session.openForm(QLatin1String(cls)); }

    // The ASSERT macros return from the enclosing function, which must therefore be void. They
    // leave only this helper: the test goes on with the failure recorded.
    static void type(kv::Form* form, const QString& editor, const QString& text)
    {
        auto* edit = kv::widgetByName<QLineEdit>(form, editor);
        ASSERT_NE(edit, nullptr) << editor.toStdString();
        edit->setText(text);
        // setText does not emit textEdited, which Qt keeps for the user's own typing, so the
        // signal is sent by hand for handlers that listen to it.
        emit edit->textEdited(text);
    }
    static void choose(kv::Form* form, const QString& combo, const QString& text)
    {
        auto* c = kv::widgetByName<QComboBox>(form, combo);
        ASSERT_NE(c, nullptr) << combo.toStdString();
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
        // As with typed text, setting the index in code does not emit activated; without this line
        // a handler of the user's choice would not run.
        emit c->activated(i);
    }
    // Reads one column from top to bottom as the grid shows it, so the order of the rows is part
    // of what a test compares. A grid that is not found gives an empty string.
    static QString gridColumn(QWidget* form, const QString& grid, const QString& field)
    {
        auto* g = kv::widgetByName<kv::DataGrid>(form, grid);
        QStringList out;
        for (int row = 0; g && row < g->rowCount(); ++row)
            out << g->cellText(row, g->columnOfField(field)).trimmed();
        return out.join(u',');
    }
    static bool enabled(kv::Form* form, const char* button)
    {
        auto* b = kv::widgetByName<QToolButton>(form, QString::fromLatin1(button));
        // A button that does not exist answers false, just like a disabled one.
        return b && b->isEnabled();
    }
    // Expands a nature node and clicks the application's child node.
    static void selectApplication(kv::Form* form, const QString& nature, const QString& code)
    {
        auto* tree = kv::widgetByName<QTreeWidget>(form, u"TreeView1");
        const auto natures = tree->findItems(nature, Qt::MatchExactly);
        ASSERT_EQ(natures.size(), 1);
        // Collapsing first makes sure that expandItem really expands. On a node that is already
        // open it would do nothing, and the children would not be built from the current rows.
        tree->collapseItem(natures.first());
        tree->expandItem(natures.first());
        for (int i = 0; i < natures.first()->childCount(); ++i) {
            QTreeWidgetItem* child = natures.first()->child(i);
            // The closing bracket belongs to the comparison, so that "[A02]" does not also match a
            // longer code such as A021.
            if (child->text(0).startsWith(QLatin1Char('[') + code + QLatin1Char(']'))) {
                // The signal is emitted directly, as no mouse is involved.
                emit tree->itemClicked(child, 0);
                return;
            }
        }
        // Reached only when no child matched, since the loop returns at the first hit.
        FAIL() << "no node of " << code.toStdString();
    }
    // Presses a name row's button; the two-list chooser that opens offers the given codes and
    // takes the first.
    void pick(kv::Form* form, const QString& editor, const QString& title, const QString& offered)
    {
        // title and offered are captured by value and checked inside the dialog, while the click
        // at the end of this method is still waiting for it.
        session.dialogs().onModal(QStringLiteral("TChoiseArea"), [title, offered](QWidget* dlg) {
            EXPECT_EQ(dlg->windowTitle(), title);
            auto* choices = kv::widgetByName<QListWidget>(dlg, u"NAreaList");
            QStringList codes;
            for (int i = 0; i < choices->count(); ++i)
                codes << choices->item(i)->text().section(QStringLiteral("---"), 0, 0);
            // An entry reads code, three dashes, name: "000---总代理" gives "000". Comparing the
            // whole list also catches an entry that should not be offered.
            EXPECT_EQ(codes.join(u','), offered);
            choices->setCurrentRow(0);
            // The entry has to be moved to the chosen list before the second button confirms.
            kv::clickButton(dlg, u"btnAdd");
            kv::clickButton(dlg, u"RzBitBtn1");
        });
        kv::widgetByName<kv::ButtonEdit>(form, editor)->button()->click();
    }
    // The same with the warehouse chooser.
    void pickWarehouse(kv::Form* form, const QString& editor, const QString& offered)
    {
        session.dialogs().onModal(QStringLiteral("TDefConsignmentStorage"), [offered](QWidget* dlg) {
            // The chooser reads its list after its wait window has let the events run, so the
            // choice waits for the list on a timer of its own.
            auto* list = dlg->findChild<kv::DataSet*>(QStringLiteral("ADO_Main"));
            auto* poll = new QTimer(dlg);
            // The handler ends before the timer fires, so everything the lambda needs is copied
            // into it. The dialog is both parent and context, which ends the polling together with
            // it.
            QObject::connect(poll, &QTimer::timeout, dlg, [dlg, list, poll, offered] {
                // An inactive dataset means the list has not been read yet; the next tick tries
                // again.
                if (!list->isActive())
                    return;
                // The timer stops before anything else, because the click below can let events run
                // and a further tick would confirm a second time.
                poll->stop();
                auto* grid = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
                QStringList codes;
                for (int row = 0; row < grid->rowCount(); ++row)
                    codes << grid->cellText(row, grid->columnOfField(QStringLiteral("storageID"))).trimmed();
                EXPECT_EQ(codes.join(u','), offered);
                // No row is selected here, so the chooser takes the row that is current after
                // loading.
                kv::clickButton(dlg, u"RzBitBtn2");
            });
            poll->start(5);
        });
        kv::widgetByName<kv::ButtonEdit>(form, editor)->button()->click();
    }
    // A new agent application A09 with every required field, left in insert state.
    void enterAgent(kv::Form* form)
    {
        // The new application takes its nature from the selected tree node, so the agent node has
        // to be current before btnNew is pressed.
        selectApplication(form, QStringLiteral("代理商"), QStringLiteral("A02"));
        kv::clickButton(form, u"btnNew");
        const char* const fields[][2] = {{"EdCustomerID", "A09"}, {"EdCustomerName", "南京代理"},
                                         {"EdQDDM", "0102"},      {"EdQYDM", "01"},
                                         {"EdLBDM", "01"},        {"EdZK", "0.9"},
                                         {"EdREZK", "0.8"}};
        // The channel is typed before the choosers are opened, because what they offer depends on
        // it.
        for (const auto& f : fields)
            type(form, QLatin1String(f[0]), QString::fromUtf8(f[1]));
        // An agent's upper dealer is of the upper channel; the shipping warehouse is the upper dealer's.
        pick(form, QStringLiteral("EdSJJXSMC"), QStringLiteral("上级经销商选择"), QStringLiteral("000"));
        pickWarehouse(form, QStringLiteral("EdDefMC"), QStringLiteral("CK01"));
        // The combo shows the price's name, while the table stores its code: 零售价 arrives as
        // OutPrice1.
        choose(form, QStringLiteral("EdJGXZ"), QStringLiteral("零售价"));
        choose(form, QStringLiteral("EdREJGXZ"), QStringLiteral("零售价"));
    }

    // A new fixture object is made for each test, so no test sees another one's session. The
    // member order matters too: db is destroyed before the session that holds its server.
    kvtest::ClientSession session{kvtest::FormSteps::adminSession()};
    std::unique_ptr<kv::RemoteConnection> db;
};

// Follows one application through its whole life: entered and saved unapproved, refused for lack
// of prices, then approved, with the archive rows that this creates.
TEST_F(AppsTest, ADealerApplicationIsEnteredApprovedAndSavedIntoTheArchive)
{
    kv::Form* form = open("TFranchiserApp");
    EXPECT_EQ(form->caption(), QStringLiteral("经销商档案申请"));
    enterAgent(form);
    EXPECT_EQ(kv::editText(form, u"EdSXDM"), QStringLiteral("代理商")); // the nature of the tree node
    kv::clickButton(form, u"btnSave");
    // The last two columns were not entered by enterAgent; their values OutPrice1 and 1 are
    // defaults that the save has to supply.
    EXPECT_EQ(rows(QStringLiteral("select CustomerName, SXDM, checked, PREJGXZ, PREZK from CustomerAppList "
                                  "where CustomerID='A09'")),
              "南京代理|4|False|OutPrice1|1");
    EXPECT_TRUE(enabled(form, "btnChecked"));
    // Saving alone must not touch the archive; the dealer appears there only with the approval.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from CustomerList where CustomerID='A09'")), "0");

    // Approval without price information stops at the price page.
    kv::clickButton(form, u"btnChecked");
    session.dialogs().answer(kv::mrOk, QStringLiteral("请输入经销商的价格信息！"));
    kv::clickButton(form, u"btnSave");
    EXPECT_EQ(session.dialogs().lastText(), QStringLiteral("请输入经销商的价格信息！"));
    kv::clickButton(form, u"btnCreatePrice");
    kv::clickButton(form, u"btnCreatePrice"); // a second press adds nothing
    kv::clickButton(form, u"btnSave");

    // The checker is the name of the logged-in administrator, not the login code.
    EXPECT_EQ(rows(QStringLiteral("select checked, checker from CustomerAppList where CustomerID='A09'")),
              "True|系统管理员");
    // DefStock equals the dealer's own code, because the warehouse created along with the dealer
    // carries that same code. DefCK is the one picked by hand.
    EXPECT_EQ(rows(QStringLiteral("select CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, JGXZ, ZK from "
                                  "CustomerList where CustomerID='A09'")),
              "南京代理|4|0102|000|CK01|A09|OutPrice1|0.9");
    // The automatic warehouse carries the defaults the pickers need.
    EXPECT_EQ(rows(QStringLiteral("select StorageName, XZDM, QDDM, JXSDM, Xz, JGXZ, ZK from StorageList where "
                                  "StorageID='A09'")),
              "南京代理|4|0102|A09|1|OutPrice1|1");
    // The expected number is read from the server, so the test does not depend on how many
    // business ways the test data has. One price row is due for each way, and a second set from
    // the repeated press would raise the count.
    const std::string ways = rows(QStringLiteral("select count(*) from BusinessWayList"));
    EXPECT_EQ(rows(QStringLiteral("select count(*), min(ZK), min(JGXZ), min(PRI) from CustomerListMX where "
                                  "CustomerID='A09'")),
              ways + "|1|OutPrice1|1");
    // The archive rows go before the approval is stored.
    EXPECT_EQ(calls("CreateStorageList", 0), "A09_CustomerList");
    // The log covers the whole test, so it begins with the save of the unapproved application.
    EXPECT_EQ(calls("ApplyUpdateMaster", 1),
              "CustomerAppList,CustomerAppList,StorageList,CustomerListMX,CustomerAppList");
    // An approved application is closed to changes, deletion and a second approval, while a new
    // one can still be started.
    for (const char* b : {"btnEdit", "btnDelete", "btnChecked", "btnSave"})
        EXPECT_FALSE(enabled(form, b)) << b;
    EXPECT_TRUE(enabled(form, "btnNew"));
}

// Each round enters a complete application and then spoils a single field, so the message that
// appears can come from that field alone.
TEST_F(AppsTest, SaveChecksComeInOrderAndCodesMayNotRepeat)
{
    struct Case {
        const char* editor;
        const char* value;
        const char* message;
    };
    // A02 is taken in the applications and S01 in the archive, which are checked separately and
    // have messages of their own. A name made of blanks counts as missing, and a discount of 0 as
    // not entered.
    const Case cases[] = {
        {"EdCustomerID", "A02", "在经销商申请单中,经销商代号重复！"},
        {"EdCustomerID", "S01", "在经销商维护中,经销商代号重复！"},
        {"EdCustomerName", " ", "请输入经销商名称！"},
        {"EdZK", "0", "请输入销售折扣！"},
    };
    kv::Form* form = open("TFranchiserApp");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        enterAgent(form);
        type(form, QLatin1String(c.editor), QString::fromUtf8(c.value));
        session.dialogs().answer(kv::mrOk, QString::fromUtf8(c.message));
        kv::clickButton(form, u"btnSave");
        EXPECT_EQ(session.dialogs().lastText(), QString::fromUtf8(c.message));
        // A refused save leaves the entry open, so the user can correct the field.
        EXPECT_TRUE(enabled(form, "btnSave"));
        // Cancelling asks for confirmation; the Yes brings the window back to browsing, so that
        // the next round can start a new entry.
        session.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
        kv::clickButton(form, u"BtnCancel");
    }
    // Only the application that was there from the start remains, so none of the refused entries
    // reached the server.
    EXPECT_EQ(rows(QStringLiteral("select CustomerID from CustomerAppList")), "A02");
}

// The check against the archive comes when btnChecked is pressed, before any approval is open.
TEST_F(AppsTest, AnExistingDealerIsNotApproved)
{
    // The row is filled in completely, so that a missing value cannot be the reason for the
    // refusal.
    exec(QStringLiteral("INSERT INTO CustomerAppList (CustomerID, CustomerName, SXDM, QDDM, DefCK, QYDM, LBDM, JGXZ, "
                        "ZK, REJGXZ, REZK, checked) VALUES ('S01', '上海旗舰店', '3', '0101', 'CK01', '01', '01', "
                        "'OutPrice1', 1, 'OutPrice1', 1, 0)"));
    kv::Form* form = open("TFranchiserApp");
    selectApplication(form, QStringLiteral("专卖店"), QStringLiteral("S01"));
    // A part of the message is enough to match the answer; the full text is compared after the
    // click.
    session.dialogs().answer(kv::mrOk, QStringLiteral("已经存在此经销商"));
    kv::clickButton(form, u"btnChecked");
    EXPECT_EQ(session.dialogs().lastText(), QStringLiteral("已经存在此经销商，不能通过审核！！！"));
    // The window has stayed out of the approval: nothing is there to save, and btnChecked can
    // still be pressed.
    EXPECT_FALSE(enabled(form, "btnSave"));
    EXPECT_TRUE(enabled(form, "btnChecked"));
    EXPECT_EQ(calls("CreateStorageList", 0), "");
    EXPECT_EQ(rows(QStringLiteral("select checked from CustomerAppList where CustomerID='S01'")), "False");
}

// Each window's buttons follow the rights row of its own menu item, the Excel button included.
TEST_F(AppsTest, ButtonsFollowTheRightsRowOfTheMenuItem)
{
    // The two updates complement each other: each of the six rights is off for one window and on
    // for the other. A window that read the other's row would fail in every column.
    exec(QStringLiteral("UPDATE LimitList SET New='0', Checked='0', EXCEL='0' WHERE CDID='00224'"));
    exec(QStringLiteral("UPDATE LimitList SET Edit='0', Deleted='0', Printion='0' WHERE CDID='00226'"));
    // Logging in again lets the session pick up the changed rights rows.
    session.logInAgain(QStringLiteral("ADMIN"), QStringLiteral("ADMIN"));
    struct Case {
        const char* form;
        const char* excel;
        bool newOn, editOn, deleteOn, checkOn, printOn, excelOn;
    };
    // 00224 governs the dealer window and 00226 the warehouse window. The Excel button has a
    // different object name in each, hence the column for it.
    const Case cases[] = {
        {"TFranchiserApp", "btnEXCEL", false, true, true, false, true, false},
        {"TStorageApp", "ToolButton1", true, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        kv::Form* form = open(c.form);
        EXPECT_EQ(enabled(form, "btnNew"), c.newOn);
        EXPECT_EQ(enabled(form, "btnEdit"), c.editOn);
        EXPECT_EQ(enabled(form, "btnDelete"), c.deleteOn);
        EXPECT_EQ(enabled(form, "btnChecked"), c.checkOn);
        EXPECT_EQ(enabled(form, "BtnPrint"), c.printOn);
        EXPECT_EQ(enabled(form, c.excel), c.excelOn);
        // btnSave is off because nothing is being edited, and btnLocate is on although the rights
        // differ between the windows.
        EXPECT_FALSE(enabled(form, "btnSave"));
        EXPECT_TRUE(enabled(form, "btnLocate"));
    }
    // Without a rights row nothing governed is offered.
    exec(QStringLiteral("DELETE FROM LimitList WHERE CDID='00226'"));
    session.logInAgain(QStringLiteral("ADMIN"), QStringLiteral("ADMIN"));
    kv::Form* form = open("TStorageApp");
    // A missing row counts as no right at all, not as full access, while refreshing stays
    // possible.
    for (const char* b : {"btnNew", "btnEdit", "btnDelete", "btnChecked", "BtnPrint", "ToolButton1"})
        EXPECT_FALSE(enabled(form, b)) << b;
    EXPECT_TRUE(enabled(form, "btnrefresh"));
}

// A refused archive step leaves the application unapproved on the server and the approval open in
// the window; the next save goes on from the refused step.
TEST_F(AppsTest, ARefusedArchiveStepLeavesTheDealerApplicationUnapproved)
{
    // A warehouse of another dealer already holds the code the automatic warehouse takes.
    exec(QStringLiteral("INSERT INTO StorageList (StorageID, StorageName, XZDM, JXSDM) VALUES ('A02', '旧仓', '3', "
                        "'S01')"));
    kv::Form* form = open("TFranchiserApp");
    selectApplication(form, QStringLiteral("代理商"), QStringLiteral("A02"));
    kv::clickButton(form, u"btnChecked");
    // The prices are created first, so the save gets past the price check and fails at the
    // warehouse.
    kv::clickButton(form, u"btnCreatePrice");
    session.dialogs().answer(kv::mrOk, QStringLiteral("代码重复，记录更新失败！"));
    kv::clickButton(form, u"btnSave");
    EXPECT_EQ(session.dialogs().lastText(), QStringLiteral("代码重复，记录更新失败！"));
    // The bar with nothing behind it shows that the checker was not stored either.
    EXPECT_EQ(rows(QStringLiteral("select checked, checker from CustomerAppList where CustomerID='A02'")), "False|");
    // The other dealer's warehouse keeps its name, so the refused step has not overwritten it.
    EXPECT_EQ(rows(QStringLiteral("select StorageName from StorageList where StorageID='A02'")), "旧仓");
    EXPECT_TRUE(enabled(form, "btnSave"));
    EXPECT_TRUE(enabled(form, "BtnCancel"));

    // With the obstacle gone, the same save is repeated without pressing btnChecked again: the
    // approval was still open.
    exec(QStringLiteral("DELETE FROM StorageList WHERE StorageID='A02'"));
    kv::clickButton(form, u"btnSave");
    EXPECT_EQ(rows(QStringLiteral("select checked from CustomerAppList where CustomerID='A02'")), "True");
    // The new warehouse takes the dealer's name and code, in place of the 旧仓 of S01 that stood
    // there before.
    EXPECT_EQ(rows(QStringLiteral("select StorageName, JXSDM, Xz from StorageList where StorageID='A02'")),
              "苏州代理|A02|1");
    EXPECT_EQ(calls("CreateStorageList", 0), "A02_CustomerList"); // once: the dealer was in
    // The dealer's link to its own warehouse is also filled in, although the dealer row was
    // created during the refused attempt.
    EXPECT_EQ(rows(QStringLiteral("select DefStock from CustomerList where CustomerID='A02'")), "A02");
}

TEST_F(AppsTest, AWarehouseApplicationIsApprovedUnlessTheArchiveRefuses)
{
    struct Case {
        const char* existing; // a warehouse already holding the code
        const char* message;
        const char* checked;
        const char* archive;
    };
    // The refused case has to come first. It leaves CK21 unapproved, so the second case can
    // approve the same application. A null message means that no dialog is expected.
    const Case cases[] = {
        {"INSERT INTO StorageList (StorageID, StorageName) VALUES ('CK21', '旧仓')", "记录更新失败！", "False",
         "旧仓||"},
        {nullptr, nullptr, "True", "杭州店仓|S01|OutPrice1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checked);
        // Each round starts without CK21 in the archive; otherwise the row of the first case would
        // block the second.
        exec(QStringLiteral("DELETE FROM StorageList WHERE StorageID='CK21'"));
        if (c.existing)
            exec(QString::fromUtf8(c.existing));
        kv::Form* form = open("TStorageApp");
        EXPECT_EQ(form->caption(), QStringLiteral("仓库档案申请"));
        selectApplication(form, QStringLiteral("专卖店"), QStringLiteral("CK21"));
        kv::clickButton(form, u"btnChecked");
        if (c.message)
            session.dialogs().answer(kv::mrOk, QString::fromUtf8(c.message));
        kv::clickButton(form, u"btnSave");
        if (c.message) {
            EXPECT_EQ(session.dialogs().lastText(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(rows(QStringLiteral("select checked from StorageAppList where StorageID='CK21'")), c.checked);
        // In the refused case the dealer and price columns stay empty, which shows that the
        // existing row was not filled from the application.
        EXPECT_EQ(rows(QStringLiteral("select StorageName, JXSDM, JGXZ from StorageList where StorageID='CK21'")),
                  c.archive);
        form->close();
    }
    // The refused attempt is in the log as well, since the refusal comes from the server's answer
    // to this very call.
    EXPECT_EQ(calls("CreateStorageList", 0), "CK21_StorageList,CK21_StorageList");
}

TEST_F(AppsTest, TheNatureTreeListsTheApplicationsOfANature)
{
    // With A02 from the test data there are now two agents, nature 4, and one branch, nature 2.
    exec(QStringLiteral("INSERT INTO CustomerAppList (CustomerID, CustomerName, SXDM) VALUES ('A03', '无锡代理', '4'), "
                        "('B01', '北京分部', '2')"));
    kv::Form* form = open("TFranchiserApp");
    auto* tree = kv::widgetByName<QTreeWidget>(form, u"TreeView1");
    QStringList natures;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        natures << tree->topLevelItem(i)->text(0);
    // The position of a node is its nature code minus one, so the agents with code 4 stand at
    // index 3.
    EXPECT_EQ(natures.join(u','), QStringLiteral("总部,分部,专卖店,代理商,批发商,中转仓,代理商店"));
    QTreeWidgetItem* agents = tree->topLevelItem(3);
    for (int pass = 0; pass < 2; ++pass) { // expanding again builds the children anew
        tree->collapseItem(agents);
        tree->expandItem(agents);
        // If the second expansion added to the old children instead of replacing them, the count
        // would be 4.
        ASSERT_EQ(agents->childCount(), 2);
        EXPECT_EQ(agents->child(0)->text(0), QStringLiteral("[A02]苏州代理"));
        EXPECT_EQ(agents->child(1)->text(0), QStringLiteral("[A03]无锡代理"));
        // Expanding a node also narrows the list beside the tree to that nature.
        EXPECT_EQ(gridColumn(form, QStringLiteral("DBGridEh1"), QStringLiteral("CustomerID")),
                  QStringLiteral("A02,A03"));
    }
    // A nature node filters the list; an application node selects its application.
    emit tree->itemClicked(tree->topLevelItem(1), 0);
    EXPECT_EQ(gridColumn(form, QStringLiteral("DBGridEh1"), QStringLiteral("CustomerID")), QStringLiteral("B01"));
    // The list is showing the branches at this point, so clicking an agent has to bring its
    // application back and not just search the visible rows.
    emit tree->itemClicked(agents->child(1), 0);
    EXPECT_EQ(kv::editText(form, u"EdCustomerName"), QStringLiteral("无锡代理"));
}

// Two schemes conflict when they overlap in every property, and a property left open overlaps with
// any value. Only the third case passes, so just one row may be added.
TEST_F(AppsTest, ASpecialPriceSchemeConflictsOnlyWhenEveryPropertySharesAValue)
{
    exec(QStringLiteral("INSERT INTO SpProperty1 (GGDM, GGMC) VALUES ('1', '一'), ('11', '十一')"));
    session.logInAgain(QStringLiteral("ADMIN"), QStringLiteral("ADMIN")); // the cache carries the new codes
    // The codes are stored as a list with a comma after each item. The numbers 1 and 5 leave a gap
    // on purpose for the check of the next number.
    exec(QStringLiteral(
        "INSERT INTO CustomerDefineSpPrice (CustomerID, XH, SpProperty1, SpProperty1MC, JGXZ, ZK) "
        "VALUES ('A02', 1, '11,', '十一,', 'OutPrice1', 1), ('A02', 5, '02,', '裤装,', 'OutPrice1', 1)"));
    struct Case {
        const char* property1; // the entry ticked under the first property, or none
        const char* property2;
        bool conflict;
    };
    // The third case guards the comparison by whole items: as plain text "1," is contained in
    // "11,", and a simple search would report a conflict with row 1. It does not meet row 5
    // either, whose code is 02.
    const Case cases[] = {
        {"11-十一", nullptr, true}, // the same code as row 1, every other property open
        {nullptr, "01-春夏", true}, // an open first property meets every row
        {"1-一", nullptr, false},   // "1," is not the item "11,"
    };
    kv::Form* form = open("TFranchiserApp");
    selectApplication(form, QStringLiteral("代理商"), QStringLiteral("A02"));
    kv::clickButton(form, u"btnEdit");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property1 ? c.property1 : c.property2);
        session.dialogs().onModal(QStringLiteral("TCustomerDefineSpPriceForm"), [c](QWidget* dlg) {
            auto tick = [dlg](int list, const char* entry) {
                auto* box = kv::widgetByName<kv::CheckListBox>(dlg, QStringLiteral("CheckListBox%1").arg(list));
                const int index = int(box->entries().indexOf(QString::fromUtf8(entry)));
                // The entry must match in full, code and name; an unknown one gives -1 and stops
                // the tick with a failure.
                ASSERT_GE(index, 0) << entry;
                box->setCurrentRow(index);
                box->item(index)->setCheckState(Qt::Checked);
            };
            if (c.property1)
                tick(1, c.property1);
            if (c.property2)
                tick(2, c.property2);
            // The price is ticked in every case, so a scheme without a price cannot be what stops
            // the dialog.
            tick(9, "OutPrice1-零售价");
            kv::clickButton(dlg, u"RzBitBtn1");
        });
        // The answer is registered only for the conflicting cases.
        if (c.conflict)
            session.dialogs().answer(kv::mrOk, QStringLiteral("此方案有冲突，请检查!!!"));
        kv::clickButton(form, u"btnAddSpPrice");
    }
    // The new scheme gets 6, one more than the highest number. Counting the rows would have given
    // 3. Neither conflicting scheme has left a row.
    EXPECT_EQ(gridColumn(form, QStringLiteral("DBGridEh4"), QStringLiteral("XH")), QStringLiteral("1,5,6"));
    // The names keep their own trailing comma, and the joining adds another: "十一," and "裤装," and
    // "一," become the text with the double commas.
    EXPECT_EQ(gridColumn(form, QStringLiteral("DBGridEh4"), QStringLiteral("SpProperty1MC")),
              QStringLiteral("十一,,裤装,,一,"));
}

TEST_F(AppsTest, TheWarehouseChoosersOfAWarehouseApplicationKeepToItsChannelAndDealer)
{
    // A shop warehouse of the same dealer, one of another nature, and the application's own code.
    exec(QStringLiteral("INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM) VALUES "
                        "('CK21', '杭州店仓', '3', '0101', 'S01'), ('CK22', '中转仓', '6', '0101', 'S01'), "
                        "('CK23', '苏州店仓', '7', '0101', 'S01')"));
    kv::Form* form = open("TStorageApp");
    selectApplication(form, QStringLiteral("专卖店"), QStringLiteral("CK21"));
    kv::clickButton(form, u"btnEdit");
    // CK22 is absent because of its nature 6, and CK21 because a warehouse cannot be its own
    // partner. The first row, CK02, is the one taken.
    pickWarehouse(form, QStringLiteral("EdDefTMC"), QStringLiteral("CK02,CK23"));
    EXPECT_EQ(kv::editText(form, u"EdDefTCK"), QStringLiteral("CK02"));
    // The transit chooser is limited to nature 6, which only CK22 has here.
    pickWarehouse(form, QStringLiteral("EdDefMMC"), QStringLiteral("CK22"));
    EXPECT_EQ(kv::editText(form, u"EdDefMCK"), QStringLiteral("CK22"));
    // For a shop, the shipping chooser offers the transit warehouse too.
    pickWarehouse(form, QStringLiteral("EdDefMC"), QStringLiteral("CK22"));
    // An agent's shipping warehouse is a head-office warehouse of the upper channel; its transit
    // chooser does not open.
    choose(form, QStringLiteral("EdXZDM"), QStringLiteral("代理商"));
    pickWarehouse(form, QStringLiteral("EdDefMC"), QStringLiteral("CK01"));
    EXPECT_EQ(kv::editText(form, u"EdDefCK"), QStringLiteral("CK01"));
    // No handler is registered for this click, as no dialog is expected.
    kv::widgetByName<kv::ButtonEdit>(form, u"EdDefMMC")->button()->click();
}

TEST_F(AppsTest, FindReloadsTheMatchingApplicationsAndDeleteRemovesOne)
{
    // The doubled quote is SQL's way of writing one, so the stored name is O'Neil分部.
    exec(QStringLiteral("INSERT INTO CustomerAppList (CustomerID, CustomerName, SXDM) VALUES ('B01', '北京分部', '2'), "
                        "('B02', 'O''Neil分部', '2')"));
    kv::Form* form = open("TFranchiserApp");
    // The list is sorted by nature and then by code, which puts the branches of nature 2 before
    // the agent of nature 4.
    EXPECT_EQ(gridColumn(form, QStringLiteral("DBGridEh1"), QStringLiteral("CustomerID")),
              QStringLiteral("B01,B02,A02"));
    struct Case {
        const char* box;
        const char* edit;
        const char* text;
        const char* found;
    };
    // Both searches match a part of the text: O'Neil finds the longer name, and 0 occurs in all
    // three codes.
    const Case cases[] = {
        {"CheckBox6", "Edit2", "O'Neil", "B02"}, // a quote in the search text stays text
        {"CheckBox5", "Edit1", "0", "B01,B02,A02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        kv::clickButton(form, u"btnLocate");
        // Both boxes are set in each round, so that a condition ticked earlier does not narrow the
        // next search.
        for (const char* box : {"CheckBox5", "CheckBox6"})
            kv::widgetByName<QCheckBox>(form, QString::fromLatin1(box))->setChecked(qstrcmp(box, c.box) == 0);
        kv::setEditText(form, QString::fromLatin1(c.edit), QString::fromUtf8(c.text));
        kv::clickButton(form, u"RzBitBtn2");
        EXPECT_EQ(gridColumn(form, QStringLiteral("DBGridEh1"), QStringLiteral("CustomerID")),
                  QString::fromUtf8(c.found));
    }
    // The first row of the list is the current one.
    session.dialogs().answer(kv::mrYes, QStringLiteral("删除"));
    // The last search has left B01 at the top, so that is the one deleted.
    kv::clickButton(form, u"btnDelete");
    EXPECT_EQ(gridColumn(form, QStringLiteral("DBGridEh1"), QStringLiteral("CustomerID")), QStringLiteral("B02,A02"));
    // The server is asked in order of the code alone, hence A02 comes first here but last in the
    // grid.
    EXPECT_EQ(rows(QStringLiteral("select CustomerID from CustomerAppList order by CustomerID")), "A02;B02");
}

// Both application grids alternate white and light blue rows and write the selected one in red.
TEST_F(AppsTest, TheApplicationGridWritesTheSelectedRowInRed)
{
    // Together with the application already in the test data this makes two rows, the fewest that
    // can show alternating colours. The warehouse list gets its second row below.
    exec(
        QStringLiteral("INSERT INTO CustomerAppList (CustomerID, CustomerName, SXDM) VALUES ('B01', '北京分部', '2')"));
    exec(QStringLiteral("INSERT INTO StorageAppList (StorageID, StorageName, XZDM) VALUES ('CK22', '宁波店仓', '3')"));
    for (const char* cls : {"TFranchiserApp", "TStorageApp"}) {
        SCOPED_TRACE(cls);
        kv::Form* form = open(cls);
        expectListStyle(kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1"));
        form->close();
    }
}

// Each application list goes to the workbook of its title: the header line, the grid's titles in
// bold, the applications, and the page footer with the page and the page count.
TEST_F(AppsTest, TheApplicationListGoesToTheWorkbookOfItsTitle)
{
    struct Case {
        const char* cls;
        const char* button;
        const char* title;
        const char* firstCaption;
        const char* codes;
    };
    // The queries sort by nature and code as the windows do, so the comparison covers the order of
    // the exported rows as well as their content.
    const Case cases[] = {
        {"TFranchiserApp", "btnEXCEL", "经销商", "经销商代码",
         "SELECT CustomerID FROM CustomerAppList WHERE SXDM IS NOT NULL ORDER BY SXDM, CustomerID"},
        {"TStorageApp", "ToolButton1", "仓库", "仓库代码",
         "SELECT StorageID FROM StorageAppList WHERE XZDM IS NOT NULL ORDER BY XZDM, StorageID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        kv::Form* form = open(c.cls);
        const QString title = QString::fromUtf8(c.title);
        const QString path = kv::programFile(title + QStringLiteral(".xls"));
        // A file left by an earlier run is removed first; otherwise the check for its existence
        // would pass without an export.
        QFile::remove(path);
        kv::clickButton(form, QString::fromLatin1(c.button));
        ASSERT_TRUE(QFile::exists(path));
        // The reader takes the first line of the sheet as column names. The title is therefore
        // found as the name of column 0, and the grid's captions are the first data row.
        const kv::RecordSet sheet = kv::readSheetTable(path, title);
        EXPECT_EQ(sheet.column(0).name, title); // the header line
        // One row of captions and at least one application, so the comparison below is not between
        // two empty lists.
        ASSERT_GE(sheet.rowCount(), 2);
        EXPECT_EQ(sheet.textAt(0, 0), QString::fromUtf8(c.firstCaption));
        QStringList written;
        // Row 0 holds the captions, so the codes start at 1.
        for (int r = 1; r < sheet.rowCount(); ++r)
            written << sheet.textAt(r, 0).trimmed();
        EXPECT_EQ(written.join(u';').toStdString(), rows(QString::fromUtf8(c.codes)));

        const kv::excel::XlsLayout layout = kv::excel::readXlsLayout(path);
        EXPECT_EQ(layout.pageFooter, QStringLiteral("Page &P of &N"));
        QList<std::pair<int, int>> titles;
        // Cells are counted from 0 and the title line is row 0, which makes the captions row 1:
        // {1, 0}, {1, 1} and so on.
        for (int k = 0; k < sheet.columnCount(); ++k)
            titles.append({1, k});
        // Makes sure that several captions were found before the exact comparison with the bold
        // cells.
        EXPECT_GE(titles.size(), 2);
        EXPECT_EQ(layout.boldCells, titles) << "the titles' row, and no other cell";
        QFile::remove(path);
        form->close();
    }
}

} // namespace
