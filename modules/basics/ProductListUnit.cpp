/*
 * Maintains the product list: one record is edited through bound controls while its two sets of
 * specification lines and its pictures follow the cursor. Moving or inserting in CDS_Main reloads
 * CDS_Guige1, CDS_Guige2 and DX_SPImage, so these three belong to the current product. New, edit
 * and paste change only the local sets; save checks the code against ProductList, a second load of
 * the whole table, then writes the product and after it the lines. Busy keeps handlers that check
 * it from overlapping, and refreshControls brings buttons and editors in line with the state of
 * CDS_Main.
 */
#include "ProductListUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PictureViewerUnit.h"
#include "kv/framework/ProductPictureUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/CardView.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

#include "GroupGuigeSelUnit.h"
#include "GuigeGroupSelUnit.h"
#include "MaintenanceStates_p.h"

namespace {

// Used for CDS_Main and for ProductList. A find narrows CDS_Main only, so ProductList still has
// all codes for the duplicate check.
const QString kLoadStatement = QStringLiteral("Select * from SpList order by ProductID ");
const char* const kNumbers[9] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};

QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

} // namespace

// The order matters: the data sets must exist before buildLayout binds controls to them, and the
// controls must exist before loadLookups fills them with lists and captions.
TProductList::TProductList()
{
    setObjectName(QStringLiteral("ProductList"));
    setCaption(QStringLiteral("商品目录维护"));
    setFormStyle(kv::FormStyle::MdiChild);
    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    ProductList = new kv::DataSet(QStringLiteral("ProductList"), this);
    CDS_Guige1 = new kv::DataSet(QStringLiteral("CDS_Guige1"), this);
    CDS_Guige2 = new kv::DataSet(QStringLiteral("CDS_Guige2"), this);
    GUIGE1 = new kv::DataSet(QStringLiteral("GUIGE1"), this);
    GUIGE2 = new kv::DataSet(QStringLiteral("GUIGE2"), this);
    DanWei = new kv::DataSet(QStringLiteral("DanWei"), this);
    for (int i = 0; i < 9; ++i)
        SpProperty[i] = new kv::DataSet(QStringLiteral("SpProperty%1").arg(i + 1), this);
    Information = new kv::DataSet(QStringLiteral("Information"), this);
    DX_SPImage = new kv::DataSet(QStringLiteral("DX_SPImage"), this);
    // This set is filled in memory and not by a query, so its fields are declared here;
    // CDS_MainAfterScroll creates it on first use.
    DX_SPImage->addDataField(QStringLiteral("ImageID"), kv::FieldType::String, 30);
    DX_SPImage->addDataField(QStringLiteral("ImageName"), kv::FieldType::String, 60);
    DX_SPImage->addDataField(QStringLiteral("Photo"), kv::FieldType::Blob);
    qryCopyPaste = new kv::DataSet(QStringLiteral("qryCopyPaste"), this);
    qryGuige1Copy = new kv::DataSet(QStringLiteral("qryGuige1Copy"), this);
    qryGuige2Copy = new kv::DataSet(QStringLiteral("qryGuige2Copy"), this);
    // The lines store only the specification's code. GGMC is looked up by matching GGDM in GUIGE1,
    // so the grids and the picture captions can show a name that loadLines does not select.
    CDS_Guige1->addLookupField(QStringLiteral("GGMC"), kv::FieldType::String, 30, GUIGE1, QStringLiteral("GGDM"),
                               QStringLiteral("GGDM"), QStringLiteral("GGMC"));
    CDS_Guige2->addLookupField(QStringLiteral("GGMC"), kv::FieldType::String, 30, GUIGE2, QStringLiteral("GGDM"),
                               QStringLiteral("GGDM"), QStringLiteral("GGMC"));

    buildLayout();
    // Inserting gets the same handler as scrolling, so that a new product does not keep the lines
    // and pictures of the one shown before it.
    CDS_Main->setAfterScroll([this](kv::DataSet&) { CDS_MainAfterScroll(); });
    CDS_Main->setAfterInsert([this](kv::DataSet&) { CDS_MainAfterScroll(); });

    showMaximized();
    loadLookups();
    ApplyButtonRights();
    // From here on the handlers that return while Busy is set can do their work.
    Busy = false;
}

TProductList::~TProductList() = default;

