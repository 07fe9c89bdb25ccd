#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QToolButton;

namespace kv {
class DataGrid;
class DataSet;
class MergedCellGrid;
} // namespace kv

// "调拨申请执行": the application's lines on the left; "查找库存" lists where the applied variants
// are usable, one row per supplying shop, equal product, colour, size, quantity and area cells merged;
// a double-click chooses a shop's row with its quantity (or un-chooses it); "执行" sends the choice
// to ST_AllocateAppExecute and closes with OK when the server accepts, else says why it was refused.
class TAllocateAppExecute : public kv::Form {
    Q_OBJECT
public:
    TAllocateAppExecute();
    ~TAllocateAppExecute() override;

    kv::DataSet* dx_main = nullptr; // the application's lines
    kv::DataSet* CDS_ProductStock = nullptr;
    kv::DataGrid* DBGridEh1 = nullptr;
    kv::MergedCellGrid* ASG = nullptr;
    QToolButton* RzBitBtn2 = nullptr; // 查找库存
    QToolButton* RzBitBtn1 = nullptr; // 执行
    QToolButton* RzBitBtn3 = nullptr; // 关闭
    QString DocumentNo;
    QString CoordinatorCode;
    QString ApplicantCode;

    // dx_main from the application's lines by column name (a column they lack stays empty), by SPXH.
    void TakeLines(kv::DataSet& lines);
    void RzBitBtn2Click();
    void ASGDblClickCell(int col, int row);
    void RzBitBtn1Click();
    void RzBitBtn3Click();
    // The chosen rows as the procedure reads them, joined by "/".
    QString executionList() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_busy = false;
    void resetGrid();
    // Why the server refused the execution, as far as the dialog can tell: a variant taken above its
    // applied quantity, or the applicant without a transfer price column or discount; empty otherwise.
    QString refusalReason();
    void mergeColumns();
};
