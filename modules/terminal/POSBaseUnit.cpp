/*
 * Builds and drives the shared window for a terminal sales bill: a list of headers, the lines of
 * the current one, a scan page and a search panel. Line edits pass through DBGridEh2ColExit, which
 * compares a field with the values kept by rememberLine, works out price, discount and amount from
 * it, and is run again by the before-post hook. Scanned, imported and pasted lines are filled in
 * completely by their own code, which raises BulkAppend so that the hook leaves them as they are.
 * DBSumList1 follows the lines and carries their totals into the header and the figures on the
 * form.
 */
#include "POSBaseUnit.h"

#include <cmath>

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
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
#include "kv/docscan/DocumentScan.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/DialogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RouteSelUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/HeaderTotals.h"
#include "kv/framework/document/ScanVoice.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/speech/SpeechVoice.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

#include "SpecsChooseUnit.h"

// Shared by the whole program, not kept per window. The constructor of each bill window overwrites
// it from the main window and leaves the old value when there is no main window.
QString CurrentUserName;
// This text and the next are reloaded from the voice settings each time a bill window is
// constructed; scanRefused speaks this one, a completed scan the other.
QString VoiceErrorText;
QString VoiceCorrectText;
// This and the next two hold the parts of the latest scan. They are cleared when a scan starts and
// set right after SplitScan, so they are already filled when a later check refuses the code.
QString ScanProductCode;
QString ScanColourCode;
QString ScanSizeCode;

