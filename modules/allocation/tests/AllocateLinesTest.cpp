// The shop allocation's lines as the operator enters them: the size/colour entry (line numbers,
// negatives, refusals, "退出", the stock pages), the entry page's keys and "保存", barcode scans, and
// the copy and paste of lines; nothing changes while the document is only browsed.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/BarcodeScan.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/StringGrid.h"

#include "AllocateSteps.h"
#include "MatrixSteps.h"

namespace {

using namespace allocsteps;
using matrixsteps::cells;
using matrixsteps::figureCells;
using matrixsteps::gridRows;
using matrixsteps::typeCell;

QString scanCode(kvtest::ClientSession& session, kv::Form* form, const char* code, bool shows = false)
{
    return kvtest::scanBarcode(session.dialogs(), form, s(code), shows);
}

} // namespace

// The matrix writes the lines in their product's block: 1001, 1002 and a second product after
// 1003 at 2001; "-2" is a quantity, "2.5" is refused in its cell; an emptied cell deletes its line;
// "退出" puts the lines back exactly; the stock pages show Server 4's usable stock at the shops'
// DefStock.
TEST(AllocateLines, TheMatrixWritesNumbersNegativesAndRestores)
{
    auto session = startSession();
    kvtest::TestServer& server = session->server();
    kv::Form* form = openAllocate(*session);
    newAllocation(*session, form);
    kv::DataSet* l = lines(form);
    enterProduct(form, QStringLiteral("H99801"));
    EXPECT_EQ(edit(form, u"cxTextEdit4")->text(), QStringLiteral("300.00"));
    bool driven = false;
    session->dialogs().onModal(QStringLiteral("AllocateInputProductDelte"), [&](QWidget* dlg) {
        driven = true;
        EXPECT_EQ(dlg->windowTitle(), s("商品明细输入"));
        EXPECT_TRUE(QFile::exists(kv::programFile(u"CacheData/qryTmpExitSD.dat")));
        kv::StringGrid* g = cells(dlg, u"StringGrid1");
        EXPECT_EQ(gridRows(g), (QStringList{s("|M|L|合计"), s("01|||0"), s("02|||0"), s("合计|0|0|0")}));
        typeCell(g, "L", 1, QStringLiteral("2"));
        typeCell(g, "M", 1, QStringLiteral("3"));
        typeCell(g, "L", 2, QStringLiteral("-2"));
        matrixsteps::refused(*session, g, "M", 2, QStringLiteral("2.5"), s("第2行,第1列,数量必须为整数！"));
        typeCell(g, "M", 1, QString());
        // The stock page of the sending shop: its DefStock's usable stock.
        kv::clickButton(dlg, u"RzBitBtn3");
        const QString usable = QStringLiteral("EXEC St_GetOrdExeUsableCount '%1','','','CK9981','4','H99801','' ")
                                   .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
        EXPECT_EQ(figureCells(cells(dlg, u"StringGrid2")), matrixsteps::answerCells(server, usable));
        // 20 of each less what the demo's two deliveries took out.
        EXPECT_EQ(figureCells(cells(dlg, u"StringGrid2")),
                  (QStringList{QStringLiteral("01|M:19"), QStringLiteral("02|L:18")}));
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    enterIn(form, u"cxButtonEdit2");
    ASSERT_TRUE(driven);
    EXPECT_EQ(lineTexts(l), (QStringList{QStringLiteral("H99801-01-L:2 300 1 600 600 #1001"),
                                         QStringLiteral("H99801-02-L:-2 300 1 -600 -600 #1003")}));
    EXPECT_EQ(header(form)->fieldByName("SL").asFloat(), 0);

    enterProduct(form, QStringLiteral("H99802"));
    session->dialogs().onModal(QStringLiteral("AllocateInputProductDelte"), [](QWidget* dlg) {
        typeCell(cells(dlg, u"StringGrid1"), "L", 1, QStringLiteral("1"));
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    enterIn(form, u"cxButtonEdit2");
    EXPECT_EQ(lineTexts(l).last(), QStringLiteral("H99802-01-L:1 200 1 200 200 #2001"));

    // "退出" after changes and a delete restores every line as it was.
    const QStringList before = lineTexts(l);
    session->dialogs().onModal(QStringLiteral("AllocateInputProductDelte"), [](QWidget* dlg) {
        kv::StringGrid* g = cells(dlg, u"StringGrid1");
        typeCell(g, "L", 1, QStringLiteral("7"));
        typeCell(g, "L", 2, QString());
        typeCell(g, "M", 2, QStringLiteral("4"));
        kv::clickButton(dlg, u"RzBitBtn2");
    });
    l->locate(QStringLiteral("ProductID"), QStringLiteral("H99801"));
    edit(form, u"cxButtonEdit1")->setText(QStringLiteral("H99801"));
    enterIn(form, u"cxButtonEdit2");
    EXPECT_EQ(lineTexts(l), before);

    // The lines reach the server with the save, numbered as entered.
    button(form, u"btnSave")->click();
    EXPECT_EQ(kvtest::FormSteps::column(server, QStringLiteral("select SPXH, ProductID, SpProperty1, SpProperty2, "
                                                               "cast(SL as int) from TransferManagementMX where DJBH = "
                                                               "'THS998100006' order by SPXH")),
              (QStringList{QStringLiteral("1001:H99801:01:L:2"), QStringLiteral("1003:H99801:02:L:-2"),
                           QStringLiteral("2001:H99802:01:L:1")}));
}

// The entry page: the parties first; Enter in the amount at quantity 0 gives the price "0.00"; "保存"
// reprices every line of the product and leaves the others.
TEST(AllocateLines, TheEntryPageAsksForThePartiesAndRepricesTheProduct)
{
    auto session = startSession({QStringLiteral(
        "INSERT INTO TransferManagementMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, "
        "BZJE) VALUES ('THS998100001', 3, 1002, 'H99801', '02', 'L', 1, 200, 0.8, 200, 300, 300)")});
    kv::Form* form = openAllocate(*session);
    answerChoice(session->dialogs(), s("店间调货"));
    button(form, u"btnNew")->click();
    session->dialogs().answer(kv::mrOk, s("请先选择调入方！"));
    edit(form, u"cxButtonEdit1")->setFocus();
    QTest::keyClick(edit(form, u"cxButtonEdit1"), Qt::Key_A);
    EXPECT_EQ(session->dialogs().lastText(), s("请先选择调入方！"));
    EXPECT_EQ(edit(form, u"cxButtonEdit1")->text(), QString());
    session->dialogs().answer(kv::mrYes, s("您将对此单据进行取消操作"));
    button(form, u"BtnCancel")->click();

    ASSERT_TRUE(moveTo(form, QStringLiteral("THS998100001")));
    kv::DataSet* l = lines(form);
    // Browsing: the keys of the entry do nothing.
    edit(form, u"cxTextEdit5")->setText(QStringLiteral("100"));
    enterIn(form, u"cxTextEdit5");
    EXPECT_EQ(edit(form, u"cxTextEdit4")->text(), QString());

    button(form, u"btnEdit")->click();
    enterProduct(form, QStringLiteral("H99801"));
    EXPECT_EQ(edit(form, u"cxTextEdit4")->text(), QStringLiteral("200.00"));
    edit(form, u"cxButtonEdit2")->setText(QStringLiteral("0"));
    edit(form, u"cxTextEdit5")->setText(QStringLiteral("100"));
    enterIn(form, u"cxTextEdit5");
    EXPECT_EQ(edit(form, u"cxTextEdit4")->text(), QStringLiteral("0.00"));

    edit(form, u"cxTextEdit3")->setText(QStringLiteral("0.5"));
    edit(form, u"cxTextEdit4")->setText(QStringLiteral("150"));
    edit(form, u"cxTextEdit2")->setText(QStringLiteral("300"));
    button(form, u"RzBitBtn4")->click();
    EXPECT_EQ(lineTexts(l), (QStringList{QStringLiteral("H99801-01-M:2 150 0.5 300 600 #1001"),
                                         QStringLiteral("H99801-02-L:1 150 0.5 150 300 #1002"),
                                         QStringLiteral("H99802-01-M:1 200 1 200 200 #2001")}));
    EXPECT_EQ(edit(form, u"cxButtonEdit1")->text(), QString());
    EXPECT_EQ(header(form)->fieldByName("JE").asFloat(), 650);
}

// Scans: twice gives SL 2, "数量" 5 adds 5; an unknown colour and a missing layout are refused; a
// browsed document takes no scan.
TEST(AllocateLines, ScansRaiseTheVariantsLineAndAreRefusedPlainly)
{
    {
        auto session = startSession();
        kv::Form* form = openAllocate(*session);
        newAllocation(*session, form);
        kv::DataSet* l = lines(form);
        kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
        scanCode(*session, form, "H9980101M");
        scanCode(*session, form, "H9980101M");
        EXPECT_EQ(lineTexts(l), QStringList{QStringLiteral("H99801-01-M:2 300 1 600 600 #1001")});
        kv::widgetByName<QCheckBox>(form, u"Chksl")->click();
        kv::widgetByName<QSpinBox>(form, u"edtsl")->setValue(5);
        scanCode(*session, form, "H9980101M");
        EXPECT_EQ(lineTexts(l), QStringList{QStringLiteral("H99801-01-M:7 300 1 2100 2100 #1001")});
        session->dialogs().answer(kv::mrOk, s("当前条码商品颜色代码不存在！"));
        scanCode(*session, form, "H9980103M");
        EXPECT_EQ(session->dialogs().lastText(), s("当前条码商品颜色代码不存在！"));
        EXPECT_EQ(l->recordCount(), 1);

        button(form, u"btnSave")->click();
        ASSERT_EQ(header(form)->state(), kv::DataSetState::Browse);
        scanCode(*session, form, "H9980101M");
        EXPECT_EQ(lineTexts(l), QStringList{QStringLiteral("H99801-01-M:7 300 1 2100 2100 #1001")});
    }
    auto session = startSession({QStringLiteral("DELETE FROM BarCode")});
    kv::Form* form = openAllocate(*session);
    newAllocation(*session, form);
    kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
    EXPECT_EQ(scanCode(*session, form, "H9980101M", true), s("条码解析规则尚未设置，请在软件供应商的指导下进行！"));
    EXPECT_EQ(lines(form)->recordCount(), 0);
}

// Copy and paste: "明细复制成功！"; a paste adds to the same variants' quantities and numbers new
// lines in their product's block (a new product after 1005 at 2001); browsing, a paste does nothing.
TEST(AllocateLines, CopyAndPasteAddQuantitiesAndNumberNewLines)
{
    auto session = startSession({QStringLiteral(
        "INSERT INTO TransferManagementMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, "
        "BZJE) VALUES ('THS998100001', 3, 1005, 'H99801', '02', 'L', 1, 200, 0.8, 200, 300, 300)")});
    kv::Form* form = openAllocate(*session, QStringLiteral("THS998100001"));
    kv::DataSet* l = lines(form);
    session->dialogs().answer(kv::mrOk, s("明细复制成功！"));
    button(form, u"btnCopy")->click();
    EXPECT_EQ(session->dialogs().lastText(), s("明细复制成功！"));
    EXPECT_TRUE(QFile::exists(kv::programFile(u"CacheData/Allocate.dat")));
    const QStringList before = lineTexts(l);
    button(form, u"btnplaster")->click();
    EXPECT_EQ(lineTexts(l), before);

    // Into a document holding H99801-02-L at 1005.
    kvtest::query(*session->server().connect(),
                  QStringLiteral("DELETE FROM TransferManagementMX WHERE DJBH = 'THS998100001' AND SPXH <> 1005"));
    button(form, u"btnrefresh")->click();
    ASSERT_EQ(lineTexts(l), QStringList{QStringLiteral("H99801-02-L:1 200 0.8 200 300 #1005")});
    button(form, u"btnEdit")->click();
    session->dialogs().answer(kv::mrOk, s("数据处理完成！"));
    button(form, u"btnplaster")->click();
    EXPECT_EQ(session->dialogs().lastText(), s("数据处理完成！"));
    EXPECT_EQ(lineTexts(l), (QStringList{QStringLiteral("H99801-02-L:2 200 0.8 400 600 #1005"),
                                         QStringLiteral("H99801-01-M:2 200 0.8 400 600 #1006"),
                                         QStringLiteral("H99802-01-M:1 200 1 200 200 #2001")}));
}

// A scan raises the line of its variant only: a line whose size merely begins with the scanned size
// is another variant, and the scan makes a line of its own.
TEST(AllocateLines, AScanMatchesItsVariantExactly)
{
    auto session = startSession({QStringLiteral("UPDATE TransferManagementMX SET SpProperty2 = 'ML' WHERE DJBH = "
                                                "'THS998100001' AND ProductID = 'H99801'")});
    kv::Form* form = openAllocate(*session, QStringLiteral("THS998100001"));
    button(form, u"btnEdit")->click();
    ASSERT_TRUE(header(form)->isEditing());
    kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
    scanCode(*session, form, "H9980101M");
    EXPECT_EQ(lineTexts(lines(form)), (QStringList{QStringLiteral("H99801-01-ML:2 200 0.8 400 600 #1001"),
                                                   QStringLiteral("H99801-01-M:1 300 1 300 300 #1002"),
                                                   QStringLiteral("H99802-01-M:1 200 1 200 200 #2001")}));
}
