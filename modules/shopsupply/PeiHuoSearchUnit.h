#pragma once

#include <QPointer>
#include <QString>

#include "kv/rtl/Form.h"

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace kv {
class ButtonEdit;
class DataGrid;
class DataSet;
} // namespace kv

class TPeiHuoSearch;

// Shared by the search and the shop document forms.
extern QPointer<TPeiHuoSearch> PeiHuoSearchInstance;
extern QString SearchBaseSql;                     // the caller's opening SELECT, ending with its rights condition
extern QPointer<kv::DataSet> SearchTargetDataSet; // receives the chosen documents
extern QString SearchOwnerName;                   // the form that opened the search

// The shop document search: documents of one kind by numbers, dates, shops, products and state,
// handed back to the form that opened it.
class TPeiHuoSearch : public kv::Form {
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
    kv::DataGrid* DBGridEh1 = nullptr;
    kv::DataSet* CDS_main = nullptr;
    kv::DataSet* Route = nullptr;
    kv::DataSet* StorageList = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;

    QString ShopCondition;
    QString SecondPartyCondition;
    QString ProductCondition;

    void SetupForBillKind();
    QString searchConditions() const; // the conditions the inputs give, in their order
    void RzBitBtn1Click();
    void N1Click();
    void N2Click();
    void cxButtonEdit1PropertiesButtonClick();
    void cxButtonEdit2PropertiesButtonClick();
    void cxButtonEdit3PropertiesButtonClick();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_shopLabel = nullptr;
    QLabel* m_secondLabel = nullptr;
    QLabel* m_thirdLabel = nullptr;
    QLabel* m_noticeLabel = nullptr;
    bool handBack();
};
