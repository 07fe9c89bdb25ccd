#pragma once

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "kv/framework/document/DocumentKind.h"
#include "kv/framework/document/LineLoad.h"
#include "kv/rtl/Form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace kv {
class ButtonEdit;
class DataGrid;
class DataSet;
class DBButtonEdit;
class DBEdit;
class DBSumList;
class DockPanel;
class SpeechVoice;
class ToolBar;
} // namespace kv

// A state change of a coupon document: the button, the action word of the confirmation, the state
// column asked of the server and its refusal, the statement and the failure text.
struct TCouponStateStep {
    QString button;            // object name: "confirm"
    QString action;            // "审核"
    QString refusal;           // "该单据已审核，操作取消！"
    QString flag;              // "Checked": asked of the server and set locally
    QString person;            // "Checker"
    QString date;              // "CheckTime"
    QString statement;         // %1 the quoted user, %2 the quoted date "yyyy-mm-dd", %3 the quoted number
    QString failure;           // "审核失败！"
    bool movesCoupons = false; // the step that carries the document into its coupons
};

// A state step: the refusal "该单据已<action>，操作取消！" and the failure "<action>失败！" unless given.
TCouponStateStep CouponStateStep(const char* button, const char* action, const char* flag, const char* person,
                                 const char* date, const char* statement, const QString& failure = {});

// The step that carries the document into its coupons: refused while any line coupon is not in the
// state the step expects, or stands on another open document.
TCouponStateStep CouponsMovingStep(TCouponStateStep step);

// A column of the document list or the line grid: field, title, a check box for a "1"/"0" flag.
struct TCouponColumn {
    const char* field;
    const char* title;
    bool checkBox = false;
};

// A record set a document saves after its header: the statement that reads it back and the refusal.
struct TCouponSavePart {
    kv::DataSet* set = nullptr;
    QString reload;
    QString refused;
};

// A coupon document kind: the document kind and the values the base's conventions read.
struct TCouponKind : kv::DocumentKind {
    QString numberKey;      // the header's number column: "CreateDH" or "DJBH"
    QString listOrder;      // "djrq desc,CreateDH desc"
    QString lineQuery;      // the lines of a document, "%1" the quoted number
    QString deleteQuestion; // the delete's confirmation
    QString deleteFailure = QStringLiteral("删除失败！操作终止！可能链接服务器失败！");
    bool deleteInOneCall = false; // lines and header in one text
    QStringList deleteAlso;       // tables of the number's rows deleted first, in the same text
    bool plainFailures = false;   // refused statements say so in a plain message
    // The "附加信息" edits: name, field and label.
    std::vector<std::tuple<const char*, const char*, const char*>> extraFields = {
        {"RZ21", "ZDRQ", "制单日期"}, {"RZ22", "CheckTime", "审核日期"}, {"RZ23", "StopTime", "终止日期"},
        {"RZ31", "ZDR", "制单人"},    {"RZ32", "Checker", "审核人"},     {"RZ33", "Stoper", "终止人"}};
    QString reportTitle; // the template report/<title>.rtm and the export's title
    QString printView;   // the print data, "%1" the quoted number
    QString emptyPreview = QStringLiteral("无数据,无法预览！");
    bool previewNeedsTemplate = false; // preview and designer show nothing without the template
    QString lineCaption;               // the line tab's caption
    std::vector<TCouponColumn> listColumns;
    std::vector<TCouponColumn> lineColumns;
    QString countColumn; // the line column whose footer counts the lines
    QString countFormat = QStringLiteral("总数：0");
    std::vector<TCouponStateStep> states;
    // The standard export: line columns, header lines (label=FIELD) and footer lines.
    QStringList exportColumns;
    QStringList exportHeads;
    QStringList exportFeet;
    // The header's dealer names looked up in the cached CustomerList: name field, code field.
    std::vector<std::pair<const char*, const char*>> dealerNames = {{"WDMC", "WDDM"}};
};

// The base of the coupon documents: header, toolbar, document list, line grid with its entry panel,
// export menu and search panel, and the conventions every coupon document follows with its kind's
// values (rights, list, lines, edit state, state changes, cancel, delete, print, export, speech).
// Not registered: the shell opens only the descendants.
class TCoupnsBase : public kv::Form {
    Q_OBJECT
public:
    explicit TCoupnsBase(TCouponKind kind);
    ~TCoupnsBase() override;

    const TCouponKind& kind() const { return m_kind; }

