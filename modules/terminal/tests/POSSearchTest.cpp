#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/ToolBarSteps.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "FormChecks.h"
#include "TillSteps.h"

namespace {

using namespace till;

// The open bill search of the main window, or none.
kv::Form* searchWindow(const Bill& bill)
{
    for (kv::Form* form : bill.form->window()->findChildren<kv::Form*>(QStringLiteral("PosSearch")))
        if (form->isVisible())
            return form;
    return nullptr;
}

kv::Form* openSearch(Bill& bill)
{
    clickCaption(bill.form, s("查找"));
    return searchWindow(bill);
}

QStringList found(kv::Form* search)
{
    QStringList numbers;
    auto* grid = kv::widgetByName<kv::DataGrid>(search, u"DBGridEh1");
    for (int r = 0; r < grid->rowCount(); ++r)
        numbers << grid->cellText(r, grid->columnOfField(QStringLiteral("DJBH"))).trimmed();
    return numbers;
}

void chooseAcceptance(kv::Form* search, const char* item)
{
    for (QRadioButton* b : kv::widgetByName<QGroupBox>(search, u"cxRadioGroup1")->findChildren<QRadioButton*>())
        if (b->text() == s(item))
            b->click();
}

// The found rows clicked as the operator picks them, Ctrl held for the second and further ones.
void clickRows(kv::Form* search, const QList<int>& rows, bool doubleClickLast)
{
    auto* grid = kv::widgetByName<kv::DataGrid>(search, u"DBGridEh1");
    for (int i = 0; i < rows.size(); ++i) {
        const QPoint at = grid->visualRect(grid->model()->index(rows.at(i), 0)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier, at);
        if (doubleClickLast && i == rows.size() - 1)
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    }
}

QString scope(const QString& user)
{
    return QStringLiteral(" where ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='%1' AND CKDM=DM2) OR NOT "
                          "EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='%1' )) ")
        .arg(user);
}

} // namespace

// The search of the sales bill: a month back from the server's date, an end before the start swapped;
// each condition as sent and what it finds ("未验收" also NULL and blank), every field empty all bills
// of the operator's warehouses; a typed date that is no date refused before anything is sent.
TEST(POSSearch, Conditions)
{
    auto session = startSession(
        QStringLiteral("T002"),
        {QStringLiteral("UPDATE Information SET BillCount = 7"),
         QStringLiteral("UPDATE POSSellList SET Acception = NULL WHERE DJBH = 'ZXTK0100001'"),
         QStringLiteral("UPDATE POSSellList SET Acception = '' WHERE DJBH = 'ZXTK0100002'"),
         QStringLiteral("INSERT INTO POSSellList (DJBH, DJRQ, QDDM, DM1, DM2, Acception, Stop) VALUES ('ZXTK0900001', "
                        "CONVERT(VARCHAR(10),GETDATE(),120), '01', 'TK09', 'TK09', '0', '0')")});
    Bill bill(*session);
    kv::Form* search = openSearch(bill);
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->caption(), s("单据查找"));
    const QDate today = GetServerDate();
    EXPECT_EQ(kv::editText(search, u"cxButtonEdit2"), ShortDateText(today.addMonths(-1)));
    EXPECT_EQ(kv::editText(search, u"cxButtonEdit3"), ShortDateText(today));

    const QString head = QStringLiteral(" select * from POSSellList") + scope(QStringLiteral("T002"));
    const QString order = QStringLiteral(" order by DJRQ DESC,DJBH DESC");
    const QString month =
        QStringLiteral(" and djrq>='%1' and djrq<='%2' ").arg(ShortDateText(today.addMonths(-1)), ShortDateText(today));
    const struct {
        const char* edit;
        const char* typed;
        const char* acceptance;
        QString conditions;
        QStringList found;
    } cases[] = {
        {"", "", "全部", month, {"ZXTK0100001", "ZXTK0100002", "ZXTK0100003"}},
        {"",
         "",
         "未验收",
         month + QStringLiteral(" and (Acception=0 or Acception is null) "),
         {"ZXTK0100001", "ZXTK0100002"}},
        {"", "", "验收", month + QStringLiteral(" and Acception=1 "), {"ZXTK0100003"}},
        {"cxTextEdit1", "ZXTK0100002", "全部", QStringLiteral(" and djbh='ZXTK0100002' ") + month, {"ZXTK0100002"}},
        {"cxTextEdit2", "O'Neil", "全部", QStringLiteral(" and DJGL='O''Neil' ") + month, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed + std::string(c.acceptance));
        kv::setEditText(search, u"cxTextEdit1", QString());
        kv::setEditText(search, u"cxTextEdit2", QString());
        if (*c.edit != 0)
            typeKeys(search, QString::fromLatin1(c.edit), s(c.typed));
        chooseAcceptance(search, c.acceptance);
        kv::clickButton(search, u"RzBitBtn1");
        EXPECT_EQ(kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"), head),
                  head + c.conditions + order);
        EXPECT_EQ(found(search), c.found);
    }

    // The end before the start: swapped before the search.
    kv::setEditText(search, u"cxTextEdit1", QString());
    kv::setEditText(search, u"cxTextEdit2", QString());
    chooseAcceptance(search, "全部");
    kv::setEditText(search, u"cxButtonEdit2", ShortDateText(today));
    kv::setEditText(search, u"cxButtonEdit3", ShortDateText(today.addDays(-2)));
    kv::clickButton(search, u"RzBitBtn1");
    EXPECT_EQ(kv::editText(search, u"cxButtonEdit2"), ShortDateText(today.addDays(-2)));
    EXPECT_EQ(kv::editText(search, u"cxButtonEdit3"), ShortDateText(today));
    EXPECT_EQ(found(search), (QStringList{"ZXTK0100001", "ZXTK0100002"}));

    // Every field empty: every bill of TK01, TK07 and TK08, none of TK09.
    kv::setEditText(search, u"cxButtonEdit2", QString());
    kv::setEditText(search, u"cxButtonEdit3", QString());
    kv::clickButton(search, u"RzBitBtn1");
    EXPECT_EQ(kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"), head), head + order);
    EXPECT_EQ(found(search), (QStringList{"ZXTK0100001", "ZXTK0100002", "ZXTK0100003"}));

    const qsizetype sent = sentTexts(session->server(), QStringLiteral("GetDataFromSrvRdt")).size();
    for (const char* edit : {"cxButtonEdit2", "cxButtonEdit3"}) {
        SCOPED_TRACE(edit);
        kv::setEditText(search, u"cxButtonEdit2", QString());
        kv::setEditText(search, u"cxButtonEdit3", QString());
        typeKeys(search, QString::fromLatin1(edit), QStringLiteral("2026-13-45"));
        session->dialogs().answer(kv::mrOk, qstrcmp(edit, "cxButtonEdit2") == 0 ? s("单据日期") : s("至"));
        kv::clickButton(search, u"RzBitBtn1");
        EXPECT_EQ(sentTexts(session->server(), QStringLiteral("GetDataFromSrvRdt")).size(), sent);
    }
}