// Creates the controls, binds them to the data sets and connects the signals last, when the
// senders all exist. Captions that depend on the installation's own names for properties,
// specifications and prices are filled in later by loadLookups.
void TProductList::buildLayout()
{
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    m_buttons = addMaintenanceButtons(*ToolBar1, {{QStringLiteral("ToolButton1"), QStringLiteral("复制")},
                                                  {QStringLiteral("ToolButton2"), QStringLiteral("粘贴")}});
    btnSave = m_buttons.btnSave;
    btnNew = m_buttons.btnNew;
    btnEdit = m_buttons.btnEdit;
    BtnCancel = m_buttons.BtnCancel;
    btnDelete = m_buttons.btnDelete;
    btnLocate = m_buttons.btnLocate;
    BtnPrint = m_buttons.BtnPrint;
    btnExcel = m_buttons.btnExcel;
    btnrefresh = m_buttons.btnrefresh;
    // The extra buttons come back in the order in which they were passed above: copy, then paste.
    ToolButton1 = m_buttons.extra.at(0);
    ToolButton2 = m_buttons.extra.at(1);
    btnClose = m_buttons.btnClose;

    dxDockPanel1 = new kv::DockPanel(QStringLiteral("dxDockPanel1"), QStringLiteral("记录列表"), this);
    dxDockPanel1->setDockSide(Qt::LeftDockWidgetArea);
    DBGridEh2 = new kv::DataGrid(QStringLiteral("DBGridEh2"), dxDockPanel1->content());
    DBGridEh2->setDataSet(CDS_Main);
    DBGridEh2->addColumn(QStringLiteral("ProductID"), QStringLiteral("商品代码"), 100);
    DBGridEh2->addColumn(QStringLiteral("ProductName"), QStringLiteral("商品名称"), 140);
    DBGridEh2->setReadOnly(true);
    DBGridEh2->setRowSelect(true);
    (new QVBoxLayout(dxDockPanel1->content()))->addWidget(DBGridEh2);

    // 基础数据
    auto* basics = new QGroupBox(QStringLiteral("基础数据"), this);
    basics->setObjectName(QStringLiteral("RzGroupBox1"));
    RZ1 = new kv::DBEdit(QStringLiteral("RZ1"), basics);
    RZ1->bind(CDS_Main, QStringLiteral("ProductID"));
    RZ1->setMaxLength(20);
    RZ2 = new kv::DBEdit(QStringLiteral("RZ2"), basics);
    RZ2->bind(CDS_Main, QStringLiteral("ProductName"));
    RZ3 = new kv::DBEdit(QStringLiteral("RZ3"), basics);
    RZ3->bind(CDS_Main, QStringLiteral("BarCode"));
    RZ4 = new kv::DBNumberEdit(QStringLiteral("RZ4"), basics);
    RZ4->bind(CDS_Main, QStringLiteral("CostPrice"));
    cxDanWei = new kv::DBLookupCombo(QStringLiteral("cxDanWei"), basics);
    cxDanWei->bind(CDS_Main, QStringLiteral("ProductDW"));
    cxDBButtonEdit1 = new kv::DBButtonEdit(QStringLiteral("cxDBButtonEdit1"), basics);
    cxDBButtonEdit1->bind(CDS_Main, QStringLiteral("Spare4"));
    auto* basicsForm = new QFormLayout(basics);
    basicsForm->addRow(QStringLiteral("商品代码"), RZ1);
    basicsForm->addRow(QStringLiteral("商品名称"), RZ2);
    basicsForm->addRow(QStringLiteral("商品条码"), RZ3);
    basicsForm->addRow(QStringLiteral("商品成本"), RZ4);
    basicsForm->addRow(QStringLiteral("商品单位"), cxDanWei);
    basicsForm->addRow(QStringLiteral("图片路径"), cxDBButtonEdit1);

    cxPageControl1 = new QTabWidget(this);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));

    // 商品属性
    auto* properties = new QWidget(cxPageControl1);
    auto* propertyGrid = new QGridLayout(properties);
    for (int i = 0; i < 9; ++i) {
        // A default caption, "商品属性一" to "商品属性九", which stays if loadLookups cannot read the names.
        RZL[i] = new QLabel(QStringLiteral("商品属性") + QString::fromUtf8(kNumbers[i]), properties);
        RZL[i]->setObjectName(QStringLiteral("RZL%1").arg(i + 1));
        cxProperty[i] = new kv::DBLookupCombo(QStringLiteral("cxProperty%1").arg(i + 1), properties);
        cxProperty[i]->bind(CDS_Main, QStringLiteral("SpProperty%1").arg(i + 1));
        propertyGrid->addWidget(RZL[i], i, 0);
        propertyGrid->addWidget(cxProperty[i], i, 1);
    }
    cxPageControl1->addTab(properties, QStringLiteral("商品属性"));

    // 商品规格
    auto* specs = new QWidget(cxPageControl1);
    auto* specLayout = new QHBoxLayout(specs);
    // Builds the box for one set of lines and stores the new controls in the members passed by
    // reference. The object names are offset from n: 1 gives RzGroupBox2, DBGrid3, cxButtonEdit1
    // and RzBitBtn3, while 2 gives RzGroupBox3, DBGrid4, cxButtonEdit2 and RzBitBtn4.
    const auto lineBox = [&](QGroupBox*& box, kv::DataGrid*& grid, kv::ButtonEdit*& count, QPushButton*& group, int n,
                             kv::DataSet* lines) {
        box = new QGroupBox(specs);
        box->setObjectName(QStringLiteral("RzGroupBox%1").arg(n == 1 ? 2 : 3));
        grid = new kv::DataGrid(QStringLiteral("DBGrid%1").arg(n + 2), box);
        grid->setDataSet(lines);
        // Both column titles are left empty because loadLookups sets them by position, 0 for the
        // code and 1 for the name. Reordering the columns means changing those indexes too.
        grid->addColumn(QStringLiteral("GGDM"), QString(), 70);
        grid->addColumn(QStringLiteral("GGMC"), QString(), 90);
        grid->setReadOnly(true);
        count = new kv::ButtonEdit(box);
        count->setObjectName(QStringLiteral("cxButtonEdit%1").arg(n));
        count->setReadOnly(true);
        group = kv::createButton(box, n == 1 ? "RzBitBtn3" : "RzBitBtn4", QStringLiteral("组"));
        auto* l = new QVBoxLayout(box);
        auto* top = new QHBoxLayout;
        top->addWidget(count);
        top->addWidget(group);
        l->addLayout(top);
        l->addWidget(grid);
        specLayout->addWidget(box);
    };
    lineBox(RzGroupBox2, DBGrid3, cxButtonEdit1, RzBitBtn3, 1, CDS_Guige1);
    lineBox(RzGroupBox3, DBGrid4, cxButtonEdit2, RzBitBtn4, 2, CDS_Guige2);
    cxGrid1DBCardView1 = new kv::CardView(specs);
    cxGrid1DBCardView1->setObjectName(QStringLiteral("cxGrid1DBCardView1"));
    cxGrid1DBCardView1->bind(DX_SPImage, QStringLiteral("Photo"), QStringLiteral("ImageName"));
    cxGrid1DBCardView1->setCardWidth(145);
    specLayout->addWidget(cxGrid1DBCardView1, 1);
    cxPageControl1->addTab(specs, QStringLiteral("商品规格"));

    // 商品价格
    auto* prices = new QWidget(cxPageControl1);
    auto* priceLayout = new QHBoxLayout(prices);
    auto* inBox = new QGroupBox(QStringLiteral("商品进价"), prices);
    auto* outBox = new QGroupBox(QStringLiteral("商品售价"), prices);
    auto* inForm = new QFormLayout(inBox);
    auto* outForm = new QFormLayout(outBox);
    // One loop serves both price boxes. Indexes 0 to 3 are RZ6 to RZ9 on InPrice1 to InPrice4; 4
    // to 7 are RZ10 to RZ13 on OutPrice1 to OutPrice4, hence i - 3 in the field name.
    for (int i = 0; i < 8; ++i) {
        QGroupBox* box = i < 4 ? inBox : outBox;
        RZPrice[i] = new kv::DBNumberEdit(QStringLiteral("RZ%1").arg(i + 6), box);
        RZPrice[i]->bind(CDS_Main,
                         i < 4 ? QStringLiteral("InPrice%1").arg(i + 1) : QStringLiteral("OutPrice%1").arg(i - 3));
        RzLJ[i] = new QLabel(box);
        RzLJ[i]->setObjectName(QStringLiteral("RzLJ%1").arg(i + 1));
        (i < 4 ? inForm : outForm)->addRow(RzLJ[i], RZPrice[i]);
    }
    priceLayout->addWidget(inBox);
    priceLayout->addWidget(outBox);
    cxPageControl1->addTab(prices, QStringLiteral("商品价格"));

    // 其他
    auto* other = new QWidget(cxPageControl1);
    auto* otherForm = new QFormLayout(other);
    RZ14 = new kv::DBEdit(QStringLiteral("RZ14"), other);
    RZ14->bind(CDS_Main, QStringLiteral("CreateUser"));
    RZDP1 = new kv::DBDateEdit(QStringLiteral("RZDP1"), other);
    RZDP1->bind(CDS_Main, QStringLiteral("CreateDate"));
    RZ15 = new kv::DBEdit(QStringLiteral("RZ15"), other);
    RZ15->bind(CDS_Main, QStringLiteral("PicInfo"));
    RZ16 = new kv::DBEdit(QStringLiteral("RZ16"), other);
    RZ16->bind(CDS_Main, QStringLiteral("Remark"));
    RzDBCheckB1 = new kv::DBCheckBox(QStringLiteral("RzDBCheckB1"), QStringLiteral(" 停用"), other);
    RzDBCheckB1->bind(CDS_Main, QStringLiteral("Stop"));
    otherForm->addRow(QStringLiteral("建档者"), RZ14);
    otherForm->addRow(QStringLiteral("建档日期"), RZDP1);
    otherForm->addRow(QStringLiteral("图片信息"), RZ15);
    otherForm->addRow(QStringLiteral("备  注"), RZ16);
    otherForm->addRow(QString(), RzDBCheckB1);
    cxPageControl1->addTab(other, QStringLiteral("其他"));

    // 记录查找
    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("记录查找"), this);
    dxDockPanel2->setDockSide(Qt::BottomDockWidgetArea);
    QWidget* find = dxDockPanel2->content();
    auto* findGrid = new QGridLayout(find);
    for (int i = 0; i < 9; ++i) {
        cbProperty[i] = new QCheckBox(find);
        cbProperty[i]->setObjectName(QStringLiteral("cbProperty%1").arg(i + 1));
        cbPropertyValue[i] = new QComboBox(find);
        cbPropertyValue[i]->setObjectName(QStringLiteral("cbPropertyValue%1").arg(i + 1));
        // Three pairs of check box and value to a row: i = 5 lands in row 1, columns 4 and 5. Row
        // 3 is therefore free for the code, the name and the two buttons.
        findGrid->addWidget(cbProperty[i], i / 3, (i % 3) * 2);
        findGrid->addWidget(cbPropertyValue[i], i / 3, (i % 3) * 2 + 1);
    }
    cbProductID = new QCheckBox(QStringLiteral("商品代码"), find);
    cbProductID->setObjectName(QStringLiteral("cbProductID"));
    RzEdit1 = new QLineEdit(find);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    cbProductName = new QCheckBox(QStringLiteral("商品名称"), find);
    cbProductName->setObjectName(QStringLiteral("cbProductName"));
    RzEdit2 = new QLineEdit(find);
    RzEdit2->setObjectName(QStringLiteral("RzEdit2"));
    RzBitBtn1 = kv::createButton(find, "RzBitBtn1", QStringLiteral("查找"));
    RzBitBtn2 = kv::createButton(find, "RzBitBtn2", QStringLiteral("取消"));
    findGrid->addWidget(cbProductID, 3, 0);
    findGrid->addWidget(RzEdit1, 3, 1);
    findGrid->addWidget(cbProductName, 3, 2);
    findGrid->addWidget(RzEdit2, 3, 3);
    findGrid->addWidget(RzBitBtn1, 3, 4);
    findGrid->addWidget(RzBitBtn2, 3, 5);
    // Hidden until btnLocateClick shows it.
    dxDockPanel2->hide();

    auto* right = new QVBoxLayout;
    right->addWidget(basics);
    right->addWidget(cxPageControl1, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(dxDockPanel1);
    body->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar1);
    layout->addLayout(body, 1);
    layout->addWidget(dxDockPanel2);

    kv::connect(btnSave, &QToolButton::clicked, this, &TProductList::btnSaveClick);
    kv::connect(btnNew, &QToolButton::clicked, this, &TProductList::btnNewClick);
    kv::connect(btnEdit, &QToolButton::clicked, this, &TProductList::btnEditClick);
    kv::connect(BtnCancel, &QToolButton::clicked, this, &TProductList::BtnCancelClick);
    kv::connect(btnDelete, &QToolButton::clicked, this, &TProductList::btnDeleteClick);
    kv::connect(btnLocate, &QToolButton::clicked, this, &TProductList::btnLocateClick);
    kv::connect(BtnPrint, &QToolButton::clicked, this, &TProductList::BtnPrintClick);
    kv::connect(btnExcel, &QToolButton::clicked, this, &TProductList::btnExcelClick);
    kv::connect(btnrefresh, &QToolButton::clicked, this, &TProductList::btnrefreshClick);
    kv::connect(ToolButton1, &QToolButton::clicked, this, &TProductList::ToolButton1Click);
    kv::connect(ToolButton2, &QToolButton::clicked, this, &TProductList::ToolButton2Click);
    kv::connect(btnClose, &QToolButton::clicked, this, &TProductList::btnCloseClick);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TProductList::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TProductList::RzBitBtn2Click);
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, &TProductList::RzBitBtn3Click);
    kv::connect(RzBitBtn4, &QPushButton::clicked, this, &TProductList::RzBitBtn4Click);
    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this, &TProductList::cxButtonEdit1PropertiesButtonClick);
    kv::connect(cxButtonEdit2, &kv::ButtonEdit::buttonClicked, this, &TProductList::cxButtonEdit2PropertiesButtonClick);
    kv::connect(cxDBButtonEdit1, &kv::ButtonEdit::buttonClicked, this,
                &TProductList::cxDBButtonEdit1PropertiesButtonClick);
    kv::connect(cxGrid1DBCardView1, &kv::CardView::cardDoubleClicked, this, &TProductList::cxGrid1DBCardView1DblClick);
}

