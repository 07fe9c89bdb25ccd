#pragma once

#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;

namespace kv {
class DataSet;
}

// "修改操作员口令": the logged-in operator changes his own password (stored as its digest).
class TUpdateOpPassFrm : public kv::Form {
    Q_OBJECT
public:
    TUpdateOpPassFrm();

    QLineEdit* LabeledEdit2 = nullptr; // 旧密码
    QLineEdit* LabeledEdit3 = nullptr; // 新密码
    QLineEdit* LabeledEdit4 = nullptr; // 确认新密码
    QPushButton* RzBitBtn1 = nullptr;  // 确定
    QPushButton* RzBitBtn2 = nullptr;  // 关闭
    kv::DataSet* cds_main = nullptr;

    void RzBitBtn1Click();
    void RzBitBtn2Click();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    QString operatorCode() const;
    QString m_storedDigest;
};
