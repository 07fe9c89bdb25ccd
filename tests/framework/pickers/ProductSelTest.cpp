/*
 * Checks the product picker by the SQL it sends, the rows it lists and the results it leaves for
 * its caller. A tree press or a click on the query button turns the checked nodes or the search
 * text into a condition behind a fixed select, and the tests compare that statement letter by
 * letter. A single choice is read from Temp after OK, while a multiple choice comes back as
 * ResultCondition and ResultCaption. The view for several categories gathers its rows in Temp1,
 * and a customer's own list is read from another table.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/testsupport/Print.h"

#include "PickerFixture.h"

namespace {

using pickertest::column;
using pickertest::doubleClickRow;
using pickertest::pressCheckMark;

// The statements are compared as whole strings, so each blank counts, including the one at the end
// that separates the conditions added by the tests.
const QString kProductBase =
    QStringLiteral("select ProductID,ProductName,ProductDW,SpProperty1,SpProperty2,SpProperty3,"
                   "SpProperty4,SpProperty5,SpProperty6,SpProperty7,SpProperty8,"
                   "SpProperty9,CostPrice from SpList where stop<>1 ");

TEST(ProductSel, ListsNothingOnShowThenQueriesTheTreeAndTheSearch)
{
    auto session = pickertest::session();
    TProductSel picker;
    // Taken before the picker opens, so the comparison in the drive covers both the showing and
    // the empty query.
    const qsizetype before = pickertest::sentSql(*session).size();
    const kv::ModalResult result = pickertest::run<TProductSel>(*session, picker, [&](TProductSel& p) {
        EXPECT_FALSE(p.Temp->isActive());
        EXPECT_FALSE(p.RzShapeButton1->isVisible()); // single choice: no tick-all
        // The query button with nothing to ask asks nothing.
        p.RzBitBtn1->click();
        EXPECT_EQ(pickertest::sentSql(*session).size(), before);

        // A typed apostrophe is dropped; a pasted one is doubled inside the literal.
        pickertest::typeSearch(p, QStringLiteral("A'26"));
        EXPECT_EQ(p.edtsp->text(), QStringLiteral("A26"));
        // The blanks around "and" differ between this text and the statement sent below, so
        // neither can be derived from the other by plain appending.
        EXPECT_EQ(p.TextCondition, QStringLiteral("  and  ProductID like 'A26%'"));
        p.RzBitBtn1->click();
        EXPECT_EQ(pickertest::sentSql(*session).last(), kProductBase + QStringLiteral(" and   ProductID like 'A26%'"));
        EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("ProductID")), (QStringList{"A26001", "A26002"}));
        // The select fetches codes such as 01 in SpProperty1, while the grid's spsx1 column shows
        // the name that belongs to the code.
        EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("spsx1")), (QStringList{"上衣", "上衣"}));
        EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("sel")), (QStringList{"0", "0"}));

        // Switches the search from the product code to the product name.
        p.RadioButton2->click();
        pickertest::searchFor(p, QStringLiteral("男'式"));
        EXPECT_EQ(pickertest::sentSql(*session).last(),
                  kProductBase + QStringLiteral(" and   ProductName like '男''式%'"));
        EXPECT_FALSE(p.Temp->isActive()); // the server found none
        // The box and the search field are put back, so that the tree presses below carry no text
        // condition.
        p.edtsp->clear();
        p.RadioButton1->click();

        // Values of two properties: "in" within one, "and" between them; a whole root adds nothing.
        pressCheckMark(p, QStringLiteral("01-上衣"));
        // A second value of the same property joins the list in "in", so 01 and 02 widen the
        // result, while the M of another property then narrows it to A26001 and B26001.
        pressCheckMark(p, QStringLiteral("02-裤装"));
        pressCheckMark(p, QStringLiteral("M-男"));
        EXPECT_EQ(pickertest::sentSql(*session).last(),
                  kProductBase + QStringLiteral("  and  SpProperty1 in ('01','02')  and  SpProperty4 in ('M')"));
        EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("ProductID")), (QStringList{"A26001", "B26001"}));
        // Checking the root covers all its values, so the SpProperty4 condition goes away and the
        // one for SpProperty1 stays.
        pressCheckMark(p, QStringLiteral("性别"));
        EXPECT_EQ(pickertest::sentSql(*session).last(),
                  kProductBase + QStringLiteral("  and  SpProperty1 in ('01','02')"));
        p.RzBitBtn3->click();
    });
    EXPECT_EQ(result, kv::mrCancel);
    EXPECT_TRUE(picker.SelectMode.isEmpty());
}

TEST(ProductSel, SingleChoiceTicksOneRowAndLeavesItInTemp)
{
    auto session = pickertest::session();
    TProductSel picker;
    // The answer is scripted before the picker opens, because the message comes up in the middle
    // of the drive and has to be closed there.
    session->dialogs().answer(kv::mrOk, QStringLiteral("请选择商品！"));
    const kv::ModalResult result = pickertest::run<TProductSel>(*session, picker, [&](TProductSel& p) {
        pressCheckMark(p, QStringLiteral("M-男"));
        ASSERT_EQ(column(p.DBGridEh1, QStringLiteral("ProductID")), (QStringList{"A26001", "B26001", "C26001"}));
        p.RzBitBtn2->click(); // nothing ticked
        EXPECT_TRUE(p.isVisible());
        doubleClickRow(p, 1);
        // Row 1 keeps its tick and row 2 stays at 0. A change of mind needs the first tick taken
        // off before another row can be chosen.
        doubleClickRow(p, 2); // a second row cannot be ticked while one is
        EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("sel")), (QStringList{"0", "1", "0"}));
        p.RzBitBtn2->click();
    });
    ASSERT_EQ(result, kv::mrOk);
    EXPECT_EQ(session->dialogs().texts(), QStringList{QStringLiteral("请选择商品！")});
    // The two unticked rows of the three are gone after OK, so the fields below can be read
    // without moving to a record.
    EXPECT_EQ(picker.Temp->recordCount(), 1);
    EXPECT_EQ(picker.Temp->fieldByName(u"ProductID").asString().trimmed(), QStringLiteral("B26001"));
    EXPECT_EQ(picker.Temp->fieldByName(u"ProductName").asString(), QStringLiteral("男式休闲裤"));
    EXPECT_EQ(picker.Temp->fieldByName(u"CostPrice").asFloat(), 85.0);
}

TEST(ProductSel, MultipleChoiceConditionsAndCaptions)
{
    auto session = pickertest::session();
    TProductSel picker;
    struct Case {
        const char* name;
        std::function<void(TProductSel&)> drive;
        QString condition;
        QString caption;
    };
    const Case cases[] = {
        {"some rows ticked",
         [](TProductSel& p) {
             // The filter lists A26001, B26001 and C26001. Ticking rows 0 and 2 leaves out B26001,
             // and the condition names the two codes one by one.
             pressCheckMark(p, QStringLiteral("M-男"));
             doubleClickRow(p, 0);
             doubleClickRow(p, 2);
         },
         QStringLiteral("in ('A26001','C26001') "), QStringLiteral("'A26001','C26001'")},
        {"every row of a property filter",
         [](TProductSel& p) {
             // With all the rows of a filter ticked, the result carries the filter as a subquery
             // instead of a list of codes, and the caption names the property and its value.
             pressCheckMark(p, QStringLiteral("M-男"));
             p.RzShapeButton1->click();
         },
         QStringLiteral("IN (SELECT ProductID FROM SpList WHERE  SpProperty4 in ('M'))"),
         QStringLiteral("属性_性别['男']")},
        {"every row of a code search",
         [](TProductSel& p) {
             // Ticking all the rows of a code search gives back the search pattern itself, without
             // a subquery, because it already applies to the product code.
             pickertest::searchFor(p, QStringLiteral("A26"));
             p.RzShapeButton1->click();
         },
         QStringLiteral(" like 'A26%'"), QStringLiteral("属性_代码[A26]")},
        {"every row of a whole property",
         [](TProductSel& p) {
             // A whole property limits nothing, so ticking all the rows means all products: no
             // condition, and a caption that says so.
             pressCheckMark(p, QStringLiteral("大类"));
             p.RzShapeButton1->click();
         },
         QString(), QStringLiteral("全部")},
        {"no row ticked", [](TProductSel& p) { pressCheckMark(p, QStringLiteral("M-男")); }, QString(), QString()},
        {"property mode",
         [](TProductSel& p) {
             // In property mode the one row listed shows a tick although the drive clicked none,
             // and the result is built from the checked tree nodes.
             pressCheckMark(p, QStringLiteral("02-裤装"));
             p.RadioButton4->click();
             EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("sel")), (QStringList{"1"}));
         },
         QStringLiteral("IN (SELECT ProductID FROM SpList WHERE    SpProperty1 in ('02'))"),
         QStringLiteral("属性_大类['裤装']")},
    };
    // One picker object serves all the cases, so ticks, filters or results left over from one
    // showing would spoil the next. The case without a tick comes after others that set both
    // results and must still end with empty ones.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pickertest::expectMultipleChoice<TProductSel>(
            *session, picker, QStringLiteral("商品多选"),
            [&c](TProductSel& p) {
                EXPECT_TRUE(p.RzShapeButton1->isVisible());
                c.drive(p);
            },
            c.condition, c.caption);
    }
    // The property-mode statement: the code lists after the connective.
    EXPECT_TRUE(
        pickertest::sentSql(*session).contains(kProductBase + QStringLiteral("  and    SpProperty1 in ('02')")));
}

TEST(ProductSel, SeveralCategoriesCollectProductsOfTwoFiltersInOneList)
{
    auto session = pickertest::session();
    TProductSel picker;
    picker.SelectMode = QStringLiteral("商品多选");
    const kv::ModalResult result = pickertest::run<TProductSel>(*session, picker, [&](TProductSel& p) {
        ASSERT_TRUE(p.CheckBox1->isVisible());
        // Swaps the ordinary list and its tick buttons for the view with candidates on the left
        // (Temp) and chosen products on the right (Temp1).
        p.CheckBox1->click();
        EXPECT_TRUE(p.Panel5->isVisible());
        EXPECT_FALSE(p.listPanel->isVisible());
        EXPECT_FALSE(p.tickPanel->isVisible());
        pressCheckMark(p, QStringLiteral("01-上衣"));
        ASSERT_EQ(column(p.DBGridEh1, QStringLiteral("ProductID")), (QStringList{"A26001", "A26002"}));
        // No row was selected since the query, so the current record is the first one, A26001, and
        // A26002 stays behind.
        p.RzBitBtn10->click(); // the current candidate to the right
        EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("ProductID")), QStringList{"A26002"});
        // This second press takes the check off 01. Otherwise the next press would list products
        // of both categories instead of C26001 alone.
        pressCheckMark(p, QStringLiteral("01-上衣"));
        pressCheckMark(p, QStringLiteral("03-鞋类"));
        ASSERT_EQ(column(p.DBGridEh1, QStringLiteral("ProductID")), QStringList{"C26001"});
        p.RzBitBtn12->click(); // every candidate to the right
        // Moving the last candidate away closes Temp, so code that follows must check isActive
        // before it reads rows.
        EXPECT_FALSE(p.Temp->isActive());
        // Puts the current record on A26001, the first product moved. Its spsx1 name came along
        // with it.
        p.Temp1->first();
        EXPECT_EQ(p.Temp1->recordCount(), 2);
        EXPECT_EQ(p.Temp1->fieldByName(u"spsx1").asString(), QStringLiteral("上衣"));
        p.RzBitBtn2->click();
    });
    ASSERT_EQ(result, kv::mrOk);
    // The codes come from the chosen list in the order they were moved, across both filters and
    // without a tick on any row.
    EXPECT_EQ(picker.ResultCondition, QStringLiteral("in ('A26001','C26001') "));
    EXPECT_EQ(picker.ResultCaption, QStringLiteral("'A26001','C26001'"));

    // Back to the left and the view closed: the chosen list is gone.
    picker.SelectMode = QStringLiteral("商品多选");
    // The same picker opens again in the ordinary view, so the box has to be clicked once more.
    pickertest::run<TProductSel>(*session, picker, [&](TProductSel& p) {
        p.CheckBox1->click();
        pressCheckMark(p, QStringLiteral("03-鞋类"));
        p.RzBitBtn12->click();
        p.RzBitBtn13->click(); // every chosen product back
        EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("ProductID")), QStringList{"C26001"});
        // Emptied by the move back, Temp1 stays open with 0 records. Closing the view below is
        // what makes it inactive.
        EXPECT_EQ(p.Temp1->recordCount(), 0);
        p.CheckBox1->click();
        EXPECT_FALSE(p.Panel5->isVisible());
        EXPECT_TRUE(p.listPanel->isVisible());
        EXPECT_FALSE(p.Temp1->isActive());
        p.RzBitBtn3->click();
    });
}

TEST(ProductSel, ACustomersListIsReadFromItsOwnTable)
{
    auto session = pickertest::session();
    TProductSel picker;
    // Both members are set before the showing. They switch the query to cutmerSpList and add the
    // customer to its select list and its condition.
    picker.UseCustomerProducts = true;
    picker.ProductsCustomerID = QStringLiteral("A01");
    pickertest::run<TProductSel>(*session, picker, [&](TProductSel& p) {
        // The whole root starts a query without adding a condition, so the statement ends with the
        // customer's code.
        pressCheckMark(p, QStringLiteral("大类"));
        EXPECT_EQ(
            pickertest::sentSql(*session).last(),
            QStringLiteral("select ProductID,ProductName,ProductDW,SpProperty1,SpProperty2,SpProperty3,"
                           "SpProperty4,SpProperty5,SpProperty6,SpProperty7,SpProperty8,"
                           "SpProperty9,CostPrice,customerID from cutmerSpList where stop<>1 and customerID='A01'"));
        EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("ProductID")), (QStringList{"A26001", "B26001"}));
        p.RzBitBtn3->click();
    });
    // A code with a quote stays one literal.
    picker.ProductsCustomerID = QStringLiteral("A'01");
    pickertest::run<TProductSel>(*session, picker, [&](TProductSel& p) {
        pressCheckMark(p, QStringLiteral("大类"));
        EXPECT_TRUE(pickertest::sentSql(*session).last().endsWith(QStringLiteral("customerID='A''01'")));
        // No rows match this code, and a query that finds none leaves Temp inactive.
        EXPECT_FALSE(p.Temp->isActive());
        p.RzBitBtn3->click();
    });
}

} // namespace
