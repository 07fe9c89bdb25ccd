/*
 * Works through the warehouse maintenance window: filtering by the nature trees, creating, editing
 * and deleting warehouses, and choosing their transfer areas and transfer warehouses. A test
 * usually opens the form from the fixture, shows a nature tab, selects a tree node to narrow the
 * list, and then presses the buttons that act on the current row or node. Answers and scripts for
 * dialogs are queued before the click that raises them. Expected lists are computed by SQL on the
 * same server wherever seeded data could matter, and writes are confirmed in the tables or in the
 * server's call log.
 */
#include <tuple>

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidgetItem>

#include "kv/data/DataSet.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBTreeView.h"
#include "kv/widgets/DataGrid.h"

#include "ListStyle.h"
#include "StorageFixture.h"

namespace {

using storagetest::gridColumn;
using storagetest::pickTransferWarehouse;
using storagetest::serverColumn;
using storagetest::serverRun;
using storagetest::type;

// Nature tabs from 0: 0 head office ... 2 own shop, 3 agent.
void showNature(kv::Form* form, int tab)
{
    // Tab n stands for nature code n + 1: tab 2 lists warehouses with XZDM '3' and tab 6 those
    // with '7'.
    kv::widgetByName<QTabWidget>(form, u"RzPageControl9")->setCurrentIndex(tab);
}

// Makes a tree node current, which filters the list. The tab has to be shown first with
// showNature. Tree names count from 1, so tab 2 uses dxDBTreeView3, whose top node has the key
// "#3". A failed ASSERT ends this helper but not the calling test.
void selectNode(kv::Form* form, int tab, const QString& key)
{
    auto* tree = kv::widgetByName<kv::DBTreeView>(form, QStringLiteral("dxDBTreeView%1").arg(tab + 1));
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* node = tree->nodeOfKey(key);
    ASSERT_NE(node, nullptr) << key.toStdString();
    tree->setCurrentItem(node);
}

// Presses the button of a picker editor; the two-list chooser that opens takes the entry whose
// code is given and closes with OK.
void pick(kvtest::ClientSession& session, kv::Form* form, QStringView editor, const QString& code)
{
    // The code is copied because the script runs later, inside the click at the end of this
    // function.
    session.dialogs().onModal(QStringLiteral("TChoiseArea"), [code](QWidget* dlg) {
        auto* choices = kv::widgetByName<QListWidget>(dlg, u"NAreaList");
        // Entries read "code---name". Searching with the dashes keeps a short code from matching a
        // longer one: "01---" does not match an entry that starts with "0101---".
        const auto found = choices->findItems(code + QStringLiteral("---"), Qt::MatchStartsWith);
        ASSERT_EQ(found.size(), 1) << code.toStdString();
        choices->setCurrentItem(found.first());
        kv::clickButton(dlg, u"btnAdd");
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    kv::widgetByName<kv::ButtonEdit>(form, editor)->button()->click();
}

// Gives each test a fresh administrator session with the basics module loaded and one extra shop
// warehouse. The session is a member, so it is constructed before SetUp runs and outlives the test
// body.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // CK05 is inserted before any test calls open(), so the form's first load of the list
        // already holds it. It shares channel 0101 and dealer S01 with other test data but lies in
        // area 02, which the area filters depend on.
        session.loadModule(QStringLiteral("BasicsModule"));
        // A second own shop's warehouse in the south area.
        serverRun(QStringLiteral("INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, Xz, "
                                 "Stop) VALUES ('CK05', '广州店仓', '3', '0101', 'S01', '02', '02', '1', '1')"));
    }
    kv::Form* open() { return session.openForm(QStringLiteral("TStorage")); }
    kvtest::ClientSession session{kvtest::FormSteps::adminSession()};
};

TEST_F(StorageTest, TheNatureTreesFilterTheListByArea)
{
    struct Case {
        int tab;
        const char* node;
        const char* warehouses; // the condition of the node's warehouses in the database
    };
    // Three kinds of node are covered. "#3" filters by nature alone, "T12" by the areas whose
    // Spare2 is T12, and "02" by that one area; the last two cases show that other tabs use their
    // own nature.
    const Case cases[] = {
        {2, "#3", "XZDM = '3'"}, // the first node: every warehouse of the nature
        {2, "T12", "XZDM = '3' and QYDM in (select QYDM from Area where Spare2 = 'T12')"}, // a type: the warehouses
                                                                                           // of the areas right
                                                                                           // under it
        {2, "02", "XZDM = '3' and QYDM = '02'"},                                           // an area
        {3, "#4", "XZDM = '4'"},
        {0, "#1", "XZDM = '1'"},
    };
    const auto warehouses = [](const QString& condition) {
        return serverColumn(QStringLiteral("select StorageID from StorageList where ") + condition
                            + QStringLiteral(" order by StorageID"));
    };
    // The south shop's warehouse of the set-up is of its area alone.
    ASSERT_TRUE(warehouses(QString::fromUtf8(cases[0].warehouses)).contains(u"CK05"));
    // If T12 also covered area 02, the second case would expect the same list as the first and
    // could not show that the type node filters.
    ASSERT_FALSE(warehouses(QString::fromUtf8(cases[1].warehouses)).contains(u"CK05"));
    kv::Form* form = open();
    EXPECT_EQ(form->caption(), QStringLiteral("仓库档案管理"));
    // Until a nature is chosen the list holds every warehouse, by nature.
    QStringList byNature;
    // Builds the expected order piece by piece: natures ascending, and codes ascending within each
    // nature.
    for (const QString& nature :
         serverColumn(QStringLiteral("select distinct XZDM from StorageList where XZDM is not null order by XZDM"))
             .split(u','))
        byNature << warehouses(QStringLiteral("XZDM = '%1'").arg(nature));
    EXPECT_EQ(gridColumn(form, u"DBGridEh1", QStringLiteral("StorageID")), byNature.join(u','));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        showNature(form, c.tab);
        selectNode(form, c.tab, QString::fromUtf8(c.node));
        EXPECT_EQ(gridColumn(form, u"DBGridEh1", QStringLiteral("StorageID")),
                  warehouses(QString::fromUtf8(c.warehouses)));
    }
    // The current warehouse's transfer warehouses.
    showNature(form, 2);
    // Selecting the node makes a warehouse current in the upper grid, and the lower grid follows
    // it with that warehouse's transfer warehouses.
    selectNode(form, 2, QStringLiteral("T12"));
    EXPECT_EQ(gridColumn(form, u"DBGridEh2", QStringLiteral("MoveCKMC")), QStringLiteral("总部成品仓"));
}

