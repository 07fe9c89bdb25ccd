/*
 * Runs the channel supply notice on top of TRouteFamily: a TRouteFormKind describes the form, and
 * the overrides add the steps that are special to a notice. A notice is checked, then re-checked
 * (Spare1), and only then executed; it can also be finished by hand. After a save, delete or stop,
 * the hooks carry the change back to the request named in OrderID, and a stop may also reopen the
 * batch order named in DJGL. The hooks share the scratch set cds, so its result must be read
 * before the next call that uses it.
 */
#include "RoutePeihuoNotListUnit.h"

#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"

#include "RouteNoticeExecuteUnit.h"
#include "RouteOpenRequests.h"

namespace {

TRouteFormKind routePeihuoNotListFormKind()
{
    const QStringList standardPrices = StandardPriceColumns();
    TRouteFormKind kind;
    kind.formName = QStringLiteral("RoutePeihuoNotList");
    kind.caption = QStringLiteral("渠道配货通知单");
    kind.headerTable = QStringLiteral("RoutePeihuoNotList");
    kind.linesTable = QStringLiteral("RoutePeihuoNotListMX");
    kind.menuItem = QStringLiteral("00402");
    kind.numberPrefix = QStringLiteral("QT");
    kind.numberField = QStringLiteral("DM1");
    // prepend puts this refusal ahead of the entries already in the list. The flag it names is the
    // re-check mark, so a re-checked notice can no longer be changed.
    kind.changeRefusals.prepend({QStringLiteral("spare1"), QStringLiteral("该单据已复审，操作取消！")});
    kind.rightsPrefix = QStringLiteral("005-002-");
    AddStandardRights(kind);
    kind.listFailure = QStringLiteral("远程数据连接错误！");
    kind.caption1 = QStringLiteral("审核");
    kind.hidesBarcodeTab = true;
    kind.listColumns = {{QStringLiteral("Spare1"), QStringLiteral("复审"), true},
                        {QStringLiteral("Checked"), QStringLiteral("审核"), true}};
    // SL1 is the quantity not yet notified here, while the request form uses the same column name
    // for the notified quantity.
    kind.quantityColumns = {{QStringLiteral("SL1"), QStringLiteral("未通知数"), true},
                            {QStringLiteral("SL3"), QStringLiteral("配货执行数")},
                            {QStringLiteral("SL2"), QStringLiteral("配货完成数")},
                            {QStringLiteral("SL4"), QStringLiteral("未完成数")}};
    kind.editableColumns = QStringList{QStringLiteral("SL3"), QStringLiteral("SL4")} + standardPrices;
    kind.sl1Group = QStringLiteral("未通知数：0");
    kind.stateItems = QStringLiteral("全部执行,部分执行,未执行,全部");
    kind.searchPieces1 = {QStringLiteral(" and IsNull(A.Checked,'0')='0'"),
                          QStringLiteral(" and isNull(A.Checked,'0')='1'")};
    // Execution of a notice is measured by sl3, not by sl1 as on the request. The extra condition
    // tests the NoticeEnd flag that ToolButton6Click sets. linesTable must already be filled.
    kind.searchPieces2 = ExecutedSearchPieces(kind.linesTable, QStringLiteral("sl3"),
                                              QStringLiteral(" and IsNull(A.NoticeEnd,'0')='0'"));
    // A NULL Spare1 counts as not re-checked: the first piece turns it into '0' and matches, the
    // second turns it into '' and does not.
    kind.recheckPieces = {QStringLiteral(" and IsNull(A.Spare1,'0')='0'"),
                          QStringLiteral(" and isnull(A.Spare1,'')='1'")};
    kind.recheckTakesEnter = true;
    // Names the re-check flag, the same one ToolButton3Click demands before it executes.
    kind.executeFollows = QStringLiteral("Spare1");
    kind.productDelta.callerClass = QStringLiteral("TRoutePeihuoNotList");
    kind.entry = TRouteFormKind::Entry::Notice;
    kind.noticeSteps = true;
    kind.saveFocusesLinesFirst = true;
    kind.shopOnNewOnly = true;
    return kind;
}

} // namespace

namespace {

QString dateText() { return GetServerDate().toString(Qt::ISODate); }

} // namespace

