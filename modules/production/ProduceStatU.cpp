/*
 * Builds the production statistics windows and the server statements behind them. A common base
 * turns one set of values into the condition panel, the condition text and the view name; three
 * classes on top of it show the result as levels of detail, as a grid with sizes across, or as a
 * pivot cube. On a run, the dates are put in order first, then the statement is composed from the
 * controls, and the result is loaded inside runWaiting(). Much of the code rests on parallel lists
 * whose positions must agree: choice entries with SQL pieces, and levels or shapes with the kinds
 * sent to the server.
 */
#include "ProduceStatU.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/StatCubeUnit.h"
#include "kv/framework/StatLevelsUnit.h"
#include "kv/framework/StatSizeGridUnit.h"
#include "kv/olap/Cube.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "ReportProcessorSelectU.h"

namespace {

// windowValues() creates the controls under these names and the rest of the code finds them again
// by the same names.
const char* const kDocument = "cxComboBox1";
const char* const kState = "cxComboBox2";
const char* const kStop = "cxComboBox3";
const char* const kFromDate = "cxDateEdit1";
const char* const kToDate = "cxDateEdit2";
const char* const kProcessor = "cxButtonEdit1";
const char* const kStorage = "cxButtonEdit2";
const char* const kProduct = "cxButtonEdit3";
const char* const kColour = "cxCheckBox1";
const char* const kSize = "cxCheckBox2";
const char* const kShape = "RadioGroup1";

QString name(const char* n) { return QString::fromLatin1(n); }

// Kept in upper case, because the analysis converts a cube field's name to upper case before
// looking it up here.
const QStringList& costFields()
{
    static const QStringList fields = {QStringLiteral("BZJ"), QStringLiteral("DJ"), QStringLiteral("JE"),
                                       QStringLiteral("BZJE"), QStringLiteral("ZK")};
    return fields;
}

// Turns a window's values into the panel description. The flags decide whether the colour and size
// checks exist, and shapes is how many of the three result shapes are offered.
StatWindowValues windowValues(const ProduceStatValues& v, bool colour, bool size, int shapes)
{
    StatWindowValues values;
    values.formName = v.formName;
    values.caption = v.caption;
    values.exportRight = v.exportRight;
    values.menuCaption = QStringLiteral("操作");
    StatConditionValues& c = values.condition;
    c.dates = {{name(kFromDate), QStringLiteral("日期"), QString(), true, true},
               {name(kToDate), QStringLiteral("至"), QString(), false, true}};
    const auto box = [](const char* n, const char* caption, StatPicker picker, const char* mode, const char* prefix,
                        const char* initial) {
        StatPickerBox b;
        b.name = name(n);
        b.caption = QString::fromUtf8(caption);
        b.picker = picker;
        b.mode = QString::fromUtf8(mode);
        b.prefix = QString::fromLatin1(prefix);
        b.initialText = QString::fromUtf8(initial);
        return b;
    };
    // The processor box has no prefix because the constructor gives it a chooser that delivers the
    // whole SQL fragment. The other two prefixes begin with " and", which conditionText() relies
    // on.
    c.boxes = {box(kProcessor, "加工商", StatPicker::Storage, "", "", ""),
               box(kStorage, "仓库", StatPicker::Storage, "仓库多选", " and  DM2 ", ""),
               box(kProduct, "商品", StatPicker::Product, "商品多选", " and  ProductID ", "全部")};
    const QString all = QStringLiteral("全部");
    // The position of an entry is what counts later: documents select a view, states and stops
    // select a piece. The stop choice starts at 未终止, its entry 1, so stopped documents are
    // excluded until the user changes it.
    c.choices = {{name(kDocument), QStringLiteral("单据选择"), v.documents, all},
                 {name(kState), v.stateCaption, v.states, all},
                 {name(kStop),
                  QStringLiteral("终止"),
                  {all, QStringLiteral("未终止"), QStringLiteral("已终止")},
                  QStringLiteral("未终止"),
                  true}};
    if (colour)
        c.checks.append({name(kColour), QStringLiteral("颜色")});
    if (size)
        c.checks.append({name(kSize), QStringLiteral("尺码")});
    // The first shapes captions are offered: 3 gives all, 2 leaves out 分类, and 1 creates no option
    // group at all.
    const QStringList captions = {QStringLiteral("明细"), QStringLiteral("汇总"), QStringLiteral("分类")};
    if (shapes > 1)
        c.options = {{name(kShape), captions.mid(0, shapes)}};
    return values;
}

// A pair "field title" as a column.
StatLevelColumn column(const QString& pair)
{
    // Splits at every space, so a title with a space in it would lose its second half; a missing
    // title becomes empty.
    const QStringList parts = pair.split(QLatin1Char(' '));
    StatLevelColumn c;
    c.field = parts.at(0);
    c.title = parts.value(1);
    return c;
}

QVector<StatLevelColumn> columns(const QStringList& pairs)
{
    QVector<StatLevelColumn> result;
    for (const QString& p : pairs)
        result << column(p);
    return result;
}

// The nine levels of a window: detail and summary by colour and size, colour, size, none; the class.
QVector<StatLevel> levels(const ProduceStatValues& v)
{
    // These two lists and kLevelKinds share one order: four detail levels, four summary levels,
    // then the class. An entry added or moved in one has to be added or moved in all three.
    static const char* const names[] = {"_明细_颜色_尺码", "_明细_颜色", "_明细_尺码", "_明细", "_汇总_颜色_尺码",
                                        "_汇总_颜色",      "_汇总_尺码", "_汇总",      "_分类"};
    static const char* const sets[] = {"StockListAll",   "StockListG1",      "StockListG2",
                                       "StockListNull",  "StockListSumAll",  "StockListSumG1",
                                       "StockListSumG2", "StockListSumNull", "StockListFLNull"};
    QVector<StatLevel> result;
    for (int i = 0; i < 9; ++i) {
        // The remainder repeats the split for detail and summary: 0 both, 1 colour, 2 size, 3
        // neither. For i = 5 it is 1, which is the summary by colour. The class level, i = 8,
        // would give 0 and is therefore excluded by i < 8.
        const int split = i % 4;
        const bool colour = i < 8 && (split == 0 || split == 1);
        const bool size = i < 8 && (split == 0 || split == 2);
        QVector<StatLevelColumn> list;
        if (i == 8) {
            list << columns({QStringLiteral("SPLB 商品类别"), QStringLiteral("LBMC 类别名称")});
        } else {
            // Document, processor and warehouse columns belong to the detail levels alone; a
            // summary row has no single document to show.
            if (i < 4)
                list << columns({QStringLiteral("DJBH 单据编号"), QStringLiteral("DJRQ 日期")})
                     << columns(v.headerFields)
                     << columns({QStringLiteral("DM1 加工商代码"), QStringLiteral("DM1MC 加工商名称"),
                                 QStringLiteral("DM2 仓库代码"), QStringLiteral("DM2MC 仓库名称")});
            list << columns({QStringLiteral("ProductID 商品代码"), QStringLiteral("ProductName 商品名称")});
            if (colour)
                list << columns({QStringLiteral("SpProperty1 颜色代码"), QStringLiteral("SX1MC 颜色")});
            if (size)
                list << columns({QStringLiteral("SpProperty2 尺码代码"), QStringLiteral("SX2MC 尺码")});
        }
        // Added to all nine levels, the class included. Quantity and the two amounts are totalled,
        // prices and discount are not.
        list << StatColumn("SL", "数量", StatTotal::Sum, "0", "数量：0") << StatColumn("BZJ", "参考成本价")
             << StatColumn("BZJE", "参考成本金额", StatTotal::Sum, "0.00", "标准金额：0.00")
             << StatColumn("DJ", "批次成本价") << StatColumn("ZK", "折扣")
             << StatColumn("JE", "批次成本金额", StatTotal::Sum, "0.00", "金额：0.00");
        result.append({QString::fromLatin1(sets[i]), v.caption + QString::fromUtf8(names[i]), list});
    }
    return result;
}

// Indexed by the level number less one, in the order of levels().
const char* const kLevelKinds[] = {"Delta_InNoticeAll",  "Delta_InNoticeGG1",   "Delta_InNoticeGG2",
                                   "Delta_InNoticeNull", "Sum_InNoticeAll",     "Sum_InNoticeAllGG1",
                                   "Sum_InNoticeAllGG2", "Sum_InNoticeAllNull", "StockNoticeListFLNull"};

QString procedureStatement(const QString& view, const QString& condition, const QString& kind)
{
    // The condition contains quotes of its own around the dates, so it has to pass through
    // quotedSql() and cannot simply be set between quotes. The last two arguments are sent empty.
    return QStringLiteral("EXEC Stm_GetQueryDataFromServer ") + quotedSql(view) + QLatin1Char(',')
           + quotedSql(condition) + QLatin1Char(',') + quotedSql(kind) + QStringLiteral(",'',''");
}

} // namespace

