#pragma once

#include <string>
#include <vector>

#include "CouponsBaseUnit.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QToolButton;

// The coupon creation document: coupons numbered from a prefix, a zero-padded running number and a
// suffix, or typed and scanned one by one, each with a scratch-card password.
class TCouponsCreateFrm : public TCoupnsBase {
    Q_OBJECT
public:
    TCouponsCreateFrm();

    kv::DBEdit* RZ41 = nullptr;      // 券前缀
    kv::DBEdit* RZ42 = nullptr;      // 券后缀
    kv::DBEdit* RZ43 = nullptr;      // 起始编号
    kv::DBEdit* RZ44 = nullptr;      // 终止编号
    kv::DBEdit* RZ45 = nullptr;      // 券位数
    kv::DBButtonEdit* RZ3 = nullptr; // 经销商
    kv::DBEdit* RZ4 = nullptr;       // 备注
    QTabWidget* RzPageWriteList = nullptr;
    kv::ButtonEdit* cxButtonEdit1 = nullptr; // 券号
    QCheckBox* CheckBox3 = nullptr;          // 条码输入
    QLineEdit* edttm = nullptr;
    QComboBox* cbVoices = nullptr;
    QCheckBox* CheckBox2 = nullptr; // 错误语音
    QCheckBox* CheckBox1 = nullptr; // 正确语音
    QToolButton* btnDeldelta = nullptr;
    QToolButton* RzBitBtn1 = nullptr; // 生成密码
    QToolButton* RzBitBtn3 = nullptr; // 删除明细
    QToolButton* RzBitBtn4 = nullptr; // 生成券号

    void btnNewClick();
    void RZ3ButtonClick();
    void RzBitBtn4Click();
    void RzBitBtn1Click();
    void cxButtonEdit1KeyDown();
    void edttmKeyPress();
    void CheckBox3Click();
    void RzBitBtn3Click();
    void btnDeldeltaClick();
    void btnSaveClick() override;
    void btnEditClick();
    void btnSearchClick() override;
    void cxButtonEdit6PropertiesButtonClick();

protected:
    void doShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void updateEditState() override;
    QStringList exportColumns() const override;

private:
    // A coupon line after the last: the number, its password and its validity limit flag.
    void appendLine(int number, const QString& coupon, const QString& password, const QString& dateLimit);
    int highestLineNumber() const;
    bool lineHolds(const QString& coupon) const;
    // The coupon is on a line of any creation document on the server.
    static bool onServer(const QString& coupon);
    // The first of the numbers (UTF-8) that some creation document holds; empty when none does. One
    // query per 1,000 numbers.
    static QString firstOnServer(const std::vector<std::string>& coupons);
    bool passwordsShown() const;
    bool m_generating = false; // the lines' posts leave the edit state alone
    QAction* m_passwordColumn = nullptr;
};
