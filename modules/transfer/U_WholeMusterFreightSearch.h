#pragma once

#include <QString>

#include "kv/docsearch/DocSearchUnit.h"

class QGroupBox;
class QLineEdit;

namespace kv {
class ButtonEdit;
class DataSet;
} // namespace kv

// "单据检索" of the batch transfers: documents by number, dates, check and execution state, stopped ones
// too; the chosen ones are handed back to the list of the window that opened it, and a double click
// brings the batch transfer window to the front with its lines reloaded.
class TWM_WholeMusterFreightSearch : public TDocSearchForm {
    Q_OBJECT
public:
    TWM_WholeMusterFreightSearch();
    ~TWM_WholeMusterFreightSearch() override;

    QLineEdit* cxTextEdit1 = nullptr;        // number
    kv::ButtonEdit* cxButtonEdit4 = nullptr; // date from
    kv::ButtonEdit* cxButtonEdit5 = nullptr; // date to
    QGroupBox* cxRadioGroup1 = nullptr;      // 审核
    QGroupBox* cxRadioGroup2 = nullptr;      // 执行
    kv::DataSet* CDS_main = nullptr;
    kv::DataSet* TransferType = nullptr;
    kv::DataSet* DeliveryType = nullptr;

    // The conditions the inputs give, in their order; throws naming a date box that holds no date.
    QString searchConditions() const;
    void RzBitBtn1Click() override;
    void N1Click() override;
    void N2Click() override;

protected:
    void doShow() override;

private:
    bool handBack();
};
