#pragma once

#include <QString>

#include "BandGridUnit.h"

class QCheckBox;
class QLabel;

namespace kv {
class ButtonEdit;
} // namespace kv

// "商场平均销售单价对比": per mall of the operator's scope, grouped by area and ABC class, two
// periods side by side: pieces, amount, average price, standard amount, average standard price and
// their ratio, of all goods and of a product choice each, and the rise of the ratio between them.
class TfrmCustAvePriceComp : public TBandGridForm {
    Q_OBJECT
public:
    TfrmCustAvePriceComp();
    ~TfrmCustAvePriceComp() override;

    kv::ButtonEdit* cxButtonEdit1 = nullptr; // the areas
    kv::ButtonEdit* cxButtonEdit2 = nullptr; // 商店
    kv::ButtonEdit* cxButtonEdit4 = nullptr; // 商品属性1
    kv::ButtonEdit* cxButtonEdit5 = nullptr; // 商品属性2
    QCheckBox* CheckBox1 = nullptr;          // 主、非区域统计
    QLabel* RzLabel1 = nullptr;
    kv::DataSet* ADOQ = nullptr;
    QString MallFilter;
    QString Property1Filter;
    QString Property2Filter;
    QString AreaList;

    void cxButtonEdit1PropertiesButtonClick();
    void cxButtonEdit2PropertiesButtonClick();
    // The statement of a run with the dates as they stand.
    QString runStatement();

protected:
    bool checkInputs() override;
    bool fetch() override;
    void afterColumns() override;

private:
    QString period(const char* from, const char* to) const;
    QString periodCaption(const char* from, const char* to) const;
};
