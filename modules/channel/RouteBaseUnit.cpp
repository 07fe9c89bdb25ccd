/*
 * Builds and runs the window shared by the channel documents: a list of headers, the lines of the
 * current one and the entry tabs, shaped by the TRouteFormKind handed in. The constructor makes
 * the data sets, then the layout bound to them, then loads the cached tables; showStep fills the
 * list. A move in CDS_main reaches CDS_mainAfterScroll, which loads that document's lines into
 * CDS_delta and renews totals and buttons. Code that reopens or searches the list puts
 * DetachMainGrid before and AttachMainGrid after, so that lines are not loaded for rows merely
 * passed.
 */
#include "RouteBaseUnit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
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
#include "kv/data/RecordSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/ConnectionHealthUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RemoteCall.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/RouteSelUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/HeaderTotals.h"
#include "kv/framework/document/QuantityEdit.h"
#include "kv/framework/document/ScanVoice.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/speech/SpeechVoice.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

#include "RouteLineEntry.h"
#include "RoutePrint.h"
#include "RouteSearchUnit.h"

// These four are shared by the channel windows and written again by each constructor. The user
// name ends up in the state procedure's call and in the person field that markState fills.
QString ModuleChannelCode;
QString ModuleUserName;
QString VoiceErrorText;
QString VoiceCorrectText;

namespace {

// The 39 columns of a line, in the order the line statement names them.
const QStringList& lineColumns()
{
    // Joined as it stands into the select list of CDS_mainAfterScroll, so a line field is present
    // in CDS_delta only if it is named here or added there as a lookup.
    static const QStringList columns =
        QStringLiteral("DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,"
                       "BZJ,VIP,BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,"
                       "Spare4,Spare5,Spare6,Spare7,Spare8,Spare9,Spare10,BusinessWayID,DFJ,DFJE,"
                       "DFBZJE,DFBZJ,DFZK")
            .split(u',');
    return columns;
}

// The standard Excel format's columns, in their order.
const QStringList& exportColumns()
{
    // applyPriceRights starts from this list and takes out the columns the user may not see. A
    // price column added here must also be named in one of its showColumns calls, spelt the same
    // way, or it is exported whatever the rights are.
    static const QStringList columns =
        QStringLiteral("SPXH,ProductID,ProductName,Spproperty1,GG1MC,SpProperty2,GG2MC,SL,SL1,SL2,SL3,BZJ,BZJE,DJ,ZK,"
                       "JE,DFJ,DFZK,DFJE,DFBZJ,DFBZJE,Remark")
            .split(u',');
    return columns;
}

// One logical column takes two grid columns, the label and then the edit: column 3 puts them at 6
// and 7.
QLineEdit* addEntryEdit(QWidget* parent, QGridLayout* grid, const QString& name, const QString& label, int row,
                        int column)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    grid->addWidget(new QLabel(label, parent), row, column * 2);
    grid->addWidget(edit, row, column * 2 + 1);
    return edit;
}

} // namespace

QStringList StandardPriceColumns()
{
    return {QStringLiteral("DFJ"), QStringLiteral("DFZK"), QStringLiteral("DFJE"), QStringLiteral("DFBZJ"),
            QStringLiteral("DFBZJE")};
}

// Pairs buttons with right codes by object name, so the names must equal those given in
// buildLayout. The codes 016 to 020 are not tied to a button; applyPriceRights asks for them
// itself.
void AddStandardRights(TRouteFormKind& kind)
{
    kind.addRights({{"btnSave", "001"},
                    {"btnNew", "002"},
                    {"BtnCancel", "003"},
                    {"btnEdit", "004"},
                    {"btnDelete", "005"},
                    {"ToolButton1", "006"},
                    {"ToolButton5", "007"},
                    {"ToolButton3", "008"},
                    {"ToolButton2", "009"},
                    {"ToolButton6", "010"},
                    {"btnLocate", "011"},
                    {"ToolButton7", "012"},
                    {"BtnPrint", "013"},
                    {"ToolButton4", "014"},
                    {"btnrefresh", "015"}});
}

// Each rule names its buttons by caption, not by object name, and adds a state and the header
// flags to test, so a caption given by the kind has to match one used here. A document with
// Checked set, for instance, fails the tests for 修改 and 删除 but meets the first one for 复审. The
// kind chooses the flag that must precede 执行, and whether 终止 is barred by Send or by NoticeEnd.
kv::ToolbarTable StandardToolbar(const TRouteFormKind& kind)
{
    using kv::isSet;
    using kv::notSet;
    using kv::notSetTrimmed;
    using State = kv::ToolbarState;
    return {
        {{QStringLiteral("保存F2"), QStringLiteral("取消")}, State::Editing},
        {{QStringLiteral("新增"), QStringLiteral("刷新")}, State::Browsing},
        {{QStringLiteral("修改")},
         State::Document,
         {notSetTrimmed("Checked"), notSetTrimmed("Stop"), notSetTrimmed("Send")}},
        {{QStringLiteral("删除")}, State::Document, {notSet("Checked"), notSet("Stop"), notSet("Send")}},
        {{QStringLiteral("审核")}, State::Document, {notSet("Checked"), notSet("Stop")}},
        {{QStringLiteral("发出"), QStringLiteral("装箱")}, State::Document, {notSet("Send"), notSet("Stop")}},
        {{QStringLiteral("验收"), QStringLiteral("待验收")},
         State::Document,
         {isSet("Send"), notSetTrimmed("Acception"), notSet("Stop")}},
        {{QStringLiteral("复审")}, State::Document, {isSet("Checked"), notSet("Stop"), notSet("Spare1")}},
        {{QStringLiteral("执行"), QStringLiteral("完成")},
         State::Document,
         {kv::FlagTest{kind.executeFollows}, notSet("Executed"), notSet("Stop"), notSet("NoticeEnd")}},
        {{QStringLiteral("终止")},
         State::Document,
         {notSetTrimmed("Stop"), notSet("Executed"), kind.delivery ? notSetTrimmed("Send") : notSet("NoticeEnd")}},
        {{QStringLiteral("打印"), QStringLiteral("预览")}, State::Document},
    };
}

// The pieces start with " and" so that they can be appended to a condition whose header table has
// the alias A. IsNull makes a flag that was never written count as not set; the accepted and sent
// pieces below follow the same scheme.
QStringList CheckedSearchPieces()
{
    return {QStringLiteral(" and IsNull(A.Checked,'0')='0'"), QStringLiteral(" and A.Checked=1")};
}

QStringList AcceptedSearchPieces()
{
    return {QStringLiteral(" and IsNull(A.Acception,'0')='0'"), QStringLiteral(" and A.Acception=1")};
}

QStringList SentSearchPieces()
{
    return {QStringLiteral(" and IsNull(A.send,'0')='0'"), QStringLiteral(" and A.send=1")};
}

// Gives the pieces for executed, partly executed and untouched documents. The last two compare
// sums over all lines: quantities 10 and 5 with 4 and 0 executed give 15 > 4 > 0, which is partly;
// a sum of 0 or null is untouched. The notFinished text narrows the untouched piece alone.
QStringList ExecutedSearchPieces(const QString& linesTable, const QString& executedColumn, const QString& notFinished)
{
    const QString grouped =
        QStringLiteral(" and A.DJBH in (SELECT djbh FROM ") + linesTable + QStringLiteral("  GROUP BY djbh HAVING ");
    return {QStringLiteral(" and A.Executed ='1'"),
            grouped + QStringLiteral("SUM(sl)>SUM(%1) AND SUM(%1)>0)").arg(executedColumn),
            grouped + QStringLiteral("IsNull(SUM(%1),0)=0)").arg(executedColumn) + notFinished};
}

