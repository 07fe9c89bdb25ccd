#pragma once

#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;

// "调出商品明细输入": the quantity (a whole number up to 最大调货数) and discount (0 to 1) of one
// transfer-out row, the unit price and amounts derived from the standard price. The caller fills the
// boxes, shows it modally and reads Edit1 to Edit6 after OK.
class TFrmWholeMusterFreightEdit : public kv::Form {
    Q_OBJECT
public:
    TFrmWholeMusterFreightEdit();
    ~TFrmWholeMusterFreightEdit() override;

    QLineEdit* Edit1;       // 调货数量
    QLineEdit* Edit2;       // 折扣
    QLineEdit* Edit3;       // 标准价
    QLineEdit* Edit4;       // 标准金额
    QLineEdit* Edit5;       // 单价
    QLineEdit* Edit6;       // 金额
    QLineEdit* Edit9;       // 最大调货数
    QPushButton* RzBitBtn1; // 确定
    QPushButton* RzBitBtn2; // 取消

    // False: refused with its message, the focus back in the box.
    bool Edit1Exit();
    bool Edit2Exit();
    void RzBitBtn1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void doClose(kv::CloseAction& action) override;

private:
    bool m_checking = false;
    bool m_swallowClick = false; // a refusal on leaving a box for the button ends that click
    bool m_quantityChecked = true;
    bool m_discountChecked = true;
};
