#pragma once

#include <functional>

#include <QPointer>
#include <QString>

#include "TransferFormUnit.h"

class QAction;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv {
class DBLookupCombo;
} // namespace kv

// "批量调货单(Auto)": the batch transfers whose lines the server proposes. A new document lists its
// products and the proposal's parameters (sales period, minimum and maximum stock-to-sales days,
// minimum quantity); "自动调货" saves the header and has St_WholeMusFrAutoShowInOutStor write the
// receiving and sending warehouses; the proposal is then trimmed, saved, checked, executed (mode "2")
// or stopped like a manual batch transfer.
class TFrmWholeMusterFreightAuto : public TTransferForm {
    Q_OBJECT
public:
    TFrmWholeMusterFreightAuto();
    ~TFrmWholeMusterFreightAuto() override;

    kv::DataSet* Cds_Inst;       // the transfer-in rows of the document
    kv::DataSet* cds_Instore_1;  // its product lines
    kv::DataSet* Cds_InStore;    // the receiving warehouses of the current product line
    kv::DataSet* CDS_delta;      // the transfer-out rows of the document
    kv::DataSet* cds_CurrOutSt;  // those of the current product line and receiving warehouse
    kv::DataSet* cds_ExeJudge;   // the execution judge's shortages
    kv::DataSet* Cds_Instore_1T; // the product lines while a proposal is asked for
    kv::DataSet* Adoq;           // the proposal's answer
    kv::DataSet* TransferType;
    kv::DataSet* DeliveryType;
    kv::DataSet* BarCode;
    kv::DataGrid* cxGridPro;
    kv::DataGrid* cxGridStore;
    kv::DataGrid* cxGridOut;
    kv::ButtonEdit* edtDate;
    kv::DBLookupCombo* cbTransferType;
    kv::DBLookupCombo* cbDeliveryType;
    QLineEdit* edtTotalSL;
    kv::ButtonEdit* edtSaleStart; // 期间销售范围
    kv::ButtonEdit* edtSaleEnd;
    QLineEdit* edtMinDays;     // 最小存销天数
    QLineEdit* edtMaxDays;     // 最大存销天数
    QLineEdit* edtMinQuantity; // 最小调货量
    QWidget* EntryBar;
    kv::ButtonEdit* cxButtonEdit1; // the product code
    QRadioButton* RadioButton5;    // 商品
    QRadioButton* RadioButton6;    // 条码
    QLineEdit* edttm;              // the barcode
    QPushButton* btnAutoMove;      // 自动调货
    QAction* actDeleteProduct;
    QAction* actDeleteInStore;
    QAction* actDeleteOut;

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
    void btnAutoMoveClick();
    void edttmKeyPress();
    void cxButtonEdit1KeyDown();
    void cxGridOutDblClick();
    void deleteProductClick();
    void deleteInStoreClick();
    void deleteOutClick();

protected:
    void doShow() override;
    bool closeQuery() override;
    void doClose(kv::CloseAction& action) override;

private:
    void buildLayout();
    void showList();
    void showStores();
    void showOut();
    void showParameters();
    bool saveDocument();
    bool setFlag(const QString& statement, const char* flag, const char* person, const char* time,
                 const QString& refusal);
    // The parameters checked in their order, each refusal with its box's message; true when all hold.
    bool parametersHold();
    void propose();
    void writeParameters();
    // A server action: any failure but an abort is "远程数据连接错误！", the states applied again.
    void serverAction(const std::function<void()>& body);

    QPointer<kv::Form> m_shortages; // bound to cds_ExeJudge: closed with this form
    bool m_proposing = false;
    bool m_entering = false;
    bool m_retrying = false; // a new document's proposal found nothing: its parameters stay open
    bool m_loading = false;  // the product selection window is changing the lines: no cascades
};
