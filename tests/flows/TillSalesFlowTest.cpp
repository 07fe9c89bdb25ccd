#include <gtest/gtest.h>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DataGrid.h"

#include "FlowSteps.h"

namespace {

using namespace flows;

class TillSalesFlow : public Flow {
protected:
    void SetUp() override { start(); }

    // A sales bill of the shop T01, the codes scanned on its barcode page, saved; its window.
    kv::Form* scannedSale(const QStringList& codes)
    {
        kv::Form* bill = window("TillSales", "POSConsignment", "TPOSConsignment");
        press(bill, "新增");
        pick(bill, u"RZ12", "TCustomerSel", "CustomerID", QStringLiteral("T01"));
        kvtest::FormSteps::clickTab(bill, s("条码输入"));
        press(bill, "条码输入");
        scan(bill, codes);
        press(bill, "保存");
        return bill;
    }
};

// A terminal sales bill of the shop T01 scanned, saved and accepted: the stock window shows the goods
// gone from the shop's warehouse TK01.
TEST_F(TillSalesFlow, ScannedSaleAcceptedTakesTheStockOutOfTheShop)
{
    const Stock shopBefore = stockShown(QStringLiteral("TK01"));

    kv::Form* bill =
        scannedSale({QStringLiteral("ZS660101M"), QStringLiteral("ZS660101M"), QStringLiteral("ZS660102S")});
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
    kv::Form* sale = scannedSale({QStringLiteral("ZS660101M"), QStringLiteral("ZS660102S")});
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

// A scanned sale saved and accepted: the retail statistics show its lines under its number, and sales
// against stock show the shop's book of those goods as the stock window does.
TEST_F(TillSalesFlow, AnAcceptedSaleShowsInTheRetailStatisticsAndAgainstTheStock)
{
    kv::Form* bill =
        scannedSale({QStringLiteral("ZS660101M"), QStringLiteral("ZS660101M"), QStringLiteral("ZS660102S")});
    const QString number = shownNumber(bill);
    answerDate();
    press(bill, "验收");
    ASSERT_EQ(db(QStringLiteral("select Acception from POSSellList where DJBH = '%1'").arg(number)), u"1");

    kv::Form* stat = window("TillSales", "PosStat", "TPosStat");
    pick(stat, u"cxButtonEdit1", "TCustomerSel", "CustomerID", QStringLiteral("T01"));
    press(stat, "统计");
    const kv::DataGrid* rows = nullptr;
    for (kv::DataGrid* level : stat->findChildren<kv::DataGrid*>())
        if (level->isVisible())
            rows = level;
    ASSERT_TRUE(rows);
    double sold = 0;
    for (int r = 0; r < rows->rowCount(); ++r)
        if (rows->cellText(r, rows->columnOfField(QStringLiteral("DJBH"))).trimmed() == number)
            sold += rows->cellText(r, rows->columnOfField(QStringLiteral("SL"))).toDouble();
    EXPECT_EQ(sold, 3);
    press(stat, "退出");

    const Stock shop = stockShown(QStringLiteral("TK01"));
    kv::Form* balance = window("TillSales", "TerminalSellBalance", "TTerminalSellBalance");
    pick(balance, u"cxButtonEdit1", "TCustomerSel", "CustomerID", QStringLiteral("T01"));
    press(balance, "统计");
    kv::DataSet* pivot = balance->findChild<kv::DataSet*>(QStringLiteral("CDS_Main"));
    ASSERT_TRUE(pivot);
    Stock book;
    for (pivot->first(); !pivot->eof(); pivot->next())
        if (pivot->fieldByName(u"ckdm").asString().trimmed() == u"TK01")
            book[QStringList{pivot->fieldByName(u"productid").asString().trimmed(),
                             pivot->fieldByName(u"SPproperty1").asString().trimmed(),
                             pivot->fieldByName(u"GG2MC").asString().trimmed()}
                     .join(u'|')] += qRound(pivot->fieldByName(u"kcsl").asFloat());
    for (const char* variant : {"ZS6601|01|M", "ZS6601|02|S"})
        EXPECT_EQ(book.value(s(variant)), shop.value(s(variant))) << variant;
    press(balance, "退出");
}

} // namespace
