#pragma once

#include "kv/framework/document/DocumentKind.h"
#include "kv/rtl/Form.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kv {
class DataGrid;
class DataSet;
class DBButtonEdit;
class DBEdit;
class DockPanel;
class ToolBar;
} // namespace kv

// The promotion packages "促销套餐设置": bundles of goods described by product property values, each
// row at a package price and quantity, offered in chosen shops until an end date; a checked package
// is final.
class TSetRegular : public kv::Form {
    Q_OBJECT
public:
    TSetRegular();

    kv::DataSet* CDS_Main;  // the packages
    kv::DataSet* CDS_Delta; // the current package's detail rows
    kv::DataSet* CDS_Shop;  // its shops
    kv::DataSet* CustomerList;
    QString PreviousDJBH;
    kv::ToolBar* ToolBar1;
    QToolButton* btnSave;
    QToolButton* btnNew;
    QToolButton* btnEdit;
    QToolButton* BtnCancel;
    QToolButton* btnDelete;
    QToolButton* btnConfirm;
    QToolButton* btnLocate;
    QToolButton* BtnPrint;
    QToolButton* BtnExcel;
    QToolButton* btnrefresh;
    QToolButton* btnClose;
    kv::DataGrid* DBGridEh1; // 记录列表
    kv::DataGrid* DBGridEh2; // 促销套餐明细
    kv::DataGrid* DBGridEh3; // 商店限制
    kv::DBEdit* edtDJBH;
    kv::DBEdit* edtDJMC;
    kv::DBButtonEdit* RZ3;   // end date
    QPushButton* RzBitBtn15; // 商店选择
    QPushButton* RzBitBtn16; // 删除明细
    QPushButton* RzBitBtn14; // 全部删除
    QPushButton* RzBitBtn5;  // 新增套餐明细
    QPushButton* RzBitBtn6;  // 删除套餐明细
    kv::DockPanel* dxDockPanel2;
    QComboBox* cbFind;
    QLineEdit* edtFind;
    QPushButton* RzBitBtn1; // 查找

    void FormShow();
    void CDS_MainAfterScroll();
    void btnNewClick();
    void btnEditClick();
    void btnSaveClick();
    void BtnCancelClick();
    void btnDeleteClick();
    void btnConfirmClick();
    void RzBitBtn1Click();
    void BtnExcelClick();
    void RzBitBtn15Click();
    void RzBitBtn16Click();
    void RzBitBtn14Click();
    void RzBitBtn5Click();
    void RzBitBtn6Click();
    void SetRules();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    QString number() const;
    void loadRows();
    void sumAmount();
    template <typename Body>
    void busyRun(QToolButton* button, Body body);
    kv::DocumentKind m_kind;
    bool m_busy = false;
};
