#pragma once

#include "kv/rtl/Form.h"

class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// "结算方式属性设置": whether the card transaction kinds and the tills' payment modes are settled with
// the own shops and with the agents; empty flags are shown and stored as 0.
class TfrmJieSuanWaySet : public kv::Form {
    Q_OBJECT
public:
    TfrmJieSuanWaySet();
    ~TfrmJieSuanWaySet() override;

    kv::DataSet* ADO_TranCD;    // vip_TranCD
    kv::DataSet* ADO_CloseMode; // AccountCloseMode
    kv::DataGrid* DBGridEh1;
    kv::DataGrid* DBGridEh2;
    QPushButton* RzBitBtn1; // 保存
    QPushButton* RzBitBtn2; // 退出

    void RzBitBtn1Click();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
};
