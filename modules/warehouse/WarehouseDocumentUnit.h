#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QPointer>
#include <QStringList>
#include <QVariant>

class QBoxLayout;
class QLayout;

#include "kv/framework/document/LineLoad.h"

#include "PurchaseBaseUnit.h"

class TBillPrint;

namespace warehouse {

// A warehouse document kind: the document kind (the number key is numberPrefix and the warehouse
// numberField, "DM2" unless cleared) and the values the shared handlers use.
struct TWarehouseParams : kv::DocumentKind {
    TWarehouseParams() { numberField = QStringLiteral("DM2"); }
    QString searchTitle;                              // the search window's and the size-grid export's title
    QString exportTitle;                              // the standard export's title
    QString reportTitle;                              // the template report/<title>.rtm
    QString scanWarehouse;                            // the header field the scan requires: "DM2"
    QString pricingWarehouse = QStringLiteral("DM2"); // the header field whose warehouse prices the lines
    QStringList exportFields;                         // the standard export's line columns
    QStringList exportHeads;    // header fields of the standard export after its title: label=FIELD
    QStringList exportFeet;     // and its footer lines
    QStringList sizeGridLabels; // the size-grid export's two warehouse captions
    // The header fields a save requires, in order, with the refusal of each.
    std::vector<std::pair<QString, QString>> required = {{QStringLiteral("QDDM"), QStringLiteral("请选择渠道！")},
                                                         {QStringLiteral("DM2"), QStringLiteral("请选择仓库！")}};
    bool saveInOpenMonth = false;    // a save refuses a date in a closed accounting month
    bool wholeQuantities = false;    // a save refuses a line whose SL is not a whole number above zero
    bool linkedNumberSearch = false; // the query panel also finds documents by their linked number
};

// A column of a line grid: read-only unless editable; a footer sum and a group sum when their
// formats are given; hidden when hidden is set.
void addLineColumn(kv::DataGrid& grid, const char* field, const char* title, bool editable = false,
                   const char* footer = nullptr, const char* group = nullptr, bool hidden = false);

// The line grid of a warehouse document entered by hand: product, colour and size with their names,
// quantity, standard price and amount and remark; unit price, discount and amount hidden.
void addDocumentLineColumns(kv::DataGrid& grid);

// Hides a field of a form layout with its label.
void hideRow(QWidget* field);
// Sets the label of a field of a form layout.
void setRowLabel(QWidget* field, const QString& label);
// The box layout that holds the widget, searched from layout down; null when none does.
QBoxLayout* boxOf(QLayout* layout, QWidget* widget);

// The operator's restriction of a one-warehouse document list: the warehouses assigned in
// UserListMX, or all when none is.
QString WarehouseCondition();

// The handlers the warehouse documents share: the rights, the lines of the current document, refresh,
// sorting, the query panel and the document search, the line entry with the product detail entry,
// the scan's warehouse, copy and paste, printing, the exports and the commands new, save, edit,
// cancel and delete. Not registered.
class TWarehouseDocument : public TPurchaseBase {
    Q_OBJECT
public:
    TWarehouseDocument(TWarehouseParams params, Parties parties);
    ~TWarehouseDocument() override;

    const TWarehouseParams& params() const { return m_params; }

    kv::DataSet* DeltaCopy = nullptr;
    kv::DataSet* cds = nullptr;
    QLineEdit* RzEdit1 = nullptr; // "关联单号" of the query panel, where the kind has one

    // The kind's rights map on the form.
    void ApplyRights();
    void CDS_mainAfterScroll();
    void btnrefreshClick() override;
    void DBGridEh1TitleClick(const QString& field) override;
    void baseRzBitBtn8Click() override;
    void ToolButton3Click();
    virtual void cxButtonEdit1KeyDown();
    virtual void cxButtonEdit1PropertiesButtonClick();
    void cxButtonEdit2KeyDown(int key) override;
    void cxGrid1DBTableView1DblClick();
    void BCDField8Change();
    void edttmKeyPress() override;
    void btnCopyClick();
    virtual void btnplasterClick();
    void BtnPrintClick();
    void ToolButton1Click();
    void N1Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void btnNewClick() override;
    virtual void btnSaveClick();
    virtual void btnEditClick();
    virtual void BtnCancelClick();
    virtual void btnDeleteClick();

