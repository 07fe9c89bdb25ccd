// What a promotion operator waits for in the cash spend-and-get scheme: from the click on "确定" of a
// scheme whose shop choice is a channel of 2,000 shops, through its save, to the list drawn with the
// scheme's 2,000 rows, through the module library against a reference server; against the server's
// own time for the statements the two clicks send (the shop read and the change log, as it logged
// them), plus one render of the window they refill, with the same rows, in one run. Prints them, the
// ratio and the target. Under valgrind --tool=callgrind --collect-atstart=no only the clicks after the
// warm-up are counted.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "Callgrind.h"
#include "FormBench.h"

namespace {

using namespace kvtest::FormSteps;

constexpr int kShops = 2000;
constexpr int kRuns = 5;
const QString kOperator = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("ADMIN");
const QString kChannel = QStringLiteral("BS-千店渠道");

// The channel BS of 2,000 shops (the fixture runs before the demo rows).
QStringList fixture()
{
    return {
        QStringLiteral("INSERT INTO Route (QDDM, QDMC, SJQD, QYDM, LBDM, JGXZ, QDZK) VALUES ('BS', '千店渠道', '01', "
                       "'01', '01', '1', 1);"),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, QYDM, LBDM, Stop) "
                       "SELECT 'BS' || printf('%04d', i), '千店商店' || i, '3', 'BS', '01', '02', '0' FROM n;")
            .arg(kShops),
    };
}

int rowsOf(kv::DataSet* list, const QString& number)
{
    int n = 0;
    const int field = list->fieldByName(u"BuyandGetBH").index();
    for (int r = 0; r < list->recordCount(); ++r)
        n += list->valueAt(r, field).toString().trimmed() == number;
    return n;
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kPassword));
    session.loadModule(QStringLiteral("PromotionModule"));
    kv::Form* form = session.openForm(QStringLiteral("TSalPrtSet"));
    form->showMaximized();
    QApplication::processEvents();
    kv::DataSet* list = kvtest::FormSteps::dataSet(form, "Cds_Main");
    auto* grid = form->findChild<kv::DataGrid*>(QStringLiteral("DBGridEh1"));
    std::vector<double> confirms, totals, own;
    QString number;
    for (int run = 0; run < kRuns + 1; ++run) {
        kv::clickButton(form, u"btnNew");
        number = kv::editText(form, u"BuyandGetBH");
        // The channel ticked and every shop of it marked in the shop picker.
        session.dialogs().onModal(QStringLiteral("TSalesPromStorageTerm"), [](QWidget* picker) {
            auto* shops = kv::widgetByName<kv::DataGrid>(picker, u"DBGridEh1");
            whenReady(
                picker, [shops] { return shops->rowCount() > 0; },
                [picker] {
                    kvtest::pressTreeCheckMark(picker, kChannel);
                    kv::clickButton(picker, u"RzShapeButton1");
                    kv::clickButton(picker, u"RzBitBtn2");
                });
        });
        clickEditButton(form, u"storageID");
        type(form, u"JE", QStringLiteral("500"));
        type(form, u"JE1", QStringLiteral("50"));
        QApplication::processEvents(); // the window drawn again before the click
        const qsizetype before = kvtest::loggedCalls(session.server()).size();
        QElapsedTimer clock;
        clock.start();
        if (run > 0)
            kvbench::toggleCollect();
        kv::clickButton(form, u"cxButton1");
        QApplication::processEvents();
        grid->viewport()->repaint();
        const double confirm = kvbench::msSince(clock);
        kv::clickButton(form, u"btnSave");
        QApplication::processEvents();
        grid->viewport()->repaint();
        if (run > 0)
            kvbench::toggleCollect();
        const double total = kvbench::msSince(clock);
        const QStringList saved = column(session.server(), QStringLiteral("select count(*) from PromotionsBuyAndGetrmb "
                                                                          "where BuyandGetBH='%1'")
                                                               .arg(number));
        if (rowsOf(list, number) != kShops || saved.value(0) != QString::number(kShops) || list->pendingChanges()) {
            state.SkipWithError("the scheme's rows per shop were not made and saved");
            return;
        }
        double serverMs = 0;
        const QList<kvtest::LoggedCall> calls = kvtest::loggedCalls(session.server());
        for (qsizetype i = before; i < calls.size(); ++i)
            serverMs += calls[i].ms;
        if (run > 0) { // the first is the warm-up
            confirms.push_back(confirm);
            totals.push_back(total);
            own.push_back(serverMs);
        }
        if (run < kRuns) {
            // The next run starts from the same list.
            kvtest::query(*session.server().connect(),
                          QStringLiteral("delete from PromotionsBuyAndGetrmb where BuyandGetBH='%1'").arg(number));
            kv::clickButton(form, u"btnrefresh");
            QApplication::processEvents();
        }
    }
    // The shop read "确定" sends, in process on the server's database file.
    kvbench::InProcessServer server(session.server().databasePath(), kOperator, kPassword);
    const QString shopRead = kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromServer"),
                                                  QStringLiteral("Select StorageID from Storagelist where "));
    if (shopRead.isEmpty()) {
        state.SkipWithError("the shop read was not logged");
        return;
    }
    const double readMs = server.medianCall(shopRead, kRuns);
    // One render of the refilled window with the same rows.
    const double renderMs = kvbench::medianAfterWarmUp(kRuns, [form] {
        QElapsedTimer t;
        t.start();
        const QPixmap shot = form->grab();
        benchmark::DoNotOptimize(shot.cacheKey());
        return kvbench::msSince(t);
    });
    const double confirm = kvbench::median(confirms);
    const double total = kvbench::median(totals);
    const double serverMs = kvbench::median(own);
    std::printf(
        "\"确定\" of a cash scheme over %d shops and its save, click to list drawn: %.1f ms (\"确定\" %.1f ms); "
        "the server's own time for their calls: %.1f ms as it logged them (the shop read %.1f ms in "
        "process), one render of the window: %.1f ms; ratio %.2f (target at most 2)\n",
        kShops, total, confirm, serverMs, readMs, renderMs, total / (serverMs + renderMs));
    state.counters["total_ms"] = total;
    state.counters["confirm_ms"] = confirm;
    state.counters["server_ms"] = serverMs;
    state.counters["shop_read_ms"] = readMs;
    state.counters["render_ms"] = renderMs;
}

void BM_PromotionCashScheme2kShops(benchmark::State& state)
{
    kvbench::runFormBench(state, [](benchmark::State& st) { measure(st); });
}

BENCHMARK(BM_PromotionCashScheme2kShops)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
