#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Downloads the 54 cache tables through the login form's query Qry and saves each as
// CacheData\<table>.dat in the program folder (the folder is made when missing). Mode "1" shows the
// progress on the login form (label and bar), any other mode in the refresh window's label. The first
// failure ends the download: the files written so far stay, the answer is false. After the tables, the
// products' colours and sizes (DownloadLocalSpecTables) go into the local database.
bool DownloadCacheTables(const QString& mode);
// Replaces the local database's SpGuige1 and SpGuige2 (SPDM, GGDM; made when missing) by the server's
// rows, both or neither; false when they cannot be written, raises when they cannot be read.
bool DownloadLocalSpecTables();

// The cache tables in download order.
QStringList cacheTableNames();
// Saves one downloaded table, its answer's record-set stream as it arrived, as CacheData\<table>.dat
// of the program folder, replacing the old file whole; raises kv::EStreamError when it cannot be
// written.
void SaveCacheTable(const QByteArray& answer, const QString& table);
// The SQL text a cache table is fetched with, for the operator LoginUserCode of LoginDept.
QString cacheTableSql(const QString& table);
