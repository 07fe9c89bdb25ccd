/*
 * Drives the warehouse page of the customer form through its named controls and checks the outcome
 * both in the widgets and in the server's tables. Each test shows kind 2, selects node #3 and
 * presses btnEdit, after which RzBtnAdd or RzBtnMod starts work on a warehouse. That work ends
 * with RzBitBtn10, which stores it, or RzBitBtn12, which cancels it. Expected dialogs are scripted
 * before the click that raises them, so the order of those two lines matters.
 */
#include <QToolButton>

#include "kv/widgets/ToolBar.h"

#include "FranchiserFixture.h"

namespace {

using namespace franchisertest;

class FranchiserWarehousesTest : public FranchiserTestBase {
protected:
    // The own shop S01 in edit state, its warehouse page open on a new warehouse.
    kv::Form* addShopWarehouse()
    {
        kv::Form* form = open();
        showKind(form, 2);
        selectNode(form, 2, QStringLiteral("#3"));
        kv::clickButton(form, u"btnEdit");
        kv::clickButton(form, u"RzBtnAdd");
        return form;
    }
    // Gives the object names of the enabled buttons only. Comparing the whole list, not just
    // looking for one name, also catches a button that is enabled when it should not be.
    QStringList enabledTools(kv::Form* form)
    {
        QStringList out;
        for (QToolButton* b : kv::widgetByName<kv::ToolBar>(form, u"ToolBar1")->buttons()) {
            if (b->isEnabled())
                out << b->objectName();
        }
        return out;
    }
};

TEST_F(FranchiserWarehousesTest, ANewWarehouseStartsWithTheCustomersTermsAndNeedsAProperty)
{
    kv::Form* form = addShopWarehouse();
    auto* pages = kv::widgetByName<QTabWidget>(form, u"RzPageControl1");
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheet3"));
    // While the warehouse page is open the customer cannot be saved; btnSave comes back once the
    // warehouse is stored.
    EXPECT_EQ(enabledTools(form), QStringList{QStringLiteral("btnClose")});
    const std::pair<const char*, const char*> shown[] = {{"RZDBC31", "专卖店"},
                                                         {"RZB31", "华东直营"},
                                                         {"RZB32", "上海旗舰店"},
                                                         {"RZB33", "华东区"},
                                                         {"RZDBC32", ""}};
    for (const auto& [editor, text] : shown)
        EXPECT_EQ(kv::editText(form, QString::fromLatin1(editor)), QString::fromUtf8(text)) << editor;
    type(form, u"RZ31", QStringLiteral("CK09"));
    type(form, u"RZ32", QStringLiteral("旗舰店二仓"));
    pickCode(session, form, u"RZB34", QStringLiteral("02"));
    // The first click is refused because RZDBC32 is still empty. The code, name and picked value
    // stay in the editors, so choosing the property and clicking again is enough.
    session.dialogs().answer(kv::mrOk, QStringLiteral("请选择仓库属性！"));
    kv::clickButton(form, u"RzBitBtn10");
    choose(form, u"RZDBC32", QStringLiteral("商品仓"));
    kv::clickButton(form, u"RzBitBtn10");
    // One string compares eight columns at once; the 02 picked in RZB34 comes back as LBDM. The
    // row is already on the server although btnSave was never pressed for the customer.
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT XZDM + '|' + QDDM + '|' + JXSDM + '|' + QYDM + '|' + LBDM + '|' + Xz "
                                          "+ '|' + JGXZ + '|' + CONVERT(VARCHAR(10), ZK) FROM StorageList WHERE "
                                          "StorageID = 'CK09'")),
              QStringLiteral("3|0101|S01|01|02|1|OutPrice1|1"));
    // Back on the record page, the customer still being edited.
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheet2"));
    EXPECT_TRUE(enabledTools(form).contains(QStringLiteral("btnSave")));
    EXPECT_EQ(gridColumn(form, u"DBGridEh9", QStringLiteral("StorageID")), QStringLiteral("CK02,CK09"));
}

