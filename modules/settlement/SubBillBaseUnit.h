#pragma once

#include <QList>
#include <QString>

#include "kv/framework/document/DocumentKind.h"

#include "SettlementBillUnit.h"

class QKeyEvent;
class QLabel;
class QToolButton;

namespace kv {
class DataGrid;
class DataSet;
class DBButtonEdit;
class ToolBar;
} // namespace kv

// A line column of a bill: its field, title, width and whether it is typed into while the bill is
// edited.
struct TSubBillColumn {
    const char* field;
    const char* title;
    int width;
    bool editable;
    bool checkBox = false;
    bool sum = false;
};

// What a fee or pre-settlement bill states to its base beyond its document kind.
struct TSubBillKind {
    kv::DocumentKind kind;
    QString checkTable;      // the state tests and the check's UPDATE
    QString deleteStatement; // %1 the quoted number
    bool givesNumberBackOnDelete = false;
    QString partyLabel;
    QString partyCondition;       // the customer picker's ExtraCondition
    bool partyNameStored = false; // DM1MC is a column of the header, written with DM1
    bool partyTyped = false;      // the party code can be typed into its field
    QString partyToPick;          // picking lines without a party
    QString pickCaption;          // the picking button
    bool pickWhileBrowsing = false;
    bool dateTyped = false; // the bill date is a date edit, writable while the bill is edited
    QList<TSubBillColumn> columns;
};

// The base of the other subjects fee bill and the pre-settlement bills: the bill list, the toolbar by
// captions, the header groups, the line buttons and grid, and the bill's life (new with a drawn number,
// save of header then lines, edit, cancel, delete and check refused once the server has the bill
// checked, refresh). Not registered.
class TSubBillBase : public TSettlementBill {
    Q_OBJECT
public:
    explicit TSubBillBase(const TSubBillKind& bill);
    ~TSubBillBase() override;

    kv::DataSet* CustomerList;
    kv::DataSet* Information;
    kv::DataGrid* cxGrid1;
    QWidget* Rz2; // the bill date
    kv::DBButtonEdit* RZ12;
    QLabel* lblParty;
    QToolButton* btnSel;
    QToolButton* btnDelAll;
    QToolButton* RzMenuButton1; // 单据导出

    const TSubBillKind& bill() const { return m_bill; }

    void refreshControls() override;
    void btnSaveClick() override;
    void btnNewClick();
    void btnEditClick();
    void btnCancelClick();
    void btnDeleteClick();
    void btnCheckClick();
    void btnrefreshClick();
    void btnDelAllClick();
    void RZ12ButtonClick();

protected:
    // The list of the bills within the system's days.
    virtual void loadListRows(const QString& dateCondition) = 0;
    virtual void pickLines() = 0;
    // The header's total from the lines.
    virtual double linesTotal() = 0;
    virtual void newBill() {}
    virtual void print(bool) {}
    virtual void printSetup() {}

    void doShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void loadList() override;
    void loadBillLines(const QString& bill) override;

private:
    void buildLayout();

    TSubBillKind m_bill;
    QString m_partyCode; // the party the lines were picked for
    bool m_busy = false;
};
