// The wholesale size-column statistics through the module library on the demo company.
#include <gtest/gtest.h>

#include <QComboBox>

#include "kv/data/DataSet.h"

#include "StatExpSteps.h"

namespace {

using namespace kvtest::FormSteps;
using docstat::s;
using statexp::ExpWindow;

std::unique_ptr<kvtest::ClientSession> startSession() { return docstat::startSession("WholesaleModule"); }

const QString kHead = QStringLiteral(" st_GetQueryDataFromServer ");
const char* const kSuffixes[] = {"_明细_颜色", "_明细", "_汇总_颜色", "_汇总"};

} // namespace

// A row per member: the statement of the example (one leading blank, no EXEC, the notice's
// padded union view), the fixed columns of the four sets with the totals after the sizes (the
// hidden fields get no column), the layout word and the rights item.
TEST(WholeSaleStatExp, TheMembersTable)
{
    auto session = startSession();
    const struct {
        const char* form;
        const char* caption;
        const char* word;
        const char* state;
        const char* stateColumn;
        const char* views[3];
        int fixed[4];
    } members[] = {
        {"TWholeSaleStatExp",
         "批发销货扩展统计",
         "批发销货扩展统计",
         "未验收",
         "Acception",
         {" VW_WholeSalePeihuoListExp ", " VW_WholeSalePeihuoRetListExp ", "VW_WholeSalePeihuoExp"},
         {17, 15, 6, 4}},
        {"TWholeSaleOrderStatExp",
         "批发销货订单扩展统计",
         "批发销货订单扩展统计",
         "未审核",
         "Checked",
         {" VW_WholeSalePeihuoAppListExp ", " VW_WholeSalePeihuoRetAppListExp ", "VW_WholeSalePeihuoOrderExp"},
         {15, 13, 6, 4}},
        {"TWholeSaleNoticeStatExp",
         "批发销货通知扩展统计",
         "批发销货通知单扩展统计",
         "未审核",
         "Checked",
         {" VW_WholeSalePeihuoNotListExp ", " VW_WholeSalePeihuoRetNotListExp ", " VW_WholeSalePeihuoNoticeExp "},
         {16, 14, 6, 4}},
    };
    const char* const kinds[] = {"WholeSaleOrderMXKZ", "WholeSaleOrderMXKZNG", "WholeSaleOrderSUMKZ",
                                 "WholeSaleOrderSUMKZNG"};
    for (const auto& m : members) {
        ExpWindow w(*session, m.form);
        ASSERT_NE(w.form, nullptr) << m.form;
        EXPECT_EQ(w.form->caption(), s(m.caption));
        session->dialogs().answer(kv::mrOk, s("批发商不能为空，请选择！"));
        const int before = w.sentCount(kHead);
        w.run();
        EXPECT_EQ(session->dialogs().lastText(), s("批发商不能为空，请选择！"));
        EXPECT_EQ(w.sentCount(kHead), before);
        w.pickCustomer("WS01");
        w.setDates(QDate(2024, 1, 1), QDate(2024, 1, 31));
        chooseItem(w.form, u"cxComboBox1", s(m.state));
        w.kind(true, true);
        w.run();
        EXPECT_EQ(w.sent(kHead),
                  QStringLiteral(" st_GetQueryDataFromServer '%1',' %2<>1  and djrq>=''2024-01-01'' and "
                                 "djrq<=''2024-01-31'' and Stop<>1  and  DM1 in (''WS01'')','WholeSaleOrderMXKZ'")
                      .arg(s(m.views[2]), QLatin1String(m.stateColumn)));
        auto* choice = w.form->findChild<QComboBox*>(QStringLiteral("cxComboBox2"));
        for (int c = 1; c <= 2; ++c) {
            choice->setCurrentIndex(c);
            w.run();
            EXPECT_TRUE(w.sent(kHead).startsWith(kHead + QLatin1Char('\'') + s(m.views[c - 1]) + QStringLiteral("','")))
                << w.sent(kHead).toStdString();
        }
        choice->setCurrentIndex(0);
        chooseItem(w.form, u"cxComboBox1", s("全部"));
        w.setDates(QDate(2000, 1, 1), QDate::currentDate());
        for (int k = 0; k < 4; ++k) {
            w.kind(k < 2, k % 2 == 0);
            w.run();
            EXPECT_TRUE(w.sent(kHead).endsWith(QStringLiteral("','%1'").arg(QLatin1String(kinds[k]))));
            ASSERT_NE(w.shown(), nullptr) << m.form << k;
            const QStringList fields = w.fields();
            const int f = m.fixed[k];
            ASSERT_EQ(fields.size(), f + 4 + 3) << m.form << k << fields.join(u',').toStdString();
            EXPECT_EQ(fields.at(f), QStringLiteral("WZ1"));
            EXPECT_EQ(fields.mid(f + 4).join(u','),
                      k < 2 ? QStringLiteral("SUMSL,bzj,JE") : QStringLiteral("SUMSL,BZJ,JE"));
            session->dialogs().answer(kv::mrOk, s("格式成功保存！"));
            w.menu("N3");
            EXPECT_EQ(docstat::layoutRows(s(m.word) + s(kSuffixes[k])), f + 7) << m.form << k;
        }
        // "清除格式" removes the shown set's layout alone and leaves the columns as they are
        w.grid()->setColumnVisible(1, false);
        session->dialogs().answer(kv::mrOk, s("删除格式成功！"));
        w.menu("N6");
        EXPECT_EQ(session->dialogs().lastText(), s("删除格式成功！"));
        EXPECT_EQ(docstat::layoutRows(s(m.word) + s("_汇总")), 0) << m.form;
        for (int k = 0; k < 3; ++k)
            EXPECT_GT(docstat::layoutRows(s(m.word) + s(kSuffixes[k])), 0) << m.form << k;
        EXPECT_FALSE(w.grid()->column(1).visible);
        w.form->close();
    }
}

