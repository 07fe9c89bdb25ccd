#pragma once

#include "FAListBaseUnit.h"

namespace kv {
class ButtonEdit;
class DataSet;
class DBButtonEdit;
class DBLookupCombo;
} // namespace kv

// The promotion distribution bill "促销方案投放单": checked schemes in priority order put into force
// for a period at a set of outlets; checked, then sent.
class TFA_StockOutListFrm : public TListBaseFrm {
    Q_OBJECT
public:
    TFA_StockOutListFrm();

    kv::DataSet* FA_Rules;
    kv::DataSet* CustomerList;
    kv::DataSet* CDS_Customer; // the bill's outlets
    kv::DataSet* ADO_Print;    // the print rows
    kv::DBButtonEdit* edtBeginDate;
    kv::DBButtonEdit* edtEndDate;
    kv::DBLookupCombo* cbRulesCode;
    kv::ButtonEdit* edtOutlets;
    kv::DataGrid* grdOutlets;
    QToolButton* btnDeleteLine; // 删明细
    QToolButton* btnAddLines;   // 新增明细
    QToolButton* btnPriorities; // 优先级处理

    void DateButtonClick(const char* field);
    void OutletsButtonClick();
    void AddLinesClick();
    void DeleteLineClick();
    void PrioritiesClick();
    void stopClick();
    void PrintClick(bool preview);

protected:
    QString listSql() const override;
    void loadLines(const kv::LineLoad::Ticket& ticket) override;
    void cancelBillSets() override;
    void saveBill() override;
    bool deleteBill(const QString& number) override;
    QStringList exportColumns() const override;
    QStringList exportFeet() const override;
};
