/*
 * Drives the TFrmWholeMusterFreightAuto form through its widgets and checks three things at each
 * stage: what the form's datasets show, which calls reached the server, and what the database then
 * holds. threeWarehouses supplies rows whose stock and sales give a known proposal, and
 * AutoSession opens the form on them and wraps scanning, proposing and reading a dataset. Tests
 * that need other data or another operator build their session directly. Answers to message boxes
 * and modal dialogs are set up before the click that raises them, because the dialog runs inside
 * that click.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/StringGrid.h"

#include "FreightSteps.h"

namespace {

using namespace kvtest::FormSteps;
using freightsteps::text;
using freightsteps::u8;

// Counts back from today in local time, so day(0) is today and day(29) to day(0) spans 30 days
// with both ends included. The fixture's sales, dated five days back in local time as well,
// therefore fall inside that range whenever the tests run.
QString day(int back) { return QDate::currentDate().addDays(-back).toString(QStringLiteral("yyyy-MM-dd")); }

// The T-shirt in a colour of its own (96) in three warehouses: AW1 holds 20 and sells nothing, AW2 holds 1
// after selling 6, AW3 holds 2 after selling 12, all five days ago.
QStringList threeWarehouses()
{
    // The colour and its link to the product use INSERT OR IGNORE and may already exist; the
    // warehouses use a plain INSERT, so their codes must be new to the database. Since the colour
    // is 96 alone, later stock sums filtered on SpProperty1 = '96' are not disturbed by the
    // product's other colours.
    QStringList sql{
        QStringLiteral("INSERT OR IGNORE INTO Guige1 (GGDM, GGMC) VALUES ('96', '调货色')"),
        QStringLiteral("INSERT OR IGNORE INTO SpGuige1 (SPDM, GGDM) VALUES ('A26001', '96')"),
        QStringLiteral("INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, "
                       "MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES ('AW1', '自动调出仓', '2', '01', '000', '01', '01', "
                       "'', '1', '1', '1', 'OutPrice1', 0.9, 1), ('AW2', '自动调入仓一', '3', '01', '000', '01', '01', "
                       "'', '1', '1', '1', 'OutPrice1', 1, 1), ('AW3', '自动调入仓二', '3', '01', '000', '01', '01', "
                       "'', '1', '1', '1', 'OutPrice1', 1, 1)")};
    // stock is the quantity put in before the sale, not what remains: AW2 gets 7 and sells 6,
    // leaving 1, and AW3 gets 14 and sells 12, leaving 2. Changing either number changes the days
    // of cover, and with it the proposal the tests expect.
    const struct {
        const char* store;
        int stock;
        int sold;
    } stores[] = {{"AW1", 20, 0}, {"AW2", 7, 6}, {"AW3", 14, 12}};
    // The counter makes the document numbers unique and ties each header to its line. It rises for
    // AW1 as well, which has no sale, so the adjustments are SAAU1 to SAAU3 while the sales are
    // ZXAU2 and ZXAU3.
    int n = 0;
    for (const auto& st : stores) {
        ++n;
        // Each arg call fills the lowest numbered placeholder still left, so the calls must follow
        // the order %1, %2, %3. The header and its single line carry the same quantity.
        sql << QStringLiteral("INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, Checked, Checker, CheckTime, "
                              "Acception, Stop, ZDR, ZDRQ) VALUES ('SAAU%1', '2026-01-01 00:00:00', '01', '%2', %3, "
                              "'1', 'x', '2026-01-01 00:00:00', '0', '0', 'x', '2026-01-01 00:00:00')")
                   .arg(n)
                   .arg(QLatin1String(st.store))
                   .arg(st.stock)
            << QStringLiteral("INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, "
                              "SL, DJ, ZK, JE, BZJ, BZJE) VALUES ('SAAU%1', 1, 1, 'A26001', '96', 'M', %2, 139, 1, 0, "
                              "139, 0)")
                   .arg(n)
                   .arg(st.stock);
        // A warehouse that sold nothing gets no sales document at all, rather than one with
        // quantity 0.
        if (st.sold == 0)
            continue;
        // arg leaves the strftime codes alone, because %Y, %m and %d have no digit after the
        // percent sign. The header goes in with Acception '0', then its line, and the UPDATE to
        // '1' comes last, so the line is already there when the sale is accepted. Keep these three
        // statements in this order.
        sql << QStringLiteral(
                   "INSERT INTO POSSellList (DJBH, DJRQ, SupplementTime, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, "
                   "ZDR, ZDRQ, Acception, Stop) VALUES ('ZXAU%1', strftime('%Y-%m-%d 00:00:00', 'now', "
                   "'localtime', '-5 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), "
                   "'01', '%2', '%2', 'OutPrice1', %3, 0, 0, 'x', strftime('%Y-%m-%d 00:00:00', 'now', "
                   "'localtime', '-5 days'), '0', '0')")
                   .arg(n)
                   .arg(QLatin1String(st.store))
                   .arg(st.sold)
            << QStringLiteral("INSERT INTO POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, "
                              "DJ, ZK, JE, BZJ, BZJE) VALUES ('ZXAU%1', 1, 1, 'A26001', '96', 'M', %2, 139, 1, 0, 139, "
                              "0)")
                   .arg(n)
                   .arg(st.sold)
            << QStringLiteral("UPDATE POSSellList SET Acception = '1', Accepter = 'x', AccTime = DJRQ WHERE DJBH = "
                              "'ZXAU%1'")
                   .arg(n);
    }
    return sql;
}

// The base session is built with the fixture SQL and the form's class name, so the warehouses,
// stock and sales belong to each AutoSession from its start. A test that needs extra SQL uses
// freightsteps::Session instead, as this constructor takes no arguments.
struct AutoSession : freightsteps::Session {
    AutoSession() : freightsteps::Session(threeWarehouses(), QStringLiteral("TFrmWholeMusterFreightAuto")) {}

    // Typing alone adds no line; the key press in the same field submits the code. A code joins
    // product, colour and size: A2600196M is A26001, 96 and M.
    void scan(const QString& code)
    {
        typeKeys(form, u"edttm", code);
        pressKeyIn(form, u"edttm");
    }
    void propose() { clickCaption(form, u8("自动调货")); }
    // Gives one string per row, with the fields joined by colons in the order asked, so an
    // expected value such as "AW1:2:20" depends on both row order and field order. It walks the
    // form's own dataset and leaves it at the end, so a step that works on a certain row has to
    // click that row afterwards.
    QStringList lines(const char* set, std::initializer_list<const char*> fields)
    {
        QStringList out;
        kv::DataSet* rows = dataSet(form, set);
        for (rows->first(); !rows->eof(); rows->next()) {
            QStringList cells;
            for (const char* f : fields)
                cells << text(*rows, f);
            out << cells.join(u':');
        }
        return out;
    }
};

} // namespace

// A new document: the parameters each refused with its box's message and nothing saved, the products by
// scan (each variant once, numbered in its product's block), then the proposal: the exact statement, the
// rows it wrote shown product by product, the header's total; only the products with transfer-in rows
// stay listed.
TEST(FreightAuto, TheProposal)
{
    // The parameters are filled in one at a time from an empty form, and the proposal is pressed
    // after each, so every refusal shows which check comes next.
    AutoSession s;
    EXPECT_EQ(s.form->windowTitle(), u8("批量调货单(Auto)"));
    EXPECT_FALSE(visible(s.form, u"BtnPrint"));
    clickCaption(s.form, u8("新增"));
    ASSERT_EQ(s.header().state(), kv::DataSetState::Insert);
    const QString number = s.field("DJBH");
    EXPECT_TRUE(number.startsWith(QStringLiteral("WT")));
    EXPECT_TRUE(kv::widgetByName(s.form, u"EntryBar")->isVisible());

    // Queues the answer together with the expected message, then presses the button. The order
    // matters: the box opens during the press and needs its answer waiting.
    const auto refused = [&s](const QString& message) {
        s.client.dialogs().answer(kv::mrOk, message);
        s.propose();
    };
    refused(u8("期间销售范围不能为空！！！"));
    typeKeys(s.form, u"edtSaleStart", day(29));
    refused(u8("期间销售范围不能为空！！！"));
    // A date that cannot exist, with month 13 and day 45, is refused with the same message as an
    // empty one. typeKeys then replaces it with today, and the next refusal moves on to the
    // minimum days.
    typeKeys(s.form, u"edtSaleEnd", QStringLiteral("2026-13-45"));
    refused(u8("期间销售范围不能为空！！！"));
    typeKeys(s.form, u"edtSaleEnd", day(0));
    refused(u8("最小存销天数不能为空！！！"));
    typeKeys(s.form, u"edtMinDays", QStringLiteral("10"));
    refused(u8("最大存销天数不能为空！！！"));
    typeKeys(s.form, u"edtMaxDays", QStringLiteral("60"));
    // With both dates and both day limits filled, the missing products are the last thing refused.
    // The empty call list below covers all six refusals, since the log keeps everything sent so
    // far.
    refused(u8("商品不能为空！！！"));
    EXPECT_TRUE(s.sent("ApplyUpdateMaster").isEmpty());

    kv::clickButton(s.form, u"RadioButton6");
    s.scan(QStringLiteral("A2600196M"));
    // The repeated code and the variant in colour 95 each bring up a message and add no line. They
    // use up no number either: the L scanned after them becomes 1002, right behind 1001.
    s.client.dialogs().answer(kv::mrOk, u8("此条码已经存在，请重新输入！！！"));
    s.scan(QStringLiteral("A2600196M"));
    s.client.dialogs().answer(kv::mrOk, u8("当前条码规格不存在！"));
    s.scan(QStringLiteral("A2600195M"));
    s.scan(QStringLiteral("A2600196L"));
    EXPECT_EQ(s.lines("cds_Instore_1", {"spxh", "productid", "spproperty1", "spproperty2", "gg1mc"}),
              (QStringList{u8("1001:A26001:96:M:调货色"), u8("1002:A26001:96:L:调货色")}));

    // A second press while the proposal runs does nothing.
    QWidget* button = buttonByCaption(s.form, u8("自动调货"));
    // The button is used directly below, both as the timer's context and as the click's target, so
    // the test has to stop here if it was not found.
    ASSERT_NE(button, nullptr);
    // The second click is queued before the first is made, so it arrives as soon as events are
    // processed, whether during the proposal or in processEvents afterwards. Without that
    // processEvents call the count below could pass before the second click had happened.
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.sent("GetDataFromSrvRdt").join(u'\n').count(QStringLiteral("exec St_WholeMusFrAutoShowInOutStor")), 1);
    // The quotes around the two codes are doubled because the whole condition is itself passed as
    // a quoted SQL string. The '0' after the two sale dates stands where AProposalThatFindsNothing
    // expects its typed minimum quantity of 2; here that field was left empty.
    const QString statement =
        QStringLiteral("exec St_WholeMusFrAutoShowInOutStor '%1','%2','10','60','%3','%4','0','',' and "
                       "(rtrim(ltrim(productid))+rtrim(ltrim(Spproperty1))+rtrim(ltrim(SpproPerty2)) in "
                       "(''A2600196M'',''A2600196L''))','0'")
            .arg(number, day(0), day(29), day(0));
    EXPECT_TRUE(s.sent("GetDataFromSrvRdt").join(u'\n').contains(statement));
    EXPECT_EQ(s.sent("ApplyUpdateMaster").size(), 1);
    // The day limits are stored in the document's header too, so the saved row must show the same
    // 10 and 60 that went into the statement.
    EXPECT_EQ(s.server(QStringLiteral("select MinKCSaleDNumb, MaxKCSaleDNumb from WholeTransferManagent where DJBH = "
                                      "'%1'")
                           .arg(number)),
              QStringList{QStringLiteral("10:60")});
    EXPECT_FALSE(s.header().isEditing());
    EXPECT_FALSE(kv::widgetByName(s.form, u"EntryBar")->isVisible());
    EXPECT_EQ(s.lines("cds_Instore_1", {"spxh", "spproperty2"}), QStringList{QStringLiteral("1001:M")});
    // The expected rows agree with this arithmetic: over 30 days AW2 sold 6, or 0.2 a day, so 10
    // days need 2 and it holds 1, short by 1. AW3 sold 12, or 0.4 a day, so it needs 4 and holds
    // 2, short by 2.
    EXPECT_EQ(s.lines("Cds_InStore", {"InStoreCode", "InStore_CKKC", "InStore_Sale"}),
              (QStringList{QStringLiteral("AW2:1:6"), QStringLiteral("AW3:2:12")}));
    // cds_CurrOutSt holds the senders for the receiving warehouse that is current in the grid, so
    // AW3 must be clicked before it is read. AW1 sends it 2 out of the 20 it holds.
    clickRow(s.form, u"cxGridStore", QStringLiteral("InStoreCode"), QStringLiteral("AW3"));
    EXPECT_EQ(s.lines("cds_CurrOutSt", {"OutStoreCode", "SL", "OutStore_CKKC"}),
              QStringList{QStringLiteral("AW1:2:20")});
    // The total is 1 for AW2 plus 2 for AW3. It has to agree in the edit field, in the update sent
    // to the server and in the header's own SL field.
    EXPECT_EQ(kv::editText(s.form, u"edtTotalSL"), QStringLiteral("3"));
    EXPECT_TRUE(s.sent("UpDateTableSTR")
                    .join(u'\n')
                    .contains(QStringLiteral("update WholeTransferManagent set sl=3 where  DJBH='%1'").arg(number)));
    EXPECT_EQ(s.field("SL"), QStringLiteral("3"));
}

// Trimming a proposal in edit: a sending warehouse's quantity up to what its row holds plus what the sender has
// left, written into the document's row by its key, saved by ApplyUpdateMrpData keyed "sPxh"; a receiving
// warehouse's 删行 takes its rows out. Checked, the document is executed in mode "2", once.
TEST(FreightAuto, TrimmingSavingAndExecution)
{
    // Goes through the life of one document: propose, edit, save, check, execute. Each stage
    // relies on the quantities left by the one before, so a changed number early on shifts all the
    // later expectations.
    AutoSession s;
    clickCaption(s.form, u8("新增"));
    const QString number = s.field("DJBH");
    typeKeys(s.form, u"edtSaleStart", day(29));
    typeKeys(s.form, u"edtSaleEnd", day(0));
    typeKeys(s.form, u"edtMinDays", QStringLiteral("10"));
    typeKeys(s.form, u"edtMaxDays", QStringLiteral("60"));
    kv::clickButton(s.form, u"RadioButton6");
    s.scan(QStringLiteral("A2600196M"));
    s.propose();
    // Both receivers must be there before going on, because the steps below click the rows of AW2
    // and AW3 by their codes.
    ASSERT_EQ(s.lines("Cds_InStore", {"InStoreCode"}), (QStringList{QStringLiteral("AW2"), QStringLiteral("AW3")}));

    clickCaption(s.form, u8("修改"));
    ASSERT_TRUE(s.header().isEditing());
    // Editing a saved proposal changes its rows, not its parameters: the entry bar stays hidden
    // and the day limits are read-only, unlike in a new document.
    EXPECT_FALSE(kv::widgetByName(s.form, u"EntryBar")->isVisible());
    EXPECT_TRUE(kv::widgetByName<QLineEdit>(s.form, u"edtMinDays")->isReadOnly());
    clickRow(s.form, u"cxGridStore", QStringLiteral("InStoreCode"), QStringLiteral("AW3"));
    // Filled by the callback while the dialog is open, and checked after the double click has
    // returned. It is captured by reference, so it has to outlive the handler.
    QString maximum;
    // AW1 holds 20 and sends 1 + 2 in this document: 2 + (20 − 3).
    s.client.dialogs().onModal(QStringLiteral("TWholeMusterFreightEdit"), [&maximum](QWidget* dlg) {
        maximum = kv::editText(dlg, u"Edit9");
        typeKeys(dlg, u"Edit1", QStringLiteral("5"));
        clickCaption(dlg, u8("确定"));
    });
    // The dblClick signal carries no position, so the row to be edited is made current by a real
    // click first.
    clickRow(s.form, u"cxGridOut", QStringLiteral("OutStoreCode"), QStringLiteral("AW1"));
    emit kv::widgetByName<kv::DataGrid>(s.form, u"cxGridOut")->dblClick();
    EXPECT_EQ(maximum, QStringLiteral("19"));
    EXPECT_EQ(s.lines("cds_CurrOutSt", {"OutStoreCode", "SL"}), QStringList{QStringLiteral("AW1:5")});
    // AW2 taken out.
    clickRow(s.form, u"cxGridStore", QStringLiteral("InStoreCode"), QStringLiteral("AW2"));
    // 删行 is the grid's first action and works on the current row, which is why AW2 is clicked just
    // before. Adding an action ahead of it would make this index trigger something else.
    kv::widgetByName<kv::DataGrid>(s.form, u"cxGridStore")->actions().value(0)->trigger();
    EXPECT_EQ(s.lines("Cds_InStore", {"InStoreCode"}), QStringList{QStringLiteral("AW3")});
    clickCaption(s.form, u8("保存F2"));
    EXPECT_FALSE(s.header().isEditing());
    const QStringList logs = s.sent("ApplyUpdateMrpData");
    // The log covers the whole session, so both calls belong to this one save; the proposal itself
    // sends none, as DeletingRowsAndTheEmptySave also shows.
    EXPECT_EQ(logs.size(), 2);
    EXPECT_EQ(s.server(QStringLiteral("select InStoreCode, OutStoreCode, cast(SL as int) from "
                                      "WholeTransferManagent_Out where DJBH = '%1'")
                           .arg(number)),
              QStringList{QStringLiteral("AW3:AW1:5")});
    EXPECT_EQ(
        s.server(QStringLiteral("select InStoreCode from WholeTransferManagent_In where DJBH = '%1'").arg(number)),
        QStringList{QStringLiteral("AW3")});
    // The header's total follows the trimmed rows: the proposed 3, less AW2's 1, plus the 3 added
    // when AW3's quantity went from 2 to 5, gives 5.
    EXPECT_EQ(
        s.server(QStringLiteral("select cast(SL as int) from WholeTransferManagent where DJBH = '%1'").arg(number)),
        QStringList{QStringLiteral("5")});

    // The question must have its answer queued before 审核 is clicked. Once checked, the document
    // can no longer be edited, deleted or stopped, which the loop below confirms before execution.
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据审核操作"));
    clickCaption(s.form, u8("审核"));
    for (const char16_t* button : {u"btnEdit", u"btnDelete", u"Stop"})
        EXPECT_FALSE(enabled(s.form, button)) << QString::fromUtf16(button).toStdString();
    clickCaption(s.form, u8("执行"));
    EXPECT_EQ(s.field("Executed"), QStringLiteral("1"));
    const QStringList executions = kvtest::joinedCalls(s.client.server(), QStringLiteral("WholeMusterFreightExe"));
    ASSERT_EQ(executions.size(), 1);
    // The joined call holds the document number, the trimmed name of the logged-in user and the
    // mode. The size is asserted first, so the index is valid.
    EXPECT_EQ(executions[0], QStringLiteral("%1|%2|2").arg(number, kv::mainWindow()->UserName.trimmed()));
    // Execution moves the stock by the trimmed quantity, not the proposed one: AW1 goes from 20 to
    // 15 and AW3 from 2 to 7.
    EXPECT_EQ(s.server(QStringLiteral("select sum(SL) from CKJXCMX where CKDM = 'AW1' and SpProperty1 = '96'")),
              QStringList{QStringLiteral("15")});
    EXPECT_EQ(s.server(QStringLiteral("select sum(SL) from CKJXCMX where CKDM = 'AW3' and SpProperty1 = '96'")),
              QStringList{QStringLiteral("7")});
    for (const char16_t* button : {u"btnEdit", u"btnDelete", u"confirm", u"Execute", u"Stop"})
        EXPECT_FALSE(enabled(s.form, button)) << QString::fromUtf16(button).toStdString();
}

// A proposal that finds nothing: its message, the header saved without lines and still in edit for another
// try; cancelling it then gives no number back.
TEST(FreightAuto, AProposalThatFindsNothing)
{
    // Uses the same stock and sales as the successful proposal but asks for a minimum of 1 day.
    // AW2 and AW3 each hold about 5 days of cover, 1 / 0.2 and 2 / 0.4, so neither is short and
    // there is nothing to propose.
    AutoSession s;
    clickCaption(s.form, u8("新增"));
    const QString number = s.field("DJBH");
    typeKeys(s.form, u"edtSaleStart", day(29));
    typeKeys(s.form, u"edtSaleEnd", day(0));
    typeKeys(s.form, u"edtMinDays", QStringLiteral("1"));
    typeKeys(s.form, u"edtMaxDays", QStringLiteral("60"));
    typeKeys(s.form, u"edtMinQuantity", QStringLiteral("2"));
    kv::clickButton(s.form, u"RadioButton6");
    s.scan(QStringLiteral("A2600196M"));
    s.client.dialogs().answer(kv::mrOk, u8("根据调货参数，系统没有找到自动分配的调入、调出方！！！"));
    s.propose();
    // The minimum quantity typed above appears as the '2' after the two dates, and the minimum
    // days as the leading '1'.
    EXPECT_TRUE(s.sent("GetDataFromSrvRdt")
                    .join(u'\n')
                    .contains(QStringLiteral("'1','60','%1','%2','2',''").arg(day(29), day(0))));
    EXPECT_TRUE(s.header().isEditing());
    // The header row exists although the proposal failed to find anything, while the transfer-out
    // table has no row for this number. The form stays in edit over a document that is already
    // saved.
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from WholeTransferManagent where DJBH = '%1'").arg(number)),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from WholeTransferManagent_Out where DJBH = '%1'").arg(number)),
              QStringList{QStringLiteral("0")});
    // The parameters and the entry bar stay open for another try.
    EXPECT_TRUE(kv::widgetByName(s.form, u"EntryBar")->isVisible());
    EXPECT_FALSE(kv::widgetByName<QLineEdit>(s.form, u"edtMinDays")->isReadOnly());
    // Each press needs an answer of its own. The statement count then reaches 2 because the log
    // still includes the first attempt, which proves that the second press really ran the proposal
    // again.
    s.client.dialogs().answer(kv::mrOk, u8("根据调货参数，系统没有找到自动分配的调入、调出方！！！"));
    s.propose();
    EXPECT_EQ(s.sent("GetDataFromSrvRdt").join(u'\n').count(QStringLiteral("exec St_WholeMusFrAutoShowInOutStor")), 2);
    s.client.dialogs().answer(kv::mrYes, u8("当前单据将被取消，请您确认是否继续？"));
    clickCaption(s.form, u8("取消"));
    // By now the number belongs to a header row stored in the database, so cancelling must not
    // send GetInNumber.
    EXPECT_TRUE(s.sent("GetInNumber").isEmpty());
    EXPECT_FALSE(s.header().isEditing());
    EXPECT_FALSE(kv::widgetByName(s.form, u"EntryBar")->isVisible());
}

// After a proposal that found nothing, other parameters find the rows.
TEST(FreightAuto, AnotherTryAfterNothingWasFound)
{
    // Both attempts run on one document. The product scanned before the first is still listed for
    // the second, so nothing is scanned again.
    AutoSession s;
    clickCaption(s.form, u8("新增"));
    const QString number = s.field("DJBH");
    typeKeys(s.form, u"edtSaleStart", day(29));
    typeKeys(s.form, u"edtSaleEnd", day(0));
    typeKeys(s.form, u"edtMinDays", QStringLiteral("1"));
    typeKeys(s.form, u"edtMaxDays", QStringLiteral("60"));
    kv::clickButton(s.form, u"RadioButton6");
    s.scan(QStringLiteral("A2600196M"));
    s.client.dialogs().answer(kv::mrOk, u8("根据调货参数，系统没有找到自动分配的调入、调出方！！！"));
    s.propose();
    // typeKeys replaces the field's text, so the minimum becomes 10 and not 110. At 10 days both
    // receivers, with about 5 days of cover, fall short and are found.
    typeKeys(s.form, u"edtMinDays", QStringLiteral("10"));
    s.propose();
    EXPECT_FALSE(s.header().isEditing());
    EXPECT_EQ(s.lines("Cds_InStore", {"InStoreCode"}), (QStringList{QStringLiteral("AW2"), QStringLiteral("AW3")}));
    // The header was already saved with a minimum of 1 by the first attempt, so a stored 10 shows
    // that the second one updated that same row.
    EXPECT_EQ(
        s.server(QStringLiteral("select MinKCSaleDNumb from WholeTransferManagent where DJBH = '%1'").arg(number)),
        QStringList{QStringLiteral("10")});
}

// A proposal the server fails: "远程数据连接错误！", the states applied again.
TEST(FreightAuto, AFailedProposal)
{
    // AW1 is the sender in this fixture's proposal, so a trigger that aborts inserts for it makes
    // the proposal fail on the server while the header and the parameters remain valid.
    QStringList fixture = threeWarehouses();
    fixture << QStringLiteral("CREATE TRIGGER refuse_proposal BEFORE INSERT ON WholeTransferManagent_Out WHEN "
                              "NEW.OutStoreCode = 'AW1' BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // The trigger has to be part of the starting SQL, so the plain session is used here, and the
    // scan and the proposal are spelled out instead of calling AutoSession's helpers.
    freightsteps::Session s(fixture, QStringLiteral("TFrmWholeMusterFreightAuto"));
    clickCaption(s.form, u8("新增"));
    typeKeys(s.form, u"edtSaleStart", day(29));
    typeKeys(s.form, u"edtSaleEnd", day(0));
    typeKeys(s.form, u"edtMinDays", QStringLiteral("10"));
    typeKeys(s.form, u"edtMaxDays", QStringLiteral("60"));
    kv::clickButton(s.form, u"RadioButton6");
    typeKeys(s.form, u"edttm", QStringLiteral("A2600196M"));
    pressKeyIn(s.form, u"edttm");
    // Accepts whatever messages come up instead of expecting one exact text; the check below then
    // looks for the connection error among all that were shown, and prints them if it is missing.
    s.client.dialogs().allowMessages(kv::mrOk);
    clickCaption(s.form, u8("自动调货"));
    EXPECT_TRUE(s.client.dialogs().texts().contains(u8("远程数据连接错误！")))
        << s.client.dialogs().texts().join(u'|').toStdString();
    EXPECT_EQ(
        s.server(
            QStringLiteral("select count(*) from WholeTransferManagent_Out where DJBH = '%1'").arg(s.field("DJBH"))),
        QStringList{QStringLiteral("0")});
    // Unlike a proposal that finds nothing, a failed one leaves edit mode, and a new document can
    // be started at once.
    EXPECT_FALSE(s.header().isEditing());
    EXPECT_TRUE(enabled(s.form, u"btnNew"));
}

// The search opened from this form fills its list, stopped documents too, and reloads the open manual
// form's lines.
TEST(FreightAuto, TheSearchAlsoReloadsTheManualForm)
{
    // Runs on the base data without the three warehouses. The manual form is opened before the
    // search so that its reload can be observed.
    freightsteps::Session s({}, QStringLiteral("TFrmWholeMusterFreightAuto"));
    kv::Form* manual = s.client.openForm(QStringLiteral("TFrmWholeMusterFreight"));
    // Opening the forms may already have sent such queries, so the count is taken beforehand and
    // the later check looks at the difference alone.
    const qsizetype before =
        s.sent("GetDataFromServer").join(u'\n').count(QStringLiteral("WholeTransferManagent_Out where djbh"));
    clickCaption(s.form, u8("查找"));
    kv::Form* search = freightsteps::shownForm(QStringLiteral("WM_WholeMusterFreightSearch"));
    ASSERT_NE(search, nullptr);
    clickCaption(search, u8("检索"));
    auto* grid = kv::widgetByName<kv::DataGrid>(search, u"DBGridEh1");
    // Clearing first gives a known starting point, and then every row found is selected, so the
    // double click brings all of them into this form's list.
    grid->clearRowSelection();
    grid->selectAllRows();
    emit grid->dblClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(s.header().recordCount(), 5);
    EXPECT_TRUE(s.header().locate(QStringLiteral("DJBH"), QStringLiteral("WT90004"))) << "stopped ones too";
    EXPECT_EQ(s.sent("GetDataFromServer").join(u'\n').count(QStringLiteral("WholeTransferManagent_Out where djbh")),
              before + 1)
        << "the manual form's lines reloaded beside this form's";
    manual->close();
}

// The toolbar by the operator's rights items 0046-002-: the shop operator holding new, check and search
// sees those and 刷新 and 关闭; the print button never shows.
TEST(FreightAuto, TheRights)
{
    // Logs in as a shop operator with three rights in place of the usual session, so the module
    // has to be loaded by hand before its form can be opened by name.
    kvtest::ClientSession client(
        shopOperator({QStringLiteral("0046-002-002"), QStringLiteral("0046-002-006"), QStringLiteral("0046-002-009")}));
    client.loadModule(QStringLiteral("TransferModule"));
    kv::Form* form = client.openForm(QStringLiteral("TFrmWholeMusterFreightAuto"));
    QStringList shown;
    // The names are collected in the order of this list, so the expected list has to keep the same
    // order. btnrefresh and btnClose show up although none of the three rights matches them.
    for (const char16_t* button : {u"btnSave", u"btnNew", u"btnEdit", u"BtnCancel", u"btnDelete", u"confirm",
                                   u"Execute", u"Stop", u"btnLocate", u"BtnPrint", u"btnrefresh", u"btnClose"})
        if (visible(form, button))
            shown << QString::fromUtf16(button);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("btnNew"), QStringLiteral("confirm"), QStringLiteral("btnLocate"),
                                  QStringLiteral("btnrefresh"), QStringLiteral("btnClose")}));
    form->close();
}

// A product code opens the selection window on the document's product lines; the ticked variants come
// back as lines numbered in the product's block, with their names; a code the cached list lacks is refused.
TEST(FreightAuto, ProductsByCode)
{
    AutoSession s;
    clickCaption(s.form, u8("新增"));
    // The unknown code comes first and is refused without opening the selection window; the
    // handler for that window is registered afterwards, for the code that exists.
    s.client.dialogs().answer(kv::mrOk, u8("此商品在本地列表中不存在，请先更新基础信息！！！"));
    typeKeys(s.form, u"cxButtonEdit1", QStringLiteral("ZZ9999"));
    pressKeyIn(s.form, u"cxButtonEdit1");
    s.client.dialogs().onModal(QStringLiteral("FrmProductSelect"), [](QWidget* dlg) {
        auto* grid = kv::widgetByName<kv::StringGrid>(dlg, u"StringGrid1");
        // The grid's first column holds the colour codes and its first row the sizes, so both
        // searches start at 1. Starting from -1 lets the assertions below tell "not found" from a
        // real position.
        int row = -1;
        int col = -1;
        for (int r = 1; r < grid->rowCount(); ++r)
            if (grid->cell(0, r) == u"96")
                row = r;
        // The col < 0 test keeps the first sized column whose heading is neither empty nor L;
        // later matches do not replace it.
        for (int c = 1; c < grid->colCount(); ++c)
            if (!grid->cell(c, 0).isEmpty() && grid->cell(c, 0) != u"L" && col < 0)
                col = c;
        // A failed ASSERT returns from this callback and not from the test, so the dialog would be
        // left without its 确定 click.
        ASSERT_GE(row, 1);
        ASSERT_GE(col, 1);
        // cell takes the column first, while item takes the row first, so the two indexes swap
        // places here. The click goes to the viewport because visualItemRect gives its rectangle
        // in viewport coordinates.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, col)).center());
        clickCaption(dlg, u8("确定"));
    });
    typeKeys(s.form, u"cxButtonEdit1", QStringLiteral("A26001"));
    pressKeyIn(s.form, u"cxButtonEdit1");
    const QStringList lines = s.lines("cds_Instore_1", {"spxh", "productid", "spproperty1", "gg1mc", "ProductName"});
    // One ticked variant must give exactly one line, and the size is asserted before lines[0] is
    // read. ProductName is the last field, so a trailing colon would mean that the name is empty.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(u8("1001:A26001:96:调货色:"))) << lines[0].toStdString();
    EXPECT_FALSE(lines[0].endsWith(u':'));
    EXPECT_TRUE(kv::editText(s.form, u"cxButtonEdit1").isEmpty());
}

// 删行 of a sending warehouse's row and of a product line in edit: the row goes from the document's rows,
// the product line with its transfer-in and transfer-out rows; with no transfer-out row left the save is
// refused, and 取消 brings the saved proposal back.
TEST(FreightAuto, DeletingRowsAndTheEmptySave)
{
    // Builds the usual two-row proposal, then removes it piece by piece, so that each dataset can
    // be seen to shrink before the save is tried.
    AutoSession s;
    clickCaption(s.form, u8("新增"));
    typeKeys(s.form, u"edtSaleStart", day(29));
    typeKeys(s.form, u"edtSaleEnd", day(0));
    typeKeys(s.form, u"edtMinDays", QStringLiteral("10"));
    typeKeys(s.form, u"edtMaxDays", QStringLiteral("60"));
    kv::clickButton(s.form, u"RadioButton6");
    s.scan(QStringLiteral("A2600196M"));
    s.propose();
    // The two rows are AW1 sending to AW2 and AW1 sending to AW3. The same count is expected again
    // at the end, after the cancel.
    ASSERT_EQ(dataSet(s.form, "CDS_delta")->recordCount(), 2);
    clickCaption(s.form, u8("修改"));
    // The receiver is clicked before the sender, because the sender grid shows the rows of the
    // current receiver. The deletion then takes out AW2's row and leaves AW3's, though both have
    // the same sender.
    clickRow(s.form, u"cxGridStore", QStringLiteral("InStoreCode"), QStringLiteral("AW2"));
    clickRow(s.form, u"cxGridOut", QStringLiteral("OutStoreCode"), QStringLiteral("AW1"));
    kv::widgetByName<kv::DataGrid>(s.form, u"cxGridOut")->actions().value(0)->trigger();
    EXPECT_EQ(s.lines("CDS_delta", {"InStoreCode", "OutStoreCode"}), QStringList{QStringLiteral("AW3:AW1")});
    EXPECT_TRUE(dataSet(s.form, "cds_CurrOutSt")->isEmpty());
    // One product line is left, so no row is clicked first. Deleting it must also empty Cds_Inst
    // and CDS_delta; rows remaining there would belong to a product no longer listed.
    kv::widgetByName<kv::DataGrid>(s.form, u"cxGridPro")->actions().value(0)->trigger();
    EXPECT_TRUE(dataSet(s.form, "cds_Instore_1")->isEmpty());
    EXPECT_TRUE(dataSet(s.form, "Cds_Inst")->isEmpty());
    EXPECT_TRUE(dataSet(s.form, "CDS_delta")->isEmpty());
    s.client.dialogs().answer(kv::mrOk, u8("调出明细不能为空，系统不予以保存！！！"));
    clickCaption(s.form, u8("保存F2"));
    // The refusal happens before anything is sent, and the form stays in edit, so the operator can
    // still cancel. Cancelling restores the two transfer-out rows and the product line as they
    // were saved.
    EXPECT_TRUE(s.header().isEditing());
    EXPECT_TRUE(s.sent("ApplyUpdateMrpData").isEmpty());
    s.client.dialogs().answer(kv::mrYes, u8("当前单据将被取消，请您确认是否继续？"));
    clickCaption(s.form, u8("取消"));
    EXPECT_EQ(dataSet(s.form, "CDS_delta")->recordCount(), 2);
    EXPECT_EQ(dataSet(s.form, "cds_Instore_1")->recordCount(), 1);
}

// A saved document of the list is stopped or deleted from this form as from the manual one: the stop
// after its question, the delete of its three tables in one text.
TEST(FreightAuto, StopAndDelete)
{
    // Works on documents already in the base data, so no proposal is made. WT90001 is first
    // stopped and later deleted; WT90003, which is executed, shows that deletion is disabled for
    // such a document.
    freightsteps::Session s({}, QStringLiteral("TFrmWholeMusterFreightAuto"));
    s.select(QStringLiteral("WT90001"));
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据终止操作"));
    clickCaption(s.form, u8("终止"));
    EXPECT_EQ(s.field("Stop"), QStringLiteral("1"));
    EXPECT_EQ(s.server(QStringLiteral("select Stop from WholeTransferManagent where DJBH = 'WT90001'")),
              QStringList{QStringLiteral("1")});
    s.select(QStringLiteral("WT90003"));
    EXPECT_FALSE(enabled(s.form, u"btnDelete")) << "executed";
    // A stopped document stays in the list until it is refreshed, so the refresh has to come
    // before checking that it is gone.
    clickCaption(s.form, u8("刷新"));
    EXPECT_FALSE(s.header().locate(QStringLiteral("DJBH"), QStringLiteral("WT90001"))) << "stopped ones leave the list";
    // server also runs statements that change data. The stop is undone directly in the database,
    // and the refresh after it is needed to bring WT90001 back into the list so that it can be
    // selected for deletion.
    s.server(QStringLiteral("update WholeTransferManagent set Stop = '0' where DJBH = 'WT90001'"));
    clickCaption(s.form, u8("刷新"));
    s.select(QStringLiteral("WT90001"));
    s.client.dialogs().answer(kv::mrYes, u8("当前终端配货单将被删除，请确认是否继续"));
    clickCaption(s.form, u8("删除"));
    // All three tables are checked, because rows left in the _In or _Out table would have no
    // header once the main row is gone.
    for (const char* table : {"WholeTransferManagent", "WholeTransferManagent_In", "WholeTransferManagent_Out"})
        EXPECT_EQ(s.server(QStringLiteral("select count(*) from %1 where DJBH = 'WT90001'").arg(QLatin1String(table))),
                  QStringList{QStringLiteral("0")})
            << table;
    EXPECT_FALSE(s.header().locate(QStringLiteral("DJBH"), QStringLiteral("WT90001")));
}
