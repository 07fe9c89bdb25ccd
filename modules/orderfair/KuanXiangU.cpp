/*
 * Defines the style direction list by handing its word, table and fields to fairList and adding
 * its own question before a delete.
 */
#include "KuanXiangU.h"

namespace {

TCodeListParams styleDirections()
{
    TCodeListParams p =
        TFairCodeList::fairList(QStringLiteral("KuanXiang"), QStringLiteral("款向基础数据"), QStringLiteral("款向"),
                                QStringLiteral("OrderKuanXiang"), QStringLiteral("KXDM"), QStringLiteral("KXMC"));
    p.deleteConfirm = QStringLiteral("当前款向信息将被删除，请确认是否继续");
    return p;
}

} // namespace

TKuanXiang::TKuanXiang() : TFairCodeList(styleDirections()) {}

TKuanXiang::~TKuanXiang() = default;