TRouteBase::TRouteBase(TRouteFormKind kind) : m_kind(std::move(kind))
{
    // A kind that brings its own table keeps it; the standard one is built from the kind's fields,
    // so those must be filled before the form is made.
    if (m_kind.toolbar.isEmpty())
        m_kind.toolbar = StandardToolbar(m_kind);
    // The object name serves as the window's key: openForms matches on it and doClose passes it on
    // to close the search window.
    setObjectName(m_kind.formName);
    setCaption(m_kind.caption);
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);

    // Each data set is a child of the form and carries its member's name as object name, so it
    // goes with the form and can be found by name.
    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    CDS_main = set("CDS_main");
    CDS_delta = set("CDS_delta");
    Route = set("Route");
    SpList = set("SpList");
    StorageList = set("StorageList");
    BarCode_Guige1 = set("BarCode_Guige1");
    BarCode_Guige2 = set("BarCode_Guige2");
    BarCode = set("BarCode");
    CustomerList = set("CustomerList");
    BusinessWayList = set("BusinessWayList");
    CustomerDefineSpPrice = set("CustomerDefineSpPrice");
    CustomerListMX = set("CustomerListMX");
    ProType = set("ProType");
    CDS_PRINT = set("CDS_PRINT");
    Print = set("Print");
    cds = set("cds");
    DeltaCopy = set("DeltaCopy");
    // A plain object that carries the list of export columns as a property; applyPriceRights
    // replaces the list once the rights are known.
    QExport3XLS1 = new QObject(this);
    QExport3XLS1->setObjectName(QStringLiteral("QExport3XLS1"));
    QExport3XLS1->setProperty("Fields", exportColumns());
    setPrintSources(QStringLiteral("DJ"), QStringLiteral("ZK"), QStringLiteral("BZJ"));

    using kv::FieldType;
    // The arguments after the source set are the key field here, the key field there and the field
    // to fetch. DM1MC below, for instance, takes DM1, finds the StorageList row with that
    // StorageID and shows its StorageName.
    CDS_main->addLookupField(QStringLiteral("QDMC"), FieldType::String, 30, Route, QStringLiteral("QDDM"),
                             QStringLiteral("QDDM"), QStringLiteral("QDMC"), QStringLiteral("渠道名称"));
    CDS_main->addLookupField(QStringLiteral("DM1MC"), FieldType::String, 30, StorageList, QStringLiteral("DM1"),
                             QStringLiteral("StorageID"), QStringLiteral("StorageName"), QStringLiteral("厂商名称"));
    CDS_main->addLookupField(QStringLiteral("DM2MC"), FieldType::String, 30, StorageList, QStringLiteral("DM2"),
                             QStringLiteral("StorageID"), QStringLiteral("StorageName"), QStringLiteral("仓库名称"));
    CDS_main->addLookupField(QStringLiteral("SJQD"), FieldType::String, 6, Route, QStringLiteral("QDDM"),
                             QStringLiteral("QDDM"), QStringLiteral("SJQD"));
    // A chain of two lookups: QDDM gives SJQD through Route just above, and SJQD then finds a
    // storage by its QDDM, whose StorageID is the result.
    CDS_main->addLookupField(QStringLiteral("SJCK"), FieldType::String, 6, StorageList, QStringLiteral("SJQD"),
                             QStringLiteral("QDDM"), QStringLiteral("StorageID"));
    CDS_main->addLookupField(QStringLiteral("DefCK"), FieldType::String, 6, StorageList, QStringLiteral("DM1"),
                             QStringLiteral("StorageID"), QStringLiteral("DefCK"));
    CDS_main->addLookupField(QStringLiteral("JG"), FieldType::String, 10, StorageList, QStringLiteral("DM1"),
                             QStringLiteral("StorageID"), QStringLiteral("JGXZ"));
    CDS_main->addLookupField(QStringLiteral("zkk"), FieldType::Float, 0, StorageList, QStringLiteral("DM1"),
                             QStringLiteral("StorageID"), QStringLiteral("ZK"));
    // The header stores no dealer here: the dealer is the CustomerList row whose DefStock equals
    // DM1. Name and code both follow DM1, so emptying DM1 empties them too, whereas DM3 below is
    // matched with CustomerID directly.
    CDS_main->addLookupField(QStringLiteral("JXSMC"), FieldType::String, 30, CustomerList, QStringLiteral("DM1"),
                             QStringLiteral("DefStock"), QStringLiteral("CustomerName"), QStringLiteral("经销商名称"));
    CDS_main->addLookupField(QStringLiteral("JXSDM"), FieldType::String, 20, CustomerList, QStringLiteral("DM1"),
                             QStringLiteral("DefStock"), QStringLiteral("CustomerID"));
    CDS_main->addLookupField(QStringLiteral("DM3MC"), FieldType::String, 30, CustomerList, QStringLiteral("DM3"),
                             QStringLiteral("CustomerID"), QStringLiteral("CustomerName"));
    // The names shown in the lines come from the cached tables and are not part of the line
    // statement, so a code absent from the cache has no name to show.
    CDS_delta->addLookupField(QStringLiteral("SPMC"), FieldType::String, 30, SpList, QStringLiteral("ProductID"),
                              QStringLiteral("ProductID"), QStringLiteral("ProductName"), QStringLiteral(" "));
    CDS_delta->addLookupField(QStringLiteral("GG1MC"), FieldType::String, 20, BarCode_Guige1,
                              QStringLiteral("SpProperty1"), QStringLiteral("GGDM"), QStringLiteral("GGMC"),
                              QStringLiteral(" "));
    CDS_delta->addLookupField(QStringLiteral("GG2MC"), FieldType::String, 20, BarCode_Guige2,
                              QStringLiteral("SpProperty2"), QStringLiteral("GGDM"), QStringLiteral("GGMC"),
                              QStringLiteral(" "));
    CDS_delta->addLookupField(QStringLiteral("BusinessWayName"), FieldType::String, 20, BusinessWayList,
                              QStringLiteral("BusinessWayID"), QStringLiteral("BusinessWayID"),
                              QStringLiteral("BusinessWayName"), QStringLiteral("业务名称"));

    // Detaching before every open keeps the list and its scroll handler out of the change of rows,
    // also when other code opens CDS_main without detaching first.
    CDS_main->setBeforeOpen([this](kv::DataSet&) { DetachMainGrid(); });
    // A list with rows needs just the hook here, because its after-scroll comes next. An empty
    // list is not counted on to scroll, so AttachMainGrid asks for the lines itself and those of
    // the former document go.
    CDS_main->setAfterOpen([this](kv::DataSet& main) {
        if (cxGrid2->dataSet() == nullptr)
            cxGrid2->setDataSet(CDS_main);
        // The open's own after-scroll loads the lines of a list that has rows: once, not twice.
        if (!main.isEmpty())
            hookMainScroll();
        else
            AttachMainGrid();
    });
    // Keeps the number of the document being left, since after the scroll the row gives the new
    // one.
    CDS_main->setBeforeScroll([this](kv::DataSet& main) {
        if (!main.isEmpty())
            PreviousDJBH = main.fieldByName(u"djbh").asString();
    });
    // The toolbar and the entry state follow every change of the header's state.
    kv::connect(CDS_main, &kv::DataSet::stateChanged, this, [this](kv::DataSetState state) {
        // Other states, such as closed, leave the buttons and edits as they are.
        if (state == kv::DataSetState::Browse || state == kv::DataSetState::Edit || state == kv::DataSetState::Insert) {
            ControlBtnState(*CDS_main, *ToolBar1);
            SetEditControlsState();
        }
    });

    DBSumList1 = kv::CreateHeaderTotals(this, CDS_delta, {QStringLiteral("DFJE"), QStringLiteral("DFBZJE")});

    // The layout binds its edits to the data sets made above, and the connection below writes into
    // the total edits made here, so this call has to stand between the two.
    buildLayout();
    // The standard totals follow the lines also while they are entered or handed over, not only
    // when they are loaded.
    kv::connect(DBSumList1, &kv::DBSumList::changed, this, [this] { writeTotals(); });
    // Made after the layout because its handlers watch the edits created there; the destructor
    // undoes this in the opposite order.
    LineEntry = new TRouteLineEntry(this);
    // buildLayout keeps no member for the copy and paste buttons, so they are found by object
    // name; a changed name there would give connect a null sender.
    kv::connect(findChild<QToolButton*>(QStringLiteral("btnCopy")), &QToolButton::clicked, this,
                [this] { btnCopyClick(); });
    kv::connect(findChild<QToolButton*>(QStringLiteral("btnplaster")), &QToolButton::clicked, this,
                [this] { btnplasterClick(); });

    // Creation: the spoken texts, the voices, the cached tables, the business-way tabs.
    repaint();
    const kv::ScanVoice::Texts voiceTexts = kv::ScanVoice::readTexts();
    VoiceErrorText = voiceTexts.error;
    VoiceCorrectText = voiceTexts.correct;
    // release gives up the owning pointer, and from then on the form, as parent, deletes the
    // voice.
    SpVoice = kv::createSpeechVoice(this).release();
    SpVoice->setParent(this);
    kv::ScanVoice::listVoices(*SpVoice, *cbVoices);
    // The tabs are made from BusinessWayList, so the cached tables must be loaded before them.
    loadCacheTables();
    buildBusinessWayTabs();
    // Colour and size names are looked up in these two sets, and a filter left on them would hide
    // codes from the lookup.
    BarCode_Guige1->setFiltered(false);
    BarCode_Guige2->setFiltered(false);
    // Without a main window the channel code and user name keep the values they had.
    if (kv::MainWindow* main = kv::mainWindow()) {
        ModuleChannelCode = main->ChannelCode;
        ModuleUserName = main->UserName;
    }
}

TRouteBase::~TRouteBase()
{
    // The panel's handlers go before the edits and data sets they watch.
    delete LineEntry;
    LineEntry = nullptr;
}

