#pragma once
// The test server with its fixture schema, for the tests against the application server.

#include <QDir>
#include <QStringList>

#include "kv/remote/RemoteValue.h"
#include "kv/testsupport/TestServer.h"

namespace appservertest {

inline kv::RemoteValue t(const QString& s) { return kv::RemoteValue::fromText(s); }

inline QString fixtureSchema() { return QDir(kvtest::TestServer::sourceFolder()).filePath("server/app/tests/schema"); }

// The test server on the fixture schema, started with the arguments.
inline kvtest::TestServerOptions fixture(const QStringList& arguments = {})
{
    kvtest::TestServerOptions o;
    o.executable = "appserver_test";
    o.schemaFolders = {fixtureSchema()};
    o.arguments = arguments;
    return o;
}

} // namespace appservertest
