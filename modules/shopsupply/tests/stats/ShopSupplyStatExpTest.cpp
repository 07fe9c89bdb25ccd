// The shop supply size-column statistics through the module library on the demo company.
#include <gtest/gtest.h>

#include <QComboBox>

#include "kv/data/DataSet.h"
#include "kv/rtl/Application.h"

#include "StatExpSteps.h"

namespace {

using namespace kvtest::FormSteps;
using docstat::s;
using statexp::ExpWindow;

std::unique_ptr<kvtest::ClientSession> startSession(const QString& user = QString())
{
    return docstat::startSession("ShopSupplyModule", user);
}

// A shop (nature 3 or 8) whose warehouse received a delivery with lines.
QString deliveredShop(kvtest::ClientSession& session)
{
    return column(session.server(),
                  QStringLiteral("SELECT TOP 1 c.CustomerID FROM PeihuoStoList h JOIN CustomerList c ON c.DefStock = "
                                 "h.DM1 WHERE c.SXDM IN ('3','8') AND h.DJBH IN (SELECT DJBH FROM "
                                 "PeihuoStoListMX) ORDER BY h.DJRQ DESC, h.DJBH"))
        .value(0);
}

const char* const kSuffixes[] = {"_明细_颜色", "_明细", "_汇总_颜色", "_汇总"};

} // namespace

