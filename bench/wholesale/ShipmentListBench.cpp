// What a wholesale shipment list user waits for: from the click on "统计" over 200,000 wholesale lines of
// 1,000 wholesalers (sales bills and return bills) to the rows and footers drawn, through the module
// library against a reference server; against the server's own time for the remote call the window
// made, run in-process on its database file, plus one render of the window the click refills. Prints
// them, the ratio and the target.

#include <benchmark/benchmark.h>

#include <QDateEdit>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "FormBench.h"
#include "StatisticsClick.h"

namespace {

constexpr int kRuns = 3;
constexpr int kLines = 200000;
constexpr int kWholesalers = 1000;

kv::DataSet* rowsOf(kv::Form* form) { return form->findChild<kv::DataSet*>(QStringLiteral("CDS_Main")); }

// 1,000 wholesaler warehouses WB0001.. and 20,000 documents of ten lines over the last 25 days, every
// tenth a return bill; each document goes to one wholesaler.
QStringList lineFixture()
{
    const int documents = kLines / 10;
    const int returns = documents / 10;
    // named tokens, so that printf's own "%0..." stays as it is
    const auto fill = [](QString sql, const char* table, const char* prefix, int from, int count) {
        return sql.replace(QStringLiteral("{table}"), QLatin1String(table))
            .replace(QStringLiteral("{prefix}"), QLatin1String(prefix))
            .replace(QStringLiteral("{from}"), QString::number(from))
            .replace(QStringLiteral("{to}"), QString::number(from + count - 1))
            .replace(QStringLiteral("{lineFrom}"), QString::number(from * 10))
            .replace(QStringLiteral("{lineTo}"), QString::number((from + count) * 10 - 1))
            .replace(QStringLiteral("{wholesalers}"), QString::number(kWholesalers));
    };
    const QString headers =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT {from} UNION ALL SELECT i + 1 FROM n WHERE i < {to}) "
                       "INSERT INTO {table} (DJBH, DJRQ, QDDM, DM1, DM2, SL, JE, BZJE, Send, Acception, Stop) "
                       "SELECT printf('{prefix}%06d', i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', "
                       "'-' || (i % 25) || ' days'), '01', printf('WB%04d', i % {wholesalers} + 1), 'CK01', 0, 0, 0, "
                       "'0', '0', '0' FROM n;");
    const QString lines =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT {lineFrom} UNION ALL SELECT i + 1 FROM n WHERE i < {lineTo}) "
                       "INSERT INTO {table} (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, "
                       "BZJ, BZJE) SELECT printf('{prefix}%06d', i / 10), i % 10 + 1, i % 10 + 1, 'A26001', '01', "
                       "'M', 1, 90, 0.9, 90, 100, 100 FROM n;");
    return {
        fill(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {wholesalers}) "
                            "INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, "
                            "MoveRange, Xz, Stop, JGXZ, ZK, KL) SELECT printf('WB%04d', i), '批发仓' || i, '2', '01', "
                            "'000', '01', '01', '', '0', '1', '0', 'OutPrice1', 1, 1 FROM n;"),
             "", "", 0, 0),
        fill(headers, "WholeSalePeihuoList", "PHB", 0, documents - returns),
        fill(lines, "WholeSalePeihuoListMX", "PHB", 0, documents - returns),
        fill(headers, "WholeSalePeihuoRetList", "PKB", documents - returns, returns),
        fill(lines, "WholeSalePeihuoRetListMX", "PKB", documents - returns, returns),
    };
}

void BM_WholesaleShipmentListOver200kLines(benchmark::State& state)
{
    kvbench::runFormBench(state, [](benchmark::State& s) {
        QString footer;
        const kvbench::ClickMeasure run{
            "WholesaleModule",
            "TWholeSaleShipment",
            [](kvtest::ClientSession&, kv::Form* form) {
                form->findChild<QDateEdit*>(QStringLiteral("RzDateTimeEdit1"))
                    ->setDate(QDate::currentDate().addDays(-30));
            },
            [&footer](kv::Form* form) {
                auto* grid = form->findChild<kv::DataGrid*>(QStringLiteral("cxGrid1DBTableView1"));
                footer = grid->footerText(grid->columnOfField(QStringLiteral("SUMSL")));
            },
            [](kv::Form* form) {
                kv::DataSet* rows = rowsOf(form);
                return rows && rows->recordCount() >= kWholesalers;
            },
            "the run did not list the wholesalers",
            [&footer](kvtest::ClientSession& session, kv::Form*, kvbench::InProcessServer& server) {
                QList<kvtest::LoggedCall> calls;
                for (const kvtest::LoggedCall& c : kvtest::loggedCalls(session.server()))
                    if (c.method == u"GetQueryDataFromServer")
                        calls = {c};
                if (calls.isEmpty() || footer.isEmpty())
                    return -1.0;
                return kvbench::medianAfterWarmUp(kRuns, [&] { return server.replay(calls); });
            },
            "the run made no call or showed no footer",
            [&footer](kv::Form* form) {
                return QStringLiteral("wholesale shipment list over 200,000 lines of 1,000 wholesalers, %1 rows "
                                      "(footer %2)")
                    .arg(rowsOf(form)->recordCount())
                    .arg(footer);
            },
            "the window drawn",
            "call",
        };
        kvbench::measureClick(s, run, lineFixture());
    });
}

BENCHMARK(BM_WholesaleShipmentListOver200kLines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
