#pragma once

#include <QString>

#include "kv/framework/StatWindowUnit.h"

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// "商场销售汇总统计": the till sales of the chosen shops in a period, one row per shop with the
// pieces, the amount and the cost (by its right), the totals in the footer; the export writes the
// grid with its title lines.
class TSumMarketplaceSales : public TStatWindow {
    Q_OBJECT
public:
    TSumMarketplaceSales();
    ~TSumMarketplaceSales() override;

    kv::DataSet* CDS_Main = nullptr;
    kv::DataGrid* DBGridEh1 = nullptr;

    void RzBitBtn1Click() override;
    void EXCEL1Click();
    // The condition the run sends, its leading " and" dropped.
    QString conditionText() const;
    QString runStatement() const;

protected:
    void doShow() override;

private:
    bool m_busy = false;
};
