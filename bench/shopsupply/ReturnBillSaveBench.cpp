// What a shop operator waits for when saving a return bill made from a return notice: the notice
// execution dialog makes the bill of a checked return notice's 2,000 open lines, and the measured span
// runs from the click on "保存F2" to the toolbar restored (the header and lines saved, the lines
// reloaded, the notice marked and the notice's and application's quantities recomputed, an open
// notice form updated), through the module library against a reference server; against the server's
// own time for the calls of that span, as its call log gives them. Prints both, their ratio and the
// target.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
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
const QString kOperator = QStringLiteral("S010"); // the demo's return operator managing no warehouse
const QString kPassword = QStringLiteral("1234");
const QString kApplication = QStringLiteral("PACK991190001");
const QString kNotice = QStringLiteral("PNCK991190001");

using kvbench::mdiChild;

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
    kvbench::NoticeSave bench;
    bench.fixture = fixture();
    bench.operatorCode = kOperator;
    bench.password = kPassword;
    bench.module = QStringLiteral("ShopSupplyModule");
    bench.noticesForm = QStringLiteral("TPeihuoRetNotList");
    bench.make = makeBill;
    bench.lines = kLines;
    bench.linesTable = QStringLiteral("PeihuoRetListMX");
    bench.headerTable = QStringLiteral("PeihuoRetList");
    bench.notice = kNotice;
    bench.noticeLines = QStringLiteral("PeihuoRetNotListMX");
    bench.noticeHeader = QStringLiteral("PeihuoRetNotList");
    bench.what = "a return bill";
    kvbench::measureNoticeSave(state, bench);
}

void BM_ReturnBillSaveFromNotice(benchmark::State& state) { kvbench::runFormBench(state, measure); }

BENCHMARK(BM_ReturnBillSaveFromNotice)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
