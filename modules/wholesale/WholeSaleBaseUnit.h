#pragma once

#include <QString>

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
class DBEdit;
class DBSumList;
class DockPanel;
class SpeechVoice;
class ToolBar;
} // namespace kv

// Shared by every form of the module; the form created last sets the operator's copies, each scan
// the scanned parts.
extern QString CurrentUserName;
extern QString CurrentChannelCode;
extern QString VoiceErrorText;
extern QString VoiceCorrectText;
extern QString ScanProductCode;
extern QString ScanColourCode;
extern QString ScanSizeCode;

// The base of the wholesale document forms: the document list, toolbar, header, lines, the entry,
// scan and state pages and the search panel; the cached tables, the toolbar by state, the edit
// state, line deletes, the barcode entry with voices, the header totals and the product picture.
// It loads, saves and changes no document: the descendants do. Not registered.
class TWholeSaleBase : public kv::Form {
    Q_OBJECT
    Q_PROPERTY(QString DealerCondition MEMBER DealerCondition)
    Q_PROPERTY(QString ProductCondition MEMBER ProductCondition)
public:
    // The header's lookups Price and ZK read these columns of the wholesaler's cached row.
    TWholeSaleBase(kv::DocumentKind kind, const QString& priceColumn, const QString& discountColumn);
    ~TWholeSaleBase() override;

    const kv::DocumentKind& kind() const { return m_kind; }

    kv::ToolBar* ToolBar1 = nullptr;
    QToolButton* btnSave = nullptr;
    QToolButton* btnNew = nullptr;
    QToolButton* btnEdit = nullptr;
    QToolButton* BtnCancel = nullptr;
    QToolButton* btnDelete = nullptr;
    QToolButton* ToolButton1 = nullptr; // 验收 (the descendants re-caption it)
    QToolButton* ToolButton3 = nullptr; // 执行
    QToolButton* ToolButton5 = nullptr; // 完成
    QToolButton* ToolButton2 = nullptr; // 终止
    QToolButton* btnLocate = nullptr;
    QToolButton* ToolButton6 = nullptr; // 查找
    QToolButton* ToolButton4 = nullptr; // 预览
    QToolButton* BtnPrint = nullptr;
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
    kv::DBEdit* RZ14 = nullptr;
    kv::DBEdit* RZ34 = nullptr;
    kv::DBEdit* RZ15 = nullptr; // 业务人员, shown by the kinds that have a salesman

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

    QTabWidget* RzPageControl1 = nullptr; // the lines' page
    QTabWidget* RzPageControl2 = nullptr; // entry, scan and state pages
    QWidget* TabSheet2 = nullptr;         // 明细输入
    QWidget* TabSheet3 = nullptr;         // 条码输入
    QWidget* TabSheet4 = nullptr;         // 状态信息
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

    kv::DockPanel* dxDockPanel2 = nullptr;
    QLineEdit* RzEdit1 = nullptr;
    kv::ButtonEdit* cxButtonEdit3 = nullptr; // date from
    kv::ButtonEdit* cxButtonEdit4 = nullptr; // date to
    QComboBox* cxComboBox1 = nullptr;        // 审核
    QComboBox* cxComboBox2 = nullptr;        // 执行
    QComboBox* cxComboBox3 = nullptr;        // 打印
    kv::ButtonEdit* cxButtonEdit6 = nullptr; // wholesalers
    kv::ButtonEdit* cxButtonEdit7 = nullptr; // products
    QToolButton* RzBitBtn9 = nullptr;        // 查找
    QToolButton* RzBitBtn2 = nullptr;        // 退出

    kv::DataSet* Cds_Main = nullptr;
    kv::DataSet* Cds_Delta = nullptr;
    kv::DataSet* CustomerList = nullptr;
    kv::DataSet* Route = nullptr;
    kv::DataSet* SpList = nullptr;
    kv::DataSet* StorageList = nullptr;
    kv::DataSet* Guige1 = nullptr;
    kv::DataSet* Guige2 = nullptr;
    kv::DataSet* BarCode = nullptr;
    kv::DataSet* CDS_PRINT = nullptr;
    kv::DataSet* Print = nullptr;
    kv::DataSet* DeltaPrint = nullptr;
    kv::DataSet* cds_ExportToExcel = nullptr;
    kv::DataSet* Cds = nullptr; // the scratch query
    kv::DataSet* DX_SPImage = nullptr;
    kv::DBSumList* DBSumList1 = nullptr;
    kv::SpeechVoice* SpVoice = nullptr;

    int InputMode = 0;
    QString DealerCondition;
    QString ProductCondition;
    QString FilterCustomerID;

    // The toolbar's buttons enabled by the header's state, by caption; a closed header: an error box.
    void ControlBtnState(kv::DataSet& header, kv::ToolBar& toolBar);
    // Grids, header editors and entry pages locked or unlocked by the header's edit state.
    void SetEditControlsState();

    virtual void btnNewClick();
    virtual void btnSaveClick();
    virtual void RZ12ButtonClick() {}
    // The detail entry's field check; false with its message shown.
    virtual bool RzBitBtn4Click();
    virtual bool cxTextEdit3Exit();
    virtual void cxGrid1DBTableView1DblClick();
    virtual void RzBitBtn9Click();
    virtual void DBGridEh1TitleClick(const QString& field);
    virtual void btnDeldeltaClick();
    virtual void btndelMainClick();
    void btnLocateClick();
    void RzBitBtn2Click();
    void cxButtonEdit3PropertiesButtonClick();
    void cxButtonEdit4PropertiesButtonClick();
    void cxButtonEdit6PropertiesButtonClick();
    void cxButtonEdit7PropertiesButtonClick();
    void Rz2ButtonClick();
    void RZ11ButtonClick();
    void RZ14Exit();
    void CheckBox3Click();
    void cbVoicesChange();
    void edttmEnter();
    void edttmKeyPress(); // the Enter that ends a scan
    void MenuItem1Click();
    void btnCloseClick();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    bool closeQuery() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The scanned variant's line raised, or a new line appended; true when the lines are to be
    // stepped to their last (a new line, or a product the table lacks).
    bool takeScan(int quantity);
    void speakError();
    void speakCorrect();

private:
    kv::DocumentKind m_kind;

    void buildLayout();
    void buildEntryPages();
    void buildSearchPanel();
    void loadCacheTables();
};
