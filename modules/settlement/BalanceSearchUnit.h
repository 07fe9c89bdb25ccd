#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv {
class ButtonEdit;
class DataGrid;
class DataSet;
} // namespace kv

// What tells the two settlement searches apart.
struct TBalanceSearchKind {
    QString formName;
    QString caption;
    QString table;         // as the statement names it
    QString partyTable;    // the cached table of the party names
    QString partyLabel;    // "结算对象" or "厂商代码"
    bool supplier = false; // the supplier picker, the channel and supplier names, the payable titles
};

// The settlement bills' search "单据检索": number (upper-cased), party, dates and the check and
// settlement states make the statement; a double-click (or "具体数据") hands back the row's number,
// "全部记录" a blank one, both closing with OK. Registered by its two kinds.
class TBalanceSearch : public kv::Form {
    Q_OBJECT
public:
    explicit TBalanceSearch(const TBalanceSearchKind& kind, QWidget* parent = nullptr);
    ~TBalanceSearch() override;

    QString SelectedBillNumber;

    kv::DataSet* CDS_main;
    kv::DataSet* Route;
    kv::DataSet* Party;
    QLineEdit* edtDJBH;
    kv::ButtonEdit* edtParty;
    kv::ButtonEdit* dtFrom;
    kv::ButtonEdit* dtTo;
    QRadioButton* rbChecked;
    QRadioButton* rbUnchecked;
    QRadioButton* rbCheckAll;
    QRadioButton* rbSettled;
    QRadioButton* rbUnsettled;
    QRadioButton* rbSettleAll;
    QPushButton* btnSearch;
    QPushButton* btnExit;
    kv::DataGrid* DBGridEh1;

    // The statement of "检索"; raises EConvertError for a date that is none.
    QString searchSql();
    void btnSearchClick();
    void choose(bool all);

protected:
    void doShow() override;

private:
    TBalanceSearchKind m_kind;
};
