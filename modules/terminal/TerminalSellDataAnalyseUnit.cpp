/*
 * Builds the window that analyses terminal sales lines in a pivot, from its condition boxes to the
 * procedure call and the export. The result columns are declared in the constructor, so the
 * pivot's fields can be set up while the result set is still closed. A run labels the price
 * columns after the chosen price list, rebuilds the fields, opens the rows of runStatement, hides
 * two helper quantities and refreshes the cube. The header lines gathered by a run stay in m_lines
 * for the Excel action. The lists in sellWindowValues and the index tests in conditionText and
 * runStatement belong together and must change together.
 */
#include "TerminalSellDataAnalyseUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/ListViewUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatCubeUnit.h"
#include "kv/olap/Cube.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"

#include "TerminalNames_p.h"
#include "TerminalPivot.h"

namespace till {

namespace {

// Object names of the condition widgets. sellWindowValues creates them under these names and the
// other methods look them up by the same ones, so both sides must use the constants.
const char* const kKind = "cxComboBox2";
const char* const kSellFrom = "cxDateEdit1";
const char* const kSellTo = "cxDateEdit2";
const char* const kSellShop = "cxButtonEdit4";
const char* const kSellProduct = "cxButtonEdit2";
const char* const kAccept = "cxComboBox1";
const char* const kStop = "cxComboBox3";
const char* const kPrice = "cxComboBox4";
// One text serves as window caption, cube title, export title and the name under which N5 deletes
// the saved layout. Changing it means that layouts kept under the old text are no longer found.
const char* const kCaption = "终端销售数据分析";

StatWindowValues sellWindowValues()
{
    StatWindowValues values;
    values.formName = QStringLiteral("TerminalSellDataAnalyse");
    values.caption = QString::fromUtf8(kCaption);
    values.exportRight = QStringLiteral("205-003-001");
    values.failureText = true;
    values.waitText = QStringLiteral("ddd");
    StatConditionValues& c = values.condition;
    const QString all = QStringLiteral("全部");
    // Entry order matters: conditionText and runStatement test the current index, not the text.
    // For the first list 0 is sales with returns, 1 sales without returns and 2 returns alone; for
    // the other two 0 stands for no filter.
    c.choices = {{name(kKind),
                  QStringLiteral("单据选择"),
                  {QStringLiteral("销售（含退货）"), QStringLiteral("销售（不含退货）"), QStringLiteral("销售退货")},
                  QStringLiteral("销售（含退货）")},
                 {name(kAccept),
                  QStringLiteral("验    收"),
                  {all, QStringLiteral("已验收"), QStringLiteral("未验收"), QString()},
                  all},
                 {name(kStop),
                  QStringLiteral("终止"),
                  {all, QStringLiteral("未终止"), QStringLiteral("已终止")},
                  QStringLiteral("未终止")}};
    c.dates = {{name(kSellFrom), QStringLiteral("日期"), QString(), true, true},
               {name(kSellTo), QStringLiteral("至"), QString(), false, true}};
    // The shop box carries a message for being left empty and the product box has none, so a run
    // may go without products but is meant to have a shop.
    c.boxes = {{name(kSellShop), QStringLiteral("商店"), StatPicker::Customer, QStringLiteral("经销商多选"), QString(),
                false, QStringLiteral("商店不能为空，请选择！"), QStringLiteral(" and SXDM IN ('3','7','8')"), true,
                QString()},
               {name(kSellProduct), QStringLiteral("商品"), StatPicker::Product, QStringLiteral("商品多选"), QString(),
                false, QString(), QString(), true, QString()}};
    // The two conditions differ by CostPrice: here the first one includes it, while in the entry
    // for the second right below it is the last one that does. Keep that order in mind when
    // editing, since the fields are filled by position.
    c.prices = {{name(kPrice), QStringLiteral("价格选择"), QStringLiteral("205-003-002"),
                 QStringLiteral(" and PriceName in('OutPrice1','CostPrice')"),
                 QStringLiteral(" and PriceName in('OutPrice1')")}};
    c.secondPriceRights = {{name(kPrice), QStringLiteral("205-003-003"),
                            QStringLiteral(" and PriceName in('OutPrice1','OutPrice2')"),
                            QStringLiteral(" and PriceName in('OutPrice1','OutPrice2','CostPrice')")}};
    return values;
}

// Initialised by position as name, caption, size, precision, scale and money flag. A size makes a
// sized text, as 6 does for DM1. SL with 0, 10, 0 is a decimal even though its scale is 0, because
// the precision is set. PRICE and CASEJE also carry the money flag, and their captions here are
// just starting values that a run may replace.
const QVector<PivotColumn>& resultColumns()
{
    static const QVector<PivotColumn> columns = {{"DJBH", "单据编号"},
                                                 {"DJRQ", "日期"},
                                                 {"AccTime", "验收日期"},
                                                 {"Accepter", "验收人"},
                                                 {"DJGL", "单据关联"},
                                                 {"ZDR", "制单人"},
                                                 {"ZDRQ", "制单日期"},
                                                 {"DM1", "终端代码", 6},
                                                 {"DM1MC", "终端名称", 30},
                                                 {"DM2", "仓库代码", 6},
                                                 {"DM2MC", " 仓库名称", 30},
                                                 {"ProductID", "商品代码"},
                                                 {"ProductName", "商品名称", 30},
                                                 {"SL", "数量", 0, 10, 0},
                                                 {"SL_ABS", "绝对数量", 0, 18, 2},
                                                 {"BZJ", "标准价", 0, 18, 2},
                                                 {"BZJE_ABS", "绝对标准金额", 0, 18, 2},
                                                 {"DJ", "单价", 0, 10, 2},
                                                 {"ZK", "折扣", 0, 10, 2},
                                                 {"JE", "金额", 0, 18, 2},
                                                 {"BZJE", "标准金额", 0, 18, 2},
                                                 {"Expr5", "摘要", 200},
                                                 {"SpProperty1", "颜色代码"},
                                                 {"GG1MC", "颜色名称", 50},
                                                 {"SpProperty2", "尺码代码"},
                                                 {"GG2MC", "尺码名称"},
                                                 {"Year", "年份"},
                                                 {"Month", "月份"},
                                                 {"Week", "周"},
                                                 {"PRICE", "成本价", 0, 18, 2, true},
                                                 {"CASEJE", "成本金额", 0, 18, 2, true},
                                                 {"DLDM", "大类代码"},
                                                 {"DLMC", "大类名称"},
                                                 {"nfdm", "年份代码"},
                                                 {"nfmc", "商品年份"},
                                                 {"jjdm", "季节代码"},
                                                 {"jjmc", "季节名称"},
                                                 {"ppdm", "品牌代码"},
                                                 {"ppmc", "品牌名称"},
                                                 {"SX5DM", "设计代码"},
                                                 {"SX5MC", "设计名称", 60},
                                                 {"SX6MC", "产地名称", 60},
                                                 {"SX6DM", "产地代码"},
                                                 {"SX7MC", "样品分类", 60},
                                                 {"SX7DM", "样品分类代码"},
                                                 {"JGMC", "未定义", 60},
                                                 {"SX8DM", "未定义代码"},
                                                 {"ABCCode", "ABC代码", 50},
                                                 {"ABCName", "ABC名称", 50},
                                                 {"VIP", "会员卡号"},
                                                 {"Spare3", "小票号"},
                                                 {"AverageJE", "平摊金额", 0, 18, 2}};
    return columns;
}

// Handed to the cube in the constructor, so these formats are in place before doShow loads the
// first layout.
CubeLayoutRules layoutRules()
{
    CubeLayoutRules rules;
    rules.moneyFormat = QStringLiteral("￥0.00");
    rules.countFormat = QStringLiteral("0");
    rules.otherFormat = QStringLiteral("0.00");
    rules.pageDecimals = QStringList{QStringLiteral("BZJ"), QStringLiteral("DJ")};
    return rules;
}

} // namespace

TTerminalSellDataAnalyse::TTerminalSellDataAnalyse() : TStatWindow(sellWindowValues())
{
    // Creates an edit that is owned by the window but never put into a layout or shown here.
    // doShow empties both of them, so the export header has blanks after 品牌 and 营业员 unless other
    // code fills the public members.
    const auto hiddenText = [this](const char* objectName) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(objectName));
        e->hide();
        return e;
    };
    cxButtonEdit1 = hiddenText("cxButtonEdit1");
    cxButtonEdit3 = hiddenText("cxButtonEdit3");
    Cube = new TStatCube(QString::fromUtf8(kCaption), this);
    Cube->result()->setObjectName(QStringLiteral("StockListAll1"));
    Cube->setLayoutRules(layoutRules());
    Cube->setMissingColumnsEmpty(true);
    body->addWidget(Cube, 1);
    // Must come before the first buildCubeFields, which works on a closed set, and before a run
    // looks up PRICE and CASEJE by name. The area level fields are then added to the same set,
    // behind the fixed columns.
    DeclarePivotColumns(*Cube->result(), resultColumns());
    kv::guard([this] { AddAreaLevelFields(Cube->result()); });

    // m_lines is read when the action fires, so the header belongs to the latest run even if the
    // boxes have been changed since.
    kv::connect(EXCEL1, &QAction::triggered, this,
                [this] { Cube->exportExcel(QString::fromUtf8(kCaption), m_lines, 6); });
    N2 = addMenuItem("N2", "显示格式", [this] { Cube->setupFields(QStringLiteral("0"), true); });
    N1 = addMenuItem("N1", "保存格式", [this] { Cube->saveLayout(); });
    // Deletes the stored layout by name and does not touch the pivot's fields here; they are
    // loaded anew by the next buildCubeFields, on showing the window or on a run.
    N5 = addMenuItem("N5", "清除格式", [this] { DeleteListLayout(Cube->layoutQuery(), QString::fromUtf8(kCaption)); });
}

