/*
 * Takes customer price documents through numbering, saving, stopping and execution, and checks the
 * form, the tables and the calls sent to the server. recheckedDocument() brings a document to the
 * stage where it can be executed, and executeFirstLineOnly() then executes one of its two lines.
 * callMark() is taken before the steps under test and callsSince() looks only at what was sent
 * after it. Each test opens its own session, so the first number issued for customer A01 is
 * CUAA0100001 in each of them.
 */
#include <gtest/gtest.h>

#include <QToolButton>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "PriceFixture.h"

namespace {

using pricetest::callMark;
using pricetest::callsSince;
using pricetest::dbValue;
using pricetest::enabled;
using pricetest::fieldText;
using pricetest::typeEnter;

const QString Execute = QStringLiteral("确认执行么？");
const QString NoneChosen = QStringLiteral("没有任何记录被选中，要选择记录请双击！");

// A saved, checked and re-checked document of customer A01: A26001 at 149, B26001 at 269.
kv::Form* recheckedDocument(kvtest::ClientSession& s)
{
    kv::Form* form = s.openForm(QStringLiteral("TspChangePriceFrm"));
    kv::clickButton(form, u"btnNew");
    // Prepares the choice before RZB2 is clicked, as the customer dialog runs inside that click.
    pricetest::pickCustomer(s, QStringLiteral("A01"));
    kv::widgetByName<kv::ButtonEdit>(form, u"RZB2")->button()->click();
    // Both prices differ from the stored ones, 139 for A26001 and 259 for B26001, so it can be
    // told afterwards whether a line was carried out.
    for (const auto& [code, price] : {std::pair{"A26001", "149"}, std::pair{"B26001", "269"}}) {
        typeEnter(form, QStringLiteral("bePID"), QString::fromLatin1(code));
        kv::setEditText(form, u"ceOutPrice1", QString::fromLatin1(price));
        kv::clickButton(form, u"btnAdd");
    }
    // Saving, checking and re-checking have to follow in this order, and the last two each ask for
    // confirmation. The document returned is ready for btnExecute.
    kv::clickButton(form, u"btnSave");
    s.dialogs().answer(kv::mrYes, QStringLiteral("当前正在进行单据审核操作"));
    kv::clickButton(form, u"btnCheck");
    s.dialogs().answer(kv::mrYes, QStringLiteral("当前正在进行单据复审操作"));
    kv::clickButton(form, u"btnReCheck");
    return form;
}

// Executes with only A26001 chosen, after a first 确定 with nothing chosen.
void executeFirstLineOnly(kvtest::ClientSession& s, kv::Form* form)
{
    // Each click on 确定 asks for confirmation. The first one then reports that nothing is chosen
    // and leaves the dialog open, the second goes through, so the three answers are used in this
    // order.
    s.dialogs().answer(kv::mrYes, Execute).answer(kv::mrOk, NoneChosen).answer(kv::mrYes, Execute);
    s.dialogs().onModal(QStringLiteral("TCustomerSPAdjExecute"), [](QWidget* dlg) {
        kv::clickButton(dlg, u"RzBitBtn1");
        EXPECT_TRUE(dlg->isVisible());
        auto* grid = kv::widgetByName<kv::DataGrid>(dlg, u"cxGrid1");
        // The double click chooses this line only, and B26001 stays unchosen.
        pricetest::doubleClickRow(grid, pricetest::rowOf(grid, QStringLiteral("ProductID"), QStringLiteral("A26001")));
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    kv::clickButton(form, u"btnExecute");
}

TEST(CustomerPriceDocument, TheNumberFollowsTheCustomerAndLinesNeedOne)
{
    auto s = pricetest::session();
    kv::Form* form = s->openForm(QStringLiteral("TspChangePriceFrm"));
    const qsizetype start = callMark(*s);
    kv::clickButton(form, u"btnNew");
    // The number depends on the customer, so a new document has none yet and a product typed now
    // is turned away.
    EXPECT_TRUE(fieldText(form, QStringLiteral("CDS_Main"), QStringLiteral("DJBH")).isEmpty());
    s->dialogs().answer(kv::mrOk, QStringLiteral("请先选择经销商"));
    typeEnter(form, QStringLiteral("bePID"), QStringLiteral("A26001"));
    pricetest::pickCustomer(*s, QStringLiteral("A01"));
    kv::widgetByName<kv::ButtonEdit>(form, u"RZB2")->button()->click();
    // The number is the CUAA01 passed to GetOutNumber followed by 00001.
    EXPECT_EQ(fieldText(form, QStringLiteral("CDS_Main"), QStringLiteral("DJBH")), QStringLiteral("CUAA0100001"));
    // A product of the master list that the customer does not have.
    s->dialogs().answer(kv::mrOk, QStringLiteral("该经销商不存在【商品代码】 = 【C26001】的商品!"));
    typeEnter(form, QStringLiteral("bePID"), QStringLiteral("C26001"));
    s->dialogs().answer(kv::mrOk, QStringLiteral("您输入的商品代码不存在，请核对！"));
    kv::clickButton(form, u"btnAdd");
    s->dialogs().answer(kv::mrYes);
    kv::clickButton(form, u"BtnCancel");
    // One number is taken when the customer is chosen, and cancelling the unsaved document hands
    // that same number back.
    EXPECT_EQ(callsSince(*s, start, {"GetOutNumber", "GetInNumber"}),
              (QStringList{R"(GetOutNumber("CUAA01"))", R"(GetInNumber("CUAA01", "CUAA0100001"))"}));
}

TEST(CustomerPriceDocument, ClosingGivesAnUnsavedNumberBackAndStopIsOnlyBeforeTheCheck)
{
    auto s = pricetest::session();
    kv::Form* form = s->openForm(QStringLiteral("TspChangePriceFrm"));
    const qsizetype start = callMark(*s);
    kv::clickButton(form, u"btnNew");
    pricetest::pickCustomer(*s, QStringLiteral("A01"));
    kv::widgetByName<kv::ButtonEdit>(form, u"RZB2")->button()->click();
    // Closes the window directly, without cancelling first. The number must be given back on this
    // path too.
    form->close();
    EXPECT_EQ(callsSince(*s, start, {"GetInNumber"}), QStringList{R"(GetInNumber("CUAA01", "CUAA0100001"))"});

    form = s->openForm(QStringLiteral("TspChangePriceFrm"));
    kv::clickButton(form, u"btnNew");
    pricetest::pickCustomer(*s, QStringLiteral("A01"));
    kv::widgetByName<kv::ButtonEdit>(form, u"RZB2")->button()->click();
    typeEnter(form, QStringLiteral("bePID"), QStringLiteral("A26001"));
    kv::clickButton(form, u"btnAdd");
    kv::clickButton(form, u"btnSave");
    // The second document is saved under 00001 again, so the number given back was issued once
    // more.
    EXPECT_EQ(dbValue(*s, "select DJBH from CutmerSpListPriceAdj where CustomerID='A01'"),
              QStringLiteral("CUAA0100001"));
    EXPECT_TRUE(enabled(form, QStringLiteral("btnStop")));
    s->dialogs().answer(kv::mrYes, QStringLiteral("当前正在进行单据终止操作"));
    kv::clickButton(form, u"btnStop");
    EXPECT_EQ(dbValue(*s, "select Stop from CutmerSpListPriceAdj where DJBH='CUAA0100001'"), QStringLiteral("1"));
    EXPECT_EQ(dbValue(*s, "select stoper from CutmerSpListPriceAdj where DJBH='CUAA0100001'"),
              QStringLiteral("系统管理员"));
    // A stopped document can no longer be stopped, checked, edited or deleted.
    for (const char* name : {"btnStop", "btnCheck", "btnEdit", "btnDelete"})
        EXPECT_FALSE(enabled(form, QString::fromLatin1(name))) << name;
}

TEST(CustomerPriceDocument, ExecutionChangesOnlyTheChosenLinesOfTheCustomer)
{
    auto s = pricetest::session();
    kv::Form* form = recheckedDocument(*s);
    EXPECT_TRUE(enabled(form, QStringLiteral("btnExecute")));
    const qsizetype start = callMark(*s);
    executeFirstLineOnly(*s, form);
    // Only the last UpDateTableSTR call is compared: the procedure call, which carries the
    // document number and the customer.
    EXPECT_EQ(callsSince(*s, start, {"UpDateTableSTR"}).last(),
              R"(UpDateTableSTR("exec ST_CUSTOMER_SPLIST_PRICE_ADJUST 'CUAA0100001','A01','0'", "0"))");
    EXPECT_EQ(dbValue(*s, "select OutPrice1 from cutmerSpList where customerID='A01' and ProductID='A26001'"),
              QStringLiteral("149"));
    // The document asks for 269, but this line was not chosen, so the customer keeps 259 and
    // isPass stays 0. The document as a whole still counts as executed.
    EXPECT_EQ(dbValue(*s, "select OutPrice1 from cutmerSpList where customerID='A01' and ProductID='B26001'"),
              QStringLiteral("259"));
    EXPECT_EQ(dbValue(*s, "select isPass from CutmerSpListPriceAdjMx where ProductID='B26001'"), QStringLiteral("0"));
    EXPECT_EQ(dbValue(*s, "select Executed from CutmerSpListPriceAdj where DJBH='CUAA0100001'"), QStringLiteral("1"));
    EXPECT_FALSE(enabled(form, QStringLiteral("btnExecute")));
}

TEST(CustomerPriceDocument, AnExecutionWhoseStepIsRefusedLeavesTheDocumentUnexecuted)
{
    const struct Case {
        const char* refused; // the table whose writes the server refuses
        const char* lineStored;
    } cases[] = {
        {"CutmerSpListPriceAdj", "0"}, // the flag: nothing after it runs
        {"cutmerSpList", "1"},         // the procedure: the flag is set back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        // A new session for each case restores the prices and the numbering, so both cases work on
        // CUAA0100001.
        auto s = pricetest::session();
        kv::Form* form = recheckedDocument(*s);
        // Set up only once the document is re-checked, because saving and checking write to
        // CutmerSpListPriceAdj themselves.
        pricetest::refuseWrites(*s, QString::fromLatin1(c.refused));
        s->dialogs()
            .answer(kv::mrYes, Execute)
            .answer(kv::mrOk, QStringLiteral("可能由于系统繁忙，执行失败，请重新执行"));
        s->dialogs().onModal(QStringLiteral("TCustomerSPAdjExecute"), [](QWidget* dlg) {
            // Chooses lines without a double click; A26001 is among them, as its isPass of 1 in
            // the second case shows.
            kv::clickButton(dlg, u"cxButton1");
            kv::clickButton(dlg, u"RzBitBtn1");
        });
        kv::clickButton(form, u"btnExecute");
        // isnull makes a flag that was never written read as 0, the same as one that was set back.
        EXPECT_EQ(dbValue(*s, "select isnull(Executed,'0') from CutmerSpListPriceAdj where DJBH='CUAA0100001'"),
                  QStringLiteral("0"));
        EXPECT_EQ(fieldText(form, QStringLiteral("CDS_Main"), QStringLiteral("Executed")), QStringLiteral("0"));
        EXPECT_EQ(dbValue(*s, "select OutPrice1 from cutmerSpList where customerID='A01' and ProductID='A26001'"),
                  QStringLiteral("139"));
        // Tells how far the execution got: 0 if the flag was refused before the lines were stored,
        // 1 if they were stored and the procedure then failed. The price stays at 139 in both
        // cases, and the button stays enabled for another attempt.
        EXPECT_EQ(dbValue(*s, "select isPass from CutmerSpListPriceAdjMx where ProductID='A26001'"),
                  QString::fromLatin1(c.lineStored));
        EXPECT_TRUE(enabled(form, QStringLiteral("btnExecute")));
    }
}

} // namespace
