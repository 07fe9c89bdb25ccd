// The shop allocation from S9981 to S9982: the type chosen, both shops picked, the lines entered in
// the size matrix, saved, checked, executed with the courier details and accepted; the stock window
// shows the goods gone from the sending shop's warehouse and arrived in the receiving one's.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"

#include "FlowSteps.h"

namespace {

using namespace flows;

class AllocationFlow : public Flow {
protected:
    void SetUp() override { start(); }
};

TEST_F(AllocationFlow, AnAllocationMovesTheGoodsFromShopToShop)
{
    const Stock senderBefore = stockShown(QStringLiteral("CK9981"));
    const Stock receiverBefore = stockShown(QStringLiteral("CK9982"));

    kv::Form* allocation = window("AllocationModule", "Allocate", "TAllocate");
    session->dialogs().onModal(QStringLiteral("ChoiseType"), [](QWidget* dlg) {
        for (QRadioButton* r : dlg->findChildren<QRadioButton*>())
            if (r->text() == s("店间调货"))
                r->click();
        press(dlg, "确认");
    });
    press(allocation, "新增");
    pick(allocation, u"RZ13", "TCustomerSel", "CustomerID", QStringLiteral("S9982"));
    pick(allocation, u"RZ12", "TCustomerSel", "CustomerID", QStringLiteral("S9981"));
    const Stock quantities{{QStringLiteral("01|M"), 3}, {QStringLiteral("02|L"), 2}};
    enterLines(allocation, QStringLiteral("H99801"), quantities, "AllocateInputProductDelte");
    press(allocation, "保存F2");
    const QString number = shownNumber(allocation);
    ASSERT_TRUE(number.startsWith(u"THS9981")) << number.toStdString();
    EXPECT_EQ(linesOf("TransferManagementMX", number),
              (QStringList{QStringLiteral("H99801:01:M:3"), QStringLiteral("H99801:02:L:2")}));
    pressAndConfirm(allocation, "审核", "审核");
    EXPECT_EQ(db(QStringLiteral("select Checked, Spare1 from TransferManagement where DJBH = '%1'").arg(number)),
              u"1:1");

    answerDate();
    session->dialogs().onModal(QStringLiteral("TMailInfo"), [this](QWidget* dlg) {
        kv::widgetByName<QComboBox>(dlg, u"cxComboBox1")->setCurrentText(s("自取"));
        kv::widgetByName<QLineEdit>(dlg, u"cxTextEdit11")->setText(QStringLiteral("02-0000001"));
        session->dialogs().answer(kv::mrYes, s("请确认所填信息是否准确无误"));
        press(dlg, "确认");
    });
    press(allocation, "执行");
    EXPECT_EQ(db(QStringLiteral("select Executed, SGDH from TransferManagement where DJBH = '%1'").arg(number)),
              u"1:02-0000001");
    answerDate();
    press(allocation, "验收");
    EXPECT_EQ(db(QStringLiteral("select Acception from TransferManagement where DJBH = '%1'").arg(number)), u"1");

    Stock gone;
    for (auto it = quantities.begin(); it != quantities.end(); ++it)
        gone[QStringLiteral("H99801|") + it.key()] = -it.value();
    Stock arrived;
    for (auto it = gone.begin(); it != gone.end(); ++it)
        arrived[it.key()] = -it.value();
    EXPECT_EQ(change(senderBefore, stockShown(QStringLiteral("CK9981"))), gone);
    EXPECT_EQ(change(receiverBefore, stockShown(QStringLiteral("CK9982"))), arrived);
}

} // namespace
