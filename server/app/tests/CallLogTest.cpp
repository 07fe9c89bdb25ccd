#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "kv/rtlcore/Exceptions.h"
#include "kv/server/CallLog.h"

using kv::RemoteValue;

namespace {

RemoteValue t(const char* s) { return RemoteValue::fromText(QString::fromUtf8(s)); }

TEST(CallLog, SecretsAreMasked)
{
    const char* digest = "e10adc3949ba59abbe56e057f20f883e";
    struct Case {
        const char* method;
        kv::RemoteArgs args;
        const char* expected;
    } cases[] = {
        {"GetLogin", {t("001"), t(digest), t("T01")}, R"("001", ***, "T01")"},
        {"BeginPosBusiness", {t("S01"), t("S01"), t("001"), t("secret")}, R"("S01", "S01", "001", ***)"},
        {"EndPosBusiness", {t("S01"), t("S01"), t("001"), t("secret")}, R"("S01", "S01", "001", ***)"},
        {"GetDataFromSrvRdt",
         {t("Exec st_CheckUserLoginNew '001','e10adc3949ba59abbe56e057f20f883e','/1','0'"), t(""), t(""), t("")},
         R"("Exec st_CheckUserLoginNew '001','***','/1','0'", "", "", "")"},
        {"UpDateTableSTR",
         {t("Update UserList set PWD = 'E10ADC3949BA59ABBE56E057F20F883E' where  ULDM ='001'"), t("0")},
         R"("Update UserList set PWD = '***' where  ULDM ='001'", "0")"},
        // Only the texts of the login check and of password changes are searched for digests.
        {"GetDataFromSrvRdt",
         {t("SELECT 'e10adc3949ba59abbe56e057f20f883e'"), t(""), t(""), t("")},
         R"("SELECT 'e10adc3949ba59abbe56e057f20f883e'", "", "", "")"},
        {"CanDelbaseDoc", {RemoteValue::fromInt(0), t("D1"), t(""), t("")}, R"(0, "D1", "", "")"},
        {"SaveADOData", {RemoteValue::fromRecordSet(QByteArray(10, 'x')), t("")}, R"(<record set, 10 bytes>, "")"},
        {"X",
         {t("a\"b\nc"), RemoteValue::null(), RemoteValue::fromFloat(1.5), RemoteValue::fromBool(true)},
         R"("a\"b\nc", null, 1.5, true)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvserver::CallLog::formatArgs(QString::fromLatin1(c.method), c.args), QString::fromUtf8(c.expected))
            << c.method;
}

// Outcomes and errors may quote the call's SQL or arguments: the same secrets are masked there.
TEST(CallLog, SecretsAreMaskedInOutcomes)
{
    const char* digest = "e10adc3949ba59abbe56e057f20f883e";
    const QString update = QStringLiteral("Update UserList set PWD = '%1' where  ULDM ='001'").arg(digest);
    struct Case {
        const char* method;
        kv::RemoteArgs args;
        QString outcome;
        const char* expected;
    } cases[] = {
        {"UpDateTableSTR",
         {RemoteValue::fromText(update), t("0")},
         QStringLiteral("false: no such table: UserList (in: %1)").arg(update),
         "false: no such table: UserList (in: Update UserList set PWD = '***' where  ULDM ='001')"},
        {"UpDateTableSTR",
         {RemoteValue::fromText(update.toUpper()), t("0")},
         QStringLiteral("false: digest %1 refused").arg(digest),
         "false: digest *** refused"},
        {"GetLogin",
         {t("001"), t(digest), t("T01")},
         QStringLiteral("error: GetLogin: clerk 001 digest %1").arg(digest),
         "error: GetLogin: clerk 001 digest ***"},
        {"BeginPosBusiness",
         {t("S01"), t("S01"), t("001"), t("pa55")},
         "error: BeginPosBusiness: password pa55 wrong",
         "error: BeginPosBusiness: password *** wrong"},
        {"EndPosBusiness", {t("S01"), t("S01"), t("001"), t("")}, "false: closed", "false: closed"},
        // Texts that carry no secret keep their digits.
        {"GetDataFromSrvRdt",
         {t("SELECT 'e10adc3949ba59abbe56e057f20f883e'"), t(""), t(""), t("")},
         QStringLiteral("record set of 10 bytes %1").arg(digest),
         "record set of 10 bytes e10adc3949ba59abbe56e057f20f883e"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvserver::CallLog::maskSecrets(QString::fromLatin1(c.method), c.args, c.outcome),
                  QString::fromUtf8(c.expected))
            << c.method;
}

TEST(CallLog, OneLinePerCall)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("calls.log");
    {
        kvserver::CallLog log(path);
        log.write("127.0.0.1:5", "GetLogin", {t("001"), t("abc"), t("T")}, "text of 3 characters", 12);
        log.write("127.0.0.1:5", "TestRaise", {t("x")}, "false: two\nlines", 0);
        // Texts that look like placeholders stay as written, and the time stays in its place.
        log.write("127.0.0.1:5", "OpenSQL", {t("select 1 where a like '%1%'")}, "50% of %2", 7);
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(R"( 127.0.0.1:5 GetLogin("001", ***, "T") -> text of 3 characters [12 ms])"))
        << lines[0].toStdString();
    EXPECT_FALSE(lines[0].contains("abc"));
    EXPECT_TRUE(lines[1].contains(R"(-> false: two\nlines [0 ms])")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(R"( 127.0.0.1:5 OpenSQL("select 1 where a like '%1%'") -> 50% of %2 [7 ms])"))
        << lines[2].toStdString();
}

TEST(CallLog, UnwritableFileRaises)
{
    EXPECT_THROW(kvserver::CallLog("/nonexistent-folder/x/calls.log"), kv::Exception);
}

} // namespace
