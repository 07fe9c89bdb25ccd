// What a purchase operator waits for in the purchase return application's search panel: from the
// click on "查找" with a product condition over 20,000 applications of 10 lines each to the
// applications listed and the first one's lines drawn, through the module library against a reference
// server; against the server's own time for the search statement the form sent, run in-process on its
// database file. Prints both, their ratio and the target.

#include <benchmark/benchmark.h>

#include "FormBench.h"
#include "PanelSearch.h"

namespace {

constexpr int kDocuments = 20000;
constexpr int kLines = 10;
const QString kOperator = QStringLiteral("ADMIN"); // manages CK01, the applications' warehouse
const QString kPassword = QStringLiteral("ADMIN");

// Applications dated over the last 20 days (the period is longer), ten lines each, A26001 on four of them.
QStringList fixture()
{
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO PurchaseRetAppList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, "
                       "Checked, Executed, Stop, NoticeEnd) "
                       "SELECT printf('CB%06d', i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', "
                       "'-' || (i % 20) || ' days'), '01', CASE i % 2 WHEN 0 THEN 'G01' ELSE 'G02' END, 'CK01', "
                       "'InPrice1', 10, 1390, 1390, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', "
                       "'localtime'), '0', '0', '0', '0' FROM n;")
            .arg(kDocuments),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO PurchaseRetAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, "
                       "DJ, ZK, JE, BZJ, BZJE) "
                       "SELECT printf('CB%06d', i / %2 + 1), i % %2 + 1, 1001 + i % %2, CASE i % 5 WHEN 0 THEN "
                       "'A26001' WHEN 1 THEN 'A26001' WHEN 2 THEN 'A26002' ELSE 'B26001' END, '01', "
                       "CASE i % 3 WHEN 0 THEN 'S' WHEN 1 THEN 'M' ELSE 'L' END, 1, 139, 1, 139, 139, 139 "
                       "FROM n;")
            .arg(kDocuments * kLines - 1)
            .arg(kLines),
    };
}

void BM_PurchaseReturnSearch20k(benchmark::State& state)
{
    kvbench::PanelSearch search;
    search.fixtureSql = fixture();
    search.operatorCode = kOperator;
    search.password = kPassword;
    search.module = QStringLiteral("PurchaseModule");
    search.formClass = QStringLiteral("TPurchaseRetAppList");
    search.listGrid = QStringLiteral("DBGridEh1");
    search.linesGrid = QStringLiteral("cxGrid1DBTableView1");
    search.findButton = QStringLiteral("baseRzBitBtn8");
    search.sentPrefix = QStringLiteral(" select  Distinct");
    search.documentName = QStringLiteral("applications");
    search.documents = kDocuments;
    search.lines = kLines;
    kvbench::runFormBench(state, [&](benchmark::State& st) { kvbench::measurePanelSearch(st, search); });
}

BENCHMARK(BM_PurchaseReturnSearch20k)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
