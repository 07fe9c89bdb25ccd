#pragma once

#include "CouponSaleEntry.h"
#include "CouponsBaseUnit.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QToolButton;

// The coupon issue: created coupons handed from the issuing dealer to the receiving dealer, limited
// to listed dealers and products; made, checked, sent and accepted, which stamps the number
// and limit flags on its coupons; stopped while not checked.
class TCouponsOutListFrm : public TCoupnsBase {
    Q_OBJECT
public:
    TCouponsOutListFrm();

    kv::DBEdit* RZ3 = nullptr;        // 备注
    kv::DBButtonEdit* RZ41 = nullptr; // 制券经销商
    kv::DBButtonEdit* RZ42 = nullptr; // 收券经销商
    QCheckBox* CB_WD = nullptr;       // 是否控制经销商
    QCheckBox* CB_SP = nullptr;       // 是否控制商品
    QTabWidget* RzPageWriteList = nullptr;
    kv::ButtonEdit* cxButtonEdit1 = nullptr; // 券号
    QCheckBox* CheckBox3 = nullptr;          // 条码输入
    QLineEdit* edttm = nullptr;
    QComboBox* cbVoices = nullptr;
    QCheckBox* CheckBox2 = nullptr;   // 错误语音
    QCheckBox* CheckBox1 = nullptr;   // 正确语音
    QToolButton* RzBitBtn3 = nullptr; // 单条删除
    QToolButton* RzBitBtn4 = nullptr; // 全部删除
    QWidget* Panel3 = nullptr;        // the limits
    kv::DataGrid* RzDBGrid1 = nullptr;
    kv::DataGrid* RzDBGrid2 = nullptr;
    QToolButton* RzBitBtn15 = nullptr; // 经销商选择
    QToolButton* RzBitBtn16 = nullptr; // 删除明细
    QToolButton* RzBitBtn14 = nullptr; // 全部删除
    QToolButton* RzBitBtn9 = nullptr;  // 商品选择
    QToolButton* RzBitBtn10 = nullptr; // 删除明细
    QToolButton* RzBitBtn8 = nullptr;  // 全部删除
    kv::DataSet* ado_wdlimit = nullptr;
    kv::DataSet* ADO_splimit = nullptr;
    kv::DataSet* Splist = nullptr;

    void btnNewClick();
    void btnEditClick();
    void btnSaveClick() override;
    void btnSearchClick() override;
    void CDS_mainAfterScroll() override;
    void ExecuteClick();
    void pickCoupons(); // the ellipsis of 券号
    void typedCoupon(); // Enter in 券号
    void edttmKeyPress();

protected:
    void doShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void updateEditState() override;

private:
    CouponSaleEntry entry() const;
    // Both dealers chosen; else the message and the focus on the missing one.
    bool partiesReady();
    bool lineHolds(const QString& coupon) const;
    void appendLine(const QString& coupon, const QVariant& amount, const QVariant& begin, const QVariant& end);
};
