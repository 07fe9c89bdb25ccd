#pragma once

#include <QString>

#include "BandGridUnit.h"

class QCheckBox;
class QLabel;

namespace kv {
class ButtonEdit;
class DBLookupCombo;
} // namespace kv

// "商场新老商品销售及库存对比情况": per mall of the operator's scope, grouped by area and ABC class,
// the sales of two product sets against their sum and the stock of a third set against all goods,
// at a chosen standard price; optionally split by main and other areas.
class TFrmCustNewOldSaleRouteComp : public TBandGridForm {
    Q_OBJECT
public:
    TFrmCustNewOldSaleRouteComp();
    ~TFrmCustNewOldSaleRouteComp() override;

    kv::ButtonEdit* cxButtonEdit1 = nullptr; // main areas
    kv::ButtonEdit* cxButtonEdit2 = nullptr; // 商场
    kv::ButtonEdit* cxButtonEdit4 = nullptr; // 商品属性1
    kv::ButtonEdit* cxButtonEdit5 = nullptr; // 商品属性2
    kv::ButtonEdit* cxButtonEdit6 = nullptr; // 商品属性3
    kv::ButtonEdit* cxButtonEdit7 = nullptr; // 商品属性4: all goods
    QCheckBox* CheckBox1 = nullptr;          // 主、非区域统计
    QCheckBox* chk1 = nullptr;               // set 3 follows set 1
    kv::DBLookupCombo* cxComboBox2 = nullptr;
    QLabel* RzLabel1 = nullptr;
    kv::DataSet* ADOQ = nullptr;
    kv::DataSet* PriceList = nullptr;
    QString Property1Filter;
    QString Property2Filter;
    QString Property3Filter;
    QString MallFilter;
    QString AreaList;

    void cxButtonEdit1PropertiesButtonClick();
    void cxButtonEdit2PropertiesButtonClick();
    void cxButtonEdit4PropertiesButtonClick();
    void cxButtonEdit5PropertiesButtonClick();
    void cxButtonEdit6PropertiesButtonClick();
    void CheckBox1Click();
    void chk1Click();

protected:
    void doShow() override;
    bool checkInputs() override;
    bool fetch() override;
};
