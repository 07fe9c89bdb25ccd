// The purchase analyses through the module library on the demo company.
#include <gtest/gtest.h>

#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/showitem.h"
#include "kv/widgets/CheckListBox.h"
#include "kv/widgets/DBEdits.h"

#include "AnalyseSteps.h"

namespace {

using namespace kvtest::FormSteps;
using analyse::Analysis;
using analyse::s;

const QString kHead = QStringLiteral("EXEC st_PurchaseDataAnalyse ");
const QStringList kMoney{"JE", "BZJ", "DJ", "BZJE", "ZK"};

std::unique_ptr<kvtest::ClientSession> startSession(const QString& user = {})
{
    return analyse::startSession("PurchaseModule", user);
}

bool shown(const Analysis& w, const QString& field)
{
    kv::CubeField* f = w.cube()->fieldByName(field);
    return f != nullptr && f->isVisible();
}

} // namespace

// Without the money right (P001 holds the export items only) JE, BZJ, DJ, BZJE and ZK are hidden after
// every run and locked in "显示格式"; PRICE and CASEJE stay shown; "导出EXCEL" is offered. The
// administrator sees every data field.
TEST(PurchaseDataAnalyse, TheMoneyFieldsFollowTheMoneyRight)
{
    for (const char* user : {"P001", ""}) {
        const bool admin = qstrcmp(user, "") == 0;
        auto session = startSession(s(user));
        for (const char* form : {"TPurchaseOrderDataAnalyse", "TPurchaseDataAnalyse"}) {
            Analysis w(*session, form);
            ASSERT_NE(w.form, nullptr) << form;
            EXPECT_TRUE(w.exportShown()) << user << form;
            w.clearDates();
            for (int run = 0; run < 2; ++run) {
                w.run();
                ASSERT_TRUE(w.result()->isActive()) << form;
                for (const QString& m : kMoney)
                    EXPECT_EQ(shown(w, m), admin) << user << form << " " << m.toStdString();
                EXPECT_TRUE(shown(w, QStringLiteral("SL")));
                if (qstrcmp(form, "TPurchaseDataAnalyse") == 0) {
                    EXPECT_TRUE(shown(w, QStringLiteral("PRICE")));
                    EXPECT_TRUE(shown(w, QStringLiteral("CASEJE")));
                }
                w.cube()->fieldByName(QStringLiteral("JE"))->setVisible(true);
            }
            bool asked = false;
            session->dialogs().onModal("TFrmShowItem", [&](QWidget* dlg) {
                asked = true;
                auto* chooser = static_cast<TFrmShowItem*>(dlg);
                const kv::CubeFieldList data = w.cube()->dataFields();
                for (int i = 0; i < data.count(); ++i) {
                    const bool money = kMoney.contains(data.field(i)->name().trimmed().toUpper());
                    EXPECT_EQ(bool(chooser->clbox->item(i)->flags() & Qt::ItemIsEnabled), admin || !money)
                        << form << " " << data.field(i)->name().toStdString();
                }
                kv::clickButton(chooser, u"BitBtn2");
            });
            chooseMenuItem(w.form, s("操作"), s("显示格式"));
            EXPECT_TRUE(asked);
            w.form->close();
        }
    }
}

