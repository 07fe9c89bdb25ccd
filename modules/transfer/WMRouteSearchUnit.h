#pragma once

#include <QString>

#include "kv/docsearch/DocSearchUnit.h"

class QGroupBox;
class QLineEdit;

namespace kv {
class ButtonEdit;
class DataSet;
} // namespace kv

// "单据检索" of the batch distribution orders: orders by number, dates, check and execution state and
// sending warehouse, stopped ones too; the chosen ones are handed back to the list of the window that
// opened it.
class TWM_RouteSearch : public TDocSearchForm {
    Q_OBJECT
public:
    TWM_RouteSearch();
    ~TWM_RouteSearch() override;

    QString StoreCondition;

    QLineEdit* cxTextEdit1 = nullptr;        // number
    kv::ButtonEdit* cxButtonEdit4 = nullptr; // date from
    kv::ButtonEdit* cxButtonEdit5 = nullptr; // date to
    kv::ButtonEdit* cxButtonEdit1 = nullptr; // sending warehouse
    QGroupBox* cxRadioGroup1 = nullptr;      // 审核
    QGroupBox* cxRadioGroup2 = nullptr;      // 执行
    kv::DataSet* CDS_main = nullptr;

    // The conditions the inputs give, in their order; throws naming a date box that holds no date.
    QString searchConditions() const;
    void RzBitBtn1Click() override;
    void N1Click() override;
    void N2Click() override;
    void cxButtonEdit1PropertiesButtonClick();

protected:
    void doShow() override;
    void pickerEditCleared(QLineEdit* edit) override;

private:
    bool handBack();
};

// The module's one order search window, opened for a form's context.
TWM_RouteSearch& OpenWMRouteSearch(const TDocSearchContext& context);
void CloseWMRouteSearchFor(const QString& owner);
