#pragma once

#include <QString>

#include "kv/framework/document/DocumentKind.h"
#include "kv/rtl/Form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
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

namespace warehouse {

// Which documents the "终止" button of a warehouse kind stops: those without a linked number, every
// one, or the kind leaves the button alone.
enum class WarehouseStop { Unlinked, Always, None };

// The toolbar of a warehouse document kind, by caption: save and cancel while editing, new while
// browsing, the others on a document by its state flags.
kv::ToolbarTable WarehouseToolbar(WarehouseStop stop);

// "库存管理业务基类": the base of the warehouse documents: the document list, header, lines, line
// entry, barcode entry with voices, state page, query panel and toolbar; the cached tables, the
// toolbar and edit controls by state, totals, the scan, line deletes and pictures. The kind names
// the form and holds its toolbar table. Not registered: the shell opens the descendants.
class TPurchaseBase : public kv::Form {
    Q_OBJECT
public:
    // Whose names and prices the header looks up: the supplier DM1 (DM1MC, JG, ZKK) and the
    // warehouse DM2, or both parties from the warehouses with DM2 pricing the lines (JG, price, zk,
    // kl, ZKK, DefCK).
    enum class Parties { Supplier, Warehouses };
    // pricingWarehouse: the header field of the warehouse whose price column, discount and rate
    // (price, zk, kl) price the lines of a warehouses' document.
    TPurchaseBase(const kv::DocumentKind& kind, Parties parties,
                  const QString& pricingWarehouse = QStringLiteral("DM2"));
    ~TPurchaseBase() override;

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
    QWidget* TabSheet2 = nullptr; // 明细输入
    QWidget* TabSheet3 = nullptr; // 条码输入
    QWidget* TabSheet4 = nullptr; // 状态信息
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
    QLineEdit* edttm = nullptr;
    QCheckBox* CheckBox3 = nullptr;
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
    QLineEdit* BaseRzEdit1 = nullptr;
    kv::ButtonEdit* BasecxButtonEdit3 = nullptr;
    kv::ButtonEdit* BasecxButtonEdit4 = nullptr;
    QComboBox* BasecxComboBox1 = nullptr;
    QComboBox* BasecxComboBox2 = nullptr;
    QComboBox* BasecxComboBox3 = nullptr;
    QToolButton* baseRzBitBtn8 = nullptr;
    QToolButton* RzBitBtn2 = nullptr;

    kv::DataSet* CDS_main = nullptr;
    kv::DataSet* CDS_delta = nullptr;
    kv::DataSet* Route = nullptr;
    kv::DataSet* SpList = nullptr;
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

    int DetailEntryMode = 0;
    QString RefreshNumber;
    QString PreviousNumber;
    QString CancelReturnNumber;

    virtual void ShowTotals();
    const kv::DocumentKind& kind() const { return m_kind; }

    // The kind's toolbar table on the header; a closed header is refused with a message.
    virtual void UpdateToolbarState(kv::DataSet& header, kv::ToolBar& toolBar);
    virtual void SetEditControlsState(kv::DataSet& header);

    virtual void btnNewClick();
    virtual void btnrefreshClick();
    void btnLocateClick();
    virtual void baseRzBitBtn8Click();
    void RzBitBtn2Click();
    void btnCloseClick();
    void BasecxButtonEdit3PropertiesButtonClick(kv::ButtonEdit* edit);
    void Rz2ButtonClick();
    void RZ11ButtonClick();
    void cxButtonEdit1Enter();
    virtual void cxButtonEdit2KeyDown(int key);
    // Leaving a price edit; false when its text was refused and the focus went back.
    bool cxTextEdit3Exit(QLineEdit* edit);
    void CheckBox3Click();
    void cbVoicesChange();
    virtual void edttmKeyPress();
    void btndelMainClick();
    void btnDeldeltaClick();
    virtual void DBGridEh1TitleClick(const QString& field);
    void DBSumList1SumListChanged();
    void MenuItem1Click();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void speak(const QString& text);
    // The entry edit's text as a number; 0 for blank text.
    static double number(const QLineEdit* edit);

private:
    kv::DocumentKind m_kind;

    void buildLayout();
    void buildEntryPages();
    void buildSearchPanel();
    void loadCacheTables();
    // The scan's line raised or appended; false when the scan ended with a message.
    bool takeScannedVariant(const QString& product, const QString& colour, const QString& size);
};

} // namespace warehouse
