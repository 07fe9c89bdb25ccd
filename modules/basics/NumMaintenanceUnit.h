#pragma once

#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;

namespace kv {
class ButtonEdit;
class DataSet;
} // namespace kv

// "单据编号维护": reads and sets the counter of a document prefix followed by a warehouse code.
class TNumMaintenance : public kv::Form {
    Q_OBJECT
public:
    TNumMaintenance();

    QLineEdit* cxTextEdit3 = nullptr;       // 单据类型 (read-only; filled by TGetBillClass)
    kv::ButtonEdit* btnTextEdit1 = nullptr; // 仓库代码
    QLineEdit* cxTextEdit2 = nullptr;       // 重设序号
    QPushButton* RzBitBtn4 = nullptr;       // 选择单据类型
    QPushButton* RzBitBtn3 = nullptr;       // 获取当前序号
    QPushButton* RzBitBtn1 = nullptr;       // 确定
    QPushButton* RzBitBtn2 = nullptr;       // 退出
    kv::DataSet* CDS_Main = nullptr;

    void RzBitBtn4Click();
    void btn1PropertiesButtonClick();
    void RzBitBtn3Click();
    void RzBitBtn1Click();
    void RzBitBtn2Click();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    QString counterKey() const;
};
