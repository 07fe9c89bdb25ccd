/*
 * Rebuilds daily stock data over a date range by calling one stored procedure per kind of
 * movement, then records the outcome for each day in AuditToday_Log. RzBitBtn1Click drives the
 * run: it checks the dates, calls repair, reports the result and hands it to writeLog, whether the
 * run succeeded or not. The second tab reads the same log table through its own dataset, CDS_Log,
 * so writing through CDS_Days does not disturb the grid. Server calls run on the interface thread,
 * and short event-loop pauses between them let the progress text appear.
 */
#include "SyetemDataRepare.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QEventLoop>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DataGrid.h"

namespace {

// Procedure arguments, matched by position with Names: both lists hold 25 entries. Add, remove or
// move an entry in both at once, because repair indexes Names with the position found here. The
// order is also the order of execution.
const QString Codes = QStringLiteral(
    "PurChaseStolist_IN,PurchaseRetList_Out,RoutePeiHuoList_Out,RoutePeiHuoList_IN,RoutePeiHuoRetList_Out,"
    "RoutePeiHuoRetList_IN,PeiHuoStoList_Out,PeiHuoStoList_In,PeiHuoRetList_Out,PeiHuoRetList_In,PosSellList_Out,"
    "PosRetList_In,StorageAdjList_IN,MoveStorageList_Out,MoveStorageList_In,WholeSalePeiHuoList_Out,"
    "WholeSalePeiHuoRetList_In,VA_RoutePeihuoDiffList_In,VA_RoutePeihuoRetDiffList_In,VA_PeihuoDiffList_In,"
    "VA_PeihuoRetDiffList_In,VA_RoutePeihuoFinAdj_In,VA_RoutePeihuoRetFinAdj_In,VA_PeihuoFinAdj_In,"
    "VA_PeihuoRetFinAdj_In");
const QString Names =
    QStringLiteral("进货入,进货退,渠道配出,渠道配入,渠道配退出,渠道配退入,配货出,配货入,配退出,配退入,"
                   "零售销,零售退,库存调整,移仓出,移仓入,批销,批销退,渠道配差异,渠道退差异,"
                   "商店配差异,商店退差异,渠道配红冲,渠道退红冲,商店配红冲,商店退红冲");

constexpr int StepPauseMs = 200;

// Waits in a local event loop instead of sleeping, so the window keeps repainting and the line
// just added to the memo becomes visible.
void stepPause()
{
    QEventLoop loop;
    QTimer::singleShot(StepPauseMs, &loop, &QEventLoop::quit);
    loop.exec();
}

QDateEdit* dateEdit(QWidget* parent, const char* name)
{
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setCalendarPopup(true);
    // Governs display only; the SQL text gets its dates from ShortDateText.
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return edit;
}

} // namespace

