// The purchase statistics through the module library on the demo company.
#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMdiSubWindow>

#include "kv/data/DataSet.h"
#include "kv/framework/showitem.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/MdiHost.h"
#include "kv/widgets/CheckListBox.h"

#include "DocumentStatSteps.h"

namespace {

using namespace kvtest::FormSteps;
using docstat::s;
using docstat::serverSql;
using docstat::StatWindow;

std::unique_ptr<kvtest::ClientSession> startSession(const QString& user = QString())
{
    return docstat::startSession("PurchaseModule", user);
}

const QString kHead = QStringLiteral("EXEC st_GetQueryDataFromServer ");
const char* const kMoney[] = {"BZJ", "DJ", "JE", "BZJE", "ZK"};

bool shown(kv::DataGrid* grid, const char* field)
{
    return grid->column(grid->columnOfField(QLatin1String(field))).visible;
}

} // namespace

// No partner needed: the statement of the defaults as the form sends it; the administrator sees the
// money columns.
TEST(PurchaseStoMx, TheRunNeedsNoPartner)
{
    auto session = startSession();
    StatWindow w(*session, "TPurchaseStoMx");
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(w.form->caption(), s("商品采购统计"));
    w.setDates(QDate(2026, 11, 21), QDate(2026, 12, 21));
    w.run();
    EXPECT_EQ(w.sent(kHead), s("EXEC st_GetQueryDataFromServer 'vw_purchase',' djrq>=''2026-11-21'' and "
                               "djrq<=''2026-12-21'' and Stop<>1 ','StockListNull'"));
    EXPECT_TRUE(w.rows("StockListNull")->isActive());
    for (const char* m : kMoney)
        EXPECT_TRUE(shown(w.view(4), m)) << m;
    // the amounts unformatted; the state list and the document choice take no typed key
    EXPECT_TRUE(w.view(4)->column(w.view(4)->columnOfField(QStringLiteral("JE"))).displayFormat.isEmpty());
    for (const char* list : {"cxComboBox1", "cxComboBox2"}) {
        pressKeyIn(w.form, QString::fromLatin1(list), Qt::Key_Down);
        EXPECT_EQ(w.form->findChild<QComboBox*>(QLatin1String(list))->currentIndex(), 0) << list;
    }

    // the warehouse's piece after the stop
    w.pick("cxButtonEdit4", "TStorageSel", "StorageID", "CK992");
    w.run();
    EXPECT_EQ(w.sent(kHead), s("EXEC st_GetQueryDataFromServer 'vw_purchase',' djrq>=''2026-11-21'' and "
                               "djrq<=''2026-12-21'' and Stop<>1  and  DM2 in (''CK992'')','StockListNull'"));
}

// Without the price right the money columns are hidden after every run, fixed in the column chooser,
// and hidden again after "清除格式", which deletes the active level's layout only.
TEST(PurchaseStoMx, ThePriceRightAndTheActiveLayout)
{
    auto session = startSession(QStringLiteral("P001"));
    StatWindow w(*session, "TPurchaseStoMx");
    ASSERT_NE(w.form, nullptr);
    EXPECT_TRUE(w.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->isVisible());
    for (int level : {4, 8, 9}) {
        w.shape(level == 9 ? 2 : level == 8 ? 1 : 0, false, false);
        w.run();
        for (const char* m : kMoney)
            EXPECT_FALSE(shown(w.view(level), m)) << level << m;
        EXPECT_TRUE(shown(w.view(level), "SL")) << level;
        session->dialogs().answer(kv::mrOk, s("格式成功保存！"));
        chooseMenuItem(w.form, s("操作"), s("保存格式"));
    }
    bool asked = false;
    session->dialogs().onModal("TFrmShowItem", [&](QWidget* dlg) {
        asked = true;
        auto* chooser = static_cast<TFrmShowItem*>(dlg);
        kv::DataGrid* grid = w.view(9);
        for (int i = 0; i < grid->columnCount(); ++i) {
            const bool money = QStringList{"BZJ", "DJ", "JE", "BZJE", "ZK"}.contains(grid->column(i).fieldName);
            EXPECT_EQ(bool(chooser->clbox->item(i)->flags() & Qt::ItemIsEnabled), !money) << i;
        }
        kv::clickButton(chooser, u"BitBtn2");
    });
    chooseMenuItem(w.form, s("操作"), s("显示格式"));
    EXPECT_TRUE(asked);

    w.view(9)->setColumnVisible(0, false);
    session->dialogs().answer(kv::mrOk, s("删除格式成功！"));
    chooseMenuItem(w.form, s("操作"), s("清除格式"));
    EXPECT_EQ(session->dialogs().lastText(), s("删除格式成功！"));
    EXPECT_EQ(docstat::layoutRows(s("商品采购统计_分类")), 0);
    EXPECT_GT(docstat::layoutRows(s("商品采购统计_汇总")), 0);
    EXPECT_TRUE(w.view(9)->column(0).visible);
    for (const char* m : kMoney)
        EXPECT_FALSE(shown(w.view(9), m)) << m;
}

