#pragma once

#include <QString>

namespace kv {
class DataSet;
}

// The size-matrix print of a production document into a new workbook, its rows from stp_PrintTable:
// quantities only, or with the reference and batch prices and amounts and the amount total.
void ProduceSizeGridToExcel(kv::DataSet& print, kv::DataSet& sizeQuery, const QString& lineTable, const QString& number,
                            const QString& title, const QString& partnerLabel, const QString& warehouseLabel);
void ProduceSizeGridAmountToExcel(kv::DataSet& print, kv::DataSet& sizeQuery, const QString& lineTable,
                                  const QString& number, const QString& title, const QString& partnerLabel,
                                  const QString& warehouseLabel);
