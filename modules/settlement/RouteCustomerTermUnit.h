#pragma once

#include <QString>

#include "kv/framework/PickerUnit.h"

// "经销商\商店\批发商 选择": the settlement parties (rows of CustomerList) of the receivable reports
// and the recharge detail, narrowed by channel, area, class and nature and by a code or name
// search, ticked in its list mode or taken whole in its attribute mode. After OK the caller reads
// PartyCondition (empty, or a condition on DM1 beginning " and  DM1") and PartyCaption.
class TsearchCustormFrm : public TPickerForm {
    Q_OBJECT
public:
    TsearchCustormFrm();
    ~TsearchCustormFrm() override;

    QString PartyCondition;
    QString PartyCaption;

    kv::DataSet* StorageKind = nullptr;
    kv::DataSet* Area = nullptr;
    kv::DataSet* Route = nullptr;
    kv::DataSet* StorageClass = nullptr;
    kv::DataSet* StorageList = nullptr;

protected:
    void FillTree() override;
    QString baseQuery() override;
    ListQuery showQuery() override;
    ListQuery treeQuery() override;
    ListQuery searchQuery() override;
    ListQuery propertyQuery() override;
    QString searchCondition(bool byName) const override;
    QString searchField(bool byName) const override;
    bool multiAllowed() const override { return true; }
    QString resultCodeField() const override { return QStringLiteral("CustomerID"); }
    QString resultNameField() const override { return QStringLiteral("CustomerName"); }
    QString noRowMessage() const override { return {}; }
    bool confirmOwn(bool all, const QString& caption) override;
    void pickerClosed() override;

private:
    // The ticked codes of each group, whole groups too, for the caption.
    void keepRawLists();
    QString description() const;
    QString m_rawLists[4];
};
