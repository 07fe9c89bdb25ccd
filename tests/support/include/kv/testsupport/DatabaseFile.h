#pragma once

#include <QString>

namespace kvtest {

class TestServer;

// Runs SQLite statements on a test server's database file itself, for what the server's T-SQL
// adapter does not take (triggers, for one). The error text when SQLite refuses them; empty when
// they ran.
QString runOnDatabaseFile(const TestServer& server, const QString& sql);

} // namespace kvtest