// Called once from the constructor. Object names are part of the contract, as rights, findChild
// calls and showStep's tests depend on the widgets made here. Edits put into m_alwaysReadOnly stay
// closed even while the document is edited; SetEditControlsState checks that list on each pass.
void TRouteBase::buildLayout()
{
    // A read-only edit of a header field (the bound labels and the dates of "附加信息").
    const auto addHeaderLabel = [this](QWidget* parent, QFormLayout* form, const QString& name, const QString& label,
                                       kv::DataSet* set, const QString& field) {
        auto* edit = new kv::DBEdit(name, parent);
        edit->bind(set, field);
        form->addRow(label, edit);
        m_alwaysReadOnly << edit;
        return edit;
    };
    auto* layout = new QVBoxLayout(this);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    layout->addWidget(ToolBar1);
    const auto button = [this](const char* name, const QString& caption) {
        return ToolBar1->addButton(QString::fromLatin1(name), caption);
    };
    btnSave = button("btnSave", QStringLiteral("保存F2"));
    btnNew = button("btnNew", QStringLiteral("新增"));
    btnEdit = button("btnEdit", QStringLiteral("修改"));
    BtnCancel = button("BtnCancel", QStringLiteral("取消"));
    btnDelete = button("btnDelete", QStringLiteral("删除"));
    ToolButton1 = button("ToolButton1", m_kind.caption1);
    ToolButton5 = button("ToolButton5", m_kind.caption5);
    ToolButton3 = button("ToolButton3", m_kind.caption3);
    ToolButton2 = button("ToolButton2", QStringLiteral("终止"));
    ToolButton6 = button("ToolButton6", m_kind.caption6);
    btnLocate = button("btnLocate", QStringLiteral("检索"));
    ToolButton7 = button("ToolButton7", QStringLiteral("查找"));
    BtnPrint = button("BtnPrint", QStringLiteral("打印"));
    ToolButton4 = button("ToolButton4", QStringLiteral("预览"));
    btnrefresh = button("btnrefresh", QStringLiteral("刷新"));
    btnClose = button("btnClose", QStringLiteral("关闭"));
    // The button is made for all kinds and hidden for those that are not deliveries, so
    // ToolButton5 is never null.
    if (!m_kind.delivery)
        ToolButton5->setVisible(false);
    kv::connect(btnSave, &QToolButton::clicked, this, [this] { btnSaveClick(); });
    kv::connect(btnNew, &QToolButton::clicked, this, [this] { btnNewClick(); });
    kv::connect(btnrefresh, &QToolButton::clicked, this, [this] { btnrefreshClick(); });
    kv::connect(btnClose, &QToolButton::clicked, this, [this] { btnCloseClick(); });
    kv::connect(btnDelete, &QToolButton::clicked, this, [this] { btnDeleteClick(); });
    RoutePrinting = std::make_unique<TRoutePrint>(*this);
    kv::connect(BtnPrint, &QToolButton::clicked, this, [this] { RoutePrinting->BtnPrintClick(); });
    kv::connect(ToolButton4, &QToolButton::clicked, this, [this] { RoutePrinting->ToolButton4Click(); });
    kv::connect(btnLocate, &QToolButton::clicked, this, [this] { btnLocateClick(); });
    kv::connect(ToolButton7, &QToolButton::clicked, this, [this] { ToolButton7Click(); });

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    cxGrid2 = new kv::DataGrid(QStringLiteral("cxGrid2"), this);
    cxGrid2->setReadOnly(true);
    cxGrid2->setRowSelect(true);
    cxGrid2->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 110);
    cxGrid2->addColumn(QStringLiteral("DJRQ"), QStringLiteral("单据日期"), 90);
    cxGrid2->setColumnVisible(cxGrid2->addColumn(QStringLiteral("JXSMC"), QStringLiteral("经销商名称")), false);
    // The three columns above are common to all kinds; the flags a kind wants in its list come
    // from here, as check boxes where it says so.
    for (const auto& c : m_kind.listColumns) {
        const int index = cxGrid2->addColumn(c.field, c.title, 50);
        if (c.checkBox)
            cxGrid2->setColumnCheckBox(index);
    }
    cxGrid2->setDataSet(CDS_main);
    body->addWidget(cxGrid2, 1);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 3);
    auto* Panel5 = new QWidget(this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    auto* header = new QHBoxLayout(Panel5);
    right->addWidget(Panel5);

    auto* info = new QGroupBox(QStringLiteral("单据信息"), Panel5);
    auto* infoForm = new QFormLayout(info);
    RZ1 = new kv::DBEdit(QStringLiteral("RZ1"), info);
    RZ1->bind(CDS_main, QStringLiteral("DJBH"));
    m_alwaysReadOnly << RZ1;
    infoForm->addRow(QStringLiteral("单据编号"), RZ1);
    Rz2 = new kv::DBButtonEdit(QStringLiteral("Rz2"), info);
    Rz2->bind(CDS_main, QStringLiteral("DJRQ"));
    // The date cannot be typed: it changes through the edit's button, in Rz2ButtonClick.
    m_alwaysReadOnly << Rz2;
    infoForm->addRow(QStringLiteral("单据日期"), Rz2);
    RZ3 = new kv::DBEdit(QStringLiteral("RZ3"), info);
    // The one edit of this group that is not in m_alwaysReadOnly, so it can be typed into while
    // the document is edited.
    RZ3->bind(CDS_main, QStringLiteral("DJGL"));
    infoForm->addRow(QStringLiteral("关联单号"), RZ3);
    header->addWidget(info);

    auto* parties = new QGroupBox(QStringLiteral("供需方"), Panel5);
    auto* partyForm = new QFormLayout(parties);
    // Makes an edit that shows a looked-up name and cannot be typed into. The event filter binds
    // it to the code field while it has the focus, so a new party edit also needs an entry in
    // eventFilter's table to take part in that.
    const auto party = [&](const char* name, const QString& label, const QString& field) {
        auto* edit = new kv::DBButtonEdit(QString::fromLatin1(name), parties);
        edit->bind(CDS_main, field);
        edit->installEventFilter(this);
        m_alwaysReadOnly << edit;
        partyForm->addRow(label, edit);
        return edit;
    };
    RZ12 = party("RZ12", QStringLiteral("*代理"), QStringLiteral("JXSMC"));
    RZ13 = party("RZ13", QStringLiteral("*仓库"), QStringLiteral("DM2MC"));
    RZ11 = party("RZ11", QStringLiteral("*渠道"), QStringLiteral("QDMC"));
    RZEd_DP = party("RZEd_DP", QStringLiteral("店铺"), QStringLiteral("DM3MC"));
    kv::connect(RZ11, &kv::ButtonEdit::buttonClicked, this, [this] { RZ11ButtonClick(); });
    kv::connect(Rz2, &kv::ButtonEdit::buttonClicked, this, [this] { Rz2ButtonClick(); });
    header->addWidget(parties);

    auto* extra = new QGroupBox(QStringLiteral("附加信息"), Panel5);
    auto* extraForm = new QFormLayout(extra);
    addHeaderLabel(extra, extraForm, QStringLiteral("RZ21"), QStringLiteral("制单日期"), CDS_main,
                   QStringLiteral("ZDRQ"));
    addHeaderLabel(extra, extraForm, QStringLiteral("RZ22"), QStringLiteral("审核日期"), CDS_main,
                   QStringLiteral("CheckTime"));
    addHeaderLabel(extra, extraForm, QStringLiteral("RZ23"), QStringLiteral("终止日期"), CDS_main,
                   QStringLiteral("StopTime"));
    addHeaderLabel(extra, extraForm, QStringLiteral("RZ31"), QStringLiteral("制单人"), CDS_main, QStringLiteral("ZDR"));
    addHeaderLabel(extra, extraForm, QStringLiteral("RZ32"), QStringLiteral("审核人"), CDS_main,
                   QStringLiteral("Checker"));
    addHeaderLabel(extra, extraForm, QStringLiteral("RZ33"), QStringLiteral("终止人"), CDS_main,
                   QStringLiteral("Stoper"));
    header->addWidget(extra);

    // The line strip: the business way, the line buttons and the export menu.
    auto* Panel8 = new QWidget(this);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    auto* strip = new QHBoxLayout(Panel8);
    strip->addWidget(new QLabel(QStringLiteral("业务方式："), Panel8));
    cxLookupComboBox1 = new QComboBox(Panel8);
    cxLookupComboBox1->setObjectName(QStringLiteral("cxLookupComboBox1"));
    strip->addWidget(cxLookupComboBox1);
    // activated is emitted for the user's choice and not for a change made in code. The code is
    // therefore kept in the EditValue property, which setBusinessWayCode writes as well and
    // businessWayCode reads.
    kv::connect(cxLookupComboBox1, &QComboBox::activated, this,
                [this](int index) { cxLookupComboBox1->setProperty("EditValue", cxLookupComboBox1->itemData(index)); });
    // These buttons have no members; the object name is the way to reach them, as the constructor
    // does for btnCopy and btnplaster.
    for (const auto& [name, caption] :
         {std::pair{"btnDeldelta", "删明细"}, std::pair{"btndelMain", "删商品"}, std::pair{"btnCopy", "复制"},
          std::pair{"btnplaster", "粘贴"}, std::pair{"btnexpand", "扩展"}}) {
        auto* b = new QToolButton(Panel8);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromUtf8(caption));
        strip->addWidget(b);
    }
    auto* RzMenuButton1 = new QToolButton(Panel8);
    RzMenuButton1->setObjectName(QStringLiteral("RzMenuButton1"));
    RzMenuButton1->setText(QStringLiteral("单据导出"));
    RzMenuButton1->setPopupMode(QToolButton::InstantPopup);
    auto* PopupMenu1 = new QMenu(RzMenuButton1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [PopupMenu1](const char* name, const QString& caption) {
        QAction* action = PopupMenu1->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    N1 = item("N1", QStringLiteral("标准格式"));
    N2 = item("N2", QStringLiteral("扩展格式"));
    N3 = item("N3", QStringLiteral("打印设置"));
    N4 = item("N4", QStringLiteral("标准打印"));
    // Hidden at first; applyPriceRights sets it together with N1 to N3 by the print right.
    N4->setVisible(false);
    kv::connect(N1, &QAction::triggered, this, [this] { RoutePrinting->N1Click(); });
    kv::connect(N2, &QAction::triggered, this, [this] { RoutePrinting->N2Click(); });
    kv::connect(N3, &QAction::triggered, this, [this] { RoutePrinting->N3Click(); });
    kv::connect(N4, &QAction::triggered, this, [this] { RoutePrinting->N4Click(); });
    QAction* Excel1 = item("Excel1", QStringLiteral("Excel格式导出"));
    QAction* Excel2 = item("Excel2", QStringLiteral("Excel数据导入"));
    kv::connect(Excel1, &QAction::triggered, this, [this] { Excel1Click(); });
    kv::connect(Excel2, &QAction::triggered, this, [this] { Excel2Click(); });
    RzMenuButton1->setMenu(PopupMenu1);
    strip->addWidget(RzMenuButton1);
    strip->addStretch();
    right->addWidget(Panel8);

    GridHead_PageControl = new QTabWidget(this);
    GridHead_PageControl->setObjectName(QStringLiteral("GridHead_PageControl"));
    // The tab widget serves as a strip of tabs over empty pages, so its height is held to the tab
    // bar. buildBusinessWayTabs sets the limit again when the tabs are in.
    GridHead_PageControl->setMaximumHeight(GridHead_PageControl->tabBar()->sizeHint().height() + 4);
    kv::connect(GridHead_PageControl, &QTabWidget::currentChanged, this, [this] { GridHead_PageControlPageChange(); });
    right->addWidget(GridHead_PageControl);

    auto* RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    cxGrid1 = new kv::DataGrid(QStringLiteral("cxGrid1"), this);
    cxGrid1->setReadOnly(true);
    kv::connect(cxGrid1, &kv::DataGrid::dblClick, this, [this] { cxGrid1DBTableView1DblClick(); });
    cxGrid1->setRowIndicator(true, 30);
    cxGrid1->setFooterRowCount(1);
    RzPageControl1->addTab(cxGrid1, QStringLiteral("商品信息"));
    right->addWidget(RzPageControl1, 1);

    const auto lineColumn = [this](const QString& field, const QString& title, bool hidden = false) {
        kv::GridColumn column;
        column.fieldName = field;
        column.title = title;
        column.visible = !hidden;
        // A column stays closed unless the kind lists it as editable, in whatever case.
        // SetEditControlsState opens the grid as a whole while editing, so this flag is what
        // limits the user to the listed columns.
        column.readOnly = !m_kind.editableColumns.contains(field, Qt::CaseInsensitive);
        return column;
    };
    const auto sumColumn = [&](const QString& field, const QString& title, const QString& format,
                               const QString& groupFormat) {
        // The footer sum is always there, while the sum per group appears only if a group text is
        // given.
        kv::GridColumn column = lineColumn(field, title);
        column.footers = {kv::GridFooter{kv::FooterKind::Sum, QString(), format, QString()}};
        column.groupSum = !groupFormat.isEmpty();
        column.groupFormat = groupFormat;
        return column;
    };
    cxGrid1->addColumn(lineColumn(QStringLiteral("DJBH"), QString(), true));
    cxGrid1->addColumn(lineColumn(QStringLiteral("MXBH"), QString(), true));
    cxGrid1->addColumn(lineColumn(QStringLiteral("SPXH"), QStringLiteral("序号")));
    cxGrid1->addColumn(lineColumn(QStringLiteral("BusinessWayID"), QStringLiteral("业务代码")));
    cxGrid1->addColumn(lineColumn(QStringLiteral("BusinessWayName"), QStringLiteral("业务名称")));
    cxGrid1->addColumn(lineColumn(QStringLiteral("ProductID"), QStringLiteral("商品代码")));
    cxGrid1->addColumn(lineColumn(QStringLiteral("SPMC"), QStringLiteral("商品名称")));
    cxGrid1->addColumn(lineColumn(QStringLiteral("SpProperty1"), QStringLiteral("颜色")));
    cxGrid1->addColumn(lineColumn(QStringLiteral("GG1MC"), QStringLiteral("颜色名称")));
    cxGrid1->addColumn(lineColumn(QStringLiteral("SpProperty2"), QStringLiteral("尺码")));
    cxGrid1->addColumn(lineColumn(QStringLiteral("GG2MC"), QStringLiteral("尺码名称")));
    cxGrid1->addColumn(
        sumColumn(QStringLiteral("SL"), QStringLiteral("数量"), QStringLiteral("0"), QStringLiteral("数量：0")));
    // SL1 and SL2 are summed in every kind that has them, with the kind's group text; other
    // quantities are summed only when marked so, and without a group sum. An empty format means a
    // column without sums.
    for (const auto& q : m_kind.quantityColumns) {
        QString format;
        QString group;
        if (q.field == u"SL1") {
            format = QStringLiteral("0");
            group = m_kind.sl1Group;
        } else if (q.field == u"SL2") {
            format = QStringLiteral("0");
            group = m_kind.sl2Group;
        } else if (q.summed) {
            format = QStringLiteral("0");
        }
        kv::GridColumn column =
            format.isEmpty() ? lineColumn(q.field, q.title) : sumColumn(q.field, q.title, format, group);
        column.visible = !q.hidden;
        cxGrid1->addColumn(column);
    }
    cxGrid1->addColumn(lineColumn(QStringLiteral("DJ"), QStringLiteral("优惠单价")));
    cxGrid1->addColumn(lineColumn(QStringLiteral("ZK"), QStringLiteral("优惠折扣")));
    cxGrid1->addColumn(sumColumn(QStringLiteral("JE"), QStringLiteral("优惠金额"), QStringLiteral("0.00"),
                                 QStringLiteral("金额：0.00")));
    cxGrid1->addColumn(lineColumn(QStringLiteral("BZJ"), QStringLiteral("优惠标准价")));
    cxGrid1->addColumn(sumColumn(QStringLiteral("BZJE"), QStringLiteral("优惠标准金额"), QStringLiteral("0.00"),
                                 QStringLiteral("标准金额：0.00")));
    cxGrid1->addColumn(lineColumn(QStringLiteral("DFJ"), QStringLiteral("标准单价")));
    cxGrid1->addColumn(lineColumn(QStringLiteral("DFZK"), QStringLiteral("标准折扣")));
    // This column and DFBZJE have no footer: their totals stand on the details tab, where
    // writeTotals fills them and applyPriceRights can hide them one by one.
    cxGrid1->addColumn(lineColumn(QStringLiteral("DFJE"), QStringLiteral("标准金额")));
    cxGrid1->addColumn(lineColumn(QStringLiteral("DFBZJ"), m_kind.standardPriceTitle));
    cxGrid1->addColumn(lineColumn(QStringLiteral("DFBZJE"), QStringLiteral("合计标准金额")));
    cxGrid1->addColumn(lineColumn(QStringLiteral("Remark"), QStringLiteral("备注")));
    // These columns show two decimals, 12.5 as 12.50; BZJE takes part only if the kind asks for
    // it. The column is read, changed and set back whole so that its footer and read-only flag are
    // kept.
    for (const char* field : {"DJ", "ZK", "JE", "BZJ", "BZJE"}) {
        if (!m_kind.standardAmountFormatted && qstrcmp(field, "BZJE") == 0)
            continue;
        const int index = cxGrid1->columnOfField(QString::fromLatin1(field));
        kv::GridColumn column = cxGrid1->column(index);
        column.displayFormat = QStringLiteral("0.00");
        cxGrid1->setColumn(index, column);
    }
    cxGrid1->setDataSet(CDS_delta);
    buildLineMenus();

    // The entry tabs.
    RzPageWriteList = new QTabWidget(this);
    RzPageWriteList->setObjectName(QStringLiteral("RzPageWriteList"));
    right->addWidget(RzPageWriteList);
    TabSheet2 = new QWidget(RzPageWriteList);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* entry = new QGridLayout(TabSheet2);
    Panel7 = new QWidget(TabSheet2);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    auto* productGroup = new QHBoxLayout(Panel7);
    auto* cxButtonEdit1 = new kv::ButtonEdit(Panel7);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    auto* cxTextEdit1 = new QLineEdit(Panel7);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    productGroup->addWidget(new QLabel(QStringLiteral("商品代码"), Panel7));
    productGroup->addWidget(cxButtonEdit1);
    productGroup->addWidget(new QLabel(QStringLiteral("商品名称"), Panel7));
    productGroup->addWidget(cxTextEdit1);
    entry->addWidget(Panel7, 0, 0, 1, 8);
    auto* cxButtonEdit2 = new kv::ButtonEdit(TabSheet2);
    cxButtonEdit2->setObjectName(QStringLiteral("cxButtonEdit2"));
    kv::AcceptWholeQuantities(*cxButtonEdit2);
    entry->addWidget(new QLabel(QStringLiteral("数量"), TabSheet2), 1, 0);
    entry->addWidget(cxButtonEdit2, 1, 1);
    // Each pair is the real edit and its masked twin. The order counts, for applyPriceRights
    // addresses them by index: 0 is the standard price, 1 to 3 are discount, unit price and
    // amount.
    const QList<QPair<QString, QString>> priceEdits = {
        {QStringLiteral("cxTextEdit2"), QStringLiteral("cxTextEdit8")},
        {QStringLiteral("cxTextEdit3"), QStringLiteral("cxTextEdit10")},
        {QStringLiteral("cxTextEdit4"), QStringLiteral("cxTextEdit11")},
        {QStringLiteral("cxTextEdit5"), QStringLiteral("cxTextEdit12")},
    };
    const QStringList priceLabels = {QStringLiteral("标准价"), QStringLiteral("折扣"), QStringLiteral("单价"),
                                     QStringLiteral("金额")};
    // The quantity already holds logical column 0 of this row, hence i + 1: the standard price has
    // its label in grid column 2 and its edit in 3, where the twin goes too.
    for (int i = 0; i < priceEdits.size(); ++i) {
        QLineEdit* edit = addEntryEdit(TabSheet2, entry, priceEdits[i].first, priceLabels[i], 1, i + 1);
        // The masked twin sits in the same place, disabled.
        auto* twin = new QLineEdit(TabSheet2);
        twin->setObjectName(priceEdits[i].second);
        twin->setEnabled(false);
        // Edit and twin overlap in one cell, and applyPriceRights shows one of the two, never
        // both.
        entry->addWidget(twin, 1, (i + 1) * 2 + 1);
        m_priceEdits << edit;
        m_twins << twin;
    }
    addEntryEdit(TabSheet2, entry, QStringLiteral("cxTextEdit6"), QStringLiteral("备注"), 2, 0);
    auto* RzBitBtn4 = new QToolButton(TabSheet2);
    RzBitBtn4->setObjectName(QStringLiteral("RzBitBtn4"));
    RzBitBtn4->setText(QStringLiteral("保存"));
    entry->addWidget(RzBitBtn4, 2, 2);
    RzPageWriteList->addTab(TabSheet2, QStringLiteral("明细输入"));

    TabSheet3 = new QWidget(RzPageWriteList);
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    auto* scan = new QHBoxLayout(TabSheet3);
    auto* barcodeGroup = new QGroupBox(QStringLiteral("条码"), TabSheet3);
    auto* barcodeLayout = new QHBoxLayout(barcodeGroup);
    CheckBox3 = new QCheckBox(QStringLiteral("条码输入"), barcodeGroup);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    edttm = new QLineEdit(barcodeGroup);
    edttm->setObjectName(QStringLiteral("edttm"));
    // Stays hidden until CheckBox3Click switches scanning on.
    edttm->setVisible(false);
    Chksl = new QCheckBox(QStringLiteral("数量"), barcodeGroup);
    Chksl->setObjectName(QStringLiteral("Chksl"));
    edtsl = new QSpinBox(barcodeGroup);
    edtsl->setObjectName(QStringLiteral("edtsl"));
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox3, edttm, Chksl, edtsl})
        barcodeLayout->addWidget(w);
    kv::connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });
    kv::connect(edttm, &QLineEdit::returnPressed, this, [this] { edttmKeyPress(); });
    // Scans are entered in capitals.
    kv::connect(edttm, &QLineEdit::textEdited, this, [this](const QString& typed) {
        // setText moves the cursor to the end, so its place is put back for typing in the middle
        // of a code. It does not emit textEdited, so the handler is not entered again.
        if (typed != typed.toUpper()) {
            const int at = edttm->cursorPosition();
            edttm->setText(typed.toUpper());
            edttm->setCursorPosition(at);
        }
    });
    scan->addWidget(barcodeGroup);
    auto* voiceGroup = new QGroupBox(QStringLiteral("语音"), TabSheet3);
    auto* voiceLayout = new QHBoxLayout(voiceGroup);
    voiceLayout->addWidget(new QLabel(QStringLiteral("语音选择"), voiceGroup));
    cbVoices = new QComboBox(voiceGroup);
    cbVoices->setObjectName(QStringLiteral("cbVoices"));
    kv::connect(cbVoices, &QComboBox::activated, this, [this] { cbVoicesChange(); });
    CheckBox2 = new QCheckBox(QStringLiteral("错误语音"), voiceGroup);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox1 = new QCheckBox(QStringLiteral("正确语音"), voiceGroup);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    for (QWidget* w : std::initializer_list<QWidget*>{cbVoices, CheckBox2, CheckBox1})
        voiceLayout->addWidget(w);
    scan->addWidget(voiceGroup);
    RzPageWriteList->addTab(TabSheet3, QStringLiteral("条码输入"));

    TabSheet4 = new QWidget(RzPageWriteList);
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    auto* details = new QVBoxLayout(TabSheet4);
    Panel4 = new QWidget(TabSheet4);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto* flags = new QHBoxLayout(Panel4);
    // The boxes show the header's flags and are read-only also while editing; the flags change
    // through the actions, as in markState, not by a tick here.
    for (const auto& [field, caption] :
         {std::pair{"Executed", "执行"}, std::pair{"Acception", "验收"}, std::pair{"Checked", "审核"},
          std::pair{"Send", "发出"}, std::pair{"Notice", "通知"}, std::pair{"Stop", "终止"},
          std::pair{"RKEnd", "入库完成"}, std::pair{"NoticeEnd", "通知完成"}}) {
        auto* box =
            new kv::DBCheckBox(QStringLiteral("cb") + QString::fromLatin1(field), QString::fromUtf8(caption), Panel4);
        box->bind(CDS_main, QString::fromLatin1(field));
        m_alwaysReadOnly << box;
        flags->addWidget(box);
    }
    details->addWidget(Panel4);
    auto* sums = new QFormLayout;
    details->addLayout(sums);
    addHeaderLabel(TabSheet4, sums, QStringLiteral("RZRemark"), QStringLiteral("备注:"), CDS_main,
                   QStringLiteral("Remark"));
    addHeaderLabel(TabSheet4, sums, QStringLiteral("RZSL"), QStringLiteral("数量:"), CDS_main, QStringLiteral("SL"));
    CX2 = addHeaderLabel(TabSheet4, sums, QStringLiteral("CX2"), QStringLiteral("优惠标准金额:"), CDS_main,
                         QStringLiteral("BZJE"));
    cxDBLabel1 = addHeaderLabel(TabSheet4, sums, QStringLiteral("cxDBLabel1"), QStringLiteral("优惠金额:"), CDS_main,
                                QStringLiteral("JE"));
    // Both standard totals are plain edits with no field behind them. showStep therefore empties
    // them along with the entry edits, and writeTotals fills them again when lines are loaded.
    auto* totalDFJE = new QLineEdit(TabSheet4);
    totalDFJE->setObjectName(QStringLiteral("edtDFJE"));
    totalDFJE->setReadOnly(true);
    sums->addRow(QStringLiteral("标准金额:"), totalDFJE);
    auto* totalDFBZJE = new QLineEdit(TabSheet4);
    totalDFBZJE->setObjectName(QStringLiteral("edtDFBZJE"));
    totalDFBZJE->setReadOnly(true);
    sums->addRow(QStringLiteral("合计标准金额:"), totalDFBZJE);
    m_totalDFJE = totalDFJE;
    m_totalDFBZJE = totalDFBZJE;
    auto* cxTextEdit7 = new QLineEdit(TabSheet4); // the product's cost price
    cxTextEdit7->setObjectName(QStringLiteral("cxTextEdit7"));
    cxTextEdit7->setVisible(false);
    details->addWidget(cxTextEdit7);
    RzPageWriteList->addTab(TabSheet4, QStringLiteral("详细信息"));

    buildSearchPanel();
    layout->addWidget(dxDockPanel2);
}

