/*
 * Drives the price document form and the cost document form as a user would, then compares what
 * the form shows, which calls reached the server and what the database holds. A test opens its own
 * session, works buttons and edits by component name, and queues dialog answers before the click
 * that raises the dialog. Numbers such as JG00001 and CB00001 are asserted literally, so the tests
 * rely on starting without documents. Failure cases put a refusing trigger on one table before the
 * step that writes to it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/widgets/DataGrid.h"

#include "PriceFixture.h"

namespace {

using pricetest::callMark;
using pricetest::callsSince;
using pricetest::dbValue;
using pricetest::enabled;
using pricetest::fieldText;
using pricetest::typeEnter;

// These texts name the message a queued answer is meant for: Check asks before a document is
// checked, Checked turns down work on a checked one, Unknown rejects a product code, and Retry
// reports a check that was not carried through.
const QString Check = QStringLiteral("当前正在进行单据审核操作，请确认是否继续！");
const QString Checked = QStringLiteral("该单据已审核，操作取消！");
const QString Unknown = QStringLiteral("您输入的商品代码不存在，请核对！");
const QString Retry = QStringLiteral("可能由于系统繁忙，审核失败，请重新审核");

// A new JG document with one line of A26001 (售价1 150, 进价2 typed as letters), saved.
void saveOneLine(kvtest::ClientSession& s, kv::Form* form)
{
    // In a session without documents the new one gets JG00001, the number the callers query
    // afterwards. The EXPECT checks in this helper do not stop it, so a caller still reaches its
    // own checks after a mismatch.
    kv::clickButton(form, u"btnNew");
    // Typed in lower case but stored as A26001. After Enter the name and the current price 139 are
    // filled in.
    typeEnter(form, QStringLiteral("cxButtonEdit1"), QStringLiteral("a26001"));
    EXPECT_EQ(kv::editText(form, u"cxTextEdit1"), QStringLiteral("男式圆领T恤"));
    EXPECT_EQ(kv::editText(form, u"cxTextEdit5"), QStringLiteral("139"));
    kv::setEditText(form, u"cxTextEdit5", QStringLiteral("150"));
    kv::setEditText(form, u"cxTextEdit2", QStringLiteral("abc"));
    kv::clickButton(form, u"RzBitBtn4");
    // An emptied code field confirms that the line was taken over before the document is saved.
    EXPECT_TRUE(kv::editText(form, u"cxButtonEdit1").isEmpty());
    kv::clickButton(form, u"btnSave");
    (void)s;
}

// Follows one document through new, cancel, a refused line, save, check and the attempts to change
// it afterwards. The steps build on each other: both early documents must be cancelled so that the
// saved one gets JG00001, as the queries expect.
TEST(PriceDocument, TheRoadOfAPriceDocumentFromNumberToAppliedPrices)
{
    auto s = pricetest::session();
    kv::Form* form = s->openForm(QStringLiteral("TSetProductPrice"));
    // Taken after the form is open, so calls made while opening it do not count.
    const qsizetype start = callMark(*s);

    // New draws the number at once, dated by the workstation; cancel gives it back.
    kv::clickButton(form, u"btnNew");
    EXPECT_EQ(fieldText(form, QStringLiteral("CDS_Main"), QStringLiteral("DJBH")), QStringLiteral("JG00001"));
    EXPECT_EQ(fieldText(form, QStringLiteral("CDS_Main"), QStringLiteral("DJRQ")).left(10),
              QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(fieldText(form, QStringLiteral("CDS_Main"), QStringLiteral("ZDR")), QStringLiteral("系统管理员"));
    EXPECT_TRUE(enabled(form, QStringLiteral("btnSave")));
    EXPECT_FALSE(enabled(form, QStringLiteral("btnNew")));
    s->dialogs().answer(kv::mrYes, QStringLiteral("当前所有单据的未保存信息都将被取消"));
    kv::clickButton(form, u"BtnCancel");
    // Comparing whole lists checks order and number as well: one number taken, then the same one
    // returned.
    EXPECT_EQ(callsSince(*s, start, {"GetOutNumber", "GetInNumber"}),
              (QStringList{R"(GetOutNumber("JG"))", R"(GetInNumber("JG", "JG00001"))"}));

    // A code no product has is refused at the line's save even while the name shows an earlier one.
    kv::clickButton(form, u"btnNew");
    // Getting JG00001 a second time shows that a returned number is handed out again.
    EXPECT_EQ(fieldText(form, QStringLiteral("CDS_Main"), QStringLiteral("DJBH")), QStringLiteral("JG00001"));
    typeEnter(form, QStringLiteral("cxButtonEdit1"), QStringLiteral("B26001"));
    // Replaces the code without an Enter, so the name of B26001 still stands beside NOPE01. The
    // refusal has to come from the code itself at the moment RzBitBtn4 is clicked.
    kv::setEditText(form, u"cxButtonEdit1", QStringLiteral("NOPE01"));
    s->dialogs().answer(kv::mrOk, Unknown);
    kv::clickButton(form, u"RzBitBtn4");
    s->dialogs().answer(kv::mrYes);
    kv::clickButton(form, u"BtnCancel");

    const qsizetype saving = callMark(*s);
    saveOneLine(*s, form);
    EXPECT_EQ(callsSince(*s, saving, {"SaveADOData"}).size(), 2); // the header, then the lines
    EXPECT_EQ(dbValue(*s, "select ZDR from PriceAdjustList where DJBH='JG00001'"), QStringLiteral("系统管理员"));
    EXPECT_EQ(dbValue(*s, "select OutPrice1 from PriceAdjustListMX where DJBH='JG00001' and ProductID='A26001'"),
              QStringLiteral("150"));
    // Letters leave the price as it was: empty on a new line.
    EXPECT_EQ(dbValue(*s, "select InPrice2 from PriceAdjustListMX where DJBH='JG00001'"), QStringLiteral("NULL"));
    EXPECT_TRUE(enabled(form, QStringLiteral("confirm")));

    const qsizetype checking = callMark(*s);
    s->dialogs().answer(kv::mrYes, Check);
    kv::clickButton(form, u"confirm");
    // The check date is compared with the date the server reports, while DJRQ above is compared
    // with the workstation's. Style 120 cut to 10 characters gives yyyy-MM-dd.
    const QString today = dbValue(*s, "select convert(varchar(10), getdate(), 120)");
    // The order matters: the state is asked for first, the header is marked as checked next, and
    // the prices are applied last. A failure in the last step therefore leaves a mark that has to
    // be undone, which is the subject of the next test.
    EXPECT_EQ(callsSince(*s, checking, {"CheckOperationState", "UpDateTableSTR", "UpdatetProductPrice"}),
              (QStringList{R"(CheckOperationState("JG00001", "Checked", "PriceAdjustList"))",
                           QStringLiteral(R"(UpDateTableSTR("update PriceAdjustList set Checked='1',)"
                                          R"(Checker='系统管理员',CheckRQ='%1' where DJBH='JG00001'", "0"))")
                               .arg(today),
                           R"(UpdatetProductPrice("JG00001"))"}));
    EXPECT_EQ(dbValue(*s, "select OutPrice1 from SpList where ProductID='A26001'"), QStringLiteral("150"));
    // The line holds NULL for InPrice2, yet the product has 42: an empty price in a line must not
    // overwrite the product's price.
    EXPECT_EQ(dbValue(*s, "select InPrice2 from SpList where ProductID='A26001'"), QStringLiteral("42"));
    // The open form has to take over the result without being reopened: it shows the checker, and
    // confirm is disabled because the document is already checked.
    EXPECT_EQ(fieldText(form, QStringLiteral("CDS_Main"), QStringLiteral("Checker")), QStringLiteral("系统管理员"));
    EXPECT_FALSE(enabled(form, QStringLiteral("confirm")));

    // A checked document can be neither modified nor deleted.
    s->dialogs().answer(kv::mrOk, Checked).answer(kv::mrOk, Checked);
    // The queued answers are used in turn, the first by btnEdit and the second by btnDelete.
    kv::clickButton(form, u"btnEdit");
    kv::clickButton(form, u"btnDelete");
    // The cancelled documents left no header behind, so a count of 1 means the checked one
    // survived the delete.
    EXPECT_EQ(dbValue(*s, "select count(*) from PriceAdjustList"), QStringLiteral("1"));
}

// The trigger hits SpList and leaves PriceAdjustList writable, so the check mark can be stored
// before the price update fails. The mark then has to be taken back both in the database and in
// the form's data set.
TEST(PriceDocument, ACheckWhosePricesAreNotAppliedIsSetBack)
{
    auto s = pricetest::session();
    kv::Form* form = s->openForm(QStringLiteral("TSetProductPrice"));
    saveOneLine(*s, form);
    pricetest::refuseWrites(*s, QStringLiteral("SpList"));
    // Two answers are needed: Yes starts the check, OK closes the message that it failed.
    s->dialogs().answer(kv::mrYes, Check).answer(kv::mrOk, Retry);
    kv::clickButton(form, u"confirm");
    EXPECT_EQ(dbValue(*s, "select Checked from PriceAdjustList where DJBH='JG00001'"), QStringLiteral("0"));
    // A null field reads as the text NULL through dbValue, whereas fieldText is expected to give
    // an empty string for the same state further down.
    EXPECT_EQ(dbValue(*s, "select Checker from PriceAdjustList where DJBH='JG00001'"), QStringLiteral("NULL"));
    // Still the old price, although the line asks for 150.
    EXPECT_EQ(dbValue(*s, "select OutPrice1 from SpList where ProductID='A26001'"), QStringLiteral("139"));
    EXPECT_EQ(fieldText(form, QStringLiteral("CDS_Main"), QStringLiteral("Checked")), QStringLiteral("0"));
    EXPECT_TRUE(fieldText(form, QStringLiteral("CDS_Main"), QStringLiteral("Checker")).isEmpty());
    // With confirm enabled the user can try again, as the Retry message tells him.
    EXPECT_TRUE(enabled(form, QStringLiteral("confirm")));
}

// Saves two documents and searches them with changing criteria on one open form. JG00002 has no
// lines and must stay out of the result even when its own number is searched for.
TEST(PriceDocument, TheSearchFindsDocumentsWithLinesByTheTickedCriteria)
{
    auto s = pricetest::session();
    kv::Form* form = s->openForm(QStringLiteral("TSetProductPrice"));
    saveOneLine(*s, form);            // JG00001 with a line of A26001
    kv::clickButton(form, u"btnNew"); // JG00002 without lines
    kv::clickButton(form, u"btnSave");
    kv::clickButton(form, u"btnLocate");
    EXPECT_TRUE(kv::widgetByName(form, u"dxDockPanel2")->isVisible());
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // An empty number, date or product belongs to a criterion the case does not tick. The index in
    // checked goes to coFlag1: 1 is used to find unchecked documents, 2 to find checked ones, and
    // 0 where the state should not narrow the result. For example, cbProductID with 2600 finds
    // JG00001 because its line's code A26001 contains those digits.
    const struct Case {
        const char* name;
        QStringList ticks; // criterion check boxes
        QString number, date, product;
        int checked; // choice of 是否审核
        QStringList found;
    } cases[] = {
        {"every document with lines", {"cbFlag1"}, {}, {}, {}, 0, {"JG00001"}},
        {"a line's code contains", {"cbProductID"}, {}, {}, QStringLiteral("2600"), 0, {"JG00001"}},
        {"no line has it", {"cbProductID"}, {}, {}, QStringLiteral("B2"), 0, {}},
        {"the number of one without lines", {"cbDJBH"}, QStringLiteral("JG00002"), {}, {}, 0, {}},
        {"a quote in the number", {"cbDJBH"}, QStringLiteral("JG'1"), {}, {}, 0, {}},
        {"today and unchecked", {"cbDJRQ", "cbFlag1"}, {}, today, {}, 1, {"JG00001"}},
        {"checked", {"cbFlag1"}, {}, {}, {}, 2, {}},
    };
    // Each round sets all four boxes, the three edits and the combo box, so nothing entered for
    // one case leaks into the next search.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* box : {"cbDJBH", "cbDJRQ", "cbFlag1", "cbProductID"})
            kv::widgetByName<QCheckBox>(form, QString::fromLatin1(box))->setChecked(c.ticks.contains(box));
        kv::setEditText(form, u"edDJBH", c.number);
        kv::setEditText(form, u"edDJRQ", c.date);
        kv::setEditText(form, u"edProductID", c.product);
        kv::widgetByName<QComboBox>(form, u"coFlag1")->setCurrentIndex(c.checked);
        kv::clickButton(form, u"RzBitBtn1");
        // The whole column is compared, so an extra or repeated document fails the case just as a
        // missing one does. For JG'1 the grid must be empty: the quote counts as an ordinary
        // character that neither number contains.
        EXPECT_EQ(pricetest::columnTexts(kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1"), QStringLiteral("DJBH")),
                  c.found);
    }
}

// Products made today: A26001 by the administrator, B26001 by someone else.
TEST(PriceDocument, BulkImportsAddTheProductsMadeOnTheMakeDate)
{
    // N1 brings in the products the user made himself that day, N2 those made by anyone, and N3
    // takes a line away again. Both imports append to the lines already there.
    auto s = pricetest::session();
    // This goes through dbExec and so uses SQLite's own date function, not the getdate of the
    // dbValue queries. It runs before the form opens, and only B26001 gets another creator, which
    // is what separates N1 from N2.
    pricetest::dbExec(*s, "UPDATE SpList SET CreateDate = date('now', 'localtime') || ' 00:00:00' WHERE ProductID IN "
                          "('A26001', 'B26001'); UPDATE SpList SET CreateUser = '其他人' WHERE ProductID = 'B26001'");
    kv::Form* form = s->openForm(QStringLiteral("TSetProductPrice"));
    // Reads the grid afresh on every call, so one lambda serves before and after an import.
    const auto lines = [form] {
        return pricetest::columnTexts(kv::widgetByName<kv::DataGrid>(form, u"DBGridEh2"), QStringLiteral("ProductID"));
    };
    const auto trigger = [form](const char* name) { form->findChild<QAction*>(QString::fromLatin1(name))->trigger(); };
    trigger("N1"); // only while editing
    EXPECT_TRUE(lines().isEmpty());
    kv::clickButton(form, u"btnNew");
    trigger("N1");
    EXPECT_EQ(lines(), QStringList{"A26001"});
    EXPECT_EQ(fieldText(form, QStringLiteral("cds_delta"), QStringLiteral("OutPrice1")), QStringLiteral("139"));
    trigger("N2");
    // N2 does not skip products that already have a line: the A26001 from N1 stays, and a second
    // one follows together with B26001.
    EXPECT_EQ(lines(), (QStringList{"A26001", "A26001", "B26001"}));
    s->dialogs().answer(kv::mrYes, QStringLiteral("当前商品信息将被删除"));
    trigger("N3");
    // N3 removed a single line, here the last one imported, and left both lines of A26001.
    EXPECT_EQ(lines(), (QStringList{"A26001", "A26001"}));
}

// The header is stored, the refused lines stay in the form for the next save.
TEST(PriceDocument, ASaveWhoseLinesAreRefusedSaysSoAndKeepsThem)
{
    // The refusal sits on the line table alone. A save sends the header first and the lines
    // second, so the first part goes through and the second fails.
    auto s = pricetest::session();
    kv::Form* form = s->openForm(QStringLiteral("TSetProductPrice"));
    pricetest::refuseWrites(*s, QStringLiteral("PriceAdjustListMX"));
    // Queued before saveOneLine because the message appears during the btnSave click inside that
    // helper.
    s->dialogs().answer(kv::mrOk, QStringLiteral("远程数据连接错误！"));
    saveOneLine(*s, form);
    EXPECT_EQ(dbValue(*s, "select count(*) from PriceAdjustList"), QStringLiteral("1"));
    EXPECT_EQ(dbValue(*s, "select count(*) from PriceAdjustListMX"), QStringLiteral("0"));
    // The line has to remain in the grid and in cds_delta, otherwise a later save would have
    // nothing left to send.
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(form, u"DBGridEh2")->rowCount(), 1);
    EXPECT_EQ(fieldText(form, QStringLiteral("cds_delta"), QStringLiteral("ProductID")), QStringLiteral("A26001"));
}

// Takes the same road as the price document, but with the number prefix CB, the table
// CostAdjustList and UpdatetProductCostPrice as the call that applies the values.
TEST(CostDocument, ACheckedCostDocumentSetsTheCostsItsLinesName)
{
    auto s = pricetest::session();
    kv::Form* form = s->openForm(QStringLiteral("TUpdateProductCost"));
    // Set before btnNew so that the list compared at the end begins with GetOutNumber.
    const qsizetype start = callMark(*s);
    kv::clickButton(form, u"btnNew");
    EXPECT_EQ(fieldText(form, QStringLiteral("CDS_Main"), QStringLiteral("DJBH")), QStringLiteral("CB00001"));
    typeEnter(form, QStringLiteral("cxButtonEdit1"), QStringLiteral("b26001"));
    EXPECT_EQ(kv::editText(form, u"cxTextEdit7"), QStringLiteral("85"));
    kv::setEditText(form, u"cxTextEdit7", QStringLiteral("88.456"));
    kv::clickButton(form, u"RzBitBtn4");
    // The cost document takes a typed code as it is, once the name field shows a product.
    typeEnter(form, QStringLiteral("cxButtonEdit1"), QStringLiteral("B26001"));
    // Overwritten without Enter, as NOPE01 was in the price document, but accepted here. The code
    // is still put into upper case, so zz001 becomes the line ZZ001.
    kv::setEditText(form, u"cxButtonEdit1", QStringLiteral("zz001"));
    kv::clickButton(form, u"RzBitBtn4");
    EXPECT_EQ(pricetest::columnTexts(kv::widgetByName<kv::DataGrid>(form, u"DBGridEh2"), QStringLiteral("ProductID")),
              (QStringList{"B26001", "ZZ001"}));
    kv::clickButton(form, u"btnSave");
    // The cost is rounded to two decimals: 88.456 is stored as 88.46. The value read is that of
    // the first line, B26001.
    EXPECT_EQ(dbValue(*s, "select CostPrice from CostAdjustListMX where DJBH='CB00001'"), QStringLiteral("88.46"));
    s->dialogs().answer(kv::mrYes, Check);
    kv::clickButton(form, u"confirm");
    EXPECT_EQ(callsSince(*s, start, {"GetOutNumber", "CheckOperationState", "UpdatetProductCostPrice"}),
              (QStringList{R"(GetOutNumber("CB"))", R"(CheckOperationState("CB00001", "Checked", "CostAdjustList"))",
                           R"(UpdatetProductCostPrice("CB00001"))"}));
    EXPECT_EQ(dbValue(*s, "select CostPrice from SpList where ProductID='B26001'"), QStringLiteral("88.46"));
    EXPECT_EQ(dbValue(*s, "select Checker from CostAdjustList where DJBH='CB00001'"), QStringLiteral("系统管理员"));
    s->dialogs().answer(kv::mrOk, Checked);
    kv::clickButton(form, u"btnEdit");
}

// Counterpart of the price test: the line is saved with the cost the form proposed, the update of
// SpList is refused, and the mark in CostAdjustList has to return to 0 so that confirm can be used
// again.
TEST(CostDocument, ACheckWhoseCostsAreNotAppliedIsSetBack)
{
    auto s = pricetest::session();
    kv::Form* form = s->openForm(QStringLiteral("TUpdateProductCost"));
    kv::clickButton(form, u"btnNew");
    typeEnter(form, QStringLiteral("cxButtonEdit1"), QStringLiteral("B26001"));
    kv::clickButton(form, u"RzBitBtn4");
    kv::clickButton(form, u"btnSave");
    pricetest::refuseWrites(*s, QStringLiteral("SpList"));
    s->dialogs().answer(kv::mrYes, Check).answer(kv::mrOk, Retry);
    kv::clickButton(form, u"confirm");
    EXPECT_EQ(dbValue(*s, "select Checked from CostAdjustList where DJBH='CB00001'"), QStringLiteral("0"));
    EXPECT_TRUE(enabled(form, QStringLiteral("confirm")));
}

} // namespace
