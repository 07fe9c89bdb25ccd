/*
 * Runs the shop supply request form: it loads the list, saves, deletes, checks and stops a
 * request, and passes it on for execution into a notice. The return application reuses the same
 * steps and differs only in the form values and the road given to the protected constructor. Most
 * steps detach the main grid before they touch the header data and put it back through a scope
 * guard, so that each way out restores it. Delete and stop ask for the document's state again
 * before they write, instead of relying on the loaded row.
 */
#include "PeihuoAPPListUnit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DataSet.h"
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
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "PeiHuoOrderExecuteUnit.h"
#include "ShopHandOver.h"
#include "ShopSupplyMessages_p.h"

namespace {

TTerminalFormValues appListValues()
{
    TTerminalFormValues v;
    v.formName = QStringLiteral("PeihuoAPPList");
    v.caption = QStringLiteral("商店配货申请单");
    v.headerTable = QStringLiteral("PeihuoAPPList");
    v.linesTable = QStringLiteral("PeihuoAPPListMX");
    v.numberPrefix = QStringLiteral("PD");
    v.numberField = QStringLiteral("DM1");
    v.reportFile = QStringLiteral("商店配货订单.rtm");
    v.exportTitle = QStringLiteral("终端配货申请单");
    v.searchTitle = QStringLiteral("商店配货申请单");
    v.menuItem = QStringLiteral("00501");
    v.deleteQuestion = QStringLiteral("当前终端配货申请单将被删除，请确认是否继续");
    v.historyCaption = QStringLiteral("历史配货");
    v.historyView = QStringLiteral("vw_PeihuoStoList");
    v.historyKind = QStringLiteral("PeiHuoListSumAll");
    v.refreshOnMessage = true;
    v.rightsPrefix = QStringLiteral("007-001-");
    v.addRequestRights();
    return v;
}

// The mode, the two captions and the SL3 switch are left at the structure's defaults, which are
// the request's: mode 1, the 配货 captions and SL3 closed to typing.
TRequestRoad requestRoad()
{
    TRequestRoad road;
    road.noticeTable = QStringLiteral("PeihuoStoNotList");
    road.liveNoticeMessage = QStringLiteral("该单据已生成商店配货通知单，不能终止！");
    road.sourceView = QStringLiteral("vw_PeihuoAPPList");
    road.targetView = QStringLiteral("vw_PeihuoStoNotList");
    return road;
}

} // namespace

TPeihuoAPPList::TPeihuoAPPList() : TPeihuoAPPList(appListValues(), requestRoad()) {}

// The road is stored before the body runs, which matters because the column set-up below already
// reads its captions and its SL3 switch.
TPeihuoAPPList::TPeihuoAPPList(TTerminalFormValues values, TRequestRoad road)
    : TTerminalBase(std::move(values)), m_road(std::move(road))
{
    ToolButton1->setText(QStringLiteral("审核"));
    cxGrid2->setColumnCheckBox(cxGrid2->addColumn(QStringLiteral("Checked"), QStringLiteral("审核"), 40));
    const auto lineColumn = [this](const char* field, const char* title, const char* footer = nullptr) {
        // The names are compared by content, as comparing the pointers would not be reliable. SL
        // and Remark can be typed in on both roads, SL3 only where the road allows it. The last
        // argument is the reverse, read-only: SL3 gives true for a request and false for a return
        // application.
        const bool editable = qstrcmp(field, "SL") == 0 || qstrcmp(field, "Remark") == 0
                              || (m_road.sl3Editable && qstrcmp(field, "SL3") == 0);
        addLineColumn(field, title, footer, !editable);
    };
    lineColumn("SPXH", "序号");
    lineColumn("ProductID", "商品代码");
    lineColumn("SPMC", "商品名称");
    lineColumn("SpProperty1", "颜色");
    lineColumn("GG1MC", "颜色名称");
    lineColumn("SpProperty2", "尺码");
    lineColumn("GG2MC", "尺码名称");
    lineColumn("SL", "数量", "数量：0");
    lineColumn("SL1", "通知数", "未通知数：0");
    lineColumn("SL3", m_road.sl3Caption);
    lineColumn("SL2", m_road.sl2Caption, "完成数：0");
    lineColumn("BZJ", "标准价");
    lineColumn("DJ", "单价");
    lineColumn("ZK", "折扣");
    lineColumn("JE", "金额", "金额：0.00");
    lineColumn("BZJE", "标准金额", "标准金额：0.00");
    lineColumn("Remark", "备注");
    // The boxes are looked up by object name, and a name that is not found is passed over, so a
    // form without one of them still opens.
    for (const char* hidden : {"cbAcception", "cbRKEnd", "cbNoticeEnd", "cbNotice", "cbSend"})
        if (auto* box = findChild<QCheckBox*>(QString::fromLatin1(hidden)))
            box->setVisible(false);
    kv::connect(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(); });
    kv::connect(ToolButton2, &QToolButton::clicked, this, [this] { ToolButton2Click(); });
    kv::connect(ToolButton3, &QToolButton::clicked, this, [this] { ToolButton3Click(); });
}

