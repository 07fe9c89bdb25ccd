#pragma once

#include "kv/framework/PickerUnit.h"

// The product picker "商品选择": products of the product master (SpList) or of one customer's list
// (cutmerSpList), filtered by the nine product properties and a code or name prefix. "商品多选"
// asks for ResultCondition on ProductID; otherwise the caller reads ProductID, ProductName and
// CostPrice from Temp's current row.
class TProductSel : public TPickerForm {
    Q_OBJECT
public:
    TProductSel();
    ~TProductSel() override;

    bool UseCustomerProducts = false;
    QString ProductsCustomerID;
    QString CodeList(int property) const; // 1..9: that property's condition, or empty
    QString NameList(int property) const; // 1..9: the checked values' names

    kv::DataSet* SpProperty[9] = {}; // SpProperty1 .. SpProperty9
    kv::DataSet* Information = nullptr;

protected:
    void FillTree() override;
    QString baseQuery() override;
    ListQuery treeQuery() override;
    ListQuery searchQuery() override;
    ListQuery propertyQuery() override;
    QString searchCondition(bool byName) const override;
    QString searchField(bool byName) const override;
    QString sortField() const override;
    QString multiSelectMode() const override;
    QString resultCodeField() const override;
    QString resultNameField() const override;
    void allRowsResult(const QString& caption) override;
    void propertyResult(const QString& caption) override;
    QString noRowMessage() const override;

private:
    void FormCreate();
    QString propertyName(int index) const; // Information's display name of property index + 1
};
