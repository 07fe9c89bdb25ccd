#pragma once

#include <QString>

#include "FairGridDialog.h"

// "订货指标范围设置": for every participant of a fair the accepted range of completion of its total
// amount index, beside that total.
class TOrdCustIndexScopey : public TFairGridDialog {
    Q_OBJECT
public:
    TOrdCustIndexScopey();
    ~TOrdCustIndexScopey() override;

    QString FairCode;
    QLineEdit* edtFair = nullptr; // 订货会：
    kv::DataSet* CustomerList = nullptr;
    kv::DataSet* Totals = nullptr; // customerID, JE
    kv::DataSet* CDS_Main = nullptr;

protected:
    kv::DataSet* savedSet() const override { return CDS_Main; }
    void doShow() override;
};
