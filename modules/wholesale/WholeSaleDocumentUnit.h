#pragma once

#include <functional>
#include <memory>

#include <QString>
#include <QStringList>

#include "kv/framework/document/LineLoad.h"

#include "WholeSaleBaseUnit.h"

class TBillPrint;
class TWholeSaleLineEntry;

// What tells one wholesale document kind from the others, after what every document kind has.
struct TWholeSaleKind : kv::DocumentKind {
    // The customer picker's price check and the customer columns behind the header's Price and ZK.
    QString priceCheck = QStringLiteral("1");
    QString priceColumn = QStringLiteral("JGXZ");
    QString discountColumn = QStringLiteral("ZK");
    // The picker's condition after the channel: "  and SXDM=5 " (the return notice and bill: one blank).
    QString partyConditionTail = QStringLiteral("'  and SXDM=5 ");
    // The state buttons' captions (ToolButton1, ToolButton3, ToolButton2) and whether ToolButton5
    // "完成" shows.
    QString caption1 = QStringLiteral("审核");
    QString caption3 = QStringLiteral("执行");
    bool finishShown = false;
    // The state page's flags shown (empty: all) and whether the header shows its salesman.
    QStringList stateBoxes;
    bool showsManager = false;
    // The flags a new header writes as 0.
    QStringList newFlags = {QStringLiteral("Checked"), QStringLiteral("Executed"), QStringLiteral("Stop")};
    // The live successor that blocks the stop: table, link column and refusal.
    QString successorTable;
    QString successorLink;
    QString successorRefusal;
    QString deleteQuestion;
    // The standard export's party lines and third footer pair: label and header field.
    QString firstPartyLabel = QStringLiteral("批发仓库：");
    QString secondPartyLabel = QStringLiteral("仓库：");
    QString thirdPersonLabel = QStringLiteral("审核人:");
    QString thirdPersonField = QStringLiteral("Checker");
    QString thirdDateLabel = QStringLiteral("审核日期:");
    QString thirdDateField = QStringLiteral("CheckTime");
    // The list's flag column and its title.
    QString listFlag = QStringLiteral("Checked");
    QString listFlagTitle = QStringLiteral("审核");
    bool listsPrintCount = false;
    // The line grid's SL3 title (empty: not shown), SL2's, whether Spare7 "已装箱数" shows after SL,
    // and the lines' editable columns while the header is edited.
    QString sl3Title = QStringLiteral("销货数");
    QString sl2Title = QStringLiteral("完成数");
    bool showsBoxed = false;
    QStringList editableColumns = {QStringLiteral("SL")};
    // The matrix's third tab: its caption and the view of the quantities billed so far, and the
    // caller's class that switches its bill checks on.
    QString summaryCaption = QStringLiteral("批发销货数量");
    QString summaryView = QStringLiteral(" vw_WholeSalePeihuoList ");
    QString callerClassName;
    // The entry panel: Enter in a blank discount writes 1 (else does nothing); the refusal when the
    // wholesaler is missing.
    bool blankDiscountOnEnterIsOne = true;
    QString partyMissing = QStringLiteral("请先选择批发仓库！");
    // Enter in the amount with a quantity of 0 keeps the unit price (else writes 0.00); the product
    // code's Enter leaves the warehouse list unfiltered (else the customer list).
    bool zeroQuantityKeepsUnitPrice = false;
    bool entryUnfiltersStorage = false;
    // "刷新" and "关闭" are disabled while the list reloads.
    bool refreshLocksButtons = false;
    // The notices: a line's discount above 1 is refused ("折扣大于1！"); the header shows its source
    // number OrderID under this label (empty: not shown).
    bool discountGuard = false;
    QString orderLabel;
    // A document made from a source: after its save, delete and stop the server recomputes the source
    // (the successor's view and "lines/header", the source's lines and header, whose open window
    // follows). Empty view: none.
    struct SourceFollowUp {
        QString view;
        QString successorTables;
        QString sourceLines;
        QString sourceHeader;
    } followUp;
    // The bills' search panel: its first state combo tests this flag ("Send", "Acception"; empty: the
    // check and execution combos), its second the stop, with these first two items.
    QString searchFlag;
    QStringList searchFlagItems;
    // "完成": the flag written and the table asked.
    QString finishTable;
    // A failed list load, line load and save: their texts (a line load's empty: the connection's
    // text with the reason; else a box of that text alone).
    QString listFailure = QStringLiteral("远程数据连接错误！");
    QString linesFailure;
    QString saveFailure = QStringLiteral("远程数据连接错误！");
};

