// The channel shipment query and the agent shipment summary through the module library on the demo
// company.
#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QMap>
#include <QPair>
#include <QRadioButton>
#include <QTemporaryDir>

#include "kv/data/DataSet.h"
#include "kv/excel/BiffReader.h"
#include "kv/framework/UOrderManger.h"
#include "kv/framework/showitem.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/CheckListBox.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/StringGrid.h"

#include "ChannelStatSteps.h"

namespace {

using namespace kvtest::FormSteps;

using channelstats::direct;
using channelstats::s;
using channelstats::startSession;

class Window : public channelstats::StatForm {
public:
    using StatForm::StatForm;
    void pickDealer(const char* code) { pickCustomer("cxButtonEdit3", code); }
    kv::DataGrid* grid() const { return kv::widgetByName<kv::DataGrid>(form, u"cxGrid1DBTableView1"); }
    kv::DataSet* rows() const { return kvtest::FormSteps::dataSet(form, "CDS_Main"); }
    bool costShown() const
    {
        const int cost = grid()->columnOfField(QStringLiteral("CBJE"));
        return cost >= 0 && grid()->column(cost).visible;
    }
    // The field's value in the row of the dealer warehouse.
    double value(const char* dm1, const char16_t* field) const
    {
        kv::DataSet* set = rows();
        for (set->first(); !set->eof(); set->next())
            if (set->fieldByName(u"DM1").asString().trimmed() == s(dm1))
                return set->fieldByName(QStringView(field)).asFloat();
        return -999;
    }
};

// A statement straight on the server's database file (the schema names the server's collation; a
// plain comparison stands in for it here).
void serverSql(kvtest::ClientSession& session, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(session.server().databasePath().toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_create_collation(db, "KV", SQLITE_UTF8, nullptr, [](void*, int n1, const void* a, int n2, const void* b) {
        const int c = std::memcmp(a, b, size_t(std::min(n1, n2)));
        return c != 0 ? c : n1 - n2;
    });
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

} // namespace

// The shipment query: the remote call of the defaults (every dealer warehouse), the dealer names from the
// warehouse cache, the deliveries, returns, nets and cost per warehouse as the views hold them.
TEST(FranchiserShipment, TheCallAndTheRows)
{
    auto session = startSession();
    Window w(*session, "TFranchiserShipment");
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(w.form->caption(), s("渠道出货明细表"));
    w.run();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(kvtest::lastCallArgs(session->server(), QStringLiteral("GetQueryDataFromServer")),
              (QStringList{QStringLiteral("vw_routePeihuo"),
                           QStringLiteral(" djrq>='%1' and djrq<='%2'")
                               .arg(today.addMonths(-1).toString(Qt::ISODate), today.toString(Qt::ISODate)),
                           QStringLiteral("FranchiserShipment")}));

    w.month();
    w.run();
    kv::DataSet* rows = w.rows();
    ASSERT_EQ(rows->recordCount(), 2); // RS8A and RS8B
    EXPECT_EQ(w.value("RS8A", u"SL1"), 6);
    EXPECT_EQ(w.value("RS8A", u"SL2"), 1);
    EXPECT_EQ(w.value("RS8A", u"SUMSL"), 5);
    EXPECT_EQ(w.value("RS8A", u"SUMJE"), 480 - 80);
    EXPECT_EQ(w.value("RS8A", u"CBJE"), 5 * 36); // RS8001 at its CostPrice
    EXPECT_EQ(w.value("RS8B", u"JE1"), 432);
    const QString where = QStringLiteral(" WHERE DM1 = 'RS8B' AND djrq >= '2024-01-01' AND djrq <= '2024-01-31'");
    EXPECT_EQ(w.value("RS8B", u"SL1"),
              direct(*session, QStringLiteral("SELECT SUM(SL) FROM vw_RoutePeihuoList") + where));
    rows->locate(QStringLiteral("DM1"), QStringLiteral("RS8A"));
    EXPECT_EQ(rows->fieldByName(u"DM1MC").asString().trimmed(), s("统计代理仓"));

    // an agent and the states as pieces
    w.pickDealer("RS8A");
    chooseItem(w.form, u"cxComboBox1", s("已验收"));
    chooseItem(w.form, u"cxComboBox2", s("未发出"));
    w.run();
    EXPECT_EQ(kvtest::lastCallArgs(session->server(), QStringLiteral("GetQueryDataFromServer")).value(1),
              s(" Acception=1  and djrq>='2024-01-01' and djrq<='2024-01-31' and Send<>1  and  DM1 in ('RS8A')"));
}

// Without 207-002-002 the cost column never shows, also after a saved layout and in the chooser; the
// administrator sees it. A two-field sort orders the rows and the next run drops it. The export writes
// the title rows into the chosen name + ".xls".
TEST(FranchiserShipment, TheCostRightTheSortAndTheExport)
{
    {
        auto admin = startSession();
        Window w(*admin, "TFranchiserShipment");
        w.month();
        w.run();
        EXPECT_TRUE(w.costShown());

        // ascending SL1, then descending JE2
        admin->dialogs().onModal(QStringLiteral("TFrmOrderManager"), [](QWidget* dlg) {
            auto* form = static_cast<TFrmOrderManager*>(dlg);
            for (int row = 1; row < form->Rzgrid->rowCount(); ++row) {
                const QString field = form->Rzgrid->cell(4, row);
                if (field == u"SL1") {
                    form->Rzgrid->setCell(1, row, s("√"));
                    form->Rzgrid->setCell(3, row, s("√"));
                } else if (field == u"JE2") {
                    form->Rzgrid->setCell(1, row, s("√"));
                    form->Rzgrid->setCell(3, row, QString());
                }
            }
            kv::clickButton(form, u"BitBtn1");
        });
        chooseMenuItem(w.form, s("操作"), s("排序"));
        EXPECT_EQ(w.rows()->indexName(), QStringLiteral("xx"));
        w.rows()->first();
        EXPECT_EQ(w.rows()->fieldByName(u"DM1").asString().trimmed(),
                  QStringLiteral("RS8A")); // 6 before 6, JE2 1 then 0
        w.run();
        EXPECT_TRUE(w.rows()->indexName().isEmpty());

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("a.xls"));
        admin->dialogs().answerFile(file);
        w.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->trigger();
        EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral(".xls")));
        EXPECT_FALSE(QFileInfo::exists(file));
        QMap<QPair<int, int>, QString> cells;
        for (const kv::excel::BiffCell& c : kv::excel::readBiffSheet(file + QStringLiteral(".xls")))
            cells[{c.row, c.column}] = c.value.toString();
        EXPECT_EQ(cells.value({0, 3}), s("经销商出货明细表"));
        EXPECT_EQ(cells.value({1, 0}), s("渠道仓库:"));
        EXPECT_EQ(cells.value({1, 5}), s("统计日期:2024-01-01至2024-01-31"));
        EXPECT_TRUE(cells.value({2, 0}).startsWith(s("制表人："))) << cells.value({2, 0}).toStdString();