TEST_F(StorageTest, ANewShopWarehouseOnALeafAreaTakesTheDefaults)
{
    kv::Form* form = open();
    showNature(form, 2);
    // Area 01 has no nodes below it, so a new warehouse can take it over directly; the area editor
    // is filled before anything is typed.
    selectNode(form, 2, QStringLiteral("01"));
    kv::clickButton(form, u"btnNew");
    auto* pages = kv::widgetByName<QTabWidget>(form, u"RzPageControl1");
    // While a record is edited the list page is hidden and the record page shown; saving turns
    // this round, as checked at the end.
    EXPECT_FALSE(pages->isTabVisible(0));
    EXPECT_TRUE(pages->isTabVisible(1));
    EXPECT_EQ(kv::editText(form, u"RZB4"), QStringLiteral("华东区"));

    // The helper also emits textEdited, which setText alone does not do, so the form sees the text
    // as typed by an operator.
    type(form, u"RZ1", QStringLiteral("CK09"));
    type(form, u"RZ2", QStringLiteral("新店仓"));
    pick(session, form, u"RZB1", QStringLiteral("0101"));
    EXPECT_EQ(kv::editText(form, u"RZB1"), QStringLiteral("华东直营"));
    pick(session, form, u"RZB2", QStringLiteral("S01"));
    // The dealer's channel holds no head office: the chooser offers it anyway; none is taken here.
    session.dialogs().answer(kv::mrOk, QStringLiteral("请选择类别"));
    // The category is the one required field still empty, so the first save is refused with its
    // message and the record stays open for the next pick.
    kv::clickButton(form, u"btnSave");
    pick(session, form, u"RZB5", QStringLiteral("02"));

    // The shop's default dispatch warehouses: non-shop warehouses of its channel and dealer (none).
    session.dialogs().onModal(QStringLiteral("TDefConsignmentStorage"), [this](QWidget* dlg) {
        // This runs inside the dialog's modal loop. OK without a selected row brings a message and
        // must leave the dialog open, so the other button is needed to get out; otherwise the
        // click that opened it would not return.
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("默认发货仓库"));
        session.dialogs().answer(kv::mrOk, QStringLiteral("无选择记录！！！"));
        kv::clickButton(dlg, u"RzBitBtn2");
        EXPECT_TRUE(dlg->isVisible());
        kv::clickButton(dlg, u"RzBitBtn3");
    });
    kv::widgetByName<kv::ButtonEdit>(form, u"RZB3")->button()->click();

    kv::clickButton(form, u"btnSave");
    // Read in order: nature 3 comes from the tab, area 01 from the node, OutPrice1 and 1 are
    // defaults nobody typed, and 0101, S01 and 02 are the three picks. ZK is converted so that it
    // can be joined to text.
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT XZDM + '|' + QYDM + '|' + JGXZ + '|' + CONVERT(VARCHAR(10), ZK) + "
                                          "'|' + QDDM + '|' + JXSDM + '|' + LBDM FROM StorageList WHERE StorageID = "
                                          "'CK09'")),
              QStringLiteral("3|01|OutPrice1|1|0101|S01|02"));
    EXPECT_TRUE(pages->isTabVisible(0));
    EXPECT_FALSE(pages->isTabVisible(1));
    // The full list of texts is compared, so an additional message anywhere in the test would fail
    // it too.
    EXPECT_EQ(session.dialogs().texts(),
              (QStringList{QStringLiteral("请选择类别"), QStringLiteral("无选择记录！！！")}));
}

