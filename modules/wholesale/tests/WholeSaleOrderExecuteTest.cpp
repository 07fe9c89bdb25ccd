// The order execution dialog on the demo company: the open lines of a checked order or return
// application, marked, fetched with the warehouse's usable stock and carried by each method into a
// new notice (return notice) of the form it brings up.
#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "kv/rtl/Controls.h"
#include "kv/testsupport/Print.h"

#include "WholesaleSteps.h"

namespace {

using namespace wholesalesteps;

const QString kOrder = QStringLiteral("PFWS0100031");

// A checked order of WS01 served by CK01: 5 of 01 S at 12.50 (1001), 4 of 02 L (1002) and 2 more of
// 01 S on a line of its own (1003), none noticed.
QStringList orderFixture()
{
    const QString day = QLatin1Char('\'')
                        + QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyy-MM-dd 00:00:00"))
                        + QLatin1Char('\'');
    const QString line =
        QStringLiteral("INSERT INTO WholeSalePeihuoAppListMX (DJBH, MXBH, SPXH, ProductID, "
                       "SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES "
                       "('PFWS0100031', %1, %2, 'A26001', '%3', '%4', %5, 0, 0, 0, 12.5, 1, 12.5 * %5, "
                       "12.5, 12.5 * %5)");
    return {QStringLiteral("INSERT INTO WholeSalePeihuoAppList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, ZDR, ZDRQ, "
                           "Checked, Executed, Stop, Remark) VALUES ('PFWS0100031', ")
                + day + QStringLiteral(", '01', 'WS01', 'CK01', 'OutPrice2', 0.9, '制单员', ") + day
                + QStringLiteral(", '1', '0', '0', '执行源')"),
            line.arg(QStringLiteral("1"), QStringLiteral("1001"), QStringLiteral("01"), QStringLiteral("S"),
                     QStringLiteral("5")),
            line.arg(QStringLiteral("2"), QStringLiteral("1002"), QStringLiteral("02"), QStringLiteral("L"),
                     QStringLiteral("4")),
            line.arg(QStringLiteral("3"), QStringLiteral("1003"), QStringLiteral("01"), QStringLiteral("S"),
                     QStringLiteral("2"))};
}

kv::Form* orders(kvtest::ClientSession& s) { return formOf(s, "TWholeSalePeihuoAppList", "WholeSalePeihuoAppList"); }
kv::Form* notices(kvtest::ClientSession& s) { return formOf(s, "TWholeSalePeihuoNotList", "WholeSalePeihuoNotList"); }

kv::Form* executeOrder(kv::Form* source, const QString& number)
{
    return executeOn(source, number, "WholeSaleOrderExecute");
}

class WholeSaleOrderExecute : public ::testing::Test {
protected:
    void SetUp() override { session = startSession(QStringLiteral("ADMIN"), orderFixture()); }

    // The shop rule's usable stock of the variant at CK01 brought to the quantity by an adjustment.
    void usableTo(const char* colour, const char* size, int quantity)
    {
        const QString now =
            column(session->server(), QStringLiteral("select CAST(sl AS INT) from VW_PeihuoUsableCount where "
                                                     "StorageID='CK01' and ProductID='A26001' and SpProperty1='%1' and "
                                                     "SpProperty2='%2'")
                                          .arg(QLatin1String(colour), QLatin1String(size)))
                .value(0);
        const int change = quantity - now.toInt();
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        const QString number = QStringLiteral("SA99%1").arg(++m_adjustments, 2, 10, QLatin1Char('0'));
        auto connection = session->server().connect();
        kvtest::query(*connection, QStringLiteral("INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, Checked, Stop) "
                                                  "VALUES ('%1', '%2', '01', 'CK01', '0', '0')")
                                       .arg(number, today));
        kvtest::query(*connection, QStringLiteral("INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, "
                                                  "SpProperty1, SpProperty2, SL) VALUES ('%1', 1, 1, 'A26001', '%2', "
                                                  "'%3', %4)")
                                       .arg(number, QLatin1String(colour), QLatin1String(size))
                                       .arg(change));
        kvtest::query(*connection, QStringLiteral("UPDATE StorageAdjList SET Checked='1', CheckTime='%2' WHERE "
                                                  "DJBH='%1'")
                                       .arg(number, today));
    }

