#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>

#include "kv/rtl/Controls.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/kvMain.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "FlowSteps.h"

namespace {

using namespace flows;

class WholesaleFlow : public Flow {
protected:
    void SetUp() override { start(); }

    // The window the demo menu's item of that caption opens, the module library found beside the program.
    kv::Form* fromMenu(const char* caption, const char* library, const char* name)
    {
        QFile::link(QDir(kvtest::TestServer::binFolder()).filePath(QString::fromLatin1(library)),
                    kv::programFile(QString::fromLatin1(library)));
        for (QAction* item : session->mainForm().menuItems())
            if (item->text() == s(caption))
                item->trigger();
        return openWindow(name);
    }
};

// An order of the wholesaler WS01 opened from the demo menu: the wholesaler picked in its picker, three
// colours and sizes scanned (one twice), saved and checked.
TEST_F(WholesaleFlow, OrderEnteredSavedAndChecked)
{
    kv::Form* order = fromMenu("批发销货订单", "WholesaleModule.so", "WholeSalePeihuoAppList");
    ASSERT_TRUE(order);
    press(order, "新增");
    pick(order, u"RZ12", "TCustomerSel", "CustomerID", QStringLiteral("WS01"));
    clickTab(order, s("条码输入"));
    press(order, "条码输入");
    scan(order, {QStringLiteral("A2600101M"), QStringLiteral("A2600101M"), QStringLiteral("A2600102L")});
    press(order, "保存F2");
    const QString number = shownNumber(order);
    ASSERT_TRUE(number.startsWith(u"PFWS01")) << number.toStdString();
    EXPECT_EQ(linesOf("WholeSalePeihuoAppListMX", number),
              (QStringList{QStringLiteral("A26001:01:M:2"), QStringLiteral("A26001:02:L:1")}));
    EXPECT_EQ(
        db(QStringLiteral("select DM1, CAST(SL AS INT) from WholeSalePeihuoAppList where DJBH = '%1'").arg(number)),
        u"WS01:3");
    pressAndConfirm(order, "审核", "审核");
    EXPECT_EQ(db(QStringLiteral("select Checked from WholeSalePeihuoAppList where DJBH = '%1'").arg(number)), u"1");
}

// A notice of WS01 entered by hand from the demo menu: scanned, saved and checked; checked, it reserves
// its lines at the head office's warehouse, whose usable stock drops by them.
TEST_F(WholesaleFlow, NoticeEnteredSavedAndCheckedReservesItsLines)
{
    const auto usable = [this] {
        return db(QStringLiteral("select ISNULL(SUM(SL), 0) from VW_RouteUsableCount where StorageID='CK01' and "
                                 "ProductID='A26001' and SpProperty1='01' and SpProperty2='M'"))
            .toDouble();
    };
    const double before = usable();
    kv::Form* notice = fromMenu("批发销货通知单", "WholesaleModule.so", "WholeSalePeihuoNotList");
    ASSERT_TRUE(notice);
    press(notice, "新增");
    pick(notice, u"RZ12", "TCustomerSel", "CustomerID", QStringLiteral("WS01"));
    clickTab(notice, s("条码输入"));
    press(notice, "条码输入");
    scan(notice, {QStringLiteral("A2600101M"), QStringLiteral("A2600101M")});
    press(notice, "保存F2");
    const QString number = shownNumber(notice);
    ASSERT_TRUE(number.startsWith(u"PGWS01")) << number.toStdString();
    EXPECT_EQ(linesOf("WholeSalePeihuoNotListMX", number), QStringList{QStringLiteral("A26001:01:M:2")});
    EXPECT_DOUBLE_EQ(usable(), before);
    pressAndConfirm(notice, "审核", "审核");
    EXPECT_EQ(db(QStringLiteral("select Checked from WholeSalePeihuoNotList where DJBH = '%1'").arg(number)), u"1");
    EXPECT_DOUBLE_EQ(usable(), before - 2);
}

// A notice of WS01 entered from the demo menu, saved, checked and executed into a sales bill with its
// open quantities; the bill saved and sent: the notice is executed and the goods leave the head
// office's warehouse, as the stock statistics show, the usable stock as the checked notice left it.
TEST_F(WholesaleFlow, NoticeExecutedIntoASalesBillThatIsSent)
{
    const auto usable = [this] {
        return db(QStringLiteral("select ISNULL(SUM(SL), 0) from VW_RouteUsableCount where StorageID='CK01' and "
                                 "ProductID='A26001' and SpProperty1='01' and SpProperty2='M'"))
            .toDouble();
    };
    kv::Form* notice = fromMenu("批发销货通知单", "WholesaleModule.so", "WholeSalePeihuoNotList");
    ASSERT_TRUE(notice);
    press(notice, "新增");
    pick(notice, u"RZ12", "TCustomerSel", "CustomerID", QStringLiteral("WS01"));
    clickTab(notice, s("条码输入"));
    press(notice, "条码输入");
    scan(notice, {QStringLiteral("A2600101M"), QStringLiteral("A2600101M")});
    press(notice, "保存F2");
    const QString number = shownNumber(notice);
    pressAndConfirm(notice, "审核", "审核");
    const double checked = usable();
    const Stock before = stockShown(QStringLiteral("CK01"));

    press(notice, "执行");
    kv::Form* dialog = openWindow("WholeSaleNoticeExecute");
    ASSERT_TRUE(dialog);
    auto* grid = kv::widgetByName<kv::DataGrid>(dialog, u"cxGrid1DBTableView1");
    const QModelIndex first = grid->model()->index(0, 1);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(first).center());
    kv::widgetByName<QComboBox>(dialog, u"cxComboBox1")->setCurrentText(s("未执行数"));
    press(dialog, "确定");
    kv::Form* bill = openWindow("WholeSaleConsignment");
    ASSERT_TRUE(bill);
    press(bill, "保存F2");
    const QString billNumber = shownNumber(bill);
    ASSERT_TRUE(billNumber.startsWith(u"PHWS01")) << billNumber.toStdString();
    EXPECT_EQ(linesOf("WholeSalePeihuoListMX", billNumber), QStringList{QStringLiteral("A26001:01:M:2")});
    EXPECT_DOUBLE_EQ(usable(), checked);
    pressAndConfirm(bill, "发出", "发出");
    EXPECT_EQ(db(QStringLiteral("select Send from WholeSalePeihuoList where DJBH = '%1'").arg(billNumber)), u"1");
    EXPECT_EQ(db(QStringLiteral("select Executed from WholeSalePeihuoNotList where DJBH = '%1'").arg(number)), u"1");
    EXPECT_EQ(booked(billNumber, QStringLiteral("CK01")), (Stock{{QStringLiteral("A26001|01|M"), -2}}));
    EXPECT_EQ(change(before, stockShown(QStringLiteral("CK01"))), (Stock{{QStringLiteral("A26001|01|M"), -2}}));
    EXPECT_DOUBLE_EQ(usable(), checked);
}

} // namespace
