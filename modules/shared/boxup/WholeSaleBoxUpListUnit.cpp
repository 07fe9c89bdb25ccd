/*
 * Packs the goods of one source bill into numbered box lists and keeps the bill's boxed amounts in
 * step. CDS_main holds the box lists, CDS_delta the lines of the current one, and Cds_InputDelta
 * the source lines, whose Spare7 is the amount boxed so far. Scans, typed quantities and deletions
 * change a box line and its source line together, through LocateSourceLine, limitAllows and
 * AddBoxed in that order. EditState is 1 for a new list, 2 for a changed one and 0 otherwise, and
 * it steers the buttons, the edit boxes and whether input is taken. Saving stores header and
 * lines, has the server settle the source, then reads both back.
 */
#include "kv/boxup/WholeSaleBoxUpListUnit.h"

#include <cmath>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/boxup/BoxUpSelectTermUnit.h"
#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/DialogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/report/Report.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/speech/SpeechVoice.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "BoxUpScanPanel_p.h"

namespace {

QPointer<TWholeSaleBoxUpList> OpenForm;

// The list's columns and the room around them (frame and scroll bar).
constexpr int kNumberWidth = 110;
constexpr int kDateWidth = 90;
constexpr int kListWidth = kNumberWidth + kDateWidth + 40;

const QString kConnectionError = QStringLiteral("远程数据连接错误！");
const QString kSourceFields =
    QStringLiteral("DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,BZJ,"
                   "VIP,BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,"
                   "Spare5,Spare6,Spare7,Spare8,Spare9,Spare10");

QString trimmed(kv::DataSet& set, const char* field) { return set.fieldByName(field).asString().trimmed(); }

// Trims the stored value but not the code, so callers trim what they pass; case is ignored.
bool sameCode(const QVariant& value, const QString& code)
{
    return value.toString().trimmed().compare(code, Qt::CaseInsensitive) == 0;
}

// The visible row of the variant, codes matched whole; -1 when none.
int rowOfVariant(kv::DataSet& set, const QString& product, const QString& colour, const QString& size)
{
    // A set that is not open counts as having no match, which lets calculated fields ask before
    // the source lines are there.
    if (!set.isActive())
        return -1;
    const int p = set.fieldByName(u"ProductID").index();
    const int c = set.fieldByName(u"SpProperty1").index();
    const int s = set.fieldByName(u"SpProperty2").index();
    for (int row = 0; row < set.recordCount(); ++row)
        if (sameCode(set.valueAt(row, p), product) && sameCode(set.valueAt(row, c), colour)
            && sameCode(set.valueAt(row, s), size))
            return row;
    return -1;
}

void messageInfo(const QString& text)
{
    kv::messageBox(text, QString(), kv::MessageButtons::Ok, kv::MessageKind::Information);
}

bool confirmed(const QString& text)
{
    return kv::messageBox(text, QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation) == kv::mrYes;
}

} // namespace

TWholeSaleBoxUpList* WholeSaleBoxUpList() { return OpenForm.data(); }

int NextMXBH(kv::DataSet& boxLines)
{
    const QVariant highest = boxLines.max(u"MXBH");
    return highest.isNull() ? 1 : highest.toInt() + 1;
}