TfrmSyetemDataRepare::TfrmSyetemDataRepare()
{
    setObjectName(QStringLiteral("frmSyetemDataRepare"));
    setCaption(QStringLiteral("系统一致性维护"));
    setFormStyle(kv::FormStyle::MdiChild);
    CDS_Log = new kv::DataSet(QStringLiteral("CDS_Log"), this);
    CDS_Days = new kv::DataSet(QStringLiteral("CDS_Days"), this);
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    layout->addWidget(tabs);

    auto* repairPage = new QWidget(tabs);
    auto* repairLayout = new QVBoxLayout(repairPage);
    auto* dates = new QFormLayout;
    dtpStart = dateEdit(repairPage, "dtpStart");
    dtpEnd = dateEdit(repairPage, "dtpEnd");
    dates->addRow(QStringLiteral("开始日期："), dtpStart);
    dates->addRow(QStringLiteral("结束日期："), dtpEnd);
    repairLayout->addLayout(dates);
    repairLayout->addWidget(new QLabel(QStringLiteral("操作状态："), repairPage));
    Memo1 = new QPlainTextEdit(repairPage);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    repairLayout->addWidget(Memo1);
    auto* buttons = new QHBoxLayout;
    RzBitBtn1 = kv::createButton(repairPage, "RzBitBtn1", QStringLiteral("开始维护"));
    RzBitBtn2 = kv::createButton(repairPage, "RzBitBtn2", QStringLiteral("退出"));
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(new QLabel(QStringLiteral("一旦执行，请耐心等待，直至执行完成"), repairPage));
    buttons->addWidget(RzBitBtn2);
    repairLayout->addLayout(buttons);
    tabs->addTab(repairPage, QStringLiteral("一致性维护"));

    auto* logPage = new QWidget(tabs);
    auto* logLayout = new QVBoxLayout(logPage);
    auto* range = new QHBoxLayout;
    dpt1 = dateEdit(logPage, "dpt1");
    dpt2 = dateEdit(logPage, "dpt2");
    RzBitBtn3 = kv::createButton(logPage, "RzBitBtn3", QStringLiteral("查询"));
    range->addWidget(new QLabel(QStringLiteral("开始日期："), logPage));
    range->addWidget(dpt1);
    range->addWidget(new QLabel(QStringLiteral("结束日期："), logPage));
    range->addWidget(dpt2);
    range->addWidget(RzBitBtn3);
    logLayout->addLayout(range);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), logPage);
    DBGridEh1->setDataSet(CDS_Log);
    DBGridEh1->addColumn(QStringLiteral("Audit_Date"), QStringLiteral("时间"), 100);
    DBGridEh1->addColumn(QStringLiteral("Audit_Type"), QStringLiteral("操作类型"), 100);
    DBGridEh1->addColumn(QStringLiteral("Audit_Result"), QStringLiteral("操作结果"), 100);
    // Tints rows 1, 3, 5 and so on; row 0 keeps the normal background.
    DBGridEh1->setOnCellParams([](int row, int, kv::GridCellParams& params) {
        if (row % 2 == 1)
            params.background = QColor(0xC0, 0xDC, 0xC0);
    });
    logLayout->addWidget(DBGridEh1);
    tabs->addTab(logPage, QStringLiteral("维护日志查询"));

    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TfrmSyetemDataRepare::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TfrmSyetemDataRepare::RzBitBtn2Click);
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, &TfrmSyetemDataRepare::RzBitBtn3Click);
}

void TfrmSyetemDataRepare::doShow()
{
    kv::guard([this] { FormShow(); });
}

void TfrmSyetemDataRepare::FormShow()
{
    // The right controls only the start button; the log query stays available without it.
    RzBitBtn1->setEnabled(HasRightsItem(QStringLiteral("011-001-001")));
    const QDate today = QDate::currentDate();
    dtpStart->setDate(today);
    dtpEnd->setDate(today);
    // Both ends are included in the query, so the default range covers 31 days.
    dpt1->setDate(today.addDays(-30));
    dpt2->setDate(today);
    // Must follow the date assignments, since the query reads dpt1 and dpt2.
    RzBitBtn3Click();
}

void TfrmSyetemDataRepare::RzBitBtn3Click()
{
    OpenServerQuery(QStringLiteral("select * from AuditToday_Log where Audit_Date>='") + ShortDateText(dpt1->date())
                        + QStringLiteral("' and Audit_Date<='") + ShortDateText(dpt2->date())
                        + QStringLiteral("' order by Audit_Date desc"),
                    QString(), *CDS_Log);
}

// Runs the kinds one after another for the whole range and returns false at the first that fails.
// Kinds finished before that point are not undone here, and later ones are not attempted.
bool TfrmSyetemDataRepare::repair(const QString& start, const QString& end)
{
    const QStringList codes = Codes.split(u',');
    const QStringList names = Names.split(u',');
    for (int i = 0; i < codes.size(); ++i) {
        stepPause();
        // The line is written before the work it announces. The factor 4 fits 25 kinds: the first
        // shows 4%, the last 100% while it is still running. Changing the number of kinds means
        // changing the factor.
        Memo1->appendPlainText(QStringLiteral("正在进行 ") + names[i] + QStringLiteral(" 数据的维护,总进度的")
                               + QString::number(4 * (i + 1)) + QStringLiteral("%……"));
        // A kind the server did not rebuild ends the run.
        if (!CallUpDateTableSTR(QStringLiteral("exec ST_CKJXCMXTOTABLE '") + start + QStringLiteral("','") + end
                                    + QStringLiteral("','") + codes[i] + QStringLiteral("','1'"),
                                QStringLiteral("0")))
            return false;
        // Handles events that queued up while the server call blocked the thread.
        QCoreApplication::processEvents();
    }
    return true;
}

