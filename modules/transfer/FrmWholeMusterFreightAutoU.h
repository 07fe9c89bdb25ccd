#pragma once

#include <QString>

#include "MusterFreightFormUnit.h"

class QAction;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "批量调货单(Auto)": the batch transfers whose lines the server proposes. A new document lists its
// products and the proposal's parameters (sales period, minimum and maximum stock-to-sales days,
// minimum quantity); "自动调货" saves the header and has St_WholeMusFrAutoShowInOutStor write the
// receiving and sending warehouses; the proposal is then trimmed, saved, checked, executed (mode "2")
// or stopped like a manual batch transfer.
class TFrmWholeMusterFreightAuto : public TMusterFreightForm {
    Q_OBJECT
public:
    TFrmWholeMusterFreightAuto();
    ~TFrmWholeMusterFreightAuto() override;

    kv::DataSet* Cds_Instore_1T;  // the product lines while a proposal is asked for
    kv::DataSet* Adoq;            // the proposal's answer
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
    Q_INVOKABLE void LoadData() override;
    void btnNewClick() override;
    void btnSaveClick() override;
    void BtnCancelClick() override;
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

private:
    void buildLayout();
    void showList();
    void showStores();
    void showOut();
    void showParameters();
    bool saveDocument();
    // The parameters checked in their order, each refusal with its box's message; true when all hold.
    bool parametersHold();
    void propose();
    void writeParameters();

    bool m_proposing = false;
    bool m_entering = false;
    bool m_retrying = false; // a new document's proposal found nothing: its parameters stay open
    bool m_loading = false;  // the product selection window is changing the lines: no cascades
};