TTerminalSellDataAnalyse::~TTerminalSellDataAnalyse() = default;

// The base class goes first, then the window's own state is reset. Building the fields here gives
// the user an empty pivot with its layout before the first run.
void TTerminalSellDataAnalyse::doShow()
{
    TStatWindow::doShow();
    cxButtonEdit1->clear();
    cxButtonEdit3->clear();
    buildCubeFields();
}

// Used on showing and on each run. The set is closed first, so old rows are gone while the fields
// are replaced.
void TTerminalSellDataAnalyse::buildCubeFields()
{
    Cube->result()->close();
    Cube->loadLayout(QStringLiteral("0"));
}

// Collects the filters as fragments that each start with "and", so they can follow another
// condition. Accepted, 2024-03-01 to 2024-03-31 and not stopped gives: and Acception=1 and
// djrq>='2024-03-01' and djrq<='2024-03-31' and Stop<>1. Index 0, the empty fourth acceptance
// entry and no selection (-1) add nothing, and neither does an empty date.
QString TTerminalSellDataAnalyse::conditionText() const
{
    QString text;
    const int accept = Condition->choice(name(kAccept))->currentIndex();
    if (accept == 1)
        text += QStringLiteral(" and Acception=1 ");
    else if (accept == 2)
        text += QStringLiteral(" and Acception<>1 ");
    const QString from = PivotDay(Condition->date(name(kSellFrom)));
    if (!from.isEmpty())
        text += QStringLiteral(" and djrq>='") + from + QLatin1Char('\'');
    const QString to = PivotDay(Condition->date(name(kSellTo)));
    if (!to.isEmpty())
        text += QStringLiteral(" and djrq<='") + to + QLatin1Char('\'');
    const int stop = Condition->choice(name(kStop))->currentIndex();
    if (stop == 1)
        text += QStringLiteral(" and Stop<>1 ");
    else if (stop == 2)
        text += QStringLiteral(" and Stop=1 ");
    return text;
}