    // The new notice's lines as SPXH:SL:SL1:SL2:JE after the method, the rows given marked, OK.
    QStringList handedOver(const char* method, const QList<int>& rows, bool fetch)
    {
        kv::Form* dialog = executeOrder(orders(*session), kOrder);
        if (!dialog)
            return {QStringLiteral("no dialog")};
        if (fetch)
            kv::clickButton(dialog, u"RzBitBtn4");
        for (int row : rows)
            doubleClickRow(dialog, row);
        chooseMethod(dialog, method);
        kv::clickButton(dialog, u"RzBitBtn1");
        QCoreApplication::processEvents();
        kv::Form* notice = notices(*session);
        const QStringList lines = rowsOf(dataSet(notice, "Cds_Delta"), QStringLiteral("SPXH|SL|SL1|SL2|JE"));
        session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
        clickCaption(notice, s("取消"));
        return lines;
    }

    std::unique_ptr<kvtest::ClientSession> session;
    int m_adjustments = 0;
};

} // namespace

// Open 5 with 3 usable: "可用数" gives SL and SL1 3, "未通知数" SL 5 with SL1 the order's SL and JE
// 62.5, "数量零" SL 0; with 8 usable "可用数" gives 5. A marked line of no usable stock is counted in
// the question; the fetch sends the one statement.
TEST_F(WholeSaleOrderExecute, MethodsAndTheUsableStock)
{
    usableTo("01", "S", 3);
    usableTo("02", "L", 0);
    EXPECT_EQ(handedOver("未通知数", {0}, false), QStringList{QStringLiteral("1001:5:5:0:62.5")});
    EXPECT_EQ(handedOver("数量零", {0}, false), QStringList{QStringLiteral("1001:0:5:0:0")});
    session->dialogs().answer(kv::mrYes, s("选择的商品中有1条记录小于0，不能执行到通知单，请确认是否继续？"));
    EXPECT_EQ(handedOver("可用数", {0, 1}, true), QStringList{QStringLiteral("1001:3:3:0:37.5")});
    EXPECT_EQ(session->dialogs().texts().filter(s("条记录小于0")).size(), 1);
    EXPECT_EQ(
        kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                             QStringLiteral("Exec St_GetOrdExeUsableCount")),
        QStringLiteral("Exec St_GetOrdExeUsableCount '%1','WholeSalePeihuoAppListMX','PFWS0100031','CK01','1','',''")
            .arg(QDate::currentDate().toString(Qt::ISODate)));
    usableTo("01", "S", 8);
    EXPECT_EQ(handedOver("可用数", {0}, true), QStringList{QStringLiteral("1001:5:5:0:62.5")});
}

// "可用数" without a fetch is refused; nothing marked is refused in every method; two lines of one
// variant: each mark collects one line, "全部" both; a second click while Busy does nothing.
TEST_F(WholeSaleOrderExecute, RefusalsAndMarks)
{
    kv::Form* dialog = executeOrder(orders(*session), kOrder);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), s("订单执行"));
    EXPECT_EQ(rowsOf(dataSet(dialog, "dx_main"), QStringLiteral("SPXH|sl3|zt")),
              (QStringList{QStringLiteral("1001:5:0"), QStringLiteral("1002:4:0"), QStringLiteral("1003:2:0")}));
    for (const char* method : {"空白单", "未通知数"}) {
        SCOPED_TRACE(method);
        chooseMethod(dialog, method);
        session->dialogs().answer(kv::mrOk, s("请至少选择一个商品！"));
        kv::clickButton(dialog, u"RzBitBtn1");
        EXPECT_EQ(session->dialogs().lastText(), s("请至少选择一个商品！"));
    }
    doubleClickRow(dialog, 0);
    chooseMethod(dialog, "可用数");
    session->dialogs().answer(kv::mrYes, s("以可用数执行时，需先获取该仓库商品可用数！操作终止！"));
    kv::clickButton(dialog, u"RzBitBtn1");
    EXPECT_EQ(session->dialogs().lastText(), s("以可用数执行时，需先获取该仓库商品可用数！操作终止！"));

    doubleClickRow(dialog, 2);
    EXPECT_EQ(dataSet(dialog, "TempCDS1")->recordCount(), 1);
    kv::clickButton(dialog, u"cxCheckBox1");
    EXPECT_EQ(dataSet(dialog, "TempCDS1")->recordCount(), 3);

    dialog->setProperty("Busy", true);
    chooseMethod(dialog, "未通知数");
    kv::clickButton(dialog, u"RzBitBtn1");
    EXPECT_TRUE(dialog->isVisible());
    dialog->setProperty("Busy", false);
    kv::clickButton(dialog, u"RzBitBtn2");
    EXPECT_TRUE(shownForms("WholeSaleOrderExecute").isEmpty());
}