TWholeSaleBoxUpList::TWholeSaleBoxUpList(const kv::ScanVoice::Texts& voiceTexts)
{
    OpenForm = this;
    setObjectName(QStringLiteral("WholeSaleBoxUpList"));
    setCaption(QStringLiteral("装箱单"));
    resize(900, 560);

    // The sets are children of the form and come before the widgets, since the grids and edit
    // boxes below are bound to them while being built.
    CDS_main = new kv::DataSet(QStringLiteral("CDS_main"), this);
    CDS_delta = new kv::DataSet(QStringLiteral("CDS_delta"), this);
    Cds_InputDelta = new kv::DataSet(QStringLiteral("Cds_InputDelta"), this);
    Print = new kv::DataSet(QStringLiteral("Print"), this);
    CustomerList = new kv::DataSet(QStringLiteral("CustomerList"), this);
    StorageList = new kv::DataSet(QStringLiteral("StorageList"), this);
    guige1 = new kv::DataSet(QStringLiteral("guige1"), this);
    guige2 = new kv::DataSet(QStringLiteral("guige2"), this);
    BarCode = new kv::DataSet(QStringLiteral("BarCode"), this);
    ADO_SpBarcode = new kv::DataSet(QStringLiteral("ADO_SpBarcode"), this);

    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    btnSave = ToolBar1->addButton(QStringLiteral("btnSave"), QStringLiteral("保存F2"));
    ToolButton4 = ToolBar1->addButton(QStringLiteral("ToolButton4"), QStringLiteral("新增"));
    ToolButton1 = ToolBar1->addButton(QStringLiteral("ToolButton1"), QStringLiteral("修改"));
    BtnCancel = ToolBar1->addButton(QStringLiteral("BtnCancel"), QStringLiteral("取消"));
    ToolButton5 = ToolBar1->addButton(QStringLiteral("ToolButton5"), QStringLiteral("删除"));
    ToolButton3 = ToolBar1->addButton(QStringLiteral("ToolButton3"), QStringLiteral("预览"));
    BtnPrint = ToolBar1->addButton(QStringLiteral("BtnPrint"), QStringLiteral("打印"));
    ToolButton2 = ToolBar1->addButton(QStringLiteral("ToolButton2"), QStringLiteral("关闭"));

    cxGrid1 = new kv::DataGrid(QStringLiteral("cxGrid1"), this);
    cxGrid1->setReadOnly(true);
    cxGrid1->addColumn(QStringLiteral("DJBH"), QStringLiteral("装箱单号"), kNumberWidth);
    cxGrid1->addColumn(QStringLiteral("DJRQ"), QStringLiteral("日期"), kDateWidth);
    cxGrid1->setDataSet(CDS_main);

    // The header in two lines: the list's number, date and box; its parties and remark.
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("Panel1"));
    auto* headerLayout = new QGridLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    const auto place = [&](int row, int column, QLabel* label, QWidget* edit) {
        headerLayout->addWidget(label, row, 2 * column);
        headerLayout->addWidget(edit, row, 2 * column + 1);
        headerLayout->setColumnStretch(2 * column + 1, 1);
    };
    const auto addEdit = [&](int row, int column, const char* name, QLabel* label, const char* field) {
        auto* edit = new kv::DBEdit(QString::fromLatin1(name), header);
        edit->bind(CDS_main, QString::fromLatin1(field));
        place(row, column, label, edit);
        return edit;
    };
    const auto label = [header](const char* caption) { return new QLabel(QString::fromUtf8(caption), header); };
    RzDBEdit_DJBH = addEdit(0, 0, "RzDBEdit_DJBH", label("装箱单号"), "DJBH");
    RzDBEdit_DJBH->setReadOnly(true);
    Rz2 = new kv::DBButtonEdit(QStringLiteral("Rz2"), header);
    Rz2->bind(CDS_main, QStringLiteral("DJRQ"));
    place(0, 1, label("日期"), Rz2);
    RzDBEdit_BoxID = addEdit(0, 2, "RzDBEdit_BoxID", label("箱号"), "BoxID");
    LabelDM1 = label("仓库");
    LabelDM1->setObjectName(QStringLiteral("LabelDM1"));
    RzDBEdit_DM1 = addEdit(1, 0, "RzDBEdit_DM1", LabelDM1, "DM1MC");
    RzDBEdit_DM1->setReadOnly(true);
    RzDBEdit_DM3 = addEdit(1, 1, "RzDBEdit_DM3", label("客户"), "DM3MC");
    RzDBEdit_DM3->setReadOnly(true);
    RzDBEdit_Remark = addEdit(1, 2, "RzDBEdit_Remark", label("备注"), "Remark");

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    auto* scanTab = new QWidget(RzPageControl1);
    auto* scanLayout = new QHBoxLayout(scanTab);
    CheckBox3 = new QCheckBox(QStringLiteral("条码输入"), scanTab);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox3->setChecked(true);
    scanLayout->addWidget(CheckBox3);
    ScanPanel = new TBoxUpScanPanel(scanTab, "edttm", "chksl", voiceTexts);
    scanLayout->addWidget(ScanPanel, 1);
    RzPageControl1->addTab(scanTab, QStringLiteral("条码输入"));

    auto* buttons = new QWidget(this);
    auto* buttonLayout = new QHBoxLayout(buttons);
    btnDeldelta = kv::createButton(buttons, "btnDeldelta", QStringLiteral("删明细"));
    btndelMain = kv::createButton(buttons, "btndelMain", QStringLiteral("删商品"));
    RzBitBtn1 = kv::createButton(buttons, "RzBitBtn1", QStringLiteral("明细导入"));
    RzBitBtn2 = kv::createButton(buttons, "RzBitBtn2", QStringLiteral("打印设置"));
    for (QPushButton* b : {btnDeldelta, btndelMain, RzBitBtn1, RzBitBtn2})
        buttonLayout->addWidget(b);
    buttonLayout->addStretch();

    cxGrid2 = new kv::DataGrid(QStringLiteral("cxGrid2"), this);
    const std::pair<const char*, const char*> columns[] = {
        {"SPXH", "序号"},        {"ProductID", "商品代码"}, {"ProductName", "商品名称"},
        {"SpProperty1", "颜色"}, {"GG1MC", "颜色名称"},     {"SpProperty2", "尺码"},
        {"GG2MC", "尺码名称"},   {"SL", "装箱数"},          {"SL4", "未装箱数"}};
    for (const auto& [field, title] : columns) {
        const int index = cxGrid2->addColumn(QString::fromLatin1(field), QString::fromUtf8(title));
        // SL, the boxed quantity, is the one editable column; a change there runs
        // lineQuantityChanged, which books it on the source line.
        if (qstrcmp(field, "SL") != 0)
            cxGrid2->setColumnReadOnly(index, true);
    }
    cxGrid2->setDataSet(CDS_delta);

    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->addWidget(header);
    rightLayout->addWidget(RzPageControl1);
    rightLayout->addWidget(buttons);
    rightLayout->addWidget(cxGrid2, 1);
    // The list keeps room for its columns; the lines take the rest.
    cxGrid1->setMinimumWidth(kListWidth);
    auto* splitter = new QSplitter(this);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(cxGrid1);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar1);
    layout->addWidget(splitter, 1);

    // The lists: the warehouse's and the customer's names; every scroll loads the list's lines.
    CDS_main->addLookupField(QStringLiteral("DM1MC"), kv::FieldType::String, 60, StorageList, QStringLiteral("DM1"),
                             QStringLiteral("storageID"), QStringLiteral("storageName"));
    CDS_main->addLookupField(QStringLiteral("DM3MC"), kv::FieldType::String, 60, CustomerList, QStringLiteral("DM3"),
                             QStringLiteral("CustomerID"), QStringLiteral("CustomerName"));
    CDS_main->setAfterScroll([this](kv::DataSet&) { loadLines(); });
    CDS_delta->addLookupField(QStringLiteral("GG1MC"), kv::FieldType::String, 30, guige1, QStringLiteral("SpProperty1"),
                              QStringLiteral("GGDM"), QStringLiteral("GGMC"));
    CDS_delta->addLookupField(QStringLiteral("GG2MC"), kv::FieldType::String, 30, guige2, QStringLiteral("SpProperty2"),
                              QStringLiteral("GGDM"), QStringLiteral("GGMC"));
    CDS_delta->addCalcField(QStringLiteral("SL4"), kv::FieldType::Float);
    // SL4 is what the source line still has to box: SL1 = 10 with Spare7 = 4 shows 6 in mode "0",
    // and a variant missing from the source shows 0. The values are read by row number, because
    // moving the cursor of Cds_InputDelta during painting would change the line AddBoxed writes
    // to.
    CDS_delta->setOnCalcFields([this](kv::DataSet& set) {
        double unboxed = 0;
        if (Cds_InputDelta->isActive()) {
            const QVariant product = set.fieldByName(u"ProductID").value();
            const int row = rowOfVariant(*Cds_InputDelta, product.toString().trimmed(),
                                         set.fieldByName(u"SpProperty1").asString().trimmed(),
                                         set.fieldByName(u"SpProperty2").asString().trimmed());
            if (row >= 0) {
                kv::DataSet& s = *Cds_InputDelta;
                const double limit = FillMode == u"0" ? s.valueAt(row, s.fieldByName(u"SL1").index()).toDouble()
                                                      : s.valueAt(row, s.fieldByName(u"SL").index()).toDouble();
                unboxed = limit - s.valueAt(row, s.fieldByName(u"Spare7").index()).toDouble();
            }
        }
        set.fieldByName(u"SL4").setFloat(unboxed);
    });
    // Keeps the quantity of the line just entered as the base from which lineQuantityChanged
    // computes its difference.
    CDS_delta->setAfterScroll([this](kv::DataSet& set) {
        if (set.isActive() && !set.isEmpty())
            PreviousQuantity = set.fieldByName(u"SL").asFloat();
    });
    // Covers single deletions and the loop of btndelMainClick alike, so neither has to return the
    // quantities itself.
    CDS_delta->setBeforeDelete([this](kv::DataSet&) { beforeDeleteLine(); });
    Cds_InputDelta->addCalcField(QStringLiteral("SL4"), kv::FieldType::Float);
    Cds_InputDelta->setOnCalcFields([this](kv::DataSet& set) {
        const double limit = FillMode == u"0" ? set.fieldByName(u"SL1").asFloat() : set.fieldByName(u"SL").asFloat();
        set.fieldByName(u"SL4").setFloat(limit - set.fieldByName(u"Spare7").asFloat());
    });
    // Hides fully boxed lines while the set is filtered, as the import dialog does for its copy.
    // Elsewhere the filter stays off, or LocateSourceLine would miss a full line whose quantity is
    // being reduced.
    Cds_InputDelta->setOnFilterRecord([this](kv::DataSet& set) {
        const double limit = FillMode == u"0" ? set.fieldByName(u"SL1").asFloat() : set.fieldByName(u"SL").asFloat();
        return limit - set.fieldByName(u"Spare7").asFloat() != 0;
    });

    const std::pair<kv::DataSet*, const char*> cached[] = {{CustomerList, "CustomerList"},
                                                           {StorageList, "StorageList"},
                                                           {guige1, "guige1"},
                                                           {guige2, "guige2"},
                                                           {BarCode, "BarCode"}};
    // One name serves as cache table name and, with a suffix, as the text passed along. The
    // customer, storage and guige tables feed the lookup fields above, so names depend on them
    // being loaded.
    for (const auto& [set, file] : cached) {
        const QString name = QString::fromLatin1(file);
        LoadCacheTable(*set, name, name + QStringLiteral("内存表加载"));
    }

    kv::connect(btnSave, &QToolButton::clicked, this, &TWholeSaleBoxUpList::btnSaveClick);
    kv::connect(ToolButton4, &QToolButton::clicked, this, &TWholeSaleBoxUpList::ToolButton4Click);
    kv::connect(ToolButton1, &QToolButton::clicked, this, &TWholeSaleBoxUpList::ToolButton1Click);
    kv::connect(BtnCancel, &QToolButton::clicked, this, &TWholeSaleBoxUpList::BtnCancelClick);
    kv::connect(ToolButton5, &QToolButton::clicked, this, &TWholeSaleBoxUpList::ToolButton5Click);
    kv::connect(ToolButton3, &QToolButton::clicked, this, &TWholeSaleBoxUpList::ToolButton3Click);
    kv::connect(BtnPrint, &QToolButton::clicked, this, &TWholeSaleBoxUpList::BtnPrintClick);
    kv::connect(ToolButton2, &QToolButton::clicked, this, &TWholeSaleBoxUpList::ToolButton2Click);
    kv::connect(btnDeldelta, &QPushButton::clicked, this, &TWholeSaleBoxUpList::btnDeldeltaClick);
    kv::connect(btndelMain, &QPushButton::clicked, this, &TWholeSaleBoxUpList::btndelMainClick);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TWholeSaleBoxUpList::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TWholeSaleBoxUpList::RzBitBtn2Click);
    kv::connect(Rz2->button(), &QToolButton::clicked, this, &TWholeSaleBoxUpList::Rz2ButtonClick);
    kv::connect(ScanPanel, &TBoxUpScanPanel::scanned, this, &TWholeSaleBoxUpList::edttm1KeyPress);
    kv::connect(CheckBox3, &QCheckBox::clicked, this, &TWholeSaleBoxUpList::CheckBox3Click);
    kv::centreOnScreen(*this);
}