// The found bills handed back: two selected rows double-clicked load exactly those into the bill
// window, which shows the first one's lines, and the search minimises; none selected is said so;
// an unsaved new bill in the window is replaced without its number given back.
TEST(POSSearch, HandBack)
{
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    Bill bill(*session);
    kv::Form* search = openSearch(bill);
    ASSERT_NE(search, nullptr);
    kv::clickButton(search, u"RzBitBtn1");
    ASSERT_EQ(found(search), (QStringList{"ZXTK0100001", "ZXTK0100002", "ZXTK0100003"}));
    clickRows(search, {0, 2}, true);
    EXPECT_EQ(kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                                   QStringLiteral(" select * from POSSellList where  djbh")),
              QStringLiteral(" select * from POSSellList where  djbh in ('ZXTK0100001','ZXTK0100003') Order by DJBH"));
    EXPECT_EQ(bill.listed(), (QStringList{"ZXTK0100001", "ZXTK0100003"}));
    EXPECT_EQ(bill.number(), QStringLiteral("ZXTK0100001"));
    EXPECT_EQ(bill.lines->recordCount(), 2);
    EXPECT_TRUE(search->isMinimized());

    search->showNormal();
    kv::widgetByName<kv::DataGrid>(search, u"DBGridEh1")->clearRowSelection();
    session->dialogs().answer(kv::mrOk, s("请选择需要检索的记录！"));
    search->findChild<QAction*>(QStringLiteral("N1"))->trigger();
    EXPECT_EQ(bill.listed(), (QStringList{"ZXTK0100001", "ZXTK0100003"}));

    clickCaption(bill.form, s("新增"));
    session->dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("T01"));
    });
    clickEditButton(bill.form, u"RZ12");
    EXPECT_EQ(bill.number(), QStringLiteral("ZXTK0100004"));
    const QStringList givenBack = joinedCalls(session->server(), QStringLiteral("GetInNumber"));
    search->showNormal();
    search->findChild<QAction*>(QStringLiteral("N2"))->trigger(); // 全部记录
    EXPECT_EQ(bill.listed(), (QStringList{"ZXTK0100001", "ZXTK0100002", "ZXTK0100003"}));
    EXPECT_EQ(joinedCalls(session->server(), QStringLiteral("GetInNumber")), givenBack);
    EXPECT_EQ(kvtest::enabledCaptions(bill.form), kvtest::captions("新增 修改 删除 验收 终止 打印 预览 刷新"));
}

// One search at a time: the return bill's "查找" closes the sales bill's and opens its own on the
// return bills; closing a bill closes its search.
TEST(POSSearch, OneSearchForOneBillKind)
{
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    Bill sales(*session);
    QPointer<kv::Form> first = openSearch(sales);
    ASSERT_TRUE(first);
    Bill returns(*session, QStringLiteral("TPOSRetList"));
    QPointer<kv::Form> second = openSearch(returns);
    QApplication::processEvents();
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    kv::clickButton(second, u"RzBitBtn1");
    EXPECT_EQ(found(second), (QStringList{"ZTTK0100001", "ZTTK0100002", "ZTTK0100003"}));
    EXPECT_TRUE(kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                                     QStringLiteral(" select * from POSRetList   where"))
                    .startsWith(QStringLiteral(" select * from POSRetList  ") + scope(QStringLiteral("T002"))));
    sales.form->close();
    QApplication::processEvents();
    EXPECT_TRUE(second);
    returns.form->close();
    QApplication::processEvents();
    EXPECT_FALSE(second);
}

// The search as the walk reads a window: on the walk's screen, maximised, with bills found, no
// squeezed or covered control and every button and column captioned.
TEST(POSSearch, TheWindowReads)
{
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    Bill bill(*session);
    bill.form->window()->resize(1280, 1024);
    kv::Form* search = openSearch(bill);
    ASSERT_NE(search, nullptr);
    kv::clickButton(search, u"RzBitBtn1");
    QApplication::processEvents();
    QStringList faults;
    for (const walk::FormFault& fault : walk::layoutFaults(search) + walk::captionFaults(search))
        faults << fault.text + QLatin1Char(' ') + fault.detail;
    EXPECT_EQ(faults, QStringList());
    if (!qEnvironmentVariableIsEmpty("KV_SEARCH_PICTURE"))
        search->window()->grab().save(qEnvironmentVariable("KV_SEARCH_PICTURE"));
}
