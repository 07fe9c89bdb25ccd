#pragma once

#include "kv/framework/PickerUnit.h"

// The supplier picker: rows of SupplierList filtered by channel, area and supplier class.
// Multiple choice ("厂商多选") answers a condition on SupplierID.
class TSupplierSel : public TPickerForm {
    Q_OBJECT
public:
    TSupplierSel();
    ~TSupplierSel() override;

    QString PriceCheck; // caller: "1": the chosen supplier needs a price column and a discount

    kv::DataSet* SupplierClass = nullptr;
    kv::DataSet* Area = nullptr;
    kv::DataSet* Route = nullptr;

protected:
    void FillTree() override;
    QString baseQuery() override;
    ListQuery treeQuery() override;
    ListQuery searchQuery() override;
    ListQuery propertyQuery() override;
    QString searchCondition(bool byName) const override;
    QString sortField() const override { return QStringLiteral("SupplierID"); }
    bool multiAllowed() const override { return Created; }
    QString multiSelectMode() const override { return QStringLiteral("厂商多选"); }
    QString resultCodeField() const override { return QStringLiteral("SupplierID"); }
    QString resultNameField() const override { return QStringLiteral("SupplierName"); }
    QString selectionOpening() const override { return QStringLiteral(" in ("); }
    void allRowsResult(const QString& caption) override;
    void propertyResult(const QString& caption) override;
    QString noRowMessage() const override { return QStringLiteral("请选择厂商！"); }
    bool checkChosenRow() override;

private:
    bool Created = false; // every code table loaded
    int Channels = 0, Areas = 0, Classes = 0;
    QString whereText(const QString& conditions) const;
};
