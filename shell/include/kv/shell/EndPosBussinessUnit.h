#pragma once

#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;

// The business-day end dialog "结束营业": a clerk closes the terminal's day on the server. At most one
// exists; closing frees it.
class TEndPosBussiness : public kv::Form {
    Q_OBJECT
public:
    TEndPosBussiness(); // FormCreate
    ~TEndPosBussiness() override;

    QLineEdit* bsSkinEdit1 = nullptr; // terminal code, disabled
    QLineEdit* bsSkinEdit2 = nullptr; // clerk code
    QLineEdit* bsSkinEdit3 = nullptr; // password, masked
    QPushButton* RzBitBtn1 = nullptr; // 确定
    QPushButton* RzBitBtn2 = nullptr; // 退出

    void RzBitBtn1Click();
    void RzBitBtn2Click();

protected:
    void doShow() override;                         // FormShow
    void doClose(kv::CloseAction& action) override; // FormClose
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
};

// The end dialog now existing; nullptr when none.
TEndPosBussiness* EndPosBussiness();

// The business-day end dialog of the menu entry "结束营业": created when none exists, shown modally.
void ShowEndPosBussiness();
