// What a warehouse operator waits for when saving a whole warehouse's count: a new stock check of
// K9901 holding 20,000 counted lines, and the measured span from the click on "保存F2" to the toolbar
// restored (the header and the lines saved, the lines reloaded), through the module library against a
// reference server; against the server's own time for the two SaveADOData batches and the reload, as
// its call log gives them. Prints both, their ratio and the target.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"

#include "BenchSteps.h"
#include "FormBench.h"

namespace {

constexpr int kLines = 20000;
constexpr int kRuns = 5;
const QString kOperator = QStringLiteral("P008"); // the demo's warehouse operator of K9901
const QString kPassword = QStringLiteral("1234");
const QString kWarehouse = QStringLiteral("K9901");

using kvbench::median;
using kvbench::msSince;

// "新增" with the warehouse chosen, then the counted lines as an import leaves them: 1,667 products of
// three colours and four sizes, numbered by product blocks.
bool newCount(kvtest::ClientSession& session, kv::Form* form)
{
    kv::clickButton(form, u"btnNew");
    session.dialogs().onModal(QStringLiteral("TStorageSel"), [](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("storageID"), kWarehouse);
    });
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ13")->button()->click();
    auto* main = form->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));
    auto* lines = form->findChild<kv::DataSet*>(QStringLiteral("CDS_delta"));
    const QString number = main->fieldByName(u"DJBH").asString().trimmed();
    if (number.isEmpty() || !lines->isActive())
        return false;
    lines->disableControls();
    for (int i = 0; i < kLines; ++i) {
        lines->append();
        lines->fieldByName(u"DJBH").setString(number);
        lines->fieldByName(u"MXBH").setInteger(i + 1);
        lines->fieldByName(u"SPXH").setInteger(1001 + (i / 12) * 1000 + i % 12);
        lines->fieldByName(u"ProductID").setString(QStringLiteral("C%1").arg(i / 12, 5, 10, QLatin1Char('0')));
        lines->fieldByName(u"SpProperty1").setString(QStringLiteral("0%1").arg(1 + i % 3));
        lines->fieldByName(u"SpProperty2").setString(QStringLiteral("%1").arg(1 + (i / 3) % 4));
        lines->fieldByName(u"SL").setFloat(1 + i % 7);
        lines->fieldByName(u"BZJ").setFloat(280);
        lines->fieldByName(u"ZK").setFloat(0.9);
        lines->fieldByName(u"DJ").setFloat(252);
        lines->fieldByName(u"JE").setFloat(252.0 * (1 + i % 7));
        lines->fieldByName(u"BZJE").setFloat(280.0 * (1 + i % 7));
        lines->post();
    }
    lines->enableControls();
    QApplication::processEvents();
    return true;
}

int storedLines(kvtest::ClientSession& session, const QString& number)
{
    const kv::RecordSet count =
        kvtest::query(*session.server().connect(),
                      QStringLiteral("select count(*) from StorageInvListMX where DJBH='%1'").arg(number));
    return count.rowCount() == 1 ? count.textAt(0, 0).toInt() : 0;
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession({}, kOperator, kPassword));
    session.loadModule(QStringLiteral("WarehouseModule"));
    kv::Form* form = session.openForm(QStringLiteral("TStorageCheck"));
    if (form == nullptr) {
        state.SkipWithError("the stock check did not open");
        return;
    }
    auto* main = form->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));
    std::vector<double> saves, own;
    for (int run = 0; run < kRuns + 1; ++run) {
        if (!newCount(session, form)) {
            state.SkipWithError("the new check did not take its warehouse and lines");
            return;
        }
        const QString number = main->fieldByName(u"DJBH").asString().trimmed();
        const qsizetype before = kvtest::loggedCalls(session.server()).size();
        QElapsedTimer clock;
        clock.start();
        kv::widgetByName<QToolButton>(form, u"btnSave")->click();
        QApplication::processEvents();
        const double save = msSince(clock);
        int serverMs = 0;
        const QList<kvtest::LoggedCall> calls = kvtest::loggedCalls(session.server());
        for (qsizetype i = before; i < calls.size(); ++i)
            if (calls[i].method == u"SaveADOData"
                || (calls[i].method == u"GetDataFromSrvRdt"
                    && calls[i].args.value(0).startsWith(QStringLiteral("select * from StorageInvListMX"))))
                serverMs += calls[i].ms;
        if (main->isEditing() || storedLines(session, number) != kLines) {
            state.SkipWithError("the save did not store the check's lines");
            return;
        }
        if (run == 0)
            continue; // warm-up
        saves.push_back(save);
        own.push_back(serverMs);
    }
    const double save = median(saves);
    const double serverMs = median(own);
    std::printf("save of a stock check of %d lines, click to toolbar restored: %.1f ms; server's own time for the "
                "two saves and the reload: %.1f ms; ratio %.2f (target at most 2)\n",
                kLines, save, serverMs, save / serverMs);
    state.counters["save_ms"] = save;
    state.counters["server_ms"] = serverMs;
}

void BM_StorageCheckSave(benchmark::State& state) { kvbench::runFormBench(state, measure); }

BENCHMARK(BM_StorageCheckSave)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
