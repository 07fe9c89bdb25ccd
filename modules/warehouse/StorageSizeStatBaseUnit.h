#pragma once

#include <QStringList>

#include "StockStatBaseUnit.h"

class QAction;
class QRadioButton;

class TStatSizeGrid;

namespace warehouse {

// What tells the two size-column statistics apart.
struct SizeStatParams {
    StockStatParams panel;
    const char* statementHead; // "EXEC ST_StorageStockStatKzReport '"
    const char* sheetTitle;
    const char* listNames[4]; // detail, detail with colour, summary, summary with colour
};

// The size-column statistics: one row per warehouse and product ("明细") or per product ("汇总"),
// optionally by colour, with a quantity column per size position, the total, standard price and
// amount; layouts by field name, filter, sort and the export with the run's title lines. Not
// registered: the shell opens the two windows.
class TStorageSizeStatBase : public TStockStatBase {
    Q_OBJECT
public:
    explicit TStorageSizeStatBase(const SizeStatParams& params);
    ~TStorageSizeStatBase() override;

    TStatSizeGrid* Frame = nullptr;
    QRadioButton* RzRadioButton1 = nullptr; // 明细
    QRadioButton* RzRadioButton2 = nullptr; // 汇总
    QAction* N8 = nullptr;                  // 自适应列宽: no action
    QAction* N1 = nullptr;                  // 过滤
    QAction* N2 = nullptr;                  // 取消过滤
    QAction* N3 = nullptr;                  // 显示格式
    QAction* N4 = nullptr;                  // 保存格式
    QAction* N6 = nullptr;                  // 清除格式
    QAction* N5 = nullptr;                  // 排序
    QAction* MenuItem1 = nullptr;           // 显示商品图片

    void RzBitBtn1Click() override;
    // The data set (0 to 3) and kind the radio buttons and "颜色" choose, and the run's statement.
    int chosenSet() const;
    QString runStatement() const;
    // The export's three title lines, from the texts of the last run.
    QStringList titleLines() const;

private:
    const SizeStatParams& m_params;
    QStringList m_runTexts; // date, warehouse, price, brand, product, colour mark
};

} // namespace warehouse
