#pragma once

#include "kv/rtl/Form.h"

class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// Own shops of a self-run big area: the agents with IsSelfShopBigArea "1" and the own shops whose
// parent dealer is the current one.
class TShopAreaSet : public kv::Form {
    Q_OBJECT
public:
    TShopAreaSet();

    kv::DataSet* BigArea;
    kv::DataSet* ShopList;
    kv::DataGrid* DBGridEh1;
    kv::DataGrid* DBGridEh2;
    QPushButton* RzBitBtn1;
    QPushButton* RzBitBtn2;

    void BigAreaAfterScroll();
    void RzBitBtn1Click(); // 新增直营店
    void RzBitBtn2Click(); // 删除直营店

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
};
