#pragma once

#include <QString>
#include <QVariant>

#include "MusterFreightFormUnit.h"

class QAction;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QRadioButton;

// "批量调货单": goods moved between many warehouses in one document: per product line its receiving
// warehouses, per receiving warehouse its sending warehouses with the quantities. Saved as change logs,
// checked, then executed by the server into warehouse moves once every sender's usable stock covers
// what it sends.
class TFrmWholeMusterFreight : public TMusterFreightForm {
    Q_OBJECT
public:
    TFrmWholeMusterFreight();
    ~TFrmWholeMusterFreight() override;

    kv::DataSet* cds_InstoreCopy; // the copy buffer of receiving warehouses
    QLineEdit* edtTotalJE;
    QLineEdit* edtTotalBZJE;
    // The line entry, enabled while the header is edited.
    QWidget* EntryPanel;
    QRadioButton* RadioButton5; // 商品
    QRadioButton* RadioButton6; // 条码
    kv::ButtonEdit* cxButtonEdit1;
    QLineEdit* edttm;
    QPushButton* SpeedButton1; // 新增仓库
    QPushButton* SpeedButton2; // 删除仓库
    QPushButton* SpeedButton4; // 复制全仓
    QPushButton* SpeedButton3; // 粘贴
    QPushButton* SpeedButton5; // 调货
    QAction* N1;               // "删行" of the product lines
    QAction* MenuItem1;        // "删行" of the transfer-out rows

    void ControlBtnState() override;
    Q_INVOKABLE void LoadData() override;
    void btnNewClick() override;
    void btnSaveClick() override;
    void BtnCancelClick() override;
    void btnrefreshClick() override;
    void btnLocateClick() override;

    void cxButtonEdit1KeyDown();
    void cxButtonEdit1PropertiesButtonClick();
    void edttmKeyPress();
    void DBGridEh4DblClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton4Click();
    void SpeedButton3Click();
    void SpeedButton5Click();
    void N1Click();
    void MenuItem1Click();

protected:
    void doShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void buildEntry(QVBoxLayout* right);
    void hookEntryGrids();
    void enableEntry(bool edit);
    // The product selection over the code; true after OK.
    bool selectProduct(const QString& code);
    // The receiving warehouses and transfer-out rows of the current product line again; empty views
    // without product lines.
    void rebuildViews();
    // A receiving warehouse added to the current product line unless listed.
    bool addInStore(const QString& code, const QVariant& zk);
    void setProductSave(const QString& value);

    void showList();
    void showStores();
    void showOut();
    void writeTotals();
    bool saveDocument();

    QString m_productCode;      // the code last entered
    bool m_loading = false;     // the product-line cascade suspended
    bool m_storeCascade = true; // the receiving-warehouse cascade on
    bool m_entering = false;    // an Enter being handled
};
