/*
 * Checks the client's call wrappers against protocolMethods, the table that gives each server
 * method its name, argument kinds and way of failing. wrapperCalls() holds a sample call per
 * method, and the loops walk the table and find the sample through wrapperOf(). The failure tests
 * take the network down, let the server raise an error or stop it, and then look at the text
 * raised, the growth of the server's log and the state of the connection. A closing wrapper leaves
 * the connection closed, so the loops reconnect before they go on.
 */
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <QThread>

#include "kv/data/DataSet.h"
#include "kv/framework/ConnectionHealthUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/RemoteCall.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtltest/DialogScript.h"

#include "RemoteFixture.h"

using kv::RemoteValue;

namespace {

// The texts of the split wrappers tell which test stopped the call, the one for the network or the
// one for the connection. A guarded wrapper raises ConnectionError in both cases.
const QString SplitNetworkDown = QStringLiteral("网络连接已断开,请检查网络配置！...");
const QString SplitNotConnected = QStringLiteral("远程服务器连接错误！...");

RemoteValue t(const QString& s) { return RemoteValue::fromText(s); }

// One call of every wrapper of the protocol table, by method name. The values matter only where a
// test reads them back (the SQL texts answer a record set, MaintenanceBillID's counter is 7).
struct WrapperCall {
    std::string_view method;
    // Takes the data set to be filled. Samples whose wrapper returns its answer in another way
    // ignore it, so one signature serves the whole list.
    std::function<void(kv::DataSet&)> call;
};

const std::vector<WrapperCall>& wrapperCalls()
{
    // The lambdas capture this text by value. The list is static and outlives the local variable,
    // so a capture by reference would dangle after the first call.
    const QString e;
    static const std::vector<WrapperCall> calls = {
        {"GetDataFromSrvRdt", [e](kv::DataSet&) { CallGetDataFromSrvRdt(QStringLiteral("SELECT 1 AS A"), e, e, e); }},
        {"SaveADOData", [e](kv::DataSet&) { CallSaveADOData(QByteArray(), e, e, e, e, e); }},
        {"UpDateTableSTR", [e](kv::DataSet&) { CallUpDateTableSTR(e, e); }},
        {"GetDataFromServer", [e](kv::DataSet& set) { GetDataFromServer(set, QStringLiteral("SELECT 1 AS A"), e, e); }},
        {"GetOutNumber", [e](kv::DataSet&) { CallGetOutNumber(e); }},
        {"GetInNumber", [e](kv::DataSet&) { CallGetInNumber(e, e); }},
        {"CheckOperationState", [e](kv::DataSet&) { CallCheckOperationState(e, e, e); }},
        {"UpdateOrderNoticeAmount", [e](kv::DataSet&) { CallUpdateOrderNoticeAmount(e, e, e, e, e, e, e, e); }},
        {"CheckMoveGoodsUNExcuted", [e](kv::DataSet&) { CallCheckMoveGoodsUNExcuted(e); }},
        {"MusterFreightCreate", [e](kv::DataSet&) { CallMusterFreightCreate(e, e, e, e, e, e, 0.5f, 0.25f); }},
        {"CheckStandard", [e](kv::DataSet&) { CallCheckStandard(e, e, e); }},
        {"GetQueryDataFromServer", [e](kv::DataSet& set) { CallGetQueryDataFromServer(set, e, e, e); }},
        {"ApplyUpdateMaster", [e](kv::DataSet&) { CallApplyUpdateMaster(QByteArray(), e, e, e, e, e); }},
        {"ApplyUpdateDelta", [e](kv::DataSet&) { CallApplyUpdateDelta(QByteArray(), e, e, e, e, e, e, e); }},
        {"ApplyUpdateMrpData", [e](kv::DataSet&) { CallApplyUpdateMrpData(QByteArray(), e, e, e, e, e, e, e, e, e); }},
        {"CanDelbaseDoc", [](kv::DataSet&) { CallCanDelbaseDoc(0, QStringLiteral("D01"), {}, {}); }},
        {"CreateStorageList", [e](kv::DataSet&) { CallCreateStorageList(e); }},
        {"UpdatetProductPrice", [e](kv::DataSet&) { CallUpdatetProductPrice(e); }},
        {"UpdatetProductCostPrice", [e](kv::DataSet&) { CallUpdatetProductCostPrice(e); }},
        {"UpdateOrderQuitAmount", [e](kv::DataSet&) { CallUpdateOrderQuitAmount(e, e, e, e, e, e, e); }},
        {"StoreClosingProductSign", [e](kv::DataSet&) { CallStoreClosingProductSign(e, e, e, e); }},
        {"MaintenanceBillID", [e](kv::DataSet&) { CallMaintenanceBillID(e, 7, e); }},
        {"StoragePLCreate", [e](kv::DataSet&) { CallStoragePLCreate(e, e, e, e); }},
        {"CreateAdjustData", [e](kv::DataSet&) { CallCreateAdjustData(e, e, e, e, e, e); }},
        {"CustAveryDayInOutStockSub", [e](kv::DataSet&) { CallCustAveryDayInOutStockSub(e, e); }},
        {"ProductStockChangeCompList", [e](kv::DataSet&) { CallProductStockChangeCompList(e, e, e, e, e); }},
        {"UpdateUpBillToDownBillExeNumb",
         [e](kv::DataSet&) { CallUpdateUpBillToDownBillExeNumb(e, e, e, e, e, e, e, e); }},
        {"WholeMusterFreightExe", [e](kv::DataSet&) { CallWholeMusterFreightExe(e, e, e); }},
        {"WholeMusterFreightExeJudge", [e](kv::DataSet& set) { CallWholeMusterFreightExeJudge(set, e, e, e); }},
        {"StorageDataAnalyse", [e](kv::DataSet& set) { CallStorageDataAnalyse(set, e, e, e, e, e, e); }},
        {"WholeMixOrdExe", [e](kv::DataSet&) { CallWholeMixOrdExe(e, e); }},
        {"NonBusinessDays", [e](kv::DataSet&) { CallNonBusinessDays(e, QStringLiteral("A/B")); }},
        {"GetLogin", [e](kv::DataSet&) { CallGetLogin(e, e, e); }},
        {"BeginPosBusiness", [e](kv::DataSet&) { CallBeginPosBusiness(e, e, e, e); }},
        {"EndPosBusiness", [e](kv::DataSet&) { CallEndPosBusiness(e, e, e, e); }},
    };
    return calls;
}

// The wrapper of a method of the table.
const WrapperCall& wrapperOf(const kv::ProtocolMethod& m)
{
    // Returns a reference into the static list, which stays valid after the call; the tests rely
    // on that when they store it.
    for (const WrapperCall& w : wrapperCalls())
        if (w.method == m.name)
            return w;
    static const WrapperCall none{{}, [](kv::DataSet&) { ADD_FAILURE() << "no wrapper"; }};
    return none;
}

TEST(GlobalUnitTable, OneWrapperForEveryMethodOfTheTable)
{
    // Equal sizes alone would not do: a sample listed twice could hide one that is missing.
    // Together with the lookups in both directions they make the match one to one.
    ASSERT_EQ(wrapperCalls().size(), kv::protocolMethods.size());
    for (const WrapperCall& w : wrapperCalls())
        EXPECT_NE(kv::findProtocolMethod(w.method), nullptr) << w.method;
    for (const kv::ProtocolMethod& m : kv::protocolMethods)
        EXPECT_EQ(wrapperOf(m).method, m.name);
}

// A call of the table that compiles: the method answers as the call expects, with arguments of the
// table's kinds.
template <kv::ProtocolMethodName Name, class... Args>
concept Callable = requires(const Args&... args)
{
    // The requires expression asks just whether this call would compile and runs nothing. For
    // that, a mismatch has to be a constraint that is not met; an error inside the function body
    // would stop the build instead of giving false.
    callProtocolMethod<Name>(args...);
};
template <kv::ProtocolMethodName Name, class... Args>
concept Fillable = requires(kv::DataSet& set, const Args&... args)
{
    fillFromProtocolMethod<Name>(set, args...);
};

TEST(GlobalUnitTable, CallsOtherThanTheTableDoNotCompile)
{
    static_assert(Callable<"GetOutNumber", QString>);
    static_assert(Callable<"MaintenanceBillID", QString, qint16, QString>);
    static_assert(Callable<"CanDelbaseDoc", qint32, QString, QString, QString>);
    static_assert(Callable<"MusterFreightCreate", QString, QString, QString, QString, QString, QString, float, float>);
    static_assert(Fillable<"GetDataFromServer", QString, QString, QString>);
    // One argument fewer or more, one of another kind or width, a text where data goes.
    static_assert(!Callable<"GetOutNumber">);
    // The method takes exactly one QString, so both none and two are turned down. A const char* is
    // turned down as well, although QString could be built from it: the types must match without
    // conversion.
    static_assert(!Callable<"GetOutNumber", QString, QString>);
    static_assert(!Callable<"GetOutNumber", const char*>);
    // The counter is a qint16. A qint32 would convert silently in an ordinary call, but here the
    // width is part of the protocol, just as float and double differ below.
    static_assert(!Callable<"MaintenanceBillID", QString, qint32, QString>);
    static_assert(!Callable<"CanDelbaseDoc", qint16, QString, QString, QString>);
    static_assert(
        !Callable<"MusterFreightCreate", QString, QString, QString, QString, QString, QString, double, float>);
    static_assert(!Callable<"SaveADOData", QString, QString, QString, QString, QString, QString>);
    // A data packet goes into a data set, any other answer does not.
    static_assert(!Callable<"GetDataFromServer", QString, QString, QString>);
    static_assert(!Fillable<"GetDataFromSrvRdt", QString, QString, QString, QString>);
    SUCCEED();
}

TEST(GlobalUnitTableDeathTest, MethodOfTheTableCalledByNameOtherwiseStopsTheProgram)
{
    // This style starts the test program anew for each death test instead of continuing in a plain
    // fork, which is unreliable once other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The first call below has the argument kinds the table wants, one 32-bit integer and three
    // texts. Its fault is the failure kind: CanDelbaseDoc is a reconnecting method and is called
    // as a guarded one.
    const auto t = [](const char* s) { return RemoteValue::fromText(QString::fromLatin1(s)); };
    // Each fails before anything is sent: there is no server here.
    EXPECT_DEATH(callServerBoolean(CallFailure::Guarded, QStringLiteral("CanDelbaseDoc"),
                                   {RemoteValue::fromInt(qint32(0)), t(""), t(""), t("")}),
                 "CanDelbaseDoc is called otherwise than the protocol table says");
    // One text where the method takes two.
    EXPECT_DEATH(callServerBoolean(CallFailure::Guarded, QStringLiteral("GetInNumber"), {t("")}),
                 "GetInNumber is called otherwise");
    // The number of arguments is right, but the counter is sent with 32 bits instead of 16.
    EXPECT_DEATH(callServerBoolean(CallFailure::Guarded, QStringLiteral("MaintenanceBillID"),
                                   {t(""), RemoteValue::fromInt(qint32(1)), t("")}),
                 "MaintenanceBillID is called otherwise");
    // Two texts are what this method takes, so here the arguments agree. The kind of answer and
    // the failure kind have to agree with the table as well.
    EXPECT_DEATH(callServerText(CallFailure::Guarded, QStringLiteral("GetInNumber"), {t(""), t("")}),
                 "GetInNumber is called otherwise");
}

const char* kindName(CallFailure kind)
{
    // Without a default label a compiler can warn when a kind is added to the enumeration and not
    // here. The return after the switch serves values outside the enumeration.
    switch (kind) {
    case CallFailure::Guarded: return "guarded";
    case CallFailure::Closing: return "closing";
    case CallFailure::Split: return "split";
    case CallFailure::Reconnecting: return "reconnecting";
    }
    return "?";
}

class GlobalUnitFailureKinds : public RemoteFixture {
protected:
    void SetUp() override
    {
        RemoteFixture::SetUp();
        startClient();
    }
    // A call that works, to tell a usable connection from a closed one.
    bool probe() { return callServerBoolean(CallFailure::Guarded, QStringLiteral("TestTrue"), {t(""), t("")}); }
};

TEST_F(GlobalUnitFailureKinds, NetworkDownSendsNothingAndOnlyClosingWrappersClose)
{
    kv::DataSet set;
    struct Case {
        std::string what;
        std::function<void()> call;
        QString raised;
        bool closes;
    };
    // Every wrapper that tests the network, failing as its kind in the table says.
    std::vector<Case> cases;
    for (const kv::ProtocolMethod& m : kv::protocolMethods) {
        // These wrappers send their call even with the network down, so the expectation of no
        // traffic does not hold for them; the next test covers them.
        if (m.failure == CallFailure::Reconnecting)
            continue;
        // The reference leads into the static list of wrapperCalls(), so the stored lambda may
        // still use it after this pass of the loop has ended.
        const auto& call = wrapperOf(m).call;
        cases.push_back({std::string(m.name) + ", " + kindName(m.failure), [&set, &call] { call(set); },
                         m.failure == CallFailure::Split ? SplitNetworkDown : ConnectionError,
                         m.failure == CallFailure::Closing});
    }
    cases.push_back({"OpenServerQuery, on the closing wrapper",
                     [&] { OpenServerQuery(QStringLiteral("SELECT 1 AS A"), {}, set); }, ConnectionError, true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(socket()->connected());
        // Taken anew for each case, because the probe at the end of the previous case has added to
        // the log.
        const qsizetype before = loggedCount();
        setNetworkConnectedOverride(false);
        EXPECT_EQ(raisedText(c.call), c.raised);
        EXPECT_EQ(loggedCount(), before) << "no traffic with the network down";
        EXPECT_EQ(socket()->connected(), !c.closes);
        // Has to be cleared before the probes below, which test the network themselves and would
        // otherwise fail for that reason.
        setNetworkConnectedOverride(std::nullopt);

        if (c.closes) {
            // The network is back, but the connection stays closed until it is reopened.
            EXPECT_EQ(raisedText([&] { probe(); }), ConnectionError);
            // With the network back, the split wrapper passes its first test and stops at the
            // second, hence the other text. The guarded probe above raises the common one.
            EXPECT_EQ(raisedText([&] { GetDataFromServer(set, QStringLiteral("SELECT 1 AS A"), {}, {}); }),
                      SplitNotConnected);
            EXPECT_EQ(loggedCount(), before) << "a closed connection sends nothing";
            ReconnectServer();
        }
        // Shows that the connection really works, whether it was left open or has just been opened
        // again. The next case starts from it.
        EXPECT_TRUE(probe());
    }
    EXPECT_FALSE(set.isActive()) << "failed calls leave the data set as it was";
}

TEST_F(GlobalUnitFailureKinds, ReconnectingWrappersCallWithoutTestingTheNetwork)
{
    kv::DataSet set;
    int reconnecting = 0;
    for (const kv::ProtocolMethod& m : kv::protocolMethods) {
        if (m.failure != CallFailure::Reconnecting)
            continue;
        ++reconnecting;
        SCOPED_TRACE(std::string(m.name));
        ASSERT_TRUE(socket()->connected());
        const qsizetype before = loggedCount();
        setNetworkConnectedOverride(false);
        kv::DialogScript script;
        // The samples are mostly empty texts, and the server may accept or refuse them. A message
        // box is therefore allowed but not required, and the branch below checks the boxes against
        // the outcome.
        script.allowMessages(kv::mrOk);
        const QString raised = raisedText([&] { wrapperOf(m).call(set); });
        // Cleared before the assertions: a fatal one leaves the test at once and would leave the
        // network down for the tests after it.
        setNetworkConnectedOverride(std::nullopt);
        const auto calls = loggedCalls();
        ASSERT_EQ(calls.size(), before + 1) << "the call goes out with the network reported down";
        EXPECT_EQ(calls.last().method, kv::protocolMethodName(m));
        if (!raised.isEmpty()) {
            // Refused by the server: the reconnect ran (the network message), then the layer's text.
            EXPECT_EQ(raised, ConnectionError);
            EXPECT_EQ(script.texts(), QStringList{QStringLiteral("网络连接已断开,请检查网络配置！")});
        } else {
            EXPECT_TRUE(script.texts().isEmpty());
        }
        EXPECT_TRUE(socket()->connected()) << "the reconnect leaves the connection alone with the network down";
    }
    // Without this check, a table that had no reconnecting method would let the test pass with
    // nothing tried.
    EXPECT_GT(reconnecting, 0);
}

TEST_F(GlobalUnitFailureKinds, ServerThatRaisesFailsByKind)
{
    struct Case {
        CallFailure kind;
        QString raised;
        bool openAfter;
        bool newConnection;
    };
    // The text is the same for the four kinds, since the split wrapper's own texts belong to the
    // tests before a call. The connection makes the difference: guarded and split keep it, closing
    // closes it, and reconnecting replaces it with a new one.
    const Case cases[] = {
        {CallFailure::Guarded, ConnectionError, true, false},
        {CallFailure::Closing, ConnectionError, false, false},
        {CallFailure::Split, ConnectionError, true, false},
        {CallFailure::Reconnecting, ConnectionError, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kindName(c.kind));
        ASSERT_TRUE(probe());
        const QString peerBefore = loggedCalls().last().peer;
        const qsizetype before = loggedCount();
        EXPECT_EQ(
            raisedText([&] { callServerText(c.kind, QStringLiteral("TestRaiseText"), {t(QStringLiteral("x"))}); }),
            c.raised);
        // Holds for the reconnecting kind too: it restores the connection but does not send the
        // failed call a second time, so repeating it is up to the caller.
        ASSERT_EQ(loggedCount(), before + 1) << "the call reached the server once";
        EXPECT_TRUE(loggedCalls().last().outcome.startsWith(QLatin1String("error")));
        EXPECT_EQ(socket()->connected(), c.openAfter);
        if (c.newConnection) {
            ASSERT_TRUE(probe());
            EXPECT_NE(loggedCalls().last().peer, peerBefore) << "reconnected: a new connection";
        }
        // The closing kind leaves nothing to call through, and the next case begins with a probe.
        if (!socket()->connected())
            ReconnectServer();
    }
}

TEST_F(GlobalUnitFailureKinds, RealWrappersOnAServerError)
{
    kv::DataSet set;
    // The split wrapper leaves the connection open; the closing one closes it.
    EXPECT_EQ(raisedText([&] { GetDataFromServer(set, QStringLiteral("SELECT * FROM nowhere"), {}, {}); }),
              ConnectionError);
    EXPECT_TRUE(socket()->connected());
    // Comes second because it closes the connection; in the other order the split wrapper would
    // stop at its connection test and never reach the server.
    EXPECT_EQ(raisedText([&] { CallGetDataFromSrvRdt(QStringLiteral("SELECT * FROM nowhere"), {}, {}, {}); }),
              ConnectionError);
    EXPECT_FALSE(socket()->connected());
}

TEST_F(GlobalUnitFailureKinds, BooleanFalseIsAnAnswer)
{
    // A plain false, and the false a Boolean method answers when it fails on the server.
    for (CallFailure kind :
         {CallFailure::Guarded, CallFailure::Closing, CallFailure::Split, CallFailure::Reconnecting}) {
        for (const QString& method : {QStringLiteral("TestFalse"), QStringLiteral("TestRaise")}) {
            SCOPED_TRACE(kindName(kind));
            SCOPED_TRACE(method.toStdString());
            // Starts as true, so the false expected below can only come from the call.
            bool answer = true;
            EXPECT_EQ(raisedText([&] { answer = callServerBoolean(kind, method, {t("")}); }), QString());
            EXPECT_FALSE(answer);
            EXPECT_TRUE(socket()->connected());
        }
    }
    // A statement the database refuses: the Boolean method answers false, nothing is raised.
    bool answer = true;
    EXPECT_EQ(
        raisedText([&] { answer = CallUpDateTableSTR(QStringLiteral("UPDATE nowhere SET a=1"), QStringLiteral("0")); }),
        QString());
    EXPECT_FALSE(answer);
    EXPECT_TRUE(socket()->connected());
    EXPECT_TRUE(probe());
}

TEST_F(GlobalUnitFailureKinds, AnswerOfTheWrongKindIsAFailedCall)
{
    // A Boolean where the wrapper wants the bytes of a record set.
    EXPECT_EQ(raisedText([] {
                  callServerBytes(CallFailure::Closing, QStringLiteral("TestTrue"), {t(""), t("")});
              }),
              ConnectionError);
    // The server ran the method without an error. The failure arises when the client reads the
    // Boolean as bytes, and it is still handled as the closing kind demands.
    EXPECT_FALSE(socket()->connected());
}

TEST_F(GlobalUnitFailureKinds, StoppedServer)
{
    kv::DataSet set;
    server.stop();
    // A guarded call keeps the connection open when the server answers with an error. Here no
    // answer comes at all, and that is what ends the connection.
    EXPECT_EQ(raisedText([&] { probe(); }), ConnectionError);
    // The broken transport closed the connection: the split wrapper now fails at its test.
    EXPECT_FALSE(socket()->connected());
    EXPECT_EQ(raisedText([&] { GetDataFromServer(set, QStringLiteral("SELECT 1 AS A"), {}, {}); }), SplitNotConnected);
    EXPECT_EQ(raisedText([] { ReconnectServer(); }), ConnectionError);
    EXPECT_FALSE(socket()->connected());
    // A reconnecting wrapper tries to reconnect, fails, and raises the layer's text.
    EXPECT_EQ(raisedText([] { CallCanDelbaseDoc(0, QStringLiteral("D01"), {}, {}); }), ConnectionError);
    EXPECT_FALSE(socket()->connected());
}

TEST_F(GlobalUnitFailureKinds, ReconnectingWrapperReconnectsWithTheNetworkMessageWhenDown)
{
    // No tests before the call: with the network down the call itself goes out; its failure runs
    // the reconnect routine, which shows the network message and leaves the connection alone.
    server.stop();
    // Both conditions are needed. With the server running, the call might succeed and no reconnect
    // would follow; with the network up, the reconnect would go past its network test and show no
    // message.
    setNetworkConnectedOverride(false);
    kv::DialogScript script;
    script.answer(kv::mrOk, QStringLiteral("网络连接已断开,请检查网络配置！"));
    EXPECT_EQ(raisedText([] { CallUpdateUpBillToDownBillExeNumb({}, {}, {}, {}, {}, {}, {}, QStringLiteral("1")); }),
              ConnectionError);
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("网络连接已断开,请检查网络配置！")});
}

