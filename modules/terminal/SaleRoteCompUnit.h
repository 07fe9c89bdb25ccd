#pragma once

#include <QString>

#include "BandGridUnit.h"

class QComboBox;

namespace kv {
class ButtonEdit;
}

// "进销存综合数据分析": per product and colour, grouped by class and season, purchases, stock,
// the main area's and the other areas' distributions and sales with last week's and this week's,
// the main warehouses' stock, direct, agent and real sales, each with its ratios.
class TFrmSaleRoteComp : public TBandGridForm {
    Q_OBJECT
public:
    TFrmSaleRoteComp();
    ~TFrmSaleRoteComp() override;

    kv::ButtonEdit* cxButtonEdit2 = nullptr; // 主区域
    kv::ButtonEdit* cxButtonEdit4 = nullptr; // 主仓库
    kv::ButtonEdit* cxButtonEdit5 = nullptr; // 商品
    QString AreaFilter;
    QString OtherAreaFilter;
    QString WarehouseFilter;
    QString ProductFilter;
    QString PriceNumber;

    void cxButtonEdit2PropertiesButtonClick();
    void cxButtonEdit4PropertiesButtonClick();
    void cxButtonEdit5PropertiesButtonClick();
    // The sheet file's folder: [Export] Folder of Config.ini, else the program folder.

protected:
    void doShow() override;
    bool checkInputs() override;
    bool fetch() override;
    void beforeExport() override;
};
