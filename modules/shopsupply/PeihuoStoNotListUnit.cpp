/*
 * Runs the steps of a notice between a request and the bills made from it: save, delete, check,
 * stop, execute and finish. One class serves the supply and the return notice; the values name the
 * form's tables and texts, and m_road the request, the successors and the order of calls. Save,
 * delete and stop change the notice on the server, then recompute the request named by OrderID and
 * mirror its executed flag into open request windows. The main grid is detached meanwhile, and a
 * scope guard reattaches it on the way out.
 */
#include "PeihuoStoNotListUnit.h"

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

#include "PeiHuoNoticeExecuteUnit.h"
#include "ShopHandOver.h"
#include "ShopSupplyMessages_p.h"

// The notice's search panel over its own tables (the supply's or the return's): executed by its
// successors (SL3); "未…" of the check finds a NULL flag too.
void addNoticePanel(TTerminalFormValues& v)
{
    // The fragment is left open after HAVING: a choice that uses it adds its own condition and the
    // closing bracket. SUM works over the lines of one djbh, so the execution state is judged for
    // the document as a whole.
    const QString executed =
        QStringLiteral(" and A.DJBH in (SELECT djbh FROM ") + v.linesTable + QStringLiteral("  GROUP BY djbh HAVING ");
    v.addPanelText("cxTextEdit10", "申请单号", "OrderID");
    v.addPanelBox("cxComboBox1", "审核", "审核,未审核,全部",
                  {QStringLiteral(" and A.Checked ='1'"), QStringLiteral(" and IsNull(A.Checked,'0')='0'"), {}});
    // Lines with sl 10 and 5 and sl3 4 and 0 give 15>4 and 4>0, a partly executed notice. If sl3
    // is NULL in all lines, its SUM is NULL and the partial test fails, while IsNull turns it to 0
    // and the notice counts as not executed, unless NoticeEnd is set.
    v.addPanelBox("cxComboBox2", "执行", "全部执行,部分执行,未执行,全部",
                  {QStringLiteral(" and A.Executed ='1'"),
                   executed + QStringLiteral("SUM(sl)>SUM(sl3) AND SUM(sl3)>0)"),
                   executed + QStringLiteral("IsNull(SUM(sl3),0)=0) and IsNull(A.NoticeEnd,'0')='0'"),
                   {}});
    v.addPanelBox("cxComboBox3", "打印", "打印,未打印,全部",
                  {QStringLiteral(" and A.spare8 >='1'"), QStringLiteral(" and IsNull(A.spare8,'0') ='0'"), {}});
    v.addPanelBox("cxComboBox4", "完成", "完成,未完成,全部",
                  {QStringLiteral(" and A.NoticeEnd ='1'"), QStringLiteral(" and IsNull(A.NoticeEnd,'0') ='0'"), {}});
    v.addPanelBox("cxComboBox5", "终止", "终止,未终止,全部",
                  {QStringLiteral(" and A.Stop ='1'"), QStringLiteral(" and IsNull(A.Stop,'0') ='0'"), {}});
    // Distinct undoes the join, which yields a header once per line. If the ULDM put in at %1 has
    // rows in UserListMX, DM1 must be among their CKDM values; if it has none, the NOT EXISTS
    // branch lets all shops through.
    v.panelBaseSql =
        QStringLiteral(" select Distinct\tA.* from ") + v.headerTable + QStringLiteral(" A left join  ") + v.headerTable
        + QStringLiteral("mx B ON A.DJBH=B.DJBH  WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM "
                         "=%1 AND CKDM=DM1) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =%1 )) ");
    v.trimPanelConditions = true;
}

