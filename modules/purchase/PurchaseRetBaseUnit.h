#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "kv/framework/document/LineLoad.h"

#include "PurchaseBaseUnit.h"

class TBillPrint;
struct TBillPrintSets;

// A purchase document kind: the document kind (the number key is numberPrefix and the supplier
// DM1; rights and toolbar by AddPurchaseRightsAndToolbar) and the values of the purchase handlers.
struct TPurchaseRetParams : kv::DocumentKind {
    TPurchaseRetParams() { numberField = QStringLiteral("DM1"); }
    QString linesQuery;          // the lines of a document: the text before the quoted number
    QString reportTemplate;      // "report\\商品退货申请单.rtm"
    QString exportTitle;         // "商品采购退货申请单"
    QString historyCaption;      // "历史退货"
    QString entryHistoryCaption; // from the line entry, when it differs
    QString searchTitle;         // "采购退货申请单"
    QStringList newFlags{QStringLiteral("Checked"), QStringLiteral("Stop"), QStringLiteral("NoticeEnd"),
                         QStringLiteral("Executed")}; // the flags a new document starts with at "0"
    bool cancelGivesBackBlank = false;                // a new document without a number still gives back its key
    QString listHead;                                 // the period's list: the text before the date bound
    QString listOrder;                                // and its closing order
    QString searchHead;                               // the search panel's query: the text before the warehouse scope
    QString openColumn;                               // the search's executed quantity: "sl1"
    QString checkedColumn;                            // the search's check column: "checked"
    QString numberTail;                               // after the search's quoted number
    QString successorTable;                           // a live document of it blocks the stop: "PurchaseRetNotList"
    QString successorKey;                             // its column holding this document's number: "OrderID"
    QString successorRefusal;                         // the stop's refusal then
    bool wholeStandardAmount = false;                 // a saved entry line's BZJE from SL as a whole number
    QString historyView = QStringLiteral("vw_PurchaseRetList"); // the size matrix's history
    QString listFailure = QStringLiteral("远程数据连接错误！"); // the period's list not loaded
    bool listFailureLogged = false;                             // and its error written to error.log
    QString deleteQuestion = QStringLiteral("当前采购退货单将被删除，请确认是否继续");
    bool deleteRefusalAborts = false;                // a refused delete ends in the general error box
    bool printSetupOnlyInBrowse = false;             // "打印设置" refused while the header is edited
    QString confirmFlag = QStringLiteral("Checked"); // the state that blocks edit and delete
    // The search panel's state filter: its caption, items and the conditions of the first two
    // (empty: the check column unset, set).
    QString stateCaption = QStringLiteral("审核");
    QStringList stateItems{QStringLiteral("未审核"), QStringLiteral("审核"), QStringLiteral("全部")};
    QString unsetCondition;
    QString setCondition;
    bool executionFilter = true; // the search panel's execution filter shown
    // The actions' failure messages; a refused header or line save is followed by saveFailure
    // when saveRefusalAborts.
    QString newFailure = QStringLiteral("远程数据连接错误！");
    QString editFailure = QStringLiteral("远程数据连接错误！！");
    QString cancelFailure = QStringLiteral("远程数据连接错误！");
    QString saveFailure = QStringLiteral("远程数据连接错误！");
    QString deleteFailure = QStringLiteral("远程数据连接错误！");
    bool saveRefusalAborts = false;
    bool enterRecalculatesLine = false; // Enter in a line cell sets the line's amounts and SL2
    QString confirmedRefusal = QStringLiteral("该单据已审核，操作取消！");
};

// The handlers the purchase return documents share: new, edit, cancel, save, delete, check, refresh,
// the lines of the current document, supplier and warehouse, the line entry and its arithmetic, the
// size/colour hand-over, scans, copy and paste, the Excel exports and the document search hand-over.
// Not registered.
class TPurchaseRetBase : public TPurchaseBase1 {
    Q_OBJECT
public:
    explicit TPurchaseRetBase(TPurchaseRetParams params);
    ~TPurchaseRetBase() override;

    const TPurchaseRetParams& params() const { return m_params; }

    kv::DataSet* DeltaCopy = nullptr;
    kv::DataSet* CDS_PRINT1 = nullptr;
    kv::DataSet* cds = nullptr;
    // The exporters' field lists (property "Fields"): with and without prices.
    QObject* QExport3XLS1 = nullptr;
    QObject* QExport3XLS2 = nullptr;

