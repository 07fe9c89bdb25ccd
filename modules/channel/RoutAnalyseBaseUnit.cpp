/*
 * Runs a cube analysis of channel documents in two forms, chosen by the delivery flag of the
 * values passed in. That flag decides which condition boxes exist, which SQL pieces are built and
 * which heading lines are exported, so the same test recurs in each of these places. A run goes
 * from RzBitBtn1Click through conditionText and runStatement to the procedure
 * st_PeihuoDataAnalyse, whose rows go into the result set of Frame and then into its cube. The
 * layout is loaded when the window is shown, and in the delivery form again before each query.
 */
#include "RoutAnalyseBaseUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/CubeUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/ListViewUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatCubeUnit.h"
#include "kv/olap/Cube.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/ButtonEdit.h"

#include "RouteStatBase.h"

namespace {

const char* const kAnalyseFromDate = "cxDateEdit1";
const char* const kAnalyseToDate = "cxDateEdit2";
const char* const kAnalyseState = "cxComboBox1"; // 审核, or 验收 in the delivery analysis
const char* const kAnalyseStop = "cxComboBox2";
const char* const kAnalyseDocument = "cxComboBox3";
const char* const kAnalyseSend = "cxComboBox4";
const char* const kAnalyseProduct = "cxButtonEdit2";
const char* const kAnalyseDealer = "cxButtonEdit3";
const char* const kAnalyseBusinessWay = "cxLookupComboBox1";
const char* const kAnalysePrice = "cxLookupComboBox2";

// Called for the argument of the base constructor, before m_route exists, so it is a free function
// that works on v alone.
StatWindowValues windowValues(const RouteAnalyseValues& v)
{
    StatWindowValues values = RouteWindowValues(v.formName, v.caption, v.exportRight);
    values.waitText = QStringLiteral("请稍等系统正在提交数据！");
    StatConditionValues& c = values.condition;
    // Caption 0 belongs to the dealer and caption 1 to the product; a list that is too short gives
    // an empty caption. The dealer box also carries the message for a missing choice, which the
    // product box leaves out.
    c.boxes = {RoutePickerBox(RouteBoxName(kAnalyseDealer), v.captions.value(0), StatPicker::Customer,
                              QStringLiteral(" and  DM1 "), QStringLiteral("经销商不能为空，请选择！"),
                              QStringLiteral(" AND SXDM in ('4','2')")),
               RoutePickerBox(RouteBoxName(kAnalyseProduct), v.captions.value(1), StatPicker::Product,
                              QStringLiteral(" and  ProductID "), {}, {}, QStringLiteral("全部"))};
    const QString all = QStringLiteral("全部");
    // Both forms use the same state box, with 验收 for deliveries and 审核 otherwise, and
    // conditionText switches the field name to match. The send, business way and price boxes are
    // declared only for deliveries, so code that reads them has to sit behind the same test.
    if (v.delivery) {
        c.choices = {{RouteBoxName(kAnalyseState),
                      QStringLiteral("验收"),
                      {all, QStringLiteral("未验收"), QStringLiteral("已验收")},
                      all},
                     {RouteBoxName(kAnalyseSend),
                      QStringLiteral("发       出"),
                      {all, QStringLiteral("未发出"), QStringLiteral("已发出")},
                      all}};
    } else {
        c.choices = {{RouteBoxName(kAnalyseState),
                      QStringLiteral("审       核"),
                      {all, QStringLiteral("未审核"), QStringLiteral("已审核")},
                      all}};
    }
    c.choices.append({RouteBoxName(kAnalyseStop),
                      QStringLiteral("终止"),
                      {all, QStringLiteral("未终止"), QStringLiteral("已终止")},
                      QStringLiteral("未终止"),
                      true});
    // The order of the documents matters because runStatement goes by the index of the choice: the
    // first entry stands for all, and the next two for views 0 and 1.
    c.choices.append({RouteBoxName(kAnalyseDocument), QStringLiteral("单据选择"), v.documents, all});
    if (v.delivery) {
        c.lookups = {{RouteBoxName(kAnalyseBusinessWay), QStringLiteral("业务方式"), QStringLiteral("BusinessWayList"),
                      QStringLiteral("SELECT * FROM BusinessWayList ORDER BY BusinessWayID"),
                      QStringLiteral("BusinessWayID"), QStringLiteral("BusinessWayName")}};
        c.prices = {{RouteBoxName(kAnalysePrice), QStringLiteral("价格选择"), QStringLiteral("014-421-002"),
                     QStringLiteral(" and PriceName in ('OutPrice1','CostPrice')"),
                     QStringLiteral(" and PriceName in ('OutPrice1')")}};
        c.secondPriceRights = {{RouteBoxName(kAnalysePrice), QStringLiteral("014-421-003"),
                                QStringLiteral(" and PriceName in ('OutPrice1','OutPrice2')"),
                                QStringLiteral(" and PriceName in ('OutPrice1','OutPrice2','CostPrice')")}};
    }
    return values;
}

} // namespace

