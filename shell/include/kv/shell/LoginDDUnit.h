#pragma once

#include <QString>
#include <QStringList>

// Downloads the 54 cache tables through the login form's query Qry and saves each as
// CacheData\<table>.dat in the program folder (the folder is made when missing). Mode "1" shows the
// progress on the login form (label and bar), any other mode in the refresh window's label. The first
// failure ends the download: the files written so far stay, the answer is false.
bool DownloadCacheTables(const QString& mode);

// The cache tables in download order.
QStringList cacheTableNames();
// The SQL text a cache table is fetched with, for the operator LoginUserCode of LoginDept.
QString cacheTableSql(const QString& table);
