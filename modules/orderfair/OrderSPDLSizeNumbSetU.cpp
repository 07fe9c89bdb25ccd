/*
 * Sets up an editing grid over CDS_Main in which the operator changes the size number and the
 * share of each class, while the class code and name stay fixed. The constructor does all the
 * wiring; the rows of ClassNames and CDS_Main come from the caller, and savedSet names CDS_Main as
 * the set to save.
 */
#include "OrderSPDLSizeNumbSetU.h"

#include "kv/data/DataSet.h"
#include "kv/widgets/DataGrid.h"

#include "GridEnterRule.h"

TOrderSPDLSizeNumbSet::TOrderSPDLSizeNumbSet()
    : TFairGridDialog({QStringLiteral("OrderSPDLSizeNumbSet"), QStringLiteral("商品大类尺码参与数预设"),
                       QStringLiteral("商品大类尺码参与数预设"), QStringLiteral("保存"), QStringLiteral("退出"), true})
{
    ClassNames = new kv::DataSet(QStringLiteral("ClassNames"), this);
    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    // DLMC is not stored in the row: its DLDM is looked up in ClassNames.GGDM and the matching
    // GGMC is shown. ClassNames must therefore exist before this call.
    CDS_Main->addLookupField(QStringLiteral("DLMC"), kv::FieldType::String, 30, ClassNames, QStringLiteral("DLDM"),
                             QStringLiteral("GGDM"), QStringLiteral("GGMC"));
    edtFair = addReadOnlyField("edtFair", QStringLiteral("订货类型名称"));
    DBGridEh1->setDataSet(CDS_Main);
    DBGridEh1->setColumnReadOnly(DBGridEh1->addColumn(QStringLiteral("DLDM"), QStringLiteral("大类代码"), 70), true);
    DBGridEh1->setColumnReadOnly(DBGridEh1->addColumn(QStringLiteral("DLMC"), QStringLiteral("大类名称"), 100), true);
    DBGridEh1->addColumn(QStringLiteral("SizeInNumb"), QStringLiteral("尺码件数"), 80);
    // The share column is described through a GridColumn because it needs a display format: 12.5
    // shows as 12.50.
    kv::GridColumn share;
    share.fieldName = QStringLiteral("FrameRate");
    share.title = QStringLiteral("公司结构比例(%)");
    share.width = 100;
    share.displayFormat = QStringLiteral("0.00");
    DBGridEh1->addColumn(share);
    InstallGridEnterRule(DBGridEh1, {{QStringLiteral("DLDM"), QStringLiteral("DLMC")},
                                     QStringLiteral("SizeInNumb"),
                                     QStringLiteral("SizeInNumb"),
                                     [this] { btnOkClick(); }});
}

TOrderSPDLSizeNumbSet::~TOrderSPDLSizeNumbSet() = default;
