#pragma once

#include "kv/framework/PickerUnit.h"

// The warehouse picker "仓库选择": warehouses in use (storageList) within the operator's scope and
// the caller's ExtraCondition, filtered by the navigation tree (channels, areas, warehouse classes,
// natures) and a code or name prefix. SelectMode "仓库多选" asks for ResultCondition on the
// warehouse code; any other non-empty SelectMode returns the ticked rows in Temp; empty: one row.
class TStorageSel : public TPickerForm {
    Q_OBJECT
public:
    TStorageSel();
    ~TStorageSel() override;

    QString ExtraCondition; // set by the caller, beginning with " and "
    QString ScopeCondition; // the operator's scope followed by ExtraCondition, built on show

    kv::DataSet* StorageKind = nullptr;
    kv::DataSet* Area = nullptr;
    kv::DataSet* Route = nullptr;
    kv::DataSet* StorageClass = nullptr;
    kv::DataSet* ADO_Navigation = nullptr;

protected:
    void FillTree() override;
    QString baseQuery() override;
    ListQuery showQuery() override;
    ListQuery treeQuery() override;
    ListQuery searchQuery() override;
    ListQuery propertyQuery() override;
    QString searchCondition(bool byName) const override;
    QString sortField() const override;
    QString multiSelectMode() const override;
    QString resultCodeField() const override;
    QString resultNameField() const override;
    void allRowsResult(const QString& caption) override;
    void propertyResult(const QString& caption) override;
    QString noTickMessage() const override;
    QString noRowMessage() const override;
    bool severalRowsAllowed() const override { return AllowMulti; }
    void beforeConfirm() override;
    void pickerClosed() override;

private:
    void FormCreate();
    static QString listFilter();  // the rows the list shows at all
    QString scopeResult() const;  // every warehouse of the scope
    QString filterResult() const; // the warehouses the list shows under FilterText
};
