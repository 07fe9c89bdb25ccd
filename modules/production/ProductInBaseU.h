#pragma once

#include <functional>
#include <memory>

#include <QPointer>
#include <QString>
#include <QStringList>

#include "kv/framework/document/DocumentKind.h"
#include "kv/purchasebase/PurchaseBaseForm.h"

class QComboBox;
class QLineEdit;
class QToolButton;
class TBillPrint;

namespace kv {
class ButtonEdit;
class DataSet;
} // namespace kv

// Runs f; a failure of it is passed over without a message.
template <typename F>
void IgnoringFailure(F&& f) noexcept
{
    try {
        f();
    } catch (...) {
        // passed over
    }
}

// A production document kind: the document kind (rights prefix, toolbar, tables) and the flag that
// blocks editing ("Checked" for the notices).
struct TProductInKind : kv::DocumentKind {
    QString stateFlag;
    bool notice = true; // a notice form: Execute and "完成" are its own
    // The line picking: the header field naming the source, the source's lines and the own lines' table.
    QString pickSourceField;
    QString pickSourceView;
    QString pickTargetTable;
    // The lines' table as the line query names it, the refusal of a document whose state flag is
    // set, and the failure text of a cancel.
    QString linesSource;
    QString stateRefusal;
    QString cancelFailure = QStringLiteral("远程数据连接错误！");
    // The source notice's line table a scan takes new lines from (a document with scan entry).
    QString scanSourceTable;
    // The title of the prints and exports.
    QString printTitle;
    // The state flags the state page shows (empty: the kind's default).
    QStringList shownFlags;
    // The header table as the document search window's base query names it.
    QString searchTable;
};

// The rights map and the toolbar table of a production kind: items 001 to 015 the toolbar and the
// export button, 016 the prices; the state flag blocks edit, delete, confirm and stop.
void AddProductionRightsAndToolbar(TProductInKind& kind);

// "生成入库基类": what the production documents share on the shared purchase base form: the processor
// list, the rights with the prices' item, the toolbar table and edit controls by state, the plan guard,
// the line picking's button and the search panel's pickers. Not registered: the shell opens the
// descendants.
class TAddDelta;
struct TBDSearchVariant;

// The production documents' search window: processors through the processor picker.
const TBDSearchVariant& ProductionSearchVariant();

class TProductInBase : public TPurchaseBaseForm {
    Q_OBJECT
public:
    explicit TProductInBase(const TProductInKind& kind);
    ~TProductInBase() override;

    QLineEdit* RzEdit1 = nullptr;
    kv::ButtonEdit* cxButtonEdit3 = nullptr;
    kv::ButtonEdit* cxButtonEdit4 = nullptr;
    QComboBox* cxComboBox1 = nullptr;
    QComboBox* cxComboBox2 = nullptr;
    QComboBox* cxComboBox3 = nullptr;
    kv::ButtonEdit* cxButtonEdit5 = nullptr;
    kv::ButtonEdit* cxButtonEdit6 = nullptr;
    kv::ButtonEdit* cxButtonEdit7 = nullptr;
    QToolButton* btnAddDelta = nullptr;
    kv::DataSet* M_Processor = nullptr;
    kv::DataSet* Noticelist = nullptr; // the source notice's lines a scan takes
    kv::DataSet* CDS_PRINT1 = nullptr; // the size matrix's rows without prices

    bool CanSeePrices = false;
    QString PreviousBillNo;
    QString ProcessorFilter;
    QString StorageFilter;
    QString ProductFilter;

    const TProductInKind& productKind() const { return m_kind; }

    void SetLimit();
    void ControlBtnState();
    void SetEditControlsState();
    // The linked plan is complete: the refusal shown, true.
    bool PlanComplete();

