#pragma once

#include <vector>

#include <QString>
#include <QStringView>

#include "kv/data/RecordSet.h"

namespace kv {

// Data.dat: the account sets, one row each, as a record-set stream with twenty fields in a fixed
// order (servername ... port, b_port). The Password field stays in the layout but is always written
// empty: nothing reads it, and a password kept in a plain file would be readable by anyone.
struct AccountSet {
    QString servername; // address of the application server
    QString database;
    QString linkSource;
    QString dmCreate;
    QString updateState;
    QString bServername;
    QString bDatabase;
    QString bLinkSource;
    QString bDmCreate;
    QString localServername;
    QString localDatabase;
    QString userName;
    QString localUp;
    QString ztName;  // name of the account set
    QString ztState; // "选定" marks the selected one
    QString guid;
    QString bGuid;
    int port = 0;
    int bPort = 0;
};

// The twenty fields, in order.
const std::vector<ColumnInfo>& dataDatColumns();

// Sets a field named as in the file (letter case ignored); false for an unknown name, the Password
// field, or a value that is not a port: port 1-65535, b_port also 0 (no backup server). Lengths are
// checked when saving.
bool setAccountSetField(AccountSet& set, QStringView field, const QString& value);

// Throws EConvertError for over-long texts and ports out of range.
RecordSet dataDatRecordSet(const std::vector<AccountSet>& sets);
// The account sets of a loaded table; throws EStreamError when one of the twenty fields is missing,
// a port field is no 32-bit integer column or a port is out of range (never read as another port).
std::vector<AccountSet> accountSetsOf(const RecordSet& table, const QString& sourceName = QString());
// The first account set whose zt_state is "选定" (letter case ignored), or -1.
int selectedAccountSet(const std::vector<AccountSet>& sets);

// Loads the table and checks that it has the twenty fields; throws EStreamError naming the file.
RecordSet loadDataDat(const QString& path);
void saveDataDat(const QString& path, const std::vector<AccountSet>& sets); // throws EStreamError, EConvertError

} // namespace kv
