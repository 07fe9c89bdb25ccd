#pragma once
// What the wholesale size-column statistics share: the wholesaler picker, the statement head without
// EXEC, the four kinds, the summaries' fields and the frame's ways.

#include "kv/framework/DocumentStatExpUnit.h"

inline DocumentStatExpValues WholeSaleStatExpValues()
{
    DocumentStatExpValues v;
    v.party = DocumentStatParty::Wholesaler;
    v.head = " st_GetQueryDataFromServer ";
    v.kinds = {QStringLiteral("WholeSaleOrderMXKZ"), QStringLiteral("WholeSaleOrderMXKZNG"),
               QStringLiteral("WholeSaleOrderSUMKZ"), QStringLiteral("WholeSaleOrderSUMKZNG")};
    v.captions = {QStringLiteral("品牌"), QStringLiteral("商    品"), QStringLiteral("终止")};
    v.menuNames = {QStringLiteral("N1"), QStringLiteral("N5"), QStringLiteral("N2"), QStringLiteral("N3"),
                   QStringLiteral("N6")};
    v.grid.clearShownList = true;
    v.grid.exportRow = 4;
    v.grid.rowSelect = false;
    v.grid.filterErrorsShown = true;
    v.grid.layoutLast = true;
    return v;
}

inline QString WholeSaleSummaryColourFields()
{
    return QStringLiteral(
        "SPLB=类别代码,LBMC=类别名称,ProductID=商品代码,SPMC=商品名称,SpProperty1=颜色代码,SX1MC=颜色名称");
}

inline QString WholeSaleSummaryFields()
{
    return QStringLiteral("ProductID=商品代码,SPMC=商品名称,SPLB=类别代码,LBMC=类别名称");
}