TRouteAnalyseBaseFrm::TRouteAnalyseBaseFrm(const RouteAnalyseValues& values)
    : TStatWindow(windowValues(values)), m_route(values)
{
    // Created only in the form without deliveries, which is why RzBitBtn1Click tests the flag
    // before it reads this box.
    if (!values.delivery) {
        options->addWidget(new QLabel(QStringLiteral("品牌"), this));
        cxButtonEdit1 = new QLineEdit(QStringLiteral("全部"), this);
        cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
        cxButtonEdit1->setReadOnly(true);
        options->addWidget(cxButtonEdit1);
    }
    auto* row = new QHBoxLayout;
    body->addLayout(row, 1);
    RzPanel3 = new QWidget(this);
    RzPanel3->setObjectName(QStringLiteral("RzPanel3"));
    auto* panel = new QVBoxLayout(RzPanel3);
    auto* buttons = new QHBoxLayout;
    panel->addLayout(buttons);
    const auto button = [this, buttons](const char* objectName, const QString& caption) {
        auto* b = new QToolButton(RzPanel3);
        b->setObjectName(QString::fromLatin1(objectName));
        b->setText(caption);
        buttons->addWidget(b);
        return b;
    };
    RzButton1 = button("RzButton1", QStringLiteral("关闭"));
    RzBitBtn3 = button("RzBitBtn3", QStringLiteral("升序↑"));
    RzBitBtn4 = button("RzBitBtn4", QStringLiteral("降序↓"));
    ListBox1 = new QListWidget(RzPanel3);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    panel->addWidget(ListBox1, 1);
    // Stays hidden until N6 passes it to ListCubeFields together with the list; RzButton1 hides it
    // again.
    RzPanel3->hide();
    row->addWidget(RzPanel3);
    Frame = new TStatCube(QString::fromUtf8(values.caption), this);
    Frame->setFeedByName(true);
    row->addWidget(Frame, 1);
    // The fields have to be declared before the area levels are added to the same set, and before
    // a run sets labels on PRICE and CASEJE.
    DeclareCubeFields(*Frame->result(), values.columns);
    kv::guard([this] { AddAreaLevelFields(Frame->result()); });

    // Exports the heading lines kept from the last run, so boxes changed since then do not alter
    // the heading of the rows on show. The handlers read m_route because the constructor's
    // parameter may be gone by the time they run.
    kv::connect(EXCEL1, &QAction::triggered, this,
                [this] { Frame->exportExcel(QString::fromUtf8(m_route.caption), m_lines, 6); });
    N6 = addMenuItem("N6", "排序设置", [this] { ListCubeFields(Frame->cube(), ListBox1, RzPanel3); });
    N2 = addMenuItem("N2", "显示格式", [this] { Frame->setupFields(); });
    N1 = addMenuItem("N1", "保存格式", [this] { Frame->saveLayout(); });
    // Deletes by the same caption that Frame was built with, then loads again so that the window
    // no longer shows the deleted layout.
    N5 = addMenuItem("N5", "清除格式", [this] {
        DeleteListLayout(Frame->layoutQuery(), QString::fromUtf8(m_route.caption));
        loadLayout();
    });
    kv::connect(RzButton1, &QToolButton::clicked, this, [this] { RzPanel3->hide(); });
    // The last argument is the direction: 1 for ascending, 2 for descending.
    kv::connect(RzBitBtn3, &QToolButton::clicked, this, [this] { SortCubeField(Frame->cube(), ListBox1, 1); });
    kv::connect(RzBitBtn4, &QToolButton::clicked, this, [this] { SortCubeField(Frame->cube(), ListBox1, 2); });
}

TRouteAnalyseBaseFrm::~TRouteAnalyseBaseFrm() = default;

// An exception from the base's show ends in a message here, so the layout is loaded in either case
// and the window still comes up.
void TRouteAnalyseBaseFrm::doShow()
{
    try {
        TStatWindow::doShow();
    } catch (...) {
        kv::messageBox(QStringLiteral("权限控制错误，原因是：")
                           + kv::Application::exceptionText(std::current_exception()),
                       QStringLiteral("错误"), kv::MessageButtons::Ok, kv::MessageKind::Error);
    }
    loadLayout();
}

// Closes the result first, so the rows on show are lost. A caller that wants data has to run the
// query after this call, as RzBitBtn1Click does.
void TRouteAnalyseBaseFrm::loadLayout()
{
    Frame->result()->close();
    Frame->loadLayout(QStringLiteral("0"));
}

