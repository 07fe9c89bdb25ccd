#include "UpdateServerSel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

TUpdateServerSelF::TUpdateServerSelF(QWidget* owner) : kv::Form(owner)
{
    setObjectName(QStringLiteral("UpdateServerSelF"));
    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    auto* layout = new QVBoxLayout(this);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setDataSet(CDS_Main);
    DBGridEh1->addColumn(QStringLiteral("SXDM"), QStringLiteral("代码"));
    DBGridEh1->addColumn(QStringLiteral("ServerName"), QStringLiteral("服务器名称"), 160);
    DBGridEh1->addColumn(QStringLiteral("IP"), QStringLiteral("IP地址"), 120);
    DBGridEh1->addColumn(QStringLiteral("Port"), QStringLiteral("端口号"), 60);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    layout->addWidget(DBGridEh1, 1);
    auto* buttons = new QHBoxLayout;
    RzBitBtn2 = new QPushButton(QStringLiteral("确定"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn3 = new QPushButton(QStringLiteral("退出"), this);
    RzBitBtn3->setObjectName(QStringLiteral("RzBitBtn3"));
    buttons->addStretch(1);
    buttons->addWidget(RzBitBtn2);
    buttons->addWidget(RzBitBtn3);
    layout->addLayout(buttons);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TUpdateServerSelF::RzBitBtn2Click);
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, &TUpdateServerSelF::RzBitBtn3Click);
    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, &TUpdateServerSelF::RzBitBtn2Click);
}

// A list that cannot be loaded stays empty, without a message.
void TUpdateServerSelF::doShow()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        OpenServerQuery(QStringLiteral("Select * from UpdateServerList  order by  SXDM  "), QString(), *CDS_Main);
    } catch (...) {
        CDS_Main->close();
    }
    ShowWaitMessage(QString());
}

void TUpdateServerSelF::RzBitBtn2Click()
{
    if (!CDS_Main->isActive() || CDS_Main->isEmpty()) {
        kv::messageDlg(QStringLiteral("无选择记录！！！"), kv::MessageKind::Warning);
        return;
    }
    setModalResult(kv::mrOk);
}

void TUpdateServerSelF::RzBitBtn3Click() { setModalResult(kv::mrCancel); }
