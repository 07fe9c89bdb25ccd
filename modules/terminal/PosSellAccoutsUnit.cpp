/*
 * Shows shop sales as a master and detail report: tickets from a stored procedure above, their
 * product lines from a second select below. The constructor describes the condition panel and both
 * grids, and doShow applies the user's right to see cost and adds the payment mode columns once.
 * The search builds one condition text for both queries, so tickets and lines cover the same dates
 * and shops. The grid then matches lines to tickets by bill number and receipt number.
 */
#include "PosSellAccoutsUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/StatLevelsUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/MasterDetailGrid.h"

namespace till {

namespace {

// Keys of the condition controls: the same names define them in posAccountsWindowValues and find
// them again when the conditions are read.
constexpr char kFrom[] = "cxDateEdit1";
constexpr char kTo[] = "cxDateEdit2";
constexpr char kShop[] = "cxButtonEdit1";
constexpr char kKind[] = "cxComboBox1";
const QString kMoney = QStringLiteral("￥0.00");

StatWindowValues posAccountsWindowValues()
{
    StatWindowValues values;
    values.formName = QStringLiteral("PosSellAccounts");
    values.caption = QStringLiteral("终端销售结算报表");
    values.menuCaption = QStringLiteral("操作");
    StatConditionValues& c = values.condition;
    c.dates = {{QString::fromLatin1(kFrom), QStringLiteral("销售日期"), QString(), false, true, true},
               {QString::fromLatin1(kTo), QStringLiteral("至"), QString(), false, true, true}};
    // Backspace edits the names; the condition holds while the box is not blank
    c.boxes = {{QString::fromLatin1(kShop), QStringLiteral("终端商店"), StatPicker::Customer,
                QStringLiteral("经销商多选"), QStringLiteral(" and DM1 "), false,
                QStringLiteral("终端商店不能为空，请选择！"), QStringLiteral(" and SXDM IN ('3','7','8')"), false,
                QString()}};
    // kindText compares the chosen text with these captions, so a changed caption has to be
    // changed there too; otherwise the choice falls back to "ALL".
    c.choices = {{QString::fromLatin1(kKind),
                  QStringLiteral("单据选择"),
                  {QStringLiteral("销售（含退货）"), QStringLiteral("销售（不含退货）"), QStringLiteral("销售退货")},
                  QString()}};
    return values;
}

// One grid column; format is used only when sum is set, and an empty one leaves the footer's
// number format unset.
struct Column {
    const char* field;
    const char* title;
    bool sum = false;
    const char* format = "";
};

// Appends the columns in the order given. addColumn returns the new index, which the footer needs.
void addColumns(kv::DataGrid* grid, std::initializer_list<Column> columns)
{
    for (const Column& c : columns) {
        const int i = grid->addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title));
        if (c.sum)
            grid->setFooter(i, kv::FooterKind::Sum, QString::fromUtf8(c.format));
    }
}

} // namespace

TPosSellAccounts::TPosSellAccounts() : TStatWindow(posAccountsWindowValues())
{
    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    CDS_Detail = new kv::DataSet(QStringLiteral("CDS_Detail"), this);
    ADO_CloseMode = new kv::DataSet(QStringLiteral("ADO_CloseMode"), this);
    cxGrid1 = new kv::MasterDetailGrid(QStringLiteral("cxGrid1"), this);
    body->addWidget(cxGrid1);
    kv::DataGrid* tickets = cxGrid1->master();
    kv::DataGrid* lines = cxGrid1->detail();
    addColumns(tickets, {{"CKDM", "商店代码"},
                         {"DJRQ", "单据日期"},
                         {"DJLX", "单据类型"},
                         {"DJBH", "单据编号"},
                         {"Xulh", "小票号"},
                         {"VipCardID", "会员卡"},
                         {"SL", "销售数量", true, "￥0.00"},
                         {"JE", "销售金额", true, "￥0.00"},
                         {"BZJE", "标准金额", true, "￥0.00"}});
    addColumns(lines, {{"ProductID", "商品代码"},
                       {"ProductName", "商品名称"},
                       {"SpProperty1", "颜色代码"},
                       {"SpProperty2", "尺码"},
                       {"SL", "数量", true},
                       {"DJ", "单价"},
                       {"ZK", "折扣"},
                       {"JE", "金额", true, "￥0.00"},
                       {"BZJE", "标准金额", true, "￥0.00"},
                       {"BZJ", "标准价"},
                       {"CostPrice", "成本"},
                       {"Remark", "备注"}});
    for (kv::DataGrid* grid : {tickets, lines}) {
        grid->setReadOnly(true);
        grid->setFooterRowCount(1);
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch); // the columns fill the width
    }
    // A line belongs to a ticket only when both pairs match: ticket DJBH "A1" with Xulh "5" shows
    // the lines whose DJBH is "A1" and Spare3 is "5". The receipt number thus has a different
    // field name on each side.
    cxGrid1->setLinks(
        {{QStringLiteral("DJBH"), QStringLiteral("DJBH")}, {QStringLiteral("Xulh"), QStringLiteral("Spare3")}});
    cxGrid1->setDataSets(CDS_Main, CDS_Detail);

    kv::connect(EXCEL1, &QAction::triggered, this, [this] {
        // Visibility is read at the moment of the click, because doShow decides it anew at each
        // showing. When the cost column is hidden or not found, its field name is passed to the
        // export, so that the file follows the grid.
        const int cost = cxGrid1->detail()->columnOfField(QStringLiteral("CostPrice"));
        const bool shown = cost >= 0 && cxGrid1->detail()->column(cost).visible;
        ExportMasterDetailToExcel(*cxGrid1, QStringLiteral("Microsoft Excel Workbook (*.xls)|*.XLS"),
                                  shown ? QStringList() : QStringList{QStringLiteral("CostPrice")});
    });
    N1 = addMenuItem("N1", "显示格式", [this] { ShowGridItems(cxGrid1->master()); });
    // no action of their own
    N2 = addMenuItem("N2", "自适应列宽", {});
    N3 = addMenuItem("N3", "保存格式", {});
    N4 = addMenuItem("N4", "清除格式", {});
}

