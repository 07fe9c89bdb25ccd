/*
 * Tests the product chooser opened from the code button of a price bill. ProductTermSession
 * prepares a bill in edit, and choose() opens the chooser and runs the given steps inside it.
 * Those steps must end by closing the chooser, with RzBitBtn2 to take the choice or RzBitBtn3 to
 * leave, because the click that opened it returns only then. What was handed over is checked
 * afterwards in the bill's edit fields.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRadioButton>
#include <QTreeWidget>

#include "kv/data/DataSet.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/Encoding.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "PickerSteps.h"
#include "PromotionForm.h"

namespace {

using namespace kvtest::FormSteps;

// The price bill with a new bill on a discount scheme, its product code button at hand.
struct ProductTermSession : PromotionForm {
    // The order matters: the bill page first, then a new bill, then its scheme. The code button
    // opens the chooser only while a bill is being edited.
    ProductTermSession() : PromotionForm(adminSession(), QStringLiteral("TSDTMSPList"))
    {
        QTest::mouseClick(kv::widgetByName<QRadioButton>(form, u"rbBillPage"), Qt::LeftButton);
        kv::clickButton(form, u"ToolButton2");
        pickScheme(u"RzDBButtonEdit1", QStringLiteral("TM00002"));
    }
    // The first value as a number. A query without rows gives 0.
    int server(const QString& sql) { return column(client.server(), sql).value(0).toInt(); }
    // The steps are registered before the click, since the chooser is already open and running
    // when the click would come back.
    void choose(const std::function<void(QWidget*)>& drive)
    {
        client.dialogs().onModal(QStringLiteral("TProductTerm"), drive);
        clickEditButton(form, u"cxButtonEdit1");
    }
};

// Counts what the chooser's grid shows at the moment, so it has to be called again after each
// search or tick.
int rows(QWidget* picker) { return kv::widgetByName<kv::DataGrid>(picker, u"DBGridEh1")->rowCount(); }

TEST(ProductTerm, TheCodeButtonHandsTheOneChosenProductToTheLine)
{
    ProductTermSession s;
    s.choose([&s](QWidget* picker) {
        // No search mode is picked, so the text is looked for as a product code.
        kv::setEditText(picker, u"edtsp", QStringLiteral("A26001"));
        kv::clickButton(picker, u"RzBitBtn1");
        // A failing ASSERT in here leaves only this lambda; the test itself continues after
        // choose().
        ASSERT_EQ(rows(picker), 1);
        // A row that was found is not yet chosen. The first attempt is refused and the chooser
        // stays open, the double click ticks the row, and the second attempt hands it over.
        s.client.dialogs().answer(kv::mrOk, u8("请选择商品！！！"));
        kv::clickButton(picker, u"RzBitBtn2");
        doubleClickRow(picker, 0);
        kv::clickButton(picker, u"RzBitBtn2");
    });
    // Shows that the first attempt was really refused and did not simply pass.
    EXPECT_TRUE(s.client.dialogs().texts().contains(u8("请选择商品！！！")));
    EXPECT_EQ(kv::editText(s.form, u"cxButtonEdit1"), QStringLiteral("A26001"));
    EXPECT_EQ(
        kv::editText(s.form, u"cxTextEdit2"),
        column(s.client.server(), QStringLiteral("select ProductName from SpList where ProductID='A26001'")).value(0));
    // The line starts at a discount of 1, the full price, until another one is entered.
    EXPECT_EQ(kv::editText(s.form, u"cxTextEdit4"), QStringLiteral("1"));
}

TEST(ProductTerm, TheTreeListsByPropertyAndSeveralChosenProductsAreRefused)
{
    ProductTermSession s;
    // Counted up front, to be compared with the list when a whole property is ticked.
    const int all = s.server(QStringLiteral("select count(*) from SpList"));
    s.choose([&](QWidget* picker) {
        auto* tree = kv::widgetByName<QTreeWidget>(picker, u"tv1");
        ASSERT_EQ(tree->topLevelItemCount(), 8);
        QTreeWidgetItem* root = tree->topLevelItem(0);
        ASSERT_GT(root->childCount(), 0);
        QTreeWidgetItem* value = root->child(0);
        // A node reads "code-name", and the part before the first dash is the code. "01-Red" would
        // give "01".
        const QString code = value->text(0).section(u'-', 0, 0);
        // Ticking a value is enough to fill the list; no search button is pressed.
        tickNode(tree, value);
        EXPECT_EQ(rows(picker),
                  s.server(QStringLiteral("select count(*) from SpList where SpProperty1='%1'").arg(code)));
        // The whole property lists every product.
        tickNode(tree, root);
        EXPECT_EQ(rows(picker), all);
        // Unticking the last ticked node empties the list.
        tickNode(tree, root);
        EXPECT_EQ(rows(picker), 0);
        // Ticked again because the list was just emptied, and several chosen products are needed
        // for the refusal.
        tickNode(tree, root);
        kv::clickButton(picker, u"RzShapeButton1");
        s.client.dialogs().answer(kv::mrOk, u8("商品不允许多选！"));
        kv::clickButton(picker, u"RzBitBtn2");
        // The refusal keeps the chooser open, so the steps have to leave it with RzBitBtn3.
        EXPECT_TRUE(picker->isVisible());
        kv::clickButton(picker, u"RzBitBtn3");
    });
    EXPECT_TRUE(s.client.dialogs().texts().contains(u8("商品不允许多选！")));
    // Neither the refused choice nor leaving the chooser may write a code into the line.
    EXPECT_TRUE(kv::editText(s.form, u"cxButtonEdit1").isEmpty());
}

TEST(ProductTerm, PropertyModeChoosesEveryMatchingProductAndLocksTheList)
{
    ProductTermSession s;
    s.choose([&](QWidget* picker) {
        auto* tree = kv::widgetByName<QTreeWidget>(picker, u"tv1");
        QTreeWidgetItem* value = tree->topLevelItem(0)->child(0);
        const QString code = value->text(0).section(u'-', 0, 0);
        tickNode(tree, value);
        // In this mode the ticked value itself is the choice, so its matching products become
        // chosen without a double click.
        QTest::mouseClick(kv::widgetByName<QRadioButton>(picker, u"RadioButton4"), Qt::LeftButton);
        kv::DataSet* list = dataSet(picker, "Temp");
        EXPECT_EQ(list->recordCount(),
                  s.server(QStringLiteral("select count(*) from SpList where SpProperty1='%1'").arg(code)));
        // Each row has to be marked, not just the first, so the whole dataset is walked.
        for (list->first(); !list->eof(); list->next())
            EXPECT_EQ(list->fieldByName(u"sel").asString(), QStringLiteral("1"));
        // Search text, grid and RzShapeButton1 are all disabled, so the choice cannot be changed
        // by hand in this mode.
        EXPECT_FALSE(kv::widgetByName<QWidget>(picker, u"edtsp")->isEnabled());
        EXPECT_FALSE(kv::widgetByName<QWidget>(picker, u"DBGridEh1")->isEnabled());
        EXPECT_FALSE(kv::widgetByName<QWidget>(picker, u"RzShapeButton1")->isEnabled());
        kv::clickButton(picker, u"RzBitBtn3");
    });
    // Leaving with RzBitBtn3 hands nothing over, even though products were marked.
    EXPECT_TRUE(kv::editText(s.form, u"cxButtonEdit1").isEmpty());
}

// A search text with an apostrophe is sent doubled inside its literal, by code and by name, and
// finds nothing without an error.
TEST(ProductTerm, AQuotedSearchTextIsSentDoubled)
{
    ProductTermSession s;
    s.choose([&s](QWidget* picker) {
        // The apostrophe would end the SQL literal early. Doubled it becomes 'A26''%', where the
        // closing % makes this a search by beginning.
        kv::setEditText(picker, u"edtsp", QStringLiteral("A26'"));
        kv::clickButton(picker, u"RzBitBtn1");
        EXPECT_EQ(rows(picker), 0);
        EXPECT_TRUE(kvtest::lastSentText(s.client.server(), QStringLiteral("GetDataFromSrvRdt"),
                                         QStringLiteral("select ProductID,ProductName"))
                        .endsWith(QStringLiteral(" where ProductID like 'A26''%'")));
        // Switches the search to product names, which builds its own condition and so needs the
        // doubling as well.
        QTest::mouseClick(kv::widgetByName<QRadioButton>(picker, u"RadioButton2"), Qt::LeftButton);
        kv::setEditText(picker, u"edtsp", QStringLiteral("O'K"));
        kv::clickButton(picker, u"RzBitBtn1");
        EXPECT_EQ(rows(picker), 0);
        EXPECT_TRUE(kvtest::lastSentText(s.client.server(), QStringLiteral("GetDataFromSrvRdt"),
                                         QStringLiteral("select ProductID,ProductName"))
                        .endsWith(QStringLiteral(" where ProductName like 'O''K%'")));
        kv::clickButton(picker, u"RzBitBtn3");
    });
    // An error from the server would have come up as a dialog, so an empty list of texts rules
    // that out.
    EXPECT_TRUE(s.client.dialogs().texts().isEmpty()) << s.client.dialogs().texts().join(u'\n').toStdString();
}

// A property table missing from the cache is logged; the chooser still opens with the other
// properties and still finds products.
TEST(ProductTerm, AMissingPropertyTableIsLoggedAndTheChooserStillWorks)
{
    ProductTermSession s;
    // The file goes after the form has opened and before the chooser does, so it is the chooser
    // that meets the gap.
    const QString path = kv::programFile(QStringLiteral("CacheData\\SpProperty3.dat"));
    ASSERT_TRUE(QFile::remove(path)) << path.toStdString();
    s.choose([](QWidget* picker) {
        auto* tree = kv::widgetByName<QTreeWidget>(picker, u"tv1");
        // The first property still has its values; only the third lost its table.
        EXPECT_GT(tree->topLevelItem(0)->childCount(), 0);
        kv::setEditText(picker, u"edtsp", QStringLiteral("A26001"));
        kv::clickButton(picker, u"RzBitBtn1");
        EXPECT_EQ(rows(picker), 1);
        kv::clickButton(picker, u"RzBitBtn3");
    });
    QFile log(errorLogFileName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The log is written in GBK, so its bytes are converted before the text is looked for.
    EXPECT_TRUE(kv::fromGbk(log.readAll()).contains(u8("商品属性3内存表")));
}

// Outside editing the product code button opens nothing.
TEST(ProductTerm, TheCodeButtonOfABrowsedBillOpensNothing)
{
    // Uses PromotionForm directly, because ProductTermSession would already have put a new bill
    // into edit.
    PromotionForm s(adminSession(), QStringLiteral("TSDTMSPList"));
    QTest::mouseClick(kv::widgetByName<QRadioButton>(s.form, u"rbBillPage"), Qt::LeftButton);
    kv::DataSet* bill = dataSet(s.form, "ADO_Main");
    // Makes sure of the starting point; with a bill in edit the rest would prove nothing.
    ASSERT_EQ(bill->state(), kv::DataSetState::Browse);
    clickEditButton(s.form, u"cxButtonEdit1");
    EXPECT_TRUE(s.client.dialogs().shown().isEmpty());
    // The click must not put the bill into edit either.
    EXPECT_EQ(bill->state(), kv::DataSetState::Browse);
}

} // namespace
