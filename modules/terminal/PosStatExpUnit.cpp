/*
 * Sets up and runs the extended retail statistics, where one of four result shapes (detail or
 * summary, with or without colour) is filled by a stored procedure. The constructor declares the
 * fields of all four data sets in advance; a click on the run button checks the panel, keeps the
 * export titles and hands the chosen shape with its statement to the size grid. The shape number
 * ties everything together: it indexes the data sets, the list names, the fixed column counts and
 * the procedure's kinds, which must therefore stay in one order.
 */
#include "PosStatExpUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QDateEdit>
#include <QLineEdit>

#include "kv/data/DataSet.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatSizeGridUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "PosStatConditions.h"

namespace till {

namespace {

const char* const kColour = "cxCheckBox1";
const char* const kShape = "RadioGroup1";
const char* const kDateKind = "cxComboBox4";

StatWindowValues posExpWindowValues()
{
    StatWindowValues values = PosStatWindowValues("PosStatExp", "终端零售扩展统计", "205-014-001",
                                                  {QStringLiteral("未终止"), true, QStringLiteral(" and  DM1 "),
                                                   QStringLiteral(" and  ProductID "), QStringLiteral("全部")});
    StatConditionValues& c = values.condition;
    // The bill kinds get other words than in the shared panel, so the initial text has to change
    // with them, and runStatement compares against these words itself instead of calling
    // PosViewName.
    c.choices[0].items =
        QStringList{QStringLiteral("全部"), QStringLiteral("终端销售单"), QStringLiteral("终端退货单")};
    c.choices[0].initial = QStringLiteral("全部");
    c.choices[1].caption = QStringLiteral("验        收");
    c.choices[2].caption = QStringLiteral("终        止");
    c.choices.append({QString::fromLatin1(kDateKind),
                      QStringLiteral("日期类型"),
                      {QStringLiteral("单据日期"), QStringLiteral("发出日期"), QStringLiteral("验收日期")},
                      QStringLiteral("单据日期")});
    // Backspace edits the names; the condition holds while the box is not blank
    for (StatPickerBox& box : c.boxes)
        box.clearOnBackspace = false;
    c.boxes[0].extra = QStringLiteral(" and SXDM IN ('3','7','8') ");
    c.checks = {{QString::fromLatin1(kColour), QStringLiteral("颜色")}};
    c.options = {{QString::fromLatin1(kShape), {QStringLiteral("明细"), QStringLiteral("汇总")}}};
    return values;
}

// Both arrays are indexed by the number chosenShape returns: 0 and 1 are the detail shapes, 2 and
// 3 the summaries, the even ones with colour.
const char* const kListNames[] = {"终端销售扩展统计_明细_颜色", "终端销售扩展统计_明细", "终端销售扩展统计_汇总_颜色",
                                  "终端销售扩展统计_汇总"};
const char* const kKinds[] = {"PurchaseAppMXKZ", "PurchaseAppMXKZNG", "PurchaseAppSUMKZ", "PurchaseAppSUMKZNG"};

QVector<StatSizeSet> sizeSets()
{
    static const char* const names[] = {"CDS_MXG1", "CDS_MX", "CDS_SUMG1", "CDS_SUM"};
    // The number of text columns declareFields puts before WZ1: 17 for the detail and 4 for the
    // summary, plus 2 when the colour code and name are added, hence 19 and 6. A text column added
    // there before the sizes needs its count raised here.
    const int fixed[] = {19, 17, 6, 4};
    QVector<StatSizeSet> sets;
    for (int i = 0; i < 4; ++i)
        sets.append({QString::fromLatin1(names[i]), QString::fromUtf8(kListNames[i]), fixed[i]});
    return sets;
}

// The persistent fields of a shape with their titles: the fixed columns, WZ1 to WZ25, the totals and
// the detail shapes' three unshown columns.
void declareFields(kv::DataSet& set, bool detail, bool colour)
{
    const auto text = [&set](const char* name, const char* label) {
        set.addDataField(QString::fromLatin1(name), kv::FieldType::String, 60, QString::fromUtf8(label));
    };
    const auto number = [&set](const QString& name, const QString& label) {
        set.addDataField(name, kv::FieldType::Float, 0, label);
    };
    if (detail) {
        text("DJRQ", "单据日期");
        text("DJBH", "单据编号");
        text("DM1", "终端代码");
        text("DM1MC", "终端名称");
        text("DM2", "仓库代码");
        text("DM2MC", "仓库名称");
        text("SendTime", "发出日期");
        text("Sender", "发出人");
        text("AccTime", "验收时间");
        text("Accepter", "验收人");
        text("OrderID", "订单号");
        text("NoticeID", "通知单号");
        text("DJGL", "单据关联");
        text("SPLB", "商品类别");
        text("LBMC", "类别名称");
        text("ProductID", "商品代码");
        text("SPMC", "商品名称");
    } else if (colour) {
        text("SPLB", "类别代码");
        text("LBMC", "类别名称");
        text("ProductID", "商品代码");
        text("SPMC", "商品名称");
    } else {
        text("ProductID", "商品代码");
        text("SPMC", "商品名称");
        text("SPLB", "类别代码");
        text("LBMC", "类别名称");
    }
    if (colour) {
        text("SpProperty1", "颜色代码");
        text("SX1MC", "颜色");
    }
    // One numeric field per size position, declared for all positions up front; the field name
    // doubles as its title here.
    for (int h = 1; h <= StatSizePositions; ++h)
        number(QStringLiteral("WZ%1").arg(h), QStringLiteral("WZ%1").arg(h));
    number(QStringLiteral("SUMSL"), QStringLiteral("合计数量"));
    number(detail ? QStringLiteral("bzj") : QStringLiteral("BZJ"), QStringLiteral("标准价"));
    number(QStringLiteral("JE"), QStringLiteral("标准金额"));
    if (detail) {
        text("ZDRQ", "制单日期");
        text("ZDR", "制单人");
        text("Expr5", "摘要");
    }
}

StatSizeGridOptions gridOptions()
{
    StatSizeGridOptions o;
    o.totalsAfterSizes = true;
    o.fixedWidth = 60;
    o.sortToggles = true;
    o.layoutByPosition = true;
    o.evenClearClause = true;
    o.clearKeepsGrid = true;
    o.exportRow = 5;
    return o;
}

} // namespace

TPosStatExp::TPosStatExp() : TStatWindow(posExpWindowValues())
{
    cxButtonEdit2 = AddBrandBox(this, options);
    Frame = new TStatSizeGrid(sizeSets(), this, gridOptions());
    // Recovers the shape from its index: below 2 is detail, even is with colour. For i = 2 this
    // declares a summary with colour, as the third entry of sizeSets expects.
    for (int i = 0; i < 4; ++i)
        declareFields(*Frame->dataSet(i), i < 2, i % 2 == 0);
    body->addWidget(Frame);
    // The titles are read when the action fires, so the sheet carries the conditions of the last
    // run even if the panel has been changed since; before the first run the list is empty.
    kv::connect(EXCEL1, &QAction::triggered, this,
                [this] { Frame->exportExcel(QStringLiteral("终端销售扩展统计"), m_titles); });
    N1 = addMenuItem("N1", "过滤", [this] { Frame->filterRows(); });
    N2 = addMenuItem("N2", "取消过滤", [this] { Frame->cancelFilter(); });
    N3 = addMenuItem("N3", "显示格式", [this] { Frame->showItems(); });
    N4 = addMenuItem("N4", "保存格式", [this] { Frame->saveLayout(); });
    N6 = addMenuItem("N6", "清除格式", [this] { Frame->clearLayouts(); });
    N5 = new QAction(QStringLiteral("显示商品图片"), this);
    N5->setObjectName(QStringLiteral("N5"));
    Frame->grid()->setContextMenuPolicy(Qt::ActionsContextMenu);
    Frame->grid()->addAction(N5);
    // The colour box is read at the moment pictures are asked for, not at the time of the run.
    Frame->pictures = [this](kv::DataSet& set) {
        showPictures(set, Condition->isChecked(QString::fromLatin1(kColour)));
    };
    kv::connect(N5, &QAction::triggered, this, [this] { Frame->showPictures(); });
}

TPosStatExp::~TPosStatExp() = default;

int TPosStatExp::chosenShape() const
{
    // The summary adds 2 and a missing colour adds 1: summary without colour gives 2 + 1 = 3,
    // which selects PurchaseAppSUMKZNG.
    const bool colour = Condition->isChecked(QString::fromLatin1(kColour));
    return (Condition->option(QString::fromLatin1(kShape)) == 1 ? 2 : 0) + (colour ? 0 : 1);
}

QString TPosStatExp::runStatement() const
{
    const QString dateKind = Condition->choiceText(QString::fromLatin1(kDateKind));
    // The chosen kind of date decides which column both bounds of the period apply to; anything
    // but the two named kinds falls back to the bill date.
    const QString dateColumn = dateKind == u"发出日期"   ? QStringLiteral("SendTime")
                               : dateKind == u"验收日期" ? QStringLiteral("ACCTime")
                                                         : QStringLiteral("djrq");
    // All parts are joined into one condition, so each has to bring its own " and"; for the
    // product and shop boxes it comes from the prefixes set in posExpWindowValues.
    const QString condition = PosStateFragments(*Condition, dateColumn)
                              + Condition->condition(QString::fromLatin1(kProductBox))
                              + Condition->condition(QString::fromLatin1(kShopBox));
    const QString kind = Condition->choiceText(QString::fromLatin1(kKindChoice));
    const QString view = kind == u"终端销售单"   ? QStringLiteral(" VW_POSSellExp ")
                         : kind == u"终端退货单" ? QStringLiteral(" VW_POSRetSellExp ")
                                                 : QStringLiteral(" VW_POSALLExp ");
    // The cut of four characters drops the " and" of whichever part comes first; an empty
    // condition stays empty. The text contains quoted dates, so it must pass through quotedSql to
    // become a single argument.
    return QStringLiteral("exec st_getQueryDataFromServer ") + quotedSql(view) + QLatin1Char(',')
           + quotedSql(condition.mid(4)) + QLatin1Char(',') + quotedSql(QString::fromLatin1(kKinds[chosenShape()]));
}

void TPosStatExp::RzBitBtn1Click()
{
    if (!Condition->checkRequired())
        return;
    // Has to come before the dates are read, so that the titles and the statement show the same
    // ordered period.
    Condition->orderDates(QString::fromLatin1(kFromDate), QString::fromLatin1(kToDate));
    const auto shown = [this](const char* name) { return Condition->box(QString::fromLatin1(name))->text(); };
    const QString dates = QStringLiteral("日期: ") + Condition->date(QString::fromLatin1(kFromDate))->text()
                          + QStringLiteral("--") + Condition->date(QString::fromLatin1(kToDate))->text();
    const QString state = QStringLiteral("验收：") + Condition->choiceText(QString::fromLatin1(kAcceptChoice))
                          + QStringLiteral("   单据选择：") + Condition->choiceText(QString::fromLatin1(kKindChoice))
                          + QStringLiteral("  ");
    const QString colour = Condition->isChecked(QString::fromLatin1(kColour)) ? QStringLiteral("+颜色") : QString();
    m_titles = {dates + QStringLiteral("    ") + state + QStringLiteral("    品牌：") + cxButtonEdit2->text()
                    + QStringLiteral("    ") + colour,
                QStringLiteral("商店：") + shown(kShopBox), QStringLiteral("商品：") + shown(kProductBox)};
    // Shape and statement are both taken from the panel in the same call, so the rows land in the
    // data set whose fields match the requested kind.
    runWaiting([this] { Frame->run(chosenShape(), runStatement()); });
}

KV_REGISTER_CLASS(TPosStatExp)

} // namespace till