TProduceStatWindow::TProduceStatWindow(const ProduceStatValues& values, bool colour, bool size, int shapes)
    : TStatWindow(windowValues(values, colour, size, shapes)), m_values(values)
{
    options->addWidget(new QLabel(QStringLiteral("品牌"), this));
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    options->addWidget(cxTextEdit1);
    // a choice that limits nothing empties the box
    Condition->setChooser(name(kProcessor), [](QWidget* owner, QString& caption, QString& fragment) {
        // A cancelled choice returns false and leaves the caption and fragment as they were.
        if (!PickProcessor(owner, caption, fragment))
            return false;
        if (fragment.isEmpty())
            caption.clear();
        return true;
    });
    try {
        // Settled in this constructor because the constructors of the derived classes read it to
        // decide which cost fields to hide.
        CanSeePrices = HasRightsItem(values.costRight);
    } catch (const std::exception&) {
        CanSeePrices = false; // no main window: no rights
    }
}

TProduceStatWindow::~TProduceStatWindow() = default;

void TProduceStatWindow::doShow()
{
    TStatWindow::doShow();
    cxTextEdit1->setText(QStringLiteral("全部"));
}

QString TProduceStatWindow::boxText(const char* box) const { return Condition->box(name(box))->text(); }

QString TProduceStatWindow::choiceText(const char* choice) const { return Condition->choiceText(name(choice)); }

