#pragma once

#include "FairGridDialog.h"

// "商品大类尺码参与数预设": the size number and structure share of each class of a fair. The caller
// fills the class names, the fair's name and the list (the fair's OrderClassGLDL rows).
class TOrderSPDLSizeNumbSet : public TFairGridDialog {
    Q_OBJECT
public:
    TOrderSPDLSizeNumbSet();
    ~TOrderSPDLSizeNumbSet() override;

    QLineEdit* edtFair = nullptr;      // 订货类型名称
    kv::DataSet* ClassNames = nullptr; // GGDM, GGMC
    kv::DataSet* CDS_Main = nullptr;

protected:
    kv::DataSet* savedSet() const override { return CDS_Main; }
};