// Passes six arguments by position: view, condition, shops, products, a fixed name and the price
// name. The first list picks the view, and an index other than 1 or 2, including -1 for no
// selection, falls back to vw_POSALL.
QString TTerminalSellDataAnalyse::runStatement() const
{
    const int kind = Condition->choice(name(kKind))->currentIndex();
    const QString view = kind == 1   ? QStringLiteral(" VW_POSSell ")
                         : kind == 2 ? QStringLiteral(" vw_POSRetSell ")
                                     : QStringLiteral("vw_POSALL");
    // The condition contains quotes of its own and is placed between literal quotes here, so they
    // have to be doubled: djrq>='2024-03-01' travels as djrq>=''2024-03-01''. Without that the
    // string would end at the first date.
    return QStringLiteral("EXEC ST_ZDXS_SellDataAnalyse_New ") + quotedSql(view) + QStringLiteral(",'")
           + doubledQuotes(conditionText()) + QStringLiteral("',") + quotedSql(Condition->condition(name(kSellShop)))
           + QLatin1Char(',') + quotedSql(Condition->condition(name(kSellProduct))) + QLatin1Char(',')
           + quotedSql(QStringLiteral("TerminalSellDataAnalyse")) + QLatin1Char(',')
           + quotedSql(Condition->priceName(name(kPrice)));
}

