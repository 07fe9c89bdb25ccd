/*
 * Drives the search panels of four promotion forms and checks both the statement text the test
 * server recorded and the rows the form's data set holds afterwards. The first test runs a table
 * of cases through one loop: each opens its own form, presses btnLocate, fills the panel through
 * its lambda and presses its search button. The rows are compared as joined key strings, so a
 * wrong row, a missing row or a changed order all fail. The second test counts server calls before
 * and after a search that has no condition.
 */
#include <functional>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"

#include "PromotionForm.h"

namespace {

using namespace kvtest::FormSteps;

// The click toggles, so the box must start unticked: ticking the same box twice would fail the
// last check. A failed ASSERT here returns from this helper only, and the calling lambda goes on
// with its next step.
void tickBox(kv::Form* form, QStringView name)
{
    auto* box = kv::widgetByName<QCheckBox>(form, name);
    ASSERT_NE(box, nullptr) << name.toString().toStdString();
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(box->isChecked());
}

// Each row of the set as its key fields joined by "/", in the set's order.
QStringList listed(kv::DataSet* set, const QStringList& fields)
{
    QStringList rows;
    for (int r = 0; r < set->recordCount(); ++r) {
        QStringList keys;
        for (const QString& field : fields)
            keys << set->valueAt(r, set->fieldByName(field).index()).toString().trimmed();
        // With the fields BuyandGetBH and StorageID one row becomes "CJ00001/CK92". The values
        // were trimmed first, so blanks around a key do not count as a difference.
        rows << keys.join(u'/');
    }
    return rows;
}

// The search panels of the price bill's scheme page, the spend-and-get schemes and the packages: the
// statement each sends for what is filled in (texts quoted, an apostrophe doubled) and the rows it lists.
TEST(SearchPanel, EachPanelSendsItsConditionAndListsWhatItFinds)
{
    const struct {
        const char* form;
        std::function<void(kv::Form*)> fill;
        const char* button;
        const char* sent;
        const char* method; // the call it goes through
        const char* set;
        QStringList keys;
        // The order counts, because the lists are compared element by element. An empty list means
        // the search must leave the set without records, as in the cases that type an apostrophe.
        QStringList rows;
    } cases[] = {
        {"TSDTMSPList",
         [](kv::Form* f) {
             type(f, u"edtFindName", u8("特卖"));
             chooseItem(f, u"cbFindType", u8("折扣调价"));
         },
         "RzBitBtn3",
         "select * from SDTMScheme where 1=1  and SchemeName like '%特卖%' and TJLX ='1'",
         "GetDataFromSrvRdt",
         "ADO_Scheme",
         {QStringLiteral("SchemeID")},
         {QStringLiteral("TM00002")}},
        {"TSDTMSPList",
         [](kv::Form* f) { type(f, u"edtFindCode", QStringLiteral("T'M")); },
         "RzBitBtn3",
         "select * from SDTMScheme where 1=1  and SchemeID like '%T''M%'",
         "GetDataFromSrvRdt",
         "ADO_Scheme",
         {QStringLiteral("SchemeID")},
         {}},
        {"TSalPrtSet",
         [](kv::Form* f) {
             tickBox(f, u"chkShop");
             type(f, u"RzEdit2", QStringLiteral("CK92"));
             tickBox(f, u"chkChecked");
             // The unchecked state is sent as Checked='0' or Checked is null, so a scheme whose
             // mark was never set is found too. The brackets keep that "or" from loosening the
             // shop condition in front of it.
             chooseItem(f, u"cbChecked", u8("未审核"));
         },
         "RzBitBtn1",
         "select * from PromotionsBuyAndGetrmb where StorageId='CK92' and (Checked='0' or Checked is null) order by "
         "BuyandGetBH desc",
         "GetDataFromServer",
         "Cds_Main",
         {QStringLiteral("BuyandGetBH"), QStringLiteral("StorageID")},
         {QStringLiteral("CJ00001/CK92")}},
        {"TSalesPromList",
         [](kv::Form* f) {
             EXPECT_EQ(f->findChild<QCheckBox*>(QStringLiteral("chkShop")), nullptr)
                 << "the discount scheme has no shop box";
             // Only ticked boxes add a condition: number and state are ticked here, so the
             // statement joins those two with "and".
             tickBox(f, u"chkNumber");
             type(f, u"RzEdit1", QStringLiteral("CZ00001"));
             tickBox(f, u"chkChecked");
             chooseItem(f, u"cbChecked", u8("已审核"));
         },
         "RzBitBtn1",
         "select * from PromotionsBuyAndGetZK where BuyandGetBH='CZ00001' and Checked='1' order by BuyandGetBH desc",
         "GetDataFromServer",
         "Cds_Main",
         {QStringLiteral("BuyandGetBH"), QStringLiteral("StorageID")},
         {QStringLiteral("CZ00001/CK02")}},
        {"TSalPrtSet",
         [](kv::Form* f) {
             tickBox(f, u"chkNumber");
             type(f, u"RzEdit1", QStringLiteral("CJ'1"));
         },
         "RzBitBtn1",
         "select * from PromotionsBuyAndGetrmb where BuyandGetBH='CJ''1' order by BuyandGetBH desc",
         "GetDataFromServer",
         "Cds_Main",
         {QStringLiteral("BuyandGetBH")},
         {}},
        {"TSetRegular",
         [](kv::Form* f) {
             // The chosen entry decides which column is searched: the package name goes to DJMC
             // here, the package number to DJBH in the next case.
             chooseItem(f, u"cbFind", u8("套餐名称"));
             type(f, u"edtFind", u8("套餐"));
         },
         "RzBitBtn1",
         "Select * from PromotionRegular where DJMC like '%套餐%'  order by ZDRQ DESC,DJBH DESC ",
         "GetDataFromSrvRdt",
         "CDS_Main",
         {QStringLiteral("DJBH")},
         {QStringLiteral("PRS00001")}},
        {"TSetRegular",
         [](kv::Form* f) {
             chooseItem(f, u"cbFind", u8("套餐编号"));
             type(f, u"edtFind", QStringLiteral("PRS'1"));
         },
         "RzBitBtn1",
         "Select * from PromotionRegular where DJBH like '%PRS''1%'  order by ZDRQ DESC,DJBH DESC ",
         "GetDataFromSrvRdt",
         "CDS_Main",
         {QStringLiteral("DJBH")},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.sent);
        // The form and its session live for one pass of the loop, so each case starts from a newly
        // opened form and leaves no search text or filtered list to the next.
        PromotionForm s(adminSession(), QString::fromLatin1(c.form));
        kv::clickButton(s.form, u"btnLocate");
        c.fill(s.form);
        kv::clickButton(s.form, QString::fromLatin1(c.button));
        const QString sent = u8(c.sent);
        // The first 30 characters tell the helper which call to look for, such as "select * from
        // SDTMScheme where" in the first case. They stop short of the condition, so a wrong
        // condition shows as a text difference here.
        EXPECT_EQ(kvtest::lastSentText(s.client.server(), QString::fromLatin1(c.method), sent.left(30)), sent);
        EXPECT_EQ(listed(dataSet(s.form, c.set), c.keys), c.rows);
        EXPECT_TRUE(s.client.dialogs().texts().isEmpty()) << s.client.dialogs().texts().join(u'\n').toStdString();
    }
}

// The spend-and-get search with nothing ticked sends nothing and keeps the list.
TEST(SearchPanel, ASpendAndGetSearchWithNothingTickedKeepsTheList)
{
    PromotionForm s(adminSession(), QStringLiteral("TSalPrtSet"));
    // Counted once the form is open, so calls made while it loads do not enter the comparison.
    const qsizetype before = kvtest::sentFirstArgs(s.client.server(), QStringLiteral("GetDataFromServer")).size();
    kv::clickButton(s.form, u"btnLocate");
    // The number is typed but chkNumber stays unticked, and text alone must not become a
    // condition.
    type(s.form, u"RzEdit1", QStringLiteral("CJ00001"));
    kv::clickButton(s.form, u"RzBitBtn1");
    EXPECT_EQ(kvtest::sentFirstArgs(s.client.server(), QStringLiteral("GetDataFromServer")).size(), before);
    EXPECT_EQ(listed(dataSet(s.form, "Cds_Main"), {QStringLiteral("StorageID")}),
              QStringList({QStringLiteral("CK02"), QStringLiteral("CK92")}));
}

} // namespace
