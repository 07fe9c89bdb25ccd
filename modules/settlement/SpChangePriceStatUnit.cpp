/*
 * Describes a statistics window as data, hands it to TStatWindow, and adds one grid level below
 * the conditions. A search orders the two dates, turns the editors into one SQL condition, and
 * passes it as a string argument to a stored procedure whose rows open in cxGrid1. The editors are
 * found again by object name, so the names given at construction and those used in conditionText
 * must agree.
 */
#include "SpChangePriceStatUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "kv/data/DataSet.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatLevelsUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

#include "SettlementNames_p.h"

namespace {

// Each name is used twice, once to create the editor and once to look it up for the condition, so
// a change here keeps both sides together.
const char* const kDealer = "cxButtonEdit1";
const char* const kProduct = "cxButtonEdit2";
const char* const kCheck = "cxComboBox1";
const char* const kStop = "cxComboBox2";
const char* const kRecheck = "cxComboBox3";

StatWindowValues changePriceWindowValues()
{
    StatWindowValues values;
    values.formName = QStringLiteral("SpChangePriceStat");
    values.caption = QStringLiteral("经销商商品调价单统计");
    values.exportRight = QStringLiteral("012-017-001");
    values.menuCaption = QStringLiteral("操作");
    values.failureText = true;
    StatConditionValues& c = values.condition;
    c.dates = {{name(kFromDate), QStringLiteral("日期"), QString(), true, true},
               {name(kToDate), QStringLiteral("至"), QString(), false, true}};
    // The prefix starts the picker's piece of the condition. It has to begin with " and", like the
    // other pieces, because conditionText cuts the first four characters of the whole text.
    StatPickerBox dealer;
    dealer.name = name(kDealer);
    dealer.caption = QStringLiteral("经销商");
    dealer.picker = StatPicker::Customer;
    dealer.mode = QStringLiteral("经销商多选");
    dealer.prefix = QStringLiteral(" and  CustomerID ");
    StatPickerBox product;
    product.name = name(kProduct);
    product.caption = QStringLiteral("商    品");
    product.picker = StatPicker::Product;
    product.mode = QStringLiteral("商品多选");
    product.prefix = QStringLiteral(" and  ProductID ");
    product.initialText = QStringLiteral("全部");
    c.boxes = {dealer, product};
    const QString all = QStringLiteral("全部");
    // The order of the items matters: piece() reads index 1 as the unset state and index 2 as the
    // set state. The stop list starts on its second item, so a first search leaves stopped
    // adjustments out, while the other two lists start without a limit.
    c.choices = {
        {name(kCheck), QStringLiteral("审       核"), {all, QStringLiteral("未审核"), QStringLiteral("已审核")}, all},
        {name(kStop),
         QStringLiteral("终止"),
         {all, QStringLiteral("未终止"), QStringLiteral("已终止")},
         QStringLiteral("未终止"),
         true},
        {name(kRecheck),
         QStringLiteral("复       审"),
         {all, QStringLiteral("未复审"), QStringLiteral("已复审")},
         all}};
    return values;
}

QVector<StatLevel> changePriceLevels()
{
    const QStringList pairs = {
        "DJBH 单据编号",         "DJRQ 单据日期",           "ZDR 制单人",         "ZDRQ 制单日期",
        "Checker 审核人",        "checkTime 审核日期",      "ReChecker 复审人",   "ReCheckTime 复审日期",
        "stoper 终止人",         "stopTime 终止日期",       "executer 执行人",    "executTime 执行日期",
        "CustomerID 经销商代码", "CustomerName 经销商名称", "ProductID 商品代码", "ProductName 商品名称"};
    QVector<StatLevelColumn> columns;
    // Each pair is split at its first space: "DJBH 单据编号" gives the field DJBH and the title 单据编号.
    // A field name therefore cannot contain a space.
    for (const QString& p : pairs) {
        StatLevelColumn c;
        c.field = p.section(u' ', 0, 0);
        c.title = p.section(u' ', 1);
        columns << c;
    }
    // Adds OutPrice1 to OutPrice4, titled 售价1 to 售价4.
    for (int i = 1; i <= 4; ++i) {
        StatLevelColumn c;
        c.field = QStringLiteral("OutPrice%1").arg(i);
        c.title = QStringLiteral("售价%1").arg(i);
        columns << c;
    }
    columns << StatColumn("isPass", "是否执行") << StatColumn("remark", "备注");
    return {{QStringLiteral("CDS_Main"), QStringLiteral("经销商商品调价单统计"), columns}};
}

// A list's piece: its second item gives the first text, its third the second.
QString piece(const QComboBox* list, const char* unset, const char* set)
{
    // A missing list counts as index 0, and any index other than 1 or 2 gives an empty piece,
    // which means no limit.
    const int at = list ? list->currentIndex() : 0;
    return at == 1 ? QString::fromLatin1(unset) : at == 2 ? QString::fromLatin1(set) : QString();
}

} // namespace

