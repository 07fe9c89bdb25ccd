#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

#include <QList>
#include <QString>
#include <QStringList>

#include "kv/framework/document/DocumentKind.h"
#include "kv/framework/document/LineLoad.h"
#include "kv/rtl/Form.h"

class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QWidget;
class TTerminalPrint;

namespace kv {
class ButtonEdit;
class DataGrid;
class DataSet;
class DBButtonEdit;
class DBEdit;
class DBSumList;
class DockPanel;
enum class FieldType : std::uint8_t;
class SpeechVoice;
class ToolBar;
} // namespace kv

// Shared by every shop form of the module; the form created last sets the operator's copies.
extern QString OperatorName;
extern QString OperatorChannel;
extern QString VoiceErrorText;
extern QString VoiceCorrectText;

// What tells one shop document form from the others: the document kind (its number key is the prefix
// and the shop's warehouse, numberField "DM1") and the family's own values.
struct TTerminalFormValues : kv::DocumentKind {
    // The rights of the request-type kinds (request, return application, return bill) under rightsPrefix:
    // the toolbar's buttons numbered from "001", the export menu "018".
    void addRequestRights();
    // The rights of the notice-type kinds: as the request's with ToolButton4 after ToolButton1, the
    // export menu "019".
    void addNoticeRights();
    QString reportFile;  // "商店配货订单.rtm" in the report folder
    QString exportTitle; // "终端配货申请单"
    QString searchTitle; // "商店配货申请单"
    QString deleteQuestion;
    // The size/colour entry: its history tab (caption, view, kind; empty: none) and the caller
    // class whose checks it applies.
    QString historyCaption;
    QString historyView;
    QString historyKind;
    QString deltaCaller;
    // Refreshes itself on WM_USER + 1 (posted after a linked delivery's save).
    bool refreshOnMessage = false;
    // The shop picker writes the shop's acceptance with a line check (SPARE8) into IFDiff.
    bool pickerSetsIfDiff = false;
    // After the lines' condition of their query (" ORDER BY SPXH"; empty: none).
    QString linesOrder;
    // The search panel after the number box: text boxes, each found by "like" on a header column,
    // then the state boxes, each item's condition ("" adds nothing). Empty: the request's boxes.
    struct PanelText {
        QString component;
        QString caption;
        QString column;
    };
    struct PanelBox {
        QString component;
        QString caption;
        QStringList items;
        QStringList conditions; // one per item
    };
    QList<PanelText> panelTexts;
    QList<PanelBox> panelBoxes;
    void addPanelText(const char* component, const char* caption, const char* column);
    // items: "审核,未审核,全部"; conditions: one per item.
    void addPanelBox(const char* component, const char* caption, const char* items, QStringList conditions);
    // The panel's query before its conditions, "%1" the operator's code (empty: the kind's tables
    // joined, each operator seeing the documents of the shops he manages).
    QString panelBaseSql;
    // The panel's conditions are joined to the base query trimmed.
    bool trimPanelConditions = false;
    // The return terms: the shop's return price column and discount (REJGXZ, REZK) price the lines
    // and the shop picker checks them; the receiving warehouse is not bound to the channel.
    bool returnTerms = false;
    // The warehouse natures the receiver pickers leave out.
    QString receiverNatures = QStringLiteral("('3','7','8')");
    // The customer natures of the search panel's shop multi-pick.
    QString searchShopNatures = QStringLiteral("('3','8')");
    // The discount entry refuses a value outside 0 to 1.
    bool discountRangeCheck = true;
    // A product code entered before the shop was chosen.
    QString noShopText = QStringLiteral("请先选择终端代号！");
    // The copy and paste file below the program folder.
    QString copyFile = QStringLiteral("CacheData/PeihuoList.dat");
    // The paste needs the shop chosen.
    bool pasteNeedsParty = true;
    // The columns of the lines' query (empty: the common ones).
    QString lineColumns;
    // The document search dialog's query, "%1" the operator's code (empty: the kind's tables joined,
    // each operator seeing the documents of the shops he manages).
    QString documentSearchSql;
    // The party labels of the standard Excel format and of the extended one.
    QString exportShopLabel = QStringLiteral("终端：");
    QString exportWarehouseLabel = QStringLiteral("仓库：");
    QString gridShopLabel = QStringLiteral("终端:");
    QString gridWarehouseLabel = QStringLiteral("仓库：");
    // The quantity box stays enabled while the size/colour entry is open.
    bool matrixKeepsQuantity = false;
    // The party edits RZ11, RZ12, RZ13: the field shown while focused and the one shown otherwise.
    QStringList partyCodes{QStringLiteral("QDDM"), QStringLiteral("CustomerID"), QStringLiteral("DM2")};
    QStringList partyNames{QStringLiteral("QDMC"), QStringLiteral("CustomerName"), QStringLiteral("DM2MC")};
};

