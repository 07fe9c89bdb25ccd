// The shop allocation from S9981 to S9982: the type chosen, both shops picked, the lines entered in
// the size matrix, saved, checked, executed with the courier details and accepted; the stock window
// shows the goods gone from the sending shop's warehouse and arrived in the receiving one's. The
// allocation application of S9982: its channel, applicant and shop picked, its lines entered, saved,
// checked and executed from S9981's stock into a shop allocation, which then moves the goods.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/MergedCellGrid.h"

#include "FlowSteps.h"

namespace {

using namespace flows;

class AllocationFlow : public Flow {
protected:
    void SetUp() override { start(); }

    // Only prepares the answer; the type dialog appears when "新增" is pressed, so this has to be
    // called before that.
    void chooseType()
    {
        session->dialogs().onModal(QStringLiteral("ChoiseType"), [](QWidget* dlg) {
            for (QRadioButton* r : dlg->findChildren<QRadioButton*>())
                if (r->text() == s("店间调货"))
                    r->click();
            press(dlg, "确认");
        });
    }

    // Checks, executes with the courier details and accepts the shop allocation shown.
    void checkExecuteAccept(kv::Form* allocation, const QString& number)
    {
        pressAndConfirm(allocation, "审核", "审核");
        // The query gives its columns joined by a colon, so 1:1 means that Checked and Spare1 are
        // both set.
        EXPECT_EQ(db(QStringLiteral("select Checked, Spare1 from TransferManagement where DJBH = '%1'").arg(number)),
                  u"1:1");
        // Called before the press and once more before "验收", since the press itself runs the
        // dialogs to their end.
        answerDate();
        session->dialogs().onModal(QStringLiteral("TMailInfo"), [this](QWidget* dlg) {
            kv::widgetByName<QComboBox>(dlg, u"cxComboBox1")->setCurrentText(s("自取"));
            kv::widgetByName<QLineEdit>(dlg, u"cxTextEdit11")->setText(QStringLiteral("02-0000001"));
            // The confirmation opens on top of this dialog during the press below, so its answer
            // has to be ready first.
            session->dialogs().answer(kv::mrYes, s("请确认所填信息是否准确无误"));
            press(dlg, "确认");
        });
        press(allocation, "执行");
        // The number typed into cxTextEdit11 must have arrived in SGDH, next to the flag for the
        // execution.
        EXPECT_EQ(db(QStringLiteral("select Executed, SGDH from TransferManagement where DJBH = '%1'").arg(number)),
                  u"1:02-0000001");
        answerDate();
        press(allocation, "验收");
        EXPECT_EQ(db(QStringLiteral("select Acception from TransferManagement where DJBH = '%1'").arg(number)), u"1");
    }
};

TEST_F(AllocationFlow, AnAllocationMovesTheGoodsFromShopToShop)
{
    // Both stocks are read before anything is entered, because the test compares differences and
    // not absolute amounts.
    const Stock senderBefore = stockShown(QStringLiteral("CK9981"));
    const Stock receiverBefore = stockShown(QStringLiteral("CK9982"));

    kv::Form* allocation = window("AllocationModule", "Allocate", "TAllocate");
    chooseType();
    press(allocation, "新增");
    // RZ13 is the receiving shop and RZ12 the sending one; the number made on saving carries the
    // sender's code, THS9981.
    pick(allocation, u"RZ13", "TCustomerSel", "CustomerID", QStringLiteral("S9982"));
    pick(allocation, u"RZ12", "TCustomerSel", "CustomerID", QStringLiteral("S9981"));
    const Stock quantities{{QStringLiteral("01|M"), 3}, {QStringLiteral("02|L"), 2}};
    enterLines(allocation, QStringLiteral("H99801"), quantities, "AllocateInputProductDelte");
    press(allocation, "保存F2");
    const QString number = shownNumber(allocation);
    ASSERT_TRUE(number.startsWith(u"THS9981")) << number.toStdString();
    EXPECT_EQ(linesOf("TransferManagementMX", number),
              (QStringList{QStringLiteral("H99801:01:M:3"), QStringLiteral("H99801:02:L:2")}));
    checkExecuteAccept(allocation, number);

    // The stock is keyed with the article in front: 01|M with 3 becomes H99801|01|M with -3, and
    // 02|L with 2 becomes H99801|02|L with -2. The receiving side expects the same keys with 3 and
    // 2.
    Stock gone;
    for (auto it = quantities.begin(); it != quantities.end(); ++it)
        gone[QStringLiteral("H99801|") + it.key()] = -it.value();
    Stock arrived;
    for (auto it = gone.begin(); it != gone.end(); ++it)
        arrived[it.key()] = -it.value();
    // The maps must be equal as a whole, so a change in any other article or size of the warehouse
    // would fail the test too.
    EXPECT_EQ(change(senderBefore, stockShown(QStringLiteral("CK9981"))), gone);
    EXPECT_EQ(change(receiverBefore, stockShown(QStringLiteral("CK9982"))), arrived);
}

TEST_F(AllocationFlow, AnApplicationIsExecutedIntoAnAllocationThatMovesTheGoods)
{
    const Stock senderBefore = stockShown(QStringLiteral("CK9981"));
    const Stock receiverBefore = stockShown(QStringLiteral("CK9982"));

    kv::Form* application = window("AllocationModule", "AllocateApp", "TAllocateApp");
    chooseType();
    press(application, "新增");
    pick(application, u"RZ11", "TRouteSel", "QDDM", QStringLiteral("0101"));
    pick(application, u"RZ13", "TCustomerSel", "CustomerID", QStringLiteral("S9982"));
    // The application names S9986 here, yet the goods will come from S9981: the row chosen in the
    // execution dialog decides the sender.
    pick(application, u"RZ14", "TCustomerSel", "CustomerID", QStringLiteral("S9986"));
    enterLines(application, QStringLiteral("H99801"), Stock{{QStringLiteral("01|M"), 3}}, "AllocateInputProductDelte");
    press(application, "保存F2");
    const QString number = shownNumber(application);
    // An application's number carries the shop that asks, S9982, where an allocation's carries the
    // shop that sends.
    ASSERT_TRUE(number.startsWith(u"TAS9982")) << number.toStdString();
    EXPECT_EQ(linesOf("TransferManagementAppMX", number), QStringList{QStringLiteral("H99801:01:M:3")});
    pressAndConfirm(application, "审核", "审核");
    EXPECT_EQ(db(QStringLiteral("select Checked from TransferManagementApp where DJBH = '%1'").arg(number)), u"1");

    // The stock found, S9981's row chosen with 3, executed.
    bool executed = false;
    session->dialogs().onModal(QStringLiteral("TAllocateAppExecute"), [&](QWidget* dlg) {
        press(dlg, "查找库存");
        auto* grid = kv::widgetByName<kv::MergedCellGrid>(dlg, u"ASG");
        // Row 0 holds the headings, so the search starts at 1 and -1 stands for not found. Column
        // 7 begins with the shop's code and an underscore.
        int row = -1;
        for (int r = 1; r < grid->rowCount(); ++r)
            if (grid->cell(r, 7).startsWith(QStringLiteral("S9981_")))
                row = r;
        ASSERT_GT(row, 0);
        // The double click below opens this box for the quantity, so its handler is registered
        // beforehand.
        session->dialogs().onModal(QStringLiteral("InputQuery"), [](QWidget* box) {
            kv::setEditText(box, u"Edit1", QStringLiteral("3"));
            kv::clickButton(box, u"btnOk");
        });
        // Lets pending events run first, so that the cell's position is taken from a grid that has
        // settled.
        QTest::qWait(0);
        const QPoint at = grid->cellRect(row, 6).center();
        // The single click selects the cell and the double click on the same spot opens its input.
        // Column 6 takes the quantity for the shop named in column 7.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::qWait(0);
        session->dialogs().answer(kv::mrOk, s("执行成功"));
        press(dlg, "执行");
        executed = true;
    });
    press(application, "执行");
    ASSERT_TRUE(executed);
    EXPECT_EQ(db(QStringLiteral("select Executed from TransferManagementApp where DJBH = '%1'").arg(number)), u"1");
    EXPECT_EQ(kv::widgetByName<QLabel>(application, u"cxLabel6")->text(), s("已执行"));
    // DJGL of the new allocation holds the application's number, which is how the two documents
    // are tied together.
    const QString made = db(QStringLiteral("select DJBH from TransferManagement where DJGL = '%1'").arg(number));
    ASSERT_TRUE(made.startsWith(u"THS9981")) << made.toStdString();

    // The shop allocation it made, checked, executed and accepted in its window.
    kv::Form* allocation = window("AllocationModule", "Allocate", "TAllocate");
    press(allocation, "刷新");
    auto* list = kv::widgetByName<kv::DataGrid>(allocation, u"DBGridEh1");
    // Moves down the list until the window shows the allocation made. If it is not there, the loop
    // ends on the last row and the check after it fails.
    for (int r = 0; r < list->rowCount() && shownNumber(allocation) != made; ++r)
        list->setCurrentRow(r);
    ASSERT_EQ(shownNumber(allocation), made);
    checkExecuteAccept(allocation, made);

    // Only the 3 pieces of the one line applied for may move; executing the application alone is
    // not checked against the stock.
    const Stock gone{{QStringLiteral("H99801|01|M"), -3}};
    const Stock arrived{{QStringLiteral("H99801|01|M"), 3}};
    EXPECT_EQ(change(senderBefore, stockShown(QStringLiteral("CK9981"))), gone);
    EXPECT_EQ(change(receiverBefore, stockShown(QStringLiteral("CK9982"))), arrived);
}

} // namespace
