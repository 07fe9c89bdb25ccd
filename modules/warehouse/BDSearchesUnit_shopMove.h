#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QAction;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QToolButton;

namespace kv {
class ButtonEdit;
class DataGrid;
class DataSet;
} // namespace kv

namespace warehouse {

// "单据查找" of the shop moves: number, dates, both parties and the three states; the chosen moves
// reload the shop move form's list.
class TBDSearches_shopMove : public kv::Form {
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
    QToolButton* RzBitBtn1 = nullptr;        // 检索
    QToolButton* RzBitBtn2 = nullptr;        // 退出
    QAction* N1 = nullptr;                   // 具体数据
    QAction* N2 = nullptr;                   // 全部记录
    kv::DataGrid* DBGridEh1 = nullptr;
    kv::DataSet* CDS_Search = nullptr;
    kv::DataSet* CustomerList = nullptr;
    kv::DataSet* Header = nullptr; // the shop move form's sets
    kv::DataSet* Lines = nullptr;

    QString DM1Condition;
    QString DM2Condition;

    QString searchStatement() const;
    void RzBitBtn1Click();
    void N1Click();
    void N2Click();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
};

// The module's one search of the shop moves, made when missing, given the form's sets and shown.
void OpenShopMoveSearch(kv::DataSet* header, kv::DataSet* lines);
void CloseShopMoveSearch();

} // namespace warehouse
