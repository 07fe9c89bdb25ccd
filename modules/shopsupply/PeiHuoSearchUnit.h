#pragma once

#include <QString>

#include "kv/docsearch/DocSearchUnit.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace kv {
class ButtonEdit;
class DataSet;
} // namespace kv

// The shop document search: documents of one kind by numbers, dates, shops, products and state,
// handed back to the form that opened it.
class TPeiHuoSearch : public TDocSearchForm {
    Q_OBJECT
public:
    TPeiHuoSearch();
    ~TPeiHuoSearch() override;

    QString BillTableName;
    QString BillKindCaption;

    QLineEdit* cxTextEdit1 = nullptr;        // number
    QLineEdit* cxTextEdit2 = nullptr;        // linked number
    QLineEdit* cxTextEdit3 = nullptr;        // request number (manual number of a transfer)
    QLineEdit* cxTextEdit4 = nullptr;        // notice number
    kv::ButtonEdit* cxButtonEdit1 = nullptr; // shops
    kv::ButtonEdit* cxButtonEdit2 = nullptr; // second party
    kv::ButtonEdit* cxButtonEdit3 = nullptr; // products
    kv::ButtonEdit* cxButtonEdit4 = nullptr; // date from
    kv::ButtonEdit* cxButtonEdit5 = nullptr; // date to
    QGroupBox* cxRadioGroup1 = nullptr;      // 审核
    QGroupBox* cxRadioGroup2 = nullptr;      // 执行
    QGroupBox* cxRadioGroup4 = nullptr;      // 发出
    QGroupBox* cxRadioGroup3 = nullptr;      // 验收
    kv::DataSet* CDS_main = nullptr;
    kv::DataSet* Route = nullptr;
    kv::DataSet* StorageList = nullptr;

    QString ShopCondition;
    QString SecondPartyCondition;
    QString ProductCondition;

    void SetupForBillKind();
    QString searchConditions() const; // the conditions the inputs give, in their order
    void RzBitBtn1Click() override;
    void N1Click() override;
    void N2Click() override;
    void cxButtonEdit1PropertiesButtonClick();
    void cxButtonEdit2PropertiesButtonClick();
    void cxButtonEdit3PropertiesButtonClick();

protected:
    void doShow() override;

private:
    QLabel* m_shopLabel = nullptr;
    QLabel* m_secondLabel = nullptr;
    QLabel* m_thirdLabel = nullptr;
    QLabel* m_noticeLabel = nullptr;
    bool handBack();
};

// The module's one search, opened for a shop document form's context: a search serving another form
// closes first.
TPeiHuoSearch& OpenPeiHuoSearch(const TDocSearchContext& context);
// Closes the search when it serves the form of that name.
void ClosePeiHuoSearchFor(const QString& formName);
