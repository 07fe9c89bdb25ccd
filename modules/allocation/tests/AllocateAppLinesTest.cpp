// The allocation application's lines as the operator enters them: the entry page's prices from the
// applicant's transfer price column and discount, "保存" repricing without touching quantities,
// scans priced at the applicant's price and discount, and the copy and paste of lines at the
// applicant's ordinary discount.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/BarcodeScan.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"

#include "AllocateSteps.h"

namespace {

using namespace allocsteps;

// The entry page's product, quantity, standard price, discount, unit price and amount.
QString entryTexts(kv::Form* form)
{
    QStringList texts;
    for (const char16_t* name :
         {u"cxButtonEdit1", u"cxButtonEdit2", u"cxTextEdit2", u"cxTextEdit3", u"cxTextEdit4", u"cxTextEdit5"})
        texts << edit(form, name)->text();
    return texts.join(u' ');
}

void scanIntoApplication(kvtest::ClientSession& session, kv::Form* form, const char* code)
{
    kvtest::scanBarcode(session.dialogs(), form, s(code));
}

// The demo's checked application TAS998200002 (H99801-01-M: 4) opened for editing; the applicant
// S9982 prices by OutPrice2 at the transfer discount 0.8.
kv::Form* editApplication(kvtest::ClientSession& session, const char* number = "TAS998200001")
{
    kv::Form* form = openAllocateApp(session, s(number));
    button(form, u"btnEdit")->click();
    EXPECT_TRUE(header(form)->isEditing());
    return form;
}

const QString kUnchecked = QStringLiteral("UPDATE TransferManagementApp SET Checked = '0' WHERE DJBH = 'TAS998200002'");

} // namespace

