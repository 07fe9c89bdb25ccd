/*
 * Runs the list and edit form of a production receipt notice on top of the shared production base.
 * Showing the form loads the recent notices; a new one starts as an appended header that the plan
 * window then works on as its target. The plan's figures follow the notice through
 * OrdExeNumbAndOrdCapUpdate: PI10 takes the notice off its plan and PI11 counts it again, so a
 * save or delete that has sent PI10 must send PI11 if the notice stays. Checking, finishing,
 * executing and searching are left to the base, which gets this notice's table names.
 */
#include "ProductInNotListU.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/BillPrintUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/report/Report.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/InputQuery.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

#include "FrmExeU.h"
#include "NoticeExecuteU.h"
#include "ProductionTexts_p.h"

namespace {

TProductInKind noticeKind()
{
    TProductInKind k;
    k.formName = QStringLiteral("ProductInNotList");
    k.caption = QStringLiteral("生产入库通知单");
    k.headerTable = QStringLiteral("P_ProduceStorNotList");
    k.linesTable = QStringLiteral("P_ProduceStorNotListMX");
    k.numberPrefix = QStringLiteral("PM");
    k.menuItem = QStringLiteral("00302");
    k.rightsPrefix = QStringLiteral("0045-001-");
    k.stateFlag = QStringLiteral("Checked");
    k.notice = true;
    k.pickSourceField = QStringLiteral("DJGL");
    k.pickSourceView = QStringLiteral("VWM_ProducePlanCost");
    k.pickTargetTable = QStringLiteral("P_ProduceStorNotlistmx");
    k.linesSource = QStringLiteral("P_ProduceStorNotlistMX");
    k.stateRefusal = QStringLiteral("该单据已审核，操作取消！");
    k.printTitle = QStringLiteral("商品生产入库通知单");
    k.searchTable = QStringLiteral("P_ProduceStorNotlist");
    // Comes after the rights prefix and the state flag are filled, so the call gets a kind that
    // already carries both.
    AddProductionRightsAndToolbar(k);
    return k;
}

// Midnight of a day in the form serverDay() returns. Text that is no date gives an invalid
// QDateTime, not an exception.
QDateTime dayOf(const QString& isoDate) { return QDateTime(QDate::fromString(isoDate, Qt::ISODate), QTime(0, 0)); }

} // namespace

TProductInNotList::TProductInNotList() : TProductInBase(noticeKind())
{
    confirm->setText(QStringLiteral("审核"));
    // The caption is reached through the form layout RZ3 sits in; with another kind of layout, or
    // no label there, the casts give null and the caption stays as it was.
    if (auto* info = qobject_cast<QFormLayout*>(RZ3->parentWidget()->layout()))
        if (auto* label = qobject_cast<QLabel*>(info->labelForField(RZ3)))
            label->setText(QStringLiteral("关联计划"));

    const auto listColumn = [this](const char* field, const char* title, int width) {
        return DBGridEh1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), width);
    };
    DBGridEh1->setColumnCheckBox(listColumn("Checked", "审核", 40));
    listColumn("DJBH", "单据编号", 110);
    listColumn("DJRQ", "单据日期", 90);

    // One row per line column, visible unless the last value says otherwise. Only SL and Remark
    // can be typed in; SL2 and SL3 are in the grid but hidden. A footer text turns on a sum in
    // that format, so SL1 shows its total behind "未执行数：".
    const struct {
        const char* field;
        const char* title;
        const char* footer;
        bool editable;
        bool visible = true;
    } lines[] = {
        {"SPXH", "序号", nullptr, false},
        {"ProductID", "商品代码", nullptr, false},
        {"SPMC", "商品名称", nullptr, false},
        {"SpProperty1", "颜色", nullptr, false},
        {"GG1MC", "颜色名称", nullptr, false},
        {"SpProperty2", "尺码", nullptr, false},
        {"GG2MC", "尺码名称", nullptr, false},
        {"SL", "数量", "0", true},
        {"SL1", "执行数", "未执行数：0", false},
        {"SL2", "入库数", "完成数：0", false, false},
        {"SL3", "执行入库数", nullptr, false, false},
        {"BZJ", "参考成本价", nullptr, false},
        {"BZJE", "参考金额", "0.00", false},
        {"DJ", "批次成本价", nullptr, false},
        {"JE", "批次金额", "0.00", false},
        {"Remark", "备注", nullptr, true},
    };
    for (const auto& l : lines) {
        kv::GridColumn c;
        c.fieldName = QString::fromLatin1(l.field);
        c.title = QString::fromUtf8(l.title);
        c.readOnly = !l.editable;
        c.visible = l.visible;
        if (l.footer)
            c.footers = {kv::GridFooter{kv::FooterKind::Sum, QString(), QString::fromUtf8(l.footer), QString()}};
        cxGrid1DBTableView1->addColumn(c);
    }
    cxGrid1DBTableView1->setDataSet(CDS_delta);
    addListFilters();

    // Kept as a member because baseRzBitBtn8Click hands it to the search for the completion
    // condition.
    cxComboBox4 = addCompletionSelector(QStringLiteral("完      成"));

    kv::connect(btnSave, &QToolButton::clicked, this, [this] { btnSaveClick(); });
    kv::connect(btnDelete, &QToolButton::clicked, this, [this] { btnDeleteClick(); });
    kv::connect(confirm, &QToolButton::clicked, this, [this] { confirmClick(); });
    kv::connect(Stop, &QToolButton::clicked, this, [this] { StopClick(); });
    kv::connect(ToolButton2, &QToolButton::clicked, this, [this] { ToolButton2Click(); });
    kv::connect(Execute, &QToolButton::clicked, this, [this] { ExecuteClick(); });
    kv::connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    kv::connect(N3, &QAction::triggered, this, [this] { N3Click(); });

    makePrints(QStringLiteral("P_ProduceStorNotlist"));
}

