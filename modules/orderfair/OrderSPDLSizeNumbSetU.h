#pragma once

#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// "商品大类尺码参与数预设": the size number and structure share of each class of a fair. The caller
// fills the class names, the fair's name and the list (the fair's OrderClassGLDL rows).
class TOrderSPDLSizeNumbSet : public kv::Form {
    Q_OBJECT
public:
    TOrderSPDLSizeNumbSet();
    ~TOrderSPDLSizeNumbSet() override;

    QLineEdit* edtFair = nullptr;      // 订货类型名称
    kv::DataSet* ClassNames = nullptr; // GGDM, GGMC
    kv::DataSet* CDS_Main = nullptr;
    kv::DataGrid* DBGridEh1 = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnClose = nullptr;

    void btnSaveClick();

protected:
    void doShow() override;
};
