/*
 * Turns the open lines of a channel notice into a new delivery or return through a dialog built on
 * TRouteExecuteBase. OpenNoticeExecute writes the shared RouteHandOver, copies it into a fresh
 * dialog, sets mode and table names, and then calls Prepare, which relies on them. The base drives
 * the execution and calls back for the target window, the extra header fields and the notification
 * that the document was made. The drawn number and the two completion flags are state shared
 * beyond the dialog, so closing has to settle them.
 */
#include "RouteNoticeExecuteUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Controls.h"

#include "RouteBaseUnit.h"
#include "RouteHandOver.h"

namespace {

// A QPointer turns null when the dialog is destroyed, so a later opening cannot reach a freed
// window.
QPointer<TRouteNoticeExecute> OpenNoticeDialog;

const QString SupplyNoticeView = QStringLiteral("vw_RoutePeihuoNotList");
const QString ReturnNoticeView = QStringLiteral("vw_RoutePeihuoRetNotList");

} // namespace

// The settings are built in a lambda because the base needs them before this constructor's body
// runs. The body then places the extra check box right after cxCheckBox1, which the base has
// created by then.
TRouteNoticeExecute::TRouteNoticeExecute()
    : TRouteExecuteBase([] {
          kv::ExecuteKind kind;
          kind.formName = QStringLiteral("RouteNoticeExecute");
          kind.caption = QStringLiteral("通知单执行");
          kind.size = {674, 488};
          kind.columns = {{"ProductID", "商品代码"}, {"ProductName", "商品名称"}, {"SpProperty1", "颜色"},
                          {"GG1MC", "颜色名称"},     {"SpProperty2", "尺码"},     {"GG2MC", "尺码名称"},
                          {"sl", "通知数"},          {"sl2", "完成数"},           {"SL5", "未执行数"}};
          kind.methods = {QStringLiteral("空白单"), QStringLiteral("数量零"), QStringLiteral("未执行数")};
          kind.doneColumn = QStringLiteral("SL3");
          kind.openColumn = QStringLiteral("SL5");
          kind.openLine = {kv::ExecuteQuantity::Open, kv::ExecuteQuantity::Zero};
          kind.zeroLine = {kv::ExecuteQuantity::Open, kv::ExecuteQuantity::Open};
          kind.lineSl3 = true;
          return kind;
      }())
{
    cxCheckBox2 = new QCheckBox(QStringLiteral("通知完成"), cxCheckBox1->parentWidget());
    cxCheckBox2->setObjectName(QStringLiteral("cxCheckBox2"));
    bottomBar->insertWidget(bottomBar->indexOf(cxCheckBox1) + 1, cxCheckBox2);
}

TRouteNoticeExecute::~TRouteNoticeExecute() = default;

void TRouteNoticeExecute::Prepare()
{
    // The list and the prepared sets come before the number is drawn, so an error in either leaves
    // no number taken.
    loadList(QStringLiteral("A.SL,A.SL1,A.SL2,  A.SL3,"));
    openPrepared();
    // The key is kept because doClose must return the number under the same key. With DM1 "005" it
    // is "QS005" in mode 1 and "QR005" otherwise.
    drawnKey = (Mode == 1 ? QStringLiteral("QS") : QStringLiteral("QR")) + HandOver.DM1;
    NewNumber = CallGetOutNumber(drawnKey);
    offerMethods();
    cxTextEdit1->clear();
    cxComboBox1->setCurrentIndex(0);
}

// Chooses the window class from the handed-over view, not from Mode; a view matching neither
// constant gives an empty target. The comparison is exact, so the constants must stay free of the
// padding spaces used for view names elsewhere.
kv::ExecuteTarget TRouteNoticeExecute::target() const
{
    if (HandOver.sourceView == SupplyNoticeView)
        return {.className = QStringLiteral("TRouteConsignment"),
                .busy = QStringLiteral("当前渠道配货单正处于编辑状态，操作被取消！")};
    if (HandOver.sourceView == ReturnNoticeView)
        return {.className = QStringLiteral("TRouteRetList"),
                .busy = QStringLiteral("当前渠道退货单正处于编辑状态，操作被取消！")};
    return {};
}

