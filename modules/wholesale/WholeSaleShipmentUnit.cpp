/*
 * Supplies the shared shipment list with its names, request kind and columns, then labels the
 * total row. The values go to the base constructor, which builds the grid, so the footer can be
 * changed only in this class's constructor body. Running, filtering and exporting are left to the
 * base.
 */
#include "WholeSaleShipmentUnit.h"

#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

namespace {

WholeSaleShipmentValues wholeSaleShipmentValues()
{
    WholeSaleShipmentValues v;
    v.formName = "WholeSaleShipment";
    v.caption = "批发出货明细表";
    v.kind = "WholeSaleShipment";
    // exportRight is left empty, which makes the base show the export to every operator.
    v.exportTitle = "经销商出货明细表";
    v.costRight = true;
    StatLevelColumn dealer = StatColumn("DM1", "经销商代码");
    dealer.width = 63;
    // The base recognises this field name and fills it by looking up DM1 in the storage list, so
    // the name must stay DM1MC.
    StatLevelColumn name = StatColumn("DM1MC", "经销商名称");
    name.width = 134;
    v.columns = {dealer,
                 name,
                 StatColumn("SL1", "出货件数", StatTotal::Sum, "0"),
                 StatColumn("JE1", "出货金额", StatTotal::Sum, "0.00"),
                 StatColumn("SL2", "退货件数", StatTotal::Sum, "0"),
                 StatColumn("JE2", "退货金额", StatTotal::Sum, "0.00"),
                 StatColumn("SUMSL", "合计件数", StatTotal::Sum, "0"),
                 StatColumn("SUMJE", "合计金额", StatTotal::Sum, "0.00"),
                 StatColumn("CBJE", "成本额", StatTotal::Sum, "0.00")};
    return v;
}

} // namespace

TWholeSaleShipment::TWholeSaleShipment() : TWholeSaleShipmentBase(wholeSaleShipmentValues())
{
    kv::DataGrid* grid = cxGrid1->view(1);
    const int name = grid->columnOfField(QStringLiteral("DM1MC"));
    // A copy of the column is changed, so the label takes effect only once setColumn hands it
    // back. It stands beside the sums of the quantity and amount columns.
    kv::GridColumn column = grid->column(name);
    column.footers = {{kv::FooterKind::Text, QString(), QString(), QStringLiteral("合计：")}};
    grid->setColumn(name, column);
}

KV_REGISTER_CLASS(TWholeSaleShipment)
