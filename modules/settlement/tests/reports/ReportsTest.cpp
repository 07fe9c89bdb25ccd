// The settlement reports, the party picker, the price-adjustment statistics and the recharge detail
// on the demo company.
#include <cstdio>
#include <functional>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidgetItem>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MdiHost.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/CheckTree.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

#include "SettlementForm.h"

namespace {

using namespace kvtest::FormSteps;

// With the parenthesis, u8("...") calls this function and gives a QString; u8"..." without it
// would be a plain UTF-8 literal.
QString u8(const char* text) { return QString::fromUtf8(text); }

// Goes through QAbstractButton, so it serves push buttons and radio buttons alike.
void click(QWidget* dlg, QStringView name) { kv::widgetByName<QAbstractButton>(dlg, name)->click(); }

// Gives the last statement with that head. The answer stays the same until another one is sent, so
// sentCount is the one to ask whether a press sent anything.
QString lastSent(SettlementForm& s, const char* head)
{
    return kvtest::lastSentText(s.client.server(), QStringLiteral("GetDataFromSrvRdt"), u8(head));
}

// Counts from the start of the session, so a second search raises the count from 1 to 2.
int sentCount(SettlementForm& s, const char* head)
{
    int n = 0;
    for (const QString& t : kvtest::sentFirstArgs(s.client.server(), QStringLiteral("GetDataFromSrvRdt")))
        n += t.startsWith(u8(head)) ? 1 : 0;
    return n;
}

// Presses the form's search button. The tests read the statement and the rows straight after it.
void run(SettlementForm& s) { kv::clickButton(s.form, u"RzBitBtn1"); }

// The price adjustment form calls its set CDS_Main, so its test asks dataSet directly instead of
// using this helper.
kv::DataSet* rowsOf(SettlementForm& s) { return kvtest::FormSteps::dataSet(s.form, "CDS_main"); }

// The node of that code (or caption) under the top node of that caption (or a top node).
QTreeWidgetItem* node(QWidget* dlg, const QString& text, const QString& under = QString())
{
    auto* tree = kv::widgetByName<kv::CheckTree>(dlg, u"tv1");
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        // Without a parent caption, the text has to be the whole caption of a top node.
        if (under.isEmpty() && top->text(0) == text)
            return top;
        if (top->text(0) != under)
            continue;
        // A child is matched by its code and the hyphen after it, so "3" finds "3-..." but not
        // "30-...".
        for (int c = 0; c < top->childCount(); ++c)
            if (top->child(c)->text(0).startsWith(text + u'-'))
                return top->child(c);
    }
    // Records the failure and returns null, which the caller has to test before using the node.
    ADD_FAILURE() << "no node " << text.toStdString();
    return nullptr;
}

// A node's check mark flipped from the keyboard, as the operator may: Space on the current node.
void tick(QWidget* dlg, const QString& text, const QString& under = QString())
{
    auto* tree = kv::widgetByName<kv::CheckTree>(dlg, u"tv1");
    QTreeWidgetItem* n = node(dlg, text, under);
    if (!n)
        return;
    tree->setCurrentItem(n);
    QTest::keyClick(tree, Qt::Key_Space);
}

