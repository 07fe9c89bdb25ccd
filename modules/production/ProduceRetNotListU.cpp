/*
 * Runs the production return notice on top of the shared notice class: the constructor adds the
 * source receipt's field, the columns and the button handlers, and showing the window loads the
 * recent notices. A new notice is picked from receipts that still have quantity to return. Saving,
 * deleting and stopping share one recomputation, which brings the quantities on the source receipt
 * up to date. That recomputation reads OrderID from the current header record, so it has to run
 * while the notice is still in CDS_main.
 */
#include "ProduceRetNotListU.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/BillPrintUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"

#include "FrmExeInU.h"
#include "ProductionTexts_p.h"

namespace {

// Check, completion, execution, stop, search and printing are all given this one name, so they
// address the same header table.
const QString kHeader = QStringLiteral("P_ProduceRetNotList");

TProductInKind returnNoticeKind()
{
    TProductInKind k;
    k.formName = QStringLiteral("ProduceRetNotList");
    k.caption = QStringLiteral("生产退货通知单");
    k.headerTable = kHeader;
    k.linesTable = QStringLiteral("P_ProduceRetNotListMX");
    k.numberPrefix = QStringLiteral("PB");
    k.menuItem = QStringLiteral("00302");
    k.rightsPrefix = QStringLiteral("0045-003-");
    k.stateFlag = QStringLiteral("Checked");
    k.notice = true;
    // A return notice points back to a receipt through OrderID, whereas the receipt and the return
    // point to their notices through NoticeID.
    k.pickSourceField = QStringLiteral("OrderID");
    k.pickSourceView = QStringLiteral("VWP_ProduceInStorage");
    k.pickTargetTable = QStringLiteral("P_ProduceRetNotListmx");
    k.linesSource = QStringLiteral("P_ProduceRetNotListMX");
    k.stateRefusal = QStringLiteral("该单据已审核，操作取消！");
    k.printTitle = QStringLiteral("生产退货通知单");
    k.shownFlags = {QStringLiteral("Executed"), QStringLiteral("NoticeEnd"), QStringLiteral("Stop"),
                    QStringLiteral("Checked")};
    k.searchTable = QStringLiteral("p_ProduceRetNotList");
    AddProductionRightsAndToolbar(k);
    return k;
}

} // namespace

TProduceRetNotList::TProduceRetNotList() : TProductInBase(returnNoticeKind())
{
    confirm->setText(QStringLiteral("审核"));
    // The relabelling and the receipt row depend on RZ3 sitting in a form layout; with another
    // layout both are skipped and the rest of the window is still built.
    if (auto* info = qobject_cast<QFormLayout*>(RZ3->parentWidget()->layout())) {
        if (auto* label = qobject_cast<QLabel*>(info->labelForField(RZ3)))
            label->setText(QStringLiteral("关联计划"));
        auto* receipt = new kv::DBEdit(QStringLiteral("RZ4"), RZ3->parentWidget());
        receipt->bind(CDS_main, QStringLiteral("OrderID"));
        // OrderID decides which receipt gets its quantities recomputed, so the user may see it
        // here but not type over it.
        receipt->setReadOnly(true);
        receipt->setProperty("kvAlwaysReadOnly", true);
        info->addRow(QStringLiteral("关联入库"), receipt);
    }

    DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QStringLiteral("Checked"), QStringLiteral("审核"), 40));
    DBGridEh1->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 110);
    DBGridEh1->addColumn(QStringLiteral("DJRQ"), QStringLiteral("单据日期"), 90);

    // A null footer means no total; otherwise the text is the number format of the sum. Only SL
    // and Remark can be edited, and SL2 and SL3 are created but start hidden.
    const struct {
        const char* field;
        const char* title;
        const char* footer;
        bool editable;
        bool shown;
    } lines[] = {
        {"SPXH", "序号", nullptr, false, true},       {"ProductID", "商品代码", nullptr, false, true},
        {"SPMC", "商品名称", nullptr, false, true},   {"SpProperty1", "颜色", nullptr, false, true},
        {"GG1MC", "颜色名称", nullptr, false, true},  {"SpProperty2", "尺码", nullptr, false, true},
        {"GG2MC", "尺码名称", nullptr, false, true},  {"SL", "数量", "0", true, true},
        {"SL1", "执行数", "0", false, true},          {"SL2", "入库数", "0", false, false},
        {"SL3", "执行入库数", nullptr, false, false}, {"BZJ", "参考成本价", nullptr, false, true},
        {"BZJE", "参考金额", "0.00", false, true},    {"DJ", "批次成本价", nullptr, false, true},
        {"JE", "批次金额", "0.00", false, true},      {"Remark", "备注", nullptr, true, true},
    };
    for (const auto& l : lines) {
        kv::GridColumn c;
        c.fieldName = QString::fromLatin1(l.field);
        c.title = QString::fromUtf8(l.title);
        c.readOnly = !l.editable;
        c.visible = l.shown;
        if (l.footer)
            c.footers = {kv::GridFooter{kv::FooterKind::Sum, QString(), QString::fromLatin1(l.footer), QString()}};
        cxGrid1DBTableView1->addColumn(c);
    }
    cxGrid1DBTableView1->setDataSet(CDS_delta);
    addListFilters();

    cxComboBox4 = addCompletionSelector(QStringLiteral("完     成"));

    kv::connect(btnSave, &QToolButton::clicked, this, [this] { btnSaveClick(); });
    kv::connect(btnDelete, &QToolButton::clicked, this, [this] { btnDeleteClick(); });
    kv::connect(confirm, &QToolButton::clicked, this, [this] { checkNotice(kHeader); });
    kv::connect(Stop, &QToolButton::clicked, this, [this] { StopClick(); });
    kv::connect(ToolButton2, &QToolButton::clicked, this, [this] { completeNotice(kHeader); });
    // The last name is the lines table of the production return, the document a notice is executed
    // into.
    kv::connect(Execute, &QToolButton::clicked, this, [this] {
        executeNotice(kHeader, QStringLiteral("VWP_ProduceRetNotList"), QStringLiteral("P_ProduceRetListMX"));
    });
    kv::connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    kv::connect(N3, &QAction::triggered, this, [this] { N3Click(); });

    makePrints(kHeader);
}