// A row per member: its caption, rights item, views and their statement head, the fixed columns of
// its four sets with the totals after the sizes, its layout names (the delivery member's titles
// trimmed) and the clear item's caption.
TEST(PeiHuoStatExp, TheMembersTable)
{
    auto session = startSession();
    const QString shop = deliveredShop(*session);
    ASSERT_FALSE(shop.isEmpty());
    const struct {
        const char* form;
        const char* caption;
        const char* right;
        const char* views[3];
        const char* head;
        int fixed[4];
        const char* clear;
    } members[] = {
        {"TPeiHuoStatExp",
         "终端配货扩展统计",
         "202-006-001",
         {" VW_PeihuoStoListExp ", " VW_PeihuoRetListExp ", "VW_PeihuoALLExp"},
         "exec st_getQueryDataFromServer '",
         {19, 17, 6, 4},
         "清除格式"},
        {"TPeiHuoStatOrderExp",
         "终端配货订单扩展统计",
         "202-002-001",
         {" VW_PeihuoAPPListExp ", " VW_PeihuoRetAppListExp ", "VW_PeihuoOrderExp"},
         "exec st_getQueryDataFromServer '",
         {15, 13, 6, 4},
         "清除格式"},
        {"TPeiHuoStatNoticeExp",
         "终端配货通知扩展统计",
         "202-004-001",
         {" VW_PeihuoStoNotListExp ", " VW_PeihuoRetNotListExp ", "VW_PeihuoNoticeExp"},
         "exec st_getQueryDataFromServer'",
         {16, 14, 6, 4},
         "清楚格式"},
    };
    const char* const kinds[] = {"PurchaseAppMXKZ", "PurchaseAppMXKZNG", "PurchaseAppSUMKZ", "PurchaseAppSUMKZNG"};
    for (const auto& m : members) {
        ExpWindow w(*session, m.form);
        ASSERT_NE(w.form, nullptr) << m.form;
        EXPECT_EQ(w.form->caption(), s(m.caption));
        EXPECT_TRUE(w.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->isVisible()) << m.form;
        EXPECT_EQ(w.form->findChild<QAction*>(QStringLiteral("N6"))->text(), s(m.clear)) << m.form;
        w.pickCustomer(shop.toUtf8().constData());
        w.setDates(QDate(2000, 1, 1), QDate::currentDate());
        auto* choice = w.form->findChild<QComboBox*>(QStringLiteral("cxComboBox2"));
        for (int c = 0; c < 3; ++c) {
            choice->setCurrentIndex(c == 2 ? 0 : c + 1);
            w.kind(true, true);
            w.run();
            const QString sent = w.sent(QStringLiteral("exec st_getQueryDataFromServer"));
            EXPECT_TRUE(sent.startsWith(s(m.head) + s(m.views[c]) + QStringLiteral("','"))) << sent.toStdString();
        }
        choice->setCurrentIndex(0);
        for (int k = 0; k < 4; ++k) {
            w.kind(k < 2, k % 2 == 0);
            w.run();
            const QString sent = k == 3 && m.form == std::string("TPeiHuoStatExp")
                                     ? w.sent(QStringLiteral("exec st_GetQueryDataFromServer"))
                                     : w.sent(QStringLiteral("exec st_getQueryDataFromServer"));
            EXPECT_TRUE(sent.endsWith(QStringLiteral("','%1'").arg(QLatin1String(kinds[k])))) << sent.toStdString();
            ASSERT_NE(w.shown(), nullptr) << m.form << k;
            const QStringList fields = w.fields();
            const int f = m.fixed[k];
            // the demo's sizes: four positions
            ASSERT_EQ(fields.size(), f + 4 + 3) << m.form << k << fields.join(u',').toStdString();
            EXPECT_EQ(fields.at(f), QStringLiteral("WZ1")) << m.form << k;
            EXPECT_EQ(fields.mid(f + 4).join(u','),
                      k < 2 ? QStringLiteral("SUMSL,bzj,JE") : QStringLiteral("SUMSL,BZJ,JE"))
                << m.form << k;
            EXPECT_EQ(w.grid()->column(0).width, 60);
            EXPECT_EQ(w.grid()->column(f).width, 25);
            EXPECT_EQ(w.grid()->column(f + 4).width, 80);
            EXPECT_FALSE(w.shown()->isEmpty()) << m.form << k;
            session->dialogs().answer(kv::mrOk, s("格式成功保存！"));
            w.menu("N4");
            EXPECT_EQ(docstat::layoutRows(s(m.caption) + s(kSuffixes[k])), f + 4 + 3) << m.form << k;
        }
        // the delivery member keeps its titles without their outer blanks
        const bool trimmed = m.form == std::string("TPeiHuoStatExp");
        EXPECT_EQ(docstat::localCount(s("select count(*) from List_view where cListName = '%1_汇总' and cFieldName = "
                                        "'SPMC' and cShowName = '  商品名称'")
                                          .arg(s(m.caption))),
                  trimmed ? 0 : 1)
            << m.form;
        // "清除格式": the four names at once
        session->dialogs().answer(kv::mrOk, s("格式清除成功！！！"));
        w.menu("N6");
        EXPECT_EQ(session->dialogs().lastText(), s("格式清除成功！！！"));
        for (const char* suffix : kSuffixes)
            EXPECT_EQ(docstat::layoutRows(s(m.caption) + s(suffix)), 0) << m.form << suffix;
        // the order member hides every column until the next run
        EXPECT_EQ(w.visibleFields().isEmpty(), m.form == std::string("TPeiHuoStatOrderExp")) << m.form;
        w.form->close();
    }

    // the shop supply operators export the delivery statistics only
    auto other = startSession(QStringLiteral("S001"));
    for (const auto& m : members) {
        ExpWindow w(*other, m.form);
        EXPECT_EQ(w.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->isVisible(),
                  m.form == std::string("TPeiHuoStatExp"))
            << m.form;
        w.form->close();
    }
}

