// What an in/sales/stock analyst waits for: from the click on "统计" in the comprehensive in/sales/
// stock analysis over 20,000 product colours (each in stock at a mall, half of them sold there) to
// the band grid and its sums drawn, through the module library against a reference server; against
// the server's own time for the calls the click sent (the four steps and the rows read back),
// replayed in-process on its database file in the same order, plus one render of the window. Prints
// them, the ratio and the target.

#include <benchmark/benchmark.h>

#include <QDateEdit>
#include <QPushButton>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/CheckListBox.h"
#include "kv/widgets/MergedCellGrid.h"

#include "BenchSteps.h"
#include "FormBench.h"
#include "StatisticsClick.h"

namespace {

constexpr int kRuns = 3;
constexpr int kProducts = 10000; // two colours each

// The products in three classes and two seasons, five of each colour put into the mall warehouse SK01
// by a checked adjustment 40 days back, and one of every other colour sold there by accepted bills.
QStringList fixture()
{
    return {
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, OutPrice1, "
                       "OutPrice2, Stop) SELECT printf('BR%05d', i), printf('测试商品%05d', i), '件', "
                       "printf('%02d', 1 + i % 3), printf('%02d', 1 + i % 2), 100, 90, '0' FROM n;")
            .arg(kProducts),
        QStringLiteral("INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Checker, CheckTime, "
                       "Acception, Stop, ZDR, ZDRQ) VALUES ('SABENCH01', strftime('%Y-%m-%d 00:00:00', 'now', "
                       "'localtime', '-40 days'), '01', 'SK01', 0, 0, 0, '1', '系统管理员', strftime('%Y-%m-%d "
                       "00:00:00', 'now', 'localtime', '-40 days'), '0', '0', '系统管理员', strftime('%Y-%m-%d "
                       "00:00:00', 'now', 'localtime', '-40 days'));"),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, "
                       "ZK, JE, BZJ, BZJE) SELECT 'SABENCH01', i + 1, i + 1, printf('BR%05d', i / 2 + 1), "
                       "printf('%02d', 1 + i % 2), 'M', 5, 100, 1, 500, 100, 500 FROM n;")
            .arg(2 * kProducts - 1),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO POSSellList (DJBH, DJRQ, SupplementTime, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, "
                       "ZDRQ, Acception, Stop) SELECT printf('ZXBR%06d', i), strftime('%Y-%m-%d 00:00:00', 'now', "
                       "'localtime', '-' || (i % 20) || ' days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), "
                       "'01', 'SK01', 'SK01', 'OutPrice1', 0, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', "
                       "'now', 'localtime'), '0', '0' FROM n;")
            .arg(kProducts / 10),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, "
                       "JE, BZJ, BZJE) SELECT printf('ZXBR%06d', i / 10 + 1), i % 10 + 1, i % 10 + 1, "
                       "printf('BR%05d', i + 1), '01', 'M', 1, 100, 1, 100, 100, 100 FROM n;")
            .arg(kProducts - 1),
        QStringLiteral("UPDATE POSSellList SET Acception = '1', Accepter = '系统管理员', AccTime = DJRQ "
                       "WHERE DJBH LIKE 'ZXBR%';"),
    };
}

void chooseArea(kvtest::ClientSession& session, kv::Form* form)
{
    session.dialogs().onModal(QStringLiteral("TFrmAreaSel"), [](QWidget* dlg) {
        auto* list = dlg->findChild<kv::CheckListBox*>(QStringLiteral("SX1"));
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().startsWith(QStringLiteral("M1-")))
                list->item(i)->setCheckState(Qt::Checked);
        dlg->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    });
    kvtest::FormSteps::clickEditButton(form, u"cxButtonEdit2");
}

// The calls the click sent, as the window builds them from its conditions.
QList<kvtest::LoggedCall> sentCalls(kv::Form* form)
{
    const auto day = [form](const char* name) {
        return form->findChild<QDateEdit*>(QString::fromLatin1(name))->date().toString(Qt::ISODate);
    };
    const QString head =
        QStringLiteral("exec st_saleRoteComp '1','%1','%2',").arg(day("RzDateTimeEdit1"), day("RzDateTimeEdit2"));
    const QString tail = QStringLiteral(",'and rtrim(qydm) in (''M1'')',' and rtrim(qydm) not in (''M1'')','','',''");
    QList<kvtest::LoggedCall> sent;
    for (const char* step : {"'a'", "'b'", "'c'", "'1'"}) {
        kvtest::LoggedCall c;
        c.method = QStringLiteral("UpDateTableSTR");
        c.args = {head + QLatin1String(step) + tail, QStringLiteral("0")};
        sent << c;
    }
    kvtest::LoggedCall read;
    read.method = QStringLiteral("GetDataFromSrvRdt");
    read.args = {QStringLiteral("select * from Temp_jxc001 order by lbmc,jjmc,jgmc,productid"), QString(), QString(),
                 QString()};
    sent << read;
    return sent;
}

void measure(benchmark::State& state)
{
    const auto rowsOf = [](kv::Form* form) { return form->findChild<kv::DataSet*>(QStringLiteral("CDS_Main")); };
    const kvbench::ClickMeasure run{
        "TillSales",
        "TFrmSaleRoteComp",
        [](kvtest::ClientSession& session, kv::Form* form) {
            chooseArea(session, form);
            // typed: passes the check, narrows nothing
            kvtest::FormSteps::type(form, u"cxButtonEdit4", QStringLiteral("全部"));
        },
        {},
        [&rowsOf](kv::Form* form) {
            kv::DataSet* rows = rowsOf(form);
            auto* sums = form->findChild<kv::MergedCellGrid*>(QStringLiteral("advsum"));
            return rows && rows->recordCount() >= 2 * kProducts && !sums->cell(0, 0).isEmpty();
        },
        "the run did not show the rows and sums",
        [](kvtest::ClientSession&, kv::Form* form, kvbench::InProcessServer& server) {
            const QList<kvtest::LoggedCall> sent = sentCalls(form);
            return kvbench::medianAfterWarmUp(kRuns, [&] { return server.replay(sent); });
        },
        "the run sent nothing",
        [&rowsOf](kv::Form* form) {
            auto* grid = form->findChild<kv::MergedCellGrid*>(QStringLiteral("advs"));
            return QStringLiteral("in/sales/stock analysis over %1 records, %2 grid rows")
                .arg(rowsOf(form)->recordCount())
                .arg(grid->rowCount());
        },
        "the grid and sums drawn",
        "calls",
    };
    kvbench::measureClick(state, run, fixture());
}

void BM_SaleRoteCompOver20kRecords(benchmark::State& state) { kvbench::runFormBench(state, measure); }

BENCHMARK(BM_SaleRoteCompOver20kRecords)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
