#pragma once

#include "CouponsBaseUnit.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QToolButton;

// The coupon scrap document: coupons typed, scanned or picked, checked, re-checked and executed; the
// execution scraps every coupon on the lines.
class TCouponsScrapListFrm : public TCoupnsBase {
    Q_OBJECT
public:
    TCouponsScrapListFrm();

    kv::DBButtonEdit* RZ12 = nullptr; // 经销商
    kv::DBEdit* RZ35 = nullptr;       // 备注
    QTabWidget* RzPageControl2 = nullptr;
    kv::ButtonEdit* cxButtonEdit1 = nullptr; // 券号
    QLineEdit* cxTextEdit1 = nullptr;        // 单价, read-only
    QCheckBox* CheckBox3 = nullptr;          // 条码输入
    QLineEdit* edttm = nullptr;
    QComboBox* cxComboBox4 = nullptr;   // 复审 of the search panel
    QToolButton* RzBitBtn3 = nullptr;   // 新增明细
    QToolButton* btnDelOne = nullptr;   // 单条删除
    QToolButton* btnDeldelta = nullptr; // 全部删除

    void btnNewClick();
    void btnEditClick();
    void btnSaveClick() override;
    void btnSearchClick() override;
    void RZ12ButtonClick();
    void RzBitBtn3Click();
    void N3Click() override;

protected:
    void doShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void updateEditState() override;
    QStringList deleteRefusingStates() const override { return {QStringLiteral("Checked")}; }

private:
    // A coupon typed or scanned into the box: refused when unknown, scrapped or on a scrap line;
    // skipped when on the lines; else a new line.
    void addByNumber(QLineEdit* box);
    void appendLine(const QString& coupon);
    bool lineHolds(const QString& coupon) const;
    // A message box captioned "提示" with a warning icon; the box cleared and focused.
    static void warn(const QString& text, QLineEdit* box);
};
