#pragma once
// What the purchase size-column statistics share: the supplier and warehouse pickers, the rights read
// at creation, the statement head, the four kinds, the summaries' fields, the frame's ways and the
// failure's message without its text.

#include "kv/framework/DocumentStatExpUnit.h"

inline DocumentStatExpValues StockExpStatValues()
{
    DocumentStatExpValues v;
    v.party = DocumentStatParty::Purchase;
    v.head = "EXEC st_GetQueryDataFromServer ";
    v.kinds = {QStringLiteral("PurchaseAppMXKZ_1"), QStringLiteral("PurchaseAppMXKZNG_1"),
               QStringLiteral("PurchaseAppSUMKZ"), QStringLiteral("PurchaseAppSUMKZNG")};
    v.captions = {QStringLiteral("品牌"), QStringLiteral("商品"), QStringLiteral("终止")};
    v.menuNames = {QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N3"), QStringLiteral("N4"),
                   QStringLiteral("N6")};
    v.grid.titleSort = false;
    v.grid.clearKeepsGrid = false; // "清除格式" shows the columns again, the money ones by the price right
    v.failureText = false;
    return v;
}

inline QString StockExpSummaryColourFields()
{
    return QStringLiteral(
        "SPLB=类别代码,LBMC=类别名称,ProductID=商品代码,Spmc=商品名称,SpProperty1=颜色代码,SX1MC=颜色名称");
}

inline QString StockExpSummaryFields()
{
    return QStringLiteral("ProductID=商品代码,Spmc=商品名称,SPLB=类别代码,LBMC=类别名称");
}