// A failed run says "远程数据连接错误！" alone in each form and shows no rows of an earlier run.
TEST(PurchaseStoMx, AFailedRunSaysSoAndEmptiesTheRows)
{
    for (const auto& [form, view] :
         {std::pair{"TPurchaseStoMx", "vw_purchase"}, std::pair{"TStockOrderStat", "vw_PurchaseAppList"},
          std::pair{"TStockNoticeStat", "vw_PurchaseNotice"}}) {
        auto session = startSession();
        StatWindow w(*session, form);
        ASSERT_NE(w.form, nullptr) << form;
        chooseItem(w.form, u"cxComboBox3", s("全部"));
        kv::clickButton(w.form, u"RzDateTimeEdit1Clear");
        w.run();
        kv::DataSet* rows = w.rows("StockListNull");
        ASSERT_TRUE(rows->isActive()) << form;
        const QString made = serverSql(
            *session, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(QLatin1String(view)));
        ASSERT_FALSE(made.isEmpty()) << view;
        serverSql(*session, QStringLiteral("DROP VIEW %1").arg(QLatin1String(view)));
        session->dialogs().answer(kv::mrOk, s("远程数据连接错误！"));
        w.run();
        serverSql(*session, made);
        EXPECT_EQ(session->dialogs().lastText(), s("远程数据连接错误！")) << form << view;
        EXPECT_FALSE(rows->isActive()) << form;
        w.form->close();
    }
}