void TPeihuoAPPList::showStep()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    // Runs on success and on a throw alike, so the wait message cannot stay on screen after a
    // failed load.
    const auto ends = qScopeGuard([this] {
        ShowWaitMessage(QString());
        toolbarRefresh();
    });
    SetLimit();
    try {
        // The open lines belong to the list being replaced, so they are closed before the headers
        // are loaded again.
        if (CDS_delta->isActive())
            CDS_delta->close();
        DetachMainGrid();
        openDocumentList();
        ReattachMainGrid();
        SetCurrentMenuItem(values().menuItem);
        QApplication::processEvents();
    } catch (const kv::EAbort&) {
        // An abort has no message to add, so it is passed on as it is. Other exceptions are
        // reported below and turned into an abort, which keeps a caller from reporting the same
        // failure twice. The menu item is set on both ways out.
        SetCurrentMenuItem(values().menuItem);
        throw;
    } catch (...) {
        error("远程数据连接错误！");
        SetCurrentMenuItem(values().menuItem);
        throw kv::EAbort();
    }
}

void TPeihuoAPPList::btnSaveClick()
{
    btnSave->setEnabled(false);
    if (!partiesChosen())
        return;
    serverStep(btnSave, [this] {
        // Kept before the save, because the current row may have moved afterwards; the number is
        // what finds the request again.
        const QString number = currentNumber();
        DetachMainGrid();
        // kv::guard stands inside the scope guard because an exception that leaves a scope guard's
        // destructor ends the program.
        const auto reattach = qScopeGuard([this] { kv::guard([this] { ReattachMainGrid(); }); });
        CDS_main->edit();
        // A refusal is shown and the list returns to the request all the same.
        kv::SaveSteps steps;
        steps.raises = false;
        kv::SaveHeaderThenLines(*CDS_main, *CDS_delta, steps);
        QApplication::processEvents();
        CDS_main->locate(QStringLiteral("DJBH"), number);
        toolbarRefresh();
    });
}

