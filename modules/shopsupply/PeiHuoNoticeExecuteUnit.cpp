/*
 * Turns the marked lines of a supply or return notice into the goods document that follows it.
 * OpenNoticeExecute chooses the source and target line tables by mode and passes the tracked
 * dialog on; the constructor describes the line list and the entry methods to the shared base, and
 * Prepare loads the lines and draws the number. The overrides then supply the number key, the
 * target window and the header fields. They tell supply from return by HandOver.NoticeView, while
 * the tables follow the mode, so the two must agree.
 */
#include "PeiHuoNoticeExecuteUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Controls.h"

namespace {

// A QPointer, so it turns null by itself when the dialog is destroyed.
QPointer<TPeiHuoNoticeExecute> OpenDialog;

bool supply(const TShopHandOver& h) { return h.NoticeView == u"vw_PeihuoStoNotList"; }

} // namespace

TPeiHuoNoticeExecute::TPeiHuoNoticeExecute()
    : TShopExecuteBase([] {
          kv::ExecuteKind kind;
          kind.formName = QStringLiteral("PeiHuoNoticeExecute");
          kind.caption = QStringLiteral("通知单执行");
          kind.columns = {{"ProductID", "商品代码"}, {"ProductName", "商品名称"}, {"SpProperty1", "颜色代码"},
                          {"GG1MC", "颜色名称"},     {"SpProperty2", "尺码"},     {"GG2MC", "尺码名称"},
                          {"sl", "通知数"},          {"sl3", "配货执行数"},       {"sl2", "完成数"},
                          {"sl4", "未配货数"}};
          kind.methods = {QStringLiteral("空白单"), QStringLiteral("数量零"), QStringLiteral("未配货执行数")};
          kind.doneColumn = QStringLiteral("SL3");
          kind.openColumn = QStringLiteral("sl4");
          kind.openLine = {kv::ExecuteQuantity::Open, kv::ExecuteQuantity::Zero};
          kind.zeroLine = {kv::ExecuteQuantity::Open, kv::ExecuteQuantity::Open};
          return kind;
      }())
{
    // Unlike the request's dialog, this one does not stay above the document windows.
    setFormStyle(kv::FormStyle::Normal);
    cxCheckBox2 = new QCheckBox(QStringLiteral("通知完成"), cxCheckBox1->parentWidget());
    cxCheckBox2->setObjectName(QStringLiteral("cxCheckBox2"));
    bottomBar->insertWidget(bottomBar->indexOf(cxCheckBox1) + 1, cxCheckBox2);
}

TPeiHuoNoticeExecute::~TPeiHuoNoticeExecute() = default;

void TPeiHuoNoticeExecute::Prepare()
{
    loadList(QStringLiteral("A.SL,A.SL1,A.SL2, A.SL3, "));
    openPrepared();
    offerMethods();
    cxTextEdit1->clear();
    cxComboBox1->setCurrentIndex(0);
    // Drawn last: an error while the lines are loaded leaves before a number is asked for.
    NewNumber = CallGetOutNumber(numberKey());
}

QString TPeiHuoNoticeExecute::numberKey() const
{
    // The key is a prefix plus the shop: DM1 "S01" gives "PSS01" for a supply notice and "PRS01"
    // for any other view.
    return (supply(HandOver) ? QStringLiteral("PS") : QStringLiteral("PR")) + HandOver.DM1;
}

kv::ExecuteTarget TPeiHuoNoticeExecute::target() const
{
    if (supply(HandOver))
        return {.className = QStringLiteral("TTerminalConsignment"),
                .busy = QStringLiteral("当前终端配货单正处于编辑状态，操作被取消！")};
    if (HandOver.NoticeView == u"vw_PeihuoRetNotList")
        return {.className = QStringLiteral("TPeihuoRetList"),
                .busy = QStringLiteral("当前终端退货单正处于编辑状态，操作被取消！")};
    return {};
}

void TPeiHuoNoticeExecute::writeHeader(kv::DataSet& header, const QString& today)
{
    TShopExecuteBase::writeHeader(header, today);
    header.fieldByName(u"NoticeID").setString(HandOver.SourceNumber);
    header.fieldByName(u"OrderID").setString(HandOver.SourceOrderID);
    const int method = cxComboBox1->currentIndex();
    // The blank method (index 0) writes no FillSL here. Index 1, quantity zero, writes "0", and
    // index 2, the open quantity, writes "1". The indexes follow the order of kind.methods, so a
    // reordered list changes the meaning.
    if (method != 0)
        header.fieldByName(u"FillSL").setString(method == 1 ? QStringLiteral("0") : QStringLiteral("1"));
    for (const char* flag : {"Acception", "Send", "Stop"})
        header.fieldByName(flag).setString(QStringLiteral("0"));
}

// The tick goes to a separate variable for deliveries and for returns. It is stored when clear as
// well, so that a tick from an earlier execution does not carry over to this document.
void TPeiHuoNoticeExecute::made(TTerminalBase&)
{
    (supply(HandOver) ? DeliveryNoticeFinishedChoice : NoticeFinishedChoice) = cxCheckBox2->isChecked();
}

void TPeiHuoNoticeExecute::doClose(kv::CloseAction& action)
{
    TShopExecuteBase::doClose(action);
    // Another dialog may be tracked by now; the pointer is cleared when it still means this one.
    if (OpenDialog == this)
        OpenDialog = nullptr;
}

void OpenNoticeExecute(const TShopHandOver& handOver, int mode)
{
    OpenShopExecute(OpenDialog, handOver, mode,
                    mode == 1 ? QStringLiteral("PeihuoStoNotListMX") : QStringLiteral("PeihuoRetNotListMX"),
                    mode == 1 ? QStringLiteral("PeihuoStoListMX") : QStringLiteral("PeihuoRetListMX"));
}
