#pragma once

#include <QString>

#include "TransferFormUnit.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "批量配货新": a batch distribution order built from an order fair's orders: the variants to
// distribute with their planned quantities, allotted by the server to the fair's orders by what they
// ordered ("订货分配") or by the receiving warehouses' sales ("参考销存"); then saved, checked and
// executed as the batch distribution order is.
class TFrmBatchPicking : public TTransferForm {
    Q_OBJECT
public:
    TFrmBatchPicking();
    ~TFrmBatchPicking() override;

    kv::DataSet* CDS_delta;         // WholeMixNotListMX of the current order
    kv::DataSet* PeihuoProductlist; // PH_PeihuoProductlist of the current order
    kv::DataSet* Cds_Pro1;          // the variants with plan and picked quantity
    kv::DataSet* CDS_DeltaSub1;     // the lines per receiving warehouse and variant
    kv::DataSet* temp;
    kv::DataSet* OrderClass;
    QWidget* EntryPanel;
    QWidget* CustomPanel;
    kv::DataGrid* cxGridPro;
    kv::DataGrid* cxGridStore;
    kv::ButtonEdit* edtDate;
    kv::ButtonEdit* edtKsrq;
    kv::ButtonEdit* edtJsrq;
    kv::DBButtonEdit* edtChannel;
    kv::DBButtonEdit* edtOutStore;
    QComboBox* cbFair;
    QRadioButton* rbUserStores;
    QRadioButton* rbCustomStores;
    QComboBox* cbCategory;
    kv::ButtonEdit* edtPickStore;
    QLineEdit* edtTotalSL;
    kv::ButtonEdit* edtProduct;
    QLineEdit* edtProductName;
    QPushButton* btnAllot;
    QPushButton* btnReference;

    QString ProductCode;
    QString StoreClassCondition;
    QString PickStoreCondition;

    void ControlBtnState() override;
    void LoadData();
    void btnNewClick() override;
    void btnSaveClick() override;
    void BtnCancelClick() override;
    void btnDeleteClick() override;
    void confirmClick() override;
    void StopClick() override;
    void ExecuteClick() override;
    void btnLocateClick() override;
    void btnrefreshClick() override;
    void allotClick();
    void referenceClick();
    void productEnter();
    void deleteStoreClick();
    void deleteStoreLineClick();
    void deleteProductClick();
    void deleteVariantClick();
    void storeDoubleClick();

protected:
    void doShow() override;
    bool closeQuery() override;
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void showList();
    void filterStores();
    void writeTotals();
    bool saveOrder();
    bool headerReady(const char* noChannel, const char* noStore, const char* noFair);
    bool anyUnpicked();
    bool sendPlans();
    QString orderCondition(bool reference) const;
    void runPick(const QString& statement);
    void lowerPicked(const QString& product, const QString& colour, const QString& size, double by);
};
