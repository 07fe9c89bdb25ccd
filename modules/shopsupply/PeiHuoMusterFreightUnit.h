#pragma once

#include "TerminalBaseUnit.h"

class QLineEdit;

// The shop-to-shop transfer (TH): the sending shop DM1 gives goods to the receiving shop DM2 through
// the transit warehouse DM3. Entered with a transfer type, the two shops and lines; checked by an
// operator of user type "1", executed by the sending shop (the server makes the goods documents),
// accepted by the receiving shop, or stopped. Its header and line sets are `main` and `Delta`; the
// state refresh is ControlTransferBtnState, ShowTransferStatus and SetEditControls.
class TPeiHuoMusterFreight : public TTerminalBase {
    Q_OBJECT
public:
    TPeiHuoMusterFreight();
    ~TPeiHuoMusterFreight() override;

    kv::DataSet* main = nullptr;         // TransferManagement
    kv::DataSet* Delta = nullptr;        // TransferManagementMX of the current transfer
    kv::DataSet* TransferType = nullptr; // the cached transfer types
    kv::DataSet* qryLocal = nullptr;     // the local database's answers of the barcode entry
    QLineEdit* CxEditStatus = nullptr;   // the state line

    void toolbarRefresh() override;
    void ControlTransferBtnState();
    void ShowTransferStatus();
    void SetEditControls();

    void btnNewClick() override;
    void btnEditClick() override;
    void BtnCancelClick() override;
    void btnSaveClick() override;
    void btnDeleteClick() override;
    void RZ11ButtonClick() override; // transit warehouse
    void RZ12ButtonClick() override; // sending shop, which draws the number
    void RZ13ButtonClick() override; // receiving shop
    void cxButtonEdit6PropertiesButtonClick() override;
    void cxButtonEdit1KeyDown() override;
    void cxTextEdit3KeyDown() override;
    void edttmKeyPress() override;
    TLinePricing linePricing(bool paste) override;
    TLinePricing importPricing() override; // as the entry line and the barcode

    void ToolButton1Click(); // check
    void ToolButton3Click(); // execute
    void ToolButton4Click(); // accept
    void ToolButton2Click(); // stop

protected:
    void showStep() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString text(const char* field) const; // the header's field as it stands
    // A key in the product code box before both shops are chosen: the message, the box cleared.
    bool partiesMissing();
    // The arrival days of StoragelistMX from DM1 to DM2, trimmed; empty when none.
    QString arrivalDays();
    // The server's goods documents of the transfer: mode "INSERT" on its execution, "UPDATE" on its
    // acceptance, on that date.
    bool moveGoods(const char* mode, const QString& date);
};