// Every wrapper sends exactly its method's arguments, empty texts included.
class GlobalUnitWrappers : public RemoteFixture {
protected:
    void SetUp() override
    {
        RemoteFixture::SetUp();
        startClient();
    }
};

TEST_F(GlobalUnitWrappers, ArgumentCountsWithEmptyTextsKept)
{
    kv::DataSet set;
    // Kinds as the log shows them: W a text (a masked secret counts), D a record set or change
    // packet, N an integer (32 or 16 bits), F a float.
    const auto logged = [](std::string_view kinds) {
        QString text = QString::fromLatin1(kinds.data(), qsizetype(kinds.size()));
        return text.replace(u'I', u'N').replace(u'S', u'N');
    };
    // The quote is looked at first, so a text made of digits still counts as a text. What does not
    // parse as an integer counts as a float; the samples 0.5 and 0.25 are fractions and cannot be
    // mistaken for integers.
    const auto kindOf = [](const QString& arg) {
        if (arg.startsWith(u'"') || arg == QLatin1String("***"))
            return u'W';
        if (arg.startsWith(u'<'))
            return u'D';
        bool isInt = false;
        arg.toLongLong(&isInt);
        return isInt ? u'N' : u'F';
    };
    for (const kv::ProtocolMethod& m : kv::protocolMethods) {
        SCOPED_TRACE(std::string(m.name));
        if (!socket()->connected())
            ReconnectServer(); // after a closing wrapper whose call the server refused
        const qsizetype before = loggedCount();
        // Catches what the wrapper raises, so a refusal by the server does not end the loop.
        raisedText([&] { wrapperOf(m).call(set); }); // the server's answer does not matter here
        const auto calls = loggedCalls();
        ASSERT_EQ(calls.size(), before + 1) << "one call per wrapper";
        const LoggedCall& call = calls.last();
        EXPECT_EQ(call.method, kv::protocolMethodName(m)) << "sent as spelled";
        QString kinds;
        for (const QString& arg : call.args)
            kinds += kindOf(arg);
        EXPECT_EQ(kinds, logged(m.argKinds)) << call.args.join(u'|').toStdString();
        // A refusal because of the empty sample values is tolerated, but not one that speaks of
        // the arguments.
        EXPECT_FALSE(call.outcome.contains(QLatin1String("arguments"))) << call.outcome.toStdString();
    }
    // The empty texts travel as empty texts.
    const auto calls = loggedCalls();
    // The kinds compared above say nothing about content, so two methods are checked value by
    // value. The 7 is the counter given in wrapperCalls().
    for (const LoggedCall& call : calls) {
        if (call.method == QLatin1String("UpdateOrderNoticeAmount")) {
            EXPECT_EQ(call.args, QStringList(8, QStringLiteral("\"\"")));
        }
        if (call.method == QLatin1String("MaintenanceBillID")) {
            EXPECT_EQ(call.args, (QStringList{QStringLiteral("\"\""), QStringLiteral("7"), QStringLiteral("\"\"")}));
        }
    }
}

