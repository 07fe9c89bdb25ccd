#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <tuple>

#include <QString>

#include "kv/framework/document/DocumentKind.h"
#include "kv/framework/document/LineLoad.h"
#include "kv/rtl/Form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QWidget;
class QDate;
class TAllocateSearch;
class TBillPrint;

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

// What the allocation documents differ in beyond their kind.
struct TAllocateValues : kv::DocumentKind {
    QString receivingLabel = QStringLiteral("调入方");
    QString sendingLabel = QStringLiteral("调出方");
    bool selectsMenuItem = false; // the list's load makes menuItem the current one
    QString sizeGridTitle;        // the size-grid export's title
    QString copyFile;             // the copied lines, in the program folder
};

// The prices the line entry gives a product new to the document.
struct TAllocateEntryPrices {
    double standard = 0;
    QString discount;
    double unit = 0;
    QString cost; // the hidden cost edit; empty leaves it
};

// The base of the allocation document forms: document list, toolbar, header, lines, the entry, scan
// and state pages and the search panel; the cached tables, the edit state, the header's date and
// channel pickers, line deletes, the product picture, the list's sorting, the barcode switch with
// its voices and the header totals. It loads, saves and changes no document: the descendants do.
// Not registered.
class TAllocateBase : public kv::Form {
    Q_OBJECT
public:
    explicit TAllocateBase(TAllocateValues values);
    ~TAllocateBase() override;

    const TAllocateValues& values() const { return m_values; }

    kv::ToolBar* ToolBar1 = nullptr;
    QToolButton* btnSave = nullptr;
    QToolButton* btnNew = nullptr;
    QToolButton* btnEdit = nullptr;
    QToolButton* BtnCancel = nullptr;
    QToolButton* btnDelete = nullptr;
    QToolButton* ToolButton1 = nullptr; // 验收 (re-captioned by the descendants)
    QToolButton* ToolButton5 = nullptr; // 复审, hidden
    QToolButton* ToolButton3 = nullptr; // 执行
    QToolButton* ToolButton4 = nullptr; // 验收_1, hidden
    QToolButton* ToolButton2 = nullptr; // 终止
    QToolButton* btnLocate = nullptr;
    QToolButton* ToolButton6 = nullptr; // 查找
    QToolButton* BtnPrint = nullptr;
    QToolButton* btnPre = nullptr;
    QToolButton* btnrefresh = nullptr;
    QToolButton* btnClose = nullptr;

    kv::DataGrid* DBGridEh1 = nullptr;           // the document list
    kv::DataGrid* cxGrid1DBTableView1 = nullptr; // the lines
    QMenu* PopupMenu2 = nullptr;
    QAction* MenuItem1 = nullptr; // 显示商品图片

    kv::DBEdit* RZ1 = nullptr;
    kv::DBButtonEdit* Rz2 = nullptr;
    kv::DBEdit* RZ3 = nullptr;
    kv::DBButtonEdit* RZ11 = nullptr;
    kv::DBButtonEdit* RZ12 = nullptr;
    kv::DBButtonEdit* RZ13 = nullptr;

    QToolButton* btnDeldelta = nullptr;
    QToolButton* btndelMain = nullptr;
    QToolButton* btnCopy = nullptr;
    QToolButton* btnplaster = nullptr;
    QToolButton* btnexpand = nullptr;
    QToolButton* RzMenuButton1 = nullptr;
    QAction* N1 = nullptr; // 标准格式
    QAction* N2 = nullptr; // 扩展格式
    QAction* N3 = nullptr; // 打印设置
    QAction* N4 = nullptr; // 标准打印

    QTabWidget* RzPageControl2 = nullptr; // entry, scan and state pages
    QWidget* TBSMXInput = nullptr;        // 明细输入
    QWidget* TBSBarcodeInput = nullptr;   // 条码输入
    QWidget* TBSStatusInfo = nullptr;     // 状态信息
    kv::ButtonEdit* cxButtonEdit1 = nullptr;
    QLineEdit* cxTextEdit1 = nullptr;
    kv::ButtonEdit* cxButtonEdit2 = nullptr;
    QLineEdit* cxTextEdit2 = nullptr;
    QLineEdit* cxTextEdit3 = nullptr;
    QLineEdit* cxTextEdit4 = nullptr;
    QLineEdit* cxTextEdit5 = nullptr;
    QLineEdit* cxTextEdit6 = nullptr;
    QLineEdit* cxTextEdit7 = nullptr;
    QToolButton* RzBitBtn4 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QLineEdit* edttm = nullptr;
    QCheckBox* Chksl = nullptr;
    QSpinBox* edtsl = nullptr;
    QComboBox* cbVoices = nullptr;
    QCheckBox* CheckBox1 = nullptr; // 正确语音
    QCheckBox* CheckBox2 = nullptr; // 错误语音
    QLabel* cxLabel6 = nullptr;     // 状态
    QWidget* StateFlags = nullptr;  // the read-only flag boxes

    kv::DockPanel* dxDockPanel2 = nullptr;
    QDateEdit* dateBegin = nullptr;
    QDateEdit* dateEnd = nullptr;
    QLineEdit* teDjbh = nullptr;
    kv::ButtonEdit* beShop = nullptr;
    kv::ButtonEdit* bePHF = nullptr;
    QComboBox* cbCheck = nullptr;
    QComboBox* cbExecute = nullptr;
    QComboBox* cbPrint = nullptr;
    QComboBox* cbStop = nullptr;
    QToolButton* btnFindDJ = nullptr;
    QToolButton* RzBitBtn2 = nullptr; // 退出

