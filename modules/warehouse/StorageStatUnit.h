#pragma once

#include "StockStatBaseUnit.h"

class QAction;

class TStatLevels;

namespace warehouse {

// "库存统计": the stock of the chosen warehouses on one date per product, by colour, by size or by
// both, in one of four grid levels with a layout each, valued at the chosen price column.
class TStorageStat : public TStockStatBase {
    Q_OBJECT
public:
    TStorageStat();
    ~TStorageStat() override;

    TStatLevels* cxGrid1 = nullptr;
    QAction* N1 = nullptr; // 显示格式
    QAction* N2 = nullptr; // 保存格式
    QAction* N3 = nullptr; // 排序
    QAction* N5 = nullptr; // 显示商品图片, on every view

    void RzBitBtn1Click() override;
    // The level the two boxes choose (1 colour and size, 2 colour, 3 size, 4 neither) and the
    // statement of a run.
    int chosenLevel() const;
    QString runStatement() const;

protected:
    void doShow() override;
};

} // namespace warehouse
