/*
 * Checks the constant tables of remote methods, the lookups by name over them and the matching of
 * argument types to kinds. The run-time tests walk kv::protocolMethods or look up single names;
 * the type checks are static_asserts, so a break there stops the build instead of failing a test.
 * The update server's methods sit in a second table with a lookup of its own.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "kv/remote/Protocol.h"

using kv::CallFailure;

namespace {

TEST(Protocol, TableIsWellFormed)
{
    std::set<std::string, std::less<>> names;
    for (const kv::ProtocolMethod& m : kv::protocolMethods) {
        SCOPED_TRACE(std::string(m.name));
        EXPECT_TRUE(names.insert(std::string(m.name)).second) << "listed twice";
        // One letter stands for one argument, so "WSW" takes three. An empty string, a method
        // without arguments, passes too. V is not among the letters here; it occurs in the update
        // server's table.
        EXPECT_EQ(m.argKinds.find_first_not_of("WDISF"), std::string_view::npos);
        EXPECT_NE(std::string_view("BTAP").find(m.answerKind), std::string_view::npos);
    }
}

TEST(Protocol, TheUpdateServersTableIsApart)
{
    // An ASSERT, because the next line dereferences the result and a null there would crash the
    // whole test program.
    ASSERT_NE(kv::findUpdateProtocolMethod(u"GetVInfo"), nullptr);
    EXPECT_EQ(kv::findUpdateProtocolMethod(u"GetVInfo")->argKinds, "WWWWVV");
    EXPECT_EQ(kv::findUpdateProtocolMethod(u"CheckUpdateStatus")->argKinds, "WWW");
    EXPECT_EQ(kv::findUpdateProtocolMethod(u"GetDataFromSrvRdt"), nullptr);
    EXPECT_EQ(kv::findProtocolMethod(u"GetVInfo"), nullptr);
    static_assert(kv::updateProtocolMethod("GetVInfo").answerKind == 'B');
    // A by-reference variant is any simple value, never bytes.
    EXPECT_TRUE(kv::protocolArgFits('V', kv::RemoteValue::null()));
    EXPECT_TRUE(kv::protocolArgFits('V', kv::RemoteValue::fromText("x")));
    EXPECT_TRUE(kv::protocolArgFits('V', kv::RemoteValue::fromInt(qint32(1))));
    EXPECT_FALSE(kv::protocolArgFits('V', kv::RemoteValue::fromBytes("x")));
}

// The client wrappers' failure kinds: a few methods fail their own way, every other is guarded.
TEST(Protocol, FailureKindOfEveryMethod)
{
    const std::pair<std::string_view, CallFailure> others[] = {
        {"GetDataFromSrvRdt", CallFailure::Closing},       {"SaveADOData", CallFailure::Closing},
        {"NonBusinessDays", CallFailure::Closing},         {"GetDataFromServer", CallFailure::Split},
        {"CanDelbaseDoc", CallFailure::Reconnecting},      {"UpdateUpBillToDownBillExeNumb", CallFailure::Reconnecting},
        {"ApplyUpdateMrpData", CallFailure::Reconnecting},
    };
    for (const kv::ProtocolMethod& m : kv::protocolMethods) {
        SCOPED_TRACE(std::string(m.name));
        CallFailure expected = CallFailure::Guarded;
        for (const auto& [name, kind] : others)
            if (name == m.name)
                expected = kind;
        EXPECT_EQ(m.failure, expected);
    }
    // A misspelt name in the list would match no entry in the loop above and its kind would go
    // unchecked without notice, so each name must also be found in the table.
    for (const auto& [name, kind] : others)
        EXPECT_NE(kv::findProtocolMethod(name), nullptr) << name;
}

TEST(Protocol, NamesAreFoundInTheirExactSpelling)
{
    // The names not found differ from a real one by case, by a tidied spelling, by a trailing
    // space, or are empty: the lookup neither trims nor folds.
    struct Case {
        const char16_t* name;
        bool found;
    } cases[] = {
        {u"CustAveryDayInOutStockSub", true},
        {u"CheckMoveGoodsUNExcuted", true},
        {u"UpdatetProductPrice", true},
        {u"EndPosBusiness", true},
        {u"getlogin", false},
        {u"CheckMoveGoodsUnExecuted", false},
        {u"UpdateProductPrice", false},
        {u"GetLogin ", false},
        {u"", false},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        const kv::ProtocolMethod* m = kv::findProtocolMethod(QStringView(name));
        EXPECT_EQ(m != nullptr, c.found) << name.toStdString();
        // Both overloads must give the same table entry, or both null.
        EXPECT_EQ(kv::findProtocolMethod(std::string_view(name.toStdString())), m) << name.toStdString();
        if (m) {
            EXPECT_EQ(kv::protocolMethodName(*m), name);
        }
    }
}

TEST(Protocol, ArgumentTypesGiveTheirKinds)
{
    static_assert(kv::protocolArgsFit<>(""));
    static_assert(kv::protocolArgsFit<QByteArray, QString, qint32, qint16, float>("DWISF"));
    // The width is part of the kind, and so is the order.
    static_assert(!kv::protocolArgsFit<qint16>("I"));
    static_assert(!kv::protocolArgsFit<qint32>("S"));
    static_assert(!kv::protocolArgsFit<double>("F"));
    static_assert(!kv::protocolArgsFit<qint64>("I"));
    static_assert(!kv::protocolArgsFit<QString, QByteArray>("DW"));
    static_assert(!kv::protocolArgsFit<QString>("WW"));
    static_assert(!kv::protocolArgsFit<QString, QString>("W"));
    static_assert(!kv::protocolArgsFit<const char*>("W"));
    constexpr kv::ProtocolMethodName name("MaintenanceBillID");
    static_assert(name.method().argKinds == "WSW");
    // Compares addresses: the compile-time name refers to the table's own entry, not to a copy
    // with equal fields.
    static_assert(&name.method() == kv::findProtocolMethod(std::string_view("MaintenanceBillID")));
    SUCCEED();
}

} // namespace
