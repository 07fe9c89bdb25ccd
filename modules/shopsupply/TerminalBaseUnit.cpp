/*
 * Builds and runs a document form in which a list of headers, CDS_main, drives the lines of its
 * current document, CDS_delta. A TTerminalFormValues supplies the table names, number prefix,
 * search panel and toolbar rows, and the constructor wires sets, lookups, totals and widgets from
 * it. A move in the list ends in CDS_mainAfterScroll, which fetches the lines from the server;
 * steps that replace or rewrite the list run between DetachMainGrid and ReattachMainGrid, so the
 * lines load once at the end. Lines come in by entry row, barcode, paste or Excel import, and
 * DBSumList1 carries their sums into the header. Steps that change a document's state finish with
 * toolbarRefresh, which derives buttons and read-only state from the current header.
 */
#include "TerminalBaseUnit.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DBSumList.h"
#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/DialogUnit.h"
#include "kv/framework/ExcelDataImportUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PickerUnit.h"
#include "kv/framework/PictureViewerUnit.h"
#include "kv/framework/ProductPictureUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RouteSelUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/bar.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/HeaderTotals.h"
#include "kv/framework/document/QuantityEdit.h"
#include "kv/framework/document/ScanVoice.h"
#include "kv/framework/document/StateSteps.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/FormMessage.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/speech/SpeechVoice.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ProgressBar.h"
#include "kv/widgets/ToolBar.h"

#include "PeiHuoSearchUnit.h"
#include "TerminalPrint.h"

// These four are shared by all open forms and written again by each constructor. OperatorName goes
// into zdr of a new document and into Checker when a document is checked.
QString OperatorName;
QString OperatorChannel;
QString VoiceErrorText;
QString VoiceCorrectText;

namespace {

// The columns read for a document's lines when m_values.lineColumns is empty. The entry, scan,
// paste and import steps reach the fields by name (SL1, BZJ, Spare5, SPXH and others), so a column
// taken out here would leave them without their field.
const QString& lineColumns()
{
    static const QString columns = QStringLiteral("DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,"
                                                  "ZK,JE,BZJ,VIP,BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,"
                                                  "Spare2,Spare3,Spare4,Spare5,Spare6,Spare7,Spare8,Spare9,Spare10");
    return columns;
}

QString money(double v) { return QString::number(v, 'f', 2); }

// A number typed into an entry box; ok false for a text that is no number.
double entryNumber(const QLineEdit* edit, bool* ok = nullptr) { return edit->text().trimmed().toDouble(ok); }

// One entry column takes two columns of the grid, the label at column * 2 and the edit right after
// it: column 3 puts them at 6 and 7.
QLineEdit* addEntryEdit(QWidget* parent, QGridLayout* grid, const char* name, const char* label, int row, int column)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    grid->addWidget(new QLabel(QString::fromUtf8(label), parent), row, column * 2);
    grid->addWidget(edit, row, column * 2 + 1);
    return edit;
}

// Same cell arithmetic as addEntryEdit; what the button does is left to the caller, which connects
// buttonClicked.
kv::ButtonEdit* addEntryButtonEdit(QWidget* parent, QGridLayout* grid, const char* name, const char* label, int row,
                                   int column)
{
    auto* edit = new kv::ButtonEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    grid->addWidget(new QLabel(QString::fromUtf8(label), parent), row, column * 2);
    grid->addWidget(edit, row, column * 2 + 1);
    return edit;
}

// The request's panel, also that of the forms that name no boxes: the linked number; check,
// execution by SL1, print and stop. The "未…" items find a NULL flag too.
void requestPanel(TTerminalFormValues& v)
{
    const QString lines = v.linesTable;
    v.addPanelText("cxTextEdit9", "关联单号", "DJGL");
    // In each box the conditions stand in the order of the items, because panelSearchSql picks
    // them by the chosen index. The last one is empty, so "全部" restricts nothing.
    v.addPanelBox("cxComboBox1", "审核", "审核,未审核,全部",
                  {QStringLiteral(" and A.Checked ='1'"), QStringLiteral(" and IsNull(A.Checked,'0')='0'"), {}});
    // Full execution is read from the header's flag, the two others from the sums of the lines.
    // Lines of 10 and 5 with SL1 of 4 and 0 give 15 > 4 > 0, which is partly executed; when the
    // SL1 are 0 or NULL the request counts as not executed.
    v.addPanelBox("cxComboBox2", "执行", "全部执行,部分执行,未执行,全部",
                  {QStringLiteral(" and IsNull(A.Executed,'0') ='1'"),
                   QStringLiteral(" and A.DJBH in (SELECT djbh FROM ") + lines
                       + QStringLiteral("  GROUP BY djbh HAVING SUM(sl)>SUM(sl1) AND SUM(sl1)>0)"),
                   QStringLiteral(" and A.DJBH in (SELECT djbh FROM ") + lines
                       + QStringLiteral("  GROUP BY djbh HAVING IsNull(SUM(sl1),0)=0)"),
                   {}});
    v.addPanelBox("cxComboBox3", "打印", "打印,未打印,全部",
                  {QStringLiteral(" and A.spare8 >='1'"), QStringLiteral(" and IsNull(A.spare8,'0')='0'"), {}});
    v.addPanelBox("cxComboBox4", "终止", "终止,未终止,全部",
                  {QStringLiteral(" and A.Stop ='1'"), QStringLiteral(" and IsNull(A.Stop,'0')='0'"), {}});
}

// The family's toolbar rows by caption, after the kind's own.
kv::ToolbarTable standardToolbar()
{
    using kv::isSet;
    using kv::notSet;
    using kv::notSetTrimmed;
    using State = kv::ToolbarState;
    // Rows without flags depend on the form's state alone, as for "新增" or "打印".
    const auto row = [](std::initializer_list<const char*> captions, State state, QList<kv::FlagTest> flags = {}) {
        kv::ToolbarRow r;
        for (const char* caption : captions)
            r.buttons << QString::fromUtf8(caption);
        r.state = state;
        r.flags = std::move(flags);
        return r;
    };
    // Checking a document moves it from one group of buttons to another: "修改" and "删除" ask for
    // Checked not set, "执行" and "完成" ask for it set. A stopped document loses the rows that test
    // Stop, while "打印" and "预览" remain, having no flag.
    return {
        row({"保存F2", "取消"}, State::Editing),
        row({"新增", "刷新"}, State::Browsing),
        row({"修改", "删除"}, State::Document, {notSet("Checked"), notSet("Stop"), notSet("Send")}),
        row({"发出"}, State::Document, {notSet("Send"), notSet("Stop")}),
        row({"审核"}, State::Document, {notSet("Checked"), notSet("Stop")}),
        row({"复审"}, State::Document, {isSet("Checked"), notSet("Stop"), notSet("Spare1")}),
        row({"执行", "完成"}, State::Document,
            {isSet("Checked"), notSet("Executed"), notSet("Stop"), notSet("NoticeEnd")}),
        row({"装箱"}, State::Document, {notSet("Send"), notSet("Stop"), notSet("Executed")}),
        row({"验收", "待验收"}, State::Document, {isSet("Send"), notSetTrimmed("Acception"), notSet("Stop")}),
        row({"终止"}, State::Document, {notSetTrimmed("Stop"), notSetTrimmed("Executed"), notSet("NoticeEnd")}),
        row({"打印", "预览"}, State::Document),
    };
}

// Runs before the constructor body, so all code of the class sees the completed values.
TTerminalFormValues withFamilyDefaults(TTerminalFormValues v)
{
    // The standard panel comes as a whole or not at all: a kind that names just one text of its
    // own gets none of the four standard boxes.
    if (v.panelTexts.isEmpty() && v.panelBoxes.isEmpty())
        requestPanel(v);
    // The standard rows go behind the kind's own, so the kind's rows stay first in the table.
    v.toolbar += standardToolbar();
    return v;
}

} // namespace

// The order of the steps matters: the sets exist before the lookups that point at them, the layout
// before the search panel, which looks for RzSizePanel1 in it, and cbVoices before listVoices
// fills it. The cache tables are loaded here too, ahead of the first showStep.
TTerminalBase::TTerminalBase(TTerminalFormValues values) : m_values(withFamilyDefaults(std::move(values)))
{
    setObjectName(m_values.formName);
    setCaption(m_values.caption);
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);

    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    CDS_main = set("CDS_main");
    CDS_delta = set("CDS_delta");
    Route = set("Route");
    SpList = set("SpList");
    StorageList = set("StorageList");
    guige1 = set("guige1");
    guige2 = set("guige2");
    BarCode = set("BarCode");
    UserListMX = set("UserListMX");
    StoragelistMX = set("StoragelistMX");
    CustomerList = set("CustomerList");
    ADO_SpBarcode = set("ADO_SpBarcode");
    cds = set("cds");
    DeltaCopy = set("DeltaCopy");
    Print = set("Print");
    CDS_PRINT = set("CDS_PRINT");
    DeltaPrint = set("DeltaPrint");
    cds_ExportToExcel = set("cds_ExportToExcel");
    // This set gets its fields here because no query opens it: MenuItem1Click creates it empty
    // with createDataSet and then adds pictures.
    DX_SPImage = set("DX_SPImage");
    DX_SPImage->addDataField(QStringLiteral("ImageID"), kv::FieldType::String, 30);
    DX_SPImage->addDataField(QStringLiteral("ImageName"), kv::FieldType::String, 60);
    DX_SPImage->addDataField(QStringLiteral("Photo"), kv::FieldType::Blob);

    using kv::FieldType;
    // The last three arguments are the key in the header, the key in the looked-up table and the
    // column to show. QDMC, for instance, takes the header's QDDM, finds it in Route and yields
    // the QDMC there, so writing a code is enough to change the name on display.
    addHeaderLookup("QDMC", FieldType::String, 30, Route, "QDDM", "QDDM", "QDMC");
    addHeaderLookup("SJQD", FieldType::String, 6, Route, "QDDM", "QDDM", "SJQD");
    addHeaderLookup("DM1MC", FieldType::String, 30, StorageList, "DM1", "storageID", "storageName");
    addHeaderLookup("DM2MC", FieldType::String, 30, StorageList, "DM2", "storageID", "storageName");
    addHeaderLookup("KL", FieldType::Float, 0, StorageList, "DM1", "storageID", "KL");
    addHeaderLookup("ZKK", FieldType::Float, 0, CustomerList, "DM1", "DefStock", "ZK");
    addHeaderLookup("JG", FieldType::String, 10, CustomerList, "DM1", "DefStock", "JGXZ");
    // Price and zk keep their names for both kinds of form and change their source instead: REJGXZ
    // and REZK for return terms, JGXZ and ZK otherwise. Code that reads Price and zk, such as
    // RZ12ButtonClick, therefore needs no case of its own for them.
    const bool returns = m_values.returnTerms;
    addHeaderLookup("Price", FieldType::String, 10, CustomerList, "DM1", "DefStock", returns ? "REJGXZ" : "JGXZ");
    addHeaderLookup("zk", FieldType::Float, 0, CustomerList, "DM1", "DefStock", returns ? "REZK" : "ZK");
    addHeaderLookup("SJCK", FieldType::String, 6, CustomerList, "DM1", "DefStock", "DefCK");
    addHeaderLookup("DiffIF", FieldType::String, 1, CustomerList, "DM1", "DefStock", "Spare8");
    addHeaderLookup("DefCK", FieldType::String, 6, CustomerList, "DM1", "DefStock", "DefCK");
    addHeaderLookup("CustomerID", FieldType::String, 20, CustomerList, "DM1", "DefStock", "CustomerID");
    addHeaderLookup("CustomerName", FieldType::String, 50, CustomerList, "DM1", "DefStock", "CustomerName");
    addHeaderLookup("JXSDM", FieldType::String, 20, CustomerList, "DM2", "DefStock", "CustomerID");
    addHeaderLookup("JXSMC", FieldType::String, 50, CustomerList, "DM2", "DefStock", "CustomerName");
    // The line query brings codes; the names of product and both properties come from the cached
    // tables.
    CDS_delta->addLookupField(QStringLiteral("SPMC"), FieldType::String, 30, SpList, QStringLiteral("ProductID"),
                              QStringLiteral("ProductID"), QStringLiteral("ProductName"));
    CDS_delta->addLookupField(QStringLiteral("GG1MC"), FieldType::String, 20, guige1, QStringLiteral("SpProperty1"),
                              QStringLiteral("GGDM"), QStringLiteral("GGMC"));
    CDS_delta->addLookupField(QStringLiteral("GG2MC"), FieldType::String, 20, guige2, QStringLiteral("SpProperty2"),
                              QStringLiteral("GGDM"), QStringLiteral("GGMC"));

    // Opening replaces the rows, so the grid and the scroll handler are taken off first; otherwise
    // moves made during the open could each fetch lines from the server.
    CDS_main->setBeforeOpen([this](kv::DataSet&) { DetachMainGrid(); });
    // Puts grid and scroll handler back and loads the lines of the document the open has made
    // current.
    CDS_main->setAfterOpen([this](kv::DataSet&) {
        if (cxGrid2->dataSet() == nullptr)
            cxGrid2->setDataSet(CDS_main);
        ReattachMainGrid();
    });
    // Remembers the document being left, to which BtnCancelClick returns after a cancelled insert.
    // An empty list has no number to remember and leaves the last one in place.
    CDS_main->setBeforeScroll([this](kv::DataSet& main) {
        if (!main.isEmpty())
            PreviousDJBH = main.fieldByName(u"DJBH").asString().trimmed();
    });
    // The sums are written once more just before the post, so the header goes into the set with
    // totals that match its lines.
    CDS_main->setBeforePost([this](kv::DataSet&) { kv::WriteHeaderTotals(*DBSumList1, *CDS_main); });

    DBSumList1 = kv::CreateHeaderTotals(this, CDS_delta);
    // Keeps the totals on screen in step while lines are entered, ahead of any post.
    kv::connect(DBSumList1, &kv::DBSumList::changed, this, [this] { kv::WriteHeaderTotals(*DBSumList1, *CDS_main); });

    TerminalPrinting = std::make_unique<TTerminalPrint>(*this);

    buildLayout();
    buildSearchPanel();

    repaint();
    const kv::ScanVoice::Texts voiceTexts = kv::ScanVoice::readTexts();
    VoiceErrorText = voiceTexts.error;
    VoiceCorrectText = voiceTexts.correct;
    // release takes the voice out of its smart pointer; the parent set on the next line takes over
    // its ownership.
    SpVoice = kv::createSpeechVoice(this).release();
    SpVoice->setParent(this);
    kv::ScanVoice::listVoices(*SpVoice, *cbVoices);
    loadCacheTables();
    // Without a main window the two operator values stay as an earlier form left them.
    if (kv::MainWindow* main = kv::mainWindow()) {
        OperatorChannel = main->ChannelCode;
        OperatorName = main->UserName;
    }
}

