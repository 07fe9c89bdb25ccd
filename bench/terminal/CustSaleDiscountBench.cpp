// What a mall sales discount user waits for: from the click on "统计" over 200,000 till sales lines
// of the demo malls in two months to the pivot drawn, through the module library against a reference
// server; against the server's own time for the statements the window sent (the operator lookup and
// st_CustSaleDiscount), run in-process on its database file, plus one render of the window. Prints
// them, the ratio and the target.

#include <benchmark/benchmark.h>

#include <QComboBox>

#include "kv/data/DataSet.h"
#include "kv/olap/Cube.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"

#include "BenchSteps.h"
#include "FormBench.h"
#include "StatisticsClick.h"

namespace {

constexpr int kRuns = 3;

kv::DataSet* rowsOf(kv::Form* form) { return form->findChild<kv::DataSet*>(QStringLiteral("CDS_Main")); }

// Sales bills of the twelve demo malls in March and April 2024, ten lines each of the six demo products.
QStringList fixture(int bills, int lines)
{
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO POSSellList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Acception, "
                       "Stop) SELECT printf('ZXD%06d', i), date('2024-03-01', '+' || (i % 61) || ' days') || "
                       "' 00:00:00', '01', 'SK' || printf('%02d', 1 + i % 12), 'SK' || printf('%02d', 1 + i % 12), "
                       "'OutPrice1', 0, 0, 0, '系统管理员', '2024-03-01 00:00:00', '1', '0' FROM n;")
            .arg(bills),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, "
                       "JE, BZJ, BZJE) SELECT printf('ZXD%06d', i / %2 + 1), i % %2 + 1, i % %2 + 1, 'ZM700' || "
                       "(1 + i % 6), '01', 'M', 1, 80, 0.8, 80, 100, 100 FROM n;")
            .arg(bills * lines - 1)
            .arg(lines),
    };
}

void measure(benchmark::State& state)
{
    const kvbench::ClickMeasure run{
        "TillSales",
        "TFrmCustSaleDiscount",
        [](kvtest::ClientSession&, kv::Form* form) {
            for (const auto& [box, item] : {std::pair{u"ComboBox1", "2024"}, std::pair{u"ComboBox2", "3"},
                                            std::pair{u"ComboBox3", "2024"}, std::pair{u"ComboBox4", "4"}})
                kvtest::FormSteps::chooseItem(form, box, QString::fromLatin1(item));
        },
        {},
        [](kv::Form* form) {
            kv::DataSet* rows = rowsOf(form);
            auto* cube = form->findChild<kv::Cube*>(QStringLiteral("DCube1"));
            return rows && rows->recordCount() != 0 && cube->rowCount() != 0;
        },
        "the run did not fill the pivot",
        [](kvtest::ClientSession& session, kv::Form*, kvbench::InProcessServer& server) {
            const QString sql = kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"),
                                                     QStringLiteral("exec st_CustSaleDiscount"));
            const QString lookup = kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"),
                                                        QStringLiteral("select ULDM empCode from UserList"));
            if (sql.isEmpty() || lookup.isEmpty())
                return -1.0;
            return server.medianCall(lookup, kRuns) + server.medianCall(sql, kRuns);
        },
        "the run sent nothing",
        [](kv::Form* form) {
            return QStringLiteral("mall sales discount over 200,000 sales lines, %1 rows in the pivot's feed")
                .arg(rowsOf(form)->recordCount());
        },
        "the pivot drawn",
        "calls",
    };
    kvbench::measureClick(state, run, fixture(20000, 10));
}

void BM_MallSalesDiscountOver200kLines(benchmark::State& state) { kvbench::runFormBench(state, measure); }

BENCHMARK(BM_MallSalesDiscountOver200kLines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
