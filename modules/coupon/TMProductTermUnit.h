#pragma once

#include "kv/framework/PickerUnit.h"

// The product choice of the coupon limits "商品选择": products in use, by the eight product properties
// or by an exact code or name, moved from the candidates (cds_main) into the chosen list (cds_Select),
// which the caller reads on OK. ExcludedProducts are never offered.
class TTMProductTerm : public TPickerForm {
    Q_OBJECT
public:
    TTMProductTerm();
    ~TTMProductTerm() override;

    QString ExcludedProducts; // caller: codes not to offer, each quoted and followed by "," ('P1','P2',)

    kv::DataSet* cds_Select = nullptr; // the chosen list: ProductID, ProductName
    kv::DataGrid* DBGridEh2 = nullptr;
    QPushButton* RzBitBtn4 = nullptr; // all right
    QPushButton* RzBitBtn5 = nullptr; // current right
    QPushButton* RzBitBtn6 = nullptr; // current left
    QPushButton* RzBitBtn7 = nullptr; // all left

    void RzBitBtn4Click();
    void RzBitBtn5Click();
    void RzBitBtn6Click();
    void RzBitBtn7Click();
    void ConfirmChosen(); // 确定

protected:
    void FillTree() override;
    QString baseQuery() override;
    ListQuery treeQuery() override;
    ListQuery searchQuery() override;
    QString searchCondition(bool byName) const override;
    QString noRowMessage() const override { return {}; }
    void doShow() override;

private:
    PropertyTables Properties;
    QString TreeCondition;
    // The current row of from goes to the end of to (unless to holds its product) and leaves from.
    static void moveRow(kv::DataSet& from, kv::DataSet& to);
    void moveAll(kv::DataSet& from, kv::DataSet& to, bool all);
    void openCandidates();
};
