#pragma once

#include "kv/framework/PickerUnit.h"

namespace kv {
class DataSet;
}

// Where the two shop scope pickers differ.
struct TStorageTermKind {
    QString className;    // the form's objectName
    QString spendGetMode; // the SelectMode of a spend-and-get scheme
    bool okWithoutTick;   // OK with no shop ticked is accepted (an empty condition)
    bool pointsMode;      // "PointsForCashCardScheme" hands back the ticked rows
    bool allGroupsOpen;   // every filter group open at start
};

// The shop scope pickers "仓库选择" of the promotion schemes: shops of StorageList (kinds "1" and
// "2" only in property mode) filtered by channel, area and class or a code or name search. A
// spend-and-get scheme gets ResultCondition (a condition over StorageList, empty: every shop the
// picker offers) and ResultCaption (the shops' names or the filter's text); the points-for-cash card
// scheme reads the ticked rows of Temp. The cash twin TSalesPromStorageTerm and the discount twin
// TZKSalesPromStorageTerm are this one picker with their kind.
class TSalesPromStorageTerm : public TPickerForm {
    Q_OBJECT
public:
    explicit TSalesPromStorageTerm(const TStorageTermKind& kind);
    ~TSalesPromStorageTerm() override;

    static TStorageTermKind cashKind();     // TSalesPromStorageTerm
    static TStorageTermKind discountKind(); // TZKSalesPromStorageTerm

    QString ExtraCondition; // caller: " and ..." added to the shop query

    kv::DataSet* Area = nullptr;
    kv::DataSet* Route = nullptr;
    kv::DataSet* StorageClass = nullptr;

protected:
    void FillTree() override;
    QString baseQuery() override;
    ListQuery showQuery() override;
    ListQuery treeQuery() override;
    ListQuery searchQuery() override;
    ListQuery propertyQuery() override;
    QString searchCondition(bool byName) const override;
    QString multiSelectMode() const override { return m_kind.spendGetMode; }
    QString resultCodeField() const override { return QStringLiteral("storageID"); }
    QString resultNameField() const override { return QStringLiteral("storageName"); }
    QString selectionOpening() const override { return QStringLiteral("  StorageID in ("); }
    void allRowsResult(const QString& caption) override;
    void propertyResult(const QString& caption) override;
    QString noTickMessage() const override;
    QString noRowMessage() const override { return QStringLiteral("请选择商店。。。"); }
    bool severalRowsAllowed() const override { return true; }
    bool multiAllowed() const override { return true; }
    void pickerClosed() override;

private:
    QString displayText() const; // "属性" and each group's codes
    QString shopsOnly() const;   // "  xzdm not in('1','2')" and ExtraCondition
    TStorageTermKind m_kind;
    QString m_where; // the list's where clause, " where ..."
    bool m_searched = false;
};
