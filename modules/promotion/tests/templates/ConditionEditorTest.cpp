/*
 * Drives the condition editor of a template through its rules for accepting a script: a limit on
 * bytes, a passed check since the last change, and a parameter for the check to work on. Each test
 * starts a new template, works in the editor inside the callback given to editScript, and reads
 * the outcome from the template's data set once the editor has closed. The last 取消 on the form
 * abandons the unsaved template.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "kv/rtl/Form.h"
#include "kv/rtlcore/Encoding.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"

#include "TemplateSession.h"

namespace {

using namespace kvtest::FormSteps;

// A line break weighs two bytes: its own GBK byte and one more added by the count. "中" with a line
// feed after it gives 2 + 1 + 1 = 4.
int scriptBytes(const QString& script) { return static_cast<int>(kv::toGbk(script).size() + script.count(u'\n')); }

// A script naming FAVIP_Points whose text takes bytes bytes: Chinese characters (two each) and one
// letter when the count is odd.
QString scriptOfBytes(int bytes)
{
    const QString head = QStringLiteral("Begin\n  if FAVIP_Points > 1 then\n    Result := '");
    const QString tail = QStringLiteral("'\n  else\n    Result := '000';\nEnd;");
    // The fixed text has 82 characters with 5 line breaks among them, so it weighs 87. For 4900
    // the fill is 4813, that is 2406 Chinese characters and the x; for 4901 it is 4814, that is
    // 2407 and no x. Totals under 87 cannot be built.
    const int fill = bytes - scriptBytes(head + tail);
    return head + QString(fill / 2, QChar(u'中')) + (fill % 2 ? QStringLiteral("x") : QString()) + tail;
}

void setScript(QWidget* editor, const QString& text)
{
    kv::widgetByName<QPlainTextEdit>(editor, u"Memo1")->setPlainText(text);
}

TEST(ConditionEditor, ScriptsOverFourThousandNineHundredGbkBytesAreRefused)
{
    TemplateSession s(adminSession());
    s.newTemplate(QStringLiteral("L01"), QStringLiteral("001"));
    const QString longest = scriptOfBytes(4900);
    // Proves the helper exact first, since the test turns on a single byte.
    ASSERT_EQ(scriptBytes(longest), 4900);
    s.editScript([&s, longest](QWidget* editor) {
        // One byte too long, yet the syntax check passes, so the refusal at 确定 can only come from
        // the length.
        setScript(editor, scriptOfBytes(4901));
        checkScript(s.client, editor, {QStringLiteral("5")}, QStringLiteral("恭喜，检查通过！"));
        s.client.dialogs().answer(kv::mrOk, QStringLiteral("脚本字符数过长！"));
        clickCaption(editor, QStringLiteral("确定"));
        EXPECT_TRUE(editor->isVisible());
        setScript(editor, longest);
        // The new text needs its own check; the one passed by the longer script no longer counts.
        checkScript(s.client, editor, {QStringLiteral("5")}, QStringLiteral("恭喜，检查通过！"));
        clickCaption(editor, QStringLiteral("确定"));
    });
    EXPECT_EQ(s.field("expression"), longest);
    EXPECT_EQ(s.field("Parameters"), QStringLiteral("FAVIP_Points"));
    clickCaption(s.form, QStringLiteral("取消"));
}

TEST(ConditionEditor, AChangeAfterTheCheckAsksForAnotherCheck)
{
    TemplateSession s(adminSession());
    s.newTemplate(QStringLiteral("L02"), QStringLiteral("002"));
    s.editScript([&s](QWidget* editor) {
        // No check has run yet, so 确定 is refused. The answer is queued before the click because
        // the click itself brings up the message.
        s.client.dialogs().answer(kv::mrOk, QStringLiteral("您的脚本尚未通过检查或者脚本检查出错，请检查后确定！"));
        clickCaption(editor, QStringLiteral("确定"));
        setScript(editor, QStringLiteral("Begin if FAPOS_Qty >= 3 then Result := '002' else Result := '000'; End;"));
        checkScript(s.client, editor, {QStringLiteral("4")}, QStringLiteral("恭喜，检查通过！"));
        // A single space, harmless to the syntax, is enough to void the check just passed.
        kv::widgetByName<QPlainTextEdit>(editor, u"Memo1")->insertPlainText(QStringLiteral(" "));
        s.client.dialogs().answer(kv::mrOk, QStringLiteral("您的脚本尚未通过检查或者脚本检查出错，请检查后确定！"));
        clickCaption(editor, QStringLiteral("确定"));
        EXPECT_TRUE(editor->isVisible());
        clickCaption(editor, QStringLiteral("取消"));
    });
    // Leaving the editor by 取消 hands nothing back, even though the script had once passed.
    EXPECT_TRUE(s.field("expression").isEmpty());
    clickCaption(s.form, QStringLiteral("取消"));
}

TEST(ConditionEditor, AStoppedParameterGetsNoTestFieldAndStaysUnreplaced)
{
    TemplateSession s(adminSession());
    s.newTemplate(QStringLiteral("L03"), QStringLiteral("001"));
    s.editScript([&s](QWidget* editor) {
        auto* vip = kv::widgetByName<QListWidget>(editor, u"lbVipFields");
        // The age parameter is a stopped one, hidden from the list until chkShowStopped is clicked
        // further down.
        EXPECT_TRUE(vip->findItems(QStringLiteral("会员年龄"), Qt::MatchExactly).isEmpty());
        setScript(editor,
                  QStringLiteral(
                      "Begin if FAVIP_Age > 1 AND FAVIP_Points > 1 then Result := '001' else Result := '000'; End;"));
        s.client.dialogs().onModal(QStringLiteral("TfrmMakeCheck"), [&s](QWidget* check) {
            const auto edits = kv::widgetByName<QWidget>(check, u"Panel1")->findChildren<QLineEdit*>();
            // The script names two parameters but gets one test field, for the points alone.
            ASSERT_EQ(edits.size(), 1);
            EXPECT_EQ(edits.first()->placeholderText(), QStringLiteral("FAVIP_Points"));
            edits.first()->setText(QStringLiteral("9"));
            // Setting the text from code does not emit editingFinished, so it is emitted by hand
            // to have the value put into the script in Memo2.
            Q_EMIT edits.first()->editingFinished();
            EXPECT_TRUE(kv::widgetByName<QPlainTextEdit>(check, u"Memo2")
                            ->toPlainText()
                            .contains(QStringLiteral("FAVIP_Age > 1 AND 9 > 1")));
            // FAVIP_Age is still a bare name in the tested script, and that makes the check fail.
            s.client.dialogs().answer(kv::mrOk, QStringLiteral("语法错误！"));
            clickCaption(check, QStringLiteral("检查语法"));
            EXPECT_TRUE(check->isVisible());
            clickCaption(check, QStringLiteral("取消"));
        });
        clickCaption(editor, QStringLiteral("检查语法"));
        // Shown with the stopped ones, the age can be tested.
        kv::widgetByName<QCheckBox>(editor, u"chkShowStopped")->click();
        EXPECT_EQ(vip->findItems(QStringLiteral("会员年龄"), Qt::MatchExactly).size(), 1);
        // Now both parameters have a field, in the order the script names them: 30 for the age, 9
        // for the points.
        checkScript(s.client, editor, {QStringLiteral("30"), QStringLiteral("9")}, QStringLiteral("恭喜，检查通过！"));
        clickCaption(editor, QStringLiteral("确定"));
    });
    EXPECT_EQ(s.field("Parameters"), QStringLiteral("FAVIP_Age,FAVIP_Points"));
    clickCaption(s.form, QStringLiteral("取消"));
}

TEST(ConditionEditor, AScriptNamingNoParameterFailsItsCheck)
{
    TemplateSession s(adminSession());
    s.newTemplate(QStringLiteral("L04"), QStringLiteral("001"));
    s.editScript([&s](QWidget* editor) {
        setScript(editor, QStringLiteral("Begin Result := '001'; End;"));
        s.client.dialogs().onModal(QStringLiteral("TfrmMakeCheck"), [&s](QWidget* check) {
            // Without a parameter the check has no script to show, so even this well-formed text
            // ends in the syntax error.
            EXPECT_TRUE(kv::widgetByName<QPlainTextEdit>(check, u"Memo2")->toPlainText().isEmpty());
            s.client.dialogs().answer(kv::mrOk, QStringLiteral("语法错误！"));
            clickCaption(check, QStringLiteral("检查语法"));
            pressKeyIn(check, u"Memo1", Qt::Key_Escape);
        });
        clickCaption(editor, QStringLiteral("检查语法"));
        pressKeyIn(editor, u"Memo1", Qt::Key_Escape);
    });
    EXPECT_TRUE(s.field("expression").isEmpty());
    clickCaption(s.form, QStringLiteral("取消"));
}

} // namespace
