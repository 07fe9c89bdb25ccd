#pragma once

#include "FAListBaseUnit.h"

class RewardPages;

namespace kv {
class DataSet;
class DBEdit;
class DBLookupCombo;
} // namespace kv

// The promotion scheme bill "促销方案制成单": a named scheme of rule templates, one line each, with
// the reward the scheme grants on each line (points, gifts, cash, goods or a discount).
class TFA_ProListFrm : public TListBaseFrm {
    Q_OBJECT
public:
    TFA_ProListFrm();

    kv::DataSet* FA_Rules;
    kv::DataSet* CDS_Point;
    kv::DataSet* CDS_Gifts;
    kv::DataSet* CDS_Cash;
    kv::DataSet* CDS_SP;
    kv::DataSet* CDS_ZK;
    kv::DBEdit* edtProDescr;
    kv::DBLookupCombo* cbRulesCode;
    RewardPages* RzPageControl1; // the reward of the current line, by kind
    QToolButton* btnLineEntry;   // 明细输入

    // The reward sets in the order the bill saves them after its lines.
    QList<kv::DataSet*> rewardSets() const;
    // The reward condition of a bill: its lines' ExpressionIDs.
    static QString rewardCondition(const QString& number);

    void CDS_deltaAfterScroll();
    void LineEntryClick();

protected:
    QString listSql() const override;
    void loadLines(const kv::LineLoad::Ticket& ticket) override;
    void cancelBillSets() override;
    void saveBill() override;
    bool deleteBill(const QString& number) override;
    void newBill() override;
    QStringList exportColumns() const override;
    QStringList exportFeet() const override;
};
