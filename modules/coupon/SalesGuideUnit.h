#pragma once

#include <vector>

#include "kv/rtl/Form.h"

#include "CouponSaleEntry.h"

class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace kv {
class DataGrid;
class DataSet;
class DBButtonEdit;
class DBCheckBox;
class DBEdit;
} // namespace kv

// The sale wizard "销售单导航": leads the operator page by page through a new coupon sale, editing the
// sale form's own header, lines and limits. OK ("完成", only with lines) makes the sale form save, any
// other result cancel. Created by the sale form without owner, shown modally and freed by it.
class TSalesGuideFrm : public kv::Form {
    Q_OBJECT
public:
    TSalesGuideFrm();
    ~TSalesGuideFrm() override;

    kv::DataSet* MainSet = nullptr;
    kv::DataSet* DeltaSet = nullptr;
    kv::DataSet* WDLimitSet = nullptr;
    kv::DataSet* SpLimitSet = nullptr;

    int StepIndex = 0;
    QStackedWidget* cxPageControl1 = nullptr;
    QWidget* cxTabSheet1 = nullptr;
    QWidget* cxTabSheet2 = nullptr;
    QWidget* cxTabSheet3 = nullptr;
    QWidget* cxTabSheet4 = nullptr;
    QWidget* cxTabSheet5 = nullptr;
    QPushButton* btnPrior = nullptr;  // 上一步
    QPushButton* btnNext = nullptr;   // 下一步
    QPushButton* btnSave = nullptr;   // 完成
    QPushButton* btnCancel = nullptr; // 放弃
    kv::DBCheckBox* ChkPrint = nullptr;
    kv::DBCheckBox* ChkPass = nullptr;
    kv::DBButtonEdit* RZ12 = nullptr;
    QLineEdit* edttm = nullptr;
    QLineEdit* edtsl2 = nullptr;

    void btnNextClick();
    void btnPriorClick();
    void btnSaveClick();
    void ChkPrintClick();
    void RzBitBtn3Click(); // 礼券选择
    void edttmKeyPress();
    void RzBitBtn6Click(); // blank lines

protected:
    void doShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
    CouponSaleEntry entry() const;
    bool printing() const;
    std::vector<QWidget*> shownPages() const;
    void showStep();
};