// Loads the code tables and hands them to the combos. Each table is optional: one that did not
// open is skipped below, so a missing list leaves its combo without entries and does not stop the
// form from opening.
void TProductList::loadLookups()
{
    const auto cache = [](kv::DataSet& set, const QString& name) {
        LoadCacheTable(set, name, name + QStringLiteral("内存表加载"));
    };
    cache(*GUIGE1, QStringLiteral("Guige1"));
    cache(*GUIGE2, QStringLiteral("Guige2"));
    cache(*DanWei, QStringLiteral("DanWei"));
    // Properties 1 to 8 come from the cache; the ninth is queried from the server below, inside a
    // guard of its own so that a failure there does not end the loading.
    for (int i = 0; i < 8; ++i)
        cache(*SpProperty[i], QStringLiteral("SpProperty%1").arg(i + 1));
    kv::guard([this] {
        OpenServerQuery(QStringLiteral("Select * from SpProperty9 order by GGDM "), QString(), *SpProperty[8]);
    });

    // Units are stored by name, so DWMC serves as both key and display text, unlike the
    // properties, which store the code and show the name.
    if (DanWei->isActive())
        cxDanWei->setListSource(DanWei, QStringLiteral("DWMC"), QStringLiteral("DWMC"));
    for (int i = 0; i < 9; ++i) {
        if (!SpProperty[i]->isActive())
            continue;
        cxProperty[i]->setListSource(SpProperty[i], QStringLiteral("GGDM"), QStringLiteral("GGMC"));
        // The find combos show code and name together, such as "01  ABC", but carry only the code
        // "01" as item data, which RzBitBtn1Click puts into its condition.
        for (SpProperty[i]->first(); !SpProperty[i]->eof(); SpProperty[i]->next())
            cbPropertyValue[i]->addItem(SpProperty[i]->fieldByName(u"GGDM").asString() + QStringLiteral("  ")
                                            + SpProperty[i]->fieldByName(u"GGMC").asString(),
                                        SpProperty[i]->fieldByName(u"GGDM").asString());
    }

    try {
        // One record holds the installation's captions. If GG1MC were "ABC", the first box would
        // be titled "ABC维护" and its columns "ABC代码" and "ABC名称".
        Information->open(kv::loadRecordSet(kv::programFile(u"CacheData\\Information.dat")));
        const auto text = [this](const QString& field) { return Information->fieldByName(field).asString(); };
        for (int i = 0; i < 9; ++i) {
            RZL[i]->setText(text(QStringLiteral("SpProperty%1").arg(i + 1)));
            cbProperty[i]->setText(text(QStringLiteral("SpProperty%1").arg(i + 1)));
        }
        RzGroupBox2->setTitle(text(QStringLiteral("GG1MC")) + QStringLiteral("维护"));
        RzGroupBox3->setTitle(text(QStringLiteral("GG2MC")) + QStringLiteral("维护"));
        DBGrid3->setColumnTitle(0, text(QStringLiteral("GG1MC")) + QStringLiteral("代码"));
        DBGrid3->setColumnTitle(1, text(QStringLiteral("GG1MC")) + QStringLiteral("名称"));
        DBGrid4->setColumnTitle(0, text(QStringLiteral("GG2MC")) + QStringLiteral("代码"));
        DBGrid4->setColumnTitle(1, text(QStringLiteral("GG2MC")) + QStringLiteral("名称"));
        for (int i = 0; i < 4; ++i) {
            // The labels follow the split of RZPrice: with i = 0, RzLJ[0] gets the InPrice1
            // caption and RzLJ[4] the OutPrice1 caption.
            RzLJ[i]->setText(text(QStringLiteral("InPrice%1").arg(i + 1)));
            RzLJ[i + 4]->setText(text(QStringLiteral("OutPrice%1").arg(i + 1)));
        }
    } catch (const std::exception&) {
        // A failure is only logged, as the captions are not needed for the work. Those set before
        // it keep their new text, the others what buildLayout gave them.
        logQuietly(QStringLiteral("Information内存表加载"));
    }
}

