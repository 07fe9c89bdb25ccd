#include "RouteStatBase.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QMetaObject>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatLevelsUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MdiHost.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

namespace {

const char* const kDocument = "cxComboBox1";
const char* const kDateKind = "cxComboBox2";
const char* const kFromDate = "cxDateEdit1";
const char* const kToDate = "cxDateEdit2";
const char* const kState = "cxComboBox3";
const char* const kSend = "cxComboBox4";
const char* const kStop = "cxComboBox5";
const char* const kBusinessWay = "cxLookupComboBox1";
const char* const kTransfer = "cxCheckBox3";
const char* const kProduct = "cxButtonEdit1";
const char* const kDealer = "cxButtonEdit2";
const char* const kShop = "cxButtonEdit3";
const char* const kColour = "cxCheckBox1";
const char* const kSize = "cxCheckBox2";
const char* const kShape = "RadioGroup1";

const char* const kKinds[] = {"All", "G1", "G2", "Null", "SumAll", "SumG1", "SumG2", "SumNull", "FLNull"};

QString name(const char* n) { return QString::fromLatin1(n); }

StatWindowValues windowValues(const RouteStatValues& v)
{
    StatWindowValues values = RouteWindowValues(v.formName, v.caption, v.exportRight);
    StatConditionValues& c = values.condition;
    c.boxes = {RoutePickerBox(name(kProduct), QStringLiteral("商品"), StatPicker::Product,
                              QStringLiteral(" and  ProductID "), {}, {}, QStringLiteral("全部")),
               RoutePickerBox(name(kDealer), QStringLiteral("经销商"), StatPicker::Customer,
                              QStringLiteral(" and  DM1 "), QStringLiteral("经销商不能为空，请选择！"),
                              QStringLiteral(" AND SXDM in ('4','2')"))};
    if (v.delivery)
        c.boxes.append(RoutePickerBox(name(kShop), QStringLiteral("店铺"), StatPicker::Customer,
                                      QStringLiteral(" and  DM3 "), {}, QStringLiteral(" AND SXDM in('3','7')")));
    const QString all = QStringLiteral("全部");
    c.choices = {{name(kDocument), QStringLiteral("单据选择"), v.documents, all},
                 {name(kState), QString::fromUtf8(v.stateCaption), v.states, all}};
    if (v.delivery) {
        const QStringList dates = {QStringLiteral("单据日期"), QStringLiteral("发出日期"), QStringLiteral("验收日期")};
        c.choices.append({name(kDateKind), QStringLiteral("日期类型"), dates, dates.first(), true});
        c.choices.append(
            {name(kSend), QStringLiteral("发出"), {all, QStringLiteral("未发出"), QStringLiteral("已发出")}, all});
    }
    c.choices.append({name(kStop),
                      QStringLiteral("终止"),
                      {all, QStringLiteral("未终止"), QStringLiteral("已终止")},
                      QStringLiteral("未终止"),
                      true});
    c.checks = {{name(kColour), QStringLiteral("颜色")}, {name(kSize), QStringLiteral("尺码")}};
    if (v.delivery) {
        c.checks.append({name(kTransfer), QStringLiteral("调拨")});
        c.lookups = {{name(kBusinessWay), QStringLiteral("业务方式"), QStringLiteral("BusinessWayList"),
                      QStringLiteral("SELECT * FROM BusinessWayList ORDER BY BusinessWayID"),
                      QStringLiteral("BusinessWayID"), QStringLiteral("BusinessWayName")}};
    }
    c.options = {{name(kShape), {QStringLiteral("明细"), QStringLiteral("汇总"), QStringLiteral("分类")}}};
    return values;
}

StatLevelColumn column(const QString& field, const QString& title)
{
    StatLevelColumn c;
    c.field = field;
    c.title = title;
    return c;
}

StatLevelColumn figure(const char* field, const char* title, bool total, const char* format, const char* group)
{
    return StatColumn(field, title, total ? StatTotal::Sum : StatTotal::None, total ? format : "", group);
}

// A list of "field title" pairs as columns.
QVector<StatLevelColumn> pairs(const QStringList& list)
{
    QVector<StatLevelColumn> result;
    for (const QString& p : list) {
        const QStringList parts = p.split(QLatin1Char(' '));
        result << column(parts.at(0), parts.at(1));
    }
    return result;
}

// The nine levels: detail, summary (each by colour and size, colour, size, none) and the class.
QVector<StatLevel> levels(const RouteStatValues& v)
{
    static const char* const names[] = {"_明细_颜色_尺码", "_明细_颜色", "_明细_尺码", "_明细", "_汇总_颜色_尺码",
                                        "_汇总_颜色",      "_汇总_尺码", "_汇总",      "_分类"};
    QVector<StatLevel> result;
    for (int i = 0; i < 9; ++i) {
        const bool detail = i < 4;
        const bool summary = i >= 4 && i < 8;
        const int split = i % 4;
        const bool colour = i < 8 && (split == 0 || split == 1);
        const bool size = i < 8 && (split == 0 || split == 2);
        QVector<StatLevelColumn> columns;
        if (i == 8) {
            columns << column(QStringLiteral("SPLB"), QStringLiteral("商品类别"))
                    << column(QStringLiteral("LBMC"), QStringLiteral("类别名称"));
        } else {
            if (detail) {
                columns << column(QStringLiteral("DJBH"), QStringLiteral("单据编号"))
                        << column(QStringLiteral("DJRQ"), QStringLiteral("日期")) << pairs(v.headerColumns)
                        << pairs({QStringLiteral("DM1 渠道仓库代码"), QStringLiteral("DM1MC 渠道仓库名称"),
                                  QStringLiteral("DM2 仓库代码"), QStringLiteral("DM2MC 仓库名称")});
                if (v.delivery)
                    columns << pairs({QStringLiteral("DM3 店铺代码"), QStringLiteral("DM3MC 店铺名称")});
            }
            columns << pairs({QStringLiteral("ProductID 商品代码"), QStringLiteral("ProductName 商品名称")});
            if (colour)
                columns << column(QStringLiteral("SpProperty1"), QStringLiteral("颜色码"))
                        << column(summary && !size ? QStringLiteral("Spsx1") : QStringLiteral("SX1MC"),
                                  i == 0 ? QString::fromUtf8(v.colourTitle) : QStringLiteral("颜色名"));
            if (size)
                columns << column(QStringLiteral("SpProperty2"), QStringLiteral("尺码编号"))
                        << column(summary && !colour ? QStringLiteral("spsx2") : QStringLiteral("SX2MC"),
                                  QStringLiteral("尺码名称"));
        }
        for (const QString& q : v.quantities) {
            const QStringList parts = q.split(QLatin1Char(' '));
            const QByteArray field = parts.at(0).toLatin1();
            const QByteArray title = parts.at(1).toUtf8();
            columns << figure(field.constData(), title.constData(), true, "0", field == "SL" ? "数量：0" : "");
        }
        columns << figure("BZJ", "标准价", false, "", "") << figure("DJ", "单价", false, "", "")
                << figure("ZK", "折扣", false, "", "") << figure("JE", "金额", true, "0.00", "金额：0.00")
                << figure("BZJE", "标准金额", i < 8 || v.classTotalsBZJE, "0.00", "标准金额：0.00");
        if (detail)
            columns << column(QStringLiteral("Expr5"), QStringLiteral("摘要"));
        result.append({QStringLiteral("StockList") + QLatin1String(kKinds[i]),
                       QString::fromUtf8(v.caption) + QString::fromUtf8(names[i]), columns});
    }
    return result;
}

} // namespace

