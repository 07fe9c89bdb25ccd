#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "kv/remote/RemoteConnection.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/TestServer.h"

class QLineEdit;
class TLogin;

namespace kv {
class DialogScript;
}

// A reference server with the demo company and the call log, and a client program folder whose
// Data.dat selects it. The folder has no data.ini unless a test writes one, so the login form's
// update check warns and is skipped.
class LoginFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The login form as the program start creates it, its missing data.ini answered in the script;
    // shown, not modally.
    TLogin& createLogin(kv::DialogScript& script);
    TLogin& form() { return *login; }

    // Types text into an edit as keystrokes.
    static void type(QLineEdit* edit, const QString& text);
    // Types code and password and presses the login button.
    void logIn(const QString& code, const QString& password);
    void pressLogin();

    // The SQL texts of the operator checks the server received (digests masked by the log).
    QStringList operatorChecks() const;
    // An administrator's connection to the test server for changing its data.
    kv::RemoteConnection& admin();

    kvtest::TestServer server;
    std::unique_ptr<kvtest::ClientFolder> folder;
    std::unique_ptr<TLogin> login;

private:
    std::unique_ptr<kv::RemoteConnection> m_admin;
};

// An unquoted text argument of the call log.
QString loggedText(const QString& arg);
