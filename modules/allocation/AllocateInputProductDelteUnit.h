#pragma once

#include <QString>

#include "kv/framework/InputProductDeltaBase.h"

namespace kv {
class DataSet;
}

// "商品明细输入" of the allocation documents: one product's quantities per colour and size, written
// straight into the caller's lines, negative quantities too; "附加信息" shows the usable stock of the
// document's two parties.
class TAllocateInputProductDelte : public TInputProductDeltaBase {
    Q_OBJECT
public:
    TAllocateInputProductDelte();
    ~TAllocateInputProductDelte() override;

    kv::DataSet* HeaderDataSet = nullptr;
    kv::DataSet* LineDataSet = nullptr;
    QString ProductCode;
    double StandardPrice = 0;
    double Discount = 0;
    double UnitPrice = 0;
    int HighestLineNo = 0;

    // The lines' snapshot, the stock pages set up and the matrix built from the lines.
    void PrepareEntry();
    void RzBitBtn1Click() override;

protected:
    void priceLine(kv::DataSet& lines, const TSizeMatrix::Cell& cell, bool isNew) override;
    QString pageSql(int page) override;
    void doClose(kv::CloseAction& action) override;
};
