#pragma once

#include "kv/framework/PickerUnit.h"

// The channel picker "渠道选择": one channel (a row of ROUTE), filtered by channel class, area and
// parent channel and a code or name prefix. Single choice only: the caller reads QDDM and QDMC
// from Temp's current row.
class TRouteSel : public TPickerForm {
    Q_OBJECT
public:
    TRouteSel();
    ~TRouteSel() override;

    void ConfirmChoice() { RzBitBtn2Click(); }

    kv::DataSet* RouteClass = nullptr;
    kv::DataSet* Area = nullptr;
    kv::DataSet* Route = nullptr;
    kv::DataSet* StorageKind = nullptr; // loaded, not shown

protected:
    void FillTree() override;
    QString baseQuery() override;
    ListQuery showQuery() override;
    ListQuery treeQuery() override;
    ListQuery searchQuery() override;
    QString searchCondition(bool byName) const override;
    QString sortField() const override;
    bool multiAllowed() const override { return false; }
    QString noRowMessage() const override;

private:
    void FormCreate();
    QString whereText() const; // " where " + the conditions without their leading connective
};
