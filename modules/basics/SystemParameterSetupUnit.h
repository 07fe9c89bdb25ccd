#pragma once

#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kv {
class DataSet;
}

// "系统参数设置": the one row of system parameters, the price captions and the SMS account.
class TSystemParameterSetup : public kv::Form {
    Q_OBJECT
public:
    TSystemParameterSetup();

    QTabWidget* RZ1 = nullptr;
    QLineEdit* SMSPW = nullptr; // 账号密码 (masked; kept apart from the cached row)
    QRadioButton* CurrentStockAndRountOrder = nullptr;
    QRadioButton* CurrentStockAndRountNotice = nullptr;
    QRadioButton* DHZXRControl0 = nullptr; // 调出仓
    QRadioButton* DHZXRControl1 = nullptr; // 调入仓
    QPushButton* RzBitBtn1 = nullptr;      // 更新
    QPushButton* RzBitBtn2 = nullptr;      // 退出
    kv::DataSet* CDS_Main = nullptr;
    kv::DataSet* ADO_PriceList = nullptr;
    kv::DataSet* CDS_Secret = nullptr;

    void RzBitBtn1Click();
    void RzBitBtn2Click();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void CDS_MainBeforePost();
    void editRow();
};
