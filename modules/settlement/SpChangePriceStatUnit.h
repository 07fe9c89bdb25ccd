#pragma once

#include "kv/framework/StatWindowUnit.h"

class QAction;
class QLineEdit;
class TStatLevels;

// "经销商商品调价单统计": the lines of the dealer price adjustments by check, re-check and stop state,
// dates, dealers and products, in one grid level with its layout, exported to Excel.
class TSpChangePriceStat : public TStatWindow {
    Q_OBJECT
public:
    TSpChangePriceStat();
    ~TSpChangePriceStat() override;

    TStatLevels* cxGrid1 = nullptr;
    QLineEdit* cxTextEdit1 = nullptr; // 品牌: shows "全部", limits nothing
    QAction* N1 = nullptr;            // 显示格式
    QAction* N2 = nullptr;            // 保存格式
    QAction* N3 = nullptr;            // 清除格式
    QAction* N4 = nullptr;            // 排序, hidden
    QAction* N5 = nullptr;            // 显示商品图片

    QString conditionText() const; // without its leading " and"
    QString runStatement() const;
    void RzBitBtn1Click() override;

protected:
    void doShow() override;
};