    kv::ToolBar* ToolBar1 = nullptr;
    QToolButton* btnSave = nullptr;
    QToolButton* btnNew = nullptr;
    QToolButton* btnEdit = nullptr;
    QToolButton* BtnCancel = nullptr;
    QToolButton* btnDelete = nullptr;
    QToolButton* confirm = nullptr;
    QToolButton* ToolButton4 = nullptr;
    QToolButton* ToolButton2 = nullptr;
    QToolButton* Execute = nullptr;
    QToolButton* Stop = nullptr;
    QToolButton* btnLocate = nullptr;
    QToolButton* ToolButton3 = nullptr;
    QToolButton* BtnPrint = nullptr;
    QToolButton* ToolButton1 = nullptr;
    QToolButton* btnrefresh = nullptr;
    QToolButton* btnClose = nullptr;

    QGroupBox* RzGroupBox3 = nullptr;    // 单据信息
    QGroupBox* RzGroupBox2 = nullptr;    // 供需方, the descendant's fields
    QGroupBox* RzGroupBox1 = nullptr;    // 附加信息
    QHBoxLayout* headerLayout = nullptr; // the three groups side by side
    QFormLayout* infoLayout = nullptr;
    QFormLayout* partyLayout = nullptr;
    kv::DBEdit* RZ1 = nullptr;
    kv::DBButtonEdit* Rz2 = nullptr;

    kv::DataGrid* DBGridEh1 = nullptr;
    QTabWidget* RzPageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    kv::DataGrid* cxGrid1DBTableView1 = nullptr;
    QWidget* Panel16 = nullptr; // the line entry
    QVBoxLayout* entryLayout = nullptr;
    QHBoxLayout* lineButtons = nullptr; // Panel8: the descendant's line buttons, then the export menu
    QToolButton* RzMenuButton1 = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;

    kv::DockPanel* dxDockPanel2 = nullptr;
    QFormLayout* searchLayout = nullptr;
    QLineEdit* RzEdit1 = nullptr;
    kv::ButtonEdit* cxButtonEdit3 = nullptr;
    kv::ButtonEdit* cxButtonEdit4 = nullptr;
    QComboBox* cxComboBox1 = nullptr;
    QComboBox* cxComboBox2 = nullptr;
    QComboBox* cxComboBox3 = nullptr;
    kv::ButtonEdit* cxButtonEdit5 = nullptr;
    kv::ButtonEdit* cxButtonEdit6 = nullptr;
    kv::ButtonEdit* cxButtonEdit7 = nullptr;
    QToolButton* btnSearch = nullptr;
    QToolButton* RzBitBtn2 = nullptr;

    kv::DataSet* CDS_main = nullptr;
    kv::DataSet* CDS_delta = nullptr;
    kv::DataSet* Print = nullptr;
    kv::DataSet* CustomerList = nullptr;
    kv::DBSumList* DBSumList1 = nullptr;
    kv::SpeechVoice* SpVoice = nullptr;
    QString VoiceErrorText;
    QString VoiceCorrectText;

    // The document current when 新增 was pressed: a cancelled new document goes back to it.
    QString LastDocumentNumber;
    // The operator's name and channel, read when the form is created.
    QString CurrentUserName;
    QString CurrentChannelCode;

    void btnCloseClick();
    virtual void btnSaveClick();
    virtual void btnLocateClick();
    virtual void btnSearchClick();
    void RzBitBtn2Click();
    void Rz2ButtonClick();
    virtual void btnrefreshClick();
    virtual void CDS_mainAfterScroll();
    virtual void btnCancelClick();
    virtual void btnDeleteClick();
    void BtnPrintClick();
    void ToolButton1Click();
    void N1Click();
    virtual void N3Click();
    void N4Click();

    // The toolbar by the kind's table, then the edit state.
    void refreshState();

protected:
    void doShow() override;
    bool closeQuery() override;
    void doClose(kv::CloseAction& action) override;