TWholeSaleBoxUpList::~TWholeSaleBoxUpList()
{
    // The data sets were created before the grids and Qt destroys children after this body, so the
    // grids are detached while both still exist.
    cxGrid1->setDataSet(nullptr);
    cxGrid2->setDataSet(nullptr);
}

// Opens the source lines on the caller's own record set, so the amounts start from what the caller
// has loaded. After a save or a delete, reopenSourceLines replaces them with the server's.
void TWholeSaleBoxUpList::setSourceLines(kv::DataSet& callerLines)
{
    Cds_InputDelta->close();
    Cds_InputDelta->open(callerLines.recordSet());
}

// Needs RelatedBillNo and SourceLinesTable set by the caller. It loads the box lists of that bill,
// newest date first, and starts in view mode.
void TWholeSaleBoxUpList::doShow()
{
    EditState = 0;
    Busy = false;
    // A sales bill's DM1 is its wholesaler, a customer.
    const bool wholesale = SourceLinesTable.compare(u"WholeSalePeihuoListMX", Qt::CaseInsensitive) == 0;
    LabelDM1->setText(wholesale ? QStringLiteral("批发商") : QStringLiteral("仓库"));
    // The constructor tied DM1 to the storage table. A lookup field is replaced here by clearing
    // the fields of the closed set and adding both lookups again, now against the customers.
    if (wholesale) {
        CDS_main->close();
        CDS_main->clearFields();
        CDS_main->addLookupField(QStringLiteral("DM1MC"), kv::FieldType::String, 60, CustomerList,
                                 QStringLiteral("DM1"), QStringLiteral("CustomerID"), QStringLiteral("CustomerName"));
        CDS_main->addLookupField(QStringLiteral("DM3MC"), kv::FieldType::String, 60, CustomerList,
                                 QStringLiteral("DM3"), QStringLiteral("CustomerID"), QStringLiteral("CustomerName"));
    }
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        OpenServerQuery(QStringLiteral("Select * from WholeSaleBoxUpList where ") + QStringLiteral(" DJGL='")
                            + doubledQuotes(RelatedBillNo.trimmed()) + QStringLiteral("'")
                            + QStringLiteral(" Order by DJRQ DESC,DJBH DESC"),
                        QString(), *CDS_main);
    } catch (...) {
        // the list stays empty
    }
    ShowWaitMessage(QString());
    // Without a list no scroll loaded the lines: a new list needs their columns.
    if (!CDS_delta->isActive())
        loadLines();
    SetToolBar();
    SetEditControls();
}

