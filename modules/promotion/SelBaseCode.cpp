/*
 * Shows the rows of FA_BaseCode in a read-only grid and lets the user accept one. The constructor
 * builds the grid over ADS_BaseCode, and doShow fills that set when the form is shown. Accepting
 * goes through btnOKClick, which closes the form with mrOk and leaves the set's cursor on the
 * picked row for the caller.
 */
#include "SelBaseCode.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

TfrmSelBaseCode::TfrmSelBaseCode(QWidget* parent) : TfrmBaseForm(parent)
{
    setObjectName(QStringLiteral("frmSelBaseCode"));
    setCaption(QStringLiteral("选择促销类型"));
    resize(460, 320);
    ADS_BaseCode = new kv::DataSet(QStringLiteral("ADS_BaseCode"), this);

    auto* layout = new QVBoxLayout(this);
    cxGrid1 = new kv::DataGrid(QStringLiteral("cxGrid1"), this);
    cxGrid1->setReadOnly(true);
    cxGrid1->setRowSelect(true);
    cxGrid1->addColumn(QStringLiteral("Code"), QStringLiteral("促销代码"), 80);
    cxGrid1->addColumn(QStringLiteral("Descr"), QStringLiteral("促销描述"), 140);
    cxGrid1->addColumn(QStringLiteral("TableMXName"), QStringLiteral("促销表名"), 160);
    cxGrid1->setDataSet(ADS_BaseCode);
    layout->addWidget(cxGrid1, 1);
    auto* buttons = new QHBoxLayout;
    btnOK = new QPushButton(QStringLiteral("确定"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("取消"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    kv::connect(btnOK, &QPushButton::clicked, this, &TfrmSelBaseCode::btnOKClick);
    // A double click on an empty grid is ignored here, while the OK button in the same situation
    // brings up the warning of btnOKClick.
    kv::connect(cxGrid1, &kv::DataGrid::dblClick, this, [this] {
        if (!ADS_BaseCode->isEmpty())
            btnOKClick();
    });
    setButtonModalResult(btnCancel, kv::mrCancel);
    previewKeys();
}

void TfrmSelBaseCode::doShow()
{
    OpenServerQuery(QStringLiteral("select * from FA_BaseCode"), QString(), *ADS_BaseCode);
}

void TfrmSelBaseCode::btnOKClick()
{
    // A set that was not opened counts like one without rows, so mrOk implies that a current row
    // exists.
    if (!ADS_BaseCode->isActive() || ADS_BaseCode->isEmpty()) {
        kv::messageBox(QStringLiteral("无可选方案！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                       kv::MessageKind::Warning);
        return;
    }
    setModalResult(kv::mrOk);
}