// The standard rights map of a wholesale kind: the shown buttons numbered from 001 in toolbar order,
// the export button by its own item.
void AddWholeSaleRights(TWholeSaleKind& kind, const char* exportItem);
// What the two notices share: "完成" shown, its rights, the state page, the toolbar, the discount
// guard and the source's recompute over the source's lines and header; the kind's tables, prefix and
// rights group set before.
void SetWholeSaleNoticeFamily(TWholeSaleKind& kind, const QString& sourceLines, const QString& sourceHeader);

// The wholesale document form: the list of the last BillCount days, the lines of its current
// document, new with the wholesaler's number, edit, cancel, save of header then lines, delete,
// check, stop, the execute hook, printing with its counter, the exports, the search panel and the
// rights. One class for every wholesale kind; the kind holds the tables, texts and codes.
class TWholeSaleDocument : public TWholeSaleBase {
    Q_OBJECT
    Q_PROPERTY(bool Busy MEMBER Busy)
public:
    explicit TWholeSaleDocument(TWholeSaleKind kind);
    ~TWholeSaleDocument() override;

    const TWholeSaleKind& wholeSaleKind() const { return m_kind; }

    bool Busy = false;
    QString LastDJBH;
    double LastZK = 0; // the current line's last accepted discount
    double LastSL = 0; // the current line's last accepted quantity

    // The names the execution dialogs hand their header and lines over by.
    kv::DataSet*& CDS_main = Cds_Main;
    kv::DataSet*& CDS_delta = Cds_Delta;

    // Takes the header rows of another set (a search, a drill-down) and loads the current row's lines.
    Q_INVOKABLE void AssignHeaders(kv::DataSet* headers);

    void btnNewClick() override;
    void btnSaveClick() override;
    bool RzBitBtn4Click() override;
    bool cxTextEdit3Exit() override;
    void cxGrid1DBTableView1DblClick() override;
    void RZ12ButtonClick() override;
    void RzBitBtn9Click() override;
    void DBGridEh1TitleClick(const QString& field) override;
    virtual void btnEditClick();
    void BtnCancelClick();
    virtual void btnDeleteClick();
    virtual void ToolButton1Click(); // check
    virtual void ToolButton2Click(); // stop
    virtual void ToolButton3Click(); // execute
    void ToolButton4Click();         // preview
    void ToolButton6Click();         // the search window
    void ToolButton5Click();         // finish
    void BtnPrintClick();
    void N1Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void btnrefreshClick();
    void CDS_mainAfterScroll();
    void SetLimit();
    // The search panel's query; empty when a field was refused (its message shown).
    QString searchPanelSql();

private:
    // The bills' search query over the number and date conditions given.
    QString billSearchSql(QString conditions);
    // The print count's and the pickers' conditions; false when the count typed was refused.
    bool printAndPartyConditions(QString& conditions, const QString& unprinted);

public:
protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    // The execution dialog of the kind (none: the lines are reloaded only).
    virtual void openExecution() {}
    // The save's own refusals after the party checks; false refuses (its message shown).
    virtual bool saveAllowed() { return true; }
    // After a save (the header's OrderID as it stood before): the source's recompute.
    virtual void followSaved(const QString& orderId) { followSource(orderId, QStringLiteral("1")); }
    // A line's SL changed.
    virtual void quantityChanged();
    // The lines of the current document opened.
    virtual void linesOpened() {}
    void recalcLine();

    QString currentNumber() const;
    void stateRefresh();
    // Opens the list of the last BillCount days; false when the server failed (its box shown).
    bool openList();
    // Locates a number in the list by its leading part.
    void locate(const QString& number);
    // A toolbar step: a failure shows "远程数据连接错误！" (or the text given) and refreshes the state.
    void guarded(const std::function<void()>& step, bool refreshOnFailure = true, const QString& failure = {});
    // The same, silent on failure, not reentrant while Busy.
    void busy(const std::function<void()>& step, bool silent);
    bool confirmed(const QString& text);
    void refuse(const QString& text);
    // The server's flag of the current document (CallCheckOperationState).
    bool serverFlagSet(const char* field);
    // Refuses edit and delete of a checked or stopped document; true when refused.
    bool refusesChange();
    // The flag, its person and date on the server ("Update <header> set <flag>=1,..."), then on the
    // header row alone; false when the server refused.
    bool setState(const char* flag, const char* person, const char* date, const char* beforeWhere);
    kv::LineLoad m_linesLoad;
    // Opens the list again and returns to the document shown.
    void reloadList();

private:
    TWholeSaleKind m_kind;
    std::unique_ptr<TBillPrint> m_print;
    TWholeSaleLineEntry* m_entry = nullptr;
    bool m_shown = false;

    void buildColumns();
    void writeTotals();
    void discountChanged();
    // The source's recompute after a change of this document made from it (X "1" saved, "0" deleted
    // or stopped) and its open windows brought up to date; a refused recompute is reported.
    void followSource(const QString& orderId, const QString& x);
};
