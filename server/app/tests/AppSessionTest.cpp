#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "AppSession.h"
#include "Database.h"
#include "Exceptions.h"
#include "MethodRegistry.h"
#include "ProtocolMethods.h"

using kv::RemoteValue;

namespace {

// In this test program no business area is linked, so the protocol's other methods are missing.
TEST(AppSession, MissingMethodsAnswerErrorsNamingThem)
{
    QTemporaryDir dir;
    const QString db = dir.filePath("s.db");
    appsrv::createDatabase(db, {});
    appsrv::AppSession s(db, "test", nullptr);
    struct Case {
        const char* method;
        const char* error;
    } cases[] = {
        {"CheckStandard", "Method CheckStandard is not implemented on this server"},
        {"UpdatetProductPrice", "Method UpdatetProductPrice is not implemented on this server"},
        {"UpdateProductPrice", "Unknown method UpdateProductPrice"},
        {"", "Unknown method "},
    };
    for (const auto& c : cases) {
        try {
            s.call(QString::fromLatin1(c.method), {RemoteValue::fromText("")});
            ADD_FAILURE() << c.method << " answered";
        } catch (const kv::Exception& e) {
            EXPECT_EQ(e.message(), QString::fromLatin1(c.error));
        }
    }
    EXPECT_EQ(s.call("GetDataFromSrvRdt", {RemoteValue::fromText("SELECT 1 AS one"), RemoteValue::fromText(""),
                                           RemoteValue::fromText(""), RemoteValue::fromText("")})
                  .kind(),
              RemoteValue::Kind::RecordSet);
}

TEST(AppSession, ProtocolMethodNamesAreExact)
{
    EXPECT_TRUE(appsrv::isProtocolMethod(u"CustAveryDayInOutStockSub"));
    EXPECT_TRUE(appsrv::isProtocolMethod(u"CheckMoveGoodsUNExcuted"));
    EXPECT_TRUE(appsrv::isProtocolMethod(u"EndPosBusiness"));
    EXPECT_FALSE(appsrv::isProtocolMethod(u"getlogin"));
    EXPECT_FALSE(appsrv::isProtocolMethod(u"CheckMoveGoodsUnExecuted"));
}

TEST(AppSession, MissingDatabaseIsRefused)
{
    QTemporaryDir dir;
    EXPECT_THROW(appsrv::AppSession(dir.filePath("absent.db"), "test", nullptr), kv::Exception);
}

} // namespace