void TProductList::ApplyButtonRights()
{
    // No item numbers are given per control, so the order of this list decides which right governs
    // which control. Insert nothing before or between the entries: the cost price follows the
    // buttons, and the four purchase prices follow the cost price. The selling prices are not
    // governed here.
    ApplyRightsItems(NumberedRightsItems(QStringLiteral("102-001"), m_buttons.rightsButtons()
                                                                        << RZ4 << RZPrice[0] << RZPrice[1] << RZPrice[2]
                                                                        << RZPrice[3]));
}

// Sets buttons and editors from the state of CDS_Main, so it has to run after that state has
// changed, not before. RZ1 is handed over separately, and the cost and all eight prices go in as a
// list of their own.
void TProductList::refreshControls()
{
    SetToolButtonsByState(*CDS_Main, *ToolBar1, {{QStringLiteral("复制")}, {QStringLiteral("粘贴")}});
    QList<QWidget*> fixed{RZ4};
    for (kv::DBNumberEdit* price : RZPrice)
        fixed << price;
    SetEditorsReadOnly(*this, *CDS_Main, RZ1, GridsWhileEditing::Unchanged, fixed);
}

// Loads the list afresh, both when the form is shown and for btnrefreshClick.
void TProductList::doShow()
{
    cxButtonEdit1->clear();
    cxButtonEdit2->clear();
    // Forgets the copied product, so after a refresh a paste asks for a new copy first.
    CopiedProductID.clear();
    try {
        OpenServerQuery(kLoadStatement, QString(), *CDS_Main);
        OpenServerQuery(kLoadStatement, QString(), *ProductList);
        refreshControls();
    } catch (const std::exception&) {
        logQuietly(QStringLiteral("SpList信息加载错误"));
        // Needed on the failure path too, so that the buttons do not keep a state that belongs to
        // the earlier list.
        refreshControls();
    }
}

