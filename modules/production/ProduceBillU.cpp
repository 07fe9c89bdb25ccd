/*
 * Runs a production document made from a notice; the two descriptors passed to the constructor
 * supply the tables, flags and texts that differ between kinds. The opening and the filter button
 * both build a header query for loadList and then call CDS_mainAfterScroll for the current row.
 * Save, delete and stop hand OrdExeNumbAndOrdCapUpdate on as a callback, so the source notice's
 * quantities follow the document; booking does not touch them. Booking and stopping share m_busy
 * and ask the server for the document's current flags before they send a new one.
 */
#include "ProduceBillU.h"

#include <QAction>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/BillPrintUnit.h"
#include "kv/framework/DialogUnit.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/QuantityEdit.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/framework/frmSelectDate.h"
#include "kv/report/Report.h"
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

const QString kStopped = QStringLiteral("该单据已终止，操作取消！");

} // namespace

// The bill descriptor is copied into m_bill, so the caller's object need not outlive the
// constructor. The base is built first, which is why its widgets and data sets can be used and
// extended here.
TProduceBill::TProduceBill(const TProductInKind& kind, const TProduceBillKind& bill)
    : TProductInBase(kind), m_bill(bill)
{
    confirm->setText(m_bill.confirmCaption);
    // NoticeEdit is created only when RZ3 sits in a form layout; otherwise it stays null, so code
    // using it from outside has to check.
    if (auto* info = qobject_cast<QFormLayout*>(RZ3->parentWidget()->layout())) {
        if (auto* label = qobject_cast<QLabel*>(info->labelForField(RZ3)))
            label->setText(QStringLiteral("关联计划"));
        NoticeEdit = new kv::DBEdit(m_bill.noticeEditName, RZ3->parentWidget());
        NoticeEdit->bind(CDS_main, QStringLiteral("NoticeID"));
        NoticeEdit->setReadOnly(true);
        NoticeEdit->setProperty("kvAlwaysReadOnly", true);
        info->addRow(QStringLiteral("关联通知"), NoticeEdit);
    }

    DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(m_bill.stateFlag, m_bill.confirmCaption, 40));
    DBGridEh1->addColumn(QStringLiteral("DJRQ"), QStringLiteral("单据日期"), 90);
    DBGridEh1->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 110);

    // One row for each line column, in display order. A null footer means no total; "0" and "0.00"
    // are the formats of the sums. Only SL and Remark start out editable.
    const struct {
        const char* field;
        const char* title;
        const char* footer;
        bool editable;
    } lines[] = {
        {"SPXH", "序号", nullptr, false},      {"ProductID", "商品代码", nullptr, false},
        {"SPMC", "商品名称", nullptr, false},  {"SpProperty1", "颜色", nullptr, false},
        {"GG1MC", "颜色名称", nullptr, false}, {"SpProperty2", "尺码", nullptr, false},
        {"GG2MC", "尺码名称", nullptr, false}, {"SL", "数量", "0", true},
        {"SL1", "通知数", "0", false},         {"SL2", "差异数", "0", false},
        {"SL3", "实际收货数", nullptr, false}, {"BZJ", "参考成本价", nullptr, false},
        {"DJ", "批次成本价", nullptr, false},  {"JE", "批次金额", "0.00", false},
        {"BZJE", "参考金额", "0.00", false},   {"Remark", "备注", nullptr, true},
    };
    for (const auto& l : lines) {
        kv::GridColumn c;
        // Field names are plain ASCII, while the titles hold Chinese text and must be decoded as
        // UTF-8.
        c.fieldName = QString::fromLatin1(l.field);
        c.title = QString::fromUtf8(l.title);
        c.readOnly = !l.editable;
        if (l.footer)
            c.footers = {kv::GridFooter{kv::FooterKind::Sum, QString(), QString::fromLatin1(l.footer), QString()}};
        cxGrid1DBTableView1->addColumn(c);
    }
    // The column is added for both kinds and only hidden, so a lookup by field finds it either
    // way.
    cxGrid1DBTableView1->setColumnVisible(cxGrid1DBTableView1->columnOfField(QStringLiteral("SL3")),
                                          m_bill.receivedShown);
    // Comes after the loop because the column has to exist before it can be looked up; it
    // overrides the read-only setting JE got from the table.
    if (m_bill.amountEditable)
        cxGrid1DBTableView1->setColumnReadOnly(cxGrid1DBTableView1->columnOfField(QStringLiteral("JE")), false);
    cxGrid1DBTableView1->setDataSet(CDS_delta);
    addListFilters();
    if (auto* panel = qobject_cast<QFormLayout*>(dxDockPanel2->content()->layout()))
        if (auto* label = qobject_cast<QLabel*>(panel->labelForField(cxButtonEdit5)))
            label->setText(QStringLiteral("加  工  商"));
    for (QComboBox* box : {cxComboBox1, cxComboBox3})
        box->setCurrentText(QStringLiteral("全部"));

    // A line of a notice keeps its difference to the notice quantity.
    CDS_delta->setBeforePost([this](kv::DataSet& lines) {
        // Without a notice there is nothing to compare with, and SL2 stays as it is.
        if (CDS_main->fieldByName(u"NoticeID").asString().trimmed().isEmpty())
            return;
        // Null counts as 0 and fractions are cut off before subtracting: SL1 10 and SL 7.9 give an
        // SL2 of 3. More than the notice quantity gives a negative difference.
        const auto whole = [](const kv::Field& f) { return f.isNull() ? 0 : qint64(f.asFloat()); };
        lines.fieldByName(u"SL2").setFloat(double(whole(lines.fieldByName(u"SL1")) - whole(lines.fieldByName(u"SL"))));
    });

    kv::connect(btnSave, &QToolButton::clicked, this, [this] { btnSaveClick(); });
    kv::connect(btnDelete, &QToolButton::clicked, this, [this] { btnDeleteClick(); });
    kv::connect(confirm, &QToolButton::clicked, this, [this] { confirmClick(); });
    kv::connect(Stop, &QToolButton::clicked, this, [this] { StopClick(); });
    kv::connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    kv::connect(N3, &QAction::triggered, this, [this] { N3Click(); });

    makePrints(productKind().linesTable);
}

