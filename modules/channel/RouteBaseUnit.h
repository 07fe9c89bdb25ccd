#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QString>
#include <QStringList>

#include "kv/framework/document/DocumentKind.h"
#include "kv/framework/document/LineLoad.h"
#include "kv/rtl/Form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QWidget;
struct TProductDeltaPrices;
class Tbarform;
class TRoutePrint;
class TRouteLineEntry;

namespace kv {
enum class MessageKind;
class DataGrid;
class DataSet;
class DBButtonEdit;
class DBEdit;
class DBSumList;
class DockPanel;
class ButtonEdit;
class SpeechVoice;
class ToolBar;
} // namespace kv

// The operator's channel and name and the spoken texts, shared by every form of the module; the form
// created last sets them.
extern QString ModuleChannelCode;
extern QString ModuleUserName;
extern QString VoiceErrorText;
extern QString VoiceCorrectText;

// A business-way tab: code, name (the caption) and the tab's component name.
struct TDjType {
    QString code;
    QString name;
    QString sheetName;
};

// What tells one kind of channel document from the others, after what every document kind has.
struct TRouteFormKind : kv::DocumentKind {
    QString listFailure;   // shown when the list cannot be loaded
    bool delivery = false; // the delivery and the return: "发出", "装箱", "验收", "待验收"; stop follows Send
    bool reconnectOnLinesFailure = false;
    bool hidesBarcodeTab = false; // the notice: no barcode entry
    // The state button captions that differ from the base's (ToolButton1, 5, 3, 6).
    QString caption1 = QStringLiteral("验收");
    QString caption5 = QStringLiteral("复审");
    QString caption3 = QStringLiteral("执行");
    QString caption6 = QStringLiteral("完成");
    // The header flag execute and finish follow ("执行", "完成"); the notice's: its re-check, Spare1.
    QString executeFollows = QStringLiteral("Checked");
    // The list grid's columns after DJBH, DJRQ and JXSMC: field, title, tick column.
    struct ListColumn {
        QString field;
        QString title;
        bool checkBox = false;
    };
    QList<ListColumn> listColumns;
    // The line grid's quantity columns after SL (field, title, hidden, a footer sum) and its editable
    // fields. SL1 and SL2 always sum, with their group texts.
    struct QuantityColumn {
        QString field;
        QString title;
        bool hidden = false;
        bool summed = false;
    };
    QList<QuantityColumn> quantityColumns;
    QStringList editableColumns;
    QString sl1Group = QStringLiteral("通知数：0");
    QString sl2Group = QStringLiteral("完成数：0");
    QString standardPriceTitle = QStringLiteral("标准价"); // the DFBZJ column's
    bool standardAmountFormatted = true;                   // BZJE shows two decimals
    QString stateItems;                                    // the search panel's state box, items joined by ","
    // The search panel's pieces by item index of state box 1, state box 2 and the re-check box
    // (no re-check box when empty); the return's manual number; "  WHERE" in the query.
    QStringList searchPieces1;
    QStringList searchPieces2;
    QStringList recheckPieces;
    bool searchesManualNumber = false;
    bool searchWideWhere = false;
    bool recheckTakesEnter = false; // Enter in the re-check box finds
    // What edit and delete refuse, in order: a flag set on the server and its message.
    struct Refusal {
        QString field;
        QString message;
    };
    QList<Refusal> changeRefusals = {{QStringLiteral("Checked"), QStringLiteral("该单据已审核，操作取消！")},
                                     {QStringLiteral("Stop"), QStringLiteral("该单据已终止，操作取消！")}};
    // What the size/colour matrix is handed: the caller's class, its third tab's caption and view, and
    // the last delivery and return (the delivery's tab shown first always, otherwise only from the
    // double-click; the return lets messages through first).
    struct ProductDelta {
        QString callerClass;
        QString thirdCaption = QStringLiteral("渠道配货数量");
        QString viewName = QStringLiteral(" vw_RoutePeihuoList ");
        bool lastInfo = false;
        bool lastInfoTabAlways = false;
        bool settlesBeforeLastInfo = false;
    };
    ProductDelta productDelta;
    // The line entry panel's variant.
    enum class Entry { Request, Notice, Delivery, ReturnApplication, ReturnNotice, Return };
    Entry entry = Entry::Request;
    // The family's steps (RouteFamilyUnit.cpp).
    bool noticeSteps = false;           // the notice's new, save, cancel and hand-over
    bool saveFocusesLinesFirst = false; // the lines take the focus before the button goes off
    QString agentRequired = QStringLiteral("请选择代理！");
    QString agentConditionTail = QStringLiteral(" "); // after the agent picker's condition
    bool shopOnNewOnly = false;                       // the shop picker only while the header is new
    // The header fields sums 3, 4 ... of DBSumList1 are written to after SL, JE and BZJE.
    QStringList moreHeaderTotals;
    QString linesReloadTable; // the save reads the lines back from it; empty: linesTable
    QString saveFailure = QStringLiteral("远程数据连接错误！");
};

