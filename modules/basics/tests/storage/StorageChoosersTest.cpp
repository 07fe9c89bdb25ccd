/*
 * Drives the single warehouse picker, the two-list chooser and the window that assigns shops to a
 * big area, through the widgets an operator would use and against a test server. A modal dialog
 * holds up the click or call that opens it, so its script is registered with onModal beforehand
 * and runs while that call is still waiting. Scripts for the customer picker also wait until the
 * dialog's Temp dataset has rows before they tick one. Where a window writes data, the result is
 * read back from the server by SQL as well as from the grids.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/framework/DMServerUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/ModuleLibrary.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/Wait.h"

#include "StorageFixture.h"
#include "StorageSelUnitSingle.h"

namespace {

using storagetest::gridColumn;
using storagetest::serverColumn;
using storagetest::serverRun;

// Runs act on a later turn of the event loop once the picker's list is loaded (its show is done).
void whenListed(const QPointer<QWidget>& dlg, kv::DataSet* temp, const std::function<void()>& act, int turns = 500)
{
    // The dialog is the timer's context object, so a turn still pending when the dialog is
    // destroyed is dropped and temp, found inside that dialog, is not touched any more. With the
    // default of 500 turns the list is looked at up to 501 times, 10 ms apart, about five seconds;
    // then polling ends without act having run.
    QTimer::singleShot(10, dlg, [dlg, temp, act, turns] {
        if (temp->isActive() && !temp->isEmpty())
            act();
        else if (turns > 0)
            whenListed(dlg, temp, act, turns - 1);
    });
}

// Drives the customer picker: ticks the customer, then "确定".
std::function<void(QWidget*)> tickCustomer(const QString& code, const QString& listed = {},
                                           const std::function<void()>& beforeOk = {})
{
    // Everything is captured by value: the parameters are references, two of them possibly bound
    // to default arguments, and the returned function is called long after they have gone.
    return [code, listed, beforeOk](QWidget* dlg) {
        auto* temp = dlg->findChild<kv::DataSet*>(QStringLiteral("Temp"));
        ASSERT_NE(temp, nullptr);
        whenListed(dlg, temp, [dlg, temp, code, listed, beforeOk] {
            // An empty listed means the caller does not care what is offered; otherwise the codes
            // must match in number and in order, as in "S01,S11,S12".
            if (!listed.isEmpty()) {
                EXPECT_EQ(kvtest::column(*temp, QStringLiteral("CustomerID")), listed);
            }
            // A failed ASSERT leaves just this lambda, so without the customer nothing is ticked
            // and OK is not pressed.
            ASSERT_TRUE(temp->locate(QStringLiteral("CustomerID"), code));
            temp->edit();
            temp->fieldByName(u"sel").setString(QStringLiteral("1"));
            temp->post();
            // The tick is already posted here and the list long loaded, so whatever beforeOk
            // breaks can affect only what OK does next.
            if (beforeOk)
                beforeOk();
            kv::clickButton(dlg, u"RzBitBtn2");
        });
    };
}

// The caller owns the form. Callers declare it after the session, so it is destroyed before the
// session that loaded its module.
std::unique_ptr<kv::Form> createForm(kvtest::ModuleLibrary& module, const QString& className)
{
    // The cast yields null when the created object is not a kv::Form, which is why callers assert
    // the result.
    return std::unique_ptr<kv::Form>(qobject_cast<kv::Form*>(module.getForm(className).create()));
}

TEST(SingleStoragePicker, FillsItsOpenersEditorAndStaysOneWindow)
{
    kvtest::ClientSession session;
    QLineEdit opener;
    // An earlier text in the editor lets the later check show that the choice replaces it rather
    // than being added to it.
    opener.setText(QStringLiteral("旧值"));
    ShowStorageSelSingle(&opener);
    // A second guarded pointer to the same window: it turns null when the window is destroyed,
    // whatever happens to StorageSelSingle.
    QPointer<TStorageSelSingle> picker = StorageSelSingle;
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->caption(), QStringLiteral("仓库选择"));
    // The warehouses of the database that meet the condition, by code.
    const auto warehouses = [](const char* condition) {
        return serverColumn(QStringLiteral("select StorageID from StorageList where ") + QString::fromUtf8(condition)
                            + QStringLiteral(" order by StorageID"));
    };
    const QString every = warehouses("1 = 1");
    ASSERT_TRUE(every.contains(u"CK03"));
    EXPECT_EQ(gridColumn(picker, u"dbgrdh1", QStringLiteral("storageID")), every);
    // Showing the picker again while it is open must give the same window, not a second one.
    ShowStorageSelSingle(&opener);
    EXPECT_EQ(StorageSelSingle, picker);

    struct Case {
        int by;
        const char* text;
        const char* found; // the condition of the warehouses found
    };
    const Case cases[] = {
        {1, "旗舰", "StorageName like '%旗舰%'"},
        {1, "旗'舰", "1 = 0"}, // a quote stays inside the literal
        {0, "k0", "StorageID like '%k0%'"},
        {0, "", "1 = 1"},
    };
    // The seeded data has to make the filters tell something: the name search must find exactly
    // CK02, and "k0" must leave at least one warehouse out, or an ignored filter would pass as
    // well.
    ASSERT_EQ(warehouses(cases[0].found), QStringLiteral("CK02"));
    ASSERT_NE(warehouses(cases[2].found), every);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Index 1 searches the name and index 0 the code, as the conditions of the cases show.
        picker->cbbcbocx->setCurrentIndex(c.by);
        picker->edtcx->setText(QString::fromUtf8(c.text));
        kv::clickButton(picker, u"rzbtbtn1");
        EXPECT_EQ(gridColumn(picker, u"dbgrdh1", QStringLiteral("storageID")), warehouses(c.found));
    }

    // The last case searched for an empty text, so the list is complete again and CK03 can be
    // located.
    picker->ds1->locate(QStringLiteral("storageID"), QStringLiteral("CK03"));
    picker->dbgrdh1DblClick();
    EXPECT_EQ(opener.text(), QStringLiteral("CK03"));
    // The window is destroyed on a later turn of the event loop, hence the wait instead of a
    // direct check.
    EXPECT_TRUE(kvtest::waitUntil([&] { return picker.isNull(); }));
    EXPECT_TRUE(StorageSelSingle.isNull());

    // Closed with its close box it leaves the editor alone.
    ShowStorageSelSingle(&opener);
    StorageSelSingle->close();
    EXPECT_TRUE(kvtest::waitUntil([&] { return StorageSelSingle.isNull(); }));
    EXPECT_EQ(opener.text(), QStringLiteral("CK03"));
}

TEST(TwoListChooser, SingleChoiceRefusesASecondEntry)
{
    kvtest::ClientSession session;
    auto chooser = createForm(session.loadModule(QStringLiteral("BasicsModule")), QStringLiteral("TChoiseArea"));
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->caption(), QStringLiteral("区域选择"));
    auto* choices = kv::widgetByName<QListWidget>(chooser.get(), u"NAreaList");
    auto* chosen = kv::widgetByName<QListWidget>(chooser.get(), u"AreaList");
    choices->addItems({QStringLiteral("01---华东区"), QStringLiteral("02---华南区")});
    // Set by name, since the form is held as a plain kv::Form.
    chooser->setProperty("SingleChoice", true);

    // Lets the message boxes be closed with OK as they come; their texts are compared, in order,
    // at the end.
    session.dialogs().allowMessages(kv::mrOk);
    session.dialogs().onModal(QStringLiteral("TChoiseArea"), [&](QWidget* dlg) {
        // Nothing selected: the move asks for a selection.
        kv::clickButton(dlg, u"btnAdd");
        for (int i = 0; i < 2; ++i) {
            choices->setCurrentRow(0);
            emit choices->itemDoubleClicked(choices->item(0));
        }
        EXPECT_EQ(chosen->count(), 2);
        EXPECT_FALSE(kv::widgetByName(dlg, u"btnAdd")->isEnabled());
        // OK with two entries under SingleChoice must be refused and leave the dialog open; the
        // second button then cancels it, which gives mrCancel below.
        kv::clickButton(dlg, u"RzBitBtn1");
        EXPECT_TRUE(dlg->isVisible());
        kv::clickButton(dlg, u"RzBitBtn2");
    });
    EXPECT_EQ(chooser->showModal(), kv::mrCancel);
    EXPECT_EQ(session.dialogs().texts(),
              (QStringList{QStringLiteral("请指定要求选择的区域"), QStringLiteral("此次操作只能单选！！！")}));
}

TEST(ShopsOfABigArea, AddAndRemoveOwnShopsByTheirOwnCodes)
{
    kvtest::ClientSession session;
    // Big area B01 and two head-office shops that share one default warehouse.
    serverRun(QStringLiteral(
        "INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefStock, QYDM, LBDM, JGXZ, ZK, Stop, "
        "IsSelfShopBigArea) VALUES ('B01', '华东大区', '4', '0102', '000', 'CK03', '01', '01', 'OutPrice1', 1, '1', "
        "'1'), ('S11', '南京店', '3', '0101', '000', 'CK02', '01', '01', 'OutPrice1', 1, '1', '0'), ('S12', "
        "'苏州店', '3', '0101', '000', 'CK02', '01', '01', 'OutPrice1', 1, '1', '0')"));
    auto form = createForm(session.loadModule(QStringLiteral("BasicsModule")), QStringLiteral("TShopAreaSet"));
    ASSERT_TRUE(form);
    form->show();
    EXPECT_EQ(form->caption(), QStringLiteral("大区直营店处理"));
    // The self-run big areas of kind 4, the new one among them; B01 is worked on by its code.
    QStringList areas = gridColumn(form.get(), u"DBGridEh1", QStringLiteral("CustomerID")).split(u',');
    // The grid's own order is not under test, so the codes are sorted to match the query's ORDER
    // BY.
    areas.sort();
    EXPECT_EQ(areas.join(u','),
              serverColumn(QStringLiteral("SELECT CustomerID FROM CustomerList WHERE "
                                          "IsSelfShopBigArea = '1' AND SXDM = '4' ORDER BY CustomerID")));
    EXPECT_TRUE(areas.contains(QStringLiteral("B01")));
    kvtest::FormSteps::clickRow(form.get(), u"DBGridEh1", QStringLiteral("CustomerID"), QStringLiteral("B01"));
    EXPECT_EQ(gridColumn(form.get(), u"DBGridEh2", QStringLiteral("CustomerID")), QString());

    session.dialogs().onModal(QStringLiteral("TCustomerSel"),
                              tickCustomer(QStringLiteral("S11"), QStringLiteral("S01,S11,S12")));
    kv::clickButton(form.get(), u"RzBitBtn1");
    // Only the ticked shop changes its superior: S11 goes from 000 to B01 while S12, offered but
    // not ticked, keeps 000.
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT CustomerID + '=' + SJJXS FROM CustomerList WHERE CustomerID IN "
                                          "('S11', 'S12') ORDER BY CustomerID")),
              QStringLiteral("S11=B01,S12=000"));
    EXPECT_EQ(gridColumn(form.get(), u"DBGridEh2", QStringLiteral("CustomerID")), QStringLiteral("S11"));

    // S11 is the one row in the lower grid, so the button acts on it and its superior goes back to
    // the head office's 000.
    kv::clickButton(form.get(), u"RzBitBtn2");
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT SJJXS FROM CustomerList WHERE CustomerID = 'S11'")),
              QStringLiteral("000"));
    EXPECT_EQ(gridColumn(form.get(), u"DBGridEh2", QStringLiteral("CustomerID")), QString());

    // An update that fails is reported, not passed over.
    session.dialogs().onModal(QStringLiteral("TCustomerSel"),
                              tickCustomer(QStringLiteral("S12"), {}, [] { dataModuleSocket()->close(); }));
    session.dialogs().allowMessages(kv::mrOk);
    // The script closes the connection after the tick and before OK, so the picker still loads
    // normally and the update alone meets the broken connection.
    kv::clickButton(form.get(), u"RzBitBtn1");
    EXPECT_EQ(session.dialogs().lastText(), QStringLiteral("远程服务器连接错误！"));
    // The session's own connection is closed by now, so S12 is read through one obtained from the
    // server object; serverColumn would need the closed one.
    const kv::RecordSet held = kvtest::query(*session.server().connect(),
                                             QStringLiteral("SELECT SJJXS FROM CustomerList WHERE CustomerID = 'S12'"));
    EXPECT_EQ(held.textAt(0, 0), QStringLiteral("000"));
}

} // namespace
