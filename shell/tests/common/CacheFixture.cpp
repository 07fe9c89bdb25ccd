#include "kv/shelltest/CacheFixture.h"

#include <QDir>

#include "kv/data/RecordSetStream.h"
#include "kv/testsupport/Columns.h"
#include "kv/testsupport/ProgramFolder.h"

namespace kvshelltest {

using kvtest::text;

OperatorCache::OperatorCache()
{
    files["BasisList.dat"] =
        kvtest::rows({text("MKDM"), text("MKMC", 30), text("CDID"), text("CDMC", 30)},
                     {{"01", "系统管理", "10001", "操作员管理"}, {"02", "库存", "20001", "库存查询"}});
    files["UserList.dat"] =
        userList({"U01", "张三", "", "QD01", "S01", "JX01", "'001','000'", "1", "2", "营业部", "1", "QD"});
    files["LimitList.dat"] =
        kvtest::rows({text("GroupID"), text("ModelID"), text("CDID"), text("Saved"), text("JE"), text("Other")},
                     {{"G1", "01", "20001", "1", "0", "x"}, {"G1", "01", "99999", "0", "1", "y"}});
    files["Route.dat"] = kvtest::rows({text("QDDM"), text("QDMC")}, {{"QD01", "总部"}});
    // The download writes the parameter table in lower case.
    files["information.dat"] =
        kvtest::rows({text("GSDM"), text("GSMC", 50), kvtest::date("QYRQ"),
                      kvtest::col("BillCount", kv::FieldType::Int32), text("SpProperty1"), text("Extra")},
                     {{"01", "演示公司", "2024-03-01", "30", "品牌", "e"}});
    files["StorageList.dat"] = kvtest::rows(
        {text("StorageID"), text("StorageName"), text("QYDM"), text("DefTCK"), text("DefTQY"), text("Stop"),
         text("KL")},
        {{"S01", "一号店", "QY1", "T01", "TQ1", "1", "k"}, {"S02", "二号店", "QY2", "T02", "TQ2", "1", "k"}});
    files["SpList.dat"] =
        kvtest::rows({text("ProductID"), text("ProductName")}, {{"P03", "鞋"}, {"P01", "衫"}, {"P02", "裤"}});
    files["VW_LimitList.dat"] =
        kvtest::rows({text("Mop"), text("FunctionsID"), text("FunctionsName")}, {{"01", "10001", "操作员管理"}});
    files["VW_LimitListMX.dat"] = kvtest::rows({text("FunctionsItemID")}, {{"1000101"}, {"1000102"}});
    files["ModuleGroup.dat"] = kvtest::rows({text("ModuleID"), text("name"), text("Mop")}, {{"01", "系统管理", "01"}});
}

kv::RecordSet OperatorCache::userList(const QStringList& values)
{
    return kvtest::rows({text("ULDM"), text("ULMC"), text("SSBM"), text("QDDM"), text("CustomerID"), text("jxsdm"),
                         text("GroupID", 100), text("SYZT"), text("URLB"), text("Dept"), text("scope"), text("SJQD")},
                        {values});
}

void OperatorCache::write(const kvtest::ProgramFolder& folder) const
{
    QDir().mkpath(folder.filePath(QStringLiteral("CacheData")));
    for (const auto& [name, rows] : files)
        kv::saveRecordSet(rows, folder.filePath(QStringLiteral("CacheData/") + name));
}

} // namespace kvshelltest
