/*
 * Builds the purchase order window in its constructor from the field tables at the top of the
 * file. The tables first become field definitions on four data sets, and the grids and inspectors
 * are then bound to those sets by field name. ClientDataSet1 takes the whole header for the grid
 * on the left, sets 2 and 4 take parts of it for the document and status pages, and ClientDataSet3
 * takes the order lines. The sets get fields here but no rows. A counted pair of functions
 * registers and unregisters the class.
 */
#include "ProductStockOrderUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/IniFile.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/PropertyGrid.h"

namespace {

struct FieldSpec {
    const char* name;
    kv::FieldType type;
    // Length of a string field; the date and decimal rows of the tables give 0.
    int size;
    const char* label;
};

// Short names for the type column of the tables below. N also tells declare which fields need a
// precision and scale.
constexpr kv::FieldType S = kv::FieldType::String;
constexpr kv::FieldType D = kv::FieldType::DateTime;
constexpr kv::FieldType N = kv::FieldType::Decimal;

// Header fields in ClientDataSet1's order; set 2 takes the document fields, set 4 the status ones.
const FieldSpec kHeader[] = {
    {"DJBH", S, 20, "单据编号"},    {"DJRQ", D, 0, "单据日期"},      {"DJGL", S, 20, "单据关联"},
    {"JGXZ", S, 1, "价格选择"},     {"YJWG", D, 0, "预计完工日"},    {"QDDM", S, 6, "渠道代码"},
    {"DM1", S, 6, "代码一"},        {"DM1KW", S, 20, "代码一库位"},  {"DM2", S, 6, "代码二"},
    {"DM2KW", S, 20, "代码二库位"}, {"DM3", S, 6, "代码三"},         {"DM3KW", S, 20, "代码三库位"},
    {"DM4", S, 6, "代码四"},        {"DM4KW", S, 20, "代码四库位"},  {"DM5", S, 6, "代码五"},
    {"DM5KW", S, 20, "代码五库位"}, {"Manager", S, 10, "负责人"},    {"SL", N, 0, "数量"},
    {"SL1", N, 0, "数量一"},        {"SL2", N, 0, "数量二"},         {"SL3", N, 0, "数量三"},
    {"JE", N, 0, "金额"},           {"JE1", N, 0, "金额一"},         {"JE2", N, 0, "金额二"},
    {"JE3", N, 0, "金额三"},        {"BZJE", N, 0, "标准金额"},      {"SJJE", N, 0, "实际金额"},
    {"Acception", S, 1, "验收"},    {"Accepter", S, 10, "验收人"},   {"AccTime", D, 0, "验收时间"},
    {"Checked", S, 1, "审核"},      {"Checker", S, 10, "审核人"},    {"CheckTime", D, 0, "审核时间"},
    {"Send", S, 1, "发出"},         {"Sender", S, 10, "发出人"},     {"SendTime", D, 0, "发出时间"},
    {"Executed", S, 1, "执行"},     {"Executer", S, 10, "执行人"},   {"ExecuteTime", D, 0, "执行时间"},
    {"Stop", S, 1, "终止"},         {"Stoper", S, 10, "终止人"},     {"StopTime", D, 0, "终止时间"},
    {"Notice", S, 1, "通知"},       {"NoticeEnd", S, 1, "通知完成"}, {"NoticeTime", D, 0, "通知完成日"},
    {"RKEnd", S, 1, "入库完成"},    {"Remark", S, 200, "备注"},
};

// Every name here and in kSet4 must exist in kHeader, because headerField answers an unknown name
// with the DJBH entry, and DJBH would then be declared in its place.
const char* const kSet2[] = {"DJBH", "DJRQ",  "DJGL", "QDDM",  "DM1", "DM1KW", "DM2",    "DM2KW",
                             "DM3",  "DM3KW", "DM4",  "DM4KW", "DM5", "DM5KW", "Manager"};
// Shares no name with kSet2. Of the header fields, JGXZ and YJWG are in neither list and so exist
// in ClientDataSet1 alone.
const char* const kSet4[] = {"Acception", "Accepter",  "AccTime",     "Send",  "Sender", "SendTime",
                             "Executed",  "Executer",  "ExecuteTime", "Stop",  "Stoper", "StopTime",
                             "Notice",    "NoticeEnd", "NoticeTime",  "RKEnd", "Remark", "Checked",
                             "Checker",   "CheckTime", "SL",          "SL1",   "SL2",    "SL3",
                             "JE",        "JE1",       "JE2",         "JE3",   "BZJE",   "SJJE"};
// Set 4 labels its numbered quantities and amounts with digits.
const std::pair<const char*, const char*> kSet4Labels[] = {{"SL1", "数量1"}, {"SL2", "数量2"}, {"SL3", "数量3"},
                                                           {"JE1", "金额1"}, {"JE2", "金额2"}, {"JE3", "金额3"}};

// The order here is the field order of ClientDataSet3 and, apart from Remark, the column order of
// DBGrid2.
const FieldSpec kLines[] = {
    {"DJBH", S, 20, "单据编号"},
    {"MXBH", S, 20, "明细编号"},
    {"SPXH", S, 20, "商品序号"},
    {"ProductID", S, 6, "货品代码"},
    {"SpProperty1", S, 6, "商品属性一"},
    {"SpProperty2", S, 6, "商品属性二"},
    {"SL", N, 0, "数量"},
    {"SL1", N, 0, "数量一"},
    {"SL2", N, 0, "数量二"},
    {"SL3", N, 0, "数量三"},
    {"DJ", N, 0, "单价"},
    {"ZK", N, 0, "折扣"},
    {"VIP", S, 20, "VIP卡号"},
    {"LQJE", N, 0, "礼券金额"},
    {"BCJE", N, 0, "补差金额"},
    {"Remark", S, 200, "备注"},
    {"CXCL", S, 200, "促消金额"},
    {"YYY1", S, 10, "营业员一"},
    {"YYY2", S, 10, "营业员二"},
    {"YYY3", S, 10, "营业员三"},
    {"YYY4", S, 10, "营业员四"},
};

// Row order of the document page: the same fields as kSet2, but with DJGL ahead of DJRQ.
const char* const kInspector1[] = {"DJBH", "DJGL",  "DJRQ", "QDDM",  "DM1", "DM1KW", "DM2",    "DM2KW",
                                   "DM3",  "DM3KW", "DM4",  "DM4KW", "DM5", "DM5KW", "Manager"};
// Row order of the status page. SL1 to SL3 and JE1 to JE3 are fields of set 4 that get no row
// here.
const char* const kInspector2[] = {"Acception", "Accepter",  "AccTime",    "Executed", "Executer", "ExecuteTime",
                                   "Notice",    "NoticeEnd", "NoticeTime", "Send",     "Sender",   "SendTime",
                                   "Stop",      "Stoper",    "StopTime",   "Checked",  "Checker",  "CheckTime",
                                   "SJJE",      "BZJE",      "JE",         "SL",       "RKEnd",    "Remark"};

// Adds one field to the set. A label passed in replaces the one in the table; null keeps the
// table's own.
void declare(kv::DataSet& set, const FieldSpec& spec, const char* label = nullptr)
{
    kv::FieldDef def;
    def.name = QString::fromLatin1(spec.name);
    def.type = spec.type;
    def.size = spec.size;
    // Ten digits with two after the point, so the largest value is 99999999.99.
    if (spec.type == N) {
        def.precision = 10;
        def.scale = 2;
    }
    def.displayLabel = QString::fromUtf8(label ? label : spec.label);
    set.addField(def);
}

// Searches the table from the start with a case-sensitive comparison. The reference stays valid
// because it points into a constant static array.
const FieldSpec& headerField(const char* name)
{
    for (const FieldSpec& spec : kHeader)
        if (qstrcmp(spec.name, name) == 0)
            return spec;
    return kHeader[0];
}

// N is the array length here, deduced from the argument, and hides the field type constant N. The
// array must be passed itself, since a plain pointer has no length to deduce.
template <size_t N>
QStringList names(const char* const (&list)[N])
{
    QStringList result;
    for (const char* name : list)
        result << QString::fromLatin1(name);
    return result;
}

int g_unitCount = 0;

} // namespace