QString TProduceStatWindow::dateTitle(const char* between) const
{
    // Takes the text as shown in the date boxes, while the condition uses dateText(), which may be
    // empty.
    return QStringLiteral("日期: ") + Condition->date(name(kFromDate))->text().trimmed() + QLatin1String(between)
           + Condition->date(name(kToDate))->text().trimmed();
}

// Joins the pieces of the chosen conditions into the text after WHERE. Each piece begins with "
// and", and the last step cuts those four characters off the front: " and isnull(Stop,0)<>1 "
// alone becomes " isnull(Stop,0)<>1 ". With nothing chosen the result is empty.
QString TProduceStatWindow::conditionText() const
{
    QString text;
    const auto piece = [&](const char* list, const QStringList& pieces) {
        // Entry 0, 全部, and an index of -1 for no selection add nothing. Entry 2 takes piece 1, and
        // a piece missing from the list yields an empty text.
        const int at = Condition->choice(name(list))->currentIndex();
        if (at >= 1)
            text += pieces.value(at - 1);
    };
    piece(kState, m_values.statePieces);
    // An empty date leaves its side of the range open.
    const QString from = Condition->dateText(name(kFromDate));
    if (!from.isEmpty())
        text += QStringLiteral(" and djrq>='") + from + QLatin1Char('\'');
    const QString to = Condition->dateText(name(kToDate));
    if (!to.isEmpty())
        text += QStringLiteral(" and djrq<='") + to + QLatin1Char('\'');
    piece(kStop, m_values.stopPieces);
    text += Condition->condition(name(kProduct));
    text += Condition->condition(name(kStorage));
    text += Condition->condition(name(kProcessor));
    return text.mid(4);
}