void TWholeSaleBoxUpList::doClose(kv::CloseAction& action)
{
    // A new list that was not saved has used up a number; it is handed back under the same "BU"
    // plus DM1 prefix it was drawn with. In state 2 the number belongs to a stored list and is
    // kept.
    if (EditState == 1 && CDS_main->isActive())
        kv::guard(
            [this] { CallGetInNumber(QStringLiteral("BU") + trimmed(*CDS_main, "DM1"), trimmed(*CDS_main, "DJBH")); });
    action = kv::CloseAction::Free;
    OpenForm = nullptr;
}

// Loads the lines of the current list, or opens the query with an empty number when there is no
// list, so that CDS_delta has its fields either way.
void TWholeSaleBoxUpList::loadLines()
{
    const QString number = CDS_main->isActive() && !CDS_main->isEmpty() ? trimmed(*CDS_main, "DJBH") : QString();
    ShowWaitMessage(QStringLiteral("等待"));
    // Takes the wait message down on the error path too.
    const auto waitGone = qScopeGuard([] { ShowWaitMessage(QString()); });
    try {
        OpenServerQuery(QStringLiteral("Select DJBH,MXBH,SPXH,ProductID,ProductName,SpProperty1,SpProperty2,SL from "
                                       "WholeSaleBoxUpListMX where DJBH='")
                            + doubledQuotes(number) + QStringLiteral("'"),
                        QString(), *CDS_delta);
    } catch (...) {
        kv::showError(QStringLiteral("数据加载出错！"));
        // The message has been shown, so the error goes on as EAbort; btnSaveClick and
        // ToolButton4Click pass that type through without a second message.
        throw kv::EAbort();
    }
    // Set again after each opening, so that edits in the newly loaded lines reach
    // lineQuantityChanged.
    CDS_delta->fieldByName(u"SL").setOnChange([this](kv::Field) { lineQuantityChanged(); });
}

// Reads the source lines back from the server, by the list's own DJGL or, if that is empty, by
// RelatedBillNo. Needs the current header record, so it must run before that record is deleted.
void TWholeSaleBoxUpList::reopenSourceLines()
{
    OpenServerQuery(
        QStringLiteral("Select ") + kSourceFields + QStringLiteral(" from ") + SourceLinesTable
            + QStringLiteral(" where ") + QStringLiteral("djbh='")
            + doubledQuotes(trimmed(*CDS_main, "DJGL").isEmpty() ? RelatedBillNo.trimmed() : trimmed(*CDS_main, "DJGL"))
            + QStringLiteral("'"),
        QString(), *Cds_InputDelta);
}

// Call it after a change of EditState or of the number of lists; nothing here updates itself.
void TWholeSaleBoxUpList::SetToolBar()
{
    const bool hasLists = CDS_main->isActive() && !CDS_main->isEmpty();
    const bool editing = EditState == 1 || EditState == 2;
    // A source bill marked "1" allows no more boxing, so closing is the one action left and the
    // state rules below do not apply.
    if (SourceSent.trimmed() == u"1") {
        for (QToolButton* b : ToolBar1->buttons())
            b->setEnabled(b == ToolButton2);
        for (QPushButton* b : {btnDeldelta, btndelMain, RzBitBtn1, RzBitBtn2})
            b->setEnabled(false);
        return;
    }
    btnSave->setEnabled(editing);
    BtnCancel->setEnabled(editing);
    ToolButton4->setEnabled(!editing);
    for (QToolButton* b : {ToolButton1, ToolButton5, ToolButton3, BtnPrint})
        b->setEnabled(!editing && hasLists);
    ToolButton2->setEnabled(true);
    for (QPushButton* b : {btnDeldelta, btndelMain, RzBitBtn1})
        b->setEnabled(editing);
    RzBitBtn2->setEnabled(true);
}

void TWholeSaleBoxUpList::SetEditControls()
{
    const bool editing = EditState == 1 || EditState == 2;
    cxGrid2->setReadOnly(!editing);
    // The list of boxes is locked while editing, because moving to another list would load its
    // lines over the unsaved ones.
    cxGrid1->setEnabled(!editing);
    Rz2->setButtonVisible(editing);
    Rz2->setReadOnly(!editing);
    RzDBEdit_BoxID->setReadOnly(!editing);
    RzDBEdit_Remark->setReadOnly(!editing);
    RzPageControl1->setVisible(editing);
}

