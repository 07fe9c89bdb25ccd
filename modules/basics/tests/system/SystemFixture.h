#pragma once

#include <memory>
#include <string>

#include <QString>
#include <QStringList>

#include "kv/testsupport/ClientSession.h"

namespace kv {
class RemoteConnection;
}

namespace systemtest {

// The demo company (January 2026 closed, calendar month ends) as ADMIN with BasicsModule, the call
// log on, and a connection of its own to the server's database. The fixture SQL runs after the
// schema, before the demo rows; the document headers the month-end closing reads are there in any
// case. Another operator logs in when given.
struct Session {
    explicit Session(const QStringList& fixture = {}, const QString& operatorCode = QStringLiteral("ADMIN"),
                     const QString& password = QStringLiteral("ADMIN"));
    ~Session();
    kvtest::ClientSession client;
    std::unique_ptr<kv::RemoteConnection> db;

    std::string rows(const QString& sql); // the rows as "a|b" joined by ";"
    void exec(const QString& sql);
    // The logged calls of a method, their arguments unquoted and joined by ",", the calls by ";".
    std::string calls(const char* method);
};

} // namespace systemtest