    // The copy file of the warehouse documents.
    static QString copyFile();

protected:
    void doClose(kv::CloseAction& action) override;
    // The list condition of the query panel's state boxes; the check box by default.
    virtual QString stateConditions() { return checkedCondition(); }
    // The check box's condition: "未审核", "审核" or nothing.
    QString checkedCondition() const;
    // Merges one counted variant into the lines: an existing line (each trimmed code equal) grows by
    // the quantity; otherwise a new line numbered in its product's block, priced from the product
    // table's column (OutPrice1 when priceColumn is empty and fallback is set).
    void mergeLine(const QString& product, const QString& colour, const QString& size, qint64 quantity,
                   const QString& remark, const QString& priceColumn, bool fallback, double discount);
    // Merges each row (ProductID, SpProperty1, SpProperty2, SL, Remark) with mergeLine, OutPrice1
    // pricing when the column is empty; the first failure ends it and is answered, the lines merged
    // before it stay.
    QString mergeCopiedRows(kv::DataSet& rows, const QString& priceColumn, double discount);
    void refreshState();
    // The common error branch inside a catch block: an abort passes on, any other error shows the
    // message; the button is enabled again, the wait window closed and the handler ends silently.
    [[noreturn]] void failHandler(QToolButton* button, const QString& message);
    QString currentNumber() const;
    // Refuses a checked or stopped document on the server; true when it is.
    virtual bool refusedByState();
    // The show of a document list: wait window, rights, the documents dated from BillCount days
    // before the server date under searchCondition(), their lines; a failure says
    // "远程数据连接错误！". Toolbar and controls by state at the end.
    void loadDocumentList();
    // Asks the action's question and refuses a document whose state the server has set already (with
    // the refusal, the button left disabled); false when the action ends here (a No sets the toolbar).
    bool confirmAction(const QString& question, const QString& state, const QString& refusal);
    // "Update <header> Set <flag>='1', <person>='<name>',<date>='<day>' Where DJBH='<number>'".
    QString stateStatement(const QString& flag, const QString& person, const QString& date, const QString& name,
                           const QDate& day) const;
    // Sends the state statement of the operator, with more statements after it: a refusal shows its
    // text and ends the action; then the state on the local row.
    void setState(const QString& flag, const QString& person, const QString& date, const QDate& day,
                  const QString& refusal, const QString& more = {});
    // The state's flag, person and date on the current header row, committed locally once the server
    // took them.
    void setLocalState(const QString& flag, const QString& person, const QString& date, const QString& name,
                       const QDate& day);
    // The document search's and the list's restriction to the operator's warehouses.
    virtual QString searchCondition() { return WarehouseCondition(); }
    // Sets the header's state fields and saves the whole document; a refused save sets the fields
    // back to their values before, the other pending edits stay.
    void saveWithState(const std::vector<std::pair<QString, QVariant>>& fields);
    // The statement text of the delete: the lines, then the header of the number.
    virtual QString deleteStatements(const QString& number);
    // After the server deleted the document and the list moved on.
    virtual void documentDeleted() {}
    // The standard export of the lines that pass the filter (all when empty); the file written, empty
    // when the save dialog was cancelled.
    QString exportLines(const QString& filter);
    // Undoes on the server what a new document left there before its number is given back (nothing
    // by default); a refusal throws and keeps the number.
    virtual void releaseNewDocument(const QString& number) { Q_UNUSED(number); }

private:
    TWarehouseParams m_params;
    std::unique_ptr<TBillPrint> m_print;
};

} // namespace warehouse