TTerminalBase::~TTerminalBase()
{
    // The sums follow the lines until they go; the header goes first.
    DBSumList1->disconnect(this);
    // The handler is already disconnected at this point, so a change of the sums caused by letting
    // go of the lines cannot write into CDS_main.
    DBSumList1->setDataSet(nullptr);
}

// Builds the form from top to bottom: the toolbar, then a body with the document list on the left
// (stretch 1) and the document on the right (stretch 3), which holds the header boxes, the line
// buttons, the line grid and the tab pages. Some object names are used for finding widgets again,
// RzSizePanel1 by buildSearchPanel for one, so renaming them breaks more than the appearance.
void TTerminalBase::buildLayout()
{
    // Edits made here join m_alwaysReadOnly, so SetEditControlsState keeps them closed even while
    // the document is being edited.
    const auto readOnlyLabel = [this](QWidget* parent, QFormLayout* form, const QString& name, const QString& label,
                                      const QString& field) {
        auto* edit = new kv::DBEdit(name, parent);
        edit->bind(CDS_main, field);
        form->addRow(label, edit);
        m_alwaysReadOnly << edit;
        return edit;
    };
    auto* layout = new QVBoxLayout(this);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    layout->addWidget(ToolBar1);
    const auto button = [this](const char* name, const char* caption) {
        return ToolBar1->addButton(QString::fromLatin1(name), QString::fromUtf8(caption));
    };
    btnSave = button("btnSave", "保存F2");
    btnNew = button("btnNew", "新增");
    btnEdit = button("btnEdit", "修改");
    BtnCancel = button("BtnCancel", "取消");
    btnDelete = button("btnDelete", "删除");
    ToolButton1 = button("ToolButton1", "验收");
    ToolButton5 = button("ToolButton5", "复审");
    ToolButton3 = button("ToolButton3", "执行");
    ToolButton4 = button("ToolButton4", "验收_1");
    ToolButton2 = button("ToolButton2", "终止");
    btnLocate = button("btnLocate", "检索");
    ToolButton6 = button("ToolButton6", "查找");
    BtnPrint = button("BtnPrint", "打印");
    btnPre = button("btnPre", "预览");
    btnrefresh = button("btnrefresh", "刷新");
    btnClose = button("btnClose", "关闭");
    ToolButton5->setVisible(false);
    ToolButton4->setVisible(false);
    // The handler is called through a member pointer, so one that is declared virtual reaches the
    // override of a derived form.
    const auto click = [this](QToolButton* b, void (TTerminalBase::*handler)()) {
        kv::connect(b, &QToolButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    // ToolButton1 to ToolButton5 get no handler in this method; their clicks have to be connected
    // elsewhere by the form that offers these steps.
    click(btnSave, &TTerminalBase::btnSaveClick);
    click(btnNew, &TTerminalBase::btnNewClick);
    click(btnEdit, &TTerminalBase::btnEditClick);
    click(BtnCancel, &TTerminalBase::BtnCancelClick);
    click(btnDelete, &TTerminalBase::btnDeleteClick);
    click(btnLocate, &TTerminalBase::btnLocateClick);
    click(ToolButton6, &TTerminalBase::ToolButton6Click);
    click(BtnPrint, &TTerminalBase::BtnPrintClick);
    click(btnPre, &TTerminalBase::btnPreClick);
    click(btnrefresh, &TTerminalBase::btnrefreshClick);
    click(btnClose, &TTerminalBase::btnCloseClick);

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    auto* RzSizePanel1 = new QWidget(this);
    RzSizePanel1->setObjectName(QStringLiteral("RzSizePanel1"));
    auto* left = new QVBoxLayout(RzSizePanel1);
    cxGrid2 = new kv::DataGrid(QStringLiteral("cxGrid2"), RzSizePanel1);
    cxGrid2->setReadOnly(true);
    cxGrid2->setRowSelect(true);
    cxGrid2->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 110);
    cxGrid2->addColumn(QStringLiteral("DJRQ"), QStringLiteral("单据日期"), 90);
    cxGrid2->addColumn(QStringLiteral("CustomerName"), QStringLiteral("商店"), 100);
    cxGrid2->addColumn(QStringLiteral("JXSMC"), QStringLiteral("经销商"), 100);
    cxGrid2->setDataSet(CDS_main);
    left->addWidget(cxGrid2);
    body->addWidget(RzSizePanel1, 1);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 3);
    auto* header = new QHBoxLayout;
    HeaderLayout = header;
    right->addLayout(header);

    auto* info = new QGroupBox(QStringLiteral("单据信息"), this);
    auto* infoForm = new QFormLayout(info);
    RZ1 = new kv::DBEdit(QStringLiteral("RZ1"), info);
    RZ1->bind(CDS_main, QStringLiteral("DJBH"));
    m_alwaysReadOnly << RZ1;
    infoForm->addRow(QStringLiteral("单据编号"), RZ1);
    RZ3 = new kv::DBEdit(QStringLiteral("RZ3"), info);
    RZ3->bind(CDS_main, QStringLiteral("DJGL"));
    infoForm->addRow(QStringLiteral("关联单号"), RZ3);
    Rz2 = new kv::DBButtonEdit(QStringLiteral("Rz2"), info);
    Rz2->bind(CDS_main, QStringLiteral("DJRQ"));
    // The date field takes no typing; its value is written by Rz2ButtonClick from the date picker.
    m_alwaysReadOnly << Rz2;
    infoForm->addRow(QStringLiteral("单据日期"), Rz2);
    kv::connect(Rz2, &kv::ButtonEdit::buttonClicked, this, [this] { Rz2ButtonClick(); });
    header->addWidget(info);

    auto* parties = new QGroupBox(QStringLiteral("供需方"), this);
    auto* partyForm = new QFormLayout(parties);
    // A party edit shows a name but is bound to the code while it has the focus. The event filter
    // installed here does that switch, so an edit without it would keep showing the name.
    const auto party = [&](const char* name, const char* label, const char* field) {
        auto* edit = new kv::DBButtonEdit(QString::fromLatin1(name), parties);
        edit->bind(CDS_main, QString::fromLatin1(field));
        edit->installEventFilter(this);
        m_alwaysReadOnly << edit;
        partyForm->addRow(QString::fromUtf8(label), edit);
        return edit;
    };
    RZ11 = party("RZ11", "渠道", "QDMC");
    RZ12 = party("RZ12", "商店", "CustomerName");
    RZ13 = party("RZ13", "配货方", "DM2MC");
    kv::connect(RZ11, &kv::ButtonEdit::buttonClicked, this, [this] { RZ11ButtonClick(); });
    kv::connect(RZ12, &kv::ButtonEdit::buttonClicked, this, [this] { RZ12ButtonClick(); });
    kv::connect(RZ13, &kv::ButtonEdit::buttonClicked, this, [this] { RZ13ButtonClick(); });
    header->addWidget(parties);

    auto* extra = new QGroupBox(QStringLiteral("附加信息"), this);
    auto* extraForm = new QFormLayout(extra);
    readOnlyLabel(extra, extraForm, QStringLiteral("RZ21"), QStringLiteral("制单日期"), QStringLiteral("ZDRQ"));
    readOnlyLabel(extra, extraForm, QStringLiteral("RZ22"), QStringLiteral("审核日期"), QStringLiteral("CheckTime"));
    readOnlyLabel(extra, extraForm, QStringLiteral("RZ23"), QStringLiteral("终止日期"), QStringLiteral("StopTime"));
    readOnlyLabel(extra, extraForm, QStringLiteral("RZ31"), QStringLiteral("制单人"), QStringLiteral("ZDR"));
    readOnlyLabel(extra, extraForm, QStringLiteral("RZ32"), QStringLiteral("审核人"), QStringLiteral("Checker"));
    readOnlyLabel(extra, extraForm, QStringLiteral("RZ33"), QStringLiteral("终止人"), QStringLiteral("Stoper"));
    header->addWidget(extra);

    auto* Panel8 = new QWidget(this);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    auto* strip = new QHBoxLayout(Panel8);
    // A null handler leaves the button without a connection, as for btnexpand.
    const auto lineButton = [&](const char* name, const char* caption, void (TTerminalBase::*handler)()) {
        auto* b = new QToolButton(Panel8);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromUtf8(caption));
        strip->addWidget(b);
        if (handler != nullptr)
            click(b, handler);
        return b;
    };
    lineButton("btnDeldelta", "删明细", &TTerminalBase::btnDeldeltaClick);
    lineButton("btndelMain", "删商品", &TTerminalBase::btndelMainClick);
    lineButton("btnCopy", "复制", &TTerminalBase::btnCopyClick);
    lineButton("btnplaster", "粘贴", &TTerminalBase::btnplasterClick);
    lineButton("btnexpand", "扩展", nullptr);
    RzMenuButton1 = new QToolButton(Panel8);
    RzMenuButton1->setObjectName(QStringLiteral("RzMenuButton1"));
    RzMenuButton1->setText(QStringLiteral("单据导出"));
    RzMenuButton1->setPopupMode(QToolButton::InstantPopup);
    auto* PopupMenu1 = new QMenu(RzMenuButton1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [PopupMenu1](const char* name, const char* caption) {
        QAction* action = PopupMenu1->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    N1 = item("N1", "标准格式");
    N2 = item("N2", "扩展格式");
    N3 = item("N3", "打印设置");
    N4 = item("N4", "标准打印");
    kv::connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    kv::connect(N2, &QAction::triggered, this, [this] { N2Click(); });
    kv::connect(N3, &QAction::triggered, this, [this] { N3Click(); });
    kv::connect(N4, &QAction::triggered, this, [this] { N4Click(); });
    Excel1 = item("Excel1", "Excel格式导出");
    Excel2 = item("Excel2", "Excel数据导入");
    kv::connect(Excel1, &QAction::triggered, this, [this] { Excel1Click(); });
    kv::connect(Excel2, &QAction::triggered, this, [this] { Excel2Click(); });
    RzMenuButton1->setMenu(PopupMenu1);
    strip->addWidget(RzMenuButton1);
    strip->addStretch();
    right->addWidget(Panel8);

    // The line grid gets its data set but no columns here; addLineColumn adds them.
    cxGrid1 = new kv::DataGrid(QStringLiteral("cxGrid1"), this);
    cxGrid1->setReadOnly(true);
    cxGrid1->setFooterRowCount(1);
    cxGrid1->setDataSet(CDS_delta);
    auto* PopupMenu2 = new QMenu(cxGrid1);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    MenuItem1 = PopupMenu2->addAction(QStringLiteral("显示商品图片"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    kv::connect(MenuItem1, &QAction::triggered, this, [this] { MenuItem1Click(); });
    right->addWidget(cxGrid1, 1);
    kv::connect(cxGrid1, &kv::DataGrid::dblClick, this, [this] { cxGrid1DBTableView1DblClick(); });
    // commitData comes when a cell editor hands over its value. The view's column is translated
    // into the grid's own and passed on by field name; a negative index stands for a column
    // without a field and is ignored.
    kv::connect(cxGrid1->itemDelegate(), &QAbstractItemDelegate::commitData, this, [this] {
        const int index = cxGrid1->gridColumnAt(cxGrid1->currentIndex().column());
        if (index >= 0)
            cxGrid1DBTableView1EditValueChanged(cxGrid1->column(index).fieldName);
    });

    RzPageControl2 = new QTabWidget(this);
    RzPageControl2->setObjectName(QStringLiteral("RzPageControl2"));
    right->addWidget(RzPageControl2);

    TBSMXInput = new QWidget(RzPageControl2);
    TBSMXInput->setObjectName(QStringLiteral("TBSMXInput"));
    auto* entry = new QGridLayout(TBSMXInput);
    cxButtonEdit1 = addEntryButtonEdit(TBSMXInput, entry, "cxButtonEdit1", "商品代码", 0, 0);
    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit1PropertiesButtonClick(); });
    cxTextEdit1 = addEntryEdit(TBSMXInput, entry, "cxTextEdit1", "商品名称", 0, 1);
    cxButtonEdit2 = addEntryButtonEdit(TBSMXInput, entry, "cxButtonEdit2", "数量", 0, 2);
    kv::AcceptWholeQuantities(*cxButtonEdit2);
    cxTextEdit2 = addEntryEdit(TBSMXInput, entry, "cxTextEdit2", "标准价", 1, 0);
    cxTextEdit3 = addEntryEdit(TBSMXInput, entry, "cxTextEdit3", "折扣", 1, 1);
    cxTextEdit4 = addEntryEdit(TBSMXInput, entry, "cxTextEdit4", "单价", 1, 2);
    cxTextEdit5 = addEntryEdit(TBSMXInput, entry, "cxTextEdit5", "金额", 1, 3);
    cxTextEdit6 = addEntryEdit(TBSMXInput, entry, "cxTextEdit6", "备注", 2, 0);
    // A hidden carrier for the cost price: cxButtonEdit1KeyDown fills it from CostPrice and
    // RzBitBtn4Click writes it into Spare5 of the lines.
    cxTextEdit7 = new QLineEdit(TBSMXInput);
    cxTextEdit7->setObjectName(QStringLiteral("cxTextEdit7"));
    cxTextEdit7->setVisible(false);
    auto* RzBitBtn4 = new QToolButton(TBSMXInput);
    RzBitBtn4->setObjectName(QStringLiteral("RzBitBtn4"));
    RzBitBtn4->setText(QStringLiteral("保存"));
    entry->addWidget(RzBitBtn4, 2, 2);
    click(RzBitBtn4, &TTerminalBase::RzBitBtn4Click);
    // The filter gives these edits their Enter handling and cxTextEdit3 its range check on
    // leaving. An edit added to the table in eventFilter has to be listed here as well, or its
    // entry there has no effect.
    for (QWidget* w : std::initializer_list<QWidget*>{cxButtonEdit1, cxButtonEdit2, cxTextEdit3, cxTextEdit4,
                                                      cxTextEdit5, cxTextEdit6})
        w->installEventFilter(this);
    RzPageControl2->addTab(TBSMXInput, QStringLiteral("明细输入"));

    TBSBarcodeInput = new QWidget(RzPageControl2);
    TBSBarcodeInput->setObjectName(QStringLiteral("TBSBarcodeInput"));
    auto* scan = new QHBoxLayout(TBSBarcodeInput);
    CheckBox3 = new QCheckBox(QStringLiteral("条码输入"), TBSBarcodeInput);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    kv::connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });
    edttm = new QLineEdit(TBSBarcodeInput);
    edttm->setObjectName(QStringLiteral("edttm"));
    edttm->setVisible(false);
    // textEdited comes from typing alone, so the setText inside does not call this handler again.
    // setText moves the cursor to the end, hence the saved position: without it, a letter inserted
    // in the middle would throw the cursor out of place.
    kv::connect(edttm, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int at = edttm->cursorPosition();
        edttm->setText(text.toUpper());
        edttm->setCursorPosition(at);
    });
    kv::connect(edttm, &QLineEdit::returnPressed, this, [this] { edttmKeyPress(); });
    Chksl = new QCheckBox(QStringLiteral("数量"), TBSBarcodeInput);
    Chksl->setObjectName(QStringLiteral("Chksl"));
    edtsl = new QSpinBox(TBSBarcodeInput);
    edtsl->setObjectName(QStringLiteral("edtsl"));
    edtsl->setRange(0, 99999);
    cbVoices = new QComboBox(TBSBarcodeInput);
    cbVoices->setObjectName(QStringLiteral("cbVoices"));
    kv::connect(cbVoices, &QComboBox::activated, this, [this] { cbVoicesChange(); });
    CheckBox2 = new QCheckBox(QStringLiteral("错误语音"), TBSBarcodeInput);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox1 = new QCheckBox(QStringLiteral("正确语音"), TBSBarcodeInput);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox3, edttm, Chksl, edtsl, cbVoices, CheckBox2, CheckBox1})
        scan->addWidget(w);
    RzPageControl2->addTab(TBSBarcodeInput, QStringLiteral("条码输入"));

    TBSStatusInfo = new QWidget(RzPageControl2);
    TBSStatusInfo->setObjectName(QStringLiteral("TBSStatusInfo"));
    auto* status = new QVBoxLayout(TBSStatusInfo);
    auto* flags = new QHBoxLayout;
    status->addLayout(flags);
    // The box names are "cb" plus the field, for example cbChecked. The boxes are display only:
    // the flags change through steps such as checkDocument and not by ticking.
    for (const auto& [field, caption] :
         {std::pair{"Checked", "审核"}, std::pair{"Executed", "执行"}, std::pair{"Acception", "验收"},
          std::pair{"RKEnd", "入库完成"}, std::pair{"NoticeEnd", "通知完成"}, std::pair{"Notice", "通知"},
          std::pair{"Send", "发出"}, std::pair{"Stop", "终止"}}) {
        auto* box = new kv::DBCheckBox(QStringLiteral("cb") + QString::fromLatin1(field), QString::fromUtf8(caption),
                                       TBSStatusInfo);
        box->bind(CDS_main, QString::fromLatin1(field));
        m_alwaysReadOnly << box;
        flags->addWidget(box);
    }
    auto* sums = new QFormLayout;
    status->addLayout(sums);
    auto* statusLabels = TBSStatusInfo;
    readOnlyLabel(statusLabels, sums, QStringLiteral("CX1"), QStringLiteral("数量:"), QStringLiteral("SL"));
    readOnlyLabel(statusLabels, sums, QStringLiteral("CX2"), QStringLiteral("标准金额:"), QStringLiteral("BZJE"));
    readOnlyLabel(statusLabels, sums, QStringLiteral("CX3"), QStringLiteral("金额:"), QStringLiteral("JE"));
    readOnlyLabel(statusLabels, sums, QStringLiteral("CX4"), QStringLiteral("备注:"), QStringLiteral("Remark"));
    RzPageControl2->addTab(TBSStatusInfo, QStringLiteral("状态信息"));
}

