/*
 * Drives one batch transfer through its windows and checks it at two levels. The fixture starts a
 * client session before the test body, and the shared flow steps press, type and pick in the
 * windows that session opens. Stock is read before the transfer and again after it, so the final
 * checks compare differences and do not depend on what the warehouses held at the start. In
 * between, the number shown after saving keys the database queries, and the move found through it
 * keys the booked rows.
 */
#include <QTest>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/StringGrid.h"

#include "FlowSteps.h"

namespace {

using namespace flows;

class BatchTransferFlow : public Flow {
protected:
    void SetUp() override { start(); }
    // Ticks the matrix cell of a colour code (down) and a size name (across) with a click.
    static void tick(QWidget* matrix, const QString& colour, const QString& size)
    {
        auto* grid = kv::widgetByName<kv::StringGrid>(matrix, u"StringGrid1");
        // Row 0 and column 0 hold the captions, so the search starts at 1. Mind the argument
        // order: cell() takes column then row, while item() below takes row then column.
        for (int r = 1; r < grid->rowCount(); ++r)
            for (int c = 1; c < grid->colCount(); ++c)
                if (grid->cell(0, r) == colour && grid->cell(c, 0) == size) {
                    // An item view gets its mouse events through its viewport, and
                    // visualItemRect() gives viewport coordinates, so the click must go there and
                    // not to the grid itself.
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                      grid->visualItemRect(grid->item(r, c)).center());
                    return;
                }
        // Records a failure without stopping the handler, so the dialog is still confirmed
        // afterwards and the test can go on to report.
        ADD_FAILURE() << "no cell " << colour.toStdString() << "/" << size.toStdString();
    }
};

// A batch transfer from the warehouse CK01 to the shop warehouse CK02: the header's types chosen, the
// product line ticked in its matrix, the receiving warehouse picked, the sender's quantity entered in the
// out-store dialog, saved, checked and executed into a warehouse move: the stock window shows the goods gone
// from CK01 and arrived in CK02.
TEST_F(BatchTransferFlow, ManualBatchTransferMovesTheStock)
{
    // Both readings must come before the transfer is executed, as they are the base that change()
    // subtracts at the end.
    const Stock giverBefore = stockShown(QStringLiteral("CK01"));
    const Stock shopBefore = stockShown(QStringLiteral("CK02"));

    kv::Form* transfer = window("TransferModule", "FrmWholeMusterFreight", "TFrmWholeMusterFreight");
    press(transfer, "新增");
    chooseItem(transfer, u"cbTransferType", s("店间调货"));
    chooseItem(transfer, u"cbDeliveryType", s("物流"));
    bool ticked = false;
    // The handler has to be registered before the key press that brings the matrix up. The flag
    // shows that it really ran, since a matrix that never opened would otherwise surface only as a
    // missing line later.
    session->dialogs().onModal(QStringLiteral("FrmProductSelect"), [&ticked](QWidget* matrix) {
        tick(matrix, QStringLiteral("01"), QStringLiteral("M"));
        ticked = true;
        clickCaption(matrix, s("确定"));
    });
    typeKeys(transfer, u"cxButtonEdit1", QStringLiteral("A26001"));
    pressKeyIn(transfer, u"cxButtonEdit1");
    ASSERT_TRUE(ticked);
    session->dialogs().onModal(QStringLiteral("TStorageSel"),
                               [](QWidget* dlg) { pickRow(dlg, QStringLiteral("storageID"), QStringLiteral("CK02")); });
    press(transfer, "新增仓库");
    bool entered = false;
    session->dialogs().onModal(QStringLiteral("TFrmOutStoreMusterFreight"), [this, &entered](QWidget* dialog) {
        // The quantity dialog opens from inside the out-store dialog, so its handler is registered
        // here, before the double click below. Both handlers write to a local flag by reference,
        // which holds because press() runs them before it returns.
        session->dialogs().onModal(QStringLiteral("TFrmWholeMusterFreightEdit"), [&entered](QWidget* edit) {
            typeKeys(edit, u"Edit1", QStringLiteral("2"));
            pressKeyIn(edit, u"Edit1");
            entered = true;
            clickCaption(edit, s("确定"));
        });
        clickRow(dialog, u"cxGridKys", QStringLiteral("ckdm"), QStringLiteral("CK01"));
        // The signal is emitted directly instead of simulating a double click. The row clicked
        // just before is the one it acts on, so the order of the two lines matters.
        emit kv::widgetByName<kv::DataGrid>(dialog, u"cxGridKys")->dblClick();
        clickCaption(dialog, s("确定"));
    });
    press(transfer, "调货");
    ASSERT_TRUE(entered);
    press(transfer, "保存F2");
    const QString number = shownNumber(transfer, u"edtDJBH");
    ASSERT_TRUE(number.startsWith(u"WT")) << number.toStdString();
    // The selected columns come back as one text joined by colons: type 01, delivery 02 and
    // quantity 2 read as 01:02:2.
    EXPECT_EQ(db(QStringLiteral("select TransferType, DeliveryType, cast(SL as int) from "
                                "WholeTransferManagent where DJBH = '%1'")
                     .arg(number)),
              u"01:02:2");
    EXPECT_EQ(db(QStringLiteral("select spxh, InStoreCode, InstoreXh, InstoreSave from "
                                "WholeTransferManagent_In where djbh = '%1'")
                     .arg(number)),
              u"1001:CK02:101:1");
    EXPECT_EQ(db(QStringLiteral("select spxh, OutStoreCode, cast(SL as int) from "
                                "WholeTransferManagent_Out where DJBH = '%1'")
                     .arg(number)),
              u"11101001:CK01:2");
    pressAndConfirm(transfer, "审核", "审核");
    EXPECT_EQ(db(QStringLiteral("select Checked from WholeTransferManagent where DJBH = '%1'").arg(number)), u"1");
    press(transfer, "执行");
    EXPECT_EQ(db(QStringLiteral("select Executed from WholeTransferManagent where DJBH = '%1'").arg(number)), u"1");
    // The stock is booked under the move's own number, so the move is looked up by the transfer
    // number it refers to.
    const QString move = db(QStringLiteral("select DJBH from MoveStorageList where DJGL = '%1'").arg(number));
    ASSERT_TRUE(move.startsWith(u"YC")) << move.toStdString();

    const Stock out{{QStringLiteral("A26001|01|M"), -2}};
    const Stock in{{QStringLiteral("A26001|01|M"), 2}};
    // The booked rows and the stock window are checked separately. Whole maps are compared, so a
    // change in another product, colour or size fails as well.
    EXPECT_EQ(booked(move, QStringLiteral("CK01")), out);
    EXPECT_EQ(booked(move, QStringLiteral("CK02")), in);
    EXPECT_EQ(change(giverBefore, stockShown(QStringLiteral("CK01"))), out);
    EXPECT_EQ(change(shopBefore, stockShown(QStringLiteral("CK02"))), in);
}

} // namespace
