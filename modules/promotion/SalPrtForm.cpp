// The cash spend-and-get scheme "促销方案->消费满X元送Y元".
#include "kv/rtlcore/ClassRegistry.h"

#include "BuyAndGetUnit.h"

namespace {

// Fills the settings record from which the shared window TBuyAndGetScheme is built. TSalPrtSet
// adds no behaviour of its own, so what sets this scheme apart from its discount twin stands in
// these assignments.
TBuyAndGetKind cashKind()
{
    TBuyAndGetKind k;
    k.formName = QStringLiteral("SalPrtSet");
    k.caption = QStringLiteral("促销方案->消费满X元送Y元");
    k.table = QStringLiteral("PromotionsBuyAndGetrmb");
    k.remoteTable = QStringLiteral("PromotionsBuyAndGetRMB");
    k.prefix = QStringLiteral("CJ");
    k.kindCode = QStringLiteral("0001");
    k.amountField = QStringLiteral("JE1");
    k.amountLabel = QStringLiteral("赠送");
    k.thresholdLabel = QStringLiteral("消费金额满");
    k.numberLabel = QStringLiteral("单  据   编   号");
    k.checkLabel = QStringLiteral("是  否  审  核");
    k.cash = true;
    k.loadFailure = QStringLiteral("PromotionsBuyAndGetrmb 信息加载错误");
    // Each pair is a field name and its title. JE1 is also the field named in amountField, so a
    // rename has to touch both places.
    k.columns = {{QStringLiteral("BuyandGetBH"), QStringLiteral("促销编号")},
                 {QStringLiteral("storageID"), QStringLiteral("终端代号")},
                 {QStringLiteral("StorageName"), QStringLiteral("终端名称")},
                 {QStringLiteral("JE"), QStringLiteral("最低消费金额")},
                 {QStringLiteral("JE1"), QStringLiteral("赠送金额")},
                 {QStringLiteral("StartDate"), QStringLiteral("有效期始")},
                 {QStringLiteral("StopDate"), QStringLiteral("有效期止")},
                 {QStringLiteral("Remark"), QStringLiteral("备注")}};
    return k;
}

} // namespace

class TSalPrtSet : public TBuyAndGetScheme {
    Q_OBJECT
public:
    // The kind is complete before the base constructor starts: cashKind is a free function and
    // needs nothing of the object under construction.
    TSalPrtSet() : TBuyAndGetScheme(cashKind()) {}
};

KV_REGISTER_CLASS(TSalPrtSet)

#include "SalPrtForm.moc"
