#pragma once

#include "kv/rtl/Form.h"

class QAction;
class QToolButton;

namespace kv {
class DataGrid;
class DataSet;
class DBNumberEdit;
class ToolBar;
} // namespace kv

// Where the product, colour and size codes stand inside a scanned barcode: the rows of BarCode,
// edited one at a time and sent whole on save.
class TBarCodeOrdSet : public kv::Form {
    Q_OBJECT
public:
    TBarCodeOrdSet();
    ~TBarCodeOrdSet() override;

    kv::DataSet* cds_main;
    kv::DataGrid* DBGridEh1;
    kv::DBNumberEdit* Edit1; // product code start, then its length and the two axes
    kv::DBNumberEdit* Edit2;
    kv::DBNumberEdit* Edit3;
    kv::DBNumberEdit* Edit4;
    kv::DBNumberEdit* Edit5;
    kv::DBNumberEdit* Edit6;
    kv::DBNumberEdit* SpinPRI;
    kv::ToolBar* ToolBar1;
    QToolButton* btnNew;
    QToolButton* btnEdit;
    QToolButton* btnSave;
    QToolButton* btnClose;
    QAction* N1; // "删除当前规则"

    void FormShow();
    void btnNewClick();
    void btnEditClick();
    void btnSaveClick();
    void btnCloseClick();
    void N1Click();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    void loadRows();
    void setButtons();
    void saveRows();
};