// Marks a row by a double-click on its second column. The row counts from 0 in the order shown.
void tickRow(QWidget* dlg, int row)
{
    auto* grid = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
    const QRect cell = grid->visualRect(grid->model()->index(row, 1));
    // visualRect gives viewport coordinates, so the click has to go to the viewport and not to the
    // grid itself.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// The steps once the picker lists its parties.
std::function<void(QWidget*)> whenListed(const std::function<void(QWidget*)>& steps)
{
    // Returns a handler for onModal. The steps are copied into it, so a temporary lambda can be
    // passed in.
    return [steps](QWidget* dlg) {
        whenReady(
            dlg,
            [dlg] {
                // The set may be missing, closed or empty while the list loads. The tests stand in
                // this order so that the count is asked only of an open set.
                kv::DataSet* list = dataSet(dlg, "Temp");
                return list && list->isActive() && list->recordCount() > 0;
            },
            [dlg, steps] { steps(dlg); });
    };
}

// The party picker of a receivables summary driven by steps; the statement the search then sends.
QString pickAndSearch(SettlementForm& s, const std::function<void(QWidget*)>& steps)
{
    // The order matters: the handler is set, the edit button opens the picker and returns once it
    // is closed, and only then does the search use the choice.
    s.client.dialogs().onModal(QStringLiteral("searchCustormFrm"), whenListed(steps));
    clickEditButton(s.form, u"cxButtonEdit1");
    run(s);
    return lastSent(s, "exec ST_GET_JIESUAN_HZ_SALE");
}

// Dealer price adjustments of A01: checked and re-checked, checked, stopped, and an older one.
const QStringList kAdjustments = {
    QStringLiteral(
        R"sql(INSERT INTO CutmerSpListPriceAdj (DJBH, DJRQ, ZDR, ZDRQ, Checked, Checker, checkTime, ReChecked, ReChecker, ReCheckTime, Stop, stoper, stopTime, Executed, CustomerID) VALUES
    ('CUA00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', NULL, NULL, '1', 'A01'),
    ('CUA00002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), NULL, NULL, NULL, NULL, NULL, NULL, '0', 'A01'),
    ('CUA00003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', NULL, NULL, '0', NULL, NULL, '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', 'A01'),
    ('CUA00004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '0', NULL, NULL, '0', NULL, NULL, '1', 'A01'))sql"),
    QStringLiteral(
        R"sql(INSERT INTO CutmerSpListPriceAdjMx (DJBH, ProductID, ProductName, OutPrice1, OutPrice2, OutPrice3, OutPrice4, isPass, remark) VALUES
    ('CUA00001', 'A26002', NULL, 120, 110, 100, 115, '1', '春季调价'),
    ('CUA00001', 'B26001', NULL, 150, 140, 130, 145, '1', ''),
    ('CUA00002', 'A26002', NULL, 118, 108, 98, 112, '0', '待执行'),
    ('CUA00003', 'B26001', NULL, 160, 150, 140, 155, '0', '已终止'),
    ('CUA00004', 'A26002', NULL, 125, 115, 105, 120, '1', '上季'))sql"),
};

} // namespace

// The picker's choices and the condition each gives the report's statement.
TEST(PartyPicker, TheChoicesGiveTheirConditions)
{
    SettlementForm s(adminSession(), QStringLiteral("TJieSuanHZ_Report"));
    ASSERT_NE(s.form, nullptr);
    EXPECT_EQ(s.form->caption(), u8("应收汇总报表"));
    run(s);
    // With no party chosen the condition is still passed, as an empty quoted parameter.
    EXPECT_EQ(lastSent(s, "exec ST_GET_JIESUAN_HZ_SALE"), QStringLiteral("exec ST_GET_JIESUAN_HZ_SALE ''"));

    // Filled inside the picker and read after it has closed; the handler may hold it by reference
    // because it ends before pickAndSearch returns.
    QStringList codes;
    const QString ticked = pickAndSearch(s, [&](QWidget* dlg) {
        EXPECT_EQ(static_cast<kv::Form*>(dlg)->caption(), u8("经销商\\商店\\批发商 选择"));
        // Row 2 is ticked below, so the list needs at least three rows.
        EXPECT_GE(dataSet(dlg, "Temp")->recordCount(), 3);
        tickRow(dlg, 0);
        tickRow(dlg, 2);
        kv::DataSet* list = dataSet(dlg, "Temp");
        // The codes are read from the ticked rows in list order, so the test does not fix which
        // parties stand there. The quotes are doubled because the list sits inside a quoted
        // parameter: A01 becomes ''A01''.
        for (list->first(); !list->eof(); list->next())
            if (list->fieldByName(u"sel").asString() == u"1")
                codes << QStringLiteral("''") + list->fieldByName(u"CustomerID").asString().trimmed()
                             + QStringLiteral("''");
        click(dlg, u"RzBitBtn2");
    });
    ASSERT_EQ(codes.size(), 2);
    EXPECT_EQ(ticked, QStringLiteral("exec ST_GET_JIESUAN_HZ_SALE ' and  DM1 in (%1) '").arg(codes.join(u',')));
    // For single rows the field shows the quoted codes themselves, not a caption that starts with
    // 属性.
    EXPECT_TRUE(kv::editText(s.form, u"cxButtonEdit1").startsWith(u'\''));

    // every row after a code search: a prefix on DM1
    EXPECT_EQ(pickAndSearch(s,
                            [](QWidget* dlg) {
                                // With all found rows ticked, the typed code becomes a prefix
                                // condition and the codes are not listed. In ''A%''' the first two
                                // quotes after the percent sign close the value and the third
                                // closes the parameter.
                                kv::widgetByName<QLineEdit>(dlg, u"edtsp")->setText(QStringLiteral("A"));
                                click(dlg, u"RzBitBtn1");
                                click(dlg, u"RzShapeButton1");
                                click(dlg, u"RzBitBtn2");
                            }),
              QStringLiteral("exec ST_GET_JIESUAN_HZ_SALE ' and  DM1 like ''A%'''"));
    EXPECT_EQ(kv::editText(s.form, u"cxButtonEdit1"), u8("属性_代码[A]"));

    // the attribute mode: the default receiving warehouses of the nature's parties
    EXPECT_EQ(pickAndSearch(s,
                            [](QWidget* dlg) {
                                // In this mode the ticked nodes alone make the condition. The grid
                                // is disabled and no row has to be ticked.
                                tick(dlg, QStringLiteral("3"), u8("性质"));
                                click(dlg, u"RadioButton4");
                                EXPECT_FALSE(kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1")->isEnabled());
                                click(dlg, u"RzBitBtn2");
                            }),
              u8("exec ST_GET_JIESUAN_HZ_SALE ' and  DM1 IN (SELECT DISTINCT DEFSTOCK FROM CustomerList WHERE  "
                 "SXDM in (''3''))'"));
    EXPECT_EQ(kv::editText(s.form, u"cxButtonEdit1"), u8("属性_性质['3']"));

    // a nature child restricts the customers' nature; all its rows ticked give the subquery
    EXPECT_EQ(pickAndSearch(s,
                            [](QWidget* dlg) {
                                // Ticking the child narrows the list at once, before any row is
                                // chosen, so the rows can be checked against nature 1 here.
                                tick(dlg, QStringLiteral("1"), u8("性质"));
                                kv::DataSet* list = dataSet(dlg, "Temp");
                                for (list->first(); list && list->isActive() && !list->eof(); list->next())
                                    EXPECT_EQ(list->fieldByName(u"SXDM").asString().trimmed(), QStringLiteral("1"));
                                click(dlg, u"RzShapeButton1");
                                click(dlg, u"RzBitBtn2");
                            }),
              u8("exec ST_GET_JIESUAN_HZ_SALE ' and  DM1 IN (SELECT DISTINCT DefStock FROM CustomerList WHERE  "
                 "SXDM in (''1''))'"));

    // a whole top node adds no fragment but stays in the caption
    EXPECT_EQ(pickAndSearch(s,
                            [](QWidget* dlg) {
                                // The channel node is ticked as a whole and the nature by one
                                // child, so only SXDM reaches the statement while the caption
                                // names both.
                                tick(dlg, u8("渠道"));
                                tick(dlg, QStringLiteral("3"), u8("性质"));
                                click(dlg, u"RzShapeButton1");
                                click(dlg, u"RzBitBtn2");
                            }),
              u8("exec ST_GET_JIESUAN_HZ_SALE ' and  DM1 IN (SELECT DISTINCT DefStock FROM CustomerList WHERE  "
                 "SXDM in (''3''))'"));
    // Only the two ends of the caption are compared, so the channel values between them are left
    // open.
    EXPECT_TRUE(kv::editText(s.form, u"cxButtonEdit1").startsWith(u8("属性_渠道['")))
        << kv::editText(s.form, u"cxButtonEdit1").toStdString();
    EXPECT_TRUE(kv::editText(s.form, u"cxButtonEdit1").endsWith(u8("_性质['3']")));

    // nothing ticked: no condition and no caption
    EXPECT_EQ(pickAndSearch(s, [](QWidget* dlg) { click(dlg, u"RzBitBtn2"); }),
              QStringLiteral("exec ST_GET_JIESUAN_HZ_SALE ''"));
    EXPECT_TRUE(kv::editText(s.form, u"cxButtonEdit1").isEmpty());

    // OK on an empty list does nothing; only cancel leaves
    bool stayed = false;
    // stayed is read between the refused OK and the cancel. It starts as false, so the test also
    // fails if the handler never runs.
    s.client.dialogs().onModal(QStringLiteral("searchCustormFrm"), whenListed([&stayed](QWidget* dlg) {
                                   click(dlg, u"RadioButton4");
                                   click(dlg, u"RzBitBtn2");
                                   stayed = dlg->isVisible();
                                   // Cancel is needed to close the picker, since OK has just left
                                   // it open.
                                   click(dlg, u"RzBitBtn3");
                               }));
    clickEditButton(s.form, u"cxButtonEdit1");
    EXPECT_TRUE(stayed);
}

// The receivables summary sums per party; a double-click opens that party's detail, which searches at
// once over all dates without asking and keeps the party.
TEST(Receivables, TheSummaryOpensTheDetailOfAParty)
{
    SettlementForm s(adminSession(), QStringLiteral("TJieSuanHZ_Report"));
    // a posted bill of the agent that holds a prepaid amount
    ASSERT_TRUE(s.update(QStringLiteral(
        "INSERT INTO YewuJiesuanList (DJBH, DJRQ, QDDM, DM1, JSLX, SHOULDAMT, PREAMT, ACTUALAMT, Checked, JiZhang, Stop) "
        "VALUES ('YS00001', GETDATE(), '01', 'A01', '0', 0, 100, -100, '1', '1', '0')")));
    // The bill is inserted before this search, so the summary can already include its prepaid 100.
    run(s);
    kv::DataSet* rows = rowsOf(s);
    // A failed locate would leave the set on some other party, so the test stops here before it
    // reads amounts.
    ASSERT_TRUE(rows->locate(QStringLiteral("DM1"), QStringLiteral("A01")));
    // the agent's open deliveries less its return, less the prepaid bill
    EXPECT_DOUBLE_EQ(rows->fieldByName(u"PREAMT").asFloat(), 100);
    // The balance is the amount due less the amount settled less the prepaid 100. The inserted
    // bill alone follows the same rule: 0 - 100 = -100.
    EXPECT_DOUBLE_EQ(rows->fieldByName(u"ACTUALAMT").asFloat(),
                     rows->fieldByName(u"SHOULDAMT").asFloat() - rows->fieldByName(u"HAVEAMT").asFloat() - 100);
    EXPECT_FALSE(rows->fieldByName(u"DM1MC").asString().isEmpty());
    kv::DataGrid* grid = kv::widgetByName<kv::DataGrid>(s.form, u"cxGrid1DBTableView1");
    // recNo counts from 1 and grid rows from 0, so the first record is row 0.
    grid->setCurrentRow(rows->recNo() - 1);
    // If the detail did ask about a blank party it would get No and send nothing, and the
    // statement check below would fail.
    s.client.dialogs().allowMessages(kv::mrNo);
    emit grid->dblClick();
    // Lets pending events run, so that the detail is open and has searched before it is looked
    // for.
    QCoreApplication::processEvents();
    kv::Form* detail = nullptr;
    // The detail opens as a child window of the same client, so it is found by its object name.
    for (kv::Form* f : s.client.mdiChildren())
        if (f->objectName() == u"JieSuanReport")
            detail = f;
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(kv::editText(detail, u"cxButtonEdit1"), QStringLiteral("A01"));
    // The dates 1900-1-1 and 2099-1-1 stand in for blank date fields, so the search covers all
    // dates.
    EXPECT_EQ(lastSent(s, "exec ST_GET_JIESUAN_MX_SALE"),
              QStringLiteral("exec ST_GET_JIESUAN_MX_SALE '1900-1-1','2099-1-1',' AND DM1=''A01'''"));
    kv::DataSet* lines = kvtest::FormSteps::dataSet(detail, "CDS_main");
    // Checked first, because the loop below would pass on an empty set without comparing anything.
    EXPECT_GT(lines->recordCount(), 0);
    for (lines->first(); !lines->eof(); lines->next())
        EXPECT_EQ(lines->fieldByName(u"DM1").asString(), QStringLiteral("A01"));
    // a later search keeps the party
    kv::clickButton(detail, u"RzBitBtn1");
    EXPECT_EQ(lastSent(s, "exec ST_GET_JIESUAN_MX_SALE"),
              QStringLiteral("exec ST_GET_JIESUAN_MX_SALE '1900-1-1','2099-1-1',' AND DM1=''A01'''"));
    detail->close();
}

// A blank party asks first; No sends nothing, Yes sends the blank dates' bounds and no condition.
TEST(Receivables, ABlankPartyAsksFirst)
{
    SettlementForm s(adminSession(), QStringLiteral("TJieSuanReport"));
    EXPECT_EQ(s.form->caption(), u8("应收明细报表"));
    EXPECT_TRUE(s.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->isVisible());
    const QString question =
        u8("不设置仓库进行查询可能会导致查询数据量非常大，等待时间较长，建议先选择仓库，确定不选仓库？");
    // The question is raised inside the search, so its answer has to be waiting before the press.
    s.client.dialogs().answer(kv::mrNo, question);
    run(s);
    EXPECT_EQ(s.client.dialogs().lastText(), question);
    // Counting is the direct proof that No stopped the search before any statement left.
    EXPECT_EQ(sentCount(s, "exec ST_GET_JIESUAN_MX_SALE"), 0);
    s.client.dialogs().answer(kv::mrYes, question);
    run(s);
    EXPECT_EQ(lastSent(s, "exec ST_GET_JIESUAN_MX_SALE"),
              QStringLiteral("exec ST_GET_JIESUAN_MX_SALE '1900-1-1','2099-1-1',''"));
    // The run without a party or dates returns rows, so the wide bounds do reach the data.
    EXPECT_GT(rowsOf(s)->recordCount(), 0);

    // The dates are entered the wrong way round, 1 March to 1 February, and the statement puts the
    // earlier one first. Dates that are set go out padded as 2026-02-01, unlike the bounds for
    // blank ones.
    kv::widgetByName<QDateEdit>(s.form, u"cxDateEdit1")->setDate(QDate(2026, 3, 1));
    kv::widgetByName<QDateEdit>(s.form, u"cxDateEdit2")->setDate(QDate(2026, 2, 1));
    s.client.dialogs().answer(kv::mrYes, question);
    run(s);
    EXPECT_EQ(lastSent(s, "exec ST_GET_JIESUAN_MX_SALE"),
              QStringLiteral("exec ST_GET_JIESUAN_MX_SALE '2026-02-01','2026-03-01',''"));
}

// Without its export item the detail offers no export.
TEST(Receivables, TheExportNeedsItsRight)
{
    // The two sessions differ only in the item code they are given. The action exists in both and
    // is hidden, not removed, so findChild finds it either way.
    SettlementForm s(shopOperator({QStringLiteral("012-017-001")}), QStringLiteral("TJieSuanReport"));
    ASSERT_NE(s.form, nullptr);
    EXPECT_FALSE(s.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->isVisible());
    SettlementForm with(shopOperator({QStringLiteral("012-012-001")}), QStringLiteral("TJieSuanReport"));
    EXPECT_TRUE(with.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->isVisible());
}

// The payables summary's double-click opens a detail limited for its first search only.
TEST(Payables, TheDetailLimitsOnlyItsFirstSearch)
{
    SettlementForm s(adminSession(), QStringLiteral("TJinHuoHZ_Report"));
    EXPECT_EQ(s.form->caption(), u8("应付汇总报表"));
    run(s);
    EXPECT_EQ(lastSent(s, "exec ST_GET_JIESUAN_HZ_PURCHASE"), QStringLiteral("exec ST_GET_JIESUAN_HZ_PURCHASE ''"));
    kv::DataSet* rows = rowsOf(s);
    // The amounts are compared with sums taken from the view for this supplier, so changed demo
    // data does not need new numbers here.
    ASSERT_TRUE(rows->locate(QStringLiteral("DM1"), QStringLiteral("G01")));
    // the supplier's open receipts less its returns, as the settlement's source view holds them
    EXPECT_DOUBLE_EQ(rows->fieldByName(u"SHOULDAMT").asFloat(),
                     s.server(QStringLiteral("select SUM(je) from vw_purchase_nofinish where dm1='G01'")).toDouble());
    EXPECT_DOUBLE_EQ(
        rows->fieldByName(u"HAVEAMT").asFloat(),
        s.server(QStringLiteral("select SUM(PAYJE) from vw_purchase_nofinish where dm1='G01'")).toDouble());
    kv::DataGrid* grid = kv::widgetByName<kv::DataGrid>(s.form, u"cxGrid1DBTableView1");
    // Record numbers start at 1 and grid rows at 0, hence the subtraction.
    grid->setCurrentRow(rows->recNo() - 1);
    // No dialog answer is prepared, because the payables detail does not ask about a blank party.
    emit grid->dblClick();
    QCoreApplication::processEvents();
    kv::Form* detail = nullptr;
    for (kv::Form* f : s.client.mdiChildren())
        if (f->objectName() == u"JinhuoReport")
            detail = f;
    ASSERT_NE(detail, nullptr);
    // The condition of the opening search comes with the double-click and limits the detail to
    // G01.
    EXPECT_EQ(lastSent(s, "exec ST_GET_JIESUAN_MX_PURCHASE"),
              QStringLiteral("exec ST_GET_JIESUAN_MX_PURCHASE '1900-1-1','2099-1-1','and dm1=''G01'' '"));
    // One row for each open document of the supplier in the view; a lost condition would bring in
    // the other suppliers.
    EXPECT_EQ(kvtest::FormSteps::dataSet(detail, "CDS_main")->recordCount(),
              s.server(QStringLiteral("select COUNT(*) from vw_purchase_nofinish where dm1='G01'")).toInt());
    kv::clickButton(detail, u"RzBitBtn1");
    // The party field still shows G01, yet the condition is now empty. The limit belongs to the
    // opening search and is not taken from the field's text.
    EXPECT_EQ(lastSent(s, "exec ST_GET_JIESUAN_MX_PURCHASE"),
              QStringLiteral("exec ST_GET_JIESUAN_MX_PURCHASE '1900-1-1','2099-1-1',''"));
    EXPECT_EQ(kv::editText(detail, u"cxButtonEdit1"), QStringLiteral("G01"));
    // only Backspace and Enter reach its party field
    pressKeyIn(detail, u"cxButtonEdit1", Qt::Key_X);
    EXPECT_EQ(kv::editText(detail, u"cxButtonEdit1"), QStringLiteral("G01"));
    detail->close();
}

// The demo's prepaid purchase settlement bill stands in the payables summary against no document.
TEST(Payables, TheDemosPrepaidBillIsSummed)
{
    SettlementForm s(adminSession(), QStringLiteral("TJinHuoHZ_Report"));
    run(s);
    kv::DataSet* rows = rowsOf(s);
    ASSERT_TRUE(rows->locate(QStringLiteral("DM1"), QStringLiteral("YF01")));
    EXPECT_DOUBLE_EQ(rows->fieldByName(u"PREAMT").asFloat(), 1500);
    EXPECT_DOUBLE_EQ(rows->fieldByName(u"SHOULDAMT").asFloat(), 0);
    // With nothing due, the prepaid 1500 makes the balance 0 - 1500 = -1500.
    EXPECT_DOUBLE_EQ(rows->fieldByName(u"ACTUALAMT").asFloat(), -1500);
}

// A second "检索" while the first search waits neither asks again nor sends another statement.
TEST(Reports, ASecondSearchWhileOneWaitsDoesNothing)
{
    // The four reports take the same steps; only the one marked as asking needs a prepared Yes for
    // each search.
    const struct {
        const char* form;
        const char* head;
        bool asks; // a blank party asks first
    } cases[] = {
        {"TJieSuanReport", "exec ST_GET_JIESUAN_MX_SALE", true},
        {"TJieSuanHZ_Report", "exec ST_GET_JIESUAN_HZ_SALE", false},
        {"TJinhuoReport", "exec ST_GET_JIESUAN_MX_PURCHASE", false},
        {"TJinHuoHZ_Report", "exec ST_GET_JIESUAN_HZ_PURCHASE", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        // A new session for each form, so the counts of sent statements start again from zero.
        SettlementForm s(adminSession(), QLatin1String(c.form));
        ASSERT_NE(s.form, nullptr);
        if (c.asks)
            s.client.dialogs().answer(kv::mrYes);
        // Remembers how many dialogs were shown before the search, so that only those it raises
        // are counted.
        const auto shownBefore = s.client.dialogs().shown().size();
        bool pressedAgain = false;
        // The hook runs while the first search is opening its rows, which puts the second press
        // inside the first. The flag is set before that press, so a further opening cannot press
        // again without end.
        rowsOf(s)->setAfterOpen([&](kv::DataSet&) {
            if (!pressedAgain) {
                pressedAgain = true;
                run(s);
            }
        });
        run(s);
        // The hook is taken off so that the later search runs without a press inside it.
        rowsOf(s)->setAfterOpen({});
        // Without this check a hook that never ran would also give a count of 1.
        EXPECT_TRUE(pressedAgain);
        EXPECT_EQ(sentCount(s, c.head), 1);
        // The question, where there is one, was shown once for the two presses.
        EXPECT_EQ(s.client.dialogs().shown().size(), shownBefore + (c.asks ? 1 : 0));
        // once it has ended a press searches again
        if (c.asks)
            s.client.dialogs().answer(kv::mrYes);
        run(s);
        // The count goes from 1 to 2, so the block ends with the first search and does not stay
        // on.
        EXPECT_EQ(sentCount(s, c.head), 2);
    }
}

// Opened and run unchanged: one month up to today, stopped documents left out; a dealer or product
// erased with Backspace drops its condition.
TEST(PriceAdjustments, TheDefaultRunAndTheClearedPickers)
{
    SettlementForm s(adminSession(kAdjustments), QStringLiteral("TSpChangePriceStat"));
    ASSERT_NE(s.form, nullptr);
    EXPECT_EQ(s.form->caption(), u8("经销商商品调价单统计"));
    // The fixture's dates are also set relative to the current day, so the expected range and the
    // rows move together.
    const QDate today = QDate::currentDate();
    run(s);
    // The text is kept because the later run with cleared pickers has to send exactly this again.
    // %1 is the day one month back and %2 is today.
    const QString unchanged = QStringLiteral("exec st_SpChangePrice ' VW_CutmerSpListPriceAdj ',' djrq>=''%1'' and "
                                             "djrq<=''%2'' and Stop<>1 ','SpChangePriceStat'")
                                  .arg(today.addMonths(-1).toString(QStringLiteral("yyyy-MM-dd")),
                                       today.toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(lastSent(s, "exec st_SpChangePrice"), unchanged);
    // One entry for each product line, so CUA00001 appears twice. CUA00003 is left out as stopped,
    // and CUA00004 because it is 60 days old.
    QStringList numbers;
    kv::DataSet* rows = kvtest::FormSteps::dataSet(s.form, "CDS_Main");
    for (rows->first(); !rows->eof(); rows->next())
        numbers << rows->fieldByName(u"DJBH").asString();
    // the fixture's and the demo's dealer TJ01's, by number and product
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("CUA00001"), QStringLiteral("CUA00001"), QStringLiteral("CUA00002"),
                                    QStringLiteral("CUATJ0100001"), QStringLiteral("CUATJ0100001"),
                                    QStringLiteral("CUATJ0100002"), QStringLiteral("CUATJ0100003")}));
    rows->first();
    EXPECT_EQ(rows->fieldByName(u"CustomerName").asString().isEmpty(), false);

    s.client.dialogs().onModal(QStringLiteral("TCustomerSel"),
                               [](QWidget* dlg) { pickRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("A01")); });
    clickEditButton(s.form, u"cxButtonEdit1");
    run(s);
    EXPECT_TRUE(lastSent(s, "exec st_SpChangePrice").contains(QStringLiteral("and  CustomerID in (''")))
        << lastSent(s, "exec st_SpChangePrice").toStdString();
    // The counts only have to be large enough to empty the two fields. The statement returning to
    // the unchanged text shows that both conditions are gone.
    for (int i = 0; i < 40; ++i)
        pressKeyIn(s.form, u"cxButtonEdit1", Qt::Key_Backspace);
    for (int i = 0; i < 10; ++i)
        pressKeyIn(s.form, u"cxButtonEdit2", Qt::Key_Backspace);
    run(s);
    EXPECT_EQ(lastSent(s, "exec st_SpChangePrice"), unchanged);

    // every list at "全部", the dates cleared: no condition
    chooseItem(s.form, u"cxComboBox2", u8("全部"));
    // One Backspace blanks a date, and a blank date drops its bound altogether; the receivables
    // detail sends 1900 and 2099 instead.
    pressKeyIn(s.form, u"cxDateEdit1", Qt::Key_Backspace);
    pressKeyIn(s.form, u"cxDateEdit2", Qt::Key_Backspace);
    // This is the only choice left that restricts anything, so ReChecked=1 is the whole condition.
    chooseItem(s.form, u"cxComboBox3", u8("已复审"));
    run(s);
    EXPECT_EQ(lastSent(s, "exec st_SpChangePrice"),
              QStringLiteral("exec st_SpChangePrice ' VW_CutmerSpListPriceAdj ',' ReChecked=1 ','SpChangePriceStat'"));
    // The list still holds the numbers of the first run and has to be emptied before it is filled
    // again.
    numbers.clear();
    for (rows->first(); !rows->eof(); rows->next())
        numbers << rows->fieldByName(u"DJBH").asString();
    // Of the fixture only CUA00001 has ReChecked 1; CUA00002 holds null there and the other two 0.
    // CUATJ0100005 was not in the first run and appears now that the dates and the stop condition
    // are gone.
    EXPECT_EQ(numbers,
              (QStringList{QStringLiteral("CUA00001"), QStringLiteral("CUA00001"), QStringLiteral("CUATJ0100001"),
                           QStringLiteral("CUATJ0100001"), QStringLiteral("CUATJ0100005")}));
}

// The recharge detail: no filter reads the whole view; debit codes are not offered; the party typed by
// hand changes nothing, cleared it drops the condition; a code is sent as a quoted value.
TEST(Recharges, TheFiltersAndTheQuotedCode)
{
    // The added code contains a quote: 'C''3' in the statement is stored as C'3. Its ISDebit of 0
    // keeps it among the codes offered.
    SettlementForm s(adminSession({QStringLiteral("INSERT INTO vip_TranCD (code, ChnName, ISDebit) VALUES "
                                                  "('C''3', '测试代码', '0')")}),
                     QStringLiteral("TSalerBalancel"));
    ASSERT_NE(s.form, nullptr);
    EXPECT_EQ(s.form->caption(), u8("商场会员卡充值明细"));
    EXPECT_TRUE(s.form->findChild<QAction*>(QStringLiteral("EXCEL1"))->isVisible());
    run(s);
    // The where 1=1 is always there, so each filter can be appended with its own "and".
    EXPECT_EQ(lastSent(s, "select * from  VW_CardBatchRechargeBalance"),
              QStringLiteral("select * from  VW_CardBatchRechargeBalance where 1=1  "));
    EXPECT_EQ(rowsOf(s)->recordCount(), 3);

    auto* codes = kv::widgetByName<kv::DBLookupCombo>(s.form, u"cxLookupComboBox1");
    QStringList offered;
    for (int i = 0; i < codes->count(); ++i)
        offered << codes->itemText(i);
    // The list is checked both ways: a debit code is missing and a recharge code is present, so an
    // empty list would not pass.
    EXPECT_FALSE(offered.contains(u8("会员卡消费"))) << offered.join(u' ').toStdString();
    EXPECT_TRUE(offered.contains(u8("VIP卡充值")));
    codes->setCurrentIndex(int(offered.indexOf(u8("测试代码"))));
    run(s);
    // The quote inside C'3 is doubled again on sending, so it stays part of the value and does not
    // end it.
    EXPECT_EQ(lastSent(s, "select * from  VW_CardBatchRechargeBalance"),
              QStringLiteral("select * from  VW_CardBatchRechargeBalance where 1=1 and Transcode='C''3'  "));
    // No recharge uses the added code, so the statement runs and returns no rows.
    EXPECT_EQ(rowsOf(s)->recordCount(), 0);
    // Back to no selection, so the statements that follow carry no Transcode condition.
    codes->setCurrentIndex(-1);

    s.client.dialogs().onModal(QStringLiteral("searchCustormFrm"),
                               [](QWidget* dlg) { pickRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("T01")); });
    clickEditButton(s.form, u"cxButtonEdit1");
    chooseItem(s.form, u"cxComboBox1", u8("审核"));
    chooseItem(s.form, u"cxComboBox2", u8("未批充值"));
    run(s);
    // Each choice adds one piece in a fixed order: the party, then Checked=1 for 审核, then
    // RechargeID=0 for 未批充值.
    EXPECT_EQ(
        lastSent(s, "select * from  VW_CardBatchRechargeBalance"),
        QStringLiteral("select * from  VW_CardBatchRechargeBalance where 1=1 and  DM1 in ('T01')  and Checked=1 and "
                       "RechargeID=0"));
    // The condition keeps T01 after the X is typed, so it comes from the picked party and not from
    // the text in the field.
    typeKeys(s.form, u"cxButtonEdit1", QStringLiteral("X"));
    chooseItem(s.form, u"cxComboBox2", u8("全部"));
    run(s);
    EXPECT_EQ(
        lastSent(s, "select * from  VW_CardBatchRechargeBalance"),
        QStringLiteral("select * from  VW_CardBatchRechargeBalance where 1=1 and  DM1 in ('T01')  and Checked=1 "));
    EXPECT_EQ(rowsOf(s)->recordCount(), 2);
    // Emptying the field is what removes the party condition. The Checked choice is separate and
    // stays in the statement.
    kv::widgetByName<QLineEdit>(s.form, u"cxButtonEdit1")->clear();
    run(s);
    EXPECT_EQ(lastSent(s, "select * from  VW_CardBatchRechargeBalance"),
              QStringLiteral("select * from  VW_CardBatchRechargeBalance where 1=1 and Checked=1 "));
}