TProduceBill::~TProduceBill() = default;

void TProduceBill::doShow()
{
    TProductInBase::doShow();
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        // The number of days to look back: 30 on 31 March lists documents from 1 March on, and 0
        // lists those dated today or later.
        const int days = kv::mainWindow()->information().fieldByName(u"BillCount").asInteger();
        const QDate today = GetServerDate();
        const QString since = ShortDateText(days == 0 ? today : today.addDays(-days));
        // Both endings close the quote opened before the date; the warehouse condition that
        // follows limits the list.
        loadList(QStringLiteral("select * from ") + productKind().headerTable + QStringLiteral(" where ")
                 + QStringLiteral(" djrq >='") + since
                 + (days == 0 ? QStringLiteral("' AND ") : QStringLiteral("'AND ")) + warehouseScope()
                 + QStringLiteral(" order by DJRQ DESC,DJBH DESC"));
        if (!CanSeePrices)
            hidePrices();
    } catch (const std::exception& e) {
        // A failed load is only logged, so the window still opens and the steps below still run.
        WriteErrorLog(QString::fromUtf8(e.what()));
    }
    // Stands after the catch so that the wait text also goes away when the load failed and was
    // logged.
    ShowWaitMessage(QString());
    SetCurrentMenuItem(productKind().menuItem);
    kv::guard([this] { CDS_mainAfterScroll(); });
    refreshState();
}

void TProduceBill::btnNewClick()
{
    TProductInBase::btnNewClick();
    try {
        PreviousBillNo = currentNumber();
        TFrmExeIn window(productKind().caption);
        window.Target = this;
        window.EditMode = true;
        window.TargetTable = m_bill.exeTargetTable;
        window.SourceView = m_bill.exeSourceView;
        window.NewNumber = CallGetOutNumber(productKind().numberPrefix);
        if (!window.openSources(QStringLiteral("select djbh,djrq,DM1 processorcode,dm2,djgl,qddm from ")
                                + m_bill.sourceView
                                + QStringLiteral(" where sl>isnull(sl1,0) and (checked=1) and "
                                                 "isnull(NoticeEnd,'0')<>'1' group by "
                                                 "djbh,djrq,dm1,DM2,djgl,qddm"))) {
            kv::showMessage(m_bill.noSources);
            return;
        }
        window.cds_BillAfterScroll();
        window.showModal();
    } catch (const kv::EAbort&) {
        // An abort passes on without a message of its own; only the state is refreshed first.
        refreshState();
        throw;
    } catch (...) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！！"), kv::MessageKind::Error);
        refreshState();
        // The user has already seen the message, so the failure goes on as an abort, which still
        // keeps the caller from continuing.
        throw kv::EAbort();
    }
    refreshState();
}

void TProduceBill::btnSaveClick()
{
    // A bill from a notice takes at most the notice's open quantity of each line.
    if (!CDS_main->fieldByName(u"NoticeID").asString().trimmed().isEmpty())
        if (const QString refusal = kv::LineQuantityRefusal(*CDS_delta, QStringLiteral("SL"), QStringLiteral("SL1"),
                                                            QStringLiteral("通知单未完成数量"));
            !refusal.isEmpty()) {
            kv::messageDlg(refusal, kv::MessageKind::Error);
            return;
        }
    // The recompute is passed in rather than called afterwards, leaving it to the save routine
    // when it runs.
    saveHeaderThenLines(true, QStringLiteral("单据保存时出现异常！"), [this] { OrdExeNumbAndOrdCapUpdate(); });
}