namespace {

TTerminalFormValues stoNoticeValues()
{
    TTerminalFormValues v;
    v.formName = QStringLiteral("PeihuoStoNotList");
    v.caption = QStringLiteral("商店配货通知单");
    v.headerTable = QStringLiteral("PeihuoStoNotList");
    v.linesTable = QStringLiteral("PeihuoStoNotListMX");
    v.numberPrefix = QStringLiteral("PT");
    v.numberField = QStringLiteral("DM1");
    v.reportFile = QStringLiteral("商店配货通知单.rtm");
    v.exportTitle = QStringLiteral("终端配货通知单");
    v.searchTitle = QStringLiteral("商店配货通知单");
    v.menuItem = QStringLiteral("00502");
    v.deleteQuestion = QStringLiteral("当前终端配货通知单将被删除，请确认是否继续");
    v.historyCaption = QStringLiteral("历史配货");
    v.historyView = QStringLiteral("vw_PeihuoStoList");
    v.historyKind = QStringLiteral("PeiHuoListSumAll");
    v.deltaCaller = QStringLiteral("TPeihuoStoNotList");
    v.refreshOnMessage = true;
    addNoticePanel(v);
    v.rightsPrefix = QStringLiteral("007-002-");
    v.addNoticeRights();
    return v;
}

TNoticeRoad supplyRoad()
{
    TNoticeRoad road;
    road.requestForm = QStringLiteral("PeihuoAPPList");
    road.requestTables = QStringLiteral("PeihuoAPPListMX/PeihuoAPPList");
    road.noticeTables = QStringLiteral("PeihuoStoNotListmx/PeihuoStoNotList");
    road.orderTail = QStringLiteral(" and Stop<>1 ");
    road.successorTable = QStringLiteral("PeihuoStoList");
    road.liveSuccessorMessage = QStringLiteral("该单据已生成商店配货单，不能终止！");
    road.finishQuestion = QStringLiteral("当前正在进行通知完成操作，请确认是否继续！");
    road.targetView = QStringLiteral("vw_PeihuoStoList");
    return road;
}

bool confirmed(const char* text) { return confirmed(QString::fromUtf8(text)); }

} // namespace

TPeihuoStoNotList::TPeihuoStoNotList() : TPeihuoStoNotList(stoNoticeValues(), supplyRoad()) {}

TPeihuoStoNotList::TPeihuoStoNotList(TTerminalFormValues values, TNoticeRoad road)
    : TTerminalBase(std::move(values)), m_road(std::move(road))
{
    ToolButton1->setText(QStringLiteral("审核"));
    ToolButton4->setText(QStringLiteral("完成"));
    ToolButton4->setVisible(true);
    cxGrid2->setColumnCheckBox(cxGrid2->addColumn(QStringLiteral("Checked"), QStringLiteral("审核"), 40));
    const auto lineColumn = [this](const char* field, const char* title, const char* footer = nullptr) {
        addLineColumn(field, title, footer, true);
    };
    lineColumn("SPXH", "序号");
    lineColumn("ProductID", "商品代码");
    lineColumn("SPMC", "商品名称");
    lineColumn("SpProperty1", "颜色");
    lineColumn("GG1MC", "颜色名称");
    lineColumn("SpProperty2", "尺码");
    lineColumn("GG2MC", "尺码名称");
    lineColumn("SL", "数量", "数量：0");
    lineColumn("SL3", m_road.sl3Caption);
    lineColumn("SL2", m_road.sl2Caption, "差异数：0");
    lineColumn("BZJ", "标准价");
    lineColumn("DJ", "单价");
    lineColumn("ZK", "折扣");
    lineColumn("JE", "金额", "金额：0.00");
    lineColumn("BZJE", "标准金额", "标准金额：0.00");
    lineColumn("Remark", "备注");
    for (const char* hidden : {"cbAcception", "cbRKEnd", "cbNotice", "cbSend"})
        if (auto* box = findChild<QCheckBox*>(QString::fromLatin1(hidden)))
            box->setVisible(false);
    kv::connect(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(); });
    kv::connect(ToolButton2, &QToolButton::clicked, this, [this] { ToolButton2Click(); });
    kv::connect(ToolButton3, &QToolButton::clicked, this, [this] { ToolButton3Click(); });
    kv::connect(ToolButton4, &QToolButton::clicked, this, [this] { ToolButton4Click(); });
}

