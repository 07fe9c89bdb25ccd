#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// "调出仓调货业务": for one product line of a batch transfer, which sending warehouses give how much to
// each of its receiving warehouses, walked from the current one to the last. The candidates show their
// usable stock and what the document already plans from them; the rows go into the opener's sets,
// which the opener saves.
class TFrmOutStoreMusterFreight : public kv::Form {
    Q_OBJECT
public:
    TFrmOutStoreMusterFreight();
    ~TFrmOutStoreMusterFreight() override;

    // Set by the opener before showing.
    QString BillNo;
    int ProductLineNo = 0;
    int InStoreNo = 0;                      // the current receiving warehouse's InstoreXh; moved on by 确定
    kv::DataSet* DocOutLines = nullptr;     // all transfer-out rows of the document
    kv::DataSet* DocInStores = nullptr;     // the product line's receiving warehouses; its row is the current one
    kv::DataSet* DocCurrOutLines = nullptr; // the current receiving warehouse's transfer-out rows
    kv::DataSet* DocInLines = nullptr;      // all transfer-in rows of the document

    QLineEdit* edtProductID;
    QLineEdit* edtProductName;
    QLineEdit* edtColour;
    QLineEdit* edtColourName;
    QLineEdit* edtSize;
    QLineEdit* edtSizeName;
    QLineEdit* edtInStore;
    QLineEdit* edtInStoreName;
    QLineEdit* edtPosition; // "2/3"
    QLabel* lblFilter;      // the filter's description after "筛选条件："
    QComboBox* cbArea;      // 区域类型
    QComboBox* cbNature;    // 仓库性质
    kv::DataSet* cds_kys;   // the candidate sending warehouses
    kv::DataSet* CDS_Main;  // the area types
    kv::DataSet* CDS_delta; // the current receiving warehouse's lines
    kv::DataSet* StorageList;
    kv::DataGrid* cxGridKys;
    kv::DataGrid* cxGridOut;
    QAction* actDeleteKys;
    QAction* actDeleteOut;
    QPushButton* btnFilter;
    QPushButton* btnAll;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    // The opener's preparation once the inputs and boxes are set: the candidates (StorageDataAnalyse
    // kind "3" under the warehouse condition), each marked with what the document plans from it, the
    // area types, the current lines, the position.
    void LoadSenders(const QString& warehouseCondition);
    // The inputs and boxes from the batch transfer window's current product line and receiving
    // warehouse, then LoadSenders with the operator's warehouses; false without either.
    Q_INVOKABLE bool Prepare(QObject* opener);
    // The first transfer-out number of a receiving warehouse: the texts of the line div 1000, mod 1000
    // and the warehouse's number, times 1000, plus 1; a number another row of the document holds gives
    // way to the document's highest plus 1.
    qlonglong FirstLineNumber() const;

    void cxGridKysDblClick();
    void DeleteLineClick();
    void btnFilterClick();
    void btnAllClick();
    void btnOKClick();

protected:
    void doClose(kv::CloseAction& action) override;

private:
    QString product() const;
    QString colour() const;
    QString size() const;
    bool ofThisLine(kv::DataSet& row, bool withStore) const;
    bool heldElsewhere(qlonglong number) const;
    qlonglong highestNumber() const;
    void showPosition();
    void fillAreas();
    // The candidates by the filter bar's conditions, never the receiving warehouse itself.
    void filterSenders(const QStringList& conditions);

    QStringList m_conditions; // the filter bar's, as last applied
};

// "调货" of a batch transfer window (its sets CDS_main, cds_Instore_1, Cds_InStore, CDS_delta,
// cds_CurrOutSt, Cds_Inst) for its current product line and receiving warehouse: makes the window (one
// at a time: nothing happens while one is open), prepares it under the wait window and shows it
// modally. A failed preparation raises its error and discards the window, the opener's sets untouched.
void ShowOutStoreTransfer(QObject* opener);
// The operator's warehouses: empty when the UserList row's URLB is "1", else the UserListMX rows of
// the operator.
QString OperatorWarehouseCondition();