// The example sizes through the wholesale member; single cells are selected; "过滤" offers every
// column, size and total columns too, and a filter the rows refuse reaches the error box; the
// export's titles start on sheet row 4; a layout that cannot be read leaves the new rows shown.
TEST(WholeSaleStatExp, TheSizesTheFilterAndTheExport)
{
    auto session = startSession();
    statexp::execute(*session, statexp::partSizes());
    ExpWindow w(*session, "TWholeSaleStatExp");
    w.pickCustomer("WS01");
    w.setDates(QDate(2000, 1, 1), QDate::currentDate());
    chooseItem(w.form, u"cxComboBox3", s("全部"));
    w.kind(true, true);
    w.run();
    const QStringList titles = w.titles();
    ASSERT_EQ(titles.size(), 17 + 3 + 3);
    EXPECT_EQ(titles.mid(17), QStringList({s("尺码|S|110"), s("尺码|M|120"), s("尺码|XL|_"), s("合计数量"), s("标准价"),
                                           s("标准金额")}));
    EXPECT_EQ(titles.at(3), s("批发商名称  "));
    EXPECT_EQ(w.grid()->selectionBehavior(), QAbstractItemView::SelectItems);

    kv::DataSet* rows = w.shown();
    ASSERT_GT(rows->recordCount(), 0);
    int offered = 0;
    session->dialogs().onModal(QStringLiteral("TFormFilterUnit"), [&offered](QWidget* dlg) {
        offered = dlg->findChild<QComboBox*>(QStringLiteral("cbbFieldName"))->count();
        kv::clickButton(dlg, u"rzbtcancel");
    });
    w.menu("N1");
    EXPECT_EQ(offered, 17 + 3 + 3);
    rows->first();
    const QString number = rows->fieldByName(u"DJBH").asString().trimmed();
    w.filter("N1", QStringLiteral("DJBH"), number);
    for (rows->first(); !rows->eof(); rows->next())
        EXPECT_EQ(rows->fieldByName(u"DJBH").asString().trimmed(), number);
    w.menu("N5");
    // a filter the rows refuse reaches the error box
    const int all = rows->recordCount();
    const int boxes = int(session->dialogs().shown().size());
    session->dialogs().allowMessages(kv::mrOk);
    w.filter("N1", QStringLiteral("DJBH"), number, QStringLiteral(">>"));
    ASSERT_EQ(int(session->dialogs().shown().size()), boxes + 2);
    EXPECT_EQ(session->dialogs().shown().last().kind, kv::DialogKind::Message);
    w.menu("N5");
    EXPECT_EQ(rows->recordCount(), all);

    const QList<kv::excel::Worksheet> sheets = w.exportSheets();
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_TRUE(sheets[0].text(1, 1).contains(s("    验收：全部   单据选择：全部      品牌：全部    +颜色")))
        << sheets[0].text(1, 1).toStdString();
    EXPECT_EQ(sheets[0].text(2, 1), s("批发商：") + kv::editText(w.form, u"cxButtonEdit3"));
    EXPECT_EQ(sheets[0].text(3, 1), s("商品：全部"));
    EXPECT_EQ(sheets[0].text(4, 1), s("单据日期"));

    // a layout that cannot be read: the message, the new rows shown with their footers
    docstat::localSql(QStringLiteral("ALTER TABLE List_view RENAME TO List_view_away"));
    session->dialogs().allowMessages(kv::mrOk);
    w.run();
    docstat::localSql(QStringLiteral("ALTER TABLE List_view_away RENAME TO List_view"));
    EXPECT_TRUE(session->dialogs().lastText().startsWith(s("远程数据连接错误！")));
    ASSERT_EQ(w.shown(), rows);
    EXPECT_TRUE(rows->isActive());
    EXPECT_GT(rows->recordCount(), 0);
    EXPECT_EQ(w.grid()->footerRowCount(), 1);
}