TRoutePeihuoNotList::TRoutePeihuoNotList() : TRouteFamily(routePeihuoNotListFormKind())
{
    // The re-check button is shown by this form itself, once the base constructor has run.
    ToolButton5->setVisible(true);
}

void TRoutePeihuoNotList::initNewHeader()
{
    // The base fills the header first, then the re-check flag is set to 0. A new notice therefore
    // starts as not re-checked and cannot be executed until ToolButton5Click has marked it.
    TRouteFamily::initNewHeader();
    CDS_main->fieldByName(u"Spare1").setString(QStringLiteral("0"));
}

void TRoutePeihuoNotList::ToolButton1Click()
{
    // The lambda only builds and sends the update; runCheck decides whether and when it runs and
    // receives the result. User name, date and number go through quotedSql because they are
    // spliced into the statement.
    runCheck([this] {
        const QString sql = QStringLiteral("UPDATE RoutePeihuoNotList SET checked='1', checker=")
                            + quotedSql(ModuleUserName) + QStringLiteral(",") + QStringLiteral("checkTime=")
                            + quotedSql(dateText()) + QStringLiteral(" where djbh=") + quotedSql(currentNumber());
        return CallUpDateTableSTR(sql, QStringLiteral("0"));
    });
}

void TRoutePeihuoNotList::ToolButton5Click()
{
    runAction(ToolButton5, true, [this] {
        // Reads the loaded row. Any text other than 1 after trimming, an empty one included,
        // counts as not checked.
        if (CDS_main->fieldByName(u"checked").asString().trimmed() != u"1") {
            refuse(ToolButton5, QStringLiteral("此单据还未进行审核，不能复审，请先审核！！！"), kv::MessageKind::Plain);
            return;
        }
        if (!confirmed(QStringLiteral("当前正在进行单据复审操作，请确认是否继续！")))
            return;
        // Asked of the server, and only after the user has confirmed, because someone else may
        // have re-checked the notice since it was loaded or while the question stood open.
        if (serverFlagSet(QStringLiteral("Spare1"))) {
            refuse(ToolButton5, QStringLiteral("该单据已复审，操作取消！"));
            return;
        }
        if (!runStateProcedure(QStringLiteral("Checked")))
            fail(QStringLiteral("复审失败！"));
        // Spare1 is the flag ToolButton3Click tests, so the mark comes after the state procedure
        // and not before it.
        markState(QStringLiteral("Spare1"), QStringLiteral("Spare2"), QStringLiteral("spare10"));
    });
}

void TRoutePeihuoNotList::ToolButton3Click()
{
    runAction(ToolButton3, true, [this] {
        CDS_delta->disableControls();
        // The guard turns the controls on again on every way out: the refusal below, a normal end
        // or an exception. Without it an early return would leave the line grid frozen.
        const auto unfreeze = qScopeGuard([this] { CDS_delta->enableControls(); });
        if (CDS_main->fieldByName(u"spare1").asString().trimmed() != u"1") {
            refuse(ToolButton3, QStringLiteral("此单据还未进行复审，不能执行，请先进行复审业务！！！"),
                   kv::MessageKind::Plain);
            return;
        }
        // 1 stands for the supply notice; the return notice passes 2.
        executeNotice(1);
    });
}

void TRoutePeihuoNotList::ToolButton6Click()
{
    runAction(ToolButton6, true, [this] {
        // The Stop flag is asked of the server here, while the return notice looks at its loaded
        // row.
        if (serverFlagSet(QStringLiteral("Stop"))) {
            refuse(ToolButton6, QStringLiteral("该单据已停止，操作取消！"));
            return;
        }
        // The statement ends at "executer=" and is not complete by itself; finishNotice has to
        // supply the rest. Keep executer as the last column.
        finishNotice(QStringLiteral("UPDATE RoutePeihuoNotList SET noticeEnd=1, executed=1, executer="));
    });
}

QString TRoutePeihuoNotList::liveSuccessorQuery(const QString& number) const
{
    // Finds the supply orders made from this notice that are not stopped; a NULL STOP counts as
    // not stopped. Quotes in the number are doubled, so A'1 is sent as A''1 and stays inside the
    // literal.
    return QStringLiteral("SELECT * FROM RoutePeihuoList WHERE NoticeID='") + doubledQuotes(number)
           + QStringLiteral("' AND IsNull(STOP,'0')='0'");
}