void TProduceBill::OrdExeNumbAndOrdCapUpdate()
{
    const QString notice = CDS_main->fieldByName(u"NoticeID").asString().trimmed();
    // A document without a notice has nothing to recompute, which lets save, delete and stop pass
    // this method on without testing for it.
    if (notice.isEmpty())
        return;
    // Stopped documents are filtered out, which is why a stop has to call this too: with documents
    // of 4 and 3 on one notice, stopping the second leaves only the 4 to count. The last
    // conditions limit the update to this notice's lines.
    CallUpdateUpBillToDownBillExeNumb(
        m_bill.recomputeView, m_bill.recomputeTables, m_bill.noticeLines + u'/' + m_bill.noticeTable,
        QStringLiteral("NoticeID=") + quotedSql(notice) + QStringLiteral(" and Stop<>1"), QStringLiteral(" "),
        QStringLiteral(" and ") + m_bill.noticeLines + QStringLiteral(".djbh=") + quotedSql(notice) + QLatin1Char(' '),
        QString(), QStringLiteral("1"));
    // The server is already up to date here, so a failure to refresh an open notice form must not
    // make the finished operation look failed.
    IgnoringFailure([this, &notice] { refreshNoticeForm(m_bill.noticeForm, m_bill.noticeTable, notice); });
}

void TProduceBill::btnDeleteClick()
{
    // The callback reads NoticeID from CDS_main, so the deleted document's header has to be
    // current still when it runs.
    deleteHeaderAndLines(m_bill.deleteQuestion, [this] { OrdExeNumbAndOrdCapUpdate(); });
}

void TProduceBill::confirmClick()
{
    // The messages and the date dialog let events through while they are open, so a second click
    // could arrive in the middle; m_busy turns it away, here and in StopClick alike.
    if (m_busy)
        return;
    // Resets the flag on every way out, the early returns and exceptions included.
    const QScopedValueRollback busy(m_busy, true);
    try {
        // A document stopped from another window books nothing.
        if (CallCheckOperationState(currentNumber(), QStringLiteral("Stop"), productKind().headerTable)) {
            kv::messageDlg(kStopped, kv::MessageKind::Error);
            refreshState();
            return;
        }
        // Asked of the server and not of the loaded row, since another user may have booked the
        // document since the list was read.
        if (CallCheckOperationState(currentNumber(), m_bill.stateFlag, productKind().headerTable)) {
            confirm->setEnabled(true);
            kv::messageDlg(productKind().stateRefusal, kv::MessageKind::Error);
            return;
        }
        // Read once, so the date the dialog starts with and the date stored are the same even if
        // midnight passes while it is open.
        const QDate today = GetServerDate();
        {
            TSelectDateForm dialog;
            dialog.DateTimePicker1->setDate(today);
            // The document's own date is handed over as the lower limit for the dialog.
            dialog.MinDate = CDS_main->fieldByName(u"DJRQ").asDateTime();
            dialog.CheckStorageCode = CDS_main->fieldByName(u"DM2").asString().trimmed();
            // Anything but OK leaves before sendStateFlag, so cancelling changes nothing on the
            // server.
            if (dialog.showModal() != kv::mrOk) {
                refreshState();
                return;
            }
        }
        // Dated by the server whatever day the dialog took.
        sendStateFlag(productKind().headerTable, m_bill.stateFlag, m_bill.stateUser, m_bill.stateTime,
                      today.toString(Qt::ISODate), m_bill.confirmRefused);
    } catch (...) {
        kv::messageDlg(kFailure, kv::MessageKind::Error);
    }
    refreshState();
}

