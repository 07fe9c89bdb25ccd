/*
 * Parses three written-out log lines and checks that the arguments come back without the log's
 * quoting.
 */
#include <gtest/gtest.h>

#include "kv/testsupport/CallLog.h"

namespace {

// A logged line's texts come back as the client sent them.
TEST(CallLog, SentTextsLoseTheLogsQuotesAndEscapes)
{
    // In these raw strings \n, \t and \" are two characters each, as in a log. The comma in 'x, y'
    // must not split the argument, and c='\\' has to come back as c='\'.
    const QList<kvtest::LoggedCall> calls = kvtest::parseCallLog(
        {QStringLiteral(
             R"(2026-12-28T09:14:46.753 127.0.0.1:45948/ADMIN GetDataFromSrvRdt("select * from T where a='x, y' and b=\"q\" and c='\\'", "", "", "") -> record set of 213 bytes [0 ms])"),
         QStringLiteral(
             R"(2026-12-28T09:14:46.754 127.0.0.1:45948/ADMIN UpDateTableSTR("update T set a='1'\nupdate U set b='\t'", "0") -> true [0 ms])"),
         QStringLiteral(
             R"(2026-12-28T09:14:46.755 127.0.0.1:45948/ADMIN SaveADOData(<120 bytes>, "", "", "", "", "") -> true [0 ms])")});
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(kvtest::sentText(calls[0].args.value(0)),
              QStringLiteral(R"(select * from T where a='x, y' and b="q" and c='\')"));
    // Empty quotes give an empty text.
    EXPECT_EQ(kvtest::sentText(calls[0].args.value(1)), QString());
    EXPECT_EQ(kvtest::sentText(calls[1].args.value(0)), QStringLiteral("update T set a='1'\nupdate U set b='\t'"));
    // An argument logged without quotes passes through unchanged.
    EXPECT_EQ(kvtest::sentText(calls[2].args.value(0)), QStringLiteral("<120 bytes>"));
}

} // namespace
