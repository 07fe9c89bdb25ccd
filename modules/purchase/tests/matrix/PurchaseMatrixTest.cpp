#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/StringGrid.h"

#include "MatrixSteps.h"

namespace {

using namespace kvtest::FormSteps;
using namespace matrixsteps;

QString s(const char* text) { return QString::fromUtf8(text); }

kv::Form* openApplication(kvtest::ClientSession& session, const QString& number)
{
    return openDocument(session, "PurchaseModule", "TPurchaseRetAppList", u"DBGridEh1", number);
}

const QStringList kDemoLines = {QStringLiteral("A26001-01-M:5 139 139 695 695 #1001"),
                                QStringLiteral("A26001-02-L:2 139 139 278 278 #1002")};

} // namespace

// The quantity Enter of the entry row at its prices: a new variant's DJ is the standard price times
// the discount whatever the unit price (a blank edit hands over 0), a changed variant's JE is the
// unit price times the quantity, "-3" books SL -3, "2.5" is refused; "退出" puts back every line.
TEST(PurchaseMatrix, EntryPricesNewLinesAndExitRestoresThem)
{
    auto started = changedDemo({}); // ADMIN manages CK01, the application's warehouse
    kvtest::ClientSession& session = *started;
    kv::Form* form = openApplication(session, QStringLiteral("CAG010001"));
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    kv::widgetByName<QToolButton>(form, u"btnEdit")->click();
    ASSERT_TRUE(dataSet(form, "CDS_main")->isEditing());
    ASSERT_EQ(lineTexts(lines), kDemoLines);
    const auto edit = [form](const char16_t* name) { return kv::widgetByName<QLineEdit>(form, name); };
    const struct {
        const char* standard;
        const char* discount;
        const char* unit;
        QStringList after; // the lines after 3 in 01/S, 4 in 01/M and -3 in 03/XL
    } cases[] = {
        {"100",
         "0.8",
         "55",
         {QStringLiteral("A26001-01-M:4 139 139 220 556 #1001"), QStringLiteral("A26001-02-L:2 139 139 278 278 #1002"),
          QStringLiteral("A26001-01-S:3 80 100 240 300 #1003"),
          QStringLiteral("A26001-03-XL:-3 80 100 -240 -300 #1004")}},
        {"",
         "",
         "",
         {QStringLiteral("A26001-01-M:4 139 139 0 556 #1001"), QStringLiteral("A26001-02-L:2 139 139 278 278 #1002"),
          QStringLiteral("A26001-01-S:3 0 0 0 0 #1003"), QStringLiteral("A26001-03-XL:-3 0 0 0 0 #1004")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.standard);
        edit(u"cxButtonEdit1")->setText(QStringLiteral("A26001"));
        edit(u"cxTextEdit2")->setText(s(c.standard));
        edit(u"cxTextEdit3")->setText(s(c.discount));
        edit(u"cxTextEdit4")->setText(s(c.unit));
        bool driven = false;
        session.dialogs().onModal(QStringLiteral("TInputProductDelta"), [&](QWidget* dlg) {
            driven = true;
            EXPECT_EQ(dlg->windowTitle(), s("商品明细输入"));
            EXPECT_TRUE(QFile::exists(kv::programFile(u"InputDelta.dat")));
            kv::StringGrid* g = cells(dlg, u"StringGrid1");
            EXPECT_EQ(gridRows(g), (QStringList{s("|S|M|L|XL|合计"), s("01||5|||5"), s("02|||2||2"), s("03|||||0"),
                                                s("合计|0|5|2|0|7")}));
            typeCell(g, "S", 1, QStringLiteral("3"));
            typeCell(g, "M", 1, QStringLiteral("4"));
            typeCell(g, "XL", 3, QStringLiteral("-3"));
            refused(session, g, "L", 3, QStringLiteral("2.5"), s("第3行,第3列,数量必须为整数！"));
            EXPECT_EQ(lineTexts(lines), c.after);
            EXPECT_EQ(g->cell(5, 4), "6");
            kv::clickButton(dlg, u"RzBitBtn2");
        });
        pressEnter(edit(u"cxButtonEdit2"));
        EXPECT_TRUE(driven);
        EXPECT_EQ(lineTexts(lines), kDemoLines);
    }
}

// "确定" keeps the lines and, from the entry row, hands the focus to its discount; a double-click
// opens the matrix of the line's product at the line's prices, and a fresh dialog each time.
TEST(PurchaseMatrix, OkKeepsTheLinesAndFocusesTheDiscount)
{
    auto started = changedDemo({}); // ADMIN manages CK01, the application's warehouse
    kvtest::ClientSession& session = *started;
    kv::Form* form = openApplication(session, QStringLiteral("CAG010001"));
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    kv::widgetByName<QToolButton>(form, u"btnEdit")->click();
    const auto edit = [form](const char16_t* name) { return kv::widgetByName<QLineEdit>(form, name); };
    edit(u"cxButtonEdit1")->setText(QStringLiteral("A26001"));
    edit(u"cxTextEdit2")->setText(QStringLiteral("100"));
    edit(u"cxTextEdit3")->setText(QStringLiteral("0.9"));
    QPointer<QWidget> first;
    session.dialogs().onModal(QStringLiteral("TInputProductDelta"), [&](QWidget* dlg) {
        first = dlg;
        typeCell(cells(dlg, u"StringGrid1"), "S", 2, QStringLiteral("1"));
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    pressEnter(edit(u"cxButtonEdit2"));
    EXPECT_EQ(lineTexts(lines).last(), QStringLiteral("A26001-02-S:1 90 100 90 100 #1003"));
    EXPECT_EQ(form->focusWidget(), edit(u"cxTextEdit3"));
    EXPECT_TRUE(first.isNull()); // freed after its run
    bool second = false;
    session.dialogs().onModal(QStringLiteral("TInputProductDelta"), [&](QWidget* dlg) {
        second = true;
        typeCell(cells(dlg, u"StringGrid1"), "XL", 2, QStringLiteral("2"));
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    doubleClickLine(form, u"cxGrid1DBTableView1", QStringLiteral("A26001"), QStringLiteral("01"));
    EXPECT_TRUE(second);
    EXPECT_EQ(lineTexts(lines).last(), QStringLiteral("A26001-02-XL:2 139 139 278 278 #1004"));
}

// "附加信息": both parties' booked stock and the earlier returns, each statement as sent and its
// cells as the server answers it; a code with a quote arrives doubled at both levels and finds its
// stock.
TEST(PurchaseMatrix, AdditionalInformationTabsShowTheServersFigures)
{
    auto started = changedDemo({
        QStringLiteral("INSERT INTO SpGuige1 (SPDM, GGDM) VALUES ('A''X1', '01')"),
        QStringLiteral("INSERT INTO SpGuige2 (SPDM, GGDM) VALUES ('A''X1', 'S'), ('A''X1', 'M')"),
        QStringLiteral("INSERT INTO PurchaseRetAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL) "
                       "VALUES ('CAG010001', 9, 2001, 'A''X1', '01', 'S', 1)"),
        QStringLiteral("INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, Checked, Acception, Stop, ZDR, ZDRQ) "
                       "VALUES ('SA9501', '2026-02-01 00:00:00', '01', 'CK01', 6, '0', '0', '0', 'ADMIN', "
                       "'2026-02-01 00:00:00')"),
        QStringLiteral("INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL) "
                       "VALUES ('SA9501', 1, 1, 'A''X1', '01', 'M', 6)"),
        QStringLiteral("UPDATE StorageAdjList SET Checked = '1', Checker = 'ADMIN', CheckTime = '2026-02-01 "
                       "00:00:00' WHERE DJBH = 'SA9501'"),
    });
    kvtest::ClientSession& session = *started;
    const auto history = [](const QString& product) {
        return nestedQuery(QStringLiteral("vw_PurchaseRetList"),
                           QStringLiteral(" DM1=''G01'' and ProductID=''%1'' and djrq<=''%2''  and stop <>1 and sl<>0 ")
                               .arg(product, today()),
                           QStringLiteral("StockListSumAll"));
    };
    kv::Form* form = openApplication(session, QStringLiteral("CAG010001"));
    const struct {
        const char* product;
        const char* quotedTwice; // as the nested condition holds it
    } products[] = {{"A26001", "A26001"}, {"A'X1", "A''''X1"}};
    for (const auto& p : products) {
        SCOPED_TRACE(p.product);
        session.dialogs().onModal(QStringLiteral("TInputProductDelta"), [&](QWidget* dlg) {
            auto* pages = kv::widgetByName<QTabWidget>(dlg, u"PageControl1");
            kv::clickButton(dlg, u"RzBitBtn3");
            EXPECT_TRUE(kv::widgetByName<QWidget>(dlg, u"Panel2")->isVisible());
            EXPECT_EQ(pages->currentIndex(), 0);
            EXPECT_EQ(pages->tabText(2), s("历史退货"));
            const struct {
                int page;
                const char16_t* grid;
                QString sql;
            } tabs[] = {{0, u"StringGrid2", stockQuery(QStringLiteral("G01"), s(p.quotedTwice))},
                        {1, u"StringGrid3", stockQuery(QStringLiteral("CK01"), s(p.quotedTwice))},
                        {2, u"StringGrid4", history(s(p.quotedTwice))}};
            for (const auto& tab : tabs) {
                SCOPED_TRACE(tab.page);
                pages->setCurrentIndex(tab.page);
                EXPECT_EQ(lastSent(session.server(), tab.sql.left(30)), tab.sql);
                const QStringList answer = answerCells(session.server(), tab.sql);
                EXPECT_EQ(figureCells(cells(dlg, tab.grid)), answer);
                if (tab.page == 1) { // the warehouse holds stock of the product
                    EXPECT_FALSE(answer.isEmpty());
                }
                if (tab.page == 1 && s(p.product) == u"A'X1") {
                    EXPECT_EQ(answer, QStringList{QStringLiteral("01|M:6")});
                }
            }
            kv::clickButton(dlg, u"RzBitBtn2");
        });
        doubleClickLine(form, u"cxGrid1DBTableView1", s(p.product));
    }
}

// The sizes stand in their size-group places (GGWZ1, GGWZ2), not in the order of their codes; a
// size without a place goes last; a typed cell writes the size its column names.
TEST(PurchaseMatrix, TheSizesStandInTheirSizeGroupPlaces)
{
    auto started = changedDemo({QStringLiteral("update Guige2 set GGWZ2 = 3 where GGDM = 'S'"),
                                QStringLiteral("update Guige2 set GGWZ2 = 1 where GGDM = 'M'"),
                                QStringLiteral("update Guige2 set GGWZ2 = 2 where GGDM = 'L'"),
                                QStringLiteral("update Guige2 set GGWZ1 = NULL, GGWZ2 = NULL where GGDM = 'XL'")});
    kvtest::ClientSession& session = *started;
    session.logInAgain(QStringLiteral("ADMIN"), QStringLiteral("ADMIN")); // the size cache read afresh
    kv::Form* form = openApplication(session, QStringLiteral("CAG010001"));
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    kv::widgetByName<QToolButton>(form, u"btnEdit")->click();
    const auto edit = [form](const char16_t* name) { return kv::widgetByName<QLineEdit>(form, name); };
    edit(u"cxButtonEdit1")->setText(QStringLiteral("A26001"));
    edit(u"cxTextEdit2")->setText(QStringLiteral("100"));
    edit(u"cxTextEdit3")->setText(QStringLiteral("1"));
    bool driven = false;
    session.dialogs().onModal(QStringLiteral("TInputProductDelta"), [&](QWidget* dlg) {
        driven = true;
        kv::StringGrid* g = cells(dlg, u"StringGrid1");
        EXPECT_EQ(gridRows(g), (QStringList{s("|M|L|S|XL|合计"), s("01|5||||5"), s("02||2|||2"), s("03|||||0"),
                                            s("合计|5|2|0|0|7")}));
        typeCell(g, 3, 3, QStringLiteral("6"));
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    pressEnter(edit(u"cxButtonEdit2"));
    EXPECT_TRUE(driven);
    EXPECT_EQ(lineTexts(lines).last(), QStringLiteral("A26001-03-S:6 100 100 600 600 #1003"));
}

// A colour or size cache that fails to load is logged (after the colours the sizes are not tried);
// the matrix still opens with the product's colours and sizes, without the sizes' places in the
// order of their codes.
TEST(PurchaseMatrix, AMissingColourOrSizeCacheIsLoggedAndTheMatrixOpens)
{
    auto started = changedDemo({});
    kvtest::ClientSession& session = *started;
    kv::Form* form = openApplication(session, QStringLiteral("CAG010001"));
    kv::widgetByName<QToolButton>(form, u"btnEdit")->click();
    const struct {
        const char* missing;
        const char* logged;
        const char* notLogged;
    } cases[] = {
        {"guige1", "guige1内存表加载", "guige2内存表加载"},
        {"guige2", "guige2内存表加载", "guige1内存表加载"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        const QString file = kv::programFile(QStringLiteral("CacheData\\%1.dat").arg(s(c.missing)));
        ASSERT_TRUE(QFile::rename(file, file + QStringLiteral(".kept")));
        QFile::remove(kv::programFile(u"error.log"));
        bool driven = false;
        session.dialogs().onModal(QStringLiteral("TInputProductDelta"), [&](QWidget* dlg) {
            driven = true;
            EXPECT_EQ(gridRows(cells(dlg, u"StringGrid1")).first(), s("|L|M|S|XL|合计"));
            kv::clickButton(dlg, u"RzBitBtn2");
        });
        kv::widgetByName<QLineEdit>(form, u"cxButtonEdit1")->setText(QStringLiteral("A26001"));
        pressEnter(kv::widgetByName<QLineEdit>(form, u"cxButtonEdit2"));
        QFile::rename(file + QStringLiteral(".kept"), file);
        EXPECT_TRUE(driven);
        EXPECT_TRUE(errorLog().contains(s(c.logged)));
        EXPECT_FALSE(errorLog().contains(s(c.notLogged)));
    }
}
