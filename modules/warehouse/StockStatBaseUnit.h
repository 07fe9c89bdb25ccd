#pragma once

#include <QString>
#include <QVector>

#include "kv/framework/StatWindowUnit.h"

namespace kv {
class ButtonEdit;
} // namespace kv

namespace warehouse {

// What tells the stock statistics windows apart on their condition panel.
struct StockStatParams {
    const char* formName;
    const char* caption;
    const char* exportRight; // shows "导出EXCEL"
    const char* priceRight;  // offers every price column but the cost price
    const char* dateMessage; // a blank date
    bool productTyped;       // the product box takes typing
};

// The stock statistics windows: the statistics window (kv/framework/StatWindowUnit.h) with the
// date, warehouses, products, brand and price list and the window's boxes; on show the server date
// and the price list by the price right. Not registered: the shell opens the windows built on it.
class TStockStatBase : public TStatWindow {
    Q_OBJECT
public:
    TStockStatBase(const StockStatParams& params, const QVector<StatCheckBox>& checks);
    ~TStockStatBase() override;

    kv::ButtonEdit* cxButtonEdit1 = nullptr; // 品牌: free text, adds no condition

    // The condition text of a run: lead, then the warehouse and product conditions of the boxes
    // that are not blank.
    QString conditionText(const QString& lead) const;
    QString dateText() const; // "yyyy-mm-dd"
    QString priceName() const;
    QString warehouseText() const;
    QString productText() const;
    QString brandText() const;

protected:
    void doShow() override;
};

// The boxes' names every window shares.
inline constexpr char kDateBox[] = "cxDateEdit2";
inline constexpr char kStorageBox[] = "cxButtonEdit4";
inline constexpr char kProductBox[] = "cxButtonEdit2";
inline constexpr char kPriceBox[] = "cxCombobox3";

} // namespace warehouse