TEST_F(StorageTest, ANodeWithChildrenLeavesTheAreaToBeChosen)
{
    kv::Form* form = open();
    showNature(form, 2);
    // T1 has nodes below it, so it does not name a single area and the area editor stays empty.
    selectNode(form, 2, QStringLiteral("T1"));
    kv::clickButton(form, u"btnNew");
    EXPECT_EQ(kv::editText(form, u"RZB4"), QString());
    type(form, u"RZ1", QStringLiteral("CK09"));
    type(form, u"RZ2", QStringLiteral("新店仓"));
    pick(session, form, u"RZB1", QStringLiteral("0101"));
    pick(session, form, u"RZB2", QStringLiteral("S01"));
    pick(session, form, u"RZB5", QStringLiteral("02"));
    // Code, name, channel, dealer and category are all filled by now, which leaves the missing
    // area as the reason for the refusal.
    session.dialogs().answer(kv::mrOk, QStringLiteral("请选择区域"));
    kv::clickButton(form, u"btnSave");
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT COUNT(*) FROM StorageList WHERE StorageID = 'CK09'")),
              QStringLiteral("0"));
}

TEST_F(StorageTest, ANewCodeIsCheckedOnTheServerAgainstWarehousesAndCustomers)
{
    // CK77 came after the login's cache; A01 is a customer's code.
    serverRun(QStringLiteral("INSERT INTO StorageList (StorageID, StorageName, XZDM) VALUES ('CK77', '新仓', '1')"));
    // Counted after CK77 is inserted, so the comparison at the end covers just what the form did.
    const QString count = serverColumn(QStringLiteral("SELECT COUNT(*) FROM StorageList"));
    kv::Form* form = open();
    // Three ways to clash: a warehouse added after login, a customer's code, and an existing
    // warehouse in other letter case, "ck02" against CK02.
    for (const char* code : {"CK77", "A01", "ck02"}) {
        SCOPED_TRACE(code);
        kv::clickButton(form, u"btnNew");
        type(form, u"RZ1", QString::fromUtf8(code));
        type(form, u"RZ2", QStringLiteral("重复仓"));
        session.dialogs().answer(kv::mrOk, QStringLiteral("在仓库维护中,仓库代号重复！"));
        kv::clickButton(form, u"btnSave");
        // The refused record is still being edited, and giving it up needs a confirmation. Without
        // it the next round could not start a new record.
        session.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
        kv::clickButton(form, u"BtnCancel");
    }
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT COUNT(*) FROM StorageList")), count);
    // The refusal has to come before saving: no SaveADOData call may have reached the server in
    // any of the three rounds.
    for (const kvtest::LoggedCall& call : kvtest::loggedCalls(session.server()))
        EXPECT_NE(call.method, QStringLiteral("SaveADOData"));
}

