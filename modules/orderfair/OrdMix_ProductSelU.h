#pragma once

#include "kv/framework/PickerUnit.h"

// "商品选择" of the product mixes: the fair's products in use, filtered by the eight product
// properties (the first limited to the fair's classes) or a code or name prefix. Ticked products
// gather in the chosen list, which the caller reads on OK.
class TOrdMix_ProductSel : public TPickerForm {
    Q_OBJECT
public:
    TOrdMix_ProductSel();
    ~TOrdMix_ProductSel() override;

    QString FairCode;
    kv::DataSet* Chosen = nullptr; // 已选商品: sel, ProductID, ProductName
    kv::DataGrid* DBGridEh2 = nullptr;

protected:
    void FillTree() override;
    QString baseQuery() override;
    ListQuery treeQuery() override;
    ListQuery searchQuery() override;
    QString searchCondition(bool byName) const override;
    QString searchField(bool byName) const override;
    bool multiAllowed() const override { return true; }
    QString noRowMessage() const override { return QStringLiteral("请选择商品！"); }
    bool confirmOwn(bool all, const QString& caption) override;
    void tickChanged(bool ticked) override;
    void beforeConfirm() override;
    void doShow() override;

private:
    PropertyTables Properties;
};