// Starts a new list with a number drawn from the server. The header is filled from the source
// bill; the lines are added later by scan or import.
void TWholeSaleBoxUpList::ToolButton4Click()
{
    if (Busy)
        return;
    Busy = true;
    const auto done = qScopeGuard([this] { Busy = false; });
    EditState = 1;
    try {
        // The prefix uses the warehouse code that also goes into DM1 below. Cancelling and closing
        // rebuild it from DM1, so the two must stay equal for the number to be returned to the
        // right series.
        const QString number = CallGetOutNumber(QStringLiteral("BU") + SourceWarehouseCode.trimmed());
        const QString today = GetServerDate().toString(QStringLiteral("yyyy-MM-dd"));
        CDS_main->append();
        CDS_main->fieldByName(u"DJBH").setString(number);
        CDS_main->fieldByName(u"DJRQ").setString(today);
        CDS_main->fieldByName(u"ZDRQ").setString(today);
        CDS_main->fieldByName(u"DM1").setString(SourceWarehouseCode.trimmed());
        // A wholesale list gets no DM3 here.
        if (SourceLinesTable.compare(u"WholeSalePeihuoListMX", Qt::CaseInsensitive) != 0)
            CDS_main->fieldByName(u"DM3").setString(SourceCustomerCode.trimmed());
        CDS_main->fieldByName(u"DJGL").setString(RelatedBillNo.trimmed());
        CDS_main->fieldByName(u"ZDR").setString(kv::mainWindow()->UserName.trimmed());
    } catch (const kv::EAbort&) {
        throw;
    } catch (...) {
        // Back to view mode, and the half-filled header is dropped, so a failed number or date
        // request leaves no empty list behind.
        EditState = 0;
        if (CDS_main->isEditing())
            CDS_main->cancel();
        kv::showError(kConnectionError);
        SetToolBar();
        SetEditControls();
        return;
    }
    SetToolBar();
    SetEditControls();
    if (CheckBox3->isChecked())
        ScanPanel->edttm->setFocus();
}

void TWholeSaleBoxUpList::ToolButton1Click()
{
    if (!CDS_main->isActive() || CDS_main->isEmpty())
        return;
    EditState = 2;
    // Header and first line go into edit state together; the line is skipped when the list is
    // empty, as there is no record to edit.
    CDS_main->edit();
    if (!CDS_delta->isEmpty())
        CDS_delta->edit();
    SetToolBar();
    SetEditControls();
}

// Saves in a fixed order: pending edits, total, header, lines, settlement on the server, reload. A
// refusal at the header or the lines returns before the source is touched and leaves the form in
// edit mode.
void TWholeSaleBoxUpList::btnSaveClick()
{
    if (Busy)
        return;
    // Takes the focus out of the field being typed in before BoxID is read, so a number just
    // entered is seen.
    ToolBar1->setFocus();
    if (trimmed(*CDS_main, "BoxID").isEmpty()) {
        messageInfo(QStringLiteral("请输入箱号..."));
        RzDBEdit_BoxID->setFocus();
        return;
    }
    Busy = true;
    const auto done = qScopeGuard([this] { Busy = false; });
    try {
        // Posts the open line and header first; the sum below is then taken over finished lines.
        CDS_delta->checkBrowseMode();
        CDS_main->checkBrowseMode();
        if (CDS_main->isEmpty())
            return;
        CDS_main->edit();
        // The header carries the total of its lines: 3 and 5 give 8.
        CDS_main->fieldByName(u"SL").setFloat(CDS_delta->sum(u"SL"));
        CDS_main->post();
        // A refused header or lines keep the form as it is: nothing of the source is marked saved.
        if (!SaveADODataSet(*CDS_main)) {
            kv::showError(kConnectionError);
            return;
        }
        if (!SaveADODataSet(*CDS_delta)) {
            // The header is the server's now: its number is no longer given back.
            EditState = 2;
            kv::showError(kConnectionError);
            return;
        }
        // The source lines are not sent from here. Their local changes are accepted, the procedure
        // below is left to bring the server's amounts up to date, and reopenSourceLines reads the
        // result.
        Cds_InputDelta->acceptChanges();
        // The arguments are the action with the fill mode, such as SAVE/0, the source bill, an
        // empty list number and the two source tables joined by a slash. ToolButton5Click uses the
        // same form with DELETE and a list number.
        const QString sql =
            QStringLiteral("Exec st_UpdateBoxUpAmount 'SAVE/") + doubledQuotes(FillMode) + QStringLiteral("','")
            + doubledQuotes(trimmed(*CDS_main, "DJGL")) + QStringLiteral("','','")
            + doubledQuotes(SourceHeaderTable + QLatin1Char('/') + SourceLinesTable) + QStringLiteral("'");
        // Header and lines are stored by now, so a failed settlement does not return to edit mode;
        // it is reported after the reload.
        const bool settled = CallUpDateTableSTR(sql, QStringLiteral("0"));
        EditState = 0;
        const kv::Bookmark current = CDS_main->bookmark();
        reopenSourceLines();
        // Stays on the saved list if its bookmark still holds after the source was reopened.
        if (CDS_main->bookmarkValid(current))
            CDS_main->gotoBookmark(current);
        // Asked for directly, because going to the record that is already current need not count
        // as a scroll.
        loadLines();
        if (!settled)
            kv::showError(kConnectionError);
    } catch (const kv::EAbort&) {
        EditState = 0;
        throw;
    } catch (...) {
        // An unexpected failure ends editing, unlike the refusals above, which return with the
        // edit state kept.
        EditState = 0;
        SetToolBar();
        SetEditControls();
        kv::showError(kConnectionError);
        return;
    }
    cxGrid1->setEnabled(true);
    SetToolBar();
    SetEditControls();
}

// Makes the variant's source line current and returns true, or leaves the position alone and
// returns false. UnboxedQuantity, limitAllows and AddBoxed work on the current source line, so a
// successful call must come right before them.
bool TWholeSaleBoxUpList::LocateSourceLine(const QString& product, const QString& colour, const QString& size)
{
    const int row = rowOfVariant(*Cds_InputDelta, product, colour, size);
    if (row < 0)
        return false;
    Cds_InputDelta->setRecNo(row);
    return true;
}

// The limit is SL1 in mode "0" and SL otherwise. Mode "0" cannot use SL, since AddBoxed replaces
// it with the boxed amount and the remainder would shrink to nothing.
double TWholeSaleBoxUpList::UnboxedQuantity()
{
    kv::DataSet& s = *Cds_InputDelta;
    const double limit = FillMode == u"0" ? s.fieldByName(u"SL1").asFloat() : s.fieldByName(u"SL").asFloat();
    return limit - s.fieldByName(u"Spare7").asFloat();
}

// Takes a difference as well as a quantity: with 2 left, 2 passes and 3 does not, and with 0 left
// a reduction of -1 passes.
bool TWholeSaleBoxUpList::limitAllows(double quantity) { return UnboxedQuantity() >= quantity; }

