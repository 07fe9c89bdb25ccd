#include "PurchaseRetNotListUnit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"

#include "PurchaseHandOver.h"

namespace {

TPurchaseRetParams formParams()
{
    TPurchaseRetParams p;
    p.formName = QStringLiteral("PurchaseRetNotList");
    p.caption = QStringLiteral("采购退货通知单");
    p.headerTable = QStringLiteral("PurchaseRetNotList");
    p.linesTable = QStringLiteral("PurchaseRetNotListMX");
    p.linesQuery = QStringLiteral("select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,"
                                  "BZJ,VIP,BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,"
                                  "Spare5,Spare6,Spare7,Spare8,Spare9,Spare10 from  PurchaseRetNotListMX  where djbh=");
    p.numberPrefix = QStringLiteral("CN");
    p.reportTemplate = QStringLiteral("report\\商品退货通知单.rtm");
    p.exportTitle = QStringLiteral("商品采购退货通知单");
    p.historyCaption = QStringLiteral("历史退货单");
    p.entryHistoryCaption = QStringLiteral("历史退货");
    p.wholeStandardAmount = true;
    p.searchTitle = QStringLiteral("采购退货通知单");
    p.newSetsAllFlags = false;
    p.menuItem = QStringLiteral("00305");
    p.listHead = QStringLiteral("select * from PurchaseRetNotList where ");
    p.listOrder = QStringLiteral(" order by DJRQ DESC,DJBH DESC");
    p.searchHead = QStringLiteral(" select Distinct A.* from PurchaseRetNotList  A  left join  PurchaseRetNotListMX B "
                                  "ON A.DJBH=B.DJBH   WHERE ");
    p.openColumn = QStringLiteral("sl3");
    p.checkedColumn = QStringLiteral("Checked");
    p.numberTail = QStringLiteral(" ");
    p.successorTable = QStringLiteral("PurchaseRetList");
    p.successorKey = QStringLiteral("NoticeID");
    p.successorRefusal = QStringLiteral("该单据已生成商品采购退货单，不能终止！");
    p.printSetupOnlyInBrowse = true;
    return p;
}

QString serverDay() { return GetServerDate().toString(Qt::ISODate); }

} // namespace

TPurchaseRetNotList::TPurchaseRetNotList() : TPurchaseRetBase(formParams())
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
        form->getWidgetPosition(cxComboBox2, &row, &role);
        form->insertRow(row + 1, QStringLiteral("完成"), cxComboBox4);
    }

    addListColumns();
    addLineColumns(
        {
            {"SPXH", "序号"},
            {"ProductID", "商品代码"},
            {"SPMC", "商品名称"},
            {"SpProperty1", "颜色"},
            {"GG1MC", "颜色名称"},
            {"SpProperty2", "尺码"},
            {"GG2MC", "尺码名称"},
            {"SL", "数量", "0"},
            {"SL1", "未执行数", "0"},
            {"SL3", "执行采退数"},
            {"SL2", "采退完成数", "0"},
            {"BZJ", "标准价"},
            {"DJ", "单价"},
            {"ZK", "折扣"},
            {"JE", "金额", "0.00"},
            {"BZJE", "标准金额", "0.00"},
            {"Remark", "备注"},
        },
        {QStringLiteral("SL"), QStringLiteral("ZK"), QStringLiteral("JE"), QStringLiteral("Remark")});
}

TPurchaseRetNotList::~TPurchaseRetNotList() = default;

QString TPurchaseRetNotList::ownPanelCondition()
{
    const QString finished = cxComboBox4->currentText();
    if (finished == u"未完成")
        return QStringLiteral(" and IsNull(A.NoticeEnd,'0')='0'");
    if (finished == u"完成")
        return QStringLiteral(" and A.NoticeEnd>=1");
    return {};
}

void TPurchaseRetNotList::OrdExeNumbAndOrdCapUpdate()
{
    const QString orderId = CDS_main->fieldByName(u"OrderID").asString().trimmed();
    if (orderId.isEmpty())
        return;
    const QString quoted = doubledQuotes(orderId);
    CallUpdateOrderNoticeAmount(
        QStringLiteral("vw_PurchaseRetNotList"), QStringLiteral("PurchaseRetNotListmx/PurchaseRetNotList"),
        QStringLiteral("PurchaseRetAppListMX/PurchaseRetAppList"),
        QStringLiteral("OrderID='") + quoted + QStringLiteral("' and Stop<>1"), QStringLiteral(" "),
        QStringLiteral(" and PurchaseRetAppListMX.djbh='") + quoted + QStringLiteral("' "), QString(),
        QStringLiteral("1"));
    try {
        mirrorIntoApplication(orderId);
    } catch (const std::exception&) {
        // the notice's own change stands
    }
}

