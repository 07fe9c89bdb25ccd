#include "DefConsignmentStorageUnit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/codelist/MaintenanceFrame.h"
#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

QString StorageChooserCondition;

TDefConsignmentStorage::TDefConsignmentStorage()
{
    setObjectName(QStringLiteral("DefConsignmentStorage"));
    setCaption(QStringLiteral("默认发货仓库"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    RzBitBtn1 = new QPushButton(QStringLiteral("定位"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    top->addWidget(Edit1);
    top->addWidget(RzBitBtn1);
    layout->addLayout(top);
    ADO_Main = new kv::DataSet(QStringLiteral("ADO_Main"), this);
    StorageList = new kv::DataSet(QStringLiteral("StorageList"), this);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setDataSet(ADO_Main);
    DBGridEh1->addColumn(QStringLiteral("storageID"), QStringLiteral("仓库代码"));
    DBGridEh1->addColumn(QStringLiteral("storageName"), QStringLiteral("仓库名称"), 200);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    layout->addWidget(DBGridEh1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    RzBitBtn2 = new QPushButton(QStringLiteral("确定"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn3 = new QPushButton(QStringLiteral("退出"), this);
    RzBitBtn3->setObjectName(QStringLiteral("RzBitBtn3"));
    bottom->addWidget(RzBitBtn2);
    bottom->addWidget(RzBitBtn3);
    layout->addLayout(bottom);

    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TDefConsignmentStorage::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TDefConsignmentStorage::RzBitBtn2Click);
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, &TDefConsignmentStorage::RzBitBtn3Click);
    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, &TDefConsignmentStorage::DBGridEh1DblClick);

    LoadCacheTable(*StorageList, QStringLiteral("StorageList"), QStringLiteral("StorageList内存表加载"));
}

void TDefConsignmentStorage::SetChooserCaption(const QString& caption) { m_caption = caption; }

void TDefConsignmentStorage::doShow()
{
    if (!m_caption.isEmpty())
        setCaption(m_caption);
    Edit1->clear();
    const QString sql = QStringLiteral("Select storageID,storageName  from StorageList  ") + StorageChooserCondition
                        + QStringLiteral("  order by  storageID  ");
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        OpenServerQuery(sql, QString(), *ADO_Main);
    } catch (...) {
        // An unreadable list stays empty; OK then says there is nothing to choose.
    }
    ShowWaitMessage(QString());
}

void TDefConsignmentStorage::RzBitBtn1Click()
{
    if (ADO_Main->isActive() && !ADO_Main->isEmpty())
        ADO_Main->locate(QStringLiteral("storageID"), Edit1->text().trimmed());
}

void TDefConsignmentStorage::RzBitBtn2Click()
{
    if (!ADO_Main->isActive() || ADO_Main->isEmpty()) {
        kv::showWarning(QStringLiteral("无选择记录！！！"));
        return;
    }
    setModalResult(kv::mrOk);
}

void TDefConsignmentStorage::DBGridEh1DblClick() { RzBitBtn2Click(); }

void TDefConsignmentStorage::RzBitBtn3Click() { setModalResult(kv::mrCancel); }

KV_REGISTER_CLASS(TDefConsignmentStorage)