// The example sizes: a title per position naming each size line's size ("_" where a later line has
// none) after the fixed columns and before the totals, under three title lines; no sizes: the fixed
// and total columns alone.
TEST(PeiHuoStatExp, TheSizeColumns)
{
    auto session = startSession();
    statexp::execute(*session, statexp::partSizes());
    ExpWindow w(*session, "TPeiHuoStatExp");
    w.pickCustomer(deliveredShop(*session).toUtf8().constData());
    w.setDates(QDate(2000, 1, 1), QDate::currentDate());
    w.kind(true, false);
    w.run();
    const QStringList titles = w.titles();
    ASSERT_EQ(titles.size(), 17 + 3 + 3);
    EXPECT_EQ(titles.mid(17), QStringList({s("尺码|S|110"), s("尺码|M|120"), s("尺码|XL|_"), s("合计数量"), s("标准价"),
                                           s("标准金额")}));
    EXPECT_EQ(titles.at(5), s("  仓库名称"));
    // the totals' footers sum their columns
    EXPECT_FALSE(w.grid()->footerText(17 + 3).isEmpty());

    statexp::execute(*session, {QStringLiteral("DELETE FROM Guige2")});
    w.run();
    EXPECT_EQ(w.titles().size(), 17 + 3);
    EXPECT_EQ(w.fields().mid(17).join(u','), QStringLiteral("SUMSL,bzj,JE"));

    // a failed run names its failure and shows no rows, of the earlier one or its own
    kv::DataSet* rows = w.shown();
    ASSERT_TRUE(rows->isActive());
    session->dialogs().allowMessages(kv::mrOk);
    // a layout that cannot be read fails the run too
    docstat::localSql(QStringLiteral("ALTER TABLE List_view RENAME TO List_view_away"));
    w.run();
    docstat::localSql(QStringLiteral("ALTER TABLE List_view_away RENAME TO List_view"));
    EXPECT_TRUE(session->dialogs().lastText().startsWith(s("远程数据连接错误！")));
    EXPECT_FALSE(rows->isActive());
    w.run();
    ASSERT_TRUE(rows->isActive());
    docstat::serverSql(*session, QStringLiteral("DROP VIEW VW_PeihuoALLExp"));
    w.run();
    EXPECT_TRUE(session->dialogs().lastText().startsWith(s("远程数据连接错误！")));
    EXPECT_GT(session->dialogs().lastText().size(), s("远程数据连接错误！").size());
    EXPECT_FALSE(rows->isActive());
}

// The condition of the example after its leading blank, then the shop's; a blank shop stops the
// run with its message and sends nothing, and in the order member a run with a shop right after it
// goes normally; the date type chooses the dates' column.
TEST(PeiHuoStatExp, TheConditionAndTheRequiredShop)
{
    auto session = startSession();
    const QString shop = deliveredShop(*session);
    // the picker's condition names the shop's warehouse
    const QString warehouse =
        column(session->server(), QStringLiteral("SELECT DefStock FROM CustomerList WHERE CustomerID = '%1'").arg(shop))
            .value(0)
            .trimmed();
    for (const char* form : {"TPeiHuoStatExp", "TPeiHuoStatOrderExp"}) {
        ExpWindow w(*session, form);
        session->dialogs().answer(kv::mrOk, s("商店不能为空，请选择！"));
        const int before = w.sentCount(QStringLiteral("exec st_getQueryDataFromServer"));
        w.run();
        EXPECT_EQ(session->dialogs().lastText(), s("商店不能为空，请选择！"));
        EXPECT_EQ(w.sentCount(QStringLiteral("exec st_getQueryDataFromServer")), before);
        w.pickCustomer(shop.toUtf8().constData());
        w.setDates(QDate(2024, 1, 1), QDate(2024, 1, 31));
        chooseItem(w.form, u"cxComboBox1", form == std::string("TPeiHuoStatExp") ? s("未验收") : s("未审核"));
        w.run();
        const QString condition = statexp::conditionOf(w.sent(QStringLiteral("exec st_getQueryDataFromServer")))
                                      .replace(QStringLiteral("''"), QStringLiteral("'"));
        const QString state = form == std::string("TPeiHuoStatExp") ? s("Acception") : s("Checked");
        EXPECT_EQ(
            condition,
            QStringLiteral(" %1<>1  and djrq>='2024-01-01' and djrq<='2024-01-31' and Stop<>1  and  DM1 in ('%2')")
                .arg(state, warehouse))
            << condition.toStdString();
        if (form == std::string("TPeiHuoStatOrderExp")) {
            // "统计" and "退出" pressed while the call runs: nothing more sent, the window stays
            const int sent = w.sentCount(QStringLiteral("exec st_getQueryDataFromServer"));
            kv::DataSet* rows = w.rows("CDS_MXGN");
            bool pressed = false;
            rows->setAfterOpen([&](kv::DataSet&) {
                if (!pressed) {
                    pressed = true;
                    w.run();
                    kv::clickButton(w.form, u"RzBitBtn2");
                }
            });
            w.run();
            rows->setAfterOpen({});
            EXPECT_TRUE(pressed);
            EXPECT_EQ(w.sentCount(QStringLiteral("exec st_getQueryDataFromServer")), sent + 1);
            EXPECT_TRUE(w.form->isVisible());
        }
        w.form->close();
    }
    ExpWindow w(*session, "TPeiHuoStatExp");
    w.pickCustomer(shop.toUtf8().constData());
    w.setDates(QDate(2024, 1, 1), QDate(2024, 1, 31));
    chooseItem(w.form, u"cxComboBox5", s("验收日期"));
    w.run();
    EXPECT_TRUE(statexp::conditionOf(w.sent(QStringLiteral("exec st_getQueryDataFromServer")))
                    .startsWith(s(" ACCTime>=''2024-01-01'' and ACCTime<=''2024-01-31'' and Stop<>1 ")));
}