TRouteStatWindow::TRouteStatWindow(const RouteStatValues& values) : TStatWindow(windowValues(values)), m_route(values)
{
    cxGrid1 = new TStatLevels(levels(values), this);
    body->addWidget(cxGrid1);
    kv::connect(EXCEL1, &QAction::triggered, this, [this] { cxGrid1->exportExcel(caption()); });
    N1 = addMenuItem("N1", "显示格式", [this] { cxGrid1->showItems(); });
    N2 = addMenuItem("N2", "保存格式", [this] { cxGrid1->saveLayout(); });
    N3 = addMenuItem("N3", "清除格式", [this] { cxGrid1->clearLayout(); });
    N5 = new QAction(QStringLiteral("显示商品图片"), this);
    N5->setObjectName(QStringLiteral("N5"));
    for (int i = 1; i <= cxGrid1->levelCount(); ++i) {
        kv::DataGrid* view = cxGrid1->view(i);
        if (i < 9) {
            view->setContextMenuPolicy(Qt::ActionsContextMenu);
            view->addAction(N5);
        }
        if (i > 4)
            continue;
        kv::connect(view, &kv::DataGrid::dblClick, this, [this, i] {
            kv::DataSet* set = cxGrid1->dataSet(i);
            if (!set->isActive() || set->isEmpty())
                return;
            const QString number = set->fieldByName(u"DJBH").asString().trimmed();
            // once the double-click is handled: the document window's show runs outside the grid's event
            QMetaObject::invokeMethod(
                this, [this, number] { kv::guard([this, number] { ShowRecordMX(number); }); }, Qt::QueuedConnection);
        });
    }
    cxGrid1->pictures = [this](kv::DataSet& set) {
        // a level without colours looks for every picture of the product
        if (set.findField(u"ProductID").isValid())
            showPictures(set, Condition->isChecked(name(kColour)) && set.findField(u"SpProperty1").isValid());
    };
    kv::connect(N5, &QAction::triggered, this, [this] { cxGrid1->showPictures(); });
}