namespace {

// Rounds to two decimals with halves going away from zero: 0.125 becomes 12.5, then 13, then 0.13,
// and -0.125 becomes -0.13.
double round2(double v) { return std::round(v * 100.0) / 100.0; }

// A single fixed file serves as the clipboard for bill lines. btnCopyClick writes it and
// btnplasterClick reads it, so lines can travel from one bill window to another without either
// knowing the other.
QString clipboardFile() { return kv::programFile(u"CacheData/PosSell.dat"); }

// The columns a file of terminal bill lines carries, by name and kind: text, whole number, number, date.
enum class LineKind { Text, Whole, Number, Date };

// Compares families of types, not values. Whole and Number share one test, so this check does not
// tell a fractional column from a whole one.
bool kindFits(LineKind kind, kv::FieldType type)
{
    switch (kind) {
    case LineKind::Text: return kv::isTextType(type) || type == kv::FieldType::Memo;
    case LineKind::Whole:
    case LineKind::Number: return kv::isNumericType(type);
    case LineKind::Date: return type == kv::FieldType::DateTime;
    }
    // Reached only when kind holds a value outside the enum, which then counts as not fitting.
    return false;
}

// Throws naming the first column the rows lack or cannot convert.
void requireLineColumns(const kv::RecordSet& rows)
{
    using K = LineKind;
    // These are the same 34 columns that lineFields selects, so a change to one list has to be
    // made in the other. The import copies fewer columns than this, yet a file must have them all
    // to be accepted as a file of bill lines.
    static const struct {
        const char* name;
        LineKind kind;
    } columns[] = {
        {"DJBH", K::Text},        {"MXBH", K::Whole},       {"SPXH", K::Whole},    {"ProductID", K::Text},
        {"SpProperty1", K::Text}, {"SpProperty2", K::Text}, {"SL", K::Number},     {"SL1", K::Number},
        {"SL2", K::Number},       {"SL3", K::Number},       {"DJ", K::Number},     {"ZK", K::Number},
        {"JE", K::Number},        {"BZJ", K::Number},       {"VIP", K::Text},      {"BZJE", K::Number},
        {"BCJE", K::Number},      {"LQJE", K::Number},      {"Remark", K::Text},   {"CXCL", K::Text},
        {"YYY1", K::Text},        {"YYY2", K::Text},        {"YYY3", K::Text},     {"YYY4", K::Text},
        {"Spare1", K::Text},      {"Spare2", K::Text},      {"Spare3", K::Text},   {"Spare4", K::Text},
        {"Spare5", K::Number},    {"Spare6", K::Number},    {"Spare7", K::Number}, {"Spare8", K::Whole},
        {"Spare9", K::Whole},     {"Spare10", K::Date},
    };
    // Columns are found by name, so their order in the file does not matter and extra ones are
    // ignored.
    for (const auto& c : columns) {
        const QString name = QString::fromLatin1(c.name);
        const int index = rows.indexOf(name);
        if (index < 0)
            throw kv::Exception(QStringLiteral("文件缺少列 ") + name);
        const kv::FieldType type = rows.columns().at(index).type;
        if (!kindFits(c.kind, type))
            throw kv::Exception(QStringLiteral("列 ") + name + QStringLiteral(" 的类型 ") + kv::fieldTypeName(type)
                                + QStringLiteral(" 不能转换"));
    }
}

// The family's toolbar by caption.
kv::ToolbarTable posToolbar()
{
    using kv::notSet;
    using State = kv::ToolbarState;
    // Builds one rule from button captions, a state and the flags to test. The captions have to
    // match those given to addButton in buildLayout letter for letter, because a rule refers to
    // its buttons by caption.
    const auto row = [](std::initializer_list<const char*> captions, State state, QList<kv::FlagTest> flags = {}) {
        kv::ToolbarRow r;
        for (const char* caption : captions)
            r.buttons << QString::fromUtf8(caption);
        r.state = state;
        r.flags = std::move(flags);
        return r;
    };
    // The two notSet tests tie 修改, 删除, 验收 and 终止 to a bill that is neither stopped nor accepted,
    // while 打印 and 预览 carry no flag test. 检索, 查找 and 关闭 are named in no row.
    return {
        row({"保存F2", "取消"}, State::Editing),
        row({"新增", "刷新"}, State::Browsing),
        row({"修改", "删除", "验收", "终止"}, State::Document, {notSet("Stop"), notSet("Acception")}),
        row({"打印", "预览"}, State::Document),
    };
}

// Puts the label in grid column 0 and the edit in column 1 of the row. The returned pointer is a
// plain QLineEdit, so a caller that needs a ButtonEdit keeps the pointer it created, as
// buildSearchPanel does.
QLineEdit* addPanelEdit(QWidget* parent, QGridLayout* grid, QLineEdit* edit, const char* name, const char* label,
                        int row)
{
    edit->setObjectName(QString::fromLatin1(name));
    grid->addWidget(new QLabel(QString::fromUtf8(label), parent), row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

// items is one comma-separated string and has to contain 全部: setCurrentText on a box that is not
// editable picks an existing entry and otherwise leaves the first one selected.
QComboBox* addStateBox(QWidget* parent, QGridLayout* grid, const char* name, const char* label, const char* items,
                       int row)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(QString::fromUtf8(items).split(u','));
    box->setCurrentText(QStringLiteral("全部"));
    grid->addWidget(new QLabel(QString::fromUtf8(label), parent), row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

} // namespace

// Blank input counts as success with an empty date, so a caller has to look at date, not just at
// the result, to know whether a day was given. A text such as 2023-02-30 is no valid day: the
// message names the label, the result is false, and date stays empty because it is cleared before
// the text is looked at.
bool TypedSearchDate(const QString& typed, const QString& label, QString& date)
{
    date.clear();
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return true;
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (!day.isValid()) {
        kv::messageBox(QStringLiteral("“%1”不是有效的日期（yyyy-mm-dd），请重新输入！").arg(label), QString(),
                       kv::MessageButtons::Ok, kv::MessageKind::Error);
        return false;
    }
    date = ShortDateText(day);
    return true;
}

// The derived form passes in what differs between the bills: names and caption, the lines table
// and its order, and the lookup columns for price, discount and rate. The order of the steps below
// matters, since later ones use objects made by earlier ones.
TPOSBase::TPOSBase(TPOSFormValues values) : m_values(std::move(values))
{
    // Appended, so rows supplied by the derived form stand ahead of the shared ones.
    m_values.toolbar += posToolbar();
    // Both bills show the same buttons by the item numbers of their own rights prefix.
    m_values.addRights({{"btnSave", "001"},
                        {"btnNew", "002"},
                        {"btnEdit", "003"},
                        {"BtnCancel", "004"},
                        {"btnDelete", "005"},
                        {"ToolButton1", "006"},
                        {"ToolButton2", "007"},
                        {"btnLocate", "008"},
                        {"ToolButton3", "009"},
                        {"BtnPrint", "010"},
                        {"btnPre", "011"},
                        {"btnrefresh", "012"}});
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
    Guige1 = set("Guige1");
    Guige2 = set("Guige2");
    BarCode = set("BarCode");
    CustomerList = set("CustomerList");
    cds = set("cds");
    CDS_GUIGE1 = set("CDS_GUIGE1");
    CDS_GUIGE2 = set("CDS_GUIGE2");
    MaxSPXH = set("MaxSPXH");
    Print = set("Print");
    DeltaPrint = set("DeltaPrint");
    CDS_Copy = set("CDS_Copy");
    CDS_Import = set("CDS_Import");
    DX_SPImage = set("DX_SPImage");
    // These columns only describe the picture set. N8Click creates the set from them the first
    // time a picture is asked for.
    DX_SPImage->addDataField(QStringLiteral("ImageID"), kv::FieldType::String, 30);
    DX_SPImage->addDataField(QStringLiteral("ImageName"), kv::FieldType::String, 60);
    DX_SPImage->addDataField(QStringLiteral("Photo"), kv::FieldType::Blob);

    using kv::FieldType;
    // Each call adds a header field that takes the header's key value, finds the row of table
    // whose tableKey equals it, and shows that row's result column.
    const auto lookup = [this](const char* name, FieldType type, int size, kv::DataSet* table, const char* key,
                               const char* tableKey, const char* result) {
        CDS_main->addLookupField(QString::fromLatin1(name), type, size, table, QString::fromLatin1(key),
                                 QString::fromLatin1(tableKey), QString::fromLatin1(result));
    };
    lookup("QDMC", FieldType::String, 30, Route, "QDDM", "QDDM", "QDMC");
    // DM1 and DM2 are both looked up in StorageList by storageID, so one table names both sides of
    // the bill.
    lookup("DM1MC", FieldType::String, 30, StorageList, "DM1", "storageID", "storageName");
    lookup("DM2MC", FieldType::String, 30, StorageList, "DM2", "storageID", "storageName");
    // The shop is found through its stock: the header's DM1 is matched with DefStock in
    // CustomerList. DM1 thus leads to the storage name as well as to the shop's number, name and
    // price settings.
    lookup("JG", FieldType::String, 10, CustomerList, "DM1", "DefStock", "JGXZ");
    lookup("CustomerID", FieldType::String, 20, CustomerList, "DM1", "DefStock", "CustomerID");
    lookup("CustomerName", FieldType::String, 50, CustomerList, "DM1", "DefStock", "CustomerName");
    // Despite its name this field holds no amount but the name of a price column of SpList.
    // ProductButtonClick, takeProduct and btnplasterClick read the product's price from the column
    // named here.
    CDS_main->addLookupField(QStringLiteral("Price"), FieldType::String, 10, CustomerList, QStringLiteral("DM1"),
                             QStringLiteral("DefStock"), m_values.shopPrice);
    // This is the shop's discount on the header, which btnplasterClick multiplies into new prices.
    // The lines have a ZK of their own.
    CDS_main->addLookupField(QStringLiteral("zk"), FieldType::Float, 0, CustomerList, QStringLiteral("DM1"),
                             QStringLiteral("DefStock"), m_values.shopDiscount);
    CDS_main->addLookupField(QStringLiteral("kl"), FieldType::Float, 0, StorageList, QStringLiteral("DM1"),
                             QStringLiteral("storageID"), m_values.storageRate);
    CDS_delta->addLookupField(QStringLiteral("ProductName"), FieldType::String, 30, SpList, QStringLiteral("ProductID"),
                              QStringLiteral("ProductID"), QStringLiteral("ProductName"));
    CDS_delta->addLookupField(QStringLiteral("GG1MC"), FieldType::String, 20, Guige1, QStringLiteral("SpProperty1"),
                              QStringLiteral("GGDM"), QStringLiteral("GGMC"));
    CDS_delta->addLookupField(QStringLiteral("GG2MC"), FieldType::String, 20, Guige2, QStringLiteral("SpProperty2"),
                              QStringLiteral("GGDM"), QStringLiteral("GGMC"));

    // Writes the totals once more at the moment of the post, so the stored header does not depend
    // on when sumsChanged last ran. The handler reads DBSumList1 when it is called, so it can be
    // installed before the list exists, but no header may be posted until the list has been
    // created.
    CDS_main->setBeforePost([this](kv::DataSet& header) {
        if (header.isEditing())
            kv::WriteHeaderTotals(*DBSumList1, header);
    });
    DBSumList1 = kv::CreateHeaderTotals(this, CDS_delta);
    // sumsChanged writes into the figure edits that buildLayout creates further down, so no lines
    // may be opened before the layout is built.
    kv::connect(DBSumList1, &kv::DBSumList::changed, this, [this] { sumsChanged(); });

    // buildLayout has to come first: buildSearchPanel finds the bill list by its object name, and
    // hookLines connects to the selection model of the lines grid.
    buildLayout();
    buildSearchPanel();
    hookLines();

    const kv::ScanVoice::Texts voiceTexts = kv::ScanVoice::readTexts();
    VoiceErrorText = voiceTexts.error;
    VoiceCorrectText = voiceTexts.correct;
    // release gives up the returned owner's hold on the voice, and setParent passes it to the
    // form, which deletes it with its other children.
    SpVoice = kv::createSpeechVoice(this).release();
    SpVoice->setParent(this);
    kv::ScanVoice::listVoices(*SpVoice, *cbVoices);
    loadCacheTables();
    if (kv::MainWindow* main = kv::mainWindow())
        CurrentUserName = main->UserName;
}

TPOSBase::~TPOSBase()
{
    // The sum list is a child of the form and lives on while this destructor runs. Without the
    // disconnect, a change reported during teardown would call sumsChanged on a form whose members
    // are already gone; detaching the lines stops the list from following them.
    DBSumList1->disconnect(this);
    DBSumList1->setDataSet(nullptr);
}

void TPOSBase::buildLayout()
{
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
    ToolButton2 = button("ToolButton2", "终止");
    btnLocate = button("btnLocate", "检索");
    ToolButton3 = button("ToolButton3", "查找");
    BtnPrint = button("BtnPrint", "打印");
    btnPre = button("btnPre", "预览");
    btnrefresh = button("btnrefresh", "刷新");
    btnClose = button("btnClose", "关闭");
    // A button pressed again while its own call runs does nothing.
    const auto click = [this](QToolButton* b, void (TPOSBase::*handler)()) {
        // handler is a pointer to a member of the base, and the call goes through this, so a
        // virtual handler overridden in the derived form is the one that runs.
        kv::connect(b, &QToolButton::clicked, this, [this, b, handler] {
            if (b->property("kvRunning").toBool())
                return;
            b->setProperty("kvRunning", true);
            // The scope guard resets the mark when the handler throws as well; otherwise one
            // failed call would leave the button dead for the rest of the window's life.
            const auto done = qScopeGuard([b] { b->setProperty("kvRunning", false); });
            (this->*handler)();
        });
    };
    click(btnSave, &TPOSBase::btnSaveClick);
    click(btnNew, &TPOSBase::btnNewClick);
    click(btnEdit, &TPOSBase::btnEditClick);
    click(BtnCancel, &TPOSBase::BtnCancelClick);
    click(btnDelete, &TPOSBase::btnDeleteClick);
    click(ToolButton1, &TPOSBase::ToolButton1Click);
    click(ToolButton2, &TPOSBase::ToolButton2Click);
    click(btnLocate, &TPOSBase::btnLocateClick);
    click(ToolButton3, &TPOSBase::ToolButton3Click);
    click(BtnPrint, &TPOSBase::BtnPrintClick);
    click(btnPre, &TPOSBase::btnPreClick);
    click(btnrefresh, &TPOSBase::btnrefreshClick);
    kv::connect(btnClose, &QToolButton::clicked, this, [this] { close(); });

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    auto* RzSizePanel1 = new QWidget(this);
    // buildSearchPanel finds this widget by its object name in order to place the search panel
    // beside it, so the name has to stay the same in both methods.
    RzSizePanel1->setObjectName(QStringLiteral("RzSizePanel1"));
    auto* left = new QVBoxLayout(RzSizePanel1);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), RzSizePanel1);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->setTitleButtons(true);
    const int accepted = DBGridEh1->addColumn(QStringLiteral("Acception"), QStringLiteral("验收"), 40);
    DBGridEh1->setColumnCheckBox(accepted);
    DBGridEh1->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 110);
    DBGridEh1->addColumn(QStringLiteral("DJRQ"), QStringLiteral("日期"), 90);
    DBGridEh1->setDataSet(CDS_main);
    kv::connect(DBGridEh1, &kv::DataGrid::titleClick, this, [this](int, const QString& field) {
        // Ascending first; the same title again while ascending turns it round.
        const bool descending =
            CDS_main->property("kvSortField").toString() == field && !CDS_main->property("kvSortDescending").toBool();
        CDS_main->setSort(descending ? field + QStringLiteral(" DESC") : field);
        // The sort state lives in properties on CDS_main. Three clicks on DJRQ give DJRQ, DJRQ
        // DESC and DJRQ again, and a click on DJBH after that starts ascending.
        CDS_main->setProperty("kvSortField", field);
        CDS_main->setProperty("kvSortDescending", descending);
        DBGridEh1->setSortMarker(field, descending);
    });
    left->addWidget(DBGridEh1);
    body->addWidget(RzSizePanel1, 1);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 3);
    auto* header = new QHBoxLayout;
    right->addLayout(header);
    // For header fields that are shown but not typed. SetEditState does not touch these edits, so
    // they stay read-only while the bill is being edited.
    const auto readOnly = [this](QWidget* parent, QFormLayout* form, const char* name, const char* label,
                                 const char* field) {
        auto* edit = new kv::DBEdit(QString::fromLatin1(name), parent);
        edit->bind(CDS_main, QString::fromLatin1(field));
        edit->setReadOnly(true);
        form->addRow(QString::fromUtf8(label), edit);
        return edit;
    };
    auto* info = new QGroupBox(QStringLiteral("单据信息"), this);
    auto* infoForm = new QFormLayout(info);
    RZ1 = readOnly(info, infoForm, "RZ1", "单据编号", "DJBH");
    Rz2 = new kv::DBButtonEdit(QStringLiteral("Rz2"), info);
    Rz2->bind(CDS_main, QStringLiteral("DJRQ"));
    infoForm->addRow(QStringLiteral("单据日期"), Rz2);
    RZ3 = new kv::DBEdit(QStringLiteral("RZ3"), info);
    RZ3->bind(CDS_main, QStringLiteral("DJGL"));
    infoForm->addRow(QStringLiteral("关联单号"), RZ3);
    RZ4 = new kv::DBButtonEdit(QStringLiteral("RZ4"), info);
    RZ4->bind(CDS_main, QStringLiteral("SupplementTime"));
    infoForm->addRow(QStringLiteral("补单日期"), RZ4);
    kv::connect(Rz2, &kv::ButtonEdit::buttonClicked, this, [this] { kv::guard([this] { Rz2ButtonClick(); }); });
    kv::connect(RZ4, &kv::ButtonEdit::buttonClicked, this, [this] { kv::guard([this] { RZ4ButtonClick(); }); });
    header->addWidget(info);

    auto* parties = new QGroupBox(QStringLiteral("供需方"), this);
    auto* partyForm = new QFormLayout(parties);
    // The edit is first bound to a display field such as CustomerName. eventFilter binds it to the
    // code field while it has the focus, so which field the edit writes depends on the focus.
    const auto party = [&](const char* name, const char* label, const char* field) {
        auto* edit = new kv::DBButtonEdit(QString::fromLatin1(name), parties);
        edit->bind(CDS_main, QString::fromLatin1(field));
        edit->installEventFilter(this);
        partyForm->addRow(QString::fromUtf8(label), edit);
        return edit;
    };
    RZ11 = party("RZ11", "渠道", "QDMC");
    RZ12 = party("RZ12", "商店", "CustomerName");
    RZ13 = party("RZ13", "仓库", "DM2MC");
    // The warehouse is shown without a picker button. SetEditState leaves RZ13 out of its list, so
    // the button does not come back when editing starts.
    RZ13->setButtonVisible(false);
    kv::connect(RZ11, &kv::ButtonEdit::buttonClicked, this, [this] { kv::guard([this] { RZ11ButtonClick(); }); });
    kv::connect(RZ12, &kv::ButtonEdit::buttonClicked, this, [this] { kv::guard([this] { RZ12ButtonClick(); }); });
    header->addWidget(parties);

    auto* extra = new QGroupBox(QStringLiteral("附加信息"), this);
    auto* extraForm = new QFormLayout(extra);
    readOnly(extra, extraForm, "RZ31", "制单人", "ZDR");
    readOnly(extra, extraForm, "RZ21", "制单日期", "ZDRQ");
    readOnly(extra, extraForm, "RZ32", "验收人", "Accepter");
    readOnly(extra, extraForm, "RZ22", "验收日期", "AccTime");
    readOnly(extra, extraForm, "RZ33", "终止人", "Stoper");
    readOnly(extra, extraForm, "RZ23", "终止日期", "StopTime");
    header->addWidget(extra);

    auto* Panel8 = new QWidget(this);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    auto* strip = new QHBoxLayout(Panel8);
    const auto lineButton = [&](const char* name, const char* caption) {
        auto* b = new QToolButton(Panel8);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromUtf8(caption));
        strip->addWidget(b);
        return b;
    };
    kv::connect(lineButton("btnDeldelta", "删明细"), &QToolButton::clicked, this,
                [this] { kv::guard([this] { btnDeldeltaClick(); }); });
    kv::connect(lineButton("btndelMain", "删商品"), &QToolButton::clicked, this,
                [this] { kv::guard([this] { btndelMainClick(); }); });
    btnCopy = lineButton("btnCopy", "复制");
    btnplaster = lineButton("btnplaster", "粘贴");
    kv::connect(btnCopy, &QToolButton::clicked, this, [this] { kv::guard([this] { btnCopyClick(); }); });
    kv::connect(btnplaster, &QToolButton::clicked, this, [this] { kv::guard([this] { btnplasterClick(); }); });
    auto* RzMenuButton1 = lineButton("RzMenuButton1", "单据导出");
    RzMenuButton1->setPopupMode(QToolButton::InstantPopup);
    auto* PopupMenu1 = new QMenu(RzMenuButton1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [](QMenu* menu, const char* name, const char* caption) {
        QAction* action = menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    N1 = item(PopupMenu1, "N1", "标准格式");
    N2 = item(PopupMenu1, "N2", "扩展格式");
    N2->setEnabled(false);
    N4 = item(PopupMenu1, "N4", "打印设置");
    RzMenuButton1->setMenu(PopupMenu1);
    RzBitBtn3 = lineButton("RzBitBtn3", "数据导入");
    kv::connect(RzBitBtn3, &QToolButton::clicked, this, [this] { kv::guard([this] { RzBitBtn3Click(); }); });
    strip->addStretch();
    right->addWidget(Panel8);

    DBGridEh2 = new kv::DataGrid(QStringLiteral("DBGridEh2"), this);
    DBGridEh2->setReadOnly(true);
    DBGridEh2->setDataSet(CDS_delta);
    PopupMenu2 = new QMenu(DBGridEh2);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    N3 = item(PopupMenu2, "N3", "打开颜色选择框");
    N5 = item(PopupMenu2, "N5", "打开尺码选择框");
    N6 = item(PopupMenu2, "N6", "关闭颜色选择框");
    N7 = item(PopupMenu2, "N7", "关闭尺码选择框");
    N8 = item(PopupMenu2, "N8", "显示商品图片");
    for (QAction* a : {N3, N5, N6, N7})
        a->setCheckable(true);
    kv::connect(N8, &QAction::triggered, this, [this] { kv::guard([this] { N8Click(); }); });
    DBGridEh2->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area this signal gives the position in viewport coordinates, so the viewport
    // has to translate it. Going through the grid itself would shift the menu by the size of the
    // headers.
    kv::connect(DBGridEh2, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& at) { PopupMenu2->popup(DBGridEh2->viewport()->mapToGlobal(at)); });
    right->addWidget(DBGridEh2, 1);
    // As a child of the viewport the button is clipped together with the cells. It takes no focus,
    // so pressing it does not pull the focus out of the cell being edited.
    ProductButton = new QToolButton(DBGridEh2->viewport());
    ProductButton->setObjectName(QStringLiteral("ProductButton"));
    ProductButton->setText(QStringLiteral("…"));
    ProductButton->setFocusPolicy(Qt::NoFocus);
    ProductButton->hide();
    kv::connect(ProductButton, &QToolButton::clicked, this, [this] { kv::guard([this] { ProductButtonClick(); }); });
    // The form watches the viewport's paint and resize events so that eventFilter can keep
    // ProductButton on the current line.
    DBGridEh2->viewport()->installEventFilter(this);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    right->addWidget(RzPageControl1);

    TbsInfo = new QWidget(RzPageControl1);
    TbsInfo->setObjectName(QStringLiteral("TbsInfo"));
    auto* status = new QGridLayout(TbsInfo);
    // column counts pairs of label and edit: column 2 puts the label in grid column 4 and the edit
    // in grid column 5.
    const auto figure = [&](const char* name, const char* label, int column) {
        auto* edit = new QLineEdit(TbsInfo);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        status->addWidget(new QLabel(QString::fromUtf8(label), TbsInfo), 0, column * 2);
        status->addWidget(edit, 0, column * 2 + 1);
        return edit;
    };
    cxCurrencyEdit1 = figure("cxCurrencyEdit1", "数量", 0);
    cxCurrencyEdit2 = figure("cxCurrencyEdit2", "标准金额", 1);
    cxCurrencyEdit3 = figure("cxCurrencyEdit3", "实际金额", 2);
    Remark = new kv::DBEdit(QStringLiteral("Remark"), TbsInfo);
    Remark->bind(CDS_main, QStringLiteral("Remark"));
    status->addWidget(new QLabel(QStringLiteral("备注"), TbsInfo), 1, 0);
    status->addWidget(Remark, 1, 1, 1, 3);
    // The two boxes only display the header's flags. They are disabled so that ticking them cannot
    // change the bill, and nothing in SetEditState enables them.
    for (const auto& [field, caption, column] : {std::tuple{"Acception", "验收", 4}, std::tuple{"Stop", "终止", 5}}) {
        auto* box =
            new kv::DBCheckBox(QStringLiteral("cb") + QString::fromLatin1(field), QString::fromUtf8(caption), TbsInfo);
        box->bind(CDS_main, QString::fromLatin1(field));
        box->setEnabled(false);
        status->addWidget(box, 1, column);
    }
    RzPageControl1->addTab(TbsInfo, QStringLiteral("状态信息"));

    TBSBacodeInput = new QWidget(RzPageControl1);
    TBSBacodeInput->setObjectName(QStringLiteral("TBSBacodeInput"));
    auto* scan = new QHBoxLayout(TBSBacodeInput);
    CheckBox3 = new QCheckBox(QStringLiteral("条码输入"), TBSBacodeInput);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    kv::connect(CheckBox3, &QCheckBox::clicked, this, [this] { kv::guard([this] { CheckBox3Click(); }); });
    edttm = new QLineEdit(TBSBacodeInput);
    edttm->setObjectName(QStringLiteral("edttm"));
    edttm->setVisible(false);
    // Enter ends a code, so a scanner that sends Enter after its digits and a user who types the
    // code by hand take the same path.
    kv::connect(edttm, &QLineEdit::returnPressed, this, [this] { kv::guard([this] { edttmKeyPress(); }); });
    chksl = new QCheckBox(QStringLiteral("数量"), TBSBacodeInput);
    chksl->setObjectName(QStringLiteral("chksl"));
    edtsl = new QSpinBox(TBSBacodeInput);
    edtsl->setObjectName(QStringLiteral("edtsl"));
    edtsl->setRange(0, 99999);
    auto* voices = new QGroupBox(QStringLiteral("语音"), TBSBacodeInput);
    auto* voiceRow = new QHBoxLayout(voices);
    voiceRow->addWidget(new QLabel(QStringLiteral("语音选择"), voices));
    cbVoices = new QComboBox(voices);
    cbVoices->setObjectName(QStringLiteral("cbVoices"));
    // activated is emitted for a choice made by the user and not for changes made by code, so
    // filling the box from the constructor does not select a voice.
    kv::connect(cbVoices, &QComboBox::activated, this, [this] { cbVoicesChange(); });
    CheckBox1 = new QCheckBox(QStringLiteral("正确语音"), voices);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("错误语音"), voices);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    for (QWidget* w : std::initializer_list<QWidget*>{cbVoices, CheckBox1, CheckBox2})
        voiceRow->addWidget(w);
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox3, edttm, chksl, edtsl, voices})
        scan->addWidget(w);
    RzPageControl1->addTab(TBSBacodeInput, QStringLiteral("条码输入"));
}

