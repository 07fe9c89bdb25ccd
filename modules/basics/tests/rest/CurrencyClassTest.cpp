/*
 * Drives the currency window TCurrencyClass through its editors and buttons and checks the outcome
 * against M_CurrencyType, read from the server. Each test builds a CurrencySession, which opens
 * the window and closes it again when the scope ends. Expected dialogs are registered with their
 * answers before the click that raises them, in the order in which they appear. The window's own
 * checks are told apart from the server's refusals by looking at the texts that were sent.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

#include "kv/data/RecordSet.h"
#include "kv/excel/SheetReader.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

#include "FormSession.h"

namespace {

using namespace kvtest::FormSteps;

// The server refuses the code "99" and the deletion of the home currency RMB, which is in use.
QStringList currencyRefusals()
{
    // RAISE(ABORT) fails the statement and undoes it, so a refused insert leaves no row and a
    // refused delete keeps RMB. The WHEN clauses limit each trigger to a single code; other rows
    // pass.
    return {QStringLiteral("CREATE TRIGGER refuse_99 BEFORE INSERT ON M_CurrencyType WHEN new.CurrencyTypeCode = '99' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                           "CREATE TRIGGER currency_in_use BEFORE DELETE ON M_CurrencyType "
                           "WHEN old.CurrencyTypeCode = 'RMB' BEGIN SELECT RAISE(ABORT, 'in use'); END;")};
}

QStringList currencies(kvtest::ClientSession& session)
{
    // Each row comes back as one text with its fields joined by a colon, such as "RMB:True".
    // Ordering by the code lets whole lists be compared.
    return column(session.server(),
                  QStringLiteral("select CurrencyTypeCode, NaturalCurrency from M_CurrencyType order by 1"));
}

// The name goes into both RZ2 and RZ3, so a blank name leaves both blank.
void fill(kv::Form* form, const char* code, const char* name, const char* rate)
{
    type(form, u"RZ1", u8(code));
    type(form, u"RZ2", u8(name));
    type(form, u"RZ3", u8(name));
    type(form, u"RZ4", u8(rate));
}

struct CurrencySession : FormSession {
    explicit CurrencySession(const kvtest::ClientSessionOptions& options)
        : FormSession(options, QStringLiteral("TCurrencyClass"))
    {
    }
};

TEST(CurrencyClass, ARowMissingAFieldOrTakingACodeOrNameIsRefusedBeforeAnythingIsSent)
{
    struct Case {
        const char* code;
        const char* name;
        const char* rate;
        const char* message;
    };
    // Each row breaks a single rule and is valid otherwise, so its message can come from that rule
    // alone. The name " " shows that blanks count as missing; USD is already in the demo data.
    const Case cases[] = {
        {"", "欧元", "7.8", "请输入类别代码！"},
        {"EUR", " ", "7.8", "请输入类别名称！"},
        {"EUR", "欧元", "", "请输入汇率！"},
        {"USD", "欧元", "7.8", "类别代号重复,请重新输入！"},
        {"EUR", "美元", "7.8", "类别名称重复,请重新输入！"},
    };
    CurrencySession s(adminSession());
    EXPECT_EQ(s.form->caption(), QStringLiteral("货币类别维护"));
    const QStringList before = currencies(s.client);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        kv::clickButton(s.form, u"btnNew");
        fill(s.form, c.code, c.name, c.rate);
        s.client.dialogs().answer(kv::mrOk, u8(c.message));
        kv::clickButton(s.form, u"btnSave");
        EXPECT_TRUE(enabled(s.form, u"BtnCancel")); // still being entered
        // Cancelling asks for confirmation. It drops the pending row, so that the next case's
        // btnNew starts without one.
        s.client.dialogs().answer(kv::mrYes, QStringLiteral("当前更改将被取消"));
        kv::clickButton(s.form, u"BtnCancel");
    }
    // Unchanged rows alone would also fit a refusal by the server; no SaveADOData text shows that
    // the window stopped the save itself.
    EXPECT_EQ(sentTexts(s.client.server(), QStringLiteral("SaveADOData")).size(), 0);
    EXPECT_EQ(currencies(s.client), before);
}

TEST(CurrencyClass, TheHomeCurrencyMarkMovesToTheSavedRowAndAnUnmarkedSaveTouchesOnlyItsRow)
{
    CurrencySession s(adminSession(currencyRefusals()));
    EXPECT_EQ(currencies(s.client), (QStringList{u8("HKD:False"), u8("RMB:True"), u8("USD:False")}));

    kv::clickButton(s.form, u"btnNew");
    // The quote in the code checks that it survives the save. E'R sorts before HKD, so it comes
    // first in the expected list.
    fill(s.form, "E'R", "欧元", "7.8");
    // Saving a marked row has to clear the old mark too: RMB:True turns into RMB:False while E'R
    // gets True.
    kv::widgetByName<kv::DBCheckBox>(s.form, u"RzDBCheckBox1")->click();
    kv::clickButton(s.form, u"btnSave");
    EXPECT_EQ(currencies(s.client), (QStringList{u8("E'R:True"), u8("HKD:False"), u8("RMB:False"), u8("USD:False")}));

    // The code stays editable while a row is edited; an unmarked row keeps the others' marks.
    s.selectCode(QStringLiteral("HKD"));
    kv::clickButton(s.form, u"btnEdit");
    EXPECT_FALSE(kv::widgetByName<kv::DBEdit>(s.form, u"RZ1")->isReadOnly());
    type(s.form, u"RZ4", QStringLiteral("0.95"));
    kv::clickButton(s.form, u"btnSave");
    EXPECT_EQ(currencies(s.client), (QStringList{u8("E'R:True"), u8("HKD:False"), u8("RMB:False"), u8("USD:False")}));
    // currencies() shows only code and mark, so the changed rate needs a query of its own.
    EXPECT_EQ(column(s.client.server(), QStringLiteral("select Rate from M_CurrencyType where CurrencyTypeCode='HKD'")),
              QStringList{QStringLiteral("0.95")});

    // A code the server refuses stays pending with the error shown.
    kv::clickButton(s.form, u"btnNew");
    fill(s.form, "99", "测试币", "1");
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("代码重复，记录更新失败！"));
    kv::clickButton(s.form, u"btnSave");
    // Three demo rows and E'R make four; the trigger kept 99 out.
    EXPECT_EQ(currencies(s.client).size(), 4);
}

TEST(CurrencyClass, DeleteSendsTheCodeQuotedAndACurrencyInUseStays)
{
    CurrencySession s(adminSession(currencyRefusals()));
    kv::clickButton(s.form, u"btnrefresh");
    kv::clickButton(s.form, u"btnNew");
    // Saved without the mark, so RMB is still the home currency below.
    fill(s.form, "E'R", "欧元", "7.8");
    kv::clickButton(s.form, u"btnSave");

    s.selectCode(QStringLiteral("RMB"));
    s.client.dialogs().answer(kv::mrYes, QStringLiteral("当前货币类别信息将被删除，请确认是否继续"));
    // The confirmation comes first, then the message about the server's refusal.
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("当前货币存在使用信息，不能删除!"));
    kv::clickButton(s.form, u"btnDelete");
    EXPECT_TRUE(currencies(s.client).contains(QStringLiteral("RMB:True")));
    // The refused row must stay on the screen as well as in the table: three demo rows and E'R.
    EXPECT_EQ(kv::widgetByName<kv::DataGrid>(s.form, u"DBGridEh1")->rowCount(), 4);

    s.selectCode(QStringLiteral("E'R"));
    s.client.dialogs().answer(kv::mrYes, QStringLiteral("当前货币类别信息将被删除"));
    kv::clickButton(s.form, u"btnDelete");
    const QStringList sent = sentTexts(s.client.server(), QStringLiteral("UpDateTableSTR"));
    ASSERT_FALSE(sent.isEmpty());
    // Inside an SQL literal a quote is doubled, so E'R is sent as 'E''R'. Undoubled, the literal
    // would end after the E.
    EXPECT_TRUE(sent.last().contains(QStringLiteral("'E''R'"))) << sent.last().toStdString();
    EXPECT_EQ(currencies(s.client), (QStringList{u8("HKD:False"), u8("RMB:True"), u8("USD:False")}));
}

TEST(CurrencyClass, TheExportButtonWritesTheListAndTheButtonsFollowTheMenuItemsRow)
{
    {
        CurrencySession s(adminSession());
        const QString path = kv::programFile(u"货币类别.xls");
        // A workbook left by an earlier run could otherwise pass for the one written now.
        QFile::remove(path);
        kv::clickButton(s.form, u"ToolButton1");
        const kv::RecordSet sheet = kv::readSheetTable(path, QStringLiteral("货币类别"));
        EXPECT_EQ(sheet.column(0).name, QStringLiteral("货币类别"));
        // The title is read as the column name, and the line of column headings counts as a row:
        // three currencies give four rows.
        EXPECT_EQ(sheet.rowCount(), currencies(s.client).size() + 1);
        QFile::remove(path);
        EXPECT_TRUE(enabled(s.form, u"btnNew"));
        EXPECT_TRUE(enabled(s.form, u"btnDelete"));
    }
    // The shop operator's group holds no row of menu item 00245.
    CurrencySession s(shopOperator({QStringLiteral("999-999-999")}));
    EXPECT_FALSE(enabled(s.form, u"btnNew"));
    EXPECT_FALSE(enabled(s.form, u"btnDelete"));
    EXPECT_FALSE(enabled(s.form, u"ToolButton1"));
    EXPECT_TRUE(enabled(s.form, u"btnrefresh"));
}

} // namespace