// OK appends a "PG" + DM1 notice naming the order, the order's maker and parties, its lines pending
// until saved; a notice form holding a new notice refuses; "退出" keeps the number drawn; a second
// "执行" closes the open dialog and opens one on the new order; a return application offers three
// methods and no fetch.
TEST_F(WholeSaleOrderExecute, TheNewNoticeAndTheOpenDialog)
{
    const auto drawn = [this] {
        return column(session->server(), QStringLiteral("select BillCount from BillList where BillID='PGWS01'"))
            .value(0);
    };
    const QString before = drawn();
    kv::Form* dialog = executeOrder(orders(*session), kOrder);
    ASSERT_TRUE(dialog);
    kv::clickButton(dialog, u"RzBitBtn2");
    EXPECT_EQ(drawn().toInt(), before.toInt() + 1);

    dialog = executeOrder(orders(*session), kOrder);
    ASSERT_TRUE(dialog);
    doubleClickRow(dialog, 0);
    chooseMethod(dialog, "未通知数");
    kv::clickButton(dialog, u"RzBitBtn1");
    kv::Form* notice = notices(*session);
    EXPECT_EQ(dataSet(notice, "Cds_Main")->state(), kv::DataSetState::Insert);
    EXPECT_TRUE(field(notice, "Cds_Main", u"DJBH").startsWith(QStringLiteral("PGWS01")));
    EXPECT_EQ(field(notice, "Cds_Main", u"OrderID"), kOrder);
    EXPECT_EQ(field(notice, "Cds_Main", u"ZDR"), s("制单员"));
    EXPECT_EQ(field(notice, "Cds_Main", u"DM2"), QStringLiteral("CK01"));
    EXPECT_EQ(column(session->server(), QStringLiteral("select count(*) from WholeSalePeihuoNotListMX where DJBH='%1'")
                                            .arg(field(notice, "Cds_Main", u"DJBH"))),
              QStringList{QStringLiteral("0")});

    kv::Form* refused = executeOrder(orders(*session), kOrder);
    ASSERT_TRUE(refused);
    doubleClickRow(refused, 0);
    session->dialogs().answer(kv::mrOk, s("当前批发销货通知单正处于编辑状态，操作被取消！"));
    kv::clickButton(refused, u"RzBitBtn1");
    EXPECT_EQ(session->dialogs().lastText(), s("当前批发销货通知单正处于编辑状态，操作被取消！"));
    EXPECT_TRUE(refused->isVisible());
    kv::clickButton(refused, u"RzBitBtn2");
    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消"));
    clickCaption(notice, s("取消"));

    // Another order while the dialog is open: one dialog, on the new order.
    ASSERT_TRUE(executeOrder(orders(*session), kOrder));
    kv::Form* second = executeOrder(orders(*session), QStringLiteral("PFWS0100004"));
    ASSERT_TRUE(second);
    EXPECT_EQ(shownForms("WholeSaleOrderExecute").size(), 1);
    EXPECT_EQ(rowsOf(dataSet(second, "dx_main"), QStringLiteral("SPXH|sl3")),
              (QStringList{QStringLiteral("1001:6"), QStringLiteral("1002:2")}));
    kv::clickButton(second, u"RzBitBtn2");

    kv::Form* applications = formOf(*session, "TWholeSalePeihuoRetAppList", "WholeSalePeihuoRetAppList");
    kv::Form* returns = executeOrder(applications, QStringLiteral("PIWS0100002"));
    ASSERT_TRUE(returns);
    auto* methods = kv::widgetByName<QComboBox>(returns, u"cxComboBox1");
    QStringList items;
    for (int i = 0; i < methods->count(); ++i)
        items << methods->itemText(i);
    EXPECT_EQ(items, (QStringList{s("空白单"), s("数量零"), s("未通知数")}));
    EXPECT_FALSE(kv::widgetByName<QPushButton>(returns, u"RzBitBtn4")->isVisible());
    kv::clickButton(returns, u"RzBitBtn2");
}

