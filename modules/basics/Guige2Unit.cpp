#include "Guige2Unit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "kv/data/DataSet.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

namespace {

TCodeListParams sizeList()
{
    TCodeListParams p;
    p.formName = QStringLiteral("Guige2");
    p.caption = QStringLiteral("规格二维护");
    p.entryCaption = QStringLiteral("规格二");
    p.codeLabel = QStringLiteral("规格代码");
    p.nameLabel = QStringLiteral("规格名称");
    p.table = QStringLiteral("guige2");
    p.codeField = QStringLiteral("GGDM");
    p.nameField = QStringLiteral("GGMC");
    p.listSql = QStringLiteral("Select GGDM,GGMC,GGWZ1,GGWZ2 from guige2 ");
    p.orderSql = QStringLiteral("order by GGDM ");
    p.mainName = QStringLiteral("CDS_Main");
    p.lookupName = QStringLiteral("guige2");
    p.rightsCode = QStringLiteral("101-004");
    p.entityWord = QStringLiteral("属性");
    p.deleteConfirm = QStringLiteral("当前规格信息将被删除，请确认是否继续");
    p.loadFailureText = QStringLiteral("guige2信息加载错误");
    p.exportFile = QStringLiteral("规格二.xls");
    p.exportTitle = QStringLiteral("规格二");
    p.findChoices = {QStringLiteral("规格代码"), QStringLiteral("规格名称")};
    p.informationField = QStringLiteral("GG2MC");
    p.informationLogText = QStringLiteral("GG2MC内存表加载");
    return p;
}

// The choices 1 to last of a position list.
kv::DataSet* positions(const QString& name, int last, QObject* owner)
{
    auto* set = new kv::DataSet(name, owner);
    set->addDataField(QStringLiteral("WZ"), kv::FieldType::Int32);
    set->createDataSet();
    for (int i = 1; i <= last; ++i) {
        set->append();
        set->fieldByName(u"WZ").setInteger(i);
        set->post();
    }
    set->acceptChanges();
    set->first();
    return set;
}

} // namespace

TGuige2::TGuige2() : TCodeListForm(sizeList())
{
    Layers = positions(QStringLiteral("Layers"), 8, this);
    Columns = positions(QStringLiteral("Columns"), 25, this);
    const int row = entryRowCount();
    auto* layerLabel = new QLabel(QStringLiteral("层位置"), RzGroupBox1);
    layerLabel->setObjectName(QStringLiteral("Label4"));
    cbLayer = new kv::DBLookupCombo(QStringLiteral("cbLayer"), RzGroupBox1);
    cbLayer->setListSource(Layers, QStringLiteral("WZ"), QStringLiteral("WZ"));
    cbLayer->bind(CDS_Main, QStringLiteral("GGWZ1"));
    auto* columnLabel = new QLabel(QStringLiteral("列位置"), RzGroupBox1);
    columnLabel->setObjectName(QStringLiteral("Label5"));
    cbColumn = new kv::DBLookupCombo(QStringLiteral("cbColumn"), RzGroupBox1);
    cbColumn->setListSource(Columns, QStringLiteral("WZ"), QStringLiteral("WZ"));
    cbColumn->bind(CDS_Main, QStringLiteral("GGWZ2"));
    entryLayout()->addWidget(layerLabel, row, 0);
    entryLayout()->addWidget(cbLayer, row, 1);
    entryLayout()->addWidget(columnLabel, row + 1, 0);
    entryLayout()->addWidget(cbColumn, row + 1, 1);
    moveFocusOnEnter(RZ2);
    moveFocusOnEnter(cbLayer);
    DBGridEh1->addColumn(QStringLiteral("GGWZ1"), QStringLiteral("层位置"), 60);
    DBGridEh1->addColumn(QStringLiteral("GGWZ2"), QStringLiteral("列位置"), 60);
}

KV_REGISTER_CLASS(TGuige2)
