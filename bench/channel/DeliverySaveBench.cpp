// What a channel operator waits for when saving a delivery made from a notice: the notice execution
// dialog makes the delivery of a re-checked notice's 2,000 open lines, and the measured span runs from
// the click on "保存F2" to the toolbar restored (the header and lines saved, the lines reloaded, the
// notice's and request's quantities recomputed, an open notice form updated), through the module
// library against a reference server; against the server's own time for the calls of that span, as
// its call log gives them. Prints both, their ratio and the target.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/widgets/DataGrid.h"

#include "FormBench.h"
#include "NoticeSave.h"

namespace {

constexpr int kLines = 2000;
const QString kOperator = QStringLiteral("Q011"); // the demo's delivery operator
const QString kPassword = QStringLiteral("1234");
const QString kRequest = QStringLiteral("QDA900001");
const QString kNotice = QStringLiteral("QTA900001");

using kvbench::mdiChild;

// A checked request and a re-checked notice made from it, from CK01 to the agent A01 (CK03), with
// 2,000 lines of the demo's stocked product, none executed yet.
QStringList fixture()
{
    const QString header = QStringLiteral(
        "INSERT INTO %1 (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, "
        "Acception, NoticeEnd, Notice, Spare5, Remark%2) VALUES ('%3', strftime('%Y-%m-%d 00:00:00', 'now', "
        "'localtime'), '0102', 'CK01', 'CK03', %4, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', "
        "'localtime'), '1', '1', '0', '0', '0', '0', '0', '0', 1, ''%5);");
    const QString lines = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) INSERT INTO %2 (DJBH, MXBH, "
        "SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, "
        "DFBZJE, BusinessWayID, Spare1) SELECT '%3', i + 1, 1000 + i, 'A26001', '01', 'M', 1, 0, 0, 0, 111.2, 0.8, "
        "111.2, 139, 139, 111.2, 111.2, 1, 139, 139, '01', '0' FROM n;");
    return {
        header.arg(QStringLiteral("RoutePeihuoAppList"), QString(), kRequest).arg(kLines).arg(QString()),
        lines.arg(kLines).arg(QStringLiteral("RoutePeihuoAppListMX"), kRequest),
        header.arg(QStringLiteral("RoutePeihuoNotList"), QStringLiteral(", OrderID"), kNotice)
            .arg(kLines)
            .arg(QStringLiteral(", '") + kRequest + QLatin1Char('\'')),
        lines.arg(kLines).arg(QStringLiteral("RoutePeihuoNotListMX"), kNotice),
    };
}

// Executes the notice with every open line at its open quantity; the delivery form it filled.
kv::Form* makeDelivery(kvtest::ClientSession& session, kv::Form* notices)
{
    auto* list = kv::widgetByName<kv::DataGrid>(notices, u"cxGrid2");
    auto* main = notices->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));
    for (int r = 0; r < list->rowCount() && main->fieldByName(u"DJBH").asString().trimmed() != kNotice; ++r)
        list->setCurrentRow(r);
    if (main->fieldByName(u"DJBH").asString().trimmed() != kNotice)
        return nullptr;
    session.dialogs().onModal(QStringLiteral("TRouteNoticeExecute"), [](QWidget* w) {
        kv::clickButton(w, u"cxCheckBox1");
        kv::setEditText(w, u"cxComboBox1", QStringLiteral("未执行数"));
        kv::clickButton(w, u"RzBitBtn1");
    });
    kv::widgetByName<QToolButton>(notices, u"ToolButton3")->click();
    QApplication::processEvents();
    QApplication::processEvents();
    return mdiChild(session, u"RouteConsignment");
}

void measure(benchmark::State& state)
{
    kvbench::NoticeSave bench;
    bench.fixture = fixture();
    bench.operatorCode = kOperator;
    bench.password = kPassword;
    bench.module = QStringLiteral("ChannelModule");
    bench.noticesForm = QStringLiteral("TRoutePeihuoNotList");
    bench.make = makeDelivery;
    bench.lines = kLines;
    bench.linesTable = QStringLiteral("RoutePeihuoListMX");
    bench.headerTable = QStringLiteral("RoutePeihuoList");
    bench.notice = kNotice;
    bench.noticeLines = QStringLiteral("RoutePeihuoNotListMX");
    bench.noticeHeader = QStringLiteral("RoutePeihuoNotList");
    bench.what = "a delivery";
    kvbench::measureNoticeSave(state, bench);
}

void BM_DeliverySaveFromNotice(benchmark::State& state) { kvbench::runFormBench(state, measure); }

BENCHMARK(BM_DeliverySaveFromNotice)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
