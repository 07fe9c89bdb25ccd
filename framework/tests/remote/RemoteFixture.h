#pragma once

#include <functional>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/TestServer.h"

namespace kv {
class RemoteConnection;
}

// Texts in failure messages as text, not as code units.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// A test against a real reference server on a free loopback port with a fresh database and the
// call log on, and a client program folder pointing at it. startClient() creates the data module.
class RemoteFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the data module as the login does and checks that it connected.
    void startClient();
    static kv::RemoteConnection* socket(); // the data module's connection

    // One logged call: the method, its arguments as the log shows them, and how many there were.
    struct LoggedCall {
        QString method;
        QStringList args;
        QString outcome;
        QString peer;
    };
    QList<LoggedCall> loggedCalls() const;
    qsizetype loggedCount() const { return loggedCalls().size(); }

    kvtest::TestServer server;
    std::unique_ptr<kvtest::ClientFolder> folder;
};

// The text of the kv::Exception that f raises; an empty text when it raises nothing; "<other>"
// for any other exception.
QString raisedText(const std::function<void()>& f);
