// The shop supply analyses and the transfer analysis through the module library on the demo company.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "kv/framework/PublicFunUnit.h"
#include "kv/widgets/DBEdits.h"

#include "AnalyseSteps.h"

namespace {

using namespace kvtest::FormSteps;
using analyse::Analysis;
using analyse::s;

const QString kHead = QStringLiteral("exec st_PeihuoDataAnalyse ");

std::unique_ptr<kvtest::ClientSession> startSession(const QString& user = {}, const QStringList& fixture = {})
{
    return analyse::startSession("ShopSupplyModule", user, fixture);
}

// A shop (nature 3 or 8) of area 01, three levels deep, whose warehouse received deliveries with lines.
QString deliveredShop(kvtest::ClientSession& session)
{
    return analyse::serverColumn(
        session,
        QStringLiteral("SELECT TOP 1 c.CustomerID FROM PeihuoStoList h JOIN CustomerList c ON c.DefStock = "
                       "h.DM1 JOIN StorageList st ON st.StorageID = h.DM1 WHERE c.SXDM IN ('3','8') AND "
                       "st.QYDM = '01' AND h.DJBH IN (SELECT DJBH FROM PeihuoStoListMX) ORDER BY c.CustomerID"));
}

QString shopStorage(kvtest::ClientSession& session, const QString& shop)
{
    return analyse::serverColumn(session,
                                 QStringLiteral("SELECT DefStock FROM CustomerList WHERE CustomerID = '%1'").arg(shop));
}

double serverSum(kvtest::ClientSession& session, const QString& sql)
{
    return analyse::serverColumn(session, sql).toDouble();
}

} // namespace

// Each shop supply analysis adds QYMC1 to QYMC3 (区域1 to 区域3) after Week at creation, the demo's areas
// being three deep; the delivery analysis fills them with the shop's areas, its total SL the view's.
// The transfer analysis has none.
TEST(PeihuoDataAnalyse, TheAreaLevelsFollowWeekAndCarryTheShopsAreas)
{
    auto session = startSession();
    for (const char* form : {"TPeihuoDataAnalyse", "TPeihuoOrderDataAnalyse", "TPeihuoNoticeDataAnalyse"}) {
        Analysis w(*session, form);
        ASSERT_NE(w.form, nullptr) << form;
        EXPECT_EQ(w.lastFields(4), (QStringList{"Week", "QYMC1", "QYMC2", "QYMC3"})) << form;
        EXPECT_EQ(w.result()->fieldByName(u"QYMC3").displayLabel(), s("区域3")) << form;
        EXPECT_FALSE(w.result()->findField(u"QYMC4").isValid()) << form;
        EXPECT_EQ(w.cube()->fieldByName(QStringLiteral("QYMC2"))->caption(), s("区域2")) << form;
        w.form->close();
    }
    {
        Analysis transfer(*session, "TMusterFreightDataAnalyse");
        EXPECT_FALSE(transfer.result()->findField(u"QYMC1").isValid());
        transfer.form->close();
    }

    Analysis w(*session, "TPeihuoDataAnalyse");
    const QString shop = deliveredShop(*session);
    ASSERT_FALSE(shop.isEmpty());
    w.pickCustomer(shop.toUtf8().constData());
    w.clearDates();
    chooseItem(w.form, u"cxComboBox4", s("全部"));
    w.run();
    ASSERT_TRUE(w.result()->isActive());
    ASSERT_FALSE(w.result()->isEmpty());
    EXPECT_EQ(w.result()->fieldByName(u"QYMC1").asString() + QLatin1Char('|')
                  + w.result()->fieldByName(u"QYMC2").asString() + QLatin1Char('|')
                  + w.result()->fieldByName(u"QYMC3").asString(),
              s("全国|华东大区|江苏片区"));
    const QString storage = shopStorage(*session, shop);
    EXPECT_EQ(w.total(QStringLiteral("SL")),
              serverSum(*session, QStringLiteral("SELECT SUM(SL) FROM vw_peihuo WHERE DM1 = '%1'").arg(storage)));
}

