// What a promotion operator waits for in the scheme bill: from the move to a bill of 1,000 lines with
// their points rewards to its line grid and reward page drawn, through the module library against a
// reference server; against the server's own time for the six reads the move sends (five reward
// tables and the lines), run in-process on its database file, plus one render of the two grids with
// the same rows, in one run. Prints them, the ratio and the target.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "Callgrind.h"
#include "FormBench.h"

namespace {

constexpr int kLines = 1000;
constexpr int kRuns = 5;
const QString kOperator = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("ADMIN");
const QString kBill = QStringLiteral("FA90001");

// The bill FA90001 of 1,000 points lines, each with its reward row (the fixture runs before the demo
// rows, so the lines carry their template's texts themselves).
QStringList fixture()
{
    return {
        QStringLiteral("INSERT INTO FA_ProList (DJBH, DJRQ, Checked, Spare1, Stop, ProDescr, RulesCode) "
                       "VALUES ('%1', '2026-01-01', '0', '0', '0', '千行方案', '001');")
            .arg(kBill),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO FA_ProListMX (DJBH, MXXH, ExpressionCode, ExFilters, Expression, Parameters, "
                       "TableName, ExpressionID) SELECT '%2', i, 'E001', '', 'Begin if FAVIP_Points > 100 then "
                       "Result := ''001'' else Result := ''000''; End;', 'FAVIP_Points', 'FA_ExpressionPoint', "
                       "'%2' || i FROM n;")
            .arg(kLines)
            .arg(kBill),
        QStringLiteral("INSERT INTO FA_ExpressionPoint (ExpressionID, Points) SELECT ExpressionID, MXXH * 0.5 "
                       "FROM FA_ProListMX WHERE DJBH = '%1';")
            .arg(kBill),
    };
}

// The reads of a move, as the bill sends them.
QStringList moveReads()
{
    const QString condition = QStringLiteral(" Where 1=1 and ExpressionID In (SELECT ExpressionID FROM FA_ProListMX "
                                             "WHERE djbh='%1' )")
                                  .arg(kBill);
    QStringList reads;
    for (const char* table :
         {"FA_ExpressionCash", "FA_ExpressionGifts", "FA_ExpressionPoint", "FA_ExpressionSP", "FA_ExpressionZK"})
        reads << QStringLiteral("Select * from ") + QLatin1String(table) + QLatin1Char(' ') + condition;
    reads << QStringLiteral("Select DJBH, MXXH, ExpressionCode, ExFilters, Expression, Parameters, TableName,"
                            "ExpressionID From FA_ProListMX Where 1=1 And DJBH ='%1'")
                 .arg(kBill);
    return reads;
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kPassword));
    session.loadModule(QStringLiteral("PromotionModule"));
    kv::Form* form = session.openForm(QStringLiteral("TFA_ProListFrm"));
    form->showMaximized();
    auto* list = form->findChild<kv::DataGrid*>(QStringLiteral("DBGridEh1"));
    auto* lines = form->findChild<kv::DataGrid*>(QStringLiteral("cxGrid1"));
    kv::DataSet* header = form->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));
    const auto rowOf = [header, list](const QString& number) {
        for (int r = 0; r < list->rowCount(); ++r)
            if (header->displayTextAt(r, header->fieldByName(u"DJBH").index()).trimmed() == number)
                return r;
        return -1;
    };
    const int big = rowOf(kBill);
    const int other = rowOf(QStringLiteral("FA00002"));
    if (big < 0 || other < 0) {
        state.SkipWithError("the bills are not listed");
        return;
    }
    std::vector<double> moves;
    for (int run = 0; run < kRuns + 1; ++run) {
        list->setCurrentRow(other);
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        if (run > 0)
            kvbench::toggleCollect();
        list->setCurrentRow(big);
        QApplication::processEvents();
        lines->viewport()->repaint();
        if (run > 0)
            kvbench::toggleCollect();
        const double move = kvbench::msSince(clock);
        if (run > 0)
            moves.push_back(move); // the first is the warm-up
    }
    if (lines->rowCount() != kLines) {
        state.SkipWithError("the bill's lines were not drawn");
        return;
    }
    // One render of the refilled grids with the same rows.
    QElapsedTimer render;
    render.start();
    lines->viewport()->repaint();
    list->viewport()->repaint();
    const double renderMs = kvbench::msSince(render);
    kvbench::InProcessServer server(session.server().databasePath(), kOperator, kPassword);
    double serverMs = 0;
    for (const QString& read : moveReads())
        serverMs += server.medianCall(read, kRuns);
    const double move = kvbench::median(moves);
    std::printf("move to a scheme bill of %d lines with rewards, grids drawn: %.1f ms; the server's own six reads: "
                "%.1f ms in process, one render of the grids: %.1f ms; ratio %.2f (target at most 2)\n",
                lines->rowCount(), move, serverMs, renderMs, move / (serverMs + renderMs));
    state.counters["move_ms"] = move;
    state.counters["reads_server_ms"] = serverMs;
    state.counters["render_ms"] = renderMs;
}

void BM_PromotionSchemeMove1k(benchmark::State& state)
{
    kvbench::runFormBench(state, [](benchmark::State& st) { measure(st); });
}

BENCHMARK(BM_PromotionSchemeMove1k)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
