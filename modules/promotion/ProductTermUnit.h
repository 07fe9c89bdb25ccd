#pragma once

#include "kv/framework/PickerUnit.h"

// The price bill's product choice "商品选择": products of SpList by a code or name prefix or by
// the eight product properties. It returns exactly one product: SelectedProductID and
// SelectedProductName on OK.
class TProductTerm : public TPickerForm {
    Q_OBJECT
public:
    TProductTerm();
    ~TProductTerm() override;

    QString SelectedProductID;
    QString SelectedProductName;

protected:
    void FillTree() override;
    QString baseQuery() override;
    ListQuery treeQuery() override;
    ListQuery searchQuery() override;
    ListQuery propertyQuery() override;
    QString searchCondition(bool byName) const override;
    bool multiAllowed() const override { return true; } // ticks are free; OK wants one
    QString noTickMessage() const override;
    QString noRowMessage() const override;
    QString severalRowsMessage() const override;
    bool checkChosenRow() override;

private:
    PropertyTables Properties;
};