// The delivery analysis' rights: "导出EXCEL" by 014-303-001, the price list by 014-303-002 and
// 014-303-003 (the administrator all three prices), each with its list query; the price at OutPrice1.
TEST(PeihuoDataAnalyse, TheRightsRowsAndTheirPriceLists)
{
    const struct {
        const char* user;
        QStringList items;
        const char* filter;
        QStringList prices;
    } rows[] = {
        {"", {}, "('OutPrice1','OutPrice2','CostPrice')", {"CostPrice", "OutPrice1", "OutPrice2"}},
        {"S003",
         {"014-303-002", "014-303-003"},
         "('OutPrice1','OutPrice2','CostPrice')",
         {"CostPrice", "OutPrice1", "OutPrice2"}},
        {"S003", {"014-303-001", "014-303-002"}, "('OutPrice1','CostPrice')", {"CostPrice", "OutPrice1"}},
        {"S003", {"014-303-003"}, "('OutPrice1','OutPrice2')", {"OutPrice1", "OutPrice2"}},
        {"S003", {}, "('OutPrice1')", {"OutPrice1"}},
    };
    for (const auto& r : rows) {
        const bool admin = qstrcmp(r.user, "") == 0;
        auto session =
            startSession(s(r.user), analyse::groupItems(QStringLiteral("56"), QStringLiteral("014-303-"), r.items));
        Analysis w(*session, "TPeihuoDataAnalyse");
        ASSERT_NE(w.form, nullptr) << r.filter;
        EXPECT_EQ(w.sent(QStringLiteral("Select * from VW_PriceList")),
                  s("Select * from VW_PriceList where 1=1  and PriceName in ") + s(r.filter))
            << r.user << r.filter;
        QStringList names;
        kv::DataSet* prices = w.rows("PriceList");
        for (prices->first(); !prices->eof(); prices->next())
            names << prices->fieldByName(u"PriceName").asString().trimmed();
        names.sort();
        EXPECT_EQ(names, r.prices) << r.filter;
        EXPECT_EQ(w.form->findChild<kv::DBLookupCombo*>(QStringLiteral("cxComboBox5"))->keyValue(),
                  QStringLiteral("OutPrice1"));
        EXPECT_EQ(w.exportShown(), admin || r.items.contains(QStringLiteral("014-303-001"))) << r.filter;
    }
}

