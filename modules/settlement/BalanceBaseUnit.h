#pragma once

#include <QString>

#include "kv/framework/document/DocumentKind.h"

#include "SettlementBillUnit.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QToolButton;

namespace kv {
class DataGrid;
class DataSet;
class DBButtonEdit;
class DBEdit;
class DBNumberEdit;
class ToolBar;
} // namespace kv

// What a settlement bill states to its base beyond its document kind: the spellings of its table in
// the state tests and statements, the party (its cache table, label, picker caption and messages), the
// amount captions, the texts of the save refusals and of a reverse of an unsettled bill, and what it
// prints with.
struct TBalanceKind {
    kv::DocumentKind kind;
    QString editStateTable;   // the state test of edit
    QString deleteStateTable; // ... of delete
    QString checkStateTable;  // ... of check, and the check's UPDATE
    QString deleteStatement;  // %1 the quoted number: lines, then the header
    QString procedureTable;   // ST_BILLJIESUAN's table argument
    QString linesSql;         // the lines' query without its number condition
    QString partyTable;       // the cached table naming DM1
    QString partyKey;
    QString partyName;
    QString partyLabel;       // the party field's label (the sales bill's follows JSLX)
    QString partyMissing;     // at save
    QString pickWithoutParty; // at picking; empty: "请选择" and the party label
    QString preCaption, shouldCaption, actualCaption;
    QString sumMismatch;            // at save
    QString bothZero;               // at save
    QString reverseUnsettled;       // Rvalue "2" of a reverse
    QString printTitle;             // report/<title>.rtm
    QString printFile;              // the scratch file of the lines in the program folder
    bool linesNamedByParty = false; // the lines' DM1 names a party of the party table, not a warehouse
};

// The base of the settlement bills: the bill list, the toolbar by captions with its state table and
// rights, the header groups, the lines with their buttons, and the bill's life: new with a drawn
// number, the amount rules, source documents picked, the save checks in their order, edit, cancel,
// delete, check, settle and reverse through ST_BILLJIESUAN, find, refresh and print. Not registered.
class TBalanceBase : public TSettlementBill {
    Q_OBJECT
public:
    explicit TBalanceBase(const TBalanceKind& bill);
    ~TBalanceBase() override;

    kv::DataSet* qryPro; // ST_BILLJIESUAN's answer
    kv::DataSet* Route;
    kv::DataSet* StorageList;
    kv::DataSet* Party; // CustomerList or SupplierList
    kv::DataSet* Information;
    kv::DataGrid* DBGridEh2; // the lines
    kv::DBEdit* RZ1;         // 单据编号
    kv::DBButtonEdit* RZ2;   // 单据日期
    QComboBox* cbJSLX;       // 结算对象 (sales only)
    kv::DBNumberEdit* edtPREAMT;
    kv::DBNumberEdit* edtSHOULDAMT;
    kv::DBNumberEdit* edtACTUALAMT;
    kv::DBButtonEdit* RZ11; // the channel
    kv::DBButtonEdit* RZ12; // the party
    QLabel* lblParty;
    QToolButton* btnSel;    // 选择单据明细
    QToolButton* btnDelOne; // 删除单条明细
    QToolButton* btnDelAll; // 删除所有明细

    const TBalanceKind& bill() const { return m_bill; }

    void SetToolbarState();
    void SetControlState();
    void refreshControls() override;

    void btnSaveClick() override;
    void btnNewClick();
    void btnEditClick();
    void btnCancelClick();
    void btnDeleteClick();
    void btnCheckClick();
    void settleClick(bool posting);
    void btnFindClick();
    void btnRefreshClick();
    void printClick(bool toPrinter);
    void btnSelClick();
    void deleteOneLine();
    void deleteAllLinesClick();

protected:
    // The source view of the party's documents, with its picker's party caption.
    virtual QString sourceView() const = 0;
    // The party button; the purchase bill's keeps the lines of the same supplier.
    virtual void partyButtonClick() = 0;
    // The new bill's own fields.
    virtual void newBill() {}
    // The find dialog; the chosen number, blank for all records.
    virtual QString findBill() = 0;
    // The party label's caption as the operator reads it.
    QString partyCaption() const;

    void doShow() override;
    void loadList() override;
    void loadBillLines(const QString& bill) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void fieldChanged(const QString& field);
    bool refusedAsChecked(const QString& table);
    template <typename Body>
    void busyRun(Body body);

    TBalanceKind m_bill;
    bool m_inRule = false;
    bool m_busy = false;
};
