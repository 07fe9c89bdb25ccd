#pragma once

#include <QString>

namespace kvtest {

// SQL that adds count generated products to SpList beside the demo company's (ProductID
// "P00000000" on), filled by the database itself; for TestServerOptions::fixtureSql.
QString productFixtureSql(int count);

} // namespace kvtest