    kv::DataSet* CDS_main = nullptr;
    kv::DataSet* CDS_Delta = nullptr;
    kv::DataSet* Route = nullptr;
    kv::DataSet* SpList = nullptr;
    kv::DataSet* guige1 = nullptr;
    kv::DataSet* guige2 = nullptr;
    kv::DataSet* BarCode = nullptr;
    kv::DataSet* CustomerList = nullptr;
    kv::DataSet* TransferType = nullptr;
    kv::DataSet* DX_SPImage = nullptr;
    kv::DataSet* DeltaCopy = nullptr; // the pasted lines
    kv::DataSet* qryCheck = nullptr;  // the scan's colour and size checks
    kv::DataSet* Print = nullptr;
    kv::DataSet* CDS_PRINT = nullptr;
    kv::DataSet* DeltaPrint = nullptr;
    kv::DataSet* cds_ExportToExcel = nullptr;
    kv::DBSumList* DBSumList1 = nullptr;
    kv::SpeechVoice* SpVoice = nullptr;

    // The window as the header's state wants it: browsing locks the header and shows the state page,
    // editing locks the list and shows the entry pages.
    void SetEditControlsState();
    // The toolbar by the header's state, then the window's edit state.
    virtual void toolbarRefresh();
    // The list of the documents from today less BillCount days; false after its failure was shown.
    bool loadList(const QDate& today);
    // The current document's lines.
    void CDS_mainAfterScroll();

    void Rz2ButtonClick();
    void RZ11ButtonClick();
    void btnDeldeltaClick();
    void btndelMainClick();
    void MenuItem1Click();
    void btnLocateClick();
    void RzBitBtn2Click();
    virtual void btnFindDJClick();
    void DBGridEh1TitleClick(const QString& field);
    void CheckBox3Click();
    void cbVoicesChange();
    virtual void btnCloseClick();

    // Printing and exports of the current document.
    void BtnPrintClick();
    void btnPreClick();
    void N1Click();
    void N2Click();
    void N3Click();

    // Line entry.
    void cxButtonEdit1KeyDown(int key);
    void cxButtonEdit1PropertiesButtonClick();
    void cxButtonEdit2KeyDown();
    void cxTextEdit3KeyDown();
    void cxTextEdit4KeyDown();
    void cxTextEdit5KeyDown();
    void RzBitBtn4Click();
    void cxGrid1DBTableView1DblClick();
    void edttmKeyPress();
    void btnCopyClick();
    void btnplasterClick();

protected:
    void doShow() override;
    bool closeQuery() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void speakError();
    void speakCorrect();

    kv::LineLoad m_linesLoad;
    bool m_showing = false;
    std::unique_ptr<TBillPrint> m_print;

    // The line entry's parties: false after asking for the missing one.
    virtual bool entryPartiesMissing() { return false; }
    // The entry's prices of a product new to the document, from the current row of SpList.
    virtual TAllocateEntryPrices newProductPrices(bool picked) = 0;
    // The prices of a line a scan appends (the current row of SpList) for its quantity.
    virtual void priceScannedLine(double quantity) = 0;
    // The prices of a pasted line new to the document, from DeltaCopy's current row.
    virtual void pricePastedLine() = 0;
    // The size/colour entry of the product with the prices given; true on OK.
    bool openMatrix(const QString& product, double standardPrice, double discount, double unitPrice);

    QString text(const char* field) const; // the header's field, trimmed
    QString number() const { return text("DJBH"); }
    // The header's pending change accepted as saved (the server holds it already).
    void markSaved();
    // The header totals from the lines while editing.
    void writeTotals();
    // The current line's amounts from its quantity.
    void recalcLine();
    // The list's columns: field, title, width, check box.
    void setListColumns(std::initializer_list<std::tuple<const char*, const char*, int, bool>> columns);
    // The lines' columns: field, title, width, footer sum format ("" none); only SL is edited.
    void setLineColumns(std::initializer_list<std::tuple<const char*, const char*, int, const char*>> columns);
    // The module's search window opened for this kind's documents within the operator's warehouses.
    TAllocateSearch& openSearch(const QString& owner);
    // The search panel's conditions: its dates, the number contained, a combo box's first or second
    // item's condition (the third adds none).
    QString panelDates() const;
    QString panelNumber(QLineEdit* edit, const char* column) const;
    static QString panelCombo(const QComboBox* combo, const char* first, const char* second);
    // The panel's shop picker ("经销商多选", the shops under the operator's dealer): the edit shows the
    // choice and the condition limits the column to the chosen customers (empty for none).
    void pickPanelShops(kv::ButtonEdit* edit, const char* column, QString& condition);
    // The panel's query into the list with its current document's lines; false after "远程数据连接错误！",
    // the list keeping what it held.
    bool runPanelQuery(const QString& sql);
    // "选择调拨类型" over the cached transfer types; false when not confirmed.
    bool chooseTransferType(QString& type);

private:
    TAllocateValues m_values;

    void buildLayout();
    void wireEntry();
    // Runs a load of the list, then the current document's lines; false after "远程数据连接错误！".
    bool listQuery(const std::function<void()>& load);
    // The entry's keys; true when taken.
    bool entryKey(QObject* watched, QEvent* event);
    void fillNewProduct(const QString& code, const TAllocateEntryPrices& prices);
    void buildEntryPages();
    void buildSearchPanel();
    void loadCacheTables();
};

// The module's operator name and spoken texts, kept by the window created last.
extern QString AllocateUserName;
extern QString AllocateErrorText;
extern QString AllocateCorrectText;
