#pragma once

#include <functional>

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

// Shared by every terminal bill form of the module; the form created last sets the operator's name.
extern QString CurrentUserName;
extern QString VoiceErrorText;
extern QString VoiceCorrectText;
extern QString ScanProductCode;
extern QString ScanColourCode;
extern QString ScanSizeCode;

// A search date typed into a field as the SQL text of that date ("yyyy-mm-dd"), empty for an empty
// field; false, after a box naming the field, for a text that is no date.
bool TypedSearchDate(const QString& typed, const QString& label, QString& date);

// What tells one terminal bill from the other: the document kind (its number key is the prefix and
// the shop's warehouse DM1) and the family's own values.
struct TPOSFormValues : kv::DocumentKind {
    QString reportTitle;       // "终端销售单": report/<title>.rtm, the export's title
    QString paymentsTable;     // the per-sale payment rows deleted with the bill
    QString shopPrice;         // the CustomerList column of the header's price column look-up (Price)
    QString shopDiscount;      // and of its discount (zk)
    QString storageRate;       // the StorageList column of the warehouse's rate (kl)
    QString searchBase;        // the bill search's select of the header table
    QString shopTerms;         // the shop picker's price check
    QString shopCondition;     // its condition after the channel's code
    QStringList readOnlyLines; // line columns shown but not typed into
    QStringList lineColumns;   // the line grid's columns in order
    QStringList moneyLines;    // the line columns shown with two decimals
    QString linesOrder;        // the end of the lines' select, after the number
    // The blanks of the acceptance before ") A", and of the stop before StopTime and before WHERE.
    QString acceptGroupEnd;
    QString stopTimeLead;
    QString stopWhereLead;
};

// The base of the terminal bills: the bill list on the left, the header, the lines, the barcode and
// state tabs and the search panel; the cached tables, the toolbar by state, the editors by state, the
// line numbers, line deletes, the header totals, the scan and the column rules of the lines. Not
// registered: the shell opens the descendants.
class TPOSBase : public kv::Form {
    Q_OBJECT
public:
    explicit TPOSBase(TPOSFormValues values);
    ~TPOSBase() override;

    const TPOSFormValues& values() const { return m_values; }

    kv::ToolBar* ToolBar1 = nullptr;
    QToolButton* btnSave = nullptr;
    QToolButton* btnNew = nullptr;
    QToolButton* btnEdit = nullptr;
    QToolButton* BtnCancel = nullptr;
    QToolButton* btnDelete = nullptr;
    QToolButton* ToolButton1 = nullptr; // accept
    QToolButton* ToolButton2 = nullptr; // stop
    QToolButton* btnLocate = nullptr;
    QToolButton* ToolButton3 = nullptr; // bill search
    QToolButton* BtnPrint = nullptr;
    QToolButton* btnPre = nullptr;
    QToolButton* btnrefresh = nullptr;
    QToolButton* btnClose = nullptr;

    kv::DataSet* CDS_main = nullptr;
    kv::DataSet* CDS_delta = nullptr;
    kv::DataSet* Route = nullptr;
    kv::DataSet* SpList = nullptr;
    kv::DataSet* StorageList = nullptr;
    kv::DataSet* Guige1 = nullptr;
    kv::DataSet* Guige2 = nullptr;
    kv::DataSet* BarCode = nullptr;
    kv::DataSet* CustomerList = nullptr;
    kv::DataSet* cds = nullptr;
    kv::DataSet* CDS_GUIGE1 = nullptr;
    kv::DataSet* CDS_GUIGE2 = nullptr;
    kv::DataSet* MaxSPXH = nullptr; // the scratch copy of the lines the line numbers are read from
    kv::DataSet* DX_SPImage = nullptr;
    kv::DataSet* Print = nullptr;
    kv::DataSet* DeltaPrint = nullptr;
    kv::DataSet* CDS_Copy = nullptr;   // lines read from the clipboard file
    kv::DataSet* CDS_Import = nullptr; // lines read from a front-end file
    kv::DBSumList* DBSumList1 = nullptr;

    kv::DataGrid* DBGridEh1 = nullptr;    // the bill list
    kv::DataGrid* DBGridEh2 = nullptr;    // the lines
    QToolButton* ProductButton = nullptr; // the product picker of the lines grid's first column, while editing
    kv::DBEdit* RZ1 = nullptr;
    kv::DBButtonEdit* Rz2 = nullptr;
    kv::DBEdit* RZ3 = nullptr;
    kv::DBButtonEdit* RZ4 = nullptr;
    kv::DBButtonEdit* RZ11 = nullptr;
    kv::DBButtonEdit* RZ12 = nullptr;
    kv::DBButtonEdit* RZ13 = nullptr;
    kv::DBEdit* Remark = nullptr;

    QToolButton* btnCopy = nullptr;
    QToolButton* btnplaster = nullptr;
    QToolButton* RzBitBtn3 = nullptr; // front-end import