void TfrmSyetemDataRepare::RzBitBtn1Click()
{
    if (kv::messageBox(QStringLiteral("确定要进行系统一致性维护？"), QStringLiteral("提示"), kv::MessageButtons::YesNo,
                       kv::MessageKind::Confirmation)
        != kv::mrYes)
        return;
    const QDate startDate = dtpStart->date();
    const QDate endDate = dtpEnd->date();
    // Equal dates pass and mean a single day.
    if (endDate < startDate) {
        kv::messageBox(QStringLiteral("开始日期大于结束日期，不能执行操作！"), QStringLiteral("提示"),
                       kv::MessageButtons::Ok, kv::MessageKind::Warning);
        return;
    }
    const QString start = ShortDateText(startDate);
    const QString end = ShortDateText(endDate);
    Memo1->clear();
    stepPause();
    Memo1->appendPlainText(QStringLiteral("系统一致性维护开始……"));
    bool success = false;
    // An exception counts the same as a false result, so the run still reaches the closing memo
    // line and the log below.
    try {
        success = repair(start, end);
    } catch (const std::exception&) {
        success = false;
    }
    if (!success)
        kv::messageBox(QStringLiteral("执行过程中发生错误，操作终止！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
    Memo1->appendPlainText(success ? QStringLiteral("恭喜，维护完成！")
                                   : QStringLiteral("维护过程中发生错误，维护中断！"));
    // Guarded separately from the repair: a failure here concerns the log alone and leaves the
    // result already reported unchanged.
    try {
        writeLog(startDate, endDate, success);
    } catch (const std::exception&) {
        kv::messageBox(QStringLiteral("操作日志表发生异常，建议重新统计！"), QStringLiteral("提示"),
                       kv::MessageButtons::Ok, kv::MessageKind::Error);
    }
}

// Replaces the log rows of the range with one row per day, both ends included: a run from the 1st
// to the 3rd leaves three rows. All carry the same result, because repair reports on the range as
// a whole and not on single days.
void TfrmSyetemDataRepare::writeLog(const QDate& start, const QDate& end, bool success)
{
    const QString range = QStringLiteral("Audit_Date>='") + ShortDateText(start) + QStringLiteral("' and Audit_Date<='")
                          + ShortDateText(end) + QStringLiteral("'");
    // Clearing the range first keeps a repeated run from leaving two rows for one day.
    CallUpDateTableSTR(QStringLiteral("delete from AuditToday_Log where ") + range, QStringLiteral("0"));
    // Run after the delete, this mainly supplies the table's columns, giving CDS_Days a structure
    // to append to.
    OpenServerQuery(QStringLiteral("select * from AuditToday_Log where ") + range, QString(), *CDS_Days);
    for (QDate day = start; day <= end; day = day.addDays(1)) {
        CDS_Days->append();
        // Stored at midnight, so a row for the last day still satisfies the "<=" comparison with a
        // plain date.
        CDS_Days->fieldByName(u"Audit_Date").setDateTime(QDateTime(day, QTime(0, 0)));
        CDS_Days->fieldByName(u"Audit_Type").setString(QStringLiteral("手动统计"));
        CDS_Days->fieldByName(u"Audit_Result").setString(success ? QStringLiteral("成功！") : QStringLiteral("失败！"));
        CDS_Days->post();
    }
    // The appended rows are saved together here; a false result becomes an exception, as this
    // method has no return value to carry it.
    if (!SaveADODataSet(*CDS_Days))
        throw kv::Exception(QStringLiteral("操作日志表发生异常，建议重新统计！"));
}

void TfrmSyetemDataRepare::RzBitBtn2Click() { close(); }

// Asks for the form to be freed on closing, so a pointer to it must not be used afterwards.
void TfrmSyetemDataRepare::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

KV_REGISTER_CLASS(TfrmSyetemDataRepare)