TRouteStatWindow::~TRouteStatWindow() = default;

void TRouteStatWindow::doShow()
{
    TStatWindow::doShow();
    cxGrid1->setActiveLevel(4);
}

int TRouteStatWindow::chosenLevel() const
{
    const int shape = Condition->option(name(kShape));
    if (shape == 2)
        return 9;
    const bool colour = Condition->isChecked(name(kColour));
    const bool size = Condition->isChecked(name(kSize));
    return (shape == 1 ? 4 : 0) + (colour && size ? 1 : colour ? 2 : size ? 3 : 4);
}

QString TRouteStatWindow::conditionText() const
{
    QString text;
    const auto listPiece = [&](const char* list, const char* column) {
        text += RouteFlagPiece(*Condition, name(list), QLatin1String(column));
    };
    listPiece(kState, m_route.stateColumn);
    QString dateColumn = QStringLiteral("djrq");
    if (m_route.delivery) {
        const int kind = Condition->choice(name(kDateKind))->currentIndex();
        dateColumn = kind == 1 ? QStringLiteral("SendTime") : kind == 2 ? QStringLiteral("AccTime") : dateColumn;
    }
    text += RouteDatePieces(*Condition, name(kFromDate), name(kToDate), dateColumn);
    listPiece(kStop, "Stop");
    if (m_route.delivery) {
        listPiece(kSend, "Send");
        const QString way = Condition->lookupKey(name(kBusinessWay));
        if (!way.isEmpty())
            text += QStringLiteral(" and BusinessWayID=") + quotedSql(way);
        if (Condition->isChecked(name(kTransfer)))
            text += QStringLiteral(" and DJGL LIKE 'TH%'");
    }
    text += Condition->condition(name(kProduct));
    text += Condition->condition(name(kDealer));
    if (m_route.delivery)
        text += Condition->condition(name(kShop));
    return text.mid(4);
}