// A detail row opens the receipt form on that document with its lines; a summary row does nothing;
// "全部记录" opens every listed document, or says there is nothing; a return's number opens the return
// form.
TEST(PurchaseStoMx, TheDocumentsOfTheRows)
{
    auto session = startSession();
    StatWindow w(*session, "TPurchaseStoMx");
    chooseItem(w.form, u"cxComboBox3", s("全部"));
    kv::clickButton(w.form, u"RzDateTimeEdit1Clear");
    // picked from the list: the receipts form takes no typed key there
    w.form->findChild<QComboBox*>(QStringLiteral("cxComboBox2"))->setCurrentText(s("采购入库单"));
    w.run();
    kv::DataSet* rows = w.rows("StockListNull");
    ASSERT_NE(rows, nullptr);
    ASSERT_GT(rows->recordCount(), 1);
    rows->first();
    const QString number = rows->fieldByName(u"DJBH").asString().trimmed();
    w.openFirstRow(4);
    kv::Form* opened = kv::application().mdiHost()->activeMdiChild();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->metaObject()->className(), QByteArray("TPurchaseOrder"));
    EXPECT_EQ(w.sent(QStringLiteral("select * from  PurchaseStoList")),
              QStringLiteral("select * from  PurchaseStoList where  DJBH='%1' order by DJBH").arg(number));
    kv::DataSet* header = dataSet(opened, "CDS_main");
    ASSERT_NE(header, nullptr);
    ASSERT_NE(dataSet(opened, "CDS_delta"), nullptr);
    EXPECT_EQ(header->recordCount(), 1);
    EXPECT_EQ(header->fieldByName(u"DJBH").asString().trimmed(), number);
    EXPECT_GT(dataSet(opened, "CDS_delta")->recordCount(), 0);

    // a summary row has no number
    w.shape(1, false, false);
    w.run();
    const int texts = int(w.sentTexts().size());
    w.openFirstRow(8);
    EXPECT_EQ(int(w.sentTexts().size()), texts);

    // every row of the level
    w.shape(0, false, false);
    w.run();
    QStringList numbers;
    for (rows->first(); !rows->eof(); rows->next())
        numbers << QStringLiteral("'%1'").arg(rows->fieldByName(u"DJBH").asString());
    w.form->findChild<QAction*>(QStringLiteral("MenuItem2"))->trigger();
    EXPECT_EQ(w.sent(QStringLiteral("select djbh from PurchaseStoList")).toStdString(),
              QStringLiteral("select djbh from PurchaseStoList where   djbh in (%1) Order by DJBH")
                  .arg(numbers.join(u','))
                  .toStdString());
    opened = nullptr;
    for (kv::Form* f : kv::Form::forms())
        if (f->metaObject()->className() == QByteArray("TPurchaseOrder"))
            opened = f;
    ASSERT_NE(opened, nullptr);
    // the document form in front, the statistics form minimised
    QCoreApplication::processEvents();
    auto* statistics = qobject_cast<QMdiSubWindow*>(w.form->parentWidget());
    auto* document = qobject_cast<QMdiSubWindow*>(opened->parentWidget());
    ASSERT_NE(statistics, nullptr);
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(statistics->isMinimized());
    EXPECT_FALSE(document->isMinimized());
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(kv::application().mdiHost()->activeMdiChild(), opened);
    // one header per document, however many products its rows split it into
    numbers.removeDuplicates();
    EXPECT_EQ(dataSet(opened, "CDS_main")->recordCount(), numbers.size());

    // no rows: the message, nothing opens
    w.setDates(QDate(1990, 1, 1), QDate(1990, 1, 2));
    w.run();
    ASSERT_TRUE(rows->isEmpty());
    session->dialogs().answer(kv::mrOk, s("请选择需要检索的记录！"));
    w.form->findChild<QAction*>(QStringLiteral("MenuItem2"))->trigger();
    EXPECT_EQ(session->dialogs().lastText(), s("请选择需要检索的记录！"));

    // a number the receipts do not hold: the return form on it, without a look-up of its own
    w.form->findChild<QComboBox*>(QStringLiteral("cxComboBox2"))->setCurrentText(s("采购退货单"));
    w.setDates(QDate(1990, 1, 1), QDate::currentDate());
    w.run();
    ASSERT_FALSE(rows->isEmpty());
    rows->first();
    const QString returned = rows->fieldByName(u"DJBH").asString().trimmed();
    w.openFirstRow(4);
    opened = kv::application().mdiHost()->activeMdiChild();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->metaObject()->className(), QByteArray("TPurchaseMove"));
    EXPECT_EQ(w.sent(QStringLiteral("select * from  PurchaseRetList")),
              QStringLiteral("select * from  PurchaseRetList where  DJBH='%1' order by DJBH").arg(returned));
    EXPECT_EQ(dataSet(opened, "CDS_main")->recordCount(), 1);
}

// The orders and notices forms: their views, kinds and audit pieces.
TEST(PurchaseStoMx, TheOrderAndNoticeForms)
{
    auto session = startSession();
    for (const auto& [form, view, kind] :
         {std::tuple{"TStockOrderStat", "vw_PurchaseAppList", "StockAPPListSumNull"},
          std::tuple{"TStockNoticeStat", "vw_PurchaseNotice", "StockNoticeListSumNull"}}) {
        StatWindow w(*session, form);
        ASSERT_NE(w.form, nullptr) << form;
        EXPECT_EQ(w.view(1)->columnTitle(w.view(1)->columnOfField(QStringLiteral("CheckTime"))),
                  qstrcmp(form, "TStockOrderStat") == 0 ? s("审核时间") : s("审核日期"));
        pressKeyIn(w.form, u"cxComboBox1", Qt::Key_Down);
        EXPECT_EQ(w.form->findChild<QComboBox*>(QStringLiteral("cxComboBox1"))->currentIndex(), 1) << "typed keys pass";
        w.setDates(QDate(2026, 11, 21), QDate(2026, 12, 21));
        chooseItem(w.form, u"cxComboBox1", s("已审核"));
        w.shape(1, false, false);
        w.run();
        EXPECT_EQ(w.sent(kHead), QStringLiteral("%1'%2',' Checked=1  and djrq>=''2026-11-21'' and "
                                                "djrq<=''2026-12-21'' and Stop<>1 ','%3'")
                                     .arg(kHead, QLatin1String(view), QLatin1String(kind)));
        EXPECT_TRUE(w.rows("StockListSumNull")->isActive()) << form;
        w.form->close();
    }
}