// The price column and discount that price a new line.
struct TLinePricing {
    QString priceColumn; // empty: the line takes no price
    double rate = 0;
    QString rateText; // the discount as the entry line shows it
};

// The base of the shop document forms: the document list on the left, the header, the lines, the
// line entry, barcode and state tabs and the search panel; the cached tables, the toolbar by state,
// the editable controls by state, the line numbers, line deletion, the footer sums and the common
// handlers of new, edit, cancel, refresh, rights, the shop pickers and the search panel. Not
// registered: the shell opens the descendants.
class TTerminalBase : public kv::Form {
    Q_OBJECT
public:
    explicit TTerminalBase(TTerminalFormValues values);
    ~TTerminalBase() override;

    const TTerminalFormValues& values() const { return m_values; }

    kv::ToolBar* ToolBar1 = nullptr;
    QToolButton* btnSave = nullptr;
    QToolButton* btnNew = nullptr;
    QToolButton* btnEdit = nullptr;
    QToolButton* BtnCancel = nullptr;
    QToolButton* btnDelete = nullptr;
    QToolButton* ToolButton1 = nullptr;
    QToolButton* ToolButton5 = nullptr;
    QToolButton* ToolButton3 = nullptr;
    QToolButton* ToolButton4 = nullptr;
    QToolButton* ToolButton2 = nullptr;
    QToolButton* btnLocate = nullptr;
    QToolButton* ToolButton6 = nullptr;
    QToolButton* BtnPrint = nullptr;
    QToolButton* btnPre = nullptr;
    QToolButton* btnrefresh = nullptr;
    QToolButton* btnClose = nullptr;
    QToolButton* RzMenuButton1 = nullptr;

    kv::DataSet* CDS_main = nullptr;
    kv::DataSet* CDS_delta = nullptr;
    kv::DataSet* Route = nullptr;
    kv::DataSet* SpList = nullptr;
    kv::DataSet* StorageList = nullptr;
    kv::DataSet* guige1 = nullptr;
    kv::DataSet* guige2 = nullptr;
    kv::DataSet* BarCode = nullptr;
    kv::DataSet* UserListMX = nullptr;
    kv::DataSet* StoragelistMX = nullptr;
    kv::DataSet* CustomerList = nullptr;
    kv::DataSet* ADO_SpBarcode = nullptr;
    kv::DataSet* cds = nullptr;
    kv::DataSet* DeltaCopy = nullptr;
    kv::DataSet* Print = nullptr;
    kv::DataSet* CDS_PRINT = nullptr;
    kv::DataSet* DeltaPrint = nullptr;        // the lines of the standard Excel format
    kv::DataSet* cds_ExportToExcel = nullptr; // the size positions of the extended one
    kv::DataSet* DX_SPImage = nullptr;        // the pictures shown so far
    kv::DBSumList* DBSumList1 = nullptr;

    QBoxLayout* HeaderLayout = nullptr; // the header's group boxes side by side
    kv::DataGrid* cxGrid2 = nullptr;    // the document list
    kv::DataGrid* cxGrid1 = nullptr;    // the lines

    kv::DBEdit* RZ1 = nullptr;
    kv::DBButtonEdit* Rz2 = nullptr;
    kv::DBEdit* RZ3 = nullptr;
    kv::DBButtonEdit* RZ11 = nullptr;
    kv::DBButtonEdit* RZ12 = nullptr;
    kv::DBButtonEdit* RZ13 = nullptr;