TEST_F(StorageTest, DeleteSendsTheThreeStatementsWithTheCodeQuoted)
{
    // The code is C'6. Inside an SQL literal its quote is doubled, so it is written 'C''6' in
    // every statement here, while the grid shows it with one quote.
    serverRun(
        QStringLiteral("INSERT INTO StorageList (StorageID, StorageName, XZDM, QYDM) VALUES ('C''6', '奥仓', '6', "
                       "'01'); INSERT INTO TransferArea (StorageID, QYDM) VALUES ('C''6', '02')"));
    kv::Form* form = open();
    showNature(form, 5);
    selectNode(form, 5, QStringLiteral("#6"));
    ASSERT_EQ(gridColumn(form, u"DBGridEh1", QStringLiteral("StorageID")), QStringLiteral("C'6"));
    session.dialogs().answer(kv::mrYes, QStringLiteral("当前仓库信息将被删除，请确认是否继续"));
    kv::clickButton(form, u"btnDelete");
    EXPECT_EQ(gridColumn(form, u"DBGridEh1", QStringLiteral("StorageID")), QString());
    // Two counts are joined as text, so "00" means that both tables have lost the warehouse.
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT COUNT(*) FROM StorageList WHERE StorageID = 'C''6'"))
                  + serverColumn(QStringLiteral("SELECT COUNT(*) FROM TransferArea WHERE StorageID = 'C''6'")),
              QStringLiteral("00"));
    QStringList deletes;
    // The seeding statement may be logged under the same method; it contains no "delete" and is
    // therefore left out.
    for (const kvtest::LoggedCall& call : kvtest::loggedCalls(session.server()))
        if (call.method == u"UpDateTableSTR" && call.args.value(0).contains(u"delete"))
            deletes << call.args.value(0);
    // One call carries all three statements, with the dependent tables first and StorageList last.
    // The logged argument keeps its surrounding double quotes, so they belong to the expected
    // text.
    EXPECT_EQ(deletes, QStringList{QStringLiteral("\" delete from TransferArea where rtrim(StorageID)='C''6' delete "
                                                  "from StorageListMX where rtrim(StorageID)='C''6' delete from "
                                                  "StorageList where rtrim(StorageID)='C''6'\"")});
}

