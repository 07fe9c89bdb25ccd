/*
 * Shows member-card recharge lines in one grid, filtered by a condition panel, with export to
 * Excel. The window's boxes and the grid's columns are described as data and built in the
 * constructor; a search then puts the dates in order, turns the boxes into one SQL statement and
 * loads the result into level 1 of the grid. The control names link the two halves, since
 * runStatement reads each box back by the name it was declared with.
 */
#include "SalerBalancelUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatLevelsUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

#include "SettleReportBase.h"
#include "SettlementNames_p.h"

namespace {

const char* const kCode = "cxLookupComboBox1";
const char* const kChecked = "cxComboBox1";
const char* const kRecharged = "cxComboBox2";

StatWindowValues salerWindowValues()
{
    StatWindowValues values;
    values.formName = QStringLiteral("SalerBalancel");
    values.caption = QStringLiteral("商场会员卡充值明细");
    values.menuCaption = QStringLiteral("操作");
    StatConditionValues& c = values.condition;
    StatPickerBox party;
    party.name = name(kParty);
    party.caption = QStringLiteral("网点");
    party.typed = true;
    c.boxes = {party};
    c.dates = {BlankDateBox(name(kFromDate), QStringLiteral("单据日期")),
               BlankDateBox(name(kToDate), QStringLiteral("至"))};
    // The key column code goes into the statement and ChnName is the text that goes with it.
    // ISDebit<>'1' also drops codes whose ISDebit is NULL, since SQL does not count that
    // comparison as true.
    c.lookups = {{name(kCode), QStringLiteral("记帐代码"), QStringLiteral("vip_TranCD"),
                  QStringLiteral("SELECT code, ChnName, EngName, SystemUse, ISDebit, SPDM, SPMC FROM vip_TranCD where "
                                 "ISDebit<>'1'"),
                  QStringLiteral("code"), QStringLiteral("ChnName")}};
    const QString all = QStringLiteral("全部");
    // runStatement goes by position, not text: 0 means no restriction, 1 the set state, 2 the
    // unset one. Reordering these entries would change what is searched.
    c.choices = {
        {name(kChecked), QStringLiteral("审核"), {all, QStringLiteral("审核"), QStringLiteral("未审核")}, all},
        {name(kRecharged), QStringLiteral("批充值"), {all, QStringLiteral("批充值"), QStringLiteral("未批充值")}, all}};
    return values;
}

// Builds the single grid level from a table of text triples. An empty width leaves the column's
// own default in place.
QVector<StatLevel> salerLevels()
{
    // field, title ("-" hidden), width
    const char* const columns[][3] = {
        {"Account", "帐号", ""},        {"UserName", "姓名", ""},      {"CardNo", "卡号", ""},
        {"Transcode", "记帐代码", ""},  {"ChnName", "记帐名称", ""},   {"Amount", "金额", ""},
        {"Opid", "-操作人", ""},        {"Remark1", "-", ""},          {"ControlDataIF1", "-", ""},
        {"EndDate1", "-", ""},          {"BillNo1", "-", ""},          {"BatchRecID", "单据编号", ""},
        {"CreateTime", "建立日期", ""}, {"CreateOp", "操作员", ""},    {"DM1", "网点代码", "80"},
        {"Checked", "-审核", ""},       {"CheckR", "审核人", ""},      {"CheckTime", "审核日期", ""},
        {"RechargeID", "-批充值", ""},  {"RechargeR", "批充值人", ""}, {"RechargeTime", "批充值日期", ""},
        {"Stoped", "-终止", ""},        {"StopR", "终止人", ""},       {"StopTime", "终止日期", ""},
        {"Remark", "备注", "200"},      {"BillNo", "小票号", "100"},   {"ControlDataIF", "-限定日期", ""},
        {"EndDate", "有效期结束", ""},  {"BatchMXBH", "-", ""},        {"BatchRecID1", "-", ""},
        {"BatchNo", "-", ""},           {"CreateTime1", "-", ""}};
    QVector<StatLevelColumn> result;
    for (const auto& c : columns) {
        StatLevelColumn column;
        column.field = QString::fromLatin1(c[0]);
        const QString title = QString::fromUtf8(c[1]);
        // The dash is just cut off here: "-操作人" becomes "操作人" and a lone "-" an empty title. The
        // hiding itself is done in the constructor by field name, so a newly hidden column must be
        // added to that list too.
        column.title = title.startsWith(u'-') ? title.mid(1) : title;
        if (c[2][0] != 0)
            column.width = QString::fromLatin1(c[2]).toInt();
        // The amount is the one column with a total, summed in the footer with two decimals.
        if (column.field == u"Amount") {
            column.footer = StatTotal::Sum;
            column.footerFormat = QStringLiteral("0.00");
        }
        result << column;
    }
    return {{QStringLiteral("CDS_main"), QStringLiteral("商场会员卡充值明细"), result}};
}

} // namespace