void TTerminalSellDataAnalyse::RzBitBtn1Click()
{
    // Lets events still waiting in the queue be handled first, so that the check and the run read
    // the boxes after them.
    QCoreApplication::processEvents();
    if (!Condition->checkRequired())
        return;
    runWaiting([this] {
        const auto text = [this](const char* box) { return Condition->box(name(box))->text(); };
        const auto choice = [this](const char* list) { return Condition->choiceText(name(list)); };
        // Taken from the boxes at the start of the run, together with the conditions the statement
        // is built from.
        m_lines = {QStringLiteral("日期: ") + Condition->date(name(kSellFrom))->text() + QStringLiteral("---")
                       + Condition->date(name(kSellTo))->text(),
                   QStringLiteral("商店：") + text(kSellShop),
                   QStringLiteral("验收：") + choice(kAccept) + QStringLiteral("   终止：") + choice(kStop)
                       + QStringLiteral("   单据选择：") + choice(kKind),
                   QStringLiteral("品牌：") + cxButtonEdit1->text() + QStringLiteral("   营业员：")
                       + cxButtonEdit3->text(),
                   QStringLiteral("商品：") + text(kSellProduct)};
        kv::DataSet* result = Cube->result();
        // Keeps the cube from refreshing by itself while labels, fields and rows change one after
        // another; the explicit refresh at the end shows the finished state.
        Cube->cube()->setAutoDataRefresh(false);
        // A price caption of 标准价 makes PRICE read 标准价 and CASEJE read 标准价金额. If the caption is
        // blank, both keep the labels they had, whether declared or set by an earlier run.
        const QString price = Condition->priceCaption(name(kPrice)).trimmed();
        if (!price.isEmpty()) {
            result->fieldByName(u"PRICE").setDisplayLabel(price);
            result->fieldByName(u"CASEJE").setDisplayLabel(price + QStringLiteral("金额"));
        }
        // Follows the relabelling, so that fields built from the columns can take the new labels,
        // and precedes the opening, because it closes the set.
        buildCubeFields();
        OpenPivotRows(*result, runStatement());
        // Repeated on each run because buildCubeFields has just loaded the fields again. The match
        // is by caption, with the texts declared for SL_ABS and BZJE_ABS in resultColumns; if one
        // is reworded there, it must be reworded here.
        const kv::CubeFieldList data = Cube->cube()->dataFields();
        for (int i = 0; i < data.count(); ++i)
            if (data.field(i)->caption() == u"绝对数量" || data.field(i)->caption() == u"绝对标准金额")
                data.field(i)->setVisible(false);
        Cube->refresh();
    });
}

KV_REGISTER_CLASS(TTerminalSellDataAnalyse)

} // namespace till