// Changes the boxed amount of the current source line by delta; a negative delta gives goods back.
// It does not check the limit, so callers that add ask limitAllows first or pass a quantity
// checked elsewhere.
void TWholeSaleBoxUpList::AddBoxed(double delta)
{
    kv::DataSet& s = *Cds_InputDelta;
    s.edit();
    const double boxed = s.fieldByName(u"Spare7").asFloat() + delta;
    s.fieldByName(u"Spare7").setFloat(boxed);
    // In mode "0" the boxed amount becomes the bill's quantity. SL1 = 10, Spare7 = 4 and delta 2
    // give SL 6 and SL2 4, and a price DJ of 12.5 makes JE 75.00. Other modes change Spare7 alone.
    if (FillMode == u"0") {
        s.fieldByName(u"SL").setFloat(boxed);
        s.fieldByName(u"SL2").setFloat(s.fieldByName(u"SL1").asFloat() - boxed);
        s.fieldByName(u"JE").setFloat(RoundToDigits(2, boxed * s.fieldByName(u"DJ").asFloat()));
        s.fieldByName(u"BZJE").setFloat(RoundToDigits(2, boxed * s.fieldByName(u"BZJ").asFloat()));
    }
    s.post();
}

namespace {

QString overLimitText(const QString& fillMode)
{
    return fillMode == u"0" ? QStringLiteral("本次装箱数大于通知数！") : QStringLiteral("本次装箱数大于未装箱数！");
}

} // namespace

// Gives the order number for a new line so that the lines of one product sit together, with a
// block of numbers for each product that is added.
int TWholeSaleBoxUpList::nextSpxh(const QString& product)
{
    int productMax = 0;
    int allMax = 0;
    const int p = CDS_delta->fieldByName(u"ProductID").index();
    const int x = CDS_delta->fieldByName(u"SPXH").index();
    for (int row = 0; row < CDS_delta->recordCount(); ++row) {
        const int spxh = CDS_delta->valueAt(row, x).toInt();
        allMax = std::max(allMax, spxh);
        if (sameCode(CDS_delta->valueAt(row, p), product))
            productMax = std::max(productMax, spxh);
    }
    // A further variant follows the product's highest number, 1002 after 1001; a highest number
    // below 1000 is lifted, so 5 leads to 1001.
    if (productMax > 0)
        return std::max(productMax, 1000) + 1;
    if (CDS_delta->isEmpty())
        return 1001;
    // A new product starts a block above all others: the highest number is cut to whole hundreds
    // and 1001 added, so 1002 gives 2001 and 2150 gives 3101.
    return allMax / 100 * 100 + 1000 + 1;
}

// Books one scan. The checks run from barcode to product to source line to limit, and nothing is
// changed until the last has passed, so a refusal at any point leaves both sets as they were.
void TWholeSaleBoxUpList::edttm1KeyPress()
{
    // Taken before the state test, so the box is emptied and ready for the next scan even when
    // this one is ignored.
    const QString code = ScanPanel->takeBarcode().trimmed();
    if (EditState != 1 && EditState != 2)
        return;
    try {
        // quotedSql stands without quotes around it, unlike doubledQuotes, which the other
        // statements place inside a quoted literal.
        OpenServerQuery(QStringLiteral("EXEC st_SPBarCodeCheck ") + quotedSql(code), QString(), *ADO_SpBarcode);
        // A non-empty Remark is the check's reason for turning the barcode down and is shown as it
        // is.
        if (!trimmed(*ADO_SpBarcode, "Remark").isEmpty()) {
            ShowDialog(trimmed(*ADO_SpBarcode, "Remark"));
            return;
        }
        const int quantity = ScanPanel->scanQuantity();
        // Keeps lineQuantityChanged quiet while the line is written below. It would otherwise book
        // the same quantity a second time on top of the AddBoxed call here.
        Scanning = true;
        const auto scanned = qScopeGuard([this] { Scanning = false; });
        const QString product = trimmed(*ADO_SpBarcode, "SPDM");
        const QString colour = trimmed(*ADO_SpBarcode, "GG1DM");
        const QString size = trimmed(*ADO_SpBarcode, "GG2DM");
        // The product and its stop flag come first: a refused scan leaves the source line as it was.
        kv::DataSet& products = kv::mainWindow()->spList();
        const QVariant name = products.lookup(QStringLiteral("ProductID"), {product}, QStringLiteral("ProductName"));
        // A null name alone does not prove the product unknown, as a known one may lack a name;
        // the second lookup asks for the code itself.
        if (name.isNull()
            && !products.lookup(QStringLiteral("ProductID"), {product}, QStringLiteral("ProductID")).isValid()) {
            ScanPanel->speakError();
            ShowDialog(
                QStringLiteral("当前条码对应的商品代码在本地内存表中未找到，尝试先更新基础信息再进行该业务处理！"));
            return;
        }
        if (products.lookup(QStringLiteral("ProductID"), {product}, QStringLiteral("Stop")).toString().trimmed()
            == u"1") {
            ScanPanel->speakError();
            ShowDialog(QStringLiteral("当前商品已停用！"));
            return;
        }
        if (!LocateSourceLine(product, colour, size)) {
            ShowDialog(QStringLiteral("关联单据没有此商品及规格！"));
            return;
        }
        // With SL1 = 10 and Spare7 = 9 in mode "0" one piece is left, so a scan with quantity 2 is
        // refused whole, not cut down to 1.
        if (!limitAllows(quantity)) {
            ShowDialog(overLimitText(FillMode));
            return;
        }
        // The source comes first, while the line found by LocateSourceLine is still current.
        AddBoxed(quantity);
        const int row = rowOfVariant(*CDS_delta, product, colour, size);
        if (row >= 0) {
            CDS_delta->setRecNo(row);
            CDS_delta->edit();
            CDS_delta->fieldByName(u"SL").setFloat(CDS_delta->fieldByName(u"SL").asFloat() + quantity);
            CDS_delta->post();
            // Editing in place is not a scroll, so the base for the next typed change has to be
            // moved along by hand; the new line below does the same.
            PreviousQuantity = CDS_delta->fieldByName(u"SL").asFloat();
        } else {
            // Both numbers are worked out from the existing rows, so they come before append adds
            // another one.
            const int spxh = nextSpxh(product);
            const int mxbh = NextMXBH(*CDS_delta);
            CDS_delta->append();
            CDS_delta->fieldByName(u"DJBH").setString(trimmed(*CDS_main, "DJBH"));
            CDS_delta->fieldByName(u"MXBH").setInteger(mxbh);
            CDS_delta->fieldByName(u"SPXH").setInteger(spxh);
            CDS_delta->fieldByName(u"ProductID").setString(product);
            CDS_delta->fieldByName(u"ProductName").setString(name.toString());
            CDS_delta->fieldByName(u"SpProperty1").setString(colour);
            CDS_delta->fieldByName(u"SpProperty2").setString(size);
            CDS_delta->fieldByName(u"SL").setFloat(quantity);
            CDS_delta->post();
            PreviousQuantity = quantity;
        }
        ScanPanel->speakCorrect();
    } catch (const kv::EAbort&) {
        throw;
    } catch (...) {
        kv::showError(QStringLiteral("条码扫描错误！"));
    }
}

