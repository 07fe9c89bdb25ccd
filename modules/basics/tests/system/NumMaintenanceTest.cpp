/*
 * Drives the number maintenance form against a test server and checks both the MaintenanceBillID
 * calls it sends and the rows left in BillList. A test opens its own session, picks a document
 * kind through the modal chooser, types the rest of the key and a count, and presses the save
 * button. Message answers are queued before the click that raises them, and the closing
 * unusedCount of 0 shows that the form really asked for each one.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/widgets/DataGrid.h"

#include "SystemFixture.h"

namespace {

using systemtest::Session;

// Chooses the document kind in "单据类型选择" by its prefix.
void chooseKind(Session& s, kv::Form* form, const QString& prefix)
{
    // The handler must be in place before the click below, because the dialog is driven while that
    // click is still running. A prefix missing from the grid leaves the current row alone, and the
    // dialog is confirmed on whatever row that is.
    s.client.dialogs().onModal(QStringLiteral("GetBillClass"), [prefix](QWidget* dialog) {
        auto* grid = kv::widgetByName<kv::DataGrid>(dialog, u"DBGridEh1");
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->cellText(r, 0) == prefix)
                grid->setCurrentRow(r);
        kv::clickButton(dialog, u"RzBitBtn1");
    });
    kv::clickButton(form, u"RzBitBtn4");
}

TEST(NumMaintenance, SetsTheCounterThatTheNextNumberContinuesFrom)
{
    // XPS001 ends with PS001, so a lookup by suffix would pick up its 99.
    Session s({QStringLiteral("INSERT INTO BillList (BillID, BillName, BillCount) VALUES ('XPS001', '', 99);")});
    kv::Form* form = s.client.openForm(QStringLiteral("TNumMaintenance"));
    chooseKind(s, form, QStringLiteral("PS"));
    EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"cxTextEdit3")->text(), QStringLiteral("PS"));
    kv::setEditText(form, u"btnTextEdit1", QStringLiteral(" 001 "));

    // Only the key itself is read, not one that merely ends with it.
    kv::setEditText(form, u"cxTextEdit2", QStringLiteral("7"));
    // The typed 7 makes the read visible: PS001 has no row yet, so the edit must come back empty
    // rather than keep the 7.
    kv::clickButton(form, u"RzBitBtn3");
    EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"cxTextEdit2")->text(), QString());

    kv::setEditText(form, u"cxTextEdit2", QStringLiteral("25"));
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("单据编号维护成功."));
    kv::clickButton(form, u"RzBitBtn1");
    // The key is the chosen prefix plus the trimmed text, "PS" + "001". The trailing comma stands
    // for a last argument that is empty.
    EXPECT_EQ(s.calls("MaintenanceBillID"), "PS001,25,");
    // Taking a number advances the counter from 25 to 26 and appends it as five digits, 00026. The
    // read below therefore finds 26, not the 25 that was saved.
    EXPECT_EQ(CallGetOutNumber(QStringLiteral("PS001")), QStringLiteral("PS00100026"));
    kv::clickButton(form, u"RzBitBtn3");
    EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"cxTextEdit2")->text(), QStringLiteral("26"));
    EXPECT_EQ(s.rows(QStringLiteral("select BillCount from BillList where BillID='XPS001'")), "99");
    EXPECT_EQ(s.client.dialogs().unusedCount(), 0);
}

// What does not fit the call, and what the server refuses, ends in the failure message.
TEST(NumMaintenance, RefusesWhatTheCounterCannotTakeAndWhatTheServerRefuses)
{
    // The row for PR001 exists beforehand, so saving its counter is an UPDATE, which is what the
    // trigger refuses.
    Session s({QStringLiteral("CREATE TRIGGER refuse_counter BEFORE UPDATE ON BillList WHEN new.BillID = 'PR001' "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                              "INSERT INTO BillList (BillID, BillName, BillCount) VALUES ('PR001', '', 3);")});
    kv::Form* form = s.client.openForm(QStringLiteral("TNumMaintenance"));
    chooseKind(s, form, QStringLiteral("PR"));
    kv::setEditText(form, u"btnTextEdit1", QStringLiteral("001"));
    struct Case {
        const char* count;
        const char* sent; // the MaintenanceBillID calls so far
    };
    // The log is cumulative. The first three counts fail without any call, so it stays empty;
    // 32767 is accepted by the form, sent, and then refused by the trigger.
    const Case cases[] = {{"2A", ""}, {"40000", ""}, {"-1", ""}, {"32767", "PR001,32767,"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        kv::setEditText(form, u"cxTextEdit2", QString::fromLatin1(c.count));
        s.client.dialogs().answer(kv::mrOk, QStringLiteral("单据编号维护失败."));
        kv::clickButton(form, u"RzBitBtn1");
        EXPECT_EQ(s.calls("MaintenanceBillID"), c.sent);
    }
    EXPECT_EQ(s.rows(QStringLiteral("select BillCount from BillList where BillID='PR001'")), "3");
    EXPECT_EQ(s.client.dialogs().unusedCount(), 0);
}

} // namespace