void TProductList::btnrefreshClick()
{
    if (Busy)
        return;
    Busy = true;
    // The lambda runs when the scope is left, by return or by exception. Without it, one failed
    // load would leave Busy set and the form would ignore later clicks.
    const AtEnd end{[this] { Busy = false; }};
    doShow();
}

// Fetches the lines of the current product into the given set. A new product has no code yet, so
// the query finds no rows, but the set is open and can take lines chosen before the code is typed.
void TProductList::loadLines(kv::DataSet& lines, const QString& table)
{
    // Closed first, so that the previous product's lines are gone even if the query fails.
    lines.close();
    // Both values go into one arg call, which replaces them together; a product code containing
    // "%1" is therefore not taken for a place marker.
    OpenServerQuery(QStringLiteral("Select SPDM,GGDM from %1 where SPDM=%2")
                        .arg(table, quotedSql(CDS_Main->fieldByName(u"ProductID").asString())),
                    QString(), lines);
}

// Shows, for example, "规格数：12" for twelve lines, and nothing at all when the set is closed or
// empty.
void TProductList::showCounts()
{
    const auto show = [](kv::DataSet& lines, kv::ButtonEdit& count) {
        if (lines.isActive() && lines.recordCount() > 0)
            count.setText(QStringLiteral("规格数：%1").arg(lines.recordCount()));
        else
            count.clear();
    };
    show(*CDS_Guige1, *cxButtonEdit1);
    show(*CDS_Guige2, *cxButtonEdit2);
}

// Brings everything that hangs on the current product up to date. The lines must be loaded before
// addPictures, which walks through CDS_Guige1, and before showCounts, which counts both sets.
// Cancel and paste call it directly to drop lines that were changed but not saved.
void TProductList::CDS_MainAfterScroll()
{
    if (!DX_SPImage->isActive())
        DX_SPImage->createDataSet();
    // Emptied before the lines are loaded, so that a product without a picture folder shows no
    // pictures of the one before.
    DX_SPImage->emptyDataSet();
    loadLines(*CDS_Guige1, QStringLiteral("SpGuige1"));
    loadLines(*CDS_Guige2, QStringLiteral("SpGuige2"));
    addPictures();
    showCounts();
}

// Looks for one picture per line of the first specification; the second plays no part. Without a
// folder in Spare4 there is nothing to look for.
void TProductList::addPictures()
{
    const QString folder = CDS_Main->fieldByName(u"Spare4").asString().trimmed();
    if (folder.isEmpty() || !CDS_Guige1->isActive())
        return;
    const QString productName = CDS_Main->fieldByName(u"ProductName").asString().trimmed();
    for (CDS_Guige1->first(); !CDS_Guige1->eof(); CDS_Guige1->next()) {
        const QString spdm = CDS_Guige1->fieldByName(u"SPDM").asString().trimmed();
        const QString ggdm = CDS_Guige1->fieldByName(u"GGDM").asString().trimmed();
        // The caption joins the product's name and the specification's name: "ABC" and "XL" give
        // "ABC_XL".
        AddProductPicture(*DX_SPImage, folder, spdm, ggdm,
                          productName + QLatin1Char('_') + CDS_Guige1->fieldByName(u"GGMC").asString().trimmed());
    }
    // The loop leaves the cursor behind the last line, so the grid and the card view are both put
    // back on their first record.
    CDS_Guige1->first();
    DX_SPImage->first();
}