QString TRouteStatWindow::runStatement(int level) const
{
    const int at = Condition->choice(name(kDocument))->currentIndex();
    const QString view = m_route.views.value(at < 0 ? 0 : at);
    return QString::fromLatin1(m_route.head) + quotedSql(view) + QLatin1Char(',') + quotedSql(conditionText())
           + QLatin1Char(',') + quotedSql(QString::fromLatin1(m_route.kindPrefix) + QLatin1String(kKinds[level - 1]));
}

void TRouteStatWindow::RzBitBtn1Click()
{
    if (!Condition->checkRequired())
        return;
    QCoreApplication::processEvents();
    Condition->orderDates(name(kFromDate), name(kToDate));
    cxGrid1->closeAll();
    runWaiting([this] {
        const int level = chosenLevel();
        cxGrid1->setActiveLevel(level);
        cxGrid1->open(runStatement(level));
    });
}

void TRouteStatWindow::ShowRecordMX(const QString& number)
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    const auto ends = qScopeGuard([] { ShowWaitMessage(QString()); });
    if (number.isEmpty())
        return;
    kv::DataSet found;
    OpenServerQuery(QStringLiteral("select djbh from ") + QLatin1String(m_route.foundTable)
                        + QStringLiteral(" where djbh=") + quotedSql(number),
                    QString(), found);
    const bool inFound = found.isActive() && !found.isEmpty();
    OpenRouteDocument(QString::fromLatin1(inFound ? m_route.foundForm : m_route.otherForm),
                      QString::fromLatin1(inFound ? m_route.foundTable : m_route.otherTable), number);
}

StatWindowValues RouteWindowValues(const char* formName, const char* caption, const char* exportRight,
                                   const QString& fromCaption)
{
    StatWindowValues values;
    values.formName = QString::fromLatin1(formName);
    values.caption = QString::fromUtf8(caption);
    values.exportRight = QString::fromLatin1(exportRight);
    values.menuCaption = QStringLiteral("操作");
    values.failureText = true;
    values.condition.dates = {{QStringLiteral("cxDateEdit1"), fromCaption, QString(), true, true},
                              {QStringLiteral("cxDateEdit2"), QStringLiteral("至"), QString(), false, true}};
    return values;
}

StatPickerBox RoutePickerBox(const QString& name, const QString& caption, StatPicker picker, const QString& prefix,
                             const QString& required, const QString& extra, const QString& initial)
{
    return StatPickerBox{
        name,     caption,
        picker,   picker == StatPicker::Product ? QStringLiteral("商品多选") : QStringLiteral("经销商多选"),
        prefix,   false,
        required, extra,
        false,    initial};
}

QString RouteFlagPiece(const TStatCondition& condition, const QString& list, const QString& column)
{
    return condition.flagPiece(list, column);
}

QString RouteDatePieces(const TStatCondition& condition, const QString& from, const QString& to, const QString& column)
{
    QString text;
    const QString start = condition.dateText(from);
    if (!start.isEmpty())
        text += QStringLiteral(" and ") + column + QStringLiteral(">='") + start + QLatin1Char('\'');
    const QString end = condition.dateText(to);
    if (!end.isEmpty())
        text += QStringLiteral(" and ") + column + QStringLiteral("<='") + end + QLatin1Char('\'');
    return text;
}

void OpenRouteDocument(const QString& formClass, const QString& table, const QString& number)
{
    kv::Form* form = nullptr;
    ShowOrCreateForm(kv::getClass(formClass), form);
    if (kv::application().mdiHost() && kv::application().mdiHost()->activeMdiChild())
        form = kv::application().mdiHost()->activeMdiChild();
    if (!form)
        return;
    if (auto* lines = form->findChild<kv::DataSet*>(QStringLiteral("CDS_delta")); lines && lines->isActive())
        lines->close();
    auto* header = form->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));
    if (!header)
        return;
    header->close();
    OpenServerQuery(QStringLiteral("select * from ") + table + QStringLiteral(" where  DJBH=") + quotedSql(number),
                    QString(), *header);
}