QString TProduceStatWindow::viewName() const
{
    // Without a selection the index is -1 and the first view, the one for all documents, is used.
    const int at = Condition->choice(name(kDocument))->currentIndex();
    return m_values.views.value(at < 0 ? 0 : at);
}

// Levels.

TProduceLevelStat::TProduceLevelStat(const ProduceStatValues& values) : TProduceStatWindow(values, true, true, 3)
{
    cxGrid1 = new TStatLevels(levels(values), this);
    body->addWidget(cxGrid1);
    // Levels are counted from 1 in the grid, unlike the lists above, hence the inclusive bound.
    for (int i = 1; i <= cxGrid1->levelCount(); ++i)
        HideGridFields(cxGrid1->view(i), {QStringLiteral("YJWG"), QStringLiteral("ZK")});
    // Unlike the two fields hidden above for everybody, the cost fields are given to the grid as a
    // whole and depend on the user's right.
    if (!CanSeePrices)
        cxGrid1->setHiddenFields(costFields());
    kv::connect(EXCEL1, &QAction::triggered, this, [this] { cxGrid1->exportExcel(caption()); });
    N1 = addMenuItem("N1", "显示格式", [this] { cxGrid1->showItems(); });
    N2 = addMenuItem("N2", "保存格式", [this] { cxGrid1->saveLayout(); });
    N3 = addMenuItem("N3", "清除格式", [this] { cxGrid1->clearLayout(); });
}

TProduceLevelStat::~TProduceLevelStat() = default;

void TProduceLevelStat::doShow()
{
    TProduceStatWindow::doShow();
    // Level 4 is the detail without colour and size, the same level chosenLevel() gives when
    // neither is checked.
    cxGrid1->setActiveLevel(4);
}

// Maps the panel to a level from 1 to 9. The class shape is 9 whatever is checked; otherwise
// summary adds 4 to the split. Summary with colour alone gives 4 + 2 = 6, which is StockListSumG1
// in levels() and Sum_InNoticeAllGG1 in kLevelKinds.
int TProduceLevelStat::chosenLevel() const
{
    const int shape = Condition->option(name(kShape));
    if (shape == 2)
        return 9;
    const bool colour = Condition->isChecked(name(kColour));
    const bool size = Condition->isChecked(name(kSize));
    return (shape == 1 ? 4 : 0) + (colour && size ? 1 : colour ? 2 : size ? 3 : 4);
}

QString TProduceLevelStat::runStatement(int level) const
{
    const QString kind = QString::fromLatin1(kLevelKinds[level - 1]);
    // The class level goes to a different procedure, which takes three arguments and not five.
    if (level == 9)
        return QStringLiteral("EXEC st_GetQueryDataFromServer '") + viewName() + QStringLiteral("',")
               + quotedSql(conditionText()) + QStringLiteral(",'") + kind + QLatin1Char('\'');
    return procedureStatement(viewName(), conditionText(), kind);
}

void TProduceLevelStat::RzBitBtn1Click()
{
    QCoreApplication::processEvents();
    runWaiting([this] {
        // Comes before the statement is built, because conditionText() reads the dates from the
        // panel.
        Condition->orderDates(name(kFromDate), name(kToDate));
        cxGrid1->closeAll();
        const int level = chosenLevel();
        const QString sql = runStatement(level);
        // open() is given no level number, so the level has to be made active first.
        cxGrid1->setActiveLevel(level);
        cxGrid1->open(sql);
    });
}

// Sizes.