void TRouteBase::cbVoicesChange() { kv::ScanVoice::useChosen(*SpVoice, *cbVoices); }

// Fills the sets from the local cache, where each file has the name of its set except for the
// colour and size tables.
void TRouteBase::loadCacheTables()
{
    const struct {
        kv::DataSet* set;
        const char* file;
    } tables[] = {
        {Route, "Route"},
        {SpList, "SpList"},
        {StorageList, "StorageList"},
        {BarCode_Guige1, "guige1"},
        {BarCode_Guige2, "guige2"},
        {BarCode, "BarCode"},
        {CustomerList, "CustomerList"},
        {BusinessWayList, "BusinessWayList"},
        {CustomerDefineSpPrice, "CustomerDefineSpPrice"},
        {CustomerListMX, "CustomerListMX"},
    };
    for (const auto& t : tables) {
        const QString name = QString::fromLatin1(t.file);
        LoadCacheTable(*t.set, name, name + QStringLiteral("内存表加载"));
    }
}

// Keeps tab i and DjTypes entry i in step, as GridHead_PageControlPageChange turns the tab index
// straight into a code. Two business ways give three tabs, with 0 for all of them. Without any
// business way there are no tabs and DjTypes is left as it was. Tabs are added and not removed
// first, so this runs once, from the constructor.
void TRouteBase::buildBusinessWayTabs()
{
    if (!BusinessWayList->isActive() || BusinessWayList->isEmpty())
        return;
    // The first tab added becomes the current one and would emit currentChanged, which would touch
    // the line filter and the business way while the window is still being made.
    const QSignalBlocker blocker(GridHead_PageControl);
    try {
        DjTypes.clear();
        DjTypes.append({QStringLiteral("0"), QStringLiteral("全部"), QString()});
        const auto addSheet = [this](int index, const QString& caption) {
            auto* sheet = new QWidget(GridHead_PageControl);
            sheet->setObjectName(QStringLiteral("cxTabSheet") + QString::number(index));
            GridHead_PageControl->addTab(sheet, caption);
        };
        addSheet(0, QStringLiteral("全部"));
        int i = 0;
        for (BusinessWayList->first(); !BusinessWayList->eof(); BusinessWayList->next()) {
            ++i;
            DjTypes.append({BusinessWayList->fieldByName(u"BusinessWayID").asString(),
                            BusinessWayList->fieldByName(u"BusinessWayName").asString(),
                            QStringLiteral("cxTabSheet") + QString::number(i)});
            addSheet(i, DjTypes.last().name);
            GridHead_PageControl->setCurrentIndex(0);
        }
        // The loop leaves the set past its last row, so it is put back on the first for later
        // readers.
        BusinessWayList->first();
        // The strip is as high as its tabs, no higher.
        GridHead_PageControl->setMaximumHeight(GridHead_PageControl->minimumSizeHint().height());
    } catch (const std::exception& e) {
        // A failure here costs the tabs, not the window: it is reported and the constructor goes
        // on.
        kv::messageBox(QString::fromUtf8(e.what()), QString(), kv::MessageButtons::Ok, kv::MessageKind::Warning);
    }
}