// The purchase analysis' source is the view, "/" and the first PriceList row's PriceName, PRICE and
// CASEJE labelled by its Caption; the order analysis' states ("已审核" first), its views and the
// warehouse; a failed run says "远程数据连接错误！" alone; "清除格式" clears the
// list's rows and builds the default, the cube keeping its rows.
TEST(PurchaseDataAnalyse, TheStatementsThePriceAndClearing)
{
    auto session = startSession();
    Analysis w(*session, "TPurchaseDataAnalyse");
    const QString first = analyse::serverColumn(
        *session, QStringLiteral("SELECT TOP 1 PriceName + '|' + Caption FROM PriceList WHERE PriceID = '0'"));
    EXPECT_EQ(w.form->findChild<kv::DBLookupCombo*>(QStringLiteral("cxComboBox6"))->keyValue(),
              first.section(QLatin1Char('|'), 0, 0));
    w.clearDates();
    chooseItem(w.form, u"cxComboBox2", s("商品采购入库单"));
    w.run();
    EXPECT_EQ(w.sent(kHead), s("EXEC st_PurchaseDataAnalyse ' vw_PurchaseStoList /%1',' Stop<>1 ',''")
                                 .arg(first.section(QLatin1Char('|'), 0, 0)));
    // the labels of the result; the pivot keeps the layout of the show
    EXPECT_EQ(w.result()->fieldByName(u"PRICE").displayLabel(), first.section(QLatin1Char('|'), 1, 1));
    EXPECT_EQ(w.result()->fieldByName(u"CASEJE").displayLabel(), first.section(QLatin1Char('|'), 1, 1) + s("金额"));
    const QString where = QStringLiteral(" FROM vw_PurchaseStoList WHERE Stop <> 1");
    EXPECT_EQ(w.cube()->recordCount(),
              qsizetype(analyse::serverColumn(*session, QStringLiteral("SELECT COUNT(*)") + where).toInt()));
    EXPECT_GT(w.cube()->recordCount(), 0);

    w.cube()->fieldByName(QStringLiteral("DJBH"))->setOrientation(kv::CubeOrientation::Row);
    session->dialogs().answer(kv::mrOk, s("格式保存成功"));
    chooseMenuItem(w.form, s("操作"), s("保存格式"));
    EXPECT_GT(docstat::layoutRows(s("商品采购数据分析")), 0);
    session->dialogs().answer(kv::mrOk, s("格式清除成功！！！"));
    chooseMenuItem(w.form, s("操作"), s("清除格式"));
    EXPECT_EQ(docstat::layoutRows(s("商品采购数据分析")), 0);
    EXPECT_EQ(w.cube()->fieldByName(QStringLiteral("DJBH"))->orientation(), kv::CubeOrientation::Page);
    // the cube keeps its rows until the next run
    EXPECT_TRUE(w.result()->isActive());
    EXPECT_EQ(w.cube()->recordCount(),
              qsizetype(analyse::serverColumn(*session, QStringLiteral("SELECT COUNT(*)") + where).toInt()));

    Analysis order(*session, "TPurchaseOrderDataAnalyse");
    order.clearDates();
    const QStringList cases[] = {
        {"全部", "全部", "EXEC st_PurchaseDataAnalyse 'vw_PurchaseAppList',' Stop<>1 ',''"},
        {"已审核", "全部", "EXEC st_PurchaseDataAnalyse 'vw_PurchaseAppList',' Checked=1  and Stop<>1 ',''"},
        {"未审核", "商品采购订单", "EXEC st_PurchaseDataAnalyse ' vw_PurchaseOrder ',' Checked<>1  and Stop<>1 ',''"},
    };
    for (const QStringList& c : cases) {
        chooseItem(order.form, u"cxComboBox1", c[0]);
        chooseItem(order.form, u"cxComboBox2", c[1]);
        order.run();
        EXPECT_EQ(order.sent(kHead), c[2]);
    }
    order.pick("cxButtonEdit4", "TStorageSel", "StorageID", "CK01");
    order.run();
    EXPECT_TRUE(order.sent(kHead).endsWith(s("Stop<>1  and  DM2 in (''CK01'')',''")))
        << order.sent(kHead).toStdString();
    EXPECT_EQ(order.headerLines().value(1), s("厂商：   仓库：") + kv::editText(order.form, u"cxButtonEdit4"));
    order.form->close();

    // the last: the failed call leaves the connection closed
    w.run();
    const QString made =
        docstat::serverSql(*session, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'vw_purchase'"));
    chooseItem(w.form, u"cxComboBox2", s("全部"));
    docstat::serverSql(*session, QStringLiteral("DROP VIEW vw_purchase"));
    const qsizetype rows = w.cube()->recordCount();
    session->dialogs().answer(kv::mrOk, s("远程数据连接错误！"));
    w.run();
    docstat::serverSql(*session, made);
    EXPECT_EQ(session->dialogs().lastText(), s("远程数据连接错误！"));
    EXPECT_EQ(w.cube()->recordCount(), rows);
}

// Each member's document choice reads its view, as padded, in the order the members table gives.
TEST(PurchaseDataAnalyse, EachMembersDocumentChoiceReadsItsView)
{
    const struct {
        const char* form;
        const char* item;
        const char* source;
    } rows[] = {
        {"TPurchaseOrderDataAnalyse", "全部", "'vw_PurchaseAppList'"},
        {"TPurchaseOrderDataAnalyse", "商品采购订单", "' vw_PurchaseOrder '"},
        {"TPurchaseOrderDataAnalyse", "商品采购退货订单", "' vw_PurchaseRetAppList '"},
        {"TPurchaseNoticeDataAnalyse", "全部", "'vw_PurchaseNotice'"},
        {"TPurchaseNoticeDataAnalyse", "商品采购进货通知单", "' vw_PurchaseStoNotList '"},
        {"TPurchaseNoticeDataAnalyse", "商品采购退货通知单", "' vw_PurchaseRetNotList '"},
        {"TPurchaseDataAnalyse", "全部", "'vw_purchase/"},
        {"TPurchaseDataAnalyse", "商品采购退货单", "' vw_PurchaseRetList /"},
    };
    auto session = startSession();
    for (const auto& r : rows) {
        Analysis w(*session, r.form);
        chooseItem(w.form, u"cxComboBox2", s(r.item));
        w.run();
        EXPECT_TRUE(w.sent(kHead).startsWith(kHead + s(r.source))) << r.form << " " << w.sent(kHead).toStdString();
        EXPECT_TRUE(w.result()->isActive()) << r.form << r.item;
        w.form->close();
    }
}
