// What a shop operator waits for when saving a return bill made from a return notice: the notice
// execution dialog makes the bill of a checked return notice's 2,000 open lines, and the measured span
// runs from the click on "保存F2" to the toolbar restored (the header and lines saved, the lines
// reloaded, the notice marked and the notice's and application's quantities recomputed, an open
// notice form updated), through the module library against a reference server; against the server's
// own time for the calls of that span, as its call log gives them. Prints both, their ratio and the
// target.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

#include "BenchSteps.h"
#include "FormBench.h"

namespace {

constexpr int kLines = 2000;
constexpr int kRuns = 5;
const QString kOperator = QStringLiteral("S010"); // the demo's return operator managing no warehouse
const QString kPassword = QStringLiteral("1234");
const QString kApplication = QStringLiteral("PACK991190001");
const QString kNotice = QStringLiteral("PNCK991190001");

using kvbench::median;
using kvbench::msSince;

// A checked return application and a checked return notice made from it, from the demo's shop
// warehouse CK9911 back to CK991, with 2,000 lines of the demo's return product, none returned yet.
QStringList fixture()
{
    const QString header = QStringLiteral(
        "INSERT INTO %1 (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, "
        "Send, Acception, NoticeEnd, Notice, Remark%2) VALUES ('%3', strftime('%Y-%m-%d 00:00:00', 'now', "
        "'localtime'), '0101', 'CK9911', 'CK991', 'OutPrice2', 0.9, %4, 0, 0, '系统管理员', strftime('%Y-%m-%d "
        "00:00:00', 'now', 'localtime'), '1', '0', '0', '0', '0', '0', '0', ''%5);");
    const QString lines = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) INSERT INTO %2 (DJBH, MXBH, "
        "SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) SELECT '%3', i + 1, "
        "1000 + i, 'R991001', '01', 'M', 1, 1, 0, 0, 81, 0.9, 81, 90, 90 FROM n;");
    return {
        header.arg(QStringLiteral("PeihuoRetAppList"), QString(), kApplication).arg(kLines).arg(QString()),
        lines.arg(kLines).arg(QStringLiteral("PeihuoRetAppListMX"), kApplication),
        header.arg(QStringLiteral("PeihuoRetNotList"), QStringLiteral(", OrderID"), kNotice)
            .arg(kLines)
            .arg(QStringLiteral(", '") + kApplication + QLatin1Char('\'')),
        lines.arg(kLines).arg(QStringLiteral("PeihuoRetNotListMX"), kNotice),
    };
}

kv::Form* mdiChild(kvtest::ClientSession& session, QStringView name)
{
    for (kv::Form* child : session.mdiChildren())
        if (child->objectName() == name)
            return child;
    return nullptr;
}

kv::Form* shownForm(QStringView name)
{
    for (kv::Form* form : kv::Form::forms())
        if (form->objectName() == name && !form->isHidden())
            return form;
    return nullptr;
}

// Executes the notice with every open line at its open quantity; the return bill form it filled.
kv::Form* makeBill(kvtest::ClientSession& session, kv::Form* notices)
{
    auto* list = kv::widgetByName<kv::DataGrid>(notices, u"cxGrid2");
    auto* main = notices->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));
    for (int r = 0; r < list->rowCount() && main->fieldByName(u"DJBH").asString().trimmed() != kNotice; ++r)
        list->setCurrentRow(r);
    if (main->fieldByName(u"DJBH").asString().trimmed() != kNotice)
        return nullptr;
    kv::widgetByName<QToolButton>(notices, u"ToolButton3")->click();
    kv::Form* dialog = shownForm(u"PeiHuoNoticeExecute");
    if (dialog == nullptr)
        return nullptr;
    kv::widgetByName<QComboBox>(dialog, u"cxComboBox1")->setCurrentText(QStringLiteral("未配货执行数"));
    auto* all = kv::widgetByName<QCheckBox>(dialog, u"cxCheckBox1");
    all->setChecked(true);
    emit all->clicked(true);
    kv::clickButton(dialog, u"RzBitBtn1");
    QApplication::processEvents();
    return mdiChild(session, u"PeihuoRetList");
}

void measure(benchmark::State& state)
{
    kvtest::ClientSession session(kvbench::formSession(fixture(), kOperator, kPassword));
    session.loadModule(QStringLiteral("ShopSupplyModule"));

    std::vector<double> saves, own;
    int saved = 0;
    for (int run = 0; run < kRuns + 1; ++run) {
        kv::Form* notices = session.openForm(QStringLiteral("TPeihuoRetNotList"));
        kv::Form* bill = makeBill(session, notices);
        auto* lines = bill ? bill->findChild<kv::DataSet*>(QStringLiteral("CDS_delta")) : nullptr;
        if (lines == nullptr || lines->recordCount() != kLines) {
            state.SkipWithError("the notice execution did not make the return bill's lines");
            return;
        }
        const QString number =
            bill->findChild<kv::DataSet*>(QStringLiteral("CDS_main"))->fieldByName(u"DJBH").asString().trimmed();
        const qsizetype before = kvtest::loggedCalls(session.server()).size();
        QElapsedTimer clock;
        clock.start();
        kv::widgetByName<QToolButton>(bill, u"btnSave")->click();
        QApplication::processEvents();
        const double save = msSince(clock);
        int serverMs = 0;
        const QList<kvtest::LoggedCall> calls = kvtest::loggedCalls(session.server());
        for (qsizetype i = before; i < calls.size(); ++i)
            serverMs += calls[i].ms;
        const kv::RecordSet count =
            kvtest::query(*session.server().connect(),
                          QStringLiteral("select count(*) from PeihuoRetListMX where DJBH='%1'").arg(number));
        saved = count.rowCount() == 1 ? count.textAt(0, 0).toInt() : 0;
        if (saved != kLines) {
            state.SkipWithError("the save did not store the return bill's lines");
            return;
        }
        // The next run executes the notice again from the start.
        kvtest::query(*session.server().connect(),
                      QStringLiteral("delete from PeihuoRetListMX where DJBH='%1' delete from PeihuoRetList where "
                                     "DJBH='%1' update PeihuoRetNotListMX set SL3=0 where DJBH='%2' update "
                                     "PeihuoRetNotList set NoticeEnd='0', Executed='0' where DJBH='%2'")
                          .arg(number, kNotice));
        bill->close();
        notices->close();
        QApplication::processEvents();
        if (run == 0)
            continue; // warm-up
        saves.push_back(save);
        own.push_back(serverMs);
    }
    const double save = median(saves);
    const double serverMs = median(own);
    std::printf("save of a return bill of %d lines made from a notice, click to toolbar restored: %.1f ms; server's "
                "own time for its calls: %.1f ms; ratio %.2f (target at most 2)\n",
                saved, save, serverMs, save / serverMs);
    state.counters["save_ms"] = save;
    state.counters["server_ms"] = serverMs;
}

void BM_ReturnBillSaveFromNotice(benchmark::State& state) { kvbench::runFormBench(state, measure); }

BENCHMARK(BM_ReturnBillSaveFromNotice)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