TProductInNotList::~TProductInNotList() = default;

void TProductInNotList::doShow()
{
    TProductInBase::doShow();
    ShowWaitMessage(QStringLiteral("请稍等"));
    cxComboBox2->setCurrentText(QStringLiteral("全部"));
    try {
        // BillCount is used as a number of days back: with 7 on the 20th the list starts at the
        // 13th, that day included. Counting from the server's date keeps a wrong workstation clock
        // from shifting the range.
        const int days = kv::mainWindow()->information().fieldByName(u"BillCount").asInteger();
        const QString since = ShortDateText(GetServerDate().addDays(-days));
        loadList(QStringLiteral("select * from  P_ProduceStorNotlist where  djrq >='") + since
                 + QStringLiteral("' AND ") + warehouseScope() + QStringLiteral(" Order by DJRQ DESC,DJBH DESC"));
        SetCurrentMenuItem(productKind().menuItem);
        if (!CanSeePrices)
            hidePrices();
        ShowWaitMessage(QString());
    } catch (...) {
        // The failure is shown but not passed on, so the form still opens and the steps after this
        // block run on whatever list there is.
        ShowWaitMessage(QString());
        kv::messageDlg(kFailure, kv::MessageKind::Error);
    }
    // loadList holds the scroll handler off, so the lines of the first notice have to be asked for
    // here.
    kv::guard([this] { CDS_mainAfterScroll(); });
    refreshState();
}

void TProductInNotList::btnNewClick()
{
    TProductInBase::btnNewClick();
    btnNew->setEnabled(false);
    try {
        // Taken before append, since afterwards the current document is the new row.
        PreviousBillNo = currentNumber();
        kv::MainWindow* main = kv::mainWindow();
        // The server is asked before append: if that call throws, no half-filled header is left in
        // the list.
        const QDateTime today = dayOf(serverDay());
        CDS_main->append();
        CDS_main->fieldByName(u"DJRQ").setDateTime(today);
        CDS_main->fieldByName(u"QDDM").setString(main->ChannelCode.trimmed());
        CDS_main->fieldByName(u"ZDR").setString(main->UserName.trimmed());
        CDS_main->fieldByName(u"ZDRQ").setDateTime(today);
        CDS_main->fieldByName(u"Checked").setString(QStringLiteral("0"));
        CDS_main->fieldByName(u"Stop").setString(QStringLiteral("0"));
        // Without a default warehouse DM2 is left unset here, and the save's check of required
        // parties refuses the notice until one is chosen.
        if (!main->DefaultStorageCode.trimmed().isEmpty())
            CDS_main->fieldByName(u"DM2").setString(main->DefaultStorageCode.trimmed());
        // Otherwise the lines of the notice shown before would stand under the new header.
        if (CDS_delta->isActive())
            CDS_delta->emptyDataSet();
        refreshState();
        TFrmExe window;
        window.Target = this;
        window.EditMode = true;
        window.NewNumber = CallGetOutNumber(productKind().numberPrefix);
        // With no plan to offer, only the warning appears; the header appended above stays open.
        if (!window.openPlans()) {
            kv::messageDlg(QStringLiteral("没有可用的生产计划单数据！！！"), kv::MessageKind::Warning);
        } else {
            window.TargetKind = QStringLiteral("生产入库通知单");
            window.cds_BillAfterScroll();
            window.showModal();
        }
    } catch (...) {
        kv::messageDlg(kFailure, kv::MessageKind::Error);
        refreshState();
        // The message has been shown already; the exception still tells the caller that the new
        // notice did not come about.
        throw kv::EAbort();
    }
    refreshState();
}

