#pragma once

#include <functional>

#include "AllocateBaseUnit.h"

class QToolButton;

// "商店调拨单", the shop allocation (TH): goods move from the sending shop DM1 to the receiving shop
// DM2. Entered with a transfer type, the two shops (the sending one draws the number) and lines;
// checked (re-checked at once when a route leads between the shops), executed with the courier
// details, accepted, or stopped. Execution and acceptance run St_MusterFreightEx on the server.
class TAllocate : public TAllocateBase {
    Q_OBJECT
public:
    TAllocate();
    ~TAllocate() override;

    kv::DataSet* DeltaCopy = nullptr;
    kv::DataSet* MailStorage = nullptr; // the receiving shop's warehouse row for the courier details
    kv::DataSet* qryCheck = nullptr;    // the scan's colour and size checks
    QLineEdit* CxFHXX = nullptr;        // 发货信息

    void btnNewClick();
    void btnSaveClick();
    void btnEditClick();
    void BtnCancelClick();
    void btnDeleteClick();
    void btnrefreshClick();
    void RZ12ButtonClick();
    void RZ13ButtonClick();
    void ToolButton1Click(); // check
    void ToolButton3Click(); // execute
    void ToolButton4Click(); // accept
    void ToolButton2Click(); // stop
    void ToolButton6Click(); // the document search window

    // Line entry.
    void cxButtonEdit1KeyDown(int key);
    void cxButtonEdit1PropertiesButtonClick();
    void cxButtonEdit2KeyDown();
    void cxTextEdit3KeyDown();
    void cxTextEdit4KeyDown();
    void cxTextEdit5KeyDown();
    void RzBitBtn4Click();
    void cxGrid1DBTableView1DblClick();
    void edttmKeyPress();
    void btnCopyClick();
    void btnplasterClick();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs a state action with its button disabled; a failure shows "远程数据连接错误！", hides the
    // wait window and enables the button again.
    void serverStep(QToolButton* button, const std::function<void()>& step);
    // The current header row read again from the server.
    void reloadHeaderRow();
    // The size/colour entry of the product with the prices given; true on OK.
    bool openMatrix(const QString& product, double standardPrice, double discount, double unitPrice);
    bool partiesMissing();
    void buildColumns();
};
