#pragma once
// What the shop supply size-column statistics share: the shop picker, the statement head, the four
// kinds, the menu names and the failure's reconnection.

#include "kv/framework/DocumentStatExpUnit.h"

inline DocumentStatExpValues PeiHuoStatExpValues()
{
    DocumentStatExpValues v;
    v.party = DocumentStatParty::Shop;
    v.head = "exec st_getQueryDataFromServer ";
    v.kinds = {QStringLiteral("PurchaseAppMXKZ"), QStringLiteral("PurchaseAppMXKZNG"),
               QStringLiteral("PurchaseAppSUMKZ"), QStringLiteral("PurchaseAppSUMKZNG")};
    v.captions = {QStringLiteral("品牌"), QStringLiteral("商品"), QStringLiteral("终止")};
    v.menuNames = {QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N3"), QStringLiteral("N4"),
                   QStringLiteral("N6")};
    v.reconnects = true;
    return v;
}
