#pragma once

#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;

// "调出数量修改处理": the quantity alone of a proposed transfer-out row, a number up to 最大数量. The
// caller fills both boxes, shows it modally and reads Edit1 after OK.
class TWholeMusterFreightEdit : public kv::Form {
    Q_OBJECT
public:
    TWholeMusterFreightEdit();
    ~TWholeMusterFreightEdit() override;

    QLineEdit* Edit1;       // 数量
    QLineEdit* Edit9;       // 最大数量
    QPushButton* RzBitBtn1; // 确定
    QPushButton* RzBitBtn2; // 取消

    // False: refused with its message, the focus back in the box.
    bool Edit1Exit();
    void RzBitBtn1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void doClose(kv::CloseAction& action) override;

private:
    bool m_checking = false;
    bool m_swallowClick = false; // a refusal on leaving a box for the button ends that click
    bool m_checked = true;
};
