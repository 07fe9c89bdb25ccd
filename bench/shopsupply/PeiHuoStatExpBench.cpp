// What a shop supply size-column statistics user waits for: from the click on "统计" in the shop
// delivery size-column statistics over 100,000 delivery lines of a shop, detail with colour, to the
// grid with its size columns and footers drawn, through the module library against a reference
// server; against the server's own time for the statements the window sent (the statistics call and
// the two size-axis queries), run in-process on its database file, plus one render of the window the
// click refills. Prints them, the ratio and the target.

#include <benchmark/benchmark.h>

#include <QCheckBox>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "FormBench.h"
#include "StatisticsClick.h"

namespace {

constexpr int kRuns = 3;
constexpr int kLines = 100000;

kv::DataSet* rowsOf(kv::Form* form) { return form->findChild<kv::DataSet*>(QStringLiteral("CDS_MXG1")); }

// Deliveries to S01's warehouse CK02 over the last 25 days, ten lines each over two colours and five
// sizes: every document and colour one row, its sizes in their position's column.
QStringList lineFixture(int documents)
{
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO PeihuoStoList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, "
                       "Checked, Stop, Send, Acception) "
                       "SELECT printf('PSB%06d', i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', "
                       "'-' || (i % 25) || ' days'), '0101', 'CK02', 'CK01', 'OutPrice1', 0, 0, 0, '系统管理员', "
                       "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '1', '0', '1', '0' FROM n;")
            .arg(documents),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO PeihuoStoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, "
                       "ZK, JE, BZJ, BZJE) "
                       "SELECT printf('PSB%06d', i / 10 + 1), i % 10 + 1, i % 10 + 1, 'A26001', "
                       "CASE (i % 10) / 5 WHEN 0 THEN '01' ELSE '02' END, "
                       "CASE i % 5 WHEN 0 THEN 'S' WHEN 1 THEN 'M' WHEN 2 THEN 'L' WHEN 3 THEN 'XL' ELSE '39' END, "
                       "1, 90, 0.9, 90, 100, 100 FROM n;")
            .arg(documents * 10 - 1),
    };
}

void BM_ShopDeliverySizeColumnsOver100kLines(benchmark::State& state)
{
    kvbench::runFormBench(state, [](benchmark::State& s) {
        QString footer;
        const kvbench::ClickMeasure run{
            "ShopSupplyModule",
            "TPeiHuoStatExp",
            [](kvtest::ClientSession& session, kv::Form* form) {
                session.dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
                    kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("S01"));
                });
                kvtest::FormSteps::clickEditButton(form, u"cxButtonEdit3");
                form->findChild<QCheckBox*>(QStringLiteral("RzCheckBox1"))->setChecked(true);
            },
            [&footer](kv::Form* form) {
                auto* grid = form->findChild<kv::DataGrid*>(QStringLiteral("DBGridEh1"));
                footer = grid->footerText(grid->columnOfField(QStringLiteral("SUMSL")));
            },
            [](kv::Form* form) {
                kv::DataSet* rows = rowsOf(form);
                return rows && rows->recordCount() >= kLines / 5;
            },
            "the run did not list the rows",
            [&footer](kvtest::ClientSession& session, kv::Form*, kvbench::InProcessServer& server) {
                double ms =
                    kvbench::lastStatementTime(session, server, QStringLiteral("exec st_getQueryDataFromServer"));
                if (ms < 0 || footer.isEmpty())
                    return -1.0;
                for (const char* axis :
                     {"SELECT 'A' AS GGDM,'B' AS GGMC, MAX(GGWZ1) AS GGWZ1,MAX(GGWZ2) AS GGWZ2 FROM GUIGE2",
                      "SELECT GGDM,GGMC, GGWZ1,GGWZ2 FROM GUIGE2 ORDER BY GGWZ1,GGWZ2"})
                    ms += server.medianCall(QLatin1String(axis), kRuns);
                return ms;
            },
            "the run sent nothing or showed no footer",
            [](kv::Form* form) {
                return QStringLiteral("shop delivery size-column statistics, detail with colour over 100,000 lines, "
                                      "%1 rows")
                    .arg(rowsOf(form)->recordCount());
            },
            "the window drawn",
            "statements",
        };
        kvbench::measureClick(s, run, lineFixture(kLines / 10));
    });
}

BENCHMARK(BM_ShopDeliverySizeColumnsOver100kLines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
