#pragma once

#include <QString>

#include "FairGridDialog.h"

// "订货指标设置": one participant's order indexes per class of the fair. A class keeps an index row
// exactly while one of its four indexes is not zero; only the index rows are saved.
class TOrderIndexSet : public TFairGridDialog {
    Q_OBJECT
public:
    TOrderIndexSet();
    ~TOrderIndexSet() override;

    QString FairCode;
    QLineEdit* edtFair = nullptr;         // 订货类型代码: the fair's name
    QLineEdit* edtCustomer = nullptr;     // 经销商代码
    QLineEdit* edtCustomerName = nullptr; // 经销商名称
    kv::DataSet* CDS_Edit = nullptr;      // the fair's classes with the participant's indexes
    kv::DataSet* CDS_ZB = nullptr;        // the participant's index rows

protected:
    kv::DataSet* savedSet() const override { return CDS_ZB; }
    void doShow() override;

private:
    void applyRow();
};