// Books a quantity typed in the grid. The difference to the previous value is what counts: from 5
// to 8 asks for 3 more, from 5 to 2 returns 3.
void TWholeSaleBoxUpList::lineQuantityChanged()
{
    if (Scanning || m_reverting || !CDS_delta->isEditing())
        return;
    const double quantity = CDS_delta->fieldByName(u"SL").asFloat();
    const double delta = quantity - PreviousQuantity;
    if (!LocateSourceLine(trimmed(*CDS_delta, "ProductID"), trimmed(*CDS_delta, "SpProperty1"),
                          trimmed(*CDS_delta, "SpProperty2")))
        return;
    // If the source has 2 left and the change asks for 3, the line goes back to its old quantity
    // and the source stays untouched.
    if (!limitAllows(delta)) {
        kv::showMessage(overLimitText(FillMode));
        // Restoring the value fires this handler again; without the flag that inner call would be
        // treated as a new change.
        m_reverting = true;
        const auto reverted = qScopeGuard([this] { m_reverting = false; });
        CDS_delta->fieldByName(u"SL").setFloat(PreviousQuantity);
        return;
    }
    AddBoxed(delta);
    // Moved along after a booking, so a second change in the same line is measured from this
    // value.
    PreviousQuantity = quantity;
}

// Runs while the line can still be read and returns its whole quantity to the source. A line with
// no source counterpart is deleted without a booking.
void TWholeSaleBoxUpList::beforeDeleteLine()
{
    if (LocateSourceLine(trimmed(*CDS_delta, "ProductID"), trimmed(*CDS_delta, "SpProperty1"),
                         trimmed(*CDS_delta, "SpProperty2")))
        AddBoxed(-CDS_delta->fieldByName(u"SL").asFloat());
}

void TWholeSaleBoxUpList::btnDeldeltaClick()
{
    if ((EditState != 1 && EditState != 2) || CDS_delta->isEmpty())
        return;
    if (confirmed(QStringLiteral("当前记录明细将被删除，请确认是否继续")))
        CDS_delta->deleteRecord();
}

// Removes the lines of the current product in all colours and sizes. The filter narrows the set to
// that product, and deleting until nothing is visible leaves the other products alone.
void TWholeSaleBoxUpList::btndelMainClick()
{
    if ((EditState != 1 && EditState != 2) || CDS_delta->isEmpty())
        return;
    if (!confirmed(QStringLiteral("当前商品将被删除，请确认是否继续")))
        return;
    // An open edit is posted first, so the quantity given back on deletion is the one already
    // booked.
    CDS_delta->checkBrowseMode();
    // The code is read from the current line before the filter takes effect and may move the
    // cursor.
    CDS_delta->setFilter(QStringLiteral("ProductID='") + doubledQuotes(trimmed(*CDS_delta, "ProductID"))
                         + QStringLiteral("'"));
    CDS_delta->setFiltered(true);
    while (!CDS_delta->isEmpty())
        CDS_delta->deleteRecord();
    CDS_delta->setFiltered(false);
    CDS_delta->setFilter(QString());
}

// Drops the changes in three sets together. The source lines must go back with the box lines, or
// Spare7 would still count goods of lines that no longer exist.
void TWholeSaleBoxUpList::BtnCancelClick()
{
    if (!confirmed(QStringLiteral("当前所有单据的未保存信息都将被取消，请您确认是否继续？")))
        return;
    // Done before cancelChanges, which removes the new header and with it the number to return.
    if (EditState == 1)
        CallGetInNumber(QStringLiteral("BU") + trimmed(*CDS_main, "DM1"), trimmed(*CDS_main, "DJBH"));
    CDS_delta->cancelChanges();
    CDS_main->cancelChanges();
    Cds_InputDelta->cancelChanges();
    EditState = 0;
    loadLines();
    SetToolBar();
    SetEditControls();
}

// Deletes the current list on the server first and then here, so both sides agree if the server
// refuses.
void TWholeSaleBoxUpList::ToolButton5Click()
{
    if (!confirmed(QStringLiteral("当前装箱单将被删除，请确认是否继续")))
        return;
    if (!CDS_main->isActive() || CDS_main->isEmpty())
        return;
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    const auto waitGone = qScopeGuard([] { ShowWaitMessage(QString()); });
    const QString sql = QStringLiteral("Exec st_UpdateBoxUpAmount 'DELETE/") + doubledQuotes(FillMode)
                        + QStringLiteral("','") + doubledQuotes(trimmed(*CDS_main, "DJGL")) + QStringLiteral("','")
                        + doubledQuotes(trimmed(*CDS_main, "DJBH")) + QStringLiteral("','")
                        + doubledQuotes(SourceHeaderTable + QLatin1Char('/') + SourceLinesTable) + QStringLiteral("'");
    // A refused delete keeps the list.
    if (!CallUpDateTableSTR(sql, QStringLiteral("0"))) {
        // Cleared before the error box opens; the guard would remove the wait message only after
        // the user had closed that box.
        ShowWaitMessage(QString());
        kv::showError(kConnectionError);
        return;
    }
    // Must come before the header goes, because it reads the header's DJGL to find the source
    // bill.
    reopenSourceLines();
    CDS_delta->close();
    CDS_main->deleteRecord();
    // The server call has dealt with the deletion, so it is accepted here and does not remain as a
    // change for the next save to send.
    CDS_main->acceptChanges();
    // With the last list gone there is no record to scroll to, so the closed lines are opened
    // empty by hand.
    if (CDS_main->isEmpty())
        loadLines();
    SetToolBar();
    SetEditControls();
}

