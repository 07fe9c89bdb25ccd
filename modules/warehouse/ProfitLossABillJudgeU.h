#pragma once

#include "kv/rtl/Form.h"

class QPushButton;

namespace kv {
class Memo;
}

namespace warehouse {

// "单据流程完整性": the open bills of a warehouse listed before an all-products sheet is made;
// "继续盈亏" answers OK, "取消盈亏" Cancel. Not registered.
class TProfitLossABillJudge : public kv::Form {
    Q_OBJECT
public:
    explicit TProfitLossABillJudge(QWidget* parent = nullptr);
    ~TProfitLossABillJudge() override;

    kv::Memo* Memo1 = nullptr;
    QPushButton* RzBitBtn1 = nullptr;
    QPushButton* RzBitBtn2 = nullptr;
};

} // namespace warehouse
