/*
 * Works the pre-settlement bill of the shops and that of the agents, two form classes that store
 * into the same tables and are told apart by IsDLS. PreSession opens either class by name and
 * drives the party picker and the detail picker, while listed reads a column of the detail picker
 * for comparison. The usual path is new bill, party, search and tick in the detail picker, then
 * save. Dialog handlers and answers are set before the click that needs them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DataGrid.h"

#include "../SettlementTestText_p.h"
#include "SettlementForm.h"

namespace {

using namespace kvtest::FormSteps;

struct PreSession : SettlementForm {
    explicit PreSession(const char* className) : SettlementForm(adminSession(), QString::fromLatin1(className)) {}
    void chooseParty(const QString& code)
    {
        client.dialogs().onModal(QStringLiteral("TCustomerSel"),
                                 [code](QWidget* picker) { pickRow(picker, QStringLiteral("CustomerID"), code); });
        clickEditButton(form, u"RZ12");
    }
    // Takes the steps to run inside the detail picker. They must end by closing it, with OK or
    // cancel, so that the click returns.
    void pick(std::function<void(QWidget*)> drive)
    {
        client.dialogs().onModal(QStringLiteral("TfrmSelDetail3"), std::move(drive));
        clickCaption(form, u8("选择单据明细"));
    }
    int lineCount() const { return kvtest::FormSteps::dataSet(form, "CDS_Delta")->recordCount(); }
};

// Reads the shown rows from top to bottom, so a comparison checks the order and the active filter
// along with the values.
QStringList listed(QWidget* picker, const char* field)
{
    QStringList values;
    kv::DataGrid* grid = kv::widgetByName<kv::DataGrid>(picker, u"grd1");
    for (int row = 0; row < grid->rowCount(); ++row)
        values << grid->cellText(row, grid->columnOfField(QString::fromLatin1(field))).trimmed();
    return values;
}

TEST(PreSettlement, AShopsAmountsArePickedOnceAndOnlyTheSettledOnesCount)
{
    PreSession s("TfrmPosSalePreJieSuan");
    EXPECT_EQ(s.form->caption(), u8("POS销售预结算单"));
    EXPECT_EQ(kv::widgetByName<QLabel>(s.form, u"lblParty")->text(), u8("商店"));
    // The card recharge C01 and the cash payments need settlement.
    ASSERT_TRUE(s.update(QStringLiteral("UPDATE vip_TranCD SET JIESUANWAY = 1 WHERE code = 'C01' "
                                        "UPDATE AccountCloseMode SET JIESUANWAY = 1 WHERE CloseID = '01'")));
    clickCaption(s.form, u8("新增"));
    EXPECT_EQ(s.header("DJBH"), QStringLiteral("PP00001"));
    // The shops' bill is stored with IsDLS 0, the agents' with 1.
    EXPECT_EQ(s.header("IsDLS"), QStringLiteral("0"));
    // Without lines the lines are asked for first, the party after.
    s.client.dialogs().answer(kv::mrOk, u8("明细不允许为空！"));
    clickCaption(s.form, u8("保存"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("明细不允许为空！"));
    // The earlier message was about lines; with no party set, the detail button stops at the party
    // before any picker opens.
    s.client.dialogs().answer(kv::mrOk, u8("请先录入商店！"));
    clickCaption(s.form, u8("选择单据明细"));
    EXPECT_EQ(s.client.dialogs().lastText(), u8("请先录入商店！"));

    s.chooseParty(QStringLiteral("T01"));
    s.pick([&s](QWidget* picker) {
        // OK before any search finds nothing ticked. The picker stays open after the message, so
        // the same handler can go on to search.
        s.client.dialogs().answer(kv::mrOk, u8("请选择待结算单据！"));
        clickCaption(picker, u8("确定"));
        EXPECT_EQ(s.client.dialogs().lastText(), u8("请选择待结算单据！"));
        clickCaption(picker, u8("检索"));
        EXPECT_EQ(listed(picker, "JE"), (QStringList{QStringLiteral("300"), QStringLiteral("200"),
                                                     QStringLiteral("410"), QStringLiteral("150")}));
        // The filter shows the rows that need settlement; 全选 ticks those alone.
        kv::widgetByName<QCheckBox>(picker, u"RzCheckBox1")->click();
        // Of the four rows only 300 and 410 belong to the ways switched on by the update above.
        EXPECT_EQ(listed(picker, "JE"), (QStringList{QStringLiteral("300"), QStringLiteral("410")}));
        clickCaption(picker, u8("全选"));
        // The filter is taken off again so that the hidden rows show too; their sel of 0 proves
        // that they were not ticked.
        kv::widgetByName<QCheckBox>(picker, u"RzCheckBox1")->click();
        EXPECT_EQ(listed(picker, "sel"),
                  (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")}));
        clickCaption(picker, u8("确定"));
    });
    EXPECT_EQ(s.lineCount(), 2);
    // Everything again: the two taken already stay single.
    s.pick([](QWidget* picker) {
        clickCaption(picker, u8("检索"));
        clickCaption(picker, u8("全选"));
        clickCaption(picker, u8("确定"));
    });
    // The second pick takes all four rows. Adding them blindly to the two present would make 6
    // lines.
    EXPECT_EQ(s.lineCount(), 4);
    clickCaption(s.form, u8("保存"));
    // The total is 300 + 410 = 710. The 200 and 150 are lines of the bill but do not count.
    EXPECT_EQ(s.server(QStringLiteral("select DM1, JE, IsDLS, Checked from YewuJiesuanList_Pre where DJBH='PP00001'")),
              QStringLiteral("T01:710:0:0"));
    // Four different YWMX values show that no line is doubled, and the sum of 2 that two lines are
    // flagged for settlement.
    EXPECT_EQ(s.server(QStringLiteral("select count(distinct YWMX), sum(IsJiesuan) from YewuJiesuanList_PreMX "
                                      "where DJBH='PP00001'")),
              QStringLiteral("4:2"));
    // A typed party code takes the lines away.
    clickCaption(s.form, u8("修改"));
    // The edit button refuses while lines exist, but a code typed into the same field is accepted
    // and empties the lines.
    s.client.dialogs().answer(kv::mrOk, u8("请先删除明细数据！"));
    clickEditButton(s.form, u"RZ12");
    EXPECT_EQ(s.client.dialogs().lastText(), u8("请先删除明细数据！"));
    typeCode(s.form, u"RZ12", QStringLiteral("S01"));
    EXPECT_EQ(s.lineCount(), 0);
}

TEST(PreSettlement, CancellingANewBillGivesItsNumberBack)
{
    PreSession s("TfrmPosSalePreJieSuan");
    clickCaption(s.form, u8("新增"));
    EXPECT_EQ(s.header("DJBH"), QStringLiteral("PP00001"));
    // Cancel asks for confirmation first, and only the Yes lets it drop the new bill.
    s.client.dialogs().answer(kv::mrYes, u8("当前所有单据的未保存信息都将被取消"));
    clickCaption(s.form, u8("取消"));
    const QStringList given = sentTexts(s.client.server(), QStringLiteral("GetInNumber"));
    ASSERT_EQ(given.size(), 1);
    // The call names the prefix PP, and the next new bill then draws PP00001 again.
    EXPECT_EQ(unquoted(given.first()), QStringLiteral("PP"));
    clickCaption(s.form, u8("新增"));
    EXPECT_EQ(s.header("DJBH"), QStringLiteral("PP00001"));
}

// The bill date takes a date only while the bill is edited; the print setup is refused then and
// opens the designer otherwise.
TEST(PreSettlement, TheDateIsEditedWithTheBillAndThePrintSetupWaitsForTheSave)
{
    PreSession s("TfrmPosSalePreJieSuan");
    auto* date = kv::widgetByName<QDateEdit>(s.form, u"Rz2");
    // Either form of lock is accepted here, but while editing the field has to be both writable
    // and enabled.
    EXPECT_TRUE(date->isReadOnly() || !date->isEnabled());
    auto* setup = s.form->findChild<QAction*>(QStringLiteral("N3"));
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->text(), u8("打印设置"));
    clickCaption(s.form, u8("新增"));
    EXPECT_FALSE(date->isReadOnly());
    EXPECT_TRUE(date->isEnabled());
    date->setDate(QDate(2026, 1, 5));
    // Only the beginning is compared, so a time after the date does not matter.
    EXPECT_TRUE(s.header("DJRQ").startsWith(QStringLiteral("2026-01-05"))) << s.header("DJRQ").toStdString();
    s.client.dialogs().answer(kv::mrOk, u8("新增、修改单据时，不能进行打印设置！"));
    setup->trigger();
    EXPECT_EQ(s.client.dialogs().lastText(), u8("新增、修改单据时，不能进行打印设置！"));
    // The bill is cancelled to leave the edit state; otherwise the setup would be refused again.
    s.client.dialogs().answer(kv::mrYes, u8("当前所有单据的未保存信息都将被取消"));
    clickCaption(s.form, u8("取消"));
    // Set only inside the handler, so the test fails if the action opens no designer.
    bool designed = false;
    s.client.dialogs().onModal(QStringLiteral("ReportDesigner"), [&designed](QWidget* designer) {
        designed = true;
        kv::clickButton(designer, u"btnCancel");
    });
    setup->trigger();
    EXPECT_TRUE(designed);
}

TEST(PreSettlement, TheAgentsBillPicksRechargesAndItsShopsPaidSalesByWay)
{
    PreSession s("TfrmDLSSalePreJieSuan");
    EXPECT_EQ(s.form->caption(), u8("代理商预结算单"));
    EXPECT_EQ(kv::widgetByName<QLabel>(s.form, u"lblParty")->text(), u8("代理商"));
    clickCaption(s.form, u8("新增"));
    // The agents' class shares the number prefix with the shops' one, so this flag is what
    // separates the bills.
    EXPECT_EQ(s.header("IsDLS"), QStringLiteral("1"));
    s.client.dialogs().answer(kv::mrOk, u8("请先录入代理商！"));
    clickCaption(s.form, u8("选择单据明细"));
    s.chooseParty(QStringLiteral("A01"));
    s.pick([](QWidget* picker) {
        clickCaption(picker, u8("检索"));
        // One document number stands on two rows with amounts of their own, -100 and -150, so the
        // number alone does not identify a row.
        EXPECT_EQ(listed(picker, "DJBH"), (QStringList{QStringLiteral("CZ00002"), QStringLiteral("ZXCK0300001"),
                                                       QStringLiteral("ZXCK0300001")}));
        // The shop's sales count against the agent.
        EXPECT_EQ(listed(picker, "JE"),
                  (QStringList{QStringLiteral("500"), QStringLiteral("-100"), QStringLiteral("-150")}));
        clickCaption(picker, u8("全选"));
        clickCaption(picker, u8("确定"));
    });
    // Both rows of the shared document are kept beside the recharge, giving 3 lines and not 2.
    EXPECT_EQ(s.lineCount(), 3);
    clickCaption(s.form, u8("保存"));
    EXPECT_EQ(s.server(QStringLiteral("select DM1, IsDLS from YewuJiesuanList_Pre where DJBH='PP00001'")),
              QStringLiteral("A01:1"));
    // The shops' form does not list the agents' bill.
    PreSession shops("TfrmPosSalePreJieSuan");
    EXPECT_EQ(shops.grid(u"DBGridEh1")->rowCount(), 0);
}

} // namespace