void TPOSBase::buildSearchPanel()
{
    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("检索面板"), this);
    dxDockPanel2->setDockSide(Qt::LeftDockWidgetArea);
    dxDockPanel2->setAutoHide(true);
    QWidget* panel = dxDockPanel2->content();
    auto* grid = new QGridLayout(panel);
    cxButtonEdit3 = new kv::ButtonEdit(panel);
    addPanelEdit(panel, grid, cxButtonEdit3, "cxButtonEdit3", "日  期  从", 0);
    cxButtonEdit4 = new kv::ButtonEdit(panel);
    addPanelEdit(panel, grid, cxButtonEdit4, "cxButtonEdit4", "日  期  到", 1);
    cxTextEdit8 = addPanelEdit(panel, grid, new QLineEdit(panel), "cxTextEdit8", "单据编号", 2);
    cxButtonEdit5 = new kv::ButtonEdit(panel);
    addPanelEdit(panel, grid, cxButtonEdit5, "cxButtonEdit5", "商        店", 3);
    cxButtonEdit5->setReadOnly(true);
    cxComboBox1 = addStateBox(panel, grid, "cxComboBox1", "验收", "验收,未验收,全部", 4);
    cxComboBox2 = addStateBox(panel, grid, "cxComboBox2", "终止", "终止,未终止,全部", 5);
    cxComboBox3 = addStateBox(panel, grid, "cxComboBox3", "打印", "打印,未打印,全部", 6);
    auto* RzBitBtn1 = new QToolButton(panel);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setText(QStringLiteral("查找"));
    auto* RzBitBtn2 = new QToolButton(panel);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn2->setText(QStringLiteral("退出"));
    grid->addWidget(RzBitBtn1, 7, 0);
    grid->addWidget(RzBitBtn2, 7, 1);
    kv::connect(RzBitBtn1, &QToolButton::clicked, this, [this] { kv::guard([this] { RzBitBtn1Click(); }); });
    kv::connect(RzBitBtn2, &QToolButton::clicked, this, [this] { RzBitBtn2Click(); });
    // Each press starts the picker at the server's date whatever the edit holds, and the text
    // changes only when the picker is confirmed. edit is captured by value because the loop
    // variable no longer exists when the button is pressed.
    for (kv::ButtonEdit* edit : {cxButtonEdit3, cxButtonEdit4})
        kv::connect(edit, &kv::ButtonEdit::buttonClicked, this, [edit] {
            kv::guard([edit] {
                TSelectDateCon picker;
                picker.SetDate(ShortDateText(GetServerDate()));
                if (picker.showModal() == kv::mrOk)
                    edit->setText(picker.GetDate());
            });
        });
    auto* list = findChild<QWidget*>(QStringLiteral("RzSizePanel1"));
    // The horizontal layout of the body is not kept in a member, so it is recognised as the box
    // layout that holds the bill list. The panel goes in at the list's own index, which places it
    // directly before the list.
    for (int i = 0; i < layout()->count(); ++i)
        if (auto* body = qobject_cast<QBoxLayout*>(layout()->itemAt(i)->layout()); body && body->indexOf(list) >= 0)
            body->insertWidget(body->indexOf(list), dxDockPanel2);
    dxDockPanel2->hidePanel();
}

