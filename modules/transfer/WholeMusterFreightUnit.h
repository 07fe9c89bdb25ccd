#pragma once

#include <QPointer>
#include <QString>

#include "TransferFormUnit.h"

class QLineEdit;

namespace kv {
class DBLookupCombo;
} // namespace kv

// "批量调货单": goods moved between many warehouses in one document: per product line its receiving
// warehouses, per receiving warehouse its sending warehouses with the quantities. Saved as change logs,
// checked, then executed by the server into warehouse moves once every sender's usable stock covers
// what it sends.
class TFrmWholeMusterFreight : public TTransferForm {
    Q_OBJECT
public:
    TFrmWholeMusterFreight();
    ~TFrmWholeMusterFreight() override;

    kv::DataSet* Cds_Inst;      // the transfer-in rows of the document
    kv::DataSet* cds_Instore_1; // its product lines
    kv::DataSet* Cds_InStore;   // the receiving warehouses of the current product line
    kv::DataSet* CDS_delta;     // the transfer-out rows of the document
    kv::DataSet* cds_CurrOutSt; // those of the current product line and receiving warehouse
    kv::DataSet* cds_ExeJudge;  // the execution judge's shortages
    kv::DataSet* TransferType;
    kv::DataSet* DeliveryType;
    kv::DataGrid* cxGridPro;
    kv::DataGrid* cxGridStore;
    kv::DataGrid* cxGridOut;
    kv::ButtonEdit* edtDate;
    kv::DBLookupCombo* cbTransferType;
    kv::DBLookupCombo* cbDeliveryType;
    QLineEdit* edtTotalSL;
    QLineEdit* edtTotalJE;
    QLineEdit* edtTotalBZJE;

    void ControlBtnState() override;
    Q_INVOKABLE void LoadData();
    void btnNewClick() override;
    void btnSaveClick() override;
    void BtnCancelClick() override;
    void btnDeleteClick() override;
    void confirmClick() override;
    void StopClick() override;
    void ExecuteClick() override;
    void btnrefreshClick() override;
    void btnLocateClick() override;

protected:
    void doShow() override;
    bool closeQuery() override;
    void doClose(kv::CloseAction& action) override;

private:
    void buildLayout();
    void showList();
    void showStores();
    void showOut();
    void writeTotals();
    bool saveDocument();
    // The flag, person and server date in the list row, after the server took the statement.
    bool setFlag(const QString& statement, const char* flag, const char* person, const char* time,
                 const QString& refusal);

    QPointer<kv::Form> m_shortages; // bound to cds_ExeJudge: closed with this form
};
