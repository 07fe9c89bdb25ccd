/*
 * Runs one test over a table of five document windows, where each row says how to open the window,
 * which button saves it, which two tables receive the document and how one line is entered. The
 * loop opens the window, lets the row's callback enter the line, then overwrites SL in the
 * window's client dataset and presses save with the answer to the refusal already scripted. Row
 * counts taken before the window is opened are compared after each save, so a refusal is proved in
 * the database as well as in the window.
 */
#include <functional>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"

#include "FlowSteps.h"

namespace {

using namespace flows;

class LineQuantityFlow : public Flow {
protected:
    void SetUp() override { start(); }
};

// A new document of each family with one line entered as the operator enters it, that line's SL then
// made -3 and 1.5: each save is refused naming the line, nothing of the document reaches the server
// and the save button stays for the mended line. (A line of 0 is taken: a bill made by "数量零" is
// filled by its box-up.)
TEST_F(LineQuantityFlow, ReceiptsReturnsSalesDeliveriesAndNoticesTakeWholeQuantitiesAboveZero)
{
    const struct {
        const char* module;
        const char* name;
        const char* className;
        const char* save;
        const char* headerTable;
        const char* linesTable;
        // Must leave exactly one line, A26001 in colour 01 and size M: the loop asserts a record
        // count of 1 and the expected refusal names that line. The callbacks capture this because
        // pick, scan and enterLines are non-static members of the fixture.
        std::function<void(kv::Form*)> enter;
    } kinds[] = {
        {"ChannelModule", "RoutePeihuoAppList", "TRoutePeihuoAppList", "保存", "RoutePeihuoAppList",
         "RoutePeihuoAppListMX",
         [this](kv::Form* w) {
             pick(w, u"RZ11", "TRouteSel", "QDDM", QStringLiteral("0102"));
             pick(w, u"RZ12", "TCustomerSel", "CustomerID", QStringLiteral("A01"));
             pick(w, u"RZ13", "TStorageSel", "storageID", QStringLiteral("CK01"));
             enterLines(w, QStringLiteral("A26001"), {{QStringLiteral("01|M"), 2}}, "RouteInputProductDelta");
         }},
        {"ShopSupplyModule", "PeihuoAPPList", "TPeihuoAPPList", "保存", "PeihuoAPPList", "PeihuoAPPListMX",
         [this](kv::Form* w) {
             pick(w, u"RZ12", "TCustomerSel", "CustomerID", QStringLiteral("S01"));
             enterLines(w, QStringLiteral("A26001"), {{QStringLiteral("01|M"), 2}}, "TerminalInputProductDelta");
         }},
        {"WholesaleModule", "WholeSalePeihuoAppList", "TWholeSalePeihuoAppList", "保存F2", "WholeSalePeihuoAppList",
         "WholeSalePeihuoAppListMX",
         [this](kv::Form* w) {
             pick(w, u"RZ12", "TCustomerSel", "CustomerID", QStringLiteral("WS01"));
             // The tab is brought up before the button of the same caption is pressed, and only
             // then is the code scanned. A2600101M stands for A26001, 01, M, the same line the
             // matrix entry gives.
             clickTab(w, s("条码输入"));
             press(w, "条码输入");
             scan(w, {QStringLiteral("A2600101M")});
         }},
        {"PurchaseModule", "StockOrderForm", "TStockOrderForm", "保存", "PurchaseOrder", "PurchaseOrderMX",
         [this](kv::Form* w) {
             pick(w, u"RZ12", "TSupplierSel", "SupplierID", QStringLiteral("G01"));
             pick(w, u"RZ13", "TStorageSel", "storageID", QStringLiteral("CK01"));
             enterLines(w, QStringLiteral("A26001"), {{QStringLiteral("01|M"), 2}});
         }},
        {"WarehouseModule", "ProductMove", "TProductMove", "保存", "MoveStorageList", "MoveStorageListMX",
         [this](kv::Form* w) {
             pick(w, u"RZ12", "TStorageSel", "storageID", QStringLiteral("CK01"));
             pick(w, u"RZ13", "TStorageSel", "storageID", QStringLiteral("CK03"));
             scan(w, {QStringLiteral("A2600101M")});
         }},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.className);
        const QString headers = QStringLiteral("select count(*) from %1").arg(QLatin1String(k.headerTable));
        const QString lines = QStringLiteral("select count(*) from %1").arg(QLatin1String(k.linesTable));
        // The tables may already hold demo documents, so the test compares with these counts
        // instead of expecting zero.
        const QString headersBefore = db(headers);
        const QString linesBefore = db(lines);
        kv::Form* w = window(k.module, k.name, k.className);
        ASSERT_TRUE(w);
        press(w, "新增");
        k.enter(w);
        // The dataset's name is spelt differently from window to window; the second spelling is
        // looked up only when the first gives null.
        kv::DataSet* delta = dataSet(w, "CDS_delta") ? dataSet(w, "CDS_delta") : dataSet(w, "Cds_Delta");
        ASSERT_TRUE(delta);
        ASSERT_EQ(delta->recordCount(), 1);
        // The second quantity goes into the same line without reopening the window, which relies
        // on the refused save having left that line in the dataset.
        for (const char* quantity : {"-3", "1.5"}) {
            SCOPED_TRACE(quantity);
            delta->first();
            delta->edit();
            // Set as text straight in the dataset, past the entry page, so that "1.5" must come
            // back unchanged in the message.
            delta->fieldByName(u"SL").setString(QLatin1String(quantity));
            delta->post();
            session->dialogs().answer(
                kv::mrOk, s("第1行（A26001 01 M）的数量“%1”不是非负整数，不能保存！").arg(QLatin1String(quantity)));
            press(w, k.save);
            EXPECT_EQ(db(headers), headersBefore);
            EXPECT_EQ(db(lines), linesBefore);
            EXPECT_TRUE(enabled(w, u"btnSave"));
        }
    }
}

} // namespace