void TPOSBase::hookLines()
{
    // Moving to another line renews the Last values. Otherwise DBGridEh2ColExit would compare the
    // new line's quantity and prices with those of the line just left.
    CDS_delta->setAfterScroll([this](kv::DataSet&) { rememberLine(); });
    // The last gate before a line is stored. The rules show their own messages, so a refusal ends
    // in EAbort, which stops the post. Lines posted while the header is not being edited pass
    // unchecked.
    CDS_delta->setBeforePost([this](kv::DataSet& lines) {
        // CopyingLines is up while MaxLineNumber saves the lines. takeProduct calls that method,
        // so without this test a post caused by the saving could lead back into takeProduct.
        if (CopyingLines || !CDS_main->isEditing())
            return;
        if (CDS_main->fieldByName(u"DM1").asString().trimmed().isEmpty()) {
            ShowDialog(QStringLiteral("请先选择终端代号！"));
            throw kv::EAbort();
        }
        // Stands below the terminal test on purpose: scanned, imported and pasted lines need a
        // terminal code too, but their products and prices are not to be worked out again.
        if (BulkAppend)
            return;
        // Catches a product typed just before the post, when its column has not been left and its
        // rule has not run. A product equal to LastProductID has been taken already.
        const QString product = lines.fieldByName(u"ProductID").asString().trimmed();
        if (!product.isEmpty() && product != LastProductID && !takeProduct(true))
            throw kv::EAbort();
        // A colour or size is checked here only if the cursor is still in its column; a column
        // left earlier had its rule run at that time.
        const int current = DBGridEh2->gridColumnAt(DBGridEh2->currentIndex().column());
        const QString at = current >= 0 ? DBGridEh2->column(current).fieldName.toUpper() : QString();
        if ((at == u"SPPROPERTY1" || at == u"SPPROPERTY2") && !DBGridEh2ColExit(DBGridEh2->column(current).fieldName))
            throw kv::EAbort();
        // A rule returns at once when its field equals the remembered value, so only what was
        // typed is worked out. With BZJ 100, SL 2 and ZK changed to 0.9, the SL rule passes, the
        // ZK rule sets DJ to 90 and JE to 180 and remembers them, and the DJ and JE rules then see
        // no change.
        for (const char* field : {"SL", "ZK", "DJ", "JE"})
            if (!DBGridEh2ColExit(QString::fromLatin1(field)))
                throw kv::EAbort();
        // Stops a line that still has no product after the rules above have let it through.
        if (lines.fieldByName(u"ProductID").asString().trimmed().isEmpty()) {
            refuse(QStringLiteral("记录不能为空，请删除此空记录！！！"), QStringLiteral("ProductID"));
            throw kv::EAbort();
        }
    });
    // Runs the rule of the column being left and enters the new column only if that rule passed. A
    // move up or down within one column runs nothing here; changing lines is covered by the
    // before-post hook.
    const auto columnLeft = [this](const QModelIndex& current, const QModelIndex& previous) {
        // A refusal's move back to its column runs no rule.
        if (current.column() == previous.column() || DBGridEh2->isReadOnly() || m_refocusing)
            return;
        // The view's column numbers and the grid's own column list are numbered separately, and
        // gridColumnAt translates between them. -1 stands for no column, as when there was no
        // earlier cell.
        const int left = previous.isValid() ? DBGridEh2->gridColumnAt(previous.column()) : -1;
        bool passed = true;
        if (left >= 0)
            kv::guard([&] { passed = DBGridEh2ColExit(DBGridEh2->column(left).fieldName); });
        const int entered = current.isValid() ? DBGridEh2->gridColumnAt(current.column()) : -1;
        if (passed && entered >= 0 && CDS_main->isEditing())
            kv::guard([&] { DBGridEh2ColEnter(DBGridEh2->column(entered).fieldName); });
    };
    // Qt gives a view a new selection model when its model is replaced, so this connection holds
    // for the present one only. That is why hookLines runs after buildLayout has given the grid
    // its data set.
    if (QItemSelectionModel* selection = DBGridEh2->selectionModel())
        kv::connect(selection, &QItemSelectionModel::currentChanged, this, columnLeft);
    // Only a move to another control of the form leaves the grid; a cell editor or a box over it does not.
    kv::connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // old or now is null when the focus enters or leaves the whole application, so switching
        // to another program and back does not run the exit check.
        const auto inGrid = [this](const QWidget* w) { return w == DBGridEh2 || DBGridEh2->isAncestorOf(w); };
        if (old != nullptr && now != nullptr && inGrid(old) && !inGrid(now) && now->window() == DBGridEh2->window())
            kv::guard([this] { DBGridEh2Exit(); });
    });
}

// Fills the seven local tables behind the lookups, the price reading and the barcode check. The
// names in the table are those of the cached tables and differ in case from the members for Guige1
// and Guige2.
void TPOSBase::loadCacheTables()
{
    const struct {
        kv::DataSet* set;
        const char* file;
    } tables[] = {
        {Route, "Route"},   {SpList, "SpList"},   {StorageList, "StorageList"},   {Guige1, "guige1"},
        {Guige2, "guige2"}, {BarCode, "BarCode"}, {CustomerList, "CustomerList"},
    };
    for (const auto& t : tables) {
        const QString name = QString::fromLatin1(t.file);
        LoadCacheTable(*t.set, name, name + QStringLiteral("内存表加载"));
    }
}

void TPOSBase::doShow()
{
    // The steps below are for the first showing only. A second run would wipe what the user has
    // entered and start showStep again.
    if (m_shown)
        return;
    m_shown = true;
    kv::clearPlainEntries(this, edtsl);
    edttm->setVisible(false);
    ScanBusy = false;
    BulkAppend = false;
    kv::guard([this] { showStep(); });
}

bool TPOSBase::closeQuery() { return ConfirmDiscardEdits({CDS_delta, CDS_main}); }

void TPOSBase::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

void TPOSBase::keyPressEvent(QKeyEvent* event)
{
    // Goes through click, so the key obeys the same running mark as the mouse and does nothing
    // while saving is hidden or disabled. F2 is used up here even then and is not passed on.
    if (event->key() == Qt::Key_F2) {
        if (btnSave->isVisible() && btnSave->isEnabled())
            btnSave->click();
        return;
    }
    kv::Form::keyPressEvent(event);
}

bool TPOSBase::eventFilter(QObject* watched, QEvent* event)
{
    // The product button rides on the current line's first cell wherever the grid scrolls or sizes.
    if (DBGridEh2 != nullptr && watched == DBGridEh2->viewport()
        && (event->type() == QEvent::Paint || event->type() == QEvent::Resize))
        placeProductButton();
    // While a party edit has the focus it shows and takes the code, and afterwards the name: RZ12
    // changes between CustomerID and CustomerName. The lookup name cannot be stored, so typing has
    // to reach the code field.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        const struct {
            QObject* edit;
            const char* code;
            const char* name;
        } parties[] = {{RZ11, "QDDM", "QDMC"}, {RZ12, "CustomerID", "CustomerName"}, {RZ13, "DM2", "DM2MC"}};
        for (const auto& p : parties)
            if (watched == p.edit)
                static_cast<kv::DBButtonEdit*>(watched)->bind(CDS_main, QString::fromLatin1(in ? p.code : p.name));
    }
    // The events are only observed. The base class still decides whether one is swallowed, so
    // painting and focus changes go on as usual.
    return kv::Form::eventFilter(watched, event);
}

// A closed or empty header set gives an empty string, so callers do not have to test the set
// before asking for the number.
QString TPOSBase::currentNumber() const
{
    return CDS_main->isActive() && !CDS_main->isEmpty() ? CDS_main->fieldByName(u"DJBH").asString().trimmed()
                                                        : QString();
}

