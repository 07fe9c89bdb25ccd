#pragma once

#include <QString>
#include <QStringList>

#include "kv/testsupport/ClientSession.h"

namespace kv {
class DataSet;
class Form;
} // namespace kv

// The batch transfer windows' tests: the administrator on the demo company with the transfer module,
// the list from BillCount days back, and the batch transfer window open.
namespace freightsteps {

struct Session {
    // beforeLogin: statements run on the demo database before the operator logs in again.
    explicit Session(const QStringList& fixtureSql = {},
                     const QString& formClass = QStringLiteral("TFrmWholeMusterFreight"),
                     const QStringList& beforeLogin = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    kv::DataSet& header() const;
    QString field(const char* name) const;
    QStringList server(const QString& sql);
    QStringList sent(const char* method);
    void select(const QString& number);

    kvtest::ClientSession client;
    kv::Form* form = nullptr;
};

QString u8(const char* text);
// The field's trimmed text in the set's current row.
QString text(kv::DataSet& set, const char* field);
// The visible form of that object name, or null.
kv::Form* shownForm(const QString& objectName);

} // namespace freightsteps