    QTabWidget* RzPageControl2 = nullptr;
    QWidget* TBSMXInput = nullptr;
    QWidget* TBSBarcodeInput = nullptr;
    QWidget* TBSStatusInfo = nullptr;
    kv::ButtonEdit* cxButtonEdit1 = nullptr; // product code
    QLineEdit* cxTextEdit1 = nullptr;        // product name
    kv::ButtonEdit* cxButtonEdit2 = nullptr; // quantity
    QLineEdit* cxTextEdit2 = nullptr;        // standard price
    QLineEdit* cxTextEdit3 = nullptr;        // discount
    QLineEdit* cxTextEdit4 = nullptr;        // unit price
    QLineEdit* cxTextEdit5 = nullptr;        // amount
    QLineEdit* cxTextEdit6 = nullptr;        // remark
    QLineEdit* cxTextEdit7 = nullptr;        // cost price (hidden)
    QCheckBox* CheckBox3 = nullptr;
    QLineEdit* edttm = nullptr;
    QCheckBox* Chksl = nullptr;
    QSpinBox* edtsl = nullptr;
    QComboBox* cbVoices = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;

    kv::DockPanel* dxDockPanel2 = nullptr;
    kv::ButtonEdit* cxButtonEdit3 = nullptr; // date from
    kv::ButtonEdit* cxButtonEdit4 = nullptr; // date to
    QLineEdit* cxTextEdit8 = nullptr;        // number
    kv::ButtonEdit* cxButtonEdit5 = nullptr; // shops
    kv::ButtonEdit* cxButtonEdit6 = nullptr; // supplying warehouses
    kv::ButtonEdit* cxButtonEdit7 = nullptr; // products
    QComboBox* cxComboBox2 = nullptr;        // execution (null when the form's panel has none)
    // The panel's text and state boxes in the order of the form's values.
    QList<QLineEdit*> panelTextEdits;
    QList<QComboBox*> panelStateBoxes;

    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;
    QAction* Excel1 = nullptr;
    QAction* Excel2 = nullptr;
    QAction* MenuItem1 = nullptr;

    kv::SpeechVoice* SpVoice = nullptr;

    // The search panel's picker conditions (" and  DM1 in (...)" ...), kept until the next choice.
    QString ShopCondition;
    QString SupplierCondition;
    QString ProductCondition;
    QString CurrentShopKey; // CustomerID chosen in the shop picker
    QString PreviousDJBH;   // the current header's number before it scrolled away

    void ControlBtnState(kv::DataSet& dataSet, kv::ToolBar& toolBar);
    void SetEditControlsState();
    virtual void toolbarRefresh(); // ControlBtnState, then SetEditControlsState
    void DetachMainGrid();
    virtual void ReattachMainGrid();
    void CDS_mainAfterScroll();
    // The line number of a new line of the product by the block rule (1001, 1002 ... 2001).
    int NextLineNumber(const QString& productId);

    virtual void btnNewClick();
    virtual void btnEditClick();
    virtual void BtnCancelClick();
    virtual void btnrefreshClick();
    virtual void btnSaveClick() {}
    virtual void btnDeleteClick() {}
    void btnCloseClick();
    virtual void btnDeldeltaClick();
    virtual void btndelMainClick();
    void SetLimit();
    virtual void RZ11ButtonClick();
    virtual void RZ12ButtonClick();
    virtual void RZ13ButtonClick();
    void Rz2ButtonClick();
    void btnLocateClick();
    void ToolButton6Click();
    virtual void RzBitBtn1Click();
    void RzBitBtn2Click();
    void cxButtonEdit5PropertiesButtonClick();
    virtual void cxButtonEdit6PropertiesButtonClick();
    void cxButtonEdit7PropertiesButtonClick();
    virtual void cxButtonEdit1KeyDown();
    void cxButtonEdit1PropertiesButtonClick();
    void cxButtonEdit2KeyDown();
    void cxGrid1DBTableView1EditValueChanged(const QString& field);
    void cxGrid1DBTableView1DblClick();
    // The size/colour entry of the product at these prices; true after its OK.
    bool OpenProductDelta(const QString& productId, double standardPrice, double discount, double unitPrice);
    virtual void cxTextEdit3KeyDown();
    bool cxTextEdit3Exit(); // false: refused, the focus goes back
    void cxTextEdit4KeyDown();
    void cxTextEdit5KeyDown();
    void RzBitBtn4Click();
    virtual void edttmKeyPress();
    void CheckBox3Click();
    void cbVoicesChange();
    void btnCopyClick();
    void btnplasterClick();
    void BtnPrintClick();
    void N4Click();
    void btnPreClick();
    void N3Click();
    void N1Click();
    void N2Click();
    void Excel1Click();
    void Excel2Click();
    void MenuItem1Click();
    // The workbook's rows as lines; "<product> <colour> <position>" of each quantity under a size
    // position the product lacks goes to missing.
    void importExcelRows(kv::DataSet& rows, QStringList& missing);

