#pragma once

#include "kv/framework/CustomerPickerBase.h"

// The dealer and shop picker: rows of CustomerList within the operator's scope, filtered by the
// navigation tree (channels, areas, classes, natures), listed on opening. Multiple choice
// ("经销商多选") answers a condition on the customers' default receiving warehouses.
class TCustomerSel : public TCustomerPickerBase {
    Q_OBJECT
public:
    TCustomerSel();
    ~TCustomerSel() override;

    QString ExtraCondition; // caller: " and ..." added to every statement
    QString PriceCheck;     // caller: "1" delivery, "2" return, "3" transfer terms must be set
    QString ScopeCondition; // the operator's scope followed by ExtraCondition

    kv::DataSet* ADO_Navigation = nullptr; // the tree rows

protected:
    void FillTree() override;
    QString baseQuery() override;
    ListQuery showQuery() override;
    ListQuery treeQuery() override;
    ListQuery searchQuery() override;
    ListQuery propertyQuery() override;
    QString multiSelectMode() const override { return QStringLiteral("经销商多选"); }
    QString resultCodeField() const override { return QStringLiteral("DefStock"); }
    QString resultNameField() const override { return QStringLiteral("CustomerName"); }
    void allRowsResult(const QString& caption) override;
    void propertyResult(const QString& caption) override;
    QString noTickMessage() const override { return QStringLiteral("请选择商店!!!"); }
    QString noRowMessage() const override { return QStringLiteral("请选择经销商\\商店！"); }
    bool checkChosenRow() override;
    void pickerClosed() override { ExtraCondition.clear(); }

private:
    bool anyGroupList() const;
};