// A run of the delivery analysis: a blank shop refused with nothing sent; the statement of "终端配货单"
// with the price and the condition's quotes doubled; the price's captions; "已发出" filters after the
// stop piece; a price without a value ends the source with "/"; a second press during a run sends
// nothing more.
TEST(PeihuoDataAnalyse, TheDeliveryRun)
{
    auto session = startSession();
    Analysis w(*session, "TPeihuoDataAnalyse");
    session->dialogs().answer(kv::mrOk, s("商店不能为空，请选择！"));
    w.run();
    EXPECT_EQ(session->dialogs().lastText(), s("商店不能为空，请选择！"));
    EXPECT_EQ(w.sentCount(kHead), 0);

    const QString shop = deliveredShop(*session);
    const QString storage = shopStorage(*session, shop);
    w.pickCustomer(shop.toUtf8().constData());
    chooseItem(w.form, u"cxComboBox2", s("终端配货单"));
    w.run();
    const QDate today = GetServerDate();
    EXPECT_EQ(w.sent(kHead),
              s("exec st_PeihuoDataAnalyse ' vw_PeihuoStoList /OutPrice1',' djrq>=''%1''  and djrq<=''%2'' and "
                "Stop<>1  and  DM1 in (''%3'')',''")
                  .arg(today.addMonths(-1).toString(QStringLiteral("yyyy-MM-dd")),
                       today.toString(QStringLiteral("yyyy-MM-dd")), storage));
    EXPECT_EQ(w.cube()->fieldByName(QStringLiteral("PRICE"))->caption(), s("零售价"));
    EXPECT_EQ(w.cube()->fieldByName(QStringLiteral("CASEJE"))->caption(), s("零售价金额"));
    const QString where = QStringLiteral(" FROM vw_PeihuoStoList WHERE DM1 = '%1' AND Stop <> 1 AND DJRQ >= '%2'")
                              .arg(storage, today.addMonths(-1).toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(w.total(QStringLiteral("SL")), serverSum(*session, QStringLiteral("SELECT SUM(SL)") + where));

    // one delivery sent: "已发出" keeps it alone
    analyse::serverRun(*session, QStringLiteral("UPDATE PeihuoStoList SET Send = '1' WHERE DJBH = (SELECT MIN(DJBH) "
                                                "FROM vw_PeihuoStoList WHERE DM1 = '%1')")
                                     .arg(storage));
    chooseItem(w.form, u"cxComboBox3", s("已发出"));
    w.run();
    EXPECT_TRUE(w.sent(kHead).contains(s(" and Stop<>1  and Send=1  and  DM1 in"))) << w.sent(kHead).toStdString();
    EXPECT_EQ(w.total(QStringLiteral("SL")),
              serverSum(*session, QStringLiteral("SELECT SUM(SL)") + where + QStringLiteral(" AND Send = 1")));
    EXPECT_EQ(w.headerLines().value(2), s("发出：已发出   验收：全部   终止：未终止   单据选择：终端配货单"));

    w.form->findChild<kv::DBLookupCombo*>(QStringLiteral("cxComboBox5"))->setCurrentIndex(-1);
    w.run();
    EXPECT_TRUE(w.sent(kHead).startsWith(s("exec st_PeihuoDataAnalyse ' vw_PeihuoStoList /',")));

    const int before = w.sentCount(kHead);
    bool clickedAgain = false;
    w.result()->setAfterOpen([&](kv::DataSet&) {
        if (!clickedAgain) {
            clickedAgain = true;
            w.run();
        }
    });
    w.run();
    w.result()->setAfterOpen({});
    EXPECT_TRUE(clickedAgain);
    EXPECT_EQ(w.sentCount(kHead), before + 1);
}

// Layouts: "格式保存成功" and the saved layout on the next show; "删除格式成功！" and the default
// rebuilt; a second run keeps the order analysis' arrangement and resets the delivery analysis'.
TEST(PeihuoDataAnalyse, TheLayoutsAndTheArrangementAcrossRuns)
{
    auto session = startSession();
    const QString shop = deliveredShop(*session);
    for (const char* form : {"TPeihuoOrderDataAnalyse", "TPeihuoDataAnalyse"}) {
        const bool delivery = qstrcmp(form, "TPeihuoDataAnalyse") == 0;
        Analysis w(*session, form);
        const QStringList defaults = w.fields();
        w.pickCustomer(shop.toUtf8().constData());
        w.run();
        w.cube()->fieldByName(QStringLiteral("DJBH"))->setOrientation(kv::CubeOrientation::Row);
        w.run();
        EXPECT_EQ(w.cube()->fieldByName(QStringLiteral("DJBH"))->orientation(),
                  delivery ? kv::CubeOrientation::Page : kv::CubeOrientation::Row)
            << form;

        w.cube()->fieldByName(QStringLiteral("DM1"))->setOrientation(kv::CubeOrientation::Column);
        session->dialogs().answer(kv::mrOk, s("格式保存成功"));
        chooseMenuItem(w.form, s("操作"), s("保存格式"));
        EXPECT_EQ(session->dialogs().lastText(), s("格式保存成功"));
        w.form->close();

        Analysis again(*session, form);
        EXPECT_EQ(again.cube()->fieldByName(QStringLiteral("DM1"))->orientation(), kv::CubeOrientation::Column);
        session->dialogs().answer(kv::mrOk, s("删除格式成功！"));
        chooseMenuItem(again.form, s("操作"), s("清除格式"));
        EXPECT_EQ(session->dialogs().lastText(), s("删除格式成功！"));
        EXPECT_EQ(again.fields(), defaults) << form;
        EXPECT_EQ(docstat::layoutRows(again.form->caption()), 0);
        again.form->close();
    }
}

// A failed run shows "远程数据连接错误！" followed by the failure; the delivery analysis keeps its last pivot, the
// order analysis refreshes it from the closed result; the connection is made again and serves the next
// run.
TEST(PeihuoDataAnalyse, AFailedRun)
{
    auto session = startSession();
    const QString shop = deliveredShop(*session);
    for (const auto& [form, view] :
         {std::pair{"TPeihuoDataAnalyse", "vw_peihuo"}, std::pair{"TPeihuoOrderDataAnalyse", "vw_PeiHuoOrder"}}) {
        const bool delivery = qstrcmp(form, "TPeihuoDataAnalyse") == 0;
        Analysis w(*session, form);
        w.pickCustomer(shop.toUtf8().constData());
        w.clearDates();
        chooseItem(w.form, delivery ? u"cxComboBox4" : u"cxComboBox3", s("全部"));
        w.run();
        const qsizetype rows = w.cube()->recordCount();
        ASSERT_GT(rows, 0) << form;
        const QString made = docstat::serverSql(
            *session, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(QLatin1String(view)));
        docstat::serverSql(*session, QStringLiteral("DROP VIEW %1").arg(QLatin1String(view)));
        session->dialogs().answer(kv::mrOk, s("远程数据连接错误！远程服务器连接错误！"));
        w.run();
        docstat::serverSql(*session, made);
        EXPECT_EQ(session->dialogs().lastText(), s("远程数据连接错误！远程服务器连接错误！")) << form;
        EXPECT_FALSE(w.result()->isActive());
        EXPECT_EQ(w.cube()->recordCount(), delivery ? rows : 0) << form;
        w.run();
        EXPECT_EQ(w.cube()->recordCount(), rows) << form;
        w.form->close();
    }
}

// The transfer analysis: the default run sends the dates and " and Stop<>1 " with the first " and" cut
// and the class name; text typed into the in edit without a pick adds nothing; the rows reach the
// pivot; the export's four title lines and the pivot from row 5; "清除格式" clears the list's rows;
// without 014-304-001 no "导出EXCEL".
TEST(MusterFreightDataAnalyse, TheDefaultRunTheExportAndTheRight)
{
    auto session = startSession();
    Analysis w(*session, "TMusterFreightDataAnalyse");
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(w.form->caption(), s("商品调货数据分析"));
    EXPECT_EQ(kv::editText(w.form, u"cxButtonEdit1"), s("全部"));
    kv::widgetByName<QLineEdit>(w.form, u"cxButtonEdit1")->setText(s("随便写的"));
    w.run();
    const QDate today = GetServerDate();
    const QString from = today.addMonths(-1).toString(QStringLiteral("yyyy-MM-dd"));
    const QString to = today.toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(w.sent(QStringLiteral("exec ST_SDDH_DataAnalyse")),
              s("exec ST_SDDH_DataAnalyse 'VW_TransferManagement',' djrq>=''%1''  and djrq<=''%2'' and Stop<>1 ',"
                "'TMusterFreightDataAnalyse'")
                  .arg(from, to));
    const QString where =
        QStringLiteral(" FROM VW_TransferManagement WHERE Stop <> 1 AND DJRQ >= '%1' AND DJRQ <= '%2'").arg(from, to);
    EXPECT_GT(w.cube()->recordCount(), 0);
    EXPECT_EQ(w.cube()->recordCount(), qsizetype(serverSum(*session, QStringLiteral("SELECT COUNT(*)") + where)));
    EXPECT_EQ(w.total(QStringLiteral("SL")), serverSum(*session, QStringLiteral("SELECT SUM(SL)") + where));

    const auto sheets = w.exportSheet();
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets[0].text(1, 1), s("日期: %1---%2").arg(from, to));
    EXPECT_EQ(sheets[0].text(2, 1), s("调入仓库：随便写的   调出仓库：全部"));
    EXPECT_EQ(sheets[0].text(3, 1), s("审核：全部   终止：未终止"));
    EXPECT_EQ(sheets[0].text(4, 1), s("商品：全部"));
    EXPECT_FALSE(sheets[0].text(5, 1).isEmpty() && sheets[0].text(5, 2).isEmpty());

    w.cube()->fieldByName(QStringLiteral("DJBH"))->setOrientation(kv::CubeOrientation::Row);
    session->dialogs().answer(kv::mrOk, s("格式保存成功"));
    chooseMenuItem(w.form, s("操作"), s("保存格式"));
    EXPECT_GT(docstat::layoutRows(s("商品调货数据分析")), 0);
    session->dialogs().answer(kv::mrOk, s("格式清除成功！！！"));
    chooseMenuItem(w.form, s("操作"), s("清除格式"));
    EXPECT_EQ(session->dialogs().lastText(), s("格式清除成功！！！"));
    EXPECT_EQ(docstat::layoutRows(s("商品调货数据分析")), 0);
    EXPECT_EQ(w.cube()->fieldByName(QStringLiteral("DJBH"))->orientation(), kv::CubeOrientation::Page);
    w.form->close();

    auto shopOperator = startSession(QStringLiteral("S003"));
    Analysis limited(*shopOperator, "TMusterFreightDataAnalyse");
    EXPECT_FALSE(limited.exportShown());
}