TProductStockOrder::TProductStockOrder(QWidget* owner) : kv::Form(owner)
{
    setObjectName(QStringLiteral("ProductStockOrder"));
    setCaption(QStringLiteral("商品采购订单"));
    setFormStyle(kv::FormStyle::MdiChild);
    resize(870, 500);

    // The connection text comes from Config.ini in the program folder, with a built-in default for
    // a missing entry. It is just stored here; the constructor opens no connection.
    const QString config = kv::programDir() + QStringLiteral("/Config.ini");
    ADOConnection1.ConnectionString =
        kv::IniFile(config).readString(QStringLiteral("OrderFormPack"), QStringLiteral("ConnectionString"),
                                       QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=False"));

    ClientDataSet1 = new kv::DataSet(QStringLiteral("ClientDataSet1"), this);
    ClientDataSet2 = new kv::DataSet(QStringLiteral("ClientDataSet2"), this);
    ClientDataSet3 = new kv::DataSet(QStringLiteral("ClientDataSet3"), this);
    ClientDataSet4 = new kv::DataSet(QStringLiteral("ClientDataSet4"), this);
    for (const FieldSpec& spec : kHeader)
        declare(*ClientDataSet1, spec);
    for (const char* name : kSet2)
        declare(*ClientDataSet2, headerField(name));
    for (const char* name : kSet4) {
        const char* label = nullptr;
        // SL1 finds an entry and is labelled 数量1 instead of 数量一. SL has none, so label stays null
        // and declare uses 数量.
        for (const auto& [field, digits] : kSet4Labels)
            if (qstrcmp(field, name) == 0)
                label = digits;
        declare(*ClientDataSet4, headerField(name), label);
    }
    for (const FieldSpec& spec : kLines)
        declare(*ClientDataSet3, spec);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    RzSizePanel1 = new QSplitter(Qt::Horizontal, this);
    RzSizePanel1->setObjectName(QStringLiteral("RzSizePanel1"));
    RzSizePanel1->setHandleWidth(7);
    layout->addWidget(RzSizePanel1, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    layout->addWidget(StatusBar1);

    auto* left = new QWidget(RzSizePanel1);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    DBGrid1 = new kv::DataGrid(left);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSet(ClientDataSet1);
    // Three of the header fields become columns; the others stay in the set without being shown in
    // this grid.
    for (const char* name : {"Acception", "DJBH", "AccTime"})
        DBGrid1->addColumn(QString::fromLatin1(name));
    leftLayout->addWidget(DBGrid1, 1);
    Panel2 = new QWidget(left);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* panel2Layout = new QHBoxLayout(Panel2);
    SpeedButton2 = new QToolButton(Panel2);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setAutoRaise(true);
    SpeedButton2->setCheckable(true);
    RadioButton1 = new QRadioButton(QStringLiteral("所有"), Panel2);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    // Radio buttons with the same parent exclude each other in Qt, so these three act as one
    // choice that starts at 所有.
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("验收"), Panel2);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(QStringLiteral("未验收"), Panel2);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    // The list type is spelled out because the widgets have different pointer types, from which a
    // bare braced list could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton2, RadioButton1, RadioButton2, RadioButton3})
        panel2Layout->addWidget(w);
    leftLayout->addWidget(Panel2);
    RzSizePanel1->addWidget(left);

    Panel1 = new QWidget(RzSizePanel1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* panel1Layout = new QVBoxLayout(Panel1);
    panel1Layout->setContentsMargins(0, 0, 0, 0);
    RzPageControl1 = new QTabWidget(Panel1);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    // The pages are created without a parent; addTab below makes the tab widget their owner.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    wwDataInspector1 = new kv::PropertyGrid(TabSheet1);
    wwDataInspector1->setObjectName(QStringLiteral("wwDataInspector1"));
    wwDataInspector1->setDataSet(ClientDataSet2, names(kInspector1));
    (new QVBoxLayout(TabSheet1))->addWidget(wwDataInspector1);
    DBGrid2 = new kv::DataGrid(TabSheet2);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataSet(ClientDataSet3);
    // Moves Remark behind CXCL: it is skipped at its own place and added right after CXCL, so the
    // columns run BCJE, CXCL, Remark, YYY1.
    for (const FieldSpec& spec : kLines) {
        if (qstrcmp(spec.name, "Remark") == 0)
            continue;
        DBGrid2->addColumn(QString::fromLatin1(spec.name));
        if (qstrcmp(spec.name, "CXCL") == 0)
            DBGrid2->addColumn(QStringLiteral("Remark"));
    }
    (new QVBoxLayout(TabSheet2))->addWidget(DBGrid2);
    wwDataInspector2 = new kv::PropertyGrid(TabSheet3);
    wwDataInspector2->setObjectName(QStringLiteral("wwDataInspector2"));
    wwDataInspector2->setDataSet(ClientDataSet4, names(kInspector2));
    (new QVBoxLayout(TabSheet3))->addWidget(wwDataInspector2);
    RzPageControl1->addTab(TabSheet1, QStringLiteral("单据信息"));
    RzPageControl1->addTab(TabSheet2, QStringLiteral("采购信息"));
    RzPageControl1->addTab(TabSheet3, QStringLiteral("状态信息"));
    // A tab widget starts on the first page added, so the status page has to be selected
    // explicitly.
    RzPageControl1->setCurrentWidget(TabSheet3);
    panel1Layout->addWidget(RzPageControl1, 1);

    GroupBox1 = new QGroupBox(Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* groupLayout = new QHBoxLayout(GroupBox1);
    Label10 = new QLabel(QStringLiteral("语音"), GroupBox1);
    Label10->setObjectName(QStringLiteral("Label10"));
    chktm = new QCheckBox(QStringLiteral("条码输入"), GroupBox1);
    chktm->setObjectName(QStringLiteral("chktm"));
    chksl = new QCheckBox(QStringLiteral("数量"), GroupBox1);
    chksl->setObjectName(QStringLiteral("chksl"));
    edttm = new QLineEdit(GroupBox1);
    edttm->setObjectName(QStringLiteral("edttm"));
    edttm->setStyleSheet(QStringLiteral("background-color: silver"));
    // A child hidden explicitly stays hidden when the form is shown, so this edit does not appear
    // until something calls show() on it.
    edttm->hide();
    cbVoices = new QComboBox(GroupBox1);
    cbVoices->setObjectName(QStringLiteral("cbVoices"));
    CheckBox1 = new QCheckBox(QStringLiteral("正确语音"), GroupBox1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("错误语音"), GroupBox1);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    for (QWidget* w : std::initializer_list<QWidget*>{Label10, chktm, chksl, edttm, cbVoices, CheckBox1, CheckBox2})
        groupLayout->addWidget(w);
    panel1Layout->addWidget(GroupBox1);

    ToolBar1 = new QWidget(Panel1);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    auto* toolLayout = new QHBoxLayout(ToolBar1);
    toolLayout->setContentsMargins(0, 0, 0, 0);
    const char* const captions[] = {"提交F2", "取消", "新增", "修改", "删除", "查找", "打印", "刷新", "关闭"};
    // The bound must match the number of captions, and ToolButtons needs room for as many. Object
    // names count from 1 and the array from 0: ToolButtons[0] is ToolButton1 with 提交F2,
    // ToolButtons[8] is ToolButton9 with 关闭.
    for (int i = 0; i < 9; ++i) {
        auto* button = new QToolButton(ToolBar1);
        button->setObjectName(QStringLiteral("ToolButton%1").arg(i + 1));
        button->setText(QString::fromUtf8(captions[i]));
        button->setFixedSize(50, 40);
        toolLayout->addWidget(button);
        ToolButtons[i] = button;
    }
    // The stretch takes the spare width, which keeps the buttons together at the left.
    toolLayout->addStretch();
    panel1Layout->addWidget(ToolBar1);
    RzSizePanel1->addWidget(Panel1);
    // Splits the form width of 870: 213 for the left side, 7 for the splitter handle set above and
    // the remaining 650 for the right panel. A change to one of these numbers needs the others
    // adjusted.
    RzSizePanel1->setSizes({213, 870 - 213 - 7});
    // Index 1 is the right panel. The left side keeps a factor of 0, so extra width goes to the
    // right when the window grows.
    RzSizePanel1->setStretchFactor(1, 1);
    show(); // an MDI child is visible when created
}

TProductStockOrder::~TProductStockOrder() = default;

void ProductStockOrderUnitInitialize()
{
    // The old count is tested, so just the step from 0 to 1 registers the class; further calls
    // only count.
    if (g_unitCount++ == 0)
        kv::registerClass<TProductStockOrder>();
}

void ProductStockOrderUnitFinalize()
{
    // The class goes away on the step from 1 to 0, so two initialise calls need two finalise
    // calls. At a count of 0 the second test is not evaluated and nothing changes.
    if (g_unitCount > 0 && --g_unitCount == 0)
        kv::unregisterClass(QStringLiteral("TProductStockOrder"), &TProductStockOrder::staticMetaObject);
}
