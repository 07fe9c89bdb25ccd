#pragma once

#include <functional>

#include <QString>
#include <QVector>

#include "kv/framework/StatConditionUnit.h"
#include "kv/rtl/Form.h"

class QAction;
class QBoxLayout;
class QHBoxLayout;
class QMenu;
class QToolButton;

namespace kv {
class ButtonEdit;
class DataSet;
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

// The stock statistics windows: the condition panel (date, warehouses, products, brand, price list
// and the window's boxes), "统计", "退出" and the menu "菜单操作"; on show the export right, the
// server date and the price list by the price right. A run's failure shows "远程数据连接错误！".
// Not registered: the shell opens the windows built on it.
class TStockStatBase : public kv::Form {
    Q_OBJECT
public:
    TStockStatBase(const StockStatParams& params, const QVector<StatCheckBox>& checks);
    ~TStockStatBase() override;

    TStatCondition* Condition = nullptr;
    kv::ButtonEdit* cxButtonEdit1 = nullptr; // 品牌: free text, adds no condition
    QToolButton* RzBitBtn1 = nullptr;        // 统计
    QToolButton* RzBitBtn2 = nullptr;        // 退出
    QToolButton* RzMenuButton1 = nullptr;    // 菜单操作
    QAction* EXCEL1 = nullptr;
    kv::DataSet* DX_SPImage = nullptr;

    virtual void RzBitBtn1Click() = 0;
    void RzBitBtn2Click();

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
    void doClose(kv::CloseAction& action) override; // the window is freed
    QAction* addMenuItem(const char* name, const char* caption, std::function<void()> handler);
    // Runs the statistics inside the wait window; a failure closes it and shows the run's message.
    void runWaiting(const std::function<void()>& run);
    void showPictures(kv::DataSet& set, bool colour);
    QBoxLayout* body = nullptr;     // the result goes here
    QHBoxLayout* options = nullptr; // the window's own choices beside the panel

private:
    const StockStatParams& m_params;
    QMenu* m_menu = nullptr;
};

// The boxes' names every window shares.
inline constexpr char kDateBox[] = "cxDateEdit2";
inline constexpr char kStorageBox[] = "cxButtonEdit4";
inline constexpr char kProductBox[] = "cxButtonEdit2";
inline constexpr char kPriceBox[] = "cxCombobox3";

} // namespace warehouse