// The delivery analysis' export: before the first run its five title lines are empty; after a run they
// are the dates, the shop, the states, an empty fourth line and the product, the pivot from row 6.
TEST(PeihuoDataAnalyse, TheExportsFiveTitleLines)
{
    auto session = startSession();
    Analysis w(*session, "TPeihuoDataAnalyse");
    auto before = w.exportSheet();
    ASSERT_EQ(before.size(), 1);
    for (int row = 1; row <= 5; ++row)
        EXPECT_TRUE(before[0].text(row, 1).isEmpty()) << row;

    const QString shop = deliveredShop(*session);
    w.pickCustomer(shop.toUtf8().constData());
    w.clearDates();
    w.run();
    auto after = w.exportSheet();
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].text(1, 1), s("日期: ---"));
    EXPECT_EQ(after[0].text(2, 1), s("商店：") + kv::editText(w.form, u"cxButtonEdit3"));
    EXPECT_EQ(after[0].text(3, 1), s("发出：全部   验收：全部   终止：未终止   单据选择：全部"));
    EXPECT_TRUE(after[0].text(4, 1).isEmpty());
    EXPECT_EQ(after[0].text(5, 1), s("商品：全部"));
    EXPECT_FALSE(after[0].text(6, 1).isEmpty() && after[0].text(6, 2).isEmpty());
}