TEST_F(GlobalUnitWrappers, DataPacketReplacesTheWholeSet)
{
    kv::DataSet set;
    GetDataFromServer(set, QStringLiteral("SELECT 1 AS A UNION ALL SELECT 2 UNION ALL SELECT 3"), {}, {});
    ASSERT_TRUE(set.isActive());
    EXPECT_EQ(set.recordCount(), 3);
    // The second answer has other fields and fewer rows. One record with the single field B shows
    // that neither the rows nor the fields of the first answer remain.
    GetDataFromServer(set, QStringLiteral("SELECT 'x' AS B"), {}, {});
    EXPECT_EQ(set.recordCount(), 1);
    EXPECT_EQ(set.fieldNames(), QStringLiteral("B"));
    EXPECT_EQ(set.fieldByName(u"B").asString(), QStringLiteral("x"));
}

TEST_F(GlobalUnitWrappers, SetThatCannotTakeTheAnswerIsAFailedCall)
{
    // A declared field the answer lacks: filling the set is part of the call.
    kv::DataSet set;
    // The server answers with field A alone, so the call succeeds there and fails on the client
    // while the set is being opened.
    set.addDataField(QStringLiteral("Missing"), kv::FieldType::String, 10);
    EXPECT_EQ(raisedText([&] { GetDataFromServer(set, QStringLiteral("SELECT 1 AS A"), {}, {}); }), ConnectionError);
    EXPECT_FALSE(set.isActive());
    EXPECT_TRUE(socket()->connected()) << "the split wrapper leaves the connection open";
    EXPECT_TRUE(CallUpDateTableSTR(QStringLiteral("SELECT 1"), QStringLiteral("0")));
}