// A notice of the order saved, then deleted, while the order window edits another order ("新建",
// its first line's quantity typed): the window is neither moved nor posted, keeps its toolbar and
// what was typed, and saves it; once it has left edit it shows the order's new Executed flag.
TEST_F(WholeSaleOrderExecute, AnOrderWindowInEditKeepsWhatWasTyped)
{
    kv::Form* order = orders(*session);
    kv::DataSet* main = dataSet(order, "Cds_Main");
    kv::DataSet* lines = dataSet(order, "Cds_Delta");
    const auto typeIntoOrder = [&](int quantity) {
        ASSERT_TRUE(moveTo(order, s("新建")));
        const QString edited = field(order, "Cds_Main", u"DJBH");
        clickCaption(order, s("修改"));
        ASSERT_TRUE(main->isEditing());
        lines->first();
        lines->edit();
        lines->fieldByName(u"SL").setInteger(quantity);
        lines->post();
        ASSERT_EQ(field(order, "Cds_Main", u"DJBH"), edited);
    };
    const auto savedQuantity = [&] {
        return column(session->server(), QStringLiteral("select CAST(SL AS INT) from WholeSalePeihuoAppListMX where "
                                                        "DJBH='PFWS0100001' order by MXBH"))
            .value(0);
    };
    const auto settle = [] {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };

    kv::Form* dialog = executeOrder(order, kOrder);
    ASSERT_TRUE(dialog);
    kv::clickButton(dialog, u"cxCheckBox1"); // every line
    chooseMethod(dialog, "未通知数");
    kv::clickButton(dialog, u"RzBitBtn1");
    kv::Form* notice = notices(*session);
    ASSERT_EQ(dataSet(notice, "Cds_Main")->state(), kv::DataSetState::Insert);

    const struct {
        const char* name;
        int quantity;
        std::function<void()> step; // the notice's step that recomputes the order
        const char* executed;
    } cases[] = {
        {"notice saved", 9, [&] { clickCaption(notice, s("保存F2")); }, "1"},
        {"notice deleted", 7,
         [&] {
             session->dialogs().answer(kv::mrYes, s("删除"));
             clickCaption(notice, s("删除"));
         },
         "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        typeIntoOrder(c.quantity);
        c.step();
        settle();
        EXPECT_TRUE(main->isEditing());
        EXPECT_EQ(field(order, "Cds_Main", u"DJBH"), QStringLiteral("PFWS0100001"));
        EXPECT_EQ(lines->fieldByName(u"SL").asInteger(), c.quantity);
        bool saveEnabled = false;
        for (QToolButton* b : order->findChildren<QToolButton*>())
            saveEnabled = saveEnabled || (b->text() == s("保存F2") && b->isEnabled());
        EXPECT_TRUE(saveEnabled);
        clickCaption(order, s("保存F2"));
        settle();
        EXPECT_FALSE(main->isEditing());
        EXPECT_EQ(savedQuantity(), QString::number(c.quantity));
        ASSERT_TRUE(moveToNumber(order, kOrder));
        EXPECT_EQ(column(session->server(),
                         QStringLiteral("select Executed from WholeSalePeihuoAppList where DJBH='%1'").arg(kOrder))
                      .value(0),
                  QLatin1String(c.executed));
        EXPECT_EQ(field(order, "Cds_Main", u"Executed"), QLatin1String(c.executed));
    }
}
