#pragma once

#include "FairGridDialog.h"

// "订货商品简码设置": the short code, style direction and wave of the products of one class of a fair.
// The caller fills the style directions, the waves, the three read-only fields and the list.
class TOrderSpSingleCodeSet : public TFairGridDialog {
    Q_OBJECT
public:
    TOrderSpSingleCodeSet();
    ~TOrderSpSingleCodeSet() override;

    QLineEdit* edtClassCode = nullptr; // 订货大类代码
    QLineEdit* edtClassName = nullptr; // 订货大类名称
    QLineEdit* edtFair = nullptr;      // 订货类型名称
    kv::DataSet* KuanXiang = nullptr;  // KXDM, KXMC
    kv::DataSet* PoDuan = nullptr;     // PDDM, PDMC
    kv::DataSet* SpList = nullptr;
    kv::DataSet* CDS_Main = nullptr; // the class's OrderClassGLSP rows

protected:
    kv::DataSet* savedSet() const override { return CDS_Main; }
};