TEST_F(GlobalUnitWrappers, ConnectionFirstVariants)
{
    std::unique_ptr<kv::RemoteConnection> own = server.connect();
    kv::DataSet set;
    // Filled beforehand to show that a successful call empties the error text and does not merely
    // leave it alone.
    QString error = QStringLiteral("stale");
    GetDataFromServer(*own, set, QStringLiteral("SELECT 5 AS N"), {}, {}, error);
    EXPECT_EQ(error, QString());
    ASSERT_TRUE(set.isActive());
    EXPECT_EQ(set.fieldByName(u"N").asInteger(), 5);

    // Failures go into the error text, never raised; no tests are made before the call.
    setNetworkConnectedOverride(false);
    const qsizetype before = loggedCount();
    EXPECT_EQ(raisedText([&] { GetDataFromServer(*own, set, QStringLiteral("SELECT * FROM nowhere"), {}, {}, error); }),
              QString());
    EXPECT_EQ(error, ConnectionError);
    EXPECT_EQ(loggedCount(), before + 1) << "the connection-first variant tests nothing first";
    // The one row left is the 5 from the first call: a failed call does not clear the set.
    EXPECT_EQ(set.recordCount(), 1) << "the set keeps its rows when the call fails";

    // The Boolean variant tests the network and the data module's connection, then calls through its own.
    EXPECT_EQ(raisedText([&] { CallApplyUpdateMaster(*own, QByteArray(), {}, {}, {}, {}, {}); }), ConnectionError);
    EXPECT_EQ(loggedCount(), before + 1) << "network down: nothing sent";
    setNetworkConnectedOverride(std::nullopt);
    // Only the data module's connection is closed while the other stays open. The refusal
    // therefore comes from the test of the module's connection, not from the one that would carry
    // the call.
    socket()->close();
    EXPECT_EQ(raisedText([&] { CallApplyUpdateMaster(*own, QByteArray(), {}, {}, {}, {}, {}); }), ConnectionError);
    EXPECT_EQ(loggedCount(), before + 1) << "the data module's connection closed: nothing sent";
    EXPECT_TRUE(own->connected());

    own->close();
    GetDataFromServer(*own, set, QStringLiteral("SELECT 5 AS N"), {}, {}, error);
    // The connection-first variant reports the common text, not the split text that its
    // counterpart raises for a closed connection.
    EXPECT_EQ(error, ConnectionError);
}

TEST_F(GlobalUnitWrappers, ConnectionFirstVariantOnAWorkerThread)
{
    // As the shell's polling thread does: a connection of its own, opened and used on that thread.
    QString error = QStringLiteral("not run");
    // Like the text above, a value that no successful run can leave, so a thread that never got to
    // its work is noticed.
    int rows = -1;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        // Created inside the thread function because a QObject belongs to the thread that creates
        // it, and its socket must be used there. It is also destroyed there, before the thread
        // ends.
        std::unique_ptr<kv::RemoteConnection> own = server.connect();
        kv::DataSet set;
        GetDataFromServer(*own, set, QStringLiteral("SELECT 1 AS A UNION ALL SELECT 2"), {}, {}, error);
        rows = set.recordCount();
    }));
    worker->start();
    // The thread writes error and rows through references. They may be read here only once wait()
    // has confirmed that it has finished.
    ASSERT_TRUE(worker->wait(30'000));
    EXPECT_EQ(error, QString());
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(socket()->connected()) << "the data module's connection is not involved";
}

} // namespace