        // a layout showing every column, saved
        admin->dialogs().answer(kv::mrOk, s("格式成功保存！"));
        chooseMenuItem(w.form, s("操作"), s("保存格式"));
    }
    auto session = startSession(QStringLiteral("Q001"));
    Window w(*session, "TFranchiserShipment");
    EXPECT_FALSE(w.costShown());
    w.month();
    w.run();
    EXPECT_FALSE(w.costShown());
    bool locked = false;
    session->dialogs().onModal(QStringLiteral("TFrmShowItem"), [&](QWidget* dlg) {
        auto* form = static_cast<TFrmShowItem*>(dlg);
        locked = !(form->clbox->item(8)->flags() & Qt::ItemIsEnabled);
        form->clbox->setAllChecked(true);
        kv::clickButton(form, u"BitBtn1");
    });
    chooseMenuItem(w.form, s("操作"), s("显示格式"));
    EXPECT_TRUE(locked);
    EXPECT_FALSE(w.costShown());
    EXPECT_TRUE(w.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->isVisible());
}

// The summary: the date basis as a table, no dealer sums every one, the quantity footer, the cost only
// with its right (also after "清除格式"), "取消过滤" shows every row again, a refused run says so.
TEST(AgentShipmentSum, TheBasisTheRowsAndTheRights)
{
    auto session = startSession();
    Window w(*session, "TAgentShipmentSum");
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(w.form->caption(), s("渠道出货汇总统计"));
    w.month();
    const QString head = QStringLiteral("exec st_getQueryDataFromServer");
    const struct {
        int basis;
        const char* condition;
    } bases[] = {{2, " djrq>=''2024-01-01'' and djrq<=''2024-01-31''"},
                 {0, " SendTime>=''2024-01-01'' and SendTime<=''2024-01-31''"},
                 {1, " AccTime>=''2024-01-01'' and AccTime<=''2024-01-31''"}};
    for (const auto& b : bases) {
        kv::widgetByName<QRadioButton>(w.form, QStringLiteral("RadioGroup1%1").arg(b.basis + 1))->click();
        w.run();
        EXPECT_EQ(kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"), head),
                  QStringLiteral("exec st_getQueryDataFromServer 'vw_routePeihuo','%1','AgentShipmentSum'")
                      .arg(s(b.condition)))
            << b.basis;
    }
    kv::widgetByName<QRadioButton>(w.form, u"RadioGroup13")->click();
    w.run();
    ASSERT_EQ(w.rows()->recordCount(), 2);
    EXPECT_EQ(w.value("RS8A", u"SL"), 6 + 0 - 1);
    EXPECT_EQ(w.value("RS8B", u"SL"), 6);
    EXPECT_EQ(w.value("RS8A", u"CBJE"), 5 * 36);
    EXPECT_EQ(w.grid()->footerText(w.grid()->columnOfField(QStringLiteral("SL"))), s("数量：11"));
    EXPECT_TRUE(w.costShown());

    // a filter, then every row again
    w.rows()->setFilter(QStringLiteral("DM1='RS8A'"));
    w.rows()->setFiltered(true);
    ASSERT_EQ(w.rows()->recordCount(), 1);
    chooseMenuItem(w.form, s("操作"), s("取消过滤"));
    EXPECT_EQ(w.rows()->recordCount(), 2);

    // a refused run: the message, the rows stay
    chooseItem(w.form, u"cxComboBox3", s("渠道退货单"));
    serverSql(*session, "ALTER TABLE SpList RENAME TO SpListAway");
    session->dialogs().answer(kv::mrOk, s("远程数据连接错误！"));
    w.run();
    EXPECT_EQ(session->dialogs().lastText(), s("远程数据连接错误！"));
    EXPECT_FALSE(w.rows()->isActive()) << "no rows of an earlier run pass for the result";
}

