/*
 * Tests the supply difference forms of channels and shops, and the red-offset and scrap bills made
 * from them. A Differences session selects a difference, opens its execution window, chooses lines
 * and an option, and gets back the bill form that was filled. Saving that bill counts its
 * quantities against the difference and deleting it releases them, while a check may run a server
 * procedure that books stock. The tests compare forms, messages, the order of logged calls and the
 * tables, and they change rows on the server directly to play other users or to force refusals.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/report/Report.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/DatabaseFile.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/MoveWhileWaiting.h"
#include "kv/testsupport/PdfText.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "SettlementForm.h"

namespace {

using namespace kvtest::FormSteps;

// The parenthesis keeps u8 a function name; written directly against the quote it would be read as
// the prefix of a literal.
QString u8(const char* text) { return QString::fromUtf8(text); }

// The execution window "差异单执行", when open.
kv::Form* executeWindow()
{
    // Visibility is tested because a closed window can stay in the list of forms until its
    // deferred deletion has run.
    for (kv::Form* f : kv::Form::forms())
        if (f->objectName() == QLatin1String("RouteDiffExecute") && f->isVisible())
            return f;
    return nullptr;
}
// Clicks the kind tab of that caption above the bill list.
void clickKindTab(QWidget* form, const QString& caption)
{
    auto* bar = kv::widgetByName<QTabBar>(form, u"GridHead_PageControl");
    // In this void helper, ASSERT ends just the helper and not the calling test.
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i) == caption) {
            // A real mouse click on the middle of the tab takes the same path as the operator's
            // click.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            return;
        }
    // A caption that matches no tab fails the test; otherwise the list would stay unfiltered
    // without a word.
    ADD_FAILURE() << "no tab " << caption.toStdString();
}
// In the cases below, options 0 and 1 make a red-offset bill and option 2 makes a scrap bill.
QComboBox* options(QWidget* window) { return kv::widgetByName<QComboBox>(window, u"cxComboBox1"); }
// The box toggles: a click chooses all lines, and a click on a ticked box takes the choice back.
QCheckBox* all(QWidget* window) { return kv::widgetByName<QCheckBox>(window, u"cxCheckBox1"); }
QPushButton* ok(QWidget* window) { return kv::widgetByName<QPushButton>(window, u"RzBitBtn1"); }
QPushButton* leave(QWidget* window) { return kv::widgetByName<QPushButton>(window, u"RzBitBtn2"); }

// The channel's or the shop's difference form on a fresh demo server, with helpers for the execution
// window and the bill forms it opens.
struct Differences : SettlementForm {
    // The class name decides which form is opened: the channel's differences by default, otherwise
    // the shop's differences or one of the bill forms.
    explicit Differences(const char* className = "TRoutePeihuoDiffFrm",
                         const kvtest::ClientSessionOptions& options = adminSession())
        : SettlementForm(options, QString::fromLatin1(className))
    {
    }
    void refresh() { clickCaption(form, u8("刷新")); }
    // 执行 on the bill: the execution window it brings up.
    kv::Form* execute(const QString& bill)
    {
        select(bill);
        // The execution window is not modal: the click returns while the window is open, so the
        // window can be handed to the caller.
        clickCaption(form, u8("执行"));
        kv::Form* window = executeWindow();
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_NE(window, nullptr);
        return window;
    }
    // The window's lines chosen all at once, the option chosen, 确定: the bill form it filled.
    kv::Form* make(kv::Form* window, int option)
    {
        // Expects a window with nothing chosen yet, since the click on the box for all lines would
        // undo an earlier choice. When the execution is refused, the result is whichever other
        // form was already open, or null.
        options(window)->setCurrentIndex(option);
        all(window)->click();
        ok(window)->click();
        // Lets queued events run before the new bill form is looked for.
        QApplication::processEvents();
        return lastBillForm();
    }
    // Goes through the open child windows and keeps the last one that is not the session's own
    // form; null when there is no other.
    kv::Form* lastBillForm() const
    {
        kv::Form* last = nullptr;
        for (kv::Form* f : client.mdiChildren())
            if (f != form)
                last = f;
        return last;
    }
    QString field(kv::Form* bill, const char* name) const
    {
        // Trimmed, so blanks that pad a stored code do not matter in comparisons.
        return dataSet(bill, "CDS_main")->fieldByName(name).asString().trimmed();
    }
    // Closes a bill form, its unsaved bill cancelled.
    void drop(kv::Form* bill)
    {
        // Answers the question about the unsaved bill, whatever its wording, and ends that
        // permission again once the form is gone.
        client.dialogs().allowMessages(kv::mrYes);
        bill->close();
        // Deferred deletions do not run in processEvents, so they are sent explicitly. Otherwise
        // the closed form could still be found by the next step.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        client.dialogs().allowMessages(kv::mrNone);
    }
    // Returns the logged texts in the order sent, so last() is the newest call. The quotes around
    // a text are still there; unquoted removes them.
    QStringList sent(const char* method) { return sentTexts(client.server(), QString::fromLatin1(method)); }
    // Counts the lines listed in the open execution window. The window must be open, as its data
    // set is looked up through it.
    int offered() { return dataSet(executeWindow(), "dx_main")->recordCount(); }
};

// A bill made from CYQSCY00001 by the option, saved: its form.
kv::Form* savedBill(Differences& s, int option)
{
    // CYQSCY00001 has two open lines, 2 of SPXH 1001 and -1 of SPXH 1002, and both go into the
    // bill. The tests that follow count on these figures.
    kv::Form* bill = s.make(s.execute(QStringLiteral("CYQSCY00001")), option);
    EXPECT_NE(bill, nullptr);
    clickCaption(bill, u8("保存"));
    return bill;
}

TEST(SupplyDifferences, TheOpenLineRuleDecidesWhatIsOffered)
{
    Differences s;
    EXPECT_EQ(s.form->caption(), u8("渠道配/退货差异单"));
    // SL is the difference and SL3 the part already executed. A line is offered while the rest has
    // the sign of SL: -3 with -1 leaves -2 and is offered, 5 with 7 leaves -2 and is not, and 5
    // with 5 leaves nothing.
    const struct {
        int sl;
        int sl3;
        bool offered;
    } cases[] = {{5, 5, false}, {5, 7, false}, {-3, -1, true}, {-3, -3, false}, {5, 0, true}, {-3, 0, true}};
    // An unaccepted difference of one line, so its quantity may change.
    ASSERT_TRUE(s.update(QStringLiteral("insert into RoutePeihuoDiffList (DJBH, DJRQ, DJLX, SingleID, QDDM, DM1, DM2, "
                                        "Acception, Stop, Executed) values ('CYT1', GETDATE(), 'QS', 'QST1', '0102', "
                                        "'CK03', 'CK01', '0', '0', '0')")));
    // One line is enough; the loop below rewrites its two quantities for each case.
    ASSERT_TRUE(
        s.update(QStringLiteral("insert into RoutePeihuoDiffListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, "
                                "SpProperty2, SL, SL1, SL2) values ('CYT1', 1, 1001, 'CY2601', '01', 'M', 0, 0, 0)")));
    for (const auto& k : cases) {
        ASSERT_TRUE(s.update(QStringLiteral("update RoutePeihuoDiffListMX set SL = %1, SL3 = %2 where DJBH = 'CYT1'")
                                 .arg(k.sl)
                                 .arg(k.sl3)));
        // The form reads the list again, then the execution window is opened anew. Opening it
        // closes the one from the previous case, so the loop does not have to.
        s.refresh();
        s.execute(QStringLiteral("CYT1"));
        EXPECT_EQ(s.offered(), k.offered ? 1 : 0) << k.sl << "/" << k.sl3;
    }
    // Nothing offered: OK refuses.
    s.client.dialogs().answer(kv::mrOk, u8("请至少选择一个商品！"));
    // The last case, -3 with 0, leaves one line listed but not ticked, and OK asks for a chosen
    // line.
    ok(executeWindow())->click();
    EXPECT_EQ(s.client.dialogs().lastText(), u8("请至少选择一个商品！"));
    leave(executeWindow())->click();
    // Carries out the closed window's deletion before the form is used again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // No bill listed: nothing to execute.
    ASSERT_TRUE(s.update(QStringLiteral("update RoutePeihuoDiffList set DJRQ = '2000-01-01'")));
    s.refresh();
    s.client.dialogs().answer(kv::mrOk, u8("不存在可执行单据！"));
    auto* execute = kv::widgetByName<kv::ToolBar>(s.form, u"ToolBar1")->buttonByName(QStringLiteral("Execute"));
    // click() does nothing on a disabled button, so the button is enabled by hand to reach the
    // check inside the handler.
    execute->setEnabled(true);
    execute->click();
    EXPECT_EQ(s.client.dialogs().lastText(), u8("不存在可执行单据！"));
}

// The kind tabs filter the list by the source's prefix and the execution filter by Executed; the
// source label names the kind.
TEST(SupplyDifferences, TabsAndTheExecutionFilterNarrowTheList)
{
    Differences s;
    kv::DataSet* list = dataSet(s.form, "CDS_main");
    // Walks the whole list and then returns to the first row, so the form's labels and buttons
    // again belong to the first bill.
    const auto numbers = [list] {
        QStringList out;
        for (list->first(); !list->eof(); list->next())
            out << list->fieldByName("DJBH").asString().trimmed();
        list->first();
        return out;
    };
    clickKindTab(s.form, u8("渠道退货差异单"));
    // The source number of this bill starts with QR, the prefix of a channel return.
    EXPECT_EQ(numbers(), QStringList{QStringLiteral("CYQRCY00001")});
    EXPECT_EQ(kv::widgetByName<QLabel>(s.form, u"RZ5")->text(), u8("渠道退货单"));
    clickKindTab(s.form, u8("全部单据"));
    EXPECT_TRUE(numbers().contains(QStringLiteral("CYQSCY00001")));
    // Changed on the server, so the form has to read again before the filter can find it.
    ASSERT_TRUE(s.update(QStringLiteral("update RoutePeihuoDiffList set Executed = '1' where DJBH = 'CYQRCY00001'")));
    s.refresh();
    kv::widgetByName<QRadioButton>(s.form, u"RadioButton10")->click();
    clickCaption(s.form, u8("过滤"));
    EXPECT_EQ(numbers(), QStringList{QStringLiteral("CYQRCY00001")});
    // The one bill listed is already executed and must not be executed a second time.
    EXPECT_FALSE(enabled(s.form, u"Execute"));
    kv::widgetByName<QRadioButton>(s.form, u"RadioButton11")->click();
    clickCaption(s.form, u8("过滤"));
    // The second button turns the filter round: the executed bill disappears and the open one is
    // listed.
    EXPECT_FALSE(numbers().contains(QStringLiteral("CYQRCY00001")));
    EXPECT_TRUE(numbers().contains(QStringLiteral("CYQSCY00001")));
}

// The new bill's header by source kind and option; the parties swap on adjustment bills.
TEST(SupplyDifferences, ExecutionFillsTheNewBillBySourceKindAndOption)
{
    Differences s;
    // The source prefix XX is neither QS nor QR. Its cases expect empty parties, although the
    // difference itself has all three filled.
    ASSERT_TRUE(s.update(QStringLiteral("insert into RoutePeihuoDiffList (DJBH, DJRQ, DJLX, SingleID, QDDM, DM1, "
                                        "DM2, DM3, SL, Executed, Acception, Stop) values ('CYXX00001', GETDATE(), "
                                        "'XX', 'XX00001', '0102', 'CK03', 'CK01', 'A01', 1, '0', '0', '0'); insert "
                                        "into RoutePeihuoDiffListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, "
                                        "SpProperty2, SL, SL1, SL2, SL3, DJ, BZJ) values ('CYXX00001', 1, 1001, "
                                        "'CY2601', '01', 'M', 1, 1, 2, 0, 100, 139)")));
    s.refresh();
    // Under option 0 DM1 becomes CK01 and under option 1 CK03, for both QS and QR. The QS
    // difference, stored as CK03 and CK01, is therefore swapped by option 0, and the QR
    // difference, stored the other way round, by option 1. Scrap bills keep the stored order.
    const struct {
        const char* bill;
        int option;
        const char* dm1;
        const char* dm2;
        const char* dm3;
        const char* spare9;
        const char* spare4;
        const char* djgl;
        const char* key; // "QC" and the difference's DM1
        const char* className;
    } cases[] = {
        {"CYQSCY00001", 0, "CK01", "CK03", "A01", "1", "1", "", "QCCK03", "TRoutepeihuoAdjustmentFrm"},
        {"CYQSCY00001", 1, "CK03", "CK01", "A01", "2", "2", "", "QCCK03", "TRoutepeihuoAdjustmentFrm"},
        {"CYQSCY00001", 2, "CK03", "CK01", "A01", "", "1", "CYQSCY00001", "QCCK03", "TRoutescrapFrm"},
        {"CYQRCY00001", 0, "CK01", "CK03", "", "1", "1", "", "QCCK01", "TRoutepeihuoAdjustmentFrm"},
        {"CYQRCY00001", 1, "CK03", "CK01", "", "2", "2", "", "QCCK01", "TRoutepeihuoAdjustmentFrm"},
        {"CYQRCY00001", 2, "CK01", "CK03", "", "", "1", "CYQRCY00001", "QCCK01", "TRoutescrapFrm"},
        {"CYXX00001", 0, "", "", "", "1", "1", "", "QCCK03", "TRoutepeihuoAdjustmentFrm"},
        {"CYXX00001", 1, "", "", "", "2", "2", "", "QCCK03", "TRoutepeihuoAdjustmentFrm"},
    };
    for (const auto& k : cases) {
        // Adds the bill and the option to any failure message, since all cases run through the
        // same checks.
        SCOPED_TRACE(std::string(k.bill) + " " + std::to_string(k.option));
        kv::Form* bill = s.make(s.execute(QString::fromLatin1(k.bill)), k.option);
        ASSERT_NE(bill, nullptr);
        EXPECT_EQ(QString::fromLatin1(bill->metaObject()->className()), QLatin1String(k.className));
        EXPECT_EQ(s.field(bill, "DM1"), QLatin1String(k.dm1));
        EXPECT_EQ(s.field(bill, "DM2"), QLatin1String(k.dm2));
        EXPECT_EQ(s.field(bill, "DM3"), QLatin1String(k.dm3));
        EXPECT_EQ(s.field(bill, "spare9"), QLatin1String(k.spare9));
        EXPECT_EQ(s.field(bill, "SPARE4"), QLatin1String(k.spare4));
        // The number of the difference is kept in spare3 for every option, while DJGL holds it on
        // channel scrap bills alone.
        EXPECT_EQ(s.field(bill, "spare3"), QLatin1String(k.bill));
        EXPECT_EQ(s.field(bill, "DJLX"), QStringLiteral("0"));
        EXPECT_EQ(s.field(bill, "DJGL"), QLatin1String(k.djgl));
        // The bill number is drawn under the difference's DM1 even where the parties were swapped:
        // CYQSCY00001 with option 0 has CK01 as its DM1 but a number starting with QCCK03.
        EXPECT_TRUE(s.field(bill, "DJBH").startsWith(QLatin1String(k.key))) << s.field(bill, "DJBH").toStdString();
        EXPECT_TRUE(enabled(bill, u"btnSave"));
        // A successful execution closes its window; a refused one leaves it open.
        EXPECT_EQ(executeWindow(), nullptr);
        // The unsaved bill must go before the next case, because an open bill in edit refuses a
        // further execution.
        s.drop(bill);
    }
}

// The shop's differences: the same swap on its delivery (PS) and return (PR), DJLX "1", a scrap
// bill's DJGL "0".
TEST(SupplyDifferences, ShopExecutionFillsTheNewBillBySourceKindAndOption)
{
    Differences s("TPeihuoDiffFrm");
    // The same swap as in the channel's table, here between the warehouses CK01 and CK02.
    const struct {
        const char* bill;
        int option;
        const char* dm1;
        const char* dm2;
        const char* spare9;
        const char* djgl;
        const char* key;
        const char* className;
    } cases[] = {
        {"CYPSCY00001", 0, "CK01", "CK02", "1", "", "QCCK02", "TPeihuoadjustmentFrm"},
        {"CYPSCY00001", 1, "CK02", "CK01", "2", "", "QCCK02", "TPeihuoadjustmentFrm"},
        {"CYPSCY00001", 2, "CK02", "CK01", "", "0", "QCCK02", "TPerhuoScrapFrm"},
        {"CYPRCY00001", 0, "CK01", "CK02", "1", "", "QCCK01", "TPeihuoadjustmentFrm"},
        {"CYPRCY00001", 1, "CK02", "CK01", "2", "", "QCCK01", "TPeihuoadjustmentFrm"},
        {"CYPRCY00001", 2, "CK01", "CK02", "", "0", "QCCK01", "TPerhuoScrapFrm"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.bill) + " " + std::to_string(k.option));
        kv::Form* bill = s.make(s.execute(QString::fromLatin1(k.bill)), k.option);
        ASSERT_NE(bill, nullptr);
        EXPECT_EQ(QString::fromLatin1(bill->metaObject()->className()), QLatin1String(k.className));
        EXPECT_EQ(s.field(bill, "DM1"), QLatin1String(k.dm1));
        EXPECT_EQ(s.field(bill, "DM2"), QLatin1String(k.dm2));
        // DM3 is the shop S01 in every case, so it is checked here and not listed in the table.
        EXPECT_EQ(s.field(bill, "DM3"), QStringLiteral("S01"));
        EXPECT_EQ(s.field(bill, "spare9"), QLatin1String(k.spare9));
        EXPECT_EQ(s.field(bill, "DJLX"), QStringLiteral("1"));
        EXPECT_EQ(s.field(bill, "DJGL"), QLatin1String(k.djgl));
        EXPECT_TRUE(s.field(bill, "DJBH").startsWith(QLatin1String(k.key))) << s.field(bill, "DJBH").toStdString();
        s.drop(bill);
    }
    // An unsaved shop scrap bill refuses a scrap execution with its own text.
    kv::Form* scrap = s.make(s.execute(QStringLiteral("CYPSCY00001")), 2);
    ASSERT_NE(scrap, nullptr);
    // The first scrap bill is still open and unsaved while the execution window is opened a second
    // time.
    kv::Form* window = s.execute(QStringLiteral("CYPSCY00001"));
    s.client.dialogs().answer(kv::mrOk, u8("商店报废单在编辑状态"));
    s.make(window, 2);
    EXPECT_EQ(s.client.dialogs().lastText(), u8("商店报废单在编辑状态，操作取消！"));
    // The lines are still chosen from the refused attempt, so just the option changes. Going
    // through make again would untick them.
    options(window)->setCurrentIndex(1);
    s.client.dialogs().answer(kv::mrOk, u8("商店报废单已打开"));
    ok(window)->click();
    // The text depends on the pair: an open bill of the wanted kind is reported as being in edit,
    // one of the other kind as open and in edit.
    EXPECT_EQ(s.client.dialogs().lastText(), u8("商店报废单已打开并且在编辑状态，请关闭或者取消编辑后在进行此操作！"));
    leave(window)->click();
    s.drop(scrap);
}

TEST(SupplyDifferences, ChoosingStagesOnceAndAllRebuildsBothSets)
{
    Differences s;
    kv::Form* window = s.execute(QStringLiteral("CYQSCY00001"));
    ASSERT_EQ(s.offered(), 2);
    // The two sets hold the chosen lines for a red-offset bill and for a scrap bill.
    kv::DataSet* adjust = dataSet(window, "TempCDS1");
    kv::DataSet* scrap = dataSet(window, "TempCDS2");
    doubleClickRow(window, u"DBGridEh1", QStringLiteral("ProductID"), QStringLiteral("CY2601"));
    EXPECT_EQ(adjust->recordCount(), 1);
    doubleClickRow(window, u"DBGridEh1", QStringLiteral("ProductID"), QStringLiteral("CY2601"));
    // A second double click on the same row takes the line back out, so a row cannot be staged
    // twice.
    EXPECT_EQ(adjust->recordCount(), 0);
    EXPECT_EQ(scrap->recordCount(), 0);
    doubleClickRow(window, u"DBGridEh1", QStringLiteral("ProductID"), QStringLiteral("CY2601"));
    EXPECT_EQ(adjust->recordCount(), 1);
    all(window)->click();
    // One line was already staged. The result is 2 and not 3, because choosing all starts from
    // empty sets.
    EXPECT_EQ(adjust->recordCount(), 2);
    EXPECT_EQ(scrap->recordCount(), 2);
    // A staged line takes the open quantity as SL and SL1.
    ASSERT_TRUE(adjust->locate(QStringLiteral("SPXH"), 1002));
    // The line's whole difference of -1 is still open, so both fields take -1 with its sign.
    EXPECT_EQ(adjust->fieldByName(u"SL").asInteger(), -1);
    EXPECT_EQ(adjust->fieldByName(u"SL1").asInteger(), -1);
    // A second 执行 closes the window and opens a new one with nothing chosen.
    s.execute(QStringLiteral("CYQSCY00001"));
    // Only the old pointer's value is compared; the window behind it may already be gone.
    EXPECT_NE(executeWindow(), window);
    EXPECT_EQ(dataSet(executeWindow(), "TempCDS1")->recordCount(), 0);
}

// An open bill form of the family with an unsaved bill refuses the execution with its text.
TEST(SupplyDifferences, AnUnsavedBillOfTheFamilyRefusesTheExecution)
{
    Differences s;
    // Leaves an unsaved scrap bill open on purpose, as the obstacle for the executions below.
    kv::Form* scrap = s.make(s.execute(QStringLiteral("CYQSCY00001")), 2);
    ASSERT_NE(scrap, nullptr);
    s.client.dialogs().answer(kv::mrOk, u8("渠道报废单已打开并且在编辑状态"));
    kv::Form* window = s.execute(QStringLiteral("CYQSCY00001"));
    // Option 0 wants a red-offset bill, yet the open scrap bill blocks it too, since both belong
    // to the same family.
    options(window)->setCurrentIndex(0);
    all(window)->click();
    ok(window)->click();
    EXPECT_EQ(s.client.dialogs().lastText(), u8("渠道报废单已打开并且在编辑状态，请关闭或者取消编辑后在进行此操作！"));
    // The same window stays open with its lines chosen, so the next attempt needs no new choice.
    EXPECT_EQ(executeWindow(), window);
    options(window)->setCurrentIndex(2);
    s.client.dialogs().answer(kv::mrOk, u8("渠道报废单在编辑状态"));
    ok(window)->click();
    // Asking for another scrap bill gives the shorter text, because the open form is of the wanted
    // kind itself.
    EXPECT_EQ(s.client.dialogs().lastText(), u8("渠道报废单在编辑状态，操作取消！"));
    leave(window)->click();
    s.drop(scrap);
}

TEST(ScrapBills, SaveRecountsTheDifferenceAndItsFormReloads)
{
    Differences s;
    kv::Form* bill = s.make(s.execute(QStringLiteral("CYQSCY00001")), 2);
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->caption(), u8("渠道报废单"));
    // No accounting side: nothing is sent.
    dataSet(bill, "CDS_main")->fieldByName("SPARE4").setString(QString());
    // Save calls made earlier are counted first, so the comparison below notices new ones alone.
    const int saves = int(s.sent("SaveADOData").size());
    s.client.dialogs().answer(kv::mrOk, u8("核算方不允许为空！"));
    clickCaption(bill, u8("保存"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("核算方不允许为空！"));
    EXPECT_EQ(int(s.sent("SaveADOData").size()), saves);
    // With the field filled again, the same bill passes the check and is saved.
    dataSet(bill, "CDS_main")->fieldByName("SPARE4").setString(QStringLiteral("1"));
    clickCaption(bill, u8("保存"));
    const QString number = s.field(bill, "DJBH");
    // Saving wrote the scrapped quantities back: 2 on the first line and -1 on the second, which
    // leaves nothing open on either.
    EXPECT_EQ(s.server(QStringLiteral("select SPXH, SL3 from RoutePeihuoDiffListMX where DJBH = 'CYQSCY00001' order by "
                                      "SPXH")),
              QStringLiteral("1001:2,1002:-1"));
    EXPECT_EQ(s.server(QStringLiteral("select Executed from RoutePeihuoDiffList where DJBH = 'CYQSCY00001'")),
              QStringLiteral("1"));
    // The header's SL is the sum of the lines, 2 + (-1) = 1; the 1 after the colon is SPARE4.
    EXPECT_EQ(s.server(QStringLiteral("select SL, SPARE4 from ScrapList where DJBH = '%1'").arg(number)),
              QStringLiteral("1:1"));
    // The difference form reloads on the notice: the bill now reads executed.
    QApplication::processEvents();
    // The form has read its list by itself; no refresh is clicked here.
    s.select(QStringLiteral("CYQSCY00001"));
    EXPECT_EQ(s.header("Executed"), QStringLiteral("1"));
    EXPECT_FALSE(enabled(s.form, u"Execute"));
    // Delete: the release, then the statement; the difference opens again.
    s.client.dialogs().answer(kv::mrYes, u8("当前单据将被删除"));
    clickCaption(bill, u8("删除"));
    // Positions in the call log, with -1 for not found. Comparing them proves the order of the two
    // calls.
    int release = -1;
    int statement = -1;
    const QList<kvtest::LoggedCall> calls = kvtest::loggedCalls(s.client.server());
    for (int i = 0; i < calls.size(); ++i) {
        QStringList args;
        for (const QString& a : calls.at(i).args)
            args << kvtest::sentText(a);
        // The eighth argument singles out the release among the calls of this method. value()
        // gives an empty string for a shorter call instead of failing.
        if (calls.at(i).method == QLatin1String("UpdateOrderNoticeAmount") && args.value(7) == QLatin1String("1030")) {
            release = i;
            // The call names the difference's line and header tables and joins the two bill
            // numbers with a slash, the difference first.
            EXPECT_EQ(args, (QStringList{QStringLiteral("routePeihuoDiffListMX"), QStringLiteral("routePeihuoDiffList"),
                                         QString(), QString(), QString(), QString(),
                                         QStringLiteral("CYQSCY00001/") + number, QStringLiteral("1030")}));
        }
        if (calls.at(i).method == QLatin1String("UpDateTableSTR")
            && args.value(0).startsWith(QLatin1String("Delete"))) {
            statement = i;
            // One text deletes the lines and then the header, so both go in a single call.
            EXPECT_EQ(
                args.value(0),
                QStringLiteral("Delete ScrapListMX Where DJBH='%1' Delete ScrapList Where DJBH='%1'").arg(number));
        }
    }
    // Both calls must exist before their order means anything: with a release at -1, the next
    // comparison alone could still pass.
    EXPECT_GE(release, 0);
    EXPECT_GT(statement, release);
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from ScrapList where DJBH = '%1'").arg(number)),
              QStringLiteral("0"));
    // Nothing is executed any more, so the flag falls back to 0.
    EXPECT_EQ(s.server(QStringLiteral("select Executed from RoutePeihuoDiffList where DJBH = 'CYQSCY00001'")),
              QStringLiteral("0"));
}

// A delete the server refuses after the release has the difference count the bill again.
TEST(ScrapBills, ARefusedDeleteCountsTheBillAgain)
{
    Differences s;
    kv::Form* bill = savedBill(s, 2);
    // The trigger makes the database itself refuse the deletion, which comes after the release. An
    // empty result means that the trigger was created.
    ASSERT_TRUE(kvtest::runOnDatabaseFile(s.client.server(),
                                          QStringLiteral("CREATE TRIGGER refuse_scrap BEFORE DELETE ON ScrapList "
                                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END"))
                    .isEmpty());
    // Two dialogs follow one click: the question whether to delete, then the message that it
    // failed.
    s.client.dialogs().answer(kv::mrYes, u8("当前单据将被删除"));
    s.client.dialogs().answer(kv::mrOk, u8("删除失败"));
    clickCaption(bill, u8("删除"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("可能由于系统繁忙，删除失败，请重新删除"));
    // The quantities are back at 2 and -1, so the release was taken back and the bill that still
    // exists counts again.
    EXPECT_EQ(
        s.server(QStringLiteral("select SL3 from RoutePeihuoDiffListMX where DJBH = 'CYQSCY00001' order by SPXH")),
        QStringLiteral("2,-1"));
    EXPECT_EQ(s.server(QStringLiteral("select Executed from RoutePeihuoDiffList where DJBH = 'CYQSCY00001'")),
              QStringLiteral("1"));
}

TEST(ScrapBills, CheckAndRecheckFollowTheServerState)
{
    Differences s;
    kv::Form* bill = savedBill(s, 2);
    const QString number = s.field(bill, "DJBH");
    // A re-check before the check asks nothing.
    s.client.dialogs().answer(kv::mrOk, u8("此单据还未进行审核"));
    // Enabled by hand, because a disabled button would swallow the click before the handler could
    // look at the bill's state.
    auto* confirm = kv::widgetByName<kv::ToolBar>(bill, u"ToolBar1")->buttonByName(QStringLiteral("confirm"));
    confirm->setEnabled(true);
    confirm->click();
    EXPECT_EQ(s.client.dialogs().lastText(), u8("此单据还未进行审核，不能复审，请先审核！！！"));
    // Checked or stopped on the server meanwhile: edit and delete are refused though the form shows it
    // unchecked.
    ASSERT_TRUE(s.update(QStringLiteral("update ScrapList set Checked = '1' where DJBH = '%1'").arg(number)));
    // The window still shows the bill as unchecked, so this message can come only from asking the
    // server.
    s.client.dialogs().answer(kv::mrOk, u8("该单据已审核"));
    clickCaption(bill, u8("修改"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("该单据已审核，操作取消！"));
    EXPECT_FALSE(dataSet(bill, "CDS_main")->isEditing());
    // Checked is cleared in the same statement, so the stopped state alone causes the next
    // refusal.
    ASSERT_TRUE(
        s.update(QStringLiteral("update ScrapList set Checked = '0', Stop = '1' where DJBH = '%1'").arg(number)));
    s.client.dialogs().answer(kv::mrOk, u8("该单据已终止"));
    clickCaption(bill, u8("删除"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("该单据已终止，操作取消！"));
    // With both marks cleared on the server, the check below is allowed to go through.
    ASSERT_TRUE(s.update(QStringLiteral("update ScrapList set Stop = '0' where DJBH = '%1'").arg(number)));
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据审核操作"));
    clickCaption(bill, u8("审核"));
    const QString today = QDate::currentDate().toString(u"yyyy-MM-dd");
    const QStringList updates = s.sent("UpDateTableSTR");
    // Guards the index size() - 2 used on the next line.
    ASSERT_GE(updates.size(), 2);
    // The checked state is written first and the procedure follows as the last call.
    EXPECT_EQ(unquoted(updates.at(updates.size() - 2)),
              QStringLiteral("Update ScrapList Set Checked='1', Checker='%1',CheckTime='%2' Where DJBH='%3'")
                  .arg(u8("系统管理员"), today, number));
    // The first number is 0 for a channel bill and 1 for a shop bill; the second is 1 for a scrap
    // bill and 0 for a red-offset bill, as the red-offset checks below show.
    EXPECT_EQ(unquoted(updates.last()), QStringLiteral("exec ST_MakeExe_For_R '%1',0,1").arg(number));
    EXPECT_EQ(s.server(QStringLiteral("select Checked, Executed from ScrapList where DJBH = '%1'").arg(number)),
              QStringLiteral("1:1"));
    // The list was read again and has to stand on the same bill.
    EXPECT_EQ(s.field(bill, "DJBH"), number);
    EXPECT_EQ(s.field(bill, "Checked"), QStringLiteral("1"));
    // The scrap changed no stock.
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from CKJXCMX where DJBH = '%1'").arg(number)),
              QStringLiteral("0"));
    // Re-check without a linked bill: only this one.
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据复审操作"));
    clickCaption(bill, u8("复审"));
    EXPECT_EQ(s.server(QStringLiteral("select Spare1 from ScrapList where DJBH = '%1'").arg(number)),
              QStringLiteral("1"));
    // A second scrap bill in the data stays at 0, which shows that the re-check did not reach
    // beyond its own number.
    EXPECT_EQ(s.server(QStringLiteral("select Spare1 from ScrapList where DJBH = 'QCCK0100002'")), QStringLiteral("0"));
}

TEST(ScrapBills, ARecheckWithALinkedShopBillRechecksBoth)
{
    Differences s("TRoutescrapFrm");
    // The shop's window is open beforehand, so the test can see whether it learns of the change to
    // its bill.
    kv::Form* shop = s.client.openForm(QStringLiteral("TPerhuoScrapFrm"));
    // Puts the re-check mark back to 0, so the bill can be re-checked once more.
    ASSERT_TRUE(s.update(QStringLiteral("update ScrapList set Spare1 = '0' where DJBH = 'QCCK0100001'")));
    s.refresh();
    s.select(QStringLiteral("QCCK0100001"));
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据复审操作"));
    clickCaption(s.form, u8("复审"));
    // One re-check on the channel's bill has marked the linked shop bill as well.
    EXPECT_EQ(s.server(QStringLiteral("select DJBH, Spare1 from ScrapList order by DJBH")),
              QStringLiteral("QCCK0100001:1,QCCK0100002:1"));
    // Lets the notice between the windows be delivered.
    QApplication::processEvents();
    EXPECT_EQ(s.header("Spare1"), QStringLiteral("1"));
    dataSet(shop, "CDS_main")->locate(QStringLiteral("DJBH"), QStringLiteral("QCCK0100002"));
    // Read from the shop window's own row without any refresh there, so the value can have come
    // only through the notice.
    EXPECT_EQ(dataSet(shop, "CDS_main")->fieldByName("Spare1").asString().trimmed(), QStringLiteral("1"));
    shop->close();
}

// The shop scrap bill: its check only sets the state (no procedure), its delete goes first and the
// recount after it.
TEST(ScrapBills, TheShopBillChecksWithoutTheProcedureAndDeletesBeforeTheRecount)
{
    Differences s("TPeihuoDiffFrm");
    kv::Form* bill = s.make(s.execute(QStringLiteral("CYPSCY00001")), 2);
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->caption(), u8("商店报废单"));
    clickCaption(bill, u8("保存"));
    const QString number = s.field(bill, "DJBH");
    // Saving the scrap bill alone marks the difference as executed, before any check.
    EXPECT_EQ(s.server(QStringLiteral("select Executed from PeihuoDiffList where DJBH = 'CYPSCY00001'")),
              QStringLiteral("1"));
    s.client.dialogs().answer(kv::mrYes, u8("当前单据将被删除"));
    clickCaption(bill, u8("删除"));
    // Both start at -1, which means not seen yet.
    int statement = -1;
    int recount = -1;
    const QList<kvtest::LoggedCall> calls = kvtest::loggedCalls(s.client.server());
    for (int i = 0; i < calls.size(); ++i) {
        const QString first = kvtest::sentText(calls.at(i).args.value(0));
        if (calls.at(i).method == QLatin1String("UpDateTableSTR") && first.startsWith(QLatin1String("Delete")))
            statement = i;
        // The save made a call of the same method earlier; asking for a statement already found
        // skips it and takes the first recount after the deletion.
        if (calls.at(i).method == QLatin1String("UpdateOrderNoticeAmount") && statement >= 0 && recount < 0)
            recount = i;
        // The release that comes before a channel bill's deletion must not appear anywhere in this
        // log.
        EXPECT_FALSE(calls.at(i).method == QLatin1String("UpdateOrderNoticeAmount")
                     && kvtest::sentText(calls.at(i).args.value(7)) == QLatin1String("1030"));
    }
    EXPECT_GE(statement, 0);
    EXPECT_GT(recount, statement);
    // The recount no longer finds the deleted bill, so the difference is open again and can be
    // executed once more below.
    EXPECT_EQ(s.server(QStringLiteral("select Executed from PeihuoDiffList where DJBH = 'CYPSCY00001'")),
              QStringLiteral("0"));
    // A new one, checked: the state alone, no procedure; the hidden buttons stay hidden.
    s.drop(bill);
    // drop has deleted the old form, so the pointer must be replaced before it is used again.
    bill = s.make(s.execute(QStringLiteral("CYPSCY00001")), 2);
    ASSERT_NE(bill, nullptr);
    clickCaption(bill, u8("保存"));
    const QString second = s.field(bill, "DJBH");
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据审核操作"));
    clickCaption(bill, u8("审核"));
    // The newest statement is the change of state itself, so no procedure was sent after it.
    EXPECT_TRUE(
        unquoted(s.sent("UpDateTableSTR").last()).startsWith(QStringLiteral("Update ScrapList Set Checked='1'")));
    // Executed stays 0, where the channel's scrap bill reaches 1 through the procedure.
    EXPECT_EQ(s.server(QStringLiteral("select Checked, Executed from ScrapList where DJBH = '%1'").arg(second)),
              QStringLiteral("1:0"));
    EXPECT_EQ(s.field(bill, "Checked"), QStringLiteral("1"));
    // Looked at after the check has updated the buttons, which must not bring these back.
    for (const char* hidden : {"btnNew", "Execute", "Stop"})
        EXPECT_FALSE(visible(bill, QString::fromLatin1(hidden))) << hidden;
}

TEST(RedOffsetBills, TheQuantityRuleAndTheLineAmounts)
{
    Differences s;
    kv::Form* bill = s.make(s.execute(QStringLiteral("CYQSCY00001")), 0);
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->caption(), u8("渠道配货红冲单"));
    kv::DataSet* lines = dataSet(bill, "CDS_delta");
    // SL 3 on SL1 5, DJ 10, BZJ 12: SL3 2, JE 30, BZJE 36.
    ASSERT_TRUE(lines->locate(QStringLiteral("SPXH"), 1001));
    // The values are set in the data set first; the quantity is then typed in the grid, since
    // typing is what triggers the calculation.
    lines->edit();
    lines->fieldByName("SL1").setInteger(5);
    lines->fieldByName("DJ").setFloat(10);
    lines->fieldByName("BZJ").setFloat(12);
    lines->post();
    kv::DataGrid* grid = kv::widgetByName<kv::DataGrid>(bill, u"cxGrid1DBTableView1");
    // The row is found by SL1 = 5, a value that just this line has.
    typeInGrid(grid, rowOf(grid, QStringLiteral("SL1"), QStringLiteral("5")), QStringLiteral("SL"),
               QStringLiteral("3"));
    // The line is located again, as typing may have moved the current row.
    ASSERT_TRUE(lines->locate(QStringLiteral("SPXH"), 1001));
    EXPECT_EQ(lines->fieldByName("SL").asInteger(), 3);
    // SL3 is what stays pending, 5 - 3 = 2. The amounts multiply the new quantity by the two
    // prices, 3 * 10 and 3 * 12.
    EXPECT_EQ(lines->fieldByName("SL3").asInteger(), 2);
    EXPECT_DOUBLE_EQ(lines->fieldByName("JE").asFloat(), 30);
    EXPECT_DOUBLE_EQ(lines->fieldByName("BZJE").asFloat(), 36);
    // Zero, the other sign or more than pending is refused before anything is sent.
    const int saves = int(s.sent("SaveADOData").size());
    // The last pair is the telling one: -2 is less than -1 as a number but more in size, so the
    // rule has to compare sizes within the same sign.
    for (const auto& [sl, sl1] : {std::pair{0, 5}, std::pair{-1, 5}, std::pair{6, 5}, std::pair{-2, -1}}) {
        ASSERT_TRUE(lines->locate(QStringLiteral("SPXH"), 1001));
        lines->edit();
        lines->fieldByName("SL1").setInteger(sl1);
        lines->fieldByName("SL").setInteger(sl);
        lines->post();
        s.client.dialogs().answer(kv::mrOk, u8("明细数量不合要求"));
        clickCaption(bill, u8("保存"));
        EXPECT_EQ(s.client.dialogs().lastText(), u8("明细数量不合要求，本单调整数量应小于等于待处理数量！"))
            << sl << "/" << sl1;
        // The count of save calls has not moved, so the refusal came before anything was sent.
        EXPECT_EQ(int(s.sent("SaveADOData").size()), saves);
        EXPECT_TRUE(enabled(bill, u"btnSave"));
    }
    // No accounting side, whatever the lines.
    ASSERT_TRUE(lines->locate(QStringLiteral("SPXH"), 1001));
    // The line is made valid again, so the empty accounting side is the one thing left to refuse.
    lines->edit();
    lines->fieldByName("SL").setInteger(5);
    lines->fieldByName("SL1").setInteger(5);
    lines->post();
    dataSet(bill, "CDS_main")->fieldByName("SPARE4").setString(QString());
    s.client.dialogs().answer(kv::mrOk, u8("核算方不允许为空！"));
    clickCaption(bill, u8("保存"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("核算方不允许为空！"));
    EXPECT_EQ(int(s.sent("SaveADOData").size()), saves);
    // SL equal to SL1 passes.
    dataSet(bill, "CDS_main")->fieldByName("SPARE4").setString(QStringLiteral("1"));
    // A successful save shows no message, so the number of messages must stay the same; the last
    // text is printed if it does not.
    const qsizetype boxes = s.client.dialogs().texts().size();
    clickCaption(bill, u8("保存"));
    EXPECT_EQ(s.client.dialogs().texts().size(), boxes) << s.client.dialogs().lastText().toStdString();
    // Both lines are stored with SL equal to SL1, the untouched negative line included.
    EXPECT_EQ(s.server(QStringLiteral("select SL, SL1 from FinAdjustmentListMX where DJBH = '%1' order by SPXH")
                           .arg(s.field(bill, "DJBH"))),
              QStringLiteral("5:5,-1:-1"));
}

// Check executes the bill on the server: the stock moves by its side, the list returns to the bill; a
// second execution is refused and books nothing.
TEST(RedOffsetBills, CheckBooksTheDifferenceBackByTheChosenSide)
{
    // Option 0 books into CK01, option 1 into CK03.
    const struct {
        int option;
        const char* warehouse;
    } cases[] = {{0, "CK01"}, {1, "CK03"}};
    for (const auto& k : cases) {
        // A new session for each option, because the first run uses up the open quantities of the
        // difference.
        Differences s;
        // ISNULL turns the sum over no rows into 0, so a warehouse without this product still
        // gives a number.
        const QString stock = QStringLiteral("select ISNULL(SUM(sl), 0) from vw_ckjxcmx where ckdm = '%1' and "
                                             "ProductID = 'CY2601' and SpProperty1 = '01' and SpProperty2 = 'M'")
                                  .arg(QLatin1String(k.warehouse));
        const int before = s.server(stock).toInt();
        kv::Form* bill = savedBill(s, k.option);
        const QString number = s.field(bill, "DJBH");
        // Saving alone moves no stock; the check does.
        EXPECT_EQ(s.server(stock).toInt(), before);
        s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据审核操作"));
        clickCaption(bill, u8("审核"));
        // The state is not sent in a statement after this one: for a red-offset bill the procedure
        // is the last call.
        EXPECT_EQ(unquoted(s.sent("UpDateTableSTR").last()),
                  QStringLiteral("exec ST_MakeExe_For_R '%1',0,0").arg(number));
        EXPECT_EQ(s.field(bill, "DJBH"), number);
        EXPECT_EQ(s.field(bill, "Checked"), QStringLiteral("1"));
        // The line of this product carries 2, so the stock of the chosen warehouse rises by 2.
        EXPECT_EQ(s.server(stock).toInt(), before + 2) << k.warehouse;
        // The negative line lowers the same warehouse.
        EXPECT_EQ(s.server(QStringLiteral("select CKDM, SL from CKJXCMX where DJBH = '%1' and SL < 0").arg(number)),
                  QStringLiteral("%1:-1").arg(QLatin1String(k.warehouse)));
        // The booking carries the current date; the first ten characters cut off any time.
        EXPECT_EQ(
            s.server(
                QStringLiteral("select substring(RQ, 1, 10) from CKJXCMX where DJBH = '%1' and SL = 2").arg(number)),
            QDate::currentDate().toString(u"yyyy-MM-dd"));
        // Run straight on the server, past the window's buttons, so the refusals here and on the
        // next line are the server's own.
        EXPECT_FALSE(s.update(QStringLiteral("exec ST_MakeExe_For_R '%1',0,0").arg(number)));
        EXPECT_FALSE(s.update(QStringLiteral("delete from FinAdjustmentListMX where DJBH = '%1'").arg(number)));
        // Neither refused statement may have moved the stock a second time.
        EXPECT_EQ(s.server(stock).toInt(), before + 2);
        // Re-check with an empty DJGL: only this bill, no notice.
        s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据复审操作"));
        clickCaption(bill, u8("复审"));
        EXPECT_EQ(s.server(QStringLiteral("select Spare1 from FinAdjustmentList where DJBH = '%1'").arg(number)),
                  QStringLiteral("1"));
    }
}

// The check reads the list again and the bill's lines once.
TEST(RedOffsetBills, ACheckReadsTheBillsLinesOnce)
{
    Differences s;
    kv::Form* bill = savedBill(s, 0);
    const QString number = s.field(bill, "DJBH");
    // Keeps the statements that read red-offset lines, in the order sent.
    const auto lineReads = [&s] {
        QStringList reads;
        for (const QString& text : s.sent("GetDataFromSrvRdt"))
            if (text.contains(QLatin1String("from FinAdjustmentListMX")))
                reads << unquoted(text);
        return reads;
    };
    // Taken after the save, so reads made while creating the bill are left out.
    const qsizetype before = lineReads().size();
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据审核操作"));
    clickCaption(bill, u8("审核"));
    const QStringList read = lineReads().mid(before);
    // On failure the statements are printed one per line, which shows which bill was read too
    // often.
    ASSERT_EQ(read.size(), 1) << read.join(u'\n').toStdString();
    EXPECT_TRUE(read.first().endsWith(QStringLiteral("where djbh='%1'").arg(number))) << read.first().toStdString();
    EXPECT_EQ(s.field(bill, "Checked"), QStringLiteral("1"));
    // The single read must have filled the lines completely, so their number is compared with the
    // server's.
    EXPECT_EQ(QString::number(dataSet(bill, "CDS_delta")->recordCount()),
              s.server(QStringLiteral("select count(*) from FinAdjustmentListMX where DJBH = '%1'").arg(number)));
}

// A procedure the server refuses leaves the bill unchecked on the server and in the row.
TEST(RedOffsetBills, ARefusedExecutionLeavesTheBillUnchecked)
{
    Differences s;
    kv::Form* bill = savedBill(s, 0);
    const QString number = s.field(bill, "DJBH");
    // The procedure refuses a bill already marked as executed, so setting the mark behind the
    // window's back makes the coming check fail.
    ASSERT_TRUE(s.update(QStringLiteral("update FinAdjustmentList set Executed = '1' where DJBH = '%1'").arg(number)));
    // The question and the failure message both belong to the one click below.
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据审核操作"));
    s.client.dialogs().answer(kv::mrOk, u8("审核失败"));
    clickCaption(bill, u8("审核"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("可能由于系统繁忙，审核失败，请重新审核"));
    EXPECT_EQ(s.server(QStringLiteral("select Checked from FinAdjustmentList where DJBH = '%1'").arg(number)),
              QStringLiteral("0"));
    // The row in the window must not keep a checked state that the server did not accept.
    EXPECT_EQ(s.field(bill, "Checked"), QStringLiteral("0"));
    // The check button is still usable, so the operator can try again as the message asks.
    EXPECT_TRUE(enabled(bill, u"ToolButton1"));
}

// A refused save says so and keeps the bill in edit; cancel gives the number back under the bill's own
// DM1, which changes no counter when it was drawn under the difference's.
TEST(RedOffsetBills, ARefusedSaveStaysInEditAndCancelGivesNothingBackUnderTheSwappedKey)
{
    Differences s;
    kv::Form* bill = s.make(s.execute(QStringLiteral("CYQSCY00001")), 0);
    ASSERT_NE(bill, nullptr);
    // The trigger refuses the new header row, so the save fails in the database and not in the
    // window's checks.
    ASSERT_TRUE(kvtest::runOnDatabaseFile(s.client.server(),
                                          QStringLiteral("CREATE TRIGGER refuse_adjustment BEFORE INSERT ON "
                                                         "FinAdjustmentList BEGIN SELECT RAISE(ABORT, 'refused'); END"))
                    .isEmpty());
    s.client.dialogs().answer(kv::mrOk, u8("远程数据连接错误！"));
    clickCaption(bill, u8("保存"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("远程数据连接错误！"));
    // The bill stays in edit with its data, and save can be pressed again.
    EXPECT_TRUE(dataSet(bill, "CDS_main")->isEditing());
    EXPECT_TRUE(enabled(bill, u"btnSave"));
    const QString counters =
        QStringLiteral("select BillID, BillCount from BillList where BillID like 'QC%' order by BillID");
    // Read after the failed save, so the comparison measures the cancel alone.
    const QString before = s.server(counters);
    s.client.dialogs().answer(kv::mrYes, u8("当前所有单据的未保存信息都将被取消"));
    clickCaption(bill, u8("取消"));
    // The number was drawn under QCCK03, but the swapped bill has CK01 as its DM1. The return goes
    // to a different key, so no counter changes.
    EXPECT_EQ(s.server(counters), before);
    EXPECT_FALSE(dataSet(bill, "CDS_main")->isEditing());
}

// The shop's red-offset bill: its own procedure arguments; with a linked channel bill (DJGL) the
// re-check takes both and tells the channel's window.
TEST(RedOffsetBills, TheShopBillChecksWithItsArgumentsAndRechecksItsLinkedBill)
{
    Differences s("TPeihuoDiffFrm");
    EXPECT_EQ(s.form->caption(), u8("商店配/退货差异单"));
    // Option 1 keeps CK02, the shop's warehouse, as the bill's DM1.
    kv::Form* bill = s.make(s.execute(QStringLiteral("CYPSCY00001")), 1);
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->caption(), u8("商店配货红冲单"));
    EXPECT_EQ(s.field(bill, "DJLX"), QStringLiteral("1"));
    EXPECT_EQ(s.field(bill, "DM1"), QStringLiteral("CK02"));
    clickCaption(bill, u8("保存"));
    const QString number = s.field(bill, "DJBH");
    EXPECT_EQ(s.server(QStringLiteral("select SL3 from PeihuoDiffListMX where DJBH = 'CYPSCY00001'")),
              QStringLiteral("2"));
    // A channel bill that is checked but not yet re-checked serves as the partner of the shop's
    // bill.
    ASSERT_TRUE(
        s.update(QStringLiteral("insert into FinAdjustmentList (DJBH, DJRQ, DJLX, Checked, Spare1, Stop) values "
                                "('QCL0001', GETDATE(), '0', '1', '0', '0')")));
    // The link is written on the server alone; the window learns of it when the check reads the
    // bill again.
    ASSERT_TRUE(
        s.update(QStringLiteral("update FinAdjustmentList set DJGL = 'QCL0001' where DJBH = '%1'").arg(number)));
    // Opened after the insert, so its list already contains QCL0001.
    kv::Form* channel = s.client.openForm(QStringLiteral("TRoutepeihuoAdjustmentFrm"));
    // Opening the channel's form has put it in front, so the shop's bill is made active again
    // before its buttons are used.
    bill->activateWindow();
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据审核操作"));
    clickCaption(bill, u8("审核"));
    // The same procedure as for a channel bill, with 1 in place of 0 for the shop.
    EXPECT_EQ(unquoted(s.sent("UpDateTableSTR").last()), QStringLiteral("exec ST_MakeExe_For_R '%1',1,0").arg(number));
    EXPECT_EQ(s.field(bill, "DJBH"), number);
    // The window now knows the link, which the re-check below needs to find the second bill.
    EXPECT_EQ(s.field(bill, "DJGL"), QStringLiteral("QCL0001"));
    // Booked into the shop's warehouse by "调整验收方".
    EXPECT_EQ(s.server(QStringLiteral("select CKDM, SL from CKJXCMX where DJBH = '%1'").arg(number)),
              QStringLiteral("CK02:2"));
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据复审操作"));
    clickCaption(bill, u8("复审"));
    // The query returns every red-offset bill with its mark, so both the shop's and the channel's
    // are seen as re-checked.
    EXPECT_EQ(s.server(QStringLiteral("select DJBH, Spare1 from FinAdjustmentList order by DJBH")),
              QStringLiteral("%1:1,QCL0001:1").arg(number));
    QApplication::processEvents();
    kv::DataSet* channelList = dataSet(channel, "CDS_main");
    // The row is looked up without a refresh, so its new mark must have come through the notice.
    ASSERT_TRUE(channelList->locate(QStringLiteral("DJBH"), QStringLiteral("QCL0001")));
    EXPECT_EQ(channelList->fieldByName("Spare1").asString().trimmed(), QStringLiteral("1"));
    channel->close();
}

TEST(RedOffsetBills, ASecondPressWhileTheCheckRunsDoesNothing)
{
    Differences s;
    kv::Form* bill = savedBill(s, 0);
    const QString number = s.field(bill, "DJBH");
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行单据审核操作"));
    // The first action starts the check; the second presses the button again while the first is
    // waiting for the server.
    const bool pressed = kvtest::moveWhileWaiting(
        2, [bill] { kv::clickButton(bill, u"ToolButton1"); },
        [bill] {
            auto* check = kv::widgetByName<kv::ToolBar>(bill, u"ToolBar1")->buttonByName(QStringLiteral("ToolButton1"));
            // Enabled by hand, so a greyed button is not what stops the second press; the handler
            // itself has to ignore it.
            check->setEnabled(true);
            check->click();
        });
    // Without this, a second press that did not take place would look like a success.
    EXPECT_TRUE(pressed);
    // Counts the procedure calls over the whole log; two would have executed the bill twice.
    int executions = 0;
    for (const QString& text : s.sent("UpDateTableSTR"))
        executions += text.contains(QLatin1String("ST_MakeExe_For_R")) ? 1 : 0;
    EXPECT_EQ(executions, 1);
    EXPECT_EQ(s.server(QStringLiteral("select Checked from FinAdjustmentList where DJBH = '%1'").arg(number)),
              QStringLiteral("1"));
}

// The print reads the lines saved beside the program with the header's fields.
TEST(SupplyDifferences, APrintShowsTheLinesWithTheHeader)
{
    Differences s;
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("printed.pdf"));
    kv::report::setPrintRedirection(pdf);
    // Resets the redirection however the test ends, so a later print does not go to a removed
    // folder.
    const auto restore = qScopeGuard([] { kv::report::setPrintRedirection(QString()); });
    ASSERT_TRUE(QDir().mkpath(kv::programFile(u"report")));
    // The copy fails if the template is already there, as QFile::copy does not overwrite.
    ASSERT_TRUE(
        QFile::copy(QDir(kvtest::TestServer::binFolder()).filePath(QStringLiteral("report/渠道配退货差异单.rtm")),
                    kv::programFile(u"report/渠道配退货差异单.rtm")));
    s.select(QStringLiteral("CYQSCY00001"));
    clickCaption(s.form, u8("打印"));
    const QString text = kvtest::pdfText(pdf);
    // The words come from different places: the title and a column caption, the difference's
    // number, its source number and a product line.
    for (const char* shown : {"渠道配退货差异单", "CYQSCY00001", "QSCY00001", "CY2601", "差异执行数"})
        EXPECT_TRUE(text.contains(u8(shown))) << shown << " missing in " << text.toStdString();
    EXPECT_TRUE(QFile::exists(kv::programFile(u"RoutePeihuoDiffList_print")));
}

// Each toolbar button shows only with its rights item.
TEST(SupplyDifferences, RightsHideTheButtonsTheOperatorDoesNotHold)
{
    // The operator holds two rights items of this form; executing, printing, saving and deleting
    // are not among them and must be hidden.
    Differences s("TRoutePeihuoDiffFrm", shopOperator({QStringLiteral("012-003-002"), QStringLiteral("012-003-004")}));
    for (const char* shown : {"btnLocate", "btnrefresh", "btnClose"})
        EXPECT_TRUE(visible(s.form, QString::fromLatin1(shown))) << shown;
    for (const char* hidden : {"Execute", "BtnPrint", "btnSave", "btnDelete"})
        EXPECT_FALSE(visible(s.form, QString::fromLatin1(hidden))) << hidden;
}

TEST(DifferenceSearch, TheStatementAndTheExit)
{
    Differences s("TRoutepeihuoAdjustmentFrm");
    // An end date alone: the head, " where 1=1 and ", the piece without its " and", the order.
    s.client.dialogs().onModal(QStringLiteral("BDSearches2"), [](QWidget* dialog) {
        kv::widgetByName<kv::ButtonEdit>(dialog, u"RzDateTimeEdit2")->setText(QStringLiteral("2026-12-31"));
        clickCaption(dialog, u8("检索"));
        clickCaption(dialog, u8("退出"));
    });
    // Counted before the search opens, to compare with the list after the exit.
    const int listed = dataSet(s.form, "CDS_main")->recordCount();
    clickCaption(s.form, u8("查找"));
    // The condition on djlx is added by the search itself, since the test entered just an end
    // date. It keeps the shop's bills out of the channel's search.
    EXPECT_EQ(unquoted(s.sent("GetDataFromSrvRdt").last()),
              QStringLiteral("select *  from FinAdjustmentList where 1=1 and  djrq<='2026-12-31'  and djlx='0'  ORDER "
                             "BY djrq DESC"));
    // 退出 returns no number: the list stays as it was.
    EXPECT_EQ(dataSet(s.form, "CDS_main")->recordCount(), listed);
    // A number with a quote is sent quoted.
    s.client.dialogs().onModal(QStringLiteral("BDSearches2"), [](QWidget* dialog) {
        kv::widgetByName<QLineEdit>(dialog, u"RzEdit1")->setText(QStringLiteral("QC'1"));
        clickCaption(dialog, u8("检索"));
        clickCaption(dialog, u8("退出"));
    });
    clickCaption(s.form, u8("查找"));
    // The quote inside the number is doubled, so the server reads it as part of the value and not
    // as its end.
    EXPECT_EQ(unquoted(s.sent("GetDataFromSrvRdt").last()),
              QStringLiteral("select *  from FinAdjustmentList where 1=1 and  djbh='QC''1'  and djlx='0'  ORDER BY "
                             "djrq DESC"));
}

// The difference search without kind: no condition at all lists every bill, newest first; a double
// click loads the chosen bill alone.
TEST(DifferenceSearch, ADoubleClickLoadsTheChosenBill)
{
    Differences s;
    s.client.dialogs().onModal(QStringLiteral("BDSearches2"), [](QWidget* dialog) {
        clickCaption(dialog, u8("检索"));
        // The double click ends the search, so the handler needs no exit click.
        doubleClickRow(dialog, u"DBGridEh1", QStringLiteral("DJBH"), QStringLiteral("CYQRCY00001"));
    });
    clickCaption(s.form, u8("查找"));
    const QStringList texts = s.sent("GetDataFromSrvRdt");
    // The log is searched as a whole, because loading the chosen bill may have sent a later read.
    // The compared text includes the quotes that the log keeps around it.
    EXPECT_TRUE(texts.contains(QStringLiteral("\"select *  from RoutePeihuoDiffList ORDER BY djrq DESC\"")));
    // One row shows that the list was replaced by the chosen bill and not merely moved to it.
    EXPECT_EQ(dataSet(s.form, "CDS_main")->recordCount(), 1);
    EXPECT_EQ(s.header("DJBH"), QStringLiteral("CYQRCY00001"));
}

TEST(DifferenceBase, CommonButtonsNeedAnOpenSetAndTheDateButtonAnEdit)
{
    Differences s("TRoutescrapFrm");
    auto* toolBar = kv::widgetByName<kv::ToolBar>(s.form, u"ToolBar1");
    QToolButton* printButton = toolBar->buttonByName(QStringLiteral("BtnPrint"));
    // The date button while browsing opens nothing, even when pressed.
    auto* date = kv::widgetByName<kv::ButtonEdit>(s.form, u"Rz2");
    // The edit and its button are both enabled by hand, so the press reaches the handler, which
    // has to notice by itself that nothing is being edited.
    date->setEnabled(true);
    date->button()->setEnabled(true);
    clickEditButton(s.form, u"Rz2");
    EXPECT_TRUE(s.client.dialogs().shown().isEmpty());
    // Disabled beforehand, so the last check can tell whether the call below enabled it.
    printButton->setEnabled(false);
    dataSet(s.form, "CDS_main")->close();
    s.client.dialogs().answer(kv::mrOk, u8("数据读取失败，数据集未打开！"));
    // Called by name through the meta-object system; the ASSERT fails if the form has no such
    // invokable method.
    ASSERT_TRUE(QMetaObject::invokeMethod(s.form, "EnableCommonButtons"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("数据读取失败，数据集未打开！"));
    // With the data set closed, the call stops at its message and leaves the button as it was.
    EXPECT_FALSE(printButton->isEnabled());
}

} // namespace