// Read from the property and not from the selected item, because a code that has no item in the
// list, as "0" for all may be, must still be returned.
QString TRouteBase::businessWayCode() const { return cxLookupComboBox1->property("EditValue").toString(); }

void TRouteBase::setBusinessWayCode(const QString& code)
{
    // findData gives -1 for a code that is not in the list, and the combo box then shows no
    // choice; the property set next holds the code all the same.
    cxLookupComboBox1->setCurrentIndex(cxLookupComboBox1->findData(code));
    cxLookupComboBox1->setProperty("EditValue", code);
}

void TRouteBase::GridHead_PageControlPageChange()
{
    const int tag = GridHead_PageControl->currentIndex();
    // The index is -1 when there is no tab, and DjTypes may be shorter than the tabs while these
    // are being made.
    if (tag < 0 || tag >= DjTypes.size())
        return;
    if (tag == 0) {
        // The scan code reads this text to put the filter back after numbering a new line, so it
        // must be empty whenever all lines are shown.
        LinesFilterText.clear();
        setBusinessWayCode(QStringLiteral("0"));
        CDS_delta->setFiltered(false);
        return;
    }
    // The filter is taken off before its text changes and put on afterwards, so the lines are
    // sifted anew. Code 02 gives the text " BusinessWayID ='02'".
    CDS_delta->setFiltered(false);
    LinesFilterText = QStringLiteral(" BusinessWayID ='") + DjTypes.at(tag).code + QLatin1Char('\'');
    CDS_delta->setFilter(LinesFilterText);
    CDS_delta->setFiltered(true);
    // Lines added by a scan under this tab get its business way from here.
    setBusinessWayCode(DjTypes.at(tag).code);
}

