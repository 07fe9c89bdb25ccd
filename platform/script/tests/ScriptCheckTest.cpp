/*
 * Feeds scripts to the syntax checker and looks at the verdict, the error position and the reason.
 * A table covers accepted and rejected rule scripts, which go through checkRuleScript and so get
 * their header added. Separate tests cover modules that bring their own header, the position of an
 * undeclared name, and nesting far beyond the parser's limit.
 */
#include <gtest/gtest.h>

#include "kv/script/ScriptCheck.h"

namespace {

struct Case {
    const char* name;
    // UTF-16 literals let the table hold Chinese text and go straight into QString::fromUtf16,
    // which reads up to the terminating null.
    const char16_t* script;
    bool passes;
};

// The editor's default script with the kind code in place of #value and a condition inserted by
// its buttons: blanks around AND/OR, no parentheses.
const Case kCases[] = {
    {"default script with a button-built condition",
     u"Begin \n  if 500 > 100 AND 60 >= 50 then\n    Result := '003'\n  else\n    Result := '000';   \nEnd;", true},
    {"OR and AND chained",
     u"Begin\n if 1 = 1 OR 2 < 3 AND 'a' <> 'b' OR 4 <= 5 then Result := '001' else Result := '000';\nEnd;", true},
    {"keywords in any letter case", u"begin IF 1=1 and 2=2 THEN result := '001' ELSE Result:='000' end;", true},
    {"nested if",
     u"Begin\n if 1 > 0 then\n  if 2 > 1 then Result := '002' else Result := '000'\n else\n  Result := '000';\nEnd;",
     true},
    {"arithmetic and parentheses",
     u"Begin if (100 + 20) * 2 / 4 - -1 >= (60) then Result := '007' else Result := '000'; End;", true},
    {"nested Begin block and statements", u"Begin Begin Result := '000'; Result := Result + 'x' End; ; End;", true},
    {"decimal numbers and doubled quote", u"Begin if 12.5 > 3 then Result := 'it''s' else Result := '000' End;", true},
    {"Chinese text in quotes", u"Begin if '会员' = '会员' then Result := '002' else Result := '000'; End;", true},

    {"unreplaced parameter name", u"Begin if FAVIP_Points > 100 then Result := '001' else Result := '000'; End;",
     false},
    {"unreplaced #value", u"Begin if 1 > 0 then Result := #value else Result := '000'; End;", false},
    {"empty text", u"", false},
    {"empty condition", u"Begin if  then Result := '001' else Result := '000'; End;", false},
    {"opening parenthesis unbalanced", u"Begin if (1 > 0 then Result := '001' else Result := '000'; End;", false},
    {"closing parenthesis unbalanced", u"Begin if 1 > 0) then Result := '001' else Result := '000'; End;", false},
    {"missing End;", u"Begin if 1 > 0 then Result := '001' else Result := '000';", false},
    {"End without its semicolon", u"Begin Result := '000' End", false},
    {"semicolon before else", u"Begin if 1 > 0 then Result := '001'; else Result := '000'; End;", false},
    {"operator left dangling", u"Begin if 1 > 0 AND then Result := '001' else Result := '000'; End;", false},
    {"two comparisons unjoined", u"Begin if 1 > 0 2 > 1 then Result := '001' End;", false},
    {"comparison chained without AND", u"Begin if 1 < 2 < 3 then Result := '001' End;", false},
    {"assignment with = instead of :=", u"Begin Result = '001'; End;", false},
    {"assignment to another name", u"Begin X := '001'; End;", false},
    {"unterminated text", u"Begin Result := '001; End;", false},
    {"stray character", u"Begin Result := '001' & '2'; End;", false},
    {"text after End;", u"Begin Result := '000'; End; Result := '1';", false},
};

TEST(ScriptCheck, RuleScriptsPassOrFail)
{
    for (const Case& c : kCases) {
        // Adds the case name to a failure message, since all cases share the same two checks.
        SCOPED_TRACE(c.name);
        const kv::ScriptCheck check = kv::checkRuleScript(QString::fromUtf16(c.script));
        EXPECT_EQ(check.ok, c.passes) << check.reason.toStdString() << " at " << check.position;
        // A reason must be present exactly when the check fails, so a failure without an
        // explanation is caught too.
        EXPECT_EQ(check.reason.isEmpty(), c.passes);
    }
}

TEST(ScriptCheck, ModuleNeedsItsFunctionHeader)
{
    EXPECT_TRUE(kv::checkScriptModule(QStringLiteral("function GetResult:string;\nBegin Result := '000'; End;")).ok);
    EXPECT_FALSE(kv::checkScriptModule(QStringLiteral("Begin Result := '000'; End;")).ok);
    // The header here has a name but no colon and result type, so parsing stops at the semicolon
    // after GetResult.
    EXPECT_FALSE(kv::checkScriptModule(QStringLiteral("function GetResult;\nBegin Result := '000'; End;")).ok);
}

TEST(ScriptCheck, FailurePointsAtTheOffendingName)
{
    const QString script = QStringLiteral("Begin if FAVIP_Points > 1 then Result := '1' End;");
    const kv::ScriptCheck check = kv::checkRuleScript(script);
    ASSERT_FALSE(check.ok);
    // The name starts at offset 9 of the script. With the header and its line break in front it
    // stands at 36, so this fails if the 27 characters are not taken off again.
    EXPECT_EQ(check.position, script.indexOf(QStringLiteral("FAVIP_Points")));
    // The reason quotes the name in upper case because the tokenizer folds names; the position
    // still refers to the text as written.
    EXPECT_TRUE(check.reason.contains(QStringLiteral("FAVIP_POINTS")));
}

TEST(ScriptCheck, DeepNestingFailsInsteadOfRunningTheStackOut)
{
    // Builds a condition with depth pairs of parentheses around a single 1; the pairs are
    // balanced, so only the nesting can make it fail.
    const auto nested = [](int depth) {
        return QStringLiteral("Begin if ") + QString(depth, QLatin1Char('(')) + QStringLiteral("1")
               + QString(depth, QLatin1Char(')')) + QStringLiteral(" > 0 then Result := '1' End;");
    };
    // The If statement takes one level, the parentheses 100 and the number inside one more, which
    // makes 102 of the 256 allowed.
    EXPECT_TRUE(kv::checkRuleScript(nested(100)).ok);
    // Here the 256th opening parenthesis would be level 257, so parsing stops there and the
    // recursion never grows with the input.
    const kv::ScriptCheck deep = kv::checkRuleScript(nested(100000));
    EXPECT_FALSE(deep.ok);
    EXPECT_EQ(deep.reason, QStringLiteral("nested too deeply"));
    // A run of minus signs nests without any parenthesis, since each sign is one more call of
    // factor; it has to hit the same limit.
    EXPECT_FALSE(kv::checkRuleScript(QStringLiteral("Begin Result := ") + QString(100000, QLatin1Char('-'))
                                     + QStringLiteral("1 End;"))
                     .ok);
}

} // namespace