QString TRouteAnalyseBaseFrm::conditionText() const
{
    // The same box filters on Acception for deliveries and on Checked otherwise.
    QString text = RouteFlagPiece(*Condition, RouteBoxName(kAnalyseState),
                                  m_route.delivery ? QStringLiteral("Acception") : QStringLiteral("Checked"));
    text += RouteDatePieces(*Condition, RouteBoxName(kAnalyseFromDate), RouteBoxName(kAnalyseToDate),
                            QStringLiteral("djrq"));
    text += RouteFlagPiece(*Condition, RouteBoxName(kAnalyseStop), QStringLiteral("Stop"));
    if (m_route.delivery) {
        text += RouteFlagPiece(*Condition, RouteBoxName(kAnalyseSend), QStringLiteral("Send"));
        const QString way = Condition->lookupKey(RouteBoxName(kAnalyseBusinessWay));
        // No business way chosen means no restriction, so nothing is added.
        if (!way.isEmpty())
            text += QStringLiteral(" and BusinessWayID=") + quotedSql(way) + QLatin1Char(' ');
    }
    text += Condition->condition(RouteBoxName(kAnalyseProduct));
    text += Condition->condition(RouteBoxName(kAnalyseDealer));
    // Removes the " and" of whichever piece came first. With only business way 02 chosen, " and
    // BusinessWayID='02' " becomes " BusinessWayID='02' "; with no piece the text stays empty.
    return text.mid(4);
}

// Index 1 takes view 0, index 2 takes view 1, and any other index, including -1 for no selection,
// takes view 2. For deliveries the price column follows a slash: with views A, B, C, the first
// entry chosen and price OutPrice1, the first argument is 'C/OutPrice1'.
QString TRouteAnalyseBaseFrm::runStatement() const
{
    const int at = Condition->choice(RouteBoxName(kAnalyseDocument))->currentIndex();
    QString view = m_route.views.value(at == 1 ? 0 : at == 2 ? 1 : 2);
    if (m_route.delivery)
        view += QLatin1Char('/') + Condition->priceName(RouteBoxName(kAnalysePrice));
    return QStringLiteral("exec st_PeihuoDataAnalyse ") + quotedSql(view) + QLatin1Char(',')
           + quotedSql(conditionText()) + QStringLiteral(",''");
}

void TRouteAnalyseBaseFrm::RzBitBtn1Click()
{
    // Tested before anything is touched, so a refused run leaves the rows and heading lines of the
    // previous one in place.
    if (!Condition->checkRequired())
        return;
    QCoreApplication::processEvents();
    // Comes before the heading lines and the statement, so that both use the dates in their final
    // order.
    Condition->orderDates(RouteBoxName(kAnalyseFromDate), RouteBoxName(kAnalyseToDate));
    kv::DataSet* result = Frame->result();
    result->close();
    const auto text = [this](const char* box) { return Condition->box(RouteBoxName(box))->text(); };
    const auto choice = [this](const char* list) { return Condition->choiceText(RouteBoxName(list)); };
    const QString kind = QStringLiteral("   单据选择：") + choice(kAnalyseDocument);
    // Built once per run as a snapshot for the export. The list has five entries in both forms:
    // the brand entry is left blank for deliveries, which keeps the product line in the same
    // position.
    m_lines = {QStringLiteral("日期: ") + Condition->date(RouteBoxName(kAnalyseFromDate))->text()
                   + QStringLiteral("---") + Condition->date(RouteBoxName(kAnalyseToDate))->text(),
               QStringLiteral("经销商：") + text(kAnalyseDealer),
               m_route.delivery
                   ? QStringLiteral("发出：") + choice(kAnalyseSend) + QStringLiteral("   验收：")
                         + choice(kAnalyseState) + QStringLiteral("   终止：") + choice(kAnalyseStop) + kind
                   : QStringLiteral("审核：") + choice(kAnalyseState) + QStringLiteral("   终止：")
                         + choice(kAnalyseStop) + kind,
               m_route.delivery ? QString() : QStringLiteral("品牌：") + cxButtonEdit1->text(),
               QStringLiteral("商品：") + text(kAnalyseProduct)};
    // The order inside matters: labels first, then the layout, then the query, since loadLayout
    // closes the result and would drop rows that were already loaded.
    runWaiting([this, result] {
        if (m_route.delivery) {
            const QString price = Condition->priceCaption(RouteBoxName(kAnalysePrice)).trimmed();
            // A price caption 成本价 labels PRICE as 成本价 and CASEJE as 成本价金额. A blank caption leaves
            // the labels as they are.
            if (!price.isEmpty()) {
                result->fieldByName(u"PRICE").setDisplayLabel(price);
                result->fieldByName(u"CASEJE").setDisplayLabel(price + QStringLiteral("金额"));
            }
            loadLayout();
        }
        // Keeps the cube from following the set while rows arrive; the refresh at the end builds
        // it once from the complete result.
        Frame->cube()->setAutoDataRefresh(false);
        result->disableControls();
        try {
            OpenServerQuery(runStatement(), QString(), *result);
        } catch (...) {
            // The disabling has to be undone on failure too, or controls attached to the result
            // would stay cut off from it after the exception.
            result->enableControls();
            throw;
        }
        result->enableControls();
        // Reached only when the query succeeded, as the rethrow above skips it.
        Frame->refresh();
    });
}