void TRouteBase::doShow()
{
    // The list is loaded at the first show only; showing the window again keeps the user's place,
    // and btnrefreshClick calls showStep directly for a reload.
    if (m_shown)
        return;
    m_shown = true;
    kv::guard([this] { showStep(); });
}

void TRouteBase::showStep()
{
    // AttachMainGrid loads the lines once in this step.
    m_inShow = true;
    // A refresh can end on the same document as before, and without this AttachMainGrid could take
    // its old lines for current ones.
    m_linesLoad.forget();
    const auto showEnds = qScopeGuard([this] { m_inShow = false; });
    // The base's part: the entry controls cleared, the product classes, the business way, the rights.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (!kv::isDataAwareEdit(edit) && edit->parent() != cxLookupComboBox1 && edit->parent() != edtsl)
            edit->clear();
    // Bound boxes are passed over, since they show the header's flags and clearing them here would
    // go against the row.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        if (!kv::isDataAwareEdit(box))
            box->setChecked(false);
    OpenServerQuery(QStringLiteral("select productid,spproperty1 as dldm,lbmc as dlmc from VW_SplistView order by "
                                   "productid"),
                    QString(), *ProType);
    cxLookupComboBox1->clear();
    if (BusinessWayList->isActive())
        for (int row = 0; row < BusinessWayList->recordCount(); ++row)
            cxLookupComboBox1->addItem(
                BusinessWayList->displayTextAt(row, BusinessWayList->fieldByName(u"BusinessWayName").index()),
                BusinessWayList->valueAt(row, BusinessWayList->fieldByName(u"BusinessWayID").index()));
    // The first business way is the default. This also replaces the EditValue property, which
    // emptying the combo box leaves untouched.
    if (cxLookupComboBox1->count() > 0)
        setBusinessWayCode(cxLookupComboBox1->itemData(0).toString());
    SetLimit();
    SetEditControlsState();

    // The document's part: the pending-acceptance button, the search state, the list.
    if (m_kind.delivery)
        ToolButton6->setVisible(HasRightsItem(m_kind.rightsItem("008")));
    cxComboBox2->setCurrentText(QStringLiteral("全部"));
    ShowWaitMessage(QStringLiteral("请稍等"));
    // A failed list is noted and not thrown at once, because the closing steps must run in either
    // case: they take down the wait text, set the buttons and apply the price rights. The abort
    // follows at the end.
    bool listed = true;
    try {
        loadList();
    } catch (...) {
        listed = false;
    }
    if (!listed)
        kv::messageBox(m_kind.listFailure, QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
    closingSteps();
    if (!listed)
        throw kv::EAbort();
}

void TRouteBase::loadList()
{
    // The old lines go before the new list is asked for, so they are not shown beside headers they
    // do not belong to.
    if (CDS_delta->isActive())
        CDS_delta->close();
    kv::MainWindow* main = kv::mainWindow();
    // BillCount is used as a number of days: with 30 the list starts thirty days before the
    // server's current date, that day included.
    const int days = main->information().fieldByName(u"BillCount").asInteger();
    const QString start = ShortDateText(GetServerDate().addDays(-days));
    const QString user = quotedSql(main->UserCode);
    // The user sees documents whose DM1 is among the storages listed for him in UserListMX; a user
    // with no rows there sees the documents of all storages.
    const QString condition = QStringLiteral(" djrq >='") + start
                              + QStringLiteral("' AND ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =") + user
                              + QStringLiteral(" AND CKDM=DM1) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =")
                              + user + QStringLiteral(" ))");
    const QString sql = QStringLiteral("select * from ") + m_kind.headerTable + QStringLiteral(" where ") + condition
                        + QStringLiteral(" order by djrq desc,DJBH desc");
    // Opening a list with rows loads the first document's lines through the scroll handler. In a
    // show step AttachMainGrid then finds them held and does not ask the server again; outside one
    // it loads them a second time.
    DetachMainGrid();
    OpenServerQuery(sql, QString(), *CDS_main);
    AttachMainGrid();
    QApplication::processEvents();
}

void TRouteBase::closingSteps()
{
    SetCurrentMenuItem(m_kind.menuItem);
    ShowWaitMessage(QString());
    ControlBtnState(*CDS_main, *ToolBar1);
    SetEditControlsState();
    // A failed line load is held back until the price rights are applied. Otherwise the window
    // would stay open with the price columns as buildLayout made them, visible to everyone.
    bool attached = kv::guard([this] { AttachMainGrid(); });
    applyPriceRights();
    if (!attached)
        throw kv::EAbort();
}

// Between this and AttachMainGrid the list can be moved, searched or reopened with no load of
// lines. Clearing the flag lets hookMainScroll set the handler again.
void TRouteBase::DetachMainGrid()
{
    cxGrid2->setDataSet(nullptr);
    CDS_main->setAfterScroll(nullptr);
    m_scrollHooked = false;
}

void TRouteBase::AttachMainGrid()
{
    if (cxGrid2->dataSet() == nullptr)
        cxGrid2->setDataSet(CDS_main);
    // The hook goes in before the possible early return, so that later moves load lines even when
    // nothing is loaded now.
    hookMainScroll();
    // Within one show step the lines of a document are loaded once.
    if (m_inShow && CDS_delta->isActive() && m_linesLoad.holds(currentNumber()))
        return;
    // Outside a show step the lines are read even for the same document, since the action just
    // ended may have changed them on the server.
    CDS_mainAfterScroll();
}

// The flag makes a second call harmless, which matters because both the after-open handler and
// AttachMainGrid come here.
void TRouteBase::hookMainScroll()
{
    if (m_scrollHooked)
        return;
    CDS_main->setAfterScroll([this](kv::DataSet&) { CDS_mainAfterScroll(); });
    m_scrollHooked = true;
}

QString TRouteBase::currentNumber() const
{
    // A closed list gives an empty number, and the line statement then asks for the lines of no
    // document.
    return CDS_main->isActive() ? CDS_main->fieldByName(u"DJBH").asString().trimmed() : QString();
}

// Loads the lines of the current header. Events are let through while it waits, so it can be
// entered again by a move of the list; the ticket settles which load counts. If the user goes from
// A to B during A's wait, B's load runs inside A's, A finds itself overtaken and returns, and B's
// lines stay.
void TRouteBase::CDS_mainAfterScroll()
{
    const kv::LineLoad::Ticket load = m_linesLoad.begin();
    // Read once at the start: when the answer arrives another row may be current, and the lines
    // must be recorded under the number they were asked for.
    const QString number = currentNumber();
    // The lines grid is drawn once, with the lines loaded, not in the event passes of the load.
    const bool hold = cxGrid1->updatesEnabled();
    // Only the outermost load finds updates enabled, so only that one switches them off and on
    // again. A load nested in it leaves the drawing to the outer one.
    if (hold)
        cxGrid1->setUpdatesEnabled(false);
    const auto drawLines = qScopeGuard([this, hold] {
        if (hold)
            cxGrid1->setUpdatesEnabled(true);
    });
    const QString sql = QStringLiteral("select ") + lineColumns().join(u',') + QStringLiteral(" from  ")
                        + m_kind.linesTable + QStringLiteral("  where djbh=") + quotedSql(number);
    // The call goes out first: the wait window is built and shown and the old lines go while the
    // server steps the statement. The answer goes straight into the lines, not through a data set of
    // its own.
    const kv::ProtocolCall call = kv::protocolCall<"GetDataFromSrvRdt">(sql, QString(), QString(), QString());
    // The names of the columns come from lineColumns, so the answer has the fields that the grid
    // and the scan code read by name.
    ServerRecordSetCall lines(call.method.failure, call.name, call.args);
    ShowWaitMessage(QStringLiteral("等待"));
    // The wait window's pass lets messages through too: a move in it has loaded its own lines.
    if (load.overtaken())
        return;
    try {
        // The answer's pass lets messages through: a move of the list during it starts a newer load,
        // and the lines of the newer one stay. The grid and the sums follow once, when the lines are
        // in (or the load failed), not also when the old ones go.
        kv::RecordSet rows;
        // Each way out from here must call enableControls exactly once: the failed answer, the
        // overtaken load and the normal end all do so. A new exit between them has to do the same.
        CDS_delta->disableControls();
        CDS_delta->close();
        try {
            rows = lines.take();
        } catch (...) {
            CDS_delta->enableControls();
            throw;
        }
        // A newer load has filled CDS_delta while this one waited for its answer, so the rows
        // received are dropped and only the controls are released.
        if (load.overtaken()) {
            CDS_delta->enableControls();
            return;
        }
        CDS_delta->open(std::move(rows));
        // Recorded after the open, so that holds answers yes only for lines that are really in.
        m_linesLoad.loaded(load, number);
        cxGrid1->setProperty("GridMode", true);
        CDS_delta->enableControls();
        writeTotals();
        ShowWaitMessage(QString());
    } catch (...) {
        // With the lines closed both totals come out as 0.00, so the sums of the former document
        // do not stay on view.
        writeTotals();
        ShowWaitMessage(QString());
        // The message box below waits for the user, and the grid must be able to draw itself
        // behind it; the guard set at the start would act only after the box is gone.
        if (hold)
            cxGrid1->setUpdatesEnabled(true);
        // Guarded so that a failed reconnection does not take the place of the message about the
        // lines.
        if (m_kind.reconnectOnLinesFailure)
            kv::guard([] { ReconnectServer(); });
        kv::messageBox(QStringLiteral("数据加载出错！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Confirmation);
        throw kv::EAbort();
    }
    // Moving to another header changes the flags but not the state, so stateChanged does not cover
    // it and the buttons are set here. During an edit they are left to that handler.
    if (CDS_main->state() == kv::DataSetState::Browse || !CDS_main->isActive()) {
        ControlBtnState(*CDS_main, *ToolBar1);
        SetEditControlsState();
    }
}

void TRouteBase::writeTotals()
{
    // The two standard sums of DBSumList1, counted from the rows as they are: the list's signals may
    // still be held by a caller, and the other three sums are read only while editing.
    const auto total = [this](QStringView field) {
        // Closed lines or a missing column count as zero, so the edits show 0.00 and not an old
        // sum. Lines of 59.7 and 40.3 give 100.00.
        const bool known = CDS_delta->isActive() && CDS_delta->findField(field).isValid();
        return QString::number(known ? CDS_delta->sum(field) : 0.0, 'f', 2);
    };
    static_cast<QLineEdit*>(m_totalDFJE)->setText(total(u"DFJE"));
    static_cast<QLineEdit*>(m_totalDFBZJE)->setText(total(u"DFBZJE"));
}

void TRouteBase::btnrefreshClick()
{
    // The reload lets events through, so both buttons are off meanwhile: a second press would
    // start another reload, and a close would take the form away beneath this one.
    btnrefresh->setEnabled(false);
    btnClose->setEnabled(false);
    // Remembered before showStep replaces the list, so the user comes back to the same document.
    const QString number =
        CDS_main->isActive() && !CDS_main->isEmpty() ? CDS_main->fieldByName(u"DJBH").asString().trimmed() : QString();
    kv::guard([&] {
        // showStep ends attached to the list, so it is detached again for locate, and
        // AttachMainGrid then loads the lines of the row that is current. If the document has
        // dropped out of the list, that is not the former one.
        showStep();
        DetachMainGrid();
        if (!number.isEmpty())
            CDS_main->locate(QStringLiteral("djbh"), number);
        AttachMainGrid();
    });
    // A failed reload leaves the form to be closed all the same.
    btnClose->setEnabled(true);
    // Gives btnrefresh back its state, which was switched off above, by the rule for browsing.
    ControlBtnState(*CDS_main, *ToolBar1);
    SetEditControlsState();
}

void TRouteBase::btnNewClick()
{
    // The details tab has no entry fields, so a new document starts on the entry tab; a user
    // already on the barcode tab stays there.
    if (RzPageWriteList->currentWidget() == TabSheet4)
        RzPageWriteList->setCurrentWidget(TabSheet2);
}

void TRouteBase::btnSaveClick()
{
    // Moving the focus to the lines ends the input in whichever edit had it, before the document
    // is saved. Without lines the focus stays where it is.
    if (CDS_delta->isActive() && !CDS_delta->isEmpty())
        cxGrid1->setFocus();
}

void TRouteBase::btnCloseClick() { close(); }

// Lines and header are both asked about, since either can hold edits that were not saved.
bool TRouteBase::closeQuery() { return ConfirmDiscardEdits({CDS_delta, CDS_main}); }

void TRouteBase::doClose(kv::CloseAction& action)
{
    // The form is destroyed on closing and not just hidden, and the search window opened for it is
    // closed along with it.
    action = kv::CloseAction::Free;
    CloseRouteSearchFor(objectName());
}

void TRouteBase::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2) {
        // F2 obeys the same rules as the button: if the save button is hidden by rights or
        // disabled by the toolbar, the key does nothing. It is not passed on in either case.
        if (btnSave->isVisible() && btnSave->isEnabled())
            kv::guard([this] { btnSaveClick(); });
        return;
    }
    kv::Form::keyPressEvent(event);
}

bool TRouteBase::eventFilter(QObject* watched, QEvent* event)
{
    // A party edit shows the name, and the code as long as it has the focus: RZ12 changes from
    // JXSMC to JXSDM and back. Only the binding changes, and the event goes on to the base class
    // so that the focus works as usual.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        const struct {
            QObject* edit;
            const char* code;
            const char* name;
        } partners[] = {
            {RZ11, "QDDM", "QDMC"},
            {RZ12, "JXSDM", "JXSMC"},
            {RZ13, "DM2", "DM2MC"},
            {RZEd_DP, "DM3", "DM3MC"},
        };
        for (const auto& p : partners)
            if (watched == p.edit)
                static_cast<kv::DBButtonEdit*>(watched)->bind(CDS_main, QString::fromLatin1(in ? p.code : p.name));
    }
    return kv::Form::eventFilter(watched, event);
}

