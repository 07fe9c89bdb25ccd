#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// The coupon number picker: candidates from the calling document's view, narrowed by coupon number,
// document number, coupon state and row count, moved into the chosen list the caller reads on OK.
// Reads only. The caller's exclusions and the chosen rows are left out of every query by exact
// number.
class TSearchCoupons : public kv::Form {
    Q_OBJECT
public:
    TSearchCoupons();

    // "CouponsOutListUnit" (issue), "CouponsSalesFrm" (sale) or "CouponsScrapListUnit" (scrap).
    QString CallerName;
    QString OutletCode;      // issue: WDDM; sale: InCKDM
    int AmountPrinted = 0;   // sale: nonzero takes VIW_SELL_COUPONS1
    QString ExcludedCoupons; // numbers, each followed by a comma

    kv::DataSet* Ado_temp1 = nullptr; // the candidates
    kv::DataSet* Ado_temp2 = nullptr; // the chosen
    kv::DataGrid* cxGrid1 = nullptr;
    kv::DataGrid* cxGrid2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* edtCoupons = nullptr;
    QRadioButton* RadioButton1 = nullptr; // 券号
    QRadioButton* RadioButton2 = nullptr; // 单据号
    QGroupBox* RadioGroup1 = nullptr;     // 单据类别选择
    QGroupBox* RadioGroup2 = nullptr;     // 券状态选择
    QLineEdit* cxTextEdit1 = nullptr;     // 前 n 条记录
    QLineEdit* cxTextEdit2 = nullptr;     // the count the first-n move takes
    QPushButton* RzBitBtn1 = nullptr;     // 查询
    QPushButton* RzBitBtn2 = nullptr;     // 清空
    QPushButton* RzBitBtn3 = nullptr;     // 确定
    QPushButton* RzBitBtn4 = nullptr;     // 取消
    QPushButton* RzBitBtn5 = nullptr;     // all candidates
    QPushButton* RzBitBtn6 = nullptr;     // the current candidate
    QPushButton* RzBitBtn7 = nullptr;     // the current chosen row back
    QPushButton* RzBitBtn8 = nullptr;     // all chosen rows back
    QPushButton* RzBitBtn10 = nullptr;    // the first n candidates

    void RzBitBtn1Click();
    void RzBitBtn10Click();

    // The query of the search as it stands (without the exclusions).
    QString query() const;

protected:
    void doShow() override;

private:
    int checkedIndex(const QGroupBox* group) const;
    // Moves count rows from the current one (all when negative) of from into to, sorted by number.
    static void move(kv::DataSet& from, kv::DataSet& to, int count, bool fromFirst);
};