TPosSellAccounts::~TPosSellAccounts() = default;

void TPosSellAccounts::doShow()
{
    TStatWindow::doShow();
    EXCEL1->setVisible(true);
    // nothing chosen: "全部"
    QComboBox* kind = Condition->choice(QString::fromLatin1(kKind));
    kind->setPlaceholderText(QStringLiteral("全部"));
    // Index -1 shows the placeholder in place of an entry, and kindText turns it into "ALL".
    kind->setCurrentIndex(-1);
    kv::DataGrid* lines = cxGrid1->detail();
    // The cost column follows the user's right. If the check itself fails, the error is shown and
    // the column is hidden, so a failure never reveals cost.
    bool cost = true;
    try {
        cost = HasRightsItem(QStringLiteral("205-013-001"));
    } catch (...) {
        kv::messageBox(QStringLiteral("权限控制错误，原因是：")
                           + kv::Application::exceptionText(std::current_exception()),
                       QStringLiteral("错误"), kv::MessageButtons::Ok, kv::MessageKind::Error);
        cost = false;
    }
    lines->setColumnVisible(lines->columnOfField(QStringLiteral("CostPrice")), cost);
    // The grid outlives each showing, so without this flag every further doShow would add the same
    // columns again.
    if (!m_modesAdded) {
        m_modesAdded = true;
        addModeColumns();
    }
}

// Adds one summed ticket column for each row of AccountCloseMode. CloseID becomes the field name
// and CloseName the title, so a row with "01" and "现金" gives a column titled 现金 that reads field
// "01" of the ticket set. An empty table adds nothing.
void TPosSellAccounts::addModeColumns()
{
    OpenServerQuery(QStringLiteral("select * from AccountCloseMode"), QString(), *ADO_CloseMode);
    kv::DataGrid* tickets = cxGrid1->master();
    for (ADO_CloseMode->first(); !ADO_CloseMode->eof(); ADO_CloseMode->next()) {
        // Trimmed because padding blanks in CloseID would become part of the field name and keep
        // it from matching.
        const int i = tickets->addColumn(ADO_CloseMode->fieldByName(u"CloseID").asString().trimmed(),
                                         ADO_CloseMode->fieldByName(u"CloseName").asString().trimmed(), 80);
        tickets->setFooter(i, kv::FooterKind::Sum, kMoney);
    }
}

// Each part starts with " and", so the text can follow an existing where condition. With
// 2024-05-01 as the first date, no second date and no shop, it is " and djrq>='2024-05-01'". With
// nothing filled in it may be empty.
QString TPosSellAccounts::conditionText() const
{
    QString text;
    const QString from = Condition->dateText(QString::fromLatin1(kFrom));
    if (!from.isEmpty())
        text += QStringLiteral(" and djrq>='") + from + QLatin1Char('\'');
    const QString to = Condition->dateText(QString::fromLatin1(kTo));
    if (!to.isEmpty())
        text += QStringLiteral(" and djrq<='") + to + QLatin1Char('\'');
    return text + Condition->condition(QString::fromLatin1(kShop));
}

// Gives the procedure's second argument. Sales with returns has no branch of its own: like an
// empty choice, it ends in "ALL".
QString TPosSellAccounts::kindText() const
{
    const QComboBox* kind = Condition->choice(QString::fromLatin1(kKind));
    const QString chosen = kind->currentIndex() < 0 ? QString() : kind->currentText();
    if (chosen == u"销售（不含退货）")
        return QStringLiteral("Sell ");
    if (chosen == u"销售退货")
        return QStringLiteral("RetSell ");
    return QStringLiteral("ALL");
}

void TPosSellAccounts::RzBitBtn1Click()
{
    if (!Condition->checkRequired())
        return;
    // Must run before conditionText, which reads the dates from the same controls.
    Condition->orderDates(QString::fromLatin1(kFrom), QString::fromLatin1(kTo));
    const QString condition = conditionText();
    // The whole condition travels as one string argument, so quotedSql has to wrap it, including
    // the quotes around its dates. For sales without returns the call ends in ",'Sell ' ".
    OpenServerQuery(QStringLiteral("exec ST_ZDXS_PosEachSellReport ") + quotedSql(condition) + QStringLiteral(",'")
                        + kindText() + QStringLiteral("' "),
                    QString(), *CDS_Main);
    // Here the condition is part of the statement itself, and "1=1" gives its first " and"
    // something to follow. The left join keeps lines whose product is missing from the view, with
    // name and cost empty. Lines with an empty Spare3 are dropped, as they have no receipt number
    // to link by. The chosen kind is not applied here; the link to the tickets narrows what is
    // shown.
    OpenServerQuery(QStringLiteral(" SELECT vp.*,vsv.ProductName,vsv.CostPrice FROM vw_POSALL vp  LEFT JOIN "
                                   "VW_SplistView vsv ON vsv.ProductID = vp.ProductID WHERE 1=1 ")
                        + condition + QStringLiteral(" AND isnull(vp.Spare3,'')<>'' Order by isnull(vp.Spare3,'')  "),
                    QString(), *CDS_Detail);
}

KV_REGISTER_CLASS(TPosSellAccounts)

} // namespace till
