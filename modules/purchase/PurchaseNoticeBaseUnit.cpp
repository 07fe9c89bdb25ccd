/*
 * Adds to the base document window what a notice needs: completing it, executing it into a target
 * document and keeping its source order in step. Completing and executing check the state before
 * they act. The recompute runs on the server first and is mirrored afterwards into an open source
 * window, where a failure is ignored. Execution passes its data through the global ExecHandOver,
 * which must be filled before the dialog opens.
 */
#include "PurchaseNoticeBaseUnit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPointer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"

#include "NoticeExecuteUnit.h"
#include "PurchaseHandOver.h"

TPurchaseNoticeBase::TPurchaseNoticeBase(TPurchaseRetParams params, TPurchaseNoticeKind kind)
    : TPurchaseRetBase(std::move(params)), m_kind(std::move(kind))
{
    confirm->setText(QStringLiteral("审核"));
    ToolButton2->setText(QStringLiteral("完成"));
    kv::connect(Execute, &QToolButton::clicked, this, [this] { ExecuteClick(); });
    kv::connect(ToolButton2, &QToolButton::clicked, this, [this] { ToolButton2Click(); });

    RzDBEdit1 = new kv::DBEdit(QStringLiteral("RzDBEdit1"), RZ3->parentWidget());
    RzDBEdit1->setProperty("kvAlwaysReadOnly", true);
    RzDBEdit1->setReadOnly(true);
    RzDBEdit1->bind(CDS_main, QStringLiteral("OrderID"));
    if (auto* info = qobject_cast<QFormLayout*>(RZ3->parentWidget()->layout()))
        info->addRow(QStringLiteral("订  单  号"), RzDBEdit1);

    // The panel's own 完成 box, after the execution box.
    QWidget* panel = dxDockPanel2->content();
    cxComboBox4 = new QComboBox(panel);
    cxComboBox4->setObjectName(QStringLiteral("cxComboBox4"));
    cxComboBox4->addItems({QStringLiteral("未完成"), QStringLiteral("完成"), QStringLiteral("全部")});
    cxComboBox4->setCurrentIndex(2);
    if (auto* form = qobject_cast<QFormLayout*>(panel->layout())) {
        int row = -1;
        QFormLayout::ItemRole role;
        // If cxComboBox2 is not in this layout, Qt gives row -1 and the new box becomes the first
        // row; otherwise it lands right below cxComboBox2.
        form->getWidgetPosition(cxComboBox2, &row, &role);
        form->insertRow(row + 1, QStringLiteral("完成"), cxComboBox4);
    }

    addListColumns();
}

TPurchaseNoticeBase::~TPurchaseNoticeBase() = default;

// A NULL NoticeEnd counts as unfinished. The texts compared must stay equal to the items added in
// the constructor: 全部, or a text changed on one side alone, adds no condition.
QString TPurchaseNoticeBase::ownPanelCondition()
{
    const QString finished = cxComboBox4->currentText();
    if (finished == u"未完成")
        return QStringLiteral(" and IsNull(A.NoticeEnd,'0')='0'");
    if (finished == u"完成")
        return QStringLiteral(" and A.NoticeEnd>=1");
    return {};
}

// A notice without an order has nothing to recompute. The pieces below bring their own outer
// quotes, so the number just has its inner ones doubled: A'1 becomes OrderID='A''1' and Stop<>1. A
// refusal by the server is thrown to the caller, whereas a failed mirror is not, since the
// server's update has gone through by then.
void TPurchaseNoticeBase::OrdExeNumbAndOrdCapUpdate()
{
    const QString orderId = CDS_main->fieldByName(u"OrderID").asString().trimmed();
    if (orderId.isEmpty())
        return;
    const QString quoted = doubledQuotes(orderId);
    const bool done = CallUpdateOrderNoticeAmount(
        m_kind.noticeView, m_kind.noticeTables, m_kind.sourceTables,
        QStringLiteral("OrderID='") + quoted + QStringLiteral("' and Stop<>1"), QStringLiteral(" "),
        QStringLiteral(" and ") + m_kind.sourceLines + QStringLiteral(".djbh='") + quoted + QStringLiteral("' "),
        QString(), QStringLiteral("1"));
    if (!done)
        throw kv::Exception(QStringLiteral("UpdateOrderNoticeAmount refused"));
    try {
        mirrorIntoSource(orderId);
    } catch (const std::exception&) {
        // the notice's own change stands
    }
}

