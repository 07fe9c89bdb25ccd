/*
 * Starts a server with call logging and a client folder pointing at it for each test, connects the
 * client on request, and takes it all down afterwards.
 */
#include "RemoteFixture.h"

#include "kv/framework/ConnectionHealthUnit.h"
#include "kv/framework/DMServerUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtlcore/Exceptions.h"

void RemoteFixture::SetUp()
{
    kvtest::TestServerOptions options;
    options.executable = QStringLiteral("appserver_test");
    options.logCalls = true;
    server.start(options);
    folder = std::make_unique<kvtest::ClientFolder>(server.address(), server.port());
}

void RemoteFixture::TearDown()
{
    // The data module goes before the folder it was set up from. The network override is set
    // through a free function and not held by the fixture, so it is cleared here to keep it from
    // reaching the next test.
    kvtest::freeDMServer();
    setNetworkConnectedOverride(std::nullopt);
    folder.reset();
}

void RemoteFixture::startClient()
{
    kvtest::createDMServer();
    ASSERT_NE(socket(), nullptr);
    ASSERT_TRUE(socket()->connected());
}

kv::RemoteConnection* RemoteFixture::socket() { return dataModuleSocket(); }
