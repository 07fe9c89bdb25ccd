#pragma once

#include "kv/framework/PickerUnit.h"

// The outlet picker: the operator moves dealers and shops (CustomerList rows in use) from the
// candidate list (cds_main) into the chosen list (cds_Select), which the caller takes whole.
// No tick column, no property mode and no multiple-choice result.
class TCouSelCustomerfrm : public TPickerForm {
    Q_OBJECT
public:
    TCouSelCustomerfrm();
    ~TCouSelCustomerfrm() override;

    QString ExcludedCodes; // caller: codes not to offer, each quoted and followed by "," ('01','02',)
    QString TreeCondition; // the channel and area conditions of the checked nodes

    kv::DataSet* cds_Select = nullptr; // the chosen list
    kv::DataSet* Route = nullptr;
    kv::DataSet* Area = nullptr;
    kv::DataGrid* DBGridEh2 = nullptr;
    QPushButton* RzBitBtn4 = nullptr; // all right
    QPushButton* RzBitBtn5 = nullptr; // current right
    QPushButton* RzBitBtn6 = nullptr; // current left
    QPushButton* RzBitBtn7 = nullptr; // all left

    void RzBitBtn4Click();
    void RzBitBtn5Click();
    void RzBitBtn6Click();
    void RzBitBtn7Click();
    void ConfirmChosen(); // 确定 (RzBitBtn2)

protected:
    void FillTree() override;
    QString baseQuery() override;
    ListQuery treeQuery() override;
    ListQuery searchQuery() override;
    QString searchCondition(bool byName) const override;
    QString noRowMessage() const override { return {}; }
    void doShow() override;

private:
    int Channels = 0, Areas = 0;
    void moveRow(kv::DataSet& from, kv::DataSet& to);
    void openCandidates();
};