void TPeihuoStoNotList::showStep()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    const auto ends = qScopeGuard([this] {
        ShowWaitMessage(QString());
        kv::guard([this] { ReattachMainGrid(); });
        toolbarRefresh();
    });
    SetLimit();
    try {
        // Index 3 is 全部, the last choice of the execution box from addNoticePanel, with an empty
        // condition; it is set before openDocumentList so that the list is not narrowed by
        // execution.
        cxComboBox2->setCurrentIndex(3);
        if (CDS_delta->isActive())
            CDS_delta->close();
        DetachMainGrid();
        openDocumentList();
        SetCurrentMenuItem(values().menuItem);
    } catch (const kv::EAbort&) {
        // An abort goes on without a further message; other errors are reported below and then
        // replaced by EAbort. The menu item is set on these paths as well as on success.
        SetCurrentMenuItem(values().menuItem);
        throw;
    } catch (...) {
        error("远程数据连接错误！");
        SetCurrentMenuItem(values().menuItem);
        throw kv::EAbort();
    }
}

// The condition picks the notices of one request: for request X on the supply road it reads
// OrderID='X' and Stop<>1, so notices with Stop 1 fall out of it. A caller must therefore have
// stored, deleted or stopped its notice on the server before this call.
void TPeihuoStoNotList::recomputeRequest(const QString& orderId)
{
    CallUpdateOrderNoticeAmount(QStringLiteral("vw_") + values().headerTable, m_road.noticeTables, m_road.requestTables,
                                QStringLiteral("OrderID=") + quotedSql(orderId) + m_road.orderTail, OperatorName,
                                QStringLiteral(" and ") + m_road.requestForm + QStringLiteral("MX.djbh=")
                                    + quotedSql(orderId) + QStringLiteral(" "),
                                QString(), QStringLiteral("1"));
}

void TPeihuoStoNotList::recomputeAndMirror(const QString& orderId, const QString& expected)
{
    // Has to come before the mirroring, which reads the request's executed flag back from the
    // server and drops the update when it differs from expected.
    recomputeRequest(orderId);
    MirrorRequestExecuted(*cds, orderId, expected, m_road.requestForm);
}

// Selects the request by its own DJBH in its header table, with the table pairs left empty, unlike
// the recomputation. Save passes "4" for a new notice and delete passes "5".
void TPeihuoStoNotList::markRequest(const QString& orderId, const char* mode)
{
    CallUpdateOrderNoticeAmount(m_road.requestForm, QString(), QString(), QStringLiteral("DJBH=") + quotedSql(orderId),
                                QString(), QString(), QString(), QLatin1String(mode));
}

// Works for a djgl that begins with WM, on a road with batch orders. Suppose WM1 has notices PT1
// and PT2 and PT1 is stopped: PT2 is still found, so WM1 keeps its Executed flag. Once PT2 is
// stopped too and RoutePeihuoNotList holds no live row, the query is empty and Executed goes back
// to 0.
void TPeihuoStoNotList::reopenBatchOrder(const QString& djgl, const QString& number)
{
    if (!m_road.batchOrders || !djgl.trimmed().startsWith(QLatin1String("WM")))
        return;
    const QString order = quotedSql(djgl);
    OpenServerQuery(
        QStringLiteral("select djbh from RoutePeihuoNotList where isnull(stop,0)<>1 and djgl=") + order
            + QStringLiteral(" union all select djbh from PeihuoStoNotList where isnull(stop,0)<>1 and djbh<>")
            + quotedSql(number) + QStringLiteral(" and  djgl=") + order,
        QString(), *cds);
    if (cds->isEmpty())
        CallUpDateTableSTR(QStringLiteral("update WholeMixNotList set Executed=0 where djbh=") + order,
                           QStringLiteral("0"));
}

