#pragma once

#include <QString>

#include "kv/rtl/Form.h"

#include "OnePress.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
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
    QToolButton* btnLocate = nullptr; // 查找: shows the search panel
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
    // The search panel "记录查找".
    QGroupBox* SearchPanel = nullptr;
    QLineEdit* edtFindCode = nullptr;        // 组合代码
    QLineEdit* edtFindName = nullptr;        // 组合名称
    QLineEdit* edtFindProductID = nullptr;   // 商品代码
    QLineEdit* edtFindProductName = nullptr; // 商品名称
    QCheckBox* chkFindStop = nullptr;        // 停用
    QPushButton* btnFind = nullptr;          // 查找
    QPushButton* btnFindCancel = nullptr;    // 取消

    void btnNewClick();
    void btnEditClick();
    void BtnCancelClick();
    void btnSaveClick();
    void btnDeleteClick();
    void btnrefreshClick();
    void btnLocateClick();
    // The mixes, stopped or not as the box says, whose code, name and products hold the texts.
    void btnFindClick();
    void addProductsClick();
    void removeProductClick();

protected:
    void doShow() override;
    bool closeQuery() override;
    void doClose(kv::CloseAction& action) override;

private:
    void readMixes(const QString& sql = QString());
    void readLines();
    void ControlBtnState();
    QString mixCode() const;

    bool m_editing = false;
    bool m_inserting = false;
    bool m_reading = false;
    OnePress m_press;
};
