#include "DeliveryUnit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "kv/codelist/MaintenanceFrame.h"
#include "kv/data/DataSet.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DBEdits.h"

namespace {

TCodeListParams carrierList()
{
    TCodeListParams p;
    p.formName = QStringLiteral("Delivery");
    p.caption = QStringLiteral("送货单位设置");
    p.entryCaption = QStringLiteral("送货单位");
    p.codeLabel = QStringLiteral("送货单位代码");
    p.nameLabel = QStringLiteral("送货单位名称");
    p.table = QStringLiteral("DeliveryList");
    p.codeField = QStringLiteral("DeliveryID");
    p.nameField = QStringLiteral("DeliveryName");
    p.listSql = QStringLiteral("Select DeliveryID,DeliveryName,LXDM from DeliveryList ");
    p.orderSql = QStringLiteral("Order by DeliveryID ");
    p.mainName = QStringLiteral("CDS_Main");
    p.lookupName = QStringLiteral("DeliveryList");
    p.rightsCode = QStringLiteral("002-003");
    p.entityWord = QStringLiteral("送货单位");
    p.deleteConfirm = QStringLiteral("当前送货单位信息将被删除，请确认是否继续");
    p.loadFailureText = QStringLiteral("DeliveryList信息加载错误");
    p.exportFile = QStringLiteral("送货单位.xls");
    p.exportTitle = QStringLiteral("送货单位");
    p.findChoices = {QStringLiteral("送货单位代码"), QStringLiteral("送货单位名称")};
    return p;
}

} // namespace

TDelivery::TDelivery() : TCodeListForm(carrierList())
{
    DeliveryType = new kv::DataSet(QStringLiteral("DeliveryType"), this);
    auto* label = new QLabel(QStringLiteral("发货类型"), RzGroupBox1);
    label->setObjectName(QStringLiteral("Label4"));
    cbDeliveryType = new kv::DBLookupCombo(QStringLiteral("cbDeliveryType"), RzGroupBox1);
    const int row = entryRowCount();
    entryLayout()->addWidget(label, row, 0);
    entryLayout()->addWidget(cbDeliveryType, row, 1);
    if (LoadCacheTable(*DeliveryType, QStringLiteral("DeliveryType"), QStringLiteral("DeliveryType内存表")))
        cbDeliveryType->setListSource(DeliveryType, QStringLiteral("LXDM"), QStringLiteral("LXMC"));
    cbDeliveryType->bind(CDS_Main, QStringLiteral("LXDM"));
}

KV_REGISTER_CLASS(TDelivery)
