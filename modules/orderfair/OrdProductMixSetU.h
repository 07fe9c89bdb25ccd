#pragma once

#include <QString>

#include "kv/rtl/Form.h"

#include "OnePress.h"

class QGroupBox;
class QPushButton;
class QToolButton;

namespace kv {
class DataGrid;
class DataSet;
class DBCheckBox;
class DBEdit;
class ToolBar;
} // namespace kv

// "组合产品设置": the product mixes with their products. A mix is saved with its lines; every line
// wants a quantity. Stays on top and frees itself when closed.
class TOrdProductMixSet : public kv::Form {
    Q_OBJECT
public:
    TOrdProductMixSet();
    ~TOrdProductMixSet() override;

    QString FairCode; // the reference fair of new mixes
    kv::DataSet* CDS_Mix = nullptr;
    kv::DataSet* CDS_MX = nullptr;
    kv::DataSet* SpList = nullptr;
    kv::DataSet* Fairs = nullptr;
    kv::ToolBar* ToolBar1 = nullptr;
    QToolButton* btnSave = nullptr;
    QToolButton* BtnCancel = nullptr;
    QToolButton* btnNew = nullptr;
    QToolButton* btnEdit = nullptr;
    QToolButton* btnDelete = nullptr;
    QToolButton* btnrefresh = nullptr;
    QToolButton* btnClose = nullptr;
    kv::DataGrid* DBGridEh1 = nullptr; // the mixes
    kv::DataGrid* DBGridEh2 = nullptr; // the mix's products
    kv::DBEdit* edtCode = nullptr;
    kv::DBEdit* edtName = nullptr;
    kv::DBEdit* edtRemark = nullptr;
    kv::DBCheckBox* chkStop = nullptr;
    QGroupBox* GroupBox1 = nullptr; // 操作
    QPushButton* btnAddProducts = nullptr;
    QPushButton* btnRemoveProduct = nullptr;

    void btnNewClick();
    void btnEditClick();
    void BtnCancelClick();
    void btnSaveClick();
    void btnDeleteClick();
    void btnrefreshClick();
    void addProductsClick();
    void removeProductClick();

protected:
    void doShow() override;
    bool closeQuery() override;
    void doClose(kv::CloseAction& action) override;

private:
    void readMixes();
    void readLines();
    void ControlBtnState();
    QString mixCode() const;

    bool m_editing = false;
    bool m_inserting = false;
    bool m_reading = false;
    OnePress m_press;
};
