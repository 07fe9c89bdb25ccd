#pragma once

#include <array>

#include <QString>

#include "kv/rtl/Form.h"

class QGroupBox;
class QPushButton;

namespace kv {
class CheckListBox;
class DataSet;
} // namespace kv

// "自定义渠道配货价格": composes one special-price rule of a dealer from ticked values of the eight
// product properties and exactly one price column; the caller reads the results after OK.
class TCustomerDefineSpPriceForm : public kv::Form {
    Q_OBJECT
public:
    explicit TCustomerDefineSpPriceForm(QWidget* owner = nullptr);
    ~TCustomerDefineSpPriceForm() override;

    std::array<kv::DataSet*, 8> SpProperty{};
    kv::DataSet* PriceList = nullptr;
    kv::DataSet* Information = nullptr;
    std::array<QGroupBox*, 9> RzGroupBox{};
    std::array<kv::CheckListBox*, 9> CheckListBox{}; // 0..7 the properties, 8 the prices
    QPushButton* RzBitBtn1 = nullptr;                // 确定
    QPushButton* RzBitBtn2 = nullptr;                // 退出

    // Results: ticked codes and names, each followed by a comma; the ticked price's PriceName.
    std::array<QString, 8> PropertyCodes;
    std::array<QString, 8> PropertyNames;
    QString PriceColumn;
    // The results by property number (1 to 8), for callers in other libraries.
    Q_INVOKABLE QString propertyCodes(int property) const;
    Q_INVOKABLE QString propertyNames(int property) const;
    Q_INVOKABLE QString priceColumn() const { return PriceColumn; }

    void RzBitBtn1Click();
    void RzBitBtn2Click();

private:
    void propertyClickCheck(int property);
    void priceClickCheck(int index);
    void loadLists();
};