TSpChangePriceStat::TSpChangePriceStat() : TStatWindow(changePriceWindowValues())
{
    // The base constructor has already run, so its options and body layouts can be filled here.
    options->addWidget(new QLabel(QStringLiteral("品牌"), this));
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    options->addWidget(cxTextEdit1);
    cxGrid1 = new TStatLevels(changePriceLevels(), this);
    body->addWidget(cxGrid1);
    kv::connect(EXCEL1, &QAction::triggered, this, [this] { cxGrid1->exportExcel(caption()); });
    N1 = addMenuItem("N1", "显示格式", [this] { cxGrid1->showItems(); });
    N2 = addMenuItem("N2", "保存格式", [this] { cxGrid1->saveLayout(); });
    N3 = addMenuItem("N3", "清除格式", [this] { cxGrid1->clearLayout(); });
    N4 = addMenuItem("N4", "排序", [this] { cxGrid1->sortRows(); });
    // The sort entry stays wired but does not show in the menu.
    N4->setVisible(false);
    N5 = new QAction(QStringLiteral("显示商品图片"), this);
    N5->setObjectName(QStringLiteral("N5"));
    // With this policy Qt builds the right-click menu from the view's own actions, so adding N5 to
    // the view is what makes it appear there.
    cxGrid1->view(1)->setContextMenuPolicy(Qt::ActionsContextMenu);
    cxGrid1->view(1)->addAction(N5);
    cxGrid1->pictures = [this](kv::DataSet& set) { showPictures(set, false); };
    kv::connect(N5, &QAction::triggered, this, [this] { cxGrid1->showPictures(); });
}

TSpChangePriceStat::~TSpChangePriceStat() = default;

void TSpChangePriceStat::doShow()
{
    // The base goes first; the text and the active level are then set again on each show.
    TStatWindow::doShow();
    cxTextEdit1->setText(QStringLiteral("全部"));
    cxGrid1->setActiveLevel(1);
}

// Every piece begins with " and", so the pieces can be joined in any combination and only the
// first four characters need cutting. With 已审核 and 未终止 chosen and nothing else, " and Checked=1
// and Stop<>1 " becomes " Checked=1  and Stop<>1 ". With no piece at all the result is empty.
QString TSpChangePriceStat::conditionText() const
{
    QString text = piece(Condition->choice(name(kCheck)), " and Checked<>1 ", " and Checked=1 ");
    // Each date is tested separately, so a blank one leaves that end of the range open.
    const QString from = Condition->dateText(name(kFromDate));
    if (!from.isEmpty())
        text += QStringLiteral(" and djrq>='") + from + u'\'';
    const QString to = Condition->dateText(name(kToDate));
    if (!to.isEmpty())
        text += QStringLiteral(" and djrq<='") + to + u'\'';
    text += piece(Condition->choice(name(kStop)), " and Stop<>1 ", " and Stop=1 ");
    text += piece(Condition->choice(name(kRecheck)), " and ReChecked<>1 ", " and ReChecked=1 ");
    text += Condition->condition(name(kProduct));
    text += Condition->condition(name(kDealer));
    return text.mid(4);
}

QString TSpChangePriceStat::runStatement() const
{
    // The condition travels as a single string argument although it holds quotes of its own around
    // the dates, so it has to pass through quotedSql.
    return QStringLiteral("exec st_SpChangePrice ' VW_CutmerSpListPriceAdj ',") + quotedSql(conditionText())
           + QStringLiteral(",'SpChangePriceStat'");
}

void TSpChangePriceStat::RzBitBtn1Click()
{
    // The dates are put in order before the statement is built, because conditionText reads the
    // same two fields.
    Condition->orderDates(name(kFromDate), name(kToDate));
    runWaiting([this] { cxGrid1->open(runStatement()); });
}

KV_REGISTER_CLASS(TSpChangePriceStat)