TEST_F(StorageTest, ChosenTransferAreasReplaceTheEarlierOnesAndOnlyShopsHaveThem)
{
    kv::Form* form = open();
    // Queues a script that empties the chosen list, adds the given areas and presses OK, then
    // opens the chooser with the form's button. The codes are copied into the script.
    auto chooseAreas = [&](const QStringList& codes) {
        session.dialogs().onModal(QStringLiteral("TChoiseArea"), [codes](QWidget* dlg) {
            auto* choices = kv::widgetByName<QListWidget>(dlg, u"NAreaList");
            auto* chosen = kv::widgetByName<QListWidget>(dlg, u"AreaList");
            // Entries are removed from the top until none is left, so the result depends on codes
            // alone and not on what was saved before.
            while (chosen->count() > 0) {
                chosen->setCurrentRow(0);
                kv::clickButton(dlg, u"btnDelete");
            }
            for (const QString& code : codes) {
                choices->setCurrentItem(choices->findItems(code + QStringLiteral("---"), Qt::MatchStartsWith).value(0));
                kv::clickButton(dlg, u"btnAdd");
            }
            kv::clickButton(dlg, u"RzBitBtn1");
        });
        kv::clickButton(form, u"RzBitBtn4");
    };
    showNature(form, 2);
    selectNode(form, 2, QStringLiteral("01"));
    // CK02 has to be the only row, since editing acts on the current row and the queries below
    // look at CK02.
    ASSERT_EQ(gridColumn(form, u"DBGridEh1", QStringLiteral("StorageID")), QStringLiteral("CK02"));
    const QString saved = QStringLiteral("SELECT QYDM FROM TransferArea WHERE StorageID = 'CK02' ORDER BY QYDM");
    // The first round stores 01 and 02, the second 02 alone. If saving merely added areas, 01
    // would still be there after the second round.
    for (const QStringList& areas :
         {QStringList{QStringLiteral("01"), QStringLiteral("02")}, QStringList{QStringLiteral("02")}}) {
        kv::clickButton(form, u"btnEdit");
        // In an existing record the code is locked.
        EXPECT_TRUE(kv::widgetByName<QLineEdit>(form, u"RZ1")->isReadOnly());
        chooseAreas(areas);
        EXPECT_EQ(gridColumn(form, u"DBGridEh3", QStringLiteral("QYDM")), areas.join(u','));
        kv::clickButton(form, u"btnSave");
        EXPECT_EQ(serverColumn(saved), areas.join(u','));
    }

    // Off in browse state; for a head-office warehouse being edited it opens nothing.
    EXPECT_FALSE(kv::widgetByName(form, u"RzBitBtn4")->isEnabled());
    // The number of dialogs so far; it must not grow when the button is pressed for a head-office
    // warehouse.
    const qsizetype shown = session.dialogs().shown().size();
    showNature(form, 0);
    kv::clickButton(form, u"btnEdit");
    kv::clickButton(form, u"RzBitBtn4");
    EXPECT_EQ(session.dialogs().shown().size(), shown);
}