// Reads both numbers from the current header, DJGL for the plan and currentNumber() for the
// notice, so it must run while that row is still the current one.
void TProductInNotList::OrdExeNumbAndOrdCapUpdate(const QString& mode)
{
    const QString plan = CDS_main->fieldByName(u"DJGL").asString().trimmed();
    if (plan.isEmpty())
        return;
    CallUpdateUpBillToDownBillExeNumb(QStringLiteral("P_ProduceStorNotListMX"), QStringLiteral("M_producePlanMX"),
                                      QString(), QString(), QString(), currentNumber(), plan, mode);
}

void TProductInNotList::btnSaveClick()
{
    // Blocks a second press while the save runs. The refusal paths below switch it on again
    // themselves.
    btnSave->setEnabled(false);
    // Takes the focus from a header control still being typed in, before the header fields are
    // read.
    cxGrid1DBTableView1->setFocus();
    if (!hasRequiredParties()) {
        btnSave->setEnabled(true);
        return;
    }
    // Once the notice's old quantities went off the plan, the plan gets the stored ones back
    // whatever becomes of the save.
    bool recomputeOwed = false;
    // This also runs while the exception from the catch block leaves the method. A second
    // exception out of a destructor would end the program then, which is why the recompute is
    // wrapped in IgnoringFailure.
    const auto recomputeAfter = qScopeGuard([&] {
        if (recomputeOwed)
            IgnoringFailure([this] { OrdExeNumbAndOrdCapUpdate(QStringLiteral("PI11")); });
    });
    try {
        // A line still in edit is posted first, so the quantity typed last is part of the save.
        if (CDS_delta->isActive() && CDS_delta->isEditing())
            CDS_delta->post();
        // Only a stored notice is already counted on its plan; an appended one has nothing to take
        // off. Example: a stored 10 changed to 12 goes off with PI10, the saved lines count 12
        // with PI11, and after a refused save PI11 counts the stored 10 again.
        if (CDS_main->state() == kv::DataSetState::Edit
            && !CDS_main->fieldByName(u"DJGL").asString().trimmed().isEmpty()) {
            // Set ahead of the call, so that a PI10 failing halfway is followed by PI11 too.
            recomputeOwed = true;
            OrdExeNumbAndOrdCapUpdate(QStringLiteral("PI10"));
        }
        kv::SaveSteps steps;
        steps.headerRefused = kFailure;
        steps.linesRefused = kFailure;
        steps.raises = false;
        steps.afterLines = [&] {
            // Cleared first: if this PI11 throws, the guard does not send it a second time.
            recomputeOwed = false;
            OrdExeNumbAndOrdCapUpdate(QStringLiteral("PI11"));
        };
        steps.reloadTable = productKind().linesTable;
        steps.number = currentNumber();
        if (!kv::SaveHeaderThenLines(*CDS_main, *CDS_delta, steps)) {
            btnSave->setEnabled(true);
            ShowWaitMessage(QString());
            refreshState();
            return;
        }
    } catch (...) {
        ShowWaitMessage(QString());
        kv::messageDlg(kFailure, kv::MessageKind::Error);
        btnSave->setEnabled(true);
        refreshState();
        throw kv::EAbort();
    }
    refreshState();
}

