#pragma once

#include "WholeSaleShipmentBase.h"

// The wholesale agent statement: the wholesale documents of a period one row per document, filled
// into the statement template for the wholesaler.
class TWholeSaleCheckList : public TWholeSaleShipmentBase {
    Q_OBJECT
public:
    TWholeSaleCheckList();

    void EXCEL2Click(); // 导入EXCEL模板
};
