/*
 * Runs a table of cases through inputQuery, which takes a caption, a prompt and a value it may
 * change. A handler registered for the modal box reads the prompt and the default, types if the
 * case says so, then clicks a button or closes the box. The return value and the value left behind
 * are compared afterwards, together with what the script recorded.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "kv/rtl/InputQuery.h"
#include "kv/rtltest/DialogScript.h"

namespace {

// The box as the operator meets it: caption, prompt and the default in the edit; OK hands over
// what was typed, Cancel and closing leave the value alone.
TEST(RtlInputQuery, OkHandsOverTheTypedTextAndCancelKeepsTheValue)
{
    const struct {
        const char* what;
        const char* button; // empty: the box is closed
        // Null means nothing is typed, so the default stays in the edit.
        const char* typed;
        bool answer;
        const char* value;
    } cases[] = {
        {"ok with the default", "btnOk", nullptr, true, "1"},
        {"ok with a typed count", "btnOk", "2", true, "2"},
        {"ok with a quote", "btnOk", "2'", true, "2'"},
        {"cancel", "btnCancel", "5", false, "1"},
        {"closed", "", "5", false, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh script for each case keeps shown() at one entry.
        kv::DialogScript script;
        QString shownPrompt;
        QString shownDefault;
        script.onModal(QStringLiteral("InputQuery"), [&](QWidget* box) {
            shownPrompt = kv::widgetByName<QLabel>(box, u"Prompt")->text();
            shownDefault = kv::editText(box, u"Edit1");
            if (c.typed)
                kv::setEditText(box, u"Edit1", QString::fromUtf8(c.typed));
            if (*c.button)
                kv::clickButton(box, QString::fromLatin1(c.button));
            else
                box->close();
        });
        // Starting from 1 each time lets the cancel cases prove that the typed 5 was dropped.
        QString value = QStringLiteral("1");
        EXPECT_EQ(kv::inputQuery(QStringLiteral("查询"), QStringLiteral("请输入要查询的打印次数"), value), c.answer);
        EXPECT_EQ(value, QString::fromUtf8(c.value));
        EXPECT_EQ(shownPrompt, QStringLiteral("请输入要查询的打印次数"));
        EXPECT_EQ(shownDefault, QStringLiteral("1"));
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.shown().first().caption, QStringLiteral("查询"));
        EXPECT_EQ(script.shown().first().kind, kv::DialogKind::Modal);
    }
}

} // namespace