void TProductList::cxGrid1DBCardView1DblClick()
{
    if (DX_SPImage->recordCount() == 0)
        return;
    auto* viewer = new TPictureViewer;
    viewer->dx_Photo->loadFrom(*DX_SPImage);
    viewer->dx_Photo->first();
    viewer->showModal();
}

void TProductList::cxDBButtonEdit1PropertiesButtonClick()
{
    // The folder is a field of the record and can only be written while it is being edited or
    // inserted.
    if (CDS_Main->state() == kv::DataSetState::Browse)
        return;
    const QString folder = kv::directoryDialog(QStringLiteral("选择商品图片存放路径"));
    CDS_Main->fieldByName(u"Spare4").setString(folder.trimmed());
}

void TProductList::btnNewClick()
{
    if (Busy)
        return;
    Busy = true;
    {
        const AtEnd end{[this] { Busy = false; }};
        RZ1->setFocus();
        // The insert event fires CDS_MainAfterScroll, which clears lines and pictures before the
        // defaults below are set.
        CDS_Main->append();
        const kv::MainWindow* main = kv::mainWindow();
        // Without a main window there is no operator name to take, and the creator stays empty.
        CDS_Main->fieldByName(u"CreateUser").setString(main != nullptr ? main->UserName : QString());
        CDS_Main->fieldByName(u"CreateDate").setValue(today());
        // Prices and cost start at 0 and Stop at "0", so that these fields are not null in the new
        // record.
        for (int i = 1; i <= 4; ++i) {
            CDS_Main->fieldByName(QStringLiteral("InPrice%1").arg(i)).setFloat(0);
            CDS_Main->fieldByName(QStringLiteral("OutPrice%1").arg(i)).setFloat(0);
        }
        CDS_Main->fieldByName(u"CostPrice").setFloat(0);
        CDS_Main->fieldByName(u"Stop").setString(QStringLiteral("0"));
        refreshControls();
    }
    // With the list disabled, a click on another row cannot move the cursor away from the record
    // being entered. Save enables it again.
    DBGridEh2->setEnabled(false);
}

void TProductList::btnEditClick()
{
    if (Busy)
        return;
    Busy = true;
    const AtEnd end{[this] { Busy = false; }};
    RZ2->setFocus();
    // Kept for btnSaveClick, which compares it with the code at save time to see whether the
    // duplicate check is needed.
    m_editCode = CDS_Main->fieldByName(u"ProductID").asString();
    CDS_Main->edit();
    refreshControls();
    // Must come after refreshControls, which sets the editors from the state and would undo it.
    // The code of an existing product is locked because its lines refer to it.
    kv::setDataAwareReadOnly(RZ1, true);
    DBGridEh2->setEnabled(false);
}

void TProductList::BtnCancelClick()
{
    if (Busy)
        return;
    Busy = true;
    // Runs whichever way the question is answered.
    const AtEnd end{[this] {
        refreshControls();
        DBGridEh2->setEnabled(true);
        Busy = false;
    }};
    if (kv::messageBox(QStringLiteral("当前更改将被取消，请确认是否继续？"), QString(), kv::MessageButtons::YesNo,
                       kv::MessageKind::Confirmation)
        != kv::mrYes)
        return;
    if (CDS_Main->isEditing()) {
        CDS_Main->cancel();
        // cancel only restores the product record. Reloading from the server also throws away the
        // lines chosen since the last save.
        CDS_MainAfterScroll();
    }
}

// Writes the product's code into the lines whose SPDM differs. Lines that already match are not
// touched and so do not become changed rows. Both sides are trimmed, so padding blanks from the
// server do not count as a difference.
void TProductList::giveLinesTheCode(kv::DataSet& lines)
{
    const QString code = CDS_Main->fieldByName(u"ProductID").asString().trimmed();
    if (!lines.isActive())
        return;
    for (lines.first(); !lines.eof(); lines.next()) {
        if (lines.fieldByName(u"SPDM").asString().trimmed() != code) {
            lines.edit();
            lines.fieldByName(u"SPDM").setString(code);
            lines.post();
        }
    }
    lines.first();
}