// Runs one piece of server work for a button. EAbort passes through unchanged, since the step
// ended itself; other exceptions clear the wait message, show the connection error, enable the
// pressed button again and go on as EAbort, so the caller stops without reporting twice. pressed
// may be null when no button is involved.
void TPOSBase::serverStep(QToolButton* pressed, const std::function<void()>& step)
{
    try {
        step();
    } catch (const kv::EAbort&) {
        throw;
    } catch (...) {
        ShowWaitMessage(QString());
        kv::messageBox(QStringLiteral("远程数据连接错误！"), QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
        if (pressed != nullptr)
            pressed->setEnabled(true);
        throw kv::EAbort();
    }
}

void TPOSBase::ControlBtnState(kv::DataSet& header, kv::ToolBar& toolBar)
{
    try {
        kv::ApplyToolbarTable(m_values.toolbar, header, toolBar);
    } catch (...) {
        // the rule swallows its own failures
    }
}

// Opens or locks the form according to the header's state. The bill list is disabled during an
// edit so that the user cannot move to another header while the lines on screen belong to the one
// being changed.
void TPOSBase::SetEditState(kv::DataSet& header)
{
    const bool editing = header.isEditing();
    // In a state that is neither editing nor browsing, such as a closed set, both grids keep their
    // present setting.
    if (editing || header.state() == kv::DataSetState::Browse) {
        DBGridEh1->setEnabled(!editing);
        DBGridEh2->setEnabled(true);
        DBGridEh2->setReadOnly(!editing);
    }
    // The casts give the list a single element type, which the braces need since the four edits
    // are not declared as ButtonEdit.
    for (kv::ButtonEdit* edit : {static_cast<kv::ButtonEdit*>(Rz2), static_cast<kv::ButtonEdit*>(RZ4),
                                 static_cast<kv::ButtonEdit*>(RZ11), static_cast<kv::ButtonEdit*>(RZ12)}) {
        kv::setDataAwareReadOnly(edit, !editing);
        edit->setButtonVisible(editing);
    }
    kv::setDataAwareReadOnly(RZ3, !editing);
    kv::setDataAwareReadOnly(Remark, !editing);
    // The scan page exists for the user only during an edit. Its tab is made visible or hidden
    // before the page is selected, so the scan page is never chosen while its tab is hidden.
    const int barcode = RzPageControl1->indexOf(TBSBacodeInput);
    RzPageControl1->setTabVisible(barcode, editing);
    RzPageControl1->setCurrentWidget(editing ? TBSBacodeInput : TbsInfo);
    // These texts are emptied at each refresh, including the dates and the bill number of the
    // search panel. The three state boxes are not in the list and keep their choice.
    for (QLineEdit* edit : {edttm, cxTextEdit8, static_cast<QLineEdit*>(cxButtonEdit3),
                            static_cast<QLineEdit*>(cxButtonEdit4), static_cast<QLineEdit*>(cxButtonEdit5)})
        edit->clear();
    // The visibility has to be set first, because placeProductButton returns at once while the
    // button is hidden.
    ProductButton->setVisible(editing);
    placeProductButton();
}

void TPOSBase::placeProductButton()
{
    // isHidden asks whether the button itself was hidden, not whether it is on screen, so it can
    // be placed before the window appears.
    if (ProductButton->isHidden() || DBGridEh2->model() == nullptr || DBGridEh2->columnCount() == 0)
        return;
    const int column = DBGridEh2->viewColumnOf(0);
    // Without a current line the button sits at the top of the grid at the height of a normal row,
    // so the first product can be picked for a bill that has no lines yet.
    const int row = DBGridEh2->currentIndex().isValid() ? DBGridEh2->currentIndex().row() : -1;
    const int top = row >= 0 ? DBGridEh2->rowViewportPosition(row) : 0;
    const int height = row >= 0 ? DBGridEh2->rowHeight(row) : DBGridEh2->verticalHeader()->defaultSectionSize();
    // A square as high as the row, flush with the right edge of the cell: a column starting at 0
    // and 120 wide with rows of 24 puts the button at 96.
    const QRect place(DBGridEh2->columnViewportPosition(column) + DBGridEh2->columnWidth(column) - height, top, height,
                      height);
    // Moved only when the place really changes. This method runs from the viewport's paint event,
    // and moving a child causes another paint, so moving it each time would keep the grid
    // repainting.
    if (ProductButton->geometry() != place)
        ProductButton->setGeometry(place);
}

// Takes a product from the picker into the current line, or into a new one when the bill has none.
// The product, its colours and its sizes are checked before the line is touched, so a refusal
// leaves the line as it was.
void TPOSBase::ProductButtonClick()
{
    if (!CDS_main->isEditing() || !CDS_delta->isActive())
        return;
    TProductSel picker;
    if (picker.showModal() != kv::mrOk)
        return;
    const QString product = picker.Temp->fieldByName(u"ProductID").asString().trimmed().toUpper();
    if (!SpList->isActive() || !SpList->locate(QStringLiteral("ProductID"), product))
        return;
    const struct {
        const char* table;
        kv::DataSet* into;
        const char* missing;
    } properties[] = {
        {"spguige1", CDS_GUIGE1, "此商品没有对应的颜色，商品不完成，请验证商品信息完整后，再进行业务处理！！！"},
        {"spguige2", CDS_GUIGE2, "此商品没有对应的尺码，商品不完成，请验证商品信息完整后，再进行业务处理！！！"},
    };
    // Ordering by ggdm and taking one row makes the lowest colour code and the lowest size code
    // the starting values; the user can change them in the grid. A product without either is
    // refused.
    for (const auto& p : properties) {
        OpenServerQuery(QStringLiteral("select top 1 spdm,ggdm from %1 where spdm=").arg(QLatin1String(p.table))
                            + quotedSql(product) + QStringLiteral(" order by ggdm"),
                        QString(), *p.into);
        if (p.into->isEmpty()) {
            kv::messageBox(QString::fromUtf8(p.missing), QString());
            return;
        }
    }
    kv::DataSet& l = *CDS_delta;
    if (l.isEmpty())
        l.append();
    else if (!l.isEditing())
        l.edit();
    // A new line takes the next number; a line already numbered keeps its own.
    if (l.state() == kv::DataSetState::Insert) {
        ++LineCounter;
        l.fieldByName(u"SL").setFloat(1);
        l.fieldByName(u"SPXH").setInteger(LineCounter);
    }
    l.fieldByName(u"DJBH").setString(CDS_main->fieldByName(u"DJBH").asString());
    l.fieldByName(u"ProductID").setString(product);
    l.fieldByName(u"SpProperty1").setString(CDS_GUIGE1->fieldByName(u"ggdm").asString().trimmed());
    l.fieldByName(u"SpProperty2").setString(CDS_GUIGE2->fieldByName(u"ggdm").asString().trimmed());
    l.fieldByName(u"ZK").setFloat(1);
    // The header names the price column. If it names none, or one that SpList does not have, the
    // line keeps its prices. Otherwise list price and selling price start out equal, which agrees
    // with the discount of 1 set above.
    const QString column = CDS_main->fieldByName(u"Price").asString().trimmed();
    if (!column.isEmpty() && SpList->findField(column).isValid()) {
        const double price = SpList->fieldByName(column).asFloat();
        l.fieldByName(u"BZJ").setFloat(price);
        l.fieldByName(u"DJ").setFloat(price);
    }
    // Makes the values just written the ones to compare with, so that the rules do not take the
    // picked product for something the user typed afterwards.
    rememberLine();
}

void TPOSBase::toolbarRefresh()
{
    ControlBtnState(*CDS_main, *ToolBar1);
    SetEditState(*CDS_main);
}

// Gives the highest line number in use, or -1 for a closed or empty set; callers turn a negative
// result into line number 1.
int TPOSBase::MaxLineNumber(kv::DataSet& lines)
{
    // Raised before the set is saved and lowered on each way out, so the before-post hook stays
    // quiet during the copy.
    CopyingLines = true;
    const auto done = qScopeGuard([this] { CopyingLines = false; });
    if (!lines.isActive() || lines.isEmpty())
        return -1;
    // Every line, whatever the set's filter, through the scratch copy of the lines.
    const QString path = kv::programFile(u"CacheData/PosDelta.dat");
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The scratch file is written anew at each call, and MaxSPXH is opened on what was read back.
    // CDS_delta keeps its filter and its current line, because the search runs on the copy.
    kv::saveRecordSet(*lines.recordSet(), path);
    MaxSPXH->open(kv::loadRecordSet(path));
    // The leading colons choose the free function; without them the method would find its own
    // name.
    return ::MaxLineNumber(*MaxSPXH);
}

// Shows the lines of the current header. Moving quickly through the list can start a second load
// before the first has finished; the ticket tells an older load that it has been overtaken, and it
// then returns without putting its lines under the newer header.
void TPOSBase::loadLines()
{
    const kv::LineLoad::Ticket load = m_lines.begin();
    ShowWaitMessage(QStringLiteral("等待"));
    if (load.overtaken())
        return;
    try {
        if (CDS_delta->isActive())
            CDS_delta->close();
        const QString number = currentNumber();
        // The rows go into a local set first. CDS_delta is opened on them only after the second
        // check that this load is still the latest.
        kv::DataSet rows;
        OpenServerQuery(linesStatement(number), QString(), rows);
        if (load.overtaken())
            return;
        CDS_delta->open(rows.recordSet());
        m_lines.loaded(load, number);
        // New lines raise the counter before using it, so after three loaded lines the next one
        // picked with the product button gets number 4.
        LineCounter = CDS_delta->recordCount();
        ShowWaitMessage(QString());
    } catch (...) {
        ShowWaitMessage(QString());
        kv::messageBox(QStringLiteral("数据加载出错！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Confirmation);
        throw kv::EAbort();
    }
    if (CDS_main->state() == kv::DataSetState::Browse)
        toolbarRefresh();
}

QString TPOSBase::lineFields()
{
    return QStringLiteral("DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,BZJ,VIP,BZJE,LQJE,"
                          "BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,Spare5,Spare6,Spare7,"
                          "Spare8,Spare9,Spare10");
}

// The table name and linesOrder are joined on as they are, so linesOrder has to bring its own
// leading space and its order clause. Only the bill number goes through quotedSql.
QString TPOSBase::linesStatement(const QString& number) const
{
    return QStringLiteral("select ") + lineFields() + QStringLiteral(" from  ") + m_values.linesTable
           + QStringLiteral("  where djbh=") + quotedSql(number) + m_values.linesOrder;
}

// Does nothing while the lines are filtered, so the header and the figures keep the totals last
// written instead of following a partial view of the bill.
void TPOSBase::sumsChanged()
{
    if (CDS_delta->filtered())
        return;
    kv::WriteHeaderTotals(*DBSumList1, *CDS_main);
    // The sums come in the order quantity, actual amount, standard amount, which is why the third
    // edit takes sum 1 and the second takes sum 2. The order is fixed by CreateHeaderTotals.
    cxCurrencyEdit1->setText(QString::number(DBSumList1->sum(0), 'f', 0));
    cxCurrencyEdit3->setText(QString::number(DBSumList1->sum(1), 'f', 2));
    cxCurrencyEdit2->setText(QString::number(DBSumList1->sum(2), 'f', 2));
}

void TPOSBase::btnDeldeltaClick()
{
    if (CDS_main->isEditing() && CDS_delta->isActive() && !CDS_delta->isEmpty())
        DeleteCurrentLine(*CDS_main, *CDS_delta);
}

// Works on the product of the current line rather than on the line alone, and therefore asks
// first; btnDeldeltaClick removes a single line without asking.
void TPOSBase::btndelMainClick()
{
    if (!CDS_main->isEditing() || !CDS_delta->isActive() || CDS_delta->isEmpty())
        return;
    if (kv::messageBox(QStringLiteral("当前商品将被删除，请确认是否继续"), QString(), kv::MessageButtons::YesNo,
                       kv::MessageKind::Confirmation)
        != kv::mrYes)
        return;
    DeleteProductLines(*CDS_delta, CDS_delta->fieldByName(u"ProductID").asString());
}

// The picker starts at the server's date, not at the date on the bill, so the clock of the
// workstation plays no part. Cancelling leaves the header unchanged.
void TPOSBase::Rz2ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    TSelectDateCon picker;
    picker.SetDate(ShortDateText(GetServerDate()));
    if (picker.showModal() == kv::mrOk)
        CDS_main->fieldByName(u"DJRQ").setString(picker.GetDate());
}

void TPOSBase::RZ4ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    TSelectDateCon picker;
    picker.SetDate(ShortDateText(GetServerDate()));
    if (picker.showModal() == kv::mrOk)
        CDS_main->fieldByName(u"SupplementTime").setString(picker.GetDate());
}

// Stores only the code. The channel's name on the form follows by itself through the QDMC lookup.
void TPOSBase::RZ11ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    TRouteSel picker;
    if (picker.showModal() == kv::mrOk)
        CDS_main->fieldByName(u"QDDM").setString(picker.Temp->fieldByName(u"QDDM").asString());
}

// Auto-hide is switched off so that the panel stays open while the search is filled in;
// RzBitBtn2Click turns it on again. BillCount is a number of days: with 30 and a server date of 31
// March, the range runs from 1 March to 31 March.
void TPOSBase::btnLocateClick()
{
    dxDockPanel2->setAutoHide(false);
    dxDockPanel2->showPanel();
    const QDate today = GetServerDate();
    const int days = kv::mainWindow()->information().fieldByName(u"BillCount").asInteger();
    cxButtonEdit3->setText(ShortDateText(today.addDays(-days)));
    cxButtonEdit4->setText(ShortDateText(today));
}

void TPOSBase::RzBitBtn1Click() { CheckDateRangeText(cxButtonEdit3, cxButtonEdit4); }