    // The document list from BillCount days before the server date (convention 10).
    void loadList();
    // The current document's flag is "1"; false without a document.
    bool flag(const char16_t* field) const;
    // The number of the current document, trimmed; empty without one.
    QString currentNumber() const;
    // A state change of the kind's step (convention 13); more statements follow the step's.
    void changeState(const TCouponStateStep& step, const QString& more = {});
    // The step's statement (and more) sent, the state mirrored on the current row and committed
    // locally; false when the server refused it (its failure shown).
    bool sendState(const TCouponStateStep& step, const QString& more = {});
    // The header, then each part even when one before it was refused (a refused part stays pending),
    // under the wait text; nothing after a refused header. False when anything was refused.
    bool saveDocument(const std::vector<TCouponSavePart>& parts);
    // Names the document's coupons its last step refuses; true when there are any.
    bool refusedCoupons(const QString& action) const;
    // Names the coupons of the lines that stand on another open document; true when there are any.
    bool couponsOnOtherDocuments(kv::DataSet& lines) const;
    // Each row of the picker's chosen list, from the first, under the progress window "正在整理数据请稍候"
    // that counts them.
    static void eachChosen(kv::DataSet& chosen, const std::function<void()>& row);
    // A scan at an amount acceptance: a coupon of a re-checked, unstopped creation document whose amount
    // is not printed and that no line of linesTable holds fills the current line (UseState "1"), the
    // cursor moves on; an unknown one says "对不起，券号不存在或已使用！". The last line scanned asks
    // "扫描完成，是否进行验收操作？" and presses accept.
    void acceptanceScan(QLineEdit* edit, const QString& linesTable, QToolButton* accept);
    // Whether a line is still blank (UseState "0").
    bool blankLines() const;
    // The acceptance's questions: with blank lines "验收动作..." (yes: scan() shows the scan and the
    // acceptance waits) and then "明细中存在没有券号的明细..."; without, "确定执行验收操作？". True: accept now.
    bool acceptNow(const std::function<void()>& scan);
    // The scanned lines saved before an acceptance; when refused, a document another workstation changed
    // since it was read is shown as it is now, else "明细表保存错误，操作取消！". False when refused.
    bool saveScannedLines();
    // The button "标准打印" clicks.
    virtual QToolButton* printButton() const { return BtnPrint; }
    const TCouponStateStep& step(const QString& button) const;
    // The edit state (convention 12): the list grid and the data-aware edits by state, the numbering
    // group only while the document has no lines.
    virtual void updateEditState();
    // Delete (convention 15): the states that refuse it, asked in order.
    virtual QStringList deleteRefusingStates() const { return {QStringLiteral("Checked"), QStringLiteral("Stop")}; }
    // The standard export's line columns; the kind's by default.
    virtual QStringList exportColumns() const { return m_kind.exportColumns; }
    // The print data and the template; false when the print data could not be read.
    bool openPrint(bool& loaded);
    // A search date picked into the edit, the panel held open.
    void pickSearchDate(kv::ButtonEdit* edit);
    // The label of a search panel's field.
    void relabelSearch(QWidget* field, const char* label);
    // A line button of Panel8 at that place before the export menu.
    QToolButton* addLineButton(const char* name, const char* caption, int at);
    // The search's statement into the list with the wait window "请稍等"; the lines follow. A failure
    // says "远程数据连接错误！" and its text.
    void runSearch(const QString& sql);
    // Inside a catch block: an abort passes on, any other error says "远程数据连接错误！".
    static void remoteError();
    // The dealer picker (" and 1=1 "): the field of the chosen row, empty when cancelled.
    static QString pickDealer(const char16_t* field);
    // A refused statement's text, plain or in an error box by the kind.
    void refused(const QString& text) const;
    // The date picker preset with the server date; the chosen text, empty when cancelled.
    static QString pickDate();
    // The period conditions of the search: " and <column>>='<from>'", " and <column><='<to>'"; a text
    // that is not a date raises kv::EConvertError.
    QString periodConditions(const QString& column) const;
    // The state combo's condition: first item, second item, "全部" none.
    static QString comboCondition(const QComboBox* box, const QString& first, const QString& second);
    // Adds the line grid's columns by the kind; the count footer under countColumn.
    void addLineColumns();
    // The group whose fields only a document without lines may change; null: none.
    QWidget* numberingGroup = nullptr;
    // A handler already running (a call lets clicks through): a second press does nothing.
    bool m_busy = false;
    // Sets the lines of the current document from the rows (the load's ticket decides).
    kv::LineLoad m_linesLoad;
    // Remembers the document to locate after a reload.
    QString m_relocate;

private:
    TCouponKind m_kind;
    void buildLayout();
    void buildSearchPanel();
};

// Runs the handler unless one is running; a second press while a call lets clicks through does
// nothing.
class CouponBusy {
public:
    explicit CouponBusy(bool& flag) : m_flag(flag), m_taken(!flag) { m_flag = true; }
    ~CouponBusy()
    {
        if (m_taken)
            m_flag = false;
    }
    CouponBusy(const CouponBusy&) = delete;
    CouponBusy& operator=(const CouponBusy&) = delete;
    bool taken() const { return m_taken; }

private:
    bool& m_flag;
    bool m_taken;
};