void TPurchaseRetNotList::mirrorIntoApplication(const QString& orderId)
{
    TPurchaseRetBase* window = nullptr;
    for (kv::Form* form : kv::Form::forms())
        if (form->objectName() == u"PurchaseRetAppList")
            window = qobject_cast<TPurchaseRetBase*>(form);
    if (!window)
        return;
    kv::DataSet& header = *window->CDS_main;
    QString shown;
    if (header.fieldByName(u"DJBH").asString().trimmed() != orderId) {
        shown = header.fieldByName(u"DJBH").asString().trimmed();
        if (!header.locate(QStringLiteral("DJBH"), orderId)) {
            header.locate(QStringLiteral("DJBH"), shown);
            return;
        }
    }
    OpenServerQuery(QStringLiteral("select Executed from PurchaseRetAppList where djbh=") + quotedSql(orderId),
                    QString(), *cds);
    if (!cds->isEmpty()) {
        window->Execute->setEnabled(false);
        header.edit();
        header.fieldByName(u"Executed")
            .setString(cds->fieldByName(u"Executed").asString().trimmed() == u"1" ? QStringLiteral("1")
                                                                                  : QStringLiteral("0"));
        header.post();
        window->btnrefreshClick();
    }
    if (!shown.isEmpty())
        header.locate(QStringLiteral("DJBH"), shown);
}

void TPurchaseRetNotList::ToolButton2Click()
{
    ToolButton2->setEnabled(false);
    if (CDS_main->fieldByName(u"Stop").asString().trimmed() == u"1") {
        kv::messageDlg(QStringLiteral("此单据已经终止，不能完成！"), kv::MessageKind::Warning);
        return;
    }
    try {
        if (kv::messageBox(QStringLiteral("你确定要完成单据么？"), QString(), kv::MessageButtons::YesNo,
                           kv::MessageKind::Confirmation)
            == kv::mrYes) {
            const QString number = CDS_main->fieldByName(u"DJBH").asString().trimmed();
            const QString day = serverDay();
            const QString name = OperatorName.trimmed();
            const QString sql = QStringLiteral("Update PurchaseRetNotList Set NoticeEnd='1',Executed='1', Executer=")
                                + quotedSql(name) + QStringLiteral(",ExecuteTime='") + day
                                + QStringLiteral("'Where DJBH=") + quotedSql(number);
            if (!CallUpDateTableSTR(sql, QStringLiteral("0"))) {
                kv::showMessage(QStringLiteral("可能由于系统繁忙，完成失败，请重新完成"));
                endHandler(ToolButton2);
                return;
            }
            CDS_main->edit();
            CDS_main->fieldByName(u"NoticeEnd").setString(QStringLiteral("1"));
            CDS_main->fieldByName(u"Executed").setString(QStringLiteral("1"));
            CDS_main->fieldByName(u"Executer").setString(name);
            CDS_main->fieldByName(u"ExecuteTime")
                .setDateTime(QDateTime(QDate::fromString(day, Qt::ISODate), QTime(0, 0)));
            CDS_main->post();
            CDS_main->acceptChanges();
        }
    } catch (...) {
        failHandler(ToolButton2, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

void TPurchaseRetNotList::ExecuteClick()
{
    Execute->setEnabled(false);
    try {
        ExecHandOver.SourceNumber = CDS_main->fieldByName(u"DJBH").asString().trimmed();
        ExecHandOver.SourceOrderID = CDS_main->fieldByName(u"OrderID").asString().trimmed();
        ExecHandOver.SourceView = QStringLiteral("vw_PurchaseRetNotList");
        ExecHandOver.TargetView = QStringLiteral("vw_PurchaseRetList");
        ExecHandOver.NoticeView = QStringLiteral("vw_PurchaseRetNotList");
        WriteExecHandOverParties(*CDS_main);
        raiseExecutionCount();
        // The notice execution dialog into the return bill comes with the return bill.
    } catch (...) {
        failHandler(Execute, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

KV_REGISTER_CLASS(TPurchaseRetNotList)
