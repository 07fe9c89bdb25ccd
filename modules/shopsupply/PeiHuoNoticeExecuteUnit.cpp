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

QPointer<TPeiHuoNoticeExecute> OpenDialog;

bool supply(const TShopHandOver& h) { return h.NoticeView == u"vw_PeihuoStoNotList"; }

} // namespace

TPeiHuoNoticeExecute::TPeiHuoNoticeExecute()
    : TShopExecuteBase(QStringLiteral("PeiHuoNoticeExecute"), QStringLiteral("通知单执行"),
                       {QStringLiteral("ProductID"), QStringLiteral("ProductName"), QStringLiteral("SpProperty1"),
                        QStringLiteral("GG1MC"), QStringLiteral("SpProperty2"), QStringLiteral("GG2MC"),
                        QStringLiteral("sl"), QStringLiteral("sl3"), QStringLiteral("sl2"), QStringLiteral("sl4")},
                       {QStringLiteral("商品代码"), QStringLiteral("商品名称"), QStringLiteral("颜色代码"),
                        QStringLiteral("颜色名称"), QStringLiteral("尺码"), QStringLiteral("尺码名称"),
                        QStringLiteral("通知数"), QStringLiteral("配货执行数"), QStringLiteral("完成数"),
                        QStringLiteral("未配货数")})
{
    resize(701, 456);
    dx_main->setOnCalcFields([](kv::DataSet& set) {
        set.fieldByName(u"sl4").setInteger(set.fieldByName(u"sl").asInteger() - set.fieldByName(u"sl3").asInteger());
    });
    cxCheckBox2 = new QCheckBox(QStringLiteral("通知完成"), cxCheckBox1->parentWidget());
    cxCheckBox2->setObjectName(QStringLiteral("cxCheckBox2"));
    bottomBar->insertWidget(bottomBar->indexOf(cxCheckBox1) + 1, cxCheckBox2);
    kv::centreOnScreen(*this);
}

TPeiHuoNoticeExecute::~TPeiHuoNoticeExecute() = default;

void TPeiHuoNoticeExecute::Prepare()
{
    loadList(QStringLiteral("A.SL,A.SL1,A.SL2, A.SL3, "), QStringLiteral("SL3"));
    openPrepared();
    cxComboBox1->clear();
    cxComboBox1->addItems({QStringLiteral("空白单"), QStringLiteral("数量零"), QStringLiteral("未配货执行数")});
    cxTextEdit1->clear();
    cxComboBox1->setCurrentIndex(0);
    NewNumber = CallGetOutNumber(numberKey());
}

QString TPeiHuoNoticeExecute::numberKey() const
{
    return (supply(HandOver) ? QStringLiteral("PS") : QStringLiteral("PR")) + HandOver.DM1;
}

void TPeiHuoNoticeExecute::addListFields() { dx_main->addCalcField(QStringLiteral("sl4"), kv::FieldType::Int32); }

void TPeiHuoNoticeExecute::appendRowLine(kv::DataSet& set)
{
    const int open = dx_main->fieldByName(u"sl4").asInteger();
    if (&set == TempCDS1)
        appendLine(set, open, open, 0);
    else
        appendLine(set, 0, open, open);
}

TShopExecuteBase::Target TPeiHuoNoticeExecute::target() const
{
    if (supply(HandOver))
        return {QStringLiteral("TTerminalConsignment"), QStringLiteral("当前终端配货单正处于编辑状态，操作被取消！")};
    if (HandOver.NoticeView == u"vw_PeihuoRetNotList")
        return {QStringLiteral("TPeihuoRetList"), QStringLiteral("当前终端退货单正处于编辑状态，操作被取消！")};
    return {};
}

void TPeiHuoNoticeExecute::writeHeader(kv::DataSet& header)
{
    header.fieldByName(u"NoticeID").setString(HandOver.SourceNumber);
    header.fieldByName(u"OrderID").setString(HandOver.SourceOrderID);
    const int method = cxComboBox1->currentIndex();
    if (method != 0)
        header.fieldByName(u"FillSL").setString(method == 1 ? QStringLiteral("0") : QStringLiteral("1"));
    for (const char* flag : {"Acception", "Send", "Stop"})
        header.fieldByName(flag).setString(QStringLiteral("0"));
}

kv::DataSet* TPeiHuoNoticeExecute::chosenLines(int method) const { return method == 1 ? TempCDS2 : TempCDS1; }

void TPeiHuoNoticeExecute::made()
{
    (supply(HandOver) ? DeliveryNoticeFinishedChoice : NoticeFinishedChoice) = cxCheckBox2->isChecked();
}

void TPeiHuoNoticeExecute::doClose(kv::CloseAction& action)
{
    TShopExecuteBase::doClose(action);
    if (OpenDialog == this)
        OpenDialog = nullptr;
}

void OpenNoticeExecute(const TShopHandOver& handOver, int mode)
{
    OpenShopExecute(OpenDialog, handOver, mode,
                    mode == 1 ? QStringLiteral("PeihuoStoNotListMX") : QStringLiteral("PeihuoRetNotListMX"),
                    mode == 1 ? QStringLiteral("PeihuoStoListMX") : QStringLiteral("PeihuoRetListMX"));
}
