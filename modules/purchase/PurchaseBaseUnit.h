#pragma once

#include <QString>

#include "kv/docscan/DocumentScan.h"
#include "kv/framework/document/DocumentKind.h"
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
class DBCheckBox;
class DBEdit;
class DBSumList;
class DockPanel;
class SpeechVoice;
class ToolBar;
} // namespace kv

// The rights map and toolbar table of a purchase kind whose rightsPrefix is set: items 001 to 015
// govern the toolbar and the export button (016 the prices); stateField, once set, blocks edit,
// delete and confirm. A kind executed by its own buttons (ownExecute) governs Execute and
// ToolButton2; the others leave them alone, and stateField blocks their stop too.
void AddPurchaseRightsAndToolbar(kv::DocumentKind& kind, const char* stateField, bool ownExecute);

// Switches the data-aware edits, list grids, line grids and entry pages of a form with the purchase
// layout between browse and edit by the header's state.
void SetEditMode(kv::Form* form, kv::DataSet& header);

// The base of the purchase document forms: the document list, header, lines, line entry, barcode
// entry with voices, state page, search panel and toolbar; the cached tables, rights, toolbar state
// and edit mode, scans, line numbers, deletion, totals, pictures. The kind names the form and holds
// its rights and toolbar. Not registered: the shell opens the descendants.
class TPurchaseBase1 : public kv::Form {
    Q_OBJECT
public:
    explicit TPurchaseBase1(const kv::DocumentKind& kind);
    ~TPurchaseBase1() override;

    kv::ToolBar* ToolBar1 = nullptr;
    QToolButton* btnSave = nullptr;
    QToolButton* btnNew = nullptr;
    QToolButton* btnEdit = nullptr;
    QToolButton* BtnCancel = nullptr;
    QToolButton* btnDelete = nullptr;
    QToolButton* confirm = nullptr;
    QToolButton* Execute = nullptr;
    QToolButton* Stop = nullptr;
    QToolButton* ToolButton2 = nullptr;
    QToolButton* btnLocate = nullptr;
    QToolButton* ToolButton3 = nullptr;
    QToolButton* BtnPrint = nullptr;
    QToolButton* ToolButton1 = nullptr;
    QToolButton* btnrefresh = nullptr;
    QToolButton* btnClose = nullptr;

    kv::DataGrid* DBGridEh1 = nullptr;
    kv::DataGrid* cxGrid1DBTableView1 = nullptr;
    QAction* MenuItem1 = nullptr;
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
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;

    QTabWidget* RzPageControl2 = nullptr;
    QWidget* TabSheet1 = nullptr; // 明细输入
    QWidget* TabSheet2 = nullptr; // 条码输入
    QWidget* TabSheet3 = nullptr; // 状态信息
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
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    kv::DBEdit* DBEdit1 = nullptr;
    kv::DBEdit* DBEdit2 = nullptr;
    kv::DBEdit* DBEdit3 = nullptr;
    kv::DBEdit* CX4 = nullptr;

    kv::DockPanel* dxDockPanel2 = nullptr;
    QLineEdit* RzEdit1 = nullptr;
    kv::ButtonEdit* cxButtonEdit3 = nullptr;
    kv::ButtonEdit* cxButtonEdit4 = nullptr;
    QComboBox* cxComboBox1 = nullptr;
    QComboBox* cxComboBox2 = nullptr;
    QComboBox* cxComboBox3 = nullptr;
    kv::ButtonEdit* cxButtonEdit5 = nullptr;
    kv::ButtonEdit* cxButtonEdit6 = nullptr;
    kv::ButtonEdit* cxButtonEdit7 = nullptr;
    QToolButton* baseRzBitBtn8 = nullptr;
    QToolButton* RzBitBtn2 = nullptr;

    kv::DataSet* CDS_main = nullptr;
    kv::DataSet* CDS_delta = nullptr;
    kv::DataSet* Route = nullptr;
    kv::DataSet* Splist = nullptr;
    kv::DataSet* SupplierList = nullptr;
    kv::DataSet* StorageList = nullptr;
    kv::DataSet* Guige1 = nullptr;
    kv::DataSet* Guige2 = nullptr;
    kv::DataSet* BarCode = nullptr;
    kv::DataSet* Print = nullptr;
    kv::DataSet* CDS_PRINT = nullptr;
    kv::DataSet* DeltaPrint = nullptr;
    kv::DataSet* cds_ExportToExcel = nullptr;
    kv::DataSet* DX_SPImage = nullptr;
    kv::DBSumList* DBSumList1 = nullptr;
    kv::SpeechVoice* SpVoice = nullptr;

    // The operator's name and channel and the spoken texts, read when the form is created.
    QString OperatorName;
    QString OperatorChannel;
    QString VoiceErrorText;
    QString VoiceCorrectText;

    int ProductEntryState = 0;
    QString SupplierFilterCode;
    QString RefreshNumber;
    QString ScrollNumber;
    QString RelocateNumber;
    QString SupplierCondition;
    QString StorageCondition;
    QString ProductCondition;
    bool ShowPrices = false;
    // Set by the notice execution: the next source recompute reports the notice complete.
    bool NoticeCompletionFlag = false;

    const kv::DocumentKind& kind() const { return m_kind; }

    // The kind's toolbar table on the header.
    void UpdateToolbarState(kv::DataSet& header, kv::ToolBar& toolBar);
    // The kind's rights map on the form; the prices shown with the kind's item 016.
    void ApplyRights();

    virtual void btnNewClick();
    virtual void btnrefreshClick();
    virtual void btnLocateClick();
    virtual void btndelMainClick();
    virtual void btnDeldeltaClick();
    virtual void edttmKeyPress();
    virtual void baseRzBitBtn8Click();
    void RzBitBtn2Click();
    void btnCloseClick();
    void CheckBox3Click();
    void cbVoicesChange();
    void cxButtonEdit1Enter();
    virtual void cxButtonEdit2KeyDown(int key);
    // Leaving the discount field; false when its text was refused and the focus went back.
    virtual bool cxTextEdit3Exit();
    void RZ11ButtonClick();
    void Rz2ButtonClick();
    void cxButtonEdit3PropertiesButtonClick();
    void cxButtonEdit4PropertiesButtonClick();
    void cxButtonEdit5PropertiesButtonClick();
    void cxButtonEdit6PropertiesButtonClick();
    void cxButtonEdit7PropertiesButtonClick();
    virtual void DBGridEh1TitleClick(const QString& field);
    void DBSumList1SumListChanged();
    void MenuItem1Click();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Speaks a text asynchronously.
    void speak(const QString& text);
    // A non-blank text that is no number is refused and the focus goes back; false then.
    static bool checkNumberField(QLineEdit* edit);
    // The number field's text of an entry edit as a number; 0 for blank text.
    static double number(const QLineEdit* edit);

private:
    kv::DocumentKind m_kind;

    void buildLayout();
    void buildSearchPanel();
    void loadSpeech();
    void loadCacheTables();
    void clearEntries();
    void pickDate(kv::ButtonEdit* edit);
    // The scan's line: found by variant and raised, or appended; false when the scan ended.
    bool takeScannedVariant(const QString& product, const QString& colour, const QString& size);
};
