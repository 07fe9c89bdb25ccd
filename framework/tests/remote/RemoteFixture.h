#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/Raised.h"
#include "kv/testsupport/TestServer.h"

namespace kv {
class RemoteConnection;
}

// A test against a real reference server on a free loopback port with a fresh database and the
// call log on, and a client program folder pointing at it. startClient() creates the data module.
class RemoteFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the data module as the login does and checks that it connected.
    void startClient();
    static kv::RemoteConnection* socket(); // the data module's connection

    using LoggedCall = kvtest::LoggedCall;
    // The calls of the test's code: the logins of new connections left out.
    QList<LoggedCall> loggedCalls() const { return kvtest::withoutLogins(kvtest::loggedCalls(server)); }
    qsizetype loggedCount() const { return loggedCalls().size(); }

    kvtest::TestServer server;
    std::unique_ptr<kvtest::ClientFolder> folder;
};

using kvtest::raisedText;

// What a call raises when the server cannot be reached.
inline const QString ConnectionError = QStringLiteral("远程服务器连接错误！");