    QTabWidget* RzPageControl1 = nullptr;
    QWidget* TbsInfo = nullptr;
    QWidget* TBSBacodeInput = nullptr;
    QLineEdit* cxCurrencyEdit1 = nullptr; // 数量
    QLineEdit* cxCurrencyEdit2 = nullptr; // 标准金额
    QLineEdit* cxCurrencyEdit3 = nullptr; // 实际金额
    QCheckBox* CheckBox3 = nullptr;
    QLineEdit* edttm = nullptr;
    QCheckBox* chksl = nullptr;
    QSpinBox* edtsl = nullptr;
    QComboBox* cbVoices = nullptr;
    QCheckBox* CheckBox1 = nullptr; // correct voice
    QCheckBox* CheckBox2 = nullptr; // error voice

    kv::DockPanel* dxDockPanel2 = nullptr;
    kv::ButtonEdit* cxButtonEdit3 = nullptr; // date from
    kv::ButtonEdit* cxButtonEdit4 = nullptr; // date to
    QLineEdit* cxTextEdit8 = nullptr;        // number
    kv::ButtonEdit* cxButtonEdit5 = nullptr; // shops
    QComboBox* cxComboBox1 = nullptr;        // accepted
    QComboBox* cxComboBox2 = nullptr;        // stopped
    QComboBox* cxComboBox3 = nullptr;        // printed

    QMenu* PopupMenu2 = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N4 = nullptr;
    QAction* N3 = nullptr;
    QAction* N5 = nullptr;
    QAction* N6 = nullptr;
    QAction* N7 = nullptr;
    QAction* N8 = nullptr;

    kv::SpeechVoice* SpVoice = nullptr;

    bool ScanBusy = false;
    bool BulkAppend = false;
    bool CopyingLines = false;
    int LineCounter = 0;
    QString FilterCustomerID;
    QString LastProductID;
    int LastSL = 0;
    double LastJE = 0;
    double LastDJ = 0;
    double LastZK = 0;

    // The toolbar by the header's state; then the editors.
    void ControlBtnState(kv::DataSet& header, kv::ToolBar& toolBar);
    void SetEditState(kv::DataSet& header);
    void toolbarRefresh();
    void placeProductButton();
    // The highest SPXH of the lines whatever their filter, -1 without lines.
    int MaxLineNumber(kv::DataSet& lines);

    void btnDeldeltaClick();
    void btndelMainClick();
    void RzBitBtn3Click();
    void btnCopyClick();
    void btnplasterClick();
    void Rz2ButtonClick();
    void RZ4ButtonClick();
    void RZ11ButtonClick();
    void btnLocateClick();
    virtual void RzBitBtn1Click(); // the descendants search after this
    void RzBitBtn2Click();
    // The product picker of the current line: the product with its first colour and size and the shop's price.
    void ProductButtonClick();
    void N8Click();
    void CheckBox3Click();
    void cbVoicesChange();
    void edttmKeyPress();
    // The rules when the line column of the field is left; false: refused (the focus on the column).
    bool DBGridEh2ColExit(const QString& field);
    // The lines grid left for another control: the current column's code checked once more, a bad one emptied.
    void DBGridEh2Exit();
    // A line column entered while the bill is edited.
    virtual void DBGridEh2ColEnter(const QString& field) {}

protected:
    void doShow() override;
    bool closeQuery() override;
    void doClose(kv::CloseAction& action) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The descendant's own show: rights, list.
    virtual void showStep() = 0;
    // The descendant's handlers of the toolbar and the shop button.
    virtual void btnSaveClick() = 0;
    virtual void btnNewClick() = 0;
    virtual void btnEditClick() = 0;
    virtual void BtnCancelClick() = 0;
    virtual void btnDeleteClick() = 0;
    virtual void ToolButton1Click() = 0;
    virtual void ToolButton2Click() = 0;
    virtual void ToolButton3Click() {}
    virtual void BtnPrintClick() = 0;
    virtual void btnPreClick() = 0;
    virtual void btnrefreshClick() = 0;
    virtual void RZ12ButtonClick() = 0;

    QString currentNumber() const;
    // The 34 columns of a bill's lines, and the select of one bill's lines.
    static QString lineFields();
    QString linesStatement(const QString& number) const;
    // Runs a step: a failure shows "远程数据连接错误！", enables the button again and aborts.
    void serverStep(QToolButton* pressed, const std::function<void()>& step);
    // The lines of the current header (a failure: "数据加载出错！").
    void loadLines();
    // A refused rule: the text in a box, the focus on the field's column.
    bool refuse(const QString& text, const QString& field);
    // The colour (or size) is one of the product's; otherwise refused, the focus on its column.
    bool specOfProduct(const QString& product, bool colour, const QString& value);
    void focusColumn(const QString& field);
    void rememberLine();
    // The rule of a product typed into a line (posting: any product, priced only by the shop's column).
    bool takeProduct(bool posting);

    kv::LineLoad m_lines;

private:
    TPOSFormValues m_values;
    bool m_shown = false;
    bool m_refocusing = false;

    void buildLayout();
    void buildSearchPanel();
    void loadCacheTables();
    void hookLines();
    void sumsChanged();
    // One line appended from a file's row, numbered after the highest, posted with the line checks held.
    void appendFileLine(const std::function<void()>& fill);
    bool scanRefused(const QString& text, bool spoken);
};
