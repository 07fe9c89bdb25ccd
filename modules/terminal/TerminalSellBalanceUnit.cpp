/*
 * Sets up a statistics window that compares terminal sales with stock, turns its conditions into
 * one stored procedure call and shows the rows in a pivot. Two local functions supply the window's
 * values and the default field layout, which the constructor and doShow apply. A run checks the
 * conditions, records the export's title lines, opens the text from runStatement on the cube's
 * result set and then refreshes the cube. The title lines stay in m_titles, where the Excel action
 * reads them later.
 */
#include "TerminalSellBalanceUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatCubeUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"

#include "PosStatConditions.h"

namespace till {

namespace {

// Takes the values of PosStatWindowValues and changes its choices by position, so this depends on
// their order there and on at least three being present.
StatWindowValues sellBalanceWindowValues()
{
    StatWindowValues values = PosStatWindowValues(
        "TerminalSellBalance", "终端销存对比统计", "205-002-001",
        {QStringLiteral("全部"), false, QStringLiteral(" and CKDM "), QStringLiteral(" and  ProductID "), QString()});
    values.menuCaption = QStringLiteral("菜单操作");
    StatConditionValues& c = values.condition;
    c.choices[0].items = QStringList{QStringLiteral("销存（不含退货）"), QStringLiteral("销存（含退货）")};
    c.choices[0].initial = QStringLiteral("销存（不含退货）");
    // The last, empty entry equals neither text tested in runStatement, so picking it leaves the
    // acceptance unfiltered, just as 全部 does.
    c.choices[1].items =
        QStringList{QStringLiteral("全部"), QStringLiteral("已验收"), QStringLiteral("未验收"), QString()};
    c.choices.removeAt(2); // no stop state
    // Backspace edits the names; the condition holds while the box is not blank
    for (StatPickerBox& box : c.boxes)
        box.clearOnBackspace = false;
    return values;
}

// Built once on first use and shared by doShow, which loads it, and by N3, which hands it over
// when clearing, so both work from the same default.
const StatCubeLayout& layoutTable()
{
    using kv::CubeOrientation;
    // Captions hold Chinese text and must go through fromUtf8; fromLatin1 would garble them and is
    // fit for the ASCII field names alone.
    const auto row = [](const char* name, const char* caption, bool totals) {
        return StatCubeField{CubeOrientation::Row, QString::fromLatin1(name), QString::fromUtf8(caption), totals, {}};
    };
    static const StatCubeLayout table{
        {row("dldm", "大类代码", true),
         row("dlmc", "大类名称", true),
         row("ABCCode", "ABC代码", true),
         row("ABCName", "ABC名称", true),
         row("productid", "商品代码", true),
         row("ProductName", "商品名称", true),
         row("SPproperty1", "颜色代码", false),
         row("GG1MC", "颜色名称", false),
         row("GG2MC", "尺码", false),
         row("outprice1", "标准价", false),
         {CubeOrientation::Column, QStringLiteral("ckdm"), QStringLiteral("仓库代码"), true, {}},
         {CubeOrientation::Column, QStringLiteral("ckmc"), QStringLiteral("仓库名称"), true, {}},
         {CubeOrientation::Data, QStringLiteral("xssl"), QStringLiteral("销售数"), true, QStringLiteral("##")},
         {CubeOrientation::Data, QStringLiteral("kcsl"), QStringLiteral("库存数"), true, QStringLiteral("##")}},
        {QStringLiteral("PRODUCTID"), QStringLiteral("CKMC")},
        QStringLiteral("##")};
    return table;
}

} // namespace

TTerminalSellBalance::TTerminalSellBalance() : TStatWindow(sellBalanceWindowValues())
{
    const auto freeText = [this](const char* name, const char* caption) {
        options->addWidget(new QLabel(QString::fromUtf8(caption), this));
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        options->addWidget(e);
        return e;
    };
    cxTextEdit1 = freeText("cxTextEdit1", "品牌");
    cxTextEdit2 = freeText("cxTextEdit2", "营业员");
    Cube = new TStatCube(QStringLiteral("终端销存对比数据分析"), this);
    body->addWidget(Cube);
    // The lambda reads m_titles when the action fires, not when it is connected, so the export
    // carries the titles of the latest run and none before the first.
    kv::connect(EXCEL1, &QAction::triggered, this,
                [this] { Cube->exportExcel(QStringLiteral("终端销存对比统计"), m_titles, 6); });
    N1 = addMenuItem("N1", "显示格式", [this] { Cube->setupFields(); });
    N2 = addMenuItem("N2", "保存格式", [this] { Cube->saveLayout(); });
    N3 = addMenuItem("N3", "清除格式", [this] { Cube->deleteLayout(layoutTable()); });
}

TTerminalSellBalance::~TTerminalSellBalance() = default;

void TTerminalSellBalance::doShow()
{
    TStatWindow::doShow();
    cxTextEdit1->clear();
    cxTextEdit2->clear();
    Cube->loadTableLayout(layoutTable());
}

// Joins the filters into one condition and appends the run key after a slash. With 已验收 chosen,
// days D1 and D2 and key K, the third argument holds: and Acception=1 and djrq>='D1' and
// djrq<='D2'/K. Both days are included, and an empty date leaves out its bound.
QString TTerminalSellBalance::runStatement(const QString& key) const
{
    const QString accept = Condition->choiceText(QString::fromLatin1(kAcceptChoice));
    QString condition = accept == u"已验收"   ? QStringLiteral(" and Acception=1 ")
                        : accept == u"未验收" ? QStringLiteral(" and Acception<>1 ")
                                              : QString();
    const QString from = Condition->dateText(QString::fromLatin1(kFromDate));
    if (!from.isEmpty())
        condition += QStringLiteral(" and djrq>='") + from + QLatin1Char('\'');
    const QString to = Condition->dateText(QString::fromLatin1(kToDate));
    if (!to.isEmpty())
        condition += QStringLiteral(" and djrq<='") + to + QLatin1Char('\'');
    const QString restriction =
        Condition->condition(QString::fromLatin1(kProductBox)) + Condition->condition(QString::fromLatin1(kShopBox));
    // The position in the list is sent, not its text, so reordering the entries of this choice
    // changes what the procedure receives.
    const int kind = Condition->choice(QString::fromLatin1(kKindChoice))->currentIndex();
    // the end day as "yyyy-mm-dd", as the box shows it
    return QStringLiteral("exec st_SellStoreComp '") + QString::number(kind) + QStringLiteral("',")
           + quotedSql(Condition->date(QString::fromLatin1(kToDate))->text().trimmed()) + QLatin1Char(',')
           + quotedSql(condition + QLatin1Char('/') + key) + QLatin1Char(',') + quotedSql(restriction);
}

void TTerminalSellBalance::RzBitBtn1Click()
{
    if (!Condition->checkRequired())
        return;
    runWaiting([this] {
        // Comes first because the titles and the statement both read the date boxes afterwards and
        // must see the same two days.
        Condition->orderDates(QString::fromLatin1(kFromDate), QString::fromLatin1(kToDate));
        const QString key = CubeRunKey();
        const auto shown = [this](const char* name) { return Condition->box(QString::fromLatin1(name))->text(); };
        m_titles = {QStringLiteral("日期: ") + Condition->date(QString::fromLatin1(kFromDate))->text()
                        + QStringLiteral("---") + Condition->date(QString::fromLatin1(kToDate))->text(),
                    QStringLiteral("商店：") + shown(kShopBox),
                    QStringLiteral("验收：") + Condition->choiceText(QString::fromLatin1(kAcceptChoice))
                        + QStringLiteral("   单据选择：") + Condition->choiceText(QString::fromLatin1(kKindChoice)),
                    QStringLiteral("品牌：") + cxTextEdit1->text() + QStringLiteral("   营业员：")
                        + cxTextEdit2->text(),
                    QStringLiteral("商品：") + shown(kProductBox)};
        // The set is closed before its new rows are opened, and the cube is refreshed last, once
        // they are in.
        Cube->result()->close();
        OpenServerQuery(runStatement(key), QString(), *Cube->result());
        Cube->refresh();
    });
}

KV_REGISTER_CLASS(TTerminalSellBalance)

} // namespace till
