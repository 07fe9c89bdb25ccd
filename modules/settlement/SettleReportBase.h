#pragma once

#include <QString>
#include <QStringList>

#include "kv/framework/StatWindowUnit.h"

class TStatLevels;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// What tells a receivable or payable report from the others: names, side, procedure, dates, the
// party field, the columns and footers, the export right and where a double-click leads.
struct SettleReportValues {
    QString formName;
    QString caption;
    QString exportRight;
    bool customers = true; // the party's names from CustomerList, else SupplierList
    bool dates = false;    // a detail: "单据日期" and "至"
    QString partyLabel;
    bool partyTyped = true; // keys reach the party field; else only Backspace and Enter
    QStringList columns;    // "field title" each, in order
    QStringList footers;    // "field format" each
    bool maximized = true;
};

// The reports' scheme: the party chosen by a picker into PartyFilter, "检索(&F)" sending one
// statement into the grid inside the wait window (a second press while it runs does nothing; a
// failure leaves the grid as it was), "退出(&E)" and Esc closing, the export of the grid.
class TSettleReport : public TStatWindow {
    Q_OBJECT
public:
    explicit TSettleReport(const SettleReportValues& values);
    ~TSettleReport() override;

    QString PartyFilter;  // the condition on DM1 the next search sends
    QString OpeningParty; // the party handed over by a summary's double-click
    TStatLevels* cxGrid1 = nullptr;
    kv::DataSet* CustomerList = nullptr; // or SupplierList: the names

    kv::DataGrid* grid() const;
    kv::DataSet* rows() const;
    QString partyText() const; // the party field, trimmed
    // The dates as the fields show them; blank: "1900-1-1" and "2099-1-1".
    QString fromText() const;
    QString toText() const;

    void RzBitBtn1Click() override;
    virtual QString runStatement() = 0;

protected:
    void doShow() override;
    // Before a search: false ends it (the receivables detail's question on a blank party).
    virtual bool maySearch() { return true; }
    // The party picker: true on OK with the caption and PartyFilter set.
    virtual bool pickParty(QString& caption);
    // A double-click on a row of a summary: the detail for the row's party.
    virtual void openDetail(const QString& party) { Q_UNUSED(party); }
    void search();

private:
    SettleReportValues m_values;
    bool m_searching = false;
    bool m_shown = false;
};

// A date box that starts blank and may be blanked again.
StatDateBox BlankDateBox(const QString& name, const QString& caption);

// The condition a supplier picker answers, on OK, into PartyFilter with its caption.
bool PickSuppliers(QWidget* owner, QString& caption, QString& filter);
// The customer picker of the settlement parties, on OK, into PartyFilter with its caption.
bool PickParties(QWidget* owner, QString& caption, QString& filter);