TSalerBalancel::TSalerBalancel() : TStatWindow(salerWindowValues())
{
    setWindowState(Qt::WindowNoState);
    RzBitBtn1->setText(QStringLiteral("检索(&F)"));
    RzBitBtn2->setText(QStringLiteral("退出(&E)"));
    cxGrid1 = new TStatLevels(salerLevels(), this);
    body->addWidget(cxGrid1);
    // Levels count from 1, and this report has just one; the data set and the active level use the
    // same number.
    kv::DataGrid* grid = cxGrid1->view(1);
    for (int i = 0; i < grid->columnCount(); ++i) {
        const QString field = grid->column(i).fieldName;
        for (const char* hidden : {"Opid", "Remark1", "ControlDataIF1", "EndDate1", "BillNo1", "Checked", "RechargeID",
                                   "Stoped", "ControlDataIF", "BatchMXBH", "BatchRecID1", "BatchNo", "CreateTime1"})
            if (field == QLatin1String(hidden))
                grid->setColumnVisible(i, false);
    }
    kv::connect(EXCEL1, &QAction::triggered, this, [this] { cxGrid1->exportExcel(caption()); });
    // The chooser passes back a caption and an SQL fragment through its reference parameters.
    Condition->setChooser(name(kParty), [](QWidget* owner, QString& caption, QString& fragment) {
        return PickParties(owner, caption, fragment);
    });
}

TSalerBalancel::~TSalerBalancel() = default;

void TSalerBalancel::doShow()
{
    // no rights of its own: the export is always offered
    kv::guard([this] { TStatWindow::doShow(); });
    // Set after the base class has run, so this has the last word on the button's visibility.
    EXCEL1->setVisible(true);
    cxGrid1->setActiveLevel(1);
}

// Joins the filled boxes with "and"; where 1=1 lets each part begin that way whichever comes
// first. Empty boxes add nothing, so a blank panel selects the whole view. Code 12 with the second
// choice in the approval box adds " and Transcode='12'" and " and Checked=1".
QString TSalerBalancel::runStatement() const
{
    QString sql = QStringLiteral("select * from  VW_CardBatchRechargeBalance where 1=1");
    const QString from = Condition->dateText(name(kFromDate));
    if (!from.isEmpty())
        sql += QStringLiteral(" And createtime >=") + quotedSql(from);
    const QString to = Condition->dateText(name(kToDate));
    if (!to.isEmpty())
        sql += QStringLiteral(" And createtime <=") + quotedSql(to);
    // Appended as it stands, without quoting, so it must be empty or a complete condition with its
    // own leading "and".
    sql += Condition->condition(name(kParty));
    // the code as a quoted value: a code that is no number stays one value
    const QString code = Condition->lookupKey(name(kCode));
    if (!code.isEmpty())
        sql += QStringLiteral(" and Transcode=") + quotedSql(code);
    const int checked = Condition->choice(name(kChecked))->currentIndex();
    // Index 0, and -1 when nothing is selected, add just a blank and so leave the state open.
    sql += checked == 1   ? QStringLiteral(" and Checked=1")
           : checked == 2 ? QStringLiteral(" and Checked=0")
                          : QStringLiteral(" ");
    const int recharged = Condition->choice(name(kRecharged))->currentIndex();
    sql += recharged == 1   ? QStringLiteral(" and RechargeID=1")
           : recharged == 2 ? QStringLiteral(" and RechargeID=0")
                            : QStringLiteral(" ");
    return sql;
}

void TSalerBalancel::RzBitBtn1Click()
{
    // Must come before runStatement, which reads the two dates from the boxes.
    Condition->orderDates(name(kFromDate), name(kToDate));
    ShowWaitMessage(QStringLiteral("请稍等系统正在查询数据！"));
    // a failure shows its message and leaves the grid as it was
    kv::guard([this] { OpenServerQuery(runStatement(), QString(), *cxGrid1->dataSet(1)); });
    // The empty text takes the wait message away; standing after the guard, it is reached when the
    // query fails as well.
    ShowWaitMessage(QString());
}

KV_REGISTER_CLASS(TSalerBalancel)
