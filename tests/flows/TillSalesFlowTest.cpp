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

// The lines of an accepted sale copied into a terminal return bill of the same shop, pasted at the
// prices of the sale, saved and accepted: the stock window shows the goods back in TK01.
TEST_F(TillSalesFlow, SaleCopiedIntoAReturnAcceptedBringsTheStockBack)
{
    kv::Form* sale = window("TillSales", "POSConsignment", "TPOSConsignment");
    press(sale, "新增");
    pick(sale, u"RZ12", "TCustomerSel", "CustomerID", QStringLiteral("T01"));
    kvtest::FormSteps::clickTab(sale, s("条码输入"));
    press(sale, "条码输入");
    scan(sale, {QStringLiteral("ZS660101M"), QStringLiteral("ZS660102S")});
    press(sale, "保存");
    const QString sold = shownNumber(sale);
    answerDate();
    press(sale, "验收");
    session->dialogs().answer(kv::mrOk, s("明细复制成功！"));
    press(sale, "复制");

    const Stock shopBefore = stockShown(QStringLiteral("TK01"));
    kv::Form* bill = window("TillSales", "POSRetList", "TPOSRetList");
    press(bill, "新增");
    pick(bill, u"RZ12", "TCustomerSel", "CustomerID", QStringLiteral("T01"));
    session->dialogs().answer(kv::mrNo, s("是否需要重新刷新黏贴数据的单价和折扣"));
    session->dialogs().answer(kv::mrOk, s("数据处理完成！"));
    press(bill, "粘贴");
    kvtest::FormSteps::typeKeys(bill, u"RZ3", sold);
    press(bill, "保存");
    const QString number = shownNumber(bill);
    ASSERT_TRUE(number.startsWith(u"ZTTK01")) << number.toStdString();
    EXPECT_EQ(linesOf("POSRetListMX", number),
              (QStringList{QStringLiteral("ZS6601:01:M:1"), QStringLiteral("ZS6601:02:S:1")}));
    EXPECT_EQ(db(QStringLiteral("select DJGL from POSRetList where DJBH = '%1'").arg(number)), sold);
    EXPECT_EQ(booked(number, QStringLiteral("TK01")), Stock{});

    answerDate();
    press(bill, "验收");
    EXPECT_EQ(db(QStringLiteral("select Acception from POSRetList where DJBH = '%1'").arg(number)), u"1");
    const Stock back{{QStringLiteral("ZS6601|01|M"), 1}, {QStringLiteral("ZS6601|02|S"), 1}};
    EXPECT_EQ(booked(number, QStringLiteral("TK01")), back);
    EXPECT_EQ(change(shopBefore, stockShown(QStringLiteral("TK01"))), back);
}

} // namespace
