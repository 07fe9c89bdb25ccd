#pragma once

#include <functional>

#include <QDate>
#include <QString>

#include "kv/docsearch/DocSearchUnit.h"

class QGroupBox;
class QLineEdit;

namespace kv {
class ButtonEdit;
class Form;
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

// The date a search window's box holds; invalid when it is blank; throws naming the box when it holds
// no date.
QDate searchBoxDate(const QLineEdit* edit, const QString& label);

// What the module's two search windows ask of the number, the dates and the states (0 set, 1 not
// set, else any), in that order; throws naming a date box that holds no date.
QString documentConditions(const QLineEdit* number, const QLineEdit* from, const QLineEdit* to, int checkState,
                           int executeState);
// The dates put in order, the conditions read, then head + conditions + the newest first into found;
// a box that holds no date says so and nothing is searched.
void searchDocuments(kv::DataSet& found, kv::ButtonEdit* from, kv::ButtonEdit* to,
                     const std::function<QString()>& conditions, const QString& head);
// The first open window of that name comes to the front; null when none is open.
kv::Form* bringForward(const QString& formName);

// The module's one order search window, opened for a form's context.
TWM_RouteSearch& OpenWMRouteSearch(const TDocSearchContext& context);
void CloseWMRouteSearchFor(const QString& owner);
