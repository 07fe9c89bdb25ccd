#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QSet>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"

namespace {

using namespace kvtest::FormSteps;

QString u8(const char* text) { return QString::fromUtf8(text); }

// Orders of the self-run big area F09 at the current fair beside the demo's agent orders.
const QStringList BigAreaOrders = {
    QStringLiteral("INSERT INTO OrdersGoodList (DJBH, OrderGMBillType, CustomerID, Checked, Stop) VALUES "
                   "('DHF0900001', 'OG260100001', 'F09', '1', '0');"),
    QStringLiteral("INSERT INTO OrdersGoodListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, JE, "
                   "BZJ, BZJE) VALUES ('DHF0900001', 1, 1001, 'A26001', '01', 'M', 6, 79, 474, 139, 834), "
                   "('DHF0900001', 2, 1002, 'A26001', '02', 'L', 4, 79, 316, 139, 556), "
                   "('DHF0900001', 3, 2001, 'B26001', '01', 'M', 5, 50, 250, 59, 295);"),
};

struct AnalysisSession {
    AnalysisSession(const QString& form, const QStringList& fixtureSql = {}) : client(adminSession(fixtureSql))
    {
        client.loadModule(QStringLiteral("OrderFairModule"));
        window = client.openForm(form);
    }
    ~AnalysisSession()
    {
        client.dialogs().allowMessages(kv::mrYes);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    AnalysisSession(const AnalysisSession&) = delete;
    AnalysisSession& operator=(const AnalysisSession&) = delete;

    QStringList server(const QString& sql) { return column(client.server(), sql); }
    // The texts of the statements the window read, as logged.
    QStringList reads() { return sentTexts(client.server(), QStringLiteral("GetDataFromSrvRdt")); }

    kvtest::ClientSession client;
    kv::Form* window = nullptr;
};

TEST(FairAnalyses, TheRankingSumsTheFairsOrdersPerBigAreaCustomerAndOneAgentParty)
{
    AnalysisSession s(QStringLiteral("TOrderProductranking"), BigAreaOrders);
    EXPECT_EQ(kv::widgetByName<QComboBox>(s.window, u"cbFair")->currentText(), u8("2026春季订货会"));
    clickCaption(s.window, u8("统计"));
    kv::DataSet* result = nullptr;
    for (kv::DataSet* set : s.window->findChildren<kv::DataSet*>())
        if (set->isActive() && set->findField("YwType").isValid())
            result = set;
    ASSERT_NE(result, nullptr);
    QHash<QString, double> quantity;
    QHash<QString, double> amount;
    QSet<QString> parties;
    for (result->first(); !result->eof(); result->next()) {
        const QString kind = result->fieldByName(u"YwType").asString().trimmed();
        quantity[kind] += result->fieldByName(u"SL").asFloat();
        amount[kind] += result->fieldByName(u"JE").asFloat();
        parties.insert(kind + u'/' + result->fieldByName(u"CustomerName").asString().trimmed());
    }
    const QString direct = QStringLiteral("select sum(SL), sum(JE) from VW_OrderGoodsList where "
                                          "OrderGMBillType='OG260100001' and isnull(IsSelfShopBigArea,0)%1");
    const auto sums = [](double sl, double je) { return QStringList{QStringLiteral("%1:%2").arg(sl).arg(je)}; };
    EXPECT_EQ(s.server(direct.arg(QStringLiteral("=1"))), sums(quantity.value(u8("直营")), amount.value(u8("直营"))));
    EXPECT_EQ(s.server(direct.arg(QStringLiteral("<>1"))), sums(quantity.value(u8("代理")), amount.value(u8("代理"))));
    EXPECT_EQ(parties, (QSet<QString>{u8("直营/直营大区"), u8("代理/代理")}));
}

TEST(FairAnalyses, TheRankingWantsAFair)
{
    AnalysisSession s(QStringLiteral("TOrderProductranking"));
    kv::widgetByName<QComboBox>(s.window, u"cbFair")->setCurrentIndex(-1);
    s.client.dialogs().answer(kv::mrOk, u8("请选择订货类型..."));
    clickCaption(s.window, u8("统计"));
    EXPECT_TRUE(s.reads().filter(QStringLiteral("VW_OrderGoodsList")).isEmpty());
}

} // namespace