// The rights of the channel's toolbar buttons (items 001 to 015 of the kind's rights prefix).
void AddStandardRights(TRouteFormKind& kind);
// The channel's toolbar by the header's state and flags, buttons by caption.
kv::ToolbarTable StandardToolbar(const TRouteFormKind& kind);

// The standard price set of a line: DFJ, DFZK, DFJE, DFBZJ, DFBZJE.
QStringList StandardPriceColumns();

// The search panel's pieces that several kinds share: state box 1 by the check or the acceptance;
// state box 2 by the sent flag, or by the executed flag and the lines' executed quantity (the
// notices also ask "nothing executed" to be not finished, after the tail's blanks).
QStringList CheckedSearchPieces();
QStringList AcceptedSearchPieces();
QStringList SentSearchPieces();
QStringList ExecutedSearchPieces(const QString& linesTable, const QString& executedColumn,
                                 const QString& notFinished = QString());

// The base of the six channel documents: the document list on the left, the header, the lines and the
// entry tabs on the right; the cached tables, the list and line mechanics, the toolbar by state and by
// rights, the business-way tabs and the voices. Not registered: the shell opens the six kinds.
class TRouteBase : public kv::Form {
    Q_OBJECT
public:
    explicit TRouteBase(TRouteFormKind kind);
    ~TRouteBase() override;

    const TRouteFormKind& kind() const { return m_kind; }

    kv::ToolBar* ToolBar1 = nullptr;
    QToolButton* btnSave = nullptr;
    QToolButton* btnNew = nullptr;
    QToolButton* btnEdit = nullptr;
    QToolButton* BtnCancel = nullptr;
    QToolButton* btnDelete = nullptr;
    QToolButton* ToolButton1 = nullptr;
    QToolButton* ToolButton5 = nullptr;
    QToolButton* ToolButton3 = nullptr;
    QToolButton* ToolButton2 = nullptr;
    QToolButton* ToolButton6 = nullptr;
    QToolButton* btnLocate = nullptr;
    QToolButton* ToolButton7 = nullptr;
    QToolButton* BtnPrint = nullptr;
    QToolButton* ToolButton4 = nullptr;
    QToolButton* btnrefresh = nullptr;
    QToolButton* btnClose = nullptr;

    kv::DataSet* CDS_main = nullptr;
    kv::DataSet* CDS_delta = nullptr;
    kv::DataSet* Route = nullptr;
    kv::DataSet* SpList = nullptr;
    kv::DataSet* StorageList = nullptr;
    kv::DataSet* BarCode_Guige1 = nullptr;
    kv::DataSet* BarCode_Guige2 = nullptr;
    kv::DataSet* BarCode = nullptr;
    kv::DataSet* CustomerList = nullptr;
    kv::DataSet* BusinessWayList = nullptr;
    kv::DataSet* CustomerDefineSpPrice = nullptr;
    kv::DataSet* CustomerListMX = nullptr;
    kv::DataSet* ProType = nullptr;
    kv::DataSet* CDS_PRINT = nullptr;
    kv::DataSet* Print = nullptr;
    kv::DBSumList* DBSumList1 = nullptr;

    kv::DataGrid* cxGrid2 = nullptr; // the document list
    kv::DataGrid* cxGrid1 = nullptr; // the lines

    kv::DBEdit* RZ1 = nullptr;
    kv::DBButtonEdit* Rz2 = nullptr;
    kv::DBEdit* RZ3 = nullptr;
    kv::DBButtonEdit* RZ11 = nullptr;
    kv::DBButtonEdit* RZ12 = nullptr;
    kv::DBButtonEdit* RZ13 = nullptr;
    kv::DBButtonEdit* RZEd_DP = nullptr;

