/*
 * Tests the update server window TUpdateServer and the modal chooser TUpdateServerSelF against the
 * rows of UpdateServerList. The window's tests go through UpdateServerSession, while the chooser's
 * test builds the dialog itself on a plain client session. Dialog answers are registered ahead of
 * the click that needs them, and a failed save or delete needs one for each message. The chooser
 * is driven through whenLoaded, from inside showModal.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "FormSession.h"
#include "UpdateServerSel.h"

namespace {

using namespace kvtest::FormSteps;

// The server refuses the code "99" and the deletion of server "02".
QStringList updateServerRefusals()
{
    // RAISE(ABORT) fails the statement and undoes it, so 99 never gets in and 02 stays. Other
    // codes are untouched, which lets one test delete 0'3 and then be refused on 02.
    return {QStringLiteral("CREATE TRIGGER refuse_99 BEFORE INSERT ON UpdateServerList WHEN new.SXDM = '99' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                           "CREATE TRIGGER keep_02 BEFORE DELETE ON UpdateServerList WHEN old.SXDM = '02' "
                           "BEGIN SELECT RAISE(ABORT, 'in use'); END;")};
}

// Runs the step once the chooser's list has arrived: the drive starts while the remote call that
// loads it still lets events run, so it must not wait there.
void whenLoaded(QWidget* dlg, const std::function<void(QWidget*)>& step)
{
    // The cast is unchecked, so dlg must be a TUpdateServerSelF.
    auto* set = static_cast<TUpdateServerSelF*>(dlg)->CDS_Main;
    auto* poll = new QTimer(dlg);
    // The dialog owns the timer, so polling ends with it at the latest. step is captured by value
    // because the function passed in may be gone when the timer fires.
    QObject::connect(poll, &QTimer::timeout, dlg, [poll, set, dlg, step] {
        if (!set->isActive())
            return;
        // Stopped before the step runs: the step can open a message box, whose event loop would
        // let the timer fire again and start the step a second time.
        poll->stop();
        step(dlg);
    });
    poll->start(10);
}

struct UpdateServerSession : FormSession {
    explicit UpdateServerSession(const kvtest::ClientSessionOptions& options)
        : FormSession(options, QStringLiteral("TUpdateServer"))
    {
    }
    QStringList servers()
    {
        return column(client.server(), QStringLiteral("select SXDM, IP, Port from UpdateServerList order by 1"));
    }
    // The port belongs in RZ5, not in RZ4.
    void fill(const char* code, const char* name, const char* ip, const char* port)
    {
        type(form, u"RZ1", u8(code));
        type(form, u"RZ2", u8(name));
        type(form, u"RZ3", u8(ip));
        type(form, u"RZ5", u8(port));
    }
};

TEST(UpdateServer, ABlankFieldOrATakenCodeOrNameIsRefusedBeforeAnythingIsSent)
{
    struct Case {
        const char* code;
        const char* name;
        const char* ip;
        const char* port;
        const char* message;
    };
    // Each row breaks a single rule and is valid otherwise. The code " " shows that blanks count
    // as missing; 01 and the name in the last row are already taken.
    const Case cases[] = {
        {" ", "华北", "10.0.0.1", "211", "请输入服务器代码！"},
        {"03", "", "10.0.0.1", "211", "请输入服务器名称！"},
        {"03", "华北", "", "211", "请输入更新服务器IP地址！"},
        {"03", "华北", "10.0.0.1", "", "请输入更新服务器端口号！"},
        {"01", "华北", "10.0.0.1", "211", "服务器代码重复,请重新输入！"},
        {"03", "华南更新服务器", "10.0.0.1", "211", "服务器名称重复,请重新输入！"},
    };
    UpdateServerSession s(adminSession());
    EXPECT_EQ(s.form->caption(), QStringLiteral("更新服务器管理"));
    const QStringList before = s.servers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        kv::clickButton(s.form, u"btnNew");
        s.fill(c.code, c.name, c.ip, c.port);
        s.client.dialogs().answer(kv::mrOk, u8(c.message));
        kv::clickButton(s.form, u"btnSave");
        s.client.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
        kv::clickButton(s.form, u"BtnCancel");
    }
    // No SaveADOData text shows that the window refused the rows itself, before the server had a
    // say.
    EXPECT_TRUE(sentTexts(s.client.server(), QStringLiteral("SaveADOData")).isEmpty());
    EXPECT_EQ(s.servers(), before);
}

// Letters typed into the find's text turn upper case, and the find asks for them so.
TEST(UpdateServer, TheFindUpperCasesItsInput)
{
    // Adds a server whose code has letters, as upper-casing would not show on a code of digits.
    UpdateServerSession s(adminSession({QStringLiteral(
        "INSERT INTO UpdateServerList (SXDM, ServerName, IP, Port) VALUES ('AB1', '华北更新服务器', '10.1.1.1', '211');")}));
    kv::clickButton(s.form, u"btnLocate");
    kv::widgetByName<QComboBox>(s.form, u"cxComboBox1")->setCurrentIndex(0);
    auto* text = kv::widgetByName<QLineEdit>(s.form, u"cxTextEdit1");
    text->setFocus();
    // Sends key events one by one, so the text passes through the editor's own input handling, as
    // it would for a user.
    QTest::keyClicks(text, QStringLiteral("ab"));
    EXPECT_EQ(text->text(), QStringLiteral("AB"));
    kv::clickButton(s.form, u"RzBitBtn1");
    auto* grid = kv::widgetByName<kv::DataGrid>(s.form, u"DBGridEh1");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->cellText(0, 0), QStringLiteral("AB1"));
    // The text sent is checked too, because a server that ignores case would find AB1 with "ab" as
    // well.
    EXPECT_TRUE(sentTexts(s.client.server(), QStringLiteral("GetDataFromSrvRdt")).last().contains(u"'%AB%'"));
}

TEST(UpdateServer, TheEditorsTakeOnlyAnAddressAndAPortAndTheServerSavesFindsAndDeletes)
{
    UpdateServerSession s(adminSession(updateServerRefusals()));
    kv::clickButton(s.form, u"btnNew");
    type(s.form, u"RZ1", QStringLiteral("0'3"));
    type(s.form, u"RZ2", QStringLiteral("华北更新服务器"));
    auto* ip = kv::widgetByName<QLineEdit>(s.form, u"RZ3");
    ip->setFocus();
    QTest::keyClicks(ip, QStringLiteral("10.0.a0.5x"));
    EXPECT_EQ(ip->text(), QStringLiteral("10.0.0.5"));
    auto* port = kv::widgetByName<QLineEdit>(s.form, u"RZ5");
    port->setFocus();
    QTest::keyClicks(port, QStringLiteral("70000"));
    // 70000 is above 65535, the highest port. The check asks only that the full number is not
    // accepted, so whatever remains is cleared before 8080 is typed.
    EXPECT_NE(port->text(), QStringLiteral("70000"));
    port->clear();
    QTest::keyClicks(port, QStringLiteral("8080"));
    kv::clickButton(s.form, u"btnSave");
    EXPECT_TRUE(s.servers().contains(QStringLiteral("0'3:10.0.0.5:8080"))) << s.servers().join(u' ').toStdString();

    // A refused save keeps the row with both messages.
    kv::clickButton(s.form, u"btnNew");
    s.fill("99", "测试", "1.1.1.1", "1");
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("主表数据保存失败！"));
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("远程数据连接错误！"));
    kv::clickButton(s.form, u"btnSave");
    // Servers 01, 02 and 0'3; the trigger kept 99 out.
    EXPECT_EQ(s.servers().size(), 3);
    kv::clickButton(s.form, u"btnrefresh");

    // Find by address.
    kv::widgetByName<QComboBox>(s.form, u"cxComboBox1")->setCurrentIndex(2);
    kv::setEditText(s.form, u"cxTextEdit1", QStringLiteral("10.0.0"));
    kv::clickButton(s.form, u"RzBitBtn1");
    auto* grid = kv::widgetByName<kv::DataGrid>(s.form, u"DBGridEh1");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->cellText(0, 0), QStringLiteral("0'3"));

    s.client.dialogs().answer(kv::mrYes, QStringLiteral("当前单位信息将被删除，请确认是否继续"));
    kv::clickButton(s.form, u"btnDelete");
    // The quote in 0'3 is doubled inside the SQL literal, giving '0''3'.
    EXPECT_TRUE(
        sentTexts(s.client.server(), QStringLiteral("UpDateTableSTR")).last().contains(QStringLiteral("'0''3'")));
    EXPECT_EQ(s.servers().size(), 2);

    // A server in use stays, with both messages.
    kv::clickButton(s.form, u"btnrefresh");
    // The refresh replaced the find's result with the full list. Rows count from 0, so row 1 is
    // server 02; the assertion stops the test if the refusal would be tried on another row.
    grid->setCurrentRow(1);
    ASSERT_EQ(grid->cellText(1, 0), QStringLiteral("02"));
    s.client.dialogs().answer(kv::mrYes, QStringLiteral("当前单位信息将被删除"));
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"));
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("远程数据连接错误！"));
    kv::clickButton(s.form, u"btnDelete");
    EXPECT_EQ(s.servers().size(), 2);
}

TEST(UpdateServer, AnOperatorSeesOnlyTheButtonsOfTheItemsHeld)
{
    UpdateServerSession s(shopOperator({QStringLiteral("105-007-001"), QStringLiteral("105-007-002")}));
    QStringList shown;
    // isHidden tells whether the button itself was hidden, whereas isVisible would also depend on
    // its parents being on the screen.
    for (QToolButton* button : kv::widgetByName<kv::ToolBar>(s.form, u"ToolBar1")->buttons())
        if (!button->isHidden())
            shown << button->text();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("保存F2"), QStringLiteral("新增"), QStringLiteral("刷新"),
                                  QStringLiteral("关闭")}));
}

TEST(UpdateServerSel, OkGivesTheCurrentServerAndAnEmptyListKeepsTheChooserOpen)
{
    kvtest::ClientSession session(adminSession());
    {
        auto chooser = std::make_unique<TUpdateServerSelF>();
        chooser->setCaption(QStringLiteral("更新服务器选择"));
        session.dialogs().onModal(QStringLiteral("TUpdateServerSelF"), [](QWidget* dlg) {
            whenLoaded(dlg, [](QWidget* d) {
                // Row 1 is the second server, 02, so taking the first row by default would not
                // pass.
                kv::widgetByName<kv::DataGrid>(d, u"DBGridEh1")->setCurrentRow(1);
                kv::clickButton(d, u"RzBitBtn2");
            });
        });
        ASSERT_EQ(chooser->showModal(), kv::mrOk);
        // The dialog object outlives showModal, and its data set still stands on the chosen row,
        // from which the caller reads the result.
        EXPECT_EQ(chooser->CDS_Main->fieldByName(u"SXDM").asString(), QStringLiteral("02"));
        EXPECT_EQ(chooser->CDS_Main->fieldByName(u"IP").asString(), QStringLiteral("192.168.2.10"));
    }
    // Empties the table so that the second chooser opens without rows. Its data set still becomes
    // active, which whenLoaded waits for.
    CallUpDateTableSTR(QStringLiteral("DELETE FROM UpdateServerList"), QStringLiteral("0"));
    auto chooser = std::make_unique<TUpdateServerSelF>();
    // Answers the message that OK raises on an empty list. The chooser stays open after it, so
    // RzBitBtn3 can still be clicked and gives mrCancel.
    session.dialogs().answer(kv::mrOk, QStringLiteral("无选择记录！！！"));
    session.dialogs().onModal(QStringLiteral("TUpdateServerSelF"), [](QWidget* dlg) {
        whenLoaded(dlg, [](QWidget* d) {
            kv::clickButton(d, u"RzBitBtn2");
            kv::clickButton(d, u"RzBitBtn3");
        });
    });
    EXPECT_EQ(chooser->showModal(), kv::mrCancel);
}

} // namespace