void TPeihuoStoNotList::btnSaveClick()
{
    btnSave->setEnabled(false);
    if (!partiesChosen())
        return;
    serverStep(btnSave, [this] {
        const QString number = currentNumber();
        DetachMainGrid();
        // kv::guard wraps the reattachment because an exception leaving a scope guard's destructor
        // would end the program.
        const auto reattach = qScopeGuard([this] { kv::guard([this] { ReattachMainGrid(); }); });
        // Read before edit() and the save, since a stored row is no longer in the insert state and
        // a new notice could not be told from a changed one.
        const bool isNew = CDS_main->state() == kv::DataSetState::Insert;
        CDS_main->edit();
        const QString orderId = CDS_main->fieldByName(u"OrderID").asString().trimmed();
        // A new notice of a request marks it ("4"): the supply's before its header goes, the
        // return's once its lines were accepted.
        const bool marks = isNew && !orderId.isEmpty();
        kv::SaveSteps steps;
        steps.raises = false;
        if (marks && !m_road.returnCallOrder)
            steps.beforeHeader = [this, &orderId] { markRequest(orderId, "4"); };
        const bool saved = kv::SaveHeaderThenLines(*CDS_main, *CDS_delta, steps);
        if (saved && marks && m_road.returnCallOrder)
            markRequest(orderId, "4");
        // Runs for changed notices too, as their quantities may differ from those the request was
        // last computed with. The "1" reaches open request windows only if the server's flag
        // agrees.
        if (saved && !orderId.isEmpty())
            recomputeAndMirror(orderId, QStringLiteral("1"));
        QApplication::processEvents();
        CDS_main->locate(QStringLiteral("DJBH"), number);
        toolbarRefresh();
        if (!saved)
            btnSave->setEnabled(CDS_main->isEditing());
    });
}

void TPeihuoStoNotList::btnDeleteClick()
{
    DetachMainGrid();
    const auto reattach = qScopeGuard([this] { kv::guard([this] { ReattachMainGrid(); }); });
    btnDelete->setEnabled(false);
    serverStep(btnDelete, [this] {
        const QString number = currentNumber();
        // Checked and Stop are asked for by number and table, not taken from CDS_main, whose row
        // may be older than a change by another user.
        if (CallCheckOperationState(number, QStringLiteral("Checked"), values().headerTable)) {
            error("该单据已审核，操作取消！");
            btnDelete->setEnabled(true);
            return;
        }
        if (CallCheckOperationState(number, QStringLiteral("Stop"), values().headerTable)) {
            error("该单据已终止，操作取消！");
            btnDelete->setEnabled(true);
            return;
        }
        // Both are read before deleteDocument, after which the current row may belong to another
        // notice or be gone.
        const QString orderId = CDS_main->fieldByName(u"OrderID").asString().trimmed();
        const QString djgl = CDS_main->fieldByName(u"DJGL").asString().trimmed();
        if (confirmed(values().deleteQuestion) && !CDS_main->isEmpty()) {
            if (!deleteDocument(number)) {
                toolbarRefresh();
                return;
            }
            reopenBatchOrder(djgl, number);
            // On the return road the recomputation runs before the "5" mark, on the supply road
            // after it. In both the mirroring is last, because it compares the server's flag, as
            // the two calls left it, with "0".
            if (!orderId.isEmpty() && m_road.returnCallOrder) {
                recomputeRequest(orderId);
                markRequest(orderId, "5");
                MirrorRequestExecuted(*cds, orderId, QStringLiteral("0"), m_road.requestForm);
            } else if (!orderId.isEmpty()) {
                markRequest(orderId, "5");
                recomputeAndMirror(orderId, QStringLiteral("0"));
            }
        }
        toolbarRefresh();
    });
}

void TPeihuoStoNotList::ToolButton1Click() { checkDocument(); }

