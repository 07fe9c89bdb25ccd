#include "GroupGuigeSelUnit.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

#include "MaintenanceStates_p.h"

namespace {
QPointer<TGroupGuigeSel> openGroupPicker;

} // namespace

TGroupGuigeSel::TGroupGuigeSel(const QString& mode, kv::DataSet* target, std::function<QString()> productId)
    : Mode(mode), m_target(target), m_productId(std::move(productId))
{
    setObjectName(QStringLiteral("GroupGuigeSel"));
    setCaption(QStringLiteral("规格组选择"));
    setFormStyle(kv::FormStyle::StayOnTop);
    openGroupPicker = this;
    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    CDS_Temp = new kv::DataSet(QStringLiteral("CDS_Temp"), this);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setDataSet(CDS_Main);
    DBGridEh1->addColumn(QStringLiteral("GroupID"), QStringLiteral("规格代码"), 70);
    DBGridEh1->addColumn(QStringLiteral("GroupName"), QStringLiteral("规格名称"), 150);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    RzBitBtn2 = kv::createButton(this, "RzBitBtn2", QStringLiteral("确定"));
    RzBitBtn3 = kv::createButton(this, "RzBitBtn3", QStringLiteral("取消"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGridEh1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RzBitBtn2);
    buttons->addWidget(RzBitBtn3);
    layout->addLayout(buttons);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TGroupGuigeSel::RzBitBtn2Click);
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, &TGroupGuigeSel::RzBitBtn3Click);
    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, &TGroupGuigeSel::DBGridEh1DblClick);
    resize(280, 360);
}

TGroupGuigeSel::~TGroupGuigeSel() = default;

TGroupGuigeSel* TGroupGuigeSel::openInstance() { return openGroupPicker.data(); }

void TGroupGuigeSel::execute(const QString& mode, kv::DataSet* target, std::function<QString()> productId)
{
    TGroupGuigeSel* picker = openGroupPicker.data();
    if (picker == nullptr)
        picker = new TGroupGuigeSel(mode, target, std::move(productId));
    picker->show();
}

bool TGroupGuigeSel::axisOne() const { return Mode.compare(u"Spguige1", Qt::CaseInsensitive) == 0; }

void TGroupGuigeSel::doShow()
{
    kv::centreOnMainForm(*this);
    try {
        const WaitWindow wait;
        OpenServerQuery(axisOne() ? QStringLiteral("Select GroupID,GroupName from Group1 order by GroupID ")
                                  : QStringLiteral("Select GroupID,GroupName from Group2 order by GroupID "),
                        QString(), *CDS_Main);
    } catch (const std::exception&) {
        // The picker then lists no groups.
    }
}

void TGroupGuigeSel::RzBitBtn2Click()
{
    try {
        if (!CDS_Main->isActive() || CDS_Main->isEmpty() || m_target == nullptr || !m_target->isActive())
            return;
        const QString group = CDS_Main->fieldByName(u"GroupID").asString().trimmed();
        {
            const WaitWindow wait;
            OpenServerQuery(
                QStringLiteral("Select GroupID,GGDM from %1 where GroupID=%2 order by GGDM")
                    .arg(axisOne() ? QStringLiteral("Group1MX") : QStringLiteral("Group2MX"), quotedSql(group)),
                QString(), *CDS_Temp);
        }
        if (!CDS_Temp->isActive() || CDS_Temp->isEmpty())
            return;
        m_target->first();
        while (!m_target->isEmpty())
            m_target->deleteRecord();
        const QString product = m_productId ? m_productId() : QString();
        for (CDS_Temp->first(); !CDS_Temp->eof(); CDS_Temp->next()) {
            m_target->append();
            m_target->fieldByName(u"SPDM").setString(product);
            m_target->fieldByName(u"GGDM").setString(CDS_Temp->fieldByName(u"GGDM").asString());
            m_target->post();
        }
    } catch (const std::exception&) {
        return;
    }
    close();
}

void TGroupGuigeSel::DBGridEh1DblClick() { RzBitBtn2Click(); }

void TGroupGuigeSel::RzBitBtn3Click() { close(); }

void TGroupGuigeSel::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

KV_REGISTER_CLASS(TGroupGuigeSel)
