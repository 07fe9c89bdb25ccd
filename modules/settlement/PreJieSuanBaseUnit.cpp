/*
 * Implements the pre-settlement bill on top of the general sub-bill form, for whichever party kind
 * TPreJieSuanKind describes. preBill turns that record into the base's settings, while m_pre keeps
 * it for the list filter, new bills, the picker and the report. Lines come from a picker dialog
 * and are copied into CDS_Delta, and linesTotal adds up those marked IsJiesuan 1. Printing,
 * preview and report design share loadReport, which queries the current bill afresh from a view.
 */
#include "PreJieSuanBaseUnit.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/report/Report.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/DBEdits.h"

#include "BillSteps.h"
#include "SelDetail3.h"

namespace {

using kv::notSet;
using kv::ToolbarState;

TSubBillKind preBill(const TPreJieSuanKind& pre)
{
    TSubBillKind b;
    b.kind.formName = pre.formName;
    b.kind.caption = pre.caption;
    b.kind.headerTable = QStringLiteral("YewuJiesuanList_Pre");
    b.kind.linesTable = QStringLiteral("YewuJiesuanList_PreMX");
    b.kind.numberPrefix = QStringLiteral("PP");
    // Edit, delete and audit share one rule that also depends on Checked not being set, while
    // adding a bill depends only on the browsing state.
    b.kind.toolbar = {
        {{QStringLiteral("保存F2"), QStringLiteral("取消")}, ToolbarState::Editing},
        {{QStringLiteral("新增")}, ToolbarState::Browsing},
        {{QStringLiteral("修改"), QStringLiteral("删除"), QStringLiteral("审核")},
         ToolbarState::Document,
         {notSet("Checked")}},
    };
    b.checkTable = QStringLiteral("YewuJiesuanList_Pre");
    // Both statements use %1, and one arg call replaces every occurrence, so a single bill number
    // removes the header and its lines.
    b.deleteStatement =
        QStringLiteral("Delete YewuJiesuanList_Pre Where DJBH=%1 Delete YewuJiesuanList_PreMX Where DJBH=%1");
    b.partyLabel = pre.partyLabel;
    b.partyCondition = pre.partyCondition;
    b.partyTyped = true;
    b.partyToPick = pre.partyToPick;
    b.pickCaption = QStringLiteral("选择单据明细");
    b.dateTyped = true;
    b.columns = {{"DJMC", "单据名称", 100, false},
                 {"YWDH", "业务单号", 110, false},
                 {"DJRQ", "单据日期", 90, false},
                 {"JieSuanCode", "结算方式代码", 90, false},
                 {"JieSuanName", "结算方式名称", 110, false},
                 {"IsJiesuan", "是否结算", 70, true, true},
                 {"JE", "金额", 100, false, false, true},
                 {"Remark", "备注", 200, true}};
    return b;
}

} // namespace

// The base is constructed before m_pre, so preBill has to read the parameter and not the member.
TPreJieSuanBase::TPreJieSuanBase(const TPreJieSuanKind& pre) : TSubBillBase(preBill(pre)), m_pre(pre)
{
    QAction* setup = RzMenuButton1->menu()->addAction(QStringLiteral("打印设置"));
    setup->setObjectName(QStringLiteral("N3"));
    kv::connect(setup, &QAction::triggered, this, [this] { N3Click(); });
}

void TPreJieSuanBase::loadListRows(const QString& dateCondition)
{
    // The text ends in AND, so dateCondition must be a non-empty condition without a leading
    // connective. For isDls 0 it starts " ISNULL(IsDLS,0)=0 AND ", which also takes in bills whose
    // IsDLS is null.
    const QString condition =
        QStringLiteral(" ISNULL(IsDLS,0)=%1 AND ISNULL(DLSVersion,0)=0 AND ").arg(m_pre.isDls) + dateCondition;
    if (!GetBasalADOData(*CDS_main, QStringLiteral("YewuJiesuanList_Pre"), QStringLiteral("DJBH"), condition, 0))
        throw kv::Exception(QStringLiteral("the pre-settlement bills were not loaded"));
}

// Writes the same value that loadListRows filters on; without it a new bill of a kind with isDls 1
// would drop out of its own list on the next load.
void TPreJieSuanBase::newBill() { CDS_main->fieldByName(u"IsDLS").setInteger(m_pre.isDls); }

