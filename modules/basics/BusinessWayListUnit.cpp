/*
 * Sets up the list of business ways, each with a discount and a price choice besides code and
 * name. The parameter record drives the shared TCodeListForm, and the constructor adds the two
 * extra editors and grid columns. The price choices are read from the server each time the form is
 * shown, not when it is built. Before a save, checkFields guards the range of the discount.
 */
#include "BusinessWayListUnit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

namespace {

TCodeListParams businessWayList()
{
    TCodeListParams p;
    p.formName = QStringLiteral("BusinessWayList");
    p.caption = QStringLiteral("业务方式设置");
    p.entryCaption = QStringLiteral("业务方式");
    p.codeLabel = QStringLiteral("业务方式代码");
    p.nameLabel = QStringLiteral("业务方式名称");
    p.table = QStringLiteral("BusinessWayList");
    p.codeField = QStringLiteral("BusinessWayID");
    p.nameField = QStringLiteral("BusinessWayName");
    p.listSql = QStringLiteral("Select * from BusinessWayList ");
    p.orderSql = QStringLiteral("order by BusinessWayID ");
    p.mainName = QStringLiteral("CDS_Main");
    p.lookupName = QStringLiteral("BusinessWayList");
    p.rightsCode = QStringLiteral("002-005");
    p.saveMessages = {QStringLiteral("请输入类别代码！"), QStringLiteral("请输入类别名称！"),
                      QStringLiteral("类型代号重复,请重新输入！"), QStringLiteral("类型名称重复,请重新输入！")};
    p.deleteConfirm = QStringLiteral("当前信息将被删除，请确认是否继续");
    p.loadFailureText = QStringLiteral("BusinessWayList信息加载错误");
    p.exportFile = QStringLiteral("业务方式.xls");
    p.exportTitle = QStringLiteral("业务方式");
    p.findChoices = {QStringLiteral("类别代码"), QStringLiteral("类别名称")};
    p.rightsAtCreation = true;
    return p;
}

} // namespace

TBusinessWayList::TBusinessWayList() : TCodeListForm(businessWayList())
{
    // Created empty here; doShow fills it, so building the form runs no price query of its own.
    cds_PriceList = new kv::DataSet(QStringLiteral("cds_PriceList"), this);
    auto* zkLabel = new QLabel(QStringLiteral("折  扣"), RzGroupBox1);
    zkLabel->setObjectName(QStringLiteral("Label4"));
    RZ3 = new kv::DBNumberEdit(QStringLiteral("RZ3"), RzGroupBox1);
    RZ3->bind(CDS_Main, QStringLiteral("ZK"));
    auto* priceLabel = new QLabel(QStringLiteral("价格选择"), RzGroupBox1);
    priceLabel->setObjectName(QStringLiteral("Label5"));
    cbPrice = new kv::DBLookupCombo(QStringLiteral("cbPrice"), RzGroupBox1);
    cbPrice->setListSource(cds_PriceList, QStringLiteral("PriceName"), QStringLiteral("Caption"));
    cbPrice->bind(CDS_Main, QStringLiteral("JGXZ"));
    // One count places both new rows: with 2, the discount goes to row 2 and the price choice to
    // row 3.
    const int row = entryRowCount();
    entryLayout()->addWidget(zkLabel, row, 0);
    entryLayout()->addWidget(RZ3, row, 1);
    entryLayout()->addWidget(priceLabel, row + 1, 0);
    entryLayout()->addWidget(cbPrice, row + 1, 1);
    DBGridEh1->addColumn(QStringLiteral("ZK"), QStringLiteral("折扣"), 60);
    DBGridEh1->addColumn(QStringLiteral("JGXZ"), QStringLiteral("价格选择"), 80);
}

void TBusinessWayList::doShow()
{
    // The order matters: the combo can rebuild its list only after the rows have arrived, and both
    // steps come before the base class shows its data, so that a stored choice finds its entry.
    OpenServerQuery(QStringLiteral("Select * from PriceList WHERE PriceID='1' order by PriceName"), QString(),
                    *cds_PriceList);
    cbPrice->reloadList();
    TCodeListForm::doShow();
}

void TBusinessWayList::checkFields()
{
    // A discount left null counts as 0 and passes. Both limits are allowed: 0, 0.85 and 1 pass,
    // while 85 or -0.1 is refused, with RZ3 named as the editor at fault.
    const kv::Field zk = CDS_Main->fieldByName(u"ZK");
    const double value = zk.isNull() ? 0.0 : zk.asFloat();
    if (value < 0.0 || value > 1.0)
        refuseSave(QStringLiteral("折扣必须在0~1之间！"), RZ3);
}

KV_REGISTER_CLASS(TBusinessWayList)