void TPurchaseNoticeBase::mirrorIntoSource(const QString& orderId)
{
    TPurchaseRetBase* found = nullptr;
    for (kv::Form* form : kv::Form::forms())
        if (form->objectName() == m_kind.sourceForm)
            found = qobject_cast<TPurchaseRetBase*>(form);
    if (!found)
        return;
    // A source window in edit keeps what was typed: it is brought up to date once it has left edit.
    const QPointer<TPurchaseRetBase> window(found);
    // Copied because the follow-up may run after this notice window is gone. For the same reason
    // the lambda does not capture this, and window turns null if the source window is closed
    // first.
    const QString sourceHeader = m_kind.sourceHeader;
    FollowUpWhenBrowsing(found, {found->CDS_main, found->CDS_delta}, [window, orderId, sourceHeader] {
        if (!window)
            return;
        try {
            kv::DataSet& header = *window->CDS_main;
            QString shown;
            // When the window shows another document, its number is kept so the cursor can return
            // to it; if the order is not among the loaded rows, that row is restored and nothing
            // else changes. With the order already current, shown stays empty.
            if (header.fieldByName(u"DJBH").asString().trimmed() != orderId) {
                shown = header.fieldByName(u"DJBH").asString().trimmed();
                if (!header.locate(QStringLiteral("DJBH"), orderId)) {
                    header.locate(QStringLiteral("DJBH"), shown);
                    return;
                }
            }
            kv::DataSet answer;
            OpenServerQuery(QStringLiteral("select Executed from ") + sourceHeader + QStringLiteral(" where djbh=")
                                + quotedSql(orderId),
                            QString(), answer);
            if (!answer.isEmpty()) {
                window->Execute->setEnabled(false);
                header.edit();
                header.fieldByName(u"Executed")
                    .setString(answer.fieldByName(u"Executed").asString().trimmed() == u"1" ? QStringLiteral("1")
                                                                                            : QStringLiteral("0"));
                header.post();
                window->btnrefreshClick();
            }
            // Comes last, because the edit and the refresh above work on the order as the current
            // row.
            if (!shown.isEmpty())
                header.locate(QStringLiteral("DJBH"), shown);
        } catch (const std::exception&) {
            // the notice's own change stands
        }
    });
}

// The kind decides how a stopped notice is detected: with completeAsksServer the server is asked,
// which also catches a stop made elsewhere since the row was loaded; otherwise the loaded row's
// Stop decides.
void TPurchaseNoticeBase::ToolButton2Click()
{
    ToolButton2->setEnabled(false);
    if (!m_kind.completeAsksServer && CDS_main->fieldByName(u"Stop").asString().trimmed() == u"1") {
        kv::messageDlg(m_kind.completeStopped, kv::MessageKind::Warning);
        return;
    }
    try {
        if (m_kind.completeAsksServer
            && CallCheckOperationState(currentNumber(), QStringLiteral("Stop"), params().headerTable)) {
            kv::messageDlg(m_kind.completeStopped, kv::MessageKind::Error);
            return;
        }
        if (kv::messageBox(QStringLiteral("你确定要完成单据么？"), QString(), kv::MessageButtons::YesNo,
                           kv::MessageKind::Confirmation)
            == kv::mrYes) {
            const QString number = CDS_main->fieldByName(u"DJBH").asString().trimmed();
            const QString day = serverDay();
            const QString name = OperatorName.trimmed();
            // Executed is set along with NoticeEnd, so ExecuteClick refuses a completed notice.
            // quotedSql brings its own quotes, while day is put between the ones written here.
            const QString sql = QStringLiteral("Update ") + params().headerTable
                                + QStringLiteral(" Set NoticeEnd='1',Executed='1', Executer=") + quotedSql(name)
                                + QStringLiteral(",ExecuteTime='") + day + QStringLiteral("'Where DJBH=")
                                + quotedSql(number);
            if (!CallUpDateTableSTR(sql, QStringLiteral("0"))) {
                kv::showMessage(QStringLiteral("可能由于系统繁忙，完成失败，请重新完成"));
                endHandler(ToolButton2);
                return;
            }
            // Done after the server accepted, with the same name and day, so the loaded row does
            // not show a completion that was refused.
            markState({QStringLiteral("NoticeEnd"), QStringLiteral("Executed")}, QStringLiteral("Executer"),
                      QStringLiteral("ExecuteTime"), name, day);
        }
    } catch (...) {
        failHandler(ToolButton2, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

void TPurchaseNoticeBase::ExecuteClick()
{
    Execute->setEnabled(false);
    try {
        const QString number = currentNumber();
        // Asked of the server, since the loaded row may be older than an execution made from
        // another window.
        if (CallCheckOperationState(number, QStringLiteral("Executed"), params().headerTable)) {
            kv::messageDlg(QStringLiteral("该单据已执行，操作取消！"), kv::MessageKind::Error);
            return;
        }
        try {
            ExecHandOver.SourceNumber = number;
            ExecHandOver.SourceOrderID = CDS_main->fieldByName(u"OrderID").asString().trimmed();
            // The notice is itself the source here, so its view serves as both SourceView and
            // NoticeView.
            ExecHandOver.SourceView = m_kind.noticeView;
            ExecHandOver.TargetView = m_kind.targetView;
            ExecHandOver.NoticeView = m_kind.noticeView;
            WriteExecHandOverParties(*CDS_main);
        } catch (const std::exception&) {
            // the count and the dialog follow all the same
        }
        raiseExecutionCount();
        // The dialog copies ExecHandOver when it loads its lines, so the hand-over has to be
        // written before this call.
        OpenNoticeExecute(params().linesTable, m_kind.targetLines, number, m_kind.execMode);
    } catch (...) {
        failHandler(Execute, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}
