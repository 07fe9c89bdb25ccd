#pragma once

#include "StorageLedgerBaseUnit.h"

namespace warehouse {

// "仓库进销存期间明细统计": one row per warehouse and product with the opening, each ledger column of
// the period and the closing figures computed here from the opening and the columns.
class TfrmFUN_GET_CKJXCMX : public TStorageLedgerBase {
    Q_OBJECT
public:
    TfrmFUN_GET_CKJXCMX();
    ~TfrmFUN_GET_CKJXCMX() override;

    QAction* MenuItem1 = nullptr; // 显示商品图片
    kv::DataSet* DX_SPImage = nullptr;

    // EndSL: StarSL with S1 to S25 added or subtracted in their order; EndJE = SelPrice x EndSL.
    static void Computer(kv::DataSet& set);
    void MenuItem1Click();

protected:
    void declareFields(kv::DataSet& set, bool colour, bool size) override;
    bool isColumnField(const QString& field) const override;
    QString groupTitle(int position) const override;
};

} // namespace warehouse