// Saves in a fixed order: check and post the product, write it, reload ProductList, give the lines
// their code, write the lines, and then run st_UpdateTableList for the code. An exception on the
// way skips the later steps, so lines are not written for a product that was refused.
void TProductList::btnSaveClick()
{
    if (Busy)
        return;
    Busy = true;
    const AtEnd end{[this] {
        refreshControls();
        Busy = false;
        DBGridEh2->setEnabled(true);
    }};
    ToolBar1->setFocus();
    if (CDS_Main->isEditing()) {
        const kv::Field code = CDS_Main->fieldByName(u"ProductID");
        if (code.isNull() || code.asString().trimmed().isEmpty()) {
            kv::messageDlg(QStringLiteral("请输入商品代码！"), kv::MessageKind::Warning);
            RZ1->setFocus();
            return;
        }
        // A row not yet on the server (new or pasted) has no old code.
        const QString oldCode = CDS_Main->rowStatus() == kv::RowStatus::Inserted ? QString() : m_editCode;
        // A pasted product is already in edit state, so the state alone would miss it; its row
        // status is still Inserted, which empties oldCode and makes the typed code count as
        // changed. An existing product with an unchanged code skips the check, since it would find
        // itself in ProductList.
        if ((CDS_Main->state() == kv::DataSetState::Insert || oldCode.trimmed() != code.asString().trimmed())
            && !ProductList
                    ->lookup(QStringLiteral("ProductID"), {code.asString().trimmed()}, QStringLiteral("ProductID"))
                    .isNull()) {
            kv::messageDlg(QStringLiteral("商品代号重复,请重新输入！"), kv::MessageKind::Warning);
            RZ1->setFocus();
            return;
        }
        // Posts to the local set only; SaveADODataSet sends the change to the server.
        CDS_Main->post();
    }
    if (!SaveADODataSet(*CDS_Main))
        throw kv::Exception(QStringLiteral("代码重复，记录更新失败！"));
    // Reloaded at once, so that the next duplicate check knows the code just saved.
    OpenServerQuery(kLoadStatement, QString(), *ProductList);
    // Lines chosen before the product's code was typed take the code now.
    giveLinesTheCode(*CDS_Guige1);
    giveLinesTheCode(*CDS_Guige2);
    // A set that is not open has no lines to write and is passed over rather than treated as a
    // failure.
    if (CDS_Guige1->isActive() && !SaveADODataSet(*CDS_Guige1))
        throw kv::Exception(QStringLiteral("代码重复，记录更新失败！"));
    if (CDS_Guige2->isActive() && !SaveADODataSet(*CDS_Guige2))
        throw kv::Exception(QStringLiteral("代码重复，记录更新失败！"));
    CallUpDateTableSTR(QStringLiteral("exec st_UpdateTableList %1,'0'")
                           .arg(quotedSql(CDS_Main->fieldByName(u"ProductID").asString().trimmed())),
                       QStringLiteral("0"));
    showCounts();
}