TEST(AgentShipmentSum, TheCostColumnFollowsItsRight)
{
    auto session = startSession(QStringLiteral("Q001"));
    Window w(*session, "TAgentShipmentSum");
    w.month();
    w.run();
    EXPECT_FALSE(w.costShown());
    session->dialogs().answer(kv::mrOk, s("删除格式成功！"));
    chooseMenuItem(w.form, s("操作"), s("清除格式"));
    EXPECT_FALSE(w.costShown());
    EXPECT_TRUE(w.grid()->column(w.grid()->columnOfField(QStringLiteral("JE"))).visible);
    // no dealer: every dealer warehouse of the month
    EXPECT_EQ(w.rows()->recordCount(), 2);
}

// A saved layout of fewer rows than columns sets the columns it has rows for and leaves the rest.
TEST(AgentShipmentSum, ALayoutOfFewerRowsLeavesTheRest)
{
    auto session = startSession();
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(kv::mainWindow()->localConnection(),
                           "insert into List_view (cListName, iNo, cFieldName, cShowName, iWidth, bShow) values "
                           "('渠道出货汇总统计', 0, 'DM1', '经销商代码', 90, 0)",
                           nullptr, nullptr, &error),
              SQLITE_OK)
        << error;
    Window w(*session, "TAgentShipmentSum");
    w.month();
    w.run();
    EXPECT_FALSE(w.grid()->column(0).visible);
    EXPECT_EQ(w.grid()->column(0).width, 90);
    for (int i = 1; i < w.grid()->columnCount(); ++i)
        EXPECT_TRUE(w.grid()->column(i).visible) << i;
}
