#include "GetBillClassUnit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/data/RecordSetStream.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/DataGrid.h"

QPointer<TGetBillClass> GetBillClass;

TGetBillClass::TGetBillClass(QLineEdit* editor) : m_editor(editor)
{
    setObjectName(QStringLiteral("GetBillClass"));
    setCaption(QStringLiteral("单据类型选择"));
    auto* layout = new QVBoxLayout(this);
    BillList = new kv::DataSet(QStringLiteral("BillList"), this);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setDataSet(BillList);
    DBGridEh1->addColumn(QStringLiteral("BillID"), QStringLiteral("单据前缀"));
    DBGridEh1->addColumn(QStringLiteral("BillName"), QStringLiteral("业务单据名称"), 200);
    layout->addWidget(DBGridEh1);
    auto* buttons = new QHBoxLayout;
    RzBitBtn1 = kv::createButton(this, "RzBitBtn1", QStringLiteral("确定"));
    RzBitBtn2 = kv::createButton(this, "RzBitBtn2", QStringLiteral("取消"));
    buttons->addStretch();
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn2);
    layout->addLayout(buttons);
    // A missing cache file fails the dialog's creation with the load's error.
    BillList->open(kv::loadRecordSet(kv::programFile(u"CacheData\\Billlist.dat")));
    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, &TGetBillClass::DBGridEh1DblClick);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TGetBillClass::DBGridEh1DblClick);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TGetBillClass::RzBitBtn2Click);
}

void TGetBillClass::DBGridEh1DblClick()
{
    if (BillList->isEmpty())
        return;
    if (m_editor)
        m_editor->setText(BillList->fieldByName(u"BillID").asString());
    close();
}

void TGetBillClass::RzBitBtn2Click() { close(); }

void TGetBillClass::doClose(kv::CloseAction& action)
{
    action = kv::CloseAction::Free;
    GetBillClass = nullptr;
}