void TRouteNoticeExecute::writeHeader(kv::DataSet& header, const QString& today)
{
    TRouteExecuteBase::writeHeader(header, today);
    header.fieldByName(u"NoticeID").setString(SourceNumber);
    header.fieldByName(u"OrderID").setString(HandOver.orderId);
    // The index follows kind.methods: 数量零 at 1 writes "0", 未执行数 at 2 writes "1", and 空白单 at 0
    // leaves FillSL untouched.
    const int method = cxComboBox1->currentIndex();
    if (method == 1)
        header.fieldByName(u"FillSL").setString(QStringLiteral("0"));
    else if (method == 2)
        header.fieldByName(u"FillSL").setString(QStringLiteral("1"));
    for (const char* flag : {"send", "Acception", "stop"})
        header.fieldByName(flag).setString(QStringLiteral("0"));
}

void TRouteNoticeExecute::made(TRouteBase&)
{
    // From here on the number belongs to the new document, and doClose must not give it back.
    m_made = true;
    QString& flag = HandOver.sourceView == SupplyNoticeView ? RouteNoticeComplete : RouteRetNoticeComplete;
    if (cxCheckBox2->isChecked())
        flag = NewNumber;
    else if (flag == NewNumber)
        flag.clear(); // left from an earlier document of the same number
}

void TRouteNoticeExecute::doClose(kv::CloseAction& action)
{
    // Decided before the base closes. An empty number means that nothing was drawn or that it has
    // already gone back.
    const bool giveBack = !m_made && !NewNumber.isEmpty();
    TRouteExecuteBase::doClose(action);
    // The comparison matters when OpenNoticeExecute replaces a dialog: by then the pointer may be
    // null or name another one, which must stay registered.
    if (OpenNoticeDialog == this)
        OpenNoticeDialog = nullptr;
    if (!giveBack)
        return;
    // A returned number can be drawn again, and a flag still holding it would then apply to an
    // unrelated document.
    for (QString* flag : {&RouteNoticeComplete, &RouteRetNoticeComplete})
        if (*flag == NewNumber)
            flag->clear();
    // The member is emptied before the call, so a second close finds no number to return.
    const QString number = NewNumber;
    NewNumber.clear();
    CallGetInNumber(drawnKey, number);
}

void OpenNoticeExecute(TRouteBase& source, int mode)
{
    // A dialog open on another execution goes first, so that no document mixes two sources.
    if (TRouteNoticeExecute* open = OpenNoticeDialog) {
        OpenNoticeDialog = nullptr;
        open->close();
    }
    WriteRouteHandOver(*source.CDS_main, mode == 1 ? SupplyNoticeView : ReturnNoticeView, true);

    auto* dialog = new TRouteNoticeExecute();
    dialog->Mode = mode;
    // The dialog keeps its own copy, since the next hand-over overwrites the shared one.
    dialog->HandOver = RouteHandOver;
    dialog->SourceLinesTable =
        mode == 1 ? QStringLiteral("RoutePeihuoNotListMX") : QStringLiteral("RoutePeihuoRetNotListMX");
    dialog->TargetLinesTable = mode == 1 ? QStringLiteral("RoutePeihuoListMX") : QStringLiteral("RoutePeihuoRetListMX");
    dialog->SourceNumber = RouteHandOver.sourceNumber;
    // A dialog that was never shown is not freed by closing, so it is deleted here before the
    // error goes on to the caller. It is registered after Prepare has succeeded.
    try {
        dialog->Prepare();
    } catch (...) {
        delete dialog;
        throw;
    }
    OpenNoticeDialog = dialog;
    dialog->Modal = mode == 1;
    dialog->showExecute();
}
