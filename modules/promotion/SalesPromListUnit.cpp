// The discount spend-and-get scheme "促销方案->消费满X元,打Y折".
#include "kv/rtlcore/ClassRegistry.h"

#include "BuyAndGetUnit.h"

namespace {

// Fills the settings record for the discount scheme: the same members as the cash kind, but with
// ZK as the amount field, kind code "0002" and cash false. TBuyAndGetScheme gets it through the
// constructor of TSalesPromList, which adds nothing else.
TBuyAndGetKind discountKind()
{
    TBuyAndGetKind k;
    k.formName = QStringLiteral("SalesPromList");
    k.caption = QStringLiteral("促销方案->消费满X元,打Y折");
    k.table = QStringLiteral("PromotionsBuyAndGetZK");
    k.remoteTable = QStringLiteral("PromotionsBuyAndGetZK");
    k.prefix = QStringLiteral("CZ");
    k.kindCode = QStringLiteral("0002");
    k.amountField = QStringLiteral("ZK");
    k.amountLabel = QStringLiteral("折扣率(Y)");
    k.thresholdLabel = QStringLiteral("消费金额满(X)");
    k.numberLabel = QStringLiteral("促销代号");
    k.checkLabel = QStringLiteral("是否审核");
    k.cash = false;
    k.loadFailure = QStringLiteral("PromotionsBuyAndGetZK信息加载错误");
    const char* const columns[][2] = {{"BuyandGetBH", "促销代号"},
                                      {"storageID", "终端代号"},
                                      {"StorageName", "终端名称"},
                                      {"PromotionsCode", "促销类型"},
                                      {"StartDate", "有效期起"},
                                      {"StopDate", "有效期止"},
                                      {"JE", "金额"},
                                      {"ZK", "折扣"},
                                      {"Remark", "备注"},
                                      {"Checked", "审核"},
                                      {"Checker", "审核人"},
                                      {"CheckTime", "审核时间"},
                                      {"ZDR", "制单人"},
                                      {"CreateTime", "创建日期"}};
    // The field names are plain ASCII but the titles are UTF-8: fromLatin1 on a title would turn
    // each Chinese character into several wrong ones. The pairs are appended in the order of the
    // array.
    for (const auto& c : columns)
        k.columns << std::pair{QString::fromLatin1(c[0]), QString::fromUtf8(c[1])};
    return k;
}

} // namespace

// Q_OBJECT in a .cpp file makes the .moc include at the end necessary; without it the class's
// meta-object code is not compiled in.
class TSalesPromList : public TBuyAndGetScheme {
    Q_OBJECT
public:
    TSalesPromList() : TBuyAndGetScheme(discountKind()) {}
};

KV_REGISTER_CLASS(TSalesPromList)

#include "SalesPromListUnit.moc"