// Rows 0 to 5 of the panel are fixed; the kind's texts and then its boxes follow from row 6, and
// the two buttons come last. The standard request panel has one text at row 6, four boxes at rows
// 7 to 10 and the buttons at row 11. panelTextEdits and panelStateBoxes are filled in the order of
// m_values, because panelSearchSql pairs them by index.
void TTerminalBase::buildSearchPanel()
{
    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("检索面板"), this);
    dxDockPanel2->setDockSide(Qt::LeftDockWidgetArea);
    dxDockPanel2->setAutoHide(true);
    auto* grid = new QGridLayout(dxDockPanel2->content());
    cxButtonEdit3 = addEntryButtonEdit(dxDockPanel2->content(), grid, "cxButtonEdit3", "日期从", 0, 0);
    cxButtonEdit4 = addEntryButtonEdit(dxDockPanel2->content(), grid, "cxButtonEdit4", "至", 1, 0);
    QWidget* panel = dxDockPanel2->content();
    cxTextEdit8 = addEntryEdit(panel, grid, "cxTextEdit8", "单据编号", 2, 0);
    cxButtonEdit5 = addEntryButtonEdit(panel, grid, "cxButtonEdit5", "商店", 3, 0);
    cxButtonEdit6 = addEntryButtonEdit(panel, grid, "cxButtonEdit6", "配货方", 4, 0);
    cxButtonEdit7 = addEntryButtonEdit(panel, grid, "cxButtonEdit7", "商品", 5, 0);
    // These three show what a picker returned, while the SQL for them is kept apart in
    // ShopCondition, SupplierCondition and ProductCondition. Typed text would not change those
    // conditions, so typing is closed.
    for (kv::ButtonEdit* e : {cxButtonEdit5, cxButtonEdit6, cxButtonEdit7})
        e->setReadOnly(true);
    int row = 6;
    for (const TTerminalFormValues::PanelText& t : m_values.panelTexts) {
        auto* edit = new QLineEdit(panel);
        edit->setObjectName(t.component);
        grid->addWidget(new QLabel(t.caption, panel), row, 0);
        grid->addWidget(edit, row++, 1);
        panelTextEdits << edit;
    }
    for (const TTerminalFormValues::PanelBox& b : m_values.panelBoxes) {
        auto* box = new QComboBox(panel);
        box->setObjectName(b.component);
        box->addItems(b.items);
        // Selects the item whose condition is empty. A box without such an item stays on its first
        // one.
        box->setCurrentText(QStringLiteral("全部"));
        grid->addWidget(new QLabel(b.caption, panel), row, 0);
        grid->addWidget(box, row++, 1);
        panelStateBoxes << box;
    }
    // Stays null for a kind whose panel has no box of this name, so users of the member must test
    // it.
    cxComboBox2 = panel->findChild<QComboBox*>(QStringLiteral("cxComboBox2"));
    auto* RzBitBtn1 = new QToolButton(dxDockPanel2->content());
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setText(QStringLiteral("查找"));
    auto* RzBitBtn2 = new QToolButton(dxDockPanel2->content());
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn2->setText(QStringLiteral("退出"));
    grid->addWidget(RzBitBtn1, row, 0);
    grid->addWidget(RzBitBtn2, row, 1);
    kv::connect(RzBitBtn1, &QToolButton::clicked, this, [this] { RzBitBtn1Click(); });
    kv::connect(RzBitBtn2, &QToolButton::clicked, this, [this] { RzBitBtn2Click(); });
    // The picker opens on the server's day, and a cancelled one leaves the text alone. edit is
    // captured by value because the lambda's parameter is gone by the time the button is clicked.
    const auto datePicker = [this](kv::ButtonEdit* edit) {
        kv::connect(edit, &kv::ButtonEdit::buttonClicked, this, [edit] {
            TSelectDateCon picker;
            picker.SetDate(ShortDateText(GetServerDate()));
            if (picker.showModal() == kv::mrOk)
                edit->setText(picker.GetDate());
        });
    };
    datePicker(cxButtonEdit3);
    datePicker(cxButtonEdit4);
    kv::connect(cxButtonEdit5, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit5PropertiesButtonClick(); });
    kv::connect(cxButtonEdit6, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit6PropertiesButtonClick(); });
    kv::connect(cxButtonEdit7, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit7PropertiesButtonClick(); });
    // On the left of the document list, never over the toolbar.
    auto* list = findChild<QWidget*>(QStringLiteral("RzSizePanel1"));
    // The toolbar's item has no layout, so the cast gives null and the item is passed over; the
    // body is recognised by containing RzSizePanel1. Inserting at that widget's index puts the
    // panel just before it.
    for (int i = 0; i < layout()->count(); ++i)
        if (auto* body = qobject_cast<QBoxLayout*>(layout()->itemAt(i)->layout()); body && body->indexOf(list) >= 0)
            body->insertWidget(body->indexOf(list), dxDockPanel2);
    // The panel stays out of sight until btnLocateClick shows it.
    dxDockPanel2->hidePanel();
}

void TTerminalBase::cbVoicesChange() { kv::ScanVoice::useChosen(*SpVoice, *cbVoices); }

void TTerminalBase::speak(const QString& text, QCheckBox* when) { kv::ScanVoice::speak(*SpVoice, text, *when); }

// Fills the cached tables that lookups and entry checks work on. A table that could not be loaded
// stays closed, which is why the code that locates in SpList or CustomerList tests isActive first.
void TTerminalBase::loadCacheTables()
{
    const struct {
        kv::DataSet* set;
        const char* file;
    } tables[] = {
        {Route, "Route"},
        {SpList, "SpList"},
        {StorageList, "StorageList"},
        {guige1, "guige1"},
        {guige2, "guige2"},
        {BarCode, "BarCode"},
        {UserListMX, "UserListMX"},
        {StoragelistMX, "StoragelistMX"},
        {CustomerList, "CustomerList"},
    };
    for (const auto& t : tables) {
        const QString name = QString::fromLatin1(t.file);
        LoadCacheTable(*t.set, name, name + QStringLiteral("内存表加载"));
    }
}

// The first show clears the entries and loads the list; m_shown makes later shows do nothing, so a
// form that is hidden and shown again keeps its typed entries and its place in the list.
void TTerminalBase::doShow()
{
    if (m_shown)
        return;
    m_shown = true;
    // The base's part: the entry and panel texts cleared, the plain boxes unticked.
    kv::clearPlainEntries(this, edtsl);
    edttm->setVisible(false);
    kv::guard([this] { showStep(); });
}