void TProductList::btnDeleteClick()
{
    if (Busy)
        return;
    Busy = true;
    const AtEnd end{[this] { Busy = false; }};
    if (kv::messageBox(QStringLiteral("当前商品目录信息将被删除，请确认是否继续"), QString(), kv::MessageButtons::YesNo,
                       kv::MessageKind::Confirmation)
        != kv::mrYes)
        return;
    if (CDS_Main->isEmpty())
        return;
    const QString code = quotedSql(CDS_Main->fieldByName(u"ProductID").asString().trimmed());
    // The lines go before the product they belong to, all in one call. The stored codes are
    // right-trimmed because the code they are compared with is trimmed as well.
    const QString sql = QStringLiteral("delete from SpGuige2 where rtrim(SPDM)=%1 delete from SpGuige1 where "
                                       "rtrim(SPDM)=%1 delete from SpList where rtrim(ProductID)=%1")
                            .arg(code);
    if (CallUpDateTableSTR(sql, QStringLiteral("0"))) {
        // The server has already deleted the row, so here it only has to leave the local set.
        // Accepting the change keeps the next save from sending the deletion again. The bookmark
        // is taken first because deleting moves the cursor.
        const kv::Bookmark row = CDS_Main->bookmark();
        CDS_Main->deleteRecord();
        CDS_Main->acceptChanges({row});
        refreshControls();
        OpenServerQuery(kLoadStatement, QString(), *ProductList);
    } else {
        kv::showMessage(QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"));
        refreshControls();
    }
}

void TProductList::btnLocateClick() { dxDockPanel2->showPanel(); }

void TProductList::RzBitBtn2Click() { dxDockPanel2->hidePanel(); }

// Builds a where clause from the ticked boxes and loads the matches into CDS_Main in place of the
// full list. btnrefreshClick brings the full list back.
void TProductList::RzBitBtn1Click()
{
    cxButtonEdit1->clear();
    cxButtonEdit2->clear();
    const auto like = [](const QString& field, const QString& text) {
        // A search for 1001 gives "ProductID like '%1001%'". Both values are passed to a single
        // arg call; in chained calls the "%10" inside the pattern would be read as a place marker.
        return QStringLiteral("%1 like %2").arg(field, quotedSql(QLatin1Char('%') + text.trimmed() + QLatin1Char('%')));
    };
    QStringList conditions;
    const auto property = [&](int i) {
        if (cbProperty[i]->isChecked())
            conditions << like(QStringLiteral("SpProperty%1").arg(i + 1), cbPropertyValue[i]->currentData().toString());
    };
    // The ninth property is added after code and name. As the conditions are joined with "and",
    // the order has no effect on what is found.
    for (int i = 0; i < 8; ++i)
        property(i);
    if (cbProductID->isChecked())
        conditions << like(QStringLiteral("ProductID"), RzEdit1->text());
    if (cbProductName->isChecked())
        conditions << like(QStringLiteral("ProductName"), RzEdit2->text());
    property(8);
    if (conditions.isEmpty())
        return;
    try {
        // Bound to the try block, so it ends with the query, whether that succeeds or throws.
        const WaitWindow wait;
        OpenServerQuery(QStringLiteral("Select * from SpList where ") + conditions.join(QStringLiteral(" and "))
                            + QStringLiteral(" order by ProductID "),
                        QString(), *CDS_Main);
    } catch (const std::exception&) {
        // A failed find shows nothing.
    }
    refreshControls();
}

void TProductList::BtnPrintClick() { DBGridEh2->printPreview(); }

void TProductList::btnExcelClick()
{
    // The callback sets the same scroll handler as the constructor; if one is changed, the other
    // has to follow.
    exportListToSheet(*CDS_Main, *DBGridEh2, QStringLiteral("商品列表"),
                      [this] { CDS_Main->setAfterScroll([this](kv::DataSet&) { CDS_MainAfterScroll(); }); });
}

void TProductList::btnCloseClick() { close(); }

void TProductList::cxButtonEdit1PropertiesButtonClick()
{
    // The lines are saved together with the product, so they may only be chosen while it is being
    // edited.
    if (!CDS_Main->isEditing())
        return;
    // The code is passed as a function and not as a string, so it is read from the record at the
    // time it is asked for.
    TGuigeGroupSel::execute(QStringLiteral("Spguige1"), CDS_Guige1,
                            [this] { return CDS_Main->fieldByName(u"ProductID").asString(); });
    showCounts();
}

void TProductList::cxButtonEdit2PropertiesButtonClick()
{
    if (!CDS_Main->isEditing())
        return;
    TGuigeGroupSel::execute(QStringLiteral("Spguige2"), CDS_Guige2,
                            [this] { return CDS_Main->fieldByName(u"ProductID").asString(); });
    showCounts();
}

void TProductList::RzBitBtn3Click()
{
    if (!CDS_Main->isEditing())
        return;
    // Works on the same lines as the picker behind cxButtonEdit1, but through the group dialog.
    TGroupGuigeSel::execute(QStringLiteral("Spguige1"), CDS_Guige1,
                            [this] { return CDS_Main->fieldByName(u"ProductID").asString(); });
}

void TProductList::RzBitBtn4Click()
{
    if (!CDS_Main->isEditing())
        return;
    // The counterpart for the second set of lines.
    TGroupGuigeSel::execute(QStringLiteral("Spguige2"), CDS_Guige2,
                            [this] { return CDS_Main->fieldByName(u"ProductID").asString(); });
}

// Takes the list and the current product's lines as a snapshot. The lines have to be taken now,
// since CDS_Guige1 and CDS_Guige2 are reloaded as soon as the cursor moves to another product.
void TProductList::ToolButton1Click()
{
    if (!CDS_Main->isActive())
        return;
    CopiedProductID = CDS_Main->fieldByName(u"ProductID").asString().trimmed();
    qryCopyPaste->loadFrom(*CDS_Main);
    qryGuige1Copy->loadFrom(*CDS_Guige1);
    qryGuige2Copy->loadFrom(*CDS_Guige2);
}

// Fills a newly inserted product from the copied one. The operator presses new and types code and
// name first; these two survive the paste, while the other writable fields and the lines come from
// the snapshots. Nothing reaches the server until btnSaveClick.
void TProductList::ToolButton2Click()
{
    if (CopiedProductID.isEmpty()) {
        kv::showMessage(QStringLiteral("尚未进行商品复制"));
        return;
    }
    // Only a fresh insert can take a paste, so existing products are not overwritten. After one
    // paste the record is in edit state, and a second paste is ignored.
    if (CDS_Main->state() != kv::DataSetState::Insert)
        return;
    // Read before the loop below, which overwrites both fields with the copied product's values.
    const QString code = RZ1->text().trimmed();
    const QString name = RZ2->text().trimmed();
    if (code.isEmpty()) {
        kv::showMessage(QStringLiteral("请输入新商品代码"));
        return;
    }
    if (name.isEmpty()) {
        kv::showMessage(QStringLiteral("请输入新商品名称"));
        return;
    }
    if (qryCopyPaste->locate(QStringLiteral("ProductID"), CopiedProductID)) {
        // Lines entered before the paste give way to the copied product's.
        CDS_MainAfterScroll();
        for (int i = 0; i < qryCopyPaste->fieldCount(); ++i) {
            const kv::Field from = qryCopyPaste->field(i);
            // Matched by name, not by position; fields that CDS_Main lacks or may not write are
            // skipped.
            kv::Field to = CDS_Main->findField(from.name());
            if (to.isValid() && !to.readOnly())
                to.setValue(from.value());
        }
        CDS_Main->fieldByName(u"ProductID").setString(code);
        CDS_Main->fieldByName(u"ProductName").setString(name);
        // The new product is a product of its own: no shared bar code, created now by this operator.
        CDS_Main->fieldByName(u"BarCode").setString(QString());
        const kv::MainWindow* main = kv::mainWindow();
        CDS_Main->fieldByName(u"CreateUser").setString(main != nullptr ? main->UserName : QString());
        CDS_Main->fieldByName(u"CreateDate").setValue(today());
        // Puts the record into the local set and goes on editing it. Its row status remains
        // Inserted, which is what btnSaveClick relies on to treat it as new.
        CDS_Main->post();
        CDS_Main->edit();
    }
    const auto copyLines = [&](kv::DataSet& snapshot, kv::DataSet& lines) {
        if (!snapshot.isActive() || !lines.isActive())
            return;
        for (snapshot.first(); !snapshot.eof(); snapshot.next()) {
            if (snapshot.fieldByName(u"SPDM").asString().trimmed() != CopiedProductID)
                continue;
            lines.append();
            // Each line gets the new product's code at once. GGMC needs no copying, as it is
            // looked up from GGDM.
            lines.fieldByName(u"SPDM").setString(code);
            lines.fieldByName(u"GGDM").setString(snapshot.fieldByName(u"GGDM").asString());
            lines.post();
        }
    };
    copyLines(*qryGuige1Copy, *CDS_Guige1);
    copyLines(*qryGuige2Copy, *CDS_Guige2);
    // Appending lines does not move CDS_Main, so the counts have to be brought up to date here.
    showCounts();
    refreshControls();
}

void TProductList::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

KV_REGISTER_CLASS(TProductList)
