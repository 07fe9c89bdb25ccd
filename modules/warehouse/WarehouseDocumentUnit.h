#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QPointer>
#include <QStringList>

#include "PurchaseBaseUnit.h"

class TBillPrint;

namespace warehouse {

// The values of one warehouse document kind that the shared handlers use.
struct TWarehouseParams {
    QString formKey;                                 // "StorageCheck"
    QString caption;                                 // "仓库盘点单"
    QString headerTable;                             // "StorageInvList"
    QString linesTable;                              // "StorageInvListMX"
    QString numberPrefix;                            // "SI", followed by the warehouse code
    QString searchTitle;                             // the search window's and the size-grid export's title
    QString exportTitle;                             // the standard export's title
    QString reportTitle;                             // the template report/<title>.rtm
    QString scanWarehouse;                           // the header field the scan requires: "DM2"
    QString numberWarehouse = QStringLiteral("DM2"); // the header field after the prefix
    // Controls by object name (menu items too) and the rights item each needs.
    std::vector<std::pair<QString, QString>> rights;
    QStringList exportFields;   // the standard export's line columns
    QStringList exportHeads;    // header fields of the standard export after its title: label=FIELD
    QStringList exportFeet;     // and its footer lines
    QStringList sizeGridLabels; // the size-grid export's two warehouse captions
};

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
    void btnEditClick();
    void BtnCancelClick();
    void btnDeleteClick();

    // The copy file of the warehouse documents.
    static QString copyFile();

protected:
    void doClose(kv::CloseAction& action) override;
    // The list condition of the query panel's state boxes.
    virtual QString stateConditions() { return {}; }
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
    bool refusedByState();

private:
    TWarehouseParams m_params;
    std::unique_ptr<TBillPrint> m_print;
};

} // namespace warehouse
