#pragma once

#include <memory>

#include "kv/rtl/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {
class DataSet;
class ProgressBar;
} // namespace kv

class TDataPersistent;

namespace BasicsPack {

class TDMServer;

// The early login: channel, operator code and password; the login image checks the operator on the
// data module's connection, then loads the cache tables and closes with OK.
class TLogin : public kv::Form {
    Q_OBJECT
public:
    explicit TLogin(QWidget* owner = nullptr);
    ~TLogin() override;

    QLineEdit* edtQD = nullptr;
    QLineEdit* edtUser = nullptr;
    QLineEdit* edtPwd = nullptr;
    QPushButton* imgLogin = nullptr;
    QPushButton* imgCancel = nullptr;
    QLabel* Image1 = nullptr; // logo.jpg, then wait.bmp
    kv::ProgressBar* RzPbar = nullptr;
    kv::DataSet* CDS_temp = nullptr;

    TDataPersistent* dataPersistent() const { return m_persistent; }
    // The early data module, created by the first press; owned by the application object.
    TDMServer* dataModule() const;

private:
    void imgLoginClick();
    void restoreForm();
    void showPicture(const QString& name);

    TDataPersistent* m_persistent = nullptr; // held as IDataPersistent
    bool m_busy = false;
};

} // namespace BasicsPack
