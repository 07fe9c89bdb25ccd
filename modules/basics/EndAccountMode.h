#pragma once

#include "kv/rtl/Form.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace kv {
class DataSet;
}

// "月结方式": on which day an accounting month ends; frozen once a month is closed.
class TFrmEndAccountMode : public kv::Form {
    Q_OBJECT
public:
    TFrmEndAccountMode();

    QRadioButton* RadioButton1 = nullptr; // 自然月结
    QRadioButton* RadioButton2 = nullptr; // 自定义月结
    QComboBox* ComboBox1 = nullptr;       // the day 1 to 31
    QPushButton* BitBtn1 = nullptr;       // 确定
    QPushButton* BitBtn2 = nullptr;       // 取消
    kv::DataSet* CDS_Main = nullptr;
    kv::DataSet* CDS = nullptr;

    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    void FormShow();
};
