#pragma once

#include <QPointer>

#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;

// The base of the two business-day dialogs: heading, terminal code (disabled), clerk code, masked
// password, "确定" and "退出"; Enter moves from one edit to the next and on to "确定". Shown modally,
// centred on the main window; closing frees it and empties the slot the menu keeps it in. Not
// registered: the menu creates the descendants.
class TPosBusinessDayDialog : public kv::Form {
    Q_OBJECT
public:
    ~TPosBusinessDayDialog() override;

    QLineEdit* bsSkinEdit1 = nullptr; // terminal code, disabled
    QLineEdit* bsSkinEdit2 = nullptr; // clerk code
    QLineEdit* bsSkinEdit3 = nullptr; // password, masked
    QPushButton* RzBitBtn1 = nullptr; // 确定
    QPushButton* RzBitBtn2 = nullptr; // 退出

    virtual void RzBitBtn1Click() = 0;
    void RzBitBtn2Click();

protected:
    TPosBusinessDayDialog(const QString& name, const QString& caption, const QString& heading,
                          QPointer<TPosBusinessDayDialog>& slot);

    void doShow() override;                         // FormShow
    void doClose(kv::CloseAction& action) override; // FormClose
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The entries as the calls take them: trimmed.
    QString terminalCode() const;
    QString clerkCode() const;
    QString password() const;

private:
    void FormCreate();
    QPointer<TPosBusinessDayDialog>& m_slot;
};