namespace {

// Indexed by chosenShape(), in the order used by sizeSets(): detail by colour, detail, summary by
// colour, summary.
const char* const kSizeKinds[] = {"Delta_InNoticeExpGG1", "Delta_InNoticeExpNull", "Sum_InNoticeExpGG1",
                                  "Sum_InNoticeExpNull"};

QVector<StatSizeSet> sizeSets(const ProduceStatValues& v)
{
    static const char* const names[] = {"CDS_MXG1", "CDS_MXGN", "CDS_SUMG1", "CDS_SUMGN"};
    static const char* const lists[] = {"_明细_颜色", "_明细", "_汇总_颜色", "_汇总"};
    // How many fields stand before WZ1 in each shape. The detail declares 6 + 3 + 5 = 14 and the
    // colour pair makes it 16; the summary has 4, or 6 with colour. A field added to
    // declareFields() ahead of the sizes changes these numbers.
    const int fixed[] = {16, 14, 6, 4};
    QVector<StatSizeSet> sets;
    for (int i = 0; i < 4; ++i)
        sets.append({QString::fromLatin1(names[i]), v.caption + QString::fromUtf8(lists[i]), fixed[i]});
    return sets;
}

// The fields of a shape with their labels, in the server's order: the fixed fields, WZ1 to WZ25,
// the five figures and the detail's trailing fields.
void declareFields(kv::DataSet& set, const ProduceStatValues& v, bool detail, bool colour)
{
    const auto text = [&set](const QString& field, const QString& label) {
        set.addDataField(field, kv::FieldType::String, 60, label);
    };
    const auto pairs = [&text](const QStringList& list) {
        for (const QString& p : list) {
            const QStringList parts = p.split(QLatin1Char(' '));
            text(parts.at(0), parts.value(1));
        }
    };
    // The first header field tells the two kinds of window apart; an empty list counts as receipts
    // and returns.
    const bool notices = v.headerFields.value(0).startsWith(QLatin1String("CheckTime"));
    if (detail) {
        pairs({QStringLiteral("DJRQ 单据日期"), QStringLiteral("DJBH 单据编号"), QStringLiteral("DM1 加工商代码"),
               QStringLiteral("DM1MC 加工商名称"), QStringLiteral("DM2 仓库代码"), QStringLiteral("DM2MC 仓库名称")});
        // Both variants have three fields, so the fixed count of the detail shapes holds for
        // either.
        pairs(notices ? QStringList{QStringLiteral("CheckTime 审核日期"), QStringLiteral("Checker 审核人"),
                                    QStringLiteral("OrderID 关联入库")}
                      : QStringList{QStringLiteral("AccTime 确认时间"), QStringLiteral("Accepter 确认人"),
                                    QStringLiteral("NoticeID 关联通知")});
        pairs({QStringLiteral("DJGL 关联计划"), QStringLiteral("SPLB 商品类别"), QStringLiteral("LBMC 类别名称"),
               QStringLiteral("ProductID 商品代码"), QStringLiteral("Spmc 商品名称")});
    } else if (colour) {
        // The same four fields as in the next branch but in another order, so the two branches
        // cannot be merged.
        pairs({QStringLiteral("SPLB 类别代码"), QStringLiteral("LBMC 类别名称"), QStringLiteral("ProductID 商品代码"),
               QStringLiteral("Spmc 商品名称")});
    } else {
        pairs({QStringLiteral("ProductID 商品代码"), QStringLiteral("Spmc 商品名称"), QStringLiteral("SPLB 类别代码"),
               QStringLiteral("LBMC 类别名称")});
    }
    if (colour)
        pairs({QStringLiteral("SpProperty1 颜色代码"), QStringLiteral("SX1MC 颜色名称")});
    // All size positions are declared, however many of them a product uses.
    for (int h = 1; h <= StatSizePositions; ++h)
        set.addDataField(QStringLiteral("WZ%1").arg(h), kv::FieldType::Float, 0, QStringLiteral("WZ%1").arg(h));
    for (const QString& p :
         {QStringLiteral("SUMSL 合计数量"), QStringLiteral("BZJ 参考成本价"), QStringLiteral("BZJE 参考成本金额"),
          QStringLiteral("DJ 批次成本价"), QStringLiteral("JE 批次成本金额")}) {
        const QStringList parts = p.split(QLatin1Char(' '));
        set.addDataField(parts.at(0), kv::FieldType::Float, 0, parts.at(1));
    }
    if (detail) {
        pairs({QStringLiteral("ZDRQ 制单日期"), QStringLiteral("ZDR 制单人"), QStringLiteral("Expr5 备注")});
        // The detail ends with the pair not placed at the front: acceptance for notices, check for
        // receipts and returns.
        pairs(notices ? QStringList{QStringLiteral("AccTime 验收时间"), QStringLiteral("Accepter 验收人")}
                      : QStringList{QStringLiteral("CheckTime 审核日期"), QStringLiteral("Checker 审核人")});
    }
}

StatSizeGridOptions sizeOptions()
{
    StatSizeGridOptions o;
    o.totalsAfterSizes = true;
    // Has to equal the number of figures declared after the sizes: SUMSL, BZJ, BZJE, DJ and JE.
    o.totalColumns = 5;
    o.fixedWidth = 60;
    o.layoutByPosition = true;
    o.evenClearClause = true;
    o.exportRow = 5;
    return o;
}

} // namespace

