#pragma once

#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;

// The business-day begin dialog "前台收银初始化": a clerk opens the terminal's day on the server; the
// answer is kept in the main window's PosBusinessResult. At most one exists; closing frees it.
class TBeginPosBussiness : public kv::Form {
    Q_OBJECT
public:
    TBeginPosBussiness(); // FormCreate
    ~TBeginPosBussiness() override;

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

// The begin dialog now existing; nullptr when none.
TBeginPosBussiness* BeginPosBussiness();

// The business-day begin dialog of the menu entry "开始营业": created when none exists, shown modally.
void ShowBeginPosBussiness();