void TPOSBase::RzBitBtn2Click()
{
    // findChildren searches all levels and would also return the inner edit of an editable combo
    // box. Those are skipped, and the boxes are put back to 全部 below.
    for (QLineEdit* edit : dxDockPanel2->content()->findChildren<QLineEdit*>())
        if (qobject_cast<QComboBox*>(edit->parent()) == nullptr)
            edit->clear();
    for (QComboBox* box : {cxComboBox1, cxComboBox2, cxComboBox3})
        box->setCurrentText(QStringLiteral("全部"));
    dxDockPanel2->setAutoHide(true);
    dxDockPanel2->hidePanel();
}

void TPOSBase::N8Click()
{
    if (!CDS_delta->isActive() || CDS_delta->isEmpty())
        return;
    if (!DX_SPImage->isActive())
        DX_SPImage->createDataSet();
    ShowLinePicture(*CDS_delta, *DX_SPImage);
}

void TPOSBase::cbVoicesChange() { kv::ScanVoice::useChosen(*SpVoice, *cbVoices); }

// Shows or hides the scan edit. When it appears it is emptied and given the focus, so the first
// code can be scanned without a click.
void TPOSBase::CheckBox3Click()
{
    if (!CheckBox3->isChecked()) {
        edttm->setVisible(false);
        return;
    }
    edttm->setVisible(true);
    edttm->clear();
    edttm->setFocus();
    kv::ScanVoice::prepare(*SpVoice, *cbVoices);
}

// The voice comes before the dialog so that someone looking at the goods hears the refusal at
// once. ScanBusy is dropped before the dialog opens, so a code entered from then on is not turned
// away as overlapping.
bool TPOSBase::scanRefused(const QString& text, bool spoken)
{
    if (spoken)
        kv::ScanVoice::speak(*SpVoice, VoiceErrorText, *CheckBox2);
    ScanBusy = false;
    ShowDialog(text);
    return false;
}

// Turns one scanned code into one posted line. The checks go from the form's own state to the
// barcode rules, then to the server for product, colour and size, and last to the cached tables.
// The line is appended only after all of them have passed, so a refused code leaves the bill as it
// was.
void TPOSBase::edttmKeyPress()
{
    if (CDS_main->fieldByName(u"DM1").asString().trimmed().isEmpty()) {
        ShowDialog(QStringLiteral("请先选择终端代号！"));
        return;
    }
    // Still set here means that another Enter arrived while an earlier scan was being worked on.
    // That code is dropped and the user is asked to enter it again.
    if (ScanBusy) {
        ShowDialog(QStringLiteral("请重新输入条码！！！"));
        ScanBusy = false;
        edttm->clear();
        return;
    }
    if (!CDS_main->isEditing())
        return;
    ScanBusy = true;
    const auto done = qScopeGuard([this] { ScanBusy = false; });
    ScanProductCode.clear();
    ScanColourCode.clear();
    ScanSizeCode.clear();
    kv::ScanVoice::prepare(*SpVoice, *cbVoices);
    if (!BarCode->isActive() || BarCode->isEmpty()) {
        scanRefused(QStringLiteral("条码解析规则尚未设置，请在软件供应商的指导下进行！"), true);
        return;
    }
    ScannedVariant variant;
    // Read first and then cleared before the server is asked, so the characters of the next scan
    // start in an empty edit and do not run on from this code.
    const QString code = edttm->text();
    edttm->clear();
    SplitScan(*BarCode, code, variant);
    ScanProductCode = variant.product;
    ScanColourCode = variant.colour;
    ScanSizeCode = variant.size;
    const QString product = quotedSql(variant.product.trimmed());
    // cds is reused by each of the following queries, so the stop mark has to be read before the
    // colour query replaces the rows.
    OpenServerQuery(QStringLiteral("select Productid,stop from splist where productid=") + product, QString(), *cds);
    if (cds->isEmpty()) {
        scanRefused(QStringLiteral("当前条码商品代码不存在！"), true);
        return;
    }
    if (cds->fieldByName(u"stop").asString().trimmed() == QLatin1String("1")) {
        scanRefused(QStringLiteral("当前商品已停用！"), true);
        return;
    }
    OpenServerQuery(QStringLiteral("select spdm from SpGuige1 where spdm=") + product + QStringLiteral(" and ggdm=")
                        + quotedSql(variant.colour.trimmed()),
                    QString(), *cds);
    if (cds->isEmpty()) {
        scanRefused(QStringLiteral("当前条码商品颜色代码不存在！"), true);
        return;
    }
    OpenServerQuery(QStringLiteral("select spdm from SpGuige2 where spdm=") + product + QStringLiteral(" and ggdm=")
                        + quotedSql(variant.size.trimmed()),
                    QString(), *cds);
    if (cds->isEmpty()) {
        scanRefused(QStringLiteral("当前条码商品尺码代码不存在！"), true);
        return;
    }
    // The server has confirmed the codes, but the cached tables may lack them. The call also moves
    // SpList to the product, and the product code, cost and price below are read from that row.
    if (!SpList->locate(QStringLiteral("ProductID"), variant.product)
        || !Guige1->locate(QStringLiteral("GGDM"), variant.colour)
        || !Guige2->locate(QStringLiteral("GGDM"), variant.size)) {
        scanRefused(QStringLiteral("当前条码无法解析！"), true);
        return;
    }
    // Asked before the append, so the new blank line is not part of the copy that is searched for
    // the highest number.
    const int last = MaxLineNumber(*CDS_delta);
    // Without this mark the before-post hook would find an unfamiliar product and call
    // takeProduct, which overwrites the scanned colour and size with the product's first ones.
    BulkAppend = true;
    const auto bulk = qScopeGuard([this] { BulkAppend = false; });
    CDS_delta->append();
    CDS_delta->fieldByName(u"DJBH").setString(CDS_main->fieldByName(u"DJBH").asString());
    CDS_delta->fieldByName(u"SPXH").setInteger(last < 0 ? 1 : last + 1);
    CDS_delta->fieldByName(u"ProductID").setString(SpList->fieldByName(u"ProductID").asString());
    // The quantity box counts only while chksl is ticked and its text is not blank; otherwise one
    // scan means one piece.
    const double sl = chksl->isChecked() && !edtsl->text().trimmed().isEmpty() ? edtsl->value() : 1;
    CDS_delta->fieldByName(u"SL").setFloat(sl);
    CDS_delta->fieldByName(u"Spare7").setFloat(SpList->fieldByName(u"CostPrice").asFloat());
    // The header field holds the name of a column in SpList, not a price. With 19.90 in that
    // column and a quantity of 3, both JE and BZJE become 59.70.
    const QString priceColumn = CDS_main->fieldByName(u"JGXZ").asString().trimmed();
    if (!priceColumn.isEmpty()) {
        const double p = SpList->fieldByName(priceColumn).asFloat();
        CDS_delta->fieldByName(u"BZJ").setFloat(p);
        CDS_delta->fieldByName(u"DJ").setFloat(p);
        CDS_delta->fieldByName(u"JE").setFloat(round2(sl * p));
        CDS_delta->fieldByName(u"BZJE").setFloat(round2(sl * p));
    }
    CDS_delta->fieldByName(u"ZK").setFloat(1);
    CDS_delta->fieldByName(u"SpProperty1").setString(variant.colour);
    CDS_delta->fieldByName(u"SpProperty2").setString(variant.size);
    // The counter only ever rises here: with highest number 5 and a counter of 4 it becomes 6, the
    // number just given, while a counter already at 9 stays at 9.
    LineCounter = std::max(LineCounter, last < 0 ? 1 : last + 1);
    kv::ScanVoice::speak(*SpVoice, VoiceCorrectText, *CheckBox1);
    CDS_delta->post();
    rememberLine();
    CDS_delta->last();
}

// Records product, quantity, amount, price and discount of the current line as last accepted. A
// rule does nothing when its field still equals this record, so code that writes these fields has
// to renew it, or the next rule takes the new values for user input. Without a line the record is
// emptied.
void TPOSBase::rememberLine()
{
    if (!CDS_delta->isActive() || CDS_delta->isEmpty()) {
        LastProductID.clear();
        LastSL = 0;
        LastJE = LastDJ = LastZK = 0;
        return;
    }
    LastProductID = CDS_delta->fieldByName(u"ProductID").asString().trimmed();
    LastSL = CDS_delta->fieldByName(u"SL").asInteger();
    LastJE = CDS_delta->fieldByName(u"JE").asFloat();
    LastDJ = CDS_delta->fieldByName(u"DJ").asFloat();
    LastZK = CDS_delta->fieldByName(u"ZK").asFloat();
}

// The field name is first turned into an index in the grid's column list and then into a position
// in the view. With no current row the first one is used.
void TPOSBase::focusColumn(const QString& field)
{
    const int index = DBGridEh2->columnOfField(field);
    if (index < 0 || DBGridEh2->model() == nullptr)
        return;
    const int row = std::max(0, DBGridEh2->currentRow());
    // Setting the current cell reports the change before the call returns. The mark makes
    // columnLeft ignore that report, so a refusal does not run the rule of yet another column.
    m_refocusing = true;
    const auto done = qScopeGuard([this] { m_refocusing = false; });
    DBGridEh2->setCurrentIndex(DBGridEh2->model()->index(row, DBGridEh2->viewColumnOf(index)));
}

// Returns false so that a rule can explain, put the cursor back and fail in a single return
// statement. The message comes first, and the cursor moves once it has been closed.
bool TPOSBase::refuse(const QString& text, const QString& field)
{
    kv::messageBox(text, QString());
    focusColumn(field);
    return false;
}