// A saved layout comes back by position; title clicks on a column alternate descending and
// ascending, another column starts again descending; "过滤" filters the rows and the footers follow,
// "取消过滤" shows every row again, a filter the rows refuse is swallowed; the export's heading lines and the titles
// from sheet row 5.
TEST(PeiHuoStatExp, LayoutSortFilterAndExport)
{
    auto session = startSession();
    ExpWindow w(*session, "TPeiHuoStatExp");
    const QString shop = deliveredShop(*session);
    w.pickCustomer(shop.toUtf8().constData());
    w.setDates(QDate(2000, 1, 1), QDate::currentDate());
    w.kind(true, true);
    w.run();
    kv::DataGrid* grid = w.grid();
    // column 2 narrowed and column 3 hidden, saved, then rebuilt by the next run
    kv::GridColumn c2 = grid->column(2);
    c2.width = 33;
    grid->setColumn(2, c2);
    grid->setColumnVisible(3, false);
    session->dialogs().answer(kv::mrOk, s("格式成功保存！"));
    w.menu("N4");
    w.run();
    EXPECT_EQ(grid->column(2).width, 33);
    EXPECT_FALSE(grid->column(3).visible);
    EXPECT_TRUE(grid->column(4).visible);

    kv::DataSet* rows = w.shown();
    ASSERT_GT(rows->recordCount(), 1);
    emit grid->titleClick(1, QStringLiteral("DJBH"));
    EXPECT_EQ(rows->sort(), QStringLiteral("DJBH DESC"));
    emit grid->titleClick(1, QStringLiteral("DJBH"));
    EXPECT_EQ(rows->sort(), QStringLiteral("DJBH ASC"));
    emit grid->titleClick(1, QStringLiteral("DJBH"));
    EXPECT_EQ(rows->sort(), QStringLiteral("DJBH DESC"));
    emit grid->titleClick(0, QStringLiteral("DJRQ"));
    EXPECT_EQ(rows->sort(), QStringLiteral("DJRQ DESC"));

    rows->first();
    const QString number = rows->fieldByName(u"DJBH").asString().trimmed();
    const int all = rows->recordCount();
    const int sumColumn = grid->columnOfField(QStringLiteral("SUMSL"));
    const QString allSum = grid->footerText(sumColumn);
    w.filter("N1", QStringLiteral("DJBH"), number);
    const int filtered = rows->recordCount();
    EXPECT_GT(filtered, 0);
    EXPECT_LT(filtered, all);
    double sum = 0;
    for (rows->first(); !rows->eof(); rows->next())
        sum += rows->fieldByName(u"SUMSL").asFloat();
    EXPECT_NEAR(grid->footerText(sumColumn).toDouble(), sum, 0.001);
    w.menu("N2");
    EXPECT_EQ(rows->recordCount(), all);
    EXPECT_EQ(grid->footerText(sumColumn), allSum);
    // a filter the rows refuse is swallowed: no box, the rows as they were
    const int boxes = int(session->dialogs().shown().size());
    w.filter("N1", QStringLiteral("DJBH"), number, QStringLiteral(">>"));
    ASSERT_EQ(int(session->dialogs().shown().size()), boxes + 1);
    EXPECT_EQ(session->dialogs().shown().last().className, QStringLiteral("TFormFilterUnit"));
    EXPECT_EQ(rows->recordCount(), all);

    w.setDates(QDate(2001, 5, 1), QDate(2001, 5, 2)); // changed after the run: not in the heading
    const QList<kv::excel::Worksheet> sheets = w.exportSheets();
    ASSERT_EQ(sheets.size(), 1);
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(sheets[0].text(1, 1),
              s("日期: 2000-01-01--") + today + s("    验收：全部   单据选择：全部      品牌：全部    +颜色"));
    EXPECT_EQ(sheets[0].text(2, 1), s("商店：") + kv::editText(w.form, u"cxButtonEdit3"));
    EXPECT_EQ(sheets[0].text(3, 1), s("商品：全部"));
    EXPECT_EQ(sheets[0].text(5, 1), s("单据日期"));
}

