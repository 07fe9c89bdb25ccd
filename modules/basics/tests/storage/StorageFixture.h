#pragma once

#include <QString>
#include <QStringList>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/testsupport/Columns.h"

namespace storagetest {

// The values of the first column of the answer, joined by ",", read through the session's own
// connection.
inline QString serverColumn(const QString& sql)
{
    kv::DataSet set;
    OpenServerQuery(sql, QString(), set);
    return kvtest::column(set, set.field(0).name());
}

// Runs statements on the server as a form would.
inline void serverRun(const QString& sql) { CallUpDateTableSTR(sql, QStringLiteral("0")); }

} // namespace storagetest