// Fills the Print set for the current list. Reports can be opened many times, so the set is closed
// and its fields are cleared before they are added again.
void TWholeSaleBoxUpList::openPrint()
{
    Print->close();
    Print->clearFields();
    Print->addDataField(QStringLiteral("DJBH"), kv::FieldType::String, 30);
    Print->addDataField(QStringLiteral("ProductID"), kv::FieldType::String, 20);
    Print->addDataField(QStringLiteral("SpProperty1"), kv::FieldType::String, 6);
    // Adds WZ1 to WZ25 as number columns, one line of the print set carrying up to 25 values side
    // by side.
    for (int i = 1; i <= 25; ++i)
        Print->addDataField(QStringLiteral("WZ%1").arg(i), kv::FieldType::Float);
    Print->addDataField(QStringLiteral("SL"), kv::FieldType::Float);
    // Header values are looked up by DJBH in CDS_main, so they show what the form holds at that
    // moment and repeat on each printed line.
    for (const char* field : {"DJRQ", "DM1MC", "DM3MC", "ZDR", "ZDRQ", "BoxID", "REMARK", "DJGL"})
        Print->addLookupField(QString::fromLatin1(field), kv::FieldType::String, 60, CDS_main, QStringLiteral("DJBH"),
                              QStringLiteral("DJBH"), QString::fromLatin1(field));
    Print->addLookupField(QStringLiteral("ProductName"), kv::FieldType::String, 60, &kv::mainWindow()->spList(),
                          QStringLiteral("ProductID"), QStringLiteral("ProductID"), QStringLiteral("ProductName"));
    Print->addLookupField(QStringLiteral("GG1MC"), kv::FieldType::String, 30, guige1, QStringLiteral("SpProperty1"),
                          QStringLiteral("GGDM"), QStringLiteral("GGMC"));
    OpenPrintTable(*Print, QStringLiteral("WholeSaleBoxUpListMX"), trimmed(*CDS_main, "DJBH"));
}

namespace {

// The title picks the template too: it is both the heading passed to the report and the name of
// the .rtm file in the report folder. Renaming one means renaming the other.
std::unique_ptr<kv::report::Report> boxUpReport(kv::DataSet* print, const QString& sourceLinesTable)
{
    const QString title = sourceLinesTable.compare(u"RoutePeihuoListMX", Qt::CaseInsensitive) == 0
                              ? QStringLiteral("渠道装箱单")
                              : QStringLiteral("装箱单");
    auto report = std::make_unique<kv::report::Report>(print, title);
    report->loadTemplate(kv::programFile(QStringLiteral("report/") + title + QStringLiteral(".rtm")));
    return report;
}

} // namespace

void TWholeSaleBoxUpList::ToolButton3Click()
{
    if (!CDS_main->isActive() || CDS_main->isEmpty())
        return;
    try {
        openPrint();
        boxUpReport(Print, SourceLinesTable)->preview();
    } catch (...) {
        // a preview that fails shows nothing
    }
}

// Unlike the preview, an error here is not swallowed, so a print that fails does not pass
// unnoticed; the guard still releases Busy.
void TWholeSaleBoxUpList::BtnPrintClick()
{
    if (Busy || !CDS_main->isActive() || CDS_main->isEmpty())
        return;
    Busy = true;
    const auto done = qScopeGuard([this] { Busy = false; });
    openPrint();
    boxUpReport(Print, SourceLinesTable)->print();
}

// Refused while editing. In view mode the current list is loaded as sample data, and the designer
// opens even when there is no list.
void TWholeSaleBoxUpList::RzBitBtn2Click()
{
    if (EditState == 1 || EditState == 2) {
        kv::showMessage(QStringLiteral("新增、修改单据时，不能进行打印设置！"));
        return;
    }
    try {
        if (CDS_main->isActive() && !CDS_main->isEmpty())
            openPrint();
    } catch (...) {
        // the designer opens on what could be read
    }
    boxUpReport(Print, SourceLinesTable)->design();
}

void TWholeSaleBoxUpList::Rz2ButtonClick()
{
    if (EditState != 1 && EditState != 2)
        return;
    TSelectDateCon picker(this);
    // The picker starts at the server's date, not at the date in the list; the list changes only
    // if the user confirms.
    picker.SetDate(GetServerDate().toString(QStringLiteral("yyyy-MM-dd")));
    if (picker.showModal() == kv::mrOk) {
        // The header may have been posted by a save that was then refused, so it is put back into
        // edit state before writing.
        if (!CDS_main->isEditing())
            CDS_main->edit();
        CDS_main->fieldByName(u"DJRQ").setString(picker.GetDate());
    }
}

void TWholeSaleBoxUpList::CheckBox3Click()
{
    ScanPanel->edttm->setVisible(CheckBox3->isChecked());
    if (!CheckBox3->isChecked())
        return;
    // Switching scanning back on starts with an empty, focused box, so leftover text does not
    // become part of the next barcode, and sets the voice up again.
    ScanPanel->edttm->clear();
    ScanPanel->edttm->setFocus();
    ScanPanel->SpVoice->setRate(7);
    ScanPanel->SpVoice->setVolume(100);
    ScanPanel->cbVoicesChange();
}

void TWholeSaleBoxUpList::RzBitBtn1Click()
{
    if (EditState != 1 && EditState != 2)
        return;
    // In mode "1" quantities come in by barcode alone, so the import dialog stays shut even while
    // editing.
    if (FillMode == u"1") {
        kv::showMessage(QStringLiteral("不能导入数据，请通过条码输入！"));
        return;
    }
    OpenBoxUpSelectTerm(*this);
}

void TWholeSaleBoxUpList::ToolButton2Click() { close(); }
