#pragma once

#include <QString>

#include "kv/docsearch/DocSearchUnit.h"

class QDateEdit;
class QGroupBox;
class QLineEdit;

namespace kv {
class ButtonEdit;
class DataSet;
} // namespace kv

namespace warehouse {

// "单据查找" of the shop moves: number, dates, both parties and the three states; the chosen moves
// reload the shop move form's list (the context's target).
class TBDSearches_shopMove : public TDocSearchForm {
    Q_OBJECT
public:
    TBDSearches_shopMove();
    ~TBDSearches_shopMove() override;

    QLineEdit* RzEdit1 = nullptr;
    QDateEdit* RzDateTimeEdit1 = nullptr;
    QDateEdit* RzDateTimeEdit2 = nullptr;
    kv::ButtonEdit* cxButtonEdit2 = nullptr; // 移入仓 (DM1)
    kv::ButtonEdit* cxButtonEdit1 = nullptr; // 移出仓 (DM2)
    QGroupBox* RadioGroup1 = nullptr;        // 执行
    QGroupBox* RadioGroup2 = nullptr;        // 审核
    QGroupBox* RadioGroup3 = nullptr;        // 终止
    kv::DataSet* CDS_Search = nullptr;
    kv::DataSet* CustomerList = nullptr;
    kv::DataSet* Lines = nullptr; // the shop move form's lines

    QString DM1Condition;
    QString DM2Condition;

    QString searchStatement() const;
    void RzBitBtn1Click() override;
    void N1Click() override;
    void N2Click() override;

protected:
    void doShow() override;
};

// The module's one search of the shop moves, made when missing, given the form's sets and shown.
void OpenShopMoveSearch(kv::DataSet* header, kv::DataSet* lines);
void CloseShopMoveSearch();

} // namespace warehouse