// Each member's document choice reads its view, as padded (the delivery analysis' with the price);
// the order and notice members' state pieces and title lines 3 and 4.
TEST(PeihuoDataAnalyse, EachMembersDocumentChoiceAndStates)
{
    const struct {
        const char* form;
        const char* item;
        const char* source;
    } rows[] = {
        {"TPeihuoDataAnalyse", "全部", "'vw_peihuo/OutPrice1'"},
        {"TPeihuoDataAnalyse", "终端退货单", "' vw_PeihuoRetList /OutPrice1'"},
        {"TPeihuoOrderDataAnalyse", "全部", "'vw_PeiHuoOrder'"},
        {"TPeihuoOrderDataAnalyse", "终端配货订单", "' vw_PeihuoAPPList '"},
        {"TPeihuoOrderDataAnalyse", "终端退货订单", "' vw_PeihuoRetAppList '"},
        {"TPeihuoNoticeDataAnalyse", "全部", "'vw_PeiHuoNotice'"},
        {"TPeihuoNoticeDataAnalyse", "终端配货通知单", "' vw_PeihuoStoNotList '"},
        {"TPeihuoNoticeDataAnalyse", "终端退货通知单", "' vw_PeihuoRetNotList '"},
    };
    auto session = startSession();
    const QString shop = deliveredShop(*session);
    for (const auto& r : rows) {
        Analysis w(*session, r.form);
        w.pickCustomer(shop.toUtf8().constData());
        chooseItem(w.form, u"cxComboBox2", s(r.item));
        w.run();
        EXPECT_TRUE(w.sent(kHead).startsWith(kHead + s(r.source))) << r.form << " " << w.sent(kHead).toStdString();
        w.form->close();
    }
    Analysis notice(*session, "TPeihuoNoticeDataAnalyse");
    notice.pickCustomer(shop.toUtf8().constData());
    notice.clearDates();
    chooseItem(notice.form, u"cxComboBox1", s("未审核"));
    kv::widgetByName<QLineEdit>(notice.form, u"cxButtonEdit1")->setText(s("演示品牌"));
    notice.run();
    EXPECT_EQ(notice.sent(kHead),
              s("exec st_PeihuoDataAnalyse 'vw_PeiHuoNotice',' Checked<>1  and Stop<>1  and  DM1 in "
                "(''%1'')',''")
                  .arg(shopStorage(*session, shop)));
    EXPECT_EQ(notice.headerLines().value(2), s("审核：未审核   终止：未终止   单据选择：全部"));
    EXPECT_EQ(notice.headerLines().value(3), s("品牌：演示品牌"));
}
