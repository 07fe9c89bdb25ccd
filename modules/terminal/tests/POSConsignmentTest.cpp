/*
 * Drives the window for terminal consignment bills against a test server, from listing and entry
 * through acceptance, stopping, deletion, search and printing. A test starts a session with SQL
 * changes that prepare the data, puts a Bill on it and works the form by captions, scans, keys and
 * direct edits of its data sets. The outcome is then read in several places: the SQL text and
 * calls the server received, the rows in its database, the form's data sets and grids, and the
 * dialogs shown. Answers and handlers for dialogs are registered before the action that opens
 * them, because a modal dialog runs inside that action. Changes from another workstation are
 * played through a second connection while the window still holds its older copy.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/excel/SheetReader.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/report/Report.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/IniFile.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/speech/RecordedSpeech.h"
#include "kv/testsupport/BarcodeScan.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PdfText.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/testsupport/ToolBarSteps.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "TillSteps.h"

namespace {

using namespace kvtest::FormSteps;
using namespace till;

// Builds the WHERE text the list query is expected to carry. The EXISTS half keeps bills whose
// warehouse is among the user's rows in UserListMX, and the NOT EXISTS half lets a user without
// such rows see all of them. The result is compared character by character, so the leading blank
// and the double blank before the second WHERE belong to it. The ORDER BY is added by the caller.
QString listCondition(const QString& user, const QDate& from, const char* column)
{
    return QStringLiteral(" djrq >='") + ShortDateText(from)
           + QStringLiteral("' AND ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='") + user
           + QStringLiteral("' AND CKDM=") + QLatin1String(column)
           + QStringLiteral(") OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='") + user
           + QStringLiteral("' ))");
}

} // namespace

// The list as each operator meets it: the bills of the last BillCount days by the server's date,
// of the warehouses he manages (DM2), all of them for an operator without any; with BillCount 0 the
// bills of today by the workstation's date, tested on DM1.
TEST(POSConsignment, ListByBillCountAndWarehouses)
{
    // Moves one bill to the server's today, so that the case with BillCount 0 has something to
    // find. Style 120 cut to ten characters leaves the date as yyyy-mm-dd without a time.
    const QString today = QStringLiteral("UPDATE POSSellList SET DJRQ = CONVERT(VARCHAR(10),GETDATE(),120) WHERE "
                                         "DJBH = 'ZXTK0100002'");
    // The operator keeps a row in UserListMX, so the NOT EXISTS half stays false, but the row now
    // names a warehouse that none of the demo bills uses. The list must come back empty, not
    // complete.
    const QString elsewhere = QStringLiteral("UPDATE UserListMX SET CKDM = 'TK07' WHERE ULDM = 'T001'");
    // An empty change leaves only the BillCount setting to be applied. The column is the one the
    // warehouse condition must compare: DM2 when BillCount is 7, DM1 when it is 0.
    const struct {
        const char* user;
        int days;
        QString change;
        const char* column;
        QStringList numbers;
    } cases[] = {
        {"T003", 7, {}, "DM2", {"ZXTK0100001", "ZXTK0100002", "ZXTK0100003"}},
        {"T001", 7, {}, "DM2", {"ZXTK0100001", "ZXTK0100002", "ZXTK0100003"}},
        {"T001", 7, elsewhere, "DM2", {}},
        {"ADMIN", 7, {}, "DM2", {"ZXTK0100001", "ZXTK0100002", "ZXTK0100003"}},
        {"T003", 0, today, "DM1", {"ZXTK0100002"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user + QString::number(c.days).toStdString() + c.change.toStdString());
        QStringList changes{QStringLiteral("UPDATE Information SET BillCount = %1").arg(c.days)};
        if (!c.change.isEmpty())
            changes << c.change;
        auto session = startSession(s(c.user), changes);
        Bill bill(*session);
        // the demo malls' bills of the week are listed too where every warehouse is
        QStringList listed = bill.listed();
        // Has to be worked out before the ZXSK numbers are taken off the list below, otherwise it
        // would be false in every case. The mall bills are expected for T003 over seven days and
        // in no other case.
        const bool malls = std::any_of(listed.cbegin(), listed.cend(),
                                       [](const QString& n) { return n.startsWith(QStringLiteral("ZXSK")); });
        EXPECT_EQ(malls, c.user == QLatin1String("T003") && c.days == 7);
        listed.removeIf([](const QString& n) { return n.startsWith(QStringLiteral("ZXSK")); });
        EXPECT_EQ(listed, c.numbers);
        // With BillCount 7 and a server date of 15 March the condition starts at 8 March, and that
        // day is included because the comparison is >=. With 0 it starts at the workstation's own
        // date.
        const QDate from = c.days == 0 ? QDate::currentDate() : GetServerDate().addDays(-c.days);
        // The order clause explains the order expected above: the newest date comes first, and
        // ZXTK0100001 is the newest of the three bills, as the title sort test shows. The number
        // decides between bills of the same date.
        EXPECT_EQ(kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                                       QStringLiteral(" select * from POSSellList where")),
                  QStringLiteral(" select * from POSSellList where ") + listCondition(s(c.user), from, c.column)
                      + QStringLiteral(" order by DJRQ DESC,DJBH DESC"));
    }
}

// The toolbar by the bill's state; the rights of the operator's group show the buttons.
TEST(POSConsignment, ToolbarByStateAndRights)
{
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    Bill bill(*session);
    // The three bills stand for the three states: ZXTK0100003 is accepted, ZXTK0100002 is stopped
    // and ZXTK0100001 is still open. The first two lose edit, delete, accept and stop, but can
    // still be printed.
    const struct {
        const char* number;
        const char* enabled;
    } cases[] = {
        {"ZXTK0100003", "新增 打印 预览 刷新"},
        {"ZXTK0100002", "新增 打印 预览 刷新"},
        {"ZXTK0100001", "新增 修改 删除 验收 终止 打印 预览 刷新"},
    };
    for (const auto& c : cases) {
        bill.choose(s(c.number));
        EXPECT_EQ(kvtest::enabledCaptions(bill.form), kvtest::captions(c.enabled)) << c.number;
    }
    // T001's warehouse row points to TK07, so there is no bill to stand on. Printing and preview
    // are then disabled as well, and just new and refresh remain.
    auto elsewhere = startSession(QStringLiteral("T001"), {QStringLiteral("UPDATE UserListMX SET CKDM = 'TK07' WHERE "
                                                                          "ULDM = 'T001'")});
    Bill empty(*elsewhere);
    EXPECT_EQ(empty.listed(), QStringList());
    EXPECT_EQ(kvtest::enabledCaptions(empty.form), kvtest::captions("新增 刷新"));

    // Rights act on visibility, apart from the enabled state checked above. T001's group shows the
    // entry buttons, while the group of T002 also has accept, stop, print and preview, as the
    // captions in the first table show.
    auto entry = startSession(QStringLiteral("T001"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    Bill limited(*entry);
    for (const char* shown : {"btnSave", "btnNew", "btnEdit", "BtnCancel", "btnDelete", "btnLocate", "btnrefresh"})
        EXPECT_TRUE(visible(limited.form, QString::fromLatin1(shown))) << shown;
    for (const char* hidden : {"ToolButton1", "ToolButton2", "ToolButton3", "BtnPrint", "btnPre"})
        EXPECT_FALSE(visible(limited.form, QString::fromLatin1(hidden))) << hidden;
}

// A new bill: the shop picker's terms and condition, the number of the shop drawn (a second shop
// gives the first number back), the scan's line, the save's header and lines, no stock booked.
TEST(POSConsignment, NewBillScannedAndSaved)
{
    kv::RecordedSpeech voices;
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    Bill bill(*session);
    // The number is made of ZXTK, the shop's two digits and a five-digit counter, so the first
    // bill of shop T07 is ZXTK0700001. The counter is kept in BillList under the prefix ZXTK07.
    bill.newBill(QStringLiteral("T07"));
    EXPECT_EQ(bill.number(), QStringLiteral("ZXTK0700001"));
    // The picker is modal, so the click on the edit button does not return until it is closed. The
    // handler that chooses the row must therefore be registered first.
    session->dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("T01"));
    });
    clickEditButton(bill.form, u"RZ12");
    EXPECT_EQ(bill.number(), QStringLiteral("ZXTK0100004"));
    // The first GetInNumber call is skipped. Exactly one more is expected, carrying the prefix and
    // the number that the change of shop hands back.
    EXPECT_EQ(joinedCalls(session->server(), QStringLiteral("GetInNumber")).mid(1),
              QStringList{QStringLiteral("ZXTK07|ZXTK0700001")});
    // With the counter back at 0 the next bill of shop T07 can draw ZXTK0700001 again, so changing
    // the shop leaves no gap in the numbers.
    EXPECT_EQ(bill.db(QStringLiteral("select BillCount from BillList where BillID = 'ZXTK07'")), QStringLiteral("0"));
    // Other queries are sent around the picker's own, so all of them are searched for the
    // condition. ISNULL(Stop,'1')<>'0' lets a row with a NULL Stop through and keeps out a row
    // whose Stop is 0.
    bool conditioned = false;
    for (const QString& sql : sentTexts(session->server(), QStringLiteral("GetDataFromSrvRdt")))
        conditioned |=
            sql.contains(QStringLiteral(" AND QDDM='01' and SXDM in ('3','7','8') and ISNULL(Stop,'1')<>'0'"));
    EXPECT_TRUE(conditioned);
    // Nobody typed the warehouse or the price column. Both were filled in when shop T01 was
    // picked, and the scan below takes its price of 200 on that basis.
    EXPECT_EQ(bill.main->fieldByName(u"DM2").asString(), QStringLiteral("TK01"));
    EXPECT_EQ(bill.main->fieldByName(u"JGXZ").asString(), QStringLiteral("OutPrice1"));

    bill.scan(QStringLiteral("ZS660101M"));
    ASSERT_EQ(bill.lines->recordCount(), 1);
    // The barcode ZS660101M becomes product ZS6601, colour 01 and size M. One piece at the
    // standard price of 200 with discount 1 gives 1 x 200 = 200 for both amounts. Spare7 carries
    // the product's cost price, as the layout test shows with a product whose CostPrice is 66.
    EXPECT_EQ(bill.line(0, "SPXH;ProductID;SpProperty1;SpProperty2;SL;BZJ;DJ;ZK;JE;BZJE;Spare7"),
              QStringLiteral("1:ZS6601:01:M:1:200:200:1:200:200:70"));
    EXPECT_EQ(voices.texts(), QStringList{s("正确")});

    clickCaption(bill.form, s("保存"));
    // DM1 holds TK01 although the picker's row was T01: the header stores the warehouse code in
    // both columns. The totals 1 and 200 are those of the single scanned line.
    EXPECT_EQ(bill.db(QStringLiteral("select DJBH, DM1, DM2, CAST(SL AS INT), CAST(JE AS INT) from POSSellList where "
                                     "DJBH = 'ZXTK0100004'")),
              QStringLiteral("ZXTK0100004:TK01:TK01:1:200"));
    EXPECT_EQ(bill.db(QStringLiteral("select count(*) from POSSellListMX where DJBH = 'ZXTK0100004'")),
              QStringLiteral("1"));
    // CKJXCMX is the stock journal. Saving leaves it untouched, and rows for a bill appear there
    // on acceptance.
    EXPECT_EQ(bill.db(QStringLiteral("select count(*) from CKJXCMX where DJBH = 'ZXTK0100004'")), QStringLiteral("0"));
}

// A line's quantity of -2 or 1.5 refuses the save naming the line; nothing reaches the server.
TEST(POSConsignment, SaveRefusesQuantitiesThatAreNotWholeAboveZero)
{
    kv::RecordedSpeech voices;
    auto session = startSession(QStringLiteral("T002"));
    Bill bill(*session);
    bill.newBill(QStringLiteral("T01"));
    bill.scan(QStringLiteral("ZS660101M"));
    ASSERT_EQ(bill.lines->recordCount(), 1);
    const QString number = bill.number();
    // The two values break different halves of the rule: -2 is whole but below one, 1.5 is above
    // zero but not whole. Both go into the same line, since a refused save leaves the bill open
    // for entry.
    for (const char* quantity : {"-2", "1.5"}) {
        SCOPED_TRACE(quantity);
        bill.lines->edit();
        bill.lines->fieldByName(u"SL").setString(QLatin1String(quantity));
        // Posting ends the edit of the line in the local set and accepts the bad quantity. It is
        // the save that has to catch it, before anything is sent.
        bill.lines->post();
        // The message names the line by its number, product, colour and size, and repeats the
        // quantity as typed. %1 is therefore filled with the same text that was put into SL.
        session->dialogs().answer(
            kv::mrOk, s("第1行（ZS6601 01 M）的数量“%1”不是大于零的整数，不能保存！").arg(QLatin1String(quantity)));
        clickCaption(bill.form, s("保存"));
        EXPECT_EQ(bill.db(QStringLiteral("select count(*) from POSSellList where DJBH = '%1'").arg(number)),
                  QStringLiteral("0"));
        // An enabled save button shows that the window is still in entry, so the operator can
        // correct the quantity and save again.
        EXPECT_TRUE(enabled(bill.form, u"btnSave"));
    }
}

// A line changed to -2 at another workstation after the save: the server refuses the acceptance, the
// window names the line as the server holds it, and nothing is booked.
TEST(POSConsignment, TheServerAcceptsNoLineBelowOne)
{
    auto session = startSession(QStringLiteral("T002"));
    Bill bill(*session);
    // The bill is loaded before the other connection changes it, so the window still holds the old
    // quantity when acceptance is asked for.
    bill.choose(QStringLiteral("ZXTK0100001"));
    {
        // This second connection plays the other workstation. The block ends its life before the
        // acceptance starts.
        auto connection = session->server().connect();
        kvtest::query(*connection, QStringLiteral("update POSSellListMX set SL = -2 where DJBH = 'ZXTK0100001'"));
    }
    // The window never loaded -2, so a message with that quantity shows that the text was built
    // from the line on the server and not from the window's copy.
    session->dialogs().answer(kv::mrOk, s("第1行（ZS6601 01 M）的数量“-2”不是大于零的整数，不能验收！"));
    bill.accept(GetServerDate());
    EXPECT_EQ(bill.db(QStringLiteral("select Acception from POSSellList where DJBH = 'ZXTK0100001'")),
              QStringLiteral("0"));
    EXPECT_EQ(bill.db(QStringLiteral("select count(*) from CKJXCMX where DJBH = 'ZXTK0100001'")), QStringLiteral("0"));
}

// The scan's refusals, each in the scanning box with the error voice; nothing is appended.
TEST(POSConsignment, ScanRefusals)
{
    kv::RecordedSpeech voices;
    // This layout takes characters 1 to 6 as the product, 7 and 8 as the colour, and 9 and 10 as
    // the size. A one-letter size such as M simply ends the barcode early.
    auto session = startSession(
        QStringLiteral("T002"),
        {QStringLiteral("UPDATE Information SET BillCount = 7"),
         QStringLiteral("UPDATE BarCode SET spstart = 1, splengh = 6, G1start = 7, G1lengh = 2, G2start = 9, "
                        "G2lengh = 2")});
    Bill bill(*session);
    bill.newBill(QStringLiteral("T01"));
    // Each code fails at one piece: ZX6601 is no product, ZS6602 is a stopped one, colour 09 does
    // not belong to ZS6601, and neither does size XX. The pieces before the failing one are good,
    // so the message shows how far the check got.
    const struct {
        const char* code;
        const char* text;
    } cases[] = {
        {"ZX660101M", "当前条码商品代码不存在！"},
        {"ZS660201M", "当前商品已停用！"},
        {"ZS660109M", "当前条码商品颜色代码不存在！"},
        {"ZS660101XX", "当前条码商品尺码代码不存在！"},
    };
    for (const auto& c : cases) {
        // The scan is called with true where a refusal is expected, and it then hands back the
        // text shown in the scanning box.
        EXPECT_EQ(bill.scan(s(c.code), true), s(c.text)) << c.code;
        EXPECT_EQ(bill.lines->recordCount(), 0) << c.code;
    }
    EXPECT_EQ(voices.texts(), QStringList(4, s("错误")));
    // With this box unticked the refusal still appears on the screen but is no longer spoken. The
    // count of voices therefore stays at the four collected above.
    kv::widgetByName<QCheckBox>(bill.form, u"CheckBox2")->setChecked(false);
    EXPECT_EQ(bill.scan(QStringLiteral("ZX660101M"), true), s("当前条码商品代码不存在！"));
    EXPECT_EQ(voices.texts().size(), 4);
    // The barcode used here is good in other tests, so the missing layout row is the sole reason
    // left for the refusal.
    auto again = startSession(QStringLiteral("T002"), {QStringLiteral("DELETE FROM BarCode")});
    Bill unset(*again);
    unset.newBill(QStringLiteral("T01"));
    EXPECT_EQ(unset.scan(QStringLiteral("ZS660101M"), true), s("条码解析规则尚未设置，请在软件供应商的指导下进行！"));
    EXPECT_EQ(unset.lines->recordCount(), 0);
}

// The save's checks in their order, each refusing before anything is sent; a shop is not changed
// once the bill has lines; the header goes before the lines.
TEST(POSConsignment, SaveChecksAndShopWithLines)
{
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    Bill bill(*session);
    // The caption is clicked directly, without picking a shop as newBill does, so that the test
    // can fill and empty the header fields by itself.
    clickCaption(bill.form, s("新增"));
    const struct {
        const char* field;
        const char* text;
    } checks[] = {{"QDDM", "请选择渠道！"},
                  {"DM1", "请选择商店！"},
                  {"DM2", "请选择仓库！"},
                  {"DJBH", "单据编号不能为空！"}};
    // This count is the baseline for the whole test. It shows that the refused saves sent nothing,
    // and further down it cuts the later saves out of the call list.
    const qsizetype saves = joinedCalls(session->server(), QStringLiteral("SaveADOData")).size();
    for (const auto& c : checks) {
        // Every field before the checked one filled, the checked one and those after it empty.
        bool before = true;
        // For DM2, for example, QDDM and DM1 are filled while DM2 and DJBH are empty. The message
        // must ask for the warehouse although the number is missing too, which fixes the order of
        // the checks. TK01 is just a filler: it goes into QDDM and DJBH as well, so the checks
        // look for empty fields, not for valid codes.
        for (const char* field : {"QDDM", "DM1", "DM2", "DJBH"}) {
            if (qstrcmp(field, c.field) == 0)
                before = false;
            bill.main->fieldByName(field).setString(before ? QStringLiteral("TK01") : QString());
        }
        session->dialogs().answer(kv::mrOk, s(c.text));
        clickCaption(bill.form, s("保存"));
        EXPECT_EQ(session->dialogs().lastText(), s(c.text)) << c.field;
    }
    EXPECT_EQ(joinedCalls(session->server(), QStringLiteral("SaveADOData")).size(), saves);
    // Cancelling asks about the unsaved entry. It must be answered with yes to leave this bill, so
    // that the next one can be started.
    session->dialogs().answer(kv::mrYes, s("未保存信息"));
    clickCaption(bill.form, s("取消"));

    bill.newBill(QStringLiteral("T01"));
    bill.scan(QStringLiteral("ZS660101M"));
    // A change of shop would draw another number and could bring other prices for lines already
    // entered. It is refused here before a picker opens, and the number below stays as it was
    // drawn.
    session->dialogs().answer(kv::mrOk, s("明细表中有数据，不可在修改终端名称"));
    clickEditButton(bill.form, u"RZ12");
    EXPECT_EQ(session->dialogs().lastText(), s("明细表中有数据，不可在修改终端名称"));
    EXPECT_EQ(bill.number(), QStringLiteral("ZXTK0100004"));
    clickCaption(bill.form, s("保存"));
    // Calls up to the baseline are cut off. Saving a bill with one line makes two calls, one for
    // the header and one for the lines.
    const QStringList saved = joinedCalls(session->server(), QStringLiteral("SaveADOData")).mid(saves);
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(bill.db(QStringLiteral("select count(*) from POSSellListMX where DJBH = 'ZXTK0100004'")),
              QStringLiteral("1"));
}

// Acceptance: a date before the bill's keeps the dialog open; the server's UPDATE; the toolbar; a
// second acceptance refused; the stock out of the shop's warehouse once; a bill stopped from another
// window and a bill without lines are not accepted.
TEST(POSConsignment, AcceptBooksStockOnce)
{
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    Bill bill(*session);
    bill.choose(QStringLiteral("ZXTK0100001"));
    session->dialogs().answer(kv::mrOk, s("操作日期不能小于"));
    // Five days back lies before the date of this bill. The second argument says that the date
    // dialog is expected to stay open after the refusal, which dateDialogStayed then reports.
    bill.accept(GetServerDate().addDays(-5), true);
    EXPECT_TRUE(bill.dateDialogStayed);
    EXPECT_EQ(bill.db(QStringLiteral("select Acception from POSSellList where DJBH = 'ZXTK0100001'")),
              QStringLiteral("0"));

    bill.accept(GetServerDate());
    // The header's totals are not taken from the window: the statement sums the lines on the
    // server and writes the sums together with the acceptance. The join to those sums also means
    // that a bill without lines matches no row and cannot be marked as accepted by this statement.
    EXPECT_EQ(kvtest::lastSentText(session->server(), QStringLiteral("UpDateTableSTR"), QStringLiteral("UPdate")),
              QStringLiteral(
                  "UPdate POSSellList SET Acception='1',Accepter='终端主管', AccTime=CONVERT(VARCHAR(10),GETDATE(),"
                  "120) ,SL=ISNULL(A.SL,0),JE=ISNULL(A.JE,0),BZJE=ISNULL(A.BZJE,0)  FROM ( SELECT DJBH,"
                  "SUM(sl) AS sl ,SUM(je)AS je ,SUM(bzje) AS bzje FROM dbo.POSSellListMX  WHERE "
                  "djbh='ZXTK0100001' GROUP BY djbh   ) A WHERE POSSellList.DJBH=A.DJBH "));
    EXPECT_EQ(bill.db(QStringLiteral("select Acception, Accepter, CONVERT(VARCHAR(10),AccTime,120) from POSSellList "
                                     "where DJBH = 'ZXTK0100001'")),
              QStringLiteral("1:终端主管:") + GetServerDate().toString(Qt::ISODate));
    EXPECT_EQ(kvtest::enabledCaptions(bill.form), kvtest::captions("新增 打印 预览 刷新"));
    // The server wrote the acceptance itself, and the window's copy must take it over without
    // marking it as a change. Otherwise a later save would send it again.
    EXPECT_FALSE(bill.main->pendingChanges());
    // The bill has lines of 2 and 1 pieces, so the journal shows 2 + 1 = 3 leaving warehouse TK01,
    // written as -3. A second booking would give -6.
    EXPECT_EQ(bill.db(QStringLiteral("select CAST(SUM(SL) AS INT) from vw_ckjxcmx where DJBH = 'ZXTK0100001' and "
                                     "ckdm = 'TK01'")),
              QStringLiteral("-3"));

    // Deleting the accepted bill's lines is refused by the server.
    EXPECT_ANY_THROW(kvtest::query(*session->server().connect(),
                                   QStringLiteral("DELETE FROM POSSellListMX WHERE DJBH = 'ZXTK0100001'")));

    // The bill changed from another window after it was listed.
    const struct {
        // The change is run on the server through another connection after the window has loaded
        // the bill. It is the reason for the refusal.
        const char* change;
        const char* text;
        const char* accepted; // on the server afterwards
        const char* booked;   // journal rows
    } refusals[] = {
        {"UPDATE POSSellList SET Acception = '1' WHERE DJBH = 'ZXTK0100005'", "该单据已验收，操作取消！", "1", "1"},
        {"UPDATE POSSellList SET Stop = '1' WHERE DJBH = 'ZXTK0100005'", "该单据已终止，操作取消！", "0", "0"},
        {"DELETE FROM POSSellListMX WHERE DJBH = 'ZXTK0100005'", "该单据没有明细，未验收！", "0", "0"},
    };
    // In the first row the plain UPDATE from outside already books the bill's single line, so one
    // journal row exists before the window tries. It must still be one afterwards. The other two
    // rows end with nothing accepted and nothing booked.
    for (const auto& r : refusals) {
        // Every round gets a session with its own open bill of one line. It is dated yesterday, so
        // it falls within the seven days listed and the acceptance date of today is not before it.
        auto other = startSession(
            QStringLiteral("T002"),
            {QStringLiteral("UPDATE Information SET BillCount = 7"),
             QStringLiteral("INSERT INTO POSSellList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Acception, Stop) VALUES "
                            "('ZXTK0100005', DATEADD(day, -1, CONVERT(VARCHAR(10),GETDATE(),120)), '01', "
                            "'TK01', 'TK01', 'OutPrice1', '0', '0')"),
             QStringLiteral("INSERT INTO POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, "
                            "DJ, ZK, JE, BZJ, BZJE) VALUES ('ZXTK0100005', 1, 1, 'ZS6601', '01', 'S', 1, 200, 1, 200, "
                            "200, 200)")});
        Bill stale(*other);
        // The order matters: the bill is chosen first and changed afterwards, so the window still
        // shows an open bill and offers acceptance. The refusal has to come from a look at the
        // server.
        stale.choose(QStringLiteral("ZXTK0100005"));
        kvtest::query(*other->server().connect(), s(r.change));
        other->dialogs().answer(kv::mrOk, s(r.text));
        stale.accept(GetServerDate());
        EXPECT_EQ(stale.db(QStringLiteral("select Acception from POSSellList where DJBH = 'ZXTK0100005'")),
                  s(r.accepted))
            << r.text;
        // The window's copy keeps Acception 0 after the refusal, even in the first row, where the
        // server already says 1.
        EXPECT_EQ(stale.main->fieldByName(u"Acception").asString(), QStringLiteral("0")) << r.text;
        EXPECT_EQ(stale.db(QStringLiteral("select count(*) from CKJXCMX where DJBH = 'ZXTK0100005'")), s(r.booked))
            << r.text;
    }
}

// Edited here while another workstation accepts the bill: the save is refused whole (header, lines
// and journal as the acceptance left them) and the window shows the accepted bill.
TEST(POSConsignment, ASaveAfterAnotherWorkstationAcceptedTheBillIsRefused)
{
    // One case changes the quantity, which would alter the stock, and the other just the price,
    // which would alter the amounts. The first line on the server is 2 pieces at 180.
    const struct {
        const char* name;
        double sl;
        double dj;
    } cases[] = {{"quantity", 4, 180}, {"price", 2, 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
        Bill bill(*session);
        bill.choose(QStringLiteral("ZXTK0100001"));
        clickCaption(bill.form, s("修改"));
        bill.lines->first();
        bill.lines->edit();
        // The amount is set by hand along with quantity and price, so that the line is consistent:
        // 4 x 180 = 720 in the first case and 2 x 120 = 240 in the second.
        bill.lines->fieldByName(u"SL").setFloat(c.sl);
        bill.lines->fieldByName(u"DJ").setFloat(c.dj);
        bill.lines->fieldByName(u"JE").setFloat(c.sl * c.dj);
        bill.lines->post();
        bool ok = false;
        // The acceptance reaches the server between the edit and the save. ok tells whether the
        // reply could be read as a boolean at all, and accepted holds its value. Both are needed,
        // because without a real acceptance the save below would rightly succeed.
        const bool accepted =
            session->server()
                .connect()
                ->invoke(QStringLiteral("UpDateTableSTR"),
                         {kv::RemoteValue::fromText(QStringLiteral(
                              "UPdate POSSellList SET Acception='1',Accepter='other', AccTime=CONVERT(VARCHAR(10),"
                              "GETDATE(),120) where DJBH='ZXTK0100001'")),
                          kv::RemoteValue::fromText(QStringLiteral("0"))})
                .toBoolean(&ok);
        ASSERT_TRUE(ok && accepted);
        const QString changed = s("单据ZXTK0100001已被其他用户修改，本次保存被取消，已重新读取该单据！");
        session->dialogs().answer(kv::mrOk, changed);
        clickCaption(bill.form, s("保存"));
        EXPECT_EQ(session->dialogs().lastText(), changed);
        // The stored lines give 2 + 1 = 3 pieces and 360 + 180 = 540. Had the edit slipped
        // through, the amount would be 720 + 180 = 900 in the first case or 240 + 180 = 420 in the
        // second.
        EXPECT_EQ(bill.db(QStringLiteral("select CAST(SL AS INT), CAST(JE AS INT), Acception from POSSellList where "
                                         "DJBH = 'ZXTK0100001'")),
                  QStringLiteral("3:540:1"));
        EXPECT_EQ(column(session->server(), QStringLiteral("select CAST(SL AS INT), CAST(DJ AS INT), CAST(JE AS INT) "
                                                           "from POSSellListMX where DJBH = 'ZXTK0100001' order by "
                                                           "MXBH")),
                  (QStringList{QStringLiteral("2:180:360"), QStringLiteral("1:180:180")}));
        // The booking still matches the accepted lines. With the edited quantity it would be 4 + 1
        // = 5 pieces out, not 3.
        EXPECT_EQ(bill.db(QStringLiteral("select CAST(SUM(SL) AS INT) from vw_ckjxcmx where DJBH = 'ZXTK0100001'")),
                  QStringLiteral("-3"));
        // The window shows the bill as the server holds it, nothing pending.
        EXPECT_EQ(bill.number(), QStringLiteral("ZXTK0100001"));
        EXPECT_EQ(bill.main->fieldByName(u"Acception").asString(), QStringLiteral("1"));
        EXPECT_EQ(bill.main->fieldByName(u"JE").asInteger(), 540);
        // The typed values are gone from the window too: the first line is back at 2 pieces for
        // 180, as read from the server.
        EXPECT_EQ(bill.line(0, "SL;DJ"), QStringLiteral("2:180"));
        EXPECT_FALSE(bill.main->pendingChanges());
        // Header and lines must both be free of changes, or the next save would try to send the
        // rejected edit once more.
        EXPECT_FALSE(bill.lines->pendingChanges());
    }
}

// Delete sends the one statement and gives the number back; stop books nothing.
TEST(POSConsignment, DeleteAndStop)
{
    // The test makes and saves a bill of its own, ZXTK0100004, so that the demo bills stay in
    // place and the counter can be followed from 3 to 4 and back.
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    Bill bill(*session);
    bill.newBill(QStringLiteral("T01"));
    bill.scan(QStringLiteral("ZS660101M"));
    clickCaption(bill.form, s("保存"));
    ASSERT_EQ(bill.number(), QStringLiteral("ZXTK0100004"));

    session->dialogs().answer(kv::mrYes, s("当前终端销售单将被删除"));
    clickCaption(bill.form, s("删除"));
    const QString n = QStringLiteral("ZXTK0100004");
    // All three deletes travel in one text, with the lines and the rows of POSEachSellList before
    // the header they belong to. arg() puts the number into all three places marked %1.
    EXPECT_EQ(kvtest::lastSentText(session->server(), QStringLiteral("UpDateTableSTR"), QStringLiteral("delete")),
              QStringLiteral("delete From POSSellListMX where DJBH='%1'  delete From POSEachSellList where djbh='%1' "
                             "Delete From POSSellList where DJBH='%1' ")
                  .arg(n));
    EXPECT_EQ(bill.db(QStringLiteral("select count(*) from POSSellList where DJBH = 'ZXTK0100004'")),
              QStringLiteral("0"));
    // The counter drops from 4 to 3, so the next bill of this shop is ZXTK0100004 again.
    EXPECT_EQ(bill.db(QStringLiteral("select BillCount from BillList where BillID = 'ZXTK01'")), QStringLiteral("3"));

    bill.choose(QStringLiteral("ZXTK0100001"));
    session->dialogs().answer(kv::mrYes, s("单据终止"));
    clickCaption(bill.form, s("终止"));
    EXPECT_EQ(bill.db(QStringLiteral("select Stop, CONVERT(VARCHAR(10),StopTime,120) from POSSellList where DJBH = "
                                     "'ZXTK0100001'")),
              QStringLiteral("1:") + GetServerDate().toString(Qt::ISODate));
    EXPECT_EQ(kvtest::enabledCaptions(bill.form), kvtest::captions("新增 打印 预览 刷新"));
    // As with acceptance, the stop is written by the server and must not remain in the window as
    // an unsaved change.
    EXPECT_FALSE(bill.main->pendingChanges());
    EXPECT_EQ(bill.db(QStringLiteral("select count(*) from CKJXCMX where DJBH = 'ZXTK0100001'")), QStringLiteral("0"));
}

// The search panel's conditions, each alone after the panel's own dates; "未打印" finds Spare8 0 and
// not NULL. A date field that holds no date is refused and nothing is sent.
TEST(POSConsignment, SearchPanelConditions)
{
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    Bill bill(*session);
    // The search differs from the ordinary list query in two ways: it compares DM1, and it has two
    // blanks before where. The second blank lets lastSentText below pick out the search by its
    // opening words.
    const QString head = QStringLiteral(
        " select * from POSSellList  where  ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='T002' AND CKDM=DM1)  "
        "OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='T002' ))");
    // The panel opens with its dates filled in, from seven days before the server's date up to
    // that date, both ends included. They stand in front of each condition tried.
    const QString dates = QStringLiteral("and djrq>='%1' and djrq<='%2'")
                              .arg(ShortDateText(GetServerDate().addDays(-7)), ShortDateText(GetServerDate()));
    // The values are the captions an operator chooses or the text he types. ZXTK0100001 has never
    // been printed and its Spare8 is NULL, so neither of the two print conditions finds it.
    const struct {
        const char* widget;
        const char* value;
        const char* condition;
        QStringList found;
    } cases[] = {
        {"cxTextEdit8", "0002", " and djbh like '%0002%'", {"ZXTK0100002"}},
        {"cxComboBox1", "验收", " and Acception ='1'", {"ZXTK0100003"}},
        {"cxComboBox1", "未验收", " and Acception ='0'", {"ZXTK0100001", "ZXTK0100002"}},
        {"cxComboBox3", "打印", " and spare8 >='1'", {"ZXTK0100003"}},
        {"cxComboBox3", "未打印", " and spare8 ='0'", {"ZXTK0100002"}},
        {"cxComboBox2", "终止", " and Stop ='1'", {"ZXTK0100002"}},
        {"cxComboBox2", "未终止", " and Stop ='0'", {"ZXTK0100001", "ZXTK0100003"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The panel is opened anew for each condition and left at the end of the round, so that no
        // condition carries over into the next query.
        clickCaption(bill.form, s("检索"));
        if (qstrcmp(c.widget, "cxTextEdit8") == 0)
            typeKeys(bill.form, u"cxTextEdit8", s(c.value));
        else
            chooseItem(bill.form, QString::fromLatin1(c.widget), s(c.value));
        kv::clickButton(bill.form, u"RzBitBtn1"); // the panel's 查找
        EXPECT_EQ(kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                                       QStringLiteral(" select * from POSSellList  where")),
                  head + dates + s(c.condition));
        QStringList listed = bill.listed();
        // The search text has no ORDER BY, so the rows may come in any order. Sorting makes the
        // comparison independent of it.
        listed.sort();
        EXPECT_EQ(listed, c.found);
        clickCaption(bill.form, s("退出"));
    }

    clickCaption(bill.form, s("检索"));
    typeKeys(bill.form, u"cxButtonEdit3", QStringLiteral("2026-13-45"));
    // Counted after the bad date is typed and before the search button is pressed, so that any
    // query sent by the button would show as a difference.
    const qsizetype sent = sentTexts(session->server(), QStringLiteral("GetDataFromSrvRdt")).size();
    session->dialogs().answer(kv::mrOk, s("日期从"));
    kv::clickButton(bill.form, u"RzBitBtn1");
    EXPECT_EQ(sentTexts(session->server(), QStringLiteral("GetDataFromSrvRdt")).size(), sent);
}

// Printing counts in Spare8 saved with the header (NULL first, then 1, 2, 3); preview counts nothing;
// the print setup is refused while a bill is entered; the standard format reads back.
TEST(POSConsignment, PrintCountsAndExport)
{
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    Bill bill(*session);
    bill.choose(QStringLiteral("ZXTK0100001"));
    // Reads the counter from the database as text. NULL is turned into a word so that a bill never
    // printed can be told from one with a counter of 0, which the search treats differently.
    const auto count = [&] {
        return bill.db(QStringLiteral("select ISNULL(CONVERT(varchar(10), Spare8), 'NULL') from POSSellList where "
                                      "DJBH = 'ZXTK0100001'"));
    };
    EXPECT_EQ(count(), QStringLiteral("NULL"));
    QTemporaryDir out;
    const QString printed = out.filePath(QStringLiteral("printed.pdf"));
    // The redirection is a global setting, so the guard below takes it back even when an assertion
    // leaves the test early. The guard is declared after the temporary folder and therefore runs
    // before the folder is removed.
    kv::report::setPrintRedirection(printed);
    const auto redirected = qScopeGuard([] { kv::report::setPrintRedirection(QString()); });
    // The first print turns NULL into 1, so an empty counter counts as 0. Database and window are
    // compared in each round, because the window must not lag behind what was saved.
    for (const char* expected : {"1", "2", "3"}) {
        clickCaption(bill.form, s("打印"));
        EXPECT_EQ(count(), s(expected));
        EXPECT_EQ(bill.main->fieldByName(u"Spare8").asString(), s(expected));
    }
    const QString pdf = kvtest::pdfText(printed);
    EXPECT_TRUE(pdf.contains(QStringLiteral("ZXTK0100001")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("ZS6601")));
    for (const char* size : {"24", "25"})
        EXPECT_TRUE(pdf.contains(QLatin1String(size))) << size;

    // The preview is modal and would hold the test, so the handler closes it by its own button.
    // The counter must then still read 3.
    session->dialogs().onModal(QStringLiteral("ReportPreview"),
                               [](QWidget* preview) { kv::clickButton(preview, u"btnClose"); });
    clickCaption(bill.form, s("预览"));
    EXPECT_EQ(count(), QStringLiteral("3"));

    const QString path = QDir(session->folder().path()).filePath(QStringLiteral("standard.xls"));
    session->dialogs().answerFile(path);
    chooseMenuItem(bill.form, s("单据导出"), s("标准格式"));
    const kv::RecordSet sheet = kv::readSheetTable(path, s("终端销售单"));
    // The sheet is read as a table, which uses its first row as the column names. That name is put
    // in front of the cells, so rows.at(0) is the title and rows.at(1) is the cell at row 0 of the
    // record set.
    QStringList rows{sheet.column(0).name.trimmed()};
    for (int r = 0; r < sheet.rowCount(); ++r)
        rows << sheet.textAt(r, 0).trimmed();
    // The checks below read by fixed position up to index 6, so a sheet that is too short must end
    // the test here.
    ASSERT_GE(rows.size(), 10);
    EXPECT_EQ(rows.mid(0, 5), (QStringList{s("终端销售单"), s("单据编号:ZXTK0100001"),
                                           s("单据日期：") + bill.main->fieldByName(u"DJRQ").displayText(),
                                           s("终端：终端一号店仓"), s("仓库：终端一号店仓")}));
    EXPECT_EQ(rows.at(6), QStringLiteral("1"));

    // A new bill puts the window into entry, the state in which the print setup has to be refused.
    clickCaption(bill.form, s("新增"));
    session->dialogs().answer(kv::mrOk, s("新增、修改单据时，不能进行打印设置！"));
    chooseMenuItem(bill.form, s("单据导出"), s("打印设置"));
    EXPECT_EQ(session->dialogs().lastText(), s("新增、修改单据时，不能进行打印设置！"));
}

// The rules when a line's column is left, on a scanned line of the standard price set first.
TEST(POSConsignment, ColumnRules)
{
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    Bill bill(*session);
    bill.newBill(QStringLiteral("T01"));
    auto* grid = kv::widgetByName<kv::DataGrid>(bill.form, u"DBGridEh2");
    // recNo counts from 0 as the grid's rows do, so it is used as the row directly. The column
    // takes two steps, from the field to the grid's column and from there to its position in the
    // view.
    const auto focus = [&](const QString& field) {
        grid->setCurrentIndex(
            grid->model()->index(bill.lines->recNo(), grid->viewColumnOf(grid->columnOfField(field))));
    };
    // The operator types the value into the cell and leaves it for 备注.
    const auto typeCell = [&](const QString& field, const QString& value) {
        focus(field);
        // A second step on the same line finds it already in edit, and edit is then not called
        // again.
        if (!bill.lines->isEditing())
            bill.lines->edit();
        // An empty value is stored as NULL, not as an empty text. This is how the last case clears
        // the quantity.
        if (value.isEmpty())
            bill.lines->fieldByName(field).clear();
        else
            bill.lines->fieldByName(field).setString(value);
        // Moving to another column is what sets off the rule for the column just typed in.
        focus(QStringLiteral("Remark"));
    };
    // Price 80 of 100 gives discount 0.8, and discount 0.75 of 120 gives price 90. An amount of
    // 150 for 2 pieces gives price 75 and discount 0.75. For 3 pieces, 100 / 3 is shown as 33.33
    // and 33.33 / 50 as 0.67. A cleared quantity counts as 0: it brings the standard amount to 0
    // and leaves the amount at 200. Discounts outside 0 to 1 and a price above the standard price
    // are refused.
    const struct {
        const char* bzj;
        const char* typed; // field=value;field=value
        const char* refusal;
        const char* shown; // SL;DJ;ZK;JE;BZJE after
    } cases[] = {
        {"100", "DJ=80", "", "1:80:0.8:80:200"},
        {"120", "ZK=0.75", "", "1:90:0.75:90:200"},
        {"100", "SL=2;JE=150", "", "2:75:0.75:150:200"},
        {"50", "SL=3;JE=100", "", "3:33.33:0.67:100:150"},
        {"200", "ZK=1.2", "折扣在0~1之间，请重新输入！", ""},
        {"200", "ZK=-0.1", "折扣在0~1之间，请重新输入！", ""},
        {"200", "DJ=250", "单价不能大于标准价，请重新输入！", ""},
        {"200", "SL=", "", "0:200:1:200:0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The same barcode scanned again makes another line of one piece, so each case starts from
        // fresh values.
        bill.scan(QStringLiteral("ZS660101M"));
        bill.lines->last();
        bill.lines->edit();
        // Changing the standard price directly does not work out BZJE again. It keeps the scanned
        // 200 until the quantity is typed, which is why the first two cases still show 200 and the
        // fourth shows 3 x 50 = 150.
        bill.lines->fieldByName(u"BZJ").setString(s(c.bzj));
        if (*c.refusal != 0)
            session->dialogs().answer(kv::mrOk, s(c.refusal));
        // The steps run in the order written, and the third case depends on it: the quantity is
        // already 2 when the amount of 150 is divided.
        for (const QString& step : s(c.typed).split(u';')) {
            const QStringList pair = step.split(u'=');
            typeCell(pair.at(0), pair.at(1));
        }
        if (*c.refusal != 0) {
            EXPECT_EQ(session->dialogs().lastText(), s(c.refusal));
            // typeCell had moved on to the remark column. After a refusal the grid must stand on
            // the refused field again, whose name is the part of the step before the equals sign.
            EXPECT_EQ(grid->column(grid->gridColumnAt(grid->currentIndex().column())).fieldName,
                      s(c.typed).section(u'=', 0, 0));
            // The line still holds the refused value, so its edit is dropped before the next case
            // scans.
            bill.lines->cancel();
            continue;
        }
        EXPECT_EQ(bill.line(bill.lines->recNo(), "SL;DJ;ZK;JE;BZJE"), s(c.shown));
        bill.lines->post();
    }
}

// The line numbers of a scan follow the highest (1, 5, 3 give 6); "删商品" removes the lines of the
// current line's product and no other; the picture of a product without a folder is refused.
TEST(POSConsignment, LineNumbersDeletesAndPicture)
{
    // Leaves the lines numbered 1, 5 and 3, with the highest in the middle. Taking the last line's
    // number plus one, or the count plus one, would give 4, so just a search for the highest gives
    // 6.
    auto session = startSession(
        QStringLiteral("T002"),
        {QStringLiteral("UPDATE Information SET BillCount = 7"),
         QStringLiteral("UPDATE POSSellListMX SET SPXH = 5 WHERE DJBH = 'ZXTK0100001' AND MXBH = 2"),
         QStringLiteral("INSERT INTO POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, "
                        "ZK, JE, BZJ, BZJE) VALUES ('ZXTK0100001', 3, 3, 'ZS6603', '03', '', 1, 60, 1, 60, 60, 60)")});
    Bill bill(*session);
    bill.choose(QStringLiteral("ZXTK0100001"));
    ASSERT_EQ(bill.lines->recordCount(), 3);

    bill.lines->last();
    ASSERT_EQ(bill.lines->fieldByName(u"ProductID").asString(), QStringLiteral("ZS6603"));
    session->dialogs().answer(kv::mrOk, s("此商品的图片路径未设置，无法访问此商品图片"));
    bill.form->findChild<QAction*>(QStringLiteral("N8"))->trigger();
    EXPECT_EQ(session->dialogs().lastText(), s("此商品的图片路径未设置，无法访问此商品图片"));
    // The message alone is not enough: the list of shown dialogs is searched to make sure that the
    // picture window did not open as well.
    for (const kv::ShownDialog& shown : session->dialogs().shown())
        EXPECT_NE(shown.className, QStringLiteral("TPictureViewer"));

    clickCaption(bill.form, s("修改"));
    kv::widgetByName<QCheckBox>(bill.form, u"CheckBox3")->click();
    bill.scan(QStringLiteral("ZS660102S"));
    EXPECT_EQ(bill.line(bill.lines->recNo(), "SPXH;ProductID"), QStringLiteral("6:ZS6601"));

    // The product to delete is that of the current line, and the scan had moved to the new line.
    // Going back to the first line also shows that lines before and after it are removed.
    bill.lines->first();
    ASSERT_EQ(bill.lines->fieldByName(u"ProductID").asString(), QStringLiteral("ZS6601"));
    session->dialogs().answer(kv::mrYes, s("当前商品将被删除"));
    kv::clickButton(bill.form, u"btndelMain");
    // A filter left on would hide lines from the operator and from the count below. With it off,
    // one line out of four really is all that is left.
    EXPECT_FALSE(bill.lines->filtered());
    ASSERT_EQ(bill.lines->recordCount(), 1);
    EXPECT_EQ(bill.line(0, "ProductID"), QStringLiteral("ZS6603"));
}

// A toolbar button pressed again while its own action waits does nothing.
TEST(POSConsignment, ButtonPressedAgainWhileItsActionRuns)
{
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    Bill bill(*session);
    bill.choose(QStringLiteral("ZXTK0100001"));
    // Runs while the date dialog of the first press is open. It presses the toolbar button a
    // second time and then cancels the dialog, so that the first action can end without accepting.
    session->dialogs().onModal(QStringLiteral("TSelectDateForm"), [&](QWidget* dlg) {
        kv::clickButton(bill.form, u"ToolButton1");
        kv::clickButton(dlg, u"btnCancel");
    });
    clickCaption(bill.form, s("验收"));
    // A second run of the action would have opened a second date dialog. Counting the dialogs by
    // class therefore shows whether the second press was swallowed.
    int dateDialogs = 0;
    for (const kv::ShownDialog& shown : session->dialogs().shown())
        dateDialogs += shown.className == u"TSelectDateForm" ? 1 : 0;
    EXPECT_EQ(dateDialogs, 1);
    EXPECT_EQ(bill.db(QStringLiteral("select Acception from POSSellList where DJBH = 'ZXTK0100001'")),
              QStringLiteral("0"));
}

// The line grid's keys while a bill is entered: Enter moves past the name columns, Down on the last
// line appends one, Up on a line just appended is refused, and Enter in 备注 appends a line only for a
// product in use. Enter in the scan box while the bill is browsed does nothing.
TEST(POSConsignment, LineGridKeys)
{
    // The second line gets ZS6602, a stopped product as the scan test shows, while the first keeps
    // a product in use. The two lines give the two outcomes of Enter in the remark column.
    auto session = startSession(
        QStringLiteral("T002"),
        {QStringLiteral("UPDATE Information SET BillCount = 7"),
         QStringLiteral("UPDATE POSSellListMX SET ProductID = 'ZS6602', SpProperty2 = 'M' WHERE DJBH = 'ZXTK0100001' "
                        "AND MXBH = 2")});
    Bill bill(*session);
    bill.choose(QStringLiteral("ZXTK0100001"));
    const int saved = bill.lines->recordCount();
    // The bill is chosen but not being edited, so the scan must add no line and raise no message.
    bill.scan(QStringLiteral("ZS660101M"));
    EXPECT_EQ(bill.lines->recordCount(), saved);
    EXPECT_TRUE(session->dialogs().shown().isEmpty());

    clickCaption(bill.form, s("修改"));
    session->dialogs().allowMessages(kv::mrOk);
    auto* grid = kv::widgetByName<kv::DataGrid>(bill.form, u"DBGridEh2");
    const auto at = [&](const char* field) {
        grid->setCurrentIndex(
            grid->model()->index(bill.lines->recNo(), grid->viewColumnOf(grid->columnOfField(QLatin1String(field)))));
    };
    const auto columnNow = [&] { return grid->column(grid->gridColumnAt(grid->currentIndex().column())).fieldName; };
    grid->setFocus();
    bill.lines->last();
    // On the last line, with its stopped product, Enter in the remark column must not add a line.
    ASSERT_EQ(bill.lines->fieldByName(u"ProductID").asString(), QStringLiteral("ZS6602"));
    at("Remark");
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(bill.lines->recordCount(), saved);

    // The first line holds a product in use. Enter goes from the product straight to the colour
    // code and from there to the size code, past the columns that show names.
    bill.lines->first();
    at("ProductID");
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(columnNow(), QStringLiteral("SpProperty1"));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(columnNow(), QStringLiteral("SpProperty2"));
    at("Remark");
    QTest::keyClick(grid, Qt::Key_Return);
    // The new line is the count of saved lines plus one, still in the insert state and with the
    // cursor in its product column, ready for typing.
    EXPECT_EQ(bill.lines->recordCount(), saved + 1);
    EXPECT_EQ(bill.lines->state(), kv::DataSetState::Insert);
    EXPECT_EQ(columnNow(), QStringLiteral("ProductID"));
    const int fresh = bill.lines->recNo();
    // Up would leave a line that has no product yet. The record number and the insert state must
    // both stay as they are.
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(bill.lines->recNo(), fresh);
    EXPECT_EQ(bill.lines->state(), kv::DataSetState::Insert);
}

// A bill whose shop names no price column: a product typed into a line takes OutPrice1 when its
// column is left, and no price when the line is posted straight away.
TEST(POSConsignment, ProductTypedWithoutAShopPriceColumn)
{
    // Shop and warehouse TK09 replace those of the demo bill, which brings in a shop that names no
    // price column.
    auto session =
        startSession(QStringLiteral("T003"),
                     {QStringLiteral("UPDATE Information SET BillCount = 7"),
                      QStringLiteral("UPDATE POSSellList SET DM1 = 'TK09', DM2 = 'TK09' WHERE DJBH = 'ZXTK0100001'")});
    Bill bill(*session);
    bill.choose(QStringLiteral("ZXTK0100001"));
    // The whole test rests on the header having no price column, so it stops here if the data says
    // otherwise.
    ASSERT_TRUE(bill.main->fieldByName(u"Price").asString().trimmed().isEmpty());
    clickCaption(bill.form, s("修改"));
    auto* grid = kv::widgetByName<kv::DataGrid>(bill.form, u"DBGridEh2");
    const auto at = [&](const char* field) {
        grid->setCurrentIndex(
            grid->model()->index(bill.lines->recNo(), grid->viewColumnOf(grid->columnOfField(QLatin1String(field)))));
    };
    // In both cases the product typed in small letters comes out as ZS6601 with colour 01, size L
    // and quantity 1. The prices depend on leaving the column: moving to the remark gives 200 and
    // 200, posting at once leaves both empty.
    const struct {
        bool leaves;
        const char* shown; // ProductID;SpProperty1;SpProperty2;SL;BZJ;DJ after
    } cases[] = {
        {true, "ZS6601:01:L:1:200:200"},
        {false, "ZS6601:01:L:1::"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leaves);
        bill.lines->last();
        bill.lines->append();
        at("ProductID");
        bill.lines->fieldByName(u"ProductID").setString(QStringLiteral("zs6601"));
        if (c.leaves)
            at("Remark");
        else
            bill.lines->post();
        EXPECT_EQ(bill.line(bill.lines->recNo(), "ProductID;SpProperty1;SpProperty2;SL;BZJ;DJ"), s(c.shown));
        // The first case leaves its new line unposted. The set has to be back in browse before the
        // next round appends another.
        bill.lines->checkBrowseMode();
    }
}

// The colour chooser: switched on and off from the line grid's menu (kept in GuigeshowConfig.ini),
// opened modally on entering the colour column while on, and without waiting after a colour the
// product does not have.
TEST(POSConsignment, ColourChooser)
{
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    Bill bill(*session);
    const auto action = [&](const char* name) { return bill.form->findChild<QAction*>(QLatin1String(name)); };
    // Opens the file anew on each call, so the value compared is what was written to disk and not
    // a copy kept in memory.
    const auto ini = [] {
        return kv::IniFile(kv::programFile(u"Config/GuigeshowConfig.ini"))
            .readString(QStringLiteral("Guige_Ini"), QStringLiteral("GG1"));
    };
    // N3 switches the chooser on and N6 switches it off, and the one that would change nothing is
    // disabled. At the start the chooser is off.
    EXPECT_TRUE(action("N3")->isEnabled());
    EXPECT_FALSE(action("N6")->isEnabled());
    action("N3")->trigger();
    EXPECT_EQ(ini(), QStringLiteral("TRUE"));
    EXPECT_FALSE(action("N3")->isEnabled());
    EXPECT_TRUE(action("N3")->isChecked());
    EXPECT_TRUE(action("N6")->isEnabled());

    bill.newBill(QStringLiteral("T01"));
    bill.scan(QStringLiteral("ZS660101M"));
    auto* grid = kv::widgetByName<kv::DataGrid>(bill.form, u"DBGridEh2");
    const auto at = [&](const char* field) {
        grid->setCurrentIndex(
            grid->model()->index(bill.lines->recNo(), grid->viewColumnOf(grid->columnOfField(QLatin1String(field)))));
    };
    // Moves away from the colour column first, so that going to it below is a real change of
    // column.
    at("SL");
    QStringList listed;
    // Once the chooser lists the product's colours (the query lets events through): 02 found and chosen.
    std::function<void(const QPointer<QWidget>&, int)> choose = [&listed, &choose](const QPointer<QWidget>& dlg,
                                                                                   int turns) {
        auto* list = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
        // The colours arrive from the server after the window has opened, and until then the grid
        // has no data set. Trying 500 times at 10 ms waits about five seconds, after which it goes
        // on without them and the comparison of the list fails.
        if (list->dataSet() == nullptr && turns > 0) {
            // The dialog is the timer's context, so nothing fires once it is destroyed. choose is
            // taken by reference because it has to call itself, and it must therefore live until
            // the chooser is closed.
            QTimer::singleShot(10, dlg, [dlg, turns, &choose] { choose(dlg, turns - 1); });
            return;
        }
        for (int r = 0; r < list->rowCount(); ++r)
            listed << list->cellText(r, 0).trimmed() + u':' + list->cellText(r, 1).trimmed();
        kv::setEditText(dlg, u"cxTextEdit1", QStringLiteral("02"));
        kv::clickButton(dlg, u"RzBitBtn1");
        kv::clickButton(dlg, u"RzBitBtn2");
    };
    session->dialogs().onModal(QStringLiteral("TSpecsChoose"), [&choose](QWidget* dlg) { choose(dlg, 500); });
    // Entering the column opens the chooser modally, so this line returns after the handler has
    // made its choice. The checks can follow at once.
    at("SpProperty1");
    EXPECT_EQ(listed, (QStringList{s("01:黑色"), s("02:白色")}));
    EXPECT_EQ(bill.lines->fieldByName(u"SpProperty1").asString(), QStringLiteral("02"));

    action("N6")->trigger();
    EXPECT_EQ(ini(), QStringLiteral("FALSE"));
    // Now that the chooser is off, entering the colour column opens nothing by itself. The wrong
    // colour 03 is noticed when the cursor moves on to the remark.
    at("SL");
    bill.lines->fieldByName(u"SpProperty1").setString(QStringLiteral("03"));
    session->dialogs().answer(kv::mrOk, s("输入的商品颜色不存在，请重新输入！！！"));
    at("SpProperty1");
    at("Remark");
    EXPECT_EQ(session->dialogs().lastText(), s("输入的商品颜色不存在，请重新输入！！！"));
    EXPECT_TRUE(bill.lines->fieldByName(u"SpProperty1").asString().isEmpty());
    bool shownWithoutWaiting = false;
    // This time the chooser is open without holding the test, so it is looked for among the forms
    // that exist. The search goes by object name, which lacks the leading T of the class name used
    // for the modal dialog.
    for (kv::Form* f : kv::Form::forms())
        shownWithoutWaiting |= f->objectName() == u"SpecsChoose" && f->isVisible();
    EXPECT_TRUE(shownWithoutWaiting);
}

// Enter in the scan box again while a scan waits for the server: "请重新输入条码！！！", and the scan
// under way appends its one line.
TEST(POSConsignment, EnterAgainWhileAScanRuns)
{
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    Bill bill(*session);
    bill.newBill(QStringLiteral("T01"));
    auto* edit = kv::widgetByName<QLineEdit>(bill.form, u"edttm");
    QString again;
    // The dialog's text is stored and checked after the scan, since the handler runs in the middle
    // of it.
    session->dialogs().onModal(QStringLiteral("TDialog"), [&again](QWidget* dlg) {
        again = kv::widgetByName<QLabel>(dlg, u"Label1")->text();
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    // The first event pass of the scan's server call.
    QTimer::singleShot(0, edit, [edit] {
        // A different colour and size than the scan under way, so the single line at the end tells
        // which of the two barcodes was taken.
        edit->setText(QStringLiteral("ZS660102S"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    bill.scan(QStringLiteral("ZS660101M"));
    EXPECT_EQ(again, s("请重新输入条码！！！"));
    ASSERT_EQ(bill.lines->recordCount(), 1);
    EXPECT_EQ(bill.line(0, "ProductID;SpProperty1;SpProperty2"), QStringLiteral("ZS6601:01:M"));
}

// The barcode split by the layout's first row (product 1-6, colour 7-9, size 10-11): the scanned
// line's fields; a layout without a size piece and a product the cache does not know yet refused.
TEST(POSConsignment, ScanByTheBarcodeLayout)
{
    kv::RecordedSpeech voices;
    // Besides the layout, the colour and the size must exist in their own tables and be linked to
    // the product, or the scan would be refused at that piece. The list is used again below with
    // one more change at its end.
    const QStringList product{
        QStringLiteral("UPDATE BarCode SET spstart = 1, splengh = 6, G1start = 7, G1lengh = 3, G2start = 10, "
                       "G2lengh = 2"),
        QStringLiteral("INSERT INTO Guige1 (GGDM, GGMC) VALUES ('RED', '大红')"),
        QStringLiteral("INSERT INTO Guige2 (GGDM, GGMC, GGWZ1, GGWZ2) VALUES ('38', '38', 2, 5)"),
        QStringLiteral("INSERT INTO SpList (ProductID, ProductName, ProductDW, OutPrice1, CostPrice, Stop) VALUES "
                       "('ABC123', '条码演示', '件', 150, 66, '0')"),
        QStringLiteral("INSERT INTO SpGuige1 (SPDM, GGDM) VALUES ('ABC123', 'RED')"),
        QStringLiteral("INSERT INTO SpGuige2 (SPDM, GGDM) VALUES ('ABC123', '38')"),
    };
    auto session = startSession(QStringLiteral("T002"), product);
    Bill bill(*session);
    bill.newBill(QStringLiteral("T08"));
    // With this box ticked the scan takes its quantity from the spin box, so one scan enters 2
    // pieces.
    kv::widgetByName<QCheckBox>(bill.form, u"chksl")->setChecked(true);
    kv::widgetByName<QSpinBox>(bill.form, u"edtsl")->setValue(2);
    bill.scan(QStringLiteral("ABC123RED38"));
    ASSERT_EQ(bill.lines->recordCount(), 1);
    // Two pieces at 150 make 300 for both amounts. Spare7 is 66, the CostPrice given to the
    // product above.
    EXPECT_EQ(bill.line(0, "SPXH;ProductID;SpProperty1;SpProperty2;SL;BZJ;DJ;ZK;JE;BZJE;Spare7"),
              QStringLiteral("1:ABC123:RED:38:2:150:150:1:300:300:66"));

    // This product is complete on the server but was added after the session started, so the
    // window's cache does not have it. The scan is refused with the message for a barcode that
    // cannot be resolved.
    kvtest::query(*session->server().connect(),
                  QStringLiteral("INSERT INTO SpList (ProductID, ProductName, ProductDW, OutPrice1, Stop) VALUES "
                                 "('ABC124', '缓存外', '件', 10, '0')"));
    kvtest::query(*session->server().connect(),
                  QStringLiteral("INSERT INTO SpGuige1 (SPDM, GGDM) VALUES ('ABC124', 'RED')"));
    kvtest::query(*session->server().connect(),
                  QStringLiteral("INSERT INTO SpGuige2 (SPDM, GGDM) VALUES ('ABC124', '38')"));
    EXPECT_EQ(bill.scan(QStringLiteral("ABC124RED38"), true), s("当前条码无法解析！"));
    EXPECT_EQ(bill.lines->recordCount(), 1);

    // The added statement comes after the layout's own UPDATE, so G2start ends as 0 instead of 10
    // and the barcode has no size piece.
    auto sizeless =
        startSession(QStringLiteral("T002"), product + QStringList{QStringLiteral("UPDATE BarCode SET G2start = 0")});
    Bill other(*sizeless);
    other.newBill(QStringLiteral("T08"));
    EXPECT_EQ(other.scan(QStringLiteral("ABC123RED38"), true), s("当前条码商品尺码代码不存在！"));
    EXPECT_EQ(other.lines->recordCount(), 0);
}

// A count the server refuses says so and leaves the counter as it was.
TEST(POSConsignment, ARefusedPrintCount)
{
    // The trigger stops updates that name Spare8 and no others, so the failure is limited to the
    // print counter and the bill can be read as usual.
    auto session =
        startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")},
                     {QStringLiteral("CREATE TRIGGER no_counter BEFORE UPDATE OF Spare8 ON POSSellList BEGIN "
                                     "SELECT RAISE(ABORT, 'refused'); END")});
    Bill bill(*session);
    bill.choose(QStringLiteral("ZXTK0100001"));
    QTemporaryDir out;
    kv::report::setPrintRedirection(out.filePath(QStringLiteral("printed.pdf")));
    const auto redirected = qScopeGuard([] { kv::report::setPrintRedirection(QString()); });
    session->dialogs().answer(kv::mrOk, s("代码重复，记录更新失败！"));
    clickCaption(bill.form, s("打印"));
    EXPECT_EQ(session->dialogs().lastText(), s("代码重复，记录更新失败！"));
    EXPECT_EQ(bill.db(QStringLiteral("select ISNULL(CONVERT(varchar(10), Spare8), 'NULL') from POSSellList where "
                                     "DJBH = 'ZXTK0100001'")),
              QStringLiteral("NULL"));
    // The window had to raise the counter in order to save it. After the refusal the field must be
    // NULL again, or the window would show a print count that the server does not hold.
    EXPECT_TRUE(bill.main->fieldByName(u"Spare8").isNull());
    EXPECT_EQ(bill.number(), QStringLiteral("ZXTK0100001"));
}

// A header set opened into CDS_main by another window (a search) shows that bill and its lines.
TEST(POSConsignment, AHeaderSetOpenedFromOutside)
{
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    Bill bill(*session);
    bill.choose(QStringLiteral("ZXTK0100001"));
    // The query goes straight into the window's header set, past its own list conditions.
    // ZXTK0100001 was chosen before, so its lines are on the screen and have to give way to those
    // of the new bill.
    OpenServerQuery(QStringLiteral("select * from POSSellList where DJBH = 'ZXTK0100003'"), QString(), *bill.main);
    EXPECT_EQ(bill.listed(), QStringList{QStringLiteral("ZXTK0100003")});
    auto* grid = kv::widgetByName<kv::DataGrid>(bill.form, u"DBGridEh2");
    QStringList shown;
    // The cells are read from the grid and not from the data set, so this checks what the operator
    // sees.
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (const char* field : {"ProductID", "SpProperty1", "SpProperty2", "SL"})
            cells << grid->cellText(r, grid->columnOfField(QLatin1String(field))).trimmed();
        shown << cells.join(u':');
    }
    EXPECT_EQ(shown, (QStringList{QStringLiteral("ZS6601:01:M:2"), QStringLiteral("ZS6601:02:S:1")}));
    EXPECT_EQ(kvtest::enabledCaptions(bill.form), kvtest::captions("新增 打印 预览 刷新"));
}

// A title of the list clicked sorts by its column, ascending first, the same title again descending.
TEST(POSConsignment, ListTitleSort)
{
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    Bill bill(*session);
    auto* list = kv::widgetByName<kv::DataGrid>(bill.form, u"DBGridEh1");
    const QStringList byDate{QStringLiteral("ZXTK0100001"), QStringLiteral("ZXTK0100002"),
                             QStringLiteral("ZXTK0100003")};
    const QStringList backwards{byDate.at(2), byDate.at(1), byDate.at(0)};
    // The bills' dates run against their numbers, so the oldest date first gives 3, 2, 1 and the
    // second click gives 1, 2, 3. Changing to the number's title starts ascending again, although
    // the last sort was descending.
    const struct {
        const char* field;
        QStringList listed;
    } cases[] = {
        {"DJRQ", backwards},
        {"DJRQ", byDate},
        {"DJBH", byDate},
        {"DJBH", backwards},
    };
    ASSERT_EQ(bill.listed(), byDate);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        QHeaderView* titles = list->horizontalHeader();
        const int at = list->viewColumnOf(list->columnOfField(QLatin1String(c.field)));
        // The click goes to the middle of the title: one that starts at 80 and is 100 wide is hit
        // at 130. Near its edges a header may take the press as the start of a resize.
        QTest::mouseClick(
            titles->viewport(), Qt::LeftButton, {},
            QPoint(titles->sectionViewportPosition(at) + titles->sectionSize(at) / 2, titles->height() / 2));
        EXPECT_EQ(bill.listed(), c.listed);
    }
}

// The lines grid left for the scan box: the current column's code checked once more; a bad one is
// emptied with the focus back on its column, a good one kept without a word.
TEST(POSConsignment, LeavingTheLinesGrid)
{
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    Bill bill(*session);
    bill.newBill(QStringLiteral("T01"));
    bill.scan(QStringLiteral("ZS660101M"));
    // The scan may leave its line in edit. It is posted here so that the cancel at the end of each
    // round returns to ZS6601:01:M.
    if (bill.lines->isEditing())
        bill.lines->post();
    // Focus moves between widgets only in an active window, and the check under test depends on
    // the grid losing the focus.
    bill.form->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(bill.form->window()));
    auto* grid = kv::widgetByName<kv::DataGrid>(bill.form, u"DBGridEh2");
    auto* scanBox = kv::widgetByName<QLineEdit>(bill.form, u"edttm");
    const auto currentField = [&] { return grid->column(grid->gridColumnAt(grid->currentIndex().column())).fieldName; };
    // A bad code is emptied while the other two keep their values. In the fourth case colour 02 is
    // not judged at all, because the product it would be checked against is missing, so the grid
    // goes to the product column. The quantity column holds no code and passes without a message.
    const struct {
        const char* column;
        const char* typed; // field=value;field=value, typed in the current cell
        const char* refusal;
        const char* focus;
        const char* kept; // ProductID:SpProperty1:SpProperty2 after
    } cases[] = {
        {"ProductID", "ProductID=ZS9999", "输入的商品不存在，请重新输入！！！", "ProductID", ":01:M"},
        {"SpProperty1", "SpProperty1=03", "输入的商品颜色不存在，请重新输入！！！", "SpProperty1", "ZS6601::M"},
        {"SpProperty2", "SpProperty2=XL", "输入的商品尺码不存在，请重新输入！！！", "SpProperty2", "ZS6601:01:"},
        {"SpProperty1", "ProductID=;SpProperty1=02", "请先输入商品！！！", "ProductID", ":02:M"},
        {"SpProperty2", "SpProperty2=S", "", "SpProperty2", "ZS6601:01:S"},
        {"SL", "SL=4", "", "SL", "ZS6601:01:M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(bill.lines->recNo(),
                                                   grid->viewColumnOf(grid->columnOfField(QLatin1String(c.column)))));
        bill.lines->edit();
        for (const QString& step : s(c.typed).split(u';')) {
            const QStringList pair = step.split(u'=');
            // The values go straight into the data set without moving the cursor. The check can
            // therefore come only from the click that leaves the grid.
            bill.lines->fieldByName(pair.at(0)).setString(pair.at(1));
        }
        // lastText may still hold the message of an earlier round, so the cases without a refusal
        // compare the number of dialogs instead.
        const qsizetype boxes = session->dialogs().shown().size();
        if (*c.refusal != 0)
            session->dialogs().answer(kv::mrOk, s(c.refusal));
        QTest::mouseClick(scanBox, Qt::LeftButton);
        // The keyboard focus stays in the scan box even after a refusal. What goes back to the
        // column in question is the grid's current cell, checked below.
        EXPECT_EQ(QApplication::focusWidget(), scanBox);
        if (*c.refusal != 0)
            EXPECT_EQ(session->dialogs().lastText(), s(c.refusal));
        else
            EXPECT_EQ(session->dialogs().shown().size(), boxes);
        EXPECT_EQ(currentField(), s(c.focus));
        EXPECT_EQ(bill.line(bill.lines->recNo(), "ProductID;SpProperty1;SpProperty2"), s(c.kept));
        bill.lines->cancel();
    }
}

// The product button of the lines grid's first column: shown only while the bill is edited; it puts
// the chosen product with its first colour and size, the next line number and the shop's price into
// the current line. The state change clears the typed search and scan texts.
TEST(POSConsignment, TheProductButtonFillsTheCurrentLine)
{
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    Bill bill(*session);
    auto* button = kv::widgetByName<QToolButton>(bill.form, u"ProductButton");
    // isHidden looks at the button's own flag, whereas isVisible would also be false while a
    // parent is not on the screen.
    EXPECT_TRUE(button->isHidden());
    // The search text is typed before the bill is started, so that the change of state has
    // something to clear.
    type(bill.form, u"cxTextEdit8", QStringLiteral("ZXTK"));
    bill.newBill(QStringLiteral("T01"));
    EXPECT_FALSE(button->isHidden());
    EXPECT_TRUE(kv::editText(bill.form, u"cxTextEdit8").isEmpty());
    session->dialogs().onModal(QStringLiteral("TProductSel"), [](QWidget* dlg) {
        pickRow(dlg, QStringLiteral("ProductID"), QStringLiteral("ZS6601"));
    });
    button->click();
    ASSERT_EQ(bill.lines->recordCount(), 1);
    // The first colour and the first size are those with the lowest code among the product's own,
    // read from the database so that the test does not depend on particular demo values.
    const QString first = bill.db(QStringLiteral("select min(ggdm) from spguige1 where spdm = 'ZS6601'")) + u':'
                          + bill.db(QStringLiteral("select min(ggdm) from spguige2 where spdm = 'ZS6601'"));
    // The empty bill gets line number 1, and quantity and discount both start at 1. The price of
    // 200 therefore appears unchanged as the standard price and the selling price.
    EXPECT_EQ(bill.line(0, "SPXH;ProductID;SpProperty1;SpProperty2;SL;ZK;BZJ;DJ"),
              QStringLiteral("1:ZS6601:") + first + QStringLiteral(":1:1:200:200"));
    clickCaption(bill.form, s("保存"));
    EXPECT_EQ(bill.db(QStringLiteral("select SPXH, ProductID, SpProperty1, SpProperty2 from "
                                     "POSSellListMX where DJBH = '%1'")
                          .arg(bill.number())),
              QStringLiteral("1:ZS6601:") + first);
    // Saving ends the entry, so the button disappears again along with the editing state.
    EXPECT_TRUE(button->isHidden());
}