// The checks before a save: channel, shop and DM2 in this order, then the line quantities. The
// first failure shows its message and ends the check, and btnSave is enabled again so that the
// user can correct the document and save once more.
bool TTerminalBase::partiesChosen()
{
    for (const auto& [field, message] :
         {std::pair{u"QDDM", "请选择渠道！"}, std::pair{u"DM1", "请选择商店！"}, std::pair{u"DM2", "请选择收货方！"}}) {
        if (CDS_main->fieldByName(field).asString().trimmed().isEmpty()) {
            kv::messageBox(QString::fromUtf8(message), QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
            btnSave->setEnabled(true);
            return false;
        }
    }
    // An empty text from the quantity check means that the lines are accepted.
    if (const QString refusal = kv::LineQuantityRefusalZeroTaken(*CDS_delta); !refusal.isEmpty()) {
        kv::messageBox(refusal, QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
        btnSave->setEnabled(true);
        return false;
    }
    return true;
}

// Deletes lines and header on the server in one call, lines first, so no lines are left behind
// without their header. The local rows go after the server has confirmed; on failure the list and
// the lines stay as they were and false is returned.
bool TTerminalBase::deleteDocument(const QString& number)
{
    const QString key = quotedSql(number);
    bool deleted = false;
    try {
        // An exception is turned into false, so a lost connection and a refused statement end in
        // the same message.
        deleted = CallUpDateTableSTR(QStringLiteral("Delete ") + m_values.linesTable + QStringLiteral(" Where DJBH=")
                                         + key + QStringLiteral(" Delete ") + m_values.headerTable
                                         + QStringLiteral(" Where DJBH=") + key,
                                     QStringLiteral("0"));
    } catch (const std::exception&) {
        deleted = false;
    }
    if (!deleted) {
        kv::messageBox(QStringLiteral("删除失败！操作终止！可能链接服务器失败！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Information);
        return false;
    }
    // The lines on display belonged to the deleted document.
    if (CDS_delta->isActive())
        CDS_delta->close();
    CDS_main->deleteRecord();
    // Without this the deletion would stay a pending change and go to the server again with the
    // next save.
    CDS_main->acceptChanges();
    return true;
}

// Gives an empty text for a closed or empty list, so callers can ask for the number without
// testing the set themselves.
QString TTerminalBase::currentNumber() const
{
    return CDS_main->isActive() && !CDS_main->isEmpty() ? CDS_main->fieldByName(u"DJBH").asString().trimmed()
                                                        : QString();
}

// For edits created outside buildLayout that must stay closed while the document is being edited.
void TTerminalBase::keepReadOnly(QWidget* edit) { m_alwaysReadOnly << edit; }

void TTerminalBase::addHeaderLookup(const char* name, kv::FieldType type, int size, kv::DataSet* table, const char* key,
                                    const char* tableKey, const char* result)
{
    CDS_main->addLookupField(QString::fromLatin1(name), type, size, table, QString::fromLatin1(key),
                             QString::fromLatin1(tableKey), QString::fromLatin1(result));
}

// The unnamed argument, false from the entry row and true from a paste, makes no difference in
// this implementation. The price column comes from the shop's current terms through the Price
// lookup, while the rate is Spare5 as stored in the document. rateText keeps the field's own text
// for the discount box.
TLinePricing TTerminalBase::linePricing(bool)
{
    return {CDS_main->fieldByName(u"Price").asString().trimmed(), CDS_main->fieldByName(u"Spare5").asFloat(),
            CDS_main->fieldByName(u"Spare5").asString()};
}

// Differs from linePricing in the price column: an import uses JGXZ as stored in the document.
// RZ12ButtonClick fills it from Price, so both agree when the shop has just been chosen and can
// part when its terms change later.
TLinePricing TTerminalBase::importPricing()
{
    return {CDS_main->fieldByName(u"JGXZ").asString().trimmed(), CDS_main->fieldByName(u"Spare5").asFloat(),
            CDS_main->fieldByName(u"Spare5").asString()};
}

// Buttons and edits both depend on the header's state and flags, so this has to run after each
// change to either.
void TTerminalBase::toolbarRefresh()
{
    ControlBtnState(*CDS_main, *ToolBar1);
    SetEditControlsState();
}

// Callers disable the pressed button before they come here. The step itself brings it back, mostly
// through toolbarRefresh at its end; a step that returns early has to enable it by hand.
void TTerminalBase::serverStep(QToolButton* pressed, const std::function<void()>& step)
{
    kv::RunServerStep(pressed, step);
}

// A closed set has no flags to read: a message appears and the buttons keep the state they had.
void TTerminalBase::ControlBtnState(kv::DataSet& dataSet, kv::ToolBar& toolBar)
{
    if (!dataSet.isActive()) {
        kv::messageBox(QStringLiteral("数据读取失败，数据集未打开！"), QStringLiteral("错误"), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    kv::ApplyToolbarTable(m_values.toolbar, dataSet, toolBar);
}

// Opens or closes the form for typing according to the state of CDS_main. In states other than
// editing and browsing the bound edits and the grids are left as they are, while the tab pages
// still change.
void TTerminalBase::SetEditControlsState()
{
    const bool editing = CDS_main->isEditing();
    if (editing || CDS_main->state() == kv::DataSetState::Browse) {
        // An edit is open when the document is being edited and the edit is not in
        // m_alwaysReadOnly; both conditions are needed.
        for (QWidget* w : findChildren<QWidget*>())
            if (kv::isDataAwareEdit(w))
                kv::setDataAwareReadOnly(w, !editing || m_alwaysReadOnly.contains(w));
        // The list is locked during an edit, so the user cannot move to another document while the
        // lines of this one have unsaved changes.
        cxGrid2->setEnabled(!editing);
        cxGrid1->setReadOnly(!editing);
    }
    const int entry = RzPageControl2->indexOf(TBSMXInput);
    const int barcode = RzPageControl2->indexOf(TBSBarcodeInput);
    // The two input pages exist for the user just while editing; outside of it the status page is
    // shown.
    RzPageControl2->setTabVisible(entry, editing);
    RzPageControl2->setTabVisible(barcode, editing);
    RzPageControl2->setCurrentWidget(editing ? TBSMXInput : TBSStatusInfo);
    RZ3->setReadOnly(!editing);
}

// First half of a pair with ReattachMainGrid. While detached, moves in CDS_main neither redraw the
// list nor fetch lines, so a step may locate, post or reopen freely. m_scrollHooked is cleared
// along with the handler, otherwise ReattachMainGrid would not install it again.
void TTerminalBase::DetachMainGrid()
{
    cxGrid2->setDataSet(nullptr);
    CDS_main->setAfterScroll(nullptr);
    m_scrollHooked = false;
}

// May be called when the grid is attached already: the grid and the handler are set where they are
// absent. The lines are loaded on each call, so this also serves to show the server's current
// lines.
void TTerminalBase::ReattachMainGrid()
{
    if (cxGrid2->dataSet() == nullptr)
        cxGrid2->setDataSet(CDS_main);
    if (!m_scrollHooked) {
        CDS_main->setAfterScroll([this](kv::DataSet&) {
            // A list opened from outside had the lines of its current document loaded by the open.
            const QString number = currentNumber();
            if (!number.isEmpty() && CDS_delta->isActive() && m_lines.holds(number))
                return;
            CDS_mainAfterScroll();
        });
        m_scrollHooked = true;
    }
    // Called directly and not through the handler, which skips a document whose lines are held
    // already. A refresh that stays on the same number would otherwise keep its old lines.
    CDS_mainAfterScroll();
}

// Loads the lines of the current document. The wait window and the server call both let messages
// through, so a second move can start its own load inside this one. The ticket settles which load
// counts: when the user goes from A to B during A's query, B's lines are loaded and A's late
// result is thrown away.
void TTerminalBase::CDS_mainAfterScroll()
{
    const kv::LineLoad::Ticket load = m_lines.begin();
    ShowWaitMessage(QStringLiteral("等待"));
    // The wait window's pass lets messages through too: a move in it has loaded its own lines.
    if (load.overtaken())
        return;
    try {
        // Closed before the query, so the lines of the document just left are not shown under the
        // new one.
        if (CDS_delta->isActive())
            CDS_delta->close();
        const QString number = currentNumber();
        const QString columns = m_values.lineColumns.isEmpty() ? lineColumns() : m_values.lineColumns;
        const QString sql = QStringLiteral("select ") + columns + QStringLiteral(" from  ") + m_values.linesTable
                            + QStringLiteral("  where djbh=") + quotedSql(number) + m_values.linesOrder;
        // The call lets messages through: a move of the list during it starts a newer load, whose
        // lines stay.
        kv::DataSet rows;
        CDS_delta->disableControls();
        // Restores the grid's updates on each way out of the block, including the return for an
        // overtaken load.
        const auto enable = qScopeGuard([this] { CDS_delta->enableControls(); });
        OpenServerQuery(sql, QString(), rows);
        if (load.overtaken())
            return;
        // The result was read into a set of its own, so CDS_delta is touched after the ticket has
        // been checked and not before.
        CDS_delta->open(rows.recordSet());
        // Records which document the lines belong to; the scroll handler asks for this through
        // holds and so avoids a second load.
        m_lines.loaded(load, number);
        ShowWaitMessage(QString());
    } catch (...) {
        ShowWaitMessage(QString());
        kv::messageBox(QStringLiteral("数据加载出错！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Confirmation);
        // The user has already seen the message, so the failure goes on as EAbort, which
        // showListStep passes through without a second box.
        throw kv::EAbort();
    }
    // During an insert or edit the buttons and open pages stay as the step that started it has set
    // them.
    if (CDS_main->state() == kv::DataSetState::Browse)
        toolbarRefresh();
}

// Numbers a new line so that lines of one product stay together. A product already present gets
// its highest number plus 1: 1001 and 1002 lead to 1003. A new product starts a block above the
// highest number, rounded down to hundreds, plus 1001: an empty document gives 1001, a highest of
// 1003 gives 2001 and a highest of 2105 gives 3101.
int TTerminalBase::NextLineNumber(const QString& productId)
{
    if (!CDS_delta->isActive())
        return 1001;
    // With a product filter left on, the numbers of other products would not be counted and a new
    // block could collide with theirs.
    CDS_delta->setFiltered(false);
    const auto restore = qScopeGuard([this] { CDS_delta->setFiltered(false); });
    CDS_delta->setSort(QStringLiteral("spxh"));
    int highest = 0;
    // -1 means that no line of the product was seen. 0 would not do as a mark, since a product
    // whose lines have no number must still count as present.
    int highestOfProduct = -1;
    const int spxh = CDS_delta->fieldByName(u"SPXH").index();
    const int product = CDS_delta->fieldByName(u"ProductID").index();
    // Reads by row number, so the current line of the grid does not move.
    for (int row = 0; row < CDS_delta->recordCount(); ++row) {
        const int number = CDS_delta->valueAt(row, spxh).toInt();
        highest = std::max(highest, number);
        // The floor of 1000 covers lines with a missing or small number: a product whose single
        // line has number 5 continues with 1001.
        if (CDS_delta->valueAt(row, product).toString().trimmed() == productId.trimmed())
            highestOfProduct = std::max(highestOfProduct, std::max(number, 1000));
    }
    if (highestOfProduct >= 0)
        return highestOfProduct + 1;
    return highest / 100 * 100 + 1000 + 1;
}

void TTerminalBase::btnCloseClick() { close(); }

bool TTerminalBase::closeQuery() { return ConfirmDiscardEdits({CDS_delta, CDS_main}); }

// The search window opened by ToolButton6Click works on this form's CDS_main, so it is closed
// along with the form.
void TTerminalBase::doClose(kv::CloseAction& action)
{
    action = kv::CloseAction::Free;
    ClosePeiHuoSearchFor(m_values.formName);
}

// Opens the search window on a base statement to which conditions can be added. The user sees
// documents of the shops listed for them in UserListMX, or all documents when no row there names
// the user. The join with the lines allows conditions on products, and Distinct keeps a header
// with several lines from appearing several times.
void TTerminalBase::ToolButton6Click()
{
    const QString user = quotedSql(kv::mainWindow()->UserCode);
    const QString baseSql =
        !m_values.documentSearchSql.isEmpty()
            ? m_values.documentSearchSql.arg(user)
            : QStringLiteral(" select Distinct\tA.* from ") + m_values.headerTable + QStringLiteral(" A left join  ")
                  + m_values.linesTable
                  + QStringLiteral(" B ON A.DJBH=B.DJBH  WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =")
                  + user + QStringLiteral(" AND CKDM=DM1) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =")
                  + user + QStringLiteral(" )) ");
    TPeiHuoSearch& search = OpenPeiHuoSearch({baseSql, CDS_main, m_values.formName});
    // Table name and caption are set first because SetupForBillKind takes no arguments and has to
    // find them in place.
    search.BillTableName = m_values.headerTable;
    search.BillKindCaption = m_values.searchTitle;
    search.SetupForBillKind();
    search.show();
    search.setWindowState(Qt::WindowMaximized);
}

// F2 does what btnSave would do, so it has an effect just while that button is visible and
// enabled, which keeps rights and document state in force. The key is consumed in either case.
void TTerminalBase::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2) {
        if (btnSave->isVisible() && btnSave->isEnabled())
            kv::guard([this] { btnSaveClick(); });
        return;
    }
    kv::Form::keyPressEvent(event);
}

// Does three things for the edits it watches: switches the party edits between code and name,
// checks the discount when it is left, and gives Enter its meaning in the entry row. Other events
// go on to the base class.
bool TTerminalBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        // The order has to match partyCodes and partyNames, since the index chooses the field to
        // bind.
        const QObject* partners[] = {RZ11, RZ12, RZ13};
        for (qsizetype i = 0; i < 3; ++i)
            if (watched == partners[i])
                static_cast<kv::DBButtonEdit*>(watched)->bind(CDS_main, in ? m_values.partyCodes.value(i)
                                                                           : m_values.partyNames.value(i));
        // The focus is already on its way to another widget at this point, so setting it back is
        // queued and happens once that change is complete.
        if (!in && watched == cxTextEdit3 && m_values.discountRangeCheck && !cxTextEdit3Exit())
            QMetaObject::invokeMethod(cxTextEdit3, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Pairs an edit with its Enter step; in the remark, the last box, Enter saves the row
            // as RzBitBtn4 does.
            const struct {
                QObject* edit;
                void (TTerminalBase::*handler)();
            } enters[] = {
                {cxButtonEdit1, &TTerminalBase::cxButtonEdit1KeyDown},
                {cxButtonEdit2, &TTerminalBase::cxButtonEdit2KeyDown},
                {cxTextEdit3, &TTerminalBase::cxTextEdit3KeyDown},
                {cxTextEdit4, &TTerminalBase::cxTextEdit4KeyDown},
                {cxTextEdit5, &TTerminalBase::cxTextEdit5KeyDown},
                {cxTextEdit6, &TTerminalBase::RzBitBtn4Click},
            };
            for (const auto& e : enters)
                if (watched == e.edit) {
                    kv::guard([&] { (this->*e.handler)(); });
                    // Consuming the key keeps the edit and the form from handling the same Enter a
                    // second time.
                    return true;
                }
        }
    }
    return kv::Form::eventFilter(watched, event);
}

void TTerminalBase::SetLimit() { kv::ApplyDocumentRights(*this, m_values); }

// The casts give the list one common element type, as the button edits and the plain ones differ.
void TTerminalBase::clearEntryRow()
{
    for (QLineEdit* e : {static_cast<QLineEdit*>(cxButtonEdit1), static_cast<QLineEdit*>(cxButtonEdit2), cxTextEdit1,
                         cxTextEdit3, cxTextEdit6})
        e->clear();
    // These boxes get "0.00" and not an empty text because the price steps parse them:
    // cxTextEdit4KeyDown stops calculating when the amount is no number, which an empty text would
    // be.
    for (QLineEdit* e : {cxTextEdit2, cxTextEdit4, cxTextEdit5, cxTextEdit7})
        e->setText(QStringLiteral("0.00"));
}

// Starts a document with the server's day, the user's channel and the operator. It has no number
// yet: DJBH is taken in RZ12ButtonClick, since it depends on the chosen shop.
void TTerminalBase::btnNewClick()
{
    btnNew->setEnabled(false);
    serverStep(btnNew, [this] {
        CDS_main->append();
        const QString today = GetServerDate().toString(Qt::ISODate);
        CDS_main->fieldByName(u"DJRQ").setString(today);
        CDS_main->fieldByName(u"QDDM").setString(kv::mainWindow()->ChannelCode);
        CDS_main->fieldByName(u"zdr").setString(OperatorName);
        CDS_main->fieldByName(u"ZDRQ").setString(today);
        // Both flags start as "0" and not NULL, so conditions that compare them directly find the
        // new document too.
        CDS_main->fieldByName(u"Checked").setString(QStringLiteral("0"));
        CDS_main->fieldByName(u"Stop").setString(QStringLiteral("0"));
        // Shop and receiver start empty, so partiesChosen refuses a save until both have been
        // picked.
        CDS_main->fieldByName(u"DM1").setString(QString());
        CDS_main->fieldByName(u"DM2").setString(QString());
        clearEntryRow();
        toolbarRefresh();
    });
}

// Asks the server for the flags before opening the document, because another user may have checked
// or stopped it since the list was read. The toolbar shows the local copy and cannot know this.
void TTerminalBase::btnEditClick()
{
    btnEdit->setEnabled(false);
    serverStep(btnEdit, [this] {
        const QString number = currentNumber();
        if (CallCheckOperationState(number, QStringLiteral("Checked"), m_values.headerTable)) {
            kv::messageBox(QStringLiteral("该单据已审核，操作取消！"), QString(), kv::MessageButtons::Ok,
                           kv::MessageKind::Error);
            // The return leaves the step without reaching toolbarRefresh, so the button must be
            // enabled here.
            btnEdit->setEnabled(true);
            return;
        }
        if (CallCheckOperationState(number, QStringLiteral("Stop"), m_values.headerTable)) {
            kv::messageBox(QStringLiteral("该单据已终止，操作取消！"), QString(), kv::MessageButtons::Ok,
                           kv::MessageKind::Error);
            btnEdit->setEnabled(true);
            return;
        }
        CDS_main->edit();
        toolbarRefresh();
    });
}

// After confirmation drops the unsaved changes of lines and headers together. A cancelled insert
// also hands its document number back and returns to the document that was current before.
void TTerminalBase::BtnCancelClick()
{
    BtnCancel->setEnabled(false);
    serverStep(BtnCancel, [this] {
        if (kv::messageBox(QStringLiteral("当前所有单据的未保存信息都将被取消，请您确认是否继续？"), QString(),
                           kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            == kv::mrYes) {
            DetachMainGrid();
            // The guard ends with this block, so the list is attached and the lines are loaded
            // before toolbarRefresh reads the state below.
            const auto reattach = qScopeGuard([this] { kv::guard([this] { ReattachMainGrid(); }); });
            QString returnNumber;
            if (CDS_main->state() == kv::DataSetState::Insert) {
                // Uses the prefix plus the number field, in the way RZ12ButtonClick asked for the
                // number with prefix plus stock. It has to come before cancel, which removes the
                // row holding both values.
                CallGetInNumber(m_values.numberPrefix
                                    + CDS_main->fieldByName(m_values.numberField).asString().trimmed(),
                                CDS_main->fieldByName(u"DJBH").asString().trimmed());
                returnNumber = PreviousDJBH;
            }
            if (CDS_delta->isActive()) {
                // Settles a line still in edit first, so that cancelChanges finds nothing but
                // posted changes to undo.
                CDS_delta->checkBrowseMode();
                CDS_delta->cancelChanges();
            }
            // cancel ends the open edit of the current header and cancelChanges then drops headers
            // that were posted but not saved.
            CDS_main->cancel();
            CDS_main->cancelChanges();
            if (!returnNumber.isEmpty())
                CDS_main->locate(QStringLiteral("DJBH"), returnNumber);
        }
        toolbarRefresh();
    });
}

// Reopens the list and goes back to the document that was current.
void TTerminalBase::btnrefreshClick()
{
    btnrefresh->setEnabled(false);
    // The server calls let messages through, so the form could otherwise be closed in the middle
    // of its own refresh. The guard below enables the button again even when showStep throws.
    btnClose->setEnabled(false);
    // Taken before showStep, which replaces the rows of the list.
    const QString number = currentNumber();
    const auto ends = qScopeGuard([this] {
        btnClose->setEnabled(true);
        toolbarRefresh();
    });
    showStep();
    DetachMainGrid();
    // When the document is no longer in the list, the locate finds nothing and the lines loaded
    // below are those of whatever row is current.
    if (!number.isEmpty())
        CDS_main->locate(QStringLiteral("DJBH"), number);
    ReattachMainGrid();
}

// column is a bare column name of the header table; panelSearchSql puts the alias A in front of
// it.
void TTerminalFormValues::addPanelText(const char* component, const char* caption, const char* column)
{
    panelTexts.push_back({QString::fromLatin1(component), QString::fromUtf8(caption), QString::fromLatin1(column)});
}

// items is one text separated by commas, and conditions has to follow the same order with one
// entry per item. A missing entry at the end counts as no restriction when the search is built.
void TTerminalFormValues::addPanelBox(const char* component, const char* caption, const char* items,
                                      QStringList conditions)
{
    panelBoxes.push_back({QString::fromLatin1(component), QString::fromUtf8(caption),
                          QString::fromUtf8(items).split(u','), std::move(conditions)});
}

// A footer text makes the column a summed one and serves as the format of its group sum; null
// gives a column without sums.
void TTerminalBase::addLineColumn(const char* field, const char* title, const char* footer, bool readOnly)
{
    kv::GridColumn column;
    column.fieldName = QString::fromLatin1(field);
    column.title = QString::fromUtf8(title);
    column.readOnly = readOnly;
    if (footer != nullptr) {
        // The two amount columns are summed with two decimals, other summed columns as whole
        // numbers.
        const bool money = qstrcmp(field, "JE") == 0 || qstrcmp(field, "BZJE") == 0;
        column.footers = {kv::GridFooter{kv::FooterKind::Sum, QString(),
                                         money ? QStringLiteral("0.00") : QStringLiteral("0"), QString()}};
        column.groupSum = true;
        column.groupFormat = QString::fromUtf8(footer);
    }
    cxGrid1->addColumn(column);
}

// Opens the documents of the last BillCount days, newest first: a BillCount of 30 starts 30 days
// before the server's day. The server's clock is used so that a wrong date on the workstation does
// not shift the range. The condition on UserListMX limits the shops as in ToolButton6Click.
void TTerminalBase::openDocumentList()
{
    kv::MainWindow* main = kv::mainWindow();
    const int days = main->information().fieldByName(u"BillCount").asInteger();
    const QString user = quotedSql(main->UserCode);
    const QString date = ShortDateText(GetServerDate().addDays(-days));
    OpenServerQuery(QStringLiteral("select * from ") + m_values.headerTable + QStringLiteral(" where  djrq >='") + date
                        + QStringLiteral("' AND ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =") + user
                        + QStringLiteral(" AND CKDM=DM1) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =")
                        + user + QStringLiteral(" ))  order by DJRQ DESC,DJBH DESC"),
                    QString(), *CDS_main);
}

// Builds the call that changes a document's state, with number, prefix, action and user in this
// order. Number and user go through quotedSql; prefix and action are placed between quotes as they
// are, so they must be fixed program texts without an apostrophe.
QString TTerminalBase::stateStatement(const QString& number, const char* action) const
{
    return QStringLiteral("EXEC dbo.ST_SDPeihuo_ToRoutePeihuo ") + quotedSql(number) + QStringLiteral(",'")
           + m_values.numberPrefix + QStringLiteral("','") + QLatin1String(action) + QStringLiteral("',")
           + quotedSql(kv::mainWindow()->UserName.trimmed());
}

// Checks the document on the server first and then repeats the result in the local row, so the
// list needs no new query. The list is detached for the duration, since the local edit and post
// should not fetch lines.
void TTerminalBase::checkDocument()
{
    DetachMainGrid();
    const auto reattach = qScopeGuard([this] { kv::guard([this] { ReattachMainGrid(); }); });
    ToolButton1->setEnabled(false);
    serverStep(ToolButton1, [this] {
        if (kv::messageBox(QStringLiteral("当前正在进行单据审核操作，请确认是否继续！"), QString(),
                           kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            == kv::mrYes) {
            const QString number = currentNumber();
            const auto refuse = [](const QString& text) {
                kv::messageBox(text, QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
            };
            // Asked again just before the change, because another user may have checked the
            // document while the confirmation was open.
            if (CallCheckOperationState(number, QStringLiteral("Checked"), m_values.headerTable)) {
                refuse(QStringLiteral("该单据已审核，操作取消！"));
            } else if (CallUpDateTableSTR(stateStatement(number, "Checked"), QStringLiteral("0"))) {
                CDS_main->edit();
                CDS_main->fieldByName(u"Checked").setString(QStringLiteral("1"));
                CDS_main->fieldByName(u"Checker").setString(OperatorName);
                CDS_main->fieldByName(u"CheckTime").setString(GetServerDate().toString(Qt::ISODate));
                CDS_main->post();
                // The server already holds these values; left pending, they would be sent again
                // with the next save.
                CDS_main->acceptChanges();
            } else {
                refuse(QStringLiteral("审核失败！"));
            }
        }
        toolbarRefresh();
    });
}

void TTerminalBase::messageReceived(int message, qintptr, qintptr)
{
    // A document being entered keeps its unsaved input: no reload under it.
    if (m_values.refreshOnMessage && message == kv::UserMessage + 1 && CDS_main->state() == kv::DataSetState::Browse)
        btnrefreshClick();
}

// Needs a header in edit and a current line. The deletion is pending until the document is saved,
// so BtnCancelClick can still bring the line back.
void TTerminalBase::btnDeldeltaClick()
{
    if (!CDS_main->isEditing() || !CDS_delta->isActive() || CDS_delta->isEmpty())
        return;
    if (kv::messageBox(QStringLiteral("当前记录明细将被删除，请确认是否继续"), QString(), kv::MessageButtons::YesNo,
                       kv::MessageKind::Confirmation)
        == kv::mrYes)
        CDS_delta->deleteRecord();
}

// Deletes the current product in all its colours and sizes by filtering the lines to it and
// removing the first one until none is left.
void TTerminalBase::btndelMainClick()
{
    if (!CDS_main->isEditing() || !CDS_delta->isActive() || CDS_delta->isEmpty())
        return;
    if (kv::messageBox(QStringLiteral("当前商品将被删除，请确认是否继续"), QString(), kv::MessageButtons::YesNo,
                       kv::MessageKind::Confirmation)
        != kv::mrYes)
        return;
    // Read before the filter and the deletions, which change the current line.
    const QString product = CDS_delta->fieldByName(u"ProductID").asString().trimmed();
    const auto unfilter = qScopeGuard([this] { CDS_delta->setFiltered(false); });
    CDS_delta->setFilter(QStringLiteral("ProductID=") + quotedSql(product));
    CDS_delta->setFiltered(true);
    // Each deletion shrinks the filtered set by one, which is what ends the loop.
    while (!CDS_delta->isEmpty()) {
        CDS_delta->first();
        CDS_delta->deleteRecord();
    }
}

// Writes the code alone; the name on display follows through the QDMC lookup. The channel chosen
// here also limits the storages offered by RZ13ButtonClick, except with return terms.
void TTerminalBase::RZ11ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    TRouteSel picker;
    if (picker.showModal() == kv::mrOk)
        CDS_main->fieldByName(u"QDDM").setString(picker.Temp->fieldByName(u"QDDM").asString());
}

// Chooses the shop of a new document and fixes everything that follows from it: DM1, DM2, the
// price column, the discount and the document number. It is limited to an insert because the
// number is built from the shop's stock and cannot follow a later change.
void TTerminalBase::RZ12ButtonClick()
{
    if (CDS_main->state() != kv::DataSetState::Insert)
        return;
    // Existing lines were priced by the terms of the shop chosen before, so the shop may not
    // change under them.
    if (CDS_delta->isActive() && !CDS_delta->isEmpty()) {
        kv::messageBox(QStringLiteral("明细表已有数据，商店名称不可再修改！！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    TCustomerSel picker;
    const bool returns = m_values.returnTerms;
    picker.PriceCheck = returns ? QStringLiteral("2") : QStringLiteral("1");
    picker.ExtraCondition = QStringLiteral(" and SXDM in ('3','8')  and ISNULL(Stop,'1')<>'0' ");
    if (picker.showModal() != kv::mrOk)
        return;
    CurrentShopKey = picker.Temp->fieldByName(u"CustomerID").asString().trimmed();
    const bool found = CustomerList->isActive() && CustomerList->locate(QStringLiteral("CustomerID"), CurrentShopKey);
    // The cached customer has to offer a price column and a discount above 0, otherwise no line
    // could be priced. Testing found first matters: after a failed locate the fields would be
    // those of another customer. DM1 and the fields after it are written below, so a refusal
    // leaves the header as it was.
    if (!found || CustomerList->fieldByName(returns ? u"REJGXZ" : u"JGXZ").asString().trimmed().isEmpty()
        || CustomerList->fieldByName(returns ? u"REZK" : u"ZK").asFloat() <= 0) {
        kv::messageBox(QStringLiteral("请重新登录系统，并加载本地内存表!"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    const QString stock = picker.Temp->fieldByName(u"DefStock").asString().trimmed();
    // DM1 has to be written first, since Price and zk below are lookups that find the customer
    // through it.
    CDS_main->fieldByName(u"DM1").setString(stock);
    CDS_main->fieldByName(u"DM2").setString(picker.Temp->fieldByName(u"DefCK").asString().trimmed());
    // Copies the shop's terms into stored fields. The lookups follow the customer table, while the
    // document keeps the terms valid when the shop was chosen.
    CDS_main->fieldByName(u"JGXZ").setString(CDS_main->fieldByName(u"Price").asString());
    CDS_main->fieldByName(u"spare5").setFloat(CDS_main->fieldByName(u"zk").asFloat());
    // The number is requested for prefix plus stock; a prefix PH and a stock S01 would ask for
    // PHS01.
    CDS_main->fieldByName(u"DJBH").setString(CallGetOutNumber(m_values.numberPrefix + stock));
    if (m_values.pickerSetsIfDiff)
        CDS_main->fieldByName(u"IFDiff").setString(picker.Temp->fieldByName(u"SPARE8").asString().trimmed());
}

// receiverNatures is put straight after "not in", so it has to be a complete SQL list with its
// brackets. With return terms storages of other channels are offered too.
void TTerminalBase::RZ13ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    TStorageSel picker;
    const QString natures = QStringLiteral(" and xzdm not in ") + m_values.receiverNatures + QStringLiteral(" ");
    picker.ExtraCondition = m_values.returnTerms ? natures
                                                 : QStringLiteral(" AND QDDM=")
                                                       + quotedSql(CDS_main->fieldByName(u"QDDM").asString()) + natures;
    if (picker.showModal() == kv::mrOk)
        CDS_main->fieldByName(u"DM2").setString(picker.Temp->fieldByName(u"storageID").asString());
}

void TTerminalBase::Rz2ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    TSelectDateCon picker;
    picker.SetDate(ShortDateText(GetServerDate()));
    if (picker.showModal() == kv::mrOk)
        CDS_main->fieldByName(u"djrq").setString(picker.GetDate());
}

// Shows the panel and sets its date range anew on each call, from BillCount days ago to the
// server's day, the same start as in openDocumentList.
void TTerminalBase::btnLocateClick()
{
    dxDockPanel2->setAutoHide(false);
    dxDockPanel2->showPanel();
    const int days = kv::mainWindow()->information().fieldByName(u"BillCount").asInteger();
    const QDate today = GetServerDate();
    cxButtonEdit3->setText(today.addDays(-days).toString(Qt::ISODate));
    cxButtonEdit4->setText(today.toString(Qt::ISODate));
}

// Builds the search statement from the base query plus one " and ..." per filled field. A
// panelBaseSql of the kind therefore has to contain a WHERE already, with %1 in the place of the
// user.
QString TTerminalBase::panelSearchSql() const
{
    const QString header = m_values.headerTable;
    const QString lines = m_values.linesTable;
    const QString user = quotedSql(kv::mainWindow()->UserCode);
    const QString sql =
        m_values.panelBaseSql.isEmpty()
            ? QStringLiteral(" select Distinct\tA.* from ") + header + QStringLiteral(" A left join  ") + lines
                  + QStringLiteral(" B ON A.DJBH=B.DJBH  WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =")
                  + user + QStringLiteral(" AND CKDM=DM1)  OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =")
                  + user + QStringLiteral(" )) ")
            : m_values.panelBaseSql.arg(user);
    const auto text = [](const QLineEdit* e) { return e->text().trimmed(); };
    QString conditions;
    if (!text(cxButtonEdit3).isEmpty())
        conditions += QStringLiteral(" and A.djrq>=") + quotedSql(ConditionDateText(text(cxButtonEdit3)));
    if (!text(cxButtonEdit4).isEmpty())
        conditions += QStringLiteral(" and A.djrq<=") + quotedSql(ConditionDateText(text(cxButtonEdit4)));
    // The text decides whether the stored condition counts. RzBitBtn2Click empties the texts and
    // leaves ShopCondition and its two companions as they are, which does no harm because of these
    // tests.
    if (!text(cxButtonEdit5).isEmpty())
        conditions += ShopCondition;
    if (!text(cxButtonEdit6).isEmpty())
        conditions += SupplierCondition;
    if (!text(cxButtonEdit7).isEmpty())
        conditions += ProductCondition;
    if (!text(cxTextEdit8).isEmpty())
        conditions += QStringLiteral(" and A.djbh like '%") + doubledQuotes(text(cxTextEdit8)) + QStringLiteral("%'");
    // The column is inserted by arg before the typed text is appended, so a %1 typed by the user
    // is not taken for a place to fill in.
    for (qsizetype i = 0; i < panelTextEdits.size(); ++i)
        if (!text(panelTextEdits[i]).isEmpty())
            conditions += QStringLiteral(" and A.%1 like '%").arg(m_values.panelTexts[i].column)
                          + doubledQuotes(text(panelTextEdits[i])) + QStringLiteral("%'");
    // value gives an empty text for an index outside the list, so a box without a choice restricts
    // nothing.
    for (qsizetype i = 0; i < panelStateBoxes.size(); ++i)
        conditions += m_values.panelBoxes[i].conditions.value(panelStateBoxes[i]->currentIndex());
    // Trimming also removes the space in front of the first condition; the standard base query
    // ends with a space of its own, and a kind's panelBaseSql must do the same or end in a
    // bracket.
    return sql + (m_values.trimPanelConditions ? conditions.trimmed() : conditions);
}

// Replaces the list with the result of the search. The guards run in reverse order: first the
// controls are enabled, then toolbar and list are brought up to date, and the wait message goes
// last, so it still covers the loading of the lines.
void TTerminalBase::RzBitBtn1Click()
{
    CheckDateRangeText(cxButtonEdit3, cxButtonEdit4);
    const QString sql = panelSearchSql();
    ShowWaitMessage(QStringLiteral("请稍等"));
    const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
    DetachMainGrid();
    const auto reattach = qScopeGuard([this] {
        toolbarRefresh();
        kv::guard([this] { ReattachMainGrid(); });
    });
    CDS_main->disableControls();
    const auto enable = qScopeGuard([this] { CDS_main->enableControls(); });
    OpenServerQuery(sql, QString(), *CDS_main);
    // The open has installed the scroll handler again through the set's after-open handler. It is
    // taken off here so that nothing loads lines until the guard above attaches the list.
    CDS_main->setAfterScroll(nullptr);
    m_scrollHooked = false;
}

// Resets the panel to an unrestricted search and hides it; the list keeps its present rows.
void TTerminalBase::RzBitBtn2Click()
{
    // An editable combo box contains a line edit of its own, which is left out here because the
    // boxes are reset below.
    for (QLineEdit* e : dxDockPanel2->content()->findChildren<QLineEdit*>())
        if (qobject_cast<QComboBox*>(e->parent()) == nullptr)
            e->clear();
    for (QComboBox* box : dxDockPanel2->content()->findChildren<QComboBox*>())
        box->setCurrentText(QStringLiteral("全部"));
    dxDockPanel2->setAutoHide(true);
    dxDockPanel2->hidePanel();
}

// Lets a form use the same shop picker for any column; when the picker is cancelled, PickMany
// leaves text and condition alone. searchShopNatures has to be a complete SQL list with its
// brackets.
void TTerminalBase::pickSearchShops(kv::ButtonEdit* edit, const QString& column, QString& condition)
{
    TCustomerSel picker;
    picker.ExtraCondition = QStringLiteral("  and SXDM in ") + m_values.searchShopNatures + QStringLiteral(" ");
    PickMany(picker, QStringLiteral("经销商多选"), edit, column, condition);
}

void TTerminalBase::cxButtonEdit5PropertiesButtonClick()
{
    pickSearchShops(cxButtonEdit5, QStringLiteral("DM1"), ShopCondition);
}

void TTerminalBase::cxButtonEdit6PropertiesButtonClick()
{
    TStorageSel picker;
    picker.ExtraCondition = QStringLiteral("  and XZDM not in ") + m_values.receiverNatures + QStringLiteral(" ");
    PickMany(picker, QStringLiteral("仓库多选"), cxButtonEdit6, QStringLiteral("DM2"), SupplierCondition);
}

void TTerminalBase::cxButtonEdit7PropertiesButtonClick()
{
    TProductSel picker;
    PickMany(picker, QStringLiteral("商品多选"), cxButtonEdit7, QStringLiteral("ProductID"), ProductCondition);
}

// Enter in the product code fills the rest of the entry row. It stops without a shop, as prices
// depend on the shop's terms, empties the row for an unknown code and refuses a stopped product. A
// product already in the lines brings back its own values; a new one starts with quantity 1 and
// the document's terms.
void TTerminalBase::cxButtonEdit1KeyDown()
{
    const QString code = cxButtonEdit1->text().trimmed().toUpper();
    if (code.isEmpty())
        return;
    if (CDS_main->fieldByName(u"DM1").asString().trimmed().isEmpty()) {
        kv::messageBox(m_values.noShopText, QString(), kv::MessageButtons::Ok, kv::MessageKind::Information);
        return;
    }
    if (!SpList->isActive() || !SpList->locate(QStringLiteral("ProductID"), code)) {
        clearEntryRow();
        // clearEntryRow has just set these to "0.00"; for an unknown product they should be blank.
        cxTextEdit2->clear();
        cxTextEdit4->clear();
        cxTextEdit5->clear();
        return;
    }
    if (SpList->fieldByName(u"Stop").asString().trimmed() == u"1") {
        kv::messageBox(QStringLiteral("商品已停用！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Confirmation);
        return;
    }
    // Takes price and discount from the line and not from the terms, so values the user changed
    // earlier are not lost.
    if (CDS_delta->isActive() && CDS_delta->locate(QStringLiteral("ProductID"), code)) {
        CDS_delta->edit();
        cxButtonEdit1->setText(code);
        cxTextEdit1->setText(CDS_delta->fieldByName(u"SPMC").asString().toUpper());
        cxButtonEdit2->setText(CDS_delta->fieldByName(u"sl").asString());
        cxTextEdit2->setText(CDS_delta->fieldByName(u"bzj").asString());
        cxTextEdit3->setText(CDS_delta->fieldByName(u"zk").asString());
        cxTextEdit4->setText(CDS_delta->fieldByName(u"dj").asString());
        cxTextEdit5->setText(CDS_delta->fieldByName(u"je").asString());
        cxButtonEdit2->setFocus();
        return;
    }
    cxButtonEdit1->setText(code);
    cxTextEdit1->setText(SpList->fieldByName(u"ProductName").asString().toUpper());
    cxButtonEdit2->setText(QStringLiteral("1"));
    const TLinePricing pricing = linePricing(false);
    const QString priceColumn = pricing.priceColumn;
    if (!priceColumn.isEmpty()) {
        // The price terms name a column of SpList, so the field to read is known at run time. An
        // empty name leaves the price boxes as they are.
        const double price = SpList->fieldByName(priceColumn).asFloat();
        const double rate = pricing.rate;
        cxTextEdit2->setText(SpList->fieldByName(priceColumn).asString());
        // Price and amount are equal because the quantity has just been set to 1: a standard price
        // of 100 at a rate of 0.85 gives 85.00 in both boxes.
        cxTextEdit4->setText(money(price * rate));
        cxTextEdit5->setText(money(price * rate));
        cxTextEdit3->setText(pricing.rateText);
        cxTextEdit7->setText(SpList->fieldByName(u"CostPrice").asString());
    }
    cxButtonEdit2->setFocus();
}

// Enter in the discount calculates price and amount from it; an empty discount counts as 1. A
// standard price of 200 at 0.8 gives 160.00, and with quantity 3 an amount of 480.00.
void TTerminalBase::cxTextEdit3KeyDown()
{
    if (!CDS_main->isEditing())
        return;
    if (cxTextEdit3->text().trimmed().isEmpty())
        cxTextEdit3->setText(QStringLiteral("1"));
    if (!cxTextEdit2->text().trimmed().isEmpty())
        cxTextEdit4->setText(money(entryNumber(cxTextEdit2) * entryNumber(cxTextEdit3)));
    // Works from the rounded price in the box: 9.99 at 0.85 is 8.4915, shown as 8.49, so 100
    // pieces come to 849.00 and not 849.15. The amount thus agrees with the price the user sees.
    if (!cxTextEdit4->text().trimmed().isEmpty() && !cxButtonEdit2->text().trimmed().isEmpty())
        cxTextEdit5->setText(money(entryNumber(cxTextEdit4) * entryNumber(cxButtonEdit2)));
    cxTextEdit5->setFocus();
}

// Both limits, 0 and 1, are allowed. A false result makes eventFilter put the focus back into the
// box, so the user cannot go on with a refused discount.
bool TTerminalBase::cxTextEdit3Exit()
{
    if (cxTextEdit3->text().trimmed().isEmpty())
        cxTextEdit3->setText(QStringLiteral("1"));
    bool ok = false;
    const double discount = entryNumber(cxTextEdit3, &ok);
    if (ok && (discount < 0 || discount > 1)) {
        kv::messageBox(QStringLiteral("折扣在0~1之间，请重新输入！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Information);
        return false;
    }
    return true;
}

void TTerminalBase::cxTextEdit4KeyDown()
{
    if (!CDS_main->isEditing() || cxButtonEdit2->text().trimmed().isEmpty())
        return;
    // Moves on to the remark however the calculation ends, also when one of the numbers cannot be
    // read.
    const auto toRemark = qScopeGuard([this] { cxTextEdit6->setFocus(); });
    bool amountOk = false;
    bool quantityOk = false;
    const double amount = entryNumber(cxTextEdit5, &amountOk);
    const double quantity = entryNumber(cxButtonEdit2, &quantityOk);
    if (!amountOk || !quantityOk)
        return;
    if (amount != 0 && quantity != 0)
        cxTextEdit4->setText(money(amount / quantity));
    bool ok = false;
    const double price = entryNumber(cxTextEdit4, &ok);
    const double standard = entryNumber(cxTextEdit2);
    if (ok && price != 0 && standard != 0)
        cxTextEdit3->setText(money(price / standard));
}

// Enter in the amount works backwards to price and discount: an amount of 450 for 3 pieces gives
// 150.00, and against a standard price of 200 a discount of 0.75.
void TTerminalBase::cxTextEdit5KeyDown()
{
    if (!CDS_main->isEditing())
        return;
    const auto toRemark = qScopeGuard([this] { cxTextEdit6->setFocus(); });
    if (cxTextEdit5->text().trimmed().isEmpty())
        return;
    const double amount = entryNumber(cxTextEdit5);
    const int quantity = cxButtonEdit2->text().trimmed().toInt();
    // A quantity of 0, or one that is no whole number, would make the division impossible and
    // gives the price 0.00.
    cxTextEdit4->setText(quantity != 0 ? money(amount / quantity) : QStringLiteral("0.00"));
    const double standard = entryNumber(cxTextEdit2);
    // Without a standard price above 0 there is nothing to compare with, and the discount stays as
    // it was.
    if (standard > 0 && amount > 0)
        cxTextEdit3->setText(money(entryNumber(cxTextEdit4) / standard));
}

// Writes the terms of the entry row into all lines of the product, whatever their colour and size.
// Each line keeps its own quantity and gets its amounts from it: at a price of 85, lines of 2 and
// 5 pieces come to 170.00 and 425.00. An empty price box leaves the field of the line alone.
void TTerminalBase::RzBitBtn4Click()
{
    const QString code = cxButtonEdit1->text().trimmed();
    if (code.isEmpty())
        return;
    if (CDS_main->isEditing() && CDS_delta->isActive()) {
        CDS_delta->disableControls();
        // Filter and controls are restored on each way out, so a failed post does not leave the
        // grid showing one product.
        const auto ends = qScopeGuard([this] {
            CDS_delta->setFiltered(false);
            CDS_delta->enableControls();
        });
        CDS_delta->setFilter(QStringLiteral("ProductID=") + quotedSql(code));
        CDS_delta->setFiltered(true);
        // The loop may post inside the filter because ProductID is not changed, so a line does not
        // drop out of the filtered set under the cursor.
        for (CDS_delta->first(); !CDS_delta->eof(); CDS_delta->next()) {
            CDS_delta->edit();
            if (!cxTextEdit3->text().trimmed().isEmpty())
                CDS_delta->fieldByName(u"zk").setFloat(entryNumber(cxTextEdit3));
            if (!cxTextEdit4->text().trimmed().isEmpty())
                CDS_delta->fieldByName(u"dj").setFloat(entryNumber(cxTextEdit4));
            if (!cxTextEdit2->text().trimmed().isEmpty())
                CDS_delta->fieldByName(u"bzj").setFloat(entryNumber(cxTextEdit2));
            const double sl = CDS_delta->fieldByName(u"sl").asFloat();
            if (!cxTextEdit4->text().trimmed().isEmpty())
                CDS_delta->fieldByName(u"je").setFloat(money(sl * entryNumber(cxTextEdit4)).toDouble());
            // Uses the standard price now in the line, whether it was just written or was there
            // before.
            CDS_delta->fieldByName(u"BZje").setFloat(money(sl * CDS_delta->fieldByName(u"bzj").asFloat()).toDouble());
            if (!cxTextEdit7->text().trimmed().isEmpty())
                CDS_delta->fieldByName(u"Spare5").setFloat(money(entryNumber(cxTextEdit7)).toDouble());
            CDS_delta->fieldByName(u"Remark").setString(cxTextEdit6->text().trimmed());
            CDS_delta->post();
        }
    }
    for (QLineEdit* e : {static_cast<QLineEdit*>(cxButtonEdit1), cxTextEdit1, static_cast<QLineEdit*>(cxButtonEdit2),
                         cxTextEdit2, cxTextEdit3, cxTextEdit4, cxTextEdit5, cxTextEdit6})
        e->clear();
    // Ready for the next product code.
    cxButtonEdit1->setFocus();
    toolbarRefresh();
}

// Switches by the visibility of the scan field and not by the tick. Opening it clears the field,
// gives it the focus and prepares the chosen voice.
void TTerminalBase::CheckBox3Click()
{
    if (edttm->isVisible()) {
        edttm->setVisible(false);
        return;
    }
    edttm->setVisible(true);
    edttm->setEnabled(true);
    edttm->clear();
    edttm->setFocus();
    kv::ScanVoice::prepare(*SpVoice, *cbVoices);
}

// Handles one scanned code. The server resolves it into product, colour and size; a line with the
// same three gets the quantity added, otherwise a new line is priced by the document's terms. A
// document made from a notice accepts just the lines of the notice, up to their SL1.
void TTerminalBase::edttmKeyPress()
{
    if (CDS_main->fieldByName(u"DM1").asString().trimmed().isEmpty()) {
        ShowDialog(QStringLiteral("请先选择终端代号！"));
        return;
    }
    if (!CDS_main->isEditing())
        return;
    const QString code = edttm->text().trimmed();
    // Emptied at once, so the next scan starts in a clean field however this one ends.
    edttm->clear();
    OpenServerQuery(QStringLiteral("EXEC st_SPBarCodeCheck ") + quotedSql(code), QString(), *ADO_SpBarcode);
    const QString remark = ADO_SpBarcode->fieldByName(u"Remark").asString().trimmed();
    // A filled Remark is the server's reason for not accepting the code.
    if (!remark.isEmpty()) {
        ShowDialog(remark);
        return;
    }
    int q = 1;
    // The quantity box counts while its tick is set; otherwise a scan stands for one piece.
    if (Chksl->isChecked() && !edtsl->text().trimmed().isEmpty())
        q = edtsl->value();
    const QString product = ADO_SpBarcode->fieldByName(u"SPDM").asString().trimmed();
    const QString colour = ADO_SpBarcode->fieldByName(u"GG1DM").asString().trimmed();
    const QString size = ADO_SpBarcode->fieldByName(u"GG2DM").asString().trimmed();
    const bool fromNotice = !CDS_main->fieldByName(u"NoticeID").asString().trimmed().isEmpty();
    if (CDS_delta->locate(QStringLiteral("ProductID;SpProperty1;SpProperty2"), QVariantList{product, colour, size})) {
        const double sl = CDS_delta->fieldByName(u"sl").asFloat() + q;
        // Tested before the line is opened, so a refusal changes nothing: with SL1 5 and 5 pieces
        // scanned, the next one would make 6 and is refused.
        if (fromNotice && sl > CDS_delta->fieldByName(u"SL1").asFloat()) {
            ShowDialog(QStringLiteral("数量不能大于通知数！"));
            return;
        }
        CDS_delta->edit();
        CDS_delta->fieldByName(u"sl").setFloat(sl);
        // Recalculated from the line's own prices, so a discount changed by hand survives further
        // scans.
        CDS_delta->fieldByName(u"je").setFloat(CDS_delta->fieldByName(u"dj").asFloat() * sl);
        CDS_delta->fieldByName(u"bzje").setFloat(CDS_delta->fieldByName(u"bzj").asFloat() * sl);
        CDS_delta->post();
        speak(VoiceCorrectText, CheckBox1);
        return;
    }
    if (fromNotice) {
        ShowDialog(QStringLiteral("不能新增本次通知以外的商品！"));
        return;
    }
    const int number = NextLineNumber(product);
    // Besides the check this places SpList on the product; the fields read from SpList below rely
    // on that position.
    if (!scannedProductUsable(product))
        return;
    CDS_delta->append();
    CDS_delta->fieldByName(u"djbh").setString(CDS_main->fieldByName(u"djbh").asString());
    CDS_delta->fieldByName(u"SPXH").setInteger(number);
    CDS_delta->fieldByName(u"ProductID").setString(SpList->fieldByName(u"ProductID").asString());
    CDS_delta->fieldByName(u"sl").setFloat(q);
    // The stored terms of the document are used, not the shop's current ones. At a price of 200, a
    // rate of 0.8 and 3 pieces the line gets bzj 200, DJ 160, je 480 and BZje 600. Without a price
    // column the price fields are not written.
    const QString priceColumn = CDS_main->fieldByName(u"JGXZ").asString().trimmed();
    const double rate = CDS_main->fieldByName(u"Spare5").asFloat();
    if (!priceColumn.isEmpty()) {
        const double price = SpList->fieldByName(priceColumn).asFloat();
        CDS_delta->fieldByName(u"bzj").setFloat(price);
        CDS_delta->fieldByName(u"DJ").setFloat(price * rate);
        CDS_delta->fieldByName(u"je").setFloat(price * rate * q);
        CDS_delta->fieldByName(u"BZje").setFloat(price * q);
    }
    CDS_delta->fieldByName(u"zk").setFloat(rate);
    CDS_delta->fieldByName(u"SpProperty1").setString(colour);
    CDS_delta->fieldByName(u"SpProperty2").setString(size);
    CDS_delta->post();
    speak(VoiceCorrectText, CheckBox1);
}

// On true SpList stands on the product, which edttmKeyPress depends on. The error voice belongs to
// a product that cannot be found; a stopped one gets a message alone.
bool TTerminalBase::scannedProductUsable(const QString& product)
{
    if (!SpList->isActive() || !SpList->locate(QStringLiteral("ProductID"), product)) {
        speak(VoiceErrorText, CheckBox2);
        ShowDialog(QStringLiteral("当前条码无法解析！"));
        return false;
    }
    if (SpList->fieldByName(u"Stop").asString().trimmed() == u"1") {
        ShowDialog(QStringLiteral("当前商品已停用！"));
        return false;
    }
    return true;
}

// The frame in which a form opens its list: open has to fill CDS_main. On success and failure
// alike the guard sets the menu item, hides the wait message, attaches the list with its lines and
// refreshes the toolbar.
void TTerminalBase::showListStep(const std::function<void()>& open)
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    const auto ends = qScopeGuard([this] {
        SetCurrentMenuItem(m_values.menuItem);
        ShowWaitMessage(QString());
        kv::guard([this] { ReattachMainGrid(); });
        toolbarRefresh();
    });
    try {
        // The rights are applied before the list opens, so they are in force when the first
        // document is shown.
        SetLimit();
        if (CDS_delta->isActive())
            CDS_delta->close();
        DetachMainGrid();
        open();
    } catch (const kv::EAbort&) {
        // The message for this failure has been shown where it arose, so it is passed on without
        // another.
        throw;
    } catch (...) {
        kv::messageBox(QStringLiteral("远程数据连接错误！"), QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
        // EAbort stops the caller without repeating the message just shown.
        throw kv::EAbort();
    }
}

// Writes the lines to a file in the program folder, from which btnplasterClick reads them. Because
// it is a file, the copy can go into another document or another form with the same copyFile, and
// it outlasts this form.
void TTerminalBase::btnCopyClick()
{
    if (!CDS_delta->isActive())
        return;
    // Settles a line still being edited, so that it takes part in the copy.
    CDS_delta->checkBrowseMode();
    const QString path = kv::programFile(m_values.copyFile);
    // Opening a file for writing does not create missing folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(kv::encodeRecordSet(*CDS_delta->recordSet())) < 0)
        throw kv::Exception(QStringLiteral("无法写入文件 ") + path);
    file.close();
    kv::messageBox(QStringLiteral("明细复制成功！"), QString(), kv::MessageButtons::Ok, kv::MessageKind::Information);
}

// Adds the copied lines to the document. Product, colour, size, quantity and remark come from the
// copy, prices from this document's terms, as the copy may stem from a shop with other ones. A
// line with the same product, colour and size gets the quantity added: 3 pieces onto 2 at a price
// of 85 make 5 pieces and 425.00.
void TTerminalBase::btnplasterClick()
{
    if (!CDS_main->isEditing())
        return;
    QFile file(kv::programFile(m_values.copyFile));
    if (file.open(QIODevice::ReadOnly))
        DeltaCopy->open(kv::decodeRecordSet(file.readAll(), file.fileName()));
    if (!DeltaCopy->isActive() || DeltaCopy->isEmpty()) {
        kv::messageBox(QStringLiteral("无待黏贴明细！"), QString(), kv::MessageButtons::Ok, kv::MessageKind::Warning);
        return;
    }
    if (m_values.pasteNeedsParty && CDS_main->fieldByName(u"DM1").asString().trimmed().isEmpty()) {
        kv::messageBox(QStringLiteral("请先选择终端代号！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Information);
        return;
    }
    CDS_delta->disableControls();
    const auto ends = qScopeGuard([this] {
        CDS_delta->setFiltered(false);
        CDS_delta->enableControls();
    });
    // Taken once before the loop, since the terms belong to the document and not to the line.
    const TLinePricing pricing = linePricing(true);
    const QString priceColumn = pricing.priceColumn;
    const double rate = pricing.rate;
    for (DeltaCopy->first(); !DeltaCopy->eof(); DeltaCopy->next()) {
        const QString product = DeltaCopy->fieldByName(u"ProductID").asString();
        const QString colour = DeltaCopy->fieldByName(u"SpProperty1").asString();
        const QString size = DeltaCopy->fieldByName(u"SpProperty2").asString();
        const int copied = DeltaCopy->fieldByName(u"sl").asInteger();
        try {
            if (CDS_delta->locate(QStringLiteral("ProductID;SpProperty1;SpProperty2"),
                                  QVariantList{product, colour, size})) {
                CDS_delta->edit();
                const int sl = CDS_delta->fieldByName(u"sl").asInteger() + copied;
                CDS_delta->fieldByName(u"sl").setInteger(sl);
                CDS_delta->fieldByName(u"je").setFloat(money(sl * CDS_delta->fieldByName(u"dj").asFloat()).toDouble());
                CDS_delta->fieldByName(u"bzje").setFloat(
                    money(sl * CDS_delta->fieldByName(u"bzj").asFloat()).toDouble());
            } else {
                // Determined before append, while the set holds finished lines and no half-filled
                // one.
                const int number = NextLineNumber(product);
                // Stays 0 for a product that is not in SpList or when there is no price column;
                // the line is still added, with prices and amounts of 0.
                double bzj = 0;
                if (SpList->isActive() && SpList->locate(QStringLiteral("ProductID"), product)
                    && !priceColumn.isEmpty())
                    bzj = SpList->fieldByName(priceColumn).asFloat();
                CDS_delta->append();
                CDS_delta->fieldByName(u"djbh").setString(CDS_main->fieldByName(u"djbh").asString());
                CDS_delta->fieldByName(u"spxh").setInteger(number);
                CDS_delta->fieldByName(u"ProductID").setString(product);
                CDS_delta->fieldByName(u"bzj").setFloat(bzj);
                CDS_delta->fieldByName(u"SpProperty1").setString(colour);
                CDS_delta->fieldByName(u"SpProperty2").setString(size);
                CDS_delta->fieldByName(u"sl").setInteger(copied);
                CDS_delta->fieldByName(u"zk").setFloat(rate);
                // The price is rounded before it is multiplied, so the amount equals quantity
                // times the stored price.
                const double dj = money(rate * bzj).toDouble();
                CDS_delta->fieldByName(u"dj").setFloat(dj);
                CDS_delta->fieldByName(u"je").setFloat(money(copied * dj).toDouble());
                CDS_delta->fieldByName(u"bzje").setFloat(money(copied * bzj).toDouble());
                CDS_delta->fieldByName(u"Remark").setString(DeltaCopy->fieldByName(u"Remark").asString());
            }
            CDS_delta->post();
        } catch (const std::exception& e) {
            // Drops the half-written line; left in edit, it could be posted later by another step.
            if (CDS_delta->isEditing())
                CDS_delta->cancel();
            // The lines pasted before stay pending; the one that failed is named.
            kv::messageBox(QStringLiteral("明细粘贴失败：") + product + QLatin1Char(' ') + colour + QLatin1Char(' ')
                               + size + QStringLiteral("，") + QString::fromUtf8(e.what()),
                           QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
            return;
        }
    }
    kv::messageBox(QStringLiteral("数据处理完成！"), QString(), kv::MessageButtons::Ok, kv::MessageKind::Information);
}

void TTerminalBase::N4Click() { TerminalPrinting->printAndCount(); }

// The list is detached while printing, so moves in CDS_main during it fetch no lines.
void TTerminalBase::BtnPrintClick()
{
    DetachMainGrid();
    const auto reattach = qScopeGuard([this] { kv::guard([this] { ReattachMainGrid(); }); });
    N4Click();
}

void TTerminalBase::btnPreClick() { TerminalPrinting->preview(); }

void TTerminalBase::N3Click() { TerminalPrinting->design(); }

void TTerminalBase::N1Click() { TerminalPrinting->N1Click(); }

void TTerminalBase::N2Click() { TerminalPrinting->N2Click(); }

void TTerminalBase::Excel1Click() { ExportStockSizeGridToExcel(); }

// An import needs a document in edit, without lines and with a number, as each new line carries
// that number in djbh. Sizes that could not be placed are collected and reported together at the
// end, so they do not interrupt the import.
void TTerminalBase::Excel2Click()
{
    if (!CDS_main->isEditing()) {
        kv::messageBox(QStringLiteral("当前单据不在可编辑状况下，不可用"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Warning);
        return;
    }
    if (CDS_delta->isActive() && !CDS_delta->isEmpty()) {
        kv::messageBox(QStringLiteral("当前单据明细存在数据，不能进行数据的加载"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Warning);
        return;
    }
    if (CDS_main->fieldByName(u"DJBH").asString().trimmed().isEmpty()) {
        kv::messageBox(QStringLiteral("当前单据的单据编号不存在，不能进行数据的加载"), QString(),
                       kv::MessageButtons::Ok, kv::MessageKind::Warning);
        return;
    }
    TExcelDataImport dialog(this);
    if (dialog.showModal() != kv::mrOk)
        return;
    QStringList missing;
    importExcelRows(*dialog.ADO_ExcelData, missing);
    if (!missing.isEmpty())
        kv::messageBox(QStringLiteral("以下数量所在的尺码位置商品没有，未导入：\n") + missing.join(u'\n'), QString(),
                       kv::MessageButtons::Ok, kv::MessageKind::Warning);
}

// Turns sheet rows into lines. Counted from 0, field 2 holds the product, field 3 the colour, and
// the fields from 5 on hold quantities by size position, so position 3 is read from field 7. Which
// size stands at a position is looked up per product; quantities without one are added to missing.
void TTerminalBase::importExcelRows(kv::DataSet& rows, QStringList& missing)
{
    auto* bar = new Tbarform;
    bar->setCaption(QStringLiteral("正在写入界面数据..."));
    bar->ProgressBar1->setRange(0, rows.recordCount());
    bar->ProgressBar1->setPosition(0);
    CDS_delta->disableControls();
    // Runs on each way out, so the progress window does not stay open after an error.
    const auto ends = qScopeGuard([this, bar] {
        bar->close();
        SpList->setFiltered(false);
        CDS_delta->enableControls();
    });
    kv::DataSet highest;
    OpenServerQuery(
        QStringLiteral("SELECT 'A' AS GGDM,'B' AS GGMC, MAX(GGWZ1) AS GGWZ1,MAX(GGWZ2) AS GGWZ2 FROM GUIGE2"),
        QString(), highest);
    // The highest position in use bounds the size columns to read; the loop below also stops at
    // the sheet's last field.
    const int positions = highest.fieldByName(u"GGWZ2").asInteger();
    const TLinePricing pricing = importPricing();
    const QString& priceColumn = pricing.priceColumn;
    const double rate = pricing.rate;
    for (rows.first(); !rows.eof(); rows.next()) {
        const QString product = rows.field(2).asString().trimmed();
        const QString colour = rows.field(3).asString().trimmed();
        bar->ProgressBar1->stepBy(1);
        if (product.isEmpty() || colour.isEmpty())
            continue;
        // base is the last number used, so the first new line gets base + 1. For a new product in
        // an empty document that is 1001, then 1002 and 1003 for the next sizes.
        int base = NextLineNumber(product) - 1;
        OpenServerQuery(
            QStringLiteral("SELECT s.SPDM,s.GGDM,g.GGWZ1, g.GGWZ2   FROM SPGuige2 s INNER JOIN  Guige2 g ON "
                           "g.GGDM = s.GGDM  WHERE s.SPDM=")
                + quotedSql(product) + QStringLiteral("  ORDER BY g.GGWZ1, g.GGWZ2 "),
            QString(), *cds);
        if (!SpList->isActive() || !SpList->locate(QStringLiteral("ProductID"), product))
            continue;
        const double price = priceColumn.isEmpty() ? 0 : SpList->fieldByName(priceColumn).asFloat();
        for (int p = 1; p <= positions && 4 + p < rows.fieldCount(); ++p) {
            const kv::Field cell = rows.field(4 + p);
            // An empty cell means that this size is not wanted and makes no line.
            if (cell.isNull() || cell.asString().trimmed().isEmpty())
                continue;
            // A quantity under a position the product has no size for makes no line.
            if (!cds->locate(QStringLiteral("GGWZ2"), p)) {
                missing << QStringLiteral("%1 %2 %3").arg(product, colour).arg(p);
                continue;
            }
            const QString size = cds->fieldByName(u"GGDM").asString().trimmed();
            const double quantity = cell.asFloat();
            // The same product, colour and size can occur in several rows; their quantities are
            // added, so cells of 2 and 3 end as one line of 5.
            if (CDS_delta->locate(QStringLiteral("ProductID;SpProperty1;SpProperty2"),
                                  QVariantList{product, colour, size})) {
                CDS_delta->edit();
                const double sl = CDS_delta->fieldByName(u"sl").asFloat() + quantity;
                CDS_delta->fieldByName(u"sl").setFloat(sl);
                CDS_delta->fieldByName(u"je").setFloat(CDS_delta->fieldByName(u"dj").asFloat() * sl);
                CDS_delta->fieldByName(u"bzje").setFloat(CDS_delta->fieldByName(u"bzj").asFloat() * sl);
            } else {
                CDS_delta->append();
                CDS_delta->fieldByName(u"djbh").setString(CDS_main->fieldByName(u"djbh").asString());
                CDS_delta->fieldByName(u"SPXH").setInteger(base + 1);
                CDS_delta->fieldByName(u"ProductID").setString(product);
                CDS_delta->fieldByName(u"sl").setFloat(quantity);
                if (!priceColumn.isEmpty()) {
                    CDS_delta->fieldByName(u"bzj").setFloat(price);
                    CDS_delta->fieldByName(u"DJ").setFloat(price * rate);
                    CDS_delta->fieldByName(u"je").setFloat(price * rate * quantity);
                    CDS_delta->fieldByName(u"BZje").setFloat(price * quantity);
                }
                CDS_delta->fieldByName(u"zk").setFloat(rate);
                CDS_delta->fieldByName(u"SpProperty1").setString(colour);
                CDS_delta->fieldByName(u"SpProperty2").setString(size);
                // Counted up for new lines alone, so adding to an existing line leaves no gap in
                // the numbers.
                ++base;
            }
            CDS_delta->post();
        }
    }
}

// Shows the pictures of the current line's product and colour. The folder comes from Spare4 of the
// product on the server, read through cds, a scratch set that importExcelRows uses as well, so its
// rows must not be expected to last.
void TTerminalBase::MenuItem1Click()
{
    if (!CDS_delta->isActive() || CDS_delta->isEmpty())
        return;
    // Created at the first call and kept open for later ones; createDataSet gives it the fields
    // declared in the constructor.
    if (!DX_SPImage->isActive())
        DX_SPImage->createDataSet();
    const QString product = CDS_delta->fieldByName(u"ProductID").asString().trimmed();
    OpenServerQuery(QStringLiteral("SELECT * FROM SPList where ProductID=") + quotedSql(product) + QLatin1Char(' '),
                    QString(), *cds);
    const QString folder = cds->isEmpty() ? QString() : cds->fieldByName(u"Spare4").asString().trimmed();
    if (folder.isEmpty()) {
        kv::messageBox(QStringLiteral("此商品的图片路径未设置，无法访问此商品图片"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    AddProductPicture(*DX_SPImage, folder, product, CDS_delta->fieldByName(u"SpProperty1").asString(), QString());
    // No picture was found in the folder, so no viewer is opened.
    if (DX_SPImage->isEmpty())
        return;
    auto* viewer = new TPictureViewer;
    viewer->dx_Photo->loadFrom(*DX_SPImage);
    viewer->dx_Photo->first();
    viewer->showModal();
}

// Ties each button to the number of its right; SetLimit applies the values that hold these pairs.
// The button names have to match those given in buildLayout.
void TTerminalFormValues::addRequestRights()
{
    addRights({{"btnSave", "001"},
               {"btnNew", "002"},
               {"btnEdit", "003"},
               {"BtnCancel", "004"},
               {"btnDelete", "005"},
               {"ToolButton1", "006"},
               {"ToolButton3", "007"},
               {"ToolButton2", "008"},
               {"btnLocate", "009"},
               {"ToolButton6", "010"},
               {"BtnPrint", "011"},
               {"btnPre", "012"},
               {"btnrefresh", "013"},
               {"RzMenuButton1", "018"}});
}

// Not interchangeable with the request's numbers: ToolButton4 takes 007 here, which moves the
// rights after it up by one, so ToolButton3 is 008 instead of 007 and RzMenuButton1 is 019 instead
// of 018.
void TTerminalFormValues::addNoticeRights()
{
    addRights({{"btnSave", "001"},
               {"btnNew", "002"},
               {"btnEdit", "003"},
               {"BtnCancel", "004"},
               {"btnDelete", "005"},
               {"ToolButton1", "006"},
               {"ToolButton4", "007"},
               {"ToolButton3", "008"},
               {"ToolButton2", "009"},
               {"btnLocate", "010"},
               {"ToolButton6", "011"},
               {"BtnPrint", "012"},
               {"btnPre", "013"},
               {"btnrefresh", "014"},
               {"RzMenuButton1", "019"}});
}