    void btnNewClick() override;
    void btnEditClick();
    virtual void BtnCancelClick();
    void btnSaveClick();
    void btnDeleteClick();
    virtual void confirmClick();
    virtual void StopClick();
    void btnrefreshClick() override;
    void baseRzBitBtn8Click() override;
    void CDS_mainAfterScroll();
    void DBGridEh1TitleClick(const QString& field) override;
    void RZ12ButtonClick();
    void RZ13ButtonClick();
    void cxButtonEdit1KeyDown();
    void cxButtonEdit1PropertiesButtonClick();
    void cxButtonEdit2KeyDown(int key) override;
    void cxTextEdit3KeyDown();
    bool cxTextEdit3Exit() override;
    void cxTextEdit5KeyDown();
    void cxTextEdit6KeyDown();
    void RzBitBtn4Click();
    void cxGrid1DBTableView1DblClick();
    void cxGrid1DBTableView1EditValueChanged(const QString& field);
    void cxGrid1DBTableView1EditKeyDown(int key);
    void edttmKeyPress() override;
    void btnCopyClick();
    void btnplasterClick();
    void BtnPrintClick();    // "打印": print without a dialog and count; a failure ends silently
    void ToolButton1Click(); // "预览"
    void N3Click();          // "打印设置"
    void N4Click();          // "标准打印"
    void N1Click();
    void N2Click();
    void ToolButton3Click();

    // The copy file of the purchase return documents.
    static QString copyFile();

protected:
    // The server's date, "yyyy-mm-dd".
    static QString serverDay();
    void doShow() override;
    // Loads the period's list (the form's show) and the current row's lines; raises on a failure.
    virtual void loadList();
    // The period's list alone, its current row's lines not read; raises on a failure.
    void loadHeaders();
    // The form's own search condition, after the executed box's.
    virtual QString ownPanelCondition() { return {}; }
    // The operator's warehouse restriction of the lists.
    static QString warehouseScope();
    // The source documents recomputed after the server took a save (before the lines are read
    // back), a delete (before the local row goes) or a stop (before the local row takes it).
    virtual void recomputeSources() {}
    // The current row takes the flags set, the operator and the day, as saved.
    void markState(const QStringList& flags, const QString& userColumn, const QString& timeColumn, const QString& name,
                   const QString& day);
    // The source recompute after the server took the document's change: false, with the message
    // that names it, when it failed; the caller's local change follows the server all the same.
    bool recomputeAfter(const std::function<void()>& recompute);
    // Spare9 of the current document raised and saved; raises when the save is refused.
    void raiseExecutionCount();
    // The list's columns: 审核, number and date.
    void addListColumns();
    void addLineColumn(const char* field, const char* title, bool editable, const char* footer = nullptr,
                       const char* group = nullptr);
    // The line grid's columns in order, those named in editable editable while the header is edited;
    // the grid then shows the lines.
    struct TLineColumn {
        const char* field;
        const char* title;
        const char* footer = nullptr;
        const char* group = nullptr;
    };
    void addLineColumns(const std::vector<TLineColumn>& columns, const QStringList& editable);
    // The state page's check boxes by name; the others are hidden.
    void showStateBoxes(const QStringList& names);
    void doClose(kv::CloseAction& action) override;
    // Ends a handler after a refusal or an error: the button enabled again, the wait window closed.
    void endHandler(QToolButton* button);
    // The common error branch, called inside a catch block: an abort passes on, any other error
    // shows the message; the button is enabled again and the handler ends silently.
    [[noreturn]] void failHandler(QToolButton* button, const QString& message);
    // The toolbar and the edit mode of the form's own header.
    void refreshState();
    // The trimmed number of the current document; empty without one.
    QString currentNumber() const;

private:
    TPurchaseRetParams m_params;
    std::unique_ptr<TBillPrint> m_print;

    bool m_shown = false;
    // The header is changed by the form itself, in one step: its state changes draw nothing.
    bool m_quietState = false;

    // Reads the headers into the list with its display suspended.
    void openList(const QString& sql);
    void maskPrices();
    TBillPrintSets printSets(kv::DataSet* print) const;
    void handOverDelta(const QString& product, double standardPrice, double discount, double unitPrice,
                       QLineEdit* discountEdit, int entryState);
};