// Offers the colour check but no size check, since the sizes are spread over columns, and only the
// detail and summary shapes.
TProduceSizeStat::TProduceSizeStat(const ProduceStatValues& values) : TProduceStatWindow(values, true, false, 2)
{
    Frame = new TStatSizeGrid(sizeSets(values), this, sizeOptions());
    // The index follows sizeSets(): 0 and 1 are detail, and the even ones carry colour. So 2
    // declares the summary by colour.
    for (int i = 0; i < 4; ++i)
        declareFields(*Frame->dataSet(i), values, i < 2, i % 2 == 0);
    // A list of its own, because this grid declares no ZK field.
    if (!CanSeePrices)
        Frame->setHiddenFields(
            {QStringLiteral("BZJE"), QStringLiteral("BZJ"), QStringLiteral("DJ"), QStringLiteral("JE")});
    body->addWidget(Frame);
    Frame->grid()->setOnCellParams([](int row, int, kv::GridCellParams& params) {
        // odd record numbers (counted from 1) on the darker blue
        params.background = row % 2 == 0 ? QColor(196, 196, 255) : QColor(221, 221, 255);
    });
    // Inside the constructor the parameter hides the method of the same name, so the call needs
    // this. Sheet title and heading lines are read when the user exports, not now.
    kv::connect(EXCEL1, &QAction::triggered, this, [this] { Frame->exportExcel(this->values().sheetTitle, m_titles); });
    N1 = addMenuItem("N1", "过滤", [this] { Frame->filterRows(); });
    N2 = addMenuItem("N2", "取消过滤", [this] { Frame->cancelFilter(); });
    N3 = addMenuItem("N3", "显示格式", [this] { Frame->showItems(); });
    N4 = addMenuItem("N4", "保存格式", [this] { Frame->saveLayout(); });
    N5 = addMenuItem("N5", "清除格式", [this] { Frame->clearLayouts(); });
}

TProduceSizeStat::~TProduceSizeStat() = default;

int TProduceSizeStat::chosenShape() const
{
    const bool colour = Condition->isChecked(name(kColour));
    // Yields 0 to 3: summary without colour is 2 + 1 = 3, the last entry of kSizeKinds.
    return (Condition->option(name(kShape)) == 1 ? 2 : 0) + (colour ? 0 : 1);
}

QString TProduceSizeStat::runStatement() const
{
    return procedureStatement(viewName(), conditionText(), QString::fromLatin1(kSizeKinds[chosenShape()]));
}