// The grid is detached for the whole step, questions included, as the guard lives in the method
// and not inside the server step. The refusals come before the question, so a user is not asked to
// confirm a deletion that cannot happen. A request both checked and stopped is reported as
// checked, since that is tested first.
void TPeihuoAPPList::btnDeleteClick()
{
    DetachMainGrid();
    const auto reattach = qScopeGuard([this] { kv::guard([this] { ReattachMainGrid(); }); });
    btnDelete->setEnabled(false);
    serverStep(btnDelete, [this] {
        const QString number = currentNumber();
        if (CallCheckOperationState(number, QStringLiteral("Checked"), values().headerTable)) {
            error("该单据已审核，操作取消！");
            // A refusal leaves before the toolbar refresh at the end, so the button has to be
            // given back here.
            btnDelete->setEnabled(true);
            return;
        }
        if (CallCheckOperationState(number, QStringLiteral("Stop"), values().headerTable)) {
            error("该单据已终止，操作取消！");
            btnDelete->setEnabled(true);
            return;
        }
        // Emptiness is tested along with the answer, so a Yes on an empty list deletes nothing and
        // only refreshes the toolbar.
        if (kv::messageBox(values().deleteQuestion, QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
                == kv::mrYes
            && !CDS_main->isEmpty()) {
            deleteDocument(number);
        }
        toolbarRefresh();
    });
}

void TPeihuoAPPList::ToolButton1Click() { checkDocument(); }

// Stops a request after three hurdles: the user confirms, the request is not already stopped, and
// no live notice has been made from it. The server is written first and the loaded row follows
// only when that succeeds, so a failed stop does not show as done.
void TPeihuoAPPList::ToolButton2Click()
{
    ToolButton2->setEnabled(false);
    DetachMainGrid();
    const auto reattach = qScopeGuard([this] { kv::guard([this] { ReattachMainGrid(); }); });
    serverStep(ToolButton2, [this] {
        if (kv::messageBox(QStringLiteral("当前正在进行单据终止操作，请确认是否继续！"), QString(),
                           kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            == kv::mrYes) {
            const QString number = currentNumber();
            if (CallCheckOperationState(number, QStringLiteral("Stop"), values().headerTable)) {
                error("该单据已终止，操作取消！");
            } else {
                // IsNull counts a notice whose STOP was never filled as live. With two notices for
                // the request, one with STOP 1 and one with null, the query returns the second and
                // the stop is refused; with STOP 1 on both it returns none and the stop goes on.
                OpenServerQuery(QStringLiteral("SELECT * FROM ") + m_road.noticeTable
                                    + QStringLiteral(" WHERE OrderID=") + quotedSql(number)
                                    + QStringLiteral(" AND IsNull(STOP,'0')='0'"),
                                QString(), *cds);
                if (!cds->isEmpty()) {
                    error(m_road.liveNoticeMessage);
                    // This return skips the toolbar refresh, unlike the already stopped case,
                    // which falls through to it.
                    ToolButton2->setEnabled(true);
                    return;
                }
                if (CallUpDateTableSTR(stateStatement(number, "stop"), QStringLiteral("0"))) {
                    // Mirrors the stop in the loaded row without another load. The change is
                    // accepted at once because the server already has it; left pending, it would
                    // count as an unsaved edit of the header.
                    CDS_main->edit();
                    CDS_main->fieldByName(u"stop").setString(QStringLiteral("1"));
                    CDS_main->fieldByName(u"stoper").setString(OperatorName);
                    CDS_main->fieldByName(u"stopTime").setString(GetServerDate().toString(Qt::ISODate));
                    CDS_main->post();
                    CDS_main->acceptChanges();
                } else {
                    error("终止失败！");
                }
            }
        }
        toolbarRefresh();
    });
}

// Gathers the current request into a hand-over and opens the execution with it. A failure other
// than an abort refreshes the toolbar and is thrown on, so reporting it is left to the caller.
void TPeihuoAPPList::ToolButton3Click()
{
    DetachMainGrid();
    const auto reattach = qScopeGuard([this] { kv::guard([this] { ReattachMainGrid(); }); });
    serverStep(nullptr, [this] {
        try {
            ShowWaitMessage(QStringLiteral("等待"));
            TShopHandOver h = HandOverOf(*CDS_main, m_road.sourceView, m_road.targetView);
            // The execution is told the kind by the view's name: vw_PeihuoAPPList for a request,
            // vw_PeihuoRetAppList for a return application. It replaces whatever kind HandOverOf
            // gave.
            h.SourceKind = h.SourceView;
            ShowWaitMessage(QString());
            if (CDS_delta->isActive())
                CDS_delta->setFiltered(false);
            // The mode comes from the road, 1 for a request and 2 for a return application.
            OpenOrderExecute(h, m_road.executeMode);
        } catch (const kv::EAbort&) {
            throw;
        } catch (...) {
            toolbarRefresh();
            throw;
        }
    });
}

KV_REGISTER_CLASS(TPeihuoAPPList)
