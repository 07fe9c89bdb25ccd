#include "RouteStatExpBase.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "kv/data/DataSet.h"
#include "kv/framework/DocumentStatExpUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatSizeGridUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "RouteStatBase.h"

namespace {

const char* const kExpDocument = "cxComboBox1";
const char* const kExpDateKind = "cxComboBox2";
const char* const kExpFromDate = "cxDateEdit1";
const char* const kExpToDate = "cxDateEdit2";
const char* const kExpState = "cxComboBox3";
const char* const kExpStop = "cxComboBox5";
const char* const kExpProduct = "cxButtonEdit2";
const char* const kExpDealer = "cxButtonEdit3";
const char* const kExpShop = "cxButtonEdit4";
const char* const kExpColour = "cxCheckBox1";
const char* const kExpShape = "RadioGroup1";

const char* const kKinds[] = {"PurchaseAppMXKZ", "PurchaseAppMXKZNG", "PurchaseAppSUMKZ", "PurchaseAppSUMKZNG"};
const char* const kListSuffixes[] = {"_明细_颜色", "_明细", "_汇总_颜色", "_汇总"};

StatWindowValues windowValues(const RouteStatExpValues& v)
{
    StatWindowValues values = RouteWindowValues(v.formName, v.caption, v.exportRight);
    StatConditionValues& c = values.condition;
    c.boxes = {RoutePickerBox(RouteBoxName(kExpDealer), v.captions.value(0), StatPicker::Customer,
                              QStringLiteral(" and  DM1 "), QStringLiteral("经销商不能为空，请选择！"),
                              QStringLiteral(" AND SXDM in ('4','2')")),
               RoutePickerBox(RouteBoxName(kExpProduct), v.captions.value(2), StatPicker::Product,
                              QStringLiteral(" and  ProductID "), {}, {}, QStringLiteral("全部"))};
    if (v.delivery)
        c.boxes.append(RoutePickerBox(RouteBoxName(kExpShop), QStringLiteral("店铺"), StatPicker::Customer,
                                      QStringLiteral(" and  DM3 "), {}, QStringLiteral(" AND SXDM in('3','7','8')")));
    const QString all = QStringLiteral("全部");
    c.choices = {{RouteBoxName(kExpState), QString::fromUtf8(v.stateCaption), v.states, all},
                 {RouteBoxName(kExpStop),
                  v.captions.value(3),
                  {all, QStringLiteral("未终止"), QStringLiteral("已终止")},
                  QStringLiteral("未终止"),
                  true}};
    if (v.delivery) {
        const QStringList dates = {QStringLiteral("单据日期"), QStringLiteral("发出日期"), QStringLiteral("验收日期")};
        c.choices.append({RouteBoxName(kExpDateKind), QStringLiteral("日期类型"), dates, dates.first(), true});
    }
    c.choices.append({RouteBoxName(kExpDocument), QStringLiteral("单据选择"), v.documents, all});
    c.checks = {{RouteBoxName(kExpColour), QStringLiteral("颜色")}};
    c.options = {{RouteBoxName(kExpShape), {QStringLiteral("明细"), QStringLiteral("汇总")}}};
    return values;
}

QVector<StatSizeSet> sizeSets(const RouteStatExpValues& v, int detailFixed)
{
    static const char* const names[] = {"CDS_MXG1", "CDS_MXGN", "CDS_SUMG1", "CDS_SUMGN"};
    const int fixed[] = {detailFixed + 2, detailFixed, 6, 4};
    QVector<StatSizeSet> sets;
    for (int i = 0; i < 4; ++i)
        sets.append({QString::fromLatin1(names[i]),
                     QString::fromUtf8(v.layoutTitle) + QString::fromUtf8(kListSuffixes[i]), fixed[i]});
    return sets;
}

// The fields of a kind in their order: the fixed columns, WZ1 to WZ25, the totals and the detail
// kinds' unshown columns.
void declareFields(kv::DataSet& set, const RouteStatExpValues& v, bool detail, bool colour)
{
    const auto text = [&set](const QString& field, const QString& label, int size = 60) {
        set.addDataField(field, kv::FieldType::String, size, label);
    };
    const auto pair = [&text](const QString& p) {
        const int blank = p.indexOf(QLatin1Char(' '));
        text(p.left(blank), p.mid(blank + 1));
    };
    if (detail) {
        for (const char* p : {"DJRQ 单据日期", "DJBH 单据编号", "DM1 渠道仓库代码", "DM1MC 渠道仓库名称",
                              "DM2 仓库代码", "DM2MC 仓库名称"})
            pair(QString::fromUtf8(p));
        for (const QString& p : v.headerColumns)
            pair(p);
        for (const char* p : {"SPLB 商品类别", "LBMC 类别名称", "ProductID 商品代码", "SPMC 商品名称"})
            pair(QString::fromUtf8(p));
    } else if (colour) {
        for (const char* p : {"SPLB 类别代码", "LBMC 类别名称", "ProductID 商品代码", "SPMC 商品名称"})
            pair(QString::fromUtf8(p));
    } else {
        for (const char* p : {"ProductID 商品代码", "SPMC 商品名称", "SPLB 类别代码", "LBMC 类别名称"})
            pair(QString::fromUtf8(p));
    }
    if (colour) {
        pair(QStringLiteral("SpProperty1 颜色代码"));
        pair(QStringLiteral("SX1MC 颜色名称"));
    }
    DeclareStatSizeFields(set, detail);
    if (detail) {
        for (const char* p : {"ZDRQ 制单日期", "ZDR 制单人"})
            pair(QString::fromUtf8(p));
        text(QStringLiteral("Expr5"), QStringLiteral("备注"), 200);
        for (const QString& p : v.trailing)
            pair(p);
    }
}

StatSizeGridOptions gridOptions()
{
    StatSizeGridOptions o;
    o.totalsAfterSizes = true;
    o.fixedWidth = 60;
    o.layoutByPosition = true;
    o.clearShownList = true;
    return o;
}

} // namespace