    virtual void btnAddDeltaClick();
    // The current document's lines (after every scroll of the list).
    virtual void CDS_mainAfterScroll();
    void DBGridEh1TitleClick(const QString& field) override;
    void BtnCancelClick();
    void btnEditClick();
    void btnrefreshClick() override;
    void BtnPrintClick();    // "打印": print without a dialog and count
    void ToolButton1Click(); // "预览"
    void N4Click();          // "标准打印"
    // The header's warehouse from the warehouse picker, while the header is edited.
    void RZ13ButtonClick();
    void cxGrid1DBTableView1EditValueChanged(const QString& field);
    void cxGrid1DBTableView1EditKeyDown(int key);
    // "扩展格式": the size matrix of the current document, with prices when they may be seen.
    void N2Click();
    // "条码输入": the scan edit shown while the source notice has lines.
    void CheckBox3Click() override;
    // A scan: the variant's line raised, or a new line of the source notice's variant.
    void edttmKeyPress() override;
    void cxButtonEdit5PropertiesButtonClick();
    // The header's processor from the type picker (one processor), while the header is edited.
    virtual void RZ12ButtonClick();
    void cxButtonEdit6PropertiesButtonClick();
    void cxButtonEdit7PropertiesButtonClick();
    // "查找": the module's document search window for this form.
    void ToolButton3Click();

protected:
    void doClose(kv::CloseAction& action) override;
    // The server's date, "yyyy-mm-dd".
    static QString serverDay();
    // The trimmed number of the current document; empty without one.
    QString currentNumber() const;
    // The operator's warehouse restriction of the lists.
    static QString warehouseScope();
    void refreshState();
    // The document list read by sql, its scroll handler held off meanwhile.
    void loadList(const QString& sql);
    // The refusals of edit and delete: the state flag, stopped; true when refused.
    bool refusedByState(const QString& number);
    // The current row takes the flags, the operator and the day, as saved.
    void markState(const QStringList& flags, const QString& userColumn, const QString& timeColumn, const QString& day);
    // The panel's number and date conditions; a typed date that is no date raises.
    QString numberAndDateConditions() const;
    // The panel's print condition: unprinted, or at least the count asked for ("打印").
    QString printCondition(const QString& unprinted) const;
    // The panel's check, execution and completion conditions of a notice in header: a finished
    // notice is found whatever the check selector says.
    QString noticeStateConditions(const QString& header, QComboBox* completion) const;
    // The panel's search of a notice in header with its lines: number, dates, states, print, pickers.
    void searchNotices(const QString& header, const QString& lines, QComboBox* completion);
    // A notice's "终止": asked, refused when stopped on the server, the flag sent, then recompute (a
    // failure of which leaves the stop standing).
    void stopNotice(const QString& table, const std::function<void()>& recompute);
    // The save of a document made from its source: the required parties, the date in an open month
    // when asked, header then lines, recompute after the lines; an exception shows failure. True
    // when saved.
    bool saveHeaderThenLines(bool inOpenMonth, const QString& failure, const std::function<void()>& recompute);
    // A notice panel's completion selector (after the print selector, labelled label); the processor
    // labelled as such and every selector at "全部".
    QComboBox* addCompletionSelector(const QString& label);
    // A notice's "打印设置": refused while the header is edited.
    void noticePrintSetup();
    // The panel's processor, warehouse and product conditions.
    QString pickerConditions() const;
    // Without the price right: the lines' price and amount columns hidden, the amount totals masked.
    void hidePrices();
    // "Update <table> Set <flag>='1', <user>='<operator>',<time>='<day>'Where DJBH='<number>'" sent; accepted:
    // afterSent, then the row marked; refused: the plain message.
    void sendStateFlag(const QString& table, const QString& flag, const QString& user, const QString& time,
                       const QString& day, const QString& refused, const std::function<void()>& afterSent = {});
    // A notice's "审核" in its header table: asked, refused when checked on the server, the flag sent.
    void checkNotice(const QString& table);
    // A notice's "完成": refused when stopped, asked, NoticeEnd and Executed sent.
    void completeNotice(const QString& table);
    // A notice's "执行": refused when executed on the server, the execution counter saved with the
    // header, the notice execution dialog opened on it from view's kind into targetLines.
    void executeNotice(const QString& table, const QString& view, const QString& targetLines);
    // The open document form named formName shows the Executed flag of the notice in table again,
    // and stays on the document it showed; a form in edit does so once it has left edit.
    void refreshNoticeForm(const QString& formName, const QString& table, const QString& notice);
    void followNotice(const QString& table, const QString& notice); // this form, now
    // Delete of a document not yet in its state: refused by state, asked, the lines and the header in
    // one text (a refusal deletes neither), then recompute.
    void deleteHeaderAndLines(const QString& question, const std::function<void()>& recompute);
    // The save's required channel, processor and warehouse; false (after the refusal) when one is empty.
    bool hasRequiredParties();
    // The print with the lines' prices through stp_PrintTable, and the standard print of the rows of
    // standardTable.
    void makePrints(const QString& standardTable);
    // The header is changed by the form itself: its state changes redraw nothing.
    bool m_quietState = false;
    // An edit, delete or state change is running: a second press does nothing.
    bool m_busy = false;
    std::unique_ptr<TBillPrint> m_print;
    std::unique_ptr<TBillPrint> m_standardPrint;

private:
    TProductInKind m_kind;
    QPointer<TAddDelta> m_addDelta;
};