// Accepts the typed product and refills the line with its first colour and size, its list price
// and a discount of 1. posting is true when called from the before-post hook. Besides the wider
// query, that call numbers the line from LineCounter, not from the highest number in use, and does
// not fall back on OutPrice1 when the header names no price column.
bool TPOSBase::takeProduct(bool posting)
{
    kv::DataSet& l = *CDS_delta;
    const QString product = l.fieldByName(u"ProductID").asString().trimmed();
    // Leaving the column takes products in use only; a post takes any product there is.
    OpenServerQuery((posting
                         ? QStringLiteral("select productid from splist where productid=")
                         : QStringLiteral("select productid from splist where IsNull(stop,'0')<>'1' and productid="))
                        + quotedSql(product),
                    QString(), *cds);
    if (cds->isEmpty())
        return refuse(posting ? QStringLiteral("输入的商品不存在，请重新输入！！！")
                              : QStringLiteral("输入的商品不存在或已停用，请重新输入！！！"),
                      QStringLiteral("ProductID"));
    // The code is looked up and stored in upper case, so abc1 typed by the user ends up as ABC1 on
    // the line.
    const QString upper = product.toUpper();
    // The server knows the product but the local table does not, so there is no price to read. The
    // code is taken out of the line again and the cursor returns to its column.
    if (!SpList->isActive() || !SpList->locate(QStringLiteral("ProductID"), upper)) {
        l.fieldByName(u"ProductID").setString(QString());
        focusColumn(QStringLiteral("ProductID"));
        kv::messageBox(QStringLiteral("您输入的商品代码不存在，请核对！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Information);
        return false;
    }
    OpenServerQuery(QStringLiteral("select top 1 spdm,ggdm from spguige1 where spdm=") + quotedSql(upper)
                        + QStringLiteral(" order by ggdm"),
                    QString(), *CDS_GUIGE1);
    if (CDS_GUIGE1->isEmpty())
        return refuse(QStringLiteral("此商品没有对应的颜色，商品不完成，请验证商品信息完整后，再进行业务处理！！！"),
                      QStringLiteral("ProductID"));
    OpenServerQuery(QStringLiteral("select top 1 spdm,ggdm from spguige2 where spdm=") + quotedSql(upper)
                        + QStringLiteral(" order by ggdm"),
                    QString(), *CDS_GUIGE2);
    if (CDS_GUIGE2->isEmpty())
        return refuse(QStringLiteral("此商品没有对应的尺码，商品不完成，请验证商品信息完整后，再进行业务处理！！！"),
                      QStringLiteral("ProductID"));
    // A new line starts with one piece, while a changed product keeps the quantity already there:
    // SL 3 with a new price of 20 gives JE 60.
    double sl = l.fieldByName(u"SL").asFloat();
    if (l.state() == kv::DataSetState::Insert) {
        sl = 1;
        ++LineCounter;
    }
    const int last = MaxLineNumber(l);
    l.fieldByName(u"SL").setFloat(sl);
    l.fieldByName(u"SPXH").setInteger(posting ? LineCounter : (last < 0 ? 1 : last + 1));
    l.fieldByName(u"DJBH").setString(CDS_main->fieldByName(u"DJBH").asString());
    l.fieldByName(u"ProductID").setString(upper);
    l.fieldByName(u"SpProperty1").setString(CDS_GUIGE1->fieldByName(u"ggdm").asString().trimmed());
    l.fieldByName(u"SpProperty2").setString(CDS_GUIGE2->fieldByName(u"ggdm").asString().trimmed());
    QString column = CDS_main->fieldByName(u"Price").asString().trimmed();
    if (column.isEmpty() && !posting)
        column = QStringLiteral("OutPrice1");
    // A name that SpList does not have leaves the prices untouched, where fieldByName would be
    // asked for a field that is not there.
    if (!column.isEmpty() && SpList->findField(column).isValid()) {
        const double p = SpList->fieldByName(column).asFloat();
        l.fieldByName(u"BZJ").setFloat(p);
        l.fieldByName(u"DJ").setFloat(p);
        l.fieldByName(u"BZJE").setFloat(round2(p * sl));
        l.fieldByName(u"JE").setFloat(round2(p * sl));
    }
    l.fieldByName(u"ZK").setFloat(1);
    // Needed so that the post which follows sees product, quantity and prices as already taken;
    // otherwise it would call takeProduct again and raise the counter a second time.
    rememberLine();
    return true;
}

// Runs the rule of one column and returns true if the cursor may leave it or the post may go on.
// BZJ is the list price, DJ the price after the discount ZK, and JE the amount for quantity SL;
// changing one of the last four adjusts the others. Columns without a rule pass, as does
// everything while the bill is not being edited.
bool TPOSBase::DBGridEh2ColExit(const QString& field)
{
    if (!CDS_main->isEditing() || !CDS_delta->isActive())
        return true;
    if (CDS_main->fieldByName(u"DM1").asString().trimmed().isEmpty()) {
        kv::messageBox(QStringLiteral("请先选择终端代号！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Information);
        return false;
    }
    // The rules below write into the line, so it is put into edit mode before the first of them
    // runs.
    if (!CDS_delta->isEditing())
        CDS_delta->edit();
    kv::DataSet& l = *CDS_delta;
    const QString product = l.fieldByName(u"ProductID").asString().trimmed();
    const QString f = field.toUpper();
    // Refuses when the line has no product and sends the cursor to the product column, not to the
    // column being left.
    const auto needProduct = [&] {
        return product.isEmpty() ? refuse(QStringLiteral("请先输入商品！！！"), QStringLiteral("ProductID")) : true;
    };
    if (f == QLatin1String("PRODUCTID")) {
        if (product.isEmpty())
            return refuse(QStringLiteral("请先输入商品！！！"), QStringLiteral("ProductID"));
        // An unchanged product is not taken again, since that would reset a colour, price or
        // discount the user has changed since.
        return product == LastProductID || takeProduct(false);
    }
    if (f == QLatin1String("SPPROPERTY1") || f == QLatin1String("SPPROPERTY2")) {
        const bool colour = f == QLatin1String("SPPROPERTY1");
        if (!needProduct())
            return false;
        // Colour and size have no remembered value, so leaving the column asks the server each
        // time, even when nothing was changed.
        const QString value = l.fieldByName(field).asString().trimmed();
        if (value.isEmpty())
            return refuse(colour ? QStringLiteral("请输入商品颜色！！！") : QStringLiteral("请输入商品尺码！！！"),
                          field);
        // specOfProduct has already shown the message. The wrong code is removed, the list of
        // valid ones is opened, and false keeps the cursor from moving on.
        if (!specOfProduct(product, colour, value)) {
            l.fieldByName(field).setString(QString());
            ShowSpecs(product, colour);
            return false;
        }
        return true;
    }
    const kv::Field sl = l.fieldByName(u"SL");
    const double bzj = l.fieldByName(u"BZJ").asFloat();
    if (f == QLatin1String("SL")) {
        if (sl.asInteger() == LastSL)
            return true;
        if (!needProduct())
            return false;
        // A blank quantity is stored as 0, so the line does not keep an empty field.
        if (sl.isNull() || sl.asString().trimmed().isEmpty())
            l.fieldByName(u"SL").setFloat(0);
        // With DJ 45, BZJ 50 and a new quantity of 3, JE becomes 135 and BZJE 150. At quantity 0
        // JE is left alone and BZJE becomes 0.
        const double q = l.fieldByName(u"SL").asFloat();
        if (q != 0)
            l.fieldByName(u"JE").setFloat(round2(l.fieldByName(u"DJ").asFloat() * q));
        l.fieldByName(u"BZJE").setFloat(round2(bzj * q));
        LastSL = static_cast<int>(q);
        LastJE = l.fieldByName(u"JE").asFloat();
        return true;
    }
    if (f == QLatin1String("ZK")) {
        const kv::Field zk = l.fieldByName(u"ZK");
        if (zk.asFloat() == LastZK)
            return true;
        if (zk.isNull() || zk.asString().trimmed().isEmpty())
            return refuse(QStringLiteral("折扣不能为空，请重新输入！"), field);
        // Both ends of the range are allowed: 1 is full price and 0 is free.
        const double z = zk.asFloat();
        if (z > 1 || z < 0)
            return refuse(QStringLiteral("折扣在0~1之间，请重新输入！"), field);
        // With BZJ 50, ZK 0.85 and SL 2, DJ becomes 42.50 and JE 85. All three are remembered
        // below, so the DJ and JE rules that follow in a post find nothing to do.
        l.fieldByName(u"DJ").setFloat(round2(z * bzj));
        if (sl.asFloat() != 0)
            l.fieldByName(u"JE").setFloat(round2(l.fieldByName(u"DJ").asFloat() * sl.asFloat()));
        LastZK = z;
        LastDJ = l.fieldByName(u"DJ").asFloat();
        LastJE = l.fieldByName(u"JE").asFloat();
        return true;
    }
    if (f == QLatin1String("DJ")) {
        const kv::Field dj = l.fieldByName(u"DJ");
        if (dj.asFloat() == LastDJ)
            return true;
        if (dj.isNull() || dj.asString().trimmed().isEmpty())
            return refuse(QStringLiteral("单价不能为空，请重新输入！"), field);
        // The price may go from zero up to the list price. With a list price of 0 only 0 passes,
        // and the division below is avoided for that case.
        const double d = dj.asFloat();
        if (d > bzj)
            return refuse(QStringLiteral("单价不能大于标准价，请重新输入！"), field);
        if (d < 0)
            return refuse(QStringLiteral("单价不能小于零，请重新输入！"), field);
        // The discount is rounded but the typed price is kept: 9.99 against a list price of 29.90
        // gives 0.33. Remembering this ZK matters, because the ZK rule would otherwise see a
        // change and replace the price with 0.33 times 29.90, which is 9.87.
        l.fieldByName(u"ZK").setFloat(bzj == 0 ? 0 : round2(d / bzj));
        if (sl.asFloat() != 0)
            l.fieldByName(u"JE").setFloat(round2(d * sl.asFloat()));
        LastDJ = d;
        LastZK = l.fieldByName(u"ZK").asFloat();
        LastJE = l.fieldByName(u"JE").asFloat();
        return true;
    }
    if (f == QLatin1String("JE")) {
        // Works backwards from the amount. With SL 3, BZJ 40 and a typed amount of 100, the
        // discount becomes 0.83 and the price 33.33, while JE stays 100 although 3 times 33.33 is
        // 99.99.
        const double je = l.fieldByName(u"JE").asFloat();
        if (je == LastJE)
            return true;
        if (!needProduct())
            return false;
        const double q = sl.asFloat();
        // No discount or price can be derived without a list price or a quantity, and dividing by
        // either would fail. The amount is accepted as typed.
        if (bzj == 0 || q == 0)
            return true;
        // Amount and quantity may both be negative: -80 for -2 pieces at a list price of 50 gives
        // a price of 40 and a discount of 0.8. If only one of them is negative, the discount falls
        // below 0 and is refused.
        const double z = round2(je / q / bzj);
        if (z > 1 || z < 0)
            return refuse(QStringLiteral("折扣在0~1之间，请重新输入！"), QStringLiteral("JE"));
        const double d = round2(je / q);
        if (d > bzj)
            return refuse(QStringLiteral("单价不能大于标准价，请重新输入！"), QStringLiteral("JE"));
        if (d < 0)
            return refuse(QStringLiteral("单价不能小于零，请重新输入！"), QStringLiteral("JE"));
        // Written only after all the tests, so a refused amount leaves the discount and the price
        // as they were.
        l.fieldByName(u"ZK").setFloat(z);
        l.fieldByName(u"DJ").setFloat(d);
        LastJE = je;
        LastZK = z;
        LastDJ = d;
        return true;
    }
    return true;
}

// Checks the cell the cursor stands on when the focus leaves the grid, and only if it holds a
// product, colour or size. It asks whether the code exists and fills in nothing else; the other
// columns wait for the before-post hook.
void TPOSBase::DBGridEh2Exit()
{
    // A set that counts as empty is still checked while a line is being edited in it, which covers
    // the first line of a new bill.
    if (!CDS_main->isEditing() || !CDS_delta->isActive() || (CDS_delta->isEmpty() && !CDS_delta->isEditing()))
        return;
    const int current = DBGridEh2->gridColumnAt(DBGridEh2->currentIndex().column());
    if (current < 0)
        return;
    const QString field = DBGridEh2->column(current).fieldName;
    const QString f = field.toUpper();
    const bool colour = f == QLatin1String("SPPROPERTY1");
    if (f != QLatin1String("PRODUCTID") && !colour && f != QLatin1String("SPPROPERTY2"))
        return;
    kv::DataSet& l = *CDS_delta;
    const QString value = l.fieldByName(field).asString().trimmed();
    // A blank cell is let go here, so the user can leave the grid with an unfinished line; the
    // post still refuses a line without a product.
    if (value.isEmpty())
        return;
    // Clears the rejected code. The line may be only browsed at this point, and a field can be
    // written only after edit.
    const auto empty = [&] {
        if (!l.isEditing())
            l.edit();
        l.fieldByName(field).setString(QString());
    };
    if (f == QLatin1String("PRODUCTID")) {
        // Unlike leaving the column, this does not look at the stop mark, so a discontinued
        // product already on the line stays.
        OpenServerQuery(QStringLiteral("select productid from splist where productid=") + quotedSql(value), QString(),
                        *cds);
        if (cds->isEmpty()) {
            refuse(QStringLiteral("输入的商品不存在，请重新输入！！！"), field);
            empty();
        }
        return;
    }
    const QString product = l.fieldByName(u"ProductID").asString().trimmed();
    if (product.isEmpty()) {
        refuse(QStringLiteral("请先输入商品！！！"), QStringLiteral("ProductID"));
        return;
    }
    if (!specOfProduct(product, colour, value))
        empty();
}

// Asks whether the product comes in this colour or size. colour chooses the table, the message and
// the column to return to. arg fills only the fixed text with the table name; the values are
// joined on afterwards, so a percent sign in a code is not taken for a placeholder. The result
// replaces whatever cds held.
bool TPOSBase::specOfProduct(const QString& product, bool colour, const QString& value)
{
    OpenServerQuery(QStringLiteral("select ggdm from %1 where spdm=").arg(colour ? u"spguige1" : u"spguige2")
                        + quotedSql(product) + QStringLiteral(" and ggdm=") + quotedSql(value),
                    QString(), *cds);
    if (!cds->isEmpty())
        return true;
    return refuse(colour ? QStringLiteral("输入的商品颜色不存在，请重新输入！！！")
                         : QStringLiteral("输入的商品尺码不存在，请重新输入！！！"),
                  colour ? QStringLiteral("SpProperty1") : QStringLiteral("SpProperty2"));
}

// Adds one line for an import or a paste. The bill number and line number come from this bill and
// not from the source, and fill supplies the rest. The number is looked up before the append, so
// the blank line is not counted.
void TPOSBase::appendFileLine(const std::function<void()>& fill)
{
    const int last = MaxLineNumber(*CDS_delta);
    // Limits the before-post hook to the terminal test, so the copied colours, sizes and amounts
    // are stored as fill wrote them.
    BulkAppend = true;
    const auto done = qScopeGuard([this] { BulkAppend = false; });
    CDS_delta->append();
    CDS_delta->fieldByName(u"DJBH").setString(CDS_main->fieldByName(u"DJBH").asString());
    CDS_delta->fieldByName(u"SPXH").setInteger(last < 0 ? 1 : last + 1);
    // The exception goes on after the cancel and ends the caller's loop. Lines posted before the
    // failing one stay in the bill.
    try {
        fill();
        CDS_delta->post();
    } catch (...) {
        // The line that failed is not left half taken over.
        if (CDS_delta->state() == kv::DataSetState::Insert)
            CDS_delta->cancel();
        throw;
    }
}

// Reads lines from an exported file into the bill being edited. The columns, the row count and the
// kind of bill are checked before the first append, so a file refused by these checks adds
// nothing.
void TPOSBase::RzBitBtn3Click()
{
    if (!CDS_main->isEditing())
        return;
    if (CDS_main->fieldByName(u"DM1").asString().trimmed().isEmpty()) {
        kv::messageBox(QStringLiteral("请先选择终端代号！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Information);
        return;
    }
    const QString path = kv::openFileDialog(QString(), QString(), QStringLiteral("*.dat (*.dat)"));
    if (path.isEmpty())
        return;
    try {
        if (CDS_Import->isActive())
            CDS_Import->close();
        // Drops the columns of an earlier file, so the set takes its layout from the file about to
        // be opened.
        CDS_Import->clearFields();
        kv::RecordSet rows = kv::loadRecordSet(path);
        requireLineColumns(rows);
        CDS_Import->open(std::move(rows));
        if (CDS_Import->isEmpty()) {
            kv::messageBox(QStringLiteral("无待导入明细！"), QString(), kv::MessageButtons::Ok,
                           kv::MessageKind::Warning);
            return;
        }
        CDS_Import->first();
        // The first two characters of the bill number stand for its kind, whatever their case:
        // ab0012 and AB0907 match. Only the first line of the file is compared.
        const auto kindOf = [](const QString& number) { return number.trimmed().toUpper().left(2); };
        if (kindOf(CDS_Import->fieldByName(u"DJBH").asString()) != kindOf(CDS_main->fieldByName(u"DJBH").asString())) {
            kv::messageBox(QStringLiteral("导入的数据以当前模块不匹配，请核查！"), QString(), kv::MessageButtons::Ok,
                           kv::MessageKind::Error);
            return;
        }
        // The display is held while the lines go in, and the scope guard releases it also when a
        // line fails.
        CDS_delta->disableControls();
        const auto shown = qScopeGuard([this] { CDS_delta->enableControls(); });
        for (; !CDS_Import->eof(); CDS_Import->next())
            appendFileLine([this] {
                // Prices, discounts and amounts are taken from the file as they are. Its MXBH and
                // most of its spare columns are checked for but not copied.
                for (const char* field : {"ProductID", "SpProperty1", "SpProperty2", "SL", "SL1", "SL2", "BZJ", "DJ",
                                          "ZK", "JE", "BZJE", "LQJE", "Spare3", "Remark", "VIP"})
                    CDS_delta->fieldByName(field).setValue(CDS_Import->fieldByName(field).value());
            });
    } catch (const std::exception& e) {
        kv::messageBox(QStringLiteral("必须前台终端销售单导出的dat文件才能导入本单据，原因是：")
                           + QString::fromUtf8(e.what()),
                       QStringLiteral("错误"), kv::MessageButtons::Ok, kv::MessageKind::Error);
        return;
    }
    kv::messageBox(QStringLiteral("数据加载完成！！！"), QString(), kv::MessageButtons::Ok,
                   kv::MessageKind::Information);
}

// Asks only for an open set, not for a bill being edited, so lines can be taken from a finished
// bill and pasted into a new one.
void TPOSBase::btnCopyClick()
{
    if (!CDS_delta->isActive())
        return;
    // Settles a line still being edited, so that the saved file holds it as the user sees it.
    CDS_delta->checkBrowseMode();
    const QString path = clipboardFile();
    QDir().mkpath(QFileInfo(path).absolutePath());
    kv::saveRecordSet(*CDS_delta->recordSet(), path);
    kv::messageBox(QStringLiteral("明细复制成功！"), QString(), kv::MessageButtons::Ok, kv::MessageKind::Information);
}

void TPOSBase::btnplasterClick()
{
    if (!CDS_main->isEditing())
        return;
    if (CDS_Copy->isActive())
        CDS_Copy->close();
    // Clears the layout of the previous paste, because the file may have been written by a bill
    // window with other columns.
    CDS_Copy->clearFields();
    CDS_Copy->open(kv::loadRecordSet(clipboardFile()));
    if (CDS_Copy->isEmpty()) {
        kv::messageBox(QStringLiteral("无待黏贴明细！"), QString(), kv::MessageButtons::Ok, kv::MessageKind::Warning);
        return;
    }
    if (CDS_main->fieldByName(u"DM1").asString().trimmed().isEmpty()) {
        kv::messageBox(QStringLiteral("请先选择终端代号！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Information);
        return;
    }
    // Asked once for the whole paste. Yes prices the lines for the shop of this bill, No keeps
    // what they cost on the bill they were copied from.
    const bool reprice = kv::messageBox(QStringLiteral("是否需要重新刷新黏贴数据的单价和折扣！！！"), QString(),
                                        kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
                         == kv::mrYes;
    QString priceColumn = CDS_main->fieldByName(u"Price").asString().trimmed();
    if (priceColumn.isEmpty())
        priceColumn = QStringLiteral("OutPrice1");
    // Read from the header once, before the loop, since it is the same for all pasted lines.
    const double discount = CDS_main->fieldByName(u"zk").asFloat();
    CDS_delta->disableControls();
    const auto shown = qScopeGuard([this] { CDS_delta->enableControls(); });
    for (CDS_Copy->first(); !CDS_Copy->eof(); CDS_Copy->next())
        appendFileLine([&] {
            for (const char* field : {"ProductID", "SpProperty1", "SpProperty2", "SL", "SL1", "SL2"})
                CDS_delta->fieldByName(field).setValue(CDS_Copy->fieldByName(field).value());
            if (!reprice) {
                for (const char* field : {"BZJ", "DJ", "ZK", "JE", "BZJE"})
                    CDS_delta->fieldByName(field).setValue(CDS_Copy->fieldByName(field).value());
            } else {
                const QString product = CDS_Copy->fieldByName(u"ProductID").asString().trimmed();
                // A product that the local table does not have gets price 0, and its amounts
                // become 0 with it.
                const double bzj = SpList->isActive() && SpList->locate(QStringLiteral("ProductID"), product)
                                       ? SpList->fieldByName(priceColumn).asFloat()
                                       : 0;
                // With a list price of 100, a shop discount of 0.8 and a quantity of 2, DJ becomes
                // 80, JE 160 and BZJE 200.
                const double dj = round2(bzj * discount);
                const int sl = CDS_Copy->fieldByName(u"SL").asInteger();
                CDS_delta->fieldByName(u"BZJ").setFloat(bzj);
                CDS_delta->fieldByName(u"DJ").setFloat(dj);
                CDS_delta->fieldByName(u"ZK").setFloat(discount);
                CDS_delta->fieldByName(u"JE").setFloat(round2(dj * sl));
                CDS_delta->fieldByName(u"BZJE").setFloat(round2(bzj * sl));
            }
            // Copied whichever way the prices were set. LQJE and Spare3, which an import takes
            // over, are not carried by a paste.
            for (const char* field : {"VIP", "Remark"})
                CDS_delta->fieldByName(field).setValue(CDS_Copy->fieldByName(field).value());
        });
    kv::messageBox(QStringLiteral("数据处理完成！"), QString(), kv::MessageButtons::Ok, kv::MessageKind::Information);
}
