/*
 * Changes system parameters through the form and follows each value to where it ends up:
 * Information, PriceList, SystemSecret and the captions another form shows after a new login. The
 * type helper enters text through key and focus events, since a field is written only when its
 * edit loses the focus. The second test refuses one write at a time to show how far a save gets
 * before it stops.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "kv/rtl/Controls.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/widgets/DataGrid.h"

#include "SystemFixture.h"

namespace {

using systemtest::Session;

void type(kv::Form* form, const char16_t* edit, const QString& text)
{
    // The edit must hold the focus first, or clearing it at the end would raise no focus-out and
    // the text would not reach the field.
    auto* line = kv::widgetByName<QLineEdit>(form, QString::fromUtf16(edit));
    line->setFocus();
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    // Sending the whole text in one event also enters characters that have no key code of their
    // own, such as the Chinese captions.
    QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, text, Qt::NoModifier);
    line->clearFocus(); // the edit writes its field when it loses the focus
}

QString priceTitle(kv::Form* form, const QString& field)
{
    // Finding the column by its field keeps the check independent of the column order.
    auto* grid = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh2");
    return grid->columnTitle(grid->columnOfField(field));
}

TEST(SystemParameterSetup, RenamesThePriceCaptionsOtherFormsShowAndKeepsTheSmsPasswordOutOfTheCache)
{
    Session s;
    // A password already in Information makes the NULL expected later meaningful: the save has to
    // clear it.
    s.exec(QStringLiteral("update Information set SMSPW='old'"));
    kv::Form* form = s.client.openForm(QStringLiteral("TSystemParameterSetup"));
    EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"SMSPW")->echoMode(), QLineEdit::Password);
    type(form, u"OutPrice2", QStringLiteral("  新批发价"));
    type(form, u"SpProperty1", QStringLiteral("O'大类"));
    type(form, u"SMSPW", QStringLiteral("s3cret"));
    s.client.dialogs().answer(kv::mrOk, QStringLiteral("参数更新完成！"));
    kv::clickButton(form, u"RzBitBtn1");
    // Two leading spaces and four characters make the length 6. The length is selected because the
    // row text does not show those spaces.
    EXPECT_EQ(
        s.rows(QStringLiteral("select OutPrice2, len(OutPrice2), SpProperty1, isnull(SMSPW, 'NULL') from Information")),
        "新批发价|6|O'大类|NULL");
    EXPECT_EQ(s.rows(QStringLiteral("select Caption from PriceList where PriceName='OutPrice2'")), "新批发价");
    EXPECT_EQ(s.rows(QStringLiteral("select Value from SystemSecret where Name='SMSPW'")), "s3cret");
    // The apostrophe in the typed caption must arrive doubled inside the SQL literal.
    EXPECT_NE(s.calls("UpDateTableSTR").find("st_UpdateBaseBillName 'O''大类','季节'"), std::string::npos);

    // The next login's cache carries the new caption to the price document, and the window shows
    // the kept password masked.
    s.client.logInAgain(QStringLiteral("ADMIN"), QStringLiteral("ADMIN"));
    kv::Form* prices = s.client.openForm(QStringLiteral("TSetProductPrice"));
    EXPECT_EQ(priceTitle(prices, QStringLiteral("OutPrice2")).trimmed(), QStringLiteral("新批发价"));
    prices->close();
    form = s.client.openForm(QStringLiteral("TSystemParameterSetup"));
    // The masking is only in the display; text() returns the real password.
    EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"SMSPW")->text(), QStringLiteral("s3cret"));
    EXPECT_EQ(s.client.dialogs().unusedCount(), 0);
}

// Nothing is reported done before every answer of the server said yes.
TEST(SystemParameterSetup, ARefusedStepIsShownInsteadOfTheDoneMessage)
{
    struct Case {
        const char* refusedTable;
        const char* refusedWrite;
        const char* priceCaption; // PriceList.Caption of OutPrice2 afterwards
    };
    // The two cases show the order of the writes. A refused PriceList update leaves the old
    // caption, while a refused SystemSecret insert comes when the new caption is already stored.
    // In both, st_UpdateBaseBillName is not sent.
    const Case cases[] = {{"PriceList", "UPDATE", "批发价"}, {"SystemSecret", "INSERT", "新名"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusedTable);
        // Each case gets its own session, so only one trigger is in force at a time.
        Session s({QStringLiteral("CREATE TRIGGER refuse_it BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                       .arg(QLatin1String(c.refusedWrite), QLatin1String(c.refusedTable))});
        kv::Form* form = s.client.openForm(QStringLiteral("TSystemParameterSetup"));
        type(form, u"OutPrice2", QStringLiteral("新名"));
        s.client.dialogs().answer(kv::mrOk, QStringLiteral("代码重复，记录更新失败！"));
        kv::clickButton(form, u"RzBitBtn1");
        EXPECT_EQ(s.rows(QStringLiteral("select Caption from PriceList where PriceName='OutPrice2'")), c.priceCaption);
        EXPECT_EQ(s.calls("UpDateTableSTR").find("st_UpdateBaseBillName"), std::string::npos);
        EXPECT_EQ(s.client.dialogs().unusedCount(), 0);
    }
}

} // namespace
