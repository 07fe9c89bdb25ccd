/*
 * Enters warehouse documents through their windows as a user would and checks what they leave
 * behind, in the document tables and in the stock. Each test reads the stock first, then enters
 * and saves a document, takes the number its window shows and uses that number to find its rows.
 * Checking, sending or accepting is what moves goods, so the stock is compared only after those
 * steps. Answers to dialogs are queued before the press that raises them.
 */
#include <QLineEdit>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"

#include "FlowSteps.h"

namespace {

using namespace flows;

// The fixture has no SetUp of its own, so each test calls start() before it reads the stock or
// opens a window.
class WarehouseFlow : public Flow {
protected:
    kv::Form* adjustments() { return window("WarehouseModule", "StockAdjust", "TStockAdjust"); }
    kv::Form* moves() { return window("WarehouseModule", "ProductMove", "TProductMove"); }
};

// A stock adjustment of CK01 entered through the size matrix and scanned, saved and checked on its check date: the
// stock window shows what it booked.
TEST_F(WarehouseFlow, AStockAdjustmentBooksOnItsCheck)
{
    start();
    // Taken before the document exists, so that change() later gives only what this document moved
    // and the test does not depend on how much CK01 holds.
    const Stock before = stockShown(QStringLiteral("CK01"));

    kv::Form* adjust = adjustments();
    press(adjust, "新增");
    pick(adjust, u"RZ13", "TStorageSel", "storageID", QStringLiteral("CK01"));
    // The two ways of entry must add up in one document: the matrix gives two of A26001 in 01 and
    // M, the scanned B2600103XL is split into B26001, 03 and XL and gives one more line.
    enterLines(adjust, QStringLiteral("A26001"), {{QStringLiteral("01|M"), 2}});
    scan(adjust, {QStringLiteral("B2600103XL")});
    press(adjust, "保存");
    const QString number = shownNumber(adjust);
    // A hard stop, because the queries below look the document up by this number and would say
    // nothing useful with a wrong one.
    ASSERT_TRUE(number.startsWith(u"SA")) << number.toStdString();
    EXPECT_EQ(linesOf("StorageAdjListMX", number),
              (QStringList{QStringLiteral("A26001:01:M:2"), QStringLiteral("B26001:03:XL:1")}));
    // Queued ahead of the press, since the date dialog opens while the press is still being
    // handled.
    answerDate("SelectDateFormStor");
    pressAndConfirm(adjust, "审核", "验收操作");
    EXPECT_EQ(db(QStringLiteral("select Checked from StorageAdjList where DJBH = '%1'").arg(number)), u"1");

    // An adjustment books its quantities with their own sign, so the same value serves for the
    // rows booked under the number and for the difference in the stock window.
    const Stock adjusted{{QStringLiteral("A26001|01|M"), 2}, {QStringLiteral("B26001|03|XL"), 1}};
    EXPECT_EQ(booked(number, QStringLiteral("CK01")), adjusted);
    EXPECT_EQ(change(before, stockShown(QStringLiteral("CK01"))), adjusted);
}

// A warehouse move from CK01 into CK03 scanned, saved, sent and accepted: the stock window shows the
// goods gone from CK01 and arrived in CK03.
TEST_F(WarehouseFlow, AWarehouseMoveSendsOutOfOneWarehouseAndAcceptsIntoTheOther)
{
    start();
    const Stock fromBefore = stockShown(QStringLiteral("CK01"));
    const Stock toBefore = stockShown(QStringLiteral("CK03"));

    kv::Form* move = moves();
    press(move, "新增");
    // RZ12 takes the warehouse the goods leave and RZ13 the one they reach; exchanging them would
    // turn the signs expected at the end.
    pick(move, u"RZ12", "TStorageSel", "storageID", QStringLiteral("CK01"));
    pick(move, u"RZ13", "TStorageSel", "storageID", QStringLiteral("CK03"));
    // Three scans of one barcode must be gathered into a single line with quantity 3, not three
    // lines of 1.
    scan(move, {QStringLiteral("A2600102L"), QStringLiteral("A2600102L"), QStringLiteral("A2600102L")});
    press(move, "保存");
    const QString number = shownNumber(move);
    ASSERT_TRUE(number.startsWith(u"YC")) << number.toStdString();
    EXPECT_EQ(linesOf("MoveStorageListMX", number), QStringList{QStringLiteral("A26001:02:L:3")});
    // Sending and accepting are separate steps, and a date answer is queued for each of them.
    answerDate("SelectDateFormStor");
    pressAndConfirm(move, "发出", "发出");
    EXPECT_EQ(db(QStringLiteral("select Send from MoveStorageList where DJBH = '%1'").arg(number)), u"1");
    answerDate("SelectDateFormStor");
    press(move, "验收");
    EXPECT_EQ(db(QStringLiteral("select Acception from MoveStorageList where DJBH = '%1'").arg(number)), u"1");

    // One document number books at both warehouses with opposite signs: -3 at CK01 and 3 at CK03.
    const Stock out{{QStringLiteral("A26001|02|L"), -3}};
    const Stock in{{QStringLiteral("A26001|02|L"), 3}};
    EXPECT_EQ(booked(number, QStringLiteral("CK01")), out);
    EXPECT_EQ(booked(number, QStringLiteral("CK03")), in);
    EXPECT_EQ(change(fromBefore, stockShown(QStringLiteral("CK01"))), out);
    EXPECT_EQ(change(toBefore, stockShown(QStringLiteral("CK03"))), in);
}

// A stock check of CK01 counting the shoes C26001 scanned, saved and checked; the profit and loss sheet
// of that day created from it and checked, which makes its stock adjustment; the adjustment checked:
// the stock window then shows the counted shoes and every other product as before.
TEST_F(WarehouseFlow, AStockCheckThroughItsProfitAndLossSheetSetsTheStockToTheCount)
{
    start();
    const Stock before = stockShown(QStringLiteral("CK01"));

    kv::Form* check = window("WarehouseModule", "StorageCheck", "TStorageCheck");
    press(check, "新增");
    pick(check, u"RZ13", "TStorageSel", "storageID", QStringLiteral("CK01"));
    // C260010139 scanned twice becomes C26001:01:39 with 2, and C260010241 scanned once becomes
    // C26001:02:41 with 1.
    scan(check, {QStringLiteral("C260010139"), QStringLiteral("C260010139"), QStringLiteral("C260010241")});
    press(check, "保存");
    const QString checkNumber = shownNumber(check);
    ASSERT_TRUE(checkNumber.startsWith(u"SI")) << checkNumber.toStdString();
    EXPECT_EQ(linesOf("StorageInvListMX", checkNumber),
              (QStringList{QStringLiteral("C26001:01:39:2"), QStringLiteral("C26001:02:41:1")}));
    answerDate();
    pressAndConfirm(check, "审核", "审核");
    EXPECT_EQ(db(QStringLiteral("select Checked from StorageInvList where DJBH = '%1'").arg(checkNumber)), u"1");

    kv::Form* sheet = window("WarehouseModule", "StoragePL", "TStoragePL");
    press(sheet, "新增");
    pick(sheet, u"RZ13", "TStorageSel", "storageID", QStringLiteral("CK01"));
    // The question comes up while the menu item runs, so its Yes has to be waiting before the item
    // is chosen.
    session->dialogs().answer(kv::mrYes, s("盈亏表创建"));
    chooseMenuItem(sheet, s("创建盈亏单"), s("生成以盘点表为参照货品的盈亏表"));
    const QString sheetNumber = shownNumber(sheet);
    ASSERT_TRUE(sheetNumber.startsWith(u"SP")) << sheetNumber.toStdString();
    // The documents are chained through DJGL: the stock check carries the sheet's number here, and
    // the adjustment made later carries it too, which is how it is found below.
    EXPECT_EQ(db(QStringLiteral("select DJGL from StorageInvList where DJBH = '%1'").arg(checkNumber)), sheetNumber);
    pressAndConfirm(sheet, "审核", "审核");
    const QString adjustNumber =
        db(QStringLiteral("select DJBH from StorageAdjList where DJGL = '%1'").arg(sheetNumber));
    // Nobody enters this adjustment; checking the sheet must have made it. Without a number there
    // would be no row to click.
    ASSERT_FALSE(adjustNumber.isEmpty());

    kv::Form* adjust = adjustments();
    // The adjustment came from another window's action, so the list is refreshed before its row is
    // looked for.
    press(adjust, "刷新");
    clickRow(adjust, u"DBGridEh1", QStringLiteral("DJBH"), adjustNumber);
    EXPECT_EQ(shownNumber(adjust), adjustNumber);
    pressAndConfirm(adjust, "审核", "验收操作");
    EXPECT_EQ(db(QStringLiteral("select Checked from StorageAdjList where DJBH = '%1'").arg(adjustNumber)), u"1");

    // The shoes as counted, the rest as before.
    Stock expected = before;
    // Every C26001 entry goes, including colours and sizes that were not counted, because an
    // uncounted one ends at nothing. erase() already returns the following entry, so the iterator
    // is advanced only for entries that stay.
    for (auto it = expected.begin(); it != expected.end();)
        it = it.key().startsWith(u"C26001|") ? expected.erase(it) : std::next(it);
    expected[QStringLiteral("C26001|01|39")] = 2;
    expected[QStringLiteral("C26001|02|41")] = 1;
    Stock after = stockShown(QStringLiteral("CK01"));
    // A size that was in stock but not counted may still be listed with 0, while expected has no
    // such key, so zero entries are dropped before the maps are compared.
    for (auto it = after.begin(); it != after.end();)
        it = it.value() == 0 ? after.erase(it) : std::next(it);
    EXPECT_EQ(after, expected);
}

// A stock adjustment of CK01 checked, then its check revoked by a bill state revocation typed,
// ticked, saved and checked: the stock window shows CK01 as before the adjustment.
TEST_F(WarehouseFlow, ARevokedCheckTakesTheAdjustmentOutOfTheStockAgain)
{
    start();
    const Stock before = stockShown(QStringLiteral("CK01"));

    kv::Form* adjust = adjustments();
    press(adjust, "新增");
    pick(adjust, u"RZ13", "TStorageSel", "storageID", QStringLiteral("CK01"));
    scan(adjust, {QStringLiteral("A2600102L")});
    press(adjust, "保存");
    const QString number = shownNumber(adjust);
    answerDate("SelectDateFormStor");
    pressAndConfirm(adjust, "审核", "验收操作");
    // The revocation proves something only if the adjustment has reached the stock, so the test
    // stops here when it has not.
    ASSERT_EQ(change(before, stockShown(QStringLiteral("CK01"))), (Stock{{QStringLiteral("A26001|02|L"), 1}}));

    kv::Form* revocation = window("BasicsModule", "BillClearApply", "TBillClearApply");
    press(revocation, "新增");
    typeKeys(revocation, u"edYWDH", number);
    pressKeyIn(revocation, u"edYWDH");
    // The typed number alone must lead to the kind of document; the window fills in its name after
    // the key press.
    EXPECT_EQ(kv::widgetByName<QLineEdit>(revocation, u"edYWMC")->text(), s("库存调整单"));
    // The button with blanks in its caption is not the one pressed further down: this one ticks
    // what is to be revoked and comes before saving, 审核 checks the saved revocation itself.
    press(revocation, "审    核");
    press(revocation, "保存");
    const QString revocationNumber = shownNumber(revocation, u"edDJBH");
    ASSERT_TRUE(revocationNumber.startsWith(u"CL")) << revocationNumber.toStdString();
    // Two boxes follow one press, first the question and then the report that it is done.
    session->dialogs().answer(kv::mrYes, s("审核操作"));
    session->dialogs().answer(kv::mrOk, s("单据标志位执行完毕！"));
    press(revocation, "审核");
    EXPECT_EQ(db(QStringLiteral("select Checked from BillClearApply where DJBH = '%1'").arg(revocationNumber)), u"1");
    EXPECT_EQ(db(QStringLiteral("select Checked from StorageAdjList where DJBH = '%1'").arg(number)), u"0");

    // Both comparisons expect an empty Stock: no booking remains under the number, and change()
    // must leave out products whose quantity is the same.
    EXPECT_EQ(booked(number, QStringLiteral("CK01")), Stock{});
    EXPECT_EQ(change(before, stockShown(QStringLiteral("CK01"))), Stock{});
}

} // namespace