TEST_F(FranchiserWarehousesTest, AWarehouseCodeMayBeNeitherAWarehouseNorACustomer)
{
    // CK01 collides with a warehouse and A01 with a customer, and each has its own message, so the
    // text shows which check refused the code.
    const std::pair<const char*, const char*> cases[] = {{"CK01", "在仓库维护中,仓库代号重复！"},
                                                         {"A01", "在仓库维护中,仓库代号和已存在的经销商代号重复！"}};
    kv::Form* form = addShopWarehouse();
    // Both codes go through the same open page: a refusal leaves it in place, and the next pass
    // types over the rejected values.
    for (const auto& [code, message] : cases) {
        type(form, u"RZ31", QString::fromUtf8(code));
        type(form, u"RZ32", QStringLiteral("重复仓"));
        session.dialogs().answer(kv::mrOk, QString::fromUtf8(message));
        kv::clickButton(form, u"RzBitBtn10");
    }
    EXPECT_EQ(session.dialogs().texts().size(), 2);
    // The refusal comes before any save request is sent, not as an error returned by one.
    EXPECT_TRUE(sent(QStringLiteral("SaveADOData")).isEmpty());
}

// The own shop's warehouse CK02, without transfer areas, is offered the shops of its dealer in its
// area: not the dealer's other warehouses, not another dealer's shops, not another area's.
TEST_F(FranchiserWarehousesTest, TransferWarehousesAreTheDealersShopsOfTheArea)
{
    // T1 has dealer S01, area 01 and XZDM 3. Each other row misses on one condition: T2 lies in
    // area 02, T3 has XZDM 4, T4 belongs to A01.
    serverRun(QStringLiteral(
        "INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, Xz, Stop) VALUES "
        "('T1', '同商同区店', '3', '0101', 'S01', '01', '02', '1', '1'), "
        "('T2', '同商南区店', '7', '0101', 'S01', '02', '02', '1', '1'), "
        "('T3', '同商同区仓', '4', '0101', 'S01', '01', '02', '1', '1'), "
        "('T4', '他商同区店', '8', '0101', 'A01', '01', '02', '1', '1')"));
    kv::Form* form = open();
    showKind(form, 2);
    selectNode(form, 2, QStringLiteral("#3"));
    kv::clickButton(form, u"btnEdit");
    kv::clickButton(form, u"RzBtnMod");
    QStringList offered;
    storagetest::pickTransferWarehouse(session, form, u"RzBitBtn9", QStringLiteral("T1"), offered);
    const std::string shown = offered.join(u',').toStdString();
    // CK02 is in the list too: the warehouse being edited is not left out of its own choices.
    for (const char* code : {"CK02", "T1"})
        EXPECT_TRUE(offered.contains(QLatin1String(code))) << code << " in " << shown;
    for (const char* code : {"T2", "T3", "T4"})
        EXPECT_FALSE(offered.contains(QLatin1String(code))) << code << " in " << shown;
    // Splitting compares whole codes, so T1 would not be found inside a longer code such as T10.
    EXPECT_TRUE(gridColumn(form, u"DBGridEh5", QStringLiteral("MoveCKDM")).split(u',').contains(u"T1"));
    session.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消，请确认是否继续？"));
    kv::clickButton(form, u"RzBitBtn12");
}

TEST_F(FranchiserWarehousesTest, CancellingTheWarehouseEditRestoresItsTransferAreas)
{
    kv::Form* form = open();
    showKind(form, 2);
    selectNode(form, 2, QStringLiteral("#3"));
    kv::clickButton(form, u"btnEdit");
    kv::clickButton(form, u"RzBtnMod");
    // Counted on the server instead of written as a number, so the test holds when the demo data
    // gains areas.
    const int areas = serverColumn(QStringLiteral("SELECT COUNT(*) FROM Area")).toInt();
    // The handler is registered before RzBitBtn7 is clicked, because that click opens the modal
    // dialog and the handler has to work it from inside.
    session.dialogs().onModal(QStringLiteral("TChoiseArea"), [areas](QWidget* dlg) {
        auto* choices = kv::widgetByName<QListWidget>(dlg, u"NAreaList");
        EXPECT_EQ(choices->count(), areas);
        kv::clickButton(dlg, u"btnAdd");
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    kv::clickButton(form, u"RzBitBtn7");
    EXPECT_EQ(gridColumn(form, u"DBGridEh6", QStringLiteral("QYDM")), QStringLiteral("01"));
    session.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消，请确认是否继续？"));
    kv::clickButton(form, u"RzBitBtn12");
    // The grid is empty again, as it was before area 01 was added, and the zero count below shows
    // that the area never reached the server.
    EXPECT_EQ(gridColumn(form, u"DBGridEh6", QStringLiteral("QYDM")), QString());
    EXPECT_EQ(kv::widgetByName<QTabWidget>(form, u"RzPageControl1")->currentWidget()->objectName(),
              QStringLiteral("TabSheet2"));
    EXPECT_EQ(serverColumn(QStringLiteral("SELECT COUNT(*) FROM TransferArea")), QStringLiteral("0"));
}

} // namespace