void TProduceBill::StopClick()
{
    if (m_busy)
        return;
    const QScopedValueRollback busy(m_busy, true);
    // Tested before the button is switched off, because this return does not go through
    // refreshState; every later way out does.
    if (PlanComplete())
        return;
    Stop->setEnabled(false);
    try {
        // The counterpart of the test in confirmClick: a booked document cannot be stopped, and a
        // stopped one cannot be booked.
        if (CallCheckOperationState(currentNumber(), m_bill.stateFlag, productKind().headerTable)) {
            kv::messageDlg(productKind().stateRefusal, kv::MessageKind::Error);
            refreshState();
            return;
        }
        if (kv::messageBox(QStringLiteral("当前正在进行单据终止操作，请确认是否继续！"), QString(),
                           kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            != kv::mrYes) {
            refreshState();
            return;
        }
        // Asked only after the confirmation, since another window may have stopped the document
        // while the question was open.
        if (CallCheckOperationState(currentNumber(), QStringLiteral("Stop"), productKind().headerTable)) {
            kv::messageDlg(kStopped, kv::MessageKind::Error);
            refreshState();
            return;
        }
        const QString day = serverDay();
        sendStateFlag(productKind().headerTable, QStringLiteral("Stop"), QStringLiteral("Stoper"),
                      QStringLiteral("StopTime"), day, QStringLiteral("可能由于系统繁忙，终止失败，请重新终止"),
                      [this] {
                          // Depending on the kind, a failing recompute is either let through as an
                          // error or swallowed, so that the stop counts as done without a message.
                          if (m_bill.stopRecomputeRaises)
                              OrdExeNumbAndOrdCapUpdate();
                          else
                              IgnoringFailure([this] { OrdExeNumbAndOrdCapUpdate(); });
                      });
    } catch (...) {
        kv::messageDlg(kFailure, kv::MessageKind::Error);
    }
    refreshState();
}

void TProduceBill::baseRzBitBtn8Click()
{
    TProductInBase::baseRzBitBtn8Click();
    try {
        QString conditions = numberAndDateConditions();
        const QString state = cxComboBox1->currentText();
        // The filter box is compared with texts built from the caption: for "验收" they are "未验收"
        // and "验收". Its default "全部" matches neither and adds no condition. A null flag counts as
        // not booked.
        if (state == u'未' + m_bill.confirmCaption)
            conditions += QStringLiteral(" and IsNull(A.") + m_bill.stateFlag + QStringLiteral(" ,'0')='0'");
        else if (state == m_bill.confirmCaption)
            conditions += QStringLiteral(" and A.") + m_bill.stateFlag + QStringLiteral(" >= 1");
        conditions += printCondition(QStringLiteral(" and (A.spare8=0 or A.spare8 is null)"));
        conditions += pickerConditions();
        ShowWaitMessage(QStringLiteral("请稍等"));
        // The join to the lines lets conditions test line fields, but repeats a header for each
        // line; Distinct brings a document with three matching lines back to one row. Being a left
        // join, it keeps documents without lines unless a condition on B rules them out.
        loadList(QStringLiteral(" select  Distinct A.* from ") + productKind().headerTable
                 + QStringLiteral("  A  left join  ") + productKind().linesTable
                 + QStringLiteral(" B ON A.DJBH=B.DJBH  WHERE ") + warehouseScope() + conditions
                 + QStringLiteral(" order by A.DJRQ DESC,A.DJBH DESC"));
        ShowWaitMessage(QString());
    } catch (...) {
        // The wait text is taken down before the message is shown, so the two do not stand on
        // screen together.
        ShowWaitMessage(QString());
        kv::messageDlg(kFailure, kv::MessageKind::Error);
        return;
    }
    kv::guard([this] { CDS_mainAfterScroll(); });
    refreshState();
}

void TProduceBill::RZ12ButtonClick()
{
    // The processor can be picked only while the header is a new, unposted record.
    if (CDS_main->state() != kv::DataSetState::Insert)
        return;
    // Once lines exist the processor is fixed; they have to be removed before another can be
    // chosen.
    if (CDS_delta->isActive() && !CDS_delta->isEmpty()) {
        kv::messageDlg(QStringLiteral("明细表中已有数据，不能修改加工商!!"), kv::MessageKind::Error);
        return;
    }
    TProductInBase::RZ12ButtonClick();
}

void TProduceBill::edttmKeyPress()
{
    // The base handling is reached only when DM1 holds a processor; blanks alone count as empty.
    if (CDS_main->fieldByName(u"DM1").asString().trimmed().isEmpty()) {
        ShowDialog(QStringLiteral("请先选择加工商商代号！"));
        return;
    }
    TProductInBase::edttmKeyPress();
}

void TProduceBill::N3Click() { m_standardPrint->design(); }

void TProduceBill::N1Click()
{
    const QStringList plain =
        QStringLiteral("SPXH,ProductID,ProductName,Spproperty1,GG1MC,SpProperty2,GG2MC,SL,SL1,SL2").split(u',');
    // Without the right to see prices the sheet gets the ten plain columns and Remark; with it,
    // DJ, ZK, JE, BZJ and BZJE come in between, sixteen in all. Remark is last in both cases.
    const QStringList columns =
        CanSeePrices ? plain + QStringLiteral("DJ,ZK,JE,BZJ,BZJE,Remark").split(u',') : plain + QStringList{"Remark"};
    ExportBillToXls(*CDS_main, *CDS_delta, *cds_ExportToExcel, productKind().printTitle, QStringLiteral("加工商："),
                    columns);
}