TProduceRetNotList::~TProduceRetNotList() = default;

void TProduceRetNotList::doShow()
{
    TProductInBase::doShow();
    ShowWaitMessage(QStringLiteral("请稍等"));
    cxComboBox2->setCurrentText(QStringLiteral("全部"));
    try {
        // BillCount is used as a number of days, not of bills. With 30 on 31 March the list starts
        // at 1 March, that day included; with 0 it starts today.
        const int days = kv::mainWindow()->information().fieldByName(u"BillCount").asInteger();
        const QDate today = GetServerDate();
        const QString since = ShortDateText(days == 0 ? today : today.addDays(-days));
        // warehouseScope() stands directly between AND and Order by, so it has to yield a bare
        // condition and not an empty text.
        loadList(QStringLiteral("select * from  P_ProduceRetNotList where  djrq >='") + since
                 + (days == 0 ? QStringLiteral("' AND ") : QStringLiteral("'AND ")) + warehouseScope()
                 + QStringLiteral(" Order by DJRQ DESC,DJBH DESC"));
        SetCurrentMenuItem(productKind().menuItem);
        if (!CanSeePrices)
            hidePrices();
        ShowWaitMessage(QString());
    } catch (...) {
        // The wait message is taken down before the error box opens; the normal path clears it
        // above.
        ShowWaitMessage(QString());
        kv::messageDlg(kFailure, kv::MessageKind::Error);
    }
    // Runs after a failed load as well, so that the lines and the buttons match whatever the list
    // now holds.
    kv::guard([this] { CDS_mainAfterScroll(); });
    refreshState();
}

void TProduceRetNotList::btnNewClick()
{
    TProductInBase::btnNewClick();
    try {
        PreviousBillNo = currentNumber();
        // The window lives on the stack and works on this form through Target, so it ends with
        // this call. Its tables, view and new number are set before openSources().
        TFrmExeIn window(QStringLiteral("生产退货通知单"));
        window.Target = this;
        window.EditMode = true;
        window.TargetTable = QStringLiteral("P_ProduceRetNotListmx");
        window.SourceView = QStringLiteral("VWP_ProduceInStorage");
        window.NewNumber = CallGetOutNumber(productKind().numberPrefix);
        // The grouping turns the receipt's lines into one row per receipt. A line with sl 10 and
        // sl3 4 keeps its receipt on offer; once sl3 reaches 10 on all its lines, the receipt
        // drops out.
        if (!window.openSources(QStringLiteral(
                "select djbh,djrq,DM1 processorcode,dm2,djgl,qddm from vwP_ProduceInStorage where sl>isnull(sl3,0) "
                "and isnull(stop,0)<>1 and (Acception=1) and isnull(Plancomplete,0)<>1  group by "
                "djbh,djrq,dm1,DM2,djgl,qddm"))) {
            kv::showMessage(QStringLiteral("没有可用的生产入库单数据！！！"));
            return;
        }
        window.cds_BillAfterScroll();
        window.showModal();
    } catch (const kv::EAbort&) {
        // An EAbort passes through without a message. Other exceptions are reported below and then
        // turned into EAbort, so the caller still stops but has no second error to show.
        refreshState();
        throw;
    } catch (...) {
        kv::messageDlg(kFailure, kv::MessageKind::Error);
        refreshState();
        throw kv::EAbort();
    }
    refreshState();
}

