#pragma once
// The demo server's options and a query of its colours, for the tests against the reference server.

#include <QString>

#include "kv/testsupport/TestServer.h"

namespace baseservertest {

inline kvtest::TestServerOptions demo(bool logCalls = false)
{
    kvtest::TestServerOptions options;
    options.demo = true;
    options.logCalls = logCalls;
    return options;
}

inline const QString kColours = QStringLiteral("select GGDM, GGMC from Guige1 order by GGDM");

} // namespace baseservertest