QString TRoutePeihuoNotList::liveSuccessorMessage() const
{
    return QStringLiteral("该单据已生成渠道配货单，不能终止！");
}

void TRoutePeihuoNotList::afterStop()
{
    const QString number = currentNumber();
    const QString link = CDS_main->fieldByName(u"DJGL").asString().trimmed();
    if (link.startsWith(u"WM")) {
        // The batch distribution order opens again when no other live notice comes from it.
        const QString order = doubledQuotes(link);
        // Looks for live notices of the same batch order among both channel and shop notices. Only
        // the first half excludes this number, since this notice is stored in that table; the
        // exclusion makes the answer independent of its own Stop flag.
        OpenServerQuery(QStringLiteral("select djbh from RoutePeihuoNotList where isnull(stop,0)<>1 and djbh<>'")
                            + doubledQuotes(number) + QStringLiteral("' and djgl='") + order + QStringLiteral("'")
                            + QStringLiteral(" union all ")
                            + QStringLiteral("select djbh from PeihuoStoNotList where isnull(stop,0)<>1 and djgl='")
                            + order + QStringLiteral("'"),
                        QString(), *cds);
        // With two live notices from one batch order, stopping the first still finds the second
        // and Executed stays as it is. Stopping the second finds no row, and Executed goes back to
        // 0.
        if (cds->isEmpty())
            CallUpDateTableSTR(QStringLiteral("update WholeMixNotList set Executed=0 where djbh='") + order
                                   + QStringLiteral("'"),
                               QStringLiteral("0"));
    }
    // Separate from the batch order link: a notice may have either, both or neither. cds is handed
    // over again below, so the test on its rows has to come before this.
    const QString orderId = CDS_main->fieldByName(u"OrderID").asString().trimmed();
    if (!orderId.isEmpty())
        UpdateOpenSources(*cds, QStringLiteral("RoutePeihuoAppList"), QStringLiteral("RoutePeihuoAppList"), orderId,
                          QStringLiteral("0"), SourceChange::Stopped);
}

void TRoutePeihuoNotList::recomputeRequest(const QString& orderId, const QString& condition)
{
    // Two filters go along: condition picks the notices to count, and the text with djbh limits
    // the update to the lines of this one request. The caller must double the quotes inside
    // condition; orderId is doubled here.
    CallUpdateOrderNoticeAmount(
        QStringLiteral("vw_RoutePeihuoNotList"), QStringLiteral("RoutePeihuoNotListmx/RoutePeihuoNotList"),
        QStringLiteral("RoutePeihuoAppListMX/RoutePeihuoAppList"), condition, ModuleUserName,
        QStringLiteral(" and RoutePeihuoAppListMX.djbh='") + doubledQuotes(orderId) + QStringLiteral("' "), QString(),
        QStringLiteral("1"));
}

void TRoutePeihuoNotList::afterSave(const QString&)
{
    // The request is taken from the saved header; a notice entered without one has nothing to
    // carry back.
    const QString orderId = CDS_main->fieldByName(u"OrderID").asString().trimmed();
    if (orderId.isEmpty())
        return;
    // The server amounts are recomputed first, so that the open request form is told of the change
    // when the new figures are in place.
    recomputeRequest(orderId, QStringLiteral("OrderID='") + doubledQuotes(orderId) + QStringLiteral("' and Stop <>1 "));
    UpdateOpenSources(*cds, QStringLiteral("RoutePeihuoAppList"), QStringLiteral("RoutePeihuoAppList"), orderId,
                      QStringLiteral("1"), SourceChange::Saved);
}

void TRoutePeihuoNotList::afterDelete(const QString&, const QString& orderId)
{
    // orderId comes from the caller and CDS_main is not read, so this does not depend on what the
    // header set holds after the delete.
    if (orderId.isEmpty())
        return;
    recomputeRequest(orderId,
                     QStringLiteral("OrderID='") + doubledQuotes(orderId) + QStringLiteral("'  and Stop <>1 "));
    UpdateOpenSources(*cds, QStringLiteral("RoutePeihuoAppList"), QStringLiteral("RoutePeihuoAppList"), orderId,
                      QStringLiteral("0"), SourceChange::Deleted);
}

KV_REGISTER_CLASS(TRoutePeihuoNotList)