void TRouteBase::RZ11ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    TRouteSel picker;
    // A cancelled picker changes nothing. After a choice, DM1 and DM3 are emptied because they
    // were picked for the former channel, and the dealer's name goes with DM1; the warehouse in
    // DM2 is kept.
    if (picker.showModal() == kv::mrOk) {
        CDS_main->fieldByName(u"QDDM").setString(picker.Temp->fieldByName(u"QDDM").asString());
        CDS_main->fieldByName(u"DM1").setString(QString());
        CDS_main->fieldByName(u"DM3").setString(QString());
    }
}

void TRouteBase::Rz2ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    TSelectDateCon picker;
    picker.SetDate(ShortDateText(GetServerDate()));
    if (picker.showModal() == kv::mrOk) {
        const QString text = picker.GetDate();
        Rz2->setText(text);
        // The picker's text must be in ISO form, year first, for this to give a valid date. The
        // time is set to midnight, as in markState.
        CDS_main->fieldByName(u"DJRQ").setDateTime(QDateTime(QDate::fromString(text, Qt::ISODate), QTime(0, 0)));
    }
}

void TRouteBase::ControlBtnState(kv::DataSet& dataSet, kv::ToolBar& toolBar)
{
    kv::ApplyToolbarTable(m_kind.toolbar, dataSet, toolBar);
}

