#pragma once

#include "CouponSaleEntry.h"
#include "CouponsBaseUnit.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QStackedWidget;
class QTabWidget;
class QToolButton;

namespace kv {
class DBCheckBox;
}

// The coupon sale document: a dealer sells coupons to a guest, either directly (coupons that carry
// their amount, checked and executed) or with the amount printed on blank coupons (checked,
// re-checked, printed and accepted by scanning each printed coupon), with the dealers and products the
// coupons are limited to. Guide.ini's [Mode] Mode=1 leads every new sale through the wizard.
class TCouponsSalesFrm : public TCoupnsBase {
    Q_OBJECT
public:
    TCouponsSalesFrm();

    kv::DBEdit* Rz13 = nullptr;              // 单据名称
    kv::DBButtonEdit* RZ12 = nullptr;        // 经销商
    kv::DBEdit* RzDBEdit5 = nullptr;         // 小票号
    kv::DBEdit* RzDBEdit6 = nullptr;         // 小票金额
    kv::DBEdit* RzDBEdit1 = nullptr;         // 姓名
    kv::DBEdit* RzDBEdit2 = nullptr;         // 手机号
    kv::DBEdit* RzDBEdit3 = nullptr;         // 联系地址
    kv::DBEdit* RZ34 = nullptr;              // 客户备注
    kv::DBEdit* RzDBEdit4 = nullptr;         // 备注
    QGroupBox* RzGroupBox5 = nullptr;        // 礼券信息
    kv::DBEdit* RzDBEdit7 = nullptr;         // 金额
    kv::DBButtonEdit* RB3 = nullptr;         // 有效期 from
    kv::DBButtonEdit* RB2 = nullptr;         // 有效期 to
    kv::DBCheckBox* RzDBCheckBox1 = nullptr; // 是否打印礼券
    kv::DBCheckBox* RzDBCheckBox4 = nullptr; // 是否忽略密码
    kv::DBCheckBox* RzDBCheckBox2 = nullptr; // 是否本店打印, hidden
    QStackedWidget* RzPageControl2 = nullptr;
    QTabWidget* TabSheet5 = nullptr;  // direct sale
    QTabWidget* TabSheet6 = nullptr;  // amount-printing sale
    QGroupBox* RzGroupBox6 = nullptr; // 选择券号
    QGroupBox* RzGroupBox7 = nullptr; // 条码
    QToolButton* RzBitBtn3 = nullptr; // 礼券选择
    QLineEdit* edttm = nullptr;
    QGroupBox* RzGroupBox4 = nullptr; // 请输入张数
    QLineEdit* edtsl2 = nullptr;
    QToolButton* RzBitBtn6 = nullptr; // 确定
    QLineEdit* edttm1 = nullptr;      // 条码验收
    QToolButton* RzBitBtn1 = nullptr; // 删除所有明细
    QToolButton* RzBitBtn5 = nullptr; // 删除单条明细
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

    int GuideMode = 0;
    bool CanPrint = true;
    bool CanPreview = true;
    bool CanReCheck = true;
    bool CanAccept = true;
    bool CanExecute = true;

    void btnNewClick();
    void btnEditClick();
    void btnSaveClick() override;
    void btnCancelClick() override;
    void btnrefreshClick() override;
    void btnSearchClick() override;
    void CDS_mainAfterScroll() override;
    void RZ12ButtonClick();
    void RzBitBtn3Click();
    void edttmKeyPress();
    void RzBitBtn6Click();
    void edttm1KeyPress();
    void confirmClick();
    void ToolButton4Click();
    void ToolButton2Click();
    void PreviewClick();
    void ExecuteClick();
    void StopClick();
    void N3Click() override;

    // Guide.ini's [Mode] Mode beside the program; 0 without the file or the key.
    static int ReadGuideMode();

protected:
    void doShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void updateEditState() override;
    QToolButton* printButton() const override { return ToolButton2; }

private:
    CouponSaleEntry entry() const;
    bool saving = false;
    // A checked state on the server refuses line entry with "该单据已审核，操作取消！".
    bool checkedOnServer();
    // The amount and validity an amount-printing sale's entry needs; false after its message.
    bool amountReady(int least);
    bool dealerReady();
    void loadLimits();
    // The statements that carry the sale into the coupons: the password flag, the limits for an
    // acceptance and the coupons' state.
    QString passwordStatement() const;
    bool printSale(bool preview);
};