// Enter in the product code: a product new to the application takes the applicant's price as its
// standard and unit price and the transfer discount; without a price column the standard price is
// OutPrice2 and the unit price OutPrice1; a product already entered takes its line's values; a
// stopped product is refused.
TEST(AllocateAppLines, TheProductTakesTheApplicantsPrices)
{
    const struct {
        const char* what;
        QStringList changes;
        const char* product;
        const char* expected;
    } cases[] = {
        {"the applicant's price column", {kUnchecked}, "H99802", "H99802 1 150.00 0.8 150.00 150.00"},
        {"no price column",
         {kUnchecked, QStringLiteral("UPDATE CustomerList SET PREJGXZ = '' WHERE CustomerID = 'S9982'")},
         "H99802",
         "H99802 1 150.00 0.8 200.00 200.00"},
        {"a product with a line", {kUnchecked}, "H99801", "H99801 4 300.00 1.00 300.00 1200.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto session = startSession(c.changes);
        kv::Form* form = editApplication(*session, "TAS998200002");
        enterProduct(form, s(c.product));
        EXPECT_EQ(entryTexts(form), s(c.expected));
    }

    auto session =
        startSession({kUnchecked, QStringLiteral("UPDATE SpList SET Stop = '1' WHERE ProductID = 'H99802'")});
    kv::Form* form = editApplication(*session, "TAS998200002");
    session->dialogs().answer(kv::mrOk, s("商品已停用"));
    enterProduct(form, QStringLiteral("H99802"));
    EXPECT_EQ(session->dialogs().lastText(), s("商品已停用"));
    EXPECT_EQ(edit(form, u"cxTextEdit4")->text(), QString());
}

// "保存" of the entry page writes the typed discount, prices, amounts and remark into every line of
// the product and leaves their quantities, also when another quantity was typed.
TEST(AllocateAppLines, SaveOfTheEntryPageRepricesButNeverChangesQuantities)
{
    auto session = startSession(
        {QStringLiteral("INSERT INTO TransferManagementAppMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, "
                        "SL, DJ, ZK, JE, BZJ, BZJE) VALUES ('TAS998200001', 3, 1002, 'H99801', '02', 'L', 3, 300, 1, "
                        "900, 300, 900)")});
    kv::Form* form = editApplication(*session);
    enterProduct(form, QStringLiteral("H99801"));
    edit(form, u"cxButtonEdit2")->setText(QStringLiteral("9"));
    edit(form, u"cxTextEdit2")->setText(QStringLiteral("300"));
    edit(form, u"cxTextEdit3")->setText(QStringLiteral("0.5"));
    edit(form, u"cxTextEdit4")->setText(QStringLiteral("150"));
    edit(form, u"cxTextEdit6")->setText(s(" 调价 "));
    button(form, u"RzBitBtn4")->click();
    EXPECT_EQ(lineTexts(lines(form)), (QStringList{QStringLiteral("H99801-01-M:2 150 0.5 300 600 #1001"),
                                                   QStringLiteral("H99801-02-L:3 150 0.5 450 900 #1002"),
                                                   QStringLiteral("H99802-01-M:1 200 1 200 200 #2001")}));
    lines(form)->locate(QStringLiteral("SPXH"), 1002);
    EXPECT_EQ(lines(form)->fieldByName("Remark").asString(), s("调价"));
    EXPECT_EQ(header(form)->fieldByName("SL").asFloat(), 6);
    EXPECT_EQ(header(form)->fieldByName("JE").asFloat(), 950);
    EXPECT_EQ(entryTexts(form), QStringLiteral("     "));
}

// Scans: a new variant's line takes the applicant's price as its standard price and that price times
// the transfer discount as its unit price; a second scan adds to it; a colour or size the product
// lacks is refused before any line changes; a stopped product is refused.
TEST(AllocateAppLines, ScansTakeTheApplicantsPriceAndDiscount)
{
    auto session =
        startSession({kUnchecked, QStringLiteral("UPDATE SpList SET Stop = '1' WHERE ProductID = 'H99802'")});
    kv::Form* form = editApplication(*session, "TAS998200002");
    kv::DataSet* l = lines(form);
    kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
    scanIntoApplication(*session, form, "H9980102L");
    scanIntoApplication(*session, form, "H9980102L");
    EXPECT_EQ(lineTexts(l), (QStringList{QStringLiteral("H99801-01-M:4 300 1 1200 1200 #1001"),
                                         QStringLiteral("H99801-02-L:2 200 0.8 400 500 #1002")}));
    const QStringList before = lineTexts(l);
    for (const auto& [code, refusal] :
         {std::pair{"H9980103M", "当前条码商品颜色代码不存在！"},
          std::pair{"H9980101XL", "当前条码商品尺码代码不存在！"}, std::pair{"H9980201M", "当前商品已停用！"}}) {
        SCOPED_TRACE(code);
        session->dialogs().answer(kv::mrOk, s(refusal));
        scanIntoApplication(*session, form, code);
        EXPECT_EQ(session->dialogs().lastText(), s(refusal));
        EXPECT_EQ(lineTexts(l), before);
    }
}

// Copy and paste: the copy file of the application; a paste adds to the same variant's quantity and
// appends a new variant priced at OutPrice1 times the applicant's ordinary discount; browsing, a paste
// does nothing.
TEST(AllocateAppLines, PasteAddsToAVariantAndPricesNewLinesAtTheDiscount)
{
    auto session =
        startSession({kUnchecked, QStringLiteral("UPDATE CustomerList SET ZK = 0.9 WHERE CustomerID = 'S9982'")});
    kv::Form* form = openAllocateApp(*session, QStringLiteral("TAS998200001"));
    session->dialogs().answer(kv::mrOk, s("明细复制成功！"));
    button(form, u"btnCopy")->click();
    EXPECT_EQ(session->dialogs().lastText(), s("明细复制成功！"));
    EXPECT_TRUE(QFile::exists(kv::programFile(u"CacheData/AllocateApp.dat")));

    ASSERT_TRUE(moveTo(form, QStringLiteral("TAS998200002")));
    QTest::qWait(0);
    kv::DataSet* l = lines(form);
    const QStringList browsed = lineTexts(l);
    button(form, u"btnplaster")->click();
    EXPECT_EQ(lineTexts(l), browsed);

    button(form, u"btnEdit")->click();
    ASSERT_TRUE(header(form)->isEditing());
    session->dialogs().answer(kv::mrOk, s("数据处理完成！"));
    button(form, u"btnplaster")->click();
    EXPECT_EQ(session->dialogs().lastText(), s("数据处理完成！"));
    EXPECT_EQ(lineTexts(l), (QStringList{QStringLiteral("H99801-01-M:6 300 1 1800 1800 #1001"),
                                         QStringLiteral("H99802-01-M:1 180 0.9 180 200 #2001")}));
    button(form, u"btnSave")->click();
    EXPECT_EQ(db(session->server(),
                 QStringLiteral("select cast(SL as int), cast(JE as int) from TransferManagementApp where DJBH = "
                                "'TAS998200002'")),
              QStringLiteral("7:1980"));
}