    QComboBox* cxLookupComboBox1 = nullptr;
    QTabWidget* GridHead_PageControl = nullptr;
    QTabWidget* RzPageWriteList = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* Panel4 = nullptr;
    QWidget* Panel7 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QLineEdit* edttm = nullptr;
    QCheckBox* Chksl = nullptr;
    QSpinBox* edtsl = nullptr;
    QComboBox* cbVoices = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    // The search panel (RouteSearchPanel.cpp).
    kv::DockPanel* dxDockPanel2 = nullptr;
    QLineEdit* RzEdit1 = nullptr;            // number
    kv::ButtonEdit* cxButtonEdit3 = nullptr; // date from
    kv::ButtonEdit* cxButtonEdit4 = nullptr; // date to
    QComboBox* cxComboBox1 = nullptr;        // state box 1
    QComboBox* cxComboBox2 = nullptr;        // state box 2
    QComboBox* cxComboBox3 = nullptr;        // print
    QComboBox* cxcmb10 = nullptr;            // stop
    QComboBox* cxComboBox4 = nullptr;        // re-check (the notices)
    kv::ButtonEdit* cxButtonEdit5 = nullptr; // agents
    kv::ButtonEdit* cxButtonEdit6 = nullptr; // warehouses
    QLineEdit* cxTextEdit9 = nullptr;        // linked number
    kv::ButtonEdit* cxButtonEdit7 = nullptr; // products
    kv::ButtonEdit* cxButtonEdit8 = nullptr; // shop
    QLineEdit* cxTextEdit13 = nullptr;       // manual number (the return)
    // Kept by the pickers until their next choice; applied while their edits show text.
    QString AgentCondition;
    QString StorageCondition;
    QString ProductCondition;
    QString ShopCondition;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;
    QMenu* PopupMenu2 = nullptr;  // the lines' menu while editing: the discounts and the picture
    QMenu* PopupMenu3 = nullptr;  // the lines' menu in browse state: the picture
    QAction* N5 = nullptr;        // 按商品修改折扣
    QAction* N6 = nullptr;        // 按大类修改折扣
    QAction* MenuItem1 = nullptr; // 显示商品图片
    kv::DataSet* ADO_SpBarcode = nullptr;
    kv::DataSet* DX_SPImage = nullptr;
    QObject* QExport3XLS1 = nullptr; // the export's field list (property "Fields")

    kv::SpeechVoice* SpVoice = nullptr;
    std::unique_ptr<TRoutePrint> RoutePrinting; // 打印, 预览, 打印设置, 标准打印

    TRouteLineEntry* LineEntry = nullptr; // the handlers of the tab "明细输入"

    QList<TDjType> DjTypes;
    QString LinesFilterText;
    QString PreviousDJBH;

    virtual void btnNewClick();
    virtual void btnSaveClick();
    void btnCloseClick();
    void btnrefreshClick();
    void CDS_mainAfterScroll();
    void AttachMainGrid();
    void DetachMainGrid();
    void GridHead_PageControlPageChange();
    void cbVoicesChange();
    // Barcode entry (RouteBarcodeEntry.cpp).
    void CheckBox3Click();
    void edttmKeyPress(); // the Enter that ends a scan
    // Appends a line of the product's current row priced from the dealer's terms (left unposted).
    void AppendPricedLine(kv::DataSet& product, const QString& colour, const QString& size, int quantity, int spxh);
    // The lines' menus (RouteLineMenus.cpp).
    void N5Click();
    void N6Click();
    void MenuItem1Click();
    QMenu* linesMenu() const; // the menu the lines offer in the header's state
    void RZ11ButtonClick();
    void Rz2ButtonClick();
    void ControlBtnState(kv::DataSet& dataSet, kv::ToolBar& toolBar);
    void SetLimit();
    void SetEditControlsState();
    // The business-way code the box holds ("0" after the tab "全部"; empty before any choice).
    QString businessWayCode() const;
    // The size/colour matrix of the product over the lines, new lines priced by prices; the entry
    // panel's quantity Enter passes fromEntryPanel. On OK focusOnOk (when shown and enabled) takes
    // the focus. True on OK.
    bool OpenProductDelta(const QString& productId, const TProductDeltaPrices& prices, const QString& businessWay,
                          QWidget* focusOnOk = nullptr, bool fromEntryPanel = false);
    void cxGrid1DBTableView1DblClick();
    // The search panel (RouteSearchPanel.cpp).
    void btnLocateClick();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void cxButtonEdit5PropertiesButtonClick();
    void cxButtonEdit6PropertiesButtonClick();
    void cxButtonEdit7PropertiesButtonClick();
    void cxButtonEdit8PropertiesButtonClick();
    QString searchPanelSql(); // the find's query from the panel (asks for the print count)
    // The document search dialog (RouteSearchUnit.cpp).
    void ToolButton7Click();
    // Copy and paste of lines through CacheData/QDDeltaCopy.Dat (RouteCopyPaste.cpp).
    kv::DataSet* DeltaCopy = nullptr;
    void btnCopyClick();
    void btnplasterClick();
    // The Excel template and import of lines (RouteExcelImport.cpp).
    void Excel1Click();
    void Excel2Click();

