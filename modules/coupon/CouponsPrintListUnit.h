#pragma once

#include "CouponsBaseUnit.h"

class QGroupBox;
class QLineEdit;
class QTabWidget;
class QToolButton;

// The coupon print document: sheets of one amount and validity end, printed, tied to coupon numbers
// by scanning and accepted, which writes the amount and validity into the coupon register.
class TCouponsPrintListFrm : public TCoupnsBase {
    Q_OBJECT
public:
    TCouponsPrintListFrm();

    kv::DBEdit* RZ3 = nullptr;        // 劵金额
    kv::DBButtonEdit* RB2 = nullptr;  // 有效期
    kv::DBButtonEdit* RZ12 = nullptr; // 经销商
    kv::DBEdit* RzDBEdit1 = nullptr;  // 备注
    QTabWidget* RzPageWriteList = nullptr;
    QGroupBox* RzGroupBox4 = nullptr; // 请输入张数
    QLineEdit* edtsl = nullptr;
    QToolButton* RzBitBtn4 = nullptr; // 确定
    QGroupBox* RzGroupBox6 = nullptr; // 条码
    QLineEdit* edttm = nullptr;
    QToolButton* RzBitBtn1 = nullptr;        // 删除所有明细
    QLineEdit* RzNumericEdit1 = nullptr;     // 劵金额 of the search
    kv::ButtonEdit* cxButtonEdit1 = nullptr; // 有效期始
    kv::ButtonEdit* cxButtonEdit2 = nullptr; // 有效期止

    void btnNewClick();
    void btnEditClick();
    void btnSaveClick() override;
    void btnSearchClick() override;
    void RZ12ButtonClick();
    void RB2ButtonClick();
    void RzBitBtn4Click();
    void RzBitBtn1Click();
    void ToolButton2Click();
    void edttmKeyPress();
    void ExecuteClick();

protected:
    void doShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void updateEditState() override;
    QToolButton* printButton() const override { return ToolButton2; }

private:
    bool hasSheets() const;
};
