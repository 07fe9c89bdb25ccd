#include <gtest/gtest.h>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"

#include "FlowSteps.h"

namespace {

using namespace flows;

class TillSalesFlow : public Flow {
protected:
    void SetUp() override { start(); }
};

// A terminal sales bill of the shop T01 scanned, saved and accepted: the stock window shows the goods
// gone from the shop's warehouse TK01.
TEST_F(TillSalesFlow, ScannedSaleAcceptedTakesTheStockOutOfTheShop)
{
    const Stock shopBefore = stockShown(QStringLiteral("TK01"));

    kv::Form* bill = window("TillSales", "POSConsignment", "TPOSConsignment");
    press(bill, "新增");
    pick(bill, u"RZ12", "TCustomerSel", "CustomerID", QStringLiteral("T01"));
    kvtest::FormSteps::clickTab(bill, s("条码输入"));
    press(bill, "条码输入");
    scan(bill, {QStringLiteral("ZS660101M"), QStringLiteral("ZS660101M"), QStringLiteral("ZS660102S")});
    press(bill, "保存");
    const QString number = shownNumber(bill);
    ASSERT_TRUE(number.startsWith(u"ZXTK01")) << number.toStdString();
    EXPECT_EQ(linesOf("POSSellListMX", number),
              (QStringList{QStringLiteral("ZS6601:01:M:1"), QStringLiteral("ZS6601:01:M:1"),
                           QStringLiteral("ZS6601:02:S:1")}));
    EXPECT_EQ(booked(number, QStringLiteral("TK01")), Stock{});

    answerDate();
    press(bill, "验收");
    EXPECT_EQ(db(QStringLiteral("select Acception from POSSellList where DJBH = '%1'").arg(number)), u"1");

    const Stock out{{QStringLiteral("ZS6601|01|M"), -2}, {QStringLiteral("ZS6601|02|S"), -1}};
    EXPECT_EQ(booked(number, QStringLiteral("TK01")), out);
    EXPECT_EQ(change(shopBefore, stockShown(QStringLiteral("TK01"))), out);
}

} // namespace