void TProduceSizeStat::RzBitBtn1Click()
{
    QCoreApplication::processEvents();
    runWaiting([this] {
        Condition->orderDates(name(kFromDate), name(kToDate));
        const QString state = values().stateTitle + choiceText(kState) + QStringLiteral("   单据选择：")
                              + choiceText(kDocument) + QStringLiteral("  ");
        const QString colour = Condition->isChecked(name(kColour)) ? QStringLiteral("+颜色") : QString();
        // Filled at the run and kept for the export, so the headings describe the rows on screen
        // even if the conditions have been changed since.
        m_titles = {dateTitle("--") + QStringLiteral("    ") + state + QStringLiteral("    品牌：")
                        + cxTextEdit1->text() + QStringLiteral("    ") + colour,
                    QStringLiteral("仓库：") + boxText(kStorage), QStringLiteral("商品：") + boxText(kProduct),
                    QStringLiteral("加工商：") + boxText(kProcessor)};
        Frame->run(chosenShape(), runStatement());
    });
}

// Analyses.

namespace {

// The fields of the analysed lines with their labels, in the server's order.
void declareLines(kv::DataSet& set, bool notices)
{
    QStringList pairs = {QStringLiteral("DJBH 单据编号"), QStringLiteral("DJRQ 日期")};
    // Besides the different fields, DJGL stands before OrderID for notices but after NoticeID for
    // receipts.
    pairs << (notices ? QStringList{QStringLiteral("CheckTime 审核时间"), QStringLiteral("Checker 审核人"),
                                    QStringLiteral("DJGL 关联计划"), QStringLiteral("OrderID 关联入库")}
                      : QStringList{QStringLiteral("AccTime 确认时间"), QStringLiteral("Accepter 确认人"),
                                    QStringLiteral("NoticeID 关联通知"), QStringLiteral("DJGL 关联计划")});
    pairs << QStringLiteral("ZDR 制单人") << QStringLiteral("ZDRQ 制单日期") << QStringLiteral("DM1 加工商代码")
          << QStringLiteral("dm1mc 加工商名称") << QStringLiteral("DM2 仓库代码") << QStringLiteral("dm2mc 仓库名称")
          << QStringLiteral("ProductID 商品代码") << QStringLiteral("productname 商品名称")
          << QStringLiteral("SpProperty1 颜色代码") << QStringLiteral("sx1mc 颜色名称")
          << QStringLiteral("SpProperty2 尺码代码") << QStringLiteral("sx2mc 尺码名称");
    for (const QString& p : pairs)
        set.addDataField(p.section(u' ', 0, 0), kv::FieldType::String, 60, p.section(u' ', 1));
    // the figures as decimals: the pivot's default layout makes them its data fields
    for (const QString& p :
         {QStringLiteral("SL 数量"), QStringLiteral("BZJ 参考成本价"), QStringLiteral("BZJE 参考成本金额"),
          QStringLiteral("DJ 批次成本价"), QStringLiteral("JE 批次成本金额")}) {
        kv::FieldDef def;
        def.name = p.section(u' ', 0, 0);
        def.displayLabel = p.section(u' ', 1);
        def.type = kv::FieldType::Decimal;
        def.precision = 18;
        // Quantities are whole numbers and prices and amounts have two decimals: SL gets scale 0,
        // BZJ gets 2.
        def.scale = def.name == u"SL" ? 0 : 2;
        set.addField(def);
    }
    for (const QString& p :
         {QStringLiteral("dldm 大类代码"), QStringLiteral("dlmc 大类名称"), QStringLiteral("SX8DM 未定义代码"),
          QStringLiteral("JGMC 未定义"), QStringLiteral("SX7DM 样品分类代码"), QStringLiteral("SX7MC 样品分类"),
          QStringLiteral("SX6DM 产地代码"), QStringLiteral("SX6MC 产地名称"), QStringLiteral("SX5MC 设计名称"),
          QStringLiteral("SX5DM 设计代码"), QStringLiteral("nfdm 年份代码"), QStringLiteral("nfmc 商品年份"),
          QStringLiteral("jjdm 季节代码"), QStringLiteral("jjmc 季节名称"), QStringLiteral("ppdm 品牌代码"),
          QStringLiteral("ppmc 品牌名称")})
        set.addDataField(p.section(u' ', 0, 0), kv::FieldType::String, 60, p.section(u' ', 1));
    // Declared as integers, so that month 2 sorts before month 10, which text would reverse.
    for (const QString& p : {QStringLiteral("Year 年份"), QStringLiteral("Month 月份"), QStringLiteral("Week 周")})
        set.addDataField(p.section(u' ', 0, 0), kv::FieldType::Int32, 0, p.section(u' ', 1));
}

} // namespace