void TProductInNotList::btnDeleteClick()
{
    if (m_busy)
        return;
    // Puts m_busy back on every way out, early returns and exceptions included.
    const QScopedValueRollback busy(m_busy, true);
    if (PlanComplete())
        return;
    btnDelete->setEnabled(false);
    const QString number = currentNumber();
    if (refusedByState(number)) {
        btnDelete->setEnabled(true);
        return;
    }
    if (kv::messageBox(QStringLiteral("当前生产入库通知单将被删除，请确认是否继续"), QString(),
                       kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
        != kv::mrYes) {
        btnDelete->setEnabled(true);
        return;
    }
    // The lines and the header go in one text: a refusal deletes neither, and the plan gets the
    // notice's quantities back.
    bool deleted = false;
    try {
        // Goes before the delete, while the notice's lines are still stored. If it throws, the
        // delete is not sent and the failure path below runs.
        OrdExeNumbAndOrdCapUpdate(QStringLiteral("PI10"));
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        deleted =
            CallUpDateTableSTR(QStringLiteral("Delete P_ProduceStorNotListMX Where DJBH=") + quotedSql(number)
                                   + QStringLiteral(" Delete P_ProduceStorNotList Where DJBH=") + quotedSql(number),
                               QStringLiteral("0"));
    } catch (...) {
        deleted = false;
    }
    ShowWaitMessage(QString());
    if (!deleted) {
        // If this recompute fails as well, the user still gets the message about the delete.
        IgnoringFailure([this] { OrdExeNumbAndOrdCapUpdate(QStringLiteral("PI11")); });
        kv::messageDlg(QStringLiteral("删除失败！操作终止！可能链接服务器失败！"), kv::MessageKind::Information);
        btnDelete->setEnabled(true);
        refreshState();
        return;
    }
    // The server has deleted the notice, so only the local copies are left to drop. The lines
    // close before deleteRecord makes another row current, and acceptChanges keeps the removed row
    // from remaining a pending change.
    CDS_delta->close();
    LinesLoad.forget();
    CDS_main->deleteRecord();
    CDS_main->acceptChanges();
    refreshState();
}

void TProductInNotList::confirmClick() { checkNotice(QStringLiteral("P_ProduceStorNotlist")); }

void TProductInNotList::StopClick()
{
    // Only PI10 is sent: a stopped notice no longer counts on its plan.
    stopNotice(QStringLiteral("P_ProduceStorNotlist"), [this] { OrdExeNumbAndOrdCapUpdate(QStringLiteral("PI10")); });
}

void TProductInNotList::ToolButton2Click() { completeNotice(QStringLiteral("P_ProduceStorNotlist")); }

void TProductInNotList::ExecuteClick()
{
    executeNotice(QStringLiteral("P_ProduceStorNotList"), QStringLiteral("VWP_ProduceStorNotList"),
                  QStringLiteral("P_ProduceInStorageMX"));
}

void TProductInNotList::baseRzBitBtn8Click()
{
    TProductInBase::baseRzBitBtn8Click();
    searchNotices(QStringLiteral("P_ProduceStorNotlist"), QStringLiteral("P_ProduceStorNotlistmx"), cxComboBox4);
}

void TProductInNotList::N3Click() { noticePrintSetup(); }

void TProductInNotList::N1Click()
{
    const QStringList plain =
        QStringLiteral("SPXH,ProductID,ProductName,Spproperty1,GG1MC,SpProperty2,GG2MC,SL,SL1,SL2").split(u',');
    // With the price right 16 columns go out, without it 12: SL3 then stands in for DJ, ZK, JE,
    // BZJ and BZJE. This list is what keeps prices out of the file, so a new price column belongs
    // in the first branch only.
    const QStringList columns = CanSeePrices ? plain + QStringLiteral("DJ,ZK,JE,BZJ,BZJE,Remark").split(u',')
                                             : plain + QStringLiteral("SL3,Remark").split(u',');
    ExportBillToXls(*CDS_main, *CDS_delta, *cds_ExportToExcel, QStringLiteral("商品生产入库通知单"),
                    QStringLiteral("加工商："), columns);
}

// The base is not registered, so the shell reaches this form through the entry made here.
KV_REGISTER_CLASS(TProductInNotList)
