/*
 * Checks the window behaviour that the pickers share: the OK and cancel buttons, Enter and Esc,
 * tick boxes, tick-all and the row count. Most tests loop over kPickers, build a picker from its
 * entry and pass a drive to show(), which sets the mode, opens the window, lists rows and then
 * runs the drive. Each drive ends by closing the window, because showModal returns only then.
 * Values read inside a drive are compared after the close where the result is what matters.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/RouteSelUnit.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/framework/SupplierSelUnit.h"
#include "kv/testsupport/Print.h"
#include "kv/widgets/CheckTree.h"
#include "kv/widgets/DataGrid.h"

#include "PickerFixture.h"

namespace {

using pickertest::clickTickBox;
using pickertest::column;

// A picker as a caller shows it, and what lists its rows once it is open.
struct Picker {
    const char* name;
    std::function<std::unique_ptr<TPickerForm>()> make;
    // Goes into SelectMode before each showing.
    QString mode;
    std::function<void(TPickerForm&)> list; // nothing: the list fills on opening
    // After a single choice, this field of the one record left in Temp must match the text the
    // grid showed.
    QString codeField;
    QString nameField; // the multiple choice's caption names the ticked rows by it
    bool severalTicks; // several rows may be ticked at once
};

// Returns the base pointer, so that the instances for different pickers share the signature the
// make members hold.
template <typename T>
std::unique_ptr<TPickerForm> make()
{
    return std::make_unique<T>();
}

void query(TPickerForm& p) { QTest::mouseClick(p.RzBitBtn1, Qt::LeftButton); }
// The product picker sends no query for an empty search, so its list needs a search text.
void queryA26(TPickerForm& p) { pickertest::searchFor(p, QStringLiteral("A26")); }

// The supplier picker lets several rows be ticked in single choice too (its OK then refuses them).
const Picker kPickers[] = {
    {"warehouse", make<TStorageSel>, QString(), nullptr, "storageID", QString(), false},
    {"warehouses", make<TStorageSel>, "仓库多选", nullptr, "storageID", "storageName", true},
    {"warehouse rows", make<TStorageSel>, "批量配货单", nullptr, "storageID", QString(), true},
    {"supplier", make<TSupplierSel>, QString(), query, "SupplierID", QString(), true},
    {"suppliers", make<TSupplierSel>, "厂商多选", query, "SupplierID", "SupplierName", true},
    {"customer", make<TCustomerSel>, QString(), nullptr, "CustomerID", QString(), false},
    {"customers", make<TCustomerSel>, "经销商多选", nullptr, "CustomerID", "CustomerName", true},
    {"channel", make<TRouteSel>, QString(), nullptr, "QDDM", QString(), false},
    {"product", make<TProductSel>, QString(), queryA26, "ProductID", QString(), false},
    {"products", make<TProductSel>, "商品多选", queryA26, "ProductID", "ProductID", true},
};

// Tells which result to check, not whether several ticks are possible: "warehouse rows" has a mode
// and takes several ticks, but has no name field and is checked through Temp.
bool multiple(const Picker& c) { return !c.nameField.isEmpty(); }

// Shows the picker of c, lists its rows, runs drive and answers the modal result.
kv::ModalResult show(kvtest::ClientSession& session, TPickerForm& picker, const Picker& c,
                     const std::function<void(TPickerForm&)>& drive)
{
    // Set again for each showing, because closing the picker clears it.
    picker.SelectMode = c.mode;
    return pickertest::run<TPickerForm>(session, picker, [&c, &drive](TPickerForm& p) {
        // An entry with nullptr makes an empty std::function, which tests false here and must not
        // be called.
        if (c.list)
            c.list(p);
        // The drives click rows 0 and 1, so a shorter list would make their clicks meaningless.
        ASSERT_GE(p.DBGridEh1->rowCount(), 2);
        drive(p);
    });
}

TEST(PickerWindow, OkAndCancelAreShownAndTakeEnterAndEsc)
{
    auto session = pickertest::session();
    for (const Picker& c : kPickers) {
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (byKey ? " by key" : " by button"));
            std::unique_ptr<TPickerForm> picker = c.make();
            // Filled while the window is open and compared after it has closed, when the grid may
            // no longer show the same rows.
            QString code, name;
            kv::ModalResult result = show(*session, *picker, c, [&](TPickerForm& p) {
                EXPECT_TRUE(p.RzBitBtn2->isVisible());
                EXPECT_TRUE(p.RzBitBtn3->isVisible());
                EXPECT_EQ(p.RzBitBtn2->text(), QStringLiteral("确定"));
                EXPECT_EQ(p.RzBitBtn3->text(), QStringLiteral("取消"));
                code = column(p.DBGridEh1, c.codeField).value(1);
                if (multiple(c))
                    name = column(p.DBGridEh1, c.nameField).value(1);
                // Row 1 rather than row 0, so a picker that simply took the first row would fail
                // the comparison below.
                clickTickBox(p, 1);
                if (!byKey) {
                    QTest::mouseClick(p.RzBitBtn2, Qt::LeftButton);
                    return;
                }
                // Enter goes to the list, not to the OK button, and must still confirm the choice.
                p.DBGridEh1->setFocus();
                QTest::keyClick(p.DBGridEh1, Qt::Key_Return);
            });
            ASSERT_EQ(result, kv::mrOk);
            if (multiple(c)) {
                // The caption puts the name in apostrophes, so a ticked row named X gives 'X'.
                EXPECT_EQ(picker->ResultCaption, QLatin1Char('\'') + name + QLatin1Char('\''));
            } else {
                // OK without a multiple choice leaves just the ticked row in Temp, which callers
                // read without positioning.
                EXPECT_EQ(picker->Temp->recordCount(), 1);
                EXPECT_EQ(picker->Temp->fieldByName(c.codeField).asString().trimmed(), code);
            }

            // Esc from the list or the tree, 取消 by a click: closed without a choice.
            result = show(*session, *picker, c, [&](TPickerForm& p) {
                // A tick is present when the window closes, so cancel has to win over an existing
                // choice.
                clickTickBox(p, 0);
                if (!byKey) {
                    QTest::mouseClick(p.RzBitBtn3, Qt::LeftButton);
                    return;
                }
                // Pickers that need a query get Esc from the tree, the others from the list, so
                // the table covers both places.
                QWidget* focus = c.list ? static_cast<QWidget*>(p.tv1) : p.DBGridEh1;
                focus->setFocus();
                QTest::keyClick(focus, Qt::Key_Escape);
            });
            EXPECT_EQ(result, kv::mrCancel);
        }
    }
}

TEST(PickerWindow, EnterInTheSearchBoxQueriesAndEnterOnAButtonPressesIt)
{
    auto session = pickertest::session();
    TStorageSel picker;
    const kv::ModalResult result = pickertest::run<TStorageSel>(*session, picker, [&](TStorageSel& p) {
        pickertest::typeSearch(p, QStringLiteral("CK02"));
        QTest::keyClick(p.edtsp, Qt::Key_Return);
        EXPECT_TRUE(p.isVisible()) << "the search box's Enter queries";
        EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("storageID")), QStringList{"CK02"});
        // With a row ticked, an Enter wrongly taken as OK could close the window with mrOk. Here
        // the focused cancel button must get the key, which the result after the showing proves.
        clickTickBox(p, 0);
        p.RzBitBtn3->setFocus();
        QTest::keyClick(p.RzBitBtn3, Qt::Key_Return);
    });
    EXPECT_EQ(result, kv::mrCancel);
}

TEST(PickerWindow, OneClickOnATickBoxTicksTheRow)
{
    auto session = pickertest::session();
    for (const Picker& c : kPickers) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TPickerForm> picker = c.make();
        show(*session, *picker, c, [&](TPickerForm& p) {
            // Reads the grid anew at each call and cuts the result to two rows, so the expected
            // lists hold whatever the length of the list.
            const auto ticks = [&p] { return column(p.DBGridEh1, QStringLiteral("sel")).mid(0, 2); };
            clickTickBox(p, 0);
            EXPECT_EQ(ticks(), (QStringList{"1", "0"}));
            EXPECT_EQ(p.ChosenCount, 1);
            // A single choice takes one row at a time; a multiple choice takes more.
            clickTickBox(p, 1);
            const bool several = c.severalTicks;
            // Traced for the first two rows: with several ticks allowed they go 1,0 then 1,1 then
            // 0,1 and leave a count of 1. Otherwise the second click is refused, and they go 1,0
            // then 1,0 then 0,0 with a count of 0.
            EXPECT_EQ(ticks(), (QStringList{"1", several ? "1" : "0"}));
            clickTickBox(p, 0);
            EXPECT_EQ(ticks(), (QStringList{"0", several ? "1" : "0"}));
            EXPECT_EQ(p.ChosenCount, several ? 1 : 0);
            // A double click on the row or on its tick box ticks it once.
            pickertest::doubleClickRow(p, 0);
            EXPECT_EQ(ticks().first(), QStringLiteral("1"));
            // Takes the tick off again, so that the next double click also starts from 0.
            clickTickBox(p, 0);
            EXPECT_EQ(ticks().first(), QStringLiteral("0"));
            // The sequence holds a full click and then a double click. If both flipped the tick,
            // it would end at 0 again.
            pickertest::doubleClickTickBox(p, 0);
            EXPECT_EQ(ticks().first(), QStringLiteral("1"));
            QTest::mouseClick(p.RzBitBtn3, Qt::LeftButton);
        });
    }
}

TEST(PickerWindow, TickAllAndUntickAllCarryTheirCaptions)
{
    auto session = pickertest::session();
    for (const Picker& c : kPickers) {
        // Tick-all is checked for entries with a name field, which leaves out "warehouse rows" as
        // well as the single choices.
        if (!multiple(c))
            continue;
        SCOPED_TRACE(c.name);
        std::unique_ptr<TPickerForm> picker = c.make();
        show(*session, *picker, c, [&](TPickerForm& p) {
            ASSERT_TRUE(p.RzShapeButton1->isVisible());
            ASSERT_TRUE(p.RzShapeButton2->isVisible());
            EXPECT_EQ(p.RzShapeButton1->text(), QStringLiteral("全选"));
            EXPECT_EQ(p.RzShapeButton2->text(), QStringLiteral("不选"));
            // Counted before the clicks, so the comparisons also prove that ticking keeps the
            // number of rows: 3 rows must give 1,1,1 and then 0,0,0.
            const int rows = p.DBGridEh1->rowCount();
            QTest::mouseClick(p.RzShapeButton1, Qt::LeftButton);
            EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("sel")), QStringList(rows, QStringLiteral("1")));
            QTest::mouseClick(p.RzShapeButton2, Qt::LeftButton);
            EXPECT_EQ(column(p.DBGridEh1, QStringLiteral("sel")), QStringList(rows, QStringLiteral("0")));
            QTest::mouseClick(p.RzBitBtn3, Qt::LeftButton);
        });
    }
}

TEST(PickerWindow, TheCountShowsTheListedRows)
{
    auto session = pickertest::session();
    struct Case {
        const char* name;
        std::function<std::unique_ptr<TPickerForm>()> make;
        // Whether the picker fills its list by itself. If not, the list must be empty and the
        // label must read 0.
        bool listedOnOpening;
        std::function<void(TPickerForm&)> find; // a search that lists rows
    };
    // The channel picker searches for 01 because its query button empties the list when there is
    // nothing to ask.
    const Case cases[] = {
        {"warehouse", make<TStorageSel>, true, query},
        {"customer", make<TCustomerSel>, true, query},
        {"channel", make<TRouteSel>, true, [](TPickerForm& p) { pickertest::searchFor(p, QStringLiteral("01")); }},
        {"supplier", make<TSupplierSel>, false, query},
        {"product", make<TProductSel>, false, queryA26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TPickerForm> picker = c.make();
        pickertest::run<TPickerForm>(*session, *picker, [&](TPickerForm& p) {
            const auto count = [&p] { return p.lblCount->text(); };
            if (c.listedOnOpening)
                ASSERT_GT(p.DBGridEh1->rowCount(), 0);
            else
                EXPECT_EQ(p.DBGridEh1->rowCount(), 0);
            EXPECT_EQ(count(), QString::number(p.DBGridEh1->rowCount()));
            // A search that finds nothing, then one that finds rows.
            pickertest::searchFor(p, QStringLiteral("没有"));
            EXPECT_EQ(count(), QStringLiteral("0"));
            // query clicks the button with whatever the box holds, so the text that found nothing
            // must go first.
            p.edtsp->clear();
            c.find(p);
            ASSERT_GT(p.DBGridEh1->rowCount(), 0);
            EXPECT_EQ(count(), QString::number(p.DBGridEh1->rowCount()));
            QTest::mouseClick(p.RzBitBtn3, Qt::LeftButton);
        });
    }
}

} // namespace