// Creates neither the colour and size checks nor a choice of shape, because the pivot itself does
// the grouping.
TProduceAnalyse::TProduceAnalyse(const ProduceStatValues& values) : TProduceStatWindow(values, false, false, 1)
{
    Cube = new TStatCube(values.caption, this);
    // The first state piece decides the field set: one that contains Checked means notices, while
    // one on Acception gives the receipt fields. The fields are declared here once, before a
    // layout is loaded or a query is run.
    declareLines(*Cube->result(), values.statePieces.value(0).contains(QLatin1String("Checked")));
    body->addWidget(Cube);
    kv::connect(EXCEL1, &QAction::triggered, this, [this] { Cube->exportExcel(caption(), m_titles, 6); });
    N1 = addMenuItem("N1", "保存格式", [this] { kv::guard([this] { Cube->saveLayout(); }); });
    N2 = addMenuItem("N2", "显示格式", [this] { Cube->setupFields(QStringLiteral("1"), CanSeePrices); });
    N3 = addMenuItem("N3", "清除格式", [this] { Cube->clearLayout(false); });
}

TProduceAnalyse::~TProduceAnalyse() = default;

void TProduceAnalyse::doShow()
{
    TProduceStatWindow::doShow();
    // The layout is loaded at showing time, when the constructor has already declared the fields
    // it can refer to.
    Cube->loadLayout(QStringLiteral("0"));
}

QString TProduceAnalyse::runStatement() const
{
    // The kind is the same for all analyses; the view name is what separates notices from receipts
    // and returns.
    return procedureStatement(viewName(), conditionText(), QStringLiteral("ProduceDataAnalyse"));
}

// Loads the lines into the cube's own result set and lets the cube rebuild itself from them. The
// headings are fixed at the same time, so a later export describes this run.
void TProduceAnalyse::RzBitBtn1Click()
{
    QCoreApplication::processEvents();
    runWaiting([this] {
        Condition->orderDates(name(kFromDate), name(kToDate));
        m_titles = {dateTitle("---"),
                    QStringLiteral("加工商：") + boxText(kProcessor) + QStringLiteral("   仓库：") + boxText(kStorage),
                    values().stateTitle + choiceText(kState) + QStringLiteral("   终止：") + choiceText(kStop)
                        + QStringLiteral("   单据选择：") + choiceText(kDocument),
                    QStringLiteral("品牌：") + cxTextEdit1->text(), QStringLiteral("商品：") + boxText(kProduct)};
        // The previous result is closed before the same set is filled again, and the cube is
        // refreshed once the new lines are in.
        Cube->result()->close();
        OpenServerQuery(runStatement(), QString(), *Cube->result());
        Cube->refresh();
        // Repeated after each refresh, so the cost fields are hidden again whatever the refresh or
        // a loaded layout made visible. Names are trimmed and put in upper case to match
        // costFields().
        if (!CanSeePrices) {
            const kv::CubeFieldList fields = Cube->cube()->fields();
            for (int i = 0; i < fields.count(); ++i)
                if (costFields().contains(fields.field(i)->name().trimmed().toUpper()))
                    fields.field(i)->setVisible(false);
        }
    });
}
