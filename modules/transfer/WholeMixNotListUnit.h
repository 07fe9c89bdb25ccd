#pragma once

#include <QString>
#include <QStringList>

#include "kv/framework/document/LineLoad.h"

#include "TransferFormUnit.h"

class QAction;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "批量配货订单": the goods of one sending warehouse of a channel for many receiving warehouses, entered
// product by product in the size/colour matrix for every listed warehouse or for one; saved as change
// logs, checked, then executed by the server into the receiving warehouses' notices.
class TFrmWholeMixNot : public TTransferForm {
    Q_OBJECT
public:
    TFrmWholeMixNot();
    ~TFrmWholeMixNot() override;

    kv::DataSet* CDS_delta;     // WholeMixNotListMX of the current order
    kv::DataSet* Cds_Pro;       // its products
    kv::DataSet* cds_Instore_1; // per warehouse, product and price triple: the lines' sums
    kv::DataSet* Cds_InStore;   // the current product's warehouses
    QWidget* EntryPanel;
    kv::DataGrid* cxGridPro;   // the products
    kv::DataGrid* cxGridStore; // the warehouses
    kv::ButtonEdit* edtDate;
    kv::DBButtonEdit* edtChannel;
    kv::DBButtonEdit* edtOutStore;
    QLineEdit* edtTotalSL;
    QLineEdit* edtTotalJE;
    QLineEdit* edtTotalBZJE;
    kv::ButtonEdit* edtProduct;
    QLineEdit* edtSL;
    QRadioButton* rbBatch;
    QRadioButton* rbSingle;
    QPushButton* btnAddStore;
    QPushButton* btnDelStore;
    QAction* actDeleteProduct; // 删行

    QString ProductCode;

    void ControlBtnState() override;
    void LoadData();

    void btnNewClick() override;
    void btnSaveClick() override;
    void BtnCancelClick() override;
    void btnDeleteClick() override;
    void confirmClick() override;
    void StopClick() override;
    void ExecuteClick() override;
    void btnrefreshClick() override;
    void btnLocateClick() override;
    void channelClick();
    void outStoreClick();
    void dateClick();
    void addStoreClick();
    void delStoreClick();
    void productPickerClick();
    void productEnter();
    void quantityEnter();
    void storeDoubleClick();
    void productClick();
    void deleteProductClick();

protected:
    void doShow() override;
    bool closeQuery() override;
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void showList();
    void openStructures();
    void emptyDetails();
    // cds_Instore_1 from the lines; Cds_InStore the product's rows of it, and with keepListed its
    // listed warehouses without lines too.
    void rebuildSums();
    void showStores(const QString& product, bool keepListed);
    void writeTotals();
    QString currentProduct() const;
    // The matrix for the product, over one warehouse (empty: every listed one).
    void openMatrix(const QString& product, const QString& store);
    void applyEntries(const QString& product, const QStringList& stores, const QList<QStringList>& entries);
    void afterState();
    bool saveOrder();

    kv::LineLoad m_lineLoad;
};
