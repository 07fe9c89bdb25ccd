/*
 * Drives the brand form through its buttons, edits and keys against a test server, then compares
 * the grid, the dialogs, the database rows and the server's log of calls. The fixture opens a
 * session, loads the module and opens the form, so a test body starts in browse state. Answers to
 * dialogs are queued before the click or key that raises them. The call log tells a refusal made
 * by the form, which sends nothing, from one made by the server, which the triggers in the fixture
 * SQL provoke.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QToolButton>

#include "kv/framework/DMServerUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

namespace {

using namespace kvtest::FormSteps;

// Brands the server refuses: "99" cannot be added, "LK" cannot be deleted; "O'1" holds a quote.
const QStringList BrandFixture = {
    QStringLiteral("CREATE TRIGGER refuse_brand BEFORE INSERT ON PinPai WHEN new.PPDM = '99' "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                   "CREATE TRIGGER keep_brand BEFORE DELETE ON PinPai WHEN old.PPDM = 'LK' "
                   "BEGIN SELECT RAISE(ABORT, 'in use'); END;"
                   "INSERT INTO PinPai (PPDM, PPMC) VALUES ('LK', '锁定'), ('O''1', '引号');")};

// The loops over visibility and enabled state walk this list. The char16_t pointers convert
// directly to the QStringView that enabled() and visible() take, while failure messages need
// QString::fromUtf16 first.
const char16_t* const AllButtons[] = {u"btnSave",   u"btnNew",   u"btnEdit",  u"BtnCancel",  u"btnDelete",
                                      u"btnLocate", u"BtnPrint", u"btnExcel", u"btnrefresh", u"btnClose"};

// GoogleTest builds a new fixture object for each test, so the session and the form and grid
// pointers never pass from one test to the next.
class BrandList : public ::testing::Test {
protected:
    // The options are a parameter so that a derived fixture can log in as another user. Passing
    // other options replaces the default as a whole, BrandFixture included.
    explicit BrandList(const kvtest::ClientSessionOptions& options = adminSession(BrandFixture)) : session(options)
    {
        session.loadModule(QStringLiteral("BasicsModule"));
        form = session.openForm(QStringLiteral("TPinPai"));
        grid = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1");
    }
    // Counts the save calls that reached the server, refused ones too: a refused save followed by
    // a refused retry gives 2.
    int saves() { return static_cast<int>(sentTexts(session.server(), QStringLiteral("SaveADOData")).size()); }
    // Reads the server's table and not the grid, so a row that was posted in the form but not
    // accepted by the server is missing here. With BrandFixture the start is 01, LK, O'1.
    QStringList brands() { return column(session.server(), QStringLiteral("select PPDM from PinPai order by PPDM")); }
    // Leaves the form in entry state with both edits filled; saving or cancelling is up to the
    // caller.
    void newBrand(const QString& code, const QString& name)
    {
        kv::clickButton(form, u"btnNew");
        type(form, u"RZ1", code);
        type(form, u"RZ2", name);
    }

    // Form and grid are plain pointers into the opened window and dangle once it is closed and
    // deleted. A test that closes the form has to watch it through a QPointer.
    kvtest::ClientSession session;
    kv::Form* form = nullptr;
    kv::DataGrid* grid = nullptr;
};

// Walks through four local refusals in one entry, then corrects the data and saves. The entry
// stays open after each refusal, so each step types only what the next check needs.
TEST_F(BrandList, ANewBrandIsCheckedLocallyThenSavedAsOneBatch)
{
    EXPECT_EQ(form->caption(), QStringLiteral("品牌维护"));
    for (const char16_t* button : AllButtons)
        EXPECT_TRUE(visible(form, button)) << QString::fromUtf16(button).toStdString();
    // Brand 01 of the demo data plus LK and O'1 from the fixture.
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->cellText(0, 1), QStringLiteral("演示"));
    EXPECT_TRUE(enabled(form, u"btnNew"));
    EXPECT_FALSE(enabled(form, u"btnSave"));
    EXPECT_TRUE(kv::widgetByName<kv::DBEdit>(form, u"RZ2")->isReadOnly());

    // A code made of blanks only must count as missing. The name is valid here, so the code is the
    // one thing that can be refused.
    newBrand(QStringLiteral("   "), QStringLiteral("新品牌"));
    EXPECT_TRUE(enabled(form, u"btnSave"));
    EXPECT_FALSE(enabled(form, u"btnNew"));
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_FALSE(kv::widgetByName<kv::DBEdit>(form, u"RZ1")->isReadOnly());
    session.dialogs().answer(kv::mrOk, QStringLiteral("请输入品牌代码！"));
    kv::clickButton(form, u"btnSave");
    // Code 01 already exists, yet the blank name is reported first: the duplicate checks come
    // after the checks for missing input.
    type(form, u"RZ1", QStringLiteral("01"));
    type(form, u"RZ2", QStringLiteral(" "));
    session.dialogs().answer(kv::mrOk, QStringLiteral("请输入品牌名称！"));
    kv::clickButton(form, u"btnSave");
    type(form, u"RZ2", QStringLiteral("新品牌"));
    session.dialogs().answer(kv::mrOk, QStringLiteral("品牌代号重复,请重新输入！"));
    kv::clickButton(form, u"btnSave");
    // The code is now free, but 演示 is the name of brand 01, so the name check refuses on its own.
    type(form, u"RZ1", QStringLiteral("02"));
    type(form, u"RZ2", QStringLiteral("演示"));
    session.dialogs().answer(kv::mrOk, QStringLiteral("品牌名称重复,请重新输入！"));
    kv::clickButton(form, u"btnSave");
    // None of the four refusals may have cost a call to the server.
    EXPECT_EQ(saves(), 0);
    EXPECT_TRUE(enabled(form, u"btnSave")); // still being entered

    type(form, u"RZ2", QStringLiteral("新品牌"));
    kv::clickButton(form, u"btnSave");
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(column(session.server(), QStringLiteral("select PPMC from PinPai where PPDM = '02'")),
              QStringList{QStringLiteral("新品牌")});
    EXPECT_FALSE(enabled(form, u"btnSave"));
    EXPECT_TRUE(kv::widgetByName<kv::DBEdit>(form, u"RZ1")->isReadOnly());
    EXPECT_EQ(grid->rowCount(), 4);
    // One text for each refusal; a fifth would mean that the successful save raised a message as
    // well.
    EXPECT_EQ(session.dialogs().texts().size(), 4);
}

// Three edits of the same row: one unchanged, one refused and then corrected, one cancelled.
TEST_F(BrandList, AnEditKeepsTheCodeAndChecksOnlyWhatChanged)
{
    grid->setCurrentRow(0); // 01 演示
    kv::clickButton(form, u"btnEdit");
    EXPECT_TRUE(kv::widgetByName<kv::DBEdit>(form, u"RZ1")->isReadOnly());
    EXPECT_FALSE(kv::widgetByName<kv::DBEdit>(form, u"RZ2")->isReadOnly());
    // The row's own code and name are in the list already, so a duplicate check that did not leave
    // out unchanged values would refuse this save.
    kv::clickButton(form, u"btnSave"); // unchanged: no check refuses it
    EXPECT_TRUE(session.dialogs().texts().isEmpty());
    EXPECT_FALSE(enabled(form, u"btnSave"));

    kv::clickButton(form, u"btnEdit");
    // 锁定 is the name of brand LK, so a changed name is still compared with the other rows.
    type(form, u"RZ2", QStringLiteral("锁定"));
    session.dialogs().answer(kv::mrOk, QStringLiteral("品牌名称重复,请重新输入！"));
    kv::clickButton(form, u"btnSave");
    type(form, u"RZ2", QStringLiteral("演示二"));
    kv::clickButton(form, u"btnSave");
    EXPECT_EQ(column(session.server(), QStringLiteral("select PPMC from PinPai where PPDM = '01'")),
              QStringList{QStringLiteral("演示二")});

    // Cancel asks first; No keeps the change being entered.
    kv::clickButton(form, u"btnEdit");
    type(form, u"RZ2", QStringLiteral("不要"));
    session.dialogs().answer(kv::mrNo, QStringLiteral("当前更改将被取消，请确认是否继续？"));
    kv::clickButton(form, u"BtnCancel");
    EXPECT_TRUE(enabled(form, u"btnSave"));
    session.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消，请确认是否继续？"));
    kv::clickButton(form, u"BtnCancel");
    EXPECT_FALSE(enabled(form, u"btnSave"));
    // The cancelled text is gone and the name from the last accepted save is back.
    EXPECT_EQ(grid->cellText(0, 1), QStringLiteral("演示二"));
}

// Closing the list by the window's close box while a brand is being entered ("关闭" is disabled
// then) asks before the typed data goes: "否" keeps the form open with what was typed, "是" closes
// it and nothing is saved. A list in browse state closes without a word.
TEST_F(BrandList, ClosingWhileEnteringAsksBeforeGivingUpTheTypedData)
{
    // A QPointer turns null when its object is destroyed, which lets the test tell a deleted form
    // from one that is merely hidden.
    QPointer<kv::Form> brand = form;
    newBrand(QStringLiteral("07"), QStringLiteral("未存"));
    EXPECT_FALSE(enabled(brand, u"btnClose"));
    session.dialogs().answer(kv::mrNo, DiscardEditsQuestion);
    brand->close();
    ASSERT_TRUE(brand);
    EXPECT_TRUE(brand->isVisible());
    EXPECT_TRUE(enabled(brand, u"btnSave"));
    EXPECT_EQ(kv::widgetByName<kv::DBEdit>(brand, u"RZ2")->text(), QStringLiteral("未存"));

    session.dialogs().answer(kv::mrYes, DiscardEditsQuestion);
    brand->close();
    // The closed form is deleted through a posted DeferredDelete event. No event loop runs in the
    // test body, so the event has to be delivered by hand before the pointer can be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(brand);
    EXPECT_EQ(saves(), 0);
    EXPECT_FALSE(brands().contains(QStringLiteral("07")));

    QPointer<kv::Form> browsed = session.openForm(QStringLiteral("TPinPai"));
    kv::clickButton(browsed, u"btnClose");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(browsed);
    // Both texts belong to the two close attempts during entry; closing the browsed list added
    // none.
    EXPECT_EQ(session.dialogs().texts().size(), 2);
}

// The brand list used to write a refused save to error.log only; it shows it as the other lists do.
TEST_F(BrandList, ARefusedSaveIsShownAndLoggedAndStaysPendingUntilARefresh)
{
    // The trigger refuse_brand aborts the insert of code 99. The local checks pass, since neither
    // the code nor the name is in the list.
    newBrand(QStringLiteral("99"), QStringLiteral("拒绝"));
    session.dialogs().answer(kv::mrOk, QStringLiteral("代码重复，记录更新失败！"));
    kv::clickButton(form, u"btnSave");
    EXPECT_TRUE(errorLog().contains(QStringLiteral("代码重复，记录更新失败！")));
    EXPECT_EQ(brands(), (QStringList{QStringLiteral("01"), QStringLiteral("LK"), QStringLiteral("O'1")}));
    EXPECT_EQ(grid->rowCount(), 4); // posted, not sent
    EXPECT_FALSE(enabled(form, u"btnSave"));

    // F2 in browse state sends the pending row again.
    session.dialogs().answer(kv::mrOk, QStringLiteral("代码重复，记录更新失败！"));
    form->setFocus();
    pressKey(form, Qt::Key_F2);
    // The first call came from the button and the second from F2, although the save button is
    // disabled at that point.
    EXPECT_EQ(saves(), 2);

    // A refresh reloads from the server and drops the pending row, which takes the grid from four
    // rows back to three.
    kv::clickButton(form, u"btnrefresh");
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_FALSE(enabled(form, u"btnSave"));
}

// Covers a declined, an accepted and a server-refused delete, in that order.
TEST_F(BrandList, DeleteSendsItsStatementAtOnceAndKeepsARefusedRow)
{
    // The rows are in code order 01, LK, O'1, so index 2 is the brand with the quote.
    grid->setCurrentRow(2); // O'1
    session.dialogs().answer(kv::mrNo, QStringLiteral("当前属性信息将被删除，请确认是否继续"));
    kv::clickButton(form, u"btnDelete");
    EXPECT_TRUE(sentTexts(session.server(), QStringLiteral("UpDateTableSTR")).isEmpty());

    session.dialogs().answer(kv::mrYes, QStringLiteral("当前属性信息将被删除，请确认是否继续"));
    kv::clickButton(form, u"btnDelete");
    const QStringList statements = sentTexts(session.server(), QStringLiteral("UpDateTableSTR"));
    ASSERT_EQ(statements.size(), 1);
    // The quote in the code has to be doubled inside the SQL literal: O'1 becomes 'O''1'.
    // Undoubled, it would end the literal early and break the statement.
    EXPECT_TRUE(statements[0].contains(QStringLiteral("delete from PinPai where rtrim(PPDM)='O''1'")))
        << statements[0].toStdString();
    EXPECT_EQ(brands(), (QStringList{QStringLiteral("01"), QStringLiteral("LK")}));
    EXPECT_EQ(grid->rowCount(), 2);

    grid->setCurrentRow(1); // LK, which the server keeps
    // Two dialogs follow one click, the question and then the failure message, so both answers are
    // queued in that order.
    session.dialogs().answer(kv::mrYes, QStringLiteral("当前属性信息将被删除，请确认是否继续"));
    session.dialogs().answer(kv::mrOk, QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"));
    kv::clickButton(form, u"btnDelete");
    // The row may leave the grid only once the server has deleted it, otherwise grid and table
    // would disagree.
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(brands(), (QStringList{QStringLiteral("01"), QStringLiteral("LK")}));
    EXPECT_TRUE(enabled(form, u"btnDelete"));
}

// A delete commits only its own row: a save the server refused before stays pending.
TEST_F(BrandList, ADeleteLeavesAnEarlierRefusedRowPending)
{
    newBrand(QStringLiteral("99"), QStringLiteral("拒绝"));
    session.dialogs().answer(kv::mrOk, QStringLiteral("代码重复，记录更新失败！"));
    kv::clickButton(form, u"btnSave");
    grid->setCurrentRow(2); // O'1
    session.dialogs().answer(kv::mrYes, QStringLiteral("当前属性信息将被删除，请确认是否继续"));
    kv::clickButton(form, u"btnDelete");
    session.dialogs().answer(kv::mrOk, QStringLiteral("代码重复，记录更新失败！"));
    form->setFocus();
    pressKey(form, Qt::Key_F2);
    // Had the delete also committed the pending row 99, F2 would find nothing to send and the
    // count would stay at 1.
    EXPECT_EQ(saves(), 2);
}

// Searches by code, by name and with empty text, with an entry in between while the grid shows
// only part of the list.
TEST_F(BrandList, FindSendsTheTextQuotedAndLeavesTheDuplicateCheckTheWholeList)
{
    kv::clickButton(form, u"btnLocate");
    EXPECT_TRUE(kv::widgetByName<QWidget>(form, u"dxDockPanel2")->isVisible());
    // The outer blanks are trimmed and the quote is doubled, so " O' " arrives as the pattern
    // '%O''%', which matches O'1.
    kv::setEditText(form, u"cxTextEdit1", QStringLiteral(" O' "));
    kv::clickButton(form, u"RzBitBtn1");
    EXPECT_TRUE(sentTexts(session.server(), QStringLiteral("GetDataFromSrvRdt"))
                    .last()
                    .contains(QStringLiteral("Select PPDM,PPMC from PINPAI where PPDM like '%O''%' order by PPdm ")));
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->cellText(0, 0), QStringLiteral("O'1"));

    kv::setEditText(form, u"cxComboBox1", QStringLiteral("品牌名称"));
    kv::setEditText(form, u"cxTextEdit1", QStringLiteral("锁"));
    kv::clickButton(form, u"RzBitBtn1");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->cellText(0, 0), QStringLiteral("LK"));

    // The grid now shows LK alone, yet code 01 must still be refused: a check against the visible
    // rows would let the duplicate through.
    newBrand(QStringLiteral("01"), QStringLiteral("又一个"));
    session.dialogs().answer(kv::mrOk, QStringLiteral("品牌代号重复,请重新输入！"));
    kv::clickButton(form, u"btnSave");
    // The number of loads is taken before the click, so an unchanged number proves that the search
    // sent nothing during entry.
    const auto loads = sentTexts(session.server(), QStringLiteral("GetDataFromSrvRdt")).size();
    kv::clickButton(form, u"RzBitBtn1"); // while editing: nothing
    EXPECT_EQ(sentTexts(session.server(), QStringLiteral("GetDataFromSrvRdt")).size(), loads);

    session.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
    kv::clickButton(form, u"BtnCancel");
    // Empty text lifts the restriction and brings all three brands back.
    kv::setEditText(form, u"cxTextEdit1", QString());
    kv::clickButton(form, u"RzBitBtn1");
    EXPECT_EQ(grid->rowCount(), 3);
}

// A search without a match produces the empty list, so no brand has to be deleted first.
TEST_F(BrandList, AnEmptyListLeavesOnlyNewRefreshAndCloseEnabled)
{
    kv::setEditText(form, u"cxTextEdit1", QStringLiteral("无此品牌"));
    kv::clickButton(form, u"RzBitBtn1");
    ASSERT_EQ(grid->rowCount(), 0);
    for (const char16_t* button : AllButtons) {
        const QStringView name(button);
        const bool expected = name == u"btnNew" || name == u"btnrefresh" || name == u"btnClose";
        EXPECT_EQ(enabled(form, button), expected) << name.toString().toStdString();
    }
}

// The preview is modal and would block the click, so its answer is queued beforehand.
TEST_F(BrandList, PrintPreviewsTheListGrid)
{
    session.dialogs().answerModal(QStringLiteral("PrintPreview"), kv::mrCancel);
    kv::clickButton(form, u"BtnPrint");
    ASSERT_EQ(session.dialogs().shown().size(), 1);
    EXPECT_EQ(session.dialogs().shown().first().kind, kv::DialogKind::PrintPreview);
    EXPECT_EQ(grid->printTitle(), QStringLiteral("品牌维护"));
}

// A list the server does not give is logged, and the buttons say the list is not open.
TEST(BrandListLoad, AFailedLoadIsLoggedAndLeavesTheListClosed)
{
    // A plain TEST, because the fixture would already have opened the form over a working
    // connection. The socket is closed after the module is loaded and before the form asks for its
    // rows.
    kvtest::ClientSession session(adminSession());
    session.loadModule(QStringLiteral("BasicsModule"));
    dataModuleSocket()->close();
    session.dialogs().answer(kv::mrOk, QStringLiteral("数据读取失败，数据集未打开！"));
    kv::Form* form = session.openForm(QStringLiteral("TPinPai"));
    EXPECT_EQ(session.dialogs().shown().last().caption, QStringLiteral("错误"));
    EXPECT_TRUE(errorLog().contains(QStringLiteral("品牌信息加载错误")));
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1")->rowCount(), 0);
}

// Runs the same opening steps as U001, who lacks the save item. BrandFixture is not passed on
// here.
class BrandListWithoutSave : public BrandList {
protected:
    BrandListWithoutSave() : BrandList(operatorWithoutSave()) {}
};

// Hiding the button alone is not enough, since F2 saves too. The key must neither send the entry
// nor raise a message.
TEST_F(BrandListWithoutSave, HasNoSaveButtonAndF2DoesNothing)
{
    EXPECT_FALSE(visible(form, u"btnSave"));
    for (const char16_t* button : AllButtons) {
        if (QStringView(button) != u"btnSave") {
            EXPECT_TRUE(visible(form, button)) << QString::fromUtf16(button).toStdString();
        }
    }
    newBrand(QStringLiteral("03"), QStringLiteral("无权"));
    form->setFocus();
    pressKey(form, Qt::Key_F2);
    EXPECT_EQ(saves(), 0);
    EXPECT_TRUE(session.dialogs().texts().isEmpty());
}

} // namespace
