#pragma once

#include <vector>

#include <QList>
#include <QString>

#include "kv/data/RecordSet.h"
#include "kv/framework/document/DocumentKind.h"
#include "kv/framework/document/LineLoad.h"
#include "kv/rtl/Form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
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

// Where the purchase and warehouse document bases differ, as data.
struct TPurchaseBaseVariant {
    // The product list set's name and its cache file.
    QString productListName;
    QString productListFile;

    // A header lookup field: its name, type and size, the cached table it reads (route, suppliers or
    // storages), the header's key field, the table's key and the result column.
    enum class Source { Route, Suppliers, Storages };
    struct Lookup {
        const char* name;
        kv::FieldType type;
        int size;
        Source source;
        QString key;
        const char* sourceKey;
        const char* result;
    };
    // After QDMC, in order.
    std::vector<Lookup> headerLookups;

    // The date and party edits read-only in every state; false: they only keep out of the edit mode.
    bool fixedParties = false;
    // The "附加信息" edits in order: name, label and field.
    struct Field {
        const char* name;
        const char* label;
        const char* field;
    };
    std::vector<Field> extraFields;

    // The entry, scan and state pages' names.
    const char* entryPageName;
    const char* scanPageName;
    const char* statePageName;
    // The entry edits' cells, cxButtonEdit1, cxTextEdit1, cxButtonEdit2, cxTextEdit2 to cxTextEdit7:
    // label (none when empty), row and pair column; a negative row leaves the edit out of the grid.
    struct Cell {
        const char* label;
        int row;
        int column;
    };
    std::vector<Cell> entryCells;
    // The grid cell of the entry's "保存" button.
    int entryButtonRow = 0;
    int entryButtonColumn = 0;
    // The scan page starts with the "条码输入" box; false: with the barcode edit.
    bool scanBoxFirst = true;
    // The state page's flags in order: field, caption and whether the box is shown.
    struct Flag {
        const char* field;
        const char* caption;
        bool shown;
    };
    std::vector<Flag> stateFlags;
    // What follows the state page's labels.
    QString stateLabelEnd;

    // The header totals are written when the header is posted and the state page shows the lines'
    // sums; false: written whenever the sums change, and the state page shows the header's fields.
    bool totalsOnPost = false;

    // The search panel: the number edit, the dates and the state boxes (name, label, items), then
    // the pickers (name, label); the boxes start empty or at "全部"; its exit clears every edit or
    // the dates alone.
    struct Piece {
        const char* name;
        const char* label;
        const char* items = "";
    };
    Piece searchNumber;
    Piece searchFrom;
    Piece searchTo;
    std::vector<Piece> searchStates;
    std::vector<Piece> searchPickers;
    bool searchStatesStartEmpty = false;
    bool searchExitClearsAll = false;

    // A quantity entered for a product already in the lines moves the lines to it; false: the lines
    // stay where they are.
    bool entryLocatesProduct = false;
    // The header field naming a scanned line's price column, and the column when it is blank (none
    // when empty).
    QString scanPriceField;
    QString scanPriceFallback;
    // The scan's lines are unfiltered whether or not the scanned line was taken; false: only when taken.
    bool scanAlwaysUnfilters = false;
    // With fewer than four installed voices the first speaks; false: the default voice.
    bool firstOfFewerVoices = true;
};

// What the purchase and warehouse document bases share: the document list, header, lines, line
// entry, barcode entry with voices, state page, search panel and toolbar; the cached tables, totals,
// the scan, line deletes and pictures. The kind names the form; the variant holds where the two differ.
class TPurchaseBaseForm : public kv::Form {
    Q_OBJECT
public:
    TPurchaseBaseForm(const kv::DocumentKind& kind, const TPurchaseBaseVariant& variant);
    ~TPurchaseBaseForm() override;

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
    QWidget* EntryPage = nullptr; // 明细输入
    QWidget* ScanPage = nullptr;  // 条码输入
    QWidget* StatePage = nullptr; // 状态信息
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
    // The search panel's pieces in the variant's order.
    QLineEdit* SearchNumber = nullptr;
    kv::ButtonEdit* SearchFrom = nullptr;
    kv::ButtonEdit* SearchTo = nullptr;
    QList<QComboBox*> SearchStates;
    QList<kv::ButtonEdit*> SearchPickers;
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

    // 0 while the product code is entered; 1 when the entered product is in the lines, 2 when not.
    int ProductEntryState = 0;
    QString RefreshNumber;
    // The number of the document the list left last, and the one a cancel goes back to.
    QString ScrollNumber;
    QString RelocateNumber;

    const kv::DocumentKind& kind() const { return m_kind; }

    // The state page's sums shown from the lines' totals (a variant whose totals go on post).
    virtual void ShowTotals();

    virtual void btnNewClick();
    virtual void btnrefreshClick();
    virtual void btnLocateClick();
    virtual void btndelMainClick();
    virtual void btnDeldeltaClick();
    virtual void edttmKeyPress();
    virtual void baseRzBitBtn8Click();
    virtual void RzBitBtn2Click();
    void btnCloseClick();
    virtual void CheckBox3Click();
    void cbVoicesChange();
    void cxButtonEdit1Enter();
    virtual void cxButtonEdit2KeyDown(int key);
    void RZ11ButtonClick();
    void Rz2ButtonClick();
    virtual void DBGridEh1TitleClick(const QString& field);
    void DBSumList1SumListChanged();
    void MenuItem1Click();
    // The list filters under the document list, on the loaded list: 审核, 执行 (the execution count)
    // and 打印; each applies its own row.
    void RzBitBtn5Click();
    void RzBitBtn6Click();
    void RzBitBtn7Click();

protected:
    void doShow() override;
    bool closeQuery() override;
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Leaving cxTextEdit3, cxTextEdit4 or cxTextEdit5: by default its number checked.
    virtual void priceEditLeft(QLineEdit* edit);
    // Speaks a text asynchronously.
    void speak(const QString& text);
    // A non-blank text that is no number is refused and the focus goes back; false then.
    static bool checkNumberField(QLineEdit* edit);
    // The entry edit's text as a number; 0 for blank text.
    static double number(const QLineEdit* edit);
    // A search date picked into the edit, the panel held open.
    void pickSearchDate(kv::ButtonEdit* edit);
    // The lines of the document number read by sql into CDS_delta, the wait text closed. The call lets
    // messages through: a move meanwhile starts a newer load, whose lines stay, and this one answers
    // false. A failure shows "数据加载出错！" and aborts.
    bool loadDocumentLines(const kv::LineLoad::Ticket& load, const QString& sql, const QString& number);
    // The three rows of list filters with their apply buttons, put under the document list.
    void addListFilters();
    // The loaded list filtered locally; none for an empty filter.
    void applyListFilter(const QString& filter);

    // The loads of the current document's lines.
    kv::LineLoad LinesLoad;

private:
    kv::DocumentKind m_kind;
    TPurchaseBaseVariant m_variant;
    QList<QGroupBox*> m_filterRows;

    void buildLayout();
    void buildEntryPages();
    void buildSearchPanel();
    void loadCacheTables();
    int chosenListFilter(int row) const;
    // The scan's line: found by variant and raised, or appended; false when the scan ended.
    bool takeScannedVariant(const QString& product, const QString& colour, const QString& size);
};