// Works through the object names and codes that AddStandardRights puts into the kind.
void TRouteBase::SetLimit() { kv::ApplyDocumentRights(*this, m_kind); }

// Sets what can be typed into from the state of CDS_main alone, so it can be called at any time
// and as often as needed; callers run it after ControlBtnState whenever the state or the row may
// have changed.
void TRouteBase::SetEditControlsState()
{
    const bool editing = CDS_main->isEditing();
    if (editing || CDS_main->state() == kv::DataSetState::Browse) {
        // A bound edit is open only while the header is edited and only if it is not in
        // m_alwaysReadOnly. Edits without a field are not touched here.
        for (QWidget* w : findChildren<QWidget*>())
            if (kv::isDataAwareEdit(w))
                kv::setDataAwareReadOnly(w, !editing || m_alwaysReadOnly.contains(w));
        // The list is disabled during an edit so that the user cannot move off the row being
        // edited, which would also load other lines over those being entered.
        cxGrid2->setEnabled(!editing);
        cxGrid1->setReadOnly(!editing);
    }
    // Stands outside the test of the state, so RZ3 is closed also when the list itself is closed.
    RZ3->setReadOnly(!editing);
    // A tab's state is set only when it changes: the tab bar draws itself (and a hidden tab lays the
    // tabs out) again on every call, as after each move of the list.
    for (QWidget* page : {TabSheet2, TabSheet3}) {
        const int index = RzPageWriteList->indexOf(page);
        if (RzPageWriteList->isTabEnabled(index) != editing)
            RzPageWriteList->setTabEnabled(index, editing);
    }
    // Both entry tabs are disabled while browsing, so the details tab, the only one left open,
    // comes to the front.
    if (!editing)
        RzPageWriteList->setCurrentWidget(TabSheet4);
    Panel4->setEnabled(editing);
    Panel7->setEnabled(editing);
    const int barcode = RzPageWriteList->indexOf(TabSheet3);
    // For kinds without barcode entry. Once the tab is hidden both tests fail, so the later calls
    // change nothing and cause no redraw.
    if (m_kind.hidesBarcodeTab && (RzPageWriteList->isTabVisible(barcode) || !TabSheet3->isHidden()))
        RzPageWriteList->setTabVisible(barcode, false);
}

// Each entry reads "printed column=field it is taken from". With DJ=DFJ the unit price on paper
// comes from the standard price, though the printed column keeps its name.
void TRouteBase::setPrintSources(const QString& dj, const QString& zk, const QString& bzj)
{
    const QStringList sources = {QStringLiteral("DJ=") + dj, QStringLiteral("ZK=") + zk, QStringLiteral("BZJ=") + bzj};
    CDS_PRINT->setProperty("LookupSources", sources);
    Print->setProperty("LookupSources", sources);
}

void TRouteBase::applyPriceRights()
{
    // An administrator holds every code.
    const auto granted = [this](const char* code) { return HasRightsItem(m_kind.rightsItem(code)); };
    // Starts from the full list on each call, so a right granted since the last call brings its
    // columns back.
    QStringList exportFields = exportColumns();
    // Hides grid columns and, for a missing right, removes the same fields from the export, so
    // that a price withheld on screen does not leave by the Excel file. A field with no grid
    // column is simply passed over.
    const auto showColumns = [&](std::initializer_list<const char*> fields, bool visible) {
        for (const char* field : fields) {
            const int index = cxGrid1->columnOfField(QString::fromLatin1(field));
            if (index >= 0)
                cxGrid1->setColumnVisible(index, visible);
            if (!visible)
                exportFields.removeAll(QString::fromLatin1(field));
        }
    };
    // Without a field the label is unbound and has no value to show. The cast relies on
    // buildLayout having made these two as DBEdit.
    const auto bindLabel = [this](QWidget* label, const QString& field) {
        static_cast<kv::DBEdit*>(label)->bind(field.isEmpty() ? nullptr : CDS_main, field);
    };

    // Right 016 covers the first four items of the export menu; the two Excel items do not depend
    // on it here.
    const bool print = granted("016");
    for (QAction* item : {N1, N2, N3, N4})
        item->setVisible(print);

    // Right 018 covers the standard price of the preferential group: two columns, the first price
    // edit and the CX2 total. Without the right, the masked twin takes the edit's place.
    const bool standardPrice = granted("018");
    showColumns({"BZJ", "BZJE"}, standardPrice);
    m_priceEdits.at(0)->setVisible(standardPrice);
    m_twins.at(0)->setVisible(!standardPrice);
    CX2->setVisible(true);
    bindLabel(CX2, standardPrice ? QStringLiteral("bzje") : QString());
    // Without this right documents are printed with the standard DF columns in place of the
    // preferential ones, for all three printed fields at once.
    if (standardPrice)
        setPrintSources(QStringLiteral("DJ"), QStringLiteral("ZK"), QStringLiteral("BZJ"));
    else
        setPrintSources(QStringLiteral("DFJ"), QStringLiteral("DFZK"), QStringLiteral("DFBZJ"));

    // Right 020 covers discount, unit price and amount, which are entries 1 to 3 of m_priceEdits
    // and m_twins.
    const bool discounted = granted("020");
    showColumns({"DJ", "ZK", "JE"}, discounted);
    for (int i = 1; i < 4; ++i) {
        m_priceEdits.at(i)->setVisible(discounted);
        m_twins.at(i)->setVisible(!discounted);
    }
    // The label stays in its row and loses only its field, unlike the two totals below, which are
    // hidden.
    cxDBLabel1->setVisible(true);
    bindLabel(cxDBLabel1, discounted ? QStringLiteral("JE") : QString());

    const bool standard = granted("019");
    showColumns({"DFZK", "DFJ", "DFJE"}, standard);
    m_totalDFJE->setVisible(standard);

    // Besides its two columns and the total, right 017 decides how the twins look: which twin is
    // shown depends on 018 and 020, but whether its text is readable or masked depends on 017.
    const bool total = granted("017");
    showColumns({"DFBZJ", "DFBZJE"}, total);
    m_totalDFBZJE->setVisible(total);
    for (QWidget* twin : m_twins)
        static_cast<QLineEdit*>(twin)->setEchoMode(total ? QLineEdit::Normal : QLineEdit::Password);
    // Handed over last, when all four price rights have taken their columns out.
    QExport3XLS1->setProperty("Fields", exportFields);
}