TRouteStatExpWindow::TRouteStatExpWindow(const RouteStatExpValues& values)
    : TStatWindow(windowValues(values)), m_route(values)
{
    options->addWidget(new QLabel(m_route.captions.value(1), this));
    cxButtonEdit1 = new QLineEdit(QStringLiteral("全部"), this);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    cxButtonEdit1->setReadOnly(true);
    options->addWidget(cxButtonEdit1);

    const int detailFixed = 6 + int(values.headerColumns.size()) + 4;
    Frame = new TStatSizeGrid(sizeSets(values, detailFixed), this, gridOptions());
    for (int i = 0; i < 4; ++i)
        declareFields(*Frame->dataSet(i), values, i < 2, i % 2 == 0);
    body->addWidget(Frame);
    kv::connect(EXCEL1, &QAction::triggered, this,
                [this] { Frame->exportExcel(QString::fromUtf8(m_route.caption), m_lines); });
    N1 = addMenuItem("N1", "过滤", [this] { Frame->filterRows(); });
    N5 = addMenuItem("N5", "取消过滤", [this] { Frame->cancelFilter(); });
    N2 = addMenuItem("N2", "显示格式", [this] { Frame->showItems(); });
    N3 = addMenuItem("N3", "保存格式", [this] { Frame->saveLayout(); });
    N6 = addMenuItem("N6", "清除格式", [this] { Frame->clearLayouts(); });
    MenuItem1 = AddStatSizePictures(*Frame, this, [this](kv::DataSet& set) {
        // a result without colours looks for every picture of the product
        showPictures(set, Condition->isChecked(RouteBoxName(kExpColour)) && set.findField(u"SpProperty1").isValid());
    });
}

TRouteStatExpWindow::~TRouteStatExpWindow() = default;

int TRouteStatExpWindow::chosenKind() const
{
    const bool colour = Condition->isChecked(RouteBoxName(kExpColour));
    return (Condition->option(RouteBoxName(kExpShape)) == 1 ? 2 : 0) + (colour ? 0 : 1);
}

QString TRouteStatExpWindow::conditionText() const
{
    QString text = RouteFlagPiece(*Condition, RouteBoxName(kExpState), QLatin1String(m_route.stateColumn));
    QString dateColumn = QStringLiteral("djrq");
    if (m_route.delivery) {
        const int kind = Condition->choice(RouteBoxName(kExpDateKind))->currentIndex();
        dateColumn = kind == 1 ? QStringLiteral("SendTime") : kind == 2 ? QStringLiteral("AccTime") : dateColumn;
    }
    text += RouteDatePieces(*Condition, RouteBoxName(kExpFromDate), RouteBoxName(kExpToDate), dateColumn);
    text += RouteFlagPiece(*Condition, RouteBoxName(kExpStop), QStringLiteral("Stop"));
    text += Condition->condition(RouteBoxName(kExpProduct));
    text += Condition->condition(RouteBoxName(kExpDealer));
    if (m_route.delivery)
        text += Condition->condition(RouteBoxName(kExpShop));
    return text.mid(4);
}

QString TRouteStatExpWindow::runStatement() const
{
    const int at = Condition->choice(RouteBoxName(kExpDocument))->currentIndex();
    const QString view = m_route.views.value(at < 0 ? 0 : at);
    return QString::fromLatin1(m_route.head) + quotedSql(view) + QLatin1Char(',') + quotedSql(conditionText())
           + QLatin1Char(',') + quotedSql(QLatin1String(kKinds[chosenKind()]));
}

void TRouteStatExpWindow::RzBitBtn1Click()
{
    if (!StartStatSizeRun(*Condition, *Frame, RouteBoxName(kExpFromDate), RouteBoxName(kExpToDate)))
        return;
    const auto shown = [this](const char* box) { return Condition->box(RouteBoxName(box))->text(); };
    const QString colour = Condition->isChecked(RouteBoxName(kExpColour)) ? QStringLiteral("+颜色") : QString();
    m_lines = {QStringLiteral("日期：") + Condition->dateText(RouteBoxName(kExpFromDate)) + QStringLiteral(" - ")
                   + Condition->dateText(RouteBoxName(kExpToDate)) + QStringLiteral("    品牌：")
                   + cxButtonEdit1->text() + QStringLiteral("    ") + colour,
               QStringLiteral("终端：") + shown(kExpDealer), QStringLiteral("商品：") + shown(kExpProduct)};
    runWaiting([this] {
        try {
            Frame->run(chosenKind(), runStatement());
        } catch (...) {
            ReconnectAfterFailedRun(m_route.reconnects);
            throw;
        }
    });
}