// Each ticked source row once (YWMX is its MXBH), in the picker's order.
void TPreJieSuanBase::pickLines()
{
    if (CDS_main->fieldByName(u"DM1").asString().trimmed().isEmpty()) {
        settlement::hint(m_pre.partyToPick);
        RZ12->setFocus();
        return;
    }
    TfrmSelDetail3 picker(this);
    picker.PartyName = CDS_main->fieldByName(u"DM1MC").asString();
    picker.PartyCode = CDS_main->fieldByName(u"DM1").asString().trimmed();
    picker.SourceView = m_pre.sourceView;
    if (picker.showModal() != kv::mrOk)
        return;
    // The rows belong to the picker, so they may be used only while the local picker object is
    // alive.
    kv::DataSet& rows = *picker.cds;
    for (rows.first(); !rows.eof(); rows.next()) {
        if (rows.fieldByName(u"sel").asInteger() != 1)
            continue;
        const QString source = rows.fieldByName(u"MXBH").asString().trimmed();
        // YWMX holds the source row's MXBH. A row already on the bill is skipped, and since each
        // new line is posted before the next search, a second ticked row with the same MXBH is
        // skipped as well.
        if (CDS_Delta->locate(QStringLiteral("YWMX"), source, kv::LocateOptions{kv::LocateOption::CaseInsensitive}))
            continue;
        CDS_Delta->append();
        CDS_Delta->fieldByName(u"DJBH").setString(number());
        // The two numbers swap roles here: DJBH on the line is this bill's number, while the
        // source row's DJBH becomes YWDH.
        CDS_Delta->fieldByName(u"YWDH").setString(rows.fieldByName(u"DJBH").asString());
        CDS_Delta->fieldByName(u"DJMC").setString(rows.fieldByName(u"DJMC").asString());
        CDS_Delta->fieldByName(u"DJRQ").setString(
            rows.fieldByName(u"DJRQ").asDateTime().toString(QStringLiteral("yyyy-MM-dd")));
        CDS_Delta->fieldByName(u"JieSuanCode").setString(rows.fieldByName(u"JieSuanCode").asString());
        CDS_Delta->fieldByName(u"JieSuanName").setString(rows.fieldByName(u"JieSuan").asString());
        CDS_Delta->fieldByName(u"IsJiesuan").setInteger(rows.fieldByName(u"JieSuanWay").asInteger());
        CDS_Delta->fieldByName(u"JE").setFloat(rows.fieldByName(u"JE").asFloat());
        CDS_Delta->fieldByName(u"YWMX").setString(source);
        CDS_Delta->post();
    }
}

double TPreJieSuanBase::linesTotal()
{
    if (!hasLines())
        return 0.0;
    // Reads by row index, so the grid's current line does not move. Lines of 100, 50 and 30 with
    // IsJiesuan 1, 0 and 1 give 130.
    double total = 0.0;
    for (int row = 0; row < CDS_Delta->recordCount(); ++row)
        if (CDS_Delta->valueAt(row, CDS_Delta->fieldByName(u"IsJiesuan").index()).toInt() == 1)
            total += CDS_Delta->valueAt(row, CDS_Delta->fieldByName(u"JE").index()).toDouble();
    return total;
}

void TPreJieSuanBase::print(bool toPrinter)
{
    if (!CDS_main->isActive() || CDS_main->isEmpty())
        return;
    // Declared before the report so that it is destroyed after it; the report is given a pointer
    // to this local data set.
    kv::DataSet rows(QStringLiteral("Print"), this);
    kv::report::Report report;
    loadReport(report, rows);
    if (toPrinter)
        report.print();
    else
        report.preview();
}

void TPreJieSuanBase::loadReport(kv::report::Report& report, kv::DataSet& rows)
{
    OpenServerQuery(QStringLiteral("SELECT * FROM vw_YewuJiesuanList_Pre WHERE djbh=") + quotedSql(number()), QString(),
                    rows);
    report.loadTemplate(kv::programFile(QStringLiteral("report/") + m_pre.printTitle + QStringLiteral(".rtm")));
    report.setDataSet(&rows);
}

void TPreJieSuanBase::N3Click()
{
    if (CDS_main->isEditing()) {
        kv::showMessage(QStringLiteral("新增、修改单据时，不能进行打印设置！"));
        return;
    }
    kv::DataSet rows(QStringLiteral("Print"), this);
    kv::report::Report report;
    loadReport(report, rows);
    report.design();
}
