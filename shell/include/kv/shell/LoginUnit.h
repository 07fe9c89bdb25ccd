#pragma once

#include <QPointer>
#include <QString>

#include "kv/rtl/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {
class DataSet;
class ProgressBar;
class RemoteConnection;
} // namespace kv

// The login window: a borderless 698 by 368 window in the middle of the screen. Creating it checks
// for a software update (and hands over to the update client when one is due); the login button
// checks the operator on the application server and downloads the cache tables. One exists per run;
// it lives until the program ends.
class TLogin : public kv::Form {
    Q_OBJECT
public:
    TLogin(); // FormCreate
    ~TLogin() override;

    QLineEdit* EDTQD = nullptr;   // hidden; Enter moves to edtUser
    QLineEdit* edtUser = nullptr; // operator code, typed letters in upper case
    QLineEdit* edtPwd = nullptr;  // password, masked, typed letters in upper case
    QPushButton* LoginButton = nullptr;
    QPushButton* CancelButton = nullptr;
    kv::ProgressBar* RzPbar = nullptr; // hidden until the download
    QLabel* bsSkinStdLabel1 = nullptr; // status of the check and the download
    kv::DataSet* Qry = nullptr;        // the check's answer, then each cache table

    void LoginButtonClick();
    void CancelButtonClick();

    // The update server's connection: kept open after a check that found no update; null when the
    // check did not reach the server or an update was started.
    kv::RemoteConnection* updateConnection() const;

protected:
    void doShow() override; // RzFormShape1FormShow
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    bool ConnectUpdateServer();
    QString ReadInstalledVersion() const;
    void WriteUpdateIni() const;
    void setInputEnabled(bool enabled); // edits and buttons, off while a login runs
    void restoreForm();

    QString m_customerId;
    QString m_softTypeCode;
    QPointer<kv::RemoteConnection> m_updateConnection;
    int m_refusedCount = 0;   // checks the server refused
    bool m_loggingIn = false; // a check or download is running
};

// The run's login form; nullptr before it is created.
TLogin* loginForm();
