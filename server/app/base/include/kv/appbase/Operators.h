#pragma once

#include <optional>

#include <QString>
#include <QStringList>

struct sqlite3;

namespace appbase {

// The MD5 digest of a password as the client computes it: over its GBK bytes, 32 lower-case hex digits.
QString passwordDigest(const QString& password);

struct OperatorRow {
    QString code;
    QString name;
    QString groupList; // UserList.GroupID: "'000','01'"
    QString dept;
};

// The operator whose code and password digest match, while in use (SYZT not "0").
std::optional<OperatorRow> checkOperator(sqlite3* db, const QString& code, const QString& digest);

// The group codes of a group list, quotes removed; isAdministrator when one item is "'000'".
QStringList groupCodes(const QString& groupList);
bool isAdministrator(const QString& groupList);

} // namespace appbase
