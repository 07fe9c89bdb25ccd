/*
 * Prints a production document's size matrix to a workbook by handing the shared
 * ExportSizeGridWith one fixed set of production texts and names; the two entry points differ only
 * in the flag that asks for amounts.
 */
#include "ProduceGlobalU.h"

#include "kv/framework/GlobalUnit.h"

namespace {

// Built anew for each export, so no state carries over from one to the next. Both variants receive
// the amount titles and the total field, even the one that passes false.
SizeGridExportValues produceValues()
{
    SizeGridExportValues v;
    v.amountTitles = {QStringLiteral("参考价"), QStringLiteral("参考金额"), QStringLiteral("批次单价"),
                      QStringLiteral("批次金额")};
    v.printProcedure = QStringLiteral("stp_PrintTable");
    v.captionSuffix = QStringLiteral(" V1.0");
    v.amountTotalField = QStringLiteral("je");
    v.createFailure = QStringLiteral("无法创建Xls文件，请确认是否安装EXCEL!");
    return v;
}

} // namespace

void ProduceSizeGridToExcel(kv::DataSet& print, kv::DataSet& sizeQuery, const QString& lineTable, const QString& number,
                            const QString& title, const QString& partnerLabel, const QString& warehouseLabel)
{
    ExportSizeGridWith(print, sizeQuery, lineTable, number, title, partnerLabel, warehouseLabel, false,
                       produceValues());
}

void ProduceSizeGridAmountToExcel(kv::DataSet& print, kv::DataSet& sizeQuery, const QString& lineTable,
                                  const QString& number, const QString& title, const QString& partnerLabel,
                                  const QString& warehouseLabel)
{
    ExportSizeGridWith(print, sizeQuery, lineTable, number, title, partnerLabel, warehouseLabel, true, produceValues());
}