    // The actions of the toolbar (RouteActions.cpp).
    QString currentNumber() const; // the current header's DJBH, trimmed
    kv::DataSet* cds = nullptr;    // the auxiliary query
    QString DrawnKey;              // the key the new document's number was drawn with
    virtual void btnDeleteClick();
    // The frame of a toolbar action: the pressed button off, the list detached while the step may move
    // the header (reattached on every path), the toolbar and edit state recomputed at the end; any
    // error of the step shows "远程数据连接错误！" (or failureText), enables the button again and aborts
    // silently.
    void runAction(QToolButton* pressed, bool detaches, const std::function<void()>& step);
    void runAction(QToolButton* pressed, bool detaches, const std::function<void()>& step, const QString& failureText);
    // A refusal: its message, the pressed button enabled again.
    void refuse(QToolButton* pressed, const QString& text); // an error box
    void refuse(QToolButton* pressed, const QString& text, kv::MessageKind kind);
    // A failure inside an action: its message, then the frame's abort.
    [[noreturn]] void fail(const QString& text);
    bool confirmed(const QString& text);
    // CallCheckOperationState on the current document.
    bool serverFlagSet(const QString& field);
    // The state procedure with the current number, the form's kind code and the action; true when done.
    bool runStateProcedure(const QString& action);
    // The flag with its person and date on the current header, posted and marked saved.
    void markState(const QString& flag, const QString& person, const QString& date);
    // With the header's controls frozen: the state procedure for action, then the flag, its person and
    // date on the header; a refusal shows failure and aborts.
    void applyState(const QString& action, const QString& failure, const QString& flag, const QString& person,
                    const QString& date);
    // The edit and delete refusals of the form's kind; true when one refused.
    bool refusesChange(QToolButton* pressed);
    // After a document's lines and header were deleted on the server (number, header row still current).
    virtual void afterDelete(const QString& number, const QString& orderId);
    // Deletes the document's lines and header on the server (header row current); true when done.
    virtual bool deleteOnServer(const QString& number);
    // The open forms named formName (the main window's MDI children), in window order.
    static QList<TRouteBase*> openForms(const QString& formName);

protected:
    void doShow() override;
    bool closeQuery() override;
    void doClose(kv::CloseAction& action) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TRouteFormKind m_kind;
    kv::LineLoad m_linesLoad; // the last move wins; a show step loads a document's lines once
    bool m_inShow = false;
    bool m_shown = false;
    bool m_scrollHooked = false;
    QList<QWidget*> m_alwaysReadOnly; // the chosen partner and date edits, the number, the bound labels
    QWidget* m_totalDFJE = nullptr;
    QWidget* m_totalDFBZJE = nullptr;
    QWidget* CX2 = nullptr;
    QWidget* cxDBLabel1 = nullptr;
    QList<QWidget*> m_priceEdits; // cxTextEdit2 .. 5
    QList<QWidget*> m_twins;      // cxTextEdit8, 10, 11, 12

    void hookMainScroll(); // the list's after-scroll loads the lines
    void buildLayout();
    void buildLineMenus();
    void buildSearchPanel();                                                 // RouteSearchPanel.cpp
    void importRows(kv::DataSet& rows, Tbarform& bar, QStringList& missing); // RouteExcelImport.cpp
    void pasteLines();                                                       // RouteCopyPaste.cpp
    void openDiscount(int mode);
    void loadCacheTables();
    void buildBusinessWayTabs();
    void setBusinessWayCode(const QString& code);
    void showStep();
    void loadList();
    void closingSteps();
    void applyPriceRights();
    void writeTotals();
    void setPrintSources(const QString& dj, const QString& zk, const QString& bzj);
};
