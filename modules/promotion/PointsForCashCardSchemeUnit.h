#pragma once

#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Form.h"

class QPushButton;
class QToolButton;

namespace kv {
class DataGrid;
class DataSet;
class DBButtonEdit;
class DBEdit;
class ToolBar;
} // namespace kv

// The points-for-cash card schemes "积分兑换现金卡方案": so many points buy a cash card of an amount
// within a period in a set of shops; checked on the server against the other schemes of the shops,
// executed and stopped.
class TPointsForCashCardScheme : public kv::Form {
    Q_OBJECT
public:
    TPointsForCashCardScheme();

    kv::DataSet* CDS_Main;
    kv::DataSet* CDS_Delta;
    kv::DataSet* StorageList; // the shops' names
    kv::ToolBar* ToolBar1;
    QToolButton* btnSave;
    QToolButton* btnNew;
    QToolButton* btnEdit;
    QToolButton* BtnCancel;
    QToolButton* btnCheck;
    QToolButton* btnExecuted;
    QToolButton* btnDelete;
    QToolButton* btnStop;
    QToolButton* btnLocate;
    QToolButton* BtnPrint;
    QToolButton* btnrefresh;
    QToolButton* btnClose;
    kv::DataGrid* DBGridEh1; // 兑换方案列表
    kv::DataGrid* DBGridEh2; // 商店列表
    kv::DBEdit* edtSchemeName;
    kv::DBEdit* edtPointsUnit;
    kv::DBEdit* edtCashCardJE;
    QPushButton* RzAllSel;   // 单删
    QPushButton* RzNOALLSel; // 全删
    QPushButton* RzBitBtn1;  // 新增商店

    void FormShow();
    void CDS_MainAfterScroll();
    void btnNewClick();
    void btnEditClick();
    void DateButtonClick(const char* field);
    void RzBitBtn1Click();
    void RzAllSelClick();
    void RzNOALLSelClick();
    void btnSaveClick();
    void BtnCancelClick();
    void btnCheckClick();
    void btnExecutedClick();
    void btnStopClick();
    void btnDeleteClick();
    void SetStates();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    QString schemeId() const;
    QString user() const;
    void loadShops();
    // Marks the scheme as the server has it now: flag "1", person and today.
    void markLocally(const char* flag, const char* person, const char* time);
    bool beginDateMissing();
    template <typename Body>
    void busyRun(QToolButton* button, Body body);
    kv::ToolbarTable m_toolbar;
    bool m_busy = false;
};