void TPeihuoStoNotList::ToolButton2Click()
{
    ToolButton2->setEnabled(false);
    DetachMainGrid();
    const auto reattach = qScopeGuard([this] { kv::guard([this] { ReattachMainGrid(); }); });
    serverStep(ToolButton2, [this] {
        const QString orderId = CDS_main->fieldByName(u"OrderID").asString().trimmed();
        if (!confirmed("当前正在进行单据终止操作，请确认是否继续！")) {
            toolbarRefresh();
            return;
        }
        const QString number = currentNumber();
        if (CallCheckOperationState(number, QStringLiteral("Stop"), values().headerTable)) {
            error("该单据已终止，操作取消！");
            toolbarRefresh();
            return;
        }
        // Looks for documents made from this notice that are not stopped themselves. One successor
        // with STOP 0 or NULL blocks the stop; if all have STOP 1 the result is empty and the step
        // goes on.
        OpenServerQuery(QStringLiteral("SELECT * FROM ") + m_road.successorTable + QStringLiteral(" WHERE NoticeID=")
                            + quotedSql(number) + QStringLiteral(" AND IsNull(STOP,'0')='0'"),
                        QString(), *cds);
        if (!cds->isEmpty()) {
            error(m_road.liveSuccessorMessage);
            ToolButton2->setEnabled(true);
            return;
        }
        if (!CallUpDateTableSTR(stateStatement(number, "stop"), QStringLiteral("0"))) {
            error("终止失败！");
            toolbarRefresh();
            return;
        }
        const QString djgl = CDS_main->fieldByName(u"DJGL").asString().trimmed();
        CDS_main->edit();
        CDS_main->fieldByName(u"stop").setString(QStringLiteral("1"));
        CDS_main->fieldByName(u"stoper").setString(OperatorName);
        CDS_main->fieldByName(u"stopTime").setString(serverDay());
        CDS_main->post();
        // The statement above has already stored these fields, so the local change is accepted and
        // is not left pending for the next save.
        CDS_main->acceptChanges();
        // Both calls come after the stop is stored, since they look for notices that are not
        // stopped.
        reopenBatchOrder(djgl, number);
        if (!orderId.isEmpty())
            recomputeAndMirror(orderId, QStringLiteral("0"));
        toolbarRefresh();
    });
}

void TPeihuoStoNotList::ToolButton4Click()
{
    DetachMainGrid();
    const auto reattach = qScopeGuard([this] { kv::guard([this] { ReattachMainGrid(); }); });
    ToolButton4->setEnabled(false);
    serverStep(ToolButton4, [this] {
        if (confirmed(m_road.finishQuestion)) {
            const QString number = currentNumber();
            if (CallCheckOperationState(number, QStringLiteral("NoticeEnd"), values().headerTable)) {
                error("该单据已完成，操作取消！");
            } else {
                const QString day = serverDay();
                const QString name = OperatorName.trimmed();
                // NoticeEnd and executed are set together, so a notice finished with lines still
                // open, say sl 10 and sl3 4, is also found under 全部执行.
                if (CallUpDateTableSTR(QStringLiteral("UPDATE ") + values().headerTable
                                           + QStringLiteral(" SET NoticeEnd=1,executed=1,executer=") + quotedSql(name)
                                           + QStringLiteral(",executeTime=") + quotedSql(day)
                                           + QStringLiteral(" where djbh=") + quotedSql(number),
                                       QStringLiteral("0"))) {
                    CDS_main->edit();
                    CDS_main->fieldByName(u"NoticeEnd").setString(QStringLiteral("1"));
                    CDS_main->fieldByName(u"executed").setString(QStringLiteral("1"));
                    CDS_main->fieldByName(u"executer").setString(name);
                    CDS_main->fieldByName(u"executeTime").setString(day);
                    CDS_main->post();
                    CDS_main->acceptChanges();
                } else {
                    error("完成失败！");
                }
            }
        }
        toolbarRefresh();
    });
}

void TPeihuoStoNotList::ToolButton3Click()
{
    DetachMainGrid();
    const auto reattach = qScopeGuard([this] { kv::guard([this] { ReattachMainGrid(); }); });
    serverStep(nullptr, [this] {
        try {
            TShopHandOver h = HandOverOf(*CDS_main, QStringLiteral("vw_") + values().headerTable, m_road.targetView);
            h.SourceOrderID = CDS_main->fieldByName(u"OrderID").asString().trimmed();
            h.NoticeView = h.SourceView;
            if (CDS_delta->isActive())
                CDS_delta->setFiltered(false);
            OpenNoticeExecute(h, m_road.executeMode);
        } catch (const kv::EAbort&) {
            throw;
        } catch (...) {
            // An abort passes above untouched; after other errors the toolbar is refreshed before
            // the exception travels on to serverStep.
            toolbarRefresh();
            throw;
        }
    });
}

KV_REGISTER_CLASS(TPeihuoStoNotList)
