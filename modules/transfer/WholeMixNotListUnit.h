#pragma once

#include <QString>
#include <QStringList>

#include "kv/framework/document/DocumentKind.h"
#include "kv/framework/document/LineLoad.h"
#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace kv {
class ButtonEdit;
class DataGrid;
class DataSet;
class ToolBar;
} // namespace kv

// "批量配货订单": the goods of one sending warehouse of a channel for many receiving warehouses, entered
// product by product in the size/colour matrix for every listed warehouse or for one; saved as change
// logs, checked, then executed by the server into the receiving warehouses' notices.
class TFrmWholeMixNot : public kv::Form {
    Q_OBJECT
public:
    TFrmWholeMixNot();
    ~TFrmWholeMixNot() override;

    kv::DataSet* CDS_main;      // WholeMixNotList
    kv::DataSet* CDS_delta;     // WholeMixNotListMX of the current order
    kv::DataSet* Cds_Pro;       // its products
    kv::DataSet* cds_Instore_1; // per warehouse, product and price triple: the lines' sums
    kv::DataSet* Cds_InStore;   // the current product's warehouses
    kv::DataSet* Route;
    kv::DataSet* SpList;
    kv::DataSet* StorageList;
    kv::DataSet* guige1;
    kv::DataSet* guige2;
    kv::ToolBar* ToolBar1;
    QToolButton* btnSave;
    QToolButton* btnNew;
    QToolButton* btnEdit;
    QToolButton* BtnCancel;
    QToolButton* btnDelete;
    QToolButton* confirm;
    QToolButton* Execute;
    QToolButton* Stop;
    QToolButton* btnLocate;
    QToolButton* BtnPrint;
    QToolButton* btnrefresh;
    QToolButton* btnClose;
    QWidget* ListPanel;
    QWidget* EntryPanel;
    kv::DataGrid* DBGridEh1;   // the orders
    kv::DataGrid* cxGridPro;   // the products
    kv::DataGrid* cxGridStore; // the warehouses
    kv::ButtonEdit* edtDate;
    kv::ButtonEdit* edtChannel;
    kv::ButtonEdit* edtOutStore;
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

    void SetLimit();
    void ControlBtnState();
    void LoadData();

    void btnNewClick();
    void btnSaveClick();
    void btnEditClick();
    void BtnCancelClick();
    void btnDeleteClick();
    void confirmClick();
    void StopClick();
    void ExecuteClick();
    void btnrefreshClick();
    void btnLocateClick();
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
    QString number() const;
    QString headerText(const char* field) const;
    bool editing() const;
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
    template <typename Body>
    void once(Body body);

    kv::DocumentKind m_kind;
    kv::LineLoad m_lineLoad;
    QString m_userName;
    bool m_running = false;
};