    // A data-aware edit that stays read-only while editing.
    void keepReadOnly(QWidget* edit);
    // How a new line is priced: by the entry line and the barcode (paste false) or by the paste.
    virtual TLinePricing linePricing(bool paste);
    // How the Excel import prices a new line: the header's price column JGXZ and discount Spare5.
    virtual TLinePricing importPricing();

    // The search panel's query: the kind's base and the panel's conditions.
    QString panelSearchSql() const;

    // A line grid column; footer: its sum's group format (none when null).
    void addLineColumn(const char* field, const char* title, const char* footer, bool readOnly);
    // The header list of the operator's documents of the last BillCount days, newest first.
    void openDocumentList();
    // "EXEC dbo.ST_SDPeihuo_ToRoutePeihuo '<number>','<kind>','<action>','<operator>'".
    QString stateStatement(const QString& number, const char* action) const;
    // Check (ToolButton1): asked, refused when checked already, then the state procedure; the header
    // row takes the checker and the server date.
    void checkDocument();

protected:
    void doShow() override;
    bool closeQuery() override;
    void doClose(kv::CloseAction& action) override;
    void messageReceived(int message, qintptr wParam, qintptr lParam) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The descendant's own show: rights, list.
    virtual void showStep() = 0;
    QString currentNumber() const; // the current header's DJBH, trimmed
    // The save's first test: channel, shop and receiver chosen and every line's SL a whole number
    // above zero; otherwise the message and btnSave enabled again.
    bool partiesChosen();
    // Deletes the document's lines and header on the server in one text (both go or neither), then its
    // row from the list; a failure says so and keeps both.
    bool deleteDocument(const QString& number);
    // Runs a handler step: a failure shows "远程数据连接错误！", enables the button again and aborts.
    void serverStep(QToolButton* pressed, const std::function<void()>& step);
    // 打印, 预览, 打印设置, 标准打印 and the two Excel formats of the current document.
    std::unique_ptr<TTerminalPrint> TerminalPrinting;
    // The entry line's boxes empty, its prices "0.00".
    void clearEntryRow();
    // Speaks the text when the box is ticked.
    void speak(const QString& text, QCheckBox* when);
    // The scanned product in SpList and not stopped; otherwise the scan's message, and the error voice
    // for an unknown one.
    bool scannedProductUsable(const QString& product);
    // The show's list: the wait window and the rights, then the lines closed and open run; a failure
    // says "远程数据连接错误！". In every case the menu item is set, the current document's lines are
    // loaded and the toolbar refreshed.
    void showListStep(const std::function<void()>& open);
    // The search panel's multi-pick of the shops of searchShopNatures into edit; condition the
    // pick's test of column.
    void pickSearchShops(kv::ButtonEdit* edit, const QString& column, QString& condition);
    // A lookup field of the header: the result column of the table's row whose tableKey equals the
    // header's key.
    void addHeaderLookup(const char* name, kv::FieldType type, int size, kv::DataSet* table, const char* key,
                         const char* tableKey, const char* result);

private:
    TTerminalFormValues m_values;
    bool m_shown = false;
    bool m_scrollHooked = false;
    kv::LineLoad m_lines; // the lines of the last move; an overtaken load is dropped
    QList<QWidget*> m_alwaysReadOnly;

    void buildLayout();
    void buildSearchPanel();
    void loadCacheTables();
};