// A shop warehouse without transfer areas is offered the shops of its own dealer in its own area; one
// with transfer areas the shops of those areas. Warehouses that are not shops are never offered.
TEST_F(StorageTest, TransferWarehousesComeFromTheDealersAreaOrTheTransferAreas)
{
    // Each row differs from T1 in what matters: T2 lies in area 02 and has its own transfer area
    // 01, T3 has nature 4, which is not a shop, and T4 belongs to dealer A01.
    serverRun(QStringLiteral(
        "INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, Xz, Stop) VALUES "
        "('T1', '同商同区店', '3', '0101', 'S01', '01', '02', '1', '1'), "
        "('T2', '同商南区店', '7', '0101', 'S01', '02', '02', '1', '1'), "
        "('T3', '同商同区仓', '4', '0101', 'S01', '01', '02', '1', '1'), "
        "('T4', '他商同区店', '8', '0101', 'A01', '01', '02', '1', '1'); "
        "INSERT INTO TransferArea (StorageID, QYDM) VALUES ('T2', '01')"));
    struct Case {
        const char* what;
        int tab;
        const char* node;
        const char* warehouse;
        QStringList offered;
        QStringList left;
    };
    // CK02 belongs to S01 in area 01, so it gets CK02 itself and T1; T4 fails on the dealer, T2
    // and CK05 on the area. T2 has transfer area 01, so the dealer no longer counts and T4 joins,
    // while T2 itself drops out because it lies in area 02. T3 is missing both times.
    const Case cases[] = {
        {"no transfer areas", 2, "01", "CK02", {"CK02", "T1"}, {"T2", "T3", "T4", "CK05"}},
        {"transfer area 01", 6, "02", "T2", {"CK02", "T1", "T4"}, {"T2", "T3", "CK05"}},
    };
    kv::Form* form = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showNature(form, c.tab);
        selectNode(form, c.tab, QString::fromLatin1(c.node));
        auto* list = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1");
        // Editing opens the current row, so the wanted warehouse is looked up in the list first;
        // the code editor confirms it after the click.
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->cellText(r, list->columnOfField(QStringLiteral("StorageID"))) == QLatin1String(c.warehouse))
                list->setCurrentRow(r);
        kv::clickButton(form, u"btnEdit");
        ASSERT_EQ(kv::editText(form, u"RZ1"), QString::fromLatin1(c.warehouse));
        QStringList offered;
        // The helper's script fills offered by reference while the dialog is open; the list is
        // read only after the click has returned.
        pickTransferWarehouse(session, form, u"RzBitBtn6", QStringLiteral("T1"), offered);
        // Membership is tested rather than the whole list, so other seeded shops may be offered
        // without failing the case.
        for (const QString& code : c.offered)
            EXPECT_TRUE(offered.contains(code)) << code.toStdString() << " in " << offered.join(u',').toStdString();
        for (const QString& code : c.left)
            EXPECT_FALSE(offered.contains(code)) << code.toStdString() << " in " << offered.join(u',').toStdString();
        EXPECT_TRUE(gridColumn(form, u"DBGridEh2", QStringLiteral("MoveCKDM")).split(u',').contains(u"T1"))
            << "the ticked shop became a transfer warehouse";
        // Discards the edit, so T1 is not saved as a transfer warehouse and the next case starts
        // in browse state.
        session.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消，请确认是否继续？"));
        kv::clickButton(form, u"BtnCancel");
    }
}

// The list writes its selected row in red; in the record, Enter moves on from an editor and any key
// in the dealer's editor moves to the default dispatch warehouse.
TEST_F(StorageTest, TheSelectedRowIsRedAndTheRecordsEditorsMoveOn)
{
    kv::Form* form = open();
    // Needs at least two rows and leaves the second one current, so that is the record opened for
    // editing below.
    expectListStyle(kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1"));

    kv::clickButton(form, u"btnEdit");
    form->window()->activateWindow();
    // A null target means that the focus just has to leave the editor; a named one says where it
    // must go. Both the main Return key and the keypad's Enter are tried.
    const std::tuple<const char16_t*, Qt::Key, const char16_t*> moves[] = {{u"RZ2", Qt::Key_Return, nullptr},
                                                                           {u"RZB2", Qt::Key_A, u"RZB3"},
                                                                           {u"RZB4", Qt::Key_Enter, nullptr}};
    for (const auto& [from, key, to] : moves) {
        auto* editor = kv::widgetByName<QWidget>(form, QStringView(from));
        editor->setFocus();
        // Checked before the key is sent: if the editor had not taken the focus, the test for
        // having left it would pass without any move. Focus is read from the window rather than
        // the application, so it does not depend on the window being active.
        ASSERT_EQ(form->window()->focusWidget(), editor);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(editor, &press);
        QWidget* now = form->window()->focusWidget();
        if (to != nullptr)
            EXPECT_EQ(now, kv::widgetByName<QWidget>(form, QStringView(to)));
        else
            EXPECT_NE(now, editor) << QString::fromUtf16(from).toStdString();
    }
}

} // namespace
