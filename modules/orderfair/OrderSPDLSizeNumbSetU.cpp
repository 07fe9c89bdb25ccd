#include "OrderSPDLSizeNumbSetU.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

#include "GridEnterRule.h"

TOrderSPDLSizeNumbSet::TOrderSPDLSizeNumbSet()
{
    setObjectName(QStringLiteral("OrderSPDLSizeNumbSet"));
    setCaption(QStringLiteral("商品大类尺码参与数预设"));
    ClassNames = new kv::DataSet(QStringLiteral("ClassNames"), this);
    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    CDS_Main->addLookupField(QStringLiteral("DLMC"), kv::FieldType::String, 30, ClassNames, QStringLiteral("DLDM"),
                             QStringLiteral("GGDM"), QStringLiteral("GGMC"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("商品大类尺码参与数预设"), this));
    auto* form = new QFormLayout;
    edtFair = new QLineEdit(this);
    edtFair->setObjectName(QStringLiteral("edtFair"));
    edtFair->setReadOnly(true);
    form->addRow(QStringLiteral("订货类型名称"), edtFair);
    layout->addLayout(form);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(false);
    DBGridEh1->setDataSet(CDS_Main);
    DBGridEh1->setColumnReadOnly(DBGridEh1->addColumn(QStringLiteral("DLDM"), QStringLiteral("大类代码"), 70), true);
    DBGridEh1->setColumnReadOnly(DBGridEh1->addColumn(QStringLiteral("DLMC"), QStringLiteral("大类名称"), 100), true);
    DBGridEh1->addColumn(QStringLiteral("SizeInNumb"), QStringLiteral("尺码件数"), 80);
    kv::GridColumn share;
    share.fieldName = QStringLiteral("FrameRate");
    share.title = QStringLiteral("公司结构比例(%)");
    share.width = 100;
    share.displayFormat = QStringLiteral("0.00");
    DBGridEh1->addColumn(share);
    layout->addWidget(DBGridEh1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnSave = kv::createButton(this, "btnSave", QStringLiteral("保存"));
    btnClose = kv::createButton(this, "btnClose", QStringLiteral("退出"));
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    kv::connect(btnSave, &QPushButton::clicked, this, &TOrderSPDLSizeNumbSet::btnSaveClick);
    kv::connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(kv::mrCancel); });
    InstallGridEnterRule(DBGridEh1, {{QStringLiteral("DLDM"), QStringLiteral("DLMC")},
                                     QStringLiteral("SizeInNumb"),
                                     QStringLiteral("SizeInNumb"),
                                     [this] { btnSaveClick(); }});
    resize(480, 360);
}

TOrderSPDLSizeNumbSet::~TOrderSPDLSizeNumbSet() = default;

void TOrderSPDLSizeNumbSet::doShow()
{
    kv::centreOnMainForm(*this);
    DBGridEh1->setFocus();
}

void TOrderSPDLSizeNumbSet::btnSaveClick()
{
    if (kv::messageDlg(QStringLiteral("请问确定保存修改的内容么？"), kv::MessageKind::Information,
                       kv::MessageButtons::YesNo)
        != kv::mrYes)
        return;
    bool saved = false;
    try {
        CDS_Main->checkBrowseMode();
        saved = !CDS_Main->pendingChanges() || SaveADODataSet(*CDS_Main);
    } catch (const std::exception&) {
        saved = false;
    }
    if (!saved) {
        kv::messageDlg(QStringLiteral("保存发生异常..."), kv::MessageKind::Error);
        return;
    }
    setModalResult(kv::mrOk);
}
