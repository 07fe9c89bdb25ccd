/*
 * Pins down how a rule script is cut into words at its operators and how the parameter names among
 * them are collected into a comma-separated list. The expected values include names shortened by
 * the cutting.
 */
#include <gtest/gtest.h>

#include "RuleParameters.h"

namespace {

TEST(RuleParameters, TheScriptsNamesAreListedOnceInTheOrderMet)
{
    // AND and OR are cut in either case and inside words: FAVIP_Brand loses "and" and leaves
    // FAVIP_Br, FAPOS_Color loses "or" and what follows. A semicolon is kept, and a lower-case
    // prefix is no parameter.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"if FAVIP_Points > 100 and FAPOS_Amount > 50 then", u"FAVIP_Points,FAPOS_Amount"},
        {u"if FAVIP_Points>1 OR FAVIP_Points<9 then", u"FAVIP_Points"},
        {u"if FAVIP_Brand = 'A' then", u"FAVIP_Br"},
        {u"if FAPOS_Color = 'R' then", u"FAPOS_Col"},
        {u"Result := FAPOS_Qty;", u"FAPOS_Qty;"},
        {u"if favip_Points > 1 then", u""},
        {u"Begin Result := '000'; End;", u""},
        {u"", u""},
    };
    for (const auto& [script, expected] : cases) {
        SCOPED_TRACE(QString::fromUtf16(script).toStdString());
        EXPECT_EQ(ExtractParameters(QString::fromUtf16(script)), QString::fromUtf16(expected));
    }
}

TEST(RuleParameters, OperatorsAreCutOutAlsoInsideNames)
{
    EXPECT_EQ(ScriptOperators().size(), 14);
    EXPECT_EQ(ScriptWords(QStringLiteral("(FAVIP_Points+1)*2>=FAPOS_Amount\nthen")),
              (QStringList{QStringLiteral("FAVIP_Points"), QStringLiteral("1"), QStringLiteral("2"),
                           QStringLiteral("FAPOS_Amount"), QStringLiteral("then")}));
}

} // namespace