void TProduceRetNotList::btnSaveClick()
{
    // The recomputation goes in as a callback, which leaves it to the shared save routine when it
    // runs.
    saveHeaderThenLines(false, kFailure, [this] { OrdExeNumbAndOrdCapUpdate(); });
}

void TProduceRetNotList::OrdExeNumbAndOrdCapUpdate()
{
    const QString receipt = CDS_main->fieldByName(u"OrderID").asString().trimmed();
    if (receipt.isEmpty())
        return;
    // Stopped notices are left out by Stop<>1, so stopping one gives its quantities back to the
    // receipt. The second condition confines the update to the lines of this one receipt.
    CallUpdateUpBillToDownBillExeNumb(
        QStringLiteral("VWP_ProduceRetNotList"), QStringLiteral("P_ProduceRetNotListmx/P_ProduceRetNotList"),
        QStringLiteral("P_ProduceInStorageMX/P_ProduceInStorage"),
        QStringLiteral("OrderID=") + quotedSql(receipt) + QStringLiteral(" and Stop<>1"), QStringLiteral(" "),
        QStringLiteral(" and P_ProduceInStorageMX.djbh=") + quotedSql(receipt) + QLatin1Char(' '), QString(),
        QStringLiteral("PI1"));
}

void TProduceRetNotList::btnDeleteClick()
{
    if (m_busy)
        return;
    // Resets the flag on every way out, exceptions included, while a second click during the
    // dialogs or the server call returns at once.
    const QScopedValueRollback busy(m_busy, true);
    if (PlanComplete())
        return;
    // Each early exit below has to enable the button again by hand.
    btnDelete->setEnabled(false);
    const QString number = currentNumber();
    if (refusedByState(number)) {
        btnDelete->setEnabled(true);
        return;
    }
    if (kv::messageBox(QStringLiteral("当前生产退货通知单将被删除，请确认是否继续"), QString(),
                       kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
        != kv::mrYes) {
        btnDelete->setEnabled(true);
        return;
    }
    // The lines and the header go in one text, so a refusal deletes neither; then the receipt gets
    // the notice's quantities back.
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    bool deleted = false;
    try {
        deleted =
            CallUpDateTableSTR(QStringLiteral("Delete P_ProduceRetNotListMX Where DJBH=") + quotedSql(number)
                                   + QStringLiteral(" Delete P_ProduceRetNotList Where DJBH=") + quotedSql(number),
                               QStringLiteral("0"));
    } catch (...) {
        // An exception counts the same as a reported refusal: the local rows stay and the user is
        // told.
        deleted = false;
    }
    if (!deleted) {
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("删除失败！操作终止！可能链接服务器失败！"), kv::MessageKind::Information);
        btnDelete->setEnabled(true);
        refreshState();
        return;
    }
    // Must come before deleteRecord(), since it reads OrderID from the current record. A failure
    // is ignored because the notice is already gone on the server and still has to leave the list.
    IgnoringFailure([this] { OrdExeNumbAndOrdCapUpdate(); });
    ShowWaitMessage(QString());
    CDS_delta->close();
    LinesLoad.forget();
    CDS_main->deleteRecord();
    // The server row has already been deleted, so the local deletion is settled here and not kept
    // as a change still to be sent.
    CDS_main->acceptChanges();
    kv::guard([this] { CDS_mainAfterScroll(); });
    refreshState();
}

void TProduceRetNotList::StopClick()
{
    // The recomputation is needed here because its condition counts only notices that are not
    // stopped.
    stopNotice(kHeader, [this] { OrdExeNumbAndOrdCapUpdate(); });
}

void TProduceRetNotList::baseRzBitBtn8Click()
{
    TProductInBase::baseRzBitBtn8Click();
    searchNotices(kHeader, QStringLiteral("P_ProduceRetNotListmx"), cxComboBox4);
}

void TProduceRetNotList::N3Click() { noticePrintSetup(); }

void TProduceRetNotList::N1Click()
{
    const QStringList plain =
        QStringLiteral("SPXH,ProductID,ProductName,Spproperty1,GG1MC,SpProperty2,GG2MC,SL,SL1,SL2").split(u',');
    // With price rights the sheet gets 16 columns, without them 11: the ten plain ones and Remark.
    // The price fields are left out of the list itself, not just hidden.
    const QStringList columns =
        CanSeePrices ? plain + QStringLiteral("DJ,ZK,JE,BZJ,BZJE,Remark").split(u',') : plain + QStringList{"Remark"};
    ExportBillToXls(*CDS_main, *CDS_delta, *cds_ExportToExcel, QStringLiteral("生产退货通知单"),
                    QStringLiteral("加工商："), columns);
}

KV_REGISTER_CLASS(TProduceRetNotList)