// A failed run whose reconnection fails too (the server gone): the reconnection's own
// "远程服务器连接错误！" ends the run through the application's error display, in place of the run's
// "远程数据连接错误！", in the size-column form and in the analysis.
TEST(PeiHuoStatExp, AFailedReconnectionEndsTheRunWithItsOwnError)
{
    for (const char* form : {"TPeiHuoStatExp", "TPeihuoDataAnalyse"}) {
        SCOPED_TRACE(form);
        auto session = startSession();
        const QString shop = deliveredShop(*session);
        docstat::StatWindow w(*session, form);
        ASSERT_NE(w.form, nullptr);
        w.pickCustomer(shop.toUtf8().constData());
        session->server().stop();
        session->dialogs().allowMessages(kv::mrOk);
        w.run();
        const QStringList texts = session->dialogs().texts();
        EXPECT_TRUE(texts.contains(s("远程服务器连接错误！"))) << texts.join(u'|').toStdString();
        for (const QString& text : texts)
            EXPECT_FALSE(text.startsWith(s("远程数据连接错误！"))) << text.toStdString();
    }
}

// The fixed fields have their kinds and widths: the dates date-times, codes of 6, names of 30, the
// acceptor of 10, the remark of 200, the others texts of 20.
TEST(PeiHuoStatExp, TheFixedFieldsKindsAndWidths)
{
    auto session = startSession();
    ExpWindow w(*session, "TPeiHuoStatExp");
    kv::DataSet* detail = dataSet(w.form, "CDS_MXG1");
    ASSERT_NE(detail, nullptr);
    const struct {
        const char16_t* field;
        kv::FieldType type;
        int size;
    } cases[] = {
        {u"DJRQ", kv::FieldType::DateTime, 0},    {u"SendTime", kv::FieldType::DateTime, 0},
        {u"AccTime", kv::FieldType::DateTime, 0}, {u"ZDRQ", kv::FieldType::DateTime, 0},
        {u"DM1", kv::FieldType::String, 6},       {u"DM1MC", kv::FieldType::String, 30},
        {u"Accepter", kv::FieldType::String, 10}, {u"Expr5", kv::FieldType::String, 200},
        {u"Sender", kv::FieldType::String, 20},
    };
    for (const auto& c : cases) {
        const kv::Field f = detail->fieldByName(c.field);
        ASSERT_TRUE(f.isValid()) << QString::fromUtf16(c.field).toStdString();
        EXPECT_EQ(f.type(), c.type) << QString::fromUtf16(c.field).toStdString();
        if (c.type == kv::FieldType::String) {
            EXPECT_EQ(f.size(), c.size) << QString::fromUtf16(c.field).toStdString();
        }
    }
    ExpWindow order(*session, "TPeiHuoStatOrderExp");
    const kv::Field checked = dataSet(order.form, "CDS_MXG1")->fieldByName(u"CheckTime");
    ASSERT_TRUE(checked.isValid());
    EXPECT_EQ(checked.type(), kv::FieldType::DateTime);
}
