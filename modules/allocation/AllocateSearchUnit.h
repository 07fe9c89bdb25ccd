#pragma once

#include <QString>

#include "kv/docsearch/DocSearchUnit.h"

class QGroupBox;
class QLineEdit;

namespace kv {
class ButtonEdit;
class DataSet;
} // namespace kv

// "单据查找" of the allocation documents: headers by number, dates, states, parties, product, manual
// and linked number, handed back to the list of the window that opened it.
class TAllocateSearch : public TDocSearchForm {
    Q_OBJECT
public:
    TAllocateSearch();
    ~TAllocateSearch() override;

    QString DocumentTable;   // "TransferManagement"
    QString DocumentCaption; // "商店调拨单"
    QString InShopCondition;
    QString OutShopCondition;
    QString ProductCondition;

    QLineEdit* cxTextEdit1 = nullptr;        // number
    kv::ButtonEdit* cxButtonEdit1 = nullptr; // receiving party
    kv::ButtonEdit* cxButtonEdit4 = nullptr; // date from
    kv::ButtonEdit* cxButtonEdit5 = nullptr; // date to
    kv::ButtonEdit* cxButtonEdit6 = nullptr; // product
    kv::ButtonEdit* cxButtonEdit2 = nullptr; // sending party
    kv::ButtonEdit* cxButtonEdit3 = nullptr; // manual number
    kv::ButtonEdit* cxButtonEdit7 = nullptr; // linked number
    QGroupBox* cxRadioGroup1 = nullptr;      // 审核
    QGroupBox* cxRadioGroup2 = nullptr;      // 执行
    QGroupBox* cxRadioGroup3 = nullptr;      // 验收
    kv::DataSet* CDS_main = nullptr;
    kv::DataSet* Route = nullptr;
    kv::DataSet* StorageList = nullptr;

    // The conditions the inputs give, in their order.
    QString searchConditions() const;
    // The shop allocation's columns: the parties re-captioned, the third party hidden.
    void showForAllocate();
    // The application's: no sending party, manual number, acceptance or linked number.
    void showForApplication();
    void RzBitBtn1Click() override;
    void N1Click() override;
    void N2Click() override;
    void cxButtonEdit1PropertiesButtonClick();
    void cxButtonEdit2PropertiesButtonClick();
    void cxButtonEdit6PropertiesButtonClick();

protected:
    void doShow() override;
    // A party or product edit emptied by Backspace drops its condition.
    void pickerEditCleared(QLineEdit* edit) override;

private:
    bool handBack();
};

// The module's one search window, opened for a document window's context: a window serving the
// other kind closes first.
TAllocateSearch& OpenAllocateSearch(const TDocSearchContext& context);
// Closes the window when it serves that kind ("allocate" or "allocateApp").
void CloseAllocateSearchFor(const QString& owner);
