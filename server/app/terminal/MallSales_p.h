#pragma once

#include <vector>

#include <QString>

struct sqlite3;

namespace appterminal {

// A mall of the brand's own shops (SXDM 3, 7, 8) with its warehouse, where its till sales are booked.
struct MallRow {
    QString mall; // CustomerID
    QString warehouse;
    QString area; // QYDM
    QString areaName;
    QString kind; // LBDM
    QString abc;  // ABCName
    QString salesman;
    QString name;
    QString nature; // SXDM
};

// The malls as a select of the database's SQL (MallID, Warehouse, QYDM, QYMC, LBDM, ABCName, EmpName,
// CustomerName, SXDM, EmpCode): scope is a T-SQL fragment over vw_CustomerList, mallFilter one over
// CustomerID (the mall's warehouse), EmpCode and Dm1 (the mall, or with warehouseDm1 its warehouse).
QString mallRows(const QString& mallFilter, const QString& scope, bool warehouseDm1 = false);
std::vector<MallRow> malls(sqlite3* db, const QString& mallFilter, const QString& scope, bool warehouseDm1 = false);
// The till sales lines the T-SQL condition over VW_POSALL lets through, stopped bills left out.
QString mallSales(const QString& condition);

} // namespace appterminal