// The rights are read once, when the form is made: a look-up that fails then is not caught by the
// form (no "权限控制错误" message), and one that would fail later is never made.
TEST(PurchaseStoMx, TheRightsAreReadWhenTheFormIsMade)
{
    auto session = startSession(QStringLiteral("P001"));
    kv::DataSet& rights = kv::mainWindow()->vwLimitListMX();
    ASSERT_TRUE(rights.isActive());
    kv::DataSet held;
    held.loadFrom(rights);
    kv::DataSet unreadable; // a rights set without its item column: every look-up fails
    unreadable.addDataField(QStringLiteral("Other"), kv::FieldType::String, 10);
    unreadable.createDataSet();
    const auto rightsFail = [&](bool fail) {
        rights.close();
        rights.loadFrom(fail ? unreadable : held);
    };
    for (const char* form : {"TPurchaseStoMx", "TStockOrderStat", "TStockNoticeStat"}) {
        StatWindow w(*session, form);
        ASSERT_NE(w.form, nullptr) << form;
        auto* exportItem = w.form->findChild<QAction*>(QStringLiteral("EXCEL1"));
        EXPECT_TRUE(exportItem->isVisible()) << form;
        rightsFail(true);
        w.form->hide();
        w.form->show();
        rightsFail(false);
        EXPECT_FALSE(session->dialogs().lastText().startsWith(s("权限控制错误"))) << form;
        EXPECT_TRUE(exportItem->isVisible()) << form;

        rightsFail(true);
        EXPECT_ANY_THROW(session->openForm(QLatin1String(form))) << form;
        rightsFail(false);
        EXPECT_FALSE(session->dialogs().lastText().startsWith(s("权限控制错误"))) << form;
        w.form->close();
    }
}

// The demo's warehouse TSK0 over two months: each form shows its documents and their returns, a return
// counting negative, the stopped ones only with "全部", and those of a state.
TEST(PurchaseStoMx, EachFormShowsTheDemoDocuments)
{
    auto session = startSession();
    const docstat::DemoDocuments cases[] = {
        {"TPurchaseStoMx",
         QStringList{QStringLiteral("CRTG0100001"), QStringLiteral("CRTG0100002"), QStringLiteral("CSTG0100001"),
                     QStringLiteral("CSTG0100002"), QStringLiteral("CSTG0100004")},
         QStringList{QStringLiteral("CSTG0100003")}, "已验收",
         QStringList{QStringLiteral("CSTG0100001"), QStringLiteral("CSTG0100002")}, "CRTG0100001", -2},
        {"TStockOrderStat",
         QStringList{QStringLiteral("CATG0100001"), QStringLiteral("CATG0100002"), QStringLiteral("CDTG0100001"),
                     QStringLiteral("CDTG0100002"), QStringLiteral("CDTG0100004")},
         QStringList{QStringLiteral("CDTG0100003")}, "已审核",
         QStringList{QStringLiteral("CATG0100001"), QStringLiteral("CDTG0100001"), QStringLiteral("CDTG0100002")},
         "CATG0100001", -2},
        {"TStockNoticeStat",
         QStringList{QStringLiteral("CNTG0100001"), QStringLiteral("CNTG0100002"), QStringLiteral("CNTG0100003"),
                     QStringLiteral("CUTG0100001")},
         QStringList{QStringLiteral("CNTG0100004")}, "已审核",
         QStringList{QStringLiteral("CNTG0100001"), QStringLiteral("CNTG0100002"), QStringLiteral("CUTG0100001")},
         "CUTG0100001", -2},
    };
    for (const auto& c : cases)
        docstat::expectDemoDocuments(
            *session, c, [](StatWindow& w) { w.pick("cxButtonEdit4", "TStorageSel", "StorageID", "TSK0"); });
}
